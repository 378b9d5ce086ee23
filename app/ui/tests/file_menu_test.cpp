#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/ui/file_dialog.h"
#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/notice_window.h"
#include "app/ui/progress_window.h"
#include "app/ui/report_window.h"
#include "app_environment.h"
#include "url_catcher.h"
#include "cad/draw.h"
#include "cad/tests/dxf_audit.h"
#include "cad/ui/drawing_view.h"
#include "core/files.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "drawingdata/frame_drawing_temp_files.h"
#include "import/tests/db_fixture.h"
#include "project/project_file.h"
#include "project/ui/load_case_dialog.h"
#include "project/ui/model_info_dialog.h"
#include "project/ui/other_files_dialog.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;

// Answers a modal dialog of type T once it shows. It looks again every few
// milliseconds without waiting in place, so that answers to dialogs shown one
// after the other can be set up together.
template <typename T>
void WhenModalShown(std::function<void(T*)> answer, int attempts = 400) {
  QTimer::singleShot(attempts == 400 ? 0 : 5, [answer, attempts] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      answer(dialog);
    } else if (attempts == 0) {
      ADD_FAILURE() << "the dialog did not appear";
    } else {
      WhenModalShown<T>(answer, attempts - 1);
    }
  });
}

void WhenFileDialogShown(std::function<void(TfrmHTMoGhi*)> answer) { WhenModalShown<TfrmHTMoGhi>(answer); }

// The model-information dialog answered with OK as it offers itself, but
// for the step-by-step sequence, which is left off.
void AcceptModelInformation() {
  WhenModalShown<TfrmDonvi>([](TfrmDonvi* d) {
    d->Chstep()->setChecked(false);
    d->BtnOKClick();
  });
}

const fs::path kExample = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";

// The example portal copied into a folder of its own, so that what the
// project commands write stays out of the source tree; `name` renames the
// model and its output.
fs::path ExampleCopy(const char* folder, const std::string& name = "FRAMES.S2K") {
  const fs::path target = fs::path(FreshFolder(folder).toStdString());
  fs::copy_file(kExample / "FRAMES.S2K", target / name);
  fs::copy_file(kExample / "FRAMES.OUT", target / (fs::path(name).stem().string() + ".OUT"));
  return target / name;
}

// The main window with the windows the File menu uses, as zeb sets them up.
struct MainWindowFixture {
  MainWindowFixture() : dialog(&main), progress(&main) {
    GlobalModel() = Model{};
    GlobalModel().WorkingDir = FreshFolder("opening_work").toStdString();
    SetProgressSink(&progress);
    main.setLongLivedWindows(&dialog, &report, &progress);
    InstallFileMenu(main);
  }
  ~MainWindowFixture() {
    SetProgressSink(nullptr);
    QDir::setCurrent(start);
  }
  bool Open(const fs::path& path, int kind) { return OpenModel(main, QString::fromStdString(path.string()), kind); }
  QString start = QDir::currentPath();
  TfrmMain main;
  TfrmHTMoGhi dialog;
  TForm3 report;
  Tfrmtiendo progress;
  ScopedNoticeRecorder notices;
};

TEST(FileMenu, OpenThroughTheMenuReadsTheModelAndListsItFirst) {
  MainWindowFixture w;
  int shownIndex = -1;
  WhenFileDialogShown([&shownIndex](TfrmHTMoGhi* d) {
    shownIndex = d->filterIndex();
    d->setFolder(QString::fromStdString(kExample.string()));
    d->setFilterIndex(3);
    d->fileNameBox()->setText("FRAMES.S2K");
    d->bbOKClick();
  });
  w.main.action("MnTep_Mo")->trigger();
  EXPECT_EQ(shownIndex, 5);  // no model yet: the ETABS entry
  const Model& model = GlobalModel();
  EXPECT_EQ(model.SourceProgram, kSourceSap2000Text);
  EXPECT_EQ(model.NodeCount(), 4u);
  EXPECT_EQ(model.ElementCount(), 3u);
  const std::string path = (kExample / "FRAMES.S2K").string();
  ASSERT_FALSE(w.main.recentFiles().empty());
  EXPECT_EQ(w.main.recentFiles().front(), path);
  EXPECT_FALSE(w.progress.isVisible());
  EXPECT_TRUE(fs::exists(fs::path(model.WorkingDir) / "zeb.sys"));
  EXPECT_TRUE(w.notices.notices.empty());

  // The next Open preselects the kind of the open model.
  WhenFileDialogShown([&shownIndex](TfrmHTMoGhi* d) {
    shownIndex = d->filterIndex();
    d->reject();
  });
  w.main.action("MnTep_Mo")->trigger();
  EXPECT_EQ(shownIndex, 3);
  EXPECT_EQ(GlobalModel().NodeCount(), 4u);
}

// With ZEB_WORK_DIR set, zeb works there whatever folder it was started
// from: the engineering tables are written into it when missing (a fresh
// folder holds none, so all nine are), and the opening's zeb.sys goes there;
// the model's folder, where it was started, gets neither.
TEST(FileMenu, TheFolderZebWorkDirNamesIsTheWorkingFolder) {
  for (bool made : {false, true}) {
    SCOPED_TRACE(made ? "the folder is there" : "the folder is made");
    const fs::path model = ExampleCopy("work_dir_model");
    const fs::path work = fs::path(FreshFolder("work_dir_work").toStdString()) / "zeb-work";
    if (made) fs::create_directories(work);
    const QString start = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(model.parent_path().string()));
    ::setenv("ZEB_WORK_DIR", work.c_str(), 1);
    {
      MainWindowFixture w;
      w.main.show();
      QApplication::processEvents();
      EXPECT_EQ(GlobalModel().WorkingDir, work.string());
      EXPECT_EQ(w.main.WorkingDir().toStdString(), work.string());
      EXPECT_EQ(fs::current_path(), work);
      ASSERT_TRUE(w.Open(model, kSourceSap2000Text));
      w.main.hide();
    }
    ::unsetenv("ZEB_WORK_DIR");
    QDir::setCurrent(start);
    for (const char* table : {"vlthep.dat", "vlbetong.dat", "vlbetong356.dat", "thepL.dat", "thepLKD.dat",
                              "thepC.dat", "theptam.dat", "thepI.dat", "zeb.sys"}) {
      EXPECT_TRUE(fs::exists(FindFileIgnoringCase(work, table))) << table;
      EXPECT_FALSE(fs::exists(FindFileIgnoringCase(model.parent_path(), table))) << table;
    }
  }
}

TEST(FileMenu, ABrokenModelLeavesTheOpenModelTheListAndNoProgressWindow) {
  MainWindowFixture w;
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((kExample / "FRAMES.S2K").string()), kSourceSap2000Text));
  const auto recent = w.main.recentFiles();
  const QString broken = FreshFolder("opening_broken") + "/bad.std";
  std::ofstream(broken.toStdString()) << "* nothing but a comment\n";
  const QString missing = FreshFolder("opening_broken") + "/missing.S2K";
  for (int kind : {kSourceStaad, kSourceSap2000Text, kSourceSap2000V9}) {
    SCOPED_TRACE(kind);
    w.notices.notices.clear();
    // Only a name without ".S2K" asks for the model information.
    if (kind != kSourceSap2000Text) AcceptModelInformation();
    EXPECT_FALSE(OpenModel(w.main, kind == kSourceSap2000Text ? missing : broken, kind));
    EXPECT_FALSE(w.notices.notices.empty());
    EXPECT_FALSE(w.progress.isVisible());
    EXPECT_FALSE(w.progress.running());
    EXPECT_TRUE(w.main.commandsEnabled());
    EXPECT_EQ(GlobalModel().NodeCount(), 4u);
    EXPECT_EQ(w.main.recentFiles(), recent);
  }
}

// The portal's joints lie in the XZ plane and no project file names a kind.
TEST(FileMenu, TheStatusBarSaysWhichProblemKindATextModelTook) {
  MainWindowFixture w;
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((kExample / "FRAMES.S2K").string()), kSourceSap2000Text));
  EXPECT_EQ(w.main.hintText().toStdString(), "Bài toán phẳng theo toạ độ nút.");
}

TEST(FileMenu, ARecentEntryOpensWithTheKindOfTheModelBefore) {
  MainWindowFixture w;
  const QString path = QString::fromStdString((kExample / "FRAMES.S2K").string());
  ASSERT_TRUE(OpenModel(w.main, path, kSourceSap2000Text));
  ClearModelTables(GlobalModel());
  QAction* entry = nullptr;
  // The entry of this model (other tests leave other FRAMES.S2K entries).
  for (QAction* a : w.main.findChildren<QAction*>())
    if (a->isVisible() && a->text().contains("FRAMES.S2K") && a->statusTip() == path) entry = a;
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  entry->trigger();
  EXPECT_EQ(GlobalModel().SourceProgram, kSourceSap2000Text);
  EXPECT_EQ(GlobalModel().NodeCount(), 4u);
  EXPECT_EQ(w.main.recentFiles().front(), path.toStdString());
}

TEST(FileMenu, SaveWritesTheProjectFileAndTheNextOpeningReadsItsBlocksAndTheSoilAndPiles) {
  MainWindowFixture w;
  const fs::path model = ExampleCopy("opening_save");
  ASSERT_TRUE(w.Open(model, kSourceSap2000Text));
  Model& m = GlobalModel();
  m.ProjectName = "Nhà khung A";
  m.ForceUnit = kForceKn;
  m.CombinationCode = 2;
  m.CombinationInputMode = kInputByLoadCaseNames;
  ASSERT_GE(m.LoadCases.size(), 3u);
  m.LoadCases[2].TypeCode = 1;
  m.LoadCases[2].BasicMainFactor = 1.1f;
  m.DesignCode = kCode5574;
  m.Elements[2].MemberKind = kMemberBeam;
  m.Elements[2].DesignKind = kDesignConcrete;
  // As the design-data dialog gives them: a member without a grade or a
  // group would be told when read back (it would get the defaults).
  m.Elements[2].ConcreteGrade = 3;
  m.Elements[2].MainSteelGroup = 2;
  m.Elements[2].StirrupSteelGroup = 1;
  w.main.action("MnTep_Ghi")->trigger();
  const fs::path project = model.parent_path() / "FRAMES.ths";
  ASSERT_TRUE(fs::exists(project));
  EXPECT_TRUE(w.notices.notices.empty());

  m.ProjectName.clear();
  m.ForceUnit = kForceT;
  m.CombinationCode = 1;
  m.CombinationInputMode = 0;
  m.SourceProgram = kSourceNone;
  m.PileTypes.resize(5);
  // The soil and pile database beside the model.
  testing::DbFixture soil("opening_soil");
  soil.Table("MuiKhoanCL", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o"},
             {testing::Row{"MK1", "Sét", 2.0, " ", 0.4, 1.9, 12.0, 2.5, 900.0, 6.0, 15.0, 0.35, 1.0, 2.0, 1.5}});
  soil.Table("Coc", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"},
             {testing::Row{"CV-30", "Vuông", 0.3, 12.0, 4, 16.0, "Đóng", "250#", "AII", "SPT", 60.0, 20.0}});
  soil.Table("DonVi", {"a", "b"}, {testing::Row{"m", "T"}});  // the units every save records
  fs::copy_file(soil.Path(), model.parent_path() / "FRAMES_coly.sqlite");
  // A recent entry opens with kind 0: the project file names the source.
  ASSERT_TRUE(w.Open(model, 0));
  EXPECT_EQ(m.SourceProgram, kSourceSap2000Text);
  EXPECT_EQ(m.ElementCount(), 3u);
  EXPECT_EQ(m.ProjectName, "Nhà khung A");
  // The model file declares tonnes on its SYSTEM line: its own unit is the model's, over the project file's kN,
  // and the engineer is told both.
  EXPECT_EQ(m.ForceUnit, kForceT);
  EXPECT_EQ(m.CombinationCode, 2);
  EXPECT_EQ(m.CombinationInputMode, kInputByLoadCaseNames);
  EXPECT_EQ(m.LoadCases[2].TypeCode, 1);
  EXPECT_FLOAT_EQ(m.LoadCases[2].BasicMainFactor, 1.1f);
  EXPECT_EQ(m.Elements[2].MemberKind, kMemberBeam);
  EXPECT_EQ(m.Elements[2].DesignKind, kDesignConcrete);
  EXPECT_EQ(m.Elements[1].DesignKind, 0);
  ASSERT_EQ(m.BoreholeCount(), 1u);
  EXPECT_EQ(m.Boreholes[1].LayerCount(), 1u);
  ASSERT_EQ(m.PileTypeCount(), 1u);
  EXPECT_EQ(m.PileTypes[1].Name, "CV-30");
  ASSERT_EQ(w.notices.notices.size(), 1u);
  EXPECT_NE(w.notices.notices[0].find("khai báo đơn vị lực T, khác đơn vị kN"), std::string::npos)
      << w.notices.notices[0];
}

TEST(FileMenu, EditSavesAndShowsTheProjectFileOrSaysItCannotBeOpened) {
  MainWindowFixture w;
  ASSERT_TRUE(w.Open(ExampleCopy("opening_edit"), kSourceSap2000Text));
  Model& m = GlobalModel();
  m.EngineerName = "Trần Văn B";
  w.main.action("MnTep_Soanthao")->trigger();
  EXPECT_TRUE(w.notices.notices.empty());
  EXPECT_EQ(m.ReportFileName, m.ProjectFilePath);
  EXPECT_TRUE(w.report.isVisible());
  const QString shown = w.report.editor()->toPlainText();
  EXPECT_TRUE(shown.startsWith("THONGTIN")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Trần Văn B"));
  EXPECT_EQ(m.EngineerName, "Trần Văn B");
  EXPECT_EQ(m.SourceProgram, kSourceSap2000Text);
  w.report.hide();

  // A project file that cannot be written cannot be shown either.
  m.ProjectFilePath = (fs::path(FreshFolder("opening_edit_gone").toStdString()) / "no/such/FRAMES.ths").string();
  w.notices.notices.clear();
  w.main.action("MnTep_Soanthao")->trigger();
  ASSERT_FALSE(w.notices.notices.empty());
  EXPECT_EQ(w.notices.notices.back(), "Không mở được tệp tin " + m.ProjectFilePath);
  EXPECT_FALSE(w.report.isVisible());
}

// A second window on the model saved its project file; this window's
// File > Soạn thảo is answered "No" and shows the file as the other left it.
// Its next File > Ghi tệp asks again: this window's design blocks were never
// read from that file, and writing them would replace the other's work.
TEST(FileMenu, EditAnsweredNoStillAsksBeforeTheNextSaveReplacesTheOtherWindowsFile) {
  MainWindowFixture w;
  ASSERT_TRUE(w.Open(ExampleCopy("opening_edit_no"), kSourceSap2000Text));
  Model& m = GlobalModel();
  Model other = m;  // the second window, opened on the same model
  other.ProjectName = "Cửa sổ khác";
  ASSERT_TRUE(WriteDesignDataFile(other, other.ProjectFilePath));
  std::string saved;
  ASSERT_TRUE(ReadFileText(m.ProjectFilePath, saved));
  w.notices.answer = false;
  w.main.action("MnTep_Soanthao")->trigger();
  ASSERT_EQ(w.notices.questions.size(), 1u);
  EXPECT_EQ(m.ProjectName, "Cửa sổ khác");  // read back from the other's file
  w.report.hide();
  w.main.action("MnTep_Ghi")->trigger();
  EXPECT_EQ(w.notices.questions.size(), 2u);
  std::string now;
  ASSERT_TRUE(ReadFileText(m.ProjectFilePath, now));
  EXPECT_EQ(now, saved);
}

// The portal with one line damaged as hands and copies damage them, opened
// through File > Mở tệp: the opening tells the line, and File > Ghi tệp asks
// before it writes a project file of a model that holds less than its file.
// Answered no, nothing is written; answered yes, the project is written and
// the next save does not ask again.
TEST(FileMenu, AModelReadWithLinesLeftOutAsksBeforeTheSaveWritesItsProject) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    std::size_t frames, shells;
  } cases[] = {
      {"a frame's joint unreadable", " 2  J=2,4", " 2  J=2,4x", 2, 2},
      {"a shell's joint unreadable", " 2  J=1,2,4  SEC=SL", " 2  J=1,2,4x  SEC=SL", 3, 1},
      {"a frame's NSEG= misspelt", " 1  J=1,2  SEC=R20X30  NSEG=2", " 1  J=1,2  SEC=R20X30  NSEQ=2", 3, 2},
      {"a section the file does not define", "SEC=R20X30  NSEG=1", "SEC=R20X3  NSEG=1", 3, 2},
      {"the COMBO keyword misspelt", "\nCOMBO\n", "\nCOMBQ\n", 3, 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainWindowFixture w;
    const fs::path model = ExampleCopy(("opening_thin" + std::to_string(++n)).c_str());
    std::string text;
    ASSERT_TRUE(ReadFileText(model, text));
    ASSERT_NE(text.find(c.from), std::string::npos);
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    {
      std::ofstream out(model, std::ios::binary);
      out << text;
    }
    WhenFileDialogShown([&model](TfrmHTMoGhi* d) {
      d->setFolder(QString::fromStdString(model.parent_path().string()));
      d->setFilterIndex(3);
      d->fileNameBox()->setText("FRAMES.S2K");
      d->bbOKClick();
    });
    w.main.action("MnTep_Mo")->trigger();
    const Model& m = GlobalModel();
    ASSERT_EQ(m.ModelPath, model.string());
    EXPECT_EQ(m.ElementCount(), c.frames);
    EXPECT_EQ(m.ShellCount(), c.shells);
    ASSERT_FALSE(w.notices.notices.empty());
    EXPECT_NE(w.notices.notices[0].find("dòng "), std::string::npos) << w.notices.notices[0];
    const fs::path project = fs::path(m.ProjectFilePath);
    ASSERT_FALSE(fs::exists(project));

    w.notices.answer = false;
    w.main.action("MnTep_Ghi")->trigger();
    ASSERT_EQ(w.notices.questions.size(), 1u);
    EXPECT_NE(w.notices.questions[0].find(model.string()), std::string::npos) << w.notices.questions[0];
    EXPECT_NE(w.notices.questions[0].find(project.string()), std::string::npos) << w.notices.questions[0];
    EXPECT_FALSE(fs::exists(project));

    w.notices.answer = true;
    w.main.action("MnTep_Ghi")->trigger();
    EXPECT_EQ(w.notices.questions.size(), 2u);
    EXPECT_TRUE(fs::exists(project));
    w.main.action("MnTep_Ghi")->trigger();
    EXPECT_EQ(w.notices.questions.size(), 2u);
  }
}

// The program's own message window answers the opening and the save, as
// the user clicks it: each window shown is noted, a message is closed by
// "&Nhận", a question by "&Có" or "&Không" as `yes` says.
struct MessageWindowClicks {
  MessageWindowClicks() {
    SetNoticeSink(&sink);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      auto* window = qobject_cast<TfrmThongbao*>(QApplication::activeModalWidget());
      if (window == nullptr) return;
      if (window->noButton() == nullptr) {
        messages.push_back(window->text().toStdString());
        window->okButton()->click();
      } else {
        questions.push_back(window->text().toStdString());
        (yes ? window->okButton() : window->noButton())->click();
      }
    });
    timer.start(5);
  }
  ~MessageWindowClicks() { SetNoticeSink(nullptr); }
  NoticeWindowSink sink;
  QTimer timer;
  bool yes = false;
  std::vector<std::string> messages, questions;
};

// Through the message window the user sees: a portal whose frame line lost
// the "=" of NSEG (the frame would be read with 1 station for 2 segments'
// 3) is told as it opens, and the save asks; "&Không" writes nothing,
// "&Có" writes the project. The same model reopened once mended, now with
// its project beside it, saves without a question; damaged again and
// reopened from its project, it asks again.
TEST(FileMenu, TheSaveOfAModelReadWithLinesLeftOutAsksInTheMessageWindow) {
  MainWindowFixture w;
  MessageWindowClicks clicks;
  const fs::path model = ExampleCopy("opening_thin_window");
  std::string clean;
  ASSERT_TRUE(ReadFileText(model, clean));
  const std::string from = " 1  J=1,2  SEC=R20X30  NSEG=2", to = " 1  J=1,2  SEC=R20X30  NSEG 2";
  ASSERT_NE(clean.find(from), std::string::npos);
  std::string damaged = clean;
  damaged.replace(damaged.find(from), from.size(), to);
  const auto write = [&model](const std::string& text) { std::ofstream(model, std::ios::binary) << text; };
  const auto open = [&w, &model] {
    WhenFileDialogShown([&model](TfrmHTMoGhi* d) {
      d->setFolder(QString::fromStdString(model.parent_path().string()));
      d->setFilterIndex(3);
      d->fileNameBox()->setText("FRAMES.S2K");
      d->bbOKClick();
    });
    w.main.action("MnTep_Mo")->trigger();
  };
  const fs::path project = fs::path(model).replace_extension(".ths");

  write(damaged);
  open();
  ASSERT_EQ(GlobalModel().ModelPath, model.string());
  ASSERT_EQ(clicks.messages.size(), 1u);
  EXPECT_NE(clicks.messages[0].find("\"NSEG\" không có dấu ="), std::string::npos) << clicks.messages[0];
  clicks.yes = false;
  w.main.action("MnTep_Ghi")->trigger();
  ASSERT_EQ(clicks.questions.size(), 1u);
  EXPECT_NE(clicks.questions[0].find(project.string()), std::string::npos) << clicks.questions[0];
  EXPECT_FALSE(fs::exists(project));
  clicks.yes = true;
  w.main.action("MnTep_Ghi")->trigger();
  EXPECT_EQ(clicks.questions.size(), 2u);
  EXPECT_TRUE(fs::exists(project));

  write(clean);
  open();
  EXPECT_EQ(clicks.messages.size(), 1u);
  ASSERT_EQ(GlobalModel().ElementCount(), 3u);
  EXPECT_EQ(GlobalModel().Elements[1].StationCount, 3);  // NSEG=2: 3 stations
  w.main.action("MnTep_Ghi")->trigger();
  EXPECT_EQ(clicks.questions.size(), 2u);

  write(damaged);
  open();
  EXPECT_EQ(clicks.messages.size(), 2u);
  clicks.yes = false;
  w.main.action("MnTep_Ghi")->trigger();
  EXPECT_EQ(clicks.questions.size(), 3u);
}

TEST(FileMenu, OtherFilesKeepTheOutputChosenThroughTheProgramsFileDialog) {
  MainWindowFixture w;
  const fs::path model = ExampleCopy("opening_other");
  ASSERT_TRUE(w.Open(model, kSourceSap2000Text));
  const fs::path output = model.parent_path() / "Portal run2.out";
  fs::copy_file(model.parent_path() / "FRAMES.OUT", output);
  const std::string result = (model.parent_path() / "Ket qua.TH").string();
  w.dialog.setWindowTitle("Mở tệp tin.");
  QString browseCaption;
  WhenModalShown<TfrmTeptin>([&](TfrmTeptin* d) {
    WhenFileDialogShown([&browseCaption](TfrmHTMoGhi* f) {
      browseCaption = f->windowTitle();
      f->fileNameBox()->setText("Portal run2.out");
      f->bbOKClick();
    });
    d->btfkqthClick();
    d->edtfkqth()->setText(QString::fromStdString(result));
    d->btDongyClick();
  });
  w.main.action("MnTep_Tepkhac")->trigger();
  EXPECT_EQ(GlobalModel().AnalysisDataPath, output.string());
  EXPECT_EQ(GlobalModel().CombinationResultPath, result);
  // The file dialog browsed in the model's folder and is left as it was.
  EXPECT_EQ(w.dialog.folder().toStdString(), model.parent_path().string());
  EXPECT_EQ(w.dialog.windowTitle(), "Mở tệp tin.");
  EXPECT_TRUE(w.notices.notices.empty());
}

TEST(FileMenu, TheModelInformationDialogAsksOtherNamesAndItsCancelKeepsTheOpenModel) {
  MainWindowFixture w;
  const fs::path first = ExampleCopy("opening_ask");
  ASSERT_TRUE(w.Open(first, kSourceSap2000Text));
  const auto recent = w.main.recentFiles();
  const fs::path second = ExampleCopy("opening_ask2", "portal.$2k");

  bool asked = false;
  WhenModalShown<TfrmDonvi>([&asked](TfrmDonvi* d) {
    asked = true;
    d->reject();
  });
  EXPECT_FALSE(w.Open(second, kSourceSap2000Text));
  EXPECT_TRUE(asked);
  EXPECT_EQ(GlobalModel().ModelPath, first.string());
  EXPECT_EQ(GlobalModel().NodeCount(), 4u);
  EXPECT_EQ(w.main.recentFiles(), recent);
  EXPECT_FALSE(w.progress.isVisible());
  EXPECT_TRUE(w.notices.notices.empty());

  // OK takes the units chosen and opens the model.
  WhenModalShown<TfrmDonvi>([](TfrmDonvi* d) {
    d->RadioDVluc()->button(3)->click();  // kN
    d->cbBaitoan()->setCurrentIndex(0);   // plane
    d->Chstep()->setChecked(false);
    d->BtnOKClick();
  });
  ASSERT_TRUE(w.Open(second, kSourceSap2000Text));
  // The file's SYSTEM line declares tonnes: the model is read in them whatever the dialog chose, and told.
  EXPECT_EQ(GlobalModel().ForceUnit, kForceT);
  EXPECT_EQ(GlobalModel().ProblemKind, kProblemPlane);
  EXPECT_EQ(GlobalModel().NodeCount(), 4u);
  EXPECT_EQ(w.main.recentFiles().front(), second.string());
}

TEST(FileMenu, TheStepByStepModeAsksTheLoadCaseTypesAfterTheOpening) {
  MainWindowFixture w;
  const fs::path model = ExampleCopy("opening_wizard", "portal.$2k");
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    bool asked = false;
    // Without a project file the dialog offers the step-by-step mode.
    WhenModalShown<TfrmDonvi>([](TfrmDonvi* d) {
      EXPECT_TRUE(d->Chstep()->isChecked());
      d->BtnOKClick();
    });
    WhenModalShown<TfrmslTentai>([ok, &asked](TfrmslTentai* d) {
      asked = true;
      if (ok) {
        d->btDongyClick();
      } else {
        d->reject();
      }
    });
    ASSERT_TRUE(w.Open(model, kSourceSap2000Text));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(GlobalModel().WizardMode);
    EXPECT_EQ(GlobalModel().CombinationInputMode, ok ? kInputByLoadCaseNames : 0);
    EXPECT_EQ(w.main.action("MnTH_NSL_Ten")->isChecked(), ok);
    EXPECT_FALSE(w.main.action("MnTH_NSL_Nhom")->isChecked());
    EXPECT_EQ(GlobalModel().NodeCount(), 4u);
  }
}

using testing::DbFixture;
using testing::Row;

// A one-storey ETABS building as the program exports it to a database: two
// columns and a beam, under the name a user's export carries.
fs::path EtabsDatabase(const char* folder, bool withStoreys) {
  DbFixture f(withStoreys ? "tower" : "tower_nostorey");
  f.Table("Static Load Cases", {"LoadCase", "Type"}, {Row{"DEAD", "DEAD"}, Row{"LIVE", "LIVE"}});
  f.Table("Control Parameters", {"ProgramName", "Version", "CurrUnits"}, {Row{"ETABS", "9.0", "KN-m"}});
  if (withStoreys)
    f.Table("Story Data", {"Story", "Height", "Elevation"}, {Row{"STORY1", 3.5, 3.5}, Row{"BASE", 0.0, 0.0}});
  f.Table("Point Coordinates", {"Point", "X", "Y", "Z"}, {Row{"1", 0.0, 0.0, 0.0}, Row{"2", 6.0, 0.0, 0.0}});
  f.Table("Point Assignments Summary", {"Story", "Point", "Restraint"},
          {Row{"BASE", "1", "Fixed"}, Row{"BASE", "2", "Fixed"}, Row{"STORY1", "1", ""}, Row{"STORY1", "2", ""}});
  f.Table("Column Connectivity Data", {"Column", "PointI", "PointJ"}, {Row{"C1", "1", "1"}, Row{"C2", "2", "2"}});
  f.Table("Beam Connectivity Data", {"Beam", "PointI", "PointJ"}, {Row{"B1", "1", "2"}});
  f.Table("Frame Section Properties",
          {"SectionName", "Material", "AutoSelect", "c3", "c4", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb",
           "Area", "As2", "I33", "I22"},
          {Row{"C40X40", "CONC", "No", "", "", "Rectangular", 0.4, 0.4, 0, 0, 0, 0, 0, 0, 0, 0},
           Row{"B22X50", "CONC", "No", "", "", "Rectangular", 0.5, 0.22, 0, 0, 0, 0, 0, 0, 0, 0}});
  f.Table("Frame Section Assignments", {"Story", "Line", "LineType", "c3", "c4", "Section"},
          {Row{"STORY1", "C1", "Column", "", "", "C40X40"}, Row{"STORY1", "C2", "Column", "", "", "C40X40"},
           Row{"STORY1", "B1", "Beam", "", "", "B22X50"}});
  const std::vector<std::string> forces = {"Story", "Beam", "Load", "Loc", "P", "V2", "V3", "T", "M2", "M3"};
  f.Table("Beam Forces", forces, {Row{"STORY1", "B1", "DEAD", 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 2.0}});
  f.Table("Column Forces", forces, {Row{"STORY1", "C1", "DEAD", 0.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
  f.Table("Grid Lines", {"System", "Direction", "Label", "Ordinate"},
          {Row{"GLOBAL", "X", "B", 6.0}, Row{"GLOBAL", "X", "A", 0.0}});
  const fs::path target = fs::path(FreshFolder(folder).toStdString()) / (withStoreys ? "Tower.mdb" : "Broken.mdb");
  fs::copy_file(f.Path(), target);
  return target;
}

// The test database declares kN while the model information is accepted at its default tonnes.
const std::string kEtabsUnitsTold =
    "Tệp tin cơ sở dữ liệu khai báo đơn vị lực kN, khác đơn vị T của tệp tin dự án hoặc thông tin mô hình. Mô hình "
    "được đọc theo đơn vị của tệp tin (kN); hãy kiểm tra các số liệu của tệp tin dự án lập theo đơn vị T.";

TEST(FileMenu, AnEtabsDatabaseIsToldByItsTablesAndABrokenOneLeavesNothing) {
  MainWindowFixture w;
  const fs::path tower = EtabsDatabase("opening_etabs", true);
  // Chosen under the SAP2000 V8 filter: the database says it is ETABS.
  AcceptModelInformation();
  ASSERT_TRUE(w.Open(tower, kSourceSap2000V8));
  const Model& m = GlobalModel();
  // The database declares kN; the dialog's default tonnes give way to it, and the engineer is told.
  EXPECT_EQ(w.notices.notices, std::vector<std::string>{kEtabsUnitsTold});
  w.notices.notices.clear();
  EXPECT_EQ(m.SourceProgram, kSourceEtabs);
  EXPECT_EQ(m.ForceUnit, kForceKn);
  EXPECT_EQ(m.LengthUnit, kLengthM);
  EXPECT_EQ(m.LoadCaseCount, 2);
  EXPECT_EQ(m.NodeCount(), 4u);
  EXPECT_EQ(m.ElementCount(), 3u);
  ASSERT_EQ(m.GridLinesX.size(), 3u);
  EXPECT_EQ(m.GridLinesX[1].Label, "A");  // sorted
  EXPECT_EQ(m.ProjectFilePath, (tower.parent_path() / "Tower.ths").string());

  const auto recent = w.main.recentFiles();
  const fs::path broken = EtabsDatabase("opening_etabs_broken", false);
  AcceptModelInformation();
  w.notices.notices.clear();
  EXPECT_FALSE(w.Open(broken, kSourceEtabs));
  // Its units are read (and told) before the missing table stops it.
  EXPECT_EQ(w.notices.notices,
            (std::vector<std::string>{kEtabsUnitsTold, "Chưa xuất bảng dữ liệu tầng Story Data ra MDB."}));
  EXPECT_EQ(GlobalModel().ModelPath, tower.string());
  EXPECT_EQ(GlobalModel().ElementCount(), 3u);
  EXPECT_EQ(w.main.recentFiles(), recent);
  EXPECT_FALSE(w.progress.isVisible());
  EXPECT_FALSE(w.progress.running());
  EXPECT_TRUE(w.main.commandsEnabled());
}

TEST(FileMenu, EveryKindOpensThroughTheMenuIsDrawnAndListed) {
  MainWindowFixture w;
  SetModelRedraw([&w] {
    w.main.Ve();
    w.main.MnXem_3DClick();
  });
  DbFixture v9("opening_menu_v9");
  v9.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"}, {Row{"DEAD", "LinStatic", "Zero"}});
  v9.Table("Joint Coordinates", {"Joint", "CoordSys", "CoordType", "GlobalX", "GlobalY", "GlobalZ"},
           {Row{1, "GLOBAL", "Cartesian", 0.0, 0.0, 0.0}, Row{2, "GLOBAL", "Cartesian", 0.0, 0.0, 3.2}});
  v9.Table("Grid Lines", {"CoordSys", "AxisDir", "GridID", "XRYZCoord"}, {Row{"GLOBAL", "X", "A", 0.0}});
  const fs::path data = fs::path(ZEB_SOURCE_DIR) / "import/tests/data";
  const struct {
    const char* name;
    fs::path path;
    int kind;
    std::size_t joints, elements;
    std::vector<std::string> notices;
  } cases[] = {
      {"SAP90", data / "sap90_frame.sap", kSourceSap90, 8, 5, {}},
      {"STAAD-III", data / "staad_frame.std", kSourceStaad, 5, 4, {}},
      {"QIX", data / "qix_frame.qix", kSourceQix, 0, 0, {}},
      {"SAP2000 7.42", kExample / "FRAMES.S2K", kSourceSap2000Text, 4, 3, {}},
      // A database without a table that was asked for opens with what it has.
      {"SAP2000 V9", v9.Path(), kSourceSap2000V9, 2, 0, {"Chưa xuất dữ liệu Connectivity - Frame ra MDB"}},
      {"ETABS", EtabsDatabase("opening_menu_etabs", true), kSourceEtabs, 4, 3, {kEtabsUnitsTold}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.notices.notices.clear();
    if (c.kind != kSourceSap2000Text) AcceptModelInformation();
    ASSERT_TRUE(w.Open(c.path, c.kind));
    const Model& m = GlobalModel();
    EXPECT_EQ(w.notices.notices, c.notices);
    EXPECT_EQ(m.SourceProgram, c.kind);
    EXPECT_EQ(m.NodeCount(), c.joints);
    EXPECT_EQ(m.ElementCount(), c.elements);
    // Every element is drawn (labels and marks besides).
    EXPECT_GE(w.main.modelDocument().Entities().size(), c.elements);
    std::ifstream sys(fs::path(m.WorkingDir) / "zeb.sys");
    std::string line;
    std::getline(sys, line);
    EXPECT_EQ(line, (c.path.parent_path() / c.path.stem()).string() + ".dlt\r");
    EXPECT_EQ(w.main.recentFiles().front(), c.path.string());
    EXPECT_FALSE(w.progress.isVisible());
  }
  EXPECT_EQ(w.main.recentFiles().size(), 4u);  // the list keeps four
  SetModelRedraw(nullptr);
}

// Exit ends at once; the work files of a frame drawing still running (from
// this program or another) stay where that run keeps them.
TEST(FileMenu, ExitLeavesTheWorkFilesOfARunningFrameDrawingAlone) {
  MainWindowFixture w;
  const fs::path folder = MakePrivateWorkFolder();
  ASSERT_FALSE(folder.empty());
  for (const char* name : {"vaskha.$$$", "mcdc.dxf"}) std::ofstream(folder / name) << "x\n";
  // Exit ends the event loop it runs in.
  QTimer::singleShot(0, [&w] { w.main.action("MnTep_Ketthuc")->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  for (const char* name : {"vaskha.$$$", "mcdc.dxf"}) EXPECT_TRUE(fs::exists(folder / name)) << name;
  fs::remove_all(folder);
}

TEST(FileMenu, ExportWritesTheModelViewAsADxfThatAnIndependentReaderAuditsClean) {
  MainWindowFixture w;
  CadDocument doc;
  SetupDrawingStyles(doc, 1000);
  CadRef line;
  DrawLine(doc, line, 0, 0, 0, 6000, 0, 3000);
  CadRef text;
  DrawText(doc, "C1", text, 3000, 1500, 250);
  auto* view = new DrawingView;
  view->setDocument(&doc);
  w.main.setModelView(view);
  const QString folder = FreshFolder("opening_export");
  QString caption, button;
  WhenFileDialogShown([&folder, &caption, &button](TfrmHTMoGhi* d) {
    caption = d->windowTitle();
    button = d->findChild<QPushButton*>("bbOK")->text();
    d->setFolder(folder);
    d->fileNameBox()->setText("Khung.DWG");
    d->bbOKClick();
  });
  w.main.action("MnTep_XuatKq_AutoCAD")->trigger();
  // A dialog for writing a file, which then goes back to opening.
  EXPECT_EQ(caption, "Ghi tệp tin");
  EXPECT_EQ(button, "&Ghi");
  EXPECT_EQ(w.main.fileDialog()->windowTitle(), "Mở tệp tin.");
  const fs::path written = fs::path(folder.toStdString()) / "Khung.dxf";
  ASSERT_TRUE(fs::exists(written));
  EXPECT_FALSE(fs::exists(fs::path(folder.toStdString()) / "Khung.DWG"));
  const DxfAudit a = AuditDxfFile(written);
  EXPECT_EQ(a.CadKindCount("VDLINE"), 1);
  if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_EQ(a.errors, 0) << a.output;
  EXPECT_EQ(a.Kind("LINE"), 1) << a.output;
}

// Every example beside the portal, copied out of the source tree and opened
// as a newcomer opens it: File > Open, its folder, its file type and its
// name in the program's file dialog.
TEST(FileMenu, EveryExampleOpensThroughTheMenuWithItsJointsAndElements) {
  MainWindowFixture w;
  SetModelRedraw([&w] { w.main.Ve(); });
  const fs::path examples = fs::path(ZEB_SOURCE_DIR) / "examples";
  const struct {
    const char* folder;
    const char* file;
    int filter;  // position in the file-type list
    int kind;
    std::size_t joints, elements;
    int loadCases;
    const char* output;  // the analysis output beside the model, "" for none
  } cases[] = {
      {"sap2000-portal", "FRAMES.S2K", 3, kSourceSap2000Text, 4, 3, 2, "FRAMES.OUT"},
      // two storeys, one bay: 6 joints, 4 columns and 2 beams; dead and live
      {"sap90-frame", "KHUNG2T", 0, kSourceSap90, 6, 6, 2, "KHUNG2T.F3F"},
      // one storey, one bay: 2 columns and a beam; dead and live (their sum is
      // the output's combination)
      {"staad-frame", "KHUNG.STD", 1, kSourceStaad, 4, 3, 2, "KHUNG.ANL"},
      // a QIX model gives its load-case count only
      {"qix-frame", "KHUNG.QIX", 2, kSourceQix, 0, 0, 3, ""},
      {"sap2000-database", "KHUNG_V9.mdb", 6, kSourceSap2000V9, 6, 6, 2, ""},
      // 4 points on 3 levels; 4 columns and 4 beams on each of 2 storeys
      {"etabs-database", "NHA2TANG.mdb", 5, kSourceEtabs, 12, 16, 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const QString folder = FreshFolder(c.folder);
    for (const auto& entry : fs::directory_iterator(examples / c.folder))
      fs::copy_file(entry.path(), fs::path(folder.toStdString()) / entry.path().filename());
    w.notices.notices.clear();
    WhenFileDialogShown([&c, &folder](TfrmHTMoGhi* d) {
      d->setFolder(folder);
      d->setFilterIndex(c.filter);
      EXPECT_TRUE(d->listedNames().contains(c.file));
      d->fileNameBox()->setText(c.file);
      d->bbOKClick();
    });
    if (c.kind != kSourceSap2000Text) AcceptModelInformation();
    w.main.action("MnTep_Mo")->trigger();
    const Model& m = GlobalModel();
    EXPECT_TRUE(w.notices.notices.empty()) << ::testing::PrintToString(w.notices.notices);
    EXPECT_EQ(m.ModelPath, folder.toStdString() + "/" + c.file);
    EXPECT_EQ(m.SourceProgram, c.kind);
    EXPECT_EQ(m.NodeCount(), c.joints);
    EXPECT_EQ(m.ElementCount(), c.elements);
    EXPECT_EQ(m.LoadCaseCount, c.loadCases);
    if (*c.output) {
      EXPECT_EQ(fs::path(m.AnalysisDataPath).filename(), c.output);
      EXPECT_TRUE(fs::exists(m.AnalysisDataPath));
    }
    EXPECT_GE(w.main.modelDocument().Entities().size(), c.elements);
  }
  SetModelRedraw(nullptr);
}

// The example databases are built from the SQL beside them; the two stay
// the same.
TEST(Examples, EachDatabaseHoldsTheTablesOfItsSqlText) {
  const fs::path examples = fs::path(ZEB_SOURCE_DIR) / "examples";
  for (const char* name : {"sap2000-database/KHUNG_V9", "etabs-database/NHA2TANG"}) {
    SCOPED_TRACE(name);
    std::ifstream sql(examples / (std::string(name) + ".sql"));
    ASSERT_TRUE(sql.good());
    std::vector<std::string> tables;
    for (std::string line; std::getline(sql, line);) {
      const std::string head = "CREATE TABLE \"";
      if (line.rfind(head, 0) == 0) tables.push_back(line.substr(head.size(), line.find('"', head.size()) - head.size()));
    }
    std::string error;
    auto database = db::OpenDatabase(examples / (std::string(name) + ".mdb"), &error);
    ASSERT_TRUE(database) << error;
    std::vector<std::string> held = database->UserTables();
    std::sort(held.begin(), held.end());
    std::sort(tables.begin(), tables.end());
    EXPECT_EQ(held, tables);
  }
}

TEST(FileMenu, TheModelInformationHelpOpensItsTopic) {
  MainWindowFixture w;
  testing_support::UrlCatcher catcher;
  WhenModalShown<TfrmDonvi>([](TfrmDonvi* d) {
    d->findChild<QAbstractButton*>("BtnHelp")->click();
    d->Chstep()->setChecked(false);
    d->BtnOKClick();
  });
  const fs::path model = fs::path(FreshFolder("help_qix").toStdString()) / "KHUNG.QIX";
  fs::copy_file(fs::path(ZEB_SOURCE_DIR) / "examples/qix-frame/KHUNG.QIX", model);
  ASSERT_TRUE(w.Open(model, kSourceQix));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_TRUE(catcher.urls[0].toString().endsWith("help/tep-tin.html#topic-6"));
}

TEST(FileMenu, PrintingWithoutAPrinterSaysSo) {
  MainWindowFixture w;
  // A printer that is not there cannot be opened.
  QPrinter missing(QPrinter::HighResolution);
  missing.setPrinterName("zeb-no-such-printer");
  EXPECT_FALSE(PrintModelDrawing(w.main, missing));
  EXPECT_EQ(w.notices.notices, std::vector<std::string>{"Không in được."});
  // The menu command on a machine without printers says the same.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  w.notices.notices.clear();
  w.main.action("MnTep_inDH")->trigger();
  EXPECT_EQ(w.notices.notices, std::vector<std::string>{"Không in được."});
}

}  // namespace
}  // namespace zeb
