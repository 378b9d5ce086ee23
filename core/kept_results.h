#pragma once

// The results the program keeps from one command to the next (the combined
// forces, the reactions in the foundation table, the foundation design, the
// soil analysis and its report, the frame design, the frame drawing data,
// the model read at opening), what each is built from, and so which of them a
// change makes stale. Every command that edits or builds one of them says so
// here; every command that reads one asks here, so the rule lives in one
// place and no command decides it again. The results being plain fields of
// the model, core/tests/kept_results_readers_test.cpp lists the files that
// may reach each directly (and change each input), and refuses a new one.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zeb {

struct Model;
struct KMong;

enum class KeptResult : std::uint8_t {
  ModelFile,         // the model read at opening
  LoadGroups,        // the combination input: groups, their factors, options
  DesignData,        // the members' design data, the design code, its grades
  SoilData,          // the soil profiles and the pile types
  ShellData,         // the slabs' and walls' design data, the design code
  CombinedForces,    // the element combination (Model::ForcesCombined)
  Reactions,         // the combined reactions in the foundation table
  FoundationDesign,  // the piles, sizes, bars and checks of the foundations
  SoilAnalysis,      // the analysis of the foundations with the soil, its report
  FrameDesign,       // the design of the frame members
  FrameDrawingData,  // the drawing data of the frame being drawn
  ShellDesign,       // the design of the slabs and walls
  Count
};

// Whether `result` was built from something that changed after it.
bool IsStale(const Model& model, KeptResult result);

// `changed` was edited or taken again: every result built from it, directly
// or through another, is stale until it is built again. A stale combination
// clears Model::ForcesCombined, so design combines first.
void ResultChanged(Model& model, KeptResult changed);

// `built` was just built from what is in force: it is current again unless
// something it was built from is stale (a result built over a stale one is
// no better), and every result built from it is stale.
void ResultBuilt(Model& model, KeptResult built);

// Whether `result` may be read now: the model file is still the one read at
// opening and neither the result nor anything it was built from is stale.
// Otherwise the user is told what to run first, and false. Every step that
// reads a kept result asks here first.
bool KeptResultCurrent(const Model& model, KeptResult result);

// What to run before `result` may be read (reopen the model when its file
// changed since the opening, else the first stale step on its way), or ""
// when it is current. Nothing is shown: a view redrawn again and again asks
// here quietly, its command once through KeptResultCurrent.
std::string KeptResultStaleText(const Model& model, KeptResult result);

// The engineer's data of foundation `f` given again (a foundation data
// command): what a design or check made from the earlier data goes, the
// foundation shown undesigned, and the soil analysis is stale.
void FoundationDataChanged(Model& model, KMong& f);

// A soil profile or pile type was given again: the foundations for which
// `rests` holds lose what their design and soil analysis made (shown
// undesigned, the user told at which joints), and whatever was built on
// the soil is stale.
void SoilDataChanged(Model& model, const std::function<bool(const KMong&)>& rests);

// The soil run's own settings (its iterations, tolerance and mesh) given
// again: the soil analysis and its report were made with the earlier ones and
// are stale until the run is made again. No foundation design is made from
// them.
void SoilRunSettingsChanged(Model& model);

// The time and size of a file, as they were read.
struct FileStamp {
  bool known = false;
  std::filesystem::file_time_type time{};
  std::uintmax_t size = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::filesystem::path& file);

// A model was opened from a file with `stamp`: what it holds is current,
// but the soil report left on disk is stale until the soil run runs again
// (the foundation designs it was written for are not read back), and so is
// every result the marks beside the model (KeptMarksPath) name as older
// than what it was built from when the model was last saved or a result
// built.
void ModelOpened(Model& model, const FileStamp& stamp);

// The marks of the results kept beside a model that are older than what
// they were built from: a title line, the model file they were built from
// (its size and a sum of its bytes) and one name a line. A model without
// the file has none when its project file was saved before there were
// marks (KeptMarksSaved::Unsaid); a file missing where the project file
// says it was written, damaged or unreadable, marks the project file says
// could not be written, or a model file that is not the one named, make
// the results stale.
std::filesystem::path KeptMarksPath(const std::string& modelPath);

// What the project file says of the marks beside its model at its save
// (Model::KeptMarks): a reopening without them cannot tell a deleted file
// from a project saved before there were marks, nor marks left behind by a
// save that could not replace them from current ones.
enum class KeptMarksSaved : std::uint8_t {
  Unsaid,     // saved before there were marks (or never saved)
  Written,    // written beside the model at the save
  Unwritten,  // could not be written then: any beside it are older
};

// Writes the marks of `model` beside it, so that a reopening finds the kept
// files as old as they are: a result built over inputs edited since the
// project file's save (Model::UnsavedInputs) is written stale to a
// reopening, which reads the earlier inputs back. The project file's save
// (its inputs saved first) and every result built call it. False, the user
// told, when the file cannot be written: the earlier marks are then emptied
// (or removed), so that none say current what has gone stale since. A model
// with no folder on disk passes.
bool SaveKeptMarks(const Model& model);

// Whether a file kept beside a model may be read by a program that has not
// opened the model (the drawing programs read the drawing data and member
// files): `modelBase` is the model's path without its extension, as the
// kept files beside it are named. The marks beside the model are read as a
// reopening reads them, the model file being the file of that name whose
// size and bytes they name (marks written while the model file could not
// be read name none). "" when `result` is current, or the model has
// no marks (a project of before there were marks: the project file that
// would tell a deleted marks file is not read here); else what to run first,
// in the words KeptResultStaleText gives after a reopening.
std::string KeptFileStaleText(const std::filesystem::path& modelBase, KeptResult result);

// Whether the model file is no longer the one read at opening (analysed
// again outside, say); tells the user to reopen it when so and returns true.
// A model whose file was not stamped at opening passes.
bool ModelFileChangedSinceOpening(const Model& model);

// The frame design's report in slot `slot` of Model::DesignReportPaths
// while the design is current (empty before the run that writes it);
// nothing (the user told why) when it is stale or the model file changed.
std::optional<std::string> FrameDesignReportToShow(const Model& model, std::size_t slot);

// A report of `result` that its run writes beside the model (`path`): the
// path while the result is current; nothing (the user told why) when it, or
// what it was built from, is stale or the model file changed.
std::optional<std::string> KeptReportToShow(const Model& model, KeptResult result, const std::string& path);

// The soil analysis report of a model: a foundation design made again
// removes it, as it is the earlier design's.
std::filesystem::path SoilReportPath(const std::string& modelPath);

std::string ModelFileChangedText(const std::string& modelPath);
inline constexpr const char* kReactionsOlderText =
    "Phản lực liên kết cũ hơn kết quả tổ hợp nội lực hoặc nhóm tải đã thay đổi. Hãy tổ hợp lại phản lực "
    "liên kết trước khi thiết kế móng.";
inline constexpr const char* kFrameDataOlderText =
    "Số liệu vẽ khung được lập trước lần thiết kế cuối cùng. Hãy nhập lại thông số khung trước khi vẽ khung.";
inline constexpr const char* kCombinedForcesOlderText =
    "Nội lực tổ hợp cũ hơn nhóm tải hoặc sơ đồ đang dùng. Hãy tổ hợp lại nội lực.";
inline constexpr const char* kFrameDesignOlderText =
    "Kết quả thiết kế cấu kiện được lập trước khi nội lực tổ hợp, số liệu thiết kế, mác bê tông hoặc tiêu chuẩn "
    "thiết kế thay đổi. Hãy thiết kế lại cấu kiện.";
inline constexpr const char* kShellDesignOlderText =
    "Kết quả thiết kế sàn, vách được lập trước khi nội lực tổ hợp, số liệu thiết kế sàn, vách hoặc tiêu chuẩn "
    "thiết kế thay đổi. Hãy thiết kế lại sàn, vách.";
inline constexpr const char* kFoundationDesignOlderText =
    "Kết quả thiết kế móng được lập trước khi phản lực liên kết, loại cọc hoặc mũi khoan thay đổi. Hãy thiết kế "
    "lại móng.";
inline constexpr const char* kSoilReportOlderText =
    "Báo cáo phân tích đồng thời móng - nền thuộc thiết kế móng trước. Hãy chạy lại phân tích đồng thời.";

}  // namespace zeb
