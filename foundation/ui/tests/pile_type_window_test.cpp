/*
 * Tests the pile type window, which edits the model's list of pile types directly and must be able
 * to undo that on cancel. The tests select a row, change fields, click a button by name and then
 * look at the model, the grid and the recorded notices. Deleting a type also renumbers the
 * foundations that refer to later types, so list and references have to be changed and restored
 * together. The selection counts from 1 like the model's list, while the grid's own rows count
 * from 0.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "core/model.h"
#include "core/notice.h"
#include "foundation/ui/pile_type_window.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

QString CellText(const QTableWidget* grid, int row, int column) {
  // A table cell that was never filled has no item, so the null is turned into an empty text and
  // the comparison fails instead of the test crashing.
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

// Two pile types; the foundation at joint 7 uses the second.
Model TwoTypes() {
  Model m;
  m.Nodes.resize(2);
  // The foundation refers to the joint by its index, 1, while messages give the joint's number, 7.
  // Keeping the two different shows which one is used.
  m.Nodes[1].Number = 7;
  m.PileTypes.resize(3);
  m.PileTypes[1].Name = "A";
  m.PileTypes[1].CapacityMethod = 2;
  m.PileTypes[2].Name = "B";
  m.PileTypes[2].Size = 0.35f;
  m.PileTypes[2].ConcreteGrade = 4;
  m.PileTypes[2].SteelGroup = 1;
  m.PileTypes[2].CapacityMethod = 5;
  m.PileTypes[2].CompressionCapacity = 60;
  m.Foundations.resize(2);
  m.Foundations[1].Joint = 1;
  m.Foundations[1].PileTypeIndex = 2;
  return m;
}

TEST(PileTypeWindow, OpensOnTheFirstTypeWithTheCapacityRule) {
  Model empty;
  TfrmCoc fresh(empty);
  EXPECT_EQ(fresh.windowTitle(), QStringLiteral("Nhập số liệu cơ lý đất nền."));
  EXPECT_EQ(fresh.edL()->text(), "7");
  EXPECT_EQ(fresh.edD()->text(), "0.2");
  EXPECT_EQ(fresh.cbTdien()->currentText(), "Vuông");
  EXPECT_EQ(fresh.cbmbt()->currentText(), "250");
  EXPECT_EQ(fresh.cbdkt()->currentText(), "14");
  EXPECT_EQ(fresh.edStt()->text(), "4");
  EXPECT_EQ(fresh.cbnct()->currentText(), "CII");
  EXPECT_EQ(fresh.cbThicong()->currentText(), "Đóng");
  EXPECT_TRUE(fresh.method(5)->isChecked());
  EXPECT_TRUE(fresh.edQn()->isEnabled());
  EXPECT_EQ(fresh.LsCoc()->rowCount(), 2);
  EXPECT_EQ(fresh.LsCoc()->columnCount(), 13);

  Model m = TwoTypes();
  TfrmCoc w(m);
  EXPECT_EQ(w.LsCoc()->rowCount(), 3);
  // Grid row 1 holds type 2. The grid has one row more than the two types.
  EXPECT_EQ(CellText(w.LsCoc(), 1, 1), "B");
  // Grade 4 is shown as its text, 300.
  EXPECT_EQ(CellText(w.LsCoc(), 1, 8), "300");
  // Row 1 is shown: its method is the code's, so the capacities are closed.
  EXPECT_TRUE(w.method(2)->isChecked());
  EXPECT_FALSE(w.edQn()->isEnabled());
  EXPECT_FALSE(w.edQk()->isEnabled());
  w.selectRow(2);
  EXPECT_EQ(w.edD()->text(), "0.35");
  EXPECT_EQ(w.edQn()->text(), "60");
  EXPECT_TRUE(w.edQn()->isEnabled());
  // The capacities are typed under method 5 and closed under methods 2 and 4; the switch takes
  // effect at once, without a button.
  w.method(4)->setChecked(true);
  EXPECT_FALSE(w.edQn()->isEnabled());
}

TEST(PileTypeWindow, AddChangeAndOkKeepTheList) {
  Model m = TwoTypes();
  TfrmCoc w(m);
  w.edD()->setText("0.3");
  // A bar count of 0 is not refused: the added type gets 4.
  w.edStt()->setText("0");
  Click(w, "BtThem");
  ASSERT_EQ(m.PileTypeCount(), 3u);
  // The name is made by the window, and its last part is the size in millimetres: 0.3 m gives 300.
  EXPECT_EQ(m.PileTypes[3].Name, "CV-3-300");
  EXPECT_EQ(m.PileTypes[3].BarCount, 4);
  EXPECT_EQ(CellText(w.LsCoc(), 2, 1), "CV-3-300");
  w.selectRow(1);
  w.edL()->setText("11");
  Click(w, "btThaydoi");
  EXPECT_EQ(m.PileTypes[1].Length, 11.0f);
  // A change rewrites the values of the type but keeps the name it already had.
  EXPECT_EQ(m.PileTypes[1].Name, "A");
  Click(w, "SpeedButton1");
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(m.PileTypeCount(), 3u);
}

TEST(PileTypeWindow, CancelPutsBackTheListAndTheReferences) {
  Model m = TwoTypes();
  m.Foundations[1].PileTypeIndex = 2;
  {
    TfrmCoc w(m);
    w.selectRow(1);
    // Type B moves from 2 to 1, and the foundation's reference moves with it, so it still means
    // the same pile.
    Click(w, "btXoa");  // type 1 is free: deleted, the foundation now says 1
    ASSERT_EQ(m.PileTypeCount(), 1u);
    EXPECT_EQ(m.Foundations[1].PileTypeIndex, 1);
    Click(w, "BtThem");
    Click(w, "SpeedButton2");
    EXPECT_EQ(w.result(), QDialog::Rejected);
  }
  ASSERT_EQ(m.PileTypeCount(), 2u);
  // The add before the cancel had already brought the count back to 2, so the name is what tells
  // the restored list from the edited one.
  EXPECT_EQ(m.PileTypes[1].Name, "A");
  EXPECT_EQ(m.Foundations[1].PileTypeIndex, 2);
}

TEST(PileTypeWindow, ATypeInUseIsNotDeletedAndABadTextIsRefused) {
  ScopedNoticeRecorder notices;
  Model m = TwoTypes();
  TfrmCoc w(m);
  w.selectRow(2);
  Click(w, "btXoa");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Loại cọc đang dùng cho móng tại nút 7.");
  EXPECT_EQ(m.PileTypeCount(), 2u);
  // An empty text is no number, so the add stops with a message, puts the focus on the field and
  // leaves the list as it was.
  w.edL()->setText("");
  Click(w, "BtThem");
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_EQ(notices.notices[1], "Sai kiểu dữ liệu chiều dài cọc.");
  EXPECT_EQ(w.focusWidget(), w.edL());
  EXPECT_EQ(m.PileTypeCount(), 2u);
}

TEST(PileTypeWindow, AMethodThatNeedsSoilValuesNoProfileHasSaysSo) {
  ScopedNoticeRecorder notices;
  Model m = TwoTypes();
  m.Boreholes.resize(2);
  // Entry 0 is unused for boreholes and for layers alike, so this is one borehole with one layer.
  m.Boreholes[1].Layers.resize(2);
  m.Boreholes[1].Layers[1].Thickness = 10;  // a layer without qc or N30
  TfrmCoc w(m);
  w.method(3)->setChecked(true);  // CPT
  Click(w, "BtThem");
  // The notice is a warning and not a refusal: the type count goes from 2 to 3.
  ASSERT_EQ(m.PileTypeCount(), 3u);  // stored all the same
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0],
            "Sức chịu tải theo xuyên tĩnh CPT được tính trên mũi khoan của từng móng và cần sức kháng mũi qc: chưa "
            "có lớp đất nào có qc.");
  w.method(2)->setChecked(true);  // the code tables need only the layers
  Click(w, "BtThem");
  // Still the one notice from before, so the second add raised none.
  EXPECT_EQ(notices.notices.size(), 1u);
}

}  // namespace
}  // namespace zeb
