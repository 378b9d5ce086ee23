#include "framesheet/frame_data_reader.h"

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
  if (!in.Next() || !in.Word(word) || !in.Int(count, true)) return false;
  rows.assign(1, Row{});
  for (int j = 1; j <= count; ++j) {
    Row r;
    if (!in.Next() || !row(r)) return false;
    rows.push_back(r);
  }
  return true;
}

bool ReadBarRow(SlvLines& in, FrameBarRow& r) {
  return in.Int(r.Mark) && in.Int(r.Diameter) && in.Real(r.Start) && in.Real(r.End) && in.Int(r.Count) &&
         in.Int(r.PositionCode, true);
}

bool ReadTieZoneRow(SlvLines& in, FrameTieZoneRow& r) {
  return in.Int(r.Mark) && in.Int(r.Diameter) && in.Real(r.Start) && in.Real(r.End) && in.Int(r.Spacing, true);
}

bool ReadBeam(SlvLines& in, FrameBeamRecord& b, std::string& modeWord) {
  std::string word;
  if (!in.Next() || !in.Word(word)) return false;
  for (int k = 1; k <= 4; ++k)
    if (!in.Real(b.HeadValues[k], k == 4)) return false;
  if (!in.Next() || !in.Word(modeWord) || !in.Real(b.Level, true)) return false;
  if (!in.Next() || !in.Real(b.X1) || !in.Real(b.Z1) || !in.Real(b.X2) || !in.Real(b.Z2, true)) return false;
  if (!in.Next() || !in.Int(b.SectionKind)) return false;
  if (b.SectionKind == 1 && (!in.Real(b.SectionDepth) || !in.Real(b.SectionWidth, true))) return false;
  return ReadRows(in, b.MainBars, [&](FrameBarRow& r) { return ReadBarRow(in, r); }) &&
         ReadRows(in, b.ExtraBars,
                  [&](FrameExtraBarRow& r) { return in.Int(r.Value) && in.Int(r.Diameter, true); }) &&
         ReadRows(in, b.StirrupZones, [&](FrameTieZoneRow& r) { return ReadTieZoneRow(in, r); }) &&
         ReadRows(in, b.Supports,
                  [&](FrameSupport& r) {
                    return in.Real(r.FaceLeft) && in.Real(r.AxisX) && in.Real(r.FaceRight, true);
                  }) &&
         in.Next();  // "ktd<n>"
}

bool ReadSegment(SlvLines& in, FrameColumnSegment& s) {
  if (!in.Int(s.Kind)) return false;
  if (s.Kind != 1 && s.Kind != 2)
    return in.Fail("loại tiết diện cột " + std::to_string(s.Kind) + " (chỉ có 1 hoặc 2)");
  return in.Real(s.Size1) && in.Real(s.Size2) && in.Real(s.UndersideLevel) && in.Real(s.TopLevel) &&
         in.Real(s.Offset, true);
}

bool ReadColumn(SlvLines& in, kclt& c) {
  std::string word;
  int segments = 0;
  if (!in.Next()) return false;  // "C<n>"
  if (!in.Next() || !in.Word(word) || !in.Real(c.X) || !in.Word(c.AxisName) || !in.Int(segments, true))
    return false;
  for (int i = 1; i <= segments; ++i) {
    FrameColumnSegment s;
    if (!in.Next() || !ReadSegment(in, s)) return false;
    c.Segments.push_back(s);
  }
  return ReadRows(in, c.MainBars, [&](FrameBarRow& r) { return ReadBarRow(in, r); }) &&
         ReadRows(in, c.TieZones, [&](FrameTieZoneRow& r) { return ReadTieZoneRow(in, r); }) &&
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
