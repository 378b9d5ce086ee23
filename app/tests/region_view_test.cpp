#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/region_view.h"
#include "core/notice.h"
#include "model_fixture.h"

namespace zeb {
namespace {

using testing_support::ModelBuilder;

// A frame in metres with levels 0, 4 and 8 (grid lines Z), two X lines
// labelled 1 and 2, and Y lines A (at 0) and B (at 5).
ModelBuilder Levels() {
  ModelBuilder b(kLengthM);
  for (float z : {0.0f, 4.0f, 8.0f}) {
    b.Joint(0, 0, z);
    b.Joint(6, 0, z);
    b.Joint(6, 5, z);
  }
  b.model.GridLinesZ = {Kluoi{}, Kluoi{"", 0}, Kluoi{"", 4}, Kluoi{"", 8}};
  b.model.GridLinesX = {Kluoi{}, Kluoi{"1", 0}, Kluoi{"", 3}, Kluoi{"2", 6}};
  b.model.GridLinesY = {Kluoi{}, Kluoi{"A", 0}, Kluoi{"B", 5}};
  return b;
}

std::vector<const CadEntity*> OfKind(const CadDocument& doc, CadKind kind) {
  std::vector<const CadEntity*> out;
  for (const CadEntity& e : doc.Entities())
    if (e.kind == kind) out.push_back(&e);
  return out;
}

std::vector<int> Marks(const CadDocument& doc) {
  std::vector<int> out;
  for (const CadEntity* e : OfKind(doc, CadKind::Line)) out.push_back(RegionLineMark(*e));
  return out;
}

TEST(RegionView, NumbersInTheGeneralFormat) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{3.6f, "3.59999990463257"}, {4, "4"}, {0, "0"}, {-0.0, "0"}, {-12.5, "-12.5"},
               {0.1, "0.1"}, {1e20, "1e+20"}, {123456789012345678.0, "1.23456789012346e+17"}};
  for (const auto& c : cases) EXPECT_EQ(GeneralNumber15(c.value), c.text) << c.value;
}

TEST(RegionView, PositionsAreTheGridLinesOfTheNormalAxis) {
  ModelBuilder b = Levels();
  b.model.GridLinesZ[2].Coordinate = 3.6f;
  EXPECT_EQ(RegionPositionItems(b.model, kViewXY), (std::vector<std::string>{"0", "3.59999990463257", "8"}));
  EXPECT_EQ(RegionPositionItems(b.model, kViewXZ), (std::vector<std::string>{"0", "5"}));
  EXPECT_EQ(RegionPositionItems(b.model, kViewYZ), (std::vector<std::string>{"0", "3", "6"}));
  EXPECT_TRUE(RegionPositionItems(Model{}, kViewXY).empty());
  EXPECT_EQ(RegionAxisLabels(b.model), (std::vector<std::string>{"1", "2", "A", "B"}));
}

TEST(RegionView, PreviewShowsTheJointsAndOneLinePerPosition) {
  ModelBuilder b = Levels();
  CadDocument doc;
  // XY: an elevation (X, Z); joints differing only in Y fall together.
  DrawRegionPreview(doc, b.model, kViewXY, 1000);
  const auto dots = OfKind(doc, CadKind::Circle);
  ASSERT_EQ(dots.size(), 6u);
  for (const CadEntity* d : dots) {
    EXPECT_EQ(d->radius, 150);
    EXPECT_EQ(d->color, 2);
    EXPECT_EQ(d->fill, 1);
  }
  EXPECT_EQ(dots[1]->p1, (CadPoint{6000, 0, 0}));
  EXPECT_EQ(dots[2]->p1, (CadPoint{0, 4000, 0}));
  const auto lines = OfKind(doc, CadKind::Line);
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i]->p1, (CadPoint{0, 4000.0 * i, 0}));
    EXPECT_EQ(lines[i]->p2, (CadPoint{6000, 4000.0 * i, 0}));
    EXPECT_EQ(lines[i]->color, 4);
  }
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 2, 2}));
  // YZ: a plan (X, Y) with vertical lines at the X positions, drawn whenever
  // X changes from the last line, in joint order.
  DrawRegionPreview(doc, b.model, kViewYZ, 1000);
  EXPECT_EQ(OfKind(doc, CadKind::Circle).size(), 3u);
  const auto vertical = OfKind(doc, CadKind::Line);
  ASSERT_EQ(vertical.size(), 2u);
  EXPECT_EQ(vertical[0]->p1, (CadPoint{0, 0, 0}));
  EXPECT_EQ(vertical[0]->p2, (CadPoint{0, 5000, 0}));
  EXPECT_EQ(vertical[1]->p1, (CadPoint{6000, 0, 0}));
  // XZ: the same plan with horizontal lines at the Y positions.
  DrawRegionPreview(doc, b.model, kViewXZ, 1000);
  const auto horizontal = OfKind(doc, CadKind::Line);
  ASSERT_EQ(horizontal.size(), 2u);
  EXPECT_EQ(horizontal[1]->p1, (CadPoint{0, 5000, 0}));
  EXPECT_EQ(horizontal[1]->p2, (CadPoint{6000, 5000, 0}));
  // No joints, no preview.
  DrawRegionPreview(doc, Model{}, kViewXY, 1000);
  EXPECT_EQ(doc.Count(), 0);
}

TEST(RegionView, JointsCloserThanACentimetreAreOneDot) {
  ModelBuilder b(kLengthM);
  b.Joint(0, 0, 4);
  b.Joint(0.005f, 3, 4);    // same elevation point
  b.Joint(0.011f, 0, 4);    // a dot of its own
  b.Joint(-0.004f, 0, 4.009f);
  const auto points = RegionPreviewPoints(b.model, kViewXY);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_FLOAT_EQ(static_cast<float>(points[1].u), 0.011f);
  // Many joints stay quick: one pass with a lookup per joint.
  ModelBuilder big(kLengthM);
  for (int i = 0; i < 30000; ++i) big.Joint(static_cast<float>(i % 100), 0, static_cast<float>(i / 100));
  EXPECT_EQ(RegionPreviewPoints(big.model, kViewXY).size(), 30000u);
  EXPECT_EQ(RegionPreviewPoints(big.model, kViewXZ).size(), 100u);
}

TEST(RegionView, ClickingADotChoosesItsPositionAndMarksItsLine) {
  ModelBuilder b = Levels();
  CadDocument doc;
  DrawRegionPreview(doc, b.model, kViewXY, 1000);
  // The click lands on the level line inside the dot at (0, 4000).
  ASSERT_EQ(RegionDotAt(doc, 40, 4100, 10), OfKind(doc, CadKind::Circle)[2]);
  EXPECT_EQ(RegionDotAt(doc, 40, 4155, 10), nullptr);  // outside the disc and the tolerance
  EXPECT_EQ(RegionDotAt(doc, 3000, 4000, 10), nullptr);  // on the line between dots
  const CadEntity& dot = *RegionDotAt(doc, 40, 4100, 10);
  const auto position = RegionPositionOfFigure(dot, kViewXY, 1000);
  ASSERT_TRUE(position.has_value());
  EXPECT_EQ(GeneralNumber15(*position), "4");
  MarkRegionLineAtClick(doc, kViewXY, 40, 4100);
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 0, 2}));
  EXPECT_EQ(OfKind(doc, CadKind::Line)[1]->color, 1);  // the chosen line stands out
  // The next click moves the mark.
  MarkRegionLineAtClick(doc, kViewXY, 0, 7600);
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 2, 0}));
  // A click far from every line leaves none chosen.
  MarkRegionLineAtClick(doc, kViewXY, 0, 2000);
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 2, 2}));
  // Only dots choose a position; in YZ it is the dot's X.
  EXPECT_FALSE(RegionPositionOfFigure(*OfKind(doc, CadKind::Line)[0], kViewXY, 1000).has_value());
  DrawRegionPreview(doc, b.model, kViewYZ, 1000);
  EXPECT_EQ(*RegionPositionOfFigure(*OfKind(doc, CadKind::Circle)[1], kViewYZ, 1000), 6.0);
  MarkRegionLineAtClick(doc, kViewYZ, 5700, 99999);
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 0}));
}

TEST(RegionView, TypingAPositionMarksItsLines) {
  ModelBuilder b = Levels();
  CadDocument doc;
  DrawRegionPreview(doc, b.model, kViewXY, 1000);
  EXPECT_TRUE(MarkRegionLinesAtText(doc, kViewXY, 1000, "8"));
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 2, 0}));
  EXPECT_TRUE(MarkRegionLinesAtText(doc, kViewXY, 1000, "3.6"));  // within 500
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 0, 2}));
  EXPECT_TRUE(MarkRegionLinesAtText(doc, kViewXY, 1000, "3,6"));  // typed with a decimal comma
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 0, 2}));
  EXPECT_FALSE(MarkRegionLinesAtText(doc, kViewXY, 1000, "abc"));
  EXPECT_FALSE(MarkRegionLinesAtText(doc, kViewXY, 1000, "3,6,0"));
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 0, 2}));
  EXPECT_TRUE(MarkRegionLinesAtText(doc, kViewXY, 1000, "2"));
  EXPECT_EQ(Marks(doc), (std::vector<int>{2, 2, 2}));
}

TEST(RegionView, AxisLabelsChooseThePlane) {
  ModelBuilder b = Levels();
  b.model.GridLinesY[2].Label = "2";  // an X line carries it first
  struct Case {
    const char* label;
    bool found;
    int plane;
    float coordinate;
  };
  const Case cases[] = {{"1", true, kViewYZ, 0}, {"2", true, kViewYZ, 6}, {"A", true, kViewXZ, 0},
                        {"a", false, 0, 0},      {"C", false, 0, 0}};
  for (const Case& c : cases) {
    const auto choice = FindAxisByLabel(b.model, c.label);
    ASSERT_EQ(choice.has_value(), c.found) << c.label;
    if (!c.found) continue;
    EXPECT_EQ(choice->plane, c.plane) << c.label;
    EXPECT_EQ(choice->coordinate, c.coordinate) << c.label;
  }
}

TEST(RegionView, RangeOnOkIsReadAsNumbers) {
  struct Case {
    const char* from;
    const char* to;
    int bad;
    const char* notice;
    float a, b;
  };
  const Case cases[] = {
      {"3", "3", 0, nullptr, 3, 3},
      {" 3.59999990463257", "8 ", 0, nullptr, 3.6f, 8},
      {"-1e1", ".5", 0, nullptr, -10, 0.5f},
      {"", "3", 1, "Sai kiểu dữ liệu vị trí từ.", 7, 9},
      // Typed as engineers type them: "3,5" is 3.5 m; a text that could group
      // thousands or holds two decimal marks is still refused.
      {"3,5", " 12,25 ", 0, nullptr, 3.5f, 12.25f},
      {"1,000", "3", 1, "Sai kiểu dữ liệu vị trí từ.", 7, 9},
      {"3", "3,5,0", 2, "Sai kiểu dữ liệu vị trí đến.", 7, 9},
      {"3", "tầng 2", 2, "Sai kiểu dữ liệu vị trí đến.", 7, 9},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    float a = 7, b = 9;
    EXPECT_EQ(ReadRegionRange(c.from, c.to, a, b), c.bad) << c.from << "/" << c.to;
    EXPECT_EQ(a, c.a) << c.from;
    EXPECT_EQ(b, c.b) << c.to;
    if (c.notice) EXPECT_EQ(notices.notices, std::vector<std::string>{c.notice});
    else EXPECT_TRUE(notices.notices.empty());
  }
}

}  // namespace
}  // namespace zeb
