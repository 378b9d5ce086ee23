#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/model.h"
#include "core/notice.h"
#include "foundation/ui/tie_beam_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

TEST(TieBeamDialog, DefaultsAndTheEccentricityRule) {
  Model m;
  TfrmThongsoGiang d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nhập số liệu thiết kế giằng BTCT"));
  EXPECT_EQ(d.cbmbt()->currentText(), "200");
  EXPECT_EQ(d.cbnct()->currentText(), "CII");
  EXPECT_EQ(d.cbdknn()->currentText(), "12");
  EXPECT_EQ(d.cbdkln()->currentText(), "22");
  EXPECT_EQ(d.edmbn()->text(), "1.00");
  EXPECT_EQ(d.edmnn()->text(), "0.05");
  // A soil's subgrade modulus, 1000 T/m3, not the 0.1 of no soil at all.
  EXPECT_EQ(d.edKn()->text(), "1000");
  EXPECT_EQ(d.cbklt()->currentIndex(), -1);
  EXPECT_EQ(d.cbklt()->placeholderText(), "Đúng tâm");
  EXPECT_EQ(d.cbklt()->count(), 4);
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(d.endConditions()->box(k)->isChecked());
  const struct {
    int index;
    bool open;
  } kinds[] = {{3, true}, {0, false}, {3, true}, {1, false}, {2, false}};
  for (const auto& k : kinds) {
    d.cbklt()->setCurrentIndex(k.index);
    EXPECT_EQ(d.eddlt()->isEnabled(), k.open) << k.index;
  }
}

TEST(TieBeamDialog, PresetsOverwriteAllSixBoxes) {
  Model m;
  TfrmThongsoGiang d(m);
  EndConditionGroup* ends = d.endConditions();
  for (std::size_t k = 0; k < EndConditionPresets().size(); ++k) {
    // Start from the opposite of the preset, so that every box must move.
    for (int b = 0; b < 6; ++b) ends->box(b)->setChecked(!EndConditionPresets()[k].held[static_cast<std::size_t>(b)]);
    Click(d, EndConditionPresets()[k].name);
    EXPECT_EQ(ends->held(), EndConditionPresets()[k].held) << EndConditionPresets()[k].name;
  }
}

TEST(TieBeamDialog, OkFillsTheEditRecordsAndCancelChangesNothing) {
  Model m;
  {
    TfrmThongsoGiang d(m);
    d.edmbn()->setText("0");
    Click(d, "SpeedButton2");
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
  EXPECT_EQ(m.ElementBuffer.ConcreteFactor, 0.0f);
  EXPECT_EQ(m.CurrentTieBeam.SubgradeModulus, 0.1f);
  TfrmThongsoGiang d(m);
  d.edmbn()->setText("0");
  d.edKn()->setText("-0.1");
  Click(d, "SpeedButton4");
  Click(d, "SpeedButton1");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.ElementBuffer.ConcreteFactor, 1.0f);
  EXPECT_EQ(m.ElementBuffer.ConcreteGrade, 2);
  EXPECT_EQ(m.CurrentTieBeam.SubgradeModulus, 0.0f);
  EXPECT_EQ(m.CurrentTieBeam.EccentricityKind, 0);
  EXPECT_EQ(m.CurrentTieBeam.EndConditions.Dof, (std::array<double, 6>{1, 1, 1, 0, 0, 0}));
}

// The tie beam's subgrade modulus is shown and typed in the model's units,
// and its label says which, as the pile-cap dialog's does: 1000 T/m3 is
// 1000 x 1000 kG / (100 cm)^3 = 1 kG/cm3 and 1000 x 9.80665 kN /
// (1000 mm)^3 = 9.80665e-6 kN/mm3. What the dialog opens with, accepted,
// is that soil; an engineer reading "Hệ số nền" alone in a millimetre model
// would type 1000 and put a hundred million times the soil under the tie.
TEST(TieBeamDialog, TheSubgradeModulusIsLabelledAndTakenInTheModelsUnits) {
  const struct {
    std::uint8_t length, force;
    const char* label;
    double perCubicMetre;  // one T/m3 in the model's units
  } systems[] = {{kLengthM, kForceT, "Hệ số nền T/m3", 1},
                 {kLengthCm, kForceKg, "Hệ số nền kG/cm3", 1000 / 1e6},
                 {kLengthMm, kForceKn, "Hệ số nền kN/mm3", 9.80665 / 1e9}};
  for (const auto& u : systems) {
    SCOPED_TRACE(u.label);
    Model m;
    m.LengthUnit = u.length;
    m.ForceUnit = u.force;
    TfrmThongsoGiang d(m);
    QStringList texts;
    for (const QLabel* l : d.findChildren<QLabel*>()) texts << l->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(u.label))) << texts.join("|").toStdString();
    EXPECT_EQ(texts.filter(QStringLiteral("Hệ số nền")).size(), 1);
    Click(d, "SpeedButton1");
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NEAR(m.CurrentTieBeam.SubgradeModulus / u.perCubicMetre, 1000, 1e-3);
  }
}

TEST(TieBeamDialog, ABadTextKeepsTheDialogWithItsMessage) {
  ScopedNoticeRecorder notices;
  Model m;
  TfrmThongsoGiang d(m);
  d.edcdg()->setText("abc");
  Click(d, "SpeedButton1");
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Sai kiểu dữ liệu cao độ mặt.");
  EXPECT_EQ(d.focusWidget(), d.edcdg());
}

// A tie beam's bar holds its concrete in the table of the code in force (a
// change of code converts it with the frames): the eight grades under codes
// 1 and 3, the fifteen classes under 4 and 5 and under the steel code after
// 4, opening on 200# or B15, with the code's label; "20.0" stores class 7
// (B20), "250" grade 3.
TEST(TieBeamDialog, OffersTheConcreteOfTheCodeInForce) {
  const struct {
    int code, underSteel, count;
    const char *opening, *chosen, *label;
    int stored;
  } cases[] = {{kCode5574, 0, 8, "200", "250", "Bê tông mác", 3},
               {kCode5574Bs8110, 0, 8, "200", "250", "Bê tông mác", 3},
               {kCode356, 0, 15, "15.0", "20.0", "Cấp độ bền chịu nén B", 7},
               {kCode356Bs8110, 0, 15, "15.0", "20.0", "Cấp độ bền chịu nén B", 7},
               {kCodeSteel, kCode356, 15, "15.0", "20.0", "Cấp độ bền chịu nén B", 7},
               {kCodeSteel, 0, 8, "200", "250", "Bê tông mác", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Model m;
    m.DesignCode = static_cast<std::uint8_t>(c.code);
    m.GradeCodeUnderSteel = static_cast<std::uint8_t>(c.underSteel);
    TfrmThongsoGiang d(m);
    EXPECT_EQ(d.cbmbt()->count(), c.count);
    EXPECT_EQ(d.cbmbt()->currentText(), c.opening);
    bool labelled = false;
    for (const QLabel* l : d.findChildren<QLabel*>()) labelled = labelled || l->text() == QString::fromUtf8(c.label);
    EXPECT_TRUE(labelled);
    d.cbmbt()->setCurrentIndex(d.cbmbt()->findText(c.chosen));
    Click(d, "SpeedButton1");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.ElementBuffer.ConcreteGrade, c.stored);
  }
}

TEST(ColumnBlockDialog, GivesTheTopConditionsAndTheLoadFlag) {
  Model m;
  TfrmThongsoCotMong d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nhập Cột BTCT (phân tích đồng thời)"));
  EXPECT_EQ(d.cbmbt()->currentText(), "200");
  EXPECT_EQ(d.edex()->text(), "0");
  EXPECT_EQ(d.edey()->text(), "0");
  EXPECT_EQ(d.edKn()->text(), "0.1");
  EXPECT_FALSE(d.ChvtTai()->isChecked());
  EXPECT_EQ(d.endConditions(), (std::array<double, 6>{}));
  Click(d, "SpeedButton12");
  d.ChvtTai()->setChecked(true);
  Click(d, "SpeedButton1");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.endConditions(), (std::array<double, 6>{0, 0, 1, 1, 1, 1}));
  EXPECT_EQ(d.loadAtTop(), 1);
}

}  // namespace
}  // namespace zeb
