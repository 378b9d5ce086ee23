// Sections 1-1 and 2-2 of the foundation detail drawing and the general
// notes under section 2-2. The two sections are one routine: section 2-2 is
// section 1-1 with X and Y exchanged and the differences its View lists.

#include <charconv>
#include <cmath>
#include <string>

#include "cad/draw.h"
#include "core/text.h"
#include "foundation/detail_drawing.h"
#include "foundation/detail_drawing_parts.h"
#include "foundation/foundation_steel.h"

namespace zeb {

using namespace detail_drawing;

namespace {

// What one section takes from the foundation: its horizontal axis is the
// plan's X (section 1-1) or Y (section 2-2).
struct SectionView {
  bool alongX;                // section 1-1
  double W;                   // cap length, mm
  float ecc, columnSize;      // column offset and size, m
  const std::vector<double>* piles;  // PX or PY
  double lineLift;            // t: the bars drawn as a line lie at yb + 50 + t
  double dotY;                // the bars seen end on, above yb
  int dotCount, dotMark, dotDiameter;
  double dotSpacing;          // mm
  bool topMesh;               // the condition of the top mesh
  bool topUpper;              // the top bars drawn as the line are the upper layer
  int topDotCount;
  double topDotSpacing;       // mm
  int topMark, topDiameter;
  double topSpacing;          // mm, of the callout
  std::string mark;
};

SectionView ViewOf(const FoundationDetailFrame& fr, bool alongX) {
  const KMong& f = fr.f;
  if (alongX) {
    const bool upper = f.PlanSizeX >= f.PlanSizeY;
    return {true, fr.Mm(f.PlanSizeX), f.ColumnOffsetX, f.ColumnSizeX, &fr.PX, upper ? 10.0 : 40.0, 72,
            f.BottomCountY, f.BottomMarkY, f.BottomDiameterY, fr.U, f.TopDiameterX != 0, upper, f.TopCountY,
            Millimetres(f.TopSpacingY), f.TopMarkX, f.TopDiameterX, Millimetres(f.TopSpacingX), f.SectionMark1};
  }
  const bool upper = f.PlanSizeY > f.PlanSizeX;
  return {false, fr.Mm(f.PlanSizeY), f.ColumnOffsetY, f.ColumnSizeY, &fr.PY, upper ? 10.0 : 40.0, 70,
         f.BottomCountX, f.BottomMarkX, f.BottomDiameterX, fr.M, f.TopDiameterY != 0, upper, f.TopCountX,
         Millimetres(f.TopSpacingX), f.TopMarkY, f.TopDiameterY, Millimetres(f.TopSpacingY), f.SectionMark2};
}

// The break line across a cut, centred on xc at height y, from a to b.
void BreakLine(CadDocument& doc, double a, double xc, double y, double b) {
  Lines(doc, {a, y, xc - 30, y, xc - 10, y + 20, xc + 10, y - 20, xc + 30, y, b, y});
}

// The heights of the column ties from the top (ys - 50) every `step` down to
// the last at or above `lowest`; the first is always drawn, and only the
// first when the step is not positive (it would never reach the foot).
std::vector<double> TieLevels(double ys, double step, double lowest) {
  std::vector<double> levels{ys - 50};
  if (step > 0)
    for (int k = 1; ys - 50 - k * step >= lowest; ++k) levels.push_back(ys - 50 - k * step);
  return levels;
}

void DrawSection(FoundationDetailFrame& fr, const SectionView& v) {
  const KMong& f = fr.f;
  CadDocument& doc = fr.doc;
  const double xs = fr.x0, ys = fr.y0, W = v.W, H = fr.H;
  const double yc = ys - 200, yb = yc - H;
  const double xc = xs + W / 2 + fr.Mm(v.ecc), c = fr.Mm(v.columnSize) / 2;
  const double xl = xc - c, xr = xc + c;

  // 1. Outline and the break over the column stub.
  doc.currentColor = 7;
  Lines(doc, {xl, ys, xl, yc, xs, yc, xs, yb, xs + W, yb, xs + W, yc, xr, yc, xr, ys});
  const double overhang = v.alongX ? 50 : 100;
  BreakLine(doc, xl - overhang, xc, ys, xr + overhang);

  // 2. The lean-concrete bed hangs 100 below the cap.
  CadRef bed = 0;
  DrawRect(doc, bed, xs - 50, yb, W + 100, -100);
  CadEntity& b = *doc.Find(bed);
  b.fill = 12;
  b.hatchPattern = "AR-CONC";
  b.hatchScale = 0.8;

  // 3. Pile heads.
  doc.currentColor = 3;
  const std::vector<double>& P = *v.piles;
  if (fr.HasPiles())
    for (std::size_t i = 1; i < P.size(); ++i) DrawPileStub(doc, xs + P[i], yb + 50, fr.Mm(fr.d));

  // 4. Dimensions: the pile chain below, thickness and bed on the left.
  doc.currentColor = 1;
  if (P.size() > 1) {
    double prev = xs;
    for (std::size_t i = 1; i < P.size(); ++i) {
      Dimension(doc, prev, yb - 400, xs + P[i], yb - 400, xs + P[i], yb - 600);
      prev = xs + P[i];
    }
    Dimension(doc, prev, yb - 400, xs + W, yb - 400, xs + W, yb - 600);
  }
  Dimension(doc, xs, yb - 400, xs + W, yb - 400, xs + W, yb - 800);
  Dimension(doc, xs, yc, xs, yb, xs - 200, yb);
  Dimension(doc, xs, yb, xs, yb - 100, xs - 200, yb - 100);

  // 5, 6. Level mark and level of the cap top.
  Line(doc, xs - 300, yc, xs - 650, yc);
  Line(doc, xs - 575, yc, xs - 575, ys + 50);
  Lines(doc, {xs - 575, ys - 150, xs - 650, ys - 125, xs - 500, ys - 125});
  Line(doc, xs - 650, ys - 50, xs - 300, ys - 50);
  CadRef arrow = 0;
  DrawPolyline3D(doc, {xs - 575, xs - 650, xs - 575, xs - 575}, {yc, ys - 125, ys - 125, yc}, {0, 0, 0, 0},
                 arrow);
  doc.Find(arrow)->fill = 1;
  // The level in metres, whatever the model's length unit.
  CadEntity& level =
      Text(doc, LevelText(static_cast<float>(fr.Mm(f.CapTopLevel) / 1000)), xs - 550, ys - 50, kTextHeight, 2, "Arial");
  level.hAlign = kAlignLeft;
  level.vAlign = kAlignBottom;

  // 7, 8. Bottom mesh: one set as a line, the other as dots centred in the
  // cap, with leaders down to the last two dots.
  doc.currentColor = 4;
  Line(doc, xs + 25, yb + 50 + v.lineLift, xs + W - 25, yb + 50 + v.lineLift);
  const double s = v.dotSpacing;
  const int n = v.dotCount;
  const double f0 = xs + 25 + std::fabs((W - 50) - s * (n - 1)) / 2;
  DotRow(doc, f0, s, n, yb + v.dotY);
  doc.currentColor = 1;
  Line(doc, f0 + (n - 2) * s, yb + 250, f0 + (n - 2) * s, yb + 80);
  Line(doc, f0 + (n - 1) * s, yb + 250, f0 + (n - 1) * s, yb + 80);
  Line(doc, f0 + (n - 2) * s, yb + 250, xs + W + 400, yb + 250);
  Bubble(doc, xs + W + 480, yb + 250, v.dotMark);
  Callout(doc, MeshCalloutText(v.dotDiameter, s, false), xs + W + 100, yb + 250);

  // 9. Top mesh: a bar bent down at both ends, the other set as dots.
  if (v.topMesh) {
    doc.currentColor = 4;
    const double T = v.topDotSpacing;
    const int m = v.topDotCount;
    const double ft = xs + 25 + std::fabs((W - 50) - T * (m - 1)) / 2;
    const double side = v.alongX ? -1 : 1;
    const double q = xs + W / 2 + side * (c + 200);
    const double bar = v.topUpper ? yc - 25 : yc - 55;
    Lines(doc, {xs + 25, yb + 60, xs + 25, bar, xs + W - 25, bar, xs + W - 25, yb + 60});
    DotRow(doc, ft, T, m, yc - 45);
    Line(doc, q, bar - 30, q, yc + 175, 1);
    Tick(doc, q, bar);
    doc.currentColor = 1;
    if (v.alongX) {
      Line(doc, q, yc + 175, q - 450, yc + 175);
      Bubble(doc, q - 530, yc + 175, v.topMark);
      Callout(doc, MeshCalloutText(v.topDiameter, v.topSpacing, false), q - 400, yc + 175);
    } else {
      Line(doc, q, yc + 175, q + 400, yc + 175);
      Bubble(doc, q + 480, yc + 175, v.topMark);
      Callout(doc, MeshCalloutText(v.topDiameter, v.topSpacing, false), q + 100, yc + 175);
    }
  }

  // 10, 11. Column starter bars and ties, with their callouts.
  const double tie = Millimetres(f.TieSpacing);
  if (f.ColumnBarDiameter != 0) {
    // The cut along the pair of faces holding the starter bars shows them
    // in a row; the other shows that pair's two faces edge on.
    const bool rowInView = v.alongX == (f.ColumnBarsAlongX != 0);
    doc.currentColor = 4;
    if (!rowInView) {
      Lines(doc, {xl + 25, ys, xl + 25, yb + 150, xl - 75, yb + 150});
      Lines(doc, {xr - 25, ys, xr - 25, yb + 150, xr + 75, yb + 150});
      // The other pair's bars between those two faces' corners.
      const int m = f.ColumnBarsOtherSide;
      for (int j = 1; j + 1 < m; ++j) {
        const double x = xl + 25 + j * (2 * c - 50) / (m - 1);
        Line(doc, x, ys, x, yb + 150);
      }
    } else {
      const int bars = f.ColumnBarsPerSide;
      const double step = bars > 1 ? (2 * c - 50) / (bars - 1) : 0;
      for (int i = 0; i < bars; ++i) {
        const double x = xl + 25 + i * step;
        Line(doc, x, ys, x, yb + 150);
        Tick(doc, x, yc + 125);
      }
    }
    doc.currentColor = 4;
    for (double y : TieLevels(ys, tie, yb + 150)) Line(doc, xl + 25, y, xr - 25, y);
    if (rowInView) {
      doc.currentColor = 1;
      Line(doc, xr, yc + 125, xl - 450, yc + 125);
      Bubble(doc, xl - 530, yc + 125, f.ColumnBarMark);
      Callout(doc, std::to_string(f.ColumnBarsPerSide) + "Ø" + std::to_string(f.ColumnBarDiameter), xl - 400,
              yc + 125);
    }
  }
  if (v.alongX) {
    doc.currentColor = 1;
    const double xq = xc + c / 2;
    Line(doc, xq, ys - 50 - 2 * tie - 30, xq, yc + 175);
    Line(doc, xq, yc + 175, xr + 450, yc + 175);
    Tick(doc, xq, ys - 50 - tie);
    Tick(doc, xq, ys - 50 - 2 * tie);
    CadRef circle = 0;
    DrawCircle(doc, circle, xr + 530, yc + 175, kBubbleRadius);
    Text(doc, std::to_string(f.TieMark), xr + 500, yc + 125, kTextHeight, 2, "Arial");
    Callout(doc, TieCalloutText(f.TieDiameter, tie), xr + 100, yc + 175);
  }

  // 12. Title.
  Text(doc, "%%u" + v.mark + "-" + v.mark, xs + W / 2 - 70, yb - 950, kTitleHeight, 4);
}

// A capacity or strength (a single) in its shortest decimal form.
std::string SingleText(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  double widened = 0;
  ParseDouble(std::string_view(buf, r.ptr - buf), widened);
  return GeneralNumberText(widened);
}

// A pile capacity (the model's force unit) in tonnes, to the kilogram.
std::string TonnesText(const FoundationDetailFrame& fr, float capacity) {
  return GeneralNumberText(std::round(capacity * fr.unitT * 1000) / 1000);
}

}  // namespace

void DrawPileStub(CadDocument& doc, double x, double y, double w) {
  Line(doc, x - w / 2, y, x + w / 2, y);
  Line(doc, x - w / 2, y, x - w / 2, y - 400);
  Line(doc, x + w / 2, y, x + w / 2, y - 400);
  BreakLine(doc, x - w / 2 - 50, x, y - 400, x + w / 2 + 50);
  Line(doc, x - w / 4, y, x - w / 2, y + 200, 4);
  Line(doc, x + w / 4, y, x + w / 2, y + 200, 4);
}

void DrawFoundationSection1(FoundationDetailFrame& fr) {
  fr.y0 -= 1000;
  fr.H = fr.Mm(fr.f.FootingHeight);
  DrawSection(fr, ViewOf(fr, true));
}

void DrawFoundationSection2(FoundationDetailFrame& fr) {
  // From section 1-1's origin back to the plan's, then right of the plan.
  fr.x0 += fr.Mm(fr.f.PlanSizeX) + 1500;
  fr.y0 += 1000 + fr.Mm(fr.f.PlanSizeY) + 200;
  DrawSection(fr, ViewOf(fr, false));
}

bool DrawFoundationNotes(FoundationDetailFrame& fr) {
  const KMong& f = fr.f;
  const EngineeringTables& t = fr.tables;
  const int grade = f.ConcreteGrade, group = f.MainSteelGroup;
  if (grade < 1 || grade >= static_cast<int>(t.GradeNames5574.size()) ||
      grade >= static_cast<int>(t.ConcreteTable5574.size()) || group < 1 ||
      group >= static_cast<int>(t.RebarGroupNames.size()) || group >= static_cast<int>(t.RebarTable.size()))
    return false;
  fr.DetailNotes.assign(1, "");
  if (fr.HasPiles() && fr.pile)
    fr.DetailNotes.push_back("- Sức chịu tải dự kiến của cọc   " + TonnesText(fr, fr.pile->CompressionCapacity) +
                             "Tấn; sức chịu tải kéo dự kiến của cọc Rn=" + TonnesText(fr, fr.pile->UpliftCapacity) +
                             " Tấn");
  fr.DetailNotes.push_back("- Bê tông mác   " + t.GradeNames5574[grade] + " có cường độ Rn=" +
                           SingleText(t.ConcreteTable5574[grade].Rn) + " Kg/cm2");
  fr.DetailNotes.push_back("- Cốt thép nhóm " + t.RebarGroupNames[group] + "  có cường độ Ra=" +
                           SingleText(t.RebarTable[group].Compressive) + " kg/cm2");
  fr.DetailNotes.push_back("- Thép đáy tính với chiều cao làm việc h0=" + FloatToField(0, fr.Mm(static_cast<float>(EffectiveDepth(f)))) +
                           " mm (h=" + FloatToField(0, fr.Mm(f.FootingHeight)) + " mm, a=" +
                           FloatToField(0, fr.Mm(f.CoverA1)) + " mm)");
  fr.DetailNotes.push_back("- Lót móng bằng bê tông gạch vỡ mác #50 dày 100 mm");

  const double xs = fr.x0, yb = fr.y0 - 200 - fr.H;
  Text(fr.doc, "%%uGhi chú:", xs, yb - 1200, kTitleHeight, 4, "VnArialH");
  for (std::size_t i = 1; i <= fr.DetailNoteCount(); ++i)
    Text(fr.doc, fr.DetailNotes[i], xs + 100, yb - 1350 - 100.0 * (i - 1), kTextHeight, 2, "VnArialH");
  return true;
}

}  // namespace zeb
