// The engine on a building of shell floors on columns (below), and against
// CalculiX on a brick mesh on springs: nx x ny x nz bricks
// with incompatible modes (C3D8I there), vertical and horizontal grounded
// springs under every bottom joint, joint loads on the top. The mesh size
// comes from ZEB_BENCH_MESH ("60x60x20", about 80,000 joints); the default
// is small so that a plain run stays short. Both runs read their input file,
// solve, and write the joint displacements.
//
// A CalculiX time counts only when its displacements agree with the engine's
// to 1e-6 of the largest: the engine solves the same mesh first (untimed) and
// a run whose answers differ is reported as an error, not timed. CalculiX
// runs with one thread (BM_CalculiX/1) and with every core (BM_CalculiX/0).
// Repetitions are best alternated between programs by the caller, one
// benchmark a process (bench/run_speed_suite.sh does).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "solverhost/joint_dofs.h"
#include "solverhost/sap_engine_run.h"
#include "solverhost/sap_model.h"
#include "solverhost/stiffness_assembly.h"

namespace {

namespace fs = std::filesystem;

struct Mesh {
  int nx = 20, ny = 20, nz = 8;
  double dx = 0.25, dy = 0.25, dz = 0.1;
  long Node(int i, int j, int k) const { return 1 + i + (nx + 1L) * (j + (ny + 1L) * k); }
};

Mesh MeshFromEnvironment() {
  Mesh m;
  if (const char* s = std::getenv("ZEB_BENCH_MESH")) {
    std::sscanf(s, "%dx%dx%d", &m.nx, &m.ny, &m.nz);
  }
  return m;
}

const double kE = 2650000, kNu = 0.2, kVertical = 2000, kHorizontal = 300;

double Load(int i, int j) { return -1.0 - 0.01 * ((i * 7 + j * 3) % 11); }

std::string SapModel(const Mesh& m) {
  std::ostringstream o;
  o.precision(17);
  o << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\nJOINT\n";
  for (int k = 0; k <= m.nz; ++k)
    for (int j = 0; j <= m.ny; ++j)
      for (int i = 0; i <= m.nx; ++i)
        o << m.Node(i, j, k) << "   X=" << i * m.dx << "   Y=" << j * m.dy << "   Z=" << k * m.dz << "\n";
  o << "SPRING\n";
  for (int j = 0; j <= m.ny; ++j)
    for (int i = 0; i <= m.nx; ++i)
      o << "ADD=" << m.Node(i, j, 0) << "  U1=" << kHorizontal << " U2=" << kHorizontal << " U3=" << kVertical << "\n";
  o << "MATERIAL\nNAME=BTDAI   IDES=C   M=0    W=0\nT=0  E=" << kE << "  U=" << kNu << "  A=.0000117\nSOLID\n";
  long n = 0;
  for (int k = 0; k < m.nz; ++k)
    for (int j = 0; j < m.ny; ++j)
      for (int i = 0; i < m.nx; ++i)
        o << ++n << "   J=" << m.Node(i, j, k) << "," << m.Node(i, j, k + 1) << "," << m.Node(i + 1, j, k) << ","
          << m.Node(i + 1, j, k + 1) << "," << m.Node(i, j + 1, k) << "," << m.Node(i, j + 1, k + 1) << ","
          << m.Node(i + 1, j + 1, k) << "," << m.Node(i + 1, j + 1, k + 1) << "   MAT=BTDAI  I=Y\n";
  o << "LOAD\nNAME=LOAD1 SW=0  CSYS=0\nTYPE=FORCE\n";
  for (int j = 0; j <= m.ny; ++j)
    for (int i = 0; i <= m.nx; ++i) o << "ADD=" << m.Node(i, j, m.nz) << "  UX=0.05 UZ=" << Load(i, j) << "\n";
  o << "OUTPUT\nELEM=JOINT  TYPE=DISP  LOAD=LOAD1\nEND\n";
  return o.str();
}

std::string R(double v) {
  std::ostringstream o;
  o.precision(14);
  o << v;
  std::string t = o.str();
  if (t.find_first_of(".eE") == std::string::npos) t += ".";
  return t;
}

std::string CcxModel(const Mesh& m) {
  std::ostringstream o;
  o << "*NODE, NSET=NALL\n";
  for (int k = 0; k <= m.nz; ++k)
    for (int j = 0; j <= m.ny; ++j)
      for (int i = 0; i <= m.nx; ++i)
        o << m.Node(i, j, k) << ", " << R(i * m.dx) << ", " << R(j * m.dy) << ", " << R(k * m.dz) << "\n";
  o << "*ELEMENT, TYPE=C3D8I, ELSET=EALL\n";
  long n = 0;
  for (int k = 0; k < m.nz; ++k)
    for (int j = 0; j < m.ny; ++j)
      for (int i = 0; i < m.nx; ++i)
        o << ++n << ", " << m.Node(i, j, k) << ", " << m.Node(i + 1, j, k) << ", " << m.Node(i + 1, j + 1, k) << ", "
          << m.Node(i, j + 1, k) << ", " << m.Node(i, j, k + 1) << ", " << m.Node(i + 1, j, k + 1) << ", "
          << m.Node(i + 1, j + 1, k + 1) << ", " << m.Node(i, j + 1, k + 1) << "\n";
  const long base = n + 1;
  for (int d = 1; d <= 3; ++d) {
    o << "*ELEMENT, TYPE=SPRING1, ELSET=ESP" << d << "\n";
    long e = base + (d - 1) * (m.nx + 1L) * (m.ny + 1L);
    for (int j = 0; j <= m.ny; ++j)
      for (int i = 0; i <= m.nx; ++i) o << e++ << ", " << m.Node(i, j, 0) << "\n";
    o << "*SPRING, ELSET=ESP" << d << "\n" << d << "\n" << R(d == 3 ? kVertical : kHorizontal) << "\n";
  }
  o << "*MATERIAL, NAME=M\n*ELASTIC\n" << R(kE) << ", " << R(kNu) << "\n*SOLID SECTION, ELSET=EALL, MATERIAL=M\n"
    << "*STEP\n*STATIC\n*CLOAD\n";
  for (int j = 0; j <= m.ny; ++j)
    for (int i = 0; i <= m.nx; ++i)
      o << m.Node(i, j, m.nz) << ", 1, 0.05\n" << m.Node(i, j, m.nz) << ", 3, " << R(Load(i, j)) << "\n";
  o << "*NODE PRINT, NSET=NALL\nU\n*END STEP\n";
  return o.str();
}

fs::path MakeDir() {
  char t[] = "/tmp/zeb-bench-XXXXXX";
  return mkdtemp(t);
}

void BM_Engine(benchmark::State& state) {
  Mesh m = MeshFromEnvironment();
  fs::path dir = MakeDir();
  fs::path model = dir / "MONG.s2k";
  std::ofstream(model) << SapModel(m);
  for (auto _ : state) {
    if (!zeb::RunSapEngine(model.string())) state.SkipWithError("the engine failed; see MONG.log");
  }
  state.counters["joints"] = (m.nx + 1.0) * (m.ny + 1) * (m.nz + 1);
  if (std::getenv("ZEB_BENCH_KEEP")) {
    std::fprintf(stderr, "engine files kept in %s\n", dir.c_str());
  } else {
    fs::remove_all(dir);
  }
}

using Displacements = std::map<long, std::array<double, 3>>;

// UX UY UZ of every joint in the engine's output: lines of a joint number and
// six numbers.
Displacements EngineDisplacements(const fs::path& out) {
  Displacements u;
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    long n;
    std::array<double, 6> v;
    if (f >> n >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5]) u[n] = {v[0], v[1], v[2]};
  }
  return u;
}

// The "displacements ... for set NALL" table of CalculiX's .dat file.
Displacements CcxDisplacements(const fs::path& dat) {
  Displacements u;
  std::ifstream in(dat);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (line.find("displacements (") != std::string::npos && line.find("for set NALL") != std::string::npos) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    std::istringstream f(line);
    long n;
    std::array<double, 3> v;
    if (f >> n >> v[0] >> v[1] >> v[2]) {
      u[n] = v;
    } else if (!u.empty()) {
      inside = false;
    }
  }
  return u;
}

// The largest difference over the largest displacement; 1 when a joint is
// missing from either.
double Disagreement(const Displacements& a, const Displacements& b) {
  if (a.size() != b.size() || a.empty()) return 1;
  double scale = 0, worst = 0;
  for (const auto& [n, u] : a) {
    auto it = b.find(n);
    if (it == b.end()) return 1;
    for (int d = 0; d < 3; ++d) {
      scale = std::max(scale, std::abs(u[d]));
      worst = std::max(worst, std::abs(u[d] - it->second[d]));
    }
  }
  return scale > 0 ? worst / scale : worst;
}

void BM_CalculiX(benchmark::State& state) {
  Mesh m = MeshFromEnvironment();
  if (std::system("command -v ccx > /dev/null 2>&1") != 0) {
    state.SkipWithError("ccx not installed");
    return;
  }
  fs::path dir = MakeDir();
  std::ofstream(dir / "MONG.s2k") << SapModel(m);
  if (!zeb::RunSapEngine((dir / "MONG.s2k").string())) {
    state.SkipWithError("the engine failed on the model to compare with");
    fs::remove_all(dir);
    return;
  }
  const Displacements engine = EngineDisplacements(dir / "MONG.out");
  std::ofstream(dir / "job.inp") << CcxModel(m);
  const unsigned all = std::max(1u, std::thread::hardware_concurrency());
  const std::string threads = std::to_string(state.range(0) > 0 ? state.range(0) : all);
  const std::string cmd = "cd '" + dir.string() + "' && OMP_NUM_THREADS=" + threads +
                          " CCX_NPROC_EQUATION_SOLVER=" + threads + " ccx -i job > job.txt 2>&1";
  double differs = 0;
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("ccx failed");
      break;
    }
    state.PauseTiming();
    differs = Disagreement(engine, CcxDisplacements(dir / "job.dat"));
    state.ResumeTiming();
    if (!(differs <= 1e-6)) {
      const std::string why = "CalculiX displacements differ from the engine's by " + std::to_string(differs) +
                              " of the largest (" + threads + " threads): not timed";
      state.SkipWithError(why.c_str());
      break;
    }
  }
  state.counters["joints"] = (m.nx + 1.0) * (m.ny + 1) * (m.nz + 1);
  state.counters["threads"] = std::stod(threads);
  state.counters["differs"] = differs;
  if (std::getenv("ZEB_BENCH_KEEP")) {
    std::fprintf(stderr, "CalculiX files kept in %s\n", dir.c_str());
  } else {
    fs::remove_all(dir);
  }
}

// A building: `storeys` floors of nx x ny shells (0.75 m grid, 0.2 m slab) on
// columns at every fourth grid joint, fixed at the base, under self weight
// and a push along X at every floor joint. ZEB_BENCH_BUILDING="44x44x10" gives
// about 20,000 joints; the default is small.
std::string BuildingModel(int nx, int ny, int storeys) {
  auto node = [&](int i, int j, int k) { return 1 + i + (nx + 1L) * (j + (ny + 1L) * k); };
  std::ostringstream o;
  o << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton\nJOINT\n";
  for (int k = 0; k <= storeys; ++k)
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        if (k == 0 && (i % 4 || j % 4)) continue;
        o << node(i, j, k) << " X=" << 0.75 * i << " Y=" << 0.75 * j << " Z=" << 3.3 * k << "\n";
      }
  o << "RESTRAINT\n";
  for (int j = 0; j <= ny; j += 4)
    for (int i = 0; i <= nx; i += 4) o << "ADD=" << node(i, j, 0) << " DOF=U1,U2,U3,R1,R2,R3\n";
  o << "MATERIAL\nNAME=C  IDES=C  M=0  W=2.5\nT=0  E=2.65E6  U=0.2  A=.0000117\n"
    << "FRAME SECTION\nNAME=COL MAT=C SH=R T=0.5,0.5\nSHELL SECTION\nNAME=SAN MAT=C TYPE=SHELL TH=0.2\nFRAME\n";
  long n = 0;
  for (int k = 0; k < storeys; ++k)
    for (int j = 0; j <= ny; j += 4)
      for (int i = 0; i <= nx; i += 4) o << ++n << " J=" << node(i, j, k) << "," << node(i, j, k + 1) << " SEC=COL NSEG=2\n";
  o << "SHELL\n";
  n = 0;
  for (int k = 1; k <= storeys; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i)
        o << ++n << " J=" << node(i, j, k) << "," << node(i + 1, j, k) << "," << node(i + 1, j + 1, k) << ","
          << node(i, j + 1, k) << " SEC=SAN\n";
  o << "LOAD\nNAME=DEAD SW=1 CSYS=0\nNAME=WIND SW=0 CSYS=0\nTYPE=FORCE\n";
  for (int k = 1; k <= storeys; ++k)
    for (int j = 0; j <= ny; ++j) o << "ADD=" << node(0, j, k) << " UX=0.5\n";
  o << "OUTPUT\nELEM=JOINT  TYPE=DISP  LOAD=DEAD\nELEM=JOINT  TYPE=REAC  LOAD=DEAD\nELEM=FRAME  TYPE=FORCE  LOAD=DEAD\n"
    << "ELEM=SHELL  TYPE=FORCE  LOAD=DEAD\nEND\n";
  return o.str();
}

void BM_EngineBuilding(benchmark::State& state) {
  int nx = 12, ny = 12, storeys = 3;
  if (const char* s = std::getenv("ZEB_BENCH_BUILDING")) std::sscanf(s, "%dx%dx%d", &nx, &ny, &storeys);
  fs::path dir = MakeDir();
  fs::path model = dir / "NHA.s2k";
  std::ofstream(model) << BuildingModel(nx, ny, storeys);
  for (auto _ : state) {
    if (!zeb::RunSapEngine(model.string())) state.SkipWithError("the engine failed; see NHA.log");
  }
  state.counters["joints"] = (nx + 1.0) * (ny + 1) * storeys + (nx / 4 + 1.0) * (ny / 4 + 1);
  if (std::getenv("ZEB_BENCH_KEEP")) {
    std::fprintf(stderr, "engine files kept in %s\n", dir.c_str());
  } else {
    fs::remove_all(dir);
  }
}

// The engine's stiffness of the mesh alone: its pattern (joint graph and
// columns), and the solids' matrices computed on every core and added.
struct MeshStiffness {
  zeb::SapModel model;
  zeb::JointDofs dofs;
  MeshStiffness() {
    std::vector<std::string> errors;
    zeb::SapAnalysisLog log;
    if (!zeb::ParseSapModel(SapModel(MeshFromEnvironment()), model, errors) ||
        !zeb::NumberJointDofs(model, zeb::StiffDofs(model), dofs, log))
      std::abort();
  }
};

void BM_StiffnessPattern(benchmark::State& state) {
  MeshStiffness m;
  size_t terms = 0, links = 0;
  for (auto _ : state) {
    zeb::JointGraph graph = zeb::BuildJointGraph(m.model, m.dofs);
    terms = zeb::UpperPattern(graph, m.dofs).i.size();
    links = graph.joint.size();
  }
  state.counters["terms"] = static_cast<double>(terms);
  state.counters["links"] = static_cast<double>(links);
}

void BM_StiffnessAssembly(benchmark::State& state) {
  MeshStiffness m;
  zeb::JointGraph graph = zeb::BuildJointGraph(m.model, m.dofs);
  const zeb::UpperMatrix pattern = zeb::UpperPattern(graph, m.dofs);
  const std::vector<zeb::FrameAxes> axes(1);
  const std::vector<zeb::Mat12> frameK(1);
  for (auto _ : state) {
    state.PauseTiming();
    zeb::UpperMatrix k = pattern;
    state.ResumeTiming();
    zeb::BadElements bad;
    if (!zeb::AssembleElements(m.model, m.dofs, graph, axes, frameK, k, bad))
      state.SkipWithError("a solid has no stiffness");
  }
  state.counters["terms"] = static_cast<double>(pattern.i.size());
}

BENCHMARK(BM_StiffnessPattern)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StiffnessAssembly)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CalculiX)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_EngineBuilding)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
