// Every routine converts the caller's lengths and forces to cm and kG first:
// the same member in m/T, cm/kG and mm/kN must give the same areas (cm2),
// spacings (cm), deflections (cm) and crack widths (mm), and capacities in
// the caller's own units.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "design/rc/biaxial_columns.h"
#include "design/rc/round_columns.h"
#include "design/rc/serviceability.h"
#include "design/rc/slab_panel.h"
#include "design/rc/tension_members.h"
#include "design/rc/tests/rc_test_support.h"

namespace zeb {
namespace {

using rc_test::Grade250AII;
using rc_test::UnitSystem;

// Scales cm and kG quantities into one unit system.
struct Scale {
  // Held by reference, so the UnitSystem must outlive the Scale; the test passes elements of
  // kUnitSystems, not temporaries.
  const UnitSystem& u;
  double L(double cm) const { return cm * u.perCm; }
  double F(double kg) const { return kg * u.perKg; }
  // A moment takes both factors: in m and T, 2.5e6 kG.cm x 0.01 x 0.001 = 25 T.m. M(1) is
  // therefore the factor itself, which the capacity cases divide by.
  double M(double kgcm) const { return kgcm * u.perCm * u.perKg; }
  RectSection Rect(double b, double h, double a, double at) const { return {L(b), L(h), L(a), L(at)}; }
  // The covers differ, 4 and 3 cm, so exchanging the two faces changes the result. The fifth value
  // is a plain number and stays unscaled.
  ColumnSection Column(double l) const { return {L(30), L(40), L(4), L(3), 1, L(l)}; }
};

struct Case {
  const char* what;
  // The results in cm, cm2, mm and kG·cm whatever the units of the call.
  std::function<std::vector<double>(const RcMaterialsChoice&, const Scale&)> run;
};

// Bar areas and ratios go in unscaled in every case. Each value returned has to be above zero, or
// the test fails on its reference.
const Case kCases[] = {
    {"rectangle, doubly reinforced",
     [](const RcMaterialsChoice& c, const Scale& s) {
       // Above the singly reinforced limit: h0 = 46, 0.4278 x 110 x 20 x 46^2 = 1,991,000 <
       // 2,500,000 kG.cm, so top bars are needed too.
       const BeamSteel r = DesignRectBeamSteel5574(c, s.Rect(20, 50, 4, 3), s.M(2.5e6), 1, 1);
       return std::vector<double>{r.bottom, r.top, r.limitBottom, r.alphaM};
     }},
    {"rectangle, top in tension",
     [](const RcMaterialsChoice& c, const Scale& s) {
       const BeamSteel r = DesignRectBeamSteel356(c, s.Rect(20, 50, 4, 3), s.M(-1e6), 1, 1);
       return std::vector<double>{r.bottom, r.top};
     }},
    {"T in the web",
     [](const RcMaterialsChoice& c, const Scale& s) {
       // The flange alone carries 110 x 60 x 10 x (46 - 5) = 2,706,000 kG.cm, less than 3,500,000,
       // so the compressed zone reaches into the web.
       const TeeSection t{s.L(20), s.L(50), s.L(60), s.L(10), s.L(4), s.L(3)};
       const BeamSteel r = DesignTeeBeamSteel5574(c, t, s.M(3.5e6), 1, 1);
       return std::vector<double>{r.bottom, r.top};
     }},
    {"I turned over",
     [](const RcMaterialsChoice& c, const Scale& s) {
       const ISection i{s.L(20), s.L(50), s.L(60), s.L(10), s.L(40), s.L(8), s.L(4), s.L(3)};
       const BeamSteel r = DesignIBeamSteel5574(c, i, s.M(-3e6), 1, 1);
       return std::vector<double>{r.bottom, r.top};
     }},
    {"stirrups",
     [](const RcMaterialsChoice& c, const Scale& s) {
       // Two shears on one section; the spacing comes back in cm in any units, so it is not
       // divided by a scale factor.
       return std::vector<double>{
           DesignBeamStirrups5574(c, 2, 8, s.Rect(20, 50, 4, 3), s.F(25000), s.M(1)).spacing,
           DesignBeamStirrups5574(c, 2, 8, s.Rect(20, 50, 4, 3), s.F(15000), s.M(1)).spacing};
     }},
    {"capacities",
     [](const RcMaterialsChoice& c, const Scale& s) {
       const TeeSection t{s.L(20), s.L(50), s.L(60), s.L(10), s.L(4), s.L(3)};
       // The capacity comes back in the caller's units; dividing by s.M(1) brings it to kG.cm,
       // comparable between systems.
       return std::vector<double>{
           CheckRectBeamMoment5574(c, s.Rect(20, 50, 4, 3), s.M(1), 10, 2).moment / s.M(1),
           CheckTeeBeamMoment5574(c, t, s.M(1), 30, 2).moment / s.M(1)};
     }},
    {"deflection and crack width",
     [](const RcMaterialsChoice& c, const Scale& s) {
       const BeamDeflection d =
           ComputeBeamDeflection5574(c, s.L(600), s.Rect(20, 50, 4, 3), 5.0 / 48, kLongTermLoad, s.M(8e5), 8, 2);
       const BeamCrackWidth w = ComputeBeamCrackWidth5574(c, s.Rect(20, 50, 4, 3), 16, kShortTermLoad, s.M(8e5), 8, 2);
       return std::vector<double>{d.f, d.B, w.width};
     }},
    {"symmetric and asymmetric columns",
     [](const RcMaterialsChoice& c, const Scale& s) {
       // Compression is negative. The pairs below vary the eccentricity M / N: 1.2e6 / 60,000 = 20
       // cm here, 6e5 / 150,000 = 4 cm for `small` and none for `centric`.
       const ColumnForces f{s.F(-20000), s.M(6e5), s.F(-60000), s.M(1.2e6)};
       const ColumnSteel sym = DesignSymmetricRectColumn5574(c, s.Column(300), f, 1);
       const ColumnSteel asym = DesignAsymmetricRectColumn356(c, s.Column(300), f, 1, 1);
       const ColumnSteel small = DesignSymmetricRectColumn5574(c, s.Column(300), {0, 0, s.F(-150000), s.M(6e5)}, 1);
       const ColumnSteel centric = DesignSymmetricRectColumn5574(c, s.Column(500), {0, 0, s.F(-150000), 0}, 1);
       return std::vector<double>{sym.face1, sym.eta, asym.face1, asym.face2, small.face1, centric.face1};
     }},
    {"round and biaxial columns",
     [](const RcMaterialsChoice& c, const Scale& s) {
       const RoundColumnSteel r =
           DesignRoundColumn5574(c, {s.L(20), s.L(4), 1, s.L(400)}, {0, 0, s.F(-60000), s.M(6e5)}, 2);
       const BiaxialSteel b =
           DesignBiaxialColumn5574(c, {s.L(30), s.L(40), s.L(4), s.L(4), s.L(300)},
                                   {s.F(-40000), s.M(1.5e5), s.M(6e5)}, 0);
       return std::vector<double>{r.total, r.eta, b.total, b.eta};
     }},
    {"compression bars shallower than half the limit zone, and the larger capacity",
     [](const RcMaterialsChoice& c, const Scale& s) {
       // h0 = 9 cm, so the limit zone is 0.62 x 9 = 5.58 cm, less than twice the 3 cm cover. The
       // moment is just above 0.4278 x 110 x 100 x 81 = 381,000 kG.cm, so compression bars are
       // needed.
       const BeamSteel r = DesignRectBeamSteel5574(c, s.Rect(100, 12, 3, 3), s.M(4e5), 0, 0);
       return std::vector<double>{
           r.bottom, r.top, CheckRectBeamMoment5574(c, s.Rect(20, 30, 3, 3), s.M(1), 1.3668, 0.27).moment / s.M(1)};
     }},
    {"slab strips and slender columns at the largest ratio",
     [](const RcMaterialsChoice& c, const Scale& s) {
       const BeamSteel strip = DesignSlabStripSteel5574(c, s.Rect(100, 10, 1.5, 1.5), s.M(2e5), 0.4, 0.4);
       const ColumnSteel slender = DesignSymmetricRectColumn5574(c, {s.L(60), s.L(30), s.L(4), s.L(4), 1, s.L(800)},
                                                                 {s.F(-70000), s.M(3.5e5), s.F(-100000), s.M(5e5)}, 0);
       return std::vector<double>{strip.bottom, strip.top, slender.face1};
     }},
    {"tension members",
     [](const RcMaterialsChoice& c, const Scale& s) {
       // e0 = 2e5 / 40,000 = 5 cm, between the bar layers: both faces are in tension.
       const ColumnSteel near = DesignTensionRectMember5574(c, s.Column(0), 0.001, s.F(40000), s.M(2e5));
       // e0 = 25 cm lies beyond the face 2 layer, 20 - 3 = 17 cm from mid-depth. Face 1 then gets
       // the minimum, 0.001 x 30 x 37 = 1.11 cm2, which keeps it above zero.
       const ColumnSteel far = DesignTensionRectMember5574(c, s.Column(0), 0.001, s.F(40000), s.M(-1e6));
       return std::vector<double>{near.face1, near.face2, far.face1, far.face2};
     }},
};

TEST(UnitInvariance, EveryFamilyGivesTheSameResultsInAnyUnits) {
  for (const Case& c : kCases) {
    // The materials go in unconverted here, so the units Grade250AII() names must be those of
    // kUnitSystems[0].
    const std::vector<double> reference = c.run(Grade250AII(), Scale{rc_test::kUnitSystems[0]});
    // The tolerance below is a fraction of the reference, so a zero or negative value would make
    // it meaningless.
    for (const double v : reference) EXPECT_GT(v, 0) << c.what;
    for (const UnitSystem& u : rc_test::kUnitSystems) {
      const std::vector<double> got = c.run(rc_test::In(Grade250AII(), u), Scale{u});
      // Stops before the loop indexes both vectors by the same i.
      ASSERT_EQ(got.size(), reference.size());
      for (std::size_t i = 0; i < got.size(); ++i) {
        // Relative, since areas, stiffnesses and moments differ by many orders of magnitude; 1e-9
        // is also finer than float precision, so a conversion rounded to float would show.
        EXPECT_NEAR(got[i], reference[i], 1e-9 * reference[i]) << c.what << " #" << i << " in " << u.name;
      }
    }
  }
}

}  // namespace
}  // namespace zeb
