#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "combination/combination_input.h"
#include "combination/ui/load_group_dialog.h"
#include "core/notice.h"
#include "import/case_extremes.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::ListTexts;

Model FourCases() {
  Model m;
  m.LoadCaseCount = 4;
  m.LoadCaseNames.resize(5);
  const char* names[] = {"", "TT", "HT1", "HT2", "GX"};
  for (std::size_t i = 1; i <= 4; ++i) m.LoadCaseNames[i].Name = names[i];
  return m;
}

KLoadTypeTerm Entry(int loadCase, float f1, float f2, float f3 = 0, float f4 = 0) {
  return KLoadTypeTerm{static_cast<std::uint8_t>(loadCase), f1, f2, f3, f4};
}

// Everything the lists hold, as text, to compare two of them.
std::string Dump(const KLoaitai& lists) {
  std::string text = "special " + std::to_string(lists.SpecialCombination) + "\n";
  for (int code = kListLongTerm; code <= kListSpecial; ++code) {
    const auto& list = *LoadTypeList(const_cast<KLoaitai&>(lists), code);
    for (std::size_t i = 1; i < list.size(); ++i)
      text += std::to_string(code) + ":" + LoadTypeEntryLine(list[i], kListLongTerm, true) + "\n";
  }
  for (std::size_t r = 1; r <= lists.ExclusionCount(); ++r) text += "row " + ExclusionRowText(lists.ExclusionRows[r]) + "\n";
  return text;
}

// Files load case `loadCase` into list `code` with the factors typed.
void FileCase(TfrmslNhomtai& d, int code, int loadCase, const char* f1 = "1.00", const char* f2 = "0.90") {
  d.edhs(1)->setText(f1);
  d.edhs(2)->setText(f2);
  d.lsthtct()->setCurrentRow(loadCase - 1);
  d.FileButton(code)->click();
}

TEST(LoadGroupDialog, OpensWithTheDefaultFactorsUnderEitherLoadStandard) {
  for (int code : {kCombination2737, kCombinationBs8110}) {
    Model m = FourCases();
    m.CombinationCode = static_cast<std::uint8_t>(code);
    TfrmslNhomtai d(m);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Số liệu tổ hợp theo nhóm tải."));
    EXPECT_EQ(d.edhs(1)->text(), "1.00") << code;
    EXPECT_EQ(d.edhs(2)->text(), "0.90");
    EXPECT_EQ(d.edhs(3)->text(), "0.00");
    EXPECT_EQ(d.edhs(4)->text(), "0.00");
    EXPECT_FALSE(d.chTHDB()->isChecked());
    EXPECT_FALSE(d.edhs(3)->isEnabled());
    EXPECT_FALSE(d.FileButton(kListSpecial)->isEnabled());
    EXPECT_TRUE(d.FileButton(kListExclusive)->isEnabled());
    EXPECT_EQ(ListTexts(d.lsthtct()), (QStringList{"  1 TT", "  2 HT1", "  3 HT2", "  4 GX"}));
    EXPECT_EQ(d.edDsntXK()->text(), "");
  }
}

// A spectrum read from a database export is listed as its two signs after
// the analysis load cases ("SPECX Max" 5, "SPECX Min" 6): both can be filed
// into a load-type list, each by its own number. Before, the list stopped at
// load case 4 and the spectrum could never be filed.
TEST(LoadGroupDialog, FilesBothExtremesOfACaseListedAfterTheLoadCases) {
  Model m = FourCases();
  {
    ScopedNoticeRecorder told;
    SplitTwoSidedCases(m, {}, {"SPECX"});
  }
  TfrmslNhomtai d(m);
  EXPECT_EQ(ListTexts(d.lsthtct()),
            (QStringList{"  1 TT", "  2 HT1", "  3 HT2", "  4 GX", "  5 SPECX Max", "  6 SPECX Min"}));
  FileCase(d, kListIndependent, 5);
  FileCase(d, kListIndependent, 6);
  const std::vector<KLoadTypeTerm>& list = *LoadTypeList(m.LoadTypeListsEdit, kListIndependent);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].LoadCase, 5);
  EXPECT_EQ(list[2].LoadCase, 6);
}

TEST(LoadGroupDialog, StoredSpecialListsShowAsStoredAndSorted) {
  Model m = FourCases();
  m.LoadTypeLists.SpecialCombination = 1;
  m.LoadTypeLists.LongTermTerms = {{}, Entry(3, 1.1f, 0.9f, 1.0f, 0.8f), Entry(1, 1.0f, 0.9f, 0.9f, 0.9f)};
  m.LoadTypeLists.SpecialTerms = {{}, Entry(4, 0, 0, 1.0f, 1.0f)};
  ASSERT_TRUE(AddExclusionRow(m.LoadTypeLists, "2,5"));
  TfrmslNhomtai d(m);
  EXPECT_TRUE(d.chTHDB()->isChecked());
  EXPECT_TRUE(d.edhs(4)->isEnabled());
  EXPECT_TRUE(d.RemoveButton(kListSpecial)->isEnabled());
  EXPECT_EQ(ListTexts(d.TypeList(kListLongTerm)), (QStringList{"  1 1.00 0.90 0.90 0.90", "  3 1.10 0.90 1.00 0.80"}));
  EXPECT_EQ(ListTexts(d.TypeList(kListSpecial)), (QStringList{"  4 1.00 1.00"}));
  EXPECT_EQ(ListTexts(d.lsDSNTXK()), (QStringList{"2,5"}));
  // Clicking an entry shows its basic factors.
  d.TypeList(kListLongTerm)->setCurrentRow(1);
  d.EntryClick(kListLongTerm);
  EXPECT_EQ(d.edhs(1)->text(), "1.10");
  EXPECT_EQ(d.edhs(2)->text(), "0.90");
}

TEST(LoadGroupDialog, FilingAndRemovingLoadCases) {
  ScopedNoticeRecorder notices;
  Model m = FourCases();
  TfrmslNhomtai d(m);
  QListWidget* tt = d.TypeList(kListLongTerm);

  FileCase(d, kListLongTerm, 3);
  FileCase(d, kListLongTerm, 1, "1.10", "0.80");
  EXPECT_EQ(ListTexts(tt), (QStringList{"  1 1.10 0.80", "  3 1.00 0.90"}));
  EXPECT_EQ(tt->currentRow(), 1);  // the last line, as after every append

  // A load case belongs to one list at most.
  FileCase(d, kListIndependent, 1);
  EXPECT_EQ(d.TypeList(kListIndependent)->count(), 0);

  // Filing it again in its own list updates it in place and selects it.
  FileCase(d, kListLongTerm, 1, "1.20", "0.70");
  EXPECT_EQ(ListTexts(tt), (QStringList{"  1 1.20 0.70", "  3 1.00 0.90"}));
  EXPECT_EQ(tt->currentRow(), 0);

  // Factors that are not numbers ("1,0" is 1.0: a decimal comma is read),
  // or no load case chosen: nothing stored.
  for (const char* bad : {"1,0,0", "", "x"}) {
    FileCase(d, kListSimultaneous, 2, bad);
    EXPECT_EQ(d.TypeList(kListSimultaneous)->count(), 0) << bad;
  }
  d.lsthtct()->setCurrentRow(-1);
  d.FileButton(kListSimultaneous)->click();
  EXPECT_EQ(d.TypeList(kListSimultaneous)->count(), 0);

  // "<<": the line above the removed one is selected, none after the first.
  FileCase(d, kListLongTerm, 4);
  tt->setCurrentRow(1);
  d.RemoveButton(kListLongTerm)->click();
  EXPECT_EQ(ListTexts(tt), (QStringList{"  1 1.20 0.70", "  4 1.00 0.90"}));
  EXPECT_EQ(tt->currentRow(), 0);
  d.RemoveButton(kListLongTerm)->click();
  EXPECT_EQ(ListTexts(tt), (QStringList{"  4 1.00 0.90"}));
  EXPECT_EQ(tt->currentRow(), -1);
  d.RemoveButton(kListLongTerm)->click();  // nothing selected
  EXPECT_EQ(tt->count(), 1);
  // Only the three factors that were no numbers were told, never in silence.
  ASSERT_EQ(notices.notices.size(), 3u);
  for (const std::string& told : notices.notices) EXPECT_NE(told.find("\"T.H chính\" cơ bản"), std::string::npos) << told;
  // The model's lists wait for OK.
  EXPECT_EQ(m.LoadTypeLists.LongTermCount(), 0u);
}

TEST(LoadGroupDialog, ExclusionRowsAreParsedSortedAndRefusedSilently) {
  ScopedNoticeRecorder notices;
  Model m = FourCases();
  TfrmslNhomtai d(m);
  struct Step {
    const char* text;
    const char* button;
    QStringList rows;
  };
  const Step steps[] = {
      {"3,2", "BtThem", {"2,3"}},
      {"2", "BtThem", {"2,3"}},          // fewer than two codes
      {"2,3", "BtThem", {"2,3"}},        // repeats a stored row
      {" 4 , 3,2 ", "BtThem", {"2,3", "2,3,4"}},
      {"1,2", "BtThem", {"2,3", "2,3,4"}},  // the long-term list never enters a row
      {"2,6", "BtThem", {"2,3", "2,3,4"}},
      {"2,5", "BtThem", {"2,3", "2,3,4"}},  // no special combinations
      {"3,3", "BtThem", {"2,3", "2,3,4"}},
      {"2,a", "BtThem", {"2,3", "2,3,4"}},
  };
  for (const Step& s : steps) {
    d.edDsntXK()->setText(QString::fromUtf8(s.text));
    d.findChild<QPushButton*>(s.button)->click();
    EXPECT_EQ(ListTexts(d.lsDSNTXK()), s.rows) << s.text;
  }
  EXPECT_TRUE(notices.notices.empty());

  // A click copies the row's text; change and delete work on the selection.
  d.lsDSNTXK()->setCurrentRow(0);
  d.lsDSNTXKClick();
  EXPECT_EQ(d.edDsntXK()->text(), "2,3");
  d.edDsntXK()->setText("4,3");
  d.findChild<QPushButton*>("btThaydoi")->click();
  EXPECT_EQ(ListTexts(d.lsDSNTXK()), (QStringList{"3,4", "2,3,4"}));
  EXPECT_EQ(d.lsDSNTXK()->currentRow(), 0);
  d.findChild<QPushButton*>("btXoa")->click();
  EXPECT_EQ(ListTexts(d.lsDSNTXK()), (QStringList{"2,3,4"}));
  EXPECT_EQ(d.lsDSNTXK()->currentRow(), -1);
  // 2,3 begins the stored 2,3,4.
  d.edDsntXK()->setText("2,3");
  d.findChild<QPushButton*>("BtThem")->click();
  EXPECT_EQ(ListTexts(d.lsDSNTXK()), (QStringList{"2,3,4"}));
  d.findChild<QPushButton*>("btXoa")->click();  // nothing selected
  EXPECT_EQ(d.lsDSNTXK()->count(), 1);
}

TEST(LoadGroupDialog, SpecialSwitchAsksBeforeItEmptiesTheLists) {
  Model m = FourCases();
  m.LoadTypeLists.LongTermTerms = {{}, Entry(1, 1.0f, 0.9f)};
  m.LoadTypeLists.ExclusiveTerms = {{}, Entry(2, 1.0f, 0.9f)};
  ASSERT_TRUE(AddExclusionRow(m.LoadTypeLists, "2,3"));

  {  // No: the lists and the box stay as they were.
    ScopedNoticeRecorder rec;
    rec.answer = false;
    TfrmslNhomtai d(m);
    d.chTHDB()->click();
    EXPECT_EQ(rec.questions, (std::vector<std::string>{kSpecialSwitchQuestion}));
    EXPECT_FALSE(d.chTHDB()->isChecked());
    EXPECT_FALSE(d.edhs(3)->isEnabled());
    EXPECT_EQ(Dump(m.LoadTypeListsEdit), Dump(m.LoadTypeLists));
    EXPECT_EQ(ListTexts(d.TypeList(kListLongTerm)), (QStringList{"  1 1.00 0.90"}));
  }
  {  // Yes: every list is emptied, the exclusion rows stay.
    ScopedNoticeRecorder rec;
    rec.answer = true;
    TfrmslNhomtai d(m);
    d.chTHDB()->click();
    EXPECT_EQ(rec.questions.size(), 1u);
    EXPECT_TRUE(d.chTHDB()->isChecked());
    EXPECT_TRUE(d.edhs(3)->isEnabled());
    EXPECT_TRUE(d.FileButton(kListSpecial)->isEnabled());
    EXPECT_FALSE(AnyLoadTypeEntries(m.LoadTypeListsEdit));
    EXPECT_EQ(d.TypeList(kListLongTerm)->count(), 0);
    EXPECT_EQ(d.TypeList(kListExclusive)->count(), 0);
    EXPECT_EQ(ListTexts(d.lsDSNTXK()), (QStringList{"2,3"}));

    // Nothing left to lose: the way back asks nothing. Special factors are
    // read for lists 1 to 4 only while the box is ticked.
    d.edhs(3)->setText("1.10");
    d.edhs(4)->setText("0.80");
    FileCase(d, kListSimultaneous, 3);
    EXPECT_EQ(ListTexts(d.TypeList(kListSimultaneous)), (QStringList{"  3 1.00 0.90 1.10 0.80"}));
    d.lsthtct()->setCurrentRow(3);
    d.FileButton(kListSpecial)->click();
    EXPECT_EQ(ListTexts(d.TypeList(kListSpecial)), (QStringList{"  4 1.10 0.80"}));
    d.edhs(3)->setText("x");
    FileCase(d, kListIndependent, 2);
    EXPECT_EQ(d.TypeList(kListIndependent)->count(), 0);
  }
}

// Factors typed as engineers type them: "1,4" is 1.4 in every factor edit,
// as in every other field of the program; before, the entry was silently
// not filed. A text that is no number files nothing and says which factor.
TEST(LoadGroupDialog, FactorsTypedWithADecimalCommaAreFiledAndOthersTold) {
  Model m = FourCases();
  TfrmslNhomtai d(m);
  ScopedNoticeRecorder told;
  FileCase(d, kListLongTerm, 1, "1,4", " 1,2 ");
  EXPECT_EQ(ListTexts(d.TypeList(kListLongTerm)), (QStringList{"  1 1.40 1.20"}));
  ASSERT_EQ(m.LoadTypeListsEdit.LongTermCount(), 1u);
  EXPECT_FLOAT_EQ(m.LoadTypeListsEdit.LongTermTerms[1].BasicMainFactor, 1.4f);
  EXPECT_FLOAT_EQ(m.LoadTypeListsEdit.LongTermTerms[1].BasicSecondaryFactor, 1.2f);
  EXPECT_TRUE(told.notices.empty());
  FileCase(d, kListIndependent, 2, "1.6", "1,2,0");
  EXPECT_EQ(d.TypeList(kListIndependent)->count(), 0);
  ASSERT_EQ(told.notices.size(), 1u);
  EXPECT_NE(told.notices[0].find("\"1,2,0\""), std::string::npos) << told.notices[0];
  EXPECT_NE(told.notices[0].find("T.H bổ xung"), std::string::npos) << told.notices[0];
}

TEST(LoadGroupDialog, OkAppliesTheListsAndCancelChangesNothing) {
  Model m = FourCases();
  m.LoadTypeLists.IndependentTerms = {{}, Entry(2, 1.0f, 0.9f)};
  m.CombinationInputMode = kInputNone;
  // Forces combined from the lists as they were: Cancel keeps them, OK makes
  // them stale, so that a design combines again first.
  m.ForcesCombined = true;
  const std::string stored = Dump(m.LoadTypeLists);
  {
    TfrmslNhomtai d(m);
    FileCase(d, kListLongTerm, 1);
    d.edDsntXK()->setText("3,2");
    d.findChild<QPushButton*>("BtThem")->click();
    d.findChild<QPushButton*>("btHuybo")->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(Dump(m.LoadTypeLists), stored);
    EXPECT_EQ(m.CombinationInputMode, kInputNone);  // the menu command sets the mode on OK
    EXPECT_TRUE(m.ForcesCombined);
  }
  {
    TfrmslNhomtai d(m);
    FileCase(d, kListLongTerm, 1);
    d.edDsntXK()->setText("3,2");
    d.findChild<QPushButton*>("BtThem")->click();
    d.findChild<QPushButton*>("btDongy")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Dump(m.LoadTypeLists), "special 0\n1:  1 1.00 0.90 0.00 0.00\n2:  2 1.00 0.90 0.00 0.00\nrow 2,3\n");
    // The groups are built from the lists at the next combination run.
    EXPECT_EQ(m.LoadGroupCount(), 0u);
    EXPECT_FALSE(m.ForcesCombined);
  }
}

}  // namespace
}  // namespace zeb
