#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/model_selection.h"
#include "app/ui/combination_menu.h"
#include "app/ui/design_menu.h"
#include "app/ui/main_window.h"
#include "app_environment.h"
#include "cad/ui/drawing_view.h"
#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/steel_sections.h"
#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/ui/options_dialog.h"
#include "design/rc/frame_design.h"
#include "design/rc/ui/bar_tool_windows.h"
#include "design/rc/ui/design_data_dialogs.h"
#include "design/rc/ui/member_report_windows.h"
#include "design/rc/ui/steel_table_windows.h"
#include "design/steel/ui/steel_design_data_dialog.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;
using testing_support::PickInView;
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

TEST_F(DesignMenu, ColumnsInAnyDirectionAndNothingSelectedGiveNoBarData) {
  M().ColumnDirection = 2;  // "Bất kỳ"
  WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLDam");
  EXPECT_EQ(Kinds(), (std::vector<int>(5, 0)));
}

// Members in any direction and nothing selected: the accepted data go
// nowhere, and the command says so rather than leaving every member without
// data in silence.
TEST_F(DesignMenu, DataThatGoIntoNoMemberAreReported) {
  M().ColumnDirection = 2;
  M().WallDirection = 2;
  WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLDam");
  WhenModalShown<TfrmSLCotBTCT>([](TfrmSLCotBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLCot");
  WhenModalShown<TfrmSLVachBTCT>([](TfrmSLVachBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLVach");
  EXPECT_EQ(notices_.notices, std::vector<std::string>(3, kNoMemberGivenDataText));
  // A command that reached a member says nothing.
  notices_.notices.clear();
  M().Elements[4].Selected = 1;
  WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLDam");
  EXPECT_TRUE(notices_.notices.empty());
  EXPECT_EQ(M().Elements[4].MemberKind, kMemberBeam);
}

// A steel beam given concrete beam data keeps its steel strengths and the
// steel-only factors; a steel column given concrete column data becomes
// concrete (material 1).
TEST_F(DesignMenu, ConcreteDataLeaveTheSteelSettingsOfTheMember) {
  for (std::size_t i : {3u, 4u}) {
    Kpt& e = M().Elements[i];
    e.MemberKind = i == 3 ? kMemberColumn : kMemberBeam;
    e.DesignKind = kDesignSteel;
    e.SteelStrength = 2100;
    e.SteelModulus = 2.1e6f;
    e.LengthFactorY = 0.8f;
    e.TensionSlenderness = 300;
  }
  M().Elements[4].Selected = 1;
  WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLDam");
  const Kpt& beam = M().Elements[4];
  EXPECT_EQ(beam.DesignKind, kDesignConcrete);
  EXPECT_EQ(beam.SteelStrength, 2100.0f);
  EXPECT_EQ(beam.SteelModulus, 2.1e6f);
  EXPECT_EQ(beam.LengthFactorY, 0.8f);
  EXPECT_EQ(beam.TensionSlenderness, 300.0f) << "beams take no slenderness limits";
  M().Elements[3].Selected = 1;
  WhenModalShown<TfrmSLCotBTCT>([](TfrmSLCotBTCT* d) { d->BtnOKClick(); });
  Run("MnThKe_SLCot");
  const Kpt& column = M().Elements[3];
  EXPECT_EQ(column.DesignKind, kDesignConcrete);
  EXPECT_EQ(column.TensionSlenderness, 400.0f);
  EXPECT_EQ(column.SteelStrength, 2100.0f);
}

TEST_F(DesignMenu, DeleteDesignDataClearsTheSelectedAndLeavesThemSelected) {
  for (std::size_t i = 1; i <= 5; ++i) M().Elements[i].MemberKind = kMemberBeam;
  M().Shells[1].ShellKind = kShellSlab;
  M().Elements[4].Selected = M().Elements[5].Selected = 1;
  M().Shells[1].Selected = 1;
  main_.Ve();
  Run("MnThKe_Xoa");
  EXPECT_EQ(Kinds(), (std::vector<int>{kMemberBeam, kMemberBeam, kMemberBeam, 0, 0}));
  EXPECT_EQ(SelectedElements(), (std::vector<int>{4, 5}));
  EXPECT_EQ(M().Shells[1].ShellKind, kShellNone);
  EXPECT_EQ(M().Shells[1].Selected, 1);
  EXPECT_EQ(main_.viewProgress()->value(), 0);
}

// Each result drawing's view kind and result; "Sơ đồ" keeps the result.
TEST_F(DesignMenu, ResultDrawingsSetTheirViewAndResult) {
  const struct {
    const char* item;
    int code, viewKind, result;
  } cases[] = {
      {"MnThKe_KQ_DH_DamCT", kCode5574, 1, 2},     {"MnThKe_KQ_DH_SoDo", kCode5574, 0, 2},
      {"MnThKe_KQ_DH_KhungCT", kCode5574, 1, 3},   {"MnThKe_KQ_DH_CotCTM22", kCode5574, 1, 4},
      {"MnThKe_KQ_DH_CotCTM33", kCode5574, 1, 3},  {"MnThKe_KQ_DH_TDTheoKT", kCode356, 1, 3},
      {"MnThKe_KQ_DH_TDTheoKT", kCodeSteel, 2, 1}, {"MnThKe_KQ_DH_SanCTM11d", kCode5574, 3, 1},
      {"MnThKe_KQ_DH_SanCTM11t", kCode5574, 3, 2}, {"MnThKe_KQ_DH_SanCTM22d", kCode5574, 3, 3},
      {"MnThKe_KQ_DH_SanCTM22t", kCode5574, 3, 4}, {"MnThKe_KQ_DH_VachBTCT", kCode5574, 3, 5},
      {"btThepD2", kCode5574, 3, 2},               {"btThepT1", kCode5574, 3, 3},
  };
  for (const auto& c : cases) {
    M().DesignCode = static_cast<std::uint8_t>(c.code);
    ASSERT_TRUE(main_.action(c.item)->isEnabled()) << c.item;
    Run(c.item);
    EXPECT_EQ(M().ViewKind, c.viewKind) << c.item;
    EXPECT_EQ(M().ResultSelector, c.result) << c.item;
    EXPECT_EQ(main_.hintText(), "Sẵn sàng") << c.item;  // not the wait text of the 3D view
  }
}

TEST_F(DesignMenu, DetailsAskForNoPickWhileThePlainModelIsShown) {
  M().ViewKind = 0;
  bool asked = false;
  PickInView(main_, {}, &asked);
  Run("MnThKe_KQ_ChiTiet_Dam");
  QApplication::processEvents();
  EXPECT_FALSE(asked);
}

// Columns 1..3 and beams 4 and 5 with their kinds; each command is given a
// column and a beam, or the two plates.
TEST_F(DesignMenu, DetailsReportThePickedMembersOfTheirOwnKindOnly) {
  for (std::size_t i = 1; i <= 5; ++i) M().Elements[i].MemberKind = i <= 3 ? kMemberColumn : kMemberBeam;
  M().PlateDisplay[1] = 1;
  main_.Ve();
  M().ViewKind = 1;
  const auto figure = [this](FigureKind kind, std::size_t position) {
    for (int p = 0; p < M().ElementEntityCount; ++p) {
      const FigureRecord r = RecordOfFigure(main_.modelDocument().At(p), M());
      if (r.kind == kind && r.position == position) return p;
    }
    ADD_FAILURE() << "no figure";
    return 0;
  };
  const int column1 = figure(FigureKind::Bar, 1), beam4 = figure(FigureKind::Bar, 4);
  const int slab = figure(FigureKind::Plate, 1), wall = figure(FigureKind::Plate, 2);
  // Element lines begin "  1  " for column 1 and " 4 --" for beam 4.
  struct Case {
    const char* item;
    std::vector<int> picked;
    const char* reported;  // nullptr: an empty window
    const char* other;
  } const cases[] = {{"MnThKe_KQ_ChiTiet_Dam", {column1, beam4}, " 4 --", "  1  "},
                     {"MnThKe_KQ_ChiTiet_Cot", {column1, beam4}, "  1  ", " 4 --"},
                     {"MnThKe_KQ_ChiTiet_Cot", {slab, wall}, nullptr, nullptr}};
  for (const Case& c : cases) {
    bool asked = false;
    bool shown = false;
    std::vector<std::string> lines;
    PickInView(main_, c.picked, &asked);
    // The report window has no meta-object of its own: found by its C++ type.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &shown, &lines] {
      auto* w = dynamic_cast<TfrmQueryThanh_TK*>(QApplication::activeModalWidget());
      if (!w) return;
      poll->stop();
      poll->deleteLater();
      shown = true;
      lines = w->lines();
      w->close();
    });
    poll->start();
    Run(c.item);
    EXPECT_TRUE(asked) << c.item;
    EXPECT_TRUE(shown) << c.item;
    EXPECT_EQ(main_.modelView()->contextMenuPolicy(), Qt::ActionsContextMenu);
    if (c.reported == nullptr) {
      EXPECT_TRUE(lines.empty()) << c.item;
      continue;
    }
    ASSERT_FALSE(lines.empty()) << c.item;
    EXPECT_EQ(lines.front().rfind(c.reported, 0), 0u) << lines.front();
    for (const std::string& line : lines) EXPECT_NE(line.rfind(c.other, 0), 0u) << c.item << ": " << line;
  }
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

#include <QMenu>

#include "app/ui/file_menu.h"
#include "app/ui/report_window.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "project/ui/load_case_dialog.h"
#include "project/ui/model_info_dialog.h"

namespace zeb {
namespace {

// Design > Design on the example portal (columns 1 and 3, beam 2, metres and
// tonnes): the forces are combined first, the frame is designed with the
// progress window, the result files are written and the beam report opens.
struct DesignRunFixture {
  DesignRunFixture() {
    GlobalModel() = Model{};
    HandleConcrete5574Table(GlobalEngineeringTables(), kTableDefaults);
    HandleConcrete356Table(GlobalEngineeringTables(), kTableDefaults);
    HandleRebarTable(GlobalEngineeringTables(), kTableDefaults);
    main.setLongLivedWindows(nullptr, &report, nullptr);
    InstallCombinationMenu(main);
    InstallDesignMenu(main);
  }
  // The combination options, confirmed as they stand.
  static void ConfirmCombination() {
    WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { d->btketthucClick(); });
  }
  ~DesignRunFixture() { GlobalModel() = Model{}; }

  TfrmMain main;
  TForm3 report;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
};

// Concrete design data on every element: columns where the element stands
// upright, beams otherwise; 20 x 30 cm sections where the model gave none.
void GiveDesignData(Model& m) {
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    Kpt& e = m.Elements[i];
    const KNode& a = m.Nodes[e.JointI];
    const KNode& b = m.Nodes[e.JointJ];
    e.MemberKind = a.X == b.X && a.Y == b.Y ? kMemberColumn : kMemberBeam;
    e.DesignKind = kDesignConcrete;
    e.CoverA1 = e.CoverA2 = 0.03f;
    e.StirrupDiameter = 6;
    e.StirrupLegs = 2;
    e.ConcreteFactor = e.ConcreteFactor2 = 1;
    e.MainSteelGroup = 2;
    e.StirrupSteelGroup = 1;
    e.ConcreteGrade = 3;
    e.MinSteelRatio = 0.0005f;
    e.MinBarIndex = 3;
    e.MaxBarIndex = 10;
    e.BarArrangement = 1;
    e.LengthFactorX = e.LengthFactorY = 0.7f;
    for (std::size_t j = 1; j < e.Sections.size(); ++j) {
      if (e.Sections[j].Width == 0) e.Sections[j].Width = 0.2f;
      if (e.Sections[j].Depth == 0) e.Sections[j].Depth = 0.3f;
    }
  }
}

TEST(DesignRun, DesignOnTheExamplePortalCombinesDesignsAndOpensTheBeamReport) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("design_run").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  for (const char* f : {"FRAMES.S2K", "FRAMES.OUT"}) fs::copy_file(source / f, folder / f);
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((folder / "FRAMES.S2K").string()), kSourceSap2000Text));
  Model& m = GlobalModel();
  ASSERT_EQ(m.ElementCount(), 3u);
  ASSERT_GE(m.LoadCases.size(), 2u);
  m.LoadCases[1].TypeCode = 1;  // "TT"
  m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
  m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.DesignCode = kCode5574;
  GiveDesignData(m);
  ASSERT_FALSE(m.ForcesCombined);
  w.notices.notices.clear();
  w.progress.history.clear();

  ASSERT_TRUE(w.main.action("MnThKe_ThkeThanh")->isEnabled());
  m.ResultSelector = 4;
  w.ConfirmCombination();
  w.main.action("MnThKe_ThkeThanh")->trigger();
  // The example's own combinations, untyped with factors 0, are told as
  // left out of the extremes, and LIVE, left without a type, as held by no
  // group; both columns (1 and 3) are too small for the example's forces
  // (below), and so is the beam (2) for its shear, and the run names them
  // last. The example's output prints V3 and M2 for its three members
  // while its joints lie in one vertical plane, read as a plane problem:
  // the combination names them once as holding Q33 and M22 it leaves out.
  ASSERT_FALSE(w.notices.notices.empty());
  EXPECT_EQ(w.notices.notices.back(), std::string(kFrameMembersRefusedText) + "1, 2, 3.");
  int outOfPlane = 0;
  for (std::size_t i = 0; i + 1 < w.notices.notices.size(); ++i) {
    if (w.notices.notices[i].find(std::string(kOutOfPlaneForcesText) + "1, 2, 3.") != std::string::npos) {
      ++outOfPlane;
      continue;
    }
    EXPECT_TRUE(w.notices.notices[i].rfind("Nhóm tải 2 (-3), 3 (-4) có mọi hệ số bằng 0", 0) == 0 ||
                w.notices.notices[i] == "Các trường hợp tải sau không tham gia tổ hợp nội lực:\n2 (LIVE): chưa có "
                                        "kiểu tải nên không nhóm tải nào chứa nó.\n3 (C1 Min): chưa có kiểu tải "
                                        "và hệ số bằng 0 nên không được tổ hợp.\n4 (C1 Max): chưa có kiểu tải và "
                                        "hệ số bằng 0 nên không được tổ hợp.")
        << w.notices.notices[i];
  }
  EXPECT_EQ(outOfPlane, 1);
  w.notices.notices.clear();
  EXPECT_TRUE(m.ForcesCombined);
  EXPECT_TRUE(fs::exists(folder / "FRAMES.ths")) << "the project file is saved first";
  EXPECT_EQ(m.ResultSelector, 4) << "the concrete run keeps the result shown";
  for (const char* x : {"FRAMES.thp", "FRAMES.tdm", "FRAMES.tct", "FRAMES.tdn"})
    EXPECT_TRUE(fs::exists(folder / x)) << x;
  EXPECT_EQ(w.progress.captions.back(), "ZEB-Thiết kế kiểm tra cấu kiện BTCT.");
  EXPECT_NE(std::find(w.progress.history.begin(), w.progress.history.end(),
                      "Tính toán diện tích cốt thép phần tử 2"),
            w.progress.history.end());
  EXPECT_EQ(w.progress.position, 100);
  EXPECT_FALSE(w.progress.running);
  EXPECT_EQ(m.ViewKind, 1);
  const Kpt& beam = m.Elements[2];
  ASSERT_EQ(beam.MemberKind, kMemberBeam);
  ASSERT_GE(beam.RcResults->StationResults.size(), 2u);
  // The beam, 0.2 x 0.3 m, 250#, cover 0.03: its web carries at most
  // 0.35 Rn b h0 = 0.35 x 110 x 20 x 27 = 20,790 kG, and the example's
  // made-up shear is far above it: the station is refused, no areas.
  EXPECT_GT(std::fabs(beam.RcResults->GoverningShear[1]), 20.79f);
  EXPECT_EQ(beam.RcResults->StationResults[1].AsA1 + beam.RcResults->StationResults[1].AsA2, 0.0f);
  // The column, 0.2 x 0.3 m with covers 0.03, carries the example's made-up
  // forces, an axial force above 111 T: as a tie that is at least 111,000 /
  // 2800 = 39.6 cm2 of steel before any moment, 39.6 / (20 x 27) = 7.3 % of
  // a face's section; as a strut more than the 110 x 600 = 66 T of its
  // concrete. Above the largest steel ratio (3 %) the station is too small:
  // zero areas with the forces of its row, no bars (it was given areas).
  const KRcResults& column = m.Elements[1].RcResults;
  EXPECT_EQ(column.StationResults[1].ColAsA1 + column.StationResults[1].ColAsA2, 0.0f);
  EXPECT_EQ(column.StationResults[1].Bars1.Kind + column.StationResults[1].Bars3.Kind, 0);
  EXPECT_GT(std::fabs(column.GoverningAxialA1[1]), 100.0f);

  // The beam report.
  if (QAction* report = w.main.action("MnThKe_KQ_Dam"); report != nullptr && report->isEnabled()) {
    report->trigger();
  } else {
    w.main.OpenReport(QString::fromStdString(m.DesignReportPaths[kRcBeamReport]));
  }
  // The example's own combinations, untyped with factors 0, are told as
  // left out of the extremes; nothing else is told.
  for (const std::string& notice : w.notices.notices)
    EXPECT_EQ(notice.rfind("Nhóm tải 2 (-3), 3 (-4) có mọi hệ số bằng 0", 0), 0u) << notice;
  w.notices.notices.clear();
  EXPECT_EQ(m.ReportFileName, (folder / "FRAMES.tdm").string());
}

// The column tables of M22 and the totals (.ct3, .ctt) are written by the
// same concrete run as the column report (.tct): once the code is changed
// under the design, every one of them is the earlier design's and each
// report item refuses it, as the .tct item does, until the design runs
// again; then each opens the new run's file.
TEST(DesignRun, EveryColumnReportOfADesignMadeUnderAnotherCodeIsRefused) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("design_run_stale_reports").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  for (const char* f : {"FRAMES.S2K", "FRAMES.OUT"}) fs::copy_file(source / f, folder / f);
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((folder / "FRAMES.S2K").string()), kSourceSap2000Text));
  Model& m = GlobalModel();
  m.ProblemKind = kProblemSpace;  // the model information's space frame: the column tables are written
  m.LoadCases[1].TypeCode = 1;
  m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
  m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.DesignCode = kCode5574;
  GiveDesignData(m);
  w.ConfirmCombination();
  w.main.action("MnThKe_ThkeThanh")->trigger();
  for (const char* x : {"FRAMES.tct", "FRAMES.ct3", "FRAMES.ctt"}) ASSERT_TRUE(fs::exists(folder / x)) << x;
  const char* items[] = {"MnThKe_KQ_Cot_P2", "MnThKe_KQ_Cot_P3", "MnThKe_KQ_Cot_TH"};
  const char* extensions[] = {".tct", ".ct3", ".ctt"};
  for (std::size_t i = 0; i < 3; ++i) {
    w.notices.notices.clear();
    m.ReportFileName.clear();
    w.main.action(items[i])->trigger();
    EXPECT_EQ(m.ReportFileName, (folder / (std::string("FRAMES") + extensions[i])).string()) << items[i];
  }

  // Code 1 -> 3: the 250# of the design is another concrete's grade, the
  // steel areas of every table are the earlier code's.
  ChooseDesignCode(m, kCode356);
  for (const char* item : items) {
    w.notices.notices.clear();
    m.ReportFileName.clear();
    w.main.action(item)->trigger();
    EXPECT_EQ(m.ReportFileName, "") << item;
    EXPECT_EQ(w.notices.notices, std::vector<std::string>{kFrameDesignOlderText}) << item;
  }

  // Designed again under code 3: each opens the new run's file.
  w.main.action("MnThKe_ThkeThanh")->trigger();
  for (std::size_t i = 0; i < 3; ++i) {
    m.ReportFileName.clear();
    w.main.action(items[i])->trigger();
    EXPECT_EQ(m.ReportFileName, (folder / (std::string("FRAMES") + extensions[i])).string()) << items[i];
  }
}

// Forces never combined are not designed: with no combination input, or
// when the combination options are cancelled, the design stops after
// Combine's own message; nothing is designed or redrawn, and with no input
// nothing is saved.
TEST(DesignRun, StopsWhenCombineStops) {
  for (const bool cancelOptions : {false, true}) {
    SCOPED_TRACE(cancelOptions);
    DesignRunFixture w;
    const fs::path folder = fs::path(FreshFolder("design_run_stops").toStdString());
    const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
    // Under a name of its own, so that the recent-files list keeps its
    // FRAMES.S2K entries for the file tests.
    fs::copy_file(source / "FRAMES.S2K", folder / "STOPS.S2K");
    fs::copy_file(source / "FRAMES.OUT", folder / "STOPS.OUT");
    ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((folder / "STOPS.S2K").string()), kSourceSap2000Text));
    Model& m = GlobalModel();
    m.DesignCode = kCode5574;
    GiveDesignData(m);
    m.CombinationInputMode = cancelOptions ? kInputByLoadCaseNames : kInputNone;
    w.notices.notices.clear();
    const int begun = w.progress.begun;  // the opening's
    if (cancelOptions) WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { d->reject(); });
    w.main.action("MnThKe_ThkeThanh")->trigger();
    if (!cancelOptions) {
      EXPECT_EQ(w.notices.notices, std::vector<std::string>{"Chưa nhập số liệu tổ hợp"});
      EXPECT_FALSE(fs::exists(folder / "STOPS.ths"));
    }
    EXPECT_FALSE(m.ForcesCombined);
    EXPECT_FALSE(fs::exists(folder / "STOPS.tdm"));
    EXPECT_EQ(w.progress.begun, begun) << "no design run";
    EXPECT_EQ(m.ViewKind, 0);
  }
}

// The steel check refused because the model file was analysed again
// outside after the forces were combined: Design > Design says so once
// (the refusal), not a second time when it would show the check's results,
// which are the earlier file's and stay undrawn.
TEST(DesignRun, AStaleSteelCheckIsToldOnce) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("design_run_stale_steel").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  fs::copy_file(source / "FRAMES.S2K", folder / "STEEL.S2K");
  fs::copy_file(source / "FRAMES.OUT", folder / "STEEL.OUT");
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((folder / "STEEL.S2K").string()), kSourceSap2000Text));
  Model& m = GlobalModel();
  m.LoadCases[1].TypeCode = 1;
  m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
  m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.DesignCode = kCodeSteel;
  w.ConfirmCombination();
  w.main.action("MnThKe_ThkeThanh")->trigger();
  ASSERT_TRUE(m.ForcesCombined);
  // Analysed again outside: the file grows by a comment line.
  std::ofstream(folder / "STEEL.S2K", std::ios::app | std::ios::binary) << "; analysed again\r\n";
  w.notices.notices.clear();
  w.main.action("MnThKe_ThkeThanh")->trigger();
  EXPECT_EQ(w.notices.notices, std::vector<std::string>{ModelFileChangedText((folder / "STEEL.S2K").string())});
}

// The step-by-step mode after an opening: the load-case types, then column
// data for the upright bars, beam data for the others and the design run,
// which combines first.
TEST(DesignRun, TheStepByStepOpeningRunsColumnDataBeamDataAndTheDesign) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("design_run_wizard").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  fs::copy_file(source / "FRAMES.S2K", folder / "portal.$2k");
  fs::copy_file(source / "FRAMES.OUT", folder / "portal.OUT");
  std::vector<std::string> steps;
  WhenModalShown<TfrmDonvi>([&steps](TfrmDonvi* d) {
    steps.push_back("model information");
    EXPECT_TRUE(d->Chstep()->isChecked());
    d->BtnOKClick();
  });
  WhenModalShown<TfrmslTentai>([&steps](TfrmslTentai* d) {
    steps.push_back("load cases");
    d->btDongyClick();
  });
  WhenModalShown<TfrmSLCotBTCT>([&steps](TfrmSLCotBTCT* d) {
    steps.push_back("columns");
    // Dead load on the first case, so that the combination has a group.
    Model& m = GlobalModel();
    m.LoadCases[1].TypeCode = 1;
    m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
    m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
    d->BtnOKClick();
  });
  WhenModalShown<TfrmSLDamBTCT>([&steps](TfrmSLDamBTCT* d) {
    steps.push_back("beams");
    d->BtnOKClick();
  });
  WhenModalShown<TfrmToHopNL_ThongSo>([&steps](TfrmToHopNL_ThongSo* d) {
    steps.push_back("combination");
    d->btketthucClick();
  });
  // The opening draws the model, as the program sets it up.
  SetModelRedraw([&w] { w.main.Ve(); });
  const bool opened = OpenModel(w.main, QString::fromStdString((folder / "portal.$2k").string()), kSourceSap2000Text);
  SetModelRedraw({});
  ASSERT_TRUE(opened);
  EXPECT_EQ(steps, (std::vector<std::string>{"model information", "load cases", "columns", "beams", "combination"}));
  const Model& m = GlobalModel();
  ASSERT_EQ(m.ElementCount(), 3u);
  // Columns 1 and 3 stand upright, beam 2 lies between them.
  EXPECT_EQ(m.Elements[1].MemberKind, kMemberColumn);
  EXPECT_EQ(m.Elements[2].MemberKind, kMemberBeam);
  EXPECT_EQ(m.Elements[3].MemberKind, kMemberColumn);
  EXPECT_TRUE(m.ForcesCombined);
  EXPECT_EQ(m.DesignReportPaths[kRcBeamReport], (folder / "portal.tdm").string());
  EXPECT_TRUE(fs::exists(folder / "portal.tdm"));
  EXPECT_EQ(m.ViewKind, 1);
}

// The step-by-step mode gives no concrete beam data to a member of a steel
// section: the portal's beam made a channel stays out of the beam data and
// of the concrete design, as a steel member would.
TEST(DesignRun, TheStepByStepOpeningGivesASteelMemberNoConcreteData) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("design_run_wizard_steel").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  std::string text;
  ASSERT_TRUE(ReadFileText(source / "FRAMES.S2K", text));
  const std::string section = "  NAME=R20X30  MAT=CONC  SH=R  T=0.3,0.2\n";
  const std::string beam = " 2  J=2,4  SEC=R20X30  NSEG=1";
  ASSERT_NE(text.find(section), std::string::npos);
  ASSERT_NE(text.find(beam), std::string::npos);
  text.replace(text.find(section), section.size(), section + "  NAME=CH  MAT=STEEL  SH=C  T=0.2,0.075,0.01,0.006\n");
  text.replace(text.find(beam), beam.size(), " 2  J=2,4  SEC=CH  NSEG=1");
  std::ofstream(folder / "portal.$2k", std::ios::binary) << text;
  fs::copy_file(source / "FRAMES.OUT", folder / "portal.OUT");
  WhenModalShown<TfrmDonvi>([](TfrmDonvi* d) { d->BtnOKClick(); });
  WhenModalShown<TfrmslTentai>([](TfrmslTentai* d) { d->btDongyClick(); });
  WhenModalShown<TfrmSLCotBTCT>([](TfrmSLCotBTCT* d) {
    Model& m = GlobalModel();
    m.LoadCases[1].TypeCode = 1;
    m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
    m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
    d->BtnOKClick();
  });
  bool beamsAsked = false;
  WhenModalShown<TfrmSLDamBTCT>([&beamsAsked](TfrmSLDamBTCT* d) {
    beamsAsked = true;
    d->BtnOKClick();
  });
  WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { d->btketthucClick(); });
  // The opening draws the model, as the program sets it up.
  SetModelRedraw([&w] { w.main.Ve(); });
  const bool opened = OpenModel(w.main, QString::fromStdString((folder / "portal.$2k").string()), kSourceSap2000Text);
  SetModelRedraw({});
  ASSERT_TRUE(opened);
  const Model& m = GlobalModel();
  ASSERT_EQ(m.ElementCount(), 3u);
  EXPECT_EQ(m.Elements[2].Sections[1].Shape, kShapeChannel);
  EXPECT_EQ(m.Elements[1].MemberKind, kMemberColumn);
  EXPECT_EQ(m.Elements[3].MemberKind, kMemberColumn);
  EXPECT_NE(m.Elements[2].MemberKind, kMemberBeam);
  EXPECT_NE(m.Elements[2].DesignKind, kDesignConcrete);
  EXPECT_TRUE(beamsAsked) << "the beam step ran";
}

// The step-by-step mode keeps a member of a steel material steel, whatever
// its section's shape: the portal written with a MATERIAL block, its beam
// (or a column) given a section of plates (I, box) of the steel material,
// gets no concrete data and no concrete design; the same section of the
// concrete material is a concrete member.
TEST(DesignRun, TheStepByStepOpeningKeepsMembersOfASteelMaterialSteel) {
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  std::string original;
  ASSERT_TRUE(ReadFileText(source / "FRAMES.S2K", original));
  struct Case {
    const char* what;
    const char* section;  // the FRAME SECTION line, named X
    int element;          // 1 a column, 2 the beam
    bool steel;
  } cases[] = {
      {"beam of I plates, steel", "  NAME=X  MAT=STEEL  SH=I  T=0.3,0.135,0.01,0.007,0.135,0.01\n", 2, true},
      {"beam of a box, steel", "  NAME=X  MAT=STEEL  SH=B  T=0.3,0.2,0.01,0.008\n", 2, true},
      {"column of I plates, steel", "  NAME=X  MAT=STEEL  SH=I  T=0.3,0.135,0.01,0.007,0.135,0.01\n", 1, true},
      {"beam of I plates, concrete", "  NAME=X  MAT=CONC  SH=I  T=0.3,0.135,0.01,0.007,0.135,0.01\n", 2, false},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignRunFixture w;
    const fs::path folder = fs::path(FreshFolder(("design_run_wizard_material" + std::to_string(i++)).c_str()).toStdString());
    std::string text = original;
    const std::string materials =
        "MATERIAL\n  NAME=CONC  IDES=C  M=0.2548  W=2.5\n    T=0  E=2.65E+06  U=0.2  A=0.00001\n"
        "  NAME=STEEL  IDES=S  M=0.7987  W=7.85\n    T=0  E=2.1E+07  U=0.3  A=0.0000117\n\n";
    const std::string sections = "FRAME SECTION\n  NAME=R20X30  MAT=CONC  SH=R  T=0.3,0.2\n";
    ASSERT_NE(text.find(sections), std::string::npos);
    text.replace(text.find(sections), sections.size(), materials + sections + c.section);
    const std::string line = c.element == 2 ? " 2  J=2,4  SEC=R20X30" : " 1  J=1,2  SEC=R20X30";
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), line.substr(0, line.size() - 6) + "X");
    std::ofstream(folder / "portal.$2k", std::ios::binary) << text;
    fs::copy_file(source / "FRAMES.OUT", folder / "portal.OUT");
    WhenModalShown<TfrmDonvi>([](TfrmDonvi* d) { d->BtnOKClick(); });
    WhenModalShown<TfrmslTentai>([](TfrmslTentai* d) { d->btDongyClick(); });
    WhenModalShown<TfrmSLCotBTCT>([](TfrmSLCotBTCT* d) {
      Model& m = GlobalModel();
      m.LoadCases[1].TypeCode = 1;
      m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
      m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
      d->BtnOKClick();
    });
    WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) { d->BtnOKClick(); });
    WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { d->btketthucClick(); });
    SetModelRedraw([&w] { w.main.Ve(); });
    const bool opened =
        OpenModel(w.main, QString::fromStdString((folder / "portal.$2k").string()), kSourceSap2000Text);
    SetModelRedraw({});
    ASSERT_TRUE(opened);
    const Model& m = GlobalModel();
    ASSERT_EQ(m.ElementCount(), 3u);
    const Kpt& e = m.Elements[static_cast<std::size_t>(c.element)];
    if (c.steel) {
      EXPECT_EQ(e.MemberKind, kMemberNone);
      EXPECT_NE(e.DesignKind, kDesignConcrete);
    } else {
      EXPECT_EQ(e.MemberKind, kMemberBeam);
      EXPECT_EQ(e.DesignKind, kDesignConcrete);
    }
    // The concrete members around it keep their concrete data.
    for (std::size_t k = 1; k <= 3; ++k) {
      if (static_cast<int>(k) == c.element) continue;
      EXPECT_EQ(m.Elements[k].MemberKind, k == 2 ? kMemberBeam : kMemberColumn) << k;
    }
  }
}

// The step-by-step mode on a model whose project file holds design data
// asks before its design-data steps replace them: "no" keeps the saved data
// and runs no step, "yes" runs the steps.
TEST(DesignRun, TheStepByStepOpeningAsksBeforeReplacingSavedDesignData) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("design_run_wizard_saved").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  fs::copy_file(source / "FRAMES.S2K", folder / "portal.$2k");
  fs::copy_file(source / "FRAMES.OUT", folder / "portal.OUT");
  const auto wizard = [](TfrmDonvi* d) {
    d->cbPhuongCot()->setCurrentIndex(0);
    d->Chstep()->setChecked(true);
    d->BtnOKClick();
  };
  // The first opening, without saved data, gives the dialogs' data and
  // saves them with the design.
  WhenModalShown<TfrmDonvi>(wizard);
  WhenModalShown<TfrmslTentai>([](TfrmslTentai* d) { d->btDongyClick(); });
  WhenModalShown<TfrmSLCotBTCT>([](TfrmSLCotBTCT* d) {
    Model& m = GlobalModel();
    m.LoadCases[1].TypeCode = 1;
    m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
    m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
    d->eda1()->setText("0.05");
    d->BtnOKClick();
  });
  WhenModalShown<TfrmSLDamBTCT>([](TfrmSLDamBTCT* d) { d->BtnOKClick(); });
  WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { d->btketthucClick(); });
  SetModelRedraw([&w] { w.main.Ve(); });
  const bool opened = OpenModel(w.main, QString::fromStdString((folder / "portal.$2k").string()), kSourceSap2000Text);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(w.notices.questions.empty());
  ASSERT_TRUE(fs::exists(folder / "portal.ths"));
  ASSERT_EQ(GlobalModel().Elements[1].DesignKind, kDesignConcrete);
  const float cover = GlobalModel().Elements[1].CoverA1;
  EXPECT_NEAR(cover, 0.05f, 1e-6);

  // Reopened with the mode ticked: the question, answered no, and no step
  // after it (a design-data window that opens all the same is closed and
  // counted).
  w.notices.answer = false;
  WhenModalShown<TfrmDonvi>(wizard);
  WhenModalShown<TfrmslTentai>([](TfrmslTentai* d) { d->btDongyClick(); });
  bool stepShown = false;
  QTimer guard;
  guard.setInterval(20);
  QObject::connect(&guard, &QTimer::timeout, [&stepShown] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr || qobject_cast<TfrmDonvi*>(d) != nullptr || qobject_cast<TfrmslTentai*>(d) != nullptr) return;
    stepShown = true;
    d->reject();
  });
  guard.start();
  const bool reopened =
      OpenModel(w.main, QString::fromStdString((folder / "portal.$2k").string()), kSourceSap2000Text);
  guard.stop();
  SetModelRedraw({});
  ASSERT_TRUE(reopened);
  EXPECT_FALSE(stepShown);
  ASSERT_EQ(w.notices.questions, std::vector<std::string>{kWizardReplacesDesignDataQuestion});
  EXPECT_EQ(GlobalModel().Elements[1].DesignKind, kDesignConcrete);
  EXPECT_FLOAT_EQ(GlobalModel().Elements[1].CoverA1, cover) << "the saved cover stays";
}

TEST(DesignRun, AModelWithoutElementsIsRefused) {
  DesignRunFixture w;
  for (int code : {kCodeSteel, kCode356Bs8110}) {
    GlobalModel().DesignCode = static_cast<std::uint8_t>(code);
    w.notices.notices.clear();
    emit w.main.action("MnThKe")->menu()->aboutToShow();
    ASSERT_TRUE(w.main.action("MnThKe_ThkeThanh")->isEnabled()) << code;
    w.main.action("MnThKe_ThkeThanh")->trigger();
    EXPECT_EQ(w.notices.notices, std::vector<std::string>{" Sơ đồ không có cấu kiện thanh."}) << code;
    EXPECT_EQ(w.progress.begun, 0);
  }
}

TEST(DesignRun, SteelCodeChecksTheSteelMembersAndOpensTheSteelBeamReport) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("steel_run").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  for (const char* f : {"FRAMES.S2K", "FRAMES.OUT"}) fs::copy_file(source / f, folder / f);
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((folder / "FRAMES.S2K").string()), kSourceSap2000Text));
  Model& m = GlobalModel();
  m.LoadCases[1].TypeCode = 1;
  m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
  m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.DesignCode = kCodeSteel;
  GiveDesignData(m);
  // Built-up I 400 x 200 x 8 x 10 mm of steel R 2100 kG/cm2 everywhere, in
  // the model's units.
  const double cm = LengthUnitFactor(kLengthCm, m.LengthUnit);
  const double stress = ForceUnitFactor(kForceKg, m.ForceUnit) / (cm * cm);
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    Kpt& e = m.Elements[i];
    e.DesignKind = kDesignSteel;
    e.SteelFactor = 1;
    e.SteelStrength = float(2100 * stress);
    e.SteelShearStrength = float(1300 * stress);
    e.SteelModulus = float(2.1e6 * stress);
    e.LengthFactorX = e.LengthFactorY = 1;
    e.CompressionSlenderness = 120;
    e.TensionSlenderness = 400;
    for (std::size_t j = 1; j < e.Sections.size(); ++j) {
      KSection& s = e.Sections[j];
      s.Shape = kShapeNonPrismatic;
      s.Depth = float(40 * cm);
      s.TopFlangeWidth = float(20 * cm);
      s.FlangeThicknessC = float(1 * cm);
      s.WebThicknessC = float(0.8 * cm);
    }
  }
  w.notices.notices.clear();
  m.ViewKind = 0;
  m.ResultSelector = 3;
  w.ConfirmCombination();
  w.main.action("MnThKe_ThkeThanh")->trigger();
  EXPECT_TRUE(m.ForcesCombined);
  EXPECT_EQ(m.ViewKind, 2) << "the steel check is shown";
  EXPECT_EQ(m.ResultSelector, 1);
  for (const char* x : {"FRAMES.kct", "FRAMES.kdm", "FRAMES.kdn"}) EXPECT_TRUE(fs::exists(folder / x)) << x;
  EXPECT_FALSE(fs::exists(folder / "FRAMES.tdm")) << "not the concrete run";
  EXPECT_EQ(w.progress.captions.back(), "ZEB2000 - Thiết kế kiểm tra cấu kiện Thép theo TCVN5575-91");
  const Kpt& beam = m.Elements[2];
  ASSERT_EQ(beam.SteelResults->SteelMaxSigma.size(), std::size_t(beam.StationCount) + 1);
  EXPECT_GT(beam.SteelResults->SteelMaxSigma[1], 0.0f);
  w.main.action("MnThKe_KQ_Dam")->trigger();
  EXPECT_EQ(m.ReportFileName, (folder / "FRAMES.kdm").string());
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Design > Slabs and walls on the example portal: its four-corner shell as
// a slab with combined forces, its three-corner one as a slab without. The
// portal's frame stands in an upright plane, where a slab has no bottom
// face: the shells lie on four joints added flat at level 3, listed 1 2 4 3
// anticlockwise from above (local 3 up, so the positive M11 sags).
TEST(ShellDesignRun, SlabsAndWallsSavesDesignsWritesBothFilesAndLeavesTheView) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("shell_design_run").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  for (const char* f : {"FRAMES.S2K", "FRAMES.OUT"}) fs::copy_file(source / f, folder / f);
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((folder / "FRAMES.S2K").string()), kSourceSap2000Text));
  Model& m = GlobalModel();
  ASSERT_EQ(m.LengthUnit, kLengthM);
  ASSERT_GE(m.NodeCount(), 4u);
  // Two shells, on flat joints 1, 2, 4, 3 and 1, 2, 4.
  m.Shells.resize(1);
  m.InvalidateLookups();
  std::array<std::uint32_t, 5> flat{};
  const float kFlat[5][2] = {{0, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (std::uint32_t j = 1; j <= 4; ++j) {
    KNode n;
    n.Number = 9000 + j;
    n.X = kFlat[j][0];
    n.Y = kFlat[j][1];
    n.Z = 3;
    flat[j] = static_cast<std::uint32_t>(m.AppendNode(n, 0));
  }
  for (std::uint32_t i = 1; i <= 2; ++i) {
    KShell s;
    s.Number = i;
    s.CornerCount = static_cast<std::uint8_t>(i == 1 ? 4 : 3);
    s.Corners = {0, flat[1], flat[2], flat[4], i == 1 ? flat[3] : 0u};
    s.ShellKind = kShellSlab;
    s.HasDesignData = 1;
    s.BendingThickness = 0.12f;
    s.CoverA1 = 0.02f;
    s.CoverA2 = 0.015f;
    s.ConcreteFactor = s.ConcreteFactor2 = 1;
    s.MainSteelGroup = 2;
    s.StirrupSteelGroup = 1;
    // The run below is under TCXDVN 356, whose table the index is read in:
    // 7 is B20 (Rb 115 kG/cm2).
    s.ConcreteGrade = 7;
    s.MinSteelRatio = 0.001f;
    s.BarDiameter1 = s.BarDiameter2 = 8;
    m.AppendShell(s, 0);
  }
  // 1 T.m/m of M11 at every corner of the first shell, on a strip 100 cm
  // wide with h0 = 12 - 2 = 10 cm: am = 100000 / (115 * 100 * 10^2), zeta =
  // (1 + sqrt(1 - 2 am)) / 2, As = 100000 / (2800 * zeta * 10) = 3.74 cm2/m.
  m.Shells[1].CombinedForces.assign(5, std::vector<ShellComponents>(2, ShellComponents{}));
  for (int c = 1; c <= 4; ++c) m.Shells[1].CombinedForces[c][1][3] = 1.0f;
  m.DesignCode = kCode356;
  m.ForcesCombined = true;  // the forces above stand for a combination run
  w.notices.notices.clear();
  w.progress.history.clear();

  w.main.action("MnThKe_ThkeTamVo")->trigger();
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();
  EXPECT_TRUE(fs::exists(folder / "FRAMES.ths")) << "the project file is saved first";
  EXPECT_TRUE(fs::exists(folder / "FRAMES.tsn"));
  EXPECT_TRUE(fs::exists(folder / "FRAMES.tvc"));
  EXPECT_EQ(w.progress.captions.back(), "ZEB-Thiết kế kiểm tra cấu kiện BTCT.");
  EXPECT_EQ(w.progress.position, 100);
  EXPECT_FALSE(w.progress.running);
  EXPECT_EQ(m.ViewKind, 0) << "the view is not changed";
  EXPECT_EQ(m.ResultSelector, 1);
  const double am = 100000.0 / (115.0 * 100 * 10 * 10), zeta = (1 + std::sqrt(1 - 2 * am)) / 2;
  EXPECT_NEAR(m.Shells[1].CornerResults[4].AsBot1, 100000.0 / (2800 * zeta * 10), 1e-3);
  EXPECT_EQ(m.Shells[2].CornerResults[1].AsBot1, 0.0f) << "no combined forces: left as it was";
  m.ReportFileName.clear();
  w.main.action("MnThKe_KQ_San")->trigger();
  EXPECT_EQ(m.ReportFileName, (folder / "FRAMES.tsn").string());

  // The slab data given again through the slab dialog's copy, cover 2 -> 4
  // cm: the tables beside the model are the earlier cover's (3.74 cm2/m)
  // and both report items refuse them until the slabs are designed again.
  m.ShellBuffer = m.Shells[1];
  m.ShellBuffer.CoverA1 = 0.04f;
  m.Shells[1].Selected = 1;
  ASSERT_EQ(ApplyShellDesignData(m, kShellSlab), 1u);
  for (const char* item : {"MnThKe_KQ_San", "MnThKe_KQ_Vach"}) {
    w.notices.notices.clear();
    m.ReportFileName.clear();
    w.main.action(item)->trigger();
    EXPECT_EQ(m.ReportFileName, "") << item;
    EXPECT_EQ(w.notices.notices, std::vector<std::string>{kShellDesignOlderText}) << item;
  }
  // Designed again, as a fresh model with cover 4 cm designs it: h0 = 12 -
  // 4 = 8 cm, am = 100000 / (115 * 100 * 8^2) = 0.1359, zeta = (1 +
  // sqrt(1 - 2 am)) / 2 = 0.9267, As = 100000 / (2800 * 0.9267 * 8) = 4.82
  // cm2/m; the report opens again.
  w.notices.notices.clear();
  w.main.action("MnThKe_ThkeTamVo")->trigger();
  EXPECT_TRUE(w.notices.notices.empty());
  const double am4 = 100000.0 / (115.0 * 100 * 8 * 8), zeta4 = (1 + std::sqrt(1 - 2 * am4)) / 2;
  EXPECT_NEAR(m.Shells[1].CornerResults[4].AsBot1, 100000.0 / (2800 * zeta4 * 8), 1e-3);
  EXPECT_NEAR(m.Shells[1].CornerResults[4].AsBot1, 4.82, 0.01);
  m.ReportFileName.clear();
  w.main.action("MnThKe_KQ_San")->trigger();
  EXPECT_EQ(m.ReportFileName, (folder / "FRAMES.tsn").string());

  // The model analysed again outside (its file longer): the slabs are not
  // designed on the forces combined from the earlier file; the user is told
  // to open it again, and the kept areas stay as they were.
  { std::ofstream(folder / "FRAMES.S2K", std::ios::app) << "\n"; }
  w.notices.notices.clear();
  m.Shells[1].CornerResults[4].AsBot1 = -1;
  w.main.action("MnThKe_ThkeTamVo")->trigger();
  EXPECT_EQ(w.notices.notices, std::vector<std::string>{ModelFileChangedText((folder / "FRAMES.S2K").string())});
  EXPECT_EQ(m.Shells[1].CornerResults[4].AsBot1, -1.0f) << "not designed";
}

// Shells never combined are not designed: the run combines first, as
// Design > Design does, and stops after Combine's own message, so no slab
// file of zero steel is written.
TEST(ShellDesignRun, StopsWhenCombineStops) {
  DesignRunFixture w;
  const fs::path folder = fs::path(FreshFolder("shell_design_stops").toStdString());
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  fs::copy_file(source / "FRAMES.S2K", folder / "SSTOPS.S2K");
  fs::copy_file(source / "FRAMES.OUT", folder / "SSTOPS.OUT");
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString((folder / "SSTOPS.S2K").string()), kSourceSap2000Text));
  Model& m = GlobalModel();
  m.DesignCode = kCode5574;
  m.CombinationInputMode = kInputNone;
  w.notices.notices.clear();
  const int begun = w.progress.begun;  // the opening's
  w.main.action("MnThKe_ThkeTamVo")->trigger();
  EXPECT_EQ(w.notices.notices, std::vector<std::string>{"Chưa nhập số liệu tổ hợp"});
  EXPECT_FALSE(m.ForcesCombined);
  EXPECT_FALSE(fs::exists(folder / "SSTOPS.tsn"));
  EXPECT_FALSE(fs::exists(folder / "SSTOPS.tvc"));
  EXPECT_EQ(w.progress.begun, begun) << "no design run";
}

TEST(ShellDesignRun, TheSteelCodeRunsNothing) {
  DesignRunFixture w;
  GlobalModel().DesignCode = kCodeSteel;
  w.main.action("MnThKe_ThkeTamVo")->trigger();
  EXPECT_EQ(w.progress.begun, 0);
  EXPECT_TRUE(w.notices.notices.empty());
}

}  // namespace
}  // namespace zeb
