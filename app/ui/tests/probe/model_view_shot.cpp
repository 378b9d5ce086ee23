// Pictures of the main window with a small model drawn, to look at the model
// view as a user sees it: model_view_shot <folder>. Writes 3d.png (the space
// view with names), xz.png (the frame on axis A with its names turned),
// selected.png (the columns selected) and region.png (one floor). With a
// model file and its kind (the File > Open filter's position + 1, 4 for a
// SAP2000 7.42 text model) it opens that model through the File menu's
// opening first and writes opened.png: the main window with its commands
// set up as zeb sets them up, the README's picture. Then the result views
// of the same frame designed by hand: rc_*.png, steel.png, slabs*.png and
// slabs_xy.png, rc_xz.png and foundation_*.png.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <vector>
#include <cstdlib>

#include "app/model_view.h"
#include "app/ui/file_dialog.h"
#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/progress_window.h"
#include "app/ui/report_window.h"
#include "app/ui/startup.h"
#include "core/model.h"
#include "core/progress.h"

namespace {

// Three bays by two, three storeys, with the floor slabs.
void BuildModel(zeb::Model& m) {
  m.LengthUnit = zeb::kLengthM;
  auto joint = [&m](float x, float y, float z) {
    zeb::KNode n;
    n.Number = static_cast<std::uint32_t>(m.NodeCount() + 1);
    n.X = x, n.Y = y, n.Z = z;
    return static_cast<std::uint32_t>(m.AppendNode(n, 0));
  };
  const float xs[] = {0, 6, 12, 18}, ys[] = {0, 5, 10}, zs[] = {0, 3.6f, 7.2f, 10.8f};
  std::uint32_t at[4][3][4];
  for (int k = 0; k < 4; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i) at[i][j][k] = joint(xs[i], ys[j], zs[k]);
  auto bar = [&m](std::uint32_t a, std::uint32_t b) {
    zeb::Kpt el;
    el.Number = static_cast<std::uint32_t>(m.ElementCount() + 1);
    el.JointI = a, el.JointJ = b;
    m.AppendElement(el, 0);
  };
  for (int k = 1; k < 4; ++k) {
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 4; ++i) bar(at[i][j][k - 1], at[i][j][k]);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) bar(at[i][j][k], at[i + 1][j][k]);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 4; ++i) bar(at[i][j][k], at[i][j + 1][k]);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) {
        zeb::KShell sh;
        sh.Number = static_cast<std::uint32_t>(100 + m.ShellCount() + 1);
        sh.CornerCount = 4;
        sh.Corners = {0, at[i][j][k], at[i + 1][j][k], at[i + 1][j + 1][k], at[i][j + 1][k]};
        m.AppendShell(sh, 0);
      }
  }
  m.GridLinesX = {zeb::Kluoi{}, {"1", 0}, {"2", 6}, {"3", 12}, {"4", 18}};
  m.GridLinesY = {zeb::Kluoi{}, {"A", 0}, {"B", 5}, {"C", 10}};
  m.GridLinesZ = {zeb::Kluoi{}, {"", 0}, {"", 3.6f}, {"", 7.2f}, {"", 10.8f}};
  m.BarDisplay = {1, 1, 0, 0};
  m.PlateDisplay = {1, 1, 0, 0};
}

// Results filled by hand, as a design would leave them: steel areas on
// the beams and columns, steel check stresses, slab bars, and foundations
// (pile caps and pad footings, tie beams between the ground joints,
// boreholes).
void DesignByHand(zeb::Model& m) {
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    zeb::Kpt& el = m.Elements[i];
    const zeb::KNode& a = m.Nodes[el.JointI];
    const zeb::KNode& b = m.Nodes[el.JointJ];
    const bool column = a.X == b.X && a.Y == b.Y;
    const float length = std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z);
    el.MemberKind = column ? zeb::kMemberColumn : zeb::kMemberBeam;
    el.StationCount = 3;
    el.Length = length;
    el.Positions = {0, 0, length / 2, length};
    el.Sections.assign(4, zeb::KSection{});
    el.RcResults->StationResults.assign(4, zeb::StationDesignResult{});
    el.RcResults->StationResults2.assign(4, zeb::StationDesignResult{});
    el.SteelResults->SteelMaxSigma.assign(4, 0);
    el.SteelResults->SteelMaxTau.assign(4, 0);
    for (std::size_t s = 1; s <= 3; ++s) {
      zeb::StationDesignResult& r = el.RcResults->StationResults[s];
      const float k = static_cast<float>(i % 7) + static_cast<float>(s);
      r.AsA1 = s == 2 ? 8.5f + k : 2.26f;
      r.AsA2 = s == 2 ? 2.26f : 10.2f + k;
      r.ColAsA1 = 6.28f + k, r.ColAsA2 = 4.02f + k;
      el.RcResults->StationResults2[s].ColAsA1 = 3.1f + k;
      el.RcResults->StationResults2[s].ColAsA2 = 3.3f + k;
      el.SteelResults->SteelMaxSigma[s] = 1200.0f * (column ? 14 : 18) + 500.0f * k;
      el.SteelResults->SteelMaxTau[s] = 4000.0f + 300.0f * k;
      el.Sections[s].PASS = (i % 5 == 0 && s == 2) ? 0 : 1;
    }
  }
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
    zeb::KShell& sh = m.Shells[i];
    sh.ShellKind = zeb::kShellSlab;
    sh.BarDiameter1 = 10, sh.BarDiameter2 = 8;
    for (int c = 1; c <= 4; ++c) {
      sh.CornerResults[c].AsBot1 = 3.5f + static_cast<float>(i % 3);
      sh.CornerResults[c].AsBot2 = 2.5f;
    }
  }
  // Foundations on the ground joints, tie beams along X between them.
  m.PileTypes = {zeb::Kcoc{}, zeb::Kcoc{}};
  m.PileTypes[1].Size = 0.3f;
  m.Foundations = {zeb::KMong{}};
  std::vector<std::uint32_t> ground;
  for (std::size_t n = 1; n <= m.NodeCount(); ++n)
    if (m.Nodes[n].Z == 0) ground.push_back(static_cast<std::uint32_t>(n));
  for (std::uint32_t n : ground) {
    zeb::KMong fd;
    fd.Joint = static_cast<std::int32_t>(n);
    fd.CentreX = m.Nodes[n].X, fd.CentreY = m.Nodes[n].Y;
    fd.ColumnBlocks.resize(2);
    fd.ColumnBlocks[1].BlockSize1 = 0.3f, fd.ColumnBlocks[1].BlockSize2 = 0.5f;
    for (int row = 1; row <= zeb::kFoundationSlots; ++row)
      fd.ReactionRows[static_cast<std::size_t>(row)] = {1.2f * row, 0.8f * row, -35.5f - row, 2.1f, 3.4f, 0.2f};
    if (m.Nodes[n].Y == 5) {
      fd.FoundationKind = zeb::kFoundationPad;
      fd.PlanSizeX = 1.8f, fd.PlanSizeY = 1.4f;
    } else {
      fd.FoundationKind = zeb::kFoundationPileCap;
      fd.PileTypeIndex = 1;
      fd.PlanSizeX = fd.PlanSizeY = 1.5f;
      fd.Piles.resize(5);
      for (int k = 1; k <= 4; ++k) {
        zeb::PileRow& pile = fd.Piles[static_cast<std::size_t>(k)];
        pile.Number = static_cast<std::uint16_t>(k);
        pile.X = (k % 2 ? -0.45f : 0.45f), pile.Y = (k <= 2 ? -0.45f : 0.45f);
        pile.Reactions.fill(20.0f + 2.5f * static_cast<float>(k));
      }
    }
    m.Foundations.push_back(fd);
  }
  m.TieBeams = {zeb::KDamGiang{}};
  for (std::size_t a = 0; a + 1 < ground.size(); ++a) {
    if (m.Nodes[ground[a]].Y != m.Nodes[ground[a + 1]].Y) continue;
    zeb::Kpt el;
    el.Number = static_cast<std::uint32_t>(900 + a);
    el.JointI = ground[a], el.JointJ = ground[a + 1];
    el.MemberKind = zeb::kMemberTieBeam;
    zeb::KDamGiang tie;
    tie.Element = static_cast<std::uint32_t>(m.AppendElement(el, 0));
    m.TieBeams.push_back(tie);
  }
  m.Boreholes = {zeb::Kmkcl{}, zeb::Kmkcl{}, zeb::Kmkcl{}};
  m.Boreholes[1].Name = "HK1", m.Boreholes[1].PlanX = 3, m.Boreholes[1].PlanY = 2.5f;
  m.Boreholes[2].Name = "HK2", m.Boreholes[2].PlanX = 15, m.Boreholes[2].PlanY = 7.5f;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zeb::ApplyNumberConventions();
  zeb::UseProgramFont();
  if (argc < 2) return 2;
  const QDir out(QString::fromLocal8Bit(argv[1]));
  zeb::TfrmMain main;
  zeb::TfrmHTMoGhi fileDialog(&main);
  zeb::TForm3 report;
  zeb::Tfrmtiendo progress(&main);
  zeb::SetProgressSink(&progress);
  main.setLongLivedWindows(&fileDialog, &report, &progress);
  zeb::InstallMainWindowCommands(main);
  if (QScreen* screen = QGuiApplication::primaryScreen()) main.setGeometry(screen->availableGeometry());
  main.showMaximized();
  int failures = 0;
  auto shot = [&](const char* name) {
    QApplication::processEvents();
    if (!main.grab().save(out.filePath(QString::fromLatin1(name)), "PNG")) ++failures;
  };
  QTimer::singleShot(200, [&] {
    if (argc > 3) {
      if (!zeb::OpenModel(main, QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]))) ++failures;
      shot("opened.png");
      std::fprintf(stderr, "elements %zu shells %zu nodes %zu figures %d entities %d unit %d bars %d\n",
                   zeb::GlobalModel().ElementCount(), zeb::GlobalModel().ShellCount(), zeb::GlobalModel().NodeCount(),
                   zeb::GlobalModel().ElementEntityCount, main.modelDocument().Count(), zeb::GlobalModel().LengthUnit,
                   zeb::GlobalModel().BarDisplay[1]);
    }
    zeb::GlobalModel() = zeb::Model{};
    BuildModel(zeb::GlobalModel());
    main.Ve();
    main.MnXem_3DClick();
    shot("3d.png");
    zeb::GlobalModel().ViewRangeFrom = zeb::GlobalModel().ViewRangeTo = 0;
    main.MnXem_XZClick();
    main.MnXem_extendClick();
    shot("xz.png");
    main.Ve();
    main.MnXem_3DClick();
    main.MnChon_Chon_ZClick();
    shot("selected.png");
    zeb::GlobalModel().ViewRangeFrom = zeb::GlobalModel().ViewRangeTo = 3.6f;
    zeb::HideOutsideRegion(zeb::GlobalModel(), zeb::kViewXY);
    main.Ve();
    main.MnXem_XYClick();
    main.MnXem_extendClick();
    shot("region.png");
    // The result views of a model designed by hand.
    zeb::Model& m = zeb::GlobalModel();
    zeb::ShowWholeModel(m, true, true);
    DesignByHand(m);
    m.ProblemKind = zeb::kProblemSpace;
    m.ForceUnit = zeb::kForceT;
    const struct {
      int kind, selector, code;
      bool largest;
      const char* name;
    } views[] = {{1, 1, zeb::kCode5574, false, "rc_bars.png"},    {1, 1, zeb::kCode5574, true, "rc_largest.png"},
                 {1, 3, zeb::kCode5574, false, "rc_columns.png"}, {2, 1, zeb::kCodeSteel, false, "steel.png"},
                 {3, 1, zeb::kCode5574, false, "slabs.png"},      {3, 3, zeb::kCode5574, false, "slabs_m22.png"},
                 {5, 1, zeb::kCode5574, false, "foundation_reactions.png"},
                 {6, 1, zeb::kCode5574, false, "foundation_piles.png"},
                 {6, 2, zeb::kCode5574, false, "foundation_pile_reactions.png"}};
    for (const auto& v : views) {
      m.ViewKind = static_cast<std::uint8_t>(v.kind);
      m.ResultSelector = static_cast<std::uint8_t>(v.selector);
      m.DesignCode = static_cast<std::uint8_t>(v.code);
      m.ShowLargestSteel = v.largest;
      main.Ve();
      if (v.kind >= 5) {
        main.MnXem_XYClick();  // the foundation plan seen from above
        main.MnXem_extendClick();
      } else {
        main.MnXem_3DClick();
      }
      shot(v.name);
    }
    // One floor's slab bars and the frame's steel areas, turned to the plane.
    m.ViewKind = 3;
    m.ResultSelector = 1;
    m.DesignCode = zeb::kCode5574;
    m.ShowLargestSteel = false;
    m.ViewRangeFrom = m.ViewRangeTo = 3.6f;
    zeb::HideOutsideRegion(m, zeb::kViewXY);
    main.Ve();
    main.MnXem_XYClick();
    main.MnXem_extendClick();
    shot("slabs_xy.png");
    m.ViewKind = 1;
    zeb::ShowWholeModel(m, true, true);
    m.ViewRangeFrom = m.ViewRangeTo = 0;
    zeb::HideOutsideRegion(m, zeb::kViewXZ);
    main.Ve();
    main.MnXem_XZClick();
    main.MnXem_extendClick();
    shot("rc_xz.png");
    app.exit(failures);
  });
  const int code = app.exec();
  zeb::SetModelRedraw(nullptr);
  zeb::SetProgressSink(nullptr);
  return code;
}
