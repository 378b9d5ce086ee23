#include <unistd.h>

#include <filesystem>

#include "cad/dxf.h"
#include "cad/tests/dxf_audit.h"
#include "schedule/tests/schedule_test_support.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// The foundation drawing's schedule: one member with the four shapes it uses.
KBangTKCT FoundationSchedule() {
  auto bar = [](int shape, int mark, int count, int diameter, std::array<double, 5> L) {
    ScheduleBarRow r;
    r.Shape = static_cast<std::uint8_t>(shape);
    r.Mark = mark;
    r.Count = count;
    r.Diameter = diameter;
    r.Lengths = L;
    return r;
  };
  return {{"M1", 4,
           {bar(1, 1, 12, 16, {2350}), bar(1, 2, 10, 16, {1850}), bar(8, 3, 8, 12, {300, 1750, 300}),
            bar(5, 4, 16, 10, {400, 1200}), bar(13, 5, 6, 8, {500, 350, 100})}}};
}

TEST(ScheduleDxf, FoundationScheduleSavesPassesTheAuditAndReadsBackTheSame) {
  CadDocument doc;
  ScheduleState state;
  state.groupIds.Seed(11);
  state.ScheduleTableMode = true;
  DrawSteelSchedule(doc, state, FoundationSchedule(), 2000, -500, 25);
  state.ScheduleTableMode = false;

  const fs::path dir = fs::temp_directory_path() / ("zeb_schedule_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "schedule.dxf";
  ASSERT_TRUE(WriteDxf(doc, file));

  const DxfAudit audit = AuditDxfFile(file);
  fs::remove_all(dir);
  ASSERT_TRUE(audit.readBack);
  EXPECT_EQ(audit.report.skipped, 0);
  const CadDocument& back = audit.doc;
  ASSERT_EQ(back.Count(), doc.Count());
  int rotated = 0, bulges = 0, tagged = 0;
  for (int i = 0; i < doc.Count(); ++i) {
    const CadEntity& a = doc.At(i);
    const CadEntity& b = back.At(i);
    EXPECT_EQ(b.kind, a.kind) << i;
    EXPECT_EQ(b.layer, a.layer) << i;
    EXPECT_EQ(b.color, a.color) << i;
    EXPECT_EQ(b.text, a.text) << i;
    EXPECT_EQ(b.style, a.style) << i;
    EXPECT_EQ(b.hAlign, a.hAlign) << i;
    EXPECT_EQ(b.vAlign, a.vAlign) << i;
    EXPECT_NEAR(b.rotation, a.rotation, 1e-12) << i;
    EXPECT_NEAR(b.height, a.height, 1e-9) << i;
    EXPECT_NEAR(b.radius, a.radius, 1e-9) << i;
    for (const auto& [p, q] : {std::pair{a.p1, b.p1}, std::pair{a.p2, b.p2}}) {
      EXPECT_NEAR(q.x, p.x, 1e-9) << i;
      EXPECT_NEAR(q.y, p.y, 1e-9) << i;
    }
    ASSERT_EQ(b.vertices.size(), a.vertices.size()) << i;
    for (std::size_t v = 0; v < a.vertices.size(); ++v) {
      EXPECT_NEAR(b.vertices[v].p.x, a.vertices[v].p.x, 1e-9) << i;
      EXPECT_NEAR(b.vertices[v].p.y, a.vertices[v].p.y, 1e-9) << i;
      EXPECT_NEAR(b.vertices[v].bulge, a.vertices[v].bulge, 1e-12) << i;
      bulges += a.vertices[v].bulge != 0;
    }
    EXPECT_EQ(b.xprops, a.xprops) << i;
    rotated += a.rotation != 0;
    tagged += !a.xprops.empty();
  }
  EXPECT_EQ(rotated, 2);  // the two titles
  EXPECT_EQ(bulges, 0);   // shapes 1, 5, 8 and 13 have no rounded corner
  EXPECT_EQ(back.currentDimStyle, "DIMBTK");
  EXPECT_NE(back.FindDimStyle("DIMBTK"), nullptr);

  if (!audit.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(audit.Clean()) << audit.output;
  EXPECT_TRUE(audit.zebAppid) << audit.output;
  EXPECT_EQ(audit.zebXdata, tagged) << audit.output;
  EXPECT_EQ(audit.Kind("TEXT"), audit.CadKindCount("VDTEXT")) << audit.output;
}

TEST(ScheduleDxf, RoundedHooksAndTurnedLabelsSurviveTheFile) {
  ScheduleFixture f;
  DrawBarRow14(f.doc, f.state, 0, f.RowY(1), 25, 1, 400, 250, 150, 8, 10, 2);
  DrawBarRow15(f.doc, f.state, 0, f.RowY(2), 25, 2, 300, 150, 8, 4, 2);
  DrawBarRow16(f.doc, f.state, 0, f.RowY(3), 25, 3, 200, 1500, 600, 16, 2, 5);
  const fs::path dir = fs::temp_directory_path() / ("zeb_schedule_r_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "rows.dxf";
  ASSERT_TRUE(WriteDxf(f.doc, file));
  const DxfAudit audit = AuditDxfFile(file);
  fs::remove_all(dir);
  ASSERT_TRUE(audit.readBack);
  const CadDocument& back = audit.doc;
  ASSERT_EQ(back.Count(), f.doc.Count());
  for (int i = 0; i < f.doc.Count(); ++i) {
    const CadEntity& a = f.doc.At(i);
    const CadEntity& b = back.At(i);
    ASSERT_EQ(b.vertices.size(), a.vertices.size()) << i;
    for (std::size_t v = 0; v < a.vertices.size(); ++v)
      EXPECT_NEAR(b.vertices[v].bulge, a.vertices[v].bulge, 1e-12) << i;
    EXPECT_NEAR(b.rotation, a.rotation, 1e-12) << i;
    EXPECT_NEAR(b.p1.x, a.p1.x, 1e-9) << i;
    EXPECT_NEAR(b.p1.y, a.p1.y, 1e-9) << i;
    EXPECT_EQ(b.hAlign, a.hAlign) << i;
    EXPECT_EQ(b.xprops, a.xprops) << i;
  }
  if (!audit.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(audit.Clean()) << audit.output;
  EXPECT_EQ(audit.Kind("CIRCLE"), 1) << audit.output;
}

}  // namespace
}  // namespace zeb
