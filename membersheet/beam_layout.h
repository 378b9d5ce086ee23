#pragma once

// Where the chains around a beam elevation stand in the beam file: the bar
// extension dimensions over the beam a tick's length clear over its bar
// callouts and section cut numbers, the stirrup and axis chains and the axis
// bubbles under it half a unit clear under them. Sets each beam's
// ExtensionDimLift and UnderDrop, which the chains, the bubbles and the title
// read; the one-file drawing keeps its fixed places.
//
//   SelectBeamSections(run, b);
//   PlaceBeamChains(run, b);  // then the beam's chains, marks and title

#include "membersheet/member_records.h"

namespace zeb {

// Reads the beam's SectionCuts (SelectBeamSections first).
void PlaceBeamChains(MemberSheetRun& run, int b);

}  // namespace zeb
