/*
 * Turns list positions into scale settings, looks colours up by number or name, and converts layer
 * lines to and from padded list text.
 */
#include "framesheet/settings_input.h"

#include "core/text.h"

namespace zeb {

namespace {

template <std::size_t N>
double Choice(const std::array<ScaleChoice, N>& list, int index) {
  // Position -1, or 2 in a two-entry list, gives entry 0, so nothing outside the array is read.
  return index >= 0 && static_cast<std::size_t>(index) < N ? list[index].value : list[0].value;
}

}  // namespace

FrameScaleSettings ScaleSettingsFromChoices(int frameScale, int sectionScale, int textHeight) {
  return {static_cast<int>(Choice(kFrameScaleChoices, frameScale)),
          static_cast<int>(Choice(kSectionScaleChoices, sectionScale)), Choice(kTextHeightChoices, textHeight)};
}

const LayerColour* LayerColourByNumber(int n) {
  // Taken by reference, so the pointer returned is into the static table, not to a loop copy.
  for (const LayerColour& c : kLayerColours)
    if (c.number == n) return &c;
  return nullptr;
}

int LayerColourNumber(std::string_view name) {
  // Both sides are normalised alike, so the default line's "blue" finds "Blue", number 5.
  const std::string wanted = TrimmedUpper(name);
  for (const LayerColour& c : kLayerColours)
    if (TrimmedUpper(c.name) == wanted) return c.number;
  return 0;
}

std::string FormatLayerLine(const LayerLine& line) {
  return PadLeft(line.name, 9) + PadLeft(line.lineType, 15) + PadLeft(line.colour, 11);
}

LayerLine ParseLayerLine(std::string_view text) {
  const CountedFields f = SplitCountedFields(text, ' ');
  LayerLine line;
  // Words start at index 1; a missing word leaves its field empty.
  if (f.size() > 1) line.name = f[1];
  if (f.size() > 2) line.lineType = f[2];
  if (f.size() > 3) line.colour = f[3];
  return line;
}

std::vector<LayerLine> DefaultLayerLines() {
  return {{"0", "Continuous", "White"},
          {"Thep", "Continuous", "Red"},
          {"Text", "Continuous", "Green"},
          {"Defpoints", "Continuous", "blue"},
          {"Gchan", "Continuous", "Gray"}};
}

}  // namespace zeb
