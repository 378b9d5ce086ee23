#pragma once

// The rules of the frame drawing program's settings windows, kept apart from
// the windows so that they can be tested headless: the scale and text-height
// choices, the layer editor's lines and its colour table. The export never
// reads these settings (its scales and layers come from the drawing parameter
// file); the windows only offer them.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

// One choice of a drop-down list: the text shown and the value kept on OK.
struct ScaleChoice {
  const char* text;
  double value;
};

inline constexpr std::array<ScaleChoice, 5> kFrameScaleChoices{
    {{"1 : 20", 20}, {"1 : 25", 25}, {"1 : 30", 30}, {"1 : 40", 40}, {"1 : 50", 50}}};
inline constexpr std::array<ScaleChoice, 2> kSectionScaleChoices{{{"1 : 20", 20}, {"1 : 25", 25}}};
inline constexpr std::array<ScaleChoice, 2> kTextHeightChoices{{{"2.5", 2.5}, {"3.0", 3.0}}};

// What the scale settings window keeps on OK (its first choices on creation).
struct FrameScaleSettings {
  int FrameScale = 20;
  int SectionScale = 20;
  double TextHeight = 2.5;
};

// The settings for the choices at these list positions (0-based); a position
// outside a list keeps that list's first choice.
FrameScaleSettings ScaleSettingsFromChoices(int frameScale, int sectionScale, int textHeight);

// The layer editor's colour table: number 1..8, name, and the colour as
// red, green, blue.
struct LayerColour {
  int number;
  const char* name;
  unsigned char red, green, blue;
};
inline constexpr std::array<LayerColour, 8> kLayerColours{{{1, "Red", 255, 0, 0},
                                                           {2, "Yellow", 255, 255, 0},
                                                           {3, "Green", 0, 128, 0},
                                                           {4, "Gray", 128, 128, 128},
                                                           {5, "Blue", 0, 0, 255},
                                                           {6, "Magenta", 255, 0, 255},
                                                           {7, "White", 255, 255, 255},
                                                           {8, "Black", 0, 0, 0}}};

// The entry of colour number n (1..8); nullptr for another number.
const LayerColour* LayerColourByNumber(int n);
// The number of the colour named `name`, compared in upper case; 0 when the
// table has no such name.
int LayerColourNumber(std::string_view name);

inline constexpr std::array<const char*, 4> kLayerLineTypes{"Continuous", "Hidden", "Center", "Dashdot"};

// One line of the layer list: name, line type and colour name.
struct LayerLine {
  std::string name;
  std::string lineType;
  std::string colour;
};

// The line as the list shows it: the name right-aligned in 9 columns, the
// line type in 15, the colour name in 11.
std::string FormatLayerLine(const LayerLine& line);
// The three words of a shown line (blanks separate them).
LayerLine ParseLayerLine(std::string_view text);

// The five lines an empty list gets on its first showing.
std::vector<LayerLine> DefaultLayerLines();

}  // namespace zeb
