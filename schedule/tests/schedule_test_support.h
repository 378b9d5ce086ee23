#pragma once

// What the schedule tests share: a document prepared as the driver prepares
// it, a seeded state with its header drawn, and look-ups of the texts a row
// wrote.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cad/draw.h"
#include "schedule/schedule.h"
#include "schedule/schedule_row.h"

namespace zeb {

// A document with the detail-drawing set-up and a schedule header at
// (X, Y), table mode on, group ids from a fixed seed.
struct ScheduleFixture {
  CadDocument doc;
  ScheduleState state;
  double X = 0, Y = 0, s = 25;

  explicit ScheduleFixture(double x = 0, double y = 0, double scale = 25, bool header = true)
      : X(x), Y(y), s(scale) {
    state.groupIds.Seed(7);
    state.ScheduleTableMode = true;
    SetupDetailDrawingStyles(doc);
    if (header) DrawScheduleHeader(doc, state, X, Y, s);
  }
  // Base line of the n-th normal row under the header (n from 1).
  double RowY(int n) const { return Y - (35 + 9 * n) * s; }
};

inline std::vector<const CadEntity*> EntitiesFrom(const CadDocument& doc, int first, CadKind kind) {
  std::vector<const CadEntity*> out;
  for (int i = first; i < doc.Count(); ++i)
    if (doc.At(i).kind == kind) out.push_back(&doc.At(i));
  return out;
}

// The text of the row cell centred at column x (schedule units) among the
// texts from position `first` on; "" when none.
inline const CadEntity* CellAt(const ScheduleFixture& f, int first, double column) {
  for (const CadEntity* t : EntitiesFrom(f.doc, first, CadKind::Text))
    if (std::abs(t->p1.x - (f.X + column * f.s)) < 1e-9 && t->hAlign == kAlignCenter) return t;
  return nullptr;
}

// The six number cells from the diameter on: diameter, one bar, count per
// member, total count, total length, weight.
inline std::vector<std::string> NumberCells(const ScheduleFixture& f, int first) {
  std::vector<std::string> out;
  for (double column : {91.75, 109.0, 126.25, 138.75, 156.0, 178.0}) {
    const CadEntity* t = CellAt(f, first, column);
    out.push_back(t ? t->text : "<none>");
  }
  return out;
}

inline CadXProperty XReal(double v) {
  CadXProperty p;
  p.code = kXReal;
  p.number = v;
  return p;
}

inline CadXProperty XText(const std::string& v) {
  CadXProperty p;
  p.code = kXText;
  p.text = v;
  return p;
}

// Draws one row of a shape in a fresh schedule through the shape's own
// drawer and hands back the position of its first entity.
struct ShapeRow : ScheduleFixture {
  int first = 0;
  ShapeRow(int code, std::array<double, 5> L, double diameter, double count, double members, double scale = 25)
      : ScheduleFixture(0, 0, scale) {
    first = doc.Count();
    const double Y = RowY(1), s = scale;
    switch (code) {
      case 1: DrawBarRow1(doc, state, X, Y, s, 1, L[0], diameter, count, members); break;
      case 2: DrawBarRow2(doc, state, X, Y, s, 1, L[0], L[1], diameter, count, members); break;
      case 3: DrawBarRow3(doc, state, X, Y, s, 1, L[0], L[1], diameter, count, members); break;
      case 4: DrawBarRow4(doc, state, X, Y, s, 1, L[0], L[1], diameter, count, members); break;
      case 5: DrawBarRow5(doc, state, X, Y, s, 1, L[0], L[1], diameter, count, members); break;
      case 6: DrawBarRow6(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 7: DrawBarRow7(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 8: DrawBarRow8(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 9: DrawBarRow9(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 10: DrawBarRow10(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 11: DrawBarRow11(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 12: DrawBarRow12(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 13: DrawBarRow13(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 14: DrawBarRow14(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 15: DrawBarRow15(doc, state, X, Y, s, 1, L[0], L[1], diameter, count, members); break;
      case 16: DrawBarRow16(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 17: DrawBarRow17(doc, state, X, Y, s, 1, L[0], L[1], diameter, count, members); break;
      case 18: DrawBarRow18(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 19: DrawBarRow19(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 20: DrawBarRow20(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 21: DrawBarRow21(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], L[4], diameter, count, members); break;
      case 22: DrawBarRow22(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 23: DrawBarRow23(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 24: DrawBarRow24(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 25: DrawBarRow25(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], L[4], diameter, count, members); break;
      case 26: DrawBarRow26(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 27: DrawBarRow27(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 28: DrawBarRow28(doc, state, X, Y, s, 1, L[0], L[1], diameter, count, members); break;
      case 29: DrawBarRow29(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 30: DrawBarRow30(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 31: DrawBarRow31(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], L[4], diameter, count, members); break;
      case 32: DrawBarRow32(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 33: DrawBarRow33(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 34: DrawBarRow34(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 35: DrawBarRow35(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 36: DrawBarRow36(doc, state, X, Y, s, 1, L[0], L[1], L[2], L[3], diameter, count, members); break;
      case 37: DrawBarRow37(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 38: DrawBarRow38(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 39: DrawBarRow39(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      case 40: DrawBarRow40(doc, state, X, Y, s, 1, L[0], L[1], L[2], diameter, count, members); break;
      default: ADD_FAILURE() << "no drawer " << code;
    }
  }
  // The leg-length labels in drawing order.
  std::vector<const CadEntity*> Labels() const {
    std::vector<const CadEntity*> out;
    for (const CadEntity* t : EntitiesFrom(doc, first, CadKind::Text))
      if (t->xprops.size() == 3 && t->xprops[1].code == kXText && t->xprops[1].text != "So hieu thep")
        out.push_back(t);
    return out;
  }
  std::vector<const CadEntity*> Sketch() const {
    std::vector<const CadEntity*> out;
    for (int i = first; i < doc.Count(); ++i)
      if (doc.At(i).layer == "Steel") out.push_back(&doc.At(i));
    return out;
  }
  // A point (a, b) of the row in drawing units, from the band's bottom.
  CadPoint At(double a, double b) const { return {X + a * s, RowY(1) + b * s, 0}; }
  std::vector<const CadEntity*> OfKind(CadKind kind) const { return EntitiesFrom(doc, first, kind); }
  // Position in the document of the row's cell at column x.
  int PositionOfCell(double column) const { return doc.PositionOf(CellAt(*this, first, column)->handle); }
};


}  // namespace zeb
