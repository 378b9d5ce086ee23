// The member design tables of the result database, written from design
// results set by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "core/result_values.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "db/database.h"
#include "project/access_export.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

const fs::path kTemplates = fs::path(ZEB_SOURCE_DIR) / "template";

fs::path Target(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("zeb_design_tables_" + std::to_string(::getpid()));
  fs::create_directories(d);
  fs::remove(d / name);
  return d / name;
}

// A table as text: a line per row, values joined by "|", texts quoted,
// nulls as "-"; real numbers to 6 significant digits (single precision).
std::string Dump(const fs::path& file, const std::string& table, int skipColumn = -1) {
  auto db = db::OpenDatabase(file);
  if (!db) return "no database";
  auto t = db->OpenTable(table);
  if (!t) return "no table";
  std::string out;
  for (bool row = t->First(); row; row = t->Next()) {
    for (int c = 0; c < t->ColumnCount(); ++c) {
      if (c == skipColumn) continue;
      const db::Cell v = t->Value(c);
      if (c) out += "|";
      std::ostringstream n;
      switch (v.kind) {
        case db::Cell::Kind::Null: out += "-"; break;
        case db::Cell::Kind::Integer: out += std::to_string(v.integer); break;
        case db::Cell::Kind::Real:
          n.precision(6);
          n << (v.real == 0 ? 0.0 : v.real);
          out += n.str();
          break;
        case db::Cell::Kind::Text: out += "'" + v.text + "'"; break;
      }
    }
    out += "\n";
  }
  return out;
}

std::string FirstColumns(const std::string& dump, int columns) {
  std::string out;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    std::size_t at = 0;
    for (int c = 0; c < columns && at != std::string::npos; ++c) at = line.find('|', at + 1);
    out += line.substr(0, at) + "\n";
  }
  return out;
}

EngineeringTables Names() {
  EngineeringTables t;
  t.GradeNames5574 = {"", "150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"};
  t.ClassNames356 = {"", "B3.5", "B5", "B7.5", "B10", "B12.5", "B15", "B20", "B22.5", "B25"};
  t.RebarGroupNames = {"", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
  return t;
}

// An element with stations at `positions` (model length unit), a 300 x 400
// mm rectangle, and design results sized as the design run sizes them.
Kpt Member(std::uint32_t number, std::uint8_t kind, std::vector<float> positions, float mm = 0.001f) {
  Kpt e;
  e.Number = number;
  e.MemberKind = kind;
  e.DesignKind = kDesignConcrete;
  e.StationCount = static_cast<std::uint8_t>(positions.size());
  e.Length = positions.back();
  e.Positions = {0};
  e.Positions.insert(e.Positions.end(), positions.begin(), positions.end());
  KSection s;
  s.Width = 300 * mm;
  s.Depth = 400 * mm;
  e.Sections.assign(positions.size() + 1, s);
  e.ConcreteGrade = 2;
  e.MainSteelGroup = 2;
  e.StirrupSteelGroup = 1;
  e.StirrupDiameter = 8;
  e.BarArrangement = 1;
  const std::size_t n = positions.size() + 1;
  KRcResults& r = e.RcResults;
  r.StationResults.assign(n, {});
  r.StationResults2.assign(n, {});
  r.StirrupSpacing.assign(n, 15);
  r.StirrupSpacing2.assign(n, 99);
  for (auto* list : {&r.GoverningMomentA1, &r.GoverningMomentA2, &r.GoverningShear, &r.GoverningAxialA1,
                     &r.GoverningAxialA2, &r.GoverningMoment2A1, &r.GoverningMoment2A2, &r.GoverningAxial2A1,
                     &r.GoverningAxial2A2, &r.GoverningShear2})
    list->assign(n, 0);
  return e;
}

Model Frame(std::uint8_t problem, std::uint8_t code, std::vector<Kpt> elements) {
  Model m;
  m.ProblemKind = problem;
  m.LengthUnit = kLengthM;
  m.ForceUnit = kForceT;
  m.DesignCode = code;
  m.ReadFramesSwitch = true;
  m.ForcesCombined = true;
  m.Elements = {Kpt{}};
  for (Kpt& e : elements) m.Elements.push_back(std::move(e));
  return m;
}

AccessExportOptions DesignItems(const fs::path& target) {
  AccessExportOptions o;
  o.TargetPath = target;
  o.BarItems = {false, true, true, true};
  o.ShellItems = {true, true};
  return o;
}

struct DesignTables : ::testing::Test {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
};

// A beam on stations 0, 1, 2, 3 m: the middle is station 3 (1 and 2 are
// equally near 1.5, the later wins), so stations 1, 3 and 4 give rows.
Kpt TestBeam() {
  Kpt b = Member(7, kMemberBeam, {0, 1, 2, 3});
  KRcResults& r = b.RcResults;
  for (std::size_t s = 1; s <= 4; ++s) {
    StationDesignResult& d = r.StationResults[s];
    d.AsA1 = 2.5f * s;
    d.RatioA1 = 0.0025f * s;
    d.AsA2 = 3;
    d.RatioA2 = 0.003f;
    d.AsLimA1 = d.AsLimA2 = 9;
    d.AlphaM = 0.1f * s;
    r.GoverningShear[s] = -1.5f * s;
  }
  // Station 1: no moment at all; station 3: both moments sag; station 4:
  // both hog, and its bottom steel (10 cm2) passes the limit of 9.
  r.GoverningMomentA1[3] = 2.5f;
  r.GoverningMomentA2[3] = 1.0f;
  r.GoverningMomentA1[4] = -0.5f;
  r.GoverningMomentA2[4] = -3.0f;
  r.StirrupSpacing[3] = 0;  // the section is too small for the shear
  return b;
}

TEST_F(DesignTables, BeamRowsOfAPlaneFrameInMetresAndTonnes) {
  const fs::path file = Target("beam.sqlite");
  AccessExportOptions beamsOnly = DesignItems(file);
  beamsOnly.BarItems = {false, true, false, false};
  beamsOnly.ShellItems = {};
  ASSERT_TRUE(ExportToAccess(Frame(kProblemPlane, kCode5574, {TestBeam()}), kExportResults, beamsOnly,
                             kTemplates, Names()));
  EXPECT_TRUE(notices.notices.empty());
  // label | x | bottom | ratio | top | ratio | spacing 15 cm = 150 mm | d 8 |
  // M+ | M- | Q | section | grade | groups | limit | alpha_m
  EXPECT_EQ(Dump(file, "Dam BTCT"),
            "'7'|0|2.5|0.0025|3|0.003|150|8|0|0|-1.5|'CN,300,400'|'200#'|'AII'|'AI'|9|0.1\n"
            "''|2|7.5|0.0075|3|0.003|0|8|2.5|0|-4.5|'CN,300,400'|'200#'|'AII'|'AI'|9|0.3\n"
            "'*'|3|10|0.01|3|0.003|150|8|0|-3|-6|'CN,300,400'|'200#'|'AII'|'AI'|9|0.4\n");
  EXPECT_EQ(progress.lines[1], "Chuẩn bị chuyển dữ liệu thép dầm.");
  EXPECT_EQ(progress.lines[2], "Tổng số bản ghi: 3");
}

TEST_F(DesignTables, BeamStationsFirstMiddleLast) {
  struct Case {
    std::vector<float> positions;
    const char* stations;
  } cases[] = {
      {{0}, "0\n"},
      {{0, 4}, "0\n4\n"},
      {{0, 2, 4}, "0\n2\n4\n"},
      {{0, 0.4f, 0.8f, 1.2f, 1.6f, 2, 2.4f, 2.8f, 3.2f, 3.6f, 4}, "0\n2\n4\n"},
  };
  for (const Case& c : cases) {
    const fs::path file = Target("stations.sqlite");
    ASSERT_TRUE(ExportToAccess(Frame(kProblemPlane, kCode5574, {Member(1, kMemberBeam, c.positions)}),
                               kExportResults, DesignItems(file), kTemplates, Names()));
    std::string stations;
    std::istringstream in(Dump(file, "Dam BTCT"));
    for (std::string line; std::getline(in, line);) {
      const std::size_t a = line.find('|') + 1;
      stations += line.substr(a, line.find('|', a) - a) + "\n";
    }
    EXPECT_EQ(stations, c.stations) << c.positions.size();
  }
}

TEST_F(DesignTables, GradeOrClassNameByCode) {
  struct Case {
    std::uint8_t code;
    std::uint8_t index;
    const char* name;
  } cases[] = {{kCode5574, 2, "'200#'"},
               {kCode5574Bs8110, 2, "'200#'"},
               {kCode356, 7, "'B20'"},
               {kCode356Bs8110, 7, "'B20'"}};
  for (const Case& c : cases) {
    Kpt b = TestBeam();
    b.ConcreteGrade = c.index;
    const fs::path file = Target("grade.sqlite");
    ASSERT_TRUE(ExportToAccess(Frame(kProblemPlane, c.code, {b}), kExportResults, DesignItems(file), kTemplates,
                               Names()));
    const std::string rows = Dump(file, "Dam BTCT");
    EXPECT_NE(rows.find(std::string("|") + c.name + "|"), std::string::npos) << int(c.code) << rows;
  }
}

// No error, but not silence either: a database of empty tables is told.
TEST_F(DesignTables, MembersWithoutDesignResultsGiveNoRowsAndNoError) {
  Kpt b = Member(1, kMemberBeam, {0, 3});
  Kpt c = Member(2, kMemberColumn, {0, 3});
  b.RcResults = {};
  c.RcResults = {};
  const fs::path file = Target("none.sqlite");
  ASSERT_TRUE(ExportToAccess(Frame(kProblemSpace, kCode5574, {b, c}), kExportResults, DesignItems(file),
                             kTemplates, Names()));
  EXPECT_EQ(notices.notices, std::vector<std::string>{NoResultRowsMessage(file)});
  EXPECT_EQ(Dump(file, "Dam BTCT"), "");
  EXPECT_EQ(Dump(file, "Cot BTCT phuong 2"), "");
  EXPECT_EQ(Dump(file, "Cot BTCT phuong 3"), "");
}

TEST_F(DesignTables, StoreyTableModelsLabelTheFirstRowWithStoreyAndLabel) {
  Model m = Frame(kProblemSpace, kCode5574, {TestBeam()});
  m.SourceProgram = kSourceEtabs;
  m.Storeys.resize(2);
  m.Storeys[1].Name = "STORY2";
  m.Storeys[1].Parts.resize(2);
  m.Storeys[1].Parts[1].Label = "B12";
  m.Elements[1].StoreyIndex = 1;
  m.Elements[1].PartIndex = 1;
  const fs::path file = Target("storey.sqlite");
  ASSERT_TRUE(ExportToAccess(m, kExportResults, DesignItems(file), kTemplates, Names()));
  EXPECT_EQ(FirstColumns(Dump(file, "Dam BTCT"), 1), "'7(STORY2  B12 )'\n''\n'*'\n");
}

// The same beam in cm and kG: moments in kG.cm are T.m x 100000, forces in
// kG are T x 1000, sizes in cm; every column but the position (written in
// the model's unit) is the same.
TEST_F(DesignTables, RowsDoNotDependOnTheModelUnits) {
  const fs::path metres = Target("m.sqlite");
  ASSERT_TRUE(ExportToAccess(Frame(kProblemPlane, kCode5574, {TestBeam()}), kExportResults,
                             DesignItems(metres), kTemplates, Names()));
  struct Units {
    std::uint8_t length, force;
    float toModelLength, toModelForce;
  } units[] = {{kLengthCm, kForceKg, 100, 1000}, {kLengthMm, kForceKn, 1000, 9.80665f}};
  for (const Units& u : units) {
    Kpt b = TestBeam();
    for (auto& p : b.Positions) p *= u.toModelLength;
    for (auto& s : b.Sections) {
      s.Width *= u.toModelLength;
      s.Depth *= u.toModelLength;
    }
    KRcResults& r = b.RcResults;
    for (auto* list : {&r.GoverningMomentA1, &r.GoverningMomentA2})
      for (auto& v : *list) v *= u.toModelForce * u.toModelLength;
    for (auto& v : r.GoverningShear) v *= u.toModelForce;
    Model m = Frame(kProblemPlane, kCode5574, {b});
    m.LengthUnit = u.length;
    m.ForceUnit = u.force;
    const fs::path file = Target("units.sqlite");
    ASSERT_TRUE(ExportToAccess(m, kExportResults, DesignItems(file), kTemplates, Names()));
    EXPECT_EQ(Dump(file, "Dam BTCT", 1), Dump(metres, "Dam BTCT", 1)) << int(u.length);
  }
}

// A space column of 5 stations, 3 m high, mu 0.7: slenderness 0.7 x 3 /
// (0.4 / sqrt 12) = 18.1865. Direction 2 from the first plane's lists,
// direction 3 from the second's.
Kpt TestColumn() {
  Kpt c = Member(5, kMemberColumn, {0, 0.75f, 1.5f, 2.25f, 3});
  c.LengthFactorX = 0.7f;
  c.BarArrangement = 2;
  KRcResults& r = c.RcResults;
  for (std::size_t s = 1; s <= 5; ++s) {
    StationDesignResult& d2 = r.StationResults[s];
    d2.ColAsA1 = 6;
    d2.ColAsA2 = 5;
    d2.ColRatioA1 = 0.02f;
    d2.ColRatioA2 = 0.02f;
    d2.AsTotal = 22;
    d2.RatioTotal = 0.05f;
    d2.Eta = 1.1f;
    StationDesignResult& d3 = r.StationResults2[s];
    d3.ColAsA1 = 4;
    d3.ColAsA2 = 3;
    d3.ColRatioA1 = 0.01f;
    d3.ColRatioA2 = 0.01f;
    d3.Eta = 1.2f;
    r.GoverningMomentA1[s] = 2;
    r.GoverningAxialA1[s] = -40;
    r.GoverningMoment2A1[s] = 1;
    r.GoverningAxial2A1[s] = -30;
    r.GoverningShear[s] = 0.5f;
    r.GoverningShear2[s] = 77;  // not the shear either table shows
  }
  // Station 5 fails the face test in direction 2: 0.025 + 0.02 > 0.04.
  r.StationResults[5].ColRatioA1 = 0.025f;
  return c;
}

TEST_F(DesignTables, ColumnFacesUnderCode1AsymmetricBars) {
  const fs::path file = Target("column.sqlite");
  AccessExportOptions barsOnly = DesignItems(file);
  barsOnly.ShellItems = {};
  ASSERT_TRUE(
      ExportToAccess(Frame(kProblemSpace, kCode5574, {TestColumn()}), kExportResults, barsOnly, kTemplates, Names()));
  EXPECT_EQ(Dump(file, "Cot BTCT phuong 2"),
            "'5'|0|6|0.02|5|0.02|150|8|2|-40|0.5|'CN,300,400'|'KDX2'|'200#'|'AII'|'AI'|18.1865|1.1\n"
            "'*'|3|6|0.025|5|0.02|150|8|2|-40|0.5|'CN,300,400'|'KDX2'|'200#'|'AII'|'AI'|18.1865|1.1\n");
  // Each table shows its own plane's ties, as the plane's result file
  // prints them: the plane of M22 asks 99 cm here (was 150, the other
  // plane's 15 cm).
  EXPECT_EQ(Dump(file, "Cot BTCT phuong 3"),
            "'5'|0|4|0.01|3|0.01|990|8|1|-30|0.5|'CN,300,400'|'KDX 3'|'200#'|'AII'|'AI'|18.1865|1.2\n"
            "''|3|4|0.01|3|0.01|990|8|1|-30|0.5|'CN,300,400'|'KDX 3'|'200#'|'AII'|'AI'|18.1865|1.2\n");
  EXPECT_EQ(progress.lines[1], "Chuẩn bị chuyển dữ liệu thép Cột phương 3.");
}

TEST_F(DesignTables, ColumnArrangementTotalsAndWhichTablesAreWritten) {
  struct Case {
    const char* what;
    std::uint8_t problem, code, shape, layout;
    float total;
    const char* dir2;  // label, steel, section and arrangement of station 1
    bool dir3;
  } cases[] = {
      {"code 1 symmetric", kProblemSpace, kCode5574, kShapeRectangle, 1, 0.05f, "'5'|0|6|0.02|5|0.02", true},
      {"code 3: totals", kProblemSpace, kCode5574Bs8110, kShapeRectangle, 1, 0.05f, "'5'|0|22|0.05|0|0", false},
      {"plane: direction 2 only", kProblemPlane, kCode5574, kShapeRectangle, 1, 0.05f, "'5'|0|6|0.02|5|0.02",
       false},
      {"code 4 round, 0.06 passes", kProblemSpace, kCode356, kShapeRound, 1, 0.06f, "'5'|0|22|0.06|0|0", true},
      {"code 4 round, above 0.06", kProblemSpace, kCode356, kShapeRound, 1, 0.0601f, "'*5'|0|22|0.0601|0|0",
       true},
      {"code 1 I shape", kProblemSpace, kCode5574, kShapeI, 1, 0.05f, "'5'|0|6|0.02|5|0.02", true},
  };
  const char* arrangement[] = {"'DX2'", "'ChVi'", "'DX2'", "'ChVi'", "'ChVi'", "'DX2'"};
  const char* section[] = {"'CN,300,400'", "'CN,300,400'", "'CN,300,400'", "'TR,500'", "'TR,500'", "-"};
  int i = 0;
  for (const Case& c : cases) {
    Kpt col = TestColumn();
    col.BarArrangement = c.layout;
    for (auto& s : col.Sections) {
      s.Shape = c.shape;
      s.OuterDiameter = 0.5f;
    }
    for (auto& d : col.RcResults->StationResults) d.RatioTotal = c.total;
    const fs::path file = Target("cases.sqlite");
    ASSERT_TRUE(ExportToAccess(Frame(c.problem, c.code, {col}), kExportResults, DesignItems(file), kTemplates,
                               Names()))
        << c.what;
    const std::string rows = Dump(file, "Cot BTCT phuong 2");
    const std::string first = rows.substr(0, rows.find('\n'));
    EXPECT_EQ(FirstColumns(first, 6), std::string(c.dir2) + "\n") << c.what;
    EXPECT_NE(first.find(std::string("|") + section[i] + "|" + arrangement[i] + "|"), std::string::npos)
        << c.what << first;
    EXPECT_EQ(Dump(file, "Cot BTCT phuong 3") != "", c.dir3) << c.what;
    ++i;
  }
}

TEST_F(DesignTables, RoundColumnInDirection3KeepsFacesAndTestsItsTotal) {
  Kpt col = TestColumn();
  for (auto& s : col.Sections) {
    s.Shape = kShapeRound;
    s.OuterDiameter = 0.5f;
  }
  col.RcResults->StationResults[5].RatioTotal = 0.07f;
  const fs::path file = Target("round3.sqlite");
  ASSERT_TRUE(ExportToAccess(Frame(kProblemSpace, kCode5574, {col}), kExportResults, DesignItems(file),
                             kTemplates, Names()));
  EXPECT_EQ(FirstColumns(Dump(file, "Cot BTCT phuong 3"), 6), "'5'|0|4|0.01|3|0.01\n'*'|3|4|0.01|3|0.01\n");
}

// A station whose section routine refused it keeps no steel (0.00, which no
// designed station holds: each gets at least its minimum) and must not read
// as designed: the ratio tests alone would pass it. Station 1 refused, under
// each code and shape; station 5 stays designed (its "*" only where its
// ratio says so, as in the cases above).
TEST_F(DesignTables, RefusedColumnStationsAreMarked) {
  struct Case {
    const char* what;
    std::uint8_t code, shape;
    const char* first;  // label and steel of station 1 in direction 2
  } cases[] = {
      {"code 1 rectangle", kCode5574, kShapeRectangle, "'*5'|0|0|0|0|0"},
      {"code 3 rectangle: total", kCode5574Bs8110, kShapeRectangle, "'*5'|0|0|0|0|0"},
      {"code 4 round", kCode356, kShapeRound, "'*5'|0|0|0|0|0"},
      {"code 5 round", kCode356Bs8110, kShapeRound, "'*5'|0|0|0|0|0"},
  };
  for (const Case& c : cases) {
    Kpt col = TestColumn();
    for (auto& s : col.Sections) {
      s.Shape = c.shape;
      s.OuterDiameter = 0.5f;
    }
    StationDesignResult& refused = col.RcResults->StationResults[1];
    refused.ColAsA1 = refused.ColAsA2 = refused.ColRatioA1 = refused.ColRatioA2 = 0;
    refused.AsTotal = refused.RatioTotal = 0;
    const fs::path file = Target("refused.sqlite");
    ASSERT_TRUE(ExportToAccess(Frame(kProblemPlane, c.code, {col}), kExportResults, DesignItems(file), kTemplates,
                               Names()))
        << c.what;
    const std::string rows = Dump(file, "Cot BTCT phuong 2");
    EXPECT_EQ(FirstColumns(rows.substr(0, rows.find('\n')), 6), std::string(c.first) + "\n") << c.what;
    const std::string last = rows.substr(rows.find('\n') + 1);
    EXPECT_EQ(last.rfind("'*'", 0) == 0, c.code == kCode5574) << c.what << last;  // 0.025 + 0.02 > 0.04
  }
}

// A steel member in T and m whose every station passes: normal stress 2100
// T/m2 (210 kG/cm2: x 1000 kG/T / 10000 cm2/m2), shear 1000 T/m2, R 21000
// and Rc 13000 T/m2, a rolled I of the table row named "20".
Kpt SteelMember(std::uint32_t number, std::uint8_t kind, std::vector<float> positions) {
  Kpt e = Member(number, kind, positions);
  e.RcResults = {};
  e.DesignKind = kDesignSteel;
  const std::size_t n = positions.size() + 1;
  KSteelResults& r = e.SteelResults;
  r.SteelMaxSigma.assign(n, 2100);
  r.SteelMaxTau.assign(n, 1000);
  r.SteelSigmaRow.assign(n, ForceRow{9, 1.5f, -12, 9, 9, 9});  // Q22, M33, N, ...
  r.SteelTauRow.assign(n, ForceRow{-2, 9, 9, 9, 9, 9});
  for (KSection& c : e.Sections) {
    c.Shape = kShapeRolledI;
    c.TableRow = 2;
    c.SteelStrengthAt = 21000;
    c.SteelShearStrengthAt = 13000;
    c.OKSTRENGTH = c.OKSTABILITY = c.OKWEB = c.OKFLANGE = c.OKSLENDER = c.PASS = 1;
    c.PHI = 0.9f;
    c.PHIE = 0.8f;
    c.Area = 0.00096f;  // 9.6 cm2
    c.AGY = 0.0001f;    // 1 cm2 of holes
    c.LAMMAX = 120;
  }
  return e;
}

EngineeringTables SteelNames() {
  EngineeringTables t = Names();
  t.ISectionTable.resize(3);
  t.ISectionTable[2].Name = "20";
  t.EqualAngleTable.resize(4);
  t.EqualAngleTable[3].Name = "50x5";
  return t;
}

TEST_F(DesignTables, SteelBeamRowsWithAFailingWebAndAZeroShearStrength) {
  Kpt b = SteelMember(3, kMemberBeam, {0, 1, 2, 3, 4});
  b.Sections[3].OKWEB = 0;  // only the web check fails at the middle
  b.Sections[3].PASS = 0;
  b.Sections[5].SteelShearStrengthAt = 0;  // no ratio to write
  const fs::path file = Target("steelbeam.sqlite");
  ASSERT_TRUE(ExportToAccess(Frame(kProblemSpace, kCodeSteel, {b}), kExportResults, DesignItems(file),
                             kTemplates, SteelNames()));
  EXPECT_TRUE(notices.notices.empty());
  // 2100 / 21000 = 0.1, 1000 / 13000 = 0.0769231
  EXPECT_EQ(Dump(file, "Dam Thep"),
            "'3'|0|210|100|0.1|0.0769231|'Dat'|'Dat'|'Dat'|'Dat'|1.5|-2|'I20'|0.8|0.9\n"
            "'*'|2|210|100|0.1|0.0769231|'Dat'|'Dat'|'KoD'|'Dat'|1.5|-2|'I20'|0.8|0.9\n"
            "''|4|210|100|0.1|-|'Dat'|'Dat'|'Dat'|'Dat'|1.5|-2|'I20'|0.8|0.9\n");
  EXPECT_EQ(Dump(file, "Dam BTCT"), "");
}

// A project reopened holds its steel members' design data but not their
// check: a table left without their rows says so, naming each, while the
// concrete rows are written.
TEST_F(DesignTables, SteelMembersWithoutCheckResultsAreTold) {
  Kpt checked = SteelMember(3, kMemberBeam, {0, 1, 2});
  Kpt reopened = SteelMember(5, kMemberBeam, {0, 3});
  reopened.SteelResults = {};
  Kpt column = SteelMember(9, kMemberColumn, {0, 3});
  column.SteelResults = {};
  const fs::path file = Target("reopened.sqlite");
  ASSERT_TRUE(ExportToAccess(Frame(kProblemSpace, kCode5574, {TestBeam(), checked, reopened, column}),
                             kExportResults, DesignItems(file), kTemplates, SteelNames()));
  EXPECT_EQ(FirstColumns(Dump(file, "Dam Thep"), 2), "'3'|0\n''|1\n''|2\n");
  EXPECT_EQ(Dump(file, "Cot Thep"), "");
  EXPECT_NE(Dump(file, "Dam BTCT"), "");
  EXPECT_EQ(notices.notices,
            (std::vector<std::string>{
                "Bảng \"Dam Thep\": chưa có kết quả kiểm tra thép của các phần tử 5 (hãy chạy kiểm tra thép trước "
                "khi chuyển); các phần tử này không có dòng nào.",
                "Bảng \"Cot Thep\": chưa có kết quả kiểm tra thép của các phần tử 9 (hãy chạy kiểm tra thép trước "
                "khi chuyển); các phần tử này không có dòng nào."}));
}

TEST_F(DesignTables, SteelColumnsKeepEveryStationAndSectionsByShape) {
  Kpt c = SteelMember(4, kMemberColumn, {0, 0.5f, 1, 1.5f, 2, 2.5f, 3});  // 7 stations
  Kpt pipe = SteelMember(6, kMemberBeam, {0, 3});
  for (KSection& s : pipe.Sections) s.Shape = kShapeRound;
  Kpt none = SteelMember(8, kMemberBeam, {0, 3});
  none.DesignKind = kDesignNone;
  const fs::path file = Target("steelcolumn.sqlite");
  ASSERT_TRUE(ExportToAccess(Frame(kProblemSpace, kCodeSteel, {c, pipe, none}), kExportResults,
                             DesignItems(file), kTemplates, SteelNames()));
  EXPECT_EQ(FirstColumns(Dump(file, "Cot Thep"), 2), "'4'|0\n''|3\n");
  EXPECT_EQ(Dump(file, "Dam Thep"),
            "'6'|0|210|100|0.1|0.0769231|'Dat'|'Dat'|'Dat'|'Dat'|1.5|-2|-|0.8|0.9\n"
            "''|3|210|100|0.1|0.0769231|'Dat'|'Dat'|'Dat'|'Dat'|1.5|-2|-|0.8|0.9\n");
}

TEST_F(DesignTables, SteelTrussRowsAndAngleNames) {
  Kpt pair = SteelMember(11, kMemberTruss, {0, 2});
  for (KSection& s : pair.Sections) {
    s.Shape = kShapeDoubleEqualAngle;
    s.ProfileCount = 2;
    s.TableRow = 3;
  }
  pair.Sections[2].PASS = 0;
  pair.Sections[2].OKSLENDER = 0;
  Kpt own = SteelMember(12, kMemberTruss, {0});
  own.Sections[1].Shape = kShapeEqualAngle;
  own.Sections[1].ProfileCount = 1;
  own.Sections[1].TableRow = 0;
  const fs::path file = Target("truss.sqlite");
  AccessExportOptions barsOnly = DesignItems(file);
  barsOnly.ShellItems = {};
  ASSERT_TRUE(ExportToAccess(Frame(kProblemSpace, kCodeSteel, {pair, own}), kExportResults, barsOnly, kTemplates,
                             SteelNames()));
  // gross 9.6 cm2, net 9.6 - 1 = 8.6 cm2, N -12 T
  EXPECT_EQ(Dump(file, "Dan Thep"),
            "'11'|0|'2L50x5'|210|9.6|8.6|120|0.1|'Dat'|'Dat'|-12|0.9\n"
            "'*'|2|'2L50x5'|210|9.6|8.6|120|0.1|'Dat'|'KoD'|-12|0.9\n"
            "'12'|0|'1L người dùng'|210|9.6|8.6|120|0.1|'Dat'|'Dat'|-12|0.9\n");
  EXPECT_EQ(progress.lines[1], "Chuẩn bị chuyển dữ liệu kiểm tra Dàn thép.");
}

// The steel rafters of a concrete building: each code's results stay in the
// members while the other code is in force, so the database holds both,
// whichever code is chosen when it is written. The rafter, whose concrete
// lists the design run sized too, is no row of zeros among the concrete
// beams. Under the steel code the grades are named under the concrete code
// chosen before it (grade 2 is 200# under TCVN 5574-91, B5 under 356).
TEST_F(DesignTables, ConcreteAndSteelResultsAreBothWrittenWhicheverCodeIsInForce) {
  const struct {
    std::uint8_t code;
    std::uint8_t gradeCode;
    const char* grade;
  } cases[] = {{kCode5574, 0, "'200#'"},      {kCode356, 0, "'B5'"},
               {kCodeSteel, 0, "'200#'"},     {kCodeSteel, kCode356, "'B5'"},
               {kCode5574Bs8110, 0, "'200#'"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.code) * 10 + c.gradeCode);
    Kpt rafter = Member(3, kMemberBeam, {0, 1, 2, 3, 4});  // concrete lists sized, all 0
    const Kpt steel = SteelMember(3, kMemberBeam, {0, 1, 2, 3, 4});
    rafter.DesignKind = kDesignSteel;
    rafter.SteelResults = steel.SteelResults;
    rafter.Sections = steel.Sections;
    Model m = Frame(kProblemSpace, c.code, {TestBeam(), rafter});
    m.GradeCodeUnderSteel = c.gradeCode;
    const fs::path file = Target("both.sqlite");
    ASSERT_TRUE(ExportToAccess(m, kExportResults, DesignItems(file), kTemplates, SteelNames()));
    const std::string concrete = Dump(file, "Dam BTCT");
    EXPECT_EQ(FirstColumns(concrete, 3), "'7'|0|2.5\n''|2|7.5\n'*'|3|10\n");
    EXPECT_NE(concrete.find(c.grade), std::string::npos);
    EXPECT_EQ(FirstColumns(Dump(file, "Dam Thep"), 3), "'3'|0|210\n''|2|210\n''|4|210\n");
  }
}

// A shell of `corners` corners on joints 101.., 200 mm thick (model in m).
KShell Shell(std::uint32_t number, std::uint8_t kind, std::uint8_t corners) {
  KShell s;
  s.Number = number;
  s.ShellKind = kind;
  s.CornerCount = corners;
  for (std::uint8_t c = 1; c <= corners; ++c) s.Corners[c] = c;
  s.Thickness = 0.2f;
  s.ConcreteGrade = 2;
  s.MainSteelGroup = 2;
  s.BarDiameter1 = 10;
  s.BarDiameter2 = 12;
  for (std::uint8_t c = 1; c <= 4; ++c) {
    ShellCornerResult& r = s.CornerResults[c];
    r.AsBot1 = r.AsBot2 = 3.93f;
    r.AsTop1 = r.AsTop2 = 0;  // no steel needed
    r.RatioBot1 = 0.003f;
    r.RatioBot2 = 0.002f;
    r.MomentBot1 = 1.25f;
    r.MomentBot2 = -0.5f;
    r.AsLimShell = 12;
    r.AlphaMShell = 0.2f;
    r.AxialBot = -30;
    r.AxialTop = -20;
  }
  return s;
}

// Joints 101-104 stand as a wall 0.25 m long and 3 m high, 101-102 its
// foot, 103-104 its top, at `toModelLength` model units a metre; the slab
// table reads no coordinates.
Model ShellModel(std::uint8_t code, std::vector<KShell> shells, double toModelLength = 1) {
  Model m = Frame(kProblemSpace, code, {});
  m.Nodes = {KNode{}};
  for (std::uint32_t j = 1; j <= 4; ++j) {
    KNode node;
    node.Number = 100 + j;
    node.X = static_cast<float>((j % 2 == 0 ? 0.25 : 0) * toModelLength);
    node.Z = static_cast<float>((j >= 3 ? 3 : 0) * toModelLength);
    m.Nodes.push_back(node);
  }
  m.Shells = {KShell{}};
  for (KShell& s : shells) m.Shells.push_back(std::move(s));
  return m;
}

// a = pi 10^2 / 400 = 0.785398 cm2: 1000 / (3.93 / 0.785398) = 199.847 mm;
// with d 12, a = 1.13097 cm2 gives 287.8 mm, written as 200; no steel: 200.
TEST_F(DesignTables, SlabRowsPerCornerAndDirection) {
  KShell unreached = Shell(9, kShellSlab, 4);
  unreached.CornerResults = {};
  const fs::path file = Target("slab.sqlite");
  ASSERT_TRUE(ExportToAccess(
      ShellModel(kCode5574, {Shell(1, kShellSlab, 4), Shell(2, kShellSlab, 3), Shell(3, kShellWall, 4), unreached}),
      kExportResults, DesignItems(file), kTemplates, Names()));
  const std::string rows = Dump(file, "San BTCT");
  const std::string d1 = "|3.93|0.003|10|199.847|0|0|10|200|1.25|0|200|'1'|'200#'|'AII'|12|0.2\n";
  const std::string d2 = "|3.93|0.002|12|200|0|0|12|200|-0.5|0|200|'2'|'200#'|'AII'|12|0.2\n";
  EXPECT_EQ(rows, "'1'|'101'" + d1 + "-|-" + d2 + "-|'102'" + d1 + "-|-" + d2 + "-|'103'" + d1 + "-|-" + d2 +
                      "-|'104'" + d1 + "-|-" + d2 + "'2'|'101'" + d1 + "-|-" + d2 + "-|'102'" + d1 + "-|-" + d2 +
                      "-|'103'" + d1 + "-|-" + d2);
  // No total after the slab table: the line keeps the last shell's text.
  AccessExportOptions slabsOnly = DesignItems(Target("slab2.sqlite"));
  slabsOnly.ShellItems = {true, false};
  slabsOnly.BarItems = {};
  ASSERT_TRUE(ExportToAccess(ShellModel(kCode5574, {Shell(1, kShellSlab, 4)}), kExportResults, slabsOnly,
                             kTemplates, Names()));
  EXPECT_EQ(progress.lines[2], "Chuyển thép sàn: 1");
}

// Under the steel code the concrete results keep the grade names of the
// concrete code chosen before it (TCVN 5574-91 when none was): grade 2 is
// 200#.
TEST_F(DesignTables, WallFootAndTopRowsKeepTheirGradeUnderTheSteelCode) {
  const fs::path file = Target("wall.sqlite");
  ASSERT_TRUE(ExportToAccess(ShellModel(kCodeSteel, {Shell(4, kShellWall, 4), Shell(5, kShellSlab, 3)}),
                             kExportResults, DesignItems(file), kTemplates, Names()));
  EXPECT_EQ(Dump(file, "Vach BTCT"),
            "'4'|'Chan'|3.93|0.003|10|99.9234|-30|1.25|-0.5|200|'200#'|'AII'\n"
            "'4'|'Đinh'|0|0|10|200|-20|0|0|200|'200#'|'AII'\n");
  EXPECT_EQ(progress.lines[2], "Tổng số bản ghi: 2");
  // The triangular slab: six rows, each with its grade.
  const std::string slab = Dump(file, "San BTCT");
  EXPECT_EQ(std::count(slab.begin(), slab.end(), '\n'), 6);
  EXPECT_EQ(std::count(slab.begin(), slab.end(), '#'), 6);
}

// A wall whose edges the design refused holds no steel and nothing else to
// say it was designed: it is written, each refused edge marked "*" and
// without a spacing (no steel to space, where 200 mm would read as a
// detail). A slab's refused direction at a corner likewise.
TEST_F(DesignTables, RefusedWallsAndSlabStripsAreWrittenAndMarked) {
  KShell wall = Shell(4, kShellWall, 4);
  wall.CornerResults = {};
  wall.CornerResults[1].AxialBot = -3000;
  wall.CornerResults[1].AxialTop = -20;
  wall.RefusedStrips[1] = kRefusedDirection1 | kRefusedDirection2;
  KShell slab = Shell(5, kShellSlab, 3);
  ShellCornerResult& corner = slab.CornerResults[1];
  corner.AsBot1 = corner.AsTop1 = corner.RatioBot1 = corner.RatioTop1 = 0;
  slab.RefusedStrips[1] = kRefusedDirection1;
  const fs::path file = Target("refused_shells.sqlite");
  ASSERT_TRUE(ExportToAccess(ShellModel(kCode5574, {wall, slab}), kExportResults, DesignItems(file), kTemplates,
                             Names()));
  EXPECT_EQ(Dump(file, "Vach BTCT"),
            "'*4'|'Chan'|0|0|10|-|-3000|0|0|200|'200#'|'AII'\n"
            "'*4'|'Đinh'|0|0|10|-|-20|0|0|200|'200#'|'AII'\n");
  const std::string rows = Dump(file, "San BTCT");
  EXPECT_EQ(rows.substr(0, rows.find('\n') + 1),
            "'*5'|'101'|0|0|10|-|0|0|10|-|1.25|0|200|'1'|'200#'|'AII'|12|0.2\n");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '*'), 1);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 6);
}

// The same slab and wall in T and m and in kN and cm give the same rows:
// the tables hold forces in T and moments in T.m whatever the model's
// units. In kN.cm the slab's 1.25 T.m/m is 1.25 x 9.80665 = 12.2583 kN.cm/cm
// (a moment per width is a force), the wall's -30 T is -294.2 kN and its
// 1.25 T.m is 1.25 x 9.80665 x 100 = 1225.83 kN.cm; read back they are
// 1.25 T.m/m, -30 T and 1.25 T.m again, and 20 cm of thickness is 200 mm.
KShell ShellIn(std::uint32_t number, std::uint8_t kind, double toModelLength, double toModelForce) {
  KShell s = Shell(number, kind, 4);
  s.Thickness = static_cast<float>(s.Thickness * toModelLength);
  for (ShellCornerResult& r : s.CornerResults) {
    const double perWidth = toModelForce, moment = kind == kShellWall ? toModelForce * toModelLength : perWidth;
    for (float* m : {&r.MomentBot1, &r.MomentBot2, &r.MomentTop1, &r.MomentTop2})
      *m = static_cast<float>(*m * moment);
    for (float* f : {&r.AxialBot, &r.AxialTop}) *f = static_cast<float>(*f * toModelForce);
  }
  return s;
}

TEST_F(DesignTables, SlabAndWallRowsInTonnesAndMetresWhateverTheModelUnits) {
  const fs::path reference = Target("shells_tm.sqlite");
  ASSERT_TRUE(ExportToAccess(ShellModel(kCode5574, {Shell(1, kShellSlab, 4), Shell(2, kShellWall, 4)}),
                             kExportResults, DesignItems(reference), kTemplates, Names()));
  const std::string slab = Dump(reference, "San BTCT"), wall = Dump(reference, "Vach BTCT");
  ASSERT_NE(slab.find("|1.25|"), std::string::npos);
  ASSERT_EQ(wall.substr(0, wall.find('\n')), "'2'|'Chan'|3.93|0.003|10|99.9234|-30|1.25|-0.5|200|'200#'|'AII'");
  // Every length unit with every force unit: the model's values are the
  // T.m ones times the unit's size, and the rows stay those of T and m.
  for (std::uint8_t length = kLengthM; length <= kLengthInch; ++length)
    for (std::uint8_t force = kForceT; force <= kForceKip; ++force) {
      SCOPED_TRACE(std::to_string(length) + "/" + std::to_string(force));
      const double toLength = LengthUnitFactor(kLengthM, length), toForce = ForceUnitFactor(kForceT, force);
      Model m = ShellModel(kCode5574, {ShellIn(1, kShellSlab, toLength, toForce),
                                       ShellIn(2, kShellWall, toLength, toForce)},
                           toLength);
      m.LengthUnit = length;
      m.ForceUnit = force;
      const fs::path file = Target("shells_units.sqlite");
      ASSERT_TRUE(ExportToAccess(m, kExportResults, DesignItems(file), kTemplates, Names()));
      EXPECT_EQ(Dump(file, "San BTCT"), slab);
      EXPECT_EQ(Dump(file, "Vach BTCT"), wall);
    }
}

// A wall edge's area is the steel of both its faces along the edge, so the
// spacing the table gives is that of one face's bars: the foot 0.25 m long
// with 3.93 cm2 has 1.965 cm2 on each face, 1.965 / 0.785398 = 2.502 bars
// of 10 mm in 250 mm, 99.92 mm apart (the area as if a metre of one face
// gave 199.85, twice too wide). Lying along Y, listed with its foot on
// joints 1 and 3, or in cm, it is the same wall. With 0.5 cm2 a face is
// 0.637 bars in 250 mm, wider than 200: 200.
TEST_F(DesignTables, WallSpacingIsThatOfTheBarsOnEachFace) {
  const double bar = 3.14159265358979 * 10 * 10 / 400, each = 3.93 / 2 / bar;
  ASSERT_NEAR(250 / each, 99.9234, 1e-4);
  struct Case {
    const char* what;
    bool alongY, footOn13;
    double toModelLength;
  } cases[] = {{"along X", false, false, 1}, {"along Y", true, false, 1}, {"foot on 1-3", false, true, 1},
               {"cm", false, false, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KShell wall = Shell(4, kShellWall, 4);
    wall.CornerResults[1].AsTop1 = 0.5f;
    if (c.footOn13) wall.Corners = {0, 1, 3, 2, 4};
    Model m = ShellModel(kCode5574, {wall}, c.toModelLength);
    m.LengthUnit = c.toModelLength == 1 ? kLengthM : kLengthCm;
    for (KNode& n : m.Nodes)
      if (c.alongY) std::swap(n.X, n.Y);
    const fs::path file = Target("wall_spacing.sqlite");
    ASSERT_TRUE(ExportToAccess(m, kExportResults, DesignItems(file), kTemplates, Names()));
    const std::string rows = Dump(file, "Vach BTCT");
    EXPECT_NE(rows.find("'4'|'Chan'|3.93|0.003|10|99.9234|"), std::string::npos) << rows;
    EXPECT_NE(rows.find("'4'|'Đinh'|0.5|0|10|200|"), std::string::npos) << rows;
  }
}

TEST(BarSpacing, AreaDiameterAndTheCap) {
  struct Case {
    double as, d;
    std::optional<double> mm;
  } cases[] = {
      {3.93, 10, 199.847},     // 1000 / (3.93 / 0.785398)
      {3.93, 12, 200},         // 287.8 capped
      {7.85398, 10, 100},      // ten bars a metre
      {0, 10, 200},            // no steel needed
      {3.93, 0, std::nullopt}  // no bar diameter
  };
  for (const Case& c : cases) {
    const std::optional<double> got = PlateBarSpacing(c.as, c.d);
    ASSERT_EQ(got.has_value(), c.mm.has_value()) << c.as << " " << c.d;
    if (got) {
      EXPECT_NEAR(*got, *c.mm, 0.001) << c.as << " " << c.d;
    }
  }
}

}  // namespace
}  // namespace zeb
