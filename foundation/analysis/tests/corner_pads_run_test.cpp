// Pad footings at two property lines, as the menus make them: two columns
// 0.3 x 0.6 m read from the analysis program's text model and output, their
// reactions combined into the foundation table, one pad given the design
// dialog's data with its column in a corner, the other the check dialog's
// 4.30 x 6.45 x 0.45 m with its column in a corner, Foundation > Design,
// then the soil run alone. The design's base and the soil run's springs
// are both held to the statics of a base that cannot pull, worked here on
// a grid of cells, and to the standard's soil resistance worked here.
//
// The soil, as a borehole on a soft clay site gives it (T, m):
//   1.0 m of fill    gamma 1.80, phi  8, c 1.0, E  500
//   6.0 m of clay    gamma 1.90, phi 10, c 1.6, E 1000   (the bases stand in it, 2 m deep)
//  25.0 m of sand    gamma 1.95, phi 28, c 0.2, E 2500
// Under a base of width b at 2 m the standard resistance of the clay is
// R = gamma (A b + B D) + D' c with phi 10: q = cot phi + phi - pi/2 =
// 5.6713 + 0.1745 - 1.5708 = 4.2750, A = (pi/4)/q = 0.18372, B = 1 + pi/q
// = 1.73487, D' = pi cot phi / q = 4.16767: R = 1.9 (0.18372 b + 3.46975) +
// 6.66827 = 13.26079 + 0.34906 b; 14.762 T/m2 (144.8 kN/m2) at b = 4.30,
// 1.2 R = 17.714 T/m2 (173.7 kN/m2). Terzaghi's allowable pressure is the
// larger (16.0 T/m2 at 4.30), so R governs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "combination/reactions.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/pad_footing_input.h"
#include "foundation/soil.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/model_kinds.h"

namespace zeb {
namespace {

using namespace foundationtest;

struct PadUnits {
  const char* what;
  const char* length;    // the SYSTEM line's units
  const char* force;
  const char* outUnits;  // the output's page header
  int lengthUnit, forceUnit;
  double l, t;  // one metre, one tonne
};

const PadUnits kPadUnits[] = {
    {"m/kN", "M", "KN", "KN-M", kLengthM, kForceKn, 1, 9.80665},
    {"m/T", "M", "TON", "TON-M", kLengthM, kForceT, 1, 1},
    {"cm/kG", "CM", "KGF", "KGF-CM", kLengthCm, kForceKg, 100, 1000},
};

// A support's reaction on its column, T and T.m: FX, FY, FZ, MX, MY, MZ.
using Reaction = std::array<double, 6>;

// Columns on joints 1 (at 0, 0) and 3 (at 20, 0), 3 m high, 0.3 along X by
// 0.6 along Y, fixed at their feet; the output lists each support's
// reaction in one load case DEAD.
void WriteColumns(const fs::path& dir, const PadUnits& u, const Reaction& r1, const Reaction& r3) {
  auto L = [&](double v) { return GeneralNumberText(v * u.l); };
  std::string s;
  auto line = [&s](const std::string& t) { s += t + "\r\n"; };
  line("; two columns on pads at a plot's corner");
  line("SYSTEM");
  line(std::string("DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=") + u.length + "  FORCE=" + u.force + "  PAGE=SECTIONS");
  line("");
  line("JOINT");
  line("1  X=0  Y=0  Z=0");
  line("2  X=0  Y=0  Z=" + L(3));
  line("3  X=" + L(20) + "  Y=0  Z=0");
  line("4  X=" + L(20) + "  Y=0  Z=" + L(3));
  line("");
  line("RESTRAINT");
  line("ADD=1  DOF=U1,U2,U3,R1,R2,R3");
  line("ADD=3  DOF=U1,U2,U3,R1,R2,R3");
  line("");
  line("PATTERN");
  line("NAME=DEFAULT");
  line("");
  line("MATERIAL");
  line("NAME=CONC  IDES=C  M=0  W=" + GeneralNumberText(2.5 * u.t / (u.l * u.l * u.l)));
  line("T=0  E=" + GeneralNumberText(2650000 * u.t / (u.l * u.l)) + "  U=0.2  A=0");
  line("");
  line("FRAME SECTION");
  line("NAME=COT  MAT=CONC  SH=R  T=" + L(0.3) + "," + L(0.6));
  line("");
  line("FRAME");
  line("1  J=1,2  SEC=COT  NSEG=2  ANG=0");
  line("2  J=3,4  SEC=COT  NSEG=2  ANG=0");
  line("");
  line("LOAD");
  line("NAME=DEAD  SW=0  CSYS=0");
  line("TYPE=FORCE");
  line("ADD=2  UZ=" + GeneralNumberText(-r1[2] * u.t));
  line("ADD=4  UZ=" + GeneralNumberText(-r3[2] * u.t));
  line("");
  line("OUTPUT");
  line("ELEM=FRAME  TYPE=FORCE  LOAD=DEAD");
  line("ELEM=JOINT  TYPE=REAC  LOAD=DEAD");
  line("");
  line("END");
  ASSERT_TRUE(WriteFileReplacing(dir / "GOC.S2K", s));

  auto num = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, " %12.4f", v);
    return std::string(b);
  };
  std::string out;
  auto o = [&out](const std::string& t) { out += t + "\r\n"; };
  o(std::string(" SAP2000 v7.42  File: GOC  ") + u.outUnits + " Units                          PAGE 1");
  o(" December 17, 2026  10:00");
  o("");
  o(" R E S T R A I N T   F O R C E S   ( R E A C T I O N S )");
  o("");
  o(" LOAD DEAD");
  o("");
  o(" JOINT       F1          F2          F3          M1          M2          M3");
  o("");
  o("");
  for (const auto& [joint, r] : {std::pair{1, r1}, std::pair{3, r3}}) {
    std::string row = "      " + std::to_string(joint);
    for (int i = 0; i < 6; ++i) row += num(r[i] * (i < 3 ? u.t : u.t * u.l));
    o(row);
  }
  o("");
  ASSERT_TRUE(WriteFileReplacing(dir / "GOC.OUT", out));
}

// The soil above, in the model's units.
// With `clay`, the run fixture's 3 m of clay (gamma 1.80, E 800) over 30 m
// of sand (gamma 1.90, E 2500) instead.
Kmkcl CornerSoil(const PadUnits& u, bool clay = false) {
  Kmkcl soil = clay ? Soil()
                    : test::Profile({test::Layer(1.0f, 1.8f, 8, 1.0f, 500), test::Layer(6.0f, 1.9f, 10, 1.6f, 1000),
                                     test::Layer(25.0f, 1.95f, 28, 0.2f, 2500)});
  for (KSoilLayer& layer : soil.Layers) {
    layer.Thickness = float(layer.Thickness * u.l);
    layer.UnitWeight = float(layer.UnitWeight * u.t / (u.l * u.l * u.l));
    layer.Cohesion = float(layer.Cohesion * u.t / (u.l * u.l));
    layer.Modulus = float(layer.Modulus * u.t / (u.l * u.l));
  }
  return soil;
}

// The standard resistance of the clay under a base b wide at 2 m, T/m2.
double HandR(double b) { return 13.26079 + 0.34906 * b; }

// What the pad carries.
struct PadData {
  int alignX = 3, alignY = 3;  // "LT phải X", "LT trên Y": the column at the high corner
  bool eccentric = true;       // "Kể đến mô men lệch tâm"
  double height = 1.0;         // "Chiều cao ban đầu", m
  double depth = 2.0;          // both pads' depth, m
  // The check pad: its sizes and its column's offset from its centre, m.
  double checkX = 4.3, checkY = 6.45, checkH = 0.45, checkOffX = 2.0, checkOffY = 2.925;
  bool clay = false;  // the soil: CornerSoil's
};

// A length as an engineer types it in the model's units: with a decimal
// comma ("2,5"), but with the point where three decimals after a comma
// could read as a thousands group ("2.925").
std::string Typed(double v) {
  std::string text = GeneralNumberText(v);
  const std::size_t at = text.find('.');
  if (at != std::string::npos && !(text.size() - at - 1 == 3 && text.compare(0, at, "0") != 0)) text[at] = ',';
  return text;
}

// The model read and combined, the soil typed in, the pad at joint 1 given
// the design dialog's data, the pad at joint 3 the check dialog's 4.30 x
// 6.45 x 0.45 m with its column 2.0 and 2.925 m off its centre (in the
// corner: (4.30 - 0.3) / 2, (6.45 - 0.6) / 2), then Foundation > Design.
// The foundation at joint 1 ends first, the one at joint 3 second.
void OpenAndDesign(Job& j, const PadUnits& u, const Reaction& r1, const Reaction& r3, const PadData& d,
                   std::vector<std::string>& notices) {
  WriteColumns(j.dir.path(), u, r1, r3);
  Model& m = j.model;
  const fs::path path = j.dir.path() / "GOC.S2K";
  m.AnalysisDataPath = AnalysisDataPathFor(kSourceSap2000Text, path.string());
  m.ModelPath = path.string();
  m.WorkingDir = j.dir.path().string();
  m.SourceProgram = kSourceSap2000Text;
  m.ReadFramesSwitch = true;
  ASSERT_TRUE(RunReaderChain(m, kSourceSap2000Text, path.string()));
  ASSERT_TRUE(m.ReaderOk);
  m.ProblemKind = kProblemSpace;
  SetComponentCount(m);
  Knhomtai g;
  g.Terms[++g.TermCount] = {1, {}, 1.0f, 1};
  g.Name = "DEAD";
  m.LoadGroups = {Knhomtai{}, g};
  m.CombinationInputMode = kInputDirectGroups;
  {
    ScopedNoticeRecorder told;
    ScopedProgressRecorder progress;
    ASSERT_TRUE(CombineSupportReactions(m)) << (told.notices.empty() ? "" : told.notices.front());
  }
  ASSERT_EQ(m.FoundationCount(), 2u);
  if (m.Nodes[std::size_t(m.Foundations[1].Joint)].Number != 1) std::swap(m.Foundations[1], m.Foundations[2]);
  m.Boreholes = {Kmkcl{}, CornerSoil(u, d.clay)};
  GlobalEngineeringTables() = test::BuiltInTables();
  {
    PadFootingDesignForm form;
    form.depth = Typed(d.depth * u.l);
    form.ratio = "1,5";
    form.initialWidth = Typed(1 * u.l);
    form.initialHeight = Typed(d.height * u.l);
    form.coverA1 = form.coverA2 = Typed(0.04 * u.l);
    form.eccentricityX = d.alignX;
    form.eccentricityY = d.alignY;
    form.offsetX = form.offsetY = "0";
    form.eccentricMoment = d.eccentric;
    KMong record = m.CurrentFoundation;
    ASSERT_TRUE(ReadPadFootingDesignForm(form, record).ok());
    m.CurrentFoundation = record;
    m.Foundations[1].Picked = 1;
    ApplyPadFootingDesignData(m);
  }
  {
    PadFootingCheckForm form;
    form.depth = Typed(d.depth * u.l);
    form.sizeX = Typed(d.checkX * u.l);
    form.sizeY = Typed(d.checkY * u.l);
    form.height = Typed(d.checkH * u.l);
    form.coverA1 = form.coverA2 = Typed(0.04 * u.l);
    form.offsetX = Typed(d.checkOffX * u.l);
    form.offsetY = Typed(d.checkOffY * u.l);
    KMong record = m.CurrentFoundation;
    const PadFootingCheck read = ReadPadFootingCheckForm(form, record);
    ASSERT_TRUE(read.ok()) << read.message;
    m.CurrentFoundation = record;
    m.Foundations[2].Picked = 1;
    ApplyPadFootingCheckData(m);
  }
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder told;
  DesignFoundations(m, 1);
  notices = told.notices;
}

// The pressure under a base b x l that cannot pull, worked on a grid of
// cells: the plane p = a + gx x + gy y that carries n with the moments
// Sum p x dA = my and Sum p y dA = mx over the cells it presses, found
// again on the cells it then presses until they no longer change.
struct Contact {
  bool holds = false;
  double share = 0, peak = 0;
};

Contact NoTensionContact(double n, double mx, double my, double b, double l) {
  constexpr int kCells = 160;
  const double dx = b / kCells, dy = l / kCells, da = dx * dy;
  std::vector<char> in(kCells * kCells, 1);
  double a = 0, gx = 0, gy = 0;
  for (int pass = 0; pass < 200; ++pass) {
    // The sums over the pressed cells of 1, x, y, x2, xy, y2.
    double s[6] = {};
    for (int i = 0; i < kCells; ++i)
      for (int k = 0; k < kCells; ++k) {
        if (!in[i * kCells + k]) continue;
        const double x = -b / 2 + (i + 0.5) * dx, y = -l / 2 + (k + 0.5) * dy;
        s[0] += da, s[1] += x * da, s[2] += y * da, s[3] += x * x * da, s[4] += x * y * da, s[5] += y * y * da;
      }
    // [s0 s1 s2; s1 s3 s4; s2 s4 s5] (a gx gy) = (n my mx), by Cramer.
    const double m[3][3] = {{s[0], s[1], s[2]}, {s[1], s[3], s[4]}, {s[2], s[4], s[5]}};
    const double r[3] = {n, my, mx};
    auto det = [](const double q[3][3]) {
      return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
             q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double whole = det(m);
    if (!(std::fabs(whole) > 0)) return {};
    double x3[3];
    for (int c = 0; c < 3; ++c) {
      double q[3][3];
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) q[i][k] = k == c ? r[i] : m[i][k];
      x3[c] = det(q) / whole;
    }
    a = x3[0], gx = x3[1], gy = x3[2];
    bool same = true;
    int pressed = 0;
    for (int i = 0; i < kCells; ++i)
      for (int k = 0; k < kCells; ++k) {
        const double x = -b / 2 + (i + 0.5) * dx, y = -l / 2 + (k + 0.5) * dy;
        const char now = a + gx * x + gy * y > 0;
        same = same && now == in[i * kCells + k];
        in[i * kCells + k] = now;
        pressed += now;
      }
    if (same) {
      Contact c;
      c.holds = pressed > 0;
      c.share = double(pressed) / (kCells * kCells);
      for (double sx : {-0.5, 0.5})
        for (double sy : {-0.5, 0.5}) c.peak = std::max(c.peak, a + gx * sx * b + gy * sy * l);
      return c;
    }
  }
  return {};
}

// The column's load on a base b x l, 2 m deep, its column standing (cx, cy)
// off the centre: N = FZ + b l 2 x 2 T, and about the base's centre,
// 2 m below the support, mx = MX - FY 2 + FZ cy and my = -MY - FX 2 + FZ cx
// (the support's reaction on the column; the column presses with its
// opposite).
struct BaseLoad {
  double n, mx, my;
};
// The same at depth dd: N = FZ + b l dd 2 and the shears' lever dd.
BaseLoad OnBaseAt(const Reaction& r, double b, double l, double cx, double cy, double dd) {
  return {r[2] + b * l * dd * 2, r[3] - r[1] * dd + r[2] * cy, -r[4] - r[0] * dd + r[2] * cx};
}
BaseLoad OnBase(const Reaction& r, double b, double l, double cx, double cy) { return OnBaseAt(r, b, l, cx, cy, 2); }

// Whether the standard takes a base b x l under the load: the mean
// pressure within R, at least half of the base pressed and its peak
// within 1.2 R.
bool HandPasses(const BaseLoad& p, double b, double l) {
  const Contact c = NoTensionContact(p.n, p.mx, p.my, b, l);
  return p.n / (b * l) <= HandR(b) && c.holds && c.share >= 0.5 - 1e-3 && c.peak <= 1.2 * HandR(b);
}

// The springs of foundation i in slot s, T and m about the base's centre:
// their sum, moments, the least, the largest, and the share of the base
// whose springs press.
struct SpringStatics {
  double sum = 0, sx = 0, sy = 0, least = 0, largest = 0, share = 0;
};
SpringStatics Springs(const KMong& g, int s, const PadUnits& u) {
  SpringStatics out;
  const double x0 = (g.MeshX.at(1) + g.MeshX.back()) / 2, y0 = (g.MeshY.at(1) + g.MeshY.back()) / 2;
  std::size_t pressed = 0;
  for (std::size_t i = 1; i <= g.BaseSpringCount(); ++i) {
    const KDKbien& row = g.BaseSprings[i];
    const double force = row.SpringForces[s][2] / u.t;
    const double x = (g.MeshX.at(row.GridX) - x0) / u.l, y = (g.MeshY.at(row.GridY) - y0) / u.l;
    out.sum += force, out.sx += force * x, out.sy += force * y;
    out.largest = std::max(out.largest, force);
    out.least = std::min(out.least, force);
  }
  for (std::size_t i = 1; i <= g.BaseSpringCount(); ++i)
    if (g.BaseSprings[i].SpringForces[s][2] / u.t > 1e-3 * out.largest) ++pressed;
  out.share = double(pressed) / double(g.BaseSpringCount());
  return out;
}

// The pads of the corner plots and their siblings: the design
// pad's column at each corner and edge, its reaction with shears and
// moments of both signs, its eccentric moment counted; with the check pad
// beside it at FZ 540 kN (55.06 T), where N = 55.06 + 4.30 x 6.45 x 4 =
// 166.00 T leans ex = 55.06 x 2.0 / 166.00 = 0.663 m and ey = 55.06 x
// 2.925 / 166.00 = 0.970 m: ex / B + ey / L = 0.154 + 0.150 = 0.305, past
// the kern's 1/6, so its far corner lifts (the linear corner pressure
// 166.00 / 27.735 x (1 + 6 x 0.305) = 16.93 T/m2, 166.0 kN/m2 within 1.2 R
// = 173.7 kN/m2, no longer holds). In
// every unit system: the design's base is the first width by 0.1 m that
// the standard takes by the statics of a base that cannot pull, the check
// says what the same statics say, and the soil run's springs carry the
// column and the block by statics with no spring pulling, pressing about
// the share of the base the statics press, or the run tells the pad
// unusable exactly where fewer than half of its base is pressed.
TEST(CornerPads, SweepTheDesignAndTheSoilRunAgreeWithTheStaticsOfABaseThatCannotPull) {
  const Reaction check = {0, 0, 540 / 9.80665, 0, 0, 0};
  const struct {
    const char* name;
    Reaction r;  // T, T.m
    int alignX, alignY;
    double height;  // the first height tried, m
  } cases[] = {
      // 504 kN on the 30 x 60 column at joint 1, the first pad.
      {"FZ 504 kN at the high corner", {0, 0, 504 / 9.80665, 0, 0, 0}, 3, 3, 1.0},
      {"FZ 504 kN, FX 2.5, FY -1.5, MX 3, MY -4.5 at the high corner", {2.5, -1.5, 504 / 9.80665, 3, -4.5, 0}, 3, 3,
       1.0},
      {"FZ 504 kN, FX -2.5, FY 1.5, MX -3, MY 4.5 at the low corner", {-2.5, 1.5, 504 / 9.80665, -3, 4.5, 0}, 2, 2,
       1.0},
      {"FZ 504 kN, FX -2.5, MY 4.5 at the high corner", {-2.5, 0, 504 / 9.80665, 0, 4.5, 0}, 3, 3, 1.0},
      // 157 T in a corner needs a pad of 7 by 11 m, whose cantilever only a
      // pad as high as it is deep (its top at the support) can carry.
      {"FZ 157 T at the low X, high Y corner", {0, 0, 157, 0, 0, 0}, 2, 3, 2.0},
      {"FZ 157 T, FY 5 at one property line", {0, 5, 157, 0, 0, 0}, 1, 3, 1.0},
  };
  const std::size_t picks[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}};
  for (const auto& [c, ui] : picks) {
    const auto& k = cases[c];
    const PadUnits& u = kPadUnits[ui];
    SCOPED_TRACE(testing::Message() << k.name << ", " << u.what);
    Job j;
    std::vector<std::string> told;
    PadData d;
    d.alignX = k.alignX, d.alignY = k.alignY, d.height = k.height;
    OpenAndDesign(j, u, k.r, check, d, told);
    if (HasFatalFailure()) return;
    const KMong& f = j.f(1);
    const KMong& g = j.f(2);
    ASSERT_EQ(f.FoundationKind, kFoundationPad);
    ASSERT_EQ(g.FoundationKind, kFoundationPad);
    // The 30 x 60 column: 0.3 along X, 0.6 along Y.
    ASSERT_NEAR(f.ColumnSizeX / u.l, 0.3, 1e-5);
    ASSERT_NEAR(f.ColumnSizeY / u.l, 0.6, 1e-5);
    EXPECT_NEAR(f.SoilResistance / u.t * u.l * u.l, HandR(f.PlanSizeX / u.l), 2e-3);
    // The design: the first width the standard takes, by the statics here.
    const double b = f.PlanSizeX / u.l, l = f.PlanSizeY / u.l;
    EXPECT_NEAR(l, 1.5 * b, 1e-4);
    auto place = [](int align, double size, double column) {
      return align == 1 ? 0.0 : (align == 2 ? -1 : 1) * (size - column) / 2;
    };
    const double cx = place(k.alignX, b, 0.3), cy = place(k.alignY, l, 0.6);
    EXPECT_NEAR(f.ColumnOffsetX / u.l, cx, 1e-4);
    EXPECT_NEAR(f.ColumnOffsetY / u.l, cy, 1e-4);
    ASSERT_EQ(f.PadFootingOk, 1) << (told.empty() ? "" : told.back()) << " " << b << " x " << l << " h " << f.FootingHeight / u.l << " As " << f.SteelAreaX / (u.l * u.l) * 1e4 << ", " << f.SteelAreaY / (u.l * u.l) * 1e4 << " cm2";
    EXPECT_TRUE(HandPasses(OnBase(k.r, b, l, cx, cy), b, l)) << b << " x " << l;
    const double less = b - 0.1;
    if (less >= 1 - 1e-6) {
      EXPECT_FALSE(HandPasses(OnBase(k.r, less, 1.5 * less, place(k.alignX, less, 0.3), place(k.alignY, 1.5 * less, 0.6)),
                              less, 1.5 * less))
          << "a base 0.1 m narrower would do: " << less;
    }
    // The check pad: the same statics decide it.
    const BaseLoad pg = OnBase(check, 4.3, 6.45, 2.0, 2.925);
    EXPECT_NEAR(pg.n, 166.00, 0.01);
    const Contact cg = NoTensionContact(pg.n, pg.mx, pg.my, 4.3, 6.45);
    const bool checkPasses = HandPasses(pg, 4.3, 6.45);
    EXPECT_EQ(g.PadFootingOk == 1, checkPasses) << "share " << cg.share << ", peak " << cg.peak << " T/m2";
    // The soil run alone.
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, GlobalEngineeringTables());
    ASSERT_TRUE(out.Completed) << out.Fault;
    EXPECT_TRUE(out.Unsettled.empty()) << progress.lines[3];
    for (std::size_t i : {1, 2}) {
      SCOPED_TRACE(i);
      const KMong& h = j.f(i);
      const double hb = h.PlanSizeX / u.l, hl = h.PlanSizeY / u.l;
      const BaseLoad p = i == 1 ? OnBase(k.r, hb, hl, cx, cy) : pg;
      const Contact hand = NoTensionContact(p.n, p.mx, p.my, hb, hl);
      EXPECT_EQ(FootingPulledFromTheSoil(j.model, i).empty(), hand.share >= 0.5) << hand.share;
      const SpringStatics sp = Springs(h, 1, u);
      EXPECT_NEAR(sp.sum, p.n, 1e-3 * p.n);
      EXPECT_NEAR(sp.sx, p.my, 2e-3 * p.n * hb);
      EXPECT_NEAR(sp.sy, p.mx, 2e-3 * p.n * hl);
      EXPECT_GE(sp.least, -1e-3 * sp.largest);
      // The springs press the part of the base the statics press, to the
      // mesh's spacing.
      EXPECT_NEAR(sp.share, hand.share, 0.15) << sp.share << " against " << hand.share;
    }
    for (const std::string& n : notices.notices) EXPECT_EQ(n.find("không dùng được"), std::string::npos) << n;
  }
}

// The first pad with its column's eccentric moment left out: the
// design sizes the base for FZ at its centre, as its rule has it, and lists
// the moment FZ e for tie beams to carry; with none, the soil run alone
// carries FZ where the column stands, and by the statics of a base that
// cannot pull less than half of the base stays pressed: the run calls it
// unusable. Both say the pad cannot stand alone. (The design said nothing.)
TEST(CornerPads, APadLeavingItsEccentricMomentOutIsListedForTieBeamsAndUnusableAlone) {
  const PadUnits& u = kPadUnits[0];
  Job j;
  std::vector<std::string> told;
  PadData d;
  d.eccentric = false;
  const Reaction r = {0, 0, 504 / 9.80665, 0, 0, 0};
  OpenAndDesign(j, u, r, r, d, told);
  if (HasFatalFailure()) return;
  const KMong& f = j.f(1);
  ASSERT_EQ(f.PadFootingOk, 1);
  const double b = f.PlanSizeX / u.l, l = f.PlanSizeY / u.l, cx = (b - 0.3) / 2, cy = (l - 0.6) / 2;
  // 504 kN with the moments FZ cy about X and FZ cx about Y, in kN.m.
  const std::string line = "Móng 1 (nút 1): tổ hợp 1: cột đặt lệch tâm ex = " + FloatToField(3, cx) + " m, ey = " +
                           FloatToField(3, cy) + " m; mô men lệch tâm FZ.ey = " + FloatToField(2, 504 * cy) +
                           " kN.m, FZ.ex = " + FloatToField(2, 504 * cx) + " kN.m do giằng móng chịu.";
  bool listed = false;
  for (const std::string& n : told) listed = listed || n.find(line) != std::string::npos;
  EXPECT_TRUE(listed) << (told.empty() ? "" : told.front());
  const BaseLoad p = OnBase(r, b, l, cx, cy);
  const Contact hand = NoTensionContact(p.n, p.mx, p.my, b, l);
  ASSERT_LT(hand.share, 0.5);
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, GlobalEngineeringTables());
  ASSERT_TRUE(out.Completed) << out.Fault;
  const std::string unusable = FootingPulledFromTheSoil(j.model, 1);
  EXPECT_NE(unusable.find("không dùng được"), std::string::npos) << unusable;
  EXPECT_NE(unusable.find("Móng 1"), std::string::npos) << unusable;
}

// The cell of foundation g's base the first-pass spring of a node stands
// for: the first cell of the base, in the mesh's order, with a corner at
// the node; m2.
double CellOf(const KMong& g, std::int32_t node, const PadUnits& u) {
  const KLuoisolid& bottom = g.CapLayers[1];
  for (std::size_t n = 1; n <= bottom.Count(); ++n) {
    const Ksolid& c = bottom.Solids[n];
    for (int k : {1, 3, 5, 7})
      if (c.Corners[k] == node)
        return (g.MeshX.at(c.CornerGridX[3]) - g.MeshX.at(c.CornerGridX[1])) *
               (g.MeshY.at(c.CornerGridY[5]) - g.MeshY.at(c.CornerGridY[3])) / (u.l * u.l);
  }
  return 0;
}

// The largest pressure the springs put on the base of foundation g in
// slot s: each node's spring force over its cell (CellOf), T/m2.
double PeakNodePressure(const KMong& g, int s, const PadUnits& u) {
  double peak = 0;
  for (std::size_t i = 1; i <= g.BaseSpringCount(); ++i) {
    const double area = CellOf(g, g.BaseSprings[i].Node, u);
    if (area > 0) peak = std::max(peak, g.BaseSprings[i].SpringForces[s][2] / u.t / area);
  }
  return peak;
}

// A 4.0 x 4.0 m pad under a 30 x 60 column of 40 T, centred, at a property
// line and in a corner, 1.5 and 0.6 m deep, checked as typed and analysed on
// the soil alone (3 m of clay, gamma 1.80, E 800, over sand). At the line
// its pressure falls to the soil's weight above the base (1.5 x 1.80 = 2.70
// T/m2) across the middle of the base; there the layer sum settles almost
// nothing (a node 0.07 T/m2 above that weight settles under 0.1 mm) and
// pressure over settlement gave one spring 193,000 T/m per m2 of its cell
// against a mean of 28,000: the first pass pulled 1.02 T at one node and
// the pad was called unusable. By the statics of a rigid base, which the
// first pass must land near:
//   D 1.5: V = 40 + 4.0 x 4.0 x 1.5 x 2 = 88.0 T, mean 88.0 / 16 = 5.50 T/m2;
//   at the line ex = 40 x 1.85 / 88.0 = 0.841 m, past the kern's 0.667:
//   the base presses 3 (2.0 - 0.841) = 3.477 m of its 4.0, a share 0.87,
//   its peak 2 x 88.0 / (3.477 x 4.0) = 12.65 T/m2;
//   in the corner ey = 40 x 1.70 / 88.0 = 0.773 m as well: by the cell
//   statics a share 0.68 and a peak 23.04 T/m2;
//   D 0.6: V = 40 + 16 x 0.6 x 2 = 59.2 T, mean 3.70 T/m2; at the line
//   ey = 40 x 1.7 / 59.2 = 1.149 m, share 3 (2.0 - 1.149) / 4 = 0.64, peak
//   2 x 59.2 / (2.554 x 4.0) = 11.59 T/m2.
// After the first pass no node's pressure (its spring force over its cell)
// passes 1.6 times the rigid peak, no spring over its cell is stiffer than
// three times the base's mean, the springs pull at most 2 % of V; a base
// the statics press whole presses every spring, and one they press over
// half of it is usable once the run's passes follow its contact.
TEST(CornerPads, SweepAPadAtALineOrACornerKeepsTheStaticsOfARigidBaseInTheFirstPass) {
  const Reaction r = {0, 0, 40, 0, 0, 0};
  const struct {
    const char* name;
    double offX, offY, depth;
    std::size_t units;
  } cases[] = {
      {"at the line, D 1.5, m/T", 1.85, 0, 1.5, 1},
      {"in the corner, D 1.5, m/T", 1.85, 1.7, 1.5, 1},
      {"at the line, D 1.5, cm/kG", 1.85, 0, 1.5, 2},
      {"centred, D 1.5, m/T", 0, 0, 1.5, 1},
      {"in the corner, D 0.6, cm/kG", 0.8, 0.8, 0.6, 2},
      {"at the line, D 0.6, m/T", 0, 1.7, 0.6, 1},
      {"centred, D 0.6, cm/kG", 0, 0, 0.6, 2},
  };
  for (const auto& k : cases) {
    const PadUnits& u = kPadUnits[k.units];
    SCOPED_TRACE(testing::Message() << k.name);
    Job j;
    std::vector<std::string> told;
    PadData d;
    d.alignX = d.alignY = 1;
    d.depth = k.depth;
    d.checkX = d.checkY = 4.0;
    d.checkH = 0.6;
    d.checkOffX = k.offX, d.checkOffY = k.offY;
    d.clay = true;
    OpenAndDesign(j, u, r, r, d, told);
    if (HasFatalFailure()) return;
    const KMong& g = j.f(2);
    ASSERT_EQ(g.FoundationKind, kFoundationPad);
    const BaseLoad p = OnBaseAt(r, 4.0, 4.0, k.offX, k.offY, k.depth);
    EXPECT_NEAR(p.n, 40 + 16 * k.depth * 2, 1e-9);
    const Contact hand = NoTensionContact(p.n, p.mx, p.my, 4.0, 4.0);
    ASSERT_TRUE(hand.holds);
    ASSERT_GE(hand.share, 0.5);
    // One pass, whose springs the run leaves (as the run with the frame
    // takes them), then the run's own passes on the same pad.
    for (const int passes : {1, 3}) {
      if (passes > 1 && hand.share > 1 - 1e-9) break;
      SCOPED_TRACE(testing::Message() << passes << " pass(es)");
      j.model.FoundationIterations = passes;
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, false, Engine, GlobalEngineeringTables());
      ASSERT_TRUE(out.Completed) << out.Fault;
      const SpringStatics sp = Springs(g, 1, u);
      EXPECT_NEAR(sp.sum, p.n, 1e-3 * p.n);
      EXPECT_NEAR(sp.sx, p.my, 2e-3 * p.n * 4.0);
      EXPECT_NEAR(sp.sy, p.mx, 2e-3 * p.n * 4.0);
      if (passes == 1) {
        const double peak = PeakNodePressure(g, 1, u);
        EXPECT_LE(peak, 1.6 * hand.peak) << "rigid peak " << hand.peak << " T/m2, share " << hand.share;
        // No node's spring, over the cell it stands for, above three times
        // the base's mean.
        double stiffness = 0, area = 0, most = 0;
        for (std::size_t i = 1; i <= g.BaseSpringCount(); ++i) {
          const double a = CellOf(g, g.BaseSprings[i].Node, u);
          stiffness += g.BaseSprings[i].Dof[2] / u.t * u.l, area += a;
          most = std::max(most, g.BaseSprings[i].Dof[2] / u.t * u.l / a);
        }
        EXPECT_LE(most, 3 * stiffness / area) << "a spring takes the pad";
        // One linear pass cannot follow the base lifting, but where the
        // statics press over half of it its springs pull no more than a
        // trace: 2 % of V (1.76 T of 88.0 T at D 1.5).
        double pull = 0;
        for (std::size_t i = 1; i <= g.BaseSpringCount(); ++i)
          pull += std::min(0.0, double(g.BaseSprings[i].SpringForces[1][2]) / u.t);
        EXPECT_LE(-pull, 0.02 * p.n) << "the springs pull";
      }
      // A base the statics keep pressed whole presses every spring from
      // the first pass on; one they keep pressed over half of it is usable
      // once its springs have followed its contact.
      if (hand.share > 1 - 1e-9 || passes > 1) {
        EXPECT_GE(sp.least, -1e-3 * sp.largest) << "a spring pulls";
        EXPECT_TRUE(FootingPulledFromTheSoil(j.model, 2).empty()) << FootingPulledFromTheSoil(j.model, 2);
        for (const std::string& n : notices.notices) EXPECT_EQ(n.find("không dùng được"), std::string::npos) << n;
      }
    }
  }
}

}  // namespace
}  // namespace zeb
