// A small plane frame and a small space frame designed by the run and
// written: every result file compared with its golden file. The values of
// the goldens were checked against the hand-worked sections of
// frame_design_test.cpp (beam 20 x 50: its ends refused and marked "*",
// their 40 T row past the web's 0.35 x 110 x 20 x 46 = 35,420 kG, 8.85
// inside, stirrups 90.05 mm inside; flanged beams
// 8.06 cm2; the truss member in tension 4.69 and 2.46 cm2, printed as their
// total 7.14 cm2, 0.60 % of 30 x 40, under the BS 8110 codes; a round column
// designed by BS 8110 in a plane frame, where M22 is 0, needs the 28.45 cm2
// of the TCVN 5574-91 worker).

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "combination/tests/report_golden.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/frame_design_fixture.h"

namespace zeb {
namespace {

using combinationtest::ExpectGolden;
using frame_test::Frame;
using frame_test::Rows;

KSection Flanged(int shape) {
  KSection s = Frame::Rect(shape == kShapeBox ? 60 : 20, 50);
  s.Shape = static_cast<std::uint8_t>(shape);
  s.TopFlangeWidth = 60;
  s.TopFlangeThickness = 10;
  s.BoxWeb = s.BoxWeb2 = 10;
  s.BottomFlangeThickness = 10;
  s.BottomFlangeWidth = 60;
  return s;
}

KSection Round(double d) {
  KSection s;
  s.Shape = kShapeRound;
  s.OuterDiameter = static_cast<float>(d);
  s.WallThickness = static_cast<float>(d / 2);
  return s;
}

// Rows of a plane station: Q22 max/min, M33 max/min, N max/min (kG, kG·cm).
const Rows kBeam = {
    {5000, 4e5, 0, 0, 0, 0},  {-25000, -3e5, 0, 0, 0, 0}, {3000, 1e6, 0, 0, 0, 0},
    {-2000, -8e5, 0, 0, 0, 0}, {40000, 1.2e6, 0, 0, 0, 0}, {1000, 2e5, 0, 0, 0, 0},
};
const Rows kFlanged = {{0, 1e6, 0, 0, 0, 0}};
const Rows kColumn = {
    {3000, 4e5, -50000, 0, 0, 0}, {-3000, -4e5, -45000, 0, 0, 0}, {2000, 9e5, -60000, 0, 0, 0},
    {-2000, -7e5, -40000, 0, 0, 0}, {1000, 2e5, -20000, 0, 0, 0},  {0, 1e5, -120000, 0, 0, 0},
};
const Rows kTension = {{0, 1e5, 20000, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
const Rows kCompression = {{0, 5e4, -30000, 0, 0, 0}, {0, -5e4, -25000, 0, 0, 0}};

void ExpectFiles(const Frame& frame, const std::string& name, std::initializer_list<const char*> extensions) {
  for (const char* x : extensions) ExpectGolden(frame.File(x), "frame_design/" + name + x);
}

// Beams (rectangle, T, box), columns (asymmetric, symmetric, round) and
// truss members (tension, compression).
void AddPlaneMembers(Frame& frame) {
  frame.Add(kMemberBeam, Frame::Rect(20, 50), 600, {kBeam, kBeam, kBeam});
  frame.Add(kMemberBeam, Flanged(kShapeT), 400, {kFlanged, kFlanged});
  frame.Add(kMemberBeam, Flanged(kShapeBox), 400, {kFlanged, kFlanged});
  frame.Add(kMemberColumn, Frame::Rect(30, 40), 330, {kColumn, kColumn}, {0, 1e5, -30000, 0, 0, 0});
  frame.Add(kMemberColumn, Frame::Rect(30, 40), 330, {kColumn, kColumn}, {0, 1e5, -30000, 0, 0, 0})
      .BarArrangement = 1;
  frame.Add(kMemberColumn, Round(40), 330, {kColumn, kColumn}, {0, 1e5, -30000, 0, 0, 0});
  Kpt& tension = frame.Add(kMemberTruss, Frame::Rect(30, 40), 300, {kTension, kTension});
  tension.CoverA2 = tension.CoverA1;
  frame.Add(kMemberTruss, Frame::Rect(20, 20), 300, {kCompression, kCompression});
}

// Under code 3 the beams and truss members are those of code 1 and the
// columns are designed by BS 8110.
class PlaneFrame : public ::testing::TestWithParam<int> {};

TEST_P(PlaneFrame, DesignedAndWritten) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemPlane, GetParam(), "plane");
  AddPlaneMembers(frame);
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  // The beam (1) sees 40 T at its ends, past its web's 0.35 x 110 x 20 x 46
  // = 35,420 kG; the round column (6) needs 3.54 % of steel under its 120 T
  // row, more than a section holds: both refused, named, and their rows
  // marked in the files.
  EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "1, 6."});
  ExpectFiles(frame, "plane_code" + std::to_string(GetParam()), {".thp", ".tdm", ".tct", ".tdn"});
  EXPECT_FALSE(std::filesystem::exists(frame.File(".ct3")));
}

INSTANTIATE_TEST_SUITE_P(Codes, PlaneFrame, ::testing::Values(kCode5574, kCode5574Bs8110),
                         [](const auto& info) { return "Code" + std::to_string(info.param); });

// Rows of a space station: each component's maximum and minimum (Q22, M33,
// N, Q33, M22, M11).
Rows SpaceRows(double scale) {
  Rows rows = {
      {6000, 5e5, -40000, 1000, 1e5, 0},   {-6000, -4e5, -45000, -1000, -1e5, 0},
      {3000, 9e5, -60000, 500, 2e5, 0},    {-3000, -8e5, -55000, -500, -2e5, 0},
      {1000, 1e5, -10000, 200, 5e4, 0},    {1000, 2e5, -110000, 200, 1e5, 0},
      {2000, 3e5, -50000, 4000, 2e5, 0},   {-2000, -3e5, -50000, -4000, -2e5, 0},
      {1000, 2e5, -60000, 1000, 4e5, 0},   {-1000, -2e5, -60000, -1000, -4e5, 0},
      {500, 1e5, -50000, 100, 1e5, 1e4},   {-500, -1e5, -50000, -100, -1e5, -1e4},
  };
  for (ForceRow& r : rows)
    for (float& v : r) v = static_cast<float>(v * scale);
  return rows;
}

// Under code 5 the beams and truss members are those of code 4 and the
// columns are designed by BS 8110 with the classes of TCXDVN 356:2005.
class SpaceFrame : public ::testing::TestWithParam<int> {};

TEST_P(SpaceFrame, DesignedAndWritten) {
  ScopedNoticeRecorder notices;
  Frame frame(kLengthM, kForceT, kProblemSpace, GetParam(), "space");
  const Rows beam = SpaceRows(0.5), column = SpaceRows(1);
  frame.Add(kMemberBeam, Frame::Rect(20, 50), 600, {beam, beam, beam}).ConcreteGrade = 7;
  frame.Add(kMemberBeam, Flanged(kShapeT), 600, {beam, beam}).ConcreteGrade = 7;
  frame.Add(kMemberColumn, Frame::Rect(30, 40), 330, {column, column}, {0, 1e5, -30000, 0, 5e4, 0})
      .ConcreteGrade = 7;
  Kpt& symmetric = frame.Add(kMemberColumn, Frame::Rect(30, 40), 330, {column, column}, {0, 1e5, -30000, 0, 5e4, 0});
  symmetric.ConcreteGrade = 7;
  symmetric.BarArrangement = 1;
  frame.Add(kMemberColumn, Round(40), 330, {column, column}, {0, 1e5, -30000, 0, 5e4, 0}).ConcreteGrade = 7;
  frame.Add(kMemberTruss, Frame::Rect(20, 20), 300, {SpaceRows(0.4), SpaceRows(0.4)}).ConcreteGrade = 7;
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  // The members whose stations the files mark with no steel: the round
  // column and the truss member under either code. Under code 5 the 60 T
  // row bends the rectangular columns about both axes (M33 9, M22 2 T.m),
  // each axis with its own additional moment: B20's fcu 166.985, le 3.3 m,
  // at the largest ratio 32.4 cm2 (3 % of 30 x 36) Nuz = 0.45 x 166.985 x
  // 1200 + 0.87 x 3000 x 32.4 = 174,735.9, K = 114,735.9 / 134,659.5 =
  // 0.852045 (Nbal 40,076.4), about h 60,000 (330/40)^2 / 2000 x K x 40 =
  // 69,590.7, about b (330/30)^2 ... x 30 = 92,787.7; n 0.299428, beta
  // 0.650686; the section formulas' Mt = 969,590.7 + beta (32/24) 292,787.7
  // = 1,223,608.0, e = 20.393, y = 13.31 > 9.6, need ((e + 12) 60,000 - 0.19
  // x 166.985 x 30 x 32^2) / (0.4 x 3000 x 24) = 33.6 cm2 > 32.4: more than
  // can be placed, with their lever 2 x 32 - 40 = 24 cm where the bars' lie
  // 32 to 33 cm apart. The strain analysis of the standard's moments
  // carries every row with 32.4 cm2 half on the faces of each plane at once
  // (the covers taken as the deeper 4 cm), but the column's drawings lay
  // the face bars on the faces one frame's plane bends, either pair in a
  // space frame: with them on the pair M22 bends, the 9 T.m about the other
  // axis meets bars spread along the 40 cm sides and 32.4 cm2 carry 0.834 of
  // the standard's moments (round the perimeter 1.066, on the pair M33
  // bends 1.346). But those faces hold the corner bars the frame draws,
  // choosing 16.2 cm2 a face of bars 10 to 25 mm at the nearest cover, 3
  // cm, the bars drawn 4 cm in: on the 40 cm faces a row counts ((30 - 8) /
  // (30 - 6))^2 = 0.840 of its area, and five 22 mm bars (19.01 cm2) hold
  // 15.97, four 25 mm (19.63) 16.50: the pair M33 bends has two 25 mm
  // corners a face (9.82 cm2) 4 cm from its faces, the rest of 32.4, 12.76
  // cm2, taken at its middle. So placed (and with the face bars on the 30 cm
  // faces, five 22 mm bars, 15.97 / 0.886 counted) the largest ratio carries
  // the standard's moments, and under code 5 both rectangular columns were
  // designed at 32.4 cm2 (they had been refused). Each station now states
  // the pair its bars lie on, the one needing the lesser total, and every
  // drawing lays that pair alone: with the bars on that pair the rows carry
  // with 22.36 cm2 by the strain analysis, 1.86 %, the row of M33 2 and M22
  // 4 T.m governing (the .thp and .tct now print 22.36 where they printed
  // 32.40).
  for (const ForceRow& r : column) {
    EXPECT_GE(rc_test::StandardMomentsMargin(30, 40, 4, 330, -r[kN], std::fabs(r[kM22]), std::fabs(r[kM33]), 32.4,
                                             0.65 * 256.9, 3000),
              1)
        << r[kN];
    EXPECT_GE(rc_test::PlacedMomentsMargin(30, 40, 4, 330, -r[kN], std::fabs(r[kM22]), std::fabs(r[kM33]), 32.4,
                                           0.65 * 256.9, 3000, false, rc_test::kLowestBar, rc_test::kHighestBar, 3),
              1)
        << r[kN];
  }
  EXPECT_LT(rc_test::PlacedMomentsMargin(30, 40, 4, 330, 60000, 2e5, 9e5, 32.4, 0.65 * 256.9, 3000), 0.84);
  EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kFrameMembersRefusedText) + "5, 6."});
  if (GetParam() == kCode356) {
    // The symmetric 30 x 40 column (B20) is judged under both moments at
    // once with each plane at the eccentricity its own design takes, e1 +
    // ea: the 60 T row (M33 9, M22 2 T.m) at 9 / 60 = 15 + max(40 / 25, 2)
    // = 17 cm about the depth and 3.3 + 2 = 5.3 cm about the width, where
    // the check took 15 and 3.3 cm alone. Its faces, raised until the bars
    // drawn for them carry that, are 5.62 cm2 each (11.23 both) where the
    // .thp, .tct and .ctt printed 4.52 (9.03).
    ExpectFiles(frame, "space_code4", {".thp", ".tdm", ".tct", ".ct3", ".ctt", ".tdn"});
  } else {
    // Columns 3 and 4 (30 x 40, M33 4 and M22 2 T.m) bend harder across
    // their depth (4 / 36 > 2 / 26 T.m a cm of lever): the files say their
    // bars lie evenly on the two faces M33 bends, along axis 2/y.
    ExpectFiles(frame, "space_code5", {".thp", ".tdm", ".tct", ".tdn"});
    EXPECT_FALSE(std::filesystem::exists(frame.File(".ct3")));
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, SpaceFrame, ::testing::Values(kCode356, kCode356Bs8110),
                         [](const auto& info) { return "Code" + std::to_string(info.param); });

// The words of a result file, without the station positions (printed in
// the model's own length unit): what must not depend on the units.
std::vector<std::vector<std::string>> Values(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(combinationtest::ReadText(file));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    const bool row = !w.empty() && (std::isdigit(static_cast<unsigned char>(w[0][0])) || w[0][0] == '*') &&
                     w[0].find('.') != std::string::npos;
    if (row) w.erase(w.begin());
    lines.push_back(w);
  }
  return lines;
}

TEST(FrameDesignGolden, TheFilesDoNotDependOnTheModelUnits) {
  std::vector<std::vector<std::vector<std::string>>> first;
  for (const rc_test::UnitSystem& u : rc_test::kUnitSystems) {
    ScopedNoticeRecorder notices;
    Frame frame(u.lengthUnit, u.forceUnit, kProblemPlane, kCode5574, "plane");
    AddPlaneMembers(frame);
    ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
    std::vector<std::vector<std::vector<std::string>>> files;
    for (const char* x : {".tdm", ".tct", ".tdn"}) files.push_back(Values(frame.File(x)));
    if (first.empty()) {
      first = files;
      ASSERT_GT(first[0].size(), 10u);
      continue;
    }
    for (std::size_t f = 0; f < files.size(); ++f) EXPECT_EQ(files[f], first[f]) << u.name << " file " << f;
  }
}

}  // namespace
}  // namespace zeb
