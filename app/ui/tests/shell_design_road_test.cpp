// A floor slab the way an engineer takes it: a SAP2000 7.42 text model
// analysed by our engine, opened with File > Open, its shells given slab
// data, then Design > Slabs and walls, which combines first. Once in metres
// and tonnes, once in centimetres and kilograms.

#include <gtest/gtest.h>

#include <QAction>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ui/combination_menu.h"
#include "app/ui/design_menu.h"
#include "app/ui/file_menu.h"
#include "app/ui/main_window.h"
#include "app_environment.h"
#include "combination/combination_input.h"
#include "combination/ui/options_dialog.h"
#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/materials.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/engine_library.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing_support::FreshFolder;
using testing_support::WhenModalShown;

constexpr int kDivisions = 12;  // 0.5 m shells over the 6 m span

long Joint(int i, int j) { return 1 + i + (kDivisions + 1L) * j; }

// A 6 x 6 m slab 0.15 m thick, simply supported on its four edges (the
// membrane held at two corners), E 2.65e6 T/m2, nu 0.2, no self-weight,
// under 1.5 T/m2 downward (the factored load). `metre` is the model's
// length unit in metres, `tonne` its force unit in tonnes. Shells list their
// corners as SAP2000 does: j3 above j1.
std::string SlabModel(const char* length, const char* force, double metre, double tonne) {
  const double span = 6 / metre, stress = 1 / tonne * metre * metre;
  std::ostringstream m;
  m.precision(12);
  m << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=" << length << "  FORCE=" << force << "  PAGE=SECTIONS\n\nJOINT\n";
  for (int j = 0; j <= kDivisions; ++j)
    for (int i = 0; i <= kDivisions; ++i)
      m << Joint(i, j) << " X=" << span * i / kDivisions << " Y=" << span * j / kDivisions << " Z=0\n";
  m << "\nRESTRAINT\n";
  for (int j = 0; j <= kDivisions; ++j)
    for (int i = 0; i <= kDivisions; ++i) {
      const bool edge = i == 0 || j == 0 || i == kDivisions || j == kDivisions;
      if (!edge) continue;
      std::string dof = "U3";
      if (i == 0 && j == 0) dof += ",U1,U2,R3";
      if (i == kDivisions && j == 0) dof += ",U2";
      m << "ADD=" << Joint(i, j) << " DOF=" << dof << "\n";
    }
  m << "\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" << 2.65e6 * stress << "  U=0.2  A=0\n\n"
    << "SHELL SECTION\nNAME=SAN  MAT=CONC  TYPE=SHELL  TH=" << 0.15 / metre << "\n\nSHELL\n";
  long n = 0;
  for (int j = 0; j < kDivisions; ++j)
    for (int i = 0; i < kDivisions; ++i)
      m << ++n << " J=" << Joint(i, j) << "," << Joint(i + 1, j) << "," << Joint(i, j + 1) << ","
        << Joint(i + 1, j + 1) << " SEC=SAN\n";
  m << "\nLOAD\nNAME=Q  SW=0  CSYS=0\nTYPE=UNIFORM\n";
  for (long k = 1; k <= n; ++k) m << "ADD=" << k << " UZ=" << -1.5 * stress << "\n";
  m << "\nOUTPUT\n  ELEM=SHELL  TYPE=FORCE  LOAD=Q\nEND\n";
  return m.str();
}

struct Units {
  const char* name;
  const char* length;
  const char* force;
  double metre, tonne;  // one model unit in m and in T
};

// Centre steel by hand, 250# (Rn 110 kG/cm2), AII (Ra 2800 kG/cm2), a 2 cm,
// h0 = 15 - 2 = 13 cm, strip b = 100 cm:
//   the simply supported square plate's centre moment (series of the
//   plate equation, nu 0.2) M = 0.044203 q a2 = 0.044203 x 1.5 x 36
//   = 2.3870 T.m/m = 238700 kG.cm per metre;
//   alpha_m = 238700/(110 x 100 x 13^2) = 238700/1859000 = 0.12840;
//   zeta = (1 + sqrt(1 - 2 x 0.12840))/2 = (1 + 0.86209)/2 = 0.93105;
//   Fa = 238700/(2800 x 0.93105 x 13) = 238700/33890 = 7.043 cm2/m.
// The engine's centre moment on this mesh is within 1 % of the series
// below and 2 % above (its corners read its joint forces), so is the
// steel: 7.125 cm2/m.
constexpr double kCentreSteel = 7.043;

TEST(ShellDesignRoad, ASlabModelGoesFromItsTextFileToItsSteel) {
  HandleConcrete5574Table(GlobalEngineeringTables(), kTableDefaults);
  HandleConcrete356Table(GlobalEngineeringTables(), kTableDefaults);
  HandleRebarTable(GlobalEngineeringTables(), kTableDefaults);
  const Units units[] = {{"metres and tonnes", "m", "Ton", 1, 1}, {"centimetres and kilograms", "cm", "KGF", 0.01, 0.001}};
  std::string firstSlabFile;
  for (const Units& u : units) {
    SCOPED_TRACE(u.name);
    GlobalModel() = Model{};
    TfrmMain main;
    InstallCombinationMenu(main);
    InstallDesignMenu(main);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    const fs::path folder = fs::path(FreshFolder("shell_design_road").toStdString());
    const fs::path model = folder / "SAN.S2K";
    std::ofstream(model) << SlabModel(u.length, u.force, u.metre, u.tonne);
    const EngineCall engine = CallEngineLibrary(ZEB_SOLVERHOST_LIBRARY, model);
    ASSERT_TRUE(engine.Loaded) << engine.Fault;
    ASSERT_TRUE(engine.Succeeded) << FirstEngineLogFault(model);

    ASSERT_TRUE(OpenModel(main, QString::fromStdString(model.string()), kSourceSap2000Text));
    Model& m = GlobalModel();
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    ASSERT_EQ(m.ShellCount(), std::size_t(kDivisions * kDivisions));
    ASSERT_EQ(m.LoadCaseCount, 1);
    m.LoadCases[1].TypeCode = 1;  // permanent, taken once: the load is factored
    m.LoadCases[1].BasicMainFactor = m.LoadCases[1].BasicSecondaryFactor = 1;
    m.LoadCases[1].SpecialMainFactor = m.LoadCases[1].SpecialSecondaryFactor = 1;
    m.CombinationInputMode = kInputByLoadCaseNames;
    m.DesignCode = kCode5574;
    const double cm = 0.01 / u.metre;
    for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
      KShell& s = m.Shells[i];
      s.ShellKind = kShellSlab;
      s.HasDesignData = 1;
      s.CoverA1 = s.CoverA2 = static_cast<float>(2 * cm);
      s.ConcreteFactor = s.ConcreteFactor2 = 1;
      s.MainSteelGroup = 2;
      s.StirrupSteelGroup = 1;
      s.ConcreteGrade = 3;
      s.MinSteelRatio = 0.001f;
      s.BarDiameter1 = s.BarDiameter2 = 10;
    }
    ASSERT_NEAR(m.Shells[1].BendingThickness, 15 * cm, 1e-6 * cm);
    notices.notices.clear();

    WhenModalShown<TfrmToHopNL_ThongSo>([](TfrmToHopNL_ThongSo* d) { d->btketthucClick(); });
    main.action("MnThKe_ThkeTamVo")->trigger();
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    EXPECT_TRUE(m.ForcesCombined);

    // Every corner at the centre joint, in both directions.
    const long centre = Joint(kDivisions / 2, kDivisions / 2);
    int corners = 0;
    for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
      const KShell& s = m.Shells[i];
      for (int c = 1; c <= 4; ++c) {
        if (m.Nodes[s.Corners[static_cast<std::size_t>(c)]].Number != centre) continue;
        ++corners;
        const ShellCornerResult& r = s.CornerResults[static_cast<std::size_t>(c)];
        // The corners take the moment the shells' joint forces carry to
        // them, varying linearly along each edge: at the crest of the
        // moment that reads up to L^2/6 of its curvature above it (for
        // M = Mc (1 - (pi y / a)^2 / 2), 2.387 x (pi/6)^2 / 2 x 0.5^2 / 6 =
        // 0.014, 0.6 %, beside the mesh's own 1 %): the steel lies within
        // 1 % below and 2 % above.
        EXPECT_GE(r.AsBot1, 0.99 * kCentreSteel) << "shell " << s.Number;
        EXPECT_LE(r.AsBot1, 1.02 * kCentreSteel) << "shell " << s.Number;
        EXPECT_GE(r.AsBot2, 0.99 * kCentreSteel) << "shell " << s.Number;
        EXPECT_LE(r.AsBot2, 1.02 * kCentreSteel) << "shell " << s.Number;
        EXPECT_NEAR(r.AsTop1, 1.3, 1e-3);  // the minimum 0.001 x 100 x 13
      }
    }
    EXPECT_EQ(corners, 4);
    std::string slabFile;
    ASSERT_TRUE(ReadFileText(folder / "SAN.tsn", slabFile));
    if (firstSlabFile.empty()) firstSlabFile = slabFile;
    // The same steel and the same moments in the headings' T.m/m.
    EXPECT_EQ(slabFile, firstSlabFile);
    GlobalModel() = Model{};
  }
}

}  // namespace
}  // namespace zeb
