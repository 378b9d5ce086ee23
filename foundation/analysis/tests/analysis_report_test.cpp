// Section moments from the solids' stresses and the report <model>.nlm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/files.h"
#include "core/notice.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/tests/engine_test_util.h"
#include "foundation/analysis/tests/foundation_fixture.h"

namespace zeb {
namespace {

using namespace foundationtest;

// Gives every corner of the cap's solids the stress `at(z)` of its level,
// in every slot and all three lists.
template <class F>
void SetStresses(KMong& f, F at) {
  for (KLuoisolid& layer : f.CapLayers)
    for (Ksolid& s : layer.Solids) {
      s.S11.assign(13, {});
      for (int slot = 1; slot <= 12; ++slot)
        for (int c = 1; c <= 8; ++c)
          s.S11[slot][c] = static_cast<float>(at(f.MeshX[s.CornerGridX[c]], f.MeshY[s.CornerGridY[c]],
                                                 f.MeshZ[s.CornerGridZ[c]]));
      s.S22 = s.S11;
      s.S33 = s.S11;
    }
}

struct Built {
  Model model;
  FoundationRun run;
  KMong& f() { return model.Foundations[1]; }
};

// A 2 x 1.6 x 0.8 cap with its column block, meshed 4 x 4 x 2.
Built MakeCap() {
  Built b;
  b.model = TieBeamModel(0, 0, {});
  KMong f = Cap(2, 1.6f, 0.8f);
  f.FoundationKind = kFoundationPileCap;
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  b.model.Foundations = {KMong{}, f};
  BuildAll(b.model, b.f(), b.run, 4, 4, 2);
  return b;
}

TEST(AnalysisReport, StraightStressesGiveTheClosedFormInsideAndNothingAtAFreeFace) {
  Built b = MakeCap();
  KMong& f = b.f();
  // 170 T/m2 at the bottom, -10 at the top (h = 0.8), plus a bending part
  // that grows along X: s = 170 - 225 z - 100 (x + 1)(z - 0.4).
  SetStresses(f, [](double x, double, double z) { return 170 - 225 * z - 100 * (x + 1) * (z - 0.4); });
  ComputeFoundationMoments(b.model, f, b.run.NodeLoads);
  ASSERT_GT(f.SectionCountX(), 2u);
  // M = -∫s (z - 0.4) dA = (225 + 100 (x + 1)) By h^3 / 12, By = 1.6,
  // h^3/12 = 0.042667: 15.36 + 6.8267 (x + 1) at the X section x; the faces
  // x = ±1 are free and carry nothing.
  for (std::size_t s = 1; s <= f.SectionCountX(); ++s) {
    const double x = f.SectionsX[s];
    const double want = std::fabs(std::fabs(x) - 1) < 1e-4 ? 0 : 15.36 + 6.8267 * (x + 1);
    for (int slot : {1, 12}) EXPECT_NEAR(f.MomentsX[slot][s], want, 1e-3) << x;
  }
  // Along Y, over Lx = 2: (225·2 + 100·∫(x + 1)dx = 200)·0.042667 = 27.733.
  for (std::size_t s = 1; s <= f.SectionCountY(); ++s) {
    const double y = f.SectionsY[s];
    EXPECT_NEAR(f.MomentsY[1][s], std::fabs(std::fabs(y) - 0.8) < 1e-4 ? 0 : 27.733, 1e-3) << y;
  }
  EXPECT_EQ(f.CombinedAnalysisDone, 1);
}

TEST(AnalysisReport, BaseStressesAreTheSpringsPressuresOnTheCapBottom) {
  Built b = MakeCap();
  KMong& f = b.f();
  // The solids' own stresses are wild beside a point of support and play no
  // part at the base.
  SetStresses(f, [](double, double, double) { return -5000; });
  // A spring at every bottom node pressing 50 + 20 y T/m2 over the node's
  // share of the 2 x 1.6 bottom. The Y lines -0.8, -0.5, -0.2, 0, 0.2,
  // 0.5, 0.8 give the nodes 0.15, 0.3, 0.25, 0.2, 0.25, 0.3, 0.15 m; the X
  // shares add up to 2 m.
  auto share = [](const std::vector<float>& lines, std::size_t g) {
    double m = 0;
    if (g > 1) m += (lines[g] - lines[g - 1]) / 2.0;
    if (g + 1 < lines.size()) m += (lines[g + 1] - lines[g]) / 2.0;
    return m;
  };
  const std::vector<MeshNode>& base = f.NodeLayers[1].LayerNodes;
  f.BaseSprings.assign(1, KDKbien{});
  for (std::size_t n = 1; n < base.size(); ++n) {
    KDKbien row;
    row.Kind = 1;
    row.Node = base[n].Number;
    row.GridX = base[n].GridX;
    row.GridY = base[n].GridY;
    row.SpringForces.assign(13, ForceRow{});
    const double area = share(f.MeshX, row.GridX) * share(f.MeshY, row.GridY);
    for (int slot = 1; slot <= 12; ++slot)
      row.SpringForces[slot][2] = static_cast<float>((50 + 20 * base[n].Y) * area);
    f.BaseSprings.push_back(row);
  }
  ComputeFoundationMoments(b.model, f, b.run.NodeLoads);
  ASSERT_EQ(f.BaseMoments[1].size(), 2u);
  EXPECT_NEAR(f.BaseLevels[1], 0, 1e-6);  // the cap's bottom
  // Compression negative, as the solids' stresses: -(50 - 16) at y = -0.8,
  // -(50 + 16) at y = 0.8.
  EXPECT_NEAR(f.BaseStressMax[1], -34, 1e-3);
  EXPECT_NEAR(f.BaseStressMin[1], -66, 1e-3);
  // Σ F y = 20 Σ A y^2 = 20 x 2 x 2 (0.15 x 0.64 + 0.3 x 0.25 + 0.25 x
  // 0.04) = 14.48 T.m: the +Y side presses harder, as a base moment of
  // (σ(-By/2) - σ(+By/2)) Lx By^2 / 12 > 0 says.
  EXPECT_NEAR(f.BaseMoments[1][1], 14.48, 1e-3);
  EXPECT_NEAR(f.BaseMoments[12][1], 14.48, 1e-3);
}

// The 2 x 1.6 x 0.8 cap on two 0.3 m piles at (-+0.6, 0), meshed with
// their heads: the soil under the cap presses 10 T/m2 everywhere (each
// node's spring 10 x its share of the bottom), the pile at -0.6 carries
// 40 T and the one at +0.6 20 T over the nine nodes of its head (its edge
// included). The soil's stress is -10 at every node outside the heads;
// the heads press 40 / 0.09 = 444.444 and 20 / 0.09 = 222.222 T/m2. Taken
// together (a head node's spring over its node's share) the heads gave
// stresses of thousands as "base stress", where the soil under the cap
// felt 10.
TEST(AnalysisReport, TheSoilUnderTheCapAndThePileHeadsAreToldApart) {
  Built b;
  b.model = TieBeamModel(0, 0, {});
  Kcoc pile;
  pile.Size = 0.3f;
  b.model.PileTypes = {Kcoc{}, pile};
  KMong f = Cap(2, 1.6f, 0.8f);
  f.FoundationKind = kFoundationPileCap;
  f.PileTypeIndex = 1;
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  for (float x : {-0.6f, 0.6f}) {
    PileRow p;
    p.X = x;
    f.Piles.push_back(p);
  }
  b.model.Foundations = {KMong{}, f};
  b.run.PileHeadSide = 0.3f;
  BuildAll(b.model, b.f(), b.run, 4, 4, 2);
  KMong& cap = b.f();
  std::unordered_map<std::int32_t, double> share;
  for (std::size_t n = 1; n <= cap.CapLayers[1].Count(); ++n) {
    const Ksolid& s = cap.CapLayers[1].Solids[n];
    const double dx = cap.MeshX[s.CornerGridX[3]] - cap.MeshX[s.CornerGridX[1]];
    const double dy = cap.MeshY[s.CornerGridY[5]] - cap.MeshY[s.CornerGridY[3]];
    for (int c : {1, 3, 5, 7}) share[s.Corners[c]] += dx * dy / 4;
  }
  const std::vector<MeshNode>& base = cap.NodeLayers[1].LayerNodes;
  cap.BaseSprings.assign(1, KDKbien{});
  int head_nodes = 0;
  for (std::size_t n = 1; n < base.size(); ++n) {
    KDKbien row;
    row.Kind = 1;
    row.Node = base[n].Number;
    row.GridX = base[n].GridX;
    row.GridY = base[n].GridY;
    row.SpringForces.assign(13, ForceRow{});
    const bool head = std::fabs(std::fabs(base[n].X) - 0.6) <= 0.15 + 1e-4 && std::fabs(base[n].Y) <= 0.15 + 1e-4;
    head_nodes += head;
    const double force = head ? (base[n].X < 0 ? 40.0 : 20.0) / 9 : 10 * share.at(row.Node);
    for (int slot = 1; slot <= 12; ++slot) row.SpringForces[slot][2] = static_cast<float>(force);
    cap.BaseSprings.push_back(row);
  }
  ASSERT_EQ(head_nodes, 18);
  ComputeFoundationMoments(b.model, cap, b.run.NodeLoads);
  for (int slot : {1, 12}) {
    EXPECT_NEAR(cap.BaseStressMax[slot], -10, 1e-4);
    EXPECT_NEAR(cap.BaseStressMin[slot], -10, 1e-4);
    EXPECT_NEAR(cap.PileHeadStressMax[slot], -222.222, 1e-3);
    EXPECT_NEAR(cap.PileHeadStressMin[slot], -444.444, 1e-3);
  }
  TempFolder dir;
  b.model.ModelPath = (dir.path() / "NHA.S2K").string();
  ASSERT_TRUE(WriteFoundationAnalysisReport(b.model));
  const std::vector<std::string> lines = FileLines(dir.path() / "NHA.nlm");
  const auto soil = std::find(lines.begin(), lines.end(), "4. Ung suat dat nen duoi day dai lon nhat va nho nhat (T/m2)");
  ASSERT_NE(soil, lines.end());
  ASSERT_LT(soil + 3, lines.end());
  EXPECT_EQ(soil[1], "   -10.000   -10.000");
  EXPECT_EQ(soil[2], "   Ung suat dau coc lon nhat va nho nhat (T/m2)");
  EXPECT_EQ(soil[3], "  -222.222  -444.444");
}

TEST(AnalysisReport, ANodeOnFourSolidsCountsOnceWithTheMeanOfItsCorners) {
  // Four 1 x 1 x 1 solids around the node 5 at (0, 0, 0).
  KMong f;
  f.MeshX = {0, -1, 0, 1};
  f.MeshY = {0, -1, 0, 1};
  f.MeshZ = {0, 0, 1};
  f.CapLayers.resize(2);
  f.CapLayers[1].Solids.resize(1);
  float value = 10;
  for (std::uint32_t i = 1; i <= 2; ++i)
    for (std::uint32_t j = 1; j <= 2; ++j) {
      Ksolid s;
      // Corners 1, 3, 5, 7 at the bottom; the one at (0, 0) is corner 1
      // of the solid up and right of it, 3 of the one up-left, and so on.
      const std::uint32_t gx[9] = {0, i, i, i + 1, i + 1, i + 1, i + 1, i, i};
      const std::uint32_t gy[9] = {0, j, j, j, j, j + 1, j + 1, j + 1, j + 1};
      s.S11.assign(13, {});
      for (int c = 1; c <= 8; ++c) {
        s.CornerGridX[c] = gx[c];
        s.CornerGridY[c] = gy[c];
        s.CornerGridZ[c] = c % 2 == 1 ? 1 : 2;
        s.Corners[c] = static_cast<std::int32_t>(100 * gx[c] + 10 * gy[c] + s.CornerGridZ[c]);
        const bool centre = gx[c] == 2 && gy[c] == 2 && c % 2 == 1;
        s.S11[1][c] = centre ? value : 1000;
      }
      value += 10;  // 10, 20, 30, 40
      f.CapLayers[1].Solids.push_back(s);
    }
  const std::vector<SectionNode> on_x0 = GatherSectionNodes(f, f.CapLayers, SectionAxis::X, 0, StressKind::S11);
  // Three nodes along Y on each of the two levels.
  ASSERT_EQ(on_x0.size(), 6u);
  int found = 0;
  for (const SectionNode& n : on_x0)
    if (n.Node == 221) {
      ++found;
      EXPECT_EQ(n.Count[1], 4);
      EXPECT_DOUBLE_EQ(n.Value(1), 25);
    }
  EXPECT_EQ(found, 1);
}

TEST(AnalysisReport, NodesWithinATenthOfAMillimetreFormOneLevel) {
  SectionNode a, b, c;
  a.Z = 0;
  b.Z = 0.00005;
  c.Z = 0.5;
  a.Sum[1] = 10;
  b.Sum[1] = 20;
  c.Sum[1] = 99;
  a.Count[1] = b.Count[1] = c.Count[1] = 1;
  const std::vector<SectionNode> nodes = {a, b, c};
  EXPECT_DOUBLE_EQ(LevelValueAt(nodes, 1, SectionAxis::Z, 0), 15);
  EXPECT_DOUBLE_EQ(LevelValueAt(nodes, 1, SectionAxis::Z, 0.5), 99);
  EXPECT_DOUBLE_EQ(LevelValueAt(nodes, 1, SectionAxis::Z, 0.25), 0);  // no level there
  EXPECT_DOUBLE_EQ(SectionMoment(120, -60, 1.6, 0.8), 15.36);
  EXPECT_EQ(SectionMoment(1, 0, 1, 0), 0);
}

// A pile is weighed against its capacities exactly: 60.05 T on a pile of
// 60 T is over it by 0.05 T, a pull of 10.02 T over the 10 T it holds; at
// 60 and 10 exactly both hold. A type without uplift capacity holds no pull
// of 0.5 T, but a force within a thousandth of the largest (0.01 of 60) is
// round-off. A type that gives no capacity at all has nothing to weigh.
TEST(AnalysisReport, PilesAreWeighedExactlyAgainstTheirCapacities) {
  const struct {
    float compression, uplift, largest, smallest;
    bool over;
  } cases[] = {{60, 10, 60.05f, 0, true},    {60, 10, 60, -10.02f, true}, {60, 10, 60, -10, false},
               {60, 0, 50, -0.5f, true},     {60, 0, 60, -0.01f, false},  {0, 0, 60, -20, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.compression << " " << c.uplift << " " << c.largest << " " << c.smallest);
    Model model;
    model.Boreholes.resize(2);
    Kcoc pile;
    pile.CapacityMethod = 5;  // given
    pile.CompressionCapacity = c.compression;
    pile.UpliftCapacity = c.uplift;
    model.PileTypes = {Kcoc{}, pile};
    KMong f;
    f.CombinedAnalysisDone = 1;
    f.BoreholeIndex = 1;
    f.PileTypeIndex = 1;
    f.Piles.resize(3);
    f.PileForceMax = {0, c.largest, 30};
    f.PileForceMin = {0, c.smallest, 30};
    model.Foundations = {KMong{}, f};
    EXPECT_EQ(!PilesBeyondCapacity(model, 1).empty(), c.over) << PilesBeyondCapacity(model, 1);
  }
}

TEST(AnalysisReport, FileBlocksByHand) {
  TempFolder dir;
  Model model;
  model.ModelPath = (dir.path() / "NHA.S2K").string();
  KMong analysed;
  analysed.CombinedAnalysisDone = 1;
  analysed.SectionsX = {0, 12.5f};
  analysed.MomentsX.assign(13, {0, -1234567.25f});
  analysed.SectionsY = {0, -0.5f, 0.5f};
  analysed.MomentsY.assign(13, {0, 1.0f, 2.0f});
  analysed.BaseLevels = {0, 0.05f};
  analysed.BaseMoments.assign(13, {0, -3.25f});
  analysed.BaseStressMax.assign(13, 40);
  analysed.BaseStressMin.assign(13, -0.0004f);
  analysed.PileHeadStressMax.assign(13, -90);
  analysed.PileHeadStressMin.assign(13, -120.5f);
  analysed.Piles.resize(2);  // one pile: its head's line is written
  analysed.TieBeamModels.resize(2);
  analysed.TieBeamModels[1].SectionPositions = {0, 1, 2, 3};
  analysed.TieBeamModels[1].Moments.assign(13, {0, 4, 5, 6});
  KMong never = analysed;  // the same lists, but never analysed
  never.CombinedAnalysisDone = 0;
  never.TieBeamModels.clear();
  model.Foundations = {KMong{}, analysed, never};
  ASSERT_TRUE(WriteFoundationAnalysisReport(model));
  std::string text;
  ASSERT_TRUE(ReadFileText(dir.path() / "NHA.nlm", text));
  EXPECT_EQ(text,
            "Dai coc: 1\r\n"
            "1. Mo men song song X: x (m), M (T.m)\r\n"
            "Truong hop tai: 1\r\n"
            // -1234567.250 is wider than its 10 characters: it takes the
            // room it needs after a blank, so the two numbers stay apart.
            "    12.500 -1234567.250\r\n"
            "2. Mo men song song Y: y (m), M (T.m)\r\n"
            "Truong hop tai: 1\r\n"
            "    -0.500     1.000\r\n"
            "     0.500     2.000\r\n"
            "3. Mo men day mong: z (m), M (T.m)\r\n"
            "Truong hop tai: 1\r\n"
            "     0.050    -3.250\r\n"
            "4. Ung suat dat nen duoi day dai lon nhat va nho nhat (T/m2)\r\n"
            "    40.000    -0.000\r\n"
            "   Ung suat dau coc lon nhat va nho nhat (T/m2)\r\n"
            "   -90.000  -120.500\r\n"
            "   Luc dau coc lon nhat, nho nhat; suc chiu nen, suc chiu nho (T)\r\n"
            "5. He giang: vi tri (m), M (T.m)\r\n"
            // Where the load goes beside the piles: this cap has neither a
            // column nor springs, so every share is 0.
            "   Tai trong; coc va nen duoi dai; nen duoi giang; dau giang giu co dinh (T)\r\n"
            "     0.000     0.000     0.000     0.000\r\n"
            "Giang mong: 1\r\n"
            "Truong hop tai: 1\r\n"
            "     1.000     4.000\r\n"
            "     2.000     5.000\r\n"
            "     3.000     6.000\r\n"
            "Dai coc: 2\r\n"
            "1. Mo men song song X: x (m), M (T.m)\r\n"
            "Truong hop tai: 1\r\n"
            "2. Mo men song song Y: y (m), M (T.m)\r\n"
            "Truong hop tai: 1\r\n"
            "3. Mo men day mong: z (m), M (T.m)\r\n"
            "Truong hop tai: 1\r\n"
            "4. Ung suat dat nen duoi day dai lon nhat va nho nhat (T/m2)\r\n"
            "   Ung suat dau coc lon nhat va nho nhat (T/m2)\r\n"
            "   Luc dau coc lon nhat, nho nhat; suc chiu nen, suc chiu nho (T)\r\n"
            "5. He giang: vi tri (m), M (T.m)\r\n");
}

TEST(AnalysisReport, AReportThatCannotBeWrittenIsTold) {
  TempFolder dir;
  Model model;
  model.ModelPath = (dir.path() / "gone" / "NHA.S2K").string();
  model.Foundations.resize(2);
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(WriteFoundationAnalysisReport(model));
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Không ghi được tệp tin: " + (dir.path() / "gone" / "NHA.nlm").string()});
}

}  // namespace
}  // namespace zeb
