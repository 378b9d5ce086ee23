#include "design/steel/axial_check.h"

#include <algorithm>
#include <cmath>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/steel_sections.h"

namespace zeb {
namespace {

void ReloadPhiE(const SteelContext& c) {
  if (c.Tables) HandlePhiETable(*c.Tables, kTableLoad);
}

// Strength and slenderness of the computed section, clearing the flags
// that fail.
void CheckComputedSection(KSection& s) {
  if (!CheckAxialStrength(s)) s.OKSTRENGTH = 0;
  if (!CheckSlenderness(s)) s.OKSLENDER = 0;
}

bool IsDoubleAngle(int shape) { return shape == kShapeDoubleEqualAngle || shape == kShapeDoubleUnequalAngle; }
bool IsEqualAngle(int shape) { return shape == kShapeEqualAngle || shape == kShapeDoubleEqualAngle; }

}  // namespace

double BucklingCoefficient(double lambda, double R, double E) {
  if (E == 0) return 0;
  const double re = R / E;
  const double lb = RaiseToPower(re, 0.5) * lambda;
  const double k = 5.53 * re;
  auto first = [&](double x) { return 1 - (0.073 - k) * x * std::sqrt(x); };
  if (lb >= 0 && lb <= 2.5) return first(lb);
  // The middle formula starts a little above the first one's value at 2.5
  // (0.7347 against 0.7328 for R/E = 1/1024): phi keeps that value until the
  // middle formula falls below it, so a longer member never gets the larger.
  if (lb > 2.5 && lb <= 4.5)
    return std::min(first(2.5), 1.47 - 13 * re - (0.371 - 27.3 * re) * lb + (0.0275 - k) * lb * lb);
  if (lb > 4.5 && lb <= kBucklingLambdaBarLimit) return 332 / (lb * lb * (51 - lb));
  return 0;
}

bool CheckAxialStrength(KSection& s) {
  s.PHI = static_cast<float>(BucklingCoefficient(s.LAMMAX, s.SteelStrengthAt, s.SteelModulusAt));
  const double N = std::fabs(double(s.N));
  double divisor = 0;
  if (s.N >= 0) {
    divisor = double(s.Area) - s.AGY;
    if (!(divisor > 0)) {
      s.SIGMA = s.SIGMAX = 0;
      ShowNotice("Không kiểm tra được bền: diện tích thực A - Agy của tiết diện không lớn hơn 0.");
      return false;
    }
  } else {
    if (!(s.Area > 0)) {
      s.SIGMA = s.SIGMAX = 0;
      ShowNotice("Không kiểm tra được bền: diện tích tiết diện A bằng 0.");
      return false;
    }
    if (!(s.PHI > 0)) {
      s.SIGMA = s.SIGMAX = 0;
      ShowNotice("Không kiểm tra được ổn định: độ mảnh quá lớn, hệ số uốn dọc φ không lớn hơn 0.");
      return false;
    }
    divisor = double(s.Area) * s.PHI;
  }
  const double sigma = N / divisor;
  s.SIGMA = s.SIGMAX = static_cast<float>(sigma);
  return double(s.SteelStrengthAt) * s.SteelFactorAt >= sigma;
}

bool CheckSlenderness(const KSection& s) {
  return s.N >= 0 ? s.LAMMAX <= s.TensionSlendernessAt : s.LAMMAX <= s.CompressionSlendernessAt;
}

bool WithinCompressionSlenderness(const KSection& s) {
  return s.LAMMAX <= s.CompressionSlendernessAt;
}

bool CheckAxialMember(int count, KSection& s, const SteelContext& c) {
  switch (s.Shape) {
    case kShapeEqualAngle:
    case kShapeDoubleEqualAngle:
    case kShapeUnequalAngle:
    case kShapeDoubleUnequalAngle:
      return DesignOrCheckAngleMember(count, s, c);
    case kShapeRectangle:
      ReloadPhiE(c);
      RectangleProperties(s);
      break;
    case kShapeBox:
      ReloadPhiE(c);
      s.ProfileCount = 1;
      BoxProperties(s);
      break;
    case kShapeRound:
      ReloadPhiE(c);
      SectionProperties(s, c);
      break;
    case kShapeNonPrismatic:
      ReloadPhiE(c);
      // Flanges that differ are taken each with its own plate.
      if (HasUnequalFlanges(s))
        SectionProperties(s, c);
      else
        WeldedIProperties(s);
      break;
    case kShapeRolledI:
      ReloadPhiE(c);
      if (!RolledIProperties(s, c)) return false;
      break;
    case kShapeChannel:
    case kShapeDoubleChannel:
      ReloadPhiE(c);
      ChannelProperties(s, c);
      break;
    case kShapeGeneral:
      ReloadPhiE(c);
      GeneralSectionProperties(s);
      // Without both inertias a compressed member cannot be checked for
      // buckling (on its area alone it would pass at phi 1), and a
      // stretched one has no slenderness to hold to its limit: the net
      // section is checked, the slenderness does not pass.
      if (!(s.InertiaMajor > 0 && s.InertiaMinor > 0)) {
        ShowNotice(kGeneralWithoutInertiaText);
        if (s.N < 0) {
          s.SIGMA = s.SIGMAX = 0;
          s.PASS = s.FOUND = s.OKSTRENGTH = s.OKSLENDER = 0;
          return false;
        }
        if (!CheckAxialStrength(s)) s.OKSTRENGTH = 0;
        s.OKSLENDER = s.PASS = 0;
        return true;
      }
      break;
    default:
      return false;
  }
  CheckComputedSection(s);
  if (s.OKSTRENGTH == 0 || s.OKSLENDER == 0) s.PASS = 0;
  return true;
}

bool DesignOrCheckAngleMember(int count, KSection& s, const SteelContext& c) {
  ReloadPhiE(c);
  s.ProfileCount = IsDoubleAngle(s.Shape) ? 2 : 1;
  const bool equal = IsEqualAngle(s.Shape);
  if (!c.Tables) return false;
  const int rows = static_cast<int>(equal ? TableCount(c.Tables->EqualAngleTable) : TableCount(c.Tables->UnequalAngleTable));
  auto properties = [&] { return equal ? EqualAngleProperties(s, c) : UnequalAngleProperties(s, c); };
  if (count <= 0) {
    if (s.TableRow < 1 || s.TableRow > rows) return false;
    properties();
    CheckComputedSection(s);
    if (s.OKSTRENGTH == 0 || s.OKSLENDER == 0) s.PASS = 0;
    return true;
  }
  // The rows run from the smallest profile up, so the first that passes is
  // the lightest of the table order.
  const int last = std::min({count, rows, 255});
  bool found = false;
  bool strength = true, slender = true;
  for (int row = 1; row <= last && !found; ++row) {
    s.TableRow = static_cast<std::uint8_t>(row);
    properties();
    strength = CheckAxialStrength(s);
    slender = CheckSlenderness(s);
    found = strength && slender;
  }
  if (!found) s.FOUND = 0;
  if (!strength) s.OKSTRENGTH = 0;
  if (!slender) s.OKSLENDER = 0;
  return last >= 1;
}

}  // namespace zeb
