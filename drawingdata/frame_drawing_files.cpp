// The three hand-over files of the frame drawing written together: checked
// first, written in order, and put back as they were when one fails.

#include "drawingdata/frame_drawing_files.h"

#include <cctype>
#include <optional>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {

std::array<std::string, 3> MakeFrameDataPaths(const std::string& modelPath, std::size_t frame) {
  const std::string base = StripExtension(modelPath) + std::to_string(frame);
  return {base + ".slv", base + ".tkt", base + ".tsv"};
}

std::filesystem::path ModelBaseOfFrameFiles(const std::filesystem::path& frameBase) {
  const std::string name = frameBase.filename().string();
  std::size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  if (digits == name.size()) return {};
  std::size_t model = digits;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(frameBase.parent_path(), ec)) {
    const std::string stem = e.path().stem().string();
    std::string kind = e.path().extension().string();
    UpperText(kind);
    if (kind == ".SLV" || kind == ".TKT" || kind == ".TSV" || kind == ".DXF") continue;
    if (stem.size() > model && stem.size() < name.size() && name.starts_with(stem) && e.is_regular_file(ec))
      model = stem.size();
  }
  return frameBase.parent_path() / name.substr(0, model);
}

FrameDrawingFilesResult WriteFrameDrawingFiles(Model& model, std::size_t frame) {
  FrameDrawingFilesResult result;
  if (frame < 1 || frame > model.FrameSpecCount()) return result;
  model.FrameDataPaths = MakeFrameDataPaths(model.ModelPath, frame);
  // A model analysed again outside, or drawing data built before the last
  // design or over a stale one, would draw the bars of no design.
  if (ModelFileChangedSinceOpening(model)) return result;
  result.message = KeptResultStaleText(model, KeptResult::FrameDrawingData);
  if (result.message.empty()) result.message = FrameSectionRefusal(model);
  if (result.message.empty()) result.message = FrameScheduleRefusal(model);
  if (!result.message.empty()) {
    ShowNotice(result.message);
    return result;
  }
  const std::array<std::string, 3> texts = {FrameDrawingDataText(model), FrameScheduleText(model),
                                            FrameCommandText(model, model.FrameSpecs[frame])};
  // What each file held before, to put back when a later one fails.
  // A file that was there but could not be read is left as this call made it.
  std::array<std::optional<std::string>, 3> before;
  std::array<bool, 3> existed{};
  std::error_code ec;
  for (std::size_t f = 0; f < texts.size(); ++f) {
    const std::filesystem::path path = model.FrameDataPaths[f];
    existed[f] = std::filesystem::exists(path, ec);
    if (std::string old; existed[f] && ReadFileText(path, old)) before[f] = std::move(old);
    if (WriteFileReplacing(path, texts[f])) continue;
    for (std::size_t g = 0; g < f; ++g) {
      const std::filesystem::path written = model.FrameDataPaths[g];
      if (before[g])
        WriteFileReplacing(written, *before[g]);
      else if (!existed[g])
        std::filesystem::remove(written, ec);
    }
    result.failedPath = path.string();
    result.message = "Không mở được tệp tin " + result.failedPath;
    ShowNotice(result.message);
    return result;
  }
  result.written = true;
  return result;
}

}  // namespace zeb
