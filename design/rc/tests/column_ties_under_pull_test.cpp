// Ties of a column pulled along its axis, as the engine's forces reach the
// design run: the pull cracks the web through, and the concrete's share of
// the shear falls by (1 + phi_n), phi_n = -0.2 N / (Rk b h0) and no less
// than -0.8 (TCVN 5574 and TCXDVN 356:2005 alike), in the bound of concrete
// alone, the ties' share and the largest spacing; a thrust is not counted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "design/rc/tests/engine_column_fixture.h"

namespace zeb {
namespace {

using engine_column::ColumnCase;
using engine_column::ColumnRun;

// The tie spacing (mm) the column file prints on the element's first
// station row: the sixth word of a face row (codes 1, 4), the fourth of a
// total row (codes 3, 5).
double FileSpacing(const ColumnRun& run, bool total) {
  std::ifstream in(run.folder.path() / "COT.tct");
  bool inElement = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("1 -----") != std::string::npos) {
      inElement = true;
      continue;
    }
    if (!inElement) continue;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.size() >= 6 && w[0] == "0.00") return std::stod(w[total ? 3 : 5]);
  }
  return NAN;
}

// A column b 30 x h 40 cm, 0.6 m, fixed at its foot, its head held from turning
// but free to sway: 20 T across the frame at the head gives Q = 20 T all
// along and M = Q L / 2 = 6 T.m at both ends, and the head's axial force
// the N of every station (+ pull, - thrust).
//
// Hand spacing (cm) from the standard with the table's constants (250#: Rk
// 8.8; B20: Rbt 9; AI ties' Rad), two legs of 8 mm, fd = 2 x 0.50265 =
// 1.00531 cm2; b = 30, h0 = 40 - a:
//   k = 1 + max(-0.2 N / (Rk b h0), -0.8) for a pull, 1 otherwise;
//   Q <= 0.6 k Rk b h0: constructive, min(h/2, 15) = 15;
//   otherwise min(Rad fd / (Q^2 / (8 k Rk b h0^2)), 1.5 k Rk b h0^2 / Q, 15).
// Code 1, N = 0 or a thrust: h0 = 36, qd = 4e8 / (8 x 8.8 x 30 x 1296) =
// 146.14 kG/cm, s = 1800 x 1.00531 / 146.14 = 12.38 cm (as before). Pull 20
// T: phi_n = -4000 / 9504 = -0.4209, k = 0.5791, s = 12.38 x 0.5791 = 7.17
// cm. Pull 40 T: phi_n = -0.842, held at -0.8, k = 0.2, s = 2.48 cm.
// Codes 3, 5 design the ties with both covers sqrt(4^2 + 4^2) = 5.66 cm.
double HandSpacing(const DesignMaterials& m, double h0, double pull) {
  const double b = 30, Q = 20000, fd = 2 * M_PI * 0.8 * 0.8 / 4;
  const double k = 1 + std::max(-0.2 * std::max(pull, 0.0) / (m.Rk * b * h0), -0.8);
  if (Q <= 0.6 * k * m.Rk * b * h0) return 15;
  const double qd = Q * Q / (8 * k * m.Rk * b * h0 * h0);
  return std::min({m.Rad * fd / qd, 1.5 * k * m.Rk * b * h0 * h0 / Q, 15.0});
}

TEST(ColumnTiesUnderPull, ThePullReducesTheConcretesShareOfTheShear) {
  // Old spacing 12.38 cm at every pull; new: the hand values above.
  {
    DesignMaterials m;
    ASSERT_TRUE(LookUpRcMaterials(ConcreteStandard::k5574, rc_test::Grade250AII(), m));
    EXPECT_NEAR(HandSpacing(m, 36, 0), 12.38, 0.01);
    EXPECT_NEAR(HandSpacing(m, 36, 20000), 7.17, 0.01);
    EXPECT_NEAR(HandSpacing(m, 36, 40000), 2.48, 0.01);
  }
  for (int code : {kCode5574, kCode356, kCode5574Bs8110, kCode356Bs8110}) {
    for (double headZ : {0.0, 20.0, 40.0, -20.0}) {
      for (const char* unit : {"m", "cm", "mm"}) {
        SCOPED_TRACE(std::to_string(code) + " N " + std::to_string(headZ) + " " + unit);
        ColumnCase c;
        c.b = 0.3;
        c.h = 0.4;
        c.length = 0.6;
        c.segments = 2;
        c.footFixed = c.headFixed = c.headFree = true;
        c.headX = 20;
        c.headZ = headZ;
        c.unit = unit;
        ColumnRun run;
        engine_column::AnalyseAndCombine(c, run);
        ASSERT_TRUE(run.ok);
        const bool is356 = code == kCode356 || code == kCode356Bs8110;
        const bool bs = code == kCode5574Bs8110 || code == kCode356Bs8110;
        engine_column::Design(run, code, [&](RcFrameForm& f) {
          f.grade = is356 ? 7 : 3;
          f.mainGroup = 2;
          f.stirrupGroup = 1;
          f.minRatio = "0.1";
          f.legs = "2";
          f.stirrupDiameter = "8";
          const std::string u = unit;
          f.coverA1 = f.coverA2 = u == "cm" ? "4" : u == "mm" ? "40" : "0.04";
        });
        const Kpt& e = run.model.Elements[1];
        ASSERT_TRUE(e.RcResults.Written());
        // By statics at the foot: N = the head's force, Q = 20 T.
        EXPECT_NEAR(std::fabs(e.RcResults->GoverningShear[1]), 20, 1e-3);
        DesignMaterials m;
        ASSERT_TRUE(LookUpRcMaterials(is356 ? ConcreteStandard::k356 : ConcreteStandard::k5574,
                                      is356 ? rc_test::ClassB20AII() : rc_test::Grade250AII(), m));
        const double h0 = 40 - (bs ? std::hypot(4.0, 4.0) : 4.0);
        const double hand = HandSpacing(m, h0, headZ * 1000);
        EXPECT_NEAR(e.RcResults->StirrupSpacing[1], hand, 0.01);
        EXPECT_NEAR(FileSpacing(run, bs), hand * 10, 0.1);
      }
    }
  }
}

}  // namespace
}  // namespace zeb
