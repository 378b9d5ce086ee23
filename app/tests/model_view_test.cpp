/*
 * Draws small models built in code into a CadDocument and checks the entities that come out, then
 * the view commands that work on the result. A redraw puts the lines and shell outlines at
 * positions 0 up to model.ElementEntityCount and the labels after them, so the tests split the
 * document at that count. Region and display settings change flags on the model and show in the
 * document at the next DrawModelView, whereas turning labels to a plane edits the document as it
 * stands. Records, grid lines and storeys are read from position 1. Result drawings are registered
 * outside both model and document, so the test that sets them also takes them off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "app/model_view.h"
#include "app/version_text.h"
#include "core/notice.h"
#include "model_fixture.h"

namespace zeb {
namespace {

using testing_support::ModelBuilder;
constexpr double kPi = std::numbers::pi;

// The entities of a document whose first property has the name.
std::vector<const CadEntity*> Tagged(const CadDocument& doc, const std::string& name) {
  // The whole name has to match, so "FRAME" finds bar lines but not their "FRAME_LABEL_DAM"
  // labels. The pointers lead into the document's own list and hold only until the document is
  // next changed or redrawn.
  std::vector<const CadEntity*> out;
  for (const CadEntity& e : doc.Entities())
    if (!e.xprops.empty() && e.xprops[0].name == name) out.push_back(&e);
  return out;
}

// Returns the first text entity with exactly this text, or null, which tests use to show that a
// label was left out. SmallFrame numbers its bars 11 to 15 and its shells 21 to 25, so one text
// cannot mean both a bar and a shell.
const CadEntity* LabelWithText(const CadDocument& doc, const std::string& text) {
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Text && e.text == text) return &e;
  return nullptr;
}

// The small tolerance is for normals and means that are not exact in binary, such as 5000 / 3. The
// text in what names the case in a failure, since most callers run in a loop.
void ExpectPoint(const CadPoint& p, double x, double y, double z, const std::string& what) {
  EXPECT_NEAR(p.x, x, 1e-9) << what;
  EXPECT_NEAR(p.y, y, 1e-9) << what;
  EXPECT_NEAR(p.z, z, 1e-9) << what;
}

// A small frame in metres: a column, beams along X and Y, a 1:1 rafter, a
// falling rafter, and shells: a slab, walls in XZ and YZ, an inclined plate
// and a triangle.
ModelBuilder SmallFrame() {
  ModelBuilder b(kLengthM);
  // Positions start at 1 and differ from the numbers: bar 11 is Elements[1] and shell 21 is
  // Shells[1]. Figures carry the position and labels show the number, so mixing the two up makes a
  // test fail.
  b.Bar(11, 0, 0, 0, 0, 0, 3);   // column
  b.Bar(12, 0, 0, 3, 6, 0, 3);   // beam along X
  b.Bar(13, 0, 0, 3, 0, 5, 3);   // beam along Y
  b.Bar(14, 0, 0, 3, 2, 0, 5);   // rafter rising 1 in 1
  b.Bar(15, 2, 0, 5, 4, 0, 3);   // rafter falling 1 in 1
  b.Shell(21, {{{0, 0, 3}}, {{6, 0, 3}}, {{6, 5, 3}}, {{0, 5, 3}}});  // slab, normal up
  b.Shell(22, {{{0, 0, 0}}, {{6, 0, 0}}, {{6, 0, 3}}, {{0, 0, 3}}});  // wall in XZ
  b.Shell(23, {{{0, 0, 0}}, {{0, 5, 0}}, {{0, 5, 3}}, {{0, 0, 3}}});  // wall in YZ
  b.Shell(24, {{{0, 0, 0}}, {{6, 0, 0}}, {{6, 5, 3}}, {{0, 5, 3}}});  // inclined
  b.Shell(25, {{{0, 0, 3}}, {{6, 0, 3}}, {{6, 5, 3}}});                // triangle slab
  // Switch 0 asks for the names. The builder's constructor turns on switch 1 alone, which draws
  // the figures without labels.
  b.model.BarDisplay[0] = 1;
  b.model.PlateDisplay[0] = 1;
  return b;
}

// --- rounding ----------------------------------------------------------------

TEST(ModelView, RoundsHalvesToTheEvenNeighbour) {
  // An exact half goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5
  // gives 4. Values just beside a half, such as 2.4999 and 2.5001, go to the nearest whole number.
  // The compare for -0.4 also accepts a negative zero.
  const struct {
    double x, rounded;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << c.x;
}

TEST(ModelView, LineEndsAreWholeMillimetresHalfToEven) {
  // The coordinates are multiples of a quarter, which a float holds exactly, so these are true
  // halves. In centimetres the factor 10 comes before the rounding: 0.75 cm is 7.5 mm and gives 8,
  // while 0.25 cm is 2.5 mm and gives 2.
  ModelBuilder b(kLengthMm);
  b.Bar(1, 2.5f, 3.5f, -2.5f, 3.5f, 1002.5f, 0);
  ModelBuilder cm(kLengthCm);
  cm.Bar(1, 0.25f, 0.75f, -0.25f, 100, 0, 0);  // 2.5, 7.5 and -2.5 mm
  CadDocument doc;
  DrawModelView(doc, b.model);
  ASSERT_EQ(b.model.ElementEntityCount, 1);
  ExpectPoint(doc.At(0).p1, 2, 4, -2, "mm start");
  ExpectPoint(doc.At(0).p2, 4, 1002, 0, "mm end");
  DrawModelView(doc, cm.model);
  // Position 0 is now the centimetre bar, because the second draw replaced what the first one left
  // in the document.
  ExpectPoint(doc.At(0).p1, 2, 8, -2, "cm start");
  ExpectPoint(doc.At(0).p2, 1000, 0, 0, "cm end");
}

// --- the redraw ----------------------------------------------------------------

TEST(ModelView, EmptyModelGivesTheStylesAlone) {
  Model model;
  CadDocument doc;
  // A leftover entity, so that the count of 0 below shows that a redraw empties the document even
  // when the model has nothing to draw.
  doc.Add(CadLine({0, 0, 0}, {1, 1, 1}));
  DrawModelView(doc, model);
  EXPECT_EQ(doc.Count(), 0);
  EXPECT_EQ(model.ElementEntityCount, 0);
  for (const char* layer : {"Axis", "Dim", "Border", "Note", "Text", "Hidden"})
    EXPECT_NE(doc.FindLayer(layer), nullptr) << layer;
  EXPECT_NE(doc.FindTextStyle("TextZEB"), nullptr);
  EXPECT_NE(doc.FindDimStyle("DIM11"), nullptr);
}

TEST(ModelView, FiguresComeFirstTaggedWithTheirRecords) {
  ModelBuilder b = SmallFrame();
  // Hiding a bar and a shell in the middle separates record position from figure position: the
  // figure at 1 must carry 3, the position of bar 13, because bar 12 at position 2 has no figure.
  b.model.Elements[2].HiddenByRegion = 1;
  b.model.Shells[3].HiddenByRegion = 1;
  CadDocument doc;
  DrawModelView(doc, b.model);
  // Four lines, four outlines, then the labels.
  ASSERT_EQ(b.model.ElementEntityCount, 8);
  const std::vector<std::pair<const char*, int>> figures = {{"FRAME", 1}, {"FRAME", 3}, {"FRAME", 4}, {"FRAME", 5},
                                                             {"SHELL", 1}, {"SHELL", 2}, {"SHELL", 4}, {"SHELL", 5}};
  for (int p = 0; p < 8; ++p) {
    const CadEntity& e = doc.At(p);
    ASSERT_EQ(e.xprops.size(), 1u) << p;
    EXPECT_EQ(e.xprops[0].name, figures[p].first) << p;
    EXPECT_EQ(e.xprops[0].code, 1071) << p;
    EXPECT_EQ(e.xprops[0].number, figures[p].second) << p;
    const bool bar = p < 4;
    // The std::string on one side makes this a compare of characters rather than of addresses.
    EXPECT_EQ(CadTypeName(e.kind), std::string(bar ? "VDLINE" : "VDPOLYLINE")) << p;
    EXPECT_EQ(e.color, bar ? 2 : 1) << p;
    EXPECT_EQ(e.layer, "Text") << p;
  }
  // A quadrilateral closes with its first corner again: five vertices; a
  // triangle four.
  ASSERT_EQ(doc.At(4).vertices.size(), 5u);
  EXPECT_EQ(doc.At(4).vertices.front().p, doc.At(4).vertices.back().p);
  ExpectPoint(doc.At(4).vertices[2].p, 6000, 5000, 3000, "slab corner 3");
  ASSERT_EQ(doc.At(7).vertices.size(), 4u);
  EXPECT_EQ(doc.At(7).vertices[0].p, doc.At(7).vertices[3].p);
  EXPECT_EQ(doc.At(4).fill, 0);
  // Labels: bars then shells, in colour 7 with the label style and height.
  std::vector<std::string> texts;
  for (int p = 8; p < doc.Count(); ++p) {
    const CadEntity& e = doc.At(p);
    ASSERT_EQ(e.kind, CadKind::Text);
    EXPECT_EQ(e.color, 7);
    EXPECT_EQ(e.height, 250);
    EXPECT_EQ(e.style, "TextZEB");
    texts.push_back(e.text);
  }
  // Missing are 12 and 23, which are hidden, and 24, which is inclined and gets no label although
  // its outline is drawn.
  EXPECT_EQ(texts, (std::vector<std::string>{"11", "13", "14", "15", "21", "22", "25"}));
}

// A SAP2000 model lists a shell's corners with j3 above j1: the outline
// still goes around the shell, never across its diagonals, and a shell
// listed around its edge is drawn as listed.
TEST(ModelView, AShellOutlineGoesAroundItsEdgeInEitherCornerOrder) {
  ModelBuilder b(kLengthM);
  // Joined as listed, the second side would run from (6, 0, 0) to (0, 0, 3) and the closing side
  // from (6, 0, 3) to (0, 0, 0), both across the shell. The last two corners must change places
  // here but not in shell 2, so both outlines end with the same five vertices.
  b.Shell(1, {{{0, 0, 0}}, {{6, 0, 0}}, {{0, 0, 3}}, {{6, 0, 3}}});  // j3 above j1
  b.Shell(2, {{{0, 0, 0}}, {{6, 0, 0}}, {{6, 0, 3}}, {{0, 0, 3}}});  // around the edge
  b.model.PlateDisplay[0] = 1;
  CadDocument doc;
  DrawModelView(doc, b.model);
  const std::vector<const CadEntity*> outlines = Tagged(doc, "SHELL");
  ASSERT_EQ(outlines.size(), 2u);
  for (const CadEntity* e : outlines) {
    ASSERT_EQ(e->vertices.size(), 5u);
    ExpectPoint(e->vertices[0].p, 0, 0, 0, "corner 1");
    ExpectPoint(e->vertices[1].p, 6000, 0, 0, "corner 2");
    ExpectPoint(e->vertices[2].p, 6000, 0, 3000, "the corner across from 1");
    ExpectPoint(e->vertices[3].p, 0, 0, 3000, "the corner above 1");
    ExpectPoint(e->vertices[4].p, 0, 0, 0, "back to corner 1");
  }
}

// The main window redraws into one document; what that leaves must be what a
// new document shows for the model as it is now, however the model changed.
TEST(ModelView, RedrawIntoAUsedDocumentShowsOnlyTheModelAsItIsNow) {
  // Each redraw hands out new handles, so two equal drawings differ in them. The list is copied
  // before the handles are set to 0, which leaves the document itself unchanged.
  auto withoutHandles = [](const CadDocument& doc) {
    std::vector<CadEntity> out = doc.Entities();
    for (CadEntity& e : out) e.handle = 0;
    return out;
  };
  ModelBuilder b = SmallFrame();
  CadDocument used;
  DrawModelView(used, b.model);  // lines, outlines and every label
  ASSERT_EQ(used.Count(), 10 + 5 + 4);  // figures, bar labels, shell labels but the inclined one
  // Handles of the first drawing, kept to show later that one held from before a redraw finds
  // nothing, rather than some new entity.
  std::vector<CadRef> before;
  for (const CadEntity& e : used.Entities()) before.push_back(e.handle);
  // Fewer figures, no labels, then more figures and labels again.
  const std::vector<std::function<void(Model&)>> changes = {
      [](Model& m) {
        m.Elements[1].HiddenByRegion = 1;
        m.Shells[2].HiddenByRegion = 1;
        m.BarDisplay[0] = 0;
        m.PlateDisplay[0] = 0;
      },
      [](Model& m) { m.PlateDisplay[3] = 1; },
      [](Model& m) {
        m.Elements[1].HiddenByRegion = 0;
        m.Shells[2].HiddenByRegion = 0;
        m.BarDisplay[0] = 1;
      },
  };
  // The changes add up on one model. The third draw therefore still has the fill set by the second
  // and no plate names, while the hidden bar and shell and the bar names are back.
  for (std::size_t k = 0; k < changes.size(); ++k) {
    changes[k](b.model);
    DrawModelView(used, b.model);
    CadDocument fresh;
    DrawModelView(fresh, b.model);
    EXPECT_EQ(withoutHandles(used), withoutHandles(fresh)) << "change " << k;
    for (CadRef old : before) EXPECT_EQ(used.Find(old), nullptr) << "change " << k;
    // Looking up a current handle must give the very entity in the list, so the address is
    // compared. A lookup left over from an earlier drawing would fail here.
    for (const CadEntity& e : used.Entities()) EXPECT_EQ(used.Find(e.handle), &e) << "change " << k;
  }
}

TEST(ModelView, FrameLabelsStandAtTheMiddleTurnedWithTheirElement) {
  ModelBuilder b = SmallFrame();
  CadDocument doc;
  DrawModelView(doc, b.model);
  struct Case {
    const char* text;
    CadPoint at;
    CadPoint normal;
    std::vector<double> values;  // of the label's properties
    const char* tag;
  };
  // The normal of a bar rising or falling at 45 degrees is expected shortened to the cosine of its
  // slope, about 0.707, not at unit length.
  const double r2 = 1 / std::sqrt(2.0);
  // A column label has one property and the other bars two: first the slope, then the direction in
  // plan. Bar 14 rises 2 m over 2 m, which gives pi / 4 and 0; bar 13 is level along Y, which
  // gives 0 and pi / 2. The plane views later turn the labels by these values.
  const Case cases[] = {
      {"11", {0, 0, 1500}, {0, -1, 0}, {0.0}, "FRAME_LABEL_COT"},
      {"12", {3000, 0, 3000}, {0, -1, 0}, {0.0, 0.0}, "FRAME_LABEL_DAM"},
      {"13", {0, 2500, 3000}, {1, 0, 0}, {0.0, kPi / 2}, "FRAME_LABEL_DAM"},
      {"14", {1000, 0, 4000}, {0, -r2, 0}, {kPi / 4, 0.0}, "FRAME_LABEL_DAM"},
      {"15", {3000, 0, 4000}, {0, -r2, 0}, {-kPi / 4, 0.0}, "FRAME_LABEL_DAM"},
  };
  for (const Case& c : cases) {
    const CadEntity* e = LabelWithText(doc, c.text);
    ASSERT_NE(e, nullptr) << c.text;
    ExpectPoint(e->p1, c.at.x, c.at.y, c.at.z, c.text);
    ExpectPoint(e->normal, c.normal.x, c.normal.y, c.normal.z, c.text);
    ASSERT_EQ(e->xprops.size(), c.values.size()) << c.text;
    for (std::size_t k = 0; k < c.values.size(); ++k) {
      EXPECT_EQ(e->xprops[k].name, c.tag) << c.text;
      EXPECT_EQ(e->xprops[k].code, 1041) << c.text;
      EXPECT_NEAR(e->xprops[k].number, c.values[k], 1e-12) << c.text << " property " << k + 1;
    }
    // In the space view a label is turned by its slope, the first of two properties. A column
    // label, with its single property, stays at 0.
    EXPECT_NEAR(e->rotation, c.values.size() == 2 ? c.values[0] : 0.0, 1e-12) << c.text;
  }
}

TEST(ModelView, LabelMiddleIsTruncatedAndZeroLengthGetsNoLabel) {
  // Bar 2 has its middle at -2.5, which is cut towards zero to -2, where rounding down would give
  // -3. A zero-length bar has no direction to turn a label by; its line still counts as a figure.
  ModelBuilder b(kLengthMm);
  b.Bar(1, 0, 0, 0, 5, 0, 0);      // middle 2.5 -> 2
  b.Bar(2, -5, 0, 0, 0, 0, 0);     // middle -2.5 -> -2
  b.Bar(3, 7, 7, 7, 7, 7, 7);      // zero length
  b.model.BarDisplay[0] = 1;
  CadDocument doc;
  DrawModelView(doc, b.model);
  EXPECT_EQ(b.model.ElementEntityCount, 3);  // the zero-length line is drawn
  ASSERT_NE(LabelWithText(doc, "1"), nullptr);
  EXPECT_EQ(LabelWithText(doc, "1")->p1.x, 2);
  EXPECT_EQ(LabelWithText(doc, "2")->p1.x, -2);
  EXPECT_EQ(LabelWithText(doc, "3"), nullptr);
}

TEST(ModelView, ShellLabelsOnlyForSlabsAndWallsAlongTheAxes) {
  ModelBuilder b = SmallFrame();
  CadDocument doc;
  DrawModelView(doc, b.model);
  struct Case {
    const char* text;
    CadPoint at;
    CadPoint normal;
    const char* tag;
  };
  // A label stands at the mean of the shell's corners. For triangle 25 that is x = (0 + 6 + 6) / 3
  // = 4 m and y = (0 + 0 + 5) / 3 m, or 1666.67 mm, kept with its fraction, unlike line ends and
  // bar labels.
  const Case cases[] = {
      {"21", {3000, 2500, 3000}, {0, 0, 1}, "SHELL_LABEL_SAN"},
      {"22", {3000, 0, 1500}, {0, -1, 0}, "SHELL_LABEL_VACH"},
      {"23", {0, 2500, 1500}, {1, 0, 0}, "SHELL_LABEL_VACH"},
      {"25", {4000, 5000.0 / 3, 3000}, {0, 0, 1}, "SHELL_LABEL_SAN"},  // the mean, not rounded
  };
  for (const Case& c : cases) {
    const CadEntity* e = LabelWithText(doc, c.text);
    ASSERT_NE(e, nullptr) << c.text;
    ExpectPoint(e->p1, c.at.x, c.at.y, c.at.z, c.text);
    ExpectPoint(e->normal, c.normal.x, c.normal.y, c.normal.z, c.text);
    ASSERT_EQ(e->xprops.size(), 1u);
    EXPECT_EQ(e->xprops[0].name, c.tag);
    EXPECT_EQ(e->xprops[0].code, 1041);
    EXPECT_EQ(e->xprops[0].number, 0.0);
  }
  // Its corners climb from z = 0 to z = 3 while y goes from 0 to 5, so the normal has both a Y and
  // a Z part and the shell is neither slab nor wall.
  EXPECT_EQ(LabelWithText(doc, "24"), nullptr);  // inclined
}

TEST(ModelView, ClockwiseSlabIsStillLabelled) {
  ModelBuilder b;
  // The first two sides, (0, 4, 0) and then (4, 0, 0), have a cross product of (0, 0, -16). A slab
  // must therefore be recognised by the direction of its normal without regard to the sign.
  b.Shell(7, {{{0, 0, 0}}, {{0, 4, 0}}, {{4, 4, 0}}, {{4, 0, 0}}});  // normal down
  b.model.PlateDisplay[0] = 1;
  CadDocument doc;
  DrawModelView(doc, b.model);
  ASSERT_NE(LabelWithText(doc, "7"), nullptr);
  EXPECT_EQ(LabelWithText(doc, "7")->xprops[0].name, "SHELL_LABEL_SAN");
}

TEST(ModelView, DisplaySwitchesChooseWhatIsDrawn) {
  struct Case {
    std::array<std::uint8_t, 4> bars, plates;
    int figures, labels;
    int fill;
  };
  // Switch 0 draws names, switch 1 the figures, and switch 3 of the plates is the fill. Names need
  // their figures: in the third case the bars are off, so 5 outlines get 4 labels, as plate 24 is
  // inclined. In the fourth the plates are off and the 5 labels are those of the bars.
  const Case cases[] = {
      {{0, 1, 0, 0}, {0, 1, 0, 0}, 10, 0, 0},
      {{1, 1, 0, 0}, {0, 1, 0, 0}, 10, 5, 0},
      {{1, 0, 0, 0}, {1, 1, 0, 1}, 5, 4, 1},   // names of hidden bars are not drawn
      {{1, 1, 0, 0}, {1, 0, 0, 0}, 5, 5, 0},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ModelBuilder b = SmallFrame();
    b.model.BarDisplay = c.bars;
    b.model.PlateDisplay = c.plates;
    CadDocument doc;
    DrawModelView(doc, b.model);
    EXPECT_EQ(b.model.ElementEntityCount, c.figures);
    EXPECT_EQ(doc.Count() - c.figures, c.labels);
    // With the plates off there is no outline, and front() on an empty list is undefined.
    if (c.plates[1]) {
      EXPECT_EQ(Tagged(doc, "SHELL").front()->fill, c.fill);
    }
  }
}

TEST(ModelView, ViewKindsDrawTheirModelPartUnderTheirCode) {
  int resultRuns = 0;
  // The registered drawing counts its runs and adds nothing, so the entity count further down is
  // made up of lines and outlines alone. Kinds 4 and 7 get none, and no run is expected for them.
  for (int kind : {1, 2, 3, 5, 6})
    SetResultDrawing(kind, [&resultRuns](CadDocument&, Model&, const ViewProgress&) { ++resultRuns; });
  struct Case {
    int kind;
    std::uint8_t code;
    int lines, outlines, results;
  };
  // Kind and design code must suit each other: kind 1 draws the 5 bars and runs its results under
  // the concrete codes listed but leaves the document empty under steel, and kind 2 is the
  // reverse. Kind 3 adds the 5 outlines, kind 4 draws lines without results, and kinds 5 and 6 run
  // their result drawing without lines.
  const Case cases[] = {
      {1, kCode5574, 5, 0, 1}, {1, kCodeSteel, 0, 0, 0}, {1, kCode356Bs8110, 5, 0, 1},
      {2, kCodeSteel, 5, 0, 1}, {2, kCode5574, 0, 0, 0},  //
      {3, kCode356, 5, 5, 1},  {3, kCodeSteel, 0, 0, 0},  //
      {4, kCode5574Bs8110, 5, 0, 0}, {4, kCodeSteel, 0, 0, 0},
      {5, kCodeSteel, 0, 0, 1}, {6, kCode5574, 0, 0, 1}, {7, kCode5574, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ModelBuilder b = SmallFrame();
    b.model.ViewKind = static_cast<std::uint8_t>(c.kind);
    b.model.DesignCode = c.code;
    b.model.BarDisplay[1] = 0;  // the result kinds draw the bars whatever the switches
    resultRuns = 0;
    CadDocument doc;
    DrawModelView(doc, b.model);
    EXPECT_EQ(Tagged(doc, "FRAME").size(), static_cast<std::size_t>(c.lines)) << c.kind << "/" << int(c.code);
    EXPECT_EQ(Tagged(doc, "SHELL").size(), static_cast<std::size_t>(c.outlines)) << c.kind;
    EXPECT_EQ(doc.Count(), c.lines + c.outlines) << c.kind << ": no labels in the result kinds";
    EXPECT_EQ(resultRuns, c.results) << c.kind << "/" << int(c.code);
  }
  // The registrations outlive this test and hold a reference to the local resultRuns. Left in
  // place, they would write to a variable that is gone as soon as another test drew one of these
  // kinds.
  for (int kind : {1, 2, 3, 5, 6}) SetResultDrawing(kind, nullptr);
}

TEST(ModelView, LabelsStopAboveTwoThousandEntities) {
  struct Case {
    int bars;          // frame lines drawn before the labels
    bool framesNamed;  // frame or shell labels asked for
    bool drawn;
    const char* notice;
  };
  // The limit is tested on both sides: 2000 figures are still labelled, 2001 are not and raise a
  // notice. Which notice depends on whether bar or shell names were asked for.
  const Case cases[] = {
      {2000, true, true, nullptr},
      {2001, true, false, kTooManyFrameLabels},
      {2000, false, true, nullptr},
      {2001, false, false, kTooManyShellLabels},
  };
  for (const Case& c : cases) {
    ModelBuilder b(kLengthMm);
    for (int i = 1; i <= c.bars; ++i) b.Bar(i, 0, 0, i, 100, 0, i);
    if (!c.framesNamed) {
      // The shells' outlines count too: one shell, bars one fewer.
      b.model.Elements.pop_back();
      // The element list was shortened directly and not through the model's own methods, so what
      // the model has looked up from it is dropped before the shell is added.
      b.model.InvalidateLookups();
      b.Shell(1, {{{0, 0, 0}}, {{100, 0, 0}}, {{100, 100, 0}}});
      b.model.PlateDisplay[0] = 1;
    } else {
      b.model.BarDisplay[0] = 1;
    }
    // Must exist before the draw, since the notice is raised while drawing.
    ScopedNoticeRecorder notices;
    CadDocument doc;
    DrawModelView(doc, b.model);
    EXPECT_EQ(b.model.ElementEntityCount, c.bars);
    const int labels = doc.Count() - c.bars;
    // When drawn, there is one label for each bar, or a single one for the one shell, as bar names
    // are off in that case.
    EXPECT_EQ(labels, c.drawn ? (c.framesNamed ? c.bars : 1) : 0) << c.bars;
    if (c.notice) EXPECT_EQ(notices.notices, std::vector<std::string>{c.notice});
    else EXPECT_TRUE(notices.notices.empty());
  }
}

TEST(ModelView, StoreyModelsAreLabelledWithTheirPartLabel) {
  ModelBuilder b;
  b.Bar(1, 0, 0, 0, 0, 0, 3);
  b.Bar(2, 0, 0, 3, 6, 0, 3);
  b.model.SourceProgram = kSourceEtabs;
  // With SourceProgram set to kSourceEtabs the label is found through the bar's two indices:
  // Storeys[1].Parts[2].Label gives "C7" in place of the number 1. Index 4 is past the end of the
  // two storeys, so bar 2 keeps its line but gets no label: 2 lines and 1 label make 3.
  b.model.Storeys.resize(2);
  b.model.Storeys[1].Parts.resize(3);
  b.model.Storeys[1].Parts[2].Label = "C7";
  b.model.Elements[1].StoreyIndex = 1;
  b.model.Elements[1].PartIndex = 2;
  b.model.Elements[2].StoreyIndex = 4;  // no such storey: no label
  b.model.BarDisplay[0] = 1;
  CadDocument doc;
  DrawModelView(doc, b.model);
  ASSERT_EQ(doc.Count(), 3);
  EXPECT_EQ(doc.At(2).text, "C7");
}

TEST(ModelView, DesignMarksRecolourMembersWithDesignData) {
  ModelBuilder b = SmallFrame();
  // Columns, beams and trusses count as designed and turn 4; a bar without a kind and a tie beam
  // turn 1. Shells go by their own kind.
  const std::uint8_t kinds[] = {kMemberNone, kMemberColumn, kMemberBeam, kMemberTruss, kMemberTieBeam};
  for (int i = 0; i < 5; ++i) b.model.Elements[i + 1].MemberKind = kinds[i];
  const std::uint8_t shellKinds[] = {kShellNone, kShellWall, kShellSlab, kShellNone, kShellSlab};
  for (int i = 0; i < 5; ++i) b.model.Shells[i + 1].ShellKind = shellKinds[i];
  // The bars' switch 2 governs the plates as well: PlateDisplay[2] stays 0, yet the outlines are
  // recoloured.
  b.model.BarDisplay[2] = 1;
  CadDocument doc;
  DrawModelView(doc, b.model);
  const std::vector<int> colours = {1, 4, 4, 4, 1, 1, 4, 4, 1, 4};
  for (int p = 0; p < 10; ++p) EXPECT_EQ(doc.At(p).color, colours[p]) << p;
  // Without the design-mark switch the figures keep their drawing colours.
  b.model.BarDisplay[2] = 0;
  // The marks are gone because the redraw makes the figures anew in their drawing colours.
  DrawModelView(doc, b.model);
  for (int p = 0; p < 10; ++p) EXPECT_EQ(doc.At(p).color, p < 5 ? 2 : 1) << p;
}

TEST(ModelView, DesignMarksOfFoundationsAndTieBeams) {
  Model model;
  model.Elements.resize(3);
  model.Elements[2].MemberKind = kMemberTieBeam;
  model.Foundations.resize(3);
  model.Foundations[1].FoundationKind = 1;
  model.TieBeams.resize(3);
  // A tie beam figure is followed in two steps, from its tag to the tie beam and from there to the
  // element. Tag 1 leads to element 2, which is a tie beam, and turns 4; tag 2 leads to element 1,
  // which is not, and stays 2. Tag 9 is past the end of the list of three.
  model.TieBeams[1].Element = 2;
  model.TieBeams[2].Element = 1;
  CadDocument doc;
  // Figures that must stay unmarked are expected to show this colour, which differs from the
  // mark's 4.
  doc.currentColor = 2;
  auto add = [&doc](CadEntity e, const char* tag, int value) {
    AddXProperty(e, tag, kXInt32, value);
    doc.Add(e);
  };
  CadEntity rect;
  rect.kind = CadKind::Rect;
  add(rect, "JR", 1);                                   // a foundation with a kind
  add(CadCircle({0, 0, 0}, 5), "JR", 2);                // without
  add(CadLine({0, 0, 0}, {1, 0, 0}), "JR", 1);          // not a foundation symbol
  add(CadLine({0, 0, 0}, {1, 0, 0}), "FB", 1);          // tie beam element of kind 4
  add(CadLine({0, 0, 0}, {1, 0, 0}), "FB", 2);          // element of another kind
  add(CadLine({0, 0, 0}, {1, 0, 0}), "FB", 9);          // no such tie beam
  add(CadLine({0, 0, 0}, {1, 0, 0}), "FRAME", 2);       // past the element figures
  // One fewer than the entities added, so the seventh lies past the figures and is left alone,
  // whatever its tag says.
  model.ElementEntityCount = 6;
  MarkDesignedMembers(doc, model, 4);
  const std::vector<int> colours = {4, 2, 2, 4, 2, 2, 2};
  for (int p = 0; p < 7; ++p) EXPECT_EQ(doc.At(p).color, colours[p]) << p;
}

TEST(ModelView, ProgressRunsUpToAHundredAndBackToZero) {
  ModelBuilder b(kLengthMm);
  for (int i = 1; i <= 400; ++i) b.Bar(i, 0, 0, i, 100, 0, i);
  std::vector<int> seen;
  CadDocument doc;
  DrawFrames(doc, b.model, 2, [&seen](int p) { seen.push_back(p); });
  // Guards the index below: with fewer than two values, size() - 2 would wrap round to a huge
  // number.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen[seen.size() - 2], 100);
  EXPECT_EQ(seen.back(), 0);
  // The percentages 0 to 100 are 101 different values, and the closing 0 makes 102. Calling once
  // per bar would give some 400.
  EXPECT_LE(seen.size(), 102u);  // once per change, not once per element
}

// --- plane views -------------------------------------------------------------------

// Adds a result label with the given properties after the model's figures.
void AddLabel(CadDocument& doc, const std::vector<std::pair<std::string, double>>& props, CadPoint at = {}) {
  CadEntity e = CadText("R", at, 100);
  // None of the plane views sets this normal or the rotation 0.3 by itself, so a label that still
  // has them was left alone.
  e.normal = {0.6, 0.8, 0};
  e.rotation = 0.3;
  // An empty name stands for the whole-number marker at the end of a result label; named
  // properties are stored as distances.
  for (const auto& [name, value] : props) AddXProperty(e, name, name.empty() ? kXInt32 : kXDistance, value);
  doc.Add(e);
}

TEST(ModelView, PlaneViewsTurnTheLabels) {
  struct Expect {
    const char* text;
    CadPoint normal;
    double rotation;
  };
  struct Case {
    int plane;
    std::vector<Expect> labels;
  };
  // In XY a beam label faces up and turns by its direction in plan, so 13 gets pi / 2 and 14 gets
  // 0, while column, wall and plain texts stay as they were. In XZ even the plain text is made to
  // face the view but keeps its rotation. In YZ the tagged labels turn and the plain one does not.
  // Both upright views use the slope, pi / 4 for 14.
  const Case cases[] = {
      {kViewXY,
       {{"11", {0, -1, 0}, 0}, {"12", {0, 0, 1}, 0}, {"13", {0, 0, 1}, kPi / 2}, {"14", {0, 0, 1}, 0},
        {"21", {0, 0, 1}, 0}, {"22", {0, -1, 0}, 0}, {"23", {1, 0, 0}, 0}, {"plain", {0.6, 0.8, 0}, 0.3}}},
      {kViewXZ,
       {{"11", {0, -1, 0}, 0}, {"13", {0, -1, 0}, 0}, {"14", {0, -1, 0}, kPi / 4}, {"23", {0, -1, 0}, 0},
        {"plain", {0, -1, 0}, 0.3}}},
      {kViewYZ,
       {{"11", {1, 0, 0}, 0}, {"12", {1, 0, 0}, 0}, {"14", {1, 0, 0}, kPi / 4}, {"22", {1, 0, 0}, 0},
        {"plain", {0.6, 0.8, 0}, 0.3}}},
  };
  for (const Case& c : cases) {
    ModelBuilder b = SmallFrame();
    CadDocument doc;
    DrawModelView(doc, b.model);
    // Added after the draw, as a redraw would remove it. It has no properties and so shows what
    // each view does to a text it cannot recognise.
    CadEntity plain = CadText("plain", {}, 100);
    plain.normal = {0.6, 0.8, 0};
    plain.rotation = 0.3;
    doc.Add(plain);
    EXPECT_TRUE(TurnLabelsToPlane(doc, b.model, c.plane));
    EXPECT_EQ(b.model.ViewPlane, c.plane);
    for (const Expect& x : c.labels) {
      const CadEntity* e = LabelWithText(doc, x.text);
      ASSERT_NE(e, nullptr) << x.text;
      ExpectPoint(e->normal, x.normal.x, x.normal.y, x.normal.z, std::to_string(c.plane) + " " + x.text);
      EXPECT_NEAR(e->rotation, x.rotation, 1e-12) << c.plane << " " << x.text;
    }
  }
}

TEST(ModelView, XYAfterXZTurnsOnlyTheRecognisedLabels) {
  ModelBuilder b = SmallFrame();
  CadDocument doc;
  DrawModelView(doc, b.model);
  doc.Add(CadText("plain", {}, 100));
  // Each turn starts from what the last one left. XZ faces the plain text and the column to (0,
  // -1, 0); XY then skips both, so they keep that normal instead of returning to the one they were
  // drawn with.
  TurnLabelsToPlane(doc, b.model, kViewXZ);
  TurnLabelsToPlane(doc, b.model, kViewXY);
  ExpectPoint(LabelWithText(doc, "plain")->normal, 0, -1, 0, "text without properties");
  ExpectPoint(LabelWithText(doc, "11")->normal, 0, -1, 0, "column");
  ExpectPoint(LabelWithText(doc, "12")->normal, 0, 0, 1, "beam");
  // The space view turns nothing back.
  EXPECT_EQ(b.model.ViewPlane, kViewXY);
}

TEST(ModelView, ResultLabelsMoveByTheirMarker) {
  struct Case {
    int plane;
    std::vector<std::pair<std::string, double>> props;
    CadPoint at;  // where the label at (1000, 1000, 0) ends
    double rotation;
  };
  // Marker 2 shifts a label and marker 1 leaves it in place. In XY a beam label goes from y = 1000
  // to 625 at direction 0, and from x = 1000 to 1625 at pi / 2. In YZ a column label moves from y
  // = 1000 to 1200; in XZ it turns but does not move.
  const Case cases[] = {
      {kViewXY, {{"FRAME_STEEL_BEAM 4", 0.1}, {"b", 0.0}, {"", 2}}, {1000, 625, 0}, 0.0},
      {kViewXY, {{"FRAME_STEEL_BEAM 4", 0.1}, {"b", kPi / 2}, {"", 2}}, {1625, 1000, 0}, kPi / 2},
      {kViewXY, {{"FRAME_STEEL_BEAM 4", 0.1}, {"b", 0.7}, {"", 1}}, {1000, 1000, 0}, 0.7},
      {kViewXY, {{"SHELL_STEEL_SAN 2", 0.4}}, {1000, 1000, 0}, 0.4},
      {kViewXY, {{"FRAME_STEEL_COLUMN 3", 0.4}, {"", 2}}, {1000, 1000, 0}, 0.3},  // left alone
      {kViewYZ, {{"FRAME_STEEL_COLUMN 3", 0.4}, {"", 2}}, {1000, 1200, 0}, 0.4},
      {kViewYZ, {{"FRAME_STEEL_COLUMN 3", 0.4}, {"", 1}}, {1000, 1000, 0}, 0.4},
      {kViewXZ, {{"FRAME_STEEL_COLUMN 3", 0.4}, {"", 2}}, {1000, 1000, 0}, 0.4},
  };
  for (const Case& c : cases) {
    Model model;
    CadDocument doc;
    AddLabel(doc, c.props, {1000, 1000, 0});
    TurnLabelsToPlane(doc, model, c.plane);
    ExpectPoint(doc.At(0).p1, c.at.x, c.at.y, c.at.z, c.props[0].first);
    EXPECT_NEAR(doc.At(0).rotation, c.rotation, 1e-12) << c.props[0].first;
  }
}

TEST(ModelView, PlaneViewsOfAnEmptyDocumentOnlySetThePlane) {
  Model model;
  CadDocument doc;
  for (int plane : {kViewXY, kViewXZ, kViewYZ}) {
    // The plane is stored even when there was nothing to turn, because StepViewRange picks its
    // grid lines by it.
    EXPECT_FALSE(TurnLabelsToPlane(doc, model, plane));
    EXPECT_EQ(model.ViewPlane, plane);
  }
}

TEST(ModelView, FoundationReactionViewKeepsItsLabelsInXY) {
  Model model;
  model.ViewKind = 5;
  CadDocument doc;
  // Under another view kind this label would be turned in XY to its second property, 0.2. Here the
  // rotation stays at 0.3 although the call still reports true.
  AddLabel(doc, {{"FRAME_LABEL_DAM", 0.1}, {"FRAME_LABEL_DAM", 0.2}});
  EXPECT_TRUE(TurnLabelsToPlane(doc, model, kViewXY));
  EXPECT_EQ(doc.At(0).rotation, 0.3);
}

TEST(ModelView, CaptionsNameTheViewAndItsRange) {
  const std::string head = MainWindowCaption();
  struct Case {
    int plane;
    float from, to;
    const char* labelY0;  // label of the Y grid line at 0
    std::string tail;
  };
  // XZ and YZ name a grid line when both ends of the range are equal and a line there has a label;
  // otherwise they show the range, as XY does. Two decimals are taken from the float: -1.005f is
  // held slightly nearer zero and prints -1.00, while 12.345f is held slightly above and prints
  // 12.35.
  const Case cases[] = {
      {kViewSpace, 0, 0, "A", "- 3D"},
      {kViewXY, 3, 3, "A", "- Xem XY  3.00 -> 3.00"},
      {kViewXZ, 0, 0, "A", "- Xem XZ  0.00 trục A"},
      {kViewXZ, 0, 0, "", "- Xem XZ  0.00 -> 0.00"},
      {kViewXZ, 0, 6, "A", "- Xem XZ  0.00 -> 6.00"},
      {kViewYZ, 4.5f, 4.5f, "A", "- Xem YZ  4.50 trục 2"},
      {kViewYZ, 0, 0, "A", "- Xem YZ  0.00 trục 1"},  // the first labelled line
      {kViewXY, -1.005f, 12.345f, "A", "- Xem XY  -1.00 -> 12.35"},
  };
  for (const Case& c : cases) {
    Model model;
    model.GridLinesY = {Kluoi{}, Kluoi{c.labelY0, 0}, Kluoi{"B", 6}};
    // Two lines stand at 0 and the first has no label, so the caption must pass over it and take
    // "1". Position 0 is a filler, as lines count from 1.
    model.GridLinesX = {Kluoi{}, Kluoi{"", 0}, Kluoi{"1", 0}, Kluoi{"2", 4.5f}};
    model.ViewRangeFrom = c.from;
    model.ViewRangeTo = c.to;
    EXPECT_EQ(ViewCaption(model, c.plane), head + c.tail);
  }
}

// --- region ---------------------------------------------------------------------

// Elements: 1 column 0..3, 2 beam at 3, 3 column 3..6, 4 beam at 6 along Y
// at y = 5; shells: 1 slab at 3, 2 slab at 6, 3 wall 0..3 in XZ.
ModelBuilder Storeys() {
  ModelBuilder b;
  b.Bar(1, 0, 0, 0, 0, 0, 3);
  b.Bar(2, 0, 0, 3, 6, 0, 3);
  b.Bar(3, 0, 0, 3, 0, 0, 6);
  b.Bar(4, 0, 5, 6, 0, 8, 6);
  b.Shell(1, {{{0, 0, 3}}, {{6, 0, 3}}, {{6, 5, 3}}, {{0, 5, 3}}});
  b.Shell(2, {{{0, 0, 6}}, {{6, 0, 6}}, {{6, 5, 6}}, {{0, 5, 6}}});
  b.Shell(3, {{{0, 0, 0}}, {{6, 0, 0}}, {{6, 0, 3}}});
  return b;
}

TEST(ModelView, RegionHidesWhatLiesOutside) {
  struct Case {
    int plane;
    float from, to;
    std::vector<int> barsHidden, shellsHidden;
    int view;
  };
  // A member stays when it lies wholly within the range: at level 3, column 1 from 0 to 3 is
  // hidden and beam 2 stays. The coordinate tested is the one across the plane, so XZ goes by y
  // and bar 4, reaching y = 8, drops out of 0 to 6. The result is the plane for a single level and
  // the space view for a real range.
  const Case cases[] = {
      {kViewXY, 3, 3, {1, 0, 1, 1}, {0, 1, 1}, kViewXY},
      {kViewXY, 3.0005f, 3.0005f, {1, 0, 1, 1}, {1, 1, 1}, kViewXY},  // bars within 0.001, shells exact
      {kViewXY, 0, 3, {0, 0, 1, 1}, {0, 1, 0}, kViewSpace},
      {kViewXZ, 0, 6, {0, 0, 0, 1}, {0, 0, 0}, kViewSpace},
      {kViewYZ, 0, 0, {0, 1, 0, 0}, {1, 1, 1}, kViewYZ},
      {kViewXY, 6.003f, 3, {1, 1, 1, 1}, {1, 1, 1}, kViewSpace},  // upside down: everything hidden
  };
  for (const Case& c : cases) {
    ModelBuilder b = Storeys();
    b.model.ViewRangeFrom = c.from;
    b.model.ViewRangeTo = c.to;
    EXPECT_EQ(HideOutsideRegion(b.model, c.plane), c.view) << c.plane << " " << c.from;
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(b.model.Elements[i].HiddenByRegion, c.barsHidden[i - 1]) << c.plane << " " << c.from << " bar " << i;
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(b.model.Shells[i].HiddenByRegion, c.shellsHidden[i - 1]) << c.plane << " " << c.from << " shell " << i;
  }
}

TEST(ModelView, RegionLeavesWhatIsNotShownAndTheWholeModelComesBack) {
  ModelBuilder b = Storeys();
  b.model.Elements[4].HiddenByRegion = 1;
  // Bars that are switched off keep their flags whatever the region says. At level 6 column 1
  // would be hidden and beam 4 shown, yet both stay as they were; the plates are still switched
  // on, so slab 1 at level 3 is hidden.
  b.model.BarDisplay[1] = 0;
  b.model.ViewRangeFrom = b.model.ViewRangeTo = 6;
  HideOutsideRegion(b.model, kViewXY);
  EXPECT_EQ(b.model.Elements[1].HiddenByRegion, 0);
  EXPECT_EQ(b.model.Elements[4].HiddenByRegion, 1);
  EXPECT_EQ(b.model.Shells[1].HiddenByRegion, 1);
  // The region's "whole model" box clears by the switches, the whole-model
  // command everything.
  ShowWholeModel(b.model, b.model.BarDisplay[1] != 0, b.model.PlateDisplay[1] != 0);
  EXPECT_EQ(b.model.Elements[4].HiddenByRegion, 1);
  EXPECT_EQ(b.model.Shells[1].HiddenByRegion, 0);
  b.model.BarDisplay[1] = 1;
  b.model.ViewRangeFrom = b.model.ViewRangeTo = 3;
  HideOutsideRegion(b.model, kViewXY);
  CadDocument doc;
  DrawModelView(doc, b.model);
  EXPECT_EQ(b.model.ElementEntityCount, 2);  // beam 2 and slab 1
  ShowWholeModel(b.model, true, true);
  DrawModelView(doc, b.model);
  EXPECT_EQ(b.model.ElementEntityCount, 7);
}

TEST(ModelView, ElementWithABadJointKeepsItsHiddenFlag) {
  ModelBuilder b = Storeys();
  // The builder made 19 joints for this model, so 99 names none and the bar cannot be placed
  // against the region. At level 3 a sound beam 2 would have had its flag cleared.
  b.model.Elements[2].JointJ = 99;
  b.model.Elements[2].HiddenByRegion = 1;
  b.model.ViewRangeFrom = b.model.ViewRangeTo = 3;
  HideOutsideRegion(b.model, kViewXY);
  EXPECT_EQ(b.model.Elements[2].HiddenByRegion, 1);
  CadDocument doc;
  // Cleared so that the missing joint, and not the flag, is what keeps the bar out of the drawing.
  // The other three bars were hidden by the region, which makes the expected count 0.
  b.model.Elements[2].HiddenByRegion = 0;
  DrawModelView(doc, b.model);  // and the redraw leaves it out
  EXPECT_EQ(Tagged(doc, "FRAME").size(), 0u);
}

TEST(ModelView, LevelStepsWalkTheGridLines) {
  struct Case {
    int plane;
    bool up;
    float from, to;
    bool changed;
    float now;
  };
  // Going up starts from the line at the range's upper end and going down from the one at its
  // lower end: 0 to 3 steps up to 6, and 3 to 9 steps down to 0. With no line there, up does
  // nothing but down goes to the last line. After a step both ends are the new level.
  const Case cases[] = {
      {kViewXY, true, 0, 3, true, 6},      // from the upper end
      {kViewXY, true, 6, 9, false, 6},     // at the last line
      {kViewXY, true, 1, 1.5f, false, 1},  // no line matches
      {kViewXY, false, 3, 9, true, 0},
      {kViewXY, false, 0, 0, false, 0},    // at the first line
      {kViewXY, false, 1, 1, true, 9},     // none matches: the last line
      {kViewXZ, true, 0, 0, true, 5},
      {kViewYZ, false, 7, 7, true, 2},
      {kViewSpace, true, 0, 0, false, 0},
  };
  for (const Case& c : cases) {
    Model model;
    model.GridLinesZ = {Kluoi{}, Kluoi{"", 0}, Kluoi{"", 3}, Kluoi{"", 6}, Kluoi{"", 9}};
    model.GridLinesY = {Kluoi{}, Kluoi{"A", 0}, Kluoi{"B", 5}};
    model.GridLinesX = {Kluoi{}, Kluoi{"1", 2}, Kluoi{"2", 7}};
    // The plane chooses the grid lines to walk: Z lines for XY, Y lines for XZ and X lines for YZ.
    // The space view has none, so nothing changes.
    model.ViewPlane = static_cast<std::uint8_t>(c.plane);
    model.ViewRangeFrom = c.from;
    model.ViewRangeTo = c.to;
    EXPECT_EQ(StepViewRange(model, c.up), c.changed) << c.plane << c.up << c.from;
    if (c.changed) {
      EXPECT_EQ(model.ViewRangeFrom, c.now);
      EXPECT_EQ(model.ViewRangeTo, c.now);
    } else {
      EXPECT_EQ(model.ViewRangeFrom, c.from);
    }
  }
}

TEST(ModelView, TextHeightIsAWholeNumberAboveZero) {
  // Anything but a whole number above zero falls back to 250, so "12.5" is refused as a whole and
  // not cut to 12. Blanks around the number and a leading plus are accepted.
  const struct {
    const char* text;
    int height;
  } cases[] = {{"300", 300}, {" 300 ", 300}, {"0", 250}, {"-5", 250}, {"abc", 250}, {"", 250}, {"12.5", 250}, {"+80", 80}};
  for (const auto& c : cases) EXPECT_EQ(ReadViewFontHeight(c.text), c.height) << c.text;
}

}  // namespace
}  // namespace zeb
