/*
 * Turns a CadDocument into the text of a DXF file and writes it to disk. Writer sends the sections
 * through DxfOut as pairs of group code and value, and one running counter numbers the records and
 * generated entities. Handles of block and text style records are taken before any output, while
 * the header is formatted after the body because it states the next free handle. Fields that DXF
 * has no place for go into extended data under registered application names.
 */
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <sstream>

#include "cad/dxf.h"
#include "cad/dxf_text.h"
#include "cad/scene.h"
#include "core/files.h"
#include "core/notice.h"

namespace zeb {

namespace {

constexpr double kRadToDeg = 180.0 / M_PI;

std::string Hex(std::uint32_t h) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", h);
  return buf;
}

class DxfOut {
 public:
  // Writes the value as it stands, so free text must come through Str, which escapes characters
  // outside ASCII; Pair suits fixed names and formatted numbers.
  void Pair(int code, const std::string& value) {
    out_ << code << "\r\n" << value << "\r\n";
  }
  void Str(int code, const std::string& value) { Pair(code, DxfEncodeText(value)); }
  void Int(int code, long long v) { Pair(code, std::to_string(v)); }
  void Real(int code, double v) { Pair(code, CadNumber(v)); }
  // DXF spreads a point over three groups ten apart: code 10 gives x under 10, y under 20 and z
  // under 30.
  void Point(int code, const CadPoint& p) {
    Real(code, p.x);
    Real(code + 10, p.y);
    Real(code + 20, p.z);
  }
  void Point2(int code, const CadPoint& p) {
    Real(code, p.x);
    Real(code + 10, p.y);
  }
  void Handle(int code, std::uint32_t h) { Pair(code, Hex(h)); }
  void Raw(const std::string& text) { out_ << text; }
  std::string Take() { return out_.str(); }

 private:
  std::ostringstream out_;
};

double Dot(CadPoint a, CadPoint b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Tolerates rounding noise in x and y but not a downward normal: (0, 0, -1) defines a different
// plane and has to go through ToOcs.
bool IsZNormal(const CadPoint& n) {
  return std::fabs(n.x) < 1e-12 && std::fabs(n.y) < 1e-12 && n.z > 0;
}

// World point to the entity's plane coordinates.
CadPoint ToOcs(const CadPoint& p, const CadPoint& normal) {
  if (IsZNormal(normal)) return p;
  // The third coordinate is the height along the normal: with normal (2, 0, 0), l is 2, n is (1,
  // 0, 0) and the point (5, 1, 3) gets 5. A normal that gets this far must not be zero, as it is
  // divided by its length.
  CadPoint ax, ay;
  PlaneAxes(normal, ax, ay);
  const double l = std::sqrt(Dot(normal, normal));
  const CadPoint n{normal.x / l, normal.y / l, normal.z / l};
  return {Dot(p, ax), Dot(p, ay), Dot(p, n)};
}

// Codes not matched here give 0, left aligned; XData stores the raw code as well, so the mapping
// loses nothing.
int DxfHAlign(int code) {
  if (code == kAlignCenter) return 1;
  if (code == kAlignRight) return 2;
  return 0;
}
int DxfVAlign(int code) {
  if (code == kAlignBottom) return 1;
  if (code == kAlignMiddle) return 2;
  if (code == kAlignTop) return 3;
  return 0;  // base line
}

std::string LineTypeOfSetting(int s) {
  if (s == 100) return "DASHDOT";
  if (s == 120) return "HIDDEN";
  return "Continuous";
}

// Holds the document by reference, so the document must outlive the Writer and stay unchanged
// while Run works. Run is meant for one call, as the handle maps and dimBlocks_ are filled and
// never cleared.
class Writer {
 public:
  explicit Writer(const CadDocument& doc) : doc_(doc), next_(doc.NextHandle()) {}

  std::string Run() {
    // Handles of the tables, blocks and objects come after every entity
    // handle the document has given out.
    for (const auto& b : doc_.blocks) recordHandle_[b.name] = Take();
    modelRecord_ = Take();
    paperRecord_ = Take();
    for (const auto& s : doc_.textStyles) styleHandle_[Upper(s.name)] = Take();
    // Dimensions get anonymous blocks that hold their look.
    int n = 0;
    for (const auto& e : doc_.Entities()) {
      if (e.kind != CadKind::Dimension) continue;
      // Names run *D0, *D1 and so on in the order of Entities(), which the ENTITIES section relies
      // on to match each dimension with its block.
      dimBlocks_.push_back({"*D" + std::to_string(n++), Take(), &e});
    }
    ComputeExtents();
    // The body first: it takes handles for vertices and block ends; the
    // header's handle seed is then known.
    DxfOut body;
    Tables(body);
    Blocks(body);
    Entities(body);
    Objects(body);
    DxfOut head;
    Header(head);
    head.Pair(0, "SECTION");
    head.Pair(2, "CLASSES");
    head.Pair(0, "ENDSEC");
    std::string text = head.Take() + body.Take();
    text += "0\r\nEOF\r\n";
    return text;
  }

 private:
  struct DimBlock {
    std::string name;
    std::uint32_t record;
    const CadEntity* dim;
  };

  static std::string Upper(std::string s) {
    // Changes ASCII letters alone; the bytes of multi-byte UTF-8 characters pass through, since
    // toupper could corrupt them or be given a negative value.
    for (auto& c : s)
      if (static_cast<unsigned char>(c) < 128) c = static_cast<char>(std::toupper(c));
    return s;
  }

  std::uint32_t Take() { return next_++; }

  void ComputeExtents() {
    // Without extents the drawing gets a box of 420 by 297, which gives the viewport in Tables a
    // centre of (210, 148.5) and a height of 326.7.
    if (!SceneExtents(BuildScene(doc_), min_, max_)) {
      min_ = {0, 0, 0};
      max_ = {420, 297, 0};
    }
  }

  void Header(DxfOut& o) {
    o.Pair(0, "SECTION");
    o.Pair(2, "HEADER");
    auto var = [&](const char* name) { o.Pair(9, name); };
    var("$ACADVER");
    o.Pair(1, "AC1015");
    var("$DWGCODEPAGE");
    o.Pair(3, "ANSI_1252");
    var("$INSBASE");
    o.Point(10, {0, 0, 0});
    var("$EXTMIN");
    o.Point(10, min_);
    var("$EXTMAX");
    o.Point(10, max_);
    var("$LTSCALE");
    // A line type scale of 0 or less would be unusable, so it becomes 1; $USERR1 below keeps the
    // setting as it is.
    o.Real(40, doc_.documentScale > 0 ? doc_.documentScale : 1);
    var("$CLAYER");
    o.Str(8, doc_.currentLayer.empty() ? "0" : doc_.currentLayer);
    var("$CECOLOR");
    o.Int(62, doc_.currentColor);
    var("$TEXTSTYLE");
    o.Str(7, doc_.currentTextStyle);
    var("$DIMSTYLE");
    o.Str(2, doc_.currentDimStyle);
    var("$USERR1");  // the document's scale setting
    o.Real(40, doc_.documentScale);
    var("$MEASUREMENT");
    o.Int(70, 1);
    var("$HANDSEED");
    // Depends on Run calling Header after the body has taken its last handle; the seed then lies
    // above every handle this Writer gave out.
    o.Handle(5, next_ + 1);
    o.Pair(0, "ENDSEC");
  }

  // Opens a table and returns its handle, which the records name as their owner. The count is
  // written before the records, so callers must know it in advance; they also close the table with
  // ENDTAB.
  std::uint32_t TableHead(DxfOut& o, const char* name, size_t count) {
    const std::uint32_t h = Take();
    o.Pair(0, "TABLE");
    o.Pair(2, name);
    o.Handle(5, h);
    o.Handle(330, 0);
    o.Pair(100, "AcDbSymbolTable");
    o.Int(70, static_cast<long long>(count));
    return h;
  }
  void Record(DxfOut& o, const char* type, std::uint32_t h, std::uint32_t table, const char* sub,
              int handleCode = 5) {
    o.Pair(0, type);
    o.Handle(handleCode, h);
    o.Handle(330, table);
    o.Pair(100, "AcDbSymbolTableRecord");
    o.Pair(100, sub);
  }

  void Tables(DxfOut& o) {
    o.Pair(0, "SECTION");
    o.Pair(2, "TABLES");

    std::uint32_t t = TableHead(o, "VPORT", 1);
    Record(o, "VPORT", Take(), t, "AcDbViewportTableRecord");
    o.Pair(2, "*Active");
    o.Int(70, 0);
    o.Point2(10, {0, 0, 0});
    o.Point2(11, {1, 1, 0});
    o.Point2(12, {(min_.x + max_.x) / 2, (min_.y + max_.y) / 2, 0});
    o.Point2(13, {0, 0, 0});
    o.Point2(14, {1, 1, 0});
    o.Point2(15, {1, 1, 0});
    o.Point(16, {0, 0, 1});
    o.Point(17, {0, 0, 0});
    // Leaves a tenth of margin and keeps the view height at 1 or more, so that a single horizontal
    // line does not give a view of no height.
    o.Real(40, std::max(1.0, (max_.y - min_.y) * 1.1));
    o.Real(41, 1.5);
    o.Real(42, 50);
    o.Real(43, 0);
    o.Real(44, 0);
    o.Real(50, 0);
    o.Real(51, 0);
    o.Int(71, 0);
    o.Int(72, 100);
    o.Int(73, 1);
    o.Int(74, 3);
    o.Int(75, 0);
    o.Int(76, 0);
    o.Int(77, 0);
    o.Int(78, 0);
    o.Pair(0, "ENDTAB");

    t = TableHead(o, "LTYPE", 5);
    auto ltype = [&](const char* name, const char* desc, std::vector<double> dashes) {
      Record(o, "LTYPE", Take(), t, "AcDbLinetypeTableRecord");
      o.Pair(2, name);
      o.Int(70, 0);
      o.Pair(3, desc);
      o.Int(72, 65);
      o.Int(73, static_cast<long long>(dashes.size()));
      double total = 0;
      // Gaps are negative, so lengths are summed without sign: DASHDOT gives 0.5 + 0.25 + 0 + 0.25
      // = 1.
      for (double d : dashes) total += std::fabs(d);
      o.Real(40, total);
      for (double d : dashes) {
        o.Real(49, d);
        o.Int(74, 0);
      }
    };
    ltype("ByBlock", "", {});
    ltype("ByLayer", "", {});
    ltype("Continuous", "Solid line", {});
    ltype("DASHDOT", "Dash dot __ . __ . __ . __", {0.5, -0.25, 0.0, -0.25});
    ltype("HIDDEN", "Hidden __ __ __ __", {0.25, -0.125});
    o.Pair(0, "ENDTAB");

    // Every layer an entity names is in the table, declared or not.
    std::vector<CadLayer> layers = doc_.layers;
    // Adds to a local copy, since the document is const. This must happen before TableHead, which
    // writes the layer count. An empty name counts as layer 0, the same as in Common.
    auto need = [&](const std::string& name) {
      const std::string n = name.empty() ? "0" : name;
      for (const auto& l : layers)
        if (CadSameName(l.name, n)) return;
      layers.push_back({n, 7, 0, false});
    };
    for (const auto& e : doc_.Entities()) need(e.layer);
    for (const auto& b : doc_.blocks)
      for (const auto& e : b.entities) need(e.layer);
    t = TableHead(o, "LAYER", layers.size());
    for (const auto& l : layers) {
      Record(o, "LAYER", Take(), t, "AcDbLayerTableRecord");
      o.Str(2, l.name);
      o.Int(70, l.frozen ? 1 : 0);
      int c = l.color;
      // A layer needs a colour of its own, so 0 (by block), 256 (by layer) and out-of-range
      // numbers become 7.
      if (c <= 0 || c > 255) c = 7;
      o.Int(62, c);
      o.Pair(6, LineTypeOfSetting(l.lineSetting));
      // 0, 100 and 120 can be told from the line type name; another value, such as 110, is written
      // as Continuous and would be lost without this record.
      if (l.lineSetting != 0 && l.lineSetting != 100 && l.lineSetting != 120) {
        o.Pair(1001, kDxfAppDrawing);
        o.Pair(1000, "LINESETTING");
        o.Int(1071, l.lineSetting);
      }
    }
    o.Pair(0, "ENDTAB");

    t = TableHead(o, "STYLE", doc_.textStyles.size());
    for (const auto& s : doc_.textStyles) {
      Record(o, "STYLE", styleHandle_[Upper(s.name)], t, "AcDbTextStyleTableRecord");
      o.Str(2, s.name);
      o.Int(70, 0);
      o.Real(40, s.fixedHeight);
      o.Real(41, s.widthFactor);
      o.Real(50, 0);
      o.Int(71, 0);
      o.Real(42, 2.5);
      o.Str(3, s.font);
      o.Pair(4, "");
    }
    o.Pair(0, "ENDTAB");

    TableHead(o, "VIEW", 0);
    o.Pair(0, "ENDTAB");
    TableHead(o, "UCS", 0);
    o.Pair(0, "ENDTAB");

    t = TableHead(o, "APPID", 3);
    // Application names used in extended data must be registered here; the list and the count of 3
    // above it have to change together.
    for (const char* app : {"ACAD", kDxfAppProperties, kDxfAppDrawing}) {
      Record(o, "APPID", Take(), t, "AcDbRegAppTableRecord");
      o.Pair(2, app);
      o.Int(70, 0);
    }
    o.Pair(0, "ENDTAB");

    t = TableHead(o, "DIMSTYLE", doc_.dimStyles.size());
    o.Pair(100, "AcDbDimStyleTable");
    o.Int(71, 0);
    for (const auto& d : doc_.dimStyles) {
      Record(o, "DIMSTYLE", Take(), t, "AcDbDimStyleTableRecord", 105);
      o.Str(2, d.name);
      o.Int(70, 0);
      o.Real(40, d.overallScale);
      o.Real(41, d.arrowSize);
      o.Real(42, d.extension1);
      o.Real(44, d.extension2);
      o.Real(140, d.textHeight);
      o.Real(147, d.textGap);
      o.Real(144, d.factor2);
      // The name may match no text style in the document; the handle is then left out, while the
      // extended data below still records the name.
      auto st = styleHandle_.find(Upper(d.textStyle));
      if (st != styleHandle_.end()) o.Handle(340, st->second);
      // recordHandle_ is keyed by the exact block name, so the found block's own name is used and
      // not the spelling in the style.
      if (const CadBlock* b = d.arrowBlock.empty() ? nullptr : doc_.FindBlock(d.arrowBlock))
        o.Handle(342, recordHandle_[b->name]);
      o.Pair(1001, kDxfAppDrawing);
      o.Pair(1000, "DIMSTYLE");
      o.Str(1000, d.arrowBlock);
      o.Str(1000, d.textStyle);
      o.Real(1040, d.factor1);
      o.Int(1071, static_cast<long long>(d.settings.size()));
      for (int v : d.settings) o.Int(1071, v);
    }
    o.Pair(0, "ENDTAB");

    t = TableHead(o, "BLOCK_RECORD", doc_.blocks.size() + dimBlocks_.size() + 2);
    auto rec = [&](std::uint32_t h, const std::string& name) {
      Record(o, "BLOCK_RECORD", h, t, "AcDbBlockTableRecord");
      o.Str(2, name);
    };
    rec(modelRecord_, "*Model_Space");
    rec(paperRecord_, "*Paper_Space");
    for (const auto& b : doc_.blocks) rec(recordHandle_[b.name], b.name);
    for (const auto& d : dimBlocks_) rec(d.record, d.name);
    o.Pair(0, "ENDTAB");

    o.Pair(0, "ENDSEC");
  }

  // Writes one block from BLOCK to ENDBLK. Entities in ents keep the handles the document gave
  // them; those in owned were made for the file and take fresh ones. owned may be null.
  void BlockFrame(DxfOut& o, std::uint32_t record, const std::string& name, const CadPoint& base,
                  int flags, bool paper, const std::vector<const CadEntity*>& ents,
                  const std::vector<CadEntity>* owned) {
    o.Pair(0, "BLOCK");
    o.Handle(5, Take());
    o.Handle(330, record);
    o.Pair(100, "AcDbEntity");
    if (paper) o.Int(67, 1);
    o.Pair(8, "0");
    o.Pair(100, "AcDbBlockBegin");
    o.Str(2, name);
    o.Int(70, flags);
    o.Point(10, base);
    o.Str(3, name);
    o.Pair(1, "");
    for (const CadEntity* e : ents) Entity(o, *e, record, e->handle);
    if (owned)
      for (const auto& e : *owned) Entity(o, e, record, Take());
    o.Pair(0, "ENDBLK");
    o.Handle(5, Take());
    o.Handle(330, record);
    o.Pair(100, "AcDbEntity");
    if (paper) o.Int(67, 1);
    o.Pair(8, "0");
    o.Pair(100, "AcDbBlockEnd");
  }

  void Blocks(DxfOut& o) {
    o.Pair(0, "SECTION");
    o.Pair(2, "BLOCKS");
    // Both frames stay empty: the drawing's entities go into the ENTITIES section with
    // modelRecord_ as their owner.
    BlockFrame(o, modelRecord_, "*Model_Space", {}, 0, false, {}, nullptr);
    BlockFrame(o, paperRecord_, "*Paper_Space", {}, 0, true, {}, nullptr);
    for (const auto& b : doc_.blocks) {
      std::vector<const CadEntity*> ents;
      for (const auto& e : b.entities) ents.push_back(&e);
      BlockFrame(o, recordHandle_[b.name], b.name, b.base, 0, false, ents, nullptr);
    }
    for (const auto& d : dimBlocks_) {
      // The look of the dimension as plain lines and texts, on layer 0 with
      // colour by block, as dimension blocks are drawn.
      CadShape sh;
      CadEntity probe = *d.dim;
      probe.color = kColorByBlock;
      ExplodeEntity(doc_, probe, sh, 0);
      std::vector<CadEntity> owned;
      for (const auto& s : sh.strokes) {
        // A stroke of n points becomes n - 1 lines, so a stroke with one point or none adds
        // nothing.
        for (size_t i = 1; i < s.pts.size(); ++i) {
          CadEntity l = CadLine(s.pts[i - 1], s.pts[i]);
          l.color = s.color == 0 ? kColorByBlock : s.color;
          l.layer = "0";
          owned.push_back(l);
        }
      }
      for (const auto& lb : sh.labels) {
        CadEntity t = CadText(lb.text, lb.origin, lb.height, std::atan2(lb.xdir.y, lb.xdir.x));
        t.color = kColorByBlock;
        t.layer = "0";
        // Two cases lead to STANDARD: an unknown dimension style, and a dimension style whose text
        // style is not in the document.
        t.style = doc_.FindDimStyle(d.dim->dimStyle) ? doc_.FindDimStyle(d.dim->dimStyle)->textStyle
                                                     : "STANDARD";
        if (!doc_.FindTextStyle(t.style)) t.style = "STANDARD";
        owned.push_back(t);
      }
      BlockFrame(o, d.record, d.name, {}, 1, false, {}, &owned);
    }
    o.Pair(0, "ENDSEC");
  }

  void Entities(DxfOut& o) {
    o.Pair(0, "SECTION");
    o.Pair(2, "ENTITIES");
    size_t dim = 0;
    for (const auto& e : doc_.Entities()) {
      std::string block;
      // dim moves on at dimensions alone, so this walk must visit the entities in the same order
      // as the one in Run that filled dimBlocks_.
      if (e.kind == CadKind::Dimension) block = dimBlocks_[dim++].name;
      Entity(o, e, modelRecord_, e.handle, block);
    }
    o.Pair(0, "ENDSEC");
  }

  // The root dictionary points to an empty group dictionary, which names the root as its owner;
  // both handles are taken up front because each record refers to the other.
  void Objects(DxfOut& o) {
    const std::uint32_t root = Take(), groups = Take();
    o.Pair(0, "SECTION");
    o.Pair(2, "OBJECTS");
    o.Pair(0, "DICTIONARY");
    o.Handle(5, root);
    o.Handle(330, 0);
    o.Pair(100, "AcDbDictionary");
    o.Int(281, 1);
    o.Pair(3, "ACAD_GROUP");
    o.Handle(350, groups);
    o.Pair(0, "DICTIONARY");
    o.Handle(5, groups);
    o.Handle(330, root);
    o.Pair(100, "AcDbDictionary");
    o.Int(281, 1);
    o.Pair(0, "ENDSEC");
  }

  void Common(DxfOut& o, const char* type, std::uint32_t handle, std::uint32_t owner,
              const CadEntity& e) {
    o.Pair(0, type);
    o.Handle(5, handle);
    o.Handle(330, owner);
    o.Pair(100, "AcDbEntity");
    o.Str(8, e.layer.empty() ? "0" : e.layer);
    if (!e.lineType.empty()) o.Str(6, e.lineType);
    // A missing colour group means by layer, so that value is left out, as are numbers outside 0
    // to 256.
    if (e.color != kColorByLayer && e.color >= 0 && e.color <= 256) o.Int(62, e.color);
  }

  void Normal(DxfOut& o, const CadPoint& n) {
    if (!IsZNormal(n)) o.Point(210, n);
  }

  // Must come after the entity's ordinary groups, because extended data ends an entity. Each
  // property is written as its name followed by its value.
  void XData(DxfOut& o, const CadEntity& e) {
    if (!e.xprops.empty()) {
      o.Pair(1001, kDxfAppProperties);
      for (const auto& p : e.xprops) {
        o.Str(1000, p.name);
        switch (p.code) {
          case kXText: o.Str(1000, p.text); break;
          case kXInt16:
          case kXInt32: o.Int(p.code, std::llround(p.number)); break;
          case 1040:
          case 1041:
          case 1042: o.Real(p.code, p.number); break;
          default:  // any other code keeps its number under the real code
            o.Real(1040, p.number);
            break;
        }
      }
    }
    // The fields DXF has no place for.
    DxfOut x;
    bool any = false;
    // Fields are gathered in x first, so that the application name is written just when there is
    // something to put under it. The comma operator below keeps a key and its values under the
    // same if.
    auto key = [&](const char* k) {
      x.Pair(1000, k);
      any = true;
    };
    if (e.fill) key("FILL"), x.Int(1071, e.fill);
    if (e.fillColor != kColorByLayer) key("FILLCOLOR"), x.Int(1071, e.fillColor);
    if (e.fillColor2 != kColorByLayer) key("FILLCOLOR2"), x.Int(1071, e.fillColor2);
    if (!e.hatchPattern.empty()) key("HATCH"), x.Str(1000, e.hatchPattern);
    if (e.hatchScale != 1) key("HATCHSCALE"), x.Real(1040, e.hatchScale);
    if (e.lineProperty) key("LINEPROP"), x.Int(1071, e.lineProperty);
    if (e.lineProperty2) key("LINEPROP2"), x.Int(1071, e.lineProperty2);
    // A rectangle is saved as a closed polyline, whose corners do not tell it from any other
    // polyline, so its size and angle are kept here.
    if (e.kind == CadKind::Rect)
      key("RECT"), x.Real(1040, e.width), x.Real(1040, e.height), x.Real(1040, e.rotation);
    if (e.kind == CadKind::Text || e.kind == CadKind::AttDef)
      key("ALIGN"), x.Int(1071, e.hAlign), x.Int(1071, e.vAlign);
    if (e.kind == CadKind::AttDef && e.attFlags) key("ATTFLAGS"), x.Int(1071, e.attFlags);
    if (e.kind == CadKind::Insert && !e.text.empty()) key("ATTVALUE"), x.Str(1000, e.text);
    // A triangle is also written with four points, the last one repeated, so this mark tells a
    // true four-corner solid from it.
    if (e.kind == CadKind::Solid && e.vertices.size() == 4) key("QUAD");
    if (e.kind == CadKind::Polyline && e.is3d) key("POLY3D");
    if (any) {
      o.Pair(1001, kDxfAppDrawing);
      std::string body = x.Take();
      o.Raw(body);
    }
  }

  // Shared by TEXT and ATTDEF. The vertical alignment is left to the callers, since TEXT puts it
  // under 73 after a second marker and ATTDEF under 74.
  void TextBody(DxfOut& o, const CadEntity& e) {
    o.Pair(100, "AcDbText");
    const CadPoint at = ToOcs(e.p1, e.normal);
    o.Point(10, at);
    o.Real(40, e.height > 0 ? e.height : 1);
    o.Str(1, e.text);
    if (e.rotation != 0) o.Real(50, e.rotation * kRadToDeg);
    if (e.widthFactor != 1) o.Real(41, e.widthFactor);
    const std::string style = doc_.FindTextStyle(e.style) ? e.style : "STANDARD";
    o.Str(7, style);
    const int h = DxfHAlign(e.hAlign), v = DxfVAlign(e.vAlign);
    if (h) o.Int(72, h);
    // Readers place aligned text by point 11 rather than point 10, so it is needed as soon as
    // either alignment is set.
    if (h || v) o.Point(11, at);
    Normal(o, e.normal);
  }

  void Entity(DxfOut& o, const CadEntity& e, std::uint32_t owner, std::uint32_t handle,
              const std::string& dimBlock = "") {
    switch (e.kind) {
      case CadKind::Line:
        Common(o, "LINE", handle, owner, e);
        o.Pair(100, "AcDbLine");
        o.Point(10, e.p1);
        o.Point(11, e.p2);
        break;
      case CadKind::Point:
        Common(o, "POINT", handle, owner, e);
        o.Pair(100, "AcDbPoint");
        o.Point(10, e.p1);
        break;
      case CadKind::Circle:
        Common(o, "CIRCLE", handle, owner, e);
        o.Pair(100, "AcDbCircle");
        o.Point(10, ToOcs(e.p1, e.normal));
        o.Real(40, e.radius);
        Normal(o, e.normal);
        break;
      case CadKind::Arc:
        Common(o, "ARC", handle, owner, e);
        o.Pair(100, "AcDbCircle");
        o.Point(10, ToOcs(e.p1, e.normal));
        o.Real(40, e.radius);
        Normal(o, e.normal);
        o.Pair(100, "AcDbArc");
        o.Real(50, e.startAngle * kRadToDeg);
        o.Real(51, e.endAngle * kRadToDeg);
        break;
      case CadKind::Rect: {
        Common(o, "LWPOLYLINE", handle, owner, e);
        o.Pair(100, "AcDbPolyline");
        o.Int(90, 4);
        o.Int(70, 1);
        if (e.p1.z != 0) o.Real(38, e.p1.z);
        const double c = std::cos(e.rotation), s = std::sin(e.rotation);
        // Corners are turned about p1: with width 4, height 2 and a rotation of 90 degrees, the
        // third corner (4, 2) lands at p1 + (-2, 4).
        for (auto [x, y] : {std::pair{0.0, 0.0}, {e.width, 0.0}, {e.width, e.height}, {0.0, e.height}})
          o.Point2(10, {e.p1.x + x * c - y * s, e.p1.y + x * s + y * c, 0});
        break;
      }
      case CadKind::Polyline:
        if (!e.is3d) {
          Common(o, "LWPOLYLINE", handle, owner, e);
          o.Pair(100, "AcDbPolyline");
          o.Int(90, static_cast<long long>(e.vertices.size()));
          o.Int(70, e.closed ? 1 : 0);
          if (e.width != 0) o.Real(43, e.width);
          // This polyline type stores one elevation for all its points, taken here from the first
          // vertex.
          if (!e.vertices.empty() && e.vertices[0].p.z != 0) o.Real(38, e.vertices[0].p.z);
          for (const auto& v : e.vertices) {
            o.Point2(10, v.p);
            if (v.bulge != 0) o.Real(42, v.bulge);
          }
        } else {
          Common(o, "POLYLINE", handle, owner, e);
          o.Pair(100, "AcDb3dPolyline");
          o.Int(66, 1);
          o.Point(10, {0, 0, 0});
          o.Int(70, 8 | (e.closed ? 1 : 0));
          // Extended data has to precede the vertices, which are records of their own; the return
          // below then skips the XData call at the end.
          XData(o, e);
          for (const auto& v : e.vertices) {
            CadEntity ve;
            ve.layer = e.layer;
            Common(o, "VERTEX", Take(), handle, ve);
            o.Pair(100, "AcDbVertex");
            o.Pair(100, "AcDb3dPolylineVertex");
            o.Point(10, v.p);
            o.Int(70, 32);
          }
          CadEntity se;
          se.layer = e.layer;
          Common(o, "SEQEND", Take(), handle, se);
          return;
        }
        break;
      case CadKind::Solid: {
        Common(o, "SOLID", handle, owner, e);
        o.Pair(100, "AcDbTrace");
        // Corners three and four run in the opposite order in DXF.
        std::vector<CadPoint> c;
        for (const auto& v : e.vertices) c.push_back(v.p);
        while (c.size() < 3) c.push_back(c.empty() ? CadPoint{} : c.back());
        // Missing corners have been filled by repeating the last one. Corners a, b, c, d go out as
        // a, b, d, c, and a triangle a, b, c as a, b, c, c.
        const CadPoint c4 = c.size() > 3 ? c[3] : c[2];
        o.Point(10, c[0]);
        o.Point(11, c[1]);
        o.Point(12, c.size() > 3 ? c4 : c[2]);
        o.Point(13, c[2]);
        break;
      }
      case CadKind::Text:
        Common(o, "TEXT", handle, owner, e);
        TextBody(o, e);
        o.Pair(100, "AcDbText");
        if (DxfVAlign(e.vAlign)) o.Int(73, DxfVAlign(e.vAlign));
        break;
      case CadKind::AttDef:
        Common(o, "ATTDEF", handle, owner, e);
        TextBody(o, e);
        o.Pair(100, "AcDbAttributeDefinition");
        o.Str(3, e.prompt);
        o.Str(2, e.tag);
        o.Int(70, 0);
        if (DxfVAlign(e.vAlign)) o.Int(74, DxfVAlign(e.vAlign));
        break;
      case CadKind::Insert:
        Common(o, "INSERT", handle, owner, e);
        o.Pair(100, "AcDbBlockReference");
        o.Str(2, e.block);
        o.Point(10, e.p1);
        if (e.scale.x != 1) o.Real(41, e.scale.x);
        if (e.scale.y != 1) o.Real(42, e.scale.y);
        if (e.scale.z != 1) o.Real(43, e.scale.z);
        if (e.rotation != 0) o.Real(50, e.rotation * kRadToDeg);
        break;
      case CadKind::Dimension: {
        Common(o, "DIMENSION", handle, owner, e);
        o.Pair(100, "AcDbDimension");
        o.Str(2, dimBlock);
        o.Point(10, e.p3);
        CadShape sh;
        ExplodeEntity(doc_, e, sh);
        // The text point falls back to p3 when the shape has no label. A label at (10, 5) running
        // along x with width 8 gives the middle (14, 5).
        CadPoint mid = e.p3;
        if (!sh.labels.empty()) {
          const auto& l = sh.labels.back();
          mid = {l.origin.x + l.xdir.x * l.width / 2, l.origin.y + l.xdir.y * l.width / 2,
                 l.origin.z + l.xdir.z * l.width / 2};
        }
        // The text's middle is given in the dimension's own plane.
        if (IsZNormal(e.normal)) mid.z = 0;
        o.Point(11, ToOcs(mid, e.normal));
        // 32 says that the block belongs to this dimension alone; the aligned bit makes it 33, and
        // a rotated dimension keeps 32.
        o.Int(70, 32 | (e.aligned ? 1 : 0));
        if (!e.text.empty()) o.Str(1, e.text);
        Normal(o, e.normal);
        o.Str(3, doc_.FindDimStyle(e.dimStyle) ? e.dimStyle : "STANDARD");
        o.Pair(100, "AcDbAlignedDimension");
        o.Point(13, e.p1);
        o.Point(14, e.p2);
        if (!e.aligned) {
          o.Real(50, e.rotation * kRadToDeg);
          o.Pair(100, "AcDbRotatedDimension");
        }
        break;
      }
    }
    // Reached by every kind but the 3D polyline, which has written its extended data already.
    XData(o, e);
  }

  const CadDocument& doc_;
  // Next unused handle. It starts at the document's own next number, so that new handles do not
  // collide with those of its entities.
  std::uint32_t next_;
  std::uint32_t modelRecord_ = 0, paperRecord_ = 0;
  // Filled in Run before Tables and Blocks read it with operator[], which would silently add a
  // handle of 0 for an unknown name.
  std::map<std::string, std::uint32_t> recordHandle_;
  std::map<std::string, std::uint32_t> styleHandle_;
  std::vector<DimBlock> dimBlocks_;
  CadPoint min_, max_;
};

}  // namespace

std::string FormatDxf(const CadDocument& doc) { return Writer(doc).Run(); }

// The whole text is formatted before the file is touched. On failure the user is shown a notice
// here, so callers need the result just to decide how to go on.
bool WriteDxf(const CadDocument& doc, const std::filesystem::path& file) {
  if (WriteFileReplacing(file, FormatDxf(doc))) return true;
  ShowNotice("Không ghi được tệp bản vẽ " + file.string());
  return false;
}

}  // namespace zeb
