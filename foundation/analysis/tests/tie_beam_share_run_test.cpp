// What leaves a pile cap's piles through its tie beams: the load and both
// moments that the soil under the ties and their held ends carry, stated
// where the run tells and in the report, and the piles that hold their
// capacity only because of it. Held to rigid-cap statics worked here: the
// column's load with the cap and fill shared by the piles, each moment over
// the piles' levers, and what the ties take the column's forces less the
// sums of the engine's spring forces under the cap.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "combination/reactions.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/tests/foundation_fixture.h"
#include "foundation/foundation_report.h"
#include "import/model_kinds.h"

namespace zeb {
namespace {

using namespace foundationtest;

// The piles of the 1.5 x 1.5 m cap, the pressed corner of MX > 0, MY < 0
// first.
const std::array<std::pair<double, double>, 4> kPiles = {{{0.45, 0.45}, {-0.45, 0.45}, {0.45, -0.45}, {-0.45, -0.45}}};

// The column's FZ with the cap and fill 1.5 x 1.5 x 1.5 m at 2 T/m3.
double LoadWithCap(double fz) { return fz + 1.5 * 1.5 * 1.5 * 2; }

// Rigid-cap statics of the four piles at (x, y) = (+-0.45, +-0.45), in T:
// V / 4, MX y / (4 0.45^2), the base's -MY x / (4 0.45^2).
double Statics(double fz, double mx, double my, double x, double y) {
  return LoadWithCap(fz) / 4 + mx * y / (4 * 0.45 * 0.45) - my * x / (4 * 0.45 * 0.45);
}

// A 4-pile cap 1.5 x 1.5 x 1.0 m, 1.5 m deep, at joint 7 (0, 0), 0.3 m piles
// typed at 70 T each way, `ties` tie beams 0.3 x 0.5 to (5, 0), (0, 5),
// (-5, 0), (0, -5), their soil `modulus` T/m3 and far ends held as `held`,
// under FZ, MX, MY (T, T.m); all in the units u.
void PlaceTiedCap(Job& j, const UnitSystem& u, int ties, double modulus, const std::array<double, 6>& held,
                  double fz, double mx, double my) {
  const std::vector<std::pair<float, float>> ends = {{5, 0}, {0, 5}, {-5, 0}, {0, -5}};
  PlaceTieBeams(j, u, std::vector<std::pair<float, float>>(ends.begin(), ends.begin() + ties), 1, modulus, held);
  PlaceIn(j, u);
  j.model.FoundationIterations = 3;
  j.model.PileTypes[1].CapacityMethod = 5;  // typed
  j.model.PileTypes[1].CompressionCapacity = float(70 * u.Ff);
  j.model.PileTypes[1].UpliftCapacity = float(70 * u.Ff);
  KMong f = PileCapWithoutPilesIn(u, 1.5, 1.5, 1);
  for (const auto& [x, y] : kPiles) AddPileIn(f, u, x, y, 50);
  Load(f, ColumnIn(u, fz, mx, my));
  j.model.Foundations = {KMong{}, f};
}

// What the cap's springs carry in slot 1, by the engine's spring forces:
// their sum (T) and their moments Σ F y and −Σ F x (T.m).
struct CapSums {
  double load = 0, mx = 0, my = 0;
};
CapSums SumsUnderTheCap(const KMong& f, const UnitSystem& u, int slot = 1) {
  CapSums s;
  std::set<std::int32_t> seen;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    if (row.Kind != 1 || int(row.SpringForces.size()) <= slot || !seen.insert(row.Node).second) continue;
    const double force = row.SpringForces[slot][2] / u.Ff;
    s.load += force;
    s.mx += force * f.MeshY[row.GridY] / u.Lf;
    s.my -= force * f.MeshX[row.GridX] / u.Lf;
  }
  return s;
}

// The number written after `prefix` in `text`, NaN when it is not there.
double NumberAfter(const std::string& text, const std::string& prefix) {
  const std::size_t at = text.find(prefix);
  if (at == std::string::npos) return std::nan("");
  return std::stod(text.substr(at + prefix.size()));
}

std::string Told(const ScopedNoticeRecorder& notices) {
  std::string all;
  for (const std::string& n : notices.notices) all += n + "\n";
  return all;
}

// The dialog's default soil under four tie beams (1000 T/m3) with free far
// ends, FZ 200, MX 30, MY -20: rigid-cap statics puts on the pressed corner
// (206.75) / 4 + 30 x 0.45 / 0.81 + 20 x 0.45 / 0.81 = 51.69 + 16.67 + 11.11
// = 79.47 T, beyond the 70 T typed; the ties' soil takes most of the
// moments, so that the run's pile holds. The run says so: the pile holds
// only through the ties, with its force without them; and the moments the
// ties take, the column's less Σ F y and −Σ F x of the cap's springs.
TEST(TieBeamShare, APileThatHoldsOnlyThroughItsTiesIsToldWithTheMomentsTheyTake) {
  Job j;
  PlaceTiedCap(j, kMetresTonnes, 4, 1000, {0, 0, 0, 0, 0, 0}, 200, 30, -20);
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
  const double statics = Statics(200, 30, -20, 0.45, 0.45);
  ASSERT_NEAR(statics, 79.47, 0.005);
  ASSERT_LT(j.f().PileForceMax[1], 70);  // the run's pile holds
  const CapSums cap = SumsUnderTheCap(j.f(), kMetresTonnes);
  const std::string told = Told(notices);
  EXPECT_NEAR(NumberAfter(told, "Móng 1, cọc 1, trường hợp tải 1: chịu nén " + FloatToField(2, j.f().PileForceMax[1]) +
                                    ", không kể giằng (đài cứng) chịu nén "),
              statics, 0.01 * statics)
      << told;
  EXPECT_NE(told.find("lớn hơn sức chịu nén 70.00: cọc chỉ đủ sức chịu tải nhờ giằng móng"), std::string::npos)
      << told;
  EXPECT_NEAR(NumberAfter(told, "mô men Mx 30.00, cọc và nền dưới đài chịu "), cap.mx, 0.006) << told;
  EXPECT_NEAR(NumberAfter(told, "mô men My -20.00, cọc và nền dưới đài chịu "), cap.my, 0.006) << told;
  EXPECT_NEAR(NumberAfter(told, "mô men Mx 30.00, cọc và nền dưới đài chịu " + FloatToField(2, cap.mx) +
                                    ", giằng chịu "),
              30 - cap.mx, 0.011)
      << told;
  std::string report;
  ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
  const std::string line = "    1" + PadLeft(" " + FloatToField(3, LoadWithCap(200) - cap.load), 10);
  const std::size_t at = report.find("Qua giang theo truong hop tai");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find(line, at), std::string::npos) << line << "\n" << report;
}

// The fields of the report's line of slot `slot` among the lines after
// the heading of what leaves through the ties: off load, Mx, My, the
// heaviest pile without the ties and its force.
std::vector<double> SlotLine(const std::string& report, int slot) {
  const std::size_t at = report.find("Qua giang theo truong hop tai");
  if (at == std::string::npos) return {};
  std::size_t from = report.find("\r\n", at) + 2;
  for (int s = 1; s <= kFoundationSlots; ++s) {
    const std::size_t end = report.find("\r\n", from);
    if (s == slot) {
      std::vector<double> values;
      std::istringstream in(report.substr(from, end - from));
      double v;
      while (in >> v) values.push_back(v);
      return values;
    }
    from = end + 2;
  }
  return {};
}

// Caps with 0 to 4 tie beams, their far ends free on the dialog's soil of
// 1000 T/m3, held in Z alone with no soil (pinned), and held fully on the
// soil; moments of every sign in any one of the twelve slots (the others
// FZ 200 alone); in m/T and, four ties, cm/kG and mm/kN. Every pile's force
// without the ties is rigid-cap statics worked above; what leaves the piles
// (the column's load and moments less the sums of the engine's spring
// forces under the cap) is what the run states, in the report slot by slot
// and in its notice for the slot where a pile gains the most; a pile that
// statics puts beyond its 70 T while the run's holds is told as holding
// only through the ties, and one within 70 T never is. Without ties the
// piles carry statics and nothing is told of ties.
TEST(TieBeamShare, SweepZeroToFourTiesOnSoilOrHeldEveryForceThatLeavesThePilesIsStated) {
  struct Ends {
    const char* name;
    double modulus;
    std::array<double, 6> held;
  };
  const Ends ends[] = {{"free on soil", 1000, {0, 0, 0, 0, 0, 0}},
                       {"pinned, no soil", 0, {0, 0, 1, 0, 0, 0}},
                       {"held on soil", 1000, {1, 1, 1, 1, 1, 1}}};
  const std::array<double, 2> moments[] = {{30, -20}, {-30, 20}, {-25, -15}};
  struct Case {
    const UnitSystem* u;
    int ties;
    const Ends* end;
  };
  std::vector<Case> cases = {{&kMetresTonnes, 0, &ends[0]}};
  for (int ties = 1; ties <= 4; ++ties)
    for (const Ends& e : ends) cases.push_back({&kMetresTonnes, ties, &e});
  cases.push_back({&kUnitSystems[2], 4, &ends[0]});
  cases.push_back({&kUnitSystems[3], 4, &ends[1]});
  int heldThroughTies = 0;  // piles told as holding only through the ties
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const UnitSystem& u = *cases[c].u;
    const double fz = 200, mx = moments[c % 3][0], my = moments[c % 3][1];
    const int slot = 1 + int(c % kFoundationSlots);
    SCOPED_TRACE(testing::Message() << u.Name << ", " << cases[c].ties << " ties, " << cases[c].end->name << ", MX "
                                    << mx << ", MY " << my << ", slot " << slot);
    Job j;
    PlaceTiedCap(j, u, cases[c].ties, cases[c].end->modulus, cases[c].end->held, fz, 0, 0);
    KMong& f = j.f();
    f.ReactionRows[slot] = f.ColumnBlocks[1].BlockLoads[slot] = ColumnIn(u, fz, mx, my);
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    const std::string told = Told(notices);
    std::string report;
    ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
    double heaviest = 0;
    for (const auto& [x, y] : kPiles) heaviest = std::max(heaviest, Statics(fz, mx, my, x, y));
    const double tolerance = 0.002 * LoadWithCap(fz);
    // The column's moments of slot k (the others carry FZ alone).
    auto column = [&](int k) { return k == slot ? std::array<double, 2>{mx, my} : std::array<double, 2>{0, 0}; };
    if (cases[c].ties == 0) {
      // The piles alone: the heaviest at least what statics gives it, all
      // of the load on the piles, nothing told of ties.
      const std::map<int, double> piles = PileForces(f, slot);
      EXPECT_GE(piles.at(1) / u.Ff, heaviest - 0.01 * heaviest);
      EXPECT_NEAR(LoadWithCap(fz) - SumsUnderTheCap(f, u, slot).load, 0, tolerance);
      EXPECT_EQ(told.find("giằng"), std::string::npos) << told;
      EXPECT_EQ(report.find("Qua giang"), std::string::npos);
      continue;
    }
    for (int k = 1; k <= kFoundationSlots; ++k) {
      SCOPED_TRACE(k);
      const auto [kx, ky] = column(k);
      const CapSums cap = SumsUnderTheCap(f, u, k);
      const double offLoad = LoadWithCap(fz) - cap.load, offMx = kx - cap.mx, offMy = ky - cap.my;
      // Every pile without the ties: at least rigid-cap statics of the
      // column's forces, and at least its force in the run with statics of
      // what left it put back; the larger of the two.
      const TieBeamLoadShare share = TieBeamLoads(j.model, 1, k);
      const std::map<int, double> run = PileForces(f, k);
      ASSERT_EQ(share.PileForcesWithoutTies.size(), 5u);
      double heaviestWithout = -1e300;
      for (std::size_t p = 1; p <= 4; ++p) {
        const auto [x, y] = kPiles[p - 1];
        const double statics = Statics(fz, kx, ky, x, y);
        const double back = run.at(int(p)) / u.Ff + offLoad / 4 + offMx * y / (4 * 0.45 * 0.45) -
                            offMy * x / (4 * 0.45 * 0.45);
        EXPECT_NEAR(share.PileForcesWithoutTies[p] / u.Ff, std::fabs(statics) > std::fabs(back) ? statics : back,
                    tolerance)
            << p;
        heaviestWithout = std::max(heaviestWithout, std::max(statics, back));
      }
      // What leaves the piles, in the report slot by slot.
      const std::vector<double> fields = SlotLine(report, k);
      ASSERT_EQ(fields.size(), 6u) << report;
      EXPECT_EQ(fields[0], k);
      EXPECT_NEAR(fields[1] / u.Ff, offLoad, tolerance);
      EXPECT_NEAR(fields[2] / (u.Ff * u.Lf), offMx, tolerance);
      EXPECT_NEAR(fields[3] / (u.Ff * u.Lf), offMy, tolerance);
      EXPECT_NEAR(fields[5] / u.Ff, heaviestWithout, tolerance);
    }
    // And in the notice, for the slot it names.
    const std::string head = "Móng 1, trường hợp tải ";
    int k = 0;
    for (int s = 1; s <= kFoundationSlots && k == 0; ++s)
      if (told.find(head + std::to_string(s) + ": tải trọng ") != std::string::npos) k = s;
    ASSERT_NE(k, 0) << told;
    const auto [kx, ky] = column(k);
    const CapSums cap = SumsUnderTheCap(f, u, k);
    const std::string mxText = "mô men Mx " + FloatToField(2, kx * u.Ff * u.Lf) + ", cọc và nền dưới đài chịu ";
    const std::string myText = "mô men My " + FloatToField(2, ky * u.Ff * u.Lf) + ", cọc và nền dưới đài chịu ";
    EXPECT_NEAR(NumberAfter(told, mxText) / (u.Ff * u.Lf), cap.mx, tolerance) << told;
    EXPECT_NEAR(NumberAfter(told, myText) / (u.Ff * u.Lf), cap.my, tolerance) << told;
    EXPECT_NEAR(NumberAfter(told, mxText + FloatToField(2, NumberAfter(told, mxText)) + ", giằng chịu ") /
                    (u.Ff * u.Lf),
                kx - cap.mx, tolerance)
        << told;
    EXPECT_NEAR(NumberAfter(told, myText + FloatToField(2, NumberAfter(told, myText)) + ", giằng chịu ") /
                    (u.Ff * u.Lf),
                ky - cap.my, tolerance)
        << told;
    // The verdict, in the slot of the moments: each pile that would carry
    // beyond 70 T without the ties (the larger of statics and its force in
    // the run with the ties' part put back, worked as above), that the ties
    // relieve and whose force in the run holds, is told as holding through
    // the ties; no pile that stays within 70 T or that the ties load is.
    const CapSums sums = SumsUnderTheCap(f, u, slot);
    const double offLoad = LoadWithCap(fz) - sums.load, offMx = mx - sums.mx, offMy = my - sums.my;
    const std::map<int, double> run = PileForces(f, slot);
    for (std::size_t p = 1; p <= 4; ++p) {
      const auto [x, y] = kPiles[p - 1];
      const double statics = Statics(fz, mx, my, x, y);
      const double taken = offLoad / 4 + offMx * y / (4 * 0.45 * 0.45) - offMy * x / (4 * 0.45 * 0.45);
      const double without = std::max(statics, run.at(int(p)) / u.Ff + taken);
      const bool held = f.PileForceMax[p] / u.Ff <= 70;
      const std::string name = "Móng 1, cọc " + std::to_string(p) + ", trường hợp tải ";
      const bool namesIt = told.find(name) != std::string::npos;
      if (held && without > 70 * 1.01 && taken > 0.01 * heaviest) {
        EXPECT_NE(told.find(name + std::to_string(slot) + ": chịu nén "), std::string::npos) << p << "\n" << told;
        ++heldThroughTies;
      }
      if (without < 70 * 0.99 || taken < 0) {
        EXPECT_FALSE(namesIt) << p << "\n" << told;
      }
    }
  }
  EXPECT_GT(heldThroughTies, 0);
}

// A line cap: two 0.3 m piles at x = +-0.75 under a 2.4 x 0.8 x 1 m cap,
// 1.5 m deep, one tie beam along the line to (5, 0) on the dialog's soil of
// 1000 T/m3, MY along the line of either sign, the piles typed at 70 T, in
// m/T and mm/kN. Statics: (100 + 2.4 x 0.8 x 1.5 x 2) / 2 = 52.88 T, MY 40
// over the lever 1.5 m: +-26.67 T, 79.55 T on the pressed pile. Without the
// tie the pressed pile carries at least that, and what the tie takes
// (column less the cap's spring sums) is stated in the report.
TEST(TieBeamShare, SweepALineCapTiedAlongItsLineIsHeldToStatics) {
  for (const UnitSystem* u : {&kMetresTonnes, &kUnitSystems[3]})
    for (double my : {40.0, -40.0}) {
      SCOPED_TRACE(testing::Message() << u->Name << ", MY " << my);
      Job j;
      const Model tied = TieBeamModel(0, 0, {{5, 0}});
      j.model.Nodes = tied.Nodes;
      j.model.Elements = tied.Elements;
      j.model.TieBeams = tied.TieBeams;
      for (std::size_t n = 1; n < j.model.Nodes.size(); ++n) j.model.Nodes[n].X = float(j.model.Nodes[n].X * u->Lf);
      j.model.Elements[1].ConcreteGrade = 4;
      j.model.Elements[1].Sections[1].Width = float(0.3 * u->Lf);
      j.model.Elements[1].Sections[1].Depth = float(0.5 * u->Lf);
      j.model.TieBeams[1].TopLevel = float(1 * u->Lf);
      j.model.TieBeams[1].SubgradeModulus = float(1000 * u->Ff / (u->Lf * u->Lf * u->Lf));
      j.model.TieBeams[1].EndConditions.Dof = {0, 0, 0, 0, 0, 0};
      PlaceIn(j, *u);
      j.model.FoundationIterations = 3;
      j.model.PileTypes[1].CapacityMethod = 5;
      j.model.PileTypes[1].CompressionCapacity = float(70 * u->Ff);
      j.model.PileTypes[1].UpliftCapacity = float(70 * u->Ff);
      KMong f = TwoPileCap(0, 0);
      for (float* x : {&f.PlanSizeX, &f.PlanSizeY, &f.FootingHeight, &f.Depth, &f.GroupSettlement})
        *x = float(*x * u->Lf);
      for (std::size_t p = 1; p <= f.PileCount(); ++p) {
        f.Piles[p].X = float(f.Piles[p].X * u->Lf);
        f.Piles[p].Force = float(f.Piles[p].Force * u->Ff);
      }
      f.ColumnBlocks[1] = Block(0, 0, float(0.4 * u->Lf), float(0.4 * u->Lf), float(1 * u->Lf));
      Load(f, ColumnIn(*u, 100, 0, my));
      j.model.Foundations = {KMong{}, f};
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      const double v = 100 + 2.4 * 0.8 * 1.5 * 2;
      const double pressed = v / 2 + std::fabs(my) / 1.5;
      const std::size_t p = my > 0 ? 1 : 2;  // -MY on the base presses -x for MY > 0
      ASSERT_NEAR(pressed, 79.55, 0.005);
      const TieBeamLoadShare share = TieBeamLoads(j.model, 1, 1);
      EXPECT_GE(share.PileForcesWithoutTies[p] / u->Ff, pressed - 0.001 * pressed);
      const CapSums cap = SumsUnderTheCap(j.f(), *u, 1);
      std::string report;
      ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
      const std::vector<double> fields = SlotLine(report, 1);
      ASSERT_EQ(fields.size(), 6u) << report;
      EXPECT_NEAR(fields[1] / u->Ff, v - cap.load, 0.002 * v);
      EXPECT_NEAR(fields[2] / (u->Ff * u->Lf), 0 - cap.mx, 0.002 * v);
      EXPECT_NEAR(fields[3] / (u->Ff * u->Lf), my - cap.my, 0.002 * v);
      EXPECT_EQ(fields[4], p);
      EXPECT_GE(fields[5] / u->Ff, pressed - 0.001 * pressed);
      // The pressed pile holds in the run only through the tie: told so.
      const std::string told = Told(notices);
      if (j.f().PileForceMax[p] / u->Ff <= 70) {
        EXPECT_NE(told.find("Móng 1, cọc " + std::to_string(p) + ", trường hợp tải 1: chịu nén "), std::string::npos)
            << told;
      }
    }
}

// A STAAD column 3 m high on joint 1 (STAAD's second axis up), `down` T
// down and pushed at its head by (fx, fz) T along STAAD's x and z, its support
// reaction printed as STAAD prints it in `unit` ("METER MTON", "CM KG",
// "MMS KN"; printed as `printed`), read by the program's reader and
// combined with the load case alone; false when any step fails. The
// reaction balances the load by statics in STAAD's frame: F = (-fx, down,
// -fz), M = -(r x P) with r = (0, 3, 0): (-3 fz, 0, 3 fx).
bool ReadPushedColumn(Model& model, const fs::path& dir, const UnitSystem& u, const char* unit, const char* printed,
                      double fx, double fz, double down = 200) {
  const fs::path input = dir / "COT.STD";
  char load[96];
  std::snprintf(load, sizeof load, "2 FX %.6g FY %.6g FZ %.6g", fx * u.Ff, -down * u.Ff, fz * u.Ff);
  std::ofstream(input, std::ios::binary) << "STAAD SPACE COLUMN\nUNIT " << unit << "\nJOINT COORDINATES\n1 0 0 0; 2 0 "
                                          << 3 * u.Lf
                                          << " 0\nMEMBER INCIDENCES\n1 1 2\nMEMBER PROPERTY\n1 PRI YD 0.4 ZD 0.4\n"
                                             "SUPPORTS\n1 FIXED\nLOAD 1 PUSH\nJOINT LOAD\n"
                                          << load << "\nPERFORM ANALYSIS\nPRINT SUPPORT REACTIONS\nFINISH\n";
  char row[160];
  std::snprintf(row, sizeof row, "      1    1%14.3f%14.3f%14.3f%14.3f%14.3f%14.3f", -fx * u.Ff, down * u.Ff, -fz * u.Ff,
                -3 * fz * u.Ff * u.Lf, 0.0, 3 * fx * u.Ff * u.Lf);
  std::ofstream(dir / "COT.ANL", std::ios::binary)
      << "\f                                                 PAGE NO.    1\r\n\r\n"
      << "             ****************************************************\r\n"
      << "             *                                                  *\r\n"
      << "             *           STAAD-III                              *\r\n"
      << "             *           REVISION 21.1W                        *\r\n"
      << "             *                                                  *\r\n"
      << "             ****************************************************\r\n\r\n     1. STAAD SPACE COLUMN\r\n"
      << "     2. UNIT " << unit << "\r\n    14. PRINT SUPPORT REACTIONS\r\n"
      << "\f    COLUMN                                      -- PAGE NO.    2\r\n    COLUMN\r\n\r\n"
      << "   SUPPORT REACTIONS -UNIT " << printed << "    STRUCTURE TYPE = SPACE\r\n   -----------------\r\n"
      << "   ALL UNITS ARE -- " << printed << "\r\n"
      << "  JOINT  LOAD   FORCE-X   FORCE-Y   FORCE-Z     MOM-X     MOM-Y     MOM Z\r\n"
      << "   -----------------------------------------------------------------------\r\n\r\n"
      << row << "\r\n\r\n          ************** END OF LATEST ANALYSIS RESULT **************\r\n\r\n"
      << "    15. FINISH\r\n";
  model.AnalysisDataPath = AnalysisDataPathFor(kSourceStaad, input.string());
  model.ModelPath = input.string();
  if (!RunReaderChain(model, kSourceStaad, input.string()) || !model.ReaderOk) return false;
  model.SourceProgram = kSourceStaad;
  Knhomtai g;
  g.Terms[++g.TermCount] = {1, {}, 1.0f, 1};
  model.LoadGroups = {Knhomtai{}, g};
  model.CombinationInputMode = kInputDirectGroups;
  return CombineSupportReactions(model) && model.FoundationCount() == 1;
}

// The 4-pile cap of PlaceTiedCap on four tie beams, free ends on the
// dialog's soil, under a column pushed sideways at its head, the push of
// either sign along either axis and both together, the column at the cap
// centre or 0.15 m off it either way, in m/T, cm/kG and mm/kN: the
// column's reactions as the reader and the combination give them. In the
// model's axes (X STAAD's x, Y STAAD's z) the support gives F = (-fx,
// -fz, 200), M = (3 fz, -3 fx, 0); the push turns the cap over the column's
// 3 m and the 1.5 m depth below its support at +0.0 (the cap's 1 m height
// before), and the column's load stands where it is: about the pile heads
// mx = fz (3 + 1.5) + 200 ey and my = fx (3 + 1.5) + 200 ex, the
// base pressing where they point, each pile V / 4 + mx y / (4 0.45^2) +
// my x / (4 0.45^2). Without its ties every pile carries at least that;
// what leaves the piles is the column's load and those moments (Mx = mx,
// My = -my in the column's signs) less the sums of the engine's spring
// forces under the cap, slot 1 in the report; a pile beyond the 70 T by
// statics whose force in the run holds and which the ties relieve is named
// as holding only through them.
TEST(TieBeamShare, SweepAColumnPushedSidewaysTurnsTheCapOverItsHeightAndTheCap) {
  const struct {
    UnitSystem u;
    const char* unit;
    const char* printed;
  } systems[] = {{kMetresTonnes, "METER MTON", "MTON METE"},
                 {kUnitSystems[2], "CM KG", "KG   CM  "},
                 {kUnitSystems[3], "MMS KN", "KN   MMS "}};
  const struct {
    double fx, fz, ex, ey;
  } pushes[] = {{6, 0, 0, 0}, {-6, 0, 0, 0}, {0, 6, 0, 0}, {0, -6, 0, 0}, {5, -4, 0.15, 0}, {-5, 4, 0, -0.15}};
  int held = 0;
  for (const auto& s : systems)
    for (const auto& p : pushes) {
      const UnitSystem& u = s.u;
      SCOPED_TRACE(testing::Message() << u.Name << ", push " << p.fx << ", " << p.fz << ", column at " << p.ex
                                      << ", " << p.ey);
      Job j;
      {
        TempFolder dir;
        Model read;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(ReadPushedColumn(read, dir.path(), u, s.unit, s.printed, p.fx, p.fz))
            << (notices.notices.empty() ? "" : notices.notices[0]);
        PlaceTiedCap(j, u, 4, 1000, {0, 0, 0, 0, 0, 0}, 200, 0, 0);
        KMong& f = j.f();
        f.ReactionRows = read.Foundations[1].ReactionRows;
        f.ColumnBlocks[1].BlockLoads = read.Foundations[1].ColumnBlocks[1].BlockLoads;
        f.ColumnOffsetX = float(p.ex * u.Lf);
        f.ColumnOffsetY = float(p.ey * u.Lf);
      }
      // The reader and the combination give the statics above.
      const ForceRow& r = j.f().ReactionRows[1];
      ASSERT_NEAR(r[0] / u.Ff, -p.fx, 1e-3);
      ASSERT_NEAR(r[1] / u.Ff, -p.fz, 1e-3);
      ASSERT_NEAR(r[3] / (u.Ff * u.Lf), 3 * p.fz, 1e-3);
      ASSERT_NEAR(r[4] / (u.Ff * u.Lf), -3 * p.fx, 1e-3);
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      const KMong& f = j.f();
      const double mx = p.fz * 4.5 + 200 * p.ey, my = p.fx * 4.5 + 200 * p.ex, tolerance = 0.002 * LoadWithCap(200);
      const TieBeamLoadShare share = TieBeamLoads(j.model, 1, 1);
      const CapSums cap = SumsUnderTheCap(f, u, 1);
      const std::map<int, double> run = PileForces(f, 1);
      ASSERT_EQ(share.PileForcesWithoutTies.size(), 5u);
      std::string told;
      for (const std::string& n : notices.notices) told += n + "\n";
      for (std::size_t k = 1; k <= 4; ++k) {
        const auto [x, y] = kPiles[k - 1];
        const double statics = LoadWithCap(200) / 4 + (mx * y + my * x) / (4 * 0.45 * 0.45);
        EXPECT_GE(share.PileForcesWithoutTies[k] / u.Ff, statics - tolerance) << k;
        const double taken = (LoadWithCap(200) - cap.load) / 4 + ((mx - cap.mx) * y + (-my - cap.my) * -x) /
                                                                     (4 * 0.45 * 0.45);
        const double without = std::max(statics, run.at(int(k)) / u.Ff + taken);
        if (f.PileForceMax[k] / u.Ff <= 70 && without > 70 * 1.01 && taken > 0.01 * statics) {
          EXPECT_NE(told.find("Móng 1, cọc " + std::to_string(k) + ", trường hợp tải 1: chịu nén "), std::string::npos)
              << k << "\n" << told;
          ++held;
        }
      }
      std::string report;
      ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
      const std::vector<double> fields = SlotLine(report, 1);
      ASSERT_EQ(fields.size(), 6u) << report;
      EXPECT_NEAR(fields[1] / u.Ff, LoadWithCap(200) - cap.load, tolerance);
      EXPECT_NEAR(fields[2] / (u.Ff * u.Lf), mx - cap.mx, tolerance);
      EXPECT_NEAR(fields[3] / (u.Ff * u.Lf), -my - cap.my, tolerance);
    }
  EXPECT_GT(held, 0);
}

// A pile that holds its pull only through the ties while the run presses
// it: the cap of PlaceTiedCap, its piles typed at 70 T in compression and
// 5 T in uplift, four ties on the dialog's soil, under a column of 60 T
// pushed 10 T at its 3 m head along Y either way, read from STAAD's output,
// in m/T, cm/kG and mm/kN. About the pile heads the push turns the cap by
// 10 x (3 + 1.5) = 45 T.m, over the column and the 1.5 m depth below its
// support at +0.0; by statics the piles on the far side from the push's
// lean carry (60 + 6.75) / 4 - 45 x 0.45 / (4 x 0.45^2) = 16.69 - 25.00 =
// -8.31 T (with the cap's 1 m height, 40 T.m: -5.53 T), a pull beyond 5 T, while the ties' soil takes enough of
// the moment that the run presses them. The run names each such pile with
// its force in the run as it is (pressed, not pulled) and its pull without
// the ties.
TEST(TieBeamShare, APileHeldInPullByItsTiesIsToldWithItsForceInTheRunAsItIs) {
  const struct {
    UnitSystem u;
    const char* unit;
    const char* printed;
  } systems[] = {{kMetresTonnes, "METER MTON", "MTON METE"},
                 {kUnitSystems[2], "CM KG", "KG   CM  "},
                 {kUnitSystems[3], "MMS KN", "KN   MMS "}};
  const double statics = (60 + 1.5 * 1.5 * 1.5 * 2) / 4 - 45 * 0.45 / (4 * 0.45 * 0.45);
  ASSERT_NEAR(statics, -8.31, 0.005);
  int told = 0;
  for (const auto& s : systems)
    for (double fz : {10.0, -10.0}) {
      const UnitSystem& u = s.u;
      SCOPED_TRACE(testing::Message() << u.Name << ", push " << fz);
      Job j;
      {
        TempFolder dir;
        Model read;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(ReadPushedColumn(read, dir.path(), u, s.unit, s.printed, 0, fz, 60))
            << (notices.notices.empty() ? "" : notices.notices[0]);
        PlaceTiedCap(j, u, 4, 1000, {0, 0, 0, 0, 0, 0}, 60, 0, 0);
        j.model.PileTypes[1].UpliftCapacity = float(5 * u.Ff);
        j.f().ReactionRows = read.Foundations[1].ReactionRows;
        j.f().ColumnBlocks[1].BlockLoads = read.Foundations[1].ColumnBlocks[1].BlockLoads;
      }
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      std::string all;
      for (const std::string& n : notices.notices) all += n + "\n";
      const std::map<int, double> run = PileForces(j.f(), 1);
      for (std::size_t p = 1; p <= 4; ++p) {
        // The pulled side: y < 0 for a push along +Y (the base presses +y).
        if ((kPiles[p - 1].second > 0) == (fz > 0)) continue;
        const double force = run.at(int(p)) / u.Ff;
        ASSERT_GT(force, 0) << p;  // pressed in the run
        const std::string name = "Móng 1, cọc " + std::to_string(p) + ", trường hợp tải 1: chịu ";
        const std::size_t at = all.find(name);
        ASSERT_NE(at, std::string::npos) << p << "\n" << all;
        const std::string pressed = "nén " + FloatToField(2, force * u.Ff) + ", ";
        EXPECT_EQ(all.substr(at + name.size(), pressed.size()), pressed) << all;
        EXPECT_NEAR(NumberAfter(all.substr(at), ", không kể giằng (đài cứng) chịu nhổ ") / u.Ff, -statics, 0.01) << all;
        ++told;
      }
    }
  EXPECT_EQ(told, 12);
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A square outline of `side` from (x, y) on `layer`, in mm.
CadEntity DrawnBox(const std::string& layer, double x, double y, double side, int color) {
  return test::DrawnOutline(layer, x, y, side, side, color);
}

// A 3 x 3 cap drawn in millimetres: the cap 3150 square, 350 mm piles at
// 1050 mm centres (the middle one drawn in colour 3, the others in 7), a
// 400 mm column at the centre.
CadDocument NinePileDrawing() {
  CadDocument doc;
  doc.AddAsIs(DrawnBox("DAI", 0, 0, 3150, 7));
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) doc.AddAsIs(DrawnBox("COC", 350 + 1050 * i, 350 + 1050 * k, 350, i == 1 && k == 1 ? 3 : 7));
  doc.AddAsIs(DrawnBox("COT", 1375, 1375, 400, 7));
  return doc;
}

// The 3 x 3 cap laid out from the drawing on four tie beams, FZ 300, MY 60,
// in m/T, m/kN, cm/kG and mm/kN. A drawn pile stands on a spring of 9000
// T/m (6000 in another colour), which the model holds in its own units:
// 9000 x 9.80665 = 88259.85 kN/m, 9000 x 1000 / 100 = 90000 kG/cm, 88.26
// kN/mm. The ties' soil and the piles then share the load as in m/T, so
// every unit system gives the same pile forces; and the force the tie share
// names for each pile is what the springs over its 0.35 m head carry.
TEST(TieBeamShare, SweepADrawnLayoutGivesTheSamePileForcesInEveryUnitSystem) {
  std::vector<double> metres_tonnes;
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[1], kUnitSystems[2], kUnitSystems[3]}) {
    SCOPED_TRACE(u.Name);
    Job j;
    PlaceTiedCap(j, u, 4, 1000, {0, 0, 0, 0, 0, 0}, 300, 0, 60);
    j.model.PileTypes[1].Size = float(0.35 * u.Lf);
    std::string message;
    ASSERT_TRUE(ApplyCadPileLayout(j.model, ReadCadPileLayout(NinePileDrawing()), j.f(), message)) << message;
    ASSERT_EQ(j.f().PileCount(), 9u);
    // The drawing's cap and column blocks replace the typed ones; the
    // column's loads stay with its block.
    ASSERT_EQ(j.f().ColumnBlockCount(), 1u);
    j.f().ColumnBlocks[1].BlockHeight = float(1 * u.Lf);
    Load(j.f(), ColumnIn(u, 300, 0, 60));
    EXPECT_NEAR(j.f().Piles[1].Stiffness, 9000 * u.Ff / u.Lf, 1e-4 * 9000 * u.Ff / u.Lf);
    EXPECT_NEAR(j.f().Piles[5].Stiffness, 6000 * u.Ff / u.Lf, 1e-4 * 6000 * u.Ff / u.Lf);
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    // Each pile's force: the springs over its head.
    std::vector<double> heads(10, 0.0);
    for (std::size_t n = 1; n <= j.f().BaseSpringCount(); ++n) {
      const KDKbien& row = j.f().BaseSprings[n];
      if (row.Kind != 1 || row.SpringForces.size() < 2) continue;
      const double x = j.f().MeshX[row.GridX], y = j.f().MeshY[row.GridY];
      for (std::size_t p = 1; p <= 9; ++p)
        if (std::fabs(x - j.f().Piles[p].X) <= (0.175 + 1e-4) * u.Lf &&
            std::fabs(y - j.f().Piles[p].Y) <= (0.175 + 1e-4) * u.Lf)
          heads[p] += row.SpringForces[1][2] / u.Ff;
    }
    const TieBeamLoadShare share = TieBeamLoads(j.model, 1, 1);
    ASSERT_EQ(share.PileForces.size(), 10u);
    for (std::size_t p = 1; p <= 9; ++p) EXPECT_NEAR(share.PileForces[p] / u.Ff, heads[p], 0.01) << p;
    if (metres_tonnes.empty()) {
      metres_tonnes = heads;
      continue;
    }
    for (std::size_t p = 1; p <= 9; ++p) EXPECT_NEAR(heads[p], metres_tonnes[p], 0.005 * metres_tonnes[p] + 0.01) << p;
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// An n x n cap drawn in millimetres: 350 mm piles at 1050 mm centres, 525
// mm from the cap's edges to the outer piles' axes, a 400 mm column at the
// centre.
CadDocument SquareLayoutDrawing(int n) {
  CadDocument doc;
  const double side = (n - 1) * 1050.0 + 2 * 525;
  doc.AddAsIs(DrawnBox("DAI", 0, 0, side, 7));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) doc.AddAsIs(DrawnBox("COC", 350 + 1050 * i, 350 + 1050 * k, 350, 7));
  doc.AddAsIs(DrawnBox("COT", side / 2 - 200, side / 2 - 200, 400, 7));
  return doc;
}

// A cap laid out from a drawing, then run alone: the column's block keeps
// its height (1 m) and its loads, so the piles carry the column and the cap
// and fill. By hand, 3 x 3 piles, FZ 300, MY 60: V = 300 + 3.15^2 x 1.5 x 2
// = 329.77 T; rigid statics put V / 9 + 60 x 1.05 / (6 x 1.05^2) = 36.64 +
// 9.52 = 46.16 T on the heaviest row. Without ties the piles carry all of V
// and near the statics; with four ties on soil the ties take a share, never
// more than all of it. Before, the drawn block had no height nor loads and
// every pile carried 0.000 T with the run "completed".
TEST(DrawnLayoutRun, SweepADrawnCapCarriesItsColumnAndWeightInEveryUnitSystem) {
  struct Case {
    int n, ties, unit;
  };
  const Case cases[] = {{3, 4, 0}, {3, 0, 1}, {2, 0, 0}, {2, 4, 2}, {4, 0, 2}};
  for (const Case& c : cases) {
    const UnitSystem& u = kUnitSystems[c.unit];
    SCOPED_TRACE(std::string(u.Name) + " n " + std::to_string(c.n) + " ties " + std::to_string(c.ties));
    Job j;
    PlaceTiedCap(j, u, c.ties, 1000, {0, 0, 0, 0, 0, 0}, 300, 0, 60);
    j.model.PileTypes[1].Size = float(0.35 * u.Lf);
    j.model.PileTypes[1].CompressionCapacity = float(1000 * u.Ff);
    std::string message;
    ASSERT_TRUE(ApplyCadPileLayout(j.model, ReadCadPileLayout(SquareLayoutDrawing(c.n)), j.f(), message)) << message;
    ASSERT_EQ(j.f().ColumnBlockCount(), 1u);
    EXPECT_NEAR(j.f().ColumnBlocks[1].BlockHeight / u.Lf, 1, 1e-6);
    EXPECT_NEAR(j.f().ColumnBlocks[1].BlockLoads[1][2] / u.Ff, 300, 1e-3);
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    const double side = (c.n - 1) * 1.05 + 2 * 0.525;
    const double v = 300 + side * side * 1.5 * 2;
    double sum_x2 = 0;
    for (int i = 0; i < c.n; ++i) sum_x2 += c.n * std::pow((i - (c.n - 1) / 2.0) * 1.05, 2);
    const double heaviest = v / (c.n * c.n) + 60 * (c.n - 1) / 2.0 * 1.05 / sum_x2;
    std::vector<double> heads(c.n * c.n + 1, 0.0);
    for (std::size_t n = 1; n <= j.f().BaseSpringCount(); ++n) {
      const KDKbien& row = j.f().BaseSprings[n];
      if (row.Kind != 1 || row.SpringForces.size() < 2) continue;
      const double x = j.f().MeshX[row.GridX], y = j.f().MeshY[row.GridY];
      for (std::size_t p = 1; p < heads.size(); ++p)
        if (std::fabs(x - j.f().Piles[p].X) <= (0.175 + 1e-4) * u.Lf &&
            std::fabs(y - j.f().Piles[p].Y) <= (0.175 + 1e-4) * u.Lf)
          heads[p] += row.SpringForces[1][2] / u.Ff;
    }
    double sum = 0, most = 0;
    for (std::size_t p = 1; p < heads.size(); ++p) {
      sum += heads[p];
      most = std::max(most, heads[p]);
    }
    if (c.ties == 0) {
      EXPECT_NEAR(sum, v, 0.01 * v);
      EXPECT_NEAR(most, heaviest, 0.1 * heaviest);
    } else {
      EXPECT_LE(sum, v + 0.01);
      EXPECT_GT(sum, 0.5 * v);
      EXPECT_LE(most, heaviest + 0.01);
    }
    EXPECT_GT(j.f().PileForceMax[1] / u.Ff, 0.5 * v / (c.n * c.n));
  }
}

// The same drawn layouts under the portal analysed with the frame: each of
// its two columns stands on a cap of 2 x 2 piles drawn 2.1 m square, its
// drawn column keeping the block of the cap it replaces. By statics the
// springs of both caps carry the frame's DEAD + LIVE, 20 T on the frame,
// 2.6 T of its weight and 10 T of LIVE, with the two caps and their fill,
// 1.5 m deep at 2 T/m3: 32.6 + 2 x 2.1^2 x 1.5 x 2 = 59.06 T in every slot,
// in m/T, cm/kG and mm/kN.
TEST(DrawnLayoutRun, SweepDrawnCapsUnderTheFrameCarryTheFrameAndTheirWeight) {
  for (const UnitSystem& u : {kUnitSystems[0], kUnitSystems[2], kUnitSystems[3]}) {
    SCOPED_TRACE(u.Name);
    Job j;
    const char* length = u.Lf == 1 ? "M" : u.Lf == 100 ? "CM" : "MM";
    const char* force = u.Ff == 1 ? "TON" : u.Ff == 1000 ? "KGF" : "KN";
    OpenPortalWithFootings(j, u, length, force);
    j.model.FoundationIterations = 3;
    PlaceFourPileCapsUnderThePortal(j, u);
    for (std::size_t i = 1; i <= 2; ++i) {
      std::string message;
      ASSERT_TRUE(ApplyCadPileLayout(j.model, ReadCadPileLayout(SquareLayoutDrawing(2)), j.model.Foundations[i],
                                     message))
          << message;
      ASSERT_EQ(j.model.Foundations[i].PileCount(), 4u);
      EXPECT_NEAR(j.model.Foundations[i].PlanSizeX / u.Lf, 2.1, 1e-6);
    }
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    const FoundationAnalysisOutcome out = RunFoundationAnalysis(j.model, true, Engine, Tables());
    ASSERT_TRUE(out.Completed) << progress.lines[3];
    const double load = 20 + 2.6 + 10 + 2 * 2.1 * 2.1 * 1.5 * 2;
    for (int s = 1; s <= kFoundationSlots; ++s)
      EXPECT_NEAR((SpringSum(j.model.Foundations[1], s) + SpringSum(j.model.Foundations[2], s)) / u.Ff, load,
                  1e-3 * load)
          << s;
  }
}

// A drawing without a column cannot take the place of a column that
// carries loads: refused naming the joint, the foundation unchanged; and a
// foundation whose column's loads no block carries (as a drawn layout left
// them before) is refused by the run, not "completed" with nothing carried.
TEST(DrawnLayoutRun, AColumnLeftWithoutAPlaceOrAHeightIsRefused) {
  Job j;
  PlaceTiedCap(j, kMetresTonnes, 0, 1000, {0, 0, 0, 0, 0, 0}, 300, 0, 60);
  CadDocument doc;
  doc.AddAsIs(DrawnBox("DAI", 0, 0, 2100, 7));
  for (double x : {350.0, 1400.0})
    for (double y : {350.0, 1400.0}) doc.AddAsIs(DrawnBox("COC", x, y, 350, 7));
  const KMong before = j.f();
  std::string message;
  EXPECT_FALSE(ApplyCadPileLayout(j.model, ReadCadPileLayout(doc), j.f(), message));
  EXPECT_NE(message.find("COT"), std::string::npos) << message;
  EXPECT_NE(message.find("nút " + std::to_string(j.model.Nodes[j.f().Joint].Number)), std::string::npos) << message;
  EXPECT_EQ(j.f().PileCount(), before.PileCount());
  EXPECT_EQ(j.f().ColumnBlockCount(), 1u);

  j.f().ColumnBlocks[1].BlockLoads = SlotRows{};
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  const auto out = RunFoundationAnalysis(j.model, false, Engine, Tables());
  EXPECT_FALSE(out.Completed);
  EXPECT_NE(out.Fault.find("không mang tải trọng chân cột"), std::string::npos) << out.Fault;
  ASSERT_EQ(out.Failed.size(), 1u);
  EXPECT_EQ(out.Failed[0], 1u);
}

}  // namespace
}  // namespace zeb
