#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QComboBox>
#include <QPushButton>
#include <QDir>

#include <filesystem>
#include <fstream>

#include "app/model_view.h"
#include "app/ui/drawings_menu.h"
#include "app/ui/launcher.h"
#include "app/ui/main_window.h"
#include "app_environment.h"
#include "cad/draw.h"
#include "cad/ui/drawing_view.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/ui/frame_parameters_dialog.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;
using testing_support::WhenModalShown;

// The main window with the drawings menu, its working folder `work` and
// the model `<models>/house.s2k`; the drawing programs are the stand-ins
// built beside the test (app/ui/tests/probe/drawing_program_standin.cpp),
// which write a fixture drawing where the real ones write theirs.
class DrawingCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    work = FreshFolder("drawings_work").toStdString();
    models = fs::path(FreshFolder("drawings_models").toStdString()) / "A";
    fs::create_directories(models);
    oldCurrent = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(work.string()));
    SetDrawingProgramFolder(ProgramFolder() / "drawing_standins");
    Model& m = GlobalModel();
    m = Model{};
    m.ModelPath = (models / "house.s2k").string();
    InstallDrawingsMenu(main);
    main.resize(900, 600);
    main.show();
    // What the view showed before: one line of the model.
    CadRef line;
    DrawLine(main.modelDocument(), line, 0, 0, 0, 6, 0, 0);
    before = main.modelDocument();
  }
  void TearDown() override {
    SetDrawingProgramFolder({});
    QDir::setCurrent(oldCurrent);
    GlobalModel() = Model{};
  }
  void Mode(const char* mode) { std::ofstream(work / "standin.mode") << mode << "\n"; }
  static std::string Text(const fs::path& file) {
    std::string text;
    ReadFileText(file, text);
    return text;
  }
  bool ViewUnchanged() { return main.modelDocument().Entities() == before.Entities(); }

  fs::path work, models;
  QString oldCurrent;
  TfrmMain main;
  CadDocument before;
  ScopedNoticeRecorder notices;
};

TEST_F(DrawingCommands, TheColumnDrawingHandsOverTheMemberFileAndShowsTheDrawingStyledAndFitted) {
  main.action("mnDXF_Cot")->trigger();
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  EXPECT_EQ(Text(work / "zeb.sys"), (models / "house.cot").string() + "\r\n");
  EXPECT_EQ(Text(work / "handover.seen"), (models / "house.cot").string());
  const CadDocument& doc = main.modelDocument();
  ASSERT_FALSE(ViewUnchanged());
  int texts = 0, dimensions = 0;
  for (const CadEntity& e : doc.Entities()) {
    if (e.kind == CadKind::Text) {
      ++texts;
      EXPECT_EQ(e.style, "Romans");
    } else if (e.kind == CadKind::Dimension) {
      ++dimensions;
      EXPECT_EQ(e.layer, "Dim");
      EXPECT_EQ(e.dimStyle, "DIM22");
      EXPECT_EQ(e.color, 1);
    }
  }
  EXPECT_GT(texts, 0);
  EXPECT_GT(dimensions, 0);
  // 90 % of the extents zoom.
  DrawingView* view = main.modelView();
  const double shown = view->camera().PixelsPerUnit();
  view->zoomExtents();
  EXPECT_NEAR(shown, 0.9 * view->camera().PixelsPerUnit(), 1e-9 * shown);
  EXPECT_TRUE(main.action("mnDXF_Cot")->isEnabled()) << "commands come back after the run";
}

TEST_F(DrawingCommands, TheBeamDrawingHandsOverTheBeamFile) {
  main.action("mnDXF_Dam")->trigger();
  EXPECT_EQ(Text(work / "zeb.sys"), (models / "house.dam").string() + "\r\n");
  EXPECT_TRUE(fs::exists(models / "house_dam.dxf"));
  EXPECT_FALSE(ViewUnchanged());
}

// The member files on disk were written from the drawing data of the design
// before the groups were given again: the column and beam drawings refuse
// them with the kept results' words and hand nothing over to the member
// drawing program.
TEST_F(DrawingCommands, TheMemberDrawingsOfAStaleDesignAreRefused) {
  ResultChanged(GlobalModel(), KeptResult::LoadGroups);
  const std::string told = KeptResultStaleText(GlobalModel(), KeptResult::FrameDrawingData);
  ASSERT_EQ(told, kCombinedForcesOlderText);
  for (const char* command : {"mnDXF_Cot", "mnDXF_Dam"}) {
    SCOPED_TRACE(command);
    notices.notices.clear();
    main.action(command)->trigger();
    EXPECT_EQ(notices.notices, std::vector<std::string>{told});
    EXPECT_FALSE(fs::exists(work / "zeb.sys"));
    EXPECT_TRUE(ViewUnchanged());
  }
  // The member editors show the drawing data's bars to be edited and drawn:
  // of a stale design they are refused alike, before any window opens.
  for (const char* command : {"Dm1", "Ct1"}) {
    SCOPED_TRACE(command);
    notices.notices.clear();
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
    main.action(command)->trigger();
    closer.stop();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(notices.notices, std::vector<std::string>{told});
  }
}

TEST_F(DrawingCommands, AFailedRunOrNoNewDrawingLeavesTheViewAsItWas) {
  // Status 3: nothing is loaded and the program's own word is enough.
  Mode("exit3");
  main.action("mnDXF_Cot")->trigger();
  EXPECT_TRUE(ViewUnchanged());
  EXPECT_TRUE(notices.notices.empty());
  // Status 0 without a drawing, a broken drawing, and an older drawing the
  // program left alone: the message and the view as it was.
  const std::string drawing = (models / "house_cot.dxf").string();
  for (const char* mode : {"nothing", "broken", "nothing"}) {
    SCOPED_TRACE(mode);
    notices.notices.clear();
    Mode(mode);
    main.action("mnDXF_Cot")->trigger();
    EXPECT_TRUE(ViewUnchanged());
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin " + drawing});
  }
}

TEST_F(DrawingCommands, TheFrameDrawingHandsOverEachFramesCommandFile) {
  Model& m = GlobalModel();
  // Without frame parameters only the view kind changes.
  m.ViewKind = 4;
  main.action("mnDXF_Khung")->trigger();
  EXPECT_EQ(m.ViewKind, 3);
  EXPECT_FALSE(fs::exists(work / "qixin.sys"));
  EXPECT_TRUE(ViewUnchanged());
  // One frame (XZ at Y = 0) with no members: its files are written and handed over.
  m.FrameSpecs.resize(2);
  m.FrameSpecs[1].PlaneKind = 3;
  // The steel factors as the frame parameters write them by default (1.00),
  // and the frame's data prepared as their OK prepares them: a frame with a
  // factor of 0 or less is refused before any file.
  m.FrameSpecs[1].BeamSteelFactor = m.FrameSpecs[1].ColumnSteelFactor = 1;
  PrepareFrameDrawingData(m);
  m.ViewKind = 4;
  main.action("mnDXF_Khung")->trigger();
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  EXPECT_EQ(Text(work / "qixin.sys"), (models / "house1.tsv").string() + "\r\n");
  for (const char* file : {"house1.slv", "house1.tkt", "house1.tsv", "house1.dxf"})
    EXPECT_TRUE(fs::exists(models / file)) << file;
  EXPECT_FALSE(ViewUnchanged());
  EXPECT_EQ(m.ViewKind, 3);
}

// Beams at 3 m in the planes Y = 0 and Y = 6 and one running across from
// Y = 0 to Y = 6; two joints near the plane Y = 6, 0.00005 and 0.0002 off.
TEST_F(DrawingCommands, FrameParametersShowOnlyThePlanesElementsAndMarkItsJoints) {
  Model& m = GlobalModel();
  m.LengthUnit = 1;
  auto joint = [&m](float x, float y, float z) {
    KNode n;
    n.Number = static_cast<std::uint32_t>(m.Nodes.size());
    n.X = x, n.Y = y, n.Z = z;
    return static_cast<std::uint32_t>(m.AppendNode(n));
  };
  auto bar = [&m](std::uint32_t i, std::uint32_t j) {
    Kpt e;
    e.Number = static_cast<std::uint32_t>(m.Elements.size());
    e.JointI = i, e.JointJ = j;
    return m.AppendElement(e);
  };
  const std::uint32_t a0 = joint(0, 0, 3), b0 = joint(6, 0, 3), a6 = joint(0, 6, 3), b6 = joint(6, 6, 3);
  const std::uint32_t near = joint(12, 6.00005f, 3), off = joint(12, 6.0002f, 3);
  m.GridLinesY = {Kluoi{}, {"1", 0}, {"2", 6}};
  m.GridLinesX = {Kluoi{}, {"A", 0}, {"B", 6}};
  const std::size_t inPlane = bar(a6, b6), other = bar(a0, b0), across = bar(a0, a6), nearEnd = bar(b6, near);
  WhenModalShown<TfrmthamsoKhung>([](TfrmthamsoKhung* d) {
    d->cbvt1()->setCurrentIndex(1);  // Y = 6 on the XZ plane it opens on
    d->SpeedButton1()->click();
  });
  main.action("mnTsKhung_Khung")->trigger();
  EXPECT_EQ(m.ViewKind, 4);
  EXPECT_EQ(m.ViewPlane, kViewXZ);
  EXPECT_EQ(m.Elements[inPlane].HiddenByRegion, 0);
  for (std::size_t hidden : {other, across, nearEnd}) EXPECT_EQ(m.Elements[hidden].HiddenByRegion, 1) << hidden;
  EXPECT_EQ(m.Nodes[a6].InFrame, 1);
  EXPECT_EQ(m.Nodes[near].InFrame, 1);
  EXPECT_EQ(m.Nodes[off].InFrame, 0);
  EXPECT_EQ(m.Nodes[a0].InFrame, 0);
  // The joints of the plane carry X and Z as their in-plane coordinates.
  EXPECT_EQ(m.Nodes[b6].PlaneU, 6);
  EXPECT_EQ(m.Nodes[b6].PlaneV, 3);
}

}  // namespace
}  // namespace zeb
