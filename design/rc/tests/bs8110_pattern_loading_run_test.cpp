// BS 8110 pattern loading on continuous beams of 2, 4 and 5 spans, equal
// and unequal: each span's dead and imposed load typed as a load case of
// its own (as the load-case dialog's note says), the forces of each case
// worked here by the three-moment equation, combined by the program's own
// combination and designed. Each span's mid-span and each support's worst
// moment is held to the worst of the standard's arrangements (spans loaded
// with 1.4 Gk + 1.6 Qk, the others with 1.0 Gk), every arrangement
// enumerated, and the steel to a hand bending design of that moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combination/combine.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"

namespace zeb {
namespace {

using frame_test::Frame;

// Support moments (hogging negative) of a beam continuous over spans L,
// simply supported at its two ends, under a uniform load w[i] on span i, by
// the three-moment equation at each interior support j:
//   M(j-1) L(j) + 2 M(j) (L(j) + L(j+1)) + M(j+1) L(j+1)
//     = -(w(j) L(j)^3 + w(j+1) L(j+1)^3) / 4,   M(0) = M(n) = 0,
// solved by elimination down the tridiagonal rows.
std::vector<double> SupportMoments(const std::vector<double>& L, const std::vector<double>& w) {
  const std::size_t n = L.size();
  std::vector<double> M(n + 1, 0.0);
  if (n < 2) return M;
  const std::size_t m = n - 1;
  std::vector<double> sub(m, 0), diag(m, 0), sup(m, 0), rhs(m, 0);
  for (std::size_t r = 0; r < m; ++r) {
    sub[r] = L[r];
    diag[r] = 2 * (L[r] + L[r + 1]);
    sup[r] = L[r + 1];
    rhs[r] = -(w[r] * L[r] * L[r] * L[r] + w[r + 1] * L[r + 1] * L[r + 1] * L[r + 1]) / 4;
  }
  for (std::size_t r = 1; r < m; ++r) {
    const double f = sub[r] / diag[r - 1];
    diag[r] -= f * sup[r - 1];
    rhs[r] -= f * rhs[r - 1];
  }
  for (std::size_t r = m; r-- > 0;) M[r + 1] = (rhs[r] - (r + 1 < m ? sup[r] * M[r + 2] : 0.0)) / diag[r];
  return M;
}

// The moment (sagging positive) at x into span i and the shear there.
double SpanMoment(const std::vector<double>& L, const std::vector<double>& w, std::size_t i, double x) {
  const std::vector<double> M = SupportMoments(L, w);
  return w[i] * x * (L[i] - x) / 2 + M[i] * (1 - x / L[i]) + M[i + 1] * x / L[i];
}
double SpanShear(const std::vector<double>& L, const std::vector<double>& w, std::size_t i, double x) {
  const std::vector<double> M = SupportMoments(L, w);
  return w[i] * (L[i] / 2 - x) + (M[i + 1] - M[i]) / L[i];
}

// The worst moment at x into span i over every arrangement of loaded spans
// (1.4 g + 1.6 q) and the others (1.0 g): the largest, or the smallest.
double Worst(const std::vector<double>& L, double g, double q, std::size_t i, double x, bool largest) {
  const std::size_t n = L.size();
  double best = largest ? -1e300 : 1e300;
  for (unsigned loaded = 0; loaded < (1u << n); ++loaded) {
    std::vector<double> w(n);
    for (std::size_t k = 0; k < n; ++k) w[k] = ((loaded >> k) & 1) ? 1.4 * g + 1.6 * q : 1.0 * g;
    const double v = SpanMoment(L, w, i, x);
    best = largest ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

// The bending steel of a 30 x 70 section, 250# (Rn 110 kG/cm2), AII bars
// (Ra 2800 kG/cm2), h0 = 70 - 4 = 66 cm on either face, for |M| in T.m:
// alpha = M / (Rn b h0^2), zeta = (1 + sqrt(1 - 2 alpha)) / 2,
// As = M / (Ra zeta h0).
double SteelFor(double tm) {
  const double M = std::fabs(tm) * 1e5;
  const double alpha = M / (110 * 30 * 66.0 * 66.0);
  const double zeta = (1 + std::sqrt(1 - 2 * alpha)) / 2;
  return M / (2800 * zeta * 66);
}

TEST(Bs8110PatternLoadingRun, SweepOfSpansEqualAndUnequalEverySpanAndSupportAgainstTheStandardsArrangements) {
  // The three-moment equation against the worst arrangements the combination
  // was first found short of, g = q = 10 T/m: 3 spans of 6 m, span 2
  // mid-span 30 x 6^2 / 8 - (54 + 18) / 2 = 63.00; spans 4.5/8/5/7, span 3
  // 34.88; spans 7/5/8/4/6, span 4 15.79 T.m.
  ASSERT_NEAR(Worst({6, 6, 6}, 10, 10, 1, 3, true), 63.0, 1e-9);
  ASSERT_NEAR(Worst({4.5, 8, 5, 7}, 10, 10, 2, 2.5, true), 34.88, 0.005);
  ASSERT_NEAR(Worst({7, 5, 8, 4, 6}, 10, 10, 3, 2.0, true), 15.79, 0.005);
  // Steel: 20 T.m gives alpha = 20e5 / (110 x 30 x 66^2) = 0.1391, zeta =
  // 0.9248, As = 20e5 / (2800 x 0.9248 x 66) = 11.70 cm2.
  ASSERT_NEAR(SteelFor(20), 11.70, 0.01);
  const std::vector<std::vector<double>> beams = {
      {6, 6}, {5, 8}, {6, 6, 6, 6}, {4.5, 8, 5, 7}, {6, 6, 6, 6, 6}, {7, 5, 8, 4, 6},
  };
  const double g = 2, q = 1.5;  // T/m on every span
  int checked = 0;
  for (const std::vector<double>& L : beams) {
    const std::size_t n = L.size();
    std::string label;
    for (double s : L) label += (label.empty() ? "" : "/") + std::to_string(s).substr(0, 3);
    SCOPED_TRACE("spans " + label);
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Frame frame(kLengthM, kForceT, kProblemPlane, kCode5574, "pattern");
    Model& m = frame.model;
    constexpr int kStations = 5;  // the quarter points
    for (std::size_t i = 0; i < n; ++i) {
      Kpt& beam = frame.Add(kMemberBeam, Frame::Rect(30, 70), L[i] * 100,
                            std::vector<frame_test::Rows>(kStations, frame_test::Rows{}));
      beam.CoverA2 = beam.CoverA1;
      beam.Selected = 1;
      beam.CombinedForces.clear();
    }
    // Load cases: span i's dead load is case 2i + 1 ("TT"), its imposed
    // load case 2i + 2 ("HT1"), with the dialog's BS 8110 defaults.
    m.SourceProgram = kSourceEtabs;
    m.AnalysisDataPath = "pattern.MDB";
    m.FirstCombinedColumn = 1;
    m.CombinationCode = kCombinationBs8110;
    m.CombinationInputMode = kInputByLoadCaseNames;
    m.LoadCaseCount = static_cast<int>(2 * n);
    m.LoadCaseNames.assign(1, TLCom{});
    m.LoadCases.assign(1, KLoadCase{});
    for (std::size_t i = 0; i < n; ++i) {
      m.LoadCaseNames.push_back(TLCom{"G" + std::to_string(i + 1), 0, 0});
      m.LoadCaseNames.push_back(TLCom{"Q" + std::to_string(i + 1), 0, 0});
      m.LoadCases.push_back({1, 1.4f, 1.2f, 1.4f, 1.2f});
      m.LoadCases.push_back({2, 1.6f, 1.2f, 1.4f, 1.2f});
    }
    SetStoreyModelForceReader([&](Model& model, std::uint32_t element) {
      const std::size_t span = element - 1;
      ElementForceRecord& w = model.CombinationWork;
      w.ForceElementLabel = std::to_string(element);
      w.ForceStationCount = kStations;
      w.ForceStoreyName = "STORY1";
      w.ForcePartLabel = "B" + std::to_string(element);
      w.StationPositions.assign(kStations + 1, 0.0f);
      w.ElementForceBuffer.assign(kStations + 1, std::vector<ForceRow>(2 * n + 1, ForceRow{}));
      for (int s = 1; s <= kStations; ++s) {
        const double x = L[span] * (s - 1) / (kStations - 1);
        w.StationPositions[static_cast<std::size_t>(s)] = static_cast<float>(x);
        for (std::size_t c = 1; c <= 2 * n; ++c) {
          std::vector<double> load(n, 0.0);
          load[(c - 1) / 2] = c % 2 == 1 ? g : q;
          ForceRow& row = w.ElementForceBuffer[static_cast<std::size_t>(s)][c];
          row[kM33] = static_cast<float>(SpanMoment(L, load, span, x));
          row[kQ22] = static_cast<float>(SpanShear(L, load, span, x));
        }
      }
      return true;
    });
    const bool combined = CombineElementForces(m);
    SetStoreyModelForceReader(nullptr);
    ASSERT_TRUE(combined);
    const auto rowsAt = [&](std::size_t span, int station, bool largest) {
      double best = largest ? -1e300 : 1e300;
      const auto& rows = m.Elements[span + 1].CombinedForces[static_cast<std::size_t>(station)];
      for (std::size_t r = 1; r < rows.size(); ++r)
        best = largest ? std::max(best, double(rows[r][kM33])) : std::min(best, double(rows[r][kM33]));
      return best;
    };
    ASSERT_TRUE(DesignConcreteFrameMembers(m));
    const double asMin = 0.001 * 30 * 66;
    for (std::size_t i = 0; i < n; ++i) {
      SCOPED_TRACE("span " + std::to_string(i + 1));
      const auto& r = m.Elements[i + 1].RcResults->StationResults;
      // Mid-span: the largest sagging moment and its bottom steel.
      const double mid = Worst(L, g, q, i, L[i] / 2, true);
      EXPECT_NEAR(rowsAt(i, 3, true), mid, 1e-3);
      if (mid > 0 && SteelFor(mid) > asMin) {
        EXPECT_NEAR(r[3].AsA1, SteelFor(mid), 0.01) << "mid-span " << mid;
      }
      // The support at the span's far end (interior ones only): the most
      // hogging moment, the same from both spans, and its top steel.
      if (i + 1 < n) {
        const double support = Worst(L, g, q, i, L[i], false);
        EXPECT_NEAR(support, Worst(L, g, q, i + 1, 0, false), 1e-9);
        EXPECT_NEAR(rowsAt(i, kStations, false), support, 1e-3);
        EXPECT_NEAR(rowsAt(i + 1, 1, false), support, 1e-3);
        EXPECT_NEAR(r[kStations].AsA2, SteelFor(support), 0.01) << "support " << support;
        EXPECT_NEAR(m.Elements[i + 2].RcResults->StationResults[1].AsA2, SteelFor(support), 0.01);
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 2 + 2 + 4 + 4 + 5 + 5);
}

}  // namespace
}  // namespace zeb
