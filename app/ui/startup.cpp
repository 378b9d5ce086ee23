#include "app/ui/startup.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QTranslator>

#include "app/number_conventions.h"
#include "app/result_views.h"
#include "app/ui/combination_menu.h"
#include "app/ui/design_menu.h"
#include "app/ui/detail_query_menu.h"
#include "app/ui/drawings_menu.h"
#include "app/ui/file_dialog.h"
#include "app/ui/file_menu.h"
#include "app/ui/foundation_calculator_menu.h"
#include "app/ui/foundation_menu.h"
#include "app/ui/launcher.h"
#include "app/ui/load_calculator_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/materials_menu.h"
#include "app/ui/result_database_menu.h"
#include "app/ui/notice_window.h"
#include "app/ui/progress_window.h"
#include "app/ui/report_window.h"
#include "app/ui/section_calculator_menu.h"
#include "app/ui/slab_calculator_menu.h"
#include "app/ui/steel_calculator_menu.h"
#include "app/version_text.h"
#include "core/notice.h"
#include "core/progress.h"

namespace zeb {
namespace {

// The splash picture: 419 x 253, drawn rather than shipped.
QPixmap SplashPicture() {
  QPixmap picture(419, 253);
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, 419, 253);
  gradient.setColorAt(0, QColor(56, 112, 168));
  gradient.setColorAt(1, QColor(16, 40, 72));
  painter.fillRect(picture.rect(), gradient);
  painter.setPen(Qt::white);
  QFont title("DejaVu Sans", 40, QFont::Bold);
  painter.setFont(title);
  painter.drawText(QRect(0, 40, 419, 80), Qt::AlignCenter, QStringLiteral("ZEB"));
  QFont text("DejaVu Sans", 11);
  painter.setFont(text);
  painter.drawText(QRect(10, 125, 399, 50), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Bổ sung Tiêu chuẩn Việt nam vào SAP, STAAD, ETABS"));
  painter.drawText(QRect(10, 200, 399, 30), Qt::AlignCenter,
                   QStringLiteral("Phiên bản ") + QString::fromStdString(ProgramVersionText()));
  return picture;
}

}  // namespace

void ApplyNumberConventions() {
  UseDecimalPointEverywhere();
  QLocale::setDefault(QLocale::c());
}

void UseProgramFont() { QApplication::setFont(QFont("DejaVu Sans", 9)); }

bool InstallQtTranslations(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QLocale(QLocale::Vietnamese, QLocale::Vietnam), "qtbase", "_", folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

void InstallMainWindowCommands(TfrmMain& main) {
  InstallFileMenu(main);
  InstallCombinationMenu(main);
  InstallStandardsMenu(main);
  InstallDesignMenu(main);
  InstallFoundationMenu(main);
  InstallDrawingsMenu(main);
  InstallDetailQuery(main);
  InstallSteelCalculatorMenu(main);
  InstallLoadCalculatorMenu(main);
  InstallSectionCalculatorMenu(main);
  InstallSlabCalculatorMenu(main);
  InstallFoundationCalculatorMenu(main);
  InstallMaterialsMenu(main);
  InstallResultDatabaseMenu(main);
  RegisterResultDrawings();
  // An opened model is drawn and shown in the space view. The hook names this
  // window, so it goes with it: an opening after the window is gone draws
  // nothing instead of reaching into a window that no longer exists.
  SetModelRedraw([&main] {
    main.Ve();
    main.MnXem_3DClick();
  });
  QObject::connect(&main, &QObject::destroyed, [] { SetModelRedraw(nullptr); });
}

int RunZeb(int argc, char** argv) {
  UseDecimalPointEverywhere();
  QApplication app(argc, argv);
  QApplication::setApplicationName("zeb");
  QApplication::setQuitOnLastWindowClosed(false);
  UseProgramFont();
  // The window library takes the user's locale when it starts; put the
  // decimal point back for everything that follows.
  ApplyNumberConventions();
  InstallQtTranslations(app);

  QSplashScreen splash(SplashPicture());
  splash.setObjectName("TfrmSplash");
  splash.show();
  app.processEvents();

  NoticeWindowSink notices;
  SetNoticeSink(&notices);

  TfrmMain main;
  TfrmHTMoGhi fileDialog(&main);
  TForm3 report;
  report.loadStartPage(QString::fromStdString((ProgramFolder() / "readme.html").string()));
  Tfrmtiendo progress(&main);
  progress.setBusyHandler([&main](bool busy) { main.setCommandsEnabled(!busy); });
  SetProgressSink(&progress);
  main.setLongLivedWindows(&fileDialog, &report, &progress);
  InstallMainWindowCommands(main);

  // Without a window manager a maximised window keeps its size, so it is
  // given the screen first.
  if (QScreen* screen = QGuiApplication::primaryScreen()) main.setGeometry(screen->availableGeometry());
  main.showMaximized();
  splash.finish(&main);
  const int code = app.exec();

  SetModelRedraw(nullptr);
  SetProgressSink(nullptr);
  SetNoticeSink(nullptr);
  return code;
}

}  // namespace zeb
