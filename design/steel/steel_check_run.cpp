#include "design/steel/steel_check_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/model_file.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "design/steel/axial_check.h"
#include "design/steel/ibeam_check.h"
#include "design/steel/icolumn_check.h"

namespace zeb {
namespace {

// ---------------------------------------------------------------- the run

// The overall-stability moments of a row: the largest |M33| and |M22| of it
// over the element's stations.
struct StabilityMoment {
  float major = 0, minor = 0;
};

// What a pass does with one row at one station: loads the forces into the
// record and runs the check; false when the check computed nothing (a shape
// its routines do not take).
using StationCheck = bool (*)(KSection& s, const ForceRow& row, StabilityMoment ms, const SteelContext& c);

struct Pass {
  std::uint8_t memberKind;
  bool endsOnly;       // truss members: the first and last station
  bool iMember;        // I members fill the shear lists and the local flags
  StationCheck check;
};

// The row's M22 is a moment only in a space model; the caller passes a row
// whose M22 is 0 otherwise.
void LoadForces(KSection& s, const ForceRow& row, float n, StabilityMoment ms) {
  s.Q = row[kQ22];
  s.M = row[kM33];
  s.N = n;
  s.MS = ms.major;
  s.MY = row[kM22];
  s.MSY = ms.minor;
}

bool CheckColumnRow(KSection& s, const ForceRow& row, StabilityMoment ms, const SteelContext& c) {
  LoadForces(s, row, row[kN], ms);
  // Without an axial force a column is a beam; the column check would
  // refuse it (its eccentricity divides by N).
  if (row[kN] != 0) return DesignCheckIColumn(1, kSteelCheck, s, c);
  return DesignCheckIBeam(1, kSteelCheck, s, c);
}

bool CheckBeamRow(KSection& s, const ForceRow& row, StabilityMoment ms, const SteelContext& c) {
  // A beam carries its rows' axial force (a portal frame's rafter is pressed
  // along its length): pressed, it is checked as a column, with its lengths,
  // and as a beam; pulled, as a beam whose strength takes N / A.
  LoadForces(s, row, row[kN], ms);
  if (row[kN] >= 0) return DesignCheckIBeam(1, kSteelCheck, s, c);
  return CheckPressedIBeam(s, c);
}

// The elastic section moduli about the major and the minor axis of a
// section whose extreme fibres its sizes give (properties computed); 0 for
// a shape whose fibres they do not give.
std::pair<double, double> SectionModuli(const KSection& s) {
  const auto modulus = [](double inertia, double size) { return size > 0 ? inertia / (size / 2) : 0.0; };
  switch (s.Shape) {
    case kShapeRound:
      return {modulus(s.InertiaMajor, s.OuterDiameter), modulus(s.InertiaMinor, s.OuterDiameter)};
    case kShapeRectangle:
    case kShapeBox: return {modulus(s.InertiaMajor, s.Depth), modulus(s.InertiaMinor, s.Width)};
    default: return {0.0, 0.0};
  }
}

// Moments released at both ends leave rows of N alone, up to the noise of
// the analysis: a moment below a millionth of N times the member's
// effective length adds under 0.02 % of N / A to any stress.
double NegligibleMoment(const KSection& s, const ForceRow& row) {
  return 1e-6 * std::abs(double(row[kN])) * std::max(s.EffectiveLengthX, s.EffectiveLengthY);
}

// M22 counts in a space model only.
bool CarriesBending(const KSection& s, const ForceRow& row, bool space) {
  const double negligible = NegligibleMoment(s, row);
  return std::abs(row[kM33]) > negligible || (space && std::abs(row[kM22]) > negligible);
}

// A pressed member whose row bends it anywhere along its length (the
// overall-stability moments of the row; the caller gives a plane model's
// without M22) may buckle out of the plane of that bending at any station.
bool PressedAndBent(const KSection& s, const ForceRow& row, StabilityMoment ms) {
  const double negligible = NegligibleMoment(s, row);
  return row[kN] < 0 && (ms.major > negligible || ms.minor > negligible);
}

// A pressed box or solid rectangle bent about its stronger axis buckles out
// of the plane of that bending: N / (c phi_y A) <= R GM, phi_y of the
// slenderness about the weaker axis, mx = Ms / N x A / W of the stronger
// axis, c with the standard's alpha, beta and phi_b of closed sections. A
// section as stiff one way as the other (a square box) buckles in the plane
// of its bending, which the sum of stresses holds. The stress joins SIGMAX,
// so the file's ratio tells what governs; false when nothing can be computed.
bool CheckClosedOutOfPlane(KSection& s, const ForceRow& row, StabilityMoment ms) {
  const auto [w33, w22] = SectionModuli(s);
  const double i33 = s.InertiaMajor, i22 = s.InertiaMinor;
  if (std::abs(i33 - i22) <= 1e-6 * std::max(i33, i22)) return true;
  const bool majorStronger = i33 > i22;
  const double moment = majorStronger ? ms.major : ms.minor;
  if (!(moment > NegligibleMoment(s, row))) return true;
  KSection k = s;
  // The out-of-plane slenderness is the one about the weaker axis.
  if (!majorStronger) k.LAMY = s.LAMX;
  const double R = s.SteelStrengthAt, E = s.SteelModulusAt, A = s.Area, N = std::abs(double(row[kN]));
  const double W = majorStronger ? w33 : w22;
  if (!(W > 0 && A > 0 && N > 0)) return false;
  k.PHIY = static_cast<float>(BucklingCoefficient(k.LAMY, R, E));
  const double mx = moment / N * A / W;
  const double c = k.PHIY > 0 ? OutOfPlaneFactor(k, mx, true) : 0;
  const double sigma = c > 0 ? N / (c * k.PHIY * A) : std::numeric_limits<double>::infinity();
  s.PHIY = k.PHIY;
  s.SIGY = static_cast<float>(std::isfinite(sigma) ? sigma : 0);
  s.SIGMAX = std::max(s.SIGMAX, static_cast<float>(std::isfinite(sigma) ? sigma : s.SIGMAX));
  if (!(sigma <= R * s.SteelFactorAt)) s.OKSTRENGTH = s.PASS = 0;
  return true;
}

// A truss member whose row carries bending is checked with it: an I as the
// I beams are (pressed, also as a column), a pipe, rectangle or box for N /
// A + M33 / W33 + M22 / W22 and, pressed, N / (phi A) + M33 / W33 + M22 /
// W22 and, a box or rectangle, out of the plane of its bending. Its stress
// and strength flag take the bending; false for a shape whose section
// moduli the check does not know (the member is then named).
bool CheckTrussBending(KSection& s, const ForceRow& row, StabilityMoment ms, const SteelContext& c) {
  if (IsWeldedISection(s) || s.Shape == kShapeRolledI) {
    KSection i = s;
    i.PASS = i.FOUND = i.OKSTRENGTH = i.OKSTABILITY = i.OKLOCAL = 1;
    if (!CheckBeamRow(i, row, ms, c)) return false;
    s.SIGMAX = std::max(s.SIGMAX, i.SIGMAX);
    if (i.PASS == 0) s.OKSTRENGTH = s.PASS = 0;
    return true;
  }
  const auto [w33, w22] = SectionModuli(s);
  if (!(w33 > 0 && w22 > 0)) return false;
  const double bending = std::abs(row[kM33]) / w33 + std::abs(row[kM22]) / w22;
  const double N = std::abs(double(row[kN]));
  const double area = row[kN] >= 0 ? double(s.Area) - s.AGY : double(s.Area) * s.PHI;
  if (!(area > 0)) return false;
  // Pressed, N / (phi A) is never below N / A: one sum holds both.
  const double sigma = N / area + bending;
  s.SIGMAX = std::max(s.SIGMAX, static_cast<float>(sigma));
  if (sigma > double(s.SteelStrengthAt) * s.SteelFactorAt) s.OKSTRENGTH = s.PASS = 0;
  if (row[kN] < 0 && (s.Shape == kShapeBox || s.Shape == kShapeRectangle)) return CheckClosedOutOfPlane(s, row, ms);
  return true;
}

bool CheckTrussRow(KSection& s, const ForceRow& row, StabilityMoment ms, const SteelContext& c) {
  // The combination and the axial check both keep tension positive and
  // compression negative, so the row's N goes in as it is: negating it
  // would check a compressed member for its net section only, without
  // buckling.
  LoadForces(s, row, row[kN], ms);
  if (!CheckAxialMember(0, s, c)) return false;
  // The caller gives a plane model's row without M22. A pressed member bent
  // anywhere is checked out of its plane at every station, its ends too.
  if (!CarriesBending(s, row, true) && !PressedAndBent(s, row, ms)) return true;
  return CheckTrussBending(s, row, ms, c);
}

constexpr Pass kColumnPass{kMemberColumn, false, true, CheckColumnRow};
constexpr Pass kBeamPass{kMemberBeam, false, true, CheckBeamRow};
constexpr Pass kTrussPass{kMemberTruss, true, false, CheckTrussRow};

// Every row the combination wrote at the station: two per component, six
// in a plane model and twelve in a space model, where the extremes of Q33,
// M22 and M11 lie in rows 7 to 12 with the whole force set of their
// combinations; after them the sign rows of the root-sum groups, so a
// member meets every pair of signs of each root.
int RowsAt(const Kpt& e, int station) {
  if (station >= static_cast<int>(e.CombinedForces.size())) return 0;
  return static_cast<int>(TableCount(e.CombinedForces[station]));
}

// A truss member is checked at its two ends, where its rows of N alone are
// the same as anywhere along it; a station between them whose rows carry
// bending (a load along a member with released ends) is checked too, as the
// moment peaks there.
std::vector<int> TrussStations(const Kpt& e, bool space) {
  const int n = std::min<int>(e.StationCount, static_cast<int>(TableCount(e.Sections)));
  std::vector<int> out;
  if (n <= 0) return out;
  out.push_back(1);
  for (int j = 2; j < n; ++j) {
    const int rows = RowsAt(e, j);
    for (int k = 1; k <= rows; ++k)
      if (CarriesBending(e.Sections[j], e.CombinedForces[j][k], space)) {
        out.push_back(j);
        break;
      }
  }
  if (n > 1) out.push_back(n);
  return out;
}

std::vector<int> PassStations(const Kpt& e, const Pass& pass, bool space) {
  if (pass.endsOnly) return TrussStations(e, space);
  const int n = std::min<int>(e.StationCount, static_cast<int>(TableCount(e.Sections)));
  std::vector<int> out;
  for (int s = 1; s <= n; ++s) out.push_back(s);
  return out;
}

// The overall-stability moments of each row: its largest |M33| and, in a
// space model, |M22| over the element's stations, the moments the whole
// unbraced member carries.
std::vector<StabilityMoment> StabilityMoments(const Kpt& e, bool space) {
  std::vector<StabilityMoment> ms;
  for (std::size_t s = 1; s < e.CombinedForces.size(); ++s) {
    const std::vector<ForceRow>& rows = e.CombinedForces[s];
    if (ms.size() < rows.size()) ms.resize(rows.size());
    for (std::size_t r = 1; r < rows.size(); ++r) {
      ms[r].major = std::max(ms[r].major, std::abs(rows[r][kM33]));
      if (space) ms[r].minor = std::max(ms[r].minor, std::abs(rows[r][kM22]));
    }
  }
  return ms;
}

void ClearStationFlags(KSection& s) {
  s.PASS = s.FOUND = s.OKSTRENGTH = s.OKSTABILITY = s.OKLOCAL = s.OKWEB = s.OKFLANGE = s.OKSLENDER = 0;
}

void SizeSteelResults(Kpt& e) {
  const std::size_t size = static_cast<std::size_t>(e.StationCount) + 1;
  KSteelResults& r = e.SteelResults;
  r.SteelMaxSigma.assign(size, 0.0f);
  r.SteelSigmaRow.assign(size, ForceRow{});
  r.SteelMaxTau.assign(size, 0.0f);
  r.SteelTauRow.assign(size, ForceRow{});
}

// Returns false when a row found no check that could judge the station:
// then no flag of the station passes.
bool CheckStation(Kpt& e, int station, const Pass& pass, int rows, const std::vector<StabilityMoment>& ms,
                  bool space, const SteelContext& c) {
  KSection& s = e.Sections[station];
  s.PASS = s.FOUND = s.OKSTRENGTH = 1;
  if (pass.iMember)
    s.OKSTABILITY = s.OKLOCAL = 1;
  else
    s.OKSLENDER = 1;
  s.SIGMAX = s.TAUMAX = 0;
  // Web and flange are judged afresh by every row: keep a failure of any.
  bool web = true, flange = true;
  float phi = 0;
  bool computed = true;
  KSteelResults& r = e.SteelResults;
  for (int k = 1; k <= rows; ++k) {
    const ForceRow& row = e.CombinedForces[station][k];
    ForceRow forces = row;
    if (!space) forces[kM22] = 0;
    computed = pass.check(s, forces, k < static_cast<int>(ms.size()) ? ms[k] : StabilityMoment{}, c) && computed;
    if (k == 1 || s.SIGMAX > r.SteelMaxSigma[station]) {
      r.SteelMaxSigma[station] = s.SIGMAX;
      r.SteelSigmaRow[station] = row;
    }
    if (pass.iMember) {
      if (k == 1 || s.TAUMAX > r.SteelMaxTau[station]) {
        r.SteelMaxTau[station] = s.TAUMAX;
        r.SteelTauRow[station] = row;
      }
      web = web && s.OKWEB != 0;
      flange = flange && s.OKFLANGE != 0;
    } else {
      phi = std::max(phi, s.PHI);
    }
  }
  if (pass.iMember) {
    s.OKWEB = web ? 1 : 0;
    s.OKFLANGE = flange ? 1 : 0;
  } else if (rows > 0) {
    s.PHI = phi;
  }
  // A station that no check judged carries no flag of a check that ran.
  if (!computed) ClearStationFlags(s);
  return computed;
}

// False when a station could not be judged.
bool CheckStations(Kpt& e, const Pass& pass, const std::vector<int>& stations,
                   const std::vector<StabilityMoment>& ms, bool space, const SteelContext& c) {
  bool all = true;
  for (int station : stations) {
    const int rows = RowsAt(e, station);
    if (rows > 0) all = CheckStation(e, station, pass, rows, ms, space, c) && all;
  }
  return all;
}

// The section kind as the notice of unchecked members names it.
std::string SectionKindText(int shape) {
  switch (shape) {
    case kShapeRectangle: return "tiết diện chữ nhật";
    case kShapeT: return "tiết diện chữ T";
    case kShapeI: return "tiết diện chữ I ghép từ bản";
    case kShapeBox: return "tiết diện hộp";
    case kShapeRound: return "tiết diện ống";
    case kShapeNonPrismatic: return "tiết diện chữ I tổ hợp";
    case kShapeRolledI: return "tiết diện chữ I cán";
    case kShapeEqualAngle: return "thép góc đều cạnh";
    case kShapeDoubleEqualAngle: return "2 thép góc đều cạnh";
    case kShapeUnequalAngle: return "thép góc không đều cạnh";
    case kShapeDoubleUnequalAngle: return "2 thép góc không đều cạnh";
    case kShapeChannel: return "thép chữ C";
    case kShapeDoubleChannel: return "2 thép chữ C";
    case kShapeGeneral: return "tiết diện chung";
    default: return "tiết diện mã " + std::to_string(shape);
  }
}

// A rolled member is one profile: when its checked stations hold different
// rows of the table, the heaviest (the largest row) is given to every
// station and the member checked again.
void CheckCommonRolledSection(Kpt& e, const Pass& pass, const std::vector<int>& stations,
                              const std::vector<StabilityMoment>& ms, bool space, const SteelContext& c) {
  if (e.Sections[1].Shape != kShapeRolledI || c.Tables == nullptr) return;
  int row = 0;
  bool differ = false;
  for (int station : stations) {
    const int here = e.Sections[station].TableRow;
    if (row != 0 && here != row) differ = true;
    row = std::max(row, here);
  }
  if (!differ || row < 1 || row > static_cast<int>(TableCount(c.Tables->ISectionTable))) return;
  for (std::size_t s = 1; s < e.Sections.size(); ++s) e.Sections[s].TableRow = static_cast<std::uint8_t>(row);
  CheckStations(e, pass, stations, ms, space, c);
}

// Members the notice names at most; the rest are counted.
constexpr int kUncheckedNamed = 20;

void RunPass(Model& model, const Pass& pass, const SteelContext& c) {
  // In a space model the members bend about both axes.
  const bool space = model.ProblemKind == kProblemSpace;
  std::string unchecked;
  int uncheckedCount = 0;
  for (std::size_t i = 1; i <= model.ElementCount(); ++i) {
    Kpt& e = model.Elements[i];
    if (e.MemberKind != pass.memberKind || !HoldsDesignDataOf(e, kDesignSteel) || e.CombinedForces.empty()) continue;
    SizeSteelResults(e);
    const std::vector<int> stations = PassStations(e, pass, space);
    if (stations.empty()) continue;
    const std::vector<StabilityMoment> ms = StabilityMoments(e, space);
    if (!CheckStations(e, pass, stations, ms, space, c)) {
      // The notice says the member is written failing: so is every station
      // of it, not only those the check could not judge.
      for (int station : stations) ClearStationFlags(e.Sections[station]);
      if (++uncheckedCount <= kUncheckedNamed)
        unchecked += (unchecked.empty() ? "" : "; ") + ("phần tử " + std::to_string(e.Number)) + " (" +
                     SectionKindText(e.Sections[stations.front()].Shape) + ")";
    }
    CheckCommonRolledSection(e, pass, stations, ms, space, c);
  }
  if (uncheckedCount > kUncheckedNamed)
    unchecked += "; và " + std::to_string(uncheckedCount - kUncheckedNamed) + " cấu kiện khác";
  if (uncheckedCount > 0) ShowNotice(kUncheckedMembersText + unchecked + ".");
}

// ---------------------------------------------------------- result files

constexpr std::string_view kEol = "\r\n";

constexpr const char* kStandardText = "Tiêu chuẩn thiết kế TCVN 5575-91.";
constexpr const char* kUnitsText = "Đơn vị: ứng suất Kg/cm2- Mặt cắt Mét- Tiết diện Mm";
constexpr const char* kClosingText = "Kết thúc tính toán.";

constexpr std::array<const char*, 10> kILegend = {
    "Các ký hiệu",
    "+ USPLN    : ứng suất pháp lớn nhất",
    "+ USTLN    : ứng suất tiếp lớn nhất",
    "+ TSXM     : tỉ số ứng suất pháp lớn nhất và cường độ kéo nén của thép",
    "+ TSTO     : tỉ số ứng suất tiếp lớn nhất và cường độ cắt của thép",
    "+ KNCL     : Khả năng chịu lực của tiết diện",
    "+ ODTT     : ổn định tổng thể",
    "+ ODBB     : ổn định bản bụng",
    "+ ODBC     : ổn định bản cánh",
    "+ Tiết diện: h x b x dtb x dtc"};
constexpr std::array<const char*, 8> kTrussLegend = {
    "Các ký hiệu",
    "+USPLN: ứng suất pháp lớn nhất",
    "+Ang  : Diện tích tiết diện nguyên",
    "+Ath  : Diện tích tiết diện thực",
    "+ld   : Độ mảnh của cấu kiện",
    "+TSXM : Tỉ số ứng suất pháp lớn nhất và cường độ kéo nén của thép",
    "+KNCL : Khả năng chịu lực của tiết diện",
    "+DMCP : Độ mảnh cho phép"};

struct FileLayout {
  const char* extension;
  const char* title;
  const char* heading1;
  const char* heading2;
  const char* createFailure;
};

const FileLayout& LayoutOf(int kind) {
  static const FileLayout kColumn{
      ".kct", "ZEB2000- Kết quả thiết kế kiểm tra tiết diện Cột chữ I.",
      "Phần    Mặt       Tiết diện(mm)    USPLN USTLN  TSXM  TSTO KNCL ODTT ODBB ODBC    Mômen  Lực cắt  Lực dọc",
      "  tử    cắt", "Không thể tạo ra tệp tin kết quả thiết kế kiểm tra "};
  static const FileLayout kBeam{
      ".kdm", "ZEB2000- Kết quả thiết kế kiểm tra tiết diện Dầm chữ I.",
      "Phần    Mặt       Tiết diện(mm)    USPLN USTLN  TSXM  TSTO KNCL ODTT ODBB ODBC    Mômen  Lực cắt",
      "  tử    cắt", "Không thể tạo ra tệp tin kết quả kiểm tra "};
  static const FileLayout kTruss{
      ".kdn", "ZEB2000- Kết quả thiết kế kiểm tra tiết diện cấu kiện Thép.",
      "Phần    Mặt       Tiết diện  USPLN    Ang    Ath     ld  TSXM    KNCL   DMCP  Lực dọc",
      "  tử    cắt                           cm2    cm2                                  Tấn",
      "Không thể tạo ra tệp tin kết quả thiết kế kiểm tra "};
  return kind == kSteelColumnResults ? kColumn : kind == kSteelBeamResults ? kBeam : kTruss;
}

// A ratio of a stress to a strength; a strength of 0 (no steel data) gives
// no ratio rather than an infinity.
double Ratio(double stress, double strength) { return strength != 0 ? stress / strength : 0.0; }

class SteelResultWriter {
 public:
  SteelResultWriter(const Model& model, const EngineeringTables& tables)
      : model_(model),
        tables_(tables),
        cm_(LengthUnitFactor(model.LengthUnit, kLengthCm)),
        kg_(ForceUnitFactor(model.ForceUnit, kForceKg)),
        m_(LengthUnitFactor(model.LengthUnit, kLengthM)),
        t_(ForceUnitFactor(model.ForceUnit, kForceT)) {}

  std::string Text(int kind) {
    const FileLayout& layout = LayoutOf(kind);
    Line(PadLeft(layout.title, 70));
    Line(PadLeft(kStandardText, 60));
    Line(PadLeft(kUnitsText, 66));
    Line(PadLeft("---------------", 50));
    Line("");
    if (kind == kSteelTrussResults) {
      for (const char* l : kTrussLegend) Line(l);
    } else {
      for (const char* l : kILegend) Line(l);
    }
    Line("-----------------");
    Line("");
    Line(layout.heading1);
    Line(layout.heading2);
    const std::uint8_t memberKind =
        kind == kSteelColumnResults ? kMemberColumn : kind == kSteelBeamResults ? kMemberBeam : kMemberTruss;
    for (std::size_t i = 1; i <= model_.ElementCount(); ++i) {
      const Kpt& e = model_.Elements[i];
      if (e.MemberKind != memberKind || !HoldsDesignDataOf(e, kDesignSteel)) continue;
      const int n = std::min<int>(e.StationCount, static_cast<int>(TableCount(e.Sections)));
      if (kind == kSteelTrussResults) {
        for (int s : TrussStations(e, model_.ProblemKind == kProblemSpace)) TrussRow(e, s);
      } else {
        for (int s = 1; s <= n; ++s) IRow(e, s, kind == kSteelColumnResults);
      }
      Line("");
    }
    if (kind != kSteelBeamResults) Line("");
    Line(kClosingText);
    return std::move(out_);
  }

 private:
  void Line(std::string_view s) {
    out_ += s;
    out_ += kEol;
  }

  std::string Stress(float value) const { return FloatToField(0, value * kg_ / (cm_ * cm_)); }
  std::string Millimetres(float value) const { return FloatToField(0, value * cm_ * 10.0); }

  std::string Marker(const Kpt& e, int s) const {
    const KSection& k = e.Sections[s];
    std::string marker = (k.PASS == 0 ? "*" : "") + FloatToField(2, At(e.Positions, s) * m_);
    if (s == 1) return PadLeft(std::to_string(e.Number), 4) + " " + PadLeft(marker, 6);
    return PadLeft(marker, 11);
  }

  std::string RolledName(int row) const {
    return row >= 1 && row < static_cast<int>(tables_.ISectionTable.size()) ? tables_.ISectionTable[row].Name
                                                                             : std::string();
  }

  std::string WeldedIText(const KSection& k) const {
    return "Ith(" + Millimetres(k.Depth) + "x" + Millimetres(k.TopFlangeWidth) + "x" + Millimetres(k.WebThicknessC) +
           "x" + Millimetres(k.FlangeThicknessC) + ")";
  }

  // The sections of plates by their sizes in mm, as the legend orders them
  // (h x b x dtb x dtc): an I or a T by its top flange, a box by one web, a
  // pipe by its diameter and wall, a rectangle by h x b.
  std::string PlateSectionText(const KSection& k) const {
    const auto sizes = [&](std::initializer_list<float> values) {
      std::string text;
      for (float v : values) text += (text.empty() ? "" : "x") + Millimetres(v);
      return "(" + text + ")";
    };
    switch (k.Shape) {
      case kShapeI: return "I" + sizes({k.Depth, k.TopFlangeWidth, k.Width, k.TopFlangeThickness});
      case kShapeT: return "T" + sizes({k.Depth, k.TopFlangeWidth, k.Width, k.TopFlangeThickness});
      case kShapeBox: return "Hộp" + sizes({k.Depth, k.Width, k.BoxWeb, k.TopFlangeThickness});
      case kShapeRound: return "ống" + sizes({k.OuterDiameter, k.WallThickness});
      case kShapeRectangle: return "CN" + sizes({k.Depth, k.Width});
      default: return std::to_string(k.Shape) + std::string(8, ' ');
    }
  }

  static std::string Word(std::uint8_t flag) { return flag != 0 ? "Dat" : "KoD"; }
  static std::string TrussWord(std::uint8_t flag) { return flag != 0 ? "Đạt" : "KoĐ"; }

  void IRow(const Kpt& e, int s, bool column) {
    const KSection& k = e.Sections[s];
    const KSteelResults& r = e.SteelResults;
    std::string section;
    if (k.Shape == kShapeNonPrismatic)
      section = WeldedIText(k);
    else if (k.Shape == kShapeRolledI)
      section = "I" + RolledName(k.TableRow) + std::string(7, ' ');
    else
      section = PlateSectionText(k);
    const float sigma = At(r.SteelMaxSigma, s);
    const float tau = At(r.SteelMaxTau, s);
    const ForceRow sigmaRow = At(r.SteelSigmaRow, s);
    std::string line = Marker(e, s);
    line += PadLeft(" " + section, 20);
    line += PadLeft(" " + Stress(sigma), 7);
    line += PadLeft(" " + Stress(tau), 5);
    line += PadLeft(" " + FloatToField(2, Ratio(sigma, k.SteelStrengthAt)), 5);
    line += PadLeft(" " + FloatToField(2, Ratio(tau, k.SteelShearStrengthAt)), 5);
    for (std::uint8_t flag : {k.OKSTRENGTH, k.OKSTABILITY, k.OKWEB, k.OKFLANGE}) line += PadLeft(" " + Word(flag), 4);
    line += PadLeft(FloatToField(2, sigmaRow[kM33] * m_ * t_), 9);
    line += PadLeft(FloatToField(2, At(r.SteelTauRow, s)[kQ22] * t_), 9);
    if (column) line += PadLeft(FloatToField(2, sigmaRow[kN] * t_), 9);
    Line(line);
  }

  std::string TrussSection(const KSection& k) const {
    const auto angle = [&](bool equal) {
      const int row = k.TableRow;
      std::string name;
      if (row != 0) {
        if (equal && row < static_cast<int>(tables_.EqualAngleTable.size()))
          name = tables_.EqualAngleTable[row].Name;
        else if (!equal && row < static_cast<int>(tables_.UnequalAngleTable.size()))
          name = tables_.UnequalAngleTable[row].Name;
      }
      return std::to_string(k.ProfileCount) + "L" + (row == 0 ? std::string("người dùng") : name);
    };
    switch (k.Shape) {
      case kShapeBox:
        return " Hộp " + Millimetres(k.BoxWeb) + "," + Millimetres(k.TopFlangeThickness) + "," +
               Millimetres(k.Width) + "," + Millimetres(k.Depth);
      case kShapeRound: return " ống " + Millimetres(k.OuterDiameter) + "," + Millimetres(k.WallThickness);
      case kShapeEqualAngle:
      case kShapeDoubleEqualAngle: return " " + angle(true);
      case kShapeUnequalAngle:
      case kShapeDoubleUnequalAngle: return " " + angle(false);
      case kShapeChannel: return " C" + FloatToField(0, k.Depth * cm_);
      case kShapeDoubleChannel: return " 2C" + FloatToField(0, k.Depth * cm_);
      case kShapeGeneral: return "Người dùng";
      // The shapes without a text of their own in this table are named as
      // the I tables name them.
      case kShapeNonPrismatic: return " " + WeldedIText(k);
      case kShapeRolledI: return " I" + RolledName(k.TableRow);
      default: return " " + std::to_string(k.Shape);
    }
  }

  void TrussRow(const Kpt& e, int s) {
    const KSection& k = e.Sections[s];
    const float sigma = At(e.SteelResults->SteelMaxSigma, s);
    const double area = cm_ * cm_;
    std::string line = Marker(e, s);
    line += PadLeft(TrussSection(k), 16);
    line += PadLeft(" " + Stress(sigma), 6);
    line += PadLeft(" " + FloatToField(0, k.Area * area), 6);
    line += PadLeft(" " + FloatToField(0, (k.Area - k.AGY) * area), 6);
    line += PadLeft(" " + (k.LAMMAX == 0 ? std::string("-") : FloatToField(0, k.LAMMAX)), 6);
    line += PadLeft(" " + FloatToField(2, Ratio(sigma, k.SteelStrengthAt)), 6);
    line += PadLeft(" " + TrussWord(k.OKSTRENGTH), 6);
    line += PadLeft(" " + TrussWord(k.OKSLENDER), 6);
    line += PadLeft(FloatToField(2, At(e.SteelResults->SteelSigmaRow, s)[kN] * t_), 9);
    Line(line);
  }

  const Model& model_;
  const EngineeringTables& tables_;
  double cm_, kg_, m_, t_;
  std::string out_;
};

bool WriteSteelResults(const Model& model, const EngineeringTables& tables, int kind,
                       const std::filesystem::path& path) {
  if (!WriteFileReplacing(path, SteelResultText(model, tables, kind))) {
    ShowNotice(LayoutOf(kind).createFailure + path.string());
    return false;
  }
  return true;
}

}  // namespace

std::string SteelResultPath(const Model& model, int kind) {
  return StripExtension(model.ModelPath) + LayoutOf(kind).extension;
}

std::string SteelResultText(const Model& model, const EngineeringTables& tables, int kind) {
  return SteelResultWriter(model, tables).Text(kind);
}

bool WriteSteelColumnResults(const Model& model, const EngineeringTables& tables, const std::filesystem::path& path) {
  return WriteSteelResults(model, tables, kSteelColumnResults, path);
}

bool WriteSteelBeamResults(const Model& model, const EngineeringTables& tables, const std::filesystem::path& path) {
  return WriteSteelResults(model, tables, kSteelBeamResults, path);
}

bool WriteSteelTrussResults(const Model& model, const EngineeringTables& tables, const std::filesystem::path& path) {
  return WriteSteelResults(model, tables, kSteelTrussResults, path);
}

void CheckSteelIColumns(Model& model, const SteelContext& context) { RunPass(model, kColumnPass, context); }
void CheckSteelIBeams(Model& model, const SteelContext& context) { RunPass(model, kBeamPass, context); }
void CheckSteelTrussMembers(Model& model, const SteelContext& context) { RunPass(model, kTrussPass, context); }

bool CheckSteelMembers(Model& model, EngineeringTables& tables) {
  if (!ModelFileExists(model.ModelPath)) {
    ShowNotice(kSteelModelMissingText);
    return false;
  }
  // Forces of a model analysed again outside, or combined before the groups
  // changed, would be checked as this model's.
  if (!KeptResultCurrent(model, KeptResult::CombinedForces)) return false;
  // Tables of headers only would read as a check that found nothing wrong.
  const auto toCheck = [](const Kpt& e) {
    return HoldsDesignDataOf(e, kDesignSteel) &&
           (e.MemberKind == kMemberColumn || e.MemberKind == kMemberBeam || e.MemberKind == kMemberTruss);
  };
  if (std::none_of(model.Elements.begin() + std::min<std::size_t>(1, model.Elements.size()), model.Elements.end(),
                   toCheck)) {
    ShowNotice(kNoMemberToDesignText);
    return false;
  }
  // From here the members' results are this check's: what was built from
  // the earlier ones (the frame drawing data) is stale.
  ResultBuilt(model, KeptResult::FrameDesign);
  ProgressSink& progress = Progress();
  progress.Begin("ZEB2000 - Thiết kế kiểm tra cấu kiện Thép theo TCVN5575-91");
  progress.SetLine(1, "Gán số liệu thiết kế.");
  CopySectionToStations(model);

  progress.SetLine(2, "Thiết kế kiểm tra cấu kiện.");
  SteelContext context{&tables, model.LengthUnit};
  {
    // A check that cannot judge a section tells why at every row of every
    // station: the user reads each reason once (the passes name the
    // members).
    ScopedDistinctNotices once;
    CheckSteelIColumns(model, context);
    progress.SetPosition(20);
    CheckSteelIBeams(model, context);
    progress.SetPosition(40);
    CheckSteelTrussMembers(model, context);
    progress.SetPosition(60);
  }

  progress.SetLine(3, "Ghi kết quả thiết kế kiểm tra cấu kiện.");
  bool ok = true;
  // Column, beam and truss files, kept where the report menu finds them.
  constexpr std::array<std::pair<int, std::size_t>, 3> kFiles = {
      {{kSteelColumnResults, kSteelColumnReport},
       {kSteelBeamResults, kSteelBeamReport},
       {kSteelTrussResults, kSteelTrussReport}}};
  for (const auto& [kind, slot] : kFiles) {
    const std::string path = SteelResultPath(model, kind);
    if (WriteSteelResults(model, tables, kind, path))
      model.DesignReportPaths[slot] = path;
    else
      ok = false;
  }
  progress.SetPosition(80);
  progress.SetPosition(100);
  progress.Finish();
  return ok;
}

}  // namespace zeb
