#include "design/steel/section_properties.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model.h"

#include "design/steel/tests/steel_test_util.h"

namespace zeb {
namespace {

using steeltest::SteelSection;
using steeltest::TablesInFolder;

KSection PlateI(float H, float B, float BF, float TF, float BFB, float TFB) {
  KSection s;
  s.Shape = kShapeI;
  s.Depth = H;
  s.Width = B;
  s.TopFlangeWidth = BF;
  s.TopFlangeThickness = TF;
  s.BottomFlangeWidth = BFB;
  s.BottomFlangeThickness = TFB;
  return s;
}

TEST(SectionProperties, SymmetricPlateIHasItsCentroidAtMidDepthAndTheWeldedIsValues) {
  // H 0.5, flanges 0.2 x 0.01, web 0.008: A = 2 (0.002) + 0.008 x 0.48 =
  // 0.00784; IX = 0.008 x 0.48^3/12 + 2 (0.2 x 0.01^3/12 + 0.002 x 0.245^2)
  // = 7.3728e-5 + 2.40133e-4 = 3.13861e-4.
  KSection plate = PlateI(0.5f, 0.008f, 0.2f, 0.01f, 0.2f, 0.01f);
  SectionProperties(plate, SteelContext{});
  KSection welded = steeltest::WeldedI(0.5f, 0.2f, 0.01f, 0.008f, 1);
  WeldedIProperties(welded);
  EXPECT_NEAR(plate.Area, 0.00784, 1e-8);
  EXPECT_NEAR(plate.InertiaMajor, 3.13861e-4, 1e-9);
  EXPECT_NEAR(welded.Area, plate.Area, 1e-9);
  EXPECT_NEAR(welded.InertiaMajor, plate.InertiaMajor, 1e-9);
  // y_c = H/2 makes the section modulus about either face 2 IX / H.
  EXPECT_NEAR(welded.WX, 2 * 3.13861e-4 / 0.5, 1e-8);
}

TEST(SectionProperties, MonoSymmetricIWeightsEachFlangeByItsOwnArea) {
  // Top 0.3 x 0.02, bottom 0.15 x 0.01, web 0.01 x 0.47: A = 0.0122,
  // y_c = (0.0015 x 0.005 + 0.0047 x 0.245 + 0.006 x 0.49) / 0.0122 = 0.335984;
  // IX = own terms + 0.0015 (0.330984)^2 + 0.0047 (0.090984)^2 + 0.006 (0.154016)^2
  // = 4.32290e-4; IY = 0.02 x 0.3^3/12 + 0.47 x 0.01^3/12 + 0.01 x 0.15^3/12 = 4.78517e-5.
  KSection s = PlateI(0.5f, 0.01f, 0.3f, 0.02f, 0.15f, 0.01f);
  SectionProperties(s, SteelContext{});
  EXPECT_NEAR(s.Area, 0.0122, 1e-8);
  EXPECT_NEAR(s.InertiaMajor, 4.32290e-4, 2e-9);
  EXPECT_NEAR(s.InertiaMinor, 4.78517e-5, 2e-10);
}

TEST(SectionProperties, ZeroRadiusGivesZeroSlendernessAndEqualSlendernessPicksY) {
  KSection flat = SteelSection(kShapeRectangle, 3);
  flat.Width = 0;
  flat.Depth = 0.2f;
  SectionProperties(flat, SteelContext{});
  EXPECT_EQ(flat.LAMX, 0);
  EXPECT_EQ(flat.LAMY, 0);
  EXPECT_EQ(flat.LAMMAX, 0);

  KSection square = SteelSection(kShapeRectangle, 3);
  square.Width = square.Depth = 0.2f;
  square.EffectiveLengthY = 3;
  SectionProperties(square, SteelContext{});
  EXPECT_EQ(square.LAMX, square.LAMY);
  EXPECT_EQ(square.LAMMAX, square.LAMY);
  // r = 0.2 / sqrt(12) = 0.057735: lambda = 3 / 0.057735 = 51.96.
  EXPECT_NEAR(square.LAMMAX, 51.96, 0.01);
}

TEST(SectionProperties, BoxCheckedTwiceGivesTheSameResultAndKeepsItsSizes) {
  KSection box = SteelSection(kShapeBox, 4);
  box.Width = 0.3f;
  box.Depth = 0.4f;
  box.BoxWeb = box.BoxWeb2 = 0.01f;
  box.TopFlangeThickness = box.BottomFlangeThickness = 0.012f;
  SectionProperties(box, SteelContext{});
  const KSection first = box;
  SectionProperties(box, SteelContext{});
  EXPECT_EQ(box.Width, 0.3f);
  EXPECT_EQ(box.TopFlangeWidth, 0.0f);
  EXPECT_EQ(box.Area, first.Area);
  EXPECT_EQ(box.InertiaMajor, first.InertiaMajor);
  // 2 x 0.3 x 0.012 + 0.02 x 0.376 = 0.0072 + 0.00752 = 0.01472.
  EXPECT_NEAR(box.Area, 0.01472, 1e-8);
  KSection direct = box;
  BoxProperties(direct);
  EXPECT_NEAR(direct.Area, 0.3 * 0.4 - 0.28 * 0.376, 1e-8);
}

TEST(SectionProperties, ChannelWeldedIBoxAndTAgainstHandValues) {
  struct Case {
    const char* why;
    KSection s;
    double A, IX, IY;  // IY < 0: not computed
  };
  // Channel 0.2 deep, flanges 0.08 x 0.01, web 0.006: hi = 0.2 - 0.02 = 0.18, bi = 0.08 - 0.006
  // = 0.074; A = 0.016 - 0.18 x 0.074 = 0.00268; IX = (0.08 x 0.008 - 0.074 x 0.005832) / 12 =
  // 0.000208432 / 12 = 1.736933e-5.
  KSection channel = SteelSection(kShapeChannel, 3);
  channel.Depth = 0.2f;
  channel.TopFlangeWidth = 0.08f;
  channel.FlangeThicknessC = 0.01f;
  channel.WebThicknessC = 0.006f;
  ChannelProperties(channel, SteelContext{});
  // Welded I 0.5 deep, flanges 0.2 x 0.01, web 0.008: IY = 0.008^3 x 0.48 / 12 + 2 x 0.2^3 x
  // 0.01 / 12 = 2.048e-8 + 1.333333e-5 = 1.335381e-5.
  KSection welded = steeltest::WeldedI(0.5f, 0.2f, 0.01f, 0.008f, 3);
  WeldedIProperties(welded);
  // Box 0.3 x 0.4, webs 0.01 and 0.012, flanges 0.02 on top and 0.01 below: bi = 0.3 - 0.022 =
  // 0.278, hi = 0.4 - 0.03 = 0.37; A = 0.12 - 0.10286 = 0.01714. About X, from the bottom face:
  // the void's centre at 0.01 + 0.185 = 0.195; yc = (0.12 x 0.2 - 0.10286 x 0.195) / 0.01714 =
  // 0.0039423 / 0.01714 = 0.230006; IX = 0.3 x 0.064 / 12 + 0.12 x 0.030006^2 - (0.278 x 0.050653
  // / 12 + 0.10286 x 0.035006^2) = 0.0016 + 1.08042e-4 - 1.173461e-3 - 1.26045e-4 = 4.08535e-4
  // (the mid-depth formula gave 4.265388e-4); WX = IX / 0.230006 (the bottom face, the farther)
  // = 1.776196e-3, where IX / (H / 2) gave 2.13269e-3, a bending stress 17 % low. About Y, the
  // 0.01 web first: the void's centre at 0.149; xc = (0.12 x 0.15 - 0.10286 x 0.149) / 0.01714 =
  // 0.156001; IY = 0.4 x 0.027 / 12 + 0.12 x 0.006001^2 - (0.37 x 0.021484952 / 12 + 0.10286 x
  // 0.007001^2) = 9e-4 + 4.3214e-6 - 6.624527e-4 - 5.0416e-6 = 2.368272e-4.
  KSection box = SteelSection(kShapeBox, 3);
  box.Width = 0.3f;
  box.Depth = 0.4f;
  box.BoxWeb2 = 0.01f;
  box.BoxWeb = 0.012f;
  box.TopFlangeThickness = 0.02f;
  box.BottomFlangeThickness = 0.01f;
  BoxProperties(box);
  // T 0.3 deep, flange 0.2 x 0.02 on a web 0.01 x 0.28: A = 0.004 + 0.0028 = 0.0068; y_c =
  // (0.01 x 0.28^2 / 2 + 0.004 x 0.29) / 0.0068 = 0.001552 / 0.0068 = 0.228235; IX = 1.829333e-5
  // + 1.33333e-7 + 0.0028 x 0.088235^2 + 0.004 x 0.061765^2 = 1.829333e-5 + 1.33333e-7 +
  // 2.179931e-5 + 1.525952e-5 = 5.548549e-5; IY = 0.02 x 0.2^3 / 12 + 0.28 x 0.01^3 / 12 =
  // 1.335667e-5.
  KSection tee = SteelSection(kShapeT, 3);
  tee.Width = 0.01f;
  tee.Depth = 0.3f;
  tee.TopFlangeWidth = 0.2f;
  tee.TopFlangeThickness = 0.02f;
  SectionProperties(tee, SteelContext{});
  const Case cases[] = {
      {"channel", channel, 0.00268, 1.736933e-5, -1},
      {"welded I", welded, 0.00784, 3.13861e-4, 1.335381e-5},
      {"box", box, 0.01714, 4.085354e-4, 2.368272e-4},
      {"T", tee, 0.0068, 5.548549e-5, 1.335667e-5},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.s.Area, c.A, c.A * 1e-5) << c.why;
    EXPECT_NEAR(c.s.InertiaMajor, c.IX, c.IX * 1e-5) << c.why;
    if (c.IY >= 0) {
      EXPECT_NEAR(c.s.InertiaMinor, c.IY, c.IY * 1e-5) << c.why;
    }
  }
  EXPECT_NEAR(box.WX, 1.776196e-3, 1.776196e-3 * 1e-5);
  // WY = IY / max(0.156001, 0.143999) = 2.368272e-4 / 0.156001 = 1.518112e-3.
  EXPECT_NEAR(box.WY, 1.518112e-3, 1.518112e-3 * 1e-5);
}

TEST(SectionProperties, DoubleEqualAngleOnATwelveMillimetreGussetUsesPointSixPlusZo) {
  TablesInFolder t;
  // Row 17, 50x5: A 4.8, Jx 11.2, zo 1.42, ryo 0.98 (cm units, length in cm).
  KSection s = SteelSection(kShapeDoubleEqualAngle, 300);
  s.TableRow = 17;
  s.ProfileCount = 2;
  s.ProfileGap = 12;
  SectionProperties(s, t.Context(kLengthCm));
  // IY = 2 (11.2 + 4.8 (1.42 + 0.6)^2) = 2 (11.2 + 19.586) = 61.572.
  EXPECT_NEAR(s.InertiaMinor, 61.572, 1e-3);
  EXPECT_NEAR(s.Area, 9.6, 1e-5);
  EqualAngleProperties(s, t.Context(kLengthCm));
  // RY = sqrt(0.98^2 + (12 x 0.5/10 + 1.42)^2) = sqrt(0.9604 + 4.0804) = 2.24517.
  EXPECT_NEAR(s.RY, 2.24517, 1e-4);
  EXPECT_NEAR(s.RX, 1.53, 1e-6);
}

TEST(SectionProperties, RolledRowsAreConvertedIntoTheSectionsLengthUnit) {
  TablesInFolder t;
  const ktdtIdh& row = t.tables.ISectionTable[5];
  KSection s = SteelSection(kShapeRolledI, 3);
  s.TableRow = 5;
  SectionProperties(s, t.Context(kLengthM));
  EXPECT_NEAR(s.Area, row.A * 1e-4, 1e-9);
  EXPECT_NEAR(s.LAMX, 3 / (std::sqrt(row.Jx / row.A) / 100), 0.05);
  RolledIProperties(s, t.Context(kLengthM));
  EXPECT_NEAR(s.Depth, row.h / 1000, 1e-7);
  EXPECT_NEAR(s.RX, row.ix / 100, 1e-7);
}

// ---- the four properties that overstated a member's capacity ----

TEST(SectionProperties, SingleAngleTakesItsLeastRadiusAboutBothAxes) {
  TablesInFolder t;
  // 1L90x8 (row 40): rx 2.76 cm, ryo 1.77 cm; L 2 m. With rx the slenderness
  // was 200 / 2.76 = 72.5; the angle buckles about its minor axis:
  // 200 / 1.77 = 113.0.
  ASSERT_EQ(t.tables.EqualAngleTable[40].Name, "90x8");
  KSection s = SteelSection(kShapeEqualAngle, 2);
  s.TableRow = 40;
  s.ProfileCount = 1;
  ASSERT_TRUE(EqualAngleProperties(s, t.Context()));
  EXPECT_NEAR(s.LAMMAX, 113.0, 0.05);
  EXPECT_NEAR(s.LAMX, 113.0, 0.05);
  KSection viaAll = s;
  SectionProperties(viaAll, t.Context());
  EXPECT_NEAR(viaAll.LAMMAX, 113.0, 0.05);

  // A single unequal angle likewise: 100x63x6 (row 27), iu 1.38: 2 / 0.0138 = 144.9.
  KSection u = SteelSection(kShapeUnequalAngle, 2);
  u.TableRow = 27;
  u.ProfileCount = 1;
  ASSERT_TRUE(UnequalAngleProperties(u, t.Context()));
  EXPECT_NEAR(u.LAMMAX, 144.93, 0.05);
}

TEST(SectionProperties, PipeIsATubeOfItsWallNotASolidRound) {
  // D 100 mm, wall 5 mm: A = pi (0.1^2 - 0.09^2)/4 = 14.92 cm2 (a solid round
  // gave 78.5); r = sqrt(I/A) = 0.033634 m, lambda = 3 / 0.033634 = 89.2 (not 120).
  KSection s = SteelSection(kShapeRound, 3);
  s.OuterDiameter = 0.1f;
  s.WallThickness = 0.005f;
  SectionProperties(s, SteelContext{});
  EXPECT_NEAR(s.Area * 1e4, 14.9226, 1e-3);
  EXPECT_NEAR(s.LAMMAX, 89.195, 0.01);
  // A solid bar (wall = radius, as the readers give it) and a wall of 0.
  for (float wall : {0.05f, 0.0f}) {
    s.WallThickness = wall;
    SectionProperties(s, SteelContext{});
    EXPECT_NEAR(s.Area * 1e4, 78.54, 1e-2) << wall;
    EXPECT_NEAR(s.LAMMAX, 120, 1e-3) << wall;
  }
}

TEST(SectionProperties, UnequalAnglePairCountsTheCentroidDistanceOnce) {
  TablesInFolder t;
  // 2L100x63x6 on a 10 mm gusset: iy 1.79, xo 1.42 cm.
  // RY = sqrt(1.79^2 + (0.5 + 1.42)^2) = sqrt(3.2041 + 3.6864) = 2.62498 cm;
  // with xo counted twice it was sqrt(3.2041 + 2.0164 + 3.6864) = 2.98444.
  KSection s = SteelSection(kShapeDoubleUnequalAngle, 300);
  s.TableRow = 27;
  s.ProfileCount = 2;
  s.ProfileGap = 10;
  ASSERT_TRUE(UnequalAngleProperties(s, t.Context(kLengthCm)));
  EXPECT_NEAR(s.RY, 2.62498, 1e-4);
  EXPECT_NEAR(s.RX, 3.2, 1e-6);
  EXPECT_NEAR(s.LAMY, 300 / 2.62498, 0.01);
}

TEST(SectionProperties, TableRowOutOfRangeLeavesTheSection) {
  TablesInFolder t;
  KSection s = SteelSection(kShapeEqualAngle, 2);
  s.TableRow = 85;
  s.Area = 7;
  SectionProperties(s, t.Context());
  EXPECT_EQ(s.Area, 7);
  EXPECT_FALSE(EqualAngleProperties(s, t.Context()));
  s.TableRow = 0;
  EXPECT_FALSE(RolledIProperties(s, t.Context()));
}

}  // namespace
}  // namespace zeb
