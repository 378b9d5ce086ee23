#pragma once

// Shell models written as SAP2000 text models, analysed by our own engine
// (AnlSapFile from libsolverhost.so, as the program binds it), opened with
// their project file, combined (one group: the load case times 1.00),
// given design data through the dialogs' reading and designed by the
// shell run, in the unit system the model file declares.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/tests/engine_fixture.h"
#include "core/notice.h"
#include "core/sap_output_landmarks.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "design/rc/design_data_input.h"
#include "design/rc/shell_design.h"
#include "design/rc/tests/rc_test_support.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb::shell_engine {

namespace fs = std::filesystem;
using readertest::TempFolder;

using enginefixture::AnlSapFileFn;
using enginefixture::Engine;

// A unit system as the model file declares it; lengths and forces are
// written in it from metres and tonnes.
struct Units {
  const char* length;
  const char* force;
  int lengthCode, forceCode;
  double m() const { return LengthUnitFactor(kLengthM, lengthCode); }
  double T() const { return ForceUnitFactor(kForceT, forceCode); }
  // A cover of 0.025 m as an engineer types it in this unit.
  const char* cover;
};
inline const Units kUnits[] = {{"m", "Ton", kLengthM, kForceT, "0.025"},
                        {"cm", "KN", kLengthCm, kForceKn, "2.5"},
                        {"mm", "KN", kLengthMm, kForceKn, "25"}};

// 250# concrete, AII bars (Ra 2800 kG/cm2), t of the shells, covers 2.5 cm.
inline constexpr double kRa = 2800, kRn = 110, kCover = 2.5;

// The model's text: joints in metres, restraints, shells of thickness t,
// one load case of joint forces (T) or of a uniform load on the shells
// (T/m2), then written in the unit system.
struct ModelText {
  struct Joint {
    long number;
    double x, y, z;
    const char* restraint;  // nullptr: free
  };
  std::vector<Joint> joints;
  std::vector<std::array<long, 5>> shells;  // number, four joints
  std::vector<std::array<long, 4>> triangles;  // number, three joints
  std::vector<std::pair<long, std::array<double, 3>>> forces;
  double uniform = 0;  // T/m2 along -Z on every shell (on `slabs` alone when there are any)
  double t = 0.2;
  double nu = 0.2;
  // Shells of a second section slabT thick (the floors beside a wall).
  std::vector<std::array<long, 5>> slabs;
  double slabT = 0.15;
  // Frames (number, two joints) of a rectangular section depth x width m.
  std::vector<std::array<long, 3>> frames;
  double frameDepth = 0.8, frameWidth = 0.4;
  // Shells whose forces the analysis output then lacks (their blocks taken
  // out of it), as an output written for part of the model gives.
  std::vector<long> unreported;

  std::string Write(const Units& u) const {
    std::ostringstream o;
    o.precision(15);
    o << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=" << u.length << "  FORCE=" << u.force << "  PAGE=SECTIONS\n\n";
    o << "JOINT\n";
    for (const Joint& j : joints)
      o << j.number << " X=" << j.x * u.m() << " Y=" << j.y * u.m() << " Z=" << j.z * u.m() << "\n";
    o << "\nRESTRAINT\n";
    for (const Joint& j : joints)
      if (j.restraint) o << "ADD=" << j.number << " DOF=" << j.restraint << "\n";
    o << "\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" << 2650000 * u.T() / (u.m() * u.m())
      << "  U=" << nu << "  A=0\n\n";
    if (!frames.empty()) {
      o << "FRAME SECTION\nNAME=B MAT=CONC SH=R T=" << frameDepth * u.m() << "," << frameWidth * u.m()
        << "\n\nFRAME\n";
      for (const auto& f : frames) o << f[0] << " J=" << f[1] << "," << f[2] << " SEC=B NSEG=4 ANG=0\n";
      o << "\n";
    }
    o << "SHELL SECTION\nNAME=S  MAT=CONC  TYPE=SHELL  TH=" << t * u.m() << "\n";
    if (!slabs.empty()) o << "NAME=F  MAT=CONC  TYPE=SHELL  TH=" << slabT * u.m() << "\n";
    o << "\nSHELL\n";
    for (const auto& s : shells)
      o << s[0] << " J=" << s[1] << "," << s[2] << "," << s[3] << "," << s[4] << " SEC=S\n";
    for (const auto& s : slabs)
      o << s[0] << " J=" << s[1] << "," << s[2] << "," << s[3] << "," << s[4] << " SEC=F\n";
    for (const auto& s : triangles) o << s[0] << " J=" << s[1] << "," << s[2] << "," << s[3] << " SEC=S\n";
    o << "\nLOAD\nNAME=TINH  SW=0  CSYS=0\n";
    if (!forces.empty()) {
      o << "TYPE=FORCE\n";
      for (const auto& [joint, f] : forces)
        o << "ADD=" << joint << " UX=" << f[0] * u.T() << " UY=" << f[1] * u.T() << " UZ=" << f[2] * u.T() << "\n";
    }
    if (uniform != 0 && !slabs.empty()) {
      o << "TYPE=UNIFORM\n";
      for (const auto& s : slabs) o << "ADD=" << s[0] << " UZ=" << -uniform * u.T() / (u.m() * u.m()) << "\n";
    } else if (uniform != 0) {
      o << "TYPE=UNIFORM\n";
      for (const auto& s : shells) o << "ADD=" << s[0] << " UZ=" << -uniform * u.T() / (u.m() * u.m()) << "\n";
      for (const auto& s : triangles) o << "ADD=" << s[0] << " UZ=" << -uniform * u.T() / (u.m() * u.m()) << "\n";
    }
    o << "\nOUTPUT\nELEM=SHELL  TYPE=FORCE  LOAD=TINH\nELEM=JOINT  TYPE=REAC  LOAD=TINH\n";
    if (!frames.empty()) o << "ELEM=FRAME  TYPE=FORCE  LOAD=TINH\n";
    o << "END\n";
    return o.str();
  }
};

// Takes the blocks of `shells` out of the shell forces of the analysis
// output beside the model: each from its element line to the next one or
// the end of the forces.
inline void DropShellBlocks(const fs::path& folder, const std::vector<long>& shells) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext != ".OUT") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line, kept;
    bool inShells = false, dropping = false;
    int dropped = 0;
    const std::string element = std::string(" ") + sap_out::kElementWord + " ";
    while (std::getline(in, line)) {
      if (line.find(sap_out::kShellForcesBanner) != std::string::npos) inShells = true;
      if (inShells && line.rfind(element, 0) == 0) {
        const long number = std::atol(line.c_str() + element.size());
        dropping = std::find(shells.begin(), shells.end(), number) != shells.end();
        dropped += dropping;
      }
      if (line.find(sap_out::kBlockEnd) != std::string::npos) dropping = false;
      if (!dropping) kept += line + "\n";
    }
    in.close();
    ASSERT_EQ(dropped, static_cast<int>(shells.size())) << entry.path();
    std::ofstream(entry.path(), std::ios::binary) << kept;
    return;
  }
  ADD_FAILURE() << "no analysis output in " << folder;
}

// Analysed, opened, combined (one group: the load case times 1.00), given
// design data of `kind` (250#, AII, covers 2.5 cm, 0.05 %) and designed.
struct Designed {
  Model model;
  std::vector<std::string> notices;  // what the run told
  bool ok = false;
};

// Under `code` the concrete is 250#, or B20 where the code takes classes;
// with `slabs` the floors beside a wall are designed too (as slabs, 0.15 m
// thick, of the same data).
inline void AnalyseAndDesign(const ModelText& text, const Units& u, int kind, Designed& out, int code = kCode5574,
                             bool slabs = false) {
  TempFolder folder;
  const AnlSapFileFn anl = Engine();
  ASSERT_NE(anl, nullptr);
  const fs::path modelPath = folder.Write("VACH.S2K", text.Write(u));
  ASSERT_TRUE(anl(modelPath.string().c_str()));
  if (!text.unreported.empty()) DropShellBlocks(folder.path(), text.unreported);
  const fs::path projectPath = folder.Write("VACH.ths", "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00\r\n\r\n");
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  const fs::path start = fs::current_path();
  Model& model = out.model;
  model.WorkingDir = folder.path().string();
  model.ReadFramesSwitch = true;
  model.ReadShellsSwitch = true;
  ModelOpeningSteps steps;
  steps.readProjectInfo = [projectPath](Model& m, int k) { ReadProjectInfo(m, projectPath, k); };
  steps.readProjectBlocks = [projectPath](Model& m) { ReadCombinationBlock(m, projectPath); };
  const OpeningResult opened = Moteptin(model, modelPath.string(), kSourceSap2000Text, steps);
  fs::current_path(start);
  ASSERT_TRUE(opened.opened());
  ASSERT_EQ(model.LengthUnit, u.lengthCode);
  ASSERT_EQ(model.ForceUnit, u.forceCode);
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true),
                          std::vector<bool>(4, true), true);
  ASSERT_TRUE(CombineElementForces(model)) << (notices.notices.empty() ? "" : notices.notices.back());
  model.DesignCode = static_cast<std::uint8_t>(code);
  RcShellForm form = ShellFormDefaults(code, u.lengthCode, kind);
  form.grade = UsesConcreteClasses(code) ? 7 : 3;  // B20 or 250#
  form.mainGroup = 2;                              // AII (CII)
  form.coverA1 = form.coverA2 = u.cover;
  const auto isFloor = [&](const KShell& shell) {
    return std::any_of(text.slabs.begin(), text.slabs.end(),
                       [&](const std::array<long, 5>& f) { return f[0] == static_cast<long>(shell.Number); });
  };
  // Every shell but the floors beside a wall.
  for (std::size_t i = 1; i <= model.ShellCount(); ++i) model.Shells[i].Selected = !isFloor(model.Shells[i]);
  ASSERT_TRUE(ReadShellForm(form, kind, model.ShellBuffer, ThinnestSelectedShell(model)).ok());
  ASSERT_EQ(ApplyShellDesignData(model, static_cast<std::uint8_t>(kind)), model.ShellCount() - text.slabs.size());
  if (slabs) {
    RcShellForm floor = ShellFormDefaults(code, u.lengthCode, kShellSlab);
    floor.grade = form.grade;
    floor.mainGroup = form.mainGroup;
    floor.coverA1 = floor.coverA2 = u.cover;
    for (std::size_t i = 1; i <= model.ShellCount(); ++i) model.Shells[i].Selected = isFloor(model.Shells[i]);
    ASSERT_TRUE(ReadShellForm(floor, kShellSlab, model.ShellBuffer, ThinnestSelectedShell(model)).ok());
    ASSERT_EQ(ApplyShellDesignData(model, kShellSlab), text.slabs.size());
  }
  ASSERT_TRUE(DesignConcreteShellMembers(model));
  out.notices = notices.notices;
  out.ok = true;
}

// A plate component of the combined rows at corner c, in T/m or T.m/m: the
// largest by size with its sign.
inline double Governing(const Model& m, const KShell& s, int c, int component, const Units& u) {
  double best = 0;
  for (std::size_t k = 1; k < s.CombinedForces[static_cast<std::size_t>(c)].size(); ++k) {
    const double v = s.CombinedForces[static_cast<std::size_t>(c)][k][static_cast<std::size_t>(component)];
    if (std::abs(v) > std::abs(best)) best = v;
  }
  (void)m;
  const double perUnit = component <= 2 ? u.T() / u.m() : u.T();
  return best / perUnit;
}

}  // namespace zeb::shell_engine
