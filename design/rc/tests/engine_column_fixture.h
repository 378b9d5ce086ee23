#pragma once

// One column of a plane frame (X-Z) written as a SAP2000 text model in the
// engineer's units, analysed by our own engine (the run AnlSapFile makes),
// opened with a project file as the main window opens it, combined, its code
// chosen as the model-information dialog chooses it, given its design data
// through the column dialog's form and designed by the design run.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/design_data_input.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/rc_test_support.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"
#include "solverhost/sap_engine_run.h"

namespace zeb::engine_column {

namespace fs = std::filesystem;

// The column: joint 1 at the origin, joint 2 `length` m above it, `segments`
// segments (stations every length / segments); a section b (across the
// frame) x h (in the frame's plane), m. At the foot it is held in U1 and U3,
// and `footFixed` also in R2; at the head held in U1, and `headFixed` also
// in R2. Out of the frame's plane everything is held. One load case,
// dead load factor 1: at the head `headX`, `headZ` (T; Z up), and a point
// load `midX` (T) across the column at mid-height.
struct ColumnCase {
  double b = 0.3, h = 0.3, length = 3.6;
  int segments = 4;
  bool footFixed = false, headFixed = false;
  bool headFree = false;  // the head not held along X (a cantilever)
  double headX = 0, headZ = 0, midX = 0;
  // A space model: joints 3 and 4 held in every direction, off any one line
  // in plan with the column, make the model a space one; the column is then free to turn about both
  // axes at its ends (held only about its own), and `midY` (T) pushes it
  // along Y at mid-height.
  bool space = false;
  double midY = 0;
  // Where along the column (a share of its length from its foot) `midX`
  // and `midY` push it: at mid-height unless given.
  double atX = 0.5, atY = 0.5;
  bool round = false;  // a solid round section of diameter h
  const char* unit = "m";  // "m", "cm" or "mm": the length unit the model is written in
};

inline double PerMetre(const std::string& unit) { return unit == "cm" ? 100 : unit == "mm" ? 1000 : 1; }

inline std::string ColumnModelText(const ColumnCase& c) {
  const double u = PerMetre(c.unit);
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=" << c.unit << "  FORCE=Ton  PAGE=SECTIONS\n\n"
    << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=" << c.length * u << "\n";
  if (c.space) t << " 3 X=" << u << " Y=0 Z=0\n 4 X=0 Y=" << u << " Z=0\n";
  t << "\nRESTRAINT\n";
  if (c.space) {
    t << "  ADD=1  DOF=U1,U2,U3,R3\n  ADD=2  DOF=U1,U2,R3\n  ADD=3  DOF=U1,U2,U3,R1,R2,R3\n"
      << "  ADD=4  DOF=U1,U2,U3,R1,R2,R3\n";
  } else {
    t << "  ADD=1  DOF=U1,U2,U3,R1," << (c.footFixed ? "R2," : "") << "R3\n"
      << "  ADD=2  DOF=" << (c.headFree ? "" : "U1,") << "U2,R1," << (c.headFixed ? "R2," : "") << "R3\n";
  }
  t
    << "\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" << 2650000 / (u * u) << "  U=0.2  A=0\n\n"
    << "FRAME SECTION\nNAME=COT MAT=CONC ";
  if (c.round) {
    t << "SH=P T=" << c.h * u << "\n\n";
  } else {
    t << "SH=R T=" << c.h * u << "," << c.b * u << "\n\n";
  }
  t << "FRAME\n1 J=1,2 SEC=COT NSEG=" << c.segments << " ANG=0\n\n"
    << "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\n";
  if (c.headX != 0 || c.headZ != 0) t << "TYPE=FORCE\nADD=2  UX=" << c.headX << " UZ=" << c.headZ << "\n";
  if (c.atX == c.atY && (c.midX != 0 || c.midY != 0))
    t << "TYPE=CONCENTRATED SPAN\nADD=1  RD=" << c.atX << "  UX=" << c.midX << " UY=" << c.midY << "\n";
  if (c.atX != c.atY && c.midX != 0) t << "TYPE=CONCENTRATED SPAN\nADD=1  RD=" << c.atX << "  UX=" << c.midX << "\n";
  if (c.atX != c.atY && c.midY != 0) t << "TYPE=CONCENTRATED SPAN\nADD=1  RD=" << c.atY << "  UY=" << c.midY << "\n";
  t << "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";
  return t.str();
}

// The project file: the one load case is dead load, factor 1 everywhere.
inline const char* const kProject = "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1.00,1.00,1.00,1.00\r\nKETTHUC\r\n";

// The analysed, opened and combined model; the design data given and the
// run made by Design().
struct ColumnRun {
  readertest::TempFolder folder;
  Model model;
  std::vector<std::string> notices;  // of the design run
  bool ok = false;
};

// Analyses, opens and combines the model `text` (of `problemKind`) with the
// project file `project`; false (with a failure told) when a step fails.
inline void AnalyseAndCombineText(const std::string& text, int problemKind, ColumnRun& run,
                                  const std::string& project = kProject) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const fs::path modelPath = run.folder.Write("COT.S2K", text);
  const fs::path projectPath = run.folder.Write("COT.ths", project);
  ASSERT_TRUE(RunSapEngine(modelPath.string()));
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const fs::path start = fs::current_path();
  Model& model = run.model;
  model.WorkingDir = run.folder.path().string();
  model.ReadFramesSwitch = true;
  ModelOpeningSteps steps;
  steps.readProjectInfo = [projectPath](Model& m, int kind) { ReadProjectInfo(m, projectPath, kind); };
  steps.readProjectBlocks = [projectPath](Model& m) { ReadCombinationBlock(m, projectPath); };
  const OpeningResult opened = Moteptin(model, modelPath.string(), kSourceSap2000Text, steps);
  fs::current_path(start);
  ASSERT_TRUE(opened.opened());
  ASSERT_EQ(model.ProblemKind, problemKind);
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
  ASSERT_TRUE(CombineElementForces(model));
  run.ok = true;
}

inline void AnalyseAndCombine(const ColumnCase& c, ColumnRun& run) {
  AnalyseAndCombineText(ColumnModelText(c), c.space ? kProblemSpace : kProblemPlane, run);
}

// The code as the model-information dialog sets it, then the column dialog's
// form (its defaults under that code and unit, changed by `edit`) given to
// the column, and the design run.
// With `beam` the member is given the beam dialog's form instead.
template <class Edit>
inline void Design(ColumnRun& run, int code, Edit edit, bool beam = false) {
  Model& model = run.model;
  model.DesignCode = static_cast<std::uint8_t>(code);
  RcFrameForm form = beam ? BeamFormDefaults(code, model.LengthUnit) : ColumnFormDefaults(code, model.LengthUnit);
  edit(form);
  ASSERT_TRUE((beam ? ReadBeamForm(form, model.ElementBuffer) : ReadColumnForm(form, model.ElementBuffer)).ok());
  model.Elements[1].Selected = 1;
  ASSERT_EQ(ApplyElementDesignData(model, beam ? kMemberBeam : kMemberColumn, kDesignConcrete,
                                   beam ? kConcreteBeamFields : kConcreteColumnFields),
            1u);
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(DesignConcreteFrameMembers(model));
  run.notices = notices.notices;
}

}  // namespace zeb::engine_column
