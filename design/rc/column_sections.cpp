#include "design/rc/column_sections.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"

namespace zeb {

namespace {

// The steel-ratio iterations stop after this many rounds without a steady
// ratio; they converge in a handful.
constexpr int kMaxRounds = 200;
constexpr double kRatioTolerance = 0.0005;
// The steps by which designed faces grow to meet the check.
constexpr double kRaise = 1.001;
constexpr double kLeastRaise = 0.01;  // cm2
constexpr int kMaxRaises = 1000;

// One eccentric computation in cm and kG: the faces by the sign of M, the
// eccentricity with its accidental part and the effective depth.
struct Eccentric {
  double b = 0, h = 0, l0 = 0;
  double at = 0, ac = 0;  // covers of the tension and compression faces
  double N = 0, M = 0, Nl = 0, Ml = 0;
  double e0 = 0, h0 = 0;
  bool face1InTension = false;
};

Eccentric SetUp(const RcMaterialsChoice& choice, const ColumnSection& s, const ColumnForces& f) {
  const RcUnits u = RcUnitsOf(choice);
  Eccentric e;
  e.b = s.b * u.length;
  e.h = s.h * u.length;
  e.l0 = s.lengthFactor * s.length * u.length;
  e.N = std::fabs(f.N) * u.force;
  e.Nl = f.Nl * u.force;
  e.M = f.M * u.Moment();
  e.Ml = f.Ml * u.Moment();
  const double e1 = e.N > 0 ? std::fabs(e.M / e.N) : 0;
  e.e0 = DesignEccentricity(e1, e.h);
  e.face1InTension = e.M > 0;
  e.at = (e.face1InTension ? s.cover1 : s.cover2) * u.length;
  e.ac = (e.face1InTension ? s.cover2 : s.cover1) * u.length;
  e.h0 = e.h - e.at;
  return e;
}

}  // namespace

double AccidentalEccentricity(double hCm) { return std::max(hCm / 25, 2.0); }

double DesignEccentricity(double e1, double hCm) { return e1 + AccidentalEccentricity(hCm); }

namespace {

EtaInput EtaOf(const Eccentric& e, double muT) {
  return {e.b, e.h, e.l0, e.ac, e.at, muT, e.Nl, e.Ml, e.N, e.M, e.e0, e.h0};
}

// The compressed zone of small eccentricity.
double SmallEccentricityX(const Eccentric& e, double alpha0, double etaE0) {
  if (etaE0 <= 0.2 * e.h0) return e.h - (1.8 + e.h / (2 * e.h0) - 1.4 * alpha0) * etaE0;
  return std::max(1.8 * (0.4 * (1.25 * e.h - alpha0 * e.h0) - etaE0) + alpha0 * e.h0, alpha0 * e.h0);
}

ColumnSteel Steel(RcStatus status, const DesignMaterials& m) {
  ColumnSteel r;
  r.status = status;
  r.materials = m;
  return r;
}

// A section without axial force bends as a beam with face 1 at the bottom.
ColumnSteel AsBeam(ConcreteStandard standard, const RcMaterialsChoice& choice, const ColumnSection& s, double M,
                   double min1, double min2) {
  const BeamSteel beam = DesignRectBeamSteel(standard, choice, {s.b, s.h, s.cover1, s.cover2}, M, min1, min2);
  ColumnSteel r = Steel(beam.status, beam.materials);
  if (beam.status == RcStatus::kDone) {
    r.face1 = beam.bottom;
    r.face2 = beam.top;
  }
  return r;
}

// Whether the faces hold more steel than a column can take.
bool AbovePlaceable(const Eccentric& e, double tension, double compression) {
  return AboveLargestSteelRatio(RectFacesSteelRatio(e.b, e.h, e.at, tension, e.ac, compression));
}

// Centric compression: N <= phi (Rn b h + Ra (Fa + Fa')), phi by l0/b. The
// concrete counts whole: within the largest steel ratio the bars take
// nothing worth deducting from it.
double CentricPhi(const Eccentric& e) { return CentricPhiRect(e.l0 / e.b); }

bool CentricCarries(const Eccentric& e, const DesignMaterials& m, double total) {
  return e.N <= CentricPhi(e) * (m.Rn * e.b * e.h + m.Ra * total);
}

// The area of each face at which the centric check holds, 0 when the
// concrete alone carries N; raised by the last rounding step should the
// check's own sum fall short.
double CentricFace(const Eccentric& e, const DesignMaterials& m) {
  double fa = std::max((e.N / CentricPhi(e) - m.Rn * e.b * e.h) / (2 * m.Ra), 0.0);
  for (int ulp = 0; ulp < 8 && !CentricCarries(e, m, 2 * fa); ++ulp) fa = std::nextafter(fa, 2 * fa + 1);
  return fa;
}

// Whether faces fa (in tension) and fc carry the eccentric forces e: the
// centric rule, and the eccentric one with eta of the total steel ratio.
struct Capacity {
  bool carries = false;
  double eta = 1;
};

Capacity Carries(ConcreteStandard standard, const DesignMaterials& m, const Eccentric& e, double fa, double fc) {
  Capacity r;
  if (!CentricCarries(e, m, fa + fc)) return r;
  const double Ra = m.Ra, Rn = m.Rn, a0 = m.Alpha0;
  const ColumnEta eta = ComputeColumnEta(standard, m, EtaOf(e, (fa + fc) / (e.b * e.h)));
  if (eta.buckles) return r;
  r.eta = eta.eta;
  const double etaE0 = eta.eta * e.e0;
  const double arm = e.h0 - e.ac;
  double x = (e.N + Ra * fa - Ra * fc) / (Rn * e.b);
  const auto compressedZoneHolds = [&](double zone) {
    const double ecc = etaE0 + e.h / 2 - e.at;
    return Rn * e.b * zone * (e.h0 - zone / 2) + Ra * fc * arm >= e.N * ecc;
  };
  if (x >= 2 * e.ac && x <= a0 * e.h0) {
    r.carries = compressedZoneHolds(x);
  } else if (x < 2 * e.ac) {
    r.carries = Ra * fa * arm >= e.N * (e.ac + etaE0 - e.h / 2);
  } else {
    x = SmallEccentricityX(e, a0, etaE0);
    r.carries = compressedZoneHolds(x);
    if (x > 0.9 * e.h0) {
      const double eccFar = etaE0 - e.h / 2 + e.ac;
      r.carries = r.carries && Rn * e.b * x * (x / 2 - e.at) + Ra * (1 - etaE0 / e.h0) * fa * arm >= e.N * eccFar;
    }
  }
  return r;
}

// The designed faces, or a section too small when they cannot be placed. A
// moment never leaves the faces below what centric compression by the same
// N gives them together (the eccentric rule counts slenderness by eta in the
// plane of bending, the centric one by phi of l0/b); what they lack goes to
// both alike. The ratio iteration settles within its tolerance, with eta of
// the ratio before: where that leaves the faces a little short of the
// check, both grow by 0.1 % steps (at least 0.01 cm2) until it holds, so
// that a designed section passes the check by construction.
ColumnSteel Faces(ConcreteStandard standard, const Eccentric& e, double tension, double compression,
                  const DesignMaterials& m) {
  const double shortOfCentric = CentricFace(e, m) - (tension + compression) / 2;
  if (shortOfCentric > 0) tension += shortOfCentric, compression += shortOfCentric;
  Capacity c = Carries(standard, m, e, tension, compression);
  for (int step = 0; !c.carries; ++step) {
    if (AbovePlaceable(e, tension, compression)) return Steel(RcStatus::kSectionTooSmall, m);
    if (step == kMaxRaises) return Steel(RcStatus::kNotConverged, m);
    tension += std::max(tension * (kRaise - 1), kLeastRaise);
    compression += std::max(compression * (kRaise - 1), kLeastRaise);
    c = Carries(standard, m, e, tension, compression);
  }
  if (AbovePlaceable(e, tension, compression)) return Steel(RcStatus::kSectionTooSmall, m);
  ColumnSteel r = Steel(RcStatus::kDone, m);
  r.face1 = e.face1InTension ? tension : compression;
  r.face2 = e.face1InTension ? compression : tension;
  r.eta = c.eta;
  return r;
}

// The least equal faces that pass the check, at least the minimum and the
// centric area: the first of 64 steps up to the largest placeable faces
// that carries, then halving the step below it. A fixed point of the
// standard's steel-ratio iteration may lie far above the least steel, or
// not be reached at all, where the check accepts much less.
ColumnSteel LeastEqualFaces(ConcreteStandard standard, const Eccentric& e, const DesignMaterials& m,
                            double minArea) {
  constexpr int kScanSteps = 64;
  constexpr double kTolerance = 1e-12;  // relative, on the face area
  const auto done = [&](double face, double eta) {
    ColumnSteel r = Steel(RcStatus::kDone, m);
    r.face1 = r.face2 = face;
    r.eta = eta;
    return r;
  };
  const double lowest = std::max(minArea, CentricFace(e, m));
  if (AbovePlaceable(e, lowest, lowest)) return Steel(RcStatus::kSectionTooSmall, m);
  const Capacity first = Carries(standard, m, e, lowest, lowest);
  if (first.carries) return done(lowest, first.eta);
  const double most =
      kColumnMaxSteelRatio / (1 / (e.b * (e.h - e.at)) + 1 / (e.b * (e.h - e.ac))) * (1 - 1e-12);
  double below = lowest, above = 0;
  Capacity found;
  for (int i = 1; i <= kScanSteps && above == 0; ++i) {
    const double face = lowest + (most - lowest) * i / kScanSteps;
    const Capacity c = Carries(standard, m, e, face, face);
    if (c.carries) {
      above = face, found = c;
    } else {
      below = face;
    }
  }
  if (above == 0) return Steel(RcStatus::kSectionTooSmall, m);
  while (above - below > kTolerance * above) {
    const double mid = (below + above) / 2;
    const Capacity c = Carries(standard, m, e, mid, mid);
    if (c.carries) {
      above = mid, found = c;
    } else {
      below = mid;
    }
  }
  return done(above, found.eta);
}

// Where no equal faces within the largest ratio carry the forces, faces
// split unequally may (a small eccentricity asks most of the compressed
// face). Of the splits of the largest placeable pair in 32nds, each that
// carries is scaled down by halving to the least that still carries, each
// face at least its minimum; the pair with the least steel is the result,
// kSectionTooSmall when no split carries.
ColumnSteel LeastUnequalFaces(ConcreteStandard standard, const Eccentric& e, const DesignMaterials& m,
                              double minTension, double minCompression) {
  constexpr int kSplits = 32;
  constexpr int kHalvings = 60;
  const double tensionFace = kColumnMaxSteelRatio * e.b * (e.h - e.at) * (1 - 1e-12);
  const double compressionFace = kColumnMaxSteelRatio * e.b * (e.h - e.ac) * (1 - 1e-12);
  ColumnSteel best = Steel(RcStatus::kSectionTooSmall, m);
  double bestTotal = HUGE_VAL;
  for (int k = 0; k <= kSplits; ++k) {
    const double share = double(k) / kSplits;
    const auto faces = [&](double scale) {
      return std::pair{std::max(scale * share * tensionFace, minTension),
                       std::max(scale * (1 - share) * compressionFace, minCompression)};
    };
    const auto [fa, fc] = faces(1);
    if (AbovePlaceable(e, fa, fc)) continue;
    Capacity found = Carries(standard, m, e, fa, fc);
    if (!found.carries) continue;
    double low = 0, high = 1;
    for (int i = 0; i < kHalvings; ++i) {
      const double mid = (low + high) / 2;
      const auto [ta, tc] = faces(mid);
      const Capacity c = Carries(standard, m, e, ta, tc);
      if (c.carries) {
        high = mid, found = c;
      } else {
        low = mid;
      }
    }
    const auto [ta, tc] = faces(high);
    if (ta + tc >= bestTotal) continue;
    bestTotal = ta + tc;
    best = Steel(RcStatus::kDone, m);
    best.face1 = e.face1InTension ? ta : tc;
    best.face2 = e.face1InTension ? tc : ta;
    best.eta = found.eta;
  }
  return best;
}

// Centric compression: each face the centric area, at least its minimum.
ColumnSteel Centric(const Eccentric& e, const DesignMaterials& m, double min1, double min2) {
  const double fa = CentricFace(e, m);
  const double face1 = std::max(fa, min1), face2 = std::max(fa, min2);
  // A section too small still reports the phi it was designed with.
  ColumnSteel r = Steel(AbovePlaceable(e, face1, face2) ? RcStatus::kSectionTooSmall : RcStatus::kDone, m);
  if (r.status == RcStatus::kDone) r.face1 = face1, r.face2 = face2;
  r.eta = CentricPhi(e);
  return r;
}

}  // namespace

double CentricPhiRect(double l) {
  if (l <= 8) return 1.0;
  if (l <= 10) return 1 - 0.01 * (l - 8);
  if (l <= 14) return 0.98 - 0.0125 * (l - 10);
  if (l <= 18) return 0.93 - 0.02 * (l - 14);
  if (l <= 22) return 0.85 - 0.02 * (l - 18);
  if (l <= 26) return 0.77 - 0.0225 * (l - 22);
  if (l <= 32) return 0.68 - 0.14 / 6 * (l - 26);
  if (l <= 38) return 0.54 - 0.14 / 6 * (l - 32);
  return 0.4;
}

namespace {

// The long-term share of the forces, by magnitude: a column under M and
// under -M is the same column turned over.
double LongTermShare(const EtaInput& in) {
  const double whole = std::fabs(in.M) + std::fabs(in.N) * in.h / 2;
  return whole > 0 ? (std::fabs(in.Ml) + std::fabs(in.Nl) * in.h / 2) / whole : 0;
}

ColumnEta Amplification(double N, double Ncr) {
  ColumnEta r;
  r.Ncr = Ncr;
  if (Ncr == 0) return r;
  if (std::fabs(N) >= Ncr) {
    r.buckles = true;
    return r;
  }
  r.eta = std::max(1 / (1 - std::fabs(N) / Ncr), 1.0);
  return r;
}

double SteelInertia(const EtaInput& in) {
  return in.muT * in.b * in.h0 * (in.h / 2 - in.a) * (in.h / 2 - in.aTop);
}

}  // namespace

ColumnEta ComputeColumnEta5574(const DesignMaterials& m, const EtaInput& in) {
  if (in.l0 <= 0) return {};
  const double h = in.h;
  const double S = in.e0 < 0.05 * h ? 0.84 : (in.e0 > 5 * h ? 0.122 : 0.11 / (0.1 + in.e0 / h) + 0.1);
  const double Kdh = 1 + LongTermShare(in);
  const double J = in.b * h * h * h / 12;
  const double Ncr = 6.4 * (S / Kdh * m.Eb * J + m.Ea * SteelInertia(in)) / (in.l0 * in.l0);
  return Amplification(in.N, Ncr);
}

ColumnEta ComputeColumnEta356(const DesignMaterials& m, double RbKgCm2, const EtaInput& in) {
  if (in.l0 <= 0) return {};
  const double h = in.h;
  const double RbMPa = RbKgCm2 * StressUnitFactor(kStressKgPerCm2, kStressMPa);
  const double de = std::max(in.e0 / h, 0.5 - 0.01 * in.l0 / h - 0.01 * RbMPa);
  const double phiL = std::min(1 + LongTermShare(in), 2.0);
  const double J = in.b * h * h * h / 12;
  const double Ncr = 6.4 * (m.Eb * (0.11 / (0.1 + de) + 0.1) / phiL * J + m.Ea * SteelInertia(in)) / (in.l0 * in.l0);
  return Amplification(in.N, Ncr);
}

ColumnEta ComputeColumnEta(ConcreteStandard standard, const DesignMaterials& m, const EtaInput& in) {
  return standard == ConcreteStandard::k5574 ? ComputeColumnEta5574(m, in) : ComputeColumnEta356(m, m.Rn, in);
}

ColumnSteel DesignSymmetricRectColumn(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                      const ColumnSection& s, const ColumnForces& f, double minArea) {
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) return Steel(RcStatus::kUnknownMaterials, m);
  const Eccentric e = SetUp(choice, s, f);
  if (e.N == 0 && e.M != 0) {
    ColumnSteel r = AsBeam(standard, choice, s, f.M, minArea, minArea);
    r.face1 = r.face2 = std::max(r.face1, r.face2);
    return r;
  }
  if (e.h0 <= 0) return Steel(RcStatus::kNoEffectiveDepth, m);
  if (e.M == 0) return Centric(e, m, minArea, minArea);
  if (e.h0 - e.ac <= 0) return Steel(RcStatus::kSectionTooSmall, m);
  return LeastEqualFaces(standard, e, m, minArea);
}

namespace {

// The standard's iteration on the ratio of the two faces (M != 0, N != 0).
ColumnSteel AsymmetricFaces(ConcreteStandard standard, const Eccentric& e, const DesignMaterials& m,
                            double minFace1, double minFace2) {
  const double arm = e.h0 - e.ac;
  const double minTension = e.face1InTension ? minFace1 : minFace2;
  const double minCompression = e.face1InTension ? minFace2 : minFace1;
  const double Ra = m.Ra, Rn = m.Rn, a0 = m.Alpha0;
  const double gross = e.b * e.h;
  const double xb = 0.4 * (1.25 * e.h - a0 * e.h0);
  double mu = (minFace1 + minFace2) / gross;
  double before[2] = {0, 0};  // the faces of the round before
  for (int round = 0; round < kMaxRounds; ++round) {
    const ColumnEta eta = ComputeColumnEta(standard, m, EtaOf(e, mu));
    if (eta.buckles) return Steel(RcStatus::kSectionTooSmall, m);
    const double etaE0 = eta.eta * e.e0;
    double fa = 0, fc = 0;
    if (etaE0 > xb) {
      const double ecc = etaE0 + e.h / 2 - e.at;
      const double A0 = a0 * (1 - 0.5 * a0);
      fc = std::max((e.N * ecc - A0 * Rn * e.b * e.h0 * e.h0) / (Ra * arm), 0.002 * gross);
      fa = std::max((a0 * Rn * e.b * e.h0 - e.N) / Ra + fc, minTension);
      // The compressed face never holds less than the least steel set for
      // it; what it holds above the 0.2 % the tension face was sized with
      // only adds to the section's strength.
      fc = std::max(fc, minCompression);
    } else {
      const double ecc = e.h / 2 + etaE0 - e.at;
      const double eccFar = e.h / 2 - etaE0 - e.ac;
      const double x = SmallEccentricityX(e, a0, etaE0);
      fc = std::max((e.N * ecc - Rn * e.b * x * (e.h0 - x / 2)) / (Ra * arm), minCompression);
      if (e.e0 <= 0.15 * e.h0) {
        fa = std::max((e.N * eccFar - Rn * e.b * x * (x / 2 - e.at)) / (Ra * (1 - etaE0 / e.h0) * arm), minTension);
      } else {
        fa = minTension;
      }
    }
    if (fa + fc > gross) return Steel(RcStatus::kSectionTooSmall, m);
    const double next = (fa + fc) / gross;
    if (std::fabs(next - mu) <= kRatioTolerance) return Faces(standard, e, fa, fc, m);
    // A ratio that swings between two values takes the larger faces of both.
    if (round == kMaxRounds - 1) return Faces(standard, e, std::max(fa, before[0]), std::max(fc, before[1]), m);
    before[0] = fa, before[1] = fc;
    mu = next;
  }
  return Steel(RcStatus::kNotConverged, m);
}

}  // namespace

ColumnSteel DesignAsymmetricRectColumn(ConcreteStandard standard, const RcMaterialsChoice& choice,
                                       const ColumnSection& s, const ColumnForces& f, double minFace1,
                                       double minFace2) {
  DesignMaterials m;
  if (!LookUpRcMaterials(standard, choice, m)) return Steel(RcStatus::kUnknownMaterials, m);
  const Eccentric e = SetUp(choice, s, f);
  if (e.N == 0 && e.M != 0) return AsBeam(standard, choice, s, f.M, minFace1, minFace2);
  if (e.h0 <= 0) return Steel(RcStatus::kNoEffectiveDepth, m);
  if (e.M == 0) return Centric(e, m, minFace1, minFace2);
  if (e.h0 - e.ac <= 0) return Steel(RcStatus::kSectionTooSmall, m);
  const ColumnSteel faces = AsymmetricFaces(standard, e, m, minFace1, minFace2);
  if (faces.status == RcStatus::kDone) return faces;
  // Where the iteration finds no faces within the largest ratio, or none
  // at all, equal faces, or else faces split unequally, may still pass the
  // check: a section is too small only when none do.
  const ColumnSteel equal = LeastEqualFaces(standard, e, m, std::max(minFace1, minFace2));
  if (equal.status == RcStatus::kDone) return equal;
  return LeastUnequalFaces(standard, e, m, e.face1InTension ? minFace1 : minFace2,
                           e.face1InTension ? minFace2 : minFace1);
}

ColumnCheck CheckRectColumn(ConcreteStandard standard, const RcMaterialsChoice& choice, const ColumnSection& s,
                            const ColumnForces& f, double face1Area, double face2Area) {
  ColumnCheck r;
  if (!LookUpRcMaterials(standard, choice, r.materials)) {
    r.status = RcStatus::kUnknownMaterials;
    return r;
  }
  const DesignMaterials& m = r.materials;
  const Eccentric e = SetUp(choice, s, f);
  if (e.N == 0 && e.M != 0) {
    const BeamCapacity c =
        CheckRectBeamMoment(standard, choice, {s.b, s.h, s.cover1, s.cover2}, f.M, face1Area, face2Area);
    r.status = c.status;
    r.carries = CapacityCarries(c, f.M);
    return r;
  }
  if (e.h0 <= 0) {
    r.status = RcStatus::kNoEffectiveDepth;
    return r;
  }
  const double fa = e.face1InTension ? face1Area : face2Area;
  const double fc = e.face1InTension ? face2Area : face1Area;
  // Centric compression by phi, as designed; a moment adds the eccentric
  // rule to it.
  if (e.M == 0) {
    r.eta = CentricPhi(e);
    r.carries = CentricCarries(e, m, fa + fc);
    return r;
  }
  const Capacity c = Carries(standard, m, e, fa, fc);
  r.carries = c.carries;
  r.eta = c.eta;
  return r;
}

}  // namespace zeb
