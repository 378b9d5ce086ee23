// Beams in the elevation: corners, outline, main bars, the mid-depth line and
// the stirrup zone ends. Numbers at 1:50 (k = 20, cover c = 1, hook 1).

#include "framesheet/tests/elevation_test_util.h"

namespace zeb {
namespace {

using namespace elevationtest;

TEST(BeamElevation, CornersComeFromLevelDepthAndRise) {
  struct Case {
    int scale;
    double z2;
    BeamElevationEnd e;
  } cases[] = {
      // 3.3 m -> 66, depth 0.5 m -> 10, 6 m -> 120.
      {50, 3.3, {0, 66, 120, 66, 0, 56, 120, 56}},
      // Scale 100 halves every coordinate.
      {100, 3.3, {0, 33, 60, 33, 0, 28, 60, 28}},
      // A rise of 0.6 m lifts the right end by 12, the left stays.
      {50, 3.9, {0, 66, 120, 78, 0, 56, 120, 68}},
  };
  for (const Case& c : cases) {
    FrameBeamRecord b = Beam();
    b.Z2 = c.z2;
    const BeamElevationEnd e = BeamElevationEndOf(b, c.scale);
    const double got[] = {e.TopStartX, e.TopStartY, e.TopEndX, e.TopEndY, e.BottomStartX, e.BottomStartY,
                          e.BottomEndX, e.BottomEndY};
    const double want[] = {c.e.TopStartX, c.e.TopStartY, c.e.TopEndX, c.e.TopEndY, c.e.BottomStartX,
                           c.e.BottomStartY, c.e.BottomEndX, c.e.BottomEndY};
    for (int m = 0; m < 8; ++m) EXPECT_NEAR(got[m], want[m], 1e-9) << "scale " << c.scale << " member " << m;
  }

  FrameSheetRun run;
  run.Drawing = Params();
  run.FrameBeams.push_back(Beam());
  run.FrameBeams.push_back(Beam(6, 12));
  ComputeBeamElevationEnds(run);
  ASSERT_EQ(run.BeamElevationEnds.size(), 3u);
  EXPECT_DOUBLE_EQ(run.BeamElevationEnds[2].TopStartX, 120);
}

TEST(BeamElevation, OutlineStopsAtSupportFacesAndClosesFreeEnds) {
  const FrameDrawingParameters p = Params();
  struct Case {
    const char* what;
    FrameBeamRecord beam;
    Lines want;
  } cases[] = {
      {"ends on the outer faces: gaps and faces only",
       Beam(-0.15, 6.15, {{-0.15, 0, 0.15}, {5.85, 6, 6.15}}),
       {"LINE 0 3.000 66.000 117.000 66.000", "LINE 0 3.000 56.000 117.000 56.000",
        "LINE 0 -3.000 66.000 -3.000 56.000", "LINE 0 123.000 66.000 123.000 56.000"}},
      {"one support at both ends: the faces only", Beam(-0.15, 0.15, {{-0.15, 0, 0.15}}),
       {"LINE 0 -3.000 66.000 -3.000 56.000", "LINE 0 3.000 66.000 3.000 56.000"}},
      {"a free left end and a cantilever on the right",
       Beam(0, 7.5, {{-0.15, 0, 0.15}, {5.85, 6, 6.15}}),
       {"LINE 0 3.000 66.000 117.000 66.000", "LINE 0 3.000 56.000 117.000 56.000",
        "LINE 0 0.000 66.000 -3.000 66.000", "LINE 0 0.000 56.000 -3.000 56.000",
        "LINE 0 150.000 66.000 123.000 66.000", "LINE 0 150.000 56.000 123.000 56.000",
        "LINE 0 0.000 66.000 0.000 56.000", "LINE 0 150.000 66.000 150.000 56.000"}},
      {"no support: the edges run from end to end", Beam(0, 6),
       {"LINE 0 0.000 66.000 120.000 66.000", "LINE 0 0.000 56.000 120.000 56.000",
        "LINE 0 0.000 66.000 0.000 56.000", "LINE 0 120.000 66.000 120.000 56.000"}},
  };
  // Columns 30 wide at axes 0 and 6 m, from the foot up through the beams
  // at 3.3 m to 6.6 m: their sides draw the joints.
  const std::vector<kclt> through = {kclt{}, Column(0, {{0.3, 2.8, 3.3}, {0.3, 6.1, 6.6}}),
                                     Column(6, {{0.3, 2.8, 3.3}, {0.3, 6.1, 6.6}})};
  for (const Case& c : cases) {
    std::string out;
    const BeamElevationEnd e = BeamElevationEndOf(c.beam, 50);
    DrawBeamOutlines(out, p, c.beam, e, through);
    DrawBeamEndFaces(out, p, e);
    EXPECT_EQ(Drawn(out), c.want) << c.what;
  }

  // A sloped cantilever: the gap keeps the left end's levels (66, 56), the
  // free right end and its face sit at the right end's (raised by 0.6 m = 12).
  FrameBeamRecord sloped = Beam(-0.15, 7.5, {{-0.15, 0, 0.15}, {5.85, 6, 6.15}});
  sloped.Z2 = 3.9;
  std::string out;
  const BeamElevationEnd e = BeamElevationEndOf(sloped, 50);
  DrawBeamOutlines(out, p, sloped, e, through);
  DrawBeamEndFaces(out, p, e);
  EXPECT_EQ(Drawn(out), (Lines{"LINE 0 3.000 66.000 117.000 66.000", "LINE 0 3.000 56.000 117.000 56.000",
                               "LINE 0 150.000 78.000 123.000 78.000", "LINE 0 150.000 68.000 123.000 68.000",
                               "LINE 0 -3.000 66.000 -3.000 56.000", "LINE 0 150.000 78.000 150.000 68.000"}));

  // The same beam under columns that stand on it (their bars and sides
  // start at its top, 3.3 m) and none running down through it: across each
  // support's faces, -3 to 3 and 117 to 123, both edges go on, at 66 and 56.
  const std::vector<kclt> standing = {kclt{}, Column(0, {{0.3, 6.1, 6.6}}, {Bar(1, 20, 3.3, 6.6, 4, 1)}),
                                      Column(6, {{0.3, 6.1, 6.6}}, {Bar(2, 20, 3.3, 6.6, 4, 1)})};
  const FrameBeamRecord foot = Beam(-0.15, 6.15, {{-0.15, 0, 0.15}, {5.85, 6, 6.15}});
  out.clear();
  DrawBeamOutlines(out, p, foot, BeamElevationEndOf(foot, 50), standing);
  EXPECT_EQ(Drawn(out), (Lines{"LINE 0 3.000 66.000 117.000 66.000", "LINE 0 3.000 56.000 117.000 56.000",
                               "LINE 0 -3.000 66.000 3.000 66.000", "LINE 0 -3.000 56.000 3.000 56.000",
                               "LINE 0 117.000 66.000 123.000 66.000", "LINE 0 117.000 56.000 123.000 56.000"}));
}

TEST(BeamElevation, MainBarsByPositionCode) {
  const FrameDrawingParameters p = Params();
  // Beam 0 -> 6 m: top 66, bottom 56; c = 1; cos 30 = 0.866.
  struct Case {
    const char* what;
    FrameBarRow row;
    Lines want;
  } cases[] = {
      {"code 1 over the whole beam: legs, run, hooks", Bar(1, 16, 0, 6, 2, 1),
       {"LINE thep 1.000 56.000 1.000 65.000", "LINE thep 1.000 65.000 119.000 65.000",
        "LINE thep 119.000 65.000 119.000 56.000", "LINE thep 1.000 56.000 1.500 56.866",
        "LINE thep 119.000 56.000 118.500 56.866"}},
      {"code 1 from the left end: leg, run, tick down and back", Bar(1, 16, 0, 2, 2, 1),
       {"LINE thep 1.000 56.000 1.000 65.000", "LINE thep 1.000 65.000 39.000 65.000",
        "LINE thep 39.000 65.000 38.134 64.500"}},
      {"code 1 to the right end: run shifted left by c, leg, tick", Bar(1, 16, 4, 6, 2, 1),
       {"LINE thep 79.000 65.000 119.000 65.000", "LINE thep 119.000 65.000 119.000 56.000",
        "LINE thep 79.000 65.000 79.866 64.500"}},
      {"code 2 inside the beam: two covers down, two ticks", Bar(2, 16, 2, 4, 2, 2),
       {"LINE thep 40.000 64.000 80.000 64.000", "LINE thep 40.000 64.000 40.866 63.500",
        "LINE thep 80.000 64.000 79.134 63.500"}},
      {"code 3 from x 0.0 starts at c and runs one cover short of its end", Bar(3, 16, 0, 3, 2, 3),
       {"LINE thep 1.000 58.000 60.000 58.000", "LINE thep 1.000 58.000 1.866 58.500",
        "LINE thep 60.000 58.000 59.134 58.500"}},
      {"code 3 from 0.5 m starts at 0.5 k and ends one cover short", Bar(3, 16, 0.5, 3, 2, 3),
       {"LINE thep 10.000 58.000 59.000 58.000", "LINE thep 10.000 58.000 10.866 58.500",
        "LINE thep 59.000 58.000 58.134 58.500"}},
      {"code 4 spans the whole beam whatever its own ends", Bar(4, 16, 2, 3, 2, 4),
       {"LINE thep 1.000 57.000 119.000 57.000", "LINE thep 1.000 57.000 1.866 57.500",
        "LINE thep 119.000 57.000 118.134 57.500"}},
      {"code 0 draws nothing", Bar(5, 16, 0, 6, 2, 0), {}},
      {"code 5 draws nothing", Bar(5, 16, 0, 6, 2, 5), {}},
  };
  for (const Case& c : cases) {
    FrameBeamRecord b = Beam();
    b.MainBars.push_back(c.row);
    std::string out;
    DrawBeamLongitudinalBars(out, p, b, BeamElevationEndOf(b, 50));
    EXPECT_EQ(Drawn(out), c.want) << c.what;
  }

  // A sloped beam: top runs stay level, bottom runs follow the bottom edge.
  FrameBeamRecord sloped = Beam();
  sloped.Z2 = 3.9;
  sloped.MainBars = {{}, Bar(1, 16, 0, 6, 2, 1), Bar(4, 16, 0, 6, 2, 4)};
  std::string out;
  DrawBeamLongitudinalBars(out, p, sloped, BeamElevationEndOf(sloped, 50));
  const Lines d = Drawn(out);
  ASSERT_EQ(d.size(), 8u);
  EXPECT_EQ(d[1], "LINE thep 1.000 65.000 119.000 65.000");
  EXPECT_EQ(d[2], "LINE thep 119.000 65.000 119.000 68.000");  // right leg down to the raised bottom
  EXPECT_EQ(d[5], "LINE thep 1.000 57.000 119.000 69.000");
}

TEST(BeamElevation, MidDepthLineOnlyForExactlyOneConstructiveRow) {
  const FrameDrawingParameters p = Params();
  for (int rows : {0, 1, 2}) {
    FrameBeamRecord b = Beam();
    b.ExtraBars.resize(rows + 1, {2, 12});
    std::string out;
    DrawBeamSideBarLines(out, p, b, BeamElevationEndOf(b, 50));
    // 50 / 50 = 1 in from each end, half the depth (5) below the top.
    EXPECT_EQ(Drawn(out), rows == 1 ? Lines{"LINE thep 1.000 61.000 119.000 61.000"} : Lines{}) << rows;
  }
}

TEST(BeamElevation, StirrupZoneEndsSpanTheBeamOneCoverInside) {
  FrameBeamRecord b = Beam();
  b.Z2 = 3.9;  // a slope changes nothing: the heights are the left end's
  b.StirrupZones = {{}, {4, 6, 0, 1.5, 100}, {4, 6, 1.5, 4.5, 200}};
  std::string out;
  DrawBeamStirrupZoneEnds(out, Params(), b, BeamElevationEndOf(b, 50));
  // Two zones meeting at 1.5 m (x 30) give two coincident lines there.
  EXPECT_EQ(Drawn(out), (Lines{"LINE ThepDai 0.000 65.000 0.000 57.000", "LINE ThepDai 30.000 65.000 30.000 57.000",
                               "LINE ThepDai 30.000 65.000 30.000 57.000",
                               "LINE ThepDai 90.000 65.000 90.000 57.000"}));
  std::string none;
  DrawBeamStirrupZoneEnds(none, Params(), Beam(), BeamElevationEndOf(Beam(), 50));
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace zeb
