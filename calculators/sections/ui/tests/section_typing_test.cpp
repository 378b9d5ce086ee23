// The section calculators read every field as an engineer types it ("2,0" is
// 2.0) or refuse it naming the field, and then compute nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "calculators/sections/section_file.h"
#include "calculators/sections/ui/beam_section_windows.h"
#include "calculators/sections/ui/column_section_windows.h"
#include "core/notice.h"
#include "core/ui/tests/dialog_test_util.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using dialogtest::Click;

// What one click of "Tính toán" gave: the viewer's left steel when it was
// shown, and the notices.
struct Outcome {
  bool shown = false;
  QString left;
  std::vector<std::string> notices;
};

Outcome Compute(ColumnSectionForm& form) {
  Outcome run;
  QTimer::singleShot(0, [&run] {
    if (auto* v = qobject_cast<ColumnResultViewer*>(QApplication::activeModalWidget())) {
      run.shown = true;
      run.left = v->findChild<QLabel*>("lbfct")->text();
      v->reject();
    }
  });
  ScopedNoticeRecorder notices;
  Click(form, "btTinhtoan");
  run.notices = notices.notices;
  return run;
}

// The rectangular column with "Khác..." and its factor typed.
Outcome RectangularWithFactor(const char* typed, CalculatorRecord& state, const std::filesystem::path& dir) {
  TfrmctCPCN form(1, state, rc_test::BuiltInTables(), dir);
  form.restraintBox()->setCurrentIndex(4);
  form.cbLienketChange();
  form.edit(SectionInput::EffectiveLength)->setText(typed);
  return Compute(form);
}

TEST(SectionTyping, TheColumnsEffectiveLengthFactorIsReadAsTypedOrRefused) {
  QTemporaryDir folder;
  const std::filesystem::path dir = folder.path().toStdString();
  CalculatorRecord point;
  const Outcome byPoint = RectangularWithFactor("2.0", point, dir);
  ASSERT_TRUE(byPoint.shown);
  EXPECT_FLOAT_EQ(point.EffectiveLengthFactor, 2.0f);
  CalculatorRecord comma;
  const Outcome byComma = RectangularWithFactor("2,0", comma, dir);
  EXPECT_TRUE(byComma.notices.empty());
  EXPECT_FLOAT_EQ(comma.EffectiveLengthFactor, 2.0f);
  EXPECT_EQ(byComma.left, byPoint.left);
  EXPECT_FLOAT_EQ(comma.ColumnSteelLeft, point.ColumnSteelLeft);
  // What cannot be read, on a fresh form and after a design: named, nothing shown.
  for (const char* typed : {"", "abc", "1,000", "0", "-1"}) {
    SCOPED_TRACE(typed);
    CalculatorRecord fresh;
    const Outcome run = RectangularWithFactor(typed, fresh, dir);
    EXPECT_FALSE(run.shown);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_NE(run.notices[0].find("Hệ số"), std::string::npos) << run.notices[0];
    CalculatorRecord designed = point;
    EXPECT_FALSE(RectangularWithFactor(typed, designed, dir).shown);
  }
}

// Every field of every section form, in the check problem so that the given
// steel is read too: its own value typed with a decimal comma or blanks round
// it reads as the value itself; "", "abc" and "1,000" are refused naming the
// field and nothing is read on.
template <class Form>
void SweepForm(SectionFileKind kind, SectionForm sectionForm, const std::filesystem::path& dir) {
  const EngineeringTables& tables = rc_test::BuiltInTables();
  CalculatorRecord asGiven;
  {
    Form form(1, asGiven, tables, dir);
    form.checkBox()->click();
    ASSERT_TRUE(form.NhapSL());
  }
  const std::string given = SectionFileText(kind, asGiven);
  for (int i = static_cast<int>(SectionInput::Width); i <= static_cast<int>(SectionInput::Factor); ++i) {
    const auto field = static_cast<SectionInput>(i);
    CalculatorRecord probe;
    Form look(1, probe, tables, dir);
    look.checkBox()->click();
    if (!look.edit(field) || !look.edit(field)->isEnabled()) continue;
    // A round column's ties always have two legs: its legs box is not read.
    if (sectionForm == SectionForm::RoundColumn && field == SectionInput::Legs) continue;
    const std::string text = look.edit(field)->text().toStdString();
    std::string comma = text.find('.') == std::string::npos ? text + ",0" : text;
    std::replace(comma.begin(), comma.end(), '.', ',');
    struct Typed {
      std::string text;
      bool read;
    };
    std::vector<Typed> typed = {{" " + text + " ", true}, {"", false}, {"abc", false}, {"1,000", false}};
    if (field != SectionInput::Legs) typed.push_back({comma, true});
    for (const Typed& t : typed) {
      SCOPED_TRACE(SectionInputLabel(sectionForm, field) + " \"" + t.text + "\"");
      CalculatorRecord state;
      Form form(1, state, tables, dir);
      form.checkBox()->click();
      form.edit(field)->setText(QString::fromStdString(t.text));
      ScopedNoticeRecorder notices;
      const bool read = form.NhapSL();
      EXPECT_EQ(read, t.read);
      if (t.read) {
        EXPECT_TRUE(notices.notices.empty());
        EXPECT_EQ(SectionFileText(kind, state), given);
      } else {
        EXPECT_EQ(notices.notices, std::vector<std::string>{WrongDataMessage(sectionForm, field)});
      }
    }
  }
}

// The round column's ties have two legs whatever its legs box held: the box
// shows the two and takes nothing typed, on a fresh form and on one restored
// from a section saved with other legs.
TEST(SectionTyping, TheRoundColumnsLegsBoxShowsTheTwoLegsItDesignsWith) {
  QTemporaryDir folder;
  const std::filesystem::path dir = folder.path().toStdString();
  CalculatorRecord state;
  TfrmctCtron form(1, state, rc_test::BuiltInTables(), dir);
  QLineEdit* legs = form.edit(SectionInput::Legs);
  ASSERT_NE(legs, nullptr);
  EXPECT_FALSE(legs->isEnabled());
  EXPECT_EQ(legs->text(), "2");
  ASSERT_TRUE(form.NhapSL());
  EXPECT_EQ(state.StirrupLegs, 2);
  // The other forms read their boxes.
  CalculatorRecord rect;
  TfrmctCPCN rectForm(1, rect, rc_test::BuiltInTables(), dir);
  EXPECT_TRUE(rectForm.edit(SectionInput::Legs)->isEnabled());
}

TEST(SectionTyping, EveryFieldOfEverySectionFormIsReadAsTypedOrRefusedNamingIt) {
  QTemporaryDir folder;
  const std::filesystem::path dir = folder.path().toStdString();
  SweepForm<TfrmctCPCN>(kSectionRectColumn, SectionForm::RectColumn, dir);
  SweepForm<TfrmctCtron>(kSectionRoundColumn, SectionForm::RoundColumn, dir);
  SweepForm<TfrmctCKCN>(kSectionBiaxialColumn, SectionForm::BiaxialColumn, dir);
  SweepForm<TfrmctCPCNK>(kSectionTensionColumn, SectionForm::TensionColumn, dir);
  SweepForm<TfrmctDCN>(kSectionRectBeam, SectionForm::RectBeam, dir);
  SweepForm<TfrmctdcT>(kSectionTeeBeam, SectionForm::TeeBeam, dir);
  SweepForm<TfrmctdcI>(kSectionIBeam, SectionForm::IBeam, dir);
  SweepForm<Tfrmctdhop>(kSectionBoxBeam, SectionForm::BoxBeam, dir);
}

}  // namespace
}  // namespace zeb
