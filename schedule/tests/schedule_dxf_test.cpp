/*
 * Draws whole schedules and single bar rows into an in-memory drawing, saves it as DXF in a
 * temporary directory and compares what is read back with what was saved. Entities are paired by
 * position, so a test first asserts equal counts and then walks both documents with one index.
 * Coordinates and angles are compared with small tolerances, while texts and extended properties
 * must match exactly. The expectations that need ezdxf stand at the end of each test, because they
 * are skipped when it did not run.
 */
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
  // A shorter length list is filled up with zeros: {2350} is stored as {2350, 0, 0, 0, 0}.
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
  // Has to be on before drawing, since with the mode off a row moves neither the titles nor the
  // outline.
  state.ScheduleTableMode = true;
  DrawSteelSchedule(doc, state, FoundationSchedule(), 2000, -500, 25);
  state.ScheduleTableMode = false;

  // The process id in the name keeps test runs that go on at the same time out of each other's
  // directory.
  const fs::path dir = fs::temp_directory_path() / ("zeb_schedule_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "schedule.dxf";
  ASSERT_TRUE(WriteDxf(doc, file));

  const DxfAudit audit = AuditDxfFile(file);
  // The comparisons below use audit.doc, which is held in memory, so the files can go before an
  // assertion on the audit ends the test.
  fs::remove_all(dir);
  ASSERT_TRUE(audit.readBack);
  EXPECT_EQ(audit.report.skipped, 0);
  const CadDocument& back = audit.doc;
  // This has to end the test on a mismatch, because the loop reads back.At(i) for each index of
  // doc.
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
    // The vertex loop indexes b by a's size, so different sizes must stop the test here.
    ASSERT_EQ(b.vertices.size(), a.vertices.size()) << i;
    for (std::size_t v = 0; v < a.vertices.size(); ++v) {
      EXPECT_NEAR(b.vertices[v].p.x, a.vertices[v].p.x, 1e-9) << i;
      EXPECT_NEAR(b.vertices[v].p.y, a.vertices[v].p.y, 1e-9) << i;
      EXPECT_NEAR(b.vertices[v].bulge, a.vertices[v].bulge, 1e-12) << i;
      bulges += a.vertices[v].bulge != 0;
    }
    EXPECT_EQ(b.xprops, a.xprops) << i;
    rotated += a.rotation != 0;
    // Counts the entities that carry properties in the source drawing; the audit's own count from
    // the file is held against it below.
    tagged += !a.xprops.empty();
  }
  EXPECT_EQ(rotated, 2);  // the two titles
  EXPECT_EQ(bulges, 0);   // shapes 1, 5, 8 and 13 have no rounded corner
  EXPECT_EQ(back.currentDimStyle, "DIMBTK");
  EXPECT_NE(back.FindDimStyle("DIMBTK"), nullptr);

  // GTEST_SKIP returns from the test, so the round-trip checks above still count without ezdxf and
  // only those below are left out.
  if (!audit.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(audit.Clean()) << audit.output;
  EXPECT_TRUE(audit.zebAppid) << audit.output;
  EXPECT_EQ(audit.zebXdata, tagged) << audit.output;
  EXPECT_EQ(audit.Kind("TEXT"), audit.CadKindCount("VDTEXT")) << audit.output;
}

// Calls the row functions directly on the fixture's header, each row one band below the last, to
// cover the arcs and turned texts that the foundation schedule lacks.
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
    // In DXF a polyline segment's arc is held only by its bulge, the tangent of a quarter of the
    // arc's angle. If it were lost, a rounded hook would come back as a straight segment although
    // its vertices still agreed.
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

// Rebuilds each row's band from the finished drawing alone and checks that the steel stays inside
// it, then sends the same drawing through the file.
TEST(ScheduleDxf, EveryShapeInOneScheduleKeepsToItsBandAndPassesTheAudit) {
  // Shapes 1 to 40 in order, with an empty row (code 0) before the first
  // tall row (28); 35 is a tall row right after a normal one.
  std::vector<int> codes;
  for (int code = 1; code <= 40; ++code) {
    if (code == 28) codes.push_back(0);
    codes.push_back(code);
  }
  KCauKienTKCT member{"M1", 2, {}};
  for (int code : codes) {
    ScheduleBarRow r;
    r.Shape = static_cast<std::uint8_t>(code);
    r.Mark = code;
    r.Count = 2;
    r.Diameter = 12;
    r.Lengths = {1000, 200, 300, 100, 50};
    member.Bars.push_back(r);
  }
  const double s = 25;
  CadDocument doc;
  ScheduleState state;
  state.groupIds.Seed(5);
  state.ScheduleTableMode = true;
  DrawSteelSchedule(doc, state, {member}, 0, 0, s);

  // Walk the rows in the document: each ends with its weight cell.
  double bottom = -35 * s;
  // Index into codes of the next row to meet; it also steps over code 0, which leaves no entities
  // to find.
  std::size_t next = 0;
  int drawn = 0;
  bool sawSeparators = false;
  std::vector<const CadEntity*> row;
  for (int i = doc.PositionOf(state.ScheduleTitleTexts[1]) + 1; i < doc.Count(); ++i) {
    const CadEntity& e = doc.At(i);
    // The weight cell is known by its four properties with this tag second. It closes the row, so
    // `row` then holds the separators, sketch and other texts drawn before it.
    if (e.xprops.size() == 4 && e.xprops[1] == XText("Diem chen")) {
      while (codes[next] == 0) bottom -= 9 * s, ++next;  // an empty band
      const int code = codes[next++];
      const double band = ScheduleBandHeight(code) * s;
      bottom -= band;
      ++drawn;
      for (const CadEntity* part : row) {
        if (part->layer == "Steel") {
          for (const CadVertex& v : part->vertices) {
            // For shape 1, the first row, bottom has just gone from -875 to -1100, so its steel
            // must lie between those two heights.
            EXPECT_GE(v.p.y, bottom - 1e-9) << "shape " << code;
            EXPECT_LE(v.p.y, bottom + band + 1e-9) << "shape " << code;
          }
        } else if (part->kind == CadKind::Line) {
          // For shape 28 this is the lower edge of the empty band: shapes 1 to 27 end at -6950,
          // the empty band at -7175 and the tall band at -7625, and -7625 + 450 = -7175.
          EXPECT_EQ(part->p1.y, bottom + band) << "separator of shape " << code;  // the previous row's bottom
          sawSeparators = true;
        }
      }
      row.clear();
    } else {
      row.push_back(&e);
    }
  }
  EXPECT_EQ(drawn, 40);
  // Without this the separator check could pass by never being reached.
  EXPECT_TRUE(sawSeparators);
  // 32 normal bands, one empty band and 8 tall bands: 33 * 9 + 8 * 18 = 441.
  EXPECT_EQ(bottom, -(35 + 441) * s);
  // The outline must end with the last drawn band, at -476 * 25 = -11900.
  for (CadRef ref : state.ScheduleColumnLines) EXPECT_EQ(doc.Find(ref)->p2.y, bottom);
  EXPECT_EQ(doc.Find(state.ScheduleBottomLine)->p1.y, bottom);
  // The empty band does not move the titles; every drawn band moves them by
  // half its height: (441 - 9) / 2 = 216 below the header.
  EXPECT_EQ(doc.Find(state.ScheduleTitleTexts[0])->p1.y, -(35 + 216) * s);

  const fs::path dir = fs::temp_directory_path() / ("zeb_schedule_all_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "all_shapes.dxf";
  ASSERT_TRUE(WriteDxf(doc, file));
  const DxfAudit audit = AuditDxfFile(file);
  fs::remove_all(dir);
  ASSERT_TRUE(audit.readBack);
  EXPECT_EQ(audit.report.skipped, 0);
  ASSERT_EQ(audit.doc.Count(), doc.Count());
  int tagged = 0;
  for (int i = 0; i < doc.Count(); ++i) {
    const CadEntity& a = doc.At(i);
    const CadEntity& b = audit.doc.At(i);
    EXPECT_EQ(b.kind, a.kind) << i;
    EXPECT_EQ(b.text, a.text) << i;
    EXPECT_EQ(b.hAlign, a.hAlign) << i;
    EXPECT_NEAR(b.rotation, a.rotation, 1e-12) << i;
    EXPECT_NEAR(b.p1.x, a.p1.x, 1e-9) << i;
    EXPECT_NEAR(b.p1.y, a.p1.y, 1e-9) << i;
    ASSERT_EQ(b.vertices.size(), a.vertices.size()) << i;
    for (std::size_t v = 0; v < a.vertices.size(); ++v)
      EXPECT_NEAR(b.vertices[v].bulge, a.vertices[v].bulge, 1e-12) << i;
    EXPECT_EQ(b.xprops, a.xprops) << i;
    tagged += !a.xprops.empty();
  }
  if (!audit.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(audit.Clean()) << audit.output;
  EXPECT_EQ(audit.zebXdata, tagged) << audit.output;
  EXPECT_EQ(audit.Kind("DIMENSION"), 2) << audit.output;  // shapes 29 and 35
}

}  // namespace
}  // namespace zeb
