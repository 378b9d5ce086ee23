#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "calculators/slab/slab_frame.h"
#include "calculators/slab/slab_run.h"
#include "calculators/slab/tests/slab_test_util.h"
#include "core/notice.h"

namespace zeb {
namespace {

using slabtest::TempFolder;

// The default slab's frame: 9 m spans, 220 mm slab, 3.2 m columns, the
// equivalent column of the defaults.
SlabFrameData DefaultFrame(int n = 3) { return SlabFrameData{n, 9, 9, 220, 3.2, 3.2, 28000, 448.15}; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// The elements whose load line carries value q.
std::vector<int> LoadedWith(const std::string& text, const std::string& q) {
  std::vector<int> elements;
  for (const std::string& l : Lines(text)) {
    if (l.rfind("ADD=", 0) == 0 && l.find("UZ=" + q + "," + q) != std::string::npos)
      elements.push_back(std::stoi(l.substr(4)));
  }
  return elements;
}

TEST(SlabFrame, ThreeSpansHaveFifteenJointsAndFourteenElements) {
  Model m;
  BuildSlabFrame(m, DefaultFrame());
  ASSERT_EQ(m.NodeCount(), 15u);
  ASSERT_EQ(m.ElementCount(), 14u);
  // Slab joints at half spans on the slab level; column ends foot then top.
  EXPECT_FLOAT_EQ(m.Nodes[4].X, 13.5f);
  EXPECT_FLOAT_EQ(m.Nodes[4].Z, 3.2f);
  EXPECT_FLOAT_EQ(m.Nodes[10].X, 9);  // foot of line 2
  EXPECT_FLOAT_EQ(m.Nodes[10].Z, 0);
  EXPECT_FLOAT_EQ(m.Nodes[11].Z, 6.4f);  // its top
  // Element 3 runs from the first interior support to the second mid-span;
  // the columns of line 2 meet slab joint 3.
  EXPECT_EQ(m.Elements[3].JointI, 3u);
  EXPECT_EQ(m.Elements[3].JointJ, 4u);
  EXPECT_EQ(m.Elements[9].JointI, 10u);
  EXPECT_EQ(m.Elements[9].JointJ, 3u);
  EXPECT_EQ(m.Elements[10].JointI, 3u);
  EXPECT_EQ(m.Elements[10].JointJ, 11u);
  for (std::size_t i = 1; i <= m.NodeCount(); ++i) EXPECT_EQ(m.Nodes[i].Number, i);
}

TEST(SlabFrame, EndSpansCarryTheEndLoadAndInteriorSpansTheOther) {
  struct Case {
    int n;
    std::vector<int> end, interior;
  };
  for (const Case& c : {Case{3, {1, 2, 5, 6}, {3, 4}}, Case{2, {1, 2, 3, 4}, {}},
                        Case{4, {1, 2, 7, 8}, {3, 4, 5, 6}}}) {
    Model m;
    BuildSlabFrame(m, DefaultFrame(c.n));
    const std::string text = SlabModelText(m, DefaultFrame(c.n), -2.5, -1.25);
    EXPECT_EQ(LoadedWith(text, "-2.500"), c.end) << c.n;
    EXPECT_EQ(LoadedWith(text, "-1.250"), c.interior) << c.n;
  }
}

TEST(SlabFrame, ScientificFieldIsTwentyThreeCharacters) {
  EXPECT_EQ(ScientificField23(0.2), " 2.00000000000000E-0001");
  EXPECT_EQ(ScientificField23(2800000), " 2.80000000000000E+0006");
  EXPECT_EQ(ScientificField23(-1.5), "-1.50000000000000E+0000");
  EXPECT_EQ(ScientificField23(0), " 0.00000000000000E+0000");
}

TEST(SlabFrame, ModelAndProjectFilesMatchTheirGoldenCopies) {
  Model m;
  BuildSlabFrame(m, DefaultFrame());
  slabtest::ExpectGolden(SlabModelText(m, DefaultFrame(), -1.98, -0.99), "1.S2K");
  slabtest::ExpectGolden(SlabProjectText(), "1.THS");
}

TEST(SlabFrame, TheEngineReadsTheWholeModelWithoutAWord) {
  TempFolder folder;
  Model m;
  BuildSlabFrame(m, DefaultFrame());
  const auto path = folder.Write(kSlabModelName, SlabModelText(m, DefaultFrame(), -1.98, -0.99));
  ASSERT_TRUE(RunSapEngine(path.string()));
  const std::string log = slabtest::ReadText(FindFileIgnoringCase(folder.path(), "1.log"));
  std::string lower = log;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_EQ(lower.find("warning"), std::string::npos) << log;
  EXPECT_EQ(lower.find("error"), std::string::npos) << log;
  EXPECT_EQ(log.find("Model "), std::string::npos) << log;
  EXPECT_EQ(log.find("not analysed"), std::string::npos) << log;
}

// Slope-deflection of the symmetric three-span frame: rotations of the four
// support joints, members with their shear flexibility (φ = 12EI/(G·As·L²),
// As = 5/6 A, G = E/2.4), near and far stiffness EI(4+φ)/(L(1+φ)) and
// EI(2−φ)/(L(1+φ)), the columns fixed at their far ends, no sway (the frame
// and its loads are symmetric), axial shortening neglected. Sagging moments
// positive.
struct SpanMoments {
  double left, mid, right;
};

std::array<SpanMoments, 4> SlopeDeflection(const SlabFrameData& f, double wEnd, double wInt) {
  const double E = f.Eb * 100, G = E / 2.4;
  const auto member = [&](double b, double h, double L, double& near, double& far) {
    const double I = b * h * h * h / 12, As = 5.0 / 6.0 * b * h;
    const double phi = 12 * E * I / (G * As * L * L);
    near = E * I * (4 + phi) / (L * (1 + phi));
    far = E * I * (2 - phi) / (L * (1 + phi));
  };
  double bn, bf, cn, cf;
  member(f.L2, f.hs / 1000, f.L1, bn, bf);
  member(f.ceq / 1000, f.ceq / 1000, f.Hcd, cn, cf);  // both columns 3.2 m
  const double L = f.L1;
  const double w[4] = {0, wEnd, wInt, wEnd};
  // Fixed-end moments on each span's ends, counter-clockwise positive.
  // Joint j (1..4): spans j−1 (its right end) and j (its left end).
  double K[5][5] = {}, R[5] = {};
  for (int s = 1; s <= 3; ++s) {
    const int a = s, b = s + 1;
    K[a][a] += bn, K[b][b] += bn, K[a][b] += bf, K[b][a] += bf;
    R[a] -= w[s] * L * L / 12;
    R[b] += w[s] * L * L / 12;
  }
  for (int j = 1; j <= 4; ++j) K[j][j] += 2 * cn;
  // Solve the 4 × 4 system by elimination.
  for (int k = 1; k <= 4; ++k)
    for (int i = k + 1; i <= 4; ++i) {
      const double f2 = K[i][k] / K[k][k];
      for (int c = k; c <= 4; ++c) K[i][c] -= f2 * K[k][c];
      R[i] -= f2 * R[k];
    }
  double th[5] = {};
  for (int i = 4; i >= 1; --i) {
    double s = R[i];
    for (int c = i + 1; c <= 4; ++c) s -= K[i][c] * th[c];
    th[i] = s / K[i][i];
  }
  std::array<SpanMoments, 4> m{};
  for (int s = 1; s <= 3; ++s) {
    const double left = bn * th[s] + bf * th[s + 1] + w[s] * L * L / 12;
    const double right = bf * th[s] + bn * th[s + 1] - w[s] * L * L / 12;
    m[static_cast<std::size_t>(s)].left = -left;
    m[static_cast<std::size_t>(s)].right = right;
    m[static_cast<std::size_t>(s)].mid = (right - left) / 2 + w[s] * L * L / 8;
  }
  return m;
}

TEST(SlabFrameRun, FirstRunMomentsMatchASlopeDeflectionSolution) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  const SlabFrameData frame = DefaultFrame();
  SlabFrameRunner runner(folder.path(), frame, slabtest::InProcessEngine());
  // Run 1 of the defaults: −(550 − 330)·9/1000 and −(550 − 440)·9/1000 T/m.
  ASSERT_TRUE(runner.Run(-1.98, -0.99));
  EXPECT_TRUE(notes.notices.empty());
  const auto expected = SlopeDeflection(frame, 1.98, 0.99);
  // The engine also shortens the columns: the interior line carries about
  // 13.7 T against 8.6 T outside, on two columns of EA/L = 1.76e5 T/m each,
  // a settlement step of 1.5e-5 m, which moves the support moments by about
  // 6EIδ/L² = 0.025 T·m, 0.2 % of them.
  const double tol = 3e-3 * std::fabs(expected[1].right);
  EXPECT_NEAR(runner.M(1, 1), expected[1].left, tol);
  EXPECT_NEAR(runner.M(1, 2), expected[1].mid, tol);
  EXPECT_NEAR(runner.M(2, 1), expected[1].mid, tol);
  EXPECT_NEAR(runner.M(2, 2), expected[1].right, tol);
  EXPECT_NEAR(runner.M(3, 1), expected[2].left, tol);
  EXPECT_NEAR(runner.M(3, 2), expected[2].mid, tol);
  // The shear at the first interior support: wL/2 plus the end-moment step.
  const double V = 1.98 * 9 / 2 + (expected[1].left - expected[1].right) / 9;
  EXPECT_NEAR(std::fabs(runner.V(2, 2)), V, 1e-3 * V);
}

TEST(SlabFrameRun, TheRunWorksOnItsOwnModel) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  Model& global = GlobalModel();
  const std::string before = global.ModelPath;
  const std::size_t nodes = global.NodeCount();
  SlabFrameRunner runner(folder.path(), DefaultFrame(), slabtest::InProcessEngine());
  ASSERT_TRUE(runner.Run(-1.98, -0.99));
  EXPECT_EQ(global.ModelPath, before);
  EXPECT_EQ(global.NodeCount(), nodes);
  EXPECT_EQ(runner.model().NodeCount(), 15u);
  EXPECT_EQ(runner.model().LoadCaseCount, 1);
}

TEST(SlabFrameRun, TheHandOverFileOfTheOpenModelStaysAsItWas) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  folder.Write("zeb.sys", "/work/frame.dlt\r\n");
  SlabFrameRunner runner(folder.path(), DefaultFrame(), slabtest::InProcessEngine());
  const bool ran = runner.Run(-1.98, -0.99);
  std::filesystem::current_path(before);
  ASSERT_TRUE(ran);
  EXPECT_EQ(slabtest::ReadText(folder.path() / "zeb.sys"), "/work/frame.dlt\r\n");
}

TEST(SlabFrameRun, AFailingEngineStopsWithTheFirstErrorOfItsLog) {
  TempFolder folder;
  ScopedNoticeRecorder notes;
  SlabFrameRunner runner(folder.path(), DefaultFrame(), [&folder](const std::string&) {
    folder.Write("1.LOG", "Analysis of 1.s2k started.\r\nModel 1.S2K: FRAME, line 3: bad joint\r\n"
                          "Model 1.S2K: FRAME, line 4: other\r\n\r\n A N A L Y S I S   I N C O M P L E T E   ! !\r\n");
    return false;
  });
  EXPECT_FALSE(runner.Run(-1, -1));
  ASSERT_EQ(notes.notices.size(), 1u);
  EXPECT_EQ(notes.notices[0], "Chương trình phân tích không tính được sơ đồ " + (folder.path() / "1.S2K").string() +
                                  ": Model 1.S2K: FRAME, line 3: bad joint");
}

}  // namespace
}  // namespace zeb
