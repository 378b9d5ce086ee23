// The beam calculator judges a T section as the standard does: the flange
// compressed, the neutral axis in the flange makes a rectangle of the
// flange's width; below it the web and the overhangs carry the moment; the
// compressed zone must reach 2 a' only where the compression bars are
// counted. A T the design made is carried, one it cannot carry is not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/sections/beam_calculator.h"
#include "core/design_quantities.h"
#include "core/engineering_tables.h"
#include "core/model.h"
#include "core/numbers.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/tests/designed_beam.h"

namespace zeb {
namespace {

const EngineeringTables& Tables() { return rc_test::BuiltInTables(); }

// The bending capacity (kG.cm) of a section by the standard, worked here:
// Rn b x (h0 - x/2) + Rn (bf - b) hf (h0 - hf/2) + Ra Fc (h0 - a'), with
// x = (Ra Fa - Ra Fc - Rn (bf - b) hf) / (Rn b) when Ra Fa - Ra Fc exceeds
// what the whole flange takes, Rn bf hf, and otherwise a rectangle of width
// bf with x = (Ra Fa - Ra Fc) / (Rn bf); x at most alpha0 h0. The bars Fc
// count only where x >= 2 a' (below, moments about them: Ra Fa (h0 - a'));
// a section may always leave them uncounted, so the larger of the two. A
// rectangle is bf = b, hf = 0.
double StandardCapacityCm(double Rn, double Ra, double alpha0, double b, double bf, double hf, double h0, double Fa,
                          double Fc, double aCompressed) {
  auto capacity = [&](double fc) {
    const double pull = Ra * Fa - Ra * fc;
    double x = 0, width = b, overhangs = 0;
    if (pull <= Rn * bf * hf) {
      x = pull / (Rn * bf), width = bf;
    } else {
      x = (pull - Rn * (bf - b) * hf) / (Rn * b);
      overhangs = Rn * (bf - b) * hf * (h0 - hf / 2);
    }
    x = std::min(x, alpha0 * h0);
    if (fc > 0 && x < 2 * aCompressed) return Ra * Fa * (h0 - aCompressed);
    return Rn * width * x * (h0 - x / 2) + overhangs + Ra * fc * (h0 - aCompressed);
  };
  return std::max(capacity(Fc), capacity(0));
}

// A T section in the calculator, T and m: web b, depth h, flange bf x hf,
// both covers a (m), 200# and AII under code 1.
CalculatorRecord TeeRecord(float b, float h, float bf, float hf, float a) {
  CalculatorRecord s;
  s.SectionShape = kCalcT;
  s.Width = b, s.Height = h, s.FlangeWidth = bf, s.FlangeThickness = hf;
  s.CoverBottom = s.CoverTop = a;
  s.StirrupLegs = 2, s.StirrupDiameter = 8;
  s.ConcreteGrade = 2, s.MainSteelGroup = 2, s.StirrupSteelGroup = 1;
  s.ConcreteFactorRn = s.ConcreteFactorRk = 1;
  s.CalcForceUnit = 1, s.CalcLengthUnit = 1;
  return s;
}

// 20 x 45, flange 60 x 8, covers 5 cm, 200# (Rn 90 kG/cm2), AII (Ra 2800),
// M 15.59 T.m. The flange alone takes 90*60*8*(40 - 4) = 1,555,200 kG.cm <
// 1,559,000: the axis is in the web. The overhangs 90*40*8 = 28,800 kG at
// 36 cm: 1,036,800; the web 522,200: alpha_m = 522,200 / (90*20*40^2) =
// 0.181319, x = 40 (1 - sqrt(1 - 0.362639)) = 8.0660 cm, Fa = (90/2800)
// (20*8.0660 + 320) = 15.471 cm2. x = 8.07 cm is within 2 a' = 10 cm, but no
// bars are compressed: the web and the overhangs carry 1800*8.066*(40 -
// 4.033) + 1,036,800 = 1,559,000 kG.cm = 15.59 T.m (moments about the
// missing compression bars, 2800*15.471*35 = 15.16 T.m, are no limit).
TEST(TeeBeamCheck, ATeeTheDesignMadeIsCarriedWithoutCompressionBars) {
  CalculatorRecord s = TeeRecord(0.2f, 0.45f, 0.6f, 0.08f, 0.05f);
  s.Moment = 15.59f;
  ASSERT_TRUE(ComputeBeamSection(s, 1, Tables()).done);
  EXPECT_NEAR(s.SteelAreaBottom, 15.471, 2e-3);
  s.CheckMode = true, s.SteelAreaTop = 0;
  ASSERT_TRUE(ComputeBeamSection(s, 1, Tables()).done);
  EXPECT_NEAR(s.CapacityMoment, 15.59, 2e-3);
  EXPECT_GE(s.CapacityMoment, s.Moment * (1 - 1e-6f));
  const std::vector<std::string> lines = BeamCheckReportLines(s, 1, Tables(), ComputeBeamSection(s, 1, Tables()).materials);
  EXPECT_EQ(lines.back(), " => Tiết diện đủ khả năng chịu lực.");
  // Two 12 mm bars on top (2.26 cm2) change nothing: counted, the zone
  // (2800 (15.471 - 2.26) = 36,991 kG, within the flange's 43,200: x =
  // 36,991 / (90*60) = 6.85 cm) is shallower than 2 a', which leaves the
  // moments about them, 15.16 T.m; uncounted the section carries 15.59.
  s.SteelAreaTop = 2.26f;
  ASSERT_TRUE(ComputeBeamSection(s, 1, Tables()).done);
  EXPECT_NEAR(s.CapacityMoment, 15.59, 2e-3);
  // 5 % less steel than the design: 14.697 cm2, x = (41,152 - 28,800) / 1800
  // = 6.862 cm < hf: the flange rectangle, x = 41,152 / 5400 = 7.621 cm,
  // 41,152 (40 - 3.810) = 1,489,300 kG.cm = 14.89 T.m: not carried.
  s.SteelAreaBottom = 14.697f, s.SteelAreaTop = 0;
  ASSERT_TRUE(ComputeBeamSection(s, 1, Tables()).done);
  EXPECT_NEAR(s.CapacityMoment, 14.893, 2e-3);
  EXPECT_EQ(BeamCheckReportLines(s, 1, Tables(), ComputeBeamSection(s, 1, Tables()).materials).back(),
            " => Tiết diện không đủ khả năng chịu lực.");
}

// The design run over T beams fixed at both ends (sagging at mid-span with
// the flange compressed, hogging at the ends with it in tension) under
// codes 1 and 4, flanges of several widths and thicknesses, covers of 3 and
// 5 cm, loads putting the mid-span axis below, at and above the flange's
// underside; each designed station checked by the calculator in T and m,
// kG and cm, kN and mm with its own moment (w (6 L x - 6 x^2 - L^2) / 12,
// -w L^2 / 12 at the ends, w L^2 / 24 at mid-span): the calculator's
// capacity is the standard's (above) for the designed bars, so it carries
// every station the design made, and, with 3 % less steel on the tension
// face, whatever the standard carries and nothing more.
TEST(TeeBeamCheck, TheCalculatorJudgesEveryTeeTheDesignRunMakesAsTheStandardDoes) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  struct Units {
    int force, length;
  };
  const Units units[] = {{1, 1}, {2, 2}, {4, 3}};
  int checked = 0, web = 0, webWithin2a = 0;
  for (int code : {kCode5574, kCode356}) {
    for (float bf : {0.4f, 0.6f, 1.0f}) {
      for (float hf : {0.06f, 0.08f, 0.12f}) {
        for (double cover : {0.03, 0.05}) {
          for (double share : {0.8, 1.01, 1.05, 1.3}) {
            const float b = 0.2f, h = 0.45f, L = 6;
            Model m;
            m.LengthUnit = 1, m.ForceUnit = kForceT, m.CombinedColumnCount = 6;
            m.DesignCode = static_cast<std::uint8_t>(code);
            m.Nodes = {KNode{}, KNode{}, KNode{}};
            m.Nodes[1].Number = 1, m.Nodes[2].Number = 2, m.Nodes[2].X = L;
            Kpt k;
            k.Number = 1, k.JointI = 1, k.JointJ = 2, k.MemberKind = kMemberBeam;
            KSection t;
            t.Shape = kShapeT, t.Width = b, t.Depth = h, t.TopFlangeWidth = bf, t.TopFlangeThickness = hf;
            k.StationCount = 3;
            k.Sections = {KSection{}, t, t, t};
            k.Positions = {0, 0, L / 2, L};
            m.Elements = {Kpt{}, k};
            // A mid-span moment `share` times what the flange alone takes
            // (Rn bf hf (h0 - hf/2), kG.cm), so w = 24 M / L^2.
            const double guess = code == kCode5574 ? 110 : 115;  // 250#, B20 (kG/cm2), near enough
            const double h0 = (h - cover) * 100;
            const double flangeTm = guess * bf * 100 * hf * 100 * (h0 - hf * 50) / 1e5;
            const float w = static_cast<float>(24 * share * flangeTm / (L * L));
            bool named = false;
            const FrameWorkerOutcome out =
                testing::DesignFixtureBeam(m, 1, code, w, named, 0, 4, 10, 2, 6, cover);
            ASSERT_EQ(out, FrameWorkerOutcome::kDesigned);
            const Kpt& e = m.Elements[1];
            for (int st = 1; st <= 3; ++st) {
              if (BeamStationRefused(e, static_cast<std::size_t>(st))) continue;
              const double x = e.Positions[st];
              const double M = w * (6 * L * x - 6 * x * x - L * L) / 12;  // T.m
              const StationDesignResult& d = e.RcResults->StationResults[st];
              for (const Units& u : units) {
                SCOPED_TRACE("code " + std::to_string(code) + " bf " + std::to_string(bf) + " hf " +
                             std::to_string(hf) + " cover " + std::to_string(cover) + " share " +
                             std::to_string(share) + " station " + std::to_string(st) + " units " +
                             std::to_string(u.force) + "/" + std::to_string(u.length));
                const double toLength = LengthUnitFactor(1, u.length);                   // m to the unit
                const double toMoment = ForceUnitFactor(1, u.force) * toLength;  // T.m to the units
                CalculatorRecord s = TeeRecord(static_cast<float>(b * toLength), static_cast<float>(h * toLength),
                                               static_cast<float>(bf * toLength), static_cast<float>(hf * toLength),
                                               static_cast<float>(cover * toLength));
                s.ConcreteGrade = code == kCode5574 ? 3 : 7;
                s.CalcForceUnit = u.force, s.CalcLengthUnit = u.length;
                s.CheckMode = true;
                s.Moment = static_cast<float>(M * toMoment);
                s.SteelAreaBottom = d.AsA1, s.SteelAreaTop = d.AsA2;
                const BeamComputation r = ComputeBeamSection(s, code, Tables());
                ASSERT_TRUE(r.done);
                // The strengths and alpha0 of the standard's tables.
                const double Rn = r.materials.Rn, Ra = r.materials.Ra, a0 = r.materials.Alpha0;
                // Sagging: the flange compressed, the bottom bars pulled;
                // hogging: the web's rectangle, the top bars pulled.
                const bool sagging = M > 0;
                const double cm = cover * 100;
                auto hand = [&](double tension, double compression) {
                  return sagging ? StandardCapacityCm(Rn, Ra, a0, b * 100, bf * 100, hf * 100, h0, tension,
                                                      compression, cm)
                                 : StandardCapacityCm(Rn, Ra, a0, b * 100, b * 100, 0, h0, tension, compression, cm);
                };
                const double Fa = sagging ? d.AsA1 : d.AsA2, Fc = sagging ? d.AsA2 : d.AsA1;
                const double byHand = hand(Fa, Fc) / 1e5 * toMoment;
                EXPECT_NEAR(s.CapacityMoment, byHand, 1e-4 * byHand);
                EXPECT_GE(s.CapacityMoment, std::fabs(s.Moment) * (1 - 1e-6));
                // 3 % less on the tension face.
                (sagging ? s.SteelAreaBottom : s.SteelAreaTop) = static_cast<float>(0.97 * Fa);
                ASSERT_TRUE(ComputeBeamSection(s, code, Tables()).done);
                const double lessByHand = hand(0.97 * Fa, Fc) / 1e5 * toMoment;
                EXPECT_NEAR(s.CapacityMoment, lessByHand, 1e-4 * lessByHand);
                if (u.force == 1) {
                  ++checked;
                  if (sagging && Ra * Fa > Rn * bf * 100 * hf * 100) {
                    ++web;
                    if ((Ra * Fa - Rn * (bf - b) * 1e4 * hf) / (Rn * b * 100) < 2 * cm) ++webWithin2a;
                  }
                }
              }
            }
          }
        }
      }
    }
  }
  // The sweep reached the stations it is about.
  // (88 stations designed, 48 of them with the axis in the web, 14 of
  // those shallower than 2 a'; the ends of the heavier cases are past the
  // web's largest ratio and refused.)
  EXPECT_GE(checked, 80);
  EXPECT_GE(web, 40);
  EXPECT_GE(webWithin2a, 10);
}

}  // namespace
}  // namespace zeb
