/*
 * Draws the model view and prepares what it shows. DrawModelView empties the document, lays down
 * bars and plates, then adds labels, marks or the drawing registered for the view kind. Each
 * element figure carries its table position as its first property and is counted in
 * ElementEntityCount; later steps use both to get from a figure back to its record. Labels carry
 * their angles as properties, which TurnLabelsToPlane reads when the view changes. The region
 * functions change only flags and ranges in the model, so their effect appears at the next redraw.
 */
#include "app/model_view.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <numbers>

#include "app/version_text.h"
#include "cad/draw.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"

namespace zeb {
namespace {

constexpr double kPi = std::numbers::pi;

// Created at the first call, so a drawing can be registered during static initialisation, whatever
// the order of the source files.
std::map<int, ResultDrawing>& ResultDrawings() {
  static std::map<int, ResultDrawing> drawings;
  return drawings;
}

void DrawResults(CadDocument& doc, Model& model, const ViewProgress& progress) {
  const auto& drawings = ResultDrawings();
  // A view kind with no registered drawing adds nothing and is no error.
  auto it = drawings.find(model.ViewKind);
  if (it != drawings.end() && it->second) it->second(doc, model, progress);
}

bool ConcreteCode(std::uint8_t code) {
  return code == kCode5574 || code == kCode5574Bs8110 || code == kCode356 || code == kCode356Bs8110;
}

// A joint in whole drawing millimetres.
CadPoint RoundedJoint(const Model& model, std::size_t node, double f) {
  // Members that share a joint get exactly the same end point, because each rounds the same
  // product. A coordinate of 0.0625 m gives 62.5 and becomes 62, the even neighbour.
  const KNode& n = model.Nodes[node];
  return {RoundHalfEven(n.X * f), RoundHalfEven(n.Y * f), RoundHalfEven(n.Z * f)};
}

// Slot 0 of the node table is not a joint; a joint number of 0 therefore fails here and its member
// or plate is left undrawn.
bool ValidNode(const Model& model, std::size_t node) { return node >= 1 && node <= model.NodeCount(); }

// Truncating halves of whole numbers, as an integer division does.
double HalfTowardZero(double sum) {
  // A sum of -7 gives -3, where rounding down would give -4.
  return static_cast<double>(static_cast<std::int64_t>(sum) / 2);
}

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

}  // namespace

ViewSteps::ViewSteps(const ViewProgress& progress, std::size_t count) : progress_(progress), count_(count) {
  Report(0);
}

// Runs on every way out of a command, early returns included, so the progress display goes back to
// 0.
ViewSteps::~ViewSteps() { Report(0); }

void ViewSteps::Done(std::size_t i) {
  // Avoids dividing by a count of 0. With 8 steps, the first gives 12.5 and reports 12, the third
  // gives 37.5 and reports 38.
  if (count_ == 0) return;
  Report(static_cast<int>(RoundHalfEven(100.0 / static_cast<double>(count_) * static_cast<double>(i))));
}

void ViewSteps::Report(int percent) {
  // Repeated percentages are dropped, so a loop over 100000 members calls back about a hundred
  // times rather than once per member.
  if (!progress_ || percent == last_) return;
  last_ = percent;
  progress_(percent);
}

double RoundHalfEven(double x) {
  const double r = std::round(x);  // halves away from zero
  // Only an exact half that was rounded to an odd number is pulled back by one towards zero: 2.5
  // goes to 3 and then 2, -2.5 to -3 and then -2, while 3.5 stays at 4.
  if (std::fabs(x - std::trunc(x)) == 0.5 && std::fmod(r, 2.0) != 0) return r - std::copysign(1.0, x);
  return r;
}

double DrawingUnitFactor(const Model& model) {
  return LengthUnitFactorSingle(model.LengthUnit, kLengthMm);
}

void FinishLabel(CadDocument& doc, CadRef ref, int colour, int height) {
  // The reference must name an entity of this document, since the pointer is used without a test.
  // Callers leave earlier when no label was added.
  CadEntity* e = doc.Find(ref);
  e->color = colour;
  e->height = height;
  e->style = "TextZEB";
}

std::optional<CadPoint> PlateUnitNormal(const Model& model, const KShell& sh) {
  // The first three corners alone fix the plane; a fourth is not looked at.
  for (int k = 1; k <= 3; ++k)
    if (!ValidNode(model, sh.Corners[k])) return std::nullopt;
  const KNode& c1 = model.Nodes[sh.Corners[1]];
  const KNode& c2 = model.Nodes[sh.Corners[2]];
  const KNode& c3 = model.Nodes[sh.Corners[3]];
  const double ux = double(c2.X) - c1.X, uy = double(c2.Y) - c1.Y, uz = double(c2.Z) - c1.Z;
  const double vx = double(c3.X) - c1.X, vy = double(c3.Y) - c1.Y, vz = double(c3.Z) - c1.Z;
  // Cross product of the edges from corner 1. Corners (0, 0, 0), (1, 0, 0), (1, 1, 0) give (0, 0,
  // 1); listed the other way round they give (0, 0, -1).
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
  // The length is 0 when corners coincide or lie on one line; dividing by it would give no
  // direction.
  if (len == 0) return std::nullopt;
  return CadPoint{nx / len, ny / len, nz / len};
}

std::optional<PlateLabelPlace> PlateLabelPlaceOf(const Model& model, const KShell& sh) {
  // Any corner count other than 3 is treated as four corners, as in DrawShells and
  // HideOutsideRegion.
  const int corners = sh.CornerCount == 3 ? 3 : 4;
  for (int k = 1; k <= corners; ++k)
    if (!ValidNode(model, sh.Corners[k])) return std::nullopt;
  const std::optional<CadPoint> n = PlateUnitNormal(model, sh);
  if (!n) return std::nullopt;  // corners on one line: no plane to label in
  // Absolute values make the class of plane independent of the order in which the corners are
  // listed.
  const double ax = std::fabs(n->x), ay = std::fabs(n->y), az = std::fabs(n->z);
  PlateLabelPlace place;
  const double f = DrawingUnitFactor(model);
  for (int k = 1; k <= corners; ++k) {
    const KNode& n = model.Nodes[sh.Corners[k]];
    place.centre.x += n.X * f, place.centre.y += n.Y * f, place.centre.z += n.Z * f;
  }
  // The mean of the corners, taken from unrounded joints: a slab from (0, 0) to (4000, 3000) gets
  // its label at (2000, 1500).
  place.centre.x /= corners, place.centre.y /= corners, place.centre.z /= corners;
  if (ax < 0.001 && ay < 0.001 && Near(az, 1, 0.001)) place.plane = LabelPlane::Horizontal;
  else if (Near(ax, 1, 0.001) && ay < 0.001 && az < 0.001) place.plane = LabelPlane::YZ;
  else if (ax < 0.001 && Near(ay, 1, 0.001) && az < 0.001) place.plane = LabelPlane::XZ;
  return place;
}

// The length of across equals the plan length of the unit direction, so a column 3000 mm high may
// lean about 3 mm and still count as vertical.
bool MemberLabelFrame::Vertical() const { return std::hypot(across.x, across.y) <= 0.001; }

MemberLabelFrame MemberLabelFrameOf(CadPoint p1, CadPoint p2) {
  MemberLabelFrame g;
  g.p1 = p1, g.p2 = p2;
  g.mid = {HalfTowardZero(p1.x + p2.x), HalfTowardZero(p1.y + p2.y), HalfTowardZero(p1.z + p2.z)};
  const double ex = p2.x - p1.x, ey = p2.y - p1.y, ez = p2.z - p1.z;
  g.length = std::sqrt(ex * ex + ey * ey + ez * ez);
  // Both ends fell on the same point, so there is no direction to divide out. Callers must test
  // the length before using the other values.
  if (g.length == 0) return g;
  g.dir = {ex / g.length, ey / g.length, ez / g.length};
  // Level and at right angles to the member, so a label with this normal stands upright along it.
  // A bar along +X gives (0, -1, 0), the facing of the XZ view.
  g.across = {g.dir.y, -g.dir.x, 0};
  // The slope as the arcsin of dz, taken through the arctangent.
  const double dz = g.dir.z;
  // For dz = 0.6 the root is 1.3333, theta 0.9273 and the slope 0.6435, which is arcsin 0.6. The
  // first test avoids dividing by a dz near 0, and the max keeps the root real when rounding makes
  // dz slightly more than 1.
  const double theta = std::fabs(dz) < 0.001 ? kPi / 2 : std::atan(std::sqrt(std::max(0.0, 1 / (dz * dz) - 1)));
  g.slope = kPi / 2 - theta;
  // The square above loses the sign of dz; a member that falls from p1 to p2 gets a negative
  // slope.
  if (dz < 0) g.slope = -g.slope;
  // The quotient is the same when both ends are swapped, so the plan angle stays within a quarter
  // turn either side of X. A member with no X extent takes pi/2, which also avoids dividing by 0.
  g.plan = ex == 0 ? kPi / 2 : std::atan(ey / ex);
  return g;
}

void SetResultDrawing(int viewKind, ResultDrawing drawing) {
  // Registering again for a view kind replaces its drawing; an empty function removes it.
  if (drawing) ResultDrawings()[viewKind] = std::move(drawing);
  else ResultDrawings().erase(viewKind);
}

// ---------------------------------------------------------------- redraw

void DrawModelView(CadDocument& doc, Model& model, const ViewProgress& progress) {
  doc.Reset();
  SetupDrawingStyles(doc, 1000);
  // A large model's figures are laid down once, not moved as the drawing grows.
  doc.Reserve(static_cast<std::size_t>(doc.Count()) + model.ElementCount() + model.ShellCount());
  // Must be 0 before drawing starts, since DrawFrames and DrawShells only add to it. Elements are
  // drawn before labels and results so that the first ElementEntityCount entities are the element
  // figures.
  model.ElementEntityCount = 0;
  const bool barsShown = model.BarDisplay[1] != 0;
  const bool platesShown = model.PlateDisplay[1] != 0;
  const int filled = model.PlateDisplay[3];
  const bool concrete = ConcreteCode(model.DesignCode);
  switch (model.ViewKind) {
    case 0:
      if (barsShown) DrawFrames(doc, model, kFrameColour, progress);
      if (platesShown) DrawShells(doc, model, kShellColour, filled, progress);
      if (barsShown) {
        if (model.BarDisplay[0]) DrawFrameLabels(doc, model, kLabelColour, model.ViewFontHeight, progress);
        // Comes after both DrawFrames and DrawShells because it recolours existing figures, plates
        // among them.
        if (model.BarDisplay[2]) MarkDesignedMembers(doc, model, kDesignMarkColour);
      }
      if (platesShown && model.PlateDisplay[0])
        DrawShellLabels(doc, model, kLabelColour, model.ViewFontHeight, progress);
      break;
    case 1:
      // A view kind that does not fit the design code leaves the drawing without figures: kinds 1,
      // 3 and 4 need a concrete code, kind 2 the steel one.
      if (!concrete) break;
      DrawFrames(doc, model, kFrameColour, progress);
      DrawResults(doc, model, progress);
      break;
    case 2:
      if (model.DesignCode != kCodeSteel) break;
      DrawFrames(doc, model, kFrameColour, progress);
      DrawResults(doc, model, progress);
      break;
    case 3:
      if (!concrete) break;
      DrawFrames(doc, model, kFrameColour, progress);
      DrawShells(doc, model, kShellColour, filled, progress);
      DrawResults(doc, model, progress);
      break;
    case 4:
      if (concrete) DrawFrames(doc, model, kFrameColour, progress);
      break;
    case 5:
    case 6:
      // No frames are drawn first here; the registered drawing supplies whatever the view
      // contains.
      DrawResults(doc, model, progress);
      break;
    default:
      break;
  }
}

void DrawFrames(CadDocument& doc, Model& model, int colour, const ViewProgress& progress) {
  const double f = DrawingUnitFactor(model);
  const std::size_t count = model.ElementCount();
  ViewSteps steps(progress, count);
  for (std::size_t i = 1; i <= count; ++i) {
    const Kpt& el = model.Elements[i];
    steps.Done(i);
    if (el.HiddenByRegion != 0) continue;
    // A member without two valid joints gets no figure, so positions in the drawing can run behind
    // positions in the table.
    if (!ValidNode(model, el.JointI) || !ValidNode(model, el.JointJ)) continue;
    const CadPoint a = RoundedJoint(model, el.JointI, f);
    const CadPoint b = RoundedJoint(model, el.JointJ, f);
    CadRef ref = 0;
    DrawLine(doc, ref, a.x, a.y, a.z, b.x, b.y, b.z);
    CadEntity* line = doc.Find(ref);
    // Stores the table position, not the element's Number, because later steps index the table
    // with it directly.
    AddXProperty(*line, kFrameTag, kXInt32, static_cast<double>(i));
    line->color = colour;
    ++model.ElementEntityCount;
  }
}

namespace {

double JointDistance(const Model& model, std::size_t a, std::size_t b) {
  const KNode& p = model.Nodes[a];
  const KNode& q = model.Nodes[b];
  return std::hypot(double(p.X) - q.X, double(p.Y) - q.Y, double(p.Z) - q.Z);
}

// The corners of a shell in the order that goes around it. SAP2000 lists a
// quadrilateral with j3 above j1 (1 2 4 3 around the edge), other sources
// around the edge: of the two orders, the one with the shorter perimeter
// keeps to the edges, since the diagonals of a convex quadrilateral are
// together longer than either pair of its opposite sides.
std::array<int, 5> OutlineOrder(const Model& model, const KShell& sh) {
  if (sh.CornerCount != 4) return {0, 1, 2, 3, 4};
  const auto d = [&](int a, int b) { return JointDistance(model, sh.Corners[a], sh.Corners[b]); };
  // Sides 1-2 and 3-4 belong to both orders, so only the other two are compared. For a unit square
  // listed (0, 0), (1, 0), (0, 1), (1, 1) the left sum is 2 and the right 2.83, so the order
  // becomes 1 2 4 3.
  if (d(2, 4) + d(3, 1) < d(2, 3) + d(4, 1)) return {0, 1, 2, 4, 3};
  return {0, 1, 2, 3, 4};
}

}  // namespace

void DrawShells(CadDocument& doc, Model& model, int colour, int filled, const ViewProgress& progress) {
  const double f = DrawingUnitFactor(model);
  const std::size_t count = model.ShellCount();
  ViewSteps steps(progress, count);
  std::vector<double> X, Y, Z;
  for (std::size_t i = 1; i <= count; ++i) {
    const KShell& sh = model.Shells[i];
    steps.Done(i);
    if (sh.HiddenByRegion != 0) continue;
    const int corners = sh.CornerCount == 3 ? 3 : 4;
    bool valid = true;
    // One missing joint drops the whole plate, since an outline through the remaining corners
    // would show a different shape.
    for (int c = 1; c <= corners; ++c) valid = valid && ValidNode(model, sh.Corners[c]);
    if (!valid) continue;
    X.clear(), Y.clear(), Z.clear();
    const std::array<int, 5> order = OutlineOrder(model, sh);
    // The extra pass repeats the first corner to close the outline: four corners push five points.
    // The index is mapped through order, so crossed listings are drawn around the edge.
    for (int c = 1; c <= corners + 1; ++c) {
      const CadPoint p = RoundedJoint(model, sh.Corners[order[c <= corners ? c : 1]], f);
      X.push_back(p.x), Y.push_back(p.y), Z.push_back(p.z);
    }
    CadRef ref = 0;
    DrawPolyline3D(doc, X, Y, Z, ref);
    CadEntity* outline = doc.Find(ref);
    AddXProperty(*outline, kShellTag, kXInt32, static_cast<double>(i));
    outline->color = colour;
    if (filled != 0) outline->fill = 1;
    ++model.ElementEntityCount;
  }
}

void DrawFrameLabels(CadDocument& doc, const Model& model, int colour, int height,
                     const ViewProgress& progress) {
  // Tested once against the entities already drawn: above the limit no label is added at all,
  // exactly at the limit they still are.
  if (doc.Count() > kLabelEntityLimit) {
    ShowNotice(kTooManyFrameLabels);
    return;
  }
  const double f = DrawingUnitFactor(model);
  const std::size_t count = model.ElementCount();
  const bool storeyLabels = model.SourceProgram == kSourceEtabs;
  ViewSteps steps(progress, count);
  for (std::size_t i = 1; i <= count; ++i) {
    const Kpt& el = model.Elements[i];
    steps.Done(i);
    if (el.HiddenByRegion != 0) continue;
    if (!ValidNode(model, el.JointI) || !ValidNode(model, el.JointJ)) continue;
    std::string text = std::to_string(el.Number);
    if (storeyLabels) {
      // In a model from ETABS the label comes from the storey's part instead of the number. If the
      // storey or part index is out of range the text stays empty and the member gets no label.
      text.clear();
      if (el.StoreyIndex >= 1 && el.StoreyIndex <= model.StoreyCount()) {
        const KTange& storey = model.Storeys[el.StoreyIndex];
        if (el.PartIndex >= 1 && el.PartIndex <= storey.PartCount()) text = storey.Parts[el.PartIndex].Label;
      }
    }
    const MemberLabelFrame g = MemberLabelFrameOf(RoundedJoint(model, el.JointI, f), RoundedJoint(model, el.JointJ, f));
    // Distinct joints can round to the same millimetre, and a label then has no direction to
    // follow.
    if (g.length == 0) continue;
    CadRef ref = 0;
    if (g.Vertical()) {
      DrawText3D(doc, text, ref, g.mid.x, g.mid.y, g.mid.z, 0, model.LabelTextHeight);
      if (ref == 0) continue;  // an empty label adds nothing
      CadEntity* label = doc.Find(ref);
      // Faces the XZ view, because the normal of a vertical member cannot be taken from its plan
      // direction.
      label->normal = {0, -1, 0};
      AddXProperty(*label, kColumnLabelTag, kXDistance, 0.0);
    } else {
      DrawText3D(doc, text, ref, g.mid.x, g.mid.y, g.mid.z, g.slope, model.LabelTextHeight);
      if (ref == 0) continue;
      CadEntity* label = doc.Find(ref);
      label->normal = g.across;
      // The order matters: TurnLabelsToPlane takes the first property, the slope, as the rotation
      // in XZ and YZ, and the second, the plan angle, in XY.
      AddXProperty(*label, kBeamLabelTag, kXDistance, g.slope);
      AddXProperty(*label, kBeamLabelTag, kXDistance, g.plan);
    }
    FinishLabel(doc, ref, colour, height);
  }
}

void DrawShellLabels(CadDocument& doc, const Model& model, int colour, int height,
                     const ViewProgress& progress) {
  // Frame labels drawn before this count too, so plate numbers can be refused in a drawing whose
  // bars were labelled.
  if (doc.Count() > kLabelEntityLimit) {
    ShowNotice(kTooManyShellLabels);
    return;
  }
  const std::size_t count = model.ShellCount();
  ViewSteps steps(progress, count);
  for (std::size_t i = 1; i <= count; ++i) {
    const KShell& sh = model.Shells[i];
    steps.Done(i);
    if (sh.HiddenByRegion != 0) continue;
    const std::optional<PlateLabelPlace> place = PlateLabelPlaceOf(model, sh);
    if (!place || place->plane == LabelPlane::Other) continue;  // an inclined shell keeps its outline alone
    const CadPoint& g = place->centre;
    CadRef ref = 0;
    DrawText3D(doc, std::to_string(sh.Number), ref, g.x, g.y, g.z, 0, model.LabelTextHeight);
    CadEntity* label = doc.Find(ref);
    if (place->plane == LabelPlane::Horizontal) {
      // A horizontal plate's label keeps the normal it was drawn with; wall labels are turned to
      // face along X or along -Y.
      AddXProperty(*label, kSlabLabelTag, kXDistance, 0.0);
    } else {
      label->normal = place->plane == LabelPlane::YZ ? CadPoint{1, 0, 0} : CadPoint{0, -1, 0};
      AddXProperty(*label, kWallLabelTag, kXDistance, 0.0);
    }
    FinishLabel(doc, ref, colour, height);
  }
}

void MarkDesignedMembers(CadDocument& doc, const Model& model, int colour) {
  // Limited to the element figures, so that labels and other later entities are not recoloured.
  // The smaller count keeps the index inside the document.
  const int end = std::min(model.ElementEntityCount, doc.Count());
  for (int p = 0; p < end; ++p) {
    CadEntity& e = doc.At(p);
    if (e.xprops.empty()) continue;
    const CadXProperty& first = e.xprops.front();
    const double value = first.number;
    if (value < 1) continue;
    const auto pos = static_cast<std::size_t>(value);
    if (first.name == kFrameTag) {
      if (pos > model.ElementCount()) continue;
      const std::uint8_t kind = model.Elements[pos].MemberKind;
      // A bar is recoloured either way, while the plate branch below changes only walls and slabs
      // and leaves other plates as they were.
      e.color = (kind == kMemberColumn || kind == kMemberBeam || kind == kMemberTruss) ? colour : 1;
    } else if (first.name == kShellTag) {
      if (pos > model.ShellCount()) continue;
      const std::uint8_t kind = model.Shells[pos].ShellKind;
      if (kind == kShellWall || kind == kShellSlab) e.color = colour;
    } else if (first.name == "JR" && (e.kind == CadKind::Rect || e.kind == CadKind::Circle)) {
      if (pos > model.FoundationCount()) continue;
      if (model.Foundations[pos].FoundationKind > 0) e.color = colour;
    } else if (first.name == "FB") {
      if (pos > model.TieBeamCount()) continue;
      // Two steps: the figure gives a tie beam, the tie beam gives an element, and that element's
      // member kind decides. Both positions are checked because either may lie outside its table.
      const std::size_t element = model.TieBeams[pos].Element;
      if (element >= 1 && element <= model.ElementCount() &&
          model.Elements[element].MemberKind == kMemberTieBeam)
        e.color = colour;
    }
  }
}

// ---------------------------------------------------------------- views

namespace {

// The labels the plane views know, by the name of their first property.
enum LabelKind { kBeamName, kSlabName, kBeamSteel, kSlabSteel, kColumnSteel, kOtherLabel, kBareText, kLabelKinds };

// The result is a row of kLabelTurns, so the enum and the table must keep the same order. Name
// labels are matched exactly, steel labels by a part of the name, so those may carry more text
// around it.
LabelKind LabelKindOf(const CadEntity& e) {
  if (e.xprops.empty()) return kBareText;
  const std::string& name = e.xprops[0].name;
  if (name == kBeamLabelTag) return kBeamName;
  if (name.find("FRAME_STEEL_BEAM") != std::string::npos) return kBeamSteel;
  if (name == kSlabLabelTag) return kSlabName;
  if (name.find("SHELL_STEEL_SAN") != std::string::npos) return kSlabSteel;
  if (name.find("FRAME_STEEL_COLUMN") != std::string::npos) return kColumnSteel;
  return kOtherLabel;
}

// What a plane view does to a label: the plane normal it takes, the
// property whose value becomes its rotation (0: the rotation stays), and
// the shift of a marker-2 label.
enum LabelShift { kNoShift, kBeamSteelShift, kColumnSteelShift };
struct LabelTurn {
  bool turned = false;
  CadPoint normal;
  int rotationFrom = 0;
  LabelShift shift = kNoShift;
};

// Each normal points towards the viewer of its plane and is shared by the rows below.
constexpr CadPoint kFacingXY{0, 0, 1}, kFacingXZ{0, -1, 0}, kFacingYZ{1, 0, 0};

// Rows: label kinds; columns: XY, XZ, YZ.
const LabelTurn kLabelTurns[kLabelKinds][3] = {
    /* beam name    */ {{true, kFacingXY, 2}, {true, kFacingXZ, 1}, {true, kFacingYZ, 1}},
    /* slab name    */ {{true, kFacingXY, 1}, {true, kFacingXZ, 1}, {true, kFacingYZ, 1}},
    /* beam steel   */ {{true, kFacingXY, 2, kBeamSteelShift}, {true, kFacingXZ, 1}, {true, kFacingYZ, 1}},
    /* slab steel   */ {{true, kFacingXY, 1}, {true, kFacingXZ, 1}, {true, kFacingYZ, 1}},
    /* column steel */ {{}, {true, kFacingXZ, 1}, {true, kFacingYZ, 1, kColumnSteelShift}},
    /* other label  */ {{}, {true, kFacingXZ, 1}, {true, kFacingYZ, 1}},
    /* bare text    */ {{}, {true, kFacingXZ, 0}, {}},
};

// Properties are counted from 1 here, as in rotationFrom; a label with too few properties is not a
// marker-2 label.
bool IsMarker2(const CadEntity& e, std::size_t property) {
  return e.xprops.size() >= property && e.xprops[property - 1].number == 2;
}

}  // namespace

bool TurnLabelsToPlane(CadDocument& doc, Model& model, int plane, const ViewProgress& progress) {
  // Stored before any early return, because StepViewRange later chooses its grid lines by it, even
  // if no label was turned.
  model.ViewPlane = static_cast<std::uint8_t>(plane);
  if (doc.Count() == 0) return false;
  if (plane == kViewXY && model.ViewKind == 5) return true;
  // Must come before the table is read: plane - kViewXY is its column, and another plane would
  // index outside it.
  if (plane < kViewXY || plane > kViewYZ) return true;
  // Starts at the last element figure, or at 0 when there are none; the test for text passes over
  // figures that are not labels.
  const int first = std::max(model.ElementEntityCount - 1, 0);
  const int last = doc.Count() - 1;
  ViewSteps steps(progress, static_cast<std::size_t>(last - first + 1));
  for (int p = first; p <= last; ++p) {
    steps.Done(static_cast<std::size_t>(p - first + 1));
    CadEntity& e = doc.At(p);
    if (e.kind != CadKind::Text) continue;
    const LabelTurn& turn = kLabelTurns[LabelKindOf(e)][plane - kViewXY];
    if (!turn.turned) continue;
    const auto from = static_cast<std::size_t>(turn.rotationFrom);
    if (from > 0 && e.xprops.size() < from) continue;  // too few properties to turn by
    e.normal = turn.normal;
    if (from > 0) e.rotation = e.xprops[from - 1].number;
    // Normal and rotation are overwritten, but the shift is added to the present position, so it
    // counts from where the label was drawn. At font height 250, a label along Y moves 625 in x
    // and others move 375 down in y.
    if (turn.shift == kBeamSteelShift && IsMarker2(e, 3)) {
      if (std::fabs(e.rotation - kPi / 2) < 0.001)
        e.p1.x += RoundHalfEven(2.5 * model.ViewFontHeight);
      else
        e.p1.y -= RoundHalfEven(1.5 * model.ViewFontHeight);
    } else if (turn.shift == kColumnSteelShift && IsMarker2(e, 2)) {
      e.p1.y += 200;
    }
  }
  return true;
}

std::string ViewCaption(const Model& model, int plane) {
  const std::string head = MainWindowCaption();
  if (plane == kViewSpace) return head + "- 3D";
  // Indexed by the plane constant itself, so the empty entries only fill the places before the
  // first plane. The range test below guards the index.
  const char* names[] = {"", "", "- Xem XY  ", "- Xem XZ  ", "- Xem YZ  "};
  if (plane < kViewXY || plane > kViewYZ) return head;
  const std::string from = FloatToFieldSingle(2, model.ViewRangeFrom);
  const std::string range = head + names[plane] + from + " -> " + FloatToFieldSingle(2, model.ViewRangeTo);
  if (plane == kViewXY) return range;
  if (std::fabs(double(model.ViewRangeFrom) - model.ViewRangeTo) > 1e-5) return range;
  // A plane view looks along the remaining axis, so an XZ view lies on a Y grid line and a YZ view
  // on an X one. This is reached only when the range has closed to a single value.
  const std::vector<Kluoi>& lines = plane == kViewXZ ? model.GridLinesY : model.GridLinesX;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (std::fabs(double(lines[i].Coordinate) - model.ViewRangeFrom) <= 1e-5 && !lines[i].Label.empty())
      return head + names[plane] + from + " trục " + lines[i].Label;
  }
  return range;
}

void ShowWholeModel(Model& model, bool bars, bool plates) {
  // Clears flags for the requested kinds only; the other kind stays as the region left it.
  if (bars)
    for (std::size_t i = 1; i <= model.ElementCount(); ++i) model.Elements[i].HiddenByRegion = 0;
  if (plates)
    for (std::size_t i = 1; i <= model.ShellCount(); ++i) model.Shells[i].HiddenByRegion = 0;
}

namespace {
double AxisCoordinate(const KNode& n, int plane) {
  return plane == kViewXY ? n.Z : plane == kViewXZ ? n.Y : n.X;
}
}  // namespace

int HideOutsideRegion(Model& model, int plane) {
  if (plane < kViewXY || plane > kViewYZ) return kViewSpace;
  // The range is compared with joint coordinates in the model's own length unit, not in drawing
  // millimetres.
  const double a = model.ViewRangeFrom, b = model.ViewRangeTo;
  // A kind that is not displayed is passed over and keeps the flags of an earlier region.
  if (model.BarDisplay[1]) {
    for (std::size_t i = 1; i <= model.ElementCount(); ++i) {
      Kpt& el = model.Elements[i];
      if (!ValidNode(model, el.JointI) || !ValidNode(model, el.JointJ)) continue;
      const double c1 = AxisCoordinate(model.Nodes[el.JointI], plane);
      const double c2 = AxisCoordinate(model.Nodes[el.JointJ], plane);
      // Lets a closed range keep members slightly off it: with a = b = 3.6 a joint at 3.6004 fails
      // the exact test below but passes this one. For a range wider than 0.002 the exact test
      // decides.
      const bool onThePlane = std::fabs(c1 - a) <= 0.001 && std::fabs(c1 - b) <= 0.001 &&
                              std::fabs(c2 - a) <= 0.001 && std::fabs(c2 - b) <= 0.001;
      const bool inside = a <= c1 && c1 <= b && a <= c2 && c2 <= b;
      el.HiddenByRegion = (onThePlane || inside) ? 0 : 1;
    }
  }
  if (model.PlateDisplay[1]) {
    for (std::size_t i = 1; i <= model.ShellCount(); ++i) {
      KShell& sh = model.Shells[i];
      const int corners = sh.CornerCount == 3 ? 3 : 4;
      bool outside = false;
      for (int k = 1; k <= corners; ++k) {
        // A corner without a valid joint has no coordinate and does not count; the other corners
        // decide, and one outside hides the plate.
        if (!ValidNode(model, sh.Corners[k])) continue;
        const double c = AxisCoordinate(model.Nodes[sh.Corners[k]], plane);
        if (c < a || c > b) outside = true;
      }
      sh.HiddenByRegion = outside ? 1 : 0;
    }
  }
  // A closed range is shown as its plane, a thicker slice in space. The return value is the view
  // the caller should switch to.
  return std::fabs(b - a) <= 0.001 ? plane : kViewSpace;
}

bool StepViewRange(Model& model, bool up) {
  const std::vector<Kluoi>* lines = model.ViewPlane == kViewXY   ? &model.GridLinesZ
                                    : model.ViewPlane == kViewXZ ? &model.GridLinesY
                                    : model.ViewPlane == kViewYZ ? &model.GridLinesX
                                                                 : nullptr;
  if (!lines) return false;
  const std::size_t count = TableCount(*lines);
  if (count == 0) return false;
  // Steps up from the upper end and down from the lower one, so a thick range is left on the side
  // of the movement.
  const double target = up ? model.ViewRangeTo : model.ViewRangeFrom;
  std::size_t found = 0;
  for (std::size_t i = 1; i <= count && found == 0; ++i)
    if (std::fabs(double((*lines)[i].Coordinate) - target) < 0.001) found = i;
  std::size_t next = 0;
  if (up) {
    if (found == 0 || found == count) return false;
    next = found + 1;
  } else {
    if (found == 1) return false;
    // Moving down from a value on no line goes to the last line; from the first line it is refused
    // above.
    next = found == 0 ? count : found - 1;
  }
  // Both ends take the line's coordinate, closing the range to one plane. Hidden flags are
  // untouched, so HideOutsideRegion has to run before the redraw.
  model.ViewRangeFrom = model.ViewRangeTo = (*lines)[next].Coordinate;
  return true;
}

void MarkMeasuredDistances(CadDocument& doc, const Model& model) {
  for (CadEntity& e : doc.Entities()) {
    if (e.kind != CadKind::Dimension) continue;
    e.layer = "VnArialH";
    e.color = 1;
    e.dimStyle = "DIM11";
  }
  if (CadDimStyle* style = doc.FindDimStyle("DIM11")) {
    const double toDrawing = DrawingUnitFactor(model);
    // The inverse of the drawing factor brings millimetres back to the model's unit: in metres the
    // factor is 1000, so 6000 times 0.001 reads 6. A factor of 0 or less falls back to 1 instead
    // of dividing.
    style->factor2 = toDrawing > 0 ? 1.0 / toDrawing : 1.0;
  }
}

int ReadViewFontHeight(std::string_view text) {
  std::string t(text);
  TrimBlanks(t);
  int value = 0;
  // Text that is no whole number, and values of 0 or less, give the default 250 without a notice;
  // " 300 " is trimmed and gives 300.
  if (!ParseInt(t, value) || value <= 0) return 250;
  return value;
}

}  // namespace zeb
