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
#include "app/tests/space_frame_model.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

using spaceframe::AnlSapFileFn;
using spaceframe::Engine;

// The frame in metres and tonnes, its unit words as the program writes them.
const std::string kSpaceFrame =
    spaceframe::SpaceFrame({"LENGTH=m  FORCE=Ton", "T,M", kLengthM, kForceT, 1, 1});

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
  Model model;
  model.WorkingDir = folder.path().string();
  model.ReadFramesSwitch = true;
  model.ProblemKind = kProblemPlane;  // the model before was a plane frame
  model.DesignCode = kCode5574;
  const OpeningResult opened = spaceframe::OpenWithProject(model, modelPath, projectPath);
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
  spaceframe::GiveColumnsDesignData(model, 0.03f);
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
