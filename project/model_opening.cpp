#include "project/model_opening.h"

#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "import/model_kinds.h"
#include "import/sap2000_db.h"
#include "project/file_filter.h"
#include "project/problem_kind.h"

namespace zeb {

namespace {

// Closes the progress window when the opening leaves, whichever way.
class ProgressScope {
 public:
  ProgressScope() {
    Progress().Begin(kOpeningCaption);
    Progress().SetLine(1, kOpeningFirstLine);
  }
  ~ProgressScope() { Close(); }
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;
  void Close() {
    if (open_) Progress().Finish();
    open_ = false;
  }

 private:
  bool open_ = true;
};

std::string Upper(std::string text) {
  UpperText(text);
  return text;
}

void WriteHandOverFile(const std::filesystem::path& folder, const std::string& modelPath) {
  if (!WriteFileReplacing(folder / "zeb.sys", HandOverLine(modelPath) + "\r\n")) {
    ShowNotice("Không mở được tệp tin \"zeb.sys\".");
  }
}

// What a project file gives a model starts from the defaults, so that a
// model without one (or with a file silent on it) never takes the names,
// the combination input or the design code of the model open before.
void StartFromDefaultProjectData(Model& model) {
  const Model defaults;
  model.ProjectName = defaults.ProjectName;
  model.OrganisationName = defaults.OrganisationName;
  model.EngineerName = defaults.EngineerName;
  model.CombinationCode = defaults.CombinationCode;
  model.ReverseWindSwitch = defaults.ReverseWindSwitch;
  model.LoadTypeLists = defaults.LoadTypeLists;
  model.LoadGroups = defaults.LoadGroups;
  model.LongTermLoadCase = defaults.LongTermLoadCase;
  model.DesignCode = defaults.DesignCode;
  model.GradeCodeUnderSteel = defaults.GradeCodeUnderSteel;
  model.ColumnDirection = defaults.ColumnDirection;
  model.WallDirection = defaults.WallDirection;
  model.KeptMarks = defaults.KeptMarks;
}

// What was built on the model open before (its frame drawing data, its
// reports, its tie beams) is of no use to this one: kept, a drawing or a
// report command would hand over the earlier model's under this one's name.
void ForgetResultsOfTheModelBefore(Model& model) {
  const Model fresh;
  model.ContinuousBeams = fresh.ContinuousBeams;
  model.ColumnStacks = fresh.ColumnStacks;
  model.ScheduleMarkCount = fresh.ScheduleMarkCount;
  model.FrameSpecs = fresh.FrameSpecs;
  model.CurrentFrameSpec = fresh.CurrentFrameSpec;
  model.FrameDataPaths = fresh.FrameDataPaths;
  model.DesignReportPaths = fresh.DesignReportPaths;
  model.DesignSummaryFile = fresh.DesignSummaryFile;
  model.ResultFileName = fresh.ResultFileName;
  model.TieBeams = fresh.TieBeams;
}

}  // namespace

int ModelFilterIndex(int sourceProgram) {
  return sourceProgram >= kSourceSap90 && sourceProgram <= kSourceSap2000V9 ? sourceProgram - 1 : kSourceEtabs - 1;
}

std::string ExportTargetPath(const std::string& chosenPath) { return StripExtension(chosenPath) + ".dxf"; }

std::string HandOverLine(const std::string& modelPath) { return StripExtension(modelPath) + ".dlt"; }

int ModelKindOfPath(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::vector<FileFilterEntry> entries = ParseFileFilter(kModelFileFilter);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (MatchesAnyFileMask(name, entries[i].masks)) return static_cast<int>(i) + 1;
  }
  return kSourceNone;
}

bool OpensAsPlaneTextModel(const std::string& path) { return Upper(path).find(".S2K") != std::string::npos; }

OpeningResult Moteptin(Model& model, const std::string& path, int kind, const ModelOpeningSteps& steps) {
  OpeningResult result;
  // The path is made full before the working folder becomes current, so that
  // a relative path still names the file the user chose.
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), error);
  if (error) full = path;
  const std::string modelPath = full.lexically_normal().string();

  if (!model.WorkingDir.empty()) {
    std::filesystem::current_path(model.WorkingDir, error);
    if (error) {
      ShowNotice("Không vào được thư mục \"" + model.WorkingDir + "\".");
      return result;
    }
  }

  // A cancelled or failed opening gives this back, so the previous model
  // stays open as it was.
  Model previous = model;

  model.ModelPath = modelPath;
  model.CombinationInputMode = 0;  // until the project file or the user gives one
  // Only this opening's model information turns the step-by-step sequence
  // on: a model opened without it never runs the sequence an earlier
  // model's dialog asked for.
  model.WizardMode = false;
  ClearModelTables(model);
  ForgetResultsOfTheModelBefore(model);
  model.ModelLinesLeftOut = false;  // until this model's readers tell a line
  model.ProjectFilePath = StripExtension(modelPath) + ".ths";
  StartFromDefaultProjectData(model);
  // Kind 0 (the recent-files list) lets the project file name the source;
  // without one the file's name tells it as the Open dialog's file types do,
  // and only a name that tells nothing keeps the previous model's kind.
  model.SourceProgram = static_cast<std::uint8_t>(kind);
  // The units are the new model's own: its project file, the model
  // information or the model file gives them, never the model before.
  model.LengthUnit = 0;
  model.ForceUnit = 0;
  // The problem kind is the project file's when it names one; otherwise it
  // stays as it was until the model information or the joints tell it.
  const std::uint8_t heldProblemKind = model.ProblemKind;
  model.ProblemKind = kProblemNone;
  if (steps.readProjectInfo) steps.readProjectInfo(model, kind);
  const bool projectProblemKind = model.ProblemKind != kProblemNone;
  if (!projectProblemKind) model.ProblemKind = heldProblemKind;
  if (model.SourceProgram == kSourceNone) model.SourceProgram = static_cast<std::uint8_t>(ModelKindOfPath(modelPath));
  if (model.SourceProgram == kSourceNone) model.SourceProgram = previous.SourceProgram;
  if (FindModelKind(model.SourceProgram) == nullptr) {
    model = std::move(previous);
    ShowNotice("Không xác định được loại sơ đồ của tệp tin " + modelPath + ".");
    return result;
  }

  const bool textModel = OpensAsPlaneTextModel(path);
  if (textModel) {
    // No dialog: the kind is the project file's, or the joints' once read.
    // Nor does one say what to read: the frames, and the shells when the
    // file has them (its reader says so), never what the model before had.
    const Model defaults;
    model.ReadFramesSwitch = defaults.ReadFramesSwitch;
    model.ReadShellsSwitch = defaults.ReadShellsSwitch;
  } else if (steps.askModelInformation && !steps.askModelInformation(model)) {
    model = std::move(previous);
    result.outcome = OpeningOutcome::Cancelled;
    return result;
  }
  if (model.ProblemKind >= kProblemPlane && model.ProblemKind <= kProblemTruss) SetComponentCount(model);

  ProgressScope progress;
  if (Upper(modelPath).find(".MDB") != std::string::npos) {
    bool unitsHeld = true;
    const std::uint8_t detected = DetectDatabaseSource(std::filesystem::path(modelPath), model.LengthUnit,
                                                       model.ForceUnit, &unitsHeld);
    // Units the program cannot hold have been told: the model that was open
    // stays, rather than one read in units its numbers are not in.
    if (!unitsHeld) {
      progress.Close();
      model = std::move(previous);
      return result;
    }
    if (detected != kSourceNone) model.SourceProgram = detected;
  }

  // The file as it is read now: a combination later compares with it.
  const FileStamp readStamp = StampOf(modelPath);
  const ModelKindEntry* entry = FindModelKind(model.SourceProgram);
  if (entry != nullptr && entry->chain != nullptr) {
    RunReaderChain(model, model.SourceProgram, modelPath);
    // Every kind stops here when its reader failed (the reader has said
    // why): a partly read model is worse than the one that was open.
    if (!model.ReaderOk) {
      progress.Close();
      model = std::move(previous);
      return result;
    }
    // A text model whose joints could not be found is no model, though its
    // control data read well (the joint readers keep that to themselves).
    if (model.NodeCount() == 0 && (model.SourceProgram == kSourceSap90 || model.SourceProgram == kSourceStaad ||
                                   model.SourceProgram == kSourceSap2000Text)) {
      progress.Close();
      model = std::move(previous);
      ShowNotice("Không đọc được toạ độ nút nào trong tệp tin " + modelPath + ".");
      return result;
    }
  }

  if (textModel) {
    if (!projectProblemKind) model.ProblemKind = static_cast<std::uint8_t>(ProblemKindOfJoints(model));
    SetComponentCount(model);
    result.statusText = ProblemKindStatusText(model.ProblemKind, projectProblemKind);
  }

  SizeLoadCases(model);
  if (steps.readProjectBlocks) steps.readProjectBlocks(model);
  if (model.DesignCode == 0) model.DesignCode = kCode5574;
  progress.Close();

  model.ViewKind = 0;
  SortGridLines(model);
  model.ForcesCombined = false;
  ModelOpened(model, readStamp);
  if (steps.writeHandOver)
    WriteHandOverFile(model.WorkingDir.empty() ? std::filesystem::current_path(error)
                                               : std::filesystem::path(model.WorkingDir),
                      modelPath);
  result.outcome = OpeningOutcome::Opened;
  result.recentPath = modelPath;
  return result;
}

}  // namespace zeb
