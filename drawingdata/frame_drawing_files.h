#pragma once

// The three files that hand one plane frame over to the frame drawing
// program `framesheet`, beside the model: `<model>N.slv` (continuous beams
// and column stacks with their sections, bars, zones and supports),
// `<model>N.tkt` (one steel schedule row per bar mark with the frame's count)
// and `<model>N.tsv` (element lists, drawing scales, text height, layers).
// They are written from the drawing records the frame builders made
// (core/drawing_records.h; tables 1-based, entry 0 unused), which the
// writers only read, save the schedule's SchedulePending flags.
//
// Units: positions, levels and section sizes in metres, converted from the
// model length unit the records hold them in (x from FrameOriginX, levels
// from FrameOriginZ), as the drawing program reads them in every unit; bar
// diameters (cm in the records) written in mm, stirrup and tie diameters mm
// as held, spacings (cm) in mm; schedule lengths in whole mm; the fixed base
// level and the T flange of the `.tsv` in m. Lines end in CR LF, texts are UTF-8 and fixed columns
// count characters. The reader splits lines at blanks: every field keeps at
// least one blank before it (drawingdata/field_line.h).
//
// The frame drawing command writes all three through one call:
//
//   const FrameDrawingFilesResult r = WriteFrameDrawingFiles(model, 1);
//   if (!r.written) return;  // the message is shown; start nothing
//   // qixin.sys names model.FrameDataPaths[2]; then start framesheet
//
// Every file is written whole through a temporary file (WriteFileReplacing),
// so a failure never leaves half a file.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "core/model.h"

namespace zeb {

// The paths of frame N's files: StripExtension(modelPath) + N + ".slv",
// ".tkt", ".tsv", in that order (the order of Model::FrameDataPaths).
std::array<std::string, 3> MakeFrameDataPaths(const std::string& modelPath, std::size_t frame);

// The model's path without its extension, from the base `<model>N` of a
// frame's files (the path without the extension). The model's name may end
// in digits too ("K4" names the files of its frame 1 "K41"): the longest
// name before the digits that a file beside them bears, other than a
// frame's own files (.slv, .tkt, .tsv, .dxf), is the model's; without one
// N is all the digits the name ends in. Empty when the name ends in no digit
// (files not named by a model).
std::filesystem::path ModelBaseOfFrameFiles(const std::filesystem::path& frameBase);

// ---------------------------------------------------- `.slv`: drawing data

// Empty when the data file can describe every section: each beam's (that of
// its first span, or the beam's own when it has no span) rectangular or T,
// each column segment's rectangular or round. Otherwise the message naming
// the first member that is not and its section shape: the reader has no
// line for other shapes and would lose its place. Then, the same way, the
// first beam whose Refusal (CheckBeamSteel) holds a station the design run
// refused ("Dầm <name>, nhịp <k>: phần tử <e> vượt hàm lượng ...") or one
// its bars do not carry ("Dầm <name>, nhịp <k>: không bố trí được <area>
// cm2 thép lớp trên ..."); then the first stack with a segment the design
// run refused or whose bars do not carry its required area (no layout of
// its diameters does), StackSteelRefusal: "Cột <name>, đoạn <k>: không bố
// trí được <area> cm2 thép ...".
std::string FrameSectionRefusal(const Model& model);

// Why a frame's steel factors cannot be drawn with: a factor of 0 or less
// ("HS thép Dầm" or "HS thép Cột") would take away the steel designed:
// "Sai dữ liệu về <field>: hệ số thép phải lớn hơn 0."; empty when both are
// above 0 (a factor below 1 stays the engineer's choice). The frame
// parameters' OK and FrameSectionRefusal (first of all) refuse by it.
std::string SteelFactorRefusal(const FrameDrawingSpec& drawing);

// Why a beam may not be drawn with its laid bars (its Refusal, from
// CheckBeamSteel): the station the design run refused or the area its bars
// do not carry, in the words above; empty when it may. Every drawing of the
// beam, the frame's and the member file's, refuses it by these words.
std::string BeamSteelRefusal(const KDamlt& beam);
// Likewise for a column stack: its first segment the design run refused,
// else its first whose bars do not carry its required area, else its first
// whose pair of faces without face bars needs more than its two corner
// bars carry (a space model's other plane); empty when none.
std::string StackSteelRefusal(const KCot& stack);

// The title and the counts line.
void WriteFrameDrawingDataHeader(const Model& model, std::string& out);
// One block per continuous beam: head, level, extent, section, main bars,
// constructive bars, stirrup zones, supports, end.
void WriteFrameBeamBlocks(const Model& model, std::string& out);
// One block per column stack: head, stack line, segments, main bars, tie
// zones, end.
void WriteFrameColumnBlocks(const Model& model, std::string& out);
// The whole file, as the three above write it.
std::string FrameDrawingDataText(const Model& model);

// Writes the data file at `path`. False, with the message shown and nothing
// written, when FrameSectionRefusal refuses the frame; false with
// "Không mở được tệp tin <path>" when the file cannot be written (the file
// there stays as it was).
bool WriteFrameDrawingDataFile(const Model& model, const std::filesystem::path& path);

// ------------------------------------------------------ `.tkt`: schedule

// Empty when every row has a schedule shape: main bars of Shape 1, 2 or 3,
// constructive bars of Face 1, stirrup and tie zones of ZoneKind 1 or 2.
// Otherwise the message naming the member, the row's mark and its shape.
std::string FrameScheduleRefusal(const Model& model);

// The title line.
void WriteFrameScheduleTitle(std::string& out);
// The schedule rows of the beams: main bars, constructive bars, stirrup
// zones, each kind grouped on its own by mark (the first row of a group
// gives shape, lengths and diameter; the counts are summed over the group).
// Sets and clears the rows' SchedulePending flags, leaving all clear; changes
// nothing else. Returns the number of rows written.
std::size_t WriteBeamScheduleRows(Model& model, std::string& out);
// The same for the column stacks: main bars, then tie zones.
std::size_t WriteColumnScheduleRows(Model& model, std::string& out);
// The whole file: title, the number of rows written (not ScheduleMarkCount,
// which differs once an editor has typed a mark or a mark is shared across
// row kinds), the beams' rows, the columns' rows.
std::string FrameScheduleText(Model& model);

// Writes the schedule file at `path`. False as WriteFrameDrawingDataFile,
// with FrameScheduleRefusal in place of the section check.
bool WriteFrameScheduleFile(Model& model, const std::filesystem::path& path);

// --------------------------------------------- `.tsv`: drawing commands

// "BAN VE", "SL COT", the columns' settings of `spec` and one line of
// element numbers per column stack.
void WriteColumnCommandLines(const Model& model, const FrameDrawingSpec& spec, std::string& out);
// "SL DAM", the beams' settings and one line per continuous beam, the
// "LOP VE" block (scales, text height, five layers) and "KET THUC".
void WriteBeamCommandLines(const Model& model, const FrameDrawingSpec& spec, std::string& out);
// The whole file for `spec`.
std::string FrameCommandText(const Model& model, const FrameDrawingSpec& spec);

// Writes `<model>N.tsv` for every frame N of FrameSpecs. Reads the model and
// changes nothing: the joints keep the in-plane coordinates and InFrame the
// frame build gave them. False, after "Không mở được tệp tin <path>", at the
// first file that cannot be written.
bool WriteFrameDrawingCommandFiles(const Model& model);

// ------------------------------------------------------------ all three

struct FrameDrawingFilesResult {
  bool written = false;
  std::string failedPath;  // the file that could not be written, if any
  std::string message;     // the message shown, empty when none was
};

// What the frame drawing command calls for frame N (1-based): sets
// FrameDataPaths from ModelPath, refuses drawing data older than the last
// design (kFrameDataOlderText), checks the frame (both refusals) before
// anything is written, then writes the `.slv`, the `.tkt` and frame N's
// `.tsv` in that order. When a file cannot be written the message
// "Không mở được tệp tin <path>" is shown and the files written before it in
// this call are put back as they were, so the files of the last good run stay
// together. Without frame N nothing is written and no message is shown.
FrameDrawingFilesResult WriteFrameDrawingFiles(Model& model, std::size_t frame = 1);

}  // namespace zeb
