#include "project/access_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <vector>

#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "db/database.h"
#include "project/soil_pile_database.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

const fs::path kTemplates = fs::path(ZEB_SOURCE_DIR) / "template";

fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("zeb_export_test_" + std::to_string(::getpid())) / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string FileBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A table as text: a line per row, values joined by "|", texts quoted,
// nulls as "-".
std::string Dump(const fs::path& file, const std::string& table) {
  auto db = db::OpenDatabase(file);
  if (!db) return "no database";
  auto t = db->OpenTable(table);
  if (!t) return "no table";
  std::string out;
  for (bool row = t->First(); row; row = t->Next()) {
    for (int c = 0; c < t->ColumnCount(); ++c) {
      const db::Cell v = t->Value(c);
      if (c) out += "|";
      switch (v.kind) {
        case db::Cell::Kind::Null: out += "-"; break;
        case db::Cell::Kind::Integer: out += std::to_string(v.integer); break;
        case db::Cell::Kind::Real: out += GeneralNumberText(v.real); break;
        case db::Cell::Kind::Text: out += "'" + v.text + "'"; break;
      }
    }
    out += "\n";
  }
  return out;
}

KNode Node(std::uint32_t number, float x, float y, float z) {
  KNode n;
  n.Number = number;
  n.X = x;
  n.Y = y;
  n.Z = z;
  return n;
}

StationDesignResult Beam(float bottom, float top) {
  StationDesignResult r;
  r.AsA1 = bottom;
  r.AsA2 = top;
  return r;
}

StationDesignResult Column(float right, float left, float total) {
  StationDesignResult r;
  r.ColAsA1 = right;
  r.ColAsA2 = left;
  r.AsTotal = total;
  return r;
}

// Combined rows of one station: row 2c-1 holds the largest value of
// component c at c, row 2c the smallest; the other components of a row are
// the companions, set to 99 so that a wrong row or column shows.
std::vector<ForceRow> Combined(float base) {
  std::vector<ForceRow> rows(13);
  for (auto& r : rows) r.fill(99);
  for (int c = 0; c < 6; ++c) {
    rows[2 * c + 1][c] = base + c + 1;     // largest: base + 1 .. base + 6
    rows[2 * c + 2][c] = -(base + c + 1);  // smallest
  }
  return rows;
}

Kpt Element(std::uint32_t number, std::uint32_t i, std::uint32_t j, std::uint8_t kind, std::vector<float> positions) {
  Kpt e;
  e.Number = number;
  e.JointI = i;
  e.JointJ = j;
  e.MemberKind = kind;
  e.StationCount = static_cast<std::uint8_t>(positions.size());
  e.Length = positions.back();
  e.Positions.push_back(0);
  e.Positions.insert(e.Positions.end(), positions.begin(), positions.end());
  KSection s;
  s.Width = 0.3f;
  s.Depth = 0.4f;
  e.Sections.assign(positions.size() + 1, s);
  e.CombinedForces.resize(positions.size() + 1);
  e.LongTermForces.resize(positions.size() + 1);
  for (std::size_t k = 1; k <= positions.size(); ++k) {
    e.CombinedForces[k] = Combined(10.0f * k);
    e.LongTermForces[k] = {1.5f * k, 2, 3, 4, 5, 6};
  }
  return e;
}

void GiveRcResults(Kpt& e) {
  e.DesignKind = kDesignConcrete;
  e.ConcreteGrade = 3;
  e.MainSteelGroup = 2;
  e.StirrupSteelGroup = 1;
  e.StirrupDiameter = 8;
  e.BarArrangement = 1;
  const std::size_t n = e.StationCount;
  e.RcResults->StationResults.assign(n + 1, {});
  e.RcResults->StationResults2.assign(n + 1, {});
  e.RcResults->StirrupSpacing.assign(n + 1, 15);
  for (std::size_t s = 1; s <= n; ++s) {
    e.RcResults->StationResults[s] = e.MemberKind == kMemberBeam ? Beam(1.25f * s, 2.5f) : Column(3, 4, 7.5f);
    e.RcResults->StationResults2[s] = Column(5, 6, 0);
  }
}

// A plane frame in metres: two columns (5 stations) and a beam (4 stations
// at 0, 1, 2, 3), a steel truss member without concrete data, combined.
Model PlaneModel() {
  Model m;
  m.ProblemKind = kProblemPlane;
  m.LengthUnit = kLengthM;
  m.DesignCode = kCode5574;
  m.ReadFramesSwitch = true;
  m.ForcesCombined = true;
  m.Nodes = {KNode{}, Node(1, 0, 0, 0), Node(2, 3.25f, 0, 0), Node(3, 0, 0, 3), Node(4, 3.25f, 0, 3)};
  m.GridLinesX = {Kluoi{}, Kluoi{"A", 0}, Kluoi{"", 1.5f}, Kluoi{"B", 3.25f}};
  m.GridLinesY = {Kluoi{}, Kluoi{"1", 0}};
  m.GridLinesZ = {Kluoi{}, Kluoi{"T1", 3}};
  m.Elements.emplace_back();
  m.Elements.push_back(Element(10, 1, 3, kMemberColumn, {0, 0.75f, 1.5f, 2.25f, 3}));
  m.Elements.push_back(Element(20, 3, 4, kMemberBeam, {0, 1, 2, 3}));
  m.Elements.push_back(Element(30, 2, 4, kMemberTruss, {0}));
  GiveRcResults(m.Elements[1]);
  GiveRcResults(m.Elements[2]);
  return m;
}

// The names the tables give the indices, as the program's table files hold them.
EngineeringTables Names() {
  EngineeringTables t;
  t.GradeNames5574 = {"", "150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"};
  t.ClassNames356 = {"", "B3.5", "B5", "B7.5", "B10", "B12.5", "B15", "B20", "B22.5", "B25"};
  t.RebarGroupNames = {"", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
  return t;
}

struct ExportTest : ::testing::Test {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
};

TEST_F(ExportTest, ModelTablesOfAPlaneFrameInMetres) {
  const fs::path d = TempDir("mode1");
  AccessExportOptions o;
  o.TargetPath = d / "frame1_slv.sqlite";
  ASSERT_TRUE(ExportToAccess(PlaneModel(), kExportModel, o, kTemplates, Names()));
  EXPECT_TRUE(notices.notices.empty());
  // X 3.25 m is 3250 mm.
  EXPECT_EQ(Dump(o.TargetPath, "Joints"), "1|0|0|0\n2|3250|0|0\n3|0|0|3000\n4|3250|0|3000\n");
  // The unlabelled X line and the Z level are left out.
  EXPECT_EQ(Dump(o.TargetPath, "GridLines"), "'A'|0|'X'\n'B'|3250|'X'\n'1'|0|'Y'\n");
  // Every element has a row; the truss member has no concrete data, so its
  // names are null.
  EXPECT_EQ(Dump(o.TargetPath, "Frames"),
            "10|1|3|1|0|3000|0|300|400|0|0|0|0|0|'250#'|'AII'|'AI'\n"
            "20|3|4|2|0|3000|0|300|400|0|0|0|0|0|'250#'|'AII'|'AI'\n"
            "30|2|4|3|0|0|0|300|400|0|0|0|0|0|-|-|-\n");
  // Beam: a row per station; areas cm2 x 100, spacing 15 cm = 150 mm, level
  // the Z of end I (3 m).
  EXPECT_EQ(Dump(o.TargetPath, "BeamSteels"),
            "20|0|3000|125|250|8|150\n20|1000|3000|250|250|8|150\n"
            "20|2000|3000|375|250|8|150\n20|3000|3000|500|250|8|150\n");
  // Column: its end stations only; the axis-2 design (the plane of M33,
  // faces 3, 4 cm2) then the axis-3 design (of M22, 5, 6), as the result
  // files put them (was 500|600|300|400, the planes the wrong way round).
  EXPECT_EQ(Dump(o.TargetPath, "ColumnSteels"), "10|0|300|400|500|600|1|8|150\n10|3000|300|400|500|600|1|8|150\n");
  EXPECT_EQ(progress.lines[2], "Tổng số bản ghi: 2");
  EXPECT_EQ(progress.lines[3], "Hoàn thành chuyển dữ liệu.");
}

// The model database carries the steel the design left on the beams and
// columns. The beam's grade typed again (250# -> 200#) after the design:
// its 1.25 cm2 at the first station (125 mm2 in the table) is the 250#
// design's, and a 200# design needs more, so the export refuses, saying the
// design is older than its data, and writes nothing. A model with no design
// results has no steel to write: after the same edit it exports its joints
// and frames as before.
TEST_F(ExportTest, TheModelDatabaseRefusesTheSteelOfAStaleDesignButNotAPlainModel) {
  const fs::path d = TempDir("mode1stale");
  for (const bool designed : {true, false}) {
    SCOPED_TRACE(designed ? "designed" : "never designed");
    Model m = PlaneModel();
    if (!designed)
      for (std::size_t i = 1; i <= m.ElementCount(); ++i) m.Elements[i].RcResults = {};
    m.Elements[2].Selected = 1;
    m.ElementBuffer = m.Elements[2];
    m.ElementBuffer.ConcreteGrade = 2;  // 200#
    ASSERT_EQ(ApplyElementDesignData(m, kMemberBeam, kDesignConcrete, kConcreteBeamFields), 1u);
    AccessExportOptions o;
    o.TargetPath = d / (designed ? "designed_slv.sqlite" : "plain_slv.sqlite");
    notices.notices.clear();
    EXPECT_EQ(ExportToAccess(m, kExportModel, o, kTemplates, Names()), !designed);
    if (designed) {
      EXPECT_EQ(notices.notices, std::vector<std::string>{kFrameDesignOlderText});
      EXPECT_FALSE(fs::exists(o.TargetPath));  // was written with 125 mm2 as 200#'s steel
    } else {
      EXPECT_TRUE(notices.notices.empty());
      EXPECT_EQ(Dump(o.TargetPath, "Joints"), "1|0|0|0\n2|3250|0|0\n3|0|0|3000\n4|3250|0|3000\n");
    }
  }
}

TEST_F(ExportTest, ClassesNameTheConcreteUnderTheNewCodeAndRoundColumnsGiveOneTotal) {
  const fs::path d = TempDir("classes");
  Model m = PlaneModel();
  m.DesignCode = kCode356;
  m.Elements[1].ConcreteGrade = 9;  // a class with no grade of the old list
  for (auto& s : m.Elements[1].Sections) s.Shape = kShapeRound;
  AccessExportOptions o;
  o.TargetPath = d / "x.sqlite";
  ASSERT_TRUE(ExportToAccess(m, kExportModel, o, kTemplates, Names()));
  const std::string frames = Dump(o.TargetPath, "Frames");
  EXPECT_EQ(frames.substr(0, frames.find('\n')), "10|1|3|1|0|3000|4|300|400|0|0|0|0|0|'B25'|'AII'|'AI'");
  EXPECT_EQ(Dump(o.TargetPath, "ColumnSteels"), "10|0|750|0|0|0|1|8|150\n10|3000|750|0|0|0|1|8|150\n");
}

// A storey column 3.6 m high modelled as two elements, 0-1.8 m and 1.8-3.6
// m, with no beam at the joint between them: its bars run from the foot to
// the beam at 3.6 m, so every end of both elements carries the largest area
// along that run. By statics, a 4 T push at the top of a column fixed at its
// foot bends it M(z) = 4 (3.6 - z): 14.4, 10.8, 7.2 T.m along the lower
// element, 7.2, 3.6, 0 along the upper, the largest at the foot. The design
// left 9, 6, 3.5 cm2 a face (or a total of twice that) at the lower
// element's stations and 3.5, 1.5, 0.8 at the upper's: the upper element's
// ends were written 350 (mm2) where its bars must hold the foot's 900. With
// a beam at 1.8 m the bars stop there and each element keeps its own. Codes
// 1 and 4 write the faces, codes 3 and 5 the total; the elements listed
// either way round; m and mm.
TEST_F(ExportTest, AColumnRunOfSeveralElementsWritesEveryEndWithTheRunsLargestArea) {
  const fs::path d = TempDir("run");
  for (std::uint8_t code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (bool beamBetween : {false, true})
      for (bool upperFirst : {false, true})
        for (float unit : {1.0f, 1000.0f}) {
          SCOPED_TRACE(std::to_string(code) + (beamBetween ? " beam" : " none") + (upperFirst ? " upper" : " lower") +
                       " unit " + std::to_string(unit));
          Model m;
          m.ProblemKind = kProblemPlane;
          m.LengthUnit = unit == 1 ? kLengthM : kLengthMm;
          m.DesignCode = code;
          m.ReadFramesSwitch = true;
          m.ForcesCombined = true;
          m.Nodes = {KNode{}, Node(1, 0, 0, 0), Node(2, 0, 0, 1.8f * unit), Node(3, 0, 0, 3.6f * unit),
                     Node(4, 3 * unit, 0, 3.6f * unit), Node(5, 3 * unit, 0, 1.8f * unit)};
          const std::vector<float> at = {0, 0.9f * unit, 1.8f * unit};
          Kpt lower = Element(10, 1, 2, kMemberColumn, at), upper = Element(11, 2, 3, kMemberColumn, at);
          GiveRcResults(lower);
          GiveRcResults(upper);
          const float lowerFaces[] = {9, 6, 3.5f}, upperFaces[] = {3.5f, 1.5f, 0.8f};
          for (std::size_t s = 1; s <= 3; ++s) {
            lower.RcResults->StationResults[s] = Column(lowerFaces[s - 1], lowerFaces[s - 1], 2 * lowerFaces[s - 1]);
            upper.RcResults->StationResults[s] = Column(upperFaces[s - 1], upperFaces[s - 1], 2 * upperFaces[s - 1]);
            lower.RcResults->StationResults2[s] = upper.RcResults->StationResults2[s] = Column(1, 1, 0);
          }
          m.Elements.emplace_back();
          m.Elements.push_back(upperFirst ? upper : lower);
          m.Elements.push_back(upperFirst ? lower : upper);
          m.Elements.push_back(Element(20, 3, 4, kMemberBeam, {0, 3 * unit}));
          if (beamBetween) m.Elements.push_back(Element(21, 2, 5, kMemberBeam, {0, 3 * unit}));
          AccessExportOptions o;
          o.TargetPath = d / "x.sqlite";
          ASSERT_TRUE(ExportToAccess(m, kExportModel, o, kTemplates, Names()));
          const bool faces = code == kCode5574 || code == kCode356;
          // Faces: axis 2, the plane of M33 (9 cm2 = 900), then axis 3 (1
          // cm2 = 100); a total: 2 x 9 = 18 cm2 = 1800.
          const auto row = [&](int number, int mm, float area) {
            const std::string a = std::to_string(static_cast<int>(std::lround(area * 100)));
            return std::to_string(number) + "|" + std::to_string(mm) + "|" +
                   (faces ? a + "|" + a + "|100|100" : std::to_string(static_cast<int>(std::lround(2 * area * 100))) +
                                                           "|0|0|0") +
                   "|1|8|150\n";
          };
          const float upperLargest = beamBetween ? 3.5f : 9.0f;
          const std::string lowerRows = row(10, 0, 9) + row(10, 1800, 9);
          const std::string upperRows = row(11, 0, upperLargest) + row(11, 1800, upperLargest);
          EXPECT_EQ(Dump(o.TargetPath, "ColumnSteels"), upperFirst ? upperRows + lowerRows : lowerRows + upperRows);
        }
}

TEST_F(ExportTest, SelectedElementsOnlyWithNothingSelectedLeavesTheElementTablesEmpty) {
  const fs::path d = TempDir("selected");
  AccessExportOptions o;
  o.TargetPath = d / "x.sqlite";
  o.AllElements = false;
  ASSERT_TRUE(ExportToAccess(PlaneModel(), kExportModel, o, kTemplates));
  EXPECT_EQ(Dump(o.TargetPath, "Frames"), "");
  EXPECT_EQ(Dump(o.TargetPath, "BeamSteels"), "");
  EXPECT_EQ(Dump(o.TargetPath, "ColumnSteels"), "");
  EXPECT_NE(Dump(o.TargetPath, "Joints"), "");
  EXPECT_NE(Dump(o.TargetPath, "GridLines"), "");
}

TEST_F(ExportTest, SteelTablesNeedConcreteCodeAndCombinedForcesAndMembersWithResults) {
  const fs::path d = TempDir("steel");
  AccessExportOptions o;
  o.TargetPath = d / "x.sqlite";
  struct Case {
    const char* what;
    std::uint8_t code;
    bool combined;
    bool results;
    bool rows;
    std::uint8_t material = kDesignConcrete;
  } cases[] = {
      {"concrete, combined", kCode5574, true, true, true},
      {"steel code", kCodeSteel, true, true, false},
      {"not combined", kCode5574, false, true, false},
      {"members without concrete results", kCode5574, true, false, false},
      // Members given steel data after a concrete design keep its results;
      // a steel member is no concrete member of the drawings.
      {"steel members with earlier concrete results", kCode5574, true, true, false, kDesignSteel},
      {"members whose design data were taken away", kCode5574, true, true, false, kDesignNone},
  };
  for (const Case& c : cases) {
    Model m = PlaneModel();
    m.DesignCode = c.code;
    m.ForcesCombined = c.combined;
    for (auto& e : m.Elements) e.DesignKind = c.material;
    if (!c.results)
      for (auto& e : m.Elements) e.RcResults = {};
    ASSERT_TRUE(ExportToAccess(m, kExportModel, o, kTemplates)) << c.what;
    EXPECT_EQ(Dump(o.TargetPath, "BeamSteels") != "", c.rows) << c.what;
    EXPECT_EQ(Dump(o.TargetPath, "ColumnSteels") != "", c.rows) << c.what;
  }
}

TEST(MiddleStation, NearestToHalfTheLastPositionTheLaterWinningATie) {
  struct Case {
    std::vector<float> positions;  // [1..n]
    std::size_t middle;
  } cases[] = {
      {{0}, 1},
      {{0, 3}, 2},           // half 1.5: both 1.5 away, the later wins
      {{0, 1, 2, 3}, 3},     // half 1.5: stations 2 and 3 equally near
      {{0, 1, 2, 3, 4}, 3},  // half 2
      {{0, 0.5f, 4}, 2},     // half 2: 0.5 is 1.5 away, 4 is 2 away
  };
  for (const Case& c : cases) {
    std::vector<float> p{0};
    p.insert(p.end(), c.positions.begin(), c.positions.end());
    EXPECT_EQ(MiddleStation(p, c.positions.size()), c.middle) << c.positions.size();
  }
  EXPECT_EQ(MiddleStation({0}, 0), 0u);
}

TEST_F(ExportTest, CombinedBarForcesOfAPlaneFrame) {
  const fs::path d = TempDir("mode2");
  AccessExportOptions o;
  o.TargetPath = d / "frame1_kq.sqlite";
  o.BarItems = {true, true, true, true};
  o.ShellItems = {true, true};
  o.ReactionItem = true;
  ASSERT_TRUE(ExportToAccess(PlaneModel(), kExportResults, o, kTemplates));
  EXPECT_TRUE(notices.notices.empty());
  // Column of 5 even stations: 1, 3, 5; the beam at 0, 1, 2, 3: 1, 3, 4; the
  // one-station truss member: one station. Station s holds +-(10 s + c); a
  // plane model has 0 in columns 6-8; the number on the first MAX row only.
  EXPECT_EQ(Dump(o.TargetPath, "Thanh NL to hop"),
            "'10'|0|11|12|13|0|0|0|'MAX'\n"
            "-|0|-11|-12|-13|0|0|0|'MIN'\n"
            "-|1.5|31|32|33|0|0|0|'MAX'\n"
            "-|1.5|-31|-32|-33|0|0|0|'MIN'\n"
            "-|3|51|52|53|0|0|0|'MAX'\n"
            "-|3|-51|-52|-53|0|0|0|'MIN'\n"
            "'20'|0|11|12|13|0|0|0|'MAX'\n"
            "-|0|-11|-12|-13|0|0|0|'MIN'\n"
            "-|2|31|32|33|0|0|0|'MAX'\n"
            "-|2|-31|-32|-33|0|0|0|'MIN'\n"
            "-|3|41|42|43|0|0|0|'MAX'\n"
            "-|3|-41|-42|-43|0|0|0|'MIN'\n"
            "'30'|0|11|12|13|0|0|0|'MAX'\n"
            "-|0|-11|-12|-13|0|0|0|'MIN'\n");
  // Long-term: Q22 = 1.5 s at station s.
  EXPECT_EQ(Dump(o.TargetPath, "Thanh NL dai han"),
            "'10'|0|1.5|2|3|0|0|0\n-|1.5|4.5|2|3|0|0|0\n-|3|7.5|2|3|0|0|0\n"
            "'20'|0|1.5|2|3|0|0|0\n-|2|4.5|2|3|0|0|0\n-|3|6|2|3|0|0|0\n"
            "'30'|0|1.5|2|3|0|0|0\n");
  // No support reactions combined yet: the table is there and empty.
  EXPECT_EQ(Dump(o.TargetPath, "Nut PL to hop"), "");
}

TEST_F(ExportTest, ASpaceModelWritesAllSixComponentsAndEveryFoundation) {
  const fs::path d = TempDir("space");
  Model m = PlaneModel();
  m.ProblemKind = kProblemSpace;
  m.Elements.resize(2);  // the column only
  KMong f;
  f.Joint = 2;
  for (int c = 0; c < 6; ++c) {
    f.ReactionRows[2 * c + 1][c] = 100.0f + c;
    f.ReactionRows[2 * c + 2][c] = -(100.0f + c);
  }
  m.Foundations = {KMong{}, f};
  AccessExportOptions o;
  o.TargetPath = d / "x.sqlite";
  o.AllElements = false;  // foundations are exported whatever the choice
  o.BarItems[0] = true;
  o.ReactionItem = true;
  m.Elements[1].Selected = 1;
  ASSERT_TRUE(ExportToAccess(m, kExportResults, o, kTemplates));
  const std::string bars = Dump(o.TargetPath, "Thanh NL to hop");
  EXPECT_EQ(bars.substr(0, bars.find('\n')), "'10'|0|11|12|13|14|15|16|'MAX'");
  EXPECT_EQ(Dump(o.TargetPath, "Nut PL to hop"),
            "2|3.25|0|0|100|101|102|103|104|105|'MAX'\n-|3.25|0|0|-100|-101|-102|-103|-104|-105|'MIN'\n");
}

// The real values of a table, row by row.
std::vector<std::vector<double>> Reals(const fs::path& file, const std::string& table) {
  std::vector<std::vector<double>> rows;
  auto db = db::OpenDatabase(file);
  auto t = db ? db->OpenTable(table) : nullptr;
  if (!t) return rows;
  for (bool more = t->First(); more; more = t->Next()) {
    rows.emplace_back();
    for (int c = 0; c < t->ColumnCount(); ++c)
      if (const db::Cell v = t->Value(c); v.kind == db::Cell::Kind::Real) rows.back().push_back(v.real);
  }
  return rows;
}

// One database, one set of units: the combination tables give forces in T
// and moments in T.m, as the design tables do, whatever the model's units;
// positions and coordinates stay in the model's length unit. The space
// column and its foundation in kN and cm hold Q22 = 11 T as 11 x 9.80665 =
// 107.87315 kN and M33 = 12 T.m as 12 x 9.80665 x 100 = 11767.98 kN.cm; they
// come out as 11 and 12 again, beside the same model in T and m, with the
// station at 1.5 m written 150 and the joint at X 3.25 m written 325.
TEST_F(ExportTest, CombinationTablesGiveTonnesAndTonneMetresInEveryModelUnit) {
  const auto space = [](std::uint8_t length, std::uint8_t force, float toLength, float toForce) {
    Model m = PlaneModel();
    m.ProblemKind = kProblemSpace;
    m.LengthUnit = length;
    m.ForceUnit = force;
    m.Elements.resize(2);  // the column only
    KMong f;
    f.Joint = 2;
    for (int c = 0; c < 6; ++c) {
      f.ReactionRows[2 * c + 1][c] = 100.0f + c;
      f.ReactionRows[2 * c + 2][c] = -(100.0f + c);
    }
    m.Foundations = {KMong{}, f};
    // The moments among the components: M33, M22, M11 of a bar (Q22 M33 N
    // Q33 M22 M11); MX, MY, MZ of a reaction (FX FY FZ MX MY MZ).
    const auto scale = [&](ForceRow& r, std::initializer_list<int> moments) {
      for (int c = 0; c < 6; ++c)
        r[c] *= std::find(moments.begin(), moments.end(), c) != moments.end() ? toForce * toLength : toForce;
    };
    for (KNode& n : m.Nodes) n.X *= toLength, n.Y *= toLength, n.Z *= toLength;
    Kpt& e = m.Elements[1];
    for (float& p : e.Positions) p *= toLength;
    for (auto& rows : e.CombinedForces)
      for (ForceRow& r : rows) scale(r, {1, 4, 5});
    for (ForceRow& r : e.LongTermForces) scale(r, {1, 4, 5});
    for (ForceRow& r : m.Foundations[1].ReactionRows) scale(r, {3, 4, 5});
    return m;
  };
  AccessExportOptions o;
  o.BarItems[0] = true;
  o.ReactionItem = true;
  o.TargetPath = TempDir("units_tm") / "x.sqlite";
  ASSERT_TRUE(ExportToAccess(space(kLengthM, kForceT, 1, 1), kExportResults, o, kTemplates));
  const fs::path metres = o.TargetPath;
  o.TargetPath = TempDir("units_kncm") / "x.sqlite";
  ASSERT_TRUE(ExportToAccess(space(kLengthCm, kForceKn, 100, 9.80665f), kExportResults, o, kTemplates));
  EXPECT_EQ(Dump(metres, "Thanh NL to hop").substr(0, 31), "'10'|0|11|12|13|14|15|16|'MAX'\n");
  // Per table: the columns given in the model's length unit, the rest in T and T.m.
  const struct {
    const char* table;
    std::vector<int> lengths;
  } tables[] = {{"Thanh NL to hop", {0}}, {"Thanh NL dai han", {0}}, {"Nut PL to hop", {0, 1, 2}}};
  for (const auto& t : tables) {
    const auto want = Reals(metres, t.table), got = Reals(o.TargetPath, t.table);
    ASSERT_EQ(got.size(), want.size()) << t.table;
    ASSERT_FALSE(got.empty()) << t.table;
    for (std::size_t r = 0; r < got.size(); ++r) {
      ASSERT_EQ(got[r].size(), want[r].size()) << t.table;
      for (std::size_t c = 0; c < got[r].size(); ++c) {
        const bool length = std::find(t.lengths.begin(), t.lengths.end(), int(c)) != t.lengths.end();
        EXPECT_NEAR(got[r][c], want[r][c] * (length ? 100 : 1), 1e-5 * (1 + std::fabs(want[r][c]) * 100))
            << t.table << " row " << r << " column " << c;
      }
    }
  }
  // The anchors of the comment: M33 12 T.m, Q22 11 T, the joint at X 325 cm.
  EXPECT_NEAR(Reals(o.TargetPath, "Thanh NL to hop")[0][2], 12, 1e-5);
  EXPECT_NEAR(Reals(o.TargetPath, "Thanh NL to hop")[0][1], 11, 1e-5);
  EXPECT_NEAR(Reals(o.TargetPath, "Nut PL to hop")[0][0], 325, 1e-4);
}

TEST_F(ExportTest, ResultsWithNothingTickedGiveTheEmptyTemplateAndBarsNeedACombination) {
  const fs::path d = TempDir("empty");
  AccessExportOptions o;
  o.TargetPath = d / "x.sqlite";
  ASSERT_TRUE(ExportToAccess(PlaneModel(), kExportResults, o, kTemplates));
  EXPECT_EQ(Dump(o.TargetPath, "Thanh NL to hop"), "");
  // A database of empty tables is told, not left to be found later.
  EXPECT_EQ(notices.notices, std::vector<std::string>{NoResultRowsMessage(o.TargetPath)});
  Model m = PlaneModel();
  m.ForcesCombined = false;
  o.BarItems[0] = true;
  ASSERT_TRUE(ExportToAccess(m, kExportResults, o, kTemplates));
  EXPECT_EQ(Dump(o.TargetPath, "Thanh NL to hop"), "");
  EXPECT_EQ(Dump(o.TargetPath, "Thanh NL dai han"), "");
  EXPECT_EQ(notices.notices.size(), 2u);
}

// Every single item, none and all, on a combined model and on one not
// combined: the export says it wrote nothing exactly when every table of the
// database is empty. The plane frame has combined forces for its three
// members and no shells or foundations: "Nội lực tổ hợp" (alone or with the
// rest) gives rows when combined, and nothing gives a row uncombined.
TEST_F(ExportTest, AnExportThatWritesNoRowSaysSo) {
  const fs::path d = TempDir("norows");
  const char* tables[] = {"Thanh NL to hop", "Thanh NL dai han", "Nut PL to hop", "Dam BTCT", "Cot BTCT phuong 2",
                          "Cot BTCT phuong 3", "Dam Thep", "Cot Thep", "Dan Thep", "San BTCT", "Vach BTCT"};
  for (int item = -1; item <= 7; ++item)
    for (bool combined : {true, false}) {
      SCOPED_TRACE(std::to_string(item) + (combined ? " combined" : " not combined"));
      AccessExportOptions o;
      o.TargetPath = d / "kq.sqlite";
      if (item == 7) {
        o.BarItems = {true, true, true, true};
        o.ShellItems = {true, true};
        o.ReactionItem = true;
      } else if (item >= 0 && item < 4) {
        o.BarItems[static_cast<std::size_t>(item)] = true;
      } else if (item >= 4 && item < 6) {
        o.ShellItems[static_cast<std::size_t>(item - 4)] = true;
      } else if (item == 6) {
        o.ReactionItem = true;
      }
      Model m = PlaneModel();
      m.ForcesCombined = combined;
      notices.notices.clear();
      ASSERT_TRUE(ExportToAccess(m, kExportResults, o, kTemplates));
      std::size_t rows = 0;
      for (const char* t : tables) {
        const std::string dump = Dump(o.TargetPath, t);
        rows += static_cast<std::size_t>(std::count(dump.begin(), dump.end(), '\n'));
      }
      if (!combined) {
        EXPECT_EQ(rows, 0u);
      } else if (item == 0 || item == 7) {
        EXPECT_GT(rows, 0u);
      }
      EXPECT_EQ(notices.notices, rows == 0 ? std::vector<std::string>{NoResultRowsMessage(o.TargetPath)}
                                           : std::vector<std::string>{});
    }
}

TEST_F(ExportTest, AMissingTemplateTableIsToldAndTheOthersAreWritten) {
  const fs::path d = TempDir("missing");
  std::ifstream in(kTemplates / "obvSteel.sql");
  std::string schema((std::istreambuf_iterator<char>(in)), {});
  const auto from = schema.find("CREATE TABLE GridLines");
  schema.erase(from, schema.find(");", from) + 2 - from);
  std::ofstream(d / "obvSteel.sql") << schema;
  AccessExportOptions o;
  o.TargetPath = d / "x.sqlite";
  ASSERT_TRUE(ExportToAccess(PlaneModel(), kExportModel, o, d));
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Sai cấu trúc dữ liệu GridLines."});
  EXPECT_NE(Dump(o.TargetPath, "Joints"), "");
  EXPECT_NE(Dump(o.TargetPath, "ColumnSteels"), "");
}

TEST_F(ExportTest, ADatabaseErrorStopsTheExportAndKeepsTheOldFile) {
  const fs::path d = TempDir("error");
  AccessExportOptions o;
  o.TargetPath = d / "x.sqlite";
  ASSERT_TRUE(ExportToAccess(PlaneModel(), kExportModel, o, kTemplates));
  const std::string before = FileBytes(o.TargetPath);
  // A template whose Frames refuse a null steel name: the truss member's row
  // is refused.
  std::ifstream in(kTemplates / "obvSteel.sql");
  std::string schema((std::istreambuf_iterator<char>(in)), {});
  const std::string column = "StirrupSteel TEXT";
  schema.replace(schema.find(column), column.size(), column + " NOT NULL");
  std::ofstream(d / "obvSteel.sql") << schema;
  EXPECT_FALSE(ExportToAccess(PlaneModel(), kExportModel, o, d));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0].rfind("Có lỗi khi mơ tệp tin " + o.TargetPath.string() + ": ", 0), 0u)
      << notices.notices[0];
  EXPECT_EQ(FileBytes(o.TargetPath), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 2);  // x.sqlite, obvSteel.sql
}

TEST_F(ExportTest, ATargetThatIsNoDatabaseIsReplacedOnlyWhenTheUserAgrees) {
  const fs::path d = TempDir("ask");
  AccessExportOptions o;
  o.TargetPath = d / "notes.txt";
  std::ofstream(o.TargetPath) << "my notes";
  notices.answer = false;
  EXPECT_FALSE(ExportToAccess(PlaneModel(), kExportModel, o, kTemplates));
  ASSERT_EQ(notices.questions.size(), 1u);
  EXPECT_NE(notices.questions[0].find(o.TargetPath.string()), std::string::npos);
  EXPECT_EQ(FileBytes(o.TargetPath), "my notes");
  notices.answer = true;
  EXPECT_TRUE(ExportToAccess(PlaneModel(), kExportModel, o, kTemplates));
  EXPECT_NE(Dump(o.TargetPath, "Joints"), "");
  // A database already there is replaced without a question.
  EXPECT_TRUE(ExportToAccess(PlaneModel(), kExportModel, o, kTemplates));
  EXPECT_EQ(notices.questions.size(), 2u);
}

TEST(ExportPaths, DefaultsAndTheChosenFile) {
  EXPECT_EQ(DefaultExportPath("/p/frame1.s2k", kExportResults), fs::path("/p/frame1_kq.sqlite"));
  EXPECT_EQ(DefaultExportPath("/p/frame1.s2k", kExportModel), fs::path("/p/frame1_slv.sqlite"));
  EXPECT_EQ(ExportPathFromChosenFile("/a/b.xyz"), fs::path("/a/b.sqlite"));
  EXPECT_EQ(ExportPathFromChosenFile("/a.d/b"), fs::path("/a.d/b.sqlite"));
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

KSoilLayer Layer(bool granular, int kind, float tag) {
  KSoilLayer l;
  l.Granular = granular ? 1 : 0;
  l.SoilName = static_cast<std::uint8_t>(kind);
  l.Thickness = tag;
  l.UnitWeight = tag + 0.1f;
  l.LiquidityIndex = granular ? 0 : tag + 0.2f;
  l.FrictionAngle = tag + 0.3f;
  l.Cohesion = tag + 0.4f;
  l.Modulus = tag + 0.5f;
  l.LateralCoefficient = tag + 0.6f;
  l.Density = granular ? 1 : 0;
  l.ConeResistance = tag + 0.7f;
  l.SptBlows = tag + 0.8f;
  return l;
}

Kmkcl Borehole(const std::string& name, float x, std::vector<KSoilLayer> layers) {
  Kmkcl b;
  b.Name = name;
  b.PlanX = x;
  b.PlanY = x + 1;
  b.GroundWaterLevel = x + 2;
  b.Layers = {KSoilLayer{}};
  b.Layers.insert(b.Layers.end(), layers.begin(), layers.end());
  return b;
}

Kcoc Pile(const std::string& name) {
  Kcoc p;
  p.Name = name;
  p.Length = 18;
  p.Size = 0.3f;
  p.ConcreteGrade = 3;
  p.SteelGroup = 2;
  p.PileShape = 1;
  p.BarCount = 8;
  p.BarDiameter = 18;
  p.CapacityMethod = 4;
  p.Installation = 2;
  p.CompressionCapacity = 75.5f;
  p.UpliftCapacity = 20.25f;
  return p;
}

bool SameLayer(const KSoilLayer& a, const KSoilLayer& b) {
  return a.Granular == b.Granular && a.SoilName == b.SoilName && a.Thickness == b.Thickness &&
         a.UnitWeight == b.UnitWeight && a.FrictionAngle == b.FrictionAngle && a.Cohesion == b.Cohesion &&
         a.Modulus == b.Modulus && a.LateralCoefficient == b.LateralCoefficient &&
         a.ConeResistance == b.ConeResistance && a.SptBlows == b.SptBlows &&
         (a.Granular ? a.Density == b.Density : a.LiquidityIndex == b.LiquidityIndex);
}

struct SoilPileExport : ::testing::Test {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
};

TEST_F(SoilPileExport, EveryFieldComesBackThroughTheReaders) {
  const fs::path d = TempDir("coly");
  Model m;
  m.ModelPath = (d / "frame1.s2k").string();
  // MK1 twice but not adjacent: two boreholes of one name.
  m.Boreholes = {Kmkcl{}, Borehole("MK1", 10, {Layer(false, 2, 1), Layer(true, 5, 2)}),
                 Borehole("MK2", 20, {Layer(true, 7, 3)}), Borehole("MK1", 30, {Layer(false, 0, 4)})};
  m.PileTypes = {Kcoc{}, Pile("CT-30"), Pile("CV-35")};
  m.PileTypes[2].PileShape = 0;
  m.PileTypes[2].Installation = 0;
  m.PileTypes[2].CapacityMethod = 1;
  const EngineeringTables names = Names();
  ASSERT_TRUE(SaveSoilPileDatabase(m, kTemplates, names));
  const fs::path file = d / "frame1_coly.sqlite";
  // A cohesive layer has one blank in column 4 and its consistency in 5; a
  // granular one its state and 0.
  const std::string layers = Dump(file, "MuiKhoanCL");
  EXPECT_EQ(layers.substr(0, layers.find('\n')),
            "'MK1'|'Sét'|1|' '|1.20000004768372|1.10000002384186|1.29999995231628|1.39999997615814|"
            "1.5|1.79999995231628|1.70000004768372|1.60000002384186|10|11|12");
  EXPECT_NE(layers.find("'MK1'|'Cát vừa'|2|'Chặt vừa'|0|"), std::string::npos) << layers;
  EXPECT_EQ(Dump(file, "Coc"),
            "'CT-30'|'Tròn'|0.300000011920929|18|8|18|'Nhồi'|'250#'|'AII'|'SPT'|75.5|20.25\n"
            "'CV-35'|'Vuông'|0.300000011920929|18|8|18|'Đóng'|'250#'|'AII'|'Nhỏ nhất'|75.5|20.25\n");

  Model back;
  ASSERT_TRUE(ReadSoilLayers(back, file));
  ASSERT_TRUE(ReadPiles(back, file, names));
  ASSERT_EQ(back.BoreholeCount(), 3u);
  for (std::size_t b = 1; b <= 3; ++b) {
    const Kmkcl& w = m.Boreholes[b];
    const Kmkcl& r = back.Boreholes[b];
    EXPECT_EQ(r.Name, w.Name);
    EXPECT_EQ(r.PlanX, w.PlanX);
    EXPECT_EQ(r.PlanY, w.PlanY);
    EXPECT_EQ(r.GroundWaterLevel, w.GroundWaterLevel);
    ASSERT_EQ(r.LayerCount(), w.LayerCount()) << b;
    for (std::size_t l = 1; l <= w.LayerCount(); ++l) EXPECT_TRUE(SameLayer(r.Layers[l], w.Layers[l])) << b << l;
  }
  ASSERT_EQ(back.PileTypeCount(), 2u);
  for (std::size_t p = 1; p <= 2; ++p) {
    const Kcoc& w = m.PileTypes[p];
    const Kcoc& r = back.PileTypes[p];
    EXPECT_EQ(r.Name, w.Name);
    EXPECT_EQ(r.Length, w.Length);
    EXPECT_EQ(r.Size, w.Size);
    EXPECT_EQ(r.ConcreteGrade, 3);  // "250#"
    EXPECT_EQ(r.SteelGroup, w.SteelGroup);
    EXPECT_EQ(r.PileShape, w.PileShape);
    EXPECT_EQ(r.BarCount, w.BarCount);
    EXPECT_EQ(r.BarDiameter, w.BarDiameter);
    EXPECT_EQ(r.CapacityMethod, w.CapacityMethod);
    EXPECT_EQ(r.Installation, w.Installation);
    EXPECT_EQ(r.CompressionCapacity, w.CompressionCapacity);
    EXPECT_EQ(r.UpliftCapacity, w.UpliftCapacity);
  }
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(SoilPileExport, PileTypesWithoutBoreholesAreSavedAndRemovingTheLastIsSavedToo) {
  const fs::path d = TempDir("coly2");
  Model m;
  m.ModelPath = (d / "frame1.s2k").string();
  const fs::path file = d / "frame1_coly.sqlite";
  // Nothing to save and no database: none is made.
  ASSERT_TRUE(SaveSoilPileDatabase(m, kTemplates, Names()));
  EXPECT_FALSE(fs::exists(file));
  m.PileTypes = {Kcoc{}, Pile("CT-30")};
  ASSERT_TRUE(SaveSoilPileDatabase(m, kTemplates, Names()));
  Model back;
  ASSERT_TRUE(ReadPiles(back, file, Names()));
  EXPECT_EQ(back.PileTypeCount(), 1u);
  // Every pile type removed: the database is rewritten empty.
  m.PileTypes.clear();
  ASSERT_TRUE(SaveSoilPileDatabase(m, kTemplates, Names()));
  ASSERT_TRUE(ReadPiles(back, file, Names()));
  EXPECT_EQ(back.PileTypeCount(), 0u);
}

// An older project's Access database read at the opening (here a SQLite
// file under the .mdb name, see the soil database tests): emptying the lists
// is saved too, into the .sqlite that the next opening reads first.
TEST_F(SoilPileExport, EmptyingTheListsOfAnOlderProjectIsSavedOverItsAccessDatabase) {
  const fs::path d = TempDir("coly3");
  Model m;
  m.ModelPath = (d / "frame1.s2k").string();
  m.PileTypes = {Kcoc{}, Pile("CT-30")};
  ASSERT_TRUE(SaveSoilPileDatabase(m, kTemplates, Names()));
  fs::rename(d / "frame1_coly.sqlite", d / "frame1_coly.mdb");
  Model opened;
  ASSERT_TRUE(ReadPiles(opened, SoilPileDatabaseToRead(m.ModelPath), Names()));
  EXPECT_EQ(opened.PileTypeCount(), 1u);
  m.PileTypes.clear();
  ASSERT_TRUE(SaveSoilPileDatabase(m, kTemplates, Names()));
  ASSERT_TRUE(ReadPiles(opened, SoilPileDatabaseToRead(m.ModelPath), Names()));
  EXPECT_EQ(opened.PileTypeCount(), 0u);
}

// Two windows on one model: each read the soil and pile database at its
// opening. The second's save asks before it puts its lists over the
// database the first saved meanwhile; a no keeps the first's pile types.
TEST_F(SoilPileExport, ADatabaseChangedOnDiskSinceItWasReadIsReplacedOnlyWhenTheUserAgrees) {
  const fs::path d = TempDir("coly4");
  const fs::path file = d / "frame1_coly.sqlite";
  Model first, second;
  for (Model* window : {&first, &second}) {
    window->ModelPath = (d / "frame1.s2k").string();
    window->PileTypes = {Kcoc{}, Pile("C30")};
  }
  ASSERT_TRUE(SaveSoilPileDatabase(first, kTemplates, Names()));
  for (Model* window : {&first, &second}) {
    ASSERT_TRUE(ReadSoilLayers(*window, SoilPileDatabaseToRead(window->ModelPath)));
    ASSERT_TRUE(ReadPiles(*window, SoilPileDatabaseToRead(window->ModelPath), Names()));
  }
  first.PileTypes.push_back(Pile("C35"));
  ASSERT_TRUE(SaveSoilPileDatabase(first, kTemplates, Names()));
  ASSERT_TRUE(SaveSoilPileDatabase(first, kTemplates, Names()));  // its own database: nothing to ask
  EXPECT_TRUE(notices.questions.empty());
  second.Boreholes = {Kmkcl{}, Borehole("HK1", 10, {Layer(false, 2, 1)})};
  notices.answer = false;
  EXPECT_FALSE(SaveSoilPileDatabase(second, kTemplates, Names()));
  ASSERT_EQ(notices.questions.size(), 1u);
  EXPECT_EQ(notices.questions[0], "Tệp tin " + file.string() +
                                      " đã bị thay đổi từ lúc chương trình đọc nó (có thể bởi một chương trình khác "
                                      "hoặc một cửa sổ khác của chương trình). Ghi đè lên tệp tin này?");
  Model back;
  ASSERT_TRUE(ReadPiles(back, file, Names()));
  EXPECT_EQ(back.PileTypeCount(), 2u);
  notices.answer = true;
  EXPECT_TRUE(SaveSoilPileDatabase(second, kTemplates, Names()));
  ASSERT_TRUE(ReadPiles(back, file, Names()));
  EXPECT_EQ(back.PileTypeCount(), 1u);
  EXPECT_TRUE(notices.notices.empty());
}

// An older project's Access database that cannot be read is told at the
// opening; the save does not hide it behind an empty .sqlite (which the
// next opening would read in its place) unless the user agrees.
TEST_F(SoilPileExport, AnUnreadableAccessDatabaseIsToldAndNotHiddenByTheSave) {
  const fs::path d = TempDir("coly5");
  const fs::path mdb = d / "frame1_coly.mdb";
  std::ofstream(mdb, std::ios::binary) << std::string(4096, '\x5A');
  Model m;
  m.ModelPath = (d / "frame1.s2k").string();
  ASSERT_EQ(SoilPileDatabaseToRead(m.ModelPath), mdb);
  EXPECT_FALSE(ReadSoilLayers(m, mdb));
  ReadPiles(m, mdb, Names());
  EXPECT_EQ(notices.notices,
            std::vector<std::string>{"Không đọc được cơ sở dữ liệu " + mdb.string() +
                                     ": các mũi khoan và loại cọc trong đó không được nạp. Lần ghi tới sẽ hỏi trước "
                                     "khi ghi đè lên nó."});
  notices.answer = false;
  EXPECT_FALSE(SaveSoilPileDatabase(m, kTemplates, Names()));
  ASSERT_EQ(notices.questions.size(), 1u);
  EXPECT_EQ(notices.questions[0], "Cơ sở dữ liệu " + mdb.string() + " không đọc được khi mở mô hình; ghi " +
                                      (d / "frame1_coly.sqlite").string() +
                                      " sẽ thay nó bằng 0 mũi khoan và 0 loại cọc đang có trong chương trình. Ghi đè "
                                      "lên cơ sở dữ liệu này?");
  EXPECT_FALSE(fs::exists(d / "frame1_coly.sqlite"));
  notices.answer = true;
  EXPECT_TRUE(SaveSoilPileDatabase(m, kTemplates, Names()));
  EXPECT_TRUE(fs::exists(d / "frame1_coly.sqlite"));
  EXPECT_TRUE(SaveSoilPileDatabase(m, kTemplates, Names()));  // only the first save asks
  EXPECT_EQ(notices.questions.size(), 2u);
}

}  // namespace
}  // namespace zeb
