/*
 * Turns DXF text into the layers, styles, blocks and entities of a CadDocument. Tokenize cuts the
 * text into pairs of group code and value, and Reader walks them section by section with one
 * shared cursor, gathering each object into a Record before its fields are used. Dimension styles
 * wait until the tables are over, and the drawing's own entities wait until Finish has settled
 * handles and missing styles. ParseDxf empties the document before reading, and again when the
 * text holds no section.
 */
#include <charconv>
#include <cmath>
#include <set>

#include "cad/dxf.h"
#include "cad/dxf_text.h"
#include "cad/scene.h"
#include "core/files.h"
#include "core/notice.h"

namespace zeb {

namespace {

// Groups 50 and 51 give degrees while entities hold radians. The rotation in group 50 of an MTEXT
// is taken as radians already and is not multiplied.
constexpr double kDegToRad = M_PI / 180.0;

// The value keeps its blanks, because they can belong to a text; readers of names and numbers trim
// for themselves.
struct Group {
  int code;
  std::string value;
};

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

// True only when the whole trimmed text is a number: " 70" gives 70, while "7.0" and an empty line
// fail. from_chars accepts no leading plus, hence the skip. After a failure v may already be
// changed, so use it only when the result is true.
bool ParseInt(const std::string& s, long long& v) {
  const std::string t = Trim(s);
  if (t.empty()) return false;
  const char* b = t.data();
  if (*b == '+') ++b;
  auto r = std::from_chars(b, t.data() + t.size(), v);
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Takes the number at the start and ignores what follows, so "12.5x" gives 12.5; text without a
// number, or one out of range, gives 0. from_chars does not depend on the locale, so the decimal
// sign is the point DXF uses.
double Real(const std::string& s) {
  const std::string t = Trim(s);
  double v = 0;
  const char* b = t.data();
  if (!t.empty() && *b == '+') ++b;
  auto r = std::from_chars(b, t.data() + t.size(), v);
  if (r.ec != std::errc()) return 0;
  return v;
}

// Files may write whole numbers as reals, so "2.0" gives 2 and "2.6" rounds to 3. Text that is no
// number gives 0.
int Int(const std::string& s) {
  long long v = 0;
  if (ParseInt(s, v)) return static_cast<int>(v);
  return static_cast<int>(std::lround(Real(s)));
}

// Handles are hexadecimal: "1F" gives 31. Unreadable text and values beyond 32 bits give 0, which
// Finish treats as having no handle.
std::uint32_t HandleOf(const std::string& s) {
  const std::string t = Trim(s);
  unsigned long v = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), v, 16);
  if (r.ec != std::errc() || v > 0xFFFFFFFFul) return 0;
  return static_cast<std::uint32_t>(v);
}

bool Same(const std::string& a, const char* b) { return CadSameName(Trim(a), b); }

// Splits the text into group code / value pairs. Stops at a code line that
// is not a whole number or a code without its value (a cut-off file), keeping
// the pairs before it.
void Tokenize(const std::string& text, std::vector<Group>& out) {
  size_t pos = 0;
  // Accepts LF and CR LF. A last line without a line end is still delivered, because pos passes
  // the end only afterwards and the next call returns false.
  auto line = [&](std::string& s) {
    if (pos >= text.size()) return false;
    size_t e = text.find('\n', pos);
    if (e == std::string::npos) e = text.size();
    s.assign(text, pos, e - pos);
    if (!s.empty() && s.back() == '\r') s.pop_back();
    pos = e + 1;
    return true;
  };
  std::string c, v;
  while (line(c)) {
    if (Trim(c).empty() && pos >= text.size()) break;
    long long code;
    if (!ParseInt(c, code)) return;
    // The value line is taken whatever it holds, even when blank; skipping a blank one would shift
    // all later pairs by a line.
    if (!line(v)) return;
    out.push_back({static_cast<int>(code), v});
  }
}

// One object of the file, from its 0 group up to the next. Groups stay in file order and may
// repeat, as the 10 and 20 of LWPOLYLINE vertices do; First and the helpers built on it see only
// the first with a given code.
struct Record {
  std::string type;
  std::vector<Group> groups;  // without the leading 0 group
  // Extended data by application, in order.
  std::vector<std::pair<std::string, std::vector<Group>>> xdata;

  const Group* First(int code) const {
    for (const auto& g : groups)
      if (g.code == code) return &g;
    return nullptr;
  }
  bool Has(int code) const { return First(code) != nullptr; }
  std::string Str(int code, const std::string& def = "") const {
    const Group* g = First(code);
    return g ? g->value : def;
  }
  double R(int code, double def = 0) const {
    const Group* g = First(code);
    return g ? Real(g->value) : def;
  }
  int I(int code, int def = 0) const {
    const Group* g = First(code);
    return g ? Int(g->value) : def;
  }
  // DXF keeps x, y and z ten codes apart, so P(11) reads 11, 21 and 31. A missing coordinate
  // counts as 0.
  CadPoint P(int code) const { return {R(code), R(code + 10), R(code + 20)}; }
  const std::vector<Group>* App(const char* name) const {
    for (const auto& [app, gs] : xdata)
      if (CadSameName(app, name)) return &gs;
    return nullptr;
  }
};

// Takes a point from the entity's own plane into world coordinates as x times ax plus y times ay
// plus z times the unit normal. A normal along +z, of whatever length, leaves the point unchanged;
// one along -z goes through the calculation.
CadPoint FromOcs(const CadPoint& p, const CadPoint& normal) {
  if (std::fabs(normal.x) < 1e-12 && std::fabs(normal.y) < 1e-12 && normal.z > 0) return p;
  CadPoint ax, ay;
  PlaneAxes(normal, ax, ay);
  const double l = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
  const CadPoint n{normal.x / l, normal.y / l, normal.z / l};
  return {ax.x * p.x + ay.x * p.y + n.x * p.z, ax.y * p.x + ay.y * p.y + n.y * p.z,
          ax.z * p.x + ay.z * p.y + n.z * p.z};
}

// Names not listed, such as CONTINUOUS, give 0. For layers this is only a first value, which a
// LINESETTING entry in the extended data replaces.
int LineSettingOf(const std::string& lt) {
  const std::string t = Trim(lt);
  if (CadSameName(t, "DASHDOT") || CadSameName(t, "DASHDOT2") || CadSameName(t, "DASHDOTX2") ||
      CadSameName(t, "CENTER") || CadSameName(t, "CENTER2"))
    return 100;
  if (CadSameName(t, "HIDDEN") || CadSameName(t, "HIDDEN2") || CadSameName(t, "DASHED"))
    return 120;
  return 0;
}

// Walks the groups once, from front to back. A section method starts just after the section name
// and leaves the cursor behind ENDSEC or at the end of the groups. An object serves for one run,
// since Finish moves the entities out of model_.
class Reader {
 public:
  Reader(std::vector<Group> g, CadDocument& doc) : g_(std::move(g)), doc_(doc) {}

  // The text counts as a drawing once a SECTION marker has been seen. A file cut off later still
  // gives true with what was read, because the loops also stop at the end of the groups. rep is
  // filled only on success.
  bool Run(DxfReadReport& rep) {
    bool sawSection = false;
    while (i_ < g_.size()) {
      if (g_[i_].code == 0 && Same(g_[i_].value, "SECTION")) {
        sawSection = true;
        ++i_;
        std::string name;
        if (i_ < g_.size() && g_[i_].code == 2) name = Trim(g_[i_++].value);
        if (CadSameName(name, "HEADER")) Header();
        else if (CadSameName(name, "TABLES")) Tables();
        else if (CadSameName(name, "BLOCKS")) Blocks();
        else if (CadSameName(name, "ENTITIES")) Entities();
        else SkipSection();
      } else if (g_[i_].code == 0 && Same(g_[i_].value, "EOF")) {
        break;
      } else {
        ++i_;
      }
    }
    if (!sawSection) return false;
    Finish();
    // Finish has moved the entities out, but the vector keeps its length, so the count still
    // holds. Entities inside blocks are not included.
    rep.entities = static_cast<int>(model_.size());
    rep.skipped = skipped_;
    return true;
  }

 private:
  // Depends on utf8_, which Header sets from $ACADVER, so names and texts read before that are
  // decoded as not UTF-8.
  std::string Text(const std::string& raw) const { return DxfDecodeText(raw, utf8_); }

  // Indexes g_ directly, so callers test i_ against the size first.
  bool AtEndSec() const { return g_[i_].code == 0 && Same(g_[i_].value, "ENDSEC"); }

  void SkipSection() {
    while (i_ < g_.size() && !AtEndSec()) ++i_;
    if (i_ < g_.size()) ++i_;
  }

  // Reads the record that starts at the current 0 group.
  Record Take() {
    // The cursor must stand on a 0 group. It ends on the next 0 group or at the end, and that is
    // what lets ReadEntity look ahead for VERTEX, ATTRIB and SEQEND.
    Record r;
    r.type = Trim(g_[i_].value);
    // Upper case lets the later comparisons with names such as "POLYLINE" match files that write
    // them in lower case.
    for (auto& c : r.type)
      if (static_cast<unsigned char>(c) < 128) c = static_cast<char>(std::toupper(c));
    ++i_;
    std::vector<Group>* target = &r.groups;
    while (i_ < g_.size() && g_[i_].code != 0) {
      const Group& g = g_[i_];
      if (g.code == 1001) {
        r.xdata.push_back({Trim(g.value), {}});
        // Adding to xdata may move its elements, so the pointer is taken anew after each
        // push_back. Groups from here to the next 1001 belong to this application.
        target = &r.xdata.back().second;
      } else {
        target->push_back(g);
      }
      ++i_;
    }
    return r;
  }

  // A variable is a 9 group with its name, followed by values up to the next 9 or 0 group. Of
  // several values only the first is used.
  void Header() {
    while (i_ < g_.size() && !AtEndSec()) {
      if (g_[i_].code != 9) {
        ++i_;
        continue;
      }
      const std::string var = Trim(g_[i_].value);
      ++i_;
      std::vector<Group> vals;
      while (i_ < g_.size() && g_[i_].code != 9 && g_[i_].code != 0) vals.push_back(g_[i_++]);
      if (vals.empty()) continue;
      const std::string& v = vals[0].value;
      if (var == "$ACADVER") {
        const std::string ver = Trim(v);
        // DXF files are UTF-8 from AC1021 on. The digits have equal length, so comparing them as
        // text gives their order: "1015" is below "1021" and leaves utf8_ false.
        utf8_ = ver.size() >= 6 && ver.compare(0, 2, "AC") == 0 && ver.substr(2) >= "1021";
      } else if (var == "$CLAYER") {
        header_.layer = Text(Trim(v));
      } else if (var == "$CECOLOR") {
        header_.color = Int(v);
      } else if (var == "$TEXTSTYLE") {
        header_.textStyle = Text(Trim(v));
      } else if (var == "$DIMSTYLE") {
        header_.dimStyle = Text(Trim(v));
      } else if (var == "$USERR1") {
        header_.scale = Real(v);
        header_.hasScale = true;
      }
    }
    if (i_ < g_.size()) ++i_;
  }

  void Tables() {
    while (i_ < g_.size() && !AtEndSec()) {
      if (g_[i_].code != 0) {
        ++i_;
        continue;
      }
      Record r = Take();
      if (r.type == "TABLE" || r.type == "ENDTAB") continue;
      if (r.type == "LAYER") Layer(r);
      else if (r.type == "STYLE") Style(r);
      else if (r.type == "DIMSTYLE") dimRecords_.push_back(std::move(r));
      else if (r.type == "BLOCK_RECORD") recordNames_[HandleOf(r.Str(5))] = Text(Trim(r.Str(2)));
    }
    if (i_ < g_.size()) ++i_;
  }

  void Layer(const Record& r) {
    const std::string name = Text(Trim(r.Str(2)));
    if (name.empty()) return;
    CadLayer& l = doc_.AddLayer(name);
    // DXF marks a layer that is switched off by a negative colour, so -3 gives colour 3. The
    // values 0 and 256 mean BYBLOCK and BYLAYER, which a layer cannot follow, so 0 and anything
    // above 255 become 7.
    l.color = std::abs(r.I(62, 7));
    if (l.color == 0 || l.color > 255) l.color = 7;
    l.frozen = (r.I(70) & 1) != 0;
    l.lineSetting = LineSettingOf(r.Str(6));
    // Read after the line type, so that a stored setting wins over the one derived from the name.
    if (const auto* x = r.App(kDxfAppDrawing)) {
      for (size_t k = 0; k + 1 < x->size(); ++k)
        if ((*x)[k].code == 1000 && Same((*x)[k].value, "LINESETTING"))
          l.lineSetting = Int((*x)[k + 1].value);
    }
  }

  void Style(const Record& r) {
    const std::string name = Text(Trim(r.Str(2)));
    if (name.empty()) return;  // shape files carry no name
    CadTextStyle& s = doc_.AddTextStyle(name);
    s.font = Text(r.Str(3));
    s.fixedHeight = r.R(40);
    s.widthFactor = r.R(41, 1);
    // Kept for DimStyle, whose group 340 names the text style by handle.
    styleNames_[HandleOf(r.Str(5))] = name;
  }

  // Sizes missing from the record keep the values the style already has, while the overall scale
  // and factor2 fall back to 1. The extended data comes last and overrides the arrow block and
  // text style found through handles.
  void DimStyle(const Record& r) {
    const std::string name = Text(Trim(r.Str(2)));
    if (name.empty()) return;
    CadDimStyle& d = doc_.AddDimStyle(name);
    d.overallScale = r.R(40, 1);
    d.arrowSize = r.R(41, d.arrowSize);
    d.extension1 = r.R(42, d.extension1);
    d.extension2 = r.R(44, d.extension2);
    d.textHeight = r.R(140, d.textHeight);
    d.textGap = r.R(147, d.textGap);
    d.factor2 = r.R(144, 1);
    if (r.Has(340)) {
      auto it = styleNames_.find(HandleOf(r.Str(340)));
      if (it != styleNames_.end()) d.textStyle = it->second;
    }
    if (r.Has(342)) {
      auto it = recordNames_.find(HandleOf(r.Str(342)));
      if (it != recordNames_.end()) d.arrowBlock = it->second;
    } else if (r.Has(5) && !Trim(r.Str(5)).empty()) {
      d.arrowBlock = Text(Trim(r.Str(5)));  // Release 12 keeps the block name
    }
    if (const auto* x = r.App(kDxfAppDrawing)) {
      // The list holds the word DIMSTYLE, arrow block, text style, factor1 and a count, then that
      // many settings. With a count of 7 the settings are elements 5 to 11; a shorter list ends
      // the loop early.
      if (x->size() >= 5 && Same((*x)[0].value, "DIMSTYLE")) {
        d.arrowBlock = Text((*x)[1].value);
        d.textStyle = Text((*x)[2].value);
        d.factor1 = Real((*x)[3].value);
        const int n = Int((*x)[4].value);
        d.settings.clear();
        for (int k = 0; k < n && 5 + k < static_cast<int>(x->size()); ++k)
          d.settings.push_back(Int((*x)[5 + k].value));
      }
    }
  }

  void Blocks() {
    // Dimension styles name their blocks and text styles by handle; both
    // tables have been read by now.
    for (const auto& r : dimRecords_) DimStyle(r);
    // Entities repeats this step for files without a BLOCKS section; emptying the list keeps the
    // styles from being applied twice.
    dimRecords_.clear();
    while (i_ < g_.size() && !AtEndSec()) {
      if (g_[i_].code != 0) {
        ++i_;
        continue;
      }
      Record b = Take();
      if (b.type != "BLOCK") continue;
      const std::string name = Text(Trim(b.Str(2)));
      std::vector<CadEntity> ents;
      while (i_ < g_.size() && !AtEndSec()) {
        if (g_[i_].code != 0) {
          ++i_;
          continue;
        }
        if (Same(g_[i_].value, "ENDBLK")) {
          // Takes the end marker with its groups, so that the outer loop goes on at the next
          // block.
          Take();
          break;
        }
        CadEntity e;
        if (ReadEntity(e)) ents.push_back(std::move(e));
      }
      const bool layoutBlock = CadSameName(name, "*Model_Space") ||
                               name.rfind("*Paper_Space", 0) == 0 ||
                               name.rfind("*PAPER_SPACE", 0) == 0 ||
                               CadSameName(name, "$MODEL_SPACE") ||
                               CadSameName(name, "$PAPER_SPACE");
      // Dimension blocks hold only the look of their dimensions, which the
      // document draws again from the dimensions themselves.
      const bool dimBlock = name.size() >= 2 && name[0] == '*' && (name[1] == 'D' || name[1] == 'd');
      // Tested only after the entities were read, since the cursor has to get past the contents of
      // a dropped block too.
      if (name.empty() || layoutBlock || dimBlock) continue;
      CadBlock& blk = doc_.AddBlock(name, b.P(10));
      blk.entities = std::move(ents);
      // The name is kept instead of a pointer, so Finish does not depend on blk staying in place
      // while more blocks are added.
      blockNames_.push_back(blk.name);
    }
    if (i_ < g_.size()) ++i_;
  }

  void Entities() {
    for (const auto& r : dimRecords_) DimStyle(r);
    dimRecords_.clear();
    while (i_ < g_.size() && !AtEndSec()) {
      if (g_[i_].code != 0) {
        ++i_;
        continue;
      }
      CadEntity e;
      bool paper = false;
      // Paper space entities are read in full to get past their vertices and attributes, then
      // dropped.
      if (ReadEntity(e, &paper) && !paper) model_.push_back(std::move(e));
    }
    if (i_ < g_.size()) ++i_;
  }

  // Runs before the geometry is read, because the conversions out of the entity's plane use
  // e.normal.
  void Common(const Record& r, CadEntity& e) {
    e.handle = HandleOf(r.Str(5));
    e.layer = Text(Trim(r.Str(8, "0")));
    if (e.layer.empty()) e.layer = "0";
    e.color = r.I(62, kColorByLayer);
    if (e.color < 0) e.color = std::abs(e.color);
    const std::string lt = Trim(r.Str(6));
    // BYLAYER and BYBLOCK name no line type of their own, so lineType keeps its default for them.
    if (!lt.empty() && !CadSameName(lt, "BYLAYER") && !CadSameName(lt, "BYBLOCK")) e.lineType = lt;
    // One of the three groups is enough to replace the normal. Missing x and y count as 0 and a
    // missing z as 1.
    if (r.Has(210) || r.Has(220) || r.Has(230)) e.normal = {r.R(210), r.R(220), r.R(230, 1)};
  }

  void Properties(const Record& r, CadEntity& e) {
    if (const auto* x = r.App(kDxfAppProperties)) {
      // These entries are strict pairs of name and value. The group code of the value is kept, and
      // tells text (1000) from numbers.
      for (size_t k = 0; k + 1 < x->size(); k += 2) {
        CadXProperty p;
        p.name = Text((*x)[k].value);
        p.code = (*x)[k + 1].code;
        if (p.code == 1000) p.text = Text((*x)[k + 1].value);
        else p.number = Real((*x)[k + 1].value);
        e.xprops.push_back(std::move(p));
      }
    }
    if (const auto* x = r.App(kDxfAppDrawing)) {
      // Here a keyword is followed by its own values. Each branch moves k over the values it used,
      // so a hatch pattern that happens to be called "FILL" is not taken for a keyword. A value
      // missing at the end reads as 0 or as empty text.
      for (size_t k = 0; k < x->size(); ++k) {
        if ((*x)[k].code != 1000) continue;
        const std::string key = Trim((*x)[k].value);
        auto num = [&](size_t off) { return k + off < x->size() ? Real((*x)[k + off].value) : 0; };
        auto str = [&](size_t off) {
          return k + off < x->size() ? Text((*x)[k + off].value) : std::string();
        };
        if (key == "FILL") e.fill = static_cast<int>(num(1)), ++k;
        else if (key == "FILLCOLOR") e.fillColor = static_cast<int>(num(1)), ++k;
        else if (key == "FILLCOLOR2") e.fillColor2 = static_cast<int>(num(1)), ++k;
        else if (key == "HATCH") e.hatchPattern = str(1), ++k;
        else if (key == "HATCHSCALE") e.hatchScale = num(1), ++k;
        else if (key == "LINEPROP") e.lineProperty = static_cast<int>(num(1)), ++k;
        else if (key == "LINEPROP2") e.lineProperty2 = static_cast<int>(num(1)), ++k;
        else if (key == "ALIGN") e.hAlign = static_cast<int>(num(1)), e.vAlign = static_cast<int>(num(2)), k += 2;
        else if (key == "ATTFLAGS") e.attFlags = static_cast<int>(num(1)), ++k;
        else if (key == "ATTVALUE") e.text = str(1), ++k;
        else if (key == "RECT" && e.kind == CadKind::Polyline && !e.vertices.empty()) {
          // Folds a polyline back into the rectangle it stands for: the first vertex becomes the
          // corner, and the three values give width, height and rotation. The corner is copied
          // before the vertices are cleared.
          CadPoint corner = e.vertices[0].p;
          e.kind = CadKind::Rect;
          e.p1 = corner;
          e.width = num(1);
          e.height = num(2);
          e.rotation = num(3);
          e.vertices.clear();
          e.closed = false;
          k += 3;
        } else if (key == "QUAD" && e.kind == CadKind::Solid) {
          // Tells ReadEntity that the solid has four corners even when the last two coincide.
          quad_ = true;
        }
      }
    }
  }

  // h is group 72 and v the vertical code. Horizontal codes without a case of their own, such as 3
  // and 5, become left.
  static void Align(CadEntity& e, int h, int v) {
    e.hAlign = h == 1 ? kAlignCenter : h == 2 ? kAlignRight : h == 4 ? kAlignCenter : kAlignLeft;
    e.vAlign = v == 1 ? kAlignBottom : v == 2 ? kAlignMiddle : v == 3 ? kAlignTop : kAlignBaseline;
    // Horizontal code 4 centres the text both ways, so it overrides whatever v gave.
    if (h == 4) e.vAlign = kAlignMiddle;
  }

  // vcode is the group with the vertical alignment: 73 for TEXT, 74 for ATTDEF.
  void TextFields(const Record& r, CadEntity& e, int vcode) {
    e.height = r.R(40);
    e.text = Text(r.Str(1));
    e.rotation = r.R(50) * kDegToRad;
    e.widthFactor = r.R(41, 1);
    e.style = Text(Trim(r.Str(7, "STANDARD")));
    const int h = r.I(72), v = r.I(vcode);
    Align(e, h, v);
    // For text that is not plain left on the baseline, DXF gives the alignment point in groups 11
    // and 21. With h = 1 and group 11 present p1 comes from there; without a second point it comes
    // from group 10.
    const bool useSecond = (h != 0 || v != 0) && (r.Has(11) || r.Has(21));
    e.p1 = FromOcs(useSecond ? r.P(11) : r.P(10), e.normal);
  }

  // Reads the entity at the current 0 group (and the vertices, attributes
  // and end marker that follow it). False when the kind is not one the
  // document holds.
  bool ReadEntity(CadEntity& e, bool* paper = nullptr) {
    Record r = Take();
    if (paper) *paper = r.I(67) == 1;
    Common(r, e);
    const std::string& t = r.type;
    // Properties only ever sets the flag, so it is cleared for each entity.
    quad_ = false;
    if (t == "LINE") {
      e.kind = CadKind::Line;
      // LINE and POINT hold world coordinates, so they are not converted with FromOcs as circles
      // and texts are.
      e.p1 = r.P(10);
      e.p2 = r.P(11);
    } else if (t == "POINT") {
      e.kind = CadKind::Point;
      e.p1 = r.P(10);
    } else if (t == "CIRCLE" || t == "ARC") {
      e.kind = t == "CIRCLE" ? CadKind::Circle : CadKind::Arc;
      e.p1 = FromOcs(r.P(10), e.normal);
      e.radius = r.R(40);
      e.startAngle = r.R(50) * kDegToRad;
      e.endAngle = r.R(51) * kDegToRad;
    } else if (t == "TEXT") {
      e.kind = CadKind::Text;
      TextFields(r, e, 73);
    } else if (t == "ATTDEF") {
      e.kind = CadKind::AttDef;
      TextFields(r, e, 74);
      e.tag = Text(Trim(r.Str(2)));
      e.prompt = Text(r.Str(3));
    } else if (t == "MTEXT") {
      e.kind = CadKind::Text;
      e.height = r.R(40);
      // A long text comes in pieces, the earlier ones in group 3 and the last in group 1. They are
      // joined before decoding, so that a code cut in two between pieces is still read whole.
      std::string s;
      for (const auto& g : r.groups)
        if (g.code == 3) s += g.value;
      s += r.Str(1);
      e.text = PlainMText(Text(s));
      e.style = Text(Trim(r.Str(7, "STANDARD")));
      e.p1 = r.P(10);
      // A direction vector takes precedence over the angle; the vector (0, 1) gives a quarter
      // turn.
      if (r.Has(11)) e.rotation = std::atan2(r.R(21), r.R(11));
      else e.rotation = r.R(50);  // radians in MTEXT
      // Attachment points run from 1 to 9, row by row from the top left: 5 gives column 1 and row
      // 1, centre and middle; 8 gives column 1 and row 2, centre and bottom.
      const int at = r.I(71, 1);
      const int col = (at - 1) % 3, row = (at - 1) / 3;
      e.hAlign = col == 0 ? kAlignLeft : col == 1 ? kAlignCenter : kAlignRight;
      e.vAlign = row == 0 ? kAlignTop : row == 1 ? kAlignMiddle : kAlignBottom;
    } else if (t == "LWPOLYLINE") {
      e.kind = CadKind::Polyline;
      e.closed = (r.I(70) & 1) != 0;
      e.width = r.R(43);
      const double z = r.R(38);
      // Order matters: a 10 opens a vertex, and the 20 and 42 after it belong to that vertex.
      // Without a constant width in group 43, the first nonzero 40 is used for the whole polyline.
      for (const auto& g : r.groups) {
        if (g.code == 10) e.vertices.push_back({{Real(g.value), 0, z}, 0});
        else if (g.code == 20 && !e.vertices.empty()) e.vertices.back().p.y = Real(g.value);
        else if (g.code == 42 && !e.vertices.empty()) e.vertices.back().bulge = Real(g.value);
        else if (g.code == 40 && e.width == 0 && !r.Has(43)) e.width = Real(g.value);
      }
      // Converted only after the loop, because y arrives in a later group than x.
      for (auto& v : e.vertices) v.p = FromOcs(v.p, e.normal);
      // A tilted plane gives the points differing heights, so the polyline becomes a 3D one. A
      // normal along -z does not count as tilted.
      if (!(std::fabs(e.normal.x) < 1e-12 && std::fabs(e.normal.y) < 1e-12)) e.is3d = true;
      // The points are world coordinates now; keeping the old normal would describe them a second
      // time.
      e.normal = {0, 0, 1};
    } else if (t == "POLYLINE") {
      const int flags = r.I(70);
      e.kind = CadKind::Polyline;
      e.closed = (flags & 1) != 0;
      e.is3d = (flags & 8) != 0;
      e.width = r.R(40);
      // A flat polyline has its height in group 30 of the header, and its vertices take z from
      // there; a 3D one uses the z of each vertex.
      const double elevation = r.R(30);
      bool mesh = (flags & (16 | 64)) != 0;
      // Vertices up to the end marker.
      while (i_ < g_.size() && g_[i_].code == 0 && Same(g_[i_].value, "VERTEX")) {
        Record v = Take();
        const int vf = v.I(70);
        if (vf & 16) continue;  // spline frame point
        CadPoint p = v.P(10);
        if (!e.is3d) {
          p.z = elevation;
          p = FromOcs(p, e.normal);
        }
        e.vertices.push_back({p, v.R(42)});
      }
      if (i_ < g_.size() && g_[i_].code == 0 && Same(g_[i_].value, "SEQEND")) Take();
      e.normal = {0, 0, 1};
      // Meshes are refused only after their vertices and end marker have been consumed, since
      // these would otherwise be read as entities of their own.
      if (mesh) {
        ++skipped_;
        return false;
      }
    } else if (t == "SOLID" || t == "TRACE" || t == "3DFACE") {
      e.kind = CadKind::Solid;
      const CadPoint c1 = r.P(10), c2 = r.P(11), c3 = r.P(12);
      // A missing fourth corner is set equal to the third, which is how DXF marks a triangle.
      const CadPoint c4 = r.Has(13) ? r.P(13) : c3;
      // Called early because the corner count needs quad_. The branch then returns by itself,
      // since the call at the end would add the extended properties twice.
      Properties(r, e);
      const bool quad = quad_ || !(c3 == c4);
      if (t == "3DFACE") {
        e.vertices = {{c1, 0}, {c2, 0}, {c3, 0}};
        if (quad) e.vertices.push_back({c4, 0});
      } else if (quad) {
        // SOLID and TRACE list their corners crosswise, so the last two are swapped to go round
        // the outline: 1, 2, 4, 3. A 3DFACE is already in order.
        e.vertices = {{c1, 0}, {c2, 0}, {c4, 0}, {c3, 0}};
      } else {
        e.vertices = {{c1, 0}, {c2, 0}, {c3, 0}};
      }
      if (!(std::fabs(e.normal.x) < 1e-12 && std::fabs(e.normal.y) < 1e-12))
        for (auto& v : e.vertices) v.p = FromOcs(v.p, e.normal);
      e.normal = {0, 0, 1};
      return true;
    } else if (t == "INSERT") {
      e.kind = CadKind::Insert;
      e.block = Text(Trim(r.Str(2)));
      e.p1 = FromOcs(r.P(10), e.normal);
      e.scale = {r.R(41, 1), r.R(42, 1), r.R(43, 1)};
      e.rotation = r.R(50) * kDegToRad;
      // Group 66 announces attributes, which are consumed here up to SEQEND. The first one with
      // text that is not empty supplies the entity's text.
      if (r.I(66) == 1) {
        while (i_ < g_.size() && g_[i_].code == 0 && Same(g_[i_].value, "ATTRIB")) {
          Record a = Take();
          if (e.text.empty()) e.text = Text(a.Str(1));
        }
        if (i_ < g_.size() && g_[i_].code == 0 && Same(g_[i_].value, "SEQEND")) Take();
      }
    } else if (t == "DIMENSION") {
      // The low four bits hold the type and the higher ones are flags: 33 gives 1, aligned. A
      // missing group 70 counts as 0, rotated; other types are skipped.
      const int kind = r.I(70) & 0x0F;
      if (kind != 0 && kind != 1) {
        ++skipped_;
        return false;
      }
      e.kind = CadKind::Dimension;
      e.aligned = kind == 1;
      e.rotation = r.R(50) * kDegToRad;
      e.p1 = r.P(13);
      e.p2 = r.P(14);
      e.p3 = r.P(10);
      e.text = Text(r.Str(1));
      // "<>" stands for the measured value, which an empty text expresses here.
      if (e.text == "<>") e.text.clear();
      e.dimStyle = Text(Trim(r.Str(3, "STANDARD")));
    } else {
      if (t != "VIEWPORT" && t != "SEQEND" && t != "ENDBLK") ++skipped_;
      return false;
    }
    // Comes last because the RECT entry needs the vertices to be in place.
    Properties(r, e);
    return true;
  }

  // The words of a multi-line text without its formatting codes.
  static std::string PlainMText(const std::string& s) {
    std::string out;
    for (size_t k = 0; k < s.size(); ++k) {
      const char c = s[k];
      if (c == '{' || c == '}') continue;
      if (c == '\\' && k + 1 < s.size()) {
        const char n = s[k + 1];
        if (n == 'P' || n == 'p') {
          out += ' ';
          ++k;
        } else if (n == '\\' || n == '{' || n == '}') {
          out += n;
          ++k;
        } else {
          // Any other code is dropped up to its semicolon, so "\H2.5;ABC" leaves "ABC". Without a
          // semicolon the rest of the text is dropped.
          const size_t semi = s.find(';', k);
          if (semi == std::string::npos) break;
          k = semi;
        }
        continue;
      }
      out += c;
    }
    return out;
  }

  void Finish() {
    // Every entity keeps its handle from the file unless it has none or
    // shares it with another; those get fresh handles above all others.
    std::set<std::uint32_t> used;
    std::uint32_t top = doc_.NextHandle();
    // Works in two passes. The first keeps handles from the file, model entities before blocks,
    // and sets repeated ones to 0; the second numbers those. With handles 5, 5 and 9 and a start
    // below 10, the second 5 becomes 10. A single pass could give out a number that a later entity
    // already holds.
    auto claim = [&](CadEntity& e, bool second) {
      if (!second) {
        if (e.handle != 0 && used.insert(e.handle).second) {
          top = std::max(top, e.handle + 1);
          return;
        }
        e.handle = 0;
        return;
      }
      if (e.handle == 0) e.handle = top++;
    };
    for (auto& e : model_) claim(e, false);
    for (const auto& n : blockNames_)
      for (auto& e : doc_.FindBlock(n)->entities) claim(e, false);
    for (auto& e : model_) claim(e, true);
    for (const auto& n : blockNames_)
      for (auto& e : doc_.FindBlock(n)->entities) claim(e, true);
    doc_.ReserveHandles(top);
    // Styles that entities name but the tables lack are added with their
    // defaults, so that the drawing written again names only what it holds.
    auto styles = [&](const CadEntity& e) {
      if (e.kind == CadKind::Dimension && !doc_.FindDimStyle(e.dimStyle)) doc_.AddDimStyle(e.dimStyle);
      if ((e.kind == CadKind::Text || e.kind == CadKind::AttDef) && !e.style.empty() &&
          !doc_.FindTextStyle(e.style))
        doc_.AddTextStyle(e.style).font = "txt";
    };
    for (const auto& n : blockNames_)
      for (const auto& e : doc_.FindBlock(n)->entities) styles(e);
    for (auto& e : model_) {
      // Must come before the next step, which moves the entity away.
      styles(e);
      doc_.AddAsIs(std::move(e));
    }

    // A header name is taken over only when the tables supplied it; otherwise the document keeps
    // the current value it has.
    if (!header_.layer.empty() && doc_.FindLayer(header_.layer)) doc_.currentLayer = header_.layer;
    if (header_.color >= 0 && header_.color <= 256) doc_.currentColor = header_.color;
    if (!header_.textStyle.empty() && doc_.FindTextStyle(header_.textStyle))
      doc_.currentTextStyle = header_.textStyle;
    if (!header_.dimStyle.empty() && doc_.FindDimStyle(header_.dimStyle))
      doc_.currentDimStyle = header_.dimStyle;
    if (header_.hasScale) doc_.documentScale = header_.scale;
  }

  // The header precedes the tables, so its names wait here until Finish can look them up. hasScale
  // tells a scale that was given from the default.
  struct HeaderValues {
    std::string layer, textStyle, dimStyle;
    int color = kColorByLayer;
    double scale = 1;
    bool hasScale = false;
  };

  std::vector<Group> g_;
  // The next group not yet consumed, shared by all reading methods.
  size_t i_ = 0;
  // Only referred to, so the document must outlive the reader.
  CadDocument& doc_;
  bool utf8_ = false;
  bool quad_ = false;
  int skipped_ = 0;
  HeaderValues header_;
  std::vector<Record> dimRecords_;
  std::map<std::uint32_t, std::string> styleNames_;
  std::map<std::uint32_t, std::string> recordNames_;
  std::vector<std::string> blockNames_;
  std::vector<CadEntity> model_;
};

}  // namespace

// On failure the report receives zero counts, since Run fills rep only when it succeeds.
bool ParseDxf(const std::string& text, CadDocument& doc, DxfReadReport* report) {
  doc.Reset();
  std::vector<Group> groups;
  DxfReadReport rep;
  Tokenize(text, groups);
  Reader r(std::move(groups), doc);
  const bool ok = r.Run(rep);
  if (!ok) doc.Reset();
  if (report) *report = rep;
  return ok;
}

bool ReadDxf(const std::filesystem::path& file, CadDocument& doc, DxfReadReport* report) {
  std::string text;
  if (!ReadFileText(file, text)) {
    // ParseDxf does not run in this case, so the document is emptied here to end in the same state
    // as after a failed parse; report stays untouched.
    doc.Reset();
    ShowNotice("Không mở được tệp bản vẽ " + file.string());
    return false;
  }
  if (!ParseDxf(text, doc, report)) {
    ShowNotice("Tệp " + file.string() + " không phải bản vẽ DXF đọc được.");
    return false;
  }
  return true;
}

}  // namespace zeb
