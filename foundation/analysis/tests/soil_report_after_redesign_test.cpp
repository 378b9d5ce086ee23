// The soil analysis report is the model's own only while the foundations are
// the design it analysed: after a redesign the results command says the
// analysis must run again, rather than show the earlier design's file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/foundation_design.h"

namespace zeb {
namespace {

using namespace foundationtest;

// The two-pile cap of TwoPileCap under 100 T, analysed: its report is shown.
// The foundations designed again (under 250 T the cap is no longer the one
// analysed): the earlier report is removed, the command shows none and tells
// that the analysis must run again; run again, its new report is shown.
TEST(SoilReport, AReportOfAnEarlierDesignIsNotShownAsThisOnes) {
  Job j;
  PlaceTypedCap(j, 1, 60, 20, TwoPileCap(0, 0), {0, 0, 100, 0, 0, 0});
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  const std::filesystem::path report = FoundationAnalysisReportToShow(j.model);
  ASSERT_FALSE(report.empty());
  EXPECT_TRUE(std::filesystem::exists(report));
  EXPECT_EQ(report, FoundationAnalysisReportPath(j.model.ModelPath));

  Load(j.f(), {0, 0, 250, 0, 0, 0});
  DesignFoundations(j.model, 1);
  notices.notices.clear();
  EXPECT_TRUE(FoundationAnalysisReportToShow(j.model).empty());
  EXPECT_EQ(notices.notices, std::vector<std::string>{kSoilReportOlderText});
  // The earlier run's file is gone: left on disk it would read as this
  // design's report to anyone opening it beside the model.
  EXPECT_FALSE(std::filesystem::exists(report));

  if (j.f().PileCount() != 0) {
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    notices.notices.clear();
    EXPECT_EQ(FoundationAnalysisReportToShow(j.model), report);
    EXPECT_TRUE(notices.notices.empty());
  }
}

}  // namespace
}  // namespace zeb
