#include "app/ui/drawings_menu.h"

#include <QDialog>
#include <cmath>

#include "app/drawing_programs.h"
#include "app/launcher_paths.h"
#include "app/ui/launcher.h"
#include "app/ui/main_window.h"
#include "cad/ui/drawing_view.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/frame_plane_view.h"
#include "drawingdata/ui/beam_editor_window.h"
#include "drawingdata/ui/column_editor_window.h"
#include "drawingdata/ui/frame_parameters_dialog.h"

namespace zeb {
namespace {

// The view kind that shows the bare frame lines.
constexpr int kFrameLinesView = 4;
// The view kind the next redraw shows after a frame drawing.
constexpr int kAfterFrameDrawingView = 3;

std::filesystem::path& ProgramFolderSetting() {
  static std::filesystem::path folder;
  return folder;
}

// The folder of the drawing programs: beside zeb unless tests set another.
std::filesystem::path DrawingProgramFolder() {
  return ProgramFolderSetting().empty() ? ProgramFolder() : ProgramFolderSetting();
}

// Runs a drawing program in the working folder; true only when it ran to
// its end with status 0, the drawing programs' word that they wrote their
// drawing. The commands are off while it runs.
bool RunDrawingProgram(TfrmMain& main, const char* name) {
  const auto program = ProgramBesideMain(DrawingProgramFolder(), name);
  if (!program) return false;
  const LaunchResult result = main.RunOutsideProgram(*program, {});
  return result.ok && result.exitCode == 0;
}

// Runs a drawing program and puts the drawing it writes at `dxf` in the
// model view, zoomed to fill 90 % of it; when the program fails or leaves
// no new drawing the view keeps what it showed.
void RunAndShowDrawing(TfrmMain& main, const char* program, const std::filesystem::path& dxf) {
  const auto before = LastWritten(dxf);
  if (!RunDrawingProgram(main, program)) return;
  if (!LoadDrawingBack(dxf, main.modelDocument(), before)) return;
  // The view no longer shows the model's figures.
  GlobalModel().ElementEntityCount = 0;
  DrawingView* view = main.modelView();
  if (!view) return;
  view->documentChanged();
  view->setView(QStringLiteral("VTOP"));  // the drawings lie in the XY plane
  view->zoomExtents();
  view->zoomScale(0.9);
}

// Column or beam drawing: hands the member file over to the member drawing
// program and shows the drawing it makes.
void MemberDrawing(TfrmMain& main, const char* kind) {
  const Model& model = GlobalModel();
  if (model.ModelPath.empty()) return;
  // The member file was written from the drawing data: of a design older
  // than its data, it would be drawn as this one's.
  if (!KeptResultCurrent(model, KeptResult::FrameDrawingData)) return;
  const std::filesystem::path member = MemberFilePath(model.ModelPath, (std::string(".") + kind).c_str());
  if (!WriteHandOverFile(main.WorkingDir().toStdString(), kMemberHandOverFile, member.string())) return;
  RunAndShowDrawing(main, "membersheet", MemberDrawingPath(member, ("_" + std::string(kind) + ".dxf").c_str()));
}

// Frame parameters: on OK the model view shows the chosen plane only, then
// the drawing data of the frame are built. Cancel changes nothing.
void mnTsKhung_KhungClick(TfrmMain& main) {
  Model& model = GlobalModel();
  {
    TfrmthamsoKhung dialog(model, &main);
    if (dialog.exec() != QDialog::Accepted) return;
  }
  model.ViewKind = kFrameLinesView;
  const int plane = model.FrameSpecs[1].PlaneKind;
  HideOutsideFrameSlice(model, plane, main.viewProgressReporter());
  main.Ve();
  if (std::fabs(model.ViewRangeTo - model.ViewRangeFrom) <= 0.001f) {
    if (plane == 1) main.MnXem_XYClick();
    else if (plane == 2) main.MnXem_YZClick();
    else main.MnXem_XZClick();
  } else {
    main.MnXem_3DClick();
  }
  PrepareFrameDrawingData(model);
}

// Runs the member drawing program beside zeb in the working folder and
// waits for it.
MemberSheetOutcome RunMemberSheet(const std::filesystem::path& workingDir) {
  const auto program = ProgramBesideMain(DrawingProgramFolder(), "membersheet");
  if (!program) return {};
  const LaunchResult result = RunProgramAndWait(*program, {}, workingDir, true);
  return {result.ok, result.exitCode};
}


// Frame drawing: for each frame of the frame parameters, its drawing files
// and the hand-over to the frame drawing program, whose drawing is shown.
// A frame whose files or hand-over cannot be written is skipped; the next
// redraw shows the plate results.
void mnDXF_KhungClick(TfrmMain& main) {
  Model& model = GlobalModel();
  const std::filesystem::path folder = main.WorkingDir().toStdString();
  for (std::size_t n = 1; n <= model.FrameSpecCount(); ++n) {
    if (!WriteFrameDrawingFiles(model, n).written) continue;
    const std::string commandFile = model.FrameDataPaths[2];
    if (!WriteHandOverFile(folder, kFrameHandOverFile, commandFile)) continue;
    RunAndShowDrawing(main, "framesheet", StripExtension(commandFile) + ".dxf");
  }
  model.ViewKind = kAfterFrameDrawingView;
}

}  // namespace

void InstallDrawingsMenu(TfrmMain& main) {
  main.setCommand("mnTsKhung_Khung", [&main] { mnTsKhung_KhungClick(main); });
  main.setCommand("Dm1", [&main] { ShowMemberEditor(main, false); });
  main.setCommand("Ct1", [&main] { ShowMemberEditor(main, true); });
  main.setCommand("mnDXF_Cot", [&main] { MemberDrawing(main, "cot"); });
  main.setCommand("mnDXF_Dam", [&main] { MemberDrawing(main, "dam"); });
  main.setCommand("mnDXF_Khung", [&main] { mnDXF_KhungClick(main); });
}

// The editors work over the beams and stacks of the last frame parameters;
// their result does not matter.
void ShowMemberEditor(TfrmMain& main, bool column) {
  // They show the drawing data's bars to be changed and drawn: of a design
  // older than its data, not at all.
  if (!KeptResultCurrent(GlobalModel(), KeptResult::FrameDrawingData)) return;
  if (column) {
    TfrmQueryCot_BV window(GlobalModel(), RunMemberSheet, &main);
    window.exec();
  } else {
    TfrmQueryDam_BV window(GlobalModel(), RunMemberSheet, &main);
    window.exec();
  }
}

void SetDrawingProgramFolder(const std::filesystem::path& folder) { ProgramFolderSetting() = folder; }

}  // namespace zeb
