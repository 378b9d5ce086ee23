// Pictures of the analysis parameters dialog and of the run window after a
// run of one pad footing, as a user meets them. Writes PNG files into the
// folder given (default: the current one); run under a display or Xvfb with
// the engine library's path as the second argument.

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "core/materials.h"
#include "foundation/ui/analysis_parameters_dialog.h"
#include "foundation/ui/analysis_run_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  const std::string library = argc > 2 ? argv[2] : "";
  zeb::HandleConcrete5574Table(zeb::GlobalEngineeringTables(), zeb::kTableDefaults);
  zeb::Model m;
  {
    zeb::TfrmThongso dialog(m);
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(folder + "/analysis_parameters.png");
  }
  m.ModelPath = (folder + "/NHA.S2K").toStdString();
  m.WorkingDir = folder.toStdString();
  m.Nodes.resize(2);
  m.Nodes[1].Number = 7;
  m.MaxNodeNumber = 7;
  zeb::KMong f;
  f.Joint = 1;
  f.FoundationKind = zeb::kFoundationPad;
  f.PlanSizeX = f.PlanSizeY = 2;
  f.FootingHeight = 0.6f;
  f.Depth = 1.5f;
  f.ConcreteGrade = 3;
  f.SubgradeModulus = 500;
  f.ColumnBlocks.resize(2);
  f.ColumnBlocks[1].BlockSize1 = f.ColumnBlocks[1].BlockSize2 = 0.4f;
  f.ColumnBlocks[1].BlockHeight = 1;
  for (int s = 1; s <= zeb::kFoundationSlots; ++s) {
    f.ReactionRows[s] = {0, 0, 80, 0, 0, 0};
    f.ColumnBlocks[1].BlockLoads[s] = f.ReactionRows[s];
  }
  m.Foundations = {zeb::KMong{}, f};
  m.FoundationIterations = 1;
  zeb::TfrmtkmongPTHH window(m, false, library);
  window.show();
  for (int k = 0; k < 100 && !window.hasRun(); ++k) QApplication::processEvents();
  window.grab().save(folder + "/analysis_run.png");
  return 0;
}
