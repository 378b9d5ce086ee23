#include "framesheet/export_driver.h"

#include <algorithm>

#include <gtest/gtest.h>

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
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    ProgressLog progress;
    fs::path folder = WorkFolder("missing", c.named, c.files);
    if (!c.handOver) fs::remove(folder / "qixin.sys");
    const std::vector<std::string> before = FolderEntries(folder);
    FrameSheetRun run;
    EXPECT_EQ(D1Click(run, folder), 1) << c.what;
    EXPECT_EQ(notices.notices, std::vector<std::string>{c.notice}) << c.what;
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
  EXPECT_EQ(drawing(a), drawingA);
  EXPECT_EQ(drawing(b), drawingB);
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

TEST(FrameExportDriver, TheProgramsPassesWriteTheDrawingOrNothingAtAll) {
  ScopedNoticeRecorder notices;
  ProgressLog progress;
  const fs::path folder = WorkFolder("drawing", "khung1.tsv", {"khung1.tsv", "khung1.slv", "khung1.tkt"});
  FrameSheetRun run;
  ASSERT_EQ(D1Click(run, folder), 0) << (notices.notices.empty() ? "" : notices.notices[0]);
  std::string drawing;
  ASSERT_TRUE(ReadFileText(folder / "khung1.dxf", drawing));
  // The elevation up to the end of its blocks, then the section sheet's.
  const std::size_t blocksEnd = run.ElevationDrawing.find("  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES");
  ASSERT_NE(blocksEnd, std::string::npos);
  EXPECT_TRUE(SameLines(drawing.substr(0, blocksEnd), run.ElevationDrawing.substr(0, blocksEnd)));
  EXPECT_EQ(drawing.substr(blocksEnd, 17), "  0\r\nBLOCK\r\n  8\r\n");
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
  EXPECT_EQ(after, drawing);
  fs::remove(folder / "khung1.dxf");
  EXPECT_EQ(D1Click(again, folder), 1);
  EXPECT_FALSE(fs::exists(folder / "khung1.dxf"));
}

}  // namespace
}  // namespace zeb
