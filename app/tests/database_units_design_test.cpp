// The example SAP2000 V9/10 database (a one-bay, two-storey portal exported
// in T and m) beside a project file in kN and m, its control row as an
// engineer meets it: a units text the reader cannot take apart, or a later
// program version. Opened, combined and designed as the program does, the
// beam's end is designed for the file's own moment, or the engineer is
// asked first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "combination/combination_input.h"
#include "combination/combine.h"
#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "db/database.h"
#include "design/rc/frame_design.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/beam_steel_checks.h"
#include "import/tests/reader_test_util.h"
#include "project/model_opening.h"
#include "project/project_file.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

// The powers of force and length each value of a row of the example's
// tables holds, by table and column: {force, length}.
std::vector<std::pair<int, int>> PowersOf(const std::string& table, std::size_t columns) {
  std::vector<std::pair<int, int>> p(columns, {0, 0});
  const auto set = [&p](std::size_t from, std::size_t to, int f, int l) {
    for (std::size_t i = from; i <= to && i < p.size(); ++i) p[i] = {f, l};
  };
  if (table == "Joint Coordinates") set(3, 5, 0, 1);
  if (table == "Grid Lines") set(3, 3, 0, 1);
  if (table == "Connectivity - Frame") set(4, 4, 0, 1);
  if (table == "Frame Section Properties 01 - General") {
    set(3, 9, 0, 1);
    set(10, 10, 0, 2);
    set(11, 12, 0, 4);
  }
  if (table == "Frame Output Station Assignments") set(3, 3, 0, 1);
  if (table == "Element Forces - Frames") {
    set(1, 1, 0, 1);
    set(4, 6, 1, 0);
    set(7, 9, 1, 1);
  }
  if (table == "Joint Reactions") {
    set(3, 5, 1, 0);
    set(6, 8, 1, 1);
  }
  return p;
}

// An INSERT line of the example (written in T and m) with its numbers in
// the units a T and a metre are `force` and `length` of.
std::string InUnits(const std::string& line, double force, double length) {
  const std::size_t nameStart = line.find('"') + 1;
  const std::string table = line.substr(nameStart, line.find('"', nameStart) - nameStart);
  const std::size_t open = line.find("VALUES (") + 8, close = line.rfind(')');
  std::vector<std::string> values;
  std::string current;
  bool quoted = false;
  for (std::size_t i = open; i < close; ++i) {
    const char c = line[i];
    if (c == '\'') quoted = !quoted;
    if (c == ',' && !quoted) {
      values.push_back(current);
      current.clear();
      if (i + 1 < close && line[i + 1] == ' ') ++i;
      continue;
    }
    current += c;
  }
  values.push_back(current);
  const auto powers = PowersOf(table, values.size());
  std::string out = line.substr(0, open);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string v = values[i];
    const auto [f, l] = powers[i];
    if ((f != 0 || l != 0) && v != "NULL" && !v.empty() && v[0] != '\'') {
      std::ostringstream text;
      text.precision(17);
      text << std::stod(v) * std::pow(force, f) * std::pow(length, l);
      v = text.str();
    }
    out += (i == 0 ? "" : ", ") + v;
  }
  return out + line.substr(close);
}

// The example's tables with its Program Control row replaced, built as the
// database the program opens; its numbers in the units a T and a metre are
// `force` and `length` of (1, 1: as shipped, in T and m).
fs::path ExampleDatabase(const TempFolder& folder, const std::string& version, const std::string& units,
                         double force = 1, double length = 1, const std::string& leftOut = {}) {
  std::ifstream in(fs::path(ZEB_SOURCE_DIR) / "examples/sap2000-database/KHUNG_V9.sql");
  std::string sql, line;
  while (std::getline(in, line)) {
    if (line.rfind("INSERT INTO \"Program Control\"", 0) == 0) {
      line = "INSERT INTO \"Program Control\" VALUES ('SAP2000', '" + version +
             "', 'Advanced', '', 'AISC-ASD89', 'ACI 318-99', 'No', '" + units + "');";
    } else if (!leftOut.empty() && line.rfind(leftOut, 0) == 0) {
      continue;
    } else if (line.rfind("INSERT INTO", 0) == 0 && (force != 1 || length != 1)) {
      line = InUnits(line, force, length);
    }
    sql += line + "\n";
  }
  const fs::path script = folder.Write("KHUNG_V9.sql", sql);
  const fs::path path = folder.path() / "KHUNG_V9.mdb";
  std::string error;
  EXPECT_NE(db::CreateDatabase(path, script, &error), nullptr) << error;
  return path;
}

// The project file beside it, in kN and m: dead load DEAD (case 1) at 1.1,
// live load LIVE (case 2) at 1.2 in the first basic combination, and the
// beams 3 and 6 of 250# concrete, AII bars, the steel's centre 4 cm (0.04
// m) inside each face; the columns 1, 2, 4 and 5 alike, so that the frame
// can be drawn.
constexpr char kProject[] =
    "THONGTIN\r\nBAITOAN=PHANG DONVI=KN,M\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\n"
    "TOHOP 1\r\nKTH=1  TAOGION=0\r\n"
    "    1=TT       HSTH=1.1,1.1,1.1,1.1\r\n"
    "    2=HT1      HSTH=1.2,1.08,1.2,1.08\r\n"
    "THIETKE 1\r\nTKDAMBTCT TCVN5574-91\r\n"
    "3,6 BT=250,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.04,0.04 MUY=0.05\r\n"
    "TKCOTBTCT TCVN5574-91\r\n"
    "1,2,4,5 BT=250,1 CTDOC=AII,12,20 CTDAI=AI,2,6 A=0.04,0.04 MUY=0.1 KDT=DX LK=N-K LDGH=400,120\r\n"
    "KETTHUC\r\n";

struct Designed {
  bool opened = false;
  std::vector<std::string> questions;
  double top = 0;      // cm2, beam 3's top steel at its first end
  double drawn = -1;   // cm2, the top bars the frame drawing gives it there
  std::vector<std::string> notices;
  std::string drawingRefusal;  // why the frame drawing was not written
};

// The top bars (cm2) the frame drawing of the plane Y = 0 lays over beam
// 3's first end.
double DrawnTopAtFirstEnd(Model& model) {
  FrameDrawingSpec spec;
  spec.PlaneKind = 3, spec.Position = 0, spec.ColumnDirection = 2;
  spec.BeamSteelFactor = 1, spec.ColumnSteelFactor = 1;
  model.FrameSpecs = {FrameDrawingSpec{}, spec};
  PrepareFrameDrawingData(model);
  const double slack = 1e-3 * LengthUnitFactor(kLengthM, model.LengthUnit);
  for (std::size_t b = 1; b <= model.ContinuousBeamCount(); ++b) {
    const KDamlt& beam = model.ContinuousBeams[b];
    if (std::find(beam.Elements.begin(), beam.Elements.end(), 3u) == beam.Elements.end()) continue;
    return testing::DrawnArea(beam, testing::StationU(model, model.Elements[3], 1), true, slack);
  }
  return -1;
}

// Opens the database beside the project file, the model information
// answered in `length`, `force` (0: as the project file gives them) and the
// question in `answer`; combines and designs the beams.
Designed OpenCombineDesign(const std::string& version, const std::string& units, int length, int force, bool answer,
                           double tonne = 1, double metre = 1, const std::string& leftOut = {}) {
  Designed run;
  TempFolder folder;
  const fs::path modelPath = ExampleDatabase(folder, version, units, tonne, metre, leftOut);
  const fs::path projectPath = folder.Write("KHUNG_V9.ths", kProject);
  EngineeringTables& tables = GlobalEngineeringTables();
  {
    ScopedNoticeRecorder quiet;
    tables.Folder = "/nonexistent-folder-for-tests";
    HandleConcrete5574Table(tables, kTableLoad);
    HandleRebarTable(tables, kTableLoad);
  }
  ScopedNoticeRecorder notices;
  notices.answer = answer;
  ScopedProgressRecorder progress;
  Model model;
  model.WorkingDir = folder.path().string();
  ModelOpeningSteps steps;
  steps.readProjectInfo = [projectPath](Model& m, int kind) { ReadProjectInfo(m, projectPath, kind); };
  steps.askModelInformation = [length, force](Model& m) {
    if (length != 0) m.LengthUnit = static_cast<std::uint8_t>(length);
    if (force != 0) m.ForceUnit = static_cast<std::uint8_t>(force);
    return true;
  };
  steps.readProjectBlocks = [projectPath](Model& m) {
    ReadCombinationBlock(m, projectPath);
    ReadDesignBlocks(m, projectPath);
  };
  const fs::path start = fs::current_path();
  run.opened = Moteptin(model, modelPath.string(), kSourceSap2000V9, steps).opened();
  fs::current_path(start);
  run.questions = notices.questions;
  if (!run.opened) return run;
  ApplyCombinationOptions(model, std::vector<bool>(BarComponentItems(model.ProblemKind).size(), true), {}, true);
  EXPECT_TRUE(CombineElementForces(model));
  EXPECT_TRUE(DesignConcreteFrameMembers(model));
  EXPECT_EQ(model.Elements[1].MemberKind, kMemberColumn);
  const Kpt& beam = model.Elements[3];
  EXPECT_EQ(beam.MemberKind, kMemberBeam);
  if (beam.RcResults.Written()) run.top = std::as_const(beam.RcResults)->StationResults[1].AsA2;
  run.drawn = DrawnTopAtFirstEnd(model);
  run.drawingRefusal = WriteFrameDrawingFiles(model, 1).message;
  run.notices = notices.notices;
  return run;
}

// Beam 3 (50 x 22 cm) at its first end: DEAD -7.2 T.m, LIVE -3.6 T.m in the
// file, so 1.1 x 7.2 + 1.2 x 3.6 = 7.92 + 4.32 = 12.24 T.m hogging.
// 250#: Rn = 110 kG/cm2; AII: Ra = 2800 kG/cm2; h0 = 50 - 4 = 46 cm.
//   A = M / (Rn b h0^2) = 1,224,000 / (110 x 22 x 46^2) = 0.23903
//   gamma = (1 + sqrt(1 - 2A)) / 2 = (1 + 0.72245) / 2 = 0.86123
//   Fa = M / (Ra gamma h0) = 1,224,000 / (2800 x 0.86123 x 46) = 11.03 cm2
// The same numbers read as kN.m: 12.24 / 9.80665 = 1.2481 T.m,
//   A = 124,813 / 5,120,720 = 0.024374, gamma = 0.98766,
//   Fa = 124,813 / (2800 x 0.98766 x 46) = 0.98 cm2
// (above the least steel, 0.05% x 22 x 46 = 0.51 cm2).
// Before, each of these files opened in the project's kN with no word and
// the beam end took 0.98 cm2 for 11.03.
TEST(DatabaseUnitsDesign, TheExampleBesideAKnProjectIsDesignedForItsOwnMomentOrAsked) {
  constexpr double kInT = 11.03, kReadAsKn = 0.98;
  // A units text the reader cannot take apart: asked, the kN of the project
  // named. No leaves the model unread; yes reads it as told, in kN.
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer ? "TONM, yes" : "TONM, no");
    const Designed run = OpenCombineDesign("10.0.1", "TONM", 0, 0, answer);
    ASSERT_EQ(run.questions.size(), 1u);
    EXPECT_NE(run.questions[0].find("\"TONM\""), std::string::npos) << run.questions[0];
    EXPECT_NE(run.questions[0].find("lực kN, chiều dài m"), std::string::npos) << run.questions[0];
    EXPECT_EQ(run.opened, answer);
    if (answer) {
      EXPECT_NEAR(run.top, kReadAsKn, 0.005);
    }
  }
  // The engineer, asked, gives the file's real units in the model
  // information: the beam end is designed for 12.24 T.m.
  {
    SCOPED_TRACE("TONM, answered in T and m");
    const Designed run = OpenCombineDesign("10.0.1", "TONM", kLengthM, kForceT, true);
    ASSERT_EQ(run.questions.size(), 1u);
    EXPECT_NE(run.questions[0].find("lực T, chiều dài m"), std::string::npos) << run.questions[0];
    ASSERT_TRUE(run.opened);
    EXPECT_NEAR(run.top, kInT, 0.005);
  }
  // A later version, its units readable: read in T and m with no question.
  {
    SCOPED_TRACE("14.2.2, Tonf, m, C");
    const Designed run = OpenCombineDesign("14.2.2", "Tonf, m, C", 0, 0, false);
    EXPECT_TRUE(run.questions.empty());
    ASSERT_TRUE(run.opened);
    EXPECT_NEAR(run.top, kInT, 0.005);
  }
}

// The same building exported in other units (every length, area, inertia,
// station, force and moment of the tables in them), beside the same project
// file in kN and m: each is read in its own units and the beam end takes
// the same 11.03 cm2 as the export in T and m. 1 T = 9.80665 kN = 1000 kgf:
// beam 3's first-end moment 1.1 x 7.2 + 1.2 x 3.6 = 12.24 T.m is 120.03 kN.m
// = 12,003 kN.cm, or 12,240,000 kgf.mm.
TEST(DatabaseUnitsDesign, TheExampleExportedInOtherUnitsIsDesignedAlike) {
  constexpr double kInT = 11.03;
  const struct {
    const char* version;
    const char* units;
    double tonne, metre;
  } exports[] = {
      {"10.0.1", "TON-M", 1, 1},
      {"10.0.1", "KN-CM", 9.80665, 100},
      {"14.2.2", "KN, cm, C", 9.80665, 100},
      {"10.0.1", "KGF-MM", 1000, 1000},
      {"14.2.2", "N, mm, C", 9806.65, 1000},
      {"10.0.1", "KN-M", 9.80665, 1},
  };
  double drawnInT = -1;
  for (const auto& e : exports) {
    SCOPED_TRACE(e.units);
    const Designed run = OpenCombineDesign(e.version, e.units, 0, 0, false, e.tonne, e.metre);
    EXPECT_TRUE(run.questions.empty());
    ASSERT_TRUE(run.opened);
    EXPECT_NEAR(run.top, kInT, 0.005);
    // Drawn with bars of at least that area, the same bars in every unit.
    EXPECT_GE(run.drawn, kInT * 0.999);
    if (drawnInT < 0) drawnInT = run.drawn;
    EXPECT_NEAR(run.drawn, drawnInT, 1e-3);
  }
}

// The same export with every force row of beam 3 left out: the design run
// names it as having no combined forces, and the frame drawing, refused,
// says so too. Before, the drawing told the engineer that beam 3 passed
// the most steel its section takes or could not carry its forces ("increase
// the section or the concrete grade"), for a beam nothing was designed
// for. The other beam, 6, is designed as before (its first end: DEAD -7.2,
// LIVE -3.6 T.m like beam 3's: 11.03 cm2).
TEST(DatabaseUnitsDesign, ABeamWithNoForceRowsIsToldAsUndesignedAtTheDrawingToo) {
  const Designed run =
      OpenCombineDesign("10.0.1", "TON-M", 0, 0, false, 1, 1, "INSERT INTO \"Element Forces - Frames\" VALUES (3,");
  ASSERT_TRUE(run.opened);
  bool toldAtDesign = false;
  for (const std::string& n : run.notices) toldAtDesign = toldAtDesign || n.find("3 (không có nội lực tổ hợp)") != std::string::npos;
  EXPECT_TRUE(toldAtDesign);
  EXPECT_NE(run.drawingRefusal.find("phần tử 3 chưa được thiết kế: không có nội lực tổ hợp"), std::string::npos)
      << run.drawingRefusal;
  EXPECT_EQ(run.drawingRefusal.find("vượt hàm lượng"), std::string::npos) << run.drawingRefusal;
}

// Column 1 (the ground storey's, under joint 3) with every force row left
// out: named by the design run, and the frame drawing, refused, names it as
// not designed for want of forces, never as a section no steel lets carry
// its forces.
TEST(DatabaseUnitsDesign, AColumnWithNoForceRowsIsToldAsUndesignedAtTheDrawingToo) {
  const Designed run =
      OpenCombineDesign("10.0.1", "TON-M", 0, 0, false, 1, 1, "INSERT INTO \"Element Forces - Frames\" VALUES (1,");
  ASSERT_TRUE(run.opened);
  bool toldAtDesign = false;
  for (const std::string& n : run.notices) toldAtDesign = toldAtDesign || n.find("1 (không có nội lực tổ hợp)") != std::string::npos;
  EXPECT_TRUE(toldAtDesign);
  EXPECT_NE(run.drawingRefusal.find("phần tử 1 chưa được thiết kế: không có nội lực tổ hợp"), std::string::npos)
      << run.drawingRefusal;
  EXPECT_EQ(run.drawingRefusal.find("không đủ khả năng chịu lực"), std::string::npos) << run.drawingRefusal;
}

}  // namespace
}  // namespace zeb
