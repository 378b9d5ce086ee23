/*
 * Turns model text into a solved model and checks the result by statics. SolveText parses and then
 * analyses, keeping model, results and log together in one Solved, whose accessors translate joint
 * numbers from the text into result indices. Test that ok is true before reading results, since a
 * failed parse returns before the analysis runs. ExpectEquilibrium then needs only that Solved,
 * while BrickMesh produces JOINT and SOLID blocks of input text that share one numbering.
 */
#pragma once

// Shared helpers of the engine tests: solve a model given as text, check
// equilibrium, and build brick meshes.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "solverhost/sap_analysis.h"
#include "solverhost/sap_model.h"

namespace zeb::testing {

struct Solved {
  SapModel model;
  SapResults results;
  SapAnalysisLog log;
  bool ok = false;
  int Joint(long number) const { return model.jointIndex.at(number); }
  // Load cases count from 1 in the result arrays, so the default reads the first case of the text.
  const Dof6& U(long joint, int lc = 1) const { return results.displacement[lc][Joint(joint)]; }
  const Dof6& R(long joint, int lc = 1) const { return results.reaction[lc][Joint(joint)]; }
  const Dof6& S(long joint, int lc = 1) const { return results.springForce[lc][Joint(joint)]; }
};

inline Solved SolveText(const std::string& text) {
  Solved s;
  std::vector<std::string> errors;
  bool parsed = ParseSapModel(text, s.model, errors);
  // Any parser message fails the test, even when parsing itself returns true.
  for (const auto& e : errors) ADD_FAILURE() << e;
  if (!parsed) return s;
  s.ok = AnalyseSapModel(s.model, s.results, s.log);
  if (!s.ok) {
    for (const auto& l : s.log.lines) ADD_FAILURE() << l;
  }
  return s;
}

// Sum of reactions, spring forces and applied loads, forces and moments about
// the origin, is zero in every load case (relative to the largest term).
inline void ExpectEquilibrium(const Solved& s, double tol = 1e-9) {
  for (size_t c = 1; c < s.model.loadCases.size(); ++c) {
    double sum[6] = {0, 0, 0, 0, 0, 0};
    double scale = 0;
    for (int k = 0; k < 6; ++k) {
      sum[k] += s.results.appliedTotal[c][k];
      // Applied totals count towards the scale too, so the tolerance follows the size of the
      // loads.
      scale = std::max(scale, std::abs(s.results.appliedTotal[c][k]));
    }
    for (size_t j = 1; j < s.model.joints.size(); ++j) {
      const SapJoint& jt = s.model.joints[j];
      double f[6];
      for (int k = 0; k < 6; ++k) f[k] = s.results.reaction[c][j][k] + s.results.springForce[c][j][k];
      sum[0] += f[0];
      sum[1] += f[1];
      sum[2] += f[2];
      // Moments about the origin add r x F in undeformed coordinates: an upward force of 3 at x =
      // 6 gives -18 about Y.
      sum[3] += f[3] + jt.y * f[2] - jt.z * f[1];
      sum[4] += f[4] + jt.z * f[0] - jt.x * f[2];
      sum[5] += f[5] + jt.x * f[1] - jt.y * f[0];
      for (int k = 0; k < 6; ++k) scale = std::max(scale, std::abs(f[k]));
    }
    // Without this check a case with no load or reaction would pass as 0 = 0. A failure leaves
    // this function only, skipping later cases; the calling test runs on.
    ASSERT_GT(scale, 0) << "load case " << c << " carries nothing";
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(sum[k], 0.0, tol * scale * 10) << "load case " << c << " component " << k;
  }
}

// A brick mesh nx * ny * nz over [0,lx]x[0,ly]x[0,lz], joints numbered
// 1 + i + (nx+1)*(j + (ny+1)*k), solids with the corner order of the
// foundation models: (x0,y0,z0) (x0,y0,z1) (x1,y0,z0) (x1,y0,z1) (x0,y1,z0) ...
struct BrickMesh {
  BrickMesh(int nx_, int ny_, int nz_, double lx_, double ly_, double lz_)
      : nx(nx_), ny(ny_), nz(nz_), lx(lx_), ly(ly_), lz(lz_) {}
  int nx, ny, nz;
  double lx, ly, lz;
  // Keyed by Node() number. Only coordinates change, so the solids stay connected to the moved
  // joint.
  std::map<long, std::array<double, 3>> moved;  // joints placed elsewhere
  long Node(int i, int j, int k) const { return 1 + i + (nx + 1L) * (j + (ny + 1L) * k); }
  double X(int i) const { return lx * i / nx; }
  double Y(int j) const { return ly * j / ny; }
  double Z(int k) const { return lz * k / nz; }
  std::string Joints() const {
    std::ostringstream o;
    // 17 digits bring each double back unchanged from the text; the default 6 would shift the
    // joints slightly.
    o.precision(17);
    o << "JOINT\n";
    for (int k = 0; k <= nz; ++k)
      for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
          long n = Node(i, j, k);
          auto it = moved.find(n);
          std::array<double, 3> p = it != moved.end() ? it->second : std::array<double, 3>{X(i), Y(j), Z(k)};
          o << n << "   X=" << p[0] << "   Y=" << p[1] << "   Z=" << p[2] << "\n";
        }
    return o.str();
  }
  std::string Solids(const std::string& mat, const char* inc = "Y") const {
    std::ostringstream o;
    o << "SOLID\n";
    long n = 0;
    for (int k = 0; k < nz; ++k)
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          // With nx = 2, ny = 1 the first brick reads 1,7,2,8,4,10,5,11.
          o << ++n << "   J=" << Node(i, j, k) << "," << Node(i, j, k + 1) << "," << Node(i + 1, j, k)
            << "," << Node(i + 1, j, k + 1) << "," << Node(i, j + 1, k) << ","
            << Node(i, j + 1, k + 1) << "," << Node(i + 1, j + 1, k) << ","
            << Node(i + 1, j + 1, k + 1) << "   MAT=" << mat << "  I=" << inc << "\n";
        }
    return o.str();
  }
};

}  // namespace zeb::testing
