// Bar shapes 17 to 29: bars with sloped runs with and without hooks (17 to
// 25), the trough and the cranked bar (26, 27), the V bar and the rhombus tie
// with its height dimension (28, 29; tall rows).

#include <numbers>

#include "schedule/bar_shapes.h"

namespace zeb {

using namespace bar_shape_table;

namespace {

constexpr double kPi = std::numbers::pi;

// The V bar and the tie are drawn from the bottom of their 18-unit band; the
// row stands them on its reference line 4.5 units higher, so their points
// come down by that much.
BarShape FromBandBottom(BarShape shape) {
  constexpr double kRise = 4.5;
  for (ShapeStroke& s : shape.strokes)
    for (SchedulePoint& p : s.points) p.y -= kRise;
  for (ShapeLabel& l : shape.labels) l.at.y -= kRise;
  for (ShapeDimension& d : shape.dimensions)
    for (SchedulePoint* p : {&d.from, &d.to, &d.through}) p->y -= kRise;
  return shape;
}

}  // namespace

std::vector<BarShape> BarShapes17To29() {
  std::vector<BarShape> shapes;
  // 17 to 19: a bottom run rising along a slope at its left end; 18 hooks the
  // slope's upper end, 19 also the right end. The bottom run is written first.
  shapes.push_back(Shape(17, {Bar({{37, 5.5}, {50, 2}, {73.5, 2}})},
                         {Label(2, {61.75, 2}, kCentre, kL2), Label(1, {43.5, 3.7}, kCentre, kL1, -kPi / 12)},
                         [](L5 L) { return L[0] + L[1]; }));
  shapes.push_back(Shape(18, {Bar({{40, 6.2}, {37, 7}, {37, 5.5}, {50, 2}, {73.5, 2}}, {2, 1})},
                         {Label(2, {61.75, 2}, kCentre, kL2), Label(1, {43.5, 3.7}, kCentre, kL1, -kPi / 12),
                          Label(3, {36, 1.8}, kCentre, kM, -kPi / 12)},
                         [](L5 L) { return L[0] + L[1] + L[2]; }));
  shapes.push_back(Shape(19,
                         {Bar({{40, 6.2}, {37, 7}, {37, 5.5}, {50, 2}, {73.5, 2}, {73.5, 3.5}, {70.75, 3.5}},
                              {5, 4, 2, 1})},
                         {Label(2, {61.75, 2}, kCentre, kL2), Label(1, {43.5, 3.7}, kCentre, kL1, -kPi / 12),
                          Label(3, {36, 1.8}, kCentre, kM, -kPi / 12), Label(3, {72, 3.5}, kCentre, kM)},
                         [](L5 L) { return L[0] + L[1] + 2 * L[2]; }));
  // 20: a top run cranked down to a bottom run.
  shapes.push_back(Shape(20, {Bar({{34, 6.2}, {46, 6.2}, {61.6, 2}, {76.5, 2}})},
                         {Label(1, {40, 2.3}, kCentre, kL1), Label(2, {55, 3.8}, kCentre, kL2, -kPi / 12),
                          Label(3, {69, 2}, kCentre, kL3)},
                         [](L5 L) { return L[0] + L[1] + L[2]; }));
  // 21: a leg, a top run dipping to a bottom run and rising again by equal
  // slopes, a second top run.
  shapes.push_back(Shape(21, {Bar({{34, 2}, {34, 6.2}, {44, 6.2}, {52, 2}, {62, 2}, {70, 6.2}, {80, 6.2}})},
                         {Label(1, {33.125, 1.5}, kRight, kL1), Label(2, {39, 2.3}, kCentre, kL2),
                          Label(3, {48, 4.2}, kCentre, kL3, -2 * kPi / 13), Label(4, {57.5, 2}, kCentre, kL4),
                          Label(3, {66.5, 4.3}, kCentre, kL3, 2 * kPi / 13), Label(5, {75, 2.3}, kCentre, kL5)},
                         [](L5 L) { return L[0] + L[1] + 2 * L[2] + L[3] + L[4]; }));
  // 22: the cranked bar of 20 with a hook at each end.
  shapes.push_back(Shape(22,
                         {Bar({{36.75, 4.7}, {34, 4.7}, {34, 6.2}, {46, 6.2}, {61.6, 2}, {76.5, 2}, {76.5, 3.5},
                               {73.75, 3.5}},
                              {6, 5, 2, 1})},
                         {Label(1, {42, 2.3}, kCentre, kL1), Label(2, {55, 3.8}, kCentre, kL2, -kPi / 12),
                          Label(3, {67.5, 2}, kCentre, kL3), Label(4, {35.375, 0.6}, kCentre, kM),
                          Label(4, {75.625, 3.6}, kCentre, kM)},
                         [](L5 L) { return L[0] + L[1] + L[2] + 2 * L[3]; }));
  // 23: two legs joined by two slopes meeting in an apex.
  shapes.push_back(Shape(23, {Bar({{40, 1}, {40, 5}, {55, 7.5}, {70, 5}, {70, 1}})},
                         {Label(1, {39, 1}, kRight, kL1), Label(2, {48, 2.5}, kCentre, kL2, kPi / 19),
                          Label(3, {62, 2.5}, kCentre, kL3, -kPi / 19), Label(4, {71, 1}, kLeft, kL4)},
                         [](L5 L) { return L[0] + L[1] + L[2] + L[3]; }));
  // 24 and 25: a leg, a top run, a slope and a bottom run; 25 hooks the foot
  // of the leg and the right end, and turns its slope label about a point two
  // units right of the label's own.
  shapes.push_back(Shape(24, {Bar({{34, 2}, {34, 6.2}, {46, 6.2}, {61.6, 2}, {76.5, 2}})},
                         {Label(1, {33.125, 1.5}, kRight, kL1), Label(2, {40, 2.3}, kCentre, kL2),
                          Label(3, {55, 3.8}, kCentre, kL3, -kPi / 12), Label(4, {69, 2}, kCentre, kL4)},
                         [](L5 L) { return L[0] + L[1] + L[2] + L[3]; }));
  {
    ShapeLabel slope = Label(3, {53, 3.8}, kCentre, kL3, -kPi / 12);
    slope.ownCentre = false;
    slope.centre = {55, 3.8};
    shapes.push_back(Shape(25,
                           {Bar({{35.5, 3.5}, {35.5, 1}, {34, 1}, {34, 6.2}, {46, 6.2}, {61.6, 2}, {76.5, 2},
                                 {76.5, 3.5}, {73.75, 3.5}},
                                {7, 6, 2, 1})},
                           {Label(1, {33.125, 1.5}, kRight, kL1), Label(2, {42, 2.3}, kCentre, kL2), slope,
                            Label(4, {68, 2}, kCentre, kL4), Label(5, {36.375, -0.5}, kLeft, kM),
                            Label(5, {75.625, 3.6}, kCentre, kM)},
                           [](L5 L) { return L[0] + L[1] + L[2] + L[3] + 2 * L[4]; }));
  }
  // 26: a trough with upright hooked ends.
  shapes.push_back(Shape(26,
                         {Bar({{40, 6.2}, {37, 7}, {37, 5.5}, {50, 2}, {60, 2}, {73.5, 5.5}, {73.5, 7}, {70.5, 6.2}},
                              {6, 5, 2, 1})},
                         {Label(1, {43.5, 3.7}, kCentre, kL1, -kPi / 12), Label(2, {55.25, 2}, kCentre, kL2),
                          Label(3, {66.5, 3.7}, kCentre, kL3, kPi / 13), Label(4, {36, 1.8}, kCentre, kM, -kPi / 12),
                          Label(4, {74.5, 1.8}, kCentre, kM, kPi / 13)},
                         [](L5 L) { return L[0] + L[1] + L[2] + 2 * L[3]; }));
  // 27: cranked down in the middle; both top runs and both slopes alike.
  shapes.push_back(Shape(27, {Bar({{34, 6.2}, {44, 6.2}, {52, 2}, {62, 2}, {70, 6.2}, {80, 6.2}})},
                         {Label(1, {39, 2.3}, kCentre, kL1), Label(2, {48, 4.2}, kCentre, kL2, -2 * kPi / 13),
                          Label(3, {57.5, 2}, kCentre, kL3), Label(2, {66.5, 4.3}, kCentre, kL2, 2 * kPi / 13),
                          Label(1, {75, 2.3}, kCentre, kL1)},
                         [](L5 L) { return 2 * L[0] + 2 * L[1] + L[2]; }));
  // 28: a V bar with upright hooked ends.
  shapes.push_back(FromBandBottom(
      Shape(28,
            {Bar({{45, 12.6}, {42, 14.9}, {42, 13}, {55, 2.5}, {68, 13}, {68, 14.9}, {65, 12.6}}, {5, 4, 2, 1})},
            {Label(1, {46, 4.7}, kCentre, kL1, -5 * kPi / 23), Label(1, {64, 4.7}, kCentre, kL1, 5 * kPi / 23),
             Label(2, {44, 13.5}, kCentre, kM, -5 * kPi / 23), Label(2, {66, 13.5}, kCentre, kM, 5 * kPi / 23)},
            [](L5 L) { return 2 * L[0] + 2 * L[1]; })));
  // 29: a rhombus tie with hooked ends overlapping at the top; its height L2
  // is dimensioned and is no part of the bar.
  {
    BarShape tie = Shape(29,
                         {Bar({{53.5, 11.5}, {55.8, 12.7}, {55.8, 14.3}, {45, 8.5}, {55, 2.5}, {65, 8.5}, {54.2, 14.3},
                               {54.2, 12.7}, {56.5, 11.5}},
                              {7, 6, 2, 1})},
                         {Label(1, {47.5, 2.2}, kCentre, kL1, -10 * kPi / 57),
                          Label(1, {62.5, 2.2}, kCentre, kL1, 10 * kPi / 57), Label(3, {55, 14}, kCentre, kM)},
                         [](L5 L) { return 4 * L[0] + 2 * L[2]; });
    tie.dimensions = {ShapeDimension{{70, 2.5}, {70, 14.3}, {75, 14.3}, 2, kH}};
    shapes.push_back(FromBandBottom(std::move(tie)));
  }
  return shapes;
}

void DrawBarRow17(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double Diameter, double Count, double Members) {
  DrawShapeRow(17, doc, state, X, Y, Scale, Mark, {L1, L2}, Diameter, Count, Members);
}
void DrawBarRow18(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(18, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow19(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(19, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow20(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(20, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow21(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double L5, double Diameter, double Count,
                  double Members) {
  DrawShapeRow(21, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4, L5}, Diameter, Count, Members);
}
void DrawBarRow22(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(22, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow23(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(23, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow24(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(24, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow25(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double L5, double Diameter, double Count,
                  double Members) {
  DrawShapeRow(25, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4, L5}, Diameter, Count, Members);
}
void DrawBarRow26(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double L4, double Diameter, double Count, double Members) {
  DrawShapeRow(26, doc, state, X, Y, Scale, Mark, {L1, L2, L3, L4}, Diameter, Count, Members);
}
void DrawBarRow27(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(27, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}
void DrawBarRow28(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double Diameter, double Count, double Members) {
  DrawShapeRow(28, doc, state, X, Y, Scale, Mark, {L1, L2}, Diameter, Count, Members);
}
void DrawBarRow29(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale, double Mark,
                  double L1, double L2, double L3, double Diameter, double Count, double Members) {
  DrawShapeRow(29, doc, state, X, Y, Scale, Mark, {L1, L2, L3}, Diameter, Count, Members);
}

}  // namespace zeb
