#include "design/steel/member_report_lines.h"

#include "core/kept_results.h"
#include "core/numbers.h"
#include "core/text.h"

namespace zeb {
namespace {

template <class Row>
std::string RowName(const std::vector<Row>& table, int row) {
  return row >= 1 && row < static_cast<int>(table.size()) ? table[row].Name : std::string();
}

}  // namespace

std::string SteelReportCaption(int kind) {
  switch (kind) {
    case kMemberColumn: return "Báo cáo chi tiết cấu kiện Cột";
    case kMemberBeam: return "Báo cáo chi tiết cấu kiện Dầm";
    case kMemberTruss: return "Báo cáo chi tiết cấu kiện Dàn";
    default: return "";
  }
}

const std::vector<std::string>& SteelReportLabels() {
  static const std::vector<std::string> labels = {
      "Phần tử",       "Vị trí",           "Tiết diện",      "ứng suất pháp", "ứng suất tiếp",
      "Điều kiện bền", "Điều kiện ổn định", "Mômen Tấn Mét", "Lực dọc Tấn",   "Lực cắt Tấn"};
  return labels;
}

const std::vector<int>& SteelReportColumnWidths() {
  static const std::vector<int> widths = {5, 8, 10, 9, 7, 10, 7, 8, 8, 5};
  return widths;
}

std::string SteelReportSectionText(const KSection& s, const EngineeringTables& tables, int lengthUnit) {
  const double mm = LengthUnitFactor(lengthUnit, kLengthMm);
  const double cm = LengthUnitFactor(lengthUnit, kLengthCm);
  const std::string count = std::to_string(s.ProfileCount);
  switch (s.Shape) {
    case kShapeBox: return "Hộp " + FloatToField(0, s.Depth * mm);
    case kShapeRound: return "ống " + FloatToField(0, s.OuterDiameter * mm);
    case kShapeNonPrismatic: return "Ith " + FloatToField(0, s.Depth * mm);
    case kShapeRolledI: return "I" + RowName(tables.ISectionTable, s.TableRow) + std::string(7, ' ');
    case kShapeEqualAngle:
    case kShapeDoubleEqualAngle: return count + "L" + RowName(tables.EqualAngleTable, s.TableRow);
    case kShapeUnequalAngle:
    case kShapeDoubleUnequalAngle: return count + "L" + RowName(tables.UnequalAngleTable, s.TableRow);
    case kShapeChannel: return "C" + FloatToField(0, s.Depth * cm);
    case kShapeDoubleChannel: return "2C" + FloatToField(0, s.Depth * cm);
    case kShapeGeneral: return "User";
    default: return "";
  }
}

std::vector<std::string> SteelReportLines(const Model& model, const EngineeringTables& tables, std::size_t index,
                                          int kind) {
  std::vector<std::string> out;
  if (index < 1 || index > model.ElementCount()) return out;
  const Kpt& e = model.Elements[index];
  if (e.Selected == 0 || e.MemberKind != kind) return out;
  // A check older than its design data or forces, or than the model file:
  // its stresses and verdicts are not this data's, only why is listed.
  if (std::string why = KeptResultStaleText(model, KeptResult::FrameDesign); !why.empty()) {
    out.push_back(std::move(why));
    return out;
  }
  const double stress = ForceUnitFactor(model.ForceUnit, kForceKg) /
                        (LengthUnitFactor(model.LengthUnit, kLengthCm) * LengthUnitFactor(model.LengthUnit, kLengthCm));
  const double t = ForceUnitFactor(model.ForceUnit, kForceT);
  const double m = LengthUnitFactor(model.LengthUnit, kLengthM);
  const KSteelResults& r = e.SteelResults;
  const std::size_t n = std::min<std::size_t>(e.StationCount, TableCount(e.Sections));
  for (std::size_t s = 1; s <= n; ++s) {
    const KSection& k = e.Sections[s];
    std::string line = PadLeft(s == 1 ? std::to_string(e.Number) : std::string(), 5);
    line += PadLeft(FloatToField(2, At(e.Positions, s) * m), 8);
    line += PadLeft(SteelReportSectionText(k, tables, model.LengthUnit), 10);
    line += PadLeft(FloatToField(0, At(r.SteelMaxSigma, s) * stress), 9);
    line += PadLeft(FloatToField(0, At(r.SteelMaxTau, s) * stress), 7);
    line += PadLeft(k.OKSTRENGTH != 0 ? "Đạt" : "KoĐạt", 10);
    const bool stable = kind == kMemberTruss ? k.OKSLENDER != 0 : k.OKLOCAL != 0 && k.OKSTABILITY != 0;
    line += PadLeft(stable ? "Đạt" : "KoĐạt", 7);
    const ForceRow sigmaRow = At(r.SteelSigmaRow, s);
    const std::string moment = FloatToField(2, sigmaRow[kM33] * m * t);
    const std::string axial = FloatToField(2, sigmaRow[kN] * t);
    const std::string shear = FloatToField(2, At(r.SteelTauRow, s)[kQ22] * t);
    if (kind == kMemberColumn)
      line += PadLeft(moment, 8) + PadLeft(axial, 8) + PadLeft(shear, 5);
    else if (kind == kMemberBeam)
      line += PadLeft(moment, 8) + std::string(8, ' ') + PadLeft(shear, 5);
    else
      line += std::string(8, ' ') + PadLeft(axial, 8);
    out.push_back(std::move(line));
  }
  return out;
}

std::string MemberReportPrintText(const std::string& title, const std::vector<std::string>& headings,
                                  const std::vector<std::string>& lines) {
  std::string text = "              |========================================================|\n"
                     "              |CHUONG TRINH TO HOP NL THIET KE VA KIEM TRA CAU KIEN    |\n"
                     "              |                      oo0oo                             |\n";
  if (!title.empty()) text += title + "\n";
  text += "              =========================================================|\n\n";
  for (const std::string& h : headings) text += h + "\n";
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

std::string SteelReportPrintTitle(int designCode) {
  // The steel members are checked by TCVN 5575-91 under the steel code; the
  // concrete codes name their own standard.
  switch (designCode) {
    case kCodeSteel: return "              |KET QUA KIEM TRA CAU KIEN THEP THEO TCVN 5575-91        |";
    case kCode5574:
    case kCode5574Bs8110: return "              |KET QUA KIEM TRA CAU KIEN THEP THEO TCVN 5574-91        |";
    case kCode356:
    case kCode356Bs8110: return "              |KET QUA KIEM TRA CAU KIEN THEP THEO TCVN 356-2005       |";
    default: return "";
  }
}

const std::vector<std::string>& SteelReportPrintHeadings() {
  static const std::vector<std::string> headings = {
      "Phan  Vi tri  Tiet dien  ứngSuất ứngSuất   Đ.Kiện  Đ.Kiện  Mômen LựcDọc LựcCắt",
      " tu             (h)       pháp    tiếp       bền   ổ.định                     ",
      "        (m)      mm      kg/cm2  kg/cm2                   Tấn*mét  Tấn   Tấn  "};
  return headings;
}

}  // namespace zeb
