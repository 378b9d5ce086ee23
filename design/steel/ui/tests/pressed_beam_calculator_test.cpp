// The I-section calculator's beam pressed along its length is checked as a
// column with its lengths too, as the frame's check run checks it; its design
// is refused naming N.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <numbers>

#include "core/files.h"
#include "core/notice.h"
#include "design/steel/calculator_input.h"
#include "design/steel/tests/steel_test_util.h"
#include "design/steel/ui/i_section_calculator.h"
#include "design/steel/ui/tests/rolled_check_typing.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using steeltest::TablesInFolder;
using steeltest::TypeRolledCheck;

struct Pressed {
  const char* section;
  const char* length;  // m
  const char* Mx;      // T·m
  const char* Qy;      // T
  const char* N;       // T, as typed: a compression positive
};

// Checks the rolled beam typed as an engineer types it; the record after.
KSection CheckBeam(TablesInFolder& t, const Pressed& p, std::vector<std::string>& notices, int& previews,
                   std::string& report) {
  Model model;
  model.WorkingDir = t.folder().string();
  TfrmMCDCThepI window(model, t.tables);
  window.preview = [&](QWidget*, const QString& path) {
    ++previews;
    ReadFileText(path.toStdString(), report);
  };
  TypeRolledCheck(window, false, p.section, p.length, p.Mx, p.Qy, p.N);
  ScopedNoticeRecorder recorder;
  window.btTinh->click();
  notices = recorder.notices;
  return model.SteelIBeamSection;
}

// The Euler load of the I about its weak axis over the whole length, kG:
// pi^2 E Jy / L^2 with E 2.1e6 kG/cm2 and the table's Jy (cm4).
double EulerWeakAxis(const EngineeringTables& tables, const std::string& name, double lengthCm) {
  for (const ktdtIdh& row : tables.ISectionTable)
    if (row.Name == name) return std::numbers::pi * std::numbers::pi * 2.1e6 * row.Jy / (lengthCm * lengthCm);
  return 0;
}

TEST(PressedBeamCalculator, AnI30PressedBySixtyTonnesOverSixMetresDoesNotPass) {
  TablesInFolder t;
  // I30 over 6 m buckles about its weak axis at pi^2 · 2.1e6 · 337 / 600^2 =
  // 19,400 kG: 60 T is three times that, whatever the bending.
  const double euler = EulerWeakAxis(t.tables, "30", 600);
  ASSERT_GT(euler, 0);
  EXPECT_LT(euler, 60000 / 3.0);
  std::vector<std::string> notices;
  int previews = 0;
  std::string report;
  const KSection s = CheckBeam(t, {"30", "6", "2", "1", "60"}, notices, previews, report);
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(s.PASS, 0);
  EXPECT_EQ(s.OKSTABILITY, 0);
  ASSERT_FALSE(report.empty());
  // The result line: the largest stress N/A + Mx/Wx = 60,000 / 46.5 +
  // 200,000 / 472 = 1,714 kG/cm2 (below R 2,200: "Đạt"), and the overall
  // stability "KoĐ".
  const std::size_t at = report.find("I30 ");
  ASSERT_NE(at, std::string::npos) << report;
  const std::string line = report.substr(at, report.find('\n', at) - at);
  const long sigma = std::lround(60000 / 46.5 + 200000 / 472.0);
  EXPECT_EQ(sigma, 1714);
  EXPECT_NE(line.find(" " + std::to_string(sigma) + " "), std::string::npos) << line;
  EXPECT_NE(line.find("Đạt  KoĐ"), std::string::npos) << line;
}

TEST(PressedBeamCalculator, APressedBeamIsNotDesignedAsABeam) {
  TablesInFolder t;
  Model model;
  model.WorkingDir = t.folder().string();
  TfrmMCDCThepI window(model, t.tables);
  int previews = 0;
  window.preview = [&](QWidget*, const QString&) { ++previews; };
  window.cbKCK->setCurrentIndex(0);
  window.rdbtTk->setChecked(true);
  window.edl->setText("6");
  window.edMx->setText("2");
  window.edN->setText("60");
  ScopedNoticeRecorder notices;
  window.btTinh->click();
  EXPECT_EQ(previews, 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{kPressedBeamDesign});
}

// Rolled sections, lengths, both signs of the moment and forces from none to
// past buckling, typed with a decimal comma: a pressed beam's largest stress
// is N/A + Mx/Wx, it never passes at or above its weak-axis Euler load, and
// never more leniently than the same beam without N.
TEST(PressedBeamCalculator, SweepOverSectionsLengthsMomentsAndForces) {
  TablesInFolder t;
  for (const char* name : {"20", "30", "45"}) {
    const ktdtIdh* row = nullptr;
    for (const ktdtIdh& r : t.tables.ISectionTable)
      if (r.Name == name) row = &r;
    ASSERT_NE(row, nullptr) << name;
    for (const char* length : {"3,0", "6,0"})
      for (const char* mx : {"2,0", "-2,0"}) {
        std::vector<std::string> notices;
        int previews = 0;
        std::string report;
        const KSection unpressed = CheckBeam(t, {name, length, mx, "1,0", "0"}, notices, previews, report);
        for (double n : {5.0, 20.0, 60.0}) {
          const std::string typedN = std::to_string(static_cast<int>(n)) + ",0";
          SCOPED_TRACE(std::string("I") + name + " L " + length + " Mx " + mx + " N " + typedN);
          notices.clear();
          report.clear();
          const KSection s = CheckBeam(t, {name, length, mx, "1,0", typedN.c_str()}, notices, previews, report);
          EXPECT_TRUE(notices.empty());
          const double lengthCm = (length[0] - '0') * 100.0;
          if (n * 1000 >= EulerWeakAxis(t.tables, name, lengthCm)) {
            EXPECT_EQ(s.PASS, 0);
          }
          EXPECT_LE(s.PASS, unpressed.PASS);
          const long sigma = std::lround(n * 1000 / row->A + 200000 / row->Wx);
          const std::size_t at = report.find(std::string("I") + name + " ");
          ASSERT_NE(at, std::string::npos) << report;
          const std::string line = report.substr(at, report.find('\n', at) - at);
          EXPECT_NE(line.find(" " + std::to_string(sigma) + " "), std::string::npos) << line << " " << sigma;
        }
      }
  }
}

}  // namespace
}  // namespace zeb
