// Sweeps of the steel checks over grids of sections, lengths and forces, as
// an engineer tries a program: more load or a longer member never a lower
// stress and never a pass after a fail; the rules continuous across their
// band limits; a section that cannot carry its load never passed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "design/steel/axial_check.h"
#include "design/steel/icolumn_check.h"
#include "design/steel/tests/steel_test_util.h"

namespace zeb {
namespace {

using steeltest::SteelSection;
using steeltest::TablesInFolder;
using steeltest::WeldedI;

constexpr double kR = 21500;  // SteelSection's R, T/m2

// The I sections of the sweeps: every other rolled row and three welded ones.
struct ISection {
  std::string name;
  std::function<KSection(float L)> make;
};

std::vector<ISection> ISections() {
  std::vector<ISection> list;
  for (int row = 1; row <= 23; row += 2) {
    list.push_back({"rolled row " + std::to_string(row), [row](float L) {
                      KSection s = SteelSection(kShapeRolledI, L);
                      s.TableRow = static_cast<std::uint8_t>(row);
                      return s;
                    }});
  }
  list.push_back({"welded 300", [](float L) { return WeldedI(0.3f, 0.15f, 0.01f, 0.006f, L); }});
  list.push_back({"welded 600", [](float L) { return WeldedI(0.6f, 0.25f, 0.014f, 0.008f, L); }});
  list.push_back({"welded 900", [](float L) { return WeldedI(0.9f, 0.3f, 0.016f, 0.01f, L); }});
  return list;
}

// Section modulus and area of a section (its properties computed).
KSection WithProperties(KSection s, const SteelContext& c) {
  if (s.Shape == kShapeRolledI) RolledIProperties(s, c);
  else WeldedIProperties(s);
  return s;
}

// Asserts along a sequence of results where each step adds load or length:
// a flag once cleared stays cleared, and a stress never falls by more than
// rounding.
struct Monotone {
  std::string where;
  bool seenFail[3] = {false, false, false};
  double last[4] = {-1, -1, -1, -1};

  void Flags(std::initializer_list<int> flags, const std::string& step) {
    int i = 0;
    for (int f : flags) {
      if (seenFail[i]) {
        EXPECT_EQ(f, 0) << where << ", " << step << ": flag " << i << " passes after a fail";
      }
      if (f == 0) seenFail[i] = true;
      ++i;
    }
  }
  void Stresses(std::initializer_list<double> values, const std::string& step) {
    int i = 0;
    for (double v : values) {
      EXPECT_FALSE(std::isnan(v)) << where << ", " << step;
      if (last[i] >= 0) {
        EXPECT_GE(v, last[i] * (1 - 1e-5) - 1e-3) << where << ", " << step << ": stress " << i << " fell";
      }
      last[i] = v;
      ++i;
    }
  }
};

// ---------------------------------------------------------------- beams

struct BeamRun {
  KSection s;
  double phiB = 0;
};

BeamRun CheckBeam(const ISection& section, float L, double fraction, const SteelContext& c) {
  KSection s = section.make(L);
  const KSection p = WithProperties(s, c);
  s.M = s.MS = static_cast<float>(fraction * kR * p.WX);
  // The shear of a 3 m span carrying that moment under a uniform load, the
  // same for every length so that only the span grows.
  s.Q = s.M * 4 / 3;
  EXPECT_TRUE(DesignCheckIBeam(1, kSteelCheck, s, c)) << section.name;
  return {s, PhiB(s, L, s.HF)};
}

TEST(SteelSweep, BeamsOverSectionsLengthsAndMoments) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  const std::vector<float> lengths = {0.5f, 1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20};
  const std::vector<double> fractions = {0.02, 0.05, 0.1, 0.2, 0.3, 0.45, 0.6, 0.8, 0.95, 1.0, 1.2};
  for (const ISection& section : ISections()) {
    // More moment on one span.
    for (float L : lengths) {
      Monotone m{section.name + " L " + std::to_string(L)};
      for (double f : fractions) {
        const BeamRun r = CheckBeam(section, L, f, c);
        const std::string step = "M at " + std::to_string(f) + " of R WX";
        m.Flags({r.s.OKSTRENGTH, r.s.OKSTABILITY, r.s.PASS}, step);
        m.Stresses({r.s.SIGMA, r.s.SIGMAX}, step);
        // A section that cannot carry its moment is never passed.
        EXPECT_GT(r.phiB, 0) << m.where << ", " << step;
        if (r.s.SIGMA > kR || r.s.MS / (r.s.WX * r.phiB) > 0.95 * kR) {
          EXPECT_EQ(r.s.PASS, 0) << m.where << ", " << step;
        }
      }
    }
    // The same moment on a longer span.
    for (double f : fractions) {
      Monotone m{section.name + " M at " + std::to_string(f) + " of R WX"};
      double lastPhiB = 2;
      for (float L : lengths) {
        const BeamRun r = CheckBeam(section, L, f, c);
        const std::string step = "L " + std::to_string(L);
        m.Flags({r.s.OKSTABILITY, r.s.OKLOCAL}, step);
        EXPECT_LE(r.phiB, lastPhiB) << m.where << ", " << step << ": a longer beam, a larger phi_b";
        lastPhiB = r.phiB;
      }
    }
  }
}

// phi_b along the length in steps of 0.1 %: never rising, and never jumping
// by more than the standard's own step at phi_1 = 0.85 (0.68 + 0.21 x 0.85 =
// 0.8585 against 0.85) and the grid's own slope (2 x 0.1 % of phi_b). psi
// crosses alpha 40 and 400 on the way.
TEST(SteelSweep, PhiBFallsContinuouslyWithTheLength) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  for (const ISection& section : ISections()) {
    const KSection s = WithProperties(section.make(1), c);
    double last = PhiB(s, 0.2, s.HF);
    for (double L = 0.2; L < 40; L *= 1.001) {
      const double phiB = PhiB(s, L * 1.001, s.HF);
      ASSERT_GT(phiB, 0) << section.name << " L " << L;
      ASSERT_LE(phiB, last + 1e-12) << section.name << " L " << L;
      ASSERT_LE(last - phiB, 0.0085 + 0.0021 * last) << section.name << " L " << L;
      last = phiB;
    }
  }
}

// ---------------------------------------------------------------- columns

struct ColumnForces {
  float LX, LY, N, M;
};

KSection CheckColumn(const ISection& section, const ColumnForces& f, const SteelContext& c) {
  KSection s = section.make(f.LY);
  s.EffectiveLengthX = f.LX;
  s.CompressionSlendernessAt = 0;  // the formulas themselves, without the limit in front
  s.N = f.N;
  s.M = s.MS = f.M;
  s.Q = f.M / 3;
  EXPECT_TRUE(DesignCheckIColumn(1, kSteelCheck, s, c)) << section.name;
  return s;
}

// SIGY, or infinity for a member refused as too slender (phi_y of 0).
double OutOfPlaneStress(const KSection& s) {
  return s.PHIY > 0 ? double(s.SIGY) : std::numeric_limits<double>::infinity();
}

std::string Describe(const ColumnForces& f) {
  return "LX " + std::to_string(f.LX) + " LY " + std::to_string(f.LY) + " N " + std::to_string(f.N) + " M " +
         std::to_string(f.M);
}

TEST(SteelSweep, ColumnsOverSectionsLengthsAxialForcesAndMoments) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  const std::vector<float> lengths = {1.5f, 3, 5, 8};
  // Forces as fractions of the squash load R A and of R WX.
  const std::vector<double> nFractions = {0.001, 0.01, 0.05, 0.1, 0.2, 0.35, 0.5, 0.7, 0.9, 1.1};
  const std::vector<double> mFractions = {0, 0.01, 0.05, 0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 1.1};
  for (const ISection& section : ISections()) {
    const KSection p = WithProperties(section.make(1), c);
    const auto N = [&](double f) { return static_cast<float>(f * kR * p.Area); };
    const auto M = [&](double f) { return static_cast<float>(f * kR * p.WX); };
    for (float LX : lengths) {
      for (float LY : lengths) {
        // More axial force with the same moment.
        for (double mf : mFractions) {
          Monotone m{section.name + " more N, LX " + std::to_string(LX) + " LY " + std::to_string(LY) + " M " +
                     std::to_string(mf)};
          double lastMx = std::numeric_limits<double>::infinity();
          for (double nf : nFractions) {
            const ColumnForces f{LX, LY, N(nf), M(mf)};
            const KSection s = CheckColumn(section, f, c);
            // Between mx 5 and 10 (mx = mf / nf here) c joins its value at 5,
            // the rule's beta / 5.5 whatever LX, to its value at 10
            // continuously; where 10 c(10) lies below 5 c(5) (a column longer
            // in the plane than out of it) the stress N / (c phi_y A) = M A /
            // (WX mx c phi_y A) of one moment must fall somewhere on the way,
            // as the standard's own rule has it. Steps that cross the band are
            // not compared out of the plane; below 5 and from 10 on they are.
            const double mx = mf / nf;
            if (mx < 10 && lastMx > 5) {
              m.last[2] = -1;
              m.seenFail[1] = false;
            }
            lastMx = mx;
            m.Flags({s.OKSTRENGTH, s.OKSTABILITY}, Describe(f));
            m.Stresses({s.SIGMA, s.SIGX, OutOfPlaneStress(s)}, Describe(f));
            // A section that cannot carry its load is never passed.
            if (s.SIGMA > kR || s.SIGX > kR || s.SIGY > kR || !(s.PHIY > 0)) {
              EXPECT_EQ(s.PASS, 0) << m.where << ", " << Describe(f);
            }
          }
        }
        // More moment with the same axial force.
        for (double nf : nFractions) {
          Monotone m{section.name + " more M, LX " + std::to_string(LX) + " LY " + std::to_string(LY) + " N " +
                     std::to_string(nf)};
          for (double mf : mFractions) {
            const ColumnForces f{LX, LY, N(nf), M(mf)};
            const KSection s = CheckColumn(section, f, c);
            m.Flags({s.OKSTRENGTH, s.OKSTABILITY}, Describe(f));
            m.Stresses({s.SIGMA, s.SIGX, OutOfPlaneStress(s)}, Describe(f));
          }
        }
      }
    }
    // A longer column, in the plane and out of it.
    for (double nf : {0.01, 0.1, 0.3}) {
      for (double mf : {0.0, 0.05, 0.3}) {
        for (int axis = 0; axis < 2; ++axis) {
          Monotone m{section.name + (axis == 0 ? " longer LX" : " longer LY") + " N " + std::to_string(nf) + " M " +
                     std::to_string(mf)};
          for (float L : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f, 12.0f, 15.0f}) {
            const ColumnForces f{axis == 0 ? L : 3.0f, axis == 0 ? 3.0f : L, N(nf), M(mf)};
            const KSection s = CheckColumn(section, f, c);
            m.Flags({s.OKSTABILITY}, Describe(f));
            m.Stresses({axis == 0 ? s.SIGX : OutOfPlaneStress(s)}, Describe(f));
          }
        }
      }
    }
  }
}

// A vanishing axial force is checked at least as a beam: wherever the beam
// check fails its strength or overall stability, the column with N 1e-4 T
// fails it too.
TEST(SteelSweep, AVanishingAxialForceIsNeverMoreLenientThanNone) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  int beamFailures = 0;
  for (const ISection& section : ISections()) {
    const KSection p = WithProperties(section.make(1), c);
    for (float L : {1.0f, 3.0f, 6.0f, 10.0f, 14.0f}) {
      for (double mf : {0.05, 0.1, 0.2, 0.3, 0.5, 0.8, 0.95, 1.0, 1.1}) {
        KSection beam = section.make(L);
        beam.CompressionSlendernessAt = 0;
        beam.M = beam.MS = static_cast<float>(mf * kR * p.WX);
        beam.Q = beam.M * 4 / 3;
        KSection column = beam;
        ASSERT_TRUE(DesignCheckIBeam(1, kSteelCheck, beam, c));
        column.N = 1e-4f;
        ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, column, c));
        const std::string where = section.name + " L " + std::to_string(L) + " M " + std::to_string(mf);
        if (!beam.OKSTRENGTH) {
          EXPECT_EQ(column.OKSTRENGTH, 0) << where;
        }
        if (!beam.OKSTABILITY) {
          EXPECT_EQ(column.OKSTABILITY, 0) << where;
        }
        if (!beam.OKSTRENGTH || !beam.OKSTABILITY) {
          EXPECT_EQ(column.PASS, 0) << where;
        }
        if (!beam.OKSTRENGTH || !beam.OKSTABILITY) ++beamFailures;
        EXPECT_GE(column.SIGMAX, beam.SIGMAX * (1 - 1e-6)) << where;
      }
    }
  }
  EXPECT_GT(beamFailures, 50) << "the grid reaches the beam's limits";
}

// c of the out-of-plane rule across mx = 1, 5 and 10, eta across m = 5 and
// lambda_bar = 5: no step at all (the limits of each band meet).
TEST(SteelSweep, ColumnFactorsAreContinuousAcrossTheirBandLimits) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  for (const ISection& section : ISections()) {
    for (float LX : {1.5f, 4.0f, 9.0f}) {
      for (float LY : {1.5f, 4.0f, 9.0f, 14.0f}) {
        KSection s = section.make(LY);
        s.EffectiveLengthX = LX;
        s = WithProperties(s, c);
        s.PHIY = static_cast<float>(BucklingCoefficient(s.LAMY, s.SteelStrengthAt, s.SteelModulusAt));
        double last = 1;  // never above 1: no eccentricity makes a member stronger
        for (double mx = 0; mx <= 14; mx += 0.01) {
          const double cf = OutOfPlaneFactor(s, mx);
          ASSERT_GT(cf, 0) << section.name << " mx " << mx;
          ASSERT_LE(cf, last + 1e-12) << section.name << " LX " << LX << " LY " << LY << " mx " << mx
                                      << ": more moment, a larger c";
          last = cf;
        }
        for (double limit : {1.0, 5.0, 10.0}) {
          const double below = OutOfPlaneFactor(s, limit - 1e-9), above = OutOfPlaneFactor(s, limit + 1e-9);
          EXPECT_NEAR(below, above, 1e-6 * below) << section.name << " LX " << LX << " LY " << LY << " mx " << limit;
        }
      }
    }
  }
  for (double r : {0.1, 0.25, 0.4, 0.5, 0.7, 1.0, 2.0}) {
    for (double lb = 0; lb <= 7; lb += 0.25) {
      for (double m = 0.05; m <= 20; m += 0.05) {
        KSection s;
        s.N = 1;
        s.Area = 1;
        s.WX = 1;
        s.AWEB = 1;
        s.AFL = static_cast<float>(r);
        s.LAMBX = static_cast<float>(lb);
        s.M = static_cast<float>(m);
        ColumnEccentricityFactor(s);
        const double eta = s.ETA;
        ASSERT_GE(eta, 1.2 - 1e-6) << "r " << r << " lambda_bar " << lb << " m " << m;
        for (double d : {-1e-5, 1e-5}) {
          KSection n = s;
          n.M = static_cast<float>(m + d);
          ColumnEccentricityFactor(n);
          ASSERT_NEAR(n.ETA, eta, 1e-5) << "r " << r << " lambda_bar " << lb << " m " << m;
        }
        KSection l = s;
        l.LAMBX = static_cast<float>(lb + 1e-5);
        ColumnEccentricityFactor(l);
        ASSERT_NEAR(l.ETA, eta, 1e-5) << "r " << r << " lambda_bar " << lb << " m " << m;
      }
    }
  }
}

// c of the out-of-plane rule never above the rule as the standard's bands
// write it, worked here from the section's plates: beta / (1 + alpha mx)
// with alpha 0.7 up to mx 1 and 0.65 + 0.05 mx up to 5; between 5 and 10
// linear from beta / (1 + 5 x 0.675) to 1 / (1 + 10 phi_y / phi_b') with
// phi_b' about LX and H - DTC; from 10 on 1 / (1 + mx phi_y / phi_b) with
// phi_b about LY and H. Compared where that phi_b's alpha lies within the
// standard's range (up to 400; past it the written psi turns down to 0).
TEST(SteelSweep, OutOfPlaneFactorNeverAboveTheWrittenRuleAndBelowFiveFreeOfLX) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  int compared = 0;
  for (const ISection& section : ISections()) {
    // Below mx 5 c is the rule's whatever the in-plane length: c at each
    // (LY, mx) as the first LX gave it.
    std::map<std::pair<float, int>, double> belowFive;
    for (float LX : {1.5f, 3.0f, 6.0f, 9.0f, 12.0f}) {
      for (float LY : {1.5f, 3.0f, 4.0f, 6.0f, 9.0f}) {
        KSection s = section.make(LY);
        s.EffectiveLengthX = LX;
        s = WithProperties(s, c);
        const double R = s.SteelStrengthAt, E = s.SteelModulusAt;
        s.PHIY = static_cast<float>(BucklingCoefficient(s.LAMY, R, E));
        const double phiY = s.PHIY;
        if (!(phiY > 0)) continue;
        const double H = s.Depth, BF = s.TopFlangeWidth, tf = s.FlangeThicknessC, tw = s.WebThicknessC;
        const double zf = (H - tf) / 2;
        const auto alphaB = [&](double L, double depth) {
          return 8 * std::pow(L * tf / (depth * BF), 2) * (1 + tw * tw * tw * zf / (BF * tf * tf * tf));
        };
        const auto phiB = [&](double L, double depth) {
          const double a = alphaB(L, depth);
          const double psi = a < 40 ? 2.25 + 0.07 * a : 3.6 + 0.04 * a - 3.5e-5 * a * a;
          const double phi1 = psi * (double(s.InertiaMinor) / s.InertiaMajor) * (H / L) * (H / L) * (E / R);
          return phi1 <= 0.85 ? phi1 : std::min(1.0, 0.68 + 0.21 * phi1);
        };
        if (alphaB(LY, H) > 400 || alphaB(LX, H - tf) > 400) continue;
        const double lc = 3.14 * std::sqrt(E / R);
        const double beta = s.LAMY <= lc ? 1 : std::sqrt(BucklingCoefficient(lc, R, E) / phiY);
        const auto written = [&](double mx) {
          if (mx <= 5) return beta / (1 + (mx <= 1 ? 0.7 : 0.65 + 0.05 * mx) * mx);
          if (mx >= 10) return 1 / (1 + mx * phiY / phiB(LY, H));
          const double c5 = beta / (1 + 5 * 0.675), c10 = 1 / (1 + 10 * phiY / phiB(LX, H - tf));
          return c5 * (2 - 0.2 * mx) + c10 * (0.2 * mx - 1);
        };
        for (int k = 0; k <= 400; ++k) {
          const double mx = 0.05 * k;
          const double cf = OutOfPlaneFactor(s, mx);
          ASSERT_LE(cf, written(mx) * (1 + 1e-6)) << section.name << " LX " << LX << " LY " << LY << " mx " << mx;
          if (mx <= 5) {
            const auto [at, first] = belowFive.try_emplace({LY, k}, cf);
            ASSERT_EQ(cf, at->second) << section.name << " LX " << LX << " LY " << LY << " mx " << mx;
          }
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 50000);
}

// The row-13 column of 10 m in the plane with M 3 T.m: N 6.479 and 6.492
// straddle m = 5 (m = M A / (N WX) = 3 x 40.2 / (6.479 x 371.9) = 5.005).
// eta was 1.2 above and 1.0 below, and the in-plane stress fell 19 % with
// the larger N; now it rises with N.
TEST(SteelSweep, MoreAxialForceAcrossMFiveNeverLowersTheInPlaneStress) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  KSection s = SteelSection(kShapeRolledI, 3);
  s.EffectiveLengthX = 10;
  s.TableRow = 13;
  s.M = s.MS = 3;
  double last = 0;
  for (float N : {6.4f, 6.45f, 6.479f, 6.485f, 6.492f, 6.52f, 6.6f}) {
    KSection k = s;
    k.N = N;
    ASSERT_TRUE(DesignCheckIColumn(1, kSteelCheck, k, c));
    EXPECT_GE(k.SIGX, last) << N;
    EXPECT_GE(k.ETA, 1.2 - 1e-6) << N;
    last = k.SIGX;
  }
}

// phi along the slenderness in steps of 0.1 % for several steels: never
// rising, never below 0 before the formula's end at lambda_bar 34, and never
// stepping by more than the standard's own step at 4.5 (0.3553 to 0.3526 for
// R/E = 1/1024) and the grid's slope.
TEST(SteelSweep, BucklingCoefficientFallsContinuouslyWithTheSlenderness) {
  for (auto [R, E] : {std::pair{2100.0, 2.1e6}, {2048.0, 2097152.0}, {21500.0, 2.1e7}, {3400.0, 2.1e6}}) {
    const double toBar = std::sqrt(R / E);
    double last = 1;
    for (double lambda = 0.5; lambda * toBar < kBucklingLambdaBarLimit; lambda *= 1.001) {
      const double phi = BucklingCoefficient(lambda, R, E);
      ASSERT_GT(phi, 0) << R << " lambda " << lambda;
      ASSERT_LE(phi, last + 1e-12) << R << " lambda " << lambda;
      ASSERT_LE(last - phi, 0.004 + 0.003 * last) << R << " lambda " << lambda;
      last = phi;
    }
    EXPECT_EQ(BucklingCoefficient(1.001 * kBucklingLambdaBarLimit / toBar, R, E), 0) << R;
  }
}

// ---------------------------------------------------------------- axial members

struct AxialSection {
  std::string name;
  std::function<KSection(float L)> make;
};

std::vector<AxialSection> AxialSections(const EngineeringTables& tables) {
  std::vector<AxialSection> list;
  // Channels of the rolled table, built from their plates, single and paired.
  for (std::size_t row = 1; row < tables.ChannelTable.size(); row += 4) {
    const ktdtC ch = tables.ChannelTable[row];
    for (int shape : {kShapeChannel, kShapeDoubleChannel}) {
      list.push_back({(shape == kShapeChannel ? "channel " : "two channels ") + ch.Name, [ch, shape](float L) {
                        KSection s = SteelSection(shape, L);
                        s.Depth = static_cast<float>(ch.H / 1000);
                        s.TopFlangeWidth = static_cast<float>(ch.b / 1000);
                        s.WebThicknessC = static_cast<float>(ch.d / 1000);
                        s.FlangeThicknessC = static_cast<float>(ch.t / 1000);
                        return s;
                      }});
    }
  }
  for (int shape : {kShapeEqualAngle, kShapeDoubleEqualAngle, kShapeUnequalAngle, kShapeDoubleUnequalAngle}) {
    for (int row : {1, 9, 20, 35}) {
      list.push_back({"angle shape " + std::to_string(shape) + " row " + std::to_string(row), [shape, row](float L) {
                        KSection s = SteelSection(shape, L);
                        s.TableRow = static_cast<std::uint8_t>(row);
                        s.ProfileGap = 10;
                        return s;
                      }});
    }
  }
  for (auto [D, wall] : {std::pair{0.06f, 0.003f}, {0.15f, 0.005f}, {0.3f, 0.008f}}) {
    list.push_back({"pipe " + std::to_string(D), [D, wall](float L) {
                      KSection s = SteelSection(kShapeRound, L);
                      s.OuterDiameter = D;
                      s.WallThickness = wall;
                      return s;
                    }});
  }
  for (auto [B, H, t] : {std::tuple{0.1f, 0.1f, 0.004f}, {0.2f, 0.3f, 0.008f}, {0.15f, 0.4f, 0.006f}}) {
    list.push_back({"box " + std::to_string(B) + " x " + std::to_string(H), [B, H, t](float L) {
                      KSection s = SteelSection(kShapeBox, L);
                      s.Width = B;
                      s.Depth = H;
                      s.BoxWeb = s.BoxWeb2 = t;
                      s.TopFlangeThickness = s.BottomFlangeThickness = t;
                      return s;
                    }});
  }
  return list;
}

// SIGMA, or infinity for a compressed member refused as too slender (phi 0).
double AxialStress(const KSection& s) {
  return s.N < 0 && !(s.PHI > 0) ? std::numeric_limits<double>::infinity() : double(s.SIGMA);
}

KSection CheckAxial(const AxialSection& section, float L, float N, const SteelContext& c) {
  KSection s = section.make(L);
  s.N = N;
  EXPECT_TRUE(CheckAxialMember(0, s, c)) << section.name;
  return s;
}

TEST(SteelSweep, AxialMembersInTensionAndCompression) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  const std::vector<float> lengths = {0.5f, 1, 2, 3, 4, 6, 8, 10, 12};
  const std::vector<double> fractions = {0.01, 0.05, 0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 1.0, 1.1, 1.5};
  for (const AxialSection& section : AxialSections(t.tables)) {
    const double A = CheckAxial(section, 1, -1, c).Area;
    ASSERT_GT(A, 0) << section.name;
    for (int sign : {1, -1}) {
      const std::string way = sign > 0 ? " tension" : " compression";
      // More force on one length.
      for (float L : lengths) {
        Monotone m{section.name + way + " L " + std::to_string(L)};
        for (double f : fractions) {
          const float N = static_cast<float>(sign * f * kR * A);
          const KSection s = CheckAxial(section, L, N, c);
          const std::string step = "N " + std::to_string(N);
          m.Flags({s.OKSTRENGTH, s.PASS}, step);
          m.Stresses({AxialStress(s)}, step);
          // Never below the stress on the gross section; a member past it
          // or past the buckling stress about its weakest axis never passes.
          EXPECT_GE(AxialStress(s), std::fabs(N) / A * (1 - 1e-6)) << m.where << ", " << step;
          if (std::fabs(N) / A > kR || AxialStress(s) > kR) {
            EXPECT_EQ(s.PASS, 0) << m.where << ", " << step;
          }
          if (sign < 0) {
            EXPECT_LE(s.PHI, 1.0) << m.where;
          }
        }
      }
      // The same force on a longer member.
      for (double f : {0.05, 0.3, 0.8}) {
        Monotone m{section.name + way + " force " + std::to_string(f)};
        double lastLam = 0;
        for (float L : lengths) {
          const KSection s = CheckAxial(section, L, static_cast<float>(sign * f * kR * A), c);
          const std::string step = "L " + std::to_string(L);
          m.Flags({s.OKSTRENGTH, s.OKSLENDER, s.PASS}, step);
          m.Stresses({AxialStress(s)}, step);
          EXPECT_GE(s.LAMMAX, lastLam) << m.where << ", " << step;
          lastLam = s.LAMMAX;
        }
      }
    }
  }
}

// A single channel buckles about its weaker axis: the slenderness the check
// takes is at least the length over the table's iy of the rolled channel of
// the same plates (the plates without fillets and flange taper give an iy
// within 15 % of it),
// and a pair (webs back to back, no gap) takes at least the length over
// the table's radius about the pair's axis, sqrt(iy^2 + (x0)^2), x0 the
// table's centroid distance from the web's back (the plates within 15 %).
TEST(SteelSweep, SingleChannelsTakeTheirMinorAxisSlenderness) {
  TablesInFolder t;
  const SteelContext c = t.Context();
  for (const AxialSection& section : AxialSections(t.tables)) {
    if (section.name.rfind("channel ", 0) != 0 && section.name.rfind("two channels ", 0) != 0) continue;
    const bool single = section.name.rfind("channel ", 0) == 0;
    const std::string name = section.name.substr(section.name.find_last_of(' ') + 1);
    const auto row = std::find_if(t.tables.ChannelTable.begin() + 1, t.tables.ChannelTable.end(),
                                  [&](const ktdtC& r) { return r.Name == name; });
    ASSERT_NE(row, t.tables.ChannelTable.end()) << name;
    const KSection s = CheckAxial(section, 3, -1, c);
    const double iy = row->iy / 100;  // cm to m
    if (single) {
      EXPECT_NEAR(s.RY, iy, 0.15 * iy) << section.name;
      EXPECT_GE(s.LAMMAX, 3 / (1.15 * iy)) << section.name;
      EXPECT_GT(s.LAMMAX, s.LAMX) << section.name;
    } else {
      const double pair = std::hypot(iy, row->zo / 100);
      EXPECT_NEAR(s.RY, pair, 0.15 * pair) << section.name;
      EXPECT_GE(s.LAMMAX, 3 / (1.15 * pair)) << section.name;
      EXPECT_GE(s.LAMMAX, s.LAMX) << section.name;
    }
  }
}

}  // namespace
}  // namespace zeb
