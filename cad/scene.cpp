#include "cad/scene.h"

#include <algorithm>
#include <cmath>

namespace zeb {

namespace {

CadPoint Add(CadPoint a, CadPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
CadPoint Sub(CadPoint a, CadPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
CadPoint Mul(CadPoint a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(CadPoint a, CadPoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
CadPoint Cross(CadPoint a, CadPoint b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
CadPoint Unit(CadPoint a) {
  const double l = std::sqrt(Dot(a, a));
  return l > 0 ? Mul(a, 1 / l) : CadPoint{0, 0, 1};
}

// Insert transform: block coordinates -> world.
struct Xform {
  CadPoint base;  // block base point
  CadPoint at;
  double sx = 1, sy = 1, sz = 1, rot = 0;
  CadPoint Apply(CadPoint p) const {
    const double x = (p.x - base.x) * sx, y = (p.y - base.y) * sy, z = (p.z - base.z) * sz;
    const double c = std::cos(rot), s = std::sin(rot);
    return {at.x + x * c - y * s, at.y + x * s + y * c, at.z + z};
  }
};

constexpr int kArcSteps = 64;

void ArcPoints(std::vector<CadPoint>& out, CadPoint c, double r, double a0, double a1,
               CadPoint ax, CadPoint ay, bool full) {
  // Anticlockwise from a0 to a1, at most once round: a drawing may hold any
  // angle. More than a turn is the whole circle; an end at or before the
  // start goes round to it, through the remainder of a turn, which fmod
  // takes exactly however large the angles are. An angle that is no finite
  // number draws nothing.
  if (!std::isfinite(a0) || !std::isfinite(a1)) return;
  double sweep = full ? 2 * M_PI : a1 - a0;
  if (sweep > 2 * M_PI) sweep = 2 * M_PI;
  if (sweep <= 0) sweep = std::fmod(sweep, 2 * M_PI) + 2 * M_PI;
  const int n = std::max(4, static_cast<int>(std::ceil(kArcSteps * sweep / (2 * M_PI))));
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + sweep * i / n;
    out.push_back(Add(c, Add(Mul(ax, r * std::cos(a)), Mul(ay, r * std::sin(a)))));
  }
}

// Points of a polyline segment a->b with a bulge, in the polyline's plane.
void BulgePoints(std::vector<CadPoint>& out, CadPoint a, CadPoint b, double bulge) {
  // No bulge, or one that is no finite number: a straight segment.
  if (!std::isfinite(bulge) || std::fabs(bulge) < 1e-12) {
    out.push_back(b);
    return;
  }
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double chord = std::hypot(dx, dy);
  if (chord <= 0) {
    out.push_back(b);
    return;
  }
  const double theta = 4 * std::atan(bulge);  // signed sweep
  const double r = chord / (2 * std::sin(std::fabs(theta) / 2));
  const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  const double h = r * std::cos(theta / 2);  // centre distance from chord middle
  // Centre lies left of a->b for a positive bulge below a half circle.
  const double sgn = bulge > 0 ? 1 : -1;
  const double nx = -dy / chord, ny = dx / chord;
  const double cx = mx + nx * h * sgn, cy = my + ny * h * sgn;
  const double a0 = std::atan2(a.y - cy, a.x - cx);
  const int n = std::max(2, static_cast<int>(std::ceil(kArcSteps * std::fabs(theta) / (2 * M_PI))));
  for (int i = 1; i <= n; ++i) {
    const double ang = a0 + theta * i / n;
    const double z = a.z + (b.z - a.z) * i / n;
    out.push_back({cx + r * std::cos(ang), cy + r * std::sin(ang), z});
  }
}

int LayerSetting(const CadDocument& doc, const CadEntity& e) {
  if (!e.lineType.empty()) {
    if (CadSameName(e.lineType, "DASHDOT")) return 100;
    if (CadSameName(e.lineType, "HIDDEN")) return 120;
    return 0;
  }
  const CadLayer* l = doc.FindLayer(e.layer);
  return l ? l->lineSetting : 0;
}

void Explode(const CadDocument& doc, const CadEntity& e, CadShape& out, int blockColor,
             const Xform* xf, int depth);

void LabelFor(const CadDocument& doc, const CadEntity& t, CadShape& out, int color,
              const Xform* xf, const std::string& text) {
  if (text.empty()) return;
  CadPoint ax, ay;
  PlaneAxes(t.normal, ax, ay);
  double rot = t.rotation, h = t.height;
  const CadTextStyle* st = doc.FindTextStyle(t.style);
  if (h <= 0 && st) h = st->fixedHeight;
  CadPoint at = t.p1;
  if (xf) {
    at = xf->Apply(at);
    rot += xf->rot;
    h *= xf->sy;
  }
  CadLabel lb;
  lb.text = text;
  lb.height = h;
  // The text's own width factor, as CAD programs read it: the style's is
  // what a text is given when it is made, not a second factor on it.
  lb.widthFactor = t.widthFactor;
  lb.xdir = Add(Mul(ax, std::cos(rot)), Mul(ay, std::sin(rot)));
  lb.ydir = Add(Mul(ax, -std::sin(rot)), Mul(ay, std::cos(rot)));
  CadEntity probe = t;
  probe.text = text;
  probe.height = h;
  probe.widthFactor = lb.widthFactor;
  auto ext = TextExtent(probe);
  lb.width = ext[2] - ext[0];
  lb.origin = Add(at, Add(Mul(lb.xdir, ext[0]), Mul(lb.ydir, ext[1])));
  lb.color = color;
  lb.font = st ? st->font : "";
  out.labels.push_back(std::move(lb));
}

// A dimension lies in the plane through its dimension-line point with its
// normal: the default normal draws it in plan, as the drawing programs place
// theirs; the model view's measuring gives it the plane it was measured in.
void DimensionLook(const CadDocument& doc, const CadEntity& d, CadShape& out, int color,
                   const Xform* xf) {
  const CadDimStyle* st = doc.FindDimStyle(d.dimStyle);
  CadDimStyle def;
  if (!st) st = &def;
  const double k = st->overallScale > 0 ? st->overallScale : 1;
  const CadPoint normal = Dot(d.normal, d.normal) > 0 ? Unit(d.normal) : CadPoint{0, 0, 1};
  const bool plan = std::fabs(normal.x) < 1e-12 && std::fabs(normal.y) < 1e-12;
  CadPoint ax, ay;
  PlaneAxes(normal, ax, ay);
  // The part of a vector that lies in the dimension's plane.
  auto inPlane = [&normal](CadPoint v) { return Sub(v, Mul(normal, Dot(v, normal))); };
  CadPoint u;
  if (d.aligned) {
    u = inPlane(Sub(d.p2, d.p1));
    u = Dot(u, u) > 0 ? Unit(u) : ax;
  } else {
    u = Add(Mul(ax, std::cos(d.rotation)), Mul(ay, std::sin(d.rotation)));
  }
  const CadPoint a = Add(d.p3, Mul(u, Dot(Sub(d.p1, d.p3), u)));
  const CadPoint b = Add(d.p3, Mul(u, Dot(Sub(d.p2, d.p3), u)));
  const CadPoint n = Cross(normal, u);
  auto P = [&](CadPoint p) { return xf ? xf->Apply(p) : p; };
  auto line = [&](CadPoint p, CadPoint q) {
    CadStroke s;
    s.pts = {P(p), P(q)};
    s.color = color;
    out.strokes.push_back(std::move(s));
  };
  // Extension lines start a little off the measured points and run a little
  // past the dimension line.
  for (const auto& [from, to] : {std::pair{d.p1, a}, std::pair{d.p2, b}}) {
    const CadPoint v = inPlane(Sub(to, from));
    if (Dot(v, v) < 1e-18) continue;
    CadPoint w = Unit(v);
    line(Add(from, Mul(w, st->extension1 * k)), Add(to, Mul(w, st->extension2 * k)));
  }
  line(a, b);
  // Ticks: the style's block scaled by the arrow size, or a plain slash (the
  // block is drawn in plan, so a dimension in another plane takes the slash).
  const double ang = std::atan2(Dot(u, ay), Dot(u, ax));
  const CadBlock* tick = st->arrowBlock.empty() || !plan ? nullptr : doc.FindBlock(st->arrowBlock);
  for (CadPoint at : {a, b}) {
    if (tick) {
      CadEntity ins;
      ins.kind = CadKind::Insert;
      ins.block = tick->name;
      ins.p1 = at;
      ins.scale = {st->arrowSize * k, st->arrowSize * k, 1};
      ins.rotation = ang;
      ins.color = color;
      ins.layer = d.layer;
      Xform inner{tick->base, at, ins.scale.x, ins.scale.y, 1, ang};
      for (const auto& be : tick->entities) {
        CadShape part;
        Explode(doc, be, part, color, &inner, 1);
        for (auto& s : part.strokes) {
          for (auto& p : s.pts) p = P(p);
          out.strokes.push_back(std::move(s));
        }
      }
    } else {
      const double t = st->arrowSize * k / 2;
      CadPoint sl = Unit(Add(u, n));
      line(Sub(at, Mul(sl, t)), Add(at, Mul(sl, t)));
    }
  }
  // Text above the dimension line, read from below or from the right.
  CadEntity t;
  t.kind = CadKind::Text;
  t.style = st->textStyle;
  t.height = st->textHeight * k;
  t.normal = normal;
  double rot = ang;
  CadPoint up = n;
  if (rot > M_PI / 2 + 1e-9 || rot <= -M_PI / 2 + 1e-9) {
    rot += M_PI;
    up = Mul(n, -1);
  }
  // The text stands above the dimension line, a gap away from it.
  CadPoint mid = Mul(Add(a, b), 0.5);
  t.p1 = Add(mid, Mul(up, st->textGap * k));
  t.rotation = rot;
  t.hAlign = kAlignCenter;
  t.vAlign = kAlignBottom;
  LabelFor(doc, t, out, color, xf, DimensionText(d, &doc));
}

void Explode(const CadDocument& doc, const CadEntity& e, CadShape& out, int blockColor,
             const Xform* xf, int depth) {
  const int color = CadResolveColor(doc, e, blockColor);
  const int ls = LayerSetting(doc, e);
  auto P = [&](CadPoint p) { return xf ? xf->Apply(p) : p; };
  auto stroke = [&](std::vector<CadPoint> pts, bool filled = false, double width = 0) {
    CadStroke s;
    for (auto& p : pts) p = P(p);
    s.pts = std::move(pts);
    s.color = color;
    s.lineSetting = ls;
    s.filled = filled;
    s.width = width * (xf ? xf->sx : 1);
    out.strokes.push_back(std::move(s));
  };
  // Fill switch 1 fills solid in the fill colour; other values hatch.
  auto fillArea = [&](const std::vector<CadPoint>& pts) {
    stroke(pts, true);
    CadStroke& s = out.strokes.back();
    if (e.fillColor != kColorByLayer) s.color = e.fillColor == kColorByBlock ? blockColor : e.fillColor;
    s.hatched = e.fill != 1;
  };
  switch (e.kind) {
    case CadKind::Line:
      stroke({e.p1, e.p2});
      break;
    case CadKind::Point: {
      stroke({e.p1, e.p1});
      break;
    }
    case CadKind::Circle:
    case CadKind::Arc: {
      CadPoint ax, ay;
      PlaneAxes(e.normal, ax, ay);
      std::vector<CadPoint> pts;
      const bool full = e.kind == CadKind::Circle;
      ArcPoints(pts, e.p1, e.radius, e.startAngle, e.endAngle, ax, ay, full);
      if (full && e.fill) fillArea(pts);
      stroke(pts);
      break;
    }
    case CadKind::Rect: {
      const double c = std::cos(e.rotation), s = std::sin(e.rotation);
      auto corner = [&](double x, double y) {
        return CadPoint{e.p1.x + x * c - y * s, e.p1.y + x * s + y * c, e.p1.z};
      };
      std::vector<CadPoint> pts = {corner(0, 0), corner(e.width, 0), corner(e.width, e.height),
                                   corner(0, e.height), corner(0, 0)};
      if (e.fill) fillArea(pts);
      stroke(pts);
      break;
    }
    case CadKind::Polyline: {
      if (e.vertices.empty()) break;
      std::vector<CadPoint> pts{e.vertices[0].p};
      const size_t n = e.vertices.size();
      for (size_t i = 0; i + 1 < n; ++i) BulgePoints(pts, e.vertices[i].p, e.vertices[i + 1].p, e.vertices[i].bulge);
      if (e.closed && n > 1) BulgePoints(pts, e.vertices[n - 1].p, e.vertices[0].p, e.vertices[n - 1].bulge);
      if (e.fill) fillArea(pts);
      stroke(pts, false, e.width);
      break;
    }
    case CadKind::Solid: {
      std::vector<CadPoint> pts;
      for (const auto& v : e.vertices) pts.push_back(v.p);
      if (!pts.empty()) pts.push_back(pts.front());
      stroke(pts, true);
      stroke(pts);
      break;
    }
    case CadKind::Text:
      LabelFor(doc, e, out, color, xf, e.text);
      break;
    case CadKind::AttDef:
      // Shown inside blocks only, with its default value.
      if (depth > 0) LabelFor(doc, e, out, color, xf, e.text);
      break;
    case CadKind::Dimension:
      DimensionLook(doc, e, out, color, xf);
      break;
    case CadKind::Insert: {
      const CadBlock* b = doc.FindBlock(e.block);
      if (!b || depth > 8) break;
      Xform inner{b->base, e.p1, e.scale.x, e.scale.y, e.scale.z, e.rotation};
      for (const auto& be : b->entities) {
        CadShape part;
        if (be.kind == CadKind::AttDef && !e.text.empty()) {
          CadEntity a = be;
          a.text = e.text;
          Explode(doc, a, part, color, &inner, depth + 1);
        } else {
          Explode(doc, be, part, color, &inner, depth + 1);
        }
        for (auto& s : part.strokes) {
          for (auto& p : s.pts) p = P(p);
          out.strokes.push_back(std::move(s));
        }
        for (auto& l : part.labels) {
          if (xf) {
            l.origin = P(l.origin);
            const double c = std::cos(xf->rot), s = std::sin(xf->rot);
            l.xdir = {l.xdir.x * c - l.xdir.y * s, l.xdir.x * s + l.xdir.y * c, l.xdir.z};
            l.ydir = {l.ydir.x * c - l.ydir.y * s, l.ydir.x * s + l.ydir.y * c, l.ydir.z};
            l.height *= xf->sy;
            l.width *= xf->sx;
          }
          out.labels.push_back(std::move(l));
        }
      }
      break;
    }
  }
}

}  // namespace

void PlaneAxes(const CadPoint& normal, CadPoint& ax, CadPoint& ay) {
  const CadPoint n = Unit(normal);
  if (std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64)
    ax = Unit(Cross({0, 1, 0}, n));
  else
    ax = Unit(Cross({0, 0, 1}, n));
  ay = Unit(Cross(n, ax));
}

int CadResolveColor(const CadDocument& doc, const CadEntity& e, int blockColor) {
  if (e.color == kColorByBlock) return blockColor;
  if (e.color == kColorByLayer || e.color < 0 || e.color > 256) {
    const CadLayer* l = doc.FindLayer(e.layer);
    return l ? std::abs(l->color) : 7;
  }
  return e.color;
}

void ExplodeEntity(const CadDocument& doc, const CadEntity& e, CadShape& out, int blockColor) {
  Explode(doc, e, out, blockColor, nullptr, 0);
}

std::vector<CadShape> BuildScene(const CadDocument& doc) {
  std::vector<CadShape> scene(doc.Entities().size());
  for (size_t i = 0; i < scene.size(); ++i) {
    scene[i].entity = static_cast<int>(i);
    ExplodeEntity(doc, doc.Entities()[i], scene[i]);
  }
  return scene;
}

bool SceneExtents(const std::vector<CadShape>& scene, CadPoint& min, CadPoint& max) {
  bool any = false;
  auto take = [&](const CadPoint& p) {
    if (!any) {
      min = max = p;
      any = true;
      return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  };
  auto at = [](const CadPoint& o, const CadPoint& d, double k) {
    return CadPoint{o.x + d.x * k, o.y + d.y * k, o.z + d.z * k};
  };
  for (const auto& sh : scene) {
    for (const auto& s : sh.strokes)
      for (const auto& p : s.pts) take(p);
    for (const auto& l : sh.labels) {
      const CadPoint end = at(l.origin, l.xdir, l.width);
      take(l.origin);
      take(end);
      take(at(l.origin, l.ydir, l.height));
      take(at(end, l.ydir, l.height));
    }
  }
  return any;
}

std::array<unsigned char, 3> AciRgb(int i) {
  static const unsigned char base[10][3] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0},
                                            {0, 255, 0},   {0, 255, 255}, {0, 0, 255},
                                            {255, 0, 255}, {255, 255, 255}, {128, 128, 128},
                                            {192, 192, 192}};
  if (i >= 0 && i <= 9) return {base[i][0], base[i][1], base[i][2]};
  if (i >= 250 && i <= 255) {
    const unsigned char g = static_cast<unsigned char>(51 + (i - 250) * 40);
    return {g, g, g};
  }
  if (i < 10 || i > 249) return {255, 255, 255};
  // Indices 10..249: 24 hues, each with five shades and a full or half
  // saturation, as the palette lays them out.
  const int hueIndex = (i - 10) / 10;
  const int shade = ((i - 10) % 10) / 2;
  const bool pale = (i % 2) == 1;
  const double hue = hueIndex * 15.0;
  const double v = 1.0 - shade * 0.175;
  const double s = pale ? 0.5 : 1.0;
  const double c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0, 2) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (hue < 60) r = c, g = x;
  else if (hue < 120) r = x, g = c;
  else if (hue < 180) g = c, b = x;
  else if (hue < 240) g = x, b = c;
  else if (hue < 300) r = x, b = c;
  else r = c, b = x;
  auto q = [&](double t) { return static_cast<unsigned char>(std::lround((t + m) * 255)); };
  return {q(r), q(g), q(b)};
}

}  // namespace zeb
