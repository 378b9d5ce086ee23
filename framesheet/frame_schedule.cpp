/*
 * Reads a steel schedule from its text file and draws it, with weight totals and titles, as DXF
 * entities appended to a string. The reader gives each row its cut length, and weights and table
 * texts are computed from that field. Drawing works downward from one corner: a header 20 units
 * high, 10 units per row, the totals, then the title block, whose places follow from the row
 * count. Before the title block the steel's volume is taken off the run's concrete volume, so
 * drawing the same run twice would take it off twice.
 */
#include "framesheet/frame_schedule.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "core/files.h"
#include "core/text.h"
#include "drawingdata/frame_drawing_files.h"
#include "dxf/dxf_lines.h"
#include "dxf/entities.h"
#include "framesheet/data_lines.h"
#include "framesheet/dxf_document.h"
#include "framesheet/section_grid.h"

namespace zeb {

long long ScheduleCutLength(const FrameScheduleRow& r) {
  const long long sum = static_cast<long long>(r.Length1) + r.Length2 + r.Length3;
  switch (r.ShapeCode) {
    case 4:
      // Both sides and the allowance count twice: a 400 by 200 tie in 8 mm bar gives 2 * (400 +
      // 200 + 60) = 1320. Length3 is 0 in a tie that came through the reader.
      return 2 * (sum + ScheduleHookAllowance(r.Diameter));
    case 5:
      return std::llround(r.Length1 * std::numbers::pi);
    default:
      return sum;
  }
}

int ScheduleHookAllowance(int diameter) { return diameter == 6 ? 50 : 60; }

namespace {

// Bar lengths in mm, up to a kilometre; the first of a bar (its run, a
// stirrup's height, a tie's diameter) at least 1 mm.
bool ReadLength(SlvLines& in, int& length, int least = 0) {
  return in.Int(length, least, kMaxDrawnCount, "chiều dài");
}

// Schedule shapes: 1 straight, 2 hooked at one end, 3 at both, 4 closed
// stirrup, 5 round tie.
constexpr int kScheduleShapes = 5;

bool ReadScheduleRow(SlvLines& in, FrameScheduleRow& r) {
  if (!in.Int(r.Mark, 0, kMaxDrawnCount, "số hiệu") || !in.Int(r.ShapeCode, 1, kScheduleShapes, "hình dạng") ||
      !ReadLength(in, r.Length1, 1))
    return false;
  // Lengths after the first: one for shapes 2 and 4, two for 3, none for 1 and 5. Those not read
  // keep their initial 0, so the cut length can add up all three.
  const int legs = r.ShapeCode == 2 || r.ShapeCode == 4 ? 1 : r.ShapeCode == 3 ? 2 : 0;
  if (legs >= 1 && !ReadLength(in, r.Length2)) return false;
  if (legs == 2 && !ReadLength(in, r.Length3)) return false;
  // The count of a mark over the whole frame, in the writer's 16-bit field.
  if (!in.Int(r.Diameter, kMinDrawnDiameter, kMaxDrawnDiameter, "đường kính") ||
      !in.Int(r.Count, 1, kMaxScheduleCount, "số thanh", true))
    return false;
  // Comes last because a tie's hook allowance depends on the diameter, which stands after the
  // lengths.
  r.CutLength = ScheduleCutLength(r);
  return true;
}

}  // namespace

bool ReadFrameScheduleFile(const std::string& file, std::vector<FrameScheduleRow>& rows) {
  rows.assign(1, {});
  SlvLines in(file);
  int count = 0;
  if (!in.Open() || !in.Next() || !in.Next() || !in.Int(count, true)) return false;
  // A count of 0 or less: no rows.
  if (!in.InRange(count, -kMaxDrawnCount, kMaxDrawnCount, "số dòng")) return false;
  // Rows gather in a local table and replace the caller's after the last one has been read, so a
  // failure part way leaves the cleared table.
  std::vector<FrameScheduleRow> read(1);
  for (int i = 1; i <= count; ++i) {
    FrameScheduleRow r;
    if (!in.Next() || !ReadScheduleRow(in, r)) return false;
    read.push_back(r);
  }
  rows = std::move(read);
  return true;
}

// The two divisions by 1000 after the density turn mm2 into m2: one metre of 10 mm bar weighs
// about 0.617 kg.
double ScheduleRowWeight(const FrameScheduleRow& r) {
  const double metres = static_cast<double>(r.CutLength * r.Count) / 1000;
  return metres * 7850 * std::numbers::pi * r.Diameter * r.Diameter / 1000 / 1000 / 4;
}

std::string ScheduleTonnes(double tonnes) { return DxfFixed(tonnes, 1, 3); }

int FrameScheduleCell(const FrameSheetRun& run) {
  const int columns = IsBeamOnlySheet(run) ? 0 : static_cast<int>(run.ColumnSectionTypes.size()) - 1;
  return 5 * (columns / 5 + 1) + 1;
}

DimPoint FrameScheduleCorner(const FrameSheetRun& run) { return ColumnCellCorner(run, FrameScheduleCell(run)); }

namespace {

// Layers and styles of the schedule, by the entries of the drawing parameters.
const std::string& TableLayer(const FrameSheetRun& run) { return run.Drawing.LayerNames.at(3); }
const std::string& SketchLayer(const FrameSheetRun& run) { return run.Drawing.LayerNames.at(2); }
const std::string& TitleLayer(const FrameSheetRun& run) { return run.Drawing.LayerNames.at(5); }
double Width(const FrameSheetRun& run) { return run.Drawing.StyleWidths.at(4); }

// The table's own centred TEXT: the mark form with the style named last.
void CellText(std::string& out, const FrameSheetRun& run, std::string_view text, double x, double y,
              std::string_view style) {
  WriteDxfMarkText(out, TableLayer(run), text, x, y, run.Drawing.TextHeight);
  // In DXF a group belongs to the entity begun last, so the style (group 7) has to be appended
  // straight after the text.
  DxfLines(out).P(7).Text(style);
}

// The column boundaries and the columns' text x, from x0.
constexpr double kColumnLines[] = {20, 35, 110, 125, 145, 160, 180};
// Each x is the middle of its column, with 0 and 200 as the outer edges: the third is (35 + 110) /
// 2 = 72.5. Moving a boundary means moving the entries on both sides of it.
constexpr double kTextX[] = {10, 27.5, 72.5, 117.5, 135, 152.5, 170, 190};

void DrawHeader(std::string& out, const FrameSheetRun& run, DimPoint c) {
  const double K = run.Drawing.TextHeight;
  WriteDxfTextMiddle(out, TitleLayer(run), "%%UBẢNG THỐNG KÊ CỐT THÉP%%U", c.x + 100, c.y + 10, 2 * K,
                     0, Width(run), run.Drawing.StyleNames.at(2));
  const std::string& layer = TableLayer(run);
  WriteDxfLine(out, layer, c.x, c.y, c.x + 200, c.y);
  WriteDxfLine(out, layer, c.x + 200, c.y, c.x + 200, c.y - 20);
  WriteDxfLine(out, layer, c.x + 200, c.y - 20, c.x, c.y - 20);
  WriteDxfLine(out, layer, c.x, c.y - 20, c.x, c.y);
  for (double x : kColumnLines) WriteDxfLine(out, layer, c.x + x, c.y, c.x + x, c.y - 20);
  const char* heads[8][2] = {{"TÊN", "CK"},       {"SỐ", "HIỆU"},       {"HÌNH DẠNG KÍCH THƯỚC", nullptr},
                             {"ĐK", "mm"},        {"C.DÀI", "mm"},      {"SL", "CHIẾC"},
                             {"TỔNG", "CD(m)"},  {"T.LƯỢNG", "(Kg)"}};
  for (int col = 0; col < 8; ++col) {
    CellText(out, run, heads[col][0], c.x + kTextX[col], c.y - 5, "ROMANC");
    if (heads[col][1] != nullptr) CellText(out, run, heads[col][1], c.x + kTextX[col], c.y - 15, "ROMANC");
  }
}

// The bar's sketch in column 3 of the row between yt and yb.
void DrawSketch(std::string& out, const FrameSheetRun& run, const FrameScheduleRow& r, double xs, double yt,
                double yb) {
  const double K = run.Drawing.TextHeight, yc = yb + 5;
  const std::string& bar = SketchLayer(run);
  // Length1 is not written here: the row loop puts it 72.5 from the table's edge, which is xs +
  // 37.5, the middle of the sketches.
  auto text = [&](long long value, double x, double y) { CellText(out, run, DxfInt(value, 4), x, y, "ROMANS"); };
  switch (r.ShapeCode) {
    case 1:
      WriteDxfLine(out, bar, xs + 15, yb + K, xs + 60, yb + K);
      break;
    case 2:
    case 3:
      WriteDxfLine(out, bar, xs + 15, yt - K, xs + 60, yt - K);
      WriteDxfLine(out, bar, xs + 15, yt - K, xs + 15, yt - 3 * K);
      if (r.ShapeCode == 3) WriteDxfLine(out, bar, xs + 60, yt - K, xs + 60, yt - 3 * K);
      text(r.Length2, xs + 10, yc);
      if (r.ShapeCode == 3) text(r.Length3, xs + 65, yc);
      break;
    case 4:
      // The top side runs K/2 past the right side and the right side K/2
      // above the top: the crossing of the hooks.
      WriteDxfLine(out, bar, xs + 25, yb + K, xs + 50, yb + K);
      WriteDxfLine(out, bar, xs + 25, yt - K, xs + 50 + K / 2, yt - K);
      WriteDxfLine(out, bar, xs + 25, yb + K, xs + 25, yt - K);
      WriteDxfLine(out, bar, xs + 50, yb + K, xs + 50, yt - K / 2);
      text(r.Length2, xs + 20, yc);
      text(ScheduleHookAllowance(r.Diameter), xs + 55, yt - K);
      break;
    case 5:
      WriteDxfMarkCircle(out, bar, xs + 37.5, yc, 1.5 * K);
      break;
    default:
      break;
  }
}

}  // namespace

void DrawFrameSteelSchedule(std::string& out, FrameSheetRun& run) {
  const DimPoint c = FrameScheduleCorner(run);
  DrawHeader(out, run, c);
  const std::string& layer = TableLayer(run);
  double upTo10 = 0, upTo18 = 0, over18 = 0;  // kg
  const int rows = static_cast<int>(run.ScheduleRows.size()) - 1;
  for (int i = 1; i <= rows; ++i) {
    const FrameScheduleRow& r = run.ScheduleRows[i];
    // y falls down the sheet: row 1 spans 20 to 30 below the corner with its text at 25, row 2
    // spans 30 to 40.
    const double yt = c.y - 20 - 10 * (i - 1), yb = yt - 10, yc = yb + 5;
    const double w = ScheduleRowWeight(r);
    (r.Diameter <= 10 ? upTo10 : r.Diameter <= 18 ? upTo18 : over18) += w;
    // Entry k belongs to column k + 1, since the first column is kept for the upright frame label.
    // Length1 falls in the sketch column.
    const std::string texts[] = {std::to_string(r.Mark),
                                 std::to_string(r.Length1),
                                 std::to_string(r.Diameter),
                                 std::to_string(r.CutLength),
                                 std::to_string(r.Count),
                                 DxfFixed(static_cast<double>(r.CutLength * r.Count) / 1000, 5, 2),
                                 DxfFixed(w, 8, 2)};
    for (int col = 1; col < 8; ++col) CellText(out, run, texts[col - 1], c.x + kTextX[col], yc, "ROMANS");
    for (double x : kColumnLines) WriteDxfLine(out, layer, c.x + x, c.y - 20, c.x + x, yb);
    WriteDxfLine(out, layer, c.x + 200, c.y - 20, c.x + 200, yb);
    WriteDxfLine(out, layer, c.x + 20, yb, c.x + 200, yb);
    DrawSketch(out, run, r, c.x + 35, yt, yb);
  }
  const double yN = c.y - 20 - 10 * rows;
  WriteDxfLine(out, layer, c.x, yN, c.x + 20, yN);
  const char* classes[] = {"<=10", "<=18", ">18"};
  const double kg[] = {upTo10, upTo18, over18};
  for (int k = 0; k < 3; ++k)
    WriteDxfTextLeft(out, layer,
                     std::string("TRỌNG LƯỢNG THÉP CÓ ĐƯỜNG KÍNH ") + classes[k] + " : " +
                         ScheduleTonnes(kg[k] / 1000) + " TẤN.",
                     c.x + 35, yN - 10 * (k + 1), run.Drawing.TextHeight, 0, Width(run), run.Drawing.StyleNames.at(1));
  // Below the last row stand the totals at 10, 20 and 30 and the concrete volume at 40; the border
  // closes 5 under that. Another text line needs a larger 45.
  const double yB = yN - 45;
  WriteDxfLine(out, layer, c.x, c.y - 20, c.x, yB);
  WriteDxfLine(out, layer, c.x, yB, c.x + 200, yB);
  WriteDxfLine(out, layer, c.x + 200, c.y - 20, c.x + 200, yB);
  const double tonnes = (upTo10 + upTo18 + over18) / 1000;
  // Must precede the title block, which prints the net volume. With steel at 7.85 t/m3, 1.57 t
  // takes off 0.2 m3.
  run.ConcreteVolume -= tonnes / 7.85;
  DrawFrameTitleBlock(out, run, c, rows);
}

std::vector<std::string> ScheduleSplitFields(std::string_view text, char separator, int count) {
  std::vector<std::string> fields(static_cast<std::size_t>(count) + 1);
  std::string rest(text);
  for (int j = 1; j < count; ++j) {
    // Trimming before each search makes a run of blanks count as one separator.
    TrimBlanks(rest);
    const std::size_t at = rest.find(separator);
    // The early return drops the text not yet split: "K2" split at '=' into two gives two empty
    // fields, not "K2" in the first.
    if (at == std::string::npos) return fields;
    fields[j] = rest.substr(0, at);
    TrimBlanks(fields[j]);
    rest.erase(0, at + 1);
  }
  TrimBlanks(rest);
  fields[count] = rest;
  return fields;
}

std::filesystem::path FrameModelFile(const FrameSheetRun& run) {
  const std::filesystem::path base(run.BaseName);
  return FindFileIgnoringCase(base.parent_path(), base.filename().string() + ".qix");
}

std::optional<FrameLabel> ReadFrameLabel(const std::filesystem::path& modelFile) {
  std::error_code ec;
  std::vector<std::string> lines;
  if (!std::filesystem::is_regular_file(modelFile, ec) || !ReadAllLines(modelFile, lines)) return std::nullopt;
  FrameLabel label;
  // The bound leaves out a marker on the last line, which has no line after it. There is no break,
  // so a later marker overwrites an earlier one.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != "SL KHUNG") continue;
    // For "A=K2 B=3" the items are "A=K2" and "B=3", and their second fields "K2" and "3". An item
    // without '=' makes its label field empty instead of keeping the default.
    const std::vector<std::string> items = ScheduleSplitFields(lines[i + 1], ' ', 2);
    label.Name = ScheduleSplitFields(items[1], '=', 2)[2];
    label.Count = ScheduleSplitFields(items[2], '=', 2)[2];
  }
  return label;
}

FrameLabel FrameLabelOf(const FrameSheetRun& run) {
  const std::filesystem::path base(run.BaseName);
  const std::filesystem::path model = ModelBaseOfFrameFiles(base);
  FrameLabel label;
  if (model.empty()) return label;
  // With base name K41 and model K4 the remainder is 1 and the label K1. The model's name must not
  // be longer than the base name, or substr throws.
  label.Name = "K" + base.filename().string().substr(model.filename().string().size());
  return label;
}

void DrawFrameTitleBlock(std::string& out, FrameSheetRun& run, DimPoint c, int rows) {
  const std::optional<FrameLabel> read = ReadFrameLabel(FrameModelFile(run));
  // A readable model file wins even without a marker line, and then gives the default label; the
  // file names are consulted when it cannot be read.
  const FrameLabel label = read ? *read : FrameLabelOf(run);
  const FrameDrawingParameters& p = run.Drawing;
  const double K = p.TextHeight;
  const std::string& style = p.StyleNames.at(1);
  WriteDxfTextMiddle(out, TableLayer(run), "KHUNG " + label.Name + " <SL = " + label.Count + ">", c.x + 10,
                     c.y - 10 - 5 * rows, K, 90, Width(run), style);
  WriteDxfTextLeft(out, TableLayer(run), "THỂ TÍCH BÊ TÔNG : " + ScheduleTonnes(run.ConcreteVolume) + " M3.",
                   c.x + 35, c.y - 20 - 10 * (rows + 4), K, 0, Width(run), style);
  // Goes under the elevation, not into the table, so the anchor must have been set beforehand. At
  // scale 50 the offset is 10 units.
  WriteDxfTextMiddle(out, TitleLayer(run), "%%UKHUNG " + label.Name + "%%U", run.TitleAnchorX,
                     run.TitleAnchorY + 500.0 / p.FrameScale, 2 * K, 0, Width(run), style);
}

}  // namespace zeb
