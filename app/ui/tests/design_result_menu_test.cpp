#include <gtest/gtest.h>

#include <QAction>
#include <QTextEdit>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ui/design_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/report_window.h"
#include "app_environment.h"
#include "core/model.h"
#include "core/notice.h"
#include "design/rc/frame_result_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;

struct DesignReportFixture {
  DesignReportFixture() {
    GlobalModel() = Model{};
    main.setLongLivedWindows(nullptr, &report, nullptr);
    InstallDesignMenu(main);
  }
  ~DesignReportFixture() { GlobalModel() = Model{}; }

  TfrmMain main;
  TForm3 report;
  ScopedNoticeRecorder notices;
};

const struct {
  const char* item;
  const char* extension;
  const char* title;
} kReports[] = {
    {"MnThKe_KQ_Dam", ".tdm", "Cấu kiện Dầm"},
    {"MnThKe_KQ_Cot_P2", ".tct", "Cấu kiện Cột- Thép đặt theo phương trục 2/y"},
    {"MnThKe_KQ_Dan", ".tdn", "Cấu kiện Dàn"},
};

// The paths a concrete run keeps: its files are written as the run writes
// them.
TEST(DesignReports, EachMenuOpensTheReportOfTheLastRun) {
  DesignReportFixture w;
  const fs::path folder = FreshFolder("design_reports").toStdString();
  Model& model = GlobalModel();
  model.ModelPath = (folder / "Khung.S2K").string();
  model.DesignCode = kCode5574;
  for (int kind : {2, 3, 4}) {
    const std::string path = BarDesignResultPath(model, kind);
    ASSERT_TRUE(WriteBarDesignResults(model, kind, path));
    model.DesignReportPaths[static_cast<std::size_t>(kind - 2)] = path;
  }
  for (const auto& r : kReports) {
    SCOPED_TRACE(r.item);
    ASSERT_TRUE(w.main.action(r.item)->isEnabled());
    w.main.action(r.item)->trigger();
    EXPECT_TRUE(w.notices.notices.empty());
    const QString text = w.report.editor()->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(r.title))) << text.left(400).toStdString();
    const std::string path = (folder / (std::string("Khung") + r.extension)).string();
    EXPECT_EQ(model.ReportFileName, path);
    EXPECT_EQ(model.ResultFileName, path);
  }
}

// Before any run the paths are empty: the message names no file, even when
// an older run left its files beside the model.
TEST(DesignReports, BeforeAnyRunTheMessageHasAnEmptyPath) {
  DesignReportFixture w;
  const fs::path folder = FreshFolder("design_reports_missing").toStdString();
  Model& model = GlobalModel();
  model.ModelPath = (folder / "Khung.S2K").string();
  ASSERT_TRUE(WriteBarDesignResults(model, 2, BarDesignResultPath(model, 2)));
  for (int code : {kCode5574, kCodeSteel}) {
    model.DesignCode = static_cast<std::uint8_t>(code);
    for (const auto& r : kReports) {
      w.notices.notices.clear();
      w.main.action(r.item)->trigger();
      EXPECT_EQ(w.notices.notices, std::vector<std::string>{"Không mở được tệp tin "}) << r.item << code;
    }
  }
}

// The reports found beside the model by their names: the column tables of
// M22 and the totals only for a space problem under codes 1 and 4, the slab
// and wall tables under every concrete code.
TEST(DesignReports, ReportsBesideTheModelOpenOnlyWhereTheRunWritesThem) {
  DesignReportFixture w;
  const fs::path folder = FreshFolder("design_reports_model").toStdString();
  Model& model = GlobalModel();
  model.ModelPath = (folder / "Khung.S2K").string();
  const struct {
    const char* item;
    const char* extension;
  } items[] = {{"MnThKe_KQ_Cot_P3", ".ct3"}, {"MnThKe_KQ_Cot_TH", ".ctt"}, {"MnThKe_KQ_San", ".tsn"},
               {"MnThKe_KQ_Vach", ".tvc"}};
  const struct {
    int problem, code;
    bool columns, shells;  // whether the items open
  } cases[] = {{kProblemSpace, kCode5574, true, true},       {kProblemSpace, kCode356, true, true},
               {kProblemSpace, kCode5574Bs8110, false, true}, {kProblemSpace, kCode356Bs8110, false, true},
               {kProblemPlane, kCode5574, false, true},       {kProblemTruss, kCode356, false, true},
               {kProblemSpace, kCodeSteel, false, false}};
  for (const auto& c : cases) {
    model.ProblemKind = static_cast<std::uint8_t>(c.problem);
    model.DesignCode = static_cast<std::uint8_t>(c.code);
    for (const auto& it : items) {
      w.notices.notices.clear();
      model.ReportFileName.clear();
      w.main.action(it.item)->trigger();
      const bool columns = std::string(it.item).find("Cot") != std::string::npos;
      const bool opens = columns ? c.columns : c.shells;
      const std::string path = (folder / (std::string("Khung") + it.extension)).string();
      // No file was written: an item that opens names the missing file.
      EXPECT_EQ(w.notices.notices.size(), opens ? 1u : 0u) << it.item << " " << c.problem << " " << c.code;
      EXPECT_EQ(model.ReportFileName, opens ? path : "") << it.item;
    }
  }
}

}  // namespace
}  // namespace zeb
