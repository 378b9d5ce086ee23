#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProgressBar>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/model_view.h"
#include "app/ui/combination_menu.h"
#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/report_window.h"
#include "app_environment.h"
#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/ui/direct_combination_dialog.h"
#include "combination/ui/factor_table_window.h"
#include "combination/ui/load_group_dialog.h"
#include "combination/ui/options_dialog.h"
#include <QTableWidget>
#include "core/engineering_tables.h"
#include "core/kept_results.h"
#include "core/materials.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "project/ui/load_case_dialog.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;
using testing_support::WhenModalShown;

// The main window with the Combination and Standards menus installed, the
// built-in concrete tables and a model of three elements.
struct CombinationMenuFixture {
  CombinationMenuFixture() {
    GlobalModel() = Model{};
    HandleConcrete5574Table(GlobalEngineeringTables(), kTableDefaults);
    HandleConcrete356Table(GlobalEngineeringTables(), kTableDefaults);
    GlobalModel().Elements.resize(3);
    main.setLongLivedWindows(nullptr, &report, nullptr);
    InstallCombinationMenu(main);
    InstallStandardsMenu(main);
  }
  ~CombinationMenuFixture() { GlobalModel() = Model{}; }

  bool Marked(const char* item) const { return main.action(item)->isChecked(); }
  void Open(const char* menu) { emit main.action(menu)->menu()->aboutToShow(); }

  TfrmMain main;
  TForm3 report;
  ScopedNoticeRecorder notices;
};

const char* const kDesignItems[] = {"MnTieuChuan_BTCT_5574", "MnTieuChuan_BTCT_5574bs", "MnTieuChuan_BTCT_3562005",
                                    "MnTieuChuan_BTCT_3562005bs", "MnTieuChuan_Thep_3022005"};

TEST(StandardsMenu, ACodeItemConvertsTheConcreteSaysSoAndMarksTheCodeInForce) {
  struct Case {
    int from;
    const char* item;
    int code;
    int grade, expected;
    bool message, converts;
  } cases[] = {
      {kCode5574, "MnTieuChuan_BTCT_3562005", kCode356, 2, 6, true, true},  // 200# -> B15
      {kCode356, "MnTieuChuan_BTCT_5574", kCode5574, 6, 2, true, true},     // and back
      {kCode5574, "MnTieuChuan_BTCT_5574", kCode5574, 2, 2, false, false},  // same code
      {kCode5574, "MnTieuChuan_BTCT_5574bs", kCode5574Bs8110, 2, 2, true, false},
      {kCode5574, "MnTieuChuan_BTCT_3562005bs", kCode356Bs8110, 4, 7, true, true},  // 300#: the weaker B20
      {kCode356, "MnTieuChuan_BTCT_5574", kCode5574, 15, 8, true, true},  // B60: 600#, never stronger
      {kCode5574, "MnTieuChuan_Thep_3022005", kCodeSteel, 2, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    CombinationMenuFixture w;
    Model& model = GlobalModel();
    model.DesignCode = static_cast<std::uint8_t>(c.from);
    model.Elements[1].ConcreteGrade = static_cast<std::uint8_t>(c.grade);
    ProgressSink* before = &Progress();
    // The conversion shows its progress in the status bar.
    int highest = 0;
    QObject::connect(w.main.viewProgress(), &QProgressBar::valueChanged,
                     [&highest](int value) { highest = std::max(highest, value); });
    w.main.action(c.item)->trigger();
    EXPECT_EQ(highest, c.converts ? 100 : 0);
    EXPECT_EQ(model.DesignCode, c.code);
    EXPECT_EQ(model.Elements[1].ConcreteGrade, c.expected);
    EXPECT_EQ(model.Elements[2].ConcreteGrade, 0);
    ASSERT_EQ(w.notices.notices.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(w.notices.notices[0].rfind(kConcreteConvertedText, 0), 0u);
    }
    EXPECT_EQ(&Progress(), before);
    EXPECT_EQ(w.main.viewProgress()->value(), 0);
    for (const char* item : kDesignItems) EXPECT_EQ(w.Marked(item), item == c.item) << item;
    EXPECT_EQ(w.Marked("MnTieuChuan_BTCT"), c.code != kCodeSteel);
    EXPECT_EQ(w.Marked("MnTieuChuan_Thep"), c.code == kCodeSteel);
  }
}

TEST(StandardsMenu, OpeningTheMenuMarksTheCodesInForce) {
  CombinationMenuFixture w;
  Model& model = GlobalModel();
  model.DesignCode = kCode356Bs8110;
  model.CombinationCode = kCombinationBs8110;
  w.Open("MnTieuChuan");
  for (const char* item : kDesignItems) EXPECT_EQ(w.Marked(item), item == std::string("MnTieuChuan_BTCT_3562005bs"));
  EXPECT_TRUE(w.Marked("MnTieuChuan_BTCT"));
  EXPECT_FALSE(w.Marked("MnTieuChuan_ToHop_TCVN273795"));
  EXPECT_TRUE(w.Marked("MnTieuChuan_ToHop_BS8110"));

  w.main.action("MnTieuChuan_ToHop_TCVN273795")->trigger();
  EXPECT_EQ(model.CombinationCode, kCombination2737);
  EXPECT_TRUE(w.Marked("MnTieuChuan_ToHop_TCVN273795"));
  EXPECT_FALSE(w.Marked("MnTieuChuan_ToHop_BS8110"));

  // Codes outside the lists leave the marks as they are.
  model.DesignCode = 0;
  model.CombinationCode = 0;
  w.Open("MnTieuChuan");
  EXPECT_TRUE(w.Marked("MnTieuChuan_BTCT_3562005bs"));
  EXPECT_TRUE(w.Marked("MnTieuChuan_ToHop_TCVN273795"));
  EXPECT_TRUE(w.notices.notices.empty());
}

const char* const kInputItems[] = {"MnTH_NSL_Ten", "MnTH_NSL_Nhom", "MnTH_NSL_Nhap"};

TEST(CombinationMenu, AConfirmedInputMarksItsOneItemAndSetsTheModeACancelledOneKeepsBoth) {
  struct Case {
    const char* item;
    int mode;
    std::function<void()> answer;  // confirms the dialog
    std::function<void()> cancel;
  } cases[] = {
      {"MnTH_NSL_Ten", kInputByLoadCaseNames,
       [] { WhenModalShown<TfrmslTentai>([](TfrmslTentai* d) { d->btDongyClick(); }); },
       [] { WhenModalShown<TfrmslTentai>([](TfrmslTentai* d) { d->reject(); }); }},
      {"MnTH_NSL_Nhom", kInputByLoadTypeLists,
       [] { WhenModalShown<TfrmslNhomtai>([](TfrmslNhomtai* d) { d->BtDongyClick(); }); },
       [] { WhenModalShown<TfrmslNhomtai>([](TfrmslNhomtai* d) { d->reject(); }); }},
      {"MnTH_NSL_Nhap", kInputDirectGroups,
       [] {
         WhenModalShown<TfrmpaTaidh>([](TfrmpaTaidh* d) {
           d->edttntdh()->setText("1");
           d->BtNhanClick();
         });
       },
       [] { WhenModalShown<TfrmpaTaidh>([](TfrmpaTaidh* d) { d->reject(); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    CombinationMenuFixture w;
    Model& model = GlobalModel();
    // One typed group, which the direct input keeps as the long-term group.
    Knhomtai group;
    AddDirectTerm(group, 1, 1.0f, true);
    model.LoadGroups = {Knhomtai{}, group};
    // Another way of input is in force and marked when the menu opens.
    const int other = c.mode == kInputDirectGroups ? kInputByLoadCaseNames : kInputDirectGroups;
    const char* otherItem = kInputItems[other - 1];
    model.CombinationInputMode = static_cast<std::uint8_t>(other);
    w.Open("MnTH");
    for (const char* item : kInputItems) EXPECT_EQ(w.Marked(item), item == otherItem) << item;

    c.cancel();
    w.main.action(c.item)->trigger();
    EXPECT_EQ(model.CombinationInputMode, other);
    for (const char* item : kInputItems) EXPECT_EQ(w.Marked(item), item == otherItem) << item;

    c.answer();
    w.main.action(c.item)->trigger();
    EXPECT_EQ(model.CombinationInputMode, c.mode);
    for (const char* item : kInputItems) EXPECT_EQ(w.Marked(item), item == std::string(c.item)) << item;
    EXPECT_TRUE(w.notices.notices.empty());
  }
}

TEST(CombinationMenu, AReportOpensInTheReportWindowAMissingOneNamesItsFullPath) {
  CombinationMenuFixture w;
  const fs::path folder = FreshFolder("combination_reports").toStdString();
  GlobalModel().ModelPath = (folder / "khung.s2k").string();
  std::ofstream(folder / "khung.th") << "NOI LUC TO HOP\r\n";
  w.main.action("mnKqTohop")->trigger();
  EXPECT_TRUE(w.notices.notices.empty());
  EXPECT_TRUE(w.report.editor()->toPlainText().contains("NOI LUC TO HOP"));
  EXPECT_EQ(GlobalModel().ReportFileName, (folder / "khung.th").string());

  const struct {
    const char* item;
    const char* extension;
  } missing[] = {{"MnKQTinhTai", ".tt"},
                 {"MnTohopNL_KqTinh_nlthtam", ".tht"},
                 {"MnTohopNL_KqTinh_nldhtam", ".ttt"},
                 {"mnMong_Ketqua_baocao_TohopPL", ".thn"}};
  for (const auto& m : missing) {
    w.notices.notices.clear();
    w.main.action(m.item)->trigger();
    const std::string path = (folder / (std::string("khung") + m.extension)).string();
    EXPECT_EQ(w.notices.notices, std::vector<std::string>{"Không mở được tệp tin " + path});
    EXPECT_EQ(GlobalModel().ReportFileName, path);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The example portal copied into a folder of its own.
fs::path PortalCopy(const char* folder) {
  const fs::path source = fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal";
  const fs::path target = fs::path(FreshFolder(folder).toStdString());
  fs::copy_file(source / "FRAMES.S2K", target / "FRAMES.S2K");
  fs::copy_file(source / "FRAMES.OUT", target / "FRAMES.OUT");
  return target / "FRAMES.S2K";
}

TEST(CombinationMenu, CombineStopsWithoutInputAndSavesFirstEvenWhenTheOptionsAreCancelled) {
  for (int mode : {int{kInputNone}, int{kInputByLoadCaseNames}}) {
    SCOPED_TRACE(mode);
    CombinationMenuFixture w;
    const fs::path model = PortalCopy("combine_cancel");
    Model& m = GlobalModel();
    m.ModelPath = model.string();
    m.ProjectFilePath = (model.parent_path() / "FRAMES.ths").string();
    m.AnalysisDataPath = (model.parent_path() / "FRAMES.OUT").string();
    m.CombinationInputMode = static_cast<std::uint8_t>(mode);
    m.ForcesCombined = true;
    bool asked = false;
    if (mode != kInputNone)
      WhenModalShown<TfrmToHopNL_ThongSo>([&asked](TfrmToHopNL_ThongSo* d) {
        asked = true;
        d->reject();
      });
    w.main.action("mnTHopThanh")->trigger();
    EXPECT_EQ(asked, mode != kInputNone);
    EXPECT_EQ(w.notices.notices,
              mode == kInputNone ? std::vector<std::string>{"Chưa nhập số liệu tổ hợp"} : std::vector<std::string>{});
    EXPECT_EQ(fs::exists(m.ProjectFilePath), mode != kInputNone);
    for (const char* report : {"FRAMES.th", "FRAMES.tt"}) EXPECT_FALSE(fs::exists(model.parent_path() / report));
    EXPECT_TRUE(m.ForcesCombined);
  }
}

TEST(CombinationMenu, CombineReturnsToTheModelViewTheReactionsGoToTheReactionView) {
  CombinationMenuFixture w;
  const fs::path model = PortalCopy("combine_run");
  ASSERT_TRUE(OpenModel(w.main, QString::fromStdString(model.string()), kSourceSap2000Text));
  Model& m = GlobalModel();
  ASSERT_GE(m.LoadCases.size(), 2u);
  m.LoadCases[1].TypeCode = 1;  // "TT"
  m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1.1f;
  m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1.1f;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.ViewKind = 5;
  WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { d->btketthucClick(); });
  w.main.action("mnTHopThanh")->trigger();
  // The example's own combinations, untyped with factors 0, are told as
  // left out of the extremes, and LIVE, left without a type, as held by no
  // group. The example's output prints V3 and M2 for all three members
  // (1113, 1115, ... at member 1) while its joints lie in one vertical
  // plane, read as a plane problem: the run names the three members whose
  // Q33 and M22 it leaves out, once; nothing else is told.
  int outOfPlane = 0;
  for (const std::string& notice : w.notices.notices) {
    if (notice.find(std::string(kOutOfPlaneForcesText) + "1, 2, 3.") != std::string::npos) {
      ++outOfPlane;
      continue;
    }
    EXPECT_TRUE(notice.rfind("Nhóm tải 2 (-3), 3 (-4) có mọi hệ số bằng 0", 0) == 0 ||
                notice == "Các trường hợp tải sau không tham gia tổ hợp nội lực:\n2 (LIVE): chưa có kiểu tải nên "
                          "không nhóm tải nào chứa nó.\n3 (C1 Min): chưa có kiểu tải và hệ số bằng 0 nên không "
                          "được tổ hợp.\n4 (C1 Max): chưa có kiểu tải và hệ số bằng 0 nên không được tổ hợp.")
        << notice;
  }
  EXPECT_EQ(outOfPlane, 1);
  w.notices.notices.clear();
  EXPECT_EQ(m.ViewKind, 0);
  EXPECT_TRUE(m.ForcesCombined);
  EXPECT_TRUE(fs::exists(model.parent_path() / "FRAMES.ths"));
  for (const char* report : {"FRAMES.th", "FRAMES.tt"}) EXPECT_TRUE(fs::exists(model.parent_path() / report));

  // The factor table shows the groups the run combined.
  int rows = 0;
  WhenModalShown<Tfrmbanghsth>([&rows](Tfrmbanghsth* t) {
    rows = t->AdTenhsth()->rowCount();
    t->reject();
  });
  w.main.action("mnXemKQTH_banghsth")->trigger();
  ASSERT_GE(m.LoadGroupCount(), 1u);
  EXPECT_GE(rows, static_cast<int>(m.LoadGroupCount()));

  // The bar report opens in the report window.
  w.main.action("mnKqTohop")->trigger();
  EXPECT_FALSE(w.report.editor()->toPlainText().isEmpty());

  // The reactions, combined without asking, are what the view shows next.
  w.main.action("mnTHopPLNut")->trigger();
  // The example's own combinations, untyped with factors 0, are told as
  // left out of the extremes, and LIVE, left without a type, as held by no
  // group; nothing else is told.
  for (const std::string& notice : w.notices.notices)
    EXPECT_TRUE(notice.rfind("Nhóm tải 2 (-3), 3 (-4) có mọi hệ số bằng 0", 0) == 0 ||
                notice == "Các trường hợp tải sau không tham gia tổ hợp nội lực:\n2 (LIVE): chưa có kiểu tải nên "
                          "không nhóm tải nào chứa nó.\n3 (C1 Min): chưa có kiểu tải và hệ số bằng 0 nên không "
                          "được tổ hợp.\n4 (C1 Max): chưa có kiểu tải và hệ số bằng 0 nên không được tổ hợp.")
        << notice;
  w.notices.notices.clear();
  EXPECT_EQ(m.ViewKind, 5);
  EXPECT_EQ(m.FoundationCount(), 2u);
  EXPECT_TRUE(fs::exists(model.parent_path() / "FRAMES.thn"));
  // The foundation plan is read from above: the space view would tilt its
  // labels over each other.
  EXPECT_EQ(m.ViewPlane, kViewXY);

  // The load-case factors confirmed again through their menu item: the
  // combination and the reactions are older than the groups now, so Design
  // combines first and the foundation design says the reactions are old.
  ASSERT_TRUE(m.ForcesCombined);
  WhenModalShown<TfrmslTentai>([](TfrmslTentai* d) { d->btDongyClick(); });
  w.main.action("MnTH_NSL_Ten")->trigger();
  EXPECT_FALSE(m.ForcesCombined);
  EXPECT_TRUE(IsStale(m, KeptResult::Reactions));
}

}  // namespace
}  // namespace zeb
