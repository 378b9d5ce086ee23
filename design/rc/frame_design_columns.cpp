// The column workers (TCVN 5574-91, TCXDVN 356:2005 and BS 8110) and the
// truss worker, which is the column design of the plane of M33.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/design_quantities.h"
#include "design/rc/bar_selection.h"
#include "design/rc/column_both_moments.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/column_arrangement.h"
#include "design/rc/column_sections.h"
#include "design/rc/column_strain_check.h"
#include "design/rc/frame_design.h"
#include "design/rc/frame_design_support.h"
#include "design/rc/round_columns.h"
#include "design/rc/tension_members.h"
#include "design/steel/section_properties.h"

namespace zeb {
namespace {

using namespace frame_design;

// How the plane-of-M33 pass differs between columns and truss members.
struct ColumnPass {
  ConcreteStandard standard;
  bool truss;  // length from the stations, no eta carried, no symmetric step, no second plane
  // The tables of the BS 8110 codes show a member's total steel: a truss
  // member then also keeps the sum of its faces over its gross section.
  bool totals = false;
};

// Sets the first station's effective lengths and section properties.
void SetColumnSectionProperties(Kpt& e, const FrameDesignWorkspace& w) {
  KSection& s = e.Sections[1];
  s.EffectiveLengthX = e.Length * e.LengthFactorX;
  s.EffectiveLengthY = e.Length * e.LengthFactorY;
  SteelContext context;
  context.Tables = w.Tables ? w.Tables : &GlobalEngineeringTables();
  context.LengthUnit = w.LengthUnit;
  SectionProperties(s, context);
}

// Raises the smaller face to the larger (symmetric steel).
void EqualFaces(StationDesignResult& r) {
  const float larger = std::max(r.ColAsA1, r.ColAsA2);
  r.ColAsA1 = r.ColAsA2 = larger;
}

// A row whose section cannot carry it, by its bars or by the web between
// its ties, holds no steel: every reader marks such a station refused.
void RefuseColumnRow(StationDesignResult& r) {
  r.ColAsA1 = r.ColAsA2 = r.ColRatioA1 = r.ColRatioA2 = 0;
  r.AsTotal = r.RatioTotal = 0;
}

// One combined row of a rectangular station in one plane into r and t. In
// the plane of M22 the bending routines and the stirrups see the section
// turned (b = H, h = B: the shear Q33 crosses the web H wide along the
// depth B); the minimum areas stay those of the section as stored. False
// when the section routine refused the row.
bool DesignRectColumnRow(const ColumnPass& pass, const RcMaterialsChoice& c, const Kpt& e, const KSection& s,
                         const ForceRow& q, const ForceRow& longTerm, double length, bool second,
                         const FrameDesignWorkspace& w, StationDesignResult& r, float& t) {
  const double B = s.Width, H = s.Depth, A1 = e.CoverA1, A2 = e.CoverA2;
  const double f2 = w.LengthToCm * w.LengthToCm, mu = e.MinSteelRatio;
  const float minA1 = static_cast<float>(mu * B * (H - A1) * f2);
  const float minA2 = static_cast<float>(mu * B * (H - A2) * f2);
  const double b = second ? H : B, h = second ? B : H;
  const int moment = second ? kM22 : kM33;
  const double M = q[moment], Ml = longTerm[moment], N = q[kN], Nl = longTerm[kN];
  const bool symmetric = e.BarArrangement == 1;
  RcStatus status = RcStatus::kDone;
  if (N == 0) {
    r.AsMinA1 = minA1;
    r.AsMinA2 = minA2;
    const BeamSteel steel = DesignRectBeamSteel(pass.standard, c, RectSection{b, h, A2, A1}, M, minA1, minA2);
    r.AsLimA1 = static_cast<float>(steel.limitBottom);
    r.AsLimA2 = static_cast<float>(steel.limitTop);
    r.AsA1 = static_cast<float>(steel.bottom);
    r.AsA2 = static_cast<float>(steel.top);
    r.AlphaM = static_cast<float>(steel.alphaM);
    status = steel.status;
    r.ColAsA2 = r.AsA1;
    r.ColAsA1 = r.AsA2;
    if (second && symmetric) EqualFaces(r);
  } else if (N > 0) {
    const ColumnSteel steel =
        DesignTensionRectMember(pass.standard, c, ColumnSection{b, h, A2, A1, e.LengthFactorX, length}, mu, N, M);
    status = steel.status;
    r.ColAsA2 = static_cast<float>(steel.face1);
    r.ColAsA1 = static_cast<float>(steel.face2);
    if (second && symmetric) EqualFaces(r);
  } else {
    r.ColAsMinA1 = minA1;
    r.ColAsMinA2 = minA2;
    const ColumnSection section{b, h, A2, A1, e.LengthFactorX, length};
    ColumnSteel steel;
    if (symmetric || M == 0) {
      // Equal faces bent by |M| put the A2 face in tension; a negative M puts
      // the A1 face there, and with unequal covers that may ask for more:
      // the faces carry the row as it bends, and never less than by |M|.
      const auto equalFaces = [&](double moment, double longTermMoment) {
        return DesignSymmetricRectColumn(pass.standard, c, section,
                                         {std::fabs(Nl), longTermMoment, std::fabs(N), moment}, minA1);
      };
      steel = equalFaces(std::fabs(M), std::fabs(Ml));
      if (M < 0 && steel.status == RcStatus::kDone) {
        const ColumnSteel asBent = equalFaces(M, -std::fabs(Ml));
        if (asBent.status != RcStatus::kDone || asBent.face1 > steel.face1) steel = asBent;
      }
    } else {
      steel = DesignAsymmetricRectColumn(pass.standard, c, section, {-Nl, Ml, -N, M}, minA2, minA1);
    }
    status = steel.status;
    r.ColAsA1 = static_cast<float>(steel.face2);
    r.ColAsA2 = static_cast<float>(steel.face1);
    r.Eta = static_cast<float>(steel.eta);
  }
  const double areaA2 = second ? H * (B - A2) : B * (H - A2);
  const double areaA1 = second ? H * (B - A1) : B * (H - A1);
  r.ColRatioA2 = static_cast<float>(r.ColAsA2 / areaA2 / f2);
  r.ColRatioA1 = static_cast<float>(r.ColAsA1 / areaA1 / f2);
  // A beam's faces, or faces raised to each other, may hold more than can be
  // placed (the column routines hold to it themselves).
  const bool unchecked = N == 0 || (N > 0 && second && symmetric);
  if (status == RcStatus::kDone && unchecked && AboveLargestSteelRatio(double(r.ColRatioA1) + r.ColRatioA2))
    status = RcStatus::kSectionTooSmall;
  // Each face's share of the largest ratio, for the tables to hold against.
  const float faceLimit = static_cast<float>(kColumnMaxSteelRatio / 2);
  r.ColRatioFixed = {faceLimit, faceLimit};
  const StirrupSpacing ties = DesignColumnStirrups(pass.standard, c, e.StirrupLegs, e.StirrupDiameter,
                                                   ColumnSection{b, h, A2, A1, e.LengthFactorX, length},
                                                   q[second ? kQ33 : kQ22], M, N);
  t = static_cast<float>(ties.spacing);
  if (status == RcStatus::kDone && ties.status == RcStatus::kDone) return true;
  RefuseColumnRow(r);
  return false;
}

// The forces a round section is designed for: N as the frame gives it
// (tension positive), the others by magnitude.
struct RoundForces {
  ColumnForces forces;
  double Q = 0;
};

// A round section has no weaker plane: it takes the resultant of the two
// moments and of the two shears of a row (of the plane of M33 alone where
// the other is not designed).
RoundForces RoundForcesOf(const ForceRow& q, const ForceRow& longTerm, bool bothPlanes) {
  const double m22 = bothPlanes ? q[kM22] : 0, ml22 = bothPlanes ? longTerm[kM22] : 0;
  const double q33 = bothPlanes ? q[kQ33] : 0;
  return {{std::fabs(longTerm[kN]), std::hypot(longTerm[kM33], ml22), q[kN], std::hypot(q[kM33], m22)},
          std::hypot(q[kQ22], q33)};
}

// One row of a round station into r and t: the total steel inside the bar
// circle (of a member in tension by the tension routine) and the stirrups
// of the rectangle of the same area. False when the section routine refused
// the row. The least steel is the ratio of the core inside the cover, or of
// the gross section with `grossMinimum` (BS 8110 takes it of the gross
// concrete area).
bool DesignRoundColumnRow(ConcreteStandard standard, const RcMaterialsChoice& c, const Kpt& e, const KSection& s,
                          const RoundForces& f, double length, const FrameDesignWorkspace& w,
                          StationDesignResult& r, float& t, bool grossMinimum = false) {
  const double R = s.OuterDiameter / 2, A1 = e.CoverA1, f2 = w.LengthToCm * w.LengthToCm;
  const double core = kPi * (R - A1) * (R - A1);
  r.AsTotalMin = static_cast<float>(e.MinSteelRatio * (grossMinimum ? kPi * R * R : core) * f2);
  const RoundSection section{R, A1, e.LengthFactorX, length};
  // Without an axial force the bars alone carry the moment, as in tension.
  const bool tension = f.forces.N >= 0;
  const RoundColumnSteel steel =
      tension ? DesignRoundTensionMember(standard, c, section, f.forces.N, f.forces.M, r.AsTotalMin)
              : DesignRoundColumn(standard, c, section, f.forces, r.AsTotalMin);
  r.AsTotal = static_cast<float>(steel.total);
  if (!tension) r.Eta = static_cast<float>(steel.eta);
  r.RatioTotal = static_cast<float>(r.AsTotal / core / f2);
  // Both covers being equal, the sign of the moment (here N) has no effect.
  const StirrupSpacing ties =
      DesignRoundColumnStirrups(standard, c, e.StirrupLegs, e.StirrupDiameter, s.OuterDiameter, A1, f.Q, f.forces.N,
                                f.forces.N);
  t = static_cast<float>(ties.spacing);
  if (steel.status == RcStatus::kDone && ties.status == RcStatus::kDone) return true;
  RefuseColumnRow(r);
  return false;
}

// The closer of two spacings, 0 (stirrups cannot carry the shear) winning.
double CloserSpacing(double a, double b) { return a == 0 || b == 0 ? 0 : std::min(a, b); }

// Governing values of a rectangular station: each face's largest area with
// the moment and axial force of its row (the first refused row's zeros and
// forces instead, when a row was refused), the smallest spacing, the largest
// eta (columns only). True when a row was refused.
bool KeepFaceStation(const Kpt& e, int j, int rows, const FrameDesignWorkspace& w, bool second, bool carryEta,
                     const PlaneLists& lists) {
  const int first = FirstComputed(w, rows);
  if (first == 0) {
    lists.Zero(j);
    return false;
  }
  const auto& spacings = second ? w.Spacing2 : w.Spacing;
  const ForceRow& q1 = RowAt(e, j, first);
  StationGoverning g{w.Rows[first], spacings[first], q1[lists.shearComponent], q1[lists.moment],
                     q1[lists.moment], q1[kN], q1[kN]};
  bool refused = w.Refused[first];
  for (int k = first + 1; k <= rows; ++k) {
    if (!w.Computed[k]) continue;
    const StationDesignResult& r = w.Rows[k];
    const ForceRow& q = RowAt(e, j, k);
    const bool refusedHere = !refused && w.Refused[k];
    if (refusedHere || (!refused && g.record.ColAsA1 < r.ColAsA1)) {
      g.record.ColAsA1 = r.ColAsA1;
      g.record.ColRatioA1 = r.ColRatioA1;
      g.momentA1 = q[lists.moment];
      g.axialA1 = q[kN];
    }
    if (refusedHere || (!refused && g.record.ColAsA2 < r.ColAsA2)) {
      g.record.ColAsA2 = r.ColAsA2;
      g.record.ColRatioA2 = r.ColRatioA2;
      g.momentA2 = q[lists.moment];
      g.axialA2 = q[kN];
    }
    refused = refused || refusedHere;
    KeepClosestSpacing(spacings[k], q[lists.shearComponent], g);
    if (carryEta && g.record.Eta < r.Eta) g.record.Eta = r.Eta;
  }
  lists.Store(j, g);
  return refused;
}

// Governing values of a station designed for its total steel (round
// sections, BS 8110): the largest total with the moment of the lists' plane
// and the axial force of its row (the first refused row's, when a row was
// refused), the smallest spacing with the shear of the lists' plane, the
// largest eta (unless a truss member).
// `bothMoments` (BS 8110) keeps M22 beside M33 and the first row's N as the
// second axial force, and the shear its ties carry in either plane;
// otherwise those two stay 0.
void KeepTotalStation(const Kpt& e, int j, int rows, FrameDesignWorkspace& w, bool carryEta, bool bothMoments,
                      const PlaneLists& lists) {
  const int first = FirstComputed(w, rows);
  if (first == 0) {
    lists.Zero(j);
    return;
  }
  const ForceRow& q1 = RowAt(e, j, first);
  const auto shearOf = [&](int k, const ForceRow& q) { return bothMoments ? w.TiesShear[k] : q[lists.shearComponent]; };
  StationGoverning g{w.Rows[first], w.Spacing[first], shearOf(first, q1), q1[lists.moment],
                     bothMoments ? q1[kM22] : 0.0f, q1[kN], bothMoments ? q1[kN] : 0.0f};
  bool refused = w.Refused[first];
  for (int k = first + 1; k <= rows; ++k) {
    if (!w.Computed[k]) continue;
    const StationDesignResult& r = w.Rows[k];
    const ForceRow& q = RowAt(e, j, k);
    const bool refusedHere = !refused && w.Refused[k];
    if (refusedHere || (!refused && g.record.AsTotal < r.AsTotal)) {
      g.record.AsTotal = r.AsTotal;
      g.record.RatioTotal = r.RatioTotal;
      g.momentA1 = q[lists.moment];
      g.axialA1 = q[kN];
      if (bothMoments) g.momentA2 = q[kM22];
    }
    refused = refused || refusedHere;
    KeepClosestSpacing(w.Spacing[k], shearOf(k, q), g);
    if (carryEta && g.record.Eta < r.Eta) g.record.Eta = r.Eta;
  }
  lists.Store(j, g);
  w.StationRefused = w.StationRefused || refused;
}

// After the governing step of a symmetric column: the face with the smaller
// area takes the area, ratio, moment and axial force of the other.
void MatchFaces(int j, const PlaneLists& lists) {
  StationDesignResult& r = lists.results[j];
  if (r.ColAsA1 < r.ColAsA2) {
    r.ColAsA1 = r.ColAsA2;
    r.ColRatioA1 = r.ColRatioA2;
    lists.momentA1[j] = lists.momentA2[j];
    lists.axialA1[j] = lists.axialA2[j];
  } else if (r.ColAsA2 < r.ColAsA1) {
    r.ColAsA2 = r.ColAsA1;
    r.ColRatioA2 = r.ColRatioA1;
    lists.momentA2[j] = lists.momentA1[j];
    lists.axialA2[j] = lists.axialA1[j];
  }
}

// One station in one plane.
void DesignColumnStation(const ColumnPass& pass, const RcMaterialsChoice& c, Kpt& e, int j, double length,
                         bool second, FrameDesignWorkspace& w) {
  const KSection& s = e.Sections[j];
  const int rows = ColumnRowsAt(e, j, w.ColumnRows);
  w.Clear(rows);
  const ForceRow longTerm = LongTermAt(e, j);
  const bool rect = s.Shape == kShapeRectangle, round = s.Shape == kShapeRound;
  // The bars of a round section lie all round it: its one design, for the
  // resultant of both planes' moments where both are designed, is its steel
  // in each plane, shown there with that plane's moment and shear.
  const bool bothPlanes = !pass.truss && w.ProblemKind == kProblemSpace;
  for (int k = 1; k <= rows; ++k) {
    const ForceRow& q = RowAt(e, j, k);
    if (rect) {
      w.Refused[k] = !DesignRectColumnRow(pass, c, e, s, q, longTerm, length, second, w, w.Rows[k],
                                          second ? w.Spacing2[k] : w.Spacing[k]);
      w.Computed[k] = true;
    } else if (round) {
      w.Refused[k] = !DesignRoundColumnRow(pass.standard, c, e, s, RoundForcesOf(q, longTerm, bothPlanes), length, w,
                                           w.Rows[k], w.Spacing[k]);
      w.Computed[k] = true;
    }
  }
  const PlaneLists lists = ListsOf(e.RcResults, second);
  if (!rect) {
    KeepTotalStation(e, j, rows, w, !pass.truss, false, lists);
    return;
  }
  bool refused = KeepFaceStation(e, j, rows, w, second, !pass.truss, lists);
  w.StationRefused = w.StationRefused || refused;
  if (second || FirstComputed(w, rows) == 0) return;
  StationDesignResult& kept = lists.results[j];
  if (!pass.truss && e.BarArrangement == 1) {
    // The larger face on both sides may be more than the section holds.
    const bool raised = kept.ColAsA1 != kept.ColAsA2;
    MatchFaces(j, lists);
    if (!refused && raised && AboveLargestSteelRatio(double(kept.ColRatioA1) + kept.ColRatioA2)) {
      refused = w.StationRefused = true;
      kept.ColAsA1 = kept.ColAsA2 = kept.ColRatioA1 = kept.ColRatioA2 = 0;
    }
  }
  // A section too small has no bars to choose.
  kept.Bars1 = refused ? BarLayout{}
                       : SelectBarLayouts(w.LengthUnit, e.MinBarIndex, e.MaxBarIndex, kept.ColAsA1, s.Width, s.Depth)
                             .Result;
  kept.Bars3 = refused ? BarLayout{}
                       : SelectBarLayouts(w.LengthUnit, e.MinBarIndex, e.MaxBarIndex, kept.ColAsA2, s.Width, s.Depth)
                             .Result;
  if (pass.totals) {
    kept.AsTotal = kept.ColAsA1 + kept.ColAsA2;
    kept.RatioTotal = static_cast<float>(kept.AsTotal / (s.Width * s.Depth) / (w.LengthToCm * w.LengthToCm));
  }
}

// Whether the bars `bars` carry every row of station j with N and both
// moments at once; the first row they do not carry in `shortRow`. A
// compressed row is judged twice, each time with one plane's moment taken
// at the eccentricity that plane's own design takes (DesignEccentricity,
// with its accidental part) and the other's as it acts, each grown by its
// plane's eta, formed as the standard forms it for these bars: the steel
// of the plane's two faces and the eccentricity of the row in that plane.
// A pull's moments count as they act. The bars' faces as long as the
// arrangement's width are those M33 bends, or `turned`, those M22 bends (as
// long as the section's depth).
bool CarriesEveryRow(ConcreteStandard standard, const RcMaterialsChoice& c, const DesignMaterials& m, const Kpt& e,
                     int j, int rows, const BarLayout& bars, bool turned, int& shortRow) {
  const KSection& s = e.Sections[j];
  const RcUnits u = RcUnitsOf(c);
  const double width = (turned ? s.Depth : s.Width) * u.length, depth = (turned ? s.Width : s.Depth) * u.length;
  const StrainColumnSection section{width, depth, ArrangedColumnBars(bars, width, depth), m};
  // Each plane's section (b across, h in the plane, cm) and the bars on
  // the two faces it bends (a second row counts with its face): M33 bends
  // the faces across the section's Depth, M22 those across its Width.
  const double B = s.Width * u.length, H = s.Depth * u.length;
  double alongDepth = 0, alongWidth = 0;  // bars on the faces at either end of the arrangement's depth, width
  for (const ArrangedBar& bar : section.bars) {
    if (std::fabs(bar.v) >= depth / 2 - kColumnSecondRowCm - 1e-6) alongDepth += bar.area;
    if (std::fabs(bar.u) >= width / 2 - kColumnSecondRowCm - 1e-6) alongWidth += bar.area;
  }
  const double steel33 = turned ? alongWidth : alongDepth, steel22 = turned ? alongDepth : alongWidth;
  const double l0 = e.LengthFactorX * e.Length * u.length;
  const double cover1 = e.CoverA1 * u.length, cover2 = e.CoverA2 * u.length;
  const ForceRow longTerm = LongTermAt(e, j);
  const double nl = std::fabs(longTerm[kN]) * u.force;
  // The eta of one plane (b x h, its faces' steel) at the eccentricity e0;
  // 0 where N reaches the critical force.
  const auto etaOf = [&](double b, double h, double steel, double ml, double n, double moment, double e0) {
    const EtaInput in{b, h, l0, cover1, cover2, steel / (b * h), nl, ml, n, moment, e0, h - std::max(cover1, cover2)};
    const ColumnEta eta = ComputeColumnEta(standard, m, in);
    return eta.buckles ? 0.0 : std::max(1.0, eta.eta);
  };
  // The bars are judged by N and the sizes of the two moments alone: a row
  // that repeats them (the sign rows of a root-sum group come in pairs that
  // differ only in the moments' signs) is carried where the earlier one is.
  std::vector<std::array<float, 3>> judged;
  judged.reserve(static_cast<std::size_t>(std::max(rows, 0)));
  for (int k = 1; k <= rows; ++k) {
    const ForceRow& q = RowAt(e, j, k);
    const std::array<float, 3> key{q[kN], std::fabs(q[kM33]), std::fabs(q[kM22])};
    if (std::find(judged.begin(), judged.end(), key) != judged.end()) continue;
    judged.push_back(key);
    const double n = -q[kN] * u.force;  // compression positive
    const double m33 = std::fabs(q[kM33] * u.Moment()), m22 = std::fabs(q[kM22] * u.Moment());
    std::array<std::pair<double, double>, 2> pairs{std::pair{m33, m22}, std::pair{m33, m22}};
    if (n > 0) {
      const double e33 = DesignEccentricity(m33 / n, H), e22 = DesignEccentricity(m22 / n, B);
      const double eta33 = etaOf(B, H, steel33, std::fabs(longTerm[kM33] * u.Moment()), n, m33, e33);
      const double eta22 = etaOf(H, B, steel22, std::fabs(longTerm[kM22] * u.Moment()), n, m22, e22);
      if (eta33 == 0 || eta22 == 0) {
        shortRow = k;
        return false;
      }
      pairs = {std::pair{eta33 * n * e33, eta22 * m22}, std::pair{eta33 * m33, eta22 * n * e22}};
    }
    std::vector<std::pair<double, double>> across;  // each pair as the arrangement's width and depth take it
    for (const auto& [p33, p22] : pairs) across.emplace_back(turned ? p33 : p22, turned ? p22 : p33);
    // Held to the tenth of a per cent the bars' rounded table areas differ by.
    if (ColumnStrainCapacityRatio(section, n, across) < 1.001) {
      shortRow = k;
      return false;
    }
  }
  return true;
}

// A rectangular station of a space model's column, designed plane by plane,
// is drawn with the bars ArrangeRectColumnBars lays for the larger face of
// each plane. Those bars carry each plane's moment by itself; both moments
// act at once. Where the bars do not carry a row so, the faces are raised
// by a factor, in 2 % steps, until the bars laid for them carry every row:
// both planes' faces together, or one plane's alone, whichever needs less
// steel. A station no raise carries, within the largest steel ratio of each
// plane and within bars of the element's range, is refused, as the section
// routines refuse. Called right after the plane of M22 of station j was
// designed (w holds its rows).
void CarryBothMomentsAtOnce(const RcMaterialsChoice& c, Kpt& e, int j, FrameDesignWorkspace& w) {
  const KSection& s = e.Sections[j];
  const int rows = ColumnRowsAt(e, j, w.ColumnRows);
  auto& results = e.RcResults;
  if (s.Shape != kShapeRectangle || rows == 0 || ColumnStationRefused(e, j) || ColumnStationRefused(e, j, 3)) return;
  StationDesignResult& r33 = results->StationResults[j];
  StationDesignResult& r22 = results->StationResults2[j];
  const double a33 = std::max(r33.ColAsA1, r33.ColAsA2), a22 = std::max(r22.ColAsA1, r22.ColAsA2);
  DesignMaterials m;
  const ConcreteStandard standard = ConcreteStandardOfCode(w.DesignCode);
  if (!LookUpRcMaterials(standard, c, m)) return;
  const double cover = std::min(e.CoverA1, e.CoverA2);
  // The drawings lay the face bars SelectRectColumnBars chooses on the pair
  // the frame cuts across: in the frame along the column's depth the faces
  // M33 bends, in the other (`turned`) those M22 bends; the other pair
  // holds bars of the corner size. A space column is drawn in both frames.
  int highest = e.MaxBarIndex;
  const auto arrange = [&](double f33, double f22, bool turned) {
    return turned ? ArrangeRectColumnBars(w.LengthUnit, e.MinBarIndex, highest, f22 * a22, f33 * a33, s.Depth,
                                          s.Width, BarLayout{}, cover)
                  : ArrangeRectColumnBars(w.LengthUnit, e.MinBarIndex, highest, f33 * a33, f22 * a22, s.Width,
                                          s.Depth, BarLayout{}, cover);
  };
  // Whether the drawing lays them (every face of the element's bars holds
  // its area): bars it refuses to lay are its own refusal, told as such.
  const auto laid = [&](const BarLayout& b, double across, double along) {
    return b.Kind != 0 && WidthFaceArea(b) >= 0.99 * across && DepthFaceArea(b) >= 0.999 * along;
  };
  // Whether the bars laid in either frame carry every row, and bars are
  // laid in one frame at least.
  int shortRow = 0;
  const auto carries = [&](double f33, double f22, bool& anyLaid) {
    anyLaid = false;
    for (bool turned : {false, true}) {
      const BarLayout bars = arrange(f33, f22, turned);
      if (!laid(bars, turned ? f22 * a22 : f33 * a33, turned ? f33 * a33 : f22 * a22)) continue;
      anyLaid = true;
      if (!CarriesEveryRow(standard, c, m, e, j, rows, bars, turned, shortRow)) return false;
    }
    return anyLaid;
  };
  const int largestBar = static_cast<int>(BarDiameters.size()) - 1;
  bool anyLaid = false;
  if (carries(1, 1, anyLaid)) return;
  if (!anyLaid) {
    // Neither frame lays the faces with bars of the element's range (the
    // drawings refuse them so): they are judged with bars of every size,
    // as below, and the station is not left unjudged.
    highest = largestBar;
    if (carries(1, 1, anyLaid) || !anyLaid) return;
  }
  // Raised together, or the one pair alone where the other pair's faces
  // cannot take more (a short face holds fewer bars): the least steel that
  // carries every row within the largest ratio of each plane.
  const double ratio33 = double(r33.ColRatioA1) + r33.ColRatioA2, ratio22 = double(r22.ColRatioA1) + r22.ColRatioA2;
  double best33 = 0, best22 = 0;
  const auto search = [&] {
    for (const auto& [raise33, raise22] : {std::pair{true, true}, {true, false}, {false, true}}) {
      double limit = 4;  // a plane of no steel is not raised past its bars' fourfold
      if (raise33 && ratio33 > 0) limit = std::min(limit, kColumnMaxSteelRatio / ratio33);
      if (raise22 && ratio22 > 0) limit = std::min(limit, kColumnMaxSteelRatio / ratio22);
      for (double f = 1; f < limit;) {
        f = std::min(f * 1.02, limit);
        const double f33 = raise33 ? f : 1, f22 = raise22 ? f : 1;
        if (!carries(f33, f22, anyLaid)) {
          if (anyLaid) continue;
          break;  // raised past what bars of the range lay
        }
        if (best33 == 0 || f33 * a33 + f22 * a22 < best33 * a33 + best22 * a22) best33 = f33, best22 = f22;
        break;
      }
    }
  };
  search();
  // A station the standard designs within its largest ratio is designed
  // even where bars of the element's range lay no faces that carry it: its
  // faces are those bars of every size carry, and the drawings refuse to
  // lay them with the element's bars, asking for a larger bar (the design
  // refusing it would tell the engineer the section is short).
  if (best33 == 0 && highest < largestBar) {
    highest = largestBar;
    search();
  }
  const bool carried = best33 > 0;
  const ForceRow& q = RowAt(e, j, shortRow);
  for (bool second : {false, true}) {
    const PlaneLists lists = ListsOf(results, second);
    StationDesignResult& r = lists.results[j];
    if (carried) {
      const double f = second ? best22 : best33;
      r.ColAsA1 = static_cast<float>(r.ColAsA1 * f), r.ColAsA2 = static_cast<float>(r.ColAsA2 * f);
      r.ColRatioA1 = static_cast<float>(r.ColRatioA1 * f), r.ColRatioA2 = static_cast<float>(r.ColRatioA2 * f);
    } else {
      // No bars within the largest ratio carry the row: shown as a refused row is.
      RefuseColumnRow(r);
      lists.momentA1[j] = lists.momentA2[j] = q[lists.moment];
      lists.axialA1[j] = lists.axialA2[j] = q[kN];
    }
  }
  if (!carried) {
    w.StationRefused = true;
    r33.Bars1 = r33.Bars3 = BarLayout{};
    return;
  }
  r33.Bars1 = SelectBarLayouts(w.LengthUnit, e.MinBarIndex, e.MaxBarIndex, r33.ColAsA1, s.Width, s.Depth).Result;
  r33.Bars3 = SelectBarLayouts(w.LengthUnit, e.MinBarIndex, e.MaxBarIndex, r33.ColAsA2, s.Width, s.Depth).Result;
}

bool StationsHeld(const Kpt& e) {
  const auto n = static_cast<std::size_t>(e.StationCount);
  return n > 0 && e.Sections.size() > n && e.Positions.size() > n;
}

FrameWorkerOutcome DesignColumnPlanes(const ColumnPass& pass, Kpt& e, FrameDesignWorkspace& w) {
  if (e.DesignKind == kDesignNone || !StationsHeld(e)) return FrameWorkerOutcome::kSkipped;
  const int n = e.StationCount;
  const double stationLength = e.Positions[n];
  const bool first = stationLength != 0 && e.LengthFactorX != 0;
  const bool second = !pass.truss && w.ProblemKind == kProblemSpace && e.Length != 0 && e.LengthFactorX != 0;
  const RcMaterialsChoice c = ChoiceOf(e, w);
  if ((first || second) && !MaterialsKnown(pass.standard, c)) return FrameWorkerOutcome::kNoMaterials;
  SetColumnSectionProperties(e, w);
  if (!first && !second) return FrameWorkerOutcome::kSkipped;
  const double length = pass.truss ? stationLength : e.Length;
  // A column's moment may be largest between its ends (a wind load along
  // it): every station of a column is designed, a truss member's ends.
  for (int j : pass.truss ? EndStations(n) : AllStations(n)) {
    if (first) DesignColumnStation(pass, c, e, j, length, false, w);
    if (second) DesignColumnStation(pass, c, e, j, e.Length, true, w);
    if (first && second) CarryBothMomentsAtOnce(c, e, j, w);
  }
  return FrameWorkerOutcome::kDesigned;
}

// A BS 8110 rectangle as its rows are designed. The same effective length
// in both planes: one factor is given for the column. Its bars as its
// drawings lay them: a plane frame's on the faces its moment bends; a space
// frame's on the pair its station states (`faces`), which the frames of
// both its planes lay alike.
BiaxialSection Bs8110Section(const Kpt& e, const KSection& s, double L, const FrameDesignWorkspace& w,
                             ColumnBarFaces faces = ColumnBarFaces::kMhFaces) {
  if (w.ProblemKind != kProblemSpace) faces = ColumnBarFaces::kMhPair;
  return {s.Width, s.Depth, e.CoverA2, e.CoverA1, e.LengthFactorX * L, true, faces, e.MinBarIndex, e.MaxBarIndex};
}

// One row of a BS 8110 station into r and t, and into `shear` the larger
// of the two shears its ties carry, with a total of at least `atLeast`
// besides the minimum. False when the section routine refused the row.
bool DesignBs8110Row(ConcreteStandard standard, const RcMaterialsChoice& c, const Kpt& e, const KSection& s,
                     const ForceRow& q, const ForceRow& longTerm, double L, const FrameDesignWorkspace& w,
                     ColumnBarFaces faces, StationDesignResult& r, float& t, float& shear, double atLeast = 0) {
  const double B = s.Width, H = s.Depth, A1 = e.CoverA1, A2 = e.CoverA2, f2 = w.LengthToCm * w.LengthToCm;
  // A member in tension goes through the tension routines, as under the
  // other codes: the biaxial method is one of compression (without an axial
  // force the tension routines design the faces for the moment alone).
  const bool tension = q[kN] >= 0;
  if (s.Shape == kShapeRound) {
    shear = q[kQ22];
    return DesignRoundColumnRow(standard, c, e, s, RoundForcesOf(q, longTerm, true), L, w, r, t, true);
  }
  r.AsTotalMin = static_cast<float>(e.MinSteelRatio * B * H * f2);
  // A pull's design holds its bars on either pair, whichever the station
  // states.
  const BiaxialSection section = Bs8110Section(e, s, L, w, tension ? ColumnBarFaces::kEitherPair : faces);
  const double least = std::max<double>(r.AsTotalMin, atLeast);
  const BiaxialSteel steel =
      tension ? DesignBiaxialTensionMember(standard, c, section, BiaxialForces{q[kN], q[kM22], q[kM33]}, least)
              : DesignBiaxialColumn(standard, c, section, BiaxialForces{std::fabs(q[kN]), q[kM22], q[kM33]},
                                    least);
  r.AsTotal = static_cast<float>(steel.total);
  if (!tension) r.Eta = static_cast<float>(steel.eta);
  r.RatioTotal = static_cast<float>(r.AsTotal / (B * H) / f2);
  // One set of ties carries both shears: Q22 across the section as stored,
  // Q33 across it turned; the closer spacing holds.
  const double cover = std::hypot(A1, A2);
  const auto ties = [&](double b, double h, int shear, int moment) {
    return DesignColumnStirrups(standard, c, e.StirrupLegs, e.StirrupDiameter,
                                ColumnSection{b, h, cover, cover, e.LengthFactorX, L}, q[shear], std::fabs(q[moment]),
                                q[kN]);
  };
  const StirrupSpacing across2 = ties(B, H, kQ22, kM33), across3 = ties(H, B, kQ33, kM22);
  t = static_cast<float>(CloserSpacing(across2.spacing, across3.spacing));
  shear = std::fabs(q[kQ33]) > std::fabs(q[kQ22]) ? q[kQ33] : q[kQ22];
  if (steel.status == RcStatus::kDone && across2.status == RcStatus::kDone && across3.status == RcStatus::kDone)
    return true;
  RefuseColumnRow(r);
  return false;
}

}  // namespace

bool ColumnBarsCarryStation(const Model& model, const Kpt& e, int j, const BarLayout& bars, bool turned) {
  const FrameDesignWorkspace w(model);
  const RcMaterialsChoice c = ChoiceOf(e, w);
  const ConcreteStandard standard = ConcreteStandardOfCode(model.DesignCode);
  DesignMaterials m;
  if (j < 1 || static_cast<std::size_t>(j) >= e.Sections.size() || !LookUpRcMaterials(standard, c, m)) return false;
  int shortRow = 0;
  return CarriesEveryRow(standard, c, m, e, j, ColumnRowsAt(e, j, w.ColumnRows), bars, turned, shortRow);
}

bool Bs8110BarsCarryStation(const Model& model, const Kpt& e, int j, double onM33Pair, double onM22Pair,
                            double laidTotal) {
  const FrameDesignWorkspace w(model);
  const RcMaterialsChoice c = ChoiceOf(e, w);
  const ConcreteStandard standard = ConcreteStandardOfCode(model.DesignCode);
  if (j < 1 || static_cast<std::size_t>(j) >= e.Sections.size() || !StationsHeld(e)) return false;
  const KSection& s = e.Sections[j];
  const double L = e.Positions[e.StationCount];
  const int rows = ColumnRowsAt(e, j, w.ColumnRows);
  for (const auto& [total, faces] : {std::pair{onM33Pair, ColumnBarFaces::kMhFaces}, {onM22Pair, ColumnBarFaces::kMbFaces}}) {
    if (total <= 0) continue;
    BiaxialSection section = Bs8110Section(e, s, L, w, faces);
    section.laidArea = laidTotal;
    bool all = true;
    for (int k = 1; k <= rows && all; ++k) {
      const ForceRow& q = RowAt(e, j, k);
      all = q[kN] >= 0
                ? CheckBiaxialTensionMember(standard, c, section, BiaxialForces{q[kN], q[kM22], q[kM33]}, total).carries
                : CheckBiaxialColumn(standard, c, section, BiaxialForces{std::fabs(q[kN]), q[kM22], q[kM33]}, total)
                      .carries;
    }
    if (all) return true;
  }
  return false;
}

FrameWorkerOutcome DesignColumnElement5574(Kpt& element, FrameDesignWorkspace& work) {
  return DesignColumnPlanes({ConcreteStandard::k5574, false}, element, work);
}

FrameWorkerOutcome DesignColumnElement356(Kpt& element, FrameDesignWorkspace& work) {
  return DesignColumnPlanes({ConcreteStandard::k356, false}, element, work);
}

FrameWorkerOutcome DesignTrussElement(Kpt& element, FrameDesignWorkspace& work) {
  const bool bs8110 = work.DesignCode == kCode5574Bs8110 || work.DesignCode == kCode356Bs8110;
  return DesignColumnPlanes({ConcreteStandardOfCode(work.DesignCode), true, bs8110}, element, work);
}

FrameWorkerOutcome DesignColumnElementBS8110(Kpt& e, FrameDesignWorkspace& w) {
  if (!StationsHeld(e)) return FrameWorkerOutcome::kSkipped;
  const int n = e.StationCount;
  const double L = e.Positions[n];
  if (L == 0 || e.LengthFactorX == 0) return FrameWorkerOutcome::kSkipped;
  const ConcreteStandard standard = ConcreteStandardOfCode(w.DesignCode);
  const RcMaterialsChoice c = ChoiceOf(e, w);
  if (!MaterialsKnown(standard, c)) return FrameWorkerOutcome::kNoMaterials;
  SetColumnSectionProperties(e, w);
  const PlaneLists lists = ListsOf(e.RcResults, false);
  for (int j : AllStations(n)) {
    const KSection& s = e.Sections[j];
    const int rows = ColumnRowsAt(e, j, w.ColumnRows);
    w.Clear(rows);
    const ForceRow longTerm = LongTermAt(e, j);
    // The station's rows with the face bars on one pair: its largest total,
    // 0 when a row is refused.
    const auto design = [&](ColumnBarFaces faces) {
      w.Clear(rows);
      if (s.Shape == kShapeRectangle || s.Shape == kShapeRound) {
        for (int k = 1; k <= rows; ++k) {
          w.Refused[k] = !DesignBs8110Row(standard, c, e, s, RowAt(e, j, k), longTerm, L, w, faces, w.Rows[k],
                                          w.Spacing[k], w.TiesShear[k]);
          w.Computed[k] = true;
        }
      }
      // The station is drawn with its largest total: every row in
      // compression carries with that total (its additional moments grow
      // with the squash load), or is designed again from it up.
      float total = 0;
      for (bool raised = s.Shape == kShapeRectangle && w.ProblemKind == kProblemSpace; raised;) {
        raised = false;
        total = 0;
        for (int k = 1; k <= rows; ++k)
          if (!w.Refused[k]) total = std::max(total, w.Rows[k].AsTotal);
        for (int k = 1; k <= rows && !raised; ++k) {
          const ForceRow& q = RowAt(e, j, k);
          if (w.Refused[k] || w.Rows[k].AsTotal >= total || q[kN] >= 0 ||
              CheckBiaxialColumn(standard, c, Bs8110Section(e, s, L, w, faces),
                                 BiaxialForces{std::fabs(q[kN]), q[kM22], q[kM33]}, total)
                  .carries)
            continue;
          w.Refused[k] = !DesignBs8110Row(standard, c, e, s, RowAt(e, j, k), longTerm, L, w, faces, w.Rows[k],
                                          w.Spacing[k], w.TiesShear[k], total);
          raised = !w.Refused[k] && w.Rows[k].AsTotal > total;
        }
      }
      for (int k = 1; k <= rows; ++k)
        if (w.Computed[k] && w.Refused[k]) return 0.0f;
      return total;
    };
    // A space frame's rectangle lays its face bars on the pair that needs
    // the lesser total, and states it: half the total on each face of the
    // pair M33 bends, or those faces 0 where the bars lie on the pair M22
    // bends; both frames and the starter bars lay that pair. The standard
    // lets either pair carry the bars: where the drawings lay only one
    // pair's faces with the element's bars (a face too short for the row
    // its half needs), that pair, though it needs more.
    bool onM22 = false;
    if (s.Shape == kShapeRectangle && w.ProblemKind == kProblemSpace) {
      const float m33 = design(ColumnBarFaces::kMhFaces), m22 = design(ColumnBarFaces::kMbFaces);
      const auto laid = [&](float total, bool faceAlongDepth) {
        if (!(total > 0)) return false;
        const double face = faceAlongDepth ? s.Depth : s.Width, apart = faceAlongDepth ? s.Width : s.Depth;
        return ArrangeRectColumnBars(w.LengthUnit, e.MinBarIndex, e.MaxBarIndex, total / 2.0, 0, face, apart,
                                     BarLayout{}, std::min(e.CoverA1, e.CoverA2),
                                     FacesHoldMoreThanFiveBars(w.DesignCode))
                   .Kind != 0;
      };
      const bool laid33 = laid(m33, false), laid22 = laid(m22, true);
      onM22 = laid22 != laid33 ? laid22 : m22 > 0 && (m33 == 0 || m22 < m33);
      if (!onM22) design(ColumnBarFaces::kMhFaces);
    } else {
      design(ColumnBarFaces::kMhFaces);
    }
    KeepTotalStation(e, j, rows, w, true, true, lists);
    StationDesignResult& kept = lists.results[j];
    if (s.Shape == kShapeRectangle && w.ProblemKind == kProblemSpace && !onM22) {
      kept.ColAsA1 = kept.ColAsA2 = kept.AsTotal / 2;
      kept.ColRatioA1 = kept.ColRatioA2 = kept.RatioTotal / 2;
    }
  }
  return FrameWorkerOutcome::kDesigned;
}

}  // namespace zeb
