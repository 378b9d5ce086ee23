// Bar shapes 30 to 40: bent bars with end pieces (30, 31), hairpins with a
// half-circle bend (32, 40), overlapping U stirrups (33, 34), the triangular
// tie with its height dimension (35), the bent bar (36), the oblique five-piece
// bar (37), the trough (38) and the stepped bar (39). Shapes 30, 31, 32, 35,
// 37 and 40 draw tall rows; their points are given from the row's reference
// line, 4.5 units above the band's bottom.

#include <numbers>

#include "schedule/bar_shapes.h"

namespace zeb {

using namespace bar_shape_table;

namespace {

constexpr double kPi = std::numbers::pi;
// The half-circle bend of the hairpins.
constexpr double kBendRadius = 2.5;

// The leader of a hairpin's bend: its arrowhead and its line, colour 1.
std::vector<ShapeStroke> BendLeader() {
  return {Bar({{40, 5.2}, {42, 4.4}, {40, 3.6}}, {}, kHookRadius, 1), Bar({{34, 4.4}, {42, 4.4}}, {}, kHookRadius, 1)};
}

}  // namespace

std::vector<BarShape> BarShapes30To40() {
  std::vector<BarShape> shapes;
  // 30 and 31: a top run, a left leg and a run sloping down, with end pieces
  // bent back; 31 adds a right leg.
  shapes.push_back(Shape(30,
                         {Bar({{65.25, 8.3}, {68, 8.3}, {68, 9.8}, {42, 9.8}, {42, 4}, {62, -2}, {62, -0.4}, {59.5, 0.5}},
                              {6, 5, 2, 1})},
                         {Label(1, {50, -2.5}, kCentre, kL1, -kPi / 10.8), Label(2, {41.125, 5}, kRight, kL2),
                          Label(3, {55, 9.8}, kCentre, kL3), Label(4, {67, 4.3}, kCentre, kM),
                          Label(4, {61, 0.2}, kCentre, kM, -kPi / 10.8)},
                         [](L5 L) { return L[0] + L[1] + L[2] + 2 * L[3]; }));
  shapes.push_back(Shape(31,
                         {Bar({{66.5, 6.5}, {66.5, 4}, {68, 4}, {68, 9.8}, {42, 9.8}, {42, 4}, {62, -2}, {62, -0.4},
                               {59.5, 0.5}},
                              {7, 6, 2, 1})},
                         {Label(1, {50, -2.5}, kCentre, kL1, -kPi / 10.8), Label(2, {41.125, 5}, kRight, kL2),
                          Label(3, {55, 9.8}, kCentre, kL3), Label(4, {68.875, 5}, kLeft, kL4),
                          Label(5, {65.65, 4.3}, kRight, kM), Label(5, {61, 0.2}, kCentre, kM, -kPi / 10.8)},
                         [](L5 L) { return L[0] + L[1] + L[2] + L[3] + 2 * L[4]; }));
  // 32: a hairpin with legs and end pieces; the bend is written with 3.14 and
  // weighed with pi.
  {
    std::vector<ShapeStroke> strokes = BendLeader();
    ShapeStroke bar = Bar({{66.5, 9.8}, {66.5, 12.3}, {68, 12.3}, {68, 7}, {42, 7}, {42, 1.8}, {68, 1.8}, {68, -3.5},
                           {66.5, -3.5}, {66.5, -1}});
    bar.rounded = {{8, kHookRadius}, {7, kHookRadius}, {5, kBendRadius}, {4, kBendRadius}, {2, kHookRadius},
                   {1, kHookRadius}};
    strokes.push_back(bar);
    BarShape hairpin = Shape(32, strokes,
                             {Label(1, {53, -2.2}, kCentre, kL1), Label(1, {53, 7}, kCentre, kL1),
                              Label(2, {68.875, 7.5}, kLeft, kL2), Label(2, {68.875, -2.6}, kLeft, kL2),
                              Label(3, {65.625, 9}, kRight, kM), Label(3, {65.625, -4.1}, kRight, kM),
                              Label(4, {39.5, 4.4}, kRight, kR)},
                             [](L5 L) { return 2 * L[0] + 2 * L[1] + 2 * L[2] + 3.14 * L[3]; });
    hairpin.weightLength = [](L5 L) { return 2 * L[0] + 2 * L[1] + 2 * L[2] + kPi * L[3]; };
    shapes.push_back(std::move(hairpin));
  }
  // 33 and 34: two overlapping U shapes, inverted or upright; 34 hooks its
  // outer ends.
  shapes.push_back(Shape(33,
                         {Bar({{34, 3.75}, {34, 7.75}, {59.25, 7.75}, {59.25, 1}, {51.25, 1}, {51.25, 6.75},
                               {76.5, 6.75}, {76.5, 2.75}})},
                         {Label(1, {33.125, 3.5}, kRight, kL1), Label(1, {77.375, 2.5}, kLeft, kL1),
                          Label(2, {40, 3.75}, kCentre, kL2), Label(2, {68, 2.75}, kCentre, kL2),
                          Label(3, {51, 3.5}, kCentre, kL3, kPi / 2), Label(4, {55.25, 1}, kCentre, kL4)},
                         [](L5 L) { return 2 * L[0] + 2 * L[1] + 2 * L[2] + 2 * L[3]; }));
  shapes.push_back(Shape(34,
                         {Bar({{34.75, 3.5}, {32, 3.5}, {32, 2}, {59.25, 2}, {59.25, 7.75}, {51.25, 7.75}, {51.25, 1},
                               {78.5, 1}, {78.5, 2.5}, {75.75, 2.5}},
                              {8, 7, 2, 1})},
                         {Label(1, {41, 2}, kCentre, kL1), Label(1, {68, 1}, kCentre, kL1),
                          Label(2, {51, 5}, kCentre, kL2, kPi / 2), Label(3, {55.25, 2}, kCentre, kL3),
                          Label(4, {33.5, 3.5}, kCentre, kM), Label(4, {77, 2.5}, kCentre, kM)},
                         [](L5 L) { return 2 * L[0] + 2 * L[1] + 2 * L[2] + 2 * L[3]; }));
  // 35: a triangular tie with its two hooked ends inside the lower left
  // corner; its height H (L3) is dimensioned and is no part of the bar.
  {
    BarShape tie = Shape(35,
                         {Bar({{50.2, -0.2}, {51, -1}}), Bar({{49, 2.2}, {49.2, 1}}),
                          Bar({{47, -1}, {55, 12}, {63, -1}, {47, -1}})},
                         {Label(1, {55, -5}, kCentre, kL1), Label(2, {51.2, 6}, kCentre, kL2, kPi / 3.1),
                          Label(2, {58.8, 6}, kCentre, kL2, -kPi / 3.1), Label(4, {46.125, -3}, kRight, kM)},
                         [](L5 L) { return L[0] + 2 * L[1] + 2 * L[3]; });
    tie.dimensions = {ShapeDimension{{70, -1}, {70, 12}, {75, 12}, 3, kH}};
    shapes.push_back(std::move(tie));
  }
  // 36: a left leg, a top run, a slope and a right leg falling.
  shapes.push_back(Shape(36, {Bar({{40, 4}, {40, 8}, {55, 8}, {70, 4}, {70, 0}})},
                         {Label(1, {39.125, 4}, kRight, kL1), Label(2, {47, 4}, kCentre, kL2),
                          Label(3, {61.5, 2.1}, kCentre, kL3, -kPi / 12), Label(4, {70.875, 0}, kLeft, kL4)},
                         [](L5 L) { return L[0] + L[1] + L[2] + L[3]; }));
  // 37: five pieces in an oblique view: end pieces, upright legs, top piece.
  shapes.push_back(Shape(37, {Bar({{42, -1}, {50, 1.5}, {50, 9.8}, {60, 7.3}, {60, -1}, {68, 1.5}})},
                         {Label(1, {47, -3.5}, kCentre, kL1, kPi / 10.3), Label(1, {65, -3.5}, kCentre, kL1, kPi / 10.3),
                          Label(2, {49.75, 6}, kCentre, kL2, kPi / 2), Label(2, {64, 4}, kCentre, kL2, kPi / 2),
                          Label(3, {55, 8.7}, kCentre, kL3, -kPi / 12.5)},
                         [](L5 L) { return 2 * L[0] + 2 * L[1] + L[2]; }));
  // 38: a trough with slanted legs.
  shapes.push_back(Shape(38, {Bar({{34, 6.5}, {44, 1.5}, {66, 1.5}, {76, 6.5}})},
                         {Label(1, {40, 3.6}, kCentre, kL1, -kPi / 6.8), Label(2, {71, 4}, kCentre, kL2, kPi / 6.8),
                          Label(3, {55, 1.5}, kCentre, kL3)},
                         [](L5 L) { return L[0] + L[1] + L[2]; }));
  // 39: a stepped bar; the legs' labels stand beside them.
  shapes.push_back(Shape(39, {Bar({{37, 0.5}, {37, 4}, {73.5, 4}, {73.5, 7.5}})},
                         {Label(1, {36.125, 0.5}, kRight, kL1), Label(2, {55.25, 4}, kCentre, kL2),
                          Label(3, {74.375, 3.5}, kLeft, kL3)},
                         [](L5 L) { return L[0] + L[1] + L[2]; }));
  // 40: two runs joined by a half-circle bend (radius L3), legs turning away;
  // written with 3.14, weighed with pi.
  {
    std::vector<ShapeStroke> strokes = BendLeader();
    strokes.push_back(
        Bar({{68, 12.3}, {68, 7}, {42, 7}, {42, 1.8}, {68, 1.8}, {68, -3.5}}, {3, 2}, kBendRadius));
    BarShape hairpin = Shape(40, strokes,
                             {Label(1, {53, -2.2}, kCentre, kL1), Label(1, {53, 7}, kCentre, kL1),
                              Label(2, {68.875, 7.5}, kLeft, kL2), Label(2, {68.875, -2.6}, kLeft, kL2),
                              Label(3, {39.5, 4.4}, kRight, kR)},
                             [](L5 L) { return 2 * L[0] + 2 * L[1] + 3.14 * L[2]; });
    hairpin.weightLength = [](L5 L) { return 2 * L[0] + 2 * L[1] + kPi * L[2]; };
    shapes.push_back(std::move(hairpin));
  }
  return shapes;
}

void DrawBarRow30(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(30, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow31(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double L5, double Diameter, double Count,
                  double Members) {
  DrawShapeRow(31, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4, L5}, Diameter, Count, Members);
}
void DrawBarRow32(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(32, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow33(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(33, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow34(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(34, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow35(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(35, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow36(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(36, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow37(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(37, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow38(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(38, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow39(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(39, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow40(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(40, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}

}  // namespace zeb
