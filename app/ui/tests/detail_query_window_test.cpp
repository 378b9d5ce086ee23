#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "app/ui/detail_query_menu.h"
#include "app/ui/file_dialog.h"
#include "app/ui/main_window.h"
#include "app_environment.h"
#include "cad/ui/drawing_view.h"
#include "combination/ui/node_reaction_window.h"
#include "combination/combination_input.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "foundation/ui/foundation_report_window.h"

namespace zeb {
namespace {

using testing_support::WhenModalShown;

// The main window with the detail query and two foundation markers ("JR")
// in its view.
class DetailQueryWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Model& m = GlobalModel();
    m = Model{};
    m.Foundations.resize(3);
    m.ComponentCount = 3;
    for (std::size_t f = 1; f <= 2; ++f) {
      KNode n;
      n.Number = static_cast<std::uint32_t>(100 + f);
      m.Foundations[f].Joint = static_cast<std::int32_t>(m.AppendNode(n));
    }
    InstallDetailQuery(main);
    main.resize(800, 600);
    for (double f : {1.0, 2.0}) {
      CadEntity marker;
      marker.p2 = {f, f, 0};
      marker.xprops.push_back({"JR", kXInt32, "", f});
      markers.push_back(main.modelDocument().Add(marker));
    }
    main.modelView()->documentChanged();
  }
  void TearDown() override { GlobalModel() = Model{}; }

  // The next pick in the view takes exactly `picked`.
  void NextPick(std::vector<CadRef> picked) {
    QTimer::singleShot(0, [this, picked] {
      main.modelDocument().SelectionSet(kPreviousSelectionSet) = picked;
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(main.modelView(), &enter);
    });
  }
  static std::vector<int> Picked() {
    const Model& m = GlobalModel();
    return {m.Foundations[1].Picked, m.Foundations[2].Picked};
  }

  TfrmMain main;
  std::vector<CadRef> markers;
};

TEST_F(DetailQueryWindow, TwoNodeReactionQueriesShowTheFoundationsOfBothPicks) {
  GlobalModel().ViewKind = 5;
  std::vector<int> rows;  // the grid's rows with a joint
  for (CadRef marker : markers) {
    NextPick({marker});
    WhenModalShown<TfrmQueryNut_PL>([&rows](TfrmQueryNut_PL* w) {
      int named = 0;
      for (int r = 0; r < w->AdNutPL()->rowCount(); ++r) named += w->AdNutPL()->item(r, 0) != nullptr;
      rows.push_back(named);
      w->reject();
    });
    main.action("btChiTiet")->trigger();
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2}));
  EXPECT_EQ(Picked(), (std::vector<int>{1, 1}));
  EXPECT_EQ(main.modelView()->contextMenuPolicy(), Qt::ActionsContextMenu);
}

// The reactions listed by the query are the foundation table's: once the
// combination's code or groups change after them, they are not this load's,
// and the query says so as the foundation design does, opening no window
// (FZ 100 T of the earlier combination listed where a fresh combination
// under the other code gives other numbers).
TEST_F(DetailQueryWindow, TheNodeReactionQueryOfStaleReactionsOpensNoWindowAndSaysWhy) {
  Model& m = GlobalModel();
  m.ViewKind = 5;
  m.Foundations[1].ReactionRows[1][kN] = 100;
  ResultBuilt(m, KeptResult::Reactions);
  ChooseCombinationCode(m, m.CombinationCode == kCombination2737 ? kCombination2737 + 1 : kCombination2737);
  ScopedNoticeRecorder notices;
  int shown = 0;
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&shown] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++shown;
      dialog->reject();
    }
  });
  closer.start();
  NextPick({markers[0]});
  main.action("btChiTiet")->trigger();
  closer.stop();
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{kReactionsOlderText});
  EXPECT_EQ(Picked(), (std::vector<int>{0, 0}));
}

TEST_F(DetailQueryWindow, TheFoundationReportStartsFromItsOwnPickWithTheProgramsFileDialogAndPreview) {
  Model& m = GlobalModel();
  m.ViewKind = 6;
  m.Foundations[1].Picked = 1;
  NextPick({markers[1]});
  bool hooked = false;
  WhenModalShown<TfrmQueryMong>([&hooked](TfrmQueryMong* w) {
    hooked = static_cast<bool>(w->chooseFile) && static_cast<bool>(w->previewGrid);
    w->reject();
  });
  main.action("btChiTiet")->trigger();
  EXPECT_TRUE(hooked);
  EXPECT_EQ(Picked(), (std::vector<int>{0, 1}));
  EXPECT_EQ(m.ViewKind, 6);
}

// The detail drawing is exported through a dialog for writing a file; the
// pile layout of a drawing is read through one for opening.
TEST_F(DetailQueryWindow, TheFoundationDrawingIsExportedThroughASaveDialog) {
  TfrmHTMoGhi files;
  main.setLongLivedWindows(&files, nullptr, nullptr);
  Model& m = GlobalModel();
  m.ViewKind = 6;
  m.Foundations[1].Picked = 1;
  NextPick({markers[1]});
  std::vector<std::string> shown;
  WhenModalShown<TfrmQueryMong>([&shown](TfrmQueryMong* w) {
    for (bool save : {true, false}) {
      WhenModalShown<TfrmHTMoGhi>([&shown](TfrmHTMoGhi* d) {
        shown.push_back(d->windowTitle().toStdString() + " " + d->findChild<QPushButton*>("bbOK")->text().toStdString());
        d->reject();
      });
      if (save) w->ExportClick();
      else w->chooseFile(QStringLiteral("Tệp tin SL AUTOCAD (*.DXF)|*.DXF"), false);
    }
    w->reject();
  });
  main.action("btChiTiet")->trigger();
  EXPECT_EQ(shown, (std::vector<std::string>{"Ghi tệp tin &Ghi", "Mở tệp tin. &Mở"}));
}

TEST_F(DetailQueryWindow, WithThePlateResultsShownNothingIsPickedOrOpened) {
  Model& m = GlobalModel();
  m.ViewKind = 3;
  // Were a pick started, this would end it with both markers.
  NextPick(markers);
  main.action("btChiTiet")->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Picked(), (std::vector<int>{0, 0}));
  EXPECT_TRUE(main.modelDocument().SelectionSet(kPreviousSelectionSet) == markers)
      << "the set is the test's, untouched by a pick";
}

}  // namespace
}  // namespace zeb
