/*
 * Turns plain coordinates into entities of a CadDocument and fills a document with the layers,
 * text styles, blocks and dimension styles that drawings use. The coordinate routines build an
 * entity from points made by PointToVariant and P, and hand back the reference that Add returns.
 * The set-up routines work through the document's current colour and layer, which the block
 * builders change as they go and do not restore. SetupScheduleDimStyle names a tick block and a
 * text style that it does not create, so SetupDetailDrawingStyles goes first.
 */
#include "cad/draw.h"

namespace zeb {

CadVariantPoint PointToVariant(double x, double y, double z) { return {x, y, z}; }

// With fewer than three elements x, y and z keep their values, so the caller gives them a start
// value; elements after the third are ignored.
void VariantToPoint(const CadVariantPoint& p, double& x, double& y, double& z) {
  if (p.size() < 3) return;
  x = p[0];
  y = p[1];
  z = p[2];
}

namespace {
// Indexes without a size check, so v must hold at least three elements. The calls here pass what
// PointToVariant has just built, which holds exactly three.
CadPoint P(const CadVariantPoint& v) { return {v[0], v[1], v[2]}; }
}  // namespace

void DrawLine(CadDocument& doc, CadRef& line, double x1, double y1, double z1, double x2,
              double y2, double z2) {
  line = doc.Add(CadLine(P(PointToVariant(x1, y1, z1)), P(PointToVariant(x2, y2, z2))));
}

void DrawCircle(CadDocument& doc, CadRef& circle, double x, double y, double radius) {
  circle = doc.Add(CadCircle(P(PointToVariant(x, y, 0)), radius));
}

void DrawTriangle(CadDocument& doc, CadRef& figure, double x1, double y1, double x2, double y2,
                  double x3, double y3) {
  CadEntity e;
  e.kind = CadKind::Solid;
  // The 0 after each point is the bulge of the vertex, which makes the sides straight.
  e.vertices = {{P(PointToVariant(x1, y1, 0)), 0},
                {P(PointToVariant(x2, y2, 0)), 0},
                {P(PointToVariant(x3, y3, 0)), 0}};
  figure = doc.Add(std::move(e));
}

void DrawDimension(CadDocument& doc, CadRef& dimension, double x1, double y1, double x2, double y2,
                   double x3, double y3) {
  CadEntity e;
  e.kind = CadKind::Dimension;
  e.p1 = P(PointToVariant(x1, y1, 0));
  e.p2 = P(PointToVariant(x2, y2, 0));
  e.p3 = P(PointToVariant(x3, y3, 0));
  // The DXF reader sets the same flag for DIMENSION type 1 (aligned) and clears it for type 0
  // (rotated).
  e.aligned = true;
  dimension = doc.Add(std::move(e));
}

void DrawPolyline3D(CadDocument& doc, const std::vector<double>& X, const std::vector<double>& Y,
                    const std::vector<double>& Z, CadRef& polyline) {
  // The loop runs to X.size() and indexes all three lists, so equal lengths keep Y[i] and Z[i] in
  // range. Three empty lists pass this test.
  if (X.size() != Y.size() || X.size() != Z.size()) return;
  std::vector<CadPoint> pts;
  pts.reserve(X.size());
  for (size_t i = 0; i < X.size(); ++i) pts.push_back(P(PointToVariant(X[i], Y[i], Z[i])));
  CadEntity e = CadPolyline(std::move(pts));
  e.is3d = true;
  polyline = doc.Add(std::move(e));
}

void DrawPolyline(CadDocument& doc, const std::vector<double>& X, const std::vector<double>& Y,
                  CadRef& polyline) {
  if (X.size() != Y.size()) return;
  std::vector<CadPoint> pts;
  pts.reserve(X.size());
  for (size_t i = 0; i < X.size(); ++i) pts.push_back(P(PointToVariant(X[i], Y[i], 0)));
  polyline = doc.Add(CadPolyline(std::move(pts)));
}

void DrawRect(CadDocument& doc, CadRef& rect, double x, double y, double width, double height) {
  CadEntity e;
  e.kind = CadKind::Rect;
  e.p1 = P(PointToVariant(x, y, 0));
  e.width = width;
  e.height = height;
  rect = doc.Add(std::move(e));
}

void DrawText3D(CadDocument& doc, const std::string& text, CadRef& textEntity, double x, double y,
                double z, double angle, double height) {
  if (text.empty()) return;
  textEntity = doc.Add(CadText(text, P(PointToVariant(x, y, z)), height, angle));
}

void DrawText(CadDocument& doc, const std::string& text, CadRef& textEntity, double x, double y,
              double height) {
  // The two zeros are z and the angle; height comes last in DrawText3D, after the angle.
  DrawText3D(doc, text, textEntity, x, y, 0, 0, height);
}

// The colours are set on the finished circle, so the document's current pen colour stays as it
// was. A diameter of 300 gives a radius of 150.
void DrawFilledDot(CadDocument& doc, int colour, double x, double y, double diameter) {
  CadRef circle = 0;
  DrawCircle(doc, circle, x, y, diameter / 2);
  CadEntity* c = doc.Find(circle);
  c->color = colour;
  c->fillColor = colour;
  c->fillColor2 = colour;
  c->fill = 1;
}

namespace {

// lineSetting uses the numbers that the DXF reader derives from line type names: 100 for DASHDOT
// and CENTER, 120 for HIDDEN and DASHED, 0 for others.
struct LayerRow {
  const char* name;
  int color;
  int lineSetting;
};

struct StyleRow {
  const char* name;
  const char* font;
};

// Colour and line setting are overwritten on each call, while the layer's frozen state is not
// assigned here.
void AddLayers(CadDocument& doc, std::initializer_list<LayerRow> rows) {
  for (const auto& r : rows) {
    CadLayer& l = doc.AddLayer(r.name);
    l.color = r.color;
    l.lineSetting = r.lineSetting;
  }
}

void AddStyles(CadDocument& doc, std::initializer_list<StyleRow> rows) {
  for (const auto& r : rows) {
    CadTextStyle& s = doc.AddTextStyle(r.name);
    s.font = r.font;
    // As in a DXF STYLE record, a fixed height of 0 leaves the height to each text.
    s.fixedHeight = 0;
    s.widthFactor = 1.0;
  }
}

// Takes the block, empties what an earlier set-up put into it, so that
// repeated set-ups never pile up entities.
void FreshBlock(CadDocument& doc, const char* name) {
  doc.AddBlock(name, {0, 0, 0}).entities.clear();
}

// The dimension tick: a slash and a small cross, drawn at unit size.
void BuildTick(CadDocument& doc, bool crossVerticalFirst) {
  FreshBlock(doc, "GachCheo");
  doc.currentColor = 3;
  doc.currentLayer = "Dim";
  doc.AddToBlock("GachCheo", CadLine({-1, -1, 0}, {1, 1, 0}));
  // Colour 0 is BYBLOCK in DXF, so the cross is meant to follow the colour of the insertion, while
  // the slash has colour 3.
  doc.currentColor = 0;
  CadEntity v = CadLine({0, 1.5, 0}, {0, -1.5, 0});
  CadEntity h = CadLine({1.5, 0, 0}, {-1.5, 0, 0});
  // Both arms are added either way; the flag decides only their order in the block.
  doc.AddToBlock("GachCheo", crossVerticalFirst ? v : h);
  doc.AddToBlock("GachCheo", crossVerticalFirst ? h : v);
}

// The bubble of an axis name: a circle and the attribute that holds the name,
// centred in it.
void BuildAxisBubble(CadDocument& doc, int flag, const std::string& prompt) {
  FreshBlock(doc, "TenTrucKT");
  doc.currentColor = 1;
  doc.currentLayer = "Text";
  // The centre lies one radius below the origin, so the circle spans y from 0 to -250 and touches
  // the block's base point with its top.
  doc.AddToBlock("TenTrucKT", CadCircle({0, -125, 0}, 125));
  doc.currentColor = 4;
  doc.currentLayer = "Text";
  CadEntity a;
  a.kind = CadKind::AttDef;
  a.attFlags = flag;
  a.tag = "TenTrucKT";
  a.prompt = prompt;
  a.text = "A";
  // A letter of height 125 standing at y = -187.5 reaches up to -62.5, and the middle of that span
  // is -125, the centre of the circle.
  a.p1 = {0, -187.5, 0};
  a.height = 125;
  a.vAlign = 24;
  a.hAlign = 6;
  doc.AddToBlock("TenTrucKT", a);
}

}  // namespace

void SetupDrawingStyles(CadDocument& doc, double scale) {
  AddLayers(doc, {{"Axis", 5, 100},
                  {"Dim", 1, 0},
                  {"Border", 3, 0},
                  {"Note", 2, 0},
                  {"Text", 2, 0},
                  {"Hidden", 9, 120}});
  AddStyles(doc, {{"Romans", "OBV Arial Narrow H"},
                  {"Arial", "OBV Arial Narrow E"},
                  {"VnArialH", "OBV Arial Narrow H"},
                  {"TextZEB", ".Vnarial"}});
  BuildTick(doc, true);
  BuildAxisBubble(doc, -1, "TenTrucKT");

  CadDimStyle& d11 = doc.AddDimStyle("DIM11");
  d11.arrowBlock = "GachCheo";
  // With scale 1000 the tick is 35, the gap and extensions are 10 and the document scale is 400.
  // The text height stays 250 at every scale.
  d11.arrowSize = 0.035 * scale;
  d11.textStyle = "Arial";
  d11.textHeight = 250;
  d11.textGap = 0.01 * scale;
  d11.extension1 = 0.01 * scale;
  d11.extension2 = 0.01 * scale;
  d11.settings = {6, 1, 0, 2, 1, 1, 0};
  d11.factor1 = 1.0;
  d11.factor2 = 1.0;

  CadDimStyle& d22 = doc.AddDimStyle("DIM22");
  d22.arrowBlock = "GachCheo";
  d22.arrowSize = 2.0;
  d22.textStyle = "Arial";
  d22.textHeight = 2.5;
  d22.textGap = 0.5;
  d22.extension1 = 6.0;
  d22.extension2 = 6.0;
  d22.settings = {1, 1, 0, 2, 1, 1, 0};
  d22.factor1 = 1.0;
  d22.factor2 = 1.0;

  doc.currentDimStyle = "DIM11";
  doc.documentScale = 0.4 * scale;
}

void SetupDetailDrawingStyles(CadDocument& doc) {
  AddLayers(doc, {{"Axis", 5, 100},
                  {"Dim", 1, 0},
                  {"Border", 3, 0},
                  {"Note", 1, 0},
                  {"Text", 2, 0},
                  {"Hidden", 9, 120},
                  {"Hatch", 9, 120},
                  {"TKT", 1, 0},
                  {"Steel", 4, 0}});
  AddStyles(doc, {{"Arial", "OBV Arial Narrow E"},
                  {"ArialH", "OBV Arial NarrowH"},
                  {"VnArialH", "OBV Arial NarrowH"},
                  {"TKCT", ".VnArial"}});
  BuildTick(doc, false);
  BuildAxisBubble(doc, 0, "");

  CadDimStyle& d = doc.AddDimStyle("DIM11");
  // Assigned here so that a "DIM11" left with another factor is brought back to 1.
  d.overallScale = 1.0;
  d.arrowBlock = "GachCheo";
  d.arrowSize = 35;
  d.textStyle = "Arial";
  d.textHeight = 63;
  d.textGap = 10;
  d.settings = {0, 1, 0, 2, 1, 1, 0};
  d.extension1 = 40;
  d.extension2 = 40;
  d.factor1 = 1.0;
  d.factor2 = 1.0;

  doc.currentDimStyle = "DIM11";
  doc.documentScale = 100;
}

void SetupScheduleDimStyle(CadDocument& doc) {
  CadDimStyle& d = doc.AddDimStyle("DIMBTK");
  d.overallScale = 1.0;
  d.arrowBlock = "GachCheo";
  // The sizes are those of the detail set-up's "DIM11" times 10/63, which turns its text height 63
  // into 10: 35 becomes 50/9, 10 becomes 100/63 and 40 becomes 400/63. The divisors need a
  // floating-point numerator, since 50 / 9 in integers would give 5.
  d.arrowSize = 50.0 / 9;
  d.textStyle = "Arial";
  d.textHeight = 10.0;
  d.textGap = 100.0 / 63;
  d.settings = {0, 1, 0, 2, 1, 1, 0};
  d.extension1 = 400.0 / 63;
  d.extension2 = 400.0 / 63;
  d.factor1 = 1.0;
  d.factor2 = 1.0;
  // This replaces the current style and scale that the detail set-up left, so drawing on at detail
  // size needs both set again.
  doc.currentDimStyle = "DIMBTK";
  doc.documentScale = 4000.0 / 63;
}

}  // namespace zeb
