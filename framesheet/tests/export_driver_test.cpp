#include "framesheet/export_driver.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "cad/dxf.h"
#include "cad/scene.h"
#include "cad/tests/dxf_audit.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/tests/golden.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder)) names.push_back(e.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Every text and position the run shows, in order.
struct ProgressLog : ScopedProgressRecorder {
  void SetPosition(int percent) override {
    ScopedProgressRecorder::SetPosition(percent);
    steps.push_back(lines[1] + "@" + std::to_string(percent));
  }
  std::vector<std::string> steps;
};

// A working folder with qixin.sys naming `named`, and the files given.
fs::path WorkFolder(const std::string& test, const std::string& named, const std::vector<std::string>& files) {
  const fs::path folder = FrameTestFolder(test);
  WriteLines(folder / "qixin.sys", {named});
  for (const std::string& f : files) {
    fs::create_directories((folder / f).parent_path());
    if (f.ends_with(".slv"))
      fs::copy_file(PortalFixture(), folder / f);
    else if (f.ends_with(".tkt"))
      WriteLines(folder / f, PortalScheduleLines());
    else
      WriteLines(folder / f, LayerSectionLines());
  }
  return folder;
}

TEST(FrameExportDriver, MissingHandOverOrDataFilesStopWithTheirMessageAndWriteNothing) {
  struct Case {
    const char* what;
    bool handOver;
    std::string named;  // the line of qixin.sys
    std::vector<std::string> files;
    std::string notice;
  };
  const Case cases[] = {
      {"no qixin.sys", false, "", {}, "Không thấy file hệ thống QIXIN.SYS"},
      {"empty qixin.sys", true, "", {}, "Không thấy file số liệu "},
      {"no parameter file", true, "khung1.tsv", {"khung1.slv"}, "Không thấy file số liệu khung1.tsv"},
      {"no data file", true, "khung1.tsv", {"khung1.tsv"}, "Không thấy file số liệu khung1.slv"},
      {"names a folder", true, "du an", {"du an/khung1.tsv"}, "Không thấy file số liệu du an"},
      // Random bytes are named by the file and the line, not copied.
      {"bytes", true, "\x89PNG\x01\x1a\xff\xfe", {},
       "Tệp tin <folder>/qixin.sys, dòng 1: tên tệp tin \"?PNG????\" không đọc được."},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    ProgressLog progress;
    fs::path folder = WorkFolder("missing", c.named, c.files);
    if (!c.handOver) fs::remove(folder / "qixin.sys");
    const std::vector<std::string> before = FolderEntries(folder);
    FrameSheetRun run;
    EXPECT_EQ(D1Click(run, folder), 1) << c.what;
    std::string notice = c.notice;
    if (const std::size_t at = notice.find("<folder>"); at != std::string::npos) notice.replace(at, 8, folder.string());
    EXPECT_EQ(notices.notices, std::vector<std::string>{notice}) << c.what;
    EXPECT_EQ(FolderEntries(folder), before) << c.what;
    EXPECT_EQ(progress.begun, 0) << c.what;  // no window shown for a run that never starts
  }
}

TEST(FrameExportDriver, AFolderWithADotFindsItsDataFile) {
  ScopedNoticeRecorder notices;
  ProgressLog progress;
  const fs::path folder = WorkFolder("dotted", "v1.2/khung1.tsv", {"v1.2/khung1.tsv", "v1.2/khung1.slv", "v1.2/khung1.tkt"});
  FrameSheetRun run;
  EXPECT_EQ(D1Click(run, folder), 0) << (notices.notices.empty() ? "" : notices.notices[0]);
  EXPECT_EQ(run.ParameterFileName, "v1.2/khung1.tsv");
  EXPECT_EQ(run.BaseName, (folder / "v1.2" / "khung1").string());
  EXPECT_EQ(run.DataFileName, run.BaseName + ".slv");
  EXPECT_EQ(run.FrameBeamCount(), 1);
}

TEST(FrameExportDriver, AnAbsoluteNameWithoutExtensionIsItsOwnBase) {
  ScopedNoticeRecorder notices;
  ProgressLog progress;
  const fs::path data = FrameTestFolder("absolute_data");
  WriteLines(data / "KHUNG", LayerSectionLines());
  fs::copy_file(PortalFixture(), data / "KHUNG.slv");
  WriteLines(data / "KHUNG.tkt", PortalScheduleLines());
  const fs::path folder = WorkFolder("absolute", (data / "KHUNG").string(), {});
  FrameSheetRun run;
  EXPECT_EQ(D1Click(run, folder), 0);
  EXPECT_EQ(run.BaseName, (data / "KHUNG").string());  // letter case kept
}

TEST(FrameExportDriver, ARunShowsItsStepsAndRunsThePassesInOrder) {
  ScopedNoticeRecorder notices;
  ProgressLog progress;
  const fs::path folder = WorkFolder("passes", "khung1.tsv", {"khung1.tsv", "khung1.slv"});
  std::vector<std::string> ran;
  const std::vector<FrameExportPass> passes = {
      {"Chuyển phần sơ đồ khung ra file DXF ", 25, [&](FrameSheetRun& r) {
         ran.push_back("elevation " + std::to_string(r.FrameColumnCount()));
         return true;
       }},
      {"Chuyển phần mặt cắt khung ra file DXF ", 50, [&](FrameSheetRun&) {
         ran.push_back("sections");
         return true;
       }}};
  FrameSheetRun run;
  EXPECT_EQ(D1Click(run, folder, passes), 0);
  EXPECT_EQ(ran, (std::vector<std::string>{"elevation 2", "sections"}));
  // The portal has 1 beam and 2 columns: 5 + 10, 15 + 5, 15 + 10.
  EXPECT_EQ(progress.steps,
            (std::vector<std::string>{"@0", "Đọc số liệu @5", "Đọc số liệu dầm @15", "Đọc số liệu cột @20",
                                      "Đọc số liệu cột @25", "Chuyển phần sơ đồ khung ra file DXF @25",
                                      "Chuyển phần mặt cắt khung ra file DXF @50", "Kết thúc @100"}));
  EXPECT_EQ(progress.begun, 1);
  EXPECT_EQ(progress.finished, 1);
  EXPECT_TRUE(notices.notices.empty());
}

TEST(FrameExportDriver, AFailingStepEndsTheRunWithStatusOneAndHidesTheProgress) {
  ScopedNoticeRecorder notices;
  ProgressLog progress;
  const fs::path folder = WorkFolder("failing", "khung1.tsv", {"khung1.tsv", "khung1.slv"});
  bool later = false;
  const std::vector<FrameExportPass> passes = {
      {"a", 25, [](FrameSheetRun&) {
         ShowNotice("Không thấy phần số liệu lớp vẽ .");
         return false;
       }},
      {"b", 50, [&](FrameSheetRun&) { return later = true; }}};
  FrameSheetRun run;
  EXPECT_EQ(D1Click(run, folder, passes), 1);
  EXPECT_FALSE(later);
  EXPECT_EQ(progress.finished, 1);
  EXPECT_EQ(progress.steps.back(), "a@25");

  // A data file that cannot be read ends the run the same way.
  WriteLines(folder / "khung1.slv", {"title", "1 0", "D1 x"});
  EXPECT_EQ(D1Click(run, folder, {}), 1);
  EXPECT_EQ(progress.finished, 2);

  // So does one holding a number the drawing cannot hold (a stirrup
  // spacing of 0 on line 12), the program's passes drawing nothing.
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadAllLines(PortalFixture(), lines));
  ASSERT_EQ(lines[13], "4 6 1.500 4.500 200");
  lines[13] = "4 6 1.500 4.500 0";
  WriteLines(folder / "khung1.slv", lines);
  WriteLines(folder / "khung1.tkt", PortalScheduleLines());
  notices.notices.clear();
  EXPECT_EQ(D1Click(run, folder), 1);
  EXPECT_EQ(notices.notices, Lines{"Tệp tin " + (folder / "khung1").string() +
                                   ".slv, dòng 14: bước đai 0 nằm ngoài khoảng 1 .. 1000."});
  EXPECT_FALSE(fs::exists(folder / "khung1.dxf"));
}

// Two frame drawings at the same time: the second runs whole while the
// first stands between its section sheet and the merge that reads it back.
// Each ends with the drawing it makes alone, and the first run's work folder
// goes with it.
TEST(FrameExportDriver, TwoRunsAtOnceEachDrawTheirOwnFrame) {
  ScopedNoticeRecorder notices;
  ProgressLog progress;
  const fs::path a = WorkFolder("at_once_a", "khung1.tsv", {"khung1.tsv", "khung1.slv", "khung1.tkt"});
  const fs::path b = FrameTestFolder("at_once_b");
  WriteLines(b / "qixin.sys", {"khung1.tsv"});
  WriteLines(b / "khung1.tsv", LayerSectionLines());
  fs::copy_file(FrameFixture("frame2x2.slv"), b / "khung1.slv");
  fs::copy_file(FrameFixture("frame2x2.tkt"), b / "khung1.tkt");
  auto drawing = [](const fs::path& folder) {
    std::string text;
    EXPECT_TRUE(ReadFileText(folder / "khung1.dxf", text)) << folder;
    return text;
  };
  FrameSheetRun aloneA, aloneB;
  ASSERT_EQ(D1Click(aloneA, a), 0) << ::testing::PrintToString(notices.notices);
  ASSERT_EQ(D1Click(aloneB, b), 0) << ::testing::PrintToString(notices.notices);
  const std::string drawingA = drawing(a), drawingB = drawing(b);
  ASSERT_NE(drawingA, drawingB);

  std::vector<FrameExportPass> passes = FrameExportPasses();
  fs::path workA;
  passes.insert(passes.end() - 1, FrameExportPass{"", 70, [&](FrameSheetRun& r) {
                                                    workA = r.WorkFolder;
                                                    FrameSheetRun other;
                                                    return D1Click(other, b) == 0;
                                                  }});
  FrameSheetRun run;
  EXPECT_EQ(D1Click(run, a, passes), 0) << ::testing::PrintToString(notices.notices);
  EXPECT_TRUE(SameLines(drawing(a), drawingA));
  EXPECT_TRUE(SameLines(drawing(b), drawingB));
  for (const fs::path& folder : {a, b}) {
    const DxfAudit audit = AuditDxfFile(folder / "khung1.dxf");
    if (audit.ezdxfRan) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
    }
  }
  EXPECT_FALSE(workA.empty());
  EXPECT_FALSE(fs::exists(workA));
  EXPECT_TRUE(run.WorkFolder.empty());
  EXPECT_TRUE(notices.notices.empty()) << ::testing::PrintToString(notices.notices);
}

// The written drawing's header holds what it draws, not an A3 sheet of
// 0 .. 420 x 0 .. 297 (the two-bay frame with its sections and schedule
// reaches past it). Every line end, circle and text insertion point read back lies within the
// header's extents, and each extent is reached, to the tenth it is written
// with, by a stroke or a text's box.
TEST(FrameExportDriver, TheDrawingsHeaderHoldsTheExtentsOfWhatItDraws) {
  ScopedNoticeRecorder notices;
  ProgressLog progress;
  const fs::path folder = FrameTestFolder("extents");
  WriteLines(folder / "qixin.sys", {"khung1.tsv"});
  WriteLines(folder / "khung1.tsv", LayerSectionLines());
  fs::copy_file(FrameFixture("frame2x2.slv"), folder / "khung1.slv");
  fs::copy_file(FrameFixture("frame2x2.tkt"), folder / "khung1.tkt");
  FrameSheetRun run;
  ASSERT_EQ(D1Click(run, folder), 0) << ::testing::PrintToString(notices.notices);
  std::string text;
  ASSERT_TRUE(ReadFileText(folder / "khung1.dxf", text));
  const Lines lines = SplitLines(text);
  ASSERT_GE(lines.size(), 18u);
  ASSERT_EQ(lines[5], "$EXTMIN");
  ASSERT_EQ(lines[13], "$EXTMAX");
  const double x0 = std::stod(lines[7]), y0 = std::stod(lines[9]), x1 = std::stod(lines[15]),
               y1 = std::stod(lines[17]);
  EXPECT_FALSE(x0 == 0 && y0 == 0 && x1 == 420 && y1 == 297);

  CadDocument doc;
  ASSERT_TRUE(ParseDxf(text, doc));
  auto inside = [&](const CadPoint& p) {
    return p.x >= x0 - 1e-9 && p.x <= x1 + 1e-9 && p.y >= y0 - 1e-9 && p.y <= y1 + 1e-9;
  };
  int checked = 0;
  for (const CadEntity& e : doc.Entities()) {
    if (e.kind == CadKind::Line) {
      EXPECT_TRUE(inside(e.p1) && inside(e.p2)) << e.p1.x << " " << e.p1.y << " " << e.p2.x << " " << e.p2.y;
    } else if (e.kind == CadKind::Circle) {
      EXPECT_TRUE(inside({e.p1.x - e.radius, e.p1.y - e.radius, 0}) &&
                  inside({e.p1.x + e.radius, e.p1.y + e.radius, 0}));
    } else if (e.kind == CadKind::Text) {
      EXPECT_TRUE(inside(e.p1)) << e.text;
    } else {
      continue;
    }
    ++checked;
  }
  EXPECT_GT(checked, 500);
  CadPoint lo, hi;
  ASSERT_TRUE(SceneExtents(BuildScene(doc), lo, hi));
  EXPECT_NEAR(lo.x, x0, 0.1);
  EXPECT_NEAR(lo.y, y0, 0.1);
  EXPECT_NEAR(hi.x, x1, 0.1);
  EXPECT_NEAR(hi.y, y1, 0.1);
}

// A run ended by SIGTERM between its section sheet and the merge (its work
// folder then holds the section cut files and the sheet) ends as SIGTERM
// ends a program, and leaves no work folder behind.
TEST(FrameExportDriver, ARunEndedBySigtermLeavesNoWorkFolder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path folder = WorkFolder("sigterm", "khung1.tsv", {"khung1.tsv", "khung1.slv", "khung1.tkt"});
  const fs::path temp = FrameTestFolder("sigterm_temp");
  std::vector<FrameExportPass> passes = FrameExportPasses();
  passes.insert(passes.end() - 1, FrameExportPass{"", 70, [](FrameSheetRun& r) {
                                                    // Not empty: the handler has files to remove.
                                                    if (fs::is_empty(r.WorkFolder)) return false;
                                                    ::kill(::getpid(), SIGTERM);
                                                    return true;
                                                  }});
  EXPECT_EXIT(
      {
        ::setenv("TMPDIR", temp.c_str(), 1);
        ScopedNoticeRecorder notices;
        FrameSheetRun run;
        D1Click(run, folder, passes);
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EQ(FolderEntries(temp), Lines{});
  EXPECT_FALSE(fs::exists(folder / "khung1.dxf"));
}

TEST(FrameExportDriver, TheProgramsPassesWriteTheDrawingOrNothingAtAll) {
  ScopedNoticeRecorder notices;
  ProgressLog progress;
  const fs::path folder = WorkFolder("drawing", "khung1.tsv", {"khung1.tsv", "khung1.slv", "khung1.tkt"});
  FrameSheetRun run;
  ASSERT_EQ(D1Click(run, folder), 0) << (notices.notices.empty() ? "" : notices.notices[0]);
  std::string drawing;
  ASSERT_TRUE(ReadFileText(folder / "khung1.dxf", drawing));
  // The elevation up to the end of its blocks, then the section sheet's;
  // the header (its first section) alone takes the extents of the whole.
  const std::size_t headerEnd = run.ElevationDrawing.find("ENDSEC\r\n") + 8;
  const std::size_t blocksEnd = run.ElevationDrawing.find("  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES");
  ASSERT_NE(blocksEnd, std::string::npos);
  const std::size_t shift = drawing.find("ENDSEC\r\n") + 8 - headerEnd;
  EXPECT_TRUE(SameLines(drawing.substr(shift + headerEnd, blocksEnd - headerEnd),
                        run.ElevationDrawing.substr(headerEnd, blocksEnd - headerEnd)));
  EXPECT_EQ(drawing.substr(shift + blocksEnd, 17), "  0\r\nBLOCK\r\n  8\r\n");
  // The portal: a 6 m span, storeys of 3.6 m in its taller column.
  EXPECT_EQ(run.ElevationBlockCount, 3);
  EXPECT_GT(run.SectionBlockCount, 0);
  EXPECT_TRUE(run.SectionSheetFile.empty());
  EXPECT_TRUE(drawing.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
  const DxfAudit audit = AuditDxfFile(folder / "khung1.dxf");
  if (audit.ezdxfRan) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
  ASSERT_TRUE(audit.readBack);
  EXPECT_EQ(audit.CadKindCount("VDDIMENSION"), 3 + run.SectionBlockCount);
  // The whole run: reading, the elevation (the portal's one beam moves the
  // bar straight to 45), the section sheet (two beam sections: 10 / 2 a step;
  // three column sections: R(3.33) 3, R(6.67) 7, 10), the merge.
  EXPECT_EQ(progress.steps,
            (Lines{"@0", "Đọc số liệu @5", "Đọc số liệu dầm @15", "Đọc số liệu cột @20", "Đọc số liệu cột @25",
                   "Chuyển phần sơ đồ khung ra file DXF @25", "Chuyển phần vẽ dầm ra file DXF @45",
                   "Chuyển phần mặt cắt khung ra file DXF @50", "Chuyển phần vẽ dầm ra file DXF @55",
                   "Chuyển phần vẽ dầm ra file DXF @60", "Chuyển phần vẽ cột ra file DXF @63",
                   "Chuyển phần vẽ cột ra file DXF @67", "Chuyển phần vẽ cột ra file DXF @70",
                   "Chuyển phần bảng thống kê thép ra file DXF @75", "Chuyển phần bảng thống kê thép ra file DXF @80",
                   "Chuyển phần bảng thống kê thép ra file DXF @85", "Chuyển phần bảng thống kê thép ra file DXF @90",
                   "Kết thúc @100"}));

  // Without its "LOP VE" section the run ends with the message, status 1,
  // and the drawing of the run before stays as it was.
  WriteLines(folder / "khung1.tsv", {"[KHUNG]"});
  const std::vector<std::string> before = FolderEntries(folder);
  FrameSheetRun again;
  EXPECT_EQ(D1Click(again, folder), 1);
  EXPECT_EQ(notices.notices, Lines{"Không thấy phần số liệu lớp vẽ ."});
  EXPECT_EQ(FolderEntries(folder), before);
  std::string after;
  ASSERT_TRUE(ReadFileText(folder / "khung1.dxf", after));
  EXPECT_TRUE(SameLines(after, drawing));
  fs::remove(folder / "khung1.dxf");
  EXPECT_EQ(D1Click(again, folder), 1);
  EXPECT_FALSE(fs::exists(folder / "khung1.dxf"));
}

}  // namespace
}  // namespace zeb
