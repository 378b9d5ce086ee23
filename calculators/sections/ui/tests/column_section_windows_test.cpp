#include "calculators/sections/ui/column_section_windows.h"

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

class ColumnForms : public ::testing::Test {
 protected:
  // The tables first: building them installs and removes a notice recorder of their own.
  const EngineeringTables& tables = rc_test::BuiltInTables();
  CalculatorRecord state;
  QTemporaryDir folder;
  ScopedNoticeRecorder notices;
  fs::path Dir() const { return folder.path().toStdString(); }
};

// The rectangular form designs with its first texts (M 26.00, N 96.00, N - N
// so the factor 0.50) and shows its viewer with them.
TEST_F(ColumnForms, RectangularDesignShowsItsViewer) {
  TfrmctCPCN form(1, state, tables, Dir());
  EXPECT_EQ(form.edit(SectionInput::EffectiveLength)->text(), "0.50");
  EXPECT_FALSE(form.edit(SectionInput::EffectiveLength)->isEnabled());
  bool shown = false;
  QString moment, axial, left;
  QTimer::singleShot(0, [&] {
    if (auto* v = qobject_cast<ColumnResultViewer*>(QApplication::activeModalWidget())) {
      shown = true;
      moment = v->findChild<QLabel*>("lbM")->text();
      axial = v->findChild<QLabel*>("lbN")->text();
      left = v->findChild<QLabel*>("lbfct")->text();
      v->reject();
    }
  });
  Click(form, "btTinhtoan");
  EXPECT_TRUE(shown);
  EXPECT_EQ(moment, ": 26.00");
  EXPECT_EQ(axial, ": 96.00");
  EXPECT_TRUE(left.endsWith("cm2"));
  EXPECT_FLOAT_EQ(state.EffectiveLengthFactor, 0.5f);
  EXPECT_EQ(state.EndRestraint, 1);
  EXPECT_GT(state.ColumnSteelLeft, 0);
}

// The biaxial column is designed by BS 8110: under codes 3 and 5 its form
// opens at that standard's 0.4 % (it opened at 0.05 %), so its least steel
// is 0.004 of (b - acb)(h - ach), as the minimum's line states; a smaller
// value typed is shown as below the standard's. The other forms and the
// TCVN codes keep 0.05 and show nothing.
TEST_F(ColumnForms, ABs8110BiaxialColumnStartsAtTheStandardsMinimum) {
  for (int code : {1, 3, 4, 5}) {
    SCOPED_TRACE(code);
    const bool bs = code == 3 || code == 5;
    TfrmctCKCN biaxial(code, state, tables, Dir());
    TfrmctCPCN rect(code, state, tables, Dir());
    EXPECT_EQ(biaxial.edit(SectionInput::MinRatio)->text(), bs ? "0.4" : "0.05");
    EXPECT_EQ(rect.edit(SectionInput::MinRatio)->text(), "0.05");
    EXPECT_TRUE(biaxial.minRatioNote()->isHidden());
    QTimer::singleShot(0, [] {
      if (QWidget* v = QApplication::activeModalWidget()) v->close();
    });
    Click(biaxial, "btTinhtoan");
    const double ratio = bs ? 0.004 : 0.0005;
    EXPECT_NEAR(state.MinRatio, ratio, 1e-9);
    // (b - acb)(h - ach) in m2 x 1e4 cm2 per m2.
    const double core = (double(state.Width) - state.BiaxialCoverRight) * (double(state.Height) - state.BiaxialCoverLeft);
    EXPECT_NEAR(state.ColumnMinSteel, ratio * core * 1e4, 1e-3);
    biaxial.edit(SectionInput::MinRatio)->setText("0.05");
    EXPECT_EQ(biaxial.minRatioNote()->text().toStdString(),
              bs ? "Hàm lượng thép tối thiểu 0.05 % nhỏ hơn 0.4 % của BS 8110." : "");
    EXPECT_EQ(biaxial.minRatioNote()->isHidden(), !bs);
    EXPECT_TRUE(rect.minRatioNote()->isHidden());
  }
}

// "Khác..." empties and opens the factor box; a check writes COT.TXT and
// goes straight to the report without the viewer.
TEST_F(ColumnForms, TypedFactorAndCheckReport) {
  TfrmctCtron form(1, state, tables, Dir());
  form.restraintBox()->setCurrentIndex(4);
  form.cbLienketChange();
  EXPECT_TRUE(form.edit(SectionInput::EffectiveLength)->text().isEmpty());
  EXPECT_TRUE(form.edit(SectionInput::EffectiveLength)->isEnabled());
  form.edit(SectionInput::EffectiveLength)->setText("0.8");
  form.checkBox()->click();
  EXPECT_TRUE(form.edit(SectionInput::SteelBottom)->isEnabled());
  form.edit(SectionInput::SteelBottom)->setText("80");
  std::vector<std::string> report;
  form.showReport = [&](const std::vector<std::string>& lines) { report = lines; };
  Click(form, "btTinhtoan");
  EXPECT_TRUE(notices.notices.empty());
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.back(), " Tiết diện đủ khả năng chịu lực.");
  EXPECT_FLOAT_EQ(state.EffectiveLengthFactor, 0.8f);
  EXPECT_EQ(state.EndRestraint, 5);
  std::string written;
  ASSERT_TRUE(ReadFileText(Dir() / "COT.TXT", written));
  EXPECT_NE(written.find(" Diện tích cốt thép : 80.000\r\n"), std::string::npos);
}

// A negative given steel is named and nothing is computed.
TEST_F(ColumnForms, NegativeGivenSteelIsRefused) {
  TfrmctCPCNK form(1, state, tables, Dir());
  form.checkBox()->click();
  form.edit(SectionInput::SteelTop)->setText("-1");
  bool reported = false;
  form.showReport = [&](const std::vector<std::string>&) { reported = true; };
  Click(form, "btTinhtoan");
  EXPECT_FALSE(reported);
  EXPECT_EQ(notices.notices, std::vector<std::string>{kRightSteelMessage});
}

// A COT.TXT that cannot be written is named, and the report is still shown.
TEST_F(ColumnForms, ReportThatCannotBeWrittenIsNamed) {
  const fs::path missing = Dir() / "no such folder";
  TfrmctCPCN form(1, state, tables, missing);
  form.checkBox()->click();
  std::vector<std::string> report;
  form.showReport = [&](const std::vector<std::string>& lines) { report = lines; };
  Click(form, "btTinhtoan");
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin " + (missing / "COT.TXT").string()});
  EXPECT_FALSE(report.empty());
}

struct ViewerCase {
  std::function<std::unique_ptr<ColumnSectionForm>(CalculatorRecord&, const fs::path&)> make;
  const char* viewer;
  const char* caption;
};

template <class Form>
std::function<std::unique_ptr<ColumnSectionForm>(CalculatorRecord&, const fs::path&)> Maker() {
  return [](CalculatorRecord& s, const fs::path& dir) {
    return std::unique_ptr<ColumnSectionForm>(std::make_unique<Form>(1, s, rc_test::BuiltInTables(), dir));
  };
}

void PrintTo(const ViewerCase& c, std::ostream* os) { *os << c.viewer; }

class ColumnViewers : public ColumnForms, public ::testing::WithParamInterface<ViewerCase> {};

// Each form designs with its first texts, opens its own viewer, and the
// viewer's "&In ấn" writes COT.TXT and previews it.
TEST_P(ColumnViewers, DefaultsOpenTheViewerWhichPrints) {
  const ViewerCase& c = GetParam();
  std::unique_ptr<ColumnSectionForm> form = c.make(state, Dir());
  QString name, title, steel;
  bool previewed = false;
  QTimer::singleShot(0, [&] {
    auto* v = qobject_cast<ColumnResultViewer*>(QApplication::activeModalWidget());
    if (!v) return;
    name = v->objectName(), title = v->windowTitle();
    steel = v->findChild<QLabel*>("lbfct")->text();
    QTimer::singleShot(0, [&] {
      if (auto* p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
        previewed = true;
        p->reject();
      }
    });
    Click(*v, "btDongy");
    v->reject();
  });
  Click(*form, "btTinhtoan");
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_EQ(name, c.viewer);
  EXPECT_EQ(title.toStdString(), c.caption);
  // The round form's defaults (96 T at 0.27 m in a 50 cm circle) need 4.9 %
  // of steel, more than a column holds: its viewer says so.
  if (std::string(c.viewer) == "frmxemkqCotTron") {
    EXPECT_EQ(steel.toStdString(), ": Chưa xác định");
  } else {
    EXPECT_TRUE(steel.endsWith("cm2")) << steel.toStdString();
  }
  EXPECT_TRUE(previewed);
  std::string written;
  ASSERT_TRUE(ReadFileText(Dir() / "COT.TXT", written));
  EXPECT_EQ(written.rfind("Kết quả   : Thiết kế kiểm tra tiết diện\r\n", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    EachForm, ColumnViewers,
    ::testing::Values(ViewerCase{Maker<TfrmctCtron>(), "frmxemkqCotTron", "Xem kết quả thiết kế Cột tròn."},
                      ViewerCase{Maker<TfrmctCPCN>(), "frmxemkqCotCN", "Kết quả tính toán cốt thép."},
                      ViewerCase{Maker<TfrmctCKCN>(), "frmxemkqCotKCN", "Xem kết quả Cột chữ nhật nén lệch tâm xiên."},
                      ViewerCase{Maker<TfrmctCPCNK>(), "frmxemkqCotCNK", "Xem kết quả thiết kế Cột BTCT."}),
    [](const ::testing::TestParamInfo<ViewerCase>& info) { return std::string(info.param.viewer); });

}  // namespace
}  // namespace zeb
