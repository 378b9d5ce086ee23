// The foundation drawing's schedule rows, the drawing entry's modes with the
// moment diagrams, and every drawing saved as DXF, audited and read back.

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "cad/draw.h"
#include "cad/dxf.h"
#include "cad/tests/dxf_audit.h"
#include "foundation/detail_drawing.h"
#include "foundation/tests/detail_drawing_fixture.h"

namespace zeb {
namespace {

using test::BuiltInTables;

struct RowWant {
  int shape, mark, count, diameter;
  double L1, L2, L3;
};

// Fills the schedule of f without drawing it and gives its rows.
std::vector<ScheduleBarRow> RowsOf(const KMong& f, ScheduleState& state) {
  CadDocument doc;
  const EngineeringTables tables = BuiltInTables();
  FoundationDetailFrame fr(doc, test::DrawingModel(), f, tables, state);
  fr.drawSchedule = false;
  FillFoundationSchedule(fr);
  EXPECT_EQ(doc.Count(), 0);  // not drawn
  EXPECT_TRUE(state.ScheduleTableMode);
  if (state.SteelSchedule.size() != 1) return {};
  EXPECT_EQ(state.SteelSchedule[0].Name, f.FoundationName);
  EXPECT_EQ(state.SteelSchedule[0].Count, f.RepeatCount);
  return state.SteelSchedule[0].Bars;
}

TEST(FoundationSchedule, RowsForEachBarSet) {
  struct Case {
    const char* name;
    std::function<void(KMong&)> change;
    std::vector<RowWant> rows;
  } cases[] = {
      // Pad 1.6 x 1.2 x 0.5 at depth 1.5: bottom bars 1600 - 100 and 1200 - 100;
      // starter bars 1500 - 100 + 30 x 20; ties 500 / 100 = 5 of 400 - 50.
      {"pad footing with starter bars", [](KMong& f) { f = test::PadFooting(); },
       {{1, 3, 6, 12, 1500, 0, 0}, {1, 4, 8, 12, 1100, 0, 0}, {5, 1, 12, 20, 100, 2000, 0},
        {13, 2, 5, 8, 350, 350, 60}}},
      // Cap 2 x 2 x 0.8 at depth 1.5: top bars 800 - 60, 2000 - 100, 800 - 60;
      // ties 800 / 100 = 8.
      {"pile cap with both top sets", [](KMong&) {},
       {{1, 3, 11, 12, 1900, 0, 0}, {1, 4, 11, 12, 1900, 0, 0}, {8, 5, 14, 10, 740, 1900, 740},
        {8, 6, 14, 10, 740, 1900, 740}, {5, 1, 12, 20, 100, 2000, 0}, {13, 2, 8, 8, 350, 350, 60}}},
      {"top bars along Y only are listed", [](KMong& f) { f.TopDiameterX = 0; },
       {{1, 3, 11, 12, 1900, 0, 0}, {1, 4, 11, 12, 1900, 0, 0}, {8, 6, 14, 10, 740, 1900, 740},
        {5, 1, 12, 20, 100, 2000, 0}, {13, 2, 8, 8, 350, 350, 60}}},
      {"no top row of diameter 0", [](KMong& f) { f.TopDiameterY = 0; },
       {{1, 3, 11, 12, 1900, 0, 0}, {1, 4, 11, 12, 1900, 0, 0}, {8, 5, 14, 10, 740, 1900, 740},
        {5, 1, 12, 20, 100, 2000, 0}, {13, 2, 8, 8, 350, 350, 60}}},
      {"no column bars: no starter or tie row",
       [](KMong& f) { f.ColumnBarDiameter = 0, f.TopDiameterX = f.TopDiameterY = 0; },
       {{1, 3, 11, 12, 1900, 0, 0}, {1, 4, 11, 12, 1900, 0, 0}}},
      // H 1000 at 0.2: 5 ties; Depth not deeper than the cap: 1000 - 100 + 30 x 20.
      {"ties every 0.2 in 1.0",
       [](KMong& f) { f.FootingHeight = 1, f.Depth = 1, f.TieSpacing = 0.2f, f.TopDiameterX = f.TopDiameterY = 0; },
       {{1, 3, 11, 12, 1900, 0, 0}, {1, 4, 11, 12, 1900, 0, 0}, {5, 1, 12, 20, 100, 1500, 0},
        {13, 2, 5, 8, 350, 350, 60}}},
      // H 1250 at 0.5: 2.5 ties round to 2; a 6 mm tie hooks 50.
      {"halves round to even and 6 mm hooks 50",
       [](KMong& f) {
         f.FootingHeight = 1.25f, f.TieSpacing = 0.5f, f.TieDiameter = 6, f.TopDiameterX = f.TopDiameterY = 0;
       },
       {{1, 3, 11, 12, 1900, 0, 0}, {1, 4, 11, 12, 1900, 0, 0}, {5, 1, 12, 20, 100, 2000, 0},
        {13, 2, 2, 6, 350, 350, 50}}},
  };
  for (const Case& c : cases) {
    KMong f = test::FourPileCap();
    c.change(f);
    ScheduleState state;
    const std::vector<ScheduleBarRow> rows = RowsOf(f, state);
    ASSERT_EQ(rows.size(), c.rows.size()) << c.name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const RowWant& w = c.rows[i];
      EXPECT_EQ(rows[i].Shape, w.shape) << c.name << " row " << i;
      EXPECT_EQ(rows[i].Mark, w.mark) << c.name << " row " << i;
      EXPECT_EQ(rows[i].Count, w.count) << c.name << " row " << i;
      EXPECT_EQ(rows[i].Diameter, w.diameter) << c.name << " row " << i;
      EXPECT_NEAR(rows[i].Lengths[0], w.L1, 1e-3) << c.name << " row " << i;
      EXPECT_NEAR(rows[i].Lengths[1], w.L2, 1e-3) << c.name << " row " << i;
      EXPECT_NEAR(rows[i].Lengths[2], w.L3, 1e-3) << c.name << " row " << i;
      EXPECT_EQ(rows[i].Lengths[3], 0);
      EXPECT_EQ(rows[i].Lengths[4], 0);
    }
  }
}

// Whether a line runs from (x1, y) to (x2, y).
bool HasHorizontal(const CadDocument& doc, double x1, double x2, double y) {
  return test::HasLine(doc, 0, doc.Count(), x1, y, x2, y, 0);
}

// The schedule's header stands 1200 below section 2-2's cap, then 300 per
// note: cap (x2, y2) = (3500, 2200), H 800, 5 notes: top left
// (3000, 2200 - 800 - 1200 - 1500 = -1300); pad (3100, 1400), H 500, 4 notes:
// (2600, 1400 - 500 - 1200 - 1200 = -1500). Its top line is 189 x 25 long.
TEST(FoundationSchedule, DrawnUnderTheNotesThenEmptied) {
  struct Case {
    KMong f;
    double x, y;
  } cases[] = {{test::FourPileCap(), 3000, -1300}, {test::PadFooting(), 2600, -1500}};
  const EngineeringTables tables = BuiltInTables();
  for (const Case& c : cases) {
    CadDocument doc;
    SetupDetailDrawingStyles(doc);
    ScheduleState state;
    state.groupIds.Seed(3);
    ASSERT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), c.f, true, 0, 0, kDetailConstruction, tables, state));
    EXPECT_TRUE(HasHorizontal(doc, c.x, c.x + 189 * 25, c.y)) << c.x;
    EXPECT_TRUE(state.SteelSchedule.empty());
    EXPECT_FALSE(state.ScheduleTableMode);
  }
  // With the switch clear the schedule stays filled and is not drawn.
  CadDocument doc;
  SetupDetailDrawingStyles(doc);
  ScheduleState state;
  ASSERT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), test::FourPileCap(), false, 0, 0, kDetailConstruction,
                                   tables, state));
  EXPECT_FALSE(HasHorizontal(doc, 3000, 3000 + 189 * 25, -1300));
  ASSERT_EQ(state.SteelSchedule.size(), 1u);
  EXPECT_EQ(state.SteelSchedule[0].Bars.size(), 6u);
  EXPECT_TRUE(state.ScheduleTableMode);
}

// A pad footing's construction drawing has no piles, stubs or pile note.
TEST(FoundationDetail, PadFootingDrawsWithoutPiles) {
  CadDocument doc;
  SetupDetailDrawingStyles(doc);
  ScheduleState state;
  const EngineeringTables tables = BuiltInTables();
  ASSERT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), test::PadFooting(), true, 0, 0, kDetailConstruction,
                                   tables, state));
  int notes = 0, piles = 0;
  for (const CadEntity& e : doc.Entities()) {
    notes += e.kind == CadKind::Text && e.text.rfind("- ", 0) == 0;
    piles += e.lineProperty == 104;
  }
  EXPECT_EQ(notes, 4);  // concrete, steel, effective depth, bed
  EXPECT_EQ(piles, 0);
  // Only the overall dimension under the plan and under each section.
  const auto below = test::Dimensions(doc, [](const CadEntity& e) { return e.p1.y == 0 && e.p2.y == 0; });
  EXPECT_EQ(below, (std::vector<test::Dim>{{0, 1600, -400}}));
}

// Pad 1.6 x 1.2 x 0.5, stations X (-0.8, -0.2, 0.2, 0.8), Y (-0.6, -0.2, 0.2,
// 0.6); row 1 moments X (0, 10, 10, 0), Y (0, -4, 8, 0): A = 10, k = 20 mm per
// T.m. Diagram X on yb = -250 - 1000 = -1250: 10 hangs 200 below at x = 600
// and 1000, labels 50 further; diagram Y on x = 2600: -4 at x = 2520, 8 at 2760.
KMong WithMoments(KMong f, std::vector<float> mx, std::vector<float> my) {
  f.SectionsX = {0, -0.8f, -0.2f, 0.2f, 0.8f};
  f.SectionsY = {0, -0.6f, -0.2f, 0.2f, 0.6f};
  f.MomentsX.assign(kFoundationSlots + 1, std::vector<float>(5, 0));
  f.MomentsY.assign(kFoundationSlots + 1, std::vector<float>(5, 0));
  f.MomentsX[1] = mx;
  f.MomentsY[1] = my;
  return f;
}

TEST(FoundationDetail, MomentModeOnAPadFootingDrawsOutlineColumnAndDiagrams) {
  CadDocument doc;
  SetupDetailDrawingStyles(doc);
  ScheduleState state;
  const EngineeringTables tables = BuiltInTables();
  const KMong f = WithMoments(test::PadFooting(), {0, 0, 10, 10, 0}, {0, 0, -4, 8, 0});
  ASSERT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), f, true, 0, 0, kDetailMoments, tables, state));
  std::map<std::string, int> kinds;
  for (const CadEntity& e : doc.Entities()) ++kinds[CadTypeName(e.kind)];
  EXPECT_EQ(kinds.size(), 4u);
  EXPECT_EQ(kinds[CadTypeName(CadKind::Rect)], 2);
  EXPECT_EQ(kinds[CadTypeName(CadKind::Dimension)], 4);
  EXPECT_EQ(kinds[CadTypeName(CadKind::Line)], 2 * (1 + 4 + 3));  // base, ordinates, edges
  EXPECT_EQ(test::TextsAt(doc), (std::vector<test::Placed>{{"0.00", 0, -1200, 63},
                                                          {"10.00", 600, -1500, 63},
                                                          {"10.00", 1000, -1500, 63},
                                                          {"0.00", 1600, -1200, 63},
                                                          {"-4.00", 2520, 450, 63},
                                                          {"8.00", 2760, 750, 63},
                                                          {"Biểu đồ mô men: tổ hợp 1", 0, -1576, 63}}));
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Text) {
      EXPECT_EQ(e.style, "VnArialH");
      EXPECT_NEAR(e.rotation, e.p1.x > 2000 ? M_PI / 2 : 0, 1e-12);
    }
  EXPECT_TRUE(test::HasLine(doc, 0, doc.Count(), 600, -1250, 600, -1450, 2));   // ordinate
  EXPECT_TRUE(test::HasLine(doc, 0, doc.Count(), 2600, 400, 2520, 400, 2));     // ordinate
  EXPECT_TRUE(test::HasLine(doc, 0, doc.Count(), 0, -1250, 1600, -1250, 1));    // base X
}

// The diagrams show the row that bends the cap most, and say which: row 1
// holds 10.10 T.m at most, row 4 13.4 (Y, -13.4 in X is as large but
// comes later in that row's stations: the first largest wins), row 9 13.4
// again but later. Row 4's X diagram: A = 13.4, k = 200 / 13.4; its 9.0
// at x = -0.2 hangs 134.33 below y = -1250.
TEST(FoundationDetail, MomentDiagramsShowTheGoverningRowAndNameIt) {
  CadDocument doc;
  ScheduleState state;
  const EngineeringTables tables = BuiltInTables();
  KMong f = WithMoments(test::PadFooting(), {0, 0, 10.1f, 10.1f, 0}, {0, 0, -4, 8, 0});
  f.MomentsX[4] = {0, 0, 9.0f, -13.4f, 0};
  f.MomentsY[4] = {0, 0, 13.4f, 2, 0};
  f.MomentsX[9] = {0, 0, 13.4f, 0, 0};
  EXPECT_EQ(GoverningMomentRow(f), 4);
  ASSERT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), f, true, 0, 0, kDetailMoments, tables, state));
  std::vector<std::string> texts;
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Text) texts.push_back(e.text);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Biểu đồ mô men: tổ hợp 4"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "13.40"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "10.10"), texts.end());
  EXPECT_TRUE(test::HasLine(doc, 0, doc.Count(), 600, -1250, 600, -1250 - 9.0 * 200 / 13.4, 2));
  // No moments anywhere: row 1.
  EXPECT_EQ(GoverningMomentRow(WithMoments(test::PadFooting(), {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0})), 1);
  EXPECT_EQ(GoverningMomentRow(test::PadFooting()), 1);
}

TEST(FoundationDetail, AllZeroMomentsCollapseOntoTheBaseLines) {
  CadDocument doc;
  ScheduleState state;
  const EngineeringTables tables = BuiltInTables();
  const KMong f = WithMoments(test::PadFooting(), {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
  ASSERT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), f, true, 0, 0, kDetailMoments, tables, state));
  int labels = 0;
  for (const CadEntity& e : doc.Entities()) {
    if (e.kind == CadKind::Text && e.text.rfind("Biểu đồ", 0) != 0) {
      EXPECT_EQ(e.text, "0.00");
      ++labels;
    }
    if (e.kind == CadKind::Line && e.color != 1) {
      // Ordinates and edges lie on y = -1250 or on x = 2600.
      EXPECT_TRUE((test::Near(e.p1.y, -1250) && test::Near(e.p2.y, -1250)) ||
                  (test::Near(e.p1.x, 2600) && test::Near(e.p2.x, 2600)));
    }
  }
  EXPECT_EQ(labels, 8);  // every station of both diagrams
}

TEST(FoundationDetail, ReactionModeWritesEachPilesLargestReaction) {
  CadDocument doc;
  ScheduleState state;
  const EngineeringTables tables = BuiltInTables();
  KMong f = WithMoments(test::FourPileCap(), {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0});
  for (int r = 1; r <= kFoundationSlots; ++r) {
    f.Piles[1].Reactions[r] = 10;
    f.Piles[2].Reactions[r] = -3.04f;
    f.Piles[3].Reactions[r] = 20;
    f.Piles[4].Reactions[r] = 0;
  }
  f.Piles[1].Reactions[7] = 41.26f;  // largest in a later row
  f.Piles[3].Reactions[1] = 25.55f;  // largest in the first row: 25.549999 reads 25.5
  ASSERT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), f, true, 0, 0, kDetailReactions, tables, state));
  std::vector<test::Placed> texts = test::TextsAt(doc);
  texts.resize(4);
  EXPECT_EQ(texts, (std::vector<test::Placed>{{"41.3", 500, 500, 78.75},
                                             {"-3.0", 1500, 500, 78.75},
                                             {"25.5", 500, 1500, 78.75},
                                             {"0.0", 1500, 1500, 78.75}}));
  CadDocument numbers;
  ASSERT_TRUE(DrawFoundationDetail(numbers, test::DrawingModel(), f, true, 0, 0, kDetailMoments, tables, state));
  texts = test::TextsAt(numbers);
  texts.resize(4);
  EXPECT_EQ(texts, (std::vector<test::Placed>{{"1", 500, 500, 78.75},
                                             {"2", 1500, 500, 78.75},
                                             {"3", 500, 1500, 78.75},
                                             {"4", 1500, 1500, 78.75}}));
}

TEST(FoundationDetail, OtherModesAndMissingDataLeaveTheDocumentAsPrepared) {
  const EngineeringTables tables = BuiltInTables();
  ScheduleState state;
  for (int mode : {0, int(kDetailGroupSettlement), int(kDetailPileSettlement), 6}) {
    CadDocument doc;
    SetupDetailDrawingStyles(doc);
    CadDocument prepared = doc;
    EXPECT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), test::FourPileCap(), true, 0, 0, mode, tables, state));
    EXPECT_EQ(doc.Count(), 0) << mode;
    EXPECT_EQ(doc.blocks, prepared.blocks);
    EXPECT_EQ(doc.layers, prepared.layers);
  }
  // A pile cap whose pile type does not exist draws nothing.
  KMong noType = test::FourPileCap();
  noType.PileTypeIndex = 7;
  CadDocument doc;
  EXPECT_FALSE(DrawFoundationDetail(doc, test::DrawingModel(), noType, true, 0, 0, kDetailConstruction, tables, state));
  EXPECT_EQ(doc.Count(), 0);
  // No moments (the cap not designed): the outline stays, the diagrams are left out.
  EXPECT_FALSE(DrawFoundationDetail(doc, test::DrawingModel(), test::PadFooting(), true, 0, 0, kDetailMoments, tables,
                                    state));
  EXPECT_EQ(doc.Count(), 6);  // two rectangles, four dimensions
}

// The record holds the model's lengths: a model in cm draws the same cap as
// one in m (the bar spacings stay in m, as the report window sets them).
// The cap-top level is one of them (the design run sets it to the height
// less the depth, in the model's unit): -150 cm, drawn -1.500 m.
TEST(FoundationDetail, ACentimetreModelDrawsTheSameCap) {
  Model cm = test::DrawingModel();
  cm.LengthUnit = kLengthCm;
  cm.PileTypes[1].Size = 30;
  KMong f = test::FourPileCap();
  for (float* v :
       {&f.PlanSizeX, &f.PlanSizeY, &f.FootingHeight, &f.Depth, &f.ColumnSizeX, &f.ColumnSizeY, &f.CoverA1,
        &f.CapTopLevel})
    *v *= 100;
  for (std::size_t k = 1; k < f.Piles.size(); ++k) f.Piles[k].X *= 100, f.Piles[k].Y *= 100;
  const EngineeringTables tables = BuiltInTables();
  CadDocument inM, inCm;
  ScheduleState state;
  state.groupIds.Seed(9);
  ASSERT_TRUE(DrawFoundationDetail(inM, test::DrawingModel(), test::FourPileCap(), true, 0, 0, kDetailConstruction,
                                   tables, state));
  state.groupIds.Seed(9);
  ASSERT_TRUE(DrawFoundationDetail(inCm, cm, f, true, 0, 0, kDetailConstruction, tables, state));
  ASSERT_EQ(inCm.Count(), inM.Count());
  for (int i = 0; i < inM.Count(); ++i) {
    const CadEntity& a = inM.At(i);
    const CadEntity& b = inCm.At(i);
    EXPECT_EQ(b.kind, a.kind) << i;
    EXPECT_EQ(b.text, a.text) << i;
    EXPECT_NEAR(b.p1.x, a.p1.x, 1e-6) << i;
    EXPECT_NEAR(b.p1.y, a.p1.y, 1e-6) << i;
    EXPECT_NEAR(b.p2.x, a.p2.x, 1e-6) << i;
    EXPECT_NEAR(b.p2.y, a.p2.y, 1e-6) << i;
    EXPECT_NEAR(b.radius, a.radius, 1e-6) << i;
  }
}

// Every drawing of these tests saved as DXF passes the audit and reads back
// with the same entities.
TEST(FoundationDetailDxf, SavedDrawingsPassTheAuditAndReadBackTheSame) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    KMong f;
    int mode;
  } cases[] = {
      {"cap", test::FourPileCap(), kDetailConstruction},
      {"pad", test::PadFooting(), kDetailConstruction},
      {"moments", WithMoments(test::PadFooting(), {0, 0, 10, 10, 0}, {0, 0, -4, 8, 0}), kDetailMoments},
      {"reactions", WithMoments(test::FourPileCap(), {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}), kDetailReactions},
  };
  const EngineeringTables tables = BuiltInTables();
  const fs::path dir = fs::temp_directory_path() / ("zeb_detail_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const Case& c : cases) {
    CadDocument doc;
    SetupDetailDrawingStyles(doc);
    ScheduleState state;
    state.groupIds.Seed(5);
    ASSERT_TRUE(DrawFoundationDetail(doc, test::DrawingModel(), c.f, true, 0, 0, c.mode, tables, state)) << c.name;
    const fs::path file = dir / (std::string(c.name) + ".dxf");
    ASSERT_TRUE(WriteDxf(doc, file)) << c.name;
    if (const char* keep = std::getenv("ZEB_KEEP_DETAIL_DXF")) fs::copy_file(file, fs::path(keep) / file.filename(),
                                                                            fs::copy_options::overwrite_existing);
    const DxfAudit audit = AuditDxfFile(file);
    ASSERT_TRUE(audit.readBack) << c.name;
    EXPECT_EQ(audit.report.skipped, 0) << c.name;
    const CadDocument& back = audit.doc;
    ASSERT_EQ(back.Count(), doc.Count()) << c.name;
    for (int i = 0; i < doc.Count(); ++i) {
      const CadEntity& a = doc.At(i);
      const CadEntity& b = back.At(i);
      EXPECT_EQ(b.kind, a.kind) << c.name << " " << i;
      EXPECT_EQ(b.layer, a.layer) << c.name << " " << i;
      EXPECT_EQ(b.color, a.color) << c.name << " " << i;
      EXPECT_EQ(b.text, a.text) << c.name << " " << i;
      EXPECT_EQ(b.style, a.style) << c.name << " " << i;
      EXPECT_EQ(b.hAlign, a.hAlign) << c.name << " " << i;
      EXPECT_EQ(b.vAlign, a.vAlign) << c.name << " " << i;
      EXPECT_EQ(b.fill, a.fill) << c.name << " " << i;
      EXPECT_EQ(b.hatchPattern, a.hatchPattern) << c.name << " " << i;
      EXPECT_NEAR(b.hatchScale, a.hatchScale, 1e-12) << c.name << " " << i;
      EXPECT_NEAR(b.rotation, a.rotation, 1e-12) << c.name << " " << i;
      EXPECT_NEAR(b.height, a.height, 1e-9) << c.name << " " << i;
      EXPECT_NEAR(b.width, a.width, 1e-9) << c.name << " " << i;
      EXPECT_NEAR(b.radius, a.radius, 1e-9) << c.name << " " << i;
      for (const auto& [p, q] : {std::pair{a.p1, b.p1}, std::pair{a.p2, b.p2}, std::pair{a.p3, b.p3}}) {
        EXPECT_NEAR(q.x, p.x, 1e-9) << c.name << " " << i;
        EXPECT_NEAR(q.y, p.y, 1e-9) << c.name << " " << i;
      }
      ASSERT_EQ(b.vertices.size(), a.vertices.size()) << c.name << " " << i;
    }
    if (!audit.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
    EXPECT_TRUE(audit.Clean()) << c.name << "\n" << audit.output;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zeb
