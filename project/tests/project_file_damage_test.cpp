// Damaged project files: every value that is not read as written is told
// with the file, the line and the key, what can still be read is read, and
// the first save asks before it writes the program's reading over the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "project/project_file.h"
#include "project/tests/project_file_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

class DamagedProjectFile : public ProjectFileFolder {
 protected:
  // The opening's three readings, in its order.
  void Open(Model& m) {
    ASSERT_TRUE(ReadProjectInfo(m, path_, 0));
    ReadCombinationBlock(m, path_);
    ASSERT_TRUE(ReadDesignBlocks(m, path_));
  }
  // The notice of values that could not be read, for these faults.
  std::string FaultNotice(const std::string& faults) const {
    return "Tệp tin " + path_.string() + " có giá trị không đọc được hoặc vượt quá giới hạn: " + faults +
           ". Các giá trị này được thay bằng giá trị mặc định hoặc bỏ qua; hãy kiểm tra số liệu trước khi ghi.";
  }
  // The first save asks; a no leaves the file as it was.
  void ExpectTheSaveAsks(Model& m, NoticeRecorder& notices, const std::string& text) {
    notices.answer = false;
    const std::size_t asked = notices.questions.size();
    EXPECT_FALSE(WriteDesignDataFile(m, path_));
    EXPECT_EQ(notices.questions.size(), asked + 1);
    EXPECT_EQ(FileText(), text);
  }

};

// Frame elements and shells with these numbers, two load cases.
Model Members(const std::vector<std::uint32_t>& elements, const std::vector<std::uint32_t>& shells = {}) {
  Model m;
  for (std::uint32_t n : elements) {
    Kpt e;
    e.Number = n;
    m.AppendElement(e, 0);
  }
  for (std::uint32_t n : shells) {
    KShell s;
    s.Number = n;
    m.AppendShell(s, 0);
  }
  m.LoadCaseCount = 3;
  SizeLoadCases(m);
  return m;
}

const Kpt& Element(const Model& m, std::uint32_t number) { return m.Elements[FindElementIndex(m, number)]; }

const std::string kInfo = "THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\n";  // lines 1-6

// ------------------------------------------------------- combination block

// Three load-case rows, the first with its number typed "1x": before, the
// reading stopped there and all three rows were lost. Now the row is told
// (line 9) and left out, rows 2 and 3 are read.
TEST_F(DamagedProjectFile, ALoadCaseRowWithADamagedNumberIsToldAndTheRowsAfterItAreRead) {
  const std::string text = kInfo +
                           "TOHOP 1\r\nKTH=1  TAOGION=0\r\n"
                           "   1x=TT       HSTH=1.00,1.00,0.90,0.90\r\n"   // 9
                           "    2=HT1      HSTH=1.00,0.90,0.00,0.00\r\n"   // 10
                           "    3=GX1      HSTH=1.00,0.90,0.00,0.00\r\n"   // 11
                           "THIETKE 1\r\nKETTHUC\r\n";
  WriteText(text);
  Model m = Members({});
  ScopedNoticeRecorder notices;
  Open(m);
  EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice("dòng 9, số trường hợp tải: \"1x\"")});
  EXPECT_EQ(m.LoadCases[1].TypeCode, 0);
  EXPECT_EQ(m.LoadCases[2].TypeCode, LoadCaseTypeFromKeyword("HT1"));
  EXPECT_EQ(m.LoadCases[2].BasicSecondaryFactor, 0.9f);
  EXPECT_EQ(m.LoadCases[3].TypeCode, LoadCaseTypeFromKeyword("GX1"));
  ExpectTheSaveAsks(m, notices, text);
}

// A damaged KTH= dropped the whole input before. Now it is told and the
// mode is taken from the lines: TAOGION= beside it is the first mode's, so
// both rows come back; without it, the rows' HSTH= tells the same.
TEST_F(DamagedProjectFile, ADamagedInputModeIsToldAndTheInputUnderItIsRead) {
  for (const std::string taogion : {"  TAOGION=1", ""}) {
    for (const std::string mode : {"0.o4", "nan", "1e999", ""}) {
      SCOPED_TRACE(mode + taogion);
      const std::string text = kInfo + "TOHOP 1\r\nKTH=" + mode + taogion +
                               "\r\n"
                               "    1=TT       HSTH=1.00,1.00,0.90,0.90\r\n"
                               "    2=HT1      HSTH=1.00,0.90,0.00,0.00\r\n"
                               "THIETKE 1\r\nKETTHUC\r\n";
      WriteText(text);
      Model m = Members({});
      m.CombinationInputMode = kInputDirectGroups;
      ScopedNoticeRecorder notices;
      Open(m);
      std::string upper = mode;  // told as the line is read, upper-cased
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice("dòng 8, KTH=: \"" + upper + "\"")});
      EXPECT_EQ(m.CombinationInputMode, kInputByLoadCaseNames);
      EXPECT_EQ(m.ReverseWindSwitch, !taogion.empty());
      EXPECT_EQ(m.LoadCases[1].TypeCode, LoadCaseTypeFromKeyword("TT"));
      EXPECT_EQ(m.LoadCases[1].SpecialMainFactor, 0.9f);
      EXPECT_EQ(m.LoadCases[2].TypeCode, LoadCaseTypeFromKeyword("HT1"));
      ExpectTheSaveAsks(m, notices, text);
    }
  }
}

// A damaged type keyword, a damaged load case in a group term and a
// damaged long-term line: each told with its line and key. The long-term
// line was told before without the file and line, and saved as "0=TT"
// without a question.
TEST_F(DamagedProjectFile, DamagedTypesGroupTermsAndTheLongTermLineAreToldWithTheirLines) {
  const struct {
    std::string block;  // from line 7 on
    std::string fault;
  } cases[] = {
      {"TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TX       HSTH=1,1,1,1\r\n", "dòng 9, loại tải của trường hợp 1: \"TX\""},
      {"TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.10  2x,1.20\r\n\r\n", "dòng 10, trường hợp tải trong nhóm: \"2x\""},
      {"TOHOP 1\r\nKTH=3\r\n   x=TT\r\n   1  1,1.10  2,1.20\r\n\r\n", "dòng 9, =TT: \"x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const std::string text = kInfo + c.block + "THIETKE 1\r\nKETTHUC\r\n";
    WriteText(text);
    Model m = Members({});
    m.LongTermLoadCase = 0;
    ScopedNoticeRecorder notices;
    Open(m);
    EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice(c.fault)});
    if (m.CombinationInputMode == kInputDirectGroups) {
      ASSERT_EQ(m.LoadGroupCount(), 1u);
      // The damaged term is left out (told); the other term stays.
      const int terms = c.fault.find("2x") != std::string::npos ? 1 : 2;
      EXPECT_EQ(m.LoadGroups[1].TermCount, terms);
      EXPECT_EQ(m.LoadGroups[1].Terms[1].Factor, 1.1f);
      EXPECT_EQ(m.LongTermLoadCase, c.fault.find("=TT") != std::string::npos ? 0u : 1u);
    }
    ExpectTheSaveAsks(m, notices, text);
  }
}

// The rows are written once each, in rising order. A row number damaged
// into another row's ("2=HT1" typed "1=HT1") replaced that row without a
// word: the dead load's row became a live load, every group lost the dead
// load, and the first save wrote the file without it. A number given again
// or out of its order is told with its line, and the first save asks.
TEST_F(DamagedProjectFile, ARowNumberGivenTwiceOrOutOfOrderIsTold) {
  const struct {
    std::string rows;  // lines 9 and 10
    std::string fault;
  } cases[] = {
      {"    1=TT       HSTH=1.00,1.00,0.90,0.90\r\n    1=HT1      HSTH=1.00,0.90,0.00,0.00\r\n", "dòng 10"},
      {"    3=TT       HSTH=1.00,1.00,0.90,0.90\r\n    2=HT1      HSTH=1.00,0.90,0.00,0.00\r\n", "dòng 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const std::string text = kInfo + "TOHOP 1\r\nKTH=1  TAOGION=0\r\n" + c.rows + "THIETKE 1\r\nKETTHUC\r\n";
    WriteText(text);
    Model m = Members({});
    ScopedNoticeRecorder notices;
    Open(m);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find(c.fault + ", số trường hợp tải"), std::string::npos) << notices.notices[0];
    ExpectTheSaveAsks(m, notices, text);
  }
}

// "TOHOP 2" with its code dropped read as the first code without a word:
// a BS 8110 model was combined under TCVN 2737-95, without the groups of
// dead load at 1.0 that catch a column pulled by the wind. A file the
// program saved always names its code: the line alone is told there. The
// slab calculator's frame, whose file has no design line, writes it alone
// for the first code, read as ever without a word.
TEST_F(DamagedProjectFile, ACombinationLineWithoutItsCodeIsToldInAFileTheProgramSaved) {
  const std::string rows = "KTH=1  TAOGION=0\r\n    1=TT       HSTH=1.40,1.20,1.40,1.20\r\n";
  {
    const std::string text = kInfo + "TOHOP\r\n" + rows + "THIETKE 1\r\nKETTHUC\r\n";
    WriteText(text);
    Model m = Members({});
    m.CombinationCode = 2;
    ScopedNoticeRecorder notices;
    Open(m);
    EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice("dòng 7, TOHOP: \"\"")});
    ExpectTheSaveAsks(m, notices, text);
  }
  {
    WriteText(kInfo + "TOHOP\r\n" + rows + "KETTHUC\r\n");
    Model m = Members({});
    m.CombinationCode = 2;
    ScopedNoticeRecorder notices;
    Open(m);
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    EXPECT_EQ(m.CombinationCode, 1);
  }
}

// A blank line ends the rows of the combination block; the rows after it,
// up to the next block, belonged to no block and were dropped without a
// word, and the next save wrote the file without them. Each mode, three
// rows (load cases 1 to 3, list entries of TT, groups 1 to 3), a blank line
// before the first, the second or the third: the rows before it are read,
// each row after it is told with its line and the save asks. A blank line
// after the last row is the block's own end: read whole, without a word.
TEST_F(DamagedProjectFile, RowsAfterABlankLineOfTheCombinationBlockAreTold) {
  const struct Mode {
    int mode;
    std::string head;               // lines 7 and 8, and line 9 of mode 3
    std::vector<std::string> rows;  // from line 9 (mode 3: 10) on
    std::vector<std::string> told;  // each row as the notice names it
    std::string field;
  } modes[] = {
      {kInputByLoadCaseNames,
       "TOHOP 1\r\nKTH=1  TAOGION=0\r\n",
       {"    1=TT       HSTH=1.00,1.00,0.90,0.90", "    2=HT1      HSTH=1.00,0.90,0.00,0.00",
        "    3=GX1      HSTH=1.00,0.90,0.00,0.00"},
       {"1=TT", "2=HT1", "3=GX1"},
       "sau dòng trống của khối TOHOP"},
      // The lists' stray rows were told already, as lines under no list.
      {kInputByLoadTypeLists,
       "TOHOP 2\r\nKTH=2  DACBIET=0\r\n  TT\r\n",
       {"   1 HSTH=1.00,1.00,0.90,0.90", "   2 HSTH=1.00,0.90,0.00,0.00", "   3 HSTH=1.00,0.90,0.00,0.00"},
       {"1", "2", "3"},
       "tên danh sách"},
      {kInputDirectGroups,
       "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n",
       {"   1  1,1.10", "   2  2,1.20", "   3  3,0.90"},
       {"1", "2", "3"},
       "sau dòng trống của khối TOHOP"},
  };
  for (const Mode& mode : modes) {
    const std::size_t first = mode.mode == kInputByLoadCaseNames ? 9 : 10;  // the line of the first row
    for (std::size_t blank = 0; blank <= 3; ++blank) {
      SCOPED_TRACE("mode " + std::to_string(mode.mode) + ", blank line before row " + std::to_string(blank + 1));
      std::string text = kInfo + mode.head;
      std::string faults;
      for (std::size_t r = 0; r < 3; ++r) {
        if (r == blank) text += "\r\n";
        text += mode.rows[r] + "\r\n";
        if (r >= blank) {
          faults += (faults.empty() ? "" : "; ") + std::string("dòng ") + std::to_string(first + r + 1) + ", " +
                    mode.field + ": \"" + mode.told[r] + "\"";
        }
      }
      text += "\r\nTHIETKE 1\r\nKETTHUC\r\n";
      WriteText(text);
      Model m = Members({});
      ScopedNoticeRecorder notices;
      Open(m);
      EXPECT_EQ(m.CombinationInputMode, mode.mode);
      std::size_t read = 0;
      switch (mode.mode) {
        case kInputByLoadCaseNames:
          for (std::size_t c = 1; c <= 3; ++c) read += m.LoadCases[c].TypeCode != 0;
          break;
        case kInputByLoadTypeLists: read = m.LoadTypeLists.LongTermTerms.size() - 1; break;
        default: read = m.LoadGroupCount(); break;
      }
      EXPECT_EQ(read, blank);
      if (blank == 3) {
        EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
        continue;
      }
      EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice(faults)});
      ExpectTheSaveAsks(m, notices, text);
    }
  }
  // The third mode with the blank line before its long-term line: the block
  // ends there, and that line and the groups are told.
  const std::string text =
      kInfo + "TOHOP 1\r\nKTH=3\r\n\r\n   1=TT\r\n   1  1,1.10\r\n   2  2,1.20\r\n\r\nTHIETKE 1\r\nKETTHUC\r\n";
  WriteText(text);
  Model m = Members({});
  ScopedNoticeRecorder notices;
  Open(m);
  EXPECT_EQ(m.LoadGroupCount(), 0u);
  EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice(
                                 "dòng 10, sau dòng trống của khối TOHOP: \"1=TT\"; dòng 11, sau dòng trống của khối "
                                 "TOHOP: \"1\"; dòng 12, sau dòng trống của khối TOHOP: \"2\"")});
  ExpectTheSaveAsks(m, notices, text);
}

// ------------------------------------------------------------ design blocks

// Beam 29 with grade 250 and cover 0.04, beam 2 with grade 300: a list
// typed "2x9" named member 2 (its leading digits) before and took 29's
// data away; a grade "25O" became 200. Now both are told; member 2 keeps
// what it had, and the save asks.
TEST_F(DamagedProjectFile, ADamagedMemberNumberOrGradeIsToldAndNamesNoOtherMember) {
  const std::string text = kInfo +
                           "THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n"                              // 7, 8
                           "2x9 BT=250,1 A=0.04,0.04 MUY=0.1\r\n"                                        // 9
                           "2 BT=300,1 A=0.03,0.03 MUY=0.1\r\n"                                          // 10
                           "3 BT=25O,1 A=0.03,0.03 MUY=0.1\r\n"                                          // 11
                           "KETTHUC\r\n";
  WriteText(text);
  Model m = Members({2, 3, 29});
  ScopedNoticeRecorder notices;
  Open(m);
  EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice(
                                 "dòng 9, danh sách: \"2X9\"; dòng 11, BT= (số thứ 1): \"25O\"")});
  EXPECT_EQ(Element(m, 2).ConcreteGrade, 4);  // 300#, its own line
  EXPECT_EQ(Element(m, 2).CoverA1, 0.03f);
  EXPECT_EQ(Element(m, 29).MemberKind, kMemberNone);
  EXPECT_EQ(Element(m, 3).ConcreteGrade, 2);  // the default 200#, told
  ExpectTheSaveAsks(m, notices, text);
}

// Beam 28 typed 9999 in its list: before, 28 was left in no block and the
// save wrote the list without it; a member named twice moved to the later
// line, a concrete beam into the steel block, in silence; a line without
// A= took covers 0 and one without MUY= no minimum steel. Each is told with
// its line and number or key (a member named again takes the later line, as
// the file reads); the first save asks.
TEST_F(DamagedProjectFile, AMemberListThatLosesOrMovesAMemberAndAMissingKeyAreTold) {
  const std::string full = " CTDOC=AII,12,20 CTDAI=AI,2,6";
  const std::string text = kInfo +
                           "THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n"                                  // 7, 8
                           "9999,29 BT=250,1" + full + " A=0.05,0.05 MUY=0.1\r\n"                 // 9
                           "30,29 BT=300,1" + full + " A=0.03,0.03 MUY=0.1\r\n"                   // 10
                           "31 BT=300,1" + full + " MUY=0.1\r\n"                                   // 11
                           "32 BT=300,1" + full + " A=0.03,0.03\r\n"                               // 12
                           "KTDAMTHEP TCVN5575-91\r\n"                                             // 13
                           "30 GM=1 MUYX=1 MUYY=1 LDK=400 LDN=120 E=2.1E+07 R=21000 RC=13000\r\n"  // 14
                           "KETTHUC\r\n";
  WriteText(text);
  Model m = Members({28, 29, 30, 31, 32});
  ScopedNoticeRecorder notices;
  Open(m);
  ASSERT_EQ(notices.notices.size(), 1u);
  const std::string& n = notices.notices[0];
  for (const char* part : {"dòng 9, số phần tử không có trong mô hình: \"9999\"",
                           "dòng 10, phần tử đã có số liệu ở dòng 9, nhận số liệu dòng này: \"29\"",
                           "dòng 11, A= (không có)", "dòng 12, MUY= (không có)",
                           "dòng 14, phần tử đã có số liệu ở dòng 10, nhận số liệu dòng này: \"30\""}) {
    EXPECT_NE(n.find(part), std::string::npos) << part << "\n" << n;
  }
  EXPECT_EQ(Element(m, 28).MemberKind, kMemberNone);
  EXPECT_EQ(Element(m, 29).ConcreteGrade, 4);  // 300#, the later line's
  EXPECT_FLOAT_EQ(Element(m, 29).CoverA1, 0.03f);
  EXPECT_EQ(Element(m, 30).DesignKind, kDesignSteel);  // the steel block's, told
  ExpectTheSaveAsks(m, notices, text);
}

// A slab or wall line without A= took covers 0, one without MUY= no minimum
// steel, in silence, as the beam lines did: each is told with its line and
// key, and the first save asks.
TEST_F(DamagedProjectFile, ASlabOrWallLineWithoutCoversOrMinimumSteelIsTold) {
  const std::string main = " CTDOC=AI,8,0.2,8,0.2 CTDAI=AI,2,6";
  const std::string text = kInfo +
                           "THIETKE 1\r\nTKSANBTCT TCVN5574-91\r\n"                  // 7, 8
                           "20 BT=250,1" + main + " MUY=0.1\r\n"                     // 9
                           "21 BT=250,1" + main + " A=0.015,0.015\r\n"               // 10
                           "TKVACHBTCT TCVN5574-91\r\n"                              // 11
                           "22 BT=250,1" + main + " MUY=0.1\r\n"                     // 12
                           "23 BT=250,1" + main + " A=0.02,0.02\r\n"                 // 13
                           "KETTHUC\r\n";
  WriteText(text);
  Model m = Members({}, {20, 21, 22, 23});
  ScopedNoticeRecorder notices;
  Open(m);
  ASSERT_EQ(notices.notices.size(), 1u);
  const std::string& n = notices.notices[0];
  for (const char* part : {"dòng 9, A= (không có)", "dòng 10, MUY= (không có)", "dòng 12, A= (không có)",
                           "dòng 13, MUY= (không có)"}) {
    EXPECT_NE(n.find(part), std::string::npos) << part << "\n" << n;
  }
  ExpectTheSaveAsks(m, notices, text);
}

// Slab 20 named again on a wall line moved into the wall block in silence,
// and slab 21 named twice took its later line's covers: each is told with
// the line that named it first, and the first save asks.
TEST_F(DamagedProjectFile, AShellNamedTwiceOrInTwoBlocksIsTold) {
  const std::string main = " CTDOC=AI,8,0.2,8,0.2 CTDAI=AI,2,6";
  const std::string text = kInfo +
                           "THIETKE 1\r\nTKSANBTCT TCVN5574-91\r\n"                  // 7, 8
                           "20,21 BT=250,1" + main + " A=0.015,0.015 MUY=0.1\r\n"     // 9
                           "21 BT=300,1" + main + " A=0.025,0.025 MUY=0.1\r\n"        // 10
                           "TKVACHBTCT TCVN5574-91\r\n"                              // 11
                           "20 BT=250,1" + main + " A=0.02,0.02 MUY=0.1\r\n"         // 12
                           "KETTHUC\r\n";
  WriteText(text);
  Model m = Members({}, {20, 21});
  ScopedNoticeRecorder notices;
  Open(m);
  ASSERT_EQ(notices.notices.size(), 1u);
  const std::string& n = notices.notices[0];
  for (const char* part : {"dòng 10, phần tử đã có số liệu ở dòng 9, nhận số liệu dòng này: \"21\"",
                           "dòng 12, phần tử đã có số liệu ở dòng 9, nhận số liệu dòng này: \"20\""}) {
    EXPECT_NE(n.find(part), std::string::npos) << part << "\n" << n;
  }
  EXPECT_EQ(m.Shells[FindShellIndex(m, 20)].ShellKind, kShellWall);  // the later line's, told
  EXPECT_FLOAT_EQ(m.Shells[FindShellIndex(m, 21)].CoverA1, 0.025f);
  ExpectTheSaveAsks(m, notices, text);
}

// "THIETKE 2x" read as code 1 before, and the save turned a steel project
// into a concrete one. Now it is told, the code is taken from the first
// block after it (a steel block: code 2), and after the user's yes the file
// says "THIETKE 2".
TEST_F(DamagedProjectFile, ADamagedDesignCodeIsToldAndTakenFromTheBlocksAfterIt) {
  const struct {
    std::string code;
    std::string firstBlock;
    int expected;
  } cases[] = {
      {"2x", "KTDAMTHEP TCVN5575-91\r\n9 GM=0.95 R=21000\r\n", kCodeSteel},
      {"", "KTDAMTHEP TCVN5575-91\r\n9 GM=0.95 R=21000\r\n", kCodeSteel},
      {"4.5", "TKDAMBTCT TCVN 356-05\r\n9 BT=B20.0,1 A=0.03,0.03 MUY=0.1\r\n", kCode356},
      {"-1", "TKDAMBTCT TCVN5574-91\r\n9 BT=250,1 A=0.03,0.03 MUY=0.1\r\n", kCode5574},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string text = kInfo + "THIETKE " + c.code + "\r\n" + c.firstBlock + "KETTHUC\r\n";
    WriteText(text);
    Model m = Members({9});
    ScopedNoticeRecorder notices;
    Open(m);
    std::string upper = c.code;  // told as the line is read, upper-cased
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice("dòng 7, THIETKE: \"" + upper + "\"")});
    EXPECT_EQ(m.DesignCode, c.expected);
    ExpectTheSaveAsks(m, notices, text);
    notices.answer = true;
    ASSERT_TRUE(WriteDesignDataFile(m, path_));
    EXPECT_NE(FileText().find("\r\nTHIETKE " + std::to_string(c.expected) + "\r\n"), std::string::npos);
  }
}

// -1 or an empty value in a field that holds only positive values took the
// default without a word: a factor -1 became 1, an empty stirrup diameter 6.
TEST_F(DamagedProjectFile, ANegativeOrEmptyValueInAPositiveFieldIsTold) {
  const std::string text = kInfo +
                           "THIETKE 1\r\nTKDAMBTCT\r\n"
                           "7 BT=200,-1 CTDAI=AI,2, A=0.04,0.04 MUY=0.1\r\n"  // 9
                           "KETTHUC\r\n";
  WriteText(text);
  Model m = Members({7});
  ScopedNoticeRecorder notices;
  Open(m);
  EXPECT_EQ(notices.notices, std::vector<std::string>{FaultNotice(
                                 "dòng 9, BT= (số thứ 2): \"-1\"; dòng 9, CTDAI= (số thứ 3): \"\"")});
  EXPECT_EQ(Element(m, 7).ConcreteFactor, 1.0f);
  EXPECT_EQ(Element(m, 7).StirrupDiameter, kDefaultStirrupDiameter);
  ExpectTheSaveAsks(m, notices, text);
}

// ------------------------------------------------------------- code pages

// The only line with Vietnamese letters has one stray byte (0xE9, "é" typed
// in another program): before, the whole line was read as VN3, "Nhà" with
// it. Now its UTF-8 letters stay, the stray byte is read as the VN3 letter
// it stands for (0xE9 is "ộ" in VN3), the line is told and the save asks.
TEST_F(DamagedProjectFile, AStrayByteInTheOnlyUtf8LineKeepsItsUtf8LettersAndIsTold) {
  const std::string text =
      "THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=Nhà Caf\xE9\r\nTENCQ=\r\nTENCB=\r\n\r\nTHIETKE 1\r\nKETTHUC\r\n";
  WriteText(text);
  Model m;
  ScopedNoticeRecorder notices;
  Open(m);
  EXPECT_EQ(m.ProjectName, "Nhà Cafộ");
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Tệp tin " + path_.string() +
                                     " lẫn hai bảng mã: dòng 3 là UTF-8 nhưng có byte lạ; các chữ UTF-8 của dòng được "
                                     "giữ nguyên, mỗi byte lạ được đọc theo bảng mã VN3; hãy kiểm tra các tên trước "
                                     "khi ghi."});
  ExpectTheSaveAsks(m, notices, text);
  notices.answer = true;
  ASSERT_TRUE(WriteDesignDataFile(m, path_));
  EXPECT_NE(FileText().find("TENCT=Nhà Cafộ\r\n"), std::string::npos);
  EXPECT_TRUE(WriteDesignDataFile(m, path_));  // only the first save asks
  EXPECT_EQ(notices.questions.size(), 2u);
}

// ---------------------------------------------------- every key, damaged

// Three whole files, one per combination input mode; the first holds every
// design block (the steel ones beside the concrete ones under code 1).
const std::vector<std::string> kBases = {
    "THONGTIN\r\n"                                                                                    // 1
    "BAITOAN=KHONGGIAN CHUONGTRINH=SAP2000 DONVI=T,M\r\n"                                             // 2
    "TENCT=Nhà làm việc\r\n"                                                                          // 3
    "TENCQ=Công ty\r\n"                                                                               // 4
    "TENCB=Kỹ sư\r\n"                                                                                 // 5
    "\r\n"                                                                                            // 6
    "TOHOP 1\r\n"                                                                                     // 7
    "KTH=1  TAOGION=0\r\n"                                                                            // 8
    "    1=TT       HSTH=1.00,1.00,0.90,0.90\r\n"                                                     // 9
    "    2=HT1      HSTH=1.00,0.90,0.00,0.00\r\n"                                                     // 10
    "THIETKE 1\r\n"                                                                                   // 11
    "TKDAMBTCT TCVN5574-91\r\n"                                                                       // 12
    "7 BT=200,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.04,0.04 MUY=0.1\r\n"                                 // 13
    "TKCOTBTCT TCVN5574-91\r\n"                                                                       // 14
    "8 BT=300,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.05,0.05 MUY=0.1 KDT=DX LK=N-K LDGH=400,120\r\n"      // 15
    "TKSANBTCT TCVN5574-91\r\n"                                                                       // 16
    "20 BT=250,1 CTDOC=AI,8,0.2,8,0.2 CTDAI=AI,2,6 A=0.015,0.015 MUY=0.1\r\n"                         // 17
    "TKVACHBTCT TCVN5574-91\r\n"                                                                      // 18
    "21 BT=250,1 CTDOC=AII,10,0.2,10,0.2 CTDAI=AI,2,6 A=0.02,0.02 MUY=0.1\r\n"                        // 19
    "KTDAMTHEP TCVN5575-91\r\n"                                                                       // 20
    "9 GM=0.95 MUYX=1 MUYY=2 LDK=400 LDN=150 E=21000000 R=21000 RC=13000\r\n"                         // 21
    "KTCOTTHEP TCVN5575-91\r\n"                                                                       // 22
    "10 GM=0.95 MUYX=1 MUYY=2 LDK=400 LDN=150 E=21000000 R=21000 RC=13000\r\n"                        // 23
    "KTDANTHEP TCVN5575-91\r\n"                                                                       // 24
    "11 GM=0.95 MUYX=1 MUYY=2 LDK=400 LDN=150 E=21000000 R=21000 RC=13000\r\n"                        // 25
    "KETTHUC\r\n",                                                                                    // 26
    "THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\n"                       // 1-6
    "TOHOP 2\r\n"                                                                                     // 7
    "KTH=2  DACBIET=1\r\n"                                                                            // 8
    "  TT\r\n"                                                                                        // 9
    "   1 HSTH=1.00,1.00,0.90,0.90\r\n"                                                               // 10
    "\r\n"                                                                                            // 11
    "  HTDL\r\n"                                                                                      // 12
    "   2 HSTH=1.00,0.90,0.00,0.00\r\n"                                                               // 13
    "\r\n"                                                                                            // 14
    "  QHNT\r\n"                                                                                      // 15
    "     TT  HTDL\r\n"                                                                               // 16
    "\r\n"                                                                                            // 17
    "THIETKE 1\r\nKETTHUC\r\n",                                                                       // 18, 19
    "THONGTIN\r\nBAITOAN=PHANG DONVI=T,M\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\n"                       // 1-6
    "TOHOP 1\r\n"                                                                                     // 7
    "KTH=3\r\n"                                                                                       // 8
    "   1=TT\r\n"                                                                                     // 9
    "   1  1,1.10  *2,1.20 SRSS=1 TEN=Gió trái\r\n"                                                   // 10
    "\r\n"                                                                                            // 11
    "THIETKE 1\r\nKETTHUC\r\n",                                                                       // 12, 13
};

// Whether the model holds the damaged value as it is written; a key
// without one must tell every damage.
using AsWritten = std::function<bool(const Model&, const std::string&)>;

struct Key {
  int base;
  std::size_t line;
  std::string prefix;  // the text before the value in its line
  std::string value;
  std::string field;   // as the notice names it
  AsWritten asWritten;
  // A value that empties its line leaves the lines after it without their
  // header: they are told at this line instead.
  std::size_t emptyToldAt = 0;
};

bool SameNumber(float held, const std::string& text) {
  double v = 0;
  return ParseSingle(text, v) && held == static_cast<float>(v);
}

// The keys of a design line ("7 BT=200,1 CTDOC=..."): the member list and
// every part of every key, each as the notice names it.
std::vector<Key> DesignLineKeys(std::size_t line, const std::string& text) {
  std::vector<Key> keys;
  const std::size_t blank = text.find(' ');
  keys.push_back({0, line, "", text.substr(0, blank), "danh sách", nullptr});
  for (std::size_t at = blank; at != std::string::npos;) {
    const std::size_t next = text.find(' ', at + 1);
    const std::string word = text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    const std::size_t eq = word.find('=');
    const std::string key = word.substr(0, eq + 1);
    const std::vector<std::string> parts = [&] {
      std::vector<std::string> p;
      std::string rest = word.substr(eq + 1);
      for (std::size_t comma; (comma = rest.find(',')) != std::string::npos; rest.erase(0, comma + 1))
        p.push_back(rest.substr(0, comma));
      p.push_back(rest);
      return p;
    }();
    std::string prefix = key;
    for (std::size_t k = 0; k < parts.size(); ++k) {
      const std::string field =
          parts.size() > 1 ? key + " (số thứ " + std::to_string(k + 1) + ")" : key;
      // An empty grade or group name is told too: the member would be
      // designed with the default.
      keys.push_back({0, line, prefix, parts[k], field, nullptr});
      prefix += parts[k] + ",";
    }
    at = next;
  }
  return keys;
}

std::vector<Key> EveryKey() {
  const auto factor = [](std::size_t which) -> AsWritten {
    // The factors of load case 1 may be negative: -1 is read as written.
    return [which](const Model& m, const std::string& d) {
      const KLoadCase& c = m.LoadCases[1];
      const float held[] = {c.BasicMainFactor, c.BasicSecondaryFactor, c.SpecialMainFactor, c.SpecialSecondaryFactor};
      return SameNumber(held[which], d);
    };
  };
  const auto listFactor = [](std::size_t which) -> AsWritten {
    return [which](const Model& m, const std::string& d) {
      const KLoadTypeTerm& t = m.LoadTypeLists.LongTermTerms[1];
      const float held[] = {t.BasicMainFactor, t.BasicSecondaryFactor, t.SpecialMainFactor, t.SpecialSecondaryFactor};
      return SameNumber(held[which], d);
    };
  };
  const auto name = [](std::string Model::*field) -> AsWritten {
    return [field](const Model& m, const std::string& d) { return m.*field == d; };
  };
  // An empty code name after a block's keyword is an older file's header:
  // the block is still read.
  const AsWritten headerAlone = [](const Model& m, const std::string& d) {
    return d.empty() && m.ElementCount() > 0;
  };
  std::vector<Key> keys = {
      {0, 2, "BAITOAN=", "KHONGGIAN", "BAITOAN=", nullptr},
      {0, 2, "CHUONGTRINH=", "SAP2000", "CHUONGTRINH=", nullptr},
      {0, 2, "DONVI=", "T", "DONVI=", nullptr},
      {0, 2, "DONVI=T,", "M", "DONVI=", nullptr},
      {0, 3, "TENCT=", "Nhà làm việc", "", name(&Model::ProjectName)},
      {0, 4, "TENCQ=", "Công ty", "", name(&Model::OrganisationName)},
      {0, 5, "TENCB=", "Kỹ sư", "", name(&Model::EngineerName)},
      {0, 7, "TOHOP ", "1", "TOHOP",
       // "TOHOP" alone is the first code, as the slab calculator writes it.
       [](const Model& m, const std::string& d) { return d.empty() && m.CombinationCode == 1; }},
      {0, 8, "KTH=", "1", "KTH=", nullptr},
      {0, 8, "TAOGION=", "0", "TAOGION=", nullptr},
      {0, 9, "    ", "1", "số trường hợp tải", nullptr},
      {0, 9, "1=", "TT", "loại tải của trường hợp 1", nullptr},
      {0, 9, "HSTH=", "1.00", "HSTH= (số thứ 1)", factor(0)},
      {0, 9, "HSTH=1.00,", "1.00", "HSTH= (số thứ 2)", factor(1)},
      {0, 9, "HSTH=1.00,1.00,", "0.90", "HSTH= (số thứ 3)", factor(2)},
      {0, 9, "HSTH=1.00,1.00,0.90,", "0.90", "HSTH= (số thứ 4)", factor(3)},
      {0, 11, "THIETKE ", "1", "THIETKE", nullptr},
      {1, 8, "KTH=", "2", "KTH=", nullptr},
      {1, 8, "DACBIET=", "1", "DACBIET=", nullptr},
      {1, 9, "  ", "TT", "tên danh sách", nullptr, 10},
      {1, 10, "   ", "1", "số trường hợp tải", nullptr},
      {1, 10, "HSTH=", "1.00", "HSTH= (số thứ 1)", listFactor(0)},
      {1, 10, "HSTH=1.00,", "1.00", "HSTH= (số thứ 2)", listFactor(1)},
      {1, 10, "HSTH=1.00,1.00,", "0.90", "HSTH= (số thứ 3)", listFactor(2)},
      {1, 10, "HSTH=1.00,1.00,0.90,", "0.90", "HSTH= (số thứ 4)", listFactor(3)},
      {1, 12, "  ", "HTDL", "tên danh sách", nullptr, 13},
      {1, 15, "  ", "QHNT", "tên danh sách", nullptr, 16},
      {1, 16, "TT  ", "HTDL", "QHNT",
       // An empty word leaves a row of one list, as written.
       [](const Model& m, const std::string& d) {
         return d.empty() && m.LoadTypeLists.ExclusionRows.size() == 2 && m.LoadTypeLists.ExclusionRows[1].Count == 1;
       }},
      {2, 8, "KTH=", "3", "KTH=", nullptr},
      {2, 9, "   ", "1", "=TT", nullptr},
      {2, 10, "   ", "1", "số nhóm", nullptr},
      {2, 10, "1  ", "1", "trường hợp tải trong nhóm", nullptr},
      {2, 10, "1,", "1.10", "hệ số của trường hợp tải 1",
       [](const Model& m, const std::string& d) { return SameNumber(m.LoadGroups[1].Terms[1].Factor, d); }},
      {2, 10, "*", "2", "trường hợp tải trong nhóm", nullptr},
      {2, 10, "SRSS=", "1", "SRSS=",
       [](const Model& m, const std::string& d) { return SameNumber(m.LoadGroups[1].GroupFactor, d); }},
      {2, 10, "TEN=", "Gió trái", "",
       [](const Model& m, const std::string& d) { return m.LoadGroups[1].Name == d; }},
  };
  for (const auto& [line, keyword] : std::vector<std::pair<std::size_t, std::string>>{
           {12, "TKDAMBTCT"}, {14, "TKCOTBTCT"}, {16, "TKSANBTCT"}, {18, "TKVACHBTCT"},
           {20, "KTDAMTHEP"}, {22, "KTCOTTHEP"}, {24, "KTDANTHEP"}}) {
    const std::string name = keyword[0] == 'K' ? "TCVN5575-91" : "TCVN5574-91";
    keys.push_back({0, line, keyword + " ", name, keyword, headerAlone});
  }
  const std::vector<std::string> base = SplitLines(kBases[0]);
  for (std::size_t line : {13, 15, 17, 19, 21, 23, 25}) {
    for (Key& k : DesignLineKeys(line, base[line - 1])) keys.push_back(std::move(k));
  }
  return keys;
}

// The file with the value of key replaced by damage.
std::string Damaged(const Key& key, const std::string& damage) {
  std::string text = kBases[static_cast<std::size_t>(key.base)];
  std::size_t start = 0;
  for (std::size_t l = 1; l < key.line; ++l) start = text.find('\n', start) + 1;
  const std::size_t end = text.find('\r', start);
  const std::size_t at = text.find(key.prefix + key.value, start);
  EXPECT_LT(at, end) << key.prefix << key.value;
  text.replace(at + key.prefix.size(), key.value.size(), damage);
  return text;
}

// Every key of every block with letters in its value, not-a-number,
// infinity, a number beyond what its field holds, nothing, and a negative
// number: each is told with the file, its line and its key, and the first
// save asks (a no keeps the file); or the model holds it as written.
TEST_F(DamagedProjectFile, EveryKeyOfEveryBlockWithADamagedValueIsToldOrReadAsWritten) {
  // The whole files first: read without a word, saved without a question.
  for (const std::string& base : kBases) {
    WriteText(base);
    Model m = Members({7, 8, 9, 10, 11}, {20, 21});
    ScopedNoticeRecorder notices;
    Open(m);
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    EXPECT_TRUE(WriteDesignDataFile(m, path_));
    EXPECT_TRUE(notices.questions.empty());
  }
  std::size_t tried = 0, told = 0;
  for (const Key& key : EveryKey()) {
    for (const std::string& damage : {key.value + "x", std::string("nan"), std::string("inf"), std::string("1e39"),
                                      std::string(), std::string("-1")}) {
      SCOPED_TRACE("line " + std::to_string(key.line) + " " + key.prefix + "[" + key.value + "] -> [" + damage + "]");
      const std::string text = Damaged(key, damage);
      WriteText(text);
      Model m = Members({7, 8, 9, 10, 11}, {20, 21});
      ScopedNoticeRecorder notices;
      Open(m);
      ++tried;
      const std::size_t line = damage.empty() && key.emptyToldAt != 0 ? key.emptyToldAt : key.line;
      const std::string where = "dòng " + std::to_string(line) + ", " + key.field + ": \"";
      const bool named = std::any_of(notices.notices.begin(), notices.notices.end(), [&](const std::string& n) {
        return !key.field.empty() && n.starts_with("Tệp tin " + path_.string() + " ") &&
               n.find(where) != std::string::npos;
      });
      if (named) {
        ++told;
        ExpectTheSaveAsks(m, notices, text);
        continue;
      }
      ASSERT_TRUE(key.asWritten) << "neither told nor read as written; notices: "
                                 << (notices.notices.empty() ? "" : notices.notices.front());
      EXPECT_TRUE(key.asWritten(m, damage)) << "not read as written";
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    }
  }
  EXPECT_GT(told, tried * 3 / 4);  // the names and the signed factors are read as written
}

// The dead load's row typed with its factor key misspelt: before, the
// factors read as not given, 0, and every group lost the dead load without
// a word (a column's -50 T became 0). Now the word is told with its line
// and the first save asks.
TEST_F(DamagedProjectFile, AMisspeltKeyIsToldWithItsLineAndTheFirstSaveAsks) {
  const std::string text = kInfo +
                           "TOHOP 1\r\n"                          // 7
                           "KTH=1  TAOGION=0\r\n"                 // 8
                           "    1=TT HSTX=1.10,1.10,1.10,1.10\r\n"  // 9
                           "    2=HT1 HSTH=1.20,1.08,1.20,1.08\r\n" // 10
                           "THIETKE 1\r\n"                        // 11
                           "TKDAMBTCT TCVN5574-91\r\n"            // 12
                           "7 BT=200,1 CTDOC=AII,12,20 CTDAI=AI,2,6 AX=0.04,0.04 MUY=0.1\r\n"  // 13
                           "KETTHUC\r\n";
  WriteText(text);
  Model m = Members({7});
  ScopedNoticeRecorder notices;
  Open(m);
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_NE(notices.notices[0].find("dòng 9, từ không phải khóa của TOHOP: \"HSTX=1.10,1.10,1.10,1.10\""),
            std::string::npos)
      << notices.notices[0];
  EXPECT_NE(notices.notices[0].find("dòng 9, HSTH= (không có)"), std::string::npos) << notices.notices[0];
  EXPECT_NE(notices.notices[1].find("dòng 13, từ không phải khóa của TKDAMBTCT: \"AX=0.04,0.04\""),
            std::string::npos)
      << notices.notices[1];
  EXPECT_EQ(m.LoadCases[2].BasicMainFactor, 1.2f);  // the rows after it are read
  ExpectTheSaveAsks(m, notices, text);
}

// A value with its last part dropped and an empty grade: before, the
// second cover read as 0 and the grade as the default 200, silently.
TEST_F(DamagedProjectFile, AValueCutShortAndAnEmptyGradeAreTold) {
  const std::string text = kInfo + "THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n" +
                           "7 BT=,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.04 MUY=0.1\r\n"  // 9
                           "KETTHUC\r\n";
  WriteText(text);
  Model m = Members({7});
  ScopedNoticeRecorder notices;
  Open(m);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("dòng 9, BT= (số thứ 1): \"\""), std::string::npos) << notices.notices[0];
  EXPECT_NE(notices.notices[0].find("dòng 9, A= (cần 2 phần): \"0.04\""), std::string::npos) << notices.notices[0];
  ExpectTheSaveAsks(m, notices, text);
}

// Every key of every block of the three whole files renamed (its last
// letter before "=" changed), cut short (its last part dropped) and
// emptied: each is told with the file, its line and the key, and the first
// save asks.
TEST_F(DamagedProjectFile, EveryKeyRenamedCutShortOrEmptiedIsTold) {
  struct Word {
    int base;
    std::size_t line;
    std::string word;  // KEY=value as the whole file has it
  };
  std::vector<Word> words;
  for (std::size_t b = 0; b < kBases.size(); ++b) {
    const std::vector<std::string> lines = SplitLines(kBases[b]);
    for (std::size_t l = 1; l <= lines.size(); ++l) {
      const std::string& line = lines[l - 1];
      // The three names' lines are taken by position, not by key.
      if (line.starts_with("TENC")) continue;
      for (std::size_t at = 0; at < line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        const std::string word = line.substr(at, end - at);
        at = end + 1;
        const std::size_t eq = word.find('=');
        // Keys only: a row's head ("1=TT") and a long-term line ("1=TT") are numbers.
        if (eq == std::string::npos || eq == 0 || std::isdigit(static_cast<unsigned char>(word[0]))) continue;
        words.push_back({static_cast<int>(b), l, word});
      }
    }
  }
  std::size_t tried = 0;
  for (const Word& w : words) {
    const std::size_t eq = w.word.find('=');
    const std::string key = w.word.substr(0, eq + 1);
    const std::string value = w.word.substr(eq + 1);
    std::string renamed = key.substr(0, eq - 1) + (key[eq - 1] == 'X' ? "Y" : "X") + "=";
    std::vector<std::pair<std::string, std::string>> damages = {{renamed + value, renamed}};
    const std::size_t lastComma = value.rfind(',');
    // A force unit alone keeps the length unit (a file of a model without
    // one writes it so).
    if (lastComma != std::string::npos && key != "DONVI=") damages.push_back({key + value.substr(0, lastComma), key});
    // An empty name is read as written.
    if (key != "TEN=") damages.push_back({key, key});
    for (const auto& [damaged, named] : damages) {
      SCOPED_TRACE("line " + std::to_string(w.line) + " " + w.word + " -> " + damaged);
      std::string text = kBases[static_cast<std::size_t>(w.base)];
      std::size_t start = 0;
      for (std::size_t l = 1; l < w.line; ++l) start = text.find('\n', start) + 1;
      const std::size_t at = text.find(w.word, start);
      ASSERT_LT(at, text.find('\r', start));
      text.replace(at, w.word.size(), damaged);
      WriteText(text);
      Model m = Members({7, 8, 9, 10, 11}, {20, 21});
      ScopedNoticeRecorder notices;
      Open(m);
      ++tried;
      const std::string where = "dòng " + std::to_string(w.line) + ", ";
      const bool told = std::any_of(notices.notices.begin(), notices.notices.end(), [&](const std::string& n) {
        if (!n.starts_with("Tệp tin " + path_.string() + " ")) return false;
        for (std::size_t p = n.find(where); p != std::string::npos; p = n.find(where, p + 1)) {
          const std::size_t end = n.find("; dòng ", p + 1);
          if (n.substr(p, end == std::string::npos ? std::string::npos : end - p).find(named) != std::string::npos)
            return true;
        }
        return false;
      });
      EXPECT_TRUE(told) << (notices.notices.empty() ? "no notice" : notices.notices.front());
      if (told) ExpectTheSaveAsks(m, notices, text);
    }
  }
  EXPECT_GT(tried, 100u);
}

// Every block and list keyword of the three whole files renamed (its last
// letter changed): a renamed keyword hides its block, whose values then
// took the program's defaults without a word (a steel block's members
// lost their data, a file without its information line read as tonnes and
// metres) and the first save wrote the file without them. Each is told
// with the file and its line, and the first save asks.
TEST_F(DamagedProjectFile, EveryBlockKeywordRenamedIsToldWithItsLine) {
  std::size_t tried = 0;
  for (std::size_t b = 0; b < kBases.size(); ++b) {
    const std::vector<std::string> lines = SplitLines(kBases[b]);
    for (std::size_t l = 1; l <= lines.size(); ++l) {
      std::string line = lines[l - 1];
      const std::size_t first = line.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      const std::size_t end = std::min(line.find(' ', first), line.size());
      const std::string word = line.substr(first, end - first);
      // Keywords only: not a key ("KTH=1"), a number, a name of its line.
      if (word.find('=') != std::string::npos || !std::isalpha(static_cast<unsigned char>(word[0]))) continue;
      if (l >= 2 && l <= 6) continue;
      char& last = line[end - 1];
      last = last == 'X' ? 'Y' : 'X';
      SCOPED_TRACE("file " + std::to_string(b) + " line " + std::to_string(l) + ": " + line);
      std::string text;
      for (std::size_t k = 1; k <= lines.size(); ++k) text += (k == l ? line : lines[k - 1]) + "\r\n";
      WriteText(text);
      Model m = Members({7, 8, 9, 10, 11}, {20, 21});
      ScopedNoticeRecorder notices;
      Open(m);
      ++tried;
      const std::string where = "dòng " + std::to_string(l);
      const bool told = std::any_of(notices.notices.begin(), notices.notices.end(), [&](const std::string& n) {
        return n.starts_with("Tệp tin " + path_.string() + " ") && n.find(where) != std::string::npos;
      });
      EXPECT_TRUE(told) << (notices.notices.empty() ? "no notice" : notices.notices.front());
      if (told) ExpectTheSaveAsks(m, notices, text);
    }
  }
  EXPECT_GT(tried, 20u);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Every block and list keyword line of the three whole files deleted: the
// lines under it fall to no block, or to the block before it. Before, with
// THONGTIN deleted the file's units and names were lost (a cover typed in
// cm beside a model in m taken as metres), with TOHOP its whole
// combination, with THIETKE the code in force (the blocks' own taken as
// TCVN 5574-91), with TKVACHBTCT the walls read as slabs, each without a
// word, and the save wrote the file so. Each is told with its line and the
// save asks. Left: a THIETKE line before no design block names only the
// code (1, the default here), and a steel column or truss block's lines
// under the steel block before them carry the same keys, and a member of
// each kind may lie any way (a wind post checked as a beam, a strut as a
// column).
TEST_F(DamagedProjectFile, EveryBlockKeywordLineDeletedIsTold) {
  std::size_t tried = 0;
  for (std::size_t b = 0; b < kBases.size(); ++b) {
    const std::vector<std::string> lines = SplitLines(kBases[b]);
    for (std::size_t l = 1; l <= lines.size(); ++l) {
      const std::string& line = lines[l - 1];
      const std::size_t first = line.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      const std::string word = line.substr(first, std::min(line.find(' ', first), line.size()) - first);
      if (word.find('=') != std::string::npos || !std::isalpha(static_cast<unsigned char>(word[0]))) continue;
      if (l >= 2 && l <= 6) continue;
      // A row of the relations list ("TT  HTDL"), not a keyword line.
      if (line.find_first_not_of(' ', line.find(' ', first)) != std::string::npos) {
        if (word != "TOHOP" && word != "THIETKE" && line.find("TCVN") == std::string::npos) continue;
      }
      if (word == "KTCOTTHEP" || word == "KTDANTHEP") continue;
      if (word == "THIETKE" && kBases[b].find("TKDAMBTCT") == std::string::npos) continue;
      SCOPED_TRACE("file " + std::to_string(b) + " line " + std::to_string(l) + " deleted: " + line);
      std::string text;
      for (std::size_t k = 1; k <= lines.size(); ++k)
        if (k != l) text += lines[k - 1] + "\r\n";
      WriteText(text);
      Model m = Members({7, 8, 9, 10, 11}, {20, 21});
      // Slab 20 lies flat at Z = 3, wall 21 stands in the plane Y = 0.
      const double corners[2][4][3] = {{{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}},
                                       {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}};
      for (std::size_t s = 0; s < 2; ++s) {
        m.Shells[s + 1].CornerCount = 4;
        for (std::size_t c = 0; c < 4; ++c) {
          KNode node;
          node.Number = static_cast<std::uint32_t>(m.NodeCount() + 1);
          node.X = static_cast<float>(corners[s][c][0]);
          node.Y = static_cast<float>(corners[s][c][1]);
          node.Z = static_cast<float>(corners[s][c][2]);
          m.Shells[s + 1].Corners[c + 1] = static_cast<std::uint32_t>(m.AppendNode(node, 0));
        }
      }
      ScopedNoticeRecorder notices;
      Open(m);
      ++tried;
      // Told with the line of the first row that lost its block.
      const std::string where = word == "KETTHUC" ? "không có dòng KETTHUC" : "dòng " + std::to_string(l) + ",";
      const bool told = std::any_of(notices.notices.begin(), notices.notices.end(), [&](const std::string& n) {
        return n.starts_with("Tệp tin " + path_.string() + " ") && n.find(where) != std::string::npos;
      });
      EXPECT_TRUE(told) << (notices.notices.empty() ? "no notice" : notices.notices.front());
      if (told) ExpectTheSaveAsks(m, notices, text);
    }
  }
  EXPECT_GE(tried, 17u);
}

}  // namespace
}  // namespace zeb
