#include "design/steel/icolumn_check.h"

#include <algorithm>
#include <cmath>

#include "core/notice.h"
#include "core/numbers.h"
#include "design/steel/axial_check.h"

namespace zeb {

namespace {

// The standard's eta for an I at the three flange-to-web ratios r = 0.25,
// 0.5 and 1.0: at least 1.2, 1.25 and 1.3, and continuous in m at 5 and in
// lambda_bar at 5.
struct IEtas {
  double r25, r50, r100;
};

IEtas EtasOfI(double lambdaBar, double m) {
  // eta is read at the slenderness the phi_e table is read at: from its
  // first row, 0.5, down the table holds phi_e, and a stockier column whose
  // eta still grew got the larger m1 with the same row, so the smaller phi_e.
  const double lb = std::max(lambdaBar, 0.5);
  if (lb > 5) return {1.2, 1.25, 1.3};
  if (m > 5) return {1.2, 1.25, 1.4 - 0.02 * lb};
  return {1.45 - 0.05 * m - 0.01 * (5 - m) * lb, 1.75 - 0.1 * m - 0.02 * (5 - m) * lb,
          1.90 - 0.1 * m - 0.02 * (6 - m) * lb};
}

}  // namespace

void ColumnEccentricityFactor(KSection& s) {
  const double ecc = double(s.M) / s.N;
  const double m = ecc * s.Area / s.WX;
  const double r = double(s.AFL) / s.AWEB;
  const IEtas e = EtasOfI(s.LAMBX, m);
  double eta;
  if (r <= 0.25) eta = e.r25;
  else if (r < 0.5) eta = InterpolateLinear(0.25, 0.5, r, e.r25, e.r50);
  else if (r == 0.5) eta = e.r50;
  else if (r < 1.0) eta = InterpolateLinear(0.5, 1.0, r, e.r50, e.r100);
  else eta = e.r100;
  s.ECC = static_cast<float>(ecc);
  s.ECCREL = static_cast<float>(m);
  s.ETA = static_cast<float>(eta);
  s.ECCRED = static_cast<float>(eta * m);
}

double MinorPlaneEta(double lambdaBarY, double my) {
  const IEtas e = EtasOfI(lambdaBarY, my);
  return std::max({e.r25, e.r50, e.r100});
}

double LookUpPhiE(const PhiEArray& t, double lambdaBar, double m1) {
  const double lb = std::clamp(lambdaBar, t[2][1], t[kPhiERows][1]);
  const double m = std::clamp(m1, t[1][2], t[1][kPhiEColumns]);
  int i = 2;
  while (i < kPhiERows && t[i][1] < lb) ++i;
  int k = 2;
  while (k < kPhiEColumns && t[1][k] < m) ++k;
  // At the first tabulated value the neighbour before it has weight 0.
  auto alongM = [&](int row) {
    if (k == 2) return t[row][2];
    return InterpolateLinear(t[1][k - 1], t[1][k], m, t[row][k - 1], t[row][k]);
  };
  if (i == 2) return alongM(2);
  return InterpolateLinear(t[i - 1][1], t[i][1], lb, alongM(i - 1), alongM(i));
}

bool CheckIColumnStrength(KSection& s) {
  const double sigma = s.N / double(s.Area) + s.M / double(s.WX) + MinorAxisStress(s, s.MY);
  s.SIGMA = s.SIGMAX = static_cast<float>(sigma);
  const double tau = s.Q * double(s.SX) / (double(s.WebThicknessC) * s.InertiaMajor);
  s.TAU = s.TAUMAX = static_cast<float>(tau);
  // The shear test of columns has no working-condition factor.
  return double(s.SteelStrengthAt) * s.SteelFactorAt >= sigma && tau <= s.SteelShearStrengthAt;
}

bool CheckIColumnStability(KSection& s, const PhiEArray& table) {
  const double R = s.SteelStrengthAt, E = s.SteelModulusAt, GM = s.SteelFactorAt, A = s.Area, N = s.N;
  // The table's values hold no higher than phi of plain buckling about the
  // same axis (at small m1 and from lambda_bar 2 on it lies above it): a
  // moment never checks the member more leniently than none.
  s.PHIE = static_cast<float>(
      std::min(LookUpPhiE(table, s.LAMBX, s.ECCRED), BucklingCoefficient(s.LAMX, R, E)));
  s.SIGX = static_cast<float>(N / (s.PHIE * A));
  const bool inPlane = s.PHIE > 0 && R * GM >= s.SIGX;

  s.PHIY = static_cast<float>(BucklingCoefficient(s.LAMY, R, E));
  const double mx = std::fabs(s.MS) / N * A / s.WX;
  const double c = s.PHIY > 0 ? OutOfPlaneFactor(s, mx) : 0;
  // A phi_y or c of 0 or less is a member too slender to buckle by the
  // standard's formulas: it is refused, never passed on a negative stress.
  const bool buckles = s.PHIY > 0 && c > 0;
  s.SIGY = static_cast<float>(buckles ? N / (c * s.PHIY * A) : 0);
  bool outOfPlane = buckles && R * GM >= s.SIGY;
  // Bent about both axes: N / (phi_exy A) with phi_exy = phi_ey (0.6 c^(1/3)
  // + 0.4 c^(1/4)), phi_ey read from the phi_e table at lambda_bar_y and
  // m1 = eta my, my = |MSY| / N * A / WY, beside the two checks above.
  if (s.MSY != 0 && buckles) {
    const double my = std::fabs(s.MSY) / N * A / s.WY;
    const double phiEY = std::min(LookUpPhiE(table, s.LAMBY, MinorPlaneEta(s.LAMBY, my) * my), double(s.PHIY));
    const double phiEXY = phiEY * (0.6 * std::cbrt(c) + 0.4 * std::pow(c, 0.25));
    const double sigma = phiEXY > 0 ? N / (phiEXY * A) : 0;
    outOfPlane = outOfPlane && phiEXY > 0 && R * GM >= sigma;
    s.SIGY = static_cast<float>(std::max(double(s.SIGY), sigma));
  }
  return inPlane && outOfPlane && WithinCompressionSlenderness(s);
}

namespace {

// beta of the small-eccentricity rule: 1 up to lambda_c = 3.14 sqrt(E/R),
// else sqrt(phi_c / phi_y); sets PHI to phi_c.
double Beta(KSection& s) {
  const double R = s.SteelStrengthAt, E = s.SteelModulusAt;
  const double lc = 3.14 * std::sqrt(E / R);
  s.PHI = static_cast<float>(BucklingCoefficient(lc, R, E));
  return s.LAMY <= lc ? 1.0 : std::sqrt(double(s.PHI) / s.PHIY);
}

// c by the standard's three bands. A closed section (a box, or a solid
// rectangle, which has no open thin wall to twist) takes the standard's
// alpha of closed sections, 0.6 up to mx = 1 and 0.55 + 0.05 mx to 5, and
// its phi_b of 1 from 10 on: it does not buckle sideways in torsion.
double BandFactor(KSection& s, double mx, bool closed) {
  // From mx = 10 on the beam's phi_b about the out-of-plane length.
  auto fromTen = [&](double m) {
    s.L0 = s.EffectiveLengthY;
    const double phiB = closed ? 1.0 : PhiB(s, s.L0, s.Depth);
    return phiB > 0 ? 1 / (1 + m * s.PHIY / phiB) : 0.0;
  };
  const double a1 = closed ? 0.6 : 0.7, a0 = closed ? 0.55 : 0.65;
  // alpha is constant up to mx = 1 and a0 + 0.05 mx from there to 5, so c
  // falls continuously with mx.
  if (mx <= 1) return Beta(s) / (1 + a1 * mx);
  if (mx <= 5) return Beta(s) / (1 + (a0 + 0.05 * mx) * mx);
  if (mx >= 10) return fromTen(mx);
  // Between 5 and 10, linear between the two rules it joins: c at 5 is the
  // rule below it at 5 (alpha a0 + 0.25), so c is continuous there.
  const double c5 = Beta(s) / (1 + 5 * (a0 + 0.25));
  const double c10 = fromTen(10);
  if (!(c10 > 0)) return 0;
  return c5 * (2 - 0.2 * mx) + c10 * (0.2 * mx - 1);
}

// The band from 5 to 10 in the form the check has always had for an I: from
// beta / (1 + 5 x 0.675) at 5 to a c10 whose phi_b is taken about the
// in-plane length LX and the depth H - DTC. Where that gives the smaller c
// (a column longer in the plane than out of it) it holds. A closed section
// keeps its own band.
double WrittenBandFactor(KSection& s, double mx, bool closed) {
  if (closed) return BandFactor(s, mx, true);
  const double c5 = Beta(s) / (1 + 5 * 0.675);
  const double phiB = PhiB(s, s.EffectiveLengthX, s.Depth - s.FlangeThicknessC);
  const double c10 = phiB > 0 ? 1 / (1 + 10 * s.PHIY / phiB) : 0.0;
  return c5 * (2 - 0.2 * mx) + c10 * (0.2 * mx - 1);
}

}  // namespace

double OutOfPlaneFactor(KSection& s, double mx, bool closed) {
  const float l0 = s.L0;
  double c = BandFactor(s, mx, closed);
  // c at 10: the smaller of the rule from 10 on and the written band's end.
  const double c10 = std::min(BandFactor(s, 10, closed), WrittenBandFactor(s, 10, closed));
  if (!(c > 0) || (mx > 5 && !(c10 > 0))) {
    s.L0 = l0;
    BandFactor(s, mx, closed);
    return 0;
  }
  if (mx > 5 && mx < 10) c = std::min(c, WrittenBandFactor(s, mx, closed));
  // Past 5 c is never above its value at 5 (the band would let more moment
  // raise it where c at 10 lies above c at 5), and from 10 on never above c
  // at 10. With beta above 1 (a member slender out of the plane) c came out
  // above 1: a small moment checked the member more leniently than its
  // buckling under the axial force alone. c is at most 1.
  if (mx > 5) c = std::min(c, BandFactor(s, 5, closed));
  if (mx >= 10) c = std::min(c, c10);
  // Below 5 the rule's stress (1 + 0.65 mx + 0.05 mx^2) / mx of one moment
  // falls as N grows wherever mx is above sqrt(20): c is also held to 5 c5 /
  // mx, the stress of that moment with the smaller N that reaches mx = 5.
  // Nothing of phi_b enters below 5, as the rule has nothing of it there.
  if (mx > 1 && mx < 5) c = std::min(c, 5 * BandFactor(s, 5, closed) / mx);
  c = std::min(c, 1.0);
  s.L0 = l0;
  BandFactor(s, mx, closed);  // PHI and L0 as the band of mx leaves them
  return c;
}

bool CheckIColumnLocalStability(KSection& s) {
  const double R = s.SteelStrengthAt, E = s.SteelModulusAt, root = std::sqrt(E / R);
  const double lc = std::clamp(double(s.LAMBX), 0.8, 4.0);
  s.OKFLANGE = s.B0 / double(s.FlangeThicknessC) <= (0.36 + 0.1 * lc) * root ? 1 : 0;

  // The web's base limit is written in the reduced slenderness, as the
  // flange's is: its bends at 0.8 and its caps only mean anything there.
  const double lam = s.LAMBMAX, m = s.ECCREL;
  double wA, wB;
  if (lam <= 0.8) {
    wA = root, wB = 1.3 * root;
  } else {
    wA = std::min((0.36 + 0.8 * lam) * root, 2.9 * root);
    wB = std::min((0.9 + 0.5 * lam) * root, 3.1 * root);
  }
  const double w0 = m <= 0.3 ? wA : m >= 1.0 ? wB : wA + (wB - wA) * (m - 0.3) / 0.7;

  const double HW = s.HW, DTB = s.WebThicknessC;
  const double bending = s.M * HW / (2 * double(s.InertiaMajor));
  const double sigma = s.N / double(s.Area) + bending, sigma1 = s.N / double(s.Area) - bending;
  const double alpha = (sigma - sigma1) / sigma;
  double w = w0;
  if (alpha > 0.5) {
    const double tau = s.Q / (HW * DTB);
    const double beta = 1.4 * (2 * alpha - 1) * tau / sigma;
    const double limit = std::min(
        4.35 * std::sqrt((2 * alpha - 1) * E / (sigma * (2 - alpha + std::sqrt(alpha * alpha + 4 * beta * beta)))),
        3.8 * root);
    w = alpha >= 1 ? std::min(w0, limit) : std::min(w0, w0 + (limit - w0) * 2 * (alpha - 0.5));
  }
  s.OKWEB = HW / DTB <= w ? 1 : 0;
  return s.OKFLANGE && s.OKWEB;
}

namespace {

// A column is checked for at least what a beam of its moment is (the reduced
// stress at the web edge, the beam's overall stability with phi_b on the
// flanges' lever arm), so a vanishing axial force never checks more
// leniently than none; then for its own rules. SIGMAX keeps the larger
// normal stress of the two.
IChecks EvaluateColumn(KSection& s, const SteelContext& c) {
  const bool beamStrength = CheckIBeamStrength(s);
  const float beamSigmaMax = s.SIGMAX;
  const float l0 = s.L0;  // the beam's test takes LY as L0; the column's rule sets it itself
  const bool beamStability = CheckIBeamStability(s);
  s.L0 = l0;
  ColumnEccentricityFactor(s);
  IChecks k;
  k.strength = CheckIColumnStrength(s) && beamStrength;
  s.SIGMAX = std::max(s.SIGMAX, beamSigmaMax);
  k.stability = CheckIColumnStability(s, c.Tables->PhiETable) && beamStability;
  k.local = CheckIColumnLocalStability(s);
  return k;
}

}  // namespace

bool DesignCheckWeldedIColumn(int count, int mode, KSection& s, const SteelContext& c) {
  s.N = std::fabs(s.N);
  s.M = std::fabs(s.M);
  s.Q = std::fabs(s.Q);
  s.MY = std::fabs(s.MY);
  if (!c.Tables) return false;
  if (mode == kSteelDesign) {
    if (count < 1 || RefuseIMember(s, true)) return false;
    const IChecks k = GrowWeldedI(count, s, c, [&] {
      WeldedIProperties(s);
      return EvaluateColumn(s, c);
    });
    ClearFailedFlags(s, k);
    return true;
  }
  if (RefuseIMember(s, true)) return false;
  WeldedIProperties(s);
  const IChecks k = EvaluateColumn(s, c);
  ClearFailedFlags(s, k);
  if (!k.All()) s.PASS = 0;
  return true;
}

bool DesignCheckRolledIColumn(int count, int mode, KSection& s, const SteelContext& c) {
  TakeForceMagnitudes(s);
  if (!c.Tables) return false;
  const int rows = static_cast<int>(TableCount(c.Tables->ISectionTable));
  auto evaluate = [&] {
    RolledIProperties(s, c);
    return EvaluateColumn(s, c);
  };
  if (mode == kSteelDesign) {
    const int first = s.TableRow == 0 ? 1 : s.TableRow;
    const int last = std::min(rows, first + count - 1);
    if (first > last) return false;
    s.TableRow = static_cast<std::uint8_t>(first);
    RolledIProperties(s, c);
    if (RefuseIMember(s, true)) return false;
    IChecks k;
    for (int row = first; row <= last; ++row) {
      s.TableRow = static_cast<std::uint8_t>(row);
      k = evaluate();
      if (k.All()) break;
    }
    if (!k.All()) s.FOUND = 0;
    ClearFailedFlags(s, k);
    return true;
  }
  if (s.TableRow < 1 || s.TableRow > rows) {
    s.PASS = 0;
    return false;
  }
  RolledIProperties(s, c);
  if (RefuseIMember(s, true)) return false;
  const IChecks k = evaluate();
  ClearFailedFlags(s, k);
  if (!k.All()) s.PASS = 0;
  return true;
}

bool DesignCheckIColumn(int count, int mode, KSection& s, const SteelContext& c) {
  if (RefuseUnequalFlanges(s)) return false;
  if (IsWeldedISection(s)) return DesignCheckWeldedIColumn(count, mode, s, c);
  if (s.Shape == kShapeRolledI) return DesignCheckRolledIColumn(count, mode, s, c);
  return false;
}

bool CheckPressedIBeam(KSection& s, const SteelContext& c) {
  KSection beam = s;
  const bool asBeam = DesignCheckIBeam(1, kSteelCheck, beam, c);
  const bool asColumn = DesignCheckIColumn(1, kSteelCheck, s, c);
  if (!asBeam || !asColumn) return false;
  s.PASS = s.PASS && beam.PASS;
  s.OKSTRENGTH = s.OKSTRENGTH && beam.OKSTRENGTH;
  s.OKSTABILITY = s.OKSTABILITY && beam.OKSTABILITY;
  s.OKLOCAL = s.OKLOCAL && beam.OKLOCAL;
  s.OKWEB = s.OKWEB && beam.OKWEB;
  s.OKFLANGE = s.OKFLANGE && beam.OKFLANGE;
  s.SIGMAX = std::max(s.SIGMAX, beam.SIGMAX);
  s.TAUMAX = std::max(s.TAUMAX, beam.TAUMAX);
  return true;
}

}  // namespace zeb
