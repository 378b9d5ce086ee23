#pragma once

// Geometric properties of one frame section (KSection) and the slenderness
// of the member at that station, for the steel checks of TCVN 5575-91 and
// the concrete column workers.
//   radius r = sqrt(I / A);  slenderness lambda = L / r;
//   reduced slenderness lambda_bar = lambda * sqrt(R / E).
// Lengths are in the unit `LengthUnit` of the context (the model's unit in
// the model run, metres in the calculators); table rows (mm and cm units)
// are converted into it. Tables are 1-based, entry 0 unused.
//
// The short names of the design rules map to KSection's fields as model_records.h lists:
// H = Depth, B = Width, BF/BFB = Top/BottomFlangeWidth, TF/TFB = Top/
// BottomFlangeThickness, DTC/DTB = FlangeThicknessC/WebThicknessC, IX/IY =
// InertiaMajor/InertiaMinor, A = Area, ROW = TableRow, NCOUNT =
// ProfileCount, GUSSET = ProfileGap (mm), LX/LY = EffectiveLengthX/Y,
// R/RC/E/GM = SteelStrengthAt/SteelShearStrengthAt/SteelModulusAt/
// SteelFactorAt, LDN/LDK = Compression/TensionSlendernessAt.

#include "core/engineering_tables.h"
#include "core/model_records.h"

namespace zeb {

// What the steel routines need besides the section: the engineering tables
// (the axial checks reload the phi_e table from their folder), the length
// unit of the section, and the proportions of a built-up I that the welded
// design loops keep (flange width, flange thickness and web thickness over
// the depth).
struct SteelContext {
  EngineeringTables* Tables = nullptr;
  int LengthUnit = 1;
  float IProportionBF = 0.46f;
  float IProportionTF = 0.022f;
  float IProportionTW = 0.015f;
};

// Every shape code: fills A, IX, IY, RX, RY, LAMX, LAMY, LAMMAX. A general
// section (code 20) keeps its A, IX and IY. A pipe (code 4) is a tube of
// outer diameter D and wall WallThickness (a wall of 0 or of half the
// diameter and more is a solid round). A single angle takes its least radius
// (the minor principal axis) about both axes, since it buckles about that
// axis. A table row out of range leaves the section as it was.
void SectionProperties(KSection& s, const SteelContext& c);

// The routines of the steel checks; each also fills the section moduli,
// static moment, plate quantities and reduced slenderness its check needs.
void RectangleProperties(KSection& s);                          // code 0
void WeldedIProperties(KSection& s);                            // code 5 (and 2)

// Whether the welded-I checks compute the section: an I of two equal
// flanges, welded (code 5) or given by its plates (code 2, as SAP2000 text
// models give it).
bool IsWeldedISection(const KSection& s);
// An I of plates (code 2, or code 5 whose bottom flange is given, as the
// readers give a tapered section) whose bottom flange differs from the top
// one the checks take (TopFlangeWidth x FlangeThicknessC).
bool HasUnequalFlanges(const KSection& s);
bool RolledIProperties(KSection& s, const SteelContext& c);     // code 6; false: ROW out of 1..23
bool EqualAngleProperties(KSection& s, const SteelContext& c);  // codes 7, 8; false: ROW out of range
bool UnequalAngleProperties(KSection& s, const SteelContext& c);  // codes 9, 10
void BoxProperties(KSection& s);                                // code 3; the section's sizes stay as given
void ChannelProperties(KSection& s, const SteelContext& c);     // codes 11, 12; a pair's IY about its gusset
void GeneralSectionProperties(KSection& s);                     // code 20; both axes; nothing when A is 0

// lambda * sqrt(R / E), the square root taken with RaiseToPower.
double ReducedSlenderness(double lambda, double R, double E);

}  // namespace zeb
