#include "combination/combination_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/kept_results.h"
#include "core/materials.h"
#include "core/notice.h"
#include "db/database.h"
#include "project/access_export.h"
#include "project/project_file.h"

namespace zeb {
namespace {

KLoadTypeTerm Entry(int loadCase, float f1 = 1.0f, float f2 = 0.9f, float f3 = 0, float f4 = 0) {
  KLoadTypeTerm t;
  t.LoadCase = static_cast<std::uint8_t>(loadCase);
  t.BasicMainFactor = f1;
  t.BasicSecondaryFactor = f2;
  t.SpecialMainFactor = f3;
  t.SpecialSecondaryFactor = f4;
  return t;
}

TEST(ExclusionRowTest, ParsesSortsAndRefuses) {
  struct Case {
    const char* text;
    bool special;
    bool ok;
    const char* stored;
  } cases[] = {
      {"3,2", false, true, "2,3"},   {" 4 , 2 ,3", false, true, "2,3,4"},
      {"2", false, false, ""},       {"2,,", false, false, ""},
      {"1,2", false, false, ""},     {"2,6", false, false, ""},
      {"2,5", false, false, ""},     {"2,5", true, true, "2,5"},
      {"2,2", false, false, ""},     {"2,x", false, false, ""},
      {"2,3.0", false, false, ""},   {"0,2", false, false, ""},
      {"-3,2", false, false, ""},    {"", false, false, ""},
  };
  for (const Case& c : cases) {
    KExclusionRow row;
    EXPECT_EQ(ParseExclusionRow(c.text, c.special, row), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(ExclusionRowText(row), c.stored) << c.text;
    }
  }
}

TEST(ExclusionRowTest, StoredRowsRefuseTheirOwnBeginnings) {
  KLoaitai lists;
  EXPECT_TRUE(AddExclusionRow(lists, "3,2"));
  EXPECT_EQ(ExclusionRowText(lists.ExclusionRows[1]), "2,3");
  EXPECT_FALSE(AddExclusionRow(lists, "2"));
  EXPECT_FALSE(AddExclusionRow(lists, "2,3"));
  EXPECT_TRUE(AddExclusionRow(lists, "2,3,4"));
  EXPECT_EQ(lists.ExclusionCount(), 2u);

  KLoaitai only234;
  ASSERT_TRUE(AddExclusionRow(only234, "2,3,4"));
  EXPECT_FALSE(AddExclusionRow(only234, "2,3"));
  // Replacing checks against every row, the replaced one included.
  EXPECT_FALSE(ReplaceExclusionRow(only234, 1, "2,3"));
  EXPECT_TRUE(ReplaceExclusionRow(only234, 1, "4,3"));
  EXPECT_EQ(ExclusionRowText(only234.ExclusionRows[1]), "3,4");
  EXPECT_FALSE(ReplaceExclusionRow(only234, 2, "2,4"));
  EXPECT_TRUE(DeleteExclusionRow(only234, 1));
  EXPECT_EQ(only234.ExclusionCount(), 0u);
  EXPECT_FALSE(DeleteExclusionRow(only234, 1));
}

TEST(LoadTypeListTest, OneListPerLoadCaseSortedAndUpdatedInPlace) {
  KLoaitai lists;
  ASSERT_TRUE(FileLoadCase(lists, kListLongTerm, Entry(3)));
  ASSERT_TRUE(FileLoadCase(lists, kListLongTerm, Entry(1)));
  int position = 0;
  ASSERT_TRUE(FileLoadCase(lists, kListLongTerm, Entry(2), &position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(FileLoadCase(lists, kListIndependent, Entry(1)));
  EXPECT_EQ(lists.IndependentCount(), 0u);
  ASSERT_TRUE(FileLoadCase(lists, kListLongTerm, Entry(1, 1.1f, 0.5f), &position));
  EXPECT_EQ(position, 1);
  ASSERT_EQ(lists.LongTermCount(), 3u);
  EXPECT_FLOAT_EQ(lists.LongTermTerms[1].BasicMainFactor, 1.1f);
  EXPECT_EQ(lists.LongTermTerms[3].LoadCase, 3);
  EXPECT_EQ(FindLoadTypeList(lists, 2), kListLongTerm);
  EXPECT_EQ(FindLoadTypeList(lists, 9), 0);

  // Removal: the last entry takes the place, then the list is sorted again.
  ASSERT_TRUE(RemoveLoadTypeEntry(lists, kListLongTerm, 1));
  ASSERT_EQ(lists.LongTermCount(), 2u);
  EXPECT_EQ(lists.LongTermTerms[1].LoadCase, 2);
  EXPECT_EQ(lists.LongTermTerms[2].LoadCase, 3);
  EXPECT_FALSE(RemoveLoadTypeEntry(lists, kListLongTerm, 5));
}

TEST(LoadTypeListTest, ListsReadInAnyOrderAreSorted) {
  KLoaitai lists;
  lists.IndependentTerms = {KLoadTypeTerm{}, Entry(5), Entry(2, 1.2f), Entry(4), Entry(2, 1.3f)};
  lists.SpecialTerms = {KLoadTypeTerm{}, Entry(9), Entry(8)};
  SortLoadTypeLists(lists);
  std::vector<int> cases;
  for (std::size_t i = 1; i <= lists.IndependentCount(); ++i) cases.push_back(lists.IndependentTerms[i].LoadCase);
  EXPECT_EQ(cases, (std::vector<int>{2, 2, 4, 5}));
  EXPECT_FLOAT_EQ(lists.IndependentTerms[1].BasicMainFactor, 1.2f);  // equal cases keep their order
  EXPECT_EQ(lists.SpecialTerms[1].LoadCase, 8);
}

TEST(LoadTypeListTest, SpecialSwitchEmptiesTheListsButKeepsRows) {
  KLoaitai lists;
  ASSERT_TRUE(FileLoadCase(lists, kListLongTerm, Entry(1)));
  ASSERT_TRUE(FileLoadCase(lists, kListExclusive, Entry(2)));
  ASSERT_TRUE(AddExclusionRow(lists, "2,3"));
  EXPECT_TRUE(AnyLoadTypeEntries(lists));
  SetSpecialCombination(lists, true);
  EXPECT_EQ(lists.SpecialCombination, 1);
  EXPECT_FALSE(AnyLoadTypeEntries(lists));
  EXPECT_EQ(lists.ExclusionCount(), 1u);
  // The special list is searched only while special combinations are on.
  ASSERT_TRUE(FileLoadCase(lists, kListSpecial, Entry(4)));
  EXPECT_EQ(FindLoadTypeList(lists, 4), kListSpecial);
  lists.SpecialCombination = 0;
  EXPECT_EQ(FindLoadTypeList(lists, 4), 0);
}

TEST(LoadTypeListTest, EntryLines) {
  const KLoadTypeTerm e = Entry(7, 1.0f, 0.9f, 1.2f, 0.8f);
  EXPECT_EQ(LoadTypeEntryLine(e, kListLongTerm, false), "  7 1.00 0.90");
  EXPECT_EQ(LoadTypeEntryLine(e, kListIndependent, true), "  7 1.00 0.90 1.20 0.80");
  EXPECT_EQ(LoadTypeEntryLine(e, kListSpecial, true), "  7 1.20 0.80");
}

TEST(DirectGroupsTest, TermsAddReplaceRemove) {
  Knhomtai g;
  ASSERT_TRUE(AddDirectTerm(g, 1, 1.0f, true));
  ASSERT_TRUE(AddDirectTerm(g, 3, 0.8f, false));
  EXPECT_EQ(DirectTermText(g), "1,1.00 *3,0.80 ");
  // The same load case with the other kind: only the factor changes.
  ASSERT_TRUE(AddDirectTerm(g, 1, 1.2f, false));
  EXPECT_EQ(DirectTermText(g), "1,1.20 *3,0.80 ");
  EXPECT_EQ(DirectGroupLine(2, g), "   2   1(1.20)   3[0.80]");
  EXPECT_TRUE(RemoveDirectTerm(g, 1));
  EXPECT_EQ(DirectTermText(g), "*3,0.80 ");
  EXPECT_FALSE(RemoveDirectTerm(g, 1));
  for (int lc = 10; g.TermCount < kMaxGroupTerms; ++lc) ASSERT_TRUE(AddDirectTerm(g, lc, 1, true));
  EXPECT_FALSE(AddDirectTerm(g, 99, 1, true));
}

TEST(DirectGroupsTest, AppendReplaceDeleteAndLongTermCheck) {
  ScopedNoticeRecorder notices;
  Model model;
  Knhomtai old;
  AddDirectTerm(old, 5, 1, true);
  model.LoadGroups = {Knhomtai{}, old};
  model.LongTermLoadCase = 1;

  DirectGroups groups;
  Knhomtai edited;
  EXPECT_FALSE(AppendDirectGroup(groups, edited, "1.00"));  // no terms
  AddDirectTerm(edited, 1, 1.0f, true);
  EXPECT_FALSE(AppendDirectGroup(groups, edited, "x"));
  // A root factor that is no number is told, never dropped in silence.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("SRSS \"x\""), std::string::npos) << notices.notices[0];
  notices.notices.clear();
  ASSERT_TRUE(AppendDirectGroup(groups, edited, "1.00"));
  AddDirectTerm(edited, 2, 0.9f, true);
  ASSERT_TRUE(AppendDirectGroup(groups, edited, "-1"));
  ASSERT_EQ(TableCount(groups), 2u);
  EXPECT_FLOAT_EQ(groups[2].GroupFactor, -1.0f);

  Knhomtai third;
  AddDirectTerm(third, 3, 1.1f, true);
  EXPECT_FALSE(ReplaceDirectGroup(groups, "3", third, "1"));
  EXPECT_FALSE(ReplaceDirectGroup(groups, "0", third, "1"));
  ASSERT_TRUE(ReplaceDirectGroup(groups, "1", third, "1"));
  EXPECT_EQ(groups[1].Terms[1].LoadCase, 3);

  // A long-term number outside the list keeps the model as it was.
  EXPECT_EQ(ConfirmDirectGroups(model, groups, "3"), DirectConfirm::OutOfRange);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], kBadLongTermGroupText);
  EXPECT_EQ(ConfirmDirectGroups(model, groups, "a"), DirectConfirm::NotANumber);
  EXPECT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(model.LoadGroupCount(), 1u);
  EXPECT_EQ(model.LongTermLoadCase, 1u);

  ASSERT_TRUE(DeleteDirectGroup(groups, "1"));
  EXPECT_FALSE(DeleteDirectGroup(groups, "2"));
  ASSERT_EQ(TableCount(groups), 1u);
  EXPECT_EQ(groups[1].TermCount, 2);
  EXPECT_EQ(ConfirmDirectGroups(model, groups, "1"), DirectConfirm::Applied);
  EXPECT_EQ(model.LoadGroupCount(), 1u);
  EXPECT_EQ(model.LoadGroups[1].TermCount, 2);
  EXPECT_EQ(model.LongTermLoadCase, 1u);

  DirectGroups none;
  EXPECT_EQ(ConfirmDirectGroups(model, none, "1"), DirectConfirm::OutOfRange);
}

TEST(CombinationOptionsTest, ColumnCountsByProblemKind) {
  struct Case {
    int kind;
    std::vector<bool> bars;
    int combined, design, first;
  } cases[] = {
      {kProblemPlane, {true, true, true}, 6, 4, 1},
      {kProblemTruss, {false, false, true}, 6, 4, 5},
      {kProblemSpace, {false, true, false, false, false, false}, 12, 8, 3},
      {kProblemSpace, {false, false, false, false, false, false}, 12, 8, 13},
      {kProblemPlane, {false, false, false}, 6, 4, 7},
  };
  for (const Case& c : cases) {
    Model model;
    model.ReportCompanions = 0;
    ASSERT_EQ(BarComponentItems(c.kind).size(), c.bars.size());
    ApplyCombinationOptions(model, c.bars, {true, false, true, false}, false);
    EXPECT_EQ(model.CombinedColumnCount, c.combined) << c.kind;
    EXPECT_EQ(model.CombinedBendingColumnCount, c.design) << c.kind;
    EXPECT_EQ(model.FirstCombinedColumn, c.first) << c.kind;
    EXPECT_EQ(model.ReportCompanions, 1);
    EXPECT_FALSE(model.CombineAllElements);
    for (std::size_t i = 0; i < c.bars.size(); ++i) {
      EXPECT_EQ(model.CombinedComponents[2 * i + 1], c.bars[i] ? 1 : 0);
      EXPECT_EQ(model.CombinedComponents[2 * i + 2], c.bars[i] ? 1 : 0);
    }
    EXPECT_EQ(model.CombinedComponents[13], 1);
    EXPECT_EQ(model.CombinedComponents[14], 0);
  }
  // Entries beyond a plane problem's items keep their values.
  Model plane;
  plane.CombinedComponents[7] = 0;
  ApplyCombinationOptions(plane, {true, true, true}, {true, true, true, true}, true);
  EXPECT_EQ(plane.CombinedComponents[7], 0);
  EXPECT_EQ(BarComponentItems(0)[0], "Lực cắt Q22");
}

TEST(FactorTableTest, CellsOfGroups) {
  Model model;
  model.LoadCaseCount = 3;
  model.LoadCaseNames.resize(5);
  model.LoadCaseNames[1].Name = "TT";
  model.LoadCaseNames[2].Name = "HT";
  model.LoadCaseNames[3].Name = "GX";
  model.LoadCaseNames[4].Name = "COMB1";
  auto empty = LoadGroupFactorTable(model);
  ASSERT_EQ(empty.size(), 2u);
  EXPECT_EQ(empty[0], (std::vector<std::string>{"", "TT", "HT", "GX"}));
  EXPECT_EQ(empty[1], (std::vector<std::string>{"", "", "", ""}));

  Knhomtai g;
  AddDirectTerm(g, 1, 1.1f, true);
  AddDirectTerm(g, 3, 1.2f, false);
  AddDirectTerm(g, 4, 1.0f, true);  // the analysis program's combination: no column
  g.GroupFactor = -1;
  model.LoadGroups = {Knhomtai{}, g};
  auto table = LoadGroupFactorTable(model);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1], (std::vector<std::string>{"1", "1.10", "", "*-1.20"}));
}

TEST(ReportPathTest, ModelPathWithoutExtension) {
  Model model;
  model.ModelPath = "/data/khung.s2k";
  EXPECT_EQ(CombinationReportPath(model, ".th"), "/data/khung.th");
  EXPECT_EQ(CombinationReportPath(model, ".thn"), "/data/khung.thn");
}

TEST(DesignCodeTest, ConcreteConversionWithItsMessage) {
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleConcrete356Table(tables, kTableDefaults);
  struct Case {
    int from, to, grade, expected;
    bool message;
  } cases[] = {
      {kCode5574, kCode356, 2, 6, true},         // 200# -> B15
      {kCode356, kCode5574, 6, 2, true},         // and back
      {kCode5574, kCode5574, 2, 2, false},       // same code
      {kCode5574, kCode5574Bs8110, 2, 2, true},  // same standard, new code
      {kCode356, kCode5574, 15, 8, true},        // B60 -> 600#, never stronger
      {kCode5574, kCode356, 4, 7, true},         // 300# has no equal: the weaker B20
      {kCode5574, kCode356, 0, 0, true},         // no concrete data
      {kCode5574, kCodeSteel, 2, 2, false},      // steel: no conversion, no message
      {kCodeSteel, kCode356, 2, 2, true},        // from steel: the indexes' code is unknown
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    Model model;
    model.DesignCode = static_cast<std::uint8_t>(c.from);
    model.Elements.resize(3);
    model.Elements[1].ConcreteGrade = static_cast<std::uint8_t>(c.grade);
    model.Elements[2].ConcreteGrade = 0;
    // A slab and a wall of the same concrete, and a shell with no data.
    model.Shells.resize(4);
    model.Shells[1].ConcreteGrade = model.Shells[2].ConcreteGrade = static_cast<std::uint8_t>(c.grade);
    ChooseDesignCode(model, c.to, tables);
    EXPECT_EQ(model.DesignCode, c.to);
    EXPECT_EQ(model.Elements[1].ConcreteGrade, c.expected) << c.from << "->" << c.to;
    EXPECT_EQ(model.Elements[2].ConcreteGrade, 0);
    EXPECT_EQ(model.Shells[1].ConcreteGrade, c.expected) << "slab " << c.from << "->" << c.to;
    EXPECT_EQ(model.Shells[2].ConcreteGrade, c.expected) << "wall " << c.from << "->" << c.to;
    EXPECT_EQ(model.Shells[3].ConcreteGrade, 0);
    EXPECT_EQ(!notices.notices.empty(), c.message) << c.from << "->" << c.to;
    if (c.message) {
      EXPECT_EQ(notices.notices[0].rfind(kConcreteConvertedText, 0), 0u);
    }
  }
}

TEST(DesignCodeTest, ARoadThroughTheSteelCodeEndsWhereTheDirectChangeEnds) {
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleConcrete356Table(tables, kTableDefaults);
  // Grades 200# = 2, 300# = 4; classes B15 = 6, B20 = 7 (default tables).
  struct Case {
    std::vector<int> road;  // the codes chosen one after another, from the first
    int grade, expected;
  } cases[] = {
      // 200# -> B15 under 356; through steel back to 5574 it is 200# again
      // (read as a grade, class index 6 would be 400#).
      {{kCode5574, kCode356, kCodeSteel, kCode5574}, 2, 2},
      // 300# -> B20 (no equal class) -> steel -> 5574: B20 has 250# (3),
      // as the direct change gives; index 7 read as a grade is 500#.
      {{kCode5574, kCode356, kCodeSteel, kCode5574}, 4, 3},
      // B20 -> steel -> 5574: 250# (3), not 500#.
      {{kCode356, kCodeSteel, kCode5574}, 7, 3},
      // 200# -> steel -> 356: B15 (6), as directly; index 2 read as a class is B5.
      {{kCode5574, kCodeSteel, kCode356}, 2, 6},
      // 300# under code 1 to code 5 (B20) and back: 250#, the frames' and the shells' alike.
      {{kCode5574, kCode356Bs8110, kCode5574}, 4, 3},
      // back and forth through steel under one standard: nothing converts.
      {{kCode356, kCodeSteel, kCode356Bs8110}, 7, 7},
      {{kCode5574, kCodeSteel, kCodeSteel, kCode5574}, 4, 4},
  };
  for (const Case& c : cases) {
    Model model;
    model.DesignCode = static_cast<std::uint8_t>(c.road[0]);
    model.Elements.resize(2);
    model.Elements[1].ConcreteGrade = static_cast<std::uint8_t>(c.grade);
    model.Shells.resize(2);
    model.Shells[1].ConcreteGrade = static_cast<std::uint8_t>(c.grade);
    ScopedNoticeRecorder notices;
    for (std::size_t k = 1; k < c.road.size(); ++k) ChooseDesignCode(model, c.road[k], tables);
    EXPECT_EQ(model.Elements[1].ConcreteGrade, c.expected) << c.road.size() << " codes from grade " << c.grade;
    EXPECT_EQ(model.Shells[1].ConcreteGrade, c.expected) << "shell, " << c.road.size() << " codes";
    // The last step leaves the steel code for a concrete one: its message.
    ASSERT_FALSE(notices.notices.empty());
    EXPECT_EQ(notices.notices.back().rfind(kConcreteConvertedText, 0), 0u);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A 300# model under code 1 changed to code 5 and back, saved and read at
// each step: the slab and the wall are written and read with the frame
// member's grade (B20 under code 5, where 300# has no equal class; then
// 250#, the grade B20 matches), never the class that their old index names
// under the new code (index 4 is B10).
TEST(DesignCodeTest, ShellGradesAreSavedAndReadAsTheFramesThroughAChangeOfCode) {
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleConcrete356Table(tables, kTableDefaults);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zeb_code_change_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Model m;
  m.ModelPath = (dir / "grades.s2k").string();
  m.ReadShellsSwitch = true;
  m.DesignCode = kCode5574;
  Kpt beam;
  beam.Number = 1, beam.JointI = 1, beam.JointJ = 2;
  beam.MemberKind = kMemberBeam, beam.DesignKind = kDesignConcrete;
  beam.ConcreteGrade = 4, beam.ConcreteFactor = beam.ConcreteFactor2 = 1;
  beam.MainSteelGroup = 2, beam.StirrupSteelGroup = 1, beam.StirrupLegs = 2, beam.StirrupDiameter = 6;
  beam.CoverA1 = beam.CoverA2 = 0.04f, beam.MinSteelRatio = 0.0005f;
  m.AppendElement(beam, 0);
  for (std::uint8_t kind : {kShellSlab, kShellWall}) {
    KShell s;
    s.Number = static_cast<std::uint32_t>(m.ShellCount() + 10);
    s.ShellKind = kind, s.HasDesignData = 1, s.ConcreteGrade = 4;
    s.ConcreteFactor = s.ConcreteFactor2 = 1, s.MainSteelGroup = s.StirrupSteelGroup = 1;
    s.StirrupLegs = 2, s.StirrupDiameter = 6, s.BarDiameter1 = s.BarDiameter2 = 8, s.CoverA1 = s.CoverA2 = 0.015f;
    m.AppendShell(s, 0);
  }
  const std::filesystem::path file = dir / "grades.ctp";
  struct Step {
    int code, grade;
    const char* text;
  } steps[] = {{kCode356Bs8110, 7, " BT=B20.0,"}, {kCode5574, 3, " BT=250,"}};
  for (const Step& step : steps) {
    ScopedNoticeRecorder notices;
    ChooseDesignCode(m, step.code, tables);
    ASSERT_TRUE(WriteDesignDataFile(m, file));
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t lines = 0;
    for (std::size_t at = text.find(" BT="); at != std::string::npos; at = text.find(" BT=", at + 1)) {
      ++lines;
      EXPECT_EQ(text.compare(at, std::strlen(step.text), step.text), 0) << text.substr(at, 12);
    }
    EXPECT_EQ(lines, 3u) << text;
    Model r;
    r.ReadShellsSwitch = true;
    Kpt bare;
    bare.Number = 1, bare.JointI = 1, bare.JointJ = 2;
    r.AppendElement(bare, 0);
    for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
      KShell shell;
      shell.Number = m.Shells[i].Number;
      r.AppendShell(shell, 0);
    }
    ASSERT_TRUE(ReadDesignBlocks(r, file));
    EXPECT_EQ(r.Elements[1].ConcreteGrade, step.grade);
    for (std::size_t i = 1; i <= 2; ++i) EXPECT_EQ(r.Shells[i].ConcreteGrade, step.grade) << "shell " << i;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// The frame table of the model database names each member's concrete in the
// table its index is held in. A road through the steel code keeps the
// concrete code chosen before it: after 1 -> 4 -> steel a 250# beam holds
// class B20 (index 7), which the grade list would name 500#.
TEST(DesignCodeTest, TheModelDatabaseNamesTheConcreteTheMembersHoldUnderEveryRoad) {
  EngineeringTables tables;
  HandleConcrete5574Table(tables, kTableDefaults);
  HandleConcrete356Table(tables, kTableDefaults);
  tables.RebarGroupNames = {"", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zeb_code_names_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // By hand, from the standard's table of equal strengths: 200# is B15,
  // 250# is B20; 300# has no equal class and takes the one below, B20.
  struct Case {
    std::vector<int> road;
    int grade;
    const char* name;
  } cases[] = {
      {{kCode5574, kCode356, kCodeSteel}, 3, "B20"},       {{kCode5574, kCode356Bs8110, kCodeSteel}, 2, "B15"},
      {{kCode5574Bs8110, kCode356, kCodeSteel}, 4, "B20"}, {{kCode5574, kCode356}, 3, "B20"},
      {{kCode5574, kCodeSteel}, 3, "250#"},                {{kCode5574, kCode356, kCode5574, kCodeSteel}, 3, "250#"},
      {{kCode5574, kCode356, kCodeSteel, kCode5574}, 2, "200#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.road.size() << " codes from grade " << c.grade << " to code "
                                    << c.road.back());
    Model m;
    m.ProblemKind = kProblemPlane;
    m.LengthUnit = kLengthM;
    m.ReadFramesSwitch = true;
    m.DesignCode = static_cast<std::uint8_t>(c.road[0]);
    for (std::uint32_t j = 1; j <= 2; ++j) {
      KNode node;
      node.Number = j;
      node.X = static_cast<float>(j - 1) * 3.3f;
      m.Nodes.push_back(node);
    }
    Kpt beam;
    beam.Number = 1, beam.JointI = 1, beam.JointJ = 2;
    beam.MemberKind = kMemberBeam, beam.DesignKind = kDesignConcrete;
    beam.ConcreteGrade = static_cast<std::uint8_t>(c.grade), beam.MainSteelGroup = 2, beam.StirrupSteelGroup = 1;
    m.AppendElement(beam, 0);
    ScopedNoticeRecorder notices;
    for (std::size_t k = 1; k < c.road.size(); ++k) ChooseDesignCode(m, c.road[k], tables);
    AccessExportOptions o;
    o.TargetPath = dir / "model.sqlite";
    std::filesystem::remove(o.TargetPath);
    ASSERT_TRUE(ExportToAccess(m, kExportModel, o, std::filesystem::path(ZEB_SOURCE_DIR) / "template", tables));
    auto db = db::OpenDatabase(o.TargetPath);
    ASSERT_TRUE(db);
    auto frames = db->OpenTable("Frames");
    ASSERT_TRUE(frames);
    ASSERT_TRUE(frames->First());
    std::string name = "no name";
    for (int col = 0; col < frames->ColumnCount(); ++col) {
      const db::Cell v = frames->Value(col);
      if (v.kind == db::Cell::Kind::Text) {
        name = v.text;  // the concrete is the first text of the row
        break;
      }
    }
    EXPECT_EQ(name, c.name);
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// The load standard chosen from the Combination menu makes the groups of the
// next combination (the standard's factors and rules), so forces combined
// under the other standard are stale and Design combines first, as a fresh
// model opened under the chosen standard does; the standard chosen again
// changes nothing.
TEST(LoadStandardChoice, AnotherStandardMakesTheCombinationStaleTheSameOneDoesNot) {
  for (int to : {kCombination2737, kCombinationBs8110}) {
    SCOPED_TRACE(to);
    Model m;
    m.CombinationCode = kCombination2737;
    ResultBuilt(m, KeptResult::CombinedForces);
    ResultBuilt(m, KeptResult::Reactions);
    m.ForcesCombined = true;
    ChooseCombinationCode(m, to);
    const bool changed = to != kCombination2737;
    EXPECT_EQ(m.CombinationCode, to);
    EXPECT_EQ(m.ForcesCombined, !changed);
    EXPECT_EQ(IsStale(m, KeptResult::CombinedForces), changed);
    EXPECT_EQ(IsStale(m, KeptResult::Reactions), changed);
  }
}

}  // namespace
}  // namespace zeb
