// The shear a station shows is that of the row its ties were designed for:
// where every row asks the same spacing (the constructive one), the largest
// shear of the rows, never the first row's. Forces through the combination
// of a space model: a dead and a live load case, factor 1 each, give the
// rows of the dead case alone and of both together.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::Frame;

// A member fixed at both ends over 6 m under a line load w (kG/cm), with
// `N` (kG) along it: Q = +w L/2, M = -w L^2/12 at its first end, Q = 0, M
// = w L^2/24 in the middle, Q = -w L/2, M = -w L^2/12 at its last end.
CaseForces FixedEnds(double w, double N) {
  const double L = 600;
  const auto row = [N](double Q, double M) {
    return ForceRow{static_cast<float>(Q), static_cast<float>(M), static_cast<float>(N), 0, 0, 0};
  };
  return {row(w * L / 2, -w * L * L / 12), row(0, w * L * L / 24), row(-w * L / 2, -w * L * L / 12)};
}

// The last value of the result file's line for the station at `position`
// (the shear, in T), NaN when there is none.
double PrintedShear(const std::filesystem::path& file, double position) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  char at[32];
  std::snprintf(at, sizeof at, "%.2f", position);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.size() < 3) continue;
    std::string first = w[0];
    if (!first.empty() && first[0] == '*') first.erase(0, 1);
    if (first == at) return std::atof(w.back().c_str());
  }
  return NAN;
}

// The shears a result file prints at the first and last station of
// element e: its block starts with a line naming its number, then one line
// per station.
std::vector<double> PrintedShears(const std::filesystem::path& file, const Kpt& e) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  std::istringstream lines(text);
  std::vector<std::vector<std::string>> block;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    const bool station = w.size() >= 3 && (std::isdigit(static_cast<unsigned char>(w[0][0])) || w[0][0] == '*' ||
                                           w[0][0] == '-') && w[0].find('.') != std::string::npos;
    if (!station) {
      if (inside) break;
      inside = w[0] == std::to_string(e.Number) || w[0].rfind(std::to_string(e.Number) + "(", 0) == 0;
      continue;
    }
    if (inside) block.push_back(w);
  }
  if (block.size() < 2) return {};
  return {std::atof(block.front().back().c_str()), std::atof(block.back().back().c_str())};
}

// A fixed beam 40 x 70 cm, 6 m, dead load 2.2 T/m and live 1.2 T/m: at
// each end the dead case alone gives 2.2 x 6 / 2 = 6.60 T and both cases
// 3.4 x 6 / 2 = 10.20 T. Both ask only the constructive ties (10,200 kG
// below 0.6 Rk b h0 = 0.6 x 8.8 x 40 x 66 = 13,939 kG): the station shows
// 10.20 T, stored and printed, with the sign of its end.
TEST(GoverningShear, AStationWhoseRowsAskTheSameTiesShowsTheLargestShear) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574, "shear");
  Kpt& beam = frame.Add(kMemberBeam, Frame::Rect(40, 70), 600, {{}, {}, {}});
  beam.Selected = 1;
  ASSERT_TRUE(frame_test::CombineSpaceColumn(frame, 1, {FixedEnds(22, 0), FixedEnds(12, 0)}));
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  const KRcResults& r = *std::as_const(frame.model.Elements[1].RcResults);
  EXPECT_NEAR(r.GoverningShear[1], 10.2, 1e-4);
  EXPECT_NEAR(r.GoverningShear[3], -10.2, 1e-4);
  EXPECT_NEAR(PrintedShear(frame.File(".tdm"), 0), 10.2, 1e-9);
  EXPECT_NEAR(PrintedShear(frame.File(".tdm"), 6), -10.2, 1e-9);
}

// Beams and columns 40 x 70 fixed over 6 m under every code, loads light
// enough that every row asks the constructive ties (dead 2.2 or 1.2 T/m,
// live 1.2 or 2.2; dead 4 and live 3 T/m, 21 T, whose worked spacing is
// still wider than the constructive 23.3 cm) and heavy enough that the
// ties of both cases together are closer (dead 8, live 6 T/m: 42 T asks
// 1800 x 1.005 / (42,000^2 / (8 x 8.8 x 40 x 66^2)) = 12.6 cm), both signs (the load
// reversed), columns under 20 T of dead and 10 T of live compression, in
// m/T, cm/kG and mm/kN: each end shows (wd + wl) x 6 / 2 with the sign of
// its end, stored and printed in T in the beam (.tdm) or column (.tct) file.
TEST(GoverningShear, SweepEveryMemberCodeLoadSignAndUnitShowsTheLargestShear) {
  const struct {
    double dead, live;
  } loads[] = {{22, 12}, {12, 22}, {40, 30}, {80, 60}};
  const struct {
    const char* name;
    int length, force;
  } units[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};
  for (int code : {kCode5574, kCode356, kCode5574Bs8110, kCode356Bs8110})
    for (const auto& u : units) {
      SCOPED_TRACE("code " + std::to_string(code) + " " + u.name);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      struct Case {
        int kind;
        double dead, live, sign;
      };
      std::vector<Case> table;
      std::vector<std::vector<CaseForces>> forces;
      Frame frame(u.length, u.force, kProblemSpace, code, "sweep");
      for (int kind : {kMemberBeam, kMemberColumn})
        for (const auto& l : loads)
          for (double sign : {1.0, -1.0}) {
            Kpt& e = frame.Add(kind, Frame::Rect(40, 70), 600, {{}, {}, {}});
            e.Selected = 1;
            if (code == kCode356 || code == kCode356Bs8110) e.ConcreteGrade = 7;
            const bool column = kind == kMemberColumn;
            forces.push_back({FixedEnds(sign * l.dead, column ? -20000 : 0), FixedEnds(sign * l.live, column ? -10000 : 0)});
            table.push_back({kind, l.dead, l.live, sign});
          }
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      ASSERT_TRUE(notices.notices.empty()) << notices.notices[0];
      // Each member's own lines: the file lists the members in order, so
      // the n-th line at a position is the n-th member's of its kind.
      std::vector<int> seen(3, 0);
      for (std::size_t i = 1; i <= table.size(); ++i) {
        const Case& c = table[i - 1];
        const Kpt& e = frame.model.Elements[i];
        const double T = c.sign * (c.dead + c.live) * 600 / 2 / 1000;  // T
        const KRcResults& r = *std::as_const(e.RcResults);
        EXPECT_NEAR(r.GoverningShear[1], frame.F(T * 1000), 1e-4 * std::fabs(frame.F(T * 1000))) << i;
        EXPECT_NEAR(r.GoverningShear[3], -frame.F(T * 1000), 1e-4 * std::fabs(frame.F(T * 1000))) << i;
        const std::vector<double> printed =
            PrintedShears(frame.File(c.kind == kMemberBeam ? ".tdm" : ".tct"), e);
        ASSERT_EQ(printed.size(), 2u) << i;
        EXPECT_NEAR(printed[0], T, 0.0051) << i;
        EXPECT_NEAR(printed[1], -T, 0.0051) << i;
      }
    }
}

// A member fixed at both ends over 3 m bent in the plane of M22: the line
// load w (kG/cm) gives Q33 = +w L/2 and M22 = -w L^2/12 at its first end,
// and the other plane carries wp (Q22 and M33 the same way).
CaseForces FixedEndsBothPlanes(double w, double wp, double N) {
  const double L = 300;
  const auto row = [N](double Q22, double M33, double Q33, double M22) {
    return ForceRow{static_cast<float>(Q22), static_cast<float>(M33), static_cast<float>(N),
                    static_cast<float>(Q33), static_cast<float>(M22), 0};
  };
  return {row(wp * L / 2, -wp * L * L / 12, w * L / 2, -w * L * L / 12), row(0, wp * L * L / 24, 0, w * L * L / 24),
          row(-wp * L / 2, -wp * L * L / 12, -w * L / 2, -w * L * L / 12)};
}

// BS 8110 columns 40 x 70 fixed over 3 m under 20 T of dead and 10 T of
// live compression, one set of ties for both planes' shears: a line load
// in the plane of M22 (dead 8, live 6 T/m: Q33 = 14 x 3 / 2 = 21 T at each
// end, past 0.6 Rk b h0 = 0.6 x 8.8 x 70 x 35 = 12,936 kG across the 70 cm
// web) asks the closer ties, and the station shows the larger shear its
// ties carry, the 21 T, not the 0 or 4.5 T (3 T/m) of Q22 in the other
// plane; a load as heavy in the plane of M33 with the other plane light
// shows its Q22 of 21 T. Both signs, in m/T, cm/kG and mm/kN, stored and printed in T in the
// column file.
TEST(GoverningShear, ABs8110ColumnShowsTheShearItsTiesCarryInEitherPlane) {
  const struct {
    double across22, across33;  // T/m: dead and live of the load of each plane
    double shown;               // T at the first end, dead and live together
  } loads[] = {{0, 14, 21}, {3, 14, 21}, {14, 3, 21}};
  const struct {
    const char* name;
    int length, force;
  } units[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};
  for (int code : {kCode5574Bs8110, kCode356Bs8110})
    for (const auto& u : units) {
      SCOPED_TRACE("code " + std::to_string(code) + " " + u.name);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, code, "both");
      std::vector<std::vector<CaseForces>> forces;
      std::vector<double> shown;
      for (const auto& l : loads)
        for (double sign : {1.0, -1.0}) {
          Kpt& e = frame.Add(kMemberColumn, Frame::Rect(40, 70), 300, {{}, {}, {}});
          e.Selected = 1;
          if (code == kCode356Bs8110) e.ConcreteGrade = 7;
          // Dead 4/7 and live 3/7 of each load.
          const double d = 4.0 / 7, lv = 3.0 / 7;
          forces.push_back({FixedEndsBothPlanes(sign * d * l.across33 * 10, sign * d * l.across22 * 10, -20000),
                            FixedEndsBothPlanes(sign * lv * l.across33 * 10, sign * lv * l.across22 * 10, -10000)});
          shown.push_back(sign * l.shown);
        }
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      ASSERT_TRUE(notices.notices.empty()) << notices.notices[0];
      for (std::size_t i = 1; i <= shown.size(); ++i) {
        const Kpt& e = frame.model.Elements[i];
        const double T = shown[i - 1];
        const KRcResults& r = *std::as_const(e.RcResults);
        EXPECT_NEAR(r.GoverningShear[1], frame.F(T * 1000), 1e-4 * std::fabs(frame.F(T * 1000))) << i;
        EXPECT_NEAR(r.GoverningShear[3], -frame.F(T * 1000), 1e-4 * std::fabs(frame.F(T * 1000))) << i;
        const std::vector<double> printed = PrintedShears(frame.File(".tct"), e);
        ASSERT_EQ(printed.size(), 2u) << i;
        EXPECT_NEAR(printed[0], T, 0.0051) << i;
        EXPECT_NEAR(printed[1], -T, 0.0051) << i;
      }
    }
}

// The totals table of codes 1 and 4 prints one tie spacing for a column,
// the closer of its two planes', beside one shear: the larger of the two
// planes' shears, as in BS 8110's table. The columns above (40 x 70, 3 m,
// fixed, 20 + 10 T) under a load of 14 T/m in one plane and 0 or 3 in the
// other show 21 T at each end, with the sign of its end, in m/T, cm/kG and
// mm/kN.
TEST(GoverningShear, TheColumnTotalsShowTheLargerShearOfTheTwoPlanes) {
  const struct {
    double across22, across33;
  } loads[] = {{0, 14}, {3, 14}, {14, 3}, {14, 0}};
  const struct {
    const char* name;
    int length, force;
  } units[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};
  for (int code : {kCode5574, kCode356})
    for (const auto& u : units) {
      SCOPED_TRACE("code " + std::to_string(code) + " " + u.name);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, code, "totals");
      std::vector<std::vector<CaseForces>> forces;
      std::vector<double> shown;
      for (const auto& l : loads)
        for (double sign : {1.0, -1.0}) {
          Kpt& e = frame.Add(kMemberColumn, Frame::Rect(40, 70), 300, {{}, {}, {}});
          e.Selected = 1;
          if (code == kCode356) e.ConcreteGrade = 7;
          const double d = 4.0 / 7, lv = 3.0 / 7;
          forces.push_back({FixedEndsBothPlanes(sign * d * l.across33 * 10, sign * d * l.across22 * 10, -20000),
                            FixedEndsBothPlanes(sign * lv * l.across33 * 10, sign * lv * l.across22 * 10, -10000)});
          shown.push_back(sign * 21);
        }
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      ASSERT_TRUE(notices.notices.empty()) << notices.notices[0];
      for (std::size_t i = 1; i <= shown.size(); ++i) {
        const std::vector<double> printed = PrintedShears(frame.File(".ctt"), frame.model.Elements[i]);
        ASSERT_EQ(printed.size(), 2u) << i;
        EXPECT_NEAR(printed[0], shown[i - 1], 0.0051) << i;
        EXPECT_NEAR(printed[1], -shown[i - 1], 0.0051) << i;
      }
    }
}

}  // namespace
}  // namespace zeb
