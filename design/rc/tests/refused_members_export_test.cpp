// A design run's refused members reach the result database: every beam,
// column, wall and slab strip that no steel lets carry its forces is written and
// marked "*", under every concrete code and section shape.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/notice.h"
#include "core/progress.h"
#include "db/database.h"
#include "design/rc/frame_design.h"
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
