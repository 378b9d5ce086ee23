#include "combination/load_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/notice.h"

namespace zeb {
namespace {

// Factors chosen so that every factor number is told apart by its value.
constexpr float kF1 = 1.0f;
constexpr float kF2 = 0.9f;
constexpr float kF3 = 0.8f;
constexpr float kF4 = 0.7f;

// A model whose load cases 1.. have the given type codes.
Model ModelWithTypes(const std::vector<int>& types, int combinations = 0) {
  Model model;
  model.CombinationInputMode = kInputByLoadCaseNames;
  model.LoadCaseCount = static_cast<int>(types.size());
  model.CombinationCount = combinations;
  model.LoadCases.assign(types.size() + static_cast<std::size_t>(combinations) + 1, KLoadCase{});
  for (std::size_t i = 1; i < model.LoadCases.size(); ++i) {
    KLoadCase& row = model.LoadCases[i];
    row.TypeCode = i <= types.size() ? static_cast<std::uint8_t>(types[i - 1]) : 21;
    // Tell load cases apart too: factor n of load case lc is fn + lc / 1000.
    const float tag = static_cast<float>(i) / 1000.0f;
    row.BasicMainFactor = kF1 + tag;
    row.BasicSecondaryFactor = kF2 + tag;
    row.SpecialMainFactor = kF3 + tag;
    row.SpecialSecondaryFactor = kF4 + tag;
  }
  return model;
}

std::vector<std::string> Names(const Model& model) {
  std::vector<std::string> names;
  for (std::size_t g = 1; g < model.LoadGroups.size(); ++g) names.push_back(model.LoadGroups[g].Name);
  return names;
}

// Expects every term of group g to carry factor number `number` of its
// load case (in size: reversed wind terms are negative).
void ExpectFactorNumber(const Model& model, std::size_t g, int number) {
  const float base[] = {0, kF1, kF2, kF3, kF4};
  const Knhomtai& group = model.LoadGroups[g];
  for (int t = 1; t <= group.TermCount; ++t) {
    const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
    EXPECT_FLOAT_EQ(std::abs(term.Factor), base[number] + static_cast<float>(term.LoadCase) / 1000.0f)
        << "group " << g << " (" << group.Name << ") term " << t;
  }
}

TEST(ArrangeByTypes, LiveLoadsAndTwoWindDirectionsGiveTwelveGroups) {
  ScopedNoticeRecorder notices;
  Model model = ModelWithTypes({1, 2, 3, 4, 5});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1", "1,2", "1,2,3", "1,3", "1,3,4", "1,2,3,4", "1,2,4",
                                                    "1,4", "1,3,5", "1,2,3,5", "1,2,5", "1,5"}));
  for (std::size_t g : {1u, 2u, 3u, 4u, 8u, 12u}) ExpectFactorNumber(model, g, 1);
  for (std::size_t g : {5u, 6u, 7u, 9u, 10u, 11u}) ExpectFactorNumber(model, g, 2);
  EXPECT_EQ(model.LongTermLoadCase, 1u);
  EXPECT_TRUE(notices.notices.empty());
}

TEST(ArrangeByTypes, ReversalIgnoresTheOppositeCaseAndNegatesTheWind) {
  Model model = ModelWithTypes({1, 2, 3, 4, 5});
  model.ReverseWindSwitch = true;
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1", "1,2", "1,2,3", "1,3", "1,3,4", "1,3,-4", "1,2,3,4",
                                                    "1,2,3,-4", "1,2,4", "1,2,-4", "1,4", "1,-4"}));
  const Knhomtai& reversed = model.LoadGroups[12];
  EXPECT_FLOAT_EQ(reversed.Terms[1].Factor, kF1 + 0.001f);
  EXPECT_FLOAT_EQ(reversed.Terms[2].Factor, -(kF1 + 0.004f));
  EXPECT_FLOAT_EQ(model.LoadGroups[6].Terms[3].Factor, -(kF2 + 0.004f));
}

TEST(ArrangeByTypes, DynamicWindModesFormTheRootSumPartWithBothSigns) {
  // 1 TT, 2 GX1, 3 GDX1.
  Model model = ModelWithTypes({1, 4, 8});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1", "1,2,*3", "1,2,*-3"}));
  const Knhomtai& plus = model.LoadGroups[2];
  EXPECT_EQ(plus.Terms[3].Linear, 0);
  EXPECT_FLOAT_EQ(plus.GroupFactor, 1.0f);
  EXPECT_FLOAT_EQ(model.LoadGroups[3].GroupFactor, -1.0f);
  ExpectFactorNumber(model, 2, 1);  // TT and the wind alone: factor 1
}

TEST(ArrangeByTypes, NamingOfTheRuleExample) {
  Knhomtai group;
  group.TermCount = 5;
  const int cases[] = {1, 2, 4, 8, 9};
  const float factors[] = {1, 1, -1, 1, 1};
  const int linear[] = {1, 1, 1, 0, 0};
  for (int t = 1; t <= 5; ++t) {
    group.Terms[static_cast<std::size_t>(t)].LoadCase = static_cast<std::uint8_t>(cases[t - 1]);
    group.Terms[static_cast<std::size_t>(t)].Factor = factors[t - 1];
    group.Terms[static_cast<std::size_t>(t)].Linear = static_cast<std::uint8_t>(linear[t - 1]);
  }
  group.GroupFactor = -1;
  NameLoadGroup(group);
  EXPECT_EQ(group.Name, "1,2,-4,*-8,*-9");
  group.Name = "kept";
  group.TermCount = 0;
  NameLoadGroup(group);
  EXPECT_EQ(group.Name, "kept");
}

// Two load cases typed "TT" (self-weight and finishes, say) are one dead
// load: both are in every group, each with its own factor; a load case typed
// as an analysis combination takes part in nothing and is named.
TEST(ArrangeByTypes, LoadCasesOfOneSingleTypeJoinEveryGroupTogether) {
  ScopedNoticeRecorder notices;
  // 1 HT1, 2 TT, 3 TT, 4 THT (an analysis combination typed as a load case).
  Model model = ModelWithTypes({2, 1, 1, 21});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"2,3", "2,3,1"}));
  ExpectFactorNumber(model, 1, 1);
  ExpectFactorNumber(model, 2, 1);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("\n4 kiểu \"Tổ hợp tải\""), std::string::npos) << notices.notices[0];
}

TEST(ArrangeByTypes, EarthquakeFactorsDependOnTheLiveLoads) {
  // 1 TT, 2 HT1, 3 DDX1, 4 DDX2.
  Model model = ModelWithTypes({1, 2, 14, 15});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1", "1,2", "1,2,*3,*4", "1,2,*-3,*-4", "1,*3,*4", "1,*-3,*-4"}));
  ExpectFactorNumber(model, 3, 4);
  ExpectFactorNumber(model, 4, 4);
  ExpectFactorNumber(model, 5, 3);
  ExpectFactorNumber(model, 6, 3);
}

TEST(ArrangeByTypes, WithoutLongTermLoadOnlyTheProgramsCombinationsRemain) {
  Model model = ModelWithTypes({2, 4}, 2);
  model.LongTermLoadCase = 7;
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"3", "4"}));
  EXPECT_FLOAT_EQ(model.LoadGroups[1].Terms[1].Factor, kF1 + 0.003f);
  EXPECT_EQ(model.LongTermLoadCase, 7u);
}

TEST(ArrangeByTypes, OneCraneGivesEightyFourGroupsAndTwoCranesDoNotFit) {
  // TT, HT1, HT2, GX1, GY1 and the four crane-1 types.
  Model model = ModelWithTypes({1, 2, 3, 4, 6, 22, 23, 24, 25});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(model.LoadGroupCount(), 84u);
  // The pressure groups built on 1,4 and the braking forces on them.
  EXPECT_EQ(model.LoadGroups[13].Name, "1,5,6");
  ExpectFactorNumber(model, 13, 2);

  ScopedNoticeRecorder notices;
  Model both = ModelWithTypes({1, 2, 3, 4, 6, 22, 23, 24, 25, 26, 27, 28, 29});
  both.LoadGroups = model.LoadGroups;
  EXPECT_FALSE(ArrangeLoadGroups(both));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("255"), std::string::npos);
  EXPECT_EQ(both.LoadGroupCount(), 84u) << "the groups are left as they were";
}

TEST(ArrangeByTypes, AReversedWindTermStaysReversedWhenACraneJoins) {
  // 1 TT, 2 GX1, 3 DMAX1, with reversal.
  Model model = ModelWithTypes({1, 4, 22});
  model.ReverseWindSwitch = true;
  ASSERT_TRUE(ArrangeLoadGroups(model));
  const std::vector<std::string> names = Names(model);
  EXPECT_EQ(names, (std::vector<std::string>{"1", "1,2", "1,-2", "1,-2,3", "1,2,3", "1,3"}));
}

TEST(ArrangeByTypes, ACraneOnAnEarthquakeGroupKeepsTheEarthquake) {
  // 1 TT, 2 DDX1, 3 DMAX1 with the dialog's factors: dead 1.0 1.0 0.9 0.9,
  // earthquake 0 0 1 1, and the crane with special factors 1.0 0.9 0.8 0.8.
  // M: dead 10, earthquake 20, crane 5. Groups: 1 = 10; 1,*2 = 0.9 x 10 +
  // sqrt(1 x 20^2) = 29; its twin 9 - 20 = -11; the crane on each: 1,*-2,3 =
  // -11 + 0.8 x 5 = -7; 1,*2,3 = 29 + 4 = 33; 1,3 = 10 + 5 = 15 (factor 1).
  // The largest is 33 (the crane's factor 2 on every term gave 10 + 0 + 4.5
  // = 14.5 there, and the envelope 29).
  Model model = ModelWithTypes({1, 14, 22});
  const float factors[4][4] = {{}, {1.0f, 1.0f, 0.9f, 0.9f}, {0, 0, 1, 1}, {1.0f, 0.9f, 0.8f, 0.8f}};
  for (std::size_t lc = 1; lc <= 3; ++lc) {
    KLoadCase& row = model.LoadCases[lc];
    row.BasicMainFactor = factors[lc][0];
    row.BasicSecondaryFactor = factors[lc][1];
    row.SpecialMainFactor = factors[lc][2];
    row.SpecialSecondaryFactor = factors[lc][3];
  }
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1", "1,*2", "1,*-2", "1,*-2,3", "1,*2,3", "1,3"}));
  const double moments[] = {0, 10, 20, 5};
  auto value = [&](std::size_t g) {
    return LoadGroupValue(model.LoadGroups[g], [&](int lc) { return moments[lc]; });
  };
  const double expected[] = {0, 10, 29, -11, -7, 33, 15};
  double largest = value(1);
  for (std::size_t g = 1; g <= 6; ++g) {
    EXPECT_NEAR(value(g), expected[g], 1e-5) << model.LoadGroups[g].Name;
    largest = std::max(largest, value(g));
  }
  EXPECT_NEAR(largest, 33, 1e-5);

  // With the crane's default factors (1.0 0.9 0 0) the groups named with the
  // earthquake still hold it: 1,*2,3 = 9 + 20 + 0 = 29.
  model.LoadCases[3].SpecialMainFactor = model.LoadCases[3].SpecialSecondaryFactor = 0;
  model.LoadGroups.clear();
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_NEAR(value(5), 29, 1e-5);
  // Away from the earthquake the crane step keeps its rule: 1,3 = 10 + 5.
  EXPECT_NEAR(value(6), 15, 1e-5);
}

// Over arrangements with earthquakes and cranes: every group that holds an
// earthquake mode keeps the special factors (3 on the long-term load alone,
// 4 with live loads) on every term it had, its cranes take factor 4, and no
// earthquake term ends with the basic factor 2.
TEST(ArrangeByTypes, EveryEarthquakeGroupKeepsItsSpecialFactorsThroughTheCraneSteps) {
  const std::vector<std::vector<int>> arrangements = {
      {1, 14, 22},
      {1, 2, 14, 15, 22, 23},
      {1, 2, 3, 17, 22, 24},
      {1, 4, 20, 22, 23, 24, 25},
      {1, 2, 4, 14, 18, 26, 28},
  };
  for (const std::vector<int>& types : arrangements) {
    Model model = ModelWithTypes(types);
    ASSERT_TRUE(ArrangeLoadGroups(model));
    int quakeGroups = 0, craneQuakeGroups = 0;
    for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g) {
      const Knhomtai& group = model.LoadGroups[g];
      bool quake = false, crane = false, live = false;
      for (int t = 1; t <= group.TermCount; ++t) {
        const int type = types[group.Terms[static_cast<std::size_t>(t)].LoadCase - 1u];
        quake = quake || (type >= 14 && type <= 20);
        crane = crane || type >= 22;
        live = live || type == 2 || type == 3;
      }
      if (!quake) continue;
      ++quakeGroups;
      if (crane) ++craneQuakeGroups;
      const float base[] = {0, kF1, kF2, kF3, kF4};
      for (int t = 1; t <= group.TermCount; ++t) {
        const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
        const int type = types[term.LoadCase - 1u];
        const int number = type >= 22 ? 4 : live ? 4 : 3;
        EXPECT_FLOAT_EQ(std::abs(term.Factor), base[number] + static_cast<float>(term.LoadCase) / 1000.0f)
            << group.Name << " term " << t;
      }
    }
    EXPECT_GT(quakeGroups, 0);
    EXPECT_GT(craneQuakeGroups, 0);
  }
}

TEST(ArrangeByTypes, AFourthModeInOneFamilyIsRefused) {
  ScopedNoticeRecorder notices;
  Model model = ModelWithTypes({1, 4, 8, 9, 10, 8});
  EXPECT_FALSE(ArrangeLoadGroups(model));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_NE(notices.notices[0].find("Gió động phương X"), std::string::npos);
}

// ---------------------------------------------------------------------------

KLoadTypeTerm Entry(int loadCase) {
  const float tag = static_cast<float>(loadCase) / 1000.0f;
  return {static_cast<std::uint8_t>(loadCase), kF1 + tag, kF2 + tag, kF3 + tag, kF4 + tag};
}

std::vector<KLoadTypeTerm> List(std::initializer_list<int> cases) {
  std::vector<KLoadTypeTerm> list(1);
  for (int c : cases) list.push_back(Entry(c));
  return list;
}

Model ModelWithLists() {
  Model model;
  model.CombinationInputMode = kInputByLoadTypeLists;
  model.LoadCaseCount = 8;
  KLoaitai& lists = model.LoadTypeLists;
  lists.LongTermTerms = List({1});
  lists.IndependentTerms = List({2, 3});
  lists.ExclusiveTerms = List({4, 5});
  lists.SimultaneousTerms = List({6, 7});
  return model;
}

TEST(ArrangeByLists, FourListsGiveTwentyFourGroups) {
  Model model = ModelWithLists();
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model),
            (std::vector<std::string>{"1", "1,2", "1,3", "1,2,3", "1,4", "1,5", "1,2,4", "1,3,4", "1,2,3,4",
                                      "1,2,5", "1,3,5", "1,2,3,5", "1,6,7", "1,2,6,7", "1,3,6,7", "1,2,3,6,7",
                                      "1,4,6,7", "1,5,6,7", "1,2,4,6,7", "1,3,4,6,7", "1,2,3,4,6,7", "1,2,5,6,7",
                                      "1,3,5,6,7", "1,2,3,5,6,7"}));
  for (std::size_t g = 1; g <= 24; ++g) {
    const bool first = g <= 6 || g == 13;
    ExpectFactorNumber(model, g, first ? 1 : 2);
  }
}

TEST(ArrangeByLists, AnExclusionRowDropsTheGroupsThatJoinBothLists) {
  Model model = ModelWithLists();
  KExclusionRow row;
  row.Count = 2;
  row.Codes[0] = 3;
  row.Codes[1] = 2;
  model.LoadTypeLists.ExclusionRows = {KExclusionRow{}, row};
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1", "1,2", "1,3", "1,2,3", "1,4", "1,5", "1,6,7", "1,2,6,7",
                                                    "1,3,6,7", "1,2,3,6,7", "1,4,6,7", "1,5,6,7"}));
}

// The long-term entries are one load however many they are: beside them
// one simultaneous entry is the group's only short-term load and takes its
// factor 1, as an exclusive one does, and the long-term entries keep theirs
// (before, two long-term entries counted as two loads and put every term of
// 1,2,4 at its factor 2: dead 10 + 5 and live 8 at 1.0 / 0.9 gave 22.20
// where 23.00 is due).
TEST(ArrangeByLists, TwoLongTermEntriesChangeNeitherTheSimultaneousNorTheExclusiveRule) {
  Model model;
  model.CombinationInputMode = kInputByLoadTypeLists;
  model.LoadTypeLists.LongTermTerms = List({1, 2});
  model.LoadTypeLists.ExclusiveTerms = List({3});
  model.LoadTypeLists.SimultaneousTerms = List({4});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1,2", "1,2,3", "1,2,4", "1,2,3,4"}));
  EXPECT_FLOAT_EQ(model.LoadGroups[2].Terms[1].Factor, kF1 + 0.001f);
  EXPECT_FLOAT_EQ(model.LoadGroups[2].Terms[3].Factor, kF1 + 0.003f);
  ExpectFactorNumber(model, 3, 1);
  // Exclusive and simultaneous together are several short-term loads.
  ExpectFactorNumber(model, 4, 2);
}

TEST(ArrangeByLists, SpecialLoadsOnlyWithTheSpecialFlag) {
  Model model;
  model.CombinationInputMode = kInputByLoadTypeLists;
  model.LoadTypeLists.LongTermTerms = List({1});
  model.LoadTypeLists.IndependentTerms = List({2});
  model.LoadTypeLists.SpecialTerms = List({8});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1", "1,2"}));

  model.LoadTypeLists.SpecialCombination = 1;
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1", "1,2", "1,8", "1,2,8"}));
  ExpectFactorNumber(model, 3, 3);
  ExpectFactorNumber(model, 4, 4);
}

TEST(ArrangeByLists, AnEmptyLongTermListLeavesGroupOneWithoutTerms) {
  Model model;
  model.CombinationInputMode = kInputByLoadTypeLists;
  model.LoadTypeLists.IndependentTerms = List({2});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  ASSERT_EQ(model.LoadGroupCount(), 2u);
  EXPECT_EQ(model.LoadGroups[1].TermCount, 0);
  EXPECT_EQ(model.LoadGroups[2].Name, "2");
}

TEST(ArrangeByLists, TooManyGroupsOrTermsAreRefused) {
  struct Case {
    int longTerm;
    int independent;
  };
  for (Case c : {Case{1, 8}, Case{51, 0}}) {
    ScopedNoticeRecorder notices;
    Model model;
    model.CombinationInputMode = kInputByLoadTypeLists;
    model.LoadTypeLists.LongTermTerms.assign(1, {});
    for (int i = 1; i <= c.longTerm; ++i) model.LoadTypeLists.LongTermTerms.push_back(Entry(i));
    model.LoadTypeLists.IndependentTerms.assign(1, {});
    for (int i = 1; i <= c.independent; ++i) model.LoadTypeLists.IndependentTerms.push_back(Entry(100 + i));
    EXPECT_FALSE(ArrangeLoadGroups(model)) << c.longTerm << " " << c.independent;
    EXPECT_EQ(notices.notices.size(), 1u);
    EXPECT_EQ(model.LoadGroupCount(), 0u);
  }
}

// ---------------------------------------------------------------------------

// Terms typed as SRSS stay SRSS terms (the project file keeps them so) and
// their root enters with both signs: forces 10 and 8 with factors 1 and 0.5
// give +-sqrt(1 x 10^2 + 0.5 x 8^2) = +-sqrt(132) = +-11.489 whatever the
// typed SRSS factor's sign; the name keeps the typed sign.
TEST(ArrangeDirect, TypedSrssTermsStayAndTheirRootTakesBothSigns) {
  Model model;
  model.CombinationInputMode = kInputDirectGroups;
  model.LongTermLoadCase = 2;
  model.LoadGroups.resize(2);
  Knhomtai& group = model.LoadGroups[1];
  group.TermCount = 2;
  group.Terms[1] = {1, {}, 1.0f, 0};
  group.Terms[2] = {3, {}, 0.5f, 0};
  group.GroupFactor = -1;
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(group.Name, "*-1,*-3");
  EXPECT_EQ(group.Terms[1].Linear, 0);
  EXPECT_EQ(group.Terms[2].Linear, 0);
  EXPECT_EQ(model.LongTermLoadCase, 2u);
  const float forces[4] = {0, 10, 0, 8};
  const auto b = LoadGroupBounds<1>(group, 1, [&](int c) { return &forces[c]; });
  EXPECT_NEAR(b.high[0], std::sqrt(132.0), 1e-4);
  EXPECT_NEAR(b.low[0], -std::sqrt(132.0), 1e-4);
  EXPECT_EQ(ReadingName(group, b.highReading[0]), "*1,*3");
  EXPECT_EQ(ReadingName(group, b.lowReading[0]), "*-1,*-3");
}

TEST(ArrangeDirect, ModeZeroOnlyRenames) {
  Model model;
  model.CombinationInputMode = kInputNone;
  model.LoadGroups.resize(2);
  model.LoadGroups[1].TermCount = 1;
  model.LoadGroups[1].Terms[1] = {5, {}, 2.0f, 0};
  model.LoadGroups[1].GroupFactor = 1;
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(model.LoadGroups[1].Name, "*5");
  EXPECT_EQ(model.LoadGroups[1].Terms[1].Linear, 0);
}

// BS 8110-1 Table 2.1 by load type, factors 1..4 as the load-case rows
// carry them: dead 1.4 (1.2 with imposed and wind), imposed 1.6 (1.2 with
// wind), wind 1.4 (1.2 with imposed), dynamic wind alike; earthquake as
// special combinations; cranes are imposed loads.
KLoadCase Bs8110Row(int type) {
  const std::uint8_t t = static_cast<std::uint8_t>(type);
  if (type == 1) return {t, 1.4f, 1.2f, 1.4f, 1.2f};
  if (type == 2 || type == 3 || type >= 22) return {t, 1.6f, 1.2f, 1.4f, 1.2f};
  if (type <= 7) return {t, 1.4f, 1.2f, 1.4f, 1.2f};
  if (type <= 13) return {t, 1.4f, 1.2f, 0, 0};
  return {t, 0, 0, 1.4f, 1.2f};
}

Model Bs8110Model(const std::vector<int>& types) {
  Model model = ModelWithTypes(types);
  model.CombinationCode = kCombinationBs8110;
  for (std::size_t i = 1; i <= types.size(); ++i) model.LoadCases[i] = Bs8110Row(types[i - 1]);
  return model;
}

// The largest and the smallest value over the groups, for one force per
// load case.
std::pair<double, double> Extremes(const Model& model, const std::vector<float>& force) {
  double most = -1e30, least = 1e30;
  for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g) {
    const double v = LoadGroupValue(model.LoadGroups[g], [&](int c) {
      return c >= 1 && static_cast<std::size_t>(c) <= force.size() ? force[static_cast<std::size_t>(c) - 1] : 0.0f;
    });
    most = std::max(most, v);
    least = std::min(least, v);
  }
  return {most, least};
}

TEST(ArrangeByTypes, UnderBs8110TheDeadLoadAlsoTakesItsFavourableFactorWithWind) {
  ScopedNoticeRecorder notices;
  Model model = Bs8110Model({1, 2, 4});  // dead, live, wind X
  ASSERT_TRUE(ArrangeLoadGroups(model));
  // A column: dead N -100, live -30, wind +90 (tonnes, tension positive).
  //   1.4 x -100                     = -140
  //   1.4 x -100 + 1.6 x -30         = -188
  //   1.2 x (-100 - 30 + 90)         =  -48
  //   1.4 x -100 + 1.4 x 90          =  -14
  //   1.0 x -100 + 1.4 x 90          =  +26  the column is pulled
  const auto [most, least] = Extremes(model, {-100, -30, 90});
  EXPECT_NEAR(most, 1.0 * -100 + 1.4 * 90, 1e-4);
  EXPECT_NEAR(least, 1.4 * -100 + 1.6 * -30, 1e-4);
  // The added groups come last, named as their twins: dead and live
  // (1.0 x -100 + 1.6 x -30 = -148, no extreme here), then dead and wind.
  ASSERT_EQ(model.LoadGroupCount(), 6u);
  EXPECT_EQ(model.LoadGroups[5].Name, "1,2");
  EXPECT_FLOAT_EQ(model.LoadGroups[5].Terms[1].Factor, 1.0f);
  EXPECT_FLOAT_EQ(model.LoadGroups[5].Terms[2].Factor, 1.6f);
  EXPECT_EQ(model.LoadGroups[6].Name, "1,3");
  EXPECT_FLOAT_EQ(model.LoadGroups[6].Terms[1].Factor, 1.0f);
  EXPECT_FLOAT_EQ(model.LoadGroups[6].Terms[2].Factor, 1.4f);
  // Under TCVN 2737-95 nothing is added.
  Model tcvn = Bs8110Model({1, 2, 4});
  tcvn.CombinationCode = kCombination2737;
  ASSERT_TRUE(ArrangeLoadGroups(tcvn));
  EXPECT_EQ(tcvn.LoadGroupCount(), 4u);
}

TEST(ArrangeByTypes, UnderBs8110EveryWindDirectionMeetsTheDeadLoadAtOnePointZero) {
  // Every mix of dead with live, both static winds of each direction,
  // dynamic modes, a crane and the reversal: for every wind case w used,
  // the envelope holds 1.0 x dead + 1.4 x w (and - 1.4 x w reversed), for
  // forces of either sign.
  const int optional[] = {2, 3, 4, 5, 6, 7, 8, 11, 22};
  int checked = 0;
  for (unsigned mask = 0; mask < (1u << std::size(optional)); mask += 1 + (mask % 7)) {
    for (bool reversal : {false, true}) {
      std::vector<int> types = {1};
      for (std::size_t i = 0; i < std::size(optional); ++i)
        if (mask & (1u << i)) types.push_back(optional[i]);
      Model model = Bs8110Model(types);
      model.ReverseWindSwitch = reversal;
      ScopedNoticeRecorder notices;
      if (!ArrangeLoadGroups(model)) continue;  // beyond 255 groups: refused and told
      for (float deadSign : {-1.0f, 1.0f}) {
        for (float windSign : {-1.0f, 1.0f}) {
          std::vector<float> force(types.size(), 0.0f);
          for (std::size_t i = 0; i < types.size(); ++i) force[i] = static_cast<float>(7 + 3 * i) * windSign;
          force[0] = 100.0f * deadSign;
          const auto [most, least] = Extremes(model, force);
          for (std::size_t i = 0; i < types.size(); ++i) {
            const int type = types[i];
            const bool used = type == 4 || type == 6 || (!reversal && (type == 5 || type == 7));
            if (!used) continue;
            for (double sign : reversal ? std::vector<double>{1, -1} : std::vector<double>{1}) {
              const double due = 1.0 * force[0] + sign * 1.4 * force[i];
              EXPECT_GE(most, due - 1e-3) << "mask " << mask << " type " << type;
              EXPECT_LE(least, due + 1e-3) << "mask " << mask << " type " << type;
              ++checked;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 500);
}

// BS 8110-1 Table 2.1 gives the dead load 1.0 where it is beneficial with
// imposed load as with wind (imposed 1.6 adverse). A cantilever's root
// under dead M +10 and a live load on the back span, M -20:
//   1.4 x 10                 = +14
//   1.4 x 10 + 1.6 x -20     = -18
//   1.0 x 10 + 1.6 x -20     = -22  the moment the root must carry
// A crane pressure is an imposed load too. A group of dead, imposed and
// wind load together (all at 1.2) has no such twin.
TEST(ArrangeByTypes, UnderBs8110TheDeadLoadAlsoTakesItsFavourableFactorWithImposedLoad) {
  ScopedNoticeRecorder notices;
  for (int imposed : {2, 3, 22, 23}) {
    SCOPED_TRACE("type " + std::to_string(imposed));
    Model model = Bs8110Model({1, imposed});
    ASSERT_TRUE(ArrangeLoadGroups(model));
    const auto [most, least] = Extremes(model, {10, -20});
    EXPECT_NEAR(least, 1.0 * 10 + 1.6 * -20, 1e-4);
    EXPECT_NEAR(most, 1.4 * 10, 1e-4);
  }
  // Dead, live and wind: 1; 1,2; 1,2,3; 1,3; and the twins of 1,2 and 1,3.
  Model model = Bs8110Model({1, 2, 4});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(model.LoadGroupCount(), 6u);
  // Under TCVN 2737-95 nothing is added.
  Model tcvn = Bs8110Model({1, 2});
  tcvn.CombinationCode = kCombination2737;
  ASSERT_TRUE(ArrangeLoadGroups(tcvn));
  EXPECT_EQ(tcvn.LoadGroupCount(), 2u);
}

TEST(ArrangeByTypes, UnderBs8110EveryImposedLoadMeetsTheDeadLoadAtOnePointZero) {
  // Every mix of dead with both live loads, the two crane pressures, wind
  // and the reversal: for every imposed case q used alone with the dead
  // load, the envelope holds 1.0 x dead + 1.6 x q, for forces of either sign.
  const int optional[] = {2, 3, 4, 6, 22, 23};
  int checked = 0;
  for (unsigned mask = 0; mask < (1u << std::size(optional)); ++mask) {
    for (bool reversal : {false, true}) {
      std::vector<int> types = {1};
      for (std::size_t i = 0; i < std::size(optional); ++i)
        if (mask & (1u << i)) types.push_back(optional[i]);
      Model model = Bs8110Model(types);
      model.ReverseWindSwitch = reversal;
      ScopedNoticeRecorder notices;
      if (!ArrangeLoadGroups(model)) continue;  // beyond 255 groups: refused and told
      for (float deadSign : {-1.0f, 1.0f}) {
        for (float otherSign : {-1.0f, 1.0f}) {
          std::vector<float> force(types.size(), 0.0f);
          for (std::size_t i = 0; i < types.size(); ++i) force[i] = static_cast<float>(7 + 3 * i) * otherSign;
          force[0] = 100.0f * deadSign;
          const auto [most, least] = Extremes(model, force);
          for (std::size_t i = 0; i < types.size(); ++i) {
            if (types[i] != 2 && types[i] != 3 && types[i] != 22 && types[i] != 23) continue;
            const double due = 1.0 * force[0] + 1.6 * force[i];
            EXPECT_GE(most, due - 1e-3) << "mask " << mask << " type " << types[i];
            EXPECT_LE(least, due + 1e-3) << "mask " << mask << " type " << types[i];
            ++checked;
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 500);
}

// BS 8110-1 Table 2.1: dead and imposed load 1.4 and 1.6; 1.2 on every
// load only where wind joins imposed load. A crane is imposed load.
//   dead M 10, live M 10, crane M 20:   1.4 x 10 + 1.6 x 10 + 1.6 x 20 = 62
//   dead 10, crane 20, braking 5:       1.4 x 10 + 1.6 x 20 + 1.6 x 5  = 54
// (all at 1.2 they gave 48 and 42).
TEST(ArrangeByTypes, UnderBs8110ACraneWithImposedLoadTakesTheDeadAndImposedFactors) {
  ScopedNoticeRecorder notices;
  Model model = Bs8110Model({1, 2, 22});
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_NEAR(Extremes(model, {10, 10, 20}).first, 1.4 * 10 + 1.6 * 10 + 1.6 * 20, 1e-4);
  Model braking = Bs8110Model({1, 22, 24});
  ASSERT_TRUE(ArrangeLoadGroups(braking));
  EXPECT_NEAR(Extremes(braking, {10, 20, 5}).first, 1.4 * 10 + 1.6 * 20 + 1.6 * 5, 1e-4);
  // With wind every load of the group is at 1.2:
  //   1.2 x (10 + 10 + 20 + 30) = 84, above 1.4 x 10 + 1.4 x 30 = 56.
  Model wind = Bs8110Model({1, 2, 22, 4});
  ASSERT_TRUE(ArrangeLoadGroups(wind));
  EXPECT_NEAR(Extremes(wind, {10, 10, 20, 30}).first, 1.2 * (10 + 10 + 20 + 30), 1e-4);
}

// Every set of load types with and without cranes, wind, dynamic wind and
// reversal, forces of mixed signs: the envelope holds each combination of
// BS 8110-1 Table 2.1 worked here from the loads that may act together
// (any live loads, one pressure of the crane and with it one braking force,
// one wind direction and sense with its dynamic part of either sign):
//   dead + imposed          1.4 or 1.0 x dead + 1.6 x each imposed load
//   dead + wind             1.4 or 1.0 x dead + 1.4 x wind
//   dead + imposed + wind   1.2 x every load
// and, with the crane joining wind at 0.9 (its former default), the value
// of the former rule, so that the envelope is no narrower than it was.
TEST(ArrangeByTypes, UnderBs8110TheEnvelopeHoldsEveryTableTwoPointOneCombination) {
  const int optional[] = {2, 3, 4, 6, 8, 22, 23, 24, 25};
  int checked = 0;
  unsigned seed = 7;
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>(static_cast<int>((seed >> 16) % 61) - 30);
  };
  for (unsigned mask = 0; mask < (1u << std::size(optional)); ++mask) {
    for (bool reversal : {false, true}) {
      std::vector<int> types = {1};
      for (std::size_t i = 0; i < std::size(optional); ++i)
        if (mask & (1u << i)) types.push_back(optional[i]);
      Model model = Bs8110Model(types);
      model.ReverseWindSwitch = reversal;
      ScopedNoticeRecorder notices;
      if (!ArrangeLoadGroups(model)) continue;  // beyond 255 groups: refused and told
      auto at = [&](const std::vector<float>& f, int type) -> double {
        for (std::size_t i = 0; i < types.size(); ++i)
          if (types[i] == type) return f[i];
        return 0;
      };
      auto has = [&](int type) { return std::find(types.begin(), types.end(), type) != types.end(); };
      for (int trial = 0; trial < 3; ++trial) {
        std::vector<float> force(types.size());
        for (float& f : force) f = next();
        force[0] = 40.0f * (trial == 1 ? -1.0f : 1.0f);
        const auto [most, least] = Extremes(model, force);
        auto expectIn = [&](double due, const char* what) {
          EXPECT_GE(most, due - 1e-3) << what << " mask " << mask << " reversal " << reversal;
          EXPECT_LE(least, due + 1e-3) << what << " mask " << mask << " reversal " << reversal;
          ++checked;
        };
        const double dead = force[0];
        // The imposed sets: live loads in any selection, the crane's
        // pressure with or without one braking force.
        std::vector<std::pair<double, double>> imposedSets;  // (live sum, crane sum)
        for (int live = 0; live < 4; ++live) {
          if (((live & 1) && !has(2)) || ((live & 2) && !has(3))) continue;
          const double l = ((live & 1) ? at(force, 2) : 0) + ((live & 2) ? at(force, 3) : 0);
          imposedSets.push_back({l, 0});
          for (int pressure : {22, 23}) {
            if (!has(pressure)) continue;
            imposedSets.push_back({l, at(force, pressure)});
            for (int brake : {24, 25})
              if (has(brake)) imposedSets.push_back({l, at(force, pressure) + at(force, brake)});
          }
        }
        // The winds: none, or one static wind with its sense and, for X,
        // its dynamic mode (the root-sum part: a load factor on the force,
        // squared with it; 1.4 x mode, not sqrt(1.4) x mode).
        struct Wind { double w = 0, mode = 0; bool any = false; };
        std::vector<Wind> winds = {Wind{}};
        for (int type : {4, 6}) {
          if (!has(type)) continue;
          for (double sense : reversal ? std::vector<double>{1, -1} : std::vector<double>{1})
            for (double dynamicSign : {1.0, -1.0})
              winds.push_back({sense * at(force, type), type == 4 && has(8) ? dynamicSign * at(force, 8) : 0, true});
        }
        for (const Wind& w : winds) {
          auto dynamic = [&](double factor) {
            return (w.mode < 0 ? -1 : 1) * std::max(factor, std::sqrt(factor)) * std::fabs(w.mode);
          };
          for (const auto& [live, crane] : imposedSets) {
            const bool imposed = (live != 0 || crane != 0);
            if (!w.any && !imposed) {
              expectIn(1.4 * dead, "dead alone");
            } else if (!w.any) {
              for (double gd : {1.4, 1.0}) expectIn(gd * dead + 1.6 * (live + crane), "dead + imposed");
            } else if (!imposed) {
              for (double gd : {1.4, 1.0}) expectIn(gd * dead + 1.4 * w.w + dynamic(1.4), "dead + wind");
            } else {
              expectIn(1.2 * (dead + live + crane + w.w) + dynamic(1.2), "dead + imposed + wind");
              if (crane != 0) expectIn(1.2 * (dead + live + w.w) + 0.9 * crane + dynamic(1.2), "former crane");
            }
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 20000);
}

// The arrangement counts the load cases of one type as one load: dead load
// split into two cases, a live load and a wind, under TCVN 2737-95 (factor
// 1 with one short-term load, factor 2 with several). Forces 50, 40
// (dead), 30 (live), 20 (wind); factors 1.1 / 1.0 on dead, 1.2 / 0.9 on
// live and wind:
//   dead + wind:         1.1 x 50 + 1.1 x 40 + 1.2 x 20           = 123
//   dead + live + wind:  1.0 x (50 + 40) + 0.9 x 30 + 0.9 x 20     = 135
// Taking the second dead case as a third load would have put every term of
// dead + wind at factor 2 (1.0 x 90 + 0.9 x 20 = 108).
TEST(ArrangeByTypes, TwoDeadLoadCasesAreOneLoadInTheFactorRules) {
  ScopedNoticeRecorder notices;
  Model model = ModelWithTypes({1, 1, 2, 4});
  for (int lc : {1, 2}) model.LoadCases[static_cast<std::size_t>(lc)] = {1, 1.1f, 1.0f, 0.9f, 0.9f};
  for (int lc : {3, 4}) model.LoadCases[static_cast<std::size_t>(lc)] = {static_cast<std::uint8_t>(lc == 3 ? 2 : 4),
                                                                       1.2f, 0.9f, 0, 0};
  ASSERT_TRUE(ArrangeLoadGroups(model));
  EXPECT_EQ(Names(model), (std::vector<std::string>{"1,2", "1,2,3", "1,2,3,4", "1,2,4"}));
  auto value = [&](std::size_t g) {
    const std::vector<float> f = {50, 40, 30, 20};
    return LoadGroupValue(model.LoadGroups[g], [&](int c) { return f[static_cast<std::size_t>(c) - 1]; });
  };
  EXPECT_NEAR(value(4), 1.1 * 50 + 1.1 * 40 + 1.2 * 20, 1e-4);
  EXPECT_NEAR(value(3), 1.0 * (50 + 40) + 0.9 * 30 + 0.9 * 20, 1e-4);
  EXPECT_NEAR(value(2), 1.1 * 90 + 1.2 * 30, 1e-4);
  EXPECT_TRUE(notices.notices.empty());
}

// Every type given to two load cases beside a base of dead, live, both
// winds and a crane pressure: each typed load case is in some group or is
// named by the run, and the two cases of a single type are in exactly the
// same groups. Dynamic wind without static wind of its direction and
// braking without its crane's pressure are named with their reasons.
TEST(ArrangeByTypes, SweepEveryTypeGivenTwiceReachesTheCombinationOrIsNamed) {
  for (int type = 1; type < kLoadCaseTypeCount; ++type) {
    for (bool bare : {false, true}) {
      for (bool reversal : {false, true}) {
        SCOPED_TRACE("type " + std::to_string(type) + (bare ? " alone with dead load" : "") +
                     (reversal ? " reversal" : ""));
        std::vector<int> types = bare ? std::vector<int>{1} : std::vector<int>{1, 2, 4, 6, 22};
        types.push_back(type);
        types.push_back(type);
        Model model = ModelWithTypes(types);
        model.ReverseWindSwitch = reversal;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(ArrangeLoadGroups(model));
        const std::string told = notices.notices.empty() ? std::string() : notices.notices.back();
        std::vector<std::vector<std::size_t>> groupsOf(types.size() + 1);
        for (std::size_t g = 1; g <= model.LoadGroupCount(); ++g)
          for (int t = 1; t <= model.LoadGroups[g].TermCount; ++t)
            groupsOf[model.LoadGroups[g].Terms[static_cast<std::size_t>(t)].LoadCase].push_back(g);
        for (std::size_t lc = 1; lc <= types.size(); ++lc) {
          const bool named = told.find("\n" + std::to_string(lc) + " kiểu") != std::string::npos;
          EXPECT_NE(groupsOf[lc].empty(), !named) << "load case " << lc << ": " << told;
        }
        const std::size_t a = types.size() - 1, b = types.size();
        const bool single = (type >= 1 && type <= 7) || type >= 22;
        if (single) {
          EXPECT_EQ(groupsOf[a], groupsOf[b]);
        }
        const bool dynamicAlone = bare && type >= 8 && type <= 13;
        const bool brakingAlone = bare && (type == 24 || type == 25 || type == 28 || type == 29);
        const bool reversedAway = reversal && (type == 5 || type == 7);
        if (type == 21 || dynamicAlone || brakingAlone || reversedAway) {
          EXPECT_TRUE(groupsOf[b].empty());
          EXPECT_NE(told.find("\n" + std::to_string(b) + " kiểu"), std::string::npos) << told;
        }
        if (dynamicAlone) {
          EXPECT_NE(told.find("gió tĩnh cùng phương"), std::string::npos) << told;
        }
        if (brakingAlone) {
          EXPECT_NE(told.find("áp lực đứng"), std::string::npos) << told;
        }
      }
    }
  }
}

TEST(LoadGroupValue, RootSumPartMultipliesTheSquares) {
  Knhomtai group;
  group.TermCount = 2;
  group.Terms[1] = {1, {}, 1.1f, 1};
  group.Terms[2] = {2, {}, 0.9f, 0};
  group.GroupFactor = 1;
  auto force = [](int loadCase) { return loadCase == 1 ? 0.0f : 10.0f; };
  EXPECT_NEAR(LoadGroupValue(group, force), 9.4868, 5e-5);
  group.GroupFactor = -1;
  auto both = [](int loadCase) { return loadCase == 1 ? 2.0f : 10.0f; };
  EXPECT_NEAR(LoadGroupValue(group, both), 2.2 - 9.4868, 5e-5);
}

TEST(LoadGroupValues, EachComponentOfTheRowAsItsOwnValue) {
  // 1.1 x case 1 + 5 x case 3 (no forces) + root of 0.9 x case 2 squared:
  //   P:  1.1 x 2    + 0 + sqrt(0.9 x 10^2) =  2.2 + 9.486833 =  11.686833
  //   V2: 1.1 x (-4) + 0 + sqrt(0.9 x 3^2)  = -4.4 + 2.846050 =  -1.553950
  //   V3: 1.1 x 0    + 0 + sqrt(0.9 x (-5)^2) = 0  + 4.743416 =   4.743416
  Knhomtai group;
  group.TermCount = 3;
  group.Terms[1] = {1, {}, 1.1f, 1};
  group.Terms[2] = {3, {}, 5.0f, 1};
  group.Terms[3] = {2, {}, 0.9f, 0};
  group.GroupFactor = 1;
  const float rows[3][3] = {{2, -4, 0}, {10, 3, -5}, {7, 7, 7}};
  auto rowOf = [&rows](int c) -> const float* { return c == 1 || c == 2 ? rows[c - 1] : nullptr; };
  const auto v = LoadGroupValues<6>(group, 3, rowOf);
  EXPECT_NEAR(v[0], 11.686833, 5e-6);
  EXPECT_NEAR(v[1], -1.553950, 5e-6);
  EXPECT_NEAR(v[2], 4.743416, 5e-6);
  EXPECT_EQ(v[3], 0.0) << "past the count nothing is summed";
  // The digits of a component do not depend on how many are taken at once.
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(v[k], LoadGroupValue(group, [&](int c) { return rowOf(c) ? rowOf(c)[k] : 0.0f; })) << k;
  }
  EXPECT_EQ(LoadGroupValues<2>(group, 5, rowOf)[1], v[1]) << "the count is held to the row";
}

}  // namespace
}  // namespace zeb
