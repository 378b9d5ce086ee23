// A space frame written as a SAP2000 7.42 text model, analysed by our own
// engine (AnlSapFile, loaded from libsolverhost.so as the program binds it),
// opened, combined and designed as an engineer does it.

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

using AnlSapFileFn = bool (*)(const char*);

AnlSapFileFn Engine() {
  static void* lib = dlopen(ZEB_SOLVERHOST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  return lib != nullptr ? reinterpret_cast<AnlSapFileFn>(dlsym(lib, "AnlSapFile")) : nullptr;
}

// One bay each way (4 m along X, 5 m along Y), one storey of 3 m: columns 1-4
// fixed at their feet (joints 1-4) and 30 x 30 cm, beams 5-8 between the
// column heads (joints 5-8) with both ends free to turn about both of their
// bending axes. Every head takes 1 T along X, 2 T along Y and 10 T down.
// The four heads move alike, so no beam takes a force and every column is a
// cantilever: at its foot N = -10 T, about the axis across X (M33, local 2
// being X for a vertical member) 1 x 3 = 3 Tm, about the axis across Y (M22)
// 2 x 3 = 6 Tm; at its head no moment.
const char* const kSpaceFrame =
    "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n"
    "JOINT\n"
    " 1 X=0 Y=0 Z=0\n 2 X=4 Y=0 Z=0\n 3 X=4 Y=5 Z=0\n 4 X=0 Y=5 Z=0\n"
    " 5 X=0 Y=0 Z=3\n 6 X=4 Y=0 Z=3\n 7 X=4 Y=5 Z=3\n 8 X=0 Y=5 Z=3\n\n"
    "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n  ADD=2  DOF=U1,U2,U3,R1,R2,R3\n"
    "  ADD=3  DOF=U1,U2,U3,R1,R2,R3\n  ADD=4  DOF=U1,U2,U3,R1,R2,R3\n"
    "PATTERN\nNAME=DEFAULT\n\n"
    "MATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=2650000  U=0.2  A=0\n\n"
    "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=0.3,0.3\nNAME=DAM MAT=CONC SH=R T=0.4,0.2\n\n"
    "FRAME\n"
    "1 J=1,5 SEC=COT NSEG=2 ANG=0\n2 J=2,6 SEC=COT NSEG=2 ANG=0\n"
    "3 J=3,7 SEC=COT NSEG=2 ANG=0\n4 J=4,8 SEC=COT NSEG=2 ANG=0\n"
    "5 J=5,6 SEC=DAM NSEG=2 ANG=0 IREL=R2,R3 JREL=R2,R3\n6 J=6,7 SEC=DAM NSEG=2 ANG=0 IREL=R2,R3 JREL=R2,R3\n"
    "7 J=7,8 SEC=DAM NSEG=2 ANG=0 IREL=R2,R3 JREL=R2,R3\n8 J=8,5 SEC=DAM NSEG=2 ANG=0 IREL=R2,R3 JREL=R2,R3\n"
    "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\nTYPE=FORCE\n"
    "ADD=5  UX=1 UY=2 UZ=-10\nADD=6  UX=1 UY=2 UZ=-10\nADD=7  UX=1 UY=2 UZ=-10\nADD=8  UX=1 UY=2 UZ=-10\n"
    "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";

// The project file says nothing of the problem kind: the joints tell it.
// The one load case is dead load, factor 1 in every combination.
const char* const kProject = "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1.00,1.00,1.00,1.00\r\nKETTHUC\r\n";

TEST(SpaceFrameDesign, ACornerColumnIsCombinedAndDesignedInBothDirections) {
  const AnlSapFileFn anl = Engine();
  ASSERT_NE(anl, nullptr);
  TempFolder folder;
  const fs::path modelPath = folder.Write("KHUNG.S2K", kSpaceFrame);
  const fs::path projectPath = folder.Write("KHUNG.ths", kProject);
  ASSERT_TRUE(anl(modelPath.string().c_str()));

  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  const fs::path start = fs::current_path();
  Model model;
  model.WorkingDir = folder.path().string();
  model.ReadFramesSwitch = true;
  model.ProblemKind = kProblemPlane;  // the model before was a plane frame
  model.DesignCode = kCode5574;
  ModelOpeningSteps steps;
  steps.readProjectInfo = [projectPath](Model& m, int kind) { ReadProjectInfo(m, projectPath, kind); };
  steps.readProjectBlocks = [projectPath](Model& m) { ReadCombinationBlock(m, projectPath); };
  const OpeningResult opened = Moteptin(model, modelPath.string(), kSourceSap2000Text, steps);
  fs::current_path(start);
  ASSERT_TRUE(opened.opened());
  ASSERT_EQ(model.ProblemKind, kProblemSpace);
  EXPECT_EQ(model.ComponentCount, 6);

  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
  ASSERT_TRUE(CombineElementForces(model));

  // Column 1 at joint 1, the corner at the origin; station 1 is its foot.
  Kpt& column = model.Elements[1];
  ASSERT_GE(column.CombinedForces.size(), 2u);
  float m33 = 0, m22 = 0, n = 0;
  for (const ForceRow& row : column.CombinedForces[1]) {
    if (std::fabs(row[kM33]) > std::fabs(m33)) m33 = row[kM33];
    if (std::fabs(row[kM22]) > std::fabs(m22)) m22 = row[kM22];
    if (std::fabs(row[kN]) > std::fabs(n)) n = row[kN];
  }
  EXPECT_NEAR(std::fabs(m33), 3.0, 1e-3);  // 1 T x 3 m
  EXPECT_NEAR(std::fabs(m22), 6.0, 1e-3);  // 2 T x 3 m
  EXPECT_NEAR(n, -10.0, 1e-3);

  // Design data of every column: 250# (grade 3), AII bars, AI stirrups.
  EngineeringTables& tables = GlobalEngineeringTables();
  {
    ScopedNoticeRecorder quiet;
    tables.Folder = "/nonexistent-folder-for-tests";
    HandleConcrete5574Table(tables, kTableLoad);
    HandleRebarTable(tables, kTableLoad);
  }
  for (std::size_t e = 1; e <= 4; ++e) {
    Kpt& c = model.Elements[e];
    c.MemberKind = kMemberColumn;
    c.DesignKind = kDesignConcrete;
    c.CoverA1 = c.CoverA2 = 0.03f;
    c.StirrupDiameter = 8;
    c.StirrupLegs = 2;
    c.ConcreteFactor = c.ConcreteFactor2 = 1;
    c.MainSteelGroup = 2;
    c.StirrupSteelGroup = 1;
    c.ConcreteGrade = 3;
    c.MinSteelRatio = 0.001f;
    c.MinBarIndex = 3;
    c.MaxBarIndex = 10;
    c.BarArrangement = 1;
    c.LengthFactorX = c.LengthFactorY = 2;  // cantilevers
  }
  ASSERT_TRUE(DesignConcreteFrameMembers(model));
  ASSERT_TRUE(column.RcResults.Written());
  const KRcResults& r = *std::as_const(column.RcResults);
  ASSERT_GE(r.GoverningMomentA1.size(), 2u);
  ASSERT_GE(r.GoverningMoment2A1.size(), 2u);
  // The foot is designed for 3 Tm in the plane of M33 and 6 Tm in the plane
  // of M22, each with its 10 T.
  const float first = std::max(std::fabs(r.GoverningMomentA1[1]), std::fabs(r.GoverningMomentA2[1]));
  const float second = std::max(std::fabs(r.GoverningMoment2A1[1]), std::fabs(r.GoverningMoment2A2[1]));
  EXPECT_NEAR(first, 3.0, 1e-3);
  EXPECT_NEAR(second, 6.0, 1e-3);
  const StationDesignResult& plane1 = r.StationResults[1];
  const StationDesignResult& plane2 = r.StationResults2[1];
  // The same square section under twice the moment needs more steel.
  EXPECT_GT(plane2.ColAsA1 + plane2.ColAsA2, plane1.ColAsA1 + plane1.ColAsA2);
  EXPECT_GT(plane1.ColAsA1 + plane1.ColAsA2, 0);
}

}  // namespace
}  // namespace zeb
