/*
 * Turns the typed text of the design dialog and the check dialog into fields of a KMong record,
 * and a record back into text for the check dialog. Both readers fill a copy, stop at the first
 * checked field that fails with its message, and move the copy over the record as their last step.
 * Numbers that must be valid go through ReadChecked, the rest through ReadInto, and the concrete
 * and steel fields through ReadCapConcrete, which the two readers share.
 */
#include "foundation/pile_cap_input.h"

#include "core/text.h"
#include "core/typed_number.h"
#include "foundation/foundation_report.h"
#include "foundation/soil.h"

namespace zeb {
namespace {

const char* const kSpacingMessage = "Sai dữ liệu về khoảng cách nhỏ nhất giữa các cọc.";
// The design form answers a bad edge distance with this text, the check form with kCapEdgeMessage;
// the spacing and depth messages serve both forms.
const char* const kEdgeMessage = "Sai dữ liệu về khoảng cách cọc đến mép.";
const char* const kCapEdgeMessage = "Sai dữ liệu về khoảng cách mép đài.";
const char* const kDepthMessage = "Sai dữ liệu về chiều sâu mòng.";
const char* const kHeightMessage = "Sai dữ liệu về chiều cao ban đầu mòng.";
const char* const kPileCountMessage = "Sai dữ liệu về số cọc nhỏ nhất.";

// A typed number that passes `accept`, or nothing.
template <class Accept>
bool ReadChecked(const std::string& text, float& value, Accept accept) {
  // Read into a local first, so value is untouched both when the text is no number and when accept
  // refuses it.
  float read = 0;
  if (!ReadTypedSingle(text, read) || !accept(read)) return false;
  value = read;
  return true;
}

// The numbers taken without a check: a text that is not a number keeps the
// value the record held.
void ReadInto(const std::string& text, float& value) {
  float read = 0;
  if (ReadTypedSingle(text, read)) value = read;
}

// Outside 1..255 gives 0, the unused entry, instead of a wrapped byte: a plain cast would turn 257
// into 1, which names a real entry.
std::uint8_t Position(int position) {
  return static_cast<std::uint8_t>(position > 0 && position <= 255 ? position : 0);
}

// The cap's concrete and steel, as both pile-cap dialogs type them: a text
// that is not a number keeps the record's value, a working-condition factor
// or a minimum ratio not above 0 takes its default.
void ReadCapConcrete(int grade, int group, const std::string& factor, const std::string& coverA1,
                     const std::string& coverA2, const std::string& minRatio, const std::string& minDiameter,
                     const std::string& maxDiameter, KMong& r) {
  r.ConcreteGrade = Position(grade);
  r.MainSteelGroup = Position(group);
  ReadInto(factor, r.ConcreteFactor);
  // Tested after the read, so a 0 already in the record is replaced as well when the text cannot
  // be read; written as !(x > 0), it also catches a NaN.
  if (!(r.ConcreteFactor > 0)) r.ConcreteFactor = 1;
  ReadInto(coverA1, r.CoverA1);
  ReadInto(coverA2, r.CoverA2);
  ReadInto(minRatio, r.MinSteelRatio);
  if (!(r.MinSteelRatio > 0)) r.MinSteelRatio = 0.05f;
  ReadInto(minDiameter, r.MinBarDiameter);
  ReadInto(maxDiameter, r.MaxBarDiameter);
}

// The minimum pile count: a whole number that fits the record's byte; false
// for one that does not. A text that is no whole number keeps the record's
// count.
bool ReadPileCount(const std::string& text, std::uint8_t& count) {
  // The 16-bit read comes first because a number such as 300 fits it but not the byte, and must be
  // refused here.
  std::int16_t small = 0;
  if (ReadEditSmallInt(text, small)) {
    if (small < 0 || small > 255) return false;
    count = static_cast<std::uint8_t>(small);
    return true;
  }
  // Reached when the 16-bit read failed: 40000 still parses as a whole number and is refused,
  // while "abc" returns true with count unchanged.
  int wide = 0;
  return !ParseInt(text, wide);  // a whole number beyond 16 bits
}

}  // namespace

// The order is part of the data: ReadPileCapForm and ReadPileCapCheckForm turn these positions
// into PileRowDirection, 0 for "X" and 1 for "Y".
std::vector<std::string> PileLayoutItems() { return {"X", "Y"}; }
std::vector<std::string> EccentricityItemsX() { return {"Đúng tâm", "LT trái X", "LT phải X"}; }
std::vector<std::string> EccentricityItemsY() { return {"Đúng tâm", "LT dưới Y", "LT trên Y"}; }

PileCapForm PileCapFormDefaults(const Model& model) {
  PileCapForm form;
  form.borehole = model.BoreholeCount() > 0 ? 1 : 0;
  form.pileType = model.PileTypeCount() > 0 ? 1 : 0;
  // Going through pointers rewrites each default text in place; the last two arguments are the
  // powers of force and length, 0 and 1 for a length, 1 and -3 for the subgrade coefficient.
  for (std::string* length : {&form.depth, &form.initialHeight, &form.offsetX, &form.offsetY, &form.bottomCentroid,
                              &form.topCentroid})
    *length = DefaultInModelUnits(model, *length, 0, 1);
  form.subgrade = DefaultInModelUnits(model, form.subgrade, 1, -3);
  return form;
}

PileCapCheck ReadPileCapForm(const PileCapForm& form, KMong& record) {
  KMong r = record;
  r.FoundationKind = kFoundationPileCap;
  r.DesignMode = 1;
  r.BoreholeIndex = Position(form.borehole);
  r.PileTypeIndex = Position(form.pileType);
  // A NaN fails both comparisons, so neither test lets one through.
  const auto positive = [](float x) { return x > 0; };
  const auto notNegative = [](float x) { return x >= 0; };
  if (!ReadChecked(form.spacing, r.PileSpacing, positive)) return {PileCapField::Spacing, kSpacingMessage};
  if (!ReadChecked(form.edgeDistance, r.EdgeDistance, positive))
    return {PileCapField::EdgeDistance, kEdgeMessage};
  if (!ReadChecked(form.depth, r.Depth, notNegative)) return {PileCapField::Depth, kDepthMessage};
  if (!ReadChecked(form.initialHeight, r.InitialHeight, notNegative))
    return {PileCapField::InitialHeight, kHeightMessage};
  if (!ReadPileCount(form.minPileCount, r.MinPileCount)) return {PileCapField::MinPileCount, kPileCountMessage};
  // Also covers a record that held 0 and kept it because the typed text was no whole number.
  if (r.MinPileCount == 0) r.MinPileCount = 1;

  // Anything but position 1 gives 1 here, while ReadPileCapCheckForm gives 1 for position 2 alone;
  // the two differ for a position of 0.
  r.PileRowDirection = static_cast<std::uint8_t>(form.direction == 1 ? 0 : 1);
  ReadCapConcrete(form.grade, form.group, form.factor, form.bottomCentroid, form.topCentroid, form.minRatio,
                  form.minDiameter, form.maxDiameter, r);
  r.EccentricityKindX = Position(form.eccentricityX);
  r.EccentricityKindY = Position(form.eccentricityY);
  // Read whatever the eccentricity kind is, so a centred cap still stores the offset its form
  // holds.
  ReadInto(form.offsetX, r.EccentricityX);
  ReadInto(form.offsetY, r.EccentricityY);
  r.EccentricMoments = form.eccentricMoment ? 1 : 0;
  ReadInto(form.subgrade, r.SubgradeModulus);
  if (r.SubgradeModulus < 0) r.SubgradeModulus = 0;
  record = std::move(r);
  return {};
}

std::vector<std::string> ColumnShapeItems() { return {"Chữ nhật", "Tròn"}; }

PileCapCheckForm PileCapCheckFormOf(const KMong& f) {
  PileCapCheckForm form;
  form.borehole = f.BoreholeIndex;
  form.pileType = f.PileTypeIndex;
  // The inverse of the mapping in ReadPileCapCheckForm; change both together.
  form.direction = f.PileRowDirection == 1 ? 2 : 1;
  form.spacing = SingleText(f.PileSpacing);
  form.edgeDistance = SingleText(f.EdgeDistance);
  form.depth = SingleText(f.Depth);
  form.grade = f.ConcreteGrade;
  form.group = f.MainSteelGroup;
  form.factor = SingleText(f.ConcreteFactor);
  form.coverA1 = SingleText(f.CoverA1);
  form.coverA2 = SingleText(f.CoverA2);
  form.minRatio = SingleText(f.MinSteelRatio);
  form.minDiameter = SingleText(f.MinBarDiameter);
  form.maxDiameter = SingleText(f.MaxBarDiameter);
  if (f.ColumnSection.Shape == kShapeRound) {
    form.columnShape = 2;
    form.columnX = SingleText(f.ColumnSection.OuterDiameter);
  } else {
    // Worked out on locals, since the sides shown along X and Y can differ from the stored ones
    // when the column is turned.
    float x = f.ColumnSizeX, y = f.ColumnSizeY;
    FoundationColumnSizes(f, x, y);
    form.columnX = SingleText(x);
    form.columnY = SingleText(y);
  }
  // Shown to three decimals, so an offset of 0.1234 comes back into the record as 0.123 even when
  // nobody edits it.
  form.offsetX = FloatToFieldSingle(3, f.ColumnOffsetX);
  form.offsetY = FloatToFieldSingle(3, f.ColumnOffsetY);
  form.eccentricMoment = f.EccentricMoments != 0;
  return form;
}

PileCapCheck ReadPileCapCheckForm(const PileCapCheckForm& form, KMong& record) {
  // DesignMode, InitialHeight, MinPileCount and SubgradeModulus have no field in this form and
  // keep the record's values.
  KMong r = record;
  const auto positive = [](float x) { return x > 0; };
  if (!ReadChecked(form.spacing, r.PileSpacing, positive)) return {PileCapField::Spacing, kSpacingMessage};
  if (!ReadChecked(form.edgeDistance, r.EdgeDistance, positive))
    return {PileCapField::EdgeDistance, kCapEdgeMessage};
  if (!ReadChecked(form.depth, r.Depth, [](float x) { return x >= 0; }))
    return {PileCapField::Depth, kDepthMessage};
  r.FoundationKind = kFoundationPileCap;
  r.BoreholeIndex = Position(form.borehole);
  r.PileTypeIndex = Position(form.pileType);
  r.PileRowDirection = static_cast<std::uint8_t>(form.direction == 2 ? 1 : 0);
  ReadCapConcrete(form.grade, form.group, form.factor, form.coverA1, form.coverA2, form.minRatio, form.minDiameter,
                  form.maxDiameter, r);
  // These go to ColumnOffsetX and ColumnOffsetY, not to the EccentricityX and EccentricityY that
  // the design form fills.
  ReadInto(form.offsetX, r.ColumnOffsetX);
  ReadInto(form.offsetY, r.ColumnOffsetY);
  r.EccentricMoments = form.eccentricMoment ? 1 : 0;
  record = std::move(r);
  return {};
}

}  // namespace zeb
