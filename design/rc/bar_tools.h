#pragma once

// The rules of the two bar tools of the Design library, kept apart from
// their windows so that they can be tested headless: the lines of the bar
// choice list, and the steel area of a group of tension bars with the
// distance of its centroid from the face. Diameters in mm, areas in cm2
// (the steel area tool sums in mm2), spacings in cm, cover and layer
// distance in mm.

#include <cstdint>
#include <string>
#include <vector>

#include "design/rc/bar_selection.h"

namespace zeb {

// Member kinds of the bar choice window ("Dầm", "Cột phẳng", "Cột KG",
// "Cột tròn").
enum BarChoiceMember : int {
  kChoiceBeam = 1,
  kChoicePlaneColumn = 2,
  kChoiceSpaceColumn = 3,
  kChoiceRoundColumn = 4,
};

// The selection of the bar choice window: beams and plane-frame columns the
// general selection; space-frame columns the rectangular column choice of a
// face of width b; round columns the round column choice for the diameter h
// (both without a segment below). Lengths in cm.
BarSelection BarChoiceSelection(int member, int lowest, int highest, double as, double b, double h);

// One list line per candidate, best first. A group is its count, "Ø" and
// the diameter in mm ("2Ø16"); groups of one layer are joined with "+". A
// single group of two bars in a beam or plane-frame column without side
// bars is written with "Y" ("2Y28"). Fields: the first layer in 15
// characters; one-layer kinds then the area in 22, two-layer kinds the
// second layer in 15 and the area in 7; the least clear spacing in 7; side
// bars in 7 when there are any (beams and plane-frame columns only).
std::vector<std::string> BarChoiceLines(int member, const BarSelection& selection);

// One row of the steel area tool: layer (1 = nearest the face), bar count,
// diameter in mm.
struct SteelBarRow {
  std::uint8_t layer = 0;
  std::uint8_t count = 0;
  std::uint8_t diameter = 0;
};

// The rows of the steel area tool; they live for the whole run, so a
// reopened tool goes on with them.
struct SteelBarRows {
  static constexpr int kMaxRows = 10;
  std::vector<SteelBarRow> rows;  // 0-based: a list, not a table of the model

  // What adding a row ended in.
  enum class AddResult { Added, Full, BadLayer, BadCount, BadDiameter, LayerSkipped };
  // Adds a row typed as text: each an integer of 1..255. Refuses the
  // eleventh row (Full) and a layer more than one above the highest so far
  // (LayerSkipped); a text that is not such an integer names its field.
  AddResult Add(const std::string& layer, const std::string& count, const std::string& diameter);
  // Removes the row at position (0-based); false when there is none.
  bool Remove(int position);
  // The list's lines: "%2s" layer, "%4s" count, "%5s" "Ø" and diameter.
  std::vector<std::string> Lines() const;
};

// The sum over the rows: area in cm2 and the centroid's distance from the
// face in mm, a = c + sum n (pi d^2/4)(d/2 + s (L - 1)) / sum n pi d^2/4
// with cover c and layer distance s (mm); a = 0 without bars.
struct SteelAreaSum {
  double area = 0;      // cm2
  double centroid = 0;  // mm
  bool any = false;     // false when there are no bars
};
SteelAreaSum SumSteelArea(const SteelBarRows& rows, double cover, double layerDistance);

// The message when an eleventh row is added.
inline constexpr const char* kTooManyBarRows = "Số thanh thép vượt quá giới hạn của chương trình";

}  // namespace zeb
