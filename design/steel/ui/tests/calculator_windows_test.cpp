#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/notice.h"
#include "design/steel/tests/steel_test_util.h"
#include "design/steel/ui/angle_truss_calculator.h"
#include "design/steel/ui/i_section_calculator.h"
#include "design/steel/ui/report_preview.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using steeltest::TablesInFolder;

// A model in millimetres and kilonewtons: the calculators must leave those.
Model MillimetreModel(const fs::path& folder) {
  Model m;
  m.LengthUnit = kLengthMm;
  m.ForceUnit = kForceKn;
  m.WorkingDir = folder.string();
  return m;
}

class CurrentFolder {
 public:
  explicit CurrentFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~CurrentFolder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

TEST(ISectionCalculatorWindow, DefaultBeamDesignStartsFromLengthOverFortyAndPreviewsItsReport) {
  TablesInFolder t;
  CurrentFolder here(t.folder());
  Model model = MillimetreModel(t.folder() / "work");
  QStringList previewed;
  {
    TfrmMCDCThepI window(model, t.tables);
    window.preview = [&](QWidget*, const QString& path) { previewed << path; };
    EXPECT_EQ(window.cbnct->currentIndex(), 1);
    EXPECT_EQ(window.EdRkn->text(), "22000.00");
    EXPECT_EQ(window.cbIdh->count(), 23);
    EXPECT_TRUE(window.rdbtTk->isChecked());
    EXPECT_FALSE(window.edh->isEnabled());
    EXPECT_TRUE(window.grSizes->isHidden());
    EXPECT_FALSE(window.grProportions->isHidden());
    window.btTinh->click();
    window.btKetthuc->click();
  }
  // No force: the first step holds, so the section is the starting one.
  EXPECT_FLOAT_EQ(model.SteelIBeamSection.Depth, 0.25f);
  EXPECT_FLOAT_EQ(model.SteelIBeamSection.TopFlangeWidth, 0.115f);
  EXPECT_FLOAT_EQ(model.SteelIBeamSection.WebThicknessC, 0.00375f);
  EXPECT_FLOAT_EQ(model.SteelIBeamSection.FlangeThicknessC, 0.0055f);
  ASSERT_EQ(previewed.size(), 1);
  EXPECT_EQ(fs::path(previewed[0].toStdString()), t.folder() / "DAMTHEP.KQ");
  EXPECT_TRUE(fs::exists(t.folder() / "DAMTHEP.KQ"));
  EXPECT_EQ(model.LengthUnit, kLengthMm);
  EXPECT_EQ(model.ForceUnit, kForceKn);
}

TEST(ISectionCalculatorWindow, MemberKindResetsTheWebProportionAndTheCaption) {
  TablesInFolder t;
  Model model = MillimetreModel(t.folder());
  TfrmMCDCThepI window(model, t.tables);
  window.eddtbh->setText("0.5");
  window.cbKCK->setCurrentIndex(1);
  EXPECT_EQ(window.eddtbh->text(), "0.018");
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Nhập số liệu thiết kế Cột thép chữ I"));
  window.cbKCK->setCurrentIndex(0);
  EXPECT_EQ(window.eddtbh->text(), "0.015");
  EXPECT_EQ(window.edbh->text(), "0.460");
  EXPECT_EQ(window.eddtch->text(), "0.022");
}

TEST(ISectionCalculatorWindow, CheckModeShowsTheSizesOfItsSectionKind) {
  TablesInFolder t;
  Model model = MillimetreModel(t.folder());
  TfrmMCDCThepI window(model, t.tables);
  window.rdBtKt->setChecked(true);
  EXPECT_TRUE(window.edh->isEnabled());
  EXPECT_FALSE(window.grSizes->isHidden());
  EXPECT_TRUE(window.grRolled->isHidden());
  EXPECT_TRUE(window.grProportions->isHidden());
  window.CbMC->setCurrentIndex(1);
  EXPECT_TRUE(window.grSizes->isHidden());
  EXPECT_FALSE(window.grRolled->isHidden());
}

TEST(ISectionCalculatorWindow, ColumnWithoutAxialForceIsRefusedWithTheFocusOnN) {
  TablesInFolder t;
  Model model = MillimetreModel(t.folder());
  TfrmMCDCThepI window(model, t.tables);
  int previews = 0;
  window.preview = [&](QWidget*, const QString&) { ++previews; };
  window.show();
  QApplication::setActiveWindow(&window);
  window.cbKCK->setCurrentIndex(1);
  window.edN->setText("0");
  window.btTinh->click();
  EXPECT_EQ(previews, 0);
  EXPECT_TRUE(window.edN->hasFocus());
  EXPECT_FALSE(fs::exists(t.folder() / "COTTHEP.KQ"));
  window.edN->setText("20");
  window.btTinh->click();
  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(fs::exists(t.folder() / "COTTHEP.KQ"));
}

TEST(AngleTrussCalculatorWindow, PipesAndBoxesCannotBeDesigned) {
  TablesInFolder t;
  Model model = MillimetreModel(t.folder());
  TfrmMCDanTG window(model, t.tables);
  EXPECT_EQ(window.cbTietdien->currentIndex(), 1);
  EXPECT_EQ(window.cbshMC->count(), 84);
  EXPECT_EQ(window.cbshMC->currentIndex(), 16);
  EXPECT_EQ(window.CBKC->currentText(), "8");
  EXPECT_EQ(window.edldgh->text(), "150");
  EXPECT_FALSE(window.edldgh->isEnabled());
  EXPECT_TRUE(window.rdbtTk->isEnabled());
  EXPECT_FALSE(window.cbshMC->isEnabled()) << "a design searches the table";
  for (int kind : {4, 5, 6, 7, 8}) {  // 1C, 2C, pipe, box, general
    window.cbTietdien->setCurrentIndex(kind);
    EXPECT_FALSE(window.rdbtTk->isEnabled()) << kind;
    EXPECT_TRUE(window.rdBtKt->isChecked()) << kind;
    EXPECT_TRUE(window.cbshMC->isEnabled()) << kind;
  }
  EXPECT_EQ(window.lbSection->text(), QStringLiteral("Diện tích cm2"));
  window.cbTietdien->setCurrentIndex(6);
  EXPECT_EQ(window.cbshMC->currentText(), "100");
  EXPECT_EQ(window.cbKieughep->currentText(), "10");
  window.cbldgh->setCurrentIndex(3);
  EXPECT_EQ(window.edldgh->text(), "180");
  window.cbldgh->setCurrentIndex(6);
  EXPECT_TRUE(window.edldgh->isEnabled());
}

TEST(AngleTrussCalculatorWindow, DesignWritesItsReportInTheWorkingFolderAndLeavesTheModelsUnits) {
  TablesInFolder t;
  Model model = MillimetreModel(t.folder());
  QStringList previewed;
  {
    TfrmMCDanTG window(model, t.tables);
    window.preview = [&](QWidget*, const QString& path) { previewed << path; };
    window.btTinh->click();
    window.btKetthuc->click();
  }
  ASSERT_EQ(previewed.size(), 1);
  EXPECT_EQ(fs::path(previewed[0].toStdString()), t.folder() / "DANTHEP.KQ");
  // 15 T in tension on 5 m: the first pair of angles within LDK 400 and R.
  EXPECT_EQ(model.SteelTrussSection.FOUND, 1);
  EXPECT_GT(model.SteelTrussSection.TableRow, 0);
  EXPECT_EQ(model.LengthUnit, kLengthMm);
  EXPECT_EQ(model.ForceUnit, kForceKn);
}

TEST(AngleTrussCalculatorWindow, AZeroPipeDiameterIsRefusedAtItsList) {
  TablesInFolder t;
  Model model = MillimetreModel(t.folder());
  TfrmMCDanTG window(model, t.tables);
  int previews = 0;
  window.preview = [&](QWidget*, const QString&) { ++previews; };
  window.show();
  QApplication::setActiveWindow(&window);
  window.cbTietdien->setCurrentIndex(6);
  window.cbshMC->setEditText("0");
  window.btTinh->click();
  EXPECT_EQ(previews, 0);
  EXPECT_TRUE(window.cbshMC->hasFocus());
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

TEST(CalculatorReportPreview, AMissingReportIsToldAndNothingShown) {
  ScopedNoticeRecorder notices;
  PreviewCalculatorReport(nullptr, QStringLiteral("/nonexistent/DANTHEP.KQ"));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không mở được tệp tin kết quả");
}

}  // namespace
}  // namespace zeb
