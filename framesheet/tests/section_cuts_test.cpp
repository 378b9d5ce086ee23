// The section cut analysis: cuts, bar groups, merging and numbering, the
// concrete volume, the four files byte for byte, the reader, and the failures
// that must stop the drawing. Numbers worked by hand beside the expectations.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "framesheet/elevation_entities.h"
#include "framesheet/section_cuts.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// One beam of the data file. Defaults: heading 0 6 0.3 0.6, top at 3.6 from
// x 0 to 6, section 1 (h 0.3, b 0.6), one span between supports with faces
// at 0.11 and 5.89, so the cuts fall at 0.11, 3.0 and 5.89.
struct BeamSpec {
  std::string heading = "D1 0.000 6.000 0.300 0.600";
  std::string level = "dam 3.600";
  std::string ends = "0.000 3.600 6.000 3.600";
  std::string section = "1 0.300 0.600";
  Lines bars = {"1 16 0.000 6.000 2 1"};
  Lines constructive;
  Lines zones = {"4 6 0.000 6.000 100"};
  Lines supports = {"-0.110 0.000 0.110", "5.890 6.000 6.110"};
};

Lines Block(const BeamSpec& b) {
  Lines l = {b.heading, b.level, b.ends, b.section};
  auto rows = [&](const std::string& word, const Lines& r) {
    l.push_back(word + " " + std::to_string(r.size()));
    l.insert(l.end(), r.begin(), r.end());
  };
  rows("tcl", b.bars);
  rows("tct", b.constructive);
  rows("td", b.zones);
  rows("Cot", b.supports);
  l.push_back("ktd1");
  return l;
}

// One column stack: x 6.0 on axis B.
struct ColumnSpec {
  std::string line = "Cot1 6.000 B";
  Lines segments = {"1 0.300 0.220 3.100 3.600 0.000"};
  Lines bars = {"10 20 0.000 3.600 4 1"};
  Lines ties = {"30 8 0.000 3.600 150"};
};

Lines Block(const ColumnSpec& c) {
  Lines l = {"C1", c.line + " " + std::to_string(c.segments.size())};
  l.insert(l.end(), c.segments.begin(), c.segments.end());
  l.push_back("tcl " + std::to_string(c.bars.size()));
  l.insert(l.end(), c.bars.begin(), c.bars.end());
  l.push_back("td " + std::to_string(c.ties.size()));
  l.insert(l.end(), c.ties.begin(), c.ties.end());
  l.push_back("ktc1");
  return l;
}

struct Analysed {
  bool ok = false;
  SectionCutCounts counts;
  FrameSheetRun run;
  fs::path folder;
  std::string File(const char* name) const {
    std::string text;
    ReadFileText(folder / name, text);
    return text;
  }
};

Analysed Analyse(const std::string& test, const std::vector<BeamSpec>& beams,
                 const std::vector<ColumnSpec>& columns = {}) {
  Analysed a;
  a.folder = FrameTestFolder("cuts_" + test);
  Lines file = {"Tep tin so lieu ve khung",
                "   " + std::to_string(beams.size()) + "    " + std::to_string(columns.size()) + "  "};
  for (const BeamSpec& b : beams) {
    const Lines l = Block(b);
    file.insert(file.end(), l.begin(), l.end());
  }
  for (const ColumnSpec& c : columns) {
    const Lines l = Block(c);
    file.insert(file.end(), l.begin(), l.end());
  }
  WriteLines(a.folder / "khung1.slv", file);
  a.run.DataFileName = (a.folder / "khung1.slv").string();
  a.run.WorkFolder = a.folder;
  a.ok = AnalyseSectionCuts(a.run.DataFileName, a.folder, "khung1.dxf", a.counts) &&
         LoadSectionCutTables(a.run, a.folder, a.counts);
  return a;
}

std::vector<double> CutXs(const std::vector<SectionCut>& cuts) {
  std::vector<double> xs;
  for (std::size_t k = 1; k < cuts.size(); ++k) xs.push_back(cuts[k].X);
  return xs;
}

std::vector<int> CutTypes(const std::vector<SectionCut>& cuts) {
  std::vector<int> n;
  for (std::size_t k = 1; k < cuts.size(); ++k) n.push_back(cuts[k].TypeNumber);
  return n;
}

using G = SectionBarGroup;

// ---- value forms -----------------------------------------------------------

TEST(SectionCutFiles, ValueFormsAreExact) {
  struct Case {
    double x;
    const char* fixed;
    const char* plain;
  } cases[] = {
      {0.3, "    0.300000", " 3.00000000000000E-0001"},
      {12.5, "   12.500000", " 1.25000000000000E+0001"},
      {0, "    0.000000", " 0.00000000000000E+0000"},
      {-0.11, "   -0.110000", "-1.10000000000000E-0001"},
      {1234567.25, "1234567.250000", " 1.23456725000000E+0006"},  // wider than 12: kept whole
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SectionFixedReal(c.x), c.fixed) << c.x;
    EXPECT_EQ(SectionPlainReal(c.x), c.plain) << c.x;
    // the reader takes both forms back to the same value
    double back = 0;
    std::string plain = c.plain;
    TrimBlanks(plain);
    EXPECT_TRUE(ParseDouble(plain, back));
    EXPECT_EQ(back, c.x);
  }
  struct Round {
    double x;
    int n;
  } rounds[] = {{149.5, 150}, {150.5, 150}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {99.9, 100}};
  for (const Round& r : rounds) EXPECT_EQ(SectionRounded(r.x), r.n) << r.x;
}

// ---- beams -----------------------------------------------------------------

TEST(BeamSectionCuts, SpansGiveThreeCutsForTheFirstAndTwoForEachFurther) {
  BeamSpec one;
  BeamSpec three;
  three.ends = "0.000 3.600 12.000 3.600";
  three.bars = {"1 16 0.000 12.000 2 1"};
  three.supports = {"-0.100 0.000 0.100", "3.900 4.000 4.100", "7.900 8.000 8.100", "11.900 12.000 12.100"};
  BeamSpec none;  // one support: no span, no cut
  none.supports = {"-0.110 0.000 0.110"};
  const Analysed a = Analyse("spans", {one, three, none});
  ASSERT_TRUE(a.ok);
  // (0.11 + 5.89) / 2 = 3; the three spans: faces 0.1, 4.1, 8.1 and their middles 2, 6, 10, then 11.9
  EXPECT_EQ(CutXs(a.run.BeamSectionCuts), (std::vector<double>{0.11, 3.0, 5.89, 0.1, 2.0, 4.1, 6.0, 8.1, 10.0, 11.9}));
  EXPECT_EQ(a.counts.BeamSectionCutCount, 10);
  for (std::size_t k = 1; k < a.run.BeamSectionCuts.size(); ++k) {
    EXPECT_EQ(a.run.BeamSectionCuts[k].Level, 3.6);
    EXPECT_EQ(a.run.BeamSectionCuts[k].Size, 0.3);
  }
}

TEST(BeamSectionCuts, RowsGoToTheirGroupsByPositionCodeAndCount) {
  struct Case {
    const char* what;
    Lines bars;
    std::array<G, 5> top, bottom;
  } cases[] = {
      {"counts 2 and 3 of code 1: top 1 then top 4",
       {"1 16 0 6 2 1", "2 18 0 6 3 1"},
       {G{}, G{2, 16, 1}, G{}, G{}, G{3, 18, 2}},
       {}},
      {"a third code-1 row replaces the second in top 4",
       {"1 16 0 6 2 1", "2 18 0 6 3 1", "3 20 0 6 4 1"},
       {G{}, G{2, 16, 1}, G{}, G{}, G{4, 20, 3}},
       {}},
      {"count 1 goes to top 2 and leaves top 1 free",
       {"1 16 0 6 1 1", "2 18 0 6 2 1"},
       {G{}, G{2, 18, 2}, G{1, 16, 1}, G{}, G{}},
       {}},
      {"code 2 top 3, code 3 bottom 3",
       {"1 16 0 6 2 2", "2 18 0 6 2 3"},
       {G{}, G{}, G{}, G{2, 16, 1}, G{}},
       {G{}, G{}, G{}, G{2, 18, 2}, G{}}},
      {"code 4 as code 1 on the bottom",
       {"1 16 0 6 1 4", "2 18 0 6 2 4", "3 20 0 6 3 4"},
       {},
       {G{}, G{2, 18, 2}, G{1, 16, 1}, G{}, G{3, 20, 3}}},
      {"codes outside 1 to 4 go nowhere", {"1 16 0 6 2 0", "2 18 0 6 2 5"}, {}, {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    BeamSpec b;
    b.bars = c.bars;
    const Analysed a = Analyse("groups" + std::to_string(++n), {b});
    ASSERT_TRUE(a.ok) << c.what;
    ASSERT_EQ(a.counts.BeamSectionTypeCount, 1) << c.what;  // the rows run the whole beam: all cuts equal
    EXPECT_EQ(a.run.BeamSectionTypes[1].TopGroups, c.top) << c.what;
    EXPECT_EQ(a.run.BeamSectionTypes[1].BottomGroups, c.bottom) << c.what;
  }
}

// Three cuts of one span told apart by the bottom bars: one ends exactly at
// the first cut (0.11), one starts exactly at the last (5.89), none at the
// middle. Stirrups: the last zone with start <= x < end, else the first.
BeamSpec ThreeSectionBeam() {
  BeamSpec b;
  b.bars = {"1 16 0.000 6.000 2 1", "7 20 0.000 0.110 2 4", "8 22 5.890 6.000 3 4"};
  b.constructive = {"9 12", "10 14"};
  b.zones = {"4 6 0.000 1.500 100", "5 8 1.500 4.500 149.5", "6 10 0.000 3.000 150.5"};
  return b;
}

TEST(BeamSectionCuts, BarsEndingAtACutBelongToItsSectionAndZonesAreChosenByTheirRule) {
  const Analysed a = Analyse("ends", {ThreeSectionBeam()});
  ASSERT_TRUE(a.ok);
  ASSERT_EQ(a.counts.BeamSectionTypeCount, 3);
  const auto& t = a.run.BeamSectionTypes;
  EXPECT_EQ(t[1].BottomGroups[1], (G{2, 20, 7}));
  EXPECT_EQ(t[2].BottomGroups[1], G{});
  EXPECT_EQ(t[3].BottomGroups[1], (G{3, 22, 8}));
  // x 0.11: zones 1 and 3 hold it, the last wins; x 3.0: zone 2 (zone 3 ends there);
  // x 5.89: none holds it, the first is taken. Spacings 150.5 and 149.5 round to 150.
  EXPECT_EQ(std::make_tuple(t[1].Stirrup.Mark, t[1].Stirrup.Diameter, t[1].Stirrup.Spacing), std::make_tuple(6, 10, 150));
  EXPECT_EQ(std::make_tuple(t[2].Stirrup.Mark, t[2].Stirrup.Diameter, t[2].Stirrup.Spacing), std::make_tuple(5, 8, 150));
  EXPECT_EQ(std::make_tuple(t[3].Stirrup.Mark, t[3].Stirrup.Diameter, t[3].Stirrup.Spacing), std::make_tuple(4, 6, 100));
  // the first constructive row, as two bars
  EXPECT_EQ(std::make_tuple(t[1].ConstructiveBarCount, t[1].ConstructiveDiameter, t[1].ConstructiveMark),
            std::make_tuple(2, 12, 9));
  EXPECT_EQ(CutTypes(a.run.BeamSectionCuts), (std::vector<int>{1, 2, 3}));
}

TEST(BeamSectionCuts, SectionsDifferingOnlyInCountsShareTheFirstCutsType) {
  BeamSpec b;
  // x 0.11 and 3.0 meet the first row (count 2), x 5.89 the second (count 3)
  b.bars = {"1 16 0.000 3.000 2 1", "1 16 3.100 6.000 3 1"};
  b.zones = {"4 6 0.000 1.000 100", "4 6 1.000 6.000 200"};
  const Analysed a = Analyse("counts", {b});
  ASSERT_TRUE(a.ok);
  ASSERT_EQ(a.counts.BeamSectionTypeCount, 1);
  EXPECT_EQ(a.run.BeamSectionTypes[1].TopGroups[1], (G{2, 16, 1}));
  EXPECT_EQ(a.run.BeamSectionTypes[1].Stirrup.Spacing, 100);  // the first cut's stirrups too
  EXPECT_EQ(CutTypes(a.run.BeamSectionCuts), (std::vector<int>{1, 1, 1}));
}

TEST(BeamSectionCuts, EqualSectionsInDifferentBeamsShareANumberByFirstOccurrence) {
  BeamSpec deep;
  deep.section = "1 0.500 0.220";
  deep.level = "dam 7.200";
  deep.ends = "0.000 7.200 6.000 7.200";
  // beam 1 gives types 1, 2, 3; beam 2 (another depth) type 4; beam 3 repeats beam 1
  const Analysed a = Analyse("shared", {ThreeSectionBeam(), deep, ThreeSectionBeam()});
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.counts.BeamSectionTypeCount, 4);
  EXPECT_EQ(CutTypes(a.run.BeamSectionCuts), (std::vector<int>{1, 2, 3, 4, 4, 4, 1, 2, 3}));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(a.run.BeamSectionTypes[k].Number, k);
  EXPECT_EQ(a.run.BeamSectionTypes[4].Depth, 0.5);
  EXPECT_EQ(a.run.BeamSectionCuts[4].Level, 7.2);
}

TEST(BeamSectionCuts, OnlySectionKindOneAddsConcreteButEveryKindIsCut) {
  BeamSpec other;
  other.section = "2 0.400 0.200";
  const Analysed a = Analyse("kind", {BeamSpec{}, other});
  ASSERT_TRUE(a.ok);
  // (6 - 0) * 0.3 * 0.6 = 1.08 m3; the kind-2 beam adds nothing
  EXPECT_NEAR(a.counts.ConcreteVolume, 1.08, 1e-12);
  EXPECT_EQ(a.counts.BeamSectionCutCount, 6);
  EXPECT_EQ(a.run.BeamSectionCuts[4].Size, 0.4);
  EXPECT_EQ(a.run.BeamSectionTypes[2].Width, 0.2);
}

TEST(BeamSectionCuts, EachBeamReadsOnlyItsOwnRows) {
  // The second beam has no bars, zones or constructive rows: nothing of the
  // first beam's may show in its section.
  BeamSpec bare;
  bare.bars.clear();
  bare.zones.clear();
  bare.section = "1 0.400 0.600";
  const Analysed a = Analyse("own_rows", {ThreeSectionBeam(), bare});
  ASSERT_TRUE(a.ok);
  ASSERT_EQ(a.counts.BeamSectionTypeCount, 4);
  const BeamSectionType& t = a.run.BeamSectionTypes[4];
  EXPECT_EQ(t.TopGroups, (std::array<G, 5>{}));
  EXPECT_EQ(t.BottomGroups, (std::array<G, 5>{}));
  EXPECT_EQ(std::make_tuple(t.Stirrup.Mark, t.Stirrup.Diameter, t.Stirrup.Spacing), std::make_tuple(0, 0, 0));
  EXPECT_EQ(t.ConstructiveBarCount, 0);
}

// ---- columns ---------------------------------------------------------------

TEST(ColumnSectionCuts, EachStoreyIsCutAThirdUpFromItsBase) {
  ColumnSpec c;
  c.segments = {"1 0.300 0.220 3.100 3.600 0.000", "1 0.300 0.220 6.700 7.200 0.000",
                "1 0.250 0.220 10.300 10.800 0.050"};
  c.bars = {"10 20 -0.500 3.600 4 1", "11 18 3.600 7.200 4 1", "12 16 7.200 10.800 4 1", "13 14 0 10.8 2 2",
            "14 12 0 10.8 2 3"};
  c.ties = {"30 8 0.000 3.600 100", "31 8 3.600 7.200 150"};
  const Analysed a = Analyse("storeys", {}, {c});
  ASSERT_TRUE(a.ok);
  const auto& cuts = a.run.ColumnSectionCuts;
  ASSERT_EQ(cuts.size(), 4u);
  // base of storey 1: the first bar row's start -0.5: -0.5 + (3.1 + 0.5) / 3 = 0.7;
  // storey 2: 3.6 + (6.7 - 3.6) / 3; storey 3: 7.2 + (10.3 - 7.2) / 3, offset 0.05
  EXPECT_NEAR(cuts[1].Level, 0.7, 1e-12);
  EXPECT_NEAR(cuts[2].Level, 3.6 + 3.1 / 3, 1e-12);
  EXPECT_NEAR(cuts[3].Level, 7.2 + 3.1 / 3, 1e-12);
  EXPECT_EQ(CutXs(cuts), (std::vector<double>{6.0, 6.0, 6.05}));
  EXPECT_EQ(cuts[3].Size, 0.25);
  const auto& t = a.run.ColumnSectionTypes;
  ASSERT_EQ(a.counts.ColumnSectionTypeCount, 3);
  EXPECT_EQ(t[1].Layers[1], (G{4, 20, 10}));
  EXPECT_EQ(t[2].Layers[1], (G{4, 18, 11}));
  EXPECT_EQ(t[3].Layers[1], (G{4, 16, 12}));
  EXPECT_EQ(t[3].Layers[2], (G{2, 14, 13}));  // code 3 is skipped
  // level 8.23 lies in no tie zone: the first is taken
  EXPECT_EQ(std::make_tuple(t[2].Tie.Mark, t[2].Tie.Spacing, t[3].Tie.Mark, t[3].Tie.Spacing),
            std::make_tuple(31, 150, 30, 100));
  // 0.3 * 0.22 * 3.1 twice (the base moves to 3.6, then 7.2), 0.25 * 0.22 * 3.1
  EXPECT_NEAR(a.counts.ConcreteVolume, 0.2046 + 0.2046 + 0.1705, 1e-12);
}

TEST(ColumnSectionCuts, MergingComparesSizesAndAllThreeLayerValues) {
  struct Case {
    const char* what;
    Lines segments, bars;
    std::vector<int> types;
  } cases[] = {
      {"equal storeys share a type",
       {"1 0.300 0.300 3.100 3.600 0", "1 0.300 0.300 6.700 7.200 0"},
       {"10 20 0 7.2 4 1"},
       {6, 6}},
      {"a count differing makes two types",
       {"1 0.300 0.300 3.100 3.600 0", "1 0.300 0.300 6.700 7.200 0"},
       {"10 20 0 3.6 4 1", "10 20 3.61 7.2 6 1"},
       {6, 7}},
      {"a size differing makes two types",
       {"1 0.300 0.300 3.100 3.600 0", "1 0.300 0.250 6.700 7.200 0"},
       {"10 20 0 7.2 4 1"},
       {6, 7}},
      {"a bottom value 4 of 0 cuts at 0",
       {"1 0.300 0.300 0 0.500 0"},
       {"10 20 1.0 7.2 4 1"},
       {6}},
  };
  // five beams of five depths: five beam types, so the columns start at 6
  std::vector<BeamSpec> beams(5);
  for (int i = 0; i < 5; ++i) beams[i].section = "1 0." + std::to_string(3 + i) + "00 0.220";
  int n = 0;
  for (const Case& c : cases) {
    ColumnSpec col;
    col.segments = c.segments;
    col.bars = c.bars;
    const Analysed a = Analyse("merge" + std::to_string(++n), beams, {col});
    ASSERT_TRUE(a.ok) << c.what;
    EXPECT_EQ(a.counts.BeamSectionTypeCount, 5) << c.what;
    EXPECT_EQ(CutTypes(a.run.ColumnSectionCuts), c.types) << c.what;
    EXPECT_EQ(a.run.ColumnSectionTypes[1].Number, 6) << c.what;
  }
  ColumnSpec ground;
  ground.segments = {"1 0.300 0.300 0 0.500 0"};
  ground.bars = {"10 20 1.0 7.2 4 1"};
  const Analysed g = Analyse("ground", {}, {ground});
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.run.ColumnSectionCuts[1].Level, 0.0);
  EXPECT_EQ(g.run.ColumnSectionTypes[1].Layers[1], G{});  // level 0 lies below the row
}

TEST(ColumnSectionCuts, RoundSegmentAddsItsCircleTimesItsHeight) {
  ColumnSpec c;
  c.segments = {"2 0.400 0 3.000 3.600 0"};
  const Analysed a = Analyse("round", {}, {c});
  ASSERT_TRUE(a.ok);
  EXPECT_NEAR(a.counts.ConcreteVolume, 0.4 * 0.4 * std::numbers::pi * 3 / 4, 1e-12);  // 0.37699 m3
  EXPECT_EQ(a.run.ColumnSectionTypes[1].Size2, 0.0);
}

// ---- the files ---------------------------------------------------------------

TEST(SectionCutFiles, BeamFilesAreWrittenByteForByte) {
  BeamSpec b;
  b.heading = "D1 0.1 0.2 0.12 0.08";
  b.ends = "0.000 3.600 12.500 3.600";
  b.bars = {"1 16 0 12.5 2 1", "2 18 0 12.5 1 4"};
  b.constructive = {"9 12"};
  b.zones = {"4 6 0 12.5 149.5"};
  b.supports = {"-0.110 0.000 0.110", "12.390 12.500 12.610"};
  const Analysed a = Analyse("bytes", {b});
  ASSERT_TRUE(a.ok);
  const std::string type =
      "1\r\n    0.300000\r\n    0.600000\r\n"
      "    0.120000\r\n    0.080000\r\n    0.100000\r\n    0.200000\r\n"  // heading values 3, 4, 1, 2
      "2\r\n16\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"      // top groups 1 to 4
      "0\r\n0\r\n0\r\n1\r\n18\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"      // bottom groups 1 to 4
      "6\r\n4\r\n150\r\n2\r\n12\r\n9\r\n";                               // stirrup, constructive bars
  EXPECT_EQ(a.File(kBeamSectionTypeFile), type);
  // three cuts of type 1 at 0.11, 6.25 and 12.39
  EXPECT_EQ(a.File(kBeamSectionCutFile),
            "1\r\n 1.10000000000000E-0001\r\n 3.60000000000000E+0000\r\n 3.00000000000000E-0001\r\n"
            "1\r\n 6.25000000000000E+0000\r\n 3.60000000000000E+0000\r\n 3.00000000000000E-0001\r\n"
            "1\r\n 1.23900000000000E+0001\r\n 3.60000000000000E+0000\r\n 3.00000000000000E-0001\r\n");
  // read back: the heading values in their own order
  const BeamSectionType& t = a.run.BeamSectionTypes[1];
  EXPECT_EQ(std::make_tuple(t.Heading1, t.Heading2, t.Heading3, t.Heading4), std::make_tuple(0.1, 0.2, 0.12, 0.08));
  EXPECT_EQ(std::make_tuple(t.Depth, t.Width), std::make_tuple(0.3, 0.6));
  // no columns: empty column files, counts 0
  EXPECT_EQ(a.File(kColumnSectionTypeFile), "");
  EXPECT_EQ(a.File(kColumnSectionCutFile), "");
  EXPECT_EQ(a.counts.ColumnSectionTypeCount + a.counts.ColumnSectionCutCount, 0);
}

TEST(SectionCutFiles, ColumnFilesAreWrittenByteForByteAndNumberedFromOneWithoutBeams) {
  ColumnSpec c;
  c.segments = {"2 0.400 0 3.000 3.600 0.000"};
  // the faces across the frame (1) and their inner row (2), the faces along
  // it between the corners (4) and their inner row (5)
  c.bars = {"10 20 0 3.6 6 1", "11 16 0 3.6 2 2", "12 20 0 3.6 4 4", "13 20 0 3.6 2 5"};
  c.ties = {"30 8 0 3.6 150.5"};
  const Analysed a = Analyse("column_bytes", {}, {c});
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.File(kBeamSectionTypeFile), "");
  EXPECT_EQ(a.File(kBeamSectionCutFile), "");
  EXPECT_EQ(a.File(kColumnSectionTypeFile),
            "1\r\n    0.400000\r\n    0.000000\r\n6\r\n20\r\n10\r\n2\r\n16\r\n11\r\n4\r\n20\r\n12\r\n2\r\n20\r\n13\r\n"
            "8\r\n30\r\n150\r\n");
  // read back as written
  ASSERT_EQ(a.run.ColumnSectionTypes.size(), 2u);
  const ColumnSectionType& t = a.run.ColumnSectionTypes[1];
  EXPECT_EQ(t.Layers[4], (SectionBarGroup{4, 20, 12}));
  EXPECT_EQ(t.Layers[5], (SectionBarGroup{2, 20, 13}));
  // cut at 0 + (3 - 0) / 3 = 1 on the axis 6
  EXPECT_EQ(a.File(kColumnSectionCutFile),
            "1\r\n 6.00000000000000E+0000\r\n 1.00000000000000E+0000\r\n 4.00000000000000E-0001\r\n");
}

TEST(SectionCutFiles, TheReaderReadsOnlyTheCountedRecords) {
  const fs::path folder = FrameTestFolder("cuts_counted");
  WriteLines(folder / kBeamSectionTypeFile, {});
  WriteLines(folder / kColumnSectionTypeFile, {});
  WriteLines(folder / kColumnSectionCutFile, {});
  WriteLines(folder / kBeamSectionCutFile, {"2", " 1.25000000000000E+0001", "   3.600000", "0.5 and the rest",
                                            "7", "not read", "", ""});
  FrameSheetRun run;
  SectionCutCounts counts;
  counts.BeamSectionCutCount = 1;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(LoadSectionCutTables(run, folder, counts));
  ASSERT_EQ(run.BeamSectionCuts.size(), 2u);
  EXPECT_EQ(run.BeamSectionCuts[1].TypeNumber, 2);
  EXPECT_EQ(run.BeamSectionCuts[1].X, 12.5);
  EXPECT_EQ(run.BeamSectionCuts[1].Level, 3.6);
  EXPECT_EQ(run.BeamSectionCuts[1].Size, 0.5);  // the rest of a value's line is skipped
  EXPECT_TRUE(notices.notices.empty());

  // a value that is not a number: refused, naming the line
  counts.BeamSectionCutCount = 2;
  WriteLines(folder / kBeamSectionCutFile, {"2", "12.5", "3.6", "x0.5"});
  EXPECT_FALSE(LoadSectionCutTables(run, folder, counts));
  // a file shorter than its count
  WriteLines(folder / kBeamSectionCutFile, {"2", "12.5", "3.6", "0.5", "3"});
  EXPECT_FALSE(LoadSectionCutTables(run, folder, counts));
  const std::string file = (folder / kBeamSectionCutFile).string();
  EXPECT_EQ(notices.notices, (Lines{"Tệp tin " + file + ", dòng 4: không đọc được số \"x0.5\".",
                                    "Tệp tin " + file + " kết thúc ở dòng 5: thiếu số liệu."}));
  EXPECT_EQ(run.BeamSectionCuts.size(), 1u);  // nothing half-read is kept
}

// ---- growing tables and failures -----------------------------------------------

TEST(SectionCutAnalysis, LargeFramesAreNotCutOff) {
  // 120 beams of distinct depths (120 types, over a hundred) and one beam of
  // 300 supports (two cuts per span and the last span's right end: 2 * 299 + 1 = 599)
  std::vector<BeamSpec> beams(120);
  for (int i = 0; i < 120; ++i) beams[i].section = "1 " + std::to_string(0.3 + i * 0.005) + " 0.22";
  BeamSpec longBeam;
  longBeam.supports.clear();
  for (int s = 0; s < 300; ++s)
    longBeam.supports.push_back(std::to_string(s * 6.0 - 0.1) + " " + std::to_string(s * 6.0) + " " +
                                std::to_string(s * 6.0 + 0.1));
  longBeam.bars = {"1 16 -1 1800 2 1"};
  longBeam.section = "1 0.900 0.300";
  beams.push_back(longBeam);
  const Analysed a = Analyse("large", beams);
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.counts.BeamSectionTypeCount, 121);
  EXPECT_EQ(a.counts.BeamSectionCutCount, 120 * 3 + 2 * 299 + 1);
  EXPECT_EQ(a.run.BeamSectionCuts.back().TypeNumber, 121);
  EXPECT_NEAR(a.run.BeamSectionCuts.back().X, 299 * 6.0 - 0.1, 1e-9);
}

TEST(SectionCutAnalysis, UnreadableOrShortDataStopsWithTheFileAndLine) {
  struct Case {
    const char* what;
    int line;        // of the data file to replace (1-based)
    std::string text;
    std::string message;  // after "Tệp tin <file>"
  } cases[] = {
      {"a count line", 9, "tct two", ", dòng 9: không đọc được số \"two\"."},
      {"a level line", 4, "dam", ", dòng 4: thiếu số."},
      {"a column's x", 17, "Cot1 x6 B 1", ", dòng 17: không đọc được số \"x6\"."},
      {"a segment count", 17, "Cot1 6.000 B", ", dòng 17: thiếu số."},
      {"a number of a row", 8, "1 16 0 6 2-1 1", ", dòng 8: không đọc được số \"2-1\"."},
  };
  for (const Case& c : cases) {
    const fs::path folder = FrameTestFolder("cuts_bad");
    Lines file = {"Tep tin so lieu ve khung", "   1    1  "};
    for (const Lines& l : {Block(BeamSpec{}), Block(ColumnSpec{})}) file.insert(file.end(), l.begin(), l.end());
    ASSERT_EQ(file[15], "C1");
    file[c.line - 1] = c.text;
    WriteLines(folder / "khung1.slv", file);
    ScopedNoticeRecorder notices;
    SectionCutCounts counts;
    EXPECT_FALSE(AnalyseSectionCuts(folder / "khung1.slv", folder, "khung1.dxf", counts)) << c.what;
    EXPECT_EQ(notices.notices, Lines{"Tệp tin " + (folder / "khung1.slv").string() + c.message}) << c.what;
  }
  // a file that ends early, inside the column's rows
  const fs::path folder = FrameTestFolder("cuts_short");
  Lines file = {"Tep tin so lieu ve khung", "   1    1  "};
  for (const Lines& l : {Block(BeamSpec{}), Block(ColumnSpec{})}) file.insert(file.end(), l.begin(), l.end());
  file.resize(file.size() - 3);
  WriteLines(folder / "khung1.slv", file);
  ScopedNoticeRecorder notices;
  SectionCutCounts counts;
  EXPECT_FALSE(AnalyseSectionCuts(folder / "khung1.slv", folder, "khung1.dxf", counts));
  EXPECT_EQ(notices.notices,
            Lines{"Tệp tin " + (folder / "khung1.slv").string() + " kết thúc ở dòng 20: thiếu số liệu."});
}

TEST(SectionCutAnalysis, AFailedAnalysisStopsTheElevationAndAnOpenWorkFolderIsRefused) {
  const fs::path folder = FrameTestFolder("cuts_elevation");
  WriteLines(folder / "khung1.slv", {"Tep tin so lieu ve khung", "   1    0  ", "D1 0 6 0.3 0.6", "dam x"});
  FrameSheetRun run;
  SetDxfTableDefaults(run.Drawing);
  run.Drawing.FrameScale = 50;
  run.DataFileName = (folder / "khung1.slv").string();
  run.WorkFolder = folder;
  ScopedNoticeRecorder notices;
  std::string out;
  EXPECT_FALSE(WriteElevationEntities(out, run));
  EXPECT_EQ(notices.notices, Lines{"Tệp tin " + run.DataFileName + ", dòng 4: không đọc được số \"x\"."});
  EXPECT_FALSE(out.ends_with("EOF\r\n"));

  // a work folder that others may write to is not used: they could have put links in it
  fs::permissions(folder, fs::perms::others_write, fs::perm_options::add);
  notices.notices.clear();
  EXPECT_FALSE(RunSectionCutAnalysis(run));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_TRUE(notices.notices[0].starts_with("Không dùng được thư mục tạm " + folder.string())) << notices.notices[0];
  EXPECT_FALSE(fs::exists(folder / kBeamSectionTypeFile));
}

// A work file that cannot be written (here a folder stands in its place, as
// a full disk would refuse it) names the drawing the run was making: the
// work folder is removed when the run ends, and its file means nothing to
// the user.
TEST(SectionCuts, AWorkFileThatCannotBeWrittenNamesTheDrawing) {
  Analysed a = Analyse("unwritable", {BeamSpec{}});
  ASSERT_TRUE(a.ok);
  for (const char* work : {kBeamSectionTypeFile, kBeamSectionCutFile, kColumnSectionTypeFile, kColumnSectionCutFile}) {
    const fs::path folder = FrameTestFolder(std::string("cuts_full_") + work);
    fs::create_directories(folder / work);
    fs::create_directories(folder / work / "inside");
    FrameSheetRun run = a.run;
    run.WorkFolder = folder;
    run.ElevationFileName = (folder / "khung1.dxf").string();
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(RunSectionCutAnalysis(run)) << work;
    EXPECT_EQ(notices.notices, Lines{"Không ghi được tệp tin " + run.ElevationFileName}) << work;
  }
}

}  // namespace
}  // namespace zeb
