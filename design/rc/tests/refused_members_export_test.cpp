// A design run's refused members reach the result database: every beam,
// column, wall and slab strip that no steel lets carry its forces is written and
// marked "*", under every concrete code and section shape.

#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/notice.h"
#include "core/progress.h"
#include "db/database.h"
#include "design/rc/frame_design.h"
#include "design/rc/rc_member_report.h"
#include "design/rc/shell_design.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/shell_design_fixture.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

const fs::path kTemplates = fs::path(ZEB_SOURCE_DIR) / "template";

// Column 1 of every row of a table, in table order.
std::vector<std::string> Labels(const fs::path& file, const std::string& table) {
  std::vector<std::string> labels;
  auto db = db::OpenDatabase(file);
  if (!db) return {"no database"};
  auto t = db->OpenTable(table);
  if (!t) return {"no table"};
  for (bool row = t->First(); row; row = t->Next()) {
    const db::Cell v = t->Value(0);
    labels.push_back(v.kind == db::Cell::Kind::Text ? v.text : "-");
  }
  return labels;
}

AccessExportOptions Everything(const fs::path& target) {
  AccessExportOptions o;
  o.TargetPath = target;
  o.AllElements = true;
  o.BarItems = {false, true, true, true};
  o.ShellItems = {true, true};
  return o;
}

// Columns 30 x 40 and D 40 cm, 3 m, under 1,000,000 T (1e9 kG) at both
// ends: no steel carries that (the concrete alone would need a section of
// 1e9 / 110 kG/cm2, some 9 m2). Each is refused at both end stations and
// each of its rows in the table starts with "*".
TEST(RefusedMembersExport, RefusedColumnsAreMarkedUnderEveryCode) {
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    SCOPED_TRACE(code);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    frame_test::Frame frame(kLengthCm, kForceKg, kProblemPlane, code);
    const frame_test::Rows crushing(6, ForceRow{0, 1e5, -1e9, 0, 1e5, 0});
    frame.Add(kMemberColumn, frame_test::Frame::Rect(30, 40), 300, {crushing, crushing});
    KSection round;
    round.Shape = kShapeRound;
    round.OuterDiameter = 40;
    frame.Add(kMemberColumn, round, 300, {crushing, crushing});
    if (code == kCode356 || code == kCode356Bs8110)
      for (std::size_t i = 1; i <= frame.model.ElementCount(); ++i) frame.model.Elements[i].ConcreteGrade = 7;
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    // The run names both, once.
    EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "1, 2."});
    // The column file marks both end stations of both columns as well.
    std::ifstream tct(frame.File(".tct"));
    std::size_t marked = 0;
    for (std::string line; std::getline(tct, line);)
      if (line.find("*0.00") != std::string::npos || line.find("*300.00") != std::string::npos) ++marked;
    EXPECT_EQ(marked, 4u);
    const fs::path file = frame.Dir() / "columns_kq.sqlite";
    ASSERT_TRUE(ExportToAccess(frame.model, kExportResults, Everything(file), kTemplates));
    const std::vector<std::string> labels = Labels(file, "Cot BTCT phuong 2");
    ASSERT_EQ(labels.size(), 4u);  // two end stations of two columns
    EXPECT_EQ(labels, (std::vector<std::string>{"*1", "*", "*2", "*"}));
  }
}

// Beams 30 x 60 cm of a cm model. The first has covers of 70 cm, typed as
// if the model were in mm: h0 = 60 - 70 < 0 under either sign of M, no
// steel gives it a lever. The second has a1 = 4 cm but a2 = 65 cm: a
// sagging row (M = +5 T.m) has h0 = 56 cm and needs about 3.3 cm2, a
// hogging one (M = -5 T.m) has h0 = 60 - 65 < 0 and is refused; the
// refused hogging row must not hide behind the designed sagging one. Every
// station of both is written with no steel and marked "*", in the table
// and in the beam result file.
TEST(RefusedMembersExport, RefusedBeamsAreMarkedAndARefusedRowIsNotHidden) {
  for (int code : {kCode5574, kCode356}) {
    SCOPED_TRACE(code);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    frame_test::Frame frame(kLengthCm, kForceKg, kProblemPlane, code);
    const frame_test::Rows both = {ForceRow{0, 5e5, 0, 0, 0, 0}, ForceRow{0, -5e5, 0, 0, 0, 0}};
    Kpt& deep = frame.Add(kMemberBeam, frame_test::Frame::Rect(30, 60), 600, {both, both, both});
    deep.CoverA1 = deep.CoverA2 = 70;
    Kpt& hogging = frame.Add(kMemberBeam, frame_test::Frame::Rect(30, 60), 600, {both, both, both});
    hogging.CoverA1 = 4;
    hogging.CoverA2 = 65;
    if (code == kCode356)
      for (std::size_t i = 1; i <= frame.model.ElementCount(); ++i) frame.model.Elements[i].ConcreteGrade = 7;
    frame.model.ReadFramesSwitch = true;  // combined forces, as a design run needs
    frame.model.ForcesCombined = true;
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "1, 2."});
    for (std::size_t i = 1; i <= 2; ++i)
      for (int j = 1; j <= 3; ++j) {
        const StationDesignResult& r = frame.model.Elements[i].RcResults->StationResults[j];
        EXPECT_EQ(r.AsA1, 0.0f) << i << " " << j;
        EXPECT_EQ(r.AsA2, 0.0f) << i << " " << j;
      }
    // The beam file: each station line starts with its position, marked.
    std::ifstream tdm(frame.File(".tdm"));
    std::size_t marked = 0;
    for (std::string line; std::getline(tdm, line);)
      if (line.find("*0.00") != std::string::npos || line.find("*300.00") != std::string::npos ||
          line.find("*600.00") != std::string::npos)
        ++marked;
    EXPECT_EQ(marked, 6u);
    const fs::path file = frame.Dir() / "beams_kq.sqlite";
    ASSERT_TRUE(ExportToAccess(frame.model, kExportResults, Everything(file), kTemplates));
    EXPECT_EQ(Labels(file, "Dam BTCT"), (std::vector<std::string>{"*1", "*", "*", "*2", "*", "*"}));
  }
}

// Lines of a result file whose first word is marked "*".
std::size_t MarkedLines(const fs::path& file) {
  std::ifstream in(file);
  std::size_t marked = 0;
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find_first_not_of(' ');
    if (at != std::string::npos && line[at] == '*') ++marked;
  }
  return marked;
}

// A cantilever 40 x 80 cm, 50 cm long, of 250# (Rn 110 kG/cm2), top bars
// 4 cm from the top: hogging, h0 = 80 - 4 = 76 cm, and the web carries at
// most 0.35 Rn b h0 = 0.35 x 110 x 40 x 76 = 117,040 kG = 117.0 T whatever
// its stirrups. Under 126.3 T (and 63.15 T.m at the root) every station is
// refused: no steel, "*" in .tdm and "Dam BTCT", named by the run. Beside
// it the same beam under 110 T (below the limit) is designed and unmarked.
TEST(RefusedMembersExport, ABeamWhoseConcreteCannotCarryItsShearIsRefused) {
  const double limit = 0.35 * 110 * 40 * (80 - 4);
  ASSERT_NEAR(limit, 117040, 1e-6);
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  frame_test::Frame frame(kLengthCm, kForceKg, kProblemPlane, kCode5574);
  const double Q = 126300;
  const frame_test::Rows root = {ForceRow{static_cast<float>(Q), static_cast<float>(-Q * 50), 0, 0, 0, 0}};
  const frame_test::Rows middle = {ForceRow{static_cast<float>(Q), static_cast<float>(-Q * 25), 0, 0, 0, 0}};
  const frame_test::Rows tip = {ForceRow{static_cast<float>(Q), 0, 0, 0, 0, 0}};
  ASSERT_GT(Q, limit);
  frame.Add(kMemberBeam, frame_test::Frame::Rect(40, 80), 50, {root, middle, tip}).CoverA2 = 4;
  const float q2 = 110000;
  ASSERT_LT(q2, limit);
  const frame_test::Rows below = {ForceRow{q2, -q2 * 50, 0, 0, 0, 0}};
  frame.Add(kMemberBeam, frame_test::Frame::Rect(40, 80), 50, {below, below, below}).CoverA2 = 4;
  frame.model.ReadFramesSwitch = true;
  frame.model.ForcesCombined = true;
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "1."});
  for (int j = 1; j <= 3; ++j) {
    const KRcResults& refused = *frame.model.Elements[1].RcResults;
    EXPECT_EQ(refused.StationResults[j].AsA1, 0.0f) << j;
    EXPECT_EQ(refused.StationResults[j].AsA2, 0.0f) << j;
    EXPECT_EQ(refused.StirrupSpacing[j], 0.0f) << j;
    EXPECT_NEAR(refused.GoverningShear[j], Q, 1) << j;
    const KRcResults& designed = *frame.model.Elements[2].RcResults;
    EXPECT_GT(designed.StationResults[j].AsA2, 0.0f) << j;
    EXPECT_GT(designed.StirrupSpacing[j], 0.0f) << j;
  }
  EXPECT_EQ(MarkedLines(frame.File(".tdm")), 3u);
  const fs::path file = frame.Dir() / "shear_kq.sqlite";
  ASSERT_TRUE(ExportToAccess(frame.model, kExportResults, Everything(file), kTemplates));
  const std::vector<std::string> labels = Labels(file, "Dam BTCT");
  ASSERT_EQ(labels.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(labels[k].rfind('*', 0) == 0, k < 3) << k << " " << labels[k];
}

// Sections of every kind designed as beams (web width b: a rectangle's
// width, a T's or an I's web, a box's two webs together), spans of 3 and
// 6 m, shears of 0.6, 0.98, 1.005, 1.02 and 1.4 times the web's limit
// worked here from the standard's table (250#: Rn 110 kG/cm2; B20: Rb 115
// kG/cm2) and h0 = h - a of the tension face (a 4 cm bottom, 3 cm top):
// k0 Rn b h0 with k0 0.35 under TCVN 5574-91, and under TCXDVN 356:2005
// the web's crushing strength with the most that stirrups give it,
// 0.3 x 1.3 x (1 - 0.01 x 11.5) Rb b h0 = 0.345 Rb b h0; both signs,
// under the four concrete codes and in cm/kG, m/T and
// mm/kN: every station past the limit is refused (no steel, spacing 0, its
// shear kept), marked in .tdm, in "Dam BTCT" and in the member report, and
// named by the run; every station below it is designed and unmarked.
TEST(RefusedMembersExport, SweepEveryBeamStationPastItsShearLimitIsRefusedEverywhere) {
  struct Shape {
    const char* name;
    KSection s;
    double web;
  };
  std::vector<Shape> shapes;
  for (auto [b, h] : {std::pair{20.0, 40.0}, {30.0, 60.0}, {40.0, 80.0}})
    shapes.push_back({"rectangle", frame_test::Frame::Rect(b, h), b});
  KSection tee = frame_test::Frame::Rect(30, 60);
  tee.Shape = kShapeT;
  tee.TopFlangeWidth = 80;
  tee.TopFlangeThickness = 10;
  shapes.push_back({"T", tee, 30});
  KSection ibeam = frame_test::Frame::Rect(20, 70);
  ibeam.Shape = kShapeI;
  ibeam.TopFlangeWidth = 60;
  ibeam.TopFlangeThickness = 12;
  ibeam.BottomFlangeWidth = 40;
  ibeam.BottomFlangeThickness = 12;
  shapes.push_back({"I", ibeam, 20});
  KSection box = frame_test::Frame::Rect(24, 60);
  box.Shape = kShapeBox;
  box.BoxWeb = box.BoxWeb2 = 12;
  box.TopFlangeWidth = 80;
  box.TopFlangeThickness = 12;
  box.BottomFlangeThickness = 12;
  shapes.push_back({"box", box, 24});
  const struct {
    int length, force;
  } units[] = {{kLengthCm, kForceKg}, {kLengthM, kForceT}, {kLengthMm, kForceKn}};
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    const bool b20 = code == kCode356 || code == kCode356Bs8110;
    const double rn = b20 ? 115 : 110;
    for (const auto& u : units) {
      SCOPED_TRACE("code " + std::to_string(code) + " units " + std::to_string(u.length) + "/" +
                   std::to_string(u.force));
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      frame_test::Frame frame(u.length, u.force, kProblemPlane, code);
      std::vector<bool> refused;
      std::string named;
      for (const Shape& shape : shapes)
        for (double ratio : {0.6, 0.98, 1.005, 1.02, 1.4})
          for (int sign : {1, -1}) {
            // Sagging with +Q, hogging with -Q: h0 from the tension face.
            const double h0 = shape.s.Depth - (sign > 0 ? 4 : 3);
            const double k0 = b20 ? 0.3 * 1.3 * (1 - 0.01 * 11.5) : 0.35;
            const double limit = k0 * rn * shape.web * h0;
            const double Q = sign * ratio * limit, M = sign * 0.05 * rn * shape.web * h0 * h0;
            const frame_test::Rows rows = {ForceRow{static_cast<float>(Q), static_cast<float>(M), 0, 0, 0, 0}};
            const double span = refused.size() % 2 ? 600 : 300;
            Kpt& e = frame.Add(kMemberBeam, shape.s, span, {rows, rows, rows});
            if (b20) e.ConcreteGrade = 7;
            refused.push_back(ratio > 1);
            if (ratio > 1) named += (named.empty() ? "" : ", ") + std::to_string(e.Number);
          }
      frame.model.ReadFramesSwitch = true;
      frame.model.ForcesCombined = true;
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + named + "."});
      std::size_t marked = 0;
      for (std::size_t i = 1; i <= refused.size(); ++i) {
        Kpt& e = frame.model.Elements[i];
        e.Selected = 1;
        const std::vector<std::string> report = RcReportLines(frame.model, i, kMemberBeam, 1);
        std::size_t reportMarked = 0;
        for (const std::string& line : report)
          if (line.find('*') != std::string::npos) ++reportMarked;
        EXPECT_EQ(reportMarked, refused[i - 1] ? 3u : 0u) << "element " << i;
        for (int j = 1; j <= 3; ++j) {
          const StationDesignResult& r = e.RcResults->StationResults[static_cast<std::size_t>(j)];
          EXPECT_EQ(BeamStationFailing(r), refused[i - 1]) << "element " << i << " station " << j;
          EXPECT_EQ(e.RcResults->StirrupSpacing[static_cast<std::size_t>(j)] == 0, refused[i - 1])
              << "element " << i << " station " << j;
          EXPECT_NEAR(e.RcResults->GoverningShear[static_cast<std::size_t>(j)],
                      e.CombinedForces[static_cast<std::size_t>(j)][1][0],
                      1e-6 * std::fabs(e.CombinedForces[static_cast<std::size_t>(j)][1][0]))
              << "element " << i;
        }
        if (refused[i - 1]) marked += 3;
      }
      EXPECT_EQ(MarkedLines(frame.File(".tdm")), marked);
      const fs::path file = frame.Dir() / "sweep_kq.sqlite";
      ASSERT_TRUE(ExportToAccess(frame.model, kExportResults, Everything(file), kTemplates));
      const std::vector<std::string> labels = Labels(file, "Dam BTCT");
      ASSERT_EQ(labels.size(), 3 * refused.size());
      for (std::size_t k = 0; k < labels.size(); ++k)
        EXPECT_EQ(labels[k].rfind('*', 0) == 0, refused[k / 3]) << "row " << k << " " << labels[k];
    }
  }
}

// A wall whose bottom edge 0.2 x 3 m carries 30,000 T (no steel does) and
// a slab 0.12 m thick with covers of 2 m: both are written, the refused
// edge and every refused strip marked.
TEST(RefusedMembersExport, RefusedWallsAndSlabsAreWrittenAndMarked) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  shell_test::Shells s(kLengthM, kForceT);
  const std::uint32_t j1 = s.Joint(1, 0, 0, 0), j2 = s.Joint(2, 3, 0, 0), j3 = s.Joint(3, 0, 0, 3),
                      j4 = s.Joint(4, 3, 0, 3);
  const shell_test::Corner crushed = {{-10000, 0, 0}}, light = {{-10, 0, 0}};
  s.Add(1, kShellWall, {j1, j2, j3, j4}, 0.2, {crushed, crushed, light, light});
  const shell_test::Corner bending = {{0, 1.0, -0.5}};
  const std::uint32_t j5 = s.Joint(5, 0, 3, 3), j6 = s.Joint(6, 3, 3, 3);
  KShell& slab = s.Add(2, kShellSlab, {j3, j4, j6, j5}, 0.12, {bending, bending, bending, bending});
  slab.CoverA1 = slab.CoverA2 = 2;
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  ASSERT_TRUE(ShellRefused(s.model.Shells[1]));
  ASSERT_TRUE(ShellRefused(s.model.Shells[2]));
  const fs::path file = s.Dir() / "shells_kq.sqlite";
  ASSERT_TRUE(ExportToAccess(s.model, kExportResults, Everything(file), kTemplates));
  EXPECT_EQ(Labels(file, "Vach BTCT"), (std::vector<std::string>{"*1", "1"}));
  const std::vector<std::string> slabRows = Labels(file, "San BTCT");
  ASSERT_EQ(slabRows.size(), 8u);
  EXPECT_EQ(slabRows.front(), "*2");
  for (std::size_t k = 1; k < slabRows.size(); ++k) EXPECT_EQ(slabRows[k], "*") << k;
}

}  // namespace
}  // namespace zeb
