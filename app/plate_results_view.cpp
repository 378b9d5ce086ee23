// Slab and wall bars written on the plates of the model view.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "app/model_view.h"
#include "app/result_views.h"
#include "cad/draw.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/result_values.h"
#include "core/shell_geometry.h"
#include "core/text.h"

namespace zeb {
namespace {

// A character of the view's font is taken as this much of the text height
// wide, with the gap to the next one.
constexpr double kCharacterWidth = 0.8;

// The text height at which a callout of `characters` fits within the
// shell's extent along the text (X, or Y when alongY), at most `height`, so
// that the callouts of a fine mesh do not run into one another.
int FittingHeight(const Model& model, const KShell& sh, bool alongY, int height, std::size_t characters) {
  const int corners = sh.CornerCount == 3 ? 3 : 4;
  double low = 0, high = 0;
  for (int k = 1; k <= corners; ++k) {
    const std::size_t p = sh.Corners[static_cast<std::size_t>(k)];
    if (p < 1 || p >= model.Nodes.size()) return height;
    const KNode& n = model.Nodes[p];
    const double v = alongY ? n.Y : n.X;
    if (k == 1 || v < low) low = v;
    if (k == 1 || v > high) high = v;
  }
  const double extent = (high - low) * DrawingUnitFactor(model);
  const double fitting = std::floor(extent / (kCharacterWidth * static_cast<double>(characters)));
  return fitting >= 1 && fitting < height ? static_cast<int>(fitting) : height;
}

}  // namespace

void DrawPlateSteelResults(CadDocument& doc, const Model& model, int colour, int selector, int height,
                           const ViewProgress& progress) {
  // A slab and wall design older than its data shows no number: its
  // command has said so once.
  if (!KeptResultStaleText(model, KeptResult::ShellDesign).empty()) return;
  const std::size_t count = model.ShellCount();
  ViewSteps steps(progress, count);
  if (doc.Count() > kLabelEntityLimit) {
    ShowNotice(kTooManyShellLabels);
    return;
  }
  const bool walls = selector == 5;
  if (selector < 1 || selector > 5) return;
  // Slab selectors 1..4 show values 1, 2, 7, 8 of each corner's record.
  constexpr int kSlabValue[] = {0, 1, 2, 7, 8};
  for (std::size_t i = 1; i <= count; ++i) {
    const KShell& sh = model.Shells[i];
    if (sh.HiddenByRegion != 0 || sh.ShellKind != (walls ? kShellWall : kShellSlab)) continue;
    steps.Done(i);
    // A strip or edge the design refused has no bars: the mean of the other
    // corners, or the other edge, would pass for its detail.
    const std::uint8_t refusedBit = walls || selector <= 2 ? kRefusedDirection1 : kRefusedDirection2;
    bool refused = false;
    for (std::uint8_t bits : sh.RefusedStrips)
      refused = refused || (bits & (walls ? kRefusedDirection1 | kRefusedDirection2 : refusedBit)) != 0;
    if (refused) continue;
    double area = 0, diameter = 0;
    std::optional<double> spacing;
    if (walls) {
      // The spacing of the bars on each face of an edge, its steel lying
      // half on either face along its length: the closer of the two edges'.
      const ShellCornerResult& r = sh.CornerResults[1];
      area = std::max(ShellResultValue(r, 1), ShellResultValue(r, 2));
      diameter = sh.BarDiameter2;
      const WallEdges edges = WallEdgesOf(model, sh);
      const double mm = LengthUnitFactor(model.LengthUnit, kLengthMm);
      for (const auto& [edgeArea, length] :
           {std::pair{ShellResultValue(r, 1), edges.bottomLength}, std::pair{ShellResultValue(r, 2), edges.topLength}}) {
        if (!(edgeArea > 0)) continue;
        const std::optional<double> face = WallFaceBarSpacing(edgeArea, diameter, length * mm);
        if (face && (!spacing || *face < *spacing)) spacing = face;
      }
    } else {
      const int corners = sh.CornerCount == 3 ? 3 : 4;
      for (int k = 1; k <= corners; ++k) area += ShellResultValue(sh.CornerResults[k], kSlabValue[selector]);
      area /= corners;
      diameter = selector <= 2 ? sh.BarDiameter1 : sh.BarDiameter2;
      spacing = PlateBarSpacing(area, diameter);
    }
    // No steel has no bar to place: a callout would pass for a real detail.
    if (!(area > 0)) continue;
    const std::optional<PlateLabelPlace> place = PlateLabelPlaceOf(model, sh);
    if (!spacing || !place || place->plane == LabelPlane::Other) continue;
    // The notation of the slab result file, so that view and file agree.
    const std::string text =
        "T" + GeneralNumberText(diameter) + "a" + FloatToFieldSingle(0, static_cast<float>(*spacing));
    const bool turned = place->plane == LabelPlane::Horizontal && !walls && (selector == 3 || selector == 4);
    const double rotation = turned ? std::numbers::pi / 2 : 0.0;
    const CadPoint& g = place->centre;
    CadRef ref = 0;
    DrawText3D(doc, text, ref, g.x, g.y, g.z, rotation, model.LabelTextHeight);
    CadEntity* label = doc.Find(ref);
    const char* name = nullptr;
    switch (place->plane) {
      case LabelPlane::Horizontal:
        name = walls ? kHorizontalWallSteelTag : kSlabSteelTag;
        break;
      case LabelPlane::YZ:
        label->normal = {1, 0, 0};
        name = walls ? kWallSteelTag : kSlabSteelPlaneTag;
        break;
      default:
        label->normal = {0, -1, 0};
        name = walls ? kWallSteelTag : kSlabSteelPlaneTag;
        break;
    }
    AddXProperty(*label, name, kXDistance, rotation);
    const bool alongY = turned || place->plane == LabelPlane::YZ;
    FinishLabel(doc, ref, colour, FittingHeight(model, sh, alongY, height, text.size()));
  }
}

}  // namespace zeb
