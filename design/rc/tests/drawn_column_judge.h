#pragma once

// The bars the frame drawing data lays for a column's segment, read from
// its text as the frame sheet draws them, and a fibre strain analysis of
// the drawn section under N with both moments at once, written from the
// standard's deformation model apart from the program's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zeb::frame_test {

// A bar at (x, y) cm from the centre of the section as the frame draws it
// (x along the frame), area cm2.
struct Bar {
  double x = 0, y = 0, a = 0;
};

// The section bx (along the frame) x hy cm with its bars, judged by the
// standard's deformation model: concrete at Rb over omega times the
// compressed depth (omega = 0.85 - 0.008 Rb, Rb in MPa), the compressed
// corner at 0.0035, bars Es times their strain within +-Rs, less the
// concrete they displace. The concrete is summed over 1 cm x 1 cm fibres.
struct Judge {
  double bx = 0, hy = 0, rb = 0, rs = 0, es = 0;
  std::vector<Bar> bars;

  // N (kG, compression positive) and the moments (kG.cm) of the stresses'
  // x and y, the neutral axis across `angle` (pointing to the compressed
  // side), `x` cm deep from the most compressed corner.
  void At(double angle, double x, double& n, double& mx, double& my) const {
    const double c = std::cos(angle), s = std::sin(angle), omega = 0.85 - 0.008 * rb / 10.197;
    const double top = std::fabs(c) * bx / 2 + std::fabs(s) * hy / 2;
    n = mx = my = 0;
    const int nx = static_cast<int>(std::lround(bx)), ny = static_cast<int>(std::lround(hy));
    for (int i = 0; i < nx; ++i)
      for (int j = 0; j < ny; ++j) {
        const double px = -bx / 2 + i + 0.5, py = -hy / 2 + j + 0.5;
        if (top - (px * c + py * s) <= omega * x) n += rb, mx += rb * px, my += rb * py;
      }
    for (const Bar& b : bars) {
      const double from = top - (b.x * c + b.y * s);
      double stress = std::clamp(es * 0.0035 * (x - from) / x, -rs, rs);
      if (from <= omega * x) stress -= rb;
      n += stress * b.a, mx += stress * b.a * b.x, my += stress * b.a * b.y;
    }
  }

  // How far the section's moments at N reach along the applied pair, over
  // that pair: the contour at N over 72 directions, its chords.
  double Ratio(double n, double mx, double my) const {
    std::vector<std::pair<double, double>> contour;
    for (int k = 0; k < 72; ++k) {
      const double angle = k * std::numbers::pi / 36;
      double lo = 1e-3, hi = 1e4, rn = 0, rx = 0, ry = 0;
      At(angle, hi, rn, rx, ry);
      if (rn < n) return 0;
      for (int i = 0; i < 50; ++i) {
        const double mid = std::sqrt(lo * hi);
        At(angle, mid, rn, rx, ry);
        (rn < n ? lo : hi) = mid;
      }
      At(angle, hi, rn, rx, ry);
      contour.emplace_back(rx, ry);
    }
    const double applied = std::hypot(mx, my), ux = mx / applied, uy = my / applied;
    double reach = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const auto [px, py] = contour[i];
      const auto [qx, qy] = contour[(i + 1) % contour.size()];
      const double cp = ux * py - uy * px, cq = ux * qy - uy * qx;
      if ((cp > 0) == (cq > 0) && cp != 0) continue;
      const double t = cp / (cp - cq);
      const double along = (px + t * (qx - px)) * ux + (py + t * (qy - py)) * uy;
      if (along > 0) reach = reach == 0 ? along : std::min(reach, along);
    }
    return reach / applied;
  }
};

inline double BarAreaMm(double mm) { return std::numbers::pi * mm * mm / 400; }

// The bars the frame drawing data lays in the `segment`-th segment of its
// `column`-th column block (the first unless given) (the rows running past half a metre below the
// segment's head, m), as the frame sheet lays them: code 1 half on each face
// across the frame (x = +-(bx/2 - 4)) from corner to corner, 2 their inner
// row 6 cm further in at the corners' places, 4 half on each face along the
// frame (y = +-(hy/2 - 4)) evenly between the corners, 5 their inner row 6
// cm in. False when the segment is not there.
inline bool DrawnBars(const std::string& text, int segment, Judge& j, int column = 1) {
  std::istringstream in(text);
  std::string line;
  const std::string tag = "C" + std::to_string(column);
  const auto isTag = [&](const std::string& l) {
    return l.rfind(tag, 0) == 0 && (l.size() == tag.size() || !std::isdigit(static_cast<unsigned char>(l[tag.size()])));
  };
  while (std::getline(in, line) && !isTag(line)) {
  }
  std::getline(in, line);  // "Cot1 ..."
  std::vector<std::vector<double>> segments;
  while (std::getline(in, line) && line.rfind("tcl", 0) != 0) {
    std::istringstream s(line);
    std::vector<double> v(6);
    for (double& x : v) s >> x;
    segments.push_back(v);
  }
  if (!in || segment > static_cast<int>(segments.size())) return false;
  const std::vector<double>& g = segments[segment - 1];
  j.bx = g[1] * 100, j.hy = g[2] * 100;
  const double level = g[4] - 0.5;
  std::istringstream head(line.substr(3));
  int rows = 0;
  head >> rows;
  const double ex = j.bx / 2 - 4, ey = j.hy / 2 - 4;
  for (int i = 0; i < rows && std::getline(in, line); ++i) {
    std::istringstream s(line);
    int mark = 0, diameter = 0, count = 0, code = 0;
    double start = 0, end = 0;
    s >> mark >> diameter >> start >> end >> count >> code;
    if (!(start < level && level < end)) continue;
    const double a = BarAreaMm(diameter);
    const int half = count / 2;
    for (int side : {-1, 1})
      for (int k = 0; k < half; ++k) {
        const double t = half > 1 ? -1 + 2.0 * k / (half - 1) : -1;
        switch (code) {
          case 1: j.bars.push_back({side * ex, t * ey, a}); break;
          case 2: j.bars.push_back({side * (ex - 6), (k == 0 ? -1 : 1) * ey, a}); break;
          case 4:
          case 5: j.bars.push_back({-ex + 2 * ex * (k + 1) / (half + 1), side * (code == 4 ? ey : ey - 6), a}); break;
          default: ADD_FAILURE() << "code " << code;
        }
      }
  }
  return true;
}

}  // namespace zeb::frame_test
