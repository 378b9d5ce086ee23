/*
 * Checks how a dialog filter string becomes descriptions and masks, how file names are tested
 * against such masks, and how a folder and a typed name become one path. Inputs and expected
 * values are written out in each test and nothing is shared, so the tests run in any order.
 */
#include "project/file_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zeb {
namespace {

TEST(FileFilter, ParsesTheModelOpeningFilter) {
  const std::string filter =
      "Tệp tin SL SAP90 (*)|*.| Tệp tin SL STAADIII (*.STD)|*.STD|Tệp tin SL QIX (*.QIX)|*.QIX| Tệp tin SL "
      "SAP2000 ver7.42 (*.$2K)|*.$2K| Tệp tin SL SAP2000 V8(*.mdb)|*.mdb | Tệp tin SL ETABS V8,9 (*.mdb)|*.mdb| "
      "Tệp tin SL SAP2000 V9,10(*.mdb)|*.mdb";
  // Bars separate descriptions and masks in turn, so the 14 fields make 7 entries. Blanks around a
  // field are dropped: "*.mdb " in entry 4 comes back as "*.mdb".
  const auto entries = ParseFileFilter(filter);
  ASSERT_EQ(entries.size(), 7u);
  EXPECT_EQ(entries[0].description, "Tệp tin SL SAP90 (*)");
  EXPECT_EQ(entries[0].masks, std::vector<std::string>{"*."});
  EXPECT_EQ(entries[3].masks, std::vector<std::string>{"*.$2K"});
  EXPECT_EQ(entries[4].masks, std::vector<std::string>{"*.mdb"});
  EXPECT_EQ(entries[6].description, "Tệp tin SL SAP2000 V9,10(*.mdb)");
  EXPECT_TRUE(ParseFileFilter("").empty());
  const auto lone = ParseFileFilter("Tất cả");
  ASSERT_EQ(lone.size(), 1u);
  EXPECT_EQ(lone[0].masks, std::vector<std::string>{"*.*"});
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(ParseFileFilter("A|*.a;*.b")[0].masks, (std::vector<std::string>{"*.a", "*.b"}));
}

TEST(FileFilter, MasksMatchWithoutRegardToCase) {
  struct Case {
    std::string name, mask;
    bool match;
  };
  // "*." stands for a name without a dot. A mask must cover the whole name, and "abcabc.d" needs
  // the star to move past the first "abc".
  const std::vector<Case> cases = {
      {"KHUNG", "*.", true},       {"khung.s2k", "*.", false},  {"khung.$2k", "*.$2K", true},
      {"KHUNG.$2K", "*.$2K", true}, {"khung.std", "*.STD", true}, {"khung.std.bak", "*.STD", false},
      {"a.mdb", "*.mdb", true},     {"a.MDB", "*.mdb", true},     {"anything", "*.*", true},
      {"a.qix", "?.QIX", true},     {"ab.qix", "?.QIX", false},  {"x.QIXQ", "*.QIX", false},
      {"abcabc.d", "*abc.d", true},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesFileMask(c.name, c.mask), c.match) << c.name << " " << c.mask;
  EXPECT_TRUE(MatchesAnyFileMask("a.b", {"*.a", "*.B"}));
  EXPECT_FALSE(MatchesAnyFileMask("a.c", {"*.a", "*.B"}));
}

TEST(FileFilter, DialogPathKeepsTheTypedCaseAndOneSeparator) {
  EXPECT_EQ(JoinDialogPath("/home/u/models", "khung.s2k"), "/home/u/models/khung.s2k");
  EXPECT_EQ(JoinDialogPath("/", "khung.s2k"), "/khung.s2k");
  EXPECT_EQ(JoinDialogPath("/home/u/", "K.S2K"), "/home/u/K.S2K");
  // An absolute name replaces the folder.
  EXPECT_EQ(JoinDialogPath("/home/u", "/tmp/other.std"), "/tmp/other.std");
}

}  // namespace
}  // namespace zeb
