#pragma once

// A continuous beam of three spans and a membrane panel written as a SAP2000
// text model, analysed by our own engine (AnlSapFile from libsolverhost.so,
// as the program binds it), opened with a project file as the main window
// opens it and combined; the reports' extremes read back; the forces of the
// beam worked by the three-moment equation.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "combination/reactions.h"
#include "core/notice.h"
#include "core/progress.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb::enginefixture {

namespace fs = std::filesystem;
using readertest::TempFolder;

using AnlSapFileFn = bool (*)(const char*);

inline AnlSapFileFn Engine() {
  static void* lib = dlopen(ZEB_SOLVERHOST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  return lib != nullptr ? reinterpret_cast<AnlSapFileFn>(dlsym(lib, "AnlSapFile")) : nullptr;
}

constexpr double kSpan = 6;

// Uniform loads (T/m, downward positive) on spans 1, 2 and 3.
using SpanLoads = std::array<double, 3>;

// Three equal spans on pinned supports A, B, C, D, EI constant. The
// three-moment equation at B and C, end moments 0:
//   4 MB + MC = -(w1 + w2) L^2 / 4,   MB + 4 MC = -(w2 + w3) L^2 / 4,
// so MB = (4 a - b) / 15 and MC = (4 b - a) / 15 with a, b the right-hand
// sides. The moment at x in a span (sagging positive) is that of the simply
// supported span, w x (L - x) / 2, plus the line between its end moments.
inline double BeamMoment(const SpanLoads& w, int span, double x) {
  const double a = -(w[0] + w[1]) * kSpan * kSpan / 4, b = -(w[1] + w[2]) * kSpan * kSpan / 4;
  const std::array<double, 4> support = {0, (4 * a - b) / 15, (4 * b - a) / 15, 0};
  const double left = support[static_cast<std::size_t>(span - 1)], right = support[static_cast<std::size_t>(span)];
  return w[static_cast<std::size_t>(span - 1)] * x * (kSpan - x) / 2 + left * (1 - x / kSpan) + right * x / kSpan;
}

// One load case of the model: a uniform load on each span and the pull on
// the membrane panel.
struct LoadCaseOfModel {
  std::string name;
  SpanLoads spans{};
  double pull = 0;
  // On the column, when the model has one: a load down on its top and a
  // push along +X there.
  double down = 0, push = 0;
};

// The column: a cantilever 3 m high (element 4 from its foot, joint 21,
// held every way, to joint 22), beside the beam and apart from it. Its
// forces are statics: N = -down (compression negative), Q22 = push
// and at a height z the moment push x (3 - z), with the sign the analysis
// gives M33 (ColumnMomentSign, per unit push at the foot).
constexpr double kColumnHeight = 3;
constexpr double kColumnMomentSign = 1;

// The beam along X, joints 1 to 4 at 6 m, 10 segments a span (stations every
// 0.6 m), a section of 60 x 30 cm given by its properties without shear
// areas (no shear deformation, as the three-moment equation takes it); out
// of its plane everything is held. With `panel`, a membrane square of 1 m
// (joints 11 to 14, shell 1) held along X at its edge x = 0 and along Y at
// one corner, so it contracts freely, and pulled along X at its edge x = 1
// by half the case's pull at each corner: F11 = pull / 1 m everywhere, F22 =
// F12 = 0; the held corners take -pull / 2 each along X.
inline std::string BeamModel(const std::vector<LoadCaseOfModel>& cases, bool panel = false, bool column = false) {
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n"
    << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=6 Y=0 Z=0\n 3 X=12 Y=0 Z=0\n 4 X=18 Y=0 Z=0\n";
  if (panel) t << " 11 X=0 Y=5 Z=0\n 12 X=1 Y=5 Z=0\n 13 X=1 Y=6 Z=0\n 14 X=0 Y=6 Z=0\n";
  if (column) t << " 21 X=30 Y=0 Z=0\n 22 X=30 Y=0 Z=" << kColumnHeight << "\n";
  t << "\nRESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R3\n  ADD=2  DOF=U2,U3,R1,R3\n  ADD=3  DOF=U2,U3,R1,R3\n"
    << "  ADD=4  DOF=U2,U3,R1,R3\n";
  if (panel) {
    t << "  ADD=11  DOF=U1,U2,U3,R1,R2,R3\n  ADD=14  DOF=U1,U3,R1,R2,R3\n  ADD=12  DOF=U3,R1,R2,R3\n"
      << "  ADD=13  DOF=U3,R1,R2,R3\n";
  }
  if (column) t << "  ADD=21  DOF=U1,U2,U3,R1,R2,R3\n  ADD=22  DOF=U2,R1,R3\n";
  t << "\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=2650000  U=0.2  A=0\n\n"
    << "FRAME SECTION\nNAME=DAM MAT=CONC A=0.18 J=0.004 I=0.0054,0.00135\n\n"
    << "FRAME\n1 J=1,2 SEC=DAM NSEG=10 ANG=0\n2 J=2,3 SEC=DAM NSEG=10 ANG=0\n3 J=3,4 SEC=DAM NSEG=10 ANG=0\n";
  if (column) t << "4 J=21,22 SEC=DAM NSEG=2 ANG=0\n";
  t << "\n";
  if (panel) t << "SHELL SECTION\nNAME=M  MAT=CONC  TYPE=MEMBRANE  TH=0.1\nSHELL\n1 J=11,12,13,14 SEC=M\n\n";
  t << "LOAD\n";
  for (const LoadCaseOfModel& c : cases) {
    t << "NAME=" << c.name << "  SW=0  CSYS=0\nTYPE=DISTRIBUTED SPAN\n";
    for (int s = 1; s <= 3; ++s) {
      const double w = c.spans[static_cast<std::size_t>(s - 1)];
      if (w != 0) t << "ADD=" << s << " RD=0,1 UZ=" << -w << "\n";
    }
    if (panel && c.pull != 0) t << "TYPE=FORCE\nADD=12  UX=" << c.pull / 2 << "\nADD=13  UX=" << c.pull / 2 << "\n";
    if (column && (c.down != 0 || c.push != 0)) t << "TYPE=FORCE\nADD=22  UX=" << c.push << "  UZ=" << -c.down << "\n";
  }
  t << "OUTPUT\n";
  for (const LoadCaseOfModel& c : cases) {
    t << "ELEM=FRAME  TYPE=FORCE  LOAD=" << c.name << "\n";
    if (panel) t << "ELEM=SHELL  TYPE=FORCE  LOAD=" << c.name << "\nELEM=JOINT  TYPE=REAC  LOAD=" << c.name << "\n";
  }
  t << "END\n";
  return t.str();
}

// Runs the engine on the model (once a folder), opens it with the project
// file as the main window does, combines every bar component of every
// element and shell and, with `reactions`, the support reactions; keeps the
// reports.
struct Combined {
  Model model;
  std::string barReport, plateReport, reactionReport;
  std::vector<std::string> notices;  // what the combination run told
  bool ok = false;
};

inline std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void OpenAndCombine(const TempFolder& folder, const std::string& modelText, const std::string& project,
                    Combined& out, bool shellsAndReactions = false) {
  const fs::path modelPath = folder.path() / "DAM.S2K";
  if (!fs::exists(folder.path() / "DAM.OUT") && !fs::exists(folder.path() / "DAM.out")) {
    const AnlSapFileFn anl = Engine();
    ASSERT_NE(anl, nullptr);
    folder.Write("DAM.S2K", modelText);
    ASSERT_TRUE(anl(modelPath.string().c_str()));
  }
  const fs::path projectPath = folder.Write("DAM.ths", project);
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const fs::path start = fs::current_path();
  Model& model = out.model;
  model.WorkingDir = folder.path().string();
  model.ReadFramesSwitch = true;
  model.ReadShellsSwitch = shellsAndReactions;
  ModelOpeningSteps steps;
  steps.readProjectInfo = [projectPath](Model& m, int kind) { ReadProjectInfo(m, projectPath, kind); };
  steps.readProjectBlocks = [projectPath](Model& m) { ReadCombinationBlock(m, projectPath); };
  const OpeningResult opened = Moteptin(model, modelPath.string(), kSourceSap2000Text, steps);
  fs::current_path(start);
  ASSERT_TRUE(opened.opened());
  ASSERT_TRUE(notices.notices.empty()) << notices.notices[0];
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true),
                          std::vector<bool>(4, true), true);
  ASSERT_TRUE(CombineElementForces(model)) << (notices.notices.empty() ? "" : notices.notices.back());
  out.notices = notices.notices;
  out.barReport = FileText(folder.path() / "DAM.th");
  if (shellsAndReactions) {
    out.plateReport = FileText(folder.path() / "DAM.tht");
    ASSERT_TRUE(CombineSupportReactions(model)) << (notices.notices.empty() ? "" : notices.notices.back());
    out.reactionReport = FileText(folder.path() / "DAM.thn");
  }
  out.ok = true;
}

// The bar report's value of M33 on the row of `code` ("Mln", "Mnn", or the
// space model's "M12ln", "M12nn") at station s of element e, with the name
// of the group that gives it.
struct ReportRow {
  double moment = NAN;
  std::string group;
};
inline ReportRow ReportMoment(const std::string& report, int e, int s, bool largest) {
  std::istringstream in(report);
  std::string line;
  bool inElement = false;
  int station = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(std::to_string(e) + "---", 0) == 0) {
      inElement = true;
      continue;
    }
    if (!inElement) continue;
    if (line.find("---") != std::string::npos) break;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    std::size_t codeAt = 0;
    if (w.size() > 3 && w[0].find_first_not_of("0123456789") == std::string::npos) {
      station = std::stoi(w[0]);
      codeAt = 2;
    }
    if (station != s) continue;
    const std::string& code = w[codeAt];
    const bool match = largest ? (code == "Mln" || code == "M12ln") : (code == "Mnn" || code == "M12nn");
    if (match) return {std::stod(w[codeAt + 2]), w.back()};
  }
  return {};
}

// The lines of a report block: from the line that starts with `label` up to
// the next line that starts a block ("---" after its label).
inline std::vector<std::vector<std::string>> BlockRows(const std::string& report, const std::string& label) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(report);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t dashes = line.find("---");
    const std::size_t headAt = dashes == std::string::npos ? dashes : line.find_first_not_of(' ');
    if (headAt < dashes) {
      if (inside) break;
      inside = line.substr(headAt, dashes - headAt) == label;
      if (!inside) continue;
      line = line.substr(dashes + 3);
    }
    if (!inside) continue;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (!w.empty()) rows.push_back(w);
  }
  return rows;
}

// The plate report's F11 extreme ("F11ln", "F11nn") at corner p (1..4) of
// the shell.
inline ReportRow PlateF11(const std::string& report, int shell, int p, bool largest) {
  int corner = 0;
  for (const auto& w : BlockRows(report, std::to_string(shell))) {
    std::size_t codeAt = 0;
    if (w.size() > 2 && w[1] == "F11ln") {
      ++corner;
      codeAt = 1;
    }
    if (corner != p) continue;
    if (w[codeAt] == (largest ? "F11ln" : "F11nn")) return {std::stod(w[codeAt + 1]), w.back()};
  }
  return {};
}

// The reaction report's extreme of a component ("FX", "FZ") at a joint; a
// row the report leaves out (its value under 0.001) reads 0.
inline ReportRow Reaction(const std::string& report, int joint, const std::string& component, bool largest) {
  const std::string code = component + (largest ? "LN" : "NN");
  const std::size_t column = component == "FX" ? 0 : component == "FY" ? 1 : 2;
  for (const auto& w : BlockRows(report, std::to_string(joint))) {
    const std::string& last = w.back();
    const std::size_t dash = last.rfind('-');
    if (w.size() == 7 && dash != std::string::npos && last.substr(dash + 1) == code)
      return {std::stod(w[column]), last.substr(0, dash)};
  }
  return {0, ""};
}

// The support reactions (upward positive) of the three spans under uniform
// loads: each span's end shears, wL/2 -+ (MR - ML)/L, with the support
// moments of the three-moment equation (BeamMoment at the span ends).
inline std::array<double, 4> BeamReactions(const SpanLoads& w) {
  std::array<double, 4> r{};
  for (int span = 1; span <= 3; ++span) {
    const double left = BeamMoment(w, span, 0), right = BeamMoment(w, span, kSpan);
    const double wl = w[static_cast<std::size_t>(span - 1)] * kSpan / 2;
    r[static_cast<std::size_t>(span - 1)] += wl + (right - left) / kSpan;
    r[static_cast<std::size_t>(span)] += wl - (right - left) / kSpan;
  }
  return r;
}

}  // namespace zeb::enginefixture
