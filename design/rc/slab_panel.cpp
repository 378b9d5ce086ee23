#include "design/rc/slab_panel.h"

#include <cmath>
#include <optional>

namespace zeb {

namespace {

// How the two opposite edges of a pair hold the strips between them.
enum class Pair { kHingedHinged, kFixedFixed, kFreeFree, kFixedHinged, kFixedFree, kOther };

Pair PairOf(int a, int b) {
  if (a == kEdgeHinged && b == kEdgeHinged) return Pair::kHingedHinged;
  if (a == kEdgeFixed && b == kEdgeFixed) return Pair::kFixedFixed;
  if (a == kEdgeFree && b == kEdgeFree) return Pair::kFreeFree;
  if ((a == kEdgeFixed && b == kEdgeHinged) || (a == kEdgeHinged && b == kEdgeFixed)) return Pair::kFixedHinged;
  if ((a == kEdgeFixed && b == kEdgeFree) || (a == kEdgeFree && b == kEdgeFixed)) return Pair::kFixedFree;
  return Pair::kOther;
}

// The moments of the panel turned so that L1 <= L2: spans M1 (strips
// spanning L1) and M2, and the edges e1..e4 ([1..4]; e1, e3 of length L1).
struct NormalMoments {
  double M1 = 0, M2 = 0;
  std::array<double, 5> e{};
};

class PanelMoments {
 public:
  PanelMoments(double L1, double L2, double q, const std::array<int, 5>& code)
      : L1_(L1), L2_(L2), q_(q), code_(code) {}

  std::optional<NormalMoments> Compute() {
    const Pair p13 = PairOf(code_[1], code_[3]);
    const Pair p24 = PairOf(code_[2], code_[4]);
    const double r = L2_ / L1_;
    if (r <= 2 || p24 == Pair::kFreeFree) return TwoWay(p13, p24);
    return OneWay(p24);
  }

 private:
  std::optional<NormalMoments> TwoWay(Pair p13, Pair p24) {
    using P = Pair;
    const double qL1 = q_ * L1_ * L1_, qL2 = q_ * L2_ * L2_;
    if (p13 == P::kHingedHinged && p24 == P::kHingedHinged) return Table(1);
    if (p13 == P::kHingedHinged && p24 == P::kFixedFixed) return Table(4);
    if (p13 == P::kHingedHinged && p24 == P::kFreeFree) return Span(0, qL2 / 8);
    if (p13 == P::kHingedHinged && p24 == P::kFixedHinged) return Table(2);
    if (p13 == P::kFixedFixed && p24 == P::kHingedHinged) return Table(5);
    if (p13 == P::kFixedFixed && p24 == P::kFixedFixed) return Table(9);
    if (p13 == P::kFixedFixed && p24 == P::kFreeFree) return Edges(Span(0, qL2 / 24), 1, 3, qL2 / 12);
    if (p13 == P::kFixedFixed && p24 == P::kFixedHinged) return Table(8);
    if (p13 == P::kFixedFixed && p24 == P::kFixedFree) return Scheme10();
    if (p13 == P::kFreeFree && p24 == P::kHingedHinged) return Span(qL1 / 8, 0);
    if (p13 == P::kFreeFree && p24 == P::kFixedFixed) return Edges(Span(qL1 / 24, 0), 2, 4, qL1 / 12);
    if (p13 == P::kFreeFree && p24 == P::kFixedHinged) return Edges(Span(FixedHingedSpan(qL1), 0), 2, 4, qL1 / 8);
    // A cantilever from its long edge spans the short side, as one from a
    // short edge spans the long one.
    if (p13 == P::kFreeFree && p24 == P::kFixedFree) return Edges(Span(0, 0), 2, 4, qL1 / 2);
    if (p13 == P::kFixedHinged && p24 == P::kHingedHinged) return Table(3);
    if (p13 == P::kFixedHinged && p24 == P::kFixedFixed) return Table(7);
    if (p13 == P::kFixedHinged && p24 == P::kFreeFree) return Edges(Span(0, FixedHingedSpan(qL2)), 1, 3, qL2 / 8);
    if (p13 == P::kFixedHinged && p24 == P::kFixedHinged) return Table(6);
    if (p13 == P::kFixedFree && p24 == P::kFixedFixed) return Table(11);
    if (p13 == P::kFixedFree && p24 == P::kFreeFree) return Edges(Span(0, 0), 1, 3, qL2 / 2);
    return std::nullopt;
  }

  std::optional<NormalMoments> OneWay(Pair p24) {
    const double qL1 = q_ * L1_ * L1_;
    switch (p24) {
      case Pair::kHingedHinged: return Span(qL1 / 8, 0);
      case Pair::kFixedFixed: return Edges(Span(qL1 / 24, 0), 2, 4, qL1 / 12);
      case Pair::kFixedHinged: return Edges(Span(FixedHingedSpan(qL1), 0), 2, 4, qL1 / 8);
      case Pair::kFixedFree: return Edges(Span(0, 0), 2, 4, qL1 / 2);
      default: return std::nullopt;
    }
  }

  // A strip fixed at one end and hinged at the other under q: the fixed end
  // takes q L^2 / 8, so the hinge takes 3 q L / 8 and the largest span
  // moment, where the shear is nil 3 L / 8 from the hinge, is (3 q L / 8)
  // (3 L / 8) - q (3 L / 8)^2 / 2 = 9 q L^2 / 128.
  static double FixedHingedSpan(double qL2) { return 9 * qL2 / 128; }

  static NormalMoments Span(double M1, double M2) {
    NormalMoments m;
    m.M1 = M1;
    m.M2 = M2;
    return m;
  }

  // Gives `value` to each fixed edge of the pair (i, j).
  NormalMoments Edges(NormalMoments m, int i, int j, double value) const {
    for (int k : {i, j})
      if (code_[k] == kEdgeFixed) m.e[k] = value;
    return m;
  }

  // Spans from α1, α2; the fixed edges of length L1 take β1 P, those of
  // length L2 β2 P.
  NormalMoments Table(int scheme) const {
    const SlabCoefficients c = LookupSlabPanelCoefficients(scheme, L2_ / L1_);
    const double P = q_ * L1_ * L2_;
    return Edges(Edges(Span(c[0] * P, c[1] * P), 1, 3, c[2] * P), 2, 4, c[3] * P);
  }

  // Short edges fixed, one long edge fixed and the other free: the short
  // edges take β1 P, the fixed long edge the sixth column, the free one
  // nothing.
  NormalMoments Scheme10() const {
    const SlabCoefficients c = LookupSlabPanelCoefficients(10, L2_ / L1_);
    const double P = q_ * L1_ * L2_;
    return Edges(Edges(Span(c[0] * P, c[1] * P), 1, 3, c[2] * P), 2, 4, c[5] * P);
  }

  double L1_, L2_, q_;
  std::array<int, 5> code_;
};

SlabStripSteel DesignSlabStrip(ConcreteStandard standard, RcMaterialsChoice choice, double h, double cover,
                               int barDiameter, double minRatioPercent, double M) {
  choice.stirrupGroup = choice.mainGroup;
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) return {};
  const RcUnits units = RcUnitsOf(choice);
  constexpr double b = 100;  // cm
  // M is per unit width, a force: the strip carries it over 100 cm whatever
  // the length unit it was entered in.
  const double Mcm = std::fabs(M) * units.force * b;
  const double h0 = (h - cover) * units.length;
  if (h0 <= 0 || m.Rn <= 0 || m.Ra <= 0) return {};
  const double A0 = m.Alpha0 * (1 - 0.5 * m.Alpha0);
  const double alphaM = Mcm / (m.Rn * b * h0 * h0);
  if (SlabStripTooThin(alphaM, A0)) return {};
  const double zeta = (1 + std::sqrt(1 - 2 * alphaM)) / 2;
  const double area = std::max(Mcm / (m.Ra * zeta * h0), minRatioPercent / 100 * b * h0);
  SlabStripSteel steel;
  steel.area = static_cast<float>(area);
  steel.spacing = static_cast<float>(SlabBarSpacing(area, barDiameter, 10));  // whole cm
  return steel;
}

}  // namespace

double SlabBarSpacing(double areaPerMetre, double diameterMm, double stepMm) {
  if (!(areaPerMetre > 0) || !(diameterMm > 0) || !(stepMm > 0)) return 0;
  const double bar = kPi * diameterMm * diameterMm / 400;  // cm2
  const double exact = 1000 * bar / areaPerMetre;          // mm
  // A spacing that is a whole step but for the digits a stored area (a
  // single) keeps stays that step.
  const double steps = std::floor(exact / stepMm * (1 + 1e-6));
  return std::min<double>(steps * stepMm, kSlabMaxSpacing);
}

BeamSteel DesignSlabStripSteel(ConcreteStandard standard, const RcMaterialsChoice& choice, const RectSection& strip,
                               double M, double minBottom, double minTop) {
  BeamSteel r = DesignRectBeamSteel(standard, choice, strip, M, minBottom, minTop);
  if (r.status == RcStatus::kDone && SlabStripTooThin(r.alphaM, r.A0)) {
    r.status = RcStatus::kSectionTooSmall;
    r.bottom = r.top = 0;
  }
  return r;
}

void ComputeSlabPanelMoments(SlabPanelRecord& panel) {
  panel.SlabMoments = {};
  panel.SlabSchemeFound = 0;
  const double s12 = panel.SlabSide12, s23 = panel.SlabSide23;
  if (!(s12 > 0) || !(s23 > 0)) return;
  const auto& k = panel.SlabEdgeCodes;
  const bool turned = s23 < s12;
  // Turned a quarter, the edge list starts at edge 2-3.
  const std::array<int, 5> code = turned ? std::array<int, 5>{0, k[2], k[3], k[4], k[1]}
                                         : std::array<int, 5>{0, k[1], k[2], k[3], k[4]};
  const double L1 = turned ? s23 : s12, L2 = turned ? s12 : s23;
  const std::optional<NormalMoments> m = PanelMoments(L1, L2, panel.SlabLoad, code).Compute();
  if (!m) return;
  auto& out = panel.SlabMoments;
  const auto f = [](double v) { return static_cast<float>(v); };
  if (turned) {
    out = {0, f(m->e[4]), f(m->e[1]), f(m->e[2]), f(m->e[3]), f(m->M2), f(m->M1)};
  } else {
    out = {0, f(m->e[1]), f(m->e[2]), f(m->e[3]), f(m->e[4]), f(m->M1), f(m->M2)};
  }
  panel.SlabSchemeFound = 1;
}

SlabStripSteel DesignSlabStrip5574(const RcMaterialsChoice& choice, double h, double cover, int barDiameter,
                                   double minRatioPercent, double M) {
  return DesignSlabStrip(ConcreteStandard::k5574, choice, h, cover, barDiameter, minRatioPercent, M);
}

SlabStripSteel DesignSlabStrip356(const RcMaterialsChoice& choice, double h, double cover, int barDiameter,
                                  double minRatioPercent, double M) {
  return DesignSlabStrip(ConcreteStandard::k356, choice, h, cover, barDiameter, minRatioPercent, M);
}

}  // namespace zeb
