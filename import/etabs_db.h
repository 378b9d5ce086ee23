#pragma once

// The reader of ETABS V8/9 models exported to an Access database. The model
// is read whole at opening: load cases, units, storeys, joints (one per
// storey and plan point), beam and column lines, sections, the forces of
// every part at its output stations, the elements built from the parts, the
// support reactions and the grid labels. The combination later takes an
// element's forces from memory (ReadEtabsElementForces) and the reactions
// from EtabsTables::Reactions.

#include <cstdint>
#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "db/database.h"

namespace zeb {

// A point defined once in plan; it lies `Offset` below the level of each
// storey it is assigned to.
struct Knute {
  std::string Name;
  double X = 0;
  double Y = 0;
  double Offset = 0;
};

// A beam or column line between two plan points: their positions in
// EtabsTables::Points, 0 when a label was not found.
struct KEtabsLine {
  std::string Label;
  std::uint32_t End1 = 0;
  std::uint32_t End2 = 0;
};
using Kdame = KEtabsLine;
using Kcote = KEtabsLine;

// The support reactions of one joint: rows per load case [1..] of F1, F2,
// F3, M1, M2, M3 (taken as FX .. MZ), and the joint's position in Nodes (0
// when no joint has that point label on that storey).
struct Kple {
  std::string StoreyName;
  std::string PointLabel;
  std::vector<ReactionRow> Rows;
  std::uint32_t Joint = 0;
};

// The reader's own tables, 1-based with entry 0 unused; they live until the
// next ETABS model is read.
struct EtabsTables {
  std::vector<Knute> Points;
  std::vector<Kdame> Beams;
  std::vector<Kcote> Columns;
  std::vector<std::string> SectionNames;
  std::vector<KSection> Sections;
  std::vector<std::uint8_t> SectionSteel;  // 1: its material is designed as steel
  std::vector<Kple> Reactions;
  std::size_t BeamPartCount = 0;
  std::size_t ColumnPartCount = 0;

  std::size_t PointCount() const { return TableCount(Points); }
  std::size_t BeamCount() const { return TableCount(Beams); }
  std::size_t ColumnCount() const { return TableCount(Columns); }
  std::size_t ReactionCount() const { return TableCount(Reactions); }
};

// The tables of the open ETABS model.
EtabsTables& GlobalEtabsTables();

// The steps of the reading, in the order ReadEtabsDatabase runs them.
bool ReadEtabsControlData(db::Database& database, Model& model);
bool ReadEtabsStoreys(db::Database& database, Model& model);
bool ReadEtabsJoints(db::Database& database, Model& model, EtabsTables& tables);
bool ReadEtabsBeams(db::Database& database, Model& model, EtabsTables& tables);
bool ReadEtabsColumns(db::Database& database, Model& model, EtabsTables& tables);
bool ReadEtabsSections(db::Database& database, Model& model, EtabsTables& tables,
                       EngineeringTables& angles = GlobalEngineeringTables());
bool ReadEtabsSectionAssignments(db::Database& database, Model& model, EtabsTables& tables);
bool ReadEtabsBeamForces(db::Database& database, Model& model, EtabsTables& tables);
bool ReadEtabsColumnForces(db::Database& database, Model& model, EtabsTables& tables);
void BuildEtabsElements(Model& model, EtabsTables& tables);
bool ReadEtabsSupportReactions(db::Database& database, Model& model, EtabsTables& tables);
bool ReadEtabsGridLabels(db::Database& database, Model& model);

// The whole reading. False when the storeys or the points could not be read
// (the reading then stops there).
bool ReadEtabsDatabase(db::Database& database, Model& model, EtabsTables& tables,
                       EngineeringTables& angles = GlobalEngineeringTables());

// The model opening's reader chain of kind 6.
void ReadEtabsChain(Model& model, const std::string& modelPath);

// Copies the forces of element `index` (1..ElementCount) from its storey's
// part into model.CombinationWork, and sets StationCount.
void ReadEtabsElementForces(Model& model, std::size_t index);

}  // namespace zeb
