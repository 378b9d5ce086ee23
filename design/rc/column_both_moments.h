#pragma once

// The judgement a space model's rectangular column is designed by under
// TCVN 5574-91 and TCXDVN 356:2005: its bars, as the drawings lay them,
// under every combined row of a station with N and both moments at once.

#include "core/model.h"

namespace zeb {

// Whether `bars` (as ArrangeRectColumnBars lays them: the faces as long as
// the section's Width are those M33 bends, or, `turned`, the faces as long
// as its Depth are those M22 bends) carry every combined row of station j of
// the column element `e` of `model` with N and both moments at once, each
// plane's moment grown by its eta and taken in turn at the eccentricity its
// standard designs it for, as the design run judges the station.
bool ColumnBarsCarryStation(const Model& model, const Kpt& e, int j, const BarLayout& bars, bool turned);

}  // namespace zeb
