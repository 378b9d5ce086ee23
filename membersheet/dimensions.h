#pragma once

// The dimensions of the member drawings. Every dimension n (1, 2, ...) of a
// file is written twice: as the anonymous block "*D<n-1>" in the BLOCKS pass
// (its extension lines, ticks, line, text and definition points) and as the
// DIMENSION entity naming that block in the ENTITIES pass. Each chain below is
// one routine run in both passes over the same members in the same order, so
// block n and entity n always match. Points are drawing units; the measured
// length times m gives the text of a dimension without one.

#include <string>
#include <string_view>
#include <vector>

#include "dxf/entities.h"
#include "membersheet/member_records.h"

namespace zeb {

// Half the length of a dimension's tick.
inline constexpr double kDimensionTick = 2.0;

struct DimPoint {
  double x = 0;
  double y = 0;
};

// The text of a dimension: `text` when not empty, else |P2 − P1| × m rounded
// to a whole number, halves away from zero.
std::string DimensionText(double m, DimPoint p1, DimPoint p2, std::string_view text);

// The block "*D<n-1>": seven lines on the line layer (extension lines 3 units
// to the left of P1→P2 and 1 beyond, ticks of 2 each side at 45°, the
// dimension line), the text on the text layer turned along the line, and
// POINTs at P1 and P2. The text's middle is `textAt` when given, else one
// text height to the left of the line's middle.
void WriteDimensionBlock(std::string& out, const MemberDrawingTables& t, int n, double m, DimPoint p1, DimPoint p2,
                         std::string_view lineLayer, std::string_view textLayer, std::string_view text,
                         const DimPoint* textAt = nullptr);

// The aligned DIMENSION entity naming "*D<n-1>" in style DimStyleNames[1].
void WriteDimensionEntity(std::string& out, const MemberDrawingTables& t, int n, double m, DimPoint p1,
                          DimPoint p2, std::string_view lineLayer, std::string_view textLayer,
                          std::string_view text, const DimPoint* textAt = nullptr);

enum class DimPass { kBlocks, kEntities };

// Numbers the dimensions of one pass and writes each as block or entity. A
// text wider than its dimension (its characters at the text height and the
// style's width factor) stands outside, a tick's length beyond the end it
// does not share with the dimension before (P2 when it shares none), or
// beyond the other end when there it would meet a text of the chain or an
// extension line or tick of it. A text that would still meet one (short
// dimensions side by side) steps away from the line, 1.25 text heights at a
// time, until it stands clear. The texts that fit are placed first, so that
// a text set outside never drives a neighbour's text off its own dimension.
// The texts are placed, and the dimensions written, when the chain is
// finished, for the dimensions after a text to be known.
class DimensionChain {
 public:
  // `last` is the number of the last dimension written so far in this pass.
  DimensionChain(std::string& out, const MemberSheetRun& run, DimPass pass, int last)
      : out_(out), run_(run), pass_(pass), last_(last) {}

  void Add(DimPoint p1, DimPoint p2, std::string_view lineLayer, std::string_view textLayer,
           std::string_view text = {});
  // Writes the chain; the number of its last dimension (the one it was given
  // when it holds none).
  int Finish();
  // The boxes of the texts the last Finish placed.
  const std::vector<DxfBox>& Texts() const { return texts_; }

 private:
  struct Dimension {
    DimPoint p1, p2;
    std::string lineLayer, textLayer, text;
  };
  std::string& out_;
  const MemberSheetRun& run_;
  DimPass pass_;
  int last_;
  std::vector<Dimension> dims_;
  std::vector<DxfBox> texts_;
};

// The beam chains. Each takes the number of the last dimension written so far
// and returns the number of its own last one (the one it was given when it
// writes none). Lines go on LayerNames[1] and texts on LayerNames[3] for the
// stirrup and axis chains, both on LayerNames[3] for the others; the
// multiplier is DrawingScale. The one-file drawing is a run with beams and
// columns.

// One dimension per stirrup zone, measured along its start span, with the
// text "<length mm>-%%c<diameter>a<spacing>"; on the line BeamStirrupDimY.
int BeamStirrupDims(std::string& out, const MemberSheetRun& run, DimPass pass, int b, int last);
// The line of beam b's stirrup dimensions: 30 units under the beam's lowest
// level and its UnderDrop more, 3 beam depths under it in the one-file
// drawing.
double BeamStirrupDimY(const MemberSheetRun& run, int b);
// The top of beam b's stirrup chain on that line: of its texts, stepped off
// the line where short zones crowd them, and of its extension lines.
double BeamStirrupTop(const MemberSheetRun& run, int b);

// One dimension per span between the axes (from the span's start and one axis
// offset beyond its end where it has no support at its start), 45 units under
// the lowest level (at y = −15 in the one-file drawing); in the beam file
// also the support halves on either side of each axis, 40 units under it;
// both the beam's UnderDrop lower in the beam file.
int BeamAxisDims(std::string& out, const MemberSheetRun& run, DimPass pass, int b, int last);

// The height (25 units right of the section) and width (15 units under it) of
// every section of the beam, placed as the section drawings place them. Reads
// the beam's SectionRows.
int BeamSectionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int b, int last);

// How far above a beam's lowest level its bars' extension dimensions stand
// at least (drawing units).
inline constexpr double kExtensionDimRise = 20;

// The line of beam b's bar extension dimensions: kExtensionDimRise above the
// lowest level and the beam's ExtensionDimLift more.
double BeamBarExtensionDimY(const MemberSheetRun& run, int b);

// For a main-bar row from one span into the next that starts inside its span:
// the two lengths on either side of the support, on the line
// BeamBarExtensionDimY.
int BeamBarExtensionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int b, int last);

// The height and width of entry k of CombinedSections in the grid of five per
// row right of the beams.
int CombinedBeamSectionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int k, int last);

// The column chains, lines on LayerNames[1] and texts on LayerNames[3] for
// the tie and segment chains, both on LayerNames[3] for the section sizes.
// The tie and storey dimensions stand left of the column's axis (left of the
// leftmost beam in the one-file drawing).

// One dimension per tie zone, 20 left of the axis line, with the text
// "<ties>%%c<diameter>a<spacing>"; every third zone runs to the top of the
// segment numbered by a third of its row (when the column has that segment).
int ColumnTieDims(std::string& out, const MemberSheetRun& run, DimPass pass, int c, int last);

// Per segment its height (30 left of the axis line, measured along
// SegLengthCopy, the text from SegLength) and the lap of 30 diameters at its
// foot (10 left of its left face); then the width at the foot, 10 under the
// column, in two parts about the axis (the left one first) unless the axis
// is on a face.
int ColumnSegmentDims(std::string& out, const MemberSheetRun& run, DimPass pass, int c, int last);

// The sizes of every section of column c (its Sections): b 15 right of the
// section, h 10 under it; one diameter D·ks under the centre of a circular one.
int ColumnSectionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int c, int last);

// The same for entry i of the one-file table.
int CombinedColumnSectionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int i, int last);

}  // namespace zeb
