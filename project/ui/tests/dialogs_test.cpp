#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>

#include <filesystem>
#include <utility>

#include "core/notice.h"
#include "import/case_extremes.h"
#include "project/project_file.h"
#include "project/ui/load_case_dialog.h"
#include "project/ui/model_info_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

// ------------------------------------------------------------ TfrmDonvi

TEST(ModelInfoDialog, FirstOpeningShowsDefaultsAndWizard) {
  Model m;
  m.ProblemKind = 0;
  m.ForceUnit = 0;
  m.LengthUnit = 0;
  TfrmDonvi d(m, false);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông tin sơ đồ."));
  EXPECT_EQ(d.RadioDVluc()->checkedId(), 0);
  EXPECT_EQ(d.RadioDVdai()->checkedId(), 0);
  EXPECT_EQ(d.cbBaitoan()->currentText(), QStringLiteral(" Không gian"));
  EXPECT_TRUE(d.Chstep()->isChecked());
  EXPECT_TRUE(d.Chstep()->isEnabled());
  EXPECT_EQ(d.cbPhuongCot()->currentText(), "Z");
  EXPECT_EQ(d.cbPhuongVach()->currentText(), "Z");
  EXPECT_TRUE(d.chDocShell()->isChecked());
  EXPECT_TRUE(d.chDocShell()->isEnabled());
}

TEST(ModelInfoDialog, ExistingProjectStartsOutOfWizardUntilColumnsAreZ) {
  Model m;
  m.ProblemKind = 2;
  TfrmDonvi d(m, true);
  EXPECT_FALSE(d.Chstep()->isChecked());
  EXPECT_FALSE(d.Chstep()->isEnabled());
  EXPECT_EQ(d.cbPhuongCot()->currentText(), QStringLiteral("Bất kỳ"));
  EXPECT_EQ(d.cbPhuongVach()->currentText(), QStringLiteral("Bất kỳ"));
  d.cbPhuongCot()->setCurrentIndex(0);
  EXPECT_TRUE(d.Chstep()->isEnabled());
  EXPECT_FALSE(d.Chstep()->isChecked());
}

// The directions set in the dialog are saved with the project and shown
// again at the next opening, where an older project file without them
// shows "Bất kỳ" as above: columns Z and walls "Bất kỳ", then the other
// way round, saved, read back into a fresh model, the dialog shown.
TEST(ModelInfoDialog, AReopenedModelShowsTheDirectionsItsProjectSaved) {
  const QString folder = QDir::temp().filePath("zeb_model_info_directions");
  QDir(folder).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(folder));
  const std::filesystem::path path = std::filesystem::path(folder.toStdString()) / "KHUNG.ths";
  for (const auto& [column, wall] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{1, 1}}) {
    SCOPED_TRACE(column * 10 + wall);
    Model saved;
    saved.ProblemKind = 2;
    saved.ColumnDirection = static_cast<std::uint8_t>(column);
    saved.WallDirection = static_cast<std::uint8_t>(wall);
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(WriteDesignDataFile(saved, path));
    Model reopened;
    ASSERT_TRUE(ReadProjectInfo(reopened, path, 0));
    EXPECT_TRUE(notices.notices.empty());
    TfrmDonvi d(reopened, true);
    EXPECT_EQ(d.cbPhuongCot()->currentIndex() + 1, column);
    EXPECT_EQ(d.cbPhuongVach()->currentIndex() + 1, wall);
    // A project that exists never starts the step-by-step sequence.
    EXPECT_FALSE(d.Chstep()->isChecked());
    d.BtnOKClick();
    EXPECT_EQ(reopened.ColumnDirection, column);
    EXPECT_EQ(reopened.WallDirection, wall);
  }
}

TEST(ModelInfoDialog, PlaneAndTrussModelsReadNoShells) {
  for (int kind : {1, 3}) {
    Model m;
    m.ProblemKind = static_cast<std::uint8_t>(kind);
    m.ReadShellsSwitch = true;
    TfrmDonvi d(m, false);
    EXPECT_FALSE(d.chDocShell()->isChecked());
    EXPECT_FALSE(d.chDocShell()->isEnabled());
    EXPECT_FALSE(d.cbPhuongVach()->isEnabled());
    Click(d, "BtnOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(m.ReadShellsSwitch);
    EXPECT_EQ(m.ProblemKind, kind);
  }
  Model m;
  m.ProblemKind = 2;
  TfrmDonvi d(m, false);
  d.chDocShell()->setChecked(false);
  EXPECT_FALSE(d.cbPhuongVach()->isEnabled());
  d.chDocFrame()->setChecked(false);
  EXPECT_FALSE(d.cbPhuongCot()->isEnabled());
  d.chDocShell()->setChecked(true);
  d.cbPhuongVach()->setCurrentIndex(1);  // another wall direction: shells again
  EXPECT_TRUE(d.chDocShell()->isChecked());
}

TEST(ModelInfoDialog, CodesShowAndApplyByTheirItems) {
  const struct {
    int designCode, item;
  } design[] = {{1, 2}, {2, 4}, {3, 3}, {4, 0}, {5, 1}};
  for (const auto& c : design) {
    Model m;
    m.DesignCode = static_cast<std::uint8_t>(c.designCode);
    m.CombinationCode = 2;
    TfrmDonvi d(m, false);
    EXPECT_EQ(d.cbTieuChuanTK()->currentIndex(), c.item) << c.designCode;
    EXPECT_EQ(d.cbTieuChuanTai()->currentIndex(), 1);
    m.DesignCode = 0;
    m.CombinationCode = 0;
    Click(d, "BtnOK");
    EXPECT_EQ(m.DesignCode, c.designCode);
    EXPECT_EQ(m.CombinationCode, 2);
  }
}

TEST(ModelInfoDialog, OkAppliesEverySetting) {
  Model m;
  m.ProblemKind = 2;
  TfrmDonvi d(m, false);
  d.RadioDVluc()->button(3)->setChecked(true);
  d.RadioDVdai()->button(2)->setChecked(true);
  d.edCongtrinh()->setText(QStringLiteral("Nhà TOHOP"));
  d.edCoquan()->setText("CQ");
  d.edCanbo()->setText("CB");
  d.cbPhuongVach()->setCurrentIndex(1);
  Click(d, "BtnOK");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.ForceUnit, 4);
  EXPECT_EQ(m.LengthUnit, 3);
  EXPECT_EQ(m.ProjectName, "Nhà TOHOP");
  EXPECT_EQ(m.OrganisationName, "CQ");
  EXPECT_EQ(m.EngineerName, "CB");
  EXPECT_TRUE(m.WizardMode);
  EXPECT_TRUE(m.ReadFramesSwitch);
  EXPECT_TRUE(m.ReadShellsSwitch);
  EXPECT_EQ(m.BarDisplay[1], 1);
  EXPECT_EQ(m.PlateDisplay[1], 0);  // wizard mode shows no plates at first
  EXPECT_EQ(m.ColumnDirection, 1);
  EXPECT_EQ(m.WallDirection, 2);
}

TEST(ModelInfoDialog, CancelChangesNothing) {
  Model m;
  m.ProblemKind = 3;
  m.ForceUnit = 2;
  m.ProjectName = "A";
  m.WizardMode = false;
  m.ReadShellsSwitch = true;
  TfrmDonvi d(m, false);
  d.RadioDVluc()->button(4)->setChecked(true);
  d.edCongtrinh()->setText("B");
  d.cbBaitoan()->setCurrentIndex(0);
  Click(d, "BtnCancel");
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(m.ProblemKind, 3);
  EXPECT_EQ(m.ForceUnit, 2);
  EXPECT_EQ(m.ProjectName, "A");
  EXPECT_FALSE(m.WizardMode);
  EXPECT_TRUE(m.ReadShellsSwitch);
}

// --------------------------------------------------------- TfrmslTentai

Model LoadCaseModel() {
  Model m;
  m.LoadCaseCount = 2;
  m.CombinationCount = 1;
  SizeLoadCases(m);
  m.LoadCaseNames = {{}, {"DEAD", 0, 1}, {"GIO", 0, 1}, {"COMB1", 1, 1}};
  m.LoadCases[1] = {1, 1, 1, 0.9f, 0.9f};
  m.LoadCases[2] = {4, 1.125f, 0.9f, 0, 0};
  m.LoadCases[3] = {0, 5, 5, 5, 5};
  return m;
}

QString CellText(TfrmslTentai& d, int row, int column) {
  const QTableWidgetItem* item = d.AdLuoiTai()->item(row, column);
  return item ? item->text() : QString();
}

TEST(LoadCaseDialog, ShowsTheRowsOfTheModel) {
  Model m = LoadCaseModel();
  m.ReverseWindSwitch = true;
  TfrmslTentai d(m);
  ASSERT_EQ(d.AdLuoiTai()->rowCount(), 3);
  EXPECT_EQ(d.AdLuoiTai()->horizontalHeaderItem(3)->text(), "T.H.C.B n1");
  EXPECT_EQ(CellText(d, 0, 1), "DEAD");
  EXPECT_EQ(CellText(d, 0, 2), QStringLiteral("Tĩnh tải"));
  EXPECT_EQ(CellText(d, 0, 5), "0.90");
  EXPECT_EQ(CellText(d, 1, 2), QStringLiteral("Gió phương X+"));
  EXPECT_EQ(CellText(d, 1, 3), "1.125");
  EXPECT_EQ(CellText(d, 2, 2), QStringLiteral("Không tên"));
  EXPECT_EQ(CellText(d, 2, 3), "0");
  EXPECT_TRUE(d.chTaogion()->isChecked());
}

TEST(LoadCaseDialog, OkAppliesTheGrid) {
  Model m = LoadCaseModel();
  m.ForcesCombined = true;  // with the factors before
  TfrmslTentai d(m);
  d.AdLuoiTai()->item(1, 2)->setText(QStringLiteral("Hoạt tải 2"));
  d.AdLuoiTai()->item(1, 4)->setText("");
  d.AdLuoiTai()->item(2, 2)->setText(QStringLiteral("Tổ hợp tải"));
  d.AdLuoiTai()->item(2, 3)->setText(" 1.5e0 ");
  d.chTaogion()->setChecked(true);
  Click(d, "btDongy");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.LoadCases[1].TypeCode, 1);
  EXPECT_EQ(m.LoadCases[2].TypeCode, 3);
  EXPECT_EQ(m.LoadCases[2].BasicMainFactor, 1.125f);
  EXPECT_EQ(m.LoadCases[2].BasicSecondaryFactor, 0);
  EXPECT_EQ(m.LoadCases[3].TypeCode, 21);
  EXPECT_EQ(m.LoadCases[3].BasicMainFactor, 1.5f);
  EXPECT_TRUE(m.ReverseWindSwitch);
  // The groups the factors make have changed: design combines again first.
  EXPECT_FALSE(m.ForcesCombined);
}

// Enter pressed in the grid with no cell open (a type just picked, the
// factors still 0.00) opens the current cell for its factor; it does not
// accept the dialog, which would keep the factors 0 and combine nothing.
TEST(LoadCaseDialog, EnterInTheGridOpensTheCellAndLeavesTheDialogOpen) {
  Model m = LoadCaseModel();
  m.LoadCases[1] = {1, 0, 0, 0, 0};
  TfrmslTentai d(m);
  d.show();
  QApplication::setActiveWindow(&d);
  QTableWidget* grid = d.AdLuoiTai();
  grid->setFocus();
  grid->setCurrentCell(0, 3);
  ASSERT_EQ(QApplication::focusWidget(), grid);
  for (int key : {int{Qt::Key_Return}, int{Qt::Key_Enter}}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(grid, &press);
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The cell's editor has the focus: the factor can be typed.
    EXPECT_NE(QApplication::focusWidget(), grid);
    EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
    QKeyEvent done(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &done);
    QApplication::processEvents();
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    grid->setFocus();
  }
  EXPECT_EQ(m.LoadCases[1].BasicMainFactor, 0);
}

TEST(LoadCaseDialog, BadNumberNamesTheQuantityAndKeepsTheDialogOpen) {
  ScopedNoticeRecorder notices;
  Model m = LoadCaseModel();
  m.ForcesCombined = true;
  TfrmslTentai d(m);
  d.show();
  QApplication::setActiveWindow(&d);
  // Two decimal marks: no number (a lone decimal comma is read, below).
  d.AdLuoiTai()->item(1, 4)->setText("0,9,1");
  d.AdLuoiTai()->setCurrentCell(0, 0);
  Click(d, "btDongy");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai kiểu dữ liệu T.H.C.B n2, dòng 2 (GIO)");
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.AdLuoiTai()->currentRow(), 1);
  EXPECT_EQ(d.AdLuoiTai()->currentColumn(), 4);
  EXPECT_TRUE(d.AdLuoiTai()->hasFocus());
  EXPECT_EQ(m.LoadCases[2].BasicSecondaryFactor, 0.9f);  // nothing applied
  d.reject();
  EXPECT_TRUE(m.ForcesCombined);
}

// A factor typed with a decimal comma, "0,8", is 0.8, as in every field
// of the program; before, the dialog refused it.
TEST(LoadCaseDialog, FactorTypedWithADecimalCommaIsTaken) {
  ScopedNoticeRecorder notices;
  Model m = LoadCaseModel();
  TfrmslTentai d(m);
  d.show();
  QApplication::setActiveWindow(&d);
  d.AdLuoiTai()->item(1, 4)->setText("0,8");
  d.AdLuoiTai()->setCurrentCell(0, 0);
  Click(d, "btDongy");
  EXPECT_TRUE(notices.notices.empty()) << notices.notices[0];
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.LoadCases[2].BasicSecondaryFactor, 0.8f);
}

TEST(LoadCaseDialog, DefaultsFollowTheLoadStandardAndCancelKeepsTheModel) {
  const struct {
    int type;
    const char* tcvn[4];
    const char* bs[4];
  } cases[] = {
      {0, {"0.0", "0.0", "0.0", "0.0"}, {"0.0", "0.0", "0.0", "0.0"}},
      {1, {"1.0", "1.0", "0.9", "0.9"}, {"1.4", "1.2", "1.4", "1.2"}},
      {2, {"1.0", "0.9", "0.8", "0.8"}, {"1.6", "1.2", "1.4", "1.2"}},
      {3, {"1.0", "0.9", "0.0", "0.0"}, {"1.6", "1.2", "1.4", "1.2"}},
      {4, {"1.0", "0.9", "0.0", "0.0"}, {"1.4", "1.2", "1.4", "1.2"}},
      {7, {"1.0", "0.9", "0.0", "0.0"}, {"1.4", "1.2", "1.4", "1.2"}},
      {8, {"1.0", "0.9", "0.0", "0.0"}, {"1.4", "1.2", "0.0", "0.0"}},
      {13, {"1.0", "0.9", "0.0", "0.0"}, {"1.4", "1.2", "0.0", "0.0"}},
      {14, {"0.0", "0.0", "1.0", "1.0"}, {"0.0", "0.0", "1.4", "1.2"}},
      {20, {"0.0", "0.0", "1.0", "1.0"}, {"0.0", "0.0", "1.4", "1.2"}},
      {21, {"1.0", "0.0", "0.0", "0.0"}, {"1.0", "0.0", "0.0", "0.0"}},
      // A crane is an imposed load under BS 8110 (Table 2.1: 1.6, and 1.2
      // with wind), as the live loads above.
      {22, {"1.0", "0.9", "0.0", "0.0"}, {"1.6", "1.2", "1.4", "1.2"}},
      {25, {"1.0", "0.9", "0.0", "0.0"}, {"1.6", "1.2", "1.4", "1.2"}},
      {29, {"1.0", "0.9", "0.0", "0.0"}, {"1.6", "1.2", "1.4", "1.2"}},
  };
  for (int code : {1, 2}) {
    Model m;
    m.LoadCaseCount = static_cast<int>(std::size(cases));
    SizeLoadCases(m);
    m.CombinationCode = static_cast<std::uint8_t>(code);
    for (std::size_t k = 0; k < std::size(cases); ++k) m.LoadCases[k + 1] = {static_cast<std::uint8_t>(cases[k].type), 3, 3, 3, 3};
    const std::vector<KLoadCase> before = m.LoadCases;
    TfrmslTentai d(m);
    Click(d, "btMacdinh");
    for (std::size_t k = 0; k < std::size(cases); ++k) {
      for (int f = 0; f < 4; ++f) {
        const char* expected = code == 1 ? cases[k].tcvn[f] : cases[k].bs[f];
        EXPECT_EQ(CellText(d, static_cast<int>(k), 3 + f), expected) << "type " << cases[k].type << " code " << code;
      }
    }
    Click(d, "btHuybo");
    EXPECT_EQ(d.result(), QDialog::Rejected);
    for (std::size_t i = 1; i < before.size(); ++i) EXPECT_EQ(m.LoadCases[i].BasicMainFactor, before[i].BasicMainFactor);
  }
  QString factors[4];
  EXPECT_FALSE(DefaultFactorTexts(QStringLiteral("Tĩnh tải"), 3, factors));
}

TEST(LoadCaseDialog, UnderBs8110ACraneTakesTheImposedLoadFactors) {
  // Dead M 10 and crane M 20 under BS 8110: 1.4 x 10 + 1.6 x 20 = 46, not
  // the 1.4 x 10 + 1.0 x 20 = 34 of a crane at 1.0.
  QString dead[4], crane[4];
  ASSERT_TRUE(DefaultFactorTexts(QStringLiteral("Tĩnh tải"), 2, dead));
  ASSERT_TRUE(DefaultFactorTexts(QString::fromUtf8(LoadCaseTypeName(22)), 2, crane));
  EXPECT_DOUBLE_EQ(dead[0].toDouble() * 10 + crane[0].toDouble() * 20, 1.4 * 10 + 1.6 * 20);
  // Under TCVN 2737-95 the crane keeps 1.0 and 0.9.
  ASSERT_TRUE(DefaultFactorTexts(QString::fromUtf8(LoadCaseTypeName(22)), 1, crane));
  EXPECT_EQ(crane[0], "1.0");
  EXPECT_EQ(crane[1], "0.9");
}

// Two load cases given one variable type are positions of one load: the
// note says that each joins a group where it makes the force worse, not
// that they are added.
TEST(LoadCaseDialog, SaysThatCasesOfOneVariableTypeJoinWhereTheyMakeTheForceWorse) {
  Model m = LoadCaseModel();  // 1 DEAD "Tĩnh tải", 2 GIO "Gió phương X+"
  TfrmslTentai d(m);
  d.AdLuoiTai()->item(0, 2)->setText(QString::fromUtf8(LoadCaseTypeName(2)));  // the grid's row of load case 1
  d.AdLuoiTai()->item(1, 2)->setText(QString::fromUtf8(LoadCaseTypeName(2)));
  const QString note = d.lbGhiChu()->text();
  EXPECT_TRUE(note.contains(QStringLiteral("Các trường hợp tải 1 (DEAD), 2 (GIO) cùng kiểu \"Hoạt tải 1\" là các cách "
                                           "đặt của một tải trọng: trong mỗi nhóm tải, mỗi trường hợp chỉ tham gia nơi "
                                           "nó làm nội lực bất lợi hơn")))
      << note.toStdString();
  EXPECT_FALSE(note.contains(QStringLiteral("được cộng với nhau"))) << note.toStdString();
}

// Pattern loading: under BS 8110 the spans not loaded take their dead load
// at 1.0, which one dead load case cannot give span by span; the note says
// to type each span's dead load as a case of its own, and, once it is,
// what the combination makes of it. Live patterns typed alike are added
// where each makes the force worse, so a case that already holds the
// others' loads is counted with them: the note says so.
TEST(LoadCaseDialog, SaysHowToTypeDeadLoadSpanBySpanAndThatACaseHoldingTheOthersIsAdded) {
  for (int code : {2, 1}) {
    SCOPED_TRACE(code);
    Model m;
    m.LoadCaseCount = 4;
    SizeLoadCases(m);
    m.CombinationCode = static_cast<std::uint8_t>(code);
    m.LoadCaseNames = {{}, {"TINH1", 0, 1}, {"HOAT1", 0, 1}, {"HOAT2", 0, 1}, {"TINH2", 0, 1}};
    m.LoadCases[1] = {1, 1.4f, 1.2f, 1.4f, 1.2f};
    m.LoadCases[2] = {2, 1.6f, 1.2f, 1.4f, 1.2f};
    m.LoadCases[3] = {2, 1.6f, 1.2f, 1.4f, 1.2f};
    TfrmslTentai d(m);
    const QString hint = QStringLiteral("hãy nhập tĩnh tải của từng nhịp thành một trường hợp tải riêng");
    const QString added = QStringLiteral("một trường hợp đã chứa tải của các trường hợp khác");
    EXPECT_EQ(d.lbGhiChu()->text().contains(hint), code == 2) << d.lbGhiChu()->text().toStdString();
    EXPECT_TRUE(d.lbGhiChu()->text().contains(added)) << d.lbGhiChu()->text().toStdString();
    d.AdLuoiTai()->item(3, 2)->setText(QStringLiteral("Tĩnh tải"));  // the second span's dead load
    EXPECT_FALSE(d.lbGhiChu()->text().contains(hint)) << d.lbGhiChu()->text().toStdString();
    EXPECT_EQ(d.lbGhiChu()->text().contains(QStringLiteral("1.0 nơi nó làm giảm nội lực")), code == 2)
        << d.lbGhiChu()->text().toStdString();
    EXPECT_EQ(d.lbGhiChu()->text().contains(QStringLiteral("được cộng với nhau")), code == 1)
        << d.lbGhiChu()->text().toStdString();
    d.reject();
  }
}

// Below the grid the dialog says, as the types are chosen, which load
// cases the combination adds together and which it leaves out, and after
// "Mặc định" under TCVN 2737-95 (dead and live at 1.0) that factors of 1.0
// take the analysis loads as the design loads.
// A case read with two extremes (an envelope's or a spectrum's Max and Min
// rows): its Max keeps the case's place, its Min is listed after the
// program's combinations, as the reader lists them. Typed "Tĩnh tải" beside
// DEAD, the case is one load added to DEAD, taken by its worse extreme: the
// note names both extremes and says a group takes one or the other. Before,
// the notes looked at the analysis load cases alone: "2 (GIO Max)" was said
// to be added to DEAD as a load of its own and "4 (GIO Min)" never named,
// typed or not.
TEST(LoadCaseDialog, NamesBothExtremesOfACaseAndSaysAGroupTakesOneOrTheOther) {
  Model m = LoadCaseModel();  // 1 DEAD, 2 GIO, 3 COMB1
  {
    ScopedNoticeRecorder told;
    SplitTwoSidedCases(m, {"GIO"}, {});
  }
  m.LoadCases.resize(5);  // the rows typed so far kept, as the opening keeps them
  ASSERT_EQ(m.LoadCaseNames[4].Name, "GIO Min");
  TfrmslTentai d(m);
  ASSERT_EQ(d.AdLuoiTai()->rowCount(), 4);
  d.AdLuoiTai()->item(1, 2)->setText(QStringLiteral("Tĩnh tải"));  // GIO Max
  EXPECT_TRUE(d.lbGhiChu()->text().contains(QStringLiteral(
      "Các trường hợp tải 2 (GIO Max) và 4 (GIO Min) là hai cực trị của một trường hợp tải mà không cùng kiểu tải")))
      << d.lbGhiChu()->text().toStdString();
  d.AdLuoiTai()->item(3, 2)->setText(QStringLiteral("Tĩnh tải"));  // GIO Min
  const QString note = d.lbGhiChu()->text();
  EXPECT_TRUE(note.contains(QStringLiteral("Các trường hợp tải 2 (GIO Max) và 4 (GIO Min) là hai cực trị của một "
                                           "trường hợp tải: mỗi nhóm tải lấy một trong hai")))
      << note.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral(
      "Các trường hợp tải 1 (DEAD), 2 (GIO Max) hoặc 4 (GIO Min) cùng kiểu \"Tĩnh tải\" được cộng với nhau")))
      << note.toStdString();
  d.reject();
}

TEST(LoadCaseDialog, SaysWhatTheCombinationMakesOfTheTypesAndOfFactorsOfOne) {
  Model m = LoadCaseModel();  // 1 DEAD "Tĩnh tải", 2 GIO "Gió phương X+"
  TfrmslTentai d(m);
  EXPECT_TRUE(d.lbGhiChu()->text().isEmpty());
  d.AdLuoiTai()->item(1, 2)->setText(QStringLiteral("Tĩnh tải"));
  EXPECT_TRUE(d.lbGhiChu()->text().contains(
      QStringLiteral("Các trường hợp tải 1 (DEAD), 2 (GIO) cùng kiểu \"Tĩnh tải\" được cộng với nhau")))
      << d.lbGhiChu()->text().toStdString();
  d.AdLuoiTai()->item(1, 2)->setText(QString::fromUtf8(LoadCaseTypeName(8)));
  EXPECT_TRUE(d.lbGhiChu()->text().contains(QStringLiteral("2 (GIO) kiểu \"Gió động phương X dạng 1\" không tham "
                                                           "gia nhóm tải nào: không có gió tĩnh cùng phương")))
      << d.lbGhiChu()->text().toStdString();
  d.AdLuoiTai()->item(1, 2)->setText(QString::fromUtf8(LoadCaseTypeName(5)));
  EXPECT_TRUE(d.lbGhiChu()->text().isEmpty());
  d.chTaogion()->setChecked(true);  // reversed X+ stands for X-: X- is left out
  EXPECT_TRUE(d.lbGhiChu()->text().contains(QStringLiteral("2 (GIO) kiểu \"Gió phương X-\" không tham gia")));
  d.chTaogion()->setChecked(false);
  for (int code : {2, 1}) {
    m.CombinationCode = static_cast<std::uint8_t>(code);
    Click(d, "btMacdinh");
    EXPECT_EQ(d.lbGhiChu()->text().contains(QStringLiteral(
                  "Hệ số 1.0 lấy tải trọng của chương trình phân tích làm tải trọng tính toán")),
              code == 1)
        << code;
  }
  d.reject();
}

TEST(LoadCaseDialog, AModelWithoutLoadCasesShowsOneEmptyRow) {
  Model m;
  TfrmslTentai d(m);
  EXPECT_EQ(d.AdLuoiTai()->rowCount(), 1);
  Click(d, "btDongy");
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zeb
