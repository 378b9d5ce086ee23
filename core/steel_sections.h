#pragma once

// Plate-steel grades, rolled-section tables, the phi_e table and the STAAD
// user-table files written from the section tables.

#include <string_view>

#include "core/engineering_tables.h"
#include "core/model_records.h"

namespace zeb {

// Table dispatchers (TableMode): kTableLoad reads the file (ThepTam.dat,
// thepI.dat, THEPL.DAT, THEPLKD.DAT, THEPC.DAT, ldfilt.dat); kTableDefaults
// sets the built-in rows; kTableWrite writes the file; kTableStaad writes the
// STAAD user tables (THEPI.ST1; THEPL.ST1/.ST2; THEPLKD.ST1/.ST2;
// THEPC.ST1/.ST2). Other modes do nothing. True when the mode's work
// succeeded (for a load: the file was read).
bool HandlePlateSteelTable(EngineeringTables& t, int mode);
bool HandleISectionTable(EngineeringTables& t, int mode);
bool HandleEqualAngleTable(EngineeringTables& t, int mode);
bool HandleUnequalAngleTable(EngineeringTables& t, int mode);
bool HandleChannelTable(EngineeringTables& t, int mode);
// The steel checks load the phi_e table again right before each use, so an
// edited ldfilt.dat takes effect at the next check.
bool HandlePhiETable(EngineeringTables& t, int mode);

// A row found by name.
struct SectionRow {
  int row = 0;  // 1-based; 0 when not found
  bool found = false;
};

// Finds a section by name, ignoring ASCII letter case (no blanks are
// removed). Rows are visited in order and each visited row's own name is
// upper-cased in the table as it is compared, so the names a search passed
// stay upper-case (and so do the STAAD names written from them).
SectionRow FindISectionRow(EngineeringTables& t, std::string_view name);
SectionRow FindEqualAngleRow(EngineeringTables& t, std::string_view name);
SectionRow FindUnequalAngleRow(EngineeringTables& t, std::string_view name);

// Properties of a hot-rolled angle worked out from its dimensions the way
// the standard's tables are: two legs, the root fillet added, the two toe
// roundings taken off. H is the leg along y (the long leg of an unequal
// angle), B the leg along x, d the thickness, R the root and r the toe
// radius, all in mm. Results in cm units; x is parallel to leg B.
struct AngleProperties {
  double A = 0;     // cm2
  double Mass = 0;  // kg/m, steel of 7.85 t/m3
  double xo = 0;    // centroid from the outer face of leg H
  double yo = 0;    // centroid from the outer face of leg B
  double Jx = 0, Jy = 0;      // about centroidal axes parallel to the legs
  double Jmax = 0, Jmin = 0;  // principal
};
AngleProperties ComputeAngleProperties(double H, double B, double d, double R, double r);

// A rolled or built-up steel profile of the tables: rolled I, angles and
// channels, single or double.
inline bool IsSteelSectionShape(std::uint8_t shape) { return shape >= kShapeRolledI && shape <= kShapeDoubleChannel; }

// The least inertia of one angle of plates without fillets, legs H and B of
// thickness d in any one length unit, in that unit to the fourth power: the
// inertia about its minor principal axis, where a lone angle buckles. 0 for
// sizes that make no angle.
double AngleMinorInertia(double H, double B, double d);
// A lone angle that no table holds, read as a general section with its
// inertias about axes parallel to its legs, buckles about its minor
// principal axis: both inertias become the least of those given and
// `minor`, that of its plates; both 0 when `minor` is 0 (its sizes unknown),
// so the steel check refuses it rather than buckle it about its legs.
void TakeLoneAngleInertia(KSection& s, double minor);

}  // namespace zeb
