#include "core/kept_results.h"

#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "core/files.h"
#include "core/model.h"
#include "core/notice.h"

namespace zeb {
namespace {

constexpr std::size_t kResultCount = static_cast<std::size_t>(KeptResult::Count);

constexpr std::uint32_t Bit(KeptResult r) { return 1u << static_cast<unsigned>(r); }

// The names the marks file gives the results, by their order.
constexpr const char* kResultNames[kResultCount] = {
    "ModelFile",  "LoadGroups",  "DesignData",    "SoilData",         "ShellData",        "CombinedForces",
    "Reactions",  "FoundationDesign", "SoilAnalysis", "FrameDesign", "FrameDrawingData", "ShellDesign"};
constexpr const char* kMarksTitle = "ZEB - ket qua cu hon so lieu";
// The model file the kept results were built from.
constexpr std::string_view kModelKey = "MODEL=";
// A result built from inputs edited and not saved: current in the session
// and to the programs that read the kept files, stale to a reopening, which
// reads the earlier inputs back from the project file.
constexpr std::string_view kUnsavedKey = "CHUALUU=";


// What each kept result is built from. The reactions are combined over the
// same groups from the same output as the element forces: a combination run
// after them reads the output again, so they are older than it.
std::span<const KeptResult> BuiltFrom(KeptResult r) {
  using K = KeptResult;
  static constexpr K kCombined[] = {K::ModelFile, K::LoadGroups};
  static constexpr K kReactions[] = {K::ModelFile, K::LoadGroups, K::CombinedForces};
  static constexpr K kFoundation[] = {K::Reactions, K::SoilData};
  static constexpr K kSoil[] = {K::FoundationDesign, K::SoilData};
  static constexpr K kFrameDesign[] = {K::CombinedForces, K::DesignData};
  static constexpr K kDrawing[] = {K::FrameDesign};
  static constexpr K kShellDesign[] = {K::CombinedForces, K::ShellData};
  switch (r) {
    case K::CombinedForces:
      return kCombined;
    case K::Reactions:
      return kReactions;
    case K::FoundationDesign:
      return kFoundation;
    case K::SoilAnalysis:
      return kSoil;
    case K::FrameDesign:
      return kFrameDesign;
    case K::FrameDrawingData:
      return kDrawing;
    case K::ShellDesign:
      return kShellDesign;
    default:
      return {};
  }
}

// Whether `r` is made of what `from` holds. The reactions are only older
// than a combination run after them: they are read from the output, never
// from the combined element forces.
bool MadeOf(KeptResult r, KeptResult from) {
  return !(r == KeptResult::Reactions && from == KeptResult::CombinedForces);
}

// Every result built from `changed`, directly or through another.
std::uint32_t BuiltOn(KeptResult changed) {
  std::uint32_t reached = Bit(changed);
  // The results are listed after what they are built from, so one pass in
  // order reaches every one.
  for (std::size_t i = 0; i < kResultCount; ++i) {
    const auto r = static_cast<KeptResult>(i);
    for (KeptResult from : BuiltFrom(r))
      if (reached & Bit(from)) reached |= Bit(r);
  }
  return reached & ~Bit(changed);
}

// A foundation whose design or soil results were made from other reactions.
bool HoldsDesign(const KMong& f) {
  return f.PileCapOk != 0 || f.PadFootingOk != 0 || f.PileCount() != 0 || f.CombinedAnalysisDone != 0;
}

// The foundation shown undesigned: what the design and the soil analysis
// made goes, the engineer's parameters stay.
void ClearFoundationDesign(KMong& f) {
  const KMong fresh;
  f.PileCapOk = f.PadFootingOk = 0;
  // Sized by the design; a check keeps the sizes given.
  if (f.DesignMode == 1) f.PlanSizeX = f.PlanSizeY = 0;
  f.Piles = fresh.Piles;
  f.SteelAreaX = f.SteelAreaY = 0;
  f.TopSteelAreaX = f.TopSteelAreaY = 0;
  f.BearingLayer = f.MaxPressureComb = f.MinPressureComb = f.MaxCentreComb = 0;
  f.BearingPressure = f.SoilResistance = 0;
  f.MaxEdgePressure = f.MinEdgePressure = f.MaxCentrePressure = 0;
  f.Settlement = 0;
  f.SectionMark1.clear();
  f.SectionMark2.clear();
  f.ColumnBarMark = f.ColumnBarDiameter = f.ColumnBarsPerSide = f.TieMark = f.TieDiameter = 0;
  f.ColumnBarsAlongX = 0;
  f.ColumnBarsOtherSide = 0;
  f.TieSpacing = 0;
  f.BottomSpacingX = f.BottomSpacingY = f.TopSpacingX = f.TopSpacingY = 0;
  f.BottomCountX = f.BottomCountY = f.BottomMarkX = f.BottomMarkY = f.BottomDiameterX = f.BottomDiameterY = 0;
  f.TopCountX = f.TopCountY = f.TopMarkX = f.TopMarkY = f.TopDiameterX = f.TopDiameterY = 0;
  f.MeshX = fresh.MeshX;
  f.MeshY = fresh.MeshY;
  f.MeshZ = fresh.MeshZ;
  f.BaseLevels = fresh.BaseLevels;
  f.TieBeamModels = fresh.TieBeamModels;
  f.NodeLayers = fresh.NodeLayers;
  f.CapLayers = fresh.CapLayers;
  f.BaseSprings = fresh.BaseSprings;
  f.ShaftTopLayer = f.ShaftTipLayer = 0;
  f.GroupSettlement = 0;
  f.SectionsX = fresh.SectionsX;
  f.SectionsY = fresh.SectionsY;
  f.MomentsX = fresh.MomentsX;
  f.MomentsY = fresh.MomentsY;
  f.BaseMoments = fresh.BaseMoments;
  f.BaseStressMax = fresh.BaseStressMax;
  f.BaseStressMin = fresh.BaseStressMin;
  f.PileHeadStressMax = fresh.PileHeadStressMax;
  f.PileHeadStressMin = fresh.PileHeadStressMin;
  f.PileForceMax = fresh.PileForceMax;
  f.PileForceMin = fresh.PileForceMin;
  f.CombinedAnalysisDone = 0;
}

// The foundations for which `drop` holds, designed on what changed, are
// shown undesigned; the joints they stand on, each after a space.
std::string DropFoundationDesigns(Model& model, const std::function<bool(const KMong&)>& drop) {
  std::string named;
  for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
    KMong& f = model.Foundations[i];
    if (!HoldsDesign(f) || !drop(f)) continue;
    ClearFoundationDesign(f);
    const auto joint = static_cast<std::size_t>(f.Joint);
    named += " " + std::to_string(joint >= 1 && joint <= model.NodeCount() ? model.Nodes[joint].Number : 0);
  }
  return named;
}

// New reactions: a foundation designed on the earlier ones is shown
// undesigned, and the user is told which.
void DropFoundationDesigns(Model& model) {
  const std::string named = DropFoundationDesigns(model, [](const KMong&) { return true; });
  if (!named.empty())
    ShowNotice("Phản lực liên kết đã được tổ hợp lại: kết quả thiết kế và phân tích đồng thời của các móng "
               "tại nút" + named + " đã bị xoá. Hãy thiết kế lại móng.");
}

}  // namespace

bool IsStale(const Model& model, KeptResult result) {
  if (result == KeptResult::CombinedForces && !model.ForcesCombined) return true;
  return (model.StaleResults & Bit(result)) != 0;
}

void ResultChanged(Model& model, KeptResult changed) {
  // An input (not a result, nor the model file that the opening reads):
  // held in the project file only from its next save.
  if (BuiltFrom(changed).empty() && changed != KeptResult::ModelFile) model.UnsavedInputs |= Bit(changed);
  const std::uint32_t stale = BuiltOn(changed);
  model.StaleResults |= stale;
  if (stale & Bit(KeptResult::CombinedForces)) model.ForcesCombined = false;
}

void ResultBuilt(Model& model, KeptResult built) {
  // Built over a stale result, it carries the same age: clearing its mark
  // would pass the older numbers on as current.
  bool overStale = false;
  for (KeptResult from : BuiltFrom(built))
    if (MadeOf(built, from) && (model.StaleResults & Bit(from)) != 0) overStale = true;
  model.StaleResults &= ~Bit(built);
  ResultChanged(model, built);
  if (overStale) model.StaleResults |= Bit(built);
  if (built == KeptResult::Reactions) DropFoundationDesigns(model);
  SaveKeptMarks(model);
  // The soil report on disk is of the design before: left there it would be
  // opened as this one's after a reopen.
  if (built == KeptResult::FoundationDesign && !model.ModelPath.empty()) {
    std::error_code error;
    std::filesystem::remove(SoilReportPath(model.ModelPath), error);
  }
}

namespace {

std::string StaleMarkText(std::uint32_t marks, KeptResult result) {
  // The first stale step on the way tells what to run: a drawing made over a
  // stale design asks for the design, not for the drawing data again.
  for (KeptResult from : BuiltFrom(result)) {
    if (!MadeOf(result, from) || (marks & Bit(from)) == 0) continue;
    const std::string before = StaleMarkText(marks, from);
    if (!before.empty()) return before;
  }
  if ((marks & Bit(result)) == 0) return {};
  switch (result) {
    case KeptResult::CombinedForces:
      return kCombinedForcesOlderText;
    case KeptResult::Reactions:
      return kReactionsOlderText;
    case KeptResult::FoundationDesign:
      return kFoundationDesignOlderText;
    case KeptResult::SoilAnalysis:
      return kSoilReportOlderText;
    case KeptResult::FrameDesign:
      return kFrameDesignOlderText;
    case KeptResult::FrameDrawingData:
      return kFrameDataOlderText;
    case KeptResult::ShellDesign:
      return kShellDesignOlderText;
    default:
      return {};
  }
}

bool ModelFileChanged(const Model& model) {
  return model.OpenedModelFile.known && StampOf(model.ModelPath) != model.OpenedModelFile;
}

}  // namespace

std::string KeptResultStaleText(const Model& model, KeptResult result) {
  if (ModelFileChanged(model)) return ModelFileChangedText(model.ModelPath);
  return StaleMarkText(model.StaleResults, result);
}

bool KeptResultCurrent(const Model& model, KeptResult result) {
  const std::string text = KeptResultStaleText(model, result);
  if (text.empty()) return true;
  ShowNotice(text);
  return false;
}

void FoundationDataChanged(Model& model, KMong& f) {
  if (HoldsDesign(f)) ClearFoundationDesign(f);
  ResultChanged(model, KeptResult::FoundationDesign);
}

void SoilDataChanged(Model& model, const std::function<bool(const KMong&)>& rests) {
  const std::string named = DropFoundationDesigns(model, rests);
  if (!named.empty())
    ShowNotice("Loại cọc hoặc mũi khoan đã thay đổi: kết quả thiết kế và phân tích đồng thời của các móng tại "
               "nút" + named + " đã bị xoá. Hãy thiết kế lại móng.");
  ResultChanged(model, KeptResult::SoilData);
}

void SoilRunSettingsChanged(Model& model) {
  model.StaleResults |= Bit(KeptResult::SoilAnalysis) | BuiltOn(KeptResult::SoilAnalysis);
}

FileStamp StampOf(const std::filesystem::path& file) {
  FileStamp stamp;
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file, error);
  if (error) return stamp;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return stamp;
  stamp.known = true;
  stamp.time = time;
  stamp.size = size;
  return stamp;
}

namespace {

// Every kept result, none of the inputs.
std::uint32_t AllResults() {
  std::uint32_t all = 0;
  for (std::size_t i = 0; i < kResultCount; ++i)
    if (!BuiltFrom(static_cast<KeptResult>(i)).empty()) all |= 1u << i;
  return all;
}

// The model file's size and a sum of its bytes: the same after the project
// is copied elsewhere (new file times), another after an analysis run again
// outside rewrote it. "" when the file cannot be read.
std::string ModelFileSum(const std::string& modelPath) {
  std::ifstream in(modelPath, std::ios::binary);
  if (!in) return {};
  std::uint64_t sum = 14695981039346656037ull;  // FNV-1a, 64 bits
  std::uintmax_t size = 0;
  std::vector<char> block(1 << 16);
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::streamsize got = in.gcount();
    for (std::streamsize k = 0; k < got; ++k) {
      sum ^= static_cast<unsigned char>(block[static_cast<std::size_t>(k)]);
      sum *= 1099511628211ull;
    }
    size += static_cast<std::uintmax_t>(got);
  }
  if (in.bad()) return {};
  char text[48];
  std::snprintf(text, sizeof text, "%ju %016llx", size, static_cast<unsigned long long>(sum));
  return text;
}

// The marks the file beside the model names, and every result built from the
// model file when that file is not the one they were built from. No file, no
// marks, unless the project file says its save wrote one (then it was
// deleted since); a file that cannot be read, or holds a line this program
// does not write, or marks the project file's save could not replace, mark
// every result: a stale result taken as current is the one fault the marks
// are kept against.
// `isModel` tells whether the model file is still the one a MODEL= line
// names.
// `reopening` tells whether the marks of results built over unsaved edits
// count (a reopening of the model) or not (a program reading the kept files
// as the main program left them).
std::uint32_t ReadKeptMarksFile(const std::filesystem::path& path, KeptMarksSaved saved,
                                const std::function<bool(const std::string&)>& isModel, bool reopening) {
  if (saved == KeptMarksSaved::Unwritten) return AllResults();
  std::error_code error;
  if (!std::filesystem::exists(path, error) && !error) return saved == KeptMarksSaved::Written ? AllResults() : 0;
  std::string text;
  if (!ReadFileText(path, text)) return AllResults();
  std::uint32_t marks = 0;
  bool titled = false, modelSeen = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!titled) {
      if (line != kMarksTitle) return AllResults();
      titled = true;
      continue;
    }
    if (line.starts_with(kModelKey)) {
      modelSeen = true;
      if (!isModel(line.substr(kModelKey.size()))) marks |= BuiltOn(KeptResult::ModelFile);
      continue;
    }
    const bool unsaved = line.starts_with(kUnsavedKey);
    if (unsaved) line.erase(0, kUnsavedKey.size());
    bool known = false;
    for (std::size_t i = 0; i < kResultCount; ++i)
      if (line == kResultNames[i]) {
        if (!unsaved || reopening) marks |= 1u << i;
        known = true;
      }
    if (!known) return AllResults();
  }
  return modelSeen ? marks : AllResults();
}

std::uint32_t ReadKeptMarks(const std::string& modelPath, KeptMarksSaved saved) {
  if (modelPath.empty()) return 0;
  return ReadKeptMarksFile(KeptMarksPath(modelPath), saved,
                           [&modelPath](const std::string& named) { return named == ModelFileSum(modelPath); },
                           true);
}

}  // namespace

void ModelOpened(Model& model, const FileStamp& stamp) {
  // The soil report on disk was written for foundation designs that no
  // opening reads back: it waits for this model's own soil run.
  model.StaleResults = Bit(KeptResult::SoilAnalysis) | ReadKeptMarks(model.ModelPath, model.KeptMarks);
  model.OpenedModelFile = stamp;
  model.UnsavedInputs = 0;
}

std::filesystem::path KeptMarksPath(const std::string& modelPath) {
  return std::filesystem::path(StripExtension(modelPath) + ".kqc");
}

bool SaveKeptMarks(const Model& model) {
  if (model.ModelPath.empty()) return true;
  const std::filesystem::path path = KeptMarksPath(model.ModelPath);
  std::error_code error;
  if (!std::filesystem::is_directory(path.parent_path().empty() ? "." : path.parent_path(), error)) return true;
  // A model file rewritten since the opening is not the one the results
  // came from: they are written down as stale of it.
  std::uint32_t marks = model.StaleResults;
  if (ModelFileChanged(model)) marks |= BuiltOn(KeptResult::ModelFile);
  std::string text = std::string(kMarksTitle) + "\r\n" + std::string(kModelKey) + ModelFileSum(model.ModelPath) + "\r\n";
  std::uint32_t unsaved = 0;
  for (std::size_t i = 0; i < kResultCount; ++i)
    if (model.UnsavedInputs & (1u << i)) unsaved |= BuiltOn(static_cast<KeptResult>(i));
  for (std::size_t i = 0; i < kResultCount; ++i) {
    if (marks & (1u << i))
      text += std::string(kResultNames[i]) + "\r\n";
    else if (unsaved & (1u << i))
      text += std::string(kUnsavedKey) + kResultNames[i] + "\r\n";
  }
  if (WriteFileReplacing(path, text)) return true;
  // The earlier marks would say current what this build made stale: emptied
  // (which needs no room on the disk) they read as damaged, every result
  // stale, to a reopening and to the drawing programs alike; gone, they
  // read so where the project file says marks were written.
  if (std::filesystem::exists(path, error)) {
    std::filesystem::resize_file(path, 0, error);
    if (error) std::filesystem::remove(path, error);
  }
  ShowNotice("Không ghi được tệp tin " + path.string());
  return false;
}

std::string KeptFileStaleText(const std::filesystem::path& modelBase, KeptResult result) {
  std::filesystem::path marks = modelBase;
  marks += ".kqc";
  // Any file of the model's name whose size and bytes the marks name is the
  // model file they were built from (its extension is not known here); its
  // size is compared first, so that a large output beside it is not read.
  const auto isModel = [&modelBase, &marks](const std::string& named) {
    // Written while no model file could be read: nothing to compare, as
    // the main program finds nothing either.
    if (named.empty()) return true;
    const std::string size = named.substr(0, named.find(' '));
    std::error_code error;
    const std::filesystem::path folder = modelBase.parent_path().empty() ? "." : modelBase.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::filesystem::path& file = entry.path();
      if (file.stem() != modelBase.filename() || file.filename() == marks.filename()) continue;
      std::error_code sizeError;
      const auto bytes = std::filesystem::file_size(file, sizeError);
      if (sizeError || std::to_string(bytes) != size) continue;
      if (ModelFileSum(file.string()) == named) return true;
    }
    return false;
  };
  return StaleMarkText(ReadKeptMarksFile(marks, KeptMarksSaved::Unsaid, isModel, false), result);
}

std::optional<std::string> FrameDesignReportToShow(const Model& model, std::size_t slot) {
  if (slot >= model.DesignReportPaths.size()) return std::string();
  return KeptReportToShow(model, KeptResult::FrameDesign, model.DesignReportPaths[slot]);
}

std::optional<std::string> KeptReportToShow(const Model& model, KeptResult result, const std::string& path) {
  if (!KeptResultCurrent(model, result)) return std::nullopt;
  return path;
}

std::filesystem::path SoilReportPath(const std::string& modelPath) {
  return std::filesystem::path(StripExtension(modelPath) + ".nlm");
}

std::string ModelFileChangedText(const std::string& modelPath) {
  return "Tệp tin sơ đồ " + modelPath +
         " đã thay đổi sau khi mở (thời gian hoặc kích thước khác). Hãy mở lại sơ đồ, tổ hợp lại nội lực và lập lại các kết quả đọc từ sơ đồ.";
}

bool ModelFileChangedSinceOpening(const Model& model) {
  if (!ModelFileChanged(model)) return false;
  ShowNotice(ModelFileChangedText(model.ModelPath));
  return true;
}

}  // namespace zeb
