#pragma once

// The input checks of the single-section forms: the typed texts are read in
// the form's fixed order into the calculator record, each number tested as
// it comes; the first failure stops the check with its message and the field
// that takes the focus. The forms only hand their texts in and move the
// focus.

#include <map>
#include <string>
#include <vector>

#include "core/calculator_record.h"

namespace zeb {

// The edit fields of the section forms.
enum class SectionInput {
  None,
  Width,
  Height,
  FlangeWidth,
  FlangeThickness,
  BottomFlangeWidth,
  BottomFlangeThickness,
  WebLeft,
  WebRight,
  Diameter,
  Length,
  EffectiveLength,
  CoverBottom,
  CoverTop,
  CoverLeft,
  CoverRight,
  CoverRound,
  BiaxialCoverLeft,   // along h
  BiaxialCoverRight,  // along b
  MinRatio,
  Legs,
  StirrupDiameter,
  Moment,
  MomentY,
  AxialForce,
  LongTermMoment,
  LongTermAxialForce,
  Shear,
  SteelBottom,
  SteelTop,
  Factor,
};

// What a form's controls hold: the edit texts by field and the positions
// (0-based, -1 none) of the list choices.
struct SectionTexts {
  std::map<SectionInput, std::string> edits;
  int concreteItem = -1;
  int mainGroupItem = -1;
  int stirrupGroupItem = -1;
  int layoutItem = -1;  // rectangular column: symmetric, unsymmetric

  const std::string& Text(SectionInput field) const;
};

// Ok, or the field to focus (None: the focus stays where it is) and the
// messages to show, in order.
struct SectionCheck {
  bool ok = true;
  SectionInput focus = SectionInput::None;
  std::vector<std::string> messages;
};

// The forms that read through these checks.
enum class SectionForm { RectBeam, TeeBeam, IBeam, BoxBeam, RectColumn, RoundColumn, BiaxialColumn, TensionColumn };

// The label of a field in a form, as the form shows it; "Sai kiểu dữ liệu"
// messages name it.
std::string SectionInputLabel(SectionForm form, SectionInput field);

// The message of a text that is not a number.
std::string WrongDataMessage(SectionForm form, SectionInput field);

// The form's input check: materials, shape code, the numbers in the form's
// order and the minimum ratio per cent made a fraction; the beam checks
// other than the box read the given steel areas in the check problem. The
// failing field and those before it keep their new values; later ones keep
// their old values.
SectionCheck CheckSectionInputs(SectionForm form, const SectionTexts& texts, CalculatorRecord& state);

// What a beam form reads when it computes, opens or saves: the member name,
// the form's input check, then (when it passed, and in the T form always)
// the working-condition factor, which must be above 0; the box then derives
// its web width and bottom flange and reads its given steel areas.
SectionCheck ReadBeamForm(SectionForm form, const std::string& memberName, const SectionTexts& texts,
                          CalculatorRecord& state);

// What a column form reads when it computes or saves: the member name, the
// form's input check, the end restraint (list position, 0-based), the
// working-condition factor (above 0), then in the check problem the given
// steel: the whole section's area (round, biaxial; above 0) or the left
// (SteelBottom) and right (SteelTop) faces (rectangular, tension; not
// negative).
SectionCheck ReadColumnForm(SectionForm form, const std::string& memberName, int endRestraintItem,
                            const SectionTexts& texts, CalculatorRecord& state);

inline constexpr char kColumnSteelMessage[] = "Diện tích thép cột phải lớn hơn 0.";
inline constexpr char kLeftSteelMessage[] = "Diện tích thép phía trái phải không âm.";
inline constexpr char kRightSteelMessage[] = "Diện tích thép phía phải phải không âm.";
inline constexpr char kFactorMessage[] = "Hệ số điều kiện làm việc của bê tông phải lớn hơn 0.";
inline constexpr char kEffectiveLengthMessage[] = "Hệ số chiều dài tính toán phải lớn hơn 0.";
inline constexpr char kAxialForceMessage[] = "Theo quy ước thì lực dọc phải lớn hơn 0.";

}  // namespace zeb
