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

// The bars a drawing lays for a segment of a space model's rectangular
// column under TCVN 5574-91 and TCXDVN 356:2005: ArrangeRectColumnBars over
// the bar indices lowest..highest for `across` cm2 (or the model's unit) a
// face as long as `width` and `along` a face as long as `depth`. The
// faces' largest areas come from different stations, times the drawing's
// steel factor, and the bars laid for them may carry less of a station's
// two moments together than those the station was judged with: they are
// judged against every station of `columns` (those a design run reached),
// and where they do not carry, both faces are raised together in 2 %
// steps until the bars laid carry, as the design raises a station's.
// `raised` is the factor the faces took (1 where none). Bars that do not
// hold the faces are returned as laid, for the caller to refuse as such;
// Kind 0 where no raise within fourfold carries.
BarLayout LayColumnBarsCarryingStations(const Model& model, const std::vector<JudgedColumn>& columns, int lowest,
                                        int highest, double across, double along, double width, double depth,
                                        double cover, double& raised);

}  // namespace zeb
