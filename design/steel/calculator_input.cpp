/*
 * Turns the texts typed in the two steel calculator windows into a section record, runs the
 * matching design or check on it and hands the result to a report. The I-section and truss halves
 * share one flow: fill functions put grade texts into the input, a reader parses the edits, and a
 * runner calls the reader, the calculation and the report writer in that order. A reader stops at
 * the first refused edit, shows a notice and returns that edit's identifier, and the runner then
 * ends without a report. The record is in tonnes and metres, so truss sizes typed in millimetres
 * or centimetres are converted here.
 */
#include "design/steel/calculator_input.h"

#include <algorithm>
#include <cmath>

#include "core/model.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "design/steel/axial_check.h"
#include "design/steel/calculator_reports.h"
#include "design/steel/icolumn_check.h"

namespace zeb {
namespace {

constexpr int kCalculatorSteps = 5000;  // the welded design loops' bound
constexpr int kAngleRows = 100;         // the angle search's bound

// What a field's value must be, said in the refusal that names the field.
struct Range {
  bool (*accept)(float);
  const char* rule;
};
// kAny accepts whatever parses, so its rule text never reaches a notice. The other two differ only
// at zero: a length of 0 is refused, a length factor of 0 is accepted.
constexpr Range kPositive{[](float v) { return v > 0; }, "phải lớn hơn 0"};
constexpr Range kNotNegative{[](float v) { return v >= 0; }, "không được nhỏ hơn 0"};
constexpr Range kAny{[](float) { return true; }, ""};

// Reads one edit as typed ("3,3" is 3.3); false (the reading stops there),
// with a notice naming the field, when the text is not a number or its value
// is out of range.
template <class Field>
bool ReadNamed(const std::string& text, float& value, Field field, Field& failed, const Range& range,
               const std::string& name) {
  if (ReadTypedSingle(text, value) && range.accept(value)) return true;
  failed = field;
  if (TrimView(text).empty()) return RefuseField(name, "chưa có số liệu");
  // The first test fails both for unreadable text and for a refused value, so a second parse tells
  // them apart: "abc" is reported as not a number, while "-2" under kPositive is reported with the
  // range's rule.
  float probe = 0;
  if (!ReadTypedSingle(text, probe)) return RefuseField(name, "\"" + text + "\" không phải là số");
  return RefuseField(name, range.rule);
}

// The fields' names as their forms label them.
std::string FieldName(IField field) {
  switch (field) {
    case IField::Length: return "Chiều dài cấu kiện (m)";
    case IField::FactorX: return "HS chiều dài trong MP";
    case IField::FactorY: return "HS chiều dài ngoài MP";
    case IField::Gamma: return "HS điều kiện làm việc";
    case IField::CompressionLimit: return kCompressionLimitLabel;
    case IField::Qy: return "Qy (T)";
    case IField::Mx: return "Mx (T.m)";
    case IField::N: return kAxialForceLabel;
    case IField::Mo: return "Mo (T.m)";
    case IField::Rkn: return "Cường độ kéo (nén) (T/m2)";
    case IField::Rc: return "Cường độ chịu cắt (T/m2)";
    case IField::Fy: return "Giới hạn chảy (T/m2)";
    case IField::E: return "Mô đun đàn hồi (T/m2)";
    case IField::H: return "H (m)";
    case IField::B: return "B (m)";
    case IField::Dtb: return "dtb (m)";
    case IField::Dtc: return "dtc (m)";
    case IField::ProportionBF: return "bct/h";
    case IField::ProportionTF: return "dtc/h";
    case IField::ProportionTW: return "dtb/h";
    case IField::None: break;
  }
  return {};
}
// Section and Second fall to the default because their labels change with the section kind; the
// truss reader passes those labels to ReadNamed itself.
std::string FieldName(TrussField field) {
  switch (field) {
    case TrussField::Length: return "Chiều dài cấu kiện (m)";
    case TrussField::FactorX: return "HS chiều dài trong MP";
    case TrussField::FactorY: return "HS chiều dài ngoài MP";
    case TrussField::Gamma: return "HS điều kiện làm việc";
    case TrussField::Limit: return "Độ mảnh giới hạn";
    case TrussField::N: return "Nz (- Lực nén) (T)";
    case TrussField::Agy: return "Diện tích giảm yếu cm2";
    case TrussField::Rkn: return "Cường độ (T/m2)";
    case TrussField::E: return "Mô đun đàn hồi (T/m2)";
    default: break;
  }
  return {};
}

// The type of the field selects the FieldName overload, so one template serves both windows.
template <class Field>
bool Read(const std::string& text, float& value, Field field, Field& failed, const Range& range) {
  return ReadNamed(text, value, field, failed, range, FieldName(field));
}

// Shows no notice, unlike Read. The runners use it for the report's factors, after the reader has
// already accepted the same texts.
float FloatOr(const std::string& text, float fallback) {
  float v = fallback;
  return ReadTypedSingle(text, v) ? v : fallback;
}

}  // namespace

// ----------------------------------------------------------- I members

std::string ISectionCaption(int memberKind) {
  return memberKind == kSteelColumn ? "Nhập số liệu thiết kế Cột thép chữ I" : "Nhập số liệu thiết kế Dầm thép chữ I";
}

// Overwrites whatever proportions were typed. Only the web ratio depends on the member kind: for a
// depth of 0.25 m, 0.018 gives a 4.5 mm web in a column and 0.015 gives 3.75 mm in a beam.
void ResetProportions(ISectionCalculatorInput& in) {
  in.ProportionBF = "0.460";
  in.ProportionTF = "0.022";
  in.ProportionTW = in.MemberKind == kSteelColumn ? "0.018" : "0.015";
}

// Grades count from 1, and a number outside the table leaves the grade and all four texts as they
// were. One kG/cm2 is 10 T/m2, so a table value of 2100 becomes "21000.00".
void FillGradeValues(ISectionCalculatorInput& in, const EngineeringTables& t, int grade) {
  if (grade < 1 || grade > t.PlateSteelCount()) return;
  const KThep& g = t.PlateSteelGrades[grade];
  in.Grade = grade;
  in.Rkn = FloatToField(2, g.Rkn * 10);
  in.Rc = FloatToField(2, g.Rc * 10);
  in.Fy = FloatToField(2, g.Fy * 10);
  in.E = FloatToField(2, g.E * 10);
}

// Parses everything into locals first and writes the section and the context only once every text
// is accepted, so a refused reading changes neither. The section is not cleared beforehand: fields
// not assigned below keep what the caller's record held.
IField ReadISectionInputs(const ISectionCalculatorInput& in, KSection& s, SteelContext& c) {
  IField failed = IField::None;
  float length = 0, fx = 0, fy = 0, gm = 0, limit = 0, q = 0, m = 0, n = 0, ms = 0, r = 0, rc = 0, fyield = 0, e = 0;
  const bool column = in.MemberKind == kSteelColumn;
  // The && chain stops at the first refusal, so its order decides which edit is named and only one
  // notice appears. Mx has to be read before Mo, because an empty Mo copies the value just read
  // into m.
  const bool ok = Read(in.Length, length, IField::Length, failed, kPositive) &&
                  Read(in.FactorX, fx, IField::FactorX, failed, kNotNegative) &&
                  Read(in.FactorY, fy, IField::FactorY, failed, kNotNegative) &&
                  Read(in.Gamma, gm, IField::Gamma, failed, kPositive) &&
                  Read(in.CompressionLimit, limit, IField::CompressionLimit, failed, kNotNegative) &&
                  Read(in.Qy, q, IField::Qy, failed, kAny) &&
                  Read(in.Mx, m, IField::Mx, failed, kAny) &&
                  (column ? Read(in.N, n, IField::N, failed, kPositive) : Read(in.N, n, IField::N, failed, kAny)) &&
                  (TrimView(in.Mo).empty() ? (ms = m, true) : Read(in.Mo, ms, IField::Mo, failed, kAny)) &&
                  Read(in.Rkn, r, IField::Rkn, failed, kPositive) &&
                  Read(in.Rc, rc, IField::Rc, failed, kPositive) && Read(in.Fy, fyield, IField::Fy, failed, kPositive) &&
                  Read(in.E, e, IField::E, failed, kPositive);
  if (!ok) return failed;
  float h = 0, b = 0, dtb = 0, dtc = 0;
  const bool rolled = in.Shape == kShapeRolledI;
  // A welded design sizes its plates from the proportions typed; a text
  // not read is refused, never taken as the proportions of the run before.
  float bf = 0, tf = 0, tw = 0;
  // Rolled sections skip both this block and the next, since their sizes come from a table row
  // rather than from typed proportions or plate sizes.
  if (in.Mode == kSteelDesign && !rolled &&
      !(Read(in.ProportionBF, bf, IField::ProportionBF, failed, kPositive) &&
        Read(in.ProportionTF, tf, IField::ProportionTF, failed, kPositive) &&
        Read(in.ProportionTW, tw, IField::ProportionTW, failed, kPositive)))
    return failed;
  if (in.Mode == kSteelCheck && !rolled &&
      !(Read(in.H, h, IField::H, failed, kPositive) && Read(in.B, b, IField::B, failed, kPositive) &&
        Read(in.Dtc, dtc, IField::Dtc, failed, kPositive) && Read(in.Dtb, dtb, IField::Dtb, failed, kPositive)))
    return failed;

  // Anything not rolled is stored as the built-up shape, whatever other number the input's Shape
  // holds.
  s.Shape = static_cast<std::uint8_t>(rolled ? kShapeRolledI : kShapeNonPrismatic);
  s.L0 = length;
  // The factors are stored only multiplied out: a 10 m member with a factor of 0.7 gets an
  // effective length of 7 m. The report needs the bare factors and therefore reads their texts
  // again.
  s.EffectiveLengthX = fx * length;
  s.EffectiveLengthY = fy * length;
  s.SteelFactorAt = gm;
  s.CompressionSlendernessAt = limit;
  s.Q = q;
  s.M = m;
  s.N = n;
  s.MS = ms;
  s.SteelStrengthAt = r;
  s.SteelShearStrengthAt = rc;
  s.FY = fyield;
  s.SteelModulusAt = e;
  if (in.Mode == kSteelDesign) {
    if (rolled) {
      // A rolled design enters the calculation at row 1 and ignores the row chosen in the window,
      // which counts only for a check.
      s.TableRow = 1;
    } else {
      c.IProportionBF = bf, c.IProportionTF = tf, c.IProportionTW = tw;
      // The plates follow from a depth of one fortieth of the length. With the beam defaults a 10
      // m member gets h = 0.25 m, b = 0.46 x 0.25 = 0.115 m, a web of 3.75 mm and flanges of 5.5
      // mm.
      s.Depth = length / 40;
      s.TopFlangeWidth = c.IProportionBF * s.Depth;
      s.WebThicknessC = c.IProportionTW * s.Depth;
      s.FlangeThicknessC = c.IProportionTF * s.Depth;
    }
  } else if (rolled) {
    s.TableRow = static_cast<std::uint8_t>(in.ISectionRow);
  } else {
    s.Depth = h;
    s.TopFlangeWidth = b;
    s.FlangeThicknessC = dtc;
    s.WebThicknessC = dtb;
  }
  s.OKSTRENGTH = s.OKSTABILITY = s.OKLOCAL = s.FOUND = s.PASS = 1;
  return IField::None;
}

bool RunISectionCalculator(const ISectionCalculatorInput& in, KSection& s, SteelContext& c,
                           const std::string& workingDir, std::string& reportPath) {
  // The texts are read before the tables are tested, so a bad edit is named even when no tables
  // are loaded.
  if (ReadISectionInputs(in, s, c) != IField::None || !c.Tables) return false;
  // The typed N is copied just below because the calculation receives the section by mutable
  // reference, while the report has to print the force and sign that were entered.
  const bool column = in.MemberKind == kSteelColumn;
  // N as typed: a compression when positive, whatever the member kind.
  const float typedN = s.N;
  // A beam pressed along its length is checked as the frame's check run
  // checks it; its design would size a beam for what only a column carries.
  const bool pressedBeam = !column && s.N > 0;
  // With N = 5 a beam design ends here with the notice; with N = -5, a pull, or with N = 0 it goes
  // on to the ordinary beam design.
  if (pressedBeam && in.Mode == kSteelDesign) {
    ShowNotice(kPressedBeamDesign);
    return false;
  }
  // The member kind is tested first, so a column never reaches the pressed beam branch. That
  // branch takes no mode or step bound because only a check can arrive there.
  const bool computed = column        ? DesignCheckIColumn(kCalculatorSteps, in.Mode, s, c)
                        : pressedBeam ? CheckPressedIBeam(s, c)
                                      : DesignCheckIBeam(kCalculatorSteps, in.Mode, s, c);
  if (!computed) return false;
  const auto path = CalculatorReportPath(column ? kColumnCalculatorReport : kBeamCalculatorReport, workingDir);
  // Set before the writing, so the caller knows the path even when the report could not be
  // created.
  reportPath = path.string();
  return WriteCalculatorReport(path, IMemberReportText(s, in.MemberKind, FloatOr(in.FactorX, 0),
                                                       FloatOr(in.FactorY, 0), *c.Tables, kLengthM, kForceT,
                                                       typedN));
}

// ------------------------------------------------------- truss members

namespace {

// Category 1 is element 0. The last row's zeros are not used as limits by the reader: for that
// category it takes the typed limit for both compression and tension.
const TrussCategory kCategories[kTrussCategoryCount] = {
    {"Thanh cánh,Thanh đứng ,Thanh xiên ở gối truyền lực", 120, 400},
    {"Thanh của dàn phẳng", 150, 400},
    {"Thanh của KC không gian và KC  cấu trúc hàn từ thép góc đơn", 150, 400},
    // Single angles bolted into a space structure buckle under their
    // eccentric joints as much as any pressed member of the table: held to
    // 180 in compression (400 is a tension-size value), as the text shows.
    {"Thanh của KC không gian và KC cấu trúc từ thép góc đơn lkết bu lông", 180, 350},
    {"Thanh cánh trên của dàn không gia cường trong qtrình lắp ráp", 200, 350},
    {"Thanh giằng, thanh sdụng giảm chiều dài ttoán của thanh khác", 150, 300},
    {"Thanh khác", 0, 0},
};

// Element k - 1 is section kind k, so the order must stay in step with the kind numbers the window
// passes. Count becomes the record's ProfileCount and also decides whether the second list is
// enabled.
const TrussSectionKind kKinds[kTrussSectionKindCount] = {
    {"1L đều cạnh", kShapeEqualAngle, 1, true},
    {"2L đều cạnh", kShapeDoubleEqualAngle, 2, true},
    {"1L không đều cạnh", kShapeUnequalAngle, 1, true},
    {"2L không đều cạnh", kShapeDoubleUnequalAngle, 2, true},
    {"1C", kShapeChannel, 1, false},
    {"2C", kShapeDoubleChannel, 2, false},
    {"ống", kShapeRound, 1, false},
    {"Hộp", kShapeBox, 1, false},
    {"Bất kỳ", kShapeGeneral, 1, false},
};

// Row 0 is skipped, so list position i stands for table row i + 1; ReadTrussInputs adds the 1
// back. A table with no rows past 0 gives an empty list.
template <class Table>
std::vector<std::string> Names(const Table& table) {
  std::vector<std::string> names;
  for (std::size_t i = 1; i < table.size(); ++i) names.push_back(table[i].Name);
  return names;
}

}  // namespace

// Numbers outside the range are clamped rather than refused: 0 gives the first category and 99 the
// last.
const TrussCategory& TrussCategoryAt(int category) {
  return kCategories[std::clamp(category, 1, kTrussCategoryCount) - 1];
}

const TrussSectionKind& TrussSectionKindAt(int kind) {
  return kKinds[std::clamp(kind, 1, kTrussSectionKindCount) - 1];
}

std::string TrussLimitText(int category, const std::string& typed) {
  if (category == kTrussCategoryCount) return typed;
  return FloatToField(0, TrussCategoryAt(category).LDN);
}

// Also called by the reader, so that a notice about a section size carries the label shown for
// that kind.
TrussSectionLists TrussListsFor(int kind, const EngineeringTables& t) {
  TrussSectionLists l;
  const TrussSectionKind& k = TrussSectionKindAt(kind);
  l.SectionLabel = "SH mặt cắt";
  l.SecondLabel = "Kiểu ghép";
  switch (k.Shape) {
    case kShapeEqualAngle:
    case kShapeDoubleEqualAngle:
    case kShapeUnequalAngle:
    case kShapeDoubleUnequalAngle:
    case kShapeChannel:
    case kShapeDoubleChannel: {
      const bool equal = k.Shape == kShapeEqualAngle || k.Shape == kShapeDoubleEqualAngle;
      const bool channel = k.Shape == kShapeChannel || k.Shape == kShapeDoubleChannel;
      l.Sections = channel ? Names(t.ChannelTable) : equal ? Names(t.EqualAngleTable) : Names(t.UnequalAngleTable);
      // Choices are 0-based list positions, so these defaults select table rows 2, 17 and 19.
      l.SectionChoice = channel ? 1 : equal ? 16 : 18;
      l.Seconds = {"Lưng", "Sống"};
      l.SecondChoice = 0;
      // How two profiles are joined matters only for a pair; a single profile still gets the list,
      // but disabled.
      l.SecondEnabled = k.Count == 2;
      break;
    }
    case kShapeRound:
    case kShapeBox:
      // Position p holds 10(p + 1) mm, so position 9 is 100 mm. The walls below run from 1 mm,
      // which makes their position 9 equal to 10 mm.
      for (int mm = 10; mm <= 300; mm += 10) l.Sections.push_back(std::to_string(mm));
      l.SectionChoice = 9;  // "100"
      for (int mm = 1; mm <= 15; ++mm) l.Seconds.push_back(std::to_string(mm));
      l.SecondChoice = 9;  // "10"
      l.SecondEnabled = true;
      l.SectionLabel = "D mm";
      l.SecondLabel = "d mm";
      break;
    default:
      // A general section is typed, not picked: both lists stay empty and both choices keep their
      // -1.
      l.SecondEnabled = true;
      l.SectionLabel = "Diện tích cm2";
      l.SecondLabel = "MM quán tính cm4";
      break;
  }
  return l;
}

void FillTrussGradeValues(TrussCalculatorInput& in, const EngineeringTables& t, int grade) {
  if (grade < 1 || grade > t.PlateSteelCount()) return;
  in.Grade = grade;
  in.Rkn = FloatToField(2, t.PlateSteelGrades[grade].Rkn * 10);
  in.E = FloatToField(2, t.PlateSteelGrades[grade].E * 10);
}

// As with the I-section reader, the record is touched only after every text has been accepted.
TrussField ReadTrussInputs(const TrussCalculatorInput& in, KSection& s, const EngineeringTables& t) {
  TrussField failed = TrussField::None;
  float length = 0, fx = 0, fy = 0, gm = 0, n = 0, agy = 0, r = 0, e = 0;
  float ldn = TrussCategoryAt(in.Category).LDN, ldk = TrussCategoryAt(in.Category).LDK;
  const bool typedLimit = in.Category == kTrussCategoryCount;
  if (!(Read(in.Length, length, TrussField::Length, failed, kPositive) &&
        Read(in.FactorX, fx, TrussField::FactorX, failed, kNotNegative) &&
        Read(in.FactorY, fy, TrussField::FactorY, failed, kNotNegative) &&
        Read(in.Gamma, gm, TrussField::Gamma, failed, kPositive) &&
        (!typedLimit || Read(in.Limit, ldn, TrussField::Limit, failed, kPositive)) &&
        Read(in.N, n, TrussField::N, failed, kAny) && Read(in.Agy, agy, TrussField::Agy, failed, kNotNegative) &&
        Read(in.Rkn, r, TrussField::Rkn, failed, kPositive) && Read(in.E, e, TrussField::E, failed, kPositive)))
    return failed;
  // The last category has one edit for two limits: a typed 150 holds the member to 150 in
  // compression and in tension.
  if (typedLimit) ldk = ldn;
  const TrussSectionKind& kind = TrussSectionKindAt(in.SectionKind);
  float first = 0, second = 0;
  const bool sized = kind.Shape == kShapeRound || kind.Shape == kShapeBox || kind.Shape == kShapeGeneral;
  // Only these kinds take sizes from the two texts; angles and channels are identified by their
  // list position.
  if (sized) {
    const TrussSectionLists labels = TrussListsFor(in.SectionKind, t);
    if (!(ReadNamed(in.SectionText, first, TrussField::Section, failed, kPositive, labels.SectionLabel) &&
          ReadNamed(in.SecondText, second, TrussField::Second, failed, kPositive, labels.SecondLabel)))
      return failed;
  }
  // Cleared so that dimensions of a previously chosen shape do not linger in the record; the
  // assignments below fill only the fields the current shape needs.
  s = KSection{};
  s.Shape = static_cast<std::uint8_t>(kind.Shape);
  s.ProfileCount = static_cast<std::uint8_t>(kind.Count);
  const int row = in.SectionChoice + 1;
  switch (kind.Shape) {
    case kShapeChannel:
    case kShapeDoubleChannel:
      // A position outside the channel table leaves the row and sizes at the cleared record's
      // values. Table sizes are divided by 1000, so 200 becomes 0.2 m.
      if (row >= 1 && row < static_cast<int>(t.ChannelTable.size())) {
        const ktdtC& c = t.ChannelTable[row];
        s.TableRow = static_cast<std::uint8_t>(row);
        s.Depth = static_cast<float>(c.H / 1000);
        s.TopFlangeWidth = static_cast<float>(c.b / 1000);
        s.WebThicknessC = static_cast<float>(c.d / 1000);
        s.FlangeThicknessC = static_cast<float>(c.t / 1000);
      }
      break;
    case kShapeRound:
      s.OuterDiameter = first / 1000;
      s.WallThickness = second / 1000;
      break;
    case kShapeBox:
      // The box is square with one wall thickness: 100 and 10 give sides of 0.1 m and four plates
      // of 0.01 m.
      s.Width = s.Depth = first / 1000;
      s.BoxWeb = s.BoxWeb2 = s.TopFlangeThickness = s.BottomFlangeThickness = second / 1000;
      break;
    case kShapeGeneral:
      // One inertia is asked for: the member buckles with it in either
      // plane, over the length of that plane.
      s.Area = first / 1e4f;
      // Typed in cm4, and 1 m4 is 1e8 cm4, so 5000 becomes 5e-5. The area above goes from cm2 to
      // m2 by 1e4: 50 becomes 0.005.
      s.InertiaMajor = s.InertiaMinor = second / 1e8f;
      break;
    default:  // angles: the row is read for a check, searched in a design
      if (in.Mode == kSteelCheck) s.TableRow = static_cast<std::uint8_t>(row);
      break;
  }
  int gusset = 0;
  ParseInt(in.Gusset, gusset);
  // The gap is held in one byte, so the value is clamped before the cast: 300 is stored as 255
  // instead of wrapping to 44.
  s.ProfileGap = static_cast<std::uint8_t>(std::clamp(gusset, 0, 255));
  s.L0 = length;
  s.EffectiveLengthX = fx * length;
  s.EffectiveLengthY = fy * length;
  s.SteelFactorAt = gm;
  s.CompressionSlendernessAt = ldn;
  s.TensionSlendernessAt = ldk;
  s.N = n;
  s.AGY = agy / 1e4f;
  s.SteelStrengthAt = r;
  s.SteelModulusAt = e;
  s.PASS = s.FOUND = s.OKSTRENGTH = s.OKSLENDER = 1;
  return TrussField::None;
}

bool RunTrussCalculator(const TrussCalculatorInput& in, KSection& s, const SteelContext& c,
                        const std::string& workingDir, std::string& reportPath) {
  // The tables are tested first here because the reader takes them by reference.
  if (!c.Tables || ReadTrussInputs(in, s, *c.Tables) != TrussField::None) return false;
  // A design asked for a kind that cannot be searched, such as a pipe, is run as a check of the
  // sizes entered.
  const bool design = in.Mode == kSteelDesign && TrussSectionKindAt(in.SectionKind).CanDesign;
  const bool computed = design ? DesignOrCheckAngleMember(kAngleRows, s, c) : CheckAxialMember(0, s, c);
  if (!computed) return false;
  const auto path = CalculatorReportPath(kTrussCalculatorReport, workingDir);
  reportPath = path.string();
  return WriteCalculatorReport(path, TrussReportText(s, FloatOr(in.FactorX, 0), FloatOr(in.FactorY, 0), *c.Tables,
                                                     kLengthM, kForceT));
}

}  // namespace zeb
