// A pile cap under the foot of a core wall, as the menus make it: the wall's
// shells and their reactions read from the analysis program's text model
// and output, the reactions combined into the foundation table, the cap's
// data given as its dialog gives them, Foundation > Design, then the soil
// run alone. No frame element stands on the wall's joints, so the cap's
// column is the joint's stand-in block; each pile carries what statics of
// a rigid cap gives it in the design, and the soil run's piles hold the cap
// in equilibrium, in every unit system. (In metres and tonnes the design
// lays 7 piles at 0.9 m under N = 284.71 + 17.28 = 301.99 T: statics
// 31.24-55.04 T a pile, the design the same; the soil run 12.76-70.16 T,
// the inner piles carrying less as their group settles, 302.53 T in all.)
// The run with the frame takes the same model, its shells copied into the
// engine's model with the rest of the frame.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "combination/reactions.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/foundation_model_files.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/model_kinds.h"

namespace zeb {
namespace {

using namespace foundationtest;

struct WallUnits {
  const char* what;
  const char* length;  // the SYSTEM line's units
  const char* force;
  const char* outUnits;  // the output's page header
  int lengthUnit, forceUnit;
  double l, t;  // one metre, one tonne
};

// The unit systems the model is written in.
const WallUnits kWallUnits[] = {
    {"m/T", "M", "TON", "TON-M", kLengthM, kForceT, 1, 1},
    {"cm/kG", "CM", "KGF", "KGF-CM", kLengthCm, kForceKg, 100, 1000},
    {"mm/kN", "MM", "KN", "KN-MM", kLengthMm, kForceKn, 1000, 9.80665},
};

// The reaction of the wall's corner joint 41 in its one load case, m and T:
// the support pushes up 284.71 T and along +X 30, +Y 20 T, with moments
// 3 and -5 T.m about X and Y.
constexpr double kR[6] = {30, 20, 284.71, 3, -5, 0};

// The core's corner: joint 41 at (0, 0), 42 at (1.5, 0) and 44 at (0, 1.5)
// at the foot, 51, 52, 54 3 m above, two shells 0.25 m thick meeting at the
// corner; the foot joints fixed. DEAD loads the tops with what the feet
// give back, and the output lists those reactions.
void WriteCoreWall(const fs::path& dir, const WallUnits& u) {
  auto L = [&](double v) { return GeneralNumberText(v * u.l); };
  auto F = [&](double v) { return GeneralNumberText(v * u.t); };
  std::string s;
  auto line = [&s](const std::string& t) { s += t + "\r\n"; };
  line("; a core wall's corner");
  line("SYSTEM");
  line(std::string("DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=") + u.length + "  FORCE=" + u.force + "  PAGE=SECTIONS");
  line("");
  line("JOINT");
  line("41  X=0  Y=0  Z=0");
  line("42  X=" + L(1.5) + "  Y=0  Z=0");
  line("44  X=0  Y=" + L(1.5) + "  Z=0");
  line("51  X=0  Y=0  Z=" + L(3));
  line("52  X=" + L(1.5) + "  Y=0  Z=" + L(3));
  line("54  X=0  Y=" + L(1.5) + "  Z=" + L(3));
  line("");
  line("RESTRAINT");
  line("ADD=41  DOF=U1,U2,U3,R1,R2,R3");
  line("ADD=42  DOF=U1,U2,U3,R1,R2,R3");
  line("ADD=44  DOF=U1,U2,U3,R1,R2,R3");
  line("");
  line("PATTERN");
  line("NAME=DEFAULT");
  line("");
  line("MATERIAL");
  line("NAME=CONC  IDES=C  M=0  W=" + GeneralNumberText(2.5 * u.t / (u.l * u.l * u.l)));
  line("T=0  E=" + GeneralNumberText(2650000 * u.t / (u.l * u.l)) + "  U=0.2  A=0");
  line("");
  line("FRAME SECTION");
  line("");
  line("SHELL SECTION");
  line("NAME=VACH  MAT=CONC  TYPE=Shell  TH=" + L(0.25));
  line("");
  line("SHELL");
  line("1  J=41,42,51,52  SEC=VACH");
  line("2  J=41,44,51,54  SEC=VACH");
  line("");
  line("LOAD");
  line("NAME=DEAD  SW=0  CSYS=0");
  line("TYPE=FORCE");
  line("ADD=51  UX=" + F(-kR[0]) + "  UY=" + F(-kR[1]) + "  UZ=" + F(-kR[2]));
  line("ADD=52  UZ=" + F(-100));
  line("ADD=54  UZ=" + F(-100));
  line("");
  line("OUTPUT");
  line("ELEM=SHELL  TYPE=FORCE  LOAD=DEAD");
  line("ELEM=JOINT  TYPE=REAC  LOAD=DEAD");
  line("");
  line("END");
  ASSERT_TRUE(WriteFileReplacing(dir / "LOI.S2K", s));

  auto num = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, " %12.4f", v);
    return std::string(b);
  };
  std::string out;
  auto o = [&out](const std::string& t) { out += t + "\r\n"; };
  o(std::string(" SAP2000 v7.42  File: LOI  ") + u.outUnits + " Units                          PAGE 1");
  o(" December 16, 2026  10:00");
  o("");
  o(" R E S T R A I N T   F O R C E S   ( R E A C T I O N S )");
  o("");
  o(" LOAD DEAD");
  o("");
  o(" JOINT       F1          F2          F3          M1          M2          M3");
  o("");
  o("");
  std::string row = "     41";
  for (int i = 0; i < 6; ++i) row += num(kR[i] * (i < 3 ? u.t : u.t * u.l));
  o(row);
  for (int joint : {42, 44}) o("     " + std::to_string(joint) + num(0) + num(0) + num(100 * u.t) + num(0) + num(0) + num(0));
  o("");
  ASSERT_TRUE(WriteFileReplacing(dir / "LOI.OUT", out));
}

// The model read and combined, its soil and pile type typed in, the cap at
// joint 41 given its data and designed, as the menus do it.
void OpenAndDesign(Job& j, const WallUnits& u) {
  WriteCoreWall(j.dir.path(), u);
  Model& m = j.model;
  const fs::path path = j.dir.path() / "LOI.S2K";
  m.AnalysisDataPath = AnalysisDataPathFor(kSourceSap2000Text, path.string());
  m.ModelPath = path.string();
  m.WorkingDir = j.dir.path().string();
  m.SourceProgram = kSourceSap2000Text;
  m.ReadFramesSwitch = true;
  ASSERT_TRUE(RunReaderChain(m, kSourceSap2000Text, path.string()));
  ASSERT_TRUE(m.ReaderOk);
  ASSERT_EQ(m.ShellCount(), 2u);
  m.ProblemKind = kProblemSpace;
  SetComponentCount(m);
  Knhomtai g;
  g.Terms[++g.TermCount] = {1, {}, 1.0f, 1};
  g.Name = "DEAD";
  m.LoadGroups = {Knhomtai{}, g};
  m.CombinationInputMode = kInputDirectGroups;
  ASSERT_TRUE(CombineSupportReactions(m));
  // The soil and pile type of the fixture, typed in the model's units.
  const Model typed = [&] {
    Model s = test::SmallModel();
    test::ScaleIntoUnits(s, u.lengthUnit, u.forceUnit, u.l, u.t);
    return s;
  }();
  m.Boreholes = typed.Boreholes;
  m.PileTypes = typed.PileTypes;
  GlobalEngineeringTables() = test::BuiltInTables();
  std::size_t at = 0;
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i)
    if (m.Nodes[std::size_t(m.Foundations[i].Joint)].Number == 41) at = i;
  ASSERT_NE(at, 0u);
  // The pile-cap dialog's data, lengths in the model's units, no soil
  // under the cap (the dialog's 0.1 T/m3).
  KMong data = test::PileCapData();
  for (float* v : {&data.Depth, &data.InitialHeight})
    *v = float(*v * u.l);
  data.SubgradeModulus = float(0.1 * u.t / (u.l * u.l * u.l));
  m.CurrentFoundation = data;
  m.Foundations[at].Picked = 1;
  ApplyPileCapData(m);
  {
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    DesignFoundations(m, 1);
  }
  // The foundation at joint 41 first in the tests below.
  std::swap(m.Foundations[1], m.Foundations[at]);
  for (std::size_t i = 2; i <= m.FoundationCount(); ++i) m.Foundations[i].FoundationKind = 0;
}

// The cap's statics, in T and T.m about the piles' centroid (xc, yc) at the
// cap's base, D (its depth) below the support at +0.0: the wall pushes the
// cap at its support (the joint, plan origin) with the opposite of the
// reaction, and the cap and its fill (2 T/m3 over plan x depth) weigh at
// the cap's centre:
//   N  = 284.71 + W
//   My = 5 - 30 D + 284.71 (0 - xc) + W (cx - xc)   (the reaction's -MY,
//        its -FX 30 acting D above the base, the loads' offsets)
//   Mx = -3 + 20 D - 284.71 (0 - yc) - W (cy - yc)
// (the cap's height h in place of D before).
struct CapStatics {
  double n, mx, my, xc, yc, sxx, syy;
  std::size_t piles;
  // A rigid cap on like piles: P = N / n + My x / sum x^2 - Mx y / sum y^2.
  double Pile(double x, double y) const {
    return n / piles + (sxx > 0 ? my * (x - xc) / sxx : 0) - (syy > 0 ? mx * (y - yc) / syy : 0);
  }
};

CapStatics Statics(const KMong& f, const WallUnits& u) {
  CapStatics s{};
  s.piles = f.PileCount();
  for (std::size_t p = 1; p <= s.piles; ++p)
    s.xc += f.Piles[p].X / u.l / s.piles, s.yc += f.Piles[p].Y / u.l / s.piles;
  const double h = f.Depth / u.l;  // the lever: the depth below the support
  const double w = f.PlanSizeX / u.l * f.PlanSizeY / u.l * f.Depth / u.l * 2;
  const double cx = -f.ColumnOffsetX / u.l, cy = -f.ColumnOffsetY / u.l;
  const double fz = kR[2];
  s.n = fz + w;
  s.my = -kR[4] - kR[0] * h + fz * (0 - s.xc) + w * (cx - s.xc);
  s.mx = -kR[3] + kR[1] * h - fz * (0 - s.yc) - w * (cy - s.yc);
  for (std::size_t p = 1; p <= s.piles; ++p)
    s.sxx += std::pow(f.Piles[p].X / u.l - s.xc, 2), s.syy += std::pow(f.Piles[p].Y / u.l - s.yc, 2);
  return s;
}

TEST(WallJointCap, EachPileCarriesTheStaticsOfTheCapInTheDesignAndTheSoilRun) {
  for (const WallUnits& u : kWallUnits) {
    SCOPED_TRACE(u.what);
    Job j;
    ScopedNoticeRecorder notices;
    OpenAndDesign(j, u);
    if (HasFatalFailure()) return;
    const KMong& f = j.f();
    ASSERT_EQ(f.PileCapOk, 1);
    ASSERT_GE(f.PileCount(), 2u);
    const CapStatics hand = Statics(f, u);
    // The design's rigid cap: each pile its share by statics.
    for (std::size_t p = 1; p <= f.PileCount(); ++p) {
      const double x = f.Piles[p].X / u.l, y = f.Piles[p].Y / u.l;
      for (int row = 1; row <= kFoundationSlots; ++row)
        EXPECT_NEAR(f.Piles[p].Reactions[row] / u.t, hand.Pile(x, y), 0.002 * hand.n / hand.piles)
            << "design, pile " << p << " row " << row;
    }
    // The soil run shares the load by the piles' springs and their group
    // (inner piles settle with their neighbours and carry less), but the
    // cap stands in equilibrium: the piles' forces sum to N and turn about
    // the centroid by My and -Mx, each pile pressed no more than N itself.
    ScopedProgressRecorder progress;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, Tables());
    ASSERT_TRUE(out.Completed) << out.Fault << progress.lines[3];
    const KMong& r = j.f();
    ASSERT_GE(r.PileForceMax.size(), f.PileCount() + 1);
    ASSERT_GE(r.PileForceMin.size(), f.PileCount() + 1);
    for (const std::vector<float>* forces : {&r.PileForceMax, &r.PileForceMin}) {
      double sum = 0, sumX = 0, sumY = 0;
      for (std::size_t p = 1; p <= f.PileCount(); ++p) {
        const double v = (*forces)[p] / u.t;
        sum += v;
        sumX += v * (f.Piles[p].X / u.l - hand.xc);
        sumY += v * (f.Piles[p].Y / u.l - hand.yc);
        EXPECT_GT(v, 0) << "soil run, pile " << p;
        EXPECT_LT(v, hand.n) << "soil run, pile " << p;
      }
      EXPECT_NEAR(sum, hand.n, 0.01 * hand.n);
      EXPECT_NEAR(sumX, hand.my, 0.02 * hand.n);
      EXPECT_NEAR(sumY, -hand.mx, 0.02 * hand.n);
    }
  }
}

// With the frame the wall stands on the cap in the engine's model: its
// shells are copied with the rest of the model (only its restraints give
// way to the foundations, so the feet 42 and 44, which have no foundation,
// stand on the cap through the wall). The piles' springs then hold the
// whole wall by statics, about the piles' centroid at the cap's base, its
// depth D below the joint (the cap's top D - h below it, joined to the
// joint by a stub of the wall's column block), with the cap and its fill, W = Lx Ly depth x 2 T/m3 at
// the cap's centre (cx, cy), as the design weighs it (17.28 T here; DEAD has
// no self weight, and before the cap weighed nothing: 484.71 for 501.99 T):
//   N  = 284.71 + 100 + 100 + W = 484.71 + W
//   My = 284.71 (0 - xc) + 100 (1.5 - xc) + 100 (0 - xc) - 30 (3 + D) + W (cx - xc)
//   Mx = 284.71 (0 - yc) + 100 (0 - yc) + 100 (1.5 - yc) - 20 (3 + D) + W (cy - yc)
// (the 30 and 20 T pushed along -X and -Y at the wall's top, 3 m above the
// joint); every pile beyond the type's 60 T is told. Before, the cap's top
// stood at the joint, and the piles turned by 30 (3 + h) and 20 (3 + h):
// with D 1.5 and h 1.15 here, 30 x 0.35 = 10.5 and 20 x 0.35 = 7 T.m short
// (sum R x 15.0 where it is 25.5 - 10.5, sum R y 60.0 where 67.0 - 7).
TEST(WallJointCap, WithTheFrameThePilesHoldTheWallsStaticsAndBeyondCapacityIsTold) {
  for (const WallUnits& u : kWallUnits) {
    SCOPED_TRACE(u.what);
    Job j;
    OpenAndDesign(j, u);
    if (HasFatalFailure()) return;
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, true, Engine, Tables());
    ASSERT_TRUE(out.Completed) << out.Fault << progress.lines[3];
    std::string frame;
    ASSERT_TRUE(ReadFileText(FrameFoundationModelPath(j.model), frame));
    EXPECT_NE(frame.find("1  J=41,42,51,52  SEC=VACH"), std::string::npos);
    EXPECT_NE(frame.find("2  J=41,44,51,54  SEC=VACH"), std::string::npos);
    const KMong& f = j.f();
    const std::size_t n = f.PileCount();
    ASSERT_GE(f.PileForceMax.size(), n + 1);
    double xc = 0, yc = 0;
    for (std::size_t p = 1; p <= n; ++p) xc += f.Piles[p].X / u.l / n, yc += f.Piles[p].Y / u.l / n;
    const double h = f.FootingHeight / u.l, d = f.Depth / u.l;
    const double w = f.PlanSizeX / u.l * f.PlanSizeY / u.l * std::max(d, h) * 2;
    const double cx = -f.ColumnOffsetX / u.l, cy = -f.ColumnOffsetY / u.l;
    const double total = 284.71 + 100 + 100 + w;
    const double my = 284.71 * (0 - xc) + 100 * (1.5 - xc) + 100 * (0 - xc) - 30 * (3 + d) + w * (cx - xc);
    const double mx = 284.71 * (0 - yc) + 100 * (0 - yc) + 100 * (1.5 - yc) - 20 * (3 + d) + w * (cy - yc);
    EXPECT_NEAR(d - h, 0.35, 1e-4);
    EXPECT_NEAR(w, 17.28, 0.001);
    double sum = 0, sumX = 0, sumY = 0;
    std::string beyond;
    for (std::size_t p = 1; p <= n; ++p) {
      const double v = f.PileForceMax[p] / u.t;
      sum += v;
      sumX += v * (f.Piles[p].X / u.l - xc);
      sumY += v * (f.Piles[p].Y / u.l - yc);
      if (v > 60 * 1.001) beyond += "cọc " + std::to_string(p) + ": chịu nén ";
    }
    EXPECT_NEAR(sum, total, 0.005 * total);
    EXPECT_NEAR(sumX, my, 0.01 * total);
    EXPECT_NEAR(sumY, mx, 0.01 * total);
    ASSERT_FALSE(beyond.empty());
    std::string told;
    for (const std::string& t : notices.notices) told += t;
    for (std::size_t p = 1; p <= n; ++p)
      if (f.PileForceMax[p] / u.t > 60 * 1.001)
        EXPECT_NE(told.find("Móng 1, cọc " + std::to_string(p) + ": chịu nén "), std::string::npos) << "pile " << p;
  }
}

}  // namespace
}  // namespace zeb
