#pragma once

// The texts and circles of a drawing text as boxes, and the pairs of them
// that overlap, for the tests that check a sheet's labels stand clear of each
// other; and the lines of a drawing, to find the texts and circles they cross.
// A text's box is its height high and glyphs × height × width factor
// wide (a fair estimate of a drawing font), placed by its alignment and turned
// by its rotation; "%%c" and "\U+XXXX" are one glyph, "%%u" none. A circle's
// box is its square. A text centred on a circle's centre is the mark in that
// circle and does not count against it, nor does a circle about the same
// centre (a round section and its hoop).
//
//   EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(dxf)), std::vector<std::string>{});
//   EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(notes), DrawnBoxesOf(callouts)), std::vector<std::string>{});
//   EXPECT_EQ(TextsCrossed(DrawnBoxesOf(labels), DrawnLinesOf(dxf, "COT")), std::vector<std::string>{});
//
// Header only, so that the tests of every folder can include it.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dxf/entities.h"

namespace zeb {

struct DrawnBox {
  std::string what;  // "TEXT 2/g20" or "CIRCLE r2"
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double cx = 0, cy = 0;  // a text's middle, a circle's centre
  bool circle = false;
};

struct DrawnLine {
  std::string layer;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

using DxfGroups = std::vector<std::pair<int, std::string>>;

inline std::string DxfTrimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Calls visit(type, groups) for every entity of a drawing text, its groups
// (code, value as written) in file order.
template <class Visit>
void ForEachDxfEntity(const std::string& dxf, Visit visit) {
  std::vector<std::string> lines;
  std::istringstream in(dxf);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (DxfTrimmed(lines[i]) != "0") continue;
    DxfGroups v;
    for (std::size_t j = i + 2; j + 1 < lines.size() && DxfTrimmed(lines[j]) != "0"; j += 2)
      v.emplace_back(std::stoi(DxfTrimmed(lines[j])), lines[j + 1]);
    visit(DxfTrimmed(lines[i + 1]), v);
  }
}

// The first value of group `code`, or `otherwise`.
inline double DxfNumber(const DxfGroups& v, int code, double otherwise) {
  for (const auto& [c, s] : v)
    if (c == code) return std::stod(s);
  return otherwise;
}

// `styleWidth` is the width factor of a text without one of its own (its
// style's, from the drawing's STYLE table).
inline std::vector<DrawnBox> DrawnBoxesOf(const std::string& dxf, double styleWidth = 1.0) {
  std::vector<DrawnBox> boxes;
  ForEachDxfEntity(dxf, [&](const std::string& type, const DxfGroups& v) {
    if (type != "TEXT" && type != "CIRCLE") return;
    const auto num = [&](int code, double otherwise) { return DxfNumber(v, code, otherwise); };
    DrawnBox b;
    if (type == "CIRCLE") {
      const double r = num(40, 0);
      b.what = "CIRCLE r" + std::to_string(r);
      b.cx = num(10, 0), b.cy = num(20, 0), b.circle = true;
      b.x0 = b.cx - r, b.x1 = b.cx + r, b.y0 = b.cy - r, b.y1 = b.cy + r;
      boxes.push_back(b);
      return;
    }
    std::string text;
    for (const auto& [c, s] : v)
      if (c == 1) text = s;
    int glyphs = 0;
    for (std::size_t k = 0; k < text.size();) {
      if (text.compare(k, 3, "%%c") == 0 || text.compare(k, 3, "%%C") == 0) {
        ++glyphs, k += 3;
      } else if (text.compare(k, 3, "%%u") == 0 || text.compare(k, 3, "%%U") == 0) {
        k += 3;
      } else if (text.compare(k, 3, "\\U+") == 0 && k + 7 <= text.size()) {
        ++glyphs, k += 7;  // "\U+1ECD", one character written for the file's code page
      } else {
        // One glyph per UTF-8 character.
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++glyphs;
        ++k;
      }
    }
    const double h = num(40, 0), w = glyphs * h * num(41, styleWidth);
    const int ha = static_cast<int>(num(72, 0)), va = static_cast<int>(num(73, 0));
    const bool aligned = ha != 0 || va != 0;
    const double px = aligned ? num(11, num(10, 0)) : num(10, 0), py = aligned ? num(21, num(20, 0)) : num(20, 0);
    // The box in the text's own axes from its alignment point.
    double u0 = 0, v0 = 0;
    if (ha == 1 || ha == 4) u0 = -w / 2;
    if (ha == 2) u0 = -w;
    if (ha == 4 || va == 2) v0 = -h / 2;
    if (va == 3) v0 = -h;
    const double a = num(50, 0) * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    b.what = "TEXT " + text;
    b.x0 = b.y0 = 1e300, b.x1 = b.y1 = -1e300;
    for (const double du : {u0, u0 + w}) {
      for (const double dv : {v0, v0 + h}) {
        const double x = px + du * c - dv * s, y = py + du * s + dv * c;
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
      }
    }
    b.cx = (b.x0 + b.x1) / 2, b.cy = (b.y0 + b.y1) / 2;
    boxes.push_back(b);
  });
  return boxes;
}

// The LINE entities and the LWPOLYLINE segments of a drawing text in file
// order, of one layer or, with none named, of all.
inline std::vector<DrawnLine> DrawnLinesOf(const std::string& dxf, std::string_view layer = {}) {
  std::vector<DrawnLine> found;
  ForEachDxfEntity(dxf, [&](const std::string& type, const DxfGroups& v) {
    if (type != "LINE" && type != "LWPOLYLINE") return;
    std::string on;
    for (const auto& [c, s] : v)
      if (c == 8) on = DxfTrimmed(s);
    if (!layer.empty() && on != layer) return;
    if (type == "LINE") {
      found.push_back({on, DxfNumber(v, 10, 0), DxfNumber(v, 20, 0), DxfNumber(v, 11, 0), DxfNumber(v, 21, 0)});
      return;
    }
    std::vector<std::pair<double, double>> p;
    for (const auto& [c, s] : v) {
      if (c == 10) p.emplace_back(std::stod(s), 0);
      if (c == 20 && !p.empty()) p.back().second = std::stod(s);
    }
    if ((static_cast<int>(DxfNumber(v, 70, 0)) & 1) != 0 && p.size() > 2) p.push_back(p.front());
    for (std::size_t k = 1; k < p.size(); ++k)
      found.push_back({on, p[k - 1].first, p[k - 1].second, p[k].first, p[k].second});
  });
  return found;
}

constexpr double kHair = 0.01;

// "A <> B at (x, y)" when two boxes overlap by more than a hair.
inline void AddOverlap(std::vector<std::string>& found, const DrawnBox& a, const DrawnBox& b) {
  if ((a.circle || b.circle) && std::fabs(a.cx - b.cx) < 1e-3 && std::fabs(a.cy - b.cy) < 1e-3) return;
  if (a.x0 + kHair < b.x1 && b.x0 + kHair < a.x1 && a.y0 + kHair < b.y1 && b.y0 + kHair < a.y1) {
    std::ostringstream o;
    o << a.what << " <> " << b.what << " at (" << a.cx << ", " << a.cy << ")";
    found.push_back(o.str());
  }
}

// Every pair of boxes that overlap.
inline std::vector<std::string> OverlappingBoxes(const std::vector<DrawnBox>& boxes) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) AddOverlap(found, boxes[i], boxes[j]);
  return found;
}

// Every box of `some` that overlaps a box of `others`.
inline std::vector<std::string> OverlappingBoxes(const std::vector<DrawnBox>& some,
                                                 const std::vector<DrawnBox>& others) {
  std::vector<std::string> found;
  for (const DrawnBox& a : some)
    for (const DrawnBox& b : others) AddOverlap(found, a, b);
  return found;
}

// Every text or circle of `boxes` that a line passes through more than a hair
// inside it: "TEXT 2%%c20 / (x1, y1)-(x2, y2)". A line that ends on a circle
// (a leader) does not count.
inline std::vector<std::string> TextsCrossed(const std::vector<DrawnBox>& boxes, const std::vector<DrawnLine>& lines) {
  std::vector<std::string> found;
  for (const DrawnBox& b : boxes) {
    for (const DrawnLine& l : lines) {
      const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
      bool crosses = false;
      if (b.circle) {
        // The line's nearest point to the centre.
        const double n = dx * dx + dy * dy;
        const double t = n == 0 ? 0 : std::clamp(((b.cx - l.x1) * dx + (b.cy - l.y1) * dy) / n, 0.0, 1.0);
        crosses = std::hypot(l.x1 + t * dx - b.cx, l.y1 + t * dy - b.cy) < (b.x1 - b.x0) / 2 - kHair;
      } else {
        // The line's part inside the box shrunk by a hair.
        crosses = SegmentMeets(l.x1, l.y1, l.x2, l.y2, DxfBox{b.x0 + kHair, b.x1 - kHair, b.y0 + kHair, b.y1 - kHair});
      }
      if (crosses) {
        std::ostringstream o;
        o << b.what << " / (" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ")";
        found.push_back(o.str());
      }
    }
  }
  return found;
}

}  // namespace zeb
