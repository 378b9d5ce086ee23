// Reinforced-concrete steel areas and steel check stresses written on the
// frame lines of the model view.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/result_views.h"
#include "cad/draw.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/result_values.h"
#include "core/text.h"

namespace zeb {
namespace {

constexpr double kPi = std::numbers::pi;

double Round(double x) { return RoundHalfEven(x); }

// The element whose frame line is the figure at document position p, with
// the line's ends in whole millimetres; 0 for another figure.
std::size_t FrameElementAt(const CadDocument& doc, const Model& model, int p, MemberLabelFrame& g) {
  const CadEntity& e = doc.At(p);
  if (e.kind != CadKind::Line || e.xprops.empty() || e.xprops.front().name != kFrameTag) return 0;
  const double value = e.xprops.front().number;
  if (value < 1 || value > static_cast<double>(model.ElementCount())) return 0;
  g = MemberLabelFrameOf({Round(e.p1.x), Round(e.p1.y), Round(e.p1.z)},
                         {Round(e.p2.x), Round(e.p2.y), Round(e.p2.z)});
  return static_cast<std::size_t>(value);
}

// Runs draw(element position, element, its line's frame) for every frame
// line among the document's element figures, reporting progress; draws
// nothing but the notice when the document holds too many entities.
template <class Draw>
void ForEachFrameLine(const CadDocument& doc, const Model& model, const ViewProgress& progress, Draw draw) {
  if (doc.Count() > kResultEntityLimit) {
    ShowNotice(kTooManyResultLabels);
    return;
  }
  const int count = std::min(model.ElementEntityCount, doc.Count());
  ViewSteps steps(progress, static_cast<std::size_t>(std::max(count, 0)));
  for (int p = 0; p < count; ++p) {
    steps.Done(static_cast<std::size_t>(p));
    MemberLabelFrame g;
    const std::size_t i = FrameElementAt(doc, model, p, g);
    if (i != 0) draw(i, model.Elements[i], g);
  }
}

// A label at the insertion height the view uses before its text height is
// set; null when nothing was added.
CadEntity* AddLabel(CadDocument& doc, const Model& model, const std::string& text, CadPoint at, double angle) {
  CadRef ref = 0;
  DrawText3D(doc, text, ref, at.x, at.y, at.z, angle, model.LabelTextHeight);
  return ref == 0 ? nullptr : doc.Find(ref);
}

double TextWidth(const CadDocument& doc, const CadEntity& text) {
  const std::vector<double> extent = TextExtent(text, &doc);
  return extent.size() >= 3 ? extent[2] - extent[0] : 0;
}

// The point 2h along the member from one end towards the other.
CadPoint StepAlong(const MemberLabelFrame& g, bool fromStart, int h) {
  const double sx = Round(2.0 * h * g.dir.x), sy = Round(2.0 * h * g.dir.y), sz = Round(2.0 * h * g.dir.z);
  if (fromStart) return {g.p1.x + sx, g.p1.y + sy, g.p1.z + sz};
  return {g.p2.x - sx, g.p2.y - sy, g.p2.z - sz};
}

std::string Area(float value) { return FloatToFieldSingle(2, value); }

class RcLabels {
 public:
  RcLabels(CadDocument& doc, const Model& model, int beamColour, int columnColour, int height)
      : doc_(doc), model_(model), beamColour_(beamColour), columnColour_(columnColour), h_(height) {}

  void Beam(std::size_t i, const Kpt& el, const MemberLabelFrame& g, bool largestOnly) {
    if (g.length == 0 || g.Vertical()) return;
    const auto* list = RcStationList(el, 1);
    const std::size_t n = el.StationCount;
    if (!list || (!largestOnly && el.Positions.size() <= n)) return;
    auto value = [list](std::size_t s, RcQuantity q) { return RcResultValue((*list)[s], q); };
    const std::string tag = kBeamSteelTag + std::to_string(i);

    float bottom = value(1, RcQuantity::BeamBottomSteel);
    for (std::size_t s = 1; s <= n; ++s) bottom = std::max(bottom, value(s, RcQuantity::BeamBottomSteel));
    const CadPoint& m = g.mid;
    if (CadEntity* label = BeamLabel(tag, bottom, {m.x, m.y, m.z - 2 * h_}, g, 2)) {
      const double half = Round(TextWidth(doc_, *label) / 2);
      label->p1.x = m.x - half;
      AddXProperty(*label, tag, kXDistance, m.y - half - 2 * h_);
    }

    if (!largestOnly) {
      const float halfLength = el.Length / 2;
      float first = 0, second = 0;
      for (std::size_t s = 1; s <= n; ++s) {
        float& side = el.Positions[s] <= halfLength ? first : second;
        side = std::max(side, value(s, RcQuantity::BeamTopSteel));
      }
      BeamLabel(tag, first, StepAlong(g, true, h_), g, 1);
      BeamLabel(tag, second, StepAlong(g, false, h_), g, 1);
    } else {
      float top = value(1, RcQuantity::BeamTopSteel);
      for (std::size_t s = 1; s <= n; ++s) top = std::max(top, value(s, RcQuantity::BeamTopSteel));
      const double z = g.p1.z + Round(2.0 * h_ * g.dir.z);
      if (CadEntity* label = BeamLabel(tag, top, {m.x, m.y, z}, g, 1))
        label->p1.x = m.x - Round(TextWidth(doc_, *label) / 2);
    }
  }

  void Column(const Kpt& el, const MemberLabelFrame& g, int selector, bool largestOnly) {
    if (g.length == 0 || !g.Vertical()) return;
    if (el.Sections.size() <= 1) return;
    const int code = model_.DesignCode;
    const int shape = el.Sections[1].Shape;
    const bool bothFaces = (code == kCode5574 || code == kCode356) && shape == kShapeRectangle;
    const bool total = code == kCode5574Bs8110 || code == kCode356Bs8110 ||
                       ((code == kCode5574 || code == kCode356) && shape == kShapeRound);
    if (!bothFaces && !total) return;  // no quantity is defined for that section
    // The total is always of the first list; the faces of the selector's.
    const auto* first = RcStationList(el, 1);
    const auto* list = total ? first : RcStationList(el, selector == 4 ? 2 : 1);
    if (!first || !list) return;
    const std::size_t n = el.StationCount;
    auto right = [&](std::size_t s) {
      return total ? RcResultValue((*first)[s], RcQuantity::ColumnTotal)
                   : RcResultValue((*list)[s], RcQuantity::ColumnRightFace);
    };
    auto left = [&](std::size_t s) { return RcResultValue((*list)[s], RcQuantity::ColumnLeftFace); };

    if (!largestOnly) {
      const double shift = Round(1.5 * h_);
      for (const auto& [at, s] : {std::pair{StepAlong(g, true, h_), std::size_t{1}}, std::pair{StepAlong(g, false, h_), n}}) {
        ColumnLabel(right(s), at, 1);
        if (bothFaces) ColumnLabel(left(s), {at.x + shift, at.y, at.z}, 2);
      }
      return;
    }
    const CadPoint& m = g.mid;
    const float largest = total ? right(1) : std::max(right(1), right(n));
    if (CadEntity* label = ColumnLabel(largest, m, 1)) {
      const double half = Round(TextWidth(doc_, *label) / 2);
      label->p1 = {m.x - half, m.y - half, m.z - half};
    }
    if (!bothFaces) return;
    if (CadEntity* label = ColumnLabel(std::max(left(1), left(n)), {m.x + 2.5 * h_, m.y, m.z}, 1)) {
      const double half = Round(TextWidth(doc_, *label) / 2);
      label->p1 = {m.x - half + 2 * h_, m.y - half, m.z - half};
    }
  }

 private:
  // A beam label in the member's vertical plane: turned by the slope, facing
  // across the member, tagged with the slope, the plan angle and the marker.
  CadEntity* BeamLabel(const std::string& tag, float value, CadPoint at, const MemberLabelFrame& g, int marker) {
    CadEntity* label = AddLabel(doc_, model_, Area(value), at, g.slope);
    if (!label) return nullptr;
    label->normal = g.across;
    AddXProperty(*label, tag, kXDistance, g.slope);
    AddXProperty(*label, tag, kXDistance, g.plan);
    AddXProperty(*label, tag, kXInt32, marker);
    Finish(*label, beamColour_);
    return label;
  }

  CadEntity* ColumnLabel(float value, CadPoint at, int marker) {
    CadEntity* label = AddLabel(doc_, model_, Area(value), at, kPi / 2);
    if (!label) return nullptr;
    label->normal = {0, -1, 0};
    AddXProperty(*label, kColumnSteelTag, kXDistance, kPi / 2);
    AddXProperty(*label, kColumnSteelTag, kXInt32, marker);
    Finish(*label, columnColour_);
    return label;
  }

  // Colour, height and style are set before a label is centred, so that
  // it is centred as it shows.
  void Finish(CadEntity& label, int colour) const {
    label.color = colour;
    label.height = h_;
    label.style = "TextZEB";
  }

  CadDocument& doc_;
  const Model& model_;
  int beamColour_, columnColour_, h_;
};

}  // namespace

void DrawRcBarResults(CadDocument& doc, const Model& model, int beamColour, int columnColour, int selector,
                      int height, bool largestOnly, const ViewProgress& progress) {
  // A design older than its data or than the model file shows no number:
  // its command has said so once.
  if (!KeptResultStaleText(model, KeptResult::FrameDesign).empty()) return;
  RcLabels labels(doc, model, beamColour, columnColour, height);
  ForEachFrameLine(doc, model, progress, [&](std::size_t i, const Kpt& el, const MemberLabelFrame& g) {
    if (el.MemberKind == kMemberBeam && (selector == 1 || selector == 2))
      labels.Beam(i, el, g, largestOnly);
    else if (el.MemberKind == kMemberColumn && (selector == 1 || selector == 3 || selector == 4))
      labels.Column(el, g, selector, largestOnly);
  });
}

void DrawSteelCheckResults(CadDocument& doc, const Model& model, int /*colour*/, int height,
                           const ViewProgress& progress) {
  if (!KeptResultStaleText(model, KeptResult::FrameDesign).empty()) return;
  // Stresses in kG/cm2.
  const double cm = LengthUnitFactorSingle(model.LengthUnit, kLengthCm);
  const double toKgCm2 = ForceUnitFactorSingle(model.ForceUnit, kForceKg) / (cm * cm);
  ForEachFrameLine(doc, model, progress, [&](std::size_t i, const Kpt& el, const MemberLabelFrame& g) {
    if (!HasSteelCheckResults(el) || g.length == 0) return;
    float s1 = 0, s2 = 0;
    bool passes = true;
    for (std::size_t s = 1; s <= el.StationCount; ++s) {
      const SteelStationCheck c = SteelCheckAt(el, s);
      s1 = std::max(s1, std::fabs(c.Stress1));
      s2 = std::max(s2, std::fabs(c.Stress2));
      passes = passes && c.Passes;
    }
    std::string text = FloatToFieldSingle(0, static_cast<float>(s1 * toKgCm2));
    if (el.MemberKind != kMemberTruss) text += "-" + FloatToFieldSingle(0, static_cast<float>(s2 * toKgCm2));
    const CadPoint& m = g.mid;
    CadEntity* label = AddLabel(doc, model, text, {m.x, m.y, m.z - 200}, g.slope);
    // A vertical member's label faces the viewer as a column name does: a
    // zero plane normal has no orientation.
    label->normal = g.Vertical() ? CadPoint{0, -1, 0} : g.across;
    label->color = passes ? 3 : 1;
    const std::string tag = kBeamSteelTag + std::to_string(i);
    AddXProperty(*label, tag, kXDistance, g.slope);
    AddXProperty(*label, tag, kXDistance, g.plan);
    AddXProperty(*label, tag, kXInt32, 2);
    AddXProperty(*label, tag, kXDistance, m.y);
    label->height = height;
  });
}

}  // namespace zeb
