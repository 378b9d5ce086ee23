// A load case that no group takes is named by the combination run, whichever
// way the groups were given: by load-case types, by load-type lists or typed
// directly. The beam is written as a SAP2000 text model, analysed by our own
// engine, opened with its project file as the main window opens it and
// combined as the menu combines it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combination/tests/engine_fixture.h"

namespace zeb {
namespace {

using namespace enginefixture;
using readertest::TempFolder;

// Three spans of 6 m: DEAD 2 T/m on every span, LIVE 3 T/m on span 2 alone.
// By the three-moment equation (4 MB + MC = -(w1 + w2) L^2 / 4, and the same
// at C):
// - DEAD: MB = MC = -(2 + 2) 36 / 4 / 5 = -7.2; the middle of span 2 takes
//   2 x 6^2 / 8 - 7.2 = 9 - 7.2 = 1.8 T.m;
// - LIVE: the right-hand sides -(0 + 3) 36 / 4 = -27 at B and at C, MB = MC
//   = (4 (-27) + 27) / 15 = -5.4; the middle of span 2 takes 3 x 36 / 8 -
//   5.4 = 13.5 - 5.4 = 8.1 T.m.
// The middle of span 2 is designed for 1.8 + 8.1 = 9.9 T.m when LIVE is
// combined and for DEAD's 1.8 when no group takes LIVE: a case left out
// silently gives a fifth of the sagging moment. Each form of input below
// that leaves LIVE out must say so, naming it; the forms that take it tell
// nothing.
TEST(LeftOutCases, TheCombinationRunNamesACaseNoGroupTakesInEveryInputMode) {
  const std::string told = "Các trường hợp tải sau không tham gia tổ hợp nội lực:\n2 (LIVE): ";
  struct Case {
    const char* what;
    const char* block;
    double middleOfSpan2;  // T.m, the largest M33 at the middle of span 2
    std::string notice;    // empty: nothing told
  };
  const std::vector<Case> cases = {
      {"types, LIVE's type line lost", "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1,1,1,1\r\n\r\n", 1.8,
       told + "chưa có kiểu tải nên không nhóm tải nào chứa nó."},
      {"types, both typed",
       "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1,1,1,1\r\n    2=HT1 HSTH=1,1,1,1\r\n\r\n", 9.9, ""},
      {"lists, LIVE in none", "TOHOP 1\r\nKTH=2\r\n  TT\r\n   1 HSTH=1,1,1,1\r\n\r\n", 1.8,
       told + "không có trong danh sách kiểu tải nào."},
      {"lists, LIVE special without special combinations",
       "TOHOP 1\r\nKTH=2\r\n  TT\r\n   1 HSTH=1,1,1,1\r\n\r\n  HTDB\r\n   2 HSTH=1,1,1,1\r\n\r\n", 1.8,
       told + "nó thuộc danh sách \"HTDB\" mà tổ hợp đặc biệt không được chọn."},
      {"lists, LIVE independent",
       "TOHOP 1\r\nKTH=2\r\n  TT\r\n   1 HSTH=1,1,1,1\r\n\r\n  HTDL\r\n   2 HSTH=1,1,1,1\r\n\r\n", 9.9, ""},
      {"direct, DEAD alone", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00\r\n\r\n", 1.8,
       told + "không tổ hợp nào nhập trực tiếp chứa nó."},
      {"direct, DEAD + LIVE", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00  2,1.00\r\n\r\n", 9.9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    Combined run;
    OpenAndCombine(folder, BeamModel({{"DEAD", {2, 2, 2}}, {"LIVE", {0, 3, 0}}}), c.block, run);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    // The row handed to the member's design and the report's.
    const std::size_t largestM33 = 2 * kM33 + 1;
    ASSERT_GE(run.model.Elements[2].CombinedForces.size(), 7u);
    EXPECT_NEAR(run.model.Elements[2].CombinedForces[6][largestM33][kM33], c.middleOfSpan2, 2e-3);
    EXPECT_NEAR(ReportMoment(run.barReport, 2, 6, true).moment, c.middleOfSpan2, 2e-3);
  }
}

}  // namespace
}  // namespace zeb
