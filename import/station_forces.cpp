#include "import/station_forces.h"

#include <algorithm>
#include <numeric>

#include "import/case_extremes.h"

namespace zeb {

namespace {
constexpr int kMaxStations = 255;  // the station count of an element is a byte
// Positions of one station written by two cases differ by their rounding,
// which grows with the numbers written: a ten-thousandth of the element's
// length (0.6 mm on a 6 m beam, whatever the unit) is far below the spacing
// of any two true stations and well above any rounding a table writes.
constexpr double kRelativeTolerance = 1e-4;
}

StationForces GatherStationForces(const std::vector<StationRow>& rows, int cases, double tolerance,
                                  bool repeatsAreStations, const std::vector<int>& other) {
  StationForces out;
  out.Positions.assign(1, 0.0);
  out.Forces.assign(1, std::vector<ForceRow>(cases + 1, ForceRow{}));
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable: rows at one position keep the table's order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rows[a].Position < rows[b].Position; });
  if (!order.empty()) {
    const double span = rows[order.back()].Position - rows[order.front()].Position;
    tolerance = std::max(tolerance, kRelativeTolerance * span);
  }
  std::vector<bool> caseHasRows(cases + 1, false);
  std::vector<std::vector<bool>> filled(1);
  std::size_t at = 0;
  while (at < order.size()) {
    // One group of positions, each within the tolerance of the one before:
    // 2.9999, 3.0 and 3.0001 are one station.
    const double start = rows[order[at]].Position;
    std::size_t end = at + 1;
    while (end < order.size() && rows[order[end]].Position - rows[order[end - 1]].Position <= tolerance) ++end;
    // A split case written without its step: its second row at the
    // position is its other extreme, not a second station.
    std::vector<int> caseOf(end - at);
    {
      std::vector<bool> taken(cases + 1, false);
      for (std::size_t i = at; i < end; ++i) {
        const StationRow& r = rows[order[i]];
        int c = r.LoadCase;
        if (r.SecondCase != 0 && c >= 1 && c <= cases && taken[c]) c = r.SecondCase;
        if (c >= 1 && c <= cases) taken[c] = true;
        caseOf[i - at] = c;
      }
    }
    std::vector<int> seen(cases + 1, 0);
    int repeats = 1;
    for (std::size_t i = at; i < end; ++i) {
      const int c = caseOf[i - at];
      if (c < 1 || c > cases) continue;
      repeats = std::max(repeats, ++seen[c]);
    }
    if (!repeatsAreStations) repeats = 1;
    // The station's position is that of the first row of the lowest case.
    double position = start;
    int lowest = cases + 1;
    for (std::size_t i = at; i < end; ++i) {
      const StationRow& r = rows[order[i]];
      if (caseOf[i - at] >= 1 && caseOf[i - at] < lowest) {
        lowest = caseOf[i - at];
        position = r.Position;
      }
    }
    const int first = out.StationCount() + 1;
    for (int k = 0; k < repeats; ++k) {
      if (out.StationCount() == kMaxStations) {
        out.TooManyStations = true;
        break;
      }
      out.Positions.push_back(position);
      out.Forces.emplace_back(cases + 1, ForceRow{});
      filled.emplace_back(cases + 1, false);
    }
    std::fill(seen.begin(), seen.end(), 0);
    for (std::size_t i = at; i < end; ++i) {
      const StationRow& r = rows[order[i]];
      const int c = caseOf[i - at];
      if (c < 1 || c > cases) continue;
      const int k = first + (repeatsAreStations ? seen[c]++ : 0);
      if (k > out.StationCount()) continue;
      if (!repeatsAreStations && filled[k][c]) out.Repeated.emplace_back(c, out.Positions[k]);
      out.Forces[k][c] = r.Values;
      filled[k][c] = true;
      caseHasRows[c] = true;
    }
    at = end;
  }
  for (int k = 1; k <= out.StationCount(); ++k) {
    if (!other.empty()) {
      std::vector<bool> row = filled[static_cast<std::size_t>(k)];
      CompleteOtherExtremes(out.Forces[static_cast<std::size_t>(k)], row, other);
      for (int c = 1; c <= cases; ++c) {
        if (row[static_cast<std::size_t>(c)] && !filled[k][c]) filled[k][c] = true, caseHasRows[c] = true;
      }
    }
  }
  for (int k = 1; k <= out.StationCount(); ++k) {
    for (int c = 1; c <= cases; ++c) {
      if (caseHasRows[c] && !filled[k][c]) ++out.MissingCells;
    }
  }
  out.HasCase = caseHasRows;
  return out;
}

}  // namespace zeb
