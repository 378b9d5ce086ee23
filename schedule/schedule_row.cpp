/*
 * Turns one table-driven bar shape and a row's numbers into tagged entities of a drawing document.
 * DrawBarRow places everything through a RowFrame, which converts schedule units to drawing units
 * and gives the row's texts, strokes, hoops and dimensions one shared group id. In table mode it
 * also works on the shared ScheduleState: separators depend on whether a row came before, and the
 * titles and outline left by the header are stretched to the new band. Rows must therefore be
 * drawn after the header and from top to bottom.
 */
#include "schedule/schedule_row.h"

#include <cmath>

#include "cad/draw.h"
#include "core/text.h"

namespace zeb {

std::string ScheduleNumberText(double value) { return GeneralNumberText(value); }

std::string ScheduleWeightText(double kilograms) { return FloatToField(2, kilograms); }

// Halving the diameter and turning mm into m gives d / 2000, and the last / 1000 turns lbar into
// m. One 20 mm bar of 1000 mm: r = 0.01, r * r = 0.0001, times the factor gives about 2.46 kg.
double ScheduleBarWeight(double diameter, double lbar, double count, double members) {
  const double r = diameter / 2000;
  return r * r * kScheduleSteelFactor * lbar * count * members / 1000;
}

// DrawSteelSchedule steps down by this height while DrawBarRow works out its own band from
// shape.tall, so the two must agree or rows overlap or leave gaps.
double ScheduleBandHeight(int code) {
  const BarShape* shape = FindBarShape(code);
  return shape && shape->tall ? 18 : 9;
}

namespace {

// Text height of every row text, schedule units.
constexpr double kRowTextHeight = 2.5;
// The cells' texts stand on this line of the band.
constexpr double kCellBaseY = 2;
constexpr int kRowTextColor = 7;
constexpr int kSeparatorColor = 5;
constexpr const char* kSteelLayer = "Steel";

// One row being drawn: where it stands and the id that tags its entities.
struct RowFrame {
  CadDocument& doc;
  double X, Y0, s;
  int groupId;

  CadPoint At(SchedulePoint p) const { return {X + p.x * s, Y0 + p.y * s, 0}; }

  // The entity's extended properties start afresh with the row's id.
  void Tag(CadEntity& e) const {
    // Clearing drops whatever was attached before, so Tag has to run before a caller adds its own
    // properties; the id then comes first.
    e.xprops.clear();
    AddXProperty(e, "", kXReal, groupId);
  }

  CadEntity& Text(const std::string& text, SchedulePoint p, int hAlign) const {
    CadRef ref = 0;
    const CadPoint at = At(p);
    DrawText(doc, text, ref, at.x, at.y, kRowTextHeight * s);
    CadEntity& e = *doc.Find(ref);
    e.color = kRowTextColor;
    e.vAlign = kAlignBottom;
    e.hAlign = hAlign;
    Tag(e);
    return e;
  }

  // A number cell centred in its column; the properties after the id follow.
  CadEntity& Cell(const std::string& text, double columnCentre) const {
    return Text(text, {columnCentre, kCellBaseY}, kAlignCenter);
  }
};

// The sketch's own properties after the id: shape name, members, diameter,
// count.
void TagSketch(const RowFrame& row, CadEntity& e, int code, double members, double diameter,
               double count) {
  e.layer = kSteelLayer;
  row.Tag(e);
  AddXText(e, "", "Thep " + std::to_string(code));
  AddXProperty(e, "", kXReal, members);
  AddXProperty(e, "", kXReal, diameter);
  AddXProperty(e, "", kXReal, count);
}

}  // namespace

void DrawBarRow(CadDocument& doc, ScheduleState& state, const BarShape& shape, double X, double Y,
                double Scale, double Mark, std::span<const double, 5> L, double Diameter, double Count,
                double Members) {
  const double s = Scale;
  const double band = (shape.tall ? 18 : 9) * s;

  // Row opening: separators along the band's top, except on the first row
  // after the header, whose top is the header's bottom line.
  double Y0 = Y;
  // A tall first row at scale 25 under a header at Y 0 has Y = -875 - 450 = -1325, top = -875 and
  // Y0 = -1212.5.
  if (state.ScheduleTableMode) {
    const double top = Y + band;
    if (state.ScheduleRowDrawn) {
      // The gaps leave the member column (0 to 15), where the titles span rows, and the sketch
      // column (25 to 85.5) without a separator.
      for (const auto& [from, to] : {std::pair{15.0, 25.0}, std::pair{85.5, 189.0}}) {
        CadRef line = 0;
        DrawLine(doc, line, X + from * s, top, 0, X + to * s, top, 0);
        doc.Find(line)->color = kSeparatorColor;
      }
    }
    state.ScheduleRowDrawn = true;
    if (shape.tall) Y0 = Y + 4.5 * s;
  }

  // One id is drawn per row, so a seeded generator gives the same ids for the same sequence of
  // rows. Ids are random and may repeat between rows.
  const RowFrame row{doc, X, Y0, s, state.groupIds.Next()};

  CadEntity& mark = row.Cell(ScheduleNumberText(Mark), 20);
  AddXText(mark, "", "So hieu thep");
  AddXProperty(mark, "", kXReal, Mark);

  for (const ShapeStroke& stroke : shape.strokes) {
    std::vector<double> xs, ys;
    for (const SchedulePoint& p : stroke.points) {
      const CadPoint at = row.At(p);
      xs.push_back(at.x);
      ys.push_back(at.y);
    }
    CadRef ref = 0;
    DrawPolyline(doc, xs, ys, ref);
    CadEntity& e = *doc.Find(ref);
    // The listed order matters: each vertex number refers to the polyline as already rounded, and
    // working from the highest down keeps the lower numbers valid.
    for (const ShapeCorner& corner : stroke.rounded) RoundPolylineCorner(e, corner.vertex, corner.radius * s);
    e.color = stroke.color;
    TagSketch(row, e, shape.code, Members, Diameter, Count);
  }
  for (const ShapeHoop& hoop : shape.hoops) {
    CadRef ref = 0;
    const CadPoint c = row.At(hoop.centre);
    DrawCircle(doc, ref, c.x, c.y, hoop.radius);
    CadEntity& e = *doc.Find(ref);
    e.color = 4;
    TagSketch(row, e, shape.code, Members, Diameter, Count);
  }

  for (const ShapeLabel& label : shape.labels) {
    // Lengths are numbered from 1, so label length 3 reads L[2]; 0 or anything above 5 would read
    // outside the span.
    const double value = L[label.length - 1];
    CadEntity& e = row.Text(ScheduleNumberText(value), label.at, label.hAlign);
    AddXText(e, "", label.name);
    AddXProperty(e, "", kXReal, value);
    if (label.rotation != 0) RotateEntity(e, row.At(label.ownCentre ? label.at : label.centre), label.rotation);
  }

  for (const ShapeDimension& d : shape.dimensions) {
    const CadPoint a = row.At(d.from), b = row.At(d.to), c = row.At(d.through);
    CadRef ref = 0;
    DrawDimension(doc, ref, a.x, a.y, b.x, b.y, c.x, c.y);
    CadEntity& e = *doc.Find(ref);
    const double value = L[d.length - 1];
    e.text = ScheduleNumberText(value);
    e.color = 1;
    row.Tag(e);
    AddXText(e, "", d.name);
    AddXProperty(e, "", kXReal, value);
  }

  // Shape 40 with lengths 1000, 100 and 50 writes 2000 + 200 + 157 = 2357 mm but weighs about
  // 2357.08 mm. The total length cell uses the written value too.
  const double lbar = shape.barLength(L);
  const double weighed = shape.weightLength ? shape.weightLength(L) : lbar;
  CadEntity& diameter = row.Cell(ScheduleNumberText(Diameter), 91.75);
  AddXText(diameter, "", "Duong kinh");
  row.Cell(ScheduleNumberText(lbar), 109);
  CadEntity& count = row.Cell(ScheduleNumberText(Count), 126.25);
  AddXText(count, "", "So luong");
  row.Cell(ScheduleNumberText(Count * Members), 138.75);
  row.Cell(ScheduleNumberText(lbar * Count * Members / 1000), 156);
  CadEntity& weight = row.Cell(ScheduleWeightText(ScheduleBarWeight(Diameter, weighed, Count, Members)), 178);
  AddXText(weight, "", "Diem chen");
  AddXProperty(weight, "", kXReal, X);
  AddXProperty(weight, "", kXReal, Y0);

  // Row closing: the titles stay centred on the member's rows and the
  // table's outline reaches this band's bottom.
  if (state.ScheduleTableMode) {
    // Half of each band adds up to half the member's height: bands of 9 and 18 units move the
    // titles 13.5 of 27.
    for (CadRef ref : state.ScheduleTitleTexts)
      if (CadEntity* t = doc.Find(ref)) t->p1 = {t->p1.x, t->p1.y - band / 2, 0};
    // Only p2 moves, which relies on the header drawing each column line from its top to its
    // bottom.
    for (CadRef ref : state.ScheduleColumnLines)
      if (CadEntity* line = doc.Find(ref)) line->p2 = {line->p2.x, Y, 0};
    if (CadEntity* bottom = doc.Find(state.ScheduleBottomLine)) {
      bottom->p1 = {bottom->p1.x, Y, 0};
      bottom->p2 = {bottom->p2.x, Y, 0};
    }
  }
}

}  // namespace zeb
