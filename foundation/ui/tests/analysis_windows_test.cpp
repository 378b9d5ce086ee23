// The parameters dialog and the run window of the soil-foundation analysis:
// their wiring to the rules and the run.

#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include "core/materials.h"
#include "core/model.h"
#include "core/notice.h"
#include "foundation/ui/analysis_parameters_dialog.h"
#include "foundation/ui/analysis_run_window.h"
#include "import/tests/reader_test_util.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

void Key(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

void Fill(TfrmThongso& d, const char* it, const char* tol, const char* x, const char* y, const char* z) {
  d.edsolanchay()->setText(it);
  d.edSaiso()->setText(tol);
  d.edslx()->setText(x);
  d.edsly()->setText(y);
  d.edslz()->setText(z);
}

TEST(AnalysisParametersDialog, ShowsTheSettingsAndOkCommitsThem) {
  Model m;
  TfrmThongso d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông số phân tích"));
  EXPECT_EQ(d.edsolanchay()->text(), "3");
  EXPECT_EQ(d.edSaiso()->text(), "0.01000");
  EXPECT_EQ(d.edslx()->text(), "6");
  EXPECT_EQ(d.edsly()->text(), "6");
  EXPECT_EQ(d.edslz()->text(), "4");
  EXPECT_EQ(d.cbPPLunMD()->count(), 2);
  EXPECT_EQ(d.ComboBox1()->itemText(0), "David");
  Fill(d, "5", "0.00001", "0", "8", "0");
  Click(d, "BtnOK");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.FoundationIterations, 5);
  EXPECT_FLOAT_EQ(m.FoundationTolerance, 0.0001f);
  EXPECT_EQ(m.MeshDivisionsX, 6);
  EXPECT_EQ(m.MeshDivisionsY, 8);
  EXPECT_EQ(m.MeshDivisionsZ, 4);
  // The next showing starts from the values last accepted.
  TfrmThongso again(m);
  EXPECT_EQ(again.edsolanchay()->text(), "5");
  EXPECT_EQ(again.edSaiso()->text(), "0.00010");
  EXPECT_EQ(again.edsly()->text(), "8");
}

// Each group names what it holds: the mesh divisions, the settlement
// methods, the iteration limit and tolerance; no two groups share a title
// (the iteration group was titled as the mesh group).
TEST(AnalysisParametersDialog, EveryGroupHasATitleOfItsOwn) {
  Model m;
  TfrmThongso d(m);
  std::map<QString, QStringList> fieldsOf;
  for (QGroupBox* g : d.findChildren<QGroupBox*>())
    for (QLineEdit* e : g->findChildren<QLineEdit*>()) fieldsOf[g->title()] << e->objectName();
  EXPECT_EQ(d.findChildren<QGroupBox*>().size(), 3);
  EXPECT_EQ(fieldsOf.size(), 2u);  // the methods group holds no edit
  EXPECT_EQ(fieldsOf[QString::fromUtf8("Thông số rời rạc móng")], (QStringList{"edslx", "edsly", "edslz"}));
  EXPECT_EQ(fieldsOf[QString::fromUtf8("Thông số lặp")], (QStringList{"edsolanchay", "edSaiso"}));
}

TEST(AnalysisParametersDialog, CancelAndEscapeKeepEnterAccepts) {
  for (const char* how : {"BtnCancel", "Escape", "Enter"}) {
    Model m;
    TfrmThongso d(m);
    d.show();
    Fill(d, "7", "0.02", "9", "9", "9");
    if (std::string(how) == "BtnCancel") {
      Click(d, how);
    } else {
      Key(d.edslx(), std::string(how) == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
    }
    const bool accepted = std::string(how) == "Enter";
    EXPECT_EQ(d.result(), accepted ? QDialog::Accepted : QDialog::Rejected) << how;
    EXPECT_EQ(m.FoundationIterations, accepted ? 7 : 3) << how;
    EXPECT_EQ(m.MeshDivisionsZ, accepted ? 9 : 4) << how;
  }
}

TEST(AnalysisParametersDialog, RefusedDivisionsKeepTheDialogOpenOnTheField) {
  Model m;
  TfrmThongso d(m);
  d.show();
  Fill(d, "4", "0.01", "6", "300", "4");
  ScopedNoticeRecorder notices;
  Click(d, "BtnOK");
  EXPECT_EQ(d.result(), 0);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Sai kiểu dữ liệu: Số lưới theo Y."});
  EXPECT_EQ(d.focusWidget(), d.edsly());
  EXPECT_EQ(m.FoundationIterations, 3);  // nothing committed
  EXPECT_EQ(m.MeshDivisionsY, 6);
}

TEST(AnalysisParametersDialog, SpinButtonStepsTheIterations) {
  Model m;
  TfrmThongso d(m);
  d.spinUp()->click();
  EXPECT_EQ(d.edsolanchay()->text(), "4");
  d.edsolanchay()->setText("1");
  d.spinDown()->click();
  EXPECT_EQ(d.edsolanchay()->text(), "1");
  d.edsolanchay()->setText("");
  d.spinDown()->click();
  EXPECT_EQ(d.edsolanchay()->text(), "1");
}

// Shows the window and lets its run go to its end.
void RunShown(TfrmtkmongPTHH& w) {
  w.show();
  for (int k = 0; k < 100 && (!w.hasRun() || w.running()); ++k) QApplication::processEvents();
}

TEST(AnalysisRunWindow, WithoutFoundationsKeepsItsTextsAndButtons) {
  Model m;
  TfrmtkmongPTHH w(m, false, ZEB_SOLVERHOST_LIBRARY);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Kiểm tra móng làm việc đồng thời."));
  RunShown(w);
  EXPECT_TRUE(w.hasRun());
  EXPECT_EQ(w.lblcv1()->text(), "CV1");
  EXPECT_EQ(w.lblcv2()->text(), "Cv2");
  EXPECT_EQ(w.lblCV3()->text(), "Cv3");
  EXPECT_FALSE(w.BtnOK()->isHidden());
  EXPECT_FALSE(w.BtnCancel()->isHidden());
  Click(w, "BtnOK");
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// A 2 x 2 x 0.6 pad footing under joint 7, 80 T down.
Model PadModel(const readertest::TempFolder& dir) {
  Model m;
  m.ModelPath = (dir.path() / "NHA.S2K").string();
  m.WorkingDir = dir.path().string();
  m.Nodes.resize(2);
  m.Nodes[1].Number = 7;
  m.MaxNodeNumber = 7;
  KMong f;
  f.Joint = 1;
  f.FoundationKind = kFoundationPad;
  f.PlanSizeX = f.PlanSizeY = 2;
  f.FootingHeight = 0.6f;
  f.Depth = 1.5f;
  f.ConcreteGrade = 3;
  f.SubgradeModulus = 500;
  f.ColumnBlocks.resize(2);
  f.ColumnBlocks[1].BlockSize1 = f.ColumnBlocks[1].BlockSize2 = 0.4f;
  f.ColumnBlocks[1].BlockHeight = 1;
  for (int s = 1; s <= kFoundationSlots; ++s) {
    f.ReactionRows[s] = {0, 0, 80, 0, 0, 0};
    f.ColumnBlocks[1].BlockLoads[s] = f.ReactionRows[s];
  }
  m.Foundations = {KMong{}, f};
  m.FoundationIterations = 2;
  // The program's concrete table, as at start-up.
  HandleConcrete5574Table(GlobalEngineeringTables(), kTableDefaults);
  return m;
}

TEST(AnalysisRunWindow, RunsOnceAndEndsInTheFinishedState) {
  readertest::TempFolder dir;
  Model m = PadModel(dir);
  TfrmtkmongPTHH w(m, false, ZEB_SOLVERHOST_LIBRARY);
  std::vector<bool> busy;
  bool hiddenOk = false;
  w.setBusyHandler([&](bool b) {
    busy.push_back(b);
    hiddenOk = hiddenOk || w.BtnOK()->isHidden();
  });
  ScopedNoticeRecorder notices;
  RunShown(w);
  // No soil under it: the second pass keeps the springs and tells why once.
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không đủ lớp đất dưới đáy móng để tính lún."});
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_EQ(w.lblcv1()->text(), QStringLiteral("Hoàn thành quá trình phân tích"));
  EXPECT_EQ(w.lblcv2()->text(), QStringLiteral("- Tổng số móng phân tích: 1"));
  EXPECT_TRUE(w.outcome().Completed) << w.lblcv2()->text().toStdString() << " / " << w.lblCV3()->text().toStdString();
  EXPECT_EQ(w.prbtiendo()->value(), 100);
  EXPECT_FALSE(w.BtnOK()->isHidden());
  EXPECT_TRUE(w.BtnCancel()->isHidden());
  // Shown again (as after a message window), it does not run again.
  const int runs = w.outcome().EngineRunCount;
  w.hide();
  RunShown(w);
  EXPECT_EQ(busy.size(), 2u);
  EXPECT_EQ(w.outcome().EngineRunCount, runs);
  // The program's progress sink is back in place.
  EXPECT_NE(&Progress(), static_cast<ProgressSink*>(&w));
}

// A run that ends unsettled closes with its longest lines: the pad of
// PadModel, 1.6 m wide, on a soil of two layers (3 m of clay, E 800 T/m2,
// over 30 m of sand, E 2500), lifted by MY 15 T.m (its resultant 15 / (20 +
// 7.68) = 0.54 m out, beyond the 1.6 / 3 = 0.53 m within which half its base
// stays pressed), its springs taken node by node (settlement method 1),
// which leaves the lifted side losing stiffness pass after pass. (Taken at
// the fixed point of a stiff base, the default, such a pad now settles with
// its lifted side carrying nothing.) Each of the window's three lines shows
// its whole text: the label is as tall as its wrapped text needs and lies
// inside the window.
TEST(AnalysisRunWindow, AnUnsettledRunShowsItsWholeMessage) {
  readertest::TempFolder dir;
  Model m = PadModel(dir);
  Kmkcl soil;
  soil.Layers.resize(1);
  for (auto [thickness, modulus] : {std::pair{3.0f, 800.0f}, std::pair{30.0f, 2500.0f}}) {
    KSoilLayer layer;
    layer.Thickness = thickness;
    layer.UnitWeight = 1.8f;
    layer.Modulus = modulus;
    layer.FrictionAngle = 20;
    soil.Layers.push_back(layer);
  }
  m.Boreholes = {Kmkcl{}, soil};
  KMong& f = m.Foundations[1];
  f.BoreholeIndex = 1;
  f.SubgradeModulus = 0;
  f.PlanSizeX = f.PlanSizeY = 1.6f;
  for (int s = 1; s <= kFoundationSlots; ++s) {
    f.ReactionRows[s] = {0, 0, 20, 0, 15, 0};
    f.ColumnBlocks[1].BlockLoads[s] = f.ReactionRows[s];
  }
  m.FoundationIterations = 3;
  m.FootingSettlementMethod = 1;
  TfrmtkmongPTHH w(m, false, ZEB_SOLVERHOST_LIBRARY);
  ScopedNoticeRecorder notices;
  RunShown(w);
  ASSERT_TRUE(w.outcome().Completed);
  ASSERT_FALSE(w.outcome().Unsettled.empty()) << w.lblCV3()->text().toStdString();
  EXPECT_TRUE(w.lblcv1()->text().startsWith(QStringLiteral("Chưa hội tụ"))) << w.lblcv1()->text().toStdString();
  QApplication::processEvents();
  for (QLabel* line : {w.lblcv1(), w.lblcv2(), w.lblCV3()}) {
    SCOPED_TRACE(line->text().toStdString());
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_TRUE(w.rect().contains(line->geometry())) << line->geometry().bottom() << " " << w.height();
  }
}

TEST(AnalysisRunWindow, AFailedRunShowsItsCause) {
  // The footing's place taken by a pile cap on one pile that carries no
  // force yet (the foundation not designed): its spring would be 0.
  readertest::TempFolder dir;
  Model m = PadModel(dir);
  KMong& f = m.Foundations[1];
  f.FoundationKind = kFoundationPileCap;
  f.SubgradeModulus = 0;
  f.GroupSettlement = 0.01f;
  f.Piles.resize(2);
  TfrmtkmongPTHH w(m, false, ZEB_SOLVERHOST_LIBRARY);
  RunShown(w);
  EXPECT_EQ(w.lblcv1()->text(), QStringLiteral("Chưa hoàn thành quá trình phân tích"));
  EXPECT_EQ(w.lblcv2()->text(), QStringLiteral("- Móng có lỗi: 1 (nút 7)"));
  EXPECT_EQ(w.lblCV3()->text(),
            QStringLiteral("Cọc chưa có lực nên lò xo cọc bằng 0: cần tính toán thiết kế móng trước khi phân tích đồng thời."));
  EXPECT_EQ(w.outcome().EngineRunCount, 0);
}

TEST(AnalysisRunWindow, CancelDuringTheRunClosesWhenItEnds) {
  readertest::TempFolder dir;
  Model m = PadModel(dir);
  TfrmtkmongPTHH w(m, false, "/nonexistent/libsolverhost.so");
  w.setBusyHandler([&w](bool b) {
    if (b) w.BtnCancel()->click();  // while the run works
  });
  RunShown(w);
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.lblcv1()->text(), QStringLiteral("Chưa hoàn thành quá trình phân tích"));
  EXPECT_EQ(w.lblcv2()->text(), QStringLiteral("- Móng có lỗi: 1 (nút 7)"));
}

}  // namespace
}  // namespace zeb
