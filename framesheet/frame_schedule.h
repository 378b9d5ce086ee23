#pragma once

// The frame's steel schedule at the end of the section sheet: the rows of the
// schedule file `<base>.tkt` with their cut lengths, the table (one row per
// bar mark: mark, sketch, diameter, cut length, count, total length in m and
// weight in kg at 7850 kg/m3), the weights by diameter class in tonnes, and
// the title block: the frame's label and concrete volume net of its steel in
// the table, and its underlined title under the elevation. Lengths and
// diameters mm; coordinates drawing units of the sheet. Tables 1-based,
// entry 0 unused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framesheet/frame_records.h"

namespace zeb {

// The cut length of one bar: shapes 1..3 and unknown codes L1 + L2 + L3;
// a tie 2 (L1 + L2 + L3 + H) with the hook allowance H; a ring round(pi L1).
long long ScheduleCutLength(const FrameScheduleRow& row);

// The hook allowance of a tie, 50 mm in 6 mm bar, 60 mm otherwise.
int ScheduleHookAllowance(int diameter);

// Reads the schedule file: a title line, the row count (0 or less: no rows),
// then per row the mark, the shape code, the lengths the shape takes, the
// diameter and the count, integers separated by blanks. Replaces `rows` and
// fills every CutLength. Returns false after the message of the line reader
// (data_lines.h) naming the file and the line: the file cannot be opened,
// ends before its last row, or a row lacks a value or holds one that is not
// an integer, or one the schedule cannot hold (a shape code outside 1 .. 5,
// a mark or length in mm past kMaxDrawnCount or below 0, a first length
// below 1 mm, a diameter outside 1 .. 100 mm, a count outside 1 ..
// kMaxScheduleCount); `rows` is then left empty (entry 0 only).
bool ReadFrameScheduleFile(const std::string& file, std::vector<FrameScheduleRow>& rows);

// The weight of a row in kg: cut length x count (formed in 64 bits) in m,
// times 7850 kg/m3 and the bar's area.
double ScheduleRowWeight(const FrameScheduleRow& row);

// Tonnes with three decimals, rounded half away from zero: 12.3456 -> "12.346".
std::string ScheduleTonnes(double tonnes);

// The schedule's cell in the column grid: the first cell of the grid row
// after the last column section's (none in a beam-only sheet), and its top
// left corner, the table's corner (x0, y0).
int FrameScheduleCell(const FrameSheetRun& run);
DimPoint FrameScheduleCorner(const FrameSheetRun& run);

// Draws the table from run.ScheduleRows, the class totals, and the title
// block; takes the steel's volume (t / 7.85 m3) off run.ConcreteVolume.
void DrawFrameSteelSchedule(std::string& out, FrameSheetRun& run);

// `text` split into `count` fields (1..count; entry 0 unused): for each
// field but the last, the blanks of the rest are trimmed and the field is
// the text before the first separator; without a separator the rest of the
// fields stay empty. The last field is the remaining text, trimmed. Blanks
// are trimmed with TrimBlanks (space characters only).
std::vector<std::string> ScheduleSplitFields(std::string_view text, char separator, int count);

// The frame's name and the number of such frames, from the line after the
// last line "SL KHUNG" of its model file ("<key>=<name> <key>=<count>");
// "K1" and "1" without one.
struct FrameLabel {
  std::string Name = "K1";
  std::string Count = "1";
};

// The frame's model file: the run's parameter file with its file name's
// extension replaced by ".qix", found in its folder whatever the letter case
// of its name.
std::filesystem::path FrameModelFile(const FrameSheetRun& run);

// The label of the frame's model file; no result when it is missing.
std::optional<FrameLabel> ReadFrameLabel(const std::filesystem::path& modelFile);

// The label of frame N of a model without a frame model file: "K<N>" where
// the files' base name is <model>N, as the main program names them, one such
// frame; "K1" without a number. A model named with digits ("K4", frame 1:
// "K41") is told by its model file in the same folder (any file "K4.<ext>"
// but a frame's own .slv, .tkt, .tsv and .dxf); without one N is all the
// digits the name ends in.
FrameLabel FrameLabelOf(const FrameSheetRun& run);

// The frame label upright in column 1, the concrete volume under the
// totals, the underlined title under the elevation; the label from the model
// file when there is one, else FrameLabelOf. `corner` the table's, `rows`
// its row count.
void DrawFrameTitleBlock(std::string& out, FrameSheetRun& run, DimPoint corner, int rows);

}  // namespace zeb
