#pragma once

// Readers of the models and results that SAP2000 V8 and V9/10 export to an
// Access database (or that a test hands over in another table source): the
// source and its units, the load cases and combinations, joints and grid
// labels, frame elements with sections, stations and local axes, shells, and
// the force, reaction and shell-force readers that the combination calls one
// object at a time.
//
// Every reader takes the database it reads and the model it fills. The forms
// that take a path open the database themselves and, when it cannot be
// opened, show why and fail. Missing tables are reported with the texts that
// users of these exports know; a value that does not convert is reported with
// its table, row and column, and that reading stops with what it read so far.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"
#include "db/database.h"
#include "core/engineering_tables.h"
#include "import/case_extremes.h"
#include "import/station_forces.h"

namespace zeb {

// ---- Source detection and load cases ----

// Which program and version made the database: 0 not recognised, 5 SAP2000
// V8, 6 ETABS V8/9, 7 SAP2000 V9/10 (the SourceProgram codes). The units are
// changed only when the database names a unit this program knows. A unit
// word it cannot hold (FT, LB) or does not know is told, and `unitsHeld`
// (when given) is set false: nothing of such a database may be read, every
// value would be taken in a unit it is not in.
std::uint8_t DetectDatabaseSource(db::Database& database, std::uint8_t& lengthUnit, std::uint8_t& forceUnit,
                                  bool* unitsHeld = nullptr);
std::uint8_t DetectDatabaseSource(const std::filesystem::path& path, std::uint8_t& lengthUnit,
                                  std::uint8_t& forceUnit, bool* unitsHeld = nullptr);

// What this program does with an analysis case of a given Type word (the
// case table's "Type", a V8 result row's "CaseType"): a linear static case
// is a load case; a response spectrum or a time history gives two extremes
// (its Max and Min rows), listed after the combinations; a modal or
// buckling case gives shapes, no forces, and is passed over without a word;
// any other known type gives forces this program does not combine (its rows
// are told by name); a word it does not know is told when the cases are
// read.
// The Type word of a response spectrum, the one case type whose results act
// with either sign.
inline constexpr const char* kSpectrumCaseType = "LinRespSpec";

enum class AnalysisCaseUse { Static, TwoExtremes, NoForces, NotCombined, Unknown };
AnalysisCaseUse AnalysisCaseUseOf(const std::string& type);

// The table of a V9-style export that lists its analysis cases by Case and
// Type: "Analysis Case Definitions", or in later versions, which call
// analysis cases load cases (and load cases load patterns), "Load Case
// Definitions" when it has those columns. "Analysis Case Definitions" when
// neither is there.
std::string AnalysisCaseTableOf(db::Database& database);

// The load cases ("Load Case Definitions", V8; the linear static cases of
// "Analysis Case Definitions", V9/10, or its later name, AnalysisCaseTableOf)
// and the program's own combinations.
// Sets LoadCaseNames, LoadCaseCount and CombinationCount; false when the
// load-case table is missing (the lists then stay as they were).
bool ReadSap2000V8LoadCases(db::Database& database, Model& model);
bool ReadSap2000V9LoadCases(db::Database& database, Model& model);
bool ReadSap2000V8LoadCases(const std::filesystem::path& path, Model& model);
bool ReadSap2000V9LoadCases(const std::filesystem::path& path, Model& model);

// ---- Joints and grid lines ----

// The joints of "Joint Coordinates", in table order, each offering its
// coordinates to the grid-line lists. V8 stops at a joint name that is not a
// number; V9/10 passes such a row over and reports it.
bool ReadSap2000V8Joints(db::Database& database, Model& model);
bool ReadSap2000V9Joints(db::Database& database, Model& model);
bool ReadSap2000V8Joints(const std::filesystem::path& path, Model& model);
bool ReadSap2000V9Joints(const std::filesystem::path& path, Model& model);

// V9/10: labels the X and Y grid lines of the global system from "Grid
// Lines". Never adds a line.
bool ReadSap2000GridLines(db::Database& database, Model& model);
bool ReadSap2000GridLines(const std::filesystem::path& path, Model& model);

// ---- Frames ----

// Angle sections are looked up by name in the angle tables.
bool ReadSap2000V8Frames(db::Database& database, Model& model, EngineeringTables& angles = GlobalEngineeringTables());
bool ReadSap2000V9Frames(db::Database& database, Model& model, EngineeringTables& angles = GlobalEngineeringTables());
bool ReadSap2000V8Frames(const std::filesystem::path& path, Model& model, EngineeringTables& angles = GlobalEngineeringTables());
bool ReadSap2000V9Frames(const std::filesystem::path& path, Model& model, EngineeringTables& angles = GlobalEngineeringTables());

// The stations n of an element of length L whose output stations are given
// by a largest spacing: L / spacing rounded to the nearest whole number (a
// half to the even neighbour), at least 2 and at most 255.
int StationsFromSpacing(double length, double spacing);

// ---- Shells ----

bool ReadSap2000DbShells(db::Database& database, Model& model);
bool ReadSap2000DbShells(const std::filesystem::path& path, Model& model);

// ---- The model opening's reader chains (kinds 5 and 7) ----

// Load cases, joints (and V9/10 grid labels), frames while ReadFramesSwitch
// is set and shells while ReadShellsSwitch is set; ReaderOk tells whether the
// load cases were read, and is cleared when the joint table stopped on a row
// after some joints (the row was told). A database that cannot be opened is
// reported once.
void ReadSap2000V8DatabaseChain(Model& model, const std::string& modelPath);
void ReadSap2000V9DatabaseChain(Model& model, const std::string& modelPath);

// ---- Forces, reactions and shell forces ----

// The state that the force readers keep between the combination's calls:
// the open database and result table, the current row and a call counter.
// One state serves the three readers in turn, as the combination uses one at
// a time. Rows of objects that the model does not hold are passed over and
// reported once, when their table has been read.
class Sap2000DbResultReader {
 public:
  // The database of the open model; opened anew at each first call.
  explicit Sap2000DbResultReader(std::function<std::unique_ptr<db::Database>()> open);
  explicit Sap2000DbResultReader(const std::filesystem::path& path);
  ~Sap2000DbResultReader();

  // first = 1 opens "Element Forces - Frames" and reads nothing; any other
  // value reads the next element into model.CombinationWork, gives its
  // stations to the element and returns its position in elementIndex.
  // False when nothing more is delivered.
  bool ReadFrameForces(bool v9, std::uint8_t first, Model& model, std::uint32_t& elementIndex);
  // The same for "Element Forces - Area Shells" into model.ShellForceBuffer.
  bool ReadShellForces(std::uint8_t first, Model& model, std::uint32_t& shellIndex);
  // The same for "Joint Reactions" into model.JointReactionBuffer; endOfTable
  // tells that the table has been read to its end.
  bool ReadJointReactions(std::uint8_t first, Model& model, bool& endOfTable, std::uint32_t& jointIndex);

 private:
  enum class Kind { Frames, Shells, Reactions };
  bool Open(Kind kind, std::string_view table, const char* missingText);
  void Close();
  bool ReadRowNumber(const char* column, std::uint32_t& number);
  void PassOver(const char* column, std::uint32_t number);
  void ReportPassedOver();
  bool GatherFrameRows(Model& model);
  bool GatherReactionRows(Model& model);
  bool GatherShellRows(Model& model);

  // One element's rows of the frame-force table, gathered before the first
  // element is delivered.
  struct GatheredElement {
    std::size_t Index = 0;  // in Elements
    std::uint32_t Number = 0;
    StationForces Forces;
  };

  std::function<std::unique_ptr<db::Database>()> open_;
  std::unique_ptr<db::Database> database_;
  std::unique_ptr<db::Table> table_;
  Kind kind_ = Kind::Frames;
  std::uint32_t calls_ = 0;
  std::vector<std::uint32_t> passedOver_;
  std::set<std::string> notCombined_;  // cases the case tables name and no group combines
  std::set<std::string> spectra_;      // cases that act with either sign (response spectra)
  std::set<std::string> stepwise_;     // cases of two extremes written step by step, told when the table closes
  std::string stepWord_;               // the StepType those rows give
  UnmatchedCases unmatched_;           // told when the table closes
  std::vector<GatheredElement> frames_;  // in the order the table first names them
  // One support's reaction rows, gathered before the first is delivered.
  struct GatheredJoint {
    std::size_t Index = 0;  // in Nodes
    std::uint32_t Number = 0;
    decltype(JointReactionRecord::JointReactions) Rows{};
  };
  std::vector<GatheredJoint> joints_;  // in the order the table first names them
  // One shell's rows of the shell-force table, gathered before the first is
  // delivered.
  struct GatheredShell {
    std::size_t Index = 0;  // in Shells
    std::uint32_t Number = 0;
    decltype(ShellForceRecord::ShellForces) Forces{};
  };
  std::vector<GatheredShell> shells_;  // in the order the table first names them
  std::size_t next_ = 0;
  bool gathered_ = false;
};

// The calls by the names the combination knows them by.
bool ReadSap2000V8FrameForces(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                              std::uint32_t& elementIndex);
bool ReadSap2000V9FrameForces(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                              std::uint32_t& elementIndex);
bool ReadSap2000V8ShellForces(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                              std::uint32_t& shellIndex);
bool ReadSap2000V9ShellForces(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                              std::uint32_t& shellIndex);
bool ReadSap2000DbJointReactions(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                                 bool& endOfTable, std::uint32_t& jointIndex);

}  // namespace zeb
