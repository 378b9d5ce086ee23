#include "project/project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/tests/golden.h"
#include "core/tests/special_files.h"
#include "project/tests/project_file_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

class ProjectFileTest : public ProjectFileFolder {};

// Joints on a grid and elements between them: element k runs from joint
// 2k-1 to 2k; `vertical` elements stand along Z, the others along X.
Model FrameModel(const std::vector<std::uint32_t>& numbers, const std::vector<bool>& vertical = {}) {
  Model m;
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const bool up = k < vertical.size() && vertical[k];
    KNode a;
    a.Number = static_cast<std::uint32_t>(2 * k + 1);
    a.X = static_cast<float>(k);
    KNode b = a;
    b.Number = a.Number + 1;
    if (up) {
      b.Z = 3;
    } else {
      b.X += 5;
    }
    m.AppendNode(a, 0);
    m.AppendNode(b, 0);
    Kpt e;
    e.Number = numbers[k];
    e.JointI = static_cast<std::uint32_t>(2 * k + 1);
    e.JointJ = static_cast<std::uint32_t>(2 * k + 2);
    m.AppendElement(e, 0);
  }
  return m;
}

Model ShellModel(const std::vector<std::uint32_t>& numbers) {
  Model m;
  for (std::uint32_t n : numbers) {
    KShell s;
    s.Number = n;
    m.AppendShell(s, 0);
  }
  return m;
}

// A model with the same members and no design data, to read into.
Model BareCopy(const Model& m) {
  Model bare;
  bare.Nodes = m.Nodes;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    Kpt e;
    e.Number = m.Elements[i].Number;
    e.JointI = m.Elements[i].JointI;
    e.JointJ = m.Elements[i].JointJ;
    bare.AppendElement(e, 0);
  }
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
    KShell s;
    s.Number = m.Shells[i].Number;
    s.CornerCount = m.Shells[i].CornerCount;
    s.Corners = m.Shells[i].Corners;
    bare.AppendShell(s, 0);
  }
  bare.DesignCode = 0;
  return bare;
}

Kpt Beam(std::uint8_t grade, float factor, float a1, float ratio) {
  Kpt e;
  e.MemberKind = kMemberBeam;
  e.DesignKind = kDesignConcrete;
  e.ConcreteGrade = grade;
  e.ConcreteFactor = e.ConcreteFactor2 = factor;
  e.MainSteelGroup = 2;
  e.MinBarDiameter = 12;
  e.MaxBarDiameter = 20;
  e.MinBarIndex = 4;
  e.MaxBarIndex = 8;
  e.StirrupSteelGroup = 1;
  e.StirrupLegs = 2;
  e.StirrupDiameter = 6;
  e.CoverA1 = a1;
  e.CoverA2 = a1;
  e.MinSteelRatio = ratio;
  return e;
}

void SetDesign(Kpt& target, const Kpt& settings) {
  const std::uint32_t number = target.Number, i = target.JointI, j = target.JointJ;
  target = settings;
  target.Number = number;
  target.JointI = i;
  target.JointJ = j;
}

#define EXPECT_FIELD(a, b, f) EXPECT_EQ((a).f, (b).f) << #f
void ExpectFrameDesignEqual(const Kpt& a, const Kpt& b) {
  EXPECT_FIELD(a, b, Number);
  EXPECT_FIELD(a, b, MemberKind);
  EXPECT_FIELD(a, b, DesignKind);
  EXPECT_FIELD(a, b, ConcreteGrade);
  EXPECT_FIELD(a, b, ConcreteFactor);
  EXPECT_FIELD(a, b, ConcreteFactor2);
  EXPECT_FIELD(a, b, MainSteelGroup);
  EXPECT_FIELD(a, b, MinBarDiameter);
  EXPECT_FIELD(a, b, MaxBarDiameter);
  EXPECT_FIELD(a, b, MinBarIndex);
  EXPECT_FIELD(a, b, MaxBarIndex);
  EXPECT_FIELD(a, b, StirrupSteelGroup);
  EXPECT_FIELD(a, b, StirrupLegs);
  EXPECT_FIELD(a, b, StirrupDiameter);
  EXPECT_FIELD(a, b, CoverA1);
  EXPECT_FIELD(a, b, CoverA2);
  EXPECT_FIELD(a, b, MinSteelRatio);
  EXPECT_FIELD(a, b, BarArrangement);
  EXPECT_FIELD(a, b, LengthFactorX);
  EXPECT_FIELD(a, b, LengthFactorY);
  EXPECT_FIELD(a, b, TensionSlenderness);
  EXPECT_FIELD(a, b, CompressionSlenderness);
  EXPECT_FIELD(a, b, SteelFactor);
  EXPECT_FIELD(a, b, SteelStrength);
  EXPECT_FIELD(a, b, SteelShearStrength);
  EXPECT_FIELD(a, b, SteelModulus);
}

void ExpectShellDesignEqual(const KShell& a, const KShell& b) {
  EXPECT_FIELD(a, b, Number);
  EXPECT_FIELD(a, b, ShellKind);
  EXPECT_FIELD(a, b, HasDesignData);
  EXPECT_FIELD(a, b, ConcreteGrade);
  EXPECT_FIELD(a, b, ConcreteFactor);
  EXPECT_FIELD(a, b, ConcreteFactor2);
  EXPECT_FIELD(a, b, MainSteelGroup);
  EXPECT_FIELD(a, b, BarDiameter1);
  EXPECT_FIELD(a, b, BarValue1);
  EXPECT_FIELD(a, b, BarDiameter2);
  EXPECT_FIELD(a, b, BarValue2);
  EXPECT_FIELD(a, b, StirrupSteelGroup);
  EXPECT_FIELD(a, b, StirrupLegs);
  EXPECT_FIELD(a, b, StirrupDiameter);
  EXPECT_FIELD(a, b, CoverA1);
  EXPECT_FIELD(a, b, CoverA2);
  EXPECT_FIELD(a, b, MinSteelRatio);
}

// ------------------------------------------------------------- numbers

TEST(DesignNumberText, WidenedSinglesAndGeneralForm) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.04f, "0.0399999991059303"},
      {static_cast<double>(0.0005f) * 100.0, "0.0500000023748726"},
      {static_cast<double>(0.05f) * 100.0, "5.00000007450581"},
      {1, "1"},
      {400, "400"},
      {21000000, "21000000"},
      {-2.5, "-2.5"},
      {0, "0"},
      {0.00001, "0.00001"},
      {1e-6, "1E-6"},
      {-1.5e-7, "-1.5E-7"},
      {1e15, "1E15"},
      {123456789012345.0, "123456789012345"},
      {0.7f, "0.699999988079071"},
  };
  for (const auto& c : cases) EXPECT_EQ(DesignNumberText(c.value), c.text) << c.value;
}

TEST(FactorText, TwoDecimalsUnlessThatLosesTheValue) {
  EXPECT_EQ(FactorText(1.0f), "1.00");
  EXPECT_EQ(FactorText(0.9f), "0.90");
  EXPECT_EQ(FactorText(-1.2f), "-1.20");
  EXPECT_EQ(FactorText(1.125f), "1.125");
  EXPECT_EQ(FactorText(0.333f), "0.333000004291534");
}

// ------------------------------------------------------------ THONGTIN

TEST_F(ProjectFileTest, ProjectInfoLineIsWrittenAsDocumented) {
  Model m;
  m.ProblemKind = 2;
  m.SourceProgram = 4;
  m.ForceUnit = 1;
  m.LengthUnit = 1;
  m.ProjectName = "Nhà ở";
  m.OrganisationName = "Công ty";
  m.EngineerName = "Lan";
  EXPECT_EQ(ProjectInfoText(m),
            "THONGTIN\r\n"
            "BAITOAN=KHONGGIAN CHUONGTRINH=SAP2000    DONVI=T,M\r\n"
            "TENCT=Nhà ở\r\n"
            "TENCQ=Công ty\r\n"
            "TENCB=Lan\r\n"
            "\r\n");
}

TEST_F(ProjectFileTest, ProjectInfoRoundTripsEveryUnitAndKind) {
  for (int problem = 1; problem <= 3; ++problem) {
    for (int program = 1; program <= 7; ++program) {
      // Every unit a reader accepts, kip and inch included (before, a kip
      // or inch model's file named no units and read back as 0 and 2).
      for (int force = 1; force <= 6; ++force) {
        for (int length = 0; length <= 4; ++length) {
          Model m;
          m.ProblemKind = static_cast<std::uint8_t>(problem);
          m.SourceProgram = static_cast<std::uint8_t>(program);
          m.ForceUnit = static_cast<std::uint8_t>(force);
          m.LengthUnit = static_cast<std::uint8_t>(length);
          m.ProjectName = "Công trình TOHOP số 1";
          m.OrganisationName = "THIETKE co quan";
          m.EngineerName = "KETTHUC";
          ASSERT_TRUE(WriteDesignDataFile(m, path_));
          Model r;
          r.LengthUnit = 2;  // kept when the file has no length unit
          ASSERT_TRUE(ReadProjectInfo(r, path_, 0));
          SCOPED_TRACE(std::to_string(problem) + "/" + std::to_string(program) + "/" +
                       std::to_string(force) + "/" + std::to_string(length));
          EXPECT_EQ(r.ProblemKind, m.ProblemKind);
          EXPECT_EQ(r.SourceProgram, m.SourceProgram);
          EXPECT_EQ(r.ForceUnit, m.ForceUnit);
          EXPECT_EQ(r.LengthUnit, length == 0 ? 2 : length);
          EXPECT_EQ(r.ProjectName, m.ProjectName);
          EXPECT_EQ(r.OrganisationName, m.OrganisationName);
          EXPECT_EQ(r.EngineerName, m.EngineerName);
        }
      }
    }
  }
}

TEST_F(ProjectFileTest, NamesLoseTheirLineBreaksAndBlocksAreStillFound) {
  Model m;
  m.ProblemKind = 2;
  m.ForceUnit = 4;
  m.LengthUnit = 1;
  m.ProjectName = "Khu\r\nTOHOP\nA";
  m.OrganisationName = "X\rY";
  m.LoadCaseCount = 1;
  SizeLoadCases(m);
  m.LoadCases[1] = {1, 1, 1, 0.9f, 0.9f};
  m.CombinationCode = 2;
  m.CombinationInputMode = 1;
  ASSERT_TRUE(WriteDesignDataFile(m, path_));
  Model r;
  r.LoadCaseCount = 1;
  SizeLoadCases(r);
  r.CombinationInputMode = 0;
  ASSERT_TRUE(ReadProjectInfo(r, path_, 0));
  EXPECT_EQ(r.ProjectName, "Khu TOHOP A");
  EXPECT_EQ(r.OrganisationName, "X Y");
  ReadCombinationBlock(r, path_);
  EXPECT_EQ(r.CombinationCode, 2);
  EXPECT_EQ(r.CombinationInputMode, 1);
  EXPECT_EQ(r.LoadCases[1].TypeCode, 1);
}

TEST_F(ProjectFileTest, ProjectInfoReaderCases) {
  WriteText("thongtin\r\nBAITOAN=phang CHUONGTRINH=etabsv8 DONVI=kn,mm\r\nTENCT= A \r\nX=B\r\nC\r\n");
  Model r;
  r.SourceProgram = 2;
  ASSERT_TRUE(ReadProjectInfo(r, path_, 2));
  EXPECT_EQ(r.ProblemKind, 1);
  EXPECT_EQ(r.SourceProgram, 2);  // a given model kind is kept
  EXPECT_EQ(r.ForceUnit, 4);
  EXPECT_EQ(r.LengthUnit, 3);
  EXPECT_EQ(r.ProjectName, "A");
  EXPECT_EQ(r.OrganisationName, "B");
  EXPECT_EQ(r.EngineerName, "");
  ASSERT_TRUE(ReadProjectInfo(r, path_, 0));
  EXPECT_EQ(r.SourceProgram, 6);

  Model missing;
  missing.ForceUnit = 5;
  EXPECT_FALSE(ReadProjectInfo(missing, dir_ / "none.ths", 0));
  EXPECT_EQ(missing.ForceUnit, 5);
}

TEST_F(ProjectFileTest, SaveThatCannotWriteSaysSoAndKeepsTheOldFile) {
  ScopedNoticeRecorder notices;
  Model m;
  const fs::path bad = dir_ / "no_such_folder" / "x.ths";
  EXPECT_FALSE(WriteDesignDataFile(m, bad));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không ghi được tệp tin " + bad.string());

  // A folder standing where the file should be cannot be replaced.
  fs::create_directories(dir_ / "taken.ths");
  EXPECT_FALSE(WriteDesignDataFile(m, dir_ / "taken.ths"));
  EXPECT_TRUE(fs::is_directory(dir_ / "taken.ths"));
  EXPECT_EQ(notices.notices.size(), 2u);
}

TEST_F(ProjectFileTest, APipeOrALinkToOneIsNoProjectFileAndIsNotWaitedOn) {
  const fs::path pipe = dir_ / "pipe.ths";
  ASSERT_TRUE(testfiles::MakePipe(pipe));
  fs::create_symlink(pipe, path_);
  for (const fs::path& path : {pipe, path_}) {
    Model m;
    m.ForceUnit = 5;
    bool info = true, design = true;
    EXPECT_TRUE(testfiles::FinishesWithin(5, pipe, [&] {
      info = ReadProjectInfo(m, path, 0);
      design = ReadDesignBlocks(m, path);
      ReadCombinationBlock(m, path);
    })) << path;
    EXPECT_FALSE(info) << path;
    EXPECT_FALSE(design) << path;
    EXPECT_EQ(m.ForceUnit, 5) << path;
  }
}

TEST_F(ProjectFileTest, SavingThroughALinkWritesTheProjectFileItPointsTo) {
  fs::create_directories(dir_ / "kept");
  const fs::path target = dir_ / "kept" / "nha.ths";
  ASSERT_TRUE(WriteFileReplacing(target, "old"));
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  fs::create_symlink("kept/nha.ths", path_);
  Model m;
  m.ProjectName = "Nhà B";
  ASSERT_TRUE(WriteDesignDataFile(m, path_));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path_)));
  std::string text;
  ASSERT_TRUE(ReadFileText(target, text));
  EXPECT_TRUE(SameLines(text, DesignDataFileText(m)));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ProjectFileTest, FileEndsWithTheClosingLine) {
  Model m;
  m.DesignCode = 0;
  m.CombinationInputMode = 0;
  const std::string text = DesignDataFileText(m);
  EXPECT_TRUE(text.ends_with("\r\n\r\nKETTHUC\r\n")) << text;
  EXPECT_EQ(ProjectFilePathFor("/a/b.c/nha.s2k"), fs::path("/a/b.c/nha.ths"));
}

// ------------------------------------------------------------ TOHOP mode 1

TEST(CombinationBlock, ModeOneRowIsWrittenAsDocumented) {
  Model m;
  m.LoadCaseCount = 3;
  SizeLoadCases(m);
  m.LoadCases[1] = {1, 1, 1, 0.9f, 0.9f};
  m.LoadCases[3] = {4, 1, 0.9f, 0, 0};
  m.CombinationInputMode = 1;
  EXPECT_EQ(CombinationBlockText(m),
            "TOHOP 1\r\n"
            "KTH=1  TAOGION=0\r\n"
            "    1=TT       HSTH=1.00,1.00,0.90,0.90\r\n"
            "    3=GX1      HSTH=1.00,0.90,0.00,0.00\r\n");
  m.LoadCaseCount = 0;
  SizeLoadCases(m);
  EXPECT_EQ(CombinationBlockText(m), "");  // nothing to keep
}

TEST_F(ProjectFileTest, ModeOneRoundTripsEveryTypeAndFactor) {
  Model m;
  m.LoadCaseCount = 28;
  m.CombinationCount = 3;
  SizeLoadCases(m);
  for (int i = 1; i <= 31; ++i) {
    // Wide factors run into the keyword unless a blank is kept between.
    const float f = i % 3 == 0 ? -1234.5678f : 1.125f * static_cast<float>(i);
    m.LoadCases[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i % 30), f, -f, 0.9f, 0};
  }
  m.CombinationInputMode = 1;
  m.CombinationCode = 2;
  m.ReverseWindSwitch = true;
  ASSERT_TRUE(WriteDesignDataFile(m, path_));
  Model r;
  r.LoadCaseCount = 28;
  r.CombinationCount = 3;
  SizeLoadCases(r);
  r.LoadCases[30] = {0, 7, 7, 7, 7};  // the unnamed row is not written: kept
  ReadCombinationBlock(r, path_);
  EXPECT_EQ(r.CombinationInputMode, 1);
  EXPECT_EQ(r.CombinationCode, 2);
  EXPECT_TRUE(r.ReverseWindSwitch);
  for (int i = 1; i <= 31; ++i) {
    SCOPED_TRACE(i);
    const KLoadCase& a = m.LoadCases[static_cast<std::size_t>(i)];
    const KLoadCase& b = r.LoadCases[static_cast<std::size_t>(i)];
    if (a.TypeCode == 0) {
      EXPECT_EQ(b.BasicMainFactor, 7);
      continue;
    }
    EXPECT_EQ(b.TypeCode, a.TypeCode);
    EXPECT_EQ(b.BasicMainFactor, a.BasicMainFactor);
    EXPECT_EQ(b.BasicSecondaryFactor, a.BasicSecondaryFactor);
    EXPECT_EQ(b.SpecialMainFactor, a.SpecialMainFactor);
    EXPECT_EQ(b.SpecialSecondaryFactor, a.SpecialSecondaryFactor);
  }
}

TEST_F(ProjectFileTest, ModeOneReaderCases) {
  WriteText(
      "THONGTIN\r\nBAITOAN=PHANG\r\nTENCT=TOHOP 1\r\nTENCQ=\r\nTENCB=\r\n\r\n"
      "tohop 0\r\nC comment\r\nKTH=1  TAOGION=1\r\n"
      "    1=tt       HSTH=1.00,,0.9\r\n"
      "C another comment\r\n"
      "    2=HT1\r\n"
      "    9=TT       HSTH=1,1,1,1\r\n"
      "    3=TT       HSTH=1,1,1,1\r\n"
      "KETTHUC\r\n");
  Model r;
  r.LoadCaseCount = 4;
  SizeLoadCases(r);
  r.LoadCases[3] = {5, 2, 2, 2, 2};
  ReadCombinationBlock(r, path_);
  EXPECT_EQ(r.CombinationCode, 1);
  EXPECT_TRUE(r.ReverseWindSwitch);
  EXPECT_EQ(r.LoadCases[1].TypeCode, 0);  // keywords are upper case
  EXPECT_EQ(r.LoadCases[1].BasicMainFactor, 1);
  EXPECT_EQ(r.LoadCases[1].BasicSecondaryFactor, 0);
  EXPECT_EQ(r.LoadCases[1].SpecialMainFactor, 0.9f);
  EXPECT_EQ(r.LoadCases[2].TypeCode, 2);
  EXPECT_EQ(r.LoadCases[2].BasicMainFactor, 0);
  // Row 9 is beyond the model's 4 rows: it is told and left out, and row 3
  // after it is read (the reading stopped there before, and the save lost
  // every row after it).
  EXPECT_EQ(r.LoadCases[3].TypeCode, 1);
  EXPECT_EQ(r.LoadCases[3].SpecialSecondaryFactor, 1);
}

// ------------------------------------------------------------ TOHOP mode 2

KLoadTypeTerm Term(int lc, float f1, float f2, float f3, float f4) {
  return {static_cast<std::uint8_t>(lc), f1, f2, f3, f4};
}

void ExpectListsEqual(const std::vector<KLoadTypeTerm>& a, const std::vector<KLoadTypeTerm>& b) {
  ASSERT_EQ(a.size() <= 1 ? 0 : a.size() - 1, b.size() <= 1 ? 0 : b.size() - 1);
  for (std::size_t t = 1; t < a.size(); ++t) {
    EXPECT_EQ(a[t].LoadCase, b[t].LoadCase);
    EXPECT_EQ(a[t].BasicMainFactor, b[t].BasicMainFactor);
    EXPECT_EQ(a[t].BasicSecondaryFactor, b[t].BasicSecondaryFactor);
    EXPECT_EQ(a[t].SpecialMainFactor, b[t].SpecialMainFactor);
    EXPECT_EQ(a[t].SpecialSecondaryFactor, b[t].SpecialSecondaryFactor);
  }
}

TEST_F(ProjectFileTest, ModeTwoRoundTripsEveryListAndTheSpecialFlag) {
  struct Case {
    const char* name;
    bool tt, htdl, htxk, htdt, htdb, qhnt;
    std::uint8_t special;
  } cases[] = {
      {"all", true, true, true, true, true, true, 1},
      {"no TT", false, true, false, true, true, true, 0},
      {"only QHNT", false, false, false, false, false, true, 1},
      {"empty", false, false, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    m.LoadCaseCount = 6;
    m.CombinationInputMode = 2;
    KLoaitai& l = m.LoadTypeLists;
    l.LongTermTerms.assign(1, {});
    l.IndependentTerms.assign(1, {});
    l.ExclusiveTerms.assign(1, {});
    l.SimultaneousTerms.assign(1, {});
    l.SpecialTerms.assign(1, {});
    l.ExclusionRows.assign(1, {});
    if (c.tt) l.LongTermTerms.push_back(Term(1, 1, 1.1f, 1.1f, 1));
    if (c.htdl) {
      l.IndependentTerms.push_back(Term(2, 1.2f, 1.2f, 0.9f, 0.8f));
      l.IndependentTerms.push_back(Term(3, -5000.125f, 1, 1, 1));
    }
    if (c.htxk) l.ExclusiveTerms.push_back(Term(4, 1, 0.9f, 0, 0));
    if (c.htdt) l.SimultaneousTerms.push_back(Term(5, 1, 0.9f, 0, 0));
    if (c.htdb) l.SpecialTerms.push_back(Term(6, 0, 0, 1, 1));
    if (c.qhnt) {
      KExclusionRow row;
      row.Count = 2;
      row.Codes = {kListLongTerm, kListIndependent};
      l.ExclusionRows.push_back(row);
      row.Count = 3;
      row.Codes = {kListExclusive, kListSimultaneous, kListSpecial};
      l.ExclusionRows.push_back(row);
    }
    l.SpecialCombination = c.special;
    ASSERT_TRUE(WriteDesignDataFile(m, path_));
    Model r;
    r.LoadCaseCount = 6;
    r.CombinationInputMode = 0;
    r.LoadTypeLists.SpecialCombination = c.special ? 0 : 1;
    r.LoadTypeLists.SpecialTerms = {{}, Term(1, 9, 9, 9, 9)};  // emptied by the reading
    ReadCombinationBlock(r, path_);
    EXPECT_EQ(r.CombinationInputMode, 2);
    const KLoaitai& b = r.LoadTypeLists;
    EXPECT_EQ(b.SpecialCombination, c.special);
    ExpectListsEqual(l.LongTermTerms, b.LongTermTerms);
    ExpectListsEqual(l.IndependentTerms, b.IndependentTerms);
    ExpectListsEqual(l.ExclusiveTerms, b.ExclusiveTerms);
    ExpectListsEqual(l.SimultaneousTerms, b.SimultaneousTerms);
    ExpectListsEqual(l.SpecialTerms, b.SpecialTerms);
    ASSERT_EQ(b.ExclusionCount(), l.ExclusionCount());
    for (std::size_t k = 1; k <= l.ExclusionCount(); ++k) {
      EXPECT_EQ(b.ExclusionRows[k].Count, l.ExclusionRows[k].Count);
      EXPECT_EQ(b.ExclusionRows[k].Codes, l.ExclusionRows[k].Codes);
    }
  }
}

TEST(CombinationBlock, ModeTwoLinesAreWrittenAsDocumented) {
  Model m;
  m.LoadCaseCount = 2;
  m.CombinationInputMode = 2;
  m.LoadTypeLists.LongTermTerms = {{}, Term(1, 1, 1.1f, 1.1f, 1)};
  KExclusionRow row;
  row.Count = 2;
  row.Codes = {1, 2};
  m.LoadTypeLists.ExclusionRows = {{}, row};
  EXPECT_EQ(CombinationBlockText(m),
            "TOHOP 1\r\nKTH=2  DACBIET=0\r\n"
            "  TT\r\n"
            "   1      HSTH=1.00,1.10,1.10,1.00\r\n"
            "\r\n"
            "  QHNT\r\n"
            "     TT  HTDL\r\n"
            "\r\n");
}

TEST_F(ProjectFileTest, ModeTwoReaderSkipsBadEntriesAndComments) {
  WriteText(
      "TOHOP 1\r\nKTH=2\r\n  TT\r\n   1 HSTH=1,1,1,1\r\n   0 HSTH=1,1,1,1\r\n"
      "   9 HSTH=1,1,1,1\r\nC note\r\n   2\r\n\r\n  qhnt\r\n TT HTDL XX\r\n\r\nKETTHUC\r\n");
  Model r;
  r.LoadCaseCount = 3;
  r.LoadTypeLists.SpecialCombination = 1;
  ReadCombinationBlock(r, path_);
  const KLoaitai& l = r.LoadTypeLists;
  ASSERT_EQ(l.LongTermCount(), 2u);
  EXPECT_EQ(l.LongTermTerms[1].LoadCase, 1);
  EXPECT_EQ(l.LongTermTerms[2].LoadCase, 2);
  EXPECT_EQ(l.LongTermTerms[2].BasicMainFactor, 0);
  EXPECT_EQ(l.SpecialCombination, 1);  // an older file says nothing of it
  ASSERT_EQ(l.ExclusionCount(), 1u);
  EXPECT_EQ(l.ExclusionRows[1].Count, 3);
  EXPECT_EQ(l.ExclusionRows[1].Codes[1], kListIndependent);
  EXPECT_EQ(l.ExclusionRows[1].Codes[2], 0);
}

// ------------------------------------------------------------ TOHOP mode 3

TEST_F(ProjectFileTest, ModeThreeRoundTripsTermsRootPartsAndNames) {
  Model m;
  m.CombinationInputMode = 3;
  m.LongTermLoadCase = 2;
  m.LoadGroups.resize(1);
  Knhomtai g1;
  g1.Name = "1,2,3";
  g1.TermCount = 3;
  g1.Terms[1] = {1, {}, 1.1f, 1};
  g1.Terms[2] = {2, {}, 1.2f, 1};
  g1.Terms[3] = {3, {}, 0.9f, 1};
  Knhomtai g2;
  g2.Name = "Gió\ntổng *-4";
  g2.TermCount = 2;
  g2.Terms[1] = {12, {}, -1234.125f, 1};
  g2.Terms[2] = {4, {}, 0.333f, 0};
  g2.GroupFactor = -1;
  m.LoadGroups.push_back(g1);
  m.LoadGroups.push_back(g2);
  const std::string text = CombinationBlockText(m);
  EXPECT_TRUE(text.starts_with("TOHOP 1\r\nKTH=3\r\n   2=TT\r\n   1  1,1.10  2,1.20  3,0.90 TEN=1,2,3\r\n"))
      << text;
  ASSERT_TRUE(WriteDesignDataFile(m, path_));
  Model r;
  r.LoadGroups.resize(4);
  ReadCombinationBlock(r, path_);
  EXPECT_EQ(r.CombinationInputMode, 3);
  EXPECT_EQ(r.LongTermLoadCase, 2u);
  ASSERT_EQ(r.LoadGroupCount(), 2u);
  for (std::size_t g = 1; g <= 2; ++g) {
    const Knhomtai& a = m.LoadGroups[g];
    const Knhomtai& b = r.LoadGroups[g];
    EXPECT_EQ(b.Name, g == 2 ? "Gió tổng *-4" : a.Name);
    EXPECT_EQ(b.GroupFactor, a.GroupFactor);
    ASSERT_EQ(b.TermCount, a.TermCount);
    for (int t = 1; t <= a.TermCount; ++t) {
      EXPECT_EQ(b.Terms[t].LoadCase, a.Terms[t].LoadCase);
      EXPECT_EQ(b.Terms[t].Factor, a.Terms[t].Factor);
      EXPECT_EQ(b.Terms[t].Linear, a.Terms[t].Linear);
    }
  }
}

TEST_F(ProjectFileTest, ModeThreeOlderLinesAndABadLongTermLine) {
  ScopedNoticeRecorder notices;
  WriteText("TOHOP 2\r\nKTH=3\r\nX=TT\r\n   1  1,1.10  2,1.20\r\n   2     3,0.9\r\n\r\n   3  4,1\r\n");
  Model r;
  r.LongTermLoadCase = 5;
  ReadCombinationBlock(r, path_);
  ASSERT_EQ(notices.notices.size(), 1u);
  // Group 3, after the blank line that ends the groups, is not read: it is
  // told with its line (it was dropped without a word).
  EXPECT_EQ(notices.notices[0], "Tệp tin " + path_.string() +
                                    " có giá trị không đọc được hoặc vượt quá giới hạn: dòng 3, =TT: \"X\"; dòng 7, "
                                    "sau dòng trống của khối TOHOP: \"3\". Các giá "
                                    "trị này được thay bằng giá trị mặc định hoặc bỏ qua; hãy kiểm tra số liệu trước "
                                    "khi ghi.");
  EXPECT_EQ(r.LongTermLoadCase, 5u);
  ASSERT_EQ(r.LoadGroupCount(), 2u);
  EXPECT_EQ(r.LoadGroups[1].TermCount, 2);
  EXPECT_EQ(r.LoadGroups[1].Terms[2].Factor, 1.2f);
  EXPECT_EQ(r.LoadGroups[1].Terms[2].Linear, 1);
  EXPECT_EQ(r.LoadGroups[1].GroupFactor, 0);
  EXPECT_EQ(r.LoadGroups[1].Name, "");
  EXPECT_EQ(r.LoadGroups[2].Terms[1].LoadCase, 3);
}

// ------------------------------------------------------------ design blocks

TEST(DesignBlocks, BeamLineIsWrittenAsDocumented) {
  Model m = FrameModel({7});
  SetDesign(m.Elements[1], Beam(2, 1, 0.04f, 0.05f));
  m.DesignCode = 1;
  EXPECT_EQ(RcBeamBlockText(m),
            "TKDAMBTCT TCVN5574-91\r\n"
            "7 BT=200,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.0399999991059303,0.0399999991059303 "
            "MUY=5.00000007450581\r\n");
  m.DesignCode = 4;
  m.Elements[1].ConcreteGrade = 1;
  m.Elements[1].StirrupSteelGroup = 7;
  EXPECT_TRUE(RcBeamBlockText(m).starts_with("TKDAMBTCT TCVN 356-05\r\n7 BT=B3.5,1 CTDOC=AII,12,20 CTDAI=CIII,2,6"));
  m.Elements[1].ConcreteGrade = 0;  // outside the list: an empty name
  EXPECT_NE(RcBeamBlockText(m).find(" BT=,1 "), std::string::npos);
}

TEST(DesignBlocks, EqualMembersShareLinesOfAtMostFortySixCharacters) {
  std::vector<std::uint32_t> numbers;
  for (std::uint32_t n = 10; n <= 34; ++n) numbers.push_back(n);
  Model m = FrameModel(numbers);
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) SetDesign(m.Elements[i], Beam(2, 1, 0.04f, 0.05f));
  m.DesignCode = 1;
  const std::vector<std::string> lines = SplitLines(RcBeamBlockText(m));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[1].starts_with("10,11,12,13,14,15,16,17,18,19,20,21,22,23 BT=")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("24,25,26,27,28,29,30,31,32,33,34 BT=")) << lines[2];
}

TEST(DesignBlocks, TwentyHeldGroupsAreWrittenWhenTheTwentyFirstComes) {
  // Beams 1 and 22 are equal; 2..21 each differ.
  std::vector<std::uint32_t> numbers;
  for (std::uint32_t n = 1; n <= 22; ++n) numbers.push_back(n);
  Model m = FrameModel(numbers);
  for (std::size_t i = 1; i <= 22; ++i) {
    const float cover = (i == 1 || i == 22) ? 0.03f : 0.04f + 0.001f * static_cast<float>(i);
    SetDesign(m.Elements[i], Beam(2, 1, cover, 0.05f));
  }
  m.DesignCode = 1;
  const std::vector<std::string> lines = SplitLines(RcBeamBlockText(m));
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_TRUE(lines[1].starts_with("1 BT="));
  EXPECT_TRUE(lines[20].starts_with("20 BT="));
  EXPECT_TRUE(lines[21].starts_with("21 BT="));
  EXPECT_TRUE(lines[22].starts_with("22 BT="));  // equal to line 1, written again
  EXPECT_EQ(lines[1].substr(2), lines[22].substr(3));
}

// Frame members of every kind with settings of every sort.
Model DesignedFrameModel(int code) {
  Model m = FrameModel({1, 2, 3, 70000, 5, 6, 8});
  m.DesignCode = static_cast<std::uint8_t>(code);
  const bool steel = code == kCodeSteel;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    Kpt s = Beam(static_cast<std::uint8_t>(1 + i % (code >= 4 ? 15 : 8)), 0.85f + 0.01f * static_cast<float>(i),
                 0.025f * static_cast<float>(i), 0.0005f * static_cast<float>(i));
    s.MemberKind = static_cast<std::uint8_t>(i % 3 + 1);
    if (!steel && s.MemberKind == kMemberTruss) s.MemberKind = kMemberBeam;
    s.MainSteelGroup = static_cast<std::uint8_t>(1 + i % 8);
    s.StirrupSteelGroup = static_cast<std::uint8_t>(1 + (i + 3) % 8);
    s.MinBarDiameter = i == 2 ? 13 : 14;
    s.MaxBarDiameter = 22;
    s.MinBarIndex = i == 2 ? 1 : 5;
    s.MaxBarIndex = 9;
    s.StirrupLegs = static_cast<std::uint8_t>(i % 4 + 1);
    s.StirrupDiameter = 8;
    if (steel) {
      s = Kpt{};
      s.MemberKind = static_cast<std::uint8_t>(i % 3 + 1);
      s.DesignKind = kDesignSteel;
      s.SteelFactor = 0.95f;
      s.LengthFactorX = 0.7f * static_cast<float>(i);
      s.LengthFactorY = 1.3f;
      s.TensionSlenderness = 400.5f;
      s.CompressionSlenderness = 150;
      s.SteelModulus = 2.1e7f + static_cast<float>(i);
      s.SteelStrength = 21000;
      s.SteelShearStrength = 0.6e-5f;
    } else {
      s.DesignKind = kDesignConcrete;
      if (s.MemberKind == kMemberColumn) {
        s.BarArrangement = static_cast<std::uint8_t>(i % 2 + 1);
        const float lk[] = {0.5f, 0.7f, 1.0f, 2.0f, 1.35f, 0.85f, 3.0f};
        s.LengthFactorX = lk[i % 7];
        s.TensionSlenderness = 120.4f;
        s.CompressionSlenderness = 100;
      }
    }
    SetDesign(m.Elements[i], s);
  }
  return m;
}

TEST_F(ProjectFileTest, FrameBlocksRoundTripEveryFieldUnderEveryCode) {
  for (int code : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(code);
    Model m = DesignedFrameModel(code);
    ASSERT_TRUE(WriteDesignDataFile(m, path_));
    Model r = BareCopy(m);
    ASSERT_TRUE(ReadDesignBlocks(r, path_));
    EXPECT_EQ(r.DesignCode, code);
    for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
      SCOPED_TRACE(i);
      ExpectFrameDesignEqual(r.Elements[i], m.Elements[i]);
    }
  }
}

TEST_F(ProjectFileTest, ShellBlocksRoundTripEveryFieldAndTheLastLine) {
  for (int code : {1, 3, 4, 5}) {
    SCOPED_TRACE(code);
    Model m = ShellModel({1, 2, 3, 66000});
    m.DesignCode = static_cast<std::uint8_t>(code);
    m.ReadShellsSwitch = true;
    for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
      KShell& s = m.Shells[i];
      s.ShellKind = i % 2 ? kShellSlab : kShellWall;
      s.HasDesignData = 1;
      s.ConcreteGrade = static_cast<std::uint8_t>(i + 2);
      s.ConcreteFactor = s.ConcreteFactor2 = 0.9f;
      s.MainSteelGroup = static_cast<std::uint8_t>(i + 1);
      s.StirrupSteelGroup = static_cast<std::uint8_t>(9 - i);
      s.StirrupLegs = static_cast<std::uint8_t>(i);
      s.StirrupDiameter = 10;
      s.BarDiameter1 = 10;
      s.BarValue1 = 0.2f * static_cast<float>(i);
      s.BarDiameter2 = 12;
      s.BarValue2 = 150;
      s.CoverA1 = 0.015f;
      s.CoverA2 = 0.02f;
      s.MinSteelRatio = 0.1f;
    }
    // Without the closing line the last data line ends the file.
    std::string text = DesignDataFileText(m);
    text.erase(text.rfind("KETTHUC"));
    ASSERT_TRUE(WriteFileReplacing(path_, text));
    Model r = BareCopy(m);
    ASSERT_TRUE(ReadDesignBlocks(r, path_));
    for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
      SCOPED_TRACE(i);
      ExpectShellDesignEqual(r.Shells[i], m.Shells[i]);
    }
  }
}

TEST_F(ProjectFileTest, SwitchesDecideWhichConcreteBlocksAreKept) {
  Model m = DesignedFrameModel(1);
  m.ReadFramesSwitch = false;
  m.ReadShellsSwitch = false;
  EXPECT_EQ(DesignBlocksText(m), "THIETKE 1\r\n");
  m.DesignCode = 2;
  EXPECT_EQ(DesignBlocksText(m).substr(0, 32), "THIETKE 2\r\nKTDAMTHEP TCVN5575-91");
  m.DesignCode = 0;
  EXPECT_EQ(DesignBlocksText(m), "");
}

TEST_F(ProjectFileTest, ListsSelectionWordsAndNumbers) {
  // Elements: 1 along X, 5 along Z, 7 along X, 12 along Z, 65537 along X, 0 along X.
  Model m = FrameModel({1, 5, 7, 12, 65537, 0}, {false, true, false, true, false, false});
  const struct {
    const char* list;
    std::vector<std::uint32_t> named;
  } cases[] = {
      {"5,,7", {5, 7}},
      {"12A", {}},  // a piece that is no number names no member (told)
      {"65537", {65537}},
      {"1-10", {}},
      {"1, 2, 3", {1}},
      {"tc", {1, 5, 7, 12, 65537, 0}},
      {"OZ", {5, 12}},
      {"ox", {1, 7, 65537, 0}},
      {"OY", {}},
      {"99999999999", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    WriteText(std::string("THIETKE 1\r\nTKCOTBTCT\r\n") + c.list + " bt=300,0.9 lk=n-k\r\nKETTHUC\r\n");
    Model r = m;
    ASSERT_TRUE(ReadDesignBlocks(r, path_));
    std::vector<std::uint32_t> named;
    for (std::size_t i = 1; i <= r.ElementCount(); ++i) {
      if (r.Elements[i].MemberKind == kMemberColumn) {
        named.push_back(r.Elements[i].Number);
        EXPECT_EQ(r.Elements[i].ConcreteGrade, 4);
        EXPECT_EQ(r.Elements[i].ConcreteFactor, 0.9f);
        EXPECT_EQ(r.Elements[i].LengthFactorX, 0.7f);
        EXPECT_EQ(r.Elements[i].DesignKind, kDesignConcrete);
      }
    }
    EXPECT_EQ(named, c.named);
  }
}

TEST_F(ProjectFileTest, ClosingLineIsNotElementZero) {
  Model m = FrameModel({0, 3});
  WriteText("THIETKE 1\r\nTKCOTBTCT TCVN5574-91\r\n3 BT=200,1\r\nKETTHUC\r\n");
  ASSERT_TRUE(ReadDesignBlocks(m, path_));
  EXPECT_EQ(m.Elements[1].MemberKind, kMemberNone);
  EXPECT_EQ(m.Elements[2].MemberKind, kMemberColumn);
}

TEST_F(ProjectFileTest, ConcreteValueDefaults) {
  const struct {
    int code;
    const char* keys;
    std::uint8_t grade;
    float factor;
    std::uint8_t mainGroup, tieGroup, legs;
    float tie, lk, tension, compression;
    std::uint8_t arrangement;
    std::uint8_t minIndex;
    float minBar;
  } cases[] = {
      {1, "", 2, 1, 2, 1, 2, 6, 1, 400, 120, 1, 1, 0},
      {4, "BT=300,0.8", 6, 0.8f, 2, 1, 2, 6, 1, 400, 120, 1, 1, 0},
      {4, "BT=B3.5,-1", 1, 1, 2, 1, 2, 6, 1, 400, 120, 1, 1, 0},
      {1, "BT=B20.0,1 CTDOC=XX,13,22 CTDAI=CIII,0,-2", 2, 1, 2, 7, 2, 6, 1, 400, 120, 1, 1, 13},
      {1, "CTDOC=CI,14,22 CTDAI=AII,4,8 LK=-2 LDGH=0,0 KDT=kdx", 2, 1, 5, 2, 4, 8, 1, 400, 120, 2, 5, 14},
      {1, "LK=abc LDGH=150 KDT=dx", 2, 1, 2, 1, 2, 6, 1, 400, 120, 1, 1, 0},
      {1, "LK=n-td LDGH=200,90 KDT=X", 2, 1, 2, 1, 2, 6, 2, 200, 90, 1, 1, 0},
      {1, "LK=1.5 LK=0.5 BT=500,2 BT=600,3", 7, 2, 2, 1, 2, 6, 1.5f, 400, 120, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Model m = FrameModel({4});
    WriteText("THIETKE " + std::to_string(c.code) + "\r\ntkcotbtct\r\n4 " + c.keys + "\r\n");
    ASSERT_TRUE(ReadDesignBlocks(m, path_));
    const Kpt& e = m.Elements[1];
    EXPECT_EQ(e.MemberKind, kMemberColumn);  // the last line of the file is read too
    EXPECT_EQ(e.ConcreteGrade, c.grade);
    EXPECT_EQ(e.ConcreteFactor, c.factor);
    EXPECT_EQ(e.ConcreteFactor2, c.factor);
    EXPECT_EQ(e.MainSteelGroup, c.mainGroup);
    EXPECT_EQ(e.StirrupSteelGroup, c.tieGroup);
    EXPECT_EQ(e.StirrupLegs, c.legs);
    EXPECT_EQ(e.StirrupDiameter, c.tie);
    EXPECT_EQ(e.LengthFactorX, c.lk);
    EXPECT_EQ(e.TensionSlenderness, c.tension);
    EXPECT_EQ(e.CompressionSlenderness, c.compression);
    EXPECT_EQ(e.BarArrangement, c.arrangement);
    EXPECT_EQ(e.MinBarIndex, c.minIndex);
    EXPECT_EQ(e.MinBarDiameter, c.minBar);
  }
}

TEST_F(ProjectFileTest, OlderSlabLineWithTheStirrupGroupAloneKeepsTheGroup) {
  Model m = ShellModel({3});
  WriteText("THIETKE 1\r\nTKSANBTCT TCVN5574-91\r\n3 BT=250,1 CTDOC=AIII,10,0,12,0 CTDAI=AII A=0.02,0.02 MUY=10\r\nKETTHUC\r\n");
  ASSERT_TRUE(ReadDesignBlocks(m, path_));
  const KShell& s = m.Shells[1];
  EXPECT_EQ(s.ShellKind, kShellSlab);
  EXPECT_EQ(s.ConcreteGrade, 3);
  EXPECT_EQ(s.MainSteelGroup, 3);
  EXPECT_EQ(s.StirrupSteelGroup, 2);
  EXPECT_EQ(s.StirrupLegs, 2);
  EXPECT_EQ(s.StirrupDiameter, 6);
  EXPECT_EQ(s.BarDiameter2, 12);
  EXPECT_EQ(s.MinSteelRatio, 0.1f);
}

TEST_F(ProjectFileTest, SteelValueDefaultsAndKeysInAnyOrder) {
  const struct {
    const char* keys;
    float gm, mx, my, ldk, ldn, e, r, rc;
  } cases[] = {
      {"GM=0 E=-5", 1, 1, 1, 400, 120, 21000000, 22000, 18000},
      {"rc=9 r=8 e=7 ldn=6 ldk=5 muyy=4 muyx=3 gm=2", 2, 3, 4, 5, 6, 7, 8, 9},
      {"MUYX=abc MUYY=2.5e1", 1, 1, 25, 400, 120, 21000000, 22000, 18000},
      {"GM=1e300 E=1e39 R=-1e400", 1, 1, 1, 400, 120, 21000000, 22000, 18000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Model m = FrameModel({1, 2}, {false, true});
    WriteText(std::string("THIETKE 2\r\nKTDANTHEP TCVN5575-91\r\nOZ ") + c.keys + "\r\n");
    ASSERT_TRUE(ReadDesignBlocks(m, path_));
    EXPECT_EQ(m.Elements[1].MemberKind, kMemberNone);
    const Kpt& e = m.Elements[2];
    EXPECT_EQ(e.MemberKind, kMemberTruss);
    EXPECT_EQ(e.DesignKind, kDesignSteel);
    EXPECT_EQ(e.SteelFactor, c.gm);
    EXPECT_EQ(e.LengthFactorX, c.mx);
    EXPECT_EQ(e.LengthFactorY, c.my);
    EXPECT_EQ(e.TensionSlenderness, c.ldk);
    EXPECT_EQ(e.CompressionSlenderness, c.ldn);
    EXPECT_EQ(e.SteelModulus, c.e);
    EXPECT_EQ(e.SteelStrength, c.r);
    EXPECT_EQ(e.SteelShearStrength, c.rc);
  }
}

// A steel member with no modulus or strengths of its own (written as E=0
// R=0 RC=0, or an older line without the keys) is checked with the same
// steel in whatever units the model is read: E 2,100,000, R 2,200, RC 1,800
// kG/cm2. Before, the T/m2 numbers 21,000,000 / 22,000 / 18,000 were scaled
// from the file's units as if typed in them: R 2,200 kG/cm2 beside a m/T
// model from a KG,CM file (22,000 T/m2 / 1000 kG/T x 10,000 cm2/m2 = 220,000
// for 22,000), 22,000 kG/cm2 in a cm/kG model, 224 in m/kN.
TEST_F(ProjectFileTest, SteelDefaultsAreTheSameSteelInEveryUnitSystem) {
  // R = 2,200 kG/cm2 = 22,000 T/m2 in each model's units, by hand:
  //   T, m:   22,000
  //   kG, cm: 2,200
  //   kN, m:  22,000 x 9.80665 = 215,746.3
  //   kN, mm: 215,746.3 / 1,000,000 = 0.2157463
  //   N, mm:  0.2157463 x 1000 = 215.7463
  //   kip, in: 2,200 kG/cm2 x 9.80665 N/kG = 21,574.63 N/cm2; x 6.4516 cm2/in2
  //            = 139,191.7 N/in2; / 4,448 N/kip = 31.2931
  // E and RC are the same steel times 21,000,000/22,000 and 18,000/22,000.
  const struct {
    int force, length;
    const char* donvi;
    double r;
  } models[] = {
      {kForceT, kLengthM, "T,M", 22000.0},          {kForceKg, kLengthCm, "KG,CM", 2200.0},
      {kForceKn, kLengthM, "KN,M", 215746.3},       {kForceKn, kLengthMm, "KN,MM", 0.2157463},
      {kForceN, kLengthMm, "N,MM", 215.7463},       {kForceKip, kLengthInch, "KIP,IN", 31.2931},
  };
  const char* lines[] = {"OZ GM=0 MUYX=0 MUYY=0 LDK=0 LDN=0 E=0 R=0 RC=0", "OZ GM=1", "OZ"};
  for (const auto& model : models) {
    for (const auto& file : models) {
      for (const char* line : lines) {
        SCOPED_TRACE(std::string("model ") + model.donvi + ", file " + file.donvi + ": " + line);
        WriteText(std::string("THONGTIN\r\nBAITOAN=PHANG DONVI=") + file.donvi +
                  "\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\nTHIETKE 2\r\nKTDANTHEP TCVN5575-91\r\n" + line +
                  "\r\nKETTHUC\r\n");
        Model m = FrameModel({1, 2}, {false, true});
        m.ForceUnit = static_cast<std::uint8_t>(model.force);
        m.LengthUnit = static_cast<std::uint8_t>(model.length);
        ASSERT_TRUE(ReadDesignBlocks(m, path_));
        const Kpt& e = m.Elements[2];
        EXPECT_EQ(e.DesignKind, kDesignSteel);
        EXPECT_NEAR(e.SteelStrength, model.r, model.r * 2e-5);
        EXPECT_NEAR(e.SteelModulus, model.r * 21000000.0 / 22000.0, model.r * 21000000.0 / 22000.0 * 2e-5);
        EXPECT_NEAR(e.SteelShearStrength, model.r * 18000.0 / 22000.0, model.r * 18000.0 / 22000.0 * 2e-5);
      }
    }
  }
  // A strength typed in the file is still in the file's units: R=2200 in
  // a KG,CM file beside a T, m model is 2,200 x 10 = 22,000 T/m2.
  WriteText("THONGTIN\r\nBAITOAN=PHANG DONVI=KG,CM\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\nTHIETKE 2\r\n"
            "KTDANTHEP TCVN5575-91\r\nOZ R=2200\r\nKETTHUC\r\n");
  Model m = FrameModel({1, 2}, {false, true});
  m.ForceUnit = kForceT;
  m.LengthUnit = kLengthM;
  ASSERT_TRUE(ReadDesignBlocks(m, path_));
  EXPECT_NEAR(m.Elements[2].SteelStrength, 22000.0, 0.05);
}

// A project file saved beside a kip-inch model names its units, so a 4 cm
// cover saved as 1.5748 in comes back as 4 cm beside the same building read
// in kG and cm (1.5748 x 2.54 = 4.0000), 40 mm in mm, 0.04 m in m, and as
// 1.5748 beside the kip-inch model again. Before, the file named no units
// and the cover came back as 1.5748 cm, mm or m.
TEST_F(ProjectFileTest, AKipInchProjectFileIsReadInItsOwnUnitsBesideAnyModel) {
  Model m = FrameModel({7});
  m.ForceUnit = kForceKip;
  m.LengthUnit = kLengthInch;
  m.ProblemKind = 2;
  m.DesignCode = 1;
  SetDesign(m.Elements[1], Beam(4, 1.0f, 1.5748f, 0.001f));
  ASSERT_TRUE(WriteDesignDataFile(m, path_));
  EXPECT_NE(FileText().find("DONVI=KIP,IN"), std::string::npos) << FileText();
  const struct {
    int force, length;
    double cover;
  } besides[] = {{kForceKip, kLengthInch, 1.5748},
                 {kForceKg, kLengthCm, 4.0},
                 {kForceKn, kLengthMm, 40.0},
                 {kForceT, kLengthM, 0.04}};
  for (const auto& b : besides) {
    SCOPED_TRACE(std::to_string(b.force) + "/" + std::to_string(b.length));
    Model r = BareCopy(m);
    r.ForceUnit = static_cast<std::uint8_t>(b.force);
    r.LengthUnit = static_cast<std::uint8_t>(b.length);
    ASSERT_TRUE(ReadDesignBlocks(r, path_));
    EXPECT_NEAR(r.Elements[1].CoverA1, b.cover, b.cover * 1e-5);
    EXPECT_NEAR(r.Elements[1].CoverA2, b.cover, b.cover * 1e-5);
    // The project file's own units come back as written.
    Model info;
    ASSERT_TRUE(ReadProjectInfo(info, path_, 0));
    EXPECT_EQ(info.ForceUnit, kForceKip);
    EXPECT_EQ(info.LengthUnit, kLengthInch);
  }
}

// Each design block's header, as the program writes the file, given twice
// (pasted again between the block's lines) or deleted, for a model of
// concrete frames and shells and one of steel frames. Twice: every member
// is read as written (before, the lines after the second header were read
// by no block: the members there lost their design data) and the header is
// told. Deleted: the lines under it are told, by line, whether no block
// comes before it or the block before it would take them (the wall lines
// carry the slab keys: under the slab block an upright shell is told).
// Either way the save asks before it writes the file (before, those members
// were dropped, or the walls read as slabs, and the save wrote the file so).
TEST_F(ProjectFileTest, ADesignBlockHeaderGivenTwiceOrDeletedLosesNoMemberInSilence) {
  Model concrete = DesignedFrameModel(1);
  concrete.ReadShellsSwitch = true;
  concrete.ReadFramesSwitch = true;
  // Slabs 1 and 3 lie flat at Z = 3, walls 2 and 4 stand in the plane
  // Y = 0 (a 5 m by 3 m panel).
  const auto corner = [&concrete](float x, float y, float z) {
    KNode node;
    node.Number = static_cast<std::uint32_t>(100 + concrete.NodeCount() + 1);
    node.X = x;
    node.Y = y;
    node.Z = z;
    return static_cast<std::uint32_t>(concrete.AppendNode(node, 0));
  };
  for (std::uint32_t n : {1u, 2u, 3u, 4u}) {
    KShell sh;
    sh.Number = n;
    sh.ShellKind = n % 2 ? kShellSlab : kShellWall;
    sh.CornerCount = 4;
    if (sh.ShellKind == kShellSlab) {
      sh.Corners = {0, corner(0, 0, 3), corner(5, 0, 3), corner(5, 5, 3), corner(0, 5, 3)};
    } else {
      sh.Corners = {0, corner(0, 0, 0), corner(5, 0, 0), corner(5, 0, 3), corner(0, 0, 3)};
    }
    sh.HasDesignData = 1;
    sh.ConcreteGrade = 3;
    sh.ConcreteFactor = sh.ConcreteFactor2 = 0.9f;
    sh.MainSteelGroup = 2;
    sh.StirrupSteelGroup = 1;
    sh.StirrupLegs = 2;
    sh.StirrupDiameter = 8;
    sh.BarDiameter1 = 10;
    sh.BarValue1 = 0.2f * static_cast<float>(n);
    sh.CoverA1 = 0.015f;
    sh.CoverA2 = 0.02f;
    sh.MinSteelRatio = 0.1f;
    concrete.AppendShell(sh, 0);
  }
  const Model steel = DesignedFrameModel(kCodeSteel);
  for (const Model* source : std::vector<const Model*>{&concrete, &steel}) {
    Model m = *source;
    ASSERT_TRUE(WriteDesignDataFile(m, path_));
    const std::string written = FileText();
    for (const char* header : {"TKDAMBTCT", "TKCOTBTCT", "TKSANBTCT", "TKVACHBTCT", "KTDAMTHEP", "KTCOTTHEP",
                               "KTDANTHEP"}) {
      const std::size_t at = written.find(std::string(header) + " ");
      if (at == std::string::npos) continue;
      const std::size_t headerEnd = written.find("\r\n", at) + 2;
      const std::string headerLine = written.substr(at, headerEnd - at);
      const std::size_t firstDataEnd = written.find("\r\n", headerEnd) + 2;
      // A steel header deleted deeper in the file leaves its lines under
      // the steel block before it, whose keys they share; a beam, a column
      // and a truss member may each lie any way (a wind post checked as a
      // beam, a strut as a column), so nothing tells them apart.
      const bool first = written.find("\r\n", written.rfind("THIETKE", at)) + 2 == at;
      for (const bool twice : {true, false}) {
        if (!twice && header[0] == 'K' && !first) continue;
        SCOPED_TRACE(std::string(header) + (twice ? " given twice" : " deleted"));
        std::string damaged = written;
        if (twice) {
          damaged.insert(firstDataEnd, headerLine);
        } else {
          damaged.erase(at, headerEnd - at);
        }
        WriteText(damaged);
        Model r = BareCopy(m);
        r.ReadShellsSwitch = m.ReadShellsSwitch;
        r.ReadFramesSwitch = m.ReadFramesSwitch;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(ReadDesignBlocks(r, path_));
        ASSERT_EQ(notices.notices.size(), 1u);
        if (twice) {
          EXPECT_NE(notices.notices[0].find("dòng đầu khối ghi lại lần nữa"), std::string::npos) << notices.notices[0];
        } else {
          // The block's first line, which now stands where its header stood.
          const auto line = 1 + std::count(damaged.begin(), damaged.begin() + static_cast<std::ptrdiff_t>(at), '\n');
          EXPECT_NE(notices.notices[0].find("dòng " + std::to_string(line) + ","), std::string::npos)
              << notices.notices[0];
        }
        if (twice) {
          for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
            SCOPED_TRACE(i);
            ExpectFrameDesignEqual(r.Elements[i], m.Elements[i]);
          }
          for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
            SCOPED_TRACE(i);
            ExpectShellDesignEqual(r.Shells[i], m.Shells[i]);
          }
        }
        // The save asks before it writes over the file; no leaves it.
        notices.answer = false;
        EXPECT_FALSE(WriteDesignDataFile(r, path_));
        EXPECT_EQ(FileText(), damaged);
        EXPECT_FALSE(notices.questions.empty());
      }
    }
  }
}

TEST_F(ProjectFileTest, DesignCodeLineAndMissingFile) {
  const struct {
    const char* text;
    int code;
  } cases[] = {{"THIETKE 7\r\n", 1}, {"THIETKE\r\n", 1}, {"", 1}, {"thietke 4\r\n", 4},
               {"TENCT=THIETKE 2\r\nTHIETKE 5\r\n", 5}};
  for (const auto& c : cases) {
    WriteText(c.text);
    Model m;
    m.DesignCode = 3;
    ASSERT_TRUE(ReadDesignBlocks(m, path_));
    EXPECT_EQ(m.DesignCode, c.code) << c.text;
  }
  Model m;
  m.DesignCode = 3;
  EXPECT_FALSE(ReadDesignBlocks(m, dir_ / "none.ths"));
  EXPECT_EQ(m.DesignCode, 3);
  EXPECT_FALSE(ReadRcBeamBlock(m, dir_ / "none.ths"));
}

TEST_F(ProjectFileTest, ALaterBlockWinsAndUnnamedMembersKeepTheirData) {
  Model m = FrameModel({1, 2});
  m.Elements[2].MemberKind = kMemberBeam;
  m.Elements[2].CoverA1 = 0.07f;
  WriteText("THIETKE 1\r\nTKDAMBTCT\r\n1 A=0.01,0.02\r\n\r\nC note\r\nTKCOTBTCT\r\n1 A=0.03,0.04\r\nKETTHUC\r\n");
  ASSERT_TRUE(ReadDesignBlocks(m, path_));
  EXPECT_EQ(m.Elements[1].MemberKind, kMemberColumn);
  EXPECT_EQ(m.Elements[1].CoverA1, 0.03f);
  EXPECT_EQ(m.Elements[2].MemberKind, kMemberBeam);
  EXPECT_EQ(m.Elements[2].CoverA1, 0.07f);
}

// A whole file of nine lines: model information, a beam block, a column
// block and the closing line.
const char* const kWholeFile =
    "THONGTIN\r\n"                                                       // 1
    "BAITOAN=KHONGGIAN DONVI=T,M\r\n"                                    // 2
    "TENCT=Nha\r\n"                                                      // 3
    "THIETKE 1\r\n"                                                      // 4
    "TKDAMBTCT TCVN5574-91\r\n"                                          // 5
    "7 BT=200,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.04,0.04 MUY=0.1\r\n"    // 6
    "TKCOTBTCT TCVN5574-91\r\n"                                          // 7
    "8 BT=300,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.05,0.05 MUY=0.1\r\n"    // 8
    "KETTHUC\r\n";                                                       // 9

// A project file cut short inside its design blocks (a crash, a full disk):
// the beam's line stops after "A=" and the column block is gone. The
// opening names the file and the line; the half line gives the beam no
// cover of 0 (it is left out); the first save asks, and a no keeps the file.
TEST_F(ProjectFileTest, AFileCutShortIsToldAtOpeningAndTheSaveAsksBeforeReplacingIt) {
  const std::string whole = kWholeFile;
  const std::string cut = whole.substr(0, whole.find(" A=0.04") + 3);  // line 6 ends in "A="
  struct Case {
    std::string text;
    std::string where;  // "" for a whole file
    float beamCover;
    int columnKind;
  } const cases[] = {
      {whole, "", 0.04f, kMemberColumn},
      {cut, "dòng 6 bị cắt dở và không được đọc", 0.03f, 0},  // the cover held before, no column
      {whole.substr(0, whole.find("KETTHUC")), "tệp tin dừng ở dòng 8", 0.04f, kMemberColumn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    WriteText(c.text);
    Model m = FrameModel({7, 8});
    m.Elements[1].CoverA1 = 0.03f;  // what the model held before the reading
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadDesignBlocks(m, path_));
    EXPECT_EQ(m.Elements[1].CoverA1, c.beamCover);
    EXPECT_EQ(m.Elements[2].MemberKind, c.columnKind);
    if (c.where.empty()) {
      EXPECT_TRUE(notices.notices.empty());
      ASSERT_TRUE(WriteDesignDataFile(m, path_));
      EXPECT_TRUE(notices.questions.empty());
      continue;
    }
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Tệp tin " + path_.string() +
                                                        " bị cắt cụt (không có dòng KETTHUC): " + c.where +
                                                        ". Số liệu sau đó không còn; hãy kiểm tra số liệu "
                                                        "thiết kế trước khi ghi."});
    notices.answer = false;
    EXPECT_FALSE(WriteDesignDataFile(m, path_));
    ASSERT_EQ(notices.questions.size(), 1u);
    EXPECT_NE(notices.questions[0].find(path_.string() + " bị cắt cụt"), std::string::npos);
    EXPECT_EQ(FileText(), c.text);
    notices.answer = true;
    EXPECT_TRUE(WriteDesignDataFile(m, path_));
    EXPECT_TRUE(FileText().ends_with("KETTHUC\r\n"));
    EXPECT_TRUE(WriteDesignDataFile(m, path_));  // only the first save asks
    EXPECT_EQ(notices.questions.size(), 2u);
  }
}

// Two windows on one model: the second save of a file that the other window
// saved since this one read it asks first; a no keeps the other's work.
TEST_F(ProjectFileTest, AFileChangedOnDiskSinceItWasReadIsReplacedOnlyWhenTheUserAgrees) {
  ScopedNoticeRecorder notices;
  Model first = FrameModel({7});
  ASSERT_TRUE(WriteDesignDataFile(first, path_));  // a new file: nothing to ask
  Model second = FrameModel({7});
  ASSERT_TRUE(ReadProjectInfo(second, path_, 0));
  ReadCombinationBlock(second, path_);
  ASSERT_TRUE(ReadDesignBlocks(second, path_));
  first.ProjectName = "first";
  ASSERT_TRUE(WriteDesignDataFile(first, path_));  // as this window last wrote it
  EXPECT_TRUE(notices.questions.empty());
  second.ProjectName = "second";
  notices.answer = false;
  EXPECT_FALSE(WriteDesignDataFile(second, path_));
  ASSERT_EQ(notices.questions.size(), 1u);
  EXPECT_NE(notices.questions[0].find(path_.string() + " đã bị thay đổi"), std::string::npos);
  EXPECT_NE(FileText().find("TENCT=first\r\n"), std::string::npos);
  notices.answer = true;
  EXPECT_TRUE(WriteDesignDataFile(second, path_));
  EXPECT_NE(FileText().find("TENCT=second\r\n"), std::string::npos);
  EXPECT_TRUE(notices.notices.empty());
}

// Project files of older versions hold their names in the 8-bit VN3 code
// page: they are read as the same letters, and written back in UTF-8.
TEST_F(ProjectFileTest, AnOlderFileInTheVn3CodePageIsReadAndWrittenBackInUtf8) {
  // "Công trình Nhà ở Đà Nẵng" in VN3: ô AB, ì D7, à B5, ở EB, Đ A7, ẵ BD.
  const std::string vn3 = "C\xAB" "ng tr\xD7" "nh Nh\xB5 \xEB \xA7\xB5 N\xBD" "ng";
  WriteText("THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=" + vn3 + "\r\nTENCQ=\r\nTENCB=\r\n\r\nKETTHUC\r\n");
  Model m;
  ASSERT_TRUE(ReadProjectInfo(m, path_, 0));
  EXPECT_EQ(m.ProjectName, "Công trình Nhà ở Đà Nẵng");
  ASSERT_TRUE(WriteDesignDataFile(m, path_));
  EXPECT_NE(FileText().find("TENCT=Công trình Nhà ở Đà Nẵng\r\n"), std::string::npos);
  // UTF-8 stays as it is.
  ASSERT_TRUE(ReadProjectInfo(m, path_, 0));
  EXPECT_EQ(m.ProjectName, "Công trình Nhà ở Đà Nẵng");
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The model of the first hour in small: a concrete beam 7 and column 8, a
// slab 20 and a steel rafter 9. Whichever code is in force, the file keeps
// the data of both: a steel check saved over a concrete design (and the
// other way round) loses nothing.
TEST_F(ProjectFileTest, TheDesignDataOfBothCodesAreKeptWhicheverCodeIsInForce) {
  Model m = FrameModel({7, 8, 9}, {false, true, false});
  KShell slab;
  slab.Number = 20;
  m.AppendShell(slab, 0);
  m.ReadShellsSwitch = true;
  SetDesign(m.Elements[1], Beam(3, 1, 0.04f, 0.001f));  // 250#
  Kpt column = Beam(4, 0.9f, 0.05f, 0.002f);             // 300#
  column.MemberKind = kMemberColumn;
  column.BarArrangement = 1;
  column.LengthFactorX = 0.7f;
  column.TensionSlenderness = 400;
  column.CompressionSlenderness = 120;
  SetDesign(m.Elements[2], column);
  Kpt rafter;
  rafter.MemberKind = kMemberBeam;
  rafter.DesignKind = kDesignSteel;
  rafter.SteelFactor = 0.95f;
  rafter.LengthFactorX = 1;
  rafter.LengthFactorY = 2;
  rafter.TensionSlenderness = 400;
  rafter.CompressionSlenderness = 150;
  rafter.SteelModulus = 2.1e7f;
  rafter.SteelStrength = 21000;
  rafter.SteelShearStrength = 13000;
  SetDesign(m.Elements[3], rafter);
  KShell& s = m.Shells[1];
  s.ShellKind = kShellSlab;
  s.HasDesignData = 1;
  s.ConcreteGrade = 3;
  s.ConcreteFactor = s.ConcreteFactor2 = 1;
  s.MainSteelGroup = 1;
  s.StirrupSteelGroup = 1;
  s.StirrupLegs = 2;
  s.StirrupDiameter = 6;
  s.BarDiameter1 = s.BarDiameter2 = 8;
  s.CoverA1 = s.CoverA2 = 0.015f;
  const struct {
    int code;
    int gradeCode;          // the concrete code chosen before the steel one
    const char* beamLine;   // the concrete beam's grade 3: 250# or class B7.5
  } cases[] = {
      {kCodeSteel, kCode5574, "7 BT=250,1 "},
      {kCodeSteel, kCode356, "7 BT=B7.5,1 "},
      {kCode5574, 0, "7 BT=250,1 "},
      {kCode356, 0, "7 BT=B7.5,1 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code * 10 + c.gradeCode);
    m.DesignCode = static_cast<std::uint8_t>(c.code);
    m.GradeCodeUnderSteel = static_cast<std::uint8_t>(c.gradeCode);
    ASSERT_TRUE(WriteDesignDataFile(m, path_));
    const std::string text = FileText();
    EXPECT_NE(text.find("\r\nTHIETKE " + std::to_string(c.code) + "\r\n"), std::string::npos);
    EXPECT_NE(text.find(std::string("\r\n") + c.beamLine), std::string::npos);
    EXPECT_NE(text.find("\r\n9 GM=0.949999988079071 MUYX=1 MUYY=2 LDK=400 LDN=150 E=21000000 R=21000 RC=13000\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\r\nTKSANBTCT "), std::string::npos);
    Model r = BareCopy(m);
    r.GradeCodeUnderSteel = 0;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadDesignBlocks(r, path_));
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(r.DesignCode, c.code);
    if (c.code == kCodeSteel) {
      EXPECT_EQ(r.GradeCodeUnderSteel, c.gradeCode);
    }
    for (std::size_t i = 1; i <= 3; ++i) {
      SCOPED_TRACE(i);
      ExpectFrameDesignEqual(r.Elements[i], m.Elements[i]);
    }
    ExpectShellDesignEqual(r.Shells[1], m.Shells[1]);
  }
}

// A UTF-8 file with one line typed in another program in VN3: the UTF-8
// lines stay as they are, only that line is read as VN3, and the opening
// says so. Before, the whole file was taken for VN3 and "Nhà làm việc"
// became "NhẪ  lẪ m viỏằÈc".
TEST_F(ProjectFileTest, AFileMixingUtf8AndVn3LinesKeepsEachLineAndSaysSo) {
  // "Kỹ sư Hà" in VN3: ỹ FC, ư AD, à B5.
  WriteText("THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=Nhà làm việc\r\nTENCQ=Công ty Đà Nẵng\r\n"
            "TENCB=K\xFC s\xAD H\xB5\r\n\r\nTHIETKE 1\r\nKETTHUC\r\n");
  Model m;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadProjectInfo(m, path_, 0));
  EXPECT_EQ(m.ProjectName, "Nhà làm việc");
  EXPECT_EQ(m.OrganisationName, "Công ty Đà Nẵng");
  EXPECT_EQ(m.EngineerName, "Kỹ sư Hà");
  ASSERT_TRUE(ReadDesignBlocks(m, path_));
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Tệp tin " + path_.string() +
                                     " lẫn hai bảng mã: dòng 5 không phải UTF-8 và được đọc theo bảng mã VN3, các "
                                     "dòng khác theo UTF-8; hãy kiểm tra các tên trước khi ghi."});
  // A file in VN3 throughout is an older file, read without a word.
  WriteText("THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=Nh\xB5\r\nTENCQ=\r\nTENCB=K\xFC s\xAD\r\n\r\nKETTHUC\r\n");
  notices.notices.clear();
  ASSERT_TRUE(ReadProjectInfo(m, path_, 0));
  ASSERT_TRUE(ReadDesignBlocks(m, path_));
  EXPECT_EQ(m.ProjectName, "Nhà");
  EXPECT_EQ(m.EngineerName, "Kỹ sư");
  EXPECT_TRUE(notices.notices.empty());
}

// Numbers that cannot be read, or that no single holds, are told at the
// opening with the file, the line and the field, take the value the line
// has without them (a cover 0, a factor 1, a load factor 0), and the first
// save asks before it writes those values over the file.
TEST_F(ProjectFileTest, ADamagedNumberIsToldWithItsLineAndFieldAndTheSaveAsks) {
  const std::string head = "THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\n";
  const struct {
    std::string body;     // from line 7 on
    std::string fault;    // as the notice names it
  } cases[] = {
      {"THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n7 BT=200,1 A=0.o4,0.04 MUY=0.1\r\n", "dòng 9, A= (số thứ 1): \"0.O4\""},
      {"THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n7 BT=200,nan A=0.04,0.04 MUY=0.1\r\n", "dòng 9, BT= (số thứ 2): \"NAN\""},
      {"THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n7 BT=200,1 A=1e999,0.04 MUY=0.1\r\n", "dòng 9, A= (số thứ 1): \"1E999\""},
      {"THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n7 CTDAI=AI,256,6 A=0.03,0.03 MUY=0.1\r\n", "dòng 9, CTDAI= (số thứ 2): \"256\""},
      {"THIETKE 2\r\nKTDAMTHEP TCVN5575-91\r\n7 R=1e39\r\n", "dòng 9, R=: \"1E39\""},
      {"TOHOP 1\r\nKTH=1  TAOGION=0\r\n     1=TT       HSTH=1.00,1.x0,0.90,0.90\r\n\r\nTHIETKE 1\r\n",
       "dòng 9, HSTH= (số thứ 2): \"1.x0\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    WriteText(head + c.body + "KETTHUC\r\n");
    Model m = FrameModel({7});
    m.LoadCaseCount = 1;
    SizeLoadCases(m);
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadProjectInfo(m, path_, 0));
    ReadCombinationBlock(m, path_);
    ASSERT_TRUE(ReadDesignBlocks(m, path_));
    EXPECT_EQ(notices.notices,
              std::vector<std::string>{"Tệp tin " + path_.string() + " có giá trị không đọc được hoặc vượt quá giới hạn: " +
                                       c.fault +
                                       ". Các giá trị này được thay bằng giá trị mặc định hoặc bỏ qua; hãy kiểm tra "
                                       "số liệu trước khi ghi."});
    const Kpt& e = m.Elements[1];
    if (c.body.find("0.o4") != std::string::npos) {
      EXPECT_EQ(e.CoverA1, 0.0f);
      EXPECT_EQ(e.CoverA2, 0.04f);
    }
    if (c.body.find("1.x0") != std::string::npos) {
      EXPECT_EQ(m.LoadCases[1].BasicMainFactor, 1.0f);
      EXPECT_EQ(m.LoadCases[1].BasicSecondaryFactor, 0.0f);
      EXPECT_EQ(m.LoadCases[1].SpecialMainFactor, 0.9f);
    }
    if (c.body.find("BT=200,nan") != std::string::npos) {
      EXPECT_EQ(e.ConcreteFactor, 1.0f);
    }
    if (c.body.find("CTDAI") != std::string::npos) {
      EXPECT_EQ(e.StirrupLegs, 2);
    }
    if (c.body.find("R=1e39") != std::string::npos) {
      EXPECT_EQ(e.SteelStrength, 22000.0f);
    }
    notices.answer = false;
    EXPECT_FALSE(WriteDesignDataFile(m, path_));
    ASSERT_EQ(notices.questions.size(), 1u);
    EXPECT_EQ(notices.questions[0], "Tệp tin " + path_.string() +
                                        " có giá trị không đọc được như đã ghi khi mở mô hình; ghi lại sẽ ghi số "
                                        "liệu như chương trình đã đọc (giá trị mặc định thay cho giá trị không đọc "
                                        "được, tên theo UTF-8). Ghi đè lên tệp tin này?");
    EXPECT_EQ(FileText(), head + c.body + "KETTHUC\r\n");
    notices.answer = true;
    EXPECT_TRUE(WriteDesignDataFile(m, path_));
    EXPECT_TRUE(WriteDesignDataFile(m, path_));  // only the first save asks
    EXPECT_EQ(notices.questions.size(), 2u);
  }
}

// File > Edit saves, and reads the model information and the combination
// back. When the save was refused (another window saved meanwhile), that
// reading must not count as a reading of the file's design blocks: the next
// save asks again, or it would put this window's blocks over the other's.
TEST_F(ProjectFileTest, AReadingAfterARefusedSaveDoesNotCountAsSeeingTheOtherWindowsFile) {
  ScopedNoticeRecorder notices;
  Model first = FrameModel({7});
  Model second = FrameModel({7});
  ASSERT_TRUE(WriteDesignDataFile(first, path_));
  for (Model* window : {&first, &second}) {
    ASSERT_TRUE(ReadProjectInfo(*window, path_, 0));
    ReadCombinationBlock(*window, path_);
    ASSERT_TRUE(ReadDesignBlocks(*window, path_));
  }
  SetDesign(first.Elements[1], Beam(3, 1, 0.04f, 0.001f));
  ASSERT_TRUE(WriteDesignDataFile(first, path_));
  const std::string firstText = FileText();
  notices.answer = false;
  EXPECT_FALSE(WriteDesignDataFile(second, path_));  // File > Edit's save, refused
  ASSERT_TRUE(ReadProjectInfo(second, path_, 0));
  ReadCombinationBlock(second, path_);
  EXPECT_FALSE(WriteDesignDataFile(second, path_));  // File > Save asks again
  EXPECT_EQ(notices.questions.size(), 2u);
  EXPECT_EQ(FileText(), firstText);
}

}  // namespace
}  // namespace zeb
