#pragma once

// The check of the steel frame members of a whole model under TCVN 5575-91:
// every column, beam and truss member with steel design data and combined
// forces is checked at its stations for the combined rows, the governing
// stresses and the rows that gave them stay in the element
// (Kpt::SteelResults, lists sized stations + 1, entry 0 unused) beside the
// pass/fail flags of the station records, and three fixed-width result
// files are written beside the model. Stresses stay in the model's units
// (force over length squared); only the files convert them. Members are only
// checked, never resized.

#include <filesystem>
#include <string>

#include "core/model.h"
#include "design/steel/section_properties.h"

namespace zeb {

// Steel result files, by kind.
enum SteelResultKind : int {
  kSteelColumnResults = 1,  // <model>.kct
  kSteelBeamResults = 2,    // <model>.kdm
  kSteelTrussResults = 3,   // <model>.kdn
};

// The path of a result file of that kind: the model path without its
// extension and the kind's extension.
std::string SteelResultPath(const Model& model, int kind);

// The three passes. Each checks the elements of its member kind with steel
// design data (DesignKind 2) and combined forces, every row the combination
// wrote at a station (six in a plane model, twelve in a space model), each
// row with its own N, M33 and M22:
// - columns (kind 1): every station (a moment may peak between the ends),
//   built-up and rolled I; a row with an axial force is checked as a
//   column, a row without as a beam;
// - beams (kind 2): every station, built-up and rolled I, with the axial
//   force of the rows: a row in compression is checked as a column and as
//   a beam, one in tension or without as a beam whose strength takes N / A;
// - truss members (kind 3): the end stations and every station between
//   them whose rows carry bending (a load along a member with released
//   ends; the truss file writes the same stations), every shape the axial check
//   knows, with N as combined (tension positive, compression negative, as
//   the axial check takes it), every combined row; the largest phi of the
//   rows stays in PHI. A row that carries bending (moments not released)
//   is checked with it: an I as an I beam (pressed, also as a column), a
//   pipe, rectangle or box for N / A (N / (phi A) pressed) + M33 / W33 +
//   M22 / W22; a pressed rectangle or box bent about its stronger axis
//   also out of the plane of that bending, N / (c phi_y A) with the
//   closed-section c, at every station of a member bent anywhere; a member
//   of another shape is named as one no check could judge, and every
//   station of it is written failing.
// A station's flags start at 1 and are only cleared, so a station passes
// only when every row passes. The overall-stability moment MS of a row is
// the largest |M33| of that row over the element's stations. In a space
// model (ProblemKind kProblemSpace) the I members are also bent by the rows'
// M22 (MY, and MSY its largest |M22| over the stations); elsewhere M22 is
// no moment of the frame's plane. A rolled
// member whose stations hold different rows is checked again with the
// heaviest of them at every station.
void CheckSteelIColumns(Model& model, const SteelContext& context);
void CheckSteelIBeams(Model& model, const SteelContext& context);
void CheckSteelTrussMembers(Model& model, const SteelContext& context);

// The whole command under the steel code. When the model file is missing
// it says "Không mở được tệp tin số liệu." and returns false before
// anything changes; so does a model in which no column, beam or truss
// member has steel design data (kNoMemberToDesignText). Otherwise it copies the design data to the stations,
// runs the three passes with progress, writes .kct, .kdm and .kdn (a file
// that cannot be written is reported with its path and the run goes on),
// keeps their paths in DesignReportPaths and returns whether all three were
// written.
bool CheckSteelMembers(Model& model, EngineeringTables& tables);

// The writers of the three files: UTF-8, CR LF; a failure is reported with
// the path and leaves no half file. False on failure.
bool WriteSteelColumnResults(const Model& model, const EngineeringTables& tables, const std::filesystem::path& path);
bool WriteSteelBeamResults(const Model& model, const EngineeringTables& tables, const std::filesystem::path& path);
bool WriteSteelTrussResults(const Model& model, const EngineeringTables& tables, const std::filesystem::path& path);

// The text of one file of that kind, as its writer writes it.
std::string SteelResultText(const Model& model, const EngineeringTables& tables, int kind);

// Members that no check could judge (a section kind the check of their
// member kind does not take, or data it refuses): their flags are all
// cleared, and one notice per pass names them with their section kinds
// (the first twenty by name, the others counted).
inline constexpr const char* kUncheckedMembersText =
    "Không kiểm tra được các cấu kiện sau, kết quả ghi là không đạt: ";
inline constexpr const char* kSteelModelMissingText = "Không mở được tệp tin số liệu.";

}  // namespace zeb
