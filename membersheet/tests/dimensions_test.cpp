#include "membersheet/dimensions.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "dxf/tests/text_boxes.h"
#include "membersheet/beam_sections.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

// Scale 1:40 (k = 25 units per metre), sections 1:20 (50 units per metre),
// label text height 2.
constexpr double kTol = 1e-3;

MemberDrawingTables Tables() {
  MemberDrawingTables t;
  SetDefaultDrawingTables(t);
  return t;
}

TEST(MemberDimensions, TheFirstDimensionIsBlockD0AndTheEntityNamingIt) {
  const MemberDrawingTables t = Tables();
  std::string entity;
  WriteDimensionEntity(entity, t, 1, 40, {0, 0}, {7.5, 0}, "0", "text", "");
  // Horizontal: s = 0, c = 1; the text point is H = 2 above the middle, the
  // extension lines end 3 above the points; 7.5 units × 40 = 300.
  EXPECT_EQ(entity,
            "  0\r\nDIMENSION\r\n  8\r\n0\r\n  2\r\n*D0\r\n 10\r\n7.500\r\n 20\r\n0.000\r\n 30\r\n  0.0\r\n"
            " 11\r\n3.750\r\n 21\r\n2.000\r\n 31\r\n  0.0\r\n 70\r\n       1\r\n  1\r\n300\r\n"
            " 13\r\n0.000\r\n 23\r\n3.000\r\n 33\r\n  0.0\r\n 14\r\n7.500\r\n 24\r\n3.000\r\n 34\r\n  0.0\r\n"
            "  3\r\nCTVASK\r\n");

  std::string block;
  WriteDimensionBlock(block, t, 1, 40, {0, 0}, {7.5, 0}, "0", "text", "");
  EXPECT_EQ(block.rfind("  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\n*D0\r\n 70\r\n    65\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n"
                        " 30\r\n0.0\r\n  3\r\n*D\r\n",
                        0),
            0u);
  const std::string end = "  0\r\nENDBLK\r\n  8\r\n0\r\n";
  EXPECT_EQ(block.substr(block.size() - end.size()), end);
  // Ticks of 2 each side at 45°: 2·cos 45° = 1.41421.
  const double r = std::sqrt(2.0);
  const struct {
    double x1, y1, x2, y2;
  } lines[] = {{0, 0, 0, 3},  {0, 0, 0, -1},        {7.5, 0, 7.5, 3},        {7.5, 0, 7.5, -1},
               {-r, -r, r, r}, {7.5 - r, -r, 7.5 + r, r}, {0, 0, 7.5, 0}};
  const std::vector<DrawnLine> drawn = DrawnLinesOf(block);
  ASSERT_EQ(drawn.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_NEAR(drawn[i].x1, lines[i].x1, kTol) << i;
    EXPECT_NEAR(drawn[i].y1, lines[i].y1, kTol) << i;
    EXPECT_NEAR(drawn[i].x2, lines[i].x2, kTol) << i;
    EXPECT_NEAR(drawn[i].y2, lines[i].y2, kTol) << i;
  }
  const std::vector<DrawnEntity> texts = EntitiesOf(block, "TEXT");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Str("1"), "300");
  EXPECT_EQ(texts[0].Str("8"), "text");
  EXPECT_NEAR(texts[0].Num("10"), 3.75, kTol);
  EXPECT_NEAR(texts[0].Num("20"), 2.0, kTol);
  EXPECT_EQ(EntitiesOf(block, "POINT").size(), 2u);
}

TEST(MemberDimensions, AnUpwardDimensionHasItsExtensionLinesOnTheLeft) {
  std::string block;
  WriteDimensionBlock(block, Tables(), 12, 40, {10, 0}, {10, 20}, "0", "text", "500");
  EXPECT_NE(block.find("*D11"), std::string::npos);
  const std::vector<DrawnLine> drawn = DrawnLinesOf(block);
  EXPECT_NEAR(drawn[0].x2, 7, kTol);   // 3 to the left of P1→P2
  EXPECT_NEAR(drawn[1].x2, 11, kTol);  // 1 beyond the line
  const DrawnEntity text = EntitiesOf(block, "TEXT").at(0);
  EXPECT_EQ(text.Str("1"), "500");
  EXPECT_NEAR(text.Num("10"), 8, kTol);
  EXPECT_NEAR(text.Num("20"), 10, kTol);
  EXPECT_NEAR(text.Num("50"), 90, kTol);
}

TEST(MemberDimensions, EmptyTextsRoundTheMeasuredLengthHalfAwayFromZero) {
  const struct {
    double m, length;
    const char* text;
  } cases[] = {{40, 7.5, "300"}, {1, 2.5, "3"}, {1, 2.4999, "2"}, {40, 0, "0"}, {20, 11.0, "220"}};
  for (const auto& c : cases) EXPECT_EQ(DimensionText(c.m, {1, 1}, {1 + c.length, 1}, ""), c.text) << c.length;
  EXPECT_EQ(DimensionText(40, {0, 0}, {3, 4}, ""), "200");  // a slanted 5 units
  EXPECT_EQ(DimensionText(40, {0, 0}, {3, 4}, "1200-%%c6a150"), "1200-%%c6a150");
}

// The names of the blocks and the DIMENSION entities of a text, in order.
std::vector<std::string> BlockNames(const std::string& dxf) {
  std::vector<std::string> names;
  for (const DrawnEntity& e : EntitiesOf(dxf, "BLOCK")) names.push_back(e.Str("2"));
  return names;
}
std::vector<std::string> DimensionNames(const std::string& dxf) {
  std::vector<std::string> names;
  for (const DrawnEntity& e : EntitiesOf(dxf, "DIMENSION")) names.push_back(e.Str("2"));
  return names;
}

// Runs a chain in both passes; the two must name the same dimensions.
template <typename Chain>
std::string BothPasses(const MemberSheetRun& run, Chain chain, int last, int expectLast) {
  std::string blocks, entities;
  EXPECT_EQ(chain(blocks, run, DimPass::kBlocks, 1, last), expectLast);
  EXPECT_EQ(chain(entities, run, DimPass::kEntities, 1, last), expectLast);
  EXPECT_EQ(BlockNames(blocks), DimensionNames(entities));
  return entities;
}

// The halves of a 0.3 m support, 3.75 units each, are narrower than their
// texts "150" (3 × 2 × 0.75 = 4.5): both stand outside, the first beyond its
// start, −1.875 − (3.75 / 2 + 2 + 4.5 / 2) = −8 (over its middle it stood on
// its ticks), the second beyond its far end, 1.875 + 6.125 = 8, 2 over the
// line at −40.
TEST(MemberDimensions, TextsWiderThanTheirDimensionsStandOutsideClearOfEachOther) {
  dam_l_t beam;
  AddSpan(beam, 0, 6, 0, 0.3, 0.3, 0.5);
  beam.Axes.push_back({"1", 0, 1});
  beam.Axes.push_back({"2", 0, 1});
  const MemberSheetRun run = RunWith(beam);
  std::string blocks;
  BeamAxisDims(blocks, run, DimPass::kBlocks, 1, 0);
  EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(blocks)), std::vector<std::string>{});
  const std::vector<DrawnEntity> dims = EntitiesOf(BothPasses(run, BeamAxisDims, 0, 5), "DIMENSION");
  ASSERT_EQ(dims.size(), 5u);
  EXPECT_NEAR(dims[1].Num("11"), -8, kTol);
  EXPECT_NEAR(dims[2].Num("11"), 8, kTol);
  EXPECT_NEAR(dims[2].Num("21"), -38, kTol);
  // The texts of the blocks stand where the entities say.
  const std::vector<DrawnEntity> texts = EntitiesOf(blocks, "TEXT");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_NEAR(texts[2].Num("10"), 8, kTol);
}

// A text wider than the room between its ticks stands outside, clear of
// them. "150" is 3 × 2 × 0.75 = 4.5 wide over a dimension 3.75 long whose
// ticks reach 2 cos 45° = 1.414 either way of its ends: centred it covered
// both ticks (x −0.375 .. 4.125, y 1 .. 3 against ticks up to 1.414); now
// beyond the far end, 1.875 + 3.75 / 2 + 2 + 4.5 / 2 = 8, x 5.75 .. 10.25,
// clear of the tick's 2.336 .. 5.164. "6000" over 150 units keeps the middle,
// and so does "150" over 8 (1.75 .. 6.25 between ticks ending at 1.414 and
// 6.586), but not over 7 (1.25 .. 5.75 against 5.586): 3.5 + 3.5 + 2 + 2.25.
TEST(MemberDimensions, ATextStandsClearOfItsOwnTicks) {
  const struct {
    double length;
    const char* text;
    double x;
  } cases[] = {{3.75, "150", 8}, {150, "6000", 75}, {8, "150", 4}, {7, "150", 3.5 + 3.5 + 2 + 2.25}};
  for (const auto& c : cases) {
    const MemberSheetRun run = RunWith(dam_l_t{});
    std::string out;
    DimensionChain chain(out, run, DimPass::kBlocks, 0);
    chain.Add({0, 0}, {c.length, 0}, "a", "b", c.text);
    chain.Finish();
    const std::vector<DrawnBox> boxes = DrawnBoxesOf(out);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].cx, c.x, kTol) << c.length;
    for (const DrawnLine& l : DrawnLinesOf(out)) {
      if (l.x1 == l.x2 || l.y1 == l.y2) continue;  // the ticks are the oblique lines
      const bool meets = std::min(l.x1, l.x2) < boxes[0].x1 && boxes[0].x0 < std::max(l.x1, l.x2) &&
                         std::min(l.y1, l.y2) < boxes[0].y1 && boxes[0].y0 < std::max(l.y1, l.y2);
      EXPECT_FALSE(meets) << c.length << " tick at " << l.x1;
    }
  }
}

// The texts of a chain as drawn by its blocks, and the extension lines and
// ticks they cross or the texts they stand on.
std::vector<std::string> ChainFaults(const std::vector<double>& lengths, const std::string& text) {
  const MemberSheetRun run = RunWith(dam_l_t{});
  std::string out;
  DimensionChain chain(out, run, DimPass::kBlocks, 0);
  double x = 0;
  for (const double l : lengths) chain.Add({x, 0}, {x + l, 0}, "0", "text", text), x += l;
  chain.Finish();
  const std::vector<DrawnBox> boxes = DrawnBoxesOf(out);
  std::vector<std::string> faults = OverlappingBoxes(boxes);
  for (const std::string& c : TextsCrossed(boxes, DrawnLinesOf(out))) faults.push_back(c);
  return faults;
}

TEST(MemberDimensions, AShortZonesTextStepsClearOfTheNextZonesExtensionLine) {
  // Three stirrup zones of 500 mm at 1:40 (12.5 units each) from x = 0; the
  // chain takes "500-%%c6a100" as 12 characters × 2 × 0.75 = 18 wide, wider
  // than 12.5 − 2.83, so each text stands outside. The first goes beyond its
  // start (centre 6.25 − (6.25 + 2 + 9) = −11); the second, sharing its
  // start with the first, beyond its end: centre 18.75 + 17.25 = 36, box
  // 27 .. 45, through the third zone's extension line at x = 37.5; beyond
  // its start (centre 1.5, box −7.5 .. 10.5) it would stand on the first
  // text and the line at x = 0. So it steps 1.25 heights off the line, from
  // 2 to 4.5 above it, over the extension lines (3 high).
  const MemberSheetRun run = RunWith(dam_l_t{});
  std::string out;
  DimensionChain chain(out, run, DimPass::kBlocks, 0);
  for (int z = 0; z < 3; ++z) chain.Add({12.5 * z, 0}, {12.5 * (z + 1), 0}, "0", "text", "500-%%c6a100");
  EXPECT_EQ(chain.Finish(), 3);
  const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NEAR(texts[0].Num("11"), -11, kTol);
  EXPECT_NEAR(texts[0].Num("21"), 2, kTol);
  EXPECT_NEAR(texts[1].Num("11"), 36, kTol);
  EXPECT_NEAR(texts[1].Num("21"), 4.5, kTol);
  EXPECT_EQ(ChainFaults({12.5, 12.5, 12.5}, "500-%%c6a100"), std::vector<std::string>{});
}

// Zones of 1000, 500 and 1000 mm at 1:40 from x = 10: 40, 12.5 and 40 units,
// the texts "1000-%%c6a200" 13 × 1.5 = 19.5 wide (they fit) and
// "500-%%c6a100" 18 wide (it does not). The short one goes beyond its end,
// centre 56.25 + 6.25 + 2 + 9 = 73.5, box 64.5 .. 82.5, where the third
// zone's own text stands (centre 82.5, box 72.75 .. 92.25); beyond its start
// (box 30 .. 48) it would stand on the first zone's text (20.25 .. 39.75).
// The third zone's text keeps its own middle, 2 over the line, and the
// short one steps off the line to 4.5.
TEST(MemberDimensions, ATextSetOutsideLeavesTheNextZonesTextInItsMiddle) {
  const MemberSheetRun run = RunWith(dam_l_t{});
  std::string out;
  DimensionChain chain(out, run, DimPass::kBlocks, 0);
  chain.Add({10, 0}, {50, 0}, "0", "text", "1000-%%c6a200");
  chain.Add({50, 0}, {62.5, 0}, "0", "text", "500-%%c6a100");
  chain.Add({62.5, 0}, {102.5, 0}, "0", "text", "1000-%%c6a200");
  chain.Finish();
  const std::vector<DrawnEntity> texts = EntitiesOf(out, "TEXT");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NEAR(texts[1].Num("11"), 73.5, kTol);
  EXPECT_NEAR(texts[1].Num("21"), 4.5, kTol);
  EXPECT_NEAR(texts[2].Num("11"), 82.5, kTol);
  EXPECT_NEAR(texts[2].Num("21"), 2, kTol);
}

// Sweep: chains of three zones of every mix of lengths, from one too short
// for any text to one that holds it, with short and long texts: no text
// crosses an extension line or tick of its chain or stands on another text.
TEST(MemberDimensions, NoTextOfAChainCrossesItsExtensionLinesOrTicksOrAnotherText) {
  const double lengths[] = {2, 5, 8.5, 12.5, 16, 25, 40};
  for (const char* text : {"150", "500-%%c6a100", "12500-%%c10a150"}) {
    for (const double a : lengths) {
      for (const double b : lengths) {
        for (const double c : lengths) {
          EXPECT_EQ(ChainFaults({a, b, c}, text), std::vector<std::string>{}) << text << " " << a << " " << b << " " << c;
        }
      }
    }
  }
}

TEST(MemberDimensions, FourSpansWithoutSupportsGiveFourSpanDimensionsD0ToD3) {
  dam_l_t beam;
  for (int i = 0; i < 4; ++i) AddSpan(beam, 5.0 * i, 5.0 * i + 5, 0, 0, 0, 0.5);
  for (int j = 0; j <= 4; ++j) beam.Axes.push_back({std::to_string(j + 1), 0, j < 4 ? j + 1 : 4});
  const MemberSheetRun run = RunWith(beam);
  const std::string dxf = BothPasses(run, BeamAxisDims, 0, 4);
  EXPECT_EQ(DimensionNames(dxf), (std::vector<std::string>{"*D0", "*D1", "*D2", "*D3"}));
  const DrawnEntity first = EntitiesOf(dxf, "DIMENSION").at(0);
  EXPECT_EQ(first.Str("1"), "5000");
  EXPECT_NEAR(first.Num("20"), -45, kTol);  // under the lowest level 0
}

TEST(MemberDimensions, AxisDimensionsOfSupportsAndACantilever) {
  // Span 1 is a cantilever 0 → 2 (no support at its start), span 2 runs 2 → 8
  // between supports of 0.3 with the axes at their centres; the axis under
  // span 1's start lies 0.1 beyond its end.
  dam_l_t beam;
  AddSpan(beam, 0, 2, 3.6, 0, 0.3, 0.5);
  AddSpan(beam, 2, 8, 3.6, 0.3, 0.3, 0.5);
  beam.Axes.push_back({"A", 0.1, 1});
  beam.Axes.push_back({"B", 0, 2});
  beam.Axes.push_back({"C", 0, 2});
  const MemberSheetRun run = RunWith(beam);
  const std::vector<DrawnEntity> dims = EntitiesOf(BothPasses(run, BeamAxisDims, 3, 9), "DIMENSION");
  ASSERT_EQ(dims.size(), 6u);
  // The cantilever: from SpanX1 = 0 to (2 + 0.1)·25 = 52.5, "2100", on
  // 3.6·25 − 45 = 45. The first dimension of this chain follows number 3.
  EXPECT_EQ(dims[0].Str("2"), "*D3");
  EXPECT_NEAR(dims[0].Num("13"), 0, kTol);
  EXPECT_NEAR(dims[0].Num("14"), 52.5, kTol);
  EXPECT_NEAR(dims[0].Num("20"), 45, kTol);
  EXPECT_EQ(dims[0].Str("1"), "2100");
  // Span 2 uses axis 1 (the first support) and axis 2: offsets 0.1 and 0:
  // from (2 + 0.1)·25 over 6 − 0.1 + 0 m.
  EXPECT_NEAR(dims[1].Num("13"), 52.5, kTol);
  EXPECT_EQ(dims[1].Str("1"), "5900");
  // Supports: axis 1 has no support at span 1's start (w = 0); axis 2 halves
  // of 150 on both sides of x = 2 m (50 units) on 3.6·25 − 40 = 50; axis 3 at
  // the end: SupportWidthEnd of span 2.
  const struct {
    double x1, x2;
    const char* text;
  } halves[] = {{46.25, 50, "150"}, {50, 53.75, "150"}, {196.25, 200, "150"}, {200, 203.75, "150"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(dims[2 + i].Num("13"), halves[i].x1, kTol) << i;
    EXPECT_NEAR(dims[2 + i].Num("14"), halves[i].x2, kTol) << i;
    EXPECT_NEAR(dims[2 + i].Num("20"), 50, kTol) << i;
    EXPECT_EQ(dims[2 + i].Str("1"), halves[i].text) << i;
  }
}

TEST(MemberDimensions, SupportsBeyondTheFilesAxesCountWithoutOffset) {
  // Three supported spans but one axis (offset 0.2) in the file: the spans
  // after it take axes that are not there, with offset 0.
  dam_l_t beam;
  AddSpan(beam, 0, 6, 0, 0.3, 0.3, 0.5);
  AddSpan(beam, 6, 10, 0, 0.3, 0.3, 0.5);
  AddSpan(beam, 10, 13, 0, 0.3, 0.3, 0.5);
  beam.Axes.push_back({"A", 0.2, 1});
  const MemberSheetRun run = RunWith(beam);
  const std::vector<DrawnEntity> dims = EntitiesOf(BothPasses(run, BeamAxisDims, 0, 5), "DIMENSION");
  ASSERT_EQ(dims.size(), 5u);
  // Span 1 from (0 + 0.2)·25 over 6 − 0.2 m; spans 2 and 3 whole.
  EXPECT_NEAR(dims[0].Num("13"), 5, kTol);
  EXPECT_EQ(dims[0].Str("1"), "5800");
  EXPECT_EQ(dims[1].Str("1"), "4000");
  EXPECT_EQ(dims[2].Str("1"), "3000");
  // Axis A's support: 0.15 + 0.2 on the left, 0.15 − 0.2 on the right.
  EXPECT_EQ(dims[3].Str("1"), "350");
  EXPECT_EQ(dims[4].Str("1"), "50");
}

// Short zones side by side, as a frame's ends give them: texts such as
// "710-%%c6a100", 10 glyphs × 2.5 × 0.75 = 18.75 units wide, over zones of
// 0.5 to 0.71 m (12.5 to 17.75 units at 25 units a metre) go outside, and a
// text that would meet any text of the chain, not only the one before,
// steps on until it stands clear.
TEST(MemberDimensions, TextsOfShortZonesSideBySideStandClearOfEachOther) {
  const std::vector<std::vector<double>> layouts = {
      {0.2, 0.91, 2.335, 3.665, 5.09, 5.8}, {0.2, 0.7, 1.2, 4.8, 5.3, 5.8}, {0.2, 0.71, 1.22, 1.73, 5.8}};
  for (const std::vector<double>& ends : layouts) {
    dam_l_t beam;
    AddSpan(beam, 0, 6, 0, 0.3, 0.3, 0.5);
    for (std::size_t z = 1; z < ends.size(); ++z)
      beam.StirrupZones.push_back(Zone(beam, 6, z % 2 ? 100 : 200, ends[z - 1], 1, ends[z], 1));
    const MemberSheetRun run = RunWith(beam);
    std::string blocks;
    BeamStirrupDims(blocks, run, DimPass::kBlocks, 1, 0);
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(blocks)), std::vector<std::string>{}) << ends.size();
  }
}

TEST(MemberDimensions, StirrupZonesAreMeasuredFromTheirStartAlongTheBeam) {
  dam_l_t beam;
  AddSpan(beam, 0, 6, 0, 0.3, 0.3, 0.5);
  AddSpan(beam, 6, 10, 0, 0.3, 0.3, 0.5);
  beam.StirrupZones.push_back(Zone(beam, 6, 150, 0.35, 1, 1.55, 1));
  // A zone from 4.0 in span 1 to 1.5 in span 2 is 6 − 4.0 + 1.5 = 3.5 m long
  // from its start (its offsets on two spans gave 1.5 − 4.0 = −2.5 m).
  beam.StirrupZones.push_back(Zone(beam, 8, 100, 4.0, 1, 1.5, 2));
  const MemberSheetRun run = RunWith(beam);
  const std::vector<DrawnEntity> dims = EntitiesOf(BothPasses(run, BeamStirrupDims, 0, 2), "DIMENSION");
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_EQ(dims[0].Str("1"), "1200-%%c6a150");
  // 0.35·25 = 8.75 to 1.55·25 = 38.75, 30 under the level.
  EXPECT_NEAR(dims[0].Num("10"), 38.75, kTol);
  EXPECT_NEAR(dims[0].Num("13"), 8.75, kTol);
  EXPECT_NEAR(dims[0].Num("20"), -30, kTol);
  EXPECT_EQ(dims[1].Str("1"), "3500-%%c8a100");
  EXPECT_NEAR(dims[1].Num("13"), 100, kTol);
  EXPECT_NEAR(dims[1].Num("10"), 187.5, kTol);  // (4.0 + 3.5)·25
}

TEST(MemberDimensions, InTheOneFileDrawingTheChainsStandLower) {
  dam_l_t beam;
  AddSpan(beam, 0, 6, 2.0, 0.3, 0.3, 0.5);
  beam.StirrupZones.push_back(Zone(beam, 6, 150, 0.35, 1, 1.55, 1));
  const MemberSheetRun run = RunWith(beam, 1);
  // (2.0 − 3·0.5)·25 = 12.5; the span line at −15; no support halves.
  EXPECT_NEAR(EntitiesOf(BothPasses(run, BeamStirrupDims, 0, 1), "DIMENSION").at(0).Num("20"), 12.5, kTol);
  const std::vector<DrawnEntity> axis = EntitiesOf(BothPasses(run, BeamAxisDims, 0, 1), "DIMENSION");
  EXPECT_NEAR(axis.at(0).Num("20"), -15, kTol);
}

TEST(MemberDimensions, BarExtensionsOnlyForARowStartingInsideItsSpan) {
  dam_l_t beam;
  AddSpan(beam, 0, 6, 0, 0.3, 0.3, 0.5);
  AddSpan(beam, 6, 10, 0, 0.3, 0.3, 0.5);
  AddSpan(beam, 10, 13, 0, 0.3, 0.3, 0.5);
  beam.MainBars.push_back(Bar(1, 2, 0, 2, 1.0, 3));    // from span 2's start: none
  beam.MainBars.push_back(Bar(1, 2, 4.5, 1, 1.2, 2));  // over the support at 6 m
  beam.MainBars.push_back(Bar(1, 2, 1.0, 1, 2.0, 3));  // over two supports: none
  const MemberSheetRun run = RunWith(beam);
  const std::vector<DrawnEntity> dims = EntitiesOf(BothPasses(run, BeamBarExtensionDims, 0, 2), "DIMENSION");
  ASSERT_EQ(dims.size(), 2u);
  // 4.5·25 = 112.5 → 150 → (6 + 1.2)·25 = 180, 20 above the level.
  EXPECT_NEAR(dims[0].Num("13"), 112.5, kTol);
  EXPECT_NEAR(dims[0].Num("14"), 150, kTol);
  EXPECT_EQ(dims[0].Str("1"), "1500");
  EXPECT_NEAR(dims[1].Num("14"), 180, kTol);
  EXPECT_EQ(dims[1].Str("1"), "1200");
  EXPECT_NEAR(dims[1].Num("20"), 20, kTol);
}

TEST(MemberDimensions, SectionSizesStandBesideEachSection) {
  dam_l_t beam;
  AddSpan(beam, 0, 6, 3.6, 0.3, 0.3, 0.5);
  beam.MainBars.push_back(Bar(1, 2, 0, 1, 1.5, 1));
  MemberSheetRun run = RunWith(beam);
  SelectBeamSections(run, 1);
  ASSERT_EQ(run.MemberBeams[1].SectionCount(), 2);
  const std::vector<DrawnEntity> dims = EntitiesOf(BothPasses(run, BeamSectionDims, 0, 4), "DIMENSION");
  ASSERT_EQ(dims.size(), 4u);
  // Section 1 at X0 = 6·25 + 40 = 190, Y0 = 3.6·25 = 90; 0.22 × 0.5 m is
  // 11 × 25 units: the height at x = 190 + 11 + 25 from y 65 to 90, the
  // width 15 under the section from 190 to 201. Section 2 is 80 further.
  EXPECT_NEAR(dims[0].Num("13"), 226 - 3, kTol);
  EXPECT_NEAR(dims[0].Num("23"), 65, kTol);
  EXPECT_NEAR(dims[0].Num("24"), 90, kTol);
  EXPECT_EQ(dims[0].Str("1"), "500");
  EXPECT_NEAR(dims[1].Num("13"), 190, kTol);
  EXPECT_NEAR(dims[1].Num("10"), 201, kTol);
  EXPECT_NEAR(dims[1].Num("20"), 50, kTol);
  EXPECT_EQ(dims[1].Str("1"), "220");
  EXPECT_NEAR(dims[3].Num("13"), 270, kTol);
}

TEST(MemberDimensions, CombinedSectionsStandInRowsOfFive) {
  MemberSheetRun run;
  SetDefaultDrawingTables(run.tables);
  run.MemberBeamCount = 1;
  run.MemberColumnCount = 1;
  dam_l_t beam;
  AddSpan(beam, 0, 6, 3.6, 0.3, 0.3, 0.5);
  run.MemberBeams.push_back(beam);
  cot_l_t column;
  column.SegX1 = {0, 0}, column.SegZ1 = {0, 0}, column.SegX2 = {0, 0}, column.SegZ2 = {0, 7.2};
  run.MemberColumns.push_back(column);
  run.CombinedSections.assign(7, BeamSectionRow{0.22, 0.5});
  // Entry 5 closes the first row at 6·25 + 400; entry 6 opens the second at
  // 6·25 + 80, 80 below the column top 7.2·25 = 180.
  const struct {
    int k;
    double x, top;
  } cases[] = {{1, 230, 180}, {5, 550, 180}, {6, 230, 100}};
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(CombinedBeamSectionDims(out, run, DimPass::kEntities, c.k, 7), 9);
    const std::vector<DrawnEntity> dims = EntitiesOf(out, "DIMENSION");
    EXPECT_NEAR(dims.at(1).Num("13"), c.x, kTol) << c.k;
    EXPECT_NEAR(dims.at(0).Num("24"), c.top, kTol) << c.k;
  }
}

TEST(MemberDimensions, MoreThan255DimensionsKeepUniqueNames) {
  dam_l_t beam;
  AddSpan(beam, 0, 60, 0, 0.3, 0.3, 0.5);
  for (int z = 0; z < 300; ++z) beam.StirrupZones.push_back(Zone(beam, 6, 100, 0.2 * z, 1, 0.2 * z + 0.2, 1));
  const MemberSheetRun run = RunWith(beam);
  const std::vector<std::string> names = DimensionNames(BothPasses(run, BeamStirrupDims, 0, 300));
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 300u);
  EXPECT_EQ(names.back(), "*D299");
}

}  // namespace
}  // namespace zeb
