#include "import/sap2000_text_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "import/tests/reader_test_util.h"
#include "import/tests/tapered_by_hand.h"

namespace zeb {
namespace {

using tapered_test::ExpectEndStationNoStrongerThanItsPlates;
using tapered_test::kTaperCases;
using tapered_test::TaperCase;

using readertest::Fixture;
using readertest::TempFolder;

// The built-in angle tables.
EngineeringTables& Angles() {
  static EngineeringTables tables = [] {
    EngineeringTables t;
    HandleEqualAngleTable(t, kTableDefaults);
    HandleUnequalAngleTable(t, kTableDefaults);
    return t;
  }();
  return tables;
}

std::vector<std::string> Names(const Model& m) {
  std::vector<std::string> names;
  for (std::size_t i = 1; i < m.LoadCaseNames.size(); ++i) names.push_back(m.LoadCaseNames[i].Name);
  return names;
}

std::vector<float> Coordinates(const std::vector<Kluoi>& lines) {
  std::vector<float> c;
  for (std::size_t i = 1; i < lines.size(); ++i) c.push_back(lines[i].Coordinate);
  return c;
}

class PortalModel : public ::testing::Test {
 protected:
  void SetUp() override {
    model.LengthUnit = kLengthM;
    const std::string path = Fixture("sap2000/portal.s2k").string();
    ok[0] = ReadSap2000TextControlData(model, path);
    ok[1] = ReadSap2000TextJoints(model, path);
    ok[2] = ReadSap2000TextFrames(model, path, Angles());
    ok[3] = ReadSap2000TextShells(model, path);
  }
  const Kpt& Element(std::uint32_t number) const { return model.Elements[FindElementIndex(model, number)]; }

  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model model;
  bool ok[4] = {};
};

TEST_F(PortalModel, KeepsOnlyTheCasesWhoseFrameForcesTheOutputHolds) {
  EXPECT_TRUE(ok[0] && ok[1] && ok[2] && ok[3]);
  // Element 4 names no section of the file, element 16 a tapered section
  // whose end section R9 is not there: both are told, in one notice. The
  // lines left out (element 15 on joint 9; shell 3 on joint 9, shell 4 on
  // section NOSUCH) are told in one notice per block.
  ASSERT_EQ(notices.notices.size(), 3u);
  EXPECT_NE(notices.notices[0].find("dòng 70: \"15  J=9,1  SEC=R1  NSEG=1\""), std::string::npos) << notices.notices[0];
  EXPECT_NE(notices.notices[2].find("2 dòng của khối SHELL"), std::string::npos) << notices.notices[2];
  EXPECT_NE(notices.notices[2].find("SEC=NOSUCH"), std::string::npos) << notices.notices[2];
  EXPECT_NE(notices.notices[1].find("SEC=NOSUCH không có trong bảng tiết diện: phần tử 4"), std::string::npos)
      << notices.notices[1];
  EXPECT_NE(notices.notices[1].find("SEC=NP2: tiết diện đầu hoặc cuối \"R9\" không có trong bảng tiết diện: "
                                    "phần tử 16"),
            std::string::npos)
      << notices.notices[1];
  // LIVE is asked for with one blank between the keys; C10 is no C1.
  EXPECT_EQ(Names(model),
            (std::vector<std::string>{"DEAD", "WIND", "C1 Min", "C1 Max", "C2 Min", "C2 Max"}));
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.CombinationCount, 4);
  for (std::size_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(model.LoadCaseNames[i].IsCombination, i > 2 ? 1 : 0) << i;
    EXPECT_EQ(model.LoadCaseNames[i].Kept, 1) << i;
  }
  // The comment line after FRAME does not hide the first frame's NSEG=2.
  EXPECT_EQ(model.StationCount, 3);
  EXPECT_EQ(model.MaterialCount, 16);
}

TEST_F(PortalModel, JointsAndTheirGridLines) {
  ASSERT_EQ(model.NodeCount(), 6u);
  EXPECT_EQ(model.Nodes[5].Number, 5u);
  EXPECT_FLOAT_EQ(model.Nodes[5].X, 0.0009f);
  EXPECT_FLOAT_EQ(model.Nodes[6].X, 6.002f);
  EXPECT_FLOAT_EQ(model.Nodes[4].Z, 3.0f);
  EXPECT_EQ(model.MaxNodeNumber, 6);
  EXPECT_EQ(Coordinates(model.GridLinesX), (std::vector<float>{0, 6, 6.002f}));
  EXPECT_EQ(Coordinates(model.GridLinesY), (std::vector<float>{0}));
  EXPECT_EQ(Coordinates(model.GridLinesZ), (std::vector<float>{0, 3, 6}));
  EXPECT_EQ(progress.lines[2], "Tổng số nút: 6");
}

TEST_F(PortalModel, EverySectionShape) {
  using F = float KSection::*;
  struct Case {
    std::uint32_t element;
    std::uint8_t shape;
    std::vector<std::pair<F, float>> fields;
    int profiles = 0, gap = 0, row = 0;
  };
  const Case cases[] = {
      {1, kShapeRectangle, {{&KSection::Depth, 0.5f}, {&KSection::Width, 0.3f}}},
      {5, kShapeT, {{&KSection::Depth, 0.6f}, {&KSection::TopFlangeWidth, 1.2f},
                    {&KSection::TopFlangeThickness, 0.1f}, {&KSection::Width, 0.3f}}},
      {6, kShapeI, {{&KSection::Depth, 0.4f}, {&KSection::TopFlangeWidth, 0.2f},
                    {&KSection::TopFlangeThickness, 0.012f}, {&KSection::Width, 0.008f},
                    {&KSection::BottomFlangeWidth, 0.25f}, {&KSection::BottomFlangeThickness, 0.014f},
                    {&KSection::WebThicknessC, 0.008f}, {&KSection::FlangeThicknessC, 0.012f}}},
      {7, kShapeBox, {{&KSection::Depth, 0.3f}, {&KSection::Width, 0.2f},
                      {&KSection::TopFlangeThickness, 0.01f}, {&KSection::BottomFlangeThickness, 0.01f},
                      {&KSection::BoxWeb, 0.008f}, {&KSection::BoxWeb2, 0.008f}}},
      // A pipe with one value is a solid round bar.
      {3, kShapeRound, {{&KSection::OuterDiameter, 0.3f}, {&KSection::WallThickness, 0.15f}}},
      {8, kShapeRound, {{&KSection::OuterDiameter, 0.2f}, {&KSection::WallThickness, 0.01f}}},
      {9, kShapeChannel, {{&KSection::Depth, 0.2f}, {&KSection::TopFlangeWidth, 0.075f},
                          {&KSection::BottomFlangeWidth, 0.075f}, {&KSection::FlangeThicknessC, 0.01f},
                          {&KSection::WebThicknessC, 0.006f}}, 1},
      // A double channel 0.15 wide with a 0.01 gap: two flanges of 0.07, gap 10 mm.
      {10, kShapeDoubleChannel, {{&KSection::Depth, 0.2f}, {&KSection::TopFlangeWidth, 0.07f},
                                 {&KSection::BottomFlangeWidth, 0.07f},
                                 {&KSection::FlangeThicknessC, 0.01f}, {&KSection::WebThicknessC, 0.008f}},
       2, 10},
      {11, kShapeEqualAngle, {}, 1, 0, FindEqualAngleRow(Angles(), "50X5").row},
      {12, kShapeDoubleUnequalAngle, {}, 2, 0, FindUnequalAngleRow(Angles(), "63x40x5").row},
      // An angle that neither table holds is general; without its sizes its
      // minor principal axis is not known, and no inertia is kept (the
      // given ones are about its legs).
      {13, kShapeGeneral, {{&KSection::Area, 0.002f}, {&KSection::InertiaMajor, 0.0f},
                           {&KSection::InertiaMinor, 0.0f}}, 1},
      {14, kShapeGeneral, {{&KSection::Area, 0.01f}, {&KSection::InertiaMajor, 0.0002f},
                           {&KSection::InertiaMinor, 0.0001f}}},
      {2, kShapeNonPrismatic, {{&KSection::Depth, 0.6f}, {&KSection::Width, 0.3f},
                               {&KSection::EndDepth, 0.4f}}},
      // A non-prismatic section whose end section is unknown is no section.
      {16, kShapeRectangle, {{&KSection::Depth, 0}, {&KSection::Width, 0}, {&KSection::EndDepth, 0}}},
  };
  for (const Case& c : cases) {
    const KSection& s = Element(c.element).Sections[1];
    EXPECT_EQ(s.Shape, c.shape) << "element " << c.element;
    for (const auto& [field, value] : c.fields) {
      EXPECT_NEAR(s.*field, value, 1e-6) << "element " << c.element;
    }
    EXPECT_EQ(s.ProfileCount, c.profiles) << "element " << c.element;
    EXPECT_EQ(s.ProfileGap, c.gap) << "element " << c.element;
    EXPECT_EQ(s.TableRow, c.row) << "element " << c.element;
  }
}

TEST_F(PortalModel, StationsPositionsAndTaperedDepths) {
  struct Case {
    std::uint32_t element;
    std::vector<float> positions;
    std::vector<float> depths;  // OuterDiameter for pipes
  };
  const Case cases[] = {
      {1, {0, 1.5f, 3}, {0.5f, 0.5f, 0.5f}},
      {2, {0, 3, 6}, {0.6f, 0.5f, 0.4f}},  // non-prismatic 0.6 to 0.4
      {3, {0, 0.75f, 1.5f, 2.25f, 3}, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
      {4, {0, 1.5f, 3}, {0, 0, 0}},  // unknown section: none, not the pipe before it
      {17, {0}, {0.3f}},                      // NSEG=0: one station
  };
  for (const Case& c : cases) {
    const Kpt& e = Element(c.element);
    ASSERT_EQ(e.StationCount, c.positions.size()) << c.element;
    ASSERT_EQ(e.Positions.size(), c.positions.size() + 1);
    ASSERT_EQ(e.Sections.size(), c.positions.size() + 1);
    for (std::size_t k = 1; k <= c.positions.size(); ++k) {
      EXPECT_NEAR(e.Positions[k], c.positions[k - 1], 1e-5) << c.element << " station " << k;
      const KSection& s = e.Sections[k];
      EXPECT_NEAR(s.Shape == kShapeRound ? s.OuterDiameter : s.Depth, c.depths[k - 1], 1e-6)
          << c.element << " station " << k;
    }
  }
  EXPECT_EQ(Element(5).StationCount, 11);
  EXPECT_FLOAT_EQ(Element(3).AxisAngle, 90);
  EXPECT_FLOAT_EQ(Element(4).Sections[1].WallThickness, 0);
  EXPECT_FLOAT_EQ(Element(1).Length, 3);
  EXPECT_EQ(Element(7).JointI, 1u);
  EXPECT_EQ(Element(7).JointJ, 4u);
  // Element 15 names a joint the model does not have.
  EXPECT_EQ(FindElementIndex(model, 15), 0u);
  EXPECT_EQ(model.ElementCount(), 16u);
  EXPECT_EQ(progress.lines[3], "Tổng số tấm 2");
  EXPECT_NE(std::find(progress.history.begin(), progress.history.end(), "Tổng số thanh 16"),
            progress.history.end());
}

TEST_F(PortalModel, ShellsWithTheirCornersAndThicknesses) {
  // Shell 3 names a missing joint and shell 4 a missing section: both are
  // left out and told, never given the thickness of the shell before.
  ASSERT_EQ(model.ShellCount(), 2u);
  struct Case {
    std::size_t position;
    std::uint32_t number;
    std::vector<std::uint32_t> corners;
    float thickness;
  };
  const Case cases[] = {
      {1, 1, {1, 2, 4, 3}, 0.12f},
      {2, 2, {2, 4, 6}, 0.2f},
  };
  for (const Case& c : cases) {
    const KShell& s = model.Shells[c.position];
    EXPECT_EQ(s.Number, c.number);
    ASSERT_EQ(s.CornerCount, c.corners.size());
    for (std::size_t k = 0; k < c.corners.size(); ++k) EXPECT_EQ(s.Corners[k + 1], c.corners[k]);
    EXPECT_FLOAT_EQ(s.Thickness, c.thickness);
    EXPECT_FLOAT_EQ(s.BendingThickness, c.thickness);
  }
}

// ------------------------------------------------------- small models

struct Read {
  bool ok = false;
  Model model;
  std::vector<std::string> notices;
  ProgressRecorder progress;
};

enum Reader { kControl, kJoints, kFrames, kShells };

Read ReadText(Reader reader, const std::string& text) {
  TempFolder folder;
  const std::string path = folder.Write("m.s2k", text).string();
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Read r;
  r.model.LengthUnit = kLengthM;
  if (reader == kFrames || reader == kShells) ReadSap2000TextJoints(r.model, path);
  switch (reader) {
    case kControl: r.ok = ReadSap2000TextControlData(r.model, path); break;
    case kJoints: r.ok = ReadSap2000TextJoints(r.model, path); break;
    case kFrames: r.ok = ReadSap2000TextFrames(r.model, path, Angles()); break;
    case kShells: r.ok = ReadSap2000TextShells(r.model, path); break;
  }
  r.notices = notices.notices;
  r.progress = progress;
  return r;
}

TEST(Sap2000TextControlData, LoadCaseListCases) {
  const std::string head = "SYSTEM\nLENGTH=M\n";
  struct Case {
    const char* what;
    std::string body;
    std::vector<std::string> names;
    int loads;
  };
  const std::string loads = "LOAD\nNAME=A\nNAME=B\nCOMBO\nNAME=C1\nLOAD=A SF=1\nNAME=C10\nNAME=C2\n";
  const Case cases[] = {
      {"exact combination names", loads + "OUTPUT\nELEM=FRAME  TYPE=FORCE  COMB=C1\n",
       {"C1 Min", "C1 Max"}, 0},
      {"C10 alone", loads + "OUTPUT\nELEM=FRAME  TYPE=FORCE  COMB=C10\n", {"C10 Min", "C10 Max"}, 0},
      {"no OUTPUT block keeps nothing", loads, {}, 0},
      {"one blank between the keys keeps nothing", loads + "OUTPUT\nELEM=FRAME TYPE=FORCE LOAD=A\n", {}, 0},
      {"other output kinds keep nothing", loads + "OUTPUT\nELEM=JOINT  TYPE=DISP  LOAD=A\n", {}, 0},
      // Blocks are found in any order.
      {"LOAD after COMBO and OUTPUT",
       "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=B\nELEM=FRAME  TYPE=FORCE  COMB=X\n"
       "COMBO\nNAME=X\nLOAD=A SF=2\nLOAD\nNAME=A\nNAME=B\n",
       {"B", "X Min", "X Max"}, 1},
      // A combination named with LOAD in it is still a combination.
      {"combination name holding LOAD",
       "LOAD\nNAME=A\nCOMBO\nNAME=LOADC\nOUTPUT\nELEM=FRAME  TYPE=FORCE  COMB=LOADC\n",
       {"LOADC Min", "LOADC Max"}, 0},
      // A slab or wall model asks for shell forces only: their cases are
      // those the output holds.
      {"cases of shell forces", loads + "OUTPUT\nELEM=SHELL  TYPE=FORCE  LOAD=B\nELEM=SHELL  TYPE=FORCE  COMB=C2\n",
       {"B", "C2 Min", "C2 Max"}, 1},
      {"cases of frame and shell forces once each",
       loads + "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=A\nELEM=SHELL  TYPE=FORCE  LOAD=A\nELEM=SHELL  TYPE=FORCE  LOAD=B\n",
       {"A", "B"}, 2},
      // The analysis runs every LOAD block, so every one is listed.
      {"every LOAD block",
       "LOAD\nNAME=A\nTYPE=FORCE\nADD=1 UZ=-1\nJOINT\n1 X=0 Y=0 Z=0\nLOAD\nNAME=B\nLOAD\nNAME=D\nOUTPUT\n"
       "ELEM=FRAME  TYPE=FORCE  LOAD=A\nELEM=FRAME  TYPE=FORCE  LOAD=B\nELEM=FRAME  TYPE=FORCE  LOAD=D\n",
       {"A", "B", "D"}, 3},
      {"lower-case keys are read as upper case",
       "load\nname=dead\noutput\nelem=frame  type=force  load=dead\n", {"DEAD"}, 1},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(kControl, head + c.body);
    EXPECT_TRUE(r.ok) << c.what;
    EXPECT_EQ(Names(r.model), c.names) << c.what;
    EXPECT_EQ(r.model.LoadCaseCount, c.loads) << c.what;
    EXPECT_EQ(r.model.CombinationCount, int(c.names.size()) - c.loads) << c.what;
    EXPECT_TRUE(r.notices.empty()) << c.what;
  }
}

TEST(Sap2000TextControlData, FailuresAndWhatTheyLeave) {
  struct Case {
    const char* what;
    std::string text;
    bool ok;
    bool listKept;  // the former list and counts stay
  };
  const Case cases[] = {
      {"no SYSTEM block", "JOINT\n1 X=0 Y=0 Z=0\n", true, true},
      {"SYSTEM without a data line", "SYSTEM\nC only a comment\n\nFRAME\n", false, true},
      {"SYSTEM with data", "SYSTEM\nDOF=UX\n", true, false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string path = folder.Write("m.s2k", c.text).string();
    ScopedNoticeRecorder notices;
    Model m;
    m.LoadCaseNames = {TLCom{}, TLCom{"OLD", 0, 1}};
    m.LoadCaseCount = 1;
    EXPECT_EQ(ReadSap2000TextControlData(m, path), c.ok) << c.what;
    EXPECT_EQ(m.LoadCaseCount, c.listKept ? 1 : 0) << c.what;
    EXPECT_EQ(m.LoadCaseNames.size(), c.listKept ? 2u : 1u) << c.what;
    // A refusal is told, with the file and the SYSTEM line (line 1 here).
    if (c.ok) {
      EXPECT_TRUE(notices.notices.empty()) << c.what;
    } else {
      ASSERT_EQ(notices.notices.size(), 1u) << c.what;
      EXPECT_NE(notices.notices[0].find(path + ", dòng 1:"), std::string::npos) << notices.notices[0];
    }
  }
}

TEST(Sap2000TextControlData, StationCountFromTheFirstFrameLine) {
  struct Case {
    const char* frame;
    int stations;
  };
  const Case cases[] = {
      {"FRAME\nC comment\n1 J=1,2 NSEG=4\n2 J=1,2 NSEG=9\n", 5},
      {"FRAME\n1 J=1,2\n", 1},             // no NSEG=: counts as 0
      {"FRAME\n1 J=1,2 NSEG=x\n", 1},      // bad NSEG=
      {"FRAME\n1 J=1,2 NSEG=1.5E+01\n", 1},  // not an integer
      {"FRAME\nCOMBO\n", 0},               // no data line: unchanged
  };
  for (const Case& c : cases) {
    const Read r = ReadText(kControl, std::string("SYSTEM\nX\n") + c.frame);
    EXPECT_EQ(r.model.StationCount, c.stations) << c.frame;
  }
}

TEST(Sap2000TextControlData, MissingFileAndTableFormatGiveOneMessage) {
  ScopedNoticeRecorder notices;
  Model m;
  EXPECT_FALSE(ReadSap2000TextControlData(m, "/nonexistent/x.s2k"));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Tệp tin /nonexistent/x.s2k không thấy trên thư mục hiện hành...");

  TempFolder folder;
  const std::string path =
      folder.Write("t.s2k", "File x\r\n \r\nTABLE:  \"COORDINATE SYSTEMS\"\r\n   Name=GLOBAL\r\n")
          .string();
  EXPECT_FALSE(ReadSap2000TextControlData(m, path));
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_NE(notices.notices[1].find("TABLE:"), std::string::npos);
  EXPECT_NE(notices.notices[1].find(path), std::string::npos);
}

TEST(Sap2000TextJoints, BlockEndsAndBadValues) {
  struct Case {
    const char* what;
    std::string text;
    bool ok;
    std::size_t joints;
  };
  const Case cases[] = {
      {"empty line ends", "JOINT\n1 X=1 Y=2 Z=3\n\n2 X=1 Y=2 Z=3\n", true, 1},
      {"non-integer first field ends", "JOINT\n1 X=1 Y=2 Z=3\nRESTRAINT\n", true, 1},
      {"comma after the number", "JOINT\n7,X=1 Y=2 Z=3\n", true, 1},
      {"exponent form", "JOINT\n1 X=1.5E+01 Y=0 Z=0\n", true, 1},
      {"decimal comma is bad", "JOINT\n1 X=0 Y=0 Z=0\n2 X=1,5 Y=0 Z=0\n3 X=0 Y=0 Z=0\n", false, 1},
      {"lower-case key counts as missing", "JOINT\n1 x=0 y=0 z=0\n", false, 0},
      {"missing Z", "JOINT\n1 X=0 Y=0\n", false, 0},
      {"no JOINT block", "SYSTEM\n", false, 0},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(kJoints, c.text);
    EXPECT_EQ(r.ok, c.ok) << c.what;
    EXPECT_EQ(r.model.NodeCount(), c.joints) << c.what;
  }
  EXPECT_FLOAT_EQ(ReadText(kJoints, cases[3].text).model.Nodes[1].X, 15.0f);
}

TEST(Sap2000TextJoints, TableGrowsOncePast500Joints) {
  for (int count : {500, 501}) {
    std::ostringstream text;
    text << "JOINT\n";
    for (int i = 1; i <= count; ++i) text << i << " X=" << i % 7 << " Y=0 Z=" << i / 7 << "\n";
    const Read r = ReadText(kJoints, text.str());
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.model.NodeCount(), std::size_t(count));
    const auto growths = std::count(r.progress.history.begin(), r.progress.history.end(),
                                    std::string(kTableGrowingText));
    EXPECT_EQ(growths, count == 500 ? 0 : 1) << count;
    EXPECT_EQ(r.model.GridCountX(), 7u);
    EXPECT_EQ(r.model.Nodes.capacity(), r.model.Nodes.size());  // cut to its count
  }
}

// A lone angle that no table holds, 100 x 100 x 10 mm, with its inertias
// about axes parallel to its legs (180.0 cm4): alone it buckles about its
// minor principal axis, Iv = 73.43 cm4 summed over its plates, which both
// inertias take. Without its sizes that axis is not known: no inertia is
// kept, and the steel check refuses it in compression.
TEST(Sap2000TextFrames, ALoneAngleOfNoTableBucklesAboutItsMinorPrincipalAxis) {
  const double iv = readertest::EqualAngleMinorInertiaByCells(0.1, 0.01);
  EXPECT_NEAR(iv, 73.43e-8, 0.01e-8);
  const std::string joints = "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n\n";
  const Read r = ReadText(kFrames, joints +
                                       "FRAME SECTION\nNAME=L999 SH=L T=0.1,0.1,0.01,0.01 A=0.0019 I=1.800E-6,1.800E-6\n"
                                       "NAME=L998 SH=L A=0.0019 I=1.800E-6,1.800E-6\n"
                                       "FRAME\n1 J=1,2 SEC=L999\n2 J=1,2 SEC=L998\n");
  ASSERT_EQ(r.model.ElementCount(), 2u);
  const KSection& s = r.model.Elements[1].Sections[1];
  EXPECT_EQ(s.Shape, kShapeGeneral);
  EXPECT_NEAR(s.InertiaMajor, iv, 1e-3 * iv);
  EXPECT_NEAR(s.InertiaMinor, iv, 1e-3 * iv);
  const KSection& bare = r.model.Elements[2].Sections[1];
  EXPECT_EQ(bare.Shape, kShapeGeneral);
  EXPECT_EQ(bare.InertiaMajor, 0.0f);
  EXPECT_EQ(bare.InertiaMinor, 0.0f);
}

TEST(Sap2000TextFrames, SectionAndElementFailures) {
  const std::string joints = "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n\n";
  struct Case {
    const char* what;
    std::string text;
    bool ok;
    std::vector<std::uint8_t> shapes;  // of each element read, station 1
    std::size_t notices;
  };
  const Case cases[] = {
      // A bad value leaves its section unread and the element that names it
      // without a section, told; S3 after it is read.
      {"bad value leaves its section unread",
       "FRAME SECTION\nNAME=S1 SH=T T=0.5,0.3,0.1,0.2\nNAME=S2 SH=I T=0.5,0.2\nNAME=S3 SH=B "
       "T=1,1,1,1\nFRAME\n1 J=1,2 SEC=S1\n2 J=1,2 SEC=S2\n3 J=1,2 SEC=S3\n",
       true, {kShapeT, kShapeRectangle, kShapeBox}, 1},
      {"zero dimension is bad",
       "FRAME SECTION\nNAME=S1 SH=R T=0,0.3\nNAME=S2 SH=R T=1,1\nFRAME\n1 J=1,2 SEC=S2\n", true,
       {kShapeRectangle}, 0},
      {"no FRAME SECTION block", "FRAME\n1 J=1,2 SEC=X\n", true, {kShapeRectangle}, 1},
      {"no FRAME block", "FRAME SECTION\nNAME=S1 SH=R T=1,1\n", false, {}, 0},
      {"unknown joint or bad number",
       "FRAME\n1 J=1,3\nX J=1,2\n2 J=1\n3 J=2,1 SEC=Q\n", true, {kShapeRectangle}, 2},  // the three lines left out told
      {"too many segments are refused once",
       "FRAME\n1 J=1,2 NSEG=254\n2 J=1,2 NSEG=255\n3 J=1,2 NSEG=-1\n4 J=2,1\n", true,
       {kShapeRectangle, kShapeRectangle}, 2},
      {"2C gap too wide to hold",
       "FRAME SECTION\nNAME=S1 SH=2C T=0.2,0.6,0.01,0.01,0.3\nFRAME\n1 J=1,2 SEC=S1\n", true,
       {kShapeRectangle}, 2},
      {"pipe with a zero wall",
       "FRAME SECTION\nNAME=P SH=P T=0.3,0\nFRAME\n1 J=1,2 SEC=P\n", true, {kShapeRectangle}, 1},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(kFrames, joints + c.text);
    EXPECT_EQ(r.ok, c.ok) << c.what;
    ASSERT_EQ(r.model.ElementCount(), c.shapes.size()) << c.what;
    for (std::size_t i = 0; i < c.shapes.size(); ++i) {
      EXPECT_EQ(r.model.Elements[i + 1].Sections[1].Shape, c.shapes[i]) << c.what << " " << i;
    }
    EXPECT_EQ(r.notices.size(), c.notices) << c.what;
  }
  // The stations that NSEG=254 asks for are held.
  const Read r = ReadText(kFrames, joints + cases[5].text);
  EXPECT_EQ(r.model.Elements[1].StationCount, 255);
  EXPECT_EQ(r.model.Elements[2].Number, 4u);
  EXPECT_NE(r.notices[0].find("NSEG=255"), std::string::npos);
}

// Elements of one section and one station count hold one copy of their
// stations' sections between them, and a change to one element's stations
// (as design makes) reaches that element only.
TEST(Sap2000TextFrames, ElementsOfOneSectionAndStationCountShareTheirStations) {
  const Read r = ReadText(kFrames,
                          "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n\n"
                          "FRAME SECTION\nNAME=S1 SH=R T=0.5,0.3\nNAME=R6 SH=R T=0.6,0.3\n"
                          "NAME=R4 SH=R T=0.4,0.3\nNAME=NP TYPE=NONPR\n  SEC=R6,R4 EI=1,1\n"
                          "FRAME\n1 J=1,2 SEC=S1 NSEG=2\n2 J=1,2 SEC=NP NSEG=2\n3 J=2,1 SEC=S1 NSEG=2\n"
                          "4 J=1,2 SEC=S1 NSEG=4\n5 J=1,2 SEC=NOSUCH NSEG=2\n6 J=2,1 SEC=NP NSEG=2\n");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.model.ElementCount(), 6u);
  Model model = r.model;
  const auto& e = model.Elements;
  const auto shares = [&](int a, int b) { return e[a].Sections.SharesCopyWith(e[b].Sections); };
  EXPECT_TRUE(shares(1, 3));
  EXPECT_FALSE(shares(1, 5));  // an unknown section is no section, not the one before it
  EXPECT_TRUE(shares(2, 6));
  EXPECT_FALSE(shares(1, 4));  // another station count
  EXPECT_FALSE(shares(1, 2));
  for (int element : {2, 6}) {
    const std::vector<float> depths = {e[element].Sections[1].Depth, e[element].Sections[2].Depth,
                                       e[element].Sections[3].Depth};
    EXPECT_EQ(depths, (std::vector<float>{0.6f, 0.5f, 0.4f})) << element;
  }
  model.Elements[3].Sections[2].Width = 0.45f;
  EXPECT_FLOAT_EQ(e[1].Sections[2].Width, 0.3f);
  EXPECT_FLOAT_EQ(e[5].Sections[2].Width, 0.0f);
  EXPECT_FLOAT_EQ(e[3].Sections[2].Width, 0.45f);
  EXPECT_FLOAT_EQ(r.model.Elements[3].Sections[2].Width, 0.3f);  // the model copied from
}

TEST(Sap2000TextFrames, ATaperedIIsKeptWithPlatesNoStrongerThanEitherEnd) {
  for (const TaperCase& c : kTaperCases) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "JOINT\n1 X=0 Y=0 Z=0\n2 X=6 Y=0 Z=0\n\nFRAME SECTION\n"
                  "NAME=IS SH=I T=%g,%g,%g,%g,%g,%g\nNAME=IE SH=I T=%g,%g,%g,%g,%g,%g\n"
                  "NAME=NP TYPE=NONPR\n  SEC=IS,IE EI=1,1\nFRAME\n1 J=1,2 SEC=NP NSEG=2\n",
                  c.start[0], c.start[1], c.start[2], c.start[3], c.start[4], c.start[5], c.end[0], c.end[1],
                  c.end[2], c.end[3], c.end[4], c.end[5]);
    const Read r = ReadText(kFrames, text);
    ASSERT_TRUE(r.ok) << c.what;
    ASSERT_EQ(r.model.ElementCount(), 1u) << c.what;
    const Kpt& e = r.model.Elements[1];
    ASSERT_EQ(e.StationCount, 3) << c.what;
    EXPECT_NEAR(e.Sections[3].Depth, c.end[0], 1e-6) << c.what;
    ExpectEndStationNoStrongerThanItsPlates(e.Sections[3], c.end, c.what);
  }
}

TEST(Sap2000TextShells, CornersAndLimits) {
  const std::string joints =
      "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n3 X=4 Y=4 Z=0\n4 X=0 Y=4 Z=0\n5 X=0 Y=8 Z=0\n\n";
  const Read r = ReadText(kShells, joints +
                                       "SHELL SECTION\nNAME=A TH=0.1\nNAME=B TH=0.25\nSHELL\n"
                                       "1 J=1,2,3 SEC=A\n2 J=1,2,3,4,5 SEC=A\n3 J=1,2 SEC=A\n"
                                       "4 J=1,2,3,4 SEC=B\n");
  EXPECT_TRUE(r.ok);
  ASSERT_EQ(r.model.ShellCount(), 2u);
  EXPECT_EQ(r.model.Shells[1].CornerCount, 3);
  EXPECT_EQ(r.model.Shells[2].CornerCount, 4);
  EXPECT_FLOAT_EQ(r.model.Shells[2].Thickness, 0.25f);
  ASSERT_EQ(r.notices.size(), 2u);  // the five-joint shell, and the two-joint one left out
  EXPECT_NE(r.notices[0].find("tấm 2"), std::string::npos);
  EXPECT_NE(r.notices[1].find("\"3 J=1,2 SEC=A\""), std::string::npos) << r.notices[1];
  // A thickness that cannot be read is told with its line; no shell is
  // given 0.
  const Read bad = ReadText(kShells, joints + "SHELL SECTION\nNAME=B TH=x\nSHELL\n1 J=1,2,3 SEC=B\n");
  EXPECT_FALSE(bad.ok);
  ASSERT_EQ(bad.notices.size(), 1u);
  EXPECT_NE(bad.notices[0].find("dòng 9: chiều dày tấm TH="), std::string::npos) << bad.notices[0];
  EXPECT_FALSE(ReadText(kShells, joints).ok);  // no SHELL block
}

// A shell section whose membrane and bending thicknesses differ is written
// "TH=tm,tb" (the engine reads it so): the shell keeps the thinner of the
// two, in either order; a second value that cannot be read is told.
TEST(Sap2000TextShells, TwoThicknessesKeepTheThinner) {
  const std::string joints = "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n3 X=4 Y=4 Z=0\n\n";
  const struct {
    const char* th;
    bool ok;
    float thickness;
  } cases[] = {{"0.2,0.15", true, 0.15f}, {"0.15,0.2", true, 0.15f}, {"0.2", true, 0.2f},
               {"0.2,x", false, 0}, {"0.2,0", false, 0}, {"0.2,", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.th);
    const Read r = ReadText(kShells, joints + "SHELL SECTION\nNAME=A TH=" + c.th + "\nSHELL\n1 J=1,2,3 SEC=A\n");
    EXPECT_EQ(r.ok, c.ok);
    if (!c.ok) {
      ASSERT_EQ(r.notices.size(), 1u);
      EXPECT_NE(r.notices[0].find("chiều dày tấm TH="), std::string::npos) << r.notices[0];
      continue;
    }
    ASSERT_EQ(r.model.ShellCount(), 1u);
    EXPECT_FLOAT_EQ(r.model.Shells[1].Thickness, c.thickness);
  }
}

// Numbers the model keeps in single precision: 1e300 would be stored as
// infinity, and a joint or element number beyond 16 bits would be dropped.
TEST(Sap2000TextModel, ValuesBeyondWhatTheModelHoldsAreRefusedWithFileAndLine) {
  const std::string joints = "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n\n";
  struct Case {
    const char* what;
    Reader reader;
    std::string text;
    std::size_t read;     // joints (joint reader) or elements (frame and shell readers) kept
    std::string notice;   // after "Tệp tin <path>, dòng "
  };
  const Case cases[] = {
      {"joint coordinate 1e300", kJoints, "JOINT\n1 X=0 Y=0 Z=0\n2 X=1E300 Y=0 Z=0\n3 X=0 Y=0 Z=1\n", 1,
       "Lỗi đọc tệp tin @, dòng 3: toạ độ nút \"2 X=1E300 Y=0 Z=0\""},
      {"joint coordinate -4e38", kJoints, "JOINT\n1 X=0 Y=-4E38 Z=0\n", 0,
       "Lỗi đọc tệp tin @, dòng 2: toạ độ nút \"1 X=0 Y=-4E38 Z=0\""},
      {"bad joint coordinate", kJoints, "JOINT\n1 X=0 Y=0 Z=0\n2 X=0 Y=O Z=0\n", 1,
       "Lỗi đọc tệp tin @, dòng 3: toạ độ nút \"2 X=0 Y=O Z=0\""},
      {"joint number 65536", kJoints, "JOINT\n1 X=0 Y=0 Z=0\n65536 X=0 Y=0 Z=0\n", 1,
       "Tệp tin @, dòng 3: số hiệu nút 65536 vượt quá 65535."},
      {"frame number 65536", kFrames, joints + "FRAME\n1 J=1,2\n65536 J=1,2\n3 J=2,1\n", 1,
       "Tệp tin @, dòng 7: số hiệu phần tử thanh 65536 vượt quá 65535."},
      {"frame number with eleven digits", kFrames, joints + "FRAME\n99999999999 J=1,2\n", 0,
       "Tệp tin @, dòng 6: số hiệu phần tử thanh 99999999999 vượt quá 65535."},
      {"shell number 70000", kShells,
       "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n3 X=4 Y=4 Z=0\n\nSHELL\n1 J=1,2,3\n70000 J=1,2,3\n", 1,
       "Tệp tin @, dòng 8: số hiệu phần tử tấm 70000 vượt quá 65535."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.Write("m.s2k", c.text).string();
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Model m;
    if (c.reader != kJoints) {
      ASSERT_TRUE(ReadSap2000TextJoints(m, path));
    }
    bool ok = false;
    if (c.reader == kJoints) ok = ReadSap2000TextJoints(m, path);
    if (c.reader == kFrames) ok = ReadSap2000TextFrames(m, path, Angles());
    if (c.reader == kShells) ok = ReadSap2000TextShells(m, path);
    EXPECT_FALSE(ok);
    const std::size_t read = c.reader == kJoints ? m.NodeCount() : c.reader == kFrames ? m.ElementCount()
                                                                                       : m.ShellCount();
    EXPECT_EQ(read, c.read);
    for (std::size_t i = 1; i <= m.NodeCount(); ++i) EXPECT_TRUE(std::isfinite(m.Nodes[i].X));
    std::string notice = c.notice;
    notice.replace(notice.find('@'), 1, path);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], notice);
  }
}

TEST(Sap2000TextFrames, ASectionDimensionBeyondSinglePrecisionIsABadValue) {
  // As any bad value it ends the section reading: element 1 keeps no section
  // of infinite depth.
  const Read r = ReadText(kFrames, "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n\nFRAME SECTION\nNAME=S1 SH=R T=1E300,0.3\n"
                                   "FRAME\n1 J=1,2 SEC=S1\n");
  ASSERT_EQ(r.model.ElementCount(), 1u);
  EXPECT_TRUE(std::isfinite(r.model.Elements[1].Sections[1].Depth));
  EXPECT_FLOAT_EQ(r.model.Elements[1].Sections[1].Width, 0);
}

TEST(Sap2000TextControlData, TheSystemLineGivesTheUnits) {
  struct Case {
    const char* system;
    std::uint8_t length, force;  // the model had 0 and 0
  };
  const Case cases[] = {
      {"DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON", kLengthM, kForceT},
      {"DOF=UX,UZ,RY  LENGTH=CM  FORCE=KGF", kLengthCm, kForceKg},
      {"LENGTH=mm FORCE=kN", kLengthMm, kForceKn},
      {"LENGTH=M FORCE=N", kLengthM, kForceN},
      {"LENGTH=IN FORCE=KIP", kLengthInch, kForceKip},
      {"DOF=UX", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    TempFolder folder;
    const std::string path = folder.Write("m.s2k", std::string("SYSTEM\n") + c.system + "\n").string();
    Model m;
    m.LengthUnit = 0;
    m.ForceUnit = 0;
    EXPECT_TRUE(ReadSap2000TextControlData(m, path));
    EXPECT_EQ(m.LengthUnit, c.length);
    EXPECT_EQ(m.ForceUnit, c.force);
  }
  // The file's units are the model's: a project file's or the model
  // information's cm and kN that differ are told with both, and the file's
  // m and T taken (before, they stayed silently: forces 9.81 times small).
  TempFolder folder;
  Model m;
  m.LengthUnit = kLengthCm;
  m.ForceUnit = kForceKn;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(ReadSap2000TextControlData(m, folder.Write("m.s2k", "SYSTEM\nLENGTH=M FORCE=TON\n").string()));
  EXPECT_EQ(m.LengthUnit, kLengthM);
  EXPECT_EQ(m.ForceUnit, kForceT);
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_NE(notices.notices[0].find("chiều dài m, khác đơn vị cm"), std::string::npos) << notices.notices[0];
  EXPECT_NE(notices.notices[1].find("lực T, khác đơn vị kN"), std::string::npos) << notices.notices[1];
}

// The example building with its SYSTEM line in each unit word SAP2000 7.42
// writes, and damaged: a word the program holds is the model's unit, its
// size in tonnes and metres worked here from the unit's definition (1 kip =
// 1000 lb = 4.4482216 kN, 1 in = 0.0254 m, 1 T = 9.80665 kN); one it cannot
// hold (FT, LB) or that names no unit is told with the file and the line,
// and the model is refused, never read in a unit left at 0.
TEST(Sap2000TextUnits, EveryUnitWordOfTheSystemLineIsReadOrTheModelRefused) {
  std::string example;
  ASSERT_TRUE(ReadFileText(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/space-building/NHA3TANG.S2K", example));
  const std::string declared = "LENGTH=M  FORCE=TON";
  ASSERT_NE(example.find(declared), std::string::npos);
  struct Case {
    const char* length;
    const char* force;
    double metres;  // 0: refused
    double tonnes;
    const char* told;  // the word the notice names
  } cases[] = {
      {"M", "TON", 1, 1, nullptr},           {"CM", "KGF", 0.01, 0.001, nullptr},
      {"MM", "KN", 0.001, 1 / 9.80665, nullptr}, {"M", "N", 1, 0.001 / 9.80665, nullptr},
      {"IN", "KIP", 0.0254, 4.4482216 / 9.80665, nullptr}, {"M", "KIP", 1, 4.4482216 / 9.80665, nullptr},
      {"FT", "KIP", 0, 0, "FT"},             {"IN", "LB", 0, 0, "LB"},
      {"M#", "TON", 0, 0, "M#"},             {"M", "T0N", 0, 0, "T0N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " " + c.force);
    TempFolder folder;
    std::string text = example;
    text.replace(text.find(declared), declared.size(), std::string("LENGTH=") + c.length + "  FORCE=" + c.force);
    const std::string path = folder.Write("NHA3TANG.S2K", text).string();
    Model m;
    m.LengthUnit = 0;
    m.ForceUnit = 0;
    m.ReadFramesSwitch = true;
    ScopedNoticeRecorder notices;
    ReadSap2000TextChain(m, path);
    if (c.metres == 0) {
      EXPECT_FALSE(m.ReaderOk);
      ASSERT_EQ(notices.notices.size(), 1u);
      const std::string& n = notices.notices[0];
      EXPECT_NE(n.find(path + ", dòng 2"), std::string::npos) << n;
      EXPECT_NE(n.find(c.told), std::string::npos) << n;
      continue;
    }
    EXPECT_TRUE(m.ReaderOk);
    EXPECT_TRUE(notices.notices.empty()) << notices.notices[0];
    ASSERT_NE(m.LengthUnit, 0);
    ASSERT_NE(m.ForceUnit, 0);
    EXPECT_NEAR(LengthUnitFactor(m.LengthUnit, kLengthM), c.metres, 1e-6 * c.metres);
    // The program's kip is 4.448 kN, 0.005 % short of the definition.
    EXPECT_NEAR(ForceUnitFactor(m.ForceUnit, kForceT), c.tonnes, 1e-4 * c.tonnes);
    EXPECT_GT(m.ElementCount(), 0u);
  }
}

// The example building's rafters are welded I sections of the STEEL
// material (IDES=S): every element naming I300, counted here in the file's
// own lines, is of a steel material, and no other element is.
TEST(Sap2000TextMaterials, MembersOfASteelMaterialAreKeptSteel) {
  const std::filesystem::path file = std::filesystem::path(ZEB_SOURCE_DIR) / "examples/space-building/NHA3TANG.S2K";
  std::string text;
  ASSERT_TRUE(ReadFileText(file, text));
  std::size_t rafters = 0;
  for (std::size_t at = text.find("SEC=I300"); at != std::string::npos; at = text.find("SEC=I300", at + 1)) ++rafters;
  ASSERT_GT(rafters, 0u);
  Model m;
  m.ReadFramesSwitch = true;
  ScopedNoticeRecorder notices;
  ReadSap2000TextChain(m, file.string());
  ASSERT_TRUE(m.ReaderOk);
  std::size_t steel = 0;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    if (e.SteelMaterial != 0) {
      ++steel;
      EXPECT_EQ(e.Sections[1].Shape, kShapeI) << e.Number;
    }
  }
  EXPECT_EQ(steel, rafters);
}

TEST(Sap2000TextChain, ALineThatStopsAReaderStopsTheModelAndAMissingBlockDoesNot) {
  const std::string head =
      "SYSTEM\nLENGTH=M FORCE=TON\n\nFRAME SECTION\nNAME=R SH=R T=0.5,0.3\n\nJOINT\n1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n";
  struct Case {
    const char* what;
    std::string text;
    bool shells;
    bool ok;
  };
  const Case cases[] = {
      {"whole model", head + "\nFRAME\n1 J=1,2 SEC=R\n\nSHELL\n1 J=1,2,1\n", true, true},
      {"no FRAME and no SHELL block", head, true, true},
      {"bad joint after two", head + "3 X=0 Y=1E300 Z=0\n4 X=1 Y=0 Z=0\n\nFRAME\n1 J=1,2 SEC=R\n", false, false},
      {"frame number over 65535", head + "\nFRAME\n1 J=1,2 SEC=R\n65536 J=2,1\n2 J=2,1\n", false, false},
      {"shell number over 65535", head + "\nSHELL\n65536 J=1,2,1\n", true, false},
      {"no JOINT block: the opening tells", "SYSTEM\nLENGTH=M FORCE=TON\n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.Write("m.s2k", c.text).string();
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Model m;
    m.ReadFramesSwitch = true;
    m.ReadShellsSwitch = c.shells;
    ReadSap2000TextChain(m, path);
    EXPECT_EQ(m.ReaderOk, c.ok);
    EXPECT_EQ(notices.notices.size(), c.ok ? 0u : 1u);
  }
}

// A slab or wall model reaches its shells whatever the switch said before:
// the SHELL block is read and the switch tells the combination so.
TEST(Sap2000TextChain, AModelWithASHELLBlockHasItsShellsRead) {
  TempFolder folder;
  const std::string path =
      folder
          .Write("slab.$2K", "SYSTEM\nLENGTH=M FORCE=TON\n\nJOINT\n1 X=0 Y=0 Z=0\n2 X=6 Y=0 Z=0\n3 X=6 Y=6 Z=0\n"
                             "4 X=0 Y=6 Z=0\n\nSHELL SECTION\nNAME=S MAT=C TH=0.15\n\nshell\n1 J=1,2,4,3 SEC=S\n")
          .string();
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model m;
  m.ReadFramesSwitch = true;
  m.ReadShellsSwitch = false;
  ReadSap2000TextChain(m, path);
  EXPECT_TRUE(m.ReaderOk);
  EXPECT_TRUE(notices.notices.empty());
  ASSERT_EQ(m.ShellCount(), 1u);
  EXPECT_FLOAT_EQ(m.Shells[1].Thickness, 0.15f);
  EXPECT_TRUE(m.ReadShellsSwitch);
}

// Everything the readers put in the model, as text, so that two readings
// compare whole and a difference shows where it is.
std::string ModelText(const Model& m) {
  std::ostringstream out;
  out << "ok " << m.ReaderOk << " units " << int(m.LengthUnit) << ' ' << int(m.ForceUnit) << " stations "
      << int(m.StationCount) << " cases " << int(m.LoadCaseCount) << ' ' << int(m.CombinationCount)
      << " materials " << m.MaterialCount << " max joint " << m.MaxNodeNumber << '\n';
  for (std::size_t i = 1; i < m.LoadCaseNames.size(); ++i) {
    const TLCom& c = m.LoadCaseNames[i];
    out << "case " << c.Name << ' ' << int(c.IsCombination) << ' ' << int(c.Kept) << '\n';
  }
  for (const auto* lines : {&m.GridLinesX, &m.GridLinesY, &m.GridLinesZ}) {
    out << "grid";
    for (float c : Coordinates(*lines)) out << ' ' << c;
    out << '\n';
  }
  for (std::size_t i = 1; i < m.Nodes.size(); ++i) {
    const KNode& n = m.Nodes[i];
    out << "joint " << n.Number << ' ' << n.X << ' ' << n.Y << ' ' << n.Z << '\n';
  }
  for (std::size_t i = 1; i < m.Elements.size(); ++i) {
    const Kpt& e = m.Elements[i];
    out << "frame " << e.Number << ' ' << e.JointI << ' ' << e.JointJ << ' ' << int(e.StationCount) << ' '
        << e.Length << ' ' << e.AxisAngle << " sections " << e.Sections.size() << " at";
    for (float p : e.Positions) out << ' ' << p;
    out << '\n';
    for (const KSection& s : e.Sections) {
      out << "  " << int(s.Shape) << ' ' << s.Width << ' ' << s.Depth << ' ' << s.WallThickness << ' ' << s.BoxWeb2
          << ' ' << s.BoxWeb << ' ' << s.TopFlangeThickness << ' ' << s.BottomFlangeThickness << ' '
          << s.TopFlangeWidth << ' ' << s.BottomFlangeWidth << ' ' << s.OuterDiameter << ' ' << s.EndDepth << ' '
          << s.InertiaMajor << ' ' << s.InertiaMinor << ' ' << s.Area << ' ' << int(s.ProfileCount) << ' '
          << int(s.ProfileGap) << ' ' << int(s.TableRow) << ' ' << s.FlangeThicknessC << ' ' << s.WebThicknessC
          << '\n';
    }
  }
  for (std::size_t i = 1; i < m.Shells.size(); ++i) {
    const KShell& s = m.Shells[i];
    out << "shell " << s.Number << ' ' << int(s.CornerCount);
    for (std::uint32_t c : s.Corners) out << ' ' << c;
    out << ' ' << s.Thickness << ' ' << s.BendingThickness << '\n';
  }
  return out.str();
}

// The chain reads the file once and hands its content to each reader; the
// model, the messages and the progress lines are those of the readers each
// reading the file itself, also with Windows line ends and a byte-order mark.
TEST(Sap2000TextChain, ReadsTheModelTheReadersReadFromTheFile) {
  auto read = [](const std::string& path, bool chain) {
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Model m;
    m.ReadFramesSwitch = true;
    m.ReadShellsSwitch = true;
    if (chain) {
      ReadSap2000TextChain(m, path);
    } else {
      m.ReaderOk = ReadSap2000TextControlData(m, path);
      if (!ReadSap2000TextJoints(m, path) && m.NodeCount() != 0) m.ReaderOk = false;
      ReadSap2000TextFrames(m, path);
      ReadSap2000TextShells(m, path);
    }
    std::string text = ModelText(m), told;
    for (std::string n : notices.notices) {
      // The file is named in the notices; the copies differ only there.
      if (const std::size_t at = n.find(path); at != std::string::npos) n.replace(at, path.size(), "@");
      // What the chain alone looks for (lines no reader reads as written)
      // is told apart: the portal's one-blank output line of LIVE.
      if (chain && n.find("không đọc được như đã ghi") != std::string::npos) {
        EXPECT_NE(n.find("\"ELEM=FRAME TYPE=FORCE LOAD=LIVE\""), std::string::npos) << n;
        told = "told\n";
        continue;
      }
      text += "notice " + n + "\n";
    }
    for (const std::string& l : progress.history) text += "progress " + l + "\n";
    return text + told;
  };
  std::string portal;
  ASSERT_TRUE(ReadFileText(Fixture("sap2000/portal.s2k"), portal));
  std::string windows = "\xEF\xBB\xBF";
  for (char c : portal) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  TempFolder folder;
  const std::string paths[] = {
      Fixture("sap2000/portal.s2k").string(),
      folder.Write("windows.s2k", windows + "\x1A").string(),
      (std::filesystem::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K").string(),
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const std::string separately = read(path, false);
    EXPECT_NE(separately.find("frame "), std::string::npos);
    const bool oneBlank = path != paths[2];  // the example writes every output line with two blanks
    EXPECT_EQ(read(path, true), oneBlank ? separately + "told\n" : separately);
  }
  // The two files of the portal are one model.
  EXPECT_EQ(read(paths[1], true), read(paths[0], true));
}

// The newer table-format models: one clear message, nothing read, no crash.
TEST(Sap2000TextModel, RealTableFormatFilesAreRefusedClearly) {
  const auto folder = readertest::RealData("sap2000_v8plus");
  if (folder.empty()) GTEST_SKIP() << "no real files";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Model m;
    m.ReadShellsSwitch = true;
    const std::string path = entry.path().string();
    ReadSap2000TextChain(m, path);
    EXPECT_FALSE(m.ReaderOk) << path;
    ASSERT_EQ(notices.notices.size(), 1u) << path;
    EXPECT_NE(notices.notices[0].find("TABLE:"), std::string::npos) << path;
    ++files;
  }
  EXPECT_GT(files, 0);
}

// ------------------------------------------- no section borrowed or zero

// The sections a file gives, each worked by hand: a bad value in one section
// leaves the next one read; a tapered section whose ends come later takes
// them; a tapered pipe runs its diameter; an angle of no table without A=
// has the area of its plates.
TEST(Sap2000TextFrames, EachElementTakesItsOwnSectionOrIsTold) {
  const std::string joints = "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n\n";
  const Read r = ReadText(
      kFrames, joints +
                   "FRAME SECTION\nNAME=B50 SH=R T=0.5,0.22\nNAME=BAD SH=R T=0.4,x\nNAME=C30 SH=R T=0.3,0.3\n"
                   "NAME=NP TYPE=NONPR\n  SEC=R6,R4 EI=1,1\nNAME=R6 SH=R T=0.6,0.3\nNAME=R4 SH=R T=0.4,0.3\n"
                   "NAME=P6 SH=P T=0.6,0.012\nNAME=P4 SH=P T=0.4,0.01\nNAME=NPP TYPE=NONPR\n  SEC=P6,P4\n"
                   "NAME=L999 SH=L T=0.1,0.1,0.01,0.01\nNAME=2L999 SH=2L T=0.1,0.21,0.01,0.01,0.01\n"
                   "NAME=C1 SH=C T=0.3,0.1,0.01,0.008\nNAME=C2 SH=C T=0.2,0.1,0.01,0.008\n"
                   "NAME=NPC TYPE=NONPR\n  SEC=C1,C2\n"
                   "FRAME\n1 J=1,2 SEC=B50 NSEG=2\n2 J=1,2 SEC=C30 NSEG=2\n3 J=1,2 SEC=NP NSEG=2\n"
                   "4 J=1,2 SEC=NPP NSEG=2\n5 J=1,2 SEC=L999\n6 J=1,2 SEC=2L999\n7 J=1,2 SEC=BAD\n"
                   "8 J=1,2 SEC=NPC\n9 J=1,2 SEC=NOSUCH\n10 J=1,2\n");
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.model.ElementCount(), 10u);
  const auto& e = r.model.Elements;
  // Element 2 is 0.3 x 0.3, not element 1's 0.5 x 0.22.
  EXPECT_EQ(e[2].Sections[1].Shape, kShapeRectangle);
  EXPECT_FLOAT_EQ(e[2].Sections[1].Depth, 0.3f);
  EXPECT_FLOAT_EQ(e[2].Sections[1].Width, 0.3f);
  // Haunch 0.6 -> 0.4 over three stations: 0.6, 0.5, 0.4; width 0.3.
  EXPECT_EQ(e[3].Sections[1].Shape, kShapeNonPrismatic);
  EXPECT_EQ((std::vector<float>{e[3].Sections[1].Depth, e[3].Sections[2].Depth, e[3].Sections[3].Depth}),
            (std::vector<float>{0.6f, 0.5f, 0.4f}));
  EXPECT_FLOAT_EQ(e[3].Sections[2].Width, 0.3f);
  // Tapered pipe: diameters 0.6, 0.5, 0.4; the thinner wall, 0.01.
  EXPECT_EQ(e[4].Sections[2].Shape, kShapeRound);
  EXPECT_FLOAT_EQ(e[4].Sections[1].OuterDiameter, 0.6f);
  EXPECT_FLOAT_EQ(e[4].Sections[2].OuterDiameter, 0.5f);
  EXPECT_FLOAT_EQ(e[4].Sections[3].OuterDiameter, 0.4f);
  EXPECT_FLOAT_EQ(e[4].Sections[2].WallThickness, 0.01f);
  // Angle 100 x 100 x 10: 0.1 x 0.01 + 0.09 x 0.01 = 0.0019 m2; its least
  // inertia summed over cells. A pair 10 mm apart in 210 mm: twice both.
  const double iv = readertest::EqualAngleMinorInertiaByCells(0.1, 0.01);
  EXPECT_EQ(e[5].Sections[1].Shape, kShapeGeneral);
  EXPECT_NEAR(e[5].Sections[1].Area, 0.0019, 1e-7);
  EXPECT_NEAR(e[5].Sections[1].InertiaMinor, iv, 1e-3 * iv);
  EXPECT_NEAR(e[6].Sections[1].Area, 0.0038, 1e-7);
  EXPECT_NEAR(e[6].Sections[1].InertiaMajor, 2 * iv, 2e-3 * iv);
  // Elements 7 to 10 have no section and are told, each with its reason.
  for (int k = 7; k <= 10; ++k) {
    EXPECT_EQ(e[k].Sections[1].Shape, kShapeRectangle) << k;
    EXPECT_FLOAT_EQ(e[k].Sections[1].Depth, 0) << k;
    EXPECT_FLOAT_EQ(e[k].Sections[1].Width, 0) << k;
  }
  ASSERT_EQ(r.notices.size(), 1u);
  const std::string& n = r.notices[0];
  for (const char* part : {"SEC=BAD: dòng 7 có giá trị không đọc được: phần tử 7",
                           "SEC=NPC: tiết diện thay đổi giữa hai tiết diện khác loại hoặc loại không thay đổi "
                           "được chiều cao: phần tử 8",
                           "SEC=NOSUCH không có trong bảng tiết diện: phần tử 9", "không có SEC=: phần tử 10"}) {
    EXPECT_NE(n.find(part), std::string::npos) << part << "\n" << n;
  }
}

// Every kind of section, damaged in one value or named but never defined:
// the element naming it has no section and is told by section and number;
// the section after the damaged one is read.
TEST(Sap2000TextFrames, EverySectionKindDamagedOrUnknownIsTold) {
  struct Kind {
    const char* shape;
    const char* good;
    const char* damaged;
  };
  const Kind kinds[] = {
      {"R", "SH=R T=0.5,0.3", "SH=R T=0.5,x"},
      {"T", "SH=T T=0.5,0.3,0.1,0.2", "SH=T T=0.5,0.3,,0.2"},
      {"I", "SH=I T=0.5,0.2,0.02,0.01,0.2,0.02", "SH=I T=0.5,0.2,0.02,0.01,0.2,-1"},
      {"B", "SH=B T=0.5,0.3,0.02,0.01", "SH=B T=0.5,0.3,0.02"},
      {"P", "SH=P T=0.3,0.01", "SH=P T=Q,0.01"},
      {"C", "SH=C T=0.3,0.1,0.01,0.008", "SH=C T=0.3,0.1,0.01,0"},
      {"2C", "SH=2C T=0.3,0.21,0.01,0.008,0.01", "SH=2C T=0.3,0.21,0.01,0.008,y"},
      {"L", "SH=L T=0.1,0.1,0.01,0.01", "SH=L T=0.1,0.1,z,0.01"},
      {"2L", "SH=2L T=0.1,0.21,0.01,0.01,0.01", "SH=2L T=0.1,0.21,0.01,0.01"},
      {"general", "A=0.01 I=1E-4,2E-5", "A=x I=1E-4,2E-5"},
      {"tapered", "TYPE=NONPR\n  SEC=R1,R1", "TYPE=NONPR\n  SEC=R1,MISSING"},
  };
  const std::string joints = "JOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\n\n";
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.shape);
    const Read r = ReadText(kFrames, joints + "FRAME SECTION\nNAME=D " + k.damaged + "\nNAME=G " + k.good +
                                         "\nNAME=R1 SH=R T=0.5,0.3\nFRAME\n1 J=1,2 SEC=D\n2 J=1,2 SEC=G\n3 J=1,2 SEC=U\n");
    ASSERT_EQ(r.model.ElementCount(), 3u);
    const KSection& good = r.model.Elements[2].Sections[1];
    const bool read = good.Depth > 0 || good.OuterDiameter > 0 || good.Area > 0 || good.TableRow > 0;
    EXPECT_TRUE(read) << "the section after the damaged one";
    for (int element : {1, 3}) {
      const KSection& none = r.model.Elements[element].Sections[1];
      EXPECT_EQ(none.Shape, kShapeRectangle);
      EXPECT_FLOAT_EQ(none.Depth, 0);
      EXPECT_FLOAT_EQ(none.Area, 0);
    }
    ASSERT_FALSE(r.notices.empty());
    const std::string& n = r.notices.back();
    EXPECT_NE(n.find("SEC=D"), std::string::npos) << n;
    EXPECT_NE(n.find("phần tử 1"), std::string::npos) << n;
    EXPECT_NE(n.find("SEC=U không có trong bảng tiết diện: phần tử 3"), std::string::npos) << n;
  }
}

}  // namespace
}  // namespace zeb
