// One small building written as STAAD-III writes it (input and output) and
// as SAP2000 7.42 writes it (text model and output), each read through the
// program's own readers, its reactions combined into the foundation table
// and carried by a two-pile cap: both copies give the same foundation
// forces, and those are the statics of the building worked here, in every
// unit system.
//
// The building: three cantilever columns of height H = 3.6 m fixed at their
// feet, joints 1, 2, 3 at (0, 0), (6, 0), (6, 5) and their tops 4, 5, 6.
// Four load cases act at the tops, in the program's right-handed axes (X, Y,
// Z up):
//   DEAD   P = (0, 0, -W) with W = 40, 55, 30 T on the three columns
//   PUSHX  P = (8, 0, 0) T, a push along +X
//   PUSHY  P = (0, -6, 0) T, a push along -Y
//   MOMENT a moment Mt = (3, -2, 1.5) T·m
// A fixed foot balances the top's load: F = -P, and about the foot
// M = -(r x P) - Mt with r = (0, 0, H), so M = (H Py - Mtx, -H Px - Mty, -Mtz):
// PUSHX gives MY = -3.6 x 8 = -28.8 T·m, PUSHY MX = 3.6 x (-6) = -21.6 T·m.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "combination/reactions.h"
#include "core/notice.h"
#include "foundation/pile_cap.h"
#include "foundation/soil.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/model_kinds.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;
using Vec = std::array<double, 3>;

constexpr double kH = 3.6;  // m
constexpr int kCases = 4;
const char* const kCaseNames[kCases + 1] = {"", "DEAD", "PUSHX", "PUSHY", "MOMENT"};
const double kBase[4][2] = {{0, 0}, {0, 0}, {6, 0}, {6, 5}};  // columns 1..3, m
const double kWeight[4] = {0, 40, 55, 30};                     // T

// The load at the top of column c in case k, m/T, model axes.
Vec Force(int c, int k) {
  if (k == 1) return {0, 0, -kWeight[c]};
  if (k == 2) return {8, 0, 0};
  if (k == 3) return {0, -6, 0};
  return {0, 0, 0};
}
Vec Moment(int k) { return k == 4 ? Vec{3, -2, 1.5} : Vec{0, 0, 0}; }

Vec Cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The reaction at the foot of a column in a right-handed frame whose top
// stands at r: F = -P, M = -(r x P) - Mt.
std::array<double, 6> Statics(const Vec& r, const Vec& p, const Vec& mt) {
  const Vec rp = Cross(r, p);
  return {-p[0], -p[1], -p[2], -rp[0] - mt[0], -rp[1] - mt[1], -rp[2] - mt[2]};
}

struct Units {
  const char* what;
  const char* staad;      // the input's UNIT command
  const char* staadOut;   // what the output's page header says
  const char* sapLength;  // SYSTEM line
  const char* sapForce;
  double length, force;   // one metre, one tonne in these units
};

std::string Num(double v) {
  char text[40];
  std::snprintf(text, sizeof text, " %12.4f", v);
  return text;
}
std::string Plain(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// STAAD's frame: x = X, y = Z (up), z = Y; the exchange is a mirror, so an
// applied moment's components come across exchanged and with their signs
// turned. STAAD works its reactions by the same statics in its own frame.
Vec ToStaad(const Vec& v) { return {v[0], v[2], v[1]}; }
Vec MomentToStaad(const Vec& v) { return {-v[0], -v[2], -v[1]}; }

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

fs::path WriteStaad(const fs::path& dir, const Units& u) {
  std::string in = std::string("STAAD SPACE BUILDING\n") + u.staad + "\nJOINT COORDINATES\n";
  for (int c = 1; c <= 3; ++c) {
    const Vec foot = ToStaad({kBase[c][0] * u.length, kBase[c][1] * u.length, 0});
    const Vec top = ToStaad({kBase[c][0] * u.length, kBase[c][1] * u.length, kH * u.length});
    in += std::to_string(c) + " " + Plain(foot[0]) + " " + Plain(foot[1]) + " " + Plain(foot[2]) + "\n";
    in += std::to_string(c + 3) + " " + Plain(top[0]) + " " + Plain(top[1]) + " " + Plain(top[2]) + "\n";
  }
  in += "MEMBER INCIDENCES\n1 1 4\n2 2 5\n3 3 6\nMEMBER PROPERTY\n1 2 3 PRI YD " + Plain(0.3 * u.length) + " ZD " +
        Plain(0.3 * u.length) + "\nSUPPORTS\n1 2 3 FIXED\n";
  for (int k = 1; k <= kCases; ++k) {
    in += "LOAD " + std::to_string(k) + " " + kCaseNames[k] + "\nJOINT LOAD\n";
    for (int c = 1; c <= 3; ++c) {
      const Vec p = ToStaad(Force(c, k)), m = MomentToStaad(Moment(k));
      in += std::to_string(c + 3) + " FX " + Plain(p[0] * u.force) + " FY " + Plain(p[1] * u.force) + " FZ " +
            Plain(p[2] * u.force) + " MX " + Plain(m[0] * u.force * u.length) + " MY " +
            Plain(m[1] * u.force * u.length) + " MZ " + Plain(m[2] * u.force * u.length) + "\n";
    }
  }
  in += "PERFORM ANALYSIS\nPRINT SUPPORT REACTIONS\nFINISH\n";
  const fs::path input = dir / "NHA.STD";
  Write(input, in);

  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  line("\f                                                 PAGE NO.    1");
  line("");
  line("             ****************************************************");
  line("             *                                                  *");
  line("             *           STAAD-III                              *");
  line("             *           REVISION 21.1W                        *");
  line("             *                                                  *");
  line("             ****************************************************");
  line("");
  line("     1. STAAD SPACE BUILDING");
  line(std::string("     2. ") + u.staad);
  line("    30. PRINT SUPPORT REACTIONS");
  line("\f    BUILDING                                    -- PAGE NO.    2");
  line("    BUILDING");
  line("");
  line("   SUPPORT REACTIONS -UNIT " + std::string(u.staadOut) + "    STRUCTURE TYPE = SPACE");
  line("   -----------------");
  line("   ALL UNITS ARE -- " + std::string(u.staadOut));
  line("  JOINT  LOAD   FORCE-X   FORCE-Y   FORCE-Z     MOM-X     MOM-Y     MOM Z");
  line("   -----------------------------------------------------------------------");
  line("");
  for (int c = 1; c <= 3; ++c) {
    for (int k = 1; k <= kCases; ++k) {
      const std::array<double, 6> r =
          Statics(ToStaad({0, 0, kH}), ToStaad(Force(c, k)), MomentToStaad(Moment(k)));
      std::string row = k == 1 ? "  " + std::string(5 - std::to_string(c).size(), ' ') + std::to_string(c) : "       ";
      row += "    " + std::to_string(k);
      for (int i = 0; i < 3; ++i) row += Num(r[i] * u.force);
      for (int i = 3; i < 6; ++i) row += Num(r[i] * u.force * u.length);
      line(row);
    }
    line("");
  }
  line("          ************** END OF LATEST ANALYSIS RESULT **************");
  line("");
  line("    31. FINISH");
  Write(dir / "NHA.ANL", out);
  return input;
}

fs::path WriteSap2000(const fs::path& dir, const Units& u) {
  std::string s = std::string("SYSTEM\r\n  DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=") + u.sapLength + "  FORCE=" + u.sapForce +
                  "  PAGE=SECTIONS\r\n\r\nJOINT\r\n";
  for (int c = 1; c <= 3; ++c) {
    const std::string x = Plain(kBase[c][0] * u.length), y = Plain(kBase[c][1] * u.length);
    s += "  " + std::to_string(c) + "  X=" + x + "  Y=" + y + "  Z=0\r\n";
    s += "  " + std::to_string(c + 3) + "  X=" + x + "  Y=" + y + "  Z=" + Plain(kH * u.length) + "\r\n";
  }
  s += "\r\nRESTRAINT\r\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\r\n  ADD=2  DOF=U1,U2,U3,R1,R2,R3\r\n  ADD=3  DOF=U1,U2,U3,R1,R2,R3\r\n\r\nMATERIAL\r\n  NAME=CONC  IDES=C\r\n\r\n"
       "FRAME SECTION\r\n  NAME=C30  MAT=CONC  SH=R  T=" +
       Plain(0.3 * u.length) + "," + Plain(0.3 * u.length) + "\r\n\r\nFRAME\r\n";
  for (int c = 1; c <= 3; ++c) {
    s += "  " + std::to_string(c) + "  J=" + std::to_string(c) + "," + std::to_string(c + 3) +
         "  SEC=C30  NSEG=2  ANG=0\r\n";
  }
  s += "\r\nLOAD\r\n";
  for (int k = 1; k <= kCases; ++k) {
    s += std::string("  NAME=") + kCaseNames[k] + "  SW=0  CSYS=0\r\n    TYPE=FORCE\r\n";
    for (int c = 1; c <= 3; ++c) {
      const Vec p = Force(c, k), m = Moment(k);
      s += "      ADD=" + std::to_string(c + 3) + "  UX=" + Plain(p[0] * u.force) + "  UY=" + Plain(p[1] * u.force) +
           "  UZ=" + Plain(p[2] * u.force) + "  RX=" + Plain(m[0] * u.force * u.length) +
           "  RY=" + Plain(m[1] * u.force * u.length) + "  RZ=" + Plain(m[2] * u.force * u.length) + "\r\n";
    }
  }
  s += "\r\nOUTPUT\r\n";
  for (int k = 1; k <= kCases; ++k) s += std::string("  ELEM=FRAME  TYPE=FORCE  LOAD=") + kCaseNames[k] + "\r\n";
  for (int k = 1; k <= kCases; ++k) s += std::string("  ELEM=JOINT  TYPE=REAC  LOAD=") + kCaseNames[k] + "\r\n";
  s += "\r\nEND\r\n";
  const fs::path model = dir / "NHA.S2K";
  Write(model, s);

  std::string out;
  auto line = [&out](const std::string& t) { out += t + "\r\n"; };
  line(std::string(" SAP2000 v7.42  File: NHA  ") + u.sapForce + "-" + u.sapLength +
       " Units                          PAGE 1");
  line(" December 16, 2026  10:00");
  line("");
  line(" R E S T R A I N T   F O R C E S   ( R E A C T I O N S )");
  line("");
  for (int k = 1; k <= kCases; ++k) {
    line(std::string(" LOAD ") + kCaseNames[k]);
    line("");
    line(" JOINT       F1          F2          F3          M1          M2          M3");
    line("");
    if (k == 1) line("");  // the first listing of a page stands a line lower
    for (int c = 1; c <= 3; ++c) {
      const std::array<double, 6> r = Statics({0, 0, kH}, Force(c, k), Moment(k));
      std::string row = "     " + std::to_string(c);
      for (int i = 0; i < 3; ++i) row += Num(r[i] * u.force);
      for (int i = 3; i < 6; ++i) row += Num(r[i] * u.force * u.length);
      line(row);
    }
    line("");
  }
  Write(dir / "NHA.OUT", out);
  return model;
}

// Reads the copy of one program, combines its reactions with one group a
// case (its factor 1) and gives the foundation table by joint number.
std::map<std::uint32_t, KMong> Foundations(int kind, const fs::path& path, Model& model) {
  model.AnalysisDataPath = AnalysisDataPathFor(kind, path.string());
  model.ModelPath = path.string();
  model.SourceProgram = static_cast<std::uint8_t>(kind);
  model.ReadFramesSwitch = true;
  if (!RunReaderChain(model, kind, path.string()) || !model.ReaderOk) return {};
  model.ProblemKind = kProblemSpace;
  SetComponentCount(model);
  model.LoadGroups.assign(1, Knhomtai{});
  for (int k = 1; k <= kCases; ++k) {
    Knhomtai g;
    g.Terms[++g.TermCount] = {static_cast<std::uint8_t>(k), {}, 1.0f, 1};
    g.Name = kCaseNames[k];
    model.LoadGroups.push_back(g);
  }
  model.CombinationInputMode = kInputDirectGroups;
  if (!CombineSupportReactions(model)) return {};
  std::map<std::uint32_t, KMong> byJoint;
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    byJoint[model.Nodes[static_cast<std::size_t>(model.Foundations[i].Joint)].Number] = model.Foundations[i];
  }
  return byJoint;
}

// A two-pile cap 1 m deep under the foundation, its piles 1.2 m apart along
// X: the piles' reactions of every row.
std::vector<double> Piles(KMong f, const Model& model) {
  const FoundationUnits units = UnitsOf(model);
  f.FoundationKind = kFoundationPileCap;
  f.DesignMode = 0;
  f.FootingHeight = f.Depth = static_cast<float>(units.Metre);
  f.PlanSizeX = f.PlanSizeY = static_cast<float>(2 * units.Metre);
  const float half = static_cast<float>(0.6 * units.Metre);
  test::SetPiles(f, {{-half, 0}, {half, 0}});
  Kcoc pile;
  pile.CompressionCapacity = static_cast<float>(1e6 * units.Tonne);
  pile.UpliftCapacity = pile.CompressionCapacity;
  CheckPileReactions(f, pile, true, units);
  std::vector<double> r;
  for (std::size_t row = 1; row <= 12; ++row)
    for (std::size_t p = 1; p <= 2; ++p) r.push_back(f.Piles[p].Reactions[row]);
  return r;
}

TEST(TwoProgramsReactions, StaadAndSap2000CopiesOfOneBuildingGiveTheStaticsAtEveryFoundation) {
  const Units systems[] = {
      {"m/T", "UNIT METER MTON", "MTON METE", "M", "TON", 1, 1},
      {"cm/kG", "UNIT CM KG", "KG   CM  ", "CM", "KGF", 100, 1000},
      {"mm/kN", "UNIT MMS KN", "KN   MMS ", "MM", "KN", 1000, 9.80665},
  };
  for (const Units& u : systems) {
    SCOPED_TRACE(u.what);
    TempFolder staadDir, sapDir;
    Model staad, sap;
    ScopedNoticeRecorder notices;
    const auto fromStaad = Foundations(kSourceStaad, WriteStaad(staadDir.path(), u), staad);
    const auto fromSap = Foundations(kSourceSap2000Text, WriteSap2000(sapDir.path(), u), sap);
    ASSERT_EQ(fromStaad.size(), 3u) << (notices.notices.empty() ? "" : notices.notices[0]);
    ASSERT_EQ(fromSap.size(), 3u) << (notices.notices.empty() ? "" : notices.notices[0]);
    EXPECT_TRUE(notices.notices.empty()) << notices.notices[0];
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE("joint " + std::to_string(c));
      const KMong& a = fromStaad.at(static_cast<std::uint32_t>(c));
      const KMong& b = fromSap.at(static_cast<std::uint32_t>(c));
      // Row 2i-1 holds the case of the largest component i, row 2i that of
      // the least; equal values keep the lower case.
      for (int i = 0; i < 6; ++i) {
        double most = -1e30, least = 1e30;
        int mostCase = 0, leastCase = 0;
        for (int k = 1; k <= kCases; ++k) {
          const double v = Statics({0, 0, kH}, Force(c, k), Moment(k))[static_cast<std::size_t>(i)];
          if (v > most + 1e-9) most = v, mostCase = k;
          if (v < least - 1e-9) least = v, leastCase = k;
        }
        const double scale = i < 3 ? u.force : u.force * u.length;
        for (const auto& [row, k, value] : {std::tuple{2 * i + 1, mostCase, most}, std::tuple{2 * i + 2, leastCase,
                                                                                              least}}) {
          SCOPED_TRACE("row " + std::to_string(row) + " (" + kCaseNames[k] + ")");
          const std::array<double, 6> hand = Statics({0, 0, kH}, Force(c, k), Moment(k));
          for (int j = 0; j < 6; ++j) {
            const double s = (j < 3 ? u.force : u.force * u.length);
            const double tolerance = 1e-3 * s;
            EXPECT_NEAR(a.ReactionRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)], hand[j] * s,
                        tolerance)
                << "STAAD component " << j;
            EXPECT_NEAR(b.ReactionRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)], hand[j] * s,
                        tolerance)
                << "SAP2000 component " << j;
          }
          EXPECT_NEAR(a.ReactionRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)], value * scale,
                      1e-3 * scale);
        }
      }
      // The cap's piles: both copies alike, and under the push along +X
      // (the row of the least FX, -8 T) the pile at +X takes the cap's
      // weight shared plus 8 x (3.6 + 1) / 1.2 = 30.67 T, the other that much
      // less.
      const std::vector<double> pa = Piles(a, staad), pb = Piles(b, sap);
      ASSERT_EQ(pa.size(), pb.size());
      for (std::size_t k = 0; k < pa.size(); ++k) EXPECT_NEAR(pa[k], pb[k], 1e-3 * u.force) << "pile value " << k;
      const double weight = 2.0 * 2.0 * 1.0 * 2.0;  // the cap and its soil, 2 T/m3
      const double lever = 8 * (kH + 1) / 1.2;
      EXPECT_NEAR(pa[2 * 1 + 1], (weight / 2 + lever) * u.force, 1e-3 * u.force);  // row 2, pile at +X
      EXPECT_NEAR(pa[2 * 1 + 0], (weight / 2 - lever) * u.force, 1e-3 * u.force);  // row 2, pile at -X
    }
  }
}

}  // namespace
}  // namespace zeb
