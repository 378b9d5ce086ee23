#pragma once

// The soil-foundation analysis run as the program makes it: a model with its
// soil and pile type, the caps and footings on it, the portal on two
// footings, in any unit system, and the statics their results are held to.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/cap_springs.h"
#include "foundation/analysis/tests/engine_test_util.h"
#include "foundation/analysis/tests/foundation_fixture.h"
#include "foundation/analysis/tests/portal_fixture.h"
#include "foundation/pile_cap.h"
#include "foundation/soil.h"
#include "import/sap2000_text_model.h"

namespace zeb::foundationtest {

inline constexpr const char* kDone = "Hoàn thành quá trình phân tích";
inline constexpr const char* kNotDone = "Chưa hoàn thành quá trình phân tích";

inline EngineeringTables Tables() {
  EngineeringTables t;
  t.ConcreteTable5574[3].Eb = 265000;
  t.ConcreteTable5574[4].Eb = 290000;
  return t;
}

inline EngineCall Engine(const fs::path& model) { return CallEngineLibrary(ZEB_SOLVERHOST_LIBRARY, model); }

// Two layers: 3 m of clay over 30 m of sand.
inline Kmkcl Soil() {
  Kmkcl soil;
  soil.Layers.resize(1);
  KSoilLayer clay, sand;
  clay.Thickness = 3;
  clay.UnitWeight = 1.8f;
  clay.Modulus = 800;
  clay.FrictionAngle = 12;
  clay.Cohesion = 2;
  sand.Thickness = 30;
  sand.UnitWeight = 1.9f;
  sand.Modulus = 2500;
  sand.FrictionAngle = 30;
  sand.Granular = 1;
  soil.Layers.push_back(clay);
  soil.Layers.push_back(sand);
  return soil;
}

struct Job {
  TempFolder dir;
  Model model;
  KMong& f(std::size_t i = 1) { return model.Foundations[i]; }
};

inline void Place(Job& j) {
  // The support joint 7 at (0, 0) unless the model has its own joints.
  if (j.model.Nodes.empty()) j.model.Nodes = TieBeamModel(0, 0, {}).Nodes;
  j.model.ModelPath = (j.dir.path() / "NHA.S2K").string();
  j.model.WorkingDir = j.dir.path().string();
  j.model.MaxNodeNumber = 1000;
  j.model.Boreholes = {Kmkcl{}, Soil()};
  Kcoc pile;
  pile.Length = 12;
  pile.Size = 0.3f;
  pile.ConcreteGrade = 3;
  j.model.PileTypes = {Kcoc{}, pile};
}

// Sets the column's forces of every slot on the foundation and its block.
inline void Load(KMong& f, const ForceRow& row) {
  for (int s = 1; s <= kFoundationSlots; ++s) {
    f.ReactionRows[s] = row;
    f.ColumnBlocks[1].BlockLoads[s] = row;
  }
}

inline KMong Pad(float lx, float ly, float h) {
  KMong f = Cap(lx, ly, h);
  f.FoundationKind = kFoundationPad;
  f.ConcreteGrade = 3;
  f.BoreholeIndex = 1;
  f.Piles.clear();
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  return f;
}

// A 2 x 2 x 1 cap on four piles at (+-0.6, +-0.6) carrying `force` each.
inline KMong FourPileCap(float force) {
  KMong f = Cap(2, 2, 1);
  f.FoundationKind = kFoundationPileCap;
  f.ConcreteGrade = 3;
  f.BoreholeIndex = 1;
  f.PileTypeIndex = 1;
  f.GroupSettlement = 0.01f;
  f.SubgradeModulus = 0;
  f.ColumnBlocks.push_back(Block(0, 0, 0.4f, 0.4f, 1));
  for (float x : {-0.6f, 0.6f})
    for (float y : {-0.6f, 0.6f}) {
      PileRow pile;
      pile.X = x;
      pile.Y = y;
      pile.Force = force;
      f.Piles.push_back(pile);
    }
  return f;
}

// A 2.4 x 0.8 x 1 cap on two piles at x = ±0.75 on the line y = 0 (the
// 0.3 m piles of Place), its 0.4 x 0.4 column at (ex, ey), 100 T down, no
// soil under the cap.
inline KMong TwoPileCap(float ex, float ey) {
  KMong f = Cap(2.4f, 0.8f, 1, ex, ey);
  f.FoundationKind = kFoundationPileCap;
  f.ConcreteGrade = 3;
  f.BoreholeIndex = 1;
  f.PileTypeIndex = 1;
  f.GroupSettlement = 0.01f;
  f.SubgradeModulus = 0;
  f.ColumnBlocks.push_back(Block(ex, ey, 0.4f, 0.4f, 1));
  for (float x : {-0.75f, 0.75f}) {
    PileRow pile;
    pile.X = x;
    pile.Force = 50;
    f.Piles.push_back(pile);
  }
  Load(f, {0, 0, 100, 0, 0, 0});
  return f;
}

// Place with the pile type's capacities typed in, `passes` passes, and the
// one foundation `f` under the column's `row`.
inline void PlaceTypedCap(Job& j, int passes, float compression, float uplift, KMong f, const ForceRow& row) {
  Place(j);
  j.model.FoundationIterations = passes;
  j.model.PileTypes[1].CapacityMethod = 5;  // typed
  j.model.PileTypes[1].CompressionCapacity = compression;
  j.model.PileTypes[1].UpliftCapacity = uplift;
  Load(f, row);
  j.model.Foundations = {KMong{}, f};
}

// Each pile's stiffness: the sum of the springs over its head.
inline std::map<int, double> PileStiffnesses(const KMong& f) {
  std::map<int, double> piles;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n)
    if (f.BaseSprings[n].PileNo != 0) piles[f.BaseSprings[n].PileNo] += f.BaseSprings[n].Dof[2];
  return piles;
}

// The moment of slot 1 at the section at `at` of a cap's sections.
inline double MomentAt(const std::vector<float>& sections, const std::vector<std::vector<float>>& moments, double at) {
  for (std::size_t s = 1; s < sections.size(); ++s)
    if (std::fabs(sections[s] - at) < 1e-4) return moments[1][s];
  ADD_FAILURE() << "no section at " << at;
  return 0;
}

// The vertical spring forces of the cap and its tie beams in a slot, each
// node once (a tie beam's rows at the cap face are the cap's nodes too).
inline double SpringSum(const KMong& f, int slot) {
  double sum = 0;
  std::set<std::int32_t> seen;
  auto add = [&](const KDKbien& row) {
    if (std::size_t(slot) < row.SpringForces.size() && seen.insert(row.Node).second) sum += row.SpringForces[slot][2];
  };
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) add(f.BaseSprings[n]);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    for (std::size_t n = 1; n <= f.TieBeamModels[t].ConditionCount(); ++n) add(f.TieBeamModels[t].Conditions[n]);
  return sum;
}

// Each pile's force in a slot: the sum of the springs over its head.
inline std::map<int, double> PileForces(const KMong& f, int slot) {
  std::map<int, double> piles;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    if (row.PileNo != 0 && std::size_t(slot) < row.SpringForces.size()) piles[row.PileNo] += row.SpringForces[slot][2];
  }
  return piles;
}

// A unit system of a model: its codes and the model units in one metre and
// in one tonne (1 kG = 9.80665 N, 1 kip = 4.448 kN, 1 in = 2.54 cm).
struct UnitSystem {
  std::uint8_t Length, Force;
  double Lf, Ff;
  const char* Name;
};
inline constexpr UnitSystem kMetresTonnes{kLengthM, kForceT, 1, 1, "m T"};
inline constexpr UnitSystem kUnitSystems[] = {
    kMetresTonnes,
    {kLengthM, kForceKn, 1, 9.80665, "m kN"},
    {kLengthCm, kForceKg, 100, 1000, "cm kG"},
    {kLengthMm, kForceKn, 1000, 9.80665, "mm kN"},
    {kLengthMm, kForceN, 1000, 9806.65, "mm N"},
    {kLengthCm, kForceG, 100, 1e6, "cm G"},
    {kLengthInch, kForceKip, 1 / 0.0254, 9.80665 / 4.448, "in kip"},
};

// The tie beams 0.3 x 0.5 m of grade 4 from the support joint 7 at (0, 0)
// to `ends` (m), their tops `top` m up on `modulus` T/m3 of soil, their far
// ends held as `held`: the model's joints, bars and tie beams, in units u.
inline void PlaceTieBeams(Job& j, const UnitSystem& u, const std::vector<std::pair<float, float>>& ends, double top,
                          double modulus, const std::array<double, 6>& held) {
  const Model tied = TieBeamModel(0, 0, ends);
  j.model.Nodes = tied.Nodes;
  j.model.Elements = tied.Elements;
  j.model.TieBeams = tied.TieBeams;
  for (std::size_t n = 1; n < j.model.Nodes.size(); ++n) {
    j.model.Nodes[n].X = float(j.model.Nodes[n].X * u.Lf);
    j.model.Nodes[n].Y = float(j.model.Nodes[n].Y * u.Lf);
  }
  for (std::size_t e = 1; e < j.model.Elements.size(); ++e) {
    j.model.Elements[e].ConcreteGrade = 4;
    j.model.Elements[e].Sections[1].Width = float(0.3 * u.Lf);
    j.model.Elements[e].Sections[1].Depth = float(0.5 * u.Lf);
  }
  for (std::size_t t = 1; t < j.model.TieBeams.size(); ++t) {
    j.model.TieBeams[t].TopLevel = float(top * u.Lf);
    j.model.TieBeams[t].SubgradeModulus = float(modulus * u.Ff / (u.Lf * u.Lf * u.Lf));
    j.model.TieBeams[t].EndConditions.Dof = held;
  }
}

// What a run as the menu runs it leaves for the engineer: whether it
// completed (and the progress line saying why not), every notice a line
// each, and its report (.nlm).
struct RunRead {
  bool completed = false;
  std::string stopped, told, report;
};

inline RunRead RunAndRead(Job& j, bool withFrame) {
  RunRead r;
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  r.completed = RunFoundationAnalysis(j.model, withFrame, Engine, Tables()).Completed;
  r.stopped = progress.lines[3];
  for (const std::string& n : notices.notices) r.told += n + "\n";
  if (!ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), r.report)) r.report.clear();
  return r;
}

// Place in the given units: the same soil, pile type and joints as in
// metres and tonnes, each number turned by hand.
inline void PlaceIn(Job& j, const UnitSystem& u) {
  Place(j);
  j.model.LengthUnit = u.Length;
  j.model.ForceUnit = u.Force;
  for (KSoilLayer& layer : j.model.Boreholes[1].Layers) {
    layer.Thickness = float(layer.Thickness * u.Lf);
    layer.UnitWeight = float(layer.UnitWeight * u.Ff / (u.Lf * u.Lf * u.Lf));
    layer.Modulus = float(layer.Modulus * u.Ff / (u.Lf * u.Lf));
    layer.Cohesion = float(layer.Cohesion * u.Ff / (u.Lf * u.Lf));
  }
  j.model.PileTypes[1].Length = float(12 * u.Lf);
  j.model.PileTypes[1].Size = float(0.3 * u.Lf);
}

// FourPileCap in the given units, `force` T a pile from its design.
inline KMong FourPileCapIn(const UnitSystem& u, float force) {
  KMong f = FourPileCap(force);
  for (float* x : {&f.PlanSizeX, &f.PlanSizeY, &f.FootingHeight, &f.Depth, &f.GroupSettlement})
    *x = float(*x * u.Lf);
  for (std::size_t p = 1; p <= f.PileCount(); ++p) {
    f.Piles[p].X = float(f.Piles[p].X * u.Lf);
    f.Piles[p].Y = float(f.Piles[p].Y * u.Lf);
    f.Piles[p].Force = float(f.Piles[p].Force * u.Ff);
  }
  f.ColumnBlocks[1] = Block(0, 0, float(0.4 * u.Lf), float(0.4 * u.Lf), float(1 * u.Lf));
  return f;
}

// A pile cap lx x ly x h (m), 1.5 m deep, of grade 3 on the borehole and
// pile type 1 of Place, its 0.4 x 0.4 column 1 m high on its centre, no
// soil under it and no pile yet; in units u.
inline KMong PileCapWithoutPilesIn(const UnitSystem& u, double lx, double ly, double h) {
  KMong f = Cap(float(lx * u.Lf), float(ly * u.Lf), float(h * u.Lf));
  f.Depth = float(1.5 * u.Lf);
  f.FoundationKind = kFoundationPileCap;
  f.ConcreteGrade = 3;
  f.BoreholeIndex = 1;
  f.PileTypeIndex = 1;
  f.GroupSettlement = float(0.01 * u.Lf);
  f.SubgradeModulus = 0;
  f.ColumnBlocks.push_back(Block(0, 0, float(0.4 * u.Lf), float(0.4 * u.Lf), float(1 * u.Lf)));
  return f;
}

// Adds to `f` a pile at (x, y) m from the cap's centre carrying `force` T
// from its design, in units u.
inline void AddPileIn(KMong& f, const UnitSystem& u, double x, double y, double force) {
  PileRow pile;
  pile.X = float(x * u.Lf);
  pile.Y = float(y * u.Lf);
  pile.Force = float(force * u.Ff);
  f.Piles.push_back(pile);
}

// The column's forces given in T and T.m, in the given units.
inline ForceRow ColumnIn(const UnitSystem& u, double n, double mx, double my) {
  return {0, 0, float(n * u.Ff), float(mx * u.Ff * u.Lf), float(my * u.Ff * u.Lf), 0};
}

// The four piles' forces of slot 1 in T, smallest first.
inline std::vector<double> SortedPileForces(const KMong& f, const UnitSystem& u) {
  std::vector<double> forces;
  for (const auto& [pile, force] : PileForces(f, 1)) forces.push_back(force / u.Ff);
  std::sort(forces.begin(), forces.end());
  return forces;
}

// Rigid-cap statics of FourPileCap, in T: the column's N with the cap and
// fill 2 x 2 x 1.5 m at 2 T/m3 (12 T) shared by four piles, each moment
// over the four piles at 0.6 m: M x 0.6 / (4 x 0.6^2). Every pile is at
// one of (+-0.6, +-0.6), so the four forces are the four sums c +- a +- b
// whatever the signs of the moments.
inline std::vector<double> FourPileStatics(double n, double mx, double my) {
  const double c = (n + 2.0 * 2.0 * 1.5 * 2.0) / 4, a = mx * 0.6 / (4 * 0.36), b = my * 0.6 / (4 * 0.36);
  std::vector<double> forces = {c + a + b, c + a - b, c - a + b, c - a - b};
  std::sort(forces.begin(), forces.end());
  return forces;
}

// A rigid cap on the springs the analysis gave it, by statics: each spring n
// at (x, y) takes k (w + a x + b y), their sum the vertical load V, their
// moments about the axes Mx = sum F y and -My = sum F x (FZ down, the
// moments' signs as the column forces give them). Each pile's share in T,
// by pile. The springs and their places are read in the model's units.
inline std::map<int, double> RigidCapPileForces(const KMong& f, const UnitSystem& u, double v, double mx, double my) {
  double m[3][4] = {};
  const double load[3] = {v * u.Ff, mx * u.Ff * u.Lf, -my * u.Ff * u.Lf};
  struct Spring {
    int pile;
    double k, x, y;
  };
  std::vector<Spring> springs;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    if (row.Kind != 1) continue;
    springs.push_back({row.PileNo, row.Dof[2], f.MeshX[row.GridX], f.MeshY[row.GridY]});
  }
  for (const Spring& sp : springs) {
    const double w[3] = {1, sp.y, sp.x};  // the rows: sum F, sum F y, sum F x
    const double c[3] = {1, sp.x, sp.y};  // the unknowns: w, a, b
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 3; ++k) m[r][k] += sp.k * w[r] * c[k];
  }
  for (int r = 0; r < 3; ++r) m[r][3] = load[r];
  for (int p = 0; p < 3; ++p) {  // Gauss-Jordan with partial pivots
    int best = p;
    for (int r = p + 1; r < 3; ++r)
      if (std::fabs(m[r][p]) > std::fabs(m[best][p])) best = r;
    for (int k = 0; k < 4; ++k) std::swap(m[p][k], m[best][k]);
    for (int r = 0; r < 3; ++r)
      if (r != p) {
        const double q = m[r][p] / m[p][p];
        for (int k = 0; k < 4; ++k) m[r][k] -= q * m[p][k];
      }
  }
  const double w0 = m[0][3] / m[0][0], a = m[1][3] / m[1][1], b = m[2][3] / m[2][2];
  std::map<int, double> piles;
  for (const Spring& sp : springs)
    if (sp.pile != 0) piles[sp.pile] += sp.k * (w0 + a * sp.x + b * sp.y) / u.Ff;
  return piles;
}

// Each pile's force in slot 1: the spring forces over its 0.3 m head.
inline std::vector<double> PileForces(const KMong& f) {
  std::vector<double> forces(f.PileCount() + 1, 0.0);
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    if (row.SpringForces.size() < 2) continue;
    const double x = f.MeshX[row.GridX], y = f.MeshY[row.GridY];
    for (std::size_t p = 1; p <= f.PileCount(); ++p)
      if (std::fabs(x - f.Piles[p].X) <= 0.15 + 1e-4 && std::fabs(y - f.Piles[p].Y) <= 0.15 + 1e-4)
        forces[p] += row.SpringForces[1][2];
  }
  return forces;
}

// The portal's two foundations, one at each column foot (joints 1 and 3),
// each a copy of `f` under a 0.3 x 0.3 column carrying 20 T; in units u.
inline void PlaceUnderThePortal(Job& j, const UnitSystem& u, KMong f) {
  j.model.Foundations = {KMong{}};
  f.ColumnBlocks[1] = Block(0, 0, float(0.3 * u.Lf), float(0.3 * u.Lf), 0);
  Load(f, ColumnIn(u, 20, 0, 0));
  for (std::int32_t joint : {1, 3}) {
    f.Joint = joint;
    j.model.Foundations.push_back(f);
  }
}

// The portal of two footings as the program holds it after the design:
// one load group DEAD + LIVE typed directly, so that every slot holds its
// result.
inline void OpenPortalWithFootings(Job& j, const UnitSystem& u = kMetresTonnes, const char* length = "M",
                                   const char* force = "TON") {
  // The file as the caller wrote it when no units are given.
  const fs::path path = j.dir.path() / "FRAMES.S2K";
  if (length != nullptr) {
    ASSERT_TRUE(WriteFileReplacing(path, PortalText(length, force, u.Lf, u.Ff)));
  }
  j.model.ModelPath = path.string();
  j.model.WorkingDir = j.dir.path().string();
  ReadSap2000TextChain(j.model, j.model.ModelPath);
  ASSERT_TRUE(j.model.ReaderOk);
  const std::string kept = j.model.ModelPath;
  PlaceIn(j, u);
  j.model.ModelPath = kept;
  j.model.MaxNodeNumber = 4;
  Knhomtai group;
  group.Name = "TH1";
  group.TermCount = 2;
  for (std::uint8_t t = 1; t <= 2; ++t) {
    group.Terms[t].LoadCase = t;
    group.Terms[t].Factor = 1;
    group.Terms[t].Linear = 1;
  }
  j.model.CombinationInputMode = kInputDirectGroups;
  j.model.LoadGroups = {Knhomtai{}, group};
  KMong pad = Pad(float(1.6 * u.Lf), float(1.6 * u.Lf), float(0.6 * u.Lf));
  pad.Depth = float(pad.Depth * u.Lf);
  pad.SubgradeModulus = float(pad.SubgradeModulus * u.Ff / (u.Lf * u.Lf * u.Lf));
  PlaceUnderThePortal(j, u, pad);
}

// The portal's two footings turned into FourPileCapIn caps, 20 T a pile
// from their design, under its 0.3 x 0.3 columns carrying 20 T each.
inline void PlaceFourPileCapsUnderThePortal(Job& j, const UnitSystem& u) {
  PlaceUnderThePortal(j, u, FourPileCapIn(u, 20));
}

}  // namespace zeb::foundationtest
