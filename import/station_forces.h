#pragma once

// One element's forces gathered from the rows of a result table, whatever
// order the table lists them in (by element, by load case, by station): each
// row goes to the station its position names and the load case it names.
// The stations are every position that any case reports, ascending, so a
// case listed before the first one, or a table of combinations only, loses
// nothing.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model_records.h"

namespace zeb {

struct StationRow {
  double Position = 0;
  int LoadCase = 0;  // 1..cases
  // A split case written without its step: the entry for the case's second
  // row at this position (its other extreme); 0 otherwise.
  int SecondCase = 0;
  ForceRow Values{};
};

struct StationForces {
  std::vector<double> Positions;              // [1..n], ascending
  std::vector<std::vector<ForceRow>> Forces;  // [1..n][1..cases]; a cell no row fills is 0
  // Cells left at 0 at a station where their case, which has rows at other
  // stations of the element, has none.
  int MissingCells = 0;
  // [c]: case c has a row at some station (or was completed from its other
  // extreme there); a case false here has no value on the element at all.
  std::vector<bool> HasCase;
  bool TooManyStations = false;  // more than 255 positions; the first 255 are kept
  // Where repeats are not stations: (case, station position) for each later
  // row of a case that replaced an earlier one at one station, for the
  // reader to tell.
  std::vector<std::pair<int, double>> Repeated;
  int StationCount() const { return static_cast<int>(Positions.size()) - 1; }
};

// A position within `tolerance` (or a ten-thousandth of the span of all the
// positions, if more) of the next lower one is of the same station. Where
// repeatsAreStations, a case that reports one position twice (the two sides
// of a point load) gives two stations there, filled in the order of its
// rows; otherwise the last row of a case at a station stays (and is noted
// in Repeated). `other`
// (OtherExtremes) completes a split case written with one extreme only.
StationForces GatherStationForces(const std::vector<StationRow>& rows, int cases, double tolerance,
                                  bool repeatsAreStations, const std::vector<int>& other = {});

}  // namespace zeb
