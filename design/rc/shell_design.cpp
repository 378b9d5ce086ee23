// The design run over the slab and wall shells, its two workers and the
// writing of its result files.

#include "design/rc/shell_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "core/design_quantities.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/model_file.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/shell_geometry.h"
#include "design/rc/beam_sections.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/column_sections.h"
#include "design/rc/column_strain_check.h"
#include "design/rc/design_run.h"
#include "design/rc/frame_design.h"
#include "design/rc/shell_result_files.h"
#include "design/rc/slab_panel.h"
#include "design/rc/wall_storeys.h"

namespace zeb {
namespace {

// Plate components read by the design.
constexpr int kF22 = 1;
constexpr int kPlateM11 = 3;
constexpr int kPlateM22 = 4;

RcMaterialsChoice ChoiceOf(const KShell& shell, const ShellDesignWorkspace& work) {
  RcMaterialsChoice c;
  c.mainGroup = shell.MainSteelGroup;
  c.stirrupGroup = shell.StirrupSteelGroup;
  c.concrete = shell.ConcreteGrade;
  c.lengthUnit = work.LengthUnit;
  c.forceUnit = work.ForceUnit;
  c.rnFactor = shell.ConcreteFactor;
  c.rkFactor = shell.ConcreteFactor2;
  c.tables = work.Tables;
  return c;
}

// How many combined rows corner c holds, as far as the combination chose
// them and the workspace takes.
int RowsAt(const KShell& shell, int c, const ShellDesignWorkspace& work) {
  if (c < 0 || static_cast<std::size_t>(c) >= shell.CombinedForces.size()) return 0;
  const int held = static_cast<int>(TableCount(shell.CombinedForces[static_cast<std::size_t>(c)]));
  const int wanted = work.RowCount > 0 ? work.RowCount : held;
  return std::max(0, std::min({wanted, held, ShellDesignWorkspace::kMaxRows}));
}

const ShellComponents& ForcesAt(const KShell& shell, int c, int k) {
  return shell.CombinedForces[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
}

// A steel area over its concrete section (model length units squared) as a
// fraction; 0 when the section has no depth.
float RatioOf(double area, double section, double f2) {
  return section > 0 ? static_cast<float>(area / section / f2) : 0.0f;
}

// The row's area with what goes with it.
void Take(float ShellCornerResult::*area, std::initializer_list<float ShellCornerResult::*> with,
          const ShellCornerResult& row, ShellCornerResult& result) {
  result.*area = row.*area;
  for (float ShellCornerResult::*field : with) result.*field = row.*field;
}

// The first record keeps each area with what goes with it unless a later
// row needs strictly more.
void TakeLarger(float ShellCornerResult::*area, std::initializer_list<float ShellCornerResult::*> with,
                const ShellCornerResult& row, ShellCornerResult& result) {
  if (row.*area > result.*area) Take(area, with, row, result);
}

const KNode& NodeAt(const Model& model, const KShell& shell, int c) {
  static const KNode kNone;
  const std::size_t p = shell.Corners[static_cast<std::size_t>(c)];
  return p >= 1 && p < model.Nodes.size() ? model.Nodes[p] : kNone;
}

double Distance(const KNode& a, const KNode& b) {
  return std::sqrt(double(a.X - b.X) * (a.X - b.X) + double(a.Y - b.Y) * (a.Y - b.Y) +
                   double(a.Z - b.Z) * (a.Z - b.Z));
}

// The length a wall shell's edges buckle over: its storey, never less than
// its own height.
double StoreyOf(const Model& model, const KShell& shell, const ShellDesignWorkspace& work, double own) {
  const std::less<const KShell*> before;
  const KShell* first = model.Shells.data();
  if (model.Shells.empty() || before(&shell, first) || !before(&shell, first + model.Shells.size())) return own;
  const auto i = static_cast<std::size_t>(&shell - first);
  return i < work.StoreyHeights.size() ? std::max(own, work.StoreyHeights[i]) : own;
}

// The standard a wall's edges are designed in, and whether the code
// designs columns by BS 8110.
struct EdgeCode {
  ConcreteStandard standard;
  bool bs8110 = false;
};

// The design strengths a wall edge's section is worked with: the
// standard's Rn and Ra; where the code designs columns by BS 8110, no more
// than its 0.45 fcu and 0.87 fy (AII: 2,610 kG/cm2 for Ra 2,800), as its
// pressed edges are, so that a pulled edge, whose bars carry it at their
// strength, is not 7 % short of them (its strain check's use 1.05 to 1.32
// by BS 8110's section).
DesignMaterials EdgeMaterials(const EdgeCode& code, const RcMaterialsChoice& choice) {
  DesignMaterials m;
  LookUpRcMaterials(code.standard, choice, m);
  if (code.bs8110) {
    const double fcu = ConcreteFcu(code.standard, choice), fy = BsYieldStrength(choice.Tables(), choice.mainGroup);
    if (fcu > 0) m.Rn = static_cast<decltype(m.Rn)>(std::min<double>(m.Rn, 0.45 * fcu));
    if (fy > 0) m.Ra = static_cast<decltype(m.Ra)>(std::min<double>(m.Ra, 0.87 * fy));
  }
  return m;
}

// The total steel of a wall edge t x L in tension or without axial force
// (F22 tension positive), in cm2. The concrete cracks, so the bars alone
// carry N, M22 across the wall and Me in its plane. The total lies evenly on
// the two faces (lever zt = t - 2 ct between them) and along the edge
// between its end bars (zl = L - 2 cl), as the bars of a compressed edge do;
// the most stressed bar reaches Ra: As = (N + 2 |M22| / zt + 6 |Me| / zl) /
// Ra. For M22 alone this is the standard's design of equal steel on two
// faces in eccentric tension (the compressed zone of equal faces is below 2
// ac, inside the layers or beyond them) and in bending with the compression
// bars taking the compression. kNoEffectiveDepth when the covers leave no
// lever; kSectionTooSmall above the largest steel ratio, measured as for a
// compressed edge.
RcStatus ElasticEdgeSteel(const EdgeCode& code, const RcMaterialsChoice& choice, double t, double L, double ct,
                          double cl, const BiaxialForces& f, double minTotal, double& area) {
  const DesignMaterials m = EdgeMaterials(code, choice);
  const RcUnits u = RcUnitsOf(choice);
  const double zt = (t - 2 * ct) * u.length, zl = (L - 2 * cl) * u.length;
  if (zt <= 0 || zl <= 0) return RcStatus::kNoEffectiveDepth;
  const double needed =
      (f.N * u.force + 2 * std::abs(f.Mb) * u.Moment() / zt + 6 * std::abs(f.Mh) * u.Moment() / zl) / m.Ra;
  area = std::max(needed, minTotal);
  const double ratioArea = BiaxialRatioArea({t, L, ct, cl, 0}) * u.length * u.length;
  return AboveLargestSteelRatio(area / ratioArea) ? RcStatus::kSectionTooSmall : RcStatus::kDone;
}

// The most steel a wall edge t x L holds within the largest ratio, measured
// as for a compressed edge, in cm2.
double LargestEdgeSteel(const RcMaterialsChoice& choice, double t, double L, double ct, double cl) {
  const RcUnits u = RcUnitsOf(choice);
  return kColumnMaxSteelRatio * BiaxialRatioArea({t, L, ct, cl, 0}) * u.length * u.length;
}

// The least total, at least minTotal, of bars laid as a wall edge's are
// (half on each face, ct in from it, evenly along the length from cl to L -
// cl) that carries N (F22's sum, tension positive) with M22 across the wall
// (Mb) and Me in its plane (Mh) at once by the strain check of the section
// t x L (ColumnStrainCapacityRatio), in cm2; kSectionTooSmall when the
// largest ratio's total does not carry them.
RcStatus EdgeSteelByStrain(const EdgeCode& code, const RcMaterialsChoice& choice, double t, double L,
                           double ct, double cl, const BiaxialForces& f, double minTotal, double& area) {
  const DesignMaterials m = EdgeMaterials(code, choice);
  const RcUnits u = RcUnitsOf(choice);
  const double tCm = t * u.length, lCm = L * u.length, ctCm = ct * u.length, clCm = cl * u.length;
  const double largest = LargestEdgeSteel(choice, t, L, ct, cl);
  area = 0;
  if (tCm - 2 * ctCm <= 0 || lCm - 2 * clCm <= 0 || largest < minTotal) return RcStatus::kSectionTooSmall;
  // The rows of a wall repeat their forces (one combination gives every
  // row the same, and an edge's corner metres ask for its edge again): the
  // last few answers are kept, keyed by all the search depends on.
  using Key = std::array<double, 11>;
  struct Kept {
    Key key;
    RcStatus status;
    double area;
  };
  thread_local std::array<Kept, 8> kept{};
  thread_local std::size_t next = 0;
  const Key key{tCm,  lCm, ctCm, clCm, -f.N * u.force, std::abs(f.Mh) * u.Moment(), std::abs(f.Mb) * u.Moment(),
                minTotal, m.Rn, m.Ra, m.Ea};
  for (const Kept& k : kept)
    if (k.key == key && k.key[1] > 0) {
      area = k.area;
      return k.status;
    }
  const auto keep = [&](RcStatus status, double total) {
    kept[next++ % kept.size()] = {key, status, total};
    area = total;
    return status;
  };
  // The length between the end bars in equal slices (15 cm or shorter, 20
  // at most), each holding its share at its middle: a shade nearer the
  // middle than an even spread, so on the safe side.
  const int places = std::clamp(static_cast<int>(std::ceil((lCm - 2 * clCm) / 15)), 1, 20);
  StrainColumnSection section{lCm, tCm, {}, m};
  const auto carries = [&](double total) {
    section.bars.clear();
    for (int i = 0; i < places; ++i) {
      const double along = -lCm / 2 + clCm + (lCm - 2 * clCm) * (i + 0.5) / places;
      for (const double across : {tCm / 2 - ctCm, -(tCm / 2 - ctCm)})
        section.bars.push_back({along, across, total / (2 * places)});
    }
    return ColumnStrainCapacityRatio(section, -f.N * u.force, std::abs(f.Mh) * u.Moment(),
                                     std::abs(f.Mb) * u.Moment()) >= 1;
  };
  if (!carries(largest)) return keep(RcStatus::kSectionTooSmall, 0);
  if (carries(minTotal)) return keep(RcStatus::kDone, minTotal);
  double low = minTotal, high = largest;
  while (high - low > 1e-3 * high) {
    const double mid = (low + high) / 2;
    (carries(mid) ? high : low) = mid;
  }
  return keep(RcStatus::kDone, high);
}

// A pulled edge's steel, or one without axial force: the elastic total
// (ElasticEdgeSteel), and where that passes the largest ratio the least
// total that the strain check carries (EdgeSteelByStrain): there the
// elastic lever undersells the section, whose bars near the pressed end of
// an edge bent hard in its plane stay below Ra while those beyond carry at
// Ra with the concrete's block. kSectionTooSmall when neither finds steel
// within the largest ratio.
RcStatus FreeEdgeSteel(const EdgeCode& code, const RcMaterialsChoice& choice, double t, double L, double ct,
                       double cl, const BiaxialForces& f, double minTotal, double& area, bool& byStrain) {
  const RcStatus elastic = ElasticEdgeSteel(code, choice, t, L, ct, cl, f, minTotal, area);
  byStrain = elastic == RcStatus::kSectionTooSmall;
  if (!byStrain) return elastic;
  return EdgeSteelByStrain(code, choice, t, L, ct, cl, f, minTotal, area);
}

// A compressed wall edge bends out of its plane by M22 and by its
// slenderness about the thickness, the additional moment of BS 8110, N t
// (le / t)^2 / 2000 (K taken as 1), whatever its in-plane moment: the
// biaxial method counts the additional moment of its main direction only,
// which for a wall is mostly the length. The edge's bars, equal on its two
// faces (covers c1, c2 across the thickness), must carry N with that
// moment as a rectangle L wide and t deep (the symmetric design; its
// accidental eccentricity comes on top), with either face in tension: the
// edge may bulge to either side, and under unequal covers the two ways ask
// for different steel. The total of both faces in cm2; kSectionTooSmall
// when no faces within the largest ratio carry it.
RcStatus OutOfPlaneSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, double t, double L, double le,
                         double c1, double c2, double N, double M22, double& area) {
  const double M = std::abs(M22) + std::abs(N) * t * (le / t) * (le / t) / 2000;
  area = 0;
  for (const double moment : {M, -M}) {
    const ColumnSteel faces =
        DesignSymmetricRectColumn(standard, choice, {L, t, c1, c2, 1, 0}, {0, 0, -std::abs(N), moment}, 0);
    if (faces.status != RcStatus::kDone) {
      area = 0;
      return faces.status;
    }
    area = std::max(area, faces.face1 + faces.face2);
  }
  return RcStatus::kDone;
}

// Whether a wall edge's metre b wide pressed by N (negative) is lightly
// pressed: its concrete alone takes N over a depth within the standard's
// limit of the compressed zone, N <= Alpha0 Rn b h0, so that the bars of
// its far face take the pull of its moment and the metre's own check
// governs. A metre pressed harder leans on the rest of its edge, whose
// section carries it.
bool LightlyPressed(ConcreteStandard standard, const RcMaterialsChoice& choice, double t, double b, double cover,
                    double N) {
  DesignMaterials m;
  LookUpRcMaterials(standard, choice, m);
  const RcUnits u = RcUnitsOf(choice);
  return -N * u.force <= double(m.Alpha0) * m.Rn * b * u.length * (t - cover) * u.length;
}

// Whether a wall edge t x L is pressed by N (negative): by more than the
// noise of the analysis's forces, a millionth of what its concrete takes
// pressed whole, Rn t L. A force of nothing reads -0.000 in one unit system
// and +0.000 in another, and must not pick an edge's design by its sign.
bool Pressed(ConcreteStandard standard, const RcMaterialsChoice& choice, double t, double L, double N) {
  DesignMaterials m;
  LookUpRcMaterials(standard, choice, m);
  const RcUnits u = RcUnitsOf(choice);
  return -N * u.force > 1e-6 * m.Rn * t * u.length * L * u.length;
}

bool MaterialsKnown(ConcreteStandard standard, const RcMaterialsChoice& choice) {
  DesignMaterials m;
  return LookUpRcMaterials(standard, choice, m);
}

}  // namespace

ShellDesignWorkspace::ShellDesignWorkspace(const Model& model)
    : LengthUnit(model.LengthUnit),
      ForceUnit(model.ForceUnit),
      RowCount(model.CombinedShellColumnCount),
      LengthToCm(LengthUnitFactor(model.LengthUnit, kLengthCm)),
      Standard(ConcreteStandardOfCode(model.DesignCode)),
      Bs8110Columns(model.DesignCode == kCode5574Bs8110 || model.DesignCode == kCode356Bs8110),
      StoreyHeights(WallStoreyHeights(model)) {}

ShellWorkerOutcome DesignSlabShell(const Model& model, KShell& shell, ShellDesignWorkspace& work) {
  if (shell.HasDesignData == 0 || shell.BendingThickness == 0) return ShellWorkerOutcome::kSkipped;
  const int corners = std::min<int>(shell.CornerCount, 4);
  bool any = false;
  for (int c = 1; c <= corners; ++c) any = any || RowsAt(shell, c, work) > 0;
  if (!any) return ShellWorkerOutcome::kSkipped;
  // A positive plate moment puts the -3 face in tension: the bottom where
  // local 3 points up, the top where it points down.
  // An upright one (a wall given slab data) has no bottom face: none of its
  // corners is designed, and none may keep an earlier run's results (its
  // wall steel) to be printed as a slab's.
  const int sense = SlabFaceSense(model, shell);
  if (sense == 0) {
    shell.CornerResults = {};
    shell.RefusedStrips = {};
    for (int c = 1; c <= corners; ++c)
      shell.RefusedStrips[static_cast<std::size_t>(c)] = kRefusedDirection1 | kRefusedDirection2;
    return ShellWorkerOutcome::kUpright;
  }
  const RcMaterialsChoice choice = ChoiceOf(shell, work);
  if (!MaterialsKnown(work.Standard, choice)) return ShellWorkerOutcome::kNoMaterials;

  // Moments come per unit length; a strip one metre wide gives the steel
  // per metre whatever the model's length unit.
  const double b = LengthUnitFactor(kLengthM, work.LengthUnit);
  const double t = shell.BendingThickness, f2 = work.LengthToCm * work.LengthToCm;
  const RectSection strip{b, t, shell.CoverA1, shell.CoverA2};
  const double sectionBot = b * (t - shell.CoverA1), sectionTop = b * (t - shell.CoverA2);
  const double minBot = shell.MinSteelRatio * std::max(0.0, sectionBot) * f2;
  const double minTop = shell.MinSteelRatio * std::max(0.0, sectionTop) * f2;
  shell.RefusedStrips = {};
  for (int c = 1; c <= corners; ++c) {
    const int rows = RowsAt(shell, c, work);
    if (rows == 0) continue;
    for (int k = 1; k <= rows; ++k) {
      const ShellComponents& F = ForcesAt(shell, c, k);
      ShellCornerResult& r = work.Rows[static_cast<std::size_t>(k)];
      r = ShellCornerResult{};
      const float m11 = static_cast<float>(sense) * F[kPlateM11], m22 = static_cast<float>(sense) * F[kPlateM22];
      r.MomentBot1 = r.MomentTop1 = m11;
      r.MomentBot2 = r.MomentTop2 = m22;
      // A strip that no steel lets carry its moment (or that its covers
      // leave no depth) is refused in that direction: both faces 0, which
      // no designed strip ever is.
      auto designStrip = [&](double moment, float& bot, float& top, float& ratioBot, float& ratioTop) {
        const BeamSteel d = DesignSlabStripSteel(work.Standard, choice, strip, moment * b, minBot, minTop);
        const bool refused = d.status != RcStatus::kDone;
        bot = refused ? 0.0f : static_cast<float>(d.bottom);
        top = refused ? 0.0f : static_cast<float>(d.top);
        ratioBot = RatioOf(bot, sectionBot, f2);
        ratioTop = RatioOf(top, sectionTop, f2);
        return std::pair{d, refused};
      };
      const bool refused1 = designStrip(m11, r.AsBot1, r.AsTop1, r.RatioBot1, r.RatioTop1).second;
      const auto [d2, refused2] = designStrip(m22, r.AsBot2, r.AsTop2, r.RatioBot2, r.RatioTop2);
      r.AsLimShell = static_cast<float>(d2.limitBottom);
      r.AlphaMShell = static_cast<float>(d2.alphaM);
      work.RefusedBot[static_cast<std::size_t>(k)] = refused1;
      work.RefusedTop[static_cast<std::size_t>(k)] = refused2;
    }
    ShellCornerResult& result = shell.CornerResults[static_cast<std::size_t>(c)];
    result = work.Rows[1];
    using R = ShellCornerResult;
    // A direction that some row refuses keeps that row's zeros and moments
    // on both faces, whatever steel the other rows need: a refused hogging
    // row never hides behind a designed sagging one.
    const auto keep = [&](bool& refused, bool refusedHere, const R& r, float R::*bot, float R::*ratioBot,
                          float R::*momentBot, float R::*top, float R::*ratioTop, float R::*momentTop) {
      if (!refused && refusedHere) {
        refused = true;
        Take(bot, {ratioBot, momentBot}, r, result);
        Take(top, {ratioTop, momentTop}, r, result);
      } else if (!refused) {
        TakeLarger(bot, {ratioBot, momentBot}, r, result);
        TakeLarger(top, {ratioTop, momentTop}, r, result);
      }
    };
    bool refused1 = work.RefusedBot[1], refused2 = work.RefusedTop[1];
    for (int k = 2; k <= rows; ++k) {
      const R& r = work.Rows[static_cast<std::size_t>(k)];
      const auto at = static_cast<std::size_t>(k);
      keep(refused1, work.RefusedBot[at], r, &R::AsBot1, &R::RatioBot1, &R::MomentBot1, &R::AsTop1, &R::RatioTop1,
           &R::MomentTop1);
      keep(refused2, work.RefusedTop[at], r, &R::AsBot2, &R::RatioBot2, &R::MomentBot2, &R::AsTop2, &R::RatioTop2,
           &R::MomentTop2);
    }
    shell.RefusedStrips[static_cast<std::size_t>(c)] =
        static_cast<std::uint8_t>((refused1 ? kRefusedDirection1 : 0) | (refused2 ? kRefusedDirection2 : 0));
  }
  return ShellWorkerOutcome::kDesigned;
}

ShellWorkerOutcome DesignWallShell(const Model& model, KShell& shell, ShellDesignWorkspace& work) {
  if (shell.HasDesignData == 0 || shell.BendingThickness == 0) return ShellWorkerOutcome::kSkipped;
  if (shell.CornerCount < 4) {
    shell.CornerResults[1] = ShellCornerResult{};
    shell.RefusedStrips = {};
    shell.RefusedStrips[1] = kRefusedDirection1 | kRefusedDirection2;
    return ShellWorkerOutcome::kNotFour;
  }
  int rows = ShellDesignWorkspace::kMaxRows;
  for (int c = 1; c <= 4; ++c) rows = std::min(rows, RowsAt(shell, c, work));
  // Forces the analysis output lacks: nothing to design it for, and an
  // earlier run's steel (or none, printed 0.00) must not look designed.
  if (rows == 0) {
    shell.CornerResults = {};
    shell.RefusedStrips = {};
    shell.RefusedStrips[1] = kRefusedDirection1 | kRefusedDirection2;
    return ShellWorkerOutcome::kNoForces;
  }
  const RcMaterialsChoice choice = ChoiceOf(shell, work);
  if (!MaterialsKnown(work.Standard, choice)) return ShellWorkerOutcome::kNoMaterials;

  const double t = shell.BendingThickness, f2 = work.LengthToCm * work.LengthToCm;
  // The foot and the top by height, whatever the listing; the edges buckle
  // over the wall's storey, and never over less than the distance of the
  // listing's corners 1 and 3 (the diagonal of a wall listed around its
  // edge), so that no listing gets a shorter length than its own joints give.
  const WallEdges edges = WallEdgesOf(model, shell);
  const double height =
      std::max(StoreyOf(model, shell, work, edges.height), Distance(NodeAt(model, shell, 1), NodeAt(model, shell, 3)));
  struct EdgeResult {
    float area, ratio, axial, me, m22;
    bool refused;  // no steel lets the edge carry its forces: area 0
  };
  // One edge between corners p and q under row k: N = (F22_p + F22_q) L /
  // 2, and the in-plane moment the larger of the edge's eccentricity
  // allowance N L / 6 and the moment of F22 varying linearly along it,
  // (F22_p - F22_q) L^2 / 12 about its middle (pure in-plane bending has no
  // N to take L / 6 of). Out of its plane the edge's bars lie evenly along
  // it, so each metre holds the same bars and the metre at the corner of
  // the larger M22 must carry that moment: M22 is that corner's over the
  // whole length (the mean of moments of opposite signs would cancel).
  const auto edge = [&](int p, int q, int k) {
    const double L = Distance(NodeAt(model, shell, p), NodeAt(model, shell, q));
    const ShellComponents& Fp = ForcesAt(shell, p, k);
    const ShellComponents& Fq = ForcesAt(shell, q, k);
    const double P22 = (double(Fp[kF22]) + Fq[kF22]) * L / 2;
    const double allowance = P22 * L / 6;
    const double varying = (double(Fp[kF22]) - Fq[kF22]) * L * L / 12;
    const double Me = std::abs(varying) > std::abs(allowance) ? varying : allowance;
    const double Mp = Fp[kPlateM22], Mq = Fq[kPlateM22];
    const double M22 = edges.faceSense * (std::abs(Mp) >= std::abs(Mq) ? Mp : Mq) * L;
    const double minTotal = f2 * shell.MinSteelRatio * t * L;
    double area = 0;
    RcStatus status = RcStatus::kDone;
    bool byStrain = false;
    // An edge pulled or bearing no axial force, whose bars carry it at
    // their strength, takes BS 8110's where the code designs columns so; a
    // pressed one keeps its section's own word (the biaxial method's).
    const EdgeCode edgeCode{work.Standard, work.Bs8110Columns && !Pressed(work.Standard, choice, t, L, P22)};
    if (!Pressed(work.Standard, choice, t, L, P22)) {
      status = FreeEdgeSteel(edgeCode, choice, t, L, shell.CoverA2, shell.CoverA1, {P22, M22, Me}, minTotal, area,
                             byStrain);
    } else {
      const BiaxialSteel d = DesignBiaxialColumn(work.Standard, choice,
                                                 {t, L, shell.CoverA2, shell.CoverA1, height, false},
                                                     {-P22, std::abs(M22), std::abs(Me)}, minTotal);
      status = d.status;
      area = d.total;
      // The biaxial method, a column's, finds no steel for a thin edge bent
      // hard about its thickness and lightly pressed (a roof slab's fixed
      // end on a 0.2 x 1.5 m edge: N 6.9 T, M22 8.3 T.m refused, where
      // equal faces carry it with 19.3 cm2 each). The edge's bars then carry
      // each moment on their own, the safe side: the faces that take N with
      // M22 and the storey's slenderness, and besides them the in-plane
      // moment as a pulled edge's spread bars do, within the largest ratio.
      if (status == RcStatus::kSectionTooSmall) {
        double faces = 0, inPlane = 0;
        if (OutOfPlaneSteel(work.Standard, choice, t, L, height, shell.CoverA1, shell.CoverA2, P22, M22, faces) ==
                RcStatus::kDone &&
            ElasticEdgeSteel(edgeCode, choice, t, L, shell.CoverA2, shell.CoverA1, {0, 0, Me}, 0, inPlane) ==
                RcStatus::kDone) {
          const RcUnits units = RcUnitsOf(choice);
          const double ratioArea = BiaxialRatioArea({t, L, shell.CoverA2, shell.CoverA1, 0}) * units.length * units.length;
          area = std::max(faces + inPlane, minTotal);
          if (!AboveLargestSteelRatio(area / ratioArea)) status = RcStatus::kDone;
        }
      }
      double outOfPlane = 0;
      if (status == RcStatus::kDone)
        status =
            OutOfPlaneSteel(work.Standard, choice, t, L, height, shell.CoverA1, shell.CoverA2, P22, M22, outOfPlane);
      area = std::max(area, outOfPlane);
    }
    // Each corner's metre carries its own F22 and M22 with the edge's bars,
    // which lie evenly along it: a metre pulled or lightly pressed at the
    // end of an edge compressed as a whole (a girder at the other end) asks
    // more per metre than the edge's section. On an edge not pressed as a
    // whole, where a metre's steel, laid along the whole edge, would pass
    // the edge's largest ratio (or no steel lets the metre carry its
    // forces), its F22 is the elastic share of forces the edge's section
    // carries as a whole: the whole edge then takes the least steel that
    // carries its N, M22 and Me at once by the strain check. (A pressed
    // edge keeps the section formulas' word.)
    const double metre = LengthUnitFactor(kLengthM, work.LengthUnit);
    const double edgeArea = area;
    const double largestArea = LargestEdgeSteel(choice, t, L, shell.CoverA2, shell.CoverA1);
    const bool edgePressed = Pressed(work.Standard, choice, t, L, P22);
    // An edge the strain check designs has had its section judged whole,
    // under N, M22 at its larger corner and Me at once: a metre's elastic
    // share, F22 at the end of an edge bent in its plane over the whole
    // edge, is the elastic rule over again (F22 L / Ra = 6 Me / (L Ra)),
    // and took back what the section carries (a 1.5 x 0.2 m edge, Me 53.3
    // T.m: 76.1 cm2 where the section needs 31.2).
    for (const ShellComponents* F : {&Fp, &Fq}) {
      if (status != RcStatus::kDone || byStrain) break;
      const double N = double((*F)[kF22]) * metre, M = edges.faceSense * double((*F)[kPlateM22]) * metre;
      const bool pressed = Pressed(work.Standard, choice, t, metre, N);
      if (pressed && !LightlyPressed(work.Standard, choice, t, metre, std::max(shell.CoverA1, shell.CoverA2), N))
        continue;
      double need = 0;
      const RcStatus metreStatus =
          !pressed ? ElasticEdgeSteel(edgeCode, choice, t, metre, shell.CoverA2, shell.CoverA1, {N, M, 0}, 0, need)
                   : OutOfPlaneSteel(work.Standard, choice, t, metre, height, shell.CoverA1, shell.CoverA2, N, M, need);
      if (metreStatus == RcStatus::kDone && (edgePressed || need * L / metre <= largestArea)) {
        area = std::max(area, need * L / metre);
        continue;
      }
      if (edgePressed) {
        status = metreStatus;
        break;
      }
      double whole = 0;
      status = EdgeSteelByStrain(edgeCode, choice, t, L, shell.CoverA2, shell.CoverA1, {P22, M22, Me}, minTotal,
                                 whole);
      area = std::max(edgeArea, whole);
      break;
    }
    const bool designed = status == RcStatus::kDone;
    if (!designed) area = 0;
    return EdgeResult{static_cast<float>(area), RatioOf(area, t * L, f2), static_cast<float>(P22),
                      static_cast<float>(Me), static_cast<float>(M22), !designed};
  };
  for (int k = 1; k <= rows; ++k) {
    ShellCornerResult& r = work.Rows[static_cast<std::size_t>(k)];
    r = ShellCornerResult{};
    const EdgeResult bottom = edge(edges.bottom[0], edges.bottom[1], k), top = edge(edges.top[0], edges.top[1], k);
    r.AsBot1 = bottom.area;
    r.RatioBot1 = bottom.ratio;
    r.AxialBot = bottom.axial;
    r.MomentBot1 = bottom.me;
    r.MomentBot2 = bottom.m22;
    r.AsTop1 = top.area;
    r.RatioTop1 = top.ratio;
    r.AxialTop = top.axial;
    r.MomentTop1 = top.me;
    r.MomentTop2 = top.m22;
    work.RefusedBot[static_cast<std::size_t>(k)] = bottom.refused;
    work.RefusedTop[static_cast<std::size_t>(k)] = top.refused;
  }
  ShellCornerResult& result = shell.CornerResults[1];
  result = work.Rows[1];
  // An edge that some row leaves too small keeps that row's zero and forces.
  bool bottomRefused = work.RefusedBot[1], topRefused = work.RefusedTop[1];
  for (int k = 2; k <= rows; ++k) {
    using R = ShellCornerResult;
    const ShellCornerResult& r = work.Rows[static_cast<std::size_t>(k)];
    const std::initializer_list<float R::*> bottomWith = {&R::RatioBot1, &R::AxialBot, &R::MomentBot1, &R::MomentBot2};
    const std::initializer_list<float R::*> topWith = {&R::RatioTop1, &R::AxialTop, &R::MomentTop1, &R::MomentTop2};
    if (!bottomRefused && work.RefusedBot[static_cast<std::size_t>(k)]) {
      bottomRefused = true;
      Take(&R::AsBot1, bottomWith, r, result);
    } else if (!bottomRefused) {
      TakeLarger(&R::AsBot1, bottomWith, r, result);
    }
    if (!topRefused && work.RefusedTop[static_cast<std::size_t>(k)]) {
      topRefused = true;
      Take(&R::AsTop1, topWith, r, result);
    } else if (!topRefused) {
      TakeLarger(&R::AsTop1, topWith, r, result);
    }
  }
  shell.RefusedStrips = {};
  shell.RefusedStrips[1] =
      static_cast<std::uint8_t>((bottomRefused ? kRefusedDirection1 : 0) | (topRefused ? kRefusedDirection2 : 0));
  return ShellWorkerOutcome::kDesigned;
}

bool DesignConcreteShellMembers(Model& model) {
  if (!ModelFileExists(model.ModelPath)) {
    ShowNotice("Không tìm thấy tệp tin " + model.ModelPath);
    return false;
  }
  // Forces of a model analysed again outside, or combined before the groups
  // changed, would be designed as this model's.
  if (!KeptResultCurrent(model, KeptResult::CombinedForces)) return false;
  ResultBuilt(model, KeptResult::ShellDesign);
  ProgressSink& progress = Progress();
  progress.Begin("ZEB-Thiết kế kiểm tra cấu kiện BTCT.");
  SetDesignFactors(model, kForceKg, kLengthCm);

  ShellDesignWorkspace work(model);
  std::string missing, refused, notFour, upright, noForces;
  std::size_t slabs = 0, walls = 0;
  const std::size_t count = model.ShellCount();
  for (std::size_t i = 1; i <= count; ++i) {
    KShell& shell = model.Shells[i];
    ShellWorkerOutcome outcome = ShellWorkerOutcome::kSkipped;
    if (shell.ShellKind == kShellWall) {
      outcome = DesignWallShell(model, shell, work);
      ++walls;
      if (outcome == ShellWorkerOutcome::kNotFour)
        notFour += (notFour.empty() ? "" : ", ") + std::to_string(shell.Number);
      if (outcome == ShellWorkerOutcome::kNoForces)
        noForces += (noForces.empty() ? "" : ", ") + std::to_string(shell.Number);
    } else if (shell.ShellKind == kShellSlab) {
      outcome = DesignSlabShell(model, shell, work);
      ++slabs;
    }
    if (outcome == ShellWorkerOutcome::kUpright)
      upright += (upright.empty() ? "" : ", ") + std::to_string(shell.Number);
    if (outcome == ShellWorkerOutcome::kNoMaterials)
      missing += (missing.empty() ? "" : ", ") + std::to_string(shell.Number);
    if (outcome == ShellWorkerOutcome::kDesigned && ShellRefused(shell))
      refused += (refused.empty() ? "" : ", ") + std::to_string(shell.Number);
    progress.SetPosition(DesignLoopPosition(i, count));
    progress.SetLine(1, "Thiết kế kiểm tra phần tử Tấm Vỏ " + std::to_string(shell.Number));
  }
  progress.SetLine(1, "Thiết kế kiểm tra phần tử Tấm Vỏ - Số phần tử " + std::to_string(count));

  const std::string stem = StripExtension(model.ModelPath);
  WriteSlabDesignResults(model, stem + ".tsn");
  progress.SetLine(2, "Ghi kết quả Thiết kế kiểm tra phần tử Sàn - Số phần tử " + std::to_string(slabs));
  progress.SetPosition(90);
  WriteWallDesignResults(model, stem + ".tvc");
  progress.SetLine(3, "Ghi kết quả Thiết kế kiểm tra phần tử Vách - Số phần tử " + std::to_string(walls));
  progress.SetPosition(100);
  progress.Finish();
  if (!missing.empty()) ShowNotice(kMissingMaterialsText + missing + ".");
  if (!refused.empty()) ShowNotice(kShellsRefusedText + refused + ".");
  if (!notFour.empty()) ShowNotice(kWallsWithoutFourCornersText + notFour + ".");
  if (!noForces.empty()) ShowNotice(kShellsWithoutForcesText + noForces + ".");
  if (!upright.empty()) ShowNotice(kUprightSlabsText + upright + ".");
  return true;
}

}  // namespace zeb
