#pragma once

// The design results drawn over the model view: reinforced-concrete steel
// areas on beams and columns (view kind 1), steel check stresses (kind 2),
// slab and wall bars as diameter and spacing (kind 3), and the foundation
// plan with its reactions (kind 5) or its designed caps, footings and piles
// (kind 6). Drawing units are millimetres; steel areas are cm2 (slabs per
// metre), stresses are shown in kG/cm2. Model tables are 1-based, entry 0
// unused; document positions count from 0.
//
// Each label carries the properties by which the plane views turn it
// (TurnLabelsToPlane); each foundation figure a tag with the position of
// its record, which the foundation commands and MarkDesignedMembers read.

#include "app/model_view.h"

namespace zeb {

// Above these many entities the frame results are not drawn.
inline constexpr int kResultEntityLimit = 1000;
inline constexpr const char* kTooManyResultLabels =
    "Số phần tử vẽ vượt giới hạn.Chọn lại kiểu vẽ theo vùng để xem kết quả thiết kế.";

// Label property names (a beam label's name ends with the element position).
inline constexpr const char* kBeamSteelTag = "FRAME_STEEL_BEAM ";
inline constexpr const char* kColumnSteelTag = "FRAME_STEEL_COLUMN";
inline constexpr const char* kSlabSteelTag = "SHELL_STEEL_SAN ";
inline constexpr const char* kSlabSteelPlaneTag = "SHELL_STEEL_SAN";
inline constexpr const char* kHorizontalWallSteelTag = "SHELL_STEELL_VACH";
inline constexpr const char* kWallSteelTag = "SHELL_STEEL_VACH";

// Foundation figure tags.
inline constexpr const char* kFoundationTag = "JR";
inline constexpr const char* kTieBeamTag = "FB";
inline constexpr const char* kPileCapTag = "DAICOC";
inline constexpr const char* kPadFootingTag = "MONGDON";
inline constexpr const char* kRoundPileTag = "COC";

// The pen of the tie-beam lines of the foundation plan; picked figures
// take kSelectedColour, released foundations kReleasedFoundationColour.
inline constexpr int kTieBeamColour = 2;
inline constexpr int kReleasedFoundationColour = 6;

// A column block's plan size when a foundation has none, model metres.
inline constexpr double kDefaultBlockSize = 0.22;

// Required steel areas on the members whose frame line is in the document
// (the figures 0 .. ElementEntityCount - 1): selector 1 beams and columns
// (faces resisting M33), 2 beams, 3 columns (M33), 4 columns (M22). Beams
// get the bottom steel under mid-span and the top steel near each end (or
// the largest of each when largestOnly), columns the steel of both faces at
// foot and head (or the largest). A member whose result lists do not reach
// its stations gets no label. Draws nothing but the notice when the
// document holds more than 1000 entities.
void DrawRcBarResults(CadDocument& doc, const Model& model, int beamColour, int columnColour, int selector,
                      int height, bool largestOnly, const ViewProgress& progress = {});

// The largest stresses of every checked member ("S1-S2", a truss member
// "S1", kG/cm2 without decimals), green (3) when every station passes and
// red (1) otherwise. The colour argument is not used: the check decides.
void DrawSteelCheckResults(CadDocument& doc, const Model& model, int colour, int height,
                           const ViewProgress& progress = {});

// Slab (selectors 1..4: M11+, M11-, M22+, M22-) or wall (selector 5) bars
// as "T<d>a<s>" (the notation of the slab result file) at the middle of each
// shown plate lying in a horizontal, XZ or YZ plane that has steel. Leaves ElementEntityCount alone. Draws nothing but the
// notice when the document holds more than 2000 entities.
void DrawPlateSteelResults(CadDocument& doc, const Model& model, int colour, int selector, int height,
                           const ViewProgress& progress = {});

// The foundation plan at z = 0 on an emptied document: a column block per
// foundation (tagged "JR"), the shown tie beams ("FB") in the given colour,
// both counted in ElementEntityCount, the boreholes, and by mode 1 the
// largest reactions or mode 2 the designed caps and footings with their
// piles, numbered (ResultSelector 1) or with their largest reaction (2).
// Nothing at all without foundations.
void DrawFoundationResults(CadDocument& doc, Model& model, int colour, int height, int mode,
                           const ViewProgress& progress = {});

// Registers the drawings above for view kinds 1, 2, 3, 5 and 6 with the
// redraw's arguments (ResultSelector, ViewFontHeight, ShowLargestSteel).
void RegisterResultDrawings();

}  // namespace zeb
