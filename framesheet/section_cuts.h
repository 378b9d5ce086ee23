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
// The results pass through four text files in the run's work folder
// (section_cut_files.h). Lengths m, diameters and spacings mm. Tables
// 1-based, entry 0 unused.

#include <filesystem>

#include "framesheet/frame_records.h"
#include "framesheet/section_cut_files.h"

namespace zeb {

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
// number that cannot be converted, and after a message naming `drawing`, of
// which the files are parts, when one cannot be written.
bool AnalyseSectionCuts(const std::filesystem::path& dataFile, const std::filesystem::path& folder,
                        const std::string& drawing, SectionCutCounts& counts);

// The analysis of run.DataFileName into run.WorkFolder (made or checked
// first), then the tables and run.ConcreteVolume loaded. False after the
// message of the failing step.
bool RunSectionCutAnalysis(FrameSheetRun& run);

}  // namespace zeb
