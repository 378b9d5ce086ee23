// The rectangular column calculator designs its ties under the standard in
// force: under codes 4 and 5 with the class the form offers and its limits.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "calculators/sections/ui/column_section_windows.h"
#include "core/notice.h"
#include "core/ui/tests/dialog_test_util.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using dialogtest::Click;

struct Column {
  double b, h, N, M, Q;  // m and T as the form opens
};

// A unit system of the form: its items and the factors from m and T.
struct Units {
  int force, length;  // items of "CBDVL" and "CBDVD"
  double perM, perT;
};
constexpr Units kMetreTonne{0, 0, 1, 1}, kCentimetreKilogram{1, 1, 100, 1000};

// Types the column into the rectangular form under the code, in the units,
// with the concrete item named `concrete`, numbers with a decimal comma, and
// designs it.
CalculatorRecord Design(int code, const char* concrete, const Column& c, const Units& u,
                        const std::filesystem::path& dir) {
  CalculatorRecord state;
  TfrmctCPCN form(code, state, rc_test::BuiltInTables(), dir);
  form.findChild<QComboBox*>("CBDVL")->setCurrentIndex(u.force);
  form.findChild<QComboBox*>("CBDVD")->setCurrentIndex(u.length);
  auto* grade = form.findChild<QComboBox*>("cbmbt");
  grade->setCurrentIndex(grade->findText(concrete));
  EXPECT_GE(grade->currentIndex(), 0) << concrete;
  const std::pair<SectionInput, double> typed[] = {
      {SectionInput::Width, c.b * u.perM},        {SectionInput::Height, c.h * u.perM},
      {SectionInput::CoverLeft, 0.04 * u.perM},   {SectionInput::CoverRight, 0.04 * u.perM},
      {SectionInput::Length, 3.6 * u.perM},       {SectionInput::AxialForce, c.N * u.perT},
      {SectionInput::Moment, c.M * u.perT * u.perM}, {SectionInput::Shear, c.Q * u.perT}};
  for (const auto& [field, value] : typed) form.edit(field)->setText(QString::number(value).replace('.', ','));
  form.edit(SectionInput::LongTermAxialForce)->setText("0");
  form.edit(SectionInput::LongTermMoment)->setText("0");
  QTimer::singleShot(0, [] {
    if (auto* v = QApplication::activeModalWidget(); v && v->inherits("zeb::ColumnResultViewer")) v->close();
  });
  ScopedNoticeRecorder notices;
  Click(form, "btTinhtoan");
  EXPECT_TRUE(notices.notices.empty());
  return state;
}

// The tie spacing of TCXDVN 356:2005 worked by hand in kG and cm: two legs
// of Ø6 AI; the web carries at most 0.3 phi_w1 phi_b1 Rb b h0 with phi_b1 =
// 1 - 0.01 Rb (MPa) and phi_w1 up to 1.3; Q beyond 0.6 Rbt b h0 takes
// s = Rsw Asw 8 Rbt b h0^2 / Q^2, no more than 1.5 Rbt b h0^2 / Q and
// the detailing spacing min(h/2, 15) of a member up to 45 cm deep.
double HandSpacing356(double rb, double rbt, double rsw, double esw, double eb, double bCm, double hCm, double aCm,
                      double qKg) {
  const double h0 = hCm - aCm;
  const double asw = 2 * std::numbers::pi * 0.6 * 0.6 / 4;
  const double plainWeb = 0.3 * (1 - 0.01 * rb / 10) * rb * bCm * h0;
  if (qKg > 1.3 * plainWeb) return 0;
  double s = std::min(hCm / 2, 15.0);
  if (qKg > plainWeb) s = std::min(s, 5 * (esw / eb) * asw / (bCm * (qKg / plainWeb - 1)));
  if (qKg <= 0.6 * rbt * bCm * h0) return s;
  return std::min({s, rsw * asw * 8 * rbt * bCm * h0 * h0 / (qKg * qKg), 1.5 * rbt * bCm * h0 * h0 / qKg});
}

TEST(ColumnStirrups, UnderCodesFourAndFiveTheClassesTableAndItsWebLimitsDesignTheTies) {
  QTemporaryDir folder;
  const std::filesystem::path dir = folder.path().toStdString();
  // B20: Rb 11.5 MPa, Rbt 0.90 MPa, Eb 27,000 MPa, in the program's kG/cm2
  // (MPa times 10); ties of AI: Rsw 1,800 and Es 2,100,000 kG/cm2.
  constexpr double kRb = 115, kRbt = 9, kEb = 270000, kRsw = 1800, kEs = 2100000;
  for (int code : {4, 5}) {
    // 30 x 40 cm, N 50 T, M 5 T·m, Q 30 T; then a shear past the web.
    for (double q : {30.0, 10.0, 45.0}) {
      SCOPED_TRACE("code " + std::to_string(code) + " Q " + std::to_string(q));
      const CalculatorRecord r = Design(code, "20.0", {0.30, 0.40, 50, 5, q}, kMetreTonne, dir);
      const double hand = HandSpacing356(kRb, kRbt, kRsw, kEs, kEb, 30, 40, 4, q * 1000);
      EXPECT_NEAR(r.StirrupSpacing, hand, 0.005);
    }
  }
}

// Both codes of the classes, two unit systems, both signs of the moment and
// shears from none to past the web: the ties are the hand spacing.
TEST(ColumnStirrups, SweepOverCodesUnitsMomentSignsAndShears) {
  QTemporaryDir folder;
  const std::filesystem::path dir = folder.path().toStdString();
  constexpr double kRb = 115, kRbt = 9, kEb = 270000, kRsw = 1800, kEs = 2100000;
  for (int code : {4, 5})
    for (const Units& u : {kMetreTonne, kCentimetreKilogram})
      for (double m : {5.0, -5.0})
        for (double q : {0.0, 5.0, 10.0, 20.0, 30.0, 35.0, 40.0, 45.0}) {
          SCOPED_TRACE("code " + std::to_string(code) + " per m " + std::to_string(u.perM) + " M " +
                       std::to_string(m) + " Q " + std::to_string(q));
          const CalculatorRecord r = Design(code, "20.0", {0.30, 0.40, 50, m, q}, u, dir);
          // Spacings are in cm whatever the form's units.
          EXPECT_NEAR(r.StirrupSpacing, HandSpacing356(kRb, kRbt, kRsw, kEs, kEb, 30, 40, 4, q * 1000), 0.005);
        }
}

}  // namespace
}  // namespace zeb
