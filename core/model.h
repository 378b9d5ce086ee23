#pragma once

// The model of the open structure: one object holding every table, single
// record and setting that the subsystems share. `#include "core/model.h"`
// gives all of it.
//
// Tables and counts
// - Every table is a std::vector with entry 0 unused; records refer to each
//   other by these 1-based positions (element ends, shell corners and a
//   foundation's joint are positions in Nodes).
// - A table's count is a function, its size less one (NodeCount(),
//   ElementCount(), ...); an empty vector counts 0. Never keep a second
//   number in step.
// - Readers append through the model: AppendNode, AppendElement,
//   AppendShell (they keep the lookups' index in step and grow the table in
//   steps of 500), or AppendToTable(table, record) for any other table.
//   Start a table with StartTable (empties it, room for 500 entries), give
//   it room at once with ReserveTable when the count is known, and cut it
//   with TrimTable when the block ends.
// - Lookups by number (FindNodeIndex, FindElementIndex, FindShellIndex) go
//   through a hash index that follows appends, shrinking and a table started
//   again by itself. If a record's Number is changed in place after it was
//   stored, call InvalidateLookups() before the next lookup. A lookup brings
//   the index up to date, so lookups on one model are not made from two
//   threads at once.
// - Numbers and positions are 32-bit: a model may hold more than 65535
//   joints, elements or shells. A writer of a file whose fields are 16-bit
//   refuses, with a message, a number or count that does not fit.
//
// Engineering routines take a Model& so that tests build their own; the
// windows use the one process-wide instance, GlobalModel().

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator_record.h"
#include "core/drawing_records.h"
#include "core/large_pages.h"
#include "core/force_buffers.h"
#include "core/kept_results.h"
#include "core/foundation_records.h"
#include "core/load_records.h"
#include "core/model_records.h"
#include "core/progress.h"

namespace zeb {

// Tables grow by this many entries at a time.
inline constexpr std::size_t kTableGrowth = 500;
// Shown in the progress window when a table grows.
inline constexpr const char* kTableGrowingText =
    "Đang cấp phát vùng nhớ. Xin vui lòng chờ. ";

// Empties a table and gives it room for 500 entries, entry 0 in place.
template <class T>
void StartTable(std::vector<T>& table) {
  table.clear();
  table.shrink_to_fit();
  table.reserve(kTableGrowth + 1);
  table.resize(1);
}

// Appends a record at position count + 1 and returns that position. Entry 0
// is made first when the table is empty. When the room is used up it grows
// by 500 entries, first showing kTableGrowingText on progress line
// progressLine (1..3; 0 shows nothing). Past 2000 entries it grows by a
// multiple of 500 near a quarter of its room, so that a model of tens of
// thousands of records is not moved to new memory at every 500th.
template <class T, class Record>
std::size_t AppendToTable(std::vector<T>& table, Record&& record, int progressLine = 0) {
  if (table.empty()) {
    table.reserve(kTableGrowth + 1);
    table.resize(1);
  }
  if (table.size() == table.capacity()) {
    if (progressLine > 0) Progress().SetLine(progressLine, kTableGrowingText);
    const std::size_t steps = std::max<std::size_t>(1, (table.capacity() - 1) / (4 * kTableGrowth));
    table.reserve(table.capacity() + steps * kTableGrowth);
  }
  table.push_back(std::forward<Record>(record));
  return table.size() - 1;
}

// Gives a table room for `count` more records at once, for a reader that
// counted them first: a table of large records that grew step by step would
// be moved to new memory at every step. Shows kTableGrowingText on progress
// line progressLine (0 nothing) when it makes room. The room is asked in
// large pages: the table is written for the first time as the file is read.
template <class T>
void ReserveTable(std::vector<T>& table, std::size_t count, int progressLine = 0) {
  if (table.empty()) table.resize(1);
  if (table.capacity() - table.size() >= count) return;
  if (progressLine > 0) Progress().SetLine(progressLine, kTableGrowingText);
  // The new room is asked for large pages before anything is written to it.
  std::vector<T> room;
  room.reserve(LargePageCapacity(table.size() + count, sizeof(T)));
  AdviseLargePageRoom(room.data(), room.capacity(), sizeof(T));
  for (T& record : table) room.push_back(std::move(record));
  table.swap(room);
}

// Cuts a table's room to count + 1 entries at the end of reading. A large
// table keeps less than a large page of room: cutting that would copy the
// whole table to new memory.
template <class T>
void TrimTable(std::vector<T>& table) {
  const std::size_t spare = (table.capacity() - table.size()) * sizeof(T);
  if (spare > 0 && spare < kLargePage && table.capacity() * sizeof(T) >= kLargePageArray) return;
  table.shrink_to_fit();
}

// Codes of the settings.
enum ProblemKindCode : std::uint8_t {
  kProblemNone = 0, kProblemPlane = 1, kProblemSpace = 2, kProblemTruss = 3,
};
enum SourceProgramCode : std::uint8_t {
  kSourceNone = 0,
  kSourceSap90 = 1,
  kSourceStaad = 2,
  kSourceQix = 3,
  kSourceSap2000Text = 4,
  kSourceSap2000V8 = 5,
  kSourceEtabs = 6,
  kSourceSap2000V9 = 7,
};
enum LengthUnitCode : std::uint8_t {
  kLengthM = 1, kLengthCm = 2, kLengthMm = 3, kLengthInch = 4,
};
enum ForceUnitCode : std::uint8_t {
  kForceT = 1, kForceKg = 2, kForceG = 3, kForceKn = 4, kForceN = 5, kForceKip = 6,
};
enum DesignCodeCode : std::uint8_t {
  kCode5574 = 1,         // TCVN 5574-91
  kCodeSteel = 2,        // steel, checked by the TCVN 5575-91 routines
  kCode5574Bs8110 = 3,   // TCVN 5574-91 beams, BS 8110 columns
  kCode356 = 4,          // TCXDVN 356:2005
  kCode356Bs8110 = 5,    // TCXDVN 356:2005 beams, BS 8110 columns
};
enum CombinationCodeCode : std::uint8_t {
  kCombination2737 = 1,  // TCVN 2737-95
  kCombinationBs8110 = 2,
};

// Bar sizes shared by design, drawing data and foundations; index 1..15
// (entry 0 unused).
inline constexpr std::array<float, 16> BarDiameters = {  // cm
    0.0f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f,
    2.2f, 2.5f, 2.8f, 3.0f, 3.2f, 3.6f, 4.0f};
inline constexpr std::array<float, 16> BarAreas = {  // cm2
    0.0f, 0.283f, 0.503f, 0.785f, 1.131f, 1.534f, 2.011f, 2.544f, 3.142f,
    3.801f, 4.909f, 6.158f, 7.069f, 8.042f, 10.178f, 12.566f};
// Bar spacings in mm, index 1..30 (entry 0 unused).
inline constexpr std::array<float, 31> BarSpacings = {
    0,   50,  60,  70,  80,  90,  100, 110, 120, 125, 130,
    140, 150, 160, 170, 175, 180, 190, 200, 210, 220,
    225, 230, 240, 250, 260, 270, 280, 290, 300, 400};

// The position 1..15 of a bar diameter given in mm in BarDiameters
// (|10 x table value - diameter| < 0.1), 0 when none matches.
int FindBarDiameterIndex(double diameterMm);

// The result of FindNodeIndex: the position of the first joint with the
// number and true, or NodeCount() + 1 and false.
struct NodeLookup {
  std::size_t index = 1;
  bool found = false;
};

// An index from numbers to the first position holding them. While every
// number is small for the table (below 4 x count + 1024, as models number
// their joints and elements) it is an array by number, 4 bytes a number;
// the first larger number turns it into a hash with open addressing over one
// flat array (8 bytes a slot, at most half full). It covers positions
// 1..covered of its table and follows the table as it grows; a hit is
// checked against the table, so a replaced table is noticed, and so is a
// table emptied and filled again.
class NumberIndex {
 public:
  template <class T>
  std::size_t Find(const std::vector<T>& table, std::int64_t number) const;
  void Invalidate() const;

 private:
  struct Slot {
    std::uint32_t number = 0;
    std::uint32_t position = 0;  // 0 = empty
  };
  template <class T>
  void CatchUp(const std::vector<T>& table) const;
  // Adds the number at the position unless an earlier position holds it.
  void Insert(std::uint32_t number, std::uint32_t position) const;
  std::uint32_t Lookup(std::uint32_t number) const;
  void Reserve(std::size_t count) const;
  void InsertHashed(std::uint32_t number, std::uint32_t position) const;
  void ReserveHashed(std::size_t count) const;
  // Moves the numbers of the array into the hash slots.
  void SwitchToHash() const;

  // The array: position by number, 0 = none; numbers below directLimit_.
  mutable std::vector<std::uint32_t> direct_;
  mutable std::size_t directLimit_ = 0;
  mutable bool hashed_ = false;
  mutable std::vector<Slot> slots_;
  mutable std::size_t used_ = 0;
  mutable std::size_t covered_ = 0;
  // The numbers at position 1 and at position covered_ when last seen: a
  // table emptied and filled again is noticed by them.
  mutable std::uint32_t firstNumber_ = 0;
  mutable std::uint32_t lastNumber_ = 0;
};

// Slots of Model::DesignReportPaths: the concrete run's beam (.tdm),
// column (.tct) and truss (.tdn) reports, the steel run's (.kdm, .kct,
// .kdn).
enum DesignReportSlot : std::size_t {
  kRcBeamReport = 0,
  kRcColumnReport = 1,
  kRcTrussReport = 2,
  kSteelBeamReport = 3,
  kSteelColumnReport = 4,
  kSteelTrussReport = 5,
};

// A file as the program last read or wrote it: what a save compares with
// the file on disk before it replaces it.
struct FileSeen {
  std::string Path;             // "" before the first read
  bool Existed = false;         // the file was there
  std::size_t Size = 0;         // its length and a hash of its bytes
  std::size_t Hash = 0;
};

// The project file, and beside it the soil and pile database, as seen.
struct ProjectFileSeen : FileSeen {
  bool CutShort = false;        // the opening found it cut short
  // The opening found numbers it could not read (each block's reader keeps
  // its own mark).
  bool CombinationNumbersBad = false;
  bool DesignNumbersBad = false;
  FileSeen SoilPile;            // <model>_coly.sqlite, the database a save writes
  // The opening could not read the soil and pile database it found, or read
  // values of it otherwise than written (told): a save writes none in its
  // place unless the user agrees.
  bool SoilPileUnreadable = false;
};

struct Model {
  // ---- Analysis model tables (1-based, entry 0 unused) ----
  std::vector<KNode> Nodes;
  std::vector<Kpt> Elements;
  std::vector<KShell> Shells;
  std::vector<Kluoi> GridLinesX;
  std::vector<Kluoi> GridLinesY;
  std::vector<Kluoi> GridLinesZ;

  std::size_t NodeCount() const { return TableCount(Nodes); }
  std::size_t ElementCount() const { return TableCount(Elements); }
  std::size_t ShellCount() const { return TableCount(Shells); }
  std::size_t GridCountX() const { return TableCount(GridLinesX); }
  std::size_t GridCountY() const { return TableCount(GridLinesY); }
  std::size_t GridCountZ() const { return TableCount(GridLinesZ); }

  // Single records beside the tables.
  Kpt ElementParseBuffer;    // the element a frame reader is assembling
  Kpt ElementBuffer;         // design settings being edited or read
  Kpt ReportElementBuffer;   // the element whose report line is written
  KShell ShellBuffer;        // the shell being parsed or edited
  KSection SteelIBeamSection;  // stand-alone steel I-section calculator
  KSection SteelTrussSection;  // stand-alone angle-truss calculator
  std::int64_t MaxNodeNumber = 0;  // the largest joint number a reader met

  // Storey-table models: the storeys, 1-based (storey 1 the lowest).
  std::vector<KTange> Storeys;
  std::size_t StoreyCount() const { return TableCount(Storeys); }

  // ---- Model description ----
  std::uint8_t ProblemKind = 0;     // ProblemKindCode
  std::uint8_t SourceProgram = 0;   // SourceProgramCode
  std::uint8_t LengthUnit = 0;      // 1 m, 2 cm, 3 mm
  std::uint8_t ForceUnit = 0;       // 1 T, 2 kG, 3 g, 4 kN, 5 N
  int StationCount = 0;     // stations per element of sources giving one count
  int SpanLoadCount = 0;    // loads per span of a SAP90 input
  int LoadCaseCount = 0;    // analysis load cases
  int CombinationCount = 0; // the analysis program's own combinations
  int ComponentCount = 0;   // 3 plane and truss, 6 space; SetComponentCount
  static constexpr int ShellComponentCount = kShellComponentCount;
  int MaterialCount = 0;
  // [1..LoadCaseCount] the load cases, then the combinations.
  std::vector<TLCom> LoadCaseNames;

  // ---- Standards and working modes ----
  std::uint8_t DesignCode = kCode5574;          // DesignCodeCode
  // While the steel code is in force, the concrete code the elements' grade
  // indexes were given under (0 when none was), so that a later concrete
  // code converts them as a direct change would.
  std::uint8_t GradeCodeUnderSteel = 0;
  std::uint8_t CombinationCode = kCombination2737; // CombinationCodeCode
  bool CombineAllElements = true;
  bool ReadFramesSwitch = true;
  bool ReadShellsSwitch = false;
  bool ReaderOk = false;
  // The model readers told lines of the model file that they left out or
  // could not read as written: the model holds less than its file, and the
  // next save of the project file asks first.
  bool ModelLinesLeftOut = false;
  bool ForcesCombined = false;
  // The kept results built from something changed since (a bit a
  // KeptResult), and the model file as it was read: see kept_results.h.
  std::uint32_t StaleResults = 0;
  FileStamp OpenedModelFile;
  // What the project file read or last saved says of those marks.
  KeptMarksSaved KeptMarks = KeptMarksSaved::Unsaid;
  // The inputs (a bit a KeptResult) edited since the project file was
  // last saved or read: a reopening without a save gives back the earlier.
  std::uint32_t UnsavedInputs = 0;
  bool WizardMode = false;
  std::uint8_t ColumnDirection = 0;  // 1 along Z, 2 any direction
  std::uint8_t WallDirection = 0;    // 1 along Z, 2 any direction
  // 0 model, 1 RC bar results, 2 steel results, 3 slab and wall
  // reinforcement, 4 frame lines only, 5 foundation reactions, 6 foundation
  // design.
  std::uint8_t ViewKind = 0;

  // ---- Project texts and paths ----
  std::string ProjectName;
  std::string OrganisationName;
  std::string EngineerName;
  std::string ModelPath;
  std::string ProjectFilePath;
  ProjectFileSeen ProjectFileAsRead;
  std::string AnalysisDataPath;
  std::string WorkingDir;
  std::string StartDir;
  std::string ResultFileName;
  std::string ReportFileName;
  std::string CombinationResultPath;
  // Reports of the design runs of this run of the program, by
  // DesignReportSlot; empty until the run that writes one has run.
  std::array<std::string, 6> DesignReportPaths;
  std::string DesignSummaryFile;  // <model>.thp
  std::array<std::string, 3> FrameDataPaths;  // .slv, .tkt, .tsv

  // ---- Unit factors and design constants in use ----
  float LengthFactor = 0;
  float ForceFactor = 0;
  std::array<float, 16> MaterialConstants{};  // values 1..15
  // Proportions of a built-up I section over its depth.
  float IProportionBF = 0;
  float IProportionTF = 0;
  float IProportionTW = 0;

  // ---- Display and drawing ----
  std::int32_t ViewFontHeight = 250;
  std::string ViewFontName = "Arial";
  std::int32_t LabelTextHeight = 125;
  std::string DrawingFontName = ".Vnarial";
  bool ShowLargestSteel = false;
  // Which result of the view kind the view shows, from 1 (for view kind
  // 1: 2 beam bars, 3 column bars of M33, 4 of M22; 3: slab M11+, M11-,
  // M22+, M22-, 5 walls; 6: 1 foundation sizes, 2 pile reactions).
  std::uint8_t ResultSelector = 1;
  float ViewRangeFrom = 0;
  float ViewRangeTo = 0;
  std::uint8_t ViewPlane = 0;  // 1 space, 2 XY, 3 XZ, 4 YZ
  // [0] names, [1] shown, [2] design marks, [3] unused.
  std::array<std::uint8_t, 4> BarDisplay{0, 1, 0, 0};
  // [0] names, [1] shown, [2] unused, [3] filled.
  std::array<std::uint8_t, 4> PlateDisplay{0, 1, 0, 0};
  std::int32_t ElementEntityCount = 0;

  // ---- Foundation analysis ----
  std::int32_t FoundationIterations = 3;
  float FoundationTolerance = 0.01f;
  std::uint8_t FootingSettlementMethod = 2;
  std::uint8_t PileSettlementMethod = 1;
  std::uint8_t MeshDivisionsX = 6;
  std::uint8_t MeshDivisionsY = 6;
  std::uint8_t MeshDivisionsZ = 4;
  std::int32_t FoundationIteration = 1;

  // ---- Export ----
  std::uint8_t ExportOption = 2;

  // ---- Load cases and load groups ----
  std::uint8_t CombinationInputMode = kInputByLoadCaseNames;
  // [1..LoadCaseCount + CombinationCount], sized by the model opening.
  std::vector<KLoadCase> LoadCases;
  std::vector<KLoadCase> LoadCasesEdit;
  bool ReverseWindSwitch = false;
  KLoaitai LoadTypeLists;
  KLoaitai LoadTypeListsEdit;
  std::vector<Knhomtai> LoadGroups;  // [1..LoadGroupCount()]
  std::size_t LoadGroupCount() const { return TableCount(LoadGroups); }
  Knhomtai LoadGroupBuffer;
  std::uint32_t LongTermLoadCase = 0;  // the group of the long-term forces; 0 = 1

  // ---- Combination options ----
  // [1..12] bar components Q22, M33, N, Q33, M22, M11, two each (maximum
  // and minimum column); [13..16] the plate groups F, M, S, V.
  std::array<std::uint8_t, 17> CombinedComponents{0, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                  1, 1, 1, 1, 1, 1, 1};
  std::uint8_t CombinedColumnCount = 0;
  std::uint8_t CombinedBendingColumnCount = 0;  // without N and M11
  std::uint8_t CombinedShellColumnCount = 0;
  std::uint8_t FirstCombinedColumn = 0;
  bool OptionsConfirmed = true;
  std::uint8_t ReportCompanions = 1;
  // The groups of the two SRSS dialogs, [1..count].
  std::uint8_t WindSrssCount = 0;
  std::array<KSrssGroup, kMaxSrssGroups + 1> WindSrssGroups{};
  std::uint8_t SeismicSrssCount = 0;
  std::array<KSrssGroup, kMaxSrssGroups + 1> SeismicSrssGroups{};

  // ---- Foundations, soil and piles ----
  std::vector<KMong> Foundations;
  std::size_t FoundationCount() const { return TableCount(Foundations); }
  KMong CurrentFoundation;
  std::vector<KDamGiang> TieBeams;
  std::size_t TieBeamCount() const { return TableCount(TieBeams); }
  KDamGiang CurrentTieBeam;
  std::vector<Kmkcl> Boreholes;
  std::size_t BoreholeCount() const { return TableCount(Boreholes); }
  std::vector<Kcoc> PileTypes;
  std::size_t PileTypeCount() const { return TableCount(PileTypes); }

  // ---- Drawing data of the frame being drawn ----
  std::vector<KDamlt> ContinuousBeams;
  std::size_t ContinuousBeamCount() const { return TableCount(ContinuousBeams); }
  std::vector<KCot> ColumnStacks;
  std::size_t ColumnStackCount() const { return TableCount(ColumnStacks); }
  std::vector<KtrucKT> FrameAxes;
  std::size_t FrameAxisCount() const { return TableCount(FrameAxes); }
  std::uint32_t ScheduleMarkCount = 0;
  std::vector<FrameDrawingSpec> FrameSpecs;  // [1..FrameSpecCount()], at most 20
  std::size_t FrameSpecCount() const { return TableCount(FrameSpecs); }
  FrameDrawingSpec CurrentFrameSpec;
  // The origin of the frame drawing: horizontal, and the lowest level.
  float FrameOriginX = 0;
  float FrameOriginZ = 0;

  // ---- Force buffers ----
  ElementForceRecord CombinationWork;
  ShellForceRecord ShellForceBuffer;
  JointReactionRecord JointReactionBuffer;
  // Two lists of joint reactions, [0] the first, [1] the second; each
  // 1-based.
  std::array<std::vector<Kpls>, 2> ReactionLists;

  // ---- Single-section calculators ----
  CalculatorRecord CalculatorState;

  // ---- Appending with the lookups kept in step ----
  // Progress line 2 for joints, 3 for elements and shells, as the readers
  // show it; pass 0 for none. The record is moved into its table: a reader
  // that is done with it passes std::move(record), since an element with its
  // per-station sections is a few kilobytes.
  std::size_t AppendNode(KNode node, int progressLine = 2);
  std::size_t AppendElement(Kpt element, int progressLine = 3);
  std::size_t AppendShell(KShell shell, int progressLine = 3);
  // Call after changing a stored record's Number in place, or after
  // replacing a table wholesale by one of the same size.
  void InvalidateLookups();

  const NumberIndex& NodeIndex() const { return nodeIndex_; }
  const NumberIndex& ElementIndex() const { return elementIndex_; }
  const NumberIndex& ShellIndex() const { return shellIndex_; }

 private:
  NumberIndex nodeIndex_;
  NumberIndex elementIndex_;
  NumberIndex shellIndex_;
};

// The one model of the running program.
Model& GlobalModel();

// ---- Lookups ----
// The position of the first element (shell) with the number; 0 when none.
std::size_t FindElementIndex(const Model& model, std::int64_t number);
std::size_t FindShellIndex(const Model& model, std::int64_t number);
// The position of the first joint with the number and true; otherwise
// NodeCount() + 1 and false.
NodeLookup FindNodeIndex(const Model& model, std::int64_t number);

// Sorts the three grid-line lists by ascending coordinate, each line keeping
// its label.
void SortGridLines(Model& model);

// Under the steel code only: copies each element's steel design settings
// into the sections of its stations 1..StationCount.
void CopySectionToStations(Model& model);

// The thickness an enlarged trial I section keeps: selector 0 gives its
// current web thickness (WebThicknessC), any other its flange thickness
// (FlangeThicknessC).
double ReturnUnsetValue(const KSection& section, std::uint8_t selector);

// ---- Clearing and settings rules ----
// What the model opening empties before the readers run: the input mode
// goes to 0, then elements, shells, joints and foundations.
void ClearModelTables(Model& model);
// What a joint reader empties when it starts: the joints and the three
// grid-line lists.
void ClearNodesAndGridLines(Model& model);
// The force components a joint or bar end carries in a problem of this kind:
// 6 for a space problem, 3 otherwise.
int ComponentCountOf(int problemKind);

// The concrete code the members' concrete data are held under: the design
// code when it is a concrete one; under the steel code the concrete code
// chosen before it (TCVN 5574-91 when none was). Concrete data and results
// stay the model's whichever code is in force.
int ConcreteCodeInForce(const Model& model);
// The subgrade modulus a new foundation or tie beam holds until the
// engineer types one: 0.1 T/m3 (no soil to speak of) in the model's force
// per length cubed, which the analysis reads it in. The records' own
// default, 0.1, is that soil only in metres and tonnes.
float DefaultSubgradeModulus(const Model& model);
// The cover to the bars' centre (a1, a2) a new foundation holds until the
// engineer types one: 0.04 m in the model's length unit. The record's own
// default, 0.04, is that cover only in metres.
float DefaultFoundationCover(const Model& model);
// ComponentCount from ProblemKind.
void SetComponentCount(Model& model);
// Sizes LoadCases and LoadCasesEdit to LoadCaseCount + CombinationCount + 1
// entries, all zero.
void SizeLoadCases(Model& model);
// Offers a coordinate to a grid-line list: the first line within 0.001
// (strictly) takes it, else a new unlabelled line is appended.
// The coordinate is compared as the reader got it (a database gives doubles),
// and stored as a single.
void OfferGridCoordinate(std::vector<Kluoi>& lines, double coordinate);

// ---- Design settings ----
// The effective-length factor of a reinforced-concrete column from its end
// conditions: "N-N" 0.5, "K-K" 1.0, "N-TD" 2.0, "N-K" 0.7, otherwise the
// number given, 1.0 when the text is not a number.
float ColumnLengthFactor(std::string_view text);
// Puts settings read from a dialog or the project file in range: a
// concrete factor not above 0 becomes 1.0 (ConcreteFactor2 follows it),
// stirrup legs 0 or above 6 become 2, a stirrup diameter not above 0 becomes
// 6 mm, slenderness limits not above 0.0001 become 400 (tension) and 120
// (compression), and the bar indexes are found from the diameters (1 when
// a diameter is not in BarDiameters).
void ApplyDesignSettingRules(Kpt& element);
// The same for a shell: concrete factor, stirrup legs and diameter.
void ApplyDesignSettingRules(KShell& shell);

// The groups of element design settings that a design-data command copies
// from ElementBuffer; every other setting of the member stays as it was (a
// steel member given concrete beam data keeps its steel strengths).
enum ElementDesignFields : unsigned {
  // Concrete grade, both concrete factors, main and stirrup steel groups,
  // minimum and maximum diameter with their list positions, stirrup legs,
  // stirrup diameter, covers, minimum steel ratio.
  kConcreteSettingFields = 1u << 0,
  kStirrupListField = 1u << 1,   // list position of the stirrup diameter
  kArrangementField = 1u << 2,   // symmetric reinforcement of columns
  kLengthFactorXField = 1u << 3,
  kLengthFactorYField = 1u << 4,
  kSlendernessFields = 1u << 5,  // in tension and in compression
  kSteelSettingFields = 1u << 6, // steel factor, strengths, elastic modulus
};
inline constexpr unsigned kConcreteBeamFields = kConcreteSettingFields | kStirrupListField | kLengthFactorXField;
inline constexpr unsigned kConcreteColumnFields =
    kConcreteSettingFields | kArrangementField | kLengthFactorXField | kSlendernessFields;
inline constexpr unsigned kSteelMemberFields =
    kLengthFactorXField | kLengthFactorYField | kSlendernessFields | kSteelSettingFields;
inline constexpr unsigned kAllDesignFields = (1u << 7) - 1;

// Copies the settings of the groups in `fields` from one element to another.
void CopyElementDesignFields(const Kpt& from, Kpt& to, unsigned fields);

// A design-data command: copies the settings of `fields` from ElementBuffer
// into every selected element, gives it the member and design kind and
// clears its selection. At each selected element i, progress (when given)
// receives 100 i / ElementCount rounded. Returns the number of elements
// changed.
std::size_t ApplyElementDesignData(Model& model, std::uint8_t memberKind,
                                   std::uint8_t designKind, unsigned fields,
                                   const std::function<void(int)>& progress = {});
// The same for the shells, from ShellBuffer; marks them as having design
// data.
std::size_t ApplyShellDesignData(Model& model, std::uint8_t shellKind,
                                 const std::function<void(int)>& progress = {});
// Whether an element runs along axis 1 (X), 2 (Y) or 3 (Z): its two end
// joints equal within 0.001 in the other two coordinates.
bool ElementParallelToAxis(const Model& model, const Kpt& element, int axis);

// Copies the design settings (CoverA1 .. SteelModulus) of one element to
// another.
inline void CopyElementDesignSettings(const Kpt& from, Kpt& to) { CopyElementDesignFields(from, to, kAllDesignFields); }
// Copies the design settings (CoverA1 .. StirrupLegs) of one shell to
// another.
void CopyShellDesignSettings(const KShell& from, KShell& to);

// ---- NumberIndex ----
template <class T>
void NumberIndex::CatchUp(const std::vector<T>& table) const {
  const std::size_t count = TableCount(table);
  if (covered_ > count ||
      (covered_ > 0 && (table[1].Number != firstNumber_ ||
                        table[covered_].Number != lastNumber_))) {
    Invalidate();
  }
  if (covered_ == count) return;
  Reserve(count);
  while (covered_ < count) {
    ++covered_;
    Insert(table[covered_].Number, static_cast<std::uint32_t>(covered_));
  }
  firstNumber_ = table[1].Number;
  lastNumber_ = table[covered_].Number;
}

template <class T>
std::size_t NumberIndex::Find(const std::vector<T>& table,
                              std::int64_t number) const {
  if (number < 0 || number > 0xFFFFFFFFll) return 0;
  const auto key = static_cast<std::uint32_t>(number);
  for (int attempt = 0; attempt < 2; ++attempt) {
    CatchUp(table);
    const std::uint32_t position = Lookup(key);
    if (position == 0) return 0;
    if (table[position].Number == key) return position;
    // The table changed under the index: build it again once.
    Invalidate();
  }
  return 0;
}

}  // namespace zeb
