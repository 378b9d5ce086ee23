/*
 * Picks the selection routine for a member kind and renders its candidates as fixed-width text,
 * and separately keeps typed bar rows and sums their steel. On the first path the caller carries
 * the BarSelection from BarChoiceSelection to BarChoiceLines. On the second, Add turns text into
 * checked rows, which Lines and SumSteelArea only read. The two paths share no state, just the
 * diameter sign.
 */
#include "design/rc/bar_tools.h"

#include <cmath>
#include <numbers>

#include "core/model.h"
#include "core/numbers.h"
#include "core/text.h"

namespace zeb {
namespace {

constexpr const char* kDiameterSign = "Ø";

// BarDiameters holds cm, hence the factor 10 to mm. Index 0 or one past the table gives 0 mm
// instead of reading outside it.
std::string Group(int count, int index, const char* sign = kDiameterSign) {
  const double mm = index >= 1 && index < static_cast<int>(BarDiameters.size()) ? BarDiameters[index] * 10.0 : 0.0;
  return std::to_string(count) + sign + FloatToField(0, mm);
}

std::string Decimals2(float value) { return FloatToFieldSingle(2, value); }

// Reads a row field: an integer of 1..255.
bool ReadByte(const std::string& text, std::uint8_t& value) {
  int n = 0;
  // The range is checked before the narrowing cast, which would otherwise turn 256 into 0 and 257
  // into 1.
  if (!ParseInt(text, n) || n < 1 || n > 255) return false;
  value = static_cast<std::uint8_t>(n);
  return true;
}

}  // namespace

BarSelection BarChoiceSelection(int member, int lowest, int highest, double as, double b, double h) {
  constexpr int kCm = 2;
  switch (member) {
    case kChoiceSpaceColumn:
      // The window knows no member: its columns are taken at the dialogs'
      // cover, where the drawings lay the first row.
      return SelectRectColumnBars(kCm, lowest, highest, as, b, h, BarLayout{}, kColumnFirstRowCm);
    case kChoiceRoundColumn:
      // The round column takes h as its diameter; b plays no part.
      return SelectRoundColumnBars(kCm, lowest, highest, as, h, BarLayout{}, kColumnFirstRowCm);
    default: return SelectBarLayouts(kCm, lowest, highest, as, b, h);
  }
}

std::vector<std::string> BarChoiceLines(int member, const BarSelection& selection) {
  std::vector<std::string> lines;
  const bool withSideBars = member == kChoiceBeam || member == kChoicePlaneColumn;
  for (int k = 1; k <= selection.Count(); ++k) {
    const BarLayout& r = selection.Candidates[k];
    const std::string g1 = Group(r.Count1, r.Index1);
    const std::string g2 = Group(r.Count2, r.Index2);
    const std::string g3 = Group(r.Count3, r.Index3);
    std::string first, second;
    switch (r.Kind) {
      case 1:
        first = withSideBars && r.ExtraCount == 0 ? Group(r.Count1, r.Index1, "Y") : g1;
        break;
      case 2: first = g1 + "+" + g2; break;
      case 3: first = g1 + "+" + g3; break;
      case 4: first = g1 + "+" + g2 + "+" + g3; break;
      case 5: first = g1; second = g3; break;
      case 6: first = g1 + "+" + g2; second = g3; break;
      case 7:
        // Count2 covers both layers: with Count2 = 4 each layer shows two of these bars.
        first = g1 + "+" + Group(r.Count2 / 2, r.Index2);
        second = g3 + "+" + Group(r.Count2 / 2, r.Index2);
        break;
      // Another kind, such as 0, gives no line, so a line's position matches its candidate number
      // only while every kind is 1..7.
      default: continue;
    }
    std::string line = PadLeft(first, 15);
    // Both forms end the area at column 37 (15 + 22, or 15 + 15 + 7), which keeps the areas and
    // spacings aligned.
    line += second.empty() ? PadLeft(Decimals2(r.Area), 22) : PadLeft(second, 15) + PadLeft(Decimals2(r.Area), 7);
    line += PadLeft(Decimals2(r.ClearSpacing), 7);
    if (withSideBars && r.ExtraCount != 0) line += PadLeft(Group(r.ExtraCount, r.ExtraIndex), 7);
    lines.push_back(line);
  }
  return lines;
}

SteelBarRows::AddResult SteelBarRows::Add(const std::string& layer, const std::string& count,
                                          const std::string& diameter) {
  if (static_cast<int>(rows.size()) >= kMaxRows) return AddResult::Full;
  SteelBarRow row;
  if (!ReadByte(layer, row.layer)) return AddResult::BadLayer;
  if (!ReadByte(count, row.count)) return AddResult::BadCount;
  if (!ReadByte(diameter, row.diameter)) return AddResult::BadDiameter;
  // Starting from 0 makes the first row take layer 1. With layers 1 and 2 present, 3 is accepted
  // and 4 refused; repeating a layer is allowed.
  int highest = 0;
  for (const SteelBarRow& r : rows) highest = std::max<int>(highest, r.layer);
  if (row.layer > highest + 1) return AddResult::LayerSkipped;
  rows.push_back(row);
  return AddResult::Added;
}

bool SteelBarRows::Remove(int position) {
  if (position < 0 || position >= static_cast<int>(rows.size())) return false;
  rows.erase(rows.begin() + position);
  return true;
}

std::vector<std::string> SteelBarRows::Lines() const {
  std::vector<std::string> lines;
  for (const SteelBarRow& r : rows)
    lines.push_back(PadLeft(std::to_string(r.layer), 2) + PadLeft(std::to_string(r.count), 4) +
                    PadLeft(kDiameterSign + std::to_string(r.diameter), 5));
  return lines;
}

SteelAreaSum SumSteelArea(const SteelBarRows& rows, double cover, double layerDistance) {
  double area = 0, moment = 0;
  SteelAreaSum sum;
  for (const SteelBarRow& r : rows.rows) {
    const double one = std::numbers::pi * RaiseToPower(r.diameter, 2) / 4;  // mm2
    area += r.count * one;
    // Distances here run from the cover line; the cover, common to all rows, is added once at the
    // end. Two 20 mm bars in each of layers 1 and 2, 50 mm apart, lie at 10 and 60, mean 35; cover
    // 25 gives a centroid of 60 mm.
    moment += r.count * one * (r.diameter / 2.0 + layerDistance * (r.layer - 1));
    if (r.count != 0 && r.diameter != 0) sum.any = true;
  }
  sum.area = area / 100;
  sum.centroid = area != 0 ? moment / area + cover : 0;
  return sum;
}

}  // namespace zeb
