// What must hold for every section routine whatever the case: more moment
// never less steel, a designed section passes the check of its own family,
// no design above the largest steel ratio, and a refusal has no areas. One
// table-driven sweep per family over both concrete standards, both cover
// orders, compression and tension, and moments from 0 upward.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "design/rc/biaxial_columns.h"
#include "design/rc/round_columns.h"
#include "design/rc/slab_panel.h"
#include "design/rc/tension_members.h"
#include "design/rc/tests/column_check_by_hand.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using rc_test::ClassB20AII;
using rc_test::Grade250AII;

struct Standard {
  ConcreteStandard standard;
  RcMaterialsChoice choice;
};

std::vector<Standard> Standards() {
  return {{ConcreteStandard::k5574, Grade250AII()}, {ConcreteStandard::k356, ClassB20AII()}};
}

// Moments from none upward (kG·cm), a hair and then doubling.
const std::vector<double> kMoments = {0, 1e-6, 1, 1e3, 1e4, 3e4, 1e5, 2e5, 4e5, 8e5, 1.6e6, 3.2e6, 6.4e6, 1.28e7};

// One sweep line: the case in words, for the failure messages.
template <class... T>
std::string Case(const T&... parts) {
  std::ostringstream s;
  ((s << parts << ' '), ...);
  return s.str();
}

// The rectangle in compression, symmetric and asymmetric: faces over b (h -
// their cover) at most 3 % together; the designed faces pass the check;
// once the section is too small it stays so. As the moment grows the
// symmetric faces never fall; the asymmetric ones move steel between the
// faces as the case passes from small to large eccentricity, but together
// never fall below the centric design of the same N (M = 0).
TEST(SectionSweep, RectangularColumns) {
  struct Section {
    double b, h, c1, c2, l0;
  };
  const Section sections[] = {{30, 40, 3, 5, 0}, {30, 40, 5, 3, 300}, {25, 60, 4, 6, 600}, {40, 40, 6, 4, 800}};
  int designed = 0, refused = 0;
  for (const Standard& st : Standards()) {
    for (const Section& sec : sections) {
      const ColumnSection s{sec.b, sec.h, sec.c1, sec.c2, 1, sec.l0};
      for (double N : {5e3, 6e4, 1.5e5, 2.5e5}) {
        for (bool symmetric : {true, false}) {
          for (double sign : {1.0, -1.0}) {
            double last = 0, centric = 0;
            bool tooSmall = false;
            for (double M : kMoments) {
              const std::string what = Case(int(st.standard), sec.b, sec.h, sec.c1, sec.c2, sec.l0, N,
                                            symmetric ? "sym" : "asym", sign * M);
              const ColumnForces f{0, 0, -N, sign * M};
              const double min1 = 0.001 * sec.b * (sec.h - sec.c1), min2 = 0.001 * sec.b * (sec.h - sec.c2);
              const ColumnSteel d = symmetric ? DesignSymmetricRectColumn(st.standard, st.choice, s, f, min1)
                                              : DesignAsymmetricRectColumn(st.standard, st.choice, s, f, min1, min2);
              if (d.status != RcStatus::kDone) {
                EXPECT_EQ(d.status, RcStatus::kSectionTooSmall) << what;
                EXPECT_EQ(d.face1 + d.face2, 0) << what;
                tooSmall = true;
                ++refused;
                continue;
              }
              ++designed;
              EXPECT_FALSE(tooSmall) << "designed after a smaller moment was too small: " << what;
              const double ratio = RectFacesSteelRatio(sec.b, sec.h, sec.c1, d.face1, sec.c2, d.face2);
              EXPECT_LE(ratio, kColumnMaxSteelRatio) << what;
              EXPECT_TRUE(CheckRectColumn(st.standard, st.choice, s, f, d.face1, d.face2).carries) << what;
              if (symmetric) {
                EXPECT_GE(d.face1, last * (1 - 1e-12)) << what;
                last = d.face1;
              } else {
                if (M == 0) centric = d.face1 + d.face2;
                EXPECT_GE(d.face1 + d.face2, centric * (1 - 1e-12)) << what;
              }
            }
          }
        }
      }
    }
  }
  // The grid reaches both ends.
  EXPECT_GT(designed, 100);
  EXPECT_GT(refused, 20);
}

// Round sections in compression and in tension.
TEST(SectionSweep, RoundColumns) {
  struct Section {
    double R, a, l0;
  };
  const Section sections[] = {{20, 3, 0}, {20, 3, 800}, {30, 5, 400}, {15, 4, 600}};
  int designed = 0, refused = 0;
  for (const Standard& st : Standards()) {
    for (const Section& sec : sections) {
      const RoundSection s{sec.R, sec.a, 1, sec.l0};
      const double inside = kPi * (sec.R - sec.a) * (sec.R - sec.a);
      for (double N : {-2e5, -1.45e5, -6e4, -1e4, 1e4, 6e4}) {
        double last = 0;
        bool tooSmall = false;
        for (double M : kMoments) {
          const std::string what = Case(int(st.standard), sec.R, sec.a, sec.l0, N, M);
          const double minTotal = 0.001 * inside;
          const bool tension = N > 0;
          const RoundColumnSteel d = tension
                                         ? DesignRoundTensionMember(st.standard, st.choice, s, N, M, minTotal)
                                         : DesignRoundColumn(st.standard, st.choice, s, {0, 0, N, M}, minTotal);
          if (d.status != RcStatus::kDone) {
            EXPECT_EQ(d.status, RcStatus::kSectionTooSmall) << what;
            EXPECT_EQ(d.total, 0) << what;
            tooSmall = true;
            ++refused;
            continue;
          }
          ++designed;
          EXPECT_FALSE(tooSmall) << "designed after a smaller moment was too small: " << what;
          EXPECT_LE(d.total / inside, kColumnMaxSteelRatio) << what;
          const ColumnCheck k = tension ? CheckRoundTensionMember(st.standard, st.choice, s, N, M, d.total)
                                        : CheckRoundColumn(st.standard, st.choice, s, {0, 0, N, M}, d.total);
          EXPECT_TRUE(k.carries) << what;
          EXPECT_GE(d.total, last * (1 - 1e-12)) << what;
          last = d.total;
        }
      }
    }
  }
  EXPECT_GT(designed, 100);
  EXPECT_GT(refused, 20);
}

// Rectangles in eccentric tension: both cover orders and equal covers, both
// signs of the moment; the face in tension, and the total, never fall as the
// moment grows.
TEST(SectionSweep, RectangularMembersInTension) {
  struct Section {
    double b, h, c1, c2;
  };
  const Section sections[] = {{30, 40, 4, 4}, {30, 40, 3, 6}, {30, 40, 6, 3}, {20, 60, 3, 5}};
  int designed = 0, refused = 0;
  for (const Standard& st : Standards()) {
    for (const Section& sec : sections) {
      const ColumnSection s{sec.b, sec.h, sec.c1, sec.c2, 1, 0};
      for (double N : {2e3, 2e4, 5e4, 1e5}) {
        for (double sign : {1.0, -1.0}) {
          double last = 0, lastTension = 0;
          bool tooSmall = false;
          for (double M : kMoments) {
            const std::string what = Case(int(st.standard), sec.b, sec.h, sec.c1, sec.c2, N, sign * M);
            const ColumnSteel d = DesignTensionRectMember(st.standard, st.choice, s, 0.001, N, sign * M);
            if (d.status != RcStatus::kDone) {
              EXPECT_EQ(d.status, RcStatus::kSectionTooSmall) << what;
              EXPECT_EQ(d.face1 + d.face2, 0) << what;
              tooSmall = true;
              ++refused;
              continue;
            }
            ++designed;
            EXPECT_FALSE(tooSmall) << "designed after a smaller moment was too small: " << what;
            EXPECT_LE(RectFacesSteelRatio(sec.b, sec.h, sec.c1, d.face1, sec.c2, d.face2), kColumnMaxSteelRatio)
                << what;
            EXPECT_TRUE(CheckTensionRectMember(st.standard, st.choice, s, N, sign * M, d.face1, d.face2).carries)
                << what;
            const double tensionFace = sign > 0 ? d.face1 : d.face2;
            EXPECT_GE(d.face1 + d.face2, last * (1 - 1e-12)) << what;
            EXPECT_GE(tensionFace, lastTension * (1 - 1e-12)) << what;
            last = d.face1 + d.face2;
            lastTension = tensionFace;
          }
        }
      }
    }
  }
  EXPECT_GT(designed, 100);
  EXPECT_GT(refused, 10);
}

// Bars on four faces: the BS 8110 method in compression, the tension design
// in tension, the second moment 0 or a fixed part of the first.
TEST(SectionSweep, BiaxialColumns) {
  struct Section {
    double b, h, cb, ch, le;
  };
  const Section sections[] = {{30, 30, 4, 4, 300}, {30, 40, 3, 5, 300}, {40, 30, 5, 3, 500}};
  int designed = 0, refused = 0;
  for (const Standard& st : Standards()) {
    for (const Section& sec : sections) {
      const BiaxialSection s{sec.b, sec.h, sec.cb, sec.ch, sec.le};
      const double net = std::min(sec.b * (sec.h - sec.ch), sec.h * (sec.b - sec.cb));
      for (double N : {-4e5, -1.5e5, -3e4, 5e3, 5e4}) {
        for (double share : {0.0, 0.5}) {
          double last = 0;
          bool tooSmall = false;
          for (double M : kMoments) {
            if (N < 0 && M == 0) continue;  // the BS 8110 method needs a moment to step
            const std::string what = Case(int(st.standard), sec.b, sec.h, sec.cb, sec.ch, N, M, share);
            const double minTotal = 0.001 * sec.b * sec.h;
            const bool tension = N > 0;
            const BiaxialSteel d =
                tension ? DesignBiaxialTensionMember(st.standard, st.choice, s, {N, share * M, M}, minTotal)
                        : DesignBiaxialColumn(st.standard, st.choice, s, {-N, share * M, M}, minTotal);
            if (d.status != RcStatus::kDone) {
              EXPECT_EQ(d.status, RcStatus::kSectionTooSmall) << what;
              EXPECT_EQ(d.total, 0) << what;
              if (!tension) {
                EXPECT_FALSE(
                    CheckBiaxialColumn(st.standard, st.choice, s, {-N, share * M, M}, kColumnMaxSteelRatio * net)
                        .carries)
                    << "too small, yet the largest area passes: " << what;
              }
              tooSmall = true;
              ++refused;
              continue;
            }
            ++designed;
            EXPECT_FALSE(tooSmall) << "designed after a smaller moment was too small: " << what;
            EXPECT_LE(d.total / net, kColumnMaxSteelRatio) << what;
            if (!tension) {
              EXPECT_TRUE(CheckBiaxialColumn(st.standard, st.choice, s, {-N, share * M, M}, d.total).carries)
                  << what;
            } else if (share == 0) {
              // One moment: at least the tension design of its plane, both
              // faces; the total is drawn half on each face, so its bars
              // carry the pull at 0.87 fy (AII: 2610) besides. A pure pull
              // needs N / 2610 and no more (5000: 1.9157 where the faces' sum
              // at Ra 2800 was 1.7857).
              const ColumnSteel plane = DesignTensionRectMember(st.standard, st.choice,
                                                                {sec.b, sec.h, sec.ch, sec.ch, 1, 0}, 0, N, M);
              EXPECT_GE(d.total, std::max(plane.face1 + plane.face2, minTotal) * (1 - 1e-12)) << what;
              EXPECT_GE(d.total * 2610, N * (1 - 1e-6)) << what;
              if (M == 0) EXPECT_NEAR(d.total, std::max({plane.face1 + plane.face2, minTotal, N / 2610}), 1e-6) << what;
            }
            EXPECT_GE(d.total, last * (1 - 1e-12)) << what;
            last = d.total;
          }
        }
      }
    }
  }
  EXPECT_GT(designed, 60);
  EXPECT_GT(refused, 10);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Whatever the case, a designed section passes its own check, and "too
// small" comes only where no steel within the largest ratio passes it:
// beams with and without compression bars (minimum top steel none or some,
// both signs, covers equal and not), columns symmetric and asymmetric with
// long-term shares 0 and 0.7 and l0/h from 0 to 30, N = 0 included, and
// members in tension. Both standards.
TEST(SectionSweep, DesignsPassTheirOwnCheck) {
  int beams = 0, columns = 0, tooSmall = 0;
  for (const Standard& st : Standards()) {
    // Beams: a passing capacity within a part in 1e9 of M.
    for (const RectSection& s : {RectSection{20, 30, 3, 3}, RectSection{20, 30, 4, 2.5}, RectSection{100, 12, 3, 3},
                                 RectSection{30, 60, 5, 3}}) {
      for (double minTop : {0.0, 0.27, 2.0}) {
        for (double M : kMoments) {
          for (double sign : {1.0, -1.0}) {
            const std::string what = Case(int(st.standard), s.b, s.h, s.a, s.aTop, minTop, sign * M);
            const BeamSteel d = DesignRectBeamSteel(st.standard, st.choice, s, sign * M, minTop, minTop);
            ASSERT_EQ(d.status, RcStatus::kDone) << what;
            ++beams;
            const BeamCapacity c = CheckRectBeamMoment(st.standard, st.choice, s, sign * M, d.bottom, d.top);
            EXPECT_GE(c.moment, M * (1 - 1e-9)) << what;
          }
        }
      }
    }
    // Columns in compression and without axial force, and in tension.
    struct Section {
      double b, h, c1, c2;
    };
    for (const Section& sec : {Section{30, 40, 4, 4}, Section{30, 40, 3, 5}, Section{60, 30, 4, 4}}) {
      for (double slenderness : {0.0, 10.0, 20.0, 30.0}) {
        const ColumnSection s{sec.b, sec.h, sec.c1, sec.c2, 1, slenderness * sec.h};
        // The largest equal faces within 3 %.
        const double most =
            kColumnMaxSteelRatio / (1 / (sec.b * (sec.h - sec.c1)) + 1 / (sec.b * (sec.h - sec.c2))) * (1 - 1e-9);
        const double min1 = 0.001 * sec.b * (sec.h - sec.c1), min2 = 0.001 * sec.b * (sec.h - sec.c2);
        for (double N : {-2e5, -6e4, -1e4, 0.0, 1e4, 6e4}) {
          for (double share : {0.0, 0.7}) {
            for (double M : kMoments) {
              for (double sign : {1.0, -1.0}) {
                if (N == 0 && M == 0) continue;
                const ColumnForces f{share * N, share * sign * M, N, sign * M};
                const std::string what =
                    Case(int(st.standard), sec.b, sec.h, sec.c1, sec.c2, slenderness, N, share, sign * M);
                if (N > 0) {
                  const ColumnSteel d = DesignTensionRectMember(st.standard, st.choice, s, 0.001, N, sign * M);
                  if (d.status == RcStatus::kDone) {
                    EXPECT_TRUE(
                        CheckTensionRectMember(st.standard, st.choice, s, N, sign * M, d.face1, d.face2).carries)
                        << what;
                  } else {
                    ++tooSmall;
                    EXPECT_FALSE(CheckTensionRectMember(st.standard, st.choice, s, N, sign * M, most, most).carries)
                        << "too small, yet the largest equal faces pass: " << what;
                  }
                  continue;
                }
                for (bool symmetric : {true, false}) {
                  const ColumnSteel d =
                      symmetric ? DesignSymmetricRectColumn(st.standard, st.choice, s, f, min1)
                                : DesignAsymmetricRectColumn(st.standard, st.choice, s, f, min1, min2);
                  if (d.status != RcStatus::kDone) {
                    EXPECT_EQ(d.status, RcStatus::kSectionTooSmall) << what << symmetric;
                    ++tooSmall;
                    EXPECT_FALSE(CheckRectColumn(st.standard, st.choice, s, f, most, most).carries)
                        << "too small, yet the largest equal faces pass: " << what << symmetric;
                    continue;
                  }
                  ++columns;
                  EXPECT_TRUE(CheckRectColumn(st.standard, st.choice, s, f, d.face1, d.face2).carries)
                      << what << symmetric;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(beams, 500);
  EXPECT_GT(columns, 1000);
  EXPECT_GT(tooSmall, 50);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Slab strips 1 m wide (cm, kG·cm) in 250# with AII (Rn 110, alpha0 0.62):
// too thin exactly where alpha_m = M / (110 x 100 h0^2) exceeds A0 = 0.62 x
// 0.69, for the shells' strip as for the panel calculator's; otherwise the
// strip passes its check and matches the calculator's steel.
TEST(SectionSweep, SlabStrips) {
  const RcMaterialsChoice choice = rc_test::Grade250AII();
  const double A0 = 0.62 * (1 - 0.31);
  int thin = 0, designed = 0;
  for (double t : {8.0, 10.0, 12.0, 20.0}) {
    for (double cover : {1.5, 3.0}) {
      const double h0 = t - cover;
      for (double M : kMoments) {
        for (double sign : {1.0, -1.0}) {
          const std::string what = Case(t, cover, sign * M);
          const BeamSteel d = DesignSlabStripSteel5574(choice, {100, t, cover, cover}, sign * M, 0.05 * h0, 0.05 * h0);
          const float panel = DesignSlabStrip5574(choice, t, cover, 8, 0.05, sign * M / 100).area;
          if (M / (110 * 100 * h0 * h0) > A0) {
            EXPECT_EQ(d.status, RcStatus::kSectionTooSmall) << what;
            EXPECT_EQ(d.bottom + d.top, 0) << what;
            EXPECT_EQ(panel, 0) << what;
            ++thin;
            continue;
          }
          ASSERT_EQ(d.status, RcStatus::kDone) << what;
          ++designed;
          EXPECT_NEAR(sign > 0 ? d.bottom : d.top, panel, 1e-5 * panel) << what;
          EXPECT_GE(CheckRectBeamMoment5574(choice, {100, t, cover, cover}, sign * M, d.bottom, d.top).moment,
                    M * (1 - 1e-9))
              << what;
        }
      }
    }
  }
  EXPECT_GT(thin, 20);
  EXPECT_GT(designed, 100);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Independent checks, written from the standard's equilibrium of the
// rectangular block (cm, kG; Rn, Ra, alpha0, Eb, Ea of the grade as the
// tables give them), not from the program's check.

// A flanged section's compressed block: bf wide to depth hf, b below.
// Returns its force and its moment about the compressed face.
std::pair<double, double> BlockOf(double b, double bf, double hf, double x, double Rn) {
  const double inFlange = std::min(x, hf);
  double area = bf * inFlange, moment = bf * inFlange * inFlange / 2;
  if (x > hf) area += b * (x - hf), moment += b * (x - hf) * (x + hf) / 2;
  return {Rn * area, Rn * moment};
}

// The moment a beam carries with As in tension at cover a and Asc
// compressed at cover ac: the block from Rn Ac(x) = Ra (As - Asc), x at most
// alpha0 h0; below 2 a' the larger of moments about the compression bars
// and the block without them.
double BeamCapacityByHand(const DesignMaterials& m, double b, double bf, double hf, double h, double As, double a,
                          double Asc, double ac) {
  const double h0 = h - a, Rn = m.Rn, Ra = m.Ra, limit = m.Alpha0 * h0;
  const auto zone = [&](double compression) {
    const double force = Ra * (As - compression);
    double low = 0, high = h;
    for (int i = 0; i < 200 && force > 0; ++i) {
      const double x = (low + high) / 2;
      (BlockOf(b, bf, hf, x, Rn).first < force ? low : high) = x;
    }
    return force > 0 ? low : 0.0;
  };
  const auto about = [&](double x, double compression) {
    const auto [force, moment] = BlockOf(b, bf, hf, x, Rn);
    return force * h0 - moment + Ra * compression * (h0 - ac);
  };
  const double x = zone(Asc);
  const double with = x > limit ? about(limit, Asc) : (x < 2 * ac && Asc > 0 ? Ra * As * (h0 - ac) : about(x, Asc));
  return std::max(with, about(std::min(zone(0), limit), 0));
}

// Whether faces f1 (tension under M > 0, cover c1) and f2 carry the tension
// N with M: between the layers each face its lever share; beyond them the
// block (or, below 2 a', moments about the compression bars, or the block
// without them).
bool TensionCarriesByHand(const DesignMaterials& m, double b, double h, double c1, double c2, double N, double M,
                          double f1, double f2) {
  const bool face1 = M > 0;
  const double at = face1 ? c1 : c2, ac = face1 ? c2 : c1, Fa = face1 ? f1 : f2, Fc = face1 ? f2 : f1;
  const double h0 = h - at, Ra = m.Ra, Rn = m.Rn, limit = m.Alpha0 * h0, e0 = std::fabs(M) / N, tol = 1 + 1e-6;
  if (e0 <= h / 2 - at) {
    return Ra * Fc * (h0 - ac) * tol >= N * (h / 2 - at - e0) && Ra * Fa * (h0 - ac) * tol >= N * (h / 2 - ac + e0);
  }
  const double e = e0 - h / 2 + at;
  const double x = (Ra * Fa - Ra * Fc - N) / (Rn * b);
  const bool withBars = x < 2 * ac ? Ra * Fa * (h0 - ac) * tol >= N * (e0 + h / 2 - ac)
                                   : (Rn * b * std::min(x, limit) * (h0 - std::min(x, limit) / 2) +
                                      Ra * Fc * (h0 - ac)) * tol >= N * e;
  const double x0 = std::min((Ra * Fa - N) / (Rn * b), limit);
  return withBars || (x0 > 0 && Rn * b * x0 * (h0 - x0 / 2) * tol >= N * e);
}

// Whatever the case and the unit system, a designed beam, column or member
// in tension passes the independent check above, and a column refused as
// too small fails it at the largest equal faces within 3 %.
TEST(SectionSweep, DesignsPassAnIndependentCheckInEveryUnitSystem) {
  int beams = 0, columns = 0, tensions = 0, refused = 0;
  for (const Standard& st : Standards()) {
    const bool is356 = st.standard == ConcreteStandard::k356;
    DesignMaterials m;
    ASSERT_TRUE(LookUpRcMaterials(st.standard, st.choice, m));
    for (const rc_test::UnitSystem& u : rc_test::kUnitSystems) {
      const RcMaterialsChoice c = rc_test::In(st.choice, u);
      const double L = u.perCm, F = u.perKg, FL = u.perKg * u.perCm;
      // Beams: rectangle, T and I, both signs, compression covers up to
      // more than half alpha0 h0.
      for (double h : {30.0, 50.0}) {
        for (double aTop : {2.0, 4.0, 8.0, 12.0}) {
          for (int kind = 0; kind < 3; ++kind) {
            for (double M : {3e4, 1e5, 2e5, 4e5, 8e5, 1.5e6, 3e6, -3e4, -1e5, -4e5, -8e5, -1.5e6}) {
              const double b = 20, a = 4, bf = kind == 0 ? b : 60, hf = kind == 0 ? 0 : 8;
              BeamSteel d;
              if (kind == 0) d = DesignRectBeamSteel(st.standard, c, {b * L, h * L, a * L, aTop * L}, M * FL, 0, 0);
              if (kind == 1) {
                d = DesignTeeBeamSteel(st.standard, c, {b * L, h * L, bf * L, hf * L, a * L, aTop * L}, M * FL, 0, 0);
              }
              if (kind == 2) {
                d = DesignIBeamSteel(st.standard, c, {b * L, h * L, bf * L, hf * L, 40 * L, 10 * L, a * L, aTop * L},
                                     M * FL, 0, 0);
              }
              const std::string what = Case(u.name, int(st.standard), kind, h, aTop, M);
              ASSERT_EQ(d.status, RcStatus::kDone) << what;
              ++beams;
              const double capacity = M > 0        ? BeamCapacityByHand(m, b, bf, hf, h, d.bottom, a, d.top, aTop)
                                      : kind == 2 ? BeamCapacityByHand(m, b, 40, 10, h, d.top, aTop, d.bottom, a)
                                                  : BeamCapacityByHand(m, b, b, 0, h, d.top, aTop, d.bottom, a);
              EXPECT_GE(capacity, std::fabs(M) * (1 - 1e-6)) << what;
            }
          }
        }
      }
      // Columns, symmetric and asymmetric, l0/h 0 to 30, long-term shares
      // 0 and 0.7; members in tension.
      struct Section {
        double b, h, c1, c2;
      };
      for (const Section& s : {Section{30, 30, 3, 3}, Section{30, 60, 4, 3}, Section{60, 30, 3, 5}}) {
        const double most = kColumnMaxSteelRatio / (1 / (s.b * (s.h - s.c1)) + 1 / (s.b * (s.h - s.c2))) * 0.999;
        for (double slenderness : {0.0, 10.0, 20.0, 30.0}) {
          const double l0 = slenderness * s.h;
          const ColumnSection sec{s.b * L, s.h * L, s.c1 * L, s.c2 * L, 1, l0 * L};
          for (double N : {-2e5, -1.2e5, -6e4, -2e4, -2e3, 1e4, 6e4}) {
            for (double M : {1e4, 1e5, 4e5, 1.2e6, -1e5, -6e5}) {
              const std::string what = Case(u.name, int(st.standard), s.b, s.h, slenderness, N, M);
              if (N > 0) {
                const ColumnSteel d = DesignTensionRectMember(st.standard, c, sec, 0.001, N * F, M * FL);
                if (d.status != RcStatus::kDone) continue;
                ++tensions;
                EXPECT_TRUE(TensionCarriesByHand(m, s.b, s.h, s.c1, s.c2, N, M, d.face1, d.face2)) << what;
                continue;
              }
              for (double share : {0.0, 0.7}) {
                const ColumnForces f{share * N * F, share * M * FL, N * F, M * FL};
                for (bool symmetric : {true, false}) {
                  const ColumnSteel d = symmetric ? DesignSymmetricRectColumn(st.standard, c, sec, f, 0.5)
                                                  : DesignAsymmetricRectColumn(st.standard, c, sec, f, 0.5, 0.5);
                  const auto carries = [&](double f1, double f2) {
                    return rc_test::ColumnCarriesByHand(is356, m, s.b, s.h, l0, s.c1, s.c2, share * N, share * M, N, M,
                                                        f1, f2);
                  };
                  if (d.status != RcStatus::kDone) {
                    ++refused;
                    EXPECT_FALSE(carries(most, most)) << "too small: " << what << share << symmetric;
                    // Faces of their own: no split of the 3 % in 20ths carries either.
                    for (int k = 0; k <= 20 && !symmetric; ++k) {
                      const double r1 = kColumnMaxSteelRatio * 0.999 * k / 20, r2 = kColumnMaxSteelRatio * 0.999 - r1;
                      const double f1 = r1 * s.b * (s.h - s.c1), f2 = r2 * s.b * (s.h - s.c2);
                      if (f1 < 0.5 || f2 < 0.5) continue;
                      EXPECT_FALSE(carries(f1, f2)) << "too small: " << what << share << " split " << k;
                    }
                    continue;
                  }
                  ++columns;
                  EXPECT_TRUE(carries(d.face1, d.face2)) << what << share << symmetric;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(beams, 1000);
  EXPECT_GT(columns, 1000);
  EXPECT_GT(tensions, 100);
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace zeb
