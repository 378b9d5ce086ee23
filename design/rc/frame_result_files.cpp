#include "design/rc/frame_result_files.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/design_quantities.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "design/rc/design_data_input.h"

namespace zeb {
namespace {

constexpr std::string_view kEol = "\r\n";

using Heading = std::array<const char*, 3>;
constexpr Heading kBeamHeading = {
    "Cấu  Khoảng  Fa     Hàm     Fa     Hàm    Khoảng         Mô men     Mô men       Lực cắt",
    "Kiện cách    dưới   lượng   trên   lượng  cách đai                                     ",
    "             cm2      %     cm2      %       mm          Tấn.mét    Tấn.Mét        Tấn "};
constexpr Heading kColumnHeading = {
    "Cấu  Khoảng  Fa     Hàm     Fa     Hàm    Khoảng         Mô men     Lực dọc     Lực cắt",
    "Kiện cách    phải   lượng   trái   lượng  cách đai                                     ",
    "             cm2      %     cm2      %       mm          Tấn.mét      Tấn          Tấn "};
constexpr Heading kColumnBsHeading = {
    "Cấu  Khoảng  Fa     Hàm     Khoảng         Mô men     Mô men     Lực dọc     Lực cắt",
    "Kiện cách    cột    lượng   cách đai        (1-2)      (1-3)                        ",
    "             cm2      %        mm          Tấn.mét    Tấn.mét      Tấn          Tấn "};
constexpr Heading kTotalsHeading = {
    "Cấu  Khoảng  Tổng     Hàm   Tổng     Hàm    Khoảng         Mô men     Lực dọc     Lực cắt",
    "Kiện cách    Fa2Z   lượng   Fa3Y   lượng  cách đai                                     ",
    "             cm2      %     cm2      %       mm           Tấn.mét      Tấn          Tấn "};
constexpr Heading kTrussHeading = {
    "Cấu  Khoảng  Fa     Hàm     Fa     Hàm    Khoảng         Lực dọc     Mô men          Lực cắt",
    "Kiện cách    phải   lượng   trái   lượng  cách đai                                          ",
    "             cm2      %     cm2      %       mm            Tấn       Tấn.Mét          Tấn"};
constexpr Heading kTrussBsHeading = {
    "Cấu  Khoảng  Fa     Hàm     Khoảng         Lực dọc    Mô men     Mô men     Lực cắt",
    "Kiện cách    cột    lượng   cách đai                   (1-2)      (1-3)            ",
    "             cm2      %        mm            Tấn      Tấn.mét    Tấn.Mét       Tấn "};

constexpr const char* kSpreadAroundText = "Thép phân bố đều theo chu vi.";

// Concrete names: grades 1..8 under the 5574 codes, classes 1..15 under the
// 356 codes (entry 0 unused).
constexpr std::array<const char*, 9> kGradeNames = {"",       ";BT=M150", ";BT=M200", ";BT=M250", ";BT=M300",
                                                    ";BT=M350", ";BT=M400", ";BT=M500", ";BT=M600"};
constexpr std::array<const char*, 16> kClassNames = {
    "",          ";BT=B3.5",  ";BT=B5.0",  ";BT=B7.5",  ";BT=B10.0", ";BT=B12.5", ";BT=B15.0", ";BT=B20.0",
    ";BT=B25.0", ";BT=B30.0", ";BT=B35.0", ";BT=B40.0", ";BT=B45.0", ";BT=B50.0", ";BT=B55.0", ";BT=B60.0"};

// Which table an element line or a row belongs to.
enum class Table { kBeam, kColumn2, kColumn3, kColumnTotals, kTruss };

// Factors from the model's units to those the files print: T.m, T, mm.
struct Factors {
  double moment = 1, force = 1, mm = 1;
};

Factors PrintFactors(const Model& model) {
  Factors f;
  f.force = ForceUnitFactor(model.ForceUnit, kForceT);
  f.moment = LengthUnitFactor(model.LengthUnit, kLengthM) * f.force;
  f.mm = LengthUnitFactor(model.LengthUnit, kLengthMm);
  return f;
}

bool UsesBsColumns(int code) { return code == kCode5574Bs8110 || code == kCode356Bs8110; }

std::string Fixed(int decimals, double x) { return FloatToField(decimals, x); }
std::string Col(std::string_view text, std::size_t width) { return PadLeft(text, width); }

// The results of one bending plane of an element.
struct Plane {
  const std::vector<StationDesignResult>* results;
  const std::vector<float>* spacing;
  const std::vector<float>* momentA1;
  const std::vector<float>* momentA2;
  const std::vector<float>* axialA1;
  const std::vector<float>* axialA2;
  const std::vector<float>* shear;
};

Plane PlaneOf(const KRcResults& r, Table table) {
  if (table == Table::kColumn3)
    return {&r.StationResults2,    &r.StirrupSpacing2,    &r.GoverningMoment2A1, &r.GoverningMoment2A2,
            &r.GoverningAxial2A1, &r.GoverningAxial2A2, &r.GoverningShear2};
  return {&r.StationResults,    &r.StirrupSpacing,    &r.GoverningMomentA1, &r.GoverningMomentA2,
          &r.GoverningAxialA1, &r.GoverningAxialA2, &r.GoverningShear};
}

class ResultWriter {
 public:
  explicit ResultWriter(const Model& model) : model_(model), f_(PrintFactors(model)) {}

  std::string& text() { return out_; }

  void Line(std::string_view s) {
    out_ += s;
    out_ += kEol;
  }

  // The header names the code each table of the file was designed with:
  // under codes 3 and 5 only the columns are designed by BS 8110, the beams
  // and truss members by the Vietnamese standard.
  void Header(int kind) {
    Line(Col("       Kết quả thiết kế kiểm tra cốt thép", 65));
    Line(Col(StandardText(model_.DesignCode, kind), 80));
    Line(Col("       -----------------         ", 65));
    Line("");
  }

  void BeamTable() {
    Title("Cấu kiện Dầm", kBeamHeading);
    for (std::size_t i = 1; i <= model_.ElementCount(); ++i) {
      const Kpt& el = model_.Elements[i];
      if (!Fits(el, Table::kBeam)) continue;
      Line("   " + ElementLine(el, Table::kBeam));
      const std::vector<std::size_t> stations = BeamStations(el);
      for (std::size_t k : stations) BeamRow(el, k, k == 1 || k == el.StationCount);
    }
  }

  // Columns of the plane of M33 (plane 2) or of M22 (plane 3).
  void ColumnTable(Table table) {
    const bool bs = table == Table::kColumn2 && UsesBsColumns(model_.DesignCode);
    Title(table == Table::kColumn2 ? "Cấu kiện Cột- Thép đặt theo phương trục 2/y"
                                   : "Cấu kiện Cột- Thép đặt theo phương trục 3/z",
          bs ? kColumnBsHeading : kColumnHeading);
    for (std::size_t i = 1; i <= model_.ElementCount(); ++i) {
      const Kpt& el = model_.Elements[i];
      if (!Fits(el, table)) continue;
      Line("   " + ElementLine(el, table));
      const Plane p = PlaneOf(el.RcResults, table);
      const bool round = FirstSection(el).Shape == kShapeRound;
      for (std::size_t k : ColumnStations(el)) {
        if (bs) {
          BsRow(el, p, k, false);
        } else {
          Line(SteelColumns(el, p, k, round) + Forces(el, p, k, round, false));
        }
      }
      if (round || bs) Line("   " + (round ? std::string(kSpreadAroundText) : BsBarsText(el)));
      // A minimum below the standard's is the engineer's choice, never taken
      // for the standard's.
      if (const std::string note = ColumnMinSteelNote(model_.DesignCode, el.MinSteelRatio); bs && !note.empty())
        Line("   " + note);
    }
  }

  void ColumnTotalsTable() {
    Title("Cấu kiện Cột- Tổng hợp thép cột", kTotalsHeading);
    for (std::size_t i = 1; i <= model_.ElementCount(); ++i) {
      const Kpt& el = model_.Elements[i];
      if (!Fits(el, Table::kColumnTotals)) continue;
      Line("   " + ElementLine(el, Table::kColumnTotals));
      if (FirstSection(el).Shape == kShapeRound) continue;
      const KRcResults& r = el.RcResults;
      for (std::size_t k : ColumnStations(el)) {
        const StationDesignResult s2 = At(r.StationResults, k);
        const StationDesignResult s3 = At(r.StationResults2, k);
        const double ratio2 = double(s2.ColRatioA1) + s2.ColRatioA2;
        const double ratio3 = double(s3.ColRatioA1) + s3.ColRatioA2;
        Line(Col(Position(el, k, ratio3 > 0.04), 10) + Col(Fixed(2, double(s2.ColAsA1) + s2.ColAsA2), 7) +
             Col(Fixed(2, ratio2 * 100), 8) + Col(Fixed(2, double(s3.ColAsA1) + s3.ColAsA2), 7) +
             Col(Fixed(2, ratio3 * 100), 8) + Col(Spacing(Ties(r, k)), 10) +
             Col(Pair(At(r.GoverningMomentA1, k), At(r.GoverningMoment2A1, k), f_.moment), 13) +
             Col(Pair(At(r.GoverningAxialA1, k), At(r.GoverningAxial2A1, k), f_.force), 12) +
             Col(Fixed(2, LargerShear(r, k) * f_.force), 12));
      }
    }
  }

  void TrussTable() {
    const bool bs = UsesBsColumns(model_.DesignCode);
    Title("Cấu kiện Dàn", bs ? kTrussBsHeading : kTrussHeading);
    for (std::size_t i = 1; i <= model_.ElementCount(); ++i) {
      const Kpt& el = model_.Elements[i];
      if (!Fits(el, Table::kTruss)) continue;
      Line(ElementLine(el, Table::kTruss));
      const Plane p = PlaneOf(el.RcResults, Table::kTruss);
      const bool round = FirstSection(el).Shape == kShapeRound;
      for (std::size_t k : EndStations(el)) {
        if (bs) {
          BsRow(el, p, k, true);
        } else {
          Line(SteelColumns(el, p, k, round) + Forces(el, p, k, round, true));
        }
      }
      if (round || bs) Line(Col(kSpreadAroundText, 32));
    }
  }

 private:
  static std::string StandardText(int code, int kind) {
    const bool bs = code == kCode5574Bs8110 || code == kCode356Bs8110;
    const char* vn = code == kCode356 || code == kCode356Bs8110 ? "TCVN 356-2005" : "TCVN 5574-91";
    const bool columns = kind == 3 || kind == 5 || kind == 6;
    std::string text = "Tiêu chuẩn sử dụng: ";
    switch (code) {
      case kCode5574:
      case kCode356:
      case kCode5574Bs8110:
      case kCode356Bs8110:
        if (!bs) text += vn;
        else if (columns) text += "BS8110";
        else if (kind == 1) text += std::string(vn) + ", cột BS8110";
        else text += vn;
        return text + " Kết cấu Bê tông cốt thép";
      default: return "";
    }
  }

  void Title(const char* title, const Heading& heading) {
    Line(title);
    for (const char* h : heading) Line(h);
  }

  static const KSection& FirstSection(const Kpt& el) { return el.Sections[1]; }

  // Concrete members whose first section the table can show; one without a
  // first section has nothing to show.
  static bool Fits(const Kpt& el, Table table) {
    if (!HoldsDesignDataOf(el, kDesignConcrete) || el.Sections.size() < 2) return false;
    const int shape = FirstSection(el).Shape;
    switch (table) {
      case Table::kBeam: return el.MemberKind == kMemberBeam && shape <= kShapeBox;
      case Table::kTruss: return el.MemberKind == kMemberTruss && (shape == kShapeRectangle || shape == kShapeRound);
      default: return el.MemberKind == kMemberColumn && (shape == kShapeRectangle || shape == kShapeRound);
    }
  }

  std::string Mm(float value) const { return Fixed(0, value * f_.mm); }

  std::string ElementLine(const Kpt& el, Table table) const {
    std::string s = Col(std::to_string(el.Number) + " ----- ", 8);
    if (model_.SourceProgram == kSourceEtabs) s += "(" + ElementStoreyText(model_, el) + " )";
    const KSection& x = FirstSection(el);
    switch (x.Shape) {
      case kShapeRectangle:
        s += "TD=CN;KT=";
        s += table == Table::kColumn3 ? Mm(x.Depth) + "," + Mm(x.Width) : Mm(x.Width) + "," + Mm(x.Depth);
        break;
      case kShapeT:
        s += "TD=T;KT=" + Mm(x.Width) + "," + Mm(x.Depth) + "," + Mm(x.TopFlangeWidth) + "," +
             Mm(x.TopFlangeThickness);
        break;
      case kShapeI:
        s += "TD=I;KT=" + Mm(x.Width) + "," + Mm(x.Depth) + "," + Mm(x.TopFlangeWidth) + "," +
             Mm(x.TopFlangeThickness) + "," + Mm(x.BottomFlangeWidth) + "," + Mm(x.BottomFlangeThickness);
        break;
      case kShapeBox:
        s += "TD=Hộp;KT=" + Mm(x.BoxWeb) + "," + Mm(x.BoxWeb2) + "," + Mm(x.Depth) + "," + Mm(x.TopFlangeWidth) +
             "," + Mm(x.TopFlangeThickness) + "," + Mm(x.BottomFlangeThickness);
        break;
      case kShapeRound: s += "TD=Tròn;KT=" + Mm(x.OuterDiameter); break;
      default: break;
    }
    s += ";a=" + Mm(el.CoverA1);
    if (x.Shape != kShapeRound) s += "," + Mm(el.CoverA2);
    s += ElementMaterialText(model_, el, table == Table::kTruss);
    if (table != Table::kBeam) s += ";ĐM=" + Fixed(0, x.LAMX);
    return s;
  }

  // A beam's rows: the first, the middle and the last station, each once.
  // The middle one lies nearest to half the last position, the later on a
  // tie.
  static std::vector<std::size_t> BeamStations(const Kpt& el) {
    const std::size_t n = el.StationCount;
    if (n == 0) return {};
    const double half = At(el.Positions, n) / 2.0;
    std::size_t mid = 1;
    double best = std::abs(At(el.Positions, 1) - half);
    for (std::size_t k = 2; k <= n; ++k) {
      const double d = std::abs(At(el.Positions, k) - half);
      if (d <= best) {
        best = d;
        mid = k;
      }
    }
    std::vector<std::size_t> out{1};
    if (mid != 1 && mid != n) out.push_back(mid);
    if (n != 1) out.push_back(n);
    return out;
  }

  static std::vector<std::size_t> EndStations(const Kpt& el) {
    const std::size_t n = el.StationCount;
    if (n == 0) return {};
    if (n == 1) return {1};
    return {1, n};
  }

  // Where a BS 8110 column's bars lie. A space model's rectangle holds its
  // face bars on the pair each station states (faces in the plane of M33,
  // along axis 2/y, or those faces 0 and the bars along axis 3/z), spread
  // evenly along each face; anything else round the perimeter.
  std::string BsBarsText(const Kpt& el) const {
    if (model_.ProblemKind != kProblemSpace || FirstSection(el).Shape != kShapeRectangle) return kSpreadAroundText;
    std::string on2, on3;
    for (std::size_t k : ColumnStations(el)) {
      const StationDesignResult s = At(el.RcResults->StationResults, k);
      if (s.AsTotal <= 0) continue;  // refused: no bars
      std::string& list = s.ColAsA1 > 0 || s.ColAsA2 > 0 ? on2 : on3;
      list += (list.empty() ? "" : ", ") + Fixed(2, At(el.Positions, k));
    }
    if (on2.empty() && on3.empty()) return kSpreadAroundText;
    constexpr const char* kPair = "Thép đặt đều trên hai cạnh theo phương trục ";
    if (on3.empty()) return std::string(kPair) + "2/y.";
    if (on2.empty()) return std::string(kPair) + "3/z.";
    return std::string(kPair) + "2/y tại " + on2 + "; trục 3/z tại " + on3 + ".";
  }

  static std::string Position(const Kpt& el, std::size_t k, bool flagged) {
    return (flagged ? "*" : "") + Fixed(2, At(el.Positions, k));
  }

  // The ties of a column station designed in both planes: the closer of
  // the two planes' spacings, 0 (a shear no stirrups carry) winning.
  static float Ties(const KRcResults& r, std::size_t k) {
    const float a = At(r.StirrupSpacing, k), b = At(r.StirrupSpacing2, k);
    return a == 0 || b == 0 ? 0 : std::min(a, b);
  }

  // The shear beside the ties of both planes: the larger of the two
  // planes' shears.
  static float LargerShear(const KRcResults& r, std::size_t k) {
    const float a = At(r.GoverningShear, k), b = At(r.GoverningShear2, k);
    return std::fabs(b) > std::fabs(a) ? b : a;
  }

  static std::string Spacing(float cm) { return cm == 0 ? "?" : Fixed(2, cm * 10.0); }

  // "a/b" of two values in print units, whole numbers.
  static std::string Pair(float a, float b, double factor) {
    return Fixed(0, a * factor) + "/" + Fixed(0, b * factor);
  }

  void BeamRow(const Kpt& el, std::size_t k, bool end) {
    const KRcResults& r = el.RcResults;
    const StationDesignResult s = At(r.StationResults, k);
    const float spacing = At(r.StirrupSpacing, k);
    std::string stirrups;
    // Inside the span the spacing shows only where it is closer than at the
    // first station.
    if (end || (spacing != 0 && spacing < At(r.StirrupSpacing, 1))) stirrups = Fixed(2, spacing * 10.0);
    const float m1 = At(r.GoverningMomentA1, k);
    const float m2 = At(r.GoverningMomentA2, k);
    Line(Col(Position(el, k, BeamStationFailing(s)), 10) + Col(Fixed(2, s.AsA1), 7) +
         Col(Fixed(2, s.RatioA1 * 100.0), 8) + Col(Fixed(2, s.AsA2), 7) + Col(Fixed(2, s.RatioA2 * 100.0), 8) +
         Col(stirrups, 10) + Col(m1 >= 0.0001 ? Fixed(2, m1 * f_.moment) : "", 13) +
         Col(m2 <= 0.0001 ? Fixed(2, m2 * f_.moment) : "", 13) +
         Col(Fixed(2, At(r.GoverningShear, k) * f_.force), 12));
  }

  // The steel and spacing columns of a column or truss row (plane 2 or 3
  // under the codes of 5574 and 356 columns). A station with no steel is
  // one the design refused (a designed one holds at least its minimum): it
  // is marked as a failing one is.
  std::string SteelColumns(const Kpt& el, const Plane& p, std::size_t k, bool round) const {
    const StationDesignResult s = At(*p.results, k);
    std::string out;
    if (round) {
      out = Col(Position(el, k, s.RatioTotal > 0.04 || s.AsTotal == 0), 10) + Col(Fixed(2, s.AsTotal), 7) +
            Col(Fixed(2, s.RatioTotal * 100.0), 8) + Col("", 7) + Col("", 8);
    } else {
      const double ratio = double(s.ColRatioA1) + s.ColRatioA2;
      out = Col(Position(el, k, ratio > 0.04 || (s.ColAsA1 == 0 && s.ColAsA2 == 0)), 10) + Col(Fixed(2, s.ColAsA1), 7) +
            Col(Fixed(2, s.ColRatioA1 * 100.0), 8) + Col(Fixed(2, s.ColAsA2), 7) +
            Col(Fixed(2, s.ColRatioA2 * 100.0), 8);
    }
    return out + Col(Spacing(At(*p.spacing, k)), 10);
  }

  // The force columns: moment, axial force, shear for columns; axial force,
  // moment, shear for truss members. Asymmetric rectangular sections show
  // both governing values of a face pair, whole.
  std::string Forces(const Kpt& el, const Plane& p, std::size_t k, bool round, bool truss) const {
    const bool pair = !round && el.BarArrangement == 2;
    const float m1 = At(*p.momentA1, k), n1 = At(*p.axialA1, k), v = At(*p.shear, k);
    const std::string moment = pair ? Pair(m1, At(*p.momentA2, k), f_.moment) : Fixed(2, m1 * f_.moment);
    const std::string axial = pair ? Pair(n1, At(*p.axialA2, k), f_.force) : Fixed(2, n1 * f_.force);
    std::string shear = Fixed(2, v * f_.force);
    if (!truss) return Col(moment, 13) + Col(axial, 12) + Col(shear, 12);
    // A symmetric rectangular truss member leaves out the bending it hardly
    // has.
    const bool quiet = !round && !pair;
    return Col(axial, 13) + Col(quiet && std::abs(m1) <= 0.001 ? "" : moment, 12) +
           Col(quiet && std::abs(v) <= 0.001 ? "" : shear, 12);
  }

  // A row of the BS 8110 column design: the total steel spread around the
  // section.
  void BsRow(const Kpt& el, const Plane& p, std::size_t k, bool truss) {
    const StationDesignResult s = At(*p.results, k);
    const double m1 = At(*p.momentA1, k) * f_.moment, m2 = At(*p.momentA2, k) * f_.moment;
    const double n1 = At(*p.axialA1, k) * f_.force, v = At(*p.shear, k) * f_.force;
    std::string row = Col(Position(el, k, s.RatioTotal > 0.06 || s.AsTotal == 0), 10) + Col(Fixed(2, s.AsTotal), 7) +
                      Col(Fixed(2, s.RatioTotal * 100.0), 8) + Col(Spacing(At(*p.spacing, k)), 10);
    if (truss) {
      row += Col(Fixed(2, n1), 13) + Col(Fixed(2, m1), 12) + Col(Fixed(2, m2), 12);
    } else {
      row += Col(Fixed(2, m1), 13) + Col(Fixed(2, m2), 12) + Col(Fixed(2, n1), 12);
    }
    Line(row + Col(Fixed(2, v), 11));
  }

  const Model& model_;
  Factors f_;
  std::string out_;
};

constexpr std::array<const char*, 7> kExtensions = {"", ".thp", ".tdm", ".tct", ".tdn", ".ct3", ".ctt"};

}  // namespace

std::string BarDesignResultPath(const Model& model, int kind) {
  if (kind < 1 || kind > 6) return "";
  return StripExtension(model.ModelPath) + kExtensions[kind];
}

std::string ElementStoreyText(const Model& model, const Kpt& el) {
  std::string name, label;
  if (el.StoreyIndex >= 1 && el.StoreyIndex <= model.StoreyCount()) {
    const KTange& storey = model.Storeys[el.StoreyIndex];
    name = storey.Name;
    if (el.PartIndex >= 1 && el.PartIndex <= storey.PartCount()) label = storey.Parts[el.PartIndex].Label;
  }
  return name + "  " + label;
}

std::string ElementMaterialText(const Model& model, const Kpt& el, bool padLowClasses) {
  std::string s;
  const int code = model.DesignCode;
  const int index = el.ConcreteGrade;
  if (code == kCode5574 || code == kCode5574Bs8110) {
    if (index >= 1 && index < int(kGradeNames.size())) s = kGradeNames[index];
  } else if (code == kCode356 || code == kCode356Bs8110) {
    if (index >= 1 && index < int(kClassNames.size())) {
      s = kClassNames[index];
      // The truss table keeps the three weakest classes as wide as the rest.
      if (padLowClasses && index <= 3) s += ' ';
    }
  }
  static const std::vector<std::string> names = RebarGroupItems();
  const auto group = [&](int g) { return g >= 1 && g <= int(names.size()) ? names[g - 1] : std::string(); };
  s += ";THD=" + group(el.MainSteelGroup) + ";TĐ=" + group(el.StirrupSteelGroup);
  s += "," + std::to_string(el.StirrupLegs) + "," + FloatToField(0, el.StirrupDiameter);
  return s;
}

bool WriteBarDesignResults(const Model& model, int kind, const std::filesystem::path& path) {
  ResultWriter w(model);
  w.Header(kind);
  switch (kind) {
    case 1:
      w.BeamTable();
      // A lone carriage return before the line end, as the summary has
      // always carried between its beam and column tables.
      w.Line("\r");
      w.ColumnTable(Table::kColumn2);
      w.TrussTable();
      break;
    case 2: w.BeamTable(); break;
    case 3: w.ColumnTable(Table::kColumn2); break;
    case 4: w.TrussTable(); break;
    case 5: w.ColumnTable(Table::kColumn3); break;
    case 6: w.ColumnTotalsTable(); break;
    default: break;
  }
  if (!WriteFileReplacing(path, w.text())) {
    ShowNotice("Không ghi được tệp tin " + path.string());
    return false;
  }
  return true;
}

}  // namespace zeb
