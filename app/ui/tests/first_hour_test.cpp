// The road a new user walks on the example building of
// examples/space-building (NHA3TANG: three storeys, two bays of 6 m in X and
// 5 m in Y, storeys of 3.6 m; tonnes and metres; its output made by our
// engine), step by step as README's "First hour" writes it: every command
// through its menu path or toolbar button by the texts the README names,
// every dialog through the button the README names. Each step's files are
// checked and a few values against hand numbers.
//
// The example: concrete columns 30 x 30 on all three storeys, concrete
// beams 22 x 50 on the floors (split at the slab mesh) and along X at the
// roof, steel I 300 x 150 x 8 x 12 rafters along Y at the roof, 12 cm slabs
// meshed 12 x 12 shells a panel.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/file_dialog.h"
#include "app/ui/file_menu.h"
#include "app/ui/foundation_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/model_view_dialogs.h"
#include "app/ui/report_window.h"
#include "app/ui/startup.h"
#include "app_environment.h"
#include "cad/document.h"
#include "cad/ui/drawing_view.h"
#include "combination/ui/options_dialog.h"
#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/materials.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "db/database.h"
#include "design/steel/ui/steel_design_data_dialog.h"
#include "drawingdata/ui/beam_editor_window.h"
#include "dxf/tests/text_boxes.h"
#include "drawingdata/ui/column_editor_window.h"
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
// model).
fs::path CopyExample(const char* folder) {
  const fs::path to = FreshFolder(folder).toStdString();
  const fs::path from = fs::path(ZEB_SOURCE_DIR) / kExample;
  for (const char* f : {"NHA3TANG.S2K", "NHA3TANG.out", "NHA3TANG.ths", "NHA3TANG_coly.sqlite"})
    fs::copy_file(from / f, to / f);
  return to / "NHA3TANG.S2K";
}

// A text as the program shows it: without its accelerator marks.
QString Shown(QString text) {
  text.remove(QRegularExpression("&(?!&)"));
  return text;
}

// Clicks the button of a window that shows `text`.
void Click(QWidget* window, const char* text) {
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (Shown(b->text()) == QString::fromUtf8(text)) {
      b->click();
      return;
    }
  ADD_FAILURE() << "no button \"" << text << "\" in \"" << window->windowTitle().toStdString() << "\"";
}

// The main window as zeb sets it up, over the tables the program ships.
struct FirstHour {
  FirstHour() {
    GlobalModel() = Model{};
    SetEngineeringTableDefaults(GlobalEngineeringTables());
    main.setLongLivedWindows(&files, &report, nullptr);
    InstallMainWindowCommands(main);
    main.resize(1000, 700);
  }
  ~FirstHour() { GlobalModel() = Model{}; }

  // Runs the command at a menu path, from the menu bar down, named by the
  // texts the menus show ({"Tổ hợp nội lực", "Tổ hợp NL"}).
  void Menu(std::initializer_list<const char*> path) {
    QList<QAction*> level = main.menuBar()->actions();
    QAction* found = nullptr;
    std::string walked;
    for (const char* name : path) {
      walked += (walked.empty() ? "" : " > ") + std::string(name);
      found = nullptr;
      for (QAction* a : level)
        if (Shown(a->text()) == QString::fromUtf8(name)) found = a;
      ASSERT_NE(found, nullptr) << walked;
      level = found->menu() != nullptr ? found->menu()->actions() : QList<QAction*>();
    }
    EXPECT_TRUE(found->isEnabled()) << walked;
    found->trigger();
  }
  // Runs the toolbar button that shows `text`.
  void Button(const char* text) {
    for (QToolBar* bar : main.findChildren<QToolBar*>())
      for (QAction* a : bar->actions())
        if (a->text() == QString::fromUtf8(text)) {
          EXPECT_TRUE(a->isEnabled()) << text;
          a->trigger();
          return;
        }
    ADD_FAILURE() << "no button " << text;
  }
  // The user's next pick on the foundation plan: the symbols of the
  // foundations that `wanted` takes, then Enter. `hint` gets what panel 0
  // of the status bar said while the pick ran.
  void PickFoundations(std::function<bool(std::size_t)> wanted, QString* hint) {
    QTimer::singleShot(0, [this, wanted, hint] {
      *hint = main.hintText();
      CadDocument& doc = main.modelDocument();
      std::vector<CadRef>& set = doc.SelectionSet(kPreviousSelectionSet);
      for (int p = 0; p < doc.Count(); ++p) {
        const CadEntity& e = doc.At(p);
        if (!e.xprops.empty() && e.xprops.front().name == "JR" &&
            wanted(static_cast<std::size_t>(e.xprops.front().number)))
          set.push_back(e.handle);
      }
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(main.modelView(), &enter);
    });
  }
  void Combine() {
    WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { Click(d, "Nhận"); });
    Menu({"Tổ hợp nội lực", "Tổ hợp NL"});
  }
  void Design() { Menu({"Thiết kế kiểm tra", "Thiết kế Dầm Cột Dàn"}); }

  TfrmMain main;
  TfrmHTMoGhi files;
  TForm3 report;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
};

// Step 1, "Open": File > Mở tệp, the file type, the model's name, "Mở".
fs::path OpenExample(FirstHour& w, const char* folder) {
  const fs::path model = CopyExample(folder);
  WhenModalShown<TfrmHTMoGhi>([&model](TfrmHTMoGhi* d) {
    d->setFolder(QString::fromStdString(model.parent_path().string()));
    auto* type = d->findChild<QComboBox*>("cbFileType");
    const int sap2000 = type->findText("Tệp tin SL SAP2000 ver7.42", Qt::MatchContains);
    ASSERT_GE(sap2000, 0);
    type->setCurrentIndex(sap2000);
    d->fileNameBox()->setText("NHA3TANG.S2K");
    Click(d, "Mở");
  });
  w.Menu({"Tệp tin", "Mở tệp"});
  EXPECT_EQ(GlobalModel().ModelPath, model.string());
  return model;
}

// The first line of the project file that starts with `key`, without its
// line end.
std::string ProjectFileLine(const fs::path& file, const std::string& key) {
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) {
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
      return line;
    }
  return "";
}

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

// Step 5, "Steel check", as README writes it: the steel code, the six
// rafters selected by name (elements 322 to 327: 27 columns, 2 x 144 floor
// beams and 6 roof ties come first), their design data through "Số liệu
// thiết kế Dầm" as the dialog opens, and the design, which under the steel
// code is the steel check.
void CheckRafters(FirstHour& w) {
  Model& m = GlobalModel();
  w.Menu({"Tiêu chuẩn", "Thép", "TCXDVN 338:2005"});
  ASSERT_EQ(m.DesignCode, kCodeSteel);
  WhenModalShown<TfrmChonTen>([](TfrmChonTen* d) {
    d->findChild<QLineEdit*>("edTenbd")->setText("322");
    d->findChild<QLineEdit*>("edTenkt")->setText("327");
    Click(d, "Đồng ý");
  });
  w.Menu({"Chọn", "Chọn", "Thanh theo tên"});
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const KNode& a = m.Nodes[m.Elements[i].JointI];
    const KNode& b = m.Nodes[m.Elements[i].JointJ];
    EXPECT_EQ(m.Elements[i].Selected, a.Z > 10 && b.Z > 10 && a.X == b.X) << i;
  }
  WhenModalShown<TfrmSLDamThep>([](TfrmSLDamThep* d) { Click(d, "Đồng ý"); });
  w.Menu({"Thiết kế kiểm tra", "Số liệu thiết kế Dầm"});
  EXPECT_EQ(Count(m, kMemberBeam, kDesignSteel), 6u);
  w.notices.notices.clear();
  w.Design();
}

// The steel check of the rafters read as SH=I sections from the text model.
TEST(FirstHour, TheSteelCheckGivesTheRaftersTheirStress) {
  FirstHour w;
  OpenExample(w, "first_hour_steel");
  Model& m = GlobalModel();
  w.Combine();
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
  // ---- 1. open: the model, its project file and its soil database
  const fs::path model = OpenExample(w, "first_hour");
  const fs::path folder = model.parent_path();
  auto file = [&folder](const char* extension) { return folder / (std::string("NHA3TANG") + extension); };
  Model& m = GlobalModel();
  ASSERT_EQ(m.ModelPath, model.string());
  EXPECT_TRUE(fs::exists(fs::path(m.WorkingDir) / "zeb.sys")) << m.WorkingDir;
  EXPECT_EQ(m.ProblemKind, kProblemSpace);
  // Floors meshed 12 x 12 a panel (25 x 25 joints, 24 x 24 shells), the
  // base and the roof on the column lines (3 x 3 joints); the floor beams
  // split at the mesh joints (3 lines x 24 pieces each way a floor), the
  // roof beams whole (12).
  EXPECT_EQ(m.NodeCount(), 1268u);    // 2 x 625 + 2 x 9
  EXPECT_EQ(m.ElementCount(), 327u);  // 27 columns, 2 x 144 + 12 beams
  EXPECT_EQ(m.ShellCount(), 1152u);   // 2 x 576
  ASSERT_GE(m.LoadCases.size(), 4u);
  EXPECT_EQ(m.CombinationInputMode, kInputByLoadCaseNames);
  EXPECT_EQ(m.LoadCases[1].TypeCode, 1);  // TT
  EXPECT_EQ(m.LoadCases[2].TypeCode, 2);  // HT1
  EXPECT_EQ(m.LoadCases[3].TypeCode, 4);  // GX1
  EXPECT_EQ(Count(m, kMemberColumn, kDesignConcrete), 27u);
  EXPECT_EQ(Count(m, kMemberBeam, kDesignConcrete), 294u);  // the rafters have none
  EXPECT_EQ(m.BoreholeCount(), 2u);
  EXPECT_EQ(m.PileTypeCount(), 2u);
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();

  // ---- 2. combine: the element forces, no reactions yet
  w.Combine();
  EXPECT_TRUE(m.ForcesCombined);
  for (const char* x : {".th", ".tt", ".tht", ".ttt", ".ths"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  EXPECT_FALSE(fs::exists(file(".tp1")));

  // ---- 3. concrete design, TCVN 5574-91 (the project file's code)
  ASSERT_EQ(m.DesignCode, kCode5574);
  w.notices.notices.clear();
  w.Design();
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();
  for (const char* x : {".thp", ".tdm", ".tct", ".tdn", ".ct3", ".ctt"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  // The first-floor beam along X on the inner line Y = 5, from the corner
  // column line to the middle one (12 pieces). The slab shares its joints
  // and carries part of the floor to the columns itself, so the hand number
  // starts from the engine's moments (NHA3TANG.out; examples/space-building/
  // make_example.py shows that they have converged with the mesh): at the
  // middle column, M3 dead -6.235, live -2.351, wind X -0.615 T.m. The
  // project file's factors: 1.1 for the dead load, 1.2 for live and wind in
  // the main basic combination and 0.9 x 1.2 = 1.08 in the secondary one,
  // which governs here:
  //   M = 1.1 x 6.235 + 1.08 x (2.351 + 0.615) = 10.06 T.m
  //   (the main one: 1.1 x 6.235 + 1.2 x 2.351 = 9.68 T.m)
  // grade 250 (Rn = 110 kG/cm2), AII (Ra = 2800), b = 22, h0 = 46 cm:
  //   am = 10.06e5 / (110 x 22 x 46^2) = 0.1965
  //   zeta = (1 + sqrt(1 - 2 x 0.1965)) / 2 = 0.890
  //   As = 10.06e5 / (2800 x 0.890 x 46) = 8.78 cm2 (top)
  const std::vector<std::size_t> beam = BeamLine(m, 3.6f, 5, 0, 6);
  ASSERT_EQ(beam.size(), 12u);
  ASSERT_EQ(m.Elements[beam[0]].MemberKind, kMemberBeam);
  const float top5574 = LargestSteel(m, beam);
  EXPECT_NEAR(top5574, 8.78f, 0.02f * 8.78f);
  // The beam report in the report window.
  w.Menu({"Thiết kế kiểm tra", "Kết quả tính toán", "Báo cáo", "Dầm"});
  EXPECT_TRUE(w.report.isVisible());
  w.report.hide();

  // ---- 3. the same under TCXDVN 356:2005, and back to TCVN 5574-91
  // Each change of the concrete code converts the members' concrete and
  // says so, as README's step 3 tells.
  w.notices.notices.clear();
  w.Menu({"Tiêu chuẩn", "Bê tông cốt thép", "TCXDVN 356:2005"});
  ASSERT_EQ(m.DesignCode, kCode356);
  ASSERT_EQ(w.notices.notices.size(), 1u);
  EXPECT_EQ(w.notices.notices[0].substr(0, std::string(kConcreteConvertedText).size()), kConcreteConvertedText);
  w.notices.notices.clear();
  w.Design();
  for (const char* x : {".thp", ".tdm", ".tct"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  // Grade 250 becomes class B20 (its equal in the concrete table: Rb =
  // 11.5 MPa, 115 kG/cm2), AII Rs = 280 MPa (2800 kG/cm2):
  //   am = 10.06e5 / (115 x 22 x 46^2) = 0.1879, zeta = 0.895,
  //   As = 10.06e5 / (2800 x 0.895 x 46) = 8.73 cm2
  const float top356 = LargestSteel(m, beam);
  EXPECT_NEAR(top356, 8.73f, 0.02f * 8.73f);
  w.notices.notices.clear();
  w.Menu({"Tiêu chuẩn", "Bê tông cốt thép", "TCVN 5574:91"});
  ASSERT_EQ(m.DesignCode, kCode5574);
  ASSERT_EQ(w.notices.notices.size(), 1u);
  EXPECT_EQ(w.notices.notices[0].substr(0, std::string(kConcreteConvertedText).size()), kConcreteConvertedText);
  w.Design();
  EXPECT_EQ(LargestSteel(m, beam), top5574);

  // ---- 4. slabs
  w.notices.notices.clear();
  w.Menu({"Thiết kế kiểm tra", "Thiết kế Sàn Vách"});
  EXPECT_TRUE(fs::exists(file(".tsn")));
  // A 6 x 5 m panel (ratio 1.2) under 1.1 x 0.45 + 1.2 x 0.2 = 0.735 T/m2,
  // 0.735 x 30 = 22.05 T a panel. The span moment along the short side
  // lies between the panel fixed on all four edges (0.0208 x 22.05 = 0.46
  // T.m/m) and the panel simply supported (0.0471 x 22.05 = 1.04 T.m/m): the
  // beams bend under it and the corner panels turn at their outer edges.
  // With h0 = 0.10 m and Ra = 2100 kG/cm2 (AI), As = M / (2100 x 0.9 x 10):
  // between 2.4 and 5.5 cm2/m in the panels' spans, off the beam lines. On
  // the beam lines the corners carry what the slab's own joint forces give
  // at its supports, beside a column the slab's shear into it over the
  // shell's length: more, never less.
  float slab = 0, beside = 0;
  const auto onBeamLine = [&](std::uint32_t joint) {
    const double x = m.Nodes[joint].X / 6.0, y = m.Nodes[joint].Y / 5.0;
    return std::abs(x - std::round(x)) < 1e-4 || std::abs(y - std::round(y)) < 1e-4;
  };
  for (std::size_t s = 1; s <= m.ShellCount(); ++s)
    for (std::size_t c = 1; c <= m.Shells[s].CornerCount; ++c) {
      const float bottom = std::max(m.Shells[s].CornerResults[c].AsBot1, m.Shells[s].CornerResults[c].AsBot2);
      float& largest = onBeamLine(m.Shells[s].Corners[c]) ? beside : slab;
      largest = std::max(largest, bottom);
    }
  EXPECT_GT(slab, 2.4f);
  EXPECT_LT(slab, 5.5f);
  EXPECT_GE(beside, slab);
  w.Menu({"Thiết kế kiểm tra", "Kết quả tính toán", "Đồ hoạ", "Cốt thép sàn M11+"});

  // ---- 5. steel check, then the concrete code again
  CheckRafters(w);
  for (const char* x : {".kct", ".kdm", ".kdn"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  // The check saved the project file under the steel code: the concrete
  // code again and File > Ghi tệp, so the model reopens under it.
  EXPECT_EQ(ProjectFileLine(file(".ths"), "THIETKE"), "THIETKE 2");
  w.notices.notices.clear();
  w.Menu({"Tiêu chuẩn", "Bê tông cốt thép", "TCVN 5574:91"});
  ASSERT_EQ(m.DesignCode, kCode5574);
  EXPECT_EQ(w.notices.notices, std::vector<std::string>{kConcreteConvertedText});
  w.Menu({"Tệp tin", "Ghi tệp"});
  EXPECT_EQ(ProjectFileLine(file(".ths"), "THIETKE"), "THIETKE 1");

  // ---- 6. support reactions: nine foundations, shown on the plan from above
  w.notices.notices.clear();
  w.Menu({"Móng", "Tổ hợp phản lực"});
  for (const char* x : {".thn", ".tp1", ".mong"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  ASSERT_EQ(m.FoundationCount(), 9u);
  EXPECT_EQ(m.ViewKind, 5);
  // The largest downward reactions of all nine together are at least the
  // unfactored dead and live load and at most both with the largest factor
  // 1.2 and the wind's overturning share.
  double most = 0;
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) most += m.Foundations[i].ReactionRows[5][2];
  EXPECT_GT(most, kDeadLoad + kLiveLoad - 1);
  EXPECT_LT(most, 1.2 * (kDeadLoad + kLiveLoad) + 10);

  // ---- 7. pile caps: every foundation picked with "ChonMong" (the status
  // bar says how the pick ends) and Enter, the second pile type (C35:
  // 35 x 35, 60 T down, 15 T up) in the first borehole, designed.
  QString hint;
  w.PickFoundations([](std::size_t) { return true; }, &hint);
  w.Button("ChonMong");
  EXPECT_EQ(hint.toStdString(), kFoundationPickHint);
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) EXPECT_EQ(m.Foundations[i].Picked, 1) << i;
  WhenModalShown<TfrmThongsoCoc>([](TfrmThongsoCoc* d) {
    d->cbLoaiCoc()->setCurrentIndex(d->cbLoaiCoc()->findText("C35"));
    Click(d, "Đồng ý");
  });
  w.Menu({"Móng", "Gán thông số móng cọc"});
  w.notices.notices.clear();
  w.Menu({"Móng", "Tính toán thiết kế"});
  EXPECT_EQ(m.ViewKind, 6);
  // The middle column (X = 6, Y = 5) carries 45.51 T of dead and 14.87 T of
  // live load (NHA3TANG.out, the reactions of joint 1213): 1.1 x 45.51 +
  // 1.2 x 14.87 = 67.9 T with its cap on top, more than one 60 T pile
  // carries and far less than six.
  std::size_t centre = 0;
  for (std::size_t i = 1; i <= m.FoundationCount(); ++i) {
    const KNode& n = m.Nodes[static_cast<std::size_t>(m.Foundations[i].Joint)];
    if (n.X == 6 && n.Y == 5) centre = i;
  }
  ASSERT_NE(centre, 0u);
  EXPECT_GE(m.Foundations[centre].PileCount(), 2u);
  EXPECT_LT(m.Foundations[centre].PileCount(), 6u);
  EXPECT_GT(m.Foundations[centre].FootingHeight, 0.3f);

  // ---- 7. "ChiTiet" on the middle foundation, Enter: its report window
  // with the cap fields as typed (no single noise) and its drawing, which
  // the drawing's pop-up item "Xuất ra AutoCAD" writes as DXF.
  const fs::path dxf = folder / "MONG-GIUA.dxf";
  WhenModalShown<TfrmQueryMong>([&dxf](TfrmQueryMong* detail) {
    EXPECT_EQ(detail->windowTitle().toStdString(), "Báo cáo chi tiết thiết kế móng.");
    EXPECT_EQ(detail->cbTenmong()->count(), 1);
    const std::string height = detail->edhdai()->text().toStdString();
    EXPECT_FALSE(height.empty());
    EXPECT_LE(height.size(), 8u) << height;  // "0.8", not "0.80000001"
    EXPECT_FALSE(detail->drawing().Entities().empty());
    WhenModalShown<TfrmHTMoGhi>([&dxf](TfrmHTMoGhi* d) {
      d->setFolder(QString::fromStdString(dxf.parent_path().string()));
      d->fileNameBox()->setText(QString::fromStdString(dxf.filename().string()));
      d->findChild<QPushButton*>("bbOK")->click();
    });
    detail->ExportClick();
    Click(detail, "Thoát");
  });
  w.PickFoundations([centre](std::size_t f) { return f == centre; }, &hint);
  w.Button("ChiTiet");
  EXPECT_EQ(hint.toStdString(), kFoundationPickHint);
  EXPECT_TRUE(fs::exists(dxf));

  // ---- 7. soil-foundation analysis of the designed pile caps by the engine,
  // the three passes its parameters give by default: every cap settles by
  // its third pass (nine caps, 27 engine runs), as the README says.
  std::string closing[3];
  WhenModalShown<TfrmThongso>([&closing](TfrmThongso* d) {
    WhenModalShown<TfrmtkmongPTHH>([&closing](TfrmtkmongPTHH* r) {
      auto* poll = new QTimer(r);
      QObject::connect(poll, &QTimer::timeout, [r, poll, &closing] {
        if (!r->hasRun() || r->running()) return;
        poll->stop();
        closing[0] = r->lblcv1()->text().toStdString();
        closing[1] = r->lblcv2()->text().toStdString();
        closing[2] = r->lblCV3()->text().toStdString();
        Click(r, "Đồng ý");
      });
      poll->start(50);
    });
    EXPECT_EQ(d->edsolanchay()->text(), "3");
    Click(d, "Đồng ý");
  });
  w.notices.notices.clear();
  w.Menu({"Móng", "Tính toán đồng thời móng cột dầm."});
  EXPECT_EQ(closing[0], "Hoàn thành quá trình phân tích");
  EXPECT_EQ(closing[1], "- Tổng số móng phân tích: 9");
  EXPECT_EQ(closing[2], "- Tổng số lần lặp : 27 Sai số:0.01000");
  EXPECT_TRUE(fs::exists(file(".nlm")));
  std::string nlm;
  EXPECT_TRUE(ReadFileText(file(".nlm"), nlm));
  EXPECT_EQ(nlm.find("CHUA HOI TU"), std::string::npos);
  // The corner caps stand on two piles, on one line, with no tie beam
  // across it: the frame's moments about that line turn them further than
  // their piles settle, which the run tells, cap by cap and slot by slot.
  // Nothing else is told.
  const std::string line =
      ": các cọc của đài nằm trên một đường thẳng, không chịu được mô men quanh đường đó, đài xoay tự do "
      "quanh nó: kết quả phân tích móng này không dùng được.";
  ASSERT_EQ(w.notices.notices.size(), 1u);
  std::istringstream told(w.notices.notices.front());
  std::size_t caps = 0;
  for (std::string text; std::getline(told, text);) {
    ++caps;
    EXPECT_EQ(text.rfind("Móng " + std::to_string(caps) + ", trường hợp tải ", 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), line.size())), line) << text;
  }
  EXPECT_EQ(caps, m.FoundationCount());

  // ---- 8. frame drawing of the inner frame Y = 5: plane XZ, "Vị trí"
  // 5.0000 of the list of the Y grid lines (0.0000, 5.0000, 10.0000)
  WhenModalShown<TfrmthamsoKhung>([](TfrmthamsoKhung* d) {
    d->chXZ()->click();
    const int at = d->cbvt1()->findText("5.0000");
    ASSERT_GE(at, 0);
    d->cbvt1()->setCurrentIndex(at);
    Click(d, "Đồng ý");
  });
  w.Menu({"Bản vẽ", "Thông số", "Khung"});
  ASSERT_GE(m.FrameSpecCount(), 1u);
  EXPECT_EQ(m.FrameSpecs[1].PlaneKind, 3);
  EXPECT_EQ(m.FrameSpecs[1].Position, 5.0f);
  w.notices.notices.clear();
  w.Menu({"Bản vẽ", "Tạo bản vẽ", "Khung"});
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();
  for (const char* x : {"1.slv", "1.tkt", "1.tsv", "1.dxf"}) EXPECT_TRUE(fs::exists(file(x))) << x;
  // The beams and the column stacks of that frame: each editor, ">>" to
  // put every member in the drawing list and "Nhận", then its drawing.
  ASSERT_GE(m.ContinuousBeamCount(), 1u);
  WhenModalShown<TfrmQueryDam_BV>([](TfrmQueryDam_BV* d) {
    Click(d, ">>");
    Click(d, "Nhận");
  });
  w.Menu({"Bản vẽ", "Chỉnh sửa", "Dầm"});
  EXPECT_TRUE(fs::exists(file(".dam")));
  w.Menu({"Bản vẽ", "Tạo bản vẽ", "Dầm"});
  EXPECT_TRUE(fs::exists(file("_dam.dxf")));
  ASSERT_GE(m.ColumnStackCount(), 1u);
  WhenModalShown<TfrmQueryCot_BV>([](TfrmQueryCot_BV* d) {
    Click(d, ">>");
    Click(d, "Nhận");
  });
  w.Menu({"Bản vẽ", "Chỉnh sửa", "Cột"});
  EXPECT_TRUE(fs::exists(file(".cot")));
  w.Menu({"Bản vẽ", "Tạo bản vẽ", "Cột"});
  EXPECT_TRUE(fs::exists(file("_cot.dxf")));
  // The three sheets read: no label or circle stands on another, and no
  // outline line (columns, beams, break symbols) runs through one.
  for (const char* x : {"1.dxf", "_dam.dxf", "_cot.dxf"}) {
    std::ifstream in(file(x), std::ios::binary);
    const std::string dxf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<DrawnBox> boxes = DrawnBoxesOf(dxf, 0.8);
    EXPECT_GT(boxes.size(), 100u) << x;
    EXPECT_EQ(OverlappingBoxes(boxes), std::vector<std::string>{}) << x;
    EXPECT_EQ(TextsCrossed(boxes, DrawnLinesOf(dxf, "0")), std::vector<std::string>{}) << x;
  }

  // ---- 9. the result database: its options as they open, every item of
  // the three pages ticked (README names them), left so; "Nhận". It holds
  // the concrete design and the rafters' steel check of step 5, though the
  // concrete code is in force again.
  WhenModalShown<TfrmChuyenDLAccess_ThongSo>([](TfrmChuyenDLAccess_ThongSo* d) {
    const struct {
      QListWidget* list;
      std::vector<const char*> items;
    } pages[] = {{d->chThanh(), {"Nội lực tổ hợp", "Thiết kế Dầm", "Thiết kế Cột", "Thiết kế Dàn"}},
                 {d->chTam(), {"Thiết kế sàn", "Thiết kế vách"}},
                 {d->chNut(), {"Phản lực tổ hợp"}}};
    for (const auto& page : pages) {
      ASSERT_EQ(page.list->count(), static_cast<int>(page.items.size()));
      for (int k = 0; k < page.list->count(); ++k) {
        EXPECT_EQ(page.list->item(k)->text().toStdString(), page.items[static_cast<std::size_t>(k)]);
        EXPECT_EQ(page.list->item(k)->checkState(), Qt::Checked) << page.items[static_cast<std::size_t>(k)];
      }
    }
    Click(d, "Nhận");
  });
  w.notices.notices.clear();
  w.Menu({"Tệp tin", "Xuất sang", "Ms Access (*.MDB)"});
  QApplication::processEvents();
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();
  const fs::path results = folder / "NHA3TANG_kq.sqlite";
  ASSERT_TRUE(fs::exists(results));
  const auto database = db::OpenDatabase(results);
  ASSERT_NE(database, nullptr);
  // What README says the database holds: the combined and long-term bar
  // forces, the concrete design of beams, columns (both planes of the space
  // model) and slabs, the combined reactions and the rafters' steel check;
  // the building has no steel column, truss member or wall.
  for (const char* table : {"Thanh NL to hop", "Thanh NL dai han", "Dam BTCT", "Cot BTCT phuong 2",
                            "Cot BTCT phuong 3", "San BTCT", "Nut PL to hop", "Dam Thep"}) {
    const auto rows = database->OpenTable(table);
    ASSERT_NE(rows, nullptr) << table;
    EXPECT_GT(rows->RowCount(), 0) << table;
  }
  // Forces in T and moments in T.m: the nine foundations carry at least the
  // unfactored dead and live load in the largest FZ rows.
  const auto reactions = database->OpenTable("Nut PL to hop");
  ASSERT_NE(reactions, nullptr);
  double fz = 0;
  for (bool row = reactions->First(); row; row = reactions->Next())
    if (reactions->Text("Kind").value_or("") == "MAX") fz += reactions->Real("FZ").value_or(0);
  EXPECT_GT(fz, kDeadLoad + kLiveLoad - 1);
}

// Open, combine, design under the project file's TCVN 5574-91, then the
// code changed to TCXDVN 356:2005 and the frame designed again, and the model
// opened again from File > Mở tệp with no save asked for. Design saves the
// project file before it designs, so the reopened model holds the code the
// kept design was worked under: the design is current and nothing is told;
// the slabs, not designed again under the new code, stay stale.
TEST(FirstHour, ADesignRunSavesTheCodeItWorksUnderSoAReopeningKeepsItCurrent) {
  FirstHour w;
  const fs::path model = OpenExample(w, "design_reopen");
  Model& m = GlobalModel();
  w.Combine();
  w.Design();
  EXPECT_EQ(KeptResultStaleText(m, KeptResult::FrameDesign), "");
  w.Menu({"Tiêu chuẩn", "Bê tông cốt thép", "TCXDVN 356:2005"});
  ASSERT_EQ(m.DesignCode, kCode356);
  EXPECT_EQ(KeptResultStaleText(m, KeptResult::FrameDesign), kFrameDesignOlderText);
  w.Design();
  EXPECT_EQ(KeptResultStaleText(m, KeptResult::FrameDesign), "");
  // File > Mở tệp, the same model.
  WhenModalShown<TfrmHTMoGhi>([&model](TfrmHTMoGhi* d) {
    d->setFolder(QString::fromStdString(model.parent_path().string()));
    auto* type = d->findChild<QComboBox*>("cbFileType");
    type->setCurrentIndex(type->findText("Tệp tin SL SAP2000 ver7.42", Qt::MatchContains));
    d->fileNameBox()->setText("NHA3TANG.S2K");
    Click(d, "Mở");
  });
  w.notices.notices.clear();
  w.Menu({"Tệp tin", "Mở tệp"});
  ASSERT_EQ(m.ModelPath, model.string());
  EXPECT_EQ(m.DesignCode, kCode356);
  EXPECT_EQ(KeptResultStaleText(m, KeptResult::FrameDesign), "");
  // The slabs were not designed again under the new code: still stale.
  EXPECT_EQ(KeptResultStaleText(m, KeptResult::ShellDesign), kShellDesignOlderText);
  EXPECT_TRUE(w.notices.notices.empty()) << w.notices.notices.front();
}

}  // namespace
}  // namespace zeb
