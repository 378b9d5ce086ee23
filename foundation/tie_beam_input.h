#pragma once

// The rules of the tie-beam and column-block dialogs of the simultaneous
// analysis, kept apart from the windows so that they can be tested
// headless: the six end conditions with their nine presets, and the
// tie-beam data read into ElementBuffer and CurrentTieBeam.
//
// Covers and eccentricity in the model's length unit, the minimum steel
// ratio typed in percent, diameters in mm, the subgrade modulus in the
// model's force per length cubed (T/m3 in a T/m model).

#include <array>
#include <string>

#include "core/model.h"

namespace zeb {

// Held degrees of freedom in the order UX, UY, UZ, RX, RY, RZ.
using EndConditions = std::array<bool, 6>;

// The captions of the six boxes, in that order.
const std::array<const char*, 6>& EndConditionCaptions();

// The nine preset buttons, in the order the dialogs show them.
struct EndConditionPreset {
  const char* name;  // the button's object name
  EndConditions held;
};
const std::array<EndConditionPreset, 9>& EndConditionPresets();

// A boundary row's six values: 1.0 for a held degree of freedom, else 0.0.
std::array<double, 6> EndConditionValues(const EndConditions& held);

// "Đúng tâm", "Mép trên/phải", "Mép dứơi/trái", "Bất kỳ" (kinds 1..4).
const std::array<const char*, 4>& TieBeamEccentricityItems();
// The eccentricity is typed only for the kind "Bất kỳ"; with no kind
// chosen (0) the edit keeps its state.
inline bool TieBeamOffsetTyped(int kind) { return kind == 4; }

// The tie-beam dialog as typed; lists are 1-based positions, the
// eccentricity kind 0 when none is chosen.
struct TieBeamForm {
  int grade = 2;  // "200" (B15 "15.0", 6, under codes 4 and 5)
  int group = 6;  // "CII"
  std::string factor = "1.00";
  std::string coverA1 = "0.04";
  std::string coverA2 = "0.04";
  std::string minRatio = "0.05";
  std::string minDiameter = "12";
  std::string maxDiameter = "22";
  int eccentricityKind = 0;
  std::string eccentricity = "0";
  std::string topLevel = "0";
  // 1000 T/m3 (about 10 MN/m3): the low end of what a loose sand or a
  // medium clay gives a strip bearing on it, so that a tie beam on such a
  // soil takes no more of the load off the piles than the soil under it
  // can (0.1 T/m3 is no soil at all and leaves a cap on one line of piles
  // free to turn).
  std::string subgrade = "1000";
  EndConditions held{};
};

enum class TieBeamField {
  None, Factor, CoverA1, CoverA2, MinRatio, MinDiameter, MaxDiameter, Eccentricity, TopLevel, Subgrade
};

struct TieBeamCheck {
  TieBeamField field = TieBeamField::None;
  std::string message;
  bool ok() const { return field == TieBeamField::None; }
};

// What "Gán thông số dầm móng" says when no tie beam of the model is
// picked (a tie beam is a bar of the model at the foundation level, shown
// on the foundation plan and picked there as the caps are): the command
// would change nothing. Empty when some tie beam is picked.
std::string NoTieBeamPickedNotice(const Model& model);

// The form as the dialog shows it for this model: the covers 4 cm in the
// model's length unit ("0.04" in m, "4" in cm, "40" in mm).
TieBeamForm TieBeamFormDefaults(const Model& model);

// Reads the form: a text that is not a number is refused with "Sai kiểu
// dữ liệu " and its label, and nothing changes. Otherwise the concrete and
// steel data go into buffer (a factor not above 0 becomes 1, a minimum
// ratio not above 0 becomes 0.05 %, kept as a fraction), and the kind,
// eccentricity, top level, subgrade modulus (below 0 becomes 0) and the end
// conditions into beam.
TieBeamCheck ReadTieBeamForm(const TieBeamForm& form, Kpt& buffer, KDamGiang& beam);

// The form as the dialog first shows it: the bar centroids in the model's
// length unit, the subgrade modulus in its force per length cubed.
TieBeamForm TieBeamFormDefaults(const Model& model);

}  // namespace zeb
