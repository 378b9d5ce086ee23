/*
 * Tests the SAP90 readers one stage at a time: control data, joints and frames from the input
 * file, then element forces from the output file. The stages share one Model: control data gives
 * the counts, joints fill the node table, and frames refer to nodes by their index in it. The
 * force tests set the problem kind and the counts by hand and call the force reader once for each
 * element. The Model's tables are read from index 1, so a table of n entries has size n + 1.
 * Faults are checked through recorded notices, whose line numbers count from 1.
 */
#include "import/sap90.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/notice.h"
#include "core/progress.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::Fixture;
using readertest::TempFolder;

// Leaves out slot 0, which holds no grid line; a table that is empty or has only that slot gives
// an empty list.
std::vector<float> Coordinates(const std::vector<Kluoi>& lines) {
  std::vector<float> out;
  for (std::size_t k = 1; k < lines.size(); ++k) out.push_back(lines[k].Coordinate);
  return out;
}

// ---------------------------------------------------------------- control

TEST(Sap90ControlData, SystemBlockGivesTheLoadCasesAndTheFrameLineTheCounts) {
  ScopedNoticeRecorder notices;
  Model model;
  // The old values are put in so that the test fails if the reader only adds to a used model: the
  // count must go back to 0 and the name "OLD" must be gone.
  model.CombinationCount = 4;  // left by an earlier model
  model.LoadCaseNames.assign(3, TLCom{"OLD", 1, 1});
  ASSERT_TRUE(ReadSap90ControlData(1, Fixture("sap90_frame.sap"), model));
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.CombinationCount, 0);
  // Two load cases and the unused slot 0.
  ASSERT_EQ(model.LoadCaseNames.size(), 3u);
  EXPECT_EQ(model.LoadCaseNames[1].Name, "");
  EXPECT_EQ(model.LoadCaseNames[2].IsCombination, 0);
  EXPECT_EQ(model.SpanLoadCount, 1);
  EXPECT_EQ(model.StationCount, 5);
  EXPECT_EQ(model.MaterialCount, 3);
  EXPECT_TRUE(notices.notices.empty());
}

TEST(Sap90ControlData, ComboBlockWinsAndCountsEveryLineUpToTheFirstEmptyOne) {
  Model model;
  ASSERT_TRUE(ReadSap90ControlData(1, Fixture("sap90_combo.sap"), model));
  EXPECT_EQ(model.LoadCaseCount, 4);  // three combinations and a comment line
  EXPECT_EQ(model.StationCount, 3);
  EXPECT_EQ(model.MaterialCount, 5);
  EXPECT_EQ(model.SpanLoadCount, 0);
}

TEST(Sap90ControlData, EachMissingBlockOrBadCountHasItsMessage) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // "@" stands for the file's path
  };
  // A valid frame block, so that in the cases using it only the SYSTEM part can cause the notice.
  const std::string frame = "FRAME\nNM=1 NL=0 NSEC=3\n";
  // The cases follow the order of the checks: a bad load count is told even where the FRAME block
  // is absent too. NSEC=1 is refused, while a later test reads frames with NSEC=2, since an
  // element needs a station at each end.
  const std::vector<Case> cases = {
      {"no system block", "JOINTS\n1 X=0 Y=0 Z=0\n" + frame,
       "Không tìm thẵy khối SYSTEM hay COMBO... trong @"},
      {"load count not an integer", "SYSTEM\nL=2.5\n" + frame,
       "Không đọc được số trường hợp tải trọng trong @"},
      {"system data line is the last line", "C\nSYSTEM\nC comment\nL=2", "Không đọc được số trường hợp tải trọng trong @"},
      {"no frame block", "SYSTEM\nL=2\n\n", "Không tìm thẵy khối FRAME... trong @"},
      {"bad span-load count", "SYSTEM\nL=2\nFRAME\nNM=1 NL=x NSEC=3\n",
       "Dữ liệu về số lượng tải trọng trên nhịp không hợp lệ."},
      {"missing station count", "SYSTEM\nL=2\nFRAME\nNM=1 NL=0\n",
       "Dữ liệu về số lượng mặt cắt không hợp lệ."},
      {"one station", "SYSTEM\nL=2\nFRAME\nNM=1 NL=0 NSEC=1\n",
       "Dữ liệu về số lượng mặt cắt không hợp lệ."},
      {"bad material count", "SYSTEM\nL=2\nFRAME\nNM=a NL=0 NSEC=3\n",
       "Dữ liệu về số lượng vật liệu không hợp lệ."},
      {"more than 50 section sets", "SYSTEM\nL=2\nFRAME\nNM=51 NL=0 NSEC=3\n",
       "Dữ liệu về số lượng vật liệu không hợp lệ."},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    const auto path = dir.Write("m.sap", c.text);
    Model model;
    EXPECT_FALSE(ReadSap90ControlData(1, path, model));
    std::string expected = c.message;
    // Messages about a count name no file and have no "@", so the replacement is made only where
    // one is found.
    if (auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, path.string());
    // Exactly one notice: the reader stops at its first fault, and a second message for the same
    // file would fail here.
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(notices.notices[0], expected);
  }
}

TEST(Sap90ControlData, MissingFileIsReported) {
  ScopedNoticeRecorder notices;
  Model model;
  TempFolder dir;
  const auto path = dir.path() / "none.sap";
  EXPECT_FALSE(ReadSap90ControlData(1, path, model));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0],
            "Tệp tin " + path.string() + " không thấy trên thư mục hiện hành...");
}

// ---------------------------------------------------------------- joints

TEST(Sap90Joints, GenerationFillsTheJointsBetweenInAllThreeCoordinates) {
  ScopedProgressRecorder progress;
  Model model;
  ASSERT_TRUE(ReadSap90Joints(Fixture("sap90_frame.sap"), model));
  std::vector<std::uint32_t> numbers;
  for (std::size_t k = 1; k <= model.NodeCount(); ++k) numbers.push_back(model.Nodes[k].Number);
  // Joints are stored in the order they are made, not by number. Joint 10's line is stored first
  // and the joints it generates, 4 and 7, come right after it, ahead of joint 2.
  EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 10, 4, 7, 2, 3, 5, 11}));
  // Looked up by number because number and index differ: joint 4 stands at index 3 and joint 7 at
  // index 4. They lie a third and two thirds of the way from joint 1 to joint 10, so X is 9 / 3 =
  // 3 and then 6.
  const KNode& j4 = model.Nodes[FindNodeIndex(model, 4).index];
  const KNode& j7 = model.Nodes[FindNodeIndex(model, 7).index];
  EXPECT_FLOAT_EQ(j4.X, 3);
  EXPECT_FLOAT_EQ(j4.Y, 1);
  EXPECT_FLOAT_EQ(j4.Z, 2);
  EXPECT_FLOAT_EQ(j7.X, 6);
  EXPECT_FLOAT_EQ(j7.Y, 2);
  EXPECT_FLOAT_EQ(j7.Z, 4);
  EXPECT_FLOAT_EQ(model.Nodes[8].Z, 1.5f);  // written 1.5E+00
  // The highest joint number, not the count, which is 8.
  EXPECT_EQ(model.MaxNodeNumber, 11);
  // 8.0009 and 8 lie closer than 0.001: one grid line.
  EXPECT_EQ(Coordinates(model.GridLinesX), (std::vector<float>{0, 9, 3, 6, 4, 8.0009f}));
  // Grid lines stand in order of first use and are not sorted: joint 10 brings 6 before the
  // generated joints bring 2 and 4. Joints 2 and 3 both lie at Z = 3 and give one line.
  EXPECT_EQ(Coordinates(model.GridLinesZ), (std::vector<float>{0, 6, 2, 4, 3, 1.5f}));
  EXPECT_EQ(progress.lines[2], "Tổng số nút: 8");
}

TEST(Sap90Joints, BadLinesStopTheBlockWithAMessageNamingTheLine) {
  struct Case {
    const char* name;
    std::string joints;
    // Joints in the model after the call. A line with bad coordinates adds none, but a line whose
    // generation fails has already stored its own joint, hence 2 in those cases.
    std::size_t kept;
    bool ok;
    std::string message;  // empty: none
  };
  // G= gives first joint, last joint and step. The step may be negative: G=9,1,-4 makes joint 5
  // between 9 and 1, three joints in all. An empty line or other text ends the block without a
  // fault, so the joint 2 written after it is not read and the result is still true.
  const std::vector<Case> cases = {
      {"decimal comma", "1 X=0 Y=0 Z=0\n2 X=0,5 Y=0 Z=0\n3 X=1 Y=0 Z=0\n", 1, false,
       "Lỗi đọc tệp tin @, dòng 3: toạ độ nút \"2 X=0,5 Y=0 Z=0\""},
      {"missing Z", "1 X=0 Y=0\n", 0, false, "Lỗi đọc tệp tin @, dòng 2: toạ độ nút \"1 X=0 Y=0\""},
      {"generation from a missing joint", "1 X=0 Y=0 Z=0\n9 X=8 Y=0 Z=0 G=2,9,1\n", 2, false,
       "Lỗi đọc tệp tin @, dòng 3: phát sinh nút \"9 X=8 Y=0 Z=0 G=2,9,1\""},
      {"generation step 0", "1 X=0 Y=0 Z=0\n9 X=8 Y=0 Z=0 G=1,9,0\n", 2, false,
       "Lỗi đọc tệp tin @, dòng 3: phát sinh nút \"9 X=8 Y=0 Z=0 G=1,9,0\""},
      {"joint number out of range", "70000 X=0 Y=0 Z=0\n", 0, false,
       "Lỗi đọc tệp tin @, dòng 2: số hiệu nút 70000"},
      {"comment passed, empty line ends", "C first\n1 X=0 Y=0 Z=0\n\n2 X=1 Y=0 Z=0\n", 1, true, ""},
      {"other text ends the block", "1 X=0 Y=0 Z=0\nFRAME\n2 X=1 Y=0 Z=0\n", 1, true, ""},
      {"generation downwards", "9 X=8 Y=0 Z=0\n1 X=0 Y=0 Z=0 G=9,1,-4\n", 3, true, ""},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedNoticeRecorder notices;
    const auto path = dir.Write("j.sap", "JOINTS\n" + c.joints);
    Model model;
    EXPECT_EQ(ReadSap90Joints(path, model), c.ok);
    EXPECT_EQ(model.NodeCount(), c.kept);
    if (c.message.empty()) {
      EXPECT_TRUE(notices.notices.empty());
    } else {
      std::string expected = c.message;
      expected.replace(expected.find('@'), 1, path.string());
      ASSERT_EQ(notices.notices.size(), 1u);
      EXPECT_EQ(notices.notices[0], expected);
    }
  }
}

// Unlike the control-data reader, which reports a missing file, the joint reader only returns
// false. A caller that runs both therefore gets one notice for the file, not two.
TEST(Sap90Joints, MissingFileOrBlockGivesFalseWithoutMessage) {
  ScopedNoticeRecorder notices;
  TempFolder dir;
  Model model;
  EXPECT_FALSE(ReadSap90Joints(dir.path() / "none", model));
  EXPECT_FALSE(ReadSap90Joints(dir.Write("x.sap", "SYSTEM\nL=1\n"), model));
  EXPECT_TRUE(notices.notices.empty());
}

// ---------------------------------------------------------------- frames

Model ReadWholeModel(const std::filesystem::path& path, bool* framesOk = nullptr) {
  Model model;
  // The order matters: an element holds the indices of its joints, so the joints must be in the
  // model before the frames are read. The results of the first two readers are dropped; if one
  // fails, it shows in the checks on the model or the notices.
  ReadSap90ControlData(1, path, model);
  ReadSap90Joints(path, model);
  const bool ok = ReadSap90Frames(path, model);
  if (framesOk != nullptr) *framesOk = ok;
  return model;
}

TEST(Sap90Frames, GenerationAndDepthsRunningFromEndToEnd) {
  ScopedNoticeRecorder notices;
  bool ok = false;
  const Model model = ReadWholeModel(Fixture("sap90_frame.sap"), &ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(notices.notices.empty());
  ASSERT_EQ(model.ElementCount(), 5u);
  // Element number, then the numbers of its start and end joints. Number 20 stands at index 5, so
  // numbers may have gaps.
  const std::vector<std::array<std::uint32_t, 3>> expected = {
      {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {20, 10, 11}};
  for (std::size_t k = 1; k <= 5; ++k) {
    const Kpt& e = model.Elements[k];
    SCOPED_TRACE(e.Number);
    EXPECT_EQ(e.Number, expected[k - 1][0]);
    // JointI is an index into Nodes and not a joint number, so the number is fetched through the
    // table: joint 10 is at index 2.
    EXPECT_EQ(model.Nodes[e.JointI].Number, expected[k - 1][1]);
    EXPECT_EQ(model.Nodes[e.JointJ].Number, expected[k - 1][2]);
    EXPECT_EQ(e.StationCount, 5);
    // Five stations and the unused slot 0.
    EXPECT_EQ(e.Sections.size(), 6u);
    EXPECT_EQ(e.Positions.size(), 6u);
  }
  // Element 1 runs from (0,0,0) to (0,0,3); element 2 from (0,0,3) to (4,0,3).
  const Kpt& e1 = model.Elements[1];
  EXPECT_FLOAT_EQ(e1.Length, 3);
  // Depth runs in a straight line between the sets at the two ends. With five stations there are
  // four steps of (0.4 - 0.6) / 4 = -0.05, so station 3 has 0.5. The positions step likewise by 3
  // / 4 = 0.75.
  const float depths[] = {0.6f, 0.55f, 0.5f, 0.45f, 0.4f};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_FLOAT_EQ(e1.Positions[k], 0.75f * (k - 1));
    EXPECT_FLOAT_EQ(e1.Sections[k].Depth, depths[k - 1]);
    EXPECT_FLOAT_EQ(e1.Sections[k].Width, 0.3f);
  }
  EXPECT_FLOAT_EQ(model.Elements[2].Length, 4);
  // Generated elements keep the sets of the line they come from.
  EXPECT_FLOAT_EQ(model.Elements[4].Sections[3].Depth, 0.5f);
  const KSection& i = model.Elements[5].Sections[1];
  EXPECT_EQ(i.Shape, kShapeI);
  EXPECT_FLOAT_EQ(i.Depth, 0.5f);
  EXPECT_FLOAT_EQ(i.TopFlangeWidth, 0.2f);
  EXPECT_FLOAT_EQ(i.TopFlangeThickness, 0.02f);
  EXPECT_FLOAT_EQ(i.Width, 0.01f);
  EXPECT_FLOAT_EQ(i.BottomFlangeWidth, 0.25f);
  EXPECT_FLOAT_EQ(i.BottomFlangeThickness, 0.03f);
  EXPECT_FLOAT_EQ(i.WebThicknessC, 0.01f);
  // The flanges differ here, 0.02 above and 0.03 below, which shows that this field takes the top
  // one.
  EXPECT_FLOAT_EQ(i.FlangeThicknessC, 0.02f);
}

TEST(Sap90Frames, EachShapeFillsItsFields) {
  struct Case {
    std::string set;
    KSection want;
  };
  // Starts from a default KSection and sets only the fields the shape uses, so the comparison
  // below also catches a reader that writes into a field of another shape.
  auto section = [](std::uint8_t shape, auto fill) {
    KSection s;
    s.Shape = shape;
    fill(s);
    return s;
  };
  const std::vector<Case> cases = {
      {"1 SH=R T=0.6,0.3", section(kShapeRectangle, [](KSection& s) { s.Depth = 0.6f; s.Width = 0.3f; })},
      {"1 SH=T T=0.5,0.8,0.1,0.25", section(kShapeT, [](KSection& s) {
         // T= for a T gives depth, flange width, flange thickness and web width, in that order.
         s.Depth = 0.5f; s.TopFlangeWidth = 0.8f; s.TopFlangeThickness = 0.1f; s.Width = 0.25f; })},
      {"1 SH=B T=0.6,0.4,0.02,0.015", section(kShapeBox, [](KSection& s) {
         // A box gives one flange thickness and one web thickness, and each must reach both of its
         // sides.
         s.Depth = 0.6f; s.Width = 0.4f; s.TopFlangeThickness = s.BottomFlangeThickness = 0.02f;
         s.BoxWeb = s.BoxWeb2 = 0.015f; })},
      {"1 SH=P T=0.3,0.01", section(kShapeRound, [](KSection& s) { s.OuterDiameter = 0.3f; s.WallThickness = 0.01f; })},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // M=1,1 puts the same set at both ends, and with NSEC=2 the ends are the only stations, so the
    // section must come through unchanged at each.
    const auto path = dir.Write("s.sap", "SYSTEM\nL=1\nJOINTS\n1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n\nFRAME\n"
                                         "NM=1 NL=0 NSEC=2\n" + c.set + "\n1 1 2 M=1,1\n");
    const Model model = ReadWholeModel(path);
    ASSERT_EQ(model.ElementCount(), 1u);
    for (int k = 1; k <= 2; ++k) {
      const KSection& s = model.Elements[1].Sections[k];
      EXPECT_EQ(s.Shape, c.want.Shape);
      EXPECT_FLOAT_EQ(s.Depth, c.want.Depth);
      EXPECT_FLOAT_EQ(s.Width, c.want.Width);
      EXPECT_FLOAT_EQ(s.TopFlangeWidth, c.want.TopFlangeWidth);
      EXPECT_FLOAT_EQ(s.TopFlangeThickness, c.want.TopFlangeThickness);
      EXPECT_FLOAT_EQ(s.BottomFlangeThickness, c.want.BottomFlangeThickness);
      EXPECT_FLOAT_EQ(s.BoxWeb, c.want.BoxWeb);
      EXPECT_FLOAT_EQ(s.BoxWeb2, c.want.BoxWeb2);
      EXPECT_FLOAT_EQ(s.OuterDiameter, c.want.OuterDiameter);
      EXPECT_FLOAT_EQ(s.WallThickness, c.want.WallThickness);
    }
  }
}

TEST(Sap90Frames, ABadSectionSetLeavesTheLaterSetsEmptyButKeepsTheElements) {
  ScopedNoticeRecorder notices;
  const auto path = Fixture("sap90_combo.sap");
  // Starts as true so that the false checked below can only have come from the frame reader.
  bool ok = true;
  const Model model = ReadWholeModel(path, &ok);
  EXPECT_FALSE(ok);  // element 2's "M=A,1"
  ASSERT_EQ(model.ElementCount(), 2u);
  const Kpt& e1 = model.Elements[1];
  // The two ends may use sets of different shapes: a T at the first station, a round section at
  // the last of three.
  EXPECT_EQ(e1.Sections[1].Shape, kShapeT);
  EXPECT_EQ(e1.Sections[3].Shape, kShapeRound);
  EXPECT_FLOAT_EQ(e1.Sections[3].OuterDiameter, 0.3f);
  // Element 2 is stored without sections.
  EXPECT_EQ(model.Elements[2].Number, 2u);
  EXPECT_FLOAT_EQ(model.Elements[2].Sections[1].Depth, 0);
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_EQ(notices.notices[0],
            "Lỗi đọc tệp tin " + path.string() + ", dòng 12: tiết diện \"4 SH=X T=0.3,0.3\"");
  EXPECT_EQ(notices.notices[1],
            "Lỗi đọc tệp tin " + path.string() + ", dòng 16: số hiệu tiết diện M= \"2 2 1 M=A,1\"");
}

TEST(Sap90Frames, GeneratedElementWithAMissingJointStopsTheBlock) {
  ScopedNoticeRecorder notices;
  TempFolder dir;
  const auto path = dir.Write("g.sap",
                              "SYSTEM\nL=1\nJOINTS\n1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n3 X=0 Y=0 Z=6\n\n"
                              "FRAME\nNM=1 NL=0 NSEC=3\n1 SH=R T=0.3,0.2\n1 1 2 M=1,1 G=5,1,1,1\n"
                              "9 1 3 M=1,1\n");
  bool ok = true;
  const Model model = ReadWholeModel(path, &ok);
  // The line's own element joins 1 and 2 and the first generated one joins 2 and 3. Element 9 is
  // not read although both its joints exist, because the fault ends the block.
  EXPECT_FALSE(ok);
  ASSERT_EQ(model.ElementCount(), 2u);  // 1 and the generated 2; 3 would need joint 4
  EXPECT_EQ(model.Elements[2].Number, 2u);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Lỗi đọc tệp tin " + path.string() +
                                    ", dòng 11: phần tử phát sinh 3 có nút không tồn tại");
}

// ---------------------------------------------------------------- forces

struct ForceRun {
  // Filled in step with elements: the same index in both is the same element.
  std::vector<std::string> labels;
  std::vector<ElementForceRecord> elements;
};

// Reads element after element until the reader returns false. It returns a value, so it can use
// only EXPECT checks; gtest's ASSERT macros need a void function.
ForceRun ReadAllForces(const std::filesystem::path& path, Model& model) {
  ForceRun run;
  ForceFile f;
  EXPECT_TRUE(f.Open(path.string()));
  while (ReadSap90ElementForces(model, f)) {
    run.labels.push_back(model.CombinationWork.ForceElementLabel);
    // The reader puts each element into the same CombinationWork, so the record must be copied
    // before the next call overwrites it.
    run.elements.push_back(model.CombinationWork);
    // Keeps a reader that never reports the end from looping for ever; the label check in the
    // calling test then fails.
    if (run.labels.size() > 100) break;
  }
  // Called again after the end, it finds nothing at once.
  EXPECT_FALSE(ReadSap90ElementForces(model, f));
  return run;
}

TEST(Sap90ElementForces, PlaneModelAcrossAPageBreak) {
  ScopedNoticeRecorder notices;
  Model model;
  // Kind, station count and case count must be set before the first call: they tell the reader
  // which components to take and how many rows to expect.
  model.ProblemKind = kProblemPlane;
  model.StationCount = 3;
  model.LoadCaseCount = 2;
  const ForceRun run = ReadAllForces(Fixture("sap90_plane.F3F"), model);
  // The third header has text after its dashes and is no header.
  ASSERT_EQ(run.labels, (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(notices.notices.empty());

  const ElementForceRecord& e1 = run.elements[0];
  // Indexed by station, then load case, then component, with slot 0 unused in the first two: 3
  // stations give size 4 and 2 cases give size 3.
  ASSERT_EQ(e1.ElementForceBuffer.size(), 4u);
  ASSERT_EQ(e1.ElementForceBuffer[1].size(), 3u);
  EXPECT_EQ(e1.ForceStationCount, 3);
  EXPECT_EQ(e1.StationPositions, (std::vector<float>{0, 0, 2, 4}));
  struct Cell {
    int station, lc, component;
    float value;
  };
  // N is filled at the two end stations and stays 0 at station 2, and a plane model leaves M11 at
  // 0.
  const std::vector<Cell> e1Cells = {
      {1, 1, kN, -10}, {3, 1, kN, -10.5f}, {1, 1, kQ22, 2}, {1, 1, kM33, -3}, {2, 1, kM33, 1},
      {3, 1, kM33, 5}, {1, 2, kN, -20},   {3, 2, kN, -21},   {2, 2, kQ22, 4}, {3, 2, kM33, 10},
      {2, 1, kN, 0},  {1, 1, kM11, 0}};
  for (const Cell& c : e1Cells) {
    SCOPED_TRACE(::testing::Message() << "station " << c.station << " case " << c.lc);
    EXPECT_FLOAT_EQ(e1.ElementForceBuffer[c.station][c.lc][c.component], c.value);
  }
  const ElementForceRecord& e2 = run.elements[1];
  EXPECT_EQ(e2.StationPositions, (std::vector<float>{0, 0, 3, 6}));
  const std::vector<Cell> e2Cells = {{1, 1, kN, 7},     {1, 1, kM33, -1.2f}, {2, 1, kQ22, 1.3f},
                                     {3, 1, kM33, 1.6f}, {3, 1, kN, 7.5f},    {3, 2, kN, 8.5f},
                                     {2, 2, kM33, 2.4f}};
  for (const Cell& c : e2Cells) {
    SCOPED_TRACE(::testing::Message() << "station " << c.station << " case " << c.lc);
    EXPECT_FLOAT_EQ(e2.ElementForceBuffer[c.station][c.lc][c.component], c.value);
  }
}

TEST(Sap90ElementForces, SpaceModelTakesAllSixComponents) {
  Model model;
  model.ProblemKind = kProblemSpace;
  model.StationCount = 2;
  model.LoadCaseCount = 1;
  const ForceRun run = ReadAllForces(Fixture("sap90_space.F3F"), model);
  ASSERT_EQ(run.labels, (std::vector<std::string>{"7"}));
  const auto& b = run.elements[0].ElementForceBuffer;
  // Whole rows are compared, so a swapped or missing component fails as well as a wrong value.
  EXPECT_EQ(b[1][1], (ForceRow{1, 2, -3, 3, 4, 0.25f}));
  EXPECT_EQ(b[2][1], (ForceRow{5, 6, -3.5f, 7, 8, 0.3f}));
  EXPECT_EQ(run.elements[0].StationPositions, (std::vector<float>{0, 0, 5}));
}

TEST(Sap90ElementForces, TrussModelSetsOnlyThePositions) {
  Model model;
  model.ProblemKind = kProblemTruss;
  model.StationCount = 2;
  model.LoadCaseCount = 1;
  // The same file as the space test, where this element has forces in all six components. Here the
  // row keeps its default, yet the element is still returned with its positions.
  const ForceRun run = ReadAllForces(Fixture("sap90_space.F3F"), model);
  ASSERT_EQ(run.labels.size(), 1u);
  EXPECT_EQ(run.elements[0].ElementForceBuffer[1][1], (ForceRow{}));
  EXPECT_EQ(run.elements[0].StationPositions, (std::vector<float>{0, 0, 5}));
}

TEST(Sap90ElementForces, OutputCutShortEndsWithAMessage) {
  ScopedNoticeRecorder notices;
  TempFolder dir;
  // A header, the load line and one station row, where StationCount asks for two. The file ends
  // inside the element, so the message gives its last line, 3.
  const auto path = dir.Write("cut.F3F", "   7 " + std::string(44, '-') + "\n LOAD 1 -3.00\n 0.0 1.0 2.0\n");
  Model model;
  model.ProblemKind = kProblemPlane;
  model.StationCount = 2;
  model.LoadCaseCount = 1;
  ForceFile f;
  ASSERT_TRUE(f.Open(path.string()));
  EXPECT_FALSE(ReadSap90ElementForces(model, f));
  EXPECT_FALSE(ReadSap90ElementForces(model, f));  // nothing more after a fault
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Tệp tin kết quả " + path.string() +
                                    ", cuối tệp tin (dòng 3): thiếu nội lực của phần tử 7.");
}

TEST(Sap90ElementForces, AValueThatIsNotANumberEndsTheReading) {
  ScopedNoticeRecorder notices;
  TempFolder dir;
  const auto path = dir.Write("bad.F3F", "   7 " + std::string(44, '-') +
                                             "\n LOAD 1 -3.00\n 0.0 1.0 2,5\n 5.0 1.0 2.0\n 5.0 -3.5\n");
  Model model;
  model.ProblemKind = kProblemPlane;
  model.StationCount = 2;
  model.LoadCaseCount = 1;
  ForceFile f;
  ASSERT_TRUE(f.Open(path.string()));
  EXPECT_FALSE(ReadSap90ElementForces(model, f));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Tệp tin kết quả " + path.string() +
                                    ", dòng 5: nội lực phần tử 7 không đọc được \"2,5\".");
}

}  // namespace
}  // namespace zeb
