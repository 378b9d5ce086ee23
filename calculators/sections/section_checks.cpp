/*
 * Turns the typed texts of a single-section form into numbers in the calculator record and stops
 * at the first one that does not fit. RowsOf lists a form's fields in reading order with their
 * tests, FieldOf finds the record member a field fills, and CheckSectionInputs walks that list.
 * ReadBeamForm and ReadColumnForm wrap the walk with the member name, the concrete factor and the
 * given steel. Values go straight into the caller's record, so a refusal leaves the fields before
 * it already changed. CheckMode is only read here, so the caller must set it first.
 */
#include "calculators/sections/section_checks.h"

#include <cmath>

#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {

namespace {

using In = SectionInput;

// None skips the range test, but the text must still be a number. Legs is read as a whole number
// from 1 to 255 instead of as a single.
enum class Test { None, AtLeast0, Above0, Legs };

struct Row {
  In field;
  Test test;
  const char* message;  // null: the common message of the field
};

constexpr char kWidth[] = " Chiều rộng của tiết diện không thể nhỏ hơn 0.";
constexpr char kHeight[] = " Chiều cao của tiết diện không thể nhỏ hơn 0.";
constexpr char kLegs[] = " Số nhánh cốt đai không thể nhỏ hơn 0.";
// The stirrup routines take the count as a byte: a larger count would wrap.
constexpr char kLegsAbove255[] = " Số nhánh cốt đai không thể lớn hơn 255.";

// Serves the rows whose message is null. The flange and web fields have no case and would give an
// empty text, so their rows must carry their own message.
const char* CommonMessage(In f) {
  switch (f) {
    case In::Width:
      return kWidth;
    case In::Height:
      return kHeight;
    case In::CoverBottom:
      return " Lớp bảo vệ cốt thép phía dưới không thể nhỏ hơn 0.";
    case In::CoverTop:
      return " Lớp bảo vệ cốt thép phía trên không thể nhỏ hơn 0.";
    case In::CoverLeft:
    case In::BiaxialCoverLeft:
      return " Lớp bảo vệ cốt thép phía trái không thể nhỏ hơn 0.";
    case In::CoverRight:
    case In::BiaxialCoverRight:
      return " Lớp bảo vệ cốt thép phía phải không thể nhỏ hơn 0.";
    case In::CoverRound:
      return " Lớp bảo vệ cốt thép không thể nhỏ hơn 0.";
    case In::MinRatio:
      return " Hàm lượng thép tối thiểu không thể nhỏ hơn 0.";
    case In::Legs:
      return kLegs;
    case In::StirrupDiameter:
      return " Đường kính thép đai không thể nhỏ hơn 0.";
    case In::Length:
      return " Chiều dài tính toán của cột không thể nhỏ hơn 0.";
    case In::Diameter:
      return " Đường kính của tiết diện không thể nhỏ hơn 0.";
    case In::AxialForce:
      return kAxialForceMessage;
    default:
      return "";
  }
}

// The rows shared by the beam checks from the bottom cover to the shear.
const std::vector<Row>& BeamTail() {
  static const std::vector<Row> rows{
      {In::CoverBottom, Test::AtLeast0, nullptr}, {In::CoverTop, Test::AtLeast0, nullptr},
      {In::MinRatio, Test::AtLeast0, nullptr},    {In::Legs, Test::Legs, nullptr},
      {In::StirrupDiameter, Test::Above0, nullptr}, {In::Moment, Test::None, nullptr},
      {In::Shear, Test::None, nullptr}};
  return rows;
}

// Gives the fields of a form in the order they are read, which also decides the failure reported
// first. A field left out here is neither read from its text nor tested by the walk.
std::vector<Row> RowsOf(SectionForm form) {
  std::vector<Row> rows;
  // Appends, so it must follow the assignment to rows, which would otherwise throw the appended
  // rows away.
  const auto tail = [&rows](const std::vector<Row>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
  switch (form) {
    case SectionForm::RectBeam:
      rows = {{In::Width, Test::AtLeast0, nullptr}, {In::Height, Test::AtLeast0, nullptr}};
      tail(BeamTail());
      break;
    case SectionForm::TeeBeam:
      rows = {{In::Width, Test::AtLeast0, nullptr},
              {In::Height, Test::AtLeast0, nullptr},
              {In::FlangeWidth, Test::AtLeast0, " Chiều rộng cánh của tiết diện chữ T không thể nhỏ hơn 0."},
              {In::FlangeThickness, Test::AtLeast0, " Chiều cao cánh của tiết diện chữ T không thể nhỏ hơn 0."}};
      tail(BeamTail());
      break;
    case SectionForm::IBeam:
      rows = {{In::Width, Test::AtLeast0, nullptr},
              {In::Height, Test::AtLeast0, nullptr},
              {In::FlangeWidth, Test::AtLeast0, " Chiều rộng cánh trên của tiết diện chữ I không thể nhỏ hơn 0."},
              {In::FlangeThickness, Test::AtLeast0, " Chiều cao cánh trên của tiết diện chữ I không thể nhỏ hơn 0."},
              {In::BottomFlangeWidth, Test::AtLeast0,
               " Chiều rộng cánh dưới của tiết diện chữ I không thể nhỏ hơn 0."},
              {In::BottomFlangeThickness, Test::AtLeast0, " Chiều cao cánh của tiết diện chữ I không thể nhỏ hơn 0."}};
      tail(BeamTail());
      break;
    case SectionForm::BoxBeam:
      // The overall width of a box is held in FlangeWidth, hence the plain width message. Width
      // itself has no row, because ReadBeamForm derives it from the two webs.
      rows = {{In::FlangeWidth, Test::AtLeast0, kWidth},
              {In::Height, Test::AtLeast0, nullptr},
              {In::FlangeThickness, Test::AtLeast0, " Chiều cao cánh trên của tiết diện hộp không thể nhỏ hơn 0."},
              {In::BottomFlangeThickness, Test::AtLeast0,
               " Chiều cao cánh dưới của tiết diện hộp không thể nhỏ hơn 0."},
              {In::WebLeft, Test::AtLeast0, " Chiều rộng sườn trái của tiết diện hộp không thể nhỏ hơn 0."},
              {In::WebRight, Test::AtLeast0, " Chiều rộng sườn phải của tiết diện hộp không thể nhỏ hơn 0."}};
      tail(BeamTail());
      break;
    case SectionForm::RectColumn:
      rows = {{In::Width, Test::AtLeast0, nullptr},         {In::Height, Test::AtLeast0, nullptr},
              {In::Length, Test::Above0, nullptr},          {In::CoverLeft, Test::AtLeast0, nullptr},
              {In::CoverRight, Test::AtLeast0, nullptr},    {In::MinRatio, Test::AtLeast0, nullptr},
              {In::Legs, Test::Legs, nullptr},              {In::StirrupDiameter, Test::Above0, nullptr},
              {In::Moment, Test::None, nullptr},            {In::AxialForce, Test::Above0, nullptr},
              {In::LongTermMoment, Test::None, nullptr},    {In::LongTermAxialForce, Test::None, nullptr},
              {In::Shear, Test::None, nullptr}};
      break;
    case SectionForm::RoundColumn:
      // There is no row for the stirrup legs: CheckSectionInputs fixes them at 2 for this form.
      // The axial force takes any number, while the rectangular column refuses 0 and below.
      rows = {{In::Diameter, Test::AtLeast0, nullptr},      {In::Length, Test::Above0, nullptr},
              {In::CoverRound, Test::AtLeast0, nullptr},    {In::MinRatio, Test::AtLeast0, nullptr},
              {In::StirrupDiameter, Test::Above0, nullptr}, {In::Moment, Test::None, nullptr},
              {In::AxialForce, Test::None, nullptr},        {In::LongTermMoment, Test::None, nullptr},
              {In::LongTermAxialForce, Test::None, nullptr}, {In::Shear, Test::None, nullptr}};
      break;
    case SectionForm::BiaxialColumn:
      rows = {{In::Width, Test::AtLeast0, nullptr},            {In::Height, Test::AtLeast0, nullptr},
              {In::Length, Test::Above0, nullptr},             {In::BiaxialCoverLeft, Test::AtLeast0, nullptr},
              {In::BiaxialCoverRight, Test::AtLeast0, nullptr}, {In::MinRatio, Test::AtLeast0, nullptr},
              {In::Legs, Test::Legs, nullptr},                 {In::StirrupDiameter, Test::Above0, nullptr},
              {In::Moment, Test::None, nullptr},               {In::MomentY, Test::None, nullptr},
              {In::AxialForce, Test::None, nullptr},           {In::Shear, Test::None, nullptr}};
      break;
    case SectionForm::TensionColumn:
      // Has no length row, so MemberLength keeps its old value, although the effective length
      // factor is still read because IsColumn holds for this form.
      rows = {{In::Width, Test::AtLeast0, nullptr},      {In::Height, Test::AtLeast0, nullptr},
              {In::CoverLeft, Test::AtLeast0, nullptr},  {In::CoverRight, Test::AtLeast0, nullptr},
              {In::MinRatio, Test::AtLeast0, nullptr},   {In::Legs, Test::Legs, nullptr},
              {In::StirrupDiameter, Test::Above0, nullptr}, {In::Moment, Test::None, nullptr},
              {In::AxialForce, Test::Above0, nullptr},   {In::Shear, Test::None, nullptr}};
      break;
  }
  return rows;
}

// Relies on the order of SectionForm: the beam forms come before RectColumn and the column forms
// start with it. A new form must be placed on the right side of that border.
bool IsColumn(SectionForm f) { return f >= SectionForm::RectColumn; }

// Returns the address of the float in s that a field fills. Legs, Factor and None give null, and
// the callers dereference without a test, so a numeric field added to RowsOf needs a case here
// too.
float* FieldOf(SectionForm form, In f, CalculatorRecord& s) {
  switch (f) {
    case In::Width: return &s.Width;
    case In::Height: return &s.Height;
    case In::FlangeWidth: return &s.FlangeWidth;
    case In::FlangeThickness: return &s.FlangeThickness;
    case In::BottomFlangeWidth: return &s.BottomFlangeWidth;
    case In::BottomFlangeThickness: return &s.BottomFlangeThickness;
    case In::WebLeft: return &s.WebLeft;
    case In::WebRight: return &s.WebRight;
    case In::Diameter: return &s.Diameter;
    case In::Length: return &s.MemberLength;
    case In::EffectiveLength: return &s.EffectiveLengthFactor;
    case In::CoverBottom: return &s.CoverBottom;
    case In::CoverTop: return &s.CoverTop;
    case In::CoverLeft: return &s.CoverLeft;
    case In::CoverRight: return &s.CoverRight;
    case In::CoverRound: return &s.CoverRound;
    case In::BiaxialCoverLeft: return &s.BiaxialCoverLeft;
    case In::BiaxialCoverRight: return &s.BiaxialCoverRight;
    case In::MinRatio: return &s.MinRatio;
    case In::StirrupDiameter: return &s.StirrupDiameter;
    case In::Moment: return form == SectionForm::BiaxialColumn ? &s.MomentX : &s.Moment;
    case In::MomentY: return &s.MomentY;
    case In::AxialForce: return &s.AxialForce;
    case In::LongTermMoment: return &s.LongTermMoment;
    case In::LongTermAxialForce: return &s.LongTermAxialForce;
    case In::Shear: return &s.ShearForce;
    case In::SteelBottom: return &s.SteelAreaBottom;
    case In::SteelTop: return &s.SteelAreaTop;
    default: return nullptr;
  }
}

CalculatorShape ShapeOf(SectionForm f) {
  switch (f) {
    case SectionForm::TeeBeam: return kCalcT;
    case SectionForm::IBeam: return kCalcI;
    case SectionForm::BoxBeam: return kCalcBox;
    case SectionForm::RoundColumn: return kCalcRound;
    default: return kCalcRectangle;
  }
}

SectionCheck Refuse(In field, std::string message) {
  SectionCheck c;
  c.ok = false;
  c.focus = field;
  c.messages.push_back(std::move(message));
  return c;
}

}  // namespace

// A field with no entry reads as an empty text; the static string lets that case return a
// reference that stays valid as well.
const std::string& SectionTexts::Text(SectionInput field) const {
  static const std::string empty;
  const auto it = edits.find(field);
  return it == edits.end() ? empty : it->second;
}

std::string SectionInputLabel(SectionForm form, SectionInput f) {
  const bool box = form == SectionForm::BoxBeam;
  switch (f) {
    case In::Width: return "Chiều rộng B";
    case In::Height: return "Chiều cao H";
    case In::FlangeWidth: return box ? "Chiều rộng B" : "Chiều rộng Bct";
    case In::FlangeThickness: return "Chiều cao Hct";
    case In::BottomFlangeWidth: return "Chiều rộng Bcd";
    case In::BottomFlangeThickness: return "Chiều cao Hcd";
    case In::WebLeft: return "Chiều dày Bst";
    case In::WebRight: return "Chiều dày Bsp";
    case In::Diameter: return "Đường kính D";
    case In::Length: return "Chiều dài";
    case In::EffectiveLength: return "Hệ số";
    case In::CoverBottom: return "Phía dưới a";
    case In::CoverTop: return "Phía trên a'";
    case In::CoverLeft: return "Phương H act";
    case In::CoverRight: return "Phương B acp";
    case In::CoverRound: return "Khoảng cách abv";
    case In::BiaxialCoverLeft: return "Phương H ach";
    case In::BiaxialCoverRight: return "Phương B acb";
    case In::MinRatio: return "Hàm lượng tối thiểu %";
    case In::Legs: return "Số nhánh thép đai";
    case In::StirrupDiameter: return "Đường kính thép đai";
    case In::Moment: return form == SectionForm::BiaxialColumn ? "Mô men H" : "Mô men";
    case In::MomentY: return "Mô men B";
    case In::AxialForce: return "Lực dọc";
    case In::LongTermMoment: return "Mô men dài hạn";
    case In::LongTermAxialForce: return "Lực dọc dài hạn";
    case In::Shear: return "Lực cắt";
    case In::SteelBottom:
      if (form == SectionForm::RoundColumn || form == SectionForm::BiaxialColumn) return "Toàn TDiện (cm2)";
      return IsColumn(form) ? "Phía trái (cm2)" : "Phía dưới (cm2)";
    case In::SteelTop: return IsColumn(form) ? "Phía phải (cm2)" : "Phía trên (cm2)";
    case In::Factor: return "HSĐK làm việc BT";
    default: return {};
  }
}

std::string WrongDataMessage(SectionForm form, SectionInput field) {
  return "Sai kiểu dữ liệu: " + SectionInputLabel(form, field) + ".";
}

// Fills the record in steps: list choices, the column factor, the shape, then the rows of RowsOf.
// It returns at the first failure, so the order of the steps decides which message is shown.
SectionCheck CheckSectionInputs(SectionForm form, const SectionTexts& t, CalculatorRecord& s) {
  // List positions count from 0 and the record's codes from 1: the third item, position 2, is
  // stored as 3, and no choice, -1, is stored as 0.
  s.ConcreteGrade = static_cast<std::uint8_t>(t.concreteItem + 1);
  s.MainSteelGroup = static_cast<std::uint8_t>(t.mainGroupItem + 1);
  s.StirrupSteelGroup = static_cast<std::uint8_t>(t.stirrupGroupItem + 1);
  if (IsColumn(form)) {
    // The factor shows the restraint's own value, or what was typed after
    // "Khác...": either way it is the one the design takes.
    if (!ReadTypedSingle(t.Text(In::EffectiveLength), s.EffectiveLengthFactor))
      return Refuse(In::EffectiveLength, WrongDataMessage(form, In::EffectiveLength));
    if (!(s.EffectiveLengthFactor > 0)) return Refuse(In::EffectiveLength, kEffectiveLengthMessage);
    if (form == SectionForm::RectColumn) s.ReinforcementLayout = static_cast<std::uint8_t>(t.layoutItem + 1);
  }
  // The T form sets its shape only once its section has passed.
  if (form != SectionForm::TeeBeam) s.SectionShape = ShapeOf(form);
  if (form == SectionForm::RoundColumn) s.StirrupLegs = 2;

  for (const Row& row : RowsOf(form)) {
    const std::string& text = t.Text(row.field);
    if (row.test == Test::Legs) {
      int legs = 0;
      if (!ReadTypedWhole(text, legs)) return Refuse(row.field, WrongDataMessage(form, row.field));
      // Storing comes before the range tests, so a refused count may still be kept: 300 fits 16
      // bits and is stored, then refused as above 255, while 0 and 70000 leave the old count.
      if (legs >= 1 && legs <= 0xFFFF) s.StirrupLegs = static_cast<std::uint16_t>(legs);
      if (legs < 1) return Refuse(row.field, kLegs);
      if (legs > 255) return Refuse(row.field, kLegsAbove255);
    } else {
      float* target = FieldOf(form, row.field, s);
      if (!ReadTypedSingle(text, *target)) return Refuse(row.field, WrongDataMessage(form, row.field));
      // The negated comparisons also catch a value that is not a number. A typed 0 passes AtLeast0
      // and fails Above0; it is already in the record either way.
      const bool fails = (row.test == Test::AtLeast0 && !(*target >= 0)) || (row.test == Test::Above0 && !(*target > 0));
      if (fails) {
        SectionCheck c = Refuse(row.field, row.message ? row.message : CommonMessage(row.field));
        // A range failure of the axial force leaves the focus where it is; a text that is not a
        // number has already returned above with the focus on the field.
        if (row.field == In::AxialForce) c.focus = In::None;
        return c;
      }
    }
    // The flange thickness is the last of the four size rows, so a T form refused there or earlier
    // keeps the previous shape code, while one refused at a cover already has the T shape.
    if (form == SectionForm::TeeBeam && row.field == In::FlangeThickness) s.SectionShape = kCalcT;
  }
  // The row read a per cent and the record keeps a fraction, so a typed 0.05 becomes 0.0005 once
  // the rows have passed.
  s.MinRatio /= 100;

  // The box reads its steel in ReadBeamForm after its widths are derived, and the columns in
  // ReadColumnForm, where the areas are also range-tested. Here any number is accepted.
  const bool readsSteel = form == SectionForm::RectBeam || form == SectionForm::TeeBeam || form == SectionForm::IBeam;
  if (readsSteel && s.CheckMode) {
    for (In f : {In::SteelBottom, In::SteelTop})
      if (!ReadTypedSingle(t.Text(f), *FieldOf(form, f, s))) return Refuse(f, WrongDataMessage(form, f));
  }
  return {};
}

SectionCheck ReadBeamForm(SectionForm form, const std::string& memberName, const SectionTexts& t,
                          CalculatorRecord& s) {
  s.MemberName = memberName;
  SectionCheck check = CheckSectionInputs(form, t, s);
  // The T form goes on to the factor even after a refusal, so one pass can report both: a negative
  // width and a factor of 0 give two messages, in that order, with the focus on the factor.
  if (!check.ok && form != SectionForm::TeeBeam) return check;

  float factor = 0;
  if (!ReadTypedSingle(t.Text(In::Factor), factor)) {
    check.ok = false, check.focus = In::Factor;
    check.messages.push_back(WrongDataMessage(form, In::Factor));
    return check;
  }
  // Rn takes the number before the test and Rk after it, so a refused factor changes the first and
  // leaves the second.
  s.ConcreteFactorRn = factor;
  if (!(factor > 0)) {
    check.ok = false, check.focus = In::Factor;
    check.messages.push_back(kFactorMessage);
    return check;
  }
  // A failed check gets this far only in the T form, when the factor itself was good; the message
  // and focus of the input check then stand.
  if (!check.ok) return check;
  s.ConcreteFactorRk = factor;

  if (form == SectionForm::BoxBeam) {
    // Both widths follow from numbers that have just passed: webs of 20 and 25 give a width of 45,
    // and the bottom flange is as wide as the top one.
    s.Width = s.WebLeft + s.WebRight;
    s.BottomFlangeWidth = s.FlangeWidth;
    if (s.CheckMode) {
      for (In f : {In::SteelTop, In::SteelBottom})
        if (!ReadTypedSingle(t.Text(f), *FieldOf(form, f, s))) return Refuse(f, WrongDataMessage(form, f));
    }
  }
  return check;
}

namespace {

// Reads one given steel area; refused when not a number or when the test fails.
bool ReadGivenSteel(SectionForm form, In field, const SectionTexts& t, float& into, bool zeroAllowed,
                    const char* message, SectionCheck& check) {
  if (!ReadTypedSingle(t.Text(field), into)) {
    check = Refuse(field, WrongDataMessage(form, field));
    return false;
  }
  // Zero is allowed for the two faces, while a whole-section area must be above 0. The number is
  // already stored, so a refused one stays in the record.
  if (zeroAllowed ? into >= 0 : into > 0) return true;
  check = Refuse(field, message);
  return false;
}

}  // namespace

SectionCheck ReadColumnForm(SectionForm form, const std::string& memberName, int endRestraintItem,
                            const SectionTexts& t, CalculatorRecord& s) {
  s.MemberName = memberName;
  SectionCheck check = CheckSectionInputs(form, t, s);
  if (!check.ok) return check;
  // Counted from 1 in the record: position 0 is stored as 1. The section file writes 1 to 4 of a
  // column as named restraints and 5 as the length factor itself.
  s.EndRestraint = endRestraintItem + 1;
  float factor = 0;
  if (!ReadTypedSingle(t.Text(In::Factor), factor)) return Refuse(In::Factor, WrongDataMessage(form, In::Factor));
  s.ConcreteFactorRn = factor;
  if (!(factor > 0)) return Refuse(In::Factor, kFactorMessage);
  s.ConcreteFactorRk = factor;
  if (!s.CheckMode) return check;
  if (form == SectionForm::RoundColumn)
    ReadGivenSteel(form, In::SteelBottom, t, s.RoundColumnSteel, false, kColumnSteelMessage, check);
  else if (form == SectionForm::BiaxialColumn)
    ReadGivenSteel(form, In::SteelBottom, t, s.BiaxialColumnSteel, false, kColumnSteelMessage, check);
  else if (ReadGivenSteel(form, In::SteelBottom, t, s.ColumnSteelLeft, true, kLeftSteelMessage, check))
    ReadGivenSteel(form, In::SteelTop, t, s.ColumnSteelRight, true, kRightSteelMessage, check);
  // ReadGivenSteel puts a refusal into check, so its return value matters for the left face alone:
  // the right face is read only when the left has passed.
  return check;
}

}  // namespace zeb
