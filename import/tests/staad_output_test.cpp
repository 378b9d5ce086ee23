/*
 * Checks how forces and support reactions are read from printed STAAD output. OpenStaadForceOutput
 * detects the version, copies the member and section listings into memory and may lower the
 * model's station count. Each call of ReadStaadMemberForces then joins both listings into one
 * member, left in model.CombinationWork, until it returns false. Reactions take another path: the
 * caller moves the file to their listing, and they are read from there joint by joint. Most tests
 * use small fixtures with forces built from member, case and station numbers, or altered copies of
 * them.
 */
#include "import/staad_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/notice.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::Fixture;
using readertest::RealData;
using readertest::TempFolder;

// Opened in binary so that the "\r\n" line ends survive on every platform; one of the altered
// texts below is found by a pattern that includes them.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Changes the first occurrence only. If the pattern is absent the test is marked as failed, but
// the text comes back unchanged, since replacing at npos would throw.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The model the fixtures were printed for: a plane frame with three section
// points, load case 1 and combination 3.
Model FixtureModel() {
  Model model;
  model.ProblemKind = kProblemPlane;
  model.StationCount = 5;
  // Forces are stored by position and not by the printed case number: case 1 goes to column 1 and
  // combination 3 to column 2, after the primary cases.
  model.LoadCaseCount = 1;
  model.CombinationCount = 1;
  return model;
}

// The reader uses model.CombinationWork again for each member, so every record is copied out
// before the next call. The limit of 50 ends the loop even if the reader never returned false.
std::vector<ElementForceRecord> ReadMembers(Model& model, StaadForceOutput& out) {
  std::vector<ElementForceRecord> members;
  while (ReadStaadMemberForces(model, out) && members.size() < 50) members.push_back(model.CombinationWork);
  return members;
}

TEST(StaadOutput, EveryPageHeaderVersionGivesTheSameForces) {
  struct Case {
    int code;
    int headerLines;
  };
  // The code is both the version expected and the number in the fixture's file name. The header
  // length differs by version, and a wrong one would take header lines for forces or drop force
  // lines after a page break.
  const Case cases[] = {{1, 8}, {2, 11}, {3, 11}, {4, 9}, {5, 11}, {6, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ScopedNoticeRecorder notices;
    Model model = FixtureModel();
    ForceFile file;
    ASSERT_TRUE(file.Open(Fixture("staad_v" + std::to_string(c.code) + ".anl").string()));
    StaadForceOutput out;
    out.StaadVersion = 4;  // an earlier output's
    OpenStaadForceOutput(model, file, out);
    EXPECT_EQ(out.StaadVersion, c.code);
    EXPECT_EQ(out.HeaderLines, c.headerLines);
    EXPECT_FALSE(out.StaadNoMemberForces);
    EXPECT_EQ(out.MemberLines.size(), 8u);   // two lines per member and case
    EXPECT_EQ(out.SectionLines.size(), 12u);  // three section points per member and case
    EXPECT_EQ(model.StationCount, 5);

    const std::vector<ElementForceRecord> members = ReadMembers(model, out);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_TRUE(out.StaadNoMemberForces);  // the listing was read to its end
    for (int m = 1; m <= 2; ++m) {
      SCOPED_TRACE(m);
      const ElementForceRecord& w = members[m - 1];
      EXPECT_EQ(w.ForceElementLabel, std::to_string(m));
      EXPECT_EQ(w.ForceStationCount, 5);
      // Stations and cases both count from 1, so five stations need six entries and two cases need
      // three.
      ASSERT_EQ(w.ElementForceBuffer.size(), 6u);
      ASSERT_EQ(w.ElementForceBuffer[1].size(), 3u);
      EXPECT_EQ(w.StationPositions, (std::vector<float>{0, 0, 0.25f, 0.5f, 0.75f, 1}));
      // The fixtures print FX to MZ as f + 1 to f + 6, and f + 11 to f + 16 for combination 3. The
      // stored row has another order: its first value, f + 2, is FY and so Q22, followed by M33,
      // N, Q33, M22 and M11.
      const float f = 10.0f * m;
      // FX, FY, FZ, MX, MY, MZ as N, Q22, Q33, M11, M22, M33.
      EXPECT_EQ(w.ElementForceBuffer[1][1], (ForceRow{f + 2, f + 6, f + 1, f + 3, f + 5, f + 4}));
      // The second end keeps the signs it is printed with, here opposite to those of the first
      // end; the reader does not turn them.
      EXPECT_EQ(w.ElementForceBuffer[5][1],
                (ForceRow{-(f + 2), -(f + 6), -(f + 1), -(f + 3), -(f + 5), -(f + 4)}));
      EXPECT_EQ(w.ElementForceBuffer[1][2], (ForceRow{f + 12, f + 16, f + 11, f + 13, f + 15, f + 14}));
      // Section forces Q22, Q33, M22, M33; N and M11 are not printed there.
      for (int lc = 1; lc <= 2; ++lc) {
        for (int k = 0; k < 3; ++k) {
          // The value encodes its own place: member 2, combination 3, second point gives 200 + 30
          // + 1 = 231, and its M33 is 231.4. A mix-up of member, case or point therefore shows in
          // the number.
          const float v = 100.0f * m + 10.0f * (lc == 1 ? 1 : 3) + k;
          const ForceRow& row = w.ElementForceBuffer[2 + k][lc];
          EXPECT_FLOAT_EQ(row[kQ22], v + 0.1f);
          EXPECT_FLOAT_EQ(row[kQ33], v + 0.2f);
          EXPECT_FLOAT_EQ(row[kM22], v + 0.3f);
          EXPECT_FLOAT_EQ(row[kM33], v + 0.4f);
        }
      }
    }
    EXPECT_FALSE(ReadStaadMemberForces(model, out));
    CloseStaadForceFiles(out);
    EXPECT_TRUE(out.MemberLines.empty());

    // Support reactions, read from the output itself.
    ASSERT_TRUE(file.SeekLineWithKey(c.code >= 5 ? "PRINT SUPPORT REACTION ALL" : "PRINT SUPPORT REACTIONS"));
    std::string skipped;
    if (c.code >= 5) file.ReadLine(skipped);
    std::vector<JointReactionRecord> joints;
    while (ReadStaadJointReactions(model, file, out) && joints.size() < 10) {
      joints.push_back(model.JointReactionBuffer);
    }
    ASSERT_EQ(joints.size(), 2u);
    for (int j = 1; j <= 2; ++j) {
      const JointReactionRecord& r = joints[j - 1];
      EXPECT_EQ(r.JointLabel, std::to_string(j));
      // FX, FY, FZ, MX, MY, MZ become F1 = FX, F2 = FZ, F3 = FY and, the
      // exchange of two axes being a mirror, M1 = -MX, M2 = -MZ, M3 = -MY.
      const ReactionRow one = {j + 0.1f, j + 0.3f, j + 0.2f, -(j + 0.4f), -(j + 0.6f), -(j + 0.5f)};
      // Combination 3 is stored as entry 2. For joint 1 it prints FX to MZ as 1.7 to 2.2, which
      // gives 1.7, 1.9, 1.8, -2.0, -2.2, -2.1.
      const ReactionRow three = {j + 0.7f, j + 0.9f, j + 0.8f, -(j + 1.0f), -(j + 1.2f), -(j + 1.1f)};
      for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(r.JointReactions[1][k], one[k]);
        EXPECT_FLOAT_EQ(r.JointReactions[2][k], three[k]);
      }
    }
    EXPECT_TRUE(notices.notices.empty());
  }
}

TEST(StaadOutput, WorkingCopiesStayInMemory) {
  TempFolder dir;
  const auto path = dir.Write("frame.ANL", ReadBytes(Fixture("staad_v2.anl")));
  const auto before = std::filesystem::current_path();
  // The current folder becomes the temporary one, so a working file created under a relative name
  // would appear in the listing below.
  std::filesystem::current_path(dir.path());
  Model model = FixtureModel();
  ForceFile file;
  ASSERT_TRUE(file.Open(path.string()));
  StaadForceOutput out;
  OpenStaadForceOutput(model, file, out);
  EXPECT_EQ(ReadMembers(model, out).size(), 2u);
  // The folder is listed before the output is closed, so a file that closing would remove is seen
  // as well.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  CloseStaadForceFiles(out);
  // The current folder belongs to the whole process and must be put back for the tests that
  // follow.
  std::filesystem::current_path(before);
  EXPECT_EQ(names, (std::vector<std::string>{"frame.ANL"}));
}

TEST(StaadOutput, ListingsThatAreMissingOrCommentedOut) {
  const std::string v2 = ReadBytes(Fixture("staad_v2.anl"));
  struct Case {
    const char* name;
    std::string text;
    int kind;
    bool memberListing, sectionListing, noForces;
    int stations;
  };
  // One listing is enough for forces to be read; only when both are absent is noForces set.
  // Without a section listing the station count drops from 5 to 2. For the truss the listing is
  // present but not copied, and the count stays at 5.
  const std::vector<Case> cases = {
      {"no section listing: two stations",
       Replaced(v2, "PRINT MEMBER SECTION FORCES", "PRINT JOINT DISPLACEMENTS"), kProblemPlane, true, false,
       false, 2},
      {"commented member listing", Replaced(v2, "24. PRINT MEMBER FORCES", "24. * PRINT MEMBER FORCES"),
       kProblemPlane, false, true, false, 5},
      {"truss copies no section listing", v2, kProblemTruss, true, false, false, 5},
      {"no listing at all",
       Replaced(Replaced(v2, "PRINT MEMBER SECTION FORCES", "PRINT X"), "PRINT MEMBER FORCES", "PRINT Y"),
       kProblemPlane, false, false, true, 2},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    Model model = FixtureModel();
    model.ProblemKind = static_cast<std::uint8_t>(c.kind);
    ForceFile file;
    ASSERT_TRUE(file.Open(dir.Write("x.ANL", c.text).string()));
    StaadForceOutput out;
    OpenStaadForceOutput(model, file, out);
    EXPECT_EQ(out.MemberListingFound, c.memberListing);
    EXPECT_EQ(out.SectionListingFound, c.sectionListing);
    EXPECT_EQ(out.StaadNoMemberForces, c.noForces);
    EXPECT_EQ(model.StationCount, c.stations);
    if (c.noForces) {
      EXPECT_FALSE(ReadStaadMemberForces(model, out));
    }
  }
}

// With no end forces to name the member, its label has to come from the section lines.
TEST(StaadOutput, SectionForcesAloneNameTheirMember) {
  TempFolder dir;
  Model model = FixtureModel();
  ForceFile file;
  ASSERT_TRUE(file.Open(
      dir.Write("s.ANL", Replaced(ReadBytes(Fixture("staad_v3.anl")), "PRINT MEMBER FORCES", "PRINT X"))
          .string()));
  StaadForceOutput out;
  OpenStaadForceOutput(model, file, out);
  const auto members = ReadMembers(model, out);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].ForceElementLabel, "2");
  // Station 3 is the second section point: 100 x 2 + 10 x 3 + 1 = 231, and 0.4 for M33.
  EXPECT_FLOAT_EQ(members[1].ElementForceBuffer[3][2][kM33], 231.4f);

  // With no case to read, no member can be delivered.
  model.LoadCaseCount = 0;
  // A member without cases takes no lines from the listing, so a caller looping until false would
  // never come to its end. Both readers have to refuse at once.
  model.CombinationCount = 0;
  OpenStaadForceOutput(model, file, out);
  EXPECT_FALSE(ReadStaadMemberForces(model, out));
  EXPECT_FALSE(ReadStaadJointReactions(model, file, out));
}

TEST(StaadOutput, EndForcesOnlyGiveTwoStations) {
  TempFolder dir;
  Model model = FixtureModel();
  ForceFile file;
  ASSERT_TRUE(file.Open(
      dir.Write("e.ANL", Replaced(ReadBytes(Fixture("staad_v1.anl")), "PRINT MEMBER SECTION FORCES", "PRINT X"))
          .string()));
  StaadForceOutput out;
  OpenStaadForceOutput(model, file, out);
  const auto members = ReadMembers(model, out);
  ASSERT_EQ(members.size(), 2u);
  // With the two ends as the only stations, the second end moves from station 5 to station 2. Its
  // M33 for combination 3 is the printed MZ of member 2, -(20 + 16) = -36.
  EXPECT_EQ(members[1].StationPositions, (std::vector<float>{0, 0, 1}));
  EXPECT_FLOAT_EQ(members[1].ElementForceBuffer[2][2][kM33], -36);
}

TEST(StaadOutput, FaultsAreReportedWithTheOutputLine) {
  const std::string v2 = ReadBytes(Fixture("staad_v2.anl"));
  struct Case {
    const char* name;
    std::string text;
    // The number of members delivered before the fault stops the reading.
    std::size_t members;
    std::string message;  // "@" stands for the path
  };
  // The line numbers 29 and 45 count lines of the output file, although the forces are read from a
  // copy of only a few lines, so the copy has to keep each line's origin. The bad number stands in
  // member 1, so no member is delivered; the other two faults stand in member 2 and leave member
  // 1.
  const std::vector<Case> cases = {
      {"section forces of another member",
       Replaced(v2, "      2    1    0.25", "      5    1    0.25"), 1,
       "Không tìm thấy nội lực mặt cắt TG phần tử 2"},
      {"a force that is not a number", Replaced(v2, "-22.000", "-22,000"), 0,
       "Tệp tin kết quả @, dòng 29: nội lực đầu thanh không đọc được \"2    -21.000  -22,000  -23.000  -24.000  "
       "-25.000  -26.000\"."},
      {"member lines cut short",
       Replaced(v2, "                3    -31.000  -32.000  -33.000  -34.000  -35.000  -36.000\r\n", ""), 1,
       "Tệp tin kết quả @, dòng 45: thiếu nội lực đầu thanh thứ hai sau dòng \"3    2     31.000   32.000   "
       "33.000   34.000   35.000   36.000\"."},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    Model model = FixtureModel();
    const auto path = dir.Write("f.ANL", c.text);
    ForceFile file;
    ASSERT_TRUE(file.Open(path.string()));
    StaadForceOutput out;
    OpenStaadForceOutput(model, file, out);
    EXPECT_EQ(ReadMembers(model, out).size(), c.members);
    EXPECT_TRUE(out.StaadNoMemberForces);
    // A fault ends the reading for good. This further call comes before the notices are counted,
    // so it must not report the fault a second time.
    EXPECT_FALSE(ReadStaadMemberForces(model, out));
    std::string expected = c.message;
    // Only some of the messages contain a path, so the "@" may be missing here.
    if (auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, path.string());
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], expected);
  }
}

TEST(StaadOutput, VersionLineWithoutAKnownYear) {
  TempFolder dir;
  ScopedNoticeRecorder notices;
  ForceFile file;
  ASSERT_TRUE(file.Open(
      dir.Write("v.ANL", "             *           VERSION 2007             *\r\n").string()));
  StaadForceOutput out;
  // Starts from a known version, so the unknown one expected below must have been set by the
  // detection itself.
  out.StaadVersion = kStaad22_0W;
  DetectStaadVersion(file, out);
  EXPECT_EQ(out.StaadVersion, kStaadVersionUnknown);
  // An unknown version still gets a header length, 11 lines, so that reading can go on.
  EXPECT_EQ(out.HeaderLines, 11);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không xác định được version của STAAD-Xin liên hệ tác giả");
}

TEST(StaadOutput, ReactionsOfMoreThanThirtyCasesKeepTheFirstThirty) {
  std::string text = "PRINT SUPPORT REACTIONS\n";
  for (int j = 1; j <= 2; ++j) {
    for (int lc = 1; lc <= 32; ++lc) {
      // The joint number is printed only on the first line of its block; the lines after it begin
      // with the case number. FX is 100 x joint + case, which makes each line recognisable.
      text += (lc == 1 ? std::to_string(j) + " " : std::string()) + std::to_string(lc) + " " +
              std::to_string(j * 100 + lc) + " 0 0 0 0 0\n";
    }
  }
  text += "FINISH\n";
  TempFolder dir;
  Model model;
  model.LoadCaseCount = 32;
  ForceFile file;
  ASSERT_TRUE(file.Open(dir.Write("r.ANL", text).string()));
  ASSERT_TRUE(file.SeekLineWithKey("PRINT SUPPORT REACTIONS"));
  StaadForceOutput out;
  ASSERT_TRUE(ReadStaadJointReactions(model, file, out));
  EXPECT_FLOAT_EQ(model.JointReactionBuffer.JointReactions[30][0], 130);
  // The lines of cases 31 and 32 are not stored but must still be consumed. Otherwise this call
  // would start in the middle of joint 1 and not give label 2 and 201.
  ASSERT_TRUE(ReadStaadJointReactions(model, file, out));
  EXPECT_EQ(model.JointReactionBuffer.JointLabel, "2");
  EXPECT_FLOAT_EQ(model.JointReactionBuffer.JointReactions[1][0], 201);
  EXPECT_FALSE(ReadStaadJointReactions(model, file, out));
}

TEST(StaadOutput, RealOutputWithoutForceListings) {
  const auto path = RealData("staad/Tutorial2_RC_Frame.ANL");
  if (path.empty()) GTEST_SKIP() << "real STAAD files not found";
  ScopedNoticeRecorder notices;
  Model model;
  model.ProblemKind = kProblemSpace;
  model.StationCount = 2;
  model.LoadCaseCount = 5;
  ForceFile file;
  ASSERT_TRUE(file.Open(path.string()));
  StaadForceOutput out;
  OpenStaadForceOutput(model, file, out);
  // A newer program's version line names no year that this reader knows.
  EXPECT_EQ(out.StaadVersion, kStaadVersionUnknown);
  // The one notice concerns the version. That the output holds no force listings is shown by the
  // flag alone and is not told.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không xác định được version của STAAD-Xin liên hệ tác giả");
  EXPECT_TRUE(out.StaadNoMemberForces);
  EXPECT_FALSE(ReadStaadMemberForces(model, out));
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The shipped STAAD example, read as the combination reads it. Its beam,
// member 3 (6 m, dead 2.4 T/m, live 1.2, their sum 3.6), has end forces at
// joint 3 of V 7.2 and M 7.2 under dead load (hogging positive, the
// listing's own convention, which its columns' sections follow too). Its
// section moments must follow from those by statics in the same
// convention: M(x) = M1 - V1 x + w x^2 / 2.
//   dead, x = 1.5: 7.2 - 7.2 x 1.5 + 2.4 x 2.25 / 2 = 7.2 - 10.8 + 2.7 = -0.9
//   dead, x = 3.0: 7.2 - 21.6 + 2.4 x 9 / 2 = -3.6 (sagging, wL^2/24)
//   sum,  x = 3.0: 10.8 - 32.4 + 3.6 x 9 / 2 = -5.4
// Before, the example printed them sagging-positive (+3.6 at mid-span), and
// the beam's mid-span was designed as hogging.
TEST(StaadOutput, TheShippedExamplesSectionMomentsFollowItsEndForcesByStatics) {
  // The path starts from the source folder given by the build, so the test does not depend on the
  // folder it is run from.
  const std::filesystem::path anl = std::filesystem::path(ZEB_SOURCE_DIR) / "examples/staad-frame/KHUNG.ANL";
  ScopedNoticeRecorder notices;
  Model model;
  model.ProblemKind = kProblemPlane;
  model.StationCount = 5;
  model.LoadCaseCount = 2;
  model.CombinationCount = 1;
  ForceFile file;
  ASSERT_TRUE(file.Open(anl.string()));
  StaadForceOutput out;
  OpenStaadForceOutput(model, file, out);
  const std::vector<ElementForceRecord> members = ReadMembers(model, out);
  ASSERT_EQ(members.size(), 3u);
  // Indexed by member number, with entry 0 unused: two columns of 3.5 m and the beam of 6 m.
  const double length[] = {0, 3.5, 3.5, 6.0};
  const double load[] = {0, 2.4, 1.2, 3.6};  // member 3's, by case; the columns carry none
  for (int m = 1; m <= 3; ++m) {
    const ElementForceRecord& w = members[static_cast<std::size_t>(m - 1)];
    for (int c = 1; c <= 3; ++c) {
      SCOPED_TRACE("member " + std::to_string(m) + ", case " + std::to_string(c));
      const double m1 = w.ElementForceBuffer[1][static_cast<std::size_t>(c)][kM33];
      const double v1 = w.ElementForceBuffer[1][static_cast<std::size_t>(c)][kQ22];
      // With no load along the columns the formula leaves M1 - V1 x, so their section moments must
      // lie on a straight line.
      const double q = m == 3 ? load[c] : 0.0;
      // Only the three section points are compared. Stations 1 and 5 come from the end force
      // listing, and the moment and shear at station 1 are what the check starts from.
      for (int k = 2; k <= 4; ++k) {
        // Station positions are fractions of the length: 0.25 x 6 gives the 1.5 m used in the
        // worked figures above.
        const double x = w.StationPositions[static_cast<std::size_t>(k)] * length[m];
        EXPECT_NEAR(w.ElementForceBuffer[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)][kM33],
                    m1 - v1 * x + q * x * x / 2, 0.002)
            << "at " << x << " m";
      }
    }
  }
  // Member 3 at mid-span, by hand above: -3.6 dead, -5.4 their sum.
  EXPECT_NEAR(members[2].ElementForceBuffer[3][1][kM33], -3.6, 0.001);
  // The live load is half the dead load and so adds -1.8 at mid-span, which makes -5.4.
  EXPECT_NEAR(members[2].ElementForceBuffer[3][3][kM33], -5.4, 0.001);
}

}  // namespace
}  // namespace zeb
