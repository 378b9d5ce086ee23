#pragma once

// The entity writers of the drawing programs and the composite marks built
// from them: a bar callout with a slanted tick, an axis bubble and a level
// mark. Each appends its entity's group-code lines (dxf_lines.h) to `out`, in
// a layout fixed down to blanks and decimals. Coordinates, sizes and heights
// are drawing units (millimetres of the plotted sheet), z is always 0, text
// rotations are degrees unless a parameter says otherwise. The writers check
// nothing: an empty layer or text is written as an empty line.

#include <string>
#include <string_view>

namespace zeb {

// The text style of the composite marks' texts. The member drawing program
// passes its style table's entry 2 and width-factor entry 4; the defaults are
// those entries' defaults.
struct DxfMarkStyle {
  std::string name = "ROMANC";
  double widthFactor = 0.75;
};

// The font of every text style the drawing programs write: a TrueType font
// that holds Vietnamese and that common CAD installs have, with no big font.
inline constexpr const char* kDxfTextFont = "arial.ttf";

// The label of a group of bars, "<count>%%c<diameter>": "%%c" is the DXF's
// diameter sign, so the drawing view and every CAD show "2Ø16".
std::string DxfBarLabel(int count, int diameter);

// A bar label's length in characters as the drawings size the lines under
// and beside it. Its diameter sign counts two: the sheets keep the layout
// they had when the sign was the two-character "/g" of an 8-bit CAD font.
double DxfBarLabelLength(std::string_view label);

// POINT at (x, y): coordinates F(5, 3).
void WriteDxfPoint(std::string& out, std::string_view layer, double x, double y);

// LINE from (x1, y1) to (x2, y2): x and z F(8, 3), y F(8, 5).
void WriteDxfMemberLine(std::string& out, std::string_view layer, double x1, double y1, double x2, double y2);

// A filled disc of diameter 2w, w = a - b, centred on (cx, cy): a closed
// POLYLINE of two vertices at cx -/+ w/2 with bulge 1 and width w, then its
// SEQEND on layer "0". Every number has one decimal. Bar dots pass b = 0.
void WriteDxfDisc(std::string& out, std::string_view layer, double cx, double cy, double a, double b);

// CIRCLE: centre F(8, 3), radius F(5, 3).
void WriteDxfCircle(std::string& out, std::string_view layer, double cx, double cy, double radius);

// TEXT centred on (x, y) (horizontal alignment 4, vertical 0, the point
// written as both the insertion and the alignment point); reals F(5, 3).
void WriteDxfTextMiddle(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                        double height, double rotation, double widthFactor, std::string_view style);

// SOLID with the four corners in order; a triangle repeats its third corner.
void WriteDxfSolid(std::string& out, std::string_view layer, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4);

struct RotatedPoint {
  double x = 0;
  double y = 0;
};

// The offset (dx, dz) turned by `angle` degrees counter-clockwise about the
// origin (ox, oy), and added to it.
RotatedPoint RotatePoint(double ox, double oy, double angle, double dx, double dz);

// A box on the sheet (drawing units) that a text or a circle takes, to keep
// other texts clear of it; the default one is empty and meets nothing.
struct DxfBox {
  double x0 = 0, x1 = -1, y0 = 0, y1 = 0;
};
bool Meets(const DxfBox& a, const DxfBox& b);
// Whether the segment (ax, ay)-(bx, by) passes through the inside of `box`.
bool SegmentMeets(double ax, double ay, double bx, double by, const DxfBox& box);

// The boxes a tick callout's label (as wide as its line under it, a text
// height over it) and circle take, upright around their turned places.
struct TickCalloutBoxes {
  DxfBox label, circle;
};

// A bar callout on `layer`: a stroke of length 1.5 through (x0, y0) at 45
// degrees to the callout's direction `angle` (degrees), a leader of 2s
// across that direction, a line under text1 as long as text1's characters
// times h, text1 above that line's middle and a circle of radius h beyond its
// end holding text2 (texts of height h, turned by `angle`); text1 is a bar
// label, its length DxfBarLabelLength's.
// kind 1: leader to the left of the direction, line onwards;
// kind 2: leader to the left, line backwards; kind 3: to the right,
// backwards; kind 4: to the right, onwards; kind 5: no leader, the tick and
// the line start moved back by s (callouts of closely spaced bars).
// Another kind draws nothing (and gives empty boxes).
TickCalloutBoxes DrawTickCallout(std::string& out, std::string_view layer, std::string_view text1, double angle,
                                 double x0, double y0, double h, double s, std::string_view text2, int kind,
                                 const DxfMarkStyle& style = {});

// An axis label: a leader of 2r from (x, y) in the direction (sin a, -cos a)
// (a in radians; 0 points down) and a circle of radius r beyond it on the
// line layer, the axis name at its centre on the text layer, height r,
// turned by a.
void DrawAxisBubble(std::string& out, std::string_view text, std::string_view lineLayer,
                    std::string_view textLayer, double x, double y, double a, double r,
                    const DxfMarkStyle& style = {});

// A level mark at (x, y): an upright line of 3h, a filled triangle of side h
// pointing down at the level, a line under the text and one at the level,
// each as long as the text's characters times h, and the text of height h
// above. An empty text gives lines of zero length.
void DrawLevelMark(std::string& out, std::string_view lineLayer, std::string_view textLayer, double x, double y,
                   double h, std::string_view text, const DxfMarkStyle& style = {});

}  // namespace zeb
