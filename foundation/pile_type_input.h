#pragma once

// The rules of the pile-type window, kept apart from the window so that
// they can be tested headless: the editors' defaults and reading, the
// list's rows and default names, and adding, changing and deleting types.
// Foundations refer to pile types and soil profiles by position, so a type
// or profile that a foundation uses cannot be deleted, and the references
// to later entries move up with them.
//
// Length and size in m, bar diameter in mm, capacities in T. Tables
// 1-based, entry 0 unused.

#include <array>
#include <string>
#include <vector>

#include "core/model.h"

namespace zeb {

// The editors as typed. Lists are 0-based positions.
struct PileTypeForm {
  std::string length = "7";
  std::string size = "0.2";
  int shape = 0;                 // "Vuông"
  int grade = 2;                 // "250" of "150" .. "600"
  std::string barDiameter = "14";
  std::string barCount = "4";
  int group = 5;                 // "CII" of "AI" .. "CIV"
  int installation = 0;          // "Đóng" (the code kept, 0-based)
  int method = 5;                // "Giá trị nhập" (1..5)
  std::string compression = "15";
  std::string uplift = "15";
};

// Which editor a refused text points at.
enum class PileTypeField { None, Length, Size, BarDiameter, BarCount, Compression, Uplift };

struct PileTypeCheck {
  PileTypeField field = PileTypeField::None;
  std::string message;
  bool ok() const { return field == PileTypeField::None; }
};

// The capacities are typed only for "Giá trị nhập".
inline bool CapacitiesTyped(int method) { return method == 5; }

// Reads the editors into pile (its name is kept). A text that is not a
// number is refused with "Sai kiểu dữ liệu " and the editor's label, and
// pile is left as it was; the capacities are read only for method 5. A bar
// count of 0 becomes 4; one that does not fit 16 bits is refused.
PileTypeCheck ReadPileTypeForm(const PileTypeForm& form, Kcoc& pile);

// The editors showing a pile type (reals in the general format); the
// capacities keep the form's defaults unless the method is 5.
PileTypeForm PileTypeFormOf(const Kcoc& pile);

// The editors as the window first shows them: length and size in the
// model's length unit, the capacities in its force unit.
PileTypeForm PileTypeFormDefaults(const Model& model);

// "CV-" (square) or "CT-" (round), the row, "-" and the size in mm, the
// size being held in the model's length unit `lengthUnit`.
std::string DefaultPileTypeName(const Kcoc& pile, int row, int lengthUnit);

// The list's 13 cells per pile type; an empty name is first set to its
// default in the pile type itself. grades and groups are the names of the
// concrete grades and steel groups, in code order from code 1.
std::vector<std::array<std::string, 13>> PileTypeRows(Model& model, const std::vector<std::string>& grades,
                                                      const std::vector<std::string>& groups);

// The list's headers, the size and length in the model's length unit, the
// bar diameter in mm and the capacities in the model's force, as they are
// held (the soil database is read into the model's units).
std::array<std::string, 13> PileTypeHeaders(const Model& model);

// PileTypes with every reference to them, as the window found them, so that
// Cancel can put them back.
struct PileTypeSnapshot {
  std::vector<Kcoc> types;
  std::vector<std::uint8_t> references;  // [foundation 1..count]
  std::uint8_t current = 0;              // CurrentFoundation's
};
PileTypeSnapshot TakePileTypes(const Model& model);
void RestorePileTypes(Model& model, const PileTypeSnapshot& snapshot);

// Pile type `row` (1..count) given again: it replaces the type, and
// whatever was designed or analysed on the piles is stale. False for another
// row.
bool ChangePileType(Model& model, int row, const Kcoc& pile);

// Deletes pile type `row` (1..count) and moves the later ones up, with the
// foundations' references to them. A type that a foundation uses is kept,
// with "Loại cọc đang dùng cho móng tại nút " and the joint's number; false
// then, and for a row out of range (no message).
bool DeletePileType(Model& model, int row, std::string& message);

// The same for soil profile `row`, with "Mũi khoan đang dùng cho móng tại
// nút " and the joint's number.
bool DeleteBorehole(Model& model, int row, std::string& message);

}  // namespace zeb
