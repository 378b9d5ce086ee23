#pragma once

// The results the program keeps from one command to the next (the combined
// forces, the reactions in the foundation table, the foundation design, the
// soil analysis and its report, the frame design, the frame drawing data,
// the model read at opening), what each is built from, and so which of them a
// change makes stale. Every command that edits or builds one of them says so
// here; every command that reads one asks here, so the rule lives in one
// place and no command decides it again.

#include <cstdint>
#include <filesystem>
#include <string>

namespace zeb {

struct Model;
struct KMong;

enum class KeptResult : std::uint8_t {
  ModelFile,         // the model read at opening
  LoadGroups,        // the combination input: groups, their factors, options
  CombinedForces,    // the element combination (Model::ForcesCombined)
  Reactions,         // the combined reactions in the foundation table
  FoundationDesign,  // the piles, sizes, bars and checks of the foundations
  SoilAnalysis,      // the analysis of the foundations with the soil, its report
  FrameDesign,       // the design of the frame members
  FrameDrawingData,  // the drawing data of the frame being drawn
  Count
};

// Whether `result` was built from something that changed after it.
bool IsStale(const Model& model, KeptResult result);

// `changed` was edited or taken again: every result built from it, directly
// or through another, is stale until it is built again. A stale combination
// clears Model::ForcesCombined, so design combines first.
void ResultChanged(Model& model, KeptResult changed);

// `built` was just built from what is in force: it is current again, and
// every result built from it is stale.
void ResultBuilt(Model& model, KeptResult built);

// The engineer's data of foundation `f` given again (a foundation data
// command): what a design or check made from the earlier data goes, the
// foundation shown undesigned, and the soil analysis is stale.
void FoundationDataChanged(Model& model, KMong& f);

// The time and size of a file, as they were read.
struct FileStamp {
  bool known = false;
  std::filesystem::file_time_type time{};
  std::uintmax_t size = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::filesystem::path& file);

// A model was opened from a file with `stamp`: nothing kept is stale.
void ModelOpened(Model& model, const FileStamp& stamp);

// Whether the model file is no longer the one read at opening (analysed
// again outside, say); tells the user to reopen it when so and returns true.
// A model whose file was not stamped at opening passes.
bool ModelFileChangedSinceOpening(const Model& model);

std::string ModelFileChangedText(const std::string& modelPath);
inline constexpr const char* kReactionsOlderText =
    "Phản lực liên kết cũ hơn kết quả tổ hợp nội lực hoặc nhóm tải đã thay đổi. Hãy tổ hợp lại phản lực "
    "liên kết trước khi thiết kế móng.";
inline constexpr const char* kFrameDataOlderText =
    "Số liệu vẽ khung được lập trước lần thiết kế cuối cùng. Hãy nhập lại thông số khung trước khi vẽ khung.";
inline constexpr const char* kSoilReportOlderText =
    "Báo cáo phân tích đồng thời móng - nền thuộc thiết kế móng trước. Hãy chạy lại phân tích đồng thời.";

}  // namespace zeb
