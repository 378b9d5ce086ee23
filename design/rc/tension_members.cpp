#include "design/rc/tension_members.h"

#include <algorithm>
#include <cmath>

namespace zeb {

namespace {

// One tension computation in cm and kG.
struct Tension {
  double b = 0, h = 0, at = 0, ac = 0, h0 = 0;
  double N = 0, M = 0;
  bool face1InTension = false;
};

Tension SetUp(const RcMaterialsChoice& choice, const ColumnSection& s, double N, double M) {
  const RcUnits u = RcUnitsOf(choice);
  Tension t;
  t.b = s.b * u.length;
  t.h = s.h * u.length;
  t.N = N * u.force;
  t.M = M * u.Moment();
  t.face1InTension = t.M > 0;
  t.at = (t.face1InTension ? s.cover1 : s.cover2) * u.length;
  t.ac = (t.face1InTension ? s.cover2 : s.cover1) * u.length;
  t.h0 = t.h - t.at;
  return t;
}

// |M/N|, 0 without axial force.
double Eccentricity(const Tension& t) { return t.N > 0 ? std::fabs(t.M / t.N) : 0; }

// Whether the faces carry a force beyond the bar layers: the compressed
// zone x = (Ra Fa - Ra Fa' - N) / (Rn b); below 2 ac moments about the
// compression bars, N e' <= Ra Fa (h0 - ac); otherwise, x at most alpha0 h0,
// N e <= Rn b x (h0 - x/2) + Ra Fa' (h0 - ac).
bool BeyondLayersCarries(const Tension& t, const DesignMaterials& m, double fa, double fc) {
  const double Ra = m.Ra, Rn = m.Rn, arm = t.h0 - t.ac;
  const double e0 = Eccentricity(t);
  double x = (Ra * fa - Ra * fc - t.N) / (Rn * t.b);
  if (x < 2 * t.ac) return Ra * fa * arm >= t.N * (e0 + t.h / 2 - t.ac);
  x = std::min(x, m.Alpha0 * t.h0);
  const double e = e0 - t.h / 2 + t.at;
  return t.N * e <= Rn * t.b * x * (t.h0 - x / 2) + Ra * fc * arm;
}

ColumnSteel Steel(RcStatus status, const DesignMaterials& m) {
  ColumnSteel r;
  r.status = status;
  r.materials = m;
  return r;
}

}  // namespace

ColumnSteel DesignTensionRectMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                    const ColumnSection& s, double muMin, double N, double M) {
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) return Steel(RcStatus::kUnknownMaterials, m);
  const Tension t = SetUp(choice, s, N, M);
  const double minTension = muMin * t.b * (t.h - t.at);
  const double minCompression = muMin * t.b * (t.h - t.ac);
  if (t.N < 0) return Steel(RcStatus::kAxialOutOfScope, m);
  if (t.N == 0 && t.M != 0) {
    const double min1 = t.face1InTension ? minTension : minCompression;
    const double min2 = t.face1InTension ? minCompression : minTension;
    const BeamSteel beam = DesignRectBeamSteel(standard, choice, {s.b, s.h, s.cover1, s.cover2}, M, min1, min2);
    ColumnSteel r = Steel(beam.status, m);
    r.face1 = beam.bottom;
    r.face2 = beam.top;
    return r;
  }
  const double Ra = m.Ra, Rn = m.Rn, a0 = m.Alpha0;
  double fa = 0, fc = 0;
  if (t.h0 <= 0) return Steel(RcStatus::kNoEffectiveDepth, m);
  const double arm = t.h0 - t.ac;
  if (arm <= 0) return Steel(RcStatus::kSectionTooSmall, m);
  // Pure tension is e0 = 0: each face carries its lever share, which for
  // unequal covers is not half of N.
  const double e0 = Eccentricity(t);
  if (e0 <= t.h / 2 - t.at) {
    const double near = t.h / 2 - e0 - t.at;
    const double far = t.h / 2 + e0 - t.ac;
    fa = std::max(t.N * far / (Ra * arm), minTension);
    fc = std::max(t.N * near / (Ra * arm), minCompression);
  } else {
    const double e = e0 - t.h / 2 + t.at;
    const double A0 = a0 * (1 - 0.5 * a0);
    const double needed = (t.N * e - A0 * Rn * t.b * t.h0 * t.h0) / (Ra * arm);
    if (needed >= minCompression) {
      // The compressed zone reaches its limit alpha0 h0: the compression
      // bars carry what it cannot, and the check holds them to it with
      // equality; the last rounding step may leave them a hair short.
      const auto limitZone = [&](double compression) { return (t.N + a0 * Rn * t.b * t.h0 + Ra * compression) / Ra; };
      fc = needed;
      fa = limitZone(fc);
      for (int ulp = 0; ulp < 8 && !BeyondLayersCarries(t, m, fa, fc); ++ulp) {
        fc = std::nextafter(fc, 2 * fc);
        fa = limitZone(fc);
      }
    } else {
      // The compression bars at their minimum hold more than the limit zone
      // needs: the zone is what equilibrium about the tension bars leaves,
      // and below 2 ac the compression resultant sits at the bars.
      fc = minCompression;
      const double alphaM = (t.N * e - Ra * fc * arm) / (Rn * t.b * t.h0 * t.h0);
      const double x = (1 - std::sqrt(std::max(1 - 2 * alphaM, 0.0))) * t.h0;
      fa = x < 2 * t.ac ? t.N * (e0 + t.h / 2 - t.ac) / (Ra * arm) : (t.N + Rn * t.b * x + Ra * fc) / Ra;
    }
    fa = std::max(fa, minTension);
    // The area meets the check with equality; the last rounding step may
    // leave it a hair short there.
    for (int ulp = 0; ulp < 8 && !BeyondLayersCarries(t, m, fa, fc); ++ulp) fa = std::nextafter(fa, 2 * fa);
  }
  if (AboveLargestSteelRatio(RectFacesSteelRatio(t.b, t.h, t.at, fa, t.ac, fc)))
    return Steel(RcStatus::kSectionTooSmall, m);
  ColumnSteel r = Steel(RcStatus::kDone, m);
  r.face1 = t.face1InTension ? fa : fc;
  r.face2 = t.face1InTension ? fc : fa;
  return r;
}

ColumnCheck CheckTensionRectMember(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                   const ColumnSection& s, double N, double M, double face1Area, double face2Area) {
  ColumnCheck r;
  if (!LookUpRcMaterials(standard, choice, r.materials)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  const DesignMaterials& m = r.materials;
  const Tension t = SetUp(choice, s, N, M);
  if (t.N < 0) {
    r.status = RcStatus::kAxialOutOfScope;
    return r;
  }
  if (t.N == 0 && t.M != 0) {
    const BeamCapacity c =
        CheckRectBeamMoment(standard, choice, {s.b, s.h, s.cover1, s.cover2}, M, face1Area, face2Area);
    r.status = c.status;
    r.carries = CapacityCarries(c, M);
    return r;
  }
  const double fa = t.face1InTension ? face1Area : face2Area;
  const double fc = t.face1InTension ? face2Area : face1Area;
  const double Ra = m.Ra;
  if (t.h0 <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  const double arm = t.h0 - t.ac;
  const double e0 = Eccentricity(t);
  if (e0 <= t.h / 2 - t.at) {
    // Between the layers the far face carries its share too.
    // Areas against the shares the design gives them, so that a designed
    // section passes by the same arithmetic.
    const double near = t.h / 2 - e0 - t.at;
    const double far = t.h / 2 + e0 - t.ac;
    r.carries = fa >= t.N * far / (Ra * arm) && fc >= t.N * near / (Ra * arm);
  } else {
    r.carries = BeyondLayersCarries(t, m, fa, fc);
  }
  return r;
}

StirrupSpacing DesignColumnStirrups(ConcreteStandard standard, const RcMaterialsChoice& choice, int legs,
                                    double diameterMm, const ColumnSection& s, double Q, double M, double N) {
  return DesignBeamStirrups(standard, choice, legs, diameterMm, {s.b, s.h, s.cover1, s.cover2}, Q, M, N);
}

}  // namespace zeb
