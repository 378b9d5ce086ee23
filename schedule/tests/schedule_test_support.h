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

}  // namespace zeb
