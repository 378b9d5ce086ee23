#pragma once

// STAAD-III input (.STD): problem kind, units, load cases and combinations,
// station count, joints, member incidences, and the member properties with
// the program's own steel user tables.
//
// STAAD's vertical axis is its second; the model's is its third. A STAAD
// joint (x, y, z) is stored as X = x, Y = z, Z = y.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/model.h"

namespace zeb {

// Reads the problem kind, the units, (mode 1) the load cases and
// combinations with their names, and the station count. The load-case list
// and CombinationCount are emptied first. False on a missing file (with its
// message) or a file without a command line.
bool ReadStaadControlData(int mode, const std::filesystem::path& path, Model& model);

// Reads the JOINT COORDINATES block. False, with a message, on a missing
// file or block or a bad coordinate; the joints read before stay.
bool ReadStaadJoints(const std::filesystem::path& path, Model& model);

// Reads the MEMBER INCIDENCES block, then the user tables and the MEMBER
// PROPERTY block. The section names of user-table and double-angle lines are
// looked up in the program's own I-section, equal-angle and unequal-angle
// tables. False when the incidences or the property block are missing.
bool ReadStaadMembers(const std::filesystem::path& path, Model& model, EngineeringTables& tables);

// The reader chain of a STAAD-III model: control data (its success becomes
// ReaderOk); only when it succeeded the joints and the members, with their
// sections looked up in the program's section tables; then ComponentCount
// from the problem kind that the file gave. A joint reader that fails, or a
// member reader that stops on a line of a model with a MEMBER PROPERTY block,
// clears ReaderOk (each has said why).
void ReadStaadChain(Model& model, const std::string& path);

// User-table number 1..20 -> the kind of table its file name denotes, which
// is also the shape code its members get: 6 rolled I, 7 equal angle, 8
// double equal angle, 9 unequal angle, 10 double unequal angle; 0 none.
using StaadUserTableMap = std::array<std::uint8_t, 21>;

// Reads the "START USER TABLE" block of f into the map (left empty without
// the block).
StaadUserTableMap ReadStaadUserTables(TextFile& f);

// Reads the user tables and the "MEMBER PROPERTY" block of f and gives the
// listed elements their sections. False when the block is missing.
bool ReadStaadMemberProperty(TextFile& f, Model& model, EngineeringTables& tables);

// Applies a section to every element that a member list names: "ALL",
// numbers, and ranges "a TO b". Numbers not in the model are passed over.
void ParseStaadMemberList(Model& model, const KSection& section, std::string_view list);

}  // namespace zeb
