#include "design/steel/ibeam_check.h"

#include <algorithm>
#include <cmath>

#include "core/notice.h"

namespace zeb {

std::string IMemberRefusal(const KSection& s, bool column) {
  const char* lead = "Không kiểm tra được cấu kiện: ";
  if (!(s.EffectiveLengthY > 0)) return std::string(lead) + "chiều dài tính toán ngoài mặt phẳng LY bằng 0.";
  if (column && !(s.EffectiveLengthX > 0)) return std::string(lead) + "chiều dài tính toán trong mặt phẳng LX bằng 0.";
  if (column && s.N == 0) return std::string(lead) + "lực dọc N bằng 0.";
  if (!(s.TopFlangeWidth > 0)) return std::string(lead) + "bề rộng bản cánh b bằng 0.";
  if (!(s.FlangeThicknessC > 0)) return std::string(lead) + "chiều dày bản cánh dtc bằng 0.";
  if (!(s.WebThicknessC > 0)) return std::string(lead) + "chiều dày bản bụng dtb bằng 0.";
  if (!(s.Depth - 2 * s.FlangeThicknessC > 0))
    return std::string(lead) + "chiều cao bản bụng h - 2 dtc không lớn hơn 0.";
  return {};
}

bool RefuseIMember(KSection& s, bool column) {
  const std::string why = IMemberRefusal(s, column);
  if (why.empty()) return false;
  ShowNotice(why);
  s.FOUND = s.PASS = s.OKSTRENGTH = s.OKSTABILITY = s.OKLOCAL = s.OKWEB = s.OKFLANGE = 0;
  return true;
}

void TakeForceMagnitudes(KSection& s) {
  s.M = std::fabs(s.M);
  s.Q = std::fabs(s.Q);
  s.N = std::fabs(s.N);
  s.MS = std::fabs(s.MS);
  s.MY = std::fabs(s.MY);
  s.MSY = std::fabs(s.MSY);
}

void ClearFailedFlags(KSection& s, const IChecks& k) {
  if (!k.strength) s.OKSTRENGTH = 0;
  if (!k.stability) s.OKSTABILITY = 0;
  if (!k.local) s.OKLOCAL = 0;
}

double PhiB(const KSection& s, double L0, double depth) {
  const double DTC = s.FlangeThicknessC, DTB = s.WebThicknessC, BF = s.TopFlangeWidth;
  const double r = L0 * DTC / (BF * depth);
  const double alpha = 8 * r * r * (1 + DTB * DTB * DTB * s.ZF / (DTC * DTC * DTC * BF));
  const double h = s.Depth / L0;
  return PhiBFromPhi1(StabilityPsi(alpha) * (double(s.InertiaMinor) / s.InertiaMajor) * h * h *
                      (double(s.SteelModulusAt) / s.SteelStrengthAt));
}

double StabilityPsi(double alpha) {
  // The standard's second formula covers alpha up to 400; past it the
  // parabola still rises a little, then falls to 0 near 1227 and below, which
  // would give a long beam a phi_b of 0 or less. Beyond 400 psi keeps its
  // value there, the smaller and safe one.
  // From 40 up to about 43 the second formula lies above the first (5.144
  // against 5.05 at 40), so a beam just long enough to reach 40 would get
  // the larger phi_b; there the smaller of the two holds.
  alpha = std::min(alpha, kPsiAlphaLimit);
  const double first = 2.25 + 0.07 * alpha;
  return alpha < 40 ? first : std::min(first, 3.6 + 0.04 * alpha - 3.5e-5 * alpha * alpha);
}

double PhiBFromPhi1(double phi1) { return phi1 <= 0.85 ? phi1 : std::min(1.0, 0.68 + 0.21 * phi1); }

double WebCriticalFactor(double delta) {
  if (delta <= 0.8) return 30.0;
  if (delta <= 1.0) return 31.5;
  if (delta <= 2.0) return 33.3;
  if (delta <= 4.0) return 34.6;
  if (delta <= 6.0) return 34.8;
  if (delta <= 10.0) return 35.1;
  return 35.5;
}

double MinorAxisStress(const KSection& s, double moment) {
  return moment != 0 ? std::fabs(moment) / double(s.WY) : 0.0;
}

bool CheckIBeamStrength(KSection& s) {
  const double R = s.SteelStrengthAt, RC = s.SteelShearStrengthAt, GM = s.SteelFactorAt;
  const double IX = s.InertiaMajor, DTB = s.WebThicknessC;
  // Both moments reach their largest stress together at a flange tip.
  const double major = s.M / double(s.WX);
  const double sigma = major + MinorAxisStress(s, s.MY);
  s.SIGMA = s.SIGMAX = static_cast<float>(sigma);
  const bool bending = R * GM >= sigma;
  const double tau = s.Q * double(s.SX) / (IX * DTB);
  s.TAU = s.TAUMAX = static_cast<float>(tau);
  const bool shear = GM * RC >= tau;
  // Web edge: the shear there comes from the flange beyond it; the minor
  // moment stresses the web's faces, and the axial force the whole section
  // (its magnitude: the edge where it adds to the bending governs).
  const double axial = s.N / double(s.Area);
  const double sigma1 = axial + major * s.HW / s.Depth +
                        (s.MY != 0 ? std::fabs(s.MY) * DTB / 2 / s.InertiaMinor : 0.0);
  const double S1 = double(s.FlangeThicknessC) * s.TopFlangeWidth * s.ZF;
  const double tau1 = s.Q * S1 / (IX * DTB);
  const double reduced = std::sqrt(sigma1 * sigma1 + 3 * tau1 * tau1);
  // Held, as every strength test, to the working-condition factor.
  const bool combined = 1.15 * R * GM >= reduced;
  if (reduced > s.SIGMAX) s.SIGMAX = static_cast<float>(reduced);
  // The axial force adds to the bending stress: the largest normal stress,
  // the one held to GM R, and so the section's stress as reported.
  const double sigma2 = axial + sigma;
  const bool withAxial = GM * R >= sigma2;
  s.SIGMA = static_cast<float>(sigma2);
  if (sigma2 > s.SIGMAX) s.SIGMAX = static_cast<float>(sigma2);
  return bending && shear && combined && withAxial;
}

bool CheckIBeamStability(KSection& s) {
  s.L0 = s.EffectiveLengthY;
  const double phiB = PhiB(s, s.L0, s.HF);
  // A phi_b of 0 or less would make the stress negative and pass any moment.
  if (!(phiB > 0)) return false;
  // Bent in both planes: the minor moment's stress adds to the major one's
  // reduced by phi_b.
  const double sigma = s.MS / double(s.WX) / phiB + MinorAxisStress(s, s.MSY);
  return 0.95 * s.SteelStrengthAt >= sigma;
}

bool CheckIBeamLocalStability(KSection& s) {
  const double R = s.SteelStrengthAt, E = s.SteelModulusAt, RC = s.SteelShearStrengthAt;
  const double HW = s.HW, DTB = s.WebThicknessC, DTC = s.FlangeThicknessC, BF = s.TopFlangeWidth;
  const double root = std::sqrt(E / R);
  s.OKFLANGE = s.B0 / DTC <= 0.5 * root ? 1 : 0;
  const double webRatio = HW / DTB;
  const bool w1 = webRatio <= std::sqrt(10.3 * E / R);
  const bool w2 = webRatio < 5.5 * root;
  const double sigma1 = s.M / double(s.WX) * HW / s.Depth;  // the web bends with the major moment
  const double delta = 0.8 * (BF / HW) * std::pow(DTC / DTB, 3);
  const double lw = webRatio * std::sqrt(R / E);
  const double sigmaCr = WebCriticalFactor(delta) * R / (lw * lw);
  const double tau = s.Q / (HW * DTB);
  s.MU = static_cast<float>(s.L0 / HW);
  const double mu = s.MU;
  const double tauCr = 10.3 * (1 + 0.76 / (mu * mu)) * RC / (lw * lw);
  const bool w3 = std::hypot(sigma1 / sigmaCr, tau / tauCr) <= 1.0;
  s.OKWEB = w1 && w2 && w3 ? 1 : 0;
  return s.OKFLANGE && s.OKWEB;
}

namespace {

IChecks EvaluateBeam(KSection& s) {
  IChecks k;
  k.strength = CheckIBeamStrength(s);
  k.stability = CheckIBeamStability(s);
  k.local = CheckIBeamLocalStability(s);
  return k;
}

}  // namespace

bool DesignCheckWeldedIBeam(int count, int mode, KSection& s, const SteelContext& c) {
  TakeForceMagnitudes(s);
  if (mode == kSteelDesign) {
    if (count < 1 || RefuseIMember(s, false)) return false;
    const IChecks k = GrowWeldedI(count, s, c, [&] {
      WeldedIProperties(s);
      return EvaluateBeam(s);
    });
    ClearFailedFlags(s, k);
    return true;
  }
  if (s.Depth == 0) {
    s.PASS = 0;
    return false;
  }
  if (RefuseIMember(s, false)) return false;
  WeldedIProperties(s);
  const IChecks k = EvaluateBeam(s);
  ClearFailedFlags(s, k);
  if (!k.All()) s.PASS = 0;
  return true;
}

bool DesignCheckRolledIBeam(int count, int mode, KSection& s, const SteelContext& c) {
  TakeForceMagnitudes(s);
  const int rows = c.Tables ? static_cast<int>(TableCount(c.Tables->ISectionTable)) : 0;
  auto evaluate = [&] {
    RolledIProperties(s, c);
    return EvaluateBeam(s);
  };
  if (mode == kSteelDesign) {
    const int last = std::min(rows, count);
    if (last < 1) return false;
    s.TableRow = 1;
    RolledIProperties(s, c);
    if (RefuseIMember(s, false)) return false;
    IChecks k;
    for (int row = 1; row <= last; ++row) {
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
  if (RefuseIMember(s, false)) return false;
  const IChecks k = evaluate();
  ClearFailedFlags(s, k);
  if (!k.All()) s.PASS = 0;
  return true;
}

bool RefuseUnequalFlanges(KSection& s) {
  if (!HasUnequalFlanges(s)) return false;
  ShowNotice(kUnequalFlangesText);
  s.FOUND = s.PASS = s.OKSTRENGTH = s.OKSTABILITY = s.OKLOCAL = s.OKWEB = s.OKFLANGE = 0;
  return true;
}

bool DesignCheckIBeam(int count, int mode, KSection& s, const SteelContext& c) {
  if (RefuseUnequalFlanges(s)) return false;
  if (IsWeldedISection(s)) return DesignCheckWeldedIBeam(count, mode, s, c);
  if (s.Shape == kShapeRolledI) return DesignCheckRolledIBeam(count, mode, s, c);
  return false;
}

}  // namespace zeb
