// A column's ties under the shear of each of its planes, its forces from the
// combination of a space model: each plane's shear is carried by the section
// as it stands in that plane (the web across the shear, the depth along it),
// and the ties take the closer spacing of the two planes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
using frame_test::CombineSpaceColumn;
using frame_test::Frame;

constexpr double kPi = 3.14159265358979323846;

// Ties by hand (cm, kG), the same law in TCVN 5574-91 and TCXDVN 356:2005
// for a web of width b and effective depth h0 in a section h deep along the
// shear: up to 0.6 Rk b h0 the constructive spacing (h/2 up to 15 cm, h/3 up
// to 30 cm above 45 cm); past it the stirrups carry qd = Q^2 / (8 Rk b h0^2):
// s = Rad fd / qd, never past 1.5 Rk b h0^2 / Q. Two legs of 8 mm AI (Rad
// 1800 kG/cm2); Rk 8.8 (250#) or Rbt 9 (B20).
double TiesByHand(double Rk, double b, double h, double h0, double Q) {
  Q = std::fabs(Q);
  const double constructive = h > 45 ? std::min(h / 3, 30.0) : std::min(h / 2, 15.0);
  if (Q <= 0.6 * Rk * b * h0) return constructive;
  const double fd = 2 * kPi * 0.8 * 0.8 / 4;
  const double qd = Q * Q / (8 * Rk * b * h0 * h0);
  return std::min({1800 * fd / qd, constructive, 1.5 * Rk * b * h0 * h0 / Q});
}

// The closer of the two planes' spacings at station j (0 where none).
double Ties(const KRcResults& r, int j) {
  double t = 0;
  for (const std::vector<float>* list : {&r.StirrupSpacing, &r.StirrupSpacing2})
    if (static_cast<std::size_t>(j) < list->size() && (*list)[j] > 0)
      t = t > 0 ? std::min(t, double((*list)[j])) : double((*list)[j]);
  return t;
}

// A combination row in cm-kG: Q22, M33, N, Q33, M22 (no torsion).
ForceRow Row(double q22, double m33, double n, double q33, double m22) {
  return {static_cast<float>(q22), static_cast<float>(m33), static_cast<float>(n), static_cast<float>(q33),
          static_cast<float>(m22), 0};
}

// A 3.3 m column with three stations and the same forces at each.
CaseForces Everywhere(const ForceRow& row) { return {row, row, row}; }

// Q33 of 20 T alone, with 20 T of compression and 1 T.m about each axis:
// - 30 x 60 under codes 1 and 4: in the plane of Q33 the web is 60 wide and
//   the section 30 deep, h0 = 30 - 3 (cover of the face a positive M22
//   puts in tension) = 27: 250# 13.93 cm, B20 14.25 cm (on the section as
//   stored, 30 wide and 57 deep, the shear needs none but the constructive
//   20 cm);
// - 30 x 30 under codes 3 and 5 (one cover of sqrt(4^2 + 3^2) = 5 cm,
//   h0 = 25): 250# 5.97 cm, B20 6.18 cm, as the same shear in the plane of
//   Q22 gets.
TEST(ColumnTies, TheShearOfTheSecondPlaneIsCarriedByTheSectionAsItStandsInThatPlane) {
  const struct {
    int code, grade;
    double B, H, Rk, h0;
  } cases[] = {
      {kCode5574, 3, 30, 60, 8.8, 27},
      {kCode356, 7, 30, 60, 9, 27},
      {kCode5574Bs8110, 3, 30, 30, 8.8, 25},
      {kCode356Bs8110, 7, 30, 30, 9, 25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Frame frame(kLengthM, kForceT, kProblemSpace, c.code, "ties");
    Kpt& column = frame.Add(kMemberColumn, Frame::Rect(c.B, c.H), 330, {{}, {}, {}});
    column.ConcreteGrade = static_cast<std::uint8_t>(c.grade);
    column.Selected = 1;
    ASSERT_TRUE(CombineSpaceColumn(frame, 1, {Everywhere({0, 1e5, -20000, 20000, 1e5, 0})}));
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const double hand = TiesByHand(c.Rk, c.H, c.B, c.h0, 20000);
    for (int j : {1, 3}) EXPECT_NEAR(Ties(*std::as_const(frame.model.Elements[1].RcResults), j), hand, 1e-3 * hand);
  }
}


// The spacing a result file prints at each end station of the column, in
// cm: the token `column` of the lines that start with the station's
// position (a refused station's marked "*").
std::vector<double> PrintedSpacings(const std::filesystem::path& file, const Kpt& e, int column) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  std::vector<double> out;
  for (int j : {1, static_cast<int>(e.StationCount)}) {
    char position[32];
    std::snprintf(position, sizeof position, "%.2f", double(e.Positions[j]));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::vector<std::string> w;
      for (std::string t; words >> t;) w.push_back(t);
      if (w.size() <= static_cast<std::size_t>(column)) continue;
      std::string first = w[0];
      if (!first.empty() && first[0] == '*') first.erase(0, 1);
      if (first != position) continue;
      out.push_back(std::atof(w[static_cast<std::size_t>(column)].c_str()) / 10);
      break;
    }
  }
  return out;
}

// Every code, section (standing, turned, square), shear in each plane
// alone and in both, every sign of shear and moment, every unit system:
// the ties stored at both ends and printed in the result file are the
// closer of the two planes' spacings by hand, each plane's worked on the
// section as it stands there. Codes 1 and 4 take h0 from the cover of the
// face the moment puts in tension (3 cm under a positive moment, 4 cm under
// a negative one); codes 3 and 5 one cover of 5 cm. The totals file of
// codes 1 and 4 (.ctt) and the column file of codes 3 and 5 (.tct) print
// the spacing in mm.
TEST(ColumnTies, SweepOfShearInEachPlaneEverySignSectionCodeAndUnit) {
  const struct {
    int code, grade;
    double Rk;
    bool bs;
  } codes[] = {{kCode5574, 3, 8.8, false}, {kCode356, 7, 9, false}, {kCode5574Bs8110, 3, 8.8, true},
               {kCode356Bs8110, 7, 9, true}};
  const struct {
    double B, H;
  } sections[] = {{30, 60}, {60, 30}, {30, 30}};
  const struct {
    double q22, q33;
  } shears[] = {{15000, 0}, {0, 20000}, {15000, 20000}};
  const struct {
    const char* name;
    int length, force;
  } units[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};
  int runs = 0;
  for (const auto& c : codes)
    for (const auto& s : sections)
      for (const auto& q : shears)
        for (double sq : {1.0, -1.0})
          for (double sm : {1.0, -1.0})
            for (const auto& u : units) {
              SCOPED_TRACE("code " + std::to_string(c.code) + " " + std::to_string(int(s.B)) + "x" +
                           std::to_string(int(s.H)) + " Q22 " + std::to_string(sq * q.q22) + " Q33 " +
                           std::to_string(sq * q.q33) + " M " + std::to_string(sm) + " " + u.name);
              ScopedNoticeRecorder notices;
              ScopedProgressRecorder progress;
              Frame frame(u.length, u.force, kProblemSpace, c.code, "ties");
              Kpt& column = frame.Add(kMemberColumn, Frame::Rect(s.B, s.H), 330, {{}, {}, {}});
              column.ConcreteGrade = static_cast<std::uint8_t>(c.grade);
              column.Selected = 1;
              ASSERT_TRUE(CombineSpaceColumn(
                  frame, 1, {Everywhere(Row(sq * q.q22, sm * 1e5, -20000, sq * q.q33, sm * 1e5))}));
              ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
              const double cover = c.bs ? 5 : sm > 0 ? 3 : 4;
              const double plane2 = TiesByHand(c.Rk, s.B, s.H, s.H - cover, q.q22);
              const double plane3 = TiesByHand(c.Rk, s.H, s.B, s.B - cover, q.q33);
              const double hand = std::min(plane2, plane3);
              const Kpt& e = frame.model.Elements[1];
              for (int j : {1, 3}) EXPECT_NEAR(Ties(*std::as_const(e.RcResults), j), hand, 1e-3 * hand);
              const std::vector<double> printed = PrintedSpacings(frame.File(c.bs ? ".tct" : ".ctt"), e, c.bs ? 3 : 5);
              ASSERT_EQ(printed.size(), 2u);
              for (double p : printed) EXPECT_NEAR(p, hand, 1e-3 * hand + 0.001);
              ++runs;
            }
  EXPECT_EQ(runs, 4 * 3 * 3 * 2 * 2 * 3);
}

}  // namespace
}  // namespace zeb
