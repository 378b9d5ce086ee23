#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>

#include "cad/draw.h"
#include "cad/dxf.h"
#include "cad/tests/dxf_audit.h"
#include "core/notice.h"
#include "foundation/foundation_design.h"
#include "foundation/tests/foundation_fixture.h"
#include "foundation/ui/foundation_report_window.h"

namespace zeb {
namespace {

// Two designed pile caps (joints 1 and 2) and a third foundation not
// picked.
Model ReportModel() {
  Model m = test::SmallModel();
  m.Foundations.assign(4, KMong{});
  for (int i = 1; i <= 3; ++i) {
    KMong f = test::PileCapData();
    f.Joint = i == 3 ? 1 : i;
    test::SetAllRows(f, 1, 2, 80, 3, 4);
    m.Foundations[i] = f;
  }
  DesignFoundations(m, 1);
  m.Foundations[1].Picked = m.Foundations[2].Picked = 1;
  return m;
}

QString Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString("<none>");
}


// With no foundation picked the window says what is missing and closes,
// instead of an empty report.
TEST(FoundationReportWindow, NoPickedFoundationIsToldAndTheWindowCloses) {
  Model m = ReportModel();
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) m.Foundations[i].Picked = 0;
  TfrmQueryMong w(m);
  ScopedNoticeRecorder notices;
  QTimer::singleShot(2000, &w, &QDialog::accept);  // a guard, should it stay open
  EXPECT_EQ(w.exec(), QDialog::Rejected);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], kNoFoundationToReport);
  EXPECT_EQ(w.cbTenmong()->count(), 0);
}

// The list names a foundation as the design run's notices do, "Móng i (nút
// n)", its place among the foundations and its joint's number: foundation
// 3 stands on the joint numbered 101, the first in the table. (The list gave
// the joint's place in the table, 1, for the foundation the notices call
// "Móng 3 (nút 101)".)
TEST(FoundationReportWindow, ListsEachFoundationByTheNameTheDesignGivesIt) {
  Model m = ReportModel();
  m.Nodes[1].Number = 101;
  m.Foundations[1].Picked = 0;
  m.Foundations[3].Picked = 1;
  TfrmQueryMong w(m);
  w.FormShow();
  ASSERT_EQ(w.cbTenmong()->count(), 2);
  EXPECT_EQ(w.cbTenmong()->itemText(1), QStringLiteral("3 (nút 101)"));
  EXPECT_EQ(QStringLiteral("Móng ") + w.cbTenmong()->itemText(1), QString::fromStdString(FoundationName(m, 3)));
}

TEST(FoundationReportWindow, ListsThePickedAndOpensOnTheFirst) {
  Model m = ReportModel();
  ASSERT_GT(m.Foundations[1].PileCount(), 0u);
  m.Foundations[1].Piles[1].Stiffness = 0;
  TfrmQueryMong w(m);
  w.FormShow();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Báo cáo chi tiết thiết kế móng."));
  ASSERT_EQ(w.cbTenmong()->count(), 2);
  // Foundation 2 on joint 2, named as the design run names it.
  EXPECT_EQ(w.cbTenmong()->itemText(1), QString::fromStdString("2 (nút " + std::to_string(m.Nodes[2].Number) + ")"));
  EXPECT_EQ(m.CurrentFoundation.Joint, 1);
  EXPECT_EQ(w.AdPlc()->rowCount(), int(m.Foundations[1].PileCount()));
  EXPECT_EQ(Cell(w.AdPlc(), 0, 5), "");  // no stiffness: an empty cell
  EXPECT_EQ(w.AdNutPL()->rowCount(), 12);
  EXPECT_EQ(Cell(w.AdNutPL(), 0, 3), "80.00");
  EXPECT_EQ(w.edscoc()->text(), QString::number(m.Foundations[1].PileCount()));
  EXPECT_EQ(w.cbBieuDo()->currentText(), QStringLiteral("Mô men đài"));
  EXPECT_FALSE(w.checked());

  // The mode rules.
  EXPECT_FALSE(w.edscoc()->isEnabled());
  EXPECT_FALSE(w.btThietKe()->isEnabled());
  EXPECT_TRUE(w.btBaocao()->isEnabled());
  EXPECT_FALSE(w.cbdktx()->isEnabled());
  w.chThietKe()->setChecked(true);
  EXPECT_TRUE(w.edscoc()->isEnabled());
  EXPECT_FALSE(w.AdPlc()->isEnabled());
  EXPECT_FALSE(w.btBaocao()->isEnabled());
  w.chBotricoc()->setChecked(true);
  EXPECT_TRUE(w.AdPlc()->isEnabled());
  EXPECT_TRUE(w.btCAD()->isEnabled());
  w.chTheptren()->setChecked(true);
  EXPECT_TRUE(w.cbdktx()->isEnabled());

  // Choosing the second shows it.
  w.cbTenmong()->setCurrentIndex(1);
  w.cbTenmongChange();
  EXPECT_EQ(m.CurrentFoundation.Joint, 2);
  EXPECT_EQ(w.cbBieuDo()->currentIndex(), 0);
}

TEST(FoundationReportWindow, EveryDrawingKindDraws) {
  Model m = ReportModel();
  TfrmQueryMong w(m);
  w.FormShow();
  const std::size_t styled = [] {
    CadDocument d;
    SetupDetailDrawingStyles(d);
    return d.Entities().size();
  }();
  for (int kind = 1; kind <= 5; ++kind) {
    SCOPED_TRACE(kind);
    ScopedNoticeRecorder notices;
    w.cbBieuDo()->setCurrentIndex(kind - 1);
    w.cbBieuDoChange();
    EXPECT_TRUE(notices.notices.empty());
    // The cap drawings draw; the two settlement kinds leave the page empty.
    if (kind <= 3) {
      EXPECT_GT(w.drawing().Entities().size(), styled + 10);
    } else {
      EXPECT_EQ(w.drawing().Entities().size(), styled);
    }
  }
  // The construction drawing took the bars shown: its counts are the window's.
  const KMong& f = m.CurrentFoundation;
  EXPECT_EQ(f.BottomCountX, ReportBarCount(f.PlanSizeY, w.edadx()->text().toDouble()));
  EXPECT_EQ(f.FoundationName, "DC-01");
}

TEST(FoundationReportWindow, ARefusedTextKeepsTheWindowAndFocusesTheField) {
  Model m = ReportModel();
  TfrmQueryMong w(m);
  w.FormShow();
  ScopedNoticeRecorder notices;
  w.edady()->setText("2OO");
  w.btVeLaiClick();
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai kiểu dữ liệu khoảng cách thép dưới phương Y.");
}

TEST(FoundationReportWindow, TheCheckRunsOnTheEditedPilesAndCopiesBack) {
  Model m = ReportModel();
  TfrmQueryMong w(m);
  w.FormShow();
  w.chThietKe()->setChecked(true);
  w.chBotricoc()->setChecked(true);
  const int piles = w.AdPlc()->rowCount();
  ASSERT_GE(piles, 2);
  const float before = m.Foundations[1].Piles[1].Reactions[1];
  w.AdPlc()->item(0, 1)->setText("-0.2");
  w.AdPlc()->item(0, 5)->setText("7000");
  w.edhdai()->setText("1.2");
  bool asked = false;
  w.askPileCapData = [&] {
    asked = true;
    return true;
  };
  w.btThietKeClick();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(w.checked());
  const KMong& f = m.Foundations[1];
  EXPECT_EQ(f.DesignMode, 0);
  EXPECT_FLOAT_EQ(f.Piles[1].X, -0.2f);
  EXPECT_FLOAT_EQ(f.Piles[1].Stiffness, 7000);
  EXPECT_FLOAT_EQ(f.FootingHeight, 1.2f);
  EXPECT_NE(f.Piles[1].Reactions[1], before);  // the cap was checked again
  EXPECT_EQ(Cell(w.AdPlc(), 0, 1), "-0.2");

  // Cancelling the data still copies the working copy back and sets the flag.
  Model m2 = ReportModel();
  TfrmQueryMong w2(m2);
  w2.FormShow();
  m2.CurrentFoundation.CapTopLevel = -2;
  w2.edCotmd()->setText("-2");
  w2.askPileCapData = [] { return false; };
  w2.btThietKeClick();
  EXPECT_TRUE(w2.checked());
  EXPECT_FLOAT_EQ(m2.Foundations[1].CapTopLevel, -2);
  EXPECT_EQ(m2.Foundations[1].DesignMode, 1);
}

TEST(FoundationReportWindow, TheCheckAsksThePileCapDataOfTheShownFoundation) {
  Model m = ReportModel();
  TfrmQueryMong w(m);
  w.FormShow();
  w.chThietKe()->setChecked(true);
  m.CurrentFoundation.PileSpacing = 3.5f;
  QString shown, spacing, columnX;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    shown = dialog->objectName();
    spacing = dialog->findChild<QLineEdit*>("eddc")->text();
    columnX = dialog->findChild<QLineEdit*>("edCotX")->text();
    static_cast<QDialog*>(dialog)->reject();
  });
  w.btThietKeClick();
  EXPECT_EQ(shown, "TfrmThongsoCocA");
  EXPECT_EQ(spacing, "3.5");  // loaded from the foundation, not the design defaults
  EXPECT_EQ(columnX, "0.4");  // the fixture's 0.4 x 0.4 column
  EXPECT_TRUE(w.checked());
}

// The column offset typed in the pile-cap data ("Độ lệch tâm X" 0.1) is
// where the check stands the column: the check keeps it, the cap's centre
// lies 0.1 left of its joint at (0, 0), and the dialog shows it again. The
// design had placed the column by its alignment (centred), and the check
// put it back there.
TEST(FoundationReportWindow, TheCheckKeepsTheTypedColumnOffset) {
  Model m = ReportModel();
  TfrmQueryMong w(m);
  w.FormShow();
  w.chThietKe()->setChecked(true);
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("edex")->setText("0.1");
    dialog->findChild<QPushButton*>("SpeedButton1")->click();
  });
  w.btThietKeClick();
  const KMong& f = m.Foundations[1];
  EXPECT_EQ(f.DesignMode, 0);
  EXPECT_FLOAT_EQ(f.ColumnOffsetX, 0.1f);
  EXPECT_FLOAT_EQ(f.ColumnOffsetY, 0);
  EXPECT_NEAR(f.CentreX, -0.1, 1e-6);
  QString shown;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    shown = dialog->findChild<QLineEdit*>("edex")->text();
    static_cast<QDialog*>(dialog)->reject();
  });
  w.btThietKeClick();
  EXPECT_EQ(shown, "0.100");
}

CadEntity Outline(const char* layer, double x, double y, double w, double h, int color) {
  CadEntity e = CadPolyline({{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}}, true);
  e.layer = layer;
  e.color = color;
  return e;
}

TEST(FoundationReportWindow, ImportsALayoutAndExportsTheDrawing) {
  QTemporaryDir dir;
  const std::filesystem::path layout = dir.filePath("mong.dxf").toStdString();
  CadDocument drawn;
  drawn.AddAsIs(Outline("DAI", 0, 0, 2400, 1200, 7));
  drawn.AddAsIs(Outline("COC", 150, 450, 300, 300, 7));
  drawn.AddAsIs(Outline("COC", 1050, 450, 300, 300, 3));
  drawn.AddAsIs(Outline("COC", 1950, 450, 300, 300, 7));
  drawn.AddAsIs(Outline("COT", 1000, 400, 400, 400, 7));
  ASSERT_TRUE(WriteDxf(drawn, layout));

  Model m = ReportModel();
  TfrmQueryMong w(m);
  w.FormShow();
  w.chThietKe()->setChecked(true);
  w.chBotricoc()->setChecked(true);
  QString asked;
  w.chooseFile = [&](const QString& filter, bool save) {
    asked = filter;
    return save ? dir.filePath("ban_ve") : dir.filePath("mong");  // no extension typed
  };
  w.btCADClick();
  EXPECT_EQ(asked, QStringLiteral("Tệp tin SL AUTOCAD (*.DXF)|*.DXF"));
  ASSERT_EQ(w.AdPlc()->rowCount(), 3);
  EXPECT_EQ(w.edscoc()->text(), "3");
  EXPECT_EQ(Cell(w.AdPlc(), 0, 1), "-0.9");  // (300 - 1200) mm
  EXPECT_EQ(Cell(w.AdPlc(), 0, 5), "9000.00");
  EXPECT_EQ(Cell(w.AdPlc(), 1, 5), "6000.00");
  EXPECT_EQ(w.edDaiX()->text(), "2.4");

  w.btVeLaiClick();
  w.ExportClick();
  const std::filesystem::path written = dir.filePath("ban_ve.dxf").toStdString();
  ASSERT_TRUE(std::filesystem::exists(written));
  const DxfAudit a = AuditDxfFile(written);
  EXPECT_TRUE(a.readBack);
  if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(a.Clean()) << a.output;
}

TEST(FoundationReportWindow, PreviewShowsTheForceGrid) {
  Model m = ReportModel();
  TfrmQueryMong w(m);
  w.FormShow();
  QTableWidget* shown = nullptr;
  w.previewGrid = [&](QTableWidget* grid) { shown = grid; };
  w.btBaocao()->click();
  EXPECT_EQ(shown, w.AdNutPL());
}

}  // namespace
}  // namespace zeb
