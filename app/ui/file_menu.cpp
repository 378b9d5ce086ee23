#include "app/ui/file_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

#include "app/model_selection.h"
#include "app/ui/file_dialog.h"
#include "app/ui/help.h"
#include "app/ui/launcher.h"
#include "app/ui/main_window.h"
#include "cad/dxf.h"
#include "cad/ui/drawing_view.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/print_texts.h"
#include "project/access_export.h"
#include "project/model_opening.h"
#include "project/project_file.h"
#include "project/soil_pile_database.h"
#include "project/ui/load_case_dialog.h"
#include "project/ui/model_info_dialog.h"
#include "project/ui/other_files_dialog.h"

namespace zeb {

namespace {

std::function<void()>& Redraw() {
  static std::function<void()> redraw;
  return redraw;
}

DrawingView* ModelView(TfrmMain& main) {
  auto* view = qobject_cast<DrawingView*>(main.centralWidget());
  return view != nullptr && view->document() != nullptr ? view : nullptr;
}

// Shows the program's file dialog with a filter; the chosen path, or empty
// when cancelled.
QString ChooseFile(TfrmMain& main, const QString& filter, int index) {
  TfrmHTMoGhi* dialog = main.fileDialog();
  if (dialog == nullptr) return {};
  dialog->setFilter(filter);
  dialog->setFilterIndex(index);
  dialog->SelectedPath.clear();
  if (dialog->exec() != QDialog::Accepted) return {};
  return dialog->SelectedPath;
}

void MnTep_MoClick(TfrmMain& main) {
  TfrmHTMoGhi* dialog = main.fileDialog();
  const QString path = ChooseFile(main, QString::fromUtf8(kModelFileFilter),
                                  ModelFilterIndex(GlobalModel().SourceProgram));
  if (path.isEmpty()) return;
  OpenModel(main, path, dialog->filterIndex() + 1);
}

// The opening's calls into the project: the project file's model
// information before the model-information dialog; after the readers its
// combination and design blocks, and the boreholes and pile types of the
// soil and pile database.
ModelOpeningSteps ProjectFileSteps(TfrmMain& main) {
  ModelOpeningSteps steps;
  steps.readProjectInfo = [](Model& model, int kind) { ReadProjectInfo(model, model.ProjectFilePath, kind); };
  steps.askModelInformation = [&main](Model& model) {
    std::error_code error;
    TfrmDonvi dialog(model, std::filesystem::exists(model.ProjectFilePath, error), &main);
    QObject::connect(&dialog, &TfrmDonvi::helpRequested, &dialog,
                     [](int topic) { OpenHelp(std::to_string(topic)); });
    return dialog.exec() == QDialog::Accepted;
  };
  steps.readProjectBlocks = [](Model& model) {
    ReadCombinationBlock(model, model.ProjectFilePath);
    ReadDesignBlocks(model, model.ProjectFilePath);
    const std::filesystem::path soilAndPiles = SoilPileDatabaseToRead(model.ModelPath);
    ReadSoilLayers(model, soilAndPiles);
    ReadPiles(model, soilAndPiles);
  };
  return steps;
}

// The analysis output the combinations read and their result file.
void MnTep_TepkhacClick(TfrmMain& main) {
  TfrmTeptin dialog(GlobalModel(), &main);
  dialog.setFileChooser(ProgramFileChooser(main));
  dialog.exec();
}

// Runs a command of the main window when the program has it.
bool RunCommand(TfrmMain& main, const char* name) {
  QAction* action = main.action(QString::fromLatin1(name));
  if (action == nullptr || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

// The step-by-step sequence after an opening in wizard mode: load-case types
// and factors, then column design data for the bars parallel to Z, beam
// design data for the others, and the design. Each step is the ordinary
// command with its own dialog; the design steps run once the program has
// the design commands.
void RunWizard(TfrmMain& main) {
  Model& model = GlobalModel();
  {
    TfrmslTentai dialog(model, &main);
    if (dialog.exec() == QDialog::Accepted) {
      const auto check = [&main](const char* name, bool on) {
        if (QAction* item = main.action(name)) item->setChecked(on);
      };
      check("MnTH_NSL_Ten", true);
      check("MnTH_NSL_Nhom", false);
      check("MnTH_NSL_Nhap", false);
      model.CombinationInputMode = kInputByLoadCaseNames;
    }
  }
  QAction* columns = main.action("MnThKe_SLCot");
  if (columns == nullptr || !columns->isEnabled()) return;
  // The design-data steps give every member the dialogs' data: design data
  // that the project file brought back is replaced only when the user says so.
  const bool saved = std::any_of(model.Elements.begin() + std::min<std::size_t>(1, model.Elements.size()),
                                 model.Elements.end(), [](const Kpt& e) { return e.DesignKind != kDesignNone; });
  if (saved && !AskQuestion(kWizardReplacesDesignDataQuestion)) return;
  main.MnChon_Chon_ZClick();
  // A member of a steel section or material is given no concrete data.
  UnselectSteelSectionMembers(model);
  RunCommand(main, "MnThKe_SLCot");
  main.MnChon_Chon_ZClick();
  main.MnChon_Chon_DaoClick();
  UnselectSteelSectionMembers(model);
  RunCommand(main, "MnThKe_SLDam");
  RunCommand(main, "MnThKe_ThkeThanh");
}

// Saves the project file, shows it in the report window and reads its model
// information and combination blocks back, so what the user changes there
// and saves is what the program holds.
void MnTep_SoanthaoClick(TfrmMain& main) {
  SaveProjectFile(main);
  Model& model = GlobalModel();
  if (!main.OpenReport(QString::fromStdString(model.ProjectFilePath))) return;
  ReadProjectInfo(model, model.ProjectFilePath, 0);
  ReadCombinationBlock(model, model.ProjectFilePath);
}

void MnTep_XuatKq_AutoCADClick(TfrmMain& main) {
  const QString path = ProgramFileChooser(main)(&main, SaveFileRequest(QString::fromUtf8(kExportFileFilter)));
  if (path.isEmpty()) return;
  ExportModelDrawing(main, path);
}

void MnTep_inDHClick(TfrmMain& main) {
  QPrinter printer(QPrinter::HighResolution);
  PrintModelDrawing(main, printer);
}

}  // namespace

FileChooser ProgramFileChooser(TfrmMain& main) {
  return [&main](QWidget*, const FileRequest& request) -> QString {
    TfrmHTMoGhi* dialog = main.fileDialog();
    if (dialog == nullptr) return {};
    auto* ok = dialog->findChild<QPushButton*>("bbOK");
    auto* cancel = dialog->findChild<QPushButton*>("bbCancel");
    const QString title = dialog->windowTitle();
    const QString okText = ok != nullptr ? ok->text() : QString();
    const QString cancelText = cancel != nullptr ? cancel->text() : QString();
    if (!request.caption.isEmpty()) dialog->setWindowTitle(request.caption);
    if (!request.okCaption.isEmpty()) dialog->setOkCaption(request.okCaption);
    if (!request.cancelCaption.isEmpty()) dialog->setCancelCaption(request.cancelCaption);
    if (!request.filter.isEmpty()) {
      dialog->setFilter(request.filter);
      dialog->setFilterIndex(0);
    }
    const QFileInfo shown(request.path);
    if (!request.path.isEmpty() && shown.absoluteDir().exists()) dialog->setFolder(shown.absolutePath());
    dialog->SelectedPath.clear();
    const bool chosen = dialog->exec() == QDialog::Accepted;
    dialog->setWindowTitle(title);
    if (ok != nullptr) dialog->setOkCaption(okText);
    if (cancel != nullptr) dialog->setCancelCaption(cancelText);
    return chosen ? dialog->SelectedPath : QString();
  };
}

FileRequest SaveFileRequest(const QString& filter) {
  FileRequest request;
  request.caption = QStringLiteral("Ghi tệp tin");
  request.okCaption = QStringLiteral("&Ghi");
  request.filter = filter;
  return request;
}

void SetModelRedraw(std::function<void()> redraw) { Redraw() = std::move(redraw); }

bool SaveProjectFile(TfrmMain&) {
  Model& model = GlobalModel();
  if (model.ProjectFilePath.empty()) return false;
  // The soil and pile data live in their own database beside the model.
  return WriteDesignDataFile(model, model.ProjectFilePath) &&
         SaveSoilPileDatabase(model, ProgramFolder() / "template");
}

bool OpenModel(TfrmMain& main, const QString& path, int kind) {
  Model& model = GlobalModel();
  if (model.WorkingDir.empty()) model.WorkingDir = main.WorkingDir().toStdString();
  const OpeningResult result = Moteptin(model, path.toStdString(), kind, ProjectFileSteps(main));
  if (!result.opened()) return false;
  if (Redraw()) Redraw()();
  main.addRecentFile(QString::fromStdString(result.recentPath));
  main.setModelPath(QString::fromStdString(model.ModelPath));
  if (!result.statusText.empty()) main.showHint(QString::fromStdString(result.statusText));
  if (model.WizardMode) RunWizard(main);
  return true;
}

bool ExportModelDrawing(TfrmMain& main, const QString& chosenPath) {
  DrawingView* view = ModelView(main);
  if (view == nullptr) return false;
  return WriteDxf(*view->document(), ExportTargetPath(chosenPath.toStdString()));
}

bool PrintModelDrawing(TfrmMain& main, QPrinter& printer) {
  DrawingView* view = ModelView(main);
  if (view == nullptr) return false;
  if (view->print(printer)) return true;
  ShowNotice(PrintFailureMessage(printer.outputFileName().toStdString()));
  return false;
}

void InstallFileMenu(TfrmMain& main) {
  main.setCommand("MnTep_Mo", [&main] { MnTep_MoClick(main); });
  main.setCommand("MnTep_Tepkhac", [&main] { MnTep_TepkhacClick(main); });
  main.setCommand("MnTep_Ghi", [&main] { SaveProjectFile(main); });
  main.setCommand("MnTep_Soanthao", [&main] { MnTep_SoanthaoClick(main); });
  main.setCommand("MnTep_XuatKq_AutoCAD", [&main] { MnTep_XuatKq_AutoCADClick(main); });
  main.setCommand("MnTep_inDH", [&main] { MnTep_inDHClick(main); });
  main.setRecentFileHandler([&main](const QString& path) { OpenModel(main, path, 0); });
}

}  // namespace zeb
