// Bar shapes 1 to 16: straight bars with and without hooks, L bars, caps,
// hairpins, closed loops and stirrups, the circular hoop and the bar with a
// sloping leg. The sketches are fixed; only the labels carry the lengths.

#include <cmath>
#include <numbers>

#include "schedule/bar_shapes.h"

namespace zeb {

using namespace bar_shape_table;

namespace {

// The hoop's length is its circumference with 3.14 plus the two laps,
// rounded to whole tens of mm (a half to the even ten).
double HoopLength(L5 L) { return 10 * std::nearbyint((3.14 * L[0] + 2 * L[1]) / 10); }

}  // namespace

std::vector<BarShape> BarShapes1To16() {
  std::vector<BarShape> shapes;
  // 1: a straight bar.
  shapes.push_back(Shape(1, {Bar({{34.25, 2}, {76.25, 2}})}, {Label(1, {55.25, 2}, kCentre, kL2)},
                         [](L5 L) { return L[0]; }));
  // 2 and 3: hooks at both ends bent up and back, long and short.
  shapes.push_back(Shape(2,
                         {Bar({{37, 3.5}, {34.25, 3.5}, {34.25, 2}, {76.25, 2}, {76.25, 3.5}, {73.5, 3.5}},
                              {4, 3, 2, 1})},
                         {Label(1, {55.25, 2}, kCentre, kL2), Label(2, {35.625, 3.5}, kCentre, kM),
                          Label(2, {74.875, 3.5}, kCentre, kM)},
                         [](L5 L) { return L[0] + 2 * L[1]; }));
  shapes.push_back(Shape(3,
                         {Bar({{46, 3.5}, {43.25, 3.5}, {43.25, 2}, {67.25, 2}, {67.25, 3.5}, {64.5, 3.5}},
                              {4, 3, 2, 1})},
                         {Label(1, {55.25, 2}, kCentre, kL2), Label(2, {44.625, 3.5}, kCentre, kM),
                          Label(2, {65.875, 3.5}, kCentre, kM)},
                         [](L5 L) { return L[0] + 2 * L[1]; }));
  // 4: hooks to opposite sides, labelled outside the bar's ends.
  shapes.push_back(Shape(4,
                         {Bar({{46, 2}, {43.25, 2}, {43.25, 3.5}, {67.25, 3.5}, {67.25, 5}, {64.5, 5}},
                              {4, 3, 2, 1})},
                         {Label(1, {55.25, 3.5}, kCentre, kL2), Label(2, {42.625, 2}, kRight, kM),
                          Label(2, {68.125, 2}, kLeft, kM)},
                         [](L5 L) { return L[0] + 2 * L[1]; }));
  // 5: an L bar; the run is written first.
  shapes.push_back(Shape(5, {Bar({{37, 2}, {37, 5.5}, {73.5, 5.5}})},
                         {Label(2, {55.25, 1.5}, kCentre, kL2), Label(1, {36.125, 1.5}, kRight, kL1)},
                         [](L5 L) { return L[0] + L[1]; }));
  // 6: the L bar with a hook at the foot of its leg.
  shapes.push_back(Shape(6, {Bar({{38.5, 3.5}, {38.5, 1}, {37, 1}, {37, 6}, {73.5, 6}}, {2, 1})},
                         {Label(2, {55.25, 2}, kCentre, kL2), Label(1, {36.125, 1.5}, kRight, kL1),
                          Label(3, {39.375, 0.5}, kLeft, kM)},
                         [](L5 L) { return L[0] + L[1] + L[2]; }));
  // 7: a long hooked leg at the left, a short hook under the run at the right.
  shapes.push_back(Shape(7,
                         {Bar({{38.5, 3.5}, {38.5, 1}, {37, 1}, {37, 6}, {73.5, 6}, {73.5, 4.5}, {70.75, 4.5}},
                              {5, 4, 2, 1})},
                         {Label(2, {55.25, 2}, kCentre, kL2), Label(1, {36.125, 1.5}, kRight, kL1),
                          Label(3, {39.375, 0.5}, kLeft, kM), Label(3, {70.375, 0.5}, kLeft, kM)},
                         [](L5 L) { return L[0] + L[1] + 2 * L[2]; }));
  // 8 and 9: a cap, wide and narrow.
  shapes.push_back(Shape(8, {Bar({{37, 1}, {37, 6}, {73.5, 6}, {73.5, 1}})},
                         {Label(2, {55.25, 2}, kCentre, kL2), Label(1, {36.125, 1.5}, kRight, kL1),
                          Label(3, {74.875, 1.5}, kLeft, kL3)},
                         [](L5 L) { return L[0] + L[1] + L[2]; }));
  shapes.push_back(Shape(9, {Bar({{45, 1}, {45, 6}, {65, 6}, {65, 1}})},
                         {Label(2, {55.25, 2}, kCentre, kL2), Label(1, {44.125, 1.5}, kRight, kL1),
                          Label(3, {66.375, 1.5}, kLeft, kL3)},
                         [](L5 L) { return L[0] + L[1] + L[2]; }));
  // 10 and 11: the wide cap with a hook at the foot of one leg or of both.
  shapes.push_back(Shape(10,
                         {Bar({{35.5, 3.5}, {35.5, 1}, {34, 1}, {34, 6}, {76.5, 6}, {76.5, 1}}, {2, 1})},
                         {Label(2, {55.25, 2}, kCentre, kL2), Label(1, {33.125, 1.5}, kRight, kL1),
                          Label(4, {36.375, 0.5}, kLeft, kM), Label(3, {77.875, 1.5}, kLeft, kL3)},
                         [](L5 L) { return L[0] + L[1] + L[2] + L[3]; }));
  shapes.push_back(Shape(11,
                         {Bar({{35.5, 3.5}, {35.5, 1}, {34, 1}, {34, 6}, {76.5, 6}, {76.5, 1}, {75, 1}, {75, 3.5}},
                              {6, 5, 2, 1})},
                         {Label(2, {55.25, 2}, kCentre, kL2), Label(1, {33.125, 1.5}, kRight, kL1),
                          Label(4, {36.375, 0.5}, kLeft, kM), Label(4, {73.875, 0.5}, kRight, kM),
                          Label(3, {77.875, 1.5}, kLeft, kL3)},
                         [](L5 L) { return L[0] + L[1] + L[2] + 2 * L[3]; }));
  // 12: a hairpin open to the right with both ends hooked back inward.
  shapes.push_back(Shape(12,
                         {Bar({{67.5, 5}, {70.25, 5}, {70.25, 6.5}, {40, 6.5}, {40, 2}, {70.25, 2}, {70.25, 3.5},
                               {67.5, 3.5}},
                              {6, 5, 2, 1})},
                         {Label(2, {55.25, 2.25}, kCentre, kL2), Label(1, {39.125, 2.25}, kRight, kL1),
                          Label(3, {71.625, 2.25}, kLeft, kM)},
                         [](L5 L) { return L[0] + 2 * L[1] + 2 * L[2]; }));
  // 13: a closed loop whose ends run past each other at the top right.
  shapes.push_back(Shape(13, {Bar({{72.25, 6.5}, {40, 6.5}, {40, 2}, {70.25, 2}, {70.25, 8.5}})},
                         {Label(2, {55.25, 2.25}, kCentre, kL2), Label(1, {39.125, 2.25}, kRight, kL1),
                          Label(3, {71.625, 2.25}, kLeft, kM)},
                         [](L5 L) { return 2 * L[0] + 2 * L[1] + 2 * L[2]; }));
  // 14: a closed stirrup with hooked overlapping ends; the two extension ticks
  // and the dimension line of the overlap come first, in colour 1.
  {
    shapes.push_back(Shape(14,
                           {Bar({{64.75, 6.5}, {64.75, 8.5}}, {}, kHookRadius, 1),
                            Bar({{70.25, 3}, {72.25, 3}}, {}, kHookRadius, 1),
                            Bar({{64.75, 7.75}, {71.5, 7.75}, {71.5, 3}}, {1}, 1.5, 1),
                            Bar({{66.75, 5}, {64.75, 5}, {64.75, 6.5}, {70.25, 6.5}, {70.25, 2}, {40, 2}, {40, 6.5},
                                 {70.25, 6.5}, {70.25, 3}, {68.75, 3}, {68.75, 5}},
                                {9, 8, 2, 1})},
                           {Label(2, {55.25, 2.25}, kCentre, kL2), Label(1, {39.125, 2.25}, kRight, kL1),
                            Label(3, {72.875, 4}, kLeft, kL3)},
                           [](L5 L) { return 2 * L[0] + 2 * L[1] + L[2]; }));
  }
  // 15: a circular hoop with its two lap ends bent inward at the right. The
  // circle keeps 83 drawing units at every scale (3.32 units at scale 25).
  {
    BarShape hoop = Shape(15,
                          {Bar({{58.25, 5.8}, {57.5, 5.5}, {57.75, 4.6}}, {1}, 0.4),
                           Bar({{58.25, 3.2}, {57.5, 3.5}, {57.75, 4.4}}, {1}, 0.4)},
                          {Label(1, {50.25, 2.25}, kRight, kD), Label(2, {60.25, 2.25}, kLeft, kM)}, HoopLength);
    hoop.hoops = {ShapeHoop{{55.25, 4.5}, 83}};
    shapes.push_back(std::move(hoop));
  }
  // 16: a vertical leg, a top run and a leg sloping down; the sloping leg's
  // label lies along it.
  shapes.push_back(Shape(16, {Bar({{37, 2}, {37, 5.5}, {57, 5.5}, {73.5, 2}})},
                         {Label(2, {47, 1.5}, kCentre, kL2), Label(1, {36.125, 1.5}, kRight, kL1),
                          Label(3, {66, 3.7}, kCentre, kL3, -std::numbers::pi / 15)},
                         [](L5 L) { return L[0] + L[1] + L[2]; }));
  return shapes;
}

void DrawBarRow1(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double Diameter, double Count, double Members) {
  DrawShapeRow(1, doc, state, X, Y, Scale, Mark, {L1}, Diameter, Count, Members);
}
void DrawBarRow2(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double Diameter, double Count, double Members) {
  DrawShapeRow(2, doc, state, X, Y, Scale, Mark, {L1, L2}, Diameter, Count, Members);
}
void DrawBarRow3(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double Diameter, double Count, double Members) {
  DrawShapeRow(3, doc, state, X, Y, Scale, Mark, {L1, L2}, Diameter, Count, Members);
}
void DrawBarRow4(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double Diameter, double Count, double Members) {
  DrawShapeRow(4, doc, state, X, Y, Scale, Mark, {L1, L2}, Diameter, Count, Members);
}
void DrawBarRow5(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double Diameter, double Count, double Members) {
  DrawShapeRow(5, doc, state, X, Y, Scale, Mark, {L1, L2}, Diameter, Count, Members);
}
void DrawBarRow6(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(6, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow7(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(7, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow8(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(8, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow9(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                 double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(9, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow10(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(10, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow11(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(11, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow12(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(12, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow13(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(13, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow14(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(14, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow15(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double Diameter, double Count, double Members) {
  DrawShapeRow(15, doc, state, X, Y, Scale, Mark, {L1, L2}, Diameter, Count, Members);
}
void DrawBarRow16(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(16, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}

}  // namespace zeb
