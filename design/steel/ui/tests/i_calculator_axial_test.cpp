// The I-section calculator reads its axial force with one sign in both
// member kinds (a compression positive, as its label says), says in the
// report how it read it, and holds a pressed member to the limiting
// slenderness the steel design data of the model's members holds, typed as
// there; all driven through the window's fields as an engineer types them.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/typed_number.h"
#include "design/steel/calculator_input.h"
#include "design/steel/tests/steel_test_util.h"
#include "design/steel/ui/i_section_calculator.h"
#include "design/steel/ui/tests/rolled_check_typing.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using steeltest::TablesInFolder;
using steeltest::TypeRolledCheck;

struct Typed {
  bool column;
  const char* section;  // rolled row name
  const char* length;   // m
  const char* Mx;       // T.m
  const char* N;        // T
  const char* limit = nullptr;  // the slenderness limit; the window's default when null
};

struct Outcome {
  KSection s;
  std::vector<std::string> notices;
  int previews = 0;
  std::string report;
  bool focusOnN = false;
};

// Checks the rolled member typed into the window; the record after, the
// report it previewed.
Outcome Check(TablesInFolder& t, const Typed& p) {
  Outcome out;
  const fs::path start = fs::current_path();
  fs::current_path(t.folder());
  Model model;
  model.WorkingDir = t.folder().string();
  {
    TfrmMCDCThepI window(model, t.tables);
    window.preview = [&](QWidget*, const QString& path) {
      ++out.previews;
      ReadFileText(path.toStdString(), out.report);
    };
    TypeRolledCheck(window, p.column, p.section, p.length, p.Mx, "1", p.N);
    if (p.limit) window.edLdn->setText(p.limit);
    ScopedNoticeRecorder recorder;
    window.show();
    window.btTinh->click();
    out.focusOnN = window.focusWidget() == window.edN;
    out.notices = recorder.notices;
  }
  out.s = model.SteelIBeamSection;  // the window's one record, both kinds
  fs::current_path(start);
  return out;
}

const ktdtIdh& Row(const EngineeringTables& t, const std::string& name) {
  static const ktdtIdh none;
  for (const ktdtIdh& r : t.ISectionTable)
    if (r.Name == name) return r;
  return none;
}

// The report's line that starts with `lead` (after blanks), or empty.
std::string LineOf(const std::string& report, const std::string& lead) {
  std::size_t at = 0;
  while ((at = report.find(lead, at)) != std::string::npos) {
    const std::size_t begin = report.rfind('\n', at) == std::string::npos ? 0 : report.rfind('\n', at) + 1;
    if (report.find_first_not_of(' ', begin) == at) {
      std::string line = report.substr(begin, report.find('\n', at) - begin);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    ++at;
  }
  return {};
}

TEST(ICalculatorAxialForce, TheLabelSaysWhichSignIsACompression) {
  TablesInFolder t;
  Model model;
  TfrmMCDCThepI window(model, t.tables);
  bool labelled = false, limitLabelled = false;
  for (QLabel* l : window.findChildren<QLabel*>()) {
    if (l->buddy() == window.edN || l->text() == QString::fromUtf8(kAxialForceLabel))
      labelled = labelled || l->text() == QString::fromUtf8(kAxialForceLabel);
    limitLabelled = limitLabelled || l->text() == QStringLiteral("Độ mảnh giới hạn nén");
  }
  EXPECT_TRUE(labelled);
  EXPECT_TRUE(limitLabelled);
  EXPECT_EQ(window.edLdn->text(), "120");  // the steel design data's default
}

// I30 over 6 m, Mx 2 T.m, N typed 60: a compression in both member kinds.
// lambda_y = 600 / iy (2.69 cm) = 223, past the limit of 120 and past
// buckling (pi^2 x 2.1e6 x 337 / 600^2 = 19,400 kG, a third of 60 T): it
// fails as a column and as a beam (before, the beam read 60 as a pull and
// passed, "Đạt" x 4 at USPLN 424 = 200,000 / 472). Typed -60 it is a pull: a
// column refuses it with the focus on N; a beam takes it, N / A + Mx / Wx
// = 60,000 / 46.5 + 200,000 / 472 = 1,714 kG/cm2 below R 2,200. The report
// prints Nz as typed and says how it was read.
TEST(ICalculatorAxialForce, OneSignInBothMemberKindsAndTheReportSaysHowNWasRead) {
  TablesInFolder t;
  const ktdtIdh& i30 = Row(t.tables, "30");
  ASSERT_NEAR(600 / i30.iy, 223, 1);
  for (bool column : {true, false}) {
    SCOPED_TRACE(column ? "column" : "beam");
    const Outcome pressed = Check(t, {column, "30", "6", "2", "60"});
    ASSERT_EQ(pressed.previews, 1);
    EXPECT_EQ(pressed.s.PASS, 0);
    EXPECT_EQ(pressed.s.OKSTABILITY, 0);
    EXPECT_NE(pressed.report.find(" Nz = 60.00 T: lực nén."), std::string::npos) << pressed.report;
    EXPECT_NE(LineOf(pressed.report, column ? "CộtI" : "DầmI").find(" 60.00"), std::string::npos) << pressed.report;
    EXPECT_EQ(LineOf(pressed.report, "Độ mảnh lớn nhất"), " Độ mảnh lớn nhất: 223 - Độ mảnh giới hạn nén: 120 - KoĐ")
        << pressed.report;
  }
  const Outcome pulledColumn = Check(t, {true, "30", "6", "2", "-60"});
  EXPECT_EQ(pulledColumn.previews, 0);
  EXPECT_TRUE(pulledColumn.focusOnN);
  ASSERT_EQ(pulledColumn.notices.size(), 1u);
  EXPECT_NE(pulledColumn.notices[0].find(kAxialForceLabel), std::string::npos) << pulledColumn.notices[0];
  const Outcome pulledBeam = Check(t, {false, "30", "6", "2", "-60"});
  ASSERT_EQ(pulledBeam.previews, 1);
  EXPECT_NEAR(pulledBeam.s.SIGMAX, (60000 / i30.A + 200000 / i30.Wx) * 10, 40);  // T/m2
  EXPECT_EQ(std::lround(60000 / i30.A + 200000 / i30.Wx), 1714);
  EXPECT_EQ(pulledBeam.s.OKSTRENGTH, 1);
  EXPECT_NE(pulledBeam.report.find(" Nz = -60.00 T: lực kéo."), std::string::npos) << pulledBeam.report;
  EXPECT_EQ(LineOf(pulledBeam.report, "Độ mảnh lớn nhất"), "");
}

// Pressed members past the limit: I18 over 4.5 m with N 5.8 T (lambda_y =
// 450 / 1.88 = 239), I14 over 6 m with 1.9 T (600 / 1.55 = 387), I20 over
// 3.5 m with 8 T (350 / 2.07 = 169), each with Mx 0.1 T.m; all passed
// before (no limit). Held to 150 they fail in both member kinds; with the
// limit typed 400 (as the design data takes it) the slenderness line says
// "Đạt". A limit typed 0 (the design data take it, as any limit not below
// 0) passes no slenderness, as the check run reads it for every pressed
// member: lambda 239, 387 and 169 against 0 fail (they printed "không giới
// hạn" and "Đạt").
TEST(ICalculatorAxialForce, APressedMemberPastItsLimitingSlendernessFails) {
  TablesInFolder t;
  struct Case {
    const char *name, *length, *N;
  };
  for (const Case& c : {Case{"18", "4.5", "5.8"}, Case{"14", "6", "1.9"}, Case{"20", "3,5", "8"}})
    for (bool column : {true, false}) {
      SCOPED_TRACE(std::string("I") + c.name + (column ? " column" : " beam"));
      const ktdtIdh& r = Row(t.tables, c.name);
      double L = 0;
      ASSERT_TRUE(ReadTypedNumber(c.length, L));
      const long lambda = std::lround(L * 100 / r.iy);
      ASSERT_GT(lambda, 150);
      const Outcome held = Check(t, {column, c.name, c.length, "0.1", c.N, "150"});
      ASSERT_EQ(held.previews, 1);
      EXPECT_EQ(held.s.PASS, 0);
      EXPECT_EQ(held.s.OKSTABILITY, 0);
      EXPECT_EQ(LineOf(held.report, "Độ mảnh lớn nhất"),
                " Độ mảnh lớn nhất: " + std::to_string(lambda) + " - Độ mảnh giới hạn nén: 150 - KoĐ");
      const Outcome loose = Check(t, {column, c.name, c.length, "0.1", c.N, "400"});
      EXPECT_EQ(LineOf(loose.report, "Độ mảnh lớn nhất"),
                " Độ mảnh lớn nhất: " + std::to_string(lambda) + " - Độ mảnh giới hạn nén: 400 - Đạt");
      const Outcome zero = Check(t, {column, c.name, c.length, "0.1", c.N, "0"});
      ASSERT_EQ(zero.previews, 1);
      EXPECT_EQ(zero.s.PASS, 0);
      EXPECT_EQ(zero.s.OKSTABILITY, 0);
      EXPECT_EQ(LineOf(zero.report, "Độ mảnh lớn nhất"),
                " Độ mảnh lớn nhất: " + std::to_string(lambda) + " - Độ mảnh giới hạn nén: 0 - KoĐ");
    }
}

// Both member kinds, both signs of N and slenderness 40 to 250 (rolled I14
// to I45 over 1 to 9 m, out-of-plane factor 1), the default limit 120: by
// hand lambda = L / iy of the table (iy is the profile's least radius);
// pressed, a member past 120 fails in both kinds and the report names its
// slenderness against the limit; a pressed beam never passes where the
// column of the same numbers fails; pulled, a column is refused at N and a
// beam carries no slenderness line.
TEST(ICalculatorAxialForce, SweepOfBothKindsBothSignsAndSlenderness) {
  TablesInFolder t;
  int past = 0, within = 0;
  for (const char* name : {"14", "20", "30", "45"})
    for (const char* length : {"1", "2,5", "4", "6", "9"})
      for (const char* n : {"3", "-3", "12,5", "-12,5"}) {
        const ktdtIdh& r = Row(t.tables, name);
        double L = 0, N = 0;
        ASSERT_TRUE(ReadTypedNumber(length, L));
        ASSERT_TRUE(ReadTypedNumber(n, N));
        const double lambda = L * 100 / std::min(r.ix, r.iy);
        if (lambda < 40 || lambda > 250) continue;
        SCOPED_TRACE(std::string("I") + name + " L " + length + " N " + n);
        const Outcome column = Check(t, {true, name, length, "1", n});
        const Outcome beam = Check(t, {false, name, length, "1", n});
        if (N < 0) {
          EXPECT_EQ(column.previews, 0);
          EXPECT_TRUE(column.focusOnN);
          ASSERT_EQ(beam.previews, 1);
          EXPECT_NE(beam.report.find(" T: lực kéo."), std::string::npos);
          EXPECT_EQ(LineOf(beam.report, "Độ mảnh lớn nhất"), "");
          continue;
        }
        ASSERT_EQ(column.previews, 1);
        ASSERT_EQ(beam.previews, 1);
        EXPECT_LE(beam.s.PASS, column.s.PASS);
        const std::string word = lambda > 120 ? "KoĐ" : "Đạt";
        for (const Outcome* o : {&column, &beam}) {
          EXPECT_NE(o->report.find(" T: lực nén."), std::string::npos);
          const std::string line = LineOf(o->report, "Độ mảnh lớn nhất");
          EXPECT_EQ(line, " Độ mảnh lớn nhất: " + std::to_string(std::lround(lambda)) +
                              " - Độ mảnh giới hạn nén: 120 - " + word);
          if (lambda > 120) {
            EXPECT_EQ(o->s.PASS, 0);
          }
        }
        (lambda > 120 ? past : within) += 1;
      }
  EXPECT_GT(past, 5);
  EXPECT_GT(within, 5);
}

}  // namespace
}  // namespace zeb
