#include "membersheet/schedule_rows.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/drawing_limits.h"
#include "core/notice.h"
#include "membersheet/beam_geometry.h"
#include "membersheet/column_geometry.h"

namespace zeb {

namespace {

// Main bars whose lengths differ by no more than this share one row.
constexpr double kMainBarTolerance = 1e-4;

// The hooks of a closed stirrup or tie (mm): 100 for d6, 120 for d8 and d10.
double HookAllowance(int diameter) { return diameter == 6 ? 100 : diameter == 8 || diameter == 10 ? 120 : 0; }

}  // namespace

MemberScheduleRow MainBarScheduleRow(const dam_l_t& beam, int j) {
  const MemberBarRow& bar = beam.MainBars[j];
  MemberScheduleRow row;
  row.Mark = bar.RowNumber;
  row.Diameter = bar.Diameter;
  row.Count = bar.BarCount;
  row.Shape = bar.Layer;
  const int s = bar.StartSpan, e = bar.EndSpan;
  if (bar.Layer < 1 || bar.Layer > 5 || !HasSpan(beam, s) || !HasSpan(beam, e)) return row;
  const bool atStart = bar.StartOffset == 0;
  const bool atEnd = std::fabs(bar.EndOffset - SpanRun(beam, e)) < kSameStation;
  const double a = atStart ? beam.SupportWidthStart[s] / 2 - kBarCover : 0;
  const double c = atEnd ? beam.SupportWidthEnd[e] / 2 - kBarCover : 0;
  double between = 0;
  if (e == s) {
    between = bar.EndOffset - bar.StartOffset;
  } else if (e > s) {
    between = SpanRun(beam, s) - bar.StartOffset + bar.EndOffset;
    for (int i = s + 1; i < e; ++i) between += std::hypot(SpanRun(beam, i), beam.SpanZ2[i] - beam.SpanZ1[i]);
  }
  row.StraightLength = a + c + between;
  row.HookStart = atStart ? TopBarLeg(beam, s, bar.Layer, beam.SupportWidthStart[s] == 0) : 0;
  row.HookEnd = atEnd ? TopBarLeg(beam, e, bar.Layer, beam.SupportWidthEnd[e] == 0) : 0;
  row.TotalLength = row.HookStart + row.HookEnd + row.StraightLength;
  return row;
}

bool StirrupScheduleRow(const dam_l_t& beam, int z, MemberScheduleRow& row) {
  const MemberBarRow& zone = beam.StirrupZones[z];
  if (zone.Spacing == 0 || !HasSpan(beam, zone.StartSpan)) return false;
  row = MemberScheduleRow{};
  row.Mark = zone.RowNumber;
  row.Diameter = zone.Diameter;
  row.Shape = 6;
  // One stirrup at each end and none farther apart than the spacing, as the
  // frame schedule counts the same zone.
  row.Count = StirrupsInZone(RunAlongBeam(beam, zone) * 1000, zone.Spacing);
  row.HookStart = HookAllowance(zone.Diameter);
  row.SideLength = beam.SectionWidth[zone.StartSpan] - kBarCover;
  row.StraightLength = beam.SectionHeight[zone.StartSpan] - kBarCover;
  row.TotalLength = (2000 * (row.SideLength + row.StraightLength) + row.HookStart) / 1000;
  return true;
}

namespace {

// Whether two rows list one bar: the same diameter, and the same whole
// length, straight part, side and legs within `tolerance`, a row with its leg
// at the other end being the same bar turned round. Bars of one length but
// of other shapes (a straight bar and a shorter one with a leg) are not.
bool SameBar(const MemberScheduleRow& a, const MemberScheduleRow& b, double tolerance) {
  const auto near = [tolerance](double x, double y) { return std::fabs(x - y) <= tolerance; };
  const bool legs = (near(a.HookStart, b.HookStart) && near(a.HookEnd, b.HookEnd)) ||
                    (near(a.HookStart, b.HookEnd) && near(a.HookEnd, b.HookStart));
  return a.Diameter == b.Diameter && near(a.TotalLength, b.TotalLength) && near(a.StraightLength, b.StraightLength) &&
         near(a.SideLength, b.SideLength) && legs;
}

}  // namespace

std::vector<int> MergeScheduleRows(std::vector<MemberScheduleRow>& rows, int first, int last, double tolerance) {
  std::vector<int> into(last >= first ? last - first + 1 : 0, 0);
  std::vector<MemberScheduleRow> kept;
  std::vector<int> keptFrom;  // the row each kept row started as
  for (int j = first; j <= last; ++j) {
    MemberScheduleRow& row = rows[j];
    std::size_t k = 0;
    while (k < kept.size() && !SameBar(rows[keptFrom[k]], row, tolerance)) ++k;
    if (k < kept.size()) {
      kept[k].Count += row.Count;
    } else {
      kept.push_back(row);
      keptFrom.push_back(j);
    }
    into[j - first] = first + static_cast<int>(k);
  }
  rows.resize(first);
  for (std::size_t k = 0; k < kept.size(); ++k) {
    kept[k].Mark = first + static_cast<int>(k);
    rows.push_back(kept[k]);
  }
  return into;
}

namespace {

// The rows of one beam unmerged: main bars, then stirrup zones. False after
// the message when a zone has no spacing.
bool BeamRows(const dam_l_t& beam, std::vector<MemberScheduleRow>& rows) {
  for (int j = 1; j <= beam.MainBarCount(); ++j) rows.push_back(MainBarScheduleRow(beam, j));
  for (int z = 1; z <= beam.StirrupZoneCount(); ++z) {
    MemberScheduleRow row;
    if (beam.StirrupZones[z].Spacing == 0) {
      ShowNotice("Dầm " + beam.Name + ", vùng đai " + std::to_string(z) +
                 ": bước đai bằng 0, không tính được số đai.");
      return false;
    }
    StirrupScheduleRow(beam, z, row);
    rows.push_back(row);
  }
  return true;
}

}  // namespace

bool BuildBeamScheduleRows(MemberSheetRun& run, int b) {
  dam_l_t& beam = run.MemberBeams[b];
  std::vector<MemberScheduleRow> rows{MemberScheduleRow{}};
  if (!BeamRows(beam, rows)) return false;
  const int n1 = beam.MainBarCount(), n2 = beam.StirrupZoneCount();
  std::vector<MemberScheduleRow> stirrups(rows.begin() + 1 + n1, rows.end());
  rows.resize(1 + n1);
  const std::vector<int> mainInto = MergeScheduleRows(rows, 1, n1, kMainBarTolerance);
  const int kept = static_cast<int>(rows.size()) - 1;
  rows.insert(rows.end(), stirrups.begin(), stirrups.end());
  const std::vector<int> zoneInto = MergeScheduleRows(rows, kept + 1, kept + n2, 0);
  for (int j = 1; j <= n1; ++j) beam.MainBars[j].RowNumber = mainInto[j - 1];
  for (int z = 1; z <= n2; ++z) beam.StirrupZones[z].RowNumber = zoneInto[z - 1];
  beam.BeamScheduleRows = std::move(rows);
  return true;
}

MemberScheduleRow ColumnMainBarScheduleRow(const cot_l_t& col, int r, bool oneFile) {
  const MemberBarRow& bar = col.MainBars[r];
  MemberScheduleRow row;
  row.Mark = bar.RowNumber;
  row.Diameter = bar.Diameter;
  row.Count = bar.BarCount;
  row.Kind = bar.BarKind;
  const int s = bar.StartSpan;
  if (!HasSegment(col, s)) return row;
  const bool top = s == col.SegmentCount();
  const double l0 = std::hypot(col.SegX2[s] - col.SegX1[s], col.SegZ2[s] - col.SegZ1[s]);
  const double lap = 30.0 * bar.Diameter / 1000;
  // In the one-file drawing the bars of the top segment stop under its head.
  const double shorter = oneFile && top ? kBarCover : 0;
  if (bar.BarKind == 0) {
    row.Shape = 1;
    row.TotalLength = l0 + lap - shorter;
  } else if (bar.BarKind == 1) {
    row.Shape = bar.Layer;
    // The bars between the corners of the faces along the frame (Layers 4
    // and 5) run and lap beside the corner bars.
    if (bar.Layer == 1 || bar.Layer == 4 || bar.Layer == 5) row.TotalLength = (top ? l0 : l0 + lap) - shorter;
    if (bar.Layer == 2 || bar.Layer == 3)
      row.TotalLength = l0 + lap * ((bar.NoStarter == 0 ? 1 : 0) + (bar.LastOfType == 0 ? 1 : 0));
  }
  row.StraightLength = row.TotalLength;
  return row;
}

int ColumnTieCount(const cot_l_t& col, int t) {
  const MemberBarRow& tie = col.Ties[t];
  if (tie.Spacing == 0 || !HasSegment(col, tie.StartSpan) || !HasSegment(col, tie.EndSpan)) return 0;
  // A zone may run into the next segment: its length is between its levels.
  const double length = col.SegZ1[tie.EndSpan] + tie.EndOffset - (col.SegZ1[tie.StartSpan] + tie.StartOffset);
  return StirrupsInZone(length * 1000, tie.Spacing);
}

bool TieScheduleRow(const cot_l_t& col, int t, MemberScheduleRow& row) {
  const MemberBarRow& tie = col.Ties[t];
  if (tie.Spacing == 0 || !HasSegment(col, tie.StartSpan) || !HasSegment(col, tie.EndSpan)) return false;
  row = MemberScheduleRow{};
  row.Mark = tie.RowNumber;
  row.Diameter = tie.Diameter;
  row.Count = ColumnTieCount(col, t);
  const double b = col.SegSectionWidth[tie.StartSpan], h = col.SegSectionDepth[tie.StartSpan];
  row.HookStart = HookAllowance(tie.Diameter);
  row.StraightLength = h - kBarCover;
  if (b == 0) {
    row.Shape = 7;
    row.TotalLength = std::numbers::pi * (h - kBarCover);
  } else {
    row.Shape = 6;
    row.SideLength = b - kBarCover;
    row.TotalLength = (2000 * (row.StraightLength + row.SideLength) + row.HookStart) / 1000;
  }
  return true;
}

namespace {

// The tie rows of one column appended to `rows`. False after the message
// when a zone has no spacing.
bool TieRows(const cot_l_t& col, std::vector<MemberScheduleRow>& rows) {
  for (int t = 1; t <= col.TieZoneCount(); ++t) {
    if (col.Ties[t].Spacing == 0) {
      ShowNotice("Cột " + col.Name + ", vùng đai " + std::to_string(t) +
                 ": bước đai bằng 0, không tính được số đai.");
      return false;
    }
    MemberScheduleRow row;
    TieScheduleRow(col, t, row);
    rows.push_back(row);
  }
  return true;
}

}  // namespace

bool BuildColumnScheduleRows(MemberSheetRun& run, int c) {
  cot_l_t& col = run.MemberColumns[c];
  std::vector<MemberScheduleRow> rows{MemberScheduleRow{}}, ties;
  if (!TieRows(col, ties)) return false;
  const int n1 = col.MainBarCount(), n2 = col.TieZoneCount();
  for (int r = 1; r <= n1; ++r) rows.push_back(ColumnMainBarScheduleRow(col, r, false));
  const std::vector<int> mainInto = MergeScheduleRows(rows, 1, n1, kMainBarTolerance);
  const int kept = static_cast<int>(rows.size()) - 1;
  rows.insert(rows.end(), ties.begin(), ties.end());
  const std::vector<int> tieInto = MergeScheduleRows(rows, kept + 1, kept + n2, 0);
  for (int r = 1; r <= n1; ++r) col.MainBars[r].RowNumber = mainInto[r - 1];
  for (int t = 1; t <= n2; ++t) col.Ties[t].RowNumber = tieInto[t - 1];
  col.ColumnScheduleRows = std::move(rows);
  return true;
}

bool BuildCombinedScheduleRows(MemberSheetRun& run) {
  std::vector<MemberScheduleRow> list{MemberScheduleRow{}};
  std::vector<int> firstOf(run.MemberBeamCount + 1, 0);
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    firstOf[b] = static_cast<int>(list.size());
    if (!BeamRows(run.MemberBeams[b], list)) return false;
  }
  std::vector<int> firstOfColumn(run.MemberColumnCount + 1, 0);
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    const cot_l_t& col = run.MemberColumns[c];
    firstOfColumn[c] = static_cast<int>(list.size());
    for (int r = 1; r <= col.MainBarCount(); ++r) list.push_back(ColumnMainBarScheduleRow(col, r, true));
    if (!TieRows(col, list)) return false;
  }
  const int total = static_cast<int>(list.size()) - 1;
  const std::vector<int> into = MergeScheduleRows(list, 1, total, 0);
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    dam_l_t& beam = run.MemberBeams[b];
    const int n1 = beam.MainBarCount();
    // The beam keeps its own rows unmerged.
    beam.BeamScheduleRows.assign(1, MemberScheduleRow{});
    BeamRows(beam, beam.BeamScheduleRows);
    for (int j = 1; j <= n1; ++j) beam.MainBars[j].RowNumber = into[firstOf[b] + j - 2];
    for (int z = 1; z <= beam.StirrupZoneCount(); ++z)
      beam.StirrupZones[z].RowNumber = into[firstOf[b] + n1 + z - 2];
  }
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    cot_l_t& col = run.MemberColumns[c];
    const int n1 = col.MainBarCount();
    for (int r = 1; r <= n1; ++r) col.MainBars[r].RowNumber = into[firstOfColumn[c] + r - 2];
    for (int t = 1; t <= col.TieZoneCount(); ++t) col.Ties[t].RowNumber = into[firstOfColumn[c] + n1 + t - 2];
  }
  run.ScheduleList = std::move(list);
  return true;
}

}  // namespace zeb
