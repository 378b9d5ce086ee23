// Beams and columns drawn with the steel they were designed for: every
// beam station's top and bottom bars, every stirrup and tie zone's shear
// steel, cantilevers included, each zone counted once; or the frame drawing
// refused, naming the member.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/drawing_limits.h"
#include "core/files.h"
#include "core/notice.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/member_fixture.h"
#include "import/tests/reader_test_util.h"
#include "drawingdata/tests/beam_steel_checks.h"
#include "drawingdata/tests/designed_beam.h"
#include "drawingdata/tests/frame_fixture.h"

namespace zeb {
namespace {

using testing::FrameFixture;
using testing::kPi;

// A beam over columns at `xs` (m) at level 3, one element a span, every
// element 0.3 x 0.4 columns and a `b` x `h` beam with bars of `lowest` ..
// `highest` (positions in BarDiameters).
struct BeamFrame {
  FrameFixture f;
  std::vector<std::uint32_t> beams;
  BeamFrame(std::initializer_list<float> xs, float b, float h, std::uint8_t lowest, std::uint8_t highest) {
    for (float x : xs) f.Column(x, 0, 3);
    const float* x = xs.begin();
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
      beams.push_back(f.Beam(x[i], x[i + 1], 3, FrameFixture::Rect(b, h)));
    for (std::uint32_t e : beams) f.model.Elements[e].MinBarIndex = lowest, f.model.Elements[e].MaxBarIndex = highest;
    f.SetFrame(0);
  }
  // Top and bottom areas (cm2) of the three stations of the i-th beam.
  void Areas(std::size_t i, std::array<float, 3> top, std::array<float, 3> bottom) {
    auto& d = f.model.Elements[beams[i]].RcResults->StationResults;
    for (int s = 1; s <= 3; ++s) d[s].AsA2 = top[s - 1], d[s].AsA1 = bottom[s - 1];
  }
};

// Two 8.4 m spans of a 30 x 70 beam, bars 14 to 25 mm, 25.59 cm2 of top
// steel over the middle column. The most bars one face takes are five, and
// five of 25 mm hold 5 x pi x 2.5^2 / 4 = 24.54 cm2: no layout carries it.
// The beam was drawn with no top bars over the support (or none at all,
// where the through bars were lost with it) and the drawing written; it is
// refused, naming the beam, the span, the element and the area. With bars
// up to 28 mm (five hold 30.79) it is drawn with at least its design.
TEST(BeamSteel, ABeamWhoseHeaviestStationNoAllowedBarsCarryRefusesTheFrameDrawing) {
  EXPECT_LT(5 * kPi * 2.5 * 2.5 / 4, 25.59);
  BeamFrame frame({0, 8.4f, 16.8f}, 0.3f, 0.7f, 5, 10);
  frame.Areas(0, {3, 0, 25.59f}, {2, 8, 2});
  frame.Areas(1, {25.59f, 0, 3}, {2, 8, 2});
  PrepareFrameDrawingData(frame.f.model);
  // Drawn there: the two 14 mm through bars only, 2 x 1.534 = 3.07 cm2.
  EXPECT_EQ(FrameSectionRefusal(frame.f.model),
            "Dầm D-4, nhịp 1: không bố trí được 25.59 cm2 thép lớp trên của phần tử 4 bằng các đường kính đã chọn "
            "(chỉ 3.07 cm2): hãy tăng đường kính thép lớn nhất hoặc tiết diện dầm.");
  EXPECT_GT(5 * kPi * 2.8 * 2.8 / 4, 25.59);
  for (std::uint32_t e : frame.beams) frame.f.model.Elements[e].MaxBarIndex = 11;
  PrepareFrameDrawingData(frame.f.model);
  EXPECT_EQ(FrameSectionRefusal(frame.f.model), "");
  testing::ExpectEveryBeamStationDrawn(frame.f.model);
}

// The same beam handed to the member drawing from the beam editor: its
// member file would carry the two 14 mm through bars (2 x 1.534 = 3.07 cm2)
// over a support that needs 25.59, and the member sheet would draw them as
// designed. The file is refused with the frame drawing's words and not
// written; with bars up to 28 mm it is written.
TEST(BeamSteel, ABeamItsBarsDoNotCarryIsNotHandedToTheMemberDrawing) {
  readertest::TempFolder folder;
  BeamFrame frame({0, 8.4f, 16.8f}, 0.3f, 0.7f, 5, 10);
  frame.Areas(0, {3, 0, 25.59f}, {2, 8, 2});
  frame.Areas(1, {25.59f, 0, 3}, {2, 8, 2});
  Model& m = frame.f.model;
  m.ModelPath = (folder.path() / "nha.s2k").string();
  PrepareFrameDrawingData(m);
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) m.ContinuousBeams[b].Included = 1;
  {
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(WriteBeamMemberFile(m));
    EXPECT_EQ(notices.notices,
              std::vector<std::string>{
                  "Dầm D-4, nhịp 1: không bố trí được 25.59 cm2 thép lớp trên của phần tử 4 bằng các đường kính đã "
                  "chọn (chỉ 3.07 cm2): hãy tăng đường kính thép lớn nhất hoặc tiết diện dầm."});
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nha.dam"));
  }
  for (std::uint32_t e : frame.beams) m.Elements[e].MaxBarIndex = 11;
  PrepareFrameDrawingData(m);
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) m.ContinuousBeams[b].Included = 1;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(WriteBeamMemberFile(m));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "nha.dam"));
}

// A column storey needing 60 cm2 on a face, bars up to 20 mm: five of
// them hold 5 x pi x 2.0^2 / 4 = 15.71 cm2, and no layout carries it. The
// frame drawing refuses the stack; the column editor's member file would
// carry the least bars as if designed. It is refused with the same words
// and not written; with 10 cm2 (five 16 mm bars hold 10.05) it is written.
TEST(BeamSteel, AColumnItsBarsDoNotCarryIsNotHandedToTheMemberDrawing) {
  EXPECT_LT(5 * kPi * 2.0 * 2.0 / 4, 60);
  readertest::TempFolder folder;
  FrameFixture f;
  const std::uint32_t c = f.Column(0, 0, 3);
  f.Column(6, 0, 3);
  f.Beam(0, 6, 3);
  f.model.Elements[c].MinBarIndex = 5, f.model.Elements[c].MaxBarIndex = 8;
  auto& d = f.model.Elements[c].RcResults->StationResults;
  d[1].ColAsA1 = d[3].ColAsA1 = 60;
  f.SetFrame(0);
  Model& m = f.model;
  m.ModelPath = (folder.path() / "nha.s2k").string();
  PrepareFrameDrawingData(m);
  const std::string why = FrameSectionRefusal(m);
  ASSERT_NE(why.find("60.00 cm2"), std::string::npos) << why;
  for (std::size_t s = 1; s <= m.ColumnStackCount(); ++s) m.ColumnStacks[s].Included = 1;
  {
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(WriteColumnMemberFile(m));
    EXPECT_EQ(notices.notices, std::vector<std::string>{why});
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "nha.cot"));
  }
  EXPECT_GT(5 * kPi * 1.6 * 1.6 / 4, 10);
  d[1].ColAsA1 = d[3].ColAsA1 = 10;
  PrepareFrameDrawingData(m);
  for (std::size_t s = 1; s <= m.ColumnStackCount(); ++s) m.ColumnStacks[s].Included = 1;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(WriteColumnMemberFile(m));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "nha.cot"));
}

// A 20 x 30 beam over two 3.6 m spans, bars 12 to 20 mm, 7.68 cm2 of top
// steel over the middle column. Five 14 mm bars hold 7.697 cm2 by their
// diameter but 7.670 by the table the layouts count in: the stations chose
// 14 mm corners and the beam's bars around them found nothing for 7.68, so
// only the two 14 mm through bars (3.07) were drawn there. Four 16 mm bars
// (4 x pi x 1.6^2 / 4 = 8.04) carry it.
TEST(BeamSteel, EveryStationOfABeamIsDrawnWithAtLeastItsDesign) {
  EXPECT_GT(5 * kPi * 1.4 * 1.4 / 4, 7.68);
  EXPECT_LT(5 * 1.534, 7.68);
  BeamFrame frame({0, 3.6f, 7.2f}, 0.2f, 0.3f, 4, 8);
  frame.Areas(0, {2, 0, 7.68f}, {2, 3, 2});
  frame.Areas(1, {7.68f, 0, 2}, {2, 3, 2});
  PrepareFrameDrawingData(frame.f.model);
  EXPECT_EQ(FrameSectionRefusal(frame.f.model), "");
  testing::ExpectEveryBeamStationDrawn(frame.f.model);
  // Over the middle column, at 3.6 m, the drawn top steel is that of the
  // bars laid there, by their diameters.
  EXPECT_GE(testing::DrawnArea(frame.f.model.ContinuousBeams[1], 3.6, true), 7.68);
}

// A 20 x 30 beam fixed over 6 m under 20 T/m: 60 T.m at its ends. Its top
// steel alone, at a lever arm under h0 = 27 cm, needs more than
// M / (Ra h0) = 6e6 / (2800 x 27) = 79.4 cm2, where the most its section
// takes as tension steel is under Rn b h0 / Ra = 110 x 20 x 27 / 2800 =
// 21.2 cm2 (alpha0 < 1). Its result lines carry "*", but the run named it
// nowhere and the frame was drawn; it is named and the drawing refused.
// Under 2 T/m it is designed and drawn.
TEST(BeamSteel, ABeamPastTheMostSteelItsSectionTakesIsNamedAndRefused) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  EXPECT_GT(6e6 / (2800.0 * 27), 110.0 * 20 * 27 / 2800);
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    SCOPED_TRACE("code " + std::to_string(code));
    BeamFrame frame({0, 6}, 0.2f, 0.3f, 4, 10);
    frame.f.model.ForceUnit = kForceT;
    frame.f.model.DesignCode = static_cast<std::uint8_t>(code);
    frame.f.model.CombinedColumnCount = 6;
    bool named = false;
    ASSERT_EQ(testing::DesignFixtureBeam(frame.f.model, frame.beams[0], code, 20, named), FrameWorkerOutcome::kDesigned);
    const Kpt& e = frame.f.model.Elements[frame.beams[0]];
    // Its end shear wL/2 = 60 T is also past what its web carries, 0.35 Rn
    // b h0 = 20.8 T: the station is refused outright, no areas; refused or
    // past its ratio, it is marked and withheld alike.
    EXPECT_TRUE(BeamStationFailing(e.RcResults->StationResults[1]));
    EXPECT_TRUE(BeamStationRefused(e, 1));
    EXPECT_TRUE(named);
    PrepareFrameDrawingData(frame.f.model);
    EXPECT_EQ(FrameSectionRefusal(frame.f.model),
              "Dầm D-3, nhịp 1: phần tử 3 vượt hàm lượng cốt thép lớn nhất của tiết diện hoặc không đủ khả năng "
              "chịu lực, chưa thiết kế được: hãy tăng tiết diện hoặc mác bê tông rồi tính lại thép.");
    ASSERT_EQ(testing::DesignFixtureBeam(frame.f.model, frame.beams[0], code, 2, named), FrameWorkerOutcome::kDesigned);
    EXPECT_FALSE(named);
    PrepareFrameDrawingData(frame.f.model);
    EXPECT_EQ(FrameSectionRefusal(frame.f.model), "");
    testing::ExpectEveryBeamStationDrawn(frame.f.model);
    testing::ExpectEveryZoneDrawnWithItsShearSteel(frame.f.model);
  }
}

// A 30 x 60 beam over two 6 m spans designed with four legs of 8 mm at
// 9.44 cm at its supports: 4 x pi x 0.8^2 / 4 / 9.44 = 0.2130 cm2 of legs a
// cm. Drawn with two legs at 10 cm it had 2 x 0.5027 / 10 = 0.1005 (47 %).
// Its end zones are now drawn with two legs at 4.5 cm (0.2234), the middle
// at 20 cm where the design asks 20 with four legs (10 with two). A 30 x 40
// column designed with ties at 15 cm was drawn at 20 in the middle half of
// its storey; it is drawn at 15.
TEST(BeamSteel, StirrupsAndTiesAreDrawnWithAtLeastTheirDesignedShearSteel) {
  EXPECT_LT(2 * kPi * 0.64 / 4 / 10, 4 * kPi * 0.64 / 4 / 9.44);
  EXPECT_GE(2 * kPi * 0.64 / 4 / 4.5, 4 * kPi * 0.64 / 4 / 9.44);
  BeamFrame frame({0, 6, 12}, 0.3f, 0.6f, 4, 8);
  for (std::uint32_t e : frame.beams) {
    Kpt& k = frame.f.model.Elements[e];
    k.StirrupLegs = 4, k.StirrupDiameter = 8;
    k.RcResults->StirrupSpacing = {0, 9.44f, 20, 9.44f};
  }
  PrepareFrameDrawingData(frame.f.model);
  testing::ExpectEveryZoneDrawnWithItsShearSteel(frame.f.model);
  const KDamlt& beam = frame.f.model.ContinuousBeams[1];
  ASSERT_EQ(beam.StirrupZoneCount(), 6u);
  EXPECT_FLOAT_EQ(beam.StirrupZones[1].Spacing, 4.5f);
  EXPECT_FLOAT_EQ(beam.StirrupZones[2].Spacing, 10.0f);
  for (std::size_t c = 1; c <= frame.f.model.ColumnStackCount(); ++c)
    for (std::size_t z = 1; z <= frame.f.model.ColumnStacks[c].TieZoneCount(); ++z)
      EXPECT_LE(frame.f.model.ColumnStacks[c].TieZones[z].Spacing, 15.0f) << c << " " << z;
}

// A 22 x 45 beam with a 1.8 m cantilever: its stations are designed 6 mm
// at 15 cm, and it got no stirrups at all. From its free end to the column
// face (1.8 - 0.2 = 1.6 m) it gets one zone at 10 cm: 160 / 10 + 1 = 17.
TEST(BeamSteel, ACantileverGetsItsDesignedStirrups) {
  FrameFixture f;
  f.Column(0, 0, 3);
  f.Column(6, 0, 3);
  const std::uint32_t cantilever = f.Beam(-1.8f, 0, 3, FrameFixture::Rect(0.22f, 0.45f));
  f.Beam(0, 6, 3, FrameFixture::Rect(0.22f, 0.45f));
  f.model.Elements[cantilever].RcResults->StirrupSpacing = {0, 15, 15, 15};
  f.SetFrame(0);
  PrepareFrameDrawingData(f.model);
  testing::ExpectEveryZoneDrawnWithItsShearSteel(f.model);
  const KDamlt& beam = f.model.ContinuousBeams[1];
  ASSERT_GE(beam.StirrupZoneCount(), 1u);
  const StirrupZone& z = beam.StirrupZones[1];
  EXPECT_NEAR(z.StartU, 0.0, 1e-6);  // the free end is the frame's origin
  EXPECT_NEAR(z.EndU, 1.6, 1e-6);
  EXPECT_FLOAT_EQ(z.Spacing, 10);
  EXPECT_EQ(z.StirrupCount, 17);
}

// The zone rows of the frame file ("td" and its rows), block by block in
// file order (the beams' first): start and end (m) and spacing (mm).
struct FileZone {
  double start, end, spacing;
};
std::vector<std::vector<FileZone>> ZonesOfFrameFile(const std::string& slv) {
  std::vector<std::vector<FileZone>> beams;
  std::istringstream in(slv);
  std::string line;
  int left = 0;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string first;
    l >> first;
    if (first == "td") {
      l >> left;
      beams.emplace_back();
      continue;
    }
    if (left > 0) {
      --left;
      FileZone z{};
      int mark = 0, diameter = 0;
      std::istringstream r(line);
      r >> mark >> diameter >> z.start >> z.end >> z.spacing;
      beams.back().push_back(z);
    }
  }
  return beams;
}

// A 30 x 70 beam in metres over columns typed at the axes below (positions
// of the stations as the analysis output prints them: 0, L/2, L), designed
// by code 1 with two legs of 6 mm and bars to 32 mm under w T/m on each span, fixed at both
// ends (V = w L / 2 at each support), a cantilever fixed at its root (V =
// w a). In single precision 4.8 + 6.6 = 11.40000010 stands past 11.4, and
// 2.4 + 4.8 = 7.20000029 past 7.2: the span's station at the support stood
// beyond the next element's, and the end zone on either side took the
// other's spacing (the 6.6 m span's 44.35 T end drawn at the 4.8 m span's
// 32.25 T spacing; a cantilever's root, 20 x 2.0 = 40 T, at the spacing of
// a 6.6 m span under 2 T/m, 6.6 T). Each end zone carries its own element's
// support station, in the data and in the frame file.
TEST(BeamSteel, EachEndZoneAtASupportCarriesItsOwnElementsSupportStation) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  struct Case {
    const char* what;
    std::vector<float> axes, loads;  // loads span by span, then the cantilever's
    float cantilever;                // m past the last axis, 0 for none
  };
  const double w = 2 * 44.35 / 6.6;  // T/m: 44.35 T at the 6.6 m span's ends
  const Case cases[] = {
      {"4.8 + 6.6 + 4.8", {0, 4.8f, 11.4f, 16.2f}, {float(w), float(w), float(w)}, 0},
      {"2.4 + 4.8 + 6.6", {0, 2.4f, 7.2f, 13.8f}, {float(w), float(w), float(w)}, 0},
      {"4.8 + 6.6, 2.0 cantilever", {0, 4.8f, 11.4f}, {float(w), 2.0f, 20.0f}, 2.0f},
  };
  EXPECT_GT(double(4.8f) + double(6.6f), double(11.4f));
  EXPECT_GT(double(2.4f) + double(4.8f), double(7.2f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    readertest::TempFolder folder;
    FrameFixture f;
    for (float x : c.axes) f.Column(x, 0, 3.3f);
    std::vector<std::pair<std::uint32_t, int>> beams;  // element, fixed end
    const KSection section = FrameFixture::Rect(0.3f, 0.7f);
    const std::vector<float> typed = {4.8f, 6.6f, 2.4f, 2.0f};
    auto printed = [&](float length) {  // the length as the output prints it
      for (float t : typed)
        if (std::fabs(t - length) < 1e-4f) return t;
      return length;
    };
    for (std::size_t i = 0; i + 1 < c.axes.size(); ++i)
      beams.push_back({f.Beam(c.axes[i], c.axes[i + 1], 3.3f, section), 0});
    if (c.cantilever > 0) beams.push_back({f.Beam(c.axes.back(), c.axes.back() + c.cantilever, 3.3f, section), 1});
    for (auto [e, fixed] : beams) {
      const float L = printed(f.model.Elements[e].Positions[3]);
      f.model.Elements[e].Positions = {0, 0, L / 2, L};
    }
    f.SetFrame(0);
    Model& m = f.model;
    m.ForceUnit = kForceT;
    m.DesignCode = kCode5574;
    m.CombinedColumnCount = 6;
    m.ModelPath = (folder.path() / "khung.S2K").string();
    for (std::size_t i = 0; i < beams.size(); ++i) {
      bool named = false;
      ASSERT_EQ(testing::DesignFixtureBeam(m, beams[i].first, kCode5574, c.loads[i], named, beams[i].second, 4, 13),
                FrameWorkerOutcome::kDesigned);
    }
    PrepareFrameDrawingData(m);
    ASSERT_EQ(FrameSectionRefusal(m), "");
    testing::ExpectEveryZoneDrawnWithItsShearSteel(m);
    const KDamlt& beam = m.ContinuousBeams[1];
    // Zone by zone: each end zone at a support is no wider than its own
    // element's station there asks (two legs of 6 mm, as designed).
    std::size_t z = 1;
    for (std::size_t k = 1; k <= beam.SpanCount(); ++k) {
      const Kpt& e = m.Elements[beam.Elements[k]];
      const auto& sp = e.RcResults->StirrupSpacing;
      const bool free = c.cantilever > 0 && k == beam.SpanCount();
      if (free) {
        EXPECT_LE(beam.StirrupZones[z].Spacing, sp[1] + 1e-4f) << "cantilever root";
        ++z;
        continue;
      }
      EXPECT_LE(beam.StirrupZones[z].Spacing, sp[1] + 1e-4f) << "span " << k << " left";
      EXPECT_LE(beam.StirrupZones[z + 2].Spacing, sp[3] + 1e-4f) << "span " << k << " right";
      z += 3;
    }
    ASSERT_EQ(z - 1, beam.StirrupZoneCount());
    ASSERT_TRUE(WriteFrameDrawingFiles(m, 1).written);
    std::string slv;
    ASSERT_TRUE(ReadFileText(folder.path() / "khung1.slv", slv));
    const auto fileZones = ZonesOfFrameFile(slv);
    ASSERT_GE(fileZones.size(), 1u);
    ASSERT_EQ(fileZones[0].size(), beam.StirrupZoneCount());
    for (std::size_t j = 1; j <= beam.StirrupZoneCount(); ++j)
      EXPECT_NEAR(fileZones[0][j - 1].spacing, beam.StirrupZones[j].Spacing * 10, 0.5) << "file zone " << j;
  }
}

// A 25 x 50 beam over 6 + 6 m designed for 13.87 cm2 of top steel over its
// middle column. At a beam steel factor of 0 its stations asked for none,
// and it was drawn there with its two 14 mm through bars (2 x pi 1.4^2 / 4
// = 3.08 cm2, 22 %), the files written with no word; at -1 the same. A
// frame whose factor is 0 or less is refused naming the field, whichever
// factor it is; at 0.8 (the engineer's choice) every station carries 0.8
// of its design, at 1 all of it.
TEST(BeamSteel, AFrameWithASteelFactorOfZeroOrLessIsRefusedNamingTheField) {
  EXPECT_LT(2 * kPi * 1.4 * 1.4 / 4, 0.23 * 13.87);
  struct Case {
    float beamFactor, columnFactor;
    const char* refused;  // the field named, or null
  };
  const Case cases[] = {{0, 1, "HS thép Dầm"},  {-1, 1, "HS thép Dầm"}, {1, 0, "HS thép Cột"},
                        {1, -0.5f, "HS thép Cột"}, {0.8f, 1, nullptr},     {1, 1, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.beamFactor) + " " + std::to_string(c.columnFactor));
    readertest::TempFolder folder;
    BeamFrame frame({0, 6, 12}, 0.25f, 0.5f, 4, 10);
    frame.Areas(0, {3, 0, 13.87f}, {2, 6, 2});
    frame.Areas(1, {13.87f, 0, 3}, {2, 6, 2});
    Model& m = frame.f.model;
    frame.f.SetFrame(0, c.beamFactor, c.columnFactor);
    m.ModelPath = (folder.path() / "khung.S2K").string();
    PrepareFrameDrawingData(m);
    ScopedNoticeRecorder notices;
    const FrameDrawingFilesResult written = WriteFrameDrawingFiles(m, 1);
    if (c.refused) {
      EXPECT_FALSE(written.written);
      EXPECT_EQ(notices.notices,
                std::vector<std::string>{std::string("Sai dữ liệu về ") + c.refused + ": hệ số thép phải lớn hơn 0."});
      EXPECT_FALSE(std::filesystem::exists(folder.path() / "khung1.slv"));
      continue;
    }
    EXPECT_TRUE(written.written);
    testing::ExpectEveryBeamStationDrawn(m);
    EXPECT_GE(testing::DrawnArea(m.ContinuousBeams[1], 6, true), 0.999 * c.beamFactor * 13.87);
  }
}

// A 6 m span between 0.4 m columns: 5.6 m clear, a quarter 1.4 m at a100.
// The sheet's note counted 140 / 10 + 1 = 15 and the schedule 14; both
// count 15. A zone whose length is no whole number of spacings counts up:
// 1.45 m at 10 cm needs 16 for no gap wider than 10 cm (15 would leave
// 145 / 14 = 10.4 cm).
TEST(BeamSteel, AZoneIsCountedOnceAsItsLengthOverItsSpacingPlusOne) {
  BeamFrame frame({0, 6}, 0.22f, 0.3f, 4, 8);
  PrepareFrameDrawingData(frame.f.model);
  const KDamlt& beam = frame.f.model.ContinuousBeams[1];
  ASSERT_EQ(beam.StirrupZoneCount(), 3u);
  EXPECT_NEAR(beam.StirrupZones[1].EndU - beam.StirrupZones[1].StartU, 1.4, 1e-5);
  EXPECT_EQ(beam.StirrupZones[1].StirrupCount, 15);
  EXPECT_EQ(StirrupsInZone(145, 10), 16);
  EXPECT_EQ(StirrupsInZone(140, 10), 15);
  EXPECT_EQ(StirrupsInZone(0, 10), 0);
}

// A 6 m beam at 3 m that no column of the frame carries or stands on (the
// frame's only column stands 4 m beyond its end): it has no span to lay bars
// in, so none of its 1.00 cm2 a station is drawn. The refusal asked for a
// larger bar ("hãy tăng đường kính thép lớn nhất"), which lays nothing
// either; it says what is missing. Once a column stands under its end it
// is drawn.
TEST(BeamSteel, ABeamNoColumnCarriesOrStandsOnIsRefusedForWhatIsMissing) {
  FrameFixture f;
  f.Column(10, 0, 3);
  const std::uint32_t beam = f.Beam(0, 6, 3, FrameFixture::Rect(0.3f, 0.6f));
  f.SetFrame(0);
  PrepareFrameDrawingData(f.model);
  ASSERT_EQ(f.model.ContinuousBeamCount(), 1u);
  EXPECT_EQ(f.model.ContinuousBeams[1].SpanCount(), 0u);
  EXPECT_EQ(FrameSectionRefusal(f.model),
            "Dầm D-" + std::to_string(beam) +
                ": không có cột nào của khung đỡ dầm, không bố trí được 1.00 cm2 thép lớp trên "
                "của phần tử " + std::to_string(beam) + ".");
  f.Column(0, 0, 3);
  PrepareFrameDrawingData(f.model);
  EXPECT_EQ(FrameSectionRefusal(f.model), "");
  testing::ExpectEveryBeamStationDrawn(f.model);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The bottom bars laid without a break over u - reach .. u + reach.
double ContinuousBottom(const KDamlt& beam, double u, double reach) {
  double area = 0;
  for (std::size_t r = 1; r < beam.MainBars.size(); ++r) {
    const BarRow& row = beam.MainBars[r];
    if (row.Layer <= 2) continue;
    if (std::min(row.StartU, row.EndU) <= u - reach && std::max(row.StartU, row.EndU) >= u + reach)
      area += row.BarCount * testing::BarArea(row.Diameter);
  }
  return area;
}

// A 30 x 60 transfer beam at 6 m from x 3 to 9 m, carried at its ends out of
// the frame's plane (no column of the frame stands under it), with a column
// standing on it at mid-span (x 6 m) that brings P = 8 T; the frame's feet
// are at 0, under a beam at 3 m. Simply supported, M = P L / 4 = 8 x 6 / 4
// = 12 T.m sagging under the column, P/2 x 1.5 = 6 T.m at the quarter
// points, 0 at the ends. With 250# (Rn 110) and CII (Ra 2800), h0 = 57 cm:
// under the column alpha_m = 12e5 / (110 x 30 x 57^2) = 0.1119, zeta = (1 +
// sqrt(1 - 2 x 0.1119)) / 2 = 0.9405, Fa = 12e5 / (2800 x 0.9405 x 57) =
// 7.99 cm2; at the quarter points alpha_m = 0.0560, zeta = 0.9712, Fa = 6e5
// / (2800 x 0.9712 x 57) = 3.87 cm2. The column standing on the beam does
// not carry it: taken as its support, the beam was drawn as two
// cantilevers whose bottom bars stop at the column's axis, the point of
// the largest sagging, with only 2 x 2.01 = 4.02 cm2 running through it.
// Either 7.99 cm2 run on past the column or the frame is refused, naming the
// beam and what is missing.
TEST(BeamSteel, AColumnStandingOnABeamAboveTheFeetIsNotItsSupport) {
  FrameFixture f;
  f.Column(0, 0, 3);
  f.Column(12, 0, 3);
  f.Beam(0, 12, 3);
  const std::uint32_t a = f.Beam(3, 6, 6);
  const std::uint32_t b = f.Beam(6, 9, 6);
  f.Column(6, 6, 9);
  const float bottom[2][3] = {{0, 3.87f, 7.99f}, {7.99f, 3.87f, 0}};
  for (int s = 1; s <= 3; ++s) {
    f.model.Elements[a].RcResults->StationResults[s].AsA1 = bottom[0][s - 1];
    f.model.Elements[b].RcResults->StationResults[s].AsA1 = bottom[1][s - 1];
  }
  f.SetFrame(0);
  PrepareFrameDrawingData(f.model);
  const std::string refusal = FrameSectionRefusal(f.model);
  const KDamlt* transfer = nullptr;
  for (std::size_t i = 1; i <= f.model.ContinuousBeamCount(); ++i)
    if (f.model.ContinuousBeams[i].Name == "D-" + std::to_string(a)) transfer = &f.model.ContinuousBeams[i];
  ASSERT_NE(transfer, nullptr);
  const double u = 6 - f.model.FrameOriginX;
  if (refusal.empty()) {
    EXPECT_GE(ContinuousBottom(*transfer, u, 0.3), 7.99 * 0.999);
  } else {
    EXPECT_EQ(refusal.rfind("Dầm D-" + std::to_string(a) + ": không có cột nào của khung đỡ dầm", 0), 0u) << refusal;
  }
}

}  // namespace
}  // namespace zeb
