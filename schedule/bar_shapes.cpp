// The table of the forty bar shapes: how many lengths each takes, its row
// kind, and the sketches of their families (bar_shapes_*.cpp).

#include <array>

#include "schedule/bar_shapes.h"
#include "schedule/schedule_row.h"

namespace zeb {

namespace {

constexpr int kShapeCount = 40;

// Lengths taken by shapes 1 to 40 (entry 0 unused).
constexpr std::array<int, kShapeCount + 1> kLengthsTaken = {
    0,                             //
    1, 2, 2, 2, 2, 3, 3, 3, 3, 4,  // 1-10
    4, 3, 3, 3, 2, 3, 2, 3, 3, 3,  // 11-20
    5, 4, 4, 4, 5, 4, 3, 2, 3, 4,  // 21-30
    5, 4, 4, 4, 4, 4, 3, 3, 3, 3,  // 31-40
};

// The shapes that draw an 18-unit band.
constexpr std::array<int, 8> kTallShapes = {28, 29, 30, 31, 32, 35, 37, 40};

std::array<BarShape, kShapeCount + 1> BuildTable() {
  std::array<BarShape, kShapeCount + 1> table;
  for (int code = 1; code <= kShapeCount; ++code) {
    table[code].code = code;
    table[code].lengths = kLengthsTaken[code];
  }
  for (int code : kTallShapes) table[code].tall = true;
  for (auto family : {BarShapes1To16, BarShapes17To29, BarShapes30To40}) {
    for (BarShape& sketch : family()) {
      BarShape& shape = table[sketch.code];
      sketch.lengths = shape.lengths;
      sketch.tall = shape.tall;
      shape = std::move(sketch);
    }
  }
  return table;
}

}  // namespace

void DrawShapeRow(int code, CadDocument& doc, ScheduleState& state, double X, double Y, double Scale,
                  double Mark, std::array<double, 5> L, double Diameter, double Count, double Members) {
  DrawBarRow(doc, state, *FindBarShape(code), X, Y, Scale, Mark, L, Diameter, Count, Members);
}

const BarShape* FindBarShape(int code) {
  static const std::array<BarShape, kShapeCount + 1> table = BuildTable();
  if (code < 1 || code > kShapeCount) return nullptr;
  return &table[code];
}

}  // namespace zeb
