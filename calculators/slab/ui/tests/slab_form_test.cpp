/*
 * Drives the real form through its widgets and slots: default texts, the strength taken from a
 * concrete grade, a full computation, and the ways a press is stopped. ScopedNoticeRecorder
 * collects the messages so that they can be compared, and a fake or in-process engine is passed in
 * as the loader. Tests that write files work in a TempFolder; the refusal tests use the current
 * folder, because they expect to stop before the engine is loaded.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calculators/slab/tests/slab_test_util.h"
#include "calculators/slab/ui/slab_form.h"
#include "core/notice.h"

namespace zeb {
namespace {

using slabtest::TempFolder;

// Gives null for the two fields that are combo boxes, which the last test uses to tell lists from
// typed fields.
QLineEdit* Edit(TfrmctSan_UL& form, SlabField f) { return qobject_cast<QLineEdit*>(form.field(f)); }

TEST(SlabForm, OpensWithTheDefaultTextsAndTheCodesConcreteList) {
  EngineeringTables tables;
  TfrmctSan_UL form(4, tables, ".", {});
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Thiết kế sàn ứng lực."));
  EXPECT_EQ(Edit(form, SlabField::edhs)->text(), "220");
  EXPECT_EQ(Edit(form, SlabField::edEs)->text(), "1.9e5");
  EXPECT_EQ(qobject_cast<QComboBox*>(form.field(SlabField::cbAss))->currentText(), "140.0");
  EXPECT_EQ(qobject_cast<QComboBox*>(form.field(SlabField::cbDkong))->currentText(), "20");
  // Under code 4 the class list opens on 35.0, and the strength keeps its
  // text until a class is picked.
  EXPECT_EQ(form.cbMbt->currentText(), "35.0");
  EXPECT_EQ(form.lbmbt->text(), QStringLiteral("Cấp độ bền chịu nén B"));
  EXPECT_EQ(Edit(form, SlabField::edfc)->text(), "22.75");
  // Code 2 has no concrete list, so the box must be empty and the form must still build.
  TfrmctSan_UL other(2, tables, ".", {});
  EXPECT_EQ(other.cbMbt->count(), 0);
}

TEST(SlabForm, PickingAGradeFillsTheStrength) {
  EngineeringTables tables;
  // The table counts from 1 and the combo box from 0, so row 3 belongs to index 2. Its 180 must
  // come out as 18.00, a tenth of the table value.
  tables.ConcreteTable5574[3].Fcu = 180.0f;  // grade 250
  TfrmctSan_UL form(1, tables, ".", {});
  form.cbMbt->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, the signal the form listens to, so the slot is called
  // by hand.
  form.cbMbtChange();
  EXPECT_EQ(Edit(form, SlabField::edfc)->text(), "18.00");
}

TEST(SlabForm, ComputesWithItsDefaultsAndOpensTheReportLeavingTheOpenModel) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  Model& open = GlobalModel();
  open.ModelPath = "/somewhere/frame.$2K";
  // Gives the open model a path and nodes to lose. Three slots count as two nodes because slot 0
  // is not a node, hence the 2 expected below.
  open.Nodes.assign(3, KNode{});
  EngineeringTables tables;
  TfrmctSan_UL form(1, tables, folder.path(), [] { return slabtest::InProcessEngine(); });
  QString opened;
  form.openReport = [&opened](const QString& path) { opened = path; };
  form.btTinhtoan->click();
  EXPECT_TRUE(notes.notices.empty()) << (notes.notices.empty() ? "" : notes.notices[0]);
  EXPECT_EQ(opened.toStdString(), (folder.path() / "1.kq").string());
  EXPECT_EQ(form.inputs().n, 3);
  EXPECT_EQ(open.ModelPath, "/somewhere/frame.$2K");
  EXPECT_EQ(open.NodeCount(), 2u);
  // The model is global, so it is emptied again for the tests that follow.
  open = Model{};
}

TEST(SlabForm, AMissingEngineOrABrokenFrameStopsWithAMessageAndNoReport) {
  EngineeringTables tables;
  struct Case {
    std::function<SlabEngine()> loader;
    const char* message;
  };
  // The engine loads but reports failure on the run, so the message has to come from the design
  // and not from the loader.
  const auto brokenFrame = [] { return SlabEngine([](const std::string&) { return false; }); };
  for (const Case& c : {Case{[] {
                               ShowNotice("Không nạp được thư viện phân tích /x/libsolverhost.so");
                               return SlabEngine{};
                             },
                             "Không nạp được thư viện phân tích /x/libsolverhost.so"},
                        Case{brokenFrame, "Chương trình phân tích không tính được sơ đồ "}}) {
    TempFolder folder;
    ScopedNoticeRecorder notes;
    TfrmctSan_UL form(1, tables, folder.path(), c.loader);
    bool opened = false;
    form.openReport = [&opened](const QString&) { opened = true; };
    form.btTinhtoan->click();
    ASSERT_EQ(notes.notices.size(), 1u);
    // Compares the start of the notice alone, since the text may go on after the fixed part, as
    // with the frame message that ends in a blank.
    EXPECT_EQ(notes.notices[0].rfind(c.message, 0), 0u) << notes.notices[0];
    EXPECT_FALSE(opened);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "1.kq"));
  }
}

TEST(SlabForm, ARefusedFieldTakesTheFocusAndNothingRuns) {
  EngineeringTables tables;
  ScopedNoticeRecorder notes;
  bool loaded = false;
  TfrmctSan_UL form(1, tables, ".", [&loaded] {
    loaded = true;
    return SlabEngine{};
  });
  // Qt gives the keyboard focus to a widget of a shown, active window; without these two lines the
  // focus check below could not succeed.
  form.show();
  QApplication::setActiveWindow(&form);
  Edit(form, SlabField::edsonhip)->setText("1");
  form.btTinhtoan->click();
  ASSERT_EQ(notes.notices.size(), 1u);
  EXPECT_EQ(notes.notices[0], "Số nhịp phải từ 2 trở lên.");
  EXPECT_FALSE(loaded);
  EXPECT_EQ(QApplication::focusWidget(), form.field(SlabField::edsonhip));
}

// Every field typed so that it cannot be read: the notice names the field
// by its label, the field takes the focus and nothing runs.
TEST(SlabForm, EveryUnreadFieldIsRefusedNamingIt) {
  EngineeringTables tables;
  for (int i = 0; i < kSlabFieldCount; ++i) {
    const auto field = static_cast<SlabField>(i);
    // Nothing typed, letters, a comma between thousands, and a number with a second point at its
    // end.
    for (const char* text : {"", "abc", "1,000", "9.5."}) {
      ScopedNoticeRecorder notes;
      bool loaded = false;
      TfrmctSan_UL form(1, tables, ".", [&loaded] {
        loaded = true;
        return SlabEngine{};
      });
      QLineEdit* e = Edit(form, field);
      // The recorder and form are made afresh for each text, so notices and focus left by one case
      // cannot satisfy the next.
      if (!e) continue;  // a list, not a typed field
      form.show();
      QApplication::setActiveWindow(&form);
      e->setText(text);
      form.btTinhtoan->click();
      const std::string at = std::string(SlabFields()[i].name) + " \"" + text + "\"";
      ASSERT_EQ(notes.notices.size(), 1u) << at;
      EXPECT_NE(notes.notices[0].find(std::string("\"") + SlabFields()[i].label + "\""), std::string::npos)
          << at << ": " << notes.notices[0];
      EXPECT_FALSE(loaded) << at;
      EXPECT_EQ(QApplication::focusWidget(), form.field(field)) << at;
    }
  }
}

}  // namespace
}  // namespace zeb
