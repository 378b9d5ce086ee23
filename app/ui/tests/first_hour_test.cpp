// The road a new user walks on the example building of
// examples/space-building (NHA3TANG: three storeys, two bays of 6 m in X and
// 5 m in Y, storeys of 3.6 m; concrete columns 30 x 30 and beams 22 x 50 on
// the first two storeys with 12 cm slabs, I-section steel columns and roof
// beams above; tonnes and metres; its output made by our engine), through
// the commands of the main window: open, combine, design under both
// concrete codes, the steel check, the slabs, the support reactions, the
// pile caps, the frame and beam drawings and the result database. Each
// step's files are checked and a few values against hand numbers.
//
// The example: concrete columns 30 x 30 on all three storeys, concrete
// beams 22 x 50 on the floors (split at the slab mesh) and along X at the
// roof, steel I 300 x 150 x 8 x 12 rafters along Y at the roof, 12 cm slabs
// meshed 2 x 2 shells a panel.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/report_window.h"
#include "app/ui/startup.h"
#include "app_environment.h"
#include "combination/ui/options_dialog.h"
#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "design/steel/ui/steel_design_data_dialog.h"
#include "drawingdata/member_files.h"
#include "drawingdata/ui/frame_parameters_dialog.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/ui/analysis_parameters_dialog.h"
#include "foundation/ui/analysis_run_window.h"
#include "foundation/ui/foundation_report_window.h"
#include "foundation/ui/pile_cap_dialog.h"
#include "project/ui/access_export_dialog.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;
using testing_support::WhenModalShown;

constexpr const char* kExample = "examples/space-building";

// The example copied into a fresh folder (the program writes beside the
// model), under `modelName` with the output, project file and soil database
// named after it.
fs::path CopyExample(const char* folder, const std::string& modelName) {
  const fs::path to = FreshFolder(folder).toStdString();
  const fs::path from = fs::path(ZEB_SOURCE_DIR) / kExample;
  const std::string base = fs::path(modelName).stem().string();
  fs::copy_file(from / "NHA3TANG.S2K", to / modelName);
  fs::copy_file(from / "NHA3TANG.out", to / (base + ".out"));
  fs::copy_file(from / "NHA3TANG.ths", to / (base + ".ths"));
  fs::copy_file(from / "NHA3TANG_coly.sqlite", to / (base + "_coly.sqlite"));
  return to / modelName;
}

// The main window as zeb sets it up, over the tables the program ships.
struct FirstHour {
  FirstHour() {
    GlobalModel() = Model{};
    EngineeringTables& t = GlobalEngineeringTables();
    SetEngineeringTableDefaults(t);
    main.setLongLivedWindows(nullptr, &report, nullptr);
    InstallMainWindowCommands(main);
    main.resize(1000, 700);
  }
  ~FirstHour() { GlobalModel() = Model{}; }
  void Run(const char* command) {
    QAction* a = main.action(command);
    ASSERT_NE(a, nullptr) << command;
    EXPECT_TRUE(a->isEnabled()) << command;
    a->trigger();
  }
  static void ConfirmCombination() {
    WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { d->btketthucClick(); });
  }

  TfrmMain main;
  TForm3 report;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
};

std::size_t Count(const Model& m, std::uint8_t kind, std::uint8_t design) {
  std::size_t n = 0;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i)
    if (m.Elements[i].MemberKind == kind && m.Elements[i].DesignKind == design) ++n;
  return n;
}

// The elements lying along X at height z on the line y, between x0 and x1.
std::vector<std::size_t> BeamLine(const Model& m, float z, float y, float x0, float x1) {
  std::vector<std::size_t> out;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const KNode& a = m.Nodes[m.Elements[i].JointI];
    const KNode& b = m.Nodes[m.Elements[i].JointJ];
    auto near = [](float u, float v) { return std::fabs(u - v) < 0.001f; };
    if (near(a.Z, z) && near(b.Z, z) && near(a.Y, y) && near(b.Y, y) && std::min(a.X, b.X) > x0 - 0.001f &&
        std::max(a.X, b.X) < x1 + 0.001f)
      out.push_back(i);
  }
  return out;
}

std::size_t NodeIndex(const Model& m, std::uint32_t number) {
  for (std::size_t i = 1; i <= m.NodeCount(); ++i)
    if (m.Nodes[i].Number == number) return i;
  return 0;
}

// The largest steel area of either face over the stations of the elements
// of a beam, cm2.
float LargestSteel(const Model& m, const std::vector<std::size_t>& beam) {
  float most = 0;
  for (std::size_t i : beam) {
    const Kpt& e = m.Elements[i];
    for (std::size_t s = 1; s < e.RcResults->StationResults.size(); ++s)
      most = std::max({most, e.RcResults->StationResults[s].AsA1, e.RcResults->StationResults[s].AsA2});
  }
  return most;
}

// The support joints of the example and their dead-load reactions F3 in
// the engine's output (NHA3TANG.out, load case TINHTAI).
//
// Hand sum of the dead load, T:
//   columns 3 x 9 x 3.6 x 0.3 x 0.3 x 2.5                  = 21.870
//   floor beams 2 x 66 m x 0.5 x 0.22 x 2.5                = 36.300
//     (each floor: 3 x 2 x 6 + 3 x 2 x 5 = 66 m of beams)
//   roof ties 3 x 12 m x 0.5 x 0.22 x 2.5                  =  9.900
//   rafters 3 x 10 m x 0.005808 x 7.85                     =  1.368
//     (I 300: 2 x 0.15 x 0.012 + 0.276 x 0.008 = 0.005808 m2)
//   slabs 2 x 12 x 10 x 0.12 x 2.5                         = 72.000
//   finishes 2 x 120 x 0.15                                = 36.000
//   walls on the outer floor beams 2 x 44 m x 0.5          = 44.000
//   roof sheeting 30 x 0.1                                 =  3.000
//   total                                                  = 224.438
// Live load: 2 x 120 x 0.2 + 30 x 0.03 = 48.9 T.
constexpr double kDeadLoad = 224.438;
constexpr double kLiveLoad = 48.9;

// Selects the rafters (along Y at the roof), gives them the steel data of
// the beam design-data dialog as it opens, and runs the design, which
// under the steel code is the steel check.
void CheckRafters(FirstHour& w) {
  Model& m = GlobalModel();
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const KNode& a = m.Nodes[m.Elements[i].JointI];
    const KNode& b = m.Nodes[m.Elements[i].JointJ];
    m.Elements[i].Selected = a.Z > 10 && b.Z > 10 && a.X == b.X;
  }
  WhenModalShown<TfrmSLDamThep>([](TfrmSLDamThep* d) { d->BtnOKClick(); });
  w.Run("MnThKe_SLDam");
  EXPECT_EQ(Count(m, kMemberBeam, kDesignSteel), 6u);
  w.notices.notices.clear();
  w.Run("MnThKe_ThkeThanh");
}

// Opens the example as the README's first step does: the .S2K model takes
// its problem kind (space) from its project file and reads its slabs because
// it has a SHELL block, without asking for the model information.
fs::path OpenExample(FirstHour& w, const char* folder) {
  const fs::path model = CopyExample(folder, "NHA3TANG.S2K");
  EXPECT_TRUE(OpenModel(w.main, QString::fromStdString(model.string()), kSourceSap2000Text));
  return model;
}

// The steel check of the rafters read as SH=I sections from the text model.
TEST(FirstHour, TheSteelCheckGivesTheRaftersTheirStress) {
  FirstHour w;
  OpenExample(w, "first_hour_steel");
  Model& m = GlobalModel();
  FirstHour::ConfirmCombination();
  w.Run("mnTHopThanh");
  w.Run("MnTieuChuan_Thep_3022005");
  CheckRafters(w);
  // The rafter along Y on the middle line X = 6 from Y = 0 to 5,
  // I 300 x 150 x 8 x 12:
  //   I = (0.15 x 0.3^3 - 0.142 x 0.276^3) / 12 = 8.87e-5 m4, W = 5.91e-4 m3
  //   q = 1.1 x (0.1 + 0.0456 self) + 1.2 x 0.03 = 0.196 T/m
  //   M ~ q L^2 / 10 = 0.196 x 25 / 10 = 0.49 T.m
  //   stress 0.49 / 5.91e-4 = 829 T/m2 (83 kG/cm2)
  // The column heads turn under it: within a factor of three.
  std::size_t rafter = 0;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const KNode& a = m.Nodes[m.Elements[i].JointI];
    const KNode& b = m.Nodes[m.Elements[i].JointJ];
    if (a.Z > 10 && b.Z > 10 && a.X == 6 && b.X == 6 && std::min(a.Y, b.Y) == 0) rafter = i;
  }
  ASSERT_NE(rafter, 0u);
  float sigma = 0;
  for (float s : m.Elements[rafter].SteelResults->SteelMaxSigma) sigma = std::max(sigma, std::fabs(s));
  EXPECT_GT(sigma, 829.0f / 3);
  EXPECT_LT(sigma, 829.0f * 3);
}

TEST(FirstHour, TheExampleBuildingGoesTheWholeRoad) {
  FirstHour w;
  const fs::path model = OpenExample(w, "first_hour");
  const fs::path folder = model.parent_path();
  auto file = [&folder](const char* extension) { return folder / (std::string("NHA3TANG") + extension); };
  Model& m = GlobalModel();
  ASSERT_EQ(m.ModelPath, model.string());

  // ---- open: the model, its project file and its soil database
  EXPECT_EQ(m.ProblemKind, kProblemSpace);
  // Floors meshed at half bays (5 x 5 joints, 16 shells), the base and the
  // roof on the column lines (3 x 3 joints); the floor beams split at the
  // mesh joints (2 x 12 a floor), the roof beams whole (12).
  EXPECT_EQ(m.NodeCount(), 68u);     // 2 x 25 + 2 x 9
  EXPECT_EQ(m.ElementCount(), 87u);  // 27 columns, 2 x 24 + 12 beams
  EXPECT_EQ(m.ShellCount(), 32u);    // 2 x 16
  ASSERT_GE(m.LoadCases.size(), 4u);
  EXPECT_EQ(m.CombinationInputMode, kInputByLoadCaseNames);
  EXPECT_EQ(m.LoadCases[1].TypeCode, 1);  // TT
  EXPECT_EQ(m.LoadCases[2].TypeCode, 2);  // HT1
  EXPECT_EQ(m.LoadCases[3].TypeCode, 4);  // GX1
  EXPECT_EQ(Count(m, kMemberColumn, kDesignConcrete), 27u);
  EXPECT_EQ(Count(m, kMemberBeam, kDesignConcrete), 54u);  // the rafters have none
  EXPECT_EQ(m.BoreholeCount(), 2u);
  EXPECT_EQ(m.PileTypeCount(), 2u);
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();

  // ---- combine
  w.ConfirmCombination();
  w.Run("mnTHopThanh");
  EXPECT_TRUE(m.ForcesCombined);
  for (const char* x : {".th", ".tt"}) EXPECT_TRUE(fs::exists(file(x))) << x;

  // ---- concrete design, TCVN 5574-91 (the project file's code)
  ASSERT_EQ(m.DesignCode, kCode5574);
  w.notices.notices.clear();
  w.Run("MnThKe_ThkeThanh");
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();
  for (const char* x : {".thp", ".tdm", ".tct", ".ct3", ".ctt"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  // The first-floor beam along X on the inner line Y = 5, from the corner
  // column line to the middle one (elements 32 and 33). The slab shares
  // its joints and carries much of the floor to the columns itself, so the
  // hand number starts from the engine's moments (NHA3TANG.out, element 32
  // at 1.5 m, M3): dead 1.569, live 0.540, wind X 0.455 T.m. The second
  // basic combination, dead with 0.9 of live and wind:
  //   M = 1.1 x 1.569 + 0.9 x 1.2 x (0.540 + 0.455) = 2.80 T.m
  // grade 250 (Rn = 110 kG/cm2), AII (Ra = 2800), b = 22, h0 = 46 cm:
  //   am = 2.80e5 / (110 x 22 x 46^2) = 0.0547
  //   zeta = (1 + sqrt(1 - 2 x 0.0547)) / 2 = 0.972
  //   As = 2.80e5 / (2800 x 0.972 x 46) = 2.24 cm2
  const std::vector<std::size_t> beam = BeamLine(m, 3.6f, 5, 0, 6);
  ASSERT_EQ(beam.size(), 2u);
  ASSERT_EQ(m.Elements[beam[0]].MemberKind, kMemberBeam);
  const float top5574 = LargestSteel(m, beam);
  EXPECT_NEAR(top5574, 2.24f, 0.25f * 2.24f);

  // ---- concrete design, TCXDVN 356:2005 (Standards menu)
  w.Run("MnTieuChuan_BTCT_3562005");
  ASSERT_EQ(m.DesignCode, kCode356);
  w.notices.notices.clear();
  w.Run("MnThKe_ThkeThanh");
  for (const char* x : {".thp", ".tdm", ".tct"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  // Grade 250 becomes class B15 (the nearest weaker class), AII keeps its
  // strength: the same beam needs about the same steel.
  const float top356 = LargestSteel(m, beam);
  EXPECT_NEAR(top356, top5574, 0.25 * top5574);

  // ---- slabs (back under TCVN 5574-91)
  w.Run("MnTieuChuan_BTCT_5574");
  ASSERT_EQ(m.DesignCode, kCode5574);
  w.notices.notices.clear();
  w.Run("MnThKe_ThkeTamVo");
  EXPECT_TRUE(fs::exists(file(".tsn")));
  // A 6 x 5 m panel fixed into its beams under 1.1 x 0.45 + 1.2 x 0.2 =
  // 0.735 T/m2: the span moment of a two-way slab, about
  // 0.02 x 0.735 x 6 x 5 = 0.44 T.m/m, needs with h0 = 0.10 m, Ra = 2100
  // kG/cm2 (AI) As = 0.44e5 / (2100 x 0.9 x 10) = 2.3 cm2/m. One shell a
  // panel is a coarse mesh: within a factor of three.
  float slab = 0;
  for (std::size_t s = 1; s <= m.ShellCount(); ++s)
    for (std::size_t c = 1; c < m.Shells[s].CornerResults.size(); ++c)
      slab = std::max({slab, m.Shells[s].CornerResults[c].AsBot1, m.Shells[s].CornerResults[c].AsBot2});
  EXPECT_GT(slab, 2.3f / 3);
  EXPECT_LT(slab, 2.3f * 3);

  // ---- steel check, TCVN 5575-91: the rafters get their steel data
  // through the beam design-data dialog.
  w.Run("MnTieuChuan_Thep_3022005");
  ASSERT_EQ(m.DesignCode, kCodeSteel);
  CheckRafters(w);
  for (const char* x : {".kct", ".kdm"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  w.Run("MnTieuChuan_BTCT_5574");

  // ---- support reactions: nine foundations, shown on the plan from above
  w.notices.notices.clear();
  w.Run("mnTHopPLNut");
  EXPECT_TRUE(fs::exists(file(".thn")));
  ASSERT_EQ(m.FoundationCount(), 9u);
  EXPECT_EQ(m.ViewKind, 5);
  // The largest downward reaction of all nine together is at least the
  // unfactored dead and live load (213.1 + 50.0 T) and at most both with
  // the largest factor 1.2 and the wind's overturning share.
  double most = 0;
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) most += m.Foundations[i].ReactionRows[5][2];
  EXPECT_GT(most, kDeadLoad + kLiveLoad - 1);
  EXPECT_LT(most, 1.2 * (kDeadLoad + kLiveLoad) + 10);

  // ---- pile caps: every foundation picked, the second pile type (35 x 35,
  // 60 T down, 15 T up) in the first borehole, designed.
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) m.Foundations[i].Picked = 1;
  WhenModalShown<TfrmThongsoCoc>([](TfrmThongsoCoc* d) {
    d->cbLoaiCoc()->setCurrentIndex(1);
    d->BtnOKClick();
  });
  w.Run("mnMong_NhapSL");
  w.notices.notices.clear();
  w.Run("mnMong_TinhtoanTK");
  EXPECT_EQ(m.ViewKind, 6);
  // The middle column (joint 203) carries about 1.1 x 43.7 + 1.2 x 10 =
  // 60 T with its cap: at least one 60 T pile, fewer than six.
  const std::size_t centre = NodeIndex(m, 203);
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) {
    const KMong& f = m.Foundations[i];
    if (static_cast<std::size_t>(f.Joint) != centre) continue;
    EXPECT_GE(f.PileCount(), 1u);
    EXPECT_LT(f.PileCount(), 6u);
    EXPECT_GT(f.FootingHeight, 0.3f);
  }

  // ---- the foundation report window of the middle foundation: its cap
  // fields as typed (no single noise) and its detail drawing as DXF.
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i)
    m.Foundations[i].Picked = static_cast<std::size_t>(m.Foundations[i].Joint) == centre;
  {
    TfrmQueryMong detail(m, &w.main);
    const fs::path dxf = folder / "MONG203.dxf";
    detail.chooseFile = [&dxf](const QString&, bool) { return QString::fromStdString(dxf.string()); };
    detail.show();
    ASSERT_EQ(detail.cbTenmong()->count(), 1);
    const std::string height = detail.edhdai()->text().toStdString();
    EXPECT_FALSE(height.empty());
    EXPECT_LE(height.size(), 8u) << height;  // "0.8", not "0.80000001"
    EXPECT_FALSE(detail.drawing().Entities().empty());
    detail.ExportClick();
    EXPECT_TRUE(fs::exists(dxf));
    detail.close();
  }

  // ---- soil-foundation analysis of the designed pile caps by the engine
  WhenModalShown<TfrmThongso>([](TfrmThongso* d) {
    WhenModalShown<TfrmtkmongPTHH>([](TfrmtkmongPTHH* r) {
      auto* poll = new QTimer(r);
      QObject::connect(poll, &QTimer::timeout, [r, poll] {
        if (!r->hasRun() || r->running()) return;
        poll->stop();
        r->BtnOK()->click();
      });
      poll->start(50);
    });
    d->edsolanchay()->setText("1");  // one run of the engine is enough here
    d->okButton()->click();
  });
  w.notices.notices.clear();
  w.Run("mnMong_KiemTraDongThoi");
  EXPECT_TRUE(fs::exists(FoundationAnalysisReportPath(m.ModelPath))) << FoundationAnalysisReportPath(m.ModelPath);
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();

  // ---- frame drawing of the inner frame Y = 5 and the beam drawing
  WhenModalShown<TfrmthamsoKhung>([](TfrmthamsoKhung* d) {
    d->chXZ()->setChecked(true);
    d->chXYClick();
    for (int k = 0; k < d->cbvt1()->count(); ++k)
      if (d->cbvt1()->itemText(k).trimmed() == "5") d->cbvt1()->setCurrentIndex(k);
    d->SpeedButton1Click();
  });
  w.Run("mnTsKhung_Khung");
  ASSERT_GE(m.FrameSpecCount(), 1u);
  w.notices.notices.clear();
  w.Run("mnDXF_Khung");
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();
  EXPECT_TRUE(fs::exists(file("1.dxf")));
  // The beam editor (Bản vẽ > Chỉnh sửa > Dầm) with every beam of the frame
  // ticked writes the member file that the beam drawing hands over.
  ASSERT_GE(m.ContinuousBeamCount(), 1u);
  for (std::size_t b = 1; b <= m.ContinuousBeamCount(); ++b) m.ContinuousBeams[b].Included = true;
  ASSERT_TRUE(WriteBeamMemberFile(m));
  w.Run("mnDXF_Dam");
  EXPECT_TRUE(fs::exists(file("_dam.dxf")));
  // The column editor likewise, and the column drawing.
  ASSERT_GE(m.ColumnStackCount(), 1u);
  for (std::size_t c = 1; c <= m.ColumnStackCount(); ++c) m.ColumnStacks[c].Included = true;
  ASSERT_TRUE(WriteColumnMemberFile(m));
  w.Run("mnDXF_Cot");
  EXPECT_TRUE(fs::exists(file("_cot.dxf")));

  // ---- the result database
  QTimer::singleShot(0, [] {
    for (int attempt = 0; attempt < 100; ++attempt) {
      if (auto* d = qobject_cast<TfrmChuyenDLAccess_ThongSo*>(QApplication::activeModalWidget())) {
        d->findChild<QPushButton*>("btDongy")->click();
        return;
      }
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
  });
  w.Run("MnTep_XuatKq_MDB");
  QApplication::processEvents();
  EXPECT_TRUE(fs::exists(folder / "NHA3TANG_kq.sqlite"));
}

}  // namespace
}  // namespace zeb
