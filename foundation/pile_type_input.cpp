/*
 * Carries pile types between the model and the text fields of an edit form, lists them as table
 * rows, and keeps the foundations' references right when the list changes. Tables are 1-based with
 * a placeholder at entry 0, and foundations refer to entries by position. Deleting therefore
 * renumbers references, and a snapshot holds the types together with the references. A form is
 * parsed into a copy that replaces the pile type only after the fields read have been accepted.
 */
#include "foundation/pile_type_input.h"

#include <cmath>

#include "core/kept_results.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "foundation/foundation_report.h"
#include "foundation/soil.h"

namespace zeb {
namespace {

PileTypeCheck NotANumber(PileTypeField field, const char* label) {
  return {field, std::string("Sai kiểu dữ liệu ") + label + "."};
}

// Takes its argument by value, so the form's own text stays as typed.
std::string Trimmed(std::string s) {
  TrimBlanks(s);
  return s;
}

// Takes codes counted from 0, while the vector overload below takes codes counted from 1; a code
// outside the list gives an empty cell in both.
template <std::size_t N>
std::string NameOf(const std::array<const char*, N>& names, int code) {
  return code >= 0 && code < static_cast<int>(N) ? names[static_cast<std::size_t>(code)] : "";
}

// Code 1 gives names[0]; code 0, which stands for no choice, gives an empty string.
std::string NameOf(const std::vector<std::string>& names, int code) {
  return code >= 1 && code <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(code - 1)] : "";
}

// Guards the narrowing to one byte: without the test a position of -1 would wrap to 255. It
// becomes 0 instead.
std::uint8_t Code(int position) { return static_cast<std::uint8_t>(position >= 0 && position <= 255 ? position : 0); }

// The joint's number of the first foundation that refers to entry `row`
// through `index`, or nothing.
template <class Index>
bool FirstUser(const Model& model, int row, Index index, std::string& joint) {
  // Searches the stored foundations but not CurrentFoundation, so a reference held there does not
  // block a deletion.
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    const KMong& f = model.Foundations[i];
    if (index(f) != row) continue;
    // A joint outside the node table is reported by its raw index instead of being looked up.
    const bool known = f.Joint >= 1 && static_cast<std::size_t>(f.Joint) < model.Nodes.size();
    joint = known ? std::to_string(model.Nodes[static_cast<std::size_t>(f.Joint)].Number) : std::to_string(f.Joint);
    return true;
  }
  return false;
}

// Deletes entry `row` of a table that foundations refer to by position:
// refused while one uses it, and the later references move up with it.
template <class Record>
bool DeleteReferenced(Model& model, std::vector<Record>& table, int row, std::uint8_t KMong::*index,
                      const char* inUse, std::string& message) {
  // Clearing first lets the caller tell two failures apart: false with an empty message is a row
  // outside the table, false with text is an entry in use.
  message.clear();
  if (row < 1 || static_cast<std::size_t>(row) >= table.size()) return false;
  std::string joint;
  if (FirstUser(model, row, [index](const KMong& f) { return int(f.*index); }, joint)) {
    message = inUse + joint + ".";
    return false;
  }
  table.erase(table.begin() + row);
  // When just the placeholder at entry 0 is left, the table is emptied completely.
  if (table.size() == 1) table.clear();
  const auto renumber = [&](KMong& f) {
    if (f.*index > row) --(f.*index);
  };
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) renumber(model.Foundations[i]);
  // Must come before the renumbering. When entry 3 is deleted, a current reference of 4 becomes 3;
  // testing afterwards would wrongly reset it to 0.
  if (model.CurrentFoundation.*index == row) model.CurrentFoundation.*index = 0;
  renumber(model.CurrentFoundation);
  return true;
}

}  // namespace

PileTypeCheck ReadPileTypeForm(const PileTypeForm& form, Kcoc& pile) {
  // Starting from the existing record keeps what the form does not set, such as the name, and an
  // early return leaves the caller's pile untouched.
  Kcoc p = pile;
  p.PileShape = Code(form.shape);
  if (!ReadTypedSingle(form.size, p.Size)) return NotANumber(PileTypeField::Size, "kích thước cọc");
  if (!ReadTypedSingle(form.length, p.Length)) return NotANumber(PileTypeField::Length, "chiều dài cọc");
  if (!ReadTypedSingle(form.barDiameter, p.BarDiameter))
    return NotANumber(PileTypeField::BarDiameter, "đường kính thép");
  // List positions count from 0 and stored codes from 1, so an unselected list (-1) is stored as
  // 0. PileTypeFormOf reverses the shift.
  p.ConcreteGrade = Code(form.grade + 1);
  p.SteelGroup = Code(form.group + 1);
  p.Installation = Code(form.installation);
  std::int16_t count = 0;
  if (!ReadEditSmallInt(Trimmed(form.barCount), count) || count < 0)
    return NotANumber(PileTypeField::BarCount, "số thanh thép");
  // A count of 0 is accepted and stored as 4 bars; negative counts were refused above.
  p.BarCount = static_cast<std::uint16_t>(count == 0 ? 4 : count);
  // A method outside 1..5 falls back to 1, the smallest capacity.
  p.CapacityMethod = Code(form.method >= 1 && form.method <= 5 ? form.method : 1);
  // The capacity texts are parsed just for typed capacities. Under a computed method their content
  // cannot cause a refusal, and the stored values remain.
  if (CapacitiesTyped(p.CapacityMethod)) {
    if (!ReadTypedSingle(form.compression, p.CompressionCapacity))
      return NotANumber(PileTypeField::Compression, "sức chịu tải nén");
    if (!ReadTypedSingle(form.uplift, p.UpliftCapacity))
      return NotANumber(PileTypeField::Uplift, "sức chịu tải nhổ");
  }
  pile = p;
  return {};
}

PileTypeForm PileTypeFormOf(const Kcoc& p) {
  PileTypeForm f;
  f.shape = p.PileShape;
  f.size = SingleText(p.Size);
  f.length = SingleText(p.Length);
  f.grade = p.ConcreteGrade - 1;
  f.group = p.SteelGroup - 1;
  f.installation = p.Installation;
  f.barCount = std::to_string(p.BarCount);
  f.barDiameter = SingleText(p.BarDiameter);
  f.method = p.CapacityMethod;
  // For computed methods the two texts keep the form's initial values, so stored capacities are
  // not shown as if they had been typed.
  if (CapacitiesTyped(p.CapacityMethod)) {
    f.compression = SingleText(p.CompressionCapacity);
    f.uplift = SingleText(p.UpliftCapacity);
  }
  return f;
}

// Builds shape, row and size in millimetres: a square pile of 0.3 m in row 2 of a metre model is
// named CV-2-300.
std::string DefaultPileTypeName(const Kcoc& pile, int row, int lengthUnit) {
  // The size is held in the model's length unit; codes outside the list
  // count as metres, as the design counts them.
  const int unit = lengthUnit >= kLengthM && lengthUnit <= kLengthInch ? lengthUnit : int(kLengthM);
  return std::string(pile.PileShape == 0 ? "CV-" : "CT-") + std::to_string(row) + "-" +
         FloatToFieldSingle(0, static_cast<float>(pile.Size * LengthUnitFactor(unit, kLengthMm)));
}

// The order must match the cells built in PileTypeRows, since headers and cells are paired by
// position alone.
std::array<std::string, 13> PileTypeHeaders(const Model& model) {
  const std::string l = " (" + LengthUnitSymbol(model) + ")", f = " (" + ForceUnitSymbol(model) + ")";
  return {"Thứ tự",   "Tên cọc",   "Hình dáng",      "Kích thước" + l,  "Chiều dài" + l,
          "Số th.thép", "Đường kính (mm)", "Thi công",  "Bê tông",         "Nhóm thép",
          "K.tính S.c.tải", "S.c.tải nén" + f, "S.c.tải nhổ" + f};
}

std::vector<std::array<std::string, 13>> PileTypeRows(Model& model, const std::vector<std::string>& grades,
                                                      const std::vector<std::string>& groups) {
  std::vector<std::array<std::string, 13>> rows;
  for (std::size_t i = 1; i <= model.PileTypeCount(); ++i) {
    Kcoc& p = model.PileTypes[i];
    // Writes the default name into the model, which is why the model is not const. Once stored,
    // the name keeps its row number even if a deletion moves the entry.
    if (p.Name.empty()) p.Name = DefaultPileTypeName(p, static_cast<int>(i), model.LengthUnit);
    rows.push_back({std::to_string(i), p.Name, p.PileShape == 1 ? "Tròn" : "Vuông", FloatToFieldSingle(2, p.Size),
                    FloatToFieldSingle(2, p.Length), std::to_string(p.BarCount),
                    FloatToFieldSingle(0, p.BarDiameter), NameOf(kInstallations, p.Installation),
                    NameOf(grades, p.ConcreteGrade), NameOf(groups, p.SteelGroup),
                    NameOf(kCapacityMethods, p.CapacityMethod - 1), FloatToFieldSingle(2, p.CompressionCapacity),
                    FloatToFieldSingle(2, p.UpliftCapacity)});
  }
  return rows;
}

PileTypeSnapshot TakePileTypes(const Model& model) {
  PileTypeSnapshot s;
  s.types = model.PileTypes;
  // Sized like Foundations, placeholder included, so both use the same 1-based index.
  s.references.resize(model.Foundations.size());
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) s.references[i] = model.Foundations[i].PileTypeIndex;
  s.current = model.CurrentFoundation.PileTypeIndex;
  return s;
}

void RestorePileTypes(Model& model, const PileTypeSnapshot& s) {
  model.PileTypes = s.types;
  // The double bound copes with a foundation count that changed since the snapshot: later
  // additions keep their reference, and surplus saved ones are ignored.
  for (std::size_t i = 1; i <= model.FoundationCount() && i < s.references.size(); ++i)
    model.Foundations[i].PileTypeIndex = s.references[i];
  model.CurrentFoundation.PileTypeIndex = s.current;
}

bool ChangePileType(Model& model, int row, const Kcoc& pile) {
  if (row < 1 || static_cast<std::size_t>(row) > model.PileTypeCount()) return false;
  model.PileTypes[static_cast<std::size_t>(row)] = pile;
  // The predicate limits the notice to foundations that name this pile type.
  SoilDataChanged(model, [row](const KMong& f) { return f.PileTypeIndex == row; });
  return true;
}

bool DeletePileType(Model& model, int row, std::string& message) {
  return DeleteReferenced(model, model.PileTypes, row, &KMong::PileTypeIndex, "Loại cọc đang dùng cho móng tại nút ",
                          message);
}

bool DeleteBorehole(Model& model, int row, std::string& message) {
  return DeleteReferenced(model, model.Boreholes, row, &KMong::BoreholeIndex,
                          "Mũi khoan đang dùng cho móng tại nút ", message);
}

PileTypeForm PileTypeFormDefaults(const Model& model) {
  PileTypeForm form;
  // The last two arguments are 0, 1 for lengths and 1, 0 for forces. The bar diameter is not
  // converted because it stays in millimetres.
  form.length = DefaultInModelUnits(model, form.length, 0, 1);
  form.size = DefaultInModelUnits(model, form.size, 0, 1);
  form.compression = DefaultInModelUnits(model, form.compression, 1, 0);
  form.uplift = DefaultInModelUnits(model, form.uplift, 1, 0);
  return form;
}

}  // namespace zeb
