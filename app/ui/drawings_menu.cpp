#include "app/ui/drawings_menu.h"

#include <QDialog>
#include <cmath>

#include "app/launcher_paths.h"
#include "app/ui/launcher.h"
#include "app/ui/main_window.h"
#include "core/model.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_plane_view.h"
#include "drawingdata/ui/beam_editor_window.h"
#include "drawingdata/ui/column_editor_window.h"
#include "drawingdata/ui/frame_parameters_dialog.h"

namespace zeb {
namespace {

// The view kind that shows the bare frame lines.
constexpr int kFrameLinesView = 4;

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
  const auto program = ProgramBesideMain(ProgramFolder(), "membersheet");
  if (!program) return {};
  const LaunchResult result = RunProgramAndWait(*program, {}, workingDir, true);
  return {result.ok, result.exitCode};
}

// Edit > Beam and Edit > Column: the drawing editors over the beams and
// stacks of the last frame parameters; their result does not matter.
void Dm1Click(TfrmMain& main) {
  TfrmQueryDam_BV window(GlobalModel(), RunMemberSheet, &main);
  window.exec();
}

void Ct1Click(TfrmMain& main) {
  TfrmQueryCot_BV window(GlobalModel(), RunMemberSheet, &main);
  window.exec();
}

}  // namespace

void InstallDrawingsMenu(TfrmMain& main) {
  main.setCommand("mnTsKhung_Khung", [&main] { mnTsKhung_KhungClick(main); });
  main.setCommand("Dm1", [&main] { Dm1Click(main); });
  main.setCommand("Ct1", [&main] { Ct1Click(main); });
}

}  // namespace zeb
