/*
 * Writes single DXF entities as chains of group codes and values appended to the caller's string.
 * The order, widths and decimals in a chain are the file layout itself, so changing a call changes
 * the bytes written. RotatePoint writes nothing and only turns an offset for callers that place
 * slanted marks.
 */
#include "dxf/entities.h"

#include <cmath>
#include <numbers>

#include "dxf/dxf_lines.h"

namespace zeb {

void WriteDxfPoint(std::string& out, std::string_view layer, double x, double y) {
  DxfLines(out).C(0).Text("POINT").C(8).Text(layer).P(10).F(x, 5, 3).P(20).F(y, 5, 3).P(30).F(0, 5, 3);
}

void WriteDxfMemberLine(std::string& out, std::string_view layer, double x1, double y1, double x2, double y2) {
  DxfLines(out)
      .C(0).Text("LINE").C(8).Text(layer)
      .P(10).F(x1, 8, 3).P(20).F(y1, 8, 5).P(30).F(0, 8, 3)
      .P(11).F(x2, 8, 3).P(21).F(y2, 8, 5).P(31).F(0, 8, 3);
}

void WriteDxfDisc(std::string& out, std::string_view layer, double cx, double cy, double a, double b) {
  const double w = a - b;
  DxfLines d(out);
  // Upper case: strict readers drop a lower-case entity name, and with it the
  // bar dots.
  d.C(0).Text("POLYLINE").C(8).Text(layer).C(66).I(1, 6);
  d.C(10).F(0, 3, 1).C(20).F(0, 3, 1).C(30).F(0, 3, 1).C(70).I(1, 6).C(40).F(w, 3, 1).C(41).F(w, 3, 1);
  // Bulge 1 makes each of the two sides a half circle of radius w/2, and the stroke of width w
  // then covers from the centre out to w. With a = 2 and b = 0 the vertices lie at cx - 1 and cx +
  // 1 and the disc is 4 across.
  for (double x : {cx - w / 2, cx + w / 2})
    d.C(0).Text("VERTEX").C(8).Text(layer).C(10).F(x, 3, 1).C(20).F(cy, 3, 1).C(30).F(0, 3, 1).C(42).F(1, 3, 1);
  d.C(0).Text("SEQEND").C(8).Text("0");
}

void WriteDxfCircle(std::string& out, std::string_view layer, double cx, double cy, double radius) {
  DxfLines(out)
      .C(0).Text("CIRCLE").C(8).Text(layer)
      .P(10).F(cx, 8, 3).P(20).F(cy, 8, 3).P(30).F(0, 8, 3)
      .P(40).F(radius, 5, 3);
}

void WriteDxfTextMiddle(std::string& out, std::string_view layer, std::string_view text, double x, double y,
                        double height, double rotation, double widthFactor, std::string_view style) {
  DxfLines(out)
      .C(0).Text("TEXT").C(8).Text(layer)
      .P(10).F(x, 5, 3).P(20).F(y, 5, 3).P(30).F(0, 5, 3)
      .P(40).F(height, 5, 3).C(1).Words(text)
      .P(50).F(rotation, 5, 3).P(41).F(widthFactor, 5, 3).P(7).Text(style)
      .P(72).I(4, 2).P(73).I(0, 2)
      .P(11).F(x, 5, 3).P(21).F(y, 5, 3).P(31).F(0, 5, 3);
}

void WriteDxfSolid(std::string& out, std::string_view layer, double x1, double y1, double x2, double y2, double x3,
                   double y3, double x4, double y4) {
  DxfLines d(out);
  d.C(0).Text("SOLID").C(8).Text(layer);
  const double corners[4][2] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  // Corner k uses codes 10 + k, 20 + k and 30 + k, so the last one is written under 13, 23 and 33.
  for (int k = 0; k < 4; ++k)
    d.P(10 + k).F(corners[k][0], 5, 3).P(20 + k).F(corners[k][1], 5, 3).P(30 + k).F(0, 5, 3);
}

RotatedPoint RotatePoint(double ox, double oy, double angle, double dx, double dz) {
  // Turning (1, 0) by 90 degrees gives theta = 90 degrees and the point (ox, oy + 1); a zero
  // offset has r = 0 and gives the origin.
  const double r = std::hypot(dx, dz);
  const double theta = (angle + std::atan2(dz, dx) * 180 / std::numbers::pi) * std::numbers::pi / 180;
  return {ox + r * std::cos(theta), oy + r * std::sin(theta)};
}

}  // namespace zeb
