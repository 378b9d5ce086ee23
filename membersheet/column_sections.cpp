#include "membersheet/column_sections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dxf/entities.h"
#include "membersheet/column_geometry.h"

namespace zeb {

namespace {

// The level (m) of a row's start or end in the column.
bool RowLevels(const cot_l_t& col, const MemberBarRow& row, double& start, double& end) {
  if (!HasSegment(col, row.StartSpan) || !HasSegment(col, row.EndSpan)) return false;
  start = col.SegZ1[row.StartSpan] + row.StartOffset;
  end = col.SegZ1[row.EndSpan] + row.EndOffset;
  return true;
}

ColumnBarSlot SlotOf(const MemberBarRow& row) { return {row.BarCount, row.RowNumber, row.Diameter}; }
ColumnTieSlot TieOf(const MemberBarRow& row) { return {row.RowNumber, row.Diameter, row.Spacing}; }

// Appends the sections of the cuts of one column to `sections`, merging each
// with the first equal section already there; the cuts go to `cuts`.
void AddColumnCuts(const cot_l_t& col, std::vector<SectionCut>& cuts, std::vector<ColumnSection>& sections) {
  for (int s = 1; s <= col.SegmentCount(); ++s) {
    const ColumnSection section = ColumnSectionAt(col, s);
    SectionCut cut;
    cut.CutStation = col.SegX1[s];
    cut.CutLevel = col.SegZ1[s] + (col.SegZ2[s] - col.SegZ1[s]) / 3;
    int u = 1;
    while (u < static_cast<int>(sections.size()) && !SameColumnSection(sections[u], section)) ++u;
    if (u == static_cast<int>(sections.size())) {
      sections.push_back(section);
      sections.back().Number = u;
    }
    cut.CutNumber = u;
    cuts.push_back(cut);
  }
}

}  // namespace

ColumnSection ColumnSectionAt(const cot_l_t& col, int s) {
  ColumnSection section;
  section.Width = col.SegSectionWidth[s];
  section.Depth = col.SegSectionDepth[s];
  const double zc = col.SegZ1[s] + (col.SegZ2[s] - col.SegZ1[s]) / 3;
  double start = 0, end = 0;
  if (col.TieZoneCount() >= 1) section.Tie = TieOf(col.Ties[1]);
  for (int t = col.TieZoneCount(); t >= 1; --t) {
    if (RowLevels(col, col.Ties[t], start, end) && start <= zc && zc < end) {
      section.Tie = TieOf(col.Ties[t]);
      break;
    }
  }
  for (int r = 1; r <= col.MainBarCount(); ++r) {
    const MemberBarRow& row = col.MainBars[r];
    if (!RowLevels(col, row, start, end) || zc < start || zc > end) continue;
    if (row.BarKind == 0) section.RoundBars = SlotOf(row);
    if (row.BarKind != 1) continue;
    if (row.Layer == 1) section.FaceBars = SlotOf(row);
    if (row.Layer == 2) section.InnerBars = SlotOf(row);
    if (row.Layer == 3) section.CentreBars = SlotOf(row);
    if (row.Layer == 4) section.DepthBars = SlotOf(row);
    if (row.Layer == 5) section.DepthInnerBars = SlotOf(row);
  }
  return section;
}

bool SameColumnSection(const ColumnSection& a, const ColumnSection& b) {
  return a.Width == b.Width && a.Depth == b.Depth && a.RoundBars == b.RoundBars && a.FaceBars == b.FaceBars &&
         a.InnerBars == b.InnerBars && a.CentreBars == b.CentreBars && a.DepthBars == b.DepthBars && a.DepthInnerBars == b.DepthInnerBars && a.Tie.RowNumber == b.Tie.RowNumber &&
         a.Tie.Diameter == b.Tie.Diameter;
}

void BuildColumnSections(MemberSheetRun& run, int c) {
  cot_l_t& col = run.MemberColumns[c];
  col.SectionCuts.assign(1, SectionCut{});
  col.Sections.assign(1, ColumnSection{});
  AddColumnCuts(col, col.SectionCuts, col.Sections);
}

void BuildAllColumnSections(MemberSheetRun& run) {
  run.CombinedColumnCuts.assign(1, SectionCut{});
  run.CombinedColumnSections.assign(1, ColumnSection{});
  for (int c = 1; c <= run.MemberColumnCount; ++c)
    AddColumnCuts(run.MemberColumns[c], run.CombinedColumnCuts, run.CombinedColumnSections);
}

BeamPoint ColumnSectionOrigin(const MemberSheetRun& run, int c, int u) {
  const cot_l_t& col = run.MemberColumns[c];
  const double k = ElevationScale(run);
  return {ColumnRightX(col) * k + 40, ColumnTop(col) * k - 80.0 * (u - 1)};
}

BeamPoint CombinedColumnSectionOrigin(const MemberSheetRun& run, int i) {
  const double k = ElevationScale(run);
  const int place = (i - 1) % 5 + 1, row = (i - 1) / 5;
  const int beamSections = static_cast<int>(run.CombinedSections.size()) - 1;
  return {RightmostBeamX(run.MemberBeams, run.MemberBeamCount) * k + 80.0 * place,
          (HighestColumnTop(run.MemberColumns, run.MemberColumnCount) -
           80.0 * (beamSections / 5 + 1) / run.tables.SectionScale) * k - 80.0 * row};
}

namespace {

constexpr double kTextHeight = 2.5;
// The gap between a section's face and the label of a callout beside it.
constexpr double kLabelClearance = 1;

// Draws one section; the frame of its corners and insets.
class SectionPainter {
 public:
  SectionPainter(std::string& out, const MemberSheetRun& run, const ColumnSection& s, BeamPoint o)
      : out_(out), t_(run.tables), s_(s), o_(o) {
    const double ks = 1000.0 / t_.SectionScale;
    w_ = s.Depth * ks;
    hgt_ = s.Width * ks;
    tieIn_ = 20.0 / t_.SectionScale;
    barIn_ = 40.0 / t_.SectionScale;
  }

  void Rectangle(int title) {
    const double x0 = o_.X, y0 = o_.Y;
    Box(t_.LayerNames[1], 0);
    Box(t_.LayerNames[2], tieIn_);
    if (s_.RoundBars.BarCount != 0) RoundBars();
    if (s_.FaceBars.BarCount != 0) FaceBars();
    if (s_.InnerBars.BarCount != 0) InnerBars();
    if (s_.CentreBars.BarCount != 0) CentreBars();
    double below = Yb(0) - 2 * kTextHeight;
    if (s_.DepthBars.BarCount >= 2) DepthBars(s_.DepthBars, 0, below);
    // The width dimension's text stands over its line 10 under the section
    // (a label text height up, middle aligned): an inner row's callout that
    // would stand on it goes under it.
    const double h = t_.LabelTextHeight, dimBottom = Yb(0) - 10 + h / 2, dimTop = Yb(0) - 10 + 1.5 * h;
    if (below + 1.5 * kTextHeight > dimBottom - 0.5 && below - kTextHeight < dimTop)
      below = std::min(below, dimBottom - 0.5 - 1.5 * kTextHeight);
    if (s_.DepthInnerBars.BarCount >= 2) DepthBars(s_.DepthInnerBars, 50.0 / t_.SectionScale, below);
    // 7.5 over the section, or a quarter text height clear over the labels
    // of the callouts that rise over it.
    const double y = std::max(y0 + 7.5, labelsTop_ + kTextHeight / 4 + kTextHeight / 2);
    Text(t_.LayerNames[5], "%%u" + std::to_string(title) + "-" + std::to_string(title), x0 + w_ / 2, y);
  }

  double Right() const { return right_; }

  void Circle(int title) {
    const double x0 = o_.X, y0 = o_.Y, r = w_ / 2;
    const std::string &outline = t_.LayerNames[1], &bars = t_.LayerNames[2], &text = t_.LayerNames[3];
    Ring(outline, x0, y0, r);
    Ring(bars, x0, y0, r - tieIn_);
    const int n = s_.RoundBars.BarCount;
    double xn = 0, yn = 0;
    for (int j = 1; j <= n; ++j) {
      const double a = 2 * std::numbers::pi * j / n;
      xn = x0 + (r - barIn_) * std::cos(a), yn = y0 + (r - barIn_) * std::sin(a);
      WriteDxfDisc(out_, bars, xn, yn, 0.5, 0);
    }
    // The leader runs from the hoop out past the outline, and its texts
    // stand outside, clear of the outline.
    const double xt = x0 - r + tieIn_, xo = x0 - r - kLabelClearance;
    const std::string spacing = "a" + std::to_string(s_.Tie.Spacing);
    const double lw = Lw(spacing);
    Line(text, xt, y0, xo - lw, y0);
    Ring(outline, xo - lw - kTextHeight, y0, kTextHeight);
    Text(text, std::to_string(s_.Tie.RowNumber), xo - lw - kTextHeight, y0);
    Text(text, "%%c" + std::to_string(s_.Tie.Diameter), xo - lw / 2, y0 + kTextHeight);
    Text(text, spacing, xo - lw / 2, y0 - kTextHeight);
    if (n > 0) {
      const std::string label = BarLabel(s_.RoundBars);
      const double xl = xn + 10 * std::cos(std::numbers::pi / 3), yl = yn + 10 * std::sin(std::numbers::pi / 3);
      const double lwb = BarLw(label);
      Line(text, xn, yn, xl, yl);
      Line(text, xl, yl, xl + lwb, yl);
      Ring(outline, xl + lwb + kTextHeight, yl, kTextHeight);
      Text(text, std::to_string(s_.RoundBars.RowNumber), xl + lwb + kTextHeight, yl);
      Text(text, label, xl + lwb / 2, yl + kTextHeight);
    }
    Text(t_.LayerNames[5], "%%u" + std::to_string(title) + "-" + std::to_string(title), x0, y0 + w_ / 4 + 15);
  }

 private:
  double Lw(const std::string& text) const {
    return static_cast<double>(text.size()) * t_.StyleWidthFactors[4] * kTextHeight;
  }
  double BarLw(const std::string& label) const {
    return DxfBarLabelLength(label) * t_.StyleWidthFactors[4] * kTextHeight;
  }
  static std::string BarLabel(const ColumnBarSlot& slot) {
    return DxfBarLabel(slot.BarCount, slot.Diameter);
  }
  void Text(std::string_view layer, std::string_view text, double x, double y) {
    right_ = std::max(right_, x + DxfBarLabelLength(text) * kTextHeight * t_.StyleWidthFactors[4] / 2);
    WriteDxfTextMiddle(out_, layer, text, x, y, kTextHeight, 0, t_.StyleWidthFactors[4], t_.StyleNames[2]);
  }
  void Ring(std::string_view layer, double x, double y, double r) {
    right_ = std::max(right_, x + r);
    WriteDxfCircle(out_, layer, x, y, r);
  }
  void Line(std::string_view layer, double x1, double y1, double x2, double y2) {
    right_ = std::max({right_, x1, x2});
    WriteDxfMemberLine(out_, layer, x1, y1, x2, y2);
  }
  void Dot(double x, double y) { WriteDxfDisc(out_, t_.LayerNames[2], x, y, 0.5, 0); }

  // The corners moved `in` inwards: 0 top left, 1 top right, 2 bottom right,
  // 3 bottom left.
  double Xl(double in) const { return o_.X + in; }
  double Xr(double in) const { return o_.X + w_ - in; }
  double Yt(double in) const { return o_.Y - in; }
  double Yb(double in) const { return o_.Y - hgt_ + in; }

  void Box(std::string_view layer, double in) {
    Line(layer, Xl(in), Yt(in), Xr(in), Yt(in));
    Line(layer, Xr(in), Yb(in), Xr(in), Yt(in));
    Line(layer, Xr(in), Yb(in), Xl(in), Yb(in));
    Line(layer, Xl(in), Yt(in), Xl(in), Yb(in));
  }

  // Spacing of m dots over a length; one dot per side has none.
  static double Step(double length, int m) { return m > 1 ? length / (m - 1) : 0; }

  // Diagonals of the bar rectangle, the callout from its centre and the tie's.
  void CentreCallout(const ColumnBarSlot& slot) {
    const std::string& text = t_.LayerNames[3];
    Line(text, Xl(barIn_), Yt(barIn_), Xr(barIn_), Yb(barIn_));
    Line(text, Xr(barIn_), Yt(barIn_), Xl(barIn_), Yb(barIn_));
    const double mx = o_.X + w_ / 2, my = o_.Y - hgt_ / 2, r = hgt_;
    const std::string label = BarLabel(slot);
    const double lw = BarLw(label), xl = mx + r * std::sin(std::numbers::pi / 6), yl = my - r;
    Line(text, mx, my, xl, yl);
    Line(text, xl, yl, xl + lw, yl);
    Text(text, label, xl + lw / 2, yl + kTextHeight);
    Ring(text, xl + lw + kTextHeight, yl, kTextHeight);
    Text(text, std::to_string(slot.RowNumber), xl + lw + kTextHeight, yl);
    TieCallout((Yt(tieIn_) + Yb(tieIn_)) / 2);
  }

  // From the tie's left side at level y out past the section's left face:
  // the label stands clear of the face.
  void TieCallout(double y) {
    const std::string& text = t_.LayerNames[3];
    const std::string label = "%%c" + std::to_string(s_.Tie.Diameter) + "a" + std::to_string(s_.Tie.Spacing);
    const double lw = Lw(label), x = Xl(0) - kLabelClearance;
    Line(text, Xl(tieIn_), y, x - lw, y);
    Text(text, label, x - lw / 2, y + kTextHeight);
    Ring(text, x - lw - kTextHeight, y, kTextHeight);
    Text(text, std::to_string(s_.Tie.RowNumber), x - lw - kTextHeight, y);
  }

  void RoundBars() {
    const int m = s_.RoundBars.BarCount / 4 + 1;
    const double sb = Step(hgt_ - 2 * barIn_, m), sh = Step(w_ - 2 * barIn_, m);
    for (int j = 1; j <= m; ++j) {
      Dot(Xl(barIn_), Yt(barIn_) - (j - 1) * sb);
      Dot(Xr(barIn_), Yt(barIn_) - (j - 1) * sb);
    }
    for (int j = 1; j <= m; ++j) {
      Dot(Xl(barIn_) + (j - 1) * sh, Yt(barIn_));
      Dot(Xl(barIn_) + (j - 1) * sh, Yb(barIn_));
    }
    CentreCallout(s_.RoundBars);
  }

  void FaceBars() {
    const int m = s_.FaceBars.BarCount / 2;
    const double sb = Step(hgt_ - 2 * barIn_, m);
    for (int j = 1; j <= m; ++j) {
      Dot(Xl(barIn_), Yt(barIn_) - (j - 1) * sb);
      Dot(Xr(barIn_), Yt(barIn_) - (j - 1) * sb);
    }
    CentreCallout(s_.FaceBars);
  }

  // A vertical leader from the second dot (the first when there is one) up
  // to a third of the section above the first, for every x of `xs`.
  void Leaders(std::initializer_list<double> xs, double sb, int m, double top) {
    const double from = Yt(barIn_) - (m > 1 ? sb : 0);
    for (const double x : xs) Line(t_.LayerNames[3], x, from, x, top);
  }

  void InnerBars() {
    const int m = s_.InnerBars.BarCount / 2;
    const double sb = Step(hgt_ - 2 * barIn_, m), shift = 50.0 / t_.SectionScale;
    const double xl = Xl(barIn_) + shift, xr = Xr(barIn_) - shift;
    for (int j = 1; j <= m; ++j) {
      Dot(xl, Yt(barIn_) - (j - 1) * sb);
      Dot(xr, Yt(barIn_) - (j - 1) * sb);
    }
    const std::string& text = t_.LayerNames[3];
    const std::string label = BarLabel(s_.InnerBars);
    const double lw = BarLw(label), top = Yt(barIn_) + hgt_ / 3;
    labelsTop_ = std::max(labelsTop_, top + 1.5 * kTextHeight);
    Leaders({xl, xr}, sb, m, top);
    Line(text, xl - lw, top, xr, top);
    Text(text, label, xl - lw / 2, top + kTextHeight);
    Ring(text, xl - lw - kTextHeight, top, kTextHeight);
    Text(text, std::to_string(s_.InnerBars.RowNumber), xl - lw - kTextHeight, top);
  }

  void CentreBars() {
    const int n = s_.CentreBars.BarCount;
    const double x = o_.X + w_ / 2, sb = Step(hgt_ - 2 * barIn_, n);
    for (int j = 1; j <= n; ++j) Dot(x, Yt(barIn_) - (j - 1) * sb);
    const std::string& text = t_.LayerNames[3];
    const std::string label = BarLabel(s_.CentreBars);
    const double lw = BarLw(label), top = Yt(barIn_) + hgt_ / 3;
    labelsTop_ = std::max(labelsTop_, top + 1.5 * kTextHeight);
    Leaders({x}, sb, n, top);
    Line(text, x, top, x + lw, top);
    Text(text, label, x + lw / 2, top + kTextHeight);
    Ring(text, x + lw + kTextHeight, top, kTextHeight);
    Text(text, std::to_string(s_.CentreBars.RowNumber), x + lw + kTextHeight, top);
  }

  // Half on the top face, half on the bottom (`inset` further in for an
  // inner row), evenly between the corner bars; named under the section
  // from the first bottom one, out to the left (the bars' own callout runs
  // down to the right), at `bottom`, which steps down for the next.
  void DepthBars(const ColumnBarSlot& bars, double inset, double& bottom) {
    const int m = bars.BarCount / 2;
    const double sh = (w_ - 2 * barIn_) / (m + 1);
    for (int j = 1; j <= m; ++j) {
      Dot(Xl(barIn_) + j * sh, Yt(barIn_ + inset));
      Dot(Xl(barIn_) + j * sh, Yb(barIn_ + inset));
    }
    const std::string& text = t_.LayerNames[3];
    const std::string label = BarLabel(bars);
    const double lw = BarLw(label), x = Xl(barIn_) + sh;
    Line(text, x, Yb(barIn_ + inset), x, bottom);
    Line(text, x, bottom, x - lw, bottom);
    Text(text, label, x - lw / 2, bottom + kTextHeight);
    Ring(text, x - lw - kTextHeight, bottom, kTextHeight);
    Text(text, std::to_string(bars.RowNumber), x - lw - kTextHeight, bottom);
    bottom -= 3 * kTextHeight;
  }

  std::string& out_;
  const MemberDrawingTables& t_;
  const ColumnSection& s_;
  BeamPoint o_;
  double w_ = 0, hgt_ = 0, tieIn_ = 0, barIn_ = 0;
  // The right edge of what is drawn so far.
  double right_ = -1e300;
  // The top of the highest callout label drawn so far (its text standing a
  // text height over its line).
  double labelsTop_ = -1e300;
};

}  // namespace

double DrawColumnSection(std::string& out, const MemberSheetRun& run, const ColumnSection& section, BeamPoint o,
                         int title) {
  SectionPainter p(out, run, section, o);
  if (section.Width == 0) {
    p.Circle(title);
  } else {
    p.Rectangle(title);
  }
  // The size dimensions: b's line 15 right of a rectangle, the diameter's
  // under a circle; their extension lines reach 1 beyond their points and
  // their ticks 2 · cos 45°, less than 2.
  const double ks = 1000.0 / run.tables.SectionScale;
  const double dims = section.Width == 0 ? o.X + section.Depth * ks / 2 + 2 : o.X + section.Depth * ks + 15 + 2;
  return std::max(p.Right(), dims);
}

void DrawColumnSections(std::string& out, MemberSheetRun& run, int c) {
  cot_l_t& col = run.MemberColumns[c];
  col.SectionsDrawnRight = 0;
  for (int u = 1; u <= col.ColumnSectionCount(); ++u) {
    const double right =
        DrawColumnSection(out, run, col.Sections[u], ColumnSectionOrigin(run, c, u), col.Sections[u].Number);
    col.SectionsDrawnRight = u == 1 ? right : std::max(col.SectionsDrawnRight, right);
  }
  col.SectionAreaRight = ColumnRightX(col) * ElevationScale(run) + 40.0 * col.ColumnSectionCount();
}

void DrawCombinedColumnSection(std::string& out, const MemberSheetRun& run, int i) {
  const int beamSections = static_cast<int>(run.CombinedSections.size()) - 1;
  const ColumnSection& s = run.CombinedColumnSections[i];
  DrawColumnSection(out, run, s, CombinedColumnSectionOrigin(run, i), s.Number + beamSections);
}

int DrawSectionMarkers(std::string& out, const MemberSheetRun& run, int c, int start) {
  const cot_l_t& col = run.MemberColumns[c];
  const bool oneFile = run.MemberBeamCount != 0;
  const std::vector<SectionCut>& cuts = oneFile ? run.CombinedColumnCuts : col.SectionCuts;
  const int offset = oneFile ? static_cast<int>(run.CombinedSections.size()) - 1 : 0;
  const MemberDrawingTables& t = run.tables;
  const double k = ElevationScale(run), wf = t.StyleWidthFactors[4];
  int cut = oneFile ? start : 0;
  for (int s = 1; s <= col.SegmentCount(); ++s) {
    if (cut + 1 >= static_cast<int>(cuts.size())) break;
    ++cut;
    const std::string label = std::to_string(cuts[cut].CutNumber + offset);
    const BeamPoint p = ColumnFacePoint(t.DrawingScale, col, s, col.SegZ1[s] + (col.SegZ2[s] - col.SegZ1[s]) / 5);
    const double h = col.SegSectionDepth[s] * k, bar = static_cast<double>(label.size()) * kTextHeight * wf;
    for (const double x : {p.X + h / 2, p.X - 1.5 * h}) {
      const double y = p.Y + 5;
      WriteDxfTextMiddle(out, t.LayerNames[5], label, x, y, kTextHeight, 0, wf, t.StyleNames[2]);
      WriteDxfMemberLine(out, t.LayerNames[5], x + bar, y + bar, x - bar, y + bar);
    }
  }
  return oneFile ? cut : start;
}

}  // namespace zeb
