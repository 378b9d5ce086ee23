/*
 * Drives the slab panel input window and its result viewer through their widgets, found by object
 * name, as a user would. The tests that compute fill in fields and click BitBtn1, then look at the
 * calculator record, the recorded notices or the report file. The viewer runs modally and holds up
 * the click, so whatever must happen inside it is queued on a zero timer beforehand. The print
 * preview opened from the viewer is handled the same way, one level deeper.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>
#include <functional>

#include "core/files.h"
#include "core/notice.h"
#include "design/rc/tests/rc_test_support.h"
#include "design/rc/ui/slab_panel_windows.h"
#include "core/ui/tests/dialog_test_util.h"

namespace zeb {
namespace {

using dialogtest::Click;

// Gives null when no child of that type has the name, and the callers use the result unchecked, so
// the names must match the window's object names exactly.
QComboBox* ComboOf(QDialog& w, const char* name) { return w.findChild<QComboBox*>(name); }
QLineEdit* EditOf(QDialog& w, const char* name) { return w.findChild<QLineEdit*>(name); }

// Runs `look` on the viewer once it is shown, then closes it.
void OnViewer(const std::function<void(TfrmxemkqSan&)>& look, bool& shown) {
  // Must be queued before the click that opens the viewer, as it fires inside the viewer's own
  // event loop. `look` is copied, but `shown` is held by reference and has to outlive the
  // callback. If another window or none is modal by then, nothing is touched and `shown` stays
  // false.
  QTimer::singleShot(0, [look, &shown] {
    if (auto* viewer = qobject_cast<TfrmxemkqSan*>(QApplication::activeModalWidget())) {
      shown = true;
      look(*viewer);
      // Ends the modal loop; without it the click that opened the viewer would not return.
      viewer->accept();
    }
  });
}

QString LabelText(QDialog& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }

// GoogleTest builds a new fixture for each test, so the record, the temporary folder and the
// notices start fresh. The windows write their results into `state`, where the tests read them
// back.
class SlabPanelWindow : public ::testing::Test {
 protected:
  const EngineeringTables& tables = rc_test::BuiltInTables();
  CalculatorRecord state;
  QTemporaryDir folder;
  ScopedNoticeRecorder notices;
};

TEST_F(SlabPanelWindow, ShowsItsDefaultsAndTheConcreteOfTheCode) {
  TfrmctSan w(1, state, tables, folder.path().toStdString());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Thiết kế sàn kê 4 cạnh."));
  EXPECT_EQ(EditOf(w, "edTCK")->text(), QStringLiteral("Ô sàn OS1"));
  EXPECT_EQ(EditOf(w, "edl12")->text(), "1.5");
  EXPECT_EQ(EditOf(w, "edl23")->text(), "2.5");
  EXPECT_EQ(EditOf(w, "edh")->text(), "0.08");
  for (const char* edge : {"cblk12", "cblk23", "cblk34", "cblk41"})
    EXPECT_EQ(ComboOf(w, edge)->currentText(), QStringLiteral("Ngàm"));
  EXPECT_EQ(ComboOf(w, "CBDVL")->currentText(), QStringLiteral("Tấn"));
  EXPECT_EQ(ComboOf(w, "CBDVD")->currentText(), QStringLiteral("Mét"));
  EXPECT_EQ(ComboOf(w, "cbnct")->currentText(), "AI");
  EXPECT_EQ(ComboOf(w, "cbdkt")->currentText(), "8");
  EXPECT_EQ(ComboOf(w, "cbmbt")->currentText(), "200");
  EXPECT_EQ(w.concreteLabel()->text(), QStringLiteral("Bê tông mác"));

  // The first argument decides the concrete list: 1 offers grades with 200 chosen, 5 offers
  // fifteen classes with 15.0 chosen, and 2 leaves the list empty.
  TfrmctSan classes(5, state, tables, folder.path().toStdString());
  EXPECT_EQ(ComboOf(classes, "cbmbt")->count(), 15);
  EXPECT_EQ(ComboOf(classes, "cbmbt")->currentText(), "15.0");
  EXPECT_EQ(classes.concreteLabel()->text(), QStringLiteral("Cấp độ bền chịu nén B"));

  TfrmctSan none(2, state, tables, folder.path().toStdString());
  EXPECT_EQ(ComboOf(none, "cbmbt")->count(), 0);
}

TEST_F(SlabPanelWindow, RefusesZeroSizesAndRatioWithTheFocusOnTheField) {
  struct Case {
    const char* field;
    const char* message;
  } const cases[] = {
      {"edl12", "Sai kiểu dữ liệu về kích thước ô sàn."},
      {"edl23", "Sai kiểu dữ liệu về kích thước ô sàn."},
      {"edh", "Sai kiểu dữ liệu về chiều dày ô sàn."},
      {"edmnn", "Sai kiểu dữ liệu về hàm lượng thép nhỏ nhất."},
      {"edmbn", "Sai kiểu dữ liệu về hệ số điều kiện làm việc củâ bê tông."},
  };
  for (const Case& c : cases) {
    TfrmctSan w(1, state, tables, folder.path().toStdString());
    EditOf(w, c.field)->setText("0");
    // The recorder lives for the whole test, so it is emptied for each case to compare that case's
    // message alone.
    notices.notices.clear();
    bool shown = false;
    OnViewer([](TfrmxemkqSan&) {}, shown);
    Click(w, "BitBtn1");
    // Lets the queued callback run while `shown` still exists; with no viewer open it finds
    // nothing to close.
    QApplication::processEvents();
    EXPECT_FALSE(shown) << c.field;
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.message}) << c.field;
    // Asks the window for its focus child, which does not depend on the window being the active
    // one.
    EXPECT_EQ(w.focusWidget(), EditOf(w, c.field)) << c.field;
  }
}

TEST_F(SlabPanelWindow, LoadZeroIsAcceptedAndTheViewerShowsTheMinimumSteel) {
  TfrmctSan w(1, state, tables, folder.path().toStdString());
  // Unlike the sizes, a load of zero is valid: the moments vanish and the minimum ratio alone sets
  // the steel.
  EditOf(w, "edqtt")->setText("0");
  bool shown = false;
  OnViewer([](TfrmxemkqSan&) {}, shown);
  Click(w, "BitBtn1");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(notices.notices.empty());
  // 0.05 % of 100 × 6.5 cm.
  EXPECT_NEAR(state.Slab.SlabSteelAreas[5], 0.325, 1e-5);
}

TEST_F(SlabPanelWindow, ComputesShowsAndPrintsThePanel) {
  TfrmctSan w(1, state, tables, folder.path().toStdString());
  // The load totals 1 × 4 × 4 = 16, and the moments expected below, 0.667 and 0.286, are about
  // 0.0417 and 0.0179 of it.
  EditOf(w, "edl12")->setText("4");
  EditOf(w, "edl23")->setText("4");
  EditOf(w, "edqtt")->setText("1");
  bool shown = false, previewed = false;
  OnViewer(
      [&](TfrmxemkqSan& viewer) {
        EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Xem kết quả thiết kế Sàn."));
        EXPECT_TRUE(LabelText(viewer, "lb12").startsWith(QStringLiteral(": M= 0.667; Fa=")));
        EXPECT_TRUE(LabelText(viewer, "lbg23").startsWith(QStringLiteral(": M= 0.286; Fa=")));
        EXPECT_EQ(LabelText(viewer, "lbdvsd"), QStringLiteral(": Tấn Mét"));
        // Queued before BitBtn2 is clicked, because the preview blocks that click in turn.
        // Rejecting the preview returns control here, and only then does OnViewer accept the
        // viewer.
        QTimer::singleShot(0, [&] {
          if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            previewed = true;
            preview->reject();
          }
        });
        Click(viewer, "BitBtn2");
      },
      shown);
  Click(w, "BitBtn1");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(previewed);
  std::string report;
  // Stops the test if the file cannot be read, since the searches below need its text. The report
  // gives the moment to two decimals, 0.67, where the viewer shows 0.667.
  ASSERT_TRUE(ReadFileText(std::filesystem::path(folder.path().toStdString()) / "kqsan.txt", report));
  EXPECT_NE(report.find("Gối cạnh 1-2: M= 0.67; Fa="), std::string::npos);
  EXPECT_NE(report.find("Tiêu chuẩn thiết kế : TCVN 5574-91\r\n"), std::string::npos);
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(SlabPanelWindow, AReportThatCannotBeKeptIsNamed) {
  state.Slab.SlabMoments = {0, 1, 0, 0, 0, 0, 0};
  // Neither folder exists under the temporary one, so the report cannot be written there.
  const std::filesystem::path missing = std::filesystem::path(folder.path().toStdString()) / "no" / "such";
  TfrmxemkqSan viewer(state, 1, tables, missing);
  // Closes a preview should one open, but does not require it; the test is about the notice alone.
  QTimer::singleShot(0, [] {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) preview->reject();
  });
  Click(viewer, "BitBtn2");
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin " + (missing / "kqsan.txt").string()});
}

TEST_F(SlabPanelWindow, AnUnsupportedPanelGetsTheMessageAndNoViewer) {
  TfrmctSan w(1, state, tables, folder.path().toStdString());
  // Sets all four edges free first, then changes edge 1-2, so the order of these two lines
  // matters.
  for (const char* edge : {"cblk12", "cblk23", "cblk34", "cblk41"}) ComboOf(w, edge)->setCurrentIndex(2);
  ComboOf(w, "cblk12")->setCurrentIndex(1);  // hinged, three free
  bool shown = false;
  OnViewer([](TfrmxemkqSan&) {}, shown);
  Click(w, "BitBtn1");
  QApplication::processEvents();
  EXPECT_FALSE(shown);
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Sơ đồ sàn bất biến hình hay không có trong thư viện của chương trình."});
}

// Every field typed as engineers type it ("0,8") is read; what cannot be
// read is refused naming it, with no viewer shown.
TEST_F(SlabPanelWindow, EveryFieldIsReadAsTypedOrRefusedNamingIt) {
  struct Field {
    const char* edit;
    // A pointer to member lets one loop check any of the panel's fields. The concrete factor lies
    // in CalculatorRecord itself, not in its Slab part, hence the null.
    float SlabPanelRecord::*value;  // null: the concrete factor
    bool zeroTaken;
    const char* said;
  };
  const Field fields[] = {
      {"edl12", &SlabPanelRecord::SlabSide12, false, "kích thước ô sàn"},
      {"edl23", &SlabPanelRecord::SlabSide23, false, "kích thước ô sàn"},
      {"edh", &SlabPanelRecord::SlabThickness, false, "chiều dày ô sàn"},
      {"edqtt", &SlabPanelRecord::SlabLoad, true, "tải trọng"},
      {"edmnn", &SlabPanelRecord::SlabMinRatio, false, "hàm lượng thép"},
      {"edaot", &SlabPanelRecord::SlabCoverTop, true, "trọng tâm cốt thép"},
      {"edaod", &SlabPanelRecord::SlabCoverBottom, true, "trọng tâm cốt thép"},
      {"edmbn", nullptr, false, "hệ số điều kiện làm việc"},
  };
  // `number` tells whether the text should be read as a number at all; `value` counts only when it
  // does.
  struct Typed {
    std::string text;
    bool number;
    float value;
  };
  for (const Field& f : fields) {
    // The form's own value typed with a decimal comma and with blanks round it.
    CalculatorRecord first;
    // The temporary window is gone after this statement, but its text has been copied out. It has
    // its own record, so no earlier case can alter the defaults.
    const std::string given = TfrmctSan(1, first, tables, folder.path().toStdString()).findChild<QLineEdit*>(f.edit)
                                  ->text().toStdString();
    std::string comma = given;
    std::replace(comma.begin(), comma.end(), '.', ',');
    const float value = std::stof(given);
    // A comma is taken as the decimal sign, so "1,5" reads as 1.5, yet "1,000" is expected to be
    // refused.
    const Typed typed[] = {{comma, true, value}, {" " + given + " ", true, value}, {"", false, 0}, {"abc", false, 0},
                           {"1,000", false, 0},  {"0", true, 0},                   {"-1", true, -1}};
    for (const Typed& t : typed) {
      SCOPED_TRACE(std::string(f.edit) + " \"" + t.text + "\"");
      CalculatorRecord fresh;
      TfrmctSan w(1, fresh, tables, folder.path().toStdString());
      EditOf(w, f.edit)->setText(QString::fromStdString(t.text));
      bool shown = false;
      OnViewer([](TfrmxemkqSan&) {}, shown);
      notices.notices.clear();
      Click(w, "BitBtn1");
      // Being readable is not enough: "-1" is refused in every field, while "0" passes for edqtt
      // but not for edl12.
      const bool taken = t.number && (t.value > 0 || (t.value == 0 && f.zeroTaken));
      if (!taken) {
        EXPECT_FALSE(shown);
        // Stops here on a wrong count, as the next line indexes the first notice.
        ASSERT_EQ(notices.notices.size(), 1u);
        EXPECT_NE(notices.notices[0].find(f.said), std::string::npos) << notices.notices[0];
        continue;
      }
      EXPECT_TRUE(notices.notices.empty());
      EXPECT_TRUE(shown);
      EXPECT_FLOAT_EQ(f.value ? fresh.Slab.*f.value : fresh.ConcreteFactorRn, t.value);
    }
  }
}

}  // namespace
}  // namespace zeb
