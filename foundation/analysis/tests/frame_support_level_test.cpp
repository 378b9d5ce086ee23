// The run with the frame stands each column where the model's support
// stands, at +0.0, the foundation's depth D above its base, as the design and
// the run alone take it: a column's sideways force turns a pad or a pile cap
// over D, not over the footing's height h. A building of free-standing
// columns (each a cantilever, so its support forces do not depend on how
// its footing gives) is written as a SAP2000 7.42 text model, analysed by
// our engine, opened, combined, its support reactions combined onto pads and
// caps typed as an engineer types them ("1,5"), the foundations designed,
// then run alone and with the frame. Each is held to the statics worked
// here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tests/space_frame_model.h"
#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/reactions.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/foundation_design.h"
#include "foundation/foundation_parameters.h"
#include "foundation/pad_footing_input.h"
#include "foundation/pile_cap_input.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/tests/reader_test_util.h"

namespace zeb::foundationtest {
namespace {

namespace fs = std::filesystem;

const char* const kProject = "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1.00,1.00,1.00,1.00\r\nKETTHUC\r\n";

// A column of the building: its head's loads (T, along X, along Y, and down)
// and the foundation under it: a pad (piles 0) or a cap of at least `piles`
// piles; `depth` and `height` as typed in the dialog, in metres.
struct Column {
  double hx, hy, p;
  int piles;
  const char* depth;
  const char* height;
  // A cap's column at the centre (1) or flush with an edge (2, 3: the
  // dialog's "LT trái X", "LT phải X"; along Y "LT dưới Y", "LT trên Y"),
  // its eccentric moment then counted.
  int alignX = 1, alignY = 1;
};

constexpr double kStorey = 3;  // m from the support to the column's head

// Free-standing columns 0.4 x 0.4, 3 m high, 8 m apart along X, fixed at
// their feet (joints 1..n) and loaded at their heads (joints n+1..2n), in
// the file's units; the engine asked for the support reactions too.
std::string Building(const spaceframe::Units& u, const std::vector<Column>& columns) {
  const std::size_t n = columns.size();
  auto L = [&](double m) { return spaceframe::Num(m * u.perM); };
  auto F = [&](double t) { return spaceframe::Num(t * u.perT); };
  std::string s = std::string("SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  ") + u.system + "  PAGE=SECTIONS\n\nJOINT\n";
  for (std::size_t k = 0; k < 2 * n; ++k)
    s += " " + std::to_string(k + 1) + " X=" + L(8.0 * double(k % n)) + " Y=0 Z=" + L(k < n ? 0 : kStorey) + "\n";
  s += "\nRESTRAINT\n";
  for (std::size_t k = 1; k <= n; ++k) s += "  ADD=" + std::to_string(k) + "  DOF=U1,U2,U3,R1,R2,R3\n";
  s += "PATTERN\nNAME=DEFAULT\n\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" +
       spaceframe::Num(2650000 * u.perT / (u.perM * u.perM)) + "  U=0.2  A=0\n\n";
  s += "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=" + L(0.4) + "," + L(0.4) + "\n\nFRAME\n";
  for (std::size_t k = 1; k <= n; ++k)
    s += std::to_string(k) + " J=" + std::to_string(k) + "," + std::to_string(k + n) + " SEC=COT NSEG=2 ANG=0\n";
  s += "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\nTYPE=FORCE\n";
  for (std::size_t k = 0; k < n; ++k)
    s += "ADD=" + std::to_string(k + 1 + n) + "  UX=" + F(columns[k].hx) + " UY=" + F(columns[k].hy) +
         " UZ=" + F(-columns[k].p) + "\n";
  s += "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nELEM=JOINT  TYPE=REAC  LOAD=TINHTAI\nEND\n";
  return s;
}

// Typed in the dialog's length: metres with a decimal comma, or centimetres.
std::string Typed(const spaceframe::Units& u, const char* metres) {
  if (u.perM == 1) return metres;
  std::string dot = metres;
  std::replace(dot.begin(), dot.end(), ',', '.');
  return GeneralNumberText(std::stod(dot) * u.perM);
}

// Each node's spring force of slot 1 (model units), by node.
std::map<std::int32_t, double> SpringForces(const KMong& f) {
  std::map<std::int32_t, double> forces;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    if (row.Kind == 1 && row.SpringForces.size() > 1) forces.emplace(row.Node, row.SpringForces[1][2]);
  }
  return forces;
}

// What the springs of a foundation hold in slot 1, in T and T.m about the
// base's centre: the force, and the moments pressing +X and +Y.
struct BaseResultant {
  double v = 0, mx = 0, my = 0;
};
BaseResultant Resultant(const KMong& f, const spaceframe::Units& u) {
  BaseResultant r;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    if (row.Kind != 1 || row.SpringForces.size() < 2) continue;
    const double force = row.SpringForces[1][2] / u.perT;
    r.v += force;
    r.mx += force * f.MeshX[row.GridX] / u.perM;
    r.my += force * f.MeshY[row.GridY] / u.perM;
  }
  return r;
}

// Rigid-cap statics by hand (T, m): piles at (x, y) from the cap's centre
// under V at the centre and the moments pressing +X (px) and +Y (py) about
// the base's centre; about the group's centroid (xc, yc) they are px - V xc
// and py - V yc, R = V / n + B x' + C y' with B sxx + C sxy = px', B sxy + C
// syy = py'; a line of piles carries no moment across itself (its heads
// do, within their width).
std::vector<double> RigidPiles(const std::vector<std::pair<double, double>>& at, double v, double px, double py) {
  const double n = double(at.size());
  double xc = 0, yc = 0, sxx = 0, syy = 0, sxy = 0;
  for (auto [x, y] : at) xc += x / n, yc += y / n;
  for (auto [x, y] : at) sxx += (x - xc) * (x - xc), syy += (y - yc) * (y - yc), sxy += (x - xc) * (y - yc);
  const double mx = px - v * xc, my = py - v * yc;
  double b = 0, c = 0;
  if (sxx > 1e-9 && syy > 1e-9) {
    const double det = sxx * syy - sxy * sxy;
    b = (mx * syy - my * sxy) / det, c = (my * sxx - mx * sxy) / det;
  } else if (sxx > 1e-9) {
    b = mx / sxx;
  } else if (syy > 1e-9) {
    c = my / syy;
  }
  std::vector<double> r;
  for (auto [x, y] : at) r.push_back(v / n + b * (x - xc) + c * (y - yc));
  return r;
}

// The data of foundation i typed in its dialog as an engineer types it, in
// units u: a pad (piles 0) or a cap of at least `piles` piles, `depth` and
// `height` in metres with a decimal comma, the column's alignment along X
// and Y (1 the centre, 2 and 3 flush with the lower and upper edge, the
// eccentric moment then counted).
void GiveFoundationData(Model& model, const spaceframe::Units& u, std::size_t i, int piles, const char* depth,
                        const char* height, int alignX, int alignY) {
  for (std::size_t k = 1; k <= model.FoundationCount(); ++k) model.Foundations[k].Picked = k == i ? 1 : 0;
  KMong record = model.CurrentFoundation;
  if (piles == 0) {
    PadFootingDesignForm form = PadFootingDesignDefaults(model);
    form.depth = Typed(u, depth);
    form.ratio = "1";
    form.initialWidth = Typed(u, "1");
    form.initialHeight = Typed(u, height);
    form.coverA1 = form.coverA2 = Typed(u, "0,04");
    form.offsetX = form.offsetY = "0";
    form.eccentricityX = alignX;
    form.eccentricityY = alignY;
    form.eccentricMoment = alignX != 1 || alignY != 1;
    EXPECT_TRUE(ReadPadFootingDesignForm(form, record).ok());
    model.CurrentFoundation = record;
    ApplyPadFootingDesignData(model);
  } else {
    PileCapForm form = PileCapFormDefaults(model);
    form.depth = Typed(u, depth);
    form.initialHeight = Typed(u, height);
    form.minPileCount = std::to_string(piles);
    form.spacing = "3";
    form.edgeDistance = "1";
    form.maxDiameter = "32";
    form.bottomCentroid = form.topCentroid = Typed(u, "0,04");
    form.eccentricityX = alignX;
    form.eccentricityY = alignY;
    form.eccentricMoment = alignX != 1 || alignY != 1;
    EXPECT_TRUE(ReadPileCapForm(form, record).ok());
    model.CurrentFoundation = record;
    ApplyPileCapData(model);
  }
  for (std::size_t k = 1; k <= model.FoundationCount(); ++k) model.Foundations[k].Picked = 0;
}

struct Outcome {
  // By foundation: the depth and height (m), its piles (0: a pad), the
  // hand resultant, and the frame run's resultant.
  std::vector<double> depth, height;
  std::vector<std::size_t> piles;
  std::vector<BaseResultant> hand, frame;
  // The largest difference between the runs: a pile's force over V / n, a
  // pad's node force over V.
  double pileGap = 0, padGap = 0;
  int padPressures = 0;  // pads pressed whole, their edge pressures checked
};

// The bounds by which the run with the frame may differ from the run alone
// on the same springs: the springs and the statics are the same, only the
// column's foot is modelled apart (the block's solids loaded at their foot
// alone, a stub and four links to the top's nodes with the frame): a
// pile's force within 0.5 % of V / n, a pad's node within 1 % of V (the
// sweep below saw 0.2 %, under a column at a cap's corner, and 0.58 %).
constexpr double kPileBound = 0.005, kPadBound = 0.01;

// The building of `columns` in units u through every step to the run with
// the frame; each step held to the statics, and the run with the frame to
// the run alone within kPileBound and kPadBound.
Outcome RunBuilding(const spaceframe::Units& u, const std::vector<Column>& columns) {
  Outcome out;
  const spaceframe::AnlSapFileFn anl = spaceframe::Engine();
  EXPECT_NE(anl, nullptr);
  if (anl == nullptr) return out;
  readertest::TempFolder folder;
  const fs::path modelPath = folder.Write("KHUNG.S2K", Building(u, columns));
  std::string project = kProject;
  const fs::path projectPath = folder.Write("KHUNG.ths", project);
  EXPECT_TRUE(anl(modelPath.string().c_str()));
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model model;
  model.WorkingDir = folder.path().string();
  model.ReadFramesSwitch = true;
  EXPECT_TRUE(spaceframe::OpenWithProject(model, modelPath, projectPath).opened());
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
  EXPECT_TRUE(CombineElementForces(model));
  EXPECT_TRUE(CombineSupportReactions(model)) << (notices.notices.empty() ? "" : notices.notices.back());
  EXPECT_EQ(model.FoundationCount(), columns.size());
  if (model.FoundationCount() != columns.size()) return out;
  const double l = u.perM, t = u.perT;
  // Each cantilever's support: FZ = P, |FX| = |Hx|, |FY| = |Hy|, and its
  // moments over the 3 m column, |MY| = 3 |Hx|, |MX| = 3 |Hy|.
  for (std::size_t i = 1; i <= columns.size(); ++i) {
    const Column& c = columns[i - 1];
    const ForceRow& r = model.Foundations[i].ReactionRows[1];
    EXPECT_NEAR(r[2] / t, c.p, 1e-3 * c.p) << i;
    EXPECT_NEAR(std::fabs(r[0]) / t, std::fabs(c.hx), 1e-3) << i;
    EXPECT_NEAR(std::fabs(r[1]) / t, std::fabs(c.hy), 1e-3) << i;
    EXPECT_NEAR(std::fabs(r[4]) / (t * l), kStorey * std::fabs(c.hx), 3e-3) << i;
    EXPECT_NEAR(std::fabs(r[3]) / (t * l), kStorey * std::fabs(c.hy), 3e-3) << i;
  }
  // The soil and the 0.3 m driven piles of the fixture, typed in the
  // model's units, 60 T pressed and 20 T pulled.
  Model typed = test::SmallModel();
  test::ScaleIntoUnits(typed, u.length, u.force, l, t);
  model.Boreholes = typed.Boreholes;
  model.PileTypes = typed.PileTypes;
  model.PileTypes[1].CapacityMethod = 5;  // typed
  GlobalEngineeringTables() = test::BuiltInTables();
  for (std::size_t i = 1; i <= columns.size(); ++i) {
    const Column& c = columns[i - 1];
    GiveFoundationData(model, u, i, c.piles, c.depth, c.height, c.alignX, c.alignY);
  }
  DesignFoundations(model, 1);
  model.FoundationIterations = 1;
  model.MeshDivisionsX = model.MeshDivisionsY = 4;
  model.MeshDivisionsZ = 2;
  for (std::size_t i = 1; i <= columns.size(); ++i) {
    const Column& c = columns[i - 1];
    const KMong& f = model.Foundations[i];
    SCOPED_TRACE("foundation " + std::to_string(i));
    EXPECT_EQ(c.piles == 0 ? f.PadFootingOk : f.PileCapOk, 1);
    const double d = f.Depth / l, h = f.FootingHeight / l, lx = f.PlanSizeX / l, ly = f.PlanSizeY / l;
    out.depth.push_back(d);
    out.height.push_back(h);
    out.piles.push_back(f.PileCount());
    // The column where its alignment puts it: at the centre, or towards the
    // edge named.
    const double ex = f.ColumnOffsetX / l, ey = f.ColumnOffsetY / l;
    auto side = [](int align) { return align == 1 ? 0.0 : (align == 2 ? -1.0 : 1.0); };
    EXPECT_EQ(ex > 1e-4 ? 1.0 : ex < -1e-4 ? -1.0 : 0.0, side(c.alignX));
    EXPECT_EQ(ey > 1e-4 ? 1.0 : ey < -1e-4 ? -1.0 : 0.0, side(c.alignY));
    // The statics: V = P + Lx Ly D x 2 T/m3 of block and fill (at the base's
    // centre); the head's push Hx, 3 + D above the base, presses the base's
    // +X side by Hx (3 + D) = M + FX D (M = 3 Hx at the support), and P
    // standing ex from the centre by P ex; likewise along Y.
    BaseResultant hand;
    hand.v = c.p + lx * ly * std::max(d, h) * 2;
    // The footing turns over the longer of its depth and its height (a
    // footing taller than its depth stands its top at the support).
    hand.mx = c.hx * (kStorey + std::max(d, h)) + c.p * ex;
    hand.my = c.hy * (kStorey + std::max(d, h)) + c.p * ey;
    out.hand.push_back(hand);
    if (c.piles == 0) {
      // The pad's edge pressures, the base pressed whole: V / (B L) (1 +-
      // 6 ex / B +- 6 ey / L), ex = My / V along B (X), ey along L (Y).
      const double mean = hand.v / (lx * ly), ex = std::fabs(hand.mx) / hand.v, ey = std::fabs(hand.my) / hand.v;
      const double peak = mean * (1 + 6 * ex / lx + 6 * ey / ly), least = mean * (1 - 6 * ex / lx - 6 * ey / ly);
      if (least > 0) {
        EXPECT_NEAR(f.MaxEdgePressure / (t / (l * l)), peak, 1e-3 * peak);
        EXPECT_NEAR(f.MinEdgePressure / (t / (l * l)), least, 1e-3 * peak);
        ++out.padPressures;
      }
      continue;
    }
    // The design's rigid cap holds the same statics.
    std::vector<std::pair<double, double>> at;
    for (std::size_t p = 1; p <= f.PileCount(); ++p) at.emplace_back(f.Piles[p].X / l, f.Piles[p].Y / l);
    // A pulled pile the design relieves by the lesser weight, Lx Ly D x 2,
    // where the cap is taller than its depth.
    // A cap raised above its depth is also turned over the depth alone (a
    // support at +0.0 inside it): each pile shows the lever's force that
    // takes the most of its capacity, 60 T pressed, 20 T pulled.
    const double lighter = c.p + lx * ly * d * 2;
    std::vector<double> shown;
    for (const double lever : h > d + 1e-6 ? std::vector<double>{h, d} : std::vector<double>{std::max(d, h)}) {
      const double mx = c.hx * (kStorey + lever) + c.p * ex, my = c.hy * (kStorey + lever) + c.p * ey;
      const std::vector<double> rigid = RigidPiles(at, hand.v, mx, my);
      const std::vector<double> pulled = RigidPiles(at, lighter, mx, my);
      auto share = [](double r) { return r >= 0 ? r / 60 : -r / 20; };
      for (std::size_t p = 0; p < at.size(); ++p) {
        const double r = pulled[p] < 0 ? pulled[p] : rigid[p];
        if (shown.size() <= p) shown.push_back(r);
        else if (share(r) > share(shown[p]) + 1e-9) shown[p] = r;
      }
    }
    for (std::size_t p = 1; p <= f.PileCount(); ++p)
      EXPECT_NEAR(f.Piles[p].Reactions[1] / t, shown[p - 1], 0.01 + 1e-4 * hand.v) << "design, pile " << p;
  }
  // The run alone, then the run with the frame: the springs hold the
  // statics exactly (the sideways force itself is held in plan at the base,
  // turning nothing about it).
  std::vector<std::map<std::int32_t, double>> alone(columns.size() + 1);
  std::vector<std::map<int, double>> alonePiles(columns.size() + 1);
  for (bool withFrame : {false, true}) {
    SCOPED_TRACE(withFrame ? "with the frame" : "alone");
    ScopedProgressRecorder ran;
    const FoundationAnalysisOutcome run = RunFoundationAnalysis(model, withFrame, Engine, GlobalEngineeringTables());
    EXPECT_TRUE(run.Completed) << run.Fault << ran.lines[3];
    if (!run.Completed) return out;
    for (std::size_t i = 1; i <= columns.size(); ++i) {
      SCOPED_TRACE("foundation " + std::to_string(i));
      const KMong& f = model.Foundations[i];
      const BaseResultant& hand = out.hand[i - 1];
      const BaseResultant got = Resultant(f, u);
      if (withFrame) out.frame.push_back(got);
      EXPECT_NEAR(got.v, hand.v, 2e-3 * hand.v);
      EXPECT_NEAR(got.mx, hand.mx, 0.01 + 2e-3 * hand.v);
      EXPECT_NEAR(got.my, hand.my, 0.01 + 2e-3 * hand.v);
      if (!withFrame) {
        alone[i] = SpringForces(f);
        alonePiles[i] = PileForces(f, 1);
        continue;
      }
      // With the frame the same springs carry what they carried alone,
      // within the bound.
      if (f.PileCount() > 0) {
        const double share = hand.v / double(f.PileCount());
        for (const auto& [pile, force] : PileForces(f, 1)) {
          EXPECT_NEAR(force / t, alonePiles[i][pile] / t, kPileBound * share) << "pile " << pile;
          out.pileGap = std::max(out.pileGap, std::fabs(force - alonePiles[i][pile]) / t / share);
        }
      } else {
        const std::map<std::int32_t, double> frame = SpringForces(f);
        double most = 0;
        for (const auto& [node, force] : frame) {
          const auto a = alone[i].find(node);
          if (a != alone[i].end()) most = std::max(most, std::fabs(force - a->second) / t);
        }
        EXPECT_LE(most, kPadBound * hand.v);
        out.padGap = std::max(out.padGap, most / hand.v);
      }
    }
  }
  return out;
}

// A pad 1,5 m deep, 0,3 m high, under a column of 40 T pushed 2 T along
// +X and 1.5 T along -Y; a cap of 4 piles 1,5 m deep and 1,0 m high under
// 100 T pushed 6 T along -X and 4 T along +Y, in metres and tonnes. By
// hand the base takes, 3 + 1.5 = 4.5 m below the head: the pad My = 2 x 4.5
// = 9 T.m, Mx = -1.5 x 4.5 = -6.75 (M + F D = 6 + 2 x 1.5 and -4.5 - 1.5 x
// 1.5); the cap -6 x 4.5 = -27 and 4 x 4.5 = 18 T.m. The cap is designed
// 1.5 x 1.5 m on piles at (+-0.45, +-0.45): V = 100 + 1.5 x 1.5 x 1.5 x 2 =
// 106.75 T, V / 4 = 26.6875, sum x^2 = 4 x 0.45^2 = 0.81, 27 x 0.45 / 0.81
// = 15 and 18 x 0.45 / 0.81 = 10: piles 26.6875 -+ 15 -+ 10 = 1.6875,
// 21.6875, 31.6875, 51.6875 T. The pad 2.5 x 2.5 m: V = 40 + 2.5 x 2.5 x
// 1.5 x 2 = 58.75 T, edges 9.4 (1 +- 9 x 6 / (58.75 x 2.5) +- 6.75 x 6 /
// (58.75 x 2.5)) = 15.448 and 3.352 T/m2.
// Before, with the frame the column stood on the footing's top, h below
// the support: the pad took 2 x 3.3 = 6.60 and -4.95 T.m, the cap -6 x 4.0
// = -24 and 16 T.m, short by FX (D - h) and FY (D - h); its heaviest pile
// 26.6875 + 24 x 0.45 / 0.81 + 16 x 0.45 / 0.81 = 48.91 T (run: 48.89)
// against 51.69 alone and in the design, its lightest 4.46 against 1.69.
TEST(FrameSupportLevel, APadAndACapTurnOverTheDepthBelowTheSupportWithTheFrameAsAlone) {
  const spaceframe::Units mt{"LENGTH=m  FORCE=Ton", "T,M", kLengthM, kForceT, 1, 1};
  const Outcome o = RunBuilding(mt, {{2, -1.5, 40, 0, "1,5", "0,3"}, {-6, 4, 100, 4, "1,5", "1"}});
  ASSERT_EQ(o.frame.size(), 2u);
  EXPECT_NEAR(o.hand[0].v, 58.75, 1e-4);
  EXPECT_NEAR(o.hand[0].mx, 9, 1e-9);
  EXPECT_NEAR(o.hand[0].my, -6.75, 1e-9);
  EXPECT_NEAR(o.hand[1].v, 106.75, 1e-4);
  EXPECT_NEAR(o.hand[1].mx, -27, 1e-9);
  EXPECT_NEAR(o.hand[1].my, 18, 1e-9);
  EXPECT_EQ(o.piles[1], 4u);
  EXPECT_NEAR(o.height[1], 1.0, 1e-6);
}

// Pads and caps of 1 to 9 piles (of 4 and 6 also at an edge and a corner),
// pushed along X and Y both ways, 1,5 m deep and 1,0 or 0,3 m high (the top
// below the support), as deep as high (the top at the support), or 1,0 m
// deep and 1,2 m high (the top above it), in three unit systems typed as
// engineers type them: at every step the springs hold the base's statics,
// P + Lx Ly D x 2 and H (3 + D) + P e = M + F D + P e each way, the design's
// piles their rigid statics, and with the frame every pile and node what it
// held alone within the bounds (the largest seen told). Before, with the
// frame every footing whose top is not at its support turned by F h in
// place of F D (39 below it, short; 6 above it, over; 278 checks failed),
// its piles up to 11.9 % of V / n and a pad's nodes 3.1 % of V off the run
// alone.
TEST(FrameSupportLevel, SweepPadsAndCapsOfOneToNinePilesWithTheFrameInThreeUnitSystems) {
  const spaceframe::Units units[] = {{"LENGTH=m  FORCE=Ton", "T,M", kLengthM, kForceT, 1, 1},
                                     {"LENGTH=CM  FORCE=KGF", "KG,CM", kLengthCm, kForceKg, 100, 1000},
                                     {"LENGTH=M  FORCE=KN", "KN,M", kLengthM, kForceKn, 1, 9.80665}};
  int below = 0, level = 0, above = 0, cases = 0, pads = 0;
  double pileGap = 0, padGap = 0;
  for (int k = 0; k < 3; ++k)
    for (bool deeper : {true, false}) {
      const spaceframe::Units& u = units[k];
      SCOPED_TRACE(std::string(u.project) + (deeper ? ", D > h" : ", D = h"));
      std::vector<Column> columns;
      // Signs turn from column to column and from building to building, so
      // every count of piles is pushed both ways along X and Y.
      for (int n = 0; n <= 9; ++n) {
        const int turn = n + k + (deeper ? 0 : 1);
        const double sx = turn % 2 == 0 ? 1 : -1, sy = (turn / 2) % 2 == 0 ? 1 : -1;
        const double p = n == 0 ? 40 : 28.0 * n;
        columns.push_back({sx * (0.04 * p + 1), sy * (0.03 * p + 0.5), p, n, deeper ? "1,5" : "1,2",
                           n == 0 ? (deeper ? "0,3" : "1,2") : (deeper ? "1" : "1,2")});
      }
      // A second pad pushed the other ways, and a cap of 4 piles 1,2 m high
      // 1,0 m deep, its top above the support.
      columns.push_back({-columns[0].hx, -columns[0].hy, 40, 0, columns[0].depth, columns[0].height});
      columns.push_back({columns[4].hy, -columns[4].hx, columns[4].p, 4, "1", "1,2"});
      // Caps of 4 and 6 piles with their columns at an edge and a corner.
      columns.push_back({columns[4].hx, columns[4].hy, columns[4].p, 4, columns[4].depth, columns[4].height,
                         2 + k % 2, 1});
      columns.push_back({-columns[6].hx, columns[6].hy, 100, 6, columns[6].depth, columns[6].height, 3 - k % 2,
                         2 + (deeper ? 1 : 0)});
      const Outcome o = RunBuilding(u, columns);
      ASSERT_EQ(o.frame.size(), columns.size());
      for (std::size_t i = 0; i < columns.size(); ++i) {
        ++cases;
        const double rise = o.depth[i] - o.height[i];
        (rise > 1e-6 ? below : rise < -1e-6 ? above : level) += 1;
        if (columns[i].piles > 0) {
          EXPECT_GE(o.piles[i], std::size_t(columns[i].piles)) << i;
        }
      }
      pads += o.padPressures;
      pileGap = std::max(pileGap, o.pileGap);
      padGap = std::max(padGap, o.padGap);
    }
  EXPECT_EQ(cases, 84);
  EXPECT_GE(below, 30);
  EXPECT_GE(level, 15);
  EXPECT_GE(above, 6);
  EXPECT_GE(pads, 6);
  std::printf("pads and caps: %d below the support, %d at it, %d above; largest gap with the frame: pile %.4f of V/n, "
              "pad node %.4f of V\n",
              below, level, above, pileGap, padGap);
}


// A building of 2 x 1 bays (6 m along X, 5 m along Y) and three storeys of
// 3 m, its joints numbered large and sparse (1000 (storey + 1) + 7 c + 3,
// column c at kColX, kColY), its frames from 43 in steps of 3: columns 0.5
// x 0.3 (those at x = 6 turned a quarter), beams 0.5 x 0.25 at every floor
// and tie beams of the same section joining the supports; every floor
// joint loaded p down, hx along X and hy along Y.
std::int64_t JointNo(int storey, int c) { return 1000 * (storey + 1) + 7 * c + 3; }
constexpr double kColX[6] = {0, 6, 12, 0, 6, 12}, kColY[6] = {0, 0, 0, 5, 5, 5};
std::string FrameBuilding(const spaceframe::Units& u, double p, double hx, double hy) {
  auto L = [&](double m) { return spaceframe::Num(m * u.perM); };
  auto F = [&](double t) { return spaceframe::Num(t * u.perT); };
  std::string s = std::string("SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  ") + u.system + "  PAGE=SECTIONS\n\nJOINT\n";
  for (int st = 0; st <= 3; ++st)
    for (int c = 0; c < 6; ++c)
      s += " " + std::to_string(JointNo(st, c)) + " X=" + L(kColX[c]) + " Y=" + L(kColY[c]) + " Z=" + L(3.0 * st) +
           "\n";
  s += "\nRESTRAINT\n";
  for (int c = 0; c < 6; ++c) s += "  ADD=" + std::to_string(JointNo(0, c)) + "  DOF=U1,U2,U3,R1,R2,R3\n";
  s += "PATTERN\nNAME=DEFAULT\n\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" +
       spaceframe::Num(2650000 * u.perT / (u.perM * u.perM)) + "  U=0.2  A=0\n\n";
  s += "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=" + L(0.5) + "," + L(0.3) + "\nNAME=DAM MAT=CONC SH=R T=" + L(0.5) +
       "," + L(0.25) + "\n\nFRAME\n";
  int e = 40;
  for (int st = 0; st < 3; ++st)
    for (int c = 0; c < 6; ++c)
      s += std::to_string(e += 3) + " J=" + std::to_string(JointNo(st, c)) + "," + std::to_string(JointNo(st + 1, c)) +
           " SEC=COT NSEG=2 ANG=" + (c % 3 == 1 ? "90" : "0") + "\n";
  const int bays[7][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}};
  for (int st = 0; st <= 3; ++st)
    for (const auto& b : bays)
      s += std::to_string(e += 3) + " J=" + std::to_string(JointNo(st, b[0])) + "," +
           std::to_string(JointNo(st, b[1])) + " SEC=DAM NSEG=2 ANG=0\n";
  s += "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\nTYPE=FORCE\n";
  for (int st = 1; st <= 3; ++st)
    for (int c = 0; c < 6; ++c)
      s += "ADD=" + std::to_string(JointNo(st, c)) + "  UX=" + F(hx) + " UY=" + F(hy) + " UZ=" + F(-p) + "\n";
  s += "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nELEM=JOINT  TYPE=REAC  LOAD=TINHTAI\nEND\n";
  return s;
}

// The foundation under a column: a cap of at least `piles` piles (0: a
// pad), its column's alignment along X and Y as the dialog gives it (1 the
// centre, 2 and 3 flush with the lower and upper edge; a cap's eccentric
// moment then counted, a pad's property line), and its height as typed.
struct FrameColumn {
  int piles;
  int alignX, alignY;
  const char* height;
};

// The building through every step to the run with the frame, the whole of
// it held to its statics, which no sharing between the footings can
// change: the springs carry every load and every footing with its fill (a
// cap W = Lx Ly max(D, h) x 2 T/m3, a pad Lx Ly D x 2, at the base's
// centre, the joint less the column's offset), and turn the building about
// the bases' level, L = max(D, h) below the supports (the one lever of
// every footing here), by the 18 floor joints' pushes at 3, 6 and 9 m
// above the supports:
//   sum R     = 18 p + sum W
//   sum R x   = p 3 (0 + 6 + 12) 2 + sum W xc + hx 6 (3 + 6 + 9 + 3 L)
//   sum R y   = p 3 (5 3)          + sum W yc + hy 6 (3 + 6 + 9 + 3 L)
// Before, the tops stood at the supports, the bases h below them: the
// pushes turned short by 18 hx (D - h) where the footing's top lies below
// its support.
void RunFrameBuilding(const spaceframe::Units& u, const FrameColumn (&cols)[6], const char* depth, double p, double hx,
                      double hy) {
  const spaceframe::AnlSapFileFn anl = spaceframe::Engine();
  ASSERT_NE(anl, nullptr);
  readertest::TempFolder folder;
  const fs::path modelPath = folder.Write("KHUNG.S2K", FrameBuilding(u, p, hx, hy));
  const fs::path projectPath = folder.Write("KHUNG.ths", kProject);
  ASSERT_TRUE(anl(modelPath.string().c_str()));
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model model;
  model.WorkingDir = folder.path().string();
  model.ReadFramesSwitch = true;
  ASSERT_TRUE(spaceframe::OpenWithProject(model, modelPath, projectPath).opened());
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
  ASSERT_TRUE(CombineElementForces(model));
  ASSERT_TRUE(CombineSupportReactions(model));
  ASSERT_EQ(model.FoundationCount(), 6u);
  const double l = u.perM, t = u.perT;
  Model typed = test::SmallModel();
  test::ScaleIntoUnits(typed, u.length, u.force, l, t);
  model.Boreholes = typed.Boreholes;
  model.PileTypes = typed.PileTypes;
  model.PileTypes[1].CapacityMethod = 5;
  GlobalEngineeringTables() = test::BuiltInTables();
  auto column = [&](const KMong& f) {
    for (int c = 0; c < 6; ++c)
      if (std::fabs(model.Nodes[f.Joint].X / l - kColX[c]) < 1e-3 &&
          std::fabs(model.Nodes[f.Joint].Y / l - kColY[c]) < 1e-3)
        return c;
    return -1;
  };
  for (std::size_t i = 1; i <= 6; ++i) {
    const int c = column(model.Foundations[i]);
    ASSERT_GE(c, 0);
    GiveFoundationData(model, u, i, cols[c].piles, depth, cols[c].height, cols[c].alignX, cols[c].alignY);
  }
  DesignFoundations(model, 1);
  model.FoundationIterations = 1;
  model.MeshDivisionsX = model.MeshDivisionsY = 4;
  model.MeshDivisionsZ = 2;
  double sumW = 0, sumWx = 0, sumWy = 0, d = 0, lever = 0;
  for (std::size_t i = 1; i <= 6; ++i) {
    const KMong& f = model.Foundations[i];
    const int c = column(f);
    SCOPED_TRACE("foundation " + std::to_string(i));
    EXPECT_EQ(cols[c].piles == 0 ? f.PadFootingOk : f.PileCapOk, 1);
    if (cols[c].piles > 0) {
      EXPECT_GE(f.PileCount(), std::size_t(cols[c].piles));
    }
    d = f.Depth / l;
    // Every footing here turns over one lever, the longer of the depth
    // and its height, so the sum of the pushes' moments needs no share.
    const double footLever = std::max(d, f.FootingHeight / l);
    if (lever == 0) lever = footLever;
    EXPECT_NEAR(footLever, lever, 1e-6);
    const double w = f.PlanSizeX / l * f.PlanSizeY / l * (f.PileCount() > 0 ? std::max(d, f.FootingHeight / l) : d) * 2;
    sumW += w;
    sumWx += w * (kColX[c] - f.ColumnOffsetX / l);
    sumWy += w * (kColY[c] - f.ColumnOffsetY / l);
  }
  const double v = 18 * p + sumW;
  const double mx = p * 3 * (0 + 6 + 12) * 2 + sumWx + hx * 6 * (3 + 6 + 9 + 3 * lever);
  const double my = p * 3 * (5 * 3) + sumWy + hy * 6 * (3 + 6 + 9 + 3 * lever);
  ScopedProgressRecorder ran;
  const FoundationAnalysisOutcome run = RunFoundationAnalysis(model, true, Engine, GlobalEngineeringTables());
  ASSERT_TRUE(run.Completed) << run.Fault << ran.lines[3];
  double gv = 0, gx = 0, gy = 0;
  for (std::size_t i = 1; i <= 6; ++i) {
    const KMong& f = model.Foundations[i];
    const int c = column(f);
    const BaseResultant r = Resultant(f, u);
    const double cx = kColX[c] - f.ColumnOffsetX / l, cy = kColY[c] - f.ColumnOffsetY / l;
    gv += r.v;
    gx += r.mx + r.v * cx;
    gy += r.my + r.v * cy;
  }
  EXPECT_NEAR(gv, v, 2e-3 * v);
  EXPECT_NEAR(gx, mx, 0.01 + 2e-3 * v);
  EXPECT_NEAR(gy, my, 0.01 + 2e-3 * v);
}

// The building on caps of 4 piles at its corner (the column at the cap's
// corner), 6 at an edge, 9 in the middle and 5 at the far corner, and pads
// under the two other columns, 12 T down on every floor joint, pushed 1.5 T
// along X and 1 T along -Y: 1,5 m deep in metres and tonnes (every top
// below its support; the pads at the property line y = 0 and at the corner
// x = 0, y = 5); 1 m deep in centimetres and kilograms (the caps' tops at
// their supports, the pads' 0.6 m below theirs); 1,2 m deep in kN (the
// pads centred). In metres and tonnes the
// design gives caps 1.5 x 1.5, 1.5 x 2.4, 2.4 x 2.4 and 1.88 x 1.88 m and
// pads 4.0 x 4.0 and 3.1 x 3.1 m, and by the sums above V = 216 + 122.263
// = 338.263 T, sum R x = 2175.889 and sum R y = 728.070 T.m (the run
// 338.518, 2175.984, 728.106). Before, the tops stood at the supports and
// the bases h below them, so the pushes turned the building over 3 s + h:
// 2081.69 T.m where 2175.89 is due.
TEST(FrameSupportLevel, AFramedBuildingOnPadsAndCapsHoldsItsStaticsWithTheFrame) {
  const FrameColumn atLines[6] = {{4, 2, 2, "1"}, {0, 1, 2, "0,4"}, {6, 3, 1, "1"},
                                  {0, 2, 3, "0,4"}, {9, 1, 1, "1"}, {5, 3, 3, "1"}};
  const FrameColumn centred[6] = {{4, 2, 2, "1"}, {0, 1, 1, "0,4"}, {6, 3, 1, "1"},
                                  {0, 1, 1, "0,4"}, {9, 1, 1, "1"}, {5, 3, 3, "1"}};
  const struct {
    spaceframe::Units u;
    const char* depth;
    const FrameColumn (&cols)[6];
  } cases[] = {{{"LENGTH=m  FORCE=Ton", "T,M", kLengthM, kForceT, 1, 1}, "1,5", atLines},
               {{"LENGTH=CM  FORCE=KGF", "KG,CM", kLengthCm, kForceKg, 100, 1000}, "1", atLines},
               {{"LENGTH=M  FORCE=KN", "KN,M", kLengthM, kForceKn, 1, 9.80665}, "1,2", centred}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.u.project) + ", " + c.depth + " m deep");
    RunFrameBuilding(c.u, c.cols, c.depth, 12, 1.5, -1);
  }
}

}  // namespace
}  // namespace zeb::foundationtest
