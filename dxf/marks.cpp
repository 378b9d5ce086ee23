// The composite marks: bar callout, axis bubble, level mark.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/text.h"
#include "dxf/entities.h"

namespace zeb {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

double CharLength(std::string_view text) { return static_cast<double>(CharCount(text)); }

}  // namespace

std::string DxfBarLabel(int count, int diameter) {
  return std::to_string(count) + "%%c" + std::to_string(diameter);
}

// "2%%c16" has six characters; its sign takes three of them and one is taken off, which gives 5.
double DxfBarLabelLength(std::string_view label) {
  double n = CharLength(label);
  for (std::size_t at = label.find("%%"); at != std::string_view::npos; at = label.find("%%", at + 2)) {
    if (at + 2 < label.size() && (label[at + 2] == 'c' || label[at + 2] == 'C')) --n;
  }
  return n;
}

// The comparisons are strict, so boxes that only share an edge or a corner do not meet.
bool Meets(const DxfBox& a, const DxfBox& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// The part of the segment left inside each of the box's four half-planes in
// turn (Liang-Barsky); it meets the box when some part is left.
bool SegmentMeets(double ax, double ay, double bx, double by, const DxfBox& box) {
  const double dx = bx - ax, dy = by - ay;
  // t0 and t1 bound the part of the segment still inside, as fractions of the way from a to b; a
  // call of keep can only narrow it.
  double t0 = 0, t1 = 1;
  const auto keep = [&](double p, double q) {
    // A segment parallel to this side never crosses it, so it passes only when strictly inside;
    // this also avoids dividing by zero.
    if (p == 0) return q > 0;
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 < t1;
  };
  // For a box from 0 to 10 both ways and the segment (-5, 5)-(15, 5), the x sides give t0 = 0.25
  // and t1 = 0.75, the y sides pass with 5 > 0, and the segment meets the box.
  return keep(-dx, ax - box.x0) && keep(dx, box.x1 - ax) && keep(-dy, ay - box.y0) && keep(dy, box.y1 - ay);
}

TickCalloutBoxes DrawTickCallout(std::string& out, std::string_view layer, std::string_view text1, double angle,
                                 double x0, double y0, double h, double s, std::string_view text2, int kind,
                                 const DxfMarkStyle& style) {
  if (kind < 1 || kind > 5) return {};
  const double a = angle * kDegree;
  const double sinA = std::sin(a);
  const double cosA = std::cos(a);
  // 0.75 is half the stroke. Equal offsets along and across the direction give the 45 degrees, and
  // RotatePoint turns them with the callout.
  const double half = 0.75 * std::cos(45 * kDegree);
  const double halfUp = 0.75 * std::sin(45 * kDegree);
  const RotatedPoint p1 = RotatePoint(x0, y0, angle, -half, -halfUp);
  const RotatedPoint p2 = RotatePoint(x0, y0, angle, half, halfUp);
  // Kind 5 stands beside a neighbouring callout: its tick and the start of its
  // text line move back by s, and it has no leader.
  const double back = kind == 5 ? s : 0;
  WriteDxfMemberLine(out, layer, p1.x - back, p1.y, p2.x - back, p2.y);

  double rx = 0;
  double ry = 0;
  if (kind == 1 || kind == 2) {
    // (-sinA, cosA) points left of the direction: at angle 0 the leader rises to (x0, y0 + 2s).
    // Kinds 3 and 4 take the opposite signs and go down.
    rx = x0 - 2 * s * sinA;
    ry = y0 + 2 * s * cosA;
  } else if (kind == 3 || kind == 4) {
    rx = x0 + 2 * s * sinA;
    ry = y0 - 2 * s * cosA;
  } else {
    rx = x0 - sinA;
    ry = y0;
  }
  if (kind != 5) WriteDxfMemberLine(out, layer, x0, y0, rx, ry);

  const double onwards = (kind == 2 || kind == 3) ? -1 : 1;
  const double len = DxfBarLabelLength(text1) * h;
  const double tx = rx + onwards * len * cosA;
  const double ty = ry + onwards * len * sinA;
  WriteDxfMemberLine(out, layer, rx - back, ry, tx, ty);
  WriteDxfTextMiddle(out, layer, text1, (rx + tx) / 2 - h * sinA, (ry + ty) / 2 + h * cosA, h, angle,
                     style.widthFactor, style.name);

  // One radius beyond the line's end, so the line stops on the circle's rim.
  const double cx = tx + onwards * h * cosA;
  const double cy = ty + onwards * h * sinA;
  WriteDxfCircle(out, layer, cx, cy, h);
  WriteDxfTextMiddle(out, layer, text2, cx, cy, h, angle, style.widthFactor, style.name);
  // The label's box spans its line and the line moved 1.5 text heights up,
  // the top of the text standing on it.
  const double ux = -1.5 * h * sinA, uy = 1.5 * h * cosA, lx = rx - back;
  // All four corners are compared because the label may be turned or run backwards, where tx can
  // be less than lx.
  const DxfBox label{std::min({lx, tx, lx + ux, tx + ux}), std::max({lx, tx, lx + ux, tx + ux}),
                     std::min({ry, ty, ry + uy, ty + uy}), std::max({ry, ty, ry + uy, ty + uy})};
  return {label, {cx - h, cx + h, cy - h, cy + h}};
}

void DrawAxisBubble(std::string& out, std::string_view text, std::string_view lineLayer,
                    std::string_view textLayer, double x, double y, double a, double r, const DxfMarkStyle& style) {
  const double ux = std::sin(a);
  const double uy = -std::cos(a);
  WriteDxfMemberLine(out, lineLayer, x, y, x + 2 * r * ux, y + 2 * r * uy);
  // The leader takes 2r and the circle's radius one more: with r = 4 and a = 0 the centre lies 12
  // below (x, y).
  const double cx = x + 3 * r * ux;
  const double cy = y + 3 * r * uy;
  WriteDxfCircle(out, lineLayer, cx, cy, r);
  // The text writer takes degrees, so a, in radians, is divided by kDegree.
  WriteDxfTextMiddle(out, textLayer, text, cx, cy, r, a / kDegree, style.widthFactor, style.name);
}

void DrawLevelMark(std::string& out, std::string_view lineLayer, std::string_view textLayer, double x, double y,
                   double h, std::string_view text, const DxfMarkStyle& style) {
  const double c = std::cos(45 * kDegree);
  const double s45 = std::sin(45 * kDegree);
  const double len = CharLength(text) * h;
  WriteDxfMemberLine(out, lineLayer, x, y, x, y + 3 * h);
  const double vx = x - h * c;
  const double vy = y + h * s45;
  WriteDxfMemberLine(out, lineLayer, x, y, vx, vy);
  // A right triangle left of the upright line with its tip at the level; its slanted side is h
  // long, and the repeated last corner makes a triangle of the four-cornered SOLID.
  WriteDxfSolid(out, lineLayer, vx, vy, x, vy, x, y, x, y);
  WriteDxfMemberLine(out, lineLayer, x, vy, x + len, vy);
  WriteDxfTextMiddle(out, textLayer, text, (2 * x + len) / 2, vy + h, h, 0, style.widthFactor, style.name);
  WriteDxfMemberLine(out, lineLayer, x - h * c, y, x - h * c + len, y);
}

}  // namespace zeb
