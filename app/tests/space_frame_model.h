#pragma once

// The space frame the end-to-end tests solve with our own engine, open,
// combine and design: its SAP2000 7.42 text model in any units, the engine
// as the program binds it, and the columns' design data.

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/model.h"
#include "core/notice.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb::spaceframe {

using AnlSapFileFn = bool (*)(const char*);

inline AnlSapFileFn Engine() {
  static void* lib = dlopen(ZEB_SOLVERHOST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  return lib != nullptr ? reinterpret_cast<AnlSapFileFn>(dlsym(lib, "AnlSapFile")) : nullptr;
}

struct Units {
  const char* system;   // the SYSTEM line's words
  const char* project;  // the project file's DONVI=
  int length, force;
  double perM, perT;
};

inline std::string Num(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

// One bay each way (4 m along X, 5 m along Y), one storey of 3 m: columns
// 1-4 fixed at their feet (joints 1-4) and 30 x 30 cm, beams 5-8 between
// the column heads (joints 5-8) with both ends free to turn about both of
// their bending axes. Every head takes 1 T along X, 2 T along Y and 10 T
// down. The four heads move alike, so no beam takes a force and every
// column is a cantilever: at its foot N = -10 T, about the axis across X
// (M33, local 2 being X for a vertical member) 1 x 3 = 3 T.m, about the
// axis across Y (M22) 2 x 3 = 6 T.m; at its head no moment. Written in `u`.
inline std::string SpaceFrame(const Units& u) {
  auto L = [&](double m) { return Num(m * u.perM); };
  auto F = [&](double t) { return Num(t * u.perT); };
  std::string s = std::string("SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  ") + u.system + "  PAGE=SECTIONS\n\nJOINT\n";
  const double xy[4][2] = {{0, 0}, {4, 0}, {4, 5}, {0, 5}};
  for (int k = 0; k < 8; ++k) {
    s += " " + std::to_string(k + 1) + " X=" + L(xy[k % 4][0]) + " Y=" + L(xy[k % 4][1]) + " Z=" + L(k < 4 ? 0 : 3) +
         "\n";
  }
  s += "\nRESTRAINT\n";
  for (int k = 1; k <= 4; ++k) s += "  ADD=" + std::to_string(k) + "  DOF=U1,U2,U3,R1,R2,R3\n";
  s += "PATTERN\nNAME=DEFAULT\n\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" +
       Num(2650000 * u.perT / (u.perM * u.perM)) + "  U=0.2  A=0\n\n";
  s += "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=" + L(0.3) + "," + L(0.3) + "\nNAME=DAM MAT=CONC SH=R T=" + L(0.4) +
       "," + L(0.2) + "\n\nFRAME\n";
  for (int k = 1; k <= 4; ++k) s += std::to_string(k) + " J=" + std::to_string(k) + "," + std::to_string(k + 4) + " SEC=COT NSEG=2 ANG=0\n";
  for (int k = 5; k <= 8; ++k) {
    s += std::to_string(k) + " J=" + std::to_string(k) + "," + std::to_string(k == 8 ? 5 : k + 1) +
         " SEC=DAM NSEG=2 ANG=0 IREL=R2,R3 JREL=R2,R3\n";
  }
  s += "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\nTYPE=FORCE\n";
  for (int k = 5; k <= 8; ++k) s += "ADD=" + std::to_string(k) + "  UX=" + F(1) + " UY=" + F(2) + " UZ=" + F(-10) + "\n";
  s += "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";
  return s;
}

// The tables the design reads, built in, and the design data of every
// column: 250# (grade 3), AII bars, AI stirrups, covers of 3 cm given in the
// model's length (`cover`), cantilevers.
inline void GiveColumnsDesignData(Model& model, float cover) {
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
    c.CoverA1 = c.CoverA2 = cover;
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
}

// Opens the SAP2000 text model at `modelPath` into `model` as the program
// opens it beside the project file at `projectPath`, back in the working
// folder it was in before.
inline OpeningResult OpenWithProject(Model& model, const std::filesystem::path& modelPath,
                                     const std::filesystem::path& projectPath) {
  const std::filesystem::path start = std::filesystem::current_path();
  ModelOpeningSteps steps;
  steps.readProjectInfo = [projectPath](Model& m, int kind) { ReadProjectInfo(m, projectPath, kind); };
  steps.readProjectBlocks = [projectPath](Model& m) { ReadCombinationBlock(m, projectPath); };
  const OpeningResult opened = Moteptin(model, modelPath.string(), kSourceSap2000Text, steps);
  std::filesystem::current_path(start);
  return opened;
}

}  // namespace zeb::spaceframe
