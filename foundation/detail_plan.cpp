// The plan of the foundation detail drawing: outline and column, piles with
// their dimension chains and section marks, the reinforcement seen from above
// and the callouts of the bottom bars.

#include <algorithm>
#include <cmath>

#include "cad/draw.h"
#include "core/text.h"
#include "foundation/detail_drawing.h"
#include "foundation/detail_drawing_parts.h"

namespace zeb {

using namespace detail_drawing;

namespace {

// The plan's frame in mm: edges and column faces.
struct PlanFrame {
  double x0, y0, xE, yN, cx, cy, xL, xR, yB, yT;
};

PlanFrame PlanOf(const FoundationDetailFrame& fr) {
  const KMong& f = fr.f;
  PlanFrame p{};
  p.x0 = fr.x0;
  p.y0 = fr.y0;
  p.xE = fr.x0 + fr.Mm(f.PlanSizeX);
  p.yN = fr.y0 + fr.Mm(f.PlanSizeY);
  p.cx = fr.x0 + fr.Mm(f.PlanSizeX) / 2 + fr.Mm(f.ColumnOffsetX);
  p.cy = fr.y0 + fr.Mm(f.PlanSizeY) / 2 + fr.Mm(f.ColumnOffsetY);
  p.xL = p.cx - fr.Mm(f.ColumnSizeX) / 2;
  p.xR = p.cx + fr.Mm(f.ColumnSizeX) / 2;
  p.yB = p.cy - fr.Mm(f.ColumnSizeY) / 2;
  p.yT = p.cy + fr.Mm(f.ColumnSizeY) / 2;
  return p;
}

// The distinct values of list[1..] (m; closer than 1e-5 m counts as the
// same, the first kept), ascending, in mm plus shift.
// The tolerance is taken in metres whatever the model's unit.
std::vector<double> DistinctPositions(const FoundationDetailFrame& fr, const std::vector<float>& list,
                                      double shift) {
  std::vector<float> kept{0};
  for (std::size_t i = 1; i < list.size(); ++i) {
    bool seen = false;
    for (std::size_t j = 1; j < kept.size() && !seen; ++j) seen = std::fabs(fr.Mm(list[i]) - fr.Mm(kept[j])) < 0.01;
    if (!seen) kept.push_back(list[i]);
  }
  std::sort(kept.begin() + 1, kept.end());
  std::vector<double> out{0};
  for (std::size_t i = 1; i < kept.size(); ++i) out.push_back(fr.Mm(kept[i]) + shift);
  return out;
}

// A chain from `start` through start + P[1..] to `end` along one edge, then
// the overall dimension one step further out. `along` tells whether the
// chain runs along x (measured points on y = at) or along y (on x = at);
// `out` is the signed distance from the edge to the chain's line.
void Chain(CadDocument& doc, const std::vector<double>& P, double start, double end, double at, double out,
           bool along) {
  auto dim = [&](double a, double b, double offset) {
    if (along) Dimension(doc, a, at, b, at, b, at + offset);
    else Dimension(doc, at, a, at, b, at + offset, b);
  };
  // Without piles the chain would repeat the overall dimension.
  if (P.size() > 1) {
    double prev = start;
    for (std::size_t i = 1; i < P.size(); ++i) {
      dim(prev, start + P[i], out);
      prev = start + P[i];
    }
    dim(prev, end, out);
  }
  dim(start, end, 2 * out);
}

}  // namespace

void DrawFoundationPlanOutline(FoundationDetailFrame& fr) {
  const KMong& f = fr.f;
  const PlanFrame p = PlanOf(fr);
  CadDocument& doc = fr.doc;
  CadRef rect = 0;
  DrawRect(doc, rect, p.x0, p.y0, fr.Mm(f.PlanSizeX), fr.Mm(f.PlanSizeY));
  doc.Find(rect)->color = 7;
  DrawRect(doc, rect, p.xL, p.yB, fr.Mm(f.ColumnSizeX), fr.Mm(f.ColumnSizeY));
  doc.Find(rect)->color = 6;
  const int keep = doc.currentColor;
  doc.currentColor = 1;
  Dimension(doc, p.xL, p.yB, p.xL, p.yT, p.xL - 200, p.yT);
  Dimension(doc, p.xL, p.yB, p.xR, p.yB, p.xR, p.yB - 200);
  Dimension(doc, p.x0, p.yB, p.xL, p.yB, p.xR, p.yB - 200);
  Dimension(doc, p.xL, p.y0, p.xL, p.yB, p.xL - 200, p.yT);
  doc.currentColor = keep;
}

void DrawPilePlan(FoundationDetailFrame& fr, int labelMode) {
  const KMong& f = fr.f;
  const PlanFrame p = PlanOf(fr);
  CadDocument& doc = fr.doc;
  doc.currentColor = 2;
  const double half = fr.Mm(fr.d) / 2;
  std::vector<float> px{0}, py{0};
  for (std::size_t k = 1; k <= f.PileCount(); ++k) {
    const PileRow& pile = f.Piles[k];
    const double xp = p.x0 + fr.Mm(f.PlanSizeX) / 2 + fr.Mm(pile.X);
    const double yp = p.y0 + fr.Mm(f.PlanSizeY) / 2 + fr.Mm(pile.Y);
    CadRef ref = 0;
    if (fr.pile && fr.pile->PileShape == 1) DrawCircle(doc, ref, xp, yp, half);
    else DrawRect(doc, ref, xp - half, yp - half, 2 * half, 2 * half);
    CadEntity& e = *doc.Find(ref);
    e.color = 3;
    e.lineProperty = 104;
    std::string label;
    if (labelMode == 1) label = std::to_string(pile.Number);
    if (labelMode == 2) {
      float largest = pile.Reactions[1];
      for (int r = 2; r <= kFoundationSlots; ++r) largest = std::max(largest, pile.Reactions[r]);
      label = FloatToFieldSingle(1, largest);
    }
    if (!label.empty()) Text(doc, label, xp, yp, 1.25 * kTextHeight, 2);
    px.push_back(pile.X);
    py.push_back(pile.Y);
  }
  fr.PX = DistinctPositions(fr, px, fr.Mm(f.PlanSizeX) / 2);
  fr.PY = DistinctPositions(fr, py, fr.Mm(f.PlanSizeY) / 2);

  doc.currentColor = 1;
  Chain(doc, fr.PX, p.x0, p.xE, p.y0, -200, true);
  Chain(doc, fr.PY, p.y0, p.yN, p.xE, 200, false);

  doc.currentColor = 4;
  const double midY = p.y0 + fr.Mm(f.PlanSizeY) / 2, midX = p.x0 + fr.Mm(f.PlanSizeX) / 2;
  Text(doc, "%%u " + f.SectionMark1, p.x0 - 150, midY, kTitleHeight, 4);
  Text(doc, "%%u " + f.SectionMark1, p.xE + 450, midY, kTitleHeight, 4);
  Text(doc, f.SectionMark2 + "|", midX, p.y0 - 600, kTitleHeight, 4);
  Text(doc, f.SectionMark2 + "|", midX, p.yN + 50, kTitleHeight, 4);
}

void DrawPlanReinforcement(FoundationDetailFrame& fr) {
  const KMong& f = fr.f;
  if (f.ColumnBarDiameter == 0) return;
  const PlanFrame p = PlanOf(fr);
  CadDocument& doc = fr.doc;
  CadRef rect = 0;
  DrawRect(doc, rect, p.xL + 25, p.yB + 25, fr.Mm(f.ColumnSizeX) - 50, fr.Mm(f.ColumnSizeY) - 50);
  doc.Find(rect)->color = 4;

  // Starter bars on the pair of faces the record names (parallel to Y, or
  // to X); a single bar stands at the first place (the step would divide by
  // zero).
  const int n = f.ColumnBarsPerSide;
  const bool alongX = f.ColumnBarsAlongX != 0;
  const double first = alongX ? p.xL + 37 : p.yB + 37, last = alongX ? p.xR - 37 : p.yT - 37;
  const double step = n > 1 ? (last - first) / (n - 1) : 0;
  for (int i = 0; i < n; ++i) {
    if (alongX) {
      DrawFilledDot(doc, 4, first + i * step, p.yB + 37, kDotDiameter);
      DrawFilledDot(doc, 4, first + i * step, p.yT - 37, kDotDiameter);
    } else {
      DrawFilledDot(doc, 4, p.xL + 37, first + i * step, kDotDiameter);
      DrawFilledDot(doc, 4, p.xR - 37, first + i * step, kDotDiameter);
    }
  }
  // The other pair's bars between its corners (the pair's first and last
  // dots), evenly, at the same 37 mm from their faces.
  const int m = f.ColumnBarsOtherSide;
  const double from = alongX ? p.yB + 37 : p.xL + 37, to = alongX ? p.yT - 37 : p.xR - 37;
  for (int j = 1; j + 1 < m; ++j) {
    const double u = from + j * (to - from) / (m - 1);
    if (alongX) {
      DrawFilledDot(doc, 4, p.xL + 37, u, kDotDiameter);
      DrawFilledDot(doc, 4, p.xR - 37, u, kDotDiameter);
    } else {
      DrawFilledDot(doc, 4, u, p.yB + 37, kDotDiameter);
      DrawFilledDot(doc, 4, u, p.yT - 37, kDotDiameter);
    }
  }

  const double K = f.PlanSizeX > f.PlanSizeY ? fr.Mm(f.PlanSizeY) / 2 : fr.Mm(f.PlanSizeX) / 2;
  doc.currentColor = 7;
  Line(doc, p.xE - K, p.yN, p.xE, p.yN - K);

  doc.currentColor = 4;
  Line(doc, p.xE - 25, p.yN - 50, p.xE - K + 50, p.yN - 50);
  for (int i = 2; i <= f.BottomCountX; ++i) {
    const double y = p.yN - 50 - (i - 1) * fr.M;
    if (y < p.yN - K) break;
    Line(doc, p.xE - 25, y, p.xE - K + 50 + (i - 1) * fr.M, y);
  }
  Line(doc, p.xE - 50, p.yN - 25, p.xE - 50, p.yN - K + 50);
  for (int i = 2; i <= f.BottomCountY; ++i) {
    const double x = p.xE - 50 - (i - 1) * fr.U;
    if (x < p.xE - K) break;
    Line(doc, x, p.yN - 25, x, p.yN - K + 50 + (i - 1) * fr.U);
  }
}

void DrawPlanBarCallouts(FoundationDetailFrame& fr) {
  const KMong& f = fr.f;
  const PlanFrame p = PlanOf(fr);
  CadDocument& doc = fr.doc;
  const double M = fr.M, U = fr.U, xE = p.xE, yN = p.yN;

  // Bars along X, between the second and third bar along Y.
  const double a = xE - 50 - 1.5 * U;
  Line(doc, a - 35, yN - 85, a + 35, yN - 15, 3);
  doc.currentColor = 1;
  Lines(doc, {a, yN - 90, a, yN + 250, a - 450, yN + 250});
  Bubble(doc, a - 530, yN + 250, f.BottomMarkX);
  Callout(doc, MeshCalloutText(f.BottomDiameterX, M, true), a - 400, yN + 250);

  // Bars along Y: a leader across the first two of them.
  const double b = yN - 50 - 1.5 * M, e = xE - 50 - 0.5 * U;
  Line(doc, xE - 10, b, xE - 50 - U - 40, b);
  Tick(doc, xE - 50, b);
  Tick(doc, xE - 50 - U, b);
  Lines(doc, {e, b, e, yN + 250, e + 400, yN + 250});
  Bubble(doc, e + 480, yN + 250, f.BottomMarkY);
  Callout(doc, MeshCalloutText(f.BottomDiameterY, U, true), e + 50, yN + 250);
}

}  // namespace zeb
