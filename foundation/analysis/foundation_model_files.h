#pragma once

// The SAP2000 text models handed to the analysis engine: RUN/MONG.S2K, one
// foundation alone with its column blocks and tie beams, and RUN/MONGDT.S2K,
// the open model's own text file with every foundation in place of its
// supports. Both are written in the RUN folder of the working directory,
// which is created when missing; lines end with CR LF.
//
// The foundation records are in T and m (moduli T/m2, springs T/m). MONG.S2K
// is written in T-m; MONGDT.S2K writes the foundation items in the units of
// the model file's SYSTEM line, each cap hung from its joint where the file
// itself places it (whatever units the project file gives the model), and
// the readers of the output convert back.

#include <filesystem>
#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "foundation/analysis/foundation_model.h"

namespace zeb {

// The units in which an engine model is written and its output read: the
// length and force codes of core/numbers.h (1 m, 2 cm, 3 mm, 4 inch; 1 T,
// 2 kG, 3 g, 4 kN, 5 N, 6 kip).
struct EngineUnits {
  int Length = 1;
  int Force = 1;
};

// WorkingDir/RUN/MONG.S2K and WorkingDir/RUN/MONGDT.S2K.
std::filesystem::path FoundationModelPath(const Model& model);
std::filesystem::path FrameFoundationModelPath(const Model& model);

// Writes the model of one foundation alone (its nodes, the restraints of its
// column blocks and tie beams, the cap and tie-beam springs, three concretes,
// its solids, the twelve load cases of run.NodeLoads and the output
// requests) to path, replacing the file. Returns false with a message, and
// writes nothing, when the foundation has no concrete grade 1..8 ("Móng tại
// nút <n> chưa có mác bê tông ..."), when the folder cannot be created or the
// file cannot be written ("Không ghi được tệp tin: <path>").
bool WriteFoundationModel(const Model& model, const KMong& foundation, const FoundationRun& run,
                          const std::filesystem::path& path,
                          const EngineeringTables& tables = GlobalEngineeringTables());

// Writes FrameFoundationModelPath from the open model's text file
// (ModelPath) in one forward pass over its blocks RESTRAINT, PATTERN,
// MATERIAL, FRAME SECTION and LOAD: the foundations' nodes join the joints,
// their base springs replace the supports, each cap gets its concrete
// BTDAIi (its mass, no weight), its solids and four frame links over the
// cap top from the column's axis, the base FrameLever below the support
// joint (a pad's or cap's top lying SupportRise below it, the joint joined
// to the axis by a stub of the column); the weight of every placed cap with its fill
// (CapWeightOnTop) is a load case of its own, BlockWeightCaseName, followed
// by the caps' concrete at 2.5 T/m3 on the same nodes, the last two of the
// LOAD block, and the output requests ask for the displacements and
// the spring forces of every kept case (LoadCaseNames) and of that case. units receives the units the
// file is written in: those its SYSTEM line names, else the open model's own
// (`own`, given where model is a copy in other units; else model's). Returns false with a message, writing nothing, when
// the model file cannot be read, is not a SAP2000 7.42 text model, lacks one
// of the five keywords (named in the message) or names units the program
// does not know, when a foundation with a model has no concrete grade, and
// when the file cannot be written.
// The name of the frame model's case of the caps' and fills' weight (and,
// from another base, of the caps' concrete): one that no case or
// combination of the model or of its file (ModelPath, kept or not) holds.
std::string BlockWeightCaseName(const Model& model, const std::string& base = "TLDAIDAT");
// The factor by which each load group (index in LoadGroups) can take the
// self weight at most: over its terms, the term's largest factor times the
// SW of its case in the frame model file (ModelPath), a combination's being
// the sum of its factors' sizes times its cases' SW. 0 where the file
// cannot be read.
std::vector<double> GroupSelfWeightFactors(const Model& model);

bool WriteFrameFoundationModel(const Model& model, EngineUnits& units,
                               const EngineeringTables& tables = GlobalEngineeringTables(),
                               const EngineUnits* own = nullptr);

}  // namespace zeb
