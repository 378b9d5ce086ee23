/*
 * Checks which strengths and coefficients are read from the material tables, and how concretes are
 * carried between grades (300#) and classes (B20). Tests fill a set of tables with the defaults,
 * edit an entry where the case needs it, then ask for values by indexes that count from 1. The
 * conversion tests build up from single lookups, which return an index and how well it matched, to
 * ConcreteCodeChange, which remembers what it was asked to convert and words one notice from it.
 * That notice therefore has to be read after the Convert calls.
 */
#include "core/materials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/notice.h"

namespace zeb {
namespace {

// Fills the concrete and rebar tables in memory. Each caller gets its own tables by value, so an
// entry edited in one test does not reach another.
EngineeringTables Defaults() {
  EngineeringTables t;
  HandleConcrete5574Table(t, kTableDefaults);
  HandleConcrete356Table(t, kTableDefaults);
  HandleRebarTable(t, kTableDefaults);
  return t;
}

TEST(DesignMaterials5574, Alpha0FollowsTheBarStrength) {
  EngineeringTables t = Defaults();
  struct Case {
    float ra;
    float alpha0;
  } cases[] = {{2300, 0.62f}, {3000, 0.62f}, {3000.5f, 0.58f}, {4000, 0.58f},
               {4000.5f, 0.55f}, {5000, 0.55f}, {5000.5f, 0.62f}};
  for (const Case& c : cases) {
    // Row 3 is the main bar group asked for below, so this edit alone decides Ra and with it the
    // band.
    t.RebarTable[3].Compressive = c.ra;
    DesignMaterials m;
    ASSERT_TRUE(GetDesignMaterials5574(t, 3, 1, 2, 1.0f, 1.0f, m));
    EXPECT_EQ(m.Ra, c.ra);
    EXPECT_EQ(m.Alpha0, c.alpha0) << c.ra;
  }
}

TEST(DesignMaterials5574, ValuesFactorsAndCoefficient) {
  EngineeringTables t = Defaults();
  t.RebarTable[2].Tensile = 9999;  // the compressive value is the one taken
  DesignMaterials m;
  // The two factors act on different strengths: 0.85 scales Rn to 110 x 0.85 = 93.5, and 0.9
  // scales Rk to 8.8 x 0.9 = 7.92. The moduli and K0 are taken unscaled.
  ASSERT_TRUE(GetDesignMaterials5574(t, 2, 1, 3, 0.85f, 0.9f, m));
  EXPECT_EQ(m.Ra, 2800);
  EXPECT_EQ(m.Ea, 2100000);
  EXPECT_EQ(m.Rad, 1800);  // stirrup strength of group 1
  EXPECT_FLOAT_EQ(m.Rn, 110 * 0.85f);
  EXPECT_FLOAT_EQ(m.Rk, 8.8f * 0.9f);
  EXPECT_EQ(m.Eb, 265000);
  EXPECT_EQ(m.K0, 0.35f);
  // The same record is filled a second time, so K0 must be overwritten: 0.35 for concrete 3
  // becomes 0.2 for concrete 8. With both factors 1, Rn is the table's own 250.
  ASSERT_TRUE(GetDesignMaterials5574(t, 2, 1, 8, 1, 1, m));
  EXPECT_EQ(m.K0, 0.2f);
  EXPECT_EQ(m.Rn, 250);
}

TEST(DesignMaterials, OutOfRangeIndexesSetNothing) {
  EngineeringTables t = Defaults();
  // Every field gets a different mark in declaration order, so Ra is 1, Eb is 6 and K0 is 8. A
  // refused call must leave these marks standing, which lets a caller keep its earlier values when
  // false comes back.
  const DesignMaterials marked{1, 2, 3, 4, 5, 6, 7, 8};
  struct Case {
    int main, stirrup, concrete;
  } cases[] = {{1, 1, 0}, {1, 1, 9}, {0, 1, 1}, {9, 1, 1}, {1, 0, 1}, {1, 9, 1}};
  // The cases step just outside the range of one index at a time, at 0 and at 9, while the other
  // two stay valid.
  for (const Case& c : cases) {
    DesignMaterials m = marked;
    EXPECT_FALSE(GetDesignMaterials5574(t, c.main, c.stirrup, c.concrete, 1, 1, m));
    EXPECT_EQ(m.Ra, 1);
    EXPECT_EQ(m.K0, 8);
  }
  DesignMaterials m = marked;
  // The second standard has 15 concretes, so 16 is the first index past its end. Both refused
  // calls share one record, and the mark checked afterwards covers the two of them.
  EXPECT_FALSE(GetDesignMaterials356(t, 1, 1, 16, 1, 1, m));
  EXPECT_FALSE(GetDesignMaterials356(t, 1, 1, 0, 1, 1, m));
  EXPECT_EQ(m.Eb, 6);
  ServiceMaterials s{1, 2, 3, 4, 5};
  EXPECT_FALSE(GetServiceMaterials5574(t, 9, 1, s));
  EXPECT_FALSE(GetServiceMaterials5574(t, 1, 0, s));
  EXPECT_EQ(s.Ra, 1);
}

// Here Alpha0 carries xiR, which depends on the bar group, the class and the first factor. Group 3
// with class 10 gives 0.519 at factor 1.0 but 0.502 at 1.1.
TEST(DesignMaterials356, XiRByBandGroupAndClass) {
  EngineeringTables t = Defaults();
  struct Case {
    int group, cls;
    float factor;
    double xiR;
  } cases[] = {
      {1, 5, 0.9f, 0.708},   {5, 15, 0.85f, 0.511}, {2, 6, 0.9f, 0.681},  {6, 7, 1.0f, 0.623},
      {3, 10, 1.0f, 0.519},  {7, 15, 1.1f, 0.386},  {1, 9, 1.05f, 0.582}, {1, 12, 1.05f, 0.508},
      {1, 10, 1.1f, 0.557},  {1, 11, 1.1f, 0.533},  {3, 10, 1.1f, 0.502}, {2, 11, 1.1f, 0.509},
      // Groups 4 and 8: w / (1 + Rs / 5000 (1 - w / 1.1)) with Rs 5000.
      {4, 15, 1.0f, 0.586 / (1 + 1.0 * (1 - 0.586 / 1.1))},
      {8, 5, 0.8f, 0.796 / (1 + 1.0 * (1 - 0.796 / 1.1))},
      {4, 10, 1.2f, 0.677 / (1 + 1.0 * (1 - 0.677 / 1.1))},
  };
  for (const Case& c : cases) {
    DesignMaterials m;
    ASSERT_TRUE(GetDesignMaterials356(t, c.group, 1, c.cls, c.factor, 1, m));
    // The result is a float and the expected value a double, so they are compared within 1e-6 and
    // not for equality.
    EXPECT_NEAR(m.Alpha0, c.xiR, 1e-6) << c.group << " " << c.cls << " " << c.factor;
  }
  DesignMaterials m;
  ASSERT_TRUE(GetDesignMaterials356(t, 4, 1, 15, 1.0f, 1.0f, m));
  // The formula for group 4 worked by hand: 0.586 / 1.1 = 0.5327, 1 - 0.5327 = 0.4673, and 0.586 /
  // 1.4673 = 0.3994.
  EXPECT_NEAR(m.Alpha0, 0.3994, 5e-5);
  EXPECT_EQ(m.Rn, 330);
  EXPECT_EQ(m.Rk, 16.5f);
  EXPECT_EQ(m.Eb, 400000);
  EXPECT_EQ(m.Ra, 5000);
  // Classes B3.5..B10 leave xiR as it was, whatever the group.
  for (int group = 1; group <= 8; ++group) {
    // The call still succeeds for these classes, so its return value does not tell that Alpha0 was
    // left alone. The preset 0.123 shows it.
    for (int cls = 1; cls <= 4; ++cls) {
      DesignMaterials k;
      k.Alpha0 = 0.123f;
      ASSERT_TRUE(GetDesignMaterials356(t, group, 1, cls, 1, 1, k));
      EXPECT_EQ(k.Alpha0, 0.123f);
    }
  }
}

TEST(DesignMaterials356, XiRFallsAsTheClassRises) {
  EngineeringTables t = Defaults();
  for (float factor : {0.8f, 1.0f, 1.2f}) {
    for (int group = 1; group <= 8; ++group) {
      // Starting from 1 also requires the first xiR of each group to be below 1. The value is
      // reset per group because the fall holds along the classes of one group and one factor.
      float previous = 1;
      for (int cls = 5; cls <= 15; ++cls) {
        DesignMaterials m;
        GetDesignMaterials356(t, group, 1, cls, factor, 1, m);
        EXPECT_LT(m.Alpha0, previous) << factor << " " << group << " " << cls;
        previous = m.Alpha0;
      }
    }
  }
}

TEST(ServiceMaterials5574, CharacteristicValues) {
  EngineeringTables t = Defaults();
  t.Folder = "/nonexistent-folder-for-tests";
  // Must stand before the two loads, so that notices raised while reading from a folder that does
  // not exist are recorded here.
  ScopedNoticeRecorder quiet;
  HandleConcrete5574Table(t, kTableLoad);  // sets the service tables
  HandleRebarTable(t, kTableLoad);
  ServiceMaterials s;
  ASSERT_TRUE(GetServiceMaterials5574(t, 3, 4, s));
  EXPECT_EQ(s.Ra, 4000);
  EXPECT_EQ(s.Ea, 2100000);
  EXPECT_EQ(s.Rn, 167);
  EXPECT_EQ(s.Rk, 15);
  EXPECT_EQ(s.Eb, 290000);
}

TEST(ConcreteConversion, NeverAStrongerConcrete) {
  EngineeringTables t = Defaults();
  using M = ConcreteMatch;
  struct Case {
    int grade, cls;
    M match;
  } toClass[] = {
      {1, 4, M::kEqual},  {2, 6, M::kEqual},  {3, 7, M::kEqual},  {4, 7, M::kWeaker},  // 300# -> B20
      {5, 8, M::kEqual},  {6, 9, M::kEqual},  {7, 11, M::kEqual}, {8, 12, M::kEqual},
  };
  // Grade 4 is the one without an equal: no class is M300, so it shares class 7 with grade 3 and
  // is reported as weaker.
  for (const Case& c : toClass) {
    ConcreteConversion r = ConvertGradeTo356Class(t, c.grade);
    EXPECT_EQ(r.index, c.cls) << c.grade;
    EXPECT_EQ(r.match, c.match) << c.grade;
  }
  // Classes 1 to 3 lie below the weakest grade. They still get grade 1, but kUnmatched tells the
  // caller that this is a fallback and not a weaker concrete.
  struct Back {
    int cls, grade;
    M match;
  } toGrade[] = {
      {1, 1, M::kUnmatched}, {2, 1, M::kUnmatched}, {3, 1, M::kUnmatched}, {4, 1, M::kEqual},
      {5, 1, M::kEqual},     {6, 2, M::kEqual},     {7, 3, M::kEqual},     {8, 5, M::kEqual},
      {9, 6, M::kEqual},     {10, 6, M::kWeaker},   {11, 7, M::kEqual},    {12, 8, M::kEqual},
      {13, 8, M::kWeaker},   {14, 8, M::kWeaker},   {15, 8, M::kWeaker},
  };
  for (const Back& c : toGrade) {
    ConcreteConversion r = ConvertClassTo5574Grade(t, c.cls);
    EXPECT_EQ(r.index, c.grade) << c.cls;
    EXPECT_EQ(r.match, c.match) << c.cls;
  }
  // Index 0 is the answer for an input outside the table, here one below the grades and one above
  // the classes.
  EXPECT_EQ(ConvertGradeTo356Class(t, 0).index, 0);
  EXPECT_EQ(ConvertClassTo5574Grade(t, 16).index, 0);
  // Edited equivalent grades are followed.
  t.EquivalentGradeNames[6] = "M300";
  // Class 6 now carries the number 300, so grade 4 finds an equal there and no longer falls back
  // to class 7. The match is made on the number in the name, not on a fixed pairing of indexes.
  EXPECT_EQ(ConvertGradeTo356Class(t, 4).index, 6);
  EXPECT_EQ(ConvertGradeTo356Class(t, 4).match, M::kEqual);
}

// The number is read with the mark before or after it, in either letter case and with a decimal
// part. Text without digits gives -1, which cannot be taken for a strength.
TEST(ConcreteConversion, GradeNumbers) {
  EXPECT_EQ(GradeNumber("150#"), 150);
  EXPECT_EQ(GradeNumber("M150"), 150);
  EXPECT_EQ(GradeNumber("m75"), 75);
  EXPECT_EQ(GradeNumber("B12.5"), 12.5);
  EXPECT_EQ(GradeNumber("M"), -1);
  EXPECT_EQ(GradeNumber(""), -1);
}

TEST(ConcreteCodeChange, ConvertsAcrossStandardsAndTellsOnce) {
  EngineeringTables t = Defaults();
  {
    ConcreteCodeChange change(t, 1, 4);
    EXPECT_TRUE(change.Converts());
    const int grades[] = {4, 0, 2, 4, 8};
    const int classes[] = {7, 0, 6, 7, 12};
    // Index 0, no concrete, passes through as 0. Grade 4 is converted twice to show that a repeat
    // gives the same class and adds no second line to the notice.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(change.Convert(grades[i]), classes[i]);
    // 600# is M600 = B45; B50, B55 and B60 (M700, M700, M800) have no
    // grade of their number and went to 600#, the strongest grade: a model
    // that came from them gets B45 back.
    EXPECT_EQ(change.NoticeText(),
              "Bê tông được quy đổi theo mác tương đương.\n"
              "300#: không có cấp độ bền tương đương, lấy cấp độ bền thấp hơn gần nhất B20.\n"
              "600# thành B45: cấu kiện cấp độ bền B50, B55, B60 trước khi đổi tiêu chuẩn nay là cấp độ bền B45.");
    ScopedNoticeRecorder notices;
    change.ShowNotice();
    ASSERT_EQ(notices.notices.size(), 1u);
  }
  {
    ConcreteCodeChange change(t, 5, 3);
    EXPECT_EQ(change.Convert(10), 6);  // B35 -> 400#
    EXPECT_EQ(change.Convert(2), 1);   // B5 -> 150#, the weakest grade
    EXPECT_EQ(change.Convert(9), 6);
    // The lines keep the order in which the concretes were first converted, and B30, which has an
    // equal grade, adds none.
    EXPECT_EQ(change.NoticeText(),
              "Bê tông được quy đổi theo mác tương đương.\n"
              "B35: không có mác tương đương, lấy mác thấp hơn gần nhất 400#.\n"
              "B5: không quy đổi được bê tông, lấy mác thấp nhất 150#.");
  }
  // Codes 1 and 3 work with grades, 4 and 5 with classes, so an index is converted only between
  // these pairs. Any change of code in the list gives a notice, even 1 to 3 where the indexes
  // stay; 1 to 1 is silent.
  struct Case {
    int from, to;
    bool converts;
    bool notice;
  } cases[] = {
      {1, 3, false, true}, {4, 5, false, true}, {1, 1, false, false}, {2, 4, false, true},
      {4, 2, false, true}, {3, 5, true, true},  {5, 1, true, true},
  };
  for (const Case& c : cases) {
    ConcreteCodeChange change(t, c.from, c.to);
    EXPECT_EQ(change.Converts(), c.converts) << c.from << "->" << c.to;
    if (!c.converts) {
      EXPECT_EQ(change.Convert(4), 4);
    }
    EXPECT_EQ(!change.NoticeText().empty(), c.notice) << c.from << "->" << c.to;
  }
}

// A member of 300# goes to B20 (no class has M300; B20 is M250, the
// nearest weaker) and comes back as 250#, B20's equivalent: the way back
// names 300#. So does a B35 member: 400# (M450 has no grade; 400 the nearest
// weaker) comes back as B30, the first class of M400.
TEST(ConcreteCodeChange, TheWayBackNamesTheConcretesThatDoNotComeBack) {
  const EngineeringTables t = Defaults();
  struct Case {
    int from, to, index, back;
    const char* line;
  } cases[] = {
      {4, 1, 7, 3, "B20 thành 250#: cấu kiện mác 300# trước khi đổi tiêu chuẩn nay là mác 250#."},
      {5, 3, 7, 3, "B20 thành 250#: cấu kiện mác 300# trước khi đổi tiêu chuẩn nay là mác 250#."},
      {1, 5, 6, 9, "400# thành B30: cấu kiện cấp độ bền B35 trước khi đổi tiêu chuẩn nay là cấp độ bền B30."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ConcreteCodeChange change(t, c.from, c.to);
    EXPECT_EQ(change.Convert(c.index), c.back);
    EXPECT_EQ(change.Convert(c.index), c.back);  // told once
    ScopedNoticeRecorder notices;
    change.ShowNotice();
    ASSERT_EQ(notices.notices.size(), 1u);
    // The whole text is compared, so the second Convert of the same index would show up here as a
    // repeated line.
    EXPECT_EQ(notices.notices[0], std::string("Bê tông được quy đổi theo mác tương đương.\n") + c.line);
  }
  // The whole road of a 300# and a 250# member: there, 300# is told
  // weaker; back, both are 250# and the notice says which one was 300#.
  ConcreteCodeChange there(t, 1, 4);
  // Grades 4 and 3 both become class 7, and from here on the index alone cannot tell them apart.
  const int b20 = there.Convert(4), alsoB20 = there.Convert(3);
  EXPECT_EQ(b20, 7);
  EXPECT_EQ(alsoB20, 7);
  // This object knows nothing of the first change. What it says about 300# is worked out from the
  // tables and the class it is given.
  ConcreteCodeChange back(t, 4, 1);
  EXPECT_EQ(back.Convert(b20), 3);
  EXPECT_EQ(back.Convert(alsoB20), 3);
  EXPECT_EQ(back.NoticeText(), "Bê tông được quy đổi theo mác tương đương.\n"
                               "B20 thành 250#: cấu kiện mác 300# trước khi đổi tiêu chuẩn nay là mác 250#.");
  // A class that comes back as itself names nothing: B15 -> 200# -> B15.
  ConcreteCodeChange same(t, 4, 1);
  // With nothing to name, the notice is the heading alone.
  EXPECT_EQ(same.Convert(6), 2);
  EXPECT_EQ(same.NoticeText(), "Bê tông được quy đổi theo mác tương đương.");
}

}  // namespace
}  // namespace zeb
