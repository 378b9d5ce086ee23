#pragma once

// Selecting bars (frame elements) and plates (shells) through the figures
// of the model view: the flag `Selected` of the record is the selection, the
// pen colour of its figure shows it (3 selected; 2 a plain bar, 1 a plain
// plate). Every command looks only at the element figures (document
// positions 0 .. ElementEntityCount - 1), so what the region hides cannot be
// selected. Each command has its mirror that unselects (select = false):
// the flag is cleared and the figure takes its plain colour.

#include <cstdint>
#include <string>
#include <vector>

#include "app/model_view.h"

namespace zeb {

enum class FigureKind { None, Bar, Plate };

// The record a figure shows: a first property "FRAME" or "SHELL" (names
// compared exactly) whose value is a position inside its table.
struct FigureRecord {
  FigureKind kind = FigureKind::None;
  std::size_t position = 0;
};
FigureRecord RecordOfFigure(const CadEntity& e, const Model& model);

// Clears the flag of every shown plate (bar) that is selected and gives its
// figure the plain colour: the first step of picking bars (plates).
void UnselectShown(CadDocument& doc, Model& model, FigureKind kind);

// The figures the user picked (handles of the selection set): the bars
// (plates) among them are selected, or with select = false unselected;
// figures of the other kind keep their flags. Bars already selected stay so.
void SelectPicked(CadDocument& doc, Model& model, FigureKind kind, const std::vector<CadRef>& picked,
                  bool select, const ViewProgress& progress = {});

// The frame elements among the picked figures, in pick order and each once;
// each is marked selected as picking bars marks it. Joints and shells are
// left out.
std::vector<std::size_t> SelectPickedBars(CadDocument& doc, Model& model, const std::vector<CadRef>& picked);

// Bars whose drawn ends differ by less than 0.01 in the two other
// coordinates: axis 1 X, 2 Y, 3 Z.
void SelectBarsParallel(CadDocument& doc, Model& model, int axis, bool select,
                        const ViewProgress& progress = {});

// Every shown bar (plate).
void SelectAll(CadDocument& doc, Model& model, FigureKind kind, bool select,
               const ViewProgress& progress = {});

// "Tất cả thanh" of the unselect commands: every shown bar and every shown
// plate unselected in one pass over the figures.
void UnselectAllFigures(CadDocument& doc, Model& model, const ViewProgress& progress = {});

// Flips the flag of every shown bar (plate).
void InvertSelection(CadDocument& doc, Model& model, FigureKind kind, const ViewProgress& progress = {});

// The numbers first, first + step, ... up to last.
struct NameRange {
  std::int32_t first = 0;
  std::int32_t last = 0;
  std::int32_t step = 1;
};
// Whether an element number lies in the range: first <= n <= last and
// n - first a multiple of step. A step below 1 matches nothing.
bool InNameRange(const NameRange& range, std::int64_t number);
// Reads the three texts of the select-by-name dialog. A text that is not a
// whole number, or a step of 0 or less (the search would never end), is
// refused with "Sai kiểu dữ liệu" and the quantity; the result is then the
// field that should take the focus (1 first, 2 last, 3 step), else 0.
int ReadNameRange(const std::string& first, const std::string& last, const std::string& step,
                  NameRange& range);

// Shown bars (plates) whose Number lies in the range.
void SelectByName(CadDocument& doc, Model& model, FigureKind kind, const NameRange& range, bool select,
                  const ViewProgress& progress = {});

// Plates by the plane they lie in (the unit normal of their corners,
// ShellNormal, whatever the order they are listed in): in the XY plane
// (normal within 0.001 of (0, 0, 1) or of (0, 0, -1)) or parallel to Z
// (|nz| < 0.001).
// Selecting clears every bar's flag and colours every bar figure 2, then
// takes exactly the shown plates that pass (hidden plates keep their
// flags); unselecting clears the shown plates that pass.
enum class PlatePlane { XY, ParallelZ };
void SelectPlatesByPlane(CadDocument& doc, Model& model, PlatePlane plane, bool select,
                         const ViewProgress& progress = {});

// Delete design data, over the element figures in document order: each
// selected bar loses its member kind and its figure takes kFrameColour, each
// selected plate loses its design kind (ShellKind) and its figure takes
// kShellColour. The selection flags and every other design value stay, so
// the members stay selected. Progress: round(100 k / figures) at figure k.
void DeleteDesignData(CadDocument& doc, Model& model, const ViewProgress& progress = {});

// Unselects the frame members of a steel section (rolled I, angles,
// channels) or of a steel material (a welded I of plates too): a selection
// made by default (by direction, or by the step-by-step sequence) gives them
// no concrete design data.
void UnselectSteelSectionMembers(Model& model);

}  // namespace zeb
