#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include "app/ui/main_window.h"
#include "app/ui/slab_calculator_menu.h"
#include "calculators/slab/slab_frame.h"
#include "core/files.h"
#include "core/notice.h"

namespace zeb {
namespace {

TEST(SlabCalculatorMenu, TheDesignLibraryCommandBecomesActive) {
  TfrmMain main;
  EXPECT_FALSE(main.action("MNMCSAN_UST")->isEnabled());
  InstallSlabCalculatorMenu(main);
  EXPECT_TRUE(main.action("MNMCSAN_UST")->isEnabled());
}

TEST(SlabCalculatorMenu, AMissingEngineLibraryIsNamed) {
  ScopedNoticeRecorder notes;
  EXPECT_FALSE(LoadSlabEngine("/nonexistent/libsolverhost.so"));
  ASSERT_EQ(notes.notices.size(), 1u);
  EXPECT_EQ(notes.notices[0], "Không nạp được thư viện phân tích /nonexistent/libsolverhost.so");
}

TEST(SlabCalculatorMenu, TheBuiltEngineLibraryAnalysesTheSlabFrame) {
  ScopedNoticeRecorder notes;
  const SlabEngine engine = LoadSlabEngine(ZEB_SOLVERHOST_LIBRARY);
  ASSERT_TRUE(engine);
  QTemporaryDir folder;
  const SlabFrameData frame{2, 6, 200, 3, 3, 28000, 400};
  Model m;
  BuildSlabFrame(m, frame);
  const std::filesystem::path model = std::filesystem::path(folder.path().toStdString()) / kSlabModelName;
  ASSERT_TRUE(WriteFileReplacing(model, SlabModelText(m, frame, -1, -1)));
  EXPECT_TRUE(engine(model.string()));
  EXPECT_TRUE(notes.notices.empty());
}

}  // namespace
}  // namespace zeb
