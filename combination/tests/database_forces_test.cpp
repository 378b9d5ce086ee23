// Forces exported to a database by the analysis programs, read by the
// program's own readers in whatever order the table lists its rows and
// combined: the combined moments and shears are held to the statics of fixed
// beams under uniform loads, worked here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "combination/combine.h"
#include "combination/reactions.h"
#include "combination/tests/report_golden.h"
#include "core/notice.h"
#include "import/etabs_db.h"
#include "import/sap2000_db.h"
#include "import/tests/db_fixture.h"
#include "import/tests/reader_test_util.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;
using testing::DbFixture;
using testing::Row;

// A beam fixed at both ends under a uniform load w over its span L: with x
// from the first end, M(x) = w (6 L x - 6 x² - L²) / 12 (sagging positive,
// -wL²/12 at the ends, +wL²/24 at mid-span) and V(x) = w (L/2 - x).
double FixedBeamMoment(double w, double span, double x) { return w * (6 * span * x - 6 * x * x - span * span) / 12; }
double FixedBeamShear(double w, double span, double x) { return w * (span / 2 - x); }

struct Units {
  const char* name;
  double length;  // per metre
  double force;   // per tonne-force
};
constexpr Units kUnits[] = {{"m/T", 1, 1}, {"cm/kG", 100, 1000}, {"mm/kN", 1000, 9.80665}};

// The loads in T/m of each case on each beam; COMB1 is the analysis
// program's own combination 1.1 DEAD + 1.2 LIVE, which it exports as a case.
struct Beam {
  int frame;
  double span;  // m
  double dead, live;
  double comb() const { return 1.1 * dead + 1.2 * live; }
};
constexpr Beam kBeams[] = {{1, 6, 2, 1}, {2, 4, 3, 0.5}};
const char* const kCaseNames[] = {"", "DEAD", "LIVE", "COMB1"};

double Load(const Beam& b, int c) { return c == 1 ? b.dead : c == 2 ? b.live : b.comb(); }

// One output row as the table holds it.
struct OutRow {
  int frame;
  int station;  // 0..4: quarter points
  int c;        // 1 DEAD, 2 LIVE, 3 COMB1
};

// Rows of the cases `cases`, in the order `order` sorts them.
enum class Order { ElementStationCase, ElementCase, CaseElement, StationFirst, LiveFirst, Reversed };
const char* OrderName(Order o) {
  const char* names[] = {"by element, station, case", "by element, case", "by case", "by station",
                         "LIVE first", "reversed"};
  return names[static_cast<int>(o)];
}

std::vector<OutRow> Rows(const std::vector<int>& cases, Order order) {
  std::vector<OutRow> rows;
  for (const Beam& b : kBeams) {
    for (int s = 0; s <= 4; ++s) {
      for (int c : cases) rows.push_back({b.frame, s, c});
    }
  }
  auto key = [order](const OutRow& r) -> std::array<int, 3> {
    switch (order) {
      case Order::ElementStationCase: return {r.frame, r.station, r.c};
      case Order::ElementCase: return {r.frame, r.c, r.station};
      case Order::CaseElement: return {r.c, r.frame, r.station};
      case Order::StationFirst: return {r.station, r.c, r.frame};
      case Order::LiveFirst: return {r.c == 2 ? 0 : r.c, r.frame, r.station};
      case Order::Reversed: return {-r.frame, -r.station, -r.c};
    }
    return {};
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const OutRow& a, const OutRow& b) { return key(a) < key(b); });
  return rows;
}

double Position(const Beam& b, int station, const Units& u) { return b.span * station / 4 * u.length; }

// How far, in metres, each case writes its positions past the true one
// (index by case): a case that sums its segments, or a table rounded to four
// decimals, writes 2.9999 where another writes 3.0. The first end is 0 for all.
using Offsets = std::array<double, 4>;
constexpr Offsets kExact{};
double Written(const Beam& b, int station, int c, const Units& u, const Offsets& off) {
  return Position(b, station, u) + (station == 0 ? 0.0 : off[static_cast<std::size_t>(c)] * u.length);
}
double MomentOf(const Beam& b, int c, int station, const Units& u) {
  return FixedBeamMoment(Load(b, c), b.span, b.span * station / 4) * u.force * u.length;
}
double ShearOf(const Beam& b, int c, int station, const Units& u) {
  return FixedBeamShear(Load(b, c), b.span, b.span * station / 4) * u.force;
}

// Two groups: 1.1 DEAD + 1.2 LIVE, and the program's COMB1 alone.
void GiveGroups(Model& m) {
  Knhomtai g1;
  g1.Terms[++g1.TermCount] = {1, {}, 1.1f, 1};
  g1.Terms[++g1.TermCount] = {2, {}, 1.2f, 1};
  Knhomtai g2;
  g2.Terms[++g2.TermCount] = {3, {}, 1.0f, 1};
  m.LoadGroups = {Knhomtai{}, g1, g2};
  m.CombinationInputMode = kInputDirectGroups;
  m.CombinedColumnCount = 6;
  m.FirstCombinedColumn = 1;
}

// What the combination must give at a station: the largest and smallest of
// the two groups, each summing only the cases the export holds.
struct Extremes {
  double mMax, mMin, vMax, vMin;
};
Extremes HandExtremes(const Beam& b, int station, const Units& u, const std::vector<int>& cases) {
  auto has = [&](int c) { return std::find(cases.begin(), cases.end(), c) != cases.end(); };
  double m1 = 0, v1 = 0, m2 = 0, v2 = 0;
  if (has(1)) m1 += 1.1 * MomentOf(b, 1, station, u), v1 += 1.1 * ShearOf(b, 1, station, u);
  if (has(2)) m1 += 1.2 * MomentOf(b, 2, station, u), v1 += 1.2 * ShearOf(b, 2, station, u);
  if (has(3)) m2 = MomentOf(b, 3, station, u), v2 = ShearOf(b, 3, station, u);
  return {std::max(m1, m2), std::min(m1, m2), std::max(v1, v2), std::min(v1, v2)};
}

void ExpectCombined(const Model& m, std::size_t element, const Beam& b, const Units& u, const std::vector<int>& cases,
                    double positionTolerance = 1e-6) {
  const Kpt& e = m.Elements[element];
  ASSERT_EQ(e.StationCount, 5);
  ASSERT_GE(e.CombinedForces.size(), 6u);
  for (int s = 0; s <= 4; ++s) {
    SCOPED_TRACE("beam " + std::to_string(b.frame) + " station " + std::to_string(s));
    EXPECT_NEAR(e.Positions[s + 1], Position(b, s, u), positionTolerance * u.length);
    const Extremes x = HandExtremes(b, s, u, cases);
    const double tol = 1e-5 * u.force * u.length * 10;
    // Rows 3 and 4 are M33's largest and smallest, rows 1 and 2 Q22's.
    EXPECT_NEAR(e.CombinedForces[s + 1][3][kM33], x.mMax, tol);
    EXPECT_NEAR(e.CombinedForces[s + 1][4][kM33], x.mMin, tol);
    EXPECT_NEAR(e.CombinedForces[s + 1][1][kQ22], x.vMax, tol / u.length);
    EXPECT_NEAR(e.CombinedForces[s + 1][2][kQ22], x.vMin, tol / u.length);
  }
}

// ---------------------------------------------------------------- SAP2000

const std::vector<std::string> kSapForceColumns = {"Frame", "Station", "OutputCase", "CaseType", "P",
                                                   "V2",    "V3",      "T",          "M2",       "M3"};

// What an export holds beyond one row per case and station: more case and
// combination definitions, and more force rows (written with a StepType
// column, as the programs write cases of two extremes).
struct Extra {
  std::vector<Row> cases, combos, forces;
};

// The model tables of a SAP2000 V9/10 export (two fixed beams on four
// joints, three output stations asked for: the force table's five replace
// them) and its frame-force table with `rows`.
DbFixture SapExport(const std::string& name, const std::vector<OutRow>& rows, const Units& u,
                    const Offsets& off = kExact, const Extra* extra = nullptr) {
  DbFixture f(name);
  std::vector<Row> cases = {Row{"DEAD", "LinStatic", "Zero"}, Row{"LIVE", "LinStatic", "Zero"},
                            Row{"MODAL", "LinModal", "Zero"}};
  std::vector<Row> combos = {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2}};
  if (extra) {
    cases.insert(cases.end(), extra->cases.begin(), extra->cases.end());
    combos.insert(combos.end(), extra->combos.begin(), extra->combos.end());
  }
  f.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"}, cases);
  f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"}, combos);
  f.Table("Joint Coordinates", {"Joint", "GlobalX", "GlobalY", "GlobalZ"},
          {Row{1, 0.0, 0.0, 0.0}, Row{2, 6 * u.length, 0.0, 0.0}, Row{3, 0.0, 5 * u.length, 0.0},
           Row{4, 4 * u.length, 5 * u.length, 0.0}});
  f.Table("Connectivity - Frame", {"Frame", "JointI", "JointJ", "IsCurved", "Length"},
          {Row{1, 1, 2, "No", 6 * u.length}, Row{2, 3, 4, "No", 4 * u.length}});
  f.Table("Frame Section Properties 01 - General",
          {"SectionName", "Material", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb", "dis", "Area", "I33", "I22"},
          {Row{"B30X60", "CONC", "Rectangular", 0.6 * u.length, 0.3 * u.length, 0.0, 0.0, 0.0, 0.0, db::Param(), 0.0,
               0.0, 0.0}});
  f.Table("Frame Output Station Assignments", {"Frame", "StationType", "MinNumSta", "MaxStaSpcg"},
          {Row{1, "MinNumSta", 3, 0.5}, Row{2, "MinNumSta", 3, 0.5}});
  f.Table("Frame Section Assignments", {"Frame", "SectionType", "AnalSect"}, {Row{1, "x", "B30X60"}, Row{2, "x", "B30X60"}});
  f.Table("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, {Row{1, 0.0}, Row{2, 0.0}});
  std::vector<Row> table;
  for (const OutRow& r : rows) {
    const Beam& b = kBeams[r.frame - 1];
    table.push_back(Row{r.frame, Written(b, r.station, r.c, u, off), kCaseNames[r.c], r.c == 3 ? "Combination" : "LinStatic",
                        0.0, ShearOf(b, r.c, r.station, u), 0.0, 0.0, 0.0, MomentOf(b, r.c, r.station, u)});
  }
  // A modal case's rows, which the load-case list passes over.
  table.push_back(Row{1, 0.0, "MODAL", "LinModal", 0.0, 99.0, 0.0, 0.0, 0.0, 99.0});
  if (!extra) {
    f.Table("Element Forces - Frames", kSapForceColumns, table);
    return f;
  }
  // With the step column after CaseType: empty for single-valued cases.
  std::vector<std::string> columns = kSapForceColumns;
  columns.insert(columns.begin() + 4, "StepType");
  for (Row& r : table) r.insert(r.begin() + 4, db::Param());
  table.insert(table.end(), extra->forces.begin(), extra->forces.end());
  f.Table("Element Forces - Frames", columns, table);
  return f;
}

// Opens the export with the program's readers and combines it.
bool CombineSapExport(DbFixture& f, const fs::path& dir, bool v9, Model& m) {
  auto database = f.Open();
  if (!ReadSap2000V9LoadCases(*database, m) || !ReadSap2000V9Joints(*database, m)) return false;
  database.reset();
  if (!ReadSap2000V9Frames(f.Path(), m)) return false;
  m.ProblemKind = kProblemPlane;
  m.SourceProgram = v9 ? kSourceSap2000V9 : kSourceSap2000V8;
  m.ReadFramesSwitch = true;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) m.Elements[i].Selected = 1;
  m.ModelPath = (dir / "beams.mdb").string();
  m.AnalysisDataPath = f.Path().string();
  GiveGroups(m);
  return CombineElementForces(m);
}

TEST(DatabaseForces, Sap2000RowsOfAnotherCaseBeforeTheFirstAndCombinationsOnlyAreCombined) {
  // The fixed 6 m beam, DEAD 2 T/m and LIVE 1 T/m: end moment
  // 1.1 x 2 x 6² / 12 + 1.2 x 1 x 6² / 12 = 6.60 + 3.60 = 10.20 T·m, from the
  // cases (LIVE's rows listed first) and from COMB1 alone (only the
  // combinations exported).
  const Units& u = kUnits[0];
  const double handEnd = -(1.1 * 2 * 36 / 12 + 1.2 * 1 * 36 / 12);
  ASSERT_NEAR(handEnd, -10.2, 1e-12);
  struct Case {
    std::vector<int> cases;
    Order order;
  } cases[] = {{{1, 2}, Order::LiveFirst}, {{3}, Order::ElementStationCase}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    TempFolder dir;
    DbFixture f = SapExport("sap_first_case" + std::to_string(i++), Rows(c.cases, c.order), u);
    Model m;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(CombineSapExport(f, dir.path(), true, m));
    const auto& combined = m.Elements[1].CombinedForces;
    ASSERT_GE(combined.size(), 2u);
    EXPECT_NEAR(combined[1][4][kM33], handEnd, 1e-4);
    EXPECT_NEAR(combined.back()[4][kM33], handEnd, 1e-4);
    EXPECT_EQ(m.Elements[1].StationCount, 5);
  }
}

TEST(DatabaseForces, Sap2000SweepOfRowOrdersCaseSubsetsReadersAndUnits) {
  const std::vector<std::vector<int>> subsets = {{1, 2, 3}, {1, 2}, {2}, {3}, {2, 3}};
  const Order orders[] = {Order::ElementStationCase, Order::ElementCase, Order::CaseElement,
                          Order::StationFirst,       Order::LiveFirst,   Order::Reversed};
  int i = 0;
  for (const Units& u : kUnits) {
    for (const auto& cases : subsets) {
      for (Order order : orders) {
        {
          const bool v9 = i % 2 == 0;  // the V8 and V9/10 readers in turn
          SCOPED_TRACE(std::string(u.name) + ", " + OrderName(order) + ", " + std::to_string(cases.size()) +
                       " cases from " + std::to_string(cases[0]) + (v9 ? ", V9" : ", V8"));
          TempFolder dir;
          DbFixture f = SapExport("sap_sweep" + std::to_string(i++), Rows(cases, order), u);
          Model m;
          ScopedNoticeRecorder notices;
          ASSERT_TRUE(CombineSapExport(f, dir.path(), v9, m));
          EXPECT_TRUE(notices.notices.empty()) << notices.notices[0];
          for (const Beam& b : kBeams) ExpectCombined(m, static_cast<std::size_t>(b.frame), b, u, cases);
        }
      }
    }
  }
}


// ------------------------------------------------------------------ ETABS

// An ETABS export of the same two beams on storey STORY1, with the
// beam-force table holding `rows`.
DbFixture EtabsExport(const std::string& name, const std::vector<OutRow>& rows, const Units& u,
                      const Offsets& off = kExact, const Extra* extra = nullptr) {
  DbFixture f(name);
  f.Table("Static Load Cases", {"LoadCase", "Type"}, {Row{"DEAD", "DEAD"}, Row{"LIVE", "LIVE"}});
  std::vector<Row> combos = {Row{"COMB1", "ADD", "DEAD", 1.1}, Row{"COMB1", "ADD", "LIVE", 1.2}};
  if (extra) combos.insert(combos.end(), extra->combos.begin(), extra->combos.end());
  f.Table("Load Combinations", {"Combo", "Type", "Case", "Factor"}, combos);
  f.Table("Control Parameters", {"ProgramName", "Version", "CurrUnits"}, {Row{"ETABS", "9.0", "Ton-m"}});
  f.Table("Story Data", {"Story", "Height", "Elevation"},
          {Row{"STORY1", 3 * u.length, 3 * u.length}, Row{"BASE", db::Param(), 0.0}});
  f.Table("Point Coordinates", {"Point", "X", "Y", "Z"},
          {Row{"1", 0.0, 0.0, 0.0}, Row{"2", 6 * u.length, 0.0, 0.0}, Row{"3", 0.0, 5 * u.length, 0.0},
           Row{"4", 4 * u.length, 5 * u.length, 0.0}});
  f.Table("Point Assignments Summary", {"Story", "Point", "Restraint"},
          {Row{"STORY1", "1", ""}, Row{"STORY1", "2", ""}, Row{"STORY1", "3", ""}, Row{"STORY1", "4", ""}});
  f.Table("Beam Connectivity Data", {"Beam", "PointI", "PointJ"}, {Row{"B1", "1", "2"}, Row{"B2", "3", "4"}});
  f.Table("Frame Section Properties",
          {"SectionName", "Material", "AutoSelect", "c3", "c4", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb",
           "Area", "As2", "I33", "I22"},
          {Row{"B30X60", "CONC", "No", "", "", "Rectangular", 0.6 * u.length, 0.3 * u.length, 0, 0, 0, 0, 0, 0, 0,
               0}});
  f.Table("Frame Section Assignments", {"Story", "Line", "LineType", "c3", "c4", "Section"},
          {Row{"STORY1", "B1", "Beam", "", "", "B30X60"}, Row{"STORY1", "B2", "Beam", "", "", "B30X60"}});
  std::vector<Row> table;
  for (const OutRow& r : rows) {
    const Beam& b = kBeams[r.frame - 1];
    table.push_back(Row{"STORY1", "B" + std::to_string(r.frame), kCaseNames[r.c], Written(b, r.station, r.c, u, off), 0.0,
                        ShearOf(b, r.c, r.station, u), 0.0, 0.0, 0.0, MomentOf(b, r.c, r.station, u)});
  }
  if (extra) table.insert(table.end(), extra->forces.begin(), extra->forces.end());
  f.Table("Beam Forces", {"Story", "Beam", "Load", "Loc", "P", "V2", "V3", "T", "M2", "M3"}, table);
  return f;
}

bool CombineEtabsExport(DbFixture& f, const fs::path& dir, Model& m) {
  auto database = f.Open();
  EtabsTables tables;
  if (!ReadEtabsDatabase(*database, m, tables)) return false;
  // The combination takes each element's forces from the tables the
  // opening kept.
  GlobalEtabsTables() = tables;
  m.ProblemKind = kProblemPlane;
  m.SourceProgram = kSourceEtabs;
  m.ReadFramesSwitch = true;
  m.ReadShellsSwitch = false;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) m.Elements[i].Selected = 1;
  m.ModelPath = (dir / "beams.EDB").string();
  m.AnalysisDataPath = f.Path().string();
  GiveGroups(m);
  return CombineElementForces(m);
}

TEST(DatabaseForces, EtabsRowsOfAnotherCaseBeforeTheFirstAndCombinationsOnlyAreCombined) {
  // The same fixed 6 m beam: 10.20 T·m at its ends from either export.
  const Units& u = kUnits[0];
  const double handEnd = -(1.1 * 2 * 36 / 12 + 1.2 * 1 * 36 / 12);
  struct Case {
    std::vector<int> cases;
    Order order;
  } cases[] = {{{1, 2}, Order::LiveFirst}, {{3}, Order::ElementStationCase}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(i);
    TempFolder dir;
    DbFixture f = EtabsExport("etabs_first_case" + std::to_string(i++), Rows(c.cases, c.order), u);
    Model m;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(CombineEtabsExport(f, dir.path(), m));
    ASSERT_EQ(m.ElementCount(), 2u);
    EXPECT_EQ(m.Elements[1].StationCount, 5);
    ASSERT_EQ(m.Elements[1].Sections.size(), 6u);  // not sectionless
    EXPECT_FLOAT_EQ(m.Elements[1].Sections[1].Depth, 0.6f);
    const auto& combined = m.Elements[1].CombinedForces;
    ASSERT_GE(combined.size(), 2u);
    EXPECT_NEAR(combined[1][4][kM33], handEnd, 1e-4);
    EXPECT_NEAR(combined.back()[4][kM33], handEnd, 1e-4);
  }
}

TEST(DatabaseForces, EtabsSweepOfRowOrdersCaseSubsetsAndUnits) {
  const std::vector<std::vector<int>> subsets = {{1, 2, 3}, {1, 2}, {2}, {3}, {2, 3}};
  const Order orders[] = {Order::ElementStationCase, Order::ElementCase, Order::CaseElement,
                          Order::StationFirst,       Order::LiveFirst,   Order::Reversed};
  int i = 0;
  for (const Units& u : kUnits) {
    for (const auto& cases : subsets) {
      for (Order order : orders) {
        SCOPED_TRACE(std::string(u.name) + ", " + OrderName(order) + ", " + std::to_string(cases.size()) +
                     " cases from " + std::to_string(cases[0]));
        TempFolder dir;
        DbFixture f = EtabsExport("etabs_sweep" + std::to_string(i++), Rows(cases, order), u);
        Model m;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(CombineEtabsExport(f, dir.path(), m));
        for (const std::string& n : notices.notices) EXPECT_EQ(n.find("thiếu kết quả"), std::string::npos) << n;
        for (const Beam& b : kBeams) ExpectCombined(m, static_cast<std::size_t>(b.frame), b, u, cases);
      }
    }
  }
}


// ------------------------------------------------- envelopes and spectra

// The position of a case in the model's list, 0 when it is not listed.
int CaseNamed(const Model& m, const std::string& name) {
  for (std::size_t c = 1; c < m.LoadCaseNames.size(); ++c) {
    if (m.LoadCaseNames[c].Name == name) return static_cast<int>(c);
  }
  return 0;
}

// A spectrum's moment and shear at a station, as the program writes them:
// positive, 0.5 T·m + 0.25 |M_DEAD| and 0.2 T + 0.25 |V_DEAD|.
double SpectrumMoment(const Beam& b, int s, const Units& u) {
  return (0.5 + 0.25 * std::fabs(MomentOf(b, 1, s, kUnits[0]))) * u.force * u.length;
}
double SpectrumShear(const Beam& b, int s, const Units& u) {
  return (0.2 + 0.25 * std::fabs(ShearOf(b, 1, s, kUnits[0]))) * u.force;
}

enum class StepOrder { MaxMinAtEachStation, AllMaxThenAllMin, MinFirst };
const char* StepOrderName(StepOrder o) {
  return o == StepOrder::MaxMinAtEachStation ? "Max, Min at each station"
         : o == StepOrder::AllMaxThenAllMin  ? "all Max rows, then all Min"
                                             : "Min, Max at each station";
}

// ENV, the envelope of DEAD and COMB1 (its Max and Min rows), and, for
// SAP2000, SPECX, a spectrum written as its Max rows only; ETABS writes its
// rows without a step column and its spectrum as a case its tables do not
// list.
Extra EnvelopeRows(bool etabs, StepOrder order, const Units& u) {
  Extra x;
  if (etabs) {
    x.combos = {Row{"ENV", "ENVE", "DEAD", 1.0}, Row{"ENV", "ENVE", "COMB1", 1.0}};
  } else {
    x.cases = {Row{"SPECX", "LinRespSpec", "Zero"}};
    x.combos = {Row{"ENV", "Envelope", "DEAD", 1.0}, Row{"ENV", "Envelope", "COMB1", 1.0}};
  }
  struct R {
    int frame, s;
    bool max;
  };
  std::vector<R> rows;
  for (const Beam& b : kBeams) {
    for (int s = 0; s <= 4; ++s) {
      const bool minFirst = order == StepOrder::MinFirst;
      rows.push_back({b.frame, s, !minFirst});
      rows.push_back({b.frame, s, minFirst});
    }
  }
  if (order == StepOrder::AllMaxThenAllMin) {
    std::stable_sort(rows.begin(), rows.end(), [](const R& a, const R& b) { return a.max > b.max; });
  }
  for (const R& r : rows) {
    const Beam& b = kBeams[r.frame - 1];
    const double md = MomentOf(b, 1, r.s, u), mc = MomentOf(b, 3, r.s, u);
    const double vd = ShearOf(b, 1, r.s, u), vc = ShearOf(b, 3, r.s, u);
    const double m = r.max ? std::max(md, mc) : std::min(md, mc);
    const double v = r.max ? std::max(vd, vc) : std::min(vd, vc);
    const double at = Position(b, r.s, u);
    if (etabs) {
      x.forces.push_back(Row{"STORY1", "B" + std::to_string(r.frame), "ENV", at, 0.0, v, 0.0, 0.0, 0.0, m});
    } else {
      x.forces.push_back(Row{r.frame, at, "ENV", "Combination", r.max ? "Max" : "Min", 0.0, v, 0.0, 0.0, 0.0, m});
    }
  }
  for (const Beam& b : kBeams) {
    for (int s = 0; s <= 4; ++s) {
      const double at = Position(b, s, u);
      if (etabs) {
        x.forces.push_back(Row{"STORY1", "B" + std::to_string(b.frame), "SPECX", at, 0.0, SpectrumShear(b, s, u),
                               0.0, 0.0, 0.0, SpectrumMoment(b, s, u)});
      } else {
        x.forces.push_back(Row{b.frame, at, "SPECX", "LinRespSpec", "Max", 0.0, SpectrumShear(b, s, u), 0.0, 0.0,
                               0.0, SpectrumMoment(b, s, u)});
      }
    }
  }
  return x;
}

// Each named case alone is a group: 1.1 DEAD + 1.2 LIVE, then one group per
// extreme.
void GiveExtremeGroups(Model& m, const std::vector<std::string>& alone) {
  Knhomtai g1;
  g1.Terms[++g1.TermCount] = {static_cast<std::uint8_t>(CaseNamed(m, "DEAD")), {}, 1.1f, 1};
  g1.Terms[++g1.TermCount] = {static_cast<std::uint8_t>(CaseNamed(m, "LIVE")), {}, 1.2f, 1};
  m.LoadGroups = {Knhomtai{}, g1};
  for (const std::string& name : alone) {
    Knhomtai g;
    g.Terms[++g.TermCount] = {static_cast<std::uint8_t>(CaseNamed(m, name)), {}, 1.0f, 1};
    m.LoadGroups.push_back(g);
  }
  m.CombinationInputMode = kInputDirectGroups;
  m.CombinedColumnCount = 6;
  m.FirstCombinedColumn = 1;
}

// The export of DEAD, LIVE and COMB1 at every station with ENV's (and,
// SAP2000, SPECX's) rows in the step order asked.
DbFixture ExtremesExport(const std::string& name, bool etabs, StepOrder order, const Units& u) {
  const Extra extra = EnvelopeRows(etabs, order, u);
  const std::vector<OutRow> rows = Rows({1, 2, 3}, Order::ElementStationCase);
  return etabs ? EtabsExport(name, rows, u, kExact, &extra) : SapExport(name, rows, u, kExact, &extra);
}

// Opens an export of ENV (and SPECX) with the program's readers, source 0
// SAP2000 V8, 1 V9/10, 2 ETABS, every beam selected for the combination.
bool OpenExtremesExport(DbFixture& f, int source, const fs::path& dir, Model& m) {
  const bool etabs = source == 2;
  {
    auto database = f.Open();
    if (etabs) {
      EtabsTables tables;
      if (!ReadEtabsDatabase(*database, m, tables)) return false;
      GlobalEtabsTables() = tables;
    } else if (!ReadSap2000V9LoadCases(*database, m) || !ReadSap2000V9Joints(*database, m)) {
      return false;
    }
  }
  if (!etabs && !ReadSap2000V9Frames(f.Path(), m)) return false;
  m.SourceProgram = etabs ? kSourceEtabs : source == 1 ? kSourceSap2000V9 : kSourceSap2000V8;
  m.ModelPath = (dir / (etabs ? "beams.EDB" : "beams.mdb")).string();
  m.ProblemKind = kProblemPlane;
  m.ReadFramesSwitch = true;
  m.ReadShellsSwitch = false;
  for (std::size_t e = 1; e <= m.ElementCount(); ++e) m.Elements[e].Selected = 1;
  m.AnalysisDataPath = f.Path().string();
  return true;
}

TEST(DatabaseForces, EnvelopeAndSpectrumRowsSweepOverSourcesStepOrdersAndUnits) {
  // Stations stay the five quarter points; at each, the extremes over the
  // groups 1.1 DEAD + 1.2 LIVE, ENV's two extremes and (SAP2000) SPECX's two
  // signs: with C = COMB1 (3.4 T/m on the 6 m beam, 3.55 on the 4 m one) and
  // D = DEAD, ENV Max = max(D, C), ENV Min = min(D, C), SPECX +-S. At the
  // 6 m beam's ends: C = -10.20, D = -6.00, S = 0.5 + 0.25 x 6 = 2.00 T·m:
  // largest M33 +2.00 (SPECX Max), smallest -10.20. Before, ENV's Min rows
  // were a second station at each position (10 stations) and SPECX was
  // passed over without a word.
  const StepOrder orders[] = {StepOrder::MaxMinAtEachStation, StepOrder::AllMaxThenAllMin, StepOrder::MinFirst};
  int i = 0;
  for (const Units& u : kUnits) {
    for (StepOrder order : orders) {
      for (int source = 0; source < 3; ++source) {  // SAP2000 V8, V9/10, ETABS
        const bool etabs = source == 2;
        SCOPED_TRACE(std::string(u.name) + ", " + StepOrderName(order) + ", source " + std::to_string(source));
        TempFolder dir;
        const std::string name = "envelope_sweep" + std::to_string(i++);
        DbFixture f = ExtremesExport(name, etabs, order, u);
        Model m;
        ScopedNoticeRecorder notices;
        std::vector<std::string> extremes = {"ENV Max", "ENV Min"};
        ASSERT_TRUE(OpenExtremesExport(f, source, dir.path(), m));
        if (!etabs) {
          extremes.push_back("SPECX Max");
          extremes.push_back("SPECX Min");
        }
        // The list names each extreme; the reading said so.
        for (const std::string& e : extremes) EXPECT_NE(CaseNamed(m, e), 0) << e;
        EXPECT_EQ(CaseNamed(m, "ENV"), 0);
        auto told = [&](const std::string& a, const std::string& b) {
          for (const std::string& n : notices.notices) {
            if (n.find(a) != std::string::npos && n.find(b) != std::string::npos) return true;
          }
          return false;
        };
        EXPECT_TRUE(told("ENV", "Max")) << (notices.notices.empty() ? "" : notices.notices[0]);
        // ETABS's spectrum, a case its tables do not list, is named with its table.
        if (etabs) EXPECT_TRUE(told("SPECX", "Beam Forces"));
        GiveExtremeGroups(m, extremes);
        ASSERT_TRUE(CombineElementForces(m));
        for (const std::string& n : notices.notices) EXPECT_EQ(n.find("thiếu kết quả"), std::string::npos) << n;
        for (const Beam& b : kBeams) {
          const Kpt& e = m.Elements[static_cast<std::size_t>(b.frame)];
          ASSERT_EQ(e.StationCount, 5);
          for (int s = 0; s <= 4; ++s) {
            SCOPED_TRACE("beam " + std::to_string(b.frame) + " station " + std::to_string(s));
            EXPECT_NEAR(e.Positions[s + 1], Position(b, s, u), 1e-6 * u.length);
            const double g1m = 1.1 * MomentOf(b, 1, s, u) + 1.2 * MomentOf(b, 2, s, u);
            const double g1v = 1.1 * ShearOf(b, 1, s, u) + 1.2 * ShearOf(b, 2, s, u);
            std::vector<double> ms = {g1m, MomentOf(b, 1, s, u), MomentOf(b, 3, s, u)};
            std::vector<double> vs = {g1v, ShearOf(b, 1, s, u), ShearOf(b, 3, s, u)};
            if (!etabs) {
              ms.push_back(SpectrumMoment(b, s, u)), ms.push_back(-SpectrumMoment(b, s, u));
              vs.push_back(SpectrumShear(b, s, u)), vs.push_back(-SpectrumShear(b, s, u));
            }
            const double tol = 1e-4 * u.force * u.length;
            EXPECT_NEAR(e.CombinedForces[s + 1][3][kM33], *std::max_element(ms.begin(), ms.end()), tol);
            EXPECT_NEAR(e.CombinedForces[s + 1][4][kM33], *std::min_element(ms.begin(), ms.end()), tol);
            EXPECT_NEAR(e.CombinedForces[s + 1][1][kQ22], *std::max_element(vs.begin(), vs.end()), tol / u.length);
            EXPECT_NEAR(e.CombinedForces[s + 1][2][kQ22], *std::min_element(vs.begin(), vs.end()), tol / u.length);
          }
        }
      }
    }
  }
}

// Writes `block` as the project file's combination block beside the export
// and reads it as the opening does, after the model's readers.
void ReadBlockBeside(Model& m, const fs::path& dir, const std::string& block) {
  const fs::path path = dir / "beams.zeb";
  std::ofstream(path, std::ios::binary) << block;
  ReadCombinationBlock(m, path);
  m.CombinedColumnCount = 6;
  m.FirstCombinedColumn = 1;
}

// Whether a notice holds every text of `texts`.
bool Told(const std::vector<std::string>& notices, const std::vector<std::string>& texts) {
  for (const std::string& n : notices) {
    bool all = true;
    for (const std::string& t : texts) all = all && n.find(t) != std::string::npos;
    if (all) return true;
  }
  return false;
}

TEST(DatabaseForces, ExtremesListedAfterTheCombinationsAreTakenByListsAndDirectGroupsAndNamedWhenLeftOut) {
  // The SAP2000 export of DEAD, LIVE, COMB1, the envelope ENV and the
  // spectrum SPECX: the list holds DEAD 1, LIVE 2, COMB1 3, "ENV Max" 4,
  // then, after the program's combinations, "ENV Min", "SPECX Max" and
  // "SPECX Min". The engineer types DEAD with the spectrum's two signs. On
  // the 6 m beam (DEAD 2 T/m, fixed ends): M_D = -2 x 36 / 12 = -6.00 at the
  // ends and +2 x 36 / 24 = +3.00 at mid-span; the spectrum S = 0.5 + 0.25
  // |M_D| = 2.00 at the ends and 1.25 at mid-span. Its two signs are one
  // case, taken one or the other: the end's largest M33 is -6 + 2 = -4.00
  // and smallest -6 - 2 = -8.00, mid-span 4.25 and 1.75. Before, a load-type
  // list refused the spectrum's numbers (beyond the analysis load cases) and
  // the groups held DEAD alone, -6.00 both ways at the end: a third of the
  // spectrum's moment lost at the end, all of it in the sway.
  struct Case {
    const char* what;
    int mode;
  };
  const Case cases[] = {{"load-type lists", 2}, {"direct groups", 3}};
  int i = 0;
  for (const Units& u : kUnits) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(u.name) + ", " + c.what);
      TempFolder dir;
      DbFixture f = ExtremesExport("extremes_chosen" + std::to_string(i++), false, StepOrder::MaxMinAtEachStation, u);
      Model m;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(OpenExtremesExport(f, 1, dir.path(), m));
      const int plus = CaseNamed(m, "SPECX Max"), minus = CaseNamed(m, "SPECX Min");
      ASSERT_GT(plus, m.LoadCaseCount);
      ASSERT_GT(minus, m.LoadCaseCount);
      const std::string sp = std::to_string(plus), sm = std::to_string(minus);
      const std::string block =
          c.mode == 2 ? "TOHOP 1\r\nKTH=2\r\n  TT\r\n   1 HSTH=1,1,1,1\r\n\r\n  HTDL\r\n   " + sp +
                            " HSTH=1,1,1,1\r\n   " + sm + " HSTH=1,1,1,1\r\n\r\n"
                      : "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00\r\n   2  1,1.00  " + sp + ",1.00  " + sm +
                            ",1.00\r\n\r\n";
      ReadBlockBeside(m, dir.path(), block);
      EXPECT_FALSE(m.ProjectFileAsRead.CombinationNumbersBad);
      ASSERT_TRUE(CombineElementForces(m));
      // LIVE and the envelope's two extremes are in no group: each named.
      EXPECT_TRUE(Told(notices.notices, {"không tham gia tổ hợp", "2 (LIVE)", "(ENV Max)", "(ENV Min)"}))
          << (notices.notices.empty() ? "" : notices.notices.back());
      const Beam& b = kBeams[0];
      const Kpt& e = m.Elements[1];
      ASSERT_EQ(e.StationCount, 5);
      const double tol = 1e-4 * u.force * u.length;
      ASSERT_NEAR(MomentOf(b, 1, 0, kUnits[0]), -6.0, 1e-9);
      ASSERT_NEAR(SpectrumMoment(b, 0, kUnits[0]), 2.0, 1e-9);
      for (int s = 0; s <= 4; ++s) {
        SCOPED_TRACE("station " + std::to_string(s));
        EXPECT_NEAR(e.CombinedForces[s + 1][3][kM33], MomentOf(b, 1, s, u) + SpectrumMoment(b, s, u), tol);
        EXPECT_NEAR(e.CombinedForces[s + 1][4][kM33], MomentOf(b, 1, s, u) - SpectrumMoment(b, s, u), tol);
      }
    }
  }
}

TEST(DatabaseForces, ByTypesASpectrumLeftUntypedIsNamedAsCombinedAlone) {
  // The same export typed as the engineer leaves it after reading: DEAD "TT",
  // nothing else. The spectrum's two signs, listed after the program's
  // combinations, become groups of their own as a combination does, each of
  // its row's factor 1: 0 as read, so they are not combined at all; with a
  // factor typed in the grid and the type left "Không tên", ±S with no dead
  // load (the end of the 6 m beam -6 - 2 = -8.00 T·m never offered, only
  // -6.00 and -2.00). Before, nothing was said of them; each is named, with
  // what becomes of it. The program's own combination COMB1, left untyped
  // too, is as much a group of its own: it is named with them (before, it
  // was not).
  TempFolder dir;
  DbFixture f = ExtremesExport("extremes_untyped", false, StepOrder::MaxMinAtEachStation, kUnits[0]);
  Model m;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(OpenExtremesExport(f, 1, dir.path(), m));
  ReadBlockBeside(m, dir.path(), "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1,1,1,1\r\n\r\n");
  const int plus = CaseNamed(m, "SPECX Max"), minus = CaseNamed(m, "SPECX Min");
  for (bool factorTyped : {false, true}) {
    SCOPED_TRACE(factorTyped ? "factor 1 typed, no type" : "as read");
    notices.notices.clear();
    if (factorTyped)
      for (int lc : {3, plus, minus}) m.LoadCases[static_cast<std::size_t>(lc)] = {0, 1, 0, 0, 0};
    ASSERT_TRUE(CombineElementForces(m));
    const std::string told = factorTyped ? "chưa có kiểu tải nên chỉ được tổ hợp một mình"
                                         : "chưa có kiểu tải và hệ số bằng 0 nên không được tổ hợp.";
    EXPECT_TRUE(Told(notices.notices, {std::to_string(plus) + " (SPECX Max): " + told,
                                       std::to_string(minus) + " (SPECX Min): " + told, "3 (COMB1): " + told,
                                       "2 (LIVE): chưa có kiểu tải"}))
        << (notices.notices.empty() ? "" : notices.notices.front());
  }
}

TEST(DatabaseForces, TheEngineersOwnCasesNamedMaxAndMinAreTwoLoadsNotOneCasesExtremes) {
  // Two static cases the engineer named "W Max" and "W Min" (each a load of
  // its own, written without a step type): a direct group 1.0 DEAD + 1.0
  // "W Max" + 1.0 "W Min" carries both. With "W Max" 1.00 T·m and "W Min"
  // 2.00 T·m at every station, the 6 m beam's end is -6 + 1 + 2 = -3.00 both
  // ways, mid-span 3 + 3 = 6.00. Before, the names alone paired them as one
  // case's extremes: the group took one or the other, -4.00 and -5.00 at the
  // end, the sum never offered.
  const Units& u = kUnits[0];
  Extra x;
  x.cases = {Row{"W Max", "LinStatic", "Zero"}, Row{"W Min", "LinStatic", "Zero"}};
  for (const Beam& b : kBeams) {
    for (int s = 0; s <= 4; ++s) {
      for (const auto& [name, moment] : {std::pair<const char*, double>{"W Max", 1.0}, {"W Min", 2.0}})
        x.forces.push_back(
            Row{b.frame, Position(b, s, u), name, "LinStatic", db::Param(), 0.0, 0.0, 0.0, 0.0, 0.0, moment});
    }
  }
  TempFolder dir;
  DbFixture f = SapExport("own_max_min", Rows({1, 2, 3}, Order::ElementStationCase), u, kExact, &x);
  Model m;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(OpenExtremesExport(f, 1, dir.path(), m));
  const int wmax = CaseNamed(m, "W Max"), wmin = CaseNamed(m, "W Min");
  ASSERT_NE(wmax, 0);
  ASSERT_NE(wmin, 0);
  ReadBlockBeside(m, dir.path(),
                  "TOHOP 1\r\nKTH=3\r\n   1=TT\r\n   1  1,1.00  " + std::to_string(wmax) + ",1.00  " +
                      std::to_string(wmin) + ",1.00\r\n\r\n");
  ASSERT_TRUE(CombineElementForces(m));
  const Kpt& e = m.Elements[1];
  ASSERT_EQ(e.StationCount, 5);
  for (int s = 0; s <= 4; ++s) {
    SCOPED_TRACE("station " + std::to_string(s));
    EXPECT_NEAR(e.CombinedForces[s + 1][3][kM33], MomentOf(kBeams[0], 1, s, u) + 3.0, 1e-4);
    EXPECT_NEAR(e.CombinedForces[s + 1][4][kM33], MomentOf(kBeams[0], 1, s, u) + 3.0, 1e-4);
  }
}

// ------------------------------------------------- positions with rounding

// LIVE writes its positions 0.1 mm short (2.9999 for 3.0), COMB1 0.05 mm
// long: the same stations, which must not split into two halves each with
// zero for the cases the other half holds.
constexpr Offsets kRounded{0, 0, -0.0001, 0.00005};

TEST(DatabaseForces, PositionsWrittenWithRoundingAreOneStation) {
  // The fixed 6 m beam at mid-span: 1.1 x 2 x 6² / 24 + 1.2 x 1 x 6² / 24 =
  // 3.30 + 1.80 = 5.10 T·m sagging, DEAD at 3.0 and LIVE at 2.9999.
  const double handMid = 1.1 * 2 * 36 / 24 + 1.2 * 1 * 36 / 24;
  ASSERT_NEAR(handMid, 5.1, 1e-12);
  const Units& u = kUnits[0];
  TempFolder dir;
  DbFixture f = SapExport("sap_rounded", Rows({1, 2}, Order::ElementStationCase), u, kRounded);
  Model m;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(CombineSapExport(f, dir.path(), true, m));
  EXPECT_TRUE(notices.notices.empty()) << notices.notices[0];
  ASSERT_EQ(m.Elements[1].StationCount, 5);
  EXPECT_NEAR(m.Elements[1].CombinedForces[3][3][kM33], handMid, 1e-4);
}

TEST(DatabaseForces, SweepOfPositionsWrittenWithRoundingOverSourcesOrdersAndUnits) {
  const std::vector<std::vector<int>> subsets = {{1, 2, 3}, {1, 2}, {2, 3}};
  const Order orders[] = {Order::ElementStationCase, Order::CaseElement, Order::StationFirst, Order::Reversed};
  int i = 0;
  for (const Units& u : kUnits) {
    for (const auto& cases : subsets) {
      for (Order order : orders) {
        for (int source = 0; source < 3; ++source) {  // SAP2000 V8, V9/10, ETABS
          SCOPED_TRACE(std::string(u.name) + ", " + OrderName(order) + ", " + std::to_string(cases.size()) +
                       " cases from " + std::to_string(cases[0]) + ", source " + std::to_string(source));
          TempFolder dir;
          const std::string name = "rounded_sweep" + std::to_string(i++);
          DbFixture f = source < 2 ? SapExport(name, Rows(cases, order), u, kRounded)
                                   : EtabsExport(name, Rows(cases, order), u, kRounded);
          Model m;
          ScopedNoticeRecorder notices;
          ASSERT_TRUE(source < 2 ? CombineSapExport(f, dir.path(), source == 1, m) : CombineEtabsExport(f, dir.path(), m));
          for (const std::string& n : notices.notices) EXPECT_EQ(n.find("thiếu kết quả"), std::string::npos) << n;
          for (const Beam& b : kBeams) ExpectCombined(m, static_cast<std::size_t>(b.frame), b, u, cases, 2e-4);
        }
      }
    }
  }
}

// -------------------------------------------------------------- reactions

// Three columns 3 m high at x = 0, 6 and 10 m carry two beams, 6 and 4 m,
// pinned on them; DEAD 2 T/m and LIVE 1 T/m on both. By statics each column
// takes half of each beam it carries: FZ = 2 x 6 / 2 = 6, 2 x (6 + 4) / 2 =
// 10 and 2 x 4 / 2 = 4 (DEAD), 3, 5 and 2 (LIVE).
struct Support {
  int joint;   // SAP2000 joint number of the support
  double carried;  // m of beam whose half-load it takes, twice over: 6, 10, 4
};
constexpr Support kSupports[] = {{1, 6}, {3, 10}, {5, 4}};
double SupportFz(const Support& s, int c, const Units& u) { return (c == 1 ? 2.0 : 1.0) * s.carried / 2 * u.force; }

enum class ReactionOrder { JointCase, CaseJoint, LiveFirst, Reversed };
const char* ReactionOrderName(ReactionOrder o) {
  const char* names[] = {"by joint", "by case", "LIVE first", "reversed"};
  return names[static_cast<int>(o)];
}
std::vector<std::pair<int, int>> ReactionRows(ReactionOrder order) {  // (support, case)
  std::vector<std::pair<int, int>> rows;
  for (int s = 0; s < 3; ++s) {
    for (int c = 1; c <= 2; ++c) rows.push_back({s, c});
  }
  auto key = [order](const std::pair<int, int>& r) -> std::array<int, 2> {
    switch (order) {
      case ReactionOrder::JointCase: return {r.first, r.second};
      case ReactionOrder::CaseJoint: return {r.second, r.first};
      case ReactionOrder::LiveFirst: return {-r.second, r.first};
      case ReactionOrder::Reversed: return {-r.first, -r.second};
    }
    return {};
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
  return rows;
}

// Groups DEAD + LIVE and DEAD alone.
void GiveReactionGroups(Model& m) {
  Knhomtai g1;
  g1.Terms[++g1.TermCount] = {1, {}, 1.0f, 1};
  g1.Terms[++g1.TermCount] = {2, {}, 1.0f, 1};
  Knhomtai g2;
  g2.Terms[++g2.TermCount] = {1, {}, 1.0f, 1};
  m.LoadGroups = {Knhomtai{}, g1, g2};
  m.CombinationInputMode = kInputDirectGroups;
  m.ProblemKind = kProblemSpace;
}

DbFixture SapReactionExport(const std::string& name, ReactionOrder order, const Units& u) {
  DbFixture f(name);
  f.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"},
          {Row{"DEAD", "LinStatic", "Zero"}, Row{"LIVE", "LinStatic", "Zero"}});
  const double h = 3 * u.length;
  f.Table("Joint Coordinates", {"Joint", "GlobalX", "GlobalY", "GlobalZ"},
          {Row{1, 0.0, 0.0, 0.0}, Row{2, 0.0, 0.0, h}, Row{3, 6 * u.length, 0.0, 0.0}, Row{4, 6 * u.length, 0.0, h},
           Row{5, 10 * u.length, 0.0, 0.0}, Row{6, 10 * u.length, 0.0, h}});
  f.Table("Connectivity - Frame", {"Frame", "JointI", "JointJ", "IsCurved", "Length"},
          {Row{1, 1, 2, "No", h}, Row{2, 3, 4, "No", h}, Row{3, 5, 6, "No", h}, Row{4, 2, 4, "No", 6 * u.length},
           Row{5, 4, 6, "No", 4 * u.length}});
  f.Table("Frame Section Properties 01 - General",
          {"SectionName", "Material", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb", "dis", "Area", "I33", "I22"},
          {Row{"C30X30", "CONC", "Rectangular", 0.3 * u.length, 0.3 * u.length, 0.0, 0.0, 0.0, 0.0, db::Param(), 0.0,
               0.0, 0.0}});
  std::vector<Row> stations, assigns, axes;
  for (int e = 1; e <= 5; ++e) {
    stations.push_back(Row{e, "MinNumSta", 3, 0.5});
    assigns.push_back(Row{e, "x", "C30X30"});
    axes.push_back(Row{e, 0.0});
  }
  f.Table("Frame Output Station Assignments", {"Frame", "StationType", "MinNumSta", "MaxStaSpcg"}, stations);
  f.Table("Frame Section Assignments", {"Frame", "SectionType", "AnalSect"}, assigns);
  f.Table("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, axes);
  std::vector<Row> table;
  for (auto [s, c] : ReactionRows(order)) {
    table.push_back(Row{kSupports[s].joint, kCaseNames[c], "LinStatic", 0.0, 0.0, SupportFz(kSupports[s], c, u), 0.0,
                        0.0, 0.0});
  }
  f.Table("Joint Reactions", {"Joint", "OutputCase", "CaseType", "F1", "F2", "F3", "M1", "M2", "M3"}, table);
  return f;
}

// One foundation per support, each with FZ's largest (row 5) DEAD + LIVE
// and smallest (row 6) DEAD alone, as the table and the .mong file hold it.
void ExpectOneFoundationPerSupport(const Model& m, const fs::path& mong, const Units& u,
                                   const std::vector<std::uint32_t>& joints) {
  ASSERT_EQ(m.FoundationCount(), 3u);
  const std::string text = combinationtest::ReadText(mong);
  EXPECT_NE(text.find("SOMONG=3,12"), std::string::npos) << text.substr(0, 40);
  ASSERT_EQ(joints.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The foundations stand in the order the table first names their joints.
    std::size_t at = 1;
    while (at <= 3 && m.Foundations[at].Joint != static_cast<std::int32_t>(joints[i])) ++at;
    ASSERT_LE(at, 3u) << "no foundation at support " << i;
    const KMong& f = m.Foundations[at];
    const double most = SupportFz(kSupports[i], 1, u) + SupportFz(kSupports[i], 2, u);
    const double least = SupportFz(kSupports[i], 1, u);
    EXPECT_NEAR(f.ReactionRows[5][2], most, 1e-5 * most) << i;
    EXPECT_NEAR(f.ReactionRows[6][2], least, 1e-5 * most) << i;
  }
}

bool CombineSapReactions(DbFixture& f, const fs::path& dir, Model& m) {
  auto database = f.Open();
  if (!ReadSap2000V9LoadCases(*database, m) || !ReadSap2000V9Joints(*database, m)) return false;
  database.reset();
  if (!ReadSap2000V9Frames(f.Path(), m)) return false;
  m.SourceProgram = kSourceSap2000V9;
  m.ModelPath = (dir / "frame.mdb").string();
  m.AnalysisDataPath = f.Path().string();
  GiveReactionGroups(m);
  return CombineSupportReactions(m);
}

DbFixture EtabsReactionExport(const std::string& name, ReactionOrder order, const Units& u) {
  DbFixture f(name);
  f.Table("Static Load Cases", {"LoadCase", "Type"}, {Row{"DEAD", "DEAD"}, Row{"LIVE", "LIVE"}});
  f.Table("Control Parameters", {"ProgramName", "Version", "CurrUnits"}, {Row{"ETABS", "9.0", "Ton-m"}});
  f.Table("Story Data", {"Story", "Height", "Elevation"},
          {Row{"STORY1", 3 * u.length, 3 * u.length}, Row{"BASE", db::Param(), 0.0}});
  f.Table("Point Coordinates", {"Point", "X", "Y", "Z"},
          {Row{"1", 0.0, 0.0, 0.0}, Row{"3", 6 * u.length, 0.0, 0.0}, Row{"5", 10 * u.length, 0.0, 0.0}});
  f.Table("Point Assignments Summary", {"Story", "Point", "Restraint"},
          {Row{"BASE", "1", "Fixed"}, Row{"BASE", "3", "Fixed"}, Row{"BASE", "5", "Fixed"}, Row{"STORY1", "1", ""},
           Row{"STORY1", "3", ""}, Row{"STORY1", "5", ""}});
  f.Table("Column Connectivity Data", {"Column", "PointI", "PointJ"},
          {Row{"C1", "1", "1"}, Row{"C2", "3", "3"}, Row{"C3", "5", "5"}});
  f.Table("Beam Connectivity Data", {"Beam", "PointI", "PointJ"}, {Row{"B1", "1", "3"}, Row{"B2", "3", "5"}});
  f.Table("Frame Section Properties",
          {"SectionName", "Material", "AutoSelect", "c3", "c4", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb",
           "Area", "As2", "I33", "I22"},
          {Row{"C30X30", "CONC", "No", "", "", "Rectangular", 0.3 * u.length, 0.3 * u.length, 0, 0, 0, 0, 0, 0, 0,
               0}});
  std::vector<Row> table;
  for (auto [s, c] : ReactionRows(order)) {
    table.push_back(Row{"BASE", std::to_string(kSupports[s].joint), kCaseNames[c], 0.0, 0.0,
                        SupportFz(kSupports[s], c, u), 0.0, 0.0, 0.0});
  }
  table.push_back(Row{"Summation", "", "DEAD", 0.0, 0.0, 20 * u.force, 0.0, 0.0, 0.0});
  f.Table("Support Reactions", {"Story", "Point", "Load", "FX", "FY", "FZ", "MX", "MY", "MZ"}, table);
  return f;
}

bool CombineEtabsReactions(DbFixture& f, const fs::path& dir, Model& m) {
  auto database = f.Open();
  EtabsTables tables;
  if (!ReadEtabsDatabase(*database, m, tables)) return false;
  GlobalEtabsTables() = tables;
  m.SourceProgram = kSourceEtabs;
  m.ModelPath = (dir / "frame.EDB").string();
  m.AnalysisDataPath = f.Path().string();
  GiveReactionGroups(m);
  return CombineSupportReactions(m);
}

// The joints of BASE 1, 3 and 5 in the ETABS model.
std::vector<std::uint32_t> EtabsSupportJoints(const Model& m) {
  std::vector<std::uint32_t> joints;
  for (const Support& s : kSupports) {
    for (std::size_t i = 1; i <= m.NodeCount(); ++i) {
      if (m.Nodes[i].StoreyName == "BASE" && m.Nodes[i].PointLabel == std::to_string(s.joint)) {
        joints.push_back(static_cast<std::uint32_t>(i));
      }
    }
  }
  return joints;
}

TEST(DatabaseReactions, ReactionsListedCaseByCaseGiveOneFoundationPerSupport) {
  // DEAD 1, 3, 5 then LIVE 1, 3, 5: the support at x = 0 takes
  // FZ = 6 + 3 = 9 T, not 6 in one foundation and 3 in another.
  const Units& u = kUnits[0];
  {
    TempFolder dir;
    DbFixture f = SapReactionExport("sap_reactions_by_case", ReactionOrder::CaseJoint, u);
    Model m;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(CombineSapReactions(f, dir.path(), m));
    ExpectOneFoundationPerSupport(m, dir.path() / "frame.mong", u, {1, 3, 5});
  }
  {
    TempFolder dir;
    DbFixture f = EtabsReactionExport("etabs_reactions_by_case", ReactionOrder::CaseJoint, u);
    Model m;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(CombineEtabsReactions(f, dir.path(), m));
    ExpectOneFoundationPerSupport(m, dir.path() / "frame.mong", u, EtabsSupportJoints(m));
  }
}

TEST(DatabaseReactions, SweepOfRowOrdersSourcesAndUnits) {
  const ReactionOrder orders[] = {ReactionOrder::JointCase, ReactionOrder::CaseJoint, ReactionOrder::LiveFirst,
                                  ReactionOrder::Reversed};
  int i = 0;
  for (const Units& u : kUnits) {
    for (ReactionOrder order : orders) {
      for (bool etabs : {false, true}) {
        SCOPED_TRACE(std::string(u.name) + ", " + ReactionOrderName(order) + (etabs ? ", ETABS" : ", SAP2000"));
        TempFolder dir;
        Model m;
        ScopedNoticeRecorder notices;
        if (etabs) {
          DbFixture f = EtabsReactionExport("etabs_reaction_sweep" + std::to_string(i++), order, u);
          ASSERT_TRUE(CombineEtabsReactions(f, dir.path(), m));
          ExpectOneFoundationPerSupport(m, dir.path() / "frame.mong", u, EtabsSupportJoints(m));
        } else {
          DbFixture f = SapReactionExport("sap_reaction_sweep" + std::to_string(i++), order, u);
          ASSERT_TRUE(CombineSapReactions(f, dir.path(), m));
          ExpectOneFoundationPerSupport(m, dir.path() / "frame.mong", u, {1, 3, 5});
        }
      }
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// ------------------------------------------ extremes typed for the combination

// The rows the load-case dialog fills with its defaults under TCVN 2737-95
// for each type used here (type code, n1..n4).
KLoadCase TypedRow(int code) {
  switch (code) {
    case 1: return {1, 1.0f, 1.0f, 0.9f, 0.9f};    // TT
    case 2: return {2, 1.0f, 0.9f, 0.8f, 0.8f};    // HT1
    case 3: return {3, 1.0f, 0.9f, 0.0f, 0.0f};    // HT2
    case 4: return {4, 1.0f, 0.9f, 0.0f, 0.0f};    // static wind X
    default: return {14, 0.0f, 0.0f, 1.0f, 1.0f};  // earthquake X, mode
  }
}

// What the combination must give for one component at a station, worked
// apart from the code: each two-sided case taken as ONE of its extremes
// (ENV's Max or Min; SPECX's +S or -S), then the groups the types make:
//   TT:   D + e + s,  D + L + e + s
//   HT2:  D, D + L, D + x, D + L + x          (x: e, s or e + s)
//   wind: D, D + L, D + x, D + 0.9 L + 0.9 x  (3 loads: factors n2)
//   quake (two modes, ENV and SPECX): D, D + L, 0.9 D +- r,
//         0.9 D + 0.8 L +- r, r = sqrt(max(Emax^2, Emin^2) + S^2)
//   direct groups: DEAD + ENV's extremes + SPECX's linear, D + e + s; and
//         DEAD with SPECX's extremes as the root sum: D +- |S|.
// (An ETABS export's spectrum is a case its tables do not list: s = 0.)
std::pair<double, double> TypedExtremeBounds(int code, bool direct, double d, double l, double eMax, double eMin,
                                             double s, bool spectrum) {
  std::vector<double> v;
  const std::vector<double> es = {eMax, eMin};
  const std::vector<double> ss = spectrum ? std::vector<double>{s, -s} : std::vector<double>{0.0};
  if (direct) {
    for (double e : es)
      for (double x : ss) v.push_back(d + e + x);
    if (spectrum) v.push_back(d + std::fabs(s)), v.push_back(d - std::fabs(s));
  } else if (code == 14) {
    const double r = std::sqrt(std::max(eMax * eMax, eMin * eMin) + (spectrum ? s * s : 0.0));
    for (double x : {d, d + l, 0.9 * d + r, 0.9 * d - r, 0.9 * d + 0.8 * l + r, 0.9 * d + 0.8 * l - r}) v.push_back(x);
  } else {
    for (double e : es) {
      for (double x : ss) {
        if (code == 1) {
          v.push_back(d + e + x), v.push_back(d + l + e + x);
          continue;
        }
        for (double y : {0.0, e, x, e + x}) {
          v.push_back(d + y);
          v.push_back(code == 3 ? d + l + y : d + 0.9 * l + 0.9 * y);
        }
        v.push_back(d + l);
      }
    }
  }
  return {*std::max_element(v.begin(), v.end()), *std::min_element(v.begin(), v.end())};
}

TEST(DatabaseForces, ExtremesTypedAsEveryLoadTypeAreTakenOneOrTheOtherOverSourcesOrdersAndUnits) {
  // Beside the sweep's hand arithmetic (above), one value: the 6 m beam's
  // first end, ENV typed TT: D = -6.00, ENV Max = max(D, COMB1) = -6.00,
  // ENV Min = -10.20, S = 0.5 + 0.25 x 6 = 2.00, L = -3.00 T·m; least
  // -6.00 - 3.00 - 10.20 - 2.00 = -21.20 T·m. Before, ENV's extremes took no
  // type (each a group of its own at factor n1 1.0: least -10.20), and
  // both summed would give -6 - 3 - 6 - 10.2 = -25.20.
  const double handLeast = -6.0 - 3.0 - 10.2 - 2.0;
  ASSERT_NEAR(TypedExtremeBounds(1, false, -6, -3, -6, -10.2, 2, true).second, handLeast, 1e-9);
  const StepOrder orders[] = {StepOrder::MaxMinAtEachStation, StepOrder::AllMaxThenAllMin, StepOrder::MinFirst};
  const int types[] = {1, 3, 4, 14, 0};  // 0: direct groups
  int i = 0;
  for (const Units& u : kUnits) {
    for (StepOrder order : orders) {
      for (int source = 0; source < 3; ++source) {  // SAP2000 V8, V9/10, ETABS
        for (int type : types) {
          const bool etabs = source == 2, direct = type == 0;
          SCOPED_TRACE(std::string(u.name) + ", " + StepOrderName(order) + ", source " + std::to_string(source) +
                       ", type " + std::to_string(type));
          TempFolder dir;
          const std::string name = "typed_extremes" + std::to_string(i++);
          DbFixture f = ExtremesExport(name, etabs, order, u);
          Model m;
          ScopedNoticeRecorder notices;
          ASSERT_TRUE(OpenExtremesExport(f, source, dir.path(), m));
          m.CombinedColumnCount = 6;
          m.FirstCombinedColumn = 1;
          m.CombinationCode = kCombination2737;
          const auto at = [&](const char* n) { return static_cast<std::uint8_t>(CaseNamed(m, n)); };
          ASSERT_NE(at("ENV Max"), 0);
          ASSERT_NE(at("ENV Min"), 0);
          if (!etabs) {
            ASSERT_NE(at("SPECX Min"), 0);
          }
          if (direct) {
            Knhomtai g1;
            for (const char* n : {"DEAD", "ENV Max", "ENV Min", "SPECX Max", "SPECX Min"}) {
              if (at(n) != 0) g1.Terms[++g1.TermCount] = {at(n), {}, 1.0f, 1};
            }
            m.LoadGroups = {Knhomtai{}, g1};
            if (!etabs) {
              Knhomtai g2;
              g2.Terms[++g2.TermCount] = {at("DEAD"), {}, 1.0f, 1};
              g2.Terms[++g2.TermCount] = {at("SPECX Max"), {}, 1.0f, 0};
              g2.Terms[++g2.TermCount] = {at("SPECX Min"), {}, 1.0f, 0};
              g2.GroupFactor = 1;
              m.LoadGroups.push_back(g2);
            }
            m.CombinationInputMode = kInputDirectGroups;
          } else {
            // Typed as the dialog types them: DEAD TT, LIVE HT1, every
            // extreme the type of the sweep, COMB1 left untyped.
            m.CombinationInputMode = kInputByLoadCaseNames;
            m.LoadCases.assign(m.LoadCaseNames.size(), KLoadCase{});
            m.LoadCases[at("DEAD")] = TypedRow(1);
            m.LoadCases[at("LIVE")] = TypedRow(2);
            for (const char* n : {"ENV Max", "ENV Min", "SPECX Max", "SPECX Min"})
              if (at(n) != 0) m.LoadCases[at(n)] = TypedRow(type);
          }
          ASSERT_TRUE(CombineElementForces(m)) << (notices.notices.empty() ? "" : notices.notices.back());
          for (const Beam& b : kBeams) {
            const Kpt& e = m.Elements[static_cast<std::size_t>(b.frame)];
            ASSERT_EQ(e.StationCount, 5);
            for (int s = 0; s <= 4; ++s) {
              SCOPED_TRACE("beam " + std::to_string(b.frame) + " station " + std::to_string(s));
              const double md = MomentOf(b, 1, s, u), mc = MomentOf(b, 3, s, u), ml = MomentOf(b, 2, s, u);
              const double vd = ShearOf(b, 1, s, u), vc = ShearOf(b, 3, s, u), vl = ShearOf(b, 2, s, u);
              const auto mb = TypedExtremeBounds(type, direct, md, ml, std::max(md, mc), std::min(md, mc),
                                                 SpectrumMoment(b, s, u), !etabs);
              const auto vb = TypedExtremeBounds(type, direct, vd, vl, std::max(vd, vc), std::min(vd, vc),
                                                 SpectrumShear(b, s, u), !etabs);
              const double tol = 1e-4 * u.force * u.length * 10;
              EXPECT_NEAR(e.CombinedForces[s + 1][3][kM33], mb.first, tol);
              EXPECT_NEAR(e.CombinedForces[s + 1][4][kM33], mb.second, tol);
              EXPECT_NEAR(e.CombinedForces[s + 1][1][kQ22], vb.first, tol / u.length);
              EXPECT_NEAR(e.CombinedForces[s + 1][2][kQ22], vb.second, tol / u.length);
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace zeb
