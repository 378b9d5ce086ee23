/*
 * Checks the combination options dialog by way of a model that each test fills beforehand and
 * reads back afterwards. The dialog opens on settings that differ from what it would store, a
 * button is pressed, and the model shows the outcome: btDongy writes the choices, btHuy leaves the
 * settings as they were. A bar component governs two neighbouring entries of CombinedComponents
 * from entry 1 on, a plate component one entry from 13 on. The column counts and the first column
 * are stored by the same press.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "combination/ui/options_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;
using dialogtest::ListTexts;

// A partly checked item counts as not ticked. An empty list passes, so the item texts have to be
// compared as well.
bool AllTicked(const QListWidget* list) {
  for (int k = 0; k < list->count(); ++k)
    if (list->item(k)->checkState() != Qt::Checked) return false;
  return true;
}

// All items are unticked first, so the result depends only on the positions given and not on the
// ticks the dialog opened with. Positions count from 0 and must exist, since QListWidget::item
// gives null past the end.
void Tick(QListWidget* list, std::initializer_list<int> ticked) {
  for (int k = 0; k < list->count(); ++k) list->item(k)->setCheckState(Qt::Unchecked);
  for (int k : ticked) list->item(k)->setCheckState(Qt::Checked);
}

// A model whose option settings all differ from what OK would store.
Model Stale(int problemKind) {
  Model m;
  m.ProblemKind = static_cast<std::uint8_t>(problemKind);
  // OK writes 0 or 1, so an entry that still holds 7 afterwards was not touched.
  m.CombinedComponents.fill(7);
  m.CombinedColumnCount = 99;
  m.CombinedBendingColumnCount = 99;
  m.FirstCombinedColumn = 99;
  m.ReportCompanions = 0;
  m.CombineAllElements = false;
  return m;
}

TEST(OptionsDialog, ShowsTheComponentsOfTheProblemKindAndStoresTheColumnCounts) {
  const QStringList plane = {QStringLiteral("Lực cắt Qy"), QStringLiteral("Mô men Mz"), QStringLiteral("Lực dọc Fx")};
  const QStringList space = plane + QStringList{QStringLiteral("Lực căt Qz"), QStringLiteral("Mô men My"),
                                                QStringLiteral("Mô men xoắn Mx")};
  const QStringList other = {QStringLiteral("Lực cắt Q22"), QStringLiteral("Mô men M33"), QStringLiteral("Lực dọc N"),
                             QStringLiteral("Lực căt Q33"), QStringLiteral("Mô men M22"),
                             QStringLiteral("Mô men xoắn M11")};
  // Each listed component takes two combined columns: 3 items make 6, 6 items make 12. The design
  // count is smaller, 4 and 8. Kinds 1 and 3 share one list.
  const struct {
    int kind;
    QStringList items;
    int combined, design;
  } cases[] = {{1, plane, 6, 4}, {3, plane, 6, 4}, {2, space, 12, 8}, {0, other, 12, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Model m = Stale(c.kind);
    TfrmToHopNL_ThongSo d(m);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông số tổ hợp nội lực."));
    EXPECT_EQ(d.PageControl()->tabText(0), "Thanh");
    EXPECT_EQ(d.PageControl()->tabText(1), QStringLiteral("Tấm vỏ"));
    EXPECT_EQ(ListTexts(d.chlnlththanh()), c.items);
    EXPECT_EQ(ListTexts(d.chtpnlthTam()), (QStringList{QStringLiteral("ứng lực Fxx"), QStringLiteral("Mô men đ.vị Mxx"),
                                                   QStringLiteral("ứng suất Sxx"), QStringLiteral("ứng lực cắt Vxx")}));
    EXPECT_TRUE(AllTicked(d.chlnlththanh()));
    EXPECT_TRUE(AllTicked(d.chtpnlthTam()));
    EXPECT_FALSE(d.chPhantu()->isChecked());
    EXPECT_FALSE(d.chTohopNLtu()->isChecked());
    Click(d, "btDongy");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.CombinedColumnCount, c.combined);
    EXPECT_EQ(m.CombinedBendingColumnCount, c.design);
    EXPECT_EQ(m.FirstCombinedColumn, 1);
    EXPECT_EQ(m.ReportCompanions, 1);
    // For a plane problem, entries 7 to 12 lie past the 6 stored columns and still hold 7, while
    // 13 to 16 belong to the plate components and become 1.
    for (int e = 1; e <= 16; ++e) {
      // Bar columns past the problem's components keep what they held.
      const int expected = e > c.combined && e <= 12 ? 7 : 1;
      EXPECT_EQ(m.CombinedComponents[static_cast<std::size_t>(e)], expected) << "entry " << e;
    }
  }
}

TEST(OptionsDialog, UntickedComponentsAreLeftOut) {
  // Bar item k stands for entries 2k+1 and 2k+2, plate item k for entry 13+k: in the last case bar
  // item 2 gives entries 5 and 6, plate items 1 and 2 give 14 and 15. The first column follows the
  // bar entries alone. With no bar ticked it is the column count plus one, 12 + 1 = 13, even
  // though the ticked plate entry is 16.
  const struct {
    int kind;
    std::vector<int> bar, plate;
    bool allElements;
    std::array<int, 17> entries;
    int first;
  } cases[] = {
      // Only "Mô men Mz" of a space frame.
      {2, {1}, {0, 1, 2, 3}, true, {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, 3},
      // Nothing of a plane frame: the first column lies past the last one.
      {1, {}, {}, false, {0, 0, 0, 0, 0, 0, 0, 7, 7, 7, 7, 7, 7, 0, 0, 0, 0}, 7},
      {2, {}, {3}, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 13},
      {3, {2}, {1, 2}, false, {0, 0, 0, 0, 0, 1, 1, 7, 7, 7, 7, 7, 7, 0, 1, 1, 0}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Model m = Stale(c.kind);
    // The model starts with the opposite value, so a match after OK must come from the check box.
    m.CombineAllElements = !c.allElements;
    TfrmToHopNL_ThongSo d(m);
    Tick(d.chlnlththanh(), {});
    for (int k : c.bar) d.chlnlththanh()->item(k)->setCheckState(Qt::Checked);
    Tick(d.chtpnlthTam(), {});
    for (int k : c.plate) d.chtpnlthTam()->item(k)->setCheckState(Qt::Checked);
    d.chPhantu()->setChecked(c.allElements);
    // Looking at the plate page and back keeps the choice.
    d.PageControl()->setCurrentIndex(1);
    d.PageControl()->setCurrentIndex(0);
    Click(d, "btDongy");
    for (int e = 1; e <= 16; ++e)
      EXPECT_EQ(m.CombinedComponents[static_cast<std::size_t>(e)], c.entries[static_cast<std::size_t>(e)]) << "entry " << e;
    EXPECT_EQ(m.FirstCombinedColumn, c.first);
    EXPECT_EQ(m.CombineAllElements, c.allElements);
  }
}

TEST(OptionsDialog, CancelChangesNothing) {
  Model m = Stale(2);
  // Copied before the dialog is made, so a change by its constructor would show as well as one by
  // the button.
  const Model before = m;
  TfrmToHopNL_ThongSo d(m);
  Tick(d.chlnlththanh(), {4});
  Tick(d.chtpnlthTam(), {});
  d.chPhantu()->setChecked(true);
  Click(d, "btHuy");
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(m.CombinedComponents, before.CombinedComponents);
  EXPECT_EQ(m.CombinedColumnCount, before.CombinedColumnCount);
  EXPECT_EQ(m.CombinedBendingColumnCount, before.CombinedBendingColumnCount);
  EXPECT_EQ(m.FirstCombinedColumn, before.FirstCombinedColumn);
  EXPECT_EQ(m.ReportCompanions, before.ReportCompanions);
  EXPECT_EQ(m.CombineAllElements, before.CombineAllElements);
}

}  // namespace
}  // namespace zeb
