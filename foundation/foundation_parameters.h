#pragma once

// The Foundation menu's parameter commands without their dialogs: what each
// copies from the edit records its dialog filled (CurrentFoundation,
// CurrentTieBeam, ElementBuffer) into the picked foundations and tie beams.
// Each routine touches only the picked records, clears their picked flag and
// leaves every field it does not name as it was; with no foundation picked
// the foundation commands change nothing and say kNoFoundationPicked. Sizes in the model's length
// unit, diameters in mm; tables 1-based, entry 0 unused.

#include <array>
#include <cstdint>
#include <functional>

#include "core/column_axes.h"
#include "core/model.h"

namespace zeb {

// The six end conditions UX, UY, UZ, RX, RY, RZ of a restraint record, each
// 1.0 restrained or 0.0 free.
using Restraints = std::array<double, 6>;

// ColumnPlanSizes (core/column_axes.h) for foundation f's column: its
// ColumnSection at the angle of its first column block (none: as at angle 0).
bool FoundationColumnSizes(const KMong& f, float& sizeX, float& sizeY);
// The same for a column block: a rectangle of BlockSize1 (width) and
// BlockSize2 (depth), a round one of diameter BlockSize2, at its
// BlockRotation. The soil-foundation analysis meshes the block so.
bool ColumnBlockPlanSizes(const Kcotmong& block, float& sizeX, float& sizeY);

// What the foundation data commands say when no foundation is picked (the
// picks are released by the command that used them).
inline constexpr const char* kNoFoundationPicked = "Chưa chọn móng nào: số liệu không được gán cho móng nào.";

// Pile-cap data: every picked foundation becomes a pile cap in design,
// centred on its joint (CentreX, CentreY 0), with CurrentFoundation's soil
// profile, pile type, layout direction, spacing, edge distance, minimum pile
// count, depth, eccentricity kinds and values, subgrade coefficient,
// concrete and steel data, moment flag and initial height, and the column
// sizes from its own column section and the angle of its first column block
// (none: as at angle 0).
void ApplyPileCapData(Model& model);

// Pad-footing design data: kind and soil profile, layout direction, depth,
// aspect ratio, initial width and height, concrete and steel data,
// eccentricity kinds and values and moment flag from CurrentFoundation;
// design (DesignMode 1); column sizes as for the pile-cap data. The footing is placed under its
// column, at the joint less the column's offset, so that it is drawn where
// it stands before any design has run (never at the model's origin).
void ApplyPadFootingDesignData(Model& model);

// Pad-footing check data: kind, soil profile, depth, the given plan sizes
// and height, concrete grade, steel group, concrete factor, covers, the
// given bottom bars (entry 1 of BarsX and BarsY, in new two-entry lists),
// check eccentricities (the column's offsets ColumnOffsetX/Y, which the
// check reads) and moment flag from CurrentFoundation; check (DesignMode 0),
// placed and sized as for the design data.
void ApplyPadFootingCheckData(Model& model);

// Tie-beam data: for each picked tie beam t, progress (when given) receives
// round(100 t / ElementCount); its element becomes a tie beam (member kind
// 4) with ElementBuffer's concrete beam fields (kConcreteBeamFields) and
// design material, both concrete factors set to the buffer's one factor;
// the tie beam takes CurrentTieBeam's eccentricity kind, eccentricity, top
// level and subgrade coefficient and the end restraints given.
void ApplyTieBeamData(Model& model, const Restraints& ends, const std::function<void(int)>& progress = {});

// Column-block conditions: every column block of each picked foundation
// gets the top restraints given and the load-at-top flag.
void ApplyColumnBlockConditions(Model& model, const Restraints& top, bool loadAtTop);

}  // namespace zeb
