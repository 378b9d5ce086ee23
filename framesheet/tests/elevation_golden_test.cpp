// The whole elevation of a two-bay, two-storey frame read from its drawing
// data: a cantilever on the right of the first floor beam, a sloped roof
// beam, a round middle column, an offset and a widened top segment. The
// drawing is compared with its golden file (ZEB_WRITE_GOLDEN=1 writes it
// instead, to be checked by hand before it is committed), audited and read
// back through the drawing document.

#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <fstream>
#include <set>

#include "cad/tests/dxf_audit.h"
#include "core/files.h"
#include "core/notice.h"
#include "framesheet/dxf_document.h"
#include "framesheet/frame_data_reader.h"
#include "framesheet/section_sheet.h"
#include "framesheet/sheet_merge.h"
#include "framesheet/tests/elevation_test_util.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using namespace elevationtest;

FrameSheetRun ReadFixture(const std::string& test) {
  const fs::path folder = FrameTestFolder(test);
  WriteLines(folder / "khung2.tsv", LayerSectionLines());
  fs::copy_file(FrameFixture("frame2x2.slv"), folder / "khung2.slv");
  fs::copy_file(FrameFixture("frame2x2.tkt"), folder / "khung2.tkt");
  // The model file of the frame, its name in upper case as Windows left it.
  fs::copy_file(FrameFixture("KHUNG2.QIX"), folder / "KHUNG2.QIX");
  FrameSheetRun run;
  run.ParameterFileName = "khung2.tsv";
  run.BaseName = (folder / "khung2").string();
  run.WorkFolder = folder;
  EXPECT_TRUE(ReadFrameDrawingData(run));
  return run;
}

TEST(ElevationGolden, TwoBayTwoStoreyFrame) {
  ScopedNoticeRecorder notices;
  FrameSheetRun run = ReadFixture("golden");
  ASSERT_EQ(run.FrameBeamCount(), 2);
  ASSERT_EQ(run.FrameColumnCount(), 3);
  ASSERT_TRUE(MakeElevationDrawing(run));
  ExpectFrameGolden(run.ElevationDrawing, "frame2x2_elevation.dxf");

  // Spot checks of the golden file, worked by hand at 1:50:
  const std::string& dxf = run.ElevationDrawing;
  const Lines d = Drawn(dxf.substr(dxf.find("  2\r\nENTITIES\r\n")));
  auto has = [&](const std::string& e) { return std::find(d.begin(), d.end(), e) != d.end(); };
  // the cantilever of beam 1 from its right end (13.5 m = 270) back to the last right face (12.15 m)
  EXPECT_TRUE(has("LINE 0 270.000 72.000 243.000 72.000"));
  EXPECT_TRUE(has("LINE 0 270.000 62.000 243.000 62.000"));
  // the sloped beam 2: its right end face at 7.5 m (150), its gap lines at the left end's 144 and 136
  EXPECT_TRUE(has("LINE 0 243.000 150.000 243.000 142.000"));
  EXPECT_TRUE(has("LINE 0 3.000 144.000 116.500 144.000"));
  // column C widens to 0.4 m with offset -0.05 m: left face at (12 - 0.2 - 0.05) * 20 = 235, one
  // step on the left to the face below at 237, at the foot of segment 2 (3.6 m = 72)
  EXPECT_TRUE(has("LINE 0 235.000 72.000 237.000 72.000"));
  // the storey levels at the margin of column A's two storeys
  EXPECT_EQ(Only(d, "TEXT text").back(), "TEXT text -35.000 152.000 2.500 +7.2");
  // the axis bubbles, names on the axis layer, before the section marks
  const Lines marks = Only(d, "TEXT Gchan");
  ASSERT_GE(marks.size(), 3u);
  EXPECT_EQ(Lines(marks.begin(), marks.begin() + 3),
            (Lines{"TEXT Gchan 0.000 -50.000 5.000 A", "TEXT Gchan 120.000 -50.000 5.000 B",
                   "TEXT Gchan 240.000 -50.000 5.000 C"}));
  // Beam 1's cuts at 0.15, (0.15 + 5.825) / 2, 6.175, (6.175 + 11.85) / 2, 11.85: types 1 (top 1
  // and both bottom rows), 2 (the short code-3 row 4 too), 3 (the code-2 row 2 instead), 1 again,
  // 4 (row 5 in top group 4). Beam 2 (h 0.4): 5 with its count-1 row 8 in top group 3, then 6.
  // Marks at x0 = 20 x + 1, 3 above 72 and 3 + 3 below 62 (beam 2: 144 and 136); the cut at
  // column C's left face (beam 1: 11.85 m = 237, beam 2: 11.75 m = 235) has its number left of
  // it, not over the column: both from 235 - 1 - 3 = 231, beam 1's left of the wider column
  // over it (from 235), whose face its number from 233 reached over.
  const Lines expectedBeamMarks = {"4.000 75.000 3.000 1",   "60.750 75.000 3.000 2",  "124.500 75.000 3.000 3",
                                   "181.250 75.000 3.000 1", "231.000 75.000 3.000 4", "4.000 147.000 3.000 5",
                                   "60.750 147.000 3.000 6", "124.500 147.000 3.000 6", "180.250 147.000 3.000 6",
                                   "231.000 147.000 3.000 6"};
  for (std::size_t n = 0; n < expectedBeamMarks.size(); ++n)
    EXPECT_EQ(marks[3 + 2 * n], "TEXT Gchan " + expectedBeamMarks[n]);
  // Columns numbered on from 7: A's first storey cut a third up to 3.1 (20.667), left of
  // -0.3 m (-6 - 3 - 1), right of 0.3 m (6 - 1); its second at 3.6 + 3.2 / 3 with offset 0.025
  EXPECT_EQ(marks[23], "TEXT Gchan -10.000 20.667 3.000 7");
  EXPECT_EQ(marks[24], "TEXT Gchan 5.000 20.667 3.000 7");
  EXPECT_EQ(marks[25], "TEXT Gchan -8.500 93.333 3.000 8");
  ASSERT_EQ(run.BeamSectionTypes.size(), 7u);
  ASSERT_EQ(run.ColumnSectionTypes.size(), 7u);  // six storeys, all different
  EXPECT_EQ(run.ColumnSectionTypes[1].Number, 7);
  // beams (13.5 + 0.15) * 0.5 * 0.22 and (12.15 + 0.1) * 0.4 * 0.22; columns by storey from the
  // level their storey below ends at: A 0.3 * 0.22 * 3.1, 0.25 * 0.22 * 3.2; B round 0.35 over
  // 3.1 and 3.35; C 0.3 * 0.22 * 3.1, 0.4 * 0.22 * 3.5
  const double round = 0.35 * 0.35 * std::numbers::pi / 4;
  EXPECT_NEAR(run.ConcreteVolume,
              13.65 * 0.11 + 12.25 * 0.088 + 0.066 * 3.1 + 0.055 * 3.2 + round * 6.45 + 0.066 * 3.1 + 0.088 * 3.5,
              1e-12);
  // the title anchor: the first and last stack's first left faces (-3, 237), 4 m below 0
  EXPECT_DOUBLE_EQ(run.TitleAnchorX, 117);
  EXPECT_DOUBLE_EQ(run.TitleAnchorY, -80);

  const fs::path file = fs::path(run.BaseName).replace_extension(".dxf");
  ASSERT_TRUE(WriteFileReplacing(file, run.ElevationDrawing));
  const DxfAudit audit = AuditDxfFile(file);
  ASSERT_TRUE(audit.readBack);
  EXPECT_EQ(audit.report.skipped, 0);
  EXPECT_EQ(audit.CadKindCount("VDSOLID"), 3);
  EXPECT_EQ(audit.CadKindCount("VDCIRCLE"), static_cast<int>(Only(d, "CIRCLE text").size()));
  if (!audit.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(audit.Clean()) << audit.output;
  EXPECT_EQ(audit.Kind("LINE"), static_cast<int>(Only(d, "LINE 0").size() + Only(d, "LINE thep").size() +
                                                 Only(d, "LINE text").size() + Only(d, "LINE ThepDai").size() +
                                                 Only(d, "LINE Gchan").size()));
  EXPECT_EQ(Only(d, "LINE Gchan").size(), Only(d, "TEXT Gchan").size() - 3);  // a stroke beside every number
  EXPECT_EQ(audit.Kind("TEXT"), static_cast<int>(Only(d, "TEXT text").size() + Only(d, "TEXT Gchan").size()));
  // two spans, two overhangs (the half column on the left, the cantilever), two storeys
  EXPECT_EQ(audit.Kind("DIMENSION"), 6);
  EXPECT_TRUE(notices.notices.empty());
}

TEST(ElevationGolden, SectionSheetOfTheFrameMergesIntoItsDrawing) {
  ScopedNoticeRecorder notices;
  FrameSheetRun run = ReadFixture("sections");
  ASSERT_TRUE(MakeElevationDrawing(run));
  const double concrete = run.ConcreteVolume;
  ASSERT_TRUE(MakeSectionSheet(run));
  ASSERT_EQ(fs::path(run.SectionSheetFile), run.WorkFolder / "mcdc.dxf");
  std::string sheet;
  ASSERT_TRUE(ReadFileText(run.SectionSheetFile, sheet));
  ExpectFrameGolden(sheet, "frame2x2_sections.dxf");

  // Six beam types (two blocks each), six rectangular or round storeys: A and
  // C rectangular (two each), B round (one each).
  EXPECT_EQ(run.SectionBlockCount, 6 * 2 + 4 * 2 + 2);
  const std::size_t entities = sheet.find("  2\r\nENTITIES\r\n");
  ASSERT_NE(entities, std::string::npos);
  const Lines d = Drawn(sheet.substr(entities));
  EXPECT_EQ(Only(d, "DIMENSION text").size(), 22u);
  // The grid starts 110 right of the rightmost beam end (13.5 m at 1:50 =
  // 270) at the highest end (7.5 m = 150): beam type 1's web 0.22 x 0.5 at
  // 1:20 is 11 x 25 from (380, 150); its width dimension "220" 20 below.
  EXPECT_EQ(d.front(), "LINE 0 380.000 150.000 391.000 150.000");
  EXPECT_EQ(Only(d, "DIMENSION text").front(),
            "DIMENSION text *D0 391.000 105.000 385.500 107.000 220 380.000 110.000 391.000 110.000   0.0 CTVASK");
  // Column type 7 (A's first storey, 0.3 x 0.22) in the first column cell at 270 + 30 + 80 + 400.
  EXPECT_NE(std::find(d.begin(), d.end(), "LINE 0 780.000 150.000 795.000 150.000"), d.end());

  // The steel schedule: six column sections put it in cell 11, the first of
  // grid row 2, at (780, 150 - 160); six rows down to -90.
  auto has = [&](const std::string& e) { return std::find(d.begin(), d.end(), e) != d.end(); };
  EXPECT_TRUE(has("TEXT Gchan 880.000 0.000 5.000 %%UBẢNG THỐNG KÊ CỐT THÉP%%U 0.000 0.750 ROMANC"));
  EXPECT_TRUE(has("LINE text 780.000 -10.000 980.000 -10.000"));
  // Row 1: 4 straight d18 of 6300: 25.2 m x 7850 x pi x 0.018^2 / 4 = 50.34 kg.
  EXPECT_TRUE(has("TEXT text 950.000 -35.000 2.500 25.20 ROMANS"));
  EXPECT_TRUE(has("TEXT text 970.000 -35.000 2.500    50.34 ROMANS"));
  EXPECT_TRUE(has("LINE thep 830.000 -37.500 875.000 -37.500"));
  // Row 4: ties 170 x 450 in d6: 2 (620 + 50) = 1340, hook text 50.
  EXPECT_TRUE(has("TEXT text 915.000 -65.000 2.500 1340 ROMANS"));
  EXPECT_TRUE(has("TEXT text 870.000 -62.500 2.500   50 ROMANS"));
  // Row 5: ring 300 in d8: 942, circle of 1.5 K at the middle of column 3.
  EXPECT_TRUE(has("CIRCLE thep 852.500 -75.000 3.750"));
  // Classes: d6 26.77 + d8 14.87 kg; d16 10.26 + d18 50.34 + 26.37; d20 9.86.
  EXPECT_TRUE(has("TEXT text 815.000 -100.000 2.500 TRỌNG LƯỢNG THÉP CÓ ĐƯỜNG KÍNH <=10 : 0.042 "
                  "TẤN. 0.000 0.750 ROMANS"));
  EXPECT_TRUE(has("TEXT text 815.000 -110.000 2.500 TRỌNG LƯỢNG THÉP CÓ ĐƯỜNG KÍNH <=18 : 0.087 "
                  "TẤN. 0.000 0.750 ROMANS"));
  EXPECT_TRUE(has("TEXT text 815.000 -120.000 2.500 TRỌNG LƯỢNG THÉP CÓ ĐƯỜNG KÍNH >18 : 0.010 "
                  "TẤN. 0.000 0.750 ROMANS"));
  // The title block from the last "SL KHUNG" of KHUNG2.QIX; the concrete
  // 4.093 m3 less the steel's 0.1389 t / 7.85 = 0.018 m3.
  EXPECT_TRUE(has("TEXT text 790.000 -50.000 2.500 KHUNG K2 <SL = 3> 90.000 0.750 ROMANS"));
  EXPECT_TRUE(has("TEXT text 815.000 -130.000 2.500 THỂ TÍCH BÊ TÔNG : 4.076 M3. 0.000 0.750 ROMANS"));
  EXPECT_TRUE(has("TEXT Gchan 117.000 -70.000 5.000 %%UKHUNG K2%%U 0.000 0.750 ROMANS"));
  // Metres of bar by diameter squared: 25.2 x 18^2, 6.5 x 16^2, 13.2 x 18^2,
  // 120.6 x 6^2, 37.68 x 8^2, 4 x 20^2; 7850 kg/m3; 7.85 t/m3.
  const double kg = 7850 * std::numbers::pi / 4 * 1e-6 *
                    (25.2 * 324 + 6.5 * 256 + 13.2 * 324 + 120.6 * 36 + 37.68 * 64 + 4 * 400);
  EXPECT_NEAR(concrete - run.ConcreteVolume, kg / 1000 / 7.85, 1e-12);

  const DxfAudit sheetAudit = AuditDxfFile(run.SectionSheetFile);
  ASSERT_TRUE(sheetAudit.readBack);
  EXPECT_EQ(sheetAudit.report.skipped, 0);
  // The drawing document reads the schedule's title and the bar labels back
  // as written: Vietnamese from "\U+XXXX", the diameter sign "%%c" it shows
  // as "Ø".
  std::vector<std::string> read;
  for (const CadEntity& e : sheetAudit.doc.Entities())
    if (e.kind == CadKind::Text) read.push_back(e.text);
  for (const char* t : {"%%UBẢNG THỐNG KÊ CỐT THÉP%%U", "HÌNH DẠNG KÍCH THƯỚC", "ĐK", "2%%c18", "4%%c20"})
    EXPECT_NE(std::find(read.begin(), read.end(), t), read.end()) << t;
  if (sheetAudit.ezdxfRan) {
    EXPECT_TRUE(sheetAudit.Clean()) << sheetAudit.output;
    EXPECT_EQ(sheetAudit.Kind("DIMENSION"), 22);
  }

  // The merge: one drawing, the section sheet file gone, every DIMENSION
  // naming a block of the drawing.
  run.ElevationFileName = (run.WorkFolder / "khung2.dxf").string();
  ASSERT_TRUE(WriteFrameDrawing(run));
  EXPECT_FALSE(fs::exists(run.WorkFolder / "mcdc.dxf"));
  const DxfAudit audit = AuditDxfFile(run.ElevationFileName);
  ASSERT_TRUE(audit.readBack);
  EXPECT_EQ(audit.report.skipped, 0);
  EXPECT_EQ(audit.CadKindCount("VDDIMENSION"), 6 + 22);
  for (const CadEntity& e : audit.doc.Entities()) {
    if (e.kind == CadKind::Dimension) {
      EXPECT_FALSE(e.text.empty());
    }
  }
  // The names of the blocks and of the DIMENSIONs are the same 28, "*D0" to
  // "*D27", the sheet's from "*D6" after the elevation's six.
  std::string merged;
  ASSERT_TRUE(ReadFileText(run.ElevationFileName, merged));
  auto names = [&](const std::string& entity) {
    std::set<std::string> found;
    const std::string head = "  0\r\n" + entity + "\r\n";
    for (std::size_t at = merged.find(head); at != std::string::npos; at = merged.find(head, at + 1)) {
      const std::size_t name = merged.find("  2\r\n", at) + 5;
      found.insert(merged.substr(name, merged.find("\r\n", name) - name));
    }
    return found;
  };
  std::set<std::string> expected;
  for (int n = 0; n < 28; ++n) expected.insert("*D" + std::to_string(n));
  EXPECT_EQ(names("BLOCK"), expected);
  EXPECT_EQ(names("DIMENSION"), expected);
  if (!audit.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(audit.Clean()) << audit.output;
  EXPECT_EQ(audit.Kind("DIMENSION"), 28);
  EXPECT_TRUE(notices.notices.empty());
}

}  // namespace
}  // namespace zeb
