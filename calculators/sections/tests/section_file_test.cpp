/*
 * Tests the text form of a CalculatorRecord: the lines written for a kind of section, their
 * reading back, and the name given to the file. A file has the member name on its first line, then
 * lines of KEY=values for the section, the materials and the loads. SectionFileText shows the
 * exact text, WriteSectionFile and ReadSectionFile are run as a pair, and hand-written files bring
 * in tokens and errors to read. The tests that touch the disk share a fixture with a scratch
 * folder. A file that cannot be read must leave the record as it was.
 */
#include "calculators/sections/section_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

class SectionFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the test's name, so tests do not meet in each other's files. A
    // parameterised name contains a slash, as in EveryFiledFieldComesBack/0, which makes a nested
    // path; create_directories builds it in full.
    dir_ = fs::temp_directory_path() /
           ("zeb_section_file_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An aborted run skips TearDown, so leftovers are cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Path(const std::string& name) const { return dir_ / name; }
  // Uses EXPECT_TRUE because ASSERT_TRUE returns without a value and cannot stand in a function
  // that returns a string.
  std::string Slurp(const fs::path& p) const {
    std::string text;
    EXPECT_TRUE(ReadFileText(p, text));
    return text;
  }
  // Binary mode keeps CR LF as given. The temporary stream closes at the end of the statement, so
  // the file is complete before a reader opens it.
  void Put(const fs::path& p, const std::string& text) const { std::ofstream(p, std::ios::binary) << text; }
  fs::path dir_;
};

// Everything a form of any kind fills, with distinct values.
CalculatorRecord Filled() {
  // SectionShape is left to the caller, as are the left and right covers, the column steel,
  // MomentX and MomentY.
  CalculatorRecord s;
  s.MemberName = "Dầm 1A TD=CT,1,2";  // keys in the name are not keys
  s.Width = 0.22f, s.Height = 0.5f, s.FlangeWidth = 0.6f, s.FlangeThickness = 0.08f;
  s.BottomFlangeWidth = 0.55f, s.BottomFlangeThickness = 0.09f, s.WebLeft = 0.11f, s.WebRight = 0.12f;
  s.Diameter = 0.45f, s.MemberLength = 3.6f, s.EndRestraint = 2, s.EffectiveLengthFactor = 0.7f;
  s.CoverBottom = 0.04f, s.CoverTop = 0.035f;
  s.SteelAreaBottom = 3.14f, s.SteelAreaTop = 1.57f;
  s.ConcreteGrade = 3, s.ConcreteFactorRk = 0.9f, s.ConcreteFactorRn = 0.9f;
  s.MainSteelGroup = 3, s.StirrupSteelGroup = 5, s.StirrupLegs = 4, s.StirrupDiameter = 10;
  s.ReinforcementLayout = 2, s.MinRatio = 0.0005f;
  s.Moment = 26, s.AxialForce = 96, s.ShearForce = 10;
  s.LongTermMoment = 12, s.LongTermAxialForce = 61.3f;
  s.LoadDuration = 2, s.DistributedLoad = 2, s.PointLoadDistance = 3, s.PointLoad = 10;
  s.CheckMode = true;
  return s;
}

TEST(SectionFileText, RectangularBeamLinesAsFiled) {
  CalculatorRecord s = Filled();
  s.SectionShape = kCalcRectangle;
  s.MemberName = "Dầm 1A";
  // With CheckMode off a beam file leaves out the Fa= list, though the record still holds 3.14 and
  // 1.57.
  s.CheckMode = false;
  // 0.22 typed in a form is the single 0.2199999988079071...; the per cent
  // of 0.0005f is 0.05000000237487257...
  EXPECT_EQ(SectionFileText(kSectionRectBeam, s),
            "Dầm 1A\r\n"
            "TD=CN,0.219999998807907,0.5 ABV=0.0399999991059303,0.0350000001490116\r\n"
            "BT=250 HSDKLV=0.899999976158142,0.899999976158142 CT=AIII CD=CI,4,10 MUY=0.0500000023748726\r\n"
            "NLTT=26,0,10\r\n");
}

TEST(SectionFileText, ColumnAndDeflectionLines) {
  CalculatorRecord s = Filled();
  s.SectionShape = kCalcRectangle;
  // Restraint 5 stands for a factor given as a number, so LK= carries that number in place of a
  // token such as N-K.
  s.EndRestraint = 5, s.EffectiveLengthFactor = 0.85f;
  s.MinRatio = 0.01f;
  s.Width = 0.4f, s.Height = 0.6f, s.CoverLeft = 0.04f, s.CoverRight = 0.05f;
  s.ColumnSteelLeft = 8.5f, s.ColumnSteelRight = 9.25f, s.MemberLength = 3.5f, s.LongTermAxialForce = 61.5f;
  const std::string column = SectionFileText(kSectionRectColumn, s);
  EXPECT_NE(column.find("\r\nTD=CN,0.400000005960464,0.600000023841858 L=3.5 LK=0.850000023841858 "
                        "ABV=0.0399999991059303,0.0500000007450581 Fa=8.5,9.25\r\n"),
            std::string::npos)
      << column;
  // 0.01f is 0.00999999977648258...; its per cent keeps 15 digits.
  EXPECT_NE(column.find(" KDT=KDX MUY=0.999999977648258\r\n"), std::string::npos) << column;
  EXPECT_NE(column.find("\r\nNLTT=26,96,10 NLDH=12,61.5\r\n"), std::string::npos) << column;

  // The deflection file names its span support by its own two tokens and
  // always carries its steel; short-term load is written "DH".
  s.EndRestraint = 1, s.CheckMode = false;
  // Here restraint 1 is written N-TD, the token that the column-style file in
  // EndRestraintsAndTheirFactors reads as restraint 4 with factor 2.
  const std::string deflection = SectionFileText(kSectionDeflection, s);
  EXPECT_NE(deflection.find(" L=3.5 LK=N-TD ABV="), std::string::npos) << deflection;
  EXPECT_NE(deflection.find(" Fa=3.14000010490417,1.57000005245209\r\n"), std::string::npos) << deflection;
  EXPECT_NE(deflection.find("\r\nNLTT=26,0,10 TACDONG=DH QD=2 PT=3,10\r\n"), std::string::npos) << deflection;
  // A B30 beam (class 9) is filed by its class name.
  s.ConcreteGrade = 9;
  EXPECT_NE(SectionFileText(kSectionRectBeam, s).find("\r\nBT=B30 "), std::string::npos);
}

// The kind picks the lines that are filed, the shape the token and list behind TD=; the test needs
// both to know what to compare.
struct RoundTripCase {
  SectionFileKind kind;
  CalculatorShape shape;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside that of SectionFileTest.
class SectionFileRoundTrip : public SectionFileTest, public ::testing::WithParamInterface<RoundTripCase> {};

// Every field the kind files comes back equal; the covers are never applied
// by the reader (the forms keep the covers on screen).
TEST_P(SectionFileRoundTrip, EveryFiledFieldComesBack) {
  const RoundTripCase c = GetParam();
  CalculatorRecord written = Filled();
  written.SectionShape = c.shape;
  written.ColumnSteelLeft = 8.95f, written.ColumnSteelRight = 7.5f;
  written.RoundColumnSteel = written.BiaxialColumnSteel = 12.5f;
  written.MomentX = 26, written.MomentY = 14.5f;
  written.CoverLeft = written.CoverRight = written.CoverRound = 0.03f;
  written.BiaxialCoverLeft = written.BiaxialCoverRight = 0.03f;
  if (c.kind == kSectionDeflection || c.kind == kSectionCrackWidth) written.EndRestraint = 2;
  const fs::path file = Path("section.ZEB");
  ASSERT_TRUE(WriteSectionFile(c.kind, file, written));

  CalculatorRecord read;  // a fresh record: every filed field must be set
  // 0.07 differs from the 0.04 in Filled(), so a reader that applied ABV= would be caught.
  read.CoverBottom = 0.07f;
  ASSERT_TRUE(ReadSectionFile(file, read));
  const CalculatorRecord& w = written;
  // The name contains TD=CT,1,2; a reader that searched the first line for keys would take a T
  // section from it.
  EXPECT_EQ(read.MemberName, w.MemberName);
  EXPECT_EQ(read.SectionShape, w.SectionShape);
  switch (c.shape) {
    case kCalcRound:
      // The float comparisons are exact on purpose: 15 digits are more than the 9 a single needs
      // to come back unchanged.
      EXPECT_EQ(read.Diameter, w.Diameter);
      break;
    case kCalcBox:
      EXPECT_EQ(read.FlangeWidth, w.FlangeWidth);
      EXPECT_EQ(read.Height, w.Height);
      EXPECT_EQ(read.FlangeThickness, w.FlangeThickness);
      EXPECT_EQ(read.BottomFlangeThickness, w.BottomFlangeThickness);
      EXPECT_EQ(read.WebLeft, w.WebLeft);
      EXPECT_EQ(read.WebRight, w.WebRight);
      break;
    default:
      EXPECT_EQ(read.Width, w.Width);
      EXPECT_EQ(read.Height, w.Height);
      if (c.shape != kCalcRectangle) {
        EXPECT_EQ(read.FlangeWidth, w.FlangeWidth);
        EXPECT_EQ(read.FlangeThickness, w.FlangeThickness);
      }
      if (c.shape == kCalcI) {
        EXPECT_EQ(read.BottomFlangeWidth, w.BottomFlangeWidth);
        EXPECT_EQ(read.BottomFlangeThickness, w.BottomFlangeThickness);
      }
  }
  EXPECT_EQ(read.CoverBottom, 0.07f) << "covers are not applied";
  EXPECT_EQ(read.ConcreteGrade, w.ConcreteGrade);
  EXPECT_EQ(read.ConcreteFactorRk, w.ConcreteFactorRk);
  EXPECT_EQ(read.ConcreteFactorRn, w.ConcreteFactorRn);
  EXPECT_EQ(read.MainSteelGroup, w.MainSteelGroup);
  EXPECT_EQ(read.StirrupSteelGroup, w.StirrupSteelGroup);
  EXPECT_EQ(read.StirrupLegs, w.StirrupLegs);
  EXPECT_EQ(read.StirrupDiameter, w.StirrupDiameter);
  // The ratio goes through per cent and back, 0.0005 to 0.0500000023748726 and down again, and
  // must still give the same single.
  EXPECT_EQ(read.MinRatio, w.MinRatio);
  EXPECT_EQ(read.ShearForce, w.ShearForce);
  // Relies on the order of SectionFileKind: the column kinds have to stand from kSectionRectColumn
  // onwards.
  if (c.kind >= kSectionRectColumn) {
    EXPECT_EQ(read.MemberLength, w.MemberLength);
    EXPECT_EQ(read.EndRestraint, w.EndRestraint);
    EXPECT_EQ(read.EffectiveLengthFactor, w.EffectiveLengthFactor);
    EXPECT_EQ(read.AxialForce, w.AxialForce);
  }
  switch (c.kind) {
    case kSectionRectColumn:
    case kSectionTensionColumn:
      EXPECT_EQ(read.ColumnSteelLeft, w.ColumnSteelLeft);
      EXPECT_EQ(read.ColumnSteelRight, w.ColumnSteelRight);
      EXPECT_EQ(read.Moment, w.Moment);
      EXPECT_EQ(read.LongTermMoment, w.LongTermMoment);
      EXPECT_EQ(read.LongTermAxialForce, w.LongTermAxialForce);
      // Filled() has layout 2, but a tension column comes back with 1, the value the reader also
      // gives when KDT= is absent.
      EXPECT_EQ(read.ReinforcementLayout, c.kind == kSectionRectColumn ? 2 : 1);
      break;
    case kSectionRoundColumn:
      EXPECT_EQ(read.RoundColumnSteel, w.RoundColumnSteel);
      EXPECT_EQ(read.LongTermAxialForce, w.LongTermAxialForce);
      break;
    case kSectionBiaxialColumn:
      EXPECT_EQ(read.BiaxialColumnSteel, w.BiaxialColumnSteel);
      EXPECT_EQ(read.MomentX, w.MomentX);
      EXPECT_EQ(read.MomentY, w.MomentY);
      break;
    default:  // beams
      EXPECT_EQ(read.SteelAreaBottom, w.SteelAreaBottom);
      EXPECT_EQ(read.SteelAreaTop, w.SteelAreaTop);
      EXPECT_EQ(read.Moment, w.Moment);
      if (c.kind == kSectionDeflection || c.kind == kSectionCrackWidth) {
        EXPECT_EQ(read.MemberLength, w.MemberLength);
        EXPECT_EQ(read.LoadDuration, w.LoadDuration);
      }
      if (c.kind == kSectionDeflection) {
        EXPECT_EQ(read.DistributedLoad, w.DistributedLoad);
        EXPECT_EQ(read.PointLoadDistance, w.PointLoadDistance);
        EXPECT_EQ(read.PointLoad, w.PointLoad);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, SectionFileRoundTrip,
    ::testing::Values(RoundTripCase{kSectionRectBeam, kCalcRectangle}, RoundTripCase{kSectionTeeBeam, kCalcT},
                      RoundTripCase{kSectionIBeam, kCalcI}, RoundTripCase{kSectionBoxBeam, kCalcBox},
                      RoundTripCase{kSectionDeflection, kCalcRectangle},
                      RoundTripCase{kSectionCrackWidth, kCalcRectangle},
                      RoundTripCase{kSectionRectColumn, kCalcRectangle}, RoundTripCase{kSectionRoundColumn, kCalcRound},
                      RoundTripCase{kSectionBiaxialColumn, kCalcRectangle},
                      RoundTripCase{kSectionTensionColumn, kCalcRectangle}));

TEST_F(SectionFileTest, DesignFileWithoutSteelResetsBothAreas) {
  CalculatorRecord s = Filled();
  s.SectionShape = kCalcRectangle;
  s.CheckMode = false;
  ASSERT_TRUE(WriteSectionFile(kSectionRectBeam, Path("d.ZEB"), s));
  EXPECT_EQ(Slurp(Path("d.ZEB")).find("Fa="), std::string::npos);
  CalculatorRecord read = s;  // areas 3.14 and 1.57 before the open
  ASSERT_TRUE(ReadSectionFile(Path("d.ZEB"), read));
  // A missing Fa= means no steel; otherwise the areas of the section open before would be carried
  // into this one.
  EXPECT_EQ(read.SteelAreaBottom, 0);
  EXPECT_EQ(read.SteelAreaTop, 0);
}

TEST_F(SectionFileTest, EndRestraintsAndTheirFactors) {
  struct Case {
    const char* lk;
    int end;
    float factor;
  };
  // A known token sets restraint and factor together, a number sets restraint 5 and is itself the
  // factor, and an unknown or empty text falls back to 3 and 1.0, the same as K-K.
  for (const Case& c : {Case{"N-N", 1, 0.5f}, Case{"N-K", 2, 0.7f}, Case{"K-K", 3, 1.0f}, Case{"N-TD", 4, 2.0f},
                        Case{"0.85", 5, 0.85f}, Case{"ABC", 3, 1.0f}, Case{"", 3, 1.0f}}) {
    Put(Path("lk.ZEB"), std::string("C1\r\nTD=CN,0.4,0.6 L=3.6 LK=") + c.lk + "\r\nBT=200\r\nNLTT=1,2,3\r\n");
    CalculatorRecord s;
    ASSERT_TRUE(ReadSectionFile(Path("lk.ZEB"), s)) << c.lk;
    EXPECT_EQ(s.EndRestraint, c.end) << c.lk;
    EXPECT_EQ(s.EffectiveLengthFactor, c.factor) << c.lk;
  }
  // Restraint 5 with 0.85 writes the factor and reads back as 5 and 0.85.
  CalculatorRecord s = Filled();
  s.SectionShape = kCalcRectangle, s.EndRestraint = 5, s.EffectiveLengthFactor = 0.85f;
  ASSERT_TRUE(WriteSectionFile(kSectionRectColumn, Path("c.ZEB"), s));
  EXPECT_NE(Slurp(Path("c.ZEB")).find(" LK=0.850000023841858 "), std::string::npos);
  CalculatorRecord read;
  ASSERT_TRUE(ReadSectionFile(Path("c.ZEB"), read));
  EXPECT_EQ(read.EndRestraint, 5);
  EXPECT_EQ(read.EffectiveLengthFactor, 0.85f);
}

TEST_F(SectionFileTest, TeeFileOpenedAnywhereSetsTheTeeShape) {
  // The list behind CT is width, height, flange width, flange thickness.
  Put(Path("t.ZEB"), "D2\r\nTD=CT,0.12,0.5,0.3,0.08 ABV=0.04,0.04\r\nBT=250 CT=AII CD=AI,2,8 MUY=0.05\r\n"
                     "NLTT=26,0,10\r\n");
  CalculatorRecord s;
  s.SectionShape = kCalcRectangle;  // the rectangular form ran before
  ASSERT_TRUE(ReadSectionFile(Path("t.ZEB"), s));
  EXPECT_EQ(s.SectionShape, kCalcT);
  EXPECT_EQ(s.FlangeWidth, 0.3f);
  EXPECT_EQ(s.FlangeThickness, 0.08f);
  EXPECT_EQ(s.ConcreteFactorRk, 0) << "a missing HSDKLV= reads as 0";
}

TEST_F(SectionFileTest, TokensAndTheirDefaults) {
  struct Case {
    const char* line3;
    const char* line4;
    int grade, main, stirrup, layout, duration;
  };
  // A missing or unknown token gives grade 2, main group 2, stirrup group 1, layout 1 and duration
  // 2. Letter case counts: bt=150 and TACDONG=nh end in the defaults.
  for (const Case& c : {Case{"BT=600 CT=CIV CD=CIII,2,8 KDT=DX", "NLTT=1,0,1 TACDONG=NH", 8, 8, 7, 1, 1},
                        Case{"BT=B30 CT=AI CD=AIV,2,8 KDT=KDX", "NLTT=1,0,1 TACDONG=DH", 9, 1, 4, 2, 2},
                        Case{"BT=B60", "", 15, 2, 1, 1, 2},
                        Case{"BT=700 CT=A5 CD=X", "TACDONG=nh", 2, 2, 1, 1, 2},
                        Case{"bt=150", "", 2, 2, 1, 1, 2}}) {
    Put(Path("tok.ZEB"), std::string("X\r\nTD=CN,1,2\r\n") + c.line3 + "\r\n" + c.line4 + "\r\n");
    CalculatorRecord s;
    ASSERT_TRUE(ReadSectionFile(Path("tok.ZEB"), s)) << c.line3;
    EXPECT_EQ(s.ConcreteGrade, c.grade) << c.line3;
    EXPECT_EQ(s.MainSteelGroup, c.main) << c.line3;
    EXPECT_EQ(s.StirrupSteelGroup, c.stirrup) << c.line3;
    EXPECT_EQ(s.ReinforcementLayout, c.layout) << c.line3;
    EXPECT_EQ(s.LoadDuration, c.duration) << c.line4;
  }
}

TEST_F(SectionFileTest, UnreadableFilesChangeNothing) {
  CalculatorRecord before = Filled();
  before.SectionShape = kCalcI;
  // The record may change only once the whole file is understood. In the third text TD=CN,1,2 is
  // valid and the error comes a line later, so a reader that stored values as it went would leave
  // a width of 1 behind.
  for (const std::string& text : {std::string("X\r\nTD=CN,0.3\r\nBT=300\r\nNLTT=5,0,5\r\n"),  // short list
                                  std::string("X\r\nTD=CI,0.2,0.5,0.6,0.08,0.6\r\nBT=300\r\n"),
                                  std::string("X\r\nTD=CN,1,2\r\nCD=AI,70000,8\r\n")}) {  // legs beyond 16 bits
    Put(Path("bad.ZEB"), text);
    CalculatorRecord s = before;
    EXPECT_FALSE(ReadSectionFile(Path("bad.ZEB"), s)) << text;
    EXPECT_EQ(SectionFileText(kSectionIBeam, s), SectionFileText(kSectionIBeam, before)) << text;
    EXPECT_EQ(s.MemberName, before.MemberName);
  }
  CalculatorRecord s = before;
  EXPECT_FALSE(ReadSectionFile(Path("missing.ZEB"), s));
  EXPECT_EQ(SectionFileText(kSectionIBeam, s), SectionFileText(kSectionIBeam, before));
  EXPECT_EQ(SectionFileOpenError(Path("missing.ZEB")), "Không mở được tệp tin " + Path("missing.ZEB").string());

  // An unknown shape token keeps the section but reads the rest.
  Put(Path("other.ZEB"), "Y\r\nTD=XX,1,2\r\nBT=300\r\n");
  // Width stays 0.22 and the shape stays I, while BT=300 moves the class from 3 to 4.
  ASSERT_TRUE(ReadSectionFile(Path("other.ZEB"), s));
  EXPECT_EQ(s.SectionShape, kCalcI);
  EXPECT_EQ(s.Width, before.Width);
  EXPECT_EQ(s.ConcreteGrade, 4);
  EXPECT_EQ(s.MemberName, "Y");
}

TEST_F(SectionFileTest, FailedSaveKeepsTheOldFile) {
  CalculatorRecord s = Filled();
  s.SectionShape = kCalcRectangle;
  EXPECT_FALSE(WriteSectionFile(kSectionRectBeam, Path("no-such-folder") / "x.ZEB", s));
  const fs::path file = Path("keep.ZEB");
  Put(file, "old");
  // Without write permission no new file can be made in the folder. The result is kept in a bool
  // and judged later, because the permissions must be restored first or TearDown could not empty
  // the folder.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  const bool written = WriteSectionFile(kSectionRectBeam, file, s);
  fs::permissions(dir_, fs::perms::owner_all);
  if (!written) {
    EXPECT_EQ(Slurp(file), "old");  // (root may write anyway)
  }
}

// The point is looked for in the last path part only: the one in a.b does not count, so beam gets
// .ZEB. An extension already there is kept in its own letter case.
TEST(SectionFileName, ZebAppendedOnlyWithoutAPoint) {
  EXPECT_EQ(SectionFileName("/tmp/a.b/beam"), fs::path("/tmp/a.b/beam.ZEB"));
  EXPECT_EQ(SectionFileName("/tmp/beam.zeb"), fs::path("/tmp/beam.zeb"));
  EXPECT_EQ(SectionFileName("beam.v2"), fs::path("beam.v2"));
}

}  // namespace
}  // namespace zeb
