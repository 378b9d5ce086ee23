#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/model_selection.h"
#include "core/notice.h"
#include "model_fixture.h"

namespace zeb {
namespace {

using testing_support::ModelBuilder;

// Bars numbered 1..10 in millimetres: odd numbers along X, 2 and 4 along Y,
// 6 and 8 along Z, 10 a zero-length bar, 3 almost along X; bar 7 is hidden.
// Plates: 21 a slab (counter-clockwise), 22 a clockwise slab, 23 a wall in
// XZ, 24 a wall in YZ, 25 with its first three corners on a line, 26 a
// hidden slab.
struct Fixture {
  Fixture() {
    const float ends[11][6] = {{},
                               {0, 0, 0, 6000, 0, 0},
                               {0, 0, 0, 0, 6000, 0},
                               {0, 0, 0, 6000, 5, 0},  // 5 mm off X
                               {0, 0, 0, 0, 4000, 3000},
                               {0, 0, 3000, 6000, 0, 3000},
                               {0, 0, 0, 0, 0, 3000},
                               {6000, 0, 3000, 9000, 0, 3000},
                               {0, 6000, 0, 0, 6000, 3000},
                               {0, 6000, 3000, 6000, 6000, 3000},
                               {5, 5, 5, 5, 5, 5}};
    for (int i = 1; i <= 10; ++i) {
      const float* e = ends[i];
      b.Bar(static_cast<std::uint32_t>(i), e[0], e[1], e[2], e[3], e[4], e[5]);
    }
    b.Shell(21, {{{0, 0, 3000}}, {{6000, 0, 3000}}, {{6000, 6000, 3000}}, {{0, 6000, 3000}}});
    b.Shell(22, {{{0, 0, 0}}, {{0, 6000, 0}}, {{6000, 6000, 0}}, {{6000, 0, 0}}});
    b.Shell(23, {{{0, 0, 0}}, {{6000, 0, 0}}, {{6000, 0, 3000}}, {{0, 0, 3000}}});
    b.Shell(24, {{{0, 0, 0}}, {{0, 6000, 0}}, {{0, 6000, 3000}}});
    b.Shell(25, {{{0, 0, 0}}, {{1000, 0, 0}}, {{2000, 0, 0}}, {{2000, 1000, 0}}});
    b.Shell(26, {{{0, 0, 6000}}, {{6000, 0, 6000}}, {{6000, 6000, 6000}}});
    model().Elements[7].HiddenByRegion = 1;
    model().Shells[6].HiddenByRegion = 1;
    Redraw();
  }
  Model& model() { return b.model; }
  void Redraw() { DrawModelView(doc, b.model); }

  std::vector<int> SelectedBars() {
    std::vector<int> out;
    for (std::size_t i = 1; i <= model().ElementCount(); ++i)
      if (model().Elements[i].Selected) out.push_back(static_cast<int>(model().Elements[i].Number));
    return out;
  }
  std::vector<int> SelectedPlates() {
    std::vector<int> out;
    for (std::size_t i = 1; i <= model().ShellCount(); ++i)
      if (model().Shells[i].Selected) out.push_back(static_cast<int>(model().Shells[i].Number));
    return out;
  }
  // Every shown figure's colour says whether its record is selected.
  void ExpectColoursFollowFlags(const std::string& what) {
    for (int p = 0; p < model().ElementEntityCount; ++p) {
      const CadEntity& e = doc.At(p);
      const FigureRecord r = RecordOfFigure(e, model());
      const bool bar = r.kind == FigureKind::Bar;
      const bool selected = bar ? model().Elements[r.position].Selected : model().Shells[r.position].Selected;
      EXPECT_EQ(e.color, selected ? 3 : bar ? 2 : 1) << what << " figure " << p;
    }
  }
  // Handles of the figures of the given bars and plates (by number).
  std::vector<CadRef> Figures(std::vector<int> bars, std::vector<int> plates) {
    std::vector<CadRef> out;
    for (int p = 0; p < model().ElementEntityCount; ++p) {
      const FigureRecord r = RecordOfFigure(doc.At(p), model());
      const int number = static_cast<int>(r.kind == FigureKind::Bar ? model().Elements[r.position].Number
                                                                    : model().Shells[r.position].Number);
      const auto& list = r.kind == FigureKind::Bar ? bars : plates;
      if (std::find(list.begin(), list.end(), number) != list.end()) out.push_back(doc.At(p).handle);
    }
    return out;
  }

  ModelBuilder b{kLengthMm};
  CadDocument doc;
};

using Ints = std::vector<int>;

TEST(Selection, FiguresLeadBackToTheirRecords) {
  Model model;
  model.Elements.resize(4);
  model.Shells.resize(2);
  struct Case {
    const char* name;
    double value;
    FigureKind kind;
    std::size_t position;
  };
  const Case cases[] = {{"FRAME", 3, FigureKind::Bar, 3}, {"SHELL", 1, FigureKind::Plate, 1},
                        {"FRAME", 4, FigureKind::None, 0}, {"SHELL", 0, FigureKind::None, 0},
                        {"frame", 1, FigureKind::None, 0}, {"FRAME_LABEL_DAM", 1, FigureKind::None, 0}};
  for (const Case& c : cases) {
    CadEntity e;
    AddXProperty(e, c.name, kXInt32, c.value);
    const FigureRecord r = RecordOfFigure(e, model);
    EXPECT_EQ(r.kind, c.kind) << c.name << c.value;
    EXPECT_EQ(r.position, c.position) << c.name << c.value;
  }
  EXPECT_EQ(RecordOfFigure(CadEntity{}, model).kind, FigureKind::None);
}

TEST(Selection, BarsParallelToAnAxis) {
  struct Case {
    int axis;
    Ints bars;
  };
  // Bar 3 runs 5 mm off X; bar 10 has no length and is parallel to every
  // axis; hidden bar 7 cannot be selected.
  const Case cases[] = {{1, {1, 5, 9, 10}}, {2, {2, 10}}, {3, {6, 8, 10}}};
  for (const Case& c : cases) {
    Fixture f;
    SelectBarsParallel(f.doc, f.model(), c.axis, true);
    EXPECT_EQ(f.SelectedBars(), c.bars) << c.axis;
    EXPECT_TRUE(f.SelectedPlates().empty());
    f.ExpectColoursFollowFlags("axis " + std::to_string(c.axis));
  }
  // The selections add up; the mirror takes off only its own bars.
  Fixture f;
  SelectBarsParallel(f.doc, f.model(), 1, true);
  SelectBarsParallel(f.doc, f.model(), 3, true);
  EXPECT_EQ(f.SelectedBars(), (Ints{1, 5, 6, 8, 9, 10}));
  SelectBarsParallel(f.doc, f.model(), 3, false);
  EXPECT_EQ(f.SelectedBars(), (Ints{1, 5, 9}));
  f.ExpectColoursFollowFlags("after unselecting Z");
}

TEST(Selection, ByName) {
  struct Case {
    NameRange range;
    Ints bars;
  };
  const Case cases[] = {
      {{3, 9, 3}, {3, 6, 9}},
      {{9, 3, 1}, {}},
      {{12, 12, 1}, {}},
      {{5, 9, 2}, {5, 9}},  // 7 is hidden
      {{2, 2, 1}, {2}},
      {{-4, 100, 7}, {3, 10}},
      {{1, 10, 100}, {1}},
  };
  for (const Case& c : cases) {
    Fixture f;
    SelectByName(f.doc, f.model(), FigureKind::Bar, c.range, true);
    EXPECT_EQ(f.SelectedBars(), c.bars) << c.range.first << ".." << c.range.last << " by " << c.range.step;
    f.ExpectColoursFollowFlags("by name");
  }
  Fixture f;
  SelectByName(f.doc, f.model(), FigureKind::Plate, {21, 26, 2}, true);
  EXPECT_EQ(f.SelectedPlates(), (Ints{21, 23, 25}));
  SelectByName(f.doc, f.model(), FigureKind::Plate, {23, 23, 1}, false);
  EXPECT_EQ(f.SelectedPlates(), (Ints{21, 25}));
  EXPECT_TRUE(f.SelectedBars().empty());
}

TEST(Selection, NameRangeMatchesWithoutSearching) {
  // A step below 1 would make a stepping search endless; it matches nothing.
  EXPECT_FALSE(InNameRange({1, 10, 0}, 1));
  EXPECT_FALSE(InNameRange({1, 10, -1}, 5));
  EXPECT_TRUE(InNameRange({-2147483647 - 1, 2147483647, 1}, 7));
  EXPECT_FALSE(InNameRange({0, 2147483647, 2}, 4294967295LL));  // past the last
  EXPECT_TRUE(InNameRange({1, 2147483647, 2147483646}, 2147483647));
}

TEST(Selection, ReadsTheNameDialogAndRefusesWrongValues) {
  struct Case {
    const char* first;
    const char* last;
    const char* step;
    int bad;
    const char* notice;
    NameRange range;
  };
  const Case cases[] = {
      {"3", "9", "3", 0, nullptr, {3, 9, 3}},
      {" 12 ", "12", "1", 0, nullptr, {12, 12, 1}},
      {"-4", "+8", "2", 0, nullptr, {-4, 8, 2}},
      {"a", "9", "1", 1, "Sai kiểu dữ liệu tên bắt đầu.", {}},
      {"", "9", "1", 1, "Sai kiểu dữ liệu tên bắt đầu.", {}},
      {"3", "9.5", "1", 2, "Sai kiểu dữ liệu tên kết thúc.", {}},
      {"3", "9", "0", 3, "Sai kiểu dữ liệu bước nhảy.", {}},
      {"3", "9", "-2", 3, "Sai kiểu dữ liệu bước nhảy.", {}},
      {"3", "9", "", 3, "Sai kiểu dữ liệu bước nhảy.", {}},
      {"3", "99999999999", "1", 2, "Sai kiểu dữ liệu tên kết thúc.", {}},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    NameRange range{77, 78, 79};
    EXPECT_EQ(ReadNameRange(c.first, c.last, c.step, range), c.bad) << c.first << "/" << c.last << "/" << c.step;
    if (c.bad) {
      EXPECT_EQ(notices.notices, std::vector<std::string>{c.notice});
      EXPECT_EQ(range.first, 77);  // nothing stored
    } else {
      EXPECT_TRUE(notices.notices.empty());
      EXPECT_EQ(range.first, c.range.first);
      EXPECT_EQ(range.last, c.range.last);
      EXPECT_EQ(range.step, c.range.step);
    }
  }
}

TEST(Selection, InvertTwiceRestoresAndHiddenBarsKeepTheirFlags) {
  Fixture f;
  f.model().Elements[7].Selected = 1;  // hidden and selected
  SelectByName(f.doc, f.model(), FigureKind::Bar, {1, 3, 1}, true);
  InvertSelection(f.doc, f.model(), FigureKind::Bar);
  EXPECT_EQ(f.SelectedBars(), (Ints{4, 5, 6, 7, 8, 9, 10}));
  f.ExpectColoursFollowFlags("inverted");
  InvertSelection(f.doc, f.model(), FigureKind::Bar);
  EXPECT_EQ(f.SelectedBars(), (Ints{1, 2, 3, 7}));
  f.ExpectColoursFollowFlags("inverted twice");
  InvertSelection(f.doc, f.model(), FigureKind::Plate);
  EXPECT_EQ(f.SelectedPlates(), (Ints{21, 22, 23, 24, 25}));
  f.ExpectColoursFollowFlags("plates inverted");
}

TEST(Selection, AfterARedrawTheFlagsStayAndInvertClearsThem) {
  Fixture f;
  SelectByName(f.doc, f.model(), FigureKind::Bar, {1, 2, 1}, true);
  f.Redraw();
  EXPECT_EQ(f.doc.At(0).color, 2);  // drawn plain, still selected
  EXPECT_EQ(f.SelectedBars(), (Ints{1, 2}));
  InvertSelection(f.doc, f.model(), FigureKind::Bar);
  EXPECT_EQ(f.doc.At(0).color, 2);
  EXPECT_EQ(f.doc.At(1).color, 2);
  EXPECT_EQ(f.doc.At(2).color, 3);
  EXPECT_EQ(f.SelectedBars(), (Ints{3, 4, 5, 6, 8, 9, 10}));
}

TEST(Selection, AllAndItsMirror) {
  Fixture f;
  SelectAll(f.doc, f.model(), FigureKind::Bar, true);
  EXPECT_EQ(f.SelectedBars(), (Ints{1, 2, 3, 4, 5, 6, 8, 9, 10}));
  EXPECT_TRUE(f.SelectedPlates().empty());
  SelectAll(f.doc, f.model(), FigureKind::Plate, true);
  EXPECT_EQ(f.SelectedPlates(), (Ints{21, 22, 23, 24, 25}));
  f.ExpectColoursFollowFlags("all");
  SelectAll(f.doc, f.model(), FigureKind::Bar, false);
  EXPECT_TRUE(f.SelectedBars().empty());
  EXPECT_EQ(f.SelectedPlates(), (Ints{21, 22, 23, 24, 25}));
  SelectAll(f.doc, f.model(), FigureKind::Plate, false);
  EXPECT_TRUE(f.SelectedPlates().empty());
  f.ExpectColoursFollowFlags("none");
}

// Every bar and plate carries design data; bars 2, 5 and the hidden 7 and
// plates 22 and the hidden 26 are selected. Only the shown selected ones
// lose it, stay selected and take the plain colour; their other settings
// stay.
TEST(Selection, DeleteDesignDataTouchesOnlyTheShownSelectedMembers) {
  Fixture f;
  Model& m = f.model();
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    m.Elements[i].MemberKind = kMemberBeam;
    m.Elements[i].DesignKind = kDesignConcrete;
    m.Elements[i].CoverA1 = 0.03f;
  }
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) m.Shells[i].ShellKind = kShellSlab;
  for (std::size_t i : {2u, 5u, 7u}) m.Elements[i].Selected = 1;
  for (std::size_t i : {2u, 6u}) m.Shells[i].Selected = 1;
  f.Redraw();
  std::vector<int> steps;
  DeleteDesignData(f.doc, m, [&](int v) { steps.push_back(v); });
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    EXPECT_EQ(m.Elements[i].MemberKind, i == 2 || i == 5 ? kMemberNone : kMemberBeam) << i;
    EXPECT_EQ(m.Elements[i].DesignKind, kDesignConcrete) << i;
    EXPECT_EQ(m.Elements[i].CoverA1, 0.03f) << i;
  }
  for (std::size_t i = 1; i <= m.ShellCount(); ++i)
    EXPECT_EQ(m.Shells[i].ShellKind, i == 2 ? kShellNone : kShellSlab) << i;
  EXPECT_EQ(f.SelectedBars(), (Ints{2, 5, 7}));
  EXPECT_EQ(f.SelectedPlates(), (Ints{22, 26}));
  for (int p = 0; p < m.ElementEntityCount; ++p) {
    const FigureRecord r = RecordOfFigure(f.doc.At(p), m);
    const bool bar = r.kind == FigureKind::Bar;
    const int number = static_cast<int>(bar ? m.Elements[r.position].Number : m.Shells[r.position].Number);
    const bool cleared = number == 2 || number == 5 || number == 22;
    if (cleared) {
      EXPECT_EQ(f.doc.At(p).color, bar ? 2 : 1) << number;
    }
  }
  // 14 figures (9 shown bars, 5 shown plates): the last step is 100, then 0.
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[steps.size() - 2], 100);
  EXPECT_EQ(steps.back(), 0);
}

TEST(Selection, PlatesByPlane) {
  struct Case {
    PlatePlane plane;
    Ints plates;
  };
  // A plate is taken by the plane it lies in: the clockwise slab 22 as the
  // anticlockwise 21, and 25, whose first three corners lie on a line but
  // whose fourth spans the XY plane with them; hidden plate 26 keeps the
  // flag it had.
  const Case cases[] = {{PlatePlane::XY, {21, 22, 25, 26}}, {PlatePlane::ParallelZ, {23, 24, 26}}};
  for (const Case& c : cases) {
    Fixture f;
    SelectAll(f.doc, f.model(), FigureKind::Bar, true);
    f.model().Elements[7].Selected = 1;
    f.model().Shells[6].Selected = 1;
    f.model().Shells[2].Selected = 1;
    SelectPlatesByPlane(f.doc, f.model(), c.plane, true);
    EXPECT_EQ(f.SelectedPlates(), c.plates);
    EXPECT_TRUE(f.SelectedBars().empty()) << "every bar is unselected, hidden ones too";
    f.ExpectColoursFollowFlags("plates by plane");
  }
  // The mirror takes off the shown plates that pass and leaves the bars.
  Fixture f;
  SelectAll(f.doc, f.model(), FigureKind::Plate, true);
  SelectByName(f.doc, f.model(), FigureKind::Bar, {1, 1, 1}, true);
  SelectPlatesByPlane(f.doc, f.model(), PlatePlane::ParallelZ, false);
  EXPECT_EQ(f.SelectedPlates(), (Ints{21, 22, 25}));
  EXPECT_EQ(f.SelectedBars(), (Ints{1}));
  f.ExpectColoursFollowFlags("plates unselected by plane");
}

TEST(Selection, PickingBarsUnselectsPlatesAndAddsToTheBars) {
  Fixture f;
  SelectAll(f.doc, f.model(), FigureKind::Plate, true);
  SelectByName(f.doc, f.model(), FigureKind::Bar, {9, 9, 1}, true);
  // What the command does before the user picks.
  UnselectShown(f.doc, f.model(), FigureKind::Plate);
  // The pick caught bars, plates and a label.
  std::vector<CadRef> picked = f.Figures({1, 2}, {21});
  CadEntity label = CadText("x", {}, 10);
  picked.push_back(f.doc.Add(label));
  SelectPicked(f.doc, f.model(), FigureKind::Bar, picked, true);
  EXPECT_EQ(f.SelectedBars(), (Ints{1, 2, 9}));
  EXPECT_TRUE(f.SelectedPlates().empty());
  f.ExpectColoursFollowFlags("picked bars");
  // Plates by picking, the other way round.
  UnselectShown(f.doc, f.model(), FigureKind::Bar);
  SelectPicked(f.doc, f.model(), FigureKind::Plate, f.Figures({3}, {22, 23}), true);
  EXPECT_TRUE(f.SelectedBars().empty());
  EXPECT_EQ(f.SelectedPlates(), (Ints{22, 23}));
  // Unselecting bars by picking takes off only the bars: a plate caught in
  // the same window stays selected.
  SelectAll(f.doc, f.model(), FigureKind::Bar, true);
  SelectPicked(f.doc, f.model(), FigureKind::Bar, f.Figures({4, 5}, {22}), false);
  EXPECT_EQ(f.SelectedBars(), (Ints{1, 2, 3, 6, 8, 9, 10}));
  EXPECT_EQ(f.SelectedPlates(), (Ints{22, 23}));
  f.ExpectColoursFollowFlags("unpicked");
}

TEST(Selection, PickedBarsForTheMemberReportsLeaveOutShellsAndOtherEntities) {
  Fixture f;
  std::vector<CadRef> picked = f.Figures({2, 5}, {21});
  CadEntity label = CadText("x", {}, 10);
  picked.push_back(f.doc.Add(label));
  picked.push_back(f.Figures({2}, {})[0]);  // picked twice: listed once
  const std::vector<std::size_t> elements = SelectPickedBars(f.doc, f.model(), picked);
  Ints numbers;
  for (std::size_t i : elements) numbers.push_back(static_cast<int>(f.model().Elements[i].Number));
  EXPECT_EQ(numbers, (Ints{2, 5}));
  EXPECT_EQ(f.SelectedBars(), (Ints{2, 5}));
  EXPECT_TRUE(f.SelectedPlates().empty());
  f.ExpectColoursFollowFlags("picked for a report");
}

TEST(Selection, AStaleFigureIsIgnored) {
  Fixture f;
  // The model was replaced by a smaller one without a redraw.
  f.model().Elements.resize(3);
  f.model().Shells.clear();
  SelectAll(f.doc, f.model(), FigureKind::Bar, true);
  SelectAll(f.doc, f.model(), FigureKind::Plate, true);
  EXPECT_EQ(f.SelectedBars(), (Ints{1, 2}));
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// The unselect commands on everything selected first, hidden bar 7 and
// hidden plate 26 included: each takes off only what its test passes, and
// the hidden records keep their flags since they have no figure.
TEST(Unselect, EachCommandTakesOffOnlyWhatItsTestPasses) {
  struct Case {
    const char* command;
    std::function<void(Fixture&)> run;
    Ints bars, plates;
  };
  const Case cases[] = {
      // Sloping bar 4 (0,0,0 to 0,4000,3000) stays under every axis.
      {"X", [](Fixture& f) { SelectBarsParallel(f.doc, f.model(), 1, false); },
       {2, 3, 4, 6, 7, 8}, {21, 22, 23, 24, 25, 26}},
      {"Y", [](Fixture& f) { SelectBarsParallel(f.doc, f.model(), 2, false); },
       {1, 3, 4, 5, 6, 7, 8, 9}, {21, 22, 23, 24, 25, 26}},
      {"Z", [](Fixture& f) { SelectBarsParallel(f.doc, f.model(), 3, false); },
       {1, 2, 3, 4, 5, 7, 9}, {21, 22, 23, 24, 25, 26}},
      // "Tất cả thanh" takes off the plates too.
      {"all bars", [](Fixture& f) { UnselectAllFigures(f.doc, f.model()); }, {7}, {26}},
      {"all plates", [](Fixture& f) { SelectAll(f.doc, f.model(), FigureKind::Plate, false); },
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {26}},
      // Clockwise slab 22 and plate 25 lie in the XY plane as slab 21 does.
      {"plates XY", [](Fixture& f) { SelectPlatesByPlane(f.doc, f.model(), PlatePlane::XY, false); },
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {23, 24, 26}},
      {"bars 5 to 9 by 2", [](Fixture& f) { SelectByName(f.doc, f.model(), FigureKind::Bar, {5, 9, 2}, false); },
       {1, 2, 3, 4, 6, 7, 8, 10}, {21, 22, 23, 24, 25, 26}},
  };
  for (const Case& c : cases) {
    Fixture f;
    SelectAll(f.doc, f.model(), FigureKind::Bar, true);
    SelectAll(f.doc, f.model(), FigureKind::Plate, true);
    f.model().Elements[7].Selected = 1;  // hidden: no figure
    f.model().Shells[6].Selected = 1;
    c.run(f);
    EXPECT_EQ(f.SelectedBars(), c.bars) << c.command;
    EXPECT_EQ(f.SelectedPlates(), c.plates) << c.command;
    f.ExpectColoursFollowFlags(c.command);
  }
}

TEST(Unselect, NamesTenToTwentyByFiveTakeOffExactlyThoseThree) {
  ModelBuilder b;
  for (std::uint32_t n = 9; n <= 21; ++n) b.Bar(n, 0, static_cast<float>(n) * 1000, 0, 6000, static_cast<float>(n) * 1000, 0);
  CadDocument doc;
  DrawModelView(doc, b.model);
  SelectAll(doc, b.model, FigureKind::Bar, true);
  SelectByName(doc, b.model, FigureKind::Bar, {10, 20, 5}, false);
  std::vector<int> unselected;
  for (std::size_t i = 1; i <= b.model.ElementCount(); ++i)
    if (!b.model.Elements[i].Selected) unselected.push_back(static_cast<int>(b.model.Elements[i].Number));
  EXPECT_EQ(unselected, (Ints{10, 15, 20}));
}

}  // namespace
}  // namespace zeb
