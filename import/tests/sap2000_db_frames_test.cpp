/*
 * Checks how the frames of a SAP2000 V8 or V9/10 database export become model elements with
 * stations, sections, local axes and a steel flag. A test writes small tables through DbFixture,
 * calls ReadFrames, which reads the joints and then the frames of the chosen version, and compares
 * the Model and the recorded notices with values worked out by hand. Table names differ between
 * the versions, so a table written under the other version's name counts as missing. Elements,
 * stations and positions are indexed from 1, with slot 0 left unused. The spacing rule for
 * stations is also tested directly, without a database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/notice.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "import/sap2000_db.h"
#include "import/tests/db_fixture.h"
#include "import/tests/reader_test_util.h"
#include "import/tests/tapered_by_hand.h"

namespace zeb {
namespace {

using tapered_test::ExpectEndStationNoStrongerThanItsPlates;
using tapered_test::kTaperCases;
using tapered_test::TaperCase;

using testing::DbFixture;
using testing::Row;
using db::Param;

// Rows are matched to these lists by position, so the values of a Row must stand in the order of
// its column list. A column added or moved here means changing the rows that go with it, the
// helper Section among them.
const std::vector<std::string> kJointColumns = {"Joint", "GlobalX", "GlobalY", "GlobalZ"};
const std::vector<std::string> kConnectivity = {"Frame", "JointI", "JointJ", "IsCurved", "Length"};
const std::vector<std::string> kSectionColumns = {"SectionName", "Material", "Shape", "t3",  "t2",  "tf", "tw",
                                                  "t2b",         "tfb",      "dis",   "Area", "I33", "I22"};
const std::vector<std::string> kStationColumns = {"Frame", "StationType", "MinNumSta", "MaxStaSpcg"};
const std::vector<std::string> kAssignColumns = {"Frame", "SectionType", "AnalSect"};

// Joints 1..(n+1) along X one unit apart.
std::vector<Row> JointsAlongX(int n, double step = 1) {
  // A chain of n frames needs n + 1 joints. JointsAlongX(3, 6.0) gives joints 1 to 4 at X = 0, 6,
  // 12 and 18, so frames between neighbours are 6 long.
  std::vector<Row> rows;
  for (int i = 1; i <= n + 1; ++i) rows.push_back(Row{i, (i - 1) * step, 0.0, 0.0});
  return rows;
}

// Builds the thirteen values of kSectionColumns in their order. The material is fixed as CONC, so
// a test that needs another material has to write its Row out. A dis left out goes in as a
// default-constructed Param, not as the number 0.
Row Section(const char* name, const char* shape, double t3, double t2 = 0, double tf = 0, double tw = 0,
            double t2b = 0, double tfb = 0, Param dis = Param(), double area = 0, double i33 = 0, double i22 = 0) {
  return Row{name, "CONC", shape, t3, t2, tf, tw, t2b, tfb, dis, area, i33, i22};
}

// The frame readers connect joints that the joint reader has read.
bool ReadFrames(bool v9, DbFixture& f, Model& model, EngineeringTables& angles = GlobalEngineeringTables()) {
  // The joints must be in the model first, since a frame row names its ends by joint number. A
  // failed joint reading returns false here and the frame reader is not run. The joint reader
  // takes the open database, while the frame readers take the path.
  auto database = f.Open();
  if (!ReadSap2000V9Joints(*database, model)) return false;
  return v9 ? ReadSap2000V9Frames(f.Path(), model, angles) : ReadSap2000V8Frames(f.Path(), model, angles);
}

// The spacing 0.5 only fills its column: with MinNumSta the count n decides. Over a length of 6
// the spacing would have given 12 stations.
Row MinStations(int frame, int n) { return Row{frame, "MinNumSta", n, 0.5}; }

// A V9/10 model: one element per section of `sections`, each of length 6
// from joint 1 to joint 2, with three stations.
DbFixture SectionModel(const std::string& name, const std::vector<Row>& sections, bool v9 = true) {
  // Element n carries section n of the list, counted from 1, so a test can go from sections[i] to
  // model.Elements[i + 1]. No local axes table is written, which the V9 reader answers with a
  // notice while still returning true; tests built on this model therefore do not compare the
  // whole notice list.
  DbFixture f(name);
  f.Table("Joint Coordinates", kJointColumns, {Row{1, 0.0, 0.0, 0.0}, Row{2, 6.0, 0.0, 0.0}});
  std::vector<Row> frames, stations, assigns;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    int n = static_cast<int>(i) + 1;
    frames.push_back(Row{n, 1, 2, "No", 6.0});
    stations.push_back(MinStations(n, 3));
    // The link to the section goes through the third column, AnalSect; the "x" under SectionType
    // names no section.
    assigns.push_back(Row{n, "x", sections[i][0]});
  }
  f.Table(v9 ? "Connectivity - Frame" : "Connectivity - Frame/Cable", kConnectivity, frames);
  f.Table(v9 ? "Frame Section Properties 01 - General" : "Frame Section Properties 1 - General", kSectionColumns,
          sections);
  f.Table("Frame Output Station Assignments", kStationColumns, stations);
  f.Table("Frame Section Assignments", kAssignColumns, assigns);
  return f;
}

// A lone angle that no table holds, 100 x 100 x 10 mm, comes as a general
// section with its inertias about axes parallel to its legs: A = 1900 mm2,
// centroid 28.684 mm from each back, I33 = I22 = 833,333 + 1000 x 21.316^2 +
// 7,500 + 900 x 23.684^2 = 1,800,048 mm4 (180.0 cm4). Alone it buckles about
// its minor principal axis: I33 less the product 1000 x 23.684 x 21.316 +
// 900 x 26.316 x 23.684 = 1,065,787, Iv = 734,261 mm4 = 73.43 cm4 (41 % of
// I33, a radius 36 % smaller), here summed over small cells of its plates. Both inertias are taken as that one;
// a pair keeps the pair's inertias as given.
TEST(ReadSap2000Frames, ALoneAngleOfNoTableBucklesAboutItsMinorPrincipalAxis) {
  // The helper's sum over cells is first held against the value worked by hand above, so that the
  // later comparisons rest on two independent results. The leg is 0.1 m and the thickness 0.01 m,
  // hence 1e-8 m4 for one cm4.
  const double iv = readertest::EqualAngleMinorInertiaByCells(0.1, 0.01);
  EXPECT_NEAR(iv, 73.43e-8, 0.01e-8);
  std::vector<Row> sections = {
      Section("L999", "Angle", 0.1, 0.1, 0.01, 0.01, 0, 0, Param(), 19.0e-4, 180.0e-8, 180.0e-8),
      Section("2L999", "Double Angle", 0.1, 0.2, 0.01, 0.01, 0, 0, Param(), 38.0e-4, 360.0e-8, 700e-8),
  };
  DbFixture f = SectionModel("lone angle", sections);
  Model model;
  model.LengthUnit = kLengthM;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadFrames(true, f, model));
  const KSection& lone = model.Elements[1].Sections[1];
  EXPECT_EQ(lone.Shape, kShapeGeneral);
  // Both inertias have to come down from the given 180.0e-8 to about 73.43e-8, within a thousandth
  // of the value. Checking only the minor one would miss a section left too stiff about its other
  // axis.
  EXPECT_NEAR(lone.InertiaMajor, iv, 1e-3 * iv);
  EXPECT_NEAR(lone.InertiaMinor, iv, 1e-3 * iv);
  const KSection& pair = model.Elements[2].Sections[1];
  EXPECT_EQ(pair.Shape, kShapeGeneral);
  EXPECT_FLOAT_EQ(pair.InertiaMajor, 360.0e-8f);
  EXPECT_FLOAT_EQ(pair.InertiaMinor, 700e-8f);
}

TEST(ReadSap2000Frames, SectionShapesGiveTheirCodesAndDimensions) {
  // The test fills its own angle tables and hands them to ReadFrames, so the result does not hang
  // on what the global tables hold at that moment. The expected rows are looked up by profile
  // name, so they follow the order of the tables instead of being fixed numbers.
  EngineeringTables angles;
  HandleEqualAngleTable(angles, kTableDefaults);
  HandleUnequalAngleTable(angles, kTableDefaults);
  const auto equalRow = static_cast<std::uint8_t>(FindEqualAngleRow(angles, "50X5").row);
  const auto unequalRow = static_cast<std::uint8_t>(FindUnequalAngleRow(angles, "63X40X5").row);
  ASSERT_GT(equalRow, 0);
  ASSERT_GT(unequalRow, 0);
  // Runs in parallel with expected below: entry i here is judged by entry i there. A section added
  // to one list needs its partner at the same place in the other, because the loop takes its bound
  // from this list alone. The second row shows that the shape name is matched with its case:
  // "rectangular" becomes a general section, code 20, built from its area and inertias.
  std::vector<Row> sections = {
      Section("R", "Rectangular", 0.6, 0.3),
      Section("r", "rectangular", 0.6, 0.3, 0, 0, 0, 0, Param(), 0.18, 0.0054, 0.00135),
      Section("T1", "Tee", 0.5, 0.4, 0.08, 0.2),
      Section("I1", "I/Wide Flange", 0.5, 0.2, 0.012, 0.008, 0.25, 0.016),
      Section("B1", "Box/Tube", 0.4, 0.3, 0.01, 0.008),
      Section("D1", "Circle", 0.5),
      Section("P1", "Pipe", 0.3, 0, 0, 0.01),
      Section("L50X5", "Angle", 0.05, 0.05, 0.005, 0.005),
      Section("2L50X5", "Double Angle", 0.05, 0.1, 0.005, 0.005),
      Section("L63X40X5", "Angle", 0.063, 0.04, 0.005, 0.005),
      // The given inertias below the plates' least one are kept.
      Section("L999", "Angle", 0.1, 0.1, 0.01, 0.01, 0, 0, Param(), 19.2, 1e-7, 1e-7),
      Section("C20", "Channel", 0.2, 0.076, 0.009, 0.0052),
      Section("2C20", "Double Channel", 0.2, 0.172, 0.009, 0.0052, 0, 0, 0.02),
      Section("G1", "General", 1, 1, 0, 0, 0, 0, Param(), 3, 2, 1),
  };
  // Starts from a default KSection and sets only what the shape should fill. As the loop compares
  // the other fields too, a value written into a field the shape does not use also fails the test.
  auto k = [](std::uint8_t shape, auto set) {
    KSection s;
    s.Shape = shape;
    set(s);
    return s;
  };
  // Some values are derived from the row. A solid circle of 0.5 gets a wall of 0.25, its radius.
  // The double channel has t2 = 0.172 over both profiles and dis = 0.02, so one flange is (0.172 -
  // 0.02) / 2 = 0.076 and the gap is 20 mm. The I-section has flanges of 0.012 and 0.016, and
  // FlangeThicknessC takes the top one.
  const KSection expected[] = {
      k(0, [](KSection& s) { s.Depth = 0.6f; s.Width = 0.3f; }),
      k(20, [](KSection& s) { s.Area = 0.18f; s.InertiaMajor = 0.0054f; s.InertiaMinor = 0.00135f; }),
      k(1, [](KSection& s) { s.Depth = 0.5f; s.TopFlangeWidth = 0.4f; s.TopFlangeThickness = 0.08f; s.Width = 0.2f; }),
      k(2, [](KSection& s) {
        s.Depth = 0.5f; s.TopFlangeWidth = 0.2f; s.TopFlangeThickness = 0.012f; s.Width = 0.008f;
        s.BottomFlangeWidth = 0.25f; s.BottomFlangeThickness = 0.016f; s.FlangeThicknessC = 0.012f;
        s.WebThicknessC = 0.008f;
      }),
      k(3, [](KSection& s) {
        s.Depth = 0.4f; s.Width = 0.3f; s.TopFlangeThickness = 0.01f; s.BottomFlangeThickness = 0.01f;
        s.BoxWeb = 0.008f; s.BoxWeb2 = 0.008f;
      }),
      k(4, [](KSection& s) { s.OuterDiameter = 0.5f; s.WallThickness = 0.25f; }),
      k(4, [](KSection& s) { s.OuterDiameter = 0.3f; s.WallThickness = 0.01f; }),
      k(7, [&](KSection& s) { s.TableRow = equalRow; s.ProfileCount = 1; }),
      k(8, [&](KSection& s) { s.TableRow = equalRow; s.ProfileCount = 2; }),
      k(9, [&](KSection& s) { s.TableRow = unequalRow; s.ProfileCount = 1; }),
      k(20, [](KSection& s) { s.ProfileCount = 1; s.Area = 19.2f; s.InertiaMajor = 1e-7f; s.InertiaMinor = 1e-7f; }),
      k(11, [](KSection& s) {
        s.Depth = 0.2f; s.TopFlangeWidth = 0.076f; s.BottomFlangeWidth = 0.076f; s.FlangeThicknessC = 0.009f;
        s.WebThicknessC = 0.0052f; s.ProfileCount = 1;
      }),
      k(12, [](KSection& s) {
        s.Depth = 0.2f; s.TopFlangeWidth = 0.076f; s.BottomFlangeWidth = 0.076f; s.FlangeThicknessC = 0.009f;
        s.WebThicknessC = 0.0052f; s.ProfileCount = 2; s.ProfileGap = 20;
      }),
      k(20, [](KSection& s) { s.Area = 3; s.InertiaMajor = 2; s.InertiaMinor = 1; }),
  };
  DbFixture f = SectionModel("shapes", sections);
  Model model;
  // The unit has to be set before the reading: the dimensions are in metres, while ProfileGap is
  // expected in millimetres.
  model.LengthUnit = kLengthM;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadFrames(true, f, model, angles)) << ::testing::PrintToString(notices.notices);
  ASSERT_EQ(model.ElementCount(), sections.size());
  // The sections all name the one material CONC, yet the count equals the number of sections, so
  // MaterialCount does not count distinct material names here.
  EXPECT_EQ(model.MaterialCount, static_cast<int>(sections.size()));
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const KSection& got = model.Elements[i + 1].Sections[1];
    const KSection& want = expected[i];
    SCOPED_TRACE(sections[i][0].cell.text);
    EXPECT_EQ(got.Shape, want.Shape);
    EXPECT_FLOAT_EQ(got.Depth, want.Depth);
    EXPECT_FLOAT_EQ(got.Width, want.Width);
    EXPECT_FLOAT_EQ(got.WallThickness, want.WallThickness);
    EXPECT_FLOAT_EQ(got.BoxWeb, want.BoxWeb);
    EXPECT_FLOAT_EQ(got.BoxWeb2, want.BoxWeb2);
    EXPECT_FLOAT_EQ(got.TopFlangeThickness, want.TopFlangeThickness);
    EXPECT_FLOAT_EQ(got.BottomFlangeThickness, want.BottomFlangeThickness);
    // The flange width of a double channel comes out of a subtraction and a halving, so the widths
    // are compared within 1e-6 and not to the last float digits.
    EXPECT_NEAR(got.TopFlangeWidth, want.TopFlangeWidth, 1e-6);
    EXPECT_NEAR(got.BottomFlangeWidth, want.BottomFlangeWidth, 1e-6);
    EXPECT_FLOAT_EQ(got.OuterDiameter, want.OuterDiameter);
    EXPECT_FLOAT_EQ(got.Area, want.Area);
    EXPECT_FLOAT_EQ(got.InertiaMajor, want.InertiaMajor);
    EXPECT_FLOAT_EQ(got.InertiaMinor, want.InertiaMinor);
    EXPECT_EQ(got.ProfileCount, want.ProfileCount);
    EXPECT_EQ(got.ProfileGap, want.ProfileGap);
    EXPECT_EQ(got.TableRow, want.TableRow);
    EXPECT_FLOAT_EQ(got.FlangeThicknessC, want.FlangeThicknessC);
    EXPECT_FLOAT_EQ(got.WebThicknessC, want.WebThicknessC);
    // Every station carries the section of a prismatic member.
    EXPECT_EQ(model.Elements[i + 1].Sections[3].Shape, want.Shape);
    EXPECT_FLOAT_EQ(model.Elements[i + 1].Sections[2].Depth, want.Depth);
  }
}

TEST(ReadSap2000Frames, ConnectivityElementsStationsAndLocalAxes) {
  DbFixture f("frames_v9");
  f.Table("Joint Coordinates", kJointColumns, JointsAlongX(3, 6.0));
  f.Table("Connectivity - Frame", kConnectivity,
          {Row{11, 1, 2, "No", 6.0}, Row{12, 2, 3, "No", 6.0}, Row{13, 3, 4, "No", 6.0}});
  f.Table("Frame Section Properties 01 - General", kSectionColumns, {Section("R", "Rectangular", 0.6, 0.3)});
  // StationType picks the column that counts. Frame 11 takes its 3 from MinNumSta and ignores the
  // spacing 0.5; frames 12 and 13 ignore the 3 and divide their length of 6 by 0.5 and by 2.0.
  f.Table("Frame Output Station Assignments", kStationColumns,
          {Row{11, "MinNumSta", 3, 0.5}, Row{12, "MaxStaSpcg", 3, 0.5}, Row{13, "MaxStaSpcg", 3, 2.0}});
  // Listed out of the connectivity order: each row still finds its element.
  f.Table("Frame Section Assignments", kAssignColumns,
          {Row{13, "R", "R"}, Row{11, "R", "R"}, Row{12, "R", "NOPE"}});
  // Frame 99 is in no connectivity row. Its angle is dropped without a notice, as the exact notice
  // list below shows, unlike unknown frames in the station and assignment tables.
  f.Table("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, {Row{12, 30.0}, Row{99, 45.0}});
  Model model;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ASSERT_TRUE(ReadFrames(true, f, model));
  ASSERT_EQ(model.ElementCount(), 3u);
  // Elements are stored in connectivity order, not under their frame number: frame 11 sits at
  // index 1 and keeps its 11 in Number.
  const Kpt& a = model.Elements[1];
  EXPECT_EQ(a.Number, 11u);
  EXPECT_EQ(a.JointI, 1u);
  EXPECT_EQ(a.JointJ, 2u);
  EXPECT_FLOAT_EQ(a.Length, 6.0f);
  EXPECT_EQ(a.StationCount, 3);
  EXPECT_EQ(a.Positions, (std::vector<float>{0, 0, 3, 6}));
  EXPECT_EQ(model.Elements[2].StationCount, 12);  // 6 / 0.5
  EXPECT_FLOAT_EQ(model.Elements[2].Positions[12], 6.0f);
  EXPECT_EQ(model.Elements[3].StationCount, 3);    // 6 / 2
  EXPECT_EQ(model.StationCount, 3);                // of element 1
  EXPECT_FLOAT_EQ(model.Elements[3].Sections[3].Depth, 0.6f);
  EXPECT_FLOAT_EQ(model.Elements[1].Sections[1].Width, 0.3f);
  // The row of frame 12 has R, a defined section, under SectionType, and still no section is
  // assigned: AnalSect alone decides. The element stays in the model with a zero section, and the
  // reading goes on.
  EXPECT_EQ(model.Elements[2].Sections[1].Depth, 0.0f);  // its section is not in the list
  EXPECT_FLOAT_EQ(model.Elements[2].AxisAngle, 30.0f);
  EXPECT_FLOAT_EQ(model.Elements[1].AxisAngle, 0.0f);
  // The spacing message comes once for the whole reading; element 12,
  // whose section NOPE no section row defines, is told by that name.
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{" Chưa gán số mặt cắt cho thanh - Chương trình tự động nhận dạng số  mặt cắt "
                                      "thanh. Bạn nên kiểm tra lại.",
                                      "Bảng Frame Section Assignments: các phần tử thanh sau không có tiết diện:\n"
                                      "AnalSect=NOPE không có trong bảng Frame Section Properties 01 - General: "
                                      "phần tử 12"}));
  EXPECT_EQ(progress.lines[3], "Đọc toạ độ địa phương phần tử thanh 12");
  EXPECT_NE(std::find(progress.history.begin(), progress.history.end(), "Đọc gán tiết diện phần tử thanh 11"),
            progress.history.end());
}

TEST(ReadSap2000Frames, StationsFromSpacingRoundHalvesToEven) {
  // The count is length over spacing, rounded, then held between 2 and 255. Halves go to the even
  // neighbour: 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4. For 1 / 2 = 0.5 the floor of 2
  // applies, a spacing of 0 also gives 2 instead of a division, and 1000 / 0.1 = 10000 is cut to
  // 255.
  struct Case {
    double length, spacing;
    int n;
  } cases[] = {{6, 0.5, 12}, {5, 2, 2}, {7, 2, 4}, {6, 4, 2}, {1, 2, 2}, {6, 0, 2}, {1000, 0.1, 255}, {6, 3, 2}};
  for (const Case& c : cases) EXPECT_EQ(StationsFromSpacing(c.length, c.spacing), c.n) << c.length << "/" << c.spacing;
}

TEST(ReadSap2000Frames, NonPrismaticSectionTapersFromStartToEndSection) {
  DbFixture f("nonprismatic");
  f.Table("Joint Coordinates", kJointColumns, JointsAlongX(1, 6.0));
  f.Table("Connectivity - Frame", kConnectivity, {Row{1, 1, 2, "No", 6.0}});
  // N1 is listed before the sections it runs between, so its ends must be found by name whatever
  // the order of the rows.
  f.Table("Frame Section Properties 01 - General", kSectionColumns,
          {Section("N1", "Nonprismatic", 0), Section("R1", "Rectangular", 0.6, 0.3),
           Section("R2", "Rectangular", 0.3, 0.3), Section("N2", "Nonprismatic", 0)});
  // N2 names an end section that does not exist. That brings the single notice expected below
  // although no element uses N2, and it leaves N1 intact.
  f.Table("Frame Section Properties 05 - Nonprismatic", {"SectionName", "StartSect", "EndSect"},
          {Row{"N1", "R1", "R2"}, Row{"N2", "R1", "MISSING"}});
  f.Table("Frame Output Station Assignments", kStationColumns, {MinStations(1, 5)});
  f.Table("Frame Section Assignments", kAssignColumns, {Row{1, "N", "N1"}});
  // The table is present but has no rows. Leaving it out would add the missing-table notice and
  // break the exact comparison of the notices.
  f.Table("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, {});
  Model model;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadFrames(true, f, model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Sai ve ten tiet dien"});
  const Kpt& e = model.Elements[1];
  ASSERT_EQ(e.StationCount, 5);
  // The depth runs linearly over the four gaps between five stations: 0.6 - 0.3 x (k - 1) / 4, so
  // station 2 has 0.6 - 0.075 = 0.525.
  const float depths[] = {0.6f, 0.525f, 0.45f, 0.375f, 0.3f};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_NEAR(e.Sections[k].Depth, depths[k - 1], 1e-6) << k;
    // The stations keep the nonprismatic code although both end sections are rectangles, so code
    // that looks at the shape must not expect the code of the ends here.
    EXPECT_EQ(e.Sections[k].Shape, kShapeNonPrismatic);
    EXPECT_FLOAT_EQ(e.Sections[k].Width, 0.3f);
  }
  // The first station also carries the depth of the far end, which its own Depth of 0.6 does not
  // tell.
  EXPECT_FLOAT_EQ(e.Sections[1].EndDepth, 0.3f);
}

TEST(ReadSap2000Frames, ATaperedIIsKeptWithPlatesNoStrongerThanEitherEnd) {
  for (const TaperCase& c : kTaperCases) {
    DbFixture f("taperedplates");
    f.Table("Joint Coordinates", kJointColumns, JointsAlongX(1, 6.0));
    f.Table("Connectivity - Frame", kConnectivity, {Row{1, 1, 2, "No", 6.0}});
    // The six numbers of a taper case stand in the order t3, t2, tf, tw, t2b, tfb, the argument
    // order of Section; the two must stay in step.
    f.Table("Frame Section Properties 01 - General", kSectionColumns,
            {Section("N1", "Nonprismatic", 0),
             Section("IS", "I/Wide Flange", c.start[0], c.start[1], c.start[2], c.start[3], c.start[4], c.start[5]),
             Section("IE", "I/Wide Flange", c.end[0], c.end[1], c.end[2], c.end[3], c.end[4], c.end[5])});
    f.Table("Frame Section Properties 05 - Nonprismatic", {"SectionName", "StartSect", "EndSect"},
            {Row{"N1", "IS", "IE"}});
    f.Table("Frame Output Station Assignments", kStationColumns, {MinStations(1, 3)});
    f.Table("Frame Section Assignments", kAssignColumns, {Row{1, "N", "N1"}});
    f.Table("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, {});
    Model model;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadFrames(true, f, model)) << c.what;
    const Kpt& e = model.Elements[1];
    ASSERT_EQ(e.StationCount, 3) << c.what;
    // Station 3 is the last one and must have the full depth of the end section. Its plates are
    // then judged against that same end by the shared helper.
    EXPECT_NEAR(e.Sections[3].Depth, c.end[0], 1e-6) << c.what;
    ExpectEndStationNoStrongerThanItsPlates(e.Sections[3], c.end, c.what);
  }
}

TEST(ReadSap2000Frames, MissingTablesAndTheDifferencesBetweenVersions) {
  // One table is left out per case, and the reading returns true each time. Without connectivity
  // there are no elements. Without section properties V9 stops before the stations, leaving 2 and
  // the switch off, while V8 goes on to 3 stations with the switch on. Without assignments both
  // keep 3 stations and a zero depth, but only V8 sets the switch. Without stations V8 falls back
  // to 2 and still assigns the section; without local axes V9 only gives the notice.
  struct Case {
    bool v9;
    const char* dropped;  // the table left out of the export
    std::vector<std::string> notices;
    bool framesSwitch;
    int stations;         // of element 1
    float depth;          // at station 1
    std::size_t elements;
  } cases[] = {
      {false, "Connectivity - Frame/Cable", {"Chưa xuất dữ liệu Connectivity - Frame/Cable."}, false, 0, 0, 0},
      {true, "Connectivity - Frame", {"Chưa xuất dữ liệu Connectivity - Frame ra MDB"}, false, 0, 0, 0},
      {false, "Frame Section Properties 1 - General",
       {"Chưa xuất dữ liệu Frame Section Properties 1 - General ra MDB"}, true, 3, 0, 1},
      {true, "Frame Section Properties 01 - General",
       {"Chưa xuất dữ liệu Frame Section Properties 01 - General ra MDB"}, false, 2, 0, 1},
      {false, "Frame Output Station Assignments",
       {"Chưa xuất dữ liệu Frame Output Station Assignments ra MDB"}, true, 2, 0.6f, 1},
      {true, "Frame Section Assignments", {"Chưa xuất dữ liệu Frame Section Assignments ra MDB"}, false, 3, 0, 1},
      {false, "Frame Section Assignments", {"Chưa xuất dữ liệu Frame Section Assignments ra MDB"}, true, 3, 0, 1},
      {true, "Frame Local Axes Assignments 1 - Typical",
       {"Chưa xuất dữ liệu Frame Local Axes Assignments 1 - Typical ra MDB"}, true, 3, 0.6f, 1},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropped);
    const char* connectivity = c.v9 ? "Connectivity - Frame" : "Connectivity - Frame/Cable";
    const char* sections = c.v9 ? "Frame Section Properties 01 - General" : "Frame Section Properties 1 - General";
    DbFixture f("missing" + std::to_string(i++));
    f.Table("Joint Coordinates", kJointColumns, JointsAlongX(1, 6.0));
    // Writes a table unless it is the one the case drops. The names must match those in cases
    // letter for letter, or nothing is left out and the expected notice does not come.
    auto add = [&](const std::string& name, const std::vector<std::string>& cols, const std::vector<Row>& rows) {
      if (name != c.dropped) f.Table(name, cols, rows);
    };
    add(connectivity, kConnectivity, {Row{1, 1, 2, "No", 6.0}});
    add(sections, kSectionColumns, {Section("R", "Rectangular", 0.6, 0.3)});
    add("Frame Output Station Assignments", kStationColumns, {MinStations(1, 3)});
    add("Frame Section Assignments", kAssignColumns, {Row{1, "R", "R"}});
    // Only V9 gets this table. The V8 cases go without it and expect no notice about it.
    if (c.v9) add("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, {Row{1, 10.0}});
    Model model;
    ScopedNoticeRecorder notices;
    EXPECT_TRUE(ReadFrames(c.v9, f, model));
    EXPECT_EQ(notices.notices, c.notices);
    EXPECT_EQ(model.ReadFramesSwitch, c.framesSwitch);
    ASSERT_EQ(model.ElementCount(), c.elements);
    // With no elements there is no Elements[1] to look at, so the remaining checks are skipped.
    if (c.elements == 0) continue;
    EXPECT_EQ(model.Elements[1].StationCount, c.stations);
    EXPECT_FLOAT_EQ(model.Elements[1].Sections[1].Depth, c.depth);
    // Whatever the number of stations, 2 or 3, the last one lies at the full length of the
    // element.
    EXPECT_FLOAT_EQ(model.Elements[1].Positions[c.stations], 6.0f);
  }
}

TEST(ReadSap2000Frames, RowsNamingUnknownElementsOrJoints) {
  DbFixture f("unknown_rows");
  f.Table("Joint Coordinates", kJointColumns, JointsAlongX(3));
  // Joint 99 does not exist: the element reading ends at that row, which
  // is told with the element, the joint and the one element after it
  // (before, elements 2 and 3 were gone with no word of why).
  f.Table("Connectivity - Frame/Cable", kConnectivity,
          {Row{1, 1, 2, "No", 1.0}, Row{2, 2, 99, "No", 1.0}, Row{3, 3, 4, "No", 1.0}});
  f.Table("Frame Section Properties 1 - General", kSectionColumns, {Section("R", "Rectangular", 0.6, 0.3)});
  // Element 3 was not read because the reading ended at element 2, so its rows here and in the
  // assignments find nothing. Each gives its own notice, and ReadFrames still returns true.
  f.Table("Frame Output Station Assignments", kStationColumns, {MinStations(1, 2), MinStations(3, 2)});
  f.Table("Frame Section Assignments", kAssignColumns, {Row{1, "R", "R"}, Row{3, "R", "R"}});
  Model model;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadFrames(false, f, model));
  ASSERT_EQ(model.ElementCount(), 1u);
  EXPECT_EQ(notices.notices, (std::vector<std::string>{"Bảng Connectivity - Frame/Cable: phần tử 2 nối nút 99, "
                                                       "không có trong bảng Joint Coordinates; phần tử này và 1 "
                                                       "phần tử sau nó không được đọc.",
                                                       "Khong tim thay phan tu 3 de gan so mat cat.",
                                                       "Khong tim thay phan tu 3 de gan tiet dien."}));
  EXPECT_FLOAT_EQ(model.Elements[1].AxisAngle, 0.0f);  // V8 has no local axes
}

TEST(ReadSap2000Frames, ABadValueStopsTheReadingAndEveryElementKeepsItsEnds) {
  DbFixture f("bad_frames");
  f.Table("Joint Coordinates", kJointColumns, JointsAlongX(2));
  f.Table("Connectivity - Frame", kConnectivity, {Row{1, 1, 2, "No", 1.0}, Row{2, 2, 3, "No", 1.0}});
  // The second row has a text with a decimal comma where a number is needed. The notice counts
  // rows from 1 and names the table, the column and the value as written.
  f.Table("Frame Section Properties 01 - General", kSectionColumns,
          {Section("R", "Rectangular", 0.6, 0.3), Row{"S", "CONC", "Rectangular", "0,4", 0.3, 0, 0, 0, 0, 0, 0, 0, 0}});
  f.Table("Frame Output Station Assignments", kStationColumns, {MinStations(1, 3), MinStations(2, 3)});
  f.Table("Frame Section Assignments", kAssignColumns, {Row{1, "R", "R"}});
  Model model;
  ScopedNoticeRecorder notices;
  // A value of the wrong type makes the reader return false, whereas the missing tables and
  // unknown names tested above only bring notices. It also ends the whole frame reading: the
  // absent local axes table is no longer reported.
  EXPECT_FALSE(ReadFrames(true, f, model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Sai kiểu dữ liệu: bảng Frame Section Properties 01 - "
                                                      "General, dòng 2, cột t3, giá trị \"0,4\". Dừng đọc bảng này."});
  ASSERT_EQ(model.ElementCount(), 2u);
  // The station table asks for 3, but it is never applied after the stop, so the elements keep the
  // 2 stations of their ends. Both vectors hold one entry more than StationCount, for the unused
  // slot 0, so an index up to StationCount stays valid even after a failed reading.
  for (std::size_t i = 1; i <= 2; ++i) {
    EXPECT_EQ(model.Elements[i].StationCount, 2);
    EXPECT_EQ(model.Elements[i].Positions.size(), 3u);
    EXPECT_EQ(model.Elements[i].Sections.size(), 3u);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A member of a section whose material is designed as steel is a steel
// member in both database readers, as in the text reader: a welded I900
// girder of the material table's steel S275, an I-section of SAP2000's own
// STEEL, a concrete beam, and an I-section of a material the table calls
// concrete. Before, every member of a database export was left as concrete.
TEST(ReadSap2000Frames, MembersOfASteelMaterialAreSteelMembers) {
  for (bool v9 : {true, false}) {
    SCOPED_TRACE(v9 ? "V9" : "V8");
    // The rows are written out because Section would make them all CONC. The fourth is an
    // I-section of a concrete material: it shows that the material decides, not the shape.
    std::vector<Row> sections = {
        Row{"I900", "S275", "I/Wide Flange", 0.9, 0.3, 0.02, 0.012, 0.3, 0.02, Param(), 0.0, 0.0, 0.0},
        Row{"W1", "STEEL", "I/Wide Flange", 0.5, 0.2, 0.012, 0.008, 0.2, 0.012, Param(), 0.0, 0.0, 0.0},
        Row{"B22X50", "CONC", "Rectangular", 0.5, 0.22, 0.0, 0.0, 0.0, 0.0, Param(), 0.0, 0.0, 0.0},
        Row{"ICONC", "C30", "I/Wide Flange", 0.6, 0.3, 0.1, 0.1, 0.3, 0.1, Param(), 0.0, 0.0, 0.0}};
    DbFixture f = SectionModel(v9 ? "steel_material_v9" : "steel_material_v8", sections, v9);
    // STEEL has no row in this table, yet W1 is expected to be a steel member. The material
    // table's name differs between the versions, like the connectivity and section tables, and it
    // has to be written before ReadFrames opens the file.
    f.Table(v9 ? "Material Properties 01 - General" : "Material Properties 1 - General", {"Material", "Type"},
            {Row{"S275", "Steel"}, Row{"CONC", "Concrete"}, Row{"C30", "Concrete"}});
    Model model;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadFrames(v9, f, model));
    ASSERT_EQ(model.ElementCount(), 4u);
    // The elements follow the order of the sections above: I900 and W1 are steel, B22X50 and ICONC
    // are not.
    EXPECT_EQ(model.Elements[1].SteelMaterial, 1);
    EXPECT_EQ(model.Elements[2].SteelMaterial, 1);
    EXPECT_EQ(model.Elements[3].SteelMaterial, 0);
    EXPECT_EQ(model.Elements[4].SteelMaterial, 0);
  }
}

}  // namespace
}  // namespace zeb
