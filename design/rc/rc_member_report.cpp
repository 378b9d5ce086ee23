#include "design/rc/rc_member_report.h"

#include "core/kept_results.h"
#include "core/design_quantities.h"
#include "core/numbers.h"
#include "core/text.h"
#include "design/rc/frame_result_files.h"

namespace zeb {
namespace {

std::string Fixed(int decimals, double x) { return FloatToField(decimals, x); }
std::string Field(int decimals, double x, std::size_t width) { return PadLeft(FloatToField(decimals, x), width); }
std::string Blank(std::size_t width) { return std::string(width, ' '); }

template <class Row>
std::string RowName(const std::vector<Row>& table, int row) {
  return row >= 1 && row < static_cast<int>(table.size()) ? table[row].Name : std::string();
}

struct Units {
  double cm, m, t;
};

Units UnitsOf(const Model& model) {
  return {LengthUnitFactor(model.LengthUnit, kLengthCm), LengthUnitFactor(model.LengthUnit, kLengthM),
          ForceUnitFactor(model.ForceUnit, kForceT)};
}

std::string ElementLine(const Model& model, const Kpt& e, bool column, const Units& u) {
  const KSection& x = At(e.Sections, 1);
  std::string s = PadLeft(std::to_string(e.Number) + (column ? "  " : " --"), 5);
  if (model.SourceProgram == kSourceEtabs) s += "(" + ElementStoreyText(model, e) + " ) ";
  const bool round = x.Shape == kShapeRound;
  if (x.Shape == kShapeRectangle)
    s += "TD=CN;KT=" + Fixed(0, x.Width * u.cm) + "," + Fixed(0, x.Depth * u.cm);
  else if (round)
    s += "TD=Tròn;KT=" + Fixed(0, x.OuterDiameter * u.cm);
  s += ";a=" + Fixed(0, e.CoverA1 * u.cm);
  if (!round) s += "," + Fixed(0, e.CoverA2 * u.cm);
  s += ElementMaterialText(model, e, true);
  if (column) s += ";LD=" + Fixed(0, x.LAMX);
  return s;
}

std::string Pair(float area, float ratio) { return Field(2, area, 8) + Field(2, ratio * 100.0, 8); }

std::string ColumnRow(const Model& model, const Kpt& e, std::size_t k, int mode, const Units& u) {
  const KRcResults& r = e.RcResults;
  // A station the design refused in the plane shown (no steel) is marked
  // as the result files mark it.
  const bool refused = ColumnStationRefused(e, k, mode == 4 ? 3 : 2);
  std::string line = Blank(5) + PadLeft((refused ? "*" : "") + Fixed(2, At(e.Positions, k)), 8);
  const int code = model.DesignCode;
  const bool round = At(e.Sections, 1).Shape == kShapeRound;
  const bool plane = mode == 1 || mode == 3 || mode == 4;
  if (code == kCode5574Bs8110 || code == kCode356Bs8110 || round) {
    const StationDesignResult d = At(r.StationResults, k);
    line += Pair(d.AsTotal, d.RatioTotal) + Pair(d.AsTotal, d.RatioTotal);
  } else if (plane) {
    const StationDesignResult d = At(mode == 4 ? r.StationResults2 : r.StationResults, k);
    line += Pair(d.ColAsA1, d.ColRatioA1) + Pair(d.ColAsA2, d.ColRatioA2);
  } else {
    line += Blank(32);
  }
  line += Field(0, At(mode == 4 ? r.StirrupSpacing2 : r.StirrupSpacing, k) * 10.0, 7);
  const double moment = u.m * u.t;
  if (e.BarArrangement == 2) {
    line += PadLeft(Fixed(0, At(r.GoverningAxialA1, k) * u.t) + "/" + Fixed(0, At(r.GoverningAxialA2, k) * u.t), 10);
    line += PadLeft(Fixed(0, At(r.GoverningMomentA1, k) * moment) + "/" +
                        Fixed(0, At(r.GoverningMomentA2, k) * moment),
                    7);
    line += Field(2, At(r.GoverningShear, k) * u.t, 7);
  } else if (mode == 4) {
    line += Field(2, At(r.GoverningAxial2A1, k) * u.t, 10) + Field(2, At(r.GoverningMoment2A1, k) * moment, 7) +
            Field(2, At(r.GoverningShear2, k) * u.t, 7);
  } else if (plane) {
    line += Field(2, At(r.GoverningAxialA1, k) * u.t, 10) + Field(2, At(r.GoverningMomentA1, k) * moment, 7) +
            Field(2, At(r.GoverningShear, k) * u.t, 7);
  }
  return line;
}

std::string BeamRow(const Kpt& e, std::size_t k, const Units& u) {
  const KRcResults& r = e.RcResults;
  const StationDesignResult d = At(r.StationResults, k);
  // A face past its limit, or a station the design refused (no steel on
  // either face), is marked as the result files mark it.
  const bool over = BeamStationFailing(d);
  std::string line = Blank(5) + PadLeft((over ? "*" : "") + Fixed(2, At(e.Positions, k)), 8);
  line += Pair(d.AsA1, d.RatioA1) + Pair(d.AsA2, d.RatioA2);
  const bool end = k == 1 || k == e.StationCount;
  line += end ? Field(0, At(r.StirrupSpacing, k) * 10.0, 7) : Blank(7);
  const double moment = u.m * u.t;
  const float m1 = At(r.GoverningMomentA1, k), m2 = At(r.GoverningMomentA2, k);
  line += m1 >= 0.001f ? Field(2, m1 * moment, 10) : Blank(10);
  line += m2 <= 0.001f ? Field(2, m2 * moment, 7) : Blank(7);
  line += Field(2, At(r.GoverningShear, k) * u.t, 7);
  return line;
}

}  // namespace

std::string RcReportCaption(int kind, int resultViewMode, const std::string& current) {
  if (kind == kMemberBeam) return "Báo cáo chi tiết cấu kiện Dầm";
  if (kind == kMemberColumn) {
    if (resultViewMode == 1 || resultViewMode == 3) return "Báo cáo chi tiết cấu kiện Cột PM33";
    if (resultViewMode == 4) return "Báo cáo chi tiết cấu kiện Cột PM22";
  }
  return current;
}

std::vector<std::string> RcReportLabels(int kind) {
  if (kind == kMemberColumn)
    return {"Phần tử",   "Vị trí",     "Fa trái cm2", "Hàm lượng %", "Fa phải cm2",
            "Hàm lượng", "KC đai  mm", "Lực dọc Tấn", "MM Tấn Mét",  "Lực cắt Tấn"};
  return {"Phần tử",   "Vị trí",     "Fa dưới cm2",     "Hàm lượng %",     "Fa trên cm2",
          "Hàm lượng", "KC đai  mm", "MM dưới Tấn Mét", "MM trên Tấn Mét", "Lực cắt Tấn"};
}

const std::vector<int>& RcReportColumnWidths() {
  static const std::vector<int> widths = {5, 8, 8, 8, 8, 8, 7, 10, 7, 7};
  return widths;
}

std::vector<std::string> RcReportLines(const Model& model, std::size_t index, int kind, int resultViewMode) {
  std::vector<std::string> out;
  if (index < 1 || index > model.ElementCount()) return out;
  const Kpt& e = model.Elements[index];
  if (e.Selected == 0 || e.MemberKind != kind || (kind != kMemberColumn && kind != kMemberBeam)) return out;
  const Units u = UnitsOf(model);
  const bool column = kind == kMemberColumn;
  out.push_back(ElementLine(model, e, column, u));
  // A design older than its data or than the model file: the member is
  // listed with why, none of its numbers.
  if (std::string why = KeptResultStaleText(model, KeptResult::FrameDesign); !why.empty()) {
    out.push_back(std::move(why));
    return out;
  }
  const std::size_t n = e.StationCount;
  if (n == 0) return out;
  if (column) {
    for (std::size_t k : ColumnStations(e)) out.push_back(ColumnRow(model, e, k, resultViewMode, u));
  } else {
    for (std::size_t k = 1; k <= n; ++k) out.push_back(BeamRow(e, k, u));
  }
  return out;
}

std::string ElementSectionText(const KSection& s, const EngineeringTables& tables, int lengthUnit) {
  const double mmf = LengthUnitFactor(lengthUnit, kLengthMm);
  const double cm = LengthUnitFactor(lengthUnit, kLengthCm);
  const auto mm = [&](float v) { return Fixed(0, v * mmf); };
  const std::string count = std::to_string(s.ProfileCount);
  switch (s.Shape) {
    case kShapeRectangle: return "Chữ nhật " + mm(s.Width) + "x" + mm(s.Depth);
    case kShapeT:
      return "Chữ T " + mm(s.TopFlangeWidth) + "x" + mm(s.TopFlangeThickness) + "x" + mm(s.Width) + "x" + mm(s.Depth);
    case kShapeI:
      return "Chữ I " + mm(s.TopFlangeWidth) + "x" + mm(s.TopFlangeThickness) + "x" + mm(s.Width) + "x" +
             mm(s.Depth) + "x" + mm(s.BottomFlangeWidth) + "x" + mm(s.BottomFlangeThickness);
    case kShapeBox:
      return "Hộp " + mm(s.BoxWeb) + "x" + mm(s.TopFlangeThickness) + "x" + mm(s.Width) + "x" + mm(s.Depth);
    case kShapeRound: return "ống " + mm(s.OuterDiameter) + "x" + mm(s.WallThickness);
    case kShapeNonPrismatic:
      return "Ith(" + mm(s.Depth) + "x" + mm(s.TopFlangeWidth) + "x" + mm(s.WebThicknessC) + "x" +
             mm(s.FlangeThicknessC) + ")";
    case kShapeRolledI: return "I" + RowName(tables.ISectionTable, s.TableRow);
    case kShapeEqualAngle:
    case kShapeDoubleEqualAngle: return count + "L" + RowName(tables.EqualAngleTable, s.TableRow);
    case kShapeUnequalAngle:
    case kShapeDoubleUnequalAngle: return count + "L" + RowName(tables.UnequalAngleTable, s.TableRow);
    case kShapeChannel: return "C" + Fixed(0, s.Depth * cm);
    case kShapeDoubleChannel: return "2C" + Fixed(0, s.Depth * cm);
    case kShapeGeneral: return "Người dùng";
    default: return "";
  }
}

std::string ElementDataLine(const Model& model, const EngineeringTables& tables, std::size_t index) {
  if (index < 1 || index > model.ElementCount()) return "";
  const Kpt& e = model.Elements[index];
  const auto joint = [&](std::uint32_t position) {
    return position >= 1 && position <= model.NodeCount() ? std::to_string(model.Nodes[position].Number)
                                                           : std::string();
  };
  std::string line = PadLeft(std::to_string(e.Number), 4);
  if (model.SourceProgram == kSourceEtabs) {
    const std::string storey = ElementStoreyText(model, e);
    line += "  " + storey.substr(storey.find("  ") + 2);
  }
  line += Field(2, e.Length, 8);
  line += PadLeft(joint(e.JointI), 6);
  line += PadLeft(joint(e.JointJ), 8);
  line += PadLeft(std::to_string(e.StationCount), 8);
  line += PadLeft(e.Sections.size() > 1 ? ElementSectionText(e.Sections[1], tables, model.LengthUnit) : "", 22);
  const char* kind = e.MemberKind == kMemberColumn ? "Cột"
                     : e.MemberKind == kMemberBeam ? "Dầm"
                     : e.MemberKind == kMemberTruss ? "Dàn"
                                                    : "-";
  line += PadLeft(kind, 5);
  return line;
}

const std::vector<std::string>& ElementDataLabels() {
  static const std::vector<std::string> labels = {"Phần tử",    "Chiều dài", "Nút đầu", "Nút cuối",
                                                  "Số mặt cắt", "Tiết diện", "Cấu kiện"};
  return labels;
}

const std::vector<int>& ElementDataColumnWidths() {
  static const std::vector<int> widths = {4, 8, 6, 8, 8, 22, 5};
  return widths;
}

std::string RcReportPrintTitle(int designCode) {
  if (designCode == kCode356 || designCode == kCode356Bs8110)
    return "              |KET QUA THIET KE CAU KIEN BTCT THEO TCVN 356-2005       |";
  return "              |KET QUA THIET KE CAU KIEN BTCT THEO TCVN 5574-91        |";
}

const std::vector<std::string>& RcReportPrintHeadings() {
  static const std::vector<std::string> headings = {
      " Cau       VT      Fa     Ham      Fa     Ham   Kh/c     MoMen  MoMen LucCat",
      "Kien       MC    duoi   luong    tren   luong    dai       M3+    M3-     Q2",
      "                  cm2       %     cm2       %     mm       TM      TM      T"};
  return headings;
}

std::string ElementDataPrintTitle() { return "              |             SO DO CHI TIET PHAN TU                     |"; }

const std::vector<std::string>& ElementDataPrintHeadings() {
  static const std::vector<std::string> headings = {
      " Phần   Chiều   Nút     Nút      Số         Tiết diện      Cấu",
      "   tủ     dài   đầu    cuối    mặt cắt         mm         kiện", std::string(61, ' ')};
  return headings;
}

}  // namespace zeb
