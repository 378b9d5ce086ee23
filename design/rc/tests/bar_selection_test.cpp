#include <gtest/gtest.h>

#include "core/model.h"
#include "design/rc/bar_selection.h"

namespace zeb {
namespace {

constexpr int kCm = 2, kM = 1, kMm = 3;

struct Expected {
  int kind, index1, count1, index2, count2, index3, count3;
  float area, spacing;
};

void ExpectLayout(const BarLayout& r, const Expected& e, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(r.Kind, e.kind);
  EXPECT_EQ(r.Index1, e.index1);
  EXPECT_EQ(r.Count1, e.count1);
  EXPECT_EQ(r.Index2, e.index2);
  EXPECT_EQ(r.Count2, e.count2);
  EXPECT_EQ(r.Index3, e.index3);
  EXPECT_EQ(r.Count3, e.count3);
  EXPECT_NEAR(r.Area, e.area, 0.0005);
  EXPECT_NEAR(r.ClearSpacing, e.spacing, 0.0005);
}

// b = 22 cm, As = 10 cm2, 12..40 mm. Trial sizes: two bars need 25.2 mm
// (28, index 11), three 20.6 (22), four 17.8 (18), five 16.0 (16).
//   kind 4: 5 x 2.011 = 10.055; (22 - 4 - 1.6)/4 - 0.8 - 0.8 = 2.5
//   kind 6: (22 - 4 - 1.6)/2 - 0.8 - 0.8 = 6.6
//   kind 2: 2 x 3.801 + 2.544 = 10.146; (22 - 4 - 2.2)/2 - 1.1 - 0.9 = 5.9
//   kind 5: 4 x 2.544 = 10.176; 22 - 4 - 3.6 = 14.4
//   kind 3: 10.176; (22 - 4 - 1.8)/3 - 0.9 - 0.9 = 3.6
//   kind 1: 2 x 6.158 = 12.316 (no upper limit); 22 - 4 - 5.6 = 12.4
TEST(BarSelection, GeneralSelectionListsEveryKindBestFirst) {
  const BarSelection s = SelectBarLayouts(kCm, 4, 15, 10.0, 22.0, 50.0);
  ASSERT_EQ(s.Count(), 6);
  const Expected want[] = {
      {4, 6, 2, 6, 1, 6, 2, 10.055f, 2.5f},  {6, 6, 2, 6, 1, 6, 2, 10.055f, 6.6f},
      {2, 9, 2, 7, 1, 0, 0, 10.146f, 5.9f},  {5, 7, 2, 0, 0, 7, 2, 10.176f, 14.4f},
      {3, 7, 2, 0, 0, 7, 2, 10.176f, 3.6f},  {1, 11, 2, 0, 0, 0, 0, 12.316f, 12.4f},
  };
  for (int k = 1; k <= 6; ++k) ExpectLayout(s.Candidates[k], want[k - 1], std::to_string(k).c_str());
  ExpectLayout(s.Result, want[0], "result");
}

TEST(BarSelection, LengthsInMetresAndMillimetresGiveTheSameChoice) {
  const BarSelection cm = SelectBarLayouts(kCm, 4, 15, 10.0, 22.0, 50.0);
  const BarSelection m = SelectBarLayouts(kM, 4, 15, 10.0, 0.22, 0.5);
  const BarSelection mm = SelectBarLayouts(kMm, 4, 15, 10.0, 220.0, 500.0);
  ASSERT_EQ(m.Count(), cm.Count());
  ASSERT_EQ(mm.Count(), cm.Count());
  for (int k = 1; k <= cm.Count(); ++k) {
    EXPECT_EQ(m.Candidates[k].Kind, cm.Candidates[k].Kind);
    EXPECT_NEAR(m.Candidates[k].ClearSpacing, cm.Candidates[k].ClearSpacing, 1e-4);
    EXPECT_NEAR(mm.Candidates[k].ClearSpacing, cm.Candidates[k].ClearSpacing, 1e-4);
  }
  EXPECT_DOUBLE_EQ(LengthToCmFactor(kM), 100.0);
  EXPECT_DOUBLE_EQ(LengthToCmFactor(kMm), 0.1);
}

TEST(BarSelection, NothingFitsGivesKindZero) {
  struct Case {
    const char* what;
    int lowest, highest;
    double as, b;
  } const cases[] = {
      {"only 12 mm: no count of 2..5 bars carries 10 cm2", 4, 4, 10.0, 22.0},
      {"lowest index above the highest", 9, 4, 10.0, 22.0},
      {"a section 8 cm wide leaves no clear spacing", 4, 15, 10.0, 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BarSelection s = SelectBarLayouts(kCm, c.lowest, c.highest, c.as, c.b, 50.0);
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(s.Result.Kind, 0);
  }
}

// Five bars at index 2 (8 mm): As = 1.8 needs 6.77 mm. With the lowest index
// 1 only the variants one size down exist: middle down gives
// 4 x 0.503 + 0.283 = 2.295, inner down 3 x 0.503 + 2 x 0.283 = 2.075, both
// down 2 x 0.503 + 3 x 0.283 = 1.855, the least that carries 1.8.
TEST(BarSelection, FiveBarVariantWithBothInnerGroupsOneSizeDown) {
  const BarSelection s = SelectBarLayouts(kCm, 1, 15, 1.8, 30.0, 50.0);
  const BarLayout* four = nullptr;
  for (int k = 1; k <= s.Count(); ++k)
    if (s.Candidates[k].Kind == 4) four = &s.Candidates[k];
  ASSERT_NE(four, nullptr);
  // (30 - 4 - 0.8)/4 - 0.4 - 0.3 = 5.6
  ExpectLayout(*four, {4, 2, 2, 1, 1, 1, 2, 1.855f, 5.6f}, "kind 4");
}

TEST(BarSelection, NeverMoreThanSixCandidatesAndEachCarriesItsOwnGroupsOnly) {
  for (double as : {0.5, 2.0, 5.0, 10.0, 18.0, 30.0, 60.0})
    for (double b : {15.0, 22.0, 30.0, 50.0, 100.0}) {
      const BarSelection s = SelectBarLayouts(kCm, 1, 15, as, b, 50.0);
      EXPECT_LE(s.Count(), 6) << as << " " << b;
      for (int k = 1; k <= s.Count(); ++k) {
        const BarLayout& r = s.Candidates[k];
        const bool middle = r.Kind == 2 || r.Kind == 4 || r.Kind == 6;
        const bool inner = r.Kind >= 3;
        EXPECT_EQ(r.Index2 != 0, middle) << int(r.Kind);
        EXPECT_EQ(r.Index3 != 0, inner) << int(r.Kind);
        EXPECT_GE(r.Area, as);
        EXPECT_GE(r.ClearSpacing, 1.0f);
        if (k > 1) {
          EXPECT_GE(r.Area, s.Candidates[k - 1].Area);
        }
      }
    }
}

// Corner 18 mm, b = 30 cm, As = 8, inner sizes from 14 mm:
//   kind 3: 2 x 2.544 + 2 x 1.534 = 8.156; (30 - 5.4)/3 - 0.9 - 0.7 = 6.6
//   kind 5: 8.156; 30 - 7.2 = 22.8
//   kind 4: 5.088 + 1.534 + 3.068 = 9.690; 24.6/4 - 0.9 - 0.7 = 4.55
//   kind 6: 9.690; 24.6/2 - 0.9 - 0.7 = 10.7
// two bars (5.088) and three (at most 7.632) carry too little.
TEST(BarSelection, BeamBarsAroundAGivenCornerSize) {
  const BarSelection s = SelectBeamBars(kCm, 4, 7, 8.0, 30.0, 50.0);
  ASSERT_EQ(s.Count(), 4);
  ExpectLayout(s.Candidates[1], {3, 7, 2, 0, 0, 5, 2, 8.156f, 6.6f}, "1");
  ExpectLayout(s.Candidates[2], {5, 7, 2, 0, 0, 5, 2, 8.156f, 22.8f}, "2");
  ExpectLayout(s.Candidates[3], {4, 7, 2, 5, 1, 5, 2, 9.690f, 4.55f}, "3");
  ExpectLayout(s.Candidates[4], {6, 7, 2, 5, 1, 5, 2, 9.690f, 10.7f}, "4");
  EXPECT_EQ(s.Result.ExtraCount, 0);
}

TEST(BarSelection, DeepBeamsGetTwoTenMillimetreSideBars) {
  struct Case {
    double h;
    int unit, count;
  } const cases[] = {{70.0, kCm, 2}, {69.9, kCm, 0}, {0.70, kM, 2}, {0.70f, kM, 2}, {0.699f, kM, 0},
                     {699.0, kMm, 0}, {700.0, kMm, 2}};
  for (const Case& c : cases) {
    const double f = c.unit == kCm ? 1 : c.unit == kM ? 0.01 : 10;
    const BarSelection s = SelectBeamBars(c.unit, 4, 7, 8.0, 30.0 * f, c.h);
    ASSERT_NE(s.Result.Kind, 0);
    EXPECT_EQ(s.Result.ExtraCount, c.count) << c.h;
    EXPECT_EQ(s.Result.ExtraIndex, c.count ? 3 : 0) << c.h;
  }
  // No arrangement: no side bars either.
  const BarSelection none = SelectBeamBars(kCm, 4, 4, 50.0, 30.0, 80.0);
  EXPECT_EQ(none.Result.Kind, 0);
  EXPECT_EQ(none.Result.ExtraCount, 0);
}

TEST(BarSelection, BeamClearSpacingIsAtLeastOneAndAHalfDiametersAndThreeCm) {
  for (int corner = 1; corner <= 15; ++corner)
    for (double b : {15.0, 20.0, 25.0, 40.0})
      for (double as : {1.0, 4.0, 9.0, 16.0}) {
        const BarSelection s = SelectBeamBars(kCm, 1, corner, as, b, 50.0);
        for (int k = 1; k <= s.Count(); ++k) {
          const BarLayout& r = s.Candidates[k];
          const int own = r.Kind == 1 || r.Kind == 5 ? r.Index1 : r.Kind == 3 ? r.Index3 : r.Index2;
          EXPECT_GE(r.ClearSpacing, std::max(1.5f * BarDiameters[own], 3.0f))
              << corner << " " << b << " " << as << " kind " << int(r.Kind);
          EXPECT_GE(r.Area, as);
        }
      }
  // The corner index past the table gives nothing rather than a wrong read.
  EXPECT_EQ(SelectBeamBars(kCm, 1, 16, 4.0, 30.0, 50.0).Result.Kind, 0);
}

// D = 40 cm, As = 25, 16..25 mm: 16 mm needs 100/(pi 2.56) = 12.4, rounded
// 12 bars = 24.13 < 25, so 13 bars = 26.138 (<= 30); spacing on the circle
// 2 cm inside: pi 38/13 - 1.6 = 7.583.
TEST(BarSelection, RoundColumnTakesTheSmallestDiameterThatFits) {
  const BarSelection s = SelectRoundColumnBars(kCm, 6, 10, 25.0, 40.0, BarLayout{}, 4.0);
  ExpectLayout(s.Result, {1, 6, 13, 0, 0, 0, 0, 26.138f, 7.583f}, "result");
  ASSERT_GE(s.Count(), 1);
  // Six 6 mm bars (1.696 cm2) carry far more than 0.1 but are the least.
  const BarSelection tiny = SelectRoundColumnBars(kCm, 1, 15, 0.1, 30.0, BarLayout{}, 4.0);
  EXPECT_EQ(tiny.Result.Index1, 1);
  EXPECT_EQ(tiny.Result.Count1, 6);
}

TEST(BarSelection, RoundColumnKeepsTheDiameterBelowWithTheLeastCount) {
  BarLayout below;
  below.Kind = 1;
  below.Index1 = 8;  // 20 mm, 3.142 cm2
  below.Count1 = 10;
  below.Area = 31.42f;
  below.ClearSpacing = 5.0f;
  // 6 bars carry 18.85 < 20; 7 carry 21.994.
  const BarSelection s = SelectRoundColumnBars(kCm, 1, 15, 20.0, 40.0, below, 4.0);
  ExpectLayout(s.Result, {1, 8, 7, 0, 0, 0, 0, 21.994f, 5.0f}, "kept");
  // Never fewer than six, even when two would carry As.
  const BarSelection few = SelectRoundColumnBars(kCm, 1, 15, 2.0, 40.0, below, 4.0);
  EXPECT_EQ(few.Result.Count1, 6);
}

TEST(BarSelection, RoundColumnsNeverHaveFewerThanSixBars) {
  for (double as : {0.01, 1.0, 5.0, 12.0, 40.0, 120.0})
    for (double d : {25.0, 40.0, 80.0}) {
      const BarSelection s = SelectRoundColumnBars(kCm, 1, 15, as, d, BarLayout{}, 4.0);
      for (int k = 1; k <= s.Count(); ++k) {
        EXPECT_GE(s.Candidates[k].Count1, 6) << as << " " << d;
        EXPECT_GE(s.Candidates[k].Area, as);
      }
    }
  // An area that would ask for thousands of 6 mm bars is refused, not wrapped.
  const BarSelection huge = SelectRoundColumnBars(kCm, 1, 1, 1.0e9, 40.0, BarLayout{}, 4.0);
  EXPECT_EQ(huge.Result.Kind, 0);
}

// Width 40, As = 10, 16..25 mm, nothing below, a 40 deep section designed
// with its bars 4 cm from the faces: 16 mm needs 4.97, so five bars (kind
// 4, 10.055); 18 mm four bars (kind 3, 10.176). Each row's clear spacing
// is counted where the drawings lay it, its end bars 4 cm in from the
// face's ends: (40 - 8)/4 - 1.6 = 6.4 and (40 - 8)/3 - 1.8 = 8.867 (it was
// counted from 1.5 diameters in: 7.2 and 9.733). One row before two. The two inner bars of a
// second row 10 cm in hold ((40 - 20)/(40 - 8))^2 = 0.390625 of their area:
// the two-layer form of five 16 mm bars, 6.033 + 0.39 x 4.022 = 7.60, no
// longer carries 10 (it was the second choice), nor three 18 mm and two
// behind (7.632 + 0.39 x 5.088 = 9.62), nor two 20 mm and two 18 mm
// behind (6.284 + 0.39 x 5.088 = 8.27); three 20 mm and two 16 mm behind
// do, 9.426 + 0.390625 x 4.022 = 10.996, 13.448 cm2, (40 - 8)/2 - 2 = 14
// apart (was (40 - 6)/2 - 2 = 15) (two 22 mm and two 20 mm behind, 7.602 + 0.39 x 6.284 = 10.06,
// weigh 13.886).
TEST(BarSelection, RectColumnFreshChoiceAndReuseOfTheSegmentBelow) {
  const BarSelection s = SelectRectColumnBars(kCm, 6, 10, 10.0, 40.0, 40.0, BarLayout{}, 4.0);
  ExpectLayout(s.Result, {4, 6, 2, 6, 1, 6, 2, 10.055f, 6.4f}, "fresh");
  ExpectLayout(s.Candidates[2], {3, 7, 2, 0, 0, 7, 2, 10.176f, 8.867f}, "four 18");
  int k = 1;
  while (k <= s.Count() && s.Candidates[k].Kind <= 4) ++k;
  ASSERT_LE(k, s.Count());
  ExpectLayout(s.Candidates[k], {6, 8, 2, 8, 1, 6, 2, 13.448f, 14.0f}, "two layers");
  for (; k <= s.Count(); ++k) EXPECT_GE(s.Candidates[k].Kind, 5) << k;

  // Above it As = 7: the corners alone (4.022) and with the middle bar
  // (6.033) are short; corners and inner bars (8.044) carry it: kind 3 of
  // 16 mm, (40 - 8)/3 - 1.6 = 9.067 (was (40 - 4.8)/3 - 1.6 = 10.133).
  const BarSelection up = SelectRectColumnBars(kCm, 1, 10, 7.0, 40.0, 40.0, s.Result, 4.0);
  ExpectLayout(up.Result, {3, 6, 2, 0, 0, 6, 2, 8.044f, 9.067f}, "reused");
  // As = 3.5: the two corner bars are enough: kind 1, 40 - 8 - 1.6 = 30.4
  // cm apart (was 40 - 4 x 1.6 = 33.6).
  const BarSelection top = SelectRectColumnBars(kCm, 1, 10, 3.5, 40.0, 40.0, s.Result, 4.0);
  ExpectLayout(top.Result, {1, 6, 2, 0, 0, 0, 0, 4.022f, 30.4f}, "corners");
  // The same record may be passed as the segment below of its own result.
  BarLayout same = s.Result;
  same = SelectRectColumnBars(kCm, 1, 10, 3.5, 40.0, 40.0, same, 4.0).Result;
  EXPECT_EQ(same.Kind, 1);
}

// Five 14 mm bars hold 5 x pi x 1.4^2 / 4 = 7.697 cm2, but the table that
// every layout records its area from holds 1.534 a bar, 7.670 for five. A
// face needing 7.68 was given five 14 mm bars recorded as 7.670: less than
// asked, and the beam bars around that corner size found no layout at all.
// The choice is judged on the area it records: 7.68 needs 16 mm corners.
TEST(BarSelection, AChoiceCarriesTheAreaItRecords) {
  const double exact14 = 5 * 3.14159265358979 * 1.4 * 1.4 / 4;
  EXPECT_GT(exact14, 7.68);
  EXPECT_LT(5 * 1.534, 7.68);
  const BarSelection s = SelectBarLayouts(kCm, 4, 8, 7.68, 20.0, 30.0);
  ASSERT_NE(s.Result.Kind, 0);
  EXPECT_GE(s.Result.Area, 7.68f);
  EXPECT_EQ(s.Result.Index1, 6);  // 16 mm
  // A rectangular column's fresh choice likewise: four 14 mm bars hold 6.158
  // exact but 6.136 in the table; 6.15 takes five 14 mm bars (7.670).
  const BarSelection c = SelectRectColumnBars(kCm, 5, 6, 6.15, 40.0, 40.0, BarLayout{}, 4.0);
  ASSERT_NE(c.Result.Kind, 0);
  EXPECT_GE(c.Result.Area, 6.15f);
}

// Every choice of the general selection and of a column face's fresh one,
// over areas a little under and over every multiple of every bar's table
// area, widths from 20 to 60 cm and the lengths in m, cm and mm: the record
// carries what was asked, and its area is the sum of its bars' table areas
// (the bars' own areas, pi d^2 / 4, differ from it by under 0.4 %).
TEST(BarSelection, SweepEveryChoiceRecordsAtLeastTheAreaAsked) {
  const double factor[] = {0, 100, 1, 10};  // cm to m, cm, mm
  int chosen = 0;
  for (int unit : {kM, kCm, kMm})
    for (double width : {20.0, 30.0, 45.0, 60.0})
      for (int i = 1; i <= 15; ++i)
        for (int n = 2; n <= 5; ++n)
          for (double nudge : {-1e-3, -1e-5, 0.0, 1e-5, 1e-3}) {
            const double area = n * BarAreas[i] + nudge;
            if (area <= 0) continue;
            const double b = width / factor[unit];
            for (const BarSelection& s : {SelectBarLayouts(unit, 1, 15, area, b, b),
                                          SelectRectColumnBars(unit, 1, 15, area, b, b, BarLayout{}, 4.0 / factor[unit])}) {
              if (s.Result.Kind == 0) continue;
              ++chosen;
              const BarLayout& r = s.Result;
              const bool middle = r.Kind == 2 || r.Kind == 4 || r.Kind == 6, inner = r.Kind >= 3;
              double sum = r.Count1 * 3.14159265358979 * BarDiameters[r.Index1] * BarDiameters[r.Index1] / 4;
              if (middle) sum += r.Count2 * 3.14159265358979 * BarDiameters[r.Index2] * BarDiameters[r.Index2] / 4;
              if (inner) sum += r.Count3 * 3.14159265358979 * BarDiameters[r.Index3] * BarDiameters[r.Index3] / 4;
              EXPECT_GE(r.Area, area) << "unit " << unit << " width " << width << " area " << area;
              EXPECT_NEAR(r.Area, sum, 0.004 * sum) << "unit " << unit << " area " << area;
            }
          }
  EXPECT_GT(chosen, 500);
}

}  // namespace
}  // namespace zeb
