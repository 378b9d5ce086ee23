#pragma once

// The bending steel of a pile cap or pad footing: the moments at the
// column faces for the 12 reaction rows, the required bottom steel in both
// directions and, in a design, the bar diameters with the spacings that
// carry the full and the half area.
//
// Moments and areas in the model's units (SteelAreaX/Y in model length
// squared); bar diameters and spacings in mm; MinSteelRatio in percent.
// Lists are 1-based, entry 0 unused.

#include "core/engineering_tables.h"
#include "core/foundation_records.h"
#include "foundation/soil.h"

namespace zeb {

// The spacings a bar choice may take, mm.
inline constexpr float kBarSpacings[30] = {50,  60,  70,  80,  90,  100, 110, 120, 125, 130,
                                           140, 150, 160, 170, 175, 180, 190, 200, 210, 220,
                                           225, 230, 240, 250, 260, 270, 280, 290, 300, 400};

// The spacing chosen for a computed spacing (mm): capped at 400, then the
// table value just below the first one not smaller (a spacing equal to a
// table value takes the one before it); 50 below the table.
float ChooseBarSpacing(double spacing);

// The effective depth h0 = h - a of the bottom bars: the cap or footing
// height less CoverA1, the distance from the bottom face to the bars'
// centre (for a pile cap it lies above the pile heads set into the cap).
double EffectiveDepth(const KMong& f);

// Fills SectionsX/Y (the cap edges and column faces), MomentsX/Y (rows
// 1..12: 0, low face, high face, 0), SteelAreaX/Y (the largest over the
// rows) and, in a design, BarsX, HalfBarChoicesX, BarsY, HalfBarChoicesY for
// every diameter between MinBarDiameter and MaxBarDiameter, each spacing
// placing the whole (or half the) area across the other side of the plan
// (bars along X across PlanSizeY, along Y across PlanSizeX). A pile cap
// takes its moments from the pile reactions beyond each face; a pad
// footing from the governing pressure over the cantilever beyond each face,
// or, where its column stands off the centre (at an edge or a corner, its
// eccentric moment carried by the base or by tie beams), from the contact
// pressure beyond each face (the
// part of the base that lifts pressing nothing), the block's weight on the
// base counted as in the governing pressure.
// A pile cap whose piles pull under some row is hogged by them: its top
// steel (TopSteelAreaX/Y) carries the largest hogging moment at a section
// clear of the columns that load the cap (CapColumns), the pulled piles
// and the cap and fill beyond it, on
// the lever 0.9 (h - CoverA2); a design's top bar lists (HalfBarChoicesX/Y)
// then place the larger of half the bottom area and that top steel. A pad
// footing is hogged likewise where the pad and fill beyond a section
// (BlockWeight over the depth) outweigh the contact pressure there, as
// over the part of a base that lifts.
// The area carrying a moment M is M / (0.9 h0 Ra) with h0 the EffectiveDepth.
// A design raises each area to MinSteelRatio of the section; a check takes
// no minimum, fills no bar list, and gives no area when h0 is not
// positive.
// Each spacing places its area as the report window counts the bars
// (ReportBarArea: 30 mm cover at each edge, the count rounded), the table
// spacing below the computed one or closer. A diameter whose bars at the
// least spacing (50 mm) carry less than the area is left out of the lists.
// A pile cap passes `statics`, copies of itself whose piles hold the
// reactions its steel carries, f's own where none are given: one copy
// for each lever of a cap taller than its depth (each lever's statics
// whole), and where its column stands off its centre with the eccentric
// moment left to the tie beams, the same again with that moment counted:
// whatever share the ties do not take the piles do, so its steel carries
// every one.
void DesignFoundationSteel(KMong& f, const EngineeringTables& tables, const FoundationUnits& units,
                           const std::vector<KMong>* statics = nullptr);

// Whether a design's bar lists offer at least one diameter for each
// direction that needs steel (a check offers none and is always placed).
bool SteelIsPlaced(const KMong& f);

}  // namespace zeb
