#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressBar>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <cerrno>
#include <clocale>
#include <system_error>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/ui/about_box.h"
#include "app/ui/file_dialog.h"
#include "app/ui/help.h"
#include "app/ui/launcher.h"
#include "app/ui/main_window.h"
#include "app/ui/notice_window.h"
#include "app/ui/page_preview.h"
#include "app/ui/profile.h"
#include "app/ui/progress_window.h"
#include "app/ui/report_window.h"
#include "app/ui/unit_dialog.h"
#include "app/version_text.h"
#include "app_environment.h"
#include "core/engineering_tables.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/tests/special_files.h"

namespace zeb {
namespace {

using testing_support::FreshFolder;

// Runs `check` on the next modal dialog of type T once it is shown.
template <typename T>
void WhenModalShown(std::function<void(T*)> check) {
  QTimer::singleShot(0, [check] {
    for (int attempt = 0; attempt < 200; ++attempt) {
      if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
        check(dialog);
        return;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ADD_FAILURE() << "no modal window appeared";
  });
}

// --- numbers ---------------------------------------------------------------------

TEST(Startup, NumbersUseAPointUnderAGermanLocale) {
  if (!testing_support::GermanLocaleInstalled()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(testing_support::NumberBeforeConventions(), "1,50");  // the locale really uses a comma
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  EXPECT_STREQ(text, "1.50");
  EXPECT_DOUBLE_EQ(std::strtod("2.25", nullptr), 2.25);
  EXPECT_EQ(QLocale().toString(1.5), "1.5");
  EXPECT_EQ(QLocale().decimalPoint(), ".");
  bool ok = false;
  EXPECT_DOUBLE_EQ(QLocale().toDouble("1234.5", &ok), 1234.5);
  EXPECT_TRUE(ok);
  TfrmDoidv dialog;
  dialog.fromList()->setCurrentIndex(3);  // KN
  dialog.toList()->setCurrentIndex(1);    // Kg
  EXPECT_EQ(dialog.result(), "101.971618652344");
}

// --- main window -------------------------------------------------------------------

TEST(MainWindow, MenuBarInOrder) {
  TfrmMain main;
  QStringList titles;
  for (QAction* a : main.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&Tệp tin", "&Xem", "&Chọn", "Tổ &hợp nội lực", "Thiết &kế kiểm tra", "&Bản vẽ",
                                 "&Móng", "Tải trọng", "Thư &viện thiết kế", "Vật liệ&u", "Tiêu chuẩ&n",
                                 "Trợ &giúp"}));
  EXPECT_FALSE(main.action("mnTaiTrong")->isEnabled());  // a menu without commands
}

// A long operation disables the commands and enables them again afterwards:
// the menus come back, the menu without commands stays disabled.
TEST(MainWindow, TheMenuWithoutCommandsStaysDisabledAfterALongOperation) {
  TfrmMain main;
  for (int round = 1; round <= 2; ++round) {
    main.setCommandsEnabled(false);
    main.setCommandsEnabled(true);
    for (QAction* a : main.menuBar()->actions())
      EXPECT_EQ(a->isEnabled(), a != main.action("mnTaiTrong")) << a->text().toStdString() << " round " << round;
  }
}

TEST(MainWindow, CommandsCarryTheirTextsAndOnlyBuiltOnesAreEnabled) {
  TfrmMain main;
  struct Case {
    const char* name;
    const char* text;
    const char* hint;
    bool enabled;
  };
  const Case cases[] = {
      {"MnTep_Mo", "&Mở tệp", "Mở tệp tin SAP,STAAD...", false},
      {"MnTep_XuatKq_MDB", "Ms Access (*.MDB)", "Xuuất kết quả ra Access", false},
      {"MnTep_Ketthuc", "&Kết thúc", "Kết thúc chương trình.", true},
      {"MnXem_ZoomOut", "Thu giảm một lần", "", true},
      {"MnChon_Chon_TamZ", "Tấm song song  trục Z", "", true},
      {"MnChon_HuyChon_CS", "Điểm, cửa sổ ", "", true},
      {"MnTH_NSL_Nhom", "Th&eo nhóm tải tác động", "", false},
      {"MnTohopNL_KqTinh_nldhtam", "Nội lực dài hạn tấm", "", false},
      {"MnThKe_KQ_Cot_P3", "Phương &3", "", false},
      {"MnThKe_KQ_DH_SanCTM22t", "Cốt thép sàn M22-", "", false},
      {"mnDXF_Khung", "&Khung", "", false},
      {"mnBanVe_ChuyenVOREX", "Chuyển VOREX", "Chuyển bản vẽ  sang VOREX", false},
      {"mnMong_Tdcoc", "Tiết dện cọc", "Nhập tiế diện cọc.", false},
      {"mnXemKQTH_DoHoa_NLcoc", "Phản lực, ứng suất, lún móng", "", false},
      {"mnThuvien_TaiTrong_DongDat_SNIP", "Tải động đất theo TCXD 198:1997", "", false},
      {"mnThuvien_TienIch_Doidv", "Đổi đơn &vị", "", true},
      {"mnThuvien_TienIch_Maytinh", "&Máy tính ", "", true},
      {"mntsBetong", "&Bê tông", "", false},
      {"MnTieuChuan_BTCT_3562005bs", "TCXDVN 356:2005 (Dầm)+BS8110 (Cột).", "Chọn TCXDVN 356:2005 (Dầm)+BS8110 (Cột).",
       false},
      {"MnTieuChuan_Thep_3022005", "TCXDVN 338:2005",
       "Chọn tiêu chuẩn thiết kế kiểm tra cấu kiện thép TCXDVN 338:2005", false},
      {"mntgNoidung", "&Nội dung", "", true},
      {"mntgTructuyen", "&Trực tuyến", "", false},
      {"mntgTacgia", "&Về tác giả và chương trình", "", true},
  };
  for (const Case& c : cases) {
    QAction* a = main.action(c.name);
    ASSERT_NE(a, nullptr) << c.name;
    EXPECT_EQ(a->objectName(), c.name);
    EXPECT_EQ(a->text(), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(a->statusTip(), QString::fromUtf8(c.hint)) << c.name;
    EXPECT_EQ(a->isEnabled(), c.enabled) << c.name;
  }
  EXPECT_EQ(main.action("no such command"), nullptr);
}

TEST(MainWindow, ToolbarButtonsFollowTheirCommand) {
  TfrmMain main;
  QAction* button = main.action("btOpen");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Open");
  EXPECT_EQ(button->toolTip(), "Mở bài toán cũ");
  EXPECT_FALSE(button->isEnabled());
  int runs = 0;
  main.setCommand("MnTep_Mo", [&runs] { ++runs; });
  EXPECT_TRUE(main.action("MnTep_Mo")->isEnabled());
  EXPECT_TRUE(button->isEnabled());
  button->trigger();
  main.action("MnTep_Mo")->trigger();
  EXPECT_EQ(runs, 2);
  // The slab buttons run the commands the old program bound them to.
  EXPECT_EQ(main.action("btThepD2")->toolTip(), "Kết quả thiết kế sàn với  M22 dương");
  int slab = 0;
  main.setCommand("MnThKe_KQ_DH_SanCTM11t", [&slab] { ++slab; });
  main.action("btThepD2")->trigger();
  EXPECT_EQ(slab, 1);
  // The left toolbar of selections.
  auto* draw = main.findChild<QToolBar*>("DrawToolbar");
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(main.toolBarArea(draw), Qt::LeftToolBarArea);
}

TEST(MainWindow, FirstShowingSetsCaptionAndWorkingDirectory) {
  const QString work = FreshFolder("work");
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work));
  {
    TfrmMain main;
    EXPECT_TRUE(main.WorkingDir().isEmpty());
    GlobalModel().BarDisplay = {1, 0, 1, 1};
    GlobalModel().PlateDisplay = {1, 0, 1, 1};
    main.show();
    EXPECT_EQ(GlobalModel().BarDisplay, (std::array<std::uint8_t, 4>{0, 1, 0, 1}));
    EXPECT_EQ(GlobalModel().PlateDisplay, (std::array<std::uint8_t, 4>{0, 1, 0, 1}));  // the fill keeps its value
    EXPECT_EQ(QDir(QString::fromStdString(GlobalModel().WorkingDir)).canonicalPath(), QDir(work).canonicalPath());
    EXPECT_EQ(main.windowTitle(), QString::fromStdString(MainWindowCaption()));
    EXPECT_TRUE(main.windowTitle().startsWith("ZEB - version "));
    EXPECT_EQ(QDir(main.WorkingDir()).canonicalPath(), QDir(work).canonicalPath());
    // A later change of folder does not move the working directory.
    QDir::setCurrent(before);
    main.hide();
    main.show();
    EXPECT_EQ(QDir(main.WorkingDir()).canonicalPath(), QDir(work).canonicalPath());
  }
  QDir::setCurrent(before);
}

TEST(MainWindow, FirstShowingWritesTheTablesIntoAnEmptyWorkingDirectory) {
  ScopedNoticeRecorder notices;
  const QString work = FreshFolder("tables");
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work));
  ASSERT_TRUE(QDir(work).isEmpty());
  {
    TfrmMain main;
    EXPECT_TRUE(QDir(work).isEmpty());  // nothing before the first showing
    main.show();
  }
  QDir::setCurrent(before);
  for (const char* file : {kConcrete5574File, kConcrete356File, kRebarFile, kPlateSteelFile, kISectionFile,
                           kEqualAngleFile, kUnequalAngleFile, kChannelFile, kPhiEFile}) {
    const QFileInfo info(work + "/" + file);
    EXPECT_TRUE(info.isFile()) << file;
    EXPECT_GT(info.size(), 0) << file;
  }
  EXPECT_GT(GlobalEngineeringTables().ChannelTable.size(), 1u);
}

TEST(MainWindow, StatusBarShowsHintsOrReady) {
  TfrmMain main;
  EXPECT_EQ(main.hintText(), "Sẵn sàng");
  QStatusTipEvent tip(QStringLiteral("Mở tệp tin SAP,STAAD..."));
  QApplication::sendEvent(&main, &tip);
  EXPECT_EQ(main.hintText(), "Mở tệp tin SAP,STAAD...");
  QStatusTipEvent none{QString()};
  QApplication::sendEvent(&main, &none);
  EXPECT_EQ(main.hintText(), "Sẵn sàng");
  main.setModelPath("/m/KHUNG.S2K");
  EXPECT_EQ(main.findChild<QLabel*>("StatusPanel1")->text(), "/m/KHUNG.S2K");
  EXPECT_FALSE(main.viewProgress()->isTextVisible());
}

// --- recent files ---------------------------------------------------------------------

TEST(RecentFiles, SurviveARestart) {
  QFile::remove(ProfileFilePath());
  {
    TfrmMain main;
    EXPECT_TRUE(main.recentFiles().empty());
    EXPECT_FALSE(main.action("MRUList1")->isVisible());
    main.addRecentFile("/công trình/KHUNG.S2K");
  }
  {
    QSettings profile(ProfileFilePath(), QSettings::IniFormat);
    EXPECT_EQ(profile.value("Files/File1").toString(), "/công trình/KHUNG.S2K");
    EXPECT_FALSE(profile.contains("Files/File2"));  // only File1 after one opening
  }
  {
    TfrmMain main;
    main.addRecentFile("/m/B&C.mdb");
  }
  TfrmMain main;
  EXPECT_EQ(main.recentFiles(), (std::vector<std::string>{"/m/B&C.mdb", "/công trình/KHUNG.S2K"}));
  EXPECT_EQ(main.action("MRUList1")->text(), "&1 /m/B&&C.mdb");
  QAction* second = main.action("MRUList2");
  EXPECT_TRUE(second->isVisible());
  EXPECT_TRUE(second->text().contains("/công trình/KHUNG.S2K"));
  EXPECT_FALSE(second->isEnabled());  // nothing opens models yet
  QString opened;
  main.setRecentFileHandler([&opened](const QString& path) { opened = path; });
  EXPECT_TRUE(second->isEnabled());
  second->trigger();
  EXPECT_EQ(opened, "/công trình/KHUNG.S2K");
}

TEST(RecentFiles, EmptyKeysAreNoEntries) {
  {
    QSettings profile(ProfileFilePath(), QSettings::IniFormat);
    profile.clear();
    profile.setValue("Files/File1", "");
    profile.setValue("Files/File2", "/m/A.STD");
  }
  TfrmMain main;
  EXPECT_EQ(main.recentFiles(), std::vector<std::string>{"/m/A.STD"});
  EXPECT_TRUE(ProfileFilePath().endsWith("/zeb/ZEBcfg.ini"));
  EXPECT_TRUE(ProfileFilePath().startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))));
}

// --- launcher -----------------------------------------------------------------------

std::filesystem::path Probe() { return ProgramFolder() / "zeb_launch_probe"; }

TEST(Launcher, ReportsTheExitStatusOfAProgramBesideIt) {
  ASSERT_TRUE(std::filesystem::exists(Probe()));
  const QString work = FreshFolder("launch");
  struct Case {
    std::vector<std::string> arguments;
    bool ok;
    int exitCode;
  };
  const Case cases[] = {{{}, true, 0}, {{"exit=3"}, true, 3}, {{"crash"}, false, -1}};
  for (const Case& c : cases) {
    const LaunchResult result = RunProgramAndWait(Probe(), c.arguments, work.toStdString(), true);
    EXPECT_EQ(result.ok, c.ok) << (c.arguments.empty() ? "" : c.arguments[0]);
    if (c.ok) {
      EXPECT_EQ(result.exitCode, c.exitCode);
    }
  }
  // A failing exit code still counts as started and ended.
  EXPECT_TRUE(RunAndWait("zeb_launch_probe", work.toStdString(), true, {"exit=7", "mark"}));
  EXPECT_TRUE(QFile::exists(work + "/probe.mark"));  // ran in the working folder
}

TEST(Launcher, RefusesWhatIsNotAProgramBesideIt) {
  ScopedNoticeRecorder notices;
  const std::string work = FreshFolder("refuse").toStdString();
  EXPECT_FALSE(RunAndWait("no-such-program", work, true));
  EXPECT_FALSE(RunAndWait("../bin/zeb_launch_probe", work, true));
  EXPECT_FALSE(RunAndWait("/bin/true", work, true));
  EXPECT_FALSE(RunProgramAndWait("relative/prog", {}, work, true).ok);
  EXPECT_TRUE(notices.notices.empty());
}

TEST(Launcher, WindowsKeepWorkingWhileItWaits) {
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(20);
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(RunProgramAndWait(Probe(), {"sleep=400"}, FreshFolder("wait").toStdString(), true).ok);
  EXPECT_GE(clock.elapsed(), 350);
  EXPECT_GE(ticks, 5);
}

TEST(Launcher, WaitLastsWhileALeftProcessHoldsTheOutput) {
  QElapsedTimer clock;
  clock.start();
  const LaunchResult result = RunProgramAndWait(Probe(), {"orphan=600", "exit=2"}, FreshFolder("orphan").toStdString(), true);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_GE(clock.elapsed(), 550);
}

TEST(Launcher, AProgramWaitingForInputIsNotLeftHanging) {
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(RunProgramAndWait("/bin/cat", {}, FreshFolder("input").toStdString(), true).ok);
  EXPECT_LT(clock.elapsed(), 5000);
}

TEST(Launcher, WithoutWaitReturnsAtOnce) {
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(RunProgramAndWait(Probe(), {"sleep=2000"}, FreshFolder("nowait").toStdString(), false).ok);
  EXPECT_LT(clock.elapsed(), 1500);
  EXPECT_FALSE(RunProgramAndWait(ProgramFolder() / "no-such-program", {}, "/", false).ok);
}

// --- report window --------------------------------------------------------------------

const char kReport[] =
    "BẢNG TỔ HỢP NỘI LỰC THANH\n"
    "  Phần tử   Mặt cắt        M33          Q22            N\n"
    "        1      0.00     -12.345        3.210      -45.678\n"
    "Ghi chú: lực dọc tính bằng Tấn, mô men bằng Tấn.m; Ø16 a200\n";

TEST(ReportWindow, OpensSavesAndPrintsAVietnameseReport) {
  const QString folder = FreshFolder("report");
  const QString path = folder + "/KHUNG.th";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kReport);
  }
  TfrmMain main;
  TForm3 report;
  main.setLongLivedWindows(nullptr, &report, nullptr);
  ASSERT_TRUE(main.OpenReport(path));
  EXPECT_TRUE(report.isVisible());
  EXPECT_EQ(report.editor()->toPlainText(), QString::fromUtf8(kReport));
  EXPECT_EQ(report.windowTitle(), "KHUNG.th - Soạn thảo.");

  // Edit, save, read back byte for byte.
  QTextCursor cursor(report.editor()->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("Kết thúc.");
  const QString saved = folder + "/KHUNG-sua.th";
  ASSERT_TRUE(report.saveToFile(saved));
  QFile back(saved);
  ASSERT_TRUE(back.open(QIODevice::ReadOnly));
  EXPECT_EQ(back.readAll(), QByteArray(kReport) + "Kết thúc.");
  EXPECT_FALSE(report.editor()->document()->isModified());
  EXPECT_EQ(report.documentFile(), saved);

  const QString html = folder + "/KHUNG.html";
  ASSERT_TRUE(report.saveToFile(html));
  QFile htmlFile(html);
  ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
  const QByteArray htmlBytes = htmlFile.readAll();
  EXPECT_TRUE(htmlBytes.contains("<html"));
  EXPECT_TRUE(htmlBytes.contains("Kết thúc."));

  const QString pdf = folder + "/KHUNG.pdf";
  ASSERT_TRUE(report.printToPdf(pdf));
  QFile pdfFile(pdf);
  ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdfFile.read(5).startsWith("%PDF-"));
  EXPECT_GT(pdfFile.size(), 1000);
  // Printing keeps the 20 mm margins.
  const QMarginsF margins = report.printer()->pageLayout().margins(QPageLayout::Millimeter);
  EXPECT_NEAR(margins.left(), 20, 0.01);
  EXPECT_NEAR(margins.top(), 20, 0.01);
}

TEST(ReportWindow, EverySaveReplacesTheFileWholeOrNotAtAll) {
  const QString folder = FreshFolder("report-replace");
  QDir(folder).mkpath("kept");
  TForm3 report;
  report.editor()->setPlainText(QString::fromUtf8(kReport).repeated(40));  // about 8 kB
  for (const char* suffix : {"odt", "th", "html", "pdf"}) {
    SCOPED_TRACE(suffix);
    // The report kept elsewhere, reached through a link.
    const QString target = folder + "/kept/KHUNG." + suffix;
    const QString link = folder + "/KHUNG." + suffix;
    const QByteArray old(3000, 'o');
    {
      QFile file(target);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(target, link));
    const auto save = [&] { return std::string(suffix) == "pdf" ? report.printToPdf(link) : report.saveToFile(link); };
    const auto content = [&] {
      QFile file(target);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    // A disk that fills up part way leaves the old report as it was.
    ScopedNoticeRecorder notices;
    {
      testfiles::FileSizeLimit full(1000);
      EXPECT_FALSE(save());
    }
    EXPECT_EQ(content(), old);

    ASSERT_TRUE(save());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    const QByteArray written = content();
    EXPECT_NE(written, old);
    EXPECT_TRUE(std::string(suffix) != "odt" || written.startsWith("PK")) << "an OpenDocument file is a zip";
    EXPECT_EQ(std::filesystem::status(target.toStdString()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(QDir(folder + "/kept").entryList(QDir::Files | QDir::Hidden).size(), 1);
    QFile::remove(link);
    QFile::remove(target);
  }
}

TEST(ReportWindow, APipeIsNoReportAndIsNotWaitedOn) {
  const QString folder = FreshFolder("report-pipe");
  const std::filesystem::path pipe = (folder + "/KHUNG.th").toStdString();
  ASSERT_TRUE(testfiles::MakePipe(pipe));
  TForm3 report;
  report.editor()->setPlainText("kept");
  bool loaded = true;
  EXPECT_TRUE(testfiles::FinishesWithin(5, pipe, [&] { loaded = report.loadTextFile(QString::fromStdString(pipe.string())); }));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(report.editor()->toPlainText(), "kept");
}

TEST(ReportWindow, AReportAskedForByAModalCalculatorCanBeReadAndClosedAboveIt) {
  const QString path = FreshFolder("modal") + "/GIO.TXT";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kReport);
  }
  TfrmMain main;
  TForm3 report;
  main.setLongLivedWindows(nullptr, &report, nullptr);
  QDialog calculator(&main);
  QWidget* above = nullptr;
  QWidget* afterClose = nullptr;
  QTimer::singleShot(0, &calculator, [&] {
    EXPECT_TRUE(main.OpenReport(path));
    above = QApplication::activeModalWidget();
    report.close();
    afterClose = QApplication::activeModalWidget();
    calculator.reject();
  });
  calculator.exec();
  // The report took the input above the calculator and gave it back on closing.
  EXPECT_EQ(above, &report);
  EXPECT_EQ(afterClose, &calculator);
  EXPECT_FALSE(report.isVisible());

  // Opened from the main window again, it stands beside it.
  ASSERT_TRUE(main.OpenReport(path));
  EXPECT_TRUE(report.isVisible());
  EXPECT_EQ(report.windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ReportWindow, MissingReportGivesTheMessage) {
  ScopedNoticeRecorder notices;
  TfrmMain main;
  TForm3 report;
  main.setLongLivedWindows(nullptr, &report, nullptr);
  const QString path = FreshFolder("missing") + "/KHUNG.thn";
  EXPECT_FALSE(main.OpenReport(path));
  EXPECT_FALSE(report.isVisible());
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không mở được tệp tin " + path.toStdString());
}

TEST(ReportWindow, ReadsOtherEncodingsAndTheStartPage) {
  const QString folder = FreshFolder("encodings");
  TForm3 report;
  {
    QFile file(folder + "/utf16.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString text = QStringLiteral("Cột C1");
    file.write("\xFF\xFE");
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  }
  ASSERT_TRUE(report.loadTextFile(folder + "/utf16.txt"));
  EXPECT_EQ(report.editor()->toPlainText(), "Cột C1");
  {
    // A report of an older version in VN3 (á B8, ư AD, ơ AC), read as the
    // project file reads it, not as Latin-1 ("M¸c").
    QFile file(folder + "/vn3.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("M\xB8\x63 300# c\xAD\xACng");
  }
  ASSERT_TRUE(report.loadTextFile(folder + "/vn3.txt"));
  EXPECT_EQ(report.editor()->toPlainText(), "Mác 300# cương");
  EXPECT_FALSE(report.loadTextFile(folder + "/none.txt"));
  const QString start = QString::fromStdString((ProgramFolder() / "readme.html").string());
  ASSERT_TRUE(QFile::exists(start)) << start.toStdString();
  ASSERT_TRUE(report.loadStartPage(start));
  EXPECT_TRUE(report.editor()->toPlainText().contains("Soạn thảo"));
}

TEST(ReportWindow, EveryMenuOfTheEditorIsThere) {
  TForm3 report;
  QStringList menus;
  for (QAction* a : report.menuBar()->actions()) menus << a->menu()->objectName();
  EXPECT_EQ(menus, (QStringList{"mitFile", "mitEdit", "mitFont", "mitPara", "mitFormat", "mitInsert", "mitTable"}));
  for (const char* name : {"rvActionNew1", "rvActionOpen1", "rvActionSave1", "rvActionSaveAs1", "rvActionExport1",
                           "rvActionPageSetup1", "rvActionPrintPreview1", "rvActionPrint1", "mitExit",
                           "rvActionPasteSpecial1", "rvActionInsertPageBreak1", "rvActionAllCaps1",
                           "rvActionLineSpacing150", "rvActionInsertSymbol1", "rvActionTableMergeCells1",
                           "rvActionTableCellNoBorders1"})
    EXPECT_NE(report.action(name), nullptr) << name;
}

TEST(ReportWindow, MenusSpeakVietnameseLikeEveryOtherMenu) {
  TForm3 report;
  QStringList titles;
  for (QAction* a : report.menuBar()->actions()) titles << a->text();
  EXPECT_EQ(titles, (QStringList{"&Tệp", "&Sửa", "&Phông chữ", "Đ&oạn văn", "Định &dạng", "&Chèn", "&Bảng"}));
  const struct {
    const char* name;
    const char* text;
  } items[] = {{"rvActionOpen1", "&Mở..."},          {"rvActionSave1", "&Ghi"},
               {"rvActionPrintPreview1", "&Xem trước khi in"}, {"mitExit", "&Kết thúc"},
               {"rvActionFind1", "&Tìm..."},          {"rvActionBold1", "&Đậm"},
               {"rvActionInsertTable1", "&Chèn bảng..."}, {"rvActionTableMergeCells1", "&Gộp ô"}};
  for (const auto& item : items) {
    ASSERT_NE(report.action(item.name), nullptr) << item.name;
    EXPECT_EQ(report.action(item.name)->text(), QString::fromUtf8(item.text)) << item.name;
  }
}

// --- message window --------------------------------------------------------------------

TEST(NoticeWindow, ShowsTheTextAndWaitsForTheButton) {
  NoticeWindowSink sink;
  SetNoticeSink(&sink);
  QStringList seen;
  WhenModalShown<TfrmThongbao>([&seen](TfrmThongbao* w) {
    seen << w->windowTitle() << w->text() << w->okButton()->text();
    w->okButton()->click();
  });
  ShowNotice("Không mở được tệp tin /m/KHUNG.S2K");
  WhenModalShown<TfrmThongbao>([&seen](TfrmThongbao* w) {
    seen << w->text();
    w->reject();  // the close box returns alike
  });
  ShowNotice("");
  SetNoticeSink(nullptr);
  EXPECT_EQ(seen, (QStringList{"Thông báo.", "Không mở được tệp tin /m/KHUNG.S2K", "&Nhận", ""}));
}

TEST(NoticeWindow, QuestionIsYesOnlyByItsYesButton) {
  NoticeWindowSink sink;
  SetNoticeSink(&sink);
  QStringList seen;
  WhenModalShown<TfrmThongbao>([&seen](TfrmThongbao* w) {
    seen << w->text() << w->okButton()->text() << w->noButton()->text();
    w->okButton()->click();
  });
  const bool yes = AskQuestion("Tiếp tục?");
  WhenModalShown<TfrmThongbao>([](TfrmThongbao* w) { w->noButton()->click(); });
  const bool no = AskQuestion("Tiếp tục?");
  WhenModalShown<TfrmThongbao>([](TfrmThongbao* w) { w->reject(); });  // Esc, the close box
  const bool closed = AskQuestion("Tiếp tục?");
  SetNoticeSink(nullptr);
  EXPECT_EQ(seen, (QStringList{"Tiếp tục?", "&Có", "&Không"}));
  EXPECT_TRUE(yes);
  EXPECT_FALSE(no);
  EXPECT_FALSE(closed);
}

// --- progress window ----------------------------------------------------------------------

TEST(ProgressWindow, OperationRunsToItsEndWithCommandsOff) {
  TfrmMain main;
  Tfrmtiendo progress(&main);
  progress.setBusyHandler([&main](bool busy) { main.setCommandsEnabled(!busy); });
  main.show();
  EXPECT_EQ(progress.windowTitle(), "Analyzing progress.");

  progress.Begin("ZEB - Đọc sơ đồ kết cấu");
  EXPECT_TRUE(progress.isVisible());
  EXPECT_EQ(progress.windowTitle(), "ZEB - Đọc sơ đồ kết cấu");
  EXPECT_FALSE(main.commandsEnabled());
  EXPECT_FALSE(main.menuBar()->isEnabled());
  EXPECT_FALSE(progress.okButton()->isVisible());
  EXPECT_TRUE(progress.cancelButton()->isVisible());

  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
  timer.start(0);
  progress.SetLine(1, "Chuẩn bị số liệu tính toán.");
  progress.SetLine(3, "Phần tử 12");
  progress.SetPosition(140);
  EXPECT_GT(ticks, 0);  // events ran during the updates
  EXPECT_EQ(progress.line(1), "Chuẩn bị số liệu tính toán.");
  EXPECT_EQ(progress.line(3), "Phần tử 12");
  EXPECT_EQ(progress.position(), 100);

  progress.cancelButton()->click();  // only closes the window
  EXPECT_FALSE(progress.isVisible());
  EXPECT_TRUE(progress.running());
  progress.SetLine(2, "vẫn chạy");
  EXPECT_EQ(progress.line(2), "vẫn chạy");
  progress.Finish();
  EXPECT_FALSE(progress.running());
  EXPECT_TRUE(main.commandsEnabled());
  EXPECT_TRUE(main.menuBar()->isEnabled());

  progress.Begin("lần hai");
  EXPECT_TRUE(progress.line(1).isEmpty());  // showing again empties the lines
  EXPECT_TRUE(progress.line(2).isEmpty());
  progress.Finish();
}

// --- file dialog -------------------------------------------------------------------------

TEST(FileDialog, ListsByFilterAndBuildsThePath) {
  const QString folder = FreshFolder("files");
  QDir(folder).mkdir("sub");
  for (const char* name : {"KHUNG", "a.STD", "b.std", "c.s2k", "d.$2K"}) {
    QFile f(folder + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  TfrmHTMoGhi dialog;
  dialog.setFolder(folder);
  dialog.setFilter(QStringLiteral(
      "Tệp tin SL SAP90 (*)|*.| Tệp tin SL STAADIII (*.STD)|*.STD|Tệp tin SL QIX (*.QIX)|*.QIX| Tệp tin SL SAP2000 "
      "ver7.42 (*.$2K)|*.$2K"));
  EXPECT_EQ(dialog.listedNames(), (QStringList{"sub", "KHUNG"}));
  dialog.setFilterIndex(1);
  EXPECT_EQ(dialog.filterIndex(), 1);
  EXPECT_EQ(dialog.listedNames(), (QStringList{"sub", "a.STD", "b.std"}));
  dialog.setFilterIndex(3);
  EXPECT_EQ(dialog.listedNames(), (QStringList{"sub", "d.$2K"}));

  // OK with an empty name keeps the dialog open; a typed name keeps its case.
  WhenModalShown<TfrmHTMoGhi>([](TfrmHTMoGhi* d) {
    d->bbOKClick();
    EXPECT_TRUE(d->isVisible());
    d->fileNameBox()->setText("khung.s2k");
    d->bbOKClick();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.SelectedPath, folder + "/khung.s2k");

  // The folder stays for the next use; the name box is emptied.
  WhenModalShown<TfrmHTMoGhi>([](TfrmHTMoGhi* d) {
    EXPECT_TRUE(d->fileNameBox()->text().isEmpty());
    d->reject();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(dialog.folder(), folder);

  dialog.setFolder("/");
  dialog.fileNameBox()->setText("x.std");
  dialog.bbOKClick();
  EXPECT_EQ(dialog.SelectedPath, "/x.std");
}

TEST(FileDialog, AFolderTypedInTheNameBoxOpensThatFolder) {
  const QString folder = FreshFolder("typed");
  QDir(folder).mkpath("du-an/khung");
  QFile(folder + "/du-an/khung/KHUNG.STD").open(QIODevice::WriteOnly);
  TfrmHTMoGhi dialog;
  dialog.setFolder(folder);
  dialog.setFilterIndex(1);  // all files
  const struct {
    const char* typed;
    QString opens;
  } cases[] = {
      {"du-an", folder + "/du-an"},              // a name in the folder shown
      {"khung/", folder + "/du-an/khung"},       // with a trailing "/"
      {"..", folder + "/du-an"},                 // one up
      {"", folder + "/du-an"},                   // (empty: nothing happens)
  };
  WhenModalShown<TfrmHTMoGhi>([&cases, &folder](TfrmHTMoGhi* d) {
    for (const auto& c : cases) {
      d->fileNameBox()->setText(c.typed);
      d->bbOKClick();
      EXPECT_TRUE(d->isVisible()) << c.typed;  // never taken as the model
      EXPECT_EQ(d->folder(), c.opens) << c.typed;
      EXPECT_TRUE(d->fileNameBox()->text().isEmpty() || *c.typed == '\0') << c.typed;
    }
    // A whole path of a folder, then a file in it.
    d->fileNameBox()->setText(folder + "/du-an/khung");
    d->bbOKClick();
    EXPECT_EQ(d->folder(), folder + "/du-an/khung");
    EXPECT_TRUE(d->listedNames().contains("KHUNG.STD"));
    d->fileNameBox()->setText("KHUNG.STD");
    d->bbOKClick();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.SelectedPath, folder + "/du-an/khung/KHUNG.STD");
}

// --- page preview ------------------------------------------------------------------------

int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

TEST(PagePreview, StepsThroughPages) {
  QTableWidget grid(120, 3);
  grid.setHorizontalHeaderLabels({"Nút", "Tải", "Hệ số"});
  for (int r = 0; r < grid.rowCount(); ++r)
    for (int c = 0; c < 3; ++c) grid.setItem(r, c, new QTableWidgetItem(QString::number(r * 10 + c)));
  TPagePreview preview(nullptr, &grid);
  EXPECT_EQ(preview.windowTitle(), "Xem trước khi in");
  EXPECT_EQ(preview.pageLabel(), "Trang : 1");
  preview.Button1Click();
  EXPECT_EQ(preview.page(), 1);  // nothing before page 1
  preview.Button2Click();
  preview.Button2Click();
  EXPECT_EQ(preview.pageLabel(), "Trang : 3");
  for (int i = 0; i < 5; ++i) preview.Button2Click();  // no upper limit
  EXPECT_EQ(preview.pageLabel(), "Trang : 8");
  preview.Button1Click();
  EXPECT_EQ(preview.page(), 7);

  const GridPagePainter pages(&grid, QSizeF(2100, 2970));
  EXPECT_EQ(pages.pageCount(), (120 + pages.rowsPerPage() - 1) / pages.rowsPerPage());
  QImage first(420, 594, QImage::Format_RGB32), beyond(420, 594, QImage::Format_RGB32);
  {
    QPainter p(&first);
    pages.paintPage(p, first.rect(), 1);
  }
  {
    QPainter p(&beyond);
    pages.paintPage(p, beyond.rect(), pages.pageCount() + 1);
  }
  EXPECT_GT(DarkPixels(first), 4 * DarkPixels(beyond));  // a page past the end holds only its header
}

// --- about, units, help, calculator -------------------------------------------------------

TEST(AboutBox, ShowsTheSameVersionAsTheCaption) {
  TfrmAbout about;
  about.show();
  const std::string version = ProgramVersionText();
  EXPECT_TRUE(about.creditsText().contains(QString::fromStdString("Phiên bản " + version)));
  EXPECT_TRUE(about.creditsText().contains(QString::fromStdString("\nVersion " + version)));
  EXPECT_EQ(about.windowTitle(), "Thông tin về chương trình.");
  EXPECT_EQ(QString::fromStdString(MainWindowCaption()), "ZEB - version " + QString::fromStdString(version));
}

TEST(UnitDialog, ShowsTheFactorsOfTheChosenUnits) {
  TfrmDoidv dialog;
  EXPECT_EQ(dialog.windowTitle(), "Chuyển đổi đơn vị.");
  EXPECT_EQ(dialog.kinds()->checkedId(), 0);
  EXPECT_EQ(dialog.result(), "1000");  // Tấn to Kg at start
  struct Case {
    int kind, from, to;
    const char* shown;
  };
  const Case cases[] = {
      {0, 3, 1, "101.971618652344"}, {0, 1, 3, "0.00980664975941181"}, {0, 2, 2, "1"},
      {1, 3, 1, "2.53999996185303"}, {2, 0, 1, "0.100000001490116"},  {2, 2, 1, "10.1971616744995"},
  };
  for (const Case& c : cases) {
    dialog.kinds()->button(c.kind)->click();
    EXPECT_EQ(dialog.fromList()->currentIndex(), 0);
    EXPECT_EQ(dialog.toList()->currentIndex(), 1);
    dialog.fromList()->setCurrentIndex(c.from);
    dialog.toList()->setCurrentIndex(c.to);
    EXPECT_EQ(dialog.result(), QString::fromUtf8(c.shown)) << c.kind << " " << c.from << " " << c.to;
  }
  // Typed text leaves no unit chosen: the factor is 1.
  dialog.kinds()->button(0)->click();
  dialog.fromList()->lineEdit()->setText("abc");
  emit dialog.fromList()->lineEdit()->textEdited("abc");
  EXPECT_EQ(dialog.fromList()->currentIndex(), -1);
  EXPECT_EQ(dialog.result(), "1");
}

// While the calculator runs the main window handles its paint events (a
// menu closed over it is painted over again) and no command can start.
TEST(HelpAndCalculator, TheWindowPaintsWhileTheCalculatorRunsAndItsCommandsWait) {
  const QString bin = FreshFolder("calcbin");
  {
    QFile calculator(bin + "/xcalc");
    ASSERT_TRUE(calculator.open(QIODevice::WriteOnly));
    calculator.write("#!/bin/sh\nexec /bin/sleep 0.6\n");
  }
  QFile::setPermissions(bin + "/xcalc", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  TfrmMain main;
  main.resize(800, 600);
  main.show();
  QApplication::processEvents();
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  QWidget* menuBar = main.menuWidget();
  menuBar->installEventFilter(&counter);
  int paintsWhileWaiting = -1;
  bool commandsWhileWaiting = true;
  QTimer::singleShot(250, [&] {
    commandsWhileWaiting = main.commandsEnabled();
    const int before = counter.paints;
    menuBar->update();
    QApplication::processEvents();
    paintsWhileWaiting = counter.paints - before;
  });
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.toLocal8Bit());
  QElapsedTimer clock;
  clock.start();
  main.action("mnThuvien_TienIch_Maytinh")->trigger();
  qputenv("PATH", path);
  EXPECT_GE(clock.elapsed(), 500);  // the command waited for the calculator
  EXPECT_GE(paintsWhileWaiting, 1);
  EXPECT_FALSE(commandsWhileWaiting);
  EXPECT_TRUE(main.commandsEnabled());
}

TEST(HelpAndCalculator, MissingHelpAndMissingCalculatorSaySo) {
  ScopedNoticeRecorder notices;
  TfrmMain main;
  // The guide is installed beside the program; a program folder without it
  // stands for an installation that lost it.
  const std::filesystem::path folder = FreshFolder("helpless").toStdString();
  const std::string help = (folder / "help" / "index.html").string();
  ASSERT_FALSE(std::filesystem::exists(help));
  OpenHelp({}, folder);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", FreshFolder("emptypath").toLocal8Bit());
  main.action("mnThuvien_TienIch_Maytinh")->trigger();
  qputenv("PATH", path);
  ASSERT_EQ(notices.notices.size(), 2u);
  // The system's own message, in the user's language.
  EXPECT_EQ(notices.notices[0], help + ": " + std::generic_category().message(ENOENT));
  EXPECT_NE(notices.notices[1].find("xcalc"), std::string::npos);
}

}  // namespace
}  // namespace zeb
