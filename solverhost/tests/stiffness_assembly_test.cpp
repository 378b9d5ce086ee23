// The global stiffness: its pattern holds exactly the pairs of equations that
// an element ties, and the matrix is bit for bit the one of adding every
// element term by term in element order, each term found by a search.

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "solverhost/stiffness_assembly.h"
#include "solverhost/tests/engine_test_support.h"

namespace zeb::testing {
namespace {

// Solids of 3 translations a joint, shells and frames of 6, joints not in
// order of their numbers, a frame and a shell listed from their higher joint,
// a triangle, a wedge (a solid with two corners twice, so that one element
// adds twice into the same terms), a joint in local axes, a diaphragm of four
// joints, fixed joints, and a joint no element reaches.
std::string IrregularModel() {
  BrickMesh g(3, 2, 2, 3.0, 2.0, 1.6);
  g.moved[g.Node(1, 1, 1)] = {1.1, 0.93, 0.85};
  g.moved[g.Node(2, 0, 2)] = {2.05, -0.1, 1.7};
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton\n" << g.Joints();
  // Above the mesh: column tops, a joint listed before those it ties to.
  t << "105 X=1.5 Y=1 Z=4.6\n101 X=0 Y=0 Z=4.6\n102 X=3 Y=0 Z=4.6\n103 X=3 Y=2 Z=4.6\n104 X=0 Y=2 Z=4.6\n"
    << "200 X=9 Y=9 Z=9\n"
    << "301 X=5 Y=0 Z=0\n302 X=6 Y=0 Z=0\n303 X=5 Y=1 Z=0\n304 X=5 Y=0 Z=1\n305 X=6 Y=0 Z=1\n306 X=5 Y=1 Z=1\n";
  t << "RESTRAINT\n";
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 3; ++i) t << "ADD=" << g.Node(i, j, 0) << " DOF=U1,U2,U3,R1,R2,R3\n";
  t << "LOCAL\nADD=" << g.Node(3, 1, 2) << " ANG=20,10,0\n"
    << "CONSTRAINT\nNAME=TOP TYPE=DIAPH AXIS=Z\nADD=101,102,103\nADD=104\n"
    << "MATERIAL\nNAME=C  IDES=C  M=0  W=2.5\nT=0  E=2.65E6  U=0.2  A=0\n"
    << "FRAME SECTION\nNAME=COL MAT=C SH=R T=0.4,0.4\n"
    << "SHELL SECTION\nNAME=S MAT=C TYPE=SHELL TH=0.2\n"
    << g.Solids("C") << "13   J=301,304,302,305,303,306,303,306   MAT=C  I=N\n"
    << "SHELL\n";
  int n = 0;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i)
      t << ++n << " J=" << g.Node(i, j, 2) << "," << g.Node(i + 1, j, 2) << "," << g.Node(i + 1, j + 1, 2) << ","
        << g.Node(i, j + 1, 2) << " SEC=S\n";
  t << ++n << " J=" << g.Node(3, 1, 2) << "," << g.Node(3, 0, 2) << "," << g.Node(2, 1, 2) << " SEC=S\n";
  t << ++n << " J=" << g.Node(3, 2, 2) << "," << g.Node(3, 1, 2) << "," << g.Node(2, 1, 2) << "," << g.Node(2, 2, 2)
    << " SEC=S\n";
  t << "FRAME\n1 J=" << g.Node(0, 0, 2) << ",101 SEC=COL NSEG=1\n2 J=102," << g.Node(3, 0, 2)
    << " SEC=COL NSEG=1\n3 J=" << g.Node(3, 2, 2) << ",103 SEC=COL NSEG=1\n4 J=" << g.Node(0, 2, 2)
    << ",104 SEC=COL NSEG=1\n5 J=101,105 SEC=COL NSEG=1\n6 J=105,103 SEC=COL NSEG=1\n"
    << "LOAD\nNAME=L  SW=1  CSYS=0\nEND\n";
  return t.str();
}

struct Numbered {
  SapModel m;
  JointDofs dofs;
  std::vector<FrameAxes> axes;
  std::vector<Mat12> frameK;
};

// Equations numbered as the analysis numbers them, and the frames' local
// stiffness.
Numbered Number(const std::string& text) {
  Numbered n;
  std::vector<std::string> errors;
  EXPECT_TRUE(ParseSapModel(text, n.m, errors));
  for (const auto& e : errors) ADD_FAILURE() << e;
  const SapModel& m = n.m;
  n.axes.resize(m.frames.size());
  n.frameK.resize(m.frames.size());
  for (size_t f = 1; f < m.frames.size(); ++f) {
    FrameProperties p;
    EXPECT_TRUE(FrameSetup(m, static_cast<int>(f), n.axes[f], p));
    n.frameK[f] = FrameLocalStiffness(p, n.axes[f].length);
    Vec12 none = Vec12::Zero();
    FrameApplyReleases(m.frames[f].released, n.frameK[f], none);
  }
  SapAnalysisLog log;
  EXPECT_TRUE(NumberJointDofs(m, StiffDofs(m), n.dofs, log));
  return n;
}

// Each element DOF's equations with their factors (one, factor 1, for a
// joint neither tied nor in local axes).
std::vector<std::vector<DofTerm>> ElementTerms(const Numbered& n, const int* joints, int corners, int perJoint) {
  std::vector<std::vector<DofTerm>> terms(static_cast<size_t>(corners) * perJoint);
  for (int q = 0; q < corners; ++q)
    for (int d = 0; d < perJoint; ++d) {
      DofTerm t[3];
      terms[q * perJoint + d].assign(t, t + n.dofs.Terms(n.m, joints[q], d, t));
    }
  return terms;
}

template <class F>
void ForEachElement(const Numbered& n, F f) {
  const SapModel& m = n.m;
  for (size_t e = 1; e < m.frames.size(); ++e) {
    const Mat12 t = FrameTransform(n.axes[e].r);
    const Mat12 ke = t.transpose() * n.frameK[e] * t;
    const int joints[2] = {m.frames[e].jointI, m.frames[e].jointJ};
    f(joints, 2, kJointDofs, 12, ke.data());
  }
  for (size_t e = 1; e < m.solids.size(); ++e) {
    Mat24 ke;
    const SapMaterial& mat = m.materials[m.solids[e].material];
    EXPECT_TRUE(SolidStiffness(SolidSetup(m, e), mat.e, mat.u, m.solids[e].incompatible, ke));
    f(m.solids[e].corners.data(), 8, 3, 24, ke.data());
  }
  for (size_t e = 1; e < m.shells.size(); ++e) {
    ShellGeometry g;
    ShellProperties p;
    ShellSetup(m, e, g, p);
    Mat24 ke;
    EXPECT_TRUE(ShellStiffness(g, p, ke));
    f(m.shells[e].joints.data(), m.shells[e].corners, kJointDofs, 24, ke.data());
  }
}

// Every (row, col), row <= col, of two equations whose joints an element
// ties (a tied joint through its master too), and of one joint's own.
std::set<std::pair<int, int>> TiedPairs(const Numbered& n) {
  std::set<std::pair<int, int>> pairs;
  auto tie = [&](int a, int b) {
    for (int ea : {a, n.dofs.master[a]})
      for (int eb : {b, n.dofs.master[b]}) {
        if (!ea || !eb) continue;
        for (int d = 0; d < kJointDofs; ++d)
          for (int e = 0; e < kJointDofs; ++e) {
            const int r = n.dofs.eq[ea * kJointDofs + d], c = n.dofs.eq[eb * kJointDofs + e];
            if (r >= 0 && c >= 0 && r <= c) pairs.insert({r, c});
          }
      }
  };
  for (size_t j = 1; j < n.m.joints.size(); ++j) tie(static_cast<int>(j), static_cast<int>(j));
  ForEachElement(n, [&](const int* joints, int corners, int, int, const double*) {
    for (int a = 0; a < corners; ++a)
      for (int b = 0; b < corners; ++b) tie(joints[a], joints[b]);
  });
  return pairs;
}

// Every element added term by term, each found by a search in its column,
// element after element: columns, then rows, in element DOF order. A term
// between an element DOF and a tied or turned one is spread over the
// equations it stands for, half of an off-diagonal pair from each side.
void AddTermByTerm(const Numbered& n, UpperMatrix& k) {
  ForEachElement(n, [&](const int* joints, int corners, int perJoint, int size, const double* ke) {
    bool mapped = false;
    for (int q = 0; q < corners; ++q) mapped = mapped || n.dofs.Mapped(joints[q]);
    const auto terms = ElementTerms(n, joints, corners, perJoint);
    const int dofs = corners * perJoint;
    for (int b = 0; b < dofs; ++b)
      for (const DofTerm& tb : terms[b])
        for (int a = 0; a < dofs; ++a) {
          const double v = ke[a + b * size];
          if (v == 0) continue;
          for (const DofTerm& ta : terms[a]) {
            const int row = std::min(ta.eq, tb.eq), col = std::max(ta.eq, tb.eq);
            if (!mapped) {
              if (ta.eq <= tb.eq) k.x[k.Find(row, col)] += v;
              continue;
            }
            k.x[k.Find(row, col)] += (row == col ? 1.0 : 0.5) * ta.coef * tb.coef * v;
          }
        }
  });
}

TEST(StiffnessAssembly, ThePatternHoldsExactlyThePairsTheElementsTie) {
  Numbered n = Number(IrregularModel());
  ASSERT_GT(n.dofs.equations, 0);
  JointGraph graph = BuildJointGraph(n.m, n.dofs);
  UpperMatrix k = UpperPattern(graph, n.dofs);
  ASSERT_EQ(k.n, n.dofs.equations);
  std::set<std::pair<int, int>> got;
  for (int c = 0; c < k.n; ++c) {
    for (int q = k.p[c]; q < k.p[c + 1]; ++q) {
      got.insert({k.i[q], c});
      if (q > k.p[c]) {
        EXPECT_LT(k.i[q - 1], k.i[q]) << "rows ascend in column " << c;
      }
    }
    ASSERT_EQ(k.i[k.p[c + 1] - 1], c) << "the diagonal closes column " << c;
  }
  EXPECT_EQ(got.size(), k.i.size()) << "no row twice in a column";
  EXPECT_EQ(got, TiedPairs(n));
  EXPECT_EQ(std::count(k.x.begin(), k.x.end(), 0.0), static_cast<long>(k.i.size())) << "every value 0";
}

TEST(StiffnessAssembly, TheMatrixIsTheTermByTermOneBitForBit) {
  Numbered n = Number(IrregularModel());
  JointGraph graph = BuildJointGraph(n.m, n.dofs);
  UpperMatrix k = UpperPattern(graph, n.dofs);
  UpperMatrix expected = k;
  AddTermByTerm(n, expected);
  BadElements bad;
  ASSERT_TRUE(AssembleElements(n.m, n.dofs, graph, n.axes, n.frameK, k, bad));
  ASSERT_EQ(k.x.size(), expected.x.size());
  size_t differ = 0, nonzero = 0;
  for (size_t q = 0; q < k.x.size(); ++q) {
    differ += std::memcmp(&k.x[q], &expected.x[q], sizeof(double)) != 0;
    nonzero += k.x[q] != 0;
  }
  EXPECT_EQ(differ, 0u) << "terms not bit for bit the same";
  EXPECT_GT(nonzero, k.x.size() / 2);
}

TEST(StiffnessAssembly, ABadSolidOrShellIsMarkedAndFailsTheAssembly) {
  Numbered n = Number(IrregularModel());
  BrickMesh g(3, 2, 2, 3.0, 2.0, 1.6);
  auto joint = [&](int i, int j, int k) { return n.m.jointIndex.at(g.Node(i, j, k)); };
  // Solid 5 flattened: its upper corners are its lower ones.
  n.m.solids[5].corners = {joint(0, 0, 0), joint(0, 0, 0), joint(1, 0, 0), joint(1, 0, 0),
                           joint(0, 1, 0), joint(0, 1, 0), joint(1, 1, 0), joint(1, 1, 0)};
  // Shell 2 on four joints of one line.
  n.m.shells[2].joints = {joint(0, 2, 2), joint(1, 2, 2), joint(2, 2, 2), joint(3, 2, 2)};
  JointGraph graph = BuildJointGraph(n.m, n.dofs);
  UpperMatrix k = UpperPattern(graph, n.dofs);
  BadElements bad;
  EXPECT_FALSE(AssembleElements(n.m, n.dofs, graph, n.axes, n.frameK, k, bad));
  ASSERT_EQ(bad.solid.size(), n.m.solids.size());
  ASSERT_EQ(bad.shell.size(), n.m.shells.size());
  for (size_t s = 1; s < bad.solid.size(); ++s) EXPECT_EQ(bad.solid[s], s == 5) << "solid " << s;
  for (size_t s = 1; s < bad.shell.size(); ++s) EXPECT_EQ(bad.shell[s], s == 2) << "shell " << s;
}

}  // namespace
}  // namespace zeb::testing
