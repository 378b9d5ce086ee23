// Haunched steel members read from the files the analysis program writes: a
// non-prismatic section of several segments, each running from its own
// start to its own end section over its share of the member, in the SAP2000
// text model and in the SAP2000 database, and then checked station by
// station.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/numbers.h"
#include "combination/combination_input.h"
#include "combination/combine.h"
#include "core/progress.h"
#include "design/steel/steel_check_run.h"
#include "design/steel/tests/steel_test_util.h"
#include "import/sap2000_db.h"
#include "import/sap2000_text_model.h"
#include "import/tests/db_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using steeltest::TablesInFolder;
using testing::DbFixture;
using testing::Row;

// One segment: its start and end depths (m) and its share of the member.
struct Segment {
  double start, end, share;
};

// Every section of the haunch is an I of flanges 200 x 12 and a web 8 (m),
// its depth the segment's.
constexpr double kB = 0.2, kTf = 0.012, kTw = 0.008;

// The section modulus of that I at depth d, by hand: (b d^3 - (b - tw) (d -
// 2 tf)^3) / 12 over d / 2. For d = 0.4: (0.0128 - 0.192 x 0.376^3) / 12 =
// 2.1616e-4 m4, W 1.0808e-3 m3.
double W(double d) { return (kB * d * d * d - (kB - kTw) * std::pow(d - 2 * kTf, 3)) / 12 / (d / 2); }

// The depth at x (m) along a member of length L: the segment x lies in, its
// depth straight between its ends; on the joint of two, the smaller.
double DepthAt(const std::vector<Segment>& segments, double L, double x) {
  double begin = 0, best = 1e9;
  for (const Segment& s : segments) {
    const double end = begin + s.share * L;
    if (x >= begin - 1e-9 && x <= end + 1e-9)
      best = std::min(best, s.start + (s.end - s.start) * std::clamp((x - begin) / (end - begin), 0.0, 1.0));
    begin = end;
  }
  return best;
}

struct Units {
  int lengthUnit = kLengthM, forceUnit = kForceT;
  double len() const { return LengthUnitFactor(kLengthM, lengthUnit); }
  double force() const { return ForceUnitFactor(kForceT, forceUnit); }
};

std::string Number(double v) {
  std::ostringstream s;
  s.precision(10);
  s << v;
  return s.str();
}

// The section name of a depth, as an engineer names it (I400, I800).
std::string NameOf(double d) { return "I" + std::to_string(static_cast<int>(std::lround(d * 1000))); }

std::vector<double> DepthsOf(const std::vector<Segment>& segments) {
  std::vector<double> depths;
  for (const Segment& s : segments)
    for (double d : {s.start, s.end})
      if (std::find(depths.begin(), depths.end(), d) == depths.end()) depths.push_back(d);
  return depths;
}

// A SAP2000 7.42 text model of one member of L metres along X, its
// non-prismatic section HAUNCH written one segment a line, and 20
// segments of output (21 stations, every 0.5 m).
std::string TextModel(const std::vector<Segment>& segments, double L, const Units& u) {
  const char* unit = u.lengthUnit == kLengthM ? "m" : u.lengthUnit == kLengthCm ? "cm" : "mm";
  const char* force = u.forceUnit == kForceT ? "Ton" : u.forceUnit == kForceKg ? "Kgf" : "KN";
  std::string text = std::string("SYSTEM\nDOF=UX,UZ,RY  LENGTH=") + unit + "  FORCE=" + force + "  PAGE=SECTIONS\n\n";
  text += "JOINT\n1 X=0 Y=0 Z=0\n2 X=" + Number(L * u.len()) + " Y=0 Z=0\n\n";
  text += "MATERIAL\nNAME=STEEL  IDES=S  M=0  W=0\nT=0  E=" + Number(2.1e7 * u.force() / (u.len() * u.len())) +
          "  U=0.3  A=0\n\nFRAME SECTION\n";
  for (double d : DepthsOf(segments))
    text += "NAME=" + NameOf(d) + " MAT=STEEL SH=I T=" + Number(d * u.len()) + "," + Number(kB * u.len()) + "," +
            Number(kTf * u.len()) + "," + Number(kTw * u.len()) + "," + Number(kB * u.len()) + "," +
            Number(kTf * u.len()) + "\n";
  text += "NAME=HAUNCH MAT=STEEL TYPE=NONPR\n";
  for (const Segment& s : segments)
    text += "  SEC=" + NameOf(s.start) + "," + NameOf(s.end) + " LENGTH=" + Number(s.share) + " TYPE=VAR EI=2,1\n";
  text += "\nFRAME\n1 J=1,2 SEC=HAUNCH NSEG=20 ANG=0\n";
  return text;
}

// The same member as a SAP2000 database holds it.
// The segment rows: numbered, as the analysis program writes them;
// unnumbered (a table that names only the section, its ends and its
// length), in member order; or none, for the caller to add.
enum SegmentRows { kNumberedRows, kUnnumberedRows, kNoRows };

DbFixture DatabaseModel(const std::string& name, const std::vector<Segment>& segments, double L, const Units& u,
                        SegmentRows segmentRows = kNumberedRows) {
  const bool numbered = segmentRows == kNumberedRows;
  DbFixture f(name);
  f.Table("Joint Coordinates", {"Joint", "GlobalX", "GlobalY", "GlobalZ"},
          {Row{1, 0.0, 0.0, 0.0}, Row{2, L * u.len(), 0.0, 0.0}});
  f.Table("Connectivity - Frame", {"Frame", "JointI", "JointJ", "IsCurved", "Length"},
          {Row{1, 1, 2, "No", L * u.len()}});
  std::vector<Row> sections = {Row{"HAUNCH", "STEEL", "Nonprismatic", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, db::Param(), 0.0,
                                   0.0, 0.0}};
  for (double d : DepthsOf(segments))
    sections.push_back(Row{NameOf(d), "STEEL", "I/Wide Flange", d * u.len(), kB * u.len(), kTf * u.len(),
                           kTw * u.len(), kB * u.len(), kTf * u.len(), db::Param(), 0.0, 0.0, 0.0});
  f.Table("Frame Section Properties 01 - General",
          {"SectionName", "Material", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb", "dis", "Area", "I33", "I22"},
          sections);
  std::vector<Row> rows;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    if (numbered)
      rows.push_back(Row{"HAUNCH", static_cast<int>(segments.size()), static_cast<int>(k + 1),
                         NameOf(segments[k].start), NameOf(segments[k].end), "Variable", segments[k].share,
                         "Parabolic", "Linear"});
    else
      rows.push_back(Row{"HAUNCH", NameOf(segments[k].start), NameOf(segments[k].end), "Variable", segments[k].share});
  }
  if (numbered)
    f.Table("Frame Section Properties 05 - Nonprismatic",
            {"SectionName", "NumSegments", "SegmentNum", "StartSect", "EndSect", "LengthType", "VarLength", "EI33Var",
             "EI22Var"},
            rows);
  else if (segmentRows == kUnnumberedRows)
    f.Table("Frame Section Properties 05 - Nonprismatic",
            {"SectionName", "StartSect", "EndSect", "LengthType", "VarLength"}, rows);
  f.Table("Frame Output Station Assignments", {"Frame", "StationType", "MinNumSta", "MaxStaSpcg"},
          {Row{1, "MinNumSta", 21, 0.5}});
  f.Table("Frame Section Assignments", {"Frame", "SectionType", "AnalSect"}, {Row{1, "Nonprismatic", "HAUNCH"}});
  f.Table("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, {});
  return f;
}

enum Reader { kTextReader, kDatabaseReader };

// Reads the member with the reader, gives it the steel data of a beam
// (R 21,000 T/m2, effective lengths 1 m so that only the strength counts)
// and a row of M33 = M at every station, and runs the steel command.
bool ReadAndCheck(Reader reader, const std::vector<Segment>& segments, double L, const Units& u, double M,
                  TablesInFolder& t, Model& m, const fs::path& folder) {
  m.LengthUnit = static_cast<std::uint8_t>(u.lengthUnit);
  m.ForceUnit = static_cast<std::uint8_t>(u.forceUnit);
  m.ReadFramesSwitch = true;
  m.ModelPath = (folder / "haunch.s2k").string();
  if (reader == kTextReader) {
    std::ofstream(m.ModelPath) << TextModel(segments, L, u);
    if (!ReadSap2000TextJoints(m, m.ModelPath) || !ReadSap2000TextFrames(m, m.ModelPath)) return false;
  } else {
    std::ofstream(m.ModelPath) << "model\n";
    DbFixture f = DatabaseModel("haunch", segments, L, u);
    auto database = f.Open();
    if (!ReadSap2000V9Joints(*database, m) || !ReadSap2000V9Frames(f.Path(), m, t.tables)) return false;
  }
  if (m.ElementCount() != 1) return false;
  m.DesignCode = kCodeSteel;
  Kpt& e = m.Elements[1];
  e.MemberKind = kMemberBeam;
  e.DesignKind = kDesignSteel;
  const double stress = u.force() / (u.len() * u.len());
  e.SteelStrength = static_cast<float>(21000 * stress);
  e.SteelShearStrength = static_cast<float>(13000 * stress);
  e.SteelModulus = static_cast<float>(2.1e7 * stress);
  e.SteelFactor = 1;
  e.LengthFactorX = e.LengthFactorY = static_cast<float>(1 / L);
  e.CompressionSlenderness = 150;
  e.TensionSlenderness = 400;
  m.CombinedColumnCount = 1;
  e.CombinedForces.assign(static_cast<std::size_t>(e.StationCount) + 1, std::vector<ForceRow>(2, ForceRow{}));
  for (int j = 1; j <= e.StationCount; ++j) e.CombinedForces[j][1][kM33] = static_cast<float>(M * u.force() * u.len());
  return CheckSteelMembers(m, t.tables);
}

class Haunch : public ::testing::Test {
 protected:
  Haunch() {
    // A memory-backed folder where there is one: the sweep writes many files.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    folder = base / ("zeb_haunch_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  ~Haunch() override { fs::remove_all(folder); }
  TablesInFolder t;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  fs::path folder;
};

// A 10 m rafter of I 400 for 7 m, then a 3 m haunch from I 400 to I 800,
// under M 25 T.m: at x = 3.5 m it is the I 400, M / W = 25 / 1.0808e-3 =
// 23,131 T/m2 = 1.10 R; one taper over the whole member would hold a depth
// of 0.4 + 0.4 x 0.35 = 0.54 there and pass.
TEST_F(Haunch, EachStationTakesTheSectionOfItsSegmentInBothReaders) {
  const std::vector<Segment> segments = {{0.4, 0.4, 0.7}, {0.4, 0.8, 0.3}};
  ASSERT_NEAR(25 / W(0.4), 23131, 2);
  for (Reader reader : {kTextReader, kDatabaseReader}) {
    SCOPED_TRACE(reader == kTextReader ? "text" : "database");
    Model m;
    ASSERT_TRUE(ReadAndCheck(reader, segments, 10, Units{}, 25, t, m, folder));
    const Kpt& e = m.Elements[1];
    ASSERT_EQ(e.StationCount, 21);
    const KSection& at = e.Sections[8];  // x = 3.5 m
    EXPECT_NEAR(e.Positions[8], 3.5, 1e-5);
    EXPECT_NEAR(at.Depth, 0.4, 1e-6);
    EXPECT_NEAR(e.SteelResults->SteelMaxSigma[8], 23131, 3);
    EXPECT_EQ(at.OKSTRENGTH, 0);
    EXPECT_NEAR(e.Sections[21].Depth, 0.8, 1e-6);
    EXPECT_NEAR(e.Sections[19].Depth, 0.4 + 0.4 * 2 / 3, 1e-6);  // x = 9 m
  }
}


std::vector<Segment> Reversed(std::vector<Segment> segments) {
  std::reverse(segments.begin(), segments.end());
  for (Segment& s : segments) std::swap(s.start, s.end);
  return segments;
}

// The lines of element 1 in a result file: one per station, its fields after
// the position marker (section, USPLN, USTLN, TSXM, TSTO, KNCL ...).
std::vector<std::vector<std::string>> StationLines(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  for (const steeltest::ResultLine& l : steeltest::ElementLines(text, 1)) out.push_back(l.fields);
  return out;
}

// Haunches of two to four segments, each in both orders, read by both
// readers in three unit systems under M of either sign: every station holds
// the depth of the segment it lies in (straight between that segment's
// ends, the smaller on a joint, worked here from the segments alone), and is
// checked for M / W of that depth, stored, flagged and written in the beam
// file with its depth in mm. M 25 T.m: the I 400 is at 1.10 R, every station
// deeper than 0.43 m passes.
TEST_F(Haunch, SweepOfHaunchesOfTwoToFourSegmentsThroughBothReaders) {
  const std::vector<std::vector<Segment>> layouts = {
      {{0.4, 0.4, 0.7}, {0.4, 0.8, 0.3}},
      {{0.7, 0.4, 0.2}, {0.4, 0.4, 0.5}, {0.4, 0.8, 0.3}},
      {{0.6, 0.4, 0.1}, {0.4, 0.4, 0.4}, {0.4, 0.5, 0.2}, {0.5, 0.8, 0.3}},
  };
  const double L = 10, R = 21000;
  int failing = 0, passing = 0;
  for (const std::vector<Segment>& layout : layouts)
    for (bool reversed : {false, true})
      for (Reader reader : {kTextReader, kDatabaseReader})
        for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}})
          for (double M : {25.0, -25.0}) {
            const std::vector<Segment> segments = reversed ? Reversed(layout) : layout;
            SCOPED_TRACE(std::to_string(segments.size()) + " segments" + (reversed ? " reversed" : "") +
                         (reader == kTextReader ? " text" : " database") + " unit " +
                         std::to_string(u.lengthUnit) + " M " + std::to_string(M));
            Model m;
            ASSERT_TRUE(ReadAndCheck(reader, segments, L, u, M, t, m, folder));
            const Kpt& e = m.Elements[1];
            ASSERT_EQ(e.StationCount, 21);
            const std::vector<std::vector<std::string>> lines =
                StationLines(SteelResultText(m, t.tables, kSteelBeamResults));
            ASSERT_EQ(lines.size(), 21u);
            const double toModel = u.force() / (u.len() * u.len());
            for (int j = 1; j <= 21; ++j) {
              const double x = 0.5 * (j - 1);
              const double d = DepthAt(segments, L, x);
              const double sigma = std::fabs(M) / W(d);
              ASSERT_NEAR(e.Positions[j], x * u.len(), 1e-5 * L * u.len()) << j;
              ASSERT_NEAR(e.Sections[j].Depth, d * u.len(), 1e-6 * u.len()) << j;
              ASSERT_NEAR(e.SteelResults->SteelMaxSigma[j], sigma * toModel, 1e-4 * sigma * toModel) << j;
              ASSERT_EQ(e.Sections[j].OKSTRENGTH, sigma > R ? 0 : 1) << j << " " << d;
              const std::vector<std::string>& f = lines[static_cast<std::size_t>(j - 1)];
              ASSERT_GE(f.size(), 6u) << j;
              ASSERT_EQ(f[0], "Ith(" + std::to_string(std::lround(d * 1000)) + "x200x8x12)") << j;
              ASSERT_NEAR(std::stod(f[1]), sigma / 10, 1.0) << j;
              ASSERT_EQ(f[5], sigma > R ? "KoD" : "Dat") << j;
              (sigma > R ? failing : passing) += 1;
            }
          }
  EXPECT_GT(failing, 100);
  EXPECT_GT(passing, 100);
}

// A database whose segment rows carry no segment numbers holds them in
// member order: each row is the next segment, never the one segment of the
// whole member. Haunches of two to four segments, both orders, three unit
// systems: every station holds the depth of the segment it lies in.
TEST_F(Haunch, DatabaseSegmentRowsWithoutNumbersAreTakenInTheirOrder) {
  const std::vector<std::vector<Segment>> layouts = {
      {{0.4, 0.4, 0.7}, {0.4, 0.8, 0.3}},
      {{0.7, 0.4, 0.2}, {0.4, 0.4, 0.5}, {0.4, 0.8, 0.3}},
      {{0.6, 0.4, 0.1}, {0.4, 0.4, 0.4}, {0.4, 0.5, 0.2}, {0.5, 0.8, 0.3}},
  };
  const double L = 10;
  for (const std::vector<Segment>& layout : layouts)
    for (bool reversed : {false, true})
      for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
        const std::vector<Segment> segments = reversed ? Reversed(layout) : layout;
        SCOPED_TRACE(std::to_string(segments.size()) + " segments" + (reversed ? " reversed" : "") + " unit " +
                     std::to_string(u.lengthUnit));
        DbFixture f = DatabaseModel("haunch_unnumbered", segments, L, u, kUnnumberedRows);
        Model m;
        m.LengthUnit = static_cast<std::uint8_t>(u.lengthUnit);
        m.ForceUnit = static_cast<std::uint8_t>(u.forceUnit);
        m.ReadFramesSwitch = true;
        {
          auto database = f.Open();
          ASSERT_TRUE(ReadSap2000V9Joints(*database, m));
        }
        ASSERT_TRUE(ReadSap2000V9Frames(f.Path(), m, t.tables));
        ASSERT_EQ(m.ElementCount(), 1u);
        const Kpt& e = m.Elements[1];
        ASSERT_EQ(e.StationCount, 21);
        for (int j = 1; j <= 21; ++j)
          ASSERT_NEAR(e.Sections[j].Depth, DepthAt(segments, L, 0.5 * (j - 1)) * u.len(), 1e-6 * u.len()) << j;
      }
}

// A segment of absolute length takes it from its own column, its
// VarLength left empty: 7 m of I 400 given as an absolute length and a
// haunch to I 800 over what is left (a share of 1), in both orders and
// three unit systems: every station holds the depth of the segment it lies
// in, the I 400 up to x = 7 m (or from 3 m).
TEST_F(Haunch, DatabaseSegmentsOfAbsoluteLengthTakeTheirOwnColumn) {
  const double L = 10;
  for (bool reversed : {false, true})
    for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
      SCOPED_TRACE(std::string(reversed ? "reversed" : "") + " unit " + std::to_string(u.lengthUnit));
      const std::vector<Segment> segments =
          reversed ? Reversed({{0.4, 0.4, 0.7}, {0.4, 0.8, 0.3}}) : std::vector<Segment>{{0.4, 0.4, 0.7}, {0.4, 0.8, 0.3}};
      DbFixture f = DatabaseModel("haunch_absolute", segments, L, u, kNoRows);
      std::vector<Row> rows;
      for (std::size_t k = 0; k < 2; ++k) {
        const bool absolute = segments[k].start == segments[k].end;  // the I 400
        rows.push_back(Row{"HAUNCH", 2, static_cast<int>(k + 1), NameOf(segments[k].start), NameOf(segments[k].end),
                           absolute ? "Absolute" : "Variable", absolute ? db::Param() : db::Param(1.0),
                           absolute ? db::Param(7 * u.len()) : db::Param(), "Parabolic", "Linear"});
      }
      f.Table("Frame Section Properties 05 - Nonprismatic",
              {"SectionName", "NumSegments", "SegmentNum", "StartSect", "EndSect", "LengthType", "VarLength",
               "AbsLength", "EI33Var", "EI22Var"},
              rows);
      Model m;
      m.LengthUnit = static_cast<std::uint8_t>(u.lengthUnit);
      m.ForceUnit = static_cast<std::uint8_t>(u.forceUnit);
      m.ReadFramesSwitch = true;
      {
        auto database = f.Open();
        ASSERT_TRUE(ReadSap2000V9Joints(*database, m));
      }
      ASSERT_TRUE(ReadSap2000V9Frames(f.Path(), m, t.tables));
      ASSERT_EQ(m.ElementCount(), 1u);
      const Kpt& e = m.Elements[1];
      ASSERT_EQ(e.StationCount, 21);
      for (int j = 1; j <= 21; ++j)
        ASSERT_NEAR(e.Sections[j].Depth, DepthAt(segments, L, 0.5 * (j - 1)) * u.len(), 1e-6 * u.len()) << j;
    }
}

// A haunched rafter of a SAP2000 database carried through the step that
// gives it its forces: the combination reads the force table, whose
// stations replace the element's, and the steel command checks the rows it
// wrote. Haunches of two to four segments in both orders, in three unit
// systems, M33 of either sign from the force table at the 21 output
// stations (every 0.5 m), at every second of them (every 1 m) or also
// halfway between them (every 0.25 m): each station keeps the depth of the
// segment it lies in (worked from the segments alone) and is checked for M
// / W of that depth; M 25 T.m fails the I 400 (23,131 T/m2 = 1.10 R). Read
// as one taper, the 7 m of I 400 and 3 m haunch to I 800 would be 0.54 m
// deep at x = 3.5 m and pass at 25 / 1.5785e-3 = 15,838 T/m2.
TEST_F(Haunch, SweepOfDatabaseHaunchesThroughTheirForcesAndTheCombination) {
  const std::vector<std::vector<Segment>> layouts = {
      {{0.4, 0.4, 0.7}, {0.4, 0.8, 0.3}},
      {{0.7, 0.4, 0.2}, {0.4, 0.4, 0.5}, {0.4, 0.8, 0.3}},
      {{0.6, 0.4, 0.1}, {0.4, 0.4, 0.4}, {0.4, 0.5, 0.2}, {0.5, 0.8, 0.3}},
      // The haunch from 6.8 m, between two output stations: the station at
      // 6.75 m lies in the I 400.
      {{0.4, 0.4, 0.68}, {0.4, 0.8, 0.32}},
  };
  const double L = 10, R = 21000;
  int failing = 0, passing = 0;
  for (const std::vector<Segment>& layout : layouts)
    for (bool reversed : {false, true})
      for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}})
        for (double M : {25.0, -25.0})
          for (double spacing : {0.5, 1.0, 0.25}) {
            const std::vector<Segment> segments = reversed ? Reversed(layout) : layout;
            SCOPED_TRACE(std::to_string(segments.size()) + " segments" + (reversed ? " reversed" : "") + " unit " +
                         std::to_string(u.lengthUnit) + " M " + std::to_string(M) + " spacing " +
                         std::to_string(spacing));
            DbFixture f = DatabaseModel("haunch_forces", segments, L, u);
            // The force table as the analysis writes it: P V2 V3 T M2 M3 per
            // station of the one case.
            std::vector<Row> forces;
            for (double x = 0; x <= L + 1e-9; x += spacing)
              forces.push_back(Row{1, x * u.len(), "DEAD", "LinStatic", 0.0, 0.0, 0.0, 0.0, 0.0, M * u.force() * u.len()});
            f.Table("Element Forces - Frames", {"Frame", "Station", "OutputCase", "CaseType", "P", "V2", "V3", "T", "M2", "M3"},
                    forces);
            Model m;
            m.LengthUnit = static_cast<std::uint8_t>(u.lengthUnit);
            m.ForceUnit = static_cast<std::uint8_t>(u.forceUnit);
            m.ReadFramesSwitch = true;
            m.ModelPath = (folder / "haunch.mdb").string();
            std::ofstream(m.ModelPath) << "model\n";
            {
              auto database = f.Open();
              ASSERT_TRUE(ReadSap2000V9Joints(*database, m));
            }
            ASSERT_TRUE(ReadSap2000V9Frames(f.Path(), m, t.tables));
            ASSERT_EQ(m.ElementCount(), 1u);
            m.ProblemKind = kProblemPlane;
            m.SourceProgram = kSourceSap2000V9;
            m.AnalysisDataPath = f.Path().string();
            m.LoadCaseCount = 1;
            m.LoadCaseNames = {TLCom{}, TLCom{"DEAD", 0, 0}};
            m.CombinationInputMode = kInputDirectGroups;
            m.LoadGroups.assign(2, Knhomtai{});
            m.LoadGroups[1].Terms[++m.LoadGroups[1].TermCount] = {1, {}, 1.0f, 1};
            m.LongTermLoadCase = 1;
            ApplyCombinationOptions(m, std::vector<bool>(BarComponentItems(m.ProblemKind).size(), true), {}, true);
            ASSERT_TRUE(CombineElementForces(m));
            m.DesignCode = kCodeSteel;
            Kpt& e = m.Elements[1];
            ASSERT_EQ(e.StationCount, static_cast<int>(std::lround(L / spacing)) + 1);
            e.MemberKind = kMemberBeam;
            e.DesignKind = kDesignSteel;
            const double stress = u.force() / (u.len() * u.len());
            e.SteelStrength = static_cast<float>(21000 * stress);
            e.SteelShearStrength = static_cast<float>(13000 * stress);
            e.SteelModulus = static_cast<float>(2.1e7 * stress);
            e.SteelFactor = 1;
            e.LengthFactorX = e.LengthFactorY = static_cast<float>(1 / L);
            e.CompressionSlenderness = 150;
            e.TensionSlenderness = 400;
            ASSERT_TRUE(CheckSteelMembers(m, t.tables));
            for (int j = 1; j <= e.StationCount; ++j) {
              const double x = spacing * (j - 1);
              const double d = DepthAt(segments, L, x);
              const double sigma = std::fabs(M) / W(d);
              ASSERT_NEAR(e.Positions[j], x * u.len(), 1e-5 * L * u.len()) << j;
              ASSERT_NEAR(e.Sections[j].Depth, d * u.len(), 1e-5 * u.len()) << j;
              ASSERT_NEAR(e.SteelResults->SteelMaxSigma[j], sigma * stress, 2e-4 * sigma * stress) << j;
              ASSERT_EQ(e.Sections[j].OKSTRENGTH, sigma > R ? 0 : 1) << j << " " << d;
              (sigma > R ? failing : passing) += 1;
            }
          }
  EXPECT_GT(failing, 50);
  EXPECT_GT(passing, 50);
}

}  // namespace
}  // namespace zeb
