#include "calculators/slab/slab_run.h"

#include <fstream>
#include <utility>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/sap_output_landmarks.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb {

namespace fs = std::filesystem;

SlabFrameRunner::SlabFrameRunner(const fs::path& folder, const SlabFrameData& frame, SlabEngine engine)
    : folder_(folder), frame_(frame), engine_(std::move(engine)) {
  BuildSlabFrame(frameModel_, frame_);
}

std::string FirstEngineLogError(const fs::path& modelPath) {
  fs::path log = modelPath;
  log.replace_extension(".log");
  log = FindFileIgnoringCase(log.parent_path().empty() ? fs::path(".") : log.parent_path(),
                             log.filename().string());
  std::ifstream in(log, std::ios::binary);
  if (!in) return {};
  // The log's first line says when the analysis started; what went wrong
  // follows it.
  std::string line;
  std::string last;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (first) {
      first = false;
      continue;
    }
    if (line.find(sap_out::kAnalysisIncomplete) == std::string::npos) return line;
    last = line;
  }
  return last;
}

bool SlabFrameRunner::Run(double qEnd, double qInt) {
  const fs::path modelPath = folder_ / kSlabModelName;
  const fs::path projectPath = folder_ / kSlabProjectName;
  if (!WriteFileReplacing(modelPath, SlabModelText(frameModel_, frame_, qEnd, qInt))) {
    ShowNotice("Không ghi được tệp tin " + modelPath.string());
    return false;
  }
  if (!WriteFileReplacing(projectPath, SlabProjectText())) {
    ShowNotice("Không ghi được tệp tin " + projectPath.string());
    return false;
  }
  // Shear, moment and axial force of every element, with their companions.
  ApplyCombinationOptions(model_, {true, true, true}, {}, true);

  if (!engine_ || !engine_(modelPath.string())) {
    std::string why = FirstEngineLogError(modelPath);
    ShowNotice("Chương trình phân tích không tính được sơ đồ " + modelPath.string() +
               (why.empty() ? std::string(".") : ": " + why));
    return false;
  }

  // The project file lies beside the model as the run wrote it ("1.THS"),
  // whatever case the opening expects.
  ModelOpeningSteps steps;
  steps.readProjectInfo = [projectPath](Model& model, int kind) {
    model.ProjectFilePath = projectPath.string();
    ReadProjectInfo(model, projectPath, kind);
  };
  steps.readProjectBlocks = [projectPath](Model& model) { ReadCombinationBlock(model, projectPath); };
  model_.WorkingDir.clear();
  // The hand-over file of the current folder belongs to the model open in
  // the main window: this opening leaves it alone.
  steps.writeHandOver = false;
  const bool opened = Moteptin(model_, modelPath.string(), kSourceSap2000Text, steps).opened();
  if (!opened) return false;
  // The opening may set the options from the project file; the run's own
  // hold.
  ApplyCombinationOptions(model_, {true, true, true}, {}, true);
  return CombineElementForces(model_);
}

double SlabFrameRunner::Force(int e, int s, int component) const {
  if (e < 1 || static_cast<std::size_t>(e) > model_.ElementCount()) return 0;
  const Kpt& el = model_.Elements[static_cast<std::size_t>(e)];
  // Station 2 is the element's second end, its last station.
  const std::size_t station = s == 1 ? 1 : el.LongTermForces.size() - 1;
  if (station < 1 || station >= el.LongTermForces.size()) return 0;
  return el.LongTermForces[station][static_cast<std::size_t>(component)];
}

double SlabFrameRunner::V(int e, int s) const { return Force(e, s, 0); }
double SlabFrameRunner::M(int e, int s) const { return Force(e, s, 1); }

}  // namespace zeb
