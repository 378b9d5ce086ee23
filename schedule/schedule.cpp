#include "schedule/schedule.h"

#include <string>

#include "cad/draw.h"
#include "schedule/schedule_row.h"

namespace zeb {

ScheduleGroupIds::ScheduleGroupIds() : engine_(std::random_device{}()) {}

int ScheduleGroupIds::Next() {
  // Draws above the last whole multiple of 32000 are drawn again, so that
  // every id is equally likely and a seed gives the same ids on any system.
  constexpr std::uint64_t kIds = 32000;
  constexpr std::uint64_t kSpan = std::uint64_t{1} << 32;
  constexpr std::uint64_t kLimit = kSpan - kSpan % kIds;
  std::uint64_t v = engine_();
  while (v >= kLimit) v = engine_();
  return static_cast<int>(v % kIds);
}

ScheduleState& FoundationScheduleState() {
  static ScheduleState state;
  return state;
}

namespace {

struct Heading {
  double x;
  double y;
  const char* text;
};

// The column headings in the order they are written: top to bottom within
// each column, the count column's two sub-columns after its heading.
constexpr Heading kHeadings[] = {
    {7.5, -22, "Cấu"},          {7.5, -27, "kiện"},       {20, -23.5, "STT"},
    {55.25, -23.5, "Hình dáng, kích thước"},               {91.75, -20, "Đường"},
    {91.75, -25, "kính"},       {91.75, -30, "(mm)"},     {109, -20, "Chiều dài"},
    {109, -25, "thanh"},        {109, -30, "(mm)"},       {132.5, -19, "Số lượng"},
    {126.25, -30, "1 ck"},      {138.75, -30, "T.bộ"},    {156, -20, "Tổng"},
    {156, -25, "chiều dài"},    {156, -30, "(m)"},        {178, -22, "Trọng lượng"},
    {178, -27, "(kg)"},
};

// Top of each vertical line: the borders run through the title band, the
// line between the two count sub-columns only under "Số lượng".
double ColumnLineTop(double x) {
  if (x == 0 || x == kScheduleWidth) return 0;
  if (x == 132.5) return -23.5;
  return -12;
}

}  // namespace

void DrawScheduleHeader(CadDocument& doc, ScheduleState& state, double X, double Y, double Scale) {
  const double s = Scale;
  state.ScheduleRowDrawn = false;
  doc.currentLayer = "Text";
  doc.currentColor = 0;

  auto line = [&](double x1, double y1, double x2, double y2) {
    CadRef ref = 0;
    DrawLine(doc, ref, X + x1 * s, Y + y1 * s, 0, X + x2 * s, Y + y2 * s, 0);
    return ref;
  };
  line(0, 0, kScheduleWidth, 0);
  line(0, -12, kScheduleWidth, -12);
  line(0, -kScheduleHeaderHeight, kScheduleWidth, -kScheduleHeaderHeight);
  line(120, -23.5, 145, -23.5);
  // The bottom line lies twice: the first copy stays as the heading band's
  // border, the stored one follows the rows down.
  state.ScheduleBottomLine = line(0, -kScheduleHeaderHeight, kScheduleWidth, -kScheduleHeaderHeight);
  for (std::size_t i = 0; i < kScheduleColumnX.size(); ++i) {
    const double x = kScheduleColumnX[i];
    state.ScheduleColumnLines[i] = line(x, ColumnLineTop(x), x, -kScheduleHeaderHeight);
  }

  auto text = [&](const char* t, double x, double y, double height) -> CadEntity& {
    CadRef ref = 0;
    DrawText(doc, t, ref, X + x * s, Y + y * s, height * s);
    CadEntity& e = *doc.Find(ref);
    e.hAlign = kAlignCenter;
    e.vAlign = kAlignBaseline;
    e.style = "VnArialH";
    return e;
  };
  text("Bảng thống kê cốt thép", kScheduleWidth / 2, -8.25, 4.5).color = 4;
  for (const Heading& h : kHeadings) {
    CadEntity& e = text(h.text, h.x, h.y, 2.5);
    if (h.x == 55.25) {
      AddXProperty(e, "", kXReal, 7219);
      AddXText(e, "", "Cao chu");
    }
  }

  SetupScheduleDimStyle(doc);
}

void DrawSteelSchedule(CadDocument& doc, ScheduleState& state, const KBangTKCT& schedule, double X,
                       double Y, double Scale) {
  if (schedule.empty()) return;
  const double s = Scale;
  SetupDetailDrawingStyles(doc);
  state.ScheduleColumnLines = {};
  state.ScheduleBottomLine = 0;
  state.ScheduleTitleTexts = {};
  DrawScheduleHeader(doc, state, X, Y, s);
  state.ScheduleY = Y - kScheduleHeaderHeight * s;
  state.ScheduleX = X;

  for (const KCauKienTKCT& entry : schedule) {
    if (state.ScheduleTitleTexts[0] == 0 && state.ScheduleTitleTexts[1] == 0) {
      // The titles stand upright in the member column at a fixed height; the
      // row closings carry them down to the middle of the member's rows.
      const std::string titles[2] = {"%%u" + entry.Name, "Số lượng: " + std::to_string(entry.Count)};
      const double columnX[2] = {6.5, 11};
      for (int i = 0; i < 2; ++i) {
        CadRef ref = 0;
        DrawText(doc, titles[i], ref, state.ScheduleX + columnX[i] * s, state.ScheduleY, 62.5);
        CadEntity& e = *doc.Find(ref);
        e.color = 0;
        e.vAlign = kAlignBaseline;
        e.hAlign = kAlignCenter;
        e.rotation = 1.5708;
        e.style = "VnArialH";
        state.ScheduleTitleTexts[i] = ref;
      }
    }
    for (const ScheduleBarRow& bar : entry.Bars) {
      state.ScheduleY -= ScheduleBandHeight(bar.Shape) * s;
      const BarShape* shape = FindBarShape(bar.Shape);
      if (!shape) continue;
      // The drawer takes the shape's first lengths only.
      std::array<double, 5> lengths{};
      for (int i = 0; i < shape->lengths; ++i) lengths[i] = bar.Lengths[i];
      DrawBarRow(doc, state, *shape, state.ScheduleX, state.ScheduleY, s, bar.Mark, lengths, bar.Diameter,
                 bar.Count, entry.Count);
    }
  }
}

}  // namespace zeb
