#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>

#include "app/model_view.h"
#include "app/ui/foundation_menu.h"
#include "app/ui/main_window.h"
#include "app_environment.h"
#include "cad/document.h"
#include "cad/ui/drawing_view.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/engineering_tables.h"
#include "project/access_export.h"
#include "project/soil_pile_database.h"
#include "foundation/ui/analysis_parameters_dialog.h"
#include "foundation/ui/analysis_run_window.h"
#include "foundation/ui/pad_footing_dialog.h"
#include "foundation/ui/pile_cap_dialog.h"
#include "foundation/ui/tie_beam_dialog.h"

namespace zeb {
namespace {

using testing_support::PickInView;
using testing_support::WhenModalShown;

// Three foundations on a 0.3 x 0.5 rectangular column, the first and the
// third picked, each drawn as its symbol in the view.
class FoundationMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    Model& m = GlobalModel();
    m = Model{};
    m.LengthUnit = 1;
    m.ForceUnit = 1;
    m.Boreholes.resize(3);
    m.Boreholes[1].Name = "MK-1";
    m.Boreholes[2].Name = "MK-2";
    // Borehole 1: 3 m of clay over 30 m of sand; a driven 0.3 m pile of 12 m
    // carrying 60 T down and 20 T up.
    for (const float thickness : {3.0f, 30.0f}) {
      KSoilLayer layer;
      layer.Thickness = thickness;
      layer.UnitWeight = 1.9f;
      layer.FrictionAngle = thickness > 5 ? 28.0f : 12.0f;
      layer.Cohesion = thickness > 5 ? 0.2f : 1.5f;
      layer.Modulus = thickness > 5 ? 2500.0f : 800.0f;
      AppendToTable(m.Boreholes[1].Layers, layer);
    }
    m.PileTypes.resize(2);
    m.PileTypes[1].Name = "CV-30";
    m.PileTypes[1].Size = 0.3f;
    m.PileTypes[1].Length = 12;
    m.PileTypes[1].CompressionCapacity = 60;
    m.PileTypes[1].UpliftCapacity = 20;
    m.Foundations.resize(4);
    for (std::size_t i = 1; i <= 3; ++i) {
      KNode joint;
      joint.Number = static_cast<std::uint32_t>(i);
      joint.X = 6.0f * static_cast<float>(i - 1);
      AppendToTable(m.Nodes, joint);
      KMong& f = m.Foundations[i];
      // 150 T down in every reaction row: more than two piles carry.
      for (int k = 1; k <= kFoundationSlots; ++k) f.ReactionRows[k] = {0, 0, 150, 0, 0, 0};
      f.Joint = static_cast<std::int32_t>(i);
      f.ColumnSection.Width = 0.3f;
      f.ColumnSection.Depth = 0.5f;
      f.CentreX = 0.25f;
      f.Picked = i != 2;
      CadEntity symbol;
      symbol.kind = CadKind::Rect;
      AddXProperty(symbol, "JR", kXInt32, static_cast<double>(i));
      main_.modelDocument().Add(symbol);
      main_.modelDocument().At(static_cast<int>(i) - 1).color = 6;
    }
    m.ElementEntityCount = 3;
    InstallFoundationMenu(main_);
    main_.viewProgress()->setValue(40);
  }
  void TearDown() override { GlobalModel() = Model{}; }

  static Model& M() { return GlobalModel(); }
  void Run(const char* command) { main_.action(command)->trigger(); }
  int SymbolColour(int position) { return main_.modelDocument().At(position).color; }

  TfrmMain main_;
  ScopedNoticeRecorder notices_;
};

TEST_F(FoundationMenu, CommandsAreEnabled) {
  for (const char* c : {"mnMong_ChiTieuCoLy", "mnMong_Tdcoc", "mnMong_NhapSLTKMongDon", "mnMong_NhapSLKTMongDon",
                        "mnMong_NhapGiang", "mnMong_CotMong", "mnMong_NhapSL", "mnMong_TinhtoanTK", "btChonmong",
                        "btHuyChonMong",
                        "mnXemKQTH_DoHoa_PhanLucLN", "mnXemKQTH_DoHoa_SoDoMong", "mnXemKQTH_DoHoa_NLcoc"})
    EXPECT_TRUE(main_.action(c)->isEnabled()) << c;
}

// The check dialog's eccentricities are the column's offsets: the picked
// footings stand at their joints less them (joint 3 at X 12: 12 - 0.2),
// never at the model's origin; the unpicked one keeps its place.
TEST_F(FoundationMenu, PadFootingCheckDataPlaceThePickedFootingsUnderTheirColumns) {
  WhenModalShown<TfrmThongsoMongDonKT>([](TfrmThongsoMongDonKT* d) {
    d->edDaiX()->setText("2.4");
    d->edltx()->setText("0.2");
    d->edlty()->setText("-0.1");
    d->SpeedButton1Click();
  });
  Run("mnMong_NhapSLKTMongDon");
  const KMong& f = M().Foundations[3];
  EXPECT_EQ(f.Picked, 0);
  EXPECT_EQ(f.FoundationKind, kFoundationPad);
  EXPECT_EQ(f.DesignMode, 0);
  EXPECT_EQ(f.PlanSizeX, 2.4f);
  EXPECT_FLOAT_EQ(f.CentreX, 11.8f);
  EXPECT_FLOAT_EQ(f.CentreY, 0.1f);
  EXPECT_EQ(M().Foundations[2].CentreX, 0.25f);
}

TEST_F(FoundationMenu, CancelledTieBeamAndColumnBlockDialogsChangeNothing) {
  M().TieBeams.resize(2);
  M().TieBeams[1].Picked = 1;
  M().TieBeams[1].SubgradeModulus = 9;
  M().Foundations[1].ColumnBlocks.resize(2);
  M().Foundations[1].ColumnBlocks[1].LoadAtTop = 7;
  WhenModalShown<TfrmThongsoGiang>([](TfrmThongsoGiang* d) { d->reject(); });
  Run("mnMong_NhapGiang");
  WhenModalShown<TfrmThongsoCotMong>([](TfrmThongsoCotMong* d) { d->reject(); });
  Run("mnMong_CotMong");
  EXPECT_EQ(M().TieBeams[1].Picked, 1);
  EXPECT_EQ(M().Foundations[1].Picked, 1);
  EXPECT_EQ(M().TieBeams[1].SubgradeModulus, 9.0f);
  EXPECT_EQ(M().Foundations[1].ColumnBlocks[1].LoadAtTop, 7);
}

// With no tie beam picked the tie-beam command says what a tie beam is and
// that none is picked, and opens no dialog whose "Đồng ý" would change
// nothing.
TEST_F(FoundationMenu, TheTieBeamCommandWithNoTieBeamPickedSaysSo) {
  M().TieBeams.resize(3);
  M().TieBeams[2].SubgradeModulus = 9;
  bool shown = false;
  WhenModalShown<TfrmThongsoGiang>([&shown](TfrmThongsoGiang* d) {
    shown = true;
    d->reject();
  });
  Run("mnMong_NhapGiang");
  EXPECT_FALSE(shown);
  ASSERT_EQ(notices_.notices.size(), 1u);
  EXPECT_NE(notices_.notices[0].find("giằng móng là một thanh của mô hình nằm ở cao độ móng"), std::string::npos)
      << notices_.notices[0];
  EXPECT_EQ(M().TieBeams[2].SubgradeModulus, 9.0f);
}

TEST_F(FoundationMenu, PickAndUnpickFromTheViewWithThePopupOffMeanwhile) {
  for (std::size_t i = 1; i <= 3; ++i) M().Foundations[i].Picked = 0;
  bool popupOff = false;
  PickInView(main_, {1, 2}, &popupOff);
  Run("btChonmong");
  EXPECT_TRUE(popupOff);
  EXPECT_EQ(main_.modelView()->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(M().Foundations[1].Picked, 0);
  EXPECT_EQ(M().Foundations[2].Picked, 1);
  EXPECT_EQ(M().Foundations[3].Picked, 1);
  EXPECT_EQ(SymbolColour(0), 6);
  EXPECT_EQ(SymbolColour(1), 3);
  EXPECT_EQ(main_.viewProgress()->value(), 0);
  popupOff = false;
  PickInView(main_, {2}, &popupOff);
  Run("btHuyChonMong");
  EXPECT_TRUE(popupOff);
  EXPECT_EQ(main_.modelView()->contextMenuPolicy(), Qt::ActionsContextMenu);
  EXPECT_EQ(M().Foundations[3].Picked, 0);
  EXPECT_EQ(SymbolColour(2), 6);
  EXPECT_EQ(M().Foundations[2].Picked, 1);
}

// A pick on the plan goes on until Enter ends it: panel 0 of the status bar
// says so while it runs, also once the mouse has left the button (the
// button's own hint gives way to it), is whole in the panel, and gives way
// to "Sẵn sàng" when the pick ends.
TEST_F(FoundationMenu, ThePickSaysHowToEndItWhileItRuns) {
  const struct {
    const char* button;
    const char* hint;
  } cases[] = {{"btChonmong", "Chọn móng, nhấn Enter để kết thúc"},
               {"btHuyChonMong", "Huỷ chọn móng, nhấn Enter để kết thúc"}};
  auto* panel = main_.findChild<QLabel*>("StatusPanel0");
  ASSERT_NE(panel, nullptr);
  for (const auto& c : cases) {
    EXPECT_EQ(main_.action(c.button)->statusTip().toStdString(), c.hint);
    QString during, afterLeaving;
    QTimer::singleShot(0, [&] {
      during = main_.hintText();
      QStatusTipEvent left{QString()};  // what a control sends when the mouse leaves it
      QApplication::sendEvent(&main_, &left);
      afterLeaving = main_.hintText();
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(main_.modelView(), &enter);
    });
    Run(c.button);
    EXPECT_EQ(during.toStdString(), c.hint);
    EXPECT_EQ(afterLeaving.toStdString(), c.hint);
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(afterLeaving), panel->contentsRect().width()) << c.hint;
    EXPECT_EQ(main_.hintText().toStdString(), "Sẵn sàng");
  }
}

TEST_F(FoundationMenu, ResultDrawingsSetTheirViewAndResult) {
  const struct {
    const char* item;
    int viewKind, result;
  } cases[] = {{"mnXemKQTH_DoHoa_SoDoMong", 6, 1},
               {"mnXemKQTH_DoHoa_NLcoc", 6, 2},
               {"mnXemKQTH_DoHoa_PhanLucLN", 5, 2}};  // keeps the result
  // A plan of one figure stands for the drawings of the two kinds, so that
  // the plane view has something to show.
  for (int kind : {5, 6})
    SetResultDrawing(kind, [](CadDocument& doc, Model&, const ViewProgress&) { doc.Add(CadEntity{}); });
  for (const auto& c : cases) {
    main_.MnXem_YZClick();
    Run(c.item);
    EXPECT_EQ(M().ViewKind, c.viewKind) << c.item;
    EXPECT_EQ(M().ResultSelector, c.result) << c.item;
    // The plan is seen from above, and the caption says so, whatever the view before.
    EXPECT_EQ(M().ViewPlane, kViewXY) << c.item;
    EXPECT_TRUE(main_.windowTitle().contains(QStringLiteral("- Xem XY  "))) << main_.windowTitle().toStdString();
  }
  for (int kind : {5, 6}) SetResultDrawing(kind, nullptr);
  M().Foundations.clear();
  Run("mnMong_TinhtoanTK");
  EXPECT_EQ(M().ViewKind, 6);
  EXPECT_EQ(M().ResultSelector, 1);
}

// Panel 0 of the status bar names the plan on show, not the plane of the
// view command that turned it nor a button the mouse last crossed: the name
// comes back when a control's own hint goes, and after a pick on the plan.
TEST_F(FoundationMenu, TheStatusBarNamesThePlanShown) {
  const struct {
    const char* item;
    const char* name;
  } cases[] = {{"mnXemKQTH_DoHoa_PhanLucLN", "Nội lực tổ hợp móng"},
               {"mnXemKQTH_DoHoa_SoDoMong", "Sơ đồ kích thước móng"},
               {"mnXemKQTH_DoHoa_NLcoc", "Phản lực, ứng suất, lún móng"},
               {"mnMong_TinhtoanTK", "Sơ đồ kích thước móng"}};
  for (int kind : {5, 6})
    SetResultDrawing(kind, [](CadDocument& doc, Model&, const ViewProgress&) { doc.Add(CadEntity{}); });
  for (const auto& c : cases) {
    main_.MnXem_YZClick();
    QStatusTipEvent crossed{QStringLiteral("Mặt phẳng YZ")};  // the mouse over the YZ button
    QApplication::sendEvent(&main_, &crossed);
    Run(c.item);
    EXPECT_EQ(main_.hintText().toStdString(), c.name) << c.item;
    QApplication::sendEvent(&main_, &crossed);
    QStatusTipEvent left{QString()};
    QApplication::sendEvent(&main_, &left);
    EXPECT_EQ(main_.hintText().toStdString(), c.name) << c.item;
    QTimer::singleShot(0, [&] {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(main_.modelView(), &enter);
    });
    Run("btChonmong");
    EXPECT_EQ(main_.hintText().toStdString(), c.name) << c.item;
  }
  for (int kind : {5, 6}) SetResultDrawing(kind, nullptr);
  // Away from the plans the panel says the program is ready.
  M().ViewKind = 0;
  main_.MnXem_3DClick();
  EXPECT_EQ(main_.hintText().toStdString(), "Sẵn sàng");
}

TEST_F(FoundationMenu, PileCapDataGoesIntoThePickedFoundations) {
  WhenModalShown<TfrmThongsoCoc>([](TfrmThongsoCoc* d) {
    d->cbMuiKhoan()->setCurrentIndex(1);
    d->edKCCoc()->setText("3.5");
    d->edKCMep()->setText("1.5");
    d->edSoCoc()->setText("4");
    d->edChieuSau()->setText("2");
    d->BtnOKClick();
  });
  Run("mnMong_NhapSL");
  EXPECT_TRUE(notices_.notices.empty());
  EXPECT_EQ(M().CurrentFoundation.EdgeDistance, 1.5f);
  EXPECT_EQ(M().CurrentFoundation.MinPileCount, 4);
  for (std::size_t i : {1u, 3u}) {
    const KMong& f = M().Foundations[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(f.Picked, 0);
    EXPECT_EQ(f.FoundationKind, kFoundationPileCap);
    EXPECT_EQ(f.DesignMode, 1);
    EXPECT_EQ(f.BoreholeIndex, 2);
    EXPECT_EQ(f.PileTypeIndex, 1);
    EXPECT_EQ(f.PileSpacing, 3.5f);
    EXPECT_EQ(f.Depth, 2.0f);
    // What the engineer typed, not 1.0 and 1.
    EXPECT_EQ(f.EdgeDistance, 1.5f);
    EXPECT_EQ(f.MinPileCount, 4);
    EXPECT_EQ(f.CentreX, 0.0f);
    // Piles along Y (the default) do not turn the column: at angle 0 its
    // depth 0.5 lies along X.
    EXPECT_EQ(f.ColumnSizeX, 0.5f);
    EXPECT_EQ(f.ColumnSizeY, 0.3f);
  }
  const KMong& other = M().Foundations[2];
  EXPECT_EQ(other.FoundationKind, kFoundationNone);
  EXPECT_EQ(other.CentreX, 0.25f);
  EXPECT_EQ(other.ColumnSizeX, 0.0f);
  // The view shows the foundations that now carry data.
  EXPECT_EQ(SymbolColour(0), 4);
  EXPECT_EQ(SymbolColour(1), 6);
  EXPECT_EQ(SymbolColour(2), 4);
  EXPECT_EQ(main_.viewProgress()->value(), 0);
}

// The commands whose dialogs come with the soil-foundation work: once the
// dialog is accepted, the picked foundations take the data and the view
// shows them.
TEST_F(FoundationMenu, AcceptedPadFootingAndColumnBlockDataReachThePickedAndRecolour) {
  M().CurrentFoundation.FoundationKind = kFoundationPad;
  M().CurrentFoundation.InitialWidth = 1.2f;
  ApplyPadFootingDesignCommand(main_);
  EXPECT_EQ(M().Foundations[1].FoundationKind, kFoundationPad);
  EXPECT_EQ(M().Foundations[3].InitialWidth, 1.2f);
  EXPECT_EQ(M().Foundations[2].FoundationKind, kFoundationNone);
  EXPECT_EQ(SymbolColour(0), 4);
  EXPECT_EQ(SymbolColour(1), 6);
  EXPECT_EQ(main_.viewProgress()->value(), 0);
  // Nothing is picked any more: the column-block data change nothing.
  M().Foundations[1].ColumnBlocks.resize(2);
  ApplyColumnBlockCommand(main_, {1, 1, 1, 1, 1, 1}, true);
  EXPECT_EQ(M().Foundations[1].ColumnBlocks[1].LoadAtTop, 0);
}

TEST_F(FoundationMenu, CancelLeavesTheFoundationsPicked) {
  WhenModalShown<TfrmThongsoCoc>([](TfrmThongsoCoc* d) {
    d->edKCCoc()->setText("abc");
    d->BtnOKClick();  // refused: the dialog stays open
    EXPECT_TRUE(d->isVisible());
    d->reject();
  });
  Run("mnMong_NhapSL");
  ASSERT_EQ(notices_.notices.size(), 1u);
  EXPECT_EQ(notices_.notices[0], "Sai dữ liệu về khoảng cách nhỏ nhất giữa các cọc.");
  EXPECT_EQ(M().CurrentFoundation.FoundationKind, kFoundationNone);
  for (std::size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(M().Foundations[i].Picked, i != 2) << i;
    EXPECT_EQ(M().Foundations[i].FoundationKind, kFoundationNone) << i;
  }
  EXPECT_EQ(SymbolColour(0), 6);
}

TEST_F(FoundationMenu, DesignRunsOverEveryFoundationWithProgress) {
  ScopedProgressRecorder progress;
  Run("mnMong_TinhtoanTK");
  EXPECT_EQ(progress.begun, 1);
  EXPECT_EQ(progress.finished, 1);
  EXPECT_EQ(progress.position, 100);
  EXPECT_EQ(progress.lines[2], "Tổng số móng tính toán: 3");
  const std::vector<std::string>& h = progress.history;
  EXPECT_NE(std::find(h.begin(), h.end(), "Đang phân tích thiết kế móng 3"), h.end());
  EXPECT_EQ(M().ViewKind, 6);
}

TEST_F(FoundationMenu, PileCapsGivenDataAreDesignedAndTheirPilesNumberedAcrossThePlan) {
  WhenModalShown<TfrmThongsoCoc>([](TfrmThongsoCoc* d) { d->BtnOKClick(); });
  Run("mnMong_NhapSL");
  ScopedProgressRecorder progress;
  Run("mnMong_TinhtoanTK");
  EXPECT_TRUE(notices_.notices.empty());
  EXPECT_EQ(progress.position, 100);
  const KMong& first = M().Foundations[1];
  const KMong& third = M().Foundations[3];
  // 150 T and the cap's weight need at least three piles of 60 T.
  EXPECT_GE(first.PileCount(), 3u);
  EXPECT_EQ(third.PileCount(), first.PileCount());
  EXPECT_EQ(M().Foundations[2].PileCount(), 0u);
  EXPECT_GT(first.PlanSizeX, 0.0f);
  EXPECT_GT(first.FootingHeight, 0.0f);
  // The piles of both caps are numbered 1..2n together across the plan: by
  // plan Y, then by plan X (the third cap stands 12 m right of the first).
  struct PlanPile {
    int number;
    double x, y;
  };
  std::vector<PlanPile> piles;
  for (const KMong* f : {&first, &third})
    for (std::size_t p = 1; p <= f->PileCount(); ++p)
      piles.push_back({f->Piles[p].Number, M().Nodes[f->Joint].X + double(f->Piles[p].X),
                       M().Nodes[f->Joint].Y + double(f->Piles[p].Y)});
  std::sort(piles.begin(), piles.end(), [](const PlanPile& a, const PlanPile& b) { return a.number < b.number; });
  for (std::size_t k = 0; k < piles.size(); ++k) {
    EXPECT_EQ(piles[k].number, static_cast<int>(k) + 1);
    if (k == 0) continue;
    const PlanPile& a = piles[k - 1];
    const PlanPile& b = piles[k];
    EXPECT_TRUE(a.y < b.y - 0.0001 || (std::fabs(a.y - b.y) <= 0.0001 && a.x < b.x)) << k;
  }
}

TEST_F(FoundationMenu, DesignWithoutFoundationsShowsNoProgress) {
  M().Foundations.clear();
  ScopedProgressRecorder progress;
  Run("mnMong_TinhtoanTK");
  EXPECT_EQ(progress.begun, 0);
  EXPECT_TRUE(notices_.notices.empty());
}

TEST_F(FoundationMenu, AnalysisCancelledInItsParametersRunsNothing) {
  for (const char* command : {"mnMong_KiemTraDongThoi", "mnMong_KiemTraDongThoiKhungMong"}) {
    EXPECT_TRUE(main_.action(command)->isEnabled());
    WhenModalShown<TfrmThongso>([](TfrmThongso* d) {
      d->edsolanchay()->setText("9");
      d->cancelButton()->click();
    });
    Run(command);
    EXPECT_EQ(M().FoundationIterations, 3) << command;
    EXPECT_TRUE(notices_.notices.empty()) << command;
  }
}

// The run with the frame copies the frame from a SAP2000 7.42 text model
// and refuses a model opened from a database export: its command's hint
// says so before it is chosen, while the run alone keeps its own.
TEST_F(FoundationMenu, TheRunWithTheFrameSaysItNeedsASap2000TextModel) {
  EXPECT_EQ(main_.action("mnMong_KiemTraDongThoiKhungMong")->statusTip(),
            QStringLiteral("Kiểm tra móng làm việc đồng thời với kết cấu trên (chỉ với mô hình văn bản SAP2000 7.42)"));
  EXPECT_EQ(main_.action("mnMong_KiemTraDongThoi")->statusTip(),
            QStringLiteral("Kiểm tra sự làm việc đồng thời của móng"));
}

TEST_F(FoundationMenu, AnalysisRunsInItsWindowAfterTheParameters) {
  // None of the foundations has been designed: nothing qualifies, and the
  // window says so.
  for (const bool frame : {false, true}) {
    QString first;
    bool busyDuringRun = false;
    WhenModalShown<TfrmThongso>([&](TfrmThongso* d) {
      d->edsolanchay()->setText("2");
      WhenModalShown<TfrmtkmongPTHH>([&](TfrmtkmongPTHH* w) {
        EXPECT_EQ(w->WithFrame(), frame);
        busyDuringRun = w->hasRun() || !main_.commandsEnabled();
        // Cancel, during the run or after it, closes the window once the
        // run has ended.
        QObject::connect(w, &QDialog::finished, [&first, w] { first = w->lblcv1()->text(); });
        w->BtnCancel()->click();
      });
      d->okButton()->click();
    });
    Run(frame ? "mnMong_KiemTraDongThoiKhungMong" : "mnMong_KiemTraDongThoi");
    EXPECT_EQ(M().FoundationIterations, 2);
    EXPECT_TRUE(busyDuringRun);
    EXPECT_EQ(first, QStringLiteral("Không có móng cọc hay móng đơn nào đủ số liệu để phân tích.")) << first.toStdString();
    EXPECT_TRUE(main_.commandsEnabled());
  }
}

TEST_F(FoundationMenu, AnalysisReportThatDoesNotExistIsTold) {
  M().ModelPath = "/nowhere/NHA.S2K";
  Run("mnMong_Ketqua_baocao_TKDT");
  EXPECT_EQ(notices_.notices, std::vector<std::string>{"Không mở được tệp tin /nowhere/NHA.nlm"});
}

// The soil database records the units it was saved in. This project's soil
// (3 m of clay over 30 m of sand) and its 12 m pile, saved by the program
// beside a model in metres, then opened beside the same frame in
// centimetres, read as 300 + 3000 = 3300 cm of soil and a 1200 cm pile
// (1 m = 100 cm), with nothing to tell: a cap about 150 cm deep puts the
// pile tips at 1350 cm, inside the soil. Before, they read as 33 cm of soil
// and a 12 cm pile, and the design refused the piles as longer than the
// soil.
TEST_F(FoundationMenu, ASoilDatabaseSavedInMetresIsReadInCentimetresBesideACentimetreModel) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zeb_menu_soil_units";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EngineeringTables names;
  names.GradeNames5574 = {"", "150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"};
  names.RebarGroupNames = {"", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
  Kcoc& pile = M().PileTypes[1];
  pile.PileShape = 0;
  pile.Installation = 1;
  pile.ConcreteGrade = 3;
  pile.SteelGroup = 2;
  pile.CapacityMethod = 5;
  pile.BarCount = 4;
  pile.BarDiameter = 16;
  M().ModelPath = (dir / "khung.s2k").string();
  ASSERT_TRUE(SaveSoilPileDatabase(M(), std::filesystem::path(ZEB_SOURCE_DIR) / "template", names));
  ASSERT_TRUE(notices_.notices.empty());
  // The same frame in centimetres.
  M().LengthUnit = kLengthCm;
  for (std::size_t i = 1; i <= M().NodeCount(); ++i) M().Nodes[i].X *= 100;
  for (std::size_t i = 1; i <= 3; ++i) {
    KMong& f = M().Foundations[i];
    f.ColumnSection.Width *= 100;
    f.ColumnSection.Depth *= 100;
    f.CentreX *= 100;
  }
  const std::filesystem::path database = SoilPileDatabaseToRead(M().ModelPath);
  ReadSoilLayers(M(), database);
  ReadPiles(M(), database, names);
  ASSERT_EQ(M().BoreholeCount(), 1u);
  EXPECT_FLOAT_EQ(M().Boreholes[1].Layers[1].Thickness, 300.0f);   // 3 m
  EXPECT_FLOAT_EQ(M().Boreholes[1].Layers[2].Thickness, 3000.0f);  // 30 m
  EXPECT_FLOAT_EQ(M().PileTypes[1].Length, 1200.0f);               // 12 m
  EXPECT_TRUE(notices_.notices.empty()) << notices_.notices.front();
  notices_.notices.clear();
  WhenModalShown<TfrmThongsoCoc>([](TfrmThongsoCoc* d) { d->BtnOKClick(); });
  Run("mnMong_NhapSL");
  Run("mnMong_TinhtoanTK");
  std::string told;
  for (const std::string& n : notices_.notices) told += n + "\n";
  EXPECT_EQ(told.find("dài vượt quá các lớp đất"), std::string::npos) << told;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zeb
