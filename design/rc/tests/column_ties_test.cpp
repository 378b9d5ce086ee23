// A column's ties under the shear of each of its planes, its forces from the
// combination of a space model: each plane's shear is carried by the section
// as it stands in that plane (the web across the shear, the depth along it),
// and the ties take the closer spacing of the two planes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "db/database.h"
#include "design/rc/frame_design.h"
#include "design/rc/rc_member_report.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"
#include "project/access_export.h"

namespace zeb {
namespace {

using frame_test::CaseForces;
using frame_test::CombineSpaceColumn;
using frame_test::Frame;

constexpr double kPi = 3.14159265358979323846;

// The concrete of a case: 250# (Rn 110, Rk 8.8 kG/cm2) or B20 (Rb 115, Rbt
// 9, Eb 270,000 kG/cm2).
struct Concrete {
  double Rn, Rk;
  bool k356;
};
constexpr Concrete k250{110, 8.8, false}, kB20{115, 9, true};

// Two legs of 8 mm AI (Rad 1800, Es 2,100,000 kG/cm2).
constexpr double kLegs = 2 * kPi * 0.8 * 0.8 / 4;

// The web's limit on the shear, kG: 0.35 Rn b h0 under TCVN 5574-91; under
// TCXDVN 356:2005 the strut's 0.3 phi_w1 phi_b1 Rb b h0 with the most
// stirrups give it (phi_w1 1.3, phi_b1 = 1 - 0.01 Rb in MPa), and never
// past 0.35 Rb b h0.
double WebLimit(const Concrete& c, double b, double h0) {
  if (!c.k356) return 0.35 * c.Rn * b * h0;
  return std::min(0.35, 0.3 * 1.3 * (1 - 0.01 * c.Rn / 10)) * c.Rn * b * h0;
}

// Ties by hand (cm, kG), the same law in TCVN 5574-91 and TCXDVN 356:2005
// for a web of width b and effective depth h0 in a section h deep along the
// shear: up to 0.6 Rk b h0 the constructive spacing (h/2 up to 15 cm, h/3 up
// to 30 cm above 45 cm); past it the stirrups carry qd = Q^2 / (8 Rk b h0^2):
// s = Rad fd / qd, never past 1.5 Rk b h0^2 / Q. Under TCXDVN 356:2005 a
// shear past the plain strut 0.3 phi_b1 Rb b h0 needs phi_w1 = 1 + 5 (Es/Eb)
// fd / (b s) to reach it. 0 past the web's limit.
double TiesByHand(const Concrete& c, double b, double h, double h0, double Q) {
  Q = std::fabs(Q);
  if (Q >= WebLimit(c, b, h0)) return 0;
  const double constructive = h > 45 ? std::min(h / 3, 30.0) : std::min(h / 2, 15.0);
  double web = constructive;
  const double strut = 0.3 * (1 - 0.01 * c.Rn / 10) * c.Rn * b * h0;
  if (c.k356 && Q > strut) web = 5 * (2.1e6 / 270000) * kLegs / (b * (Q / strut - 1));
  if (Q <= 0.6 * c.Rk * b * h0) return std::min(constructive, web);
  const double qd = Q * Q / (8 * c.Rk * b * h0 * h0);
  return std::min({1800 * kLegs / qd, constructive, 1.5 * c.Rk * b * h0 * h0 / Q, web});
}

// The ties of station j: under codes 3 and 5 the one spacing of the
// column, under codes 1 and 4 the closer of the two planes' (0, a shear no
// ties carry, winning).
double Ties(const KRcResults& r, int j, int code) {
  const auto at = [j](const std::vector<float>& list) {
    return static_cast<std::size_t>(j) < list.size() ? double(list[static_cast<std::size_t>(j)]) : 0.0;
  };
  if (code == kCode5574Bs8110 || code == kCode356Bs8110) return at(r.StirrupSpacing);
  const double a = at(r.StirrupSpacing), b = at(r.StirrupSpacing2);
  return a == 0 || b == 0 ? 0 : std::min(a, b);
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
    double B, H;
    Concrete concrete;
    double h0;
  } cases[] = {
      {kCode5574, 3, 30, 60, k250, 27},
      {kCode356, 7, 30, 60, kB20, 27},
      {kCode5574Bs8110, 3, 30, 30, k250, 25},
      {kCode356Bs8110, 7, 30, 30, kB20, 25},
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
    const double hand = TiesByHand(c.concrete, c.H, c.B, c.h0, 20000);
    for (int j : {1, 3}) EXPECT_NEAR(Ties(*std::as_const(frame.model.Elements[1].RcResults), j, c.code), hand, 1e-3 * hand);
  }
}


namespace fs = std::filesystem;

// The result lines of a file marked "*" (refused or failing stations).
std::size_t MarkedLines(const fs::path& file) {
  std::ifstream in(file);
  std::size_t marked = 0;
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find_first_not_of(' ');
    if (at != std::string::npos && line[at] == '*') ++marked;
  }
  return marked;
}

// Column 1 of every row of a table of the result database the model's
// design exports, in table order.
std::vector<std::string> ExportedLabels(const Model& model, const fs::path& file, const std::string& table) {
  AccessExportOptions o;
  o.TargetPath = file;
  o.AllElements = true;
  o.BarItems = {false, true, true, true};
  o.ShellItems = {true, true};
  if (!ExportToAccess(model, kExportResults, o, fs::path(ZEB_SOURCE_DIR) / "template")) return {"not exported"};
  auto db = db::OpenDatabase(file);
  if (!db) return {"no database"};
  auto t = db->OpenTable(table);
  if (!t) return {"no table"};
  std::vector<std::string> labels;
  for (bool row = t->First(); row; row = t->Next()) {
    const db::Cell v = t->Value(0);
    labels.push_back(v.kind == db::Cell::Kind::Text ? v.text : "-");
  }
  return labels;
}

// A 30 x 30 column under Q22 of 40 T, 20 T of compression and 1 T.m: past
// the web's limit under every code (250#: 0.35 x 110 x 30 x 27 = 31,185
// kG, h0 = 30 - 3; B20: 0.345 x 115 x 30 x 27 = 32,143 kG; one cover of 5
// cm under codes 3 and 5: 28,875 and 29,762 kG). No stirrups carry it: both
// end stations are refused (no steel, no spacing), the run names the
// column, the column file marks both stations and the result database
// writes both marked.
TEST(ColumnTies, AColumnPastItsWebLimitIsRefusedAndNamed) {
  const struct {
    int code, grade;
    Concrete concrete;
    double h0;
  } cases[] = {{kCode5574, 3, k250, 27}, {kCode356, 7, kB20, 27}, {kCode5574Bs8110, 3, k250, 25},
               {kCode356Bs8110, 7, kB20, 25}};
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    ASSERT_GT(40000, WebLimit(c.concrete, 30, c.h0));
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Frame frame(kLengthM, kForceT, kProblemSpace, c.code, "web");
    Kpt& column = frame.Add(kMemberColumn, Frame::Rect(30, 30), 330, {{}, {}, {}});
    column.ConcreteGrade = static_cast<std::uint8_t>(c.grade);
    column.Selected = 1;
    ASSERT_TRUE(CombineSpaceColumn(frame, 1, {Everywhere(Row(40000, 1e5, -20000, 0, 0))}));
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "1."});
    const Kpt& e = frame.model.Elements[1];
    for (std::size_t j : {1u, 3u}) {
      EXPECT_TRUE(ColumnStationRefused(e, j)) << j;
      EXPECT_EQ(e.RcResults->StirrupSpacing[j], 0.0f) << j;
    }
    EXPECT_EQ(MarkedLines(frame.File(".tct")), 2u);
    EXPECT_EQ(ExportedLabels(frame.model, frame.Dir() / "web_kq.sqlite", "Cot BTCT phuong 2"),
              (std::vector<std::string>{"*1(   )", "*"}));
  }
}

// Columns of every code, standing and turned (30 x 60, 60 x 30), with a
// shear in one plane alone at 0.6, 0.95, 1.05 and 1.4 times that plane's
// web limit worked here (WebLimit, on the section as it stands in that
// plane, h0 from the cover of the face the moment puts in tension under
// codes 1 and 4, one cover of 5 cm under codes 3 and 5), both signs, in
// the three unit systems: past the limit the plane's stations hold no
// steel and no spacing, the run names the column, the result files (.tct,
// and .ct3 for the plane of M22 under codes 1 and 4) and the result
// database mark both stations; below it the ties are those by hand and
// nothing is marked.
TEST(ColumnTies, SweepOfColumnsUpToAndPastTheirWebLimitInEachPlane) {
  const struct {
    int code, grade;
    Concrete concrete;
    bool bs;
  } codes[] = {{kCode5574, 3, k250, false}, {kCode356, 7, kB20, false}, {kCode5574Bs8110, 3, k250, true},
               {kCode356Bs8110, 7, kB20, true}};
  const struct {
    const char* name;
    int length, force;
  } units[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};
  struct Case {
    double B, H;
    bool third;  // the shear is Q33
    double ratio, sign;
  };
  std::vector<Case> table;
  for (auto [B, H] : {std::pair{30.0, 60.0}, {60.0, 30.0}})
    for (bool third : {false, true})
      for (double ratio : {0.6, 0.95, 1.05, 1.4})
        for (double sign : {1.0, -1.0}) table.push_back({B, H, third, ratio, sign});
  for (const auto& c : codes)
    for (const auto& u : units) {
      SCOPED_TRACE("code " + std::to_string(c.code) + " " + u.name);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, c.code, "limit");
      std::vector<std::vector<CaseForces>> forces;
      std::vector<double> hand;
      std::string named;
      std::size_t marked2 = 0, marked3 = 0;
      for (const Case& k : table) {
        Kpt& e = frame.Add(kMemberColumn, Frame::Rect(k.B, k.H), 330, {{}, {}, {}});
        e.ConcreteGrade = static_cast<std::uint8_t>(c.grade);
        e.Selected = 1;
        // The plane as it stands: web across the shear, depth along it.
        const double web = k.third ? k.H : k.B, depth = k.third ? k.B : k.H;
        const double h0 = depth - (c.bs ? 5 : k.sign > 0 ? 3 : 4);
        const double Q = k.sign * k.ratio * WebLimit(c.concrete, web, h0), M = k.sign * 1e5;
        forces.push_back({Everywhere(k.third ? Row(0, M, -20000, Q, M) : Row(Q, M, -20000, 0, M))});
        // The other plane carries no shear: its constructive spacing.
        const double other = TiesByHand(c.concrete, depth, web, web - 5, 0);
        const double own = TiesByHand(c.concrete, web, depth, h0, Q);
        hand.push_back(own == 0 ? 0 : std::min(own, other));
        if (k.ratio > 1) {
          named += (named.empty() ? "" : ", ") + std::to_string(e.Number);
          (k.third && !c.bs ? marked3 : marked2) += 2;
        }
      }
      ASSERT_TRUE(CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + named + "."});
      std::vector<std::string> labels2, labels3;
      for (std::size_t i = 1; i <= table.size(); ++i) {
        const Case& k = table[i - 1];
        const Kpt& e = frame.model.Elements[i];
        const bool refused = k.ratio > 1;
        const int direction = k.third && !c.bs ? 3 : 2;
        for (std::size_t j : {1u, 3u}) {
          EXPECT_EQ(ColumnStationRefused(e, j, direction), refused) << "element " << i << " station " << j;
          EXPECT_NEAR(Ties(*std::as_const(e.RcResults), static_cast<int>(j), c.code), hand[i - 1], 1e-3 * hand[i - 1])
              << "element " << i << " station " << j;
        }
        // The member report marks the stations in the view of the plane refused.
        for (int view : c.bs ? std::vector<int>{1} : std::vector<int>{1, 4}) {
          const bool here = refused && (view == 4) == (direction == 3);
          const std::vector<std::string> lines = RcReportLines(frame.model, i, kMemberColumn, view);
          ASSERT_EQ(lines.size(), 3u) << "element " << i;
          for (std::size_t l = 1; l < lines.size(); ++l)
            EXPECT_EQ(lines[l].find('*') != std::string::npos, here) << "element " << i << ": " << lines[l];
        }
        const std::string label = std::to_string(e.Number) + "(   )";
        for (auto* labels : {&labels2, &labels3}) {
          if (labels == &labels3 && c.bs) continue;
          const bool here = refused && (labels == &labels3) == (direction == 3);
          labels->push_back(here ? "*" + label : label);
          labels->push_back(here ? "*" : "");
        }
      }
      EXPECT_EQ(MarkedLines(frame.File(".tct")), marked2);
      if (!c.bs) {
        EXPECT_EQ(MarkedLines(frame.File(".ct3")), marked3);
      }
      EXPECT_EQ(ExportedLabels(frame.model, frame.Dir() / "limit_kq.sqlite", "Cot BTCT phuong 2"), labels2);
      if (!c.bs) {
        EXPECT_EQ(ExportedLabels(frame.model, frame.Dir() / "limit3_kq.sqlite", "Cot BTCT phuong 3"), labels3);
      }
    }
}

// The spacings a result file prints at the stations of element e, in cm:
// the token `column` of the station lines of its block.
std::vector<double> PrintedSpacings(const std::filesystem::path& file, const Kpt& e, int column) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  std::vector<double> out;
  std::istringstream lines(text);
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    // A station line starts with its position; the element's block with
    // the element's number.
    const bool station = w[0].find('.') != std::string::npos && w.size() > static_cast<std::size_t>(column);
    if (!station) {
      if (inside) break;
      inside = w[0] == std::to_string(e.Number);
      continue;
    }
    if (inside) out.push_back(std::atof(w[static_cast<std::size_t>(column)].c_str()) / 10);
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
    Concrete concrete;
    bool bs;
  } codes[] = {{kCode5574, 3, k250, false}, {kCode356, 7, kB20, false}, {kCode5574Bs8110, 3, k250, true},
               {kCode356Bs8110, 7, kB20, true}};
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
    for (const auto& u : units) {
      SCOPED_TRACE("code " + std::to_string(c.code) + " " + u.name);
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemSpace, c.code, "ties");
      std::vector<std::vector<CaseForces>> forces;
      std::vector<double> hands;
      for (const auto& s : sections)
        for (const auto& q : shears)
          for (double sq : {1.0, -1.0})
            for (double sm : {1.0, -1.0}) {
              Kpt& column = frame.Add(kMemberColumn, Frame::Rect(s.B, s.H), 330, {{}, {}, {}});
              column.ConcreteGrade = static_cast<std::uint8_t>(c.grade);
              column.Selected = 1;
              forces.push_back({Everywhere(Row(sq * q.q22, sm * 1e5, -20000, sq * q.q33, sm * 1e5))});
              const double cover = c.bs ? 5 : sm > 0 ? 3 : 4;
              const double plane2 = TiesByHand(c.concrete, s.B, s.H, s.H - cover, q.q22);
              const double plane3 = TiesByHand(c.concrete, s.H, s.B, s.B - cover, q.q33);
              hands.push_back(std::min(plane2, plane3));
            }
      ASSERT_TRUE(frame_test::CombineSpaceColumns(frame, forces));
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      for (std::size_t i = 1; i <= hands.size(); ++i) {
        const double hand = hands[i - 1];
        const Kpt& e = frame.model.Elements[i];
        for (int j : {1, 3}) EXPECT_NEAR(Ties(*std::as_const(e.RcResults), j, c.code), hand, 1e-3 * hand) << i;
        const std::vector<double> printed = PrintedSpacings(frame.File(c.bs ? ".tct" : ".ctt"), e, c.bs ? 3 : 5);
        ASSERT_EQ(printed.size(), 2u) << i;
        for (double p : printed) EXPECT_NEAR(p, hand, 1e-3 * hand + 0.001) << i;
        ++runs;
      }
    }
  EXPECT_EQ(runs, 4 * 3 * 3 * 2 * 2 * 3);
}

// The member report marks a refused column station as the result files
// do: a 30 x 30 column whose shear of 40 T is past its web's limit (see
// above) in the plane of Q22 under every code, or of Q33 under codes 1 and
// 4, shows its stations with "*" before their position in the view of
// that plane, and unmarked in the view of the other plane where it was
// designed there.
TEST(ColumnTies, TheMemberReportMarksARefusedStation) {
  const struct {
    int code, grade;
    bool across33;
  } cases[] = {{kCode5574, 3, false}, {kCode356, 7, false}, {kCode5574Bs8110, 3, false},
               {kCode356Bs8110, 7, false}, {kCode5574, 3, true},  {kCode356, 7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code) + (c.across33 ? " Q33" : " Q22"));
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Frame frame(kLengthM, kForceT, kProblemSpace, c.code, "report");
    Kpt& column = frame.Add(kMemberColumn, Frame::Rect(30, 30), 330, {{}, {}, {}});
    column.ConcreteGrade = static_cast<std::uint8_t>(c.grade);
    column.Selected = 1;
    const ForceRow row = c.across33 ? Row(0, 1e5, -20000, 40000, 1e5) : Row(40000, 1e5, -20000, 0, 1e5);
    ASSERT_TRUE(CombineSpaceColumn(frame, 1, {Everywhere(row)}));
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    const bool bs = c.code == kCode5574Bs8110 || c.code == kCode356Bs8110;
    const std::vector<int> views = bs ? std::vector<int>{1, 3} : std::vector<int>{1, 3, 4};
    for (int view : views) {
      const bool marked = c.across33 ? view == 4 : view != 4;
      const std::vector<std::string> lines = RcReportLines(frame.model, 1, kMemberColumn, view);
      ASSERT_EQ(lines.size(), 3u) << view;
      for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t at = lines[i].find_first_not_of(' ');
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(lines[i][at] == '*', marked) << "view " << view << ": " << lines[i];
      }
    }
  }
}

}  // namespace
}  // namespace zeb
