#pragma once

// The bars of a rectangular column segment over every station of its
// elements: the one rule the frame drawing's segments and the starter bars
// at a foundation lay them by.

#include <vector>

#include "core/model_records.h"
#include "design/rc/column_both_moments.h"

namespace zeb {

struct Model;

// A segment to lay: its elements (`turned` where the faces as long as the
// layout's width are those M22 bends), the largest need of a face of each
// pair over their stations (cm2, the drawing's column steel factor
// `steelFactor` already in them: `across` on the faces as long as `width`,
// `along` on those as long as `depth`), the bar indices lowest..highest,
// the nearest cover and the bars of the segment below (of the same shape;
// a layout of no kind for none). Lengths in the model's unit.
struct SegmentBarsRequest {
  std::vector<JudgedColumn> columns;
  double across = 0, along = 0;
  int lowest = 0, highest = 0;
  double width = 0, depth = 0, cover = 0;
  BarLayout below;
  double steelFactor = 1;
};

// The bars laid and the face needs they are laid for (what the drawing
// holds them to and names when it refuses them).
struct SegmentBars {
  BarLayout bars;
  double across = 0, along = 0;
};

// A segment's stations may ask their largest faces at different stations,
// and under BS 8110 of different pairs, so that bars laid for both largest
// faces give the segment more than any station needs, while bars laid for
// one station's faces may carry another's rows less well. The segment
// takes the lightest layout (by the bars' whole area) among those the
// drawing lays that carries every station's rows by the code's own check:
// - a space model's column under TCVN 5574-91 and TCXDVN 356:2005: the
//   layout for the largest faces of both pairs (never less: each station's
//   face areas are held), and where it does not carry both moments at once
//   (ColumnBarsCarryStation) those faces raised in 2 % steps both together,
//   or one pair's alone, up to fourfold; Kind 0 where none carries;
// - a space model's column under BS 8110 (codes 3 and 5), whose stations
//   each state the pair their total lies on: of the layout for both pairs'
//   largest faces and those for one pair's faces alone raised in 2 % steps,
//   the lightest whose bars, divided by the steel factor, carry every
//   station's rows on that pair or the other (Bs8110BarsCarryStation, each
//   face counted where the drawing lays its rows against `cover`, the
//   additional moments' K at all the bars laid: bars rounded up and the
//   steel factor raise K, and can turn which plane takes the other's
//   enhanced share); where none does, both pairs' faces raised together;
//   a segment whose stations all state one pair, its faces as asked or
//   raised; Kind 0 where no raise within fourfold carries;
// - any other rectangle: the layout for the largest faces
//   (ArrangeRectColumnBars, `below` kept where it carries).
SegmentBars LayColumnSegmentBars(const Model& model, const SegmentBarsRequest& request);

}  // namespace zeb
