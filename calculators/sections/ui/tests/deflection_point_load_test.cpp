// The deflection calculator's simply supported beam under a point load
// anywhere on the span, alone or with a distributed load, deflects as beam
// theory says with the stiffness the program finds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "calculators/sections/ui/beam_service_windows.h"
#include "core/notice.h"
#include "core/ui/tests/dialog_test_util.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using dialogtest::Click;

// A unit system of the form: its items and the factors from m and T.
struct Units {
  int force, length;  // items of "CBDVL" and "CBDVD"
  double perM, perT;
};
constexpr Units kMetreTonne{0, 0, 1, 1}, kCentimetreKilogram{1, 1, 100, 1000};

// Types the loads into the form as it opens (0.30 x 0.70, 8 m, simply
// supported), in the units, with a decimal comma, and computes.
CalculatorRecord Deflect(double q, double P, double a, const Units& u = kMetreTonne, int scheme = 1) {
  CalculatorRecord state;
  TfrmctDCN_VONG form(1, state, rc_test::BuiltInTables());
  form.findChild<QComboBox*>("cbSodo")->setCurrentIndex(scheme);
  form.findChild<QComboBox*>("CBDVL")->setCurrentIndex(u.force);
  form.findChild<QComboBox*>("CBDVD")->setCurrentIndex(u.length);
  for (DeflectionField f : {DeflectionField::Width, DeflectionField::Height, DeflectionField::Span,
                            DeflectionField::CoverBottom, DeflectionField::CoverTop}) {
    const double metres = form.edit(f)->text().toDouble();
    form.edit(f)->setText(QString::number(metres * u.perM).replace('.', ','));
  }
  const std::pair<DeflectionField, double> loads[] = {{DeflectionField::DistributedLoad, q * u.perT / u.perM},
                                                      {DeflectionField::PointLoad, P * u.perT},
                                                      {DeflectionField::PointDistance, a * u.perM}};
  for (const auto& [f, value] : loads) form.edit(f)->setText(QString::number(value).replace('.', ','));
  QTimer::singleShot(0, [] {
    if (auto* p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) p->reject();
  });
  ScopedNoticeRecorder notices;
  Click(form, "btTinhtoan");
  EXPECT_TRUE(notices.notices.empty());
  return state;
}

// The largest deflection of a simple span L (cm) of stiffness B (kG·cm2)
// under q (kG/cm) and P (kG) at a (cm), from the elastic line of each load
// summed and searched along the span: the one of largest size, with its
// sign.
double BeamTheoryMax(double q, double P, double a, double L, double B) {
  const double b = L - a;
  double most = 0;
  for (int i = 0; i <= 8000; ++i) {
    const double x = L * i / 8000;
    double y = q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * B);
    if (x <= a)
      y += P * b * x * (L * L - b * b - x * x) / (6 * L * B);
    else
      y += P * a * (L - x) * (L * L - a * a - (L - x) * (L - x)) / (6 * L * B);
    if (std::fabs(y) > std::fabs(most)) most = y;
  }
  return most;
}

// The deflection rule s·M·L²/B with M the largest moment, s 5/48 for q and
// 1/8 - α²/6 for P with α its distance over the span, which holds for α up
// to 1/2: a simple span is the same seen from either end, so α is measured
// from the nearer support; a load over a support bends nothing.
double RuleDeflection(double q, double P, double a, double L, double B) {
  const double nearer = std::min(a, L - a) / L;
  const double M = q * L * L / 8 + P * a * (L - a) / L;
  double s = q != 0 ? 5.0 / 48 : 0;
  if (P * nearer != 0) s += 0.125 - nearer * nearer / 6;
  return s * M * L * L / B;
}

TEST(DeflectionPointLoad, PastMidSpanAndOverASupportTheBeamDeflectsAtLeastAsBeamTheorySays) {
  struct Case {
    double q, P, a;  // T/m, T, m
  } const cases[] = {{0, 10, 6}, {0, 10, 7}, {0, 10, 2}, {2, 10, 8}, {2, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("q " + std::to_string(c.q) + " P " + std::to_string(c.P) + " a " + std::to_string(c.a));
    const CalculatorRecord r = Deflect(c.q, c.P, c.a);
    // In kG and cm, with the program's own stiffness.
    const double q = c.q * 10, P = c.P * 1000, a = c.a * 100, L = 800, B = r.FlexuralStiffness;
    const double theory = BeamTheoryMax(q, P, a, L, B);
    EXPECT_GE(r.Deflection, theory * (1 - 1e-6));
    EXPECT_NEAR(r.Deflection, RuleDeflection(q, P, a, L, B), 1e-5 * theory);
  }
  // 10 T at 6 m: 0.93 cm by beam theory; the rule, as at 2 m, 1.37 cm.
  EXPECT_NEAR(Deflect(0, 10, 6).Deflection, Deflect(0, 10, 2).Deflection, 1e-6);
}

// Point loads over the whole span and both supports, alone and with a
// distributed load, both signs, in two unit systems: never below beam theory,
// and the rule with the load's distance from the nearer support.
TEST(DeflectionPointLoad, SweepOverTheSpanSignsLoadsAndUnits) {
  for (const Units& u : {kMetreTonne, kCentimetreKilogram})
    for (double sign : {1.0, -1.0})
      for (double q : {0.0, 2.0})
        for (int tenth = 0; tenth <= 16; ++tenth) {
          const double a = tenth * 0.5;
          SCOPED_TRACE("per m " + std::to_string(u.perM) + " sign " + std::to_string(sign) + " q " +
                       std::to_string(q) + " a " + std::to_string(a));
          const CalculatorRecord r = Deflect(sign * q, sign * 10, a, u);
          const double Q = sign * q * 10, P = sign * 10000, A = a * 100, L = 800, B = r.FlexuralStiffness;
          ASSERT_GT(B, 0);
          const double theory = BeamTheoryMax(Q, P, A, L, B);
          EXPECT_GE(std::fabs(r.Deflection), std::fabs(theory) * (1 - 1e-6));
          // The size of the deflection, whichever way the loads act.
          const double rule = std::fabs(RuleDeflection(Q, P, A, L, B));
          EXPECT_NEAR(std::fabs(r.Deflection), rule, 1e-5 * rule + 1e-9);
          // The mirror load deflects the same.
          if (tenth <= 8) {
            EXPECT_NEAR(Deflect(sign * q, sign * 10, 8 - a, u).Deflection, r.Deflection, 1e-5);
          }
        }
}

// The largest deflection of a cantilever L (cm) fixed at x = 0 under q and P
// at a from the fixed end, from each load's elastic line summed.
double CantileverTheoryMax(double q, double P, double a, double L, double B) {
  double most = 0;
  for (int i = 0; i <= 8000; ++i) {
    const double x = L * i / 8000;
    double y = q * x * x * (6 * L * L - 4 * L * x + x * x) / (24 * B);
    y += x <= a ? P * x * x * (3 * a - x) / (6 * B) : P * a * a * (3 * x - a) / (6 * B);
    if (std::fabs(y) > std::fabs(most)) most = y;
  }
  return most;
}

// A point load against the distributed one (a hanger lifting the beam, a
// prop): the moments partly cancel but the deflections do not cancel with
// them. 2 T/m down and 7 T up at mid-span of 8 m: beam theory gives
// (5·20·800^4/384 - 7000·800^3/48)/B = 3.2e10/B, where the summed factor
// times the net moment gives 0.1875 · 0.2e6 · 800^2 = 2.4e10/B; with 8 T up
// the net moment is 0 and so was the deflection shown, for 2.13e10/B.
TEST(DeflectionPointLoad, LoadsActingAgainstEachOtherDeflectAtLeastAsBeamTheorySays) {
  struct Case {
    int scheme;       // 0 cantilever, 1 simply supported
    double q, P, a;   // T/m, T, m
  } const cases[] = {{1, 2, -7, 4}, {1, 2, -8, 4}, {1, -2, 7, 4}, {1, 2, -10, 2}, {1, 2, -20, 4},
                     {0, 2, -7, 4}, {0, 2, -8, 8}, {0, -2, 16, 4}, {0, 2, -4, 2},
                     {1, 2, -0.5, 4}, {0, 2, -0.5, 4}, {1, 0.1, -10, 4}};
  for (const Units& u : {kMetreTonne, kCentimetreKilogram})
    for (const Case& c : cases) {
      SCOPED_TRACE("scheme " + std::to_string(c.scheme) + " q " + std::to_string(c.q) + " P " +
                   std::to_string(c.P) + " a " + std::to_string(c.a) + " per m " + std::to_string(u.perM));
      const CalculatorRecord r = Deflect(c.q, c.P, c.a, u, c.scheme);
      const double q = c.q * 10, P = c.P * 1000, a = c.a * 100, L = 800, B = r.FlexuralStiffness;
      ASSERT_GT(B, 0);
      const double theory = c.scheme == 1 ? BeamTheoryMax(q, P, a, L, B) : CantileverTheoryMax(q, P, a, L, B);
      // In cm whatever the units typed.
      EXPECT_GE(std::fabs(r.Deflection), std::fabs(theory) * (1 - 1e-6));
      // No stricter than the two loads' own rules summed at that stiffness.
      const double nearer = std::min(a, L - a) / L;
      const double sq = c.scheme == 1 ? 5.0 / 48 : 0.25, sp = c.scheme == 1 ? 0.125 - nearer * nearer / 6 : 0.5 - a / (6 * L);
      const double Mq = c.scheme == 1 ? q * L * L / 8 : q * L * L / 2, Mp = c.scheme == 1 ? P * a * (L - a) / L : P * a;
      // Never less than the summed factor times the net moment (the rule for
      // loads acting together), at this stiffness, which is that of the
      // larger moment and so no stiffer than the net moment's.
      const double together = (sq + sp) * std::fabs(Mq + Mp) * L * L / B;
      EXPECT_GE(std::fabs(r.Deflection), together * (1 - 1e-5));
      EXPECT_LE(std::fabs(r.Deflection),
                std::max(together, (sq * std::fabs(Mq) + sp * std::fabs(Mp)) * L * L / B) * (1 + 1e-5));
    }
}

}  // namespace
}  // namespace zeb
