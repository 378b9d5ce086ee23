#pragma once

// The cross-sections of the beam drawings and their numbers on the elevation.
// In the beam file the sections of a beam stand in one row right of it, the
// first 40 units right of its end and then every 80; in the one-file drawing
// the sections of all beams stand in a grid of five per row right of all
// beams, under the highest column top. Sections are at 1:SectionScale: u =
// 1/SectionScale drawing units per millimetre; section values are metres.

#include <string>
#include <string_view>
#include <vector>

#include "dxf/entities.h"
#include "membersheet/member_records.h"

namespace zeb {

struct SectionOrigin {
  double x = 0;  // the section's top left corner (drawing units)
  double y = 0;
};

// Section k of beam b in the beam file: X0 = BeamRightX·e + 40 + 80(k − 1),
// Y0 = BeamHighestLevel·e, e = 1000/DrawingScale.
SectionOrigin BeamSectionOrigin(const MemberSheetRun& run, int b, int k);

// Entry k of CombinedSections: column r = (k − 1) mod 5 + 1, row q = (k − 1)
// div 5; X0 = RightmostBeamX·e + 80r, Y0 = HighestColumnTop·e − 80q.
SectionOrigin CombinedSectionOrigin(const MemberSheetRun& run, int k);

// The outline points 1..20 (the beam, the slab stubs reaching 100 mm beyond
// its sides and their break marks) and the stirrup corners 1..4 (top left,
// top right, bottom left, bottom right; 20 mm inside the outline) of a
// section at the origin o. Entry 0 is unused.
struct SectionGeometry {
  double x[21] = {}, y[21] = {};
  double cx[5] = {}, cy[5] = {};
};
SectionGeometry ComputeSectionGeometry(const MemberSheetRun& run, const BeamSectionRow& s, SectionOrigin o);

// One section: outline on LayerNames[1] (by which slab stubs it has), the
// stirrup on LayerNames[2], the callouts of its bar groups and stirrup and the
// underlined title "<title>-<title>".
void DrawSection(std::string& out, const MemberSheetRun& run, const BeamSectionRow& s, SectionOrigin o, int title);

// The sections of beam b (its SectionRows), drawn only when the file has no
// columns or b is 1; sets the beam's SectionAreaRight (BeamRightX·e + 80 ×
// SectionCount + 20) and SectionAreaWidth (80 × SectionCount) when it draws.
void DrawBeamSections(std::string& out, MemberSheetRun& run, int b);

// Entry k of CombinedSections, titled k-k.
void DrawCombinedSection(std::string& out, const MemberSheetRun& run, int k);

// The title "%%u<t>" 15 units above the middle of the section's top.
void DrawSectionTitle(std::string& out, const MemberSheetRun& run, const SectionGeometry& g, std::string_view t);

// The section number of every cut of beam b above and below the beam (the
// middle cut only in a span longer than 2.0 m), each with a tick beside it; a
// number that would stand on a `taken` box (a callout's label or circle) or
// on a number drawn before it steps away from the beam past it. The boxes of
// the numbers and their ticks go to `drawn` when given.
void DrawSectionCutNumbers(std::string& out, const MemberSheetRun& run, int b,
                           const std::vector<DxfBox>& taken = {}, std::vector<DxfBox>* drawn = nullptr);

// The same from CombinedCuts, whose entries start + 1, start + 2, ... are the
// cuts of beam b (three per span); returns the index after its last cut. The
// ticks grow with the number's length.
int DrawCombinedSectionCutNumbers(std::string& out, const MemberSheetRun& run, int b, int start,
                                  const std::vector<DxfBox>& taken = {});

}  // namespace zeb
