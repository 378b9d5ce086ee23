#pragma once

// Reading back the engine's text output <model>.out of a foundation model
// (the layout of core/sap_output_landmarks.h): the joint displacements and
// the spring forces into the two lists of ReactionLists, and the corner
// stresses of the solids into the foundation's Ksolid records.
//
// Values are stored in T and m (displacements m, rotations rad, forces T,
// moments T.m, stresses T/m2), converted from the units the model was
// written in. Joints and solids are matched on all 32 bits. Lists 1-based,
// entry 0 unused.

#include <filesystem>

#include "core/files.h"
#include "core/model.h"
#include "foundation/analysis/foundation_model_files.h"

namespace zeb {

// Fill ReactionLists[1] (displacements, U1 U2 U3 R1 R2 R3) and
// ReactionLists[0] (spring forces, F1 F2 F3 M1 M2 M3): one Kpls per joint of
// the first case, rows 1..loadCases + combinations in the output's case
// order. With combine, rows 1..loadCases of every joint are combined over
// the load groups (CombineNodeReactions) and the entry keeps the 12 rows of
// the result; more than 30 load cases cannot be combined and stop the
// reading. A joint whose spring is 0 has no line in the spring forces and so
// no entry: its force is 0. With weightCase, the output prints two more
// cases after the load cases, the caps' and fills' weight of the frame model
// and the caps' concrete alone (WriteFrameFoundationModel): both are kept
// out of the rows, and every combined slot adds the weight as it stands,
// or, where the spring stays pressed under it and the concrete at the
// self-weight factor of the slot's group (GroupSelfWeightFactors) is
// heavier, that concrete.
//
// Returns false, leaving the list empty (count 0), with "Có lỗi khi đọc tệp
// <path>" when the file cannot be opened or lacks the block, and with the
// line's message when a line cannot be read.
bool ReadJointDisplacements(Model& model, const std::filesystem::path& path, int loadCases,
                            int combinations, bool combine, EngineUnits units = {}, bool weightCase = false);
bool ReadSpringForces(Model& model, const std::filesystem::path& path, int loadCases, int combinations,
                      bool combine, EngineUnits units = {}, bool weightCase = false);

// The corner stresses S11, S22, S33 of every solid of the foundation (index
// in Foundations), in the order the model file lists them: cap, column
// blocks, tie beams; each solid's lists get rows 1..loadCases + combinations
// of 8 corners. Returns false with "Có lỗi khi đọc tệp <path>" when the file
// cannot be opened, and false without a message when the output holds no
// solid stresses (the stresses are then left as they were) or a solid could
// not be read whole (see ReadSolidStresses).
bool ReadFoundationStresses(Model& model, const std::filesystem::path& path, std::size_t foundation,
                            int loadCases, int combinations, EngineUnits units = {});

// One solid's block, from the file's position: its "ELEM" header, then per
// case the column heading and eight corner lines, each stress times
// stressFactor. A header of another solid leaves the solid as it was; a
// corner line of another joint stops the solid there (the corners and cases
// after it keep their values). False when the solid was not read whole.
bool ReadSolidStresses(TextFile& file, Ksolid& solid, int cases, double stressFactor = 1);

}  // namespace zeb
