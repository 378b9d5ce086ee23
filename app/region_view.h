#pragma once

// The rules of the region dialog: which positions it offers for a plane,
// its preview (the joints as dots, the candidate positions as lines, the
// chosen one marked), what a click on a dot or a typed position chooses, and
// the reading of the two positions on OK. No Qt here; the dialog in
// app/ui shows the preview document in a drawing view.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model_view.h"

namespace zeb {

// Marks of the position lines: 0 the chosen position, 2 any other. The
// chosen line is also drawn in its own colour so that it stands out.
inline constexpr int kRegionLineChosen = 0;
inline constexpr int kRegionLinePlain = 2;
inline constexpr int kRegionLineColour = 4;
inline constexpr int kRegionChosenColour = 1;
inline constexpr int kRegionDotColour = 2;
inline constexpr double kRegionDotRadius = 150;
// A click or a typed position marks a line closer than this (drawing units).
inline constexpr double kRegionLineReach = 500;

// A number in the general format with at most 15 significant digits, with
// "." whatever the locale (a level stored as the single 3.6 gives
// "3.59999990463257").
std::string GeneralNumber15(double value);

// The grid-line coordinates of the axis normal to the plane (Z for XY, Y for
// XZ, X for YZ) as the from and to boxes list them.
std::vector<std::string> RegionPositionItems(const Model& model, int plane);

// The distinct joints projected on the preview plane: (X, Z) for XY (an
// elevation), (X, Y) for XZ and YZ (a plan), in joint order; a joint within
// 0.01 in both of an earlier one is left out.
struct RegionPoint {
  double u = 0;
  double v = 0;
};
std::vector<RegionPoint> RegionPreviewPoints(const Model& model, int plane);

// Empties the document and draws the preview: the points as filled dots of
// radius 150 at the rounded drawing coordinates, then the position lines
// (vertical lines at the X positions for YZ, horizontal lines at the levels
// or Y positions for XY and XZ), all marked plain.
void DrawRegionPreview(CadDocument& doc, const Model& model, int plane, double factor);

// The dot under a drawing point: the nearest dot whose disc, widened by the
// tolerance, holds the point. The position lines run through the dots, so
// asking for any figure at the point would often give a line.
const CadEntity* RegionDotAt(const CadDocument& doc, double x, double y, double tolerance);

// The position a preview figure chooses: a dot's coordinate on the normal
// axis in model units (its x for YZ, its y otherwise, over the factor);
// nothing for any other figure.
std::optional<double> RegionPositionOfFigure(const CadEntity& figure, int plane, double factor);

// After a click at drawing point (x, y): the chosen line goes back to plain,
// then the first line (in document order) whose start lies closer than 500
// to the click along the compared axis (x for YZ, y otherwise) is chosen;
// the lines before it are plain.
void MarkRegionLineAtClick(CadDocument& doc, int plane, double x, double y);

// After an edit of the from box: when the text is a number p, every line
// within 500 of p x factor is chosen and every other is plain (true); a text
// that is not a number changes nothing (false).
bool MarkRegionLinesAtText(CadDocument& doc, int plane, double factor, std::string_view text);

// The mark of a position line.
int RegionLineMark(const CadEntity& line);

// The plane and coordinate of a grid line picked by its label: the first X
// line carrying it (plane YZ), else the first Y line (plane XZ).
struct AxisChoice {
  int plane = 0;
  float coordinate = 0;
};
std::optional<AxisChoice> FindAxisByLabel(const Model& model, const std::string& label);

// The labels offered in the axis box: those of the X grid lines, then of the
// Y grid lines, empty ones left out.
std::vector<std::string> RegionAxisLabels(const Model& model);

// Reads the from and to texts on OK. A text that is not a number is refused
// with "Sai kiểu dữ liệu" and the quantity; the result is then 1 (from) or 2
// (to), the field that should take the focus, and the range is unchanged.
int ReadRegionRange(const std::string& from, const std::string& to, float& rangeFrom, float& rangeTo);

}  // namespace zeb
