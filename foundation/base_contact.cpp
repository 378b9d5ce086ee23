#include "foundation/base_contact.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "foundation/soil.h"

namespace zeb {

namespace {

struct Point {
  double x, y;
};

// The integrals of 1, x, y, x2, xy, y2 over a simple polygon (vertices in
// order), by Green's theorem.
struct PolygonMoments {
  double a = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
};

PolygonMoments MomentsOf(const std::vector<Point>& poly) {
  PolygonMoments m;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point p = poly[i], q = poly[(i + 1) % poly.size()];
    const double c = p.x * q.y - q.x * p.y;
    m.a += c / 2;
    m.sx += (p.x + q.x) * c / 6;
    m.sy += (p.y + q.y) * c / 6;
    m.sxx += (p.x * p.x + p.x * q.x + q.x * q.x) * c / 12;
    m.syy += (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12;
    m.sxy += (p.x * q.y + 2 * p.x * p.y + 2 * q.x * q.y + q.x * p.y) * c / 24;
  }
  return m;
}

// The part of the polygon where p0 + gx x + gy y >= 0.
std::vector<Point> Clip(const std::vector<Point>& poly, double p0, double gx, double gy) {
  std::vector<Point> out;
  auto value = [&](Point p) { return p0 + gx * p.x + gy * p.y; };
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Point p = poly[i], q = poly[(i + 1) % poly.size()];
    const double vp = value(p), vq = value(q);
    if (vp >= 0) out.push_back(p);
    if ((vp >= 0) != (vq >= 0)) {
      const double t = vp / (vp - vq);
      out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return out;
}

// The plane whose pressure over the polygon gives n, my = Sum p x, mx =
// Sum p y; false for a polygon too thin to carry it.
bool SolvePlane(const PolygonMoments& m, double n, double mx, double my, std::array<double, 3>& c) {
  double a[3][4] = {{m.a, m.sx, m.sy, n}, {m.sx, m.sxx, m.sxy, my}, {m.sy, m.sxy, m.syy, mx}};
  for (int p = 0; p < 3; ++p) {
    int pivot = p;
    for (int r = p + 1; r < 3; ++r)
      if (std::fabs(a[r][p]) > std::fabs(a[pivot][p])) pivot = r;
    if (!(std::fabs(a[pivot][p]) > 1e-300)) return false;
    for (int k = 0; k < 4; ++k) std::swap(a[p][k], a[pivot][k]);
    for (int r = 0; r < 3; ++r) {
      if (r == p) continue;
      const double f = a[r][p] / a[p][p];
      for (int k = p; k < 4; ++k) a[r][k] -= f * a[p][k];
    }
  }
  for (int p = 0; p < 3; ++p) c[p] = a[p][3] / a[p][p];
  return std::isfinite(c[0]) && std::isfinite(c[1]) && std::isfinite(c[2]);
}

}  // namespace

BaseContact ContactPressure(double n, double mx, double my, double lx, double ly) {
  BaseContact out;
  if (!(n > 0) || !(lx > 0) || !(ly > 0)) return out;
  // A resultant on or beyond the edge leaves nothing to stand on.
  if (std::fabs(my / n) >= lx / 2 || std::fabs(mx / n) >= ly / 2) return out;
  const std::vector<Point> base = {{-lx / 2, -ly / 2}, {lx / 2, -ly / 2}, {lx / 2, ly / 2}, {-lx / 2, ly / 2}};
  const double area = lx * ly;
  std::vector<Point> contact = base;
  std::array<double, 3> c{};
  bool settled = false;
  for (int i = 0; i < 500 && !settled; ++i) {
    std::array<double, 3> next{};
    if (contact.size() < 3 || !SolvePlane(MomentsOf(contact), n, mx, my, next)) return out;
    // Settled when the plane no longer moves: its pressures over the base
    // change by less than a billionth of the mean.
    const double mean = n / area;
    settled = i > 0 && std::fabs(next[0] - c[0]) <= 1e-9 * mean &&
              std::fabs(next[1] - c[1]) * lx <= 1e-9 * mean && std::fabs(next[2] - c[2]) * ly <= 1e-9 * mean;
    c = next;
    contact = Clip(base, c[0], c[1], c[2]);
  }
  if (!settled || contact.size() < 3) return out;
  out.Holds = true;
  out.P0 = c[0];
  out.Gx = c[1];
  out.Gy = c[2];
  out.Share = std::clamp(MomentsOf(contact).a / area, 0.0, 1.0);
  for (const Point& p : base) out.MaxPressure = std::max(out.MaxPressure, c[0] + c[1] * p.x + c[2] * p.y);
  return out;
}

ContactLoad ContactLoadWithin(const BaseContact& c, double x0, double x1, double y0, double y1) {
  ContactLoad out;
  if (!c.Holds || !(x1 > x0) || !(y1 > y0)) return out;
  const std::vector<Point> part = Clip({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c.P0, c.Gx, c.Gy);
  if (part.size() < 3) return out;
  const PolygonMoments m = MomentsOf(part);
  out.Load = c.P0 * m.a + c.Gx * m.sx + c.Gy * m.sy;
  out.SumX = c.P0 * m.sx + c.Gx * m.sxx + c.Gy * m.sxy;
  out.SumY = c.P0 * m.sy + c.Gx * m.sxy + c.Gy * m.syy;
  return out;
}

BaseContact RowContact(const KMong& f, int k, double lx, double ly, double lever, double extraN) {
  const ForceRow& r = f.ReactionRows[k];
  const ColumnMoments m = ColumnMomentsOnBase(f, r, lever);
  return ContactPressure(r[2] + extraN, m.mx, m.my, lx, ly);
}

std::vector<BaseContact> RowContacts(const KMong& f, int k, double lx, double ly, double height, double extraN) {
  std::vector<BaseContact> each;
  for (const double lever : FootingLevers(f, height)) each.push_back(RowContact(f, k, lx, ly, lever, extraN));
  return each;
}

std::vector<BaseContact> RowContacts(const KMong& f, int k, double lx, double ly, double height,
                                     const std::vector<double>& weights) {
  std::vector<BaseContact> each;
  for (const double weight : weights)
    for (const BaseContact& c : RowContacts(f, k, lx, ly, height, weight)) each.push_back(c);
  return each;
}

}  // namespace zeb
