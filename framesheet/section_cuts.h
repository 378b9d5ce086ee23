#pragma once

// The section cuts of a frame: which beam and column cross-sections the
// drawing shows, numbered, and every place on the elevation where each one is
// cut. The analysis reads the frame drawing data file a second time, on its
// own, through the number-line decoder: three cuts per beam span (right face
// of the span's left support, middle of the clear span, and the left face of
// the last support after the last span), one cut per column storey a third up
// from its base to the underside of the beams. Equal sections are merged into
// types numbered by first occurrence, columns numbered on after the beams; a
// wrong merge shows the site the wrong bars.
//
// The results pass through four text files in the run's work folder, one
// value a line, CR LF: integers bare, fixed reals in 12 columns with 6
// decimals, plain reals in the 23-character exponent form, rounded values half
// to even. The files carry no counts; the reader takes them from the
// analysis. Lengths m, diameters and spacings mm. Tables 1-based, entry 0
// unused.

#include <filesystem>
#include <string>

#include "framesheet/frame_records.h"

namespace zeb {

// The four files, in the order the analysis writes them.
inline constexpr const char* kBeamSectionTypeFile = "vaskha.$$$";
inline constexpr const char* kBeamSectionCutFile = "vaskha2d.$$$";
inline constexpr const char* kColumnSectionTypeFile = "vaskha1.$$$";
inline constexpr const char* kColumnSectionCutFile = "vaskha2c.$$$";

// What the analysis hands to the reader besides its files.
struct SectionCutCounts {
  int BeamSectionTypeCount = 0;
  int BeamSectionCutCount = 0;
  int ColumnSectionTypeCount = 0;
  int ColumnSectionCutCount = 0;
  double ConcreteVolume = 0;  // m3: beams of section kind 1 over their length, columns per storey
};

// The analysis: reads `dataFile`, cuts, merges and writes the four files into
// `folder` (each replaced whole: beam types, beam cuts, column types, column
// cuts), and sets `counts`. Growing tables: no limit on cuts or types.
//
// Beam bars go to the groups by position code at each cut (start <= x <= end):
// code 1 count 1 top 2, other counts top 1 the first time and top 4 after;
// code 2 top 3; code 3 bottom 3; code 4 like code 1 with the bottom groups;
// other codes nowhere; a later row replaces an earlier one in its group.
// Beam sections are equal when sizes, heading values, diameters and marks of
// all eight groups are (counts, stirrups and constructive bars are not
// compared); column sections when sizes and count, diameter and mark of both
// layers are. The type holds its first cut's values. The stirrup or tie is
// the last zone with start <= x < end, else the first zone, else zeros.
//
// Returns false after a message naming the file and the line when the data
// file cannot be opened, ends early, or holds a count, an x, a level or a
// number that cannot be converted, and after a message naming the file when
// one cannot be written.
bool AnalyseSectionCuts(const std::filesystem::path& dataFile, const std::filesystem::path& folder,
                        SectionCutCounts& counts);

// Reads the four files of `folder` into the run's tables, exactly as many
// records as `counts` say, in the order beam types, column types, beam cuts,
// column cuts; lines after the counted records are not read. Returns false
// after a message naming the file and the line when one cannot be opened,
// ends early or holds a value that cannot be converted (the tables are then
// left empty).
bool LoadSectionCutTables(FrameSheetRun& run, const std::filesystem::path& folder, const SectionCutCounts& counts);

// The analysis of run.DataFileName into run.WorkFolder (made or checked
// first), then the tables and run.ConcreteVolume loaded. False after the
// message of the failing step.
bool RunSectionCutAnalysis(FrameSheetRun& run);

// The value forms of the files, without the line end.
// "    0.300000": right-aligned in 12 columns, 6 decimals, wider when needed.
std::string SectionFixedReal(double x);
// " 3.00000000000000E-0001": sign or blank, 15 significant digits, a signed
// four-digit exponent.
std::string SectionPlainReal(double x);
// Nearest integer, halves to the even one (149.5 and 150.5 both 150).
int SectionRounded(double x);

}  // namespace zeb
