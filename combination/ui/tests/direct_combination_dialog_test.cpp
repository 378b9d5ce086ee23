#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "combination/ui/direct_combination_dialog.h"
#include "core/notice.h"
#include "import/case_extremes.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;
using dialogtest::ListTexts;

Model FourCases() {
  Model m;
  m.LoadCaseCount = 4;
  m.CombinationCount = 1;
  m.LoadCaseNames.resize(6);
  const char* names[] = {"", "TT", "HT1", "HT2", "GX", "COMB1"};
  for (std::size_t i = 1; i <= 5; ++i) m.LoadCaseNames[i].Name = names[i];
  return m;
}

// Adds a term through ">>": load case, factor text, algebraic or root-sum.
void AddTerm(TfrmpaTaidh& d, int loadCase, const char* factor, bool linear = true) {
  d.lstht()->setCurrentRow(loadCase - 1);
  d.edhsth()->setText(factor);
  (linear ? d.rdCDS() : d.RdSRSS())->setChecked(true);
  Click(d, "btThemtht");
}

// Appends the groups "1(1.00)" and "2(1.20)  3[0.80]".
void TwoGroups(TfrmpaTaidh& d) {
  const int before = d.lsdstohop()->count();
  AddTerm(d, 1, "1");
  Click(d, "BtThem");
  AddTerm(d, 2, "1.2");
  AddTerm(d, 3, "0.8", false);
  Click(d, "BtThem");
  ASSERT_EQ(d.lsdstohop()->count(), before + 2);
}

TEST(DirectCombinationDialog, OpensWithItsDefaultsUnderEitherLoadStandard) {
  for (int code : {kCombination2737, kCombinationBs8110}) {
    Model m = FourCases();
    m.CombinationCode = static_cast<std::uint8_t>(code);
    m.LongTermLoadCase = 3;  // the long-term field starts at 1 all the same
    m.LoadGroups.resize(2);
    AddDirectTerm(m.LoadGroups[1], 2, 1.5f, true);
    AddDirectTerm(m.LoadGroups[1], 4, -0.9f, false);
    TfrmpaTaidh d(m);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nhập số liệu tổ hợp trực tiếp.")) << code;
    EXPECT_EQ(ListTexts(d.lstht()), (QStringList{"1 TT", "2 HT1", "3 HT2", "4 GX"}));
    EXPECT_EQ(d.edhsth()->text(), "1");
    EXPECT_TRUE(d.rdCDS()->isChecked());
    EXPECT_EQ(d.eddstht()->text(), "");
    EXPECT_TRUE(d.eddstht()->isReadOnly());
    EXPECT_EQ(d.edttth()->text(), "1");
    EXPECT_EQ(d.edhs5()->text(), "1.00");
    EXPECT_FALSE(d.edhs5()->isEnabled());
    EXPECT_EQ(d.edttntdh()->text(), "1");
    EXPECT_EQ(ListTexts(d.lsdstohop()), (QStringList{"   1   2(1.50)  4[-0.90]"}));
  }
}

// A spectrum read from a database export is listed as its two signs after
// the program's combinations ("SPECX Max" 6, "SPECX Min" 7 beside COMB1 5):
// both are offered (COMB1 is not) and the row chosen files its own number.
// Before, the list stopped at the analysis load cases: the spectrum could
// never be typed into a group.
TEST(DirectCombinationDialog, OffersBothExtremesOfACaseListedAfterTheCombinations) {
  Model m = FourCases();
  {
    ScopedNoticeRecorder told;
    SplitTwoSidedCases(m, {}, {"SPECX"});
  }
  TfrmpaTaidh d(m);
  EXPECT_EQ(ListTexts(d.lstht()), (QStringList{"1 TT", "2 HT1", "3 HT2", "4 GX", "6 SPECX Max", "7 SPECX Min"}));
  d.lstht()->setCurrentRow(0);
  d.edhsth()->setText("1");
  Click(d, "btThemtht");
  d.lstht()->setCurrentRow(5);  // SPECX Min
  Click(d, "btThemtht");
  EXPECT_EQ(d.eddstht()->text(), "1,1.00 7,1.00 ");
}

TEST(DirectCombinationDialog, TermsOfTheEditedGroup) {
  ScopedNoticeRecorder told;  // the factors that are no numbers
  Model m = FourCases();
  TfrmpaTaidh d(m);
  AddTerm(d, 1, "1");
  AddTerm(d, 3, "0.8", false);
  EXPECT_EQ(d.eddstht()->text(), "1,1.00 *3,0.80 ");
  // A load case already held: only its factor changes, whatever the kind.
  AddTerm(d, 1, "1.2", false);
  EXPECT_EQ(d.eddstht()->text(), "1,1.20 *3,0.80 ");
  // Not numbers ("1,2" is 1.2: a decimal comma is read).
  for (const char* bad : {"1,2,0", "", "a"}) {
    AddTerm(d, 2, bad);
    EXPECT_EQ(d.eddstht()->text(), "1,1.20 *3,0.80 ") << bad;
  }
  d.lstht()->setCurrentRow(0);
  Click(d, "btXoatht");
  EXPECT_EQ(d.eddstht()->text(), "*3,0.80 ");
  // A double click on the term text clears the edited group.
  QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(d.eddstht(), &doubleClick);
  EXPECT_EQ(d.eddstht()->text(), "");
  EXPECT_EQ(d.Edited().TermCount, 0);
}

// A term's factor typed with a decimal comma, "1,2" or "0,8", is 1.2 or
// 0.8, as everywhere in the program; before, the term was silently not
// added. A text that is no number is told.
TEST(DirectCombinationDialog, FactorsTypedWithADecimalCommaAreTakenAndOthersTold) {
  Model m = FourCases();
  TfrmpaTaidh d(m);
  ScopedNoticeRecorder told;
  AddTerm(d, 2, "1,2");
  AddTerm(d, 3, "0,8", false);
  EXPECT_EQ(d.eddstht()->text(), "2,1.20 *3,0.80 ");
  Click(d, "BtThem");
  ASSERT_EQ(d.lsdstohop()->count(), 1);
  EXPECT_EQ(ListTexts(d.lsdstohop()), (QStringList{"   1   2(1.20)   3[0.80]"}));
  EXPECT_TRUE(told.notices.empty());
  AddTerm(d, 4, "1.2.0");
  EXPECT_EQ(d.eddstht()->text(), "");
  ASSERT_EQ(told.notices.size(), 1u);
  EXPECT_NE(told.notices[0].find("\"1.2.0\""), std::string::npos) << told.notices[0];
}

TEST(DirectCombinationDialog, AddReplaceAndDeleteGroups) {
  Model m = FourCases();
  TfrmpaTaidh d(m);
  Click(d, "BtThem");  // no terms: nothing
  EXPECT_EQ(d.lsdstohop()->count(), 0);

  TwoGroups(d);
  EXPECT_EQ(ListTexts(d.lsdstohop()), (QStringList{"   1   1(1.00)", "   2   2(1.20)   3[0.80]"}));
  EXPECT_EQ(d.edttth()->text(), "3");  // the next number is proposed
  EXPECT_EQ(d.eddstht()->text(), "");
  EXPECT_FLOAT_EQ(d.Groups()[2].GroupFactor, 1.0f);

  // A click loads a group; replacing it keeps it selected.
  d.lsdstohop()->setCurrentRow(1);
  d.lsdstohopClick();
  EXPECT_EQ(d.edttth()->text(), "2");
  EXPECT_EQ(d.edhs5()->text(), "1.00");
  EXPECT_EQ(d.eddstht()->text(), "2,1.20 *3,0.80 ");
  AddTerm(d, 4, "0.9");
  d.edttth()->setText("1");
  Click(d, "btThaydoi");
  EXPECT_EQ(ListTexts(d.lsdstohop()),
            (QStringList{"   1   2(1.20)   3[0.80]   4(0.90)", "   2   2(1.20)   3[0.80]"}));
  EXPECT_EQ(d.lsdstohop()->currentRow(), 0);

  // Numbers that are not a group's: change and delete do nothing.
  for (const char* bad : {"0", "3", "x", ""}) {
    d.edttth()->setText(bad);
    Click(d, "btThaydoi");
    Click(d, "btXoa");
    EXPECT_EQ(d.lsdstohop()->count(), 2) << bad;
  }

  // Deleting group 1 shows the group that now has number 1.
  d.edttth()->setText("1");
  Click(d, "btXoa");
  EXPECT_EQ(ListTexts(d.lsdstohop()), (QStringList{"   1   2(1.20)   3[0.80]"}));
  EXPECT_EQ(d.lsdstohop()->currentRow(), 0);
  EXPECT_EQ(d.eddstht()->text(), "2,1.20 *3,0.80 ");
  // Deleting the last leaves no line selected and the edited group as it was.
  AddTerm(d, 1, "2");
  Click(d, "btXoa");
  EXPECT_EQ(d.lsdstohop()->count(), 0);
  EXPECT_EQ(d.lsdstohop()->currentRow(), -1);
  EXPECT_EQ(d.eddstht()->text(), "2,1.20 *3,0.80 1,2.00 ");
  // The model waits for OK.
  EXPECT_EQ(m.LoadGroupCount(), 0u);
}

TEST(DirectCombinationDialog, OkChecksTheLongTermGroup) {
  struct Case {
    bool groups;
    const char* longTerm;
    bool applied;
    bool notice;
  };
  const Case cases[] = {
      {false, "1", false, true},  // no groups: never a valid number
      {true, "3", false, true},  {true, "0", false, true},
      {true, "x", false, false},  // not a number: nothing at all
      {true, "2", true, false},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    Model m = FourCases();
    m.LongTermLoadCase = 7;
    m.ForcesCombined = true;
    TfrmpaTaidh d(m);
    d.show();
    if (c.groups) TwoGroups(d);
    d.edttntdh()->setText(c.longTerm);
    Click(d, "btDongy");
    SCOPED_TRACE(c.longTerm);
    EXPECT_EQ(d.isVisible(), !c.applied);
    EXPECT_EQ(notices.notices,
              c.notice ? std::vector<std::string>{kBadLongTermGroupText} : std::vector<std::string>{});
    // Groups confirmed make the combination stale; a refused OK does not.
    EXPECT_EQ(m.ForcesCombined, !c.applied);
    if (!c.applied) {
      EXPECT_EQ(m.LongTermLoadCase, 7u);
      EXPECT_EQ(m.LoadGroupCount(), 0u);
      continue;
    }
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.LongTermLoadCase, 2u);
    ASSERT_EQ(m.LoadGroupCount(), 2u);
    EXPECT_EQ(m.LoadGroups[2].TermCount, 2);
    EXPECT_EQ(m.LoadGroups[2].Terms[2].LoadCase, 3);
    EXPECT_EQ(m.LoadGroups[2].Terms[2].Linear, 0);
    EXPECT_FLOAT_EQ(m.LoadGroups[2].Terms[2].Factor, 0.8f);
    EXPECT_FLOAT_EQ(m.LoadGroups[2].GroupFactor, 1.0f);
    EXPECT_EQ(m.CombinationInputMode, kInputByLoadCaseNames);  // the menu command sets the mode
  }
}

TEST(DirectCombinationDialog, CancelChangesNothing) {
  Model m = FourCases();
  m.LongTermLoadCase = 1;
  m.LoadGroups.resize(2);
  AddDirectTerm(m.LoadGroups[1], 1, 1.0f, true);
  m.LoadGroups[1].Name = "TT";
  TfrmpaTaidh d(m);
  TwoGroups(d);
  d.lsdstohop()->setCurrentRow(0);
  d.lsdstohopDblClick();  // the dialog's list is emptied
  EXPECT_EQ(d.lsdstohop()->count(), 0);
  d.edttntdh()->setText("2");
  Click(d, "btHuybo");
  EXPECT_EQ(d.result(), QDialog::Rejected);
  ASSERT_EQ(m.LoadGroupCount(), 1u);
  EXPECT_EQ(m.LoadGroups[1].TermCount, 1);
  EXPECT_EQ(m.LoadGroups[1].Name, "TT");
  EXPECT_EQ(m.LongTermLoadCase, 1u);
}

}  // namespace
}  // namespace zeb
