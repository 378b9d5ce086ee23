#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/result_views.h"
#include "cad/draw.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/result_values.h"
#include "model_fixture.h"

namespace zeb {
namespace {

using testing_support::ModelBuilder;
constexpr double kPi = std::numbers::pi;

std::vector<const CadEntity*> Texts(const CadDocument& doc) {
  std::vector<const CadEntity*> out;
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Text) out.push_back(&e);
  return out;
}

void ExpectPoint(const CadPoint& p, double x, double y, double z, const std::string& what) {
  EXPECT_NEAR(p.x, x, 1e-6) << what;
  EXPECT_NEAR(p.y, y, 1e-6) << what;
  EXPECT_NEAR(p.z, z, 1e-6) << what;
}

double HalfWidth(const CadDocument& doc, const CadEntity& text) {
  const std::vector<double> e = TextExtent(text, &doc);
  return RoundHalfEven((e[2] - e[0]) / 2);
}

// ------------------------------------------------------------ concrete bars

// Stations of a designed member: positions (m) and, per station, the result
// record of each list.
void Design(Kpt& el, std::vector<float> positions, std::vector<StationDesignResult> first,
            std::vector<StationDesignResult> second = {}) {
  el.StationCount = static_cast<std::uint8_t>(positions.size());
  el.Length = positions.back();
  el.Positions = {0};
  el.Positions.insert(el.Positions.end(), positions.begin(), positions.end());
  el.RcResults->StationResults = {{}};
  el.RcResults->StationResults.insert(el.RcResults->StationResults.end(), first.begin(), first.end());
  el.RcResults->StationResults2 = {{}};
  el.RcResults->StationResults2.insert(el.RcResults->StationResults2.end(), second.begin(), second.end());
  el.Sections.assign(positions.size() + 1, KSection{});
}

StationDesignResult Beam(float bottom, float top) {
  StationDesignResult r;
  r.AsA1 = bottom, r.AsA2 = top;
  return r;
}

StationDesignResult ColumnFaces(float right, float left, float total = 0) {
  StationDesignResult r;
  r.ColAsA1 = right, r.ColAsA2 = left, r.AsTotal = total;
  return r;
}

struct Frame {
  ModelBuilder b;
  CadDocument doc;
  Frame() { b.model.ViewFontHeight = 250; }
  Kpt& AddBeam() {
    auto i = b.Bar(1, 0, 0, 3, 6, 0, 3);
    Kpt& el = b.model.Elements[i];
    el.MemberKind = kMemberBeam;
    // Bottom 5.1, 12.34, 4.0: largest 12.34. Top 10.5 and 11.0 at 0 and 3 m
    // (the half, still the first half), 8.25 at 6 m.
    Design(el, {0, 3, 6}, {Beam(5.1f, 10.5f), Beam(12.34f, 11.0f), Beam(4.0f, 8.25f)});
    return el;
  }
  Kpt& AddColumn(std::uint8_t shape = kShapeRectangle) {
    auto i = b.Bar(2, 0, 0, 0, 0, 0, 3);
    Kpt& el = b.model.Elements[i];
    el.MemberKind = kMemberColumn;
    Design(el, {0, 3}, {ColumnFaces(3.1f, 2.2f, 9.9f), ColumnFaces(4.4f, 5.5f, 8.8f)},
           {ColumnFaces(6.1f, 7.2f), ColumnFaces(8.3f, 9.4f)});
    for (KSection& s : el.Sections) s.Shape = shape;
    return el;
  }
  void Draw(int selector, bool largest = false) {
    DrawFrames(doc, b.model, kFrameColour);
    DrawRcBarResults(doc, b.model, 4, 6, selector, 250, largest);
  }
};

TEST(RcBarResults, BeamLabelsStandUnderMidSpanAndNearTheEnds) {
  Frame f;
  f.AddBeam();
  f.Draw(2);
  const auto texts = Texts(f.doc);
  ASSERT_EQ(texts.size(), 3u);
  const CadEntity& bottom = *texts[0];
  EXPECT_EQ(bottom.text, "12.34");
  // Mid-span (3000, 0, 3000) lowered by 2h = 500, then centred.
  ExpectPoint(bottom.p1, 3000 - HalfWidth(f.doc, bottom), 0, 2500, "bottom");
  EXPECT_EQ(texts[1]->text, "11.00");  // 10.5 and 11.0 at stations up to L/2
  ExpectPoint(texts[1]->p1, 500, 0, 3000, "first half: 2h from P1");
  EXPECT_EQ(texts[2]->text, "8.25");
  ExpectPoint(texts[2]->p1, 5500, 0, 3000, "second half: 2h from P2");
  for (const CadEntity* t : texts) {
    EXPECT_DOUBLE_EQ(t->rotation, 0);
    ExpectPoint(t->normal, 0, -1, 0, "normal c = d x z");
    EXPECT_EQ(t->color, 4);
    EXPECT_EQ(t->height, 250);
    EXPECT_EQ(t->style, "TextZEB");
    EXPECT_EQ(t->xprops[0].name, "FRAME_STEEL_BEAM 1");
    EXPECT_EQ(t->xprops[2].code, kXInt32);
  }
  ASSERT_EQ(bottom.xprops.size(), 4u);
  EXPECT_EQ(bottom.xprops[2].number, 2);  // the marker of the bottom label
  EXPECT_DOUBLE_EQ(bottom.xprops[3].number, 0 - HalfWidth(f.doc, bottom) - 500);
  ASSERT_EQ(texts[1]->xprops.size(), 3u);
  EXPECT_EQ(texts[1]->xprops[2].number, 1);
}

// The beam's grade typed again after the design (250# -> 200#): its 12.34,
// 11.00 and 8.25 cm2 are the 250# design's, and a 200# design needs more.
// The design result drawing shows no number of it (was the three labels)
// until it is designed again, as the steel check and the slab drawings do
// for their runs.
TEST(RcBarResults, AStaleDesignDrawsNoNumberUntilDesignedAgain) {
  Frame f;
  Kpt& el = f.AddBeam();
  el.DesignKind = kDesignConcrete;
  el.ConcreteGrade = 3;
  el.Selected = 1;
  f.b.model.ElementBuffer = el;
  f.b.model.ElementBuffer.ConcreteGrade = 2;
  ASSERT_EQ(ApplyElementDesignData(f.b.model, kMemberBeam, kDesignConcrete, kConcreteBeamFields), 1u);
  f.Draw(2);
  EXPECT_TRUE(Texts(f.doc).empty());
  CadDocument steel;
  DrawSteelCheckResults(steel, f.b.model, 4, 250);
  EXPECT_TRUE(Texts(steel).empty());
  ResultBuilt(f.b.model, KeptResult::FrameDesign);  // designed again
  f.doc = CadDocument{};
  f.Draw(2);
  EXPECT_EQ(Texts(f.doc).size(), 3u);
}

TEST(RcBarResults, StationsOnlyInTheFirstHalfLeaveTheSecondAtZero) {
  Frame f;
  Kpt& el = f.AddBeam();
  el.Positions = {0, 0, 1, 2};  // all within L/2 = 3
  f.Draw(1);
  const auto texts = Texts(f.doc);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2]->text, "0.00");
}

TEST(RcBarResults, VerticalRectangularColumnShowsBothFacesAtFootAndHead) {
  Frame f;
  f.AddColumn();
  f.Draw(3);
  const auto texts = Texts(f.doc);
  ASSERT_EQ(texts.size(), 4u);
  // Foot 2h above P1, head 2h below P2; left face moved round(1.5h) = 375.
  const struct {
    const char* text;
    double x, z;
    int marker;
  } expected[] = {{"3.10", 0, 500, 1}, {"2.20", 375, 500, 2}, {"4.40", 0, 2500, 1}, {"5.50", 375, 2500, 2}};
  for (int k = 0; k < 4; ++k) {
    const CadEntity& t = *texts[static_cast<std::size_t>(k)];
    EXPECT_EQ(t.text, expected[k].text);
    ExpectPoint(t.p1, expected[k].x, 0, expected[k].z, expected[k].text);
    EXPECT_DOUBLE_EQ(t.rotation, kPi / 2);
    ExpectPoint(t.normal, 0, -1, 0, "column normal");
    EXPECT_EQ(t.color, 6);
    ASSERT_EQ(t.xprops.size(), 2u);
    EXPECT_EQ(t.xprops[0].name, "FRAME_STEEL_COLUMN");
    EXPECT_DOUBLE_EQ(t.xprops[0].number, kPi / 2);
    EXPECT_EQ(t.xprops[1].number, expected[k].marker);
  }
}

TEST(RcBarResults, SelectorFourReadsTheSecondList) {
  Frame f;
  f.AddColumn();
  f.Draw(4);
  const auto texts = Texts(f.doc);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0]->text, "6.10");
  EXPECT_EQ(texts[1]->text, "7.20");
  EXPECT_EQ(texts[2]->text, "8.30");
  EXPECT_EQ(texts[3]->text, "9.40");
}

TEST(RcBarResults, ColumnQuantityFollowsCodeAndShape) {
  const struct {
    std::uint8_t code, shape;
    std::vector<std::string> texts;
  } cases[] = {
      {kCode5574, kShapeRound, {"9.90", "8.80"}},       // total of each end
      {kCode356, kShapeRectangle, {"3.10", "2.20", "4.40", "5.50"}},
      {kCode5574Bs8110, kShapeRectangle, {"9.90", "8.80"}},
      {kCode356Bs8110, kShapeI, {"9.90", "8.80"}},  // BS 8110: any shape
      {kCode5574, kShapeI, {}},                      // no quantity defined
  };
  for (const auto& c : cases) {
    Frame f;
    f.b.model.DesignCode = c.code;
    f.AddColumn(c.shape);
    f.Draw(3);
    std::vector<std::string> got;
    for (const CadEntity* t : Texts(f.doc)) got.push_back(t->text);
    EXPECT_EQ(got, c.texts) << int(c.code) << " shape " << int(c.shape);
  }
}

TEST(RcBarResults, SelectorChoosesBeamsOrColumns) {
  const struct {
    int selector;
    std::size_t beamLabels, columnLabels;
  } cases[] = {{1, 3, 4}, {2, 3, 0}, {3, 0, 4}, {4, 0, 4}, {5, 0, 0}};
  for (const auto& c : cases) {
    Frame f;
    f.AddBeam();
    f.AddColumn();
    f.Draw(c.selector);
    std::size_t beams = 0, columns = 0;
    for (const CadEntity* t : Texts(f.doc)) (t->xprops[0].name == "FRAME_STEEL_COLUMN" ? columns : beams)++;
    EXPECT_EQ(beams, c.beamLabels) << c.selector;
    EXPECT_EQ(columns, c.columnLabels) << c.selector;
  }
}

TEST(RcBarResults, LargestOnlyGivesTwoLabelsPerBeamAndRectangularColumnOnePerRoundColumn) {
  Frame f;
  f.AddBeam();
  f.AddColumn();
  f.Draw(1, true);
  auto texts = Texts(f.doc);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0]->text, "12.34");
  EXPECT_EQ(texts[1]->text, "11.00");  // top: largest over all stations
  // Top label at z1 + round(2h dz / L) = 3000, centred on mid-span.
  ExpectPoint(texts[1]->p1, 3000 - HalfWidth(f.doc, *texts[1]), 0, 3000, "top");
  // Column: larger right face of the ends (4.4) centred on M = (0, 0, 1500)
  // in all three directions; larger left face (5.5) 2h to the right.
  const double w2 = HalfWidth(f.doc, *texts[2]);
  EXPECT_EQ(texts[2]->text, "4.40");
  ExpectPoint(texts[2]->p1, -w2, -w2, 1500 - w2, "right face");
  const double w3 = HalfWidth(f.doc, *texts[3]);
  EXPECT_EQ(texts[3]->text, "5.50");
  ExpectPoint(texts[3]->p1, 500 - w3, -w3, 1500 - w3, "left face");
  EXPECT_EQ(texts[3]->xprops[1].number, 1);

  Frame round;
  round.AddColumn(kShapeRound);
  round.Draw(1, true);
  texts = Texts(round.doc);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "9.90");  // the total of station 1
}

TEST(RcBarResults, MembersWithoutResultsGetNoLabel) {
  Frame f;
  Kpt& beam = f.AddBeam();
  beam.RcResults->StationResults.resize(2);  // shorter than its 3 stations
  Kpt& column = f.AddColumn();
  column.RcResults = {};  // never designed
  f.Draw(1);
  EXPECT_TRUE(Texts(f.doc).empty());
}

TEST(RcBarResults, MoreThanAThousandEntitiesDrawNoLabel) {
  Frame f;
  f.AddBeam();
  DrawFrames(f.doc, f.b.model, kFrameColour);
  CadRef ref = 0;
  for (int k = 0; k < 1000; ++k) DrawCircle(f.doc, ref, 0, 0, 1);  // 1001 entities
  ScopedNoticeRecorder notices;
  DrawRcBarResults(f.doc, f.b.model, 4, 6, 1, 250, false);
  EXPECT_TRUE(Texts(f.doc).empty());
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0],
            "Số phần tử vẽ vượt giới hạn.Chọn lại kiểu vẽ theo vùng để xem kết quả thiết kế.");
  f.doc.Entities().pop_back();  // exactly 1000: drawn
  DrawRcBarResults(f.doc, f.b.model, 4, 6, 1, 250, false);
  EXPECT_EQ(Texts(f.doc).size(), 3u);
}

// ------------------------------------------------------------ steel checks

struct SteelCase {
  std::uint8_t lengthUnit, forceUnit;
  float sigma, tau;
  const char* text;
};

void CheckSteel(Kpt& el, std::vector<float> sigma, std::vector<float> tau, std::vector<int> pass) {
  el.StationCount = static_cast<std::uint8_t>(sigma.size());
  el.SteelResults->SteelMaxSigma = {0};
  el.SteelResults->SteelMaxSigma.insert(el.SteelResults->SteelMaxSigma.end(), sigma.begin(), sigma.end());
  el.SteelResults->SteelMaxTau = {0};
  el.SteelResults->SteelMaxTau.insert(el.SteelResults->SteelMaxTau.end(), tau.begin(), tau.end());
  el.Sections.assign(sigma.size() + 1, KSection{});
  for (std::size_t s = 0; s < pass.size(); ++s) el.Sections[s + 1].PASS = static_cast<std::uint8_t>(pass[s]);
}

TEST(SteelCheckResults, LargestStressesInKgPerSquareCentimetre) {
  const SteelCase cases[] = {
      {kLengthM, kForceT, -2100, 1500, "210-150"},  // 1 T/m2 = 0.1 kG/cm2
      {kLengthCm, kForceKg, 2100, 1500, "2100-1500"},
      // 20000 kN/m2 x (1000 / 9.80665) / 100^2 = 203.9
      {kLengthM, kForceKn, 20000, 10000, "204-102"},
  };
  for (const SteelCase& c : cases) {
    ModelBuilder b(c.lengthUnit);
    b.model.ForceUnit = c.forceUnit;
    const double toM = c.lengthUnit == kLengthCm ? 100 : 1;
    auto i = b.Bar(1, 0, 0, float(3 * toM), float(6 * toM), 0, float(3 * toM));
    b.model.Elements[i].MemberKind = kMemberBeam;
    CheckSteel(b.model.Elements[i], {100, c.sigma, 50}, {-c.tau, 10, 20}, {1, 1, 1});
    CadDocument doc;
    DrawFrames(doc, b.model, kFrameColour);
    DrawSteelCheckResults(doc, b.model, 1, 250);
    const auto texts = Texts(doc);
    ASSERT_EQ(texts.size(), 1u) << c.text;
    const CadEntity& t = *texts[0];
    EXPECT_EQ(t.text, c.text);
    ExpectPoint(t.p1, 3000, 0, 2800, c.text);
    EXPECT_EQ(t.color, 3);
    EXPECT_EQ(t.height, 250);
    EXPECT_EQ(t.style, "STANDARD");  // the document's current style, not "TextZEB"
    ASSERT_EQ(t.xprops.size(), 4u);
    EXPECT_EQ(t.xprops[0].name, "FRAME_STEEL_BEAM 1");
    EXPECT_DOUBLE_EQ(t.xprops[0].number, 0);
    EXPECT_DOUBLE_EQ(t.xprops[1].number, 0);
    EXPECT_EQ(t.xprops[2].code, kXInt32);
    EXPECT_EQ(t.xprops[2].number, 2);
    EXPECT_DOUBLE_EQ(t.xprops[3].number, 0);
  }
}

TEST(SteelCheckResults, TrussOneNumberFailingStationRedVerticalFacesTheViewer) {
  ModelBuilder b;
  b.model.ForceUnit = kForceT;
  auto truss = b.Bar(1, 0, 0, 3, 6, 0, 3);
  b.model.Elements[truss].MemberKind = kMemberTruss;
  CheckSteel(b.model.Elements[truss], {2100, 300}, {1500, 0}, {1, 1});
  auto weak = b.Bar(2, 0, 5, 0, 6, 5, 0);
  b.model.Elements[weak].MemberKind = kMemberBeam;
  CheckSteel(b.model.Elements[weak], {10, 20, 10}, {1, 1, 1}, {1, 0, 1});
  auto column = b.Bar(3, 0, 0, 0, 0, 0, 3);
  b.model.Elements[column].MemberKind = kMemberColumn;
  CheckSteel(b.model.Elements[column], {10}, {10}, {1});
  b.Bar(4, 0, 0, 0, 1, 0, 0);  // never checked: no label
  CadDocument doc;
  DrawFrames(doc, b.model, kFrameColour);
  DrawSteelCheckResults(doc, b.model, 1, 250);
  const auto texts = Texts(doc);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->text, "210");
  EXPECT_EQ(texts[1]->text, "2-0");  // 20 and 1 T/m2
  EXPECT_EQ(texts[1]->color, 1);
  ExpectPoint(texts[2]->normal, 0, -1, 0, "vertical member");
  EXPECT_DOUBLE_EQ(texts[2]->rotation, kPi / 2);  // slope of a column
}

// ------------------------------------------------------------ slabs and walls

struct Plates {
  ModelBuilder b;
  CadDocument doc;
  KShell& Slab(float value, int number = 1) {
    auto i = b.Shell(static_cast<std::uint32_t>(number), {{0, 0, 3}, {4, 0, 3}, {4, 5, 3}, {0, 5, 3}});
    KShell& sh = b.model.Shells[i];
    sh.ShellKind = kShellSlab;
    sh.BarDiameter1 = 10;
    for (int k = 1; k <= 4; ++k) sh.CornerResults[k].AsBot1 = value;
    return sh;
  }
  KShell& Wall() {
    auto i = b.Shell(9, {{0, 0, 0}, {0, 4, 0}, {0, 4, 3}, {0, 0, 3}});
    KShell& sh = b.model.Shells[i];
    sh.ShellKind = kShellWall;
    sh.BarDiameter2 = 12;
    sh.CornerResults[1].AsBot1 = 3.0f, sh.CornerResults[1].AsTop1 = 4.5f;
    return sh;
  }
  std::vector<const CadEntity*> Draw(int selector) {
    DrawPlateSteelResults(doc, b.model, 1, selector, 250);
    return Texts(doc);
  }
};

TEST(PlateSteelResults, SlabBarsAsDiameterAndSpacing) {
  // a = pi 10^2 / 400 = 0.785 cm2; 5.236 / 0.785 = 6.67 bars per metre,
  // s = 150; 2.0 cm2 gives 393, shown as 200.
  const struct {
    float area;
    const char* text;
  } cases[] = {{5.236f, "T10a150"}, {2.0f, "T10a200"}, {10.472f, "T10a75"}};
  for (const auto& c : cases) {
    Plates p;
    p.Slab(c.area);
    const auto texts = p.Draw(1);
    ASSERT_EQ(texts.size(), 1u) << c.text;
    const CadEntity& t = *texts[0];
    EXPECT_EQ(t.text, c.text);
    ExpectPoint(t.p1, 2000, 2500, 3000, c.text);
    EXPECT_DOUBLE_EQ(t.rotation, 0);
    ExpectPoint(t.normal, 0, 0, 1, c.text);
    ASSERT_EQ(t.xprops.size(), 1u);
    EXPECT_EQ(t.xprops[0].name, "SHELL_STEEL_SAN ");
    EXPECT_DOUBLE_EQ(t.xprops[0].number, 0.0);
    EXPECT_EQ(t.color, 1);
    EXPECT_EQ(t.height, 250);
    EXPECT_EQ(t.style, "TextZEB");
  }
}

// The callout of a 0.5 m shell of a fine mesh fits within it: "T10a150",
// 7 characters at 0.8 of the height each, 500/(0.8 x 7) = 89.3 -> 89,
// where a 4 m shell keeps the view's 250.
TEST(PlateSteelResults, ACalloutFitsItsShell) {
  Plates p;
  const auto i = p.b.Shell(1, {{0, 0, 3}, {0.5f, 0, 3}, {0.5f, 0.5f, 3}, {0, 0.5f, 3}});
  KShell& sh = p.b.model.Shells[i];
  sh.ShellKind = kShellSlab;
  sh.BarDiameter1 = 10;
  for (int k = 1; k <= 4; ++k) sh.CornerResults[k].AsBot1 = 5.236f;
  const auto texts = p.Draw(1);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "T10a150");
  EXPECT_EQ(texts[0]->height, 89);
}

// A slab whose direction 1 the design refused at one corner holds 0 there
// and 5.236 cm2/m at the other three: their mean, 3.927, would call out
// T10a200 (0.785 / 3.927 x 1000 = 200), less than the designed corners need
// and nothing the refused one can carry. No callout of that direction;
// direction 2 (AsBot2 6.0 everywhere: 0.785 / 6.0 x 1000 = 131) keeps its
// own. A wall whose bottom edge was refused (0) shows no callout either,
// where the larger edge, its top 4.5 cm2, would pass for its steel.
TEST(PlateSteelResults, ARefusedStripOrEdgeGetsNoCallout) {
  Plates p;
  KShell& slab = p.Slab(5.236f);
  slab.BarDiameter2 = 10;
  slab.CornerResults[2].AsBot1 = 0;
  for (int k = 1; k <= 4; ++k) slab.CornerResults[k].AsBot2 = 6.0f;
  slab.RefusedStrips[2] = kRefusedDirection1;
  EXPECT_TRUE(p.Draw(1).empty());
  Plates q;
  KShell& again = q.Slab(5.236f);
  again.BarDiameter2 = 10;
  again.CornerResults[2].AsBot1 = 0;
  for (int k = 1; k <= 4; ++k) again.CornerResults[k].AsBot2 = 6.0f;
  again.RefusedStrips[2] = kRefusedDirection1;
  const auto two = q.Draw(3);
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0]->text, "T10a131");
  Plates w;
  KShell& wall = w.Wall();
  wall.CornerResults[1].AsBot1 = 0;
  wall.RefusedStrips[1] = kRefusedDirection1;
  EXPECT_TRUE(w.Draw(5).empty());
}

// A plate without steel has no bar to place, so no callout.
TEST(PlateSteelResults, NoSteelGetsNoCallout) {
  Plates p;
  p.Slab(0.0f);
  EXPECT_TRUE(p.Draw(1).empty());
}

TEST(PlateSteelResults, SelectorPicksValueAndDiameter) {
  // Corner values: 1st 5.236, 2nd 2.0, 7th (pi 12^2/400 = 1.131) x 6.667 =
  // 7.54, 8th 2.0 at one corner (mean 0.5, 1000 x 1.131/0.5 = 2262 -> 200);
  // direction 2 bars of 12, a 6.5 in direction 1.
  const struct {
    int selector;
    float diameter1;
    const char* text;
    double rotation;
  } cases[] = {{1, 10, "T10a150", 0},
               {2, 6.5f, "T6.5a166", 0},  // 1000 x 0.3318 / 2.0 = 165.9
               {3, 10, "T12a150", kPi / 2},
               {4, 10, "T12a200", kPi / 2}};  // 0.5 cm2 given below: 2262 -> 200
  for (const auto& c : cases) {
    Plates p;
    KShell& sh = p.Slab(5.236f);
    sh.BarDiameter1 = c.diameter1;
    sh.BarDiameter2 = 12;
    for (int k = 1; k <= 4; ++k) sh.CornerResults[k].AsTop1 = 2.0f, sh.CornerResults[k].AsBot2 = 7.54f;
    sh.CornerResults[1].AsTop2 = 2.0f;  // a mean of 0.5 cm2: zero steel has no callout
    const auto texts = p.Draw(c.selector);
    ASSERT_EQ(texts.size(), 1u) << c.selector;
    EXPECT_EQ(texts[0]->text, c.text);
    EXPECT_DOUBLE_EQ(texts[0]->rotation, c.rotation);
    EXPECT_DOUBLE_EQ(texts[0]->xprops[0].number, c.rotation);
  }
}

TEST(PlateSteelResults, CornerMeanAndTriangle) {
  Plates p;
  KShell& sh = p.Slab(0);
  // Mean of 4.0, 6.0, 6.472, 4.472 = 5.236.
  const float values[] = {0, 4.0f, 6.0f, 6.472f, 4.472f};
  for (int k = 1; k <= 4; ++k) sh.CornerResults[k].AsBot1 = values[k];
  auto tri = p.b.Shell(2, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}});
  KShell& t = p.b.model.Shells[tri];
  t.ShellKind = kShellSlab;
  t.BarDiameter1 = 10;
  for (int k = 1; k <= 3; ++k) t.CornerResults[k].AsBot1 = 5.236f;
  t.CornerResults[4].AsBot1 = 1000;  // not a corner of a triangle
  const auto texts = p.Draw(1);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "T10a150");
  EXPECT_EQ(texts[1]->text, "T10a150");
  ExpectPoint(texts[1]->p1, 1000, 1000, 0, "mean of three corners");
}

TEST(PlateSteelResults, WallShowsTheLargerEndInItsPlane) {
  Plates p;
  p.Wall();
  p.Slab(5.236f);
  const auto texts = p.Draw(5);
  ASSERT_EQ(texts.size(), 1u);  // selector 5 labels no slab
  // 4.5 / 1.131 = 3.98 bars, s = 251, shown as 200.
  EXPECT_EQ(texts[0]->text, "T12a200");
  ExpectPoint(texts[0]->normal, 1, 0, 0, "wall in x = 0");
  ExpectPoint(texts[0]->p1, 0, 2000, 1500, "wall centre");
  EXPECT_EQ(texts[0]->xprops[0].name, "SHELL_STEEL_VACH");
  for (int selector = 1; selector <= 4; ++selector) {
    Plates q;
    q.Wall();
    EXPECT_TRUE(q.Draw(selector).empty()) << selector;
  }
}

// A wall's callout is the spacing of the bars on each face of its edge: the
// edge's steel (both faces) lies half on either face along its length. A
// pier 0.25 m wide and 3 m high with 4.5 cm2 at its top, bars of 12 mm
// (1.131 cm2): 2.25 / 1.131 = 1.989 bars a face over 250 mm, s = 125.7,
// "T12a126" (200 a metre would give 1.41 cm2 a face for 2.25). Over every
// width, listing (around the edge from the foot or the top, or as two pairs
// of opposite sides) and unit, the face's bars at the callout's spacing
// carry its half of the larger edge's steel (4.5 or 12 cm2 at the top).
TEST(PlateSteelResults, AWallCalloutGivesTheSpacingOfEachFacesBars) {
  const double bar = kPi * 144 / 400;
  for (const auto& [unit, perM] : {std::pair{kLengthM, 1.0}, std::pair{kLengthMm, 1000.0}, std::pair{kLengthCm, 100.0}})
    for (const double width : {0.25, 0.4, 0.5, 1.0, 4.0})
      for (const int listing : {0, 1, 2})
        for (const double top : {4.5, 12.0}) {
          SCOPED_TRACE(std::to_string(unit) + " width " + std::to_string(width) + " listing " +
                       std::to_string(listing) + " top " + std::to_string(top));
          ModelBuilder b(unit);
          const auto m = [&](double v) { return static_cast<float>(v * perM); };
          const std::array<float, 3> foot0{0, 0, 0}, foot1{0, m(width), 0}, top1{0, m(width), m(3)},
              top0{0, 0, m(3)};
          const std::size_t i = listing == 0   ? b.Shell(9, {foot0, foot1, top1, top0})
                                : listing == 1 ? b.Shell(9, {top1, top0, foot0, foot1})
                                               : b.Shell(9, {foot0, foot1, top0, top1});
          KShell& sh = b.model.Shells[i];
          sh.ShellKind = kShellWall;
          sh.BarDiameter2 = 12;
          sh.CornerResults[1].AsBot1 = 3.0f;
          sh.CornerResults[1].AsTop1 = static_cast<float>(top);
          CadDocument doc;
          DrawPlateSteelResults(doc, b.model, 1, 5, 250);
          const auto texts = Texts(doc);
          ASSERT_EQ(texts.size(), 1u);
          const double byHand = std::min(200.0, width * 1000 / (top / 2 / bar));
          EXPECT_EQ(texts[0]->text, "T12a" + std::to_string(std::lround(byHand)));
          const double shown = std::stod(texts[0]->text.substr(4));
          EXPECT_GE(width * 1000 / shown * bar, top / 2 * (1 - 5e-3)) << texts[0]->text;
        }
}

TEST(PlateSteelResults, PlatesWithoutALabel) {
  Plates p;
  p.Slab(5.236f).BarDiameter1 = 0;                        // no bar diameter
  p.Slab(5.236f).HiddenByRegion = 1;                      // outside the region
  auto line = p.b.Shell(3, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}});  // collinear corners
  p.b.model.Shells[line].ShellKind = kShellSlab;
  p.b.model.Shells[line].BarDiameter1 = 10;
  auto inclined = p.b.Shell(4, {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}});
  p.b.model.Shells[inclined].ShellKind = kShellSlab;
  p.b.model.Shells[inclined].BarDiameter1 = 10;
  EXPECT_TRUE(p.Draw(1).empty());
}

TEST(PlateSteelResults, MoreThanTwoThousandEntitiesDrawNoLabel) {
  Plates p;
  p.Slab(5.236f);
  CadRef ref = 0;
  for (int k = 0; k < 2001; ++k) DrawCircle(p.doc, ref, 0, 0, 1);
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(p.Draw(1).empty());
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Số phần tử vẽ vượt giới hạn.Chọn lại kiểu vẽ theo vùng để hiển thị tên phần tử."});
}

TEST(PlateBarSpacing, AreaAndDiameterGiveTheSpacing) {
  const struct {
    double area, diameter;
    std::optional<double> spacing;
  } cases[] = {
      {5.236, 10, 1000 / (5.236 / (kPi * 100 / 400))},  // 150.0
      {2.0, 10, 200},                                  // 392.7 capped
      {0, 10, 200},                                    // no steel needed
      {-1, 10, 200},
      {5.236, 0, std::nullopt},  // no bar diameter: no spacing
  };
  for (const auto& c : cases) {
    const auto s = PlateBarSpacing(c.area, c.diameter);
    ASSERT_EQ(s.has_value(), c.spacing.has_value()) << c.area;
    if (s) {
      EXPECT_NEAR(*s, *c.spacing, 1e-9) << c.area;
    }
  }
}

// ------------------------------------------------------------ plane views

TEST(ResultLabelsInPlaneViews, EachKindTurnsAsItsPlaneSays) {
  Frame f;
  f.AddBeam();
  auto alongY = f.b.Bar(3, 0, 0, 3, 0, 6, 3);
  f.b.model.Elements[alongY] = f.b.model.Elements[1];
  f.b.model.Elements[alongY].Number = 3;
  f.b.model.Elements[alongY].JointI = f.b.model.Nodes.size() - 2;
  f.b.model.Elements[alongY].JointJ = f.b.model.Nodes.size() - 1;
  f.AddColumn();
  f.Draw(1);
  const CadDocument drawn = f.doc;
  // XY: beam labels lie flat, turned by the plan angle; the bottom label
  // (marker 2) steps down round(1.5 x 250) = 375 along X, right 625 along Y.
  // Column labels keep their plane.
  TurnLabelsToPlane(f.doc, f.b.model, kViewXY);
  const auto before = Texts(drawn), after = Texts(f.doc);
  ASSERT_EQ(after.size(), 10u);
  ExpectPoint(after[0]->normal, 0, 0, 1, "bottom along X");
  ExpectPoint(after[0]->p1, before[0]->p1.x, -375, 2500, "bottom along X");
  ExpectPoint(after[1]->p1, 500, 0, 3000, "top labels stay");
  EXPECT_DOUBLE_EQ(after[3]->rotation, kPi / 2);
  ExpectPoint(after[3]->p1, before[3]->p1.x + 625, before[3]->p1.y, before[3]->p1.z, "bottom along Y");
  for (std::size_t k = 6; k < 10; ++k) EXPECT_EQ(*after[k], *before[k]) << "column label " << k;
  // YZ: every label faces X; left-face column labels (marker 2) rise 200.
  CadDocument yz = drawn;
  TurnLabelsToPlane(yz, f.b.model, kViewYZ);
  const auto turned = Texts(yz);
  for (const CadEntity* t : turned) ExpectPoint(t->normal, 1, 0, 0, t->text);
  EXPECT_DOUBLE_EQ(turned[7]->p1.y, before[7]->p1.y + 200);
  EXPECT_DOUBLE_EQ(turned[6]->p1.y, before[6]->p1.y);

  // Slab steel of selector 3 lies turned by pi/2 in XY.
  Plates p;
  KShell& sh = p.Slab(0);
  sh.BarDiameter2 = 12;
  for (int k = 1; k <= 4; ++k) sh.CornerResults[k].AsBot2 = 7.54f;  // zero steel has no callout
  ASSERT_EQ(p.Draw(3).size(), 1u);
  TurnLabelsToPlane(p.doc, p.b.model, kViewXZ);
  TurnLabelsToPlane(p.doc, p.b.model, kViewXY);
  ExpectPoint(Texts(p.doc)[0]->normal, 0, 0, 1, "slab steel");
  EXPECT_DOUBLE_EQ(Texts(p.doc)[0]->rotation, kPi / 2);
}

}  // namespace
}  // namespace zeb
