#pragma once

// The Foundation menu: picking foundations and tie beams on the plan (the
// buttons "ChonMong" and "Huychon"), the parameter commands (their dialog,
// then the copy into the picked foundations and tie beams, the view
// recoloured), the foundation design, the result drawings of the plan, the
// two commands of the simultaneous analysis with the soil and the report of
// that analysis.

#include <cstdint>

#include "foundation/foundation_parameters.h"

namespace zeb {

class TfrmMain;

// Connects those commands of the main window and enables them.
void InstallFoundationMenu(TfrmMain& main);

// The hints of the pick and unpick buttons, which panel 0 of the status bar
// keeps while the user picks on the plan: a pick goes on until Enter (or
// the right button) ends it, and nothing else on the screen says so.
inline constexpr const char* kFoundationPickHint = "Chọn móng, nhấn Enter để kết thúc";
inline constexpr const char* kFoundationUnpickHint = "Huỷ chọn móng, nhấn Enter để kết thúc";

// The foundation plan of the view kind and result (0 keeps the result),
// redrawn, seen from above through the XY plane view (whose caption names
// that plane) and zoomed to its extents. Reactions or designs older than
// what they were built from are drawn without their numbers, and the user
// is told why when `tellStale` (a command that ran them has told already).
void ShowFoundationPlan(TfrmMain& main, std::uint8_t viewKind, std::uint8_t result, bool tellStale = true);

// What the pad-footing design and check, tie-beam and column-block
// commands do once their dialog was accepted (it filled CurrentFoundation,
// CurrentTieBeam or ElementBuffer): the copy into the picked records with
// the status bar's progress, then the view recoloured. The tie-beam and
// column-block dialogs give the six restraints of their check boxes
// ("Chuyển vị theo phương X" .. "Quay quanh trục Z") and the column-block
// dialog "Tải trọng đặt trên đỉnh Cột".
void ApplyPadFootingDesignCommand(TfrmMain& main);
void ApplyPadFootingCheckCommand(TfrmMain& main);
void ApplyTieBeamCommand(TfrmMain& main, const Restraints& ends);
void ApplyColumnBlockCommand(TfrmMain& main, const Restraints& top, bool loadAtTop);

}  // namespace zeb
