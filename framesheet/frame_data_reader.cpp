#include "framesheet/frame_data_reader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "framesheet/data_lines.h"

namespace zeb {

namespace {

// A line "<word> <count>" and the count's rows, each read by `row`. A count
// of 0 or less reads no rows.
template <typename Row, typename ReadRow>
bool ReadRows(SlvLines& in, std::vector<Row>& rows, ReadRow row) {
  std::string word;
  int count = 0;
  if (!in.Next() || !in.Word(word) || !in.Int(count, -kMaxDrawnCount, kMaxDrawnCount, "số dòng", true)) return false;
  rows.assign(1, Row{});
  for (int j = 1; j <= count; ++j) {
    Row r;
    if (!in.Next() || !row(r)) return false;
    rows.push_back(r);
  }
  return true;
}

// The stretch of a member that its bars, zones and supports may take: its
// own from `lo` to `hi` and as much again either side (a bar lapped into
// the storey above, a hand-edited end), not a place far outside the frame
// that would spread the drawing over the sheet.
struct Stretch {
  double lo = 0, hi = 0;
  bool Holds(SlvLines& in, double x, std::string_view name) const {
    return in.InRange(x, lo - (hi - lo), hi + (hi - lo), name);
  }
};

bool ReadMark(SlvLines& in, int& mark) { return in.Int(mark, 0, kMaxDrawnCount, "số hiệu"); }

bool ReadDiameter(SlvLines& in, int& diameter, bool last = false) {
  return in.Int(diameter, 1, kMaxDrawnDiameter, "đường kính", last);
}

// A start and an end on the member, the end not before the start.
bool ReadEnds(SlvLines& in, const Stretch& along, double& start, double& end) {
  return in.Real(start) && along.Holds(in, start, "điểm đầu") && in.Real(end) && along.Holds(in, end, "điểm cuối") &&
         (end >= start || in.Fail("điểm cuối " + GeneralNumberText(end) + " nằm trước điểm đầu " +
                                  GeneralNumberText(start)));
}

// The largest section of a member (m), which bounds the bars of a row.
struct MemberSection {
  double width = 0, depth = 0;
};

// Position codes 1..4 on a beam; 1, 2, 4 and 5 (between the corners of
// the faces along the frame, and their inner row) on a column; at least one
// bar, and no more than the section holds.
bool ReadBarRow(SlvLines& in, const Stretch& along, bool column, const MemberSection& section, FrameBarRow& r) {
  if (!ReadMark(in, r.Mark) || !ReadDiameter(in, r.Diameter) || !ReadEnds(in, along, r.Start, r.End) ||
      !in.Int(r.Count, 1, MaxBarsInSection(section.width, section.depth, r.Diameter), "số thanh"))
    return false;
  if (!in.Int(r.PositionCode, 1, column ? 5 : 4, "vị trí", true)) return false;
  return !column || r.PositionCode != 3 || in.Fail("vị trí 3 không dùng cho thép cột (chỉ 1, 2, 4 hoặc 5)");
}

bool ReadTieZoneRow(SlvLines& in, const Stretch& along, FrameTieZoneRow& r) {
  return ReadMark(in, r.Mark) && ReadDiameter(in, r.Diameter) && ReadEnds(in, along, r.Start, r.End) &&
         in.Int(r.Spacing, kMinDrawnSpacing, kMaxDrawnSpacing, "bước đai", true);
}

bool ReadCoordinate(SlvLines& in, double& x, std::string_view name, bool last = false) {
  return in.Real(x, -kMaxDrawnCoordinate, kMaxDrawnCoordinate, name, last);
}

bool ReadSize(SlvLines& in, double& size, std::string_view name, bool last = false) {
  return in.Real(size, kMinDrawnSize, kMaxDrawnSize, name, last);
}

bool ReadBeam(SlvLines& in, FrameBeamRecord& b, std::string& modeWord) {
  std::string word;
  if (!in.Next() || !in.Word(word)) return false;
  // The heading numbers tell section types apart and are not drawn.
  for (int k = 1; k <= 4; ++k)
    if (!in.Real(b.HeadValues[k], k == 4)) return false;
  if (!in.Next() || !in.Word(modeWord) || !ReadCoordinate(in, b.Level, "cao độ", true)) return false;
  if (!in.Next() || !ReadCoordinate(in, b.X1, "tọa độ") || !ReadCoordinate(in, b.Z1, "cao độ") ||
      !ReadCoordinate(in, b.X2, "tọa độ") || !ReadCoordinate(in, b.Z2, "cao độ", true))
    return false;
  // Kind 1, a rectangle of its depth and width, is the one kind with sizes
  // to draw.
  if (!in.Next() || !in.Int(b.SectionKind)) return false;
  if (b.SectionKind != 1) return in.Fail("loại tiết diện dầm " + std::to_string(b.SectionKind) + " (chỉ có 1)");
  if (!ReadSize(in, b.SectionDepth, "chiều cao dầm") || !ReadSize(in, b.SectionWidth, "bề rộng dầm", true))
    return false;
  const Stretch along{std::min(b.X1, b.X2), std::max(b.X1, b.X2)};
  const MemberSection section{b.SectionWidth, b.SectionDepth};
  return ReadRows(in, b.MainBars, [&](FrameBarRow& r) { return ReadBarRow(in, along, false, section, r); }) &&
         ReadRows(in, b.ExtraBars,
                  [&](FrameExtraBarRow& r) { return ReadMark(in, r.Value) && ReadDiameter(in, r.Diameter, true); }) &&
         ReadRows(in, b.StirrupZones, [&](FrameTieZoneRow& r) { return ReadTieZoneRow(in, along, r); }) &&
         ReadRows(in, b.Supports,
                  [&](FrameSupport& r) {
                    return in.Real(r.FaceLeft) && along.Holds(in, r.FaceLeft, "mép cột") && in.Real(r.AxisX) &&
                           along.Holds(in, r.AxisX, "trục cột") && in.Real(r.FaceRight, true) &&
                           along.Holds(in, r.FaceRight, "mép cột");
                  }) &&
         in.Next();  // "ktd<n>"
}

bool ReadSegment(SlvLines& in, FrameColumnSegment& s) {
  if (!in.Int(s.Kind)) return false;
  if (s.Kind != 1 && s.Kind != 2)
    return in.Fail("loại tiết diện cột " + std::to_string(s.Kind) + " (chỉ có 1 hoặc 2)");
  // A round segment's second size is written 0.
  const bool round = s.Kind == 2;
  return ReadSize(in, s.Size1, "kích thước cột") && in.Real(s.Size2) &&
         (round ? in.InRange(s.Size2, 0, kMaxDrawnSize, "kích thước cột")
                : in.InRange(s.Size2, kMinDrawnSize, kMaxDrawnSize, "kích thước cột")) &&
         ReadCoordinate(in, s.UndersideLevel, "cao độ") && ReadCoordinate(in, s.TopLevel, "cao độ") &&
         in.Real(s.Offset, -kMaxDrawnSize, kMaxDrawnSize, "độ lệch tâm", true);
}

bool ReadColumn(SlvLines& in, kclt& c) {
  std::string word;
  int segments = 0;
  if (!in.Next()) return false;  // "C<n>"
  if (!in.Next() || !in.Word(word) || !ReadCoordinate(in, c.X, "tọa độ") || !in.Text(c.AxisName, "tên trục") ||
      !in.Int(segments, -kMaxDrawnCount, kMaxDrawnCount, "số đoạn", true))
    return false;
  // The stack stands from the ground (level 0) to its highest level.
  Stretch along;
  MemberSection section;
  for (int i = 1; i <= segments; ++i) {
    FrameColumnSegment s;
    if (!in.Next() || !ReadSegment(in, s)) return false;
    along.lo = std::min({along.lo, s.UndersideLevel, s.TopLevel});
    along.hi = std::max({along.hi, s.UndersideLevel, s.TopLevel});
    // A round segment: the square about it.
    const double across = s.Kind == 2 ? s.Size1 : s.Size2;
    if (s.Size1 * across > section.width * section.depth) section = {across, s.Size1};
    c.Segments.push_back(s);
  }
  return ReadRows(in, c.MainBars, [&](FrameBarRow& r) { return ReadBarRow(in, along, true, section, r); }) &&
         ReadRows(in, c.TieZones, [&](FrameTieZoneRow& r) { return ReadTieZoneRow(in, along, r); }) &&
         in.Next();  // "ktc<n>"
}

int Step(int from, int n, int count) { return from + static_cast<int>(std::lrint(n * 10.0 / count)); }

}  // namespace

bool ReadFrameDrawingData(FrameSheetRun& run) {
  run.ElevationFileName = run.BaseName + ".dxf";
  run.ScheduleFileName = run.BaseName + ".tkt";
  run.DataFileName = run.BaseName + ".slv";
  run.FrameBeams.assign(1, FrameBeamRecord{});
  run.FrameColumns.assign(1, kclt{});
  run.ModeWord.clear();

  SlvLines in(run.DataFileName);
  int beams = 0;
  int columns = 0;
  if (!in.Open() || !in.Next() || !in.Next() || !in.Int(beams) || !in.Int(columns, true)) return false;
  if (beams < 0 || columns < 0) return in.Fail("số dầm và số cột không được âm");
  if (!in.InRange(beams, 0, kMaxDrawnCount, "số dầm") || !in.InRange(columns, 0, kMaxDrawnCount, "số cột"))
    return false;

  for (int n = 1; n <= beams; ++n) {
    Progress().SetLine(1, "Đọc số liệu dầm ");
    Progress().SetPosition(Step(5, n, beams));
    FrameBeamRecord b;
    if (!ReadBeam(in, b, run.ModeWord)) return false;
    run.FrameBeams.push_back(std::move(b));
  }
  for (int n = 1; n <= columns; ++n) {
    Progress().SetLine(1, "Đọc số liệu cột ");
    Progress().SetPosition(Step(15, n, columns));
    kclt c;
    if (!ReadColumn(in, c)) return false;
    run.FrameColumns.push_back(std::move(c));
  }
  return true;
}

}  // namespace zeb
