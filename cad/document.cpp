#include "cad/document.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>


#include "cad/scene.h"
#include "core/large_pages.h"

namespace zeb {

const char* CadTypeName(CadKind kind) {
  switch (kind) {
    case CadKind::Line: return "VDLINE";
    case CadKind::Circle: return "VDCIRCLE";
    case CadKind::Arc: return "VDARC";
    case CadKind::Polyline: return "VDPOLYLINE";
    case CadKind::Rect: return "VDRECT";
    case CadKind::Text: return "VDTEXT";
    case CadKind::Dimension: return "VDDIMENSION";
    case CadKind::Insert: return "VDINSERT";
    case CadKind::Point: return "VDPOINT";
    case CadKind::Solid: return "VDSOLID";
    case CadKind::AttDef: return "VDATTDEF";
  }
  return "";
}

namespace {

unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c; }
}  // namespace

bool CadSameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = a[i], y = b[i];
    if (x != y && AsciiLower(x) != AsciiLower(y)) return false;
  }
  return true;
}

std::string CadNumber(double v) {
  if (v == 0) return "0";  // also turns -0 into 0
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

CadDocument::CadDocument() { Reset(); }

void CadDocument::Reset() {
  layers.clear();
  textStyles.clear();
  dimStyles.clear();
  blocks.clear();
  for (CadEntity& e : entities_) {
    if (e.xprops.capacity() == 0) continue;
    e.xprops.clear();
    spareProperties_.push_back(std::move(e.xprops));
  }
  entities_.clear();
  firstHandle_ = nextHandle_;
  positionByHandle_.clear();
  farPositions_.clear();
  selsets_.clear();
  AddLayer("0").color = 7;
  CadTextStyle& st = AddTextStyle("STANDARD");
  st.font = "txt";
  AddDimStyle("STANDARD");
  currentColor = kColorByLayer;
  currentLayer = "0";
  currentTextStyle = "STANDARD";
  currentDimStyle = "STANDARD";
  documentScale = 1;
  // Handles keep growing across resets so that a reference kept from before
  // can never name a new entity.
}

namespace {
template <class T>
T* FindByName(std::vector<T>& v, const std::string& name) {
  for (auto& x : v)
    if (CadSameName(x.name, name)) return &x;
  return nullptr;
}
template <class T>
const T* FindByName(const std::vector<T>& v, const std::string& name) {
  for (auto& x : v)
    if (CadSameName(x.name, name)) return &x;
  return nullptr;
}
template <class T>
T& AddByName(std::vector<T>& v, const std::string& name) {
  if (T* t = FindByName(v, name)) return *t;
  v.push_back(T{});
  v.back().name = name;
  return v.back();
}
}  // namespace

CadLayer& CadDocument::AddLayer(const std::string& name) { return AddByName(layers, name); }
CadTextStyle& CadDocument::AddTextStyle(const std::string& name) { return AddByName(textStyles, name); }
CadDimStyle& CadDocument::AddDimStyle(const std::string& name) { return AddByName(dimStyles, name); }
CadBlock& CadDocument::AddBlock(const std::string& name, CadPoint base) {
  CadBlock& b = AddByName(blocks, name);
  b.base = base;
  return b;
}
CadLayer* CadDocument::FindLayer(const std::string& n) { return FindByName(layers, n); }
const CadLayer* CadDocument::FindLayer(const std::string& n) const { return FindByName(layers, n); }
CadTextStyle* CadDocument::FindTextStyle(const std::string& n) { return FindByName(textStyles, n); }
const CadTextStyle* CadDocument::FindTextStyle(const std::string& n) const { return FindByName(textStyles, n); }
CadDimStyle* CadDocument::FindDimStyle(const std::string& n) { return FindByName(dimStyles, n); }
const CadDimStyle* CadDocument::FindDimStyle(const std::string& n) const { return FindByName(dimStyles, n); }
CadBlock* CadDocument::FindBlock(const std::string& n) { return FindByName(blocks, n); }
const CadBlock* CadDocument::FindBlock(const std::string& n) const { return FindByName(blocks, n); }

void CadDocument::Stamp(CadEntity& e) {
  e.layer = currentLayer.empty() ? "0" : currentLayer;
  if (!FindLayer(e.layer)) AddLayer(e.layer);
  e.color = currentColor;
  if ((e.kind == CadKind::Text || e.kind == CadKind::AttDef) && e.style.empty())
    e.style = currentTextStyle;
  if (e.kind == CadKind::Dimension && e.dimStyle.empty()) e.dimStyle = currentDimStyle;
  e.handle = nextHandle_++;
}

void CadDocument::Reserve(std::size_t count) {
  const bool grows = count > entities_.capacity();
  entities_.reserve(count);
  // A drawing of a large model fills tens of megabytes at once.
  if (grows && entities_.capacity() * sizeof(CadEntity) >= 4 * kLargePage)
    AdviseLargePages(entities_.data(), entities_.capacity() * sizeof(CadEntity));
}

void CadDocument::Remember(CadRef handle, int position) {
  // Gaps in the run (handles taken without an entity) cost a slot each; a
  // handle beyond a wide gap goes to the map instead.
  constexpr std::size_t kWidestGap = 4096;
  const std::size_t offset = handle - firstHandle_;
  if (handle >= firstHandle_ && offset < positionByHandle_.size() + kWidestGap) {
    if (offset >= positionByHandle_.size()) positionByHandle_.resize(offset + 1, -1);
    positionByHandle_[offset] = position;
  } else {
    farPositions_[handle] = position;
  }
}

int CadDocument::PositionOf(CadRef ref) const {
  const std::size_t offset = ref - firstHandle_;
  if (ref >= firstHandle_ && offset < positionByHandle_.size() && positionByHandle_[offset] >= 0)
    return positionByHandle_[offset];
  auto it = farPositions_.find(ref);
  return it == farPositions_.end() ? -1 : it->second;
}

CadRef CadDocument::Add(CadEntity e) {
  Stamp(e);
  if (e.xprops.capacity() == 0 && !spareProperties_.empty()) {
    e.xprops = std::move(spareProperties_.back());
    spareProperties_.pop_back();
  }
  Remember(e.handle, static_cast<int>(entities_.size()));
  entities_.push_back(std::move(e));
  return entities_.back().handle;
}

CadRef CadDocument::AddToBlock(const std::string& block, CadEntity e) {
  CadBlock* b = FindBlock(block);
  if (!b) return 0;
  Stamp(e);
  b->entities.push_back(std::move(e));
  return b->entities.back().handle;
}

CadRef CadDocument::AddAsIs(CadEntity e) {
  if (e.handle == 0 || PositionOf(e.handle) >= 0) e.handle = nextHandle_;
  nextHandle_ = std::max(nextHandle_, e.handle + 1);
  if (e.layer.empty()) e.layer = "0";
  if (!FindLayer(e.layer)) AddLayer(e.layer);
  Remember(e.handle, static_cast<int>(entities_.size()));
  entities_.push_back(std::move(e));
  return entities_.back().handle;
}

CadEntity* CadDocument::Find(CadRef ref) {
  const int position = PositionOf(ref);
  return position < 0 ? nullptr : &entities_[position];
}
const CadEntity* CadDocument::Find(CadRef ref) const {
  const int position = PositionOf(ref);
  return position < 0 ? nullptr : &entities_[position];
}

std::vector<CadRef>& CadDocument::SelectionSet(const std::string& name) { return selsets_[name]; }
const std::vector<CadRef>* CadDocument::FindSelectionSet(const std::string& name) const {
  auto it = selsets_.find(name);
  return it == selsets_.end() ? nullptr : &it->second;
}

CadEntity CadLine(CadPoint a, CadPoint b) {
  CadEntity e;
  e.kind = CadKind::Line;
  e.p1 = a;
  e.p2 = b;
  return e;
}

CadEntity CadCircle(CadPoint centre, double radius) {
  CadEntity e;
  e.kind = CadKind::Circle;
  e.p1 = centre;
  e.radius = radius;
  return e;
}

CadEntity CadArc(CadPoint centre, double radius, double a0, double a1) {
  CadEntity e;
  e.kind = CadKind::Arc;
  e.p1 = centre;
  e.radius = radius;
  e.startAngle = a0;
  e.endAngle = a1;
  return e;
}

CadEntity CadPolyline(std::vector<CadPoint> points, bool closed) {
  CadEntity e;
  e.kind = CadKind::Polyline;
  e.vertices.reserve(points.size());
  for (const auto& p : points) {
    e.vertices.push_back({p, 0});
    if (p.z != 0) e.is3d = true;
  }
  e.closed = closed;
  return e;
}

CadEntity CadText(const std::string& text, CadPoint at, double height, double rotation) {
  CadEntity e;
  e.kind = CadKind::Text;
  e.text = text;
  e.p1 = at;
  e.height = height;
  e.rotation = rotation;
  return e;
}

void AddXProperty(CadEntity& e, const std::string& name, int code, double value) {
  CadXProperty p;
  p.name = name;
  p.code = code;
  p.number = value;
  e.xprops.push_back(std::move(p));
}

void AddXText(CadEntity& e, const std::string& name, const std::string& value) {
  CadXProperty p;
  p.name = name;
  p.code = kXText;
  p.text = value;
  e.xprops.push_back(std::move(p));
}

bool RoundPolylineCorner(CadEntity& pl, int index, double radius) {
  if (pl.kind != CadKind::Polyline || radius <= 0) return false;
  const int n = static_cast<int>(pl.vertices.size());
  if (index < 0 || index >= n) return false;
  int prev = index - 1, next = index + 1;
  if (pl.closed) {
    prev = (index + n - 1) % n;
    next = (index + 1) % n;
  }
  if (prev < 0 || next >= n || n < 3) return false;
  const CadPoint a = pl.vertices[prev].p, b = pl.vertices[index].p, c = pl.vertices[next].p;
  const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu <= 0 || lv <= 0) return false;
  double cosang = (ux * vx + uy * vy) / (lu * lv);
  cosang = std::clamp(cosang, -1.0, 1.0);
  const double ang = std::acos(cosang);  // angle between the two segments
  if (ang < 1e-9 || M_PI - ang < 1e-9) return false;
  const double t = radius / std::tan(ang / 2);  // distance from corner to tangent points
  if (t > lu + 1e-9 || t > lv + 1e-9) return false;
  CadPoint p{b.x + ux / lu * t, b.y + uy / lu * t, b.z};
  CadPoint q{b.x + vx / lv * t, b.y + vy / lv * t, b.z};
  // The arc turns through pi - ang; its sign follows the turn from the
  // incoming to the outgoing segment.
  const double cross = (-ux) * vy - (-uy) * vx;
  double bulge = std::tan((M_PI - ang) / 4);
  if (cross < 0) bulge = -bulge;
  pl.vertices[index] = {p, bulge};
  pl.vertices.insert(pl.vertices.begin() + index + 1, CadVertex{q, 0});
  return true;
}

namespace {
CadPoint Turn(CadPoint p, CadPoint c, double s, double co) {
  const double dx = p.x - c.x, dy = p.y - c.y;
  return {c.x + dx * co - dy * s, c.y + dx * s + dy * co, p.z};
}
}  // namespace

void RotateEntity(CadEntity& e, CadPoint c, double angle) {
  const double s = std::sin(angle), co = std::cos(angle);
  e.p1 = Turn(e.p1, c, s, co);
  e.p2 = Turn(e.p2, c, s, co);
  e.p3 = Turn(e.p3, c, s, co);
  for (auto& v : e.vertices) v.p = Turn(v.p, c, s, co);
  switch (e.kind) {
    case CadKind::Arc:
      e.startAngle += angle;
      e.endAngle += angle;
      break;
    case CadKind::Text:
    case CadKind::AttDef:
    case CadKind::Insert:
    case CadKind::Rect:
      e.rotation += angle;
      break;
    case CadKind::Dimension:
      if (!e.aligned) e.rotation += angle;
      break;
    default:
      break;
  }
}

namespace {
// Characters a text shows: a control code "%%c", "%%d", "%%p" or "%%%" is
// one sign, the line switches "%%u" and "%%o" are none.
int ShownCharacters(const std::string& s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '%') {
      const char code = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 2])));
      if (code == 'u' || code == 'o' || code == 'c' || code == 'd' || code == 'p' || code == '%') {
        n += code != 'u' && code != 'o';
        i += 2;
        continue;
      }
    }
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  }
  return n;
}
}  // namespace

std::vector<double> TextExtent(const CadEntity& t, const CadDocument* doc) {
  double wf = t.widthFactor;
  double h = t.height;
  if (doc) {
    if (const CadTextStyle* st = doc->FindTextStyle(t.style)) {
      if (h <= 0) h = st->fixedHeight;
    }
  }
  // Narrow CAD fonts run at about 0.6 of the height per character.
  const double w = 0.6 * h * wf * ShownCharacters(t.text);
  double x0 = 0;
  if (t.hAlign == kAlignCenter) x0 = -w / 2;
  if (t.hAlign == kAlignRight) x0 = -w;
  double y0 = 0;
  if (t.vAlign == kAlignTop) y0 = -h;
  if (t.vAlign == kAlignMiddle) y0 = -h / 2;
  return {x0, y0, x0 + w, y0 + h};
}

double DimensionMeasurement(const CadEntity& d, const CadDocument* doc) {
  // Measured in the dimension's plane: the span between the two points seen
  // along its normal (with the default normal, in plan).
  CadPoint ax, ay;
  PlaneAxes(d.normal, ax, ay);
  const CadPoint v{d.p2.x - d.p1.x, d.p2.y - d.p1.y, d.p2.z - d.p1.z};
  const double along = v.x * ax.x + v.y * ax.y + v.z * ax.z;
  const double across = v.x * ay.x + v.y * ay.y + v.z * ay.z;
  double m;
  if (d.aligned) {
    m = std::hypot(along, across);
  } else {
    m = std::fabs(along * std::cos(d.rotation) + across * std::sin(d.rotation));
  }
  if (doc)
    if (const CadDimStyle* st = doc->FindDimStyle(d.dimStyle)) m *= st->factor2;
  return m;
}

std::string DimensionText(const CadEntity& d, const CadDocument* doc) {
  if (!d.text.empty() && d.text != "<>") return d.text;
  double m = DimensionMeasurement(d, doc);
  m = std::round(m * 100) / 100;  // two decimals at most, trailing zeros off
  return CadNumber(m);
}

}  // namespace zeb
