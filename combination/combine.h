#pragma once

// The combination run of frame elements and shells: the forces of one
// element (shell) at a time are read from the analysis output, every load
// group is evaluated at every station (corner), the extremes are kept with
// the whole row of the group that gives them, and the element's block is
// added to the reports <model>.th and <model>.tt (shells: .tht and .ttt).
// The reports replace the old ones only when the whole run came through.

#include <cstdint>
#include <functional>
#include <string>

#include "core/model.h"

namespace zeb {

// Reads the forces of element elementIndex of a storey-table model from
// memory into model.CombinationWork (label, stations, forces, positions,
// storey and part name); false when it has none.
using StoreyModelForceReader = std::function<bool(Model& model, std::uint32_t elementIndex)>;

// Installs the force reader of storey-table models (empty: the reader of
// the open model's tables).
void SetStoreyModelForceReader(StoreyModelForceReader reader);

// Runs the combination of the open model. Rebuilds the load groups, writes
// the reports and stores the combined rows and long-term forces in every
// combined element and shell. Tells the user why when it cannot run and then
// returns false, leaving the reports of the previous run as they were;
// model.ForcesCombined is set only when the run came through, cleared when it
// failed part way, and left as it was when the output held no forces of the
// elements (shells) being combined ("Tệp tin kết quả <path> không có nội lực
// của phần tử nào được tổ hợp.").
//
// A plane or truss reading combines Q22, M33 and N only; when the output holds
// Q33 or M22 for some elements (forces across the plane, or the bending of a
// column whose local axis 2 lies in the plane), the run names them in a
// notice holding kOutOfPlaneForcesText followed by their numbers, and says
// how to have them read as a space problem.
bool CombineElementForces(Model& model);
inline constexpr char kOutOfPlaneForcesText[] =
    "nội lực Q33, M22 (uốn quanh trục 2 của phần tử) trong tệp tin kết quả không được tổ hợp và thiết kế kiểm "
    "tra, ở các phần tử ";

// Evaluates every load group at stations 1..ForceStationCount of
// model.CombinationWork and fills its extremes, their rows and group names
// and the long-term row (LongTermLoadCase 0 becomes 1). The groups' terms
// must lie within the element's load cases.
void CombineStationForces(Model& model);

// The same for the corners of model.ShellForceBuffer, 14 components each.
void CombineShellForces(Model& model);

// The texts that the run writes; line ends are CR LF. An element's rows are
// appended to the report's text, which the run keeps for every element.
std::string BarReportHead(const Model& model);
void BarElementRows(const Model& model, std::string& out);
std::string LongTermHead(const Model& model);
void LongTermElementRows(const Model& model, std::string& out);
std::string PlateReportHead(const Model& model);
std::string PlateElementRows(const Model& model);
std::string PlateLongTermHead();
std::string PlateLongTermRows(const Model& model);

}  // namespace zeb
