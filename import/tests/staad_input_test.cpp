/*
 * Checks how STAAD input becomes a model: the control data, then the joints, then the members with
 * their sections. The three readers fill one Model in that order, because incidences name joints
 * and the station count fixes how many sections a member holds. ReadStaad runs the whole chain
 * against built-in section tables, while tests of a single rule write a small file into a
 * temporary folder. Entry 0 of the node, element, section and case lists is a placeholder, so
 * loops over them start at 1. Messages to the user are caught by a recorder and compared with the
 * Vietnamese text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "import/staad.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::Fixture;
using readertest::RealData;
using readertest::TempFolder;

// The program's own section tables with their built-in rows; without the
// unequal angle 75x50x6 unless asked for.
EngineeringTables SectionTables(bool with75x50x6 = false) {
  EngineeringTables t;
  HandleISectionTable(t, kTableDefaults);
  HandleEqualAngleTable(t, kTableDefaults);
  HandleUnequalAngleTable(t, kTableDefaults);
  // The row is renamed, not erased, so every other row keeps its number. UnequalRow can therefore
  // look names up in the full table and its result still fits a model read without this row.
  if (!with75x50x6) {
    for (auto& row : t.UnequalAngleTable) {
      if (row.Name == "75x50x6") row.Name = "none";
    }
  }
  return t;
}

// The expected row number is looked up by name in a freshly filled table, so the tests do not
// depend on where a section stands among the built-in rows.
int IRow(const char* name) {
  EngineeringTables t = SectionTables();
  return FindISectionRow(t, name).row;
}
int EqualRow(const char* name) {
  EngineeringTables t = SectionTables();
  return FindEqualAngleRow(t, name).row;
}
// Looks in the table that includes 75x50x6, because that name is one of those asked for; without
// it the lookup could not give the row expected for the double angle.
int UnequalRow(const char* name) {
  EngineeringTables t = SectionTables(true);
  return FindUnequalAngleRow(t, name).row;
}

// Runs the three readers in the order they depend on each other. The first two must succeed; the
// member reader's result is not checked here but handed out through membersOk, so a caller that
// leaves it null learns nothing of a false result.
Model ReadStaad(const std::filesystem::path& path, bool with75x50x6 = false, bool* membersOk = nullptr) {
  EngineeringTables tables = SectionTables(with75x50x6);
  Model model;
  EXPECT_TRUE(ReadStaadControlData(1, path, model));
  EXPECT_TRUE(ReadStaadJoints(path, model));
  const bool ok = ReadStaadMembers(path, model, tables);
  if (membersOk != nullptr) *membersOk = ok;
  return model;
}

// Flattens the case list into strings such as "L:DEAD" or "C:ULT", so that one comparison covers
// titles, kinds and order together.
std::vector<std::string> Names(const Model& model) {
  std::vector<std::string> out;
  for (std::size_t k = 1; k < model.LoadCaseNames.size(); ++k) {
    out.push_back(std::string(model.LoadCaseNames[k].IsCombination ? "C:" : "L:") +
                  model.LoadCaseNames[k].Name);
  }
  return out;
}

// ---------------------------------------------------------------- control

TEST(StaadControlData, CommandLinesGiveKindUnitsCasesAndStations) {
  struct Case {
    const char* name;
    std::string text;
    // In the length and force columns 9 means that the file named no such unit and the value set
    // before the read must survive.
    int kind, length, force, stations;
    std::vector<std::string> names;
  };
  // Stations are the two ends plus the section points strictly between them, three points at most:
  // 0.25 0.5 0.75 gives 5, 0.0 0.5 1.0 gives 3, and 0.2 0.4 0.6 0.8 gives 5 again. A truss stays
  // at 2 even with a SECTION line. Combinations are listed after the primary cases although LOAD
  // COMBINATION 3 stands before LOAD 2 in the file.
  const std::vector<Case> cases = {
      {"space, metres and kN", "* c\nSTAAD SPACE X\nUNIT METER KNS\nLOAD 1 DEAD\nFINISH\n", 2, 1, 4, 2,
       {"L:DEAD"}},
      {"other STAAD word", "STAAD FLOOR\nUNIT CM KG\nFINISH\n", 1, 2, 2, 2, {}},
      {"truss has two stations", "STAAD TRUSS\nUNIT MMS NEWTON\nSECTION 0.5 MEMB ALL\nFINISH\n", 3, 3, 5, 2,
       {}},
      // The words of a UNIT line are read in any order: a file read in
      // units other than its own would be read wrong throughout.
      {"force named first", "STAAD PLANE\nUNIT KNS METER\nFINISH\n", 1, 1, 4, 2, {}},
      {"one word changes its unit alone", "STAAD PLANE\nUNIT CM\nFINISH\n", 1, 2, 9, 2, {}},
      {"three section points", "STAAD PLANE\nSECTION 0.25 0.5 0.75 MEMB ALL\nFINISH\n", 1, 9, 9, 5, {}},
      {"one section point", "STAAD PLANE\nSECTION 0.5 MEMB 1 TO 10\nFINISH\n", 1, 9, 9, 3, {}},
      {"points at the ends count not", "STAAD PLANE\nsection 0.0 0.5 1.0 all\nFINISH\n", 1, 9, 9, 3, {}},
      {"more than three points are capped", "STAAD PLANE\nSECTION 0.2 0.4 0.6 0.8 ALL\nFINISH\n", 1, 9, 9, 5,
       {}},
      {"cases, combinations after them, load lists passed over",
       "STAAD PLANE\nLOAD 1 DEAD\n\n* LOAD 9 COMMENT\nLOAD COMBINATION 3 ULT\n1 1.2 2 1.4\nLOAD 2 LIVE LOAD\n"
       "LOAD LIST 1 3\nLOAD COMB 4 SERVICE 2\nFINISH\n",
       1, 9, 9, 2, {"L:DEAD", "L:LIVE LOAD", "C:ULT", "C:SERVICE 2"}},
      {"a title is what follows the case number", "STAAD PLANE\nLOAD 1 LOADTYPE Dead TITLE D\nFINISH\n", 1, 9,
       9, 2, {"L:LOADTYPE DEAD TITLE D"}},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model model;
    // The model starts with values that no file here asks for, so a value left over can be told
    // from one that was read. The units may stay as they are, but the station count of 7 must be
    // replaced even when there is no SECTION line.
    model.LengthUnit = 9;
    model.ForceUnit = 9;
    model.StationCount = 7;
    model.CombinationCount = 5;  // an earlier model's
    ASSERT_TRUE(ReadStaadControlData(1, dir.Write("m.std", c.text), model));
    EXPECT_EQ(model.ProblemKind, c.kind);
    EXPECT_EQ(model.LengthUnit, c.length);
    EXPECT_EQ(model.ForceUnit, c.force);
    EXPECT_EQ(model.StationCount, c.stations);
    EXPECT_EQ(Names(model), c.names);
    // The number of combinations is taken from the "C:" marks. In the mixed case four names hold
    // two combinations, which leaves a LoadCaseCount of 2: that count covers the primary cases
    // alone.
    int combinations = 0;
    for (const auto& n : c.names) combinations += n.starts_with("C:");
    EXPECT_EQ(model.CombinationCount, combinations);
    EXPECT_EQ(model.LoadCaseCount, static_cast<int>(c.names.size()) - combinations);
    for (std::size_t k = 1; k < model.LoadCaseNames.size(); ++k) EXPECT_EQ(model.LoadCaseNames[k].Kept, 1);
  }
}

// Both failures return false and tell the user exactly once, but with different messages: one for
// a file that cannot be found, one for a file that ends too early.
TEST(StaadControlData, MissingFileOrNoCommandLine) {
  TempFolder dir;
  {
    ScopedNoticeRecorder notices;
    Model model;
    const auto path = dir.path() / "none.std";
    EXPECT_FALSE(ReadStaadControlData(1, path, model));
    // This stops the test when the count is wrong, because the next line reads entry 0 and must
    // not do so on an empty list.
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], "Tệp tin " + path.string() + " không thấy trên thư mục hiện hành...");
  }
  // The second text ends right on its STAAD line, with no line break and nothing after it, and
  // that too counts as a failed read.
  for (const std::string text : {"* only comments\n*\n", "STAAD PLANE"}) {
    ScopedNoticeRecorder notices;
    Model model;
    const auto path = dir.Write("c.std", text);
    EXPECT_FALSE(ReadStaadControlData(1, path, model));
    ASSERT_EQ(notices.notices.size(), 1u);
    // Only the start of the message is compared; the line number that follows is left open.
    EXPECT_TRUE(notices.notices[0].starts_with("Lỗi đọc tệp tin " + path.string() + ", dòng "));
  }
}

// ---------------------------------------------------------------- joints

TEST(StaadJoints, SecondAndThirdAxesAreExchanged) {
  ScopedProgressRecorder progress;
  const Model model = ReadStaad(Fixture("staad_frame.std"));
  ASSERT_EQ(model.NodeCount(), 5u);
  // Each row is a joint number and its X, Y, Z in the model. STAAD's second coordinate becomes the
  // model's Z, the height, and its third becomes Y, so joint 5 corresponds to 12, 3.5, 2.5 in
  // STAAD's order.
  const std::vector<std::array<float, 4>> want = {
      {1, 0, 0, 0}, {2, 6, 0, 0}, {3, 0, 0, 3.5f}, {4, 6, 0, 3.5f}, {5, 12, 2.5f, 3.5f}};
  for (std::size_t k = 1; k <= 5; ++k) {
    const KNode& j = model.Nodes[k];
    EXPECT_EQ(j.Number, want[k - 1][0]);
    EXPECT_FLOAT_EQ(j.X, want[k - 1][1]);
    EXPECT_FLOAT_EQ(j.Y, want[k - 1][2]);
    EXPECT_FLOAT_EQ(j.Z, want[k - 1][3]);
  }
  EXPECT_EQ(model.MaxNodeNumber, 5);
  // The grid counts are numbers of different coordinates, not of joints: the five joints have the
  // heights 0 and 3.5, and the X values 0, 6 and 12.
  EXPECT_EQ(model.GridCountZ(), 2u);
  EXPECT_EQ(model.GridCountX(), 3u);
}

TEST(StaadJoints, FailuresAndTheirMessages) {
  TempFolder dir;
  struct Case {
    const char* name;
    std::string text;
    // Joints read before the fault stay in the model even though the read returns false.
    std::size_t kept;
    std::string message;
  };
  // In the second case the line is split at its semicolons: joint 1 is added, "2 0,5 0 0" fails on
  // its decimal comma, and joint 3 is not reached, so one joint is kept. The message gives the
  // line's number in the file but quotes only the faulty entry. The "@" stands for the path, known
  // only once the file is written.
  const std::vector<Case> cases = {
      {"no block", "STAAD PLANE\nFINISH\n", 0, "Không tìm thấy khối JOINT COORDINATES... trong @"},
      {"bad coordinate", "JOINT COORDINATES\n1 0 0 0; 2 0,5 0 0; 3 1 0 0\n", 1,
       "Sai kiểu dữ liệu tọa độ. Tệp tin @, dòng 2: 2 0,5 0 0"},
      {"too many values", "JOINT COORDINATES\n1 0 0 0 7\n", 0, "Sai kiểu dữ liệu tọa độ. Tệp tin @, dòng 2: 1 0 0 0 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    const auto path = dir.Write("j.std", c.text);
    Model model;
    EXPECT_FALSE(ReadStaadJoints(path, model));
    EXPECT_EQ(model.NodeCount(), c.kept);
    std::string expected = c.message;
    // Each message in this table must contain "@": with none, find would return npos and replace
    // would throw.
    expected.replace(expected.find('@'), 1, path.string());
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], expected);
  }
  ScopedNoticeRecorder notices;
  Model model;
  const auto missing = dir.path() / "none.std";
  EXPECT_FALSE(ReadStaadJoints(missing, model));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Tệp tin \"" + missing.string() + "không thấy trên thư mục hiện hành...");
}

TEST(StaadJoints, CommentsAndOtherTextInTheBlockArePassedOver) {
  TempFolder dir;
  Model model;
  ASSERT_TRUE(ReadStaadJoints(
      dir.Write("j.std", "JOINT COORDINATES\n* first\n1 0 0 0;;  2 1 0 0 ;\nREPEAT 2 3 0 0\n3 2 0 0\n\n4 3 0 0\n"),
      model));
  // The three are joints 1, 2 and 3. The empty entry between the two semicolons and the REPEAT
  // line add nothing, and the empty line ends the block before joint 4.
  EXPECT_EQ(model.NodeCount(), 3u);
}

// ---------------------------------------------------------------- members

TEST(StaadMembers, IncidencesStationsAndPrismaticProperties) {
  ScopedProgressRecorder progress;
  bool ok = false;
  const Model model = ReadStaad(Fixture("staad_frame.std"), false, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(model.StationCount, 5);
  ASSERT_EQ(model.ElementCount(), 4u);
  // Each row is a member number followed by the joint numbers of its two ends, in the order the
  // member runs.
  const std::vector<std::array<std::uint32_t, 3>> want = {{1, 1, 3}, {2, 3, 4}, {3, 2, 4}, {4, 4, 5}};
  for (std::size_t k = 1; k <= 4; ++k) {
    const Kpt& e = model.Elements[k];
    EXPECT_EQ(e.Number, want[k - 1][0]);
    // JointI and JointJ are positions in model.Nodes, not joint numbers, so the number has to be
    // fetched through the node.
    EXPECT_EQ(model.Nodes[e.JointI].Number, want[k - 1][1]);
    EXPECT_EQ(model.Nodes[e.JointJ].Number, want[k - 1][2]);
    EXPECT_EQ(e.StationCount, 5);
    // Five stations and the unused entry 0 make six sections.
    ASSERT_EQ(e.Sections.size(), 6u);
  }
  // Lengths are straight distances between the joints, for member 4 the root of 6^2 + 2.5^2 =
  // 42.25, which is 6.5. Positions are distances along the member and not fractions: station 3 of
  // 5 lies at half of 3.5, or 1.75.
  EXPECT_FLOAT_EQ(model.Elements[1].Length, 3.5f);
  EXPECT_FLOAT_EQ(model.Elements[1].Positions[3], 1.75f);
  EXPECT_FLOAT_EQ(model.Elements[4].Length, 6.5f);  // 6 along X, 2.5 along Y
  // "1 3 PRI YD 0.4 ZD 0.3" and "2 TO 4 PRI YD 0.6 -" continued by "ZD 0.3".
  const float depth[] = {0, 0.4f, 0.6f, 0.6f, 0.6f};
  // Member 3 is named by both lines, first with a depth of 0.4 and then within 2 TO 4 with 0.6.
  // The later line holds, so the order in which lines are applied matters.
  for (std::size_t k = 1; k <= 4; ++k) {
    for (int s = 1; s <= 5; ++s) {
      EXPECT_EQ(model.Elements[k].Sections[s].Shape, kShapeRectangle);
      EXPECT_FLOAT_EQ(model.Elements[k].Sections[s].Depth, depth[k]) << k;
      EXPECT_FLOAT_EQ(model.Elements[k].Sections[s].Width, 0.3f);
    }
  }
  // The message is picked by its position among the lines recorded during all three reads, so a
  // progress line added or dropped before it would shift this index.
  EXPECT_EQ(progress.lines[3], "Tổng số thanh 4");
}

TEST(StaadMembers, PropertyLinesOfEverySort) {
  ScopedNoticeRecorder notices;
  const auto path = Fixture("staad_props.std");
  // Read with the table that lacks 75x50x6, which sends member 9 down the path for sections in no
  // table. DoubleAngleFoundInTheUnequalTable reads the same file with that row present.
  const Model model = ReadStaad(path);
  ASSERT_EQ(model.ElementCount(), 11u);
  ASSERT_EQ(model.StationCount, 5);
  // Takes a member number and looks up its index, since the two need not agree; the station counts
  // from 1. The reference points into the model, so no section is copied.
  auto at = [&](int member, int station) -> const KSection& {
    return model.Elements[FindElementIndex(model, member)].Sections[station];
  };
  // 1, 2: a T (all four dimensions): flange ZD 0.8 wide, stem YB 0.4 deep
  // and ZB 0.3 wide, so the flange is 0.5 - 0.4 = 0.1 thick.
  EXPECT_EQ(at(2, 3).Shape, kShapeT);
  EXPECT_FLOAT_EQ(at(2, 3).TopFlangeWidth, 0.8f);
  EXPECT_FLOAT_EQ(at(2, 3).TopFlangeThickness, 0.1f);
  EXPECT_FLOAT_EQ(at(2, 3).Width, 0.3f);
  // 3: YD alone, a round section; 4: AX alone, general.
  EXPECT_EQ(at(3, 1).Shape, kShapeRound);
  EXPECT_FLOAT_EQ(at(3, 1).OuterDiameter, 0.35f);
  EXPECT_EQ(at(4, 5).Shape, kShapeGeneral);
  EXPECT_FLOAT_EQ(at(4, 5).Area, 0.02f);
  // 5: tapered from 0.8 to 0.4.
  const float tapered[] = {0, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f};
  // The depth falls evenly by (0.8 - 0.4) / 4 = 0.1 from station to station. The end depth and the
  // web and flange thicknesses are repeated unchanged at every station.
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(at(5, s).Shape, kShapeNonPrismatic);
    EXPECT_FLOAT_EQ(at(5, s).Depth, tapered[s]);
    EXPECT_FLOAT_EQ(at(5, s).EndDepth, 0.4f);
    EXPECT_FLOAT_EQ(at(5, s).WebThicknessC, 0.012f);
    EXPECT_FLOAT_EQ(at(5, s).FlangeThicknessC, 0.02f);
  }
  // 6, 7: table 2 is the equal-angle file; L50X5 is row 50X5.
  EXPECT_EQ(at(6, 1).Shape, kShapeEqualAngle);
  EXPECT_EQ(at(7, 5).TableRow, EqualRow("50x5"));
  // 8: a single number names that member; table 1 holds the I sections.
  EXPECT_EQ(at(8, 2).Shape, kShapeRolledI);
  EXPECT_EQ(at(8, 2).TableRow, IRow("20"));
  // 9: 75x50x6 is in no table: general, with the area of two angles in m2.
  EXPECT_EQ(at(9, 1).Shape, kShapeGeneral);
  // One angle has 450 + 264 = 714 mm2, so the pair has 1,428 mm2 = 0.001428 m2. The tolerance of
  // 1e-9 m2 is a thousandth of a mm2.
  EXPECT_NEAR(at(9, 1).Area, 0.001428, 1e-9);
  // Its inertias, so that it buckles: one angle of legs 75 x 6 (450 mm2)
  // and 44 x 6 (264 mm2) has its centroid 12.244 mm from the back of the 75
  // leg and 24.744 mm from the back of the 50 leg; about the 50 leg's
  // direction 6 x 75^3 / 12 + 450 x 12.756^2 + 44 x 6^3 / 12 + 264 x
  // 21.744^2 = 409,771 mm4, about the 75 leg's 75 x 6^3 / 12 + 450 x 9.244^2
  // + 6 x 44^3 / 12 + 264 x 15.756^2 = 147,934 mm4. The pair is given twice
  // the smaller about both axes: 295,867 mm4 = 2.95867e-7 m4.
  EXPECT_NEAR(at(9, 1).InertiaMajor, 2.95867e-7, 1e-11);
  // The second axis is checked at the far end of the member, which also shows that the computed
  // section reached the last station. The tolerance of 1e-11 m4 is 10 mm4.
  EXPECT_NEAR(at(9, 5).InertiaMinor, 2.95867e-7, 1e-11);
  // 10: equal legs are looked up as leg x thickness.
  EXPECT_EQ(at(10, 1).Shape, kShapeDoubleEqualAngle);
  // A double angle refers to the row of its single angle; the shape alone says that there are two.
  EXPECT_EQ(at(10, 1).TableRow, EqualRow("90x8"));
  // 11: "TABLE SD" is not read: the line is told, and the member keeps no
  // section rather than the 0.5 x 0.3 m rectangle of the ALL line (a pair
  // of L75X50X6 is 2 x 714 mm2; the rectangle 150,000 mm2).
  EXPECT_EQ(at(11, 1).Shape, kShapeRectangle);
  // A member without a section still has the shape of a rectangle, so the shape cannot tell it
  // apart. Only the zero sizes do.
  EXPECT_FLOAT_EQ(at(11, 1).Depth, 0.0f);
  EXPECT_FLOAT_EQ(at(11, 1).Width, 0.0f);
  // The whole read gives one notice, which carries both the unreadable line and the list of
  // members left without a section.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("không đọc được tiết diện ở dòng"), std::string::npos) << notices.notices[0];
  EXPECT_NE(notices.notices[0].find("TABLE SD"), std::string::npos) << notices.notices[0];
  EXPECT_NE(notices.notices[0].find("các phần tử thanh không có tiết diện: 11"), std::string::npos)
      << notices.notices[0];
}

TEST(StaadMembers, PrismaticAndTaperedLineRules) {
  TempFolder dir;
  // One member with one section point, hence three stations. The unit is the metre, so the numbers
  // in a property line are expected in the model unscaled.
  const std::string head =
      "STAAD PLANE\nUNIT METER MTON\nJOINT COORDINATES\n1 0 0 0; 2 1 0 0\nMEMBER INCIDENCES\n1 1 2\n"
      "SECTION 0.5 ALL\nMEMBER PROPERTY\n";
  struct Case {
    const char* name;
    std::string lines;
    int shape;
    // For a tapered section the width column holds the web thickness, and the flange columns hold
    // the top flange.
    float depth, width, flangeWidth, flangeThickness, diameter, area, endDepth;
    float bottomWidth = 0, bottomThickness = 0;  // a tapered section's bottom flange
  };
  const std::vector<Case> cases = {
      {"rectangle", "1 PRIS YD 0.5 ZD 0.3", kShapeRectangle, 0.5f, 0.3f, 0, 0, 0, 0, 0},
      // A T: the flange ZD wide, the stem YB deep and ZB wide; the flange is
      // YD - YB = 0.5 - 0.4 = 0.1 thick, the web ZB = 0.2.
      {"T of flange ZD and stem YB by ZB", "1 PRI YD 0.5 ZD 0.6 YB 0.4 ZB 0.2", kShapeT, 0.5f, 0.2f, 0.6f, 0.1f, 0,
       0, 0},
      // A round section carries its diameter alone to the stations.
      {"round", "1 PRI YD 0.4", kShapeRound, 0, 0, 0, 0, 0.4f, 0, 0},
      {"YD with a flange but no width is round", "1 PRI YD 0.4 YB 0.1", kShapeRound, 0, 0, 0, 0.1f, 0.4f, 0, 0},
      {"area alone is general", "1 PRI AX 0.05", kShapeGeneral, 0, 0, 0, 0, 0, 0.05f, 0},
      // A line that fits no shape is told and applies nothing: the member
      // keeps no section, not the 0.4 x 0.2 its line before gave it (the
      // file gives it another it cannot be read as).
      {"no rule applies nothing",
       "1 PRI YD 0.4 ZD 0.2\n1 PRI ZD 0.3", kShapeRectangle, 0, 0, 0, 0, 0, 0, 0},
      {"unknown keys are passed over", "1 PRI IX 9 YD 0.5 ZD 0.3", kShapeRectangle, 0.5f, 0.3f, 0, 0, 0, 0, 0},
      // Start depth, web, end depth, top flange width and thickness, then
      // the bottom flange's (the top one's when not given).
      {"tapered with five values", "1 TAPERED 0.6 0.01 0.3 0.2 0.015", kShapeNonPrismatic, 0.6f, 0.01f, 0.2f,
       0.015f, 0, 0, 0.3f, 0.2f, 0.015f},
      {"tapered with seven values", "1 TAPERED 0.6 0.01 0.3 0.2 0.015 0.25 0.02", kShapeNonPrismatic, 0.6f,
       0.01f, 0.2f, 0.015f, 0, 0, 0.3f, 0.25f, 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Model model = ReadStaad(dir.Write("p.std", head + c.lines + "\nFINISH\n"));
    ASSERT_EQ(model.ElementCount(), 1u);
    ASSERT_EQ(model.Elements[1].StationCount, 3);
    const KSection& s = model.Elements[1].Sections[1];
    EXPECT_EQ(s.Shape, c.shape);
    EXPECT_FLOAT_EQ(s.Depth, c.depth);
    EXPECT_FLOAT_EQ(s.Width, c.width);
    EXPECT_FLOAT_EQ(s.OuterDiameter, c.diameter);
    EXPECT_FLOAT_EQ(s.Area, c.area);
    // The flange columns of the table count for these two shapes only. For the other shapes they
    // are not compared.
    if (c.shape == kShapeT || c.shape == kShapeNonPrismatic) {
      EXPECT_FLOAT_EQ(s.TopFlangeWidth, c.flangeWidth);
      EXPECT_FLOAT_EQ(s.TopFlangeThickness, c.flangeThickness);
    }
    if (c.shape == kShapeNonPrismatic) {
      EXPECT_FLOAT_EQ(s.EndDepth, c.endDepth);
      // A tapered section holds its web thickness twice, as Width and as WebThicknessC, and its
      // top flange thickness twice as well; both copies must carry the value from the file.
      EXPECT_FLOAT_EQ(s.WebThicknessC, c.width);
      EXPECT_FLOAT_EQ(s.FlangeThicknessC, c.flangeThickness);
      // With three stations the middle one gets the mean depth, here (0.6 + 0.3) / 2 = 0.45, and
      // the last one the end depth of 0.3.
      EXPECT_FLOAT_EQ(model.Elements[1].Sections[2].Depth, (c.depth + c.endDepth) / 2);
      EXPECT_FLOAT_EQ(model.Elements[1].Sections[3].Depth, c.endDepth);
      for (int k = 1; k <= 3; ++k) {
        EXPECT_FLOAT_EQ(model.Elements[1].Sections[k].BottomFlangeWidth, c.bottomWidth) << k;
        EXPECT_FLOAT_EQ(model.Elements[1].Sections[k].BottomFlangeThickness, c.bottomThickness) << k;
      }
    }
  }
}

// The counterpart to member 9 in PropertyLinesOfEverySort: once the row exists, the same line
// gives a table section instead of a general one. The row is that of the single angle.
TEST(StaadMembers, DoubleAngleFoundInTheUnequalTable) {
  const Model model = ReadStaad(Fixture("staad_props.std"), true);
  const KSection& s = model.Elements[FindElementIndex(model, 9)].Sections[1];
  EXPECT_EQ(s.Shape, kShapeDoubleUnequalAngle);
  EXPECT_EQ(s.TableRow, UnequalRow("75x50x6"));
}

TEST(StaadMembers, UserTableNamesAndTableMap) {
  TempFolder dir;
  // The number after UPTABLE has no meaning of its own: the USER TABLE block ties it to a file
  // name, and that name decides the kind of section. Table 25 names the same file as table 1, so
  // only its number can be the reason it is refused.
  const std::string head =
      "STAAD SPACE\nUNIT METER KNS\nJOINT COORDINATES\n1 0 0 0; 2 1 0 0; 3 2 0 0\n"
      "MEMBER INCIDENCES\n1 1 2; 2 2 3\nSTART USER TABLE\nTABLE 1 THEPI.ST1\nTABLE 3 THEPL.ST2\n"
      "TABLE 4 THEPLKD.ST1\nTABLE 5 THEPLKD.ST2\nTABLE 6 THEPC.ST1\nTABLE 25 THEPI.ST1\nEND\n"
      "MEMBER PROPERTY\n";
  struct Case {
    const char* name;
    std::string line;
    int shape, row;
    bool message;
  };
  // The leading letters are dropped before the lookup and the case of the X does not matter: I18a
  // is found as 18a, and 2L90X8 as 90x8. Each failing line leaves an empty rectangle with row 0.
  const std::vector<Case> cases = {
      {"I table", "1 2 UPTABLE 1 I18a", kShapeRolledI, IRow("18a"), false},
      {"double equal angle drops two letters", "1 2 UPTABLE 3 2L90X8", kShapeDoubleEqualAngle,
       EqualRow("90x8"), false},
      {"unequal angle", "1 2 UPTABLE 4 L100X63X6", kShapeUnequalAngle, UnequalRow("100x63x6"), false},
      {"double unequal angle", "1 2 UPTABLE 5 2L100X63X6", kShapeDoubleUnequalAngle,
       UnequalRow("100x63x6"), false},
      {"channel table is not read", "1 2 UPTABLE 6 C10", kShapeRectangle, 0, true},
      {"table number beyond 20", "1 2 UPTABLE 25 I20", kShapeRectangle, 0, true},
      {"name in no table", "1 2 UPTABLE 1 I99", kShapeRectangle, 0, true},
      {"table 0 is told", "1 2 UPTABLE 0 I20", kShapeRectangle, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    const Model model = ReadStaad(dir.Write("u.std", head + c.line + "\nFINISH\n"));
    ASSERT_EQ(model.ElementCount(), 2u);
    for (std::size_t k = 1; k <= 2; ++k) {
      EXPECT_EQ(model.Elements[k].Sections[2].Shape, c.shape);
      EXPECT_EQ(model.Elements[k].Sections[2].TableRow, c.row);
    }
    // The failing lines name two members but give one notice, and a line that can be read gives
    // none.
    EXPECT_EQ(notices.notices.size(), c.message ? 1u : 0u);
  }
}

TEST(StaadMembers, MemberLists) {
  struct Case {
    std::string list;
    std::vector<int> members;
  };
  // A range may run backwards, 6 TO 4 giving 4, 5 and 6, and may end beyond the last member, 7 TO
  // 70000 giving 7 and 8. An end too large for 32 bits makes the whole range give nothing, not
  // even member 7. Member 9, which does not exist, and the word X are passed over, and reading
  // goes on to the 2.
  const std::vector<Case> cases = {
      {"5 6", {5, 6}},
      {"1 TO 4 7", {1, 2, 3, 4, 7}},
      {"ALL", {1, 2, 3, 4, 5, 6, 7, 8}},
      {" ALL ", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"3", {3}},
      {"6 TO 4", {4, 5, 6}},
      {"7 TO 99999999999", {}},
      {"7 TO 70000 2", {7, 8, 2}},
      {"9 X 2", {2}},
      {"", {}},
  };
  Model model;
  model.Nodes.resize(3);
  model.Nodes[1].Number = 1;
  model.Nodes[2].Number = 2;
  // The appended members must stand at 1 to 8, as the loops below take the index for the member
  // number.
  StartTable(model.Elements);
  for (std::uint32_t n = 1; n <= 8; ++n) {
    Kpt e;
    e.Number = n;
    e.JointI = 1;
    e.JointJ = 2;
    e.Sections.resize(3);
    model.AppendElement(e, 0);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE("list \"" + c.list + "\"");
    // All cases share one model, so the sections are emptied first; otherwise marks from the list
    // before would be counted again.
    for (std::size_t k = 1; k <= 8; ++k) model.Elements[k].Sections.assign(3, KSection{});
    // The section handed to the parser serves only as a mark: a member whose area is 1 afterwards
    // was named by the list.
    KSection mark;
    mark.Shape = kShapeGeneral;
    mark.Area = 1;
    ParseStaadMemberList(model, mark, c.list);
    std::vector<int> got;
    for (std::size_t k = 1; k <= 8; ++k) {
      if (model.Elements[k].Sections[1].Area == 1) got.push_back(static_cast<int>(model.Elements[k].Number));
    }
    std::vector<int> want = c.members;
    // The expected members are written in the order of the list, as in 7, 8, 2, while the marked
    // ones are collected by rising index.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
  }
}

// A result of false does not mean that the model was left untouched: the member reader adds
// members before it finds the property block missing.
TEST(StaadMembers, MissingBlocksGiveFalse) {
  TempFolder dir;
  Model model;
  const auto noIncidences = dir.Write("a.std", "JOINT COORDINATES\n1 0 0 0\n");
  ReadStaadJoints(noIncidences, model);
  EngineeringTables tables = SectionTables();
  EXPECT_FALSE(ReadStaadMembers(noIncidences, model, tables));
  const auto noProperties = dir.Write("b.std", "JOINT COORDINATES\n1 0 0 0; 2 1 0 0\nMEMBER INCIDENCES\n1 1 2\n");
  ReadStaadJoints(noProperties, model);
  EXPECT_FALSE(ReadStaadMembers(noProperties, model, tables));
  EXPECT_EQ(model.ElementCount(), 1u);  // the incidences stay
}

TEST(StaadMembers, IncidenceLinesEndTheBlockAfterTheirEntries) {
  TempFolder dir;
  const std::string joints = "JOINT COORDINATES\n1 0 0 0; 2 1 0 0; 3 2 0 0; 4 3 0 0\nMEMBER INCIDENCES\n";
  struct Case {
    const char* name;
    std::string lines;
    std::vector<int> members;
  };
  // An entry with an unknown joint is skipped and the next one still read, whereas an entry of
  // four numbers ends the block: member 1 before it on the same line is kept, and member 3 on the
  // next line is not read. None of this makes the read fail.
  const std::vector<Case> cases = {
      {"trailing semicolons", "1 1 2;\n2 2 3; 3 3 4;\n", {1, 2, 3}},
      {"comment ends", "1 1 2\n* note\n2 2 3\n", {1}},
      {"four numbers end after the entries before", "1 1 2; 2 2 3 4\n3 3 4\n", {1}},
      {"unknown joint adds nothing", "1 1 9; 2 2 3\n", {2}},
      {"empty line ends", "1 1 2\n\n2 2 3\n", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir.Write("i.std", joints + c.lines + "MEMBER PROPERTY\nALL PRI YD 1 ZD 1\nFINISH\n");
    Model model;
    // The control data are not read in this test, so the station count is set by hand. Without it
    // the members would not have the second station checked below.
    model.StationCount = 2;
    ReadStaadJoints(path, model);
    EngineeringTables tables = SectionTables();
    EXPECT_TRUE(ReadStaadMembers(path, model, tables));
    std::vector<int> got;
    for (std::size_t k = 1; k <= model.ElementCount(); ++k) {
      got.push_back(static_cast<int>(model.Elements[k].Number));
      // The ALL line reached each member that was kept, so the property block is still found when
      // the incidences end early.
      EXPECT_FLOAT_EQ(model.Elements[k].Sections[2].Depth, 1);
    }
    EXPECT_EQ(got, c.members);
  }
}

// ---------------------------------------------------------------- real files

TEST(StaadRealFiles, PlaneFrameWithSteelDesign) {
  const auto path = RealData("staad/US-1 Plane Frame with Steel Design.STD");
  if (path.empty()) GTEST_SKIP() << "real STAAD files not found";
  ScopedNoticeRecorder notices;
  bool ok = false;
  const Model model = ReadStaad(path, false, &ok);
  EXPECT_EQ(model.ProblemKind, kProblemPlane);
  // "UNIT FEET KIP": the model is held in inches and kips, a foot being 12
  // inches.
  EXPECT_EQ(model.LengthUnit, kLengthInch);
  EXPECT_EQ(model.ForceUnit, kForceKip);
  ASSERT_EQ(model.NodeCount(), 16u);
  ASSERT_EQ(model.ElementCount(), 23u);
  // Joint 16 at STAAD (15, 44, 0) ft.
  const KNode& j16 = model.Nodes[FindNodeIndex(model, 16).index];
  EXPECT_FLOAT_EQ(j16.X, 15 * 12);
  EXPECT_FLOAT_EQ(j16.Y, 0);
  EXPECT_FLOAT_EQ(j16.Z, 44 * 12);
  const Kpt& m23 = model.Elements[FindElementIndex(model, 23)];
  EXPECT_EQ(model.Nodes[m23.JointI].Number, 8u);
  EXPECT_EQ(model.Nodes[m23.JointJ].Number, 10u);
  // Joints 8 (30, 35) and 10 (22.5, 35) ft: 7.5 ft.
  EXPECT_FLOAT_EQ(m23.Length, 7.5f * 12);
  // Two primary loads and one combination; load lists are no cases.
  EXPECT_EQ(Names(model), (std::vector<std::string>{"L:DEAD AND LIVE LOAD", "L:WIND FROM LEFT",
                                                    "C:75 PERCENT DL LL WL"}));
  EXPECT_EQ(model.StationCount, 2);
  // Sections that cannot be read do not make the read fail; the user learns of them only through
  // the notice.
  EXPECT_TRUE(ok);
  // Its five "TABLE ST" lines name sections of a table the system does not
  // hold: the lines and all 23 members, left without a section, are told.
  ASSERT_EQ(notices.notices.size(), 1u);
  // The five lines and the list of members share one notice. Each part is searched for by itself,
  // so their order within the text is not checked.
  const std::string& n = notices.notices[0];
  for (const char* part : {"\"1 3 4 TABLE ST W14X90\"", "\"2 TABLE ST W10X49\"", "\"5 TO 7 TABLE ST W21X50\"",
                           "\"8 TO 13 TABLE ST W18X35\"", "\"14 TO 23 TABLE ST L40404\"",
                           "các phần tử thanh không có tiết diện: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, "
                           "14, 15, 16, 17, 18, 19, 20, 21, 22, 23"}) {
    EXPECT_NE(n.find(part), std::string::npos) << part << "\n" << n;
  }
}

TEST(StaadRealFiles, Tutorial2ConcreteFrame) {
  const auto path = RealData("staad/Tutorial2_RC_Frame.std");
  if (path.empty()) GTEST_SKIP() << "real STAAD files not found";
  ScopedNoticeRecorder notices;
  const Model model = ReadStaad(path);
  EXPECT_EQ(model.ProblemKind, kProblemSpace);
  // The model stays in metres although the property lines stand under a UNIT line in millimetres.
  // Their values are converted when read, so 300 becomes 0.3.
  EXPECT_EQ(model.LengthUnit, kLengthM);
  ASSERT_EQ(model.NodeCount(), 6u);
  ASSERT_EQ(model.ElementCount(), 5u);
  const std::vector<std::array<float, 3>> xyz = {{0, 0, 0}, {0, 0, 3.5f}, {6, 0, 3.5f},
                                                 {6, 0, 0}, {6, 6, 0},    {6, 6, 3.5f}};
  for (std::size_t k = 1; k <= 6; ++k) {
    EXPECT_EQ(model.Nodes[k].Number, k);
    EXPECT_FLOAT_EQ(model.Nodes[k].X, xyz[k - 1][0]);
    EXPECT_FLOAT_EQ(model.Nodes[k].Y, xyz[k - 1][1]);
    EXPECT_FLOAT_EQ(model.Nodes[k].Z, xyz[k - 1][2]);
  }
  // The ends keep the direction given in the file: member 5 runs from joint 6 to joint 3 and is
  // not turned to start at the lower number.
  const std::vector<std::array<std::uint32_t, 2>> ends = {{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 3}};
  for (std::size_t k = 1; k <= 5; ++k) {
    EXPECT_EQ(model.Elements[k].Number, k);
    EXPECT_EQ(model.Nodes[model.Elements[k].JointI].Number, ends[k - 1][0]);
    EXPECT_EQ(model.Nodes[model.Elements[k].JointJ].Number, ends[k - 1][1]);
  }
  // Under "UNIT MMS KN": "1 4 PRIS YD 300 ZD 275" are rectangles of
  // 0.300 x 0.275 m; "3 PRIS YD 350" a round section of 0.350 m.
  EXPECT_EQ(model.Elements[4].Sections[1].Shape, kShapeRectangle);
  EXPECT_FLOAT_EQ(model.Elements[4].Sections[1].Depth, 0.3f);
  EXPECT_FLOAT_EQ(model.Elements[4].Sections[1].Width, 0.275f);
  EXPECT_FLOAT_EQ(model.Elements[2].Sections[1].Depth, 0.35f);
  EXPECT_EQ(model.Elements[3].Sections[2].Shape, kShapeRound);
  EXPECT_FLOAT_EQ(model.Elements[3].Sections[2].OuterDiameter, 0.35f);
  EXPECT_EQ(model.ForceUnit, kForceKn);
  EXPECT_EQ(model.LoadCaseCount, 5);
  EXPECT_EQ(model.CombinationCount, 0);
  EXPECT_TRUE(notices.notices.empty());
}

}  // namespace
}  // namespace zeb
