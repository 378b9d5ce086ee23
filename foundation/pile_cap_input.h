#pragma once

// The rules of the pile-cap design data dialog, kept apart from the window
// so that they can be tested headless: its lists and defaults, the checks
// of OK, and the copy of the accepted data into the picked foundations.
// A form holds the fields as typed (list choices as 1-based positions, 0
// for an empty list); reading it fills a working copy of CurrentFoundation
// that the dialog commits only when every check passes.
//
// Spacing and edge distance are in pile sizes, depth, heights, offsets and
// bar centroid distances in the model's length unit (m in a T/m model), the
// minimum steel ratio in percent, diameters in mm, the subgrade coefficient
// in the model's force per length cubed (T/m3 in a T/m model). Tables
// 1-based, entry 0 unused.

#include <string>
#include <vector>

#include "core/model.h"
#include "foundation/foundation_parameters.h"

namespace zeb {

// "X", "Y": the pile rows along X (position 1) or along Y (position 2).
std::vector<std::string> PileLayoutItems();
// "Đúng tâm", "LT trái X", "LT phải X" (AlignX 1, 2, 3).
std::vector<std::string> EccentricityItemsX();
// "Đúng tâm", "LT dưới Y", "LT trên Y" (AlignY 1, 2, 3).
std::vector<std::string> EccentricityItemsY();

// The offset of a kind is typed only for an eccentric cap: the first kind
// ("Đúng tâm") keeps it out of reach.
inline bool OffsetIsTyped(int eccentricityKind) { return eccentricityKind != 1; }

// The fields of the dialog.
struct PileCapForm {
  int borehole = 1;  // position in Boreholes; 0 when there is none
  int pileType = 1;  // position in PileTypes; 0 when there is none
  int direction = 2;  // position in PileLayoutItems: "Y"
  std::string spacing = "3";
  std::string edgeDistance = "1";
  std::string minPileCount = "1";
  std::string depth = "1.25";
  std::string initialHeight = "1.55";
  std::string subgrade = "0.1";
  bool eccentricMoment = false;
  int eccentricityX = 1;  // "Đúng tâm"
  std::string offsetX = "0.05";
  int eccentricityY = 1;
  std::string offsetY = "0.05";
  int grade = 2;  // "200" of the eight grades "150" .. "600"
  std::string factor = "1.00";
  int group = 6;  // "CII"
  std::string minRatio = "0.01";  // percent
  std::string minDiameter = "12";
  std::string maxDiameter = "25";
  std::string bottomCentroid = "0.04";  // cap bottom to the bottom bars
  std::string topCentroid = "0.04";     // cap top to the top bars
};

// The form as the dialog shows it for this model: the first borehole and
// pile type, or none when the model has none; its lengths in the model's
// length unit and its subgrade modulus in the model's force per length cubed.
PileCapForm PileCapFormDefaults(const Model& model);

// Which edit a failed check points at, so that the dialog can focus it.
enum class PileCapField { None, Spacing, EdgeDistance, Depth, InitialHeight, MinPileCount };

struct PileCapCheck {
  PileCapField field = PileCapField::None;
  std::string message;
  bool ok() const { return field == PileCapField::None; }
};

// OK of the dialog, in its order: the spacing and the edge distance must be
// numbers above 0, the depth and the initial height numbers not below 0;
// the first that fails gives its message and record is left as it was.
// Otherwise record becomes a pile cap in design with every field of the
// form. The other numbers are taken without a check: a text that is not a
// number keeps the record's value; then a working-condition factor not
// above 0 becomes 1, a minimum steel ratio not above 0 becomes 0.05, a
// minimum pile count of 0 becomes 1 and a negative subgrade coefficient 0.
// A minimum pile count that does not fit its byte (below 0 or above 255) is
// refused with "Sai dữ liệu về số cọc nhỏ nhất." rather than wrapped.
PileCapCheck ReadPileCapForm(const PileCapForm& form, KMong& record);

// The copy of CurrentFoundation into the picked foundations is
// ApplyPileCapData (foundation_parameters.h).

// "Chữ nhật", "Tròn": the column's shape as the pile-cap data of a check
// shows it.
std::vector<std::string> ColumnShapeItems();

// "Thông số móng": the pile-cap data of a check from the foundation report
// window, loaded from the foundation it shows. The column's section is shown
// and never stored: a rectangle with its sides along X and along Y as the
// design takes them (from its section and the angle of its axes), a round
// column with its diameter in the first and nothing in the second.
struct PileCapCheckForm {
  int borehole = 0;  // position in Boreholes, 0 for none
  int pileType = 0;  // position in PileTypes, 0 for none
  int direction = 1;  // position in PileLayoutItems
  std::string spacing, edgeDistance, depth;
  int grade = 0, group = 0;  // positions in the grade and group lists
  std::string factor, coverA1, coverA2, minRatio, minDiameter, maxDiameter;
  int columnShape = 1;  // position in ColumnShapeItems
  std::string columnX, columnY;
  std::string offsetX, offsetY;  // the column's offsets from the cap centre, 3 decimals
  bool eccentricMoment = false;
};

// The form that shows foundation f.
PileCapCheckForm PileCapCheckFormOf(const KMong& f);

// OK of the check's pile-cap data, in its order: the spacing and the edge
// distance numbers above 0 ("Sai dữ liệu về khoảng cách nhỏ nhất giữa các
// cọc.", "Sai dữ liệu về khoảng cách mép đài."), the depth a number not
// below 0 ("Sai dữ liệu về chiều sâu mòng."); a failure leaves record as it
// was. Otherwise record takes the form's fields (a factor not above 0 becomes
// 1, a minimum steel ratio not above 0 becomes 0.05; another number that
// cannot be read keeps the record's value); the column's section stays.
PileCapCheck ReadPileCapCheckForm(const PileCapCheckForm& form, KMong& record);

}  // namespace zeb
