#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>

#include "app/ui/main_window.h"
#include "app/ui/slab_calculator_menu.h"
#include "calculators/slab/slab_frame.h"
#include "core/files.h"
#include "core/model.h"
#include "core/notice.h"
#include "design/rc/ui/slab_panel_windows.h"

namespace zeb {
namespace {

TEST(SlabCalculatorMenu, TheDesignLibraryCommandBecomesActive) {
  TfrmMain main;
  EXPECT_FALSE(main.action("MNMCSAN_UST")->isEnabled());
  InstallSlabCalculatorMenu(main);
  EXPECT_TRUE(main.action("MNMCSAN_UST")->isEnabled());
}

TEST(SlabCalculatorMenu, ThePanelCalculatorLeavesTheModelsUnitsAlone) {
  TfrmMain main;
  InstallSlabCalculatorMenu(main);
  ASSERT_TRUE(main.action("MNMCSAN_Thuong")->isEnabled());
  GlobalModel() = Model{};
  GlobalModel().LengthUnit = 2;  // cm
  GlobalModel().ForceUnit = 2;   // kG
  GlobalModel().DesignCode = 1;
  ScopedNoticeRecorder notes;
  bool opened = false, viewed = false;
  QTimer::singleShot(0, [&] {
    auto* window = qobject_cast<TfrmctSan*>(QApplication::activeModalWidget());
    if (!window) return;
    opened = true;
    // Kilonewtons and millimetres for the panel: 1500 x 2500 x 80 mm.
    window->findChild<QComboBox*>("CBDVL")->setCurrentIndex(3);
    window->findChild<QComboBox*>("CBDVD")->setCurrentIndex(2);
    window->edit(SlabPanelField::Side12)->setText("1500");
    window->edit(SlabPanelField::Side23)->setText("2500");
    window->edit(SlabPanelField::Thickness)->setText("80");
    window->edit(SlabPanelField::CoverTop)->setText("15");
    window->edit(SlabPanelField::CoverBottom)->setText("15");
    window->edit(SlabPanelField::Load)->setText("0.00001");
    QTimer::singleShot(0, [&] {
      if (auto* viewer = qobject_cast<TfrmxemkqSan*>(QApplication::activeModalWidget())) {
        viewed = true;
        viewer->accept();
      }
    });
    window->findChild<QPushButton*>("BitBtn1")->click();
    window->findChild<QPushButton*>("btKetthuc")->click();
  });
  main.action("MNMCSAN_Thuong")->trigger();
  EXPECT_TRUE(opened);
  EXPECT_TRUE(viewed);
  EXPECT_TRUE(notes.notices.empty());
  EXPECT_EQ(GlobalModel().LengthUnit, 2);
  EXPECT_EQ(GlobalModel().ForceUnit, 2);
  EXPECT_EQ(GlobalModel().CalculatorState.Slab.SlabForceUnit, 4);
  EXPECT_EQ(GlobalModel().CalculatorState.Slab.SlabLengthUnit, 3);
  GlobalModel() = Model{};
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
  const SlabFrameData frame{2, 6, 6, 200, 3, 3, 28000, 400};
  Model m;
  BuildSlabFrame(m, frame);
  const std::filesystem::path model = std::filesystem::path(folder.path().toStdString()) / kSlabModelName;
  ASSERT_TRUE(WriteFileReplacing(model, SlabModelText(m, frame, -1, -1)));
  EXPECT_TRUE(engine(model.string()));
  EXPECT_TRUE(notes.notices.empty());
}

}  // namespace
}  // namespace zeb
