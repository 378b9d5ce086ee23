#pragma once

// The rows of the reinforcement schedule. Every row writes the same cells
// (mark, a sketch of the bar with its leg lengths, diameter, length of one
// bar, count per member, total count, total length, weight); the shapes
// differ only in the sketch, its labels, the bar length and the number of
// lengths they take, so each shape is one table (BarShape) that one routine
// (DrawBarRow) reads.
//
// Positions (a, b) of a row are schedule units from (X, Y0): the point
// (X + a * s, Y0 + b * s). Y is the bottom of the row's band; Y0 is Y for a
// normal row and Y + 4.5 * s for a tall row in table mode. Lengths and
// diameters are mm, total lengths m, weights kg.
//
// Weight law: W = (d / 2000)^2 * 7833.4 * pi * Lbar * count * members / 1000
// (steel of 7833.4 kg/m3; the radius in m squared times pi is the section).

#include <array>
#include <span>
#include <string>
#include <vector>

#include "cad/document.h"
#include "schedule/schedule.h"

namespace zeb {

// 7833.4 * pi: kg per m of bar per m2 of radius squared.
inline constexpr double kScheduleSteelFactor = 24609.351892630286;

// The texts of the number cells, in the formats every row uses: the general
// format for all but the weight, which has exactly two decimals (a tie
// rounds half away from zero).
std::string ScheduleNumberText(double value);
std::string ScheduleWeightText(double kilograms);
// The weight in kg of `count * members` bars of length lbar (mm) and
// diameter d (mm).
double ScheduleBarWeight(double diameter, double lbar, double count, double members);

struct SchedulePoint {
  double x = 0;
  double y = 0;
};

// A rounded corner of a sketch polyline: the vertex (from 0, counted on the
// polyline as it stands when this corner is rounded) and the radius in
// schedule units.
struct ShapeCorner {
  int vertex = 0;
  double radius = 0.7;
};

// A polyline of a bar's sketch: its corners, the corners to round in the
// order they are rounded (highest vertex first), and its colour.
struct ShapeStroke {
  std::vector<SchedulePoint> points;
  std::vector<ShapeCorner> rounded;
  int color = 4;
};

// A circle of a sketch; its radius is in drawing units and does not follow
// the scale.
struct ShapeHoop {
  SchedulePoint centre;
  double radius = 0;
};

// A leg-length label: which length it shows (1 for L1 ... 5 for L5), where,
// its horizontal alignment (kAlignCenter, kAlignRight: ends at the point,
// kAlignLeft: begins there), the name of its extended property, and a turn
// about a centre (its own insertion point unless another is given).
struct ShapeLabel {
  int length = 1;
  SchedulePoint at;
  int hAlign = kAlignCenter;
  const char* name = "";
  double rotation = 0;  // radians, counter-clockwise positive
  bool ownCentre = true;
  SchedulePoint centre;
};

// A dimension of a sketch (a tie's height): it measures from `from` to `to`
// with its line through `through`, in the current dimension style, and shows
// one of the row's lengths instead of what it measures; colour 1.
struct ShapeDimension {
  SchedulePoint from, to, through;
  int length = 1;
  const char* name = "";
};

// The length of one bar, in mm, from the row's lengths L1..L5 (index 0..4).
using BarLengthRule = double (*)(std::span<const double, 5> L);

// What one bar shape draws.
struct BarShape {
  int code = 0;
  int lengths = 1;    // how many of L1..L5 the drawer takes
  bool tall = false;  // an 18-unit band instead of 9
  std::vector<ShapeStroke> strokes;  // drawn in order, before the hoops
  std::vector<ShapeHoop> hoops;
  std::vector<ShapeLabel> labels;    // written in order, before the dimensions
  std::vector<ShapeDimension> dimensions;
  BarLengthRule barLength = nullptr;
  // The length the weight takes where it differs from the written one: a
  // half circle is written with 3.14 but weighed with pi.
  BarLengthRule weightLength = nullptr;
};

// The shape of a code; null outside 1 to 40.
const BarShape* FindBarShape(int code);

// The height of a row's band in schedule units: 18 for tall shapes, 9 for
// all others, shape 0 and codes above 40 included.
double ScheduleBandHeight(int code);

// Draws one row of the given shape with its band's bottom at Y: in table
// mode the separators along the band's top (not on the first row after a
// header), then the mark, the sketch, the labels and the number cells, each
// tagged with the row's group id; in table mode the titles move down by half
// the band and the table's vertical lines and bottom line are carried down to
// Y. L holds L1..L5 (those past the shape's count are not read).
void DrawBarRow(CadDocument& doc, ScheduleState& state, const BarShape& shape, double X, double Y,
                double Scale, double Mark, std::span<const double, 5> L, double Diameter, double Count,
                double Members);

// The row drawers by shape, with the lengths the shape takes.
void DrawBarRow1(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double Diameter, double Count, double Members);
void DrawBarRow2(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double Diameter, double Count, double Members);
void DrawBarRow3(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double Diameter, double Count, double Members);
void DrawBarRow4(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double Diameter, double Count, double Members);
void DrawBarRow5(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double Diameter, double Count, double Members);
void DrawBarRow6(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow7(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow8(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow9(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow10(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow11(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow12(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow13(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow14(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
// L1 is the hoop's diameter D, L2 the lap length M.
void DrawBarRow15(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double Diameter, double Count, double Members);
void DrawBarRow16(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);

void DrawBarRow17(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double Diameter, double Count, double Members);
void DrawBarRow18(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow19(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow20(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow21(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double L5, double Diameter, double Count,
                  double Members);
void DrawBarRow22(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow23(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow24(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow25(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double L5, double Diameter, double Count,
                  double Members);
void DrawBarRow26(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow27(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow28(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double Diameter, double Count, double Members);
// L2 is the tie's height, dimensioned and not part of the bar.
void DrawBarRow29(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
// L4 is the end piece M.
void DrawBarRow30(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
// L5 is the end piece M.
void DrawBarRow31(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double L5, double Diameter, double Count,
                  double Members);
// L3 is the end piece M, L4 the bend radius R.
void DrawBarRow32(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow33(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
// L4 is the end piece M.
void DrawBarRow34(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
// L3 is the height H (dimensioned, not part of the bar), L4 the end piece M.
void DrawBarRow35(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow36(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members);
void DrawBarRow37(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow38(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
void DrawBarRow39(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);
// L3 is the bend radius R.
void DrawBarRow40(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members);

}  // namespace zeb
