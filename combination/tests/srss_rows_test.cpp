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
#include "combination/tests/engine_fixture.h"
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
// earthquake in X, by variant: 1, TCVN 2737-95 with the dead load typed
// 1.0 (the loads already factored: never relieved) and the modes 1.0; 2, BS
// 8110 at 1.4 and 1.4, the dead load at 1.0 Gk where that is worse; 3, TCVN
// with the dead load typed 1.1 (a load factor), at 0.9 where that is
// worse, and the modes 1.0.
struct SweepFactors {
  float dead, quake, relief;
};
SweepFactors FactorsOf(int variant) {
  if (variant == 2) return {1.4f, 1.4f, 1.0f};
  if (variant == 3) return {1.1f, 1.0f, 0.9f};
  return {1.0f, 1.0f, 0};
}
int CodeOf(int variant) { return variant == 2 ? 2 : 1; }

Model DeadAndModes(int variant, int modes) {
  const SweepFactors f = FactorsOf(variant);
  std::vector<std::pair<int, std::array<float, 4>>> rows = {{1, {f.dead, f.dead, f.dead, f.dead}}};
  for (int k = 0; k < modes; ++k) rows.push_back({14 + k, {0, 0, f.quake, f.quake}});
  return Typed(CodeOf(variant), rows);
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

// Runs check(variant, modes, model) for variants 1 to 3 with one to three
// modes, the model's groups arranged from its types.
template <class Check>
void ForEachCodeAndModes(Check&& check) {
  for (int code : {1, 2, 3}) {
    for (int modes = 1; modes <= 3; ++modes) {
      SCOPED_TRACE("variant " + std::to_string(code) + ", " + std::to_string(modes) + " modes");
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
// family on dead load and on dead and live load. Worked apart: each
// component's linear part and root, the root sqrt(sum (max(|f|, 1) x f x
// force^2)) with f the mode's factor 3 on dead load alone, 4 with live load
// (the live load is given no force on the components checked here when it
// would blur the sums, so the group with it reads as dead load alone).
// Where the dead load is never relieved (variant 1, typed 1.0) the rows of
// the largest and smallest of each component of a pair hold the pair with
// all four signs of their roots. Where it is (BS 8110 1.4 Gk, 1.0 where
// worse; TCVN 1.1, 0.9 where worse), the earthquake group reads it
// extreme by extreme: each component's largest is max(f d, r d) + root and
// its smallest min(f d, r d) - root (before, f d -+ root); a row relieved
// for one component is relieved for all, so the pairs of signs are the
// column's sign rows' to hold: M33, N and M22 of a bar meet all four pairs
// of signs with the dead load at f and at r among the rows a column reads
// (the rows of the extremes and the sign rows).
TEST(SrssRows, SweepEveryPairOfComponentsMeetsEveryPairOfSigns) {
  int checked = 0;
  ForEachCodeAndModes([&](int code, int modes, Model& m) {
    const auto expectPairs = [&](int count, const auto& rowOfExtreme, const std::string& where) {
      for (int a = 0; a < count; ++a) {
        const auto [linA, rootA] = LinearAndRoot(code, modes, a);
        if (code != 1) {
          // The extremes, with the dead load at its factor or its relief,
          // whichever is worse.
          const SweepFactors f = FactorsOf(code);
          const double at = f.dead * SweepForce(1, a), relieved = f.relief * SweepForce(1, a);
          EXPECT_NEAR(rowOfExtreme(2 * a + 1)[static_cast<std::size_t>(a)], std::max(at, relieved) + rootA, 1e-3)
              << where << " component " << a;
          EXPECT_NEAR(rowOfExtreme(2 * a + 2)[static_cast<std::size_t>(a)], std::min(at, relieved) - rootA, 1e-3)
              << where << " component " << a;
          checked += 2;
          continue;
        }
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
      if (code == 1) continue;
      // The rows a column reads, at either dead factor.
      std::vector<ForceRow> rows(w.StationCombined[1].begin() + 1, w.StationCombined[1].end());
      rows.insert(rows.end(), w.StationRootRows[1].begin(), w.StationRootRows[1].end());
      std::vector<int> column = {kM33, kN};
      if (kind == kProblemSpace) column.push_back(kM22);
      for (std::size_t i = 0; i < column.size(); ++i)
        for (std::size_t j = i + 1; j < column.size(); ++j) {
          const int a = column[i], b = column[j];
          std::set<std::pair<long, long>> offered;
          for (const ForceRow& r : rows)
            offered.insert({std::lround(r[static_cast<std::size_t>(a)] * 100), std::lround(r[static_cast<std::size_t>(b)] * 100)});
          const double rootA = LinearAndRoot(code, modes, a).second, rootB = LinearAndRoot(code, modes, b).second;
          for (double f : {double(FactorsOf(code).dead), double(FactorsOf(code).relief)})
            for (int sa : {-1, 1})
              for (int sb : {-1, 1}) {
                const std::pair<long, long> state = {std::lround((f * SweepForce(1, a) + sa * rootA) * 100),
                                                     std::lround((f * SweepForce(1, b) + sb * rootB) * 100)};
                EXPECT_EQ(offered.count(state), 1u) << "column rows, dead at " << f << ", components " << a << ", "
                                                    << b << " signs " << sa << ", " << sb;
                ++checked;
              }
        }
    }
    CombineSweepShell(m, modes);
    expectPairs(kShellComponentCount, [&](int e) { return m.ShellForceBuffer.ShellRows[1][static_cast<std::size_t>(e)]; },
                "shell");
    CombineSweepSupport(m, modes);
    expectPairs(6, [&](int e) { return m.JointReactionBuffer.ReactionRows[static_cast<std::size_t>(e)]; }, "support");
  });
  // Variant 1: pairs of 3, 6, 14 and 6 components, four signs each;
  // variants 2 and 3: both extremes of 3 + 6 + 14 + 6 components, and the
  // column's pairs (1 plane, 3 space) at two dead factors, four signs each;
  // three mode counts each.
  EXPECT_EQ(checked, 3 * 4 * (3 + 15 + 91 + 15) + 2 * 3 * (2 * (3 + 6 + 14 + 6) + 2 * 4 * (1 + 3)));
}

// Every three components, over space bars, shell corners and supports,
// with one to three modes of an earthquake family on dead load never
// relieved (variant 1): the rows written (the largest and smallest of every
// component) hold the three with all eight signs of their roots, so a
// design taking a column's axial force and both its moments at once meets
// both moments at their largest with the larger compression. Worked apart
// as above: each component's linear part dead x force and its root
// sqrt(sum (max(|f|, 1) x f x force^2)). Before, the triple (M33 +, N -,
// M22 +) of a bar was in no row. A relieved dead load is read extreme by
// extreme (the pairs sweep above holds its extremes and its column rows).
TEST(SrssRows, SweepEveryThreeComponentsMeetEveryThreeSigns) {
  int checked = 0;
  ForEachCodeAndModes([&](int code, int modes, Model& m) {
    if (code != 1) return;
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
  // 20 triples of 6 components twice (bar, support), 364 of 14, 8 signs
  // each, variant 1 with three mode counts.
  EXPECT_EQ(checked, 3 * 8 * (20 + 364 + 20));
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
    const float dead = FactorsOf(code).dead, quake = FactorsOf(code).quake;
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

// The (M33, N) pairs of every row station s of element e holds: the rows
// a column reads (CombinedForces, rows of the extremes and the sign rows
// after them), in hundredths.
std::set<std::pair<long, long>> ColumnPairs(const Kpt& e, std::size_t s) {
  std::set<std::pair<long, long>> pairs;
  for (std::size_t r = 1; r < e.CombinedForces[s].size(); ++r)
    pairs.insert({std::lround(e.CombinedForces[s][r][kM33] * 100), std::lround(e.CombinedForces[s][r][kN] * 100)});
  return pairs;
}

// A column (the engine's cantilever 3 m high) whose earthquake group gives
// none of its extremes: BS 8110 by types, factors typed 1 (the loads
// already factored). At the foot, N = -down and M33 = push x 3 (the
// analysis' sign):
//   dead   down 24, push 0.5:  N -24,  M 1.5, Q 0.5
//   wind X down -20, push 4:   N +20,  M 12,  Q 4
//   wind Y down 40, push -4:   N -40,  M -12, Q -4
//   mode   down 14, push 2.5:  N -+14, M +-7.5, Q +-2.5 (a root: no sign)
// Groups: dead (1.5, -24); dead + wind X (13.5, -4) gives M, N and Q's
// largest; dead + wind Y (-10.5, -64) their smallest; the earthquake
// group's four states (1.5 + 7.5 = 9 or 1.5 - 7.5 = -6, with -24 + 14 = -10
// or -24 - 14 = -38) are no extreme. Before, no row held any of them: a
// column never met (-6, -10), its moment reversed with the least
// compression.
TEST(SrssRows, AColumnReadsEveryPairOfSignsOfAnEarthquakeThatGivesNoneOfItsExtremes) {
  using namespace enginefixture;
  const std::vector<LoadCaseOfModel> cases = {{"TT", {}, 0, 24, 0.5},
                                              {"GX", {}, 0, -20, 4},
                                              {"GY", {}, 0, 40, -4},
                                              {"DDX", {}, 0, 14, 2.5}};
  const std::string project =
      "TOHOP 2\r\nKTH=1  TAOGION=0\r\n    1=TT  HSTH=1,1,1,1\r\n    2=GX1 HSTH=1,1,0,0\r\n"
      "    3=GY1 HSTH=1,1,0,0\r\n    4=DDX1 HSTH=0,0,1,1\r\nKETTHUC\r\n";
  readertest::TempFolder folder;
  Combined run;
  OpenAndCombine(folder, BeamModel(cases, false, true), project, run);
  ASSERT_TRUE(run.ok);
  const Kpt& column = run.model.Elements[4];
  ASSERT_GE(column.CombinedForces.size(), 2u);
  const double m = kColumnMomentSign * kColumnHeight;  // M33 at the foot per unit push
  // The winds give M33's extremes, 4.5 x m and -3.5 x m, and N's.
  EXPECT_NEAR(column.CombinedForces[1][2 * kM33 + 1][kM33], std::max(4.5 * m, -3.5 * m), 1e-3);
  EXPECT_NEAR(column.CombinedForces[1][2 * kM33 + 2][kM33], std::min(4.5 * m, -3.5 * m), 1e-3);
  EXPECT_NEAR(column.CombinedForces[1][2 * kN + 1][kN], -4, 1e-3);
  EXPECT_NEAR(column.CombinedForces[1][2 * kN + 2][kN], -64, 1e-3);
  const std::set<std::pair<long, long>> offered = ColumnPairs(column, 1);
  for (const double push : {0.5 + 2.5, 0.5 - 2.5})
    for (const double n : {-24 + 14.0, -24 - 14.0}) {
      const std::pair<long, long> state = {std::lround(push * m * 100), std::lround(n * 100)};
      EXPECT_EQ(offered.count(state), 1u) << "M " << push * m << ", N " << n;
    }
}

}  // namespace
}  // namespace zeb
