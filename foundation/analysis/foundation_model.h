#pragma once

// The finite-element model of one foundation, built inside its KMong: mesh
// lines, numbered nodes, bricks of the cap, the column blocks and the tie
// beams, the column-foot loads and the conditions of blocks and tie beams.
//
// One frame throughout: X and Y from the cap centre, Z up from the cap
// bottom. Piles, block centres and tie-beam starts are stored from the cap
// centre; the column axis (the support joint) stands at (ColumnOffsetX,
// ColumnOffsetY); CentreX/Y only place the cap in the frame model.

#include <cstdint>

#include "core/foundation_records.h"
#include "core/model.h"
#include "foundation/soil.h"

namespace zeb {

// What a run of the analysis carries from one foundation to the next.
struct FoundationRun {
  std::int32_t NextNodeNumber = 0;       // last node number handed out
  std::int32_t SolidElementCounter = 0;  // last solid number handed out
  int IterationNo = 1;                   // pass of the spring iteration
  bool WithFrame = false;                // all foundations with the frame
  float MeshSpacing = 1;                 // target element size of a pass
  float PileHeadSide = 0;                // PileHeadSide of the foundation meshed
  std::vector<KtaiNut> NodeLoads;        // column-foot loads, 1-based
  std::size_t NodeLoadCount() const { return TableCount(NodeLoads); }
};

// Tie beams of the model that end at the foundation's support joint, laid
// out from the cap.
void BuildTieBeamModels(const Model& model, KMong& foundation);

// The side of the square over which a pile's reaction enters the cap: a
// square pile's side, a round pile's square of equal area; 0 when the
// foundation names no pile type.
double PileHeadSide(const Model& model, const KMong& foundation);

// The lever a pad's or pile cap's column turns it over in reaction row
// `slot` of the run alone: FootingLever, and where the footing is taller
// than its depth whichever of FootingLevers (its height, its depth) turns
// the row's moment on the base the worse, the one whose rigid statics
// spread the piles (a pad: its corners) the more from their mean; the
// column's sideways force and its moment turning opposite ways, the depth.
// The moments are those of the column blocks' loads where the foundation
// has blocks, else of its reaction rows.
double SlotLever(const KMong& foundation, int slot);

// What the other of a footing's two levers (FootingLevers, where it is
// taller than its depth) adds in reaction row `slot` to the moments on its
// base over `lever`: those of the row's sideways forces (the column
// blocks' loads where it has blocks, else the reaction row) over the
// difference of the levers; none where the footing has one lever.
ColumnMoments OtherLeverMoments(const KMong& foundation, int slot, double lever);

// The lever the run with the frame stands a pad or pile cap on, one for all
// its load cases since the support's place is one: FootingLever, and where
// the footing is taller than its depth the lever that is the worse over its
// reaction rows (as SlotLever).
double FrameLever(const KMong& foundation);

// How far a pad's or pile cap's top lies below the support its column
// stands on at +0.0: FrameLever (the depth from the support to the base,
// over which the design turns the footing by the column's sideways forces)
// less the footing's height; negative where the footing rises above the
// support, 0 for any other foundation.
double SupportRise(const KMong& foundation);

// Whether the column stands on the footing's top in the model of the run:
// alone, the column block's foot is loaded there (its loads raised by the
// rise); with the frame, only where the top lies at the support, else the
// support joint stands the rise above it on a stub of the column and the
// top's node on the column's axis is one of the foundation's own.
bool SupportOnFootingTop(const KMong& foundation, const FoundationRun& run);

// Mesh lines along X, Y and Z; X and Y use run.MeshSpacing as the target
// size, which the caller sets for each direction, and run.PileHeadSide to
// lay the edges of every pile head.
void PhatSinhLuoiX(KMong& foundation, const FoundationRun& run);
void PhatSinhLuoiY(KMong& foundation, const FoundationRun& run);
void PhatSinhLuoiZ(KMong& foundation, const FoundationRun& run);

// One node at every crossing of the mesh lines, numbered on from
// run.NextNodeNumber; the node of the column axis on the cap top takes
// the support joint's number where the support stands there
// (SupportOnFootingTop).
void GenerateFoundationNodes(const Model& model, KMong& foundation,
                             FoundationRun& run);

void GenerateCapSolids(KMong& foundation, FoundationRun& run);
void GenerateColumnBlockSolids(KMong& foundation, FoundationRun& run);
void GenerateTieBeamSolids(KMong& foundation, FoundationRun& run);

// Drops the nodes that no solid uses.
void CompactFoundationNodes(KMong& foundation);

// What the column puts on the cap in every slot (the opposite of its
// support reactions, the block's loads) as loads on the nodes of each
// block's foot, the foot moments as vertical couples (a pad's or cap's with the
// moments of the sideways forces over the SupportRise from its top to the
// support at +0.0); and the weight of cap
// and backfill as a uniform pressure on the cap's top, acting at the cap's
// centre; a cap without a loaded block gets no loads. A load row holds
// the forces along X and Y and the force down.
void ApplyColumnFootLoads(const KMong& foundation, FoundationRun& run);

// The weight of the cap and its backfill (CapAndFillWeight, the foundation
// model being in metres and tonnes) as a uniform pressure on the cap's top:
// each top cell gives a quarter of its share to each of its corners, so that
// it acts at the cap's centre wherever the column stands. A top node's
// force down, in T, once for each top cell it is a corner of; none without
// a meshed cap.
std::vector<std::pair<std::int32_t, double>> CapWeightOnTop(const KMong& foundation);

void SetColumnBlockBoundary(KMong& foundation);
void SetTieBeamSprings(KMong& foundation, const FoundationRun& run);
// Also holds what the user's rows leave free in plan (UX, UY, rotation
// about Z) at the base, so that the model is never a mechanism.
void SetTieBeamEndRestraints(const Model& model, KMong& foundation);

// Appends v to a 1-based list of lines unless a line lies within 1e-4.
void AddMeshLine(std::vector<float>& lines, float v);
// Sorted 1-based lines with every gap wider than its spacing filled from
// its lower line on; gaps above the line at `upper_from` (if any) use
// `upper_spacing`.
std::vector<float> FillMeshGaps(const std::vector<float>& sorted, float spacing,
                                float upper_from = 0, float upper_spacing = 0);

}  // namespace zeb
