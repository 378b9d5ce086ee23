#include <gtest/gtest.h>

#include <cmath>

#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/model.h"
#include "foundation/foundation_steel.h"
#include "foundation/pile_cap.h"
#include "foundation/pile_cap_input.h"

namespace zeb {
namespace {

// A record whose every field the form sets differs from what the form
// gives, so that a field left out shows.
KMong Sentinel() {
  KMong r;
  r.FoundationKind = kFoundationPad;
  r.DesignMode = 0;
  r.BoreholeIndex = 9;
  r.PileTypeIndex = 9;
  r.PileRowDirection = 0;
  r.PileSpacing = 9;
  r.EdgeDistance = 9;
  r.MinPileCount = 9;
  r.Depth = 9;
  r.InitialHeight = 9;
  r.SubgradeModulus = 9;
  r.EccentricMoments = 1;
  r.EccentricityKindX = r.EccentricityKindY = 3;
  r.EccentricityX = r.EccentricityY = 9;
  r.ConcreteGrade = 8;
  r.ConcreteFactor = 9;
  r.MainSteelGroup = 1;
  r.MinSteelRatio = 9;
  r.MinBarDiameter = r.MaxBarDiameter = 9;
  r.CoverA1 = r.CoverA2 = 9;
  return r;
}

TEST(PileCapInput, DefaultsStoreThePileCapTheDialogShows) {
  Model m;
  m.Boreholes.resize(3);
  PileCapForm form = PileCapFormDefaults(m);
  EXPECT_EQ(form.borehole, 1);
  EXPECT_EQ(form.pileType, 0);  // no pile type defined
  KMong r = Sentinel();
  ASSERT_TRUE(ReadPileCapForm(form, r).ok());
  EXPECT_EQ(r.FoundationKind, kFoundationPileCap);
  EXPECT_EQ(r.DesignMode, 1);
  EXPECT_EQ(r.BoreholeIndex, 1);
  EXPECT_EQ(r.PileTypeIndex, 0);
  EXPECT_EQ(r.PileRowDirection, 1);  // "Y"
  EXPECT_EQ(r.PileSpacing, 3.0f);
  EXPECT_EQ(r.EdgeDistance, 1.0f);
  EXPECT_EQ(r.MinPileCount, 1);
  EXPECT_EQ(r.Depth, 1.25f);
  EXPECT_EQ(r.InitialHeight, 1.55f);
  EXPECT_EQ(r.SubgradeModulus, 0.1f);
  EXPECT_EQ(r.EccentricMoments, 0);
  EXPECT_EQ(r.EccentricityKindX, 1);
  EXPECT_EQ(r.EccentricityKindY, 1);
  EXPECT_EQ(r.EccentricityX, 0.05f);
  EXPECT_EQ(r.EccentricityY, 0.05f);
  EXPECT_EQ(r.ConcreteGrade, 2);  // "200"
  EXPECT_EQ(r.ConcreteFactor, 1.0f);
  EXPECT_EQ(r.MainSteelGroup, 6);  // "CII"
  EXPECT_EQ(r.MinSteelRatio, 0.01f);  // percent, as typed
  EXPECT_EQ(r.MinBarDiameter, 12.0f);
  EXPECT_EQ(r.MaxBarDiameter, 25.0f);
  EXPECT_EQ(r.CoverA1, 0.04f);
  EXPECT_EQ(r.CoverA2, 0.04f);

  form.direction = 1;  // "X"
  form.eccentricityX = 3;
  form.eccentricityY = 2;
  form.offsetX = "0.15";
  form.eccentricMoment = true;
  form.bottomCentroid = "0.07";
  form.topCentroid = "0.03";
  ASSERT_TRUE(ReadPileCapForm(form, r).ok());
  EXPECT_EQ(r.PileRowDirection, 0);
  EXPECT_EQ(r.EccentricityKindX, 3);
  EXPECT_EQ(r.EccentricityKindY, 2);
  EXPECT_EQ(r.EccentricityX, 0.15f);
  EXPECT_EQ(r.EccentricMoments, 1);
  EXPECT_EQ(r.CoverA1, 0.07f);  // bottom
  EXPECT_EQ(r.CoverA2, 0.03f);  // top
}

// The lengths the pile-cap dialog offers are the same lengths in every
// model: depth 1.25 m, first height 1.55 m, bar centroids 0.04 m and column
// offsets 0.05 m, whatever the unit they are shown in; spacing and edge
// distance count pile sizes and keep their numbers.
TEST(PileCapInput, DefaultLengthsAreTheSameLengthsInEveryUnit) {
  for (auto [unit, per_metre] : {std::pair{kLengthM, 1.0}, {kLengthCm, 100.0}, {kLengthMm, 1000.0}}) {
    SCOPED_TRACE(per_metre);
    Model m;
    m.LengthUnit = static_cast<std::uint8_t>(unit);
    m.Boreholes.resize(2);
    KMong r = Sentinel();
    ASSERT_TRUE(ReadPileCapForm(PileCapFormDefaults(m), r).ok());
    auto metres = [&](float v) { return v / per_metre; };
    EXPECT_NEAR(metres(r.Depth), 1.25, 1e-6);
    EXPECT_NEAR(metres(r.InitialHeight), 1.55, 1e-6);
    EXPECT_NEAR(metres(r.CoverA1), 0.04, 1e-7);
    EXPECT_NEAR(metres(r.CoverA2), 0.04, 1e-7);
    EXPECT_NEAR(metres(r.EccentricityX), 0.05, 1e-7);
    EXPECT_NEAR(metres(r.EccentricityY), 0.05, 1e-7);
    EXPECT_EQ(r.PileSpacing, 3.0f);
    EXPECT_EQ(r.EdgeDistance, 1.0f);
    // 0.1 T/m3, in kG/cm3 or kN/mm3 as the dialog's label says.
    Model t = m;
    t.ForceUnit = static_cast<std::uint8_t>(unit == kLengthMm ? kForceKn : unit == kLengthCm ? kForceKg : kForceT);
    const double tonne = unit == kLengthMm ? 9.80665 : unit == kLengthCm ? 1000.0 : 1.0;
    KMong s = Sentinel();
    ASSERT_TRUE(ReadPileCapForm(PileCapFormDefaults(t), s).ok());
    EXPECT_NEAR(s.SubgradeModulus / (tonne / (per_metre * per_metre * per_metre)), 0.1, 1e-6);
  }
  EXPECT_EQ(PileCapFormDefaults(Model{}).depth, "1.25");
}

TEST(PileCapInput, RefusedFieldsLeaveTheRecordAsItWas) {
  struct Case {
    std::string PileCapForm::*field;
    const char* text;
    PileCapField focus;
    const char* message;
  } const cases[] = {
      {&PileCapForm::spacing, "0", PileCapField::Spacing, "Sai dữ liệu về khoảng cách nhỏ nhất giữa các cọc."},
      {&PileCapForm::spacing, "abc", PileCapField::Spacing, "Sai dữ liệu về khoảng cách nhỏ nhất giữa các cọc."},
      {&PileCapForm::spacing, "", PileCapField::Spacing, "Sai dữ liệu về khoảng cách nhỏ nhất giữa các cọc."},
      {&PileCapForm::spacing, "-3", PileCapField::Spacing, "Sai dữ liệu về khoảng cách nhỏ nhất giữa các cọc."},
      {&PileCapForm::edgeDistance, "0", PileCapField::EdgeDistance, "Sai dữ liệu về khoảng cách cọc đến mép."},
      // A decimal comma is read ("1,5" is 1.5 m); a text that reads two
      // ways (1.0005 or 10005) is not.
      {&PileCapForm::edgeDistance, "1.000,5", PileCapField::EdgeDistance, "Sai dữ liệu về khoảng cách cọc đến mép."},
      {&PileCapForm::depth, "-0.01", PileCapField::Depth, "Sai dữ liệu về chiều sâu mòng."},
      {&PileCapForm::depth, "m", PileCapField::Depth, "Sai dữ liệu về chiều sâu mòng."},
      {&PileCapForm::initialHeight, "-1", PileCapField::InitialHeight, "Sai dữ liệu về chiều cao ban đầu mòng."},
      // A count its byte cannot hold is refused, never wrapped (256 would
      // become 0, -1 would become 255).
      {&PileCapForm::minPileCount, "256", PileCapField::MinPileCount, "Sai dữ liệu về số cọc nhỏ nhất."},
      {&PileCapForm::minPileCount, "-1", PileCapField::MinPileCount, "Sai dữ liệu về số cọc nhỏ nhất."},
      {&PileCapForm::minPileCount, "70000", PileCapField::MinPileCount, "Sai dữ liệu về số cọc nhỏ nhất."},
  };
  for (const Case& c : cases) {
    PileCapForm form;
    form.*c.field = c.text;
    form.grade = 5;
    KMong r = Sentinel();
    const PileCapCheck check = ReadPileCapForm(form, r);
    EXPECT_EQ(check.field, c.focus) << c.text;
    EXPECT_EQ(check.message, c.message) << c.text;
    // Not even the kind and the lists of step one reach the record.
    EXPECT_EQ(r.FoundationKind, kFoundationPad) << c.text;
    EXPECT_EQ(r.BoreholeIndex, 9) << c.text;
    EXPECT_EQ(r.ConcreteGrade, 8) << c.text;
    EXPECT_EQ(r.PileSpacing, 9.0f) << c.text;
  }
}

TEST(PileCapInput, ChecksRunInTheDialogsOrder) {
  PileCapForm form;
  form.initialHeight = "-1";
  form.edgeDistance = "0";
  KMong r;
  EXPECT_EQ(ReadPileCapForm(form, r).field, PileCapField::EdgeDistance);
  form.edgeDistance = "2";
  form.spacing = "x";
  EXPECT_EQ(ReadPileCapForm(form, r).field, PileCapField::Spacing);
}

TEST(PileCapInput, UncheckedNumbersFallBackToTheirFloors) {
  struct Case {
    std::string PileCapForm::*field;
    const char* text;
    float KMong::*stored;  // nullptr: the minimum pile count
    float expected;
  } const cases[] = {
      {&PileCapForm::minPileCount, "0", nullptr, 1},
      {&PileCapForm::minPileCount, "4", nullptr, 4},
      {&PileCapForm::minPileCount, "255", nullptr, 255},
      {&PileCapForm::minPileCount, "abc", nullptr, 7},  // not a whole number: kept
      {&PileCapForm::minPileCount, "2.5", nullptr, 7},
      {&PileCapForm::minRatio, "0", &KMong::MinSteelRatio, 0.05f},
      {&PileCapForm::minRatio, "-0.2", &KMong::MinSteelRatio, 0.05f},
      {&PileCapForm::minRatio, "0.15", &KMong::MinSteelRatio, 0.15f},
      {&PileCapForm::factor, "-1", &KMong::ConcreteFactor, 1},
      {&PileCapForm::factor, "0", &KMong::ConcreteFactor, 1},
      {&PileCapForm::factor, "0.85", &KMong::ConcreteFactor, 0.85f},
      {&PileCapForm::factor, "x", &KMong::ConcreteFactor, 0.9f},  // kept
      {&PileCapForm::subgrade, "-5", &KMong::SubgradeModulus, 0},
      {&PileCapForm::subgrade, "0", &KMong::SubgradeModulus, 0},
      {&PileCapForm::subgrade, "1200", &KMong::SubgradeModulus, 1200},
      {&PileCapForm::depth, "0", &KMong::Depth, 0},  // accepted
      {&PileCapForm::initialHeight, "0", &KMong::InitialHeight, 0},
      {&PileCapForm::offsetX, "-0.2", &KMong::EccentricityX, -0.2f},  // no check
  };
  for (const Case& c : cases) {
    PileCapForm form;
    form.*c.field = c.text;
    KMong r;
    r.MinPileCount = 7;
    r.ConcreteFactor = 0.9f;
    ASSERT_TRUE(ReadPileCapForm(form, r).ok()) << c.text;
    const float got = c.stored ? r.*c.stored : static_cast<float>(r.MinPileCount);
    EXPECT_EQ(got, c.expected) << c.text;
  }
}

TEST(PileCapInput, ColumnPlanSizesFollowTheColumnsAxes) {
  // A 0.3 wide, 0.5 deep rectangle: its depth lies along the local axis 2,
  // along X at angle 0, along Y at 90; a half turn changes nothing, and an
  // oblique column takes the axis it lies nearer to.
  struct Case {
    std::uint8_t shape;
    double angle;
    bool taken;
    float x, y;
  } const cases[] = {
      {kShapeRectangle, 0, true, 0.5f, 0.3f},    {kShapeRectangle, 90, true, 0.3f, 0.5f},
      {kShapeRectangle, 180, true, 0.5f, 0.3f},  {kShapeRectangle, 270, true, 0.3f, 0.5f},
      {kShapeRectangle, -90, true, 0.3f, 0.5f},  {kShapeRectangle, 30, true, 0.5f, 0.3f},
      {kShapeRectangle, 45, true, 0.3f, 0.5f},   {kShapeRectangle, 150, true, 0.5f, 0.3f},
      {kShapeRectangle, 360, true, 0.5f, 0.3f},
      // sqrt(pi 0.4^2 / 4) = sqrt(0.125664) = 0.35449
      {kShapeRound, 0, true, 0.35449f, 0.35449f}, {kShapeRound, 90, true, 0.35449f, 0.35449f},
      {kShapeI, 90, false, -1, -2},  // left alone
  };
  for (const Case& c : cases) {
    KSection s;
    s.Shape = c.shape;
    s.Width = 0.3f;
    s.Depth = 0.5f;
    s.OuterDiameter = 0.4f;
    float x = -1, y = -2;
    EXPECT_EQ(ColumnPlanSizes(s, c.angle, x, y), c.taken);
    EXPECT_NEAR(x, c.x, 1e-5) << int(c.shape) << " " << c.angle;
    EXPECT_NEAR(y, c.y, 1e-5) << int(c.shape) << " " << c.angle;
  }
  // No column stands on the joint (a section without sides): left alone.
  float x = 0.22f, y = 0.22f;
  EXPECT_FALSE(ColumnPlanSizes(KSection{}, 0, x, y));
  EXPECT_EQ(x, 0.22f);
  EXPECT_EQ(y, 0.22f);
}

// A 30 x 40 column whose 40 cm side lies along X in the model (depth 0.4
// along its local axis 2, angle 0), on a 2-pile cap of 0.3 m piles 0.9
// apart, its rows along X or along Y, 50 T in each pile, h 1.0 (h0 0.96).
// The column keeps its sides whatever the rows: faces at +-0.20 along X and
// +-0.15 along Y. Rows along X: M = 50 (0.45 - 0.20) = 12.5 T.m; along Y:
// M = 50 (0.45 - 0.15) = 15 T.m, As = 15 / (0.9 x 0.96 x 28000) = 6.2004 cm2
// (taking the 40 along Y put the face at 0.20: 12.5 T.m, 17 % short). A
// column turned by 90 degrees lies the other way.
TEST(PileCapInput, TheColumnKeepsItsSidesWhateverThePileRows) {
  struct Case {
    int direction;
    float angle;
    float sizeX, sizeY, moment;
  } const cases[] = {
      {0, 0, 0.4f, 0.3f, 12.5f}, {1, 0, 0.4f, 0.3f, 15}, {0, 90, 0.3f, 0.4f, 15}, {1, 90, 0.3f, 0.4f, 12.5f},
  };
  const EngineeringTables tables = [] {
    EngineeringTables t;
    HandleConcrete5574Table(t, kTableDefaults);
    HandleRebarTable(t, kTableDefaults);
    return t;
  }();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rows " << c.direction << ", angle " << c.angle);
    Model m;
    m.Foundations.resize(2);
    KMong& f = m.Foundations[1];
    f.Picked = 1;
    f.ColumnSection.Shape = kShapeRectangle;
    f.ColumnSection.Width = 0.3f;
    f.ColumnSection.Depth = 0.4f;
    f.ColumnBlocks.resize(2);
    f.ColumnBlocks[1].BlockRotation = c.angle;
    ASSERT_TRUE(ReadPileCapForm(PileCapForm{}, m.CurrentFoundation).ok());
    m.CurrentFoundation.PileRowDirection = static_cast<std::uint8_t>(c.direction);
    m.CurrentFoundation.MainSteelGroup = 2;  // AII, Ra 2800 kG/cm2
    m.CurrentFoundation.CoverA1 = 0.04f;
    ApplyPileCapData(m);
    EXPECT_FLOAT_EQ(f.ColumnSizeX, c.sizeX);
    EXPECT_FLOAT_EQ(f.ColumnSizeY, c.sizeY);

    LayOutPiles(f, 2, 0.3, FoundationUnits{});
    for (std::size_t i = 1; i <= 2; ++i) f.Piles[i].Reactions.fill(50);
    f.FootingHeight = 1.0f;
    DesignFoundationSteel(f, tables, FoundationUnits{});
    const std::vector<float>& moments = c.direction ? f.MomentsY[1] : f.MomentsX[1];
    EXPECT_NEAR(moments[2], c.moment, 1e-4);
    EXPECT_NEAR(moments[3], c.moment, 1e-4);
    EXPECT_NEAR(c.direction ? f.SteelAreaY : f.SteelAreaX, c.moment / (0.9 * 0.96 * 28000), 1e-8);
  }
}

TEST(PileCapInput, ApplyCopiesIntoThePickedFoundationsOnly) {
  Model m;
  m.Foundations.resize(4);
  for (std::size_t i = 1; i <= 3; ++i) {
    KMong& f = m.Foundations[i];
    f.Joint = static_cast<std::int32_t>(i);
    f.ColumnSection.Width = 0.3f;
    f.ColumnSection.Depth = 0.5f;
    f.CentreX = 0.7f;
    f.CentreY = -0.4f;
    f.FoundationKind = kFoundationPad;
    f.EdgeDistance = 3;
    f.MinPileCount = 6;
    f.PileSpacing = 5;
  }
  m.Foundations[1].Picked = 1;
  m.Foundations[3].Picked = 1;
  m.Foundations[3].ColumnSection.Shape = kShapeRound;
  m.Foundations[3].ColumnSection.OuterDiameter = 0.4f;
  KMong& c = m.CurrentFoundation;
  ASSERT_TRUE(ReadPileCapForm(PileCapForm{}, c).ok());
  c.BoreholeIndex = 2;
  c.PileTypeIndex = 3;
  c.EdgeDistance = 2.5f;  // what the engineer typed reaches the foundations
  c.MinPileCount = 4;
  c.CoverA1 = 0.06f;
  c.EccentricityKindY = 3;
  c.EccentricityY = 0.12f;
  c.InitialHeight = 0.9f;

  ApplyPileCapData(m);

  for (std::size_t i : {1u, 3u}) {
    const KMong& f = m.Foundations[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(f.Picked, 0);
    EXPECT_EQ(f.CentreX, 0.0f);
    EXPECT_EQ(f.CentreY, 0.0f);
    EXPECT_EQ(f.FoundationKind, kFoundationPileCap);
    EXPECT_EQ(f.DesignMode, 1);
    EXPECT_EQ(f.BoreholeIndex, 2);
    EXPECT_EQ(f.PileTypeIndex, 3);
    EXPECT_EQ(f.PileRowDirection, 1);
    EXPECT_EQ(f.PileSpacing, 3.0f);
    EXPECT_EQ(f.EdgeDistance, 2.5f);
    EXPECT_EQ(f.MinPileCount, 4);
    EXPECT_EQ(f.Depth, 1.25f);
    EXPECT_EQ(f.InitialHeight, 0.9f);
    EXPECT_EQ(f.SubgradeModulus, 0.1f);
    EXPECT_EQ(f.EccentricityKindY, 3);
    EXPECT_EQ(f.EccentricityY, 0.12f);
    EXPECT_EQ(f.ConcreteGrade, 2);
    EXPECT_EQ(f.MainSteelGroup, 6);
    EXPECT_EQ(f.ConcreteFactor, 1.0f);
    EXPECT_EQ(f.CoverA1, 0.06f);
    EXPECT_EQ(f.CoverA2, 0.04f);
    EXPECT_EQ(f.MinSteelRatio, 0.01f);
    EXPECT_EQ(f.MinBarDiameter, 12.0f);
    EXPECT_EQ(f.MaxBarDiameter, 25.0f);
    EXPECT_EQ(f.Joint, static_cast<std::int32_t>(i));
  }
  // A 0.3 x 0.5 column without a block lies as at angle 0, its depth 0.5
  // along X, whatever the rows (here along Y); the round column of 0.4 gives
  // the side 0.3545 both ways.
  EXPECT_EQ(m.Foundations[1].ColumnSizeX, 0.5f);
  EXPECT_EQ(m.Foundations[1].ColumnSizeY, 0.3f);
  EXPECT_NEAR(m.Foundations[3].ColumnSizeX, 0.35449f, 1e-5);
  EXPECT_NEAR(m.Foundations[3].ColumnSizeY, 0.35449f, 1e-5);
  const KMong& untouched = m.Foundations[2];
  EXPECT_EQ(untouched.FoundationKind, kFoundationPad);
  EXPECT_EQ(untouched.CentreX, 0.7f);
  EXPECT_EQ(untouched.EdgeDistance, 3.0f);
  EXPECT_EQ(untouched.MinPileCount, 6);
  EXPECT_EQ(untouched.PileSpacing, 5.0f);
  EXPECT_EQ(untouched.ColumnSizeX, 0.0f);
}

}  // namespace
}  // namespace zeb
