#include "membersheet/export_driver.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "cad/dxf.h"
#include "cad/scene.h"
#include "cad/tests/dxf_audit.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/tests/golden.h"
#include "dxf/tests/text_boxes.h"
#include "membersheet/tests/member_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kBeam = {
    "D-1", "1     3.600         1",
    "     0.000     3.600     6.000     3.600     0.300     0.300         0     0.220     0.500        0.100   0.100   0.100   0.100",
    "TCL 1", "        18         1         2     0.000         1     6.000         1", "TD     0", "TRUCKT 0"};
const std::vector<std::string> kColumn = {
    "C-1", "1         1",
    "     0.000     0.000     0.000     3.600     0.220     0.220         0     0.220     0.300", "TCL 0", "TD     0",
    "TRUCKT 0", "0 0"};

// A member file with `beams` beams and `columns` columns after line 2.
void WriteMemberFile(const fs::path& file, const std::string& line2, int beams, int columns,
                     const std::string& line3 = "") {
  std::vector<std::string> l = {"Tep tin so lieu ve", line2};
  if (!line3.empty()) l.push_back(line3);
  for (int b = 0; b < beams; ++b) l.insert(l.end(), kBeam.begin(), kBeam.end());
  for (int c = 0; c < columns; ++c) l.insert(l.end(), kColumn.begin(), kColumn.end());
  WriteCrLfLines(file, l);
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) names.push_back(fs::relative(e.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(MemberExportDriver, OutputNamesOfEveryCase) {
  struct Case {
    const char* what;
    std::string memberFile;  // relative to the folder, as zeb.sys names it
    std::string line2, line3;
    int beams, columns;
    std::vector<std::string> files;
  } cases[] = {
      {"beams only", "house.dam", "2     0     0", "", 2, 0, {"house.dam", "house_dam.dxf", "zeb.sys"}},
      {"columns only", "house.cot", "0         1         0", "", 0, 1, {"house.cot", "house_cot.dxf", "zeb.sys"}},
      // A folder with a dot keeps it.
      {"dotted folder", "v1.2/house.dam", "1     0     0", "", 1, 0,
       {"v1.2/house.dam", "v1.2/house_dam.dxf", "zeb.sys"}},
      // A name without an extension is its own base.
      {"no extension", "house", "1     0     0", "", 1, 0, {"house", "house_dam.dxf", "zeb.sys"}},
      {"both, mode 0", "house.dam", "1 1 0", "", 1, 1,
       {"house.dam", "house_cot.dxf", "house_dam.dxf", "zeb.sys"}},
      {"both, mode 1", "house.dam", "1 1 1", "KHUNG 1", 1, 1, {"house.dam", "house_damcot.dxf", "zeb.sys"}},
      {"nothing", "house.dam", "0     0     0", "", 0, 0, {"house.dam", "zeb.sys"}},
  };
  for (const Case& c : cases) {
    const fs::path folder = MemberTestFolder("names");
    fs::create_directories((folder / c.memberFile).parent_path());
    WriteMemberFile(folder / c.memberFile, c.line2, c.beams, c.columns, c.line3);
    WriteCrLfLines(folder / "zeb.sys", {c.memberFile});
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    MemberSheetRun run;
    EXPECT_EQ(Chay(run, folder), 0) << c.what;
    EXPECT_EQ(notices.notices, std::vector<std::string>{}) << c.what;
    EXPECT_EQ(FilesIn(folder), c.files) << c.what;
    EXPECT_EQ(progress.position, 100) << c.what;
    EXPECT_EQ(progress.finished, 1) << c.what;
    EXPECT_EQ(progress.caption, "Xuất ra bản vẽ thiết kế kỹ thuật");
    EXPECT_EQ(progress.lines[1], "Tạo tệp tin bản vẽ dưới dạng *.dxf");
  }
}

// The member files the beam and column editors wrote beside the model
// "house.S2K", then the groups changed and the forces combined again: the
// marks the main program keeps beside the model call the frame design and
// every drawing built on it stale. The member drawing program, run on its
// own from the working folder, refuses the member file with the main
// program's words and draws nothing; so it does after the model file was
// analysed again outside. A current design is drawn, and a member file
// beside a model that keeps no marks is drawn as it always was.
TEST(MemberExportDriver, MemberFilesOfAStaleDesignAreRefusedWithTheMainProgramsWords) {
  enum Change { None, Combined, AnalysedOutside, NoMarks };
  const struct {
    const char* what;
    Change change;
    std::string told;  // "" when drawn
  } cases[] = {{"current", None, ""},
               {"groups changed and combined again", Combined, kFrameDesignOlderText},
               {"analysed again outside", AnalysedOutside, kCombinedForcesOlderText},
               {"no marks", NoMarks, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = MemberTestFolder("stale");
    WriteCrLfLines(folder / "house.S2K", {"SYSTEM", "LENGTH=M FORCE=TON", "END"});
    Model m;
    m.ModelPath = (folder / "house.S2K").string();
    ScopedNoticeRecorder notices;
    ModelOpened(m, StampOf(m.ModelPath));
    ResultBuilt(m, KeptResult::CombinedForces);
    ResultBuilt(m, KeptResult::FrameDesign);
    ResultBuilt(m, KeptResult::FrameDrawingData);  // the editors' member files
    WriteMemberFile(folder / "house.dam", "1 1 0", 1, 1);
    WriteCrLfLines(folder / "zeb.sys", {"house.dam"});
    if (c.change == Combined) {
      ResultChanged(m, KeptResult::LoadGroups);
      ResultBuilt(m, KeptResult::CombinedForces);
      EXPECT_EQ(KeptResultStaleText(m, KeptResult::FrameDrawingData), c.told);
    }
    if (c.change == AnalysedOutside)
      WriteCrLfLines(folder / "house.S2K", {"SYSTEM", "LENGTH=M FORCE=TON", "; analysed again", "END"});
    if (c.change == NoMarks) fs::remove(KeptMarksPath(m.ModelPath));
    notices.notices.clear();
    MemberSheetRun run;
    EXPECT_EQ(Chay(run, folder), c.told.empty() ? 0 : 1);
    EXPECT_EQ(notices.notices, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    EXPECT_EQ(fs::exists(folder / "house_dam.dxf"), c.told.empty());
  }
}

TEST(MemberExportDriver, TheTwoFilesOfModeZeroEachHoldTheirOwnMembers) {
  const fs::path folder = MemberTestFolder("mode0");
  WriteMemberFile(folder / "k.dam", "1 1 0", 1, 1);
  WriteCrLfLines(folder / "zeb.sys", {(folder / "k.dam").string()});
  ScopedNoticeRecorder notices;
  MemberSheetRun run;
  ASSERT_EQ(Chay(run, folder), 0);
  const std::string beams = ReadWhole(folder / "k_dam.dxf");
  const std::string columns = ReadWhole(folder / "k_cot.dxf");
  EXPECT_NE(beams.find("%%uD-1"), std::string::npos);
  // The beam file sees no columns, so it draws the stubs as a beam file
  // does (the same lines as the beam alone), but the beam keeps its level
  // from the file: top face (3.6 + 0.25) × 25 = 96.25 instead of 6.25, axes
  // at 3.6 × 25 − 45 = 45.
  const fs::path alone = MemberTestFolder("mode0alone");
  WriteMemberFile(alone / "k.dam", "1     0     0", 1, 0);
  WriteCrLfLines(alone / "zeb.sys", {"k.dam"});
  MemberSheetRun beamsOnly;
  ASSERT_EQ(Chay(beamsOnly, alone), 0);
  const std::string aloneText = ReadWhole(alone / "k_dam.dxf");
  EXPECT_EQ(DrawnLinesOf(aloneText).size(), DrawnLinesOf(beams).size());
  EXPECT_NE(beams.find("\r\n20\r\n96.25000\r\n"), std::string::npos);
  EXPECT_NE(aloneText.find("\r\n20\r\n 6.25000\r\n"), std::string::npos);
  EXPECT_NE(beams.find("\r\n20\r\n45.00000\r\n"), std::string::npos);
  EXPECT_EQ(columns.find("%%uD-1"), std::string::npos);
  EXPECT_EQ(run.MemberBeamCount, 1);
  EXPECT_EQ(run.MemberColumnCount, 1);
}

TEST(MemberExportDriver, ProgressStepsTable) {
  struct Case {
    int share, members, offset;
    std::size_t count;
    int first, last;
  } cases[] = {
      {50, 4, 0, 12, 10, 120},  // 12.5 rounds to 12
      {50, 1, 0, 50, 10, 500},  // the bar is full after k = 10
      {50, 4, 50, 12, 60, 170},
      {25, 2, 0, 12, 10, 120},  // 12.5 → 12
      {50, 20, 0, 2, 10, 20},   // 2.5 → 2
      {50, 100, 0, 0, 0, 0},    // 0.5 → 0
      {50, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::vector<int> p = ProgressStepPositions(c.share, c.members, c.offset);
    ASSERT_EQ(p.size(), c.count) << c.share << "/" << c.members;
    if (c.count == 0) continue;
    EXPECT_EQ(p.front(), c.first);
    EXPECT_EQ(p.back(), c.last);
  }
}

TEST(MemberExportDriver, SettingsFileNames) {
  EXPECT_EQ(SettingsFilePathFor("/p/v1.2/house.dam"), "/p/v1.2/house.tso");
  EXPECT_EQ(SettingsFilePathFor("/p/v1.2/house"), "/p/v1.2/house.ts");
  EXPECT_EQ(MemberDrawingBase("/p/v1.2/house.dam"), "/p/v1.2/house");
}

TEST(MemberExportDriver, FailuresEndWithStatusOneAndLeaveNoDrawing) {
  const fs::path folder = MemberTestFolder("failures");
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  MemberSheetRun none;
  EXPECT_EQ(Chay(none, folder), 1);
  EXPECT_EQ(notices.notices.back(), "Không thấy tệp tin zeb.sys");

  WriteCrLfLines(folder / "zeb.sys", {"k.dam"});
  MemberSheetRun missing;
  EXPECT_EQ(Chay(missing, folder), 1);
  EXPECT_EQ(notices.notices.back(), "Không mở được tệp tin " + (folder / "k.dam").string());

  // A file that ends inside its second beam: nothing is written.
  std::vector<std::string> l = {"t", "2     0     0"};
  l.insert(l.end(), kBeam.begin(), kBeam.end());
  l.insert(l.end(), {"D-2", "1     3.600         1"});
  WriteCrLfLines(folder / "k.dam", l);
  MemberSheetRun early;
  EXPECT_EQ(Chay(early, folder), 1);
  EXPECT_EQ(notices.notices.back(), "Tệp tin " + (folder / "k.dam").string() + " kết thúc ở dòng 11: thiếu số liệu.");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"k.dam", "zeb.sys"}));
  EXPECT_FALSE(progress.running);

  // A counts line that is not numbers, whatever its bytes: status 1 and a
  // message in readable text.
  for (const std::string counts : {"hello", "\x8f\xfe garbage \xc3"}) {
    WriteCrLfLines(folder / "k.dam", {"t", counts});
    MemberSheetRun unreadable;
    EXPECT_EQ(Chay(unreadable, folder), 1) << counts;
    EXPECT_EQ(notices.notices.back(),
              "Tệp tin " + (folder / "k.dam").string() + ", dòng 2: không đọc được số dầm và số cột.");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"k.dam", "zeb.sys"}));
  }

  // A bar without a diameter ("2Ø0"): status 1, the file and its line, no
  // drawing.
  std::vector<std::string> noDiameter = {"t", "1     0     0"};
  noDiameter.insert(noDiameter.end(), kBeam.begin(), kBeam.end());
  noDiameter[6] = "         0         1         2     0.000         1     6.000         1";
  WriteCrLfLines(folder / "k.dam", noDiameter);
  MemberSheetRun zero;
  EXPECT_EQ(Chay(zero, folder), 1);
  EXPECT_EQ(notices.notices.back(),
            "Tệp tin " + (folder / "k.dam").string() + ", dòng 7: đường kính 0 nằm ngoài khoảng 1 .. 100.");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"k.dam", "zeb.sys"}));

  // A mode other than 0 and 1 for beams and columns.
  WriteMemberFile(folder / "k.dam", "1 1 2", 1, 1);
  MemberSheetRun mode;
  EXPECT_EQ(Chay(mode, folder), 1);
  EXPECT_EQ(notices.notices.back(), "Tệp tin " + (folder / "k.dam").string() + ", dòng 2: chế độ vẽ 2 (chỉ có 0 hoặc 1).");

  // A drawing that cannot be written (its name is taken by a folder).
  WriteMemberFile(folder / "k.dam", "1     0     0", 1, 0);
  fs::create_directories(folder / "k_dam.dxf");
  MemberSheetRun blocked;
  EXPECT_EQ(Chay(blocked, folder), 1);
  EXPECT_EQ(notices.notices.back(), "Không ghi được tệp tin " + (folder / "k_dam.dxf").string());
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"k.dam", "zeb.sys"}));
}

TEST(MemberExportDriver, AStirrupZoneWithoutSpacingStopsTheRunWithoutADrawing) {
  const fs::path folder = MemberTestFolder("nospacing");
  std::vector<std::string> beam = kBeam;
  beam[5] = "TD     2";
  beam.insert(beam.begin() + 6, {"         6       150     0.000         1     1.500         1",
                                 "         6         0     1.500         1     4.500         1"});
  std::vector<std::string> lines = {"Tep tin so lieu ve", "1     0     0"};
  lines.insert(lines.end(), beam.begin(), beam.end());
  WriteCrLfLines(folder / "k.dam", lines);
  WriteCrLfLines(folder / "zeb.sys", {"k.dam"});
  ScopedNoticeRecorder notices;
  MemberSheetRun run;
  EXPECT_EQ(Chay(run, folder), 1);
  // The file and the line of the zone (line 10: title, counts, name,
  // heading, span, "TCL 1", its bar, "TD 2", zone 1).
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Tệp tin " + (folder / "k.dam").string() +
                                                      ", dòng 10: bước đai 0 nằm ngoài khoảng 1 .. 1000."});
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"k.dam", "zeb.sys"}));
}

// Every DIMENSION of a drawing names the block of its own number, each block
// once and in order, and the two carry the same text; returns their number.
std::size_t ExpectDimensionsResolve(const std::string& text) {
  std::vector<std::string> blocks, blockTexts;
  bool inBlock = false;
  for (const DrawnEntity& e : EntitiesOf(text)) {
    if (e.type == "BLOCK") blocks.push_back(e.Str("2")), blockTexts.emplace_back(), inBlock = true;
    if (e.type == "ENDBLK") inBlock = false;
    if (e.type == "TEXT" && inBlock) blockTexts.back() = e.Str("1");
  }
  const std::vector<DrawnEntity> dims = EntitiesOf(text, "DIMENSION");
  EXPECT_EQ(dims.size(), blocks.size());
  for (std::size_t i = 0; i < std::min(dims.size(), blocks.size()); ++i) {
    EXPECT_EQ(blocks[i], "*D" + std::to_string(i));
    EXPECT_EQ(dims[i].Str("2"), blocks[i]);
    EXPECT_EQ(dims[i].Str("1"), blockTexts[i]) << i;
  }
  return dims.size();
}

// The header's extents are those of what each kind of drawing draws (its
// strokes and the boxes of its texts, as the drawing document reads them
// back), rounded outwards to a tenth; not the A3 sheet's 0, 0 .. 420, 297,
// which a beam sheet leaves at once: its level mark stands 20 units left of
// the beam's start, at x < 0.
TEST(MemberExportDriver, TheHeaderHoldsTheExtentsOfWhatIsDrawn) {
  struct Case {
    const char* line2;
    const char* line3;
    int beams, columns;
    const char* drawing;
  } cases[] = {
      {"1     0     0", "", 1, 0, "k_dam.dxf"},
      {"0         1         0", "", 0, 1, "k_cot.dxf"},
      {"1 1 0", "", 1, 1, "k_dam.dxf"},
      {"1 1 0", "", 1, 1, "k_cot.dxf"},
      {"2 1 1", "KHUNG 3", 2, 1, "k_damcot.dxf"},
  };
  for (const Case& c : cases) {
    const fs::path folder = MemberTestFolder("extents");
    WriteMemberFile(folder / "k.dam", c.line2, c.beams, c.columns, c.line3);
    WriteCrLfLines(folder / "zeb.sys", {"k.dam"});
    MemberSheetRun run;
    ASSERT_EQ(Chay(run, folder), 0) << c.drawing;
    const std::string text = ReadWhole(folder / c.drawing);
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_GT(lines.size(), 17u);
    ASSERT_EQ(lines[5], "$EXTMIN");
    ASSERT_EQ(lines[13], "$EXTMAX");
    const double header[4] = {std::stod(lines[7]), std::stod(lines[9]), std::stod(lines[15]), std::stod(lines[17])};
    CadDocument doc;
    ASSERT_TRUE(ParseDxf(text, doc));
    CadPoint lo, hi;
    ASSERT_TRUE(SceneExtents(BuildScene(doc), lo, hi));
    const double drawn[4] = {lo.x, lo.y, hi.x, hi.y};
    for (int k = 0; k < 4; ++k) {
      // Outwards by less than a tenth: min at or below, max at or above.
      const double out = k < 2 ? drawn[k] - header[k] : header[k] - drawn[k];
      EXPECT_GE(out, -1e-9) << c.drawing << " " << c.line2 << " value " << k;
      EXPECT_LT(out, 0.1) << c.drawing << " " << c.line2 << " value " << k;
    }
    if (c.columns == 0) {
      EXPECT_LT(header[0], 0) << c.drawing;
    }
  }
}

// The drawing of the three-beam fixture, compared with its golden file;
// ZEB_WRITE_GOLDEN=1 writes the golden file instead (to be checked by hand
// before it is committed).
TEST(MemberExportDriver, ThreeBeamDrawingMatchesItsGoldenFileAndPassesTheAudit) {
  const fs::path folder = MemberTestFolder("golden");
  fs::copy_file(ThreeBeamFixture(), folder / "three_beams.dam");
  WriteCrLfLines(folder / "zeb.sys", {"three_beams.dam"});
  ScopedNoticeRecorder notices;
  MemberSheetRun run;
  ASSERT_EQ(Chay(run, folder), 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{});
  const fs::path written = folder / "three_beams_dam.dxf";
  const std::string text = ReadWhole(written);
  const fs::path golden = fs::path(ZEB_TESTDATA_DIR) / "three_beams_dam.dxf";
  ExpectGoldenText(text, golden);

  const DxfAudit a = AuditDxfFile(written);
  EXPECT_TRUE(a.readBack);
  EXPECT_EQ(a.report.skipped, 0);
  EXPECT_EQ(a.report.entities, a.Kind("LINE") + a.Kind("TEXT") + a.Kind("CIRCLE") + a.Kind("SOLID") +
                                   a.Kind("POLYLINE") + a.Kind("DIMENSION"));
  EXPECT_EQ(a.CadKindCount("VDTEXT"), a.Kind("TEXT"));
  const std::size_t dims = ExpectDimensionsResolve(text);
  ASSERT_GT(dims, 20u);
  EXPECT_EQ(a.CadKindCount("VDDIMENSION"), static_cast<int>(dims));
  if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_GT(a.Kind("LINE"), 100);
  EXPECT_EQ(a.Kind("CIRCLE"), a.CadKindCount("VDCIRCLE"));
  EXPECT_EQ(a.Kind("DIMENSION"), static_cast<int>(dims));
}

// The texts and mark circles of the two fixtures' sheets, as a drafter would
// read them: none stands on another.
TEST(MemberExportDriver, NoTextOrMarkOfTheFixturesSheetsStandsOnAnother) {
  for (const auto& [file, drawing] : {std::pair<fs::path, std::string>{ThreeBeamFixture(), "three_beams_dam.dxf"},
                                      {fs::path(ZEB_TESTDATA_DIR) / "two_columns.cot", "two_columns_cot.dxf"}}) {
    const fs::path folder = MemberTestFolder("overlaps");
    fs::copy_file(file, folder / file.filename());
    WriteCrLfLines(folder / "zeb.sys", {file.filename().string()});
    MemberSheetRun run;
    ASSERT_EQ(Chay(run, folder), 0);
    // Texts without a width factor of their own take the STYLE's 0.75.
    EXPECT_EQ(OverlappingBoxes(DrawnBoxesOf(ReadWhole(folder / drawing), 0.75)), std::vector<std::string>{})
        << drawing;
  }
}

// Every mark the drawing prints (the elevation's and the sections' callout
// circles) is a mark of the schedule, and every bar of the fixture carries
// the mark of a schedule row of its own diameter.
TEST(MemberExportDriver, MarksOfTheDrawingAreMarksOfTheSchedule) {
  const fs::path folder = MemberTestFolder("marks");
  fs::copy_file(ThreeBeamFixture(), folder / "three_beams.dam");
  WriteCrLfLines(folder / "zeb.sys", {"three_beams.dam"});
  MemberSheetRun run;
  ASSERT_EQ(Chay(run, folder), 0);
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    const dam_l_t& beam = run.MemberBeams[b];
    const int rows = beam.BeamScheduleRowCount();
    for (int j = 1; j <= beam.MainBarCount(); ++j) {
      const int mark = beam.MainBars[j].RowNumber;
      ASSERT_TRUE(mark >= 1 && mark <= rows) << beam.Name << " bar " << j;
      EXPECT_EQ(beam.BeamScheduleRows[mark].Diameter, beam.MainBars[j].Diameter);
      EXPECT_NE(beam.BeamScheduleRows[mark].Shape, 6);
    }
    for (int z = 1; z <= beam.StirrupZoneCount(); ++z) {
      const int mark = beam.StirrupZones[z].RowNumber;
      ASSERT_TRUE(mark >= 1 && mark <= rows) << beam.Name << " zone " << z;
      EXPECT_EQ(beam.BeamScheduleRows[mark].Shape, 6);
    }
    for (int k = 1; k <= beam.SectionCount(); ++k) {
      for (int g = 1; g <= 9; ++g) {
        const SectionBarGroup& group = beam.SectionRows[k].BarGroups[g];
        if (group.Count > 0) {
          EXPECT_EQ(beam.BeamScheduleRows.at(group.Mark).Diameter, group.Diameter);
        }
      }
      EXPECT_EQ(beam.BeamScheduleRows.at(beam.SectionRows[k].StirrupMark).Shape, 6);
    }
  }
  // D-1: four main rows of different lengths (11.5, 6.2, 4.7, 3.0 m) and
  // three d6 zones in spans of one size, one stirrup of 2 × (0.17 + 0.45) +
  // 0.1 = 1.34 m: 5 rows, every zone mark 5. D-2: 3 + 1. D-12: five main
  // rows and its two d8 zones in span 2 one row: 6.
  EXPECT_EQ(run.MemberBeams[1].BeamScheduleRowCount(), 5);
  for (int z = 1; z <= 3; ++z) EXPECT_EQ(run.MemberBeams[1].StirrupZones[z].RowNumber, 5);
  EXPECT_NEAR(run.MemberBeams[1].BeamScheduleRows[5].TotalLength, 1.34, 1e-12);
  // each zone one stirrup more than its gaps
  EXPECT_EQ(run.MemberBeams[1].BeamScheduleRows[5].Count, 16 + 16 + 13);
  EXPECT_EQ(run.MemberBeams[2].BeamScheduleRowCount(), 4);
  EXPECT_EQ(run.MemberBeams[3].BeamScheduleRowCount(), 6);
}

// The one-file drawing of two equal beams and a column: the beams' equal
// bars share one schedule row and their equal sections are drawn once, and
// the file passes the audit.
TEST(MemberExportDriver, OneFileDrawingMergesTheBeamsScheduleAndSections) {
  const fs::path folder = MemberTestFolder("mode1");
  WriteMemberFile(folder / "k.dam", "2 1 1", 2, 1, "KHUNG 3");
  WriteCrLfLines(folder / "zeb.sys", {"k.dam"});
  ScopedNoticeRecorder notices;
  MemberSheetRun run;
  ASSERT_EQ(Chay(run, folder), 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{});
  ASSERT_EQ(run.ScheduleList.size(), 2u);
  EXPECT_EQ(run.ScheduleList[1].Count, 4);
  EXPECT_EQ(run.MemberBeams[1].MainBars[1].RowNumber, 1);
  EXPECT_EQ(run.MemberBeams[2].MainBars[1].RowNumber, 1);
  EXPECT_EQ(run.CombinedSections.size(), 2u);
  EXPECT_EQ(run.CombinedCuts.size(), 7u);
  const fs::path written = folder / "k_damcot.dxf";
  const std::string text = ReadWhole(written);
  EXPECT_NE(text.find("<KHUNG:3>"), std::string::npos);
  EXPECT_NE(text.find("%%u1-1"), std::string::npos);
  // The column's one section follows the beams' one section.
  EXPECT_NE(text.find("%%u2-2"), std::string::npos);
  EXPECT_EQ(text.find("%%u3-3"), std::string::npos);
  // Per beam one span dimension; the beam section's height and width; the
  // column's storey, lap and two foot halves (axis at its centre) and its
  // section's two sizes.
  EXPECT_EQ(ExpectDimensionsResolve(text), 10u);
  const DxfAudit a = AuditDxfFile(written);
  EXPECT_TRUE(a.readBack);
  EXPECT_EQ(a.report.skipped, 0);
  if (!a.ezdxfRan) GTEST_SKIP() << kNoEzdxf;
  EXPECT_TRUE(a.Clean()) << a.output;
  EXPECT_EQ(a.Kind("DIMENSION"), 10);
}

}  // namespace
}  // namespace zeb
