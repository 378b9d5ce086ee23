#pragma once

// What the frame design workers share (frame_design_*.cpp only): the
// materials of an element, the rows of a station, and the governing step
// over the rows' stirrup spacings.

#include <vector>

#include "design/rc/frame_design.h"
#include "design/rc/rc_section.h"

namespace zeb::frame_design {

// The element's materials and working-condition factors in the model's units.
RcMaterialsChoice ChoiceOf(const Kpt& element, const FrameDesignWorkspace& work);

// Whether the grade (class) and both bar groups are in the tables.
bool MaterialsKnown(ConcreteStandard standard, const RcMaterialsChoice& choice);

// How many of the wanted rows station j holds (at most the workspace's 12);
// 0 when the station has no combined rows.
int RowsAt(const Kpt& element, int j, int wanted);

// The rows a column (or truss member) reads at station j: the wanted rows
// of the extremes and, after them, every sign row of a root-sum group that
// the combination stored, so the column meets every pair of signs of each
// root whichever groups give its extremes.
int ColumnRowsAt(const Kpt& element, int j, int wanted);

// The combined row k of station j, and its long-term row (zeros when the
// element has none).
const ForceRow& RowAt(const Kpt& element, int j, int k);
ForceRow LongTermAt(const Kpt& element, int j);

// The first row that a branch computed, 0 when none did.
int FirstComputed(const FrameDesignWorkspace& work, int rows);

// The stations that the column workers design: 1 and the last.
std::vector<int> EndStations(int stations);
// Stations 1 to `stations`.
std::vector<int> AllStations(int stations);

// The governing values of one station in one plane.
struct StationGoverning {
  StationDesignResult record;
  float spacing = 0, shear = 0;
  float momentA1 = 0, momentA2 = 0;
  float axialA1 = 0, axialA2 = 0;
};

// A later row's ties into the station's: a closer spacing (0, a shear no
// stirrups carry, the closest) replaces the kept one with its row's shear;
// the same spacing keeps the larger shear, so the station shows the shear
// its ties carry, not the first row's.
void KeepClosestSpacing(float rowSpacing, float rowShear, StationGoverning& g);

// The governing lists of one bending plane of an element's results.
struct PlaneLists {
  std::vector<StationDesignResult>& results;
  std::vector<float>& spacing;
  std::vector<float>& momentA1;
  std::vector<float>& momentA2;
  std::vector<float>& axialA1;
  std::vector<float>& axialA2;
  std::vector<float>& shear;
  int moment;  // the component of the plane's moment, kM33 or kM22
  int shearComponent;  // kQ22 or kQ33

  void Store(int j, const StationGoverning& g) const;
  // A station that no row was computed for: a zero record and zero values.
  void Zero(int j) const { Store(j, StationGoverning{}); }
};
PlaneLists ListsOf(KRcResults& results, bool secondPlane);

}  // namespace zeb::frame_design
