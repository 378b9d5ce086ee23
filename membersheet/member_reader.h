#pragma once

// The readers of the member file that zeb.sys names: the beam file (.dam),
// the column file (.cot) and the combined form holding both. They fill the
// run's tables (1-based, entry 0 unused), place each member in a lane of its
// own in the drawing plane and compute each span's length (m) and direction
// (degrees). Number lines go through the member program's number-line rules.
//
// Every reader returns false after one message naming the file and the line
// (the run then ends with status 1 and draws nothing):
//   "Không mở được tệp tin <file>"
//   "Tệp tin <file> kết thúc ở dòng <n>: thiếu số liệu."
//   "Tệp tin <file>, dòng <n>: không đọc được số "<text>"."   (also a count line
//       without its count, an axis line that is not three words)
//   "Tệp tin <file>, dòng <n>: Có ký tự lạ ở dòng : <line>."   (and the other
//       rejections of the number-line decoder)
//   "Tệp tin <file>, dòng 2: số dầm và số cột không được âm."
//   "Tệp tin <file>, dòng <n>: <what> <value> nằm ngoài khoảng <lo> .. <hi>."
//       for every number that cannot be drawn: counts, diameters (1 .. 100
//       mm), spacings, coordinates, section sizes (a width or depth of at
//       least 1 mm; a column width 0 is a round column), support widths, and a
//       bar's or zone's start and end ("điểm đầu", "điểm cuối"), which must lie
//       on their span: a beam's between the halves of its supports beyond the
//       span's ends, a column's from a storey's height below the segment's
//       foot up to its top
//   "Tệp tin <file>, dòng <n>: điểm cuối nằm trước điểm đầu."

#include "membersheet/member_records.h"

namespace zeb {

// Sets MemberBeamCount, MemberColumnCount and MemberDrawMode from line 2
// (each rounded, halves to even; counts are not cut to 8 bits).
bool ReadMemberFileHeader(MemberSheetRun& run);

// Fills MemberBeams from a beam file: beam b lies on z = 5(b - 1).
bool ReadMemberBeams(MemberSheetRun& run);

// Fills MemberColumns from a column file: column c stands on x = 8(c - 1).
bool ReadMemberColumns(MemberSheetRun& run);

// Fills both from a combined file; line 2 sets all three counts, mode 1 reads
// CombinedTitle and CombinedValue from line 3. Beams keep their levels; in
// mode 0 column c stands on x = 8(c - 1), in mode 1 columns keep their x.
bool ReadMemberBeamsAndColumns(MemberSheetRun& run);

// The direction of (dx, dz) in degrees, 0 up to but not including 360; a
// component smaller than 0.0001 counts as 0 (the vertical wins when both are
// small); (0, 0) gives 0.
double DirectionAngle(double dx, double dz);

}  // namespace zeb
