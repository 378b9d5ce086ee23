// The foundation plan of the model view: column blocks, tie beams,
// boreholes, and the reactions (mode 1) or the designed caps, footings and
// piles (mode 2). Everything lies at z = 0 but the tie beams.

#include <algorithm>
#include <cmath>
#include <string>

#include "app/result_views.h"
#include "cad/draw.h"
#include "core/column_axes.h"
#include "core/kept_results.h"
#include "core/numbers.h"
#include "core/text.h"

namespace zeb {
namespace {

// Ties go to the even neighbour: 112.5 becomes 112 and 113.5 becomes 114.
double Round(double x) { return RoundHalfEven(x); }

// A foundation's column block in drawing millimetres: its x and y extents
// and the offsets of its centre from the joint.
struct BlockPlan {
  bool round = false;
  // For a round block both extents hold the diameter.
  double ex = 0, ey = 0;
  double ox = 0, oy = 0;
};

// The first column block, at position 1, stands for the foundation; further blocks are not drawn.
// The factor f turns model lengths into drawing millimetres.
BlockPlan BlockPlanOf(const KMong& fd, double f) {
  BlockPlan b;
  if (fd.ColumnBlockCount() == 0) {
    // The default size is in metres whatever the model's unit, so it has its own factor instead of
    // f. The block is then a square with zero offsets.
    b.ex = b.ey = kDefaultBlockSize * LengthUnitFactorSingle(kLengthM, kLengthMm);
    return b;
  }
  const Kcotmong& k = fd.ColumnBlocks[1];
  b.round = k.BlockShape == kShapeRound;
  if (b.round) {
    b.ex = b.ey = k.BlockSize2 * f;  // a round block's diameter
  } else if (ColumnWidthAlongX(k.BlockRotation)) {
    // The rotation decides which size runs along x: scaled sizes 300 and 500 give 300 by 500 here
    // and 500 by 300 in the other branch.
    b.ex = k.BlockSize1 * f, b.ey = k.BlockSize2 * f;
  } else {
    b.ex = k.BlockSize2 * f, b.ey = k.BlockSize1 * f;
  }
  b.ox = k.BlockOffsetX * f, b.oy = k.BlockOffsetY * f;
  return b;
}

// A joint outside the node table yields a default point instead of a failure, so DrawColumnBlocks
// can still give that foundation its symbol. The joint's own height is dropped, as the plan lies
// at z = 0.
CadPoint JointPlan(const Model& model, const KMong& fd, double f) {
  if (fd.Joint < 1 || static_cast<std::size_t>(fd.Joint) > model.NodeCount()) return {};
  const KNode& n = model.Nodes[static_cast<std::size_t>(fd.Joint)];
  return {n.X * f, n.Y * f, 0};
}

CadEntity* AddText(CadDocument& doc, const std::string& text, double x, double y, int height, int colour) {
  CadRef ref = 0;
  DrawText3D(doc, text, ref, x, y, 0, 0, height);
  // A handle still at 0 means no text was added; callers that go on to use the label must test for
  // null.
  if (ref == 0) return nullptr;
  CadEntity* label = doc.Find(ref);
  label->color = colour;
  return label;
}

// Stores the record's 1-based table position as the property's value. The picking commands cast it
// back and index the table with it, so a running count of drawn figures would not do.
void Tag(CadEntity& e, const char* name, std::size_t i) { AddXProperty(e, name, kXInt32, static_cast<double>(i)); }

void DrawColumnBlocks(CadDocument& doc, Model& model, double f, const ViewProgress& progress) {
  const std::size_t count = model.FoundationCount();
  ViewSteps steps(progress, count);
  for (std::size_t i = 1; i <= count; ++i) {
    const KMong& fd = model.Foundations[i];
    const CadPoint at = JointPlan(model, fd, f);
    const BlockPlan b = BlockPlanOf(fd, f);
    CadRef ref = 0;
    // One symbol per foundation, so that document position and foundation
    // stay in step for the commands that pick and recolour them.
    if (b.round) {
      DrawCircle(doc, ref, at.x + b.ox, at.y + b.oy, b.ex / 2);
    } else {
      // The corner offset and the size are rounded separately: an extent of 225 starts 112 before
      // the centre and runs 113 past it.
      DrawRect(doc, ref, at.x + b.ox - Round(b.ex / 2), at.y + b.oy - Round(b.ey / 2), Round(b.ex), Round(b.ey));
    }
    CadEntity* symbol = doc.Find(ref);
    symbol->fill = 1;
    symbol->color = 6;
    Tag(*symbol, kFoundationTag, i);
    ++model.ElementEntityCount;
    steps.Done(i);
  }
}

// Draws the frame line of each tie beam's element at its true height. Beams whose element or
// joints lie outside their tables, or whose element is hidden by region, get no line, so the tag
// carries the table position i and not the number of lines drawn.
void DrawTieBeams(CadDocument& doc, Model& model, int colour, double f, const ViewProgress& progress) {
  const std::size_t count = model.TieBeamCount();
  ViewSteps steps(progress, count);
  for (std::size_t i = 1; i <= count; ++i) {
    // Reported before the checks, so that skipped beams advance the progress too.
    steps.Done(i);
    const std::size_t element = model.TieBeams[i].Element;
    if (element < 1 || element > model.ElementCount()) continue;
    const Kpt& el = model.Elements[element];
    if (el.HiddenByRegion != 0) continue;
    if (el.JointI < 1 || el.JointI > model.NodeCount() || el.JointJ < 1 || el.JointJ > model.NodeCount()) continue;
    const KNode& a = model.Nodes[el.JointI];
    const KNode& b = model.Nodes[el.JointJ];
    CadRef ref = 0;
    DrawLine(doc, ref, Round(a.X * f), Round(a.Y * f), Round(a.Z * f), Round(b.X * f), Round(b.Y * f),
             Round(b.Z * f));
    CadEntity* line = doc.Find(ref);
    Tag(*line, kTieBeamTag, i);
    line->color = colour;
    ++model.ElementEntityCount;
  }
}

// Writes the joint number at each foundation and, above it, the largest size of each reaction
// component over the load rows. A null component list leaves just the joint number.
void DrawReactions(CadDocument& doc, const Model& model, int h, double f, const ViewProgress& progress) {
  const std::size_t count = model.FoundationCount();
  ViewSteps steps(progress, count);
  // FX, FZ, MY in a plane frame or truss; FX .. MY in space; MZ never.
  const std::vector<int> plane{1, 3, 5}, space{1, 2, 3, 4, 5};
  const std::vector<int>* shown = model.ProblemKind == kProblemPlane || model.ProblemKind == kProblemTruss ? &plane
                                  : model.ProblemKind == kProblemSpace                                     ? &space
                                                                                                           : nullptr;
  // Reactions older than the groups in force: the joints without numbers.
  if (!KeptResultStaleText(model, KeptResult::Reactions).empty()) shown = nullptr;
  for (std::size_t i = 1; i <= count; ++i) {
    const KMong& fd = model.Foundations[i];
    const CadPoint at = JointPlan(model, fd, f);
    const BlockPlan b = BlockPlanOf(fd, f);
    // A joint outside the node table is labelled 0.
    const std::uint32_t number =
        fd.Joint >= 1 && static_cast<std::size_t>(fd.Joint) <= model.NodeCount() ? model.Nodes[fd.Joint].Number : 0;
    CadEntity* last =
        AddText(doc, std::to_string(number), at.x + Round(b.ey / 4), at.y - Round(b.ex) - h, h, 2);
    if (shown) {
      int n = 0;
      for (int c : *shown) {
        // Sizes are compared without sign: rows of -12.5 and 8 show 12.5. Components count from 1
        // but columns from 0, hence c - 1.
        float largest = 0;
        for (int row = 1; row <= kFoundationSlots; ++row)
          largest = std::max(largest, std::fabs(fd.ReactionRows[row][c - 1]));
        ++n;
        // Each component goes one line higher: with h = 100 the texts start 175, 295 and 415 above
        // the joint.
        last = AddText(doc, FloatToFieldSingle(1, largest), at.x + 50, at.y + 55 + n * (h + 20), h, 4);
      }
    }
    // One label per foundation carries the tag: the last reaction, or the joint number when no
    // reactions are shown.
    if (last) Tag(*last, kFoundationTag, i);
    steps.Done(i);
  }
}

// Boreholes get no tag here, so a picked one leads to no foundation, and they are left out of
// ElementEntityCount.
void DrawBoreholes(CadDocument& doc, const Model& model, int h, double f) {
  for (std::size_t i = 1; i <= model.BoreholeCount(); ++i) {
    const Kmkcl& bh = model.Boreholes[i];
    CadRef ref = 0;
    DrawCircle(doc, ref, bh.PlanX * f, bh.PlanY * f, 100);
    CadEntity* dot = doc.Find(ref);
    dot->color = 8;
    dot->fill = 1;
    AddText(doc, bh.Name, bh.PlanX * f + 50, bh.PlanY * f + 55, h, 3);
  }
}

// Draws a foundation's piles as squares or circles by the type's shape. Without a valid pile type,
// or with another shape, the symbol is left out but the label may still be written.
void DrawPiles(CadDocument& doc, const Model& model, const KMong& fd, std::size_t i, int h, double f) {
  const Kcoc* type =
      fd.PileTypeIndex >= 1 && fd.PileTypeIndex <= model.PileTypeCount() ? &model.PileTypes[fd.PileTypeIndex] : nullptr;
  const double s = type ? type->Size * f : 0;
  for (std::size_t k = 1; k <= fd.PileCount(); ++k) {
    const PileRow& pile = fd.Piles[k];
    // Pile positions are relative to the foundation's centre: centre 2, pile 0.9 and f = 1000 give
    // 2900.
    const double px = (fd.CentreX + pile.X) * f, py = (fd.CentreY + pile.Y) * f;
    CadRef ref = 0;
    if (type && type->PileShape == 0) {
      DrawRect(doc, ref, px - Round(s / 2), py - Round(s / 2), Round(s), Round(s));
      CadEntity* symbol = doc.Find(ref);
      symbol->fill = 0;
      symbol->color = 0;
      Tag(*symbol, kPileCapTag, i);
    } else if (type && type->PileShape == 1) {
      DrawCircle(doc, ref, px, py, s / 2);
      CadEntity* symbol = doc.Find(ref);
      symbol->fill = 0;
      symbol->color = 0;
      Tag(*symbol, kRoundPileTag, i);
      Tag(*symbol, kPileCapTag, i);
    }
    // Selector 1 shows the pile's number and 2 its largest reaction; any other value leaves the
    // text empty and the pile unlabelled.
    std::string text;
    if (model.ResultSelector == 1) {
      text = std::to_string(pile.Number);
    } else if (model.ResultSelector == 2) {
      // Values start at position 1. The sign counts here: -300 and 120 show 120.
      text = FloatToFieldSingle(1, *std::max_element(pile.Reactions.begin() + 1, pile.Reactions.end()));
    }
    if (text.empty()) continue;
    if (CadEntity* label = AddText(doc, text, px + 50, py + 55, h, 3)) Tag(*label, kPileCapTag, i);
  }
}

// Draws the plan rectangle of a cap or footing with its two arrows, all tagged with the
// foundation's position so that picking any of them finds the same record. A kind other than pile
// cap is tagged as a pad footing.
void DrawOutline(CadDocument& doc, const KMong& fd, std::size_t i, double f) {
  const char* name = fd.FoundationKind == kFoundationPileCap ? kPileCapTag : kPadFootingTag;
  const double cx = fd.CentreX * f, cy = fd.CentreY * f;
  const double hx = Round(fd.PlanSizeX * f / 2), hy = Round(fd.PlanSizeY * f / 2);
  CadRef outline = 0;
  DrawRect(doc, outline, cx - hx, cy - hy, Round(fd.PlanSizeX * f), Round(fd.PlanSizeY * f));
  Tag(*doc.Find(outline), name, i);
  // Two arrows that point the eye to a small foundation: below it towards
  // -Y and left of it towards -X.
  CadRef ref = 0;
  // The base lies 200 off the edge and the tip 200 further: with hy = 1200 the arrow runs from cy
  // - 1400 to cy - 1600.
  DrawTriangle(doc, ref, cx - hx, cy - hy - 200, cx + hx, cy - hy - 200, cx, cy - hy - 400);
  doc.Find(ref)->color = 1;
  Tag(*doc.Find(ref), name, i);
  DrawTriangle(doc, ref, cx - hx - 200, cy - hy, cx - hx - 200, cy + hy, cx - hx - 400, cy);
  doc.Find(ref)->color = 1;
  Tag(*doc.Find(ref), name, i);
  CadEntity* rect = doc.Find(outline);
  rect->fill = 0;
  rect->color = fd.FoundationKind == kFoundationPileCap ? 0 : 3;
  Tag(*rect, name, i);
}

void DrawFoundationDesigns(CadDocument& doc, const Model& model, int h, double f, const ViewProgress& progress) {
  const std::size_t count = model.FoundationCount();
  ViewSteps steps(progress, count);
  for (std::size_t i = 1; i <= count; ++i) {
    const KMong& fd = model.Foundations[i];
    if (fd.FoundationKind == kFoundationPileCap && fd.PileCount() > 0) DrawPiles(doc, model, fd, i, h, f);
    // The size limits keep out foundations without plan dimensions, which would give an empty
    // rectangle. Piles do not depend on them and are drawn above regardless.
    if (fd.FoundationKind > 0 && fd.PlanSizeX > 0.00001f && fd.PlanSizeY > 0.00001f) DrawOutline(doc, fd, i, f);
    steps.Done(i);
  }
}

}  // namespace

void DrawFoundationResults(CadDocument& doc, Model& model, int colour, int height, int mode,
                           const ViewProgress& progress) {
  if (model.FoundationCount() == 0) return;
  const double f = DrawingUnitFactor(model);
  // Restarted here and raised for each column block and tie beam. The frame result views take this
  // count as the number of leading document positions to scan, so blocks and tie beams must be
  // drawn before the uncounted labels, boreholes and designs.
  model.ElementEntityCount = 0;
  DrawColumnBlocks(doc, model, f, progress);
  DrawTieBeams(doc, model, colour, f, progress);
  // Reactions or designs older than what they were built from are drawn
  // without their numbers; the command that shows the plan says why.
  if (mode == 1) DrawReactions(doc, model, height, f, progress);
  DrawBoreholes(doc, model, height, f);
  if (mode == 2 && KeptResultStaleText(model, KeptResult::FoundationDesign).empty())
    DrawFoundationDesigns(doc, model, height, f, progress);
}

// Ties each view kind to its drawing function. The lambdas read selector, text height and the
// other settings from the model when they run, so a later change shows at the next drawing without
// registering again. Kind 4 gets no drawing here.
void RegisterResultDrawings() {
  SetResultDrawing(1, [](CadDocument& doc, Model& m, const ViewProgress& progress) {
    DrawRcBarResults(doc, m, 4, 6, m.ResultSelector, m.ViewFontHeight, m.ShowLargestSteel, progress);
  });
  // The colour argument 1 has no effect: DrawSteelCheckResults colours each label by whether the
  // check passes.
  SetResultDrawing(2, [](CadDocument& doc, Model& m, const ViewProgress& progress) {
    DrawSteelCheckResults(doc, m, 1, m.ViewFontHeight, progress);
  });
  SetResultDrawing(3, [](CadDocument& doc, Model& m, const ViewProgress& progress) {
    DrawPlateSteelResults(doc, m, 1, m.ResultSelector, m.ViewFontHeight, progress);
  });
  // Kinds 5 and 6 share one function; mode 1 adds the reactions and mode 2 the designs.
  SetResultDrawing(5, [](CadDocument& doc, Model& m, const ViewProgress& progress) {
    DrawFoundationResults(doc, m, kTieBeamColour, m.ViewFontHeight, 1, progress);
  });
  SetResultDrawing(6, [](CadDocument& doc, Model& m, const ViewProgress& progress) {
    DrawFoundationResults(doc, m, kTieBeamColour, m.ViewFontHeight, 2, progress);
  });
}

}  // namespace zeb
