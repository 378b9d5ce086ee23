#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <filesystem>
#include <vector>

#include "app/ui/design_menu.h"
#include "app/ui/main_window.h"
#include "app_environment.h"
#include "core/engineering_tables.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/steel_sections.h"
#include "design/rc/ui/bar_tool_windows.h"
#include "design/rc/ui/design_data_dialogs.h"
#include "design/rc/ui/steel_table_windows.h"
#include "design/steel/ui/steel_design_data_dialog.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;
using testing_support::WhenModalShown;

// A frame in metres: columns 1, 2 (0..3) and 3 (3..6), beams 4 (at 3) and 5
// (at 6); a slab 10 at 3 and a wall 11 in the XZ plane.
class DesignMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    Model& m = GlobalModel();
    m = Model{};
    m.LengthUnit = 1;
    m.ForceUnit = 1;
    m.ProblemKind = 2;
    m.ColumnDirection = 2;
    m.WallDirection = 2;
    m.ReadShellsSwitch = true;  // the project file then keeps slabs and walls
    const testing_support::SmallFrameJoints j = testing_support::AppendSmallFrameWithSlab(m);
    KShell wall = m.Shells[m.ShellCount()];  // the slab's record with other corners
    wall.Number = 11;
    wall.Corners = {0, j.a0, j.b0, j.b3, j.a3};
    m.AppendShell(wall, 0);
    HandlePlateSteelTable(GlobalEngineeringTables(), kTableDefaults);
    InstallDesignMenu(main_);
    main_.resize(900, 600);
    main_.Ve();
  }
  void TearDown() override { GlobalModel() = Model{}; }

  static Model& M() { return GlobalModel(); }
  static std::vector<int> SelectedElements() {
    std::vector<int> out;
    for (std::size_t i = 1; i <= M().ElementCount(); ++i)
      if (M().Elements[i].Selected) out.push_back(static_cast<int>(i));
    return out;
  }
  static std::vector<int> Kinds() {
    std::vector<int> out;
    for (std::size_t i = 1; i <= M().ElementCount(); ++i) out.push_back(M().Elements[i].MemberKind);
    return out;
  }
  void Run(const char* command) { main_.action(command)->trigger(); }

  TfrmMain main_;
  ScopedNoticeRecorder notices_;
};

TEST_F(DesignMenu, CommandsAreEnabled) {
  for (const char* c : {"MnThKe_SLDam", "MnThKe_SLCot", "MnThKe_SLDan", "MnThKe_SLSan", "MnThKe_SLVach",
                        "MNChonThep", "MNDTichThep", "MnTsThepTam", "MnTsThepIdh"})
    EXPECT_TRUE(main_.action(c)->isEnabled()) << c;
  EXPECT_EQ(main_.action("MnThKe_SLDan")->statusTip(), QStringLiteral("Gán số liệu thiết kế Dàn thép"));
}

TEST_F(DesignMenu, OkCopiesIdenticalDataIntoTheSelectedBeamsOnlyAndUnselectsThem) {
  M().Elements[4].Selected = 1;
  M().Elements[5].Selected = 1;
  M().Elements[1].CoverA1 = 0.07f;
  WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) {
    d->eda1()->setText("0.05");
    d->BtnOKClick();
  });
  Run("MnThKe_SLDam");
  EXPECT_TRUE(SelectedElements().empty());
  EXPECT_EQ(Kinds(), (std::vector<int>{0, 0, 0, kMemberBeam, kMemberBeam}));
  const Kpt& a = M().Elements[4];
  const Kpt& b = M().Elements[5];
  EXPECT_EQ(a.DesignKind, kDesignConcrete);
  EXPECT_EQ(a.CoverA1, 0.05f);
  EXPECT_EQ(a.ConcreteGrade, 2);
  EXPECT_EQ(a.MainSteelGroup, 6);
  for (float Kpt::*f : {&Kpt::CoverA1, &Kpt::CoverA2, &Kpt::ConcreteFactor, &Kpt::MinSteelRatio,
                        &Kpt::MinBarDiameter, &Kpt::MaxBarDiameter, &Kpt::StirrupDiameter})
    EXPECT_EQ(a.*f, b.*f);
  EXPECT_EQ(M().Elements[1].CoverA1, 0.07f);  // not selected: untouched
  EXPECT_EQ(main_.viewProgress()->value(), 0);
}

TEST_F(DesignMenu, CancelChangesNothing) {
  M().Elements[3].Selected = 1;
  WhenModalShown<TfrmSLCotBTCT>([](TfrmSLCotBTCT* d) { d->reject(); });
  Run("MnThKe_SLCot");
  EXPECT_EQ(Kinds(), (std::vector<int>(5, 0)));
  EXPECT_EQ(SelectedElements(), (std::vector<int>{3}));
  EXPECT_EQ(M().Elements[3].ConcreteGrade, 0);
}

TEST_F(DesignMenu, WithColumnsAlongZAndNothingSelectedColumnsAndBeamsAreFoundByDirection) {
  M().ColumnDirection = 1;
  WhenModalShown<TfrmSLCotBTCT>([](TfrmSLCotBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLCot");
  EXPECT_EQ(Kinds(), (std::vector<int>{kMemberColumn, kMemberColumn, kMemberColumn, 0, 0}));
  WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLDam");
  EXPECT_EQ(Kinds(), (std::vector<int>{kMemberColumn, kMemberColumn, kMemberColumn, kMemberBeam, kMemberBeam}));
  EXPECT_EQ(M().Elements[1].LengthFactorX, 0.7f);
}

TEST_F(DesignMenu, TrussMembersGetSteelDataUnderAConcreteCode) {
  M().DesignCode = kCode356;
  M().Elements[4].Selected = 1;
  WhenModalShown<TfrmSLDamThep>([](TfrmSLDamThep* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Thông số kiểm tra cấu kiện Dàn thép"));
    d->BtnOKClick();
  });
  Run("MnThKe_SLDan");
  const Kpt& e = M().Elements[4];
  EXPECT_EQ(e.MemberKind, kMemberTruss);
  EXPECT_EQ(e.DesignKind, kDesignSteel);
  EXPECT_EQ(e.SteelStrength, 22000.0f);  // BCT3KP2-T, 2200 kG/cm2 in T/m2
  EXPECT_EQ(e.Selected, 0);
}

TEST_F(DesignMenu, SteelCodeBeamsGetTheSteelDialogAndShellsNone) {
  M().DesignCode = kCodeSteel;
  M().Elements[5].Selected = 1;
  WhenModalShown<TfrmSLDamThep>([](TfrmSLDamThep* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Thông số kiểm tra cấu kiện Dầm thép"));
    d->BtnOKClick();
  });
  Run("MnThKe_SLDam");
  EXPECT_EQ(M().Elements[5].MemberKind, kMemberBeam);
  EXPECT_EQ(M().Elements[5].DesignKind, kDesignSteel);

  M().Shells[1].Selected = 1;
  bool opened = false;
  QTimer::singleShot(0, [&opened] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      opened = true;
      w->close();
    }
  });
  Run("MnThKe_SLSan");
  Run("MnThKe_SLVach");
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  EXPECT_EQ(M().Shells[1].ShellKind, kShellNone);
  EXPECT_EQ(M().Shells[1].Selected, 1);
}

TEST_F(DesignMenu, SlabsAndWallsAndTheProjectFileReadsBackTheSameData) {
  M().WallDirection = 1;  // nothing selected: walls by direction, slabs the rest
  WhenModalShown<TfrmSLVachBTCT>([](TfrmSLVachBTCT* d) {
    d->eda1()->setText("0.025");
    d->BtnOKClick();
  });
  Run("MnThKe_SLVach");
  WhenModalShown<TfrmSLSanBTCT>([](TfrmSLSanBTCT* d) {
    d->cbdkp1()->setEditText("10");
    d->edmnn()->setText("0.1");
    d->BtnOKClick();
  });
  Run("MnThKe_SLSan");
  EXPECT_EQ(M().Shells[1].ShellKind, kShellSlab);
  EXPECT_EQ(M().Shells[2].ShellKind, kShellWall);
  EXPECT_EQ(M().Shells[2].CoverA1, 0.025f);
  EXPECT_EQ(M().Shells[1].BarDiameter1, 10.0f);

  M().Elements[1].Selected = 1;
  WhenModalShown<TfrmSLCotBTCT>([](TfrmSLCotBTCT* d) {
    d->cbLienket()->setCurrentIndex(4);  // "Khác..."
    d->edHsLK()->setText("1.3");
    d->Cbkdtc()->setCurrentIndex(1);
    d->BtnOKClick();
  });
  Run("MnThKe_SLCot");
  M().Elements[4].Selected = 1;
  WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLDam");

  const fs::path path = fs::path(FreshFolder("design_menu_project").toStdString()) / "nha.ths";
  ASSERT_TRUE(WriteDesignDataFile(M(), path));
  Model back = M();
  for (std::size_t i = 1; i <= back.ElementCount(); ++i) {
    Kpt fresh;
    fresh.Number = back.Elements[i].Number;
    back.Elements[i] = fresh;
  }
  for (std::size_t i = 1; i <= back.ShellCount(); ++i) {
    KShell fresh;
    fresh.Number = back.Shells[i].Number;
    back.Shells[i] = fresh;
  }
  ASSERT_TRUE(ReadDesignBlocks(back, path));
  for (std::size_t i : {1u, 4u}) {
    SCOPED_TRACE(i);
    const Kpt& a = M().Elements[i];
    const Kpt& b = back.Elements[i];
    EXPECT_EQ(b.MemberKind, a.MemberKind);
    EXPECT_EQ(b.DesignKind, a.DesignKind);
    EXPECT_EQ(b.ConcreteGrade, a.ConcreteGrade);
    EXPECT_EQ(b.ConcreteFactor, a.ConcreteFactor);
    EXPECT_EQ(b.MainSteelGroup, a.MainSteelGroup);
    EXPECT_EQ(b.StirrupSteelGroup, a.StirrupSteelGroup);
    EXPECT_EQ(b.CoverA1, a.CoverA1);
    EXPECT_EQ(b.CoverA2, a.CoverA2);
    EXPECT_EQ(b.MinSteelRatio, a.MinSteelRatio);
    EXPECT_EQ(b.MinBarDiameter, a.MinBarDiameter);
    EXPECT_EQ(b.MaxBarDiameter, a.MaxBarDiameter);
    EXPECT_EQ(b.MinBarIndex, a.MinBarIndex);
    EXPECT_EQ(b.MaxBarIndex, a.MaxBarIndex);
    EXPECT_EQ(b.StirrupLegs, a.StirrupLegs);
    EXPECT_EQ(b.StirrupDiameter, a.StirrupDiameter);
  }
  EXPECT_EQ(back.Elements[1].LengthFactorX, 1.3f);
  EXPECT_EQ(back.Elements[1].BarArrangement, 2);
  EXPECT_EQ(back.Elements[1].TensionSlenderness, 400.0f);
  for (std::size_t i : {1u, 2u}) {
    SCOPED_TRACE(i);
    const KShell& a = M().Shells[i];
    const KShell& b = back.Shells[i];
    EXPECT_EQ(b.ShellKind, a.ShellKind);
    EXPECT_EQ(b.ConcreteGrade, a.ConcreteGrade);
    EXPECT_EQ(b.CoverA1, a.CoverA1);
    EXPECT_EQ(b.MinSteelRatio, a.MinSteelRatio);
    EXPECT_EQ(b.BarDiameter1, a.BarDiameter1);
    EXPECT_EQ(b.BarDiameter2, a.BarDiameter2);
    EXPECT_EQ(b.StirrupLegs, a.StirrupLegs);
    EXPECT_EQ(b.StirrupDiameter, a.StirrupDiameter);
  }
}

TEST_F(DesignMenu, LibraryItemsOpenTheirWindows) {
  struct Case {
    const char* command;
    std::function<void()> expect;
  } const cases[] = {
      {"MNChonThep", [] { WhenModalShown<TfrmChonthep>([](TfrmChonthep* w) { w->accept(); }); }},
      {"MNDTichThep", [] { WhenModalShown<TfrmDTThep>([](TfrmDTThep* w) { w->accept(); }); }},
      {"MnTsThepTam", [] { WhenModalShown<TfrmVLThepTam>([](TfrmVLThepTam* w) { w->reject(); }); }},
      {"MnTsThepIdh", [] { WhenModalShown<TfrmVLThepIdh>([](TfrmVLThepIdh* w) { w->reject(); }); }},
  };
  for (const Case& c : cases) {
    c.expect();
    Run(c.command);
  }
}

}  // namespace
}  // namespace zeb
