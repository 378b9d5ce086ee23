#include "foundation/analysis/foundation_model.h"
#include "foundation/analysis/tests/foundation_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace zeb {
namespace {

using namespace foundationtest;

std::vector<float> Lines(std::initializer_list<float> v) {
  std::vector<float> out(1, 0.0f);
  out.insert(out.end(), v);
  return out;
}

void ExpectLines(const std::vector<float>& got, std::vector<float> want) {
  ASSERT_EQ(got.size(), want.size() + 1);
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(got[i + 1], want[i], 1e-5) << "line " << i + 1;
}

std::map<std::int32_t, const MeshNode*> NodeIndex(const KMong& f) {
  std::map<std::int32_t, const MeshNode*> index;
  for (std::size_t i = 1; i < f.NodeLayers.size(); ++i)
    for (std::size_t n = 1; n < f.NodeLayers[i].LayerNodes.size(); ++n)
      index[f.NodeLayers[i].LayerNodes[n].Number] = &f.NodeLayers[i].LayerNodes[n];
  return index;
}

template <class F>
void ForEachSolid(const KMong& f, F visit) {
  auto groups = [&](const std::vector<KLuoisolid>& layers) {
    for (std::size_t g = 1; g < layers.size(); ++g)
      for (std::size_t s = 1; s < layers[g].Solids.size(); ++s) visit(layers[g].Solids[s]);
  };
  groups(f.CapLayers);
  for (std::size_t b = 1; b < f.ColumnBlocks.size(); ++b) groups(f.ColumnBlocks[b].Layers);
  for (std::size_t t = 1; t < f.TieBeamModels.size(); ++t) groups(f.TieBeamModels[t].Layers);
}

TEST(FoundationMesh, GapsFillInEqualPartsWithoutSlivers) {
  struct Case {
    std::vector<float> lines;
    float spacing;
    std::vector<float> want;
  } cases[] = {
      // A gap of exactly s gets nothing; 1.0 gets its middle; 1.004 is
      // halved, since 0.004 is not above s / 100; 1.006 takes three parts of
      // 0.3353, where steps of s from the left left a 0.006 sliver.
      {Lines({0, 0.5f}), 0.5f, {0, 0.5f}},
      {Lines({0, 1.0f}), 0.5f, {0, 0.5f, 1.0f}},
      {Lines({0, 1.004f}), 0.5f, {0, 0.502f, 1.004f}},
      {Lines({0, 1.006f}), 0.5f, {0, 1.006f / 3, 2 * 1.006f / 3, 1.006f}},
      // Piles at ±0.6 of a 2 m cap with s = 1/3: each 0.4 gap in two halves.
      {Lines({-1, -0.6f, -0.2f, 0.2f, 0.6f, 1}), 1.0f / 3, {-1, -0.8f, -0.6f, -0.4f, -0.2f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
  };
  for (const Case& c : cases) ExpectLines(FillMeshGaps(c.lines, c.spacing), c.want);
}

TEST(FoundationMesh, PlainCapIsMeshedSymmetrically) {
  KMong f = Cap(2, 2, 1);
  FoundationRun run;
  run.MeshSpacing = 0.4f;
  PhatSinhLuoiX(f, run);
  // Each half (1.0 m) in three parts of 1/3, the centre line kept.
  ExpectLines(f.MeshX, {-1.0f, -2.0f / 3, -1.0f / 3, 0, 1.0f / 3, 2.0f / 3, 1.0f});
  EXPECT_EQ(f.SectionsX, f.MeshX);  // every line lies within the cap
}

TEST(FoundationMesh, LinesOfPilesBlocksAndColumnAxis) {
  KMong f = Cap(3, 2, 1, 0.3f, 0);
  f.ColumnBlocks.push_back(Block(0.3f, 0, 0.4f, 0.4f, 2));
  PileRow pile;
  pile.X = 0.1f + 5e-5f;  // 5e-5 beside the block's left edge: no new line
  f.Piles.push_back(pile);
  pile.X = -1.0f;
  f.Piles.push_back(pile);
  FoundationRun run;
  run.MeshSpacing = 10;  // no filling
  PhatSinhLuoiX(f, run);
  ExpectLines(f.MeshX, {-1.5f, -1.0f, 0, 0.1f + 5e-5f, 0.3f, 0.5f, 1.5f});
  // With 0.3 m pile heads their edges too: -1.15 and -0.85 around the
  // pile at -1, -0.04995 and 0.25005 around the one at 0.10005.
  run.PileHeadSide = 0.3f;
  PhatSinhLuoiX(f, run);
  ExpectLines(f.MeshX, {-1.5f, -1.15f, -1.0f, -0.85f, -0.05f + 5e-5f, 0, 0.1f + 5e-5f, 0.25f + 5e-5f, 0.3f, 0.5f, 1.5f});
}

TEST(FoundationMesh, PileHeadIsASquareOfThePilesArea) {
  Model model;
  KMong f;
  EXPECT_EQ(PileHeadSide(model, f), 0);  // no pile type
  Kcoc square, round;
  square.Size = 0.35f;
  round.Size = 0.4f;
  round.PileShape = 1;
  model.PileTypes = {Kcoc{}, square, round};
  f.PileTypeIndex = 1;
  EXPECT_NEAR(PileHeadSide(model, f), 0.35, 1e-6);
  // A 0.4 m round pile: pi 0.2^2 = 0.12566 m2, a square of 0.35449 m.
  f.PileTypeIndex = 2;
  EXPECT_NEAR(PileHeadSide(model, f), 0.35449, 1e-5);
  f.PileTypeIndex = 3;
  EXPECT_EQ(PileHeadSide(model, f), 0);
}

TEST(FoundationMesh, ZLevels) {
  KMong f = Cap(2, 2, 1);
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 2));
  Kgiang beam;
  beam.TopLevel = 0.8f;
  beam.Depth = 0.5f;
  f.TieBeamModels = {Kgiang{}, beam};
  FoundationRun run;
  run.MeshSpacing = 0.5f;
  run.WithFrame = true;
  PhatSinhLuoiZ(f, run);
  // The cap's depth in layers of at most the spacing, no 0.05 sliver; the
  // base level is the cap's bottom, where its springs act.
  ExpectLines(f.MeshZ, {0, 0.5f, 1});
  ExpectLines(f.BaseLevels, {0});
  // Alone: beam levels 0.3 and 0.8, block levels 2 and 3; below the cap top
  // the spacing is 0.5, above it a quarter of the block height.
  run.WithFrame = false;
  PhatSinhLuoiZ(f, run);
  ExpectLines(f.MeshZ, {0, 0.3f, 0.8f, 1, 1.5f, 2, 2.5f, 3});
  ExpectLines(f.BaseLevels, {0});
}

TEST(FoundationMesh, TieBeamSectionsBeyondTheCap) {
  KMong f = Cap(2, 2, 1);
  Kgiang out, back, inside;
  out.Width = back.Width = inside.Width = 0.2f;
  out.StartX = 1;
  out.EndX = 5;
  back.StartX = -1;
  back.EndX = -4;
  inside.EndX = 0.5f;
  f.TieBeamModels = {Kgiang{}, out, back, inside};
  FoundationRun run;
  run.MeshSpacing = 10;
  PhatSinhLuoiX(f, run);
  ExpectLines(f.TieBeamModels[1].SectionPositions, {1, 3, 5});
  ExpectLines(f.TieBeamModels[2].SectionPositions, {-4, -2.5f, -1});
  EXPECT_EQ(f.TieBeamModels[3].SectionCount(), 0u);
  ExpectLines(f.SectionsX, {-1, -0.9f, -0.1f, 0, 0.1f, 0.5f, 0.9f, 1});
}

TEST(FoundationNodes, NumberingAndTheSupportJoint) {
  Model model;
  model.Nodes.resize(2);
  model.Nodes[1].Number = 7;
  for (bool joint_on_grid : {false, true}) {
    KMong f = Cap(2, 2, 1, joint_on_grid ? 0.0f : 0.25f, 0);
    f.MeshX = Lines({-1, 0, 1});
    f.MeshY = Lines({0, 1});
    f.MeshZ = Lines({0, 1});
    FoundationRun run;
    run.NextNodeNumber = 100;
    GenerateFoundationNodes(model, f, run);
    ASSERT_EQ(f.NodeLayers.size(), 3u);
    std::vector<std::int32_t> numbers;
    for (int i = 1; i <= 2; ++i)
      for (std::size_t n = 1; n <= 6; ++n) numbers.push_back(f.NodeLayers[i].LayerNodes[n].Number);
    const MeshNode& n3 = f.NodeLayers[1].LayerNodes[3];
    EXPECT_EQ(n3.Number, 103);  // (j = 2, k = 1): (2 - 1) * 2 + 1
    EXPECT_EQ(std::tie(n3.GridX, n3.GridY, n3.GridZ), std::make_tuple(2u, 1u, 1u));
    EXPECT_DOUBLE_EQ(n3.X, 0);
    EXPECT_EQ(run.NextNodeNumber, 112);
    const MeshNode& top = f.NodeLayers[2].LayerNodes[3];
    if (joint_on_grid) {
      EXPECT_EQ(top.Number, 7);
      EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 109), 0);
    } else {
      EXPECT_EQ(top.Number, 109);
      std::vector<std::int32_t> want(12);
      for (int i = 0; i < 12; ++i) want[i] = 101 + i;
      EXPECT_EQ(numbers, want);
    }
  }
}

TEST(FoundationSolids, CapBricksInLevelOrder) {
  Model model;
  model.Nodes.resize(2);
  model.Nodes[1].Number = 7;
  KMong f = Cap(2, 2, 1);
  f.MeshX = Lines({-1, 0, 1});
  f.MeshY = Lines({-1, 0, 1});
  f.MeshZ = Lines({0, 0.05f, 0.5f, 1});
  FoundationRun run;
  run.NextNodeNumber = 100;  // after the model's joints
  run.SolidElementCounter = 10;
  GenerateFoundationNodes(model, f, run);
  GenerateCapSolids(f, run);
  ASSERT_EQ(f.CapLayerCount(), 3u);
  std::int32_t number = 10;
  for (std::size_t g = 1; g <= 3; ++g) {
    ASSERT_EQ(f.CapLayers[g].Count(), 4u);
    for (std::size_t s = 1; s <= 4; ++s) {
      const Ksolid& solid = f.CapLayers[g].Solids[s];
      EXPECT_EQ(solid.Number, ++number);
      // X inner: solids 1, 3 start at X line 1, solids 2, 4 at line 2.
      EXPECT_EQ(solid.CornerGridX[1], s % 2 == 1 ? 1u : 2u);
      EXPECT_EQ(solid.CornerGridY[1], s <= 2 ? 1u : 2u);
      EXPECT_EQ(solid.CornerGridZ[1], g);
      const auto nodes = NodeIndex(f);
      auto at = [&](int c) { return nodes.at(solid.Corners[c]); };
      const double volume = (at(3)->X - at(1)->X) * (at(5)->Y - at(1)->Y) *
                            (at(2)->Z - at(1)->Z);
      EXPECT_GT(volume, 0);
      // The corner table: 8 is the far top corner of 1.
      EXPECT_EQ(at(8)->GridX, at(1)->GridX + 1);
      EXPECT_EQ(at(8)->GridY, at(1)->GridY + 1);
      EXPECT_EQ(at(8)->GridZ, at(1)->GridZ + 1);
    }
  }
  // The first group is the 0.05 m layer; the cap top centre is the joint.
  EXPECT_EQ(f.CapLayers[3].Solids[1].Corners[8], 7);
  EXPECT_EQ(f.CapLayers[1].Solids[1].Corners[1], 101);  // node 1 of layer 1
}

TEST(FoundationSolids, ColumnBlockEdgesUseOneMargin) {
  // Cells whose far line lies 0.0005 inside a block edge: the same on the
  // low and the high X edge, as along Y.
  Model model;
  model.Nodes.resize(2);
  KMong f = Cap(2, 2, 1);
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  f.MeshX = Lines({-1, -0.2f, -0.1995f, 0, 0.1995f, 0.2f, 1});
  f.MeshY = Lines({-1, -0.2f, 0.2f, 1});
  f.MeshZ = Lines({0, 1, 2});
  FoundationRun run;
  GenerateFoundationNodes(model, f, run);
  GenerateColumnBlockSolids(f, run);
  const KLuoisolid& layer = f.ColumnBlocks[1].Layers[1];
  std::vector<std::uint32_t> left;
  for (std::size_t s = 1; s <= layer.Count(); ++s) left.push_back(layer.Solids[s].CornerGridX[1]);
  EXPECT_EQ(left, (std::vector<std::uint32_t>{2, 3, 4, 5}));
}

// The tributary length of mesh line g (1-based) of `lines`.
double Tributary(const std::vector<float>& lines, std::uint32_t g) {
  double m = 0;
  if (g > 1) m += (lines[g] - lines[g - 1]) / 2.0;
  if (g + 1 < lines.size()) m += (lines[g + 1] - lines[g]) / 2.0;
  return m;
}

TEST(FoundationLoads, BlockFootSharesAndCouples) {
  KMong f = Cap(2, 2, 1);
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  // The support's reactions on the column: the column pushes the cap with
  // their opposites, FZ down.
  f.ColumnBlocks[1].BlockLoads[1] = {1, 2, 30, 0, 0, 0};
  f.ColumnBlocks[1].BlockLoads[2] = {0, 0, 0, 0, 4, 0};  // moment about Y
  f.ColumnBlocks[1].BlockLoads[3] = {0, 0, 0, 6, 0, 0};  // moment about X
  Model model = TieBeamModel(0, 0, {});
  FoundationRun run;
  BuildAll(model, f, run, 10, 10, 2);  // lines at -0.2, 0, 0.2 under the block
  const auto nodes = NodeIndex(f);
  // The weight of cap and fill, Lx Ly Df 2 = 2 x 2 x 1.5 x 2 = 12 T, is a
  // uniform 3 T/m2 on the cap's top: each top node takes 3 x its
  // tributary area, and the whole acts at the cap's centre.
  const double q = 12.0 / 4;
  double weight = 0, weight_x = 0, weight_y = 0;
  std::size_t foot = 0;
  for (std::size_t e = 1; e <= run.NodeLoadCount(); ++e) {
    const KtaiNut& load = run.NodeLoads[e];
    const MeshNode& n = *nodes.at(load.Node);
    EXPECT_NEAR(n.Z, 1.0, 1e-6);
    const double w = q * Tributary(f.MeshX, n.GridX) * Tributary(f.MeshY, n.GridY);
    weight += w;
    weight_x += w * n.X;
    weight_y += w * n.Y;
    const bool under = std::abs(n.X) < 0.2 + 1e-4 && std::abs(n.Y) < 0.2 + 1e-4;
    foot += under;
    // Centre 1/4, mid-edge 1/8, corner 1/16 of the column's loads.
    const int edges = (std::abs(n.X) > 0.1) + (std::abs(n.Y) > 0.1);
    const double a = !under ? 0 : edges == 0 ? 0.25 : edges == 1 ? 0.125 : 0.0625;
    EXPECT_NEAR(load.Loads[1][0], -1 * a, 1e-6);
    EXPECT_NEAR(load.Loads[1][1], -2 * a, 1e-6);
    EXPECT_NEAR(load.Loads[1][2], 30 * a + w, 1e-5);
    // Sum a x^2 = 2 sides * 1/4 * 0.2^2 = 0.02: the support's MY 4 means the
    // column turns the cap by -4 about Y, pressing its -X side: a corner at
    // -X gets 4 * 1/16 * 0.2 / 0.02 = 2.5 more, a mid-edge 5. Its MX 6 turns
    // the cap by -6 about X, pressing the +Y side.
    const double sxx = 0.02;
    EXPECT_NEAR(load.Loads[2][2], w - 4 * a * n.X / sxx, 1e-5);
    EXPECT_NEAR(load.Loads[3][2], w + 6 * a * n.Y / sxx, 1e-5);
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(load.Loads[slot][3], 0);
      EXPECT_EQ(load.Loads[slot][4], 0);
      EXPECT_EQ(load.Loads[slot][5], 0);
    }
  }
  EXPECT_EQ(foot, 9u);
  EXPECT_NEAR(weight, 12, 1e-9);
  EXPECT_NEAR(weight_x, 0, 1e-9);
  EXPECT_NEAR(weight_y, 0, 1e-9);
}

// The weight of cap and fill acts at the cap's centre wherever the column
// stands: a column 0.6 right of the centre of the 2 x 2 x 1 cap, 30 T down;
// the loads' moment about the cap's centre is 30 x 0.6 = 18 T.m (taken at
// the column, the 12 T of weight added 12 x 0.6 = 7.2 more).
TEST(FoundationLoads, TheCapsWeightActsAtItsCentre) {
  KMong f = Cap(2, 2, 1, 0.6f, 0);
  f.ColumnBlocks.push_back(Block(0.6f, 0, 0.4f, 0.4f, 1));
  f.ColumnBlocks[1].BlockLoads[1] = {0, 0, 30, 0, 0, 0};
  Model model = TieBeamModel(0, 0, {});
  FoundationRun run;
  BuildAll(model, f, run, 10, 10, 2);
  const auto nodes = NodeIndex(f);
  double down = 0, turn = 0;
  for (std::size_t e = 1; e <= run.NodeLoadCount(); ++e) {
    down += run.NodeLoads[e].Loads[1][2];
    turn += run.NodeLoads[e].Loads[1][2] * nodes.at(run.NodeLoads[e].Node)->X;
  }
  EXPECT_NEAR(down, 42, 1e-4);
  EXPECT_NEAR(turn, 18, 1e-4);
}

// A 30 x 40 column (width 0.30, depth 0.40) on a 2 x 2 x 1 m cap, its block
// as the reaction combination makes it: BlockSize1 the section's width,
// BlockSize2 its depth, BlockRotation the column's axis angle. The depth lies
// along the local axis 2, which runs along X at angle 0: the block spans
// -0.20..0.20 along X and -0.15..0.15 along Y. Turned by 90 (or 270) the axis
// 2 runs along Y, so the 0.30 lies along X, faces at x = +-0.15, and the 0.40
// along Y (the mesh took 0.40 along X whatever the angle: faces at +-0.20);
// a half turn lays it as at 0. The mesh is orthogonal: 30 degrees lies as 0,
// 120 as 90. A round column of 0.40 stands as the square of its area, as the
// cap design takes it: sqrt(pi 0.4^2 / 4) = 0.35449 a side (its block had
// no side along Y: no solids, and its loads were lost). Whichever way, the
// foot carries the whole column: FZ 30 + W (2 x 2 x Df 1.5 x 2 = 12) = 42 T.
TEST(FoundationSolids, ColumnBlockLiesByTheColumnsAxes) {
  struct Case {
    std::uint8_t shape;
    float angle;
    double sizeX, sizeY;
  } const cases[] = {
      {kShapeRectangle, 0, 0.40, 0.30},    {kShapeRectangle, 90, 0.30, 0.40},  {kShapeRectangle, 180, 0.40, 0.30},
      {kShapeRectangle, 270, 0.30, 0.40},  {kShapeRectangle, -90, 0.30, 0.40}, {kShapeRectangle, 30, 0.40, 0.30},
      {kShapeRectangle, 120, 0.30, 0.40},  {kShapeRound, 0, 0.35449, 0.35449}, {kShapeRound, 90, 0.35449, 0.35449},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << int(c.shape) << ", angle " << c.angle);
    KMong f = Cap(2, 2, 1);
    Kcotmong block = Block(0, 0, 0.40f, c.shape == kShapeRound ? 0 : 0.30f, 1);
    block.BlockShape = c.shape;
    block.BlockRotation = c.angle;
    block.BlockLoads[1] = {0, 0, 30, 0, 0, 0};
    f.ColumnBlocks.push_back(block);
    Model model = TieBeamModel(0, 0, {});
    FoundationRun run;
    BuildAll(model, f, run, 4, 4, 2);
    double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
    const KLuoisolid& foot = f.ColumnBlocks[1].Layers[1];
    ASSERT_GT(foot.Count(), 0u);
    for (std::size_t s = 1; s <= foot.Count(); ++s)
      for (int corner = 1; corner <= 8; ++corner) {
        const double at[2] = {f.MeshX[foot.Solids[s].CornerGridX[corner]],
                              f.MeshY[foot.Solids[s].CornerGridY[corner]]};
        for (int a = 0; a < 2; ++a) {
          lo[a] = std::min(lo[a], at[a]);
          hi[a] = std::max(hi[a], at[a]);
        }
      }
    EXPECT_NEAR(lo[0], -c.sizeX / 2, 1e-5);
    EXPECT_NEAR(hi[0], c.sizeX / 2, 1e-5);
    EXPECT_NEAR(lo[1], -c.sizeY / 2, 1e-5);
    EXPECT_NEAR(hi[1], c.sizeY / 2, 1e-5);
    // The faces are sections of the cap's report.
    auto has = [](const std::vector<float>& lines, double v) {
      return std::any_of(lines.begin() + 1, lines.end(), [v](float l) { return std::abs(l - v) < 1e-5; });
    };
    EXPECT_TRUE(has(f.SectionsX, c.sizeX / 2) && has(f.SectionsX, -c.sizeX / 2));
    EXPECT_TRUE(has(f.SectionsY, c.sizeY / 2) && has(f.SectionsY, -c.sizeY / 2));
    double fz = 0;
    for (std::size_t e = 1; e <= run.NodeLoadCount(); ++e) fz += run.NodeLoads[e].Loads[1][2];
    EXPECT_NEAR(fz, 42, 1e-4);
  }
}

TEST(FoundationLoads, NoColumnBlockNoLoads) {
  KMong f = Cap(2, 2, 1);
  Model model = TieBeamModel(0, 0, {});
  FoundationRun run;
  BuildAll(model, f, run, 4, 4, 2);
  EXPECT_EQ(run.NodeLoadCount(), 0u);
  EXPECT_GT(f.CapLayerCount(), 0u);
}

TEST(FoundationLoads, NodeNumbersPast16Bits) {
  // Node numbers 65536 apart are different nodes.
  KMong f = Cap(2, 2, 1);
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  f.ColumnBlocks[1].BlockLoads[1] = {0, 0, 10, 0, 0, 0};
  Model model = TieBeamModel(0, 0, {});
  model.Nodes[1].Number = 131072 + 7;  // 7 on 16 bits
  FoundationRun run;
  run.NextNodeNumber = 65500;
  BuildAll(model, f, run, 10, 10, 2);
  // The column's foot and the weight on the cap's top: every top node.
  ASSERT_GT(run.NodeLoadCount(), 9u);
  std::set<std::int32_t> distinct;
  for (std::size_t e = 1; e <= run.NodeLoadCount(); ++e) {
    EXPECT_GT(run.NodeLoads[e].Node, 65535);
    distinct.insert(run.NodeLoads[e].Node);
  }
  EXPECT_EQ(distinct.size(), run.NodeLoadCount());
}

TEST(FoundationTieBeams, LayoutFromTheCapFace) {
  // Support joint at (10, 20); column 0.3 off the cap centre along X.
  Model model = TieBeamModel(10, 20, {{15, 20}, {6, 20}, {10, 25}, {12, 22}});
  model.TieBeams[1].EccentricityKind = 1;  // on the joint's axis, as kind 0
  model.TieBeams[2].EccentricityKind = 2;  // flush with the +Y face
  model.TieBeams[3].EccentricityKind = 4;  // offset by its eccentricity
  model.TieBeams[3].Eccentricity = 0.1f;
  // A beam that does not reach the joint adds no model.
  Kpt other = model.Elements[1];
  other.JointI = 2;
  model.Elements.push_back(other);
  KDamGiang away = model.TieBeams[1];
  away.Element = 5;
  model.TieBeams.push_back(away);
  KMong f = Cap(2, 3, 1, 0.3f, 0);
  BuildTieBeamModels(model, f);
  ASSERT_EQ(f.TieBeamModelCount(), 4u);
  const Kgiang& east = f.TieBeamModels[1];
  EXPECT_FLOAT_EQ(east.StartX, 1);
  EXPECT_FLOAT_EQ(east.EndX, 5.3f);
  EXPECT_FLOAT_EQ(east.StartY, 0);
  EXPECT_FLOAT_EQ(east.Width, 0.3f);
  EXPECT_FLOAT_EQ(east.Depth, 0.5f);
  EXPECT_FLOAT_EQ(east.SubgradeModulus, 100);
  EXPECT_EQ(east.TieBeamIndex, 1u);
  const Kgiang& west = f.TieBeamModels[2];
  EXPECT_FLOAT_EQ(west.StartX, -1);
  EXPECT_FLOAT_EQ(west.EndX, -3.7f);
  EXPECT_FLOAT_EQ(west.StartY, 1.5f - 0.15f);
  EXPECT_FLOAT_EQ(west.EndY, 1.5f - 0.15f);
  const Kgiang& north = f.TieBeamModels[3];
  EXPECT_FLOAT_EQ(north.StartY, 1.5f);
  EXPECT_FLOAT_EQ(north.EndY, 5);
  EXPECT_FLOAT_EQ(north.StartX, 0.4f);  // column axis 0.3 + offset 0.1
  const Kgiang& skew = f.TieBeamModels[4];
  EXPECT_EQ(std::tie(skew.StartX, skew.StartY, skew.EndX, skew.EndY),
            std::make_tuple(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST(FoundationTieBeams, EndRestraintsAtTheFarFace) {
  Model model = TieBeamModel(0, 0, {{5, 0}, {0.5f, 0}});
  KMong f = Cap(2, 2, 1);
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  FoundationRun run;
  BuildAll(model, f, run, 4, 4, 2);
  const auto nodes = NodeIndex(f);
  const Kgiang& beam = f.TieBeamModels[1];
  std::set<std::int32_t> end_nodes;
  ForEachSolid(f, [&](const Ksolid& s) {
    for (int c = 1; c <= 8; ++c)
      if (nodes.count(s.Corners[c]) && std::abs(nodes.at(s.Corners[c])->X - 5) < 1e-6)
        end_nodes.insert(s.Corners[c]);
  });
  std::set<std::int32_t> restrained;
  for (std::size_t r = 1; r <= beam.ConditionCount(); ++r)
    if (beam.Conditions[r].Kind == 0) {
      restrained.insert(beam.Conditions[r].Node);
      EXPECT_EQ(beam.Conditions[r].Dof, (std::array<double, 6>{1, 1, 1, 0, 0, 0}));
    }
  // Lines -0.15, 0, 0.15 across the beam; levels 0.5, 1: six end nodes.
  EXPECT_EQ(end_nodes.size(), 6u);
  EXPECT_EQ(restrained, end_nodes);
  // A beam that ends inside the cap's plan has no solids and no rows.
  EXPECT_EQ(f.TieBeamModels[2].ConditionCount(), 0u);
  // A second pass keeps the rows once each and switches the springs off.
  run.IterationNo = 2;
  SetColumnBlockBoundary(f);
  SetTieBeamSprings(f, run);
  SetTieBeamEndRestraints(model, f);
  std::size_t rows = 0;
  for (std::size_t r = 1; r <= beam.ConditionCount(); ++r) {
    if (beam.Conditions[r].Kind == 0) ++rows;
    else EXPECT_DOUBLE_EQ(beam.Conditions[r].Dof[2], 0.000001);
  }
  EXPECT_EQ(rows, 6u);
}

TEST(FoundationTieBeams, SpringsOnEitherCapFace) {
  // A beam each way along X: the nodes on the -X face get springs as the
  // nodes on the +X face do. One division each way, so that no gap is
  // filled and the two sides mesh alike.
  Model model = TieBeamModel(0, 0, {{4, 0}, {-4, 0}}, 0.6f);
  KMong f = Cap(2, 2, 1);
  FoundationRun run;
  BuildAll(model, f, run, 1, 1, 2);
  const auto nodes = NodeIndex(f);
  std::map<long, double> by_x[3];  // spring stiffness summed per X line
  for (std::size_t t = 1; t <= 2; ++t) {
    const double sign = t == 1 ? 1 : -1;
    double total = 0;
    for (std::size_t r = 1; r <= f.TieBeamModels[t].ConditionCount(); ++r) {
      const KDKbien& row = f.TieBeamModels[t].Conditions[r];
      if (row.Kind != 1) continue;
      by_x[t][std::lround(sign * nodes.at(row.Node)->X * 1e4)] += row.Dof[2];
      total += row.Dof[2];
    }
    // From the face at 1 to the end at 4, 0.3 wide, k = 100: 90.
    EXPECT_NEAR(total, 3 * 0.3 * 100, 1e-3) << "beam " << t;
    // On the face: cells 0.15 long and 0.15 wide either side of the axis
    // give 0.15 * 0.15 * 100 / 4 = 0.5625 to each corner, four corners.
    EXPECT_NEAR(by_x[t][10000], 4 * 0.5625, 1e-4) << "beam " << t;
  }
  ASSERT_EQ(by_x[1].size(), by_x[2].size());
  for (const auto& [x, k] : by_x[1]) EXPECT_NEAR(by_x[2][x], k, 1e-4) << x;
}

TEST(FoundationConditions, PlanSupportOnlyWhereTheUserLeftItFree) {
  Model model = TieBeamModel(0, 0, {});
  KMong f = Cap(2, 2, 1);
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  FoundationRun run;
  BuildAll(model, f, run, 4, 4, 2);
  const auto nodes = NodeIndex(f);
  const auto& rows = f.ColumnBlocks[1].Conditions;
  // Free top: UX and UY under the column axis, UY at the far base node on
  // its Y line, after the four top rows left as the user set them.
  // The block's top is 2 x 2 cells: 9 top nodes.
  ASSERT_EQ(f.ColumnBlocks[1].ConditionCount(), 9u + 2u);
  for (std::size_t r = 1; r <= 9; ++r)
    EXPECT_EQ(rows[r].Dof, (std::array<double, 6>{}));
  const MeshNode& centre = *nodes.at(rows[10].Node);
  EXPECT_EQ(std::make_tuple(centre.X, centre.Y, centre.Z), std::make_tuple(0.0, 0.0, 0.0));
  EXPECT_EQ(rows[10].Dof, (std::array<double, 6>{1, 1, 0, 0, 0, 0}));
  const MeshNode& far = *nodes.at(rows[11].Node);
  EXPECT_DOUBLE_EQ(std::abs(far.X), 1.0);
  EXPECT_DOUBLE_EQ(far.Y, 0);
  EXPECT_DOUBLE_EQ(far.Z, 0);
  EXPECT_EQ(rows[11].Dof, (std::array<double, 6>{0, 1, 0, 0, 0, 0}));
  // A fixed top holds everything: no rows are added.
  f.ColumnBlocks[1].TopConditions.Dof = {1, 1, 1, 1, 1, 1};
  SetColumnBlockBoundary(f);
  SetTieBeamEndRestraints(model, f);
  EXPECT_EQ(f.ColumnBlocks[1].ConditionCount(), 9u);
}

// Invariants over foundations of several shapes.
struct Shape {
  const char* name;
  float offset_x, offset_y;
  std::vector<std::pair<float, float>> piles;
  std::vector<std::pair<float, float>> beam_ends;  // from the support joint
};

KMong ShapeFoundation(const Shape& shape, bool mirrored, Model& model) {
  const float m = mirrored ? -1.0f : 1.0f;
  std::vector<std::pair<float, float>> ends;
  for (auto [x, y] : shape.beam_ends) ends.push_back({m * x, y});
  model = TieBeamModel(0, 0, ends, 0.9f);
  KMong f = Cap(3, 2.4f, 1, m * shape.offset_x, shape.offset_y);
  for (auto [x, y] : shape.piles) {
    PileRow p;
    p.X = m * x;
    p.Y = y;
    f.Piles.push_back(p);
  }
  f.ColumnBlocks.push_back(Block(m * shape.offset_x, shape.offset_y, 0.4f, 0.5f, 2));
  f.ColumnBlocks[1].BlockLoads[1] = {m * 1.5f, -2, 40, 3, m * 5, 0};
  f.ColumnBlocks[1].BlockLoads[2] = {0, 0, -10, -2, m * 1, 0};
  return f;
}

const Shape kShapes[] = {
    {"centred", 0, 0, {{-1, -0.6f}, {1, -0.6f}, {-1, 0.6f}, {1, 0.6f}}, {}},
    {"offset", 0.35f, -0.2f, {{-1, 0}, {0, 0}, {1, 0}}, {{4, 0}}},
    {"beams", 0.2f, 0.1f, {{-1.1f, 0}, {1.1f, 0}}, {{5, 0}, {-4, 0}, {0, 3}, {0, -3.5f}}},
};

TEST(FoundationInvariants, LoadsBalanceTheFootForces) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Model model;
    KMong f = ShapeFoundation(shape, false, model);
    FoundationRun run;
    BuildAll(model, f, run, 6, 6, 4);
    const auto nodes = NodeIndex(f);
    const double w = 3 * 2.4 * 1.5 * 2;
    const Kcotmong& block = f.ColumnBlocks[1];
    for (int slot = 1; slot <= 2; ++slot) {
      double sum[3] = {0, 0, 0}, my = 0, mx = 0;
      for (std::size_t e = 1; e <= run.NodeLoadCount(); ++e) {
        const ForceRow& row = run.NodeLoads[e].Loads[slot];
        const MeshNode& n = *nodes.at(run.NodeLoads[e].Node);
        for (int c = 0; c < 3; ++c) sum[c] += row[c];
        my += row[2] * (n.X - block.BlockOffsetX);
        mx += row[2] * (n.Y - block.BlockOffsetY);
      }
      // The foot's loads are the support's reactions on the column: the
      // column pushes the cap with their opposites, FZ down, and turns it by
      // -MX about X (down on the +Y side for MX > 0) and -MY about Y (down on
      // the -X side for MY > 0). The weight w acts at the cap's centre, -ox
      // and -oy from the block: it adds -w ox and -w oy about the block.
      const ForceRow& foot = block.BlockLoads[slot];
      EXPECT_NEAR(sum[0], -foot[0], 1e-4);
      EXPECT_NEAR(sum[1], -foot[1], 1e-4);
      EXPECT_NEAR(sum[2], foot[2] + w, 1e-3);
      EXPECT_NEAR(my, -foot[4] - w * block.BlockOffsetX, 1e-3);
      EXPECT_NEAR(mx, foot[3] - w * block.BlockOffsetY, 1e-3);
    }
  }
}

TEST(FoundationInvariants, EveryCornerIsAKeptNode) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Model model;
    KMong f = ShapeFoundation(shape, false, model);
    FoundationRun run;
    BuildAll(model, f, run, 6, 6, 4);
    const auto nodes = NodeIndex(f);
    std::set<std::int32_t> corners;
    std::set<std::int32_t> solid_numbers;
    ForEachSolid(f, [&](const Ksolid& s) {
      EXPECT_TRUE(solid_numbers.insert(s.Number).second);
      for (int c = 1; c <= 8; ++c) {
        ASSERT_NE(s.Corners[c], 0);
        const MeshNode& n = *nodes.at(s.Corners[c]);
        EXPECT_EQ(std::tie(n.GridX, n.GridY, n.GridZ),
                  std::tie(s.CornerGridX[c], s.CornerGridY[c], s.CornerGridZ[c]));
        corners.insert(s.Corners[c]);
      }
    });
    EXPECT_EQ(solid_numbers.size(), std::size_t(run.SolidElementCounter));
    std::size_t kept = 0;
    for (std::size_t i = 1; i < f.NodeLayers.size(); ++i)
      for (std::size_t n = 1; n < f.NodeLayers[i].LayerNodes.size(); ++n) {
        EXPECT_TRUE(f.NodeLayers[i].LayerNodes[n].Used);
        ++kept;
      }
    EXPECT_EQ(kept, corners.size());
    EXPECT_EQ(corners.size(), nodes.size());
  }
}

TEST(FoundationInvariants, MirroredInputsGiveMirroredModels) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    Model model_a, model_b;
    KMong a = ShapeFoundation(shape, false, model_a);
    KMong b = ShapeFoundation(shape, true, model_b);
    FoundationRun run_a, run_b;
    // One division in plan: filling runs from the lower line, so only
    // unfilled plan meshes are mirror images.
    BuildAll(model_a, a, run_a, 1, 1, 4);
    BuildAll(model_b, b, run_b, 1, 1, 4);
    EXPECT_EQ(run_a.SolidElementCounter, run_b.SolidElementCounter);
    ASSERT_EQ(a.MeshXCount(), b.MeshXCount());
    for (std::size_t i = 1; i <= a.MeshXCount(); ++i)
      EXPECT_NEAR(a.MeshX[i], -b.MeshX[a.MeshXCount() + 1 - i], 1e-5);
    EXPECT_EQ(a.MeshY, b.MeshY);
    // Loads, springs and restraints by mirrored position.
    using Point = std::tuple<long, long, long>;
    auto key = [](const MeshNode& n, double m) {
      return Point{std::lround(m * n.X * 1e4), std::lround(n.Y * 1e4), std::lround(n.Z * 1e4)};
    };
    auto collect = [&](const KMong& f, const FoundationRun& run, double m) {
      const auto nodes = NodeIndex(f);
      std::map<Point, std::vector<double>> by_point;
      for (std::size_t e = 1; e <= run.NodeLoadCount(); ++e) {
        const ForceRow& row = run.NodeLoads[e].Loads[1];
        by_point[key(*nodes.at(run.NodeLoads[e].Node), m)].push_back(row[2]);
        by_point[key(*nodes.at(run.NodeLoads[e].Node), m)].push_back(m * row[0]);
      }
      for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
        for (std::size_t r = 1; r <= f.TieBeamModels[t].ConditionCount(); ++r) {
          const KDKbien& row = f.TieBeamModels[t].Conditions[r];
          by_point[key(*nodes.at(row.Node), m)].push_back(row.Kind * 1000000 + row.Dof[2]);
        }
      // The base support picks one of two equally far nodes on a tie, so
      // only the block's own rows are compared.
      for (std::size_t r = 1; r <= f.ColumnBlocks[1].ConditionCount(); ++r) {
        const KDKbien& row = f.ColumnBlocks[1].Conditions[r];
        if (nodes.at(row.Node)->Z == 0) continue;
        by_point[key(*nodes.at(row.Node), m)].push_back(row.Dof[0] * 10 + row.Dof[1] * 100);
      }
      for (auto& [p, v] : by_point) std::sort(v.begin(), v.end());
      return by_point;
    };
    const auto want = collect(a, run_a, 1);
    const auto got = collect(b, run_b, -1);
    EXPECT_EQ(want.size(), got.size());
    for (const auto& [p, v] : want) {
      const auto it = got.find(p);
      ASSERT_NE(it, got.end()) << std::get<0>(p) << " " << std::get<1>(p) << " " << std::get<2>(p);
      // Within single precision: the weight's shares of mirrored cells
      // are summed in another order.
      ASSERT_EQ(it->second.size(), v.size()) << std::get<0>(p) << " " << std::get<1>(p) << " " << std::get<2>(p);
      for (std::size_t k = 0; k < v.size(); ++k)
        EXPECT_NEAR(it->second[k], v[k], 1e-4) << std::get<0>(p) << " " << std::get<1>(p) << " " << std::get<2>(p);
    }
  }
}

}  // namespace
}  // namespace zeb
