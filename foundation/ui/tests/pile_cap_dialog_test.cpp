/*
 * Drives two pile cap dialogs through their widgets: one that opens with defaults for a new design
 * and one that is filled from the model's current foundation. A test builds a small Model, opens a
 * dialog on it, changes fields, clicks a button by name and reads CurrentFoundation back, which
 * must change on an accepted OK and on nothing else. The model's lists count from 1, with entry 0
 * left unused, while combo boxes count from 0, so most of the index checks are about that shift.
 * Refusals are read from a notice recorder that has to be alive before the click.
 */
#include <gtest/gtest.h>

#include <tuple>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/model.h"
#include "core/notice.h"
#include "foundation/ui/pile_cap_dialog.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

// Collects the texts in order, so that one comparison covers the entries, their order and their
// number. The selection is not touched.
QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int k = 0; k < box->count(); ++k) items << box->itemText(k);
  return items;
}

Model SoilModel() {
  Model m;
  // Three entries give two usable boreholes, because entry 0 is a blank that the dialog must not
  // list. The pile types follow the same rule, with one usable type.
  m.Boreholes.resize(3);
  m.Boreholes[1].Name = "MK-1";
  m.Boreholes[2].Name = "MK-2";
  m.PileTypes.resize(2);
  m.PileTypes[1].Name = "CV-30";
  return m;
}

TEST(PileCapDialog, ShowsItsDefaultsAndTheModelsLists) {
  Model m = SoilModel();
  TfrmThongsoCoc d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nhập số liệu thiết kế móng cọc."));
  EXPECT_EQ(Items(d.cbMuiKhoan()), QStringList({"MK-1", "MK-2"}));
  EXPECT_EQ(d.cbMuiKhoan()->currentIndex(), 0);
  EXPECT_EQ(Items(d.cbLoaiCoc()), QStringList({"CV-30"}));
  EXPECT_EQ(d.cbLoaiCoc()->currentIndex(), 0);
  EXPECT_EQ(d.cbPhuong()->currentText(), "Y");
  const struct {
    QLineEdit* edit;
    const char* text;
  } edits[] = {{d.edKCCoc(), "3"},       {d.edKCMep(), "1"},     {d.edSoCoc(), "1"},
               {d.edChieuSau(), "1.25"}, {d.edChieuCao(), "1.55"}, {d.edHeSoNen(), "0.1"},
               {d.edLTX(), "0.05"},      {d.edLTY(), "0.05"},    {d.edHSDK(), "1.00"},
               {d.edHamLuong(), "0.01"}, {d.edTTDuoi(), "0.04"}, {d.edTTTren(), "0.04"}};
  // All the edits are checked on this one line, so the object name is added to tell which of them
  // failed.
  for (const auto& e : edits) EXPECT_EQ(e.edit->text(), e.text) << e.edit->objectName().toStdString();
  EXPECT_FALSE(d.chkMomen()->isChecked());
  EXPECT_EQ(Items(d.cbLTX()), QStringList({"Đúng tâm", "LT trái X", "LT phải X"}));
  EXPECT_EQ(Items(d.cbLTY()), QStringList({"Đúng tâm", "LT dưới Y", "LT trên Y"}));
  EXPECT_EQ(d.cbMacBT()->count(), 8);
  EXPECT_EQ(d.cbMacBT()->currentText(), "200");
  EXPECT_EQ(d.cbNhomThep()->currentText(), "CII");
  EXPECT_EQ(d.cbDKMin()->count(), 15);
  EXPECT_EQ(d.cbDKMin()->currentText(), "12");
  EXPECT_EQ(d.cbDKMax()->currentText(), "25");
}

// Each offset follows its own list: row 0 is the centred cap and closes the edit, while the two
// eccentric rows open it. An empty model is enough, as the rule needs no borehole or pile type.
TEST(PileCapDialog, OffsetsAreTypedOnlyForAnEccentricCap) {
  Model m;
  TfrmThongsoCoc d(m);
  EXPECT_FALSE(d.edLTX()->isEnabled());
  EXPECT_FALSE(d.edLTY()->isEnabled());
  d.cbLTX()->setCurrentIndex(2);
  EXPECT_TRUE(d.edLTX()->isEnabled());
  EXPECT_FALSE(d.edLTY()->isEnabled());
  d.cbLTY()->setCurrentIndex(1);
  EXPECT_TRUE(d.edLTY()->isEnabled());
  // Back to the centred row, which must close the edit again and not only start it closed.
  d.cbLTX()->setCurrentIndex(0);
  EXPECT_FALSE(d.edLTX()->isEnabled());
}

TEST(PileCapDialog, BadSpacingKeepsTheDialogOpenWithItsMessageAndFocus) {
  // One text is a number that is not above zero, the other is no number at all. Both must end in
  // the same message.
  for (const char* text : {"0", "abc"}) {
    ScopedNoticeRecorder notices;
    Model m = SoilModel();
    TfrmThongsoCoc d(m);
    d.edKCCoc()->setText(text);
    // The focus is first put on another field, so finding it on the spacing edit later proves that
    // the refusal moved it there.
    d.edHSDK()->setFocus();
    Click(d, "BtnOK");
    EXPECT_NE(d.result(), QDialog::Accepted) << text;
    ASSERT_EQ(notices.notices.size(), 1u) << text;
    EXPECT_EQ(notices.notices[0], "Sai dữ liệu về khoảng cách nhỏ nhất giữa các cọc.");
    EXPECT_EQ(d.focusWidget(), d.edKCCoc()) << text;
    // Nothing of the refused entry reaches the shared record.
    EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationNone);
    EXPECT_EQ(m.CurrentFoundation.BoreholeIndex, 0);
    // Mended, the same dialog is accepted.
    d.edKCCoc()->setText("2.5");
    Click(d, "BtnOK");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.CurrentFoundation.PileSpacing, 2.5f);
    // Row 0 of the list is stored as borehole 1.
    EXPECT_EQ(m.CurrentFoundation.BoreholeIndex, 1);
  }
}

// These numbers raise no notice when they are too small; OK replaces them with a floor. Here the
// pile count goes from 0 to 1, the steel ratio from 0 to 0.05, the concrete factor from -1 to 1
// and the subgrade modulus from -5 to 0.
TEST(PileCapDialog, OkStoresTheFloorsOfTheUncheckedNumbers) {
  ScopedNoticeRecorder notices;
  Model m = SoilModel();
  TfrmThongsoCoc d(m);
  d.edSoCoc()->setText("0");
  d.edHamLuong()->setText("0");
  d.edHSDK()->setText("-1");
  d.edHeSoNen()->setText("-5");
  d.cbMuiKhoan()->setCurrentIndex(1);
  d.cbPhuong()->setCurrentIndex(0);
  d.cbMacBT()->setCurrentIndex(4);  // "350"
  d.cbNhomThep()->setCurrentIndex(2);  // "AIII"
  d.cbDKMax()->setCurrentIndex(14);  // "40"
  d.chkMomen()->setChecked(true);
  Click(d, "BtnOK");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(notices.notices.empty());
  const KMong& c = m.CurrentFoundation;
  EXPECT_EQ(c.MinPileCount, 1);
  EXPECT_EQ(c.MinSteelRatio, 0.05f);
  EXPECT_EQ(c.ConcreteFactor, 1.0f);
  EXPECT_EQ(c.SubgradeModulus, 0.0f);
  EXPECT_EQ(c.FoundationKind, kFoundationPileCap);
  EXPECT_EQ(c.DesignMode, 1);
  // Borehole, pile type, concrete grade and steel group are stored as the row plus one, so row 1
  // becomes 2 here. The pile direction below is stored as the row itself.
  EXPECT_EQ(c.BoreholeIndex, 2);
  EXPECT_EQ(c.PileTypeIndex, 1);
  EXPECT_EQ(c.PileRowDirection, 0);
  EXPECT_EQ(c.ConcreteGrade, 5);
  EXPECT_EQ(c.MainSteelGroup, 3);
  // The diameter is stored as the number in the chosen text, 40, and not as its row, 14.
  EXPECT_EQ(c.MaxBarDiameter, 40.0f);
  EXPECT_EQ(c.EccentricMoments, 1);
}

// An empty combo box has -1 as its current index, and the row-plus-one rule turns that into 0, the
// value for no choice. Missing lists do not stop OK.
TEST(PileCapDialog, WithoutBoreholesOrPileTypesTheListsAreEmptyAndStoreZero) {
  Model m;
  TfrmThongsoCoc d(m);
  EXPECT_EQ(d.cbMuiKhoan()->count(), 0);
  EXPECT_EQ(d.cbLoaiCoc()->count(), 0);
  Click(d, "BtnOK");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(m.CurrentFoundation.BoreholeIndex, 0);
  EXPECT_EQ(m.CurrentFoundation.PileTypeIndex, 0);
}

TEST(PileCapDialog, CancelStoresNothing) {
  Model m = SoilModel();
  TfrmThongsoCoc d(m);
  d.edKCCoc()->setText("4");
  Click(d, "BtnCancel");
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(m.CurrentFoundation.PileSpacing, 0.0f);
  // The kind is set by an accepted OK, so it still says none here although the dialog was open
  // with valid values.
  EXPECT_EQ(m.CurrentFoundation.FoundationKind, kFoundationNone);
}

// The foundation the report window shows: a 30 x 40 column whose 40 cm
// side lies along X (depth 0.4 at angle 0), piles along Y.
Model CheckedCapModel() {
  Model m = SoilModel();
  KMong& f = m.CurrentFoundation;
  f.FoundationKind = kFoundationPileCap;
  f.BoreholeIndex = 2;
  f.PileTypeIndex = 1;
  // Spacing 3.5 and edge distance 1.2, like the bars of 14 to 22, differ from what the entry
  // dialog starts with (3, 1, and 12 to 25), so a default left in a field cannot pass for the
  // model's value.
  f.PileSpacing = 3.5f;
  f.EdgeDistance = 1.2f;
  f.Depth = 1.8f;
  f.PileRowDirection = 1;
  f.ConcreteGrade = 3;
  f.MainSteelGroup = 2;
  f.ConcreteFactor = 0.9f;
  f.CoverA1 = 0.06f;
  f.CoverA2 = 0.05f;
  f.MinSteelRatio = 0.1f;
  f.MinBarDiameter = 14;
  f.MaxBarDiameter = 22;
  f.ColumnSection.Shape = kShapeRectangle;
  f.ColumnSection.Width = 0.3f;
  f.ColumnSection.Depth = 0.4f;
  // Block 0 is the unused entry; block 1 carries the rotation that decides how the column section
  // lies.
  f.ColumnBlocks.resize(2);
  f.ColumnOffsetX = 0.125f;
  f.ColumnOffsetY = -0.05f;
  f.EccentricMoments = 1;
  return m;
}

TEST(PileCapCheckDialog, ShowsTheFoundationWithItsColumnSection) {
  Model m = CheckedCapModel();
  TfrmThongsoCocA d(m);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Thông số móng"));
  EXPECT_EQ(d.cbmkcl()->currentText(), "MK-2");
  EXPECT_EQ(d.cbLoaicoc()->currentText(), "CV-30");
  EXPECT_EQ(d.cbPhuongbtc()->currentText(), "Y");
  // The offsets keep three decimals, hence -0.050, while 0.1 and 3.5 are shown without trailing
  // zeros. The column's X side is taken from Depth and its Y side from Width, as the rotation is
  // still 0.
  const struct {
    QLineEdit* edit;
    const char* text;
  } edits[] = {{d.eddc(), "3.5"},  {d.eddmep(), "1.2"}, {d.edHs(), "1.8"},   {d.edmbn(), "0.9"},
               {d.eda1(), "0.06"}, {d.eda2(), "0.05"},  {d.edmnn(), "0.1"},  {d.edex(), "0.125"},
               {d.edey(), "-0.050"}, {d.edCotX(), "0.4"}, {d.edCotY(), "0.3"}};
  for (const auto& e : edits) EXPECT_EQ(e.edit->text(), e.text) << e.edit->objectName().toStdString();
  // Grade 3 is the third text of the list and steel group 2 the second, the inverse of the shift
  // made when storing.
  EXPECT_EQ(d.cbmbt()->currentText(), "250");
  EXPECT_EQ(d.cbnct()->currentText(), "AII");
  EXPECT_EQ(d.cbdknn()->currentText(), "14");
  EXPECT_EQ(d.cbdkln()->currentText(), "22");
  EXPECT_TRUE(d.chMlt()->isChecked());
  // The section is the model's, shown and not typed.
  EXPECT_EQ(QStringList({d.cbTdCot()->itemText(0), d.cbTdCot()->itemText(1)}), QStringList({"Chữ nhật", "Tròn"}));
  EXPECT_EQ(d.cbTdCot()->currentText(), "Chữ nhật");
  EXPECT_EQ(d.lbCotX()->text(), "Cột X");
  EXPECT_TRUE(d.edCotY()->isEnabled());
  EXPECT_TRUE(d.edCotX()->isReadOnly());

  // Turned by 90 degrees the 40 cm side lies along Y.
  m.CurrentFoundation.ColumnBlocks[1].BlockRotation = 90;
  TfrmThongsoCocA turned(m);
  EXPECT_EQ(turned.edCotX()->text(), "0.3");
  EXPECT_EQ(turned.edCotY()->text(), "0.4");
}

TEST(PileCapCheckDialog, ARoundColumnShowsItsDiameterAndGreysTheOtherSide) {
  Model m = CheckedCapModel();
  m.CurrentFoundation.ColumnSection.Shape = kShapeRound;
  m.CurrentFoundation.ColumnSection.OuterDiameter = 0.5f;
  TfrmThongsoCocA d(m);
  EXPECT_EQ(d.cbTdCot()->currentText(), "Tròn");
  EXPECT_EQ(d.lbCotX()->text(), "Đường kính");
  EXPECT_EQ(d.edCotX()->text(), "0.5");
  // The second side is left blank rather than 0, since a round column has just the diameter.
  EXPECT_EQ(d.edCotY()->text(), "");
  EXPECT_FALSE(d.edCotY()->isEnabled());
  d.cbTdCot()->setCurrentIndex(0);  // "Chữ nhật" restores both
  EXPECT_EQ(d.lbCotX()->text(), "Cột X");
  EXPECT_TRUE(d.edCotY()->isEnabled());
}

// The first part opens a new dialog for each bad field and expects one message and an unchanged
// record. The second part changes several fields at once and also checks that those left alone
// survive being shown as text and read back.
TEST(PileCapCheckDialog, OkChecksInOrderAndStoresAllButTheColumn) {
  const struct {
    // Pointers to the accessors, not to the edits, because each case builds its own dialog inside
    // the loop and no edit exists yet when the table is filled.
    QLineEdit* (TfrmThongsoCocA::*edit)() const;
    const char* text;
    const char* message;
  } refusals[] = {
      {&TfrmThongsoCocA::eddc, "0", "Sai dữ liệu về khoảng cách nhỏ nhất giữa các cọc."},
      {&TfrmThongsoCocA::eddmep, "-1", "Sai dữ liệu về khoảng cách mép đài."},
      {&TfrmThongsoCocA::edHs, "x", "Sai dữ liệu về chiều sâu mòng."},
  };
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.message);
    Model m = CheckedCapModel();
    TfrmThongsoCocA d(m);
    ScopedNoticeRecorder notices;
    (d.*r.edit)()->setText(r.text);
    Click(d, "SpeedButton1");
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], r.message);
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(m.CurrentFoundation.PileSpacing, 3.5f);
    EXPECT_EQ(m.CurrentFoundation.EdgeDistance, 1.2f);
  }

  Model m = CheckedCapModel();
  TfrmThongsoCocA d(m);
  d.eddc()->setText("4");
  d.cbPhuongbtc()->setCurrentIndex(0);
  d.edex()->setText("0.2");
  d.edmbn()->setText("0");
  d.chMlt()->setChecked(false);
  Click(d, "SpeedButton1");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  const KMong& f = m.CurrentFoundation;
  EXPECT_EQ(f.PileSpacing, 4.0f);
  EXPECT_EQ(f.PileRowDirection, 0);
  EXPECT_EQ(f.ColumnOffsetX, 0.2f);
  // Not edited: the -0.050 on display is read back to the same float.
  EXPECT_EQ(f.ColumnOffsetY, -0.05f);
  EXPECT_EQ(f.ConcreteFactor, 1.0f);  // not above 0 becomes 1
  EXPECT_EQ(f.EccentricMoments, 0);
  EXPECT_EQ(f.BoreholeIndex, 2);
  EXPECT_EQ(f.MinBarDiameter, 14.0f);
  // The section sides are displayed but not written back, so both keep the model's values.
  EXPECT_EQ(f.ColumnSection.Depth, 0.4f);
  EXPECT_EQ(f.ColumnSection.Width, 0.3f);
}


// The subgrade modulus is labelled in the unit it is typed in: the model's.
TEST(PileCapDialog, LabelsTheSubgradeModulusInTheModelsUnits) {
  // The label is the force unit over the cube of the length unit. The four pairs cover each of the
  // three lengths and each of the three forces at least once.
  for (auto [length, force, label] : {std::tuple{kLengthM, kForceT, "Hệ số nền T/m3"},
                                      std::tuple{kLengthM, kForceKn, "Hệ số nền kN/m3"},
                                      std::tuple{kLengthCm, kForceKg, "Hệ số nền kG/cm3"},
                                      std::tuple{kLengthMm, kForceKn, "Hệ số nền kN/mm3"}}) {
    Model m = SoilModel();
    // The units are set before the dialog is built, so that its labels can be made from them.
    m.LengthUnit = length;
    m.ForceUnit = force;
    TfrmThongsoCoc d(m);
    QStringList texts;
    // The labels are searched by type, so the test does not need to know the name of the one it
    // wants.
    for (const QLabel* l : d.findChildren<QLabel*>()) texts << l->text();
    EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label;
    // Exactly one label may carry this text; a second one left in another unit would be caught
    // here.
    EXPECT_EQ(texts.filter(QStringLiteral("Hệ số nền")).size(), 1);
  }
}

}  // namespace
}  // namespace zeb
