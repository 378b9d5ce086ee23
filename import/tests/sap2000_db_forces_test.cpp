#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/notice.h"
#include "import/sap2000_db.h"
#include "import/tests/db_fixture.h"

namespace zeb {
namespace {

using testing::DbFixture;
using testing::Row;
using db::Param;

const std::vector<std::string> kFrameForceColumns = {"Frame", "Station", "OutputCase", "CaseType", "P",
                                                     "V2",    "V3",      "T",          "M2",       "M3"};

// Distinct values per element, station, case and component: V2 = 1, V3 = 2,
// P = 3, T = 4, M2 = 5, M3 = 6 in the units digit.
double Value(int frame, double station, int c, int component) {
  return frame * 10000 + station * 100 + c * 10 + component;
}

Row ForceRow_(int frame, double station, const char* outputCase, int c) {
  return Row{frame, station, outputCase, "LinStatic", Value(frame, station, c, 3), Value(frame, station, c, 1),
             Value(frame, station, c, 2), Value(frame, station, c, 4), Value(frame, station, c, 5),
             Value(frame, station, c, 6)};
}

// Joints 1..4; elements 1 and 2 of length 6, two stations, a rectangle
// 0.6 deep at station 1 and 0.3 at station 2; load cases DEAD and LIVE and
// one combination COMB1.
Model ForceModel() {
  Model m;
  for (std::uint32_t i = 1; i <= 8; ++i) {
    KNode n;
    n.Number = i;
    n.X = static_cast<float>(i);
    m.AppendNode(n);
  }
  for (std::uint32_t i = 1; i <= 2; ++i) {
    Kpt e;
    e.Number = i;
    e.JointI = i;
    e.JointJ = i + 1;
    e.Length = 6;
    e.StationCount = 2;
    e.Positions = {0, 0, 6};
    e.Sections.resize(3);
    e.Sections[1].Depth = 0.6f;
    e.Sections[1].Width = 0.3f;
    e.Sections[2].Depth = 0.3f;
    e.Sections[2].Width = 0.3f;
    m.AppendElement(e);
  }
  m.LoadCaseCount = 2;
  m.CombinationCount = 1;
  m.LoadCaseNames = {TLCom{}, TLCom{"DEAD", 0, 1}, TLCom{"LIVE", 0, 1}, TLCom{"COMB1", 1, 1}};
  return m;
}

void ExpectCell(const ForceRow& got, int frame, double station, int c) {
  // Q22, M33, N, Q33, M22, M11 from V2, M3, P, V3, M2, T.
  const int components[] = {1, 6, 3, 2, 5, 4};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(got[i], static_cast<float>(Value(frame, station, c, components[i])))
        << "frame " << frame << " station " << station << " case " << c << " component " << i;
  }
}

TEST(ReadSap2000FrameForces, StationsComeFromTheFirstCaseWhateverTheRowOrder) {
  const std::vector<Row> interleaved = {ForceRow_(1, 0, "DEAD", 1), ForceRow_(1, 0, "LIVE", 2),
                                        ForceRow_(1, 3, "DEAD", 1), ForceRow_(1, 3, "LIVE", 2),
                                        ForceRow_(1, 6, "DEAD", 1), ForceRow_(1, 6, "LIVE", 2)};
  const std::vector<Row> grouped = {ForceRow_(1, 0, "DEAD", 1), ForceRow_(1, 3, "DEAD", 1),
                                    ForceRow_(1, 6, "DEAD", 1), ForceRow_(1, 0, "LIVE", 2),
                                    ForceRow_(1, 3, "LIVE", 2), ForceRow_(1, 6, "LIVE", 2)};
  int i = 0;
  for (const auto& rows : {interleaved, grouped}) {
    DbFixture f("order" + std::to_string(i++));
    f.Table("Element Forces - Frames", kFrameForceColumns, rows);
    Model model = ForceModel();
    Sap2000DbResultReader reader(f.Path());
    std::uint32_t index = 99;
    ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 1, model, index));
    EXPECT_EQ(index, 0u);
    ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 0, model, index));
    EXPECT_EQ(index, 1u);
    const ElementForceRecord& w = model.CombinationWork;
    EXPECT_EQ(w.ForceElementLabel, "1");
    ASSERT_EQ(w.ForceStationCount, 3);
    EXPECT_EQ(w.StationPositions, (std::vector<float>{0, 0, 3, 6}));
    ASSERT_EQ(w.ElementForceBuffer.size(), 4u);
    ASSERT_EQ(w.ElementForceBuffer[1].size(), 4u);  // cases 1..3
    for (int k = 1; k <= 3; ++k) {
      for (int c = 1; c <= 2; ++c) ExpectCell(w.ElementForceBuffer[k][c], 1, (k - 1) * 3.0, c);
      EXPECT_EQ(w.ElementForceBuffer[k][3], ForceRow{});  // COMB1 not in the table
    }
    // The element now has the stations of the table.
    EXPECT_EQ(model.Elements[1].StationCount, 3);
    EXPECT_EQ(model.Elements[1].Positions, (std::vector<float>{0, 0, 3, 6}));
    EXPECT_FALSE(ReadSap2000V9FrameForces(reader, 0, model, index));
    EXPECT_FALSE(ReadSap2000V9FrameForces(reader, 0, model, index));  // and again
  }
}

TEST(ReadSap2000FrameForces, OtherCasesMatchStationsWithinATenThousandth) {
  ScopedNoticeRecorder notices;
  DbFixture f("tolerance");
  // MODAL is a case the case table names and no group combines: its rows
  // are passed over without a word.
  f.Table("Analysis Case Definitions", {"Case", "Type"},
          {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"MODAL", "LinModal"}});
  f.Table("Element Forces - Frames", kFrameForceColumns,
          {ForceRow_(1, 0, "DEAD", 1), ForceRow_(1, 3, "DEAD", 1), ForceRow_(1, 6, "DEAD", 1),
           ForceRow_(1, 0, "MODAL", 7), ForceRow_(1, 3.00005, "LIVE", 2), ForceRow_(1, 4.5, "LIVE", 2),
           ForceRow_(1, 6.002, "LIVE", 2), ForceRow_(1, 0, "COMB1", 3)});
  Model model = ForceModel();
  Sap2000DbResultReader reader(f.Path());
  std::uint32_t index = 0;
  ASSERT_TRUE(ReadSap2000V8FrameForces(reader, 1, model, index));
  ASSERT_TRUE(ReadSap2000V8FrameForces(reader, 0, model, index));
  const ElementForceRecord& w = model.CombinationWork;
  // 3.00005 is station 3; 4.5, which DEAD lacks, and 6.002, 2 mm past 6
  // (more than a ten-thousandth of the 6 m span, 0.6 mm), are stations of
  // their own: no LIVE row is lost.
  ASSERT_EQ(w.ForceStationCount, 5);
  EXPECT_EQ(w.StationPositions, (std::vector<float>{0, 0, 3, 4.5f, 6, 6.002f}));
  ExpectCell(w.ElementForceBuffer[2][2], 1, 3.00005, 2);
  ExpectCell(w.ElementForceBuffer[3][2], 1, 4.5, 2);
  EXPECT_EQ(w.ElementForceBuffer[3][1], ForceRow{});
  EXPECT_EQ(w.ElementForceBuffer[4][2], ForceRow{});
  ExpectCell(w.ElementForceBuffer[5][2], 1, 6.002, 2);
  ExpectCell(w.ElementForceBuffer[1][3], 1, 0, 3);
  // The cells a case lacks where it has rows elsewhere are told.
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Bảng Element Forces - Frames: 1 phần tử thanh thiếu kết quả "
                                                      "của một trường hợp tải tại một số mặt cắt (1); các giá trị "
                                                      "thiếu được lấy bằng 0."});
}

TEST(ReadSap2000FrameForces, ANonPrismaticElementKeepsItsTaperAtTheNewStations) {
  DbFixture f("taper");
  std::vector<Row> rows;
  for (double x : {0.0, 1.5, 3.0, 4.5, 6.0}) rows.push_back(ForceRow_(1, x, "DEAD", 1));
  f.Table("Element Forces - Frames", kFrameForceColumns, rows);
  Model model = ForceModel();
  Sap2000DbResultReader reader(f.Path());
  std::uint32_t index = 0;
  ASSERT_TRUE(reader.ReadFrameForces(true, 1, model, index));
  ASSERT_TRUE(reader.ReadFrameForces(true, 0, model, index));
  const Kpt& e = model.Elements[1];
  ASSERT_EQ(e.StationCount, 5);
  const float depths[] = {0.6f, 0.525f, 0.45f, 0.375f, 0.3f};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(e.Sections[k].Depth, depths[k - 1], 1e-6) << k;
    EXPECT_FLOAT_EQ(e.Sections[k].Width, 0.3f);
  }
}

TEST(ReadSap2000FrameForces, RowsOfUnknownElementsArePassedOverAndReportedOnce) {
  DbFixture f("unknown");
  f.Table("Element Forces - Frames", kFrameForceColumns,
          {ForceRow_(1, 0, "DEAD", 1), ForceRow_(1, 0, "LIVE", 2), ForceRow_(1, 6, "DEAD", 1),
           ForceRow_(1, 6, "LIVE", 2), ForceRow_(7, 0, "DEAD", 1), ForceRow_(7, 6, "DEAD", 1),
           ForceRow_(8, 0, "DEAD", 1), ForceRow_(2, 0, "DEAD", 1), ForceRow_(2, 6, "DEAD", 1)});
  Model model = ForceModel();
  Sap2000DbResultReader reader(f.Path());
  ScopedNoticeRecorder notices;
  std::uint32_t index = 0;
  ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 1, model, index));
  ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 0, model, index));
  EXPECT_EQ(index, 1u);
  // Element 2 comes after the rows of 7 and 8, which the model lacks.
  ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 0, model, index));
  EXPECT_EQ(index, 2u);
  const ElementForceRecord& w = model.CombinationWork;
  EXPECT_EQ(w.ForceElementLabel, "2");
  ASSERT_EQ(w.ForceStationCount, 2);
  ExpectCell(w.ElementForceBuffer[2][1], 2, 6, 1);
  // Element 1's LIVE forces do not stay in the cells element 2 has no rows for.
  EXPECT_EQ(w.ElementForceBuffer[1][2], ForceRow{});
  EXPECT_FALSE(ReadSap2000V9FrameForces(reader, 0, model, index));
  // Once, when the table has been read; element 2's LIVE, which has no row
  // though element 1's has, is named too (it reads 0).
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{"Bảng Element Forces - Frames thiếu dòng kết quả của trường hợp tải: LIVE tại "
                                      "phần tử 2. Các giá trị thiếu được lấy bằng 0; hãy xuất lại bảng này đầy đủ.",
                                      "Bảng Element Forces - Frames có kết quả của 2 phần tử thanh không có trong sơ "
                                      "đồ (7, 8); các kết quả này không được đọc."}));
}

TEST(ReadSap2000FrameForces, MissingTableAndBadValues) {
  struct Case {
    bool v9;
    std::vector<Row> rows;  // empty: no table at all
    std::vector<std::string> notices;
  } cases[] = {
      {false, {}, {"Chưa xuất dữ l iẹu Element Forces - Frames ra MDB"}},
      {true, {}, {"Chưa xuất dữ liệu Element Forces - Frames ra MDB."}},
      {true,
       {ForceRow_(1, 0, "DEAD", 1),
        Row{1, 6.0, "DEAD", "LinStatic", 1.0, "1.5.2", 0.0, 0.0, 0.0, 0.0}},
       {"Sai kiểu dữ liệu: bảng Element Forces - Frames, dòng 2, cột V2, giá trị \"1.5.2\". Dừng đọc bảng này."}},
      {true,
       {ForceRow_(1, 0, "DEAD", 1), Row{"F1", 6.0, "DEAD", "LinStatic", 1.0, 1.0, 0.0, 0.0, 0.0, 0.0}},
       {"Sai kiểu dữ liệu: bảng Element Forces - Frames, dòng 2, cột Frame, giá trị \"F1\". Dừng đọc bảng này."}},
  };
  int i = 0;
  for (const Case& c : cases) {
    DbFixture f("missing_forces" + std::to_string(i++));
    if (c.rows.empty()) f.Table("Joint Reactions", {"Joint"}, {});
    else f.Table("Element Forces - Frames", kFrameForceColumns, c.rows);
    Model model = ForceModel();
    Sap2000DbResultReader reader(f.Path());
    ScopedNoticeRecorder notices;
    std::uint32_t index = 0;
    bool opened = reader.ReadFrameForces(c.v9, 1, model, index);
    EXPECT_EQ(opened, !c.rows.empty());
    EXPECT_FALSE(reader.ReadFrameForces(c.v9, 0, model, index));
    EXPECT_EQ(notices.notices, c.notices);
  }
}

TEST(ReadSap2000DbJointReactions, OneJointPerCallAndTheEndOfTheTable) {
  const std::vector<std::string> columns = {"Joint", "OutputCase", "CaseType", "F1", "F2", "F3", "M1", "M2", "M3"};
  auto row = [](int joint, const char* c, int k) {
    return Row{joint, c, "LinStatic", joint * 100.0 + k * 10 + 1, joint * 100.0 + k * 10 + 2,
               joint * 100.0 + k * 10 + 3, joint * 100.0 + k * 10 + 4, joint * 100.0 + k * 10 + 5,
               joint * 100.0 + k * 10 + 6};
  };
  DbFixture f("reactions");
  f.Table("Analysis Case Definitions", {"Case", "Type"},
          {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"MODAL", "LinModal"}});
  f.Table("Joint Reactions", columns,
          {row(1, "DEAD", 1), row(1, "LIVE", 2), row(40, "DEAD", 1), row(3, "DEAD", 1), row(3, "MODAL", 9),
           row(5, "LIVE", 2)});
  Model model = ForceModel();
  Sap2000DbResultReader reader(f.Path());
  ScopedNoticeRecorder notices;
  bool end = false;
  std::uint32_t joint = 0;
  ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 1, model, end, joint));
  end = false;
  struct Step {
    std::uint32_t joint;
    bool end;
  } steps[] = {{1, false}, {3, false}, {5, true}};
  for (const Step& s : steps) {
    ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 2, model, end, joint));
    EXPECT_EQ(joint, s.joint);
    EXPECT_EQ(end, s.end);
    EXPECT_EQ(model.JointReactionBuffer.JointLabel, std::to_string(s.joint));
  }
  const auto& r = model.JointReactionBuffer.JointReactions;
  EXPECT_EQ(r[2], (ReactionRow{521, 522, 523, 524, 525, 526}));
  EXPECT_EQ(r[1], ReactionRow{});  // joint 5 has no DEAD row: told, with joint 3's missing LIVE row
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{"Bảng Joint Reactions thiếu dòng kết quả của trường hợp tải: DEAD tại nút 5; "
                                      "LIVE tại nút 3. Các giá trị thiếu được lấy bằng 0; hãy xuất lại bảng này đầy "
                                      "đủ.",
                                      "Bảng Joint Reactions có kết quả của 1 nút không có trong sơ đồ (40); các kết "
                                      "quả này không được đọc."}));
  EXPECT_FALSE(ReadSap2000DbJointReactions(reader, 2, model, end, joint));

  DbFixture none("no_reactions");
  none.Table("Element Forces - Frames", {"Frame"}, {});
  Sap2000DbResultReader missing(none.Path());
  ScopedNoticeRecorder more;
  EXPECT_FALSE(ReadSap2000DbJointReactions(missing, 1, model, end, joint));
  EXPECT_EQ(more.notices, std::vector<std::string>{"Chưa xuất dữ liệu Joint Reactions ra MDB."});
}

TEST(ReadSap2000DbJointReactions, ACaseWrittenTwiceForAJointIsTold) {
  // An envelope combination is written as a Max and a Min row per joint:
  // FZ 30 and 10 T. One cell per joint and case holds only one of them, so
  // the other is told, never left out in silence; a joint with one row per
  // case is not named.
  const std::vector<std::string> columns = {"Joint", "OutputCase", "CaseType", "StepType", "F1", "F2", "F3",
                                            "M1",    "M2",         "M3"};
  const std::vector<Row> rows = {Row{1, "DEAD", "LinStatic", "", 0.0, 0.0, 6.0, 0.0, 0.0, 0.0},
                                 Row{1, "COMB1", "Combination", "Max", 0.0, 0.0, 30.0, 0.0, 0.0, 0.0},
                                 Row{1, "COMB1", "Combination", "Min", 0.0, 0.0, 10.0, 0.0, 0.0, 0.0},
                                 Row{3, "DEAD", "LinStatic", "", 0.0, 0.0, 4.0, 0.0, 0.0, 0.0},
                                 Row{3, "COMB1", "Combination", "", 0.0, 0.0, 8.0, 0.0, 0.0, 0.0}};
  // As listed (by joint), by case, reversed, and the Min row first.
  const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4}, {0, 3, 1, 2, 4}, {4, 3, 2, 1, 0}, {2, 0, 3, 1, 4}};
  int i = 0;
  for (const auto& order : orders) {
    SCOPED_TRACE(i);
    std::vector<Row> table;
    for (int k : order) table.push_back(rows[static_cast<std::size_t>(k)]);
    DbFixture f("envelope" + std::to_string(i++));
    f.Table("Joint Reactions", columns, table);
    Model model = ForceModel();
    Sap2000DbResultReader reader(f.Path());
    ScopedNoticeRecorder notices;
    bool end = false;
    std::uint32_t joint = 0;
    ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 1, model, end, joint));
    for (int call = 0; call < 2; ++call) {
      ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 2, model, end, joint));
      if (joint == 3) {
        EXPECT_EQ(model.JointReactionBuffer.JointReactions[3][2], 8.0f);
      }
    }
    EXPECT_EQ(notices.notices,
              std::vector<std::string>{"Bảng Joint Reactions có 1 nút với hơn một dòng kết quả của cùng một trường "
                                       "hợp tải (1); chỉ dòng sau cùng được đọc."});
  }
}

TEST(ReadSap2000DbShellForces, RowsFillTheCornersTheirJointsName) {
  const std::vector<std::string> columns = {"Area", "AreaElem", "Joint", "OutputCase", "F11", "F22",
                                            "F12",  "M11",      "M22",   "M12",        "V13"};
  auto row = [](int area, int joint, const char* c) {
    return Row{area, area, std::to_string(joint), c, joint + 0.1, joint + 0.2, joint + 0.3, joint + 0.4,
               joint + 0.5, joint + 0.6, 99.0};
  };
  DbFixture f("shell_forces");
  f.Table("Element Forces - Area Shells", columns,
          {row(1, 5, "DEAD"), row(1, 6, "DEAD"), row(1, 7, "DEAD"), row(1, 8, "DEAD"), row(1, 9, "DEAD"),
           row(1, 5, "LIVE"), row(2, 5, "DEAD")});
  Model model = ForceModel();
  KShell s;
  s.Number = 1;
  s.CornerCount = 4;
  s.Corners = {0, 5, 6, 7, 8};
  model.AppendShell(s);
  Sap2000DbResultReader reader(f.Path());
  ScopedNoticeRecorder notices;
  std::uint32_t index = 0;
  ASSERT_TRUE(ReadSap2000V9ShellForces(reader, 1, model, index));
  ASSERT_TRUE(ReadSap2000V9ShellForces(reader, 0, model, index));
  EXPECT_EQ(index, 1u);
  const ShellForceRecord& b = model.ShellForceBuffer;
  EXPECT_EQ(b.ShellLabel, "1");
  EXPECT_EQ(b.ShellCornerCount, 4);
  EXPECT_EQ(b.ShellCorners, (std::array<std::uint32_t, 5>{0, 5, 6, 7, 8}));
  for (int corner = 1; corner <= 4; ++corner) {
    const float j = static_cast<float>(corner + 4);
    EXPECT_FLOAT_EQ(b.ShellForces[corner][1][0], j + 0.1f);
    EXPECT_FLOAT_EQ(b.ShellForces[corner][1][5], j + 0.6f);
    EXPECT_FLOAT_EQ(b.ShellForces[corner][1][6], 0.0f);  // V13 is not read
  }
  EXPECT_FLOAT_EQ(b.ShellForces[1][2][2], 5.3f);
  EXPECT_FLOAT_EQ(b.ShellForces[2][2][2], 0.0f);
  // One call per shell of the model. The whole table is read at the first
  // shell (its rows may be listed by case), so area 2, which the model does
  // not hold, is told as the frame reader tells a member it does not hold.
  EXPECT_FALSE(ReadSap2000V9ShellForces(reader, 0, model, index));
  // LIVE is written at corner 1 (joint 5: F22 5.2) alone, so corners 2-4
  // read 0: told with the shell. Before, shell 1 being the only shell, LIVE
  // was whole on none and nothing was said.
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{"Bảng Element Forces - Area Shells thiếu dòng kết quả của trường hợp tải: LIVE "
                                      "tại tấm 1. Các giá trị thiếu được lấy bằng 0; hãy xuất lại bảng này đầy đủ.",
                                      "Bảng Element Forces - Area Shells có kết quả của 1 phần tử "
                                      "tấm không có trong sơ đồ (2); các kết quả này không được đọc."}));

  DbFixture none("no_shell_forces");
  none.Table("Element Forces - Frames", {"Frame"}, {});
  Sap2000DbResultReader missing(none.Path());
  ScopedNoticeRecorder more;
  EXPECT_FALSE(ReadSap2000V8ShellForces(missing, 1, model, index));
  EXPECT_EQ(more.notices, std::vector<std::string>{"Chưa xuất dữ liệu Element Forces - Area Shells ra MDB."});
}

TEST(ReadSap2000DbShellForces, CasesBeyondTheBufferAreLeftOutWithANotice) {
  DbFixture f("shell_forces_many");
  f.Table("Element Forces - Area Shells", {"Area", "Joint", "OutputCase", "F11", "F22", "F12", "M11", "M22", "M12"},
          {Row{1, 5.0, "C29", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, Row{1, 5.0, "C28", 2.0, 2.0, 2.0, 2.0, 2.0, 2.0}});
  Model model = ForceModel();
  model.LoadCaseCount = 29;
  model.CombinationCount = 0;
  model.LoadCaseNames.assign(1, TLCom{});
  for (int c = 1; c <= 29; ++c) model.LoadCaseNames.push_back(TLCom{"C" + std::to_string(c), 0, 1});
  KShell s;
  s.Number = 1;
  s.CornerCount = 3;
  s.Corners = {0, 5, 6, 7, 0};
  model.AppendShell(s);
  Sap2000DbResultReader reader(f.Path());
  ScopedNoticeRecorder notices;
  std::uint32_t index = 0;
  ASSERT_TRUE(reader.ReadShellForces(1, model, index));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("28"), std::string::npos);
  ASSERT_TRUE(reader.ReadShellForces(0, model, index));
  EXPECT_FLOAT_EQ(model.ShellForceBuffer.ShellForces[1][28][0], 2.0f);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

const std::vector<std::string> kStepReactionColumns = {"Joint", "OutputCase", "CaseType", "StepType", "F1", "F2",
                                                       "F3",    "M1",         "M2",       "M3"};

// A reaction row of joint 1, F3 only; a null step for a case with one value.
Row Reaction(const char* outputCase, const char* type, db::Param step, double f3) {
  return Row{1, outputCase, type, std::move(step), 0.0, 0.0, f3, 0.0, 0.0, 0.0};
}

std::vector<std::string> CaseNames(const Model& model) {
  std::vector<std::string> names;
  for (std::size_t c = 1; c < model.LoadCaseNames.size(); ++c) names.push_back(model.LoadCaseNames[c].Name);
  return names;
}

// The joint reactions read as the opening reads them, both passes.
void ReadReactions(DbFixture& f, Model& model) {
  Sap2000DbResultReader reader(f.Path());
  bool end = false;
  std::uint32_t joint = 0;
  ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 1, model, end, joint));
  ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 2, model, end, joint));
}

// Reads the first element's frame forces from the export as the
// combination calls the reader: the call that opens the table, then one
// that reads.
void ReadFrameForces(DbFixture& f, Model& model) {
  Sap2000DbResultReader reader(f.Path());
  std::uint32_t index = 0;
  ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 1, model, index));
  ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 0, model, index));
}

// SAP2000 writes an envelope's reactions as a Max and a Min row per joint
// (StepType): ENV of DEAD (F3 13.2) and COMB1 (F3 26.4). Before, the later
// row overwrote the first, and the joint was told only as a case written
// twice. A spectrum's Max row alone (F3 3.0) gives its Min as -3.0.
TEST(ReadSap2000DbJointReactions, AnEnvelopesMaxAndMinRowsAreItsTwoExtremesInEitherOrder) {
  for (bool minFirst : {false, true}) {
    SCOPED_TRACE(minFirst ? "Min first" : "Max first");
    const Row up = Reaction("ENV", "Combination", "Max", 26.4);
    const Row down = Reaction("ENV", "Combination", "Min", 13.2);
    DbFixture f(minFirst ? "reactions_env_min" : "reactions_env_max");
    f.Table("Analysis Case Definitions", {"Case", "Type"},
            {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"SPECX", "LinRespSpec"}});
    f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
            {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2},
             Row{"ENV", "Envelope", "DEAD", 1.0}, Row{"ENV", "Envelope", "COMB1", 1.0}});
    f.Table("Joint Reactions", kStepReactionColumns,
            {Reaction("DEAD", "LinStatic", db::Param(), 13.2), minFirst ? down : up, minFirst ? up : down,
             Reaction("SPECX", "LinRespSpec", "Max", 3.0)});
    Model model = ForceModel();
    ScopedNoticeRecorder notices;
    {
      auto database = f.Open();
      ASSERT_TRUE(ReadSap2000V9LoadCases(*database, model));
    }
    // ENV keeps its number as its Max; its Min and the spectrum follow the
    // combinations, so no entry a project file types by number moves.
    ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "ENV Max", "ENV Min", "SPECX Max",
                                                          "SPECX Min"}));
    ReadReactions(f, model);
    const auto& r = model.JointReactionBuffer.JointReactions;
    EXPECT_FLOAT_EQ(r[4][2], 26.4f);  // ENV Max
    EXPECT_FLOAT_EQ(r[5][2], 13.2f);  // ENV Min
    EXPECT_FLOAT_EQ(r[6][2], 3.0f);   // SPECX Max
    EXPECT_FLOAT_EQ(r[7][2], -3.0f);  // SPECX Min: the other sign
    for (const std::string& n : notices.notices) EXPECT_EQ(n.find("chỉ dòng sau cùng"), std::string::npos) << n;
  }
}

// A row whose case the list lacks (DEAD renamed on its rows) is told with
// the case and the table. Before, it was dropped without a word.
TEST(ReadSap2000FrameForces, RowsOfACaseTheListLacksAreToldWithTheCaseAndTable) {
  DbFixture f("renamed");
  f.Table("Analysis Case Definitions", {"Case", "Type"}, {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}});
  f.Table("Element Forces - Frames", kFrameForceColumns,
          {ForceRow_(1, 0, "DEAD1", 1), ForceRow_(1, 6, "DEAD1", 1), ForceRow_(1, 0, "LIVE", 2),
           ForceRow_(1, 6, "LIVE", 2)});
  Model model = ForceModel();
  ScopedNoticeRecorder notices;
  ASSERT_NO_FATAL_FAILURE(ReadFrameForces(f, model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Bảng Element Forces - Frames có kết quả của trường hợp tải "
                                                      "không có trong danh sách trường hợp tải (DEAD1); các dòng "
                                                      "này không được đọc."});
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A SAP2000 V8 database lists its static load cases in "Load Case
// Definitions", which names no spectrum; its result rows name their case's
// type in CaseType, as V9's do. SPECX, written as LinRespSpec rows with
// StepType Max (F3 3.0 at joint 1), is read as V9 reads it: SPECX Max 3.0
// and SPECX Min -3.0 after the combinations, in either row order. Before,
// its rows were only told as a case the list lacks and the support carried
// no spectrum.
TEST(ReadSap2000DbJointReactions, AV8SpectrumIsReadAsItsTwoExtremesFromItsRowsCaseType) {
  for (bool spectrumFirst : {false, true}) {
    SCOPED_TRACE(spectrumFirst ? "SPECX first" : "SPECX last");
    const Row dead = Reaction("DEAD", "LinStatic", db::Param(), 13.2);
    const Row spec = Reaction("SPECX", "LinRespSpec", "Max", 3.0);
    DbFixture f(spectrumFirst ? "reactions_v8_spec_first" : "reactions_v8_spec_last");
    f.Table("Load Case Definitions", {"LoadCase", "DesignType", "SelfWtMult"},
            {Row{"DEAD", "DEAD", 1.0}, Row{"LIVE", "LIVE", 0.0}});
    f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
            {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2}});
    f.Table("Joint Reactions", kStepReactionColumns,
            {spectrumFirst ? spec : dead, Reaction("LIVE", "LinStatic", db::Param(), 6.0), spectrumFirst ? dead : spec});
    Model model = ForceModel();
    ScopedNoticeRecorder notices;
    {
      auto database = f.Open();
      ASSERT_TRUE(ReadSap2000V8LoadCases(*database, model));
    }
    ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "SPECX Max", "SPECX Min"}));
    ReadReactions(f, model);
    const auto& r = model.JointReactionBuffer.JointReactions;
    EXPECT_FLOAT_EQ(r[1][2], 13.2f);  // DEAD
    EXPECT_FLOAT_EQ(r[2][2], 6.0f);   // LIVE
    EXPECT_FLOAT_EQ(r[4][2], 3.0f);   // SPECX Max
    EXPECT_FLOAT_EQ(r[5][2], -3.0f);  // SPECX Min: the other sign
    for (const std::string& n : notices.notices) EXPECT_EQ(n.find("SPECX); các dòng"), std::string::npos) << n;
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Two plates side by side, shells 1 (corners 5 6 7 8) and 2 (corners 6 3 4 7),
// M11 written by SAP2000 at every corner, the other components 0: DEAD
// 1.20 T·m/m, LIVE 0.60, COMB1 = 1.1 DEAD + 1.2 LIVE = 1.32 + 0.72 = 2.04,
// and an envelope ENV of DEAD and COMB1 as its two rows, StepType Max 2.04
// and Min 1.20. A table sorted by load case, or by joint (Min before Max),
// holds a shell's rows apart; each shell must still take every case at all
// four corners. Before, a table sorted by case gave each shell its DEAD rows
// only, LIVE, COMB1 and ENV 0 (2.04 became 0), without a word.
TEST(ReadSap2000DbShellForces, EachShellTakesEveryCaseWhateverTheRowOrder) {
  const std::vector<std::string> columns = {"Area", "Joint", "OutputCase", "StepType", "F11",
                                            "F22",  "F12",   "M11",        "M22",      "M12"};
  const std::array<std::array<int, 4>, 3> corners = {{{0, 0, 0, 0}, {5, 6, 7, 8}, {6, 3, 4, 7}}};
  struct Written {
    const char* name;
    const char* step;  // nullptr: no step
    double m11;
    int entry;  // in the model's list
  };
  const std::vector<Written> written = {{"DEAD", nullptr, 1.20, 1}, {"LIVE", nullptr, 0.60, 2},
                                        {"COMB1", nullptr, 2.04, 3}, {"ENV", "Max", 2.04, 4},
                                        {"ENV", "Min", 1.20, 5}};
  auto row = [](int area, int joint, const Written& w) {
    return Row{area, static_cast<double>(joint), w.name, w.step ? db::Param(w.step) : db::Param(),
               0.0, 0.0, 0.0, w.m11, 0.0, 0.0};
  };
  std::vector<Row> byArea, byCase, byJoint;
  for (int area = 1; area <= 2; ++area)
    for (const Written& w : written)
      for (int k = 0; k < 4; ++k) byArea.push_back(row(area, corners[area][k], w));
  for (const Written& w : written)
    for (int area = 1; area <= 2; ++area)
      for (int k = 0; k < 4; ++k) byCase.push_back(row(area, corners[area][k], w));
  for (int k = 0; k < 4; ++k)
    for (int area = 1; area <= 2; ++area)
      for (auto w = written.rbegin(); w != written.rend(); ++w) byJoint.push_back(row(area, corners[area][k], *w));
  int order = 0;
  for (const auto* rows : {&byArea, &byCase, &byJoint}) {
    SCOPED_TRACE("row order " + std::to_string(order));
    DbFixture f("shell_forces_order_" + std::to_string(order++));
    f.Table("Element Forces - Area Shells", columns, *rows);
    Model model = ForceModel();
    model.LoadCaseNames.push_back(TLCom{"ENV Max", 1, 1});
    model.LoadCaseNames.push_back(TLCom{"ENV Min", 1, 1});
    model.CombinationCount = 3;
    for (std::uint32_t area = 1; area <= 2; ++area) {
      KShell s;
      s.Number = area;
      s.CornerCount = 4;
      for (int k = 0; k < 4; ++k) s.Corners[k + 1] = static_cast<std::uint32_t>(corners[area][k]);
      model.AppendShell(s);
    }
    Sap2000DbResultReader reader(f.Path());
    ScopedNoticeRecorder notices;
    std::uint32_t index = 0;
    ASSERT_TRUE(ReadSap2000V9ShellForces(reader, 1, model, index));
    std::vector<std::uint32_t> delivered;
    while (ReadSap2000V9ShellForces(reader, 0, model, index)) {
      delivered.push_back(index);
      const ShellForceRecord& b = model.ShellForceBuffer;
      for (int corner = 1; corner <= 4; ++corner) {
        EXPECT_EQ(b.ShellCorners[corner], static_cast<std::uint32_t>(corners[index][corner - 1]));
        for (const Written& w : written) {
          EXPECT_NEAR(b.ShellForces[corner][w.entry][3], w.m11, 1e-6)
              << "shell " << index << " corner " << corner << " " << w.name << (w.step ? w.step : "");
        }
      }
    }
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, (std::vector<std::uint32_t>{1, 2}));  // each shell once
    EXPECT_TRUE(notices.notices.empty());
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Only the cases that give no forces (modal, buckling) are passed over in
// silence. A static case the case table names but the
// model's list lacks (WIND, analysed after the list was read) and a
// nonlinear static case (PDEAD, dead load with P-delta, whose forces are
// loads like DEAD's) carry forces the design must hold: their rows are told
// with the case and the table. Before, both were dropped without a word
// because the case table names them; DEAD and LIVE are read as before
// (DEAD M3 at station 0 of frame 1 = 10000 + 0 + 10 + 6 = 10016).
TEST(ReadSap2000FrameForces, RowsOfAStaticCaseTheListLacksAreToldThoughTheCaseTableNamesThem) {
  DbFixture f("named_but_not_listed");
  f.Table("Analysis Case Definitions", {"Case", "Type"},
          {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"WIND", "LinStatic"}, Row{"PDEAD", "NonStatic"},
           Row{"MODAL", "LinModal"}, Row{"TH", "LinModHist"}});
  f.Table("Element Forces - Frames", kFrameForceColumns,
          {ForceRow_(1, 0, "DEAD", 1), ForceRow_(1, 6, "DEAD", 1), ForceRow_(1, 0, "LIVE", 2),
           ForceRow_(1, 6, "LIVE", 2), ForceRow_(1, 0, "WIND", 4), ForceRow_(1, 6, "WIND", 4),
           ForceRow_(1, 0, "PDEAD", 5), ForceRow_(1, 6, "PDEAD", 5), ForceRow_(1, 0, "MODAL", 6),
           ForceRow_(1, 0, "TH", 7)});
  Model model = ForceModel();
  ScopedNoticeRecorder notices;
  ASSERT_NO_FATAL_FAILURE(ReadFrameForces(f, model));
  EXPECT_FLOAT_EQ(model.CombinationWork.ElementForceBuffer[1][1][1], 10016.0f);
  // TH, a time history, is read as its two extremes when the case list is
  // read from the case table; this list, made by hand, lacks it, so its row
  // is told like WIND's.
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Bảng Element Forces - Frames có kết quả của trường hợp tải "
                                                      "không có trong danh sách trường hợp tải (PDEAD, TH, WIND); các "
                                                      "dòng này không được đọc."});
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Every Type word of the case table, read as SAP2000 V9/10 (and a later
// version, which exports the same tables) writes it, and as V8 writes the
// same case on its rows' CaseType. A time history THX written as its Max and
// Min rows at joint 1 (F3 +9 and -9) is a case of two extremes: "THX Max" 9
// and "THX Min" -9 after the combinations, as a spectrum is. Before, every
// time-history type was passed over in silence (no case, no word) where a
// NonStatic case in the same file was told. A word this program does not
// know (LinStatiX, empty) is told by case and word when the cases are read,
// and its rows by case and table; a modal case gives no forces and is
// passed over without a word.
TEST(ReadSap2000DbJointReactions, EveryCaseTypeIsReadAsTwoExtremesOrToldByName) {
  enum Outcome { kTwoExtremes, kToldUnknown, kToldRows, kSilent };
  const struct {
    const char* type;
    Outcome outcome;
  } types[] = {
      {"LinModHist", kTwoExtremes}, {"NonModHist", kTwoExtremes}, {"LinDirHist", kTwoExtremes},
      {"NonDirHist", kTwoExtremes}, {"LinStatiX", kToldUnknown},  {"", kToldUnknown},
      {"NonStatic", kToldRows},     {"LinMoving", kToldRows},     {"LinModal", kSilent},
  };
  int i = 0;
  for (const auto& t : types) {
    for (const bool v8 : {false, true}) {
      SCOPED_TRACE(std::string(v8 ? "V8 " : "V9 ") + t.type);
      DbFixture f("case_type" + std::to_string(i++));
      if (v8) {
        f.Table("Load Case Definitions", {"LoadCase", "DesignType", "SelfWtMult"},
                {Row{"DEAD", "DEAD", 1.0}, Row{"LIVE", "LIVE", 0.0}});
      } else {
        f.Table("Analysis Case Definitions", {"Case", "Type"},
                {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"THX", t.type}});
      }
      f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
              {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2}});
      f.Table("Joint Reactions", kStepReactionColumns,
              {Reaction("DEAD", "LinStatic", db::Param(), 13.2), Reaction("LIVE", "LinStatic", db::Param(), 6.0),
               Reaction("THX", t.type, "Max", 9.0), Reaction("THX", t.type, "Min", -9.0)});
      Model model = ForceModel();
      ScopedNoticeRecorder notices;
      {
        auto database = f.Open();
        ASSERT_TRUE(v8 ? ReadSap2000V8LoadCases(*database, model) : ReadSap2000V9LoadCases(*database, model));
      }
      const std::size_t caseNotices = notices.notices.size();
      ReadReactions(f, model);
      const auto& r = model.JointReactionBuffer.JointReactions;
      EXPECT_FLOAT_EQ(r[1][2], 13.2f);  // DEAD as written
      EXPECT_FLOAT_EQ(r[2][2], 6.0f);   // LIVE as written
      const auto told = [&](const std::string& part) {
        for (const std::string& n : notices.notices)
          if (n.find(part) != std::string::npos) return true;
        return false;
      };
      const bool rowsTold = told("(THX); các dòng này không được đọc");
      if (t.outcome == kTwoExtremes) {
        ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "THX Max", "THX Min"}));
        EXPECT_FLOAT_EQ(r[4][2], 9.0f);   // THX Max
        EXPECT_FLOAT_EQ(r[5][2], -9.0f);  // THX Min
        EXPECT_FALSE(rowsTold);
        continue;
      }
      ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "COMB1"}));
      if (t.outcome == kSilent) {
        EXPECT_TRUE(notices.notices.empty());
        continue;
      }
      // The rows are told with the case and the table.
      EXPECT_TRUE(rowsTold);
      // An unknown word is told when the V9 case table is read, by case and word.
      if (t.outcome == kToldUnknown && !v8) {
        ASSERT_GE(caseNotices, 1u);
        EXPECT_NE(notices.notices[0].find(std::string("THX (\"") + t.type + "\")"), std::string::npos)
            << notices.notices[0];
      }
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Two supports, 1 and 2, under DEAD (F3 13.2 and 11.28 T), LIVE (6.0 and
// 4.56) and COMB1 = 1.1 DEAD + 1.2 LIVE (joint 1: 14.52 + 7.2 = 21.72;
// joint 2: 12.408 + 5.472 = 17.88), each row deleted in turn. The row's
// case and joint are told with the table, and every other row reads as
// written. Before, the foundation under the missing row took 0 for that
// case (joint 1's COMB1 21.72 -> 0) with no word, where a missing force row
// is told.
TEST(ReadSap2000DbJointReactions, AMissingRowIsToldByCaseTableAndJoint) {
  const char* cases[] = {"DEAD", "LIVE", "COMB1"};
  const double f3[2][3] = {{13.2, 6.0, 21.72}, {11.28, 4.56, 17.88}};
  for (int missing = 0; missing < 6; ++missing) {
    const int mj = missing / 3, mc = missing % 3;
    SCOPED_TRACE(std::string(cases[mc]) + " at joint " + std::to_string(mj + 1));
    std::vector<Row> rows;
    for (int j = 0; j < 2; ++j) {
      for (int c = 0; c < 3; ++c) {
        if (j == mj && c == mc) continue;
        rows.push_back(Row{j + 1, cases[c], c == 2 ? "Combination" : "LinStatic", db::Param(), 0.0, 0.0, f3[j][c],
                           0.0, 0.0, 0.0});
      }
    }
    DbFixture f("reaction_missing" + std::to_string(missing));
    f.Table("Joint Reactions", kStepReactionColumns, rows);
    Model model = ForceModel();
    ScopedNoticeRecorder notices;
    Sap2000DbResultReader reader(f.Path());
    bool end = false;
    std::uint32_t joint = 0;
    ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 1, model, end, joint));
    for (int j = 0; j < 2; ++j) {
      ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 2, model, end, joint));
      const auto& r = model.JointReactionBuffer.JointReactions;
      const int number = std::stoi(model.JointReactionBuffer.JointLabel);
      for (int c = 0; c < 3; ++c) {
        const bool gone = number == mj + 1 && c == mc;
        EXPECT_FLOAT_EQ(r[static_cast<std::size_t>(c + 1)][2], gone ? 0.0f : static_cast<float>(f3[number - 1][c]))
            << "joint " << number << " " << cases[c];
      }
    }
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find("Bảng Joint Reactions thiếu dòng kết quả của trường hợp tải: " +
                                      std::string(cases[mc]) + " tại nút " + std::to_string(mj + 1)),
              std::string::npos)
        << notices.notices[0];
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// An envelope ENV of DEAD and COMB1 at supports 1 and 2 (Max F3 26.4, Min
// 13.2 at each), its Min row missing at joint 1, or at both. An envelope
// does not act with either sign: its missing Min is told by case, table
// and joint and left 0, never taken as -26.4. Before, joint 1's ENV Min
// read -26.4 with no word (a foundation's smallest load 13.2 T became
// -26.4 T, uplift). A spectrum's Max row alone still gives its Min as the
// other sign (SPECX 3.0 and -3.0), untold.
TEST(ReadSap2000DbJointReactions, AnEnvelopesMissingExtremeIsToldAndNeverTheOtherNegated) {
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both ? "Min missing at both joints" : "Min missing at joint 1");
    std::vector<Row> rows;
    for (int j = 1; j <= 2; ++j) {
      rows.push_back(Row{j, "DEAD", "LinStatic", db::Param(), 0.0, 0.0, 13.2, 0.0, 0.0, 0.0});
      rows.push_back(Row{j, "ENV", "Combination", "Max", 0.0, 0.0, 26.4, 0.0, 0.0, 0.0});
      if (j == 2 && !both) rows.push_back(Row{j, "ENV", "Combination", "Min", 0.0, 0.0, 13.2, 0.0, 0.0, 0.0});
      rows.push_back(Row{j, "SPECX", "LinRespSpec", "Max", 0.0, 0.0, 3.0, 0.0, 0.0, 0.0});
    }
    DbFixture f(both ? "env_min_gone_both" : "env_min_gone_one");
    f.Table("Analysis Case Definitions", {"Case", "Type"},
            {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"SPECX", "LinRespSpec"}});
    f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
            {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2},
             Row{"ENV", "Envelope", "DEAD", 1.0}, Row{"ENV", "Envelope", "COMB1", 1.0}});
    f.Table("Joint Reactions", kStepReactionColumns, rows);
    Model model = ForceModel();
    ScopedNoticeRecorder notices;
    {
      auto database = f.Open();
      ASSERT_TRUE(ReadSap2000V9LoadCases(*database, model));
    }
    ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "ENV Max", "ENV Min", "SPECX Max",
                                                          "SPECX Min"}));
    notices.notices.clear();
    Sap2000DbResultReader reader(f.Path());
    bool end = false;
    std::uint32_t joint = 0;
    ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 1, model, end, joint));
    for (int j = 1; j <= 2; ++j) {
      ASSERT_TRUE(ReadSap2000DbJointReactions(reader, 2, model, end, joint));
      const auto& r = model.JointReactionBuffer.JointReactions;
      const bool gone = j == 1 || both;
      EXPECT_FLOAT_EQ(r[4][2], 26.4f);                    // ENV Max
      EXPECT_FLOAT_EQ(r[5][2], gone ? 0.0f : 13.2f);      // ENV Min: missing, not -26.4
      EXPECT_FLOAT_EQ(r[6][2], 3.0f);                     // SPECX Max
      EXPECT_FLOAT_EQ(r[7][2], -3.0f);                    // SPECX Min: the other sign
    }
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find(std::string("Bảng Joint Reactions thiếu dòng kết quả của trường hợp tải: ENV "
                                                  "Min tại nút 1") + (both ? ", nút 2." : "." )),
              std::string::npos)
        << notices.notices[0];
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

const std::vector<std::string> kStepFrameColumns = {"Frame", "Station", "OutputCase", "CaseType", "StepType", "P",
                                                    "V2",    "V3",      "T",          "M2",       "M3"};

Row FrameM3(int frame, double station, const char* outputCase, const char* type, const db::Param& step, double m3) {
  return Row{frame, station, outputCase, type, step, 0.0, 0.0, 0.0, 0.0, 0.0, m3};
}

// Beams 1 and 2 (6 m, stations 0 and 6) under DEAD (M3 -12.0 at each
// station), LIVE (-6.0) and COMB1 = 1.1 DEAD + 1.2 LIVE = -13.2 - 7.2 =
// -20.4; ENV, the envelope of DEAD and COMB1, Max -12.0 and Min -20.4; and a
// spectrum SPECX written as its Max row only (3.0, so its Min is -3.0).
// An envelope does not act with either sign: where its Min rows are
// missing on a beam the Min is 0 and told by case, table and element, never
// taken as +12.0 (the Max negated: a hogging end read as sagging). Before,
// ENV Min read +12.0 at beam 1 with no word. A case with no row on one beam
// (LIVE on beam 2) is named with the beam too; before, it read 0 unnamed.
TEST(ReadSap2000FrameForces, AnEnvelopesMissingExtremeAndACaseMissingOnABeamAreToldByName) {
  const struct {
    const char* name;
    bool envMinGone[2];
    bool liveGone[2];
    const char* told;  // the notice's list, empty when none
  } layouts[] = {
      {"complete", {false, false}, {false, false}, ""},
      {"ENV Min gone on beam 1", {true, false}, {false, false}, "ENV Min tại phần tử 1."},
      {"ENV Min gone on both", {true, true}, {false, false}, "ENV Min tại phần tử 1, phần tử 2."},
      {"LIVE gone on beam 2", {false, false}, {false, true}, "LIVE tại phần tử 2."},
  };
  int n = 0;
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.name);
    std::vector<Row> rows;
    for (int e = 1; e <= 2; ++e) {
      for (const double x : {0.0, 6.0}) {
        rows.push_back(FrameM3(e, x, "DEAD", "LinStatic", db::Param(), -12.0));
        if (!l.liveGone[e - 1]) rows.push_back(FrameM3(e, x, "LIVE", "LinStatic", db::Param(), -6.0));
        rows.push_back(FrameM3(e, x, "COMB1", "Combination", db::Param(), -20.4));
        rows.push_back(FrameM3(e, x, "ENV", "Combination", "Max", -12.0));
        if (!l.envMinGone[e - 1]) rows.push_back(FrameM3(e, x, "ENV", "Combination", "Min", -20.4));
        rows.push_back(FrameM3(e, x, "SPECX", "LinRespSpec", "Max", 3.0));
      }
    }
    DbFixture f("frame_env_gone" + std::to_string(n++));
    f.Table("Analysis Case Definitions", {"Case", "Type"},
            {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"SPECX", "LinRespSpec"}});
    f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
            {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2},
             Row{"ENV", "Envelope", "DEAD", 1.0}, Row{"ENV", "Envelope", "COMB1", 1.0}});
    f.Table("Element Forces - Frames", kStepFrameColumns, rows);
    Model model = ForceModel();
    ScopedNoticeRecorder notices;
    {
      auto database = f.Open();
      ASSERT_TRUE(ReadSap2000V9LoadCases(*database, model));
    }
    ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "ENV Max", "ENV Min", "SPECX Max",
                                                          "SPECX Min"}));
    notices.notices.clear();
    Sap2000DbResultReader reader(f.Path());
    std::uint32_t index = 0;
    ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 1, model, index));
    for (int e = 1; e <= 2; ++e) {
      ASSERT_TRUE(ReadSap2000V9FrameForces(reader, 0, model, index));
      const auto& w = model.CombinationWork;
      ASSERT_EQ(w.ForceElementLabel, std::to_string(e));
      for (int k = 1; k <= 2; ++k) {
        const auto m = [&](int c) { return w.ElementForceBuffer[k][c][1]; };  // M33
        EXPECT_FLOAT_EQ(m(1), -12.0f);                                      // DEAD
        EXPECT_FLOAT_EQ(m(2), l.liveGone[e - 1] ? 0.0f : -6.0f);            // LIVE
        EXPECT_FLOAT_EQ(m(3), -20.4f);                                      // COMB1
        EXPECT_FLOAT_EQ(m(4), -12.0f);                                      // ENV Max
        EXPECT_FLOAT_EQ(m(5), l.envMinGone[e - 1] ? 0.0f : -20.4f);         // ENV Min: never +12.0
        EXPECT_FLOAT_EQ(m(6), 3.0f);                                        // SPECX Max
        EXPECT_FLOAT_EQ(m(7), -3.0f);                                       // SPECX Min: the other sign
      }
    }
    if (std::string(l.told).empty()) {
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
      continue;
    }
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find("Bảng Element Forces - Frames thiếu dòng kết quả của trường hợp tải: " +
                                      std::string(l.told)),
              std::string::npos)
        << notices.notices[0];
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Shells 1 (corners 5 6 7 8) and 2 (corners 6 3 4 7), M11 at every corner:
// DEAD 1.20 T·m/m, LIVE 0.60, COMB1 = 1.1 DEAD + 1.2 LIVE = 1.32 + 0.72 =
// 2.04, ENV (of DEAD and COMB1) Max 2.04 and Min 1.20, and a spectrum SPECX
// written as its Max row only (0.30, so its Min is -0.30). Where ENV's Min
// rows are missing on shell 1 its Min is 0 and told by case, table and
// shell, never -2.04 (the Max negated: a slab's smallest moment turned
// from 1.20 to -2.04, hogging); a DEAD row missing at one corner of shell 2
// is told the same way. Before, both were read with no word.
TEST(ReadSap2000DbShellForces, AnEnvelopesMissingExtremeAndACornersMissingRowAreToldByName) {
  const std::vector<std::string> columns = {"Area", "Joint", "OutputCase", "CaseType", "StepType", "F11",
                                            "F22",  "F12",   "M11",        "M22",      "M12"};
  const std::array<std::array<int, 4>, 3> corners = {{{0, 0, 0, 0}, {5, 6, 7, 8}, {6, 3, 4, 7}}};
  const struct {
    const char* name;
    bool envMinGoneOn1;
    bool deadGoneAt[2];  // at each shell's first corner: joint 5 of shell 1, 6 of shell 2
    const char* told;
  } layouts[] = {
      {"complete", false, {false, false}, ""},
      {"ENV Min gone on shell 1", true, {false, false}, "ENV Min tại tấm 1."},
      {"DEAD gone at a corner of shell 2", false, {false, true}, "DEAD tại tấm 2."},
      // No shell has DEAD at all four corners: each first corner reads 0
      // (not 1.20), told with both shells. Before, a case whole on no shell
      // was taken for one the export left out, and nothing was said.
      {"DEAD gone at a corner of both shells", false, {true, true}, "DEAD tại tấm 1, tấm 2."},
  };
  int n = 0;
  for (const auto& l : layouts) {
    SCOPED_TRACE(l.name);
    std::vector<Row> rows;
    auto row = [](int area, int joint, const char* c, const char* type, const db::Param& step, double m11) {
      return Row{area, static_cast<double>(joint), c, type, step, 0.0, 0.0, 0.0, m11, 0.0, 0.0};
    };
    for (int area = 1; area <= 2; ++area) {
      for (int k = 0; k < 4; ++k) {
        const int j = corners[area][k];
        if (!(l.deadGoneAt[area - 1] && k == 0)) rows.push_back(row(area, j, "DEAD", "LinStatic", db::Param(), 1.20));
        rows.push_back(row(area, j, "LIVE", "LinStatic", db::Param(), 0.60));
        rows.push_back(row(area, j, "COMB1", "Combination", db::Param(), 2.04));
        rows.push_back(row(area, j, "ENV", "Combination", "Max", 2.04));
        if (!(l.envMinGoneOn1 && area == 1)) rows.push_back(row(area, j, "ENV", "Combination", "Min", 1.20));
        rows.push_back(row(area, j, "SPECX", "LinRespSpec", "Max", 0.30));
      }
    }
    DbFixture f("shell_env_gone" + std::to_string(n++));
    f.Table("Analysis Case Definitions", {"Case", "Type"},
            {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"SPECX", "LinRespSpec"}});
    f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
            {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2},
             Row{"ENV", "Envelope", "DEAD", 1.0}, Row{"ENV", "Envelope", "COMB1", 1.0}});
    f.Table("Element Forces - Area Shells", columns, rows);
    Model model = ForceModel();
    for (std::uint32_t area = 1; area <= 2; ++area) {
      KShell s;
      s.Number = area;
      s.CornerCount = 4;
      for (int k = 0; k < 4; ++k) s.Corners[k + 1] = static_cast<std::uint32_t>(corners[area][k]);
      model.AppendShell(s);
    }
    ScopedNoticeRecorder notices;
    {
      auto database = f.Open();
      ASSERT_TRUE(ReadSap2000V9LoadCases(*database, model));
    }
    ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "ENV Max", "ENV Min", "SPECX Max",
                                                          "SPECX Min"}));
    notices.notices.clear();
    Sap2000DbResultReader reader(f.Path());
    std::uint32_t index = 0;
    ASSERT_TRUE(ReadSap2000V9ShellForces(reader, 1, model, index));
    while (ReadSap2000V9ShellForces(reader, 0, model, index)) {
      const ShellForceRecord& b = model.ShellForceBuffer;
      for (int corner = 1; corner <= 4; ++corner) {
        SCOPED_TRACE("shell " + std::to_string(index) + " corner " + std::to_string(corner));
        const auto m = [&](int c) { return b.ShellForces[corner][c][3]; };  // M11
        EXPECT_NEAR(m(1), l.deadGoneAt[index - 1] && corner == 1 ? 0.0 : 1.20, 1e-6);  // DEAD
        EXPECT_NEAR(m(4), 2.04, 1e-6);                                                     // ENV Max
        EXPECT_NEAR(m(5), l.envMinGoneOn1 && index == 1 ? 0.0 : 1.20, 1e-6);  // ENV Min: never -2.04
        EXPECT_NEAR(m(6), 0.30, 1e-6);                                        // SPECX Max
        EXPECT_NEAR(m(7), -0.30, 1e-6);                                       // SPECX Min: the other sign
      }
    }
    if (std::string(l.told).empty()) {
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
      continue;
    }
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find("Bảng Element Forces - Area Shells thiếu dòng kết quả của trường hợp tải: " +
                                      std::string(l.told)),
              std::string::npos)
        << notices.notices[0];
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A time history THX exported step by step (StepType "Step", M3 at beam 1's
// two stations 5.0, -9.0 and 7.0 at its three steps) holds no Max and Min
// rows: its extremes are not its first and second rows. Its rows are told
// by case and table and left unread (THX Max and Min 0), and the beam keeps
// its two stations. Before, THX Max read 5.0 (the first step) and Min -9.0
// then 7.0 as further stations at the same places, with no word.
TEST(ReadSap2000FrameForces, ATimeHistoryWrittenStepByStepIsToldNotReadAsItsFirstRows) {
  std::vector<Row> rows;
  for (const double x : {0.0, 6.0}) {
    rows.push_back(FrameM3(1, x, "DEAD", "LinStatic", db::Param(), -12.0));
    for (const double m3 : {5.0, -9.0, 7.0}) rows.push_back(FrameM3(1, x, "THX", "LinModHist", "Step", m3));
  }
  DbFixture f("frame_th_steps");
  f.Table("Analysis Case Definitions", {"Case", "Type"},
          {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"THX", "LinModHist"}});
  f.Table("Element Forces - Frames", kStepFrameColumns, rows);
  Model model = ForceModel();
  ScopedNoticeRecorder notices;
  {
    auto database = f.Open();
    ASSERT_TRUE(ReadSap2000V9LoadCases(*database, model));
  }
  ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "THX Max", "THX Min"}));
  notices.notices.clear();
  ReadFrameForces(f, model);
  const auto& w = model.CombinationWork;
  ASSERT_EQ(w.ForceStationCount, 2);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_FLOAT_EQ(w.ElementForceBuffer[k][1][1], -12.0f);  // DEAD as written
    EXPECT_FLOAT_EQ(w.ElementForceBuffer[k][3][1], 0.0f);    // THX Max: not the first step's 5.0
    EXPECT_FLOAT_EQ(w.ElementForceBuffer[k][4][1], 0.0f);    // THX Min
  }
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("Bảng Element Forces - Frames ghi trường hợp tải THX theo từng bước (StepType "
                                    "\"Step\")"),
            std::string::npos)
      << notices.notices[0];
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The same time history's support reaction at joint 1 written step by step
// (F3 5.0, -9.0 and 7.0): told by case and table, THX Max and Min left 0.
// Before, THX Max read 5.0 and Min 7.0 (the last step over the second),
// told only as a case written twice at the joint.
TEST(ReadSap2000DbJointReactions, ATimeHistoryWrittenStepByStepIsToldNotReadAsItsFirstRows) {
  DbFixture f("reaction_th_steps");
  f.Table("Analysis Case Definitions", {"Case", "Type"},
          {Row{"DEAD", "LinStatic"}, Row{"LIVE", "LinStatic"}, Row{"THX", "LinModHist"}});
  f.Table("Joint Reactions", kStepReactionColumns,
          {Reaction("DEAD", "LinStatic", db::Param(), 13.2), Reaction("THX", "LinModHist", "Step", 5.0),
           Reaction("THX", "LinModHist", "Step", -9.0), Reaction("THX", "LinModHist", "Step", 7.0)});
  Model model = ForceModel();
  ScopedNoticeRecorder notices;
  {
    auto database = f.Open();
    ASSERT_TRUE(ReadSap2000V9LoadCases(*database, model));
  }
  ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "THX Max", "THX Min"}));
  notices.notices.clear();
  ReadReactions(f, model);
  const auto& r = model.JointReactionBuffer.JointReactions;
  EXPECT_FLOAT_EQ(r[1][2], 13.2f);  // DEAD as written
  EXPECT_FLOAT_EQ(r[3][2], 0.0f);   // THX Max: not the first step's 5.0
  EXPECT_FLOAT_EQ(r[4][2], 0.0f);   // THX Min: not the last step's 7.0
  ASSERT_EQ(notices.notices.size(), 1u) << ::testing::PrintToString(notices.notices);
  EXPECT_NE(notices.notices[0].find("Bảng Joint Reactions ghi trường hợp tải THX theo từng bước (StepType \"Step\")"),
            std::string::npos)
      << notices.notices[0];
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Later SAP2000 versions export their analysis cases (Case, Type) as "Load
// Case Definitions" and the static loads as "Load Pattern Definitions";
// "Analysis Case Definitions" is gone. Joint 1: DEAD F3 13.2, LIVE 6.0, a
// modal case's row (no forces to combine, passed over), SPECX's Max row
// 3.0 (a spectrum: its Min -3.0). Read as the V9/10 tables. Before, the
// export was refused: "Chưa xuất dữ liệu Analysis Case Definitions ra MDB",
// a table the program has no way to export.
TEST(ReadSap2000DbJointReactions, ALaterVersionsLoadCaseTableIsReadAsTheAnalysisCaseTable) {
  DbFixture f("reactions_later_cases");
  f.Table("Load Pattern Definitions", {"LoadPat", "DesignType", "SelfWtMult"},
          {Row{"DEAD", "Dead", 1.0}, Row{"LIVE", "Live", 0.0}});
  f.Table("Load Case Definitions", {"Case", "Type", "InitialCond", "ModalCase", "DesignType"},
          {Row{"DEAD", "LinStatic", "Zero", "MODAL", "Dead"}, Row{"MODAL", "LinModal", "Zero", "", "Other"},
           Row{"LIVE", "LinStatic", "Zero", "MODAL", "Live"}, Row{"SPECX", "LinRespSpec", "", "MODAL", "Quake"}});
  f.Table("Combination Definitions", {"ComboName", "ComboType", "AutoDesign", "CaseType", "CaseName", "ScaleFactor"},
          {Row{"COMB1", "Linear Add", "No", "Linear Static", "DEAD", 1.1},
           Row{"COMB1", "Linear Add", "No", "Linear Static", "LIVE", 1.2}});
  f.Table("Joint Reactions", kStepReactionColumns,
          {Reaction("DEAD", "LinStatic", db::Param(), 13.2), Reaction("LIVE", "LinStatic", db::Param(), 6.0),
           Reaction("MODAL", "LinModal", "Mode", 0.5), Reaction("COMB1", "Combination", db::Param(), 21.72),
           Reaction("SPECX", "LinRespSpec", "Max", 3.0)});
  Model model = ForceModel();
  ScopedNoticeRecorder notices;
  {
    auto database = f.Open();
    ASSERT_TRUE(ReadSap2000V9LoadCases(*database, model));
  }
  ASSERT_EQ(CaseNames(model), (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "SPECX Max", "SPECX Min"}));
  EXPECT_EQ(model.LoadCaseCount, 2);
  ReadReactions(f, model);
  const auto& r = model.JointReactionBuffer.JointReactions;
  EXPECT_FLOAT_EQ(r[1][2], 13.2f);
  EXPECT_FLOAT_EQ(r[2][2], 6.0f);
  EXPECT_FLOAT_EQ(r[3][2], 21.72f);  // 1.1 x 13.2 + 1.2 x 6.0 = 14.52 + 7.2
  EXPECT_FLOAT_EQ(r[4][2], 3.0f);
  EXPECT_FLOAT_EQ(r[5][2], -3.0f);   // a spectrum acts with either sign
  // Only the spectrum's reading is told; the modal row is passed over.
  for (const std::string& n : notices.notices) {
    EXPECT_EQ(n.find("Analysis Case Definitions"), std::string::npos) << n;
    EXPECT_EQ(n.find("MODAL"), std::string::npos) << n;
  }
}

}  // namespace
}  // namespace zeb
