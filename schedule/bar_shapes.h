#pragma once

// The sketches of the bar shapes, one file per family, gathered by the shape
// table of bar_shapes.cpp. Each entry gives its code, strokes, hoops, labels,
// dimensions and bar-length rules; the number of lengths and the row kind
// come from the table itself. The helpers below keep the families' tables
// short.

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "schedule/schedule_row.h"

namespace zeb {

std::vector<BarShape> BarShapes1To16();
std::vector<BarShape> BarShapes17To29();
std::vector<BarShape> BarShapes30To40();

// Draws a row of the shape of `code` with the lengths given (the rest 0):
// what every DrawBarRow<N> does.
void DrawShapeRow(int code, CadDocument& doc, ScheduleState& state, double X, double Y, double Scale,
                  double Mark, std::array<double, 5> L, double Diameter, double Count, double Members);

namespace bar_shape_table {

inline constexpr const char* kL1 = "Chieu dai L1";
inline constexpr const char* kL2 = "Chieu dai L2";
inline constexpr const char* kL3 = "Chieu dai L3";
inline constexpr const char* kL4 = "Chieu dai L4";
inline constexpr const char* kL5 = "Chieu dai L5";
inline constexpr const char* kM = "Chieu dai M";
inline constexpr const char* kD = "Duong kinh D";
inline constexpr const char* kR = "Ban kinh R";
inline constexpr const char* kH = "Chieu cao H";
inline constexpr int kCentre = kAlignCenter;
inline constexpr int kRight = kAlignRight;  // the text ends at its point
inline constexpr int kLeft = kAlignLeft;    // the text begins at its point
// A hook's bends are rounded with 0.7 units, whatever the diameter.
inline constexpr double kHookRadius = 0.7;

using L5 = std::span<const double, 5>;

// A polyline in colour 4 whose listed vertices are rounded, in that order,
// all with the same radius.
inline ShapeStroke Bar(std::vector<SchedulePoint> points, std::vector<int> rounded = {},
                       double radius = kHookRadius, int color = 4) {
  ShapeStroke s{std::move(points), {}, color};
  for (int v : rounded) s.rounded.push_back({v, radius});
  return s;
}

inline ShapeLabel Label(int length, SchedulePoint at, int hAlign, const char* name, double rotation = 0) {
  ShapeLabel l;
  l.length = length;
  l.at = at;
  l.hAlign = hAlign;
  l.name = name;
  l.rotation = rotation;
  return l;
}

inline BarShape Shape(int code, std::vector<ShapeStroke> strokes, std::vector<ShapeLabel> labels,
                      BarLengthRule barLength) {
  BarShape s;
  s.code = code;
  s.strokes = std::move(strokes);
  s.labels = std::move(labels);
  s.barLength = barLength;
  return s;
}

}  // namespace bar_shape_table

}  // namespace zeb
