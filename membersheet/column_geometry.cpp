#include "membersheet/column_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/notice.h"

namespace zeb {

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The extreme of all values of two per-segment lists, from entry 1 on.
template <typename Pick>
double Extreme(const std::vector<double>& a, const std::vector<double>& b, Pick pick) {
  if (a.size() < 2) return 0;
  double v = a[1];
  for (std::size_t s = 1; s < a.size(); ++s) v = pick(v, pick(a[s], b[s]));
  return v;
}

double Min(double a, double b) { return std::min(a, b); }
double Max(double a, double b) { return std::max(a, b); }

}  // namespace

BeamPoint PlaceOnColumn(int drawingScale, double z, double x, double zBase, double angle, double depth,
                        double offset) {
  const double k = 1000.0 / drawingScale;
  return {((z - zBase) / std::tan(Radians(angle)) + x + depth / 2 + offset) * k, z * k};
}

BeamPoint ColumnFacePoint(int drawingScale, const cot_l_t& c, int s, double z) {
  return PlaceOnColumn(drawingScale, z, c.SegX1[s], c.SegZ1[s], c.SegAngle[s], c.SegSectionDepth[s],
                       c.SegAxisOffset[s]);
}

double ColumnBottom(const cot_l_t& c) { return Extreme(c.SegZ1, c.SegZ2, Min); }
double ColumnTop(const cot_l_t& c) { return Extreme(c.SegZ1, c.SegZ2, Max); }
double ColumnRightX(const cot_l_t& c) { return Extreme(c.SegX1, c.SegX2, Max); }

double HighestColumnTop(const std::vector<cot_l_t>& columns, int count) {
  if (count < 1) return 0;
  double top = ColumnTop(columns[1]);
  for (int c = 2; c <= count; ++c) top = std::max(top, ColumnTop(columns[c]));
  return top;
}

void MarkColumnBarRuns(cot_l_t& column) {
  // The last row seen of codes 2 and 3.
  int previous[4] = {0, 0, 0, 0};
  for (int r = 1; r <= column.MainBarCount(); ++r) {
    MemberBarRow& row = column.MainBars[r];
    row.LastOfType = 0;
    if (row.Layer != 2 && row.Layer != 3) {
      row.NoStarter = 1;
      continue;
    }
    int& before = previous[row.Layer];
    row.NoStarter = before == 0 && row.StartSpan != 1 ? 0 : 1;
    // A row of the same code continues the run: the row it continues laps.
    if (before != 0) column.MainBars[before].LastOfType = 0;
    row.LastOfType = 1;
    before = r;
  }
}

void JoinColumnSegments(std::vector<cot_l_t>& columns, int count) {
  for (int c = 1; c <= count; ++c) {
    cot_l_t& col = columns[c];
    for (int s = 1; s <= col.SegmentCount(); ++s) {
      if (s > 1) col.SegZ1[s] = col.SegZ2[s - 1];
      col.SegLengthCopy[s] = std::hypot(col.SegX2[s] - col.SegX1[s], col.SegZ2[s] - col.SegZ1[s]);
    }
  }
}

namespace {

bool Stop(const std::string& message) {
  ShowNotice(message);
  return false;
}

bool CheckColumn(const cot_l_t& col) {
  for (int s = 1; s <= col.SegmentCount(); ++s) {
    // The face points divide by tan(angle): a horizontal segment has no face.
    if (std::fabs(std::sin(Radians(col.SegAngle[s]))) < 1e-9)
      return Stop("Cột " + col.Name + ", đoạn " + std::to_string(s) + ": đoạn cột nằm ngang, không vẽ được.");
  }
  return true;
}

}  // namespace

bool CheckColumnDrawing(const MemberSheetRun& run) {
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    if (!CheckColumn(run.MemberColumns[c])) return false;
  }
  return true;
}

}  // namespace zeb
