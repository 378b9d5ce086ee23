#include "import/sap2000_text_output.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "core/notice.h"
#include "core/progress.h"
#include "core/sap_output_landmarks.h"
#include "import/sap2000_text_model.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::Fixture;
using readertest::TempFolder;

// The model of the output fixtures: elements 1 (3 stations), 2 (2), 3 (3),
// shells 1 (4 corners) and 2 (3 corners); cases DEAD, LIVE, C1 Min, C1 Max.
Model FramesModel() {
  ScopedProgressRecorder progress;
  Model m;
  m.ReadShellsSwitch = true;
  ReadSap2000TextChain(m, Fixture("sap2000/frames.s2k").string());
  return m;
}

// The fixtures print component k (1 P, 2 V2, 3 V3, 4 T, 5 M2, 6 M3) of
// element e, case i, station j as e*1000 + i*100 + j*10 + k.
ForceRow Expected(int e, int i, int j) {
  const float base = float(e * 1000 + i * 100 + j * 10);
  ForceRow row{};
  row[kQ22] = base + 2;
  row[kM33] = base + 6;
  row[kN] = base + 1;
  row[kQ33] = base + 3;
  row[kM22] = base + 5;
  row[kM11] = base + 4;
  return row;
}

void ExpectElementForces(const Model& m, int e, const std::vector<float>& positions) {
  const ElementForceRecord& w = m.CombinationWork;
  const std::size_t n = positions.size();
  EXPECT_EQ(w.ForceElementLabel, std::to_string(e));
  EXPECT_EQ(w.ForceStationCount, n);
  ASSERT_EQ(w.ElementForceBuffer.size(), n + 1);
  ASSERT_EQ(w.StationPositions.size(), n + 1);
  for (std::size_t j = 1; j <= n; ++j) {
    EXPECT_FLOAT_EQ(w.StationPositions[j], positions[j - 1]) << e << " station " << j;
    ASSERT_EQ(w.ElementForceBuffer[j].size(), 5u);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(w.ElementForceBuffer[j][i], Expected(e, i, int(j))) << e << " " << i << " " << j;
    }
  }
}

TEST(Sap2000OutFrameForces, ElementsInOrderAcrossPageBreaks) {
  ScopedNoticeRecorder notices;
  Model m = FramesModel();
  ASSERT_EQ(m.LoadCaseCount + m.CombinationCount, 4);
  ForceFile file;
  ASSERT_TRUE(file.Open(Fixture("sap2000/frames.OUT").string()));

  ForceReadResult r = ReadSap2000OutFrameForces(m, file);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.index, 1u);
  ExpectElementForces(m, 1, {0, 1.5f, 3});  // a page break in its third case

  r = ReadSap2000OutFrameForces(m, file);  // element 99 is not in the model
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.index, 0u);
  EXPECT_EQ(m.CombinationWork.ForceElementLabel, "1");  // nothing filled

  r = ReadSap2000OutFrameForces(m, file);
  EXPECT_EQ(r.index, 2u);
  ExpectElementForces(m, 2, {0, 4});
  r = ReadSap2000OutFrameForces(m, file);
  EXPECT_EQ(r.index, 3u);
  ExpectElementForces(m, 3, {0, 1.5f, 3});

  for (int again = 0; again < 2; ++again) EXPECT_FALSE(ReadSap2000OutFrameForces(m, file).found);
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_FALSE(file.Faulted());
}

TEST(Sap2000OutShellForces, CornersGroupsAndCases) {
  ScopedNoticeRecorder notices;
  Model m = FramesModel();
  ForceFile file;
  ASSERT_TRUE(file.Open(Fixture("sap2000/frames.OUT").string()));
  // The fixture prints value k of group g, corner c, case i of shell s as
  // s*10000 + c*1000 + i*100 + g*10 + k.
  const int first[6] = {0, 0, 3, 6, 8, 11}, count[6] = {0, 3, 3, 2, 3, 3};
  for (int s = 1; s <= 2; ++s) {
    const ForceReadResult r = ReadSap2000OutShellForces(m, file);
    ASSERT_TRUE(r.found);
    ASSERT_EQ(r.index, std::uint32_t(s));
    const ShellForceRecord& b = m.ShellForceBuffer;
    const int corners = s == 1 ? 4 : 3;
    EXPECT_EQ(b.ShellLabel, std::to_string(s));
    EXPECT_EQ(b.ShellCornerCount, corners);
    const std::uint32_t joints[2][4] = {{1, 2, 4, 3}, {1, 2, 4, 0}};
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(b.ShellCorners[c], joints[s - 1][c - 1]);
    for (int c = 1; c <= corners; ++c) {
      for (int i = 1; i <= 4; ++i) {
        for (int g = 1; g <= 5; ++g) {
          for (int k = 1; k <= count[g]; ++k) {
            EXPECT_FLOAT_EQ(b.ShellForces[c][i][first[g] + k - 1],
                            float(s * 10000 + c * 1000 + i * 100 + g * 10 + k))
                << s << " " << c << " " << i << " " << g << " " << k;
          }
        }
      }
    }
    if (s == 2) {  // the shell of three corners leaves corner 4 as it was
      EXPECT_FLOAT_EQ(b.ShellForces[4][1][0], float(10000 + 4000 + 100 + 10 + 1));
    }
  }
  EXPECT_FALSE(ReadSap2000OutShellForces(m, file).found);
  EXPECT_TRUE(notices.notices.empty());
}

TEST(Sap2000OutJointReactions, EveryJointEveryCase) {
  ScopedNoticeRecorder notices;
  Model m = FramesModel();
  ForceFile file;
  ASSERT_TRUE(file.Open(Fixture("sap2000/frames.OUT").string()));
  ASSERT_TRUE(file.SeekLineWithKey(sap_out::kReactionsBanner));
  ASSERT_TRUE(ReadSap2000OutJointReactions(m, file));
  const std::vector<Kpls>& list = m.ReactionLists[0];
  ASSERT_EQ(list.size(), 3u);  // two joints, entry 0 unused
  const int joints[] = {1, 3};
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(list[k].Key, joints[k - 1]);
    ASSERT_EQ(list[k].Rows.size(), 5u);
    for (int i = 1; i <= 4; ++i) {
      for (int c = 0; c < 6; ++c) {
        EXPECT_FLOAT_EQ(list[k].Rows[i][c], float(joints[k - 1] * 100 + i * 10 + c + 1));
      }
    }
  }
  EXPECT_TRUE(notices.notices.empty());
}

TEST(Sap2000TxtFrameForces, PrintedTablePositionsRunFromZeroToOne) {
  ScopedNoticeRecorder notices;
  Model m = FramesModel();
  ForceFile file;
  ASSERT_TRUE(file.Open(Fixture("sap2000/frames.TXT").string()));
  ASSERT_TRUE(file.SeekLineWithKey(sap_out::kFrameForcesBanner));
  ForceReadResult r = ReadSap2000TxtFrameForces(m, file);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.index, 1u);
  ExpectElementForces(m, 1, {0, 0.5f, 1});  // printed 0, 1.5 and 3
  r = ReadSap2000TxtFrameForces(m, file);  // element 99: its lines are passed over
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.index, 0u);
  r = ReadSap2000TxtFrameForces(m, file);
  EXPECT_EQ(r.index, 2u);
  ExpectElementForces(m, 2, {0, 1});
  EXPECT_FALSE(ReadSap2000TxtFrameForces(m, file).found);
  EXPECT_TRUE(notices.notices.empty());
}

TEST(Sap2000ForceFile, OutLayoutIsToldByTheExtensionInAnyCase) {
  EXPECT_TRUE(IsOutLayoutPath("/a/B.OUT"));
  EXPECT_TRUE(IsOutLayoutPath("/a/b.out"));
  EXPECT_FALSE(IsOutLayoutPath("/a/b.TXT"));
}

// ------------------------------------------------------------- faults

// A one-element output: element 1 of the frames model (3 stations, 4 cases),
// with each station line produced by line(i, j).
std::string OutFile(const std::function<std::string(int, int)>& line, const std::string& tail = "") {
  std::ostringstream out;
  out << " F R A M E   E L E M E N T   F O R C E S\n\n";
  out << " ELEM     1   ==================   LENGTH =   3.000\n";
  const char* captions[] = {"", "DEAD", "LIVE", "C1 MIN", "C1 MAX"};
  for (int i = 1; i <= 4; ++i) {
    out << "   LOAD " << captions[i] << "\n     REL DIST   P   V2   V3   T   M2   M3\n";
    for (int j = 1; j <= 3; ++j) out << line(i, j);
  }
  out << tail;
  return out.str();
}

std::string FirstLines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int k = 0; k < count && end != std::string::npos; ++k) end = text.find('\n', end) + 1;
  return text.substr(0, end);
}

std::string Station(int i, int j, double position) {
  std::ostringstream s;
  s << "   " << position;
  for (int k = 1; k <= 6; ++k) s << "  " << 1000 + i * 100 + j * 10 + k;
  s << "\n";
  return s.str();
}

struct Fault {
  const char* what;
  std::string text;
  const char* expected;  // part of the message
};

void ExpectOneFault(const Fault& f,
                    const std::function<ForceReadResult(Model&, ForceFile&)>& read) {
  TempFolder folder;
  const std::string path = folder.Write("m.OUT", f.text).string();
  ScopedNoticeRecorder notices;
  Model m = FramesModel();
  m.CombinationWork = ElementForceRecord{};
  ForceFile file;
  ASSERT_TRUE(file.Open(path));
  if (std::string(f.what).rfind("table", 0) == 0) file.SeekLineWithKey(sap_out::kFrameForcesBanner);
  for (int call = 0; call < 4; ++call) EXPECT_FALSE(read(m, file).found) << f.what;
  ASSERT_EQ(notices.notices.size(), 1u) << f.what;
  EXPECT_TRUE(file.Faulted());
  EXPECT_NE(notices.notices[0].find(path), std::string::npos) << notices.notices[0];
  EXPECT_NE(notices.notices[0].find(f.expected), std::string::npos)
      << f.what << ": " << notices.notices[0];
}

TEST(Sap2000OutFrameForces, ShortOrMisalignedBlocksGiveOneMessage) {
  const auto good = [](int i, int j) { return Station(i, j, (j - 1) * 1.5); };
  const Fault faults[] = {
      {"truncated in the last case",
       OutFile([&](int i, int j) { return i == 4 && j == 3 ? std::string() : good(i, j); }),
       "cuối tệp tin (dòng 22)"},
      {"next header inside the block",
       OutFile([&](int i, int j) { return i == 4 && j == 3 ? std::string() : good(i, j); },
               " ELEM     2   ==================   LENGTH =   4.000\n"),
       "dòng 23: khối nội lực phần tử thanh 1 thiếu số liệu"},
      {"value that is not a number",
       OutFile([&](int i, int j) { return i == 2 && j == 2 ? "   1.5  1 2 3 x 5 6\n" : good(i, j); }),
       "dòng 12: phần tử thanh 1: dòng nội lực không đọc được \"1.5  1 2 3 X 5 6\""},
      {"value beyond single precision",
       OutFile([&](int i, int j) { return i == 3 && j == 1 ? "   0  1 2 1E300 4 5 6\n" : good(i, j); }),
       "phần tử thanh 1: dòng nội lực không đọc được \"0  1 2 1E300 4 5 6\""},
      {"six numbers only",
       OutFile([&](int i, int j) { return i == 1 && j == 1 ? "   0  1 2 3 4 5\n" : good(i, j); }),
       "dòng 6"},
      // The output has four stations where the model has three: the fourth
      // line under the caption of case 1 is one too many.
      {"more stations than the model",
       OutFile([&](int i, int j) { return good(i, j) + (j == 3 ? Station(i, 4, 4.5) : ""); }),
       "dòng 9: phần tử thanh 1, trường hợp tải DEAD: nhiều dòng hơn 3 mặt cắt của phần tử"},
      {"fewer stations than the model",
       OutFile([&](int i, int j) { return j == 3 ? std::string() : good(i, j); }),
       "thiếu trường hợp tải DEAD, LIVE, C1 Min, C1 Max"},
  };
  for (const Fault& f : faults) ExpectOneFault(f, ReadSap2000OutFrameForces);
}

TEST(Sap2000TxtFrameForces, ShortOrMisalignedTablesGiveOneMessage) {
  auto table = [](const std::function<std::string(int, int)>& line, const std::string& tail = "") {
    std::ostringstream out;
    out << " F R A M E   E L E M E N T   F O R C E S\n";
    // Each case under its name, as the program prints it.
    const char* names[] = {"", "DEAD", "LIVE", "C1 MIN", "C1 MAX"};
    for (int i = 1; i <= 4; ++i) {
      out << (i == 1 ? " 1  DEAD\n" : std::string("    ") + names[i] + "\n");
      for (int j = 1; j <= 3; ++j) out << line(i, j);
    }
    out << tail;
    return out.str();
  };
  const auto good = [](int i, int j) { return Station(i, j, (j - 1) * 1.5); };
  const Fault faults[] = {
      {"table truncated",
       FirstLines(table(good), 8),
       "cuối tệp tin"},
      {"table with a station short",
       table([&](int i, int j) { return i == 2 && j == 3 ? std::string() : good(i, j); }),
       "thiếu số liệu"},
      {"table with a station more",
       table([&](int i, int j) { return good(i, j) + (i == 1 && j == 3 ? Station(i, 4, 4.5) : ""); }),
       "đứng ở chỗ dòng đầu trường hợp tải 2"},
      {"table with all stations at 0",
       table([&](int i, int j) { return Station(i, j, 0); }), "đều ở vị trí 0"},
  };
  for (const Fault& f : faults) ExpectOneFault(f, ReadSap2000TxtFrameForces);
}

TEST(Sap2000OutShellForces, MisalignedOrShortShellBlocksGiveOneMessage) {
  auto shell = [](const std::function<std::string(int, int, int)>& line) {
    std::ostringstream out;
    out << " ELEM     2   ==================   TYPE = SHELL\n";
    const char* captions[] = {"", "DEAD", "LIVE", "C1 MIN", "C1 MAX"};
    for (int i = 1; i <= 4; ++i) {
      out << "  LOAD " << captions[i] << "\n";
      for (int g = 1; g <= 6; ++g) {
        out << "  JOINT  F11  F22  F12\n";
        const int joints[] = {1, 2, 4};
        for (int c = 1; c <= 3; ++c) out << line(i, g, joints[c - 1]);
      }
    }
    return out.str();
  };
  const auto good = [](int, int g, int joint) {
    return "  " + std::to_string(joint) + (g == 3 ? "  1 2 3 4\n" : "  1 2 3 4 5 6\n");
  };
  const Fault faults[] = {
      {"corner of another joint",
       shell([&](int i, int g, int j) { return i == 2 && g == 4 && j == 2 ? "  3 1 2 3 4 5 6\n" : good(i, g, j); }),
       "không phải của nút 2 (góc 2, nhóm 4, trường hợp tải LIVE)"},
      {"shell truncated",
       shell([&](int i, int g, int j) { return i == 4 && g == 6 && j == 4 ? std::string() : good(i, g, j); }),
       "cuối tệp tin"},
      {"shell value not a number",
       shell([&](int i, int g, int j) { return i == 1 && g == 2 && j == 1 ? "  1 1 - 3 4 5 6\n" : good(i, g, j); }),
       "không đọc được"},
  };
  for (const Fault& f : faults) ExpectOneFault(f, ReadSap2000OutShellForces);
}

TEST(Sap2000OutJointReactions, ListingEndsAndFaults) {
  auto listing = [](int cases, const std::function<std::string(int, int)>& line,
                    const std::string& tail = "") {
    std::ostringstream out;
    out << "h1\nh2\nh3\nh4\nh5\nh6\n";
    for (int i = 1; i <= cases; ++i) {
      if (i > 1) out << " LOAD " << i << "\n JOINT  F1 F2 F3 M1 M2 M3\n";
      for (int joint : {1, 3}) out << line(i, joint);
    }
    out << tail;
    return out.str();
  };
  const auto good = [](int i, int joint) {
    std::ostringstream s;
    s << "  " << joint;
    for (int k = 1; k <= 6; ++k) s << " " << joint * 100 + i * 10 + k;
    s << "\n";
    return s.str();
  };
  struct Case {
    const char* what;
    int cases;  // of the model
    std::string text;
    std::size_t joints;  // 0 with a fault
    const char* message;  // "" when none
  };
  const Case cases[] = {
      {"one case ending at the end of the file", 1, listing(1, good), 2, ""},
      {"one case ending at another block", 1,
       listing(1, good, " J O I N T   D I S P L A C E M E N T S\n  1 0 0 0 0 0 0\n"), 2, ""},
      {"one case ending at a page whose header opens a block", 1,
       listing(1, good, " SAP2000\nd\n\n F R A M E   E L E M E N T   F O R C E S\n\n\n\n\n\n  7 1 2 3 4 5 6\n"),
       2, ""},
      {"later case cut short", 4, listing(3, good), 0, "trước nút 1 của trường hợp tải 4"},
      {"later case in another order", 2,
       listing(2, [&](int i, int joint) { return good(i, i == 2 ? 4 - joint : joint); }), 0,
       "cần phản lực nút 1 của trường hợp tải 2"},
      {"value that is not a number", 2,
       listing(2, [&](int i, int joint) { return i == 1 && joint == 3 ? "  3 1 2 x 4 5 6\n" : good(i, joint); }),
       0, "phản lực nút 3 không đọc được"},
      {"value beyond single precision", 2,
       listing(2, [&](int i, int joint) { return i == 2 && joint == 1 ? "  1 1 2 1E300 4 5 6\n" : good(i, joint); }),
       0, "cần phản lực nút 1 của trường hợp tải 2, gặp \"1 1 2 1E300 4 5 6\""},
      {"first case value beyond single precision", 2,
       listing(2, [&](int i, int joint) { return i == 1 && joint == 3 ? "  3 1 2 3 4 5 -1E39\n" : good(i, joint); }),
       0, "phản lực nút 3 không đọc được \"3 1 2 3 4 5 -1E39\""},
      {"head cut short", 2, "h1\nh2\n", 0, "ngay sau tiêu đề"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string path = folder.Write("m.OUT", c.text).string();
    ScopedNoticeRecorder notices;
    Model m;
    m.LoadCaseCount = c.cases;
    ForceFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(ReadSap2000OutJointReactions(m, file), *c.message == '\0') << c.what;
    if (*c.message == '\0') {
      EXPECT_TRUE(notices.notices.empty()) << c.what;
      ASSERT_EQ(m.ReactionLists[0].size(), c.joints + 1) << c.what;
      EXPECT_FLOAT_EQ(m.ReactionLists[0][2].Rows[c.cases][5], float(300 + c.cases * 10 + 6)) << c.what;
    } else {
      ASSERT_EQ(notices.notices.size(), 1u) << c.what;
      EXPECT_NE(notices.notices[0].find(c.message), std::string::npos) << c.what << ": " << notices.notices[0];
    }
  }
}

TEST(Sap2000OutShellForces, MoreThan28CasesLeaveTheBufferAtItsSize) {
  // 29 load cases: the shell's lines of case 29 are read and not stored.
  std::ostringstream model;
  model << "SYSTEM\nLENGTH=M  FORCE=TON\nJOINT\n1 X=0 Y=0 Z=0\n2 X=1 Y=0 Z=0\n3 X=1 Y=1 Z=0\n\nSHELL\n1 J=1,2,3\nLOAD\n";
  for (int i = 1; i <= 29; ++i) model << "NAME=L" << i << "\n";
  model << "OUTPUT\n";
  for (int i = 1; i <= 29; ++i) model << "ELEM=FRAME  TYPE=FORCE  LOAD=L" << i << "\n";
  std::ostringstream out;
  out << " ELEM 1 ================== TYPE = SHELL\n";
  for (int i = 1; i <= 29; ++i) {
    for (int g = 1; g <= 6; ++g) {
      for (int joint = 1; joint <= 3; ++joint) out << joint << " " << i << " 0 0 0 0 0\n";
    }
  }
  TempFolder folder;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model m;
  m.ReadShellsSwitch = true;
  ReadSap2000TextChain(m, folder.Write("m.s2k", model.str()).string());
  ASSERT_EQ(m.LoadCaseCount, 29);
  ForceFile file;
  ASSERT_TRUE(file.Open(folder.Write("m.OUT", out.str()).string()));
  const ForceReadResult r = ReadSap2000OutShellForces(m, file);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.index, 1u);
  EXPECT_FLOAT_EQ(m.ShellForceBuffer.ShellForces[3][28][0], 28);
  EXPECT_TRUE(notices.notices.empty());
}

// ------------------------------------------------- cases paired by name

// A beam 6 m long, both ends held, under DEAD 1 T/m and LIVE 6 T/m, and
// C1 = 1.1 DEAD + 1.3 LIVE (8.9 T/m). At x: V = wL/2 - wx, M = -wL^2/12 +
// wLx/2 - wx^2/2: end moments wL^2/12 (3 T·m for DEAD, 18 for LIVE), mid-span
// wL^2/24.
constexpr double kSpan = 6;
double Load(const std::string& name) { return name == "DEAD" ? 1.0 : name == "LIVE" ? 6.0 : 8.9; }
double Shear(double w, double x) { return w * kSpan / 2 - w * x; }
double Moment(double w, double x) { return -w * kSpan * kSpan / 12 + w * kSpan * x / 2 - w * x * x / 2; }

std::string BeamModel(const std::vector<std::string>& frameOutput) {
  std::string text =
      "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\nJOINT\n 1 X=0 Y=0 Z=3\n 2 X=6 Y=0 Z=3\n\n"
      "FRAME SECTION\n  NAME=B  SH=R  T=0.5,0.22\n\nFRAME\n 1  J=1,2  SEC=B  NSEG=2\n\n"
      "LOAD\n  NAME=DEAD\n  NAME=LIVE\n\nCOMBO\n  NAME=C1\n    LOAD=DEAD  SF=1.1\n    LOAD=LIVE  SF=1.3\n\n"
      "OUTPUT\n";
  for (const std::string& o : frameOutput) {
    text += "  ELEM=FRAME  TYPE=FORCE  " + std::string(o == "C1" ? "COMB=" : "LOAD=") + o + "\n";
  }
  text += "  ELEM=JOINT  TYPE=REAC  LOAD=DEAD\n  ELEM=JOINT  TYPE=REAC  LOAD=LIVE\nEND\n";
  return text;
}

// The output prints every case, whichever the model keeps; style 0 as the
// analysis program captions them ("LOAD C1 MIN"), 1 as our engine does
// ("LOAD CASE DEAD", "LOAD COMBINATION C1 MIN"); a page break may fall in
// the middle of a case.
std::string BeamOutput(int style, int breakAfter) {
  std::ostringstream out;
  out << " F R A M E   E L E M E N T   F O R C E S\n\n ELEM 1 ================== LENGTH= 6\n";
  int printed = 0;
  for (const std::string name : {"DEAD", "LIVE", "C1 MIN", "C1 MAX"}) {
    const bool combo = name.rfind("C1", 0) == 0;
    out << "  LOAD " << (style == 0 ? "" : combo ? "COMBINATION " : "CASE ") << name << "\n";
    const double w = Load(combo ? "C1" : name);
    for (int j = 0; j < 3; ++j) {
      const double x = kSpan * j / 2;
      out << "   " << x << "  0  " << Shear(w, x) << "  0  0  0  " << Moment(w, x) << "\n";
      if (++printed == breakAfter) {
        out << " SAP2000 v7.42  File: BEAM  Ton-m Units  PAGE 2\n December\n\n F R A M E   E L E M E N T   F O R C E S\n\n"
            << "  LOAD " << (style == 0 ? "" : combo ? "COMBINATION " : "CASE ") << name << "\n";
      }
    }
  }
  out << "\n ** END OF BLOCK: NO FURTHER LOAD CASES **\n";
  return out.str();
}

// A model whose OUTPUT asks for DEAD's reactions but LIVE's frame forces:
// the output prints DEAD's frame forces first all the same, and the LIVE
// case is designed with LIVE's 18 T·m, not DEAD's 3 T·m.
TEST(Sap2000OutFrameForces, ACaseNamedForReactionsOnlyLendsNoForcesToTheNext) {
  TempFolder folder;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model m;
  ReadSap2000TextChain(m, folder.Write("beam.s2k", BeamModel({"LIVE"})).string());
  ASSERT_EQ(m.LoadCaseCount, 1);
  ASSERT_EQ(m.CombinationCount, 0);
  ForceFile file;
  ASSERT_TRUE(file.Open(folder.Write("beam.OUT", BeamOutput(1, 0)).string()));
  const ForceReadResult r = ReadSap2000OutFrameForces(m, file);
  ASSERT_TRUE(r.found);
  ASSERT_EQ(r.index, 1u);
  const auto& f = m.CombinationWork.ElementForceBuffer;
  EXPECT_NEAR(f[1][1][kM33], -18.0, 1e-4);
  EXPECT_NEAR(f[2][1][kM33], 9.0, 1e-4);
  EXPECT_NEAR(f[1][1][kQ22], 18.0, 1e-4);
  EXPECT_TRUE(notices.notices.empty());
}

// The beam's support reactions as the output prints them, for every case
// named anywhere (style as in BeamOutput). Both ends held: each support
// carries wL/2 upwards and the end moment wL^2/12.
std::string BeamReactions(int style) {
  std::ostringstream out;
  out << " R E S T R A I N T   F O R C E S   ( R E A C T I O N S )\n";
  bool first = true;
  for (const std::string name : {"DEAD", "LIVE", "C1 MIN", "C1 MAX"}) {
    const bool combo = name.rfind("C1", 0) == 0;
    const double w = Load(combo ? "C1" : name);
    out << "\n  LOAD " << (style == 0 ? "" : combo ? "COMBINATION " : "CASE ") << name << "\n";
    out << (first ? "\n  JOINT  F1  F2  F3  M1  M2  M3\n\n\n" : "  JOINT  F1  F2  F3  M1  M2  M3\n");
    first = false;
    out << "  1  0  0  " << w * kSpan / 2 << "  0  " << w * kSpan * kSpan / 12 << "  0\n";
    out << "  2  0  0  " << w * kSpan / 2 << "  0  " << -w * kSpan * kSpan / 12 << "  0\n";
  }
  out << "\n ** END OF BLOCK: NO FURTHER LOAD CASES **\n";
  return out.str();
}

// The reactions are printed for DEAD too, though only LIVE's forces are
// kept: LIVE's row holds its own 18 T and 18 T·m, not DEAD's 3 T and 3 T·m;
// and so for every kept subset in both caption styles.
TEST(Sap2000OutJointReactions, EachKeptCaseTakesItsOwnReactionsByName) {
  const std::vector<std::string> all = {"DEAD", "LIVE", "C1"};
  TempFolder folder;
  for (int mask = 1; mask < 8; ++mask) {
    std::vector<std::string> kept;
    for (int k = 0; k < 3; ++k) {
      if (mask & (1 << k)) kept.push_back(all[k]);
    }
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Model m;
    ReadSap2000TextChain(m, folder.Write("beam.s2k", BeamModel(kept)).string());
    const int cases = m.LoadCaseCount + m.CombinationCount;
    for (int style = 0; style < 2; ++style) {
      SCOPED_TRACE(std::to_string(mask) + " style " + std::to_string(style));
      ForceFile file;
      ASSERT_TRUE(file.Open(folder.Write("beam.OUT", BeamReactions(style)).string()));
      ASSERT_TRUE(file.SeekLineWithKey(sap_out::kReactionsBanner));
      ASSERT_TRUE(ReadSap2000OutJointReactions(m, file));
      const std::vector<Kpls>& list = m.ReactionLists[0];
      ASSERT_EQ(list.size(), 3u);
      for (int k = 1; k <= 2; ++k) {
        ASSERT_EQ(list[k].Rows.size(), std::size_t(cases + 1));
        for (int i = 1; i <= cases; ++i) {
          const std::string& name = m.LoadCaseNames[i].Name;
          const double w = Load(name.rfind("C1", 0) == 0 ? "C1" : name);
          EXPECT_NEAR(list[k].Rows[i][2], w * kSpan / 2, 1e-4) << name << " joint " << k;
          EXPECT_NEAR(list[k].Rows[i][4], (k == 1 ? 1 : -1) * w * kSpan * kSpan / 12, 1e-4) << name;
        }
      }
    }
    EXPECT_TRUE(notices.notices.empty());
  }
}

// Every subset of the cases kept, both caption styles, a page break at
// every line: each kept case holds its own load's forces.
TEST(Sap2000OutFrameForces, EveryKeptSubsetTakesItsOwnCaseByName) {
  const std::vector<std::string> all = {"DEAD", "LIVE", "C1"};
  TempFolder folder;
  for (int mask = 1; mask < 8; ++mask) {
    std::vector<std::string> kept;
    for (int k = 0; k < 3; ++k) {
      if (mask & (1 << k)) kept.push_back(all[k]);
    }
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Model m;
    ReadSap2000TextChain(m, folder.Write("beam.s2k", BeamModel(kept)).string());
    const int cases = m.LoadCaseCount + m.CombinationCount;
    for (int style = 0; style < 2; ++style) {
      for (int breakAfter = 0; breakAfter <= 12; ++breakAfter) {
        SCOPED_TRACE(std::to_string(mask) + " style " + std::to_string(style) + " break " + std::to_string(breakAfter));
        ForceFile file;
        ASSERT_TRUE(file.Open(folder.Write("beam.OUT", BeamOutput(style, breakAfter)).string()));
        const ForceReadResult r = ReadSap2000OutFrameForces(m, file);
        ASSERT_TRUE(r.found);
        ASSERT_EQ(r.index, 1u);
        const auto& work = m.CombinationWork;
        for (int i = 1; i <= cases; ++i) {
          const std::string& name = m.LoadCaseNames[i].Name;
          const double w = Load(name.rfind("C1", 0) == 0 ? "C1" : name);
          for (int j = 1; j <= 3; ++j) {
            const double x = kSpan * (j - 1) / 2;
            EXPECT_FLOAT_EQ(work.StationPositions[j], static_cast<float>(x));
            EXPECT_NEAR(work.ElementForceBuffer[j][i][kM33], Moment(w, x), 1e-4) << name << " " << j;
            EXPECT_NEAR(work.ElementForceBuffer[j][i][kQ22], Shear(w, x), 1e-4) << name << " " << j;
          }
        }
      }
    }
    EXPECT_TRUE(notices.notices.empty());
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A square plate 2 m × 2 m, 0.2 m thick, held along its edge 1-3 and pulled
// along X at its edge 2-4 by DEAD 1 T and LIVE 6 T; C1 = 1.1 DEAD + 1.3 LIVE.
// Under a pull P on a 2 m edge with free sides the plate carries F11 = P / 2
// at every corner, and S11 = F11 / 0.2 on both faces; nothing else.
double ShellPull(const std::string& name) {
  return name == "DEAD" ? 1.0 : name == "LIVE" ? 6.0 : 1.1 * 1.0 + 1.3 * 6.0;
}
double ShellF11(const std::string& name) { return ShellPull(name) / 2; }

std::string PlateModel(const std::vector<std::string>& shellOutput) {
  std::string text =
      "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\nJOINT\n 1 X=0 Y=0 Z=0\n 2 X=2 Y=0 Z=0\n"
      " 3 X=0 Y=0 Z=2\n 4 X=2 Y=0 Z=2\n\nSHELL SECTION\n  NAME=SL  TH=0.2\n\nSHELL\n 1  J=1,2,4,3  SEC=SL\n\n"
      "LOAD\n  NAME=DEAD\n  NAME=LIVE\n\nCOMBO\n  NAME=C1\n    LOAD=DEAD  SF=1.1\n    LOAD=LIVE  SF=1.3\n\n"
      "OUTPUT\n";
  for (const std::string& o : shellOutput) {
    text += "  ELEM=SHELL  TYPE=FORCE  " + std::string(o == "C1" ? "COMB=" : "LOAD=") + o + "\n";
  }
  text += "  ELEM=JOINT  TYPE=REAC  LOAD=DEAD\n  ELEM=JOINT  TYPE=REAC  LOAD=LIVE\nEND\n";
  return text;
}

// The output prints the plate's forces for every case, in both caption
// styles (see BeamOutput); a page break may fall after any line of values.
std::string PlateOutput(int style, int breakAfter) {
  std::ostringstream out;
  out << " S H E L L   E L E M E N T   F O R C E S\n\n ELEM 1 ================== TYPE = SHELL\n";
  int printed = 0;
  for (const std::string name : {"DEAD", "LIVE", "C1 MIN", "C1 MAX"}) {
    const bool combo = name.rfind("C1", 0) == 0;
    const std::string caption =
        std::string("  LOAD ") + (style == 0 ? "" : combo ? "COMBINATION " : "CASE ") + name + "\n";
    out << caption;
    const double f = ShellF11(combo ? "C1" : name);
    for (int g = 1; g <= 6; ++g) {
      out << "     JOINT  A  B  C  D  E  F\n";
      for (int joint : {1, 2, 4, 3}) {
        const double first = g == 1 ? f : g == 4 || g == 5 ? f / 0.2 : 0;
        out << "  " << joint << "  " << first << (g == 3 || g == 6 ? "  0  0  0\n" : "  0  0  0  0  0\n");
        if (++printed == breakAfter) {
          out << " SAP2000 v7.42  File: PLATE  Ton-m Units  PAGE 2\n December\n\n"
              << " S H E L L   E L E M E N T   F O R C E S\n\n" << caption;
        }
      }
    }
  }
  out << "\n ** END OF BLOCK: NO FURTHER LOAD CASES **\n";
  return out.str();
}

void ExpectPlateForces(const Model& m) {
  const ShellForceRecord& b = m.ShellForceBuffer;
  for (int i = 1; i <= m.LoadCaseCount + m.CombinationCount; ++i) {
    const std::string& name = m.LoadCaseNames[i].Name;
    const double f = ShellF11(name.rfind("C1", 0) == 0 ? "C1" : name);
    for (int c = 1; c <= 4; ++c) {
      EXPECT_NEAR(b.ShellForces[c][i][0], f, 1e-4) << name << " corner " << c;        // F11
      EXPECT_NEAR(b.ShellForces[c][i][3], 0, 1e-4) << name << " corner " << c;        // M11
      EXPECT_NEAR(b.ShellForces[c][i][8], f / 0.2, 1e-4) << name << " corner " << c;  // S11 top
      EXPECT_NEAR(b.ShellForces[c][i][11], f / 0.2, 1e-4) << name << " corner " << c; // S11 bottom
    }
  }
}

// A model whose OUTPUT asks for DEAD's reactions but LIVE's shell forces:
// the output prints DEAD's shell forces first all the same, and LIVE keeps
// its own F11 = 3 T/m, not DEAD's 0.5 T/m.
TEST(Sap2000OutShellForces, ACaseNamedForReactionsOnlyLendsNoForcesToTheNext) {
  TempFolder folder;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model m;
  m.ReadShellsSwitch = true;
  ReadSap2000TextChain(m, folder.Write("plate.s2k", PlateModel({"LIVE"})).string());
  ASSERT_EQ(m.LoadCaseCount, 1);
  ASSERT_EQ(m.CombinationCount, 0);
  ForceFile file;
  ASSERT_TRUE(file.Open(folder.Write("plate.OUT", PlateOutput(1, 0)).string()));
  const ForceReadResult r = ReadSap2000OutShellForces(m, file);
  ASSERT_TRUE(r.found);
  ASSERT_EQ(r.index, 1u);
  EXPECT_NEAR(m.ShellForceBuffer.ShellForces[1][1][0], 3.0, 1e-4);
  EXPECT_NEAR(m.ShellForceBuffer.ShellForces[3][1][8], 15.0, 1e-4);
  EXPECT_TRUE(notices.notices.empty());
}

// Every subset of the cases kept, both caption styles, a page break after
// every line of values: each kept case holds its own load's forces.
TEST(Sap2000OutShellForces, EveryKeptSubsetTakesItsOwnCaseByName) {
  const std::vector<std::string> all = {"DEAD", "LIVE", "C1"};
  TempFolder folder;
  for (int mask = 1; mask < 8; ++mask) {
    std::vector<std::string> kept;
    for (int k = 0; k < 3; ++k) {
      if (mask & (1 << k)) kept.push_back(all[k]);
    }
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Model m;
    m.ReadShellsSwitch = true;
    ReadSap2000TextChain(m, folder.Write("plate.s2k", PlateModel(kept)).string());
    for (int style = 0; style < 2; ++style) {
      for (int breakAfter = 0; breakAfter <= 96; breakAfter += 5) {
        SCOPED_TRACE(std::to_string(mask) + " style " + std::to_string(style) + " break " + std::to_string(breakAfter));
        m.ShellForceBuffer = ShellForceRecord{};
        ForceFile file;
        ASSERT_TRUE(file.Open(folder.Write("plate.OUT", PlateOutput(style, breakAfter)).string()));
        const ForceReadResult r = ReadSap2000OutShellForces(m, file);
        ASSERT_TRUE(r.found);
        ASSERT_EQ(r.index, 1u);
        ExpectPlateForces(m);
        EXPECT_FALSE(file.Faulted());
      }
    }
    EXPECT_TRUE(notices.notices.empty());
  }
}


// The printed frame force table as the analysis program prints it: every
// case of the analysis, WIND among them though the model keeps no such
// case, in the program's order, for two beams; beam 2 carries twice beam
// 1's loads. Every element is read and each kept case takes its own
// forces by name (beam e, load w: end moment -e w L^2 / 12, end shear
// e w L / 2, mid-span moment e w L^2 / 24); the case the model lacks is told.
std::string PrintedBeamTable(const std::vector<std::string>& printed) {
  std::ostringstream out;
  out << " SAP2000 v7.42  File: BEAM  Ton-m Units   PAGE 1\n December 13, 2026\n\n"
      << " F R A M E   E L E M E N T   F O R C E S\n\n"
      << " FRAME  LOAD      LOC        P         V2        V3        T         M2        M3\n\n";
  for (int e = 1; e <= 2; ++e) {
    bool first = true;
    for (const std::string& name : printed) {
      out << (first ? "     " + std::to_string(e) + "  " : std::string("        ")) << name << "\n";
      first = false;
      const double w = e * (name == "WIND" ? 0.5 : Load(name.rfind("C1", 0) == 0 ? "C1" : name));
      for (int j = 0; j < 3; ++j) {
        const double x = kSpan * j / 2;
        out << "                 " << x << "   0.00   " << Shear(w, x) << "   0.00   0.00   0.00   " << Moment(w, x)
            << "\n";
      }
      out << "\n";
    }
  }
  return out.str();
}

TEST(Sap2000TxtFrameForces, APrintedTableOfMoreCasesThanTheModelKeepsIsReadWholeByName) {
  const std::vector<std::string> all = {"DEAD", "LIVE", "C1"};
  const std::vector<std::vector<std::string>> orders = {
      {"DEAD", "LIVE", "WIND", "C1 MIN", "C1 MAX"},
      {"WIND", "DEAD", "LIVE", "C1 MIN", "C1 MAX"},
      {"DEAD", "LIVE", "C1 MIN", "C1 MAX", "WIND"},
      {"DEAD", "LOAD1", "LIVE", "WIND", "C1 MIN", "C1 MAX"},  // a case the program names by default
  };
  TempFolder folder;
  for (int mask = 1; mask < 8; ++mask) {
    std::vector<std::string> kept;
    for (int k = 0; k < 3; ++k) {
      if (mask & (1 << k)) kept.push_back(all[k]);
    }
    std::string model = BeamModel(kept);
    model.replace(model.find("FRAME\n 1  J=1,2  SEC=B  NSEG=2\n"), 30,
                  "FRAME\n 1  J=1,2  SEC=B  NSEG=2\n 2  J=1,2  SEC=B  NSEG=2\n");
    ScopedProgressRecorder progress;
    Model m;
    {
      ScopedNoticeRecorder quiet;
      ReadSap2000TextChain(m, folder.Write("beam.s2k", model).string());
    }
    ASSERT_EQ(m.ElementCount(), 2u);
    const int cases = m.LoadCaseCount + m.CombinationCount;
    for (std::size_t o = 0; o < orders.size(); ++o) {
      SCOPED_TRACE("kept " + std::to_string(mask) + " order " + std::to_string(o));
      ScopedNoticeRecorder notices;
      ForceFile file;
      const std::string path = folder.Write("beam.TXT", PrintedBeamTable(orders[o])).string();
      ASSERT_TRUE(file.Open(path));
      ASSERT_TRUE(file.SeekLineWithKey(sap_out::kFrameForcesBanner));
      for (std::uint32_t e = 1; e <= 2; ++e) {
        const ForceReadResult r = ReadSap2000TxtFrameForces(m, file);
        ASSERT_TRUE(r.found) << "element " << e;
        ASSERT_EQ(r.index, e);
        const auto& work = m.CombinationWork;
        for (int i = 1; i <= cases; ++i) {
          const std::string& name = m.LoadCaseNames[i].Name;
          const double w = e * Load(name.rfind("C1", 0) == 0 ? "C1" : name);
          EXPECT_NEAR(work.ElementForceBuffer[1][i][kM33], -w * kSpan * kSpan / 12, 1e-4) << name;
          EXPECT_NEAR(work.ElementForceBuffer[1][i][kQ22], w * kSpan / 2, 1e-4) << name;
          EXPECT_NEAR(work.ElementForceBuffer[2][i][kM33], w * kSpan * kSpan / 24, 1e-4) << name;
          EXPECT_FLOAT_EQ(work.StationPositions[2], 0.5f);
        }
      }
      EXPECT_FALSE(ReadSap2000TxtFrameForces(m, file).found);
      EXPECT_FALSE(file.Faulted());
      std::string told;
      for (const std::string& n : notices.notices) told += n + "\n";
      EXPECT_NE(told.find(path), std::string::npos) << told;
      EXPECT_NE(told.find("WIND"), std::string::npos) << told;
    }
  }
}

}  // namespace
}  // namespace zeb
