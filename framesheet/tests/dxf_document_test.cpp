/*
 * Checks the DXF text of a frame sheet, group code by group code: the header, the tables, the
 * blocks and two single entities. Each test that needs layers writes a small parameter file and
 * builds a run pointing at it. WriteDxfTables reads that file, stores the values in run.Drawing
 * and writes the tables from them, so one call covers both reading and writing. The layer section
 * is also read directly through ReadLayerSection, to see the parsed values without any DXF around
 * them. Damaged files are judged by the recorded notice and by the output string, which must stay
 * as it was.
 */
#include "framesheet/dxf_document.h"

#include <gtest/gtest.h>

#include "core/files.h"
#include "core/notice.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// A run whose parameter file holds `parameterLines`.
FrameSheetRun RunWithParameters(const std::string& test, const Lines& parameterLines) {
  const fs::path folder = FrameTestFolder(test);
  WriteLines(folder / "khung1.tsv", parameterLines);
  FrameSheetRun run;
  // The parameter file is given by its bare name; only BaseName carries the folder. Both must
  // agree with the file written above, or ParameterFilePath(run) would lead to a different place.
  run.ParameterFileName = "khung1.tsv";
  run.BaseName = (folder / "khung1").string();
  return run;
}

TEST(FrameDxfDocument, HeaderIsTheFixedA3ExtentsWhateverTheDrawing) {
  // Codes and values alternate, one per line. Blanks count: here the codes are unpadded, while the
  // tables pad many of theirs to three columns.
  const Lines expected = {"0",  "SECTION", "2",  "HEADER",  "9",  "$EXTMIN", "10", "0.0",
                          "20", "0.0",     "30", "0",       "9",  "$EXTMAX", "10", "420.0",
                          "20", "297.0",   "30", "0",       "0",  "ENDSEC"};
  std::string header;
  WriteDxfHeader(header);
  EXPECT_EQ(SplitLines(header), expected);
  // SplitLines gives the lines without their ends, so the raw string is checked too: 3 characters
  // for "0" with CR LF and 9 for "SECTION" with CR LF make the 12.
  EXPECT_EQ(header.substr(0, 12), "0\r\nSECTION\r\n");  // CR LF ends

  // The drawing of an empty frame and that of a two-storey portal open with
  // the same header.
  FrameSheetRun empty = RunWithParameters("header_empty", LayerSectionLines());
  ASSERT_TRUE(MakeElevationDrawing(empty));
  FrameSheetRun full = RunWithParameters("header_full", LayerSectionLines());
  // Index 0 is a placeholder, so three entries give two columns, 1 and 2. The segments count the
  // same way: column 1 has two storeys, with tops at 3.6 and 7.2.
  full.FrameColumns.resize(3);
  full.FrameColumns[2].X = 6;
  full.FrameColumns[1].Segments.resize(3);
  full.FrameColumns[1].Segments[1].TopLevel = 3.6;
  full.FrameColumns[1].Segments[2].TopLevel = 7.2;
  ASSERT_TRUE(MakeElevationDrawing(full));
  // Shows that the two drawings really differ; without this, equal headers would prove nothing
  // about the drawing's influence.
  EXPECT_NE(full.ElevationDrawing.size(), empty.ElevationDrawing.size());
  EXPECT_EQ(empty.ElevationDrawing.substr(0, header.size()), header);
  EXPECT_EQ(full.ElevationDrawing.substr(0, header.size()), header);
}

// The whole TABLES section after the test fixture's "LOP VE" section, every
// value and blank as the drawings carry it.
Lines ExpectedTables() {
  Lines t = {"  0", "SECTION", "  2", "TABLES",
             // LTYPE: the two fixed line types, whatever the layers name
             "  0", "TABLE", "  2", "LTYPE", " 70", "     2",
             "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "    64", "  3", "Solid line", " 72", "    65",
             " 73", "     0", " 40", "0.0",
             "  0", "LTYPE", "  2", "HIDDEN", " 70", "    64", "  3",
             "-- -- -- -- -- -- -- -- -- -- -- -- -- -- -- --", " 72", "    65", " 73", "     2", " 40", "0.375",
             " 49", "0.25", " 49", "-0.125", "  0", "ENDTAB",
             // LAYER: the five of the file, "thep continuous" written upper-case, ThepDai 6 last
             "  0", "TABLE", "  2", "LAYER", " 70", "     6",
             "  0", "LAYER", "  2", "0", " 70", "    64", " 62", "     7", "  6", "CONTINUOUS",
             "  0", "LAYER", "  2", "thep", " 70", "    64", " 62", "     1", "  6", "CONTINUOUS",
             "  0", "LAYER", "  2", "text", " 70", "    64", " 62", "     3", "  6", "CONTINUOUS",
             "  0", "LAYER", "  2", "DEFPOINTS", " 70", "    64", " 62", "     7", "  6", "CONTINUOUS",
             "  0", "LAYER", "  2", "Gchan", " 70", "    64", " 62", "     9", "  6", "HIDDEN",
             "  0", "LAYER", "  2", "ThepDai", " 70", "    64", " 62", "     6", "  6", "CONTINUOUS",
             "  0", "ENDTAB",
             // STYLE: arial.ttf, no big font, flag 64 on ROMANS and STANDARD; 0.75 written "0.8"; "4" unpadded
             "  0", "TABLE", "  2", "STYLE", " 70", "     4",
             "  0", "STYLE", "  2", "ROMANS", " 70", "    64", " 40", "0.0", " 41", "1.0", " 50", "0.0",
             " 71", "     0", " 42", "0.2", "  3", "arial.ttf", "4", "",
             "  0", "STYLE", "  2", "ROMANC", " 70", "     0", " 40", "0.0", " 41", "0.8", " 50", "0.0",
             " 71", "     0", " 42", "0.2", "  3", "arial.ttf", "4", "",
             "  0", "STYLE", "  2", "ROMAND", " 70", "     0", " 40", "0.0", " 41", "0.8", " 50", "0.0",
             " 71", "     0", " 42", "0.2", "  3", "arial.ttf", "4", "",
             "  0", "STYLE", "  2", "STANDARD", " 70", "    64", " 40", "0.0", " 41", "0.8", " 50", "0.0",
             " 71", "     0", " 42", "0.2", "  3", "arial.ttf", "4", "",
             "  0", "ENDTAB",
             // DIMSTYLE CTVASK: codes unpadded inside, 146 (0.04) "0.0", 256 in 5 columns
             "  0", "TABLE", "  2", "DIMSTYLE", " 70", "     1",
             "  0", "DIMSTYLE", "  2", "CTVASK", "70", "  0",
             "3", "", "4", "", "5", "", "6", "", "7", "",
             "40", "1.0", "41", "1.5", "42", "1.0", "43", "0.5",
             "44", "0.0", "45", "0.0", "46", "0.0", "47", "0.0", "48", "0.0",
             "140", "3.0", "141", "0.1", "142", "0.0", "143", "25.4", "144", "1.0", "145", "0.0", "146", "0.0",
             "147", "0.1"};
  // Codes stand unpadded, but the values keep their blanks: "  0" is three columns wide for 71 to
  // 78 and 170 to 175, and "  256" is five wide for 176 to 178.
  for (int code = 71; code <= 78; ++code) t.insert(t.end(), {std::to_string(code), "  0"});
  for (int code = 170; code <= 175; ++code) t.insert(t.end(), {std::to_string(code), "  0"});
  for (int code = 176; code <= 178; ++code) t.insert(t.end(), {std::to_string(code), "  256"});
  // The padding changes within these two pairs: the "0" before ENDTAB is bare like the rest of the
  // dimension style, the "  0" before ENDSEC is padded again.
  t.insert(t.end(), {"0", "ENDTAB", "  0", "ENDSEC"});
  return t;
}

TEST(FrameDxfDocument, TablesCarryTheLayerSectionInEveryPaddingAndDecimal) {
  FrameSheetRun run = RunWithParameters("tables", LayerSectionLines());
  std::string tables;
  ASSERT_TRUE(WriteDxfTables(tables, run));
  EXPECT_EQ(SplitLines(tables), ExpectedTables());
  // Nothing was read into the run before the call, so these values show that WriteDxfTables also
  // fills run.Drawing from the parameter file, the copy of the section scale included.
  EXPECT_EQ(run.Drawing.FrameScale, 50);
  EXPECT_EQ(run.Drawing.SectionScale, 20);
  EXPECT_EQ(run.Drawing.SectionScaleCopy, 20);
  EXPECT_DOUBLE_EQ(run.Drawing.TextHeight, 2.5);

  // The tables of a frame with beams and columns are the same: they come from
  // the parameters alone.
  FrameSheetRun full = RunWithParameters("tables_full", LayerSectionLines());
  full.FrameColumns.resize(3);
  full.FrameColumns[2].X = 6;
  std::string again;
  ASSERT_TRUE(WriteDxfTables(again, full));
  EXPECT_EQ(again, tables);
}

TEST(FrameDxfDocument, TheSectionSheetGetsItsOwnDimStyleTableAndBlocksThroughTheSheetKind) {
  FrameSheetRun run = RunWithParameters("variant", LayerSectionLines());
  run.FrameColumns.resize(3);
  run.FrameColumns[2].X = 6;
  SectionSheetWriters section;
  section.DimStyleTable = [](std::string& out, const FrameSheetRun&) { out += "section dimstyle\r\n"; };
  section.DimensionBlocks = [](std::string& out, FrameSheetRun&) { out += "section blocks\r\n"; };

  run.CurrentSheet = FrameSheetKind::Section;
  std::string tables, blocks;
  ASSERT_TRUE(WriteDxfTables(tables, run, section));
  WriteDxfBlocks(blocks, run, section);
  // The section sheet's dimension style replaces the elevation's CTVASK table instead of being
  // added to it. The next check finds ENDSEC directly after the marker, so a section writer has to
  // end its own table.
  EXPECT_EQ(tables.find("CTVASK"), std::string::npos);
  EXPECT_NE(tables.find("section dimstyle\r\n  0\r\nENDSEC\r\n"), std::string::npos);
  EXPECT_EQ(blocks, "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\nsection blocks\r\n  0\r\nENDSEC\r\n");

  // Same run and same writers; only the sheet kind changes. Passing section writers must therefore
  // have no effect on an elevation sheet.
  run.CurrentSheet = FrameSheetKind::Elevation;
  // Emptied so that the searches below see this pass alone; markers left from the section sheet
  // would make them fail.
  tables.clear();
  blocks.clear();
  ASSERT_TRUE(WriteDxfTables(tables, run, section));
  WriteDxfBlocks(blocks, run, section);
  // The search is case-sensitive: the keyword SECTION in the output does not match, only the
  // lower-case marker would.
  EXPECT_EQ(tables.find("section"), std::string::npos);
  EXPECT_NE(blocks.find("*D0"), std::string::npos);  // the span's block
  EXPECT_EQ(blocks.find("section"), std::string::npos);
}

TEST(FrameLayerSection, ValuesAndLayersAreReadAfterTheHeaderWhateverTheKeys) {
  struct Case {
    const char* what;
    Lines file;
    int frame, section;
    double height;
  };
  // Layer n has colour n in each file, so a name paired with the wrong colour, or a skipped row,
  // shows up in the lists compared below. The keys may be anything: "A=50" is read just as
  // "TLK=50" is, by its position in the line.
  const Case cases[] = {
      {"lower-case header", {"x", "lop ve", "TLK=50 TLMC=20 KTC=2.5", "a C 1", "b C 2", "c C 3", "d C 4", "e C 5"},
       50, 20, 2.5},
      {"keys not checked", {"  LOP VE  ", "A=50 B=20 C=2.5", "a C 1", "b C 2", "c C 3", "d C 4", "e C 5"}, 50, 20, 2.5},
      {"blanks around", {"LOP VE", "  TLK=100   TLMC=25  KTC= 3.0 ", "a C 1", "b C 2", "c C 3", "d C 4", "e C 5"},
       100, 25, 3.0},
  };
  for (const Case& c : cases) {
    // A fresh recorder for each case, so a notice from one file cannot be counted against the
    // next.
    ScopedNoticeRecorder notices;
    FrameSheetRun run = RunWithParameters("layer_read", c.file);
    // ReadLayerSection is called here without WriteDxfTables, so the defaults have to be set by
    // hand first.
    SetDxfTableDefaults(run.Drawing);
    ASSERT_TRUE(ReadLayerSection(run.Drawing, ParameterFilePath(run))) << c.what;
    EXPECT_EQ(run.Drawing.FrameScale, c.frame) << c.what;
    EXPECT_EQ(run.Drawing.SectionScale, c.section) << c.what;
    EXPECT_DOUBLE_EQ(run.Drawing.TextHeight, c.height) << c.what;
    // Entry 0 is an unused blank, the five layers of the file take 1 to 5, and ThepDai with colour
    // 6 follows at 6 although the file does not name it.
    EXPECT_EQ(run.Drawing.LayerNames, (Lines{"", "a", "b", "c", "d", "e", "ThepDai"})) << c.what;
    EXPECT_EQ(run.Drawing.LayerColours, (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << c.what;
    EXPECT_TRUE(notices.notices.empty()) << c.what;
  }
}

TEST(FrameLayerSection, AMissingOrDamagedSectionGivesItsMessageAndWritesNothing) {
  struct Case {
    const char* what;
    Lines file;
    std::string notice;  // "<file>" stands for the parameter file's path
  };
  const std::string missing = "Không thấy phần số liệu lớp vẽ .";
  const Case cases[] = {
      {"no section", {"[KHUNG]", "TLK=50"}, missing},
      {"header on the last line", {"x", "LOP VE"}, missing},
      {"empty file", {}, missing},
      {"section cut short", {"LOP VE", "TLK=50 TLMC=20 KTC=2.5", "0 CONTINUOUS 7"},
       "Tệp tin <file> kết thúc ở dòng 3: thiếu số liệu."},
      {"decimal comma", {"LOP VE", "TLK=50 TLMC=20 KTC=2,5"}, "Tệp tin <file>, dòng 2: không đọc được số \"2,5\"."},
      // Numbers the drawing cannot use are named with their range.
      {"scale 0", {"LOP VE", "TLK=0 TLMC=20 KTC=2.5"}, "Tệp tin <file>, dòng 2: tỷ lệ 0 nằm ngoài khoảng 1 .. 1000."},
      {"section scale of nine digits", {"LOP VE", "TLK=50 TLMC=123456789 KTC=2.5"},
       "Tệp tin <file>, dòng 2: tỷ lệ 123456789 nằm ngoài khoảng 1 .. 1000."},
      {"text height 0", {"LOP VE", "TLK=50 TLMC=20 KTC=0"},
       "Tệp tin <file>, dòng 2: chiều cao chữ 0 nằm ngoài khoảng 0.5 .. 50."},
      {"text height 1e31", {"LOP VE", "TLK=50 TLMC=20 KTC=1e31"},
       "Tệp tin <file>, dòng 2: chiều cao chữ 1E31 nằm ngoài khoảng 0.5 .. 50."},
      {"colour 300", {"LOP VE", "TLK=50 TLMC=20 KTC=2.5", "0 CONTINUOUS 300"},
       "Tệp tin <file>, dòng 3: màu 300 nằm ngoài khoảng 1 .. 255."},
      {"layer name of bytes", {"LOP VE", "TLK=50 TLMC=20 KTC=2.5", "\xff\x01 CONTINUOUS 7"},
       "Tệp tin <file>, dòng 3: tên lớp \"??\" không đọc được."},
      {"scale of bytes", {"LOP VE", "TLK=\xfe\xff TLMC=20 KTC=2.5"},
       "Tệp tin <file>, dòng 2: không đọc được số \"??\"."},
      {"colour missing", {"LOP VE", "TLK=50 TLMC=20 KTC=2.5", "0 CONTINUOUS"},
       "Tệp tin <file>, dòng 3: không đọc được số \"\"."},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    FrameSheetRun run = RunWithParameters("layer_missing", c.file);
    const std::string file = ParameterFilePath(run).string();
    // Text already in the string must survive a failure. Several cases break only at a layer row,
    // after the scales were read, so nothing may be added before the whole section has been
    // accepted.
    std::string out = "before";
    EXPECT_FALSE(WriteDxfTables(out, run)) << c.what;
    EXPECT_EQ(out, "before") << c.what;
    std::string notice = c.notice;
    if (const std::size_t at = notice.find("<file>"); at != std::string::npos) notice.replace(at, 6, file);
    // Comparing the whole list also demands exactly one notice: a failure reported twice would not
    // pass.
    EXPECT_EQ(notices.notices, Lines{notice}) << c.what;
  }
}

TEST(FrameDxfWriters, LineAndLeftTextAreWrittenInTheirFixedLayout) {
  std::string out;
  // Arguments are layer, start x and y, then end x and y. Coordinates get three decimals, so
  // -12.25 becomes "-12.250", and both z values are written as zero.
  WriteDxfLine(out, "thep", 1.5, -12.25, 100, 0);
  EXPECT_EQ(SplitLines(out), (Lines{"  0", "LINE", "  8", "thep", "10", "1.500", "20", "-12.250", "30", "0.000",
                                    "11", "100.000", "21", "0.000", "31", "0.000"}));
  out.clear();
  // After the position (2, 3.5) come height 2.5 (code 40), angle 90 (50), width factor 0.8 (41)
  // and the style name (7). The position is written twice, under 10/20 and again under 11/21.
  WriteDxfTextLeft(out, "text", "", 2, 3.5, 2.5, 90, 0.8, "ROMANC");
  // An empty text still has its "  1" line and an empty value line.
  EXPECT_EQ(out, "  0\r\nTEXT\r\n  8\r\ntext\r\n10\r\n2.000\r\n20\r\n3.500\r\n30\r\n0.000\r\n40\r\n2.500\r\n"
                 "  1\r\n\r\n50\r\n90.000\r\n41\r\n0.800\r\n7\r\nROMANC\r\n72\r\n 0\r\n73\r\n 0\r\n"
                 "11\r\n2.000\r\n21\r\n3.500\r\n31\r\n0.000\r\n");
}

}  // namespace
}  // namespace zeb
