#pragma once

// The drawing document: layers, text styles, dimension styles, blocks and
// entities, with the current pen, layer, text style and dimension style that
// new entities take. Every picture of the program is built into one of these;
// the view widget in cad/ui shows it and the DXF reader and writer load and
// save it. No Qt here.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace zeb {

struct CadPoint {
  double x = 0;
  double y = 0;
  double z = 0;
  bool operator==(const CadPoint&) const = default;
};

// Colour indices of the 256-colour palette (1 red ... 7 white); 0 takes the
// colour of the enclosing block, 256 that of the entity's layer.
constexpr int kColorByBlock = 0;
constexpr int kColorByLayer = 256;

enum class CadKind {
  Line,
  Circle,
  Arc,
  Polyline,   // 2D or 3D, open or closed, with bulges (rounded corners)
  Rect,
  Text,
  Dimension,
  Insert,
  Point,
  Solid,      // three or four corners, drawn filled
  AttDef,     // attribute definition inside a block
};

// The type names by which the drawing code tells entities apart.
const char* CadTypeName(CadKind kind);

// Group codes of extended properties, as in DXF extended data.
constexpr int kXText = 1000;
constexpr int kXReal = 1040;
constexpr int kXDistance = 1041;
constexpr int kXInt16 = 1070;
constexpr int kXInt32 = 1071;

// A named value attached to an entity. Several may carry the same name (or
// none) and they keep the order of adding.
struct CadXProperty {
  std::string name;
  int code = kXText;
  std::string text;    // value of a text property (code 1000)
  double number = 0;   // value of every other code
  bool operator==(const CadXProperty&) const = default;
};

struct CadVertex {
  CadPoint p;
  double bulge = 0;  // tan(arc angle / 4) of the segment that starts here
  bool operator==(const CadVertex&) const = default;
};

// Text alignment codes as the drawing code sets them.
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 2;
constexpr int kAlignCenter = 6;
constexpr int kAlignTop = 0;
constexpr int kAlignBottom = 8;
constexpr int kAlignBaseline = 24;
constexpr int kAlignMiddle = 100;

struct CadEntity {
  CadKind kind = CadKind::Line;
  std::uint32_t handle = 0;
  std::string layer = "0";
  int color = kColorByLayer;
  std::string lineType;  // empty: that of the layer

  // Geometry. Line: p1 -> p2. Circle, arc, point: p1 is the centre or the
  // point. Rect: p1 is the insertion corner, width along x, height along y (a
  // negative height extends downwards). Text, insert, attribute definition:
  // p1 is the insertion point (world coordinates). Dimension: p1 and p2 are
  // the measured points, p3 a point of the dimension line.
  CadPoint p1, p2, p3;
  double radius = 0;
  double startAngle = 0;  // arc, radians, counter-clockwise from the x axis
  double endAngle = 0;
  double width = 0;       // rect width; polyline constant width
  double height = 0;      // rect height; text height
  double rotation = 0;    // text, insert, rotated dimension: radians
  CadPoint normal{0, 0, 1};  // plane of a text, circle, arc, insert

  // Polyline and solid corners.
  std::vector<CadVertex> vertices;
  bool closed = false;
  bool is3d = false;

  // Fill: the fill switch of circles, rects and polylines (0 none, 1 solid,
  // other values a hatch), the two further colours of a filled figure, and a
  // hatch pattern with its scale.
  int fill = 0;
  int fillColor = kColorByLayer;
  int fillColor2 = kColorByLayer;
  std::string hatchPattern;
  double hatchScale = 1;
  int lineProperty = 0;  // the drawing code's per-figure mark values
  int lineProperty2 = 0;

  // Text and attribute definition.
  std::string text;        // text, attribute default value, dimension override
  std::string style;       // text style, "" = document's STANDARD
  double widthFactor = 1;
  int hAlign = kAlignLeft;
  int vAlign = kAlignBaseline;
  std::string tag, prompt;  // attribute definition
  int attFlags = 0;

  // Dimension: aligned (measures |p2 - p1|) or rotated (along rotation).
  bool aligned = true;
  std::string dimStyle;

  // Insert.
  std::string block;
  CadPoint scale{1, 1, 1};

  std::vector<CadXProperty> xprops;

  // Shown highlighted by the drawing view (the program marks what it is
  // talking about); a display state, never written to a file.
  bool highlight = false;

  bool operator==(const CadEntity&) const = default;
};

struct CadLayer {
  std::string name;
  int color = 7;
  int lineSetting = 0;  // 0 continuous, 100 axis (dash-dot), 120 hidden
  bool frozen = false;
  bool operator==(const CadLayer&) const = default;
};

struct CadTextStyle {
  std::string name;
  std::string font;
  double fixedHeight = 0;  // 0: each text gives its height
  double widthFactor = 1;
  bool operator==(const CadTextStyle&) const = default;
};

struct CadDimStyle {
  std::string name;
  double overallScale = 1;
  std::string arrowBlock;
  double arrowSize = 2.5;
  std::string textStyle = "STANDARD";
  double textHeight = 2.5;
  double textGap = 0.625;
  std::vector<int> settings;  // the whole-number settings, in order
  double extension1 = 0.625;  // offset of extension lines from the points
  double extension2 = 1.25;   // extension beyond the dimension line
  double factor1 = 1;
  double factor2 = 1;         // length factor of the measured value
  bool operator==(const CadDimStyle&) const = default;
};

struct CadBlock {
  std::string name;
  CadPoint base;
  std::vector<CadEntity> entities;
  bool operator==(const CadBlock&) const = default;
};

// Reference to an entity of the document: its handle, 0 for none. Handles
// never change and are never reused while the document lives, so a reference
// stays valid while later entities are added.
using CadRef = std::uint32_t;

class CadDocument {
 public:
  CadDocument();

  // Empties the drawing: every table back to its defaults (layer "0", text
  // style and dimension style "STANDARD"), no entities, no selection sets.
  void Reset();

  // Tables. Adding a name that exists (compared case-insensitively, as in
  // DXF) hands back the existing entry so that no table holds a name twice.
  CadLayer& AddLayer(const std::string& name);
  CadTextStyle& AddTextStyle(const std::string& name);
  CadDimStyle& AddDimStyle(const std::string& name);
  CadBlock& AddBlock(const std::string& name, CadPoint base = {});
  CadLayer* FindLayer(const std::string& name);
  const CadLayer* FindLayer(const std::string& name) const;
  CadTextStyle* FindTextStyle(const std::string& name);
  const CadTextStyle* FindTextStyle(const std::string& name) const;
  CadDimStyle* FindDimStyle(const std::string& name);
  const CadDimStyle* FindDimStyle(const std::string& name) const;
  CadBlock* FindBlock(const std::string& name);
  const CadBlock* FindBlock(const std::string& name) const;

  // Adds an entity to the drawing with the current layer and pen colour (and,
  // for texts without a style, dimensions without a style, the current ones);
  // hands back its handle.
  CadRef Add(CadEntity e);
  // Adds an entity to a block in the same way; the block must exist.
  CadRef AddToBlock(const std::string& block, CadEntity e);
  // Adds an entity exactly as given (reader): keeps its layer and colour and
  // its handle when it has one that is not in use.
  CadRef AddAsIs(CadEntity e);

  CadEntity* Find(CadRef ref);
  const CadEntity* Find(CadRef ref) const;
  // Position of the entity in the drawing's entity list, -1 when absent.
  int PositionOf(CadRef ref) const;

  // Makes room for `count` entities in all, so that a drawing of known size
  // is built without moving what it holds as it grows.
  void Reserve(std::size_t count);

  const std::vector<CadEntity>& Entities() const { return entities_; }
  std::vector<CadEntity>& Entities() { return entities_; }
  int Count() const { return static_cast<int>(entities_.size()); }
  CadEntity& At(int position) { return entities_[position]; }
  const CadEntity& At(int position) const { return entities_[position]; }

  // Named selection sets: lists of entity references.
  std::vector<CadRef>& SelectionSet(const std::string& name);  // finds or adds
  const std::vector<CadRef>* FindSelectionSet(const std::string& name) const;
  const std::map<std::string, std::vector<CadRef>>& SelectionSets() const { return selsets_; }

  std::uint32_t NextHandle() const { return nextHandle_; }
  std::uint32_t TakeHandle() { return nextHandle_++; }
  // Makes sure that handles given out from now on are at least `next`.
  void ReserveHandles(std::uint32_t next) { nextHandle_ = std::max(nextHandle_, next); }

  std::vector<CadLayer> layers;
  std::vector<CadTextStyle> textStyles;
  std::vector<CadDimStyle> dimStyles;
  std::vector<CadBlock> blocks;

  int currentColor = kColorByLayer;
  std::string currentLayer = "0";
  std::string currentTextStyle = "STANDARD";
  std::string currentDimStyle = "STANDARD";
  double documentScale = 1;  // the length setting the style set-ups give

 private:
  void Stamp(CadEntity& e);
  void Remember(CadRef handle, int position);

  std::vector<CadEntity> entities_;
  // Positions of the entities by handle. The handles the document gives out
  // run on from the first one after the last reset, so they are found by a
  // subtraction; handles a file brought that lie far from that run are kept
  // in the map.
  CadRef firstHandle_ = 0;
  std::vector<int> positionByHandle_;  // -1: no entity
  std::unordered_map<CadRef, int> farPositions_;
  // The emptied property lists of the last drawing, handed to the entities of
  // the next one, so that a redraw of the same model asks for no new memory.
  std::vector<std::vector<CadXProperty>> spareProperties_;
  std::map<std::string, std::vector<CadRef>> selsets_;
  std::uint32_t nextHandle_ = 0x100;
};

// Name of the selection set that the interactive selection fills.
inline constexpr const char* kPreviousSelectionSet = "VDRAW_PREVIOUS_SELSET";

// Entity makers (geometry only; the document stamps layer and colour).
CadEntity CadLine(CadPoint a, CadPoint b);
CadEntity CadCircle(CadPoint centre, double radius);
CadEntity CadArc(CadPoint centre, double radius, double startAngle, double endAngle);
CadEntity CadPolyline(std::vector<CadPoint> points, bool closed = false);
CadEntity CadText(const std::string& text, CadPoint at, double height, double rotation = 0);

// Extended properties.
void AddXProperty(CadEntity& e, const std::string& name, int code, double value);
void AddXText(CadEntity& e, const std::string& name, const std::string& value);

// Rounds the corner of a polyline at vertex `index` (from 0) with an arc of
// the given radius tangent to both neighbouring segments. The vertex becomes
// two vertices joined by the arc. False (nothing changed) when the vertex has
// no two neighbours (an open end), a neighbouring segment is a zero length or
// too short for the radius, or the segments are collinear.
bool RoundPolylineCorner(CadEntity& polyline, int index, double radius);

// Turns an entity about a point of the XY plane, counter-clockwise positive.
void RotateEntity(CadEntity& e, CadPoint centre, double angle);

// Estimated extent of a text along its base line: {xmin, ymin, xmax, ymax}
// in the text's own frame (x along the base line from the insertion point).
std::vector<double> TextExtent(const CadEntity& text, const CadDocument* doc = nullptr);

// Measured value of a dimension, after its style's length factor.
double DimensionMeasurement(const CadEntity& dim, const CadDocument* doc = nullptr);
// The text a dimension shows: its override, or the measurement.
std::string DimensionText(const CadEntity& dim, const CadDocument* doc = nullptr);

// Number formatting with "." whatever the locale: shortest form that reads
// back to the same double.
std::string CadNumber(double v);

// Compares names the way CAD tables do (ASCII case-insensitive).
bool CadSameName(const std::string& a, const std::string& b);

}  // namespace zeb
