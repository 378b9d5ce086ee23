#pragma once

// The judgement a space model's rectangular column is designed by under
// TCVN 5574-91 and TCXDVN 356:2005: its bars, as the drawings lay them,
// under every combined row of a station with N and both moments at once.

#include <vector>

#include "core/model.h"

namespace zeb {

// Whether `bars` (as ArrangeRectColumnBars lays them: the faces as long as
// the section's Width are those M33 bends, or, `turned`, the faces as long
// as its Depth are those M22 bends) carry every combined row of station j of
// the column element `e` of `model` with N and both moments at once, each
// plane's moment grown by its eta and taken in turn at the eccentricity that
// plane's own design takes, as the design run judges the station.
bool ColumnBarsCarryStation(const Model& model, const Kpt& e, int j, const BarLayout& bars, bool turned);

// A column element whose stations a drawn segment's bars must carry, and
// whether they lie on it `turned` (as ColumnBarsCarryStation takes it).
struct JudgedColumn {
  const Kpt* element = nullptr;
  bool turned = false;
};

// Whether a space model's rectangular column under BS 8110 (codes 3 and
// 5) carries every combined row of station j of `e` with the bars on the
// pair of faces M33 bends holding `onM33Pair` cm2 in all, half at each
// face, spread along the other plane's sides, or with those on the pair M22
// bends holding `onM22Pair` (either carrying is enough; 0 where a pair
// holds none counted), as the design run judges a station's total on the
// pair it states: a row in compression by the biaxial check with its
// additional moments (their K from the squash load of all `laidTotal` cm2
// of bars laid), a pull by the tension check.
bool Bs8110BarsCarryStation(const Model& model, const Kpt& e, int j, double onM33Pair, double onM22Pair,
                            double laidTotal);

}  // namespace zeb
