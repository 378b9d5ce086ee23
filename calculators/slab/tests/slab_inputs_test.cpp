#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "calculators/slab/slab_design.h"
#include "calculators/slab/slab_inputs.h"

namespace zeb {
namespace {

std::array<std::string, kSlabFieldCount> DefaultTexts() {
  std::array<std::string, kSlabFieldCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = SlabFields()[i].defaultText;
  texts[static_cast<std::size_t>(SlabField::cbAss)] = TendonAreaEntries()[kDefaultTendonAreaEntry];
  texts[static_cast<std::size_t>(SlabField::cbDkong)] = DuctDiameterEntries()[kDefaultDuctEntry];
  return texts;
}

TEST(SlabInputs, TheDefaultTextsReadAsTheDefaults) {
  SlabInputs in;
  in.n = 0;
  in.fc10 = 0;
  const SlabInputCheck check = ReadSlabInputs(DefaultTexts(), in);
  ASSERT_TRUE(check.ok) << check.message;
  EXPECT_EQ(in.n, 3);
  EXPECT_DOUBLE_EQ(in.fc10, 227.5);  // 10 · 22.75
  EXPECT_DOUBLE_EQ(in.fy10, 3000);   // 10 · 300
  EXPECT_DOUBLE_EQ(in.Es, 1.9e5);
  EXPECT_DOUBLE_EQ(in.Ap, 140);
  EXPECT_DOUBLE_EQ(in.qtuong, 223.5);
}

// Every field typed as engineers here type it, its default with a decimal
// comma ("22,75") and blanks around it, reads as the default itself; an
// empty or unreadable field is refused and the form puts the cursor in it.
TEST(SlabInputs, SweepEveryFieldReadsADecimalCommaAsThePoint) {
  using S = SlabInputs;
  constexpr double S::*kMembers[] = {&S::L1, &S::L2, &S::hs, &S::a1, &S::a2, &S::fc10, &S::Eb, &S::qpt, &S::qtuong,
                                     &S::qht, &S::c1, &S::c2, &S::Hct, &S::Hcd, &S::Ec, &S::Ap, &S::d, &S::fpu,
                                     &S::Es, &S::fy10, &S::hswb, &S::tlhus, &S::tlhus_khac, &S::dlta, &S::Muy,
                                     &S::hsthep};
  SlabInputs want;
  ASSERT_TRUE(ReadSlabInputs(DefaultTexts(), want).ok);
  for (int i = 0; i < kSlabFieldCount; ++i) {
    std::string comma = DefaultTexts()[i];
    if (const auto dot = comma.find('.'); dot != std::string::npos) comma[dot] = ',';
    for (const std::string& text : {comma, " " + comma + " ", std::string(""), std::string("abc")}) {
      auto texts = DefaultTexts();
      texts[i] = text;
      SlabInputs in;
      in.n = 0;
      for (double SlabInputs::*m : kMembers) in.*m = -1;
      const SlabInputCheck check = ReadSlabInputs(texts, in);
      const std::string at = std::string(SlabFields()[i].name) + " \"" + text + "\"";
      if (text == "" || text == "abc") {
        EXPECT_FALSE(check.ok) << at;
        EXPECT_EQ(check.field, static_cast<SlabField>(i)) << at;
        EXPECT_EQ(check.message,
                  std::string("Sai kiểu dữ liệu: \"") + SlabFields()[i].label + "\" không phải là số.")
            << at;
        continue;
      }
      ASSERT_TRUE(check.ok) << at << ": " << check.message;
      EXPECT_EQ(in.n, want.n) << at;
      for (double SlabInputs::*m : kMembers) EXPECT_DOUBLE_EQ(in.*m, want.*m) << at;
    }
  }
}

constexpr const char* kTooManyTendons =
    "Số lượng cáp trên dải rộng L2 vượt quá 100000: nhịp, tải cân bằng hoặc hao ứng suất quá lớn.";

struct Refusal {
  SlabField field;
  const char* text;
  const char* message;
};

class SlabInputRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(SlabInputRefusal, NamesTheFieldAndStops) {
  auto texts = DefaultTexts();
  texts[static_cast<std::size_t>(GetParam().field)] = GetParam().text;
  SlabInputs in;
  const SlabInputCheck check = ReadSlabInputs(texts, in);
  EXPECT_FALSE(check.ok);
  EXPECT_EQ(check.field, GetParam().field);
  EXPECT_EQ(check.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SlabInputRefusal,
    ::testing::Values(
        Refusal{SlabField::edsonhip, "1", "Số nhịp phải từ 2 trở lên."},
        Refusal{SlabField::edsonhip, "2.5", "Sai kiểu dữ liệu: \"Số nhịp\" không phải là số."},
        Refusal{SlabField::edL1, "", "Sai kiểu dữ liệu: \"L1\" không phải là số."},
        Refusal{SlabField::edL1, "9.5.", "Sai kiểu dữ liệu: \"L1\" không phải là số."},
        Refusal{SlabField::edL1, "9 5", "Sai kiểu dữ liệu: \"L1\" không phải là số."},
        Refusal{SlabField::edL1, "9,500", "Sai kiểu dữ liệu: \"L1\" không phải là số."},  // 9.5 or 9500?
        Refusal{SlabField::edL1, "0", "Giá trị \"L1\" phải lớn hơn 0."},
        Refusal{SlabField::edfc, "-22.75", "Giá trị \"Cường độ nén MPa\" phải lớn hơn 0."},
        Refusal{SlabField::edqht, "-1", "Giá trị \"Hoạt tải sử dụng\" không được âm."},
        Refusal{SlabField::edtlhus_khac, "1", "Giá trị \"TL hao ứng suất khác\" phải nhỏ hơn 1."},
        Refusal{SlabField::cbAss, "0", "Giá trị \"Diện tích cáp mm2\" phải lớn hơn 0."},
        // 60/2 − 30 − 30 < 0: no drape to balance anything.
        Refusal{SlabField::edhs, "60", "Chiều dày sàn quá nhỏ so với lớp bảo vệ và đường kính ống: độ lệch tâm "
                                       "cáp phải lớn hơn 0."},
        // 0.4 m is less than two 220 mm slabs: the clear column has no length.
        Refusal{SlabField::edhcd, "0.4", "Chiều cao cột dưới phải lớn hơn hai lần chiều dày sàn."},
        // 0.63 · 220 = 138.6 mm: the torsional member would have no stiffness.
        Refusal{SlabField::edc1, "130", "Cạnh c1 của cột quá nhỏ so với chiều dày sàn."},
        Refusal{SlabField::edc2, "9000", "Cạnh c2 của cột phải nhỏ hơn nhịp L2."},
        // 1.0/10 · 27 m = 2.7: friction alone takes more than the initial stress.
        Refusal{SlabField::edtlhus, "1", "Hao ứng suất vượt quá ứng suất ban đầu của cáp: ứng suất hiệu quả "
                                         "phải lớn hơn 0."},
        // F = 44550 kg/m and Pe = 15284.93 kg as the defaults give them:
        // 44550 · 1e9 / 15284.93 = 2.91e9 tendons across L2 = 1e9 m, more than
        // an int counts; 35 km takes trunc(44550 · 35000 / 15284.93 =
        // 102,012.2) + 1 = 102,013, past 100,000.
        Refusal{SlabField::edL2, "1e9", kTooManyTendons},
        Refusal{SlabField::edL2, "1e30", kTooManyTendons},
        Refusal{SlabField::edL2, "35000", kTooManyTendons}));

// Whatever the spans, the balanced share and the losses, a slab the form
// lets through is laid with 1 to 100,000 tendons: beyond that it is refused
// naming the width L2 that the tendons serve (wb = 1e6 · 550 kg/m² makes
// F = 44550 · 1.25e6 = 5.569e10 kg/m and 3.28e7 tendons across 9 m).
TEST(SlabInputs, EveryAcceptedSlabHasACountableNumberOfTendons) {
  const std::pair<SlabField, std::vector<const char*>> grid[] = {
      {SlabField::edL1, {"0.5", "9", "100", "1000", "1e5", "1e9", "1e300"}},
      {SlabField::edL2, {"1.1", "9", "1e3", "1e5", "1e9", "1e300"}},
      {SlabField::edhswb, {"0", "0.8", "10", "1000", "1e6", "1e300"}},
      {SlabField::edtlhus, {"0", "0.025"}},
      {SlabField::cbAss, {"23.22", "140"}},
  };
  std::size_t index[std::size(grid)] = {};
  int accepted = 0, tooMany = 0;
  for (;;) {
    auto texts = DefaultTexts();
    std::string label;
    for (std::size_t k = 0; k < std::size(grid); ++k) {
      texts[static_cast<std::size_t>(grid[k].first)] = grid[k].second[index[k]];
      label += std::string(grid[k].second[index[k]]) + " ";
    }
    SlabInputs in;
    const SlabInputCheck check = ReadSlabInputs(texts, in);
    if (check.ok) {
      ++accepted;
      const int n = ComputeSlabQuantities(in).N;
      EXPECT_GE(n, 1) << label;
      EXPECT_LE(n, kMaxTendonCount) << label;
    } else if (check.message == kTooManyTendons) {
      ++tooMany;
      EXPECT_EQ(check.field, SlabField::edL2) << label;
    }
    std::size_t k = 0;
    while (k < std::size(grid) && ++index[k] == grid[k].second.size()) index[k++] = 0;
    if (k == std::size(grid)) break;
  }
  // The grid holds slabs on both sides of the limit.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(tooMany, 0);
}

TEST(SlabConcreteList, FollowsTheDesignCode) {
  struct Case {
    int code;
    std::size_t count;
    const char* selected;
    const char* label;
  };
  for (const Case& c : {Case{1, 8, "350", "Bê tông mác"}, Case{3, 8, "350", "Bê tông mác"},
                        Case{4, 15, "35.0", "Cấp độ bền chịu nén B"}, Case{5, 15, "35.0", "Cấp độ bền chịu nén B"}}) {
    const SlabConcreteList list = SlabConcreteListFor(c.code);
    ASSERT_EQ(list.entries.size(), c.count) << c.code;
    EXPECT_EQ(list.entries[static_cast<std::size_t>(list.selected)], c.selected) << c.code;
    EXPECT_EQ(list.label, c.label) << c.code;
  }
  EXPECT_TRUE(SlabConcreteListFor(2).entries.empty());
}

TEST(SlabConcreteList, StrengthIsTheTableValueOverTen) {
  EngineeringTables tables;
  tables.ConcreteTable5574[5].Fcu = 227.5f;  // grade 350
  tables.ConcreteTable356[10].Fcu = 300.0f;
  EXPECT_EQ(SlabConcreteStrengthText(tables, 1, 4), "22.75");
  EXPECT_EQ(SlabConcreteStrengthText(tables, 4, 9), "30.00");
  EXPECT_EQ(SlabConcreteStrengthText(tables, 2, 4), "");
  EXPECT_EQ(SlabConcreteStrengthText(tables, 1, 8), "");
}

}  // namespace
}  // namespace zeb
