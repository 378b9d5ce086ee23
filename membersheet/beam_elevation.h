#pragma once

// The elevation of one continuous beam: its faces, end lines and column stubs,
// its main bars with their anchorages, bends and hooks, the boundary lines of
// its stirrup zones, the bar callouts, the axis bubbles, the level marks and
// the underlined title. Beam lengths are metres, the drawing is in drawing
// units at 1:DrawingScale of the run's tables; the cover (and hook length) is
// 0.05 m. Each routine appends LINE/TEXT/CIRCLE/SOLID entities to `out` and
// writes nothing for a bar row or zone that names a span the beam has not.

#include <string>
#include <string_view>
#include <vector>

#include "dxf/entities.h"
#include "membersheet/member_records.h"

namespace zeb {

// The depths below the top face (m) of the bar lines of a main-bar row in a
// span of height h: layer 1: 0.05; 2: 0.10; 3: h − 0.10; 4: h − 0.05; 5 with 2
// bars: h/2; 5 with 4 bars: h/3 and 2h/3; none otherwise (not drawn).
std::vector<double> BarLineDepths(const MemberBarRow& row, double h);

// The level text of the marks: "+" or "-" and the level in metres with two
// decimals ("+3.60", "-1.50", "+105.25"); a level that rounds to zero is "+0.00".
std::string LevelText(double level);

// The style of the elevation marks' texts: style 2 with width factor 4.
DxfMarkStyle MarkStyle(const MemberDrawingTables& tables);

// Faces of every span between the support faces, the line closing a free
// start, the line at the outer face of the last support, and, when the file
// holds no columns, the column stubs with break symbols at every support
// (the first support's stub faces meet at the beam axis).
void DrawBeamOutline(std::string& out, const MemberSheetRun& run, int b, std::string_view layer);

// How far the line across a column stub's end reaches past its faces
// (drawing units).
inline constexpr double kStubEndOverhang = 1;

// The stubs above and below a support of width W (m) centred at (X, Z),
// between the beam on its left (hL, rL, θL) and the one on its right.
void DrawSupportStubs(std::string& out, const MemberSheetRun& run, std::string_view layer, double X, double Z,
                      double hL, double rL, double hR, double rR, double W, double thetaL, double thetaR);

// Every main-bar row of beam b, span by span, with the anchorage into the
// support where the row starts at 0 or ends at the span's end (within 1e-4 m):
// top bars bent down at either end by the legs their schedule rows list
// (TopBarLeg); a bar from or to a free end stops at the cover from it.
void DrawBeamMainBars(std::string& out, const MemberSheetRun& run, int b, std::string_view barLayer);

// The two lines across the beam at the start and the end of every stirrup
// zone, both measured in the zone's start span, from the top bar line to the
// bottom one.
void DrawStirrupZoneMarks(std::string& out, const MemberSheetRun& run, int b, std::string_view barLayer);

// One callout per main-bar row in its first span ("3%%c20" with the row's
// number in the circle), repeated in the following spans for a continuous
// first top row, second-layer top rows and first-layer bottom rows. Each
// stands on the part of its bar drawn in that span (a share of the way from
// where the bar enters the span to where it leaves it); each further callout
// of the same layer in a span stands 2.5 text heights further out. A repeat
// whose bar's part in its span lies over the support, with no room clear of
// it, is left out once the row has a callout. The boxes of every label and
// circle go to `taken` when given.
void DrawBeamBarCallouts(std::string& out, const MemberSheetRun& run, int b, std::string_view layer,
                         std::vector<DxfBox>* taken = nullptr);

// An axis bubble under every axis: 45 units below the beam's level in a file
// without columns (and the beam's UnderDrop lower), at y = −15 otherwise.
void DrawBeamAxisMarks(std::string& out, const MemberSheetRun& run, int b, std::string_view symbolLayer,
                       std::string_view textLayer);

// A level mark 20 units left of the left-most beam, a second one for a
// stepped or sloped beam.
void DrawBeamLevelMarks(std::string& out, const MemberSheetRun& run, int b, std::string_view symbolLayer,
                        std::string_view textLayer);

// The beam's name underlined ("%%u" + Name), height 5, centred at half the
// beam's right end and two beam depths above its highest level, or 10 above
// the line of its bars' extension dimensions when that is higher, on layer 5.
void DrawBeamTitle(std::string& out, const MemberSheetRun& run, int b);

}  // namespace zeb
