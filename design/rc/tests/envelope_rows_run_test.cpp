// A SAP2000 database export holding an envelope, written as the program
// writes it (each envelope row twice at a station, StepType Max and Min),
// read by the program's readers, combined and designed: the beam keeps one
// station per position and its steel is that of the statics of the beam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combination/combine.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "import/sap2000_db.h"
#include "import/tests/db_fixture.h"

namespace zeb {
namespace {

using frame_test::Frame;
using testing::DbFixture;
using testing::Row;

// A beam fixed at both ends, span 6 m, under a uniform load w: with x from
// the first end M(x) = w (6 L x - 6 x^2 - L^2) / 12, V(x) = w (L/2 - x).
constexpr double kSpan = 6;
double MomentAt(double w, double x) { return w * (6 * kSpan * x - 6 * x * x - kSpan * kSpan) / 12; }
double ShearAt(double w, double x) { return w * (kSpan / 2 - x); }
// DEAD 2 T/m, LIVE 1 T/m, COMB1 = 1.1 DEAD + 1.2 LIVE = 3.4 T/m.
constexpr double kDead = 2, kLive = 1, kComb = 1.1 * 2 + 1.2 * 1;

struct Units {
  const char* name;
  int length, force;
  double perM, perT;
};
constexpr Units kUnits[] = {{"m/T", kLengthM, kForceT, 1, 1},
                            {"cm/kG", kLengthCm, kForceKg, 100, 1000},
                            {"mm/kN", kLengthMm, kForceKn, 1000, 9.80665}};

enum class Order { ByStation, ByCaseThenStep, MinFirst };
const char* OrderName(Order o) {
  return o == Order::ByStation ? "station by station" : o == Order::ByCaseThenStep ? "case, step, station" : "Min first";
}

// One output row: station 0..4 (quarter points), the case's load and its step.
struct Out {
  int station;
  std::string name, type, step;
  double w;
  bool maxOfEnvelope;  // for ENV rows: which extreme
};

// The export's rows: DEAD, LIVE and COMB1 once per station; ENV, the
// envelope of DEAD and COMB1, as a Max and a Min row at every station, in
// the row order asked; with `spectrum`, SPECX too, a response spectrum
// written as a Max and a Min row at every station.
std::vector<Out> Rows(Order order, bool spectrum = false) {
  std::vector<Out> rows;
  for (int s = 0; s <= 4; ++s) {
    rows.push_back({s, "DEAD", "LinStatic", "", kDead, false});
    rows.push_back({s, "LIVE", "LinStatic", "", kLive, false});
    rows.push_back({s, "COMB1", "Combination", "", kComb, false});
    const bool minFirst = order == Order::MinFirst;
    for (const char* name : {"ENV", "SPECX"}) {
      if (std::string(name) == "SPECX" && !spectrum) continue;
      const char* type = spectrum && std::string(name) == "SPECX" ? "LinRespSpec" : "Combination";
      rows.push_back({s, name, type, minFirst ? "Min" : "Max", 0, !minFirst});
      rows.push_back({s, name, type, minFirst ? "Max" : "Min", 0, minFirst});
    }
  }
  if (order == Order::ByCaseThenStep) {
    // The case, then its step, then the station.
    auto key = [](const Out& r) {
      const int extreme = r.step == "Max" ? 0 : 1;
      const int c = r.name == "DEAD"    ? 0
                    : r.name == "LIVE"  ? 1
                    : r.name == "COMB1" ? 2
                    : r.name == "ENV"   ? 3 + extreme
                                        : 5 + extreme;
      return c * 10 + r.station;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const Out& a, const Out& b) { return key(a) < key(b); });
  }
  return rows;
}

// A spectrum's moment at x as the program writes it, positive: 1 T.m plus
// |M| of DEAD (ends 1 + 6 = 7.00, mid-span 1 + 3 = 4.00 T.m); its shear
// 0.5 T plus |V| of DEAD.
double SpectrumMoment(double x) { return 1 + std::fabs(MomentAt(kDead, x)); }
double SpectrumShear(double x) { return 0.5 + std::fabs(ShearAt(kDead, x)); }

DbFixture Export(const std::string& name, Order order, const Units& u, bool spectrum = false) {
  DbFixture f(name);
  std::vector<Row> cases = {Row{"DEAD", "LinStatic", "Zero"}, Row{"LIVE", "LinStatic", "Zero"}};
  if (spectrum) cases.push_back(Row{"SPECX", "LinRespSpec", "Zero"});
  f.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"}, cases);
  f.Table("Combination Definitions", {"ComboName", "ComboType", "CaseName", "ScaleFactor"},
          {Row{"COMB1", "Linear Add", "DEAD", 1.1}, Row{"COMB1", "Linear Add", "LIVE", 1.2},
           Row{"ENV", "Envelope", "DEAD", 1.0}, Row{"ENV", "Envelope", "COMB1", 1.0}});
  f.Table("Joint Coordinates", {"Joint", "GlobalX", "GlobalY", "GlobalZ"},
          {Row{1, 0.0, 0.0, 0.0}, Row{2, kSpan * u.perM, 0.0, 0.0}});
  f.Table("Connectivity - Frame", {"Frame", "JointI", "JointJ", "IsCurved", "Length"},
          {Row{1, 1, 2, "No", kSpan * u.perM}});
  f.Table("Frame Section Properties 01 - General",
          {"SectionName", "Material", "Shape", "t3", "t2", "tf", "tw", "t2b", "tfb", "Area", "I33", "I22"},
          {Row{"B22X50", "CONC", "Rectangular", 0.5 * u.perM, 0.22 * u.perM, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
  f.Table("Frame Output Station Assignments", {"Frame", "StationType", "MinNumSta", "MaxStaSpcg"},
          {Row{1, "MinNumSta", 5, 0.5}});
  f.Table("Frame Section Assignments", {"Frame", "SectionType", "AnalSect"}, {Row{1, "Rectangular", "B22X50"}});
  f.Table("Frame Local Axes Assignments 1 - Typical", {"Frame", "Angle"}, {Row{1, 0.0}});
  std::vector<Row> table;
  for (const Out& r : Rows(order, spectrum)) {
    const double x = kSpan * r.station / 4;
    double m = MomentAt(r.w, x), v = ShearAt(r.w, x);
    if (r.name == "SPECX") {
      const double sign = r.maxOfEnvelope ? 1 : -1;
      m = sign * SpectrumMoment(x);
      v = sign * SpectrumShear(x);
    }
    if (r.name == "ENV") {
      // The envelope of DEAD and COMB1, component by component.
      const double md = MomentAt(kDead, x), mc = MomentAt(kComb, x);
      const double vd = ShearAt(kDead, x), vc = ShearAt(kComb, x);
      m = r.maxOfEnvelope ? std::max(md, mc) : std::min(md, mc);
      v = r.maxOfEnvelope ? std::max(vd, vc) : std::min(vd, vc);
    }
    table.push_back(Row{1, x * u.perM, r.name, r.type, r.step.empty() ? db::Param() : db::Param(r.step), 0.0,
                        v * u.perT, 0.0, 0.0, 0.0, m * u.perT * u.perM});
  }
  f.Table("Element Forces - Frames",
          {"Frame", "Station", "OutputCase", "CaseType", "StepType", "P", "V2", "V3", "T", "M2", "M3"}, table);
  return f;
}

// Reads the export with the program's SAP2000 database readers; `names`:
// the load cases listed, in order.
bool ReadExport(DbFixture& f, Model& m, std::vector<std::string>& names) {
  auto database = f.Open();
  if (!ReadSap2000V9LoadCases(*database, m) || !ReadSap2000V9Joints(*database, m)) return false;
  ReadSap2000V9Frames(*database, m, GlobalEngineeringTables());
  names.clear();
  for (std::size_t c = 1; c < m.LoadCaseNames.size(); ++c) names.push_back(m.LoadCaseNames[c].Name);
  return true;
}

// Concrete design data as the member dialog gives it: covers 4 cm on both
// faces, 250# (Rn 110 kG/cm2), AII main bars (Ra 2800 kG/cm2).
void GiveConcreteData(Kpt& e, const Frame& frame) {
  e.MemberKind = kMemberBeam;
  frame.GiveConcreteDesignData(e, 4, 4, 0.0005f);
  e.Selected = 1;
}

// The bending steel of a 22 x 50 section, h0 = 50 - 4 = 46 cm, for M in
// T.m: alpha = M / (Rn b h0^2), zeta = (1 + sqrt(1 - 2 alpha)) / 2,
// As = M / (Ra zeta h0).
double SteelFor(double tm) {
  const double M = tm * 1e5;
  const double alpha = M / (110 * 22 * 46.0 * 46.0);
  const double zeta = (1 + std::sqrt(1 - 2 * alpha)) / 2;
  return M / (2800 * zeta * 46);
}

TEST(EnvelopeRowsRun, OneStationPerPositionAndTheSteelOfTheBeamInEveryOrderAndUnit) {
  // 1.1 DEAD + 1.2 LIVE: ends -(1.1 x 2 + 1.2 x 1) x 36 / 12 = -10.20 T.m,
  // mid-span +(3.4 x 36 / 24) = +5.10 T.m.
  // Hand steel: end alpha = 10.2e5 / (110 x 22 x 46^2) = 0.1992, zeta =
  // 0.8878, As = 10.2e5 / (2800 x 0.8878 x 46) = 8.92 cm2; mid-span alpha
  // 0.0996, zeta 0.9474, As = 4.18 cm2. Before, the envelope's Min rows were
  // taken for five more stations: 10 stations, DEAD, LIVE and COMB1 0 at
  // every second one, and 0.51 cm2 (the minimum) at mid-span and the far end.
  ASSERT_NEAR(SteelFor(10.2), 8.92, 0.005);
  ASSERT_NEAR(SteelFor(5.1), 4.18, 0.005);
  int i = 0;
  for (const Units& u : kUnits) {
    for (Order order : {Order::ByStation, Order::ByCaseThenStep, Order::MinFirst}) {
      SCOPED_TRACE(std::string(u.name) + ", " + OrderName(order));
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(u.length, u.force, kProblemPlane, kCode5574, "envelope" + std::to_string(i));
      DbFixture f = Export("envelope_run" + std::to_string(i++), order, u);
      Model& m = frame.model;
      // The envelope is listed as its two extremes, and the engineer is told.
      std::vector<std::string> names;
      ASSERT_TRUE(ReadExport(f, m, names));
      EXPECT_EQ(names, (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "ENV Max", "ENV Min"}));
      ASSERT_FALSE(notices.notices.empty());
      EXPECT_NE(notices.notices[0].find("ENV"), std::string::npos) << notices.notices[0];
      notices.notices.clear();
      ASSERT_EQ(m.ElementCount(), 1u);
      GiveConcreteData(m.Elements[1], frame);
      m.SourceProgram = kSourceSap2000V9;
      m.ReadFramesSwitch = true;
      m.AnalysisDataPath = f.Path().string();
      // Group 1: 1.1 DEAD + 1.2 LIVE; groups 2 and 3: each extreme of ENV.
      Knhomtai g1, g2, g3;
      g1.Terms[++g1.TermCount] = {1, {}, 1.1f, 1};
      g1.Terms[++g1.TermCount] = {2, {}, 1.2f, 1};
      g2.Terms[++g2.TermCount] = {4, {}, 1.0f, 1};
      g3.Terms[++g3.TermCount] = {5, {}, 1.0f, 1};
      m.LoadGroups = {Knhomtai{}, g1, g2, g3};
      m.CombinationInputMode = kInputDirectGroups;
      m.FirstCombinedColumn = 1;
      ASSERT_TRUE(CombineElementForces(m));
      for (const std::string& n : notices.notices) EXPECT_EQ(n.find("thiếu"), std::string::npos) << n;
      const Kpt& e = m.Elements[1];
      ASSERT_EQ(e.StationCount, 5);
      const double perTm = u.perT * u.perM;
      for (int s = 0; s <= 4; ++s) {
        const double x = kSpan * s / 4;
        EXPECT_NEAR(e.Positions[s + 1], x * u.perM, 1e-4 * u.perM);
        // The extremes over the groups: 1.1 DEAD + 1.2 LIVE = COMB1 is the
        // worse of the two at every station.
        const double hand = MomentAt(kComb, x) * perTm;
        const double least = std::min(hand, MomentAt(kDead, x) * perTm);
        const double most = std::max(hand, MomentAt(kDead, x) * perTm);
        EXPECT_NEAR(e.CombinedForces[s + 1][3][kM33], most, 1e-4 * 10.2 * perTm) << "station " << s;
        EXPECT_NEAR(e.CombinedForces[s + 1][4][kM33], least, 1e-4 * 10.2 * perTm) << "station " << s;
      }
      ASSERT_TRUE(DesignConcreteFrameMembers(m));
      const auto& r = e.RcResults->StationResults;
      EXPECT_NEAR(r[1].AsA2, 8.92, 0.01);  // top steel at the first end
      EXPECT_NEAR(r[5].AsA2, 8.92, 0.01);  // and at the far end
      EXPECT_NEAR(r[3].AsA1, 4.18, 0.01);  // bottom steel at mid-span
    }
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A response spectrum typed as the earthquake in X, as the load-case dialog
// types it under TCVN 2737-95 with its defaults: DEAD "TT" (1.0, 1.0, 0.9,
// 0.9), LIVE "HT1" (1.0, 0.9, 0.8, 0.8), both extremes of SPECX the
// earthquake (0, 0, 1.0, 1.0); COMB1 and ENV's extremes left untyped.
// Statics of the fixed 6 m beam (wL^2/12 at the ends, wL^2/24 at mid-span):
// DEAD -6.00 / +3.00, LIVE -3.00 / +1.50, SPECX +-7.00 / +-4.00 T.m. The
// special combinations 0.9 DEAD +- S and 0.9 DEAD + 0.8 LIVE +- S, the
// spectrum taken once (its Max or its Min, never both):
//   first end, least   0.9 x -6 + 0.8 x -3 - 7 = -14.80 T.m (top steel)
//   first end, most    0.9 x -6 + 7             =  +1.60 T.m (bottom steel)
//   mid-span, most     0.9 x 3 + 0.8 x 1.5 + 4  =  +7.90 T.m (bottom steel)
// Before, the extremes, listed after the program's combinations, took no
// type: the spectrum was never combined (-9.00 at the ends from DEAD +
// LIVE, +4.50 at mid-span). Both extremes summed as two modes would give
// sqrt(2) x 7 = 9.90 for 7.00: -17.70 and +4.50 at the ends.
TEST(EnvelopeRowsRun, ASpectrumTypedAsTheEarthquakeIsCombinedOnceWithEitherSignAndDesigned) {
  const double endLeast = 0.9 * -6 + 0.8 * -3 - 7, endMost = 0.9 * -6 + 7, midMost = 0.9 * 3 + 0.8 * 1.5 + 4;
  ASSERT_NEAR(endLeast, -14.80, 1e-9);
  ASSERT_NEAR(endMost, 1.60, 1e-9);
  ASSERT_NEAR(midMost, 7.90, 1e-9);
  // alpha = 14.8e5 / (110 x 22 x 46^2) = 0.2890, zeta = 0.8248, As = 13.93;
  // 1.60: alpha 0.0312, zeta 0.9841, As 1.26; 7.90: alpha 0.1543, zeta
  // 0.9158, As 6.70 cm2.
  ASSERT_NEAR(SteelFor(14.8), 13.93, 0.01);
  ASSERT_NEAR(SteelFor(1.6), 1.26, 0.01);
  ASSERT_NEAR(SteelFor(7.9), 6.70, 0.01);
  int i = 0;
  for (Order order : {Order::ByStation, Order::ByCaseThenStep, Order::MinFirst}) {
    SCOPED_TRACE(OrderName(order));
    const Units& u = kUnits[0];
    ScopedNoticeRecorder notices;
    ScopedProgressRecorder progress;
    Frame frame(u.length, u.force, kProblemPlane, kCode5574, "spectrum" + std::to_string(i));
    DbFixture f = Export("spectrum_run" + std::to_string(i++), order, u, true);
    Model& m = frame.model;
    std::vector<std::string> names;
    ASSERT_TRUE(ReadExport(f, m, names));
    ASSERT_EQ(names, (std::vector<std::string>{"DEAD", "LIVE", "COMB1", "ENV Max", "ENV Min", "SPECX Max", "SPECX Min"}));
    // The reading's advice: the two extremes of one case typed alike are
    // taken one or the other, never added.
    ASSERT_FALSE(notices.notices.empty());
    EXPECT_NE(notices.notices[0].find("không bao giờ cộng"), std::string::npos) << notices.notices[0];
    notices.notices.clear();
    GiveConcreteData(m.Elements[1], frame);
    m.SourceProgram = kSourceSap2000V9;
    m.ReadFramesSwitch = true;
    m.AnalysisDataPath = f.Path().string();
    m.FirstCombinedColumn = 1;
    m.CombinationCode = kCombination2737;
    m.CombinationInputMode = kInputByLoadCaseNames;
    m.LoadCases.assign(names.size() + 1, KLoadCase{});
    m.LoadCases[1] = {1, 1.0f, 1.0f, 0.9f, 0.9f};
    m.LoadCases[2] = {2, 1.0f, 0.9f, 0.8f, 0.8f};
    m.LoadCases[6] = {14, 0.0f, 0.0f, 1.0f, 1.0f};
    m.LoadCases[7] = {14, 0.0f, 0.0f, 1.0f, 1.0f};
    ASSERT_TRUE(CombineElementForces(m));
    const Kpt& e = m.Elements[1];
    ASSERT_EQ(e.StationCount, 5);
    auto most = [&](int s) {
      double v = -1e30;
      for (std::size_t r = 1; r < e.CombinedForces[s].size(); ++r) v = std::max(v, double(e.CombinedForces[s][r][kM33]));
      return v;
    };
    auto least = [&](int s) {
      double v = 1e30;
      for (std::size_t r = 1; r < e.CombinedForces[s].size(); ++r) v = std::min(v, double(e.CombinedForces[s][r][kM33]));
      return v;
    };
    EXPECT_NEAR(least(1), endLeast, 1e-3);
    EXPECT_NEAR(most(1), endMost, 1e-3);
    EXPECT_NEAR(most(3), midMost, 1e-3);
    EXPECT_NEAR(least(5), endLeast, 1e-3);
    ASSERT_TRUE(DesignConcreteFrameMembers(m));
    const auto& r = e.RcResults->StationResults;
    EXPECT_NEAR(r[1].AsA2, SteelFor(-endLeast), 0.01);  // top steel at the first end
    EXPECT_NEAR(r[1].AsA1, SteelFor(endMost), 0.01);    // its bottom steel
    EXPECT_NEAR(r[3].AsA1, SteelFor(midMost), 0.01);    // bottom steel at mid-span
    EXPECT_NEAR(r[5].AsA2, SteelFor(-endLeast), 0.01);  // top steel at the far end
  }
}

}  // namespace
}  // namespace zeb
