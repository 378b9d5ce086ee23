#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "cad/tests/dxf_audit.h"
#include "core/notice.h"
#include "core/tests/golden.h"
#include "membersheet/export_driver.h"
#include "membersheet/tests/column_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// Runs the program in `folder` on the member file `name` written from `lines`.
int RunOn(const fs::path& folder, const std::string& name, const std::vector<std::string>& lines) {
  WriteCrLfLines(folder / name, lines);
  WriteCrLfLines(folder / "zeb.sys", {name});
  MemberSheetRun run;
  return Chay(run, folder);
}

// Audits a written drawing: ezdxf finds no error and fixes nothing, the
// drawing document reads every entity back, and every DIMENSION names the
// block of its own number.
void ExpectCleanDrawing(const fs::path& file) {
  const std::string text = ReadWhole(file);
  std::vector<std::string> blocks;
  for (const DrawnEntity& e : EntitiesOf(text, "BLOCK")) blocks.push_back(e.Str("2"));
  const std::vector<DrawnEntity> dims = EntitiesOf(text, "DIMENSION");
  ASSERT_EQ(dims.size(), blocks.size());
  for (std::size_t i = 0; i < dims.size(); ++i) {
    EXPECT_EQ(blocks[i], "*D" + std::to_string(i));
    EXPECT_EQ(dims[i].Str("2"), blocks[i]);
  }
  const DxfAudit a = AuditDxfFile(file);
  EXPECT_TRUE(a.readBack);
  EXPECT_EQ(a.report.skipped, 0);
  EXPECT_EQ(a.CadKindCount("VDDIMENSION"), static_cast<int>(dims.size()));
  if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_EQ(a.Kind("DIMENSION"), static_cast<int>(dims.size()));
}

// The column drawing of the two-column fixture, compared with its golden
// file; ZEB_WRITE_GOLDEN=1 writes the golden file instead (to be checked by
// hand before it is committed). Checked by hand: C-1's tie dimensions
// 10%%c6a100, 10%%c6a200 and 10%%c6a100 (the third to the storey top 90; the
// schedule's count, a tie at each end of 9 gaps), C-2's 25%%c8a150, storeys
// 3600, laps 600 of row 1's d20 (15 units), feet 150 + 150; its sections 1-1
// (4%%c20, ties of the zone at the cut 1.2: %%c6a200) and 2-2 (4%%c18 and the
// inner 4%%c16, tie row 1 as no zone runs over 4.8) at y 180 and 100; C-2 in
// its lane x = 8 m → 200, round 0.4: its dimension 400 at 90 − 20, bars at
// radius 8, the callout from (248, 90); one foot dimension 400 as its axis
// lies on a face. Schedule at C-1's section area 0 + 40 × 2 moved 8 m → 280:
// 4200 (3.6 + 30 × 0.02), 3600 (top storey), 4080 (one lap: starters, end of
// run), the three equal tie zones (0.9 at 100, 1.8 at 200, 0.9 at 100: 9
// gaps each, a tie at each end) in one row of 30 ties 1100 long (2 × 0.5 +
// 0.1), C-2's 4140 and D=350 × 25; C-1 labelled along its four rows, C-2 in
// two lines; totals 0.029, 0.154 (C-2 counted twice) and 0.041 t.
TEST(MemberColumnDrawing, TwoColumnFileMatchesItsGoldenFileAndPassesTheAudit) {
  const fs::path folder = MemberTestFolder("golden_cot");
  fs::copy_file(fs::path(ZEB_TESTDATA_DIR) / "two_columns.cot", folder / "two_columns.cot");
  WriteCrLfLines(folder / "zeb.sys", {"two_columns.cot"});
  ScopedNoticeRecorder notices;
  MemberSheetRun run;
  ASSERT_EQ(Chay(run, folder), 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{});
  const fs::path written = folder / "two_columns_cot.dxf";
  const std::string text = ReadWhole(written);
  const fs::path golden = fs::path(ZEB_TESTDATA_DIR) / "two_columns_cot.dxf";
  ExpectGoldenText(text, golden);
  EXPECT_EQ(DimensionsOf(text).size(), 18u);
  ExpectCleanDrawing(written);
}

// The tie callouts of the column sheet name the ties its schedule buys: C-1's
// storeys hold zones of 0.9 m at 100, 1.8 m at 200 and 0.9 m at 100 (the
// member file's "0.000 1 0.900 1", "0.900 1 2.700 1", "2.700 1 3.600 1"):
// 9 gaps each, a tie at each end, 10 + 10 + 10 a storey, the schedule's 30
// in one row (the callouts said 9 + 9 + 9, round(L/s)); C-2's one zone of
// 3.6 m at 150, 24 gaps, 25 ties (it said 24). Read from the DXF the
// program writes.
TEST(MemberColumnDrawing, TieCalloutsCountTheTiesTheScheduleCounts) {
  const fs::path folder = MemberTestFolder("tie_counts_cot");
  fs::copy_file(fs::path(ZEB_TESTDATA_DIR) / "two_columns.cot", folder / "two_columns.cot");
  WriteCrLfLines(folder / "zeb.sys", {"two_columns.cot"});
  ScopedNoticeRecorder notices;
  MemberSheetRun run;
  ASSERT_EQ(Chay(run, folder), 0);
  std::vector<std::string> ties;
  for (const DrawnDimension& d : DimensionsOf(ReadWhole(folder / "two_columns_cot.dxf")))
    if (d.text.find("%%c") != std::string::npos && d.text.find('a') != std::string::npos) ties.push_back(d.text);
  EXPECT_EQ(ties, (std::vector<std::string>{"10%%c6a100", "10%%c6a200", "10%%c6a100", "25%%c8a150"}));
}

// What ezdxf shows of `file` read as CAD programs read a file of another
// program (its recover reader turns "\U+XXXX" into the character): one line
// "T <text>" per TEXT as shown ("%%c" as "Ø", "%%u" dropped), one line
// "S <name>|<font>|<big font>|<flags>" per text style. Empty without ezdxf.
std::vector<std::string> EzdxfTextsAndStyles(const fs::path& file) {
  std::vector<std::string> lines;
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) return lines;
  const std::string cmd =
      "PYTHONIOENCODING=utf-8 /usr/bin/python3 -c \"import sys\nfrom ezdxf import recover\n"
      "doc, audit = recover.readfile(sys.argv[1])\n"
      "[print('T', e.plain_text()) for e in doc.modelspace().query('TEXT')]\n"
      "[print('S', '|'.join([s.dxf.name, s.dxf.font, s.dxf.get('bigfont', ''), str(s.dxf.flags)])) "
      "for s in doc.styles]\n\" " +
      ShellQuoted(file.string()) + " 2>&1";
  std::string out;
  if (FILE* p = ::popen(cmd.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool Holds(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The schedule's title, headers and totals and the bars' labels of a drawing
// read back, by our drawing document and by ezdxf, as the Vietnamese and the
// diameter sign the program wrote: the file holds them as "\U+XXXX" and
// "%%c" (the 8-bit notation "BA/RNG ..." and "4/g20" of old drawings read
// as garbage in any CAD), and every text style names a font with them.
TEST(MemberColumnDrawing, TextsReadBackAsVietnameseAndDiameterSignsInOurReaderAndEzdxf) {
  const fs::path folder = MemberTestFolder("texts_cot");
  fs::copy_file(fs::path(ZEB_TESTDATA_DIR) / "two_columns.cot", folder / "two_columns.cot");
  WriteCrLfLines(folder / "zeb.sys", {"two_columns.cot"});
  MemberSheetRun run;
  ASSERT_EQ(Chay(run, folder), 0);
  const fs::path written = folder / "two_columns_cot.dxf";
  const std::string raw = ReadWhole(written);
  EXPECT_NE(raw.find("\r\nB\\U+1EA2NG TH\\U+1ED0NG K\\U+00CA C\\U+1ED0T TH\\U+00C9P\r\n"), std::string::npos);
  for (unsigned char c : raw) ASSERT_LT(c, 0x80) << "an 8-bit file holds ASCII only";

  CadDocument doc;
  ASSERT_TRUE(ReadDxf(written, doc));
  std::vector<std::string> texts;
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Text) texts.push_back(e.text);
  for (const char* t : {"BẢNG THỐNG KÊ CỐT THÉP", "TÊN", "SỐ", "HIỆU", "HÌNH DẠNG KÍCH THƯỚC", "ĐK", "C.DÀI",
                        "CHIẾC", "TỔNG", "T.LƯỢNG", "Trọng lượng thép có đường kính <=10 :0.029 Tấn.",
                        "Trọng lượng thép có đường kính > 18 :0.041 Tấn.", "4%%c20", "6%%c18"})
    EXPECT_TRUE(Holds(texts, t)) << t;
  for (const std::string& t : texts) {
    EXPECT_EQ(t.find("/g"), std::string::npos) << t;
    EXPECT_EQ(t.find("\\U+"), std::string::npos) << t;
  }
  const struct {
    const char* name;
    double width;
  } styles[] = {{"STANDARD", 0.8}, {"ROMANC", 0.8}, {"ROMAND", 0.75}, {"ROMANS", 0.75}};
  for (const auto& s : styles) {
    const CadTextStyle* st = doc.FindTextStyle(s.name);
    ASSERT_NE(st, nullptr) << s.name;
    EXPECT_EQ(st->font, "arial.ttf") << s.name;
    EXPECT_DOUBLE_EQ(st->widthFactor, s.width) << s.name;
  }

  const std::vector<std::string> shown = EzdxfTextsAndStyles(written);
  if (shown.empty()) GTEST_SKIP() << kNoEzdxf;
  for (const char* t : {"T BẢNG THỐNG KÊ CỐT THÉP", "T HÌNH DẠNG KÍCH THƯỚC",
                        "T Trọng lượng thép có đường kính <=18 :0.154 Tấn.", "T 4Ø20", "T 6Ø18",
                        "S STANDARD|arial.ttf||0", "S ROMANC|arial.ttf||0", "S ROMAND|arial.ttf||0",
                        "S ROMANS|arial.ttf||64"})
    EXPECT_TRUE(Holds(shown, t)) << t;
}

TEST(MemberColumnDrawing, AFailedCheckEndsTheRunWithoutADrawing) {
  const std::vector<std::string> head = {"t", "0         1         0", "C-1", "1         1",
                                         "     0.000     0.000     0.000     3.600     0.220     0.220         0     "
                                         "0.300     0.300",
                                         "TCL 1"};
  struct Case {
    std::string row;
    std::string message;
  } cases[] = {
      {"0        20        10     0.000         1     3.600         1",
       "cột C-1: số lượng thanh thép trong đoạn 1 không hợp lý (10 thanh)"},
      {"1        20         1         5     0.000         1     3.600         1",
       "cột C-1: số lượng thanh thép trong đoạn 1 không hợp lý (5 thanh)"},
      {"1        20         3         3     0.000         1     3.600         1",
       "cột C-1: số lượng thanh thép trong đoạn 1 không hợp lý (3 thanh)"},
  };
  for (Case& k : cases) {
    const fs::path folder = MemberTestFolder("check");
    // The column, the file and the bar's line.
    k.message = "Tệp tin " + (folder / "k.cot").string() + ", dòng 7: " + k.message + ".";
    std::vector<std::string> lines = head;
    lines.insert(lines.end(), {k.row, "TD     0", "TRUCKT 0", "A 0"});
    ScopedNoticeRecorder notices;
    EXPECT_EQ(RunOn(folder, "k.cot", lines), 1);
    EXPECT_EQ(notices.notices, std::vector<std::string>{k.message});
    EXPECT_FALSE(fs::exists(folder / "k_cot.dxf")) << k.row;
  }
  // A tie zone without spacing stops the run too.
  const fs::path folder = MemberTestFolder("check_tie");
  std::vector<std::string> lines = head;
  lines.back() = "TCL 0";
  lines.insert(lines.end(), {"TD     1", "         6         0     0.000         1     3.600         1", "TRUCKT 0",
                             "A 0"});
  ScopedNoticeRecorder notices;
  EXPECT_EQ(RunOn(folder, "k.cot", lines), 1);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Tệp tin " + (folder / "k.cot").string() +
                                                      ", dòng 8: bước đai 0 nằm ngoài khoảng 1 .. 1000."});
  EXPECT_FALSE(fs::exists(folder / "k_cot.dxf"));
}

// The member file of beams and columns: one beam over two supports and the
// two-column fixture's columns.
std::vector<std::string> BeamsAndColumns(const std::string& line2, const std::string& line3) {
  std::vector<std::string> l = {"t", line2};
  if (!line3.empty()) l.push_back(line3);
  l.insert(l.end(), {"D-1", "1     3.600         1",
                     "     0.000     3.600     6.000     3.600     0.300     0.300         0     0.220     0.500     "
                     "   0.100   0.100   0.100   0.100",
                     "TCL 1", "        18         1         2     0.000         1     6.000         1", "TD     1",
                     "         6       150     0.000         1     6.000         1", "TRUCKT 0"});
  std::vector<std::string> cot;
  std::ifstream in(fs::path(ZEB_TESTDATA_DIR) / "two_columns.cot");
  for (std::string s; std::getline(in, s);) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    cot.push_back(s);
  }
  l.insert(l.end(), cot.begin() + 2, cot.end());
  return l;
}

TEST(MemberColumnDrawing, ModeZeroWritesTheColumnFileAfterTheBeamFile) {
  const fs::path folder = MemberTestFolder("mode0_columns");
  ScopedNoticeRecorder notices;
  ASSERT_EQ(RunOn(folder, "k.dam", BeamsAndColumns("1 2 0", "")), 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{});
  // The column file of the two-file run is the columns' own drawing: the
  // beam count is cleared, so it draws the stubs, stands the columns in lanes
  // 8 m apart and numbers its dimensions from *D0 again.
  const std::string columns = ReadWhole(folder / "k_cot.dxf");
  const std::string alone = ReadWhole(fs::path(ZEB_TESTDATA_DIR) / "two_columns_cot.dxf");
  EXPECT_EQ(columns, alone);
  ExpectCleanDrawing(folder / "k_cot.dxf");
  ExpectCleanDrawing(folder / "k_dam.dxf");
}

TEST(MemberColumnDrawing, ModeOneDrawsBeamsAndColumnsInOneFile) {
  const fs::path folder = MemberTestFolder("mode1_columns");
  ScopedNoticeRecorder notices;
  ASSERT_EQ(RunOn(folder, "k.dam", BeamsAndColumns("1 2 1", "KHUNG 2")), 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{});
  const std::string text = ReadWhole(folder / "k_damcot.dxf");
  const std::vector<std::string> texts = TextsOf(text);
  const auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  // One beam section 1-1, then the three column sections 2-2, 3-3, 4-4.
  EXPECT_TRUE(has("%%u1-1"));
  EXPECT_TRUE(has("%%u4-4"));
  EXPECT_FALSE(has("%%u5-5"));
  // No column titles, level or axis marks in the one file.
  EXPECT_FALSE(has("%%uC-1"));
  EXPECT_FALSE(has("+7.20"));
  EXPECT_TRUE(has("<KHUNG:2>"));
  // C-1's face bars of storey 2 start in its top storey: 3.6 − 0.05.
  EXPECT_TRUE(has("3550"));
  ExpectCleanDrawing(folder / "k_damcot.dxf");
}

}  // namespace
}  // namespace zeb
