#pragma once

// The callouts of a beam cross-section: every bar group's bars as filled dots
// with leaders, a line, the bar mark in a circle of radius 2.5 beyond the
// line's free end and a label such as "2%%c16"; and the stirrup's callout
// "%%c<d>" over "a<spacing>" right of the stirrup. Positions are drawing
// units from the stirrup corners of SectionGeometry (1 top left, 2 top right,
// 3 bottom left, 4 bottom right); u = 1/SectionScale per millimetre. Dots go
// on LayerNames[2], everything else on LayerNames[3].

#include <string>

#include "membersheet/member_records.h"
#include "membersheet/section_details.h"

namespace zeb {

// The callout of bar group `group` (1..9) of section s with its diameter and
// mark: the flag of groups 2, 4, 6 and 8 is whether their partner group (4,
// 2, 8, 6) has bars; group 3 steps left for a left slab stub, group 7 for a
// left slab top; web bars draw only for 2 or 4 bars.
void DrawBarGroupCallout(std::string& out, const MemberSheetRun& run, const SectionGeometry& g,
                         const BeamSectionRow& s, int group);

// The stirrup callout: 1 unit right of the stirrup when D > 4, else 6, with
// D = (height/2 − (RightSlabTop + RightSlabThickness))·1000u.
void DrawStirrupCallout(std::string& out, const MemberSheetRun& run, const SectionGeometry& g,
                        const BeamSectionRow& s);

}  // namespace zeb
