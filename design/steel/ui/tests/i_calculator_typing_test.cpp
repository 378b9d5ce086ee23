// The I-section calculator reads every field as typed ("0,30" is 0.30) or
// refuses it with a notice naming the field, and computes nothing until the
// field is mended; a welded design's proportions are never taken from the
// run before.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "core/notice.h"
#include "design/steel/tests/steel_test_util.h"
#include "design/steel/ui/angle_truss_calculator.h"
#include "design/steel/ui/i_section_calculator.h"

namespace zeb {
namespace {

using steeltest::TablesInFolder;

struct Outcome {
  std::vector<std::string> notices;
  int previews = 0;
};

Outcome Click(TfrmMCDCThepI& window, int& previews) {
  Outcome r;
  const int before = previews;
  ScopedNoticeRecorder recorder;
  window.btTinh->click();
  r.notices = recorder.notices;
  r.previews = previews - before;
  return r;
}

// A welded beam designed on 10 m for Mx 20 T·m and Qy 10 T.
void TypeWeldedBeamDesign(TfrmMCDCThepI& window) {
  window.cbKCK->setCurrentIndex(0);
  window.CbMC->setCurrentIndex(0);
  window.rdbtTk->setChecked(true);
  window.edl->setText("10");
  window.edMx->setText("20");
  window.edQy->setText("10");
  window.edN->setText("0");
}

TEST(ICalculatorTyping, AnUnreadProportionIsRefusedNamingItNotTakenFromTheRunBefore) {
  TablesInFolder t;
  Model model;
  model.WorkingDir = t.folder().string();
  TfrmMCDCThepI window(model, t.tables);
  int previews = 0;
  window.preview = [&](QWidget*, const QString&) { ++previews; };
  TypeWeldedBeamDesign(window);
  window.edbh->setText("0,30");
  Outcome first = Click(window, previews);
  EXPECT_EQ(first.previews, 1);
  EXPECT_TRUE(first.notices.empty());
  // The flange typed 0.30 of the depth is designed as 0.30 of it.
  EXPECT_NEAR(model.SteelIBeamSection.TopFlangeWidth / model.SteelIBeamSection.Depth, 0.30, 0.005);
  for (const char* bad : {"abc", "", "1,000", "0", "-1"}) {
    SCOPED_TRACE(bad);
    window.edbh->setText(bad);
    const Outcome r = Click(window, previews);
    EXPECT_EQ(r.previews, 0);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_NE(r.notices[0].find("bct/h"), std::string::npos) << r.notices[0];
  }
}

struct FieldCase {
  const char* mode;  // "design" (welded beam design) or "check" (welded beam check)
  QLineEdit* TfrmMCDCThepI::*edit;
  const char* name;
  const char* good;
  bool positive;  // 0 and -1 refused too
};

// Every field of the form: each unreadable text is refused naming the field
// with no result shown; the number typed as an engineer types it computes.
TEST(ICalculatorTyping, SweepEveryFieldWithTypedTexts) {
  TablesInFolder t;
  const FieldCase cases[] = {
      {"design", &TfrmMCDCThepI::edl, "Chiều dài cấu kiện", "10,0", true},
      {"design", &TfrmMCDCThepI::edMuyX, "HS chiều dài trong MP", "1,0", false},
      {"design", &TfrmMCDCThepI::edmuyY, "HS chiều dài ngoài MP", " 1.0 ", false},
      {"design", &TfrmMCDCThepI::edGama, "HS điều kiện làm việc", "1,00", true},
      {"design", &TfrmMCDCThepI::edQy, "Qy", "10,0", false},
      {"design", &TfrmMCDCThepI::edMx, "Mx", "20,0", false},
      {"design", &TfrmMCDCThepI::edN, "N (T)", "0,0", false},
      {"design", &TfrmMCDCThepI::EdRkn, "Cường độ kéo (nén)", "21000,0", true},
      {"design", &TfrmMCDCThepI::EdRc, "Cường độ chịu cắt", "13000,0", true},
      {"design", &TfrmMCDCThepI::EdFy, "Giới hạn chảy", "24000,0", true},
      {"design", &TfrmMCDCThepI::edE, "Mô đun đàn hồi", "21000000", true},
      {"design", &TfrmMCDCThepI::edbh, "bct/h", "0,46", true},
      {"design", &TfrmMCDCThepI::eddtch, "dtc/h", "0,022", true},
      {"design", &TfrmMCDCThepI::eddtbh, "dtb/h", "0,015", true},
      {"check", &TfrmMCDCThepI::edh, "H (m)", "0,80", true},
      {"check", &TfrmMCDCThepI::Edb, "B (m)", "0,30", true},
      {"check", &TfrmMCDCThepI::Eddtb, "dtb (m)", "0,012", true},
      {"check", &TfrmMCDCThepI::Eddtc, "dtc (m)", "0,020", true},
  };
  for (const FieldCase& k : cases) {
    Model model;
    model.WorkingDir = t.folder().string();
    TfrmMCDCThepI window(model, t.tables);
    int previews = 0;
    window.preview = [&](QWidget*, const QString&) { ++previews; };
    TypeWeldedBeamDesign(window);
    if (std::string(k.mode) == "check") {
      window.rdBtKt->setChecked(true);
      window.edh->setText("0,80");
      window.Edb->setText("0,30");
      window.Eddtb->setText("0,012");
      window.Eddtc->setText("0,020");
    }
    QLineEdit* edit = window.*(k.edit);
    std::vector<const char*> bad{"abc", "", "1,000", "1.000,5"};
    if (k.positive) bad.insert(bad.end(), {"0", "-1"});
    for (const char* text : bad) {
      SCOPED_TRACE(std::string(k.name) + " typed \"" + text + "\"");
      edit->setText(text);
      const Outcome r = Click(window, previews);
      EXPECT_EQ(r.previews, 0);
      ASSERT_EQ(r.notices.size(), 1u);
      EXPECT_NE(r.notices[0].find(k.name), std::string::npos) << r.notices[0];
    }
    SCOPED_TRACE(std::string(k.name) + " typed \"" + k.good + "\"");
    edit->setText(k.good);
    const Outcome r = Click(window, previews);
    EXPECT_EQ(r.previews, 1);
    EXPECT_TRUE(r.notices.empty()) << (r.notices.empty() ? "" : r.notices[0]);
  }
}

// The truss member calculator refuses as the I calculator does, naming the
// field, where it once only moved the focus.
TEST(ICalculatorTyping, TheTrussCalculatorNamesTheFieldItRefuses) {
  TablesInFolder t;
  struct Field {
    QLineEdit* TfrmMCDanTG::*edit;
    const char* name;
    const char* good;
  };
  const Field fields[] = {{&TfrmMCDanTG::edl, "Chiều dài cấu kiện", "5,0"},
                          {&TfrmMCDanTG::edN, "Nz", "-15,0"},
                          {&TfrmMCDanTG::EdRkn, "Cường độ", "21000,0"}};
  for (const Field& f : fields) {
    Model model;
    model.WorkingDir = t.folder().string();
    TfrmMCDanTG window(model, t.tables);
    int previews = 0;
    window.preview = [&](QWidget*, const QString&) { ++previews; };
    QLineEdit* edit = window.*(f.edit);
    for (const char* text : {"abc", "", "1,000"}) {
      SCOPED_TRACE(std::string(f.name) + " typed \"" + text + "\"");
      edit->setText(text);
      ScopedNoticeRecorder recorder;
      window.btTinh->click();
      EXPECT_EQ(previews, 0);
      ASSERT_EQ(recorder.notices.size(), 1u);
      EXPECT_NE(recorder.notices[0].find(f.name), std::string::npos) << recorder.notices[0];
    }
    edit->setText(f.good);
    ScopedNoticeRecorder recorder;
    window.btTinh->click();
    EXPECT_EQ(previews, 1) << f.name;
  }
}

}  // namespace
}  // namespace zeb
