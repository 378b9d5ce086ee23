// The rows a combination offers a member where a load group has a root-sum
// part (earthquake or dynamic wind modes): a root has no sign, so every pair
// of components must be offered with each sign of each root, and an SRSS
// term's factor is a load factor on its force.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combination/combine.h"
#include "combination/load_groups.h"
#include "combination/reactions.h"
#include "core/notice.h"

namespace zeb {
namespace {

// Load cases 1..n with the given type codes and four factors each.
Model Typed(int code, const std::vector<std::pair<int, std::array<float, 4>>>& rows) {
  Model m;
  m.CombinationInputMode = kInputByLoadCaseNames;
  m.CombinationCode = static_cast<std::uint8_t>(code);
  m.LoadCaseCount = static_cast<int>(rows.size());
  m.LoadCases.assign(rows.size() + 1, KLoadCase{});
  for (std::size_t i = 1; i <= rows.size(); ++i) {
    KLoadCase& r = m.LoadCases[i];
    r.TypeCode = static_cast<std::uint8_t>(rows[i - 1].first);
    r.BasicMainFactor = rows[i - 1].second[0];
    r.BasicSecondaryFactor = rows[i - 1].second[1];
    r.SpecialMainFactor = rows[i - 1].second[2];
    r.SpecialSecondaryFactor = rows[i - 1].second[3];
  }
  return m;
}

// The (M33, N) pairs of the four rows a column is designed from: those of
// the largest and smallest M33 and of the largest and smallest N.
std::set<std::pair<long, long>> ColumnStates(const ElementForceRecord& w) {
  std::set<std::pair<long, long>> states;
  for (int e : {2 * kM33 + 1, 2 * kM33 + 2, 2 * kN + 1, 2 * kN + 2}) {
    const ForceRow& r = w.StationCombined[1][static_cast<std::size_t>(e)];
    states.insert({std::lround(r[kM33] * 100), std::lround(r[kN] * 100)});
  }
  return states;
}

// The sweeps' load cases: dead load "TT" and `modes` modes of the
// earthquake in X, at 1.1 and 1.0 under code 1, 1.4 and 1.4 under code 2.
struct SweepFactors {
  float dead, quake;
};
SweepFactors FactorsOf(int code) { return {code == 1 ? 1.1f : 1.4f, code == 1 ? 1.0f : 1.4f}; }

Model DeadAndModes(int code, int modes) {
  const SweepFactors f = FactorsOf(code);
  std::vector<std::pair<int, std::array<float, 4>>> rows = {{1, {f.dead, f.dead, f.dead, f.dead}}};
  for (int k = 0; k < modes; ++k) rows.push_back({14 + k, {0, 0, f.quake, f.quake}});
  return Typed(code, rows);
}

// Forces of case c on component k, signs mixed so no pair of roots is
// alike: dead (k + 1) x 7 x (-1)^k, mode i (i + 2) x (k + 3) x (-1)^(i k).
float SweepForce(int c, int k) {
  if (c == 1) return static_cast<float>((k + 1) * 7 * (k % 2 ? -1 : 1));
  const int i = c - 1;
  return static_cast<float>((i + 2) * (k + 3) * ((i * k) % 2 ? -1 : 1));
}

// Component k's linear part, dead x force, and its root,
// sqrt(sum (max(|f|, 1) x f x force^2)) over the modes.
std::pair<double, double> LinearAndRoot(int code, int modes, int k) {
  const SweepFactors f = FactorsOf(code);
  double sq = 0;
  for (int c = 2; c <= modes + 1; ++c) sq += f.quake * std::max(f.quake, 1.0f) * SweepForce(c, k) * SweepForce(c, k);
  return {f.dead * SweepForce(1, k), std::sqrt(sq)};
}

// The sweep's forces at a bar's one station, a shell's one corner and a
// support, each combined.
void CombineSweepBar(Model& m, int modes) {
  ElementForceRecord& w = m.CombinationWork;
  w.ForceStationCount = 1;
  w.ElementForceBuffer.assign(2, std::vector<ForceRow>(static_cast<std::size_t>(modes) + 2, ForceRow{}));
  for (int c = 1; c <= modes + 1; ++c)
    for (int k = 0; k < 6; ++k)
      w.ElementForceBuffer[1][static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = SweepForce(c, k);
  CombineStationForces(m);
}
void CombineSweepShell(Model& m, int modes) {
  ShellForceRecord& s = m.ShellForceBuffer;
  s.ShellCornerCount = 1;
  for (int c = 1; c <= modes + 1; ++c)
    for (int k = 0; k < kShellComponentCount; ++k)
      s.ShellForces[1][static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = SweepForce(c, k);
  CombineShellForces(m);
}
void CombineSweepSupport(Model& m, int modes) {
  JointReactionRecord& j = m.JointReactionBuffer;
  j = JointReactionRecord{};
  for (int c = 1; c <= modes + 1; ++c)
    for (int k = 0; k < 6; ++k) j.JointReactions[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = SweepForce(c, k);
  CombineNodeReactions(m);
}

// Runs check(code, modes, model) under codes 1 and 2 with one to three
// modes, the model's groups arranged from its types.
template <class Check>
void ForEachCodeAndModes(Check&& check) {
  for (int code : {1, 2}) {
    for (int modes = 1; modes <= 3; ++modes) {
      SCOPED_TRACE("code " + std::to_string(code) + ", " + std::to_string(modes) + " modes");
      Model m = DeadAndModes(code, modes);
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(ArrangeLoadGroups(m));
      check(code, modes, m);
    }
  }
}

// Dead N -300 T, M 10 T.m; one earthquake mode N -40, M +30 (the root has
// no sign: +-40 and +-30). The states a column meets:
//   M 10 + 30 = 40 or 10 - 30 = -20, with N -300 - 40 = -340 or -300 + 40 =
//   -260, each pairing: (40, -340), (40, -260), (-20, -340), (-20, -260).
// Before, the root entered both components with one sign and (40, -340),
// the largest moment with the larger compression, was never offered.
// By load-case types (the mode at factor 3, 1.0) and typed directly.
TEST(SrssRows, AColumnIsOfferedEveryMomentWithTheLargerAndTheSmallerCompression) {
  const std::set<std::pair<long, long>> expected = {{4000, -34000}, {4000, -26000}, {-2000, -34000}, {-2000, -26000}};
  Model byTypes = Typed(1, {{1, {1, 1, 1, 1}}, {14, {0, 0, 1, 1}}});
  Model direct;
  direct.CombinationInputMode = kInputDirectGroups;
  direct.LoadCaseCount = 2;
  direct.LoadGroups.resize(2);
  Knhomtai& g = direct.LoadGroups[1];
  g.TermCount = 2;
  g.Terms[1] = {1, {}, 1.0f, 1};
  g.Terms[2] = {2, {}, 1.0f, 0};
  g.GroupFactor = 1;
  for (Model* m : {&byTypes, &direct}) {
    SCOPED_TRACE(m == &direct ? "typed directly" : "by load-case types");
    m->ProblemKind = kProblemPlane;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ArrangeLoadGroups(*m));
    ElementForceRecord& w = m->CombinationWork;
    w.ForceStationCount = 1;
    w.ElementForceBuffer.assign(2, std::vector<ForceRow>(3, ForceRow{}));
    w.ElementForceBuffer[1][1] = {0, 10, -300};
    w.ElementForceBuffer[1][2] = {0, 30, -40};
    CombineStationForces(*m);
    EXPECT_EQ(ColumnStates(w), expected);
    // The extremes themselves stay those of each component.
    EXPECT_FLOAT_EQ(w.StationMax[1][kM33], 40);
    EXPECT_FLOAT_EQ(w.StationMin[1][kM33], -20);
    EXPECT_FLOAT_EQ(w.StationMax[1][kN], -260);
    EXPECT_FLOAT_EQ(w.StationMin[1][kN], -340);
  }
}

// BS 8110 defaults (1.4 on dead, wind and the dynamic mode), each 10: 1.4 on
// each force gives 14 + 14 + sqrt((1.4 x 10)^2) = 42.00 where the factor on
// the square gave 14 + 14 + sqrt(1.4 x 10^2) = 39.83. Under TCVN a factor
// below 1 keeps its place on the square: dead 1.0 x 10 + live 0.9 x 10 +
// wind 0.9 x 10 + sqrt(0.9 x 10^2) = 28 + 9.487 = 37.487 (the square root of
// 0.9, 0.949, on the force is larger than 0.9); with one short-term load
// 10 + 10 + sqrt(1.0 x 10^2) = 30.
TEST(SrssRows, AnSrssTermsFactorActsOnItsForce) {
  struct Case {
    const char* what;
    int code;
    std::vector<std::pair<int, std::array<float, 4>>> rows;
    double largest;
  };
  const std::vector<Case> cases = {
      {"BS 8110", 2, {{1, {1.4f, 1.2f, 1.4f, 1.2f}}, {4, {1.4f, 1.2f, 1.4f, 1.2f}}, {8, {1.4f, 1.2f, 0, 0}}}, 42.0},
      {"TCVN, one short-term load", 1, {{1, {1, 1, 0.9f, 0.9f}}, {4, {1, 0.9f, 0, 0}}, {8, {1, 0.9f, 0, 0}}}, 30.0},
      {"TCVN, several", 1,
       {{1, {1, 1, 0.9f, 0.9f}}, {2, {1, 0.9f, 0.8f, 0.8f}}, {4, {1, 0.9f, 0, 0}}, {8, {1, 0.9f, 0, 0}}},
       10 + 9 + 9 + std::sqrt(90.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model m = Typed(c.code, c.rows);
    m.ProblemKind = kProblemPlane;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ArrangeLoadGroups(m));
    ElementForceRecord& w = m.CombinationWork;
    w.ForceStationCount = 1;
    w.ElementForceBuffer.assign(2, std::vector<ForceRow>(c.rows.size() + 1, ForceRow{0, 10, 0}));
    CombineStationForces(m);
    EXPECT_NEAR(w.StationMax[1][kM33], c.largest, 1e-4);
    // The support reactions the same way.
    JointReactionRecord& b = m.JointReactionBuffer;
    b = JointReactionRecord{};
    for (std::size_t lc = 1; lc <= c.rows.size(); ++lc) b.JointReactions[lc] = {0, 0, 10, 0, 0, 0};
    CombineNodeReactions(m);
    EXPECT_NEAR(b.ReactionMax[2], c.largest, 1e-4);
  }
}

// Every pair of components, over bars (plane and space), shell corners and
// supports, under codes 1 and 2, with one to three modes of an earthquake
// family on dead load and on dead and live load: the rows of the largest and
// smallest of each component of a pair hold the pair with all four signs of
// their roots. Worked apart: each component's linear part and root, the
// root sqrt(sum (max(|f|, 1) x f x force^2)) with f the mode's factor 3 on
// dead load alone, 4 with live load (the live load is given no force on
// the components checked here when it would blur the sums, so the group
// with it reads as dead load alone).
TEST(SrssRows, SweepEveryPairOfComponentsMeetsEveryPairOfSigns) {
  int checked = 0;
  ForEachCodeAndModes([&](int code, int modes, Model& m) {
    const auto expectPairs = [&](int count, const auto& rowOfExtreme, const std::string& where) {
      for (int a = 0; a < count; ++a) {
        const auto [linA, rootA] = LinearAndRoot(code, modes, a);
        for (int b = a + 1; b < count; ++b) {
          const auto [linB, rootB] = LinearAndRoot(code, modes, b);
          std::set<std::pair<long, long>> offered;
          for (int e : {2 * a + 1, 2 * a + 2, 2 * b + 1, 2 * b + 2}) {
            const auto r = rowOfExtreme(e);
            offered.insert({std::lround(r[static_cast<std::size_t>(a)] * 100),
                            std::lround(r[static_cast<std::size_t>(b)] * 100)});
          }
          for (int sa : {-1, 1}) {
            for (int sb : {-1, 1}) {
              const std::pair<long, long> state = {std::lround((linA + sa * rootA) * 100),
                                                   std::lround((linB + sb * rootB) * 100)};
              EXPECT_EQ(offered.count(state), 1u) << where << " components " << a << ", " << b << " signs " << sa
                                                  << ", " << sb;
              ++checked;
            }
          }
        }
      }
    };
    for (int kind : {int{kProblemPlane}, int{kProblemSpace}}) {
      m.ProblemKind = static_cast<std::uint8_t>(kind);
      CombineSweepBar(m, modes);
      const ElementForceRecord& w = m.CombinationWork;
      expectPairs(ComponentCountOf(kind), [&](int e) { return w.StationCombined[1][static_cast<std::size_t>(e)]; },
                  kind == kProblemPlane ? "plane bar" : "space bar");
    }
    CombineSweepShell(m, modes);
    expectPairs(kShellComponentCount, [&](int e) { return m.ShellForceBuffer.ShellRows[1][static_cast<std::size_t>(e)]; },
                "shell");
    CombineSweepSupport(m, modes);
    expectPairs(6, [&](int e) { return m.JointReactionBuffer.ReactionRows[static_cast<std::size_t>(e)]; }, "support");
  });
  EXPECT_EQ(checked, 2 * 3 * 4 * (3 + 15 + 91 + 15));
}

// Every three components, over space bars, shell corners and supports,
// under codes 1 and 2, with one to three modes of an earthquake family on
// dead load: the rows written (the largest and smallest of every
// component) hold the three with all eight signs of their roots, so a
// design taking a column's axial force and both its moments at once meets
// both moments at their largest with the larger compression. Worked apart
// as above: each component's linear part dead x force and its root
// sqrt(sum (max(|f|, 1) x f x force^2)). Before, the triple (M33 +, N -,
// M22 +) of a bar was in no row.
TEST(SrssRows, SweepEveryThreeComponentsMeetEveryThreeSigns) {
  int checked = 0;
  ForEachCodeAndModes([&](int code, int modes, Model& m) {
    const auto expectTriples = [&](int count, const auto& rowOfExtreme, const std::string& where) {
      std::vector<double> lin(static_cast<std::size_t>(count)), root(static_cast<std::size_t>(count));
      for (int a = 0; a < count; ++a)
        std::tie(lin[static_cast<std::size_t>(a)], root[static_cast<std::size_t>(a)]) = LinearAndRoot(code, modes, a);
      for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
          for (int c = b + 1; c < count; ++c) {
            std::set<std::array<long, 3>> offered;
            for (int e = 1; e <= 2 * count; ++e) {
              const auto r = rowOfExtreme(e);
              offered.insert({std::lround(r[static_cast<std::size_t>(a)] * 100),
                              std::lround(r[static_cast<std::size_t>(b)] * 100),
                              std::lround(r[static_cast<std::size_t>(c)] * 100)});
            }
            for (int signs = 0; signs < 8; ++signs) {
              std::array<long, 3> state{};
              const int at[3] = {a, b, c};
              for (int i = 0; i < 3; ++i) {
                const auto x = static_cast<std::size_t>(at[i]);
                state[static_cast<std::size_t>(i)] = std::lround((lin[x] + ((signs >> i) & 1 ? -1 : 1) * root[x]) * 100);
              }
              EXPECT_EQ(offered.count(state), 1u) << where << " components " << a << ", " << b << ", " << c
                                                  << " signs " << signs;
              ++checked;
            }
          }
    };
    m.ProblemKind = kProblemSpace;
    CombineSweepBar(m, modes);
    expectTriples(6, [&](int e) { return m.CombinationWork.StationCombined[1][static_cast<std::size_t>(e)]; },
                  "space bar");
    CombineSweepShell(m, modes);
    expectTriples(kShellComponentCount,
                  [&](int e) { return m.ShellForceBuffer.ShellRows[1][static_cast<std::size_t>(e)]; }, "shell");
    CombineSweepSupport(m, modes);
    expectTriples(6, [&](int e) { return m.JointReactionBuffer.ReactionRows[static_cast<std::size_t>(e)]; },
                  "support");
  });
  // 20 triples of 6 components twice (bar, support), 364 of 14, 8 signs each.
  EXPECT_EQ(checked, 2 * 3 * 8 * (20 + 364 + 20));
}

// A bar's axial force and both its moments (a support's FZ, MX and MY),
// with a mode acting on those three only, so the other components' rows
// are the dead load's: whatever the signs of the dead load, the rows hold
// both moments at their larger size, |dead| + root, with N at dead - root
// and at dead + root. Dead M33 +-10, M22 +-10, N -300 or +50 (tension); the
// mode M33 30, M22 30, N -40 (root 30, 30, 40): e.g. dead (10, -300, -10)
// needs (40, -340, -40) and (40, -260, -40). Before, a bar with dead
// (10, -300, 10) was offered N -340 with (-20, -20), (40, -20), (-20, 40)
// only.
TEST(SrssRows, AxialForceMeetsBothMomentsAtTheirLargest) {
  int checked = 0;
  for (int code : {1, 2}) {
    const auto [dead, quake] = FactorsOf(code);
    Model m = DeadAndModes(code, 1);
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ArrangeLoadGroups(m));
    const double root = std::sqrt(quake * std::max(quake, 1.0f));  // on each unit of modal force
    for (int place : {0, 1}) {
      // bar: M33 1, N 2, M22 4; support: FZ 2, MX 3, MY 4.
      const std::size_t mA = place == 0 ? 1 : 3, n = 2, mB = 4;
      for (float deadN : {-300.0f, 50.0f})
        for (float sA : {-1.0f, 1.0f})
          for (float sB : {-1.0f, 1.0f}) {
            ForceRow d{}, q{};
            d[mA] = 10 * sA, d[n] = deadN, d[mB] = 10 * sB;
            q[mA] = 30, q[n] = -40, q[mB] = 30;
            std::set<std::array<long, 3>> offered;
            if (place == 0) {
              m.ProblemKind = kProblemSpace;
              ElementForceRecord& w = m.CombinationWork;
              w.ForceStationCount = 1;
              w.ElementForceBuffer.assign(2, std::vector<ForceRow>(3, ForceRow{}));
              w.ElementForceBuffer[1][1] = d;
              w.ElementForceBuffer[1][2] = q;
              CombineStationForces(m);
              for (int e = 1; e <= 12; ++e) {
                const ForceRow& r = w.StationCombined[1][static_cast<std::size_t>(e)];
                offered.insert({std::lround(r[mA] * 100), std::lround(r[n] * 100), std::lround(r[mB] * 100)});
              }
            } else {
              JointReactionRecord& j = m.JointReactionBuffer;
              j = JointReactionRecord{};
              j.JointReactions[1] = d;
              j.JointReactions[2] = q;
              CombineNodeReactions(m);
              for (int e = 1; e <= 12; ++e) {
                const ForceRow& r = j.ReactionRows[static_cast<std::size_t>(e)];
                offered.insert({std::lround(r[mA] * 100), std::lround(r[n] * 100), std::lround(r[mB] * 100)});
              }
            }
            for (double sN : {-1.0, 1.0}) {
              const std::array<long, 3> state = {std::lround((dead * 10 * sA + sA * 30 * root) * 100),
                                                 std::lround((dead * deadN + sN * 40 * root) * 100),
                                                 std::lround((dead * 10 * sB + sB * 30 * root) * 100)};
              EXPECT_EQ(offered.count(state), 1u) << "code " << code << (place == 0 ? " bar" : " support")
                                                  << " dead N " << deadN << " signs " << sA << ", " << sB << ", "
                                                  << sN;
              ++checked;
            }
          }
    }
  }
  EXPECT_EQ(checked, 2 * 2 * 2 * 4 * 2);
}

// A column whose earthquake group gives its shear and moment extremes while
// wind groups give its N extremes: the earthquake group's rows still hold
// each moment with N at its larger and at its smaller compression. BS 8110,
// factors typed 1: dead Q 0.5, M -1.490, N -24.301; one mode Q 10, M 7.639,
// N 14.703; wind X N +20 (dead + wind -4.301 is the largest N), wind Y N
// -40 (-64.301 the smallest). The earthquake group's states:
//   M -1.490 + 7.639 = 6.149 or -1.490 - 7.639 = -9.129, with
//   N -24.301 + 14.703 = -9.598 or -24.301 - 14.703 = -39.004.
// Before, its moment rows held (6.149, -9.598) and (-9.129, -39.004) and its
// shear rows the same two: (-9.129, -9.598), the largest moment with the
// smaller compression, was in no row once wind took N's rows. A space bar
// the same in both planes (Q22, M33 and Q33, M22 alike).
TEST(SrssRows, AColumnMeetsEveryMomentAndAxialPairOfItsEarthquakeWhereWindGivesTheAxialExtremes) {
  const std::set<std::pair<long, long>> states = {{615, -960}, {615, -3900}, {-913, -960}, {-913, -3900}};
  EXPECT_EQ(std::lround((-1.490 + 7.639) * 100), 615);
  EXPECT_EQ(std::lround((-1.490 - 7.639) * 100), -913);
  EXPECT_EQ(std::lround((-24.301 + 14.703) * 100), -960);
  EXPECT_EQ(std::lround((-24.301 - 14.703) * 100), -3900);
  for (int kind : {int{kProblemPlane}, int{kProblemSpace}}) {
    SCOPED_TRACE(kind == kProblemPlane ? "plane bar" : "space bar");
    Model m = Typed(2, {{1, {1, 1, 1, 1}}, {4, {1, 1, 0, 0}}, {6, {1, 1, 0, 0}}, {14, {0, 0, 1, 1}}});
    m.ProblemKind = static_cast<std::uint8_t>(kind);
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ArrangeLoadGroups(m));
    ElementForceRecord& w = m.CombinationWork;
    w.ForceStationCount = 1;
    w.ElementForceBuffer.assign(2, std::vector<ForceRow>(5, ForceRow{}));
    w.ElementForceBuffer[1][1] = {0.5f, -1.490f, -24.301f, 0.5f, -1.490f, 0};
    w.ElementForceBuffer[1][2] = {0, 0, 20, 0, 0, 0};
    w.ElementForceBuffer[1][3] = {0, 0, -40, 0, 0, 0};
    w.ElementForceBuffer[1][4] = {10, 7.639f, 14.703f, 10, 7.639f, 0};
    CombineStationForces(m);
    EXPECT_NEAR(w.StationMax[1][kN], -4.301, 1e-4);
    EXPECT_NEAR(w.StationMin[1][kN], -64.301, 1e-4);
    const int rows = 2 * ComponentCountOf(kind);
    for (std::size_t moment : {std::size_t{kM33}, std::size_t{kM22}}) {
      if (moment == kM22 && kind == kProblemPlane) continue;
      std::set<std::pair<long, long>> offered;
      for (int e = 1; e <= rows; ++e) {
        const ForceRow& r = w.StationCombined[1][static_cast<std::size_t>(e)];
        offered.insert({std::lround(r[moment] * 100), std::lround(r[kN] * 100)});
      }
      for (const auto& state : states)
        EXPECT_EQ(offered.count(state), 1u) << "moment " << moment << ": " << state.first << ", " << state.second;
    }
  }
}

}  // namespace
}  // namespace zeb
