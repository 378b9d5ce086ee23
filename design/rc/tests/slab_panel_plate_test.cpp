// The coefficients of the panels with a free edge against a plate of shells
// in our own engine, and the moments of every edge combination over the
// side ratios the calculator meets.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "design/rc/slab_panel.h"
#include "solverhost/sap_analysis.h"
#include "solverhost/sap_model.h"
#include "solverhost/sap_model_parser.h"

namespace zeb {
namespace {

// A panel L1 = 1 across y, L2 = r along x, under q = 1 downward, n shells
// across L1, ν = 0, clamped on three edges: scheme 10 leaves the long edge
// y = 1 free, scheme 11 the short edge x = r. Its coefficients M/(q L1 L2)
// in the table's columns: the largest sagging moments of the strips across
// L1 and along L2 (central differences of the deflection, D = E t³/12), and
// the largest edge moments along a short edge and along the clamped long
// edge y = 0 (the clamped joints' reaction moments over their spacing).
struct PlateCoefficients {
  double spanL1 = 0, spanL2 = 0, shortEdge = 0, longEdge = 0;
};

PlateCoefficients SolvePlate(int scheme, double r, int n) {
  const int nx = static_cast<int>(std::lround(n * r)), ny = n;
  const double t = 0.01, E = 1e7;
  const auto node = [&](int i, int j) { return 1L + i + (nx + 1L) * j; };
  std::ostringstream m;
  m.precision(17);
  m << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n";
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) m << node(i, j) << " X=" << r * i / nx << " Y=" << 1.0 * j / ny << " Z=0\n";
  m << "RESTRAINT\n";
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) {
      const bool clamped = scheme == 10 ? (i == 0 || i == nx || j == 0) : (i == 0 || j == 0 || j == ny);
      if (clamped) m << "ADD=" << node(i, j) << " DOF=U1,U2,U3,R1,R2,R3\n";
    }
  m << "MATERIAL\nNAME=C  IDES=C  M=0  W=0\nT=0  E=" << E << "  U=0  A=0\n"
    << "SHELL SECTION\nNAME=P  MAT=C  TYPE=SHELL  TH=" << t << "\nSHELL\n";
  long shells = 0;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      m << ++shells << " J=" << node(i, j) << "," << node(i + 1, j) << "," << node(i + 1, j + 1) << ","
        << node(i, j + 1) << " SEC=P\n";
  m << "LOAD\nNAME=Q SW=0 CSYS=0\nTYPE=UNIFORM\n";
  for (long k = 1; k <= shells; ++k) m << "ADD=" << k << " UZ=-1\n";
  m << "END\n";

  SapModel model;
  std::vector<std::string> errors;
  PlateCoefficients c;
  if (!ParseSapModel(m.str(), model, errors)) {
    ADD_FAILURE() << (errors.empty() ? "" : errors[0]);
    return c;
  }
  SapResults res;
  SapAnalysisLog log;
  if (!AnalyseSapModel(model, res, log)) {
    ADD_FAILURE() << "the plate was not analysed";
    return c;
  }
  const double D = E * t * t * t / 12, hx = r / nx, hy = 1.0 / ny, P = r;
  const auto w = [&](int i, int j) { return res.displacement[1][model.jointIndex.at(node(i, j))][2]; };
  const auto reaction = [&](int i, int j, int k) { return res.reaction[1][model.jointIndex.at(node(i, j))][k]; };
  for (int j = 1; j <= ny; ++j)
    for (int i = 1; i <= nx; ++i) {
      // Along the free edge only the moment along it is there.
      const bool freeRow = scheme == 10 && j == ny, freeColumn = scheme == 11 && i == nx;
      if (i < nx && !freeColumn) c.spanL2 = std::max(c.spanL2, D * (w(i + 1, j) - 2 * w(i, j) + w(i - 1, j)) / (hx * hx));
      if (j < ny && !freeRow) c.spanL1 = std::max(c.spanL1, D * (w(i, j + 1) - 2 * w(i, j) + w(i, j - 1)) / (hy * hy));
    }
  for (int i = 1; i < nx; ++i) c.longEdge = std::max(c.longEdge, std::fabs(reaction(i, 0, 3)) / hx);
  for (int j = 1; j < ny; ++j) c.shortEdge = std::max(c.shortEdge, std::fabs(reaction(0, j, 4)) / hy);
  c.spanL1 /= P, c.spanL2 /= P, c.shortEdge /= P, c.longEdge /= P;
  return c;
}

// The rows past the published ones follow the plate within 10 %; the
// published rows stand as they are. Scheme 10 at r = 2 used to keep its
// r = 1.5 row: the fixed long edge 0.0821 where the plate gives 0.1014.
TEST(SlabPanelPlate, RowsPastThePublishedOnesFollowThePlate) {
  for (int scheme : {10, 11})
    for (double r : {1.75, 2.0}) {
      const PlateCoefficients plate = SolvePlate(scheme, r, 24);
      const SlabCoefficients c = LookupSlabPanelCoefficients(scheme, r);
      // Columns: α1 strips across L1, α2 strips along L2, β1 edges of length
      // L1, then the long edge: β2 for scheme 11, the sixth column for 10.
      const double table[4] = {c[0], c[1], c[2], scheme == 10 ? c[5] : c[3]};
      const double fe[4] = {plate.spanL1, plate.spanL2, plate.shortEdge, plate.longEdge};
      for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(table[k] / fe[k], 1.0, 0.10) << "scheme " << scheme << " r " << r << " column " << k + 1
                                                 << ": table " << table[k] << ", plate " << fe[k];
    }
}

// Every edge combination (fixed, hinged, free on each of the four edges),
// both ways round, r from 1 to 4: no moment is negative or not a number;
// where the panel is taken as one-way (r > 2) its short strips' moments are
// at least those of the one-way strip; the moments run on without a step as
// r grows, schemes 10 and 11 past their published rows too (they used to stop
// at r = 1.5), except where the one-way strip takes over (r = 2), and there
// the one-way side is not the smaller where the one-way strip has a moment.
TEST(SlabPanelPlate, EveryEdgeCombinationOverTheRatios) {
  const auto moments = [](double r, bool turned, const std::array<int, 4>& codes) {
    SlabPanelRecord p;
    p.SlabSide12 = static_cast<float>(turned ? r : 1.0);
    p.SlabSide23 = static_cast<float>(turned ? 1.0 : r);
    p.SlabLoad = 1;
    for (int i = 0; i < 4; ++i) p.SlabEdgeCodes[i + 1] = static_cast<std::uint8_t>(codes[i]);
    ComputeSlabPanelMoments(p);
    // Back to the panel's own order: long edges 2-4 of L2, short strip span M1.
    std::array<double, 6> m{};
    const auto& s = p.SlabMoments;
    if (turned) m = {s[2], s[3], s[4], s[1], s[6], s[5]};
    else m = {s[1], s[2], s[3], s[4], s[5], s[6]};
    return std::pair{p.SlabSchemeFound == 1, m};
  };
  const int kinds[] = {kEdgeFixed, kEdgeHinged, kEdgeFree};
  for (int a : kinds)
    for (int b : kinds)
      for (int c : kinds)
        for (int d : kinds)
          for (bool turned : {false, true}) {
            // Codes in the unturned panel's order (edges 1, 3 of L1; 2, 4 of L2).
            const std::array<int, 4> own = {a, b, c, d};
            const std::array<int, 4> given = turned ? std::array<int, 4>{d, a, b, c} : own;
            std::array<double, 6> last{};
            bool lastFound = false;
            // A square panel is never turned: the turned codes start past it.
            for (int step = turned ? 1 : 0; step <= 300; ++step) {
              const double r = 1 + step / 100.0;
              const auto [found, m] = moments(r, turned, given);
              const std::string at = std::to_string(a) + std::to_string(b) + std::to_string(c) +
                                     std::to_string(d) + (turned ? " turned" : "") + " r " + std::to_string(r);
              for (double v : m) {
                EXPECT_FALSE(std::isnan(v)) << at;
                EXPECT_GE(v, 0) << at;
              }
              // The one-way strip across L1 between edges 2 and 4: its
              // moments at the long edges and in its span.
              std::array<double, 6> oneWay{};
              if (!(b == kEdgeFree && d == kEdgeFree)) {
                const bool fb = b == kEdgeFixed, fd = d == kEdgeFixed;
                const bool freeEnd = b == kEdgeFree || d == kEdgeFree;
                double edge = 0, span = 0;
                if (freeEnd) edge = 0.5;
                else if (fb && fd) edge = 1.0 / 12, span = 1.0 / 24;
                // Fixed and hinged: the hinge takes 3 q L / 8, the span's
                // largest moment 3 L / 8 from it is 9 q L^2 / 128.
                else if (fb || fd) edge = 1.0 / 8, span = 9.0 / 128;
                else span = 1.0 / 8;
                oneWay[1] = fb ? edge : 0;
                oneWay[3] = fd ? edge : 0;
                oneWay[4] = span;
              }
              if (found && r > 2) {
                for (int k = 0; k < 6; ++k) EXPECT_GE(m[k], oneWay[k] - 1e-6) << at << " moment " << k + 1;
              }
              if (found && lastFound) {
                const bool limit = r > 2 && r - 0.01 <= 2;
                for (int k = 0; k < 6; ++k) {
                  if (!limit) {
                    EXPECT_NEAR(m[k], last[k], 0.005 + 0.03 * std::max(m[k], last[k])) << at << " moment " << k + 1;
                  } else if (oneWay[k] > 0) {
                    // (Scheme 2's published β2 at r = 2, 0.0640 × 2 = 0.128,
                    // stands 2 % above the one-way 0.125.)
                    EXPECT_GE(m[k], 0.97 * last[k]) << at << " moment " << k + 1;
                  }
                }
              }
              last = m;
              lastFound = found;
            }
          }
}

}  // namespace
}  // namespace zeb
