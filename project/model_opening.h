#pragma once

// Opening a structural model: the model tables are emptied, the model is
// read by the reader chain of its kind under the progress window, the grid
// lines are sorted, and the hand-over file zeb.sys names the model for the
// drawing programs. An opening either completes or leaves the program's
// model exactly as it was: a reader that fails has shown its message, and
// the partly read model is dropped rather than shown as if it were whole; a
// SAP90, STAAD-III or SAP2000 text model without a single joint is reported
// and dropped the same way.

#include <functional>
#include <string>

#include "core/model.h"

namespace zeb {

// What the opening asks of the project file and of the user. Each step is
// optional; a missing step does nothing (and the model-information step
// counts as OK).
struct ModelOpeningSteps {
  // Reads the model information of the project file (the kind argument is
  // the one the opening was given: 0 lets the file name the source).
  std::function<void(Model&, int kind)> readProjectInfo;
  // Asks for the model information the source does not declare; false when
  // the user cancels, which ends the opening with nothing changed.
  std::function<bool(Model&)> askModelInformation;
  // After the readers: the combination and design blocks of the project
  // file, the soil layers and pile types.
  std::function<void(Model&)> readProjectBlocks;
  // Whether the opening names the model in zeb.sys. An opening that is not
  // the main window's (the slab calculator's frame) leaves that file to the
  // model open there.
  bool writeHandOver = true;
};

enum class OpeningOutcome {
  Opened,
  Cancelled,  // the model-information step was cancelled
  Failed,     // the working folder could not be entered, or a reader failed
};

struct OpeningResult {
  OpeningOutcome outcome = OpeningOutcome::Failed;
  // The full path of the opened model, for the recent-files list (its own
  // letter case kept); empty unless opened.
  std::string recentPath;
  // What the status bar says of the problem kind of a model opened without
  // the model-information dialog; empty otherwise.
  std::string statusText;
  bool opened() const { return outcome == OpeningOutcome::Opened; }
};

// The caption and first line the progress window shows while a model is
// read.
inline constexpr const char* kOpeningCaption = "ZEB - Đọc sơ đồ kết cấu";
inline constexpr const char* kOpeningFirstLine = "Chuẩn bị số liệu tính toán.";

// The file filter of File > Open: seven model kinds, the filter's position
// (from 0) plus 1 being the kind. SAP90 models have no extension; the three
// database kinds share "*.mdb" and the database itself tells them apart. The
// SAP2000 7.42 entry lists ".S2K" beside "$2K", the extension these models
// usually carry.
inline constexpr const char* kModelFileFilter =
    "Tệp tin SL SAP90 (*)|*.| Tệp tin SL STAADIII (*.STD)|*.STD|Tệp tin SL QIX (*.QIX)|*.QIX| Tệp tin SL SAP2000 "
    "ver7.42 (*.$2K)|*.$2K;*.S2K| Tệp tin SL SAP2000 V8(*.mdb)|*.mdb | Tệp tin SL ETABS V8,9 (*.mdb)|*.mdb| Tệp tin "
    "SL SAP2000 V9,10(*.mdb)|*.mdb";

// The filter entry File > Open preselects: the open model's kind, and the
// ETABS entry while no model kind is set.
int ModelFilterIndex(int sourceProgram);

// The drawing is exported as DXF (no DWG is written): the filter of the
// export's file dialog and the file written for the path chosen there.
inline constexpr const char* kExportFileFilter = "Tệp tin SL AUTOCAD (*.DXF)|*.DXF";
std::string ExportTargetPath(const std::string& chosenPath);

// The one line of zeb.sys for a model: the model path without its
// extension, followed by ".dlt".
std::string HandOverLine(const std::string& modelPath);

// The model kind that the file types of File > Open give a path's file name:
// the position (from 1) of the first type whose masks match, so a database is
// kind 5 until its own tables tell otherwise; 0 when none matches.
int ModelKindOfPath(const std::string& path);

// Whether a model opens without the model-information step: its path names
// a SAP2000 text model (".S2K" in any letter case). Its problem kind is the
// project file's, or else the joints' (ProblemKindOfJoints).
bool OpensAsPlaneTextModel(const std::string& path);

// Opens the model at `path` (kind 1..7 as the file filter gives it; 0 takes
// the kind the project file names or, without one, the kind of the file's
// name, then the previous model's; a file whose kind none of these tells is
// refused with "Không xác định được loại sơ đồ của tệp tin <path>.").
// The current directory becomes model.WorkingDir (when set) and stays there.
// zeb.sys is written in that folder once the model has been read; a failure
// to write it is reported and the opening goes on. The progress window is
// closed on every path.
OpeningResult Moteptin(Model& model, const std::string& path, int kind, const ModelOpeningSteps& steps = {});

// Asked before the step-by-step sequence gives its design data to a model
// whose members already hold design data (a saved project reopened).
inline constexpr const char* kWizardReplacesDesignDataQuestion =
    "Mô hình đã có số liệu thiết kế (từ tệp tin dự án). Các bước tiếp theo sẽ thay số liệu đó bằng số liệu "
    "mặc định. Tiếp tục?";

}  // namespace zeb
