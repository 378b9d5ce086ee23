#include "foundation/detail_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cad/draw.h"
#include "core/kept_results.h"
#include "core/numbers.h"
#include "core/text.h"
#include "foundation/detail_drawing_parts.h"
#include "foundation/pad_footing.h"
#include "foundation/pile_cap.h"
#include "foundation/pile_type_capacity.h"

namespace zeb {

namespace detail_drawing {

CadRef Line(CadDocument& doc, double x1, double y1, double x2, double y2, int colour) {
  CadRef ref = 0;
  DrawLine(doc, ref, x1, y1, 0, x2, y2, 0);
  if (colour != kNoColour) doc.Find(ref)->color = colour;
  return ref;
}

void Lines(CadDocument& doc, std::initializer_list<double> xy) {
  const double* p = xy.begin();
  for (std::size_t i = 2; i + 1 < xy.size(); i += 2) Line(doc, p[i - 2], p[i - 1], p[i], p[i + 1]);
}

void Tick(CadDocument& doc, double u, double v) {
  Line(doc, u - kTickHalf, v - kTickHalf, u + kTickHalf, v + kTickHalf, 3);
}

CadEntity& Text(CadDocument& doc, const std::string& text, double x, double y, double height, int colour,
                const std::string& style) {
  CadRef ref = 0;
  DrawText3D(doc, text, ref, x, y, 0, 0, height);
  CadEntity& e = *doc.Find(ref);
  e.color = colour;
  if (!style.empty()) e.style = style;
  return e;
}

void Bubble(CadDocument& doc, double x, double y, int mark) {
  CadRef circle = 0;
  DrawCircle(doc, circle, x, y, kBubbleRadius);
  CadEntity& t = Text(doc, std::to_string(mark), x, y, kMarkHeight, 2, "Arial");
  t.hAlign = kAlignCenter;
  t.vAlign = kAlignMiddle;
}

void Callout(CadDocument& doc, const std::string& text, double x, double y) {
  Text(doc, text, x, y, kTextHeight, 2, "Arial");
}

void Dimension(CadDocument& doc, double x1, double y1, double x2, double y2, double x3, double y3) {
  CadRef ref = 0;
  DrawDimension(doc, ref, x1, y1, x2, y2, x3, y3);
}

void DotRow(CadDocument& doc, double first, double step, int n, double y) {
  for (int i = 0; i < n; ++i) DrawFilledDot(doc, 4, first + i * step, y, kDotDiameter);
}

}  // namespace detail_drawing

using namespace detail_drawing;

FoundationDetailFrame::FoundationDetailFrame(CadDocument& doc, const Model& model, const KMong& foundation,
                                             const EngineeringTables& tables, ScheduleState& schedule)
    : doc(doc), f(foundation), tables(tables), schedule(schedule) {
  // A model without a unit of its own counts in metres.
  if (model.LengthUnit >= kLengthM && model.LengthUnit <= kLengthMm)
    unitMm = LengthUnitFactor(model.LengthUnit, kLengthMm);
  unitT = ForceUnitFactor(model.ForceUnit, kForceT);  // 1 for a model without a force unit of its own
  const std::vector<Kcoc>& pileTypes = model.PileTypes;
  M = Millimetres(f.BottomSpacingX);
  U = Millimetres(f.BottomSpacingY);
  H = Mm(f.FootingHeight);
  if (HasPiles() && f.PileTypeIndex >= 1 && f.PileTypeIndex < pileTypes.size()) {
    // The capacities the notes print are those the design took.
    if (f.BoreholeIndex >= 1 && f.BoreholeIndex <= model.BoreholeCount())
      pile = PileTypeFor(model, f, tables);
    else
      pile = pileTypes[f.PileTypeIndex];
    d = pile->Size;
  }
}

double Millimetres(float metres) { return std::round(1e6 * static_cast<double>(metres)) / 1000; }

double FoundationDetailFrame::Mm(float length) const {
  return std::round(1000 * unitMm * static_cast<double>(length)) / 1000;
}

std::string MeshCalloutText(int diameter, double spacing, bool padded) {
  char buf[64];
  std::snprintf(buf, sizeof buf, padded ? "Ø%da%3.0f" : "Ø%da%.0f", diameter, spacing);
  return buf;
}

std::string TieCalloutText(int diameter, double spacing) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%%%%c%da%.0f", diameter, spacing);
  return buf;
}

std::string LevelText(float level) {
  return (level == 0 ? "±" : "") + FloatToFieldSingle(3, level);
}

bool DrawCapMomentDiagrams(FoundationDetailFrame& fr, int row) {
  const KMong& f = fr.f;
  const std::size_t nx = f.SectionCountX(), ny = f.SectionCountY();
  auto rowOf = [row](const std::vector<std::vector<float>>& m, std::size_t n) -> const std::vector<float>* {
    if (row < 1 || static_cast<std::size_t>(row) >= m.size() || m[row].size() < n + 1) return nullptr;
    return &m[row];
  };
  const std::vector<float>* mx = rowOf(f.MomentsX, nx);
  const std::vector<float>* my = rowOf(f.MomentsY, ny);
  if (!mx || !my || nx == 0 || ny == 0) return false;

  const auto [minX, maxX] = std::minmax_element(mx->begin() + 1, mx->begin() + 1 + nx);
  const auto [minY, maxY] = std::minmax_element(my->begin() + 1, my->begin() + 1 + ny);
  const double A = std::max({std::fabs(*minX), std::fabs(*maxX), std::fabs(*minY), std::fabs(*maxY)});
  // The largest ordinate is 200 mm; flat diagrams keep a scale that the
  // cap's size gives.
  const double k = A == 0 ? fr.Mm(f.PlanSizeX) / 10 : 200.0 / A;
  CadDocument& doc = fr.doc;

  auto label = [&](float m, float mMax, float mMin, double x, double y, double dx, double dy, double angle) {
    double off = 0;
    if (std::fabs(m - mMax) <= 1e-4) off = -50;
    else if (std::fabs(m - mMin) <= 1e-4) off = 50;
    else return;
    CadEntity& t = Text(doc, FloatToFieldSingle(2, m), x + off * dx, y + off * dy, kTextHeight, 2, "VnArialH");
    t.rotation = angle;
  };

  const double yb = fr.y0 - fr.Mm(f.FootingHeight) / 2 - 1000;
  Line(doc, fr.x0, yb, fr.x0 + fr.Mm(f.PlanSizeX) / 2 + fr.Mm(f.SectionsX[nx]), yb, 1);
  double px = 0, py = 0;
  for (std::size_t j = 1; j <= nx; ++j) {
    const double xj = fr.x0 + fr.Mm(f.PlanSizeX) / 2 + fr.Mm(f.SectionsX[j]);
    const double yj = yb - (*mx)[j] * k;
    Line(doc, xj, yb, xj, yj, 2);
    if (j > 1) Line(doc, px, py, xj, yj, 3);
    label((*mx)[j], *maxX, *minX, xj, yj, 0, 1, 0);
    px = xj;
    py = yj;
  }

  const double xb = fr.x0 + fr.Mm(f.PlanSizeX) + 1000;
  Line(doc, xb, fr.y0, xb, fr.y0 + fr.Mm(f.PlanSizeY), 1);
  for (std::size_t j = 1; j <= ny; ++j) {
    const double yj = fr.y0 + fr.Mm(f.PlanSizeY) / 2 + fr.Mm(f.SectionsY[j]);
    const double xj = xb + (*my)[j] * k;
    Line(doc, xb, yj, xj, yj, 2);
    if (j > 1) Line(doc, px, py, xj, yj, 3);
    label((*my)[j], *maxY, *minY, xj, yj, 0, 1, M_PI / 2);
    px = xj;
    py = yj;
  }
  return true;
}

int GoverningMomentRow(const KMong& f) {
  int governing = 1;
  double largest = 0;
  for (int row = 1; row <= kFoundationSlots; ++row) {
    for (const auto* table : {&f.MomentsX, &f.MomentsY}) {
      const std::size_t count = table == &f.MomentsX ? f.SectionCountX() : f.SectionCountY();
      if (static_cast<std::size_t>(row) >= table->size()) continue;
      const std::vector<float>& m = (*table)[row];
      for (std::size_t j = 1; j <= count && j < m.size(); ++j) {
        if (std::fabs(m[j]) > largest) {
          largest = std::fabs(m[j]);
          governing = row;
        }
      }
    }
  }
  return governing;
}

namespace {

ScheduleBarRow Row(int shape, int mark, int count, int diameter, double L1, double L2 = 0, double L3 = 0) {
  ScheduleBarRow r;
  r.Shape = static_cast<std::uint8_t>(shape);
  r.Mark = mark;
  r.Count = count;
  r.Diameter = diameter;
  r.Lengths = {L1, L2, L3, 0, 0};
  return r;
}

// Ties in a cap of thickness H (mm) at the spacing (m): the nearest whole
// number, halves to the even one; one tie when the spacing is not positive,
// as the sections draw it.
int TieCount(double H, float spacing) {
  if (!(spacing > 0)) return 1;
  return static_cast<int>(std::nearbyint(H / Millimetres(spacing)));
}

// A foundation whose design failed (its OK flag not set) is marked above
// its plan, with why where the design can tell, so that the sheet is never
// taken for a design that can be built.
void MarkFailedDesign(FoundationDetailFrame& fr, const Model& model) {
  const KMong& f = fr.f;
  const bool failed = fr.HasPiles() ? f.PileCapOk != 1 : f.PadFootingOk != 1;
  if (!failed) return;
  const double y = fr.y0 + fr.Mm(f.PlanSizeY) + 500;
  Text(fr.doc, kFailedDesignMark, fr.x0, y + 150, kTitleHeight, 1, "VnArialH");
  const std::string why = fr.HasPiles() ? PileCapRefusal(model, f, fr.tables) : PadFootingRefusal(model, f, fr.tables);
  if (!why.empty()) Text(fr.doc, why, fr.x0, y, kTextHeight, 1, "VnArialH");
}

}  // namespace

void FillFoundationSchedule(FoundationDetailFrame& fr) {
  const KMong& f = fr.f;
  const double H = fr.Mm(f.FootingHeight);
  const double lx = fr.Mm(f.PlanSizeX) - 100, ly = fr.Mm(f.PlanSizeY) - 100;
  KBangTKCT& schedule = fr.schedule.SteelSchedule;
  schedule.assign(1, KCauKienTKCT{f.FoundationName, f.RepeatCount, {}});
  std::vector<ScheduleBarRow>& bars = schedule[0].Bars;
  bars.push_back(Row(1, f.BottomMarkX, f.BottomCountX, f.BottomDiameterX, lx));
  bars.push_back(Row(1, f.BottomMarkY, f.BottomCountY, f.BottomDiameterY, ly));
  // One top row per direction that has bars: a mesh along one direction only
  // is listed, and a direction without bars gives no row of diameter 0.
  if (f.TopDiameterX != 0) bars.push_back(Row(8, f.TopMarkX, f.TopCountX, f.TopDiameterX, H - 60, lx, H - 60));
  if (f.TopDiameterY != 0) bars.push_back(Row(8, f.TopMarkY, f.TopCountY, f.TopDiameterY, H - 60, ly, H - 60));
  if (f.ColumnBarDiameter != 0) {
    const double anchor = fr.Mm(f.Depth > f.FootingHeight ? f.Depth : f.FootingHeight);
    // Each face of the pair its row, each face of the other pair the bars
    // between its two corners.
    const int between = std::max(0, f.ColumnBarsOtherSide - 2);
    bars.push_back(Row(5, f.ColumnBarMark, 2 * f.ColumnBarsPerSide + 2 * between, f.ColumnBarDiameter, 100,
                       anchor - 100 + 30.0 * f.ColumnBarDiameter));
    bars.push_back(Row(13, f.TieMark, TieCount(H, f.TieSpacing), f.TieDiameter, fr.Mm(f.ColumnSizeX) - 50,
                       fr.Mm(f.ColumnSizeY) - 50, f.TieDiameter == 6 ? 50 : 60));
  }

  fr.schedule.ScheduleTableMode = true;
  if (!fr.drawSchedule) return;
  DrawSteelSchedule(fr.doc, fr.schedule, schedule, fr.x0 - 500,
                    fr.y0 - H - 1200 - 300.0 * fr.DetailNoteCount(), 25.0);
  fr.schedule.ScheduleTableMode = false;
  schedule.clear();
}

bool DrawFoundationDetail(CadDocument& doc, const Model& model, const KMong& foundation, bool drawSchedule,
                          double x0, double y0, int mode, const EngineeringTables& tables,
                          ScheduleState& schedule) {
  if (mode != kDetailConstruction && mode != kDetailMoments && mode != kDetailReactions) return true;
  // A design older than its reactions or soil data is of no load the model
  // now carries: none of its drawings is made.
  if (!KeptResultStaleText(model, KeptResult::FoundationDesign).empty()) return false;
  FoundationDetailFrame fr(doc, model, foundation, tables, schedule);
  fr.drawSchedule = drawSchedule;
  fr.x0 = x0;
  fr.y0 = y0;
  if (fr.HasPiles() && !fr.pile) return false;

  if (mode == kDetailConstruction) {
    DrawFoundationPlanOutline(fr);
    DrawPilePlan(fr, 0);
    DrawPlanReinforcement(fr);
    DrawPlanBarCallouts(fr);
    DrawFoundationSection1(fr);
    DrawFoundationSection2(fr);
    if (!DrawFoundationNotes(fr)) return false;
    FillFoundationSchedule(fr);
    MarkFailedDesign(fr, model);
    return true;
  }
  DrawFoundationPlanOutline(fr);
  if (fr.HasPiles()) DrawPilePlan(fr, mode - 1);
  // The row that bends the cap most, named, not merely the first.
  const int row = GoverningMomentRow(fr.f);
  if (!DrawCapMomentDiagrams(fr, row)) return false;
  Text(doc, "Biểu đồ mô men: tổ hợp " + std::to_string(row), fr.x0,
       fr.y0 - fr.Mm(fr.f.FootingHeight) / 2 - 1000 - 200 - 2 * kTextHeight, kTextHeight, 2, "VnArialH");
  return true;
}

}  // namespace zeb
