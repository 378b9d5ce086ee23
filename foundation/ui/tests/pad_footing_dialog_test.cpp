/*
 * Drives the two pad-footing parameter dialogs, one for design and one for checking, through their
 * widgets and compares the result with the model's CurrentFoundation record. Each test builds a
 * small model with two boreholes, opens a dialog on it, types into fields and presses SpeedButton1
 * for OK or SpeedButton2 for cancel. An accepted dialog writes its fields to the record; a refused
 * or cancelled one must leave the record as it was. Refusals are observed through
 * ScopedNoticeRecorder, which has to be alive while the button is clicked. The last test runs a
 * table of number fields through both dialogs.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/notice.h"
#include "foundation/ui/pad_footing_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

Model TwoProfiles() {
  Model m;
  // Three slots for two profiles: the named ones start at index 1, so a position in the borehole
  // list is one less than the BoreholeIndex stored in the record.
  m.Boreholes.resize(3);
  m.Boreholes[1].Name = "MK-1";
  m.Boreholes[2].Name = "MK-2";
  return m;
}

// Defaults are compared as text, so the number of decimals counts: "1.0" and "1" would not match.
TEST(PadFootingDialogs, ShowTheirDefaults) {
  Model m = TwoProfiles();
  TfrmThongsoMongDon d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nhập số liệu thiết kế móng đơn."));
  const struct {
    QLineEdit* edit;
    const char* text;
  } edits[] = {{d.edHs(), "2"},    {d.edtlm(), "1.5"},  {d.edbobd(), "1"},   {d.edhobd(), "1.0"},
               {d.edmbn(), "1.00"}, {d.eda1(), "0.04"}, {d.eda2(), "0.04"},  {d.edmnn(), "0.01"},
               {d.edltx(), "0.05"}, {d.edlty(), "0.75"}};
  for (const auto& e : edits) EXPECT_EQ(e.edit->text(), e.text) << e.edit->objectName().toStdString();
  EXPECT_EQ(d.cbmkcl()->currentText(), "MK-1");
  EXPECT_EQ(d.cbmbt()->currentText(), "200");
  EXPECT_EQ(d.cbnct()->currentText(), "CII");
  EXPECT_EQ(d.cbdknn()->currentText(), "12");
  EXPECT_EQ(d.cbdkln()->currentText(), "22");
  EXPECT_EQ(d.cbltX()->currentText(), "Đúng tâm");
  EXPECT_TRUE(d.chMlt()->isChecked());
  // Centred: the offsets are closed until an eccentric kind is chosen.
  EXPECT_FALSE(d.edltx()->isEnabled());
  // Choosing a kind for X opens only the X offset; the Y offset stays closed.
  d.cbltX()->setCurrentIndex(1);
  EXPECT_TRUE(d.edltx()->isEnabled());
  EXPECT_FALSE(d.edlty()->isEnabled());

  TfrmThongsoMongDonKT k(m);
  EXPECT_EQ(k.windowTitle(), QStringLiteral("Nhập số liệu kiểm tra móng đơn."));
  const struct {
    QLineEdit* edit;
    const char* text;
  } checks[] = {{k.edHs(), "2"},   {k.edDaiX(), "1.5"}, {k.edDaiY(), "1"},   {k.edDaiH(), "1.0"},
                {k.eDDaiH1(), "1.0"}, {k.edkctx(), "100"}, {k.edkcty(), "100"}, {k.edltx(), "0"},
                {k.edlty(), "0"}};
  for (const auto& e : checks) EXPECT_EQ(e.edit->text(), e.text) << e.edit->objectName().toStdString();
  EXPECT_EQ(k.cbdktx()->currentText(), "12");
  EXPECT_EQ(k.cbdkty()->currentText(), "12");
}

// A negative ratio is refused first, then the same open dialog is corrected and accepted, which
// shows that a refusal does not end the session.
TEST(PadFootingDialogs, ARefusalKeepsTheDialogAndTheRecord) {
  ScopedNoticeRecorder notices;
  Model m = TwoProfiles();
  TfrmThongsoMongDon d(m);
  d.edtlm()->setText("-1");
  Click(d, "SpeedButton1");
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai dữ liệu về tỉ lệ móng.");
  EXPECT_EQ(d.focusWidget(), d.edtlm());
  // The kind is still none, so the refused OK had not begun to fill the record.
  EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationNone);
  d.edtlm()->setText("1.2");
  // Zero is accepted here but not stored as typed: the record ends up with a minimum ratio of
  // 0.05.
  d.edmnn()->setText("0");
  // The second entry, MK-2, at list position 1, must arrive as BoreholeIndex 2.
  d.cbmkcl()->setCurrentIndex(1);
  Click(d, "SpeedButton1");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.CurrentFoundation.SizeRatio, 1.2f);
  EXPECT_EQ(m.CurrentFoundation.MinSteelRatio, 0.05f);
  EXPECT_EQ(m.CurrentFoundation.BoreholeIndex, 2);
  // The design dialog leaves mode 1, the check dialog mode 0.
  EXPECT_EQ(m.CurrentFoundation.DesignMode, 1);
}

TEST(PadFootingDialogs, OkOfTheCheckFillsTheRecordAndCancelChangesNothing) {
  Model m = TwoProfiles();
  {
    // The cancelled dialog lives in its own scope, so it is gone before the second one opens on
    // the same model.
    TfrmThongsoMongDonKT k(m);
    k.edDaiX()->setText("2.2");
    Click(k, "SpeedButton2");
    EXPECT_EQ(k.result(), QDialog::Rejected);
  }
  EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationNone);
  EXPECT_EQ(m.CurrentFoundation.PlanSizeX, 0.0f);
  TfrmThongsoMongDonKT k(m);
  k.edDaiX()->setText("2.2");
  k.cbdkty()->setCurrentText("18");
  Click(k, "SpeedButton1");
  EXPECT_EQ(k.result(), QDialog::Accepted);
  EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationPad);
  EXPECT_EQ(m.CurrentFoundation.DesignMode, 0);
  EXPECT_EQ(m.CurrentFoundation.PlanSizeX, 2.2f);
  // Slot 0 is unused and the bar sits at index 1, hence size 2; the ASSERT stops the test before
  // an out-of-range read.
  ASSERT_EQ(m.CurrentFoundation.BarsY.size(), 2u);
  EXPECT_EQ(m.CurrentFoundation.BarsY[1].Diameter, 18.0f);
}

// Every number field of the two dialogs, typed as engineers type them: a
// decimal comma ("0,3") and blanks around the number (" 0.3 ") are read as
// 0.3; a text that is no number ("abc") is refused with a message naming
// the field, the field focused and the record left as it was.
TEST(PadFootingDialogs, EveryNumberFieldReadsADecimalCommaAndBlanksAndRefusesWhatIsNoNumber) {
  // One row of the table: how to reach the field in each dialog (null where that dialog has no
  // such row), the words a refusal must contain, and how to read the stored value back.
  struct Field {
    std::function<QLineEdit*(TfrmThongsoMongDon&)> design;
    std::function<QLineEdit*(TfrmThongsoMongDonKT&)> check;
    const char* said;
    std::function<float(const KMong&)> value;
  };
  using D = TfrmThongsoMongDon;
  using K = TfrmThongsoMongDonKT;
  // The offsets need separate rows per dialog, because the design stores them as EccentricityX and
  // EccentricityY and the check as ColumnOffsetX and ColumnOffsetY. The spacing readers return -1
  // when no bar was stored, which can never pass for the expected 0.3.
  const Field fields[] = {
      {&D::edHs, &K::edHs, "chiều sâu mòng", [](const KMong& f) { return f.Depth; }},
      {&D::edtlm, nullptr, "tỉ lệ móng", [](const KMong& f) { return f.SizeRatio; }},
      {&D::edbobd, nullptr, "chiều rộng ban đầu", [](const KMong& f) { return f.InitialWidth; }},
      {&D::edhobd, nullptr, "chiều cao ban đầu", [](const KMong& f) { return f.InitialHeight; }},
      {nullptr, &K::edDaiX, "kích thước móng X", [](const KMong& f) { return f.PlanSizeX; }},
      {nullptr, &K::edDaiY, "kích thước móng Y", [](const KMong& f) { return f.PlanSizeY; }},
      {nullptr, &K::edDaiH, "chiều cao của móng", [](const KMong& f) { return f.FootingHeight; }},
      {&D::edmbn, &K::edmbn, "hệ số điều kiện làm việc", [](const KMong& f) { return f.ConcreteFactor; }},
      {&D::eda1, &K::eda1, "khoảng cách trọng tâm thép a1", [](const KMong& f) { return f.CoverA1; }},
      {&D::eda2, &K::eda2, "khoảng cách trọng tâm thép a2", [](const KMong& f) { return f.CoverA2; }},
      {&D::edmnn, nullptr, "hàm lượng tối thiểu", [](const KMong& f) { return f.MinSteelRatio; }},
      {nullptr, &K::edkctx, "khoảng cách thép phương X",
       [](const KMong& f) { return f.BarsX.size() > 1 ? f.BarsX[1].Spacing : -1.0f; }},
      {nullptr, &K::edkcty, "khoảng cách thép phương Y",
       [](const KMong& f) { return f.BarsY.size() > 1 ? f.BarsY[1].Spacing : -1.0f; }},
      {&D::edltx, nullptr, "độ lệch tâm X", [](const KMong& f) { return f.EccentricityX; }},
      {&D::edlty, nullptr, "độ lệch tâm Y", [](const KMong& f) { return f.EccentricityY; }},
      {nullptr, &K::edltx, "độ lệch tâm X", [](const KMong& f) { return f.ColumnOffsetX; }},
      {nullptr, &K::edlty, "độ lệch tâm Y", [](const KMong& f) { return f.ColumnOffsetY; }},
  };
  // Types into the field of a fresh dialog and presses OK: whether it was
  // accepted, the record's value, the notices, and whether the field holds
  // the focus.
  struct Outcome {
    bool accepted = false;
    float value = 0;
    std::vector<std::string> notices;
    bool focused = false;
  };
  // Generic in the dialog type so that both dialogs share it. The notices are copied into the
  // outcome because the recorder ends with this call, and the focus is read while the dialog still
  // exists.
  auto type = [](auto& dialog, QLineEdit* edit, const char* text, Model& m, const Field& field) {
    Outcome o;
    ScopedNoticeRecorder notices;
    edit->setText(QString::fromUtf8(text));
    Click(dialog, "SpeedButton1");
    o.accepted = dialog.result() == QDialog::Accepted;
    o.value = field.value(m.CurrentFoundation);
    o.notices = notices.notices;
    o.focused = dialog.focusWidget() == edit;
    return o;
  };
  int typed = 0;
  for (const Field& field : fields) {
    for (const char* text : {"0,3", " 0.3 ", "abc"}) {
      SCOPED_TRACE(testing::Message() << field.said << " \"" << text << "\"");
      const bool number = std::string(text) != "abc";
      for (int which : {0, 1}) {
        // Skips the dialog that lacks this field, so a row gives one or two runs per text.
        if ((which == 0 && !field.design) || (which == 1 && !field.check)) continue;
        Model m = TwoProfiles();
        // Differs from the depth of 2 that the dialogs open with, so a refusal that still wrote
        // the record would show up as a changed depth.
        m.CurrentFoundation.Depth = 7;  // what a refusal leaves as it was
        Outcome o;
        if (which == 0) {
          D d(m);
          // The offset fields are closed while the column is centred, so an eccentric kind is
          // chosen on both axes before typing. It is done for every design field, though only the
          // offsets need it.
          d.cbltX()->setCurrentIndex(1);
          d.cblty()->setCurrentIndex(1);
          o = type(d, field.design(d), text, m, field);
        } else {
          K k(m);
          o = type(k, field.check(k), text, m, field);
        }
        if (number) {
          EXPECT_TRUE(o.accepted);
          // The message is evaluated only when the expectation fails, so front() is not called on
          // an empty list.
          EXPECT_TRUE(o.notices.empty()) << o.notices.front();
          EXPECT_FLOAT_EQ(o.value, 0.3f);
        } else {
          EXPECT_FALSE(o.accepted);
          // Exactly one notice is required, and the ASSERT also guards the notices[0] read below.
          ASSERT_EQ(o.notices.size(), 1u);
          EXPECT_NE(o.notices[0].find(field.said), std::string::npos) << o.notices[0];
          EXPECT_TRUE(o.focused);
          EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationNone);
          EXPECT_EQ(m.CurrentFoundation.Depth, 7.0f);
        }
        ++typed;
      }
    }
  }
  // Guards against rows being silently skipped: 17 rows, 4 of them present in both dialogs, give
  // 21 fields, and three texts each make 63 runs. Adding or removing a field means changing the
  // 21.
  EXPECT_EQ(typed, 3 * 21);
}

}  // namespace
}  // namespace zeb
