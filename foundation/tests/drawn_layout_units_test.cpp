// A pile layout drawn in millimetres and checked from the report window
// gives one cap in every unit system: the sizes, the pile reactions, the
// steel, the bar counts of the redraw and the plan drawn from them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/draw.h"
#include "core/numbers.h"
#include "core/text.h"
#include "foundation/detail_drawing.h"
#include "foundation/foundation_report.h"
#include "foundation/tests/foundation_fixture.h"

namespace zeb {
namespace {

struct UnitSystem {
  const char* name;
  int length, force;
};
const UnitSystem kUnits[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};

// SmallModel in the given units: every length, force and soil value
// converted from metres and tonnes.
Model ModelIn(const UnitSystem& u) {
  Model m = test::SmallModel();
  const double l = LengthUnitFactor(kLengthM, u.length), f = ForceUnitFactor(kForceT, u.force);
  test::ScaleIntoUnits(m, u.length, u.force, l, f);
  return m;
}

// The pile cap data of the fixture in the model's units, every row FZ fz (T).
KMong CapIn(const Model& m, double fz) {
  const double l = LengthUnitFactor(kLengthM, m.LengthUnit), f = ForceUnitFactor(kForceT, m.ForceUnit);
  KMong c = test::PileCapData();
  for (float* v : {&c.Depth, &c.ColumnSizeX, &c.ColumnSizeY, &c.CoverA1, &c.CoverA2})
    *v = static_cast<float>(*v * l);
  test::SetAllRows(c, 0, 0, static_cast<float>(fz * f), 0, 0);
  return c;
}

// A cap 2100 mm square on four 300 mm piles at (+-750, +-750) from its
// centre, a 300 mm column at the centre.
CadDocument FourPileDrawing() {
  CadDocument doc;
  doc.AddAsIs(test::DrawnOutline("DAI", 0, 0, 2100, 2100));
  for (double x : {150.0, 1650.0})
    for (double y : {150.0, 1650.0}) doc.AddAsIs(test::DrawnOutline("COC", x, y, 300, 300));
  doc.AddAsIs(test::DrawnOutline("COT", 900, 900, 300, 300));
  return doc;
}

// The same drawing read into a model in m/T, cm/kG and mm/kN, FZ 180 T,
// checked at h 0.6 m. By hand (metres and tonnes): the cap 2.1 m, piles at
// 0.75 m; cap and soil weigh 2.1 x 2.1 x 1.5 x 2.0 = 13.23 T, so each pile
// carries (180 + 13.23) / 4 = 48.3075 T; the two piles beyond a column face
// (at 0.15) give 2 x 48.3075 x (0.75 - 0.15) = 57.969 T.m, which on the
// lever 0.9 h0 = 0.9 (0.6 - 0.04) with Ra 2800 kG/cm2 (AII) needs
// 57.969 / (0.9 x 0.56 x 28000) = 41.08 cm2. The redraw at 200 mm places
// round((2.1 - 0.06) / 0.2 + 1) = 11 bars each way, and the plan draws the
// piles 300 and 1800 mm from the cap's edges.
TEST(DrawnLayoutUnits, TheSameDrawingGivesTheSameCapInEveryUnitSystem) {
  const double pile = (180 + 2.1 * 2.1 * 1.5 * 2.0) / 4;
  const double moment = 2 * pile * (0.75 - 0.15);
  const double steel_cm2 = moment / (0.9 * (0.6 - 0.04) * 28000) * 1e4;
  GlobalEngineeringTables() = test::BuiltInTables();
  for (const UnitSystem& u : kUnits) {
    SCOPED_TRACE(u.name);
    const Model model = ModelIn(u);
    const double l = LengthUnitFactor(kLengthM, u.length), f = ForceUnitFactor(kForceT, u.force);
    KMong cap = CapIn(model, 180);
    std::string message;
    ASSERT_TRUE(ApplyCadPileLayout(model, ReadCadPileLayout(FourPileDrawing()), cap, message)) << message;
    EXPECT_NEAR(cap.PlanSizeX / l, 2.1, 1e-6);
    EXPECT_NEAR(cap.PlanSizeY / l, 2.1, 1e-6);
    EXPECT_NEAR(cap.Piles[1].X / l, -0.75, 1e-6);
    EXPECT_NEAR(cap.ColumnSizeX / l, 0.3, 1e-6);

    ReportForm form = ReportFormOf(cap);
    form.capHeight = GeneralNumberText(0.6 * l);
    ASSERT_TRUE(CheckReportPileCap(model, form, cap).ok());
    EXPECT_NEAR(cap.Piles[1].Reactions[1] / f, pile, 1e-3);
    EXPECT_NEAR(cap.MomentsX[1][2] / (f * l), moment, 1e-2);
    EXPECT_NEAR(cap.SteelAreaX / (l * l) * 1e4, steel_cm2, 0.01);

    // 16 mm at 200 places 11 x 2.0106 = 22.12 cm2 where the cap needs
    // 41.08: the redraw refuses to draw it as if it held; 25 mm at 200
    // places 11 x 4.9087 = 54.00 cm2 and is drawn.
    form = ReportFormOf(cap);
    form.capTopLevel = "-1";
    form.bottomDiameterX = form.bottomDiameterY = "16";
    form.bottomSpacingX = form.bottomSpacingY = "200";
    const ReportCheck thin = ApplyReportDrawing(model, form, cap);
    ASSERT_FALSE(thin.ok());
    EXPECT_EQ(thin.field, ReportField::BottomDiameterX);
    EXPECT_EQ(thin.message, "Đài cần " + FloatToField(2, steel_cm2) + " cm2 thép dưới phương X, thép dưới đã chọn chỉ có " +
                                FloatToField(2, 11 * 3.14159265358979 * 1.6 * 1.6 / 4) + " cm2.");
    form.bottomDiameterX = form.bottomDiameterY = "25";
    ASSERT_TRUE(ApplyReportDrawing(model, form, cap).ok());
    EXPECT_EQ(cap.BottomCountX, 11);
    EXPECT_EQ(cap.BottomCountY, 11);

    CadDocument doc;
    SetupDetailDrawingStyles(doc);
    const EngineeringTables tables = test::BuiltInTables();
    ScheduleState state;
    FoundationDetailFrame fr(doc, model, cap, tables, state);
    DrawPilePlan(fr, 0);
    ASSERT_EQ(fr.PX.size(), 3u);
    EXPECT_NEAR(fr.PX[1], 300, 1e-3);
    EXPECT_NEAR(fr.PX[2], 1800, 1e-3);
    EXPECT_NEAR(fr.Mm(cap.PlanSizeX), 2100, 1e-3);
  }
}

// The redraw's counts across caps of 0.5 to 6 m at spacings of 50 to 400 mm
// in every unit system: the count of metres, (span - 0.06) / s + 1 to the
// nearest, worked here from the span in metres; never a 16-bit overflow.
TEST(DrawnLayoutUnits, SweepRedrawCountsAreThoseOfTheSpanInMetres) {
  for (const UnitSystem& u : kUnits) {
    const Model model = ModelIn(u);
    const double l = LengthUnitFactor(kLengthM, u.length);
    for (double span : {0.5, 1.5, 2.3, 2.5, 6.0}) {
      for (int spacing : {50, 100, 150, 200, 250, 400}) {
        SCOPED_TRACE(std::string(u.name) + " " + std::to_string(span) + " " + std::to_string(spacing));
        KMong cap = test::PileCapData();
        cap.PlanSizeX = static_cast<float>(span * l);
        cap.PlanSizeY = static_cast<float>(span * l);
        ReportForm form;
        form.capTopLevel = "0";
        form.bottomDiameterX = form.bottomDiameterY = "12";
        form.bottomSpacingX = form.bottomSpacingY = std::to_string(spacing);
        form.topBars = true;
        form.topDiameterX = form.topDiameterY = "12";
        form.topSpacingX = form.topSpacingY = std::to_string(spacing);
        ASSERT_TRUE(ApplyReportDrawing(model, form, cap).ok());
        const double bars = (span - 0.06) / (spacing / 1000.0) + 1;
        for (int count : {cap.BottomCountX, cap.BottomCountY, cap.TopCountX, cap.TopCountY})
          EXPECT_LE(std::fabs(count - bars), 0.5 + 1e-9);
      }
    }
    // A 40 m cap at 1 mm would need (40 - 0.06) / 0.001 + 1 = 39941 bars,
    // past the schedule's 32767: refused on the spacing, nothing changed.
    KMong cap = test::PileCapData();
    cap.PlanSizeX = cap.PlanSizeY = static_cast<float>(40 * l);
    ReportForm form;
    form.capTopLevel = "0";
    form.bottomDiameterX = form.bottomDiameterY = "12";
    form.bottomSpacingX = "200";
    form.bottomSpacingY = "1";
    const ReportCheck check = ApplyReportDrawing(model, form, cap);
    EXPECT_EQ(check.field, ReportField::BottomSpacingY);
    EXPECT_EQ(check.message, "Sai dữ liệu về khoảng cách thép dưới phương Y: quá nhiều thanh thép trên đài.");
    EXPECT_EQ(cap.BottomCountX, 0);
  }
}

}  // namespace
}  // namespace zeb
