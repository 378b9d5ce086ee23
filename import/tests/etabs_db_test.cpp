#include <gtest/gtest.h>

#include "core/notice.h"
#include "core/steel_sections.h"
#include "import/etabs_db.h"
#include "import/model_kinds.h"
#include "import/tests/db_fixture.h"

namespace zeb {
namespace {

using testing::DbFixture;
using testing::Row;
using db::Param;

const std::vector<std::string> kForceColumns = {"Story", "Beam", "Load", "Loc", "P", "V2", "V3", "T", "M2", "M3"};
const std::vector<std::string> kReactionColumns = {"Story", "Point", "Load", "FX", "FY", "FZ", "MX", "MY", "MZ"};

// A reaction row of support 2 of BASE, FZ only.
Row Reaction(const char* load, double fz) { return Row{"BASE", "2", load, 0.0, 0.0, fz, 0.0, 0.0, 0.0}; }

// The entry of a case in the model's list; 0 when none.
int CaseNumber(const Model& model, const std::string& name) {
  for (std::size_t c = 1; c < model.LoadCaseNames.size(); ++c)
    if (model.LoadCaseNames[c].Name == name) return static_cast<int>(c);
  return 0;
}

// Reads the whole export as the opening does, its reactions into `tables`.
bool ReadExport(DbFixture& f, Model& model, EtabsTables& tables) {
  EngineeringTables angles;
  auto database = f.Open();
  return ReadEtabsDatabase(*database, model, tables, angles);
}

// P = 1, V2 = 2, V3 = 3, T = 4, M2 = 5, M3 = 6 in the units digit, `tag` in the tens.
Row Force(const char* storey, const char* line, const char* load, double loc, int tag) {
  return Row{storey, line, load, loc, tag * 10.0 + 1, tag * 10.0 + 2, tag * 10.0 + 3,
             tag * 10.0 + 4, tag * 10.0 + 5, tag * 10.0 + 6};
}

// The cell of a row with that tag: Q22, M33, N, Q33, M22, M11 from V2, M3, P, V3, M2, T.
ForceRow Cell(int tag) {
  const float t = tag * 10.0f;
  return ForceRow{t + 2, t + 6, t + 1, t + 3, t + 5, t + 4};
}

// Three storeys, BASE (0), STORY1 (3) and STORY2 (6), listed top first as
// the export does; two columns, three beams (one to a point 0.5 below the
// storey level, one between points whose names share their first eight
// characters), forces, reactions and grid lines.
DbFixture Building(const std::string& name, bool withStoreys = true, const char* story1B1 = "B22X50") {
  DbFixture f(name);
  f.Table("Static Load Cases", {"LoadCase", "Type"}, {Row{"DEAD", "DEAD"}, Row{"LIVE", "LIVE"}});
  f.Table("Load Combinations", {"Combo", "Type", "Case", "Factor"},
          {Row{"COMB1", "ADD", "DEAD", 1.1}, Row{"COMB1", "ADD", "LIVE", 1.2}});
  f.Table("Control Parameters", {"ProgramName", "Version", "CurrUnits"},
          {Row{"ETABS", "9.0", "Ton-m"}, Row{"ETABS", "9.0", "KN-M"}});
  if (withStoreys) {
    f.Table("Story Data", {"Story", "Height", "Elevation"},
            {Row{"STORY2", 3.0, 6.0}, Row{"STORY1", 3.0, 3.0}, Row{"BASE", Param(), 0.0}});
  }
  f.Table("Point Coordinates", {"Point", "X", "Y", "Z"},
          {Row{"1", 0.0, 0.0, 0.0}, Row{"2", 4.0, 0.0, 0.0}, Row{"3", 4.0, 2.0, 0.5},
           Row{"LONGNAME01", 8.0, 0.0, 0.0}, Row{"LONGNAME02", 8.0, 3.0, 0.0}});
  f.Table("Point Assignments Summary", {"Story", "Point", "Restraint"},
          {Row{"BASE", "1", "Fixed"}, Row{"BASE", "2", "Fixed"}, Row{"STORY1", "1", ""}, Row{"STORY1", "2", ""},
           Row{"STORY1", "3", ""}, Row{"STORY2", "1", ""}, Row{"STORY2", "2", ""},
           Row{"STORY1", "LONGNAME01", ""}, Row{"STORY1", "LONGNAME02", ""}});
  f.Table("Column Connectivity Data", {"Column", "PointI", "PointJ"}, {Row{"C1", "1", "1"}, Row{"C2", "2", "2"}});
  f.Table("Beam Connectivity Data", {"Beam", "PointI", "PointJ"},
          {Row{"B1", "1", "2"}, Row{"B2", "1", "3"}, Row{"B3", "LONGNAME01", "LONGNAME02"}});
  f.Table("Frame Section Properties",
          {"SectionName", "Material", "AutoSelect", "c3", "c4", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb",
           "Area", "As2", "I33", "I22"},
          {Row{"C40X40", "CONC", "No", "", "", "Rectangular", 0.4, 0.4, 0, 0, 0, 0, 0, 0, 0, 0},
           Row{"B22X50", "CONC", "No", "", "", "Rectangular", 0.5, 0.22, 0, 0, 0, 0, 0, 0, 0, 0},
           Row{"AUTO1", "STEEL", "Yes", "", "", "I/Wide Flange", 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
           Row{"AUTO2", "STEEL", "No", "", "", "Auto Select", 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
           Row{"P1", "STEEL", "No", "", "", "Pipe", 0.3, 0, 0, 0.01, 0, 0, 0, 0, 0, 0},
           Row{"W1", "STEEL", "No", "", "", "I/Wide Flange", 0.5, 0.2, 0.012, 0.008, 0.25, 0.016, 0, 0, 0, 0},
           Row{"D1", "CONC", "No", "", "", "Circle", 0.4, 0, 0, 0, 0, 0, 0, 0, 0, 0},
           Row{"G1", "STEEL", "No", "", "", "SD Section", 1, 1, 0, 0, 0, 0, 7.0, 0, 8.0, 9.0},
           Row{"L50X5", "STEEL", "No", "", "", "Angle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
           Row{"LXYZ", "STEEL", "No", "", "", "Angle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  f.Table("Frame Section Assignments", {"Story", "Line", "LineType", "c3", "c4", "Section"},
          {Row{"STORY1", "C1", "Column", "", "", "C40X40"}, Row{"STORY1", "C2", "Column", "", "", "C40X40"},
           Row{"STORY1", "B1", "Beam", "", "", story1B1}, Row{"STORY1", "B2", "Beam", "", "", "B22X50"},
           Row{"STORY1", "B3", "Beam", "", "", "B22X50"}, Row{"STORY1", "X1", "Brace", "", "", "B22X50"},
           Row{"NOSTOREY", "C1", "Column", "", "", "C40X40"}, Row{"STORY2", "C1", "Column", "", "", "C40X40"},
           Row{"STORY2", "C2", "Column", "", "", "C40X40"}, Row{"STORY2", "B1", "Beam", "", "", "NOSECTION"}});
  f.Table("Beam Forces", kForceColumns,
          {Force("STORY1", "B1", "DEAD", 0, 1), Force("STORY1", "B1", "DEAD", 2.5, 2), Force("STORY1", "B1", "DEAD", 5, 3),
           Force("STORY1", "B1", "DEAD", 2.5, 9),     // a second DEAD row at 2.5: the last stays, told
           Force("STORY1", "B1", "LIVE", 2.5, 4),
           Force("STORY1", "B1", "COMB1", 2.505, 5),  // within 0.0099999 of 2.5
           Force("STORY1", "B1", "COMB1", 2.52, 6),   // too far: a station of its own
           Force("STORY1", "B1", "COMB1", 0, 7), Force("STORY1", "B1", "COMB1", 0, 8),  // the last stays
           Force("STORY1", "C1", "DEAD", 0, 1),       // C1 is a column part
           Force("STORY1", "B2", "DEAD", 0, 1), Force("STORY1", "B2", "DEAD", 4.5, 1),
           Force("STORY1", "B3", "MODAL", 0, 1), Force("STORY1", "B3", "DEAD", 0, 1), Force("STORY1", "B3", "DEAD", 3, 1),
           Force("STORY2", "B1", "DEAD", 0, 1), Force("STORY2", "B1", "DEAD", 4, 1)});
  f.Table("Column Forces", kForceColumns,
          {Force("STORY1", "C1", "DEAD", 0, 1), Force("STORY1", "C1", "DEAD", 3, 2), Force("STORY1", "C2", "DEAD", 0, 1),
           Force("STORY1", "C2", "DEAD", 3, 2), Force("STORY2", "C1", "DEAD", 0, 1), Force("STORY2", "C1", "DEAD", 3, 1),
           Force("STORY2", "C2", "COMB1", 0, 1)});  // combinations only: a station all the same
  f.Table("Support Reactions", {"Story", "Point", "Load", "FX", "FY", "FZ", "MX", "MY", "MZ"},
          {Row{"BASE", "1", "DEAD", 1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, Row{"BASE", "1", "LIVE", 7.0, 8.0, 9.0, 1.0, 1.0, 1.0},
           Row{"BASE", "2", "DEAD", 2.0, 2.0, 2.0, 2.0, 2.0, 2.0}, Row{"Summation", "", "DEAD", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
           Row{"BASE", "1", "COMB1", 3.0, 3.0, 3.0, 3.0, 3.0, 3.0}});
  f.Table("Grid Lines", {"System", "Direction", "Label", "Ordinate"},
          {Row{"GLOBAL", "X", "A", 0.000005}, Row{"GLOBAL", "X", "B", 4.0}, Row{"GLOBAL", "X", "Z", 99.0},
           Row{"GLOBAL", "Y", "1", 0.0}, Row{"LOCAL", "Y", "9", 3.0}});
  return f;
}

class EtabsBuilding : public ::testing::Test {
 protected:
  void SetUp() override {
    HandleEqualAngleTable(angles, kTableDefaults);
    HandleUnequalAngleTable(angles, kTableDefaults);
    DbFixture f = Building("etabs");
    auto database = f.Open();
    ScopedNoticeRecorder recorder;
    ok = ReadEtabsDatabase(*database, model, tables, angles);
    notices = recorder.notices;
  }
  EngineeringTables angles;
  Model model;
  EtabsTables tables;
  bool ok = false;
  std::vector<std::string> notices;
};

TEST_F(EtabsBuilding, LoadCasesUnitsStoreysAndJoints) {
  EXPECT_TRUE(ok);
  // B1's 2.52 has COMB1 only, and LIVE is at 2.5 only; STORY2's B1 names a
  // section no row of the section table gives.
  // COMB1, written twice at B1's first end, is an envelope-like case of two
  // extremes: listed as COMB1 Max and COMB1 Min, and told.
  // The angle LXYZ that no angle table holds is told first, as the
  // sections are read.
  ASSERT_GE(notices.size(), 2u);
  EXPECT_NE(notices[0].find("LXYZ"), std::string::npos) << notices[0];
  EXPECT_NE(notices[1].find(": COMB1."), std::string::npos) << notices[1];
  // B3's MODAL row names a case the list lacks: told with its table.
  EXPECT_EQ(std::vector<std::string>(notices.begin() + 2, notices.end()), (std::vector<std::string>{
                                               "Bảng Beam Forces có kết quả của trường hợp tải không có trong danh "
                                               "sách trường hợp tải (MODAL); các dòng này không được đọc.",
                                               // DEAD's second row at 2.5 of B1 (tag 9) stays, told.
                                               "Bảng Beam Forces có 1 chỗ một trường hợp tải có hơn một dòng kết "
                                               "quả tại cùng một mặt cắt (DEAD tại B1 (STORY1) vị trí 2.5); chỉ dòng "
                                               "sau cùng được đọc.",
                                               // The parts with DEAD rows only lack LIVE and COMB1 (COMB1,
                                               // a sum, has no Min that is its Max negated).
                                               "Bảng Beam Forces thiếu dòng kết quả của trường hợp tải: LIVE tại B2 "
                                               "(STORY1), B3 (STORY1), B1 (STORY2); COMB1 Max tại B2 (STORY1), B3 "
                                               "(STORY1), B1 (STORY2); COMB1 Min tại B2 (STORY1), B3 (STORY1), B1 "
                                               "(STORY2). Các giá trị thiếu được lấy bằng 0; hãy xuất lại bảng này "
                                               "đầy đủ.",
                                               "Bảng Beam Forces: 1 phần tử thiếu kết quả của một trường hợp tải tại "
                                               "một số mặt cắt (B1); các giá trị thiếu được lấy bằng 0.",
                                               "Bảng Column Forces thiếu dòng kết quả của trường hợp tải: DEAD tại C2 "
                                               "(STORY2); COMB1 Max tại C1 (STORY1), C2 (STORY1), C1 (STORY2); COMB1 "
                                               "Min tại C1 (STORY1), C2 (STORY1), C1 (STORY2), C2 (STORY2). Các giá "
                                               "trị thiếu được lấy bằng 0; hãy xuất lại bảng này đầy đủ.",
                                               "Bảng Frame Section Assignments: các phần tử thanh sau không có tiết "
                                               "diện:\nSection=NOSECTION không có trong bảng Frame Section "
                                               "Properties: B1 (STORY2)",
                                               // Support 2 has DEAD's row only; support 1 has LIVE and COMB1's
                                               // one row too, COMB1 Min at neither.
                                               "Bảng Support Reactions thiếu dòng kết quả của trường hợp tải: LIVE "
                                               "tại nút 2 (BASE); COMB1 Max tại nút 2 (BASE); COMB1 Min tại nút 1 "
                                               "(BASE), nút 2 (BASE). Các giá trị thiếu được lấy bằng 0; hãy xuất "
                                               "lại bảng này đầy đủ."}));
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.CombinationCount, 2);
  EXPECT_EQ(model.LoadCaseNames[3].Name, "COMB1 Max");
  EXPECT_EQ(model.LoadCaseNames[3].IsCombination, 1);
  EXPECT_EQ(model.LoadCaseNames[4].Name, "COMB1 Min");
  EXPECT_EQ(model.LoadCaseNames[4].IsCombination, 1);
  EXPECT_EQ(model.ForceUnit, kForceKn);  // the last row of Control Parameters
  EXPECT_EQ(model.LengthUnit, kLengthM);
  ASSERT_EQ(model.StoreyCount(), 3u);
  EXPECT_EQ(model.Storeys[1].Name, "BASE");
  EXPECT_EQ(model.Storeys[3].Name, "STORY2");
  EXPECT_DOUBLE_EQ(model.Storeys[2].Elevation, 3.0);
  ASSERT_EQ(model.NodeCount(), 9u);
  struct J {
    const char* label;
    const char* storey;
    float x, y, z;
  } joints[] = {{"1", "BASE", 0, 0, 0},       {"2", "BASE", 4, 0, 0},       {"1", "STORY1", 0, 0, 3},
                {"2", "STORY1", 4, 0, 3},     {"3", "STORY1", 4, 2, 2.5f},  {"1", "STORY2", 0, 0, 6},
                {"2", "STORY2", 4, 0, 6},     {"LONGNAME01", "STORY1", 8, 0, 3}, {"LONGNAME02", "STORY1", 8, 3, 3}};
  for (std::size_t i = 0; i < 9; ++i) {
    const KNode& n = model.Nodes[i + 1];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(n.Number, i + 1);
    EXPECT_EQ(n.PointLabel, joints[i].label);  // whole, even beyond 8 characters
    EXPECT_EQ(n.StoreyName, joints[i].storey);
    EXPECT_FLOAT_EQ(n.X, joints[i].x);
    EXPECT_FLOAT_EQ(n.Y, joints[i].y);
    EXPECT_FLOAT_EQ(n.Z, joints[i].z);
  }
  EXPECT_EQ(model.MaxNodeNumber, 9);
}

TEST_F(EtabsBuilding, SectionsSkipAutoSelectRowsAndKeepAnglesWithoutATableRow) {
  ASSERT_EQ(model.MaterialCount, 8);
  EXPECT_EQ(tables.SectionNames[3], "P1");
  EXPECT_EQ(tables.Sections[3].Shape, kShapeRound);
  EXPECT_FLOAT_EQ(tables.Sections[3].OuterDiameter, 0.3f);
  EXPECT_FLOAT_EQ(tables.Sections[3].WallThickness, 0.01f);
  const KSection& w = tables.Sections[4];
  EXPECT_EQ(w.Shape, kShapeI);
  EXPECT_FLOAT_EQ(w.BottomFlangeThickness, 0.016f);
  EXPECT_FLOAT_EQ(w.FlangeThicknessC, 0.012f);
  EXPECT_FLOAT_EQ(w.WebThicknessC, 0.008f);
  EXPECT_FLOAT_EQ(tables.Sections[5].WallThickness, 0.2f);  // a solid circle
  EXPECT_EQ(tables.Sections[6].Shape, kShapeGeneral);
  EXPECT_FLOAT_EQ(tables.Sections[6].Area, 7.0f);
  EXPECT_FLOAT_EQ(tables.Sections[6].InertiaMajor, 8.0f);
  EXPECT_FLOAT_EQ(tables.Sections[6].InertiaMinor, 9.0f);
  EXPECT_EQ(tables.Sections[7].Shape, kShapeEqualAngle);
  EXPECT_EQ(tables.Sections[7].TableRow, FindEqualAngleRow(angles, "50X5").row);
  EXPECT_EQ(tables.Sections[8].Shape, kShapeEqualAngle);  // no table has it: still an angle
  EXPECT_EQ(tables.Sections[8].TableRow, 0);
  // ... and it is told at reading, not first by the steel check.
  bool told = false;
  for (const std::string& n : notices) told = told || n.find("thép góc của chương trình: LXYZ.") != std::string::npos;
  EXPECT_TRUE(told);
}

// ETABS names an equal angle by both legs and the thickness, "L100X100X10";
// the built-in table names that row "100x10". Before, it was looked up as
// "100X100X10", not found, and the member kept an angle with no table row.
TEST(Etabs, AnglesNamedWithBothLegsAreFoundInTheTable) {
  EngineeringTables angles;
  HandleEqualAngleTable(angles, kTableDefaults);
  HandleUnequalAngleTable(angles, kTableDefaults);
  DbFixture f = Building("etabs_angles");
  f.Table("Frame Section Properties",
          {"SectionName", "Material", "AutoSelect", "c3", "c4", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb",
           "Area", "As2", "I33", "I22"},
          {Row{"L100X100X10", "STEEL", "No", "", "", "Angle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
           Row{"2L100X100X10", "STEEL", "No", "", "", "Double Angle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
           Row{"L160X100X10", "STEEL", "No", "", "", "Angle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});
  Model model;
  EtabsTables tables;
  ScopedNoticeRecorder notices;
  auto database = f.Open();
  ASSERT_TRUE(ReadEtabsDatabase(*database, model, tables, angles));
  ASSERT_EQ(tables.Sections.size(), 4u);
  const SectionRow equal = FindEqualAngleRow(angles, "100x10");
  ASSERT_TRUE(equal.found);
  EXPECT_EQ(tables.Sections[1].Shape, kShapeEqualAngle);
  EXPECT_EQ(tables.Sections[1].TableRow, equal.row);
  EXPECT_EQ(tables.Sections[2].Shape, kShapeDoubleEqualAngle);
  EXPECT_EQ(tables.Sections[2].TableRow, equal.row);
  EXPECT_EQ(tables.Sections[3].Shape, kShapeUnequalAngle);
  EXPECT_EQ(tables.Sections[3].TableRow, FindUnequalAngleRow(angles, "160x100x10").row);
  for (const std::string& n : notices.notices) EXPECT_EQ(n.find("thép góc của chương trình"), std::string::npos) << n;
}

TEST_F(EtabsBuilding, ElementsByStoreyWithJointsStationsAndSections) {
  // STORY1: C1, C2, B1, B2 (to a point below the level), B3; STORY2: C1, C2, B1.
  ASSERT_EQ(model.ElementCount(), 8u);
  struct E {
    const char* label;
    std::uint32_t storey, jointI, jointJ;
    int stations;
    float length;
  } elements[] = {{"C1", 2, 1, 3, 2, 3},        {"C2", 2, 2, 4, 2, 3},       {"B1", 2, 3, 4, 4, 4},
                  {"B2", 2, 3, 5, 2, 4.5f},   {"B3", 2, 8, 9, 2, 3},       {"C1", 3, 3, 6, 2, 3},
                  {"C2", 3, 4, 7, 1, 3},        {"B1", 3, 6, 7, 2, 4}};
  for (std::size_t i = 0; i < 8; ++i) {
    const Kpt& e = model.Elements[i + 1];
    SCOPED_TRACE(elements[i].label);
    EXPECT_EQ(e.Number, i + 1);
    EXPECT_EQ(e.StoreyIndex, elements[i].storey);
    EXPECT_EQ(model.Storeys[e.StoreyIndex].Parts[e.PartIndex].Label, elements[i].label);
    EXPECT_EQ(e.JointI, elements[i].jointI);
    EXPECT_EQ(e.JointJ, elements[i].jointJ);
    EXPECT_EQ(e.StationCount, elements[i].stations);
    EXPECT_NEAR(e.Length, elements[i].length, 1e-4);
  }
  const Kpt& b1 = model.Elements[3];
  EXPECT_EQ(b1.Positions, (std::vector<float>{0, 0, 2.5f, 2.52f, 5}));
  EXPECT_FLOAT_EQ(b1.Sections[2].Depth, 0.5f);
  EXPECT_FLOAT_EQ(b1.Sections[3].Width, 0.22f);
  // A part with combinations only keeps its section.
  ASSERT_EQ(model.Elements[7].Sections.size(), 2u);
  EXPECT_FLOAT_EQ(model.Elements[7].Sections[1].Depth, 0.4f);
  EXPECT_FLOAT_EQ(model.Elements[8].Sections[1].Depth, 0.0f);  // its section is not defined
}

TEST_F(EtabsBuilding, ForcesPerStationAndTheElementForceCopy) {
  const Kdce& b1 = model.Storeys[2].Parts[3];
  ASSERT_EQ(b1.Label, "B1");
  ASSERT_EQ(b1.StationCount, 4);
  EXPECT_EQ(b1.Forces[2][1], Cell(9));  // the last DEAD row at 2.5
  EXPECT_EQ(b1.Forces[2][2], Cell(4));
  EXPECT_EQ(b1.Forces[2][3], Cell(5));  // 2.505 matches 2.5
  EXPECT_EQ(b1.Forces[3][3], Cell(6));  // 2.52 is a station of its own
  EXPECT_EQ(b1.Forces[3][1], ForceRow{});
  // COMB1's two rows at 0 are its two extremes, in the table's order; where
  // it has one row its other extreme is missing and stays 0 (a sum, type
  // ADD, holding a spectrum has a Max of D + S and a Min of D - S, never
  // -(D + S); before, the row with the other sign, -Cell(5)).
  EXPECT_EQ(b1.Forces[1][3], Cell(7));
  EXPECT_EQ(b1.Forces[1][4], Cell(8));
  EXPECT_EQ(b1.Forces[2][4], ForceRow{});
  EXPECT_EQ(b1.Forces[4][3], ForceRow{});
  const Kdce& c1 = model.Storeys[2].Parts[1];
  EXPECT_EQ(c1.StationCount, 2);        // the beam table's C1 row was passed over
  EXPECT_EQ(c1.Forces[2][1], Cell(2));
  EXPECT_EQ(model.Storeys[3].Parts[2].StationCount, 1);  // combinations only
  EXPECT_EQ(model.Storeys[3].Parts[2].Forces[1][3], Cell(1));

  ReadEtabsElementForces(model, 3);
  const ElementForceRecord& w = model.CombinationWork;
  EXPECT_EQ(w.ForceElementLabel, "3");
  EXPECT_EQ(w.ForceStationCount, 4);
  EXPECT_EQ(w.ForceStoreyName, "STORY1");
  EXPECT_EQ(w.ForcePartLabel, "B1");
  ASSERT_EQ(w.ElementForceBuffer.size(), 5u);
  ASSERT_EQ(w.ElementForceBuffer[1].size(), 5u);
  EXPECT_EQ(w.ElementForceBuffer[2][3], Cell(5));
  EXPECT_EQ(w.StationPositions, (std::vector<float>{0, 0, 2.5f, 2.52f, 5}));
  EXPECT_EQ(model.StationCount, 4);
  ReadEtabsElementForces(model, 7);
  EXPECT_EQ(model.CombinationWork.ForceStationCount, 1);
  EXPECT_EQ(model.CombinationWork.ElementForceBuffer[1][3], Cell(1));
  EXPECT_EQ(model.StationCount, 1);
}

TEST_F(EtabsBuilding, ReactionsAndGridLabels) {
  // Point 1's COMB1 row after point 2's joins point 1's entry: one per support.
  ASSERT_EQ(tables.ReactionCount(), 2u);
  const char* points[] = {"1", "2"};
  const std::uint32_t joints[] = {1, 2};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(tables.Reactions[i + 1].PointLabel, points[i]);
    EXPECT_EQ(tables.Reactions[i + 1].Joint, joints[i]);
  }
  EXPECT_EQ(tables.Reactions[1].Rows[1], (ReactionRow{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(tables.Reactions[1].Rows[2], (ReactionRow{7, 8, 9, 1, 1, 1}));
  EXPECT_EQ(tables.Reactions[1].Rows[3], (ReactionRow{3, 3, 3, 3, 3, 3}));
  // COMB1 (a sum) written once at support 1: its Min is missing, 0 and told
  // (before, the Max negated: -3 in every component).
  EXPECT_EQ(tables.Reactions[1].Rows[4], ReactionRow{});
  EXPECT_EQ(tables.Reactions[2].Rows[3], ReactionRow{});
  EXPECT_EQ(model.GridLinesX[1].Label, "A");
  EXPECT_EQ(model.GridLinesX[2].Label, "B");
  EXPECT_EQ(model.GridCountX(), 3u);  // 0, 4 and 8: no line at 99
  EXPECT_EQ(model.GridLinesY[1].Label, "1");
}

TEST(Etabs, WithoutStoreysTheReadingStopsAfterTheLoadCases) {
  DbFixture f = Building("etabs_nostorey", false);
  Model model;
  EtabsTables tables;
  ScopedNoticeRecorder notices;
  EXPECT_TRUE(RunReaderChain(model, kSourceEtabs, f.Path().string()));
  EXPECT_FALSE(model.ReaderOk);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Chưa xuất bảng dữ liệu tầng Story Data ra MDB."});
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.NodeCount(), 0u);
  EXPECT_EQ(model.ElementCount(), 0u);
}

TEST(Etabs, MissingAndEmptyTablesAreTold) {
  DbFixture f("etabs_empty");
  f.Table("Static Load Cases", {"LoadCase"}, {});
  f.Table("Story Data", {"Story", "Height", "Elevation"}, {Row{"BASE", 0.0, 0.0}});
  f.Table("Point Coordinates", {"Point", "X", "Y", "Z"}, {Row{"1", 0.0, 0.0, 0.0}});
  Model model;
  EtabsTables tables;
  ScopedNoticeRecorder notices;
  auto database = f.Open();
  EXPECT_TRUE(ReadEtabsDatabase(*database, model, tables));
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{
                "Chưa xuất bảng các trường hợp tải Static Load Cases.",
                "Chưa xuất dữ liệu Control Parameters ra MDB.",
                "Chưa xuất dữ liệu toạ độ nút Point Assignments Summary ra MDB.",
                "Chưa bảng dữ liệu Dầm Beam Connectivity Data ra MDB.",
                "Chưa xuất bảng dữ liệu Cột Connectivity Data ra MDB.",
                "Chưa xuất bảng dữ liệu tiết diện thanh Frame Section Properties ra MDB.",
                "Chưa xuất bảng gán tiết diện thanh Frame Frame Section Assignments ra MDB",
                "Chưa xuất bảng dữ liệu nội lực Dầm (Beam Force) ra MDB",
                "Chưa xuất bảng dữ liệu nội lực Cột (Column Force)",
            }));
  EXPECT_EQ(model.LoadCaseCount, 0);
  EXPECT_EQ(model.NodeCount(), 0u);
}


// A frame whose assigned section the section table does not give (a name
// no row has, a name one letter off, an auto-select list whose rows are
// passed over) is told with its label, its storey and the name when the
// model is opened, and keeps no section rather than a 0 x 0 one taken for
// its size in silence; the other frames keep theirs (B22X50: 0.5 x 0.22 m,
// C40X40: 0.4 x 0.4 m). STORY2's B1 names NOSECTION in every case.
TEST(Etabs, AFrameOfASectionTheTableDoesNotGiveIsTold) {
  struct Case {
    const char* section;  // STORY1 B1's assigned section
    bool defined;
  } cases[] = {{"B22X50", true}, {"B22X5O", false}, {"B22X500", false}, {"AUTO1", false}, {"AUTO2", false},
               {"MISSING", false}};
  // A section table of auto-select lists alone gives no frame a section:
  // every frame is told.
  {
    DbFixture f("etabs_sections_auto");
    f.Table("Static Load Cases", {"LoadCase", "Type"}, {Row{"DEAD", "DEAD"}});
    f.Table("Story Data", {"Story", "Height", "Elevation"}, {Row{"STORY1", 3.0, 3.0}, Row{"BASE", Param(), 0.0}});
    f.Table("Point Coordinates", {"Point", "X", "Y", "Z"}, {Row{"1", 0.0, 0.0, 0.0}, Row{"2", 4.0, 0.0, 0.0}});
    f.Table("Point Assignments Summary", {"Story", "Point", "Restraint"},
            {Row{"BASE", "1", "Fixed"}, Row{"STORY1", "1", ""}, Row{"STORY1", "2", ""}});
    f.Table("Column Connectivity Data", {"Column", "PointI", "PointJ"}, {Row{"C1", "1", "1"}});
    f.Table("Beam Connectivity Data", {"Beam", "PointI", "PointJ"}, {Row{"B1", "1", "2"}});
    f.Table("Frame Section Properties",
            {"SectionName", "Material", "AutoSelect", "c3", "c4", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb",
             "Area", "As2", "I33", "I22"},
            {Row{"AUTO1", "STEEL", "Yes", "", "", "I/Wide Flange", 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}});
    f.Table("Frame Section Assignments", {"Story", "Line", "LineType", "c3", "c4", "Section"},
            {Row{"STORY1", "C1", "Column", "", "", "AUTO1"}, Row{"STORY1", "B1", "Beam", "", "", "AUTO1"}});
    f.Table("Beam Forces", kForceColumns,
            {Force("STORY1", "B1", "DEAD", 0, 1), Force("STORY1", "B1", "DEAD", 4, 2)});
    f.Table("Column Forces", kForceColumns,
            {Force("STORY1", "C1", "DEAD", 0, 1), Force("STORY1", "C1", "DEAD", 3, 2)});
    Model model;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunReaderChain(model, kSourceEtabs, f.Path().string()));
    std::string told;
    for (const std::string& n : notices.notices) told += n + "\n";
    EXPECT_NE(told.find("Section=AUTO1"), std::string::npos) << told;
    EXPECT_NE(told.find("C1 (STORY1)"), std::string::npos) << told;
    EXPECT_NE(told.find("B1 (STORY1)"), std::string::npos) << told;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    DbFixture f = Building(std::string("etabs_sections_") + (c.defined ? "ok" : "bad"), true, c.section);
    Model model;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunReaderChain(model, kSourceEtabs, f.Path().string()));
    ASSERT_TRUE(model.ReaderOk);
    std::string told;
    for (const std::string& n : notices.notices) {
      if (n.find("không có tiết diện") != std::string::npos) told += n;
    }
    EXPECT_NE(told.find("NOSECTION"), std::string::npos) << told;
    EXPECT_NE(told.find("B1 (STORY2)"), std::string::npos) << told;
    EXPECT_EQ(told.find("B1 (STORY1)") != std::string::npos, !c.defined) << told;
    if (!c.defined) {
      EXPECT_NE(told.find(c.section), std::string::npos) << told;
    }
    ASSERT_EQ(model.ElementCount(), 8u);
    for (std::size_t k = 1; k <= 8; ++k) {
      const Kpt& e = model.Elements[k];
      const Kdce& part = model.Storeys[e.StoreyIndex].Parts[e.PartIndex];
      SCOPED_TRACE(part.Label + " " + model.Storeys[e.StoreyIndex].Name);
      const bool b1 = part.Label == "B1";
      const bool none = b1 && (e.StoreyIndex == 3 || !c.defined);
      const float depth = none ? 0.0f : part.Kind == 1 ? 0.4f : 0.5f;
      const float width = none ? 0.0f : part.Kind == 1 ? 0.4f : 0.22f;
      for (std::size_t j = 1; j < e.Sections.size(); ++j) {
        EXPECT_EQ(e.Sections[j].Shape, kShapeRectangle);
        EXPECT_FLOAT_EQ(e.Sections[j].Depth, depth);
        EXPECT_FLOAT_EQ(e.Sections[j].Width, width);
      }
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A support under an envelope ENV of DEAD (FZ 13.2 T) and COMB1 (FZ 26.4 T),
// which ETABS writes as two rows of ENV at the support, and a spectrum SPECX
// its case tables do not list. Before, the later ENV row overwrote the first
// (13.2 kept for 26.4, or 26.4 for 13.2 when listed the other way) and SPECX
// was passed over without a word.
TEST(Etabs, AnEnvelopesTwoReactionRowsAreItsTwoExtremesInEitherOrder) {
  for (bool minFirst : {false, true}) {
    SCOPED_TRACE(minFirst ? "Min first" : "Max first");
    DbFixture f = Building(minFirst ? "etabs_env_min" : "etabs_env_max");
    const Row up = Reaction("ENV", 26.4);
    const Row down = Reaction("ENV", 13.2);
    f.Table("Load Combinations", {"Combo", "Type", "Case", "Factor"},
            {Row{"COMB1", "ADD", "DEAD", 1.1}, Row{"COMB1", "ADD", "LIVE", 1.2}, Row{"ENV", "ENVE", "DEAD", 1.0},
             Row{"ENV", "ENVE", "COMB1", 1.0}});
    f.Table("Support Reactions", kReactionColumns,
            {Reaction("DEAD", 13.2), minFirst ? down : up, minFirst ? up : down, Reaction("SPECX", 3.0)});
    Model model;
    EtabsTables tables;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadExport(f, model, tables));
    const int mx = CaseNumber(model, "ENV Max"), mn = CaseNumber(model, "ENV Min");
    ASSERT_NE(mx, 0);
    ASSERT_NE(mn, 0);
    ASSERT_EQ(tables.ReactionCount(), 1u);
    const auto& rows = tables.Reactions[1].Rows;
    // Both extremes are kept, whichever row came first.
    const float a = rows[static_cast<std::size_t>(mx)][2], b = rows[static_cast<std::size_t>(mn)][2];
    EXPECT_FLOAT_EQ(std::max(a, b), 26.4f);
    EXPECT_FLOAT_EQ(std::min(a, b), 13.2f);
    bool told = false;
    for (const std::string& n : notices.notices) {
      told = told || (n.find("SPECX") != std::string::npos && n.find("Support Reactions") != std::string::npos);
    }
    EXPECT_TRUE(told);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// ETABS: a member of a section of a steel material is a steel member; one of
// concrete is not (the building's beams are B22X50 of CONC, STORY1's B1
// given W1 of STEEL here).
TEST(Etabs, MembersOfASteelMaterialAreSteelMembers) {
  DbFixture f = Building("etabs_steel", true, "W1");
  EngineeringTables angles;
  Model model;
  EtabsTables tables;
  ScopedNoticeRecorder notices;
  auto database = f.Open();
  ASSERT_TRUE(ReadEtabsDatabase(*database, model, tables, angles));
  int steel = 0, concrete = 0;
  for (std::size_t i = 1; i <= model.ElementCount(); ++i) {
    const Kpt& e = model.Elements[i];
    const Kdce& part = model.Storeys[e.StoreyIndex].Parts[e.PartIndex];
    if (part.SectionName == "W1") {
      EXPECT_EQ(e.SteelMaterial, 1) << part.Label;
      ++steel;
    } else if (part.SectionName == "B22X50" || part.SectionName == "C40X40") {
      EXPECT_EQ(e.SteelMaterial, 0) << part.Label;
      ++concrete;
    }
  }
  EXPECT_EQ(steel, 1);
  EXPECT_GT(concrete, 0);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A static load case has one value at a place: DEAD written twice at support
// 2 of BASE (FZ 13.2 T and 26.4 T, in either order) and twice at 2.5 m of
// beam B1 of STORY1 (the building's rows tagged 2, then 9). The later row
// is read, as before, but no longer in silence: the case, the table and the
// place (the support's point and storey, the beam's label, storey and
// station) are told. Before, 13.2 became 26.4 (or 26.4 became 13.2) without
// a word.
TEST(Etabs, AStaticCaseWrittenTwiceAtOnePlaceIsToldWithItsCaseTableAndPlace) {
  for (bool smallFirst : {true, false}) {
    SCOPED_TRACE(smallFirst ? "13.2 first" : "26.4 first");
    DbFixture f = Building(smallFirst ? "etabs_twice_small" : "etabs_twice_large");
    const Row small = Reaction("DEAD", 13.2);
    const Row large = Reaction("DEAD", 26.4);
    f.Table("Support Reactions", kReactionColumns,
            {smallFirst ? small : large, Reaction("LIVE", 6.0), smallFirst ? large : small});
    Model model;
    EtabsTables tables;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadExport(f, model, tables));
    const int dead = CaseNumber(model, "DEAD"), live = CaseNumber(model, "LIVE");
    ASSERT_NE(dead, 0);
    ASSERT_EQ(tables.ReactionCount(), 1u);
    const auto& rows = tables.Reactions[1].Rows;
    EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(dead)][2], smallFirst ? 26.4f : 13.2f);
    EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(live)][2], 6.0f);
    std::string told;
    for (const std::string& n : notices.notices) told += n + "\n";
    EXPECT_NE(told.find("Bảng Support Reactions có 1 chỗ một trường hợp tải có hơn một dòng kết quả tại cùng một "
                        "nút (DEAD tại 2 (BASE)); chỉ dòng sau cùng được đọc."),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("Bảng Beam Forces có 1 chỗ một trường hợp tải có hơn một dòng kết quả tại cùng một mặt cắt "
                        "(DEAD tại B1 (STORY1) vị trí 2.5); chỉ dòng sau cùng được đọc."),
              std::string::npos)
        << told;
    // COMB1's two rows at 0 of B1 are its two extremes, not a repeat.
    EXPECT_EQ(told.find("COMB1 tại"), std::string::npos) << told;
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// ETABS: support 2 of BASE under DEAD (FZ 13.2 T) and LIVE (6.0), support 3
// the same, each of support 2's rows deleted in turn (the building's COMB1
// is split into its extremes by its beam rows, so only the load cases). The row is told by case, table and support (point
// and storey); the rest read as written. Before, support 2 took 0 for the
// case (24.48 T of a foundation's load could fall to 8.64) with no word.
TEST(Etabs, AMissingSupportReactionRowIsToldByCaseTableAndSupport) {
  const char* cases[] = {"DEAD", "LIVE"};
  const double fz[] = {13.2, 6.0};
  for (int missing = 0; missing < 2; ++missing) {
    SCOPED_TRACE(cases[missing]);
    DbFixture f = Building("etabs_missing" + std::to_string(missing));
    std::vector<Row> rows;
    for (const char* point : {"2", "3"}) {
      for (int c = 0; c < 2; ++c) {
        if (std::string(point) == "2" && c == missing) continue;
        rows.push_back(Row{"BASE", point, cases[c], 0.0, 0.0, fz[c], 0.0, 0.0, 0.0});
      }
    }
    f.Table("Support Reactions", kReactionColumns, rows);
    Model model;
    EtabsTables tables;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadExport(f, model, tables));
    ASSERT_EQ(tables.ReactionCount(), 2u);
    for (std::size_t r = 1; r <= 2; ++r) {
      for (int c = 0; c < 2; ++c) {
        const int entry = CaseNumber(model, cases[c]);
        ASSERT_NE(entry, 0);
        const bool gone = tables.Reactions[r].PointLabel == "2" && c == missing;
        EXPECT_FLOAT_EQ(tables.Reactions[r].Rows[static_cast<std::size_t>(entry)][2],
                        gone ? 0.0f : static_cast<float>(fz[c]));
      }
    }
    std::string told;
    for (const std::string& n : notices.notices) told += n + "\n";
    EXPECT_NE(told.find("Bảng Support Reactions thiếu dòng kết quả của trường hợp tải: " + std::string(cases[missing]) +
                        " tại nút 2 (BASE)"),
              std::string::npos)
        << told;
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// ETABS writes an envelope (Load Combinations type ENVE) as a Max and a Min
// row at each station and support, StepType naming which. Beam B1 of
// STORY1, 5 m, fixed at both ends: DEAD M3 -12.0 / 6.0 / -12.0 T.m at 0,
// 2.5, 5 m (w = 5.76 T/m: wL2/12 = 5.76 x 25 / 12 = 12.0, wL2/24 = 6.0),
// LIVE half of it (-6.0 / 3.0), COMB1 = 1.1 DEAD + 1.2 LIVE: -13.2 - 7.2 =
// -20.4 at the ends, 6.6 + 3.6 = 10.2 at mid-span. ENV of DEAD and COMB1:
// Max -12.0 / 10.2 / -12.0, Min -20.4 / 6.0 / -20.4. Support 2 of BASE: ENV
// Max FZ 26.4 T (COMB1), Min 13.2 T (DEAD).
// SRSSX (type SRSS of DEAD and LIVE) acts with either sign: ETABS may write
// its Max alone, sqrt(12.0^2 + 6.0^2) = 13.416 at the ends, sqrt(6.0^2 +
// 3.0^2) = 6.708 at mid-span, whose Min is -13.416 / -6.708.
// Each of ENV's Min rows deleted in turn (at 2.5 m, all of B1's, at the
// support): the missing extreme is 0 and told by case, table and place.
// Before, it was the Max negated: -10.2 at mid-span for a least moment of
// 6.0 (hogging read where the beam sags), +12.0 at the supports for -20.4,
// and an uplift of -26.4 T at the support for a least reaction of 13.2 T.
TEST(Etabs, AnEnvelopesMissingExtremeIsToldAndNotTheOtherNegated) {
  const std::vector<std::string> columns = {"Story", "Beam", "Load", "Loc", "P", "V2", "V3", "T", "M2", "M3",
                                            "StepType"};
  const auto m3 = [](const char* load, double loc, double m, const char* step) {
    return Row{"STORY1", "B1", load, loc, 0.0, 0.0, 0.0, 0.0, 0.0, m, step};
  };
  const double locs[] = {0.0, 2.5, 5.0};
  const double dead[] = {-12.0, 6.0, -12.0}, live[] = {-6.0, 3.0, -6.0}, comb[] = {-20.4, 10.2, -20.4};
  const double envMax[] = {-12.0, 10.2, -12.0}, envMin[] = {-20.4, 6.0, -20.4};
  const double srss[] = {13.416, 6.708, 13.416};
  enum Missing { kMidMin, kAllMin, kSupportMin };
  for (const Missing missing : {kMidMin, kAllMin, kSupportMin}) {
    SCOPED_TRACE(missing == kMidMin ? "Min at 2.5" : missing == kAllMin ? "every Min of B1" : "Min at the support");
    DbFixture f = Building("etabs_env_missing" + std::to_string(static_cast<int>(missing)));
    f.Table("Load Combinations", {"Combo", "Type", "Case", "Factor"},
            {Row{"COMB1", "ADD", "DEAD", 1.1}, Row{"COMB1", "ADD", "LIVE", 1.2}, Row{"ENV", "ENVE", "DEAD", 1.0},
             Row{"ENV", "ENVE", "COMB1", 1.0}, Row{"SRSSX", "SRSS", "DEAD", 1.0}, Row{"SRSSX", "SRSS", "LIVE", 1.0}});
    std::vector<Row> rows;
    for (int s = 0; s < 3; ++s) {
      rows.push_back(m3("DEAD", locs[s], dead[s], ""));
      rows.push_back(m3("LIVE", locs[s], live[s], ""));
      rows.push_back(m3("COMB1", locs[s], comb[s], ""));
      rows.push_back(m3("ENV", locs[s], envMax[s], "Max"));
      if (!(missing == kAllMin || (missing == kMidMin && s == 1))) rows.push_back(m3("ENV", locs[s], envMin[s], "Min"));
      rows.push_back(m3("SRSSX", locs[s], srss[s], "Max"));
    }
    f.Table("Beam Forces", columns, rows);
    f.Table("Column Forces", columns, {});
    std::vector<Row> reactions = {Reaction("DEAD", 13.2), Reaction("LIVE", 6.0), Reaction("COMB1", 21.72)};
    reactions.push_back(Row{"BASE", "2", "ENV", 0.0, 0.0, 26.4, 0.0, 0.0, 0.0, "Max"});
    if (missing != kSupportMin) reactions.push_back(Row{"BASE", "2", "ENV", 0.0, 0.0, 13.2, 0.0, 0.0, 0.0, "Min"});
    std::vector<std::string> reactionColumns = kReactionColumns;
    reactionColumns.push_back("StepType");
    for (Row& r : reactions)
      if (r.size() < reactionColumns.size()) r.push_back(std::string());
    f.Table("Support Reactions", reactionColumns, reactions);
    Model model;
    EtabsTables tables;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(ReadExport(f, model, tables));
    const int mx = CaseNumber(model, "ENV Max"), mn = CaseNumber(model, "ENV Min");
    const int sx = CaseNumber(model, "SRSSX Max"), sn = CaseNumber(model, "SRSSX Min");
    ASSERT_TRUE(mx != 0 && mn != 0 && sx != 0 && sn != 0);
    const Kdce& b1 = model.Storeys[2].Parts[3];
    ASSERT_EQ(b1.Label, "B1");
    ASSERT_EQ(b1.StationCount, 3);
    std::string told;
    for (const std::string& n : notices.notices) told += n + "\n";
    for (int s = 0; s < 3; ++s) {
      SCOPED_TRACE(locs[s]);
      const auto& cells = b1.Forces[static_cast<std::size_t>(s + 1)];
      EXPECT_NEAR(cells[static_cast<std::size_t>(mx)][1], envMax[s], 1e-5);
      const bool gone = missing == kAllMin || (missing == kMidMin && s == 1);
      EXPECT_NEAR(cells[static_cast<std::size_t>(mn)][1], gone ? 0.0 : envMin[s], 1e-5);
      EXPECT_NEAR(cells[static_cast<std::size_t>(sx)][1], srss[s], 1e-5);
      EXPECT_NEAR(cells[static_cast<std::size_t>(sn)][1], -srss[s], 1e-5);
    }
    const auto& support = tables.Reactions[1].Rows;
    ASSERT_EQ(tables.Reactions[1].PointLabel, "2");
    EXPECT_NEAR(support[static_cast<std::size_t>(mx)][2], 26.4, 1e-5);
    EXPECT_NEAR(support[static_cast<std::size_t>(mn)][2], missing == kSupportMin ? 0.0 : 13.2, 1e-5);
    if (missing == kMidMin) {
      EXPECT_NE(told.find("Bảng Beam Forces: 1 phần tử thiếu kết quả của một trường hợp tải tại một số mặt cắt (B1)"),
                std::string::npos)
          << told;
    } else if (missing == kAllMin) {
      EXPECT_NE(told.find("Bảng Beam Forces thiếu dòng kết quả của trường hợp tải: ENV Min tại B1 (STORY1)"),
                std::string::npos)
          << told;
    } else {
      EXPECT_NE(told.find("Bảng Support Reactions thiếu dòng kết quả của trường hợp tải: ENV Min tại nút 2 (BASE)"),
                std::string::npos)
          << told;
    }
  }
}

}  // namespace
}  // namespace zeb
