/*
 * Drives the beam section forms through their own widgets and checks what reaches the calculator
 * record, the notices and the files in a temporary folder. Where a click opens a modal window, its
 * handler is queued on a zero timer beforehand, because the click does not return until that
 * window closes. One parameterized test runs the same design, print, save and reopen path over
 * four section shapes. The fixture tests then take single forms through the check problem, refused
 * entries, unit choice, an unreadable file and a folder that cannot be written.
 */
#include "calculators/sections/ui/beam_section_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

#include "core/files.h"
#include "core/notice.h"
#include "design/rc/tests/rc_test_support.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;
namespace fs = std::filesystem;

// Runs `look` on the modal window of type W once it shows, then closes it.
template <class W>
void OnModal(const std::function<void(W&)>& look, bool& shown) {
  // The timer fires in the next event loop to run, which is the one the modal window starts inside
  // the click, so OnModal has to be called before that click. `look` is copied because the
  // caller's temporary is gone by then, while `shown` is held by reference and must outlive the
  // click. If the active modal window is not a W, `look` is not run and `shown` stays false.
  QTimer::singleShot(0, [look, &shown] {
    if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
      shown = true;
      look(*w);
      // Ends the window's modal loop so that the click that opened it can return. It comes after
      // `look`, which may itself open and close a nested window.
      w->reject();
    }
  });
}

// The name is the label's Qt object name, searched through all descendants of w, and a label with
// that name has to exist.
QString LabelText(QWidget& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }

// The form writes its results into the caller's record, so `state` has to outlive the returned
// form.
std::unique_ptr<BeamSectionForm> MakeForm(SectionForm form, int code, CalculatorRecord& state, const fs::path& dir) {
  const EngineeringTables& t = rc_test::BuiltInTables();
  switch (form) {
    case SectionForm::TeeBeam: return std::make_unique<TfrmctdcT>(code, state, t, dir);
    case SectionForm::IBeam: return std::make_unique<TfrmctdcI>(code, state, t, dir);
    case SectionForm::BoxBeam: return std::make_unique<Tfrmctdhop>(code, state, t, dir);
    // RectBeam lands here, as would a shape without a case of its own, so a new SectionForm value
    // needs its case before it is added to the suite.
    default: return std::make_unique<TfrmctDCN>(code, state, t, dir);
  }
}

// Gives each shape a fresh record and folder. Whatever a test body expects must hold for every
// shape in the suite, the default texts included.
class BeamForms : public ::testing::TestWithParam<SectionForm> {
 protected:
  // The tables first: building them installs and then removes a recorder of
  // their own, which must not undo the test's recorder.
  const EngineeringTables& tables = rc_test::BuiltInTables();
  CalculatorRecord state;
  QTemporaryDir folder;
  ScopedNoticeRecorder notices;
  fs::path Dir() const { return folder.path().toStdString(); }
};

// With its first texts each form designs (M 26.00, Q 10.00), shows its
// viewer, prints DAM.TXT, and saves and reopens a section file.
TEST_P(BeamForms, ComputesWithItsDefaultsSavesAndReopens) {
  auto form = MakeForm(GetParam(), 1, state, Dir());
  bool viewer = false, preview = false;
  OnModal<TfrmxemkqDam>(
      [&](TfrmxemkqDam& v) {
        EXPECT_EQ(LabelText(v, "lbM"), ": 26.00");
        EXPECT_EQ(LabelText(v, "lbQ"), ": 10.00");
        EXPECT_TRUE(LabelText(v, "lbmbt").startsWith(": 200# Rn=900.00"));
        // Queued from inside the viewer's handler and before its button is clicked, since that
        // click blocks in the print preview. The preview closes first, then the click returns, and
        // only then does OnModal reject the viewer.
        OnModal<QPrintPreviewDialog>([&](QPrintPreviewDialog&) {}, preview);
        Click(v, "btDongy");
      },
      viewer);
  Click(*form, "btTinhtoan");
  EXPECT_TRUE(viewer);
  EXPECT_TRUE(preview);
  // The streamed front() is evaluated only when the expectation fails, that is when the list has
  // an element, so an empty list is never read.
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  EXPECT_GT(state.SteelAreaBottom, 0);
  std::string report;
  ASSERT_TRUE(ReadFileText(Dir() / "DAM.TXT", report));
  // The pattern runs through the line's CR LF, so the value must end the line: 26.001 would not
  // match.
  EXPECT_NE(report.find(" Mô men tính toán     : 26.00\r\n"), std::string::npos);

  // Save under a name without a point: ".ZEB" is added.
  form->edit(SectionInput::Moment)->setText("31.5");
  const QString base = QString::fromStdString((Dir() / "beam").string());
  // The hook stands in for the file dialog, so no modal window opens here and no OnModal is
  // needed.
  form->chooseFile = [&](QWidget*, const FileRequest& r) {
    EXPECT_EQ(r.filter, QString::fromUtf8(kSectionFileFilter));
    return base;
  };
  Click(*form, "BtGhi");
  ASSERT_TRUE(fs::exists(Dir() / "beam.ZEB"));

  // A fresh form opens it again.
  CalculatorRecord other;
  // Reopening into a second form and record keeps the first form's values out of the comparison.
  // The moment 31.5 differs from the default 26, so it can only have come from the file.
  auto reopened = MakeForm(GetParam(), 1, other, Dir());
  reopened->chooseFile = [&](QWidget*, const FileRequest&) { return base + ".ZEB"; };
  Click(*reopened, "BtMo");
  EXPECT_EQ(reopened->edit(SectionInput::Moment)->text(), "31.5");
  EXPECT_EQ(reopened->edit(SectionInput::Height)->text(), "0.5");
  EXPECT_EQ(reopened->edit(SectionInput::SteelBottom)->text(), "0") << "a design file resets the given areas";
  EXPECT_EQ(other.SectionShape, state.SectionShape);
}

INSTANTIATE_TEST_SUITE_P(EachForm, BeamForms,
                         ::testing::Values(SectionForm::RectBeam, SectionForm::TeeBeam, SectionForm::IBeam,
                                           SectionForm::BoxBeam));

// A plain fixture for the tests that pick their own form, since a TEST_F has no parameter to read.
class BeamFormWindow : public ::testing::Test {
 protected:
  // The tables first: building them installs and then removes a recorder of
  // their own, which must not undo the test's recorder.
  const EngineeringTables& tables = rc_test::BuiltInTables();
  CalculatorRecord state;
  QTemporaryDir folder;
  ScopedNoticeRecorder notices;
  fs::path Dir() const { return folder.path().toStdString(); }
};

TEST_F(BeamFormWindow, CheckProblemGoesStraightToThePreview) {
  TfrmctDCN form(1, state, rc_test::BuiltInTables(), Dir());
  form.checkBox()->click();
  // Ticking the box must update the record and open the steel entry at once, before anything is
  // computed.
  EXPECT_TRUE(state.CheckMode);
  EXPECT_TRUE(form.edit(SectionInput::SteelBottom)->isEnabled());
  bool preview = false;
  // Only a preview is expected. If a result viewer came up first, the cast would fail and
  // `preview` would stay false.
  OnModal<QPrintPreviewDialog>([](QPrintPreviewDialog&) {}, preview);
  Click(form, "btTinhtoan");
  EXPECT_TRUE(preview);
  EXPECT_GT(state.CapacityMoment, 0);
  EXPECT_FALSE(fs::exists(Dir() / "DAM.TXT")) << "the check report is not kept";
}

TEST_F(BeamFormWindow, BadEntriesAreNamedAndTakeTheFocus) {
  TfrmctDCN form(1, state, rc_test::BuiltInTables(), Dir());
  form.show();
  form.edit(SectionInput::Moment)->setText("");
  // No handler is queued for this click or the one below, because a refused entry must stop before
  // any modal window opens.
  Click(form, "btTinhtoan");
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai kiểu dữ liệu: Mô men.");
  EXPECT_EQ(form.focusWidget(), form.edit(SectionInput::Moment));
  // Width 0 passes the check and is refused before any routine.
  form.edit(SectionInput::Moment)->setText("26");
  form.edit(SectionInput::Width)->setText("0");
  Click(form, "btTinhtoan");
  // Looks at the last notice because the one about the moment is still in the list.
  EXPECT_EQ(notices.notices.back(), kNoEffectiveArea);
}

TEST_F(BeamFormWindow, UnitsAreTheCalculatorsOwn) {
  Tfrmctdhop form(1, state, rc_test::BuiltInTables(), Dir());
  form.forceUnitBox()->setCurrentIndex(1);   // "Kg"
  form.lengthUnitBox()->setCurrentIndex(1);  // "Cm"
  // The record counts units from 1 and the box from 0, so index 1 is stored as 2. No calculation
  // is run, so the change of index alone must store it.
  EXPECT_EQ(state.CalcForceUnit, 2);
  EXPECT_EQ(state.CalcLengthUnit, 2);
}

TEST_F(BeamFormWindow, UnreadableFileChangesNothing) {
  TfrmctdcI form(4, state, rc_test::BuiltInTables(), Dir());
  // The default height is 0.5, so 0.7 would be lost if a failed open reset the boxes.
  form.edit(SectionInput::Height)->setText("0.7");
  const fs::path missing = Dir() / "none.ZEB";
  form.chooseFile = [&](QWidget*, const FileRequest&) { return QString::fromStdString(missing.string()); };
  Click(form, "BtMo");
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin " + missing.string()});
  EXPECT_EQ(form.edit(SectionInput::Height)->text(), "0.7");
}

TEST_F(BeamFormWindow, ReportThatCannotBeWrittenIsNamedAndPreviewed) {
  CalculatorRecord s;
  // The folder does not exist, so writing DAM.TXT fails while the design itself can still succeed.
  TfrmctDCN form(1, s, rc_test::BuiltInTables(), "/nonexistent-folder-for-tests");
  bool viewer = false, preview = false;
  OnModal<TfrmxemkqDam>(
      [&](TfrmxemkqDam& v) {
        OnModal<QPrintPreviewDialog>([](QPrintPreviewDialog&) {}, preview);
        Click(v, "btDongy");
      },
      viewer);
  Click(form, "btTinhtoan");
  EXPECT_TRUE(viewer);
  // With no DAM.TXT on disk, the preview cannot depend on reading the file back.
  EXPECT_TRUE(preview);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin /nonexistent-folder-for-tests/DAM.TXT"});
}

}  // namespace
}  // namespace zeb
