#include "membersheet/schedule_table.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "core/text.h"
#include "dxf/entities.h"
#include "membersheet/beam_geometry.h"
#include "membersheet/column_geometry.h"

namespace zeb {

namespace {

constexpr double kSteelDensity = 7.85;  // t/m³
constexpr double kRowTextHeight = 2.5;
constexpr double kLabelHeight = 7.5;  // the largest a member's label stands
constexpr double kColumnX[] = {20, 35, 110, 125, 145, 160, 180};

// A length in metres as whole millimetres, and as metres to the millimetre:
// sums of metres carry the noise of binary fractions (0.899999999999999 m),
// which no schedule prints.
std::string MillimetreText(double metres) { return GeneralNumberText(std::round(metres * 1000)); }
std::string MetreText(double metres) { return GeneralNumberText(std::round(metres * 1000) / 1000); }

// The fifteen header texts: x of the centre, y below the top, text.
struct HeaderText {
  double x, dy;
  const char* text;
};
constexpr HeaderText kHeader[] = {
    {10, 5, "TÊN"},     {10, 15, "CK"},     {27.5, 5, "SỐ"},  {27.5, 15, "HIỆU"},
    {72.5, 10, "HÌNH DẠNG KÍCH THƯỚC"},      {117.5, 5, "ĐK"}, {117.5, 15, "(MM)"},
    {135, 5, "C.DÀI"},  {135, 15, "(MM)"},  {152.5, 5, "SL"}, {152.5, 15, "CHIẾC"},
    {170, 5, "TỔNG"},   {170, 15, "CD(M)"}, {190, 5, "T.LƯỢNG"}, {190, 15, "(Kg)"},
};

constexpr const char* kTotalTexts[] = {
    "Trọng lượng thép có đường kính <=10 :",
    "Trọng lượng thép có đường kính <=18 :",
    "Trọng lượng thép có đường kính > 18 :",
};

struct ClassWeights {
  double w[3] = {0, 0, 0};  // ≤ 10, ≤ 18, > 18 mm
  void Add(int diameter, double kg) { w[diameter <= 10 ? 0 : diameter <= 18 ? 1 : 2] += kg; }
};

// How a block of rows prints: the beam file's lengths in the shortest form,
// the one-file drawing's and the column file's in fixed decimals; the column
// file also marks a circular tie's diameter "D=" and labels a short block in
// two lines.
enum class RowStyle { kBeam, kCombined, kColumn };

// The table being drawn: its left edge and the running top of the next block.
class ScheduleTable {
 public:
  ScheduleTable(std::string& out, const MemberSheetRun& run, double x0, double y0)
      : out_(out), t_(run.tables), x0_(x0), y0_(y0) {}

  void Header() {
    Text(t_.LayerNames[2], "BẢNG THỐNG KÊ CỐT THÉP", 100, y0_ + 15, 7.5, 0, t_.StyleNames[2]);
    const std::string& grid = t_.LayerNames[3];
    const double hb = y0_ - 20;
    Line(grid, 0, y0_, 200, y0_);
    Line(grid, 200, y0_, 200, hb);
    Line(grid, 0, hb, 200, hb);
    Line(grid, 0, hb, 0, y0_);
    for (const double x : kColumnX) Line(grid, x, y0_, x, hb);
    for (const HeaderText& h : kHeader) Text(grid, h.text, h.x, y0_ - h.dy, 3.75, 0, t_.StyleNames[3]);
  }

  // One block of rows with the member's label; sets every row's Weight and
  // moves the top down by the block.
  ClassWeights Rows(std::vector<MemberScheduleRow>& rows, std::string name, int quantity, RowStyle style) {
    ClassWeights sums;
    const int n = static_cast<int>(rows.size()) - 1;
    const std::string& grid = t_.LayerNames[3];
    const bool fixed = style != RowStyle::kBeam;
    for (int k = 1; k <= n; ++k) {
      MemberScheduleRow& r = rows[k];
      const double yt = y0_ - 20 - 10.0 * (k - 1), yb = yt - 10, ym = yt - 5;
      RowText(std::to_string(r.Mark), 27.5, ym);
      const std::string straight = MillimetreText(r.StraightLength);
      RowText(style == RowStyle::kColumn && r.Shape == 7 ? "D=" + straight : straight, 72.5, ym);
      RowText(std::to_string(r.Diameter), 117.5, ym);
      RowText(fixed ? FloatToField(0, r.TotalLength * 1000) : MillimetreText(r.TotalLength), 135, ym);
      RowText(std::to_string(r.Count), 152.5, ym);
      const double total = r.Count * r.TotalLength;
      RowText(fixed ? FloatToField(2, total) : MetreText(total), 170, ym);
      r.Weight = ScheduleRowWeight(r);
      RowText(FloatToField(2, r.Weight), 190, ym);
      for (const double x : kColumnX) Line(grid, x, y0_ - 20, x, yb);
      Line(grid, 200, y0_ - 20, 200, yb);
      Line(grid, 20, yb, 200, yb);
      sums.Add(r.Diameter, r.Weight);
      Sketch(r, yt, yb, ym);
    }
    const double bottom = y0_ - 20 - 10.0 * n;
    Line(grid, 0, y0_ - 20, 0, bottom);
    Line(grid, 0, bottom, 20, bottom);
    UpperText(name);
    Label(name, quantity, n, style == RowStyle::kColumn && n <= 3);
    y0_ -= 10.0 * n;
    return sums;
  }

  void Totals(const double tonnes[3]) {
    for (int c = 0; c < 3; ++c) {
      Text(t_.LayerNames[2], std::string(kTotalTexts[c]) + ScheduleTotalText(tonnes[c]) + " Tấn.", 100,
           y0_ - 30 - 10.0 * c, 5.0, 0, t_.StyleNames[2]);
    }
    const std::string& grid = t_.LayerNames[3];
    Line(grid, 0, y0_ - 10, 0, y0_ - 60);
    Line(grid, 200, y0_ - 10, 200, y0_ - 60);
    Line(grid, 0, y0_ - 60, 200, y0_ - 60);
  }

 private:
  // x is measured from the table's left edge.
  void Line(std::string_view layer, double x1, double y1, double x2, double y2) {
    WriteDxfMemberLine(out_, layer, x0_ + x1, y1, x0_ + x2, y2);
  }
  void Text(std::string_view layer, std::string_view text, double x, double y, double h, double rotation,
            std::string_view style) {
    WriteDxfTextMiddle(out_, layer, text, x0_ + x, y, h, rotation, t_.StyleWidthFactors[4], style);
  }
  void RowText(std::string_view text, double x, double y) {
    Text(t_.LayerNames[3], text, x, y, kRowTextHeight, 0, t_.StyleNames[2]);
  }

  // The member's label in the first cell of its block of n rows (20 wide,
  // 10n high), at most 7.5 high and as large as fits the cell with a margin
  // of 1 all round: "<NAME:quantity>" along the block; across it, in two
  // lines "NAME" and "<SL:quantity>", for a short block of the column file,
  // and in one line when along the block it would stand lower than the rows'
  // texts (2.5) and across it larger. A member without rows has no cell and
  // no label.
  void Label(const std::string& name, int quantity, int n, bool twoLines) {
    if (n < 1) return;  // no rows, no cell to label
    const std::string& layer = t_.LayerNames[2];
    const std::string& style = t_.StyleNames[2];
    const double wf = t_.StyleWidthFactors[4], length = 10.0 * n - 2, middle = y0_ - 20 - 5.0 * n;
    const auto fit = [wf](const std::string& text, double room) {
      return room / (static_cast<double>(CharCount(text)) * wf);
    };
    const std::string one = "<" + name + ":" + std::to_string(quantity) + ">";
    if (!twoLines) {
      const double along = std::min({kLabelHeight, fit(one, length), 18.0});
      const double across = std::min({kLabelHeight, fit(one, 18), length});
      const bool turned = along >= kRowTextHeight || along >= across;
      Text(layer, one, 10, middle, turned ? along : across, turned ? 90 : 0, style);
      return;
    }
    const std::string second = "<SL:" + std::to_string(quantity) + ">";
    const double h = std::min({5.0, fit(name, 18), fit(second, 18), length / 2 - 0.5});
    Text(layer, name, 10, middle + h / 2 + 0.5, h, 0, style);
    Text(layer, second, 10, middle - h / 2 - 0.5, h, 0, style);
  }

  // The bar's sketch in column 3 (which starts at x = 35).
  void Sketch(const MemberScheduleRow& r, double yt, double yb, double ym) {
    const std::string& bar = t_.LayerNames[2];
    const double xs = 35;
    const auto straight = [&] { Line(bar, xs + 15, yb + 2.5, xs + 60, yb + 2.5); };
    switch (r.Shape) {
      case 1:
      case 2:
        if (r.HookStart == 0 && r.HookEnd == 0) {
          straight();
          break;
        }
        Line(bar, xs + 15, yt - 2.5, xs + 60, yt - 2.5);
        if (r.HookStart != 0) {
          Line(bar, xs + 15, yt - 2.5, xs + 15, yt - 7.5);
          RowText(MillimetreText(r.HookStart), xs + 10, ym);
        }
        if (r.HookEnd != 0) {
          Line(bar, xs + 60, yt - 2.5, xs + 60, yt - 7.5);
          RowText(MillimetreText(r.HookEnd), xs + 65, ym);
        }
        break;
      case 3:
      case 4:
      case 5: straight(); break;
      case 6:
        Line(bar, xs + 25, yb + 2.5, xs + 50, yb + 2.5);
        Line(bar, xs + 25, yt - 2.5, xs + 51.25, yt - 2.5);
        Line(bar, xs + 25, yb + 2.5, xs + 25, yt - 2.5);
        Line(bar, xs + 50, yb + 2.5, xs + 50, yt - 1.25);
        RowText(MillimetreText(r.SideLength), xs + 20, ym);
        // The hook allowance of one end, already in mm.
        RowText(GeneralNumberText(r.HookStart / 2), xs + 55, yt - 2.5);
        break;
      case 7: WriteDxfCircle(out_, bar, x0_ + xs + 37.5, yb + 5, 3.75); break;
      default: break;
    }
  }

  std::string& out_;
  const MemberDrawingTables& t_;
  double x0_, y0_;
};

}  // namespace

double ScheduleRowWeight(const MemberScheduleRow& row) {
  return row.Count * row.TotalLength * kSteelDensity * std::numbers::pi * row.Diameter * row.Diameter / 1000 / 4;
}

std::string ScheduleTotalText(double tonnes) { return FloatToField(3, tonnes); }

void DrawBeamSchedule(std::string& out, MemberSheetRun& run) {
  const int n = run.MemberBeamCount;
  if (n < 1) return;
  double top = BeamHighestLevel(run.MemberBeams[1]), x0 = run.MemberBeams[1].SectionAreaRight;
  for (int b = 2; b <= n; ++b) {
    top = std::max(top, BeamHighestLevel(run.MemberBeams[b]));
    x0 = std::max(x0, run.MemberBeams[b].SectionAreaRight);
  }
  ScheduleTable table(out, run, x0, top * 1000 / run.tables.DrawingScale);
  table.Header();
  double tonnes[3] = {0, 0, 0};
  for (int b = 1; b <= n; ++b) {
    dam_l_t& beam = run.MemberBeams[b];
    const ClassWeights w = table.Rows(beam.BeamScheduleRows, beam.Name, beam.Quantity, RowStyle::kBeam);
    beam.WeightUpTo10 = w.w[0], beam.WeightUpTo18 = w.w[1], beam.WeightOver18 = w.w[2];
    for (int c = 0; c < 3; ++c) tonnes[c] += w.w[c] * beam.Quantity / 1000;
  }
  table.Totals(tonnes);
}

void DrawCombinedSchedule(std::string& out, MemberSheetRun& run) {
  const double e = 1000.0 / run.tables.DrawingScale;
  ScheduleTable table(out, run, RightmostBeamX(run.MemberBeams, run.MemberBeamCount) * e + 480,
                      HighestColumnTop(run.MemberColumns, run.MemberColumnCount) * e);
  table.Header();
  const ClassWeights w = table.Rows(run.ScheduleList, run.CombinedTitle, run.CombinedValue, RowStyle::kCombined);
  run.CombinedWeightUpTo10 = w.w[0], run.CombinedWeightUpTo18 = w.w[1], run.CombinedWeightOver18 = w.w[2];
  const double tonnes[3] = {run.CombinedValue * w.w[0] / 1000, run.CombinedValue * w.w[1] / 1000,
                            run.CombinedValue * w.w[2] / 1000};
  table.Totals(tonnes);
}

void DrawColumnSchedule(std::string& out, MemberSheetRun& run) {
  const int n = run.MemberColumnCount;
  if (n < 1) return;
  // The columns stand 8 m apart: the first column's section area moved to the
  // last column; further right when the sections drawn reach further (deep
  // sections, spans wider than the lanes), 10 clear of them.
  const double right = run.MemberColumns[1].SectionAreaRight;
  double x0 = n == 1 ? right + 50 : right + (n - 1) * 8000.0 / run.tables.DrawingScale;
  for (int c = 1; c <= n; ++c) x0 = std::max(x0, run.MemberColumns[c].SectionsDrawnRight + 10);
  ScheduleTable table(out, run, x0, HighestColumnTop(run.MemberColumns, n) * 1000 / run.tables.DrawingScale);
  table.Header();
  double tonnes[3] = {0, 0, 0};
  for (int c = 1; c <= n; ++c) {
    cot_l_t& col = run.MemberColumns[c];
    const ClassWeights w = table.Rows(col.ColumnScheduleRows, col.Name, col.Quantity, RowStyle::kColumn);
    col.WeightUpTo10 = w.w[0], col.WeightUpTo18 = w.w[1], col.WeightOver18 = w.w[2];
    for (int k = 0; k < 3; ++k) tonnes[k] += w.w[k] * col.Quantity / 1000;
  }
  table.Totals(tonnes);
}

}  // namespace zeb
