/*
 * Checks the model's tables and the operations that read, clear, sort and edit them. A table is a
 * vector whose entry 0 is blank, so records stand at positions 1 to count and the vector holds
 * count + 1 entries. Appending makes the room, lookups turn a record's number into its position
 * through an index kept beside the table, and the settings commands copy from a buffer record to
 * the selected records. The index notices appended, removed and replaced records, but a number
 * edited in place has to be announced with InvalidateLookups. Station sections may be shared
 * between elements until one of them is changed.
 */
#include "core/model.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zeb {
namespace {

KNode Joint(std::uint32_t number, float x = 0) {
  KNode n;
  n.Number = number;
  n.X = x;
  return n;
}

Kpt Element(std::uint32_t number) {
  Kpt e;
  e.Number = number;
  return e;
}

KShell Shell(std::uint32_t number) {
  KShell s;
  s.Number = number;
  return s;
}

Kluoi Line(const std::string& label, float coordinate) {
  Kluoi l;
  l.Label = label;
  l.Coordinate = coordinate;
  return l;
}

// ---------------------------------------------------------------- growth

TEST(ModelTables, GrowByFiveHundredOnceAtThe501stJoint) {
  // Must exist before the tables grow, since it collects the progress texts that growth produces.
  ScopedProgressRecorder progress;
  Model model;
  StartTable(model.Nodes);
  // Room for 500 joints and the blank entry 0, which the count leaves out.
  EXPECT_EQ(model.Nodes.capacity(), 501u);
  EXPECT_EQ(model.NodeCount(), 0u);
  for (std::uint32_t i = 1; i <= 500; ++i) model.AppendNode(Joint(i));
  EXPECT_EQ(model.NodeCount(), 500u);
  EXPECT_EQ(model.Nodes.capacity(), 501u);
  EXPECT_TRUE(progress.history.empty());

  // The 501st joint needs entry 502 and the room is 501, so 500 more are added at once. The next
  // growth comes at joint 1001, giving 1501.
  model.AppendNode(Joint(501));
  EXPECT_EQ(model.NodeCount(), 501u);
  EXPECT_EQ(model.Nodes.capacity(), 1001u);
  // Progress is shown once per growth and not per joint: the 499 appends that follow add nothing
  // to the history.
  ASSERT_EQ(progress.history.size(), 1u);
  EXPECT_EQ(progress.lines[2], "Đang cấp phát vùng nhớ. Xin vui lòng chờ. ");

  for (std::uint32_t i = 502; i <= 1000; ++i) model.AppendNode(Joint(i));
  EXPECT_EQ(model.Nodes.capacity(), 1001u);
  EXPECT_EQ(progress.history.size(), 1u);
  model.AppendNode(Joint(1001));
  EXPECT_EQ(model.Nodes.capacity(), 1501u);
  EXPECT_EQ(progress.history.size(), 2u);
}

TEST(ModelTables, ElementsAndShellsShowGrowthOnTheThirdLine) {
  ScopedProgressRecorder progress;
  Model model;
  // StartTable is not called here. The first append gives the table the same starting room, as the
  // capacity of 1001 after 501 elements shows.
  for (std::uint32_t i = 1; i <= 501; ++i) model.AppendElement(Element(i));
  for (std::uint32_t i = 1; i <= 501; ++i) model.AppendShell(Shell(i));
  EXPECT_EQ(model.ElementCount(), 501u);
  EXPECT_EQ(model.ShellCount(), 501u);
  EXPECT_EQ(model.Elements.capacity(), 1001u);
  EXPECT_EQ(model.Shells.capacity(), 1001u);
  EXPECT_EQ(progress.history.size(), 2u);
  // Joints write their growth text to lines[2], elements and shells to lines[3], so the joints'
  // line must have stayed empty.
  EXPECT_EQ(progress.lines[2], "");
  EXPECT_EQ(progress.lines[3], kTableGrowingText);
}

TEST(ModelTables, AppendMakesEntryZeroAndTrimCutsToCountPlusOne) {
  std::vector<Kluoi> lines;
  // The value returned is the position of the new record. On a vector with no entries the blank
  // entry 0 is made first, so even the first record gets position 1.
  EXPECT_EQ(AppendToTable(lines, Line("A", 1)), 1u);
  EXPECT_EQ(AppendToTable(lines, Line("B", 2)), 2u);
  EXPECT_EQ(TableCount(lines), 2u);
  EXPECT_EQ(lines[0].Label, "");
  EXPECT_EQ(lines[2].Label, "B");
  TrimTable(lines);
  // Two records and entry 0.
  EXPECT_EQ(lines.capacity(), 3u);
}

// A large table's room fills whole large pages with the allocator's header,
// so that the system lays all of it in large pages; reading it to the end
// does not copy it to new memory for the few records of room left over.
TEST(ModelTables, ALargeTableFillsWholeLargePagesAndKeepsItsRoom) {
  struct Case {
    std::size_t count, size;
    bool rounded;
  };
  const Case cases[] = {
      {40001, sizeof(Kpt), true}, {20001, sizeof(KNode), true}, {3, sizeof(Kpt), false},
      {(2 * kLargePage) / 8, 8, true},
      {1000, 8, false}, {100, kLargePage, false},
  };
  for (const Case& c : cases) {
    // Small tables keep the room asked for, and so does a table whose single records are as big as
    // a large page. The case of exactly two pages of data is rounded because the allocator's
    // header pushes it into a third page.
    const std::size_t room = LargePageCapacity(c.count, c.size);
    if (!c.rounded) {
      EXPECT_EQ(room, c.count) << c.count << " x " << c.size;
      continue;
    }
    const std::size_t bytes = room * c.size + kAllocationHeader;
    EXPECT_GE(room, c.count) << c.count << " x " << c.size;
    // Bytes missing to the next page boundary; the outer remainder turns a whole page into 0 when
    // the room ends exactly on one. The gap must be smaller than a record, otherwise one more
    // would have fitted.
    const std::size_t gap = (kLargePage - bytes % kLargePage) % kLargePage;
    EXPECT_LT(gap, c.size) << c.count << " x " << c.size << ": short of a whole large page";
    // The upper limit: rounding up may fill the last page that the records need anyway, but may
    // not start another.
    EXPECT_LE(bytes, (c.count * c.size + kAllocationHeader + kLargePage - 1) / kLargePage * kLargePage);
  }

  std::vector<Kpt> elements;
  StartTable(elements);
  ReserveTable(elements, 40000);
  for (std::uint32_t n = 1; n <= 39990; ++n) AppendToTable(elements, Element(n));
  // Taken after the last append, so a different address further down can only come from TrimTable
  // moving the table.
  const Kpt* before = elements.data();
  TrimTable(elements);
  EXPECT_EQ(elements.data(), before);
  EXPECT_EQ(elements[39990].Number, 39990u);
  std::vector<Kluoi> small;
  StartTable(small);
  // Room for ten records that are not used. A table this small is cut to its entry 0, unlike the
  // large one above, which keeps its place.
  ReserveTable(small, 10);
  TrimTable(small);
  EXPECT_EQ(small.capacity(), 1u);
}

// Room given its memory at once keeps whatever was already written in it.
TEST(ModelTables, RoomGivenItsMemoryKeepsItsContents) {
  // Three large pages and five values more, so that the range does not end on a page boundary and
  // its tail is tested too.
  std::vector<double> values(3 * kLargePage / sizeof(double) + 5);
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = double(k) * 0.5;
  PopulateRoom(values.data(), values.size() * sizeof(double));
  AdviseLargePageRoom(values.data(), values.size(), sizeof(double));
  // ASSERT stops at the first wrong value, where EXPECT could print a message for each of the many
  // thousands.
  for (std::size_t k = 0; k < values.size(); ++k) ASSERT_EQ(values[k], double(k) * 0.5) << k;
}

// An element's design results go with it: a copy owns its own, an element
// never designed reads empty results without making any.
TEST(ModelRecords, ElementResultsAreCopiedWithTheElementAndReadEmptyUntilWritten) {
  Kpt a = Element(7);
  // Reading through a const reference picks the accessor that does not create the results.
  // Written() below confirms that nothing was made.
  const Kpt& readOnly = a;
  EXPECT_TRUE(readOnly.RcResults->StirrupSpacing.empty());
  EXPECT_TRUE(readOnly.SteelResults->SteelMaxSigma.empty());
  EXPECT_FALSE(a.RcResults.Written());
  EXPECT_FALSE(a.SteelResults.Written());

  a.RcResults->StirrupSpacing = {0, 12.5f};
  a.SteelResults->SteelMaxSigma = {0, 1800};
  // The copy has to be deep: changing 12.5 to 20 and 1800 to 2100 in b must leave a's values as
  // they were.
  Kpt b = a;
  b.RcResults->StirrupSpacing[1] = 20;
  b.SteelResults->SteelMaxSigma[1] = 2100;
  EXPECT_EQ(a.RcResults->StirrupSpacing[1], 12.5f);
  EXPECT_EQ(a.SteelResults->SteelMaxSigma[1], 1800);

  Kpt c;
  c = b;
  // Dropping b's results must not take along those that c received by assignment from it.
  b.RcResults = {};
  EXPECT_TRUE(std::as_const(b).RcResults->StirrupSpacing.empty());
  EXPECT_EQ(c.RcResults->StirrupSpacing[1], 20);
  Kpt d = std::move(c);
  EXPECT_EQ(d.SteelResults->SteelMaxSigma[1], 2100);
}

// Station positions behave as a vector of float across the change from the
// entries kept inside the element to a block of their own and back.
TEST(ModelRecords, StationPositionsBehaveAsAVectorInsideAndOutside) {
  PositionList list;
  std::vector<float> model;
  // Compares the list with the plain vector by size, by its own comparison and by conversion. The
  // ASSERT returns from this lambda only, so the later steps still run after a failed one.
  auto same = [&](const char* step) {
    ASSERT_EQ(list.size(), model.size()) << step;
    EXPECT_TRUE(list == model) << step;
    EXPECT_EQ(std::vector<float>(list), model) << step;
  };
  // Each step is done to both containers in one statement, so the two cannot get out of step.
  list.assign(12, 1.5f), model.assign(12, 1.5f);
  same("assign 12");
  for (int k = 0; k < 3; ++k) list.push_back(float(k)), model.push_back(float(k));
  same("push past the inside");
  list[13] = 7, model[13] = 7;
  // The 15 entries, with the 7 just written at index 13, must survive the growth, and the five new
  // ones take the fill value 2.5.
  list.resize(20, 2.5f), model.resize(20, 2.5f);
  same("grow outside");
  list.resize(5), model.resize(5);
  same("shrink back inside");
  // Entries 5 to 8 held 1.5 before the list was shortened. They must read 4 now, so old contents
  // left in the storage may not show through.
  list.resize(9, 4), model.resize(9, 4);
  same("grow inside again");
  const std::vector<float> more{8, 9, 10, 11, 12};
  // Nine entries and five more make 14, which again crosses from the inside to a separate block,
  // this time within a single insert.
  list.insert(list.end(), more.begin(), more.end()), model.insert(model.end(), more.begin(), more.end());
  same("insert at the end, past the inside");

  PositionList copy = list;
  copy[10] = -1;
  same("a copy's change stays in the copy");
  PositionList moved = std::move(copy);
  EXPECT_EQ(moved[10], -1);
  // An emptied source is a promise of PositionList itself. The language leaves a moved-from
  // object's contents to its class.
  EXPECT_TRUE(copy.empty());
  PositionList small = {0, 0, 3};
  // Assigns three entries over a longer list, so the size has to shrink along with the contents.
  moved = small;
  EXPECT_TRUE(moved == (std::vector<float>{0, 0, 3}));
  moved = model;
  EXPECT_TRUE(moved == list);
  list.clear(), model.clear();
  same("clear");
}

TEST(ModelTables, CountsFollowSizeOfEveryTable) {
  Model model;
  // A table without records counts 0, whether or not it has its blank entry yet. Subtracting 1
  // from a size of 0 would wrap around to a huge count.
  EXPECT_EQ(model.NodeCount(), 0u);
  EXPECT_EQ(model.GridCountX(), 0u);
  EXPECT_EQ(model.FoundationCount(), 0u);
  EXPECT_EQ(model.LoadGroupCount(), 0u);
  AppendToTable(model.Foundations, KMong{});
  AppendToTable(model.Boreholes, Kmkcl{});
  AppendToTable(model.Boreholes, Kmkcl{});
  AppendToTable(model.FrameSpecs, FrameDrawingSpec{});
  EXPECT_EQ(model.FoundationCount(), 1u);
  EXPECT_EQ(model.BoreholeCount(), 2u);
  EXPECT_EQ(model.PileTypeCount(), 0u);
  EXPECT_EQ(model.FrameSpecCount(), 1u);
}

// -------------------------------------------------------------- clearing

TEST(ModelClearing, OpeningEmptiesElementsShellsJointsFoundationsOnly) {
  Model model;
  // The settings and tables get values different from the cleared state first, so that what is
  // emptied and what is kept can be told apart.
  model.CombinationInputMode = kInputByLoadTypeLists;
  model.AppendNode(Joint(1));
  model.AppendElement(Element(1));
  model.AppendShell(Shell(1));
  AppendToTable(model.Foundations, KMong{});
  AppendToTable(model.TieBeams, KDamGiang{});
  AppendToTable(model.Boreholes, Kmkcl{});
  model.GridLinesX = {Kluoi{}, Line("", 0)};
  model.LoadCaseCount = 2;
  model.LoadCaseNames.resize(3);
  model.DesignCode = kCode356;
  AppendToTable(model.ContinuousBeams, KDamlt{});

  // Empties the tables that the next opening fills again. Tie beams, boreholes, grid lines, load
  // cases and the design code keep their values.
  ClearModelTables(model);

  EXPECT_EQ(model.CombinationInputMode, kInputNone);
  EXPECT_EQ(model.NodeCount(), 0u);
  EXPECT_EQ(model.ElementCount(), 0u);
  EXPECT_EQ(model.ShellCount(), 0u);
  EXPECT_EQ(model.FoundationCount(), 0u);
  // Left for the readers and later commands to replace.
  EXPECT_EQ(model.TieBeamCount(), 1u);
  EXPECT_EQ(model.BoreholeCount(), 1u);
  EXPECT_EQ(model.GridCountX(), 1u);
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.DesignCode, kCode356);
  EXPECT_EQ(model.ContinuousBeamCount(), 1u);
  // Nothing of the first model is found any more.
  EXPECT_EQ(FindElementIndex(model, 1), 0u);
  EXPECT_FALSE(FindNodeIndex(model, 1).found);
}

TEST(ModelClearing, JointReaderEmptiesJointsAndGridLines) {
  Model model;
  model.AppendNode(Joint(5));
  // The three axes get a line each, so the sum of the counts below shows that none of them was
  // passed over.
  OfferGridCoordinate(model.GridLinesX, 1);
  OfferGridCoordinate(model.GridLinesY, 2);
  OfferGridCoordinate(model.GridLinesZ, 3);
  model.AppendElement(Element(9));
  ClearNodesAndGridLines(model);
  EXPECT_EQ(model.NodeCount(), 0u);
  EXPECT_EQ(model.GridCountX() + model.GridCountY() + model.GridCountZ(), 0u);
  // Elements are not part of this clearing, although the joints they refer to are gone until the
  // reader has filled the table again.
  EXPECT_EQ(model.ElementCount(), 1u);
  EXPECT_FALSE(FindNodeIndex(model, 5).found);
}

TEST(ModelClearing, LoadCasesSizedAnewStartAtTypeZero) {
  Model model;
  model.LoadCaseCount = 3;
  model.CombinationCount = 1;
  // Three cases and one combination give four records, and with entry 0 a size of 5.
  SizeLoadCases(model);
  model.LoadCases[2].TypeCode = 4;
  model.LoadCases[2].BasicMainFactor = 0.9f;
  model.LoadCasesEdit[1].TypeCode = 1;
  // The counts are unchanged, so a plain resize would do nothing and leave type 4 and the factor
  // 0.9 from before. The records have to be made anew.
  SizeLoadCases(model);
  ASSERT_EQ(model.LoadCases.size(), 5u);
  ASSERT_EQ(model.LoadCasesEdit.size(), 5u);
  for (const KLoadCase& c : model.LoadCases) {
    EXPECT_EQ(c.TypeCode, 0);
    EXPECT_EQ(c.BasicMainFactor, 0.0f);
  }
  EXPECT_EQ(model.LoadCasesEdit[1].TypeCode, 0);
}

// --------------------------------------------------------------- lookups

struct LookupCase {
  const char* name;
  std::vector<std::uint32_t> numbers;  // in table order, positions 1..
  // Wider than the stored 32-bit numbers, so that a negative or too large value reaches the lookup
  // as it is.
  std::int64_t wanted;
  // The position, or 0 when the number is absent. Entry 0 is never a record, so 0 cannot be
  // mistaken for a hit.
  std::size_t element;  // FindElementIndex / FindShellIndex
  // A joint that is not found reports the position one past the last: 4 for a table of three.
  // Callers must look at found, since the index alone looks like a position.
  NodeLookup node;      // FindNodeIndex
};

class Lookups : public ::testing::TestWithParam<LookupCase> {};

// The same numbers go into all three tables, so one row of cases tests the joint, element and
// shell lookups alike.
TEST_P(Lookups, FirstMatchOrNotFound) {
  const LookupCase& c = GetParam();
  Model model;
  for (std::uint32_t n : c.numbers) {
    model.AppendNode(Joint(n));
    model.AppendElement(Element(n));
    model.AppendShell(Shell(n));
  }
  EXPECT_EQ(FindElementIndex(model, c.wanted), c.element);
  EXPECT_EQ(FindShellIndex(model, c.wanted), c.element);
  NodeLookup node = FindNodeIndex(model, c.wanted);
  EXPECT_EQ(node.found, c.node.found);
  EXPECT_EQ(node.index, c.node.index);
}

// Some numbers are chosen to match wrongly if they are cut short. 0x100000001 becomes 1 in 32
// bits, which is in the table, and 70000 would become 4464 in 16 bits. Number 0 has to find the
// record at position 1 and not the blank entry.
INSTANTIATE_TEST_SUITE_P(
    ModelLookups, Lookups,
    ::testing::Values(
        LookupCase{"empty", {}, 7, 0, {1, false}},
        LookupCase{"single", {7}, 7, 1, {1, true}},
        LookupCase{"middle", {10, 20, 30}, 20, 2, {2, true}},
        LookupCase{"duplicateGivesFirst", {4, 9, 4, 9}, 9, 2, {2, true}},
        LookupCase{"duplicateAtStart", {4, 4}, 4, 1, {1, true}},
        LookupCase{"missing", {10, 20, 30}, 25, 0, {4, false}},
        LookupCase{"zeroNumber", {0, 3}, 0, 1, {1, true}},
        LookupCase{"negativeNeverMatches", {1, 2}, -1, 0, {3, false}},
        LookupCase{"tooLargeNeverMatches", {1, 2}, 0x1'0000'0001ll, 0, {3, false}},
        LookupCase{"beyondSixteenBits", {70000, 5}, 70000, 1, {1, true}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) {
      // The test framework builds the test's name from this, so the case names have to be unique
      // and made of letters, digits or underscores.
      return std::string(info.param.name);
    });

TEST(ModelLookups, IndexFollowsAppendsBetweenLookups) {
  Model model;
  model.AppendNode(Joint(1));
  // This lookup builds the index while joint 2 is still absent. The miss must not be remembered
  // once the joint is appended.
  EXPECT_FALSE(FindNodeIndex(model, 2).found);
  model.AppendNode(Joint(2));
  model.AppendNode(Joint(1));  // a later duplicate does not win
  EXPECT_EQ(FindNodeIndex(model, 2).index, 2u);
  EXPECT_EQ(FindNodeIndex(model, 1).index, 1u);
  // Appended straight to the vector, as some readers may do.
  model.Nodes.push_back(Joint(3));
  // A push straight onto the vector tells the model nothing, so the index has to notice it from
  // the table's size.
  EXPECT_EQ(FindNodeIndex(model, 3).index, 4u);
}

// Numbers 1..3000, a repeat of 5, then one number far beyond the others
// and a repeat of 17 after it: the index moves from its array by number to
// its hash at the far number, whether or not it was looked up before.
TEST(ModelLookups, DenseNumbersThenOneFarBeyondKeepTheirFirstPositions) {
  struct Expect {
    std::int64_t number;
    NodeLookup node;
  };
  // The table ends with 3003 joints, hence 3004 for every number not found. The repeats of 5 and
  // 17 at positions 3001 and 3003 must not replace the first ones.
  const Expect expected[] = {
      {1, {1, true}},          {5, {5, true}},        {17, {17, true}},
      {3000, {3000, true}},    {0, {3004, false}},    {3001, {3004, false}},
      {4'000'000'000, {3002, true}},                  {4'000'000'001, {3004, false}},
      {0xFFFF'FFFF, {3004, false}},                   {12'999, {3004, false}},
  };
  // Run once with the index in use before the far number arrives and once with the index first
  // built afterwards; the answers must be the same.
  for (const bool lookedUpBefore : {false, true}) {
    SCOPED_TRACE(lookedUpBefore ? "looked up before" : "looked up after");
    Model model;
    for (std::uint32_t n = 1; n <= 3000; ++n) model.AppendNode(Joint(n));
    model.AppendNode(Joint(5));  // 3001
    if (lookedUpBefore) {
      EXPECT_EQ(FindNodeIndex(model, 5).index, 5u);
      EXPECT_FALSE(FindNodeIndex(model, 4'000'000'000).found);
      // The table holds 3001 joints at this point, so the miss reports 3002, the very position the
      // joint takes when it is appended next.
      EXPECT_EQ(FindNodeIndex(model, 4'000'000'000).index, 3002u);
    }
    // An array by number would need some four billion entries to reach this one.
    model.AppendNode(Joint(4'000'000'000u));  // 3002
    model.AppendNode(Joint(17));              // 3003
    for (const Expect& e : expected) {
      SCOPED_TRACE(e.number);
      const NodeLookup node = FindNodeIndex(model, e.number);
      EXPECT_EQ(node.found, e.node.found);
      EXPECT_EQ(node.index, e.node.index);
    }
  }
}

TEST(ModelLookups, IndexFollowsShrinkingAndReplacement) {
  Model model;
  for (std::uint32_t n : {5u, 6u, 7u}) model.AppendElement(Element(n));
  EXPECT_EQ(FindElementIndex(model, 7), 3u);
  // Entry 0 and element 5 remain. The index still knows 7 at position 3, which now lies past the
  // end of the table.
  model.Elements.resize(2);  // trimmed back to one element
  EXPECT_EQ(FindElementIndex(model, 7), 0u);
  EXPECT_EQ(FindElementIndex(model, 5), 1u);
  // A table of the same size put in place: a stale hit is detected.
  model.Elements = {Kpt{}, Element(8)};
  // The new table has the size of the old one, so the size gives nothing away. The index leads 5
  // to position 1, where the number is now 8, and that comparison exposes the old entry.
  EXPECT_EQ(FindElementIndex(model, 5), 0u);
  EXPECT_EQ(FindElementIndex(model, 8), 1u);
}

TEST(ModelLookups, NumberChangedInPlaceNeedsInvalidate) {
  Model model;
  for (std::uint32_t n : {1u, 2u, 3u}) model.AppendShell(Shell(n));
  EXPECT_EQ(FindShellIndex(model, 3), 3u);
  model.Shells[1].Number = 3;
  // Needed because no check can catch this edit: the size is the same, and the remembered position
  // 3 still holds number 3. Without the call the lookup could go on answering 3 although the first
  // match is now at 1.
  model.InvalidateLookups();
  EXPECT_EQ(FindShellIndex(model, 3), 1u);
  EXPECT_EQ(FindShellIndex(model, 1), 0u);
}

TEST(ModelLookups, CopiedModelLooksUpItsOwnTables) {
  Model a;
  a.AppendNode(Joint(11));
  EXPECT_TRUE(FindNodeIndex(a, 11).found);
  Model b = a;
  b.Nodes[1].Number = 12;
  // The number in b was edited in place, so b's index is announced as out of date. The index of a
  // must be unaffected and still find 11.
  b.InvalidateLookups();
  EXPECT_TRUE(FindNodeIndex(b, 12).found);
  EXPECT_TRUE(FindNodeIndex(a, 11).found);
  EXPECT_FALSE(FindNodeIndex(a, 12).found);
}

// ------------------------------------------------------------- grid lines

struct SortCase {
  const char* name;
  std::vector<Kluoi> in;
  std::vector<Kluoi> out;
};

class GridSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(GridSort, AscendingWithLabelsMoved) {
  const SortCase& c = GetParam();
  Model model;
  for (const Kluoi& l : c.in) {
    AppendToTable(model.GridLinesX, l);
    AppendToTable(model.GridLinesY, l);
    AppendToTable(model.GridLinesZ, l);
  }
  // Sorts the three axes in one call. Whole records are moved, so a label stays with its
  // coordinate.
  SortGridLines(model);
  for (const auto* lines : {&model.GridLinesX, &model.GridLinesY, &model.GridLinesZ}) {
    ASSERT_EQ(TableCount(*lines), c.out.size());
    for (std::size_t i = 0; i < c.out.size(); ++i) {
      // Offset by one because entry 0 stays blank and takes no part in the order; the smallest
      // coordinate belongs at position 1.
      EXPECT_EQ((*lines)[i + 1].Label, c.out[i].Label) << i;
      EXPECT_EQ((*lines)[i + 1].Coordinate, c.out[i].Coordinate) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    SortGridLines, GridSort,
    ::testing::Values(
        SortCase{"none", {}, {}},
        SortCase{"one", {Line("A", 5)}, {Line("A", 5)}},
        SortCase{"sixZeroThree",
                 {Line("C", 6), Line("A", 0), Line("B", 3)},
                 {Line("A", 0), Line("B", 3), Line("C", 6)}},
        SortCase{"negativeAndDescending",
                 {Line("4", 9), Line("3", 2.5f), Line("2", 0), Line("1", -3)},
                 {Line("1", -3), Line("2", 0), Line("3", 2.5f), Line("4", 9)}},
        SortCase{"alreadySorted",
                 {Line("A", 1), Line("B", 2)},
                 {Line("A", 1), Line("B", 2)}}),
    [](const ::testing::TestParamInfo<SortCase>& info) {
      return std::string(info.param.name);
    });

TEST(SortGridLines, EachAxisOnItsOwn) {
  Model model;
  model.GridLinesX = {Kluoi{}, Line("x2", 2), Line("x1", 1)};
  model.GridLinesY = {Kluoi{}, Line("y1", 1)};
  // Each axis has its own number of lines and its own order, so sorting one by the length or order
  // of another would show.
  model.GridLinesZ = {Kluoi{}, Line("z3", 3), Line("z0", 0), Line("z2", 2)};
  SortGridLines(model);
  EXPECT_EQ(model.GridLinesX[1].Label, "x1");
  EXPECT_EQ(model.GridLinesY[1].Label, "y1");
  EXPECT_EQ(model.GridLinesZ[1].Label, "z0");
  EXPECT_EQ(model.GridLinesZ[3].Label, "z3");
}

TEST(GridLines, NewLineOnlyBeyondAThousandth) {
  struct Case {
    std::vector<float> offered;
    std::vector<float> lines;
  };
  // The third case offers 3 again after 1, so a new coordinate is compared with all lines so far
  // and not just the last. 1.0005 falls within a thousandth of 1 and is dropped. Lines stay in the
  // order offered; sorting is a separate step.
  const Case cases[] = {
      {{0, 0.0009f}, {0}},
      {{0, 0.002f}, {0, 0.002f}},
      {{3, 1, 3, 1.0005f, 2}, {3, 1, 2}},
  };
  for (const Case& c : cases) {
    std::vector<Kluoi> lines;
    for (float x : c.offered) OfferGridCoordinate(lines, x);
    ASSERT_EQ(TableCount(lines), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(lines[i + 1].Coordinate, c.lines[i]);
      EXPECT_EQ(lines[i + 1].Label, "");
    }
  }
}

// ------------------------------------------------ CopySectionToStations

Model SteelFrame() {
  // Two elements, one with steel design data and one without. Sections gets one entry more than
  // the number of stations because entry 0 is not a station.
  Model model;
  Kpt e = Element(1);
  e.Length = 4;
  e.StationCount = 3;
  e.Sections.resize(4);
  e.LengthFactorX = 0.7f;
  e.LengthFactorY = 1.5f;
  e.SteelFactor = 0.95f;
  e.SteelStrength = 21000;
  e.SteelShearStrength = 13000;
  e.SteelModulus = 2.1e7f;
  e.TensionSlenderness = 400;
  e.CompressionSlenderness = 120;
  model.AppendElement(e);
  Kpt plain = Element(2);  // no steel design data: copied all the same
  plain.Length = 2;
  plain.StationCount = 2;
  plain.Sections.resize(3);
  model.AppendElement(plain);
  return model;
}

TEST(CopySectionToStations, SteelCodeCopiesToEveryStation) {
  Model model = SteelFrame();
  model.DesignCode = kCodeSteel;
  CopySectionToStations(model);
  const Kpt& e = model.Elements[1];
  for (int k = 1; k <= 3; ++k) {
    const KSection& s = e.Sections[k];
    // Effective lengths are factor times element length: 0.7 x 4 = 2.8 and 1.5 x 4 = 6. The other
    // steel values are copied unchanged to each station.
    EXPECT_FLOAT_EQ(s.EffectiveLengthX, 2.8f) << k;
    EXPECT_FLOAT_EQ(s.EffectiveLengthY, 6.0f) << k;
    EXPECT_EQ(s.SteelFactorAt, 0.95f);
    EXPECT_EQ(s.SteelStrengthAt, 21000);
    EXPECT_EQ(s.SteelShearStrengthAt, 13000);
    EXPECT_EQ(s.SteelModulusAt, 2.1e7f);
    EXPECT_EQ(s.TensionSlendernessAt, 400);
    EXPECT_EQ(s.CompressionSlendernessAt, 120);
  }
  // Entry 0 is not a station.
  EXPECT_EQ(e.Sections[0].EffectiveLengthX, 0.0f);
  // Element 2 has none of the steel values set, so its stations read 0.
  EXPECT_EQ(model.Elements[2].Sections[2].SteelModulusAt, 0.0f);
  EXPECT_EQ(model.Elements[2].Sections[2].EffectiveLengthX, 0.0f);
}

TEST(CopySectionToStations, ConcreteCodesChangeNothing) {
  // The copy depends on the design code. Under these four the station values stay 0, although the
  // element has its steel data.
  for (std::uint8_t code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110}) {
    Model model = SteelFrame();
    model.DesignCode = code;
    CopySectionToStations(model);
    for (int k = 1; k <= 3; ++k) {
      // Converted to int for the message, since an 8-bit value would be printed as a character.
      EXPECT_EQ(model.Elements[1].Sections[k].EffectiveLengthX, 0.0f) << int(code);
      EXPECT_EQ(model.Elements[1].Sections[k].SteelStrengthAt, 0.0f) << int(code);
    }
  }
}

TEST(CopySectionToStations, StationCountBeyondSectionsIsSafe) {
  Model model = SteelFrame();
  model.DesignCode = kCodeSteel;
  // The copy is bounded by the sections that exist as well as by the station count. It neither
  // writes past them nor enlarges the vector, which keeps its 3 entries.
  model.Elements[2].StationCount = 9;  // sections hold only 2 stations
  CopySectionToStations(model);
  EXPECT_FLOAT_EQ(model.Elements[2].Sections[2].EffectiveLengthX, 0.0f);
  EXPECT_EQ(model.Elements[2].Sections.size(), 3u);
}

// ------------------------------------------------------ station sections

KSection Depth(float depth) {
  KSection s;
  s.Depth = depth;
  return s;
}

// Elements that share one copy of their stations' sections must still behave
// as if each had its own: whatever is changed, through whichever accessor,
// reaches that element only.
TEST(StationSections, AChangeReachesOnlyTheElementChanged) {
  struct Case {
    const char* how;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(Kpt&);
  };
  const Case cases[] = {
      {"operator[]", [](Kpt& e) { e.Sections[2].Depth = 9; }},
      {"at", [](Kpt& e) { e.Sections.at(2).Depth = 9; }},
      {"front", [](Kpt& e) { e.Sections.front().Depth = 9; }},
      {"back", [](Kpt& e) { e.Sections.back().Depth = 9; }},
      {"iteration", [](Kpt& e) { for (KSection& s : e.Sections) s.Depth = 9; }},
      {"resize", [](Kpt& e) { e.Sections.resize(5, Depth(9)); }},
      {"push_back", [](Kpt& e) { e.Sections.push_back(Depth(9)); }},
      {"assign", [](Kpt& e) { e.Sections.assign(2, Depth(9)); }},
      {"clear", [](Kpt& e) { e.Sections.clear(); }},
  };
  for (const Case& c : cases) {
    Kpt a;
    a.Sections = StationSections(std::vector<KSection>{KSection{}, Depth(0.5f), Depth(0.5f), Depth(0.5f)});
    // One copy is made by construction and one by assignment, since both ways must lead to
    // sharing.
    Kpt b = a;
    Kpt d;
    d = b;
    // Without this check the test would also pass if the elements had never shared anything.
    ASSERT_TRUE(b.Sections.SharesCopyWith(a.Sections)) << c.how;
    c.change(b);
    EXPECT_FALSE(b.Sections.SharesCopyWith(a.Sections)) << c.how;
    for (const Kpt* other : {&a, &d}) {
      ASSERT_EQ(other->Sections.size(), 4u) << c.how;
      // The elements are reached through const pointers, so this loop only reads and does not
      // itself split the shared copy. The depth 9 appears in no original section and marks a
      // change that went astray.
      for (const KSection& s : other->Sections) EXPECT_NE(s.Depth, 9.0f) << c.how;
    }
  }
}

TEST(StationSections, AReferenceTakenBeforeACopyNeverReachesTheCopy) {
  Kpt a;
  a.Sections = {KSection{}, Depth(0.5f), Depth(0.5f)};
  // A changeable reference into a's sections is now in use outside a.
  KSection& first = a.Sections[1];
  // The copy may not share with a: a write through the reference goes past every accessor, so
  // nothing could separate the two in time.
  const Kpt copy = a;
  first.Depth = 0.7f;
  EXPECT_FLOAT_EQ(a.Sections[1].Depth, 0.7f);
  EXPECT_FLOAT_EQ(copy.Sections[1].Depth, 0.5f);
  // A copy only read from shares, and is copied apart on its first change.
  Kpt b = copy;
  // The source is const here and has handed out no changeable reference, so sharing is allowed.
  // Writing to b then gives b its own sections first.
  EXPECT_TRUE(b.Sections.SharesCopyWith(copy.Sections));
  b.Sections[2].Width = 0.3f;
  EXPECT_FLOAT_EQ(copy.Sections[2].Width, 0.0f);
}

TEST(StationSections, ElementsSharingACopyAreChangedOnTwoThreads) {
  std::vector<Kpt> elements(9);
  elements[0].Sections = StationSections(std::vector<KSection>(12, Depth(0.5f)));
  // All nine elements start from the same sections, so the first write to each has to separate it
  // from a copy that the other thread is using at the same moment.
  for (std::size_t e = 1; e < elements.size(); ++e) elements[e] = elements[0];
  auto change = [&](std::size_t from) {
    // One thread takes the odd elements and the other the even ones from 2. No element is changed
    // by both, so the shared copy is the only thing they meet on. Element 0 is left alone as the
    // witness.
    for (std::size_t e = from; e < elements.size(); e += 2) {
      // 200 rounds over 12 stations write each station at least 16 times. The first one separates
      // the element, the rest must stay in its own copy.
      for (int round = 0; round < 200; ++round) elements[e].Sections[round % 12].Depth = float(e);
    }
  };
  std::thread odd(change, 1);
  change(2);
  // Must come before the checks, which read elements that the other thread has been writing.
  odd.join();
  EXPECT_FLOAT_EQ(elements[0].Sections[5].Depth, 0.5f);
  for (std::size_t e = 1; e < elements.size(); ++e) {
    for (const KSection& s : elements[e].Sections) EXPECT_FLOAT_EQ(s.Depth, float(e)) << e;
  }
}

// ------------------------------------------------ settings and constants

TEST(ModelSettings, InitialValues) {
  // A model that nothing has been read into yet. Code that runs before the settings are changed
  // relies on these values.
  Model m;
  EXPECT_EQ(m.ProblemKind, 0);
  EXPECT_EQ(m.SourceProgram, 0);
  EXPECT_EQ(m.LengthUnit, 0);
  EXPECT_EQ(m.ForceUnit, 0);
  EXPECT_EQ(m.StationCount, 0);
  EXPECT_EQ(m.LoadCaseCount, 0);
  EXPECT_EQ(m.CombinationCount, 0);
  EXPECT_EQ(m.ComponentCount, 0);
  EXPECT_EQ(Model::ShellComponentCount, 14);
  EXPECT_EQ(m.DesignCode, 1);
  EXPECT_EQ(m.CombinationCode, 1);
  EXPECT_TRUE(m.CombineAllElements);
  EXPECT_TRUE(m.ReadFramesSwitch);
  EXPECT_FALSE(m.ReadShellsSwitch);
  EXPECT_FALSE(m.ReaderOk);
  EXPECT_FALSE(m.ForcesCombined);
  EXPECT_EQ(m.ViewFontHeight, 250);
  EXPECT_EQ(m.ViewFontName, "Arial");
  EXPECT_EQ(m.LabelTextHeight, 125);
  EXPECT_EQ(m.DrawingFontName, ".Vnarial");
  EXPECT_EQ(m.ResultSelector, 1);
  EXPECT_EQ(m.FoundationIterations, 3);
  EXPECT_FLOAT_EQ(m.FoundationTolerance, 0.01f);
  EXPECT_EQ(m.FootingSettlementMethod, 2);
  EXPECT_EQ(m.PileSettlementMethod, 1);
  EXPECT_EQ(m.MeshDivisionsX, 6);
  EXPECT_EQ(m.MeshDivisionsY, 6);
  EXPECT_EQ(m.MeshDivisionsZ, 4);
  EXPECT_EQ(m.FoundationIteration, 1);
  EXPECT_EQ(m.ExportOption, 2);
  EXPECT_EQ(m.CombinationInputMode, 1);
  EXPECT_FALSE(m.ReverseWindSwitch);
  EXPECT_TRUE(m.OptionsConfirmed);
  EXPECT_EQ(m.ReportCompanions, 1);
  EXPECT_EQ(m.CombinedColumnCount, 0);
  // The components are numbered from 1, and all 16 start switched on.
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(m.CombinedComponents[i], 1) << i;
}

TEST(ModelSettings, ComponentCountFromProblemKind) {
  const std::pair<std::uint8_t, int> cases[] = {
      {kProblemPlane, 3}, {kProblemSpace, 6}, {kProblemTruss, 3}};
  for (auto [kind, count] : cases) {
    Model m;
    m.ProblemKind = kind;
    // The count follows from the problem kind but is not updated by itself, so this has to be
    // called after the kind is set.
    SetComponentCount(m);
    EXPECT_EQ(m.ComponentCount, count) << int(kind);
  }
}

TEST(ModelSettings, SecondModelKeepsTheDesignCode) {
  Model m;
  m.DesignCode = kCode356;
  m.ReadShellsSwitch = true;
  // Settings chosen by the user outlast the clearing, so a second file is opened under the same
  // design code and switches.
  ClearModelTables(m);
  EXPECT_EQ(m.DesignCode, kCode356);
  EXPECT_TRUE(m.ReadShellsSwitch);
}

TEST(BarTables, DiameterIndexWithinATenthOfAMillimetre) {
  const std::pair<double, int> cases[] = {
      {25, 10}, {24, 0}, {6, 1}, {40, 15}, {12.05, 4}, {12.15, 0}, {0, 0}, {-8, 0}};
  // A diameter matches within a tenth of a millimetre: 12.05 is taken as 12, at index 4, and 12.15
  // is not. Index 0 means no such bar, and neither 0 nor a negative diameter matches a table
  // entry.
  for (auto [mm, index] : cases) EXPECT_EQ(FindBarDiameterIndex(mm), index) << mm;
  // The area tables share the index of the diameters. Index 10 is the 25 mm bar: 3.1416 x 2.5 x
  // 2.5 / 4 = 4.909 square centimetres.
  EXPECT_FLOAT_EQ(BarAreas[10], 4.909f);
  EXPECT_EQ(BarSpacings[1], 50);
  EXPECT_EQ(BarSpacings[30], 400);
}

TEST(LoadCaseTypes, KeywordsNamesAndCodes) {
  const struct {
    int code;
    const char* keyword;
    const char* name;
  } cases[] = {
      {0, "", "Không tên"},
      {1, "TT", "Tĩnh tải"},
      {4, "GX1", "Gió phương X+"},
      {20, "DDZ", "ĐĐ phương Z^"},
      {21, "THT", "Tổ hợp tải"},
      {24, "THAMD1", "T=>  Cầu trục 1"},
      {29, "THAMA2", "T<=  Cầu trục 2"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(LoadCaseTypeKeyword(c.code), c.keyword);
    EXPECT_STREQ(LoadCaseTypeName(c.code), c.name);
    // Code 0 is left out because its keyword is empty, and empty text reads back as -1, not as 0.
    if (c.code > 0) {
      EXPECT_EQ(LoadCaseTypeFromKeyword(c.keyword), c.code);
    }
  }
  EXPECT_EQ(LoadCaseTypeFromKeyword(""), -1);
  // Keywords are matched whole and with their letter case: tt is not TT, and GX is not enough for
  // GX1.
  EXPECT_EQ(LoadCaseTypeFromKeyword("tt"), -1);
  EXPECT_EQ(LoadCaseTypeFromKeyword("GX"), -1);
  // A code outside the table gives empty text and not a null pointer, so the result can be printed
  // directly.
  EXPECT_STREQ(LoadCaseTypeName(30), "");
  EXPECT_STREQ(LoadCaseTypeKeyword(-1), "");
}

TEST(DesignSettings, CopiedWholeToTheSelectedRecords) {
  Kpt from;
  from.CoverA1 = 0.04f;
  from.ConcreteGrade = 6;
  from.MinSteelRatio = 0.0005f;
  from.SteelModulus = 2.1e7f;
  from.LengthFactorX = 0.7f;
  Kpt to = Element(42);
  to.Length = 3;
  to.Selected = 1;
  // Copies the design settings and leaves alone what makes the record this particular element.
  // Copying the whole record would give two elements the same number.
  CopyElementDesignSettings(from, to);
  EXPECT_EQ(to.CoverA1, 0.04f);
  EXPECT_EQ(to.ConcreteGrade, 6);
  EXPECT_EQ(to.MinSteelRatio, 0.0005f);
  EXPECT_EQ(to.SteelModulus, 2.1e7f);
  EXPECT_EQ(to.LengthFactorX, 0.7f);
  // Identity and geometry stay the element's own.
  EXPECT_EQ(to.Number, 42u);
  EXPECT_EQ(to.Length, 3.0f);
  EXPECT_EQ(to.Selected, 1);

  KShell sfrom;
  sfrom.BarDiameter1 = 8;
  sfrom.BarValue2 = 5;
  sfrom.StirrupLegs = 2;
  KShell sto = Shell(7);
  CopyShellDesignSettings(sfrom, sto);
  EXPECT_EQ(sto.BarDiameter1, 8);
  EXPECT_EQ(sto.BarValue2, 5);
  EXPECT_EQ(sto.StirrupLegs, 2);
  EXPECT_EQ(sto.Number, 7u);
}

TEST(ReturnUnsetValue, KeepsTheTrialSectionsThicknesses) {
  KSection s;
  s.WebThicknessC = 0.008f;
  s.FlangeThicknessC = 0.012f;
  // The selector 0 asks for the web and 1 for the flange. Both sides are the same float widened to
  // double, so no rounding comes between them.
  EXPECT_DOUBLE_EQ(ReturnUnsetValue(s, 0), s.WebThicknessC);
  EXPECT_DOUBLE_EQ(ReturnUnsetValue(s, 1), s.FlangeThicknessC);
}

TEST(GlobalModel, OneInstance) {
  // Two calls must give the same object, so a change made through one reference is seen through
  // the other.
  EXPECT_EQ(&GlobalModel(), &GlobalModel());
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

TEST(ModelLookups, TableStartedAgainWithoutClearingIsNoticed) {
  Model model;
  for (std::uint32_t n : {1u, 2u, 3u}) model.AppendNode(Joint(n));
  EXPECT_TRUE(FindNodeIndex(model, 2).found);
  // A second reading into the same model, without the opening's clearing.
  StartTable(model.Nodes);
  // Four joints follow where three stood, so by size alone the table looks as if one joint had
  // been appended. The index has to find out that the earlier positions changed too.
  for (std::uint32_t n : {7u, 8u, 9u, 10u}) model.AppendNode(Joint(n));
  EXPECT_EQ(FindNodeIndex(model, 8).index, 2u);
  EXPECT_TRUE(FindNodeIndex(model, 8).found);
  EXPECT_FALSE(FindNodeIndex(model, 2).found);
  // The old number 2 is gone, and the miss reports one past the four new joints.
  EXPECT_EQ(FindNodeIndex(model, 2).index, 5u);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

TEST(DesignSettings, ColumnLengthFactorFromEndConditions) {
  // Letter pairs name the end conditions and are read without regard to case or surrounding
  // spaces; a plain number is taken as the factor itself. Anything else gives 1, and so does 1,5,
  // because the decimal mark is a point.
  const std::pair<const char*, float> cases[] = {
      {"N-N", 0.5f}, {"K-K", 1.0f}, {"N-TD", 2.0f}, {"N-K", 0.7f},
      {" n-k ", 0.7f}, {"1.5", 1.5f}, {"0.85", 0.85f}, {"abc", 1.0f}, {"", 1.0f},
      {"1,5", 1.0f}};
  for (auto [text, factor] : cases) {
    EXPECT_FLOAT_EQ(ColumnLengthFactor(text), factor) << text;
  }
}

TEST(DesignSettings, RulesPutReadValuesInRange) {
  struct Case {
    const char* name;
    float factor, legs, stirrup, tension, compression, minBar, maxBar;
    float wantFactor, wantLegs, wantStirrup, wantTension, wantCompression;
    int wantMinIndex, wantMaxIndex, wantStirrupIndex;
  };
  // Values of 0 or below are replaced: factor 1, 2 legs, 6 mm stirrups, slenderness 400 and 120.
  // Seven legs also become 2, while 6 are kept. A slenderness of 0.0001 still counts as unset and
  // 0.00011 does not. The 24 mm bar is in no table, so its index becomes 1 and not 0.
  const Case cases[] = {
      {"zeroesGetDefaults", 0, 0, 0, 0, 0, 12, 25, 1, 2, 6, 400, 120, 4, 10, 1},
      {"negativeFactor", -0.5f, 3, 8, 300, 100, 16, 24, 1, 3, 8, 300, 100, 6, 1, 2},
      {"keptWhenGood", 0.85f, 6, 10, 250, 150, 14, 40, 0.85f, 6, 10, 250, 150, 5, 15, 3},
      {"sevenLegs", 1, 7, 6, 0.0001f, 0.00011f, 12, 12, 1, 2, 6, 400, 0.00011f, 4, 4, 1},
  };
  for (const Case& c : cases) {
    Kpt e;
    e.ConcreteFactor = c.factor;
    // A value that must disappear: the second factor is set equal to the corrected first one,
    // whatever it held before.
    e.ConcreteFactor2 = 99;
    e.StirrupLegs = static_cast<std::uint8_t>(c.legs);
    e.StirrupDiameter = c.stirrup;
    e.TensionSlenderness = c.tension;
    e.CompressionSlenderness = c.compression;
    e.MinBarDiameter = c.minBar;
    e.MaxBarDiameter = c.maxBar;
    ApplyDesignSettingRules(e);
    EXPECT_FLOAT_EQ(e.ConcreteFactor, c.wantFactor) << c.name;
    EXPECT_FLOAT_EQ(e.ConcreteFactor2, c.wantFactor) << c.name;
    EXPECT_EQ(e.StirrupLegs, c.wantLegs) << c.name;
    EXPECT_FLOAT_EQ(e.StirrupDiameter, c.wantStirrup) << c.name;
    EXPECT_FLOAT_EQ(e.TensionSlenderness, c.wantTension) << c.name;
    EXPECT_FLOAT_EQ(e.CompressionSlenderness, c.wantCompression) << c.name;
    EXPECT_EQ(e.MinBarIndex, c.wantMinIndex) << c.name;
    EXPECT_EQ(e.MaxBarIndex, c.wantMaxIndex) << c.name;
    EXPECT_EQ(e.StirrupIndex, c.wantStirrupIndex) << c.name;
  }

  KShell s;
  // Shells follow the same defaults for the factor and the stirrups.
  s.ConcreteFactor = 0;
  s.StirrupLegs = 0;
  ApplyDesignSettingRules(s);
  EXPECT_EQ(s.ConcreteFactor, 1.0f);
  EXPECT_EQ(s.ConcreteFactor2, 1.0f);
  EXPECT_EQ(s.StirrupLegs, 2);
  EXPECT_EQ(s.StirrupDiameter, 6.0f);
}

TEST(DesignSettings, AppliedToTheSelectedElementsOnly) {
  Model model;
  for (std::uint32_t n : {1u, 2u, 3u}) model.AppendElement(Element(n));
  model.Elements[1].Selected = 1;
  model.Elements[3].Selected = 1;
  model.Elements[2].CoverA1 = 0.02f;
  model.ElementBuffer.CoverA1 = 0.05f;
  model.ElementBuffer.ConcreteGrade = 3;
  // Returns the number of elements changed, here the two selected. They also receive the member
  // and design kinds passed in, which do not come from the buffer.
  EXPECT_EQ(ApplyElementDesignData(model, kMemberBeam, kDesignConcrete, kConcreteBeamFields), 2u);
  for (std::size_t i : {1u, 3u}) {
    EXPECT_EQ(model.Elements[i].CoverA1, 0.05f);
    EXPECT_EQ(model.Elements[i].ConcreteGrade, 3);
    EXPECT_EQ(model.Elements[i].MemberKind, kMemberBeam);
    EXPECT_EQ(model.Elements[i].DesignKind, kDesignConcrete);
    // The selection is cleared as part of applying, so the next command does not change the same
    // elements again.
    EXPECT_EQ(model.Elements[i].Selected, 0);
  }
  EXPECT_EQ(model.Elements[2].CoverA1, 0.02f);
  EXPECT_EQ(model.Elements[2].MemberKind, kMemberNone);

  for (std::uint32_t n : {1u, 2u}) model.AppendShell(Shell(n));
  model.Shells[2].Selected = 1;
  model.ShellBuffer.BarDiameter1 = 10;
  EXPECT_EQ(ApplyShellDesignData(model, kShellSlab), 1u);
  EXPECT_EQ(model.Shells[2].BarDiameter1, 10);
  EXPECT_EQ(model.Shells[2].ShellKind, kShellSlab);
  // Shells have their own mark for having design data. It is set by this command and stays 0 for
  // the shell that was not selected.
  EXPECT_EQ(model.Shells[2].HasDesignData, 1);
  EXPECT_EQ(model.Shells[2].Selected, 0);
  EXPECT_EQ(model.Shells[1].HasDesignData, 0);
}

// Each command's field set, against a buffer whose every setting differs
// from the member's: x = taken from the buffer, . = the member's own value
// stays. Columns: concrete beam, concrete column, steel member.
TEST(DesignSettings, EachCommandCopiesExactlyItsFieldTable) {
  struct Row {
    const char* name;
    // A row uses one of the two member pointers, float or byte, and leaves the other null; the
    // loops below choose by that.
    float Kpt::*f;
    std::uint8_t Kpt::*b;
    const char* copied;  // beam, column, steel
  };
  const Row rows[] = {
      {"CoverA1", &Kpt::CoverA1, nullptr, "xx."},
      {"CoverA2", &Kpt::CoverA2, nullptr, "xx."},
      {"StirrupDiameter", &Kpt::StirrupDiameter, nullptr, "xx."},
      {"ConcreteFactor", &Kpt::ConcreteFactor, nullptr, "xx."},
      {"ConcreteFactor2", &Kpt::ConcreteFactor2, nullptr, "xx."},
      {"MainSteelGroup", nullptr, &Kpt::MainSteelGroup, "xx."},
      {"StirrupSteelGroup", nullptr, &Kpt::StirrupSteelGroup, "xx."},
      {"ConcreteGrade", nullptr, &Kpt::ConcreteGrade, "xx."},
      {"MinSteelRatio", &Kpt::MinSteelRatio, nullptr, "xx."},
      {"MinBarDiameter", &Kpt::MinBarDiameter, nullptr, "xx."},
      {"MaxBarDiameter", &Kpt::MaxBarDiameter, nullptr, "xx."},
      {"StirrupLegs", nullptr, &Kpt::StirrupLegs, "xx."},
      {"MinBarIndex", nullptr, &Kpt::MinBarIndex, "xx."},
      {"MaxBarIndex", nullptr, &Kpt::MaxBarIndex, "xx."},
      {"StirrupIndex", nullptr, &Kpt::StirrupIndex, "x.."},
      {"BarArrangement", nullptr, &Kpt::BarArrangement, ".x."},
      {"LengthFactorX", &Kpt::LengthFactorX, nullptr, "xxx"},
      {"LengthFactorY", &Kpt::LengthFactorY, nullptr, "..x"},
      {"TensionSlenderness", &Kpt::TensionSlenderness, nullptr, ".xx"},
      {"CompressionSlenderness", &Kpt::CompressionSlenderness, nullptr, ".xx"},
      {"SteelFactor", &Kpt::SteelFactor, nullptr, "..x"},
      {"SteelStrength", &Kpt::SteelStrength, nullptr, "..x"},
      {"SteelShearStrength", &Kpt::SteelShearStrength, nullptr, "..x"},
      {"SteelModulus", &Kpt::SteelModulus, nullptr, "..x"},
  };
  // The order has to match the three letters in each row's copied text, since c indexes both.
  const unsigned sets[] = {kConcreteBeamFields, kConcreteColumnFields, kSteelMemberFields};
  for (int c = 0; c < 3; ++c) {
    Model model;
    model.AppendElement(Element(1));
    Kpt& e = model.Elements[1];
    Kpt& buffer = model.ElementBuffer;
    for (const Row& r : rows) {
      // The element starts with 7 everywhere and the buffer with 3, so any setting shows
      // afterwards where its value came from.
      if (r.f) e.*r.f = 7, buffer.*r.f = 3;
      else e.*r.b = 7, buffer.*r.b = 3;
    }
    e.Selected = 1;
    // The member and design kinds are the same for all three sets, so the differences in the
    // result come from the field set alone.
    ApplyElementDesignData(model, kMemberBeam, kDesignConcrete, sets[c]);
    for (const Row& r : rows) {
      const double got = r.f ? double(e.*r.f) : double(e.*r.b);
      EXPECT_EQ(got, r.copied[c] == 'x' ? 3.0 : 7.0) << r.name << " in set " << c;
    }
  }
}

// Three of eight elements selected (2, 5, 8): the bar reads 100 x 2/8 = 25,
// 62.5 rounded to 63, and 100; unselected elements report nothing.
TEST(DesignSettings, CopyingReportsItsShareOfTheTable) {
  Model model;
  for (std::uint32_t n = 1; n <= 8; ++n) model.AppendElement(Element(n));
  for (std::size_t i : {2u, 5u, 8u}) model.Elements[i].Selected = 1;
  std::vector<int> steps;
  // The callback receives the position of the element just copied as a percentage of the whole
  // table, not of the selection.
  ApplyElementDesignData(model, kMemberColumn, kDesignConcrete, kConcreteColumnFields,
                         [&](int p) { steps.push_back(p); });
  EXPECT_EQ(steps, (std::vector<int>{25, 63, 100}));
  for (std::uint32_t n = 1; n <= 3; ++n) model.AppendShell(Shell(n));
  model.Shells[1].Selected = 1;
  steps.clear();
  ApplyShellDesignData(model, kShellWall, [&](int p) { steps.push_back(p); });
  // Shell 1 of 3 gives 33.3, reported as 33. The bar does not reach 100 when the last record is
  // not selected.
  EXPECT_EQ(steps, (std::vector<int>{33}));
}

TEST(DesignSettings, ElementsParallelToAnAxis) {
  Model model;
  // The joints get no number: JointI and JointJ below are positions in the joint table, not joint
  // numbers.
  auto joint = [](float x, float y, float z) {
    KNode n;
    n.X = x;
    n.Y = y;
    n.Z = z;
    return n;
  };
  model.AppendNode(joint(0, 0, 0));
  model.AppendNode(joint(5, 0.0005f, 0));   // along X within a thousandth
  model.AppendNode(joint(0, 0, 3));         // along Z
  model.AppendNode(joint(4, 3, 0));         // oblique
  model.AppendNode(joint(0, 0.002f, 3));    // off Z by more
  struct Case {
    std::uint32_t i, j;
    bool x, y, z;
  };
  // An element is parallel to an axis when its ends differ by no more than a thousandth in the
  // other two directions. Joint 5 is 0.002 off in Y, so 1-5 is parallel to nothing. An element
  // from a joint to itself has no difference at all and counts as parallel to all three axes.
  const Case cases[] = {
      {1, 2, true, false, false},
      {1, 3, false, false, true},
      {1, 4, false, false, false},
      {1, 5, false, false, false},
      {1, 1, true, true, true},
      {1, 9, false, false, false},  // an end outside the table
  };
  for (const Case& c : cases) {
    Kpt e;
    e.JointI = c.i;
    e.JointJ = c.j;
    // The axis is given as 1, 2 or 3 for X, Y or Z, and all three are asked for so that a wrong
    // second match is seen too.
    EXPECT_EQ(ElementParallelToAxis(model, e, 1), c.x) << c.i << "-" << c.j;
    EXPECT_EQ(ElementParallelToAxis(model, e, 2), c.y) << c.i << "-" << c.j;
    EXPECT_EQ(ElementParallelToAxis(model, e, 3), c.z) << c.i << "-" << c.j;
  }
}

}  // namespace
}  // namespace zeb
