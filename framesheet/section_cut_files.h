#pragma once

// The four section cut files that carry the section cut analysis
// (section_cuts.h) to the drawing, in the run's work folder: one value a
// line, CR LF: integers bare, fixed reals in 12 columns with 6 decimals,
// plain reals in the 23-character exponent form, rounded values half to
// even. The files carry no counts; the reader takes them from the analysis.
// Tables 1-based, entry 0 unused.

#include <filesystem>
#include <string>
#include <vector>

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

// The writers, for the analysis: each file is replaced whole. False after
// "Không ghi được tệp tin <drawing>" when it cannot be written: the work
// files are parts of that drawing, and their folder is gone when the run
// ends.
bool WriteBeamSectionTypes(const std::filesystem::path& file, const std::vector<BeamSectionType>& types,
                           const std::string& drawing);
bool WriteColumnSectionTypes(const std::filesystem::path& file, const std::vector<ColumnSectionType>& types,
                             const std::string& drawing);
bool WriteSectionCuts(const std::filesystem::path& file, const std::vector<SectionCut>& cuts,
                      const std::string& drawing);

// Reads the four files of `folder` into the run's tables, exactly as many
// records as `counts` say, in the order beam types, column types, beam cuts,
// column cuts; lines after the counted records are not read. Returns false
// after a message naming the file and the line when one cannot be opened,
// ends early or holds a value that cannot be converted (the tables are then
// left empty).
bool LoadSectionCutTables(FrameSheetRun& run, const std::filesystem::path& folder, const SectionCutCounts& counts);

// The value forms of the files, without the line end.
// "    0.300000": right-aligned in 12 columns, 6 decimals, wider when needed.
std::string SectionFixedReal(double x);
// " 3.00000000000000E-0001": sign or blank, 15 significant digits, a signed
// four-digit exponent.
std::string SectionPlainReal(double x);
// Nearest integer, halves to the even one (149.5 and 150.5 both 150).
int SectionRounded(double x);

}  // namespace zeb
