#include "cad/view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeb {

namespace {

double Dot(CadPoint a, CadPoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
CadPoint Cross(CadPoint a, CadPoint b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
CadPoint Unit(CadPoint a) {
  const double l = std::sqrt(Dot(a, a));
  return l > 0 ? CadPoint{a.x / l, a.y / l, a.z / l} : a;
}
CadPoint Mul(CadPoint a, double k) { return {a.x * k, a.y * k, a.z * k}; }
CadPoint Add(CadPoint a, CadPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
CadPoint Sub(CadPoint a, CadPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// Rodrigues rotation of v about unit axis k.
CadPoint Turn(CadPoint v, CadPoint k, double a) {
  const double c = std::cos(a), s = std::sin(a);
  return Add(Add(Mul(v, c), Mul(Cross(k, v), s)), Mul(k, Dot(k, v) * (1 - c)));
}

constexpr size_t kMaxPrevious = 50;

}  // namespace

CadCamera::CadCamera() { SetNamedView("VTOP"); }

void CadCamera::Remember() {
  previous_.push_back(Save());
  if (previous_.size() > kMaxPrevious) previous_.erase(previous_.begin());
}

bool CadCamera::SetNamedView(const std::string& name) {
  CadPoint r, u, f;
  if (CadSameName(name, "VTOP")) {
    r = {1, 0, 0}, u = {0, 1, 0}, f = {0, 0, -1};
  } else if (CadSameName(name, "VFRONT")) {
    r = {1, 0, 0}, u = {0, 0, 1}, f = {0, 1, 0};
  } else if (CadSameName(name, "VRIGHT")) {
    r = {0, 1, 0}, u = {0, 0, 1}, f = {-1, 0, 0};
  } else if (CadSameName(name, "VISE")) {
    // Seen from (1, -1, 1): x runs down to the right, y up to the right.
    f = Unit({-1, 1, -1});
    r = Unit({1, 1, 0});
    u = Cross(r, f);  // right x forward = up for a right-handed screen
  } else if (CadSameName(name, "VROT")) {
    return true;
  } else {
    return false;
  }
  // Keep the point of the drawing at the view centre where it was.
  const CadPoint centre = ToWorld({width_ / 2.0, height_ / 2.0});
  Remember();
  right_ = r;
  up_ = u;
  fwd_ = f;
  Project(centre, cu_, cv_);
  return true;
}

void CadCamera::SetViewport(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void CadCamera::Project(const CadPoint& p, double& u, double& v) const {
  u = Dot(p, right_);
  v = Dot(p, up_);
}

CadScreenPoint CadCamera::ToScreen(const CadPoint& p) const {
  double u, v;
  Project(p, u, v);
  return {width_ / 2.0 + (u - cu_) * scale_, height_ / 2.0 - (v - cv_) * scale_};
}

CadPoint CadCamera::ToWorld(CadScreenPoint s) const {
  const double u = cu_ + (s.x - width_ / 2.0) / scale_;
  const double v = cv_ - (s.y - height_ / 2.0) / scale_;
  return Add(Mul(right_, u), Mul(up_, v));
}

void CadCamera::ZoomExtents(const std::vector<CadShape>& scene) {
  double u0 = std::numeric_limits<double>::max(), v0 = u0, u1 = -u0, v1 = -u0;
  auto take = [&](const CadPoint& p) {
    double u, v;
    Project(p, u, v);
    u0 = std::min(u0, u), u1 = std::max(u1, u);
    v0 = std::min(v0, v), v1 = std::max(v1, v);
  };
  for (const auto& sh : scene) {
    for (const auto& s : sh.strokes)
      for (const auto& p : s.pts) take(p);
    for (const auto& l : sh.labels) {
      take(l.origin);
      take(Add(l.origin, Mul(l.xdir, l.width)));
      take(Add(Add(l.origin, Mul(l.xdir, l.width)), Mul(l.ydir, l.height)));
      take(Add(l.origin, Mul(l.ydir, l.height)));
    }
  }
  Remember();
  if (u0 > u1) {  // nothing drawn
    cu_ = cv_ = 0;
    scale_ = 1;
    return;
  }
  cu_ = (u0 + u1) / 2;
  cv_ = (v0 + v1) / 2;
  const double w = std::max(u1 - u0, 1e-9), h = std::max(v1 - v0, 1e-9);
  // A margin of 5 % on every side.
  scale_ = 0.9 * std::min(width_ / w, height_ / h);
  if (u1 - u0 < 1e-9 && v1 - v0 < 1e-9) scale_ = 1;
}

void CadCamera::ZoomWindow(CadScreenRect r) {
  const double x0 = std::min(r.x0, r.x1), x1 = std::max(r.x0, r.x1);
  const double y0 = std::min(r.y0, r.y1), y1 = std::max(r.y0, r.y1);
  if (x1 - x0 < 1 || y1 - y0 < 1) return;  // a click, not a window
  Remember();
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  cu_ += (cx - width_ / 2.0) / scale_;
  cv_ -= (cy - height_ / 2.0) / scale_;
  scale_ *= std::min(width_ / (x1 - x0), height_ / (y1 - y0));
}

void CadCamera::ZoomScale(double factor) {
  if (!(factor > 0)) return;
  Remember();
  scale_ *= factor;
}

bool CadCamera::ZoomPrevious() {
  if (previous_.empty()) return false;
  const State s = previous_.back();
  previous_.pop_back();
  right_ = s.right, up_ = s.up, fwd_ = s.fwd;
  cu_ = s.cu, cv_ = s.cv, scale_ = s.scale;
  return true;
}

void CadCamera::Pan(double dx, double dy) {
  Remember();
  cu_ -= dx / scale_;
  cv_ += dy / scale_;
}

void CadCamera::Orbit(double yaw, double pitch) {
  const CadPoint centre = ToWorld({width_ / 2.0, height_ / 2.0});
  // Yaw about the world's Z axis keeps vertical lines vertical; pitch about
  // the screen's horizontal axis.
  const CadPoint z{0, 0, 1};
  right_ = Unit(Turn(right_, z, yaw));
  up_ = Unit(Turn(up_, z, yaw));
  fwd_ = Unit(Turn(fwd_, z, yaw));
  up_ = Unit(Turn(up_, right_, pitch));
  fwd_ = Unit(Turn(fwd_, right_, pitch));
  Project(centre, cu_, cv_);
}

namespace {

double SegDist(CadScreenPoint p, CadScreenPoint a, CadScreenPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Corners of a text box on the screen.
std::array<CadScreenPoint, 4> LabelBox(const CadLabel& l, const CadCamera& cam) {
  const CadPoint o = l.origin;
  const CadPoint a = Add(o, Mul(l.xdir, l.width));
  const CadPoint b = Add(a, Mul(l.ydir, l.height));
  const CadPoint c = Add(o, Mul(l.ydir, l.height));
  return {cam.ToScreen(o), cam.ToScreen(a), cam.ToScreen(b), cam.ToScreen(c)};
}

bool InsidePolygon(CadScreenPoint p, const std::array<CadScreenPoint, 4>& q) {
  bool in = false;
  for (int i = 0, j = 3; i < 4; j = i++) {
    if ((q[i].y > p.y) != (q[j].y > p.y) &&
        p.x < (q[j].x - q[i].x) * (p.y - q[i].y) / (q[j].y - q[i].y) + q[i].x)
      in = !in;
  }
  return in;
}

bool SegTouchesRect(CadScreenPoint a, CadScreenPoint b, double x0, double y0, double x1,
                    double y1) {
  auto inside = [&](CadScreenPoint p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; };
  if (inside(a) || inside(b)) return true;
  // Liang-Barsky clip.
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - x0, x1 - a.x, a.y - y0, y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
    } else {
      const double t = q[i] / p[i];
      if (p[i] < 0) t0 = std::max(t0, t);
      else t1 = std::min(t1, t);
      if (t0 > t1) return false;
    }
  }
  return true;
}

}  // namespace

int PickAt(const std::vector<CadShape>& scene, const CadCamera& cam, CadScreenPoint at,
           double tolerance) {
  int best = -1;
  double bestD = tolerance;
  for (const auto& sh : scene) {
    double d = std::numeric_limits<double>::max();
    for (const auto& s : sh.strokes) {
      if (s.pts.empty()) continue;
      CadScreenPoint prev = cam.ToScreen(s.pts[0]);
      if (s.pts.size() == 1) d = std::min(d, SegDist(at, prev, prev));
      bool inside = false;
      for (size_t i = 1; i < s.pts.size(); ++i) {
        const CadScreenPoint cur = cam.ToScreen(s.pts[i]);
        d = std::min(d, SegDist(at, prev, cur));
        // Crossing count for a filled area.
        if (s.filled && (cur.y > at.y) != (prev.y > at.y) &&
            at.x < (prev.x - cur.x) * (at.y - cur.y) / (prev.y - cur.y) + cur.x)
          inside = !inside;
        prev = cur;
      }
      if (inside) d = 0;
    }
    for (const auto& l : sh.labels)
      if (InsidePolygon(at, LabelBox(l, cam))) d = 0;
    if (d <= bestD) {
      bestD = d;
      best = sh.entity;
    }
  }
  return best;
}

int EntityAtPoint(const std::vector<CadShape>& scene, const CadPoint& at, double tolerance) {
  // A top view at one pixel per drawing unit: screen distances are drawing
  // distances.
  CadCamera cam;
  cam.SetNamedView("VTOP");
  return PickAt(scene, cam, cam.ToScreen({at.x, at.y, 0}), tolerance);
}

std::vector<int> SelectWindow(const std::vector<CadShape>& scene, const CadCamera& cam,
                              CadScreenRect r, bool crossing) {
  const double x0 = std::min(r.x0, r.x1), x1 = std::max(r.x0, r.x1);
  const double y0 = std::min(r.y0, r.y1), y1 = std::max(r.y0, r.y1);
  std::vector<int> out;
  for (const auto& sh : scene) {
    bool any = false, all = true, hasPoint = false;
    auto visit = [&](CadScreenPoint a, CadScreenPoint b) {
      hasPoint = true;
      const bool ain = a.x >= x0 && a.x <= x1 && a.y >= y0 && a.y <= y1;
      const bool bin = b.x >= x0 && b.x <= x1 && b.y >= y0 && b.y <= y1;
      if (!ain || !bin) all = false;
      if (crossing && !any && SegTouchesRect(a, b, x0, y0, x1, y1)) any = true;
    };
    for (const auto& s : sh.strokes) {
      if (s.pts.empty()) continue;
      CadScreenPoint prev = cam.ToScreen(s.pts[0]);
      if (s.pts.size() == 1) visit(prev, prev);
      for (size_t i = 1; i < s.pts.size(); ++i) {
        const CadScreenPoint cur = cam.ToScreen(s.pts[i]);
        visit(prev, cur);
        prev = cur;
      }
    }
    for (const auto& l : sh.labels) {
      auto q = LabelBox(l, cam);
      for (int i = 0; i < 4; ++i) visit(q[i], q[(i + 1) % 4]);
    }
    if (hasPoint && (crossing ? any : all)) out.push_back(sh.entity);
  }
  return out;
}

CadEntity MeasuredDimension(const CadCamera& cam, const CadPoint& p1, const CadPoint& p2, const CadPoint& p3) {
  const CadPoint toViewer = Mul(cam.Forward(), -1);
  CadPoint normal = toViewer;
  const bool alongAnAxis = std::max({std::fabs(toViewer.x), std::fabs(toViewer.y), std::fabs(toViewer.z)}) > 1 - 1e-9;
  if (!alongAnAxis) {
    // The plane through both points nearest to the screen's: the viewing
    // direction without its part along the measured line.
    const CadPoint line = Unit(Sub(p2, p1));
    normal = Sub(toViewer, Mul(line, Dot(toViewer, line)));
    if (Dot(normal, normal) < 1e-18) normal = cam.Up();  // looking along the line
    normal = Unit(normal);
  }
  CadEntity e;
  e.kind = CadKind::Dimension;
  e.aligned = true;
  e.normal = normal;
  e.p1 = p1;
  e.p2 = p2;
  e.p3 = Sub(p3, Mul(normal, Dot(Sub(p3, p1), normal)));
  return e;
}

CadLabel ReadableLabel(const CadLabel& label, const CadCamera& cam) {
  const CadScreenPoint o = cam.ToScreen(label.origin);
  const CadScreenPoint x = cam.ToScreen(Add(label.origin, label.xdir));
  const CadScreenPoint y = cam.ToScreen(Add(label.origin, label.ydir));
  const double xx = x.x - o.x, xy = x.y - o.y, yx = y.x - o.x, yy = y.y - o.y;
  // Screen y runs down, so a label that reads the right way round turns
  // clockwise on the screen from its base line to its letters' up.
  if (xx * yy - xy * yx <= 0) return label;
  CadLabel turned = label;
  const double eps = 1e-9 * std::max(1.0, std::hypot(xx, xy));
  const bool readsRightOrUp = xx > eps || (std::fabs(xx) <= eps && xy < 0);
  if (readsRightOrUp) {
    // Keep the base line's direction; the letters stand on the other side.
    turned.origin = Add(label.origin, Mul(label.ydir, label.height));
    turned.ydir = Mul(label.ydir, -1);
  } else {
    // Read the base line the other way; the letters keep standing up.
    turned.origin = Add(label.origin, Mul(label.xdir, label.width));
    turned.xdir = Mul(label.xdir, -1);
  }
  return turned;
}

}  // namespace zeb
