#pragma once

// The rules of the foundation report window, kept apart from the window so
// that they can be tested headless: which foundations it lists, the texts of
// its force and pile grids, the bar settings its redraw gives the detail
// drawing, the check of an edited pile cap and the import of a pile layout
// from a drawing.
//
// Lengths are in the model's unit (m in a T/m model), drawing coordinates
// in mm, bar diameters and spacings in mm. Tables 1-based, entry 0 unused.

#include <array>
#include <string>
#include <vector>

#include "cad/document.h"
#include "core/model.h"

namespace zeb {

// A single in the general format, to the six significant digits a single
// holds (0.45f gives "0.45", 0.29999995f from a single sum gives "0.3").
std::string SingleText(float x);

// The positions in Foundations of the foundations picked for the report,
// in the model's order.
std::vector<std::size_t> ReportFoundations(const Model& model);

// The column-foot force grid: the first row starts with the support joint's
// number, the others with an empty cell; then FX, FY, FZ, MX, MY of each of
// the twelve force rows with two decimals.
std::vector<std::array<std::string, 6>> ReportForceGrid(const Model& model, const KMong& f);

// The pile grid: number, X, Y (general format), the largest and smallest of
// the twelve row forces (two decimals) and the stiffness (two decimals),
// left empty when it is not above 1e-4.
std::vector<std::array<std::string, 6>> ReportPileGrid(const KMong& f);

// The number of bars of spacing `spacingMm` across `span` (m) with 30 mm
// cover at each edge: (span - 0.06) / s + 1 rounded to the nearest whole
// number, halves to even (1.6 m at 200 mm gives 9).
int ReportBarCount(double span, double spacingMm);

// The area in cm2 that bars of `diameterMm` at `spacingMm` place across
// `span` (m), counted as ReportBarCount counts them.
double ReportBarArea(double span, double diameterMm, double spacingMm);

// The report window's edits as typed.
struct ReportForm {
  std::string pileCount, capHeight, capTopLevel, capLengthX, capWidthY;
  std::string bottomDiameterX, bottomSpacingX, bottomDiameterY, bottomSpacingY;
  bool topBars = false;
  std::string topDiameterX, topSpacingX, topDiameterY, topSpacingY;
  // The pile grid's X, Y and stiffness cells, row 1 first.
  std::vector<std::array<std::string, 3>> piles;
};

// The form as the window shows a foundation: the five edits and the pile
// grid; the first entry of each bar option list (diameter, spacing) or
// empty texts when the list is empty; top bars on where they were drawn or
// where pulled piles hog the cap.
ReportForm ReportFormOf(const KMong& f);

// Which edit a refused text belongs to, so that the window can focus it.
enum class ReportField {
  None, PileCount, CapHeight, CapTopLevel, BottomDiameterX, BottomSpacingX, BottomDiameterY,
  BottomSpacingY, TopDiameterX, TopSpacingX, TopDiameterY, TopSpacingY, PileGrid,
  Column  // the column on the joint, whose design the run refused (no edit of its own)
};

struct ReportCheck {
  ReportField field = ReportField::None;
  int pileRow = 0;  // the refused row of the pile grid
  std::string message;
  bool ok() const { return field == ReportField::None; }
};

// The redraw's settings: the fixed detail marks ("DC-01", count 1, section
// marks "1" and "2", starter bars mark 1 Ø20 six a side or as many more as
// carry the designed steel of the column on the joint, ties mark 2 Ø8 at
// 0.1), the cap top level and the bottom bars (marks 3, 4), with the top
// bars (marks 5, 6) only when the form has them on, else none. A text that
// is not a number is refused with "Sai kiểu dữ liệu " and the field's label,
// a bar diameter outside 1 .. 100 mm or a spacing outside 1 .. 1000 mm with
// "Sai dữ liệu về " and the label and bounds, leaving f as it was.
// The counts take the cap's sizes in the model's unit to metres; a count
// past the schedule's 16 bits is refused on its spacing. A column on the
// joint whose foot the design run refused is refused (ReportField::Column,
// naming its element): no starter bars stand for a design it never had; so
// is one whose faces in both planes ask more than the two corner bars the
// pair of faces without face bars holds (6.28 cm2). Bottom bars whose count
// across the cap places less than the design's or check's SteelAreaX/Y are
// refused, naming both areas; a cap that its pulled piles hog, or a pad
// its lifted part hogs (TopSteelAreaX/Y), is refused without top bars, or
// with top bars whose count across it places less than that steel, naming
// the cause.
// A foundation design or a column design that is stale is refused
// (ReportField::Column) with the step to run first.
ReportCheck ApplyReportDrawing(const Model& model, const ReportForm& form, KMong& f);

// The check of an edited pile cap: the cap is checked with the given piles
// (DesignMode 0) at the typed height, the piles taking X, Y and stiffness
// from the grid rows 1..pile count (missing rows give a pile at the centre).
// A text that is not a number is refused as above and f is left as it was;
// otherwise DesignPileCap runs, and a cap that fails is told
// (kReportCheckFails, then on a line of its own why: PileCapRefusal), as is a moment left to the tie beams of a cap on one
// line of piles (TieBeamMomentNote) or the eccentric moment of a column
// off its centre when the cap leaves it out (EccentricMomentNote). A pile count outside 1..255 is refused with
// "Sai dữ liệu về số cọc.".
ReportCheck CheckReportPileCap(const Model& model, const ReportForm& form, KMong& f);

// What the check says when the cap it checked fails (PileCapOk not set).
inline constexpr const char* kReportCheckFails =
    "Đài cọc không đạt yêu cầu (phản lực cọc vượt sức chịu tải, đài không đủ chiều cao chống chọc thủng, "
    "hoặc khối móng quy ước ép đất ở mũi cọc quá sức chịu tải).";

// The polyline at `position` (0-based) among the document's entities, or
// nullptr for a position beyond them or an entity of another kind.
const CadEntity* DocPline(const CadDocument& doc, std::size_t position);

// A pile layout read from a drawing (mm): the outlines on layer "DAI" (the
// cap), "COC" (piles) and "COT" (columns), layer names in any case; other
// layers are skipped. Centres and sizes come from each outline's bounding
// box. A pile's stiffness is 9000 T/m when its colour (the layer's when the
// entity has none of its own) is 7, else 6000 T/m.
struct CadPileLayout {
  int capCount = 0;
  CadPoint capMin, capMax;
  struct Box { CadPoint min, max; int color = 7; };
  std::vector<Box> piles, columns;  // drawing order
};
CadPileLayout ReadCadPileLayout(const CadDocument& doc);

// Puts a layout read from a drawing into f, its millimetres in the model's
// length unit: cap sizes, piles (their stiffness in the model's force over
// length) and column blocks relative to the drawn cap centre, ColumnOffsetX/Y = first column
// centre - cap centre, CentreX/Y = support joint - column offset. The k-th
// drawn column keeps the height, foot loads and top hold of the foundation's
// k-th block. False, with the message and f unchanged, for a drawing without
// exactly one cap outline, or without a column where the foundation's block
// carries loads (the message names the joint).
bool ApplyCadPileLayout(const Model& model, const CadPileLayout& layout, KMong& f, std::string& message);

}  // namespace zeb
