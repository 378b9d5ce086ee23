// The soil-foundation analysis of models in every unit system the program
// reads: the piles' forces, the files and reports it writes and the frame's
// joints, each turned into metres and tonnes by hand, are those of the model
// in metres and tonnes.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/foundation_model_files.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "foundation/analysis/tests/engine_test_util.h"

namespace zeb {
namespace {

using namespace foundationtest;

// The cap of FourPileCap under a centred column, in each unit system: the
// 12 T of cap and fill (2 x 2 x 1.5 m at 2 T/m3) enter in the model's units,
// so 100 T gives (100 + 12) / 4 = 28 T a pile, and a 1000 kN column in m
// and kN (1000 / 9.80665 = 101.97 T) gives (101.97 + 12) / 4 = 28.49 T =
// 279.4 kN a pile, not the 253 kN of 12 kN of weight. The report names the
// model's units and holds its numbers in them.
TEST(AnalysisRun, EveryUnitSystemGivesThePileForcesOfStatics) {
  for (const UnitSystem& u : kUnitSystems) {
    SCOPED_TRACE(u.Name);
    // A 1000 kN column in m and kN, 100 T in the others.
    const double n = u.Force == kForceKn ? 1000 / 9.80665 : 100;
    Job j;
    PlaceIn(j, u);
    j.model.FoundationIterations = 1;
    KMong f = FourPileCapIn(u, 28);
    Load(f, ColumnIn(u, n, 0, 0));
    j.model.Foundations = {KMong{}, f};
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    EXPECT_EQ(progress.lines[1], kDone);
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    const double due = (n + 2.0 * 2.0 * 1.5 * 2.0) / 4;  // T
    if (u.Force == kForceKn) {
      EXPECT_NEAR(due * u.Ff, 279.4, 0.05);
    }
    for (double force : SortedPileForces(j.f(), u)) EXPECT_NEAR(force, due, 0.005 * due);
    // What the run leaves in the model is in the model's units: the cap's
    // mesh spans its plan, the piles' forces and the data stay as given.
    const KMong& cap = j.f();
    EXPECT_NEAR(cap.MeshX[cap.MeshXCount()] - cap.MeshX[1], 2 * u.Lf, 1e-4 * u.Lf);
    EXPECT_EQ(cap.PlanSizeX, f.PlanSizeX);
    EXPECT_EQ(cap.ReactionRows[1][2], f.ReactionRows[1][2]);
    EXPECT_EQ(j.model.Boreholes[1].Layers[1].Modulus, float(800 * u.Ff / (u.Lf * u.Lf)));
    ASSERT_EQ(cap.PileForceMax.size(), 5u);
    for (std::size_t p = 1; p <= 4; ++p) EXPECT_NEAR(cap.PileForceMax[p] / u.Ff, due, 0.005 * due);
    std::string report;
    ASSERT_TRUE(ReadFileText(FoundationAnalysisReportPath(j.model.ModelPath), report));
    const std::string length = u.Length == kLengthM    ? "m"
                               : u.Length == kLengthCm ? "cm"
                               : u.Length == kLengthMm ? "mm"
                                                       : "in";
    const std::string force = u.Force == kForceT    ? "T"
                              : u.Force == kForceKn ? "kN"
                              : u.Force == kForceKg ? "kG"
                              : u.Force == kForceN  ? "N"
                              : u.Force == kForceG  ? "G"
                                                    : "kip";
    EXPECT_NE(report.find("1. Mo men song song X: x (" + length + "), M (" + force + "." + length + ")"),
              std::string::npos) << report;
    EXPECT_NE(report.find("4. Ung suat dat nen duoi day dai lon nhat va nho nhat (" + force + "/" + length + "2)"),
              std::string::npos);
    // Every number of the report stands apart from the next, however
    // many digits the units give it (28 T a pile is 274586 N, 28000000 G):
    // each data line splits at its blanks into its two values, a pile's
    // line into its number and four forces; the piles' largest forces are
    // those of statics.
    bool piles = false;
    int pileLines = 0;
    for (const std::string& line : FileLines(FoundationAnalysisReportPath(j.model.ModelPath))) {
      if (line.find("suc chiu nho (" + force + ")") != std::string::npos) piles = true;
      if (line.rfind("5. ", 0) == 0) piles = false;
      if (line.empty() || std::isalpha(static_cast<unsigned char>(line.front())) ||
          line.find_first_not_of(" 0123456789.-") != std::string::npos)
        continue;
      std::istringstream fields(line);
      std::vector<std::string> values;
      for (std::string v; fields >> v;) values.push_back(v);
      ASSERT_EQ(values.size(), piles ? 5u : 2u) << line;
      for (const std::string& v : values)
        EXPECT_EQ(std::count(v.begin(), v.end(), '.'), v == values[0] && piles ? 0 : 1) << line;
      if (piles) {
        ++pileLines;
        EXPECT_EQ(values[0], std::to_string(pileLines)) << line;
        EXPECT_NEAR(std::stod(values[1]) / u.Ff, due, 0.005 * due) << line;
      }
    }
    EXPECT_EQ(pileLines, 4);
  }
}

// Every unit system under loads of both signs, with piles pulled and all of
// them pulled, in one pass and in three: the piles' forces, turned into T by
// hand, are those of the model in metres and tonnes, and the stiff cap's meet
// rigid-cap statics (FourPileStatics), the pulled piles included.
TEST(AnalysisRun, EveryUnitSystemLoadAndPassGivesTheForcesOfMetresAndTonnes) {
  const struct {
    double n, mx, my;
  } loads[] = {{100, 0, 0},    {100, 0, 80},  {100, 0, -80}, {100, 60, -40},
               {100, -60, 40}, {20, 0, 50},   {20, -50, 0},  {-40, 0, 0}};
  for (int passes : {1, 3})
    for (const auto& load : loads) {
      SCOPED_TRACE(testing::Message() << passes << " passes, N " << load.n << " Mx " << load.mx << " My " << load.my);
      const std::vector<double> statics = FourPileStatics(load.n, load.mx, load.my);
      const double scale = std::max(std::fabs(statics.front()), std::fabs(statics.back()));
      std::vector<double> reference;
      for (const UnitSystem& u : kUnitSystems) {
        SCOPED_TRACE(u.Name);
        Job j;
        PlaceIn(j, u);
        j.model.FoundationIterations = passes;
        KMong f = FourPileCapIn(u, 28);
        Load(f, ColumnIn(u, load.n, load.mx, load.my));
        j.model.Foundations = {KMong{}, f};
        ScopedProgressRecorder progress;
        ScopedNoticeRecorder notices;
        ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
        const std::vector<double> forces = SortedPileForces(j.f(), u);
        ASSERT_EQ(forces.size(), 4u);
        // The first pass sets the springs of every pile alike; later ones
        // from each pile's settlement in the group, so its statics are
        // those of the cap on the springs it was given.
        if (passes == 1) {
          for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(forces[k], statics[k], 0.005 * scale) << k;
        }
        const std::map<int, double> rigid =
            RigidCapPileForces(j.f(), u, load.n + 2.0 * 2.0 * 1.5 * 2.0, load.mx, load.my);
        for (const auto& [pile, force] : PileForces(j.f(), 1))
          EXPECT_NEAR(force / u.Ff, rigid.at(pile), 0.005 * scale) << "pile " << pile;
        if (u.Length == kLengthM && u.Force == kForceT) {
          reference = forces;
        } else {
          ASSERT_EQ(reference.size(), 4u);
          for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(forces[k], reference[k], 1e-4 * scale) << k;
        }
      }
    }
}

// A pile pulled beyond its uplift capacity is told in the model's units:
// FZ 100 T and MY 120 T.m on FourPileCap pull two piles by (100 + 12) / 4 -
// 120 x 0.6 / (4 x 0.6^2) = -22 T, beyond a given uplift capacity of 10 T
// (in kN 98.07 against 215.7, in kG 10000 against 22000).
TEST(AnalysisRun, APileBeyondItsCapacityIsToldInTheModelsUnits) {
  for (const UnitSystem& u : kUnitSystems) {
    SCOPED_TRACE(u.Name);
    Job j;
    PlaceIn(j, u);
    j.model.FoundationIterations = 1;
    j.model.PileTypes[1].CapacityMethod = 5;  // given
    j.model.PileTypes[1].CompressionCapacity = float(100 * u.Ff);
    j.model.PileTypes[1].UpliftCapacity = float(10 * u.Ff);
    KMong f = FourPileCapIn(u, 28);
    Load(f, ColumnIn(u, 100, 0, 120));
    j.model.Foundations = {KMong{}, f};
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    ASSERT_EQ(notices.notices.size(), 1u);
    const std::string& told = notices.notices[0];
    EXPECT_NE(told.find("sức chịu nhổ " + FloatToField(2, float(10 * u.Ff)) + ":"), std::string::npos) << told;
    // Pile 3 at (0.6, -0.6) is one of the two pulled, on the side MY lifts.
    const std::size_t pull = told.find("cọc 3: chịu nhổ ");
    ASSERT_NE(pull, std::string::npos) << told;
    const double pulled = std::stod(told.substr(pull + std::string("cọc 3: chịu nhổ ").size()));
    // Within 0.5 % of the largest pile's force, 28 + 50 = 78 T, as the
    // stiff but not rigid cap gives it.
    EXPECT_NEAR(pulled / u.Ff, 22, 0.005 * 78);
  }
}

// The pile iteration files are written in the model's units: the 2nd and
// 3rd passes' files of FourPileCap under FZ 100 T and MY 50 T.m in m and kN
// and in cm and T, each column turned into metres and tonnes by hand (UZ
// force / length, settlement, displacement and area lengths, force), are
// those of metres and tonnes to the digits written.
TEST(AnalysisRun, PileIterationFilesAreInTheModelsUnits) {
  const UnitSystem systems[] = {kMetresTonnes,
                                {kLengthM, kForceKn, 1, 9.80665, "m kN"},
                                {kLengthCm, kForceT, 100, 1, "cm T"},
                                // Areas of 100000 mm2 and forces of 70000 N
                                // are wider than their 10 characters.
                                {kLengthMm, kForceN, 1000, 9806.65, "mm N"},
                                {kLengthCm, kForceG, 100, 1e6, "cm G"}};
  std::map<int, std::vector<std::vector<double>>> reference;  // by pass
  for (const UnitSystem& u : systems) {
    SCOPED_TRACE(u.Name);
    Job j;
    PlaceIn(j, u);
    j.model.FoundationIterations = 3;
    j.model.FoundationTolerance = 1e-6f;  // three passes whatever
    KMong f = FourPileCapIn(u, 28);
    Load(f, ColumnIn(u, 100, 0, 50));
    j.model.Foundations = {KMong{}, f};
    ScopedProgressRecorder progress;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
    for (int pass : {2, 3}) {
      const std::vector<std::string> lines = FileLines(PileIterationFilePath(j.model.ModelPath, pass));
      ASSERT_FALSE(lines.empty()) << pass;
      std::vector<std::vector<double>> rows;
      for (const std::string& line : lines) {
        // The rows of the springs; the run's marks and pile forces follow
        // them, each naming its foundation.
        if (line.rfind("Mong ", 0) == 0) continue;
        std::istringstream in(line);
        std::vector<double> v;
        for (double x; in >> x;) v.push_back(x);
        ASSERT_EQ(v.size(), 6u) << line;
        v[1] *= u.Lf / u.Ff;      // UZ
        v[2] /= u.Lf;             // settlement
        v[3] /= u.Lf;             // displacement
        v[4] /= u.Lf * u.Lf;      // area
        v[5] /= u.Ff;             // force
        rows.push_back(v);
      }
      if (u.Length == kLengthM && u.Force == kForceT) {
        reference[pass] = rows;
        continue;
      }
      const std::vector<std::vector<double>>& want = reference[pass];
      ASSERT_EQ(rows.size(), want.size());
      // Half the last digit written, in metres and tonnes and in this
      // file's units turned into them.
      const double printed[6] = {0, 5e-4, 5e-6, 5e-6, 5e-6, 5e-6};
      const double here[6] = {0, 5e-4 * u.Lf / u.Ff, 5e-6 / u.Lf, 5e-6 / u.Lf, 5e-6 / (u.Lf * u.Lf), 5e-6 / u.Ff};
      for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 1; c < 6; ++c)
          EXPECT_NEAR(rows[r][c], want[r][c], 1e-4 * std::fabs(want[r][c]) + printed[c] + here[c])
              << "pass " << pass << " row " << r << " column " << c;
    }
  }
}

// What a run leaves, turned into metres and tonnes by hand: per slot-1
// spring its force (T), vertical displacement and settlement (m) and
// stiffness (T/m), the cap's section moments and the tie beams' (T.m).
std::vector<double> ResultsInMetresAndTonnes(const KMong& f, const UnitSystem& u) {
  std::vector<double> v;
  auto springs = [&](const std::vector<KDKbien>& rows) {
    for (std::size_t n = 1; n < rows.size(); ++n) {
      const KDKbien& row = rows[n];
      if (row.Kind != 1) continue;
      v.push_back(row.Dof[2] * u.Lf / u.Ff);
      if (row.SpringForces.size() > 1) v.push_back(row.SpringForces[1][2] / u.Ff);
      if (row.Displacements.size() > 1) v.push_back(row.Displacements[1][2] / u.Lf);
      if (row.Settlements.size() > 1) v.push_back(row.Settlements[1] / u.Lf);
    }
  };
  springs(f.BaseSprings);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t) {
    springs(f.TieBeamModels[t].Conditions);
    for (std::size_t k = 1; f.TieBeamModels[t].Moments.size() > 1 && k < f.TieBeamModels[t].Moments[1].size(); ++k)
      v.push_back(f.TieBeamModels[t].Moments[1][k] / (u.Ff * u.Lf));
  }
  for (const auto* moments : {&f.MomentsX, &f.MomentsY})
    for (std::size_t k = 1; moments->size() > 1 && k < (*moments)[1].size(); ++k)
      v.push_back((*moments)[1][k] / (u.Ff * u.Lf));
  return v;
}

// A cap with a tie beam, and a pad footing on its soil with a subgrade
// modulus under it, in every unit system: every spring's stiffness, force,
// displacement and settlement and every section moment, turned into metres
// and tonnes, are those of the model in metres and tonnes, and the springs
// carry the column with the 12 T of cap and fill (2 x 2 x 1.5 m at 2 T/m3):
// 112 T under the tied cap's 100 T, 92 T under the footing's 80 T.
TEST(AnalysisRun, TiedCapsAndFootingsGiveTheSameResultsInEveryUnitSystem) {
  for (bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "pad footing" : "tied cap");
    std::vector<double> reference;
    for (const UnitSystem& u : kUnitSystems) {
      SCOPED_TRACE(u.Name);
      Job j;
      if (!pad) {
        Model tied = TieBeamModel(0, 0, {{float(5 * u.Lf), 0}}, float(1 * u.Lf));
        j.model.Nodes = tied.Nodes;
        j.model.Elements = tied.Elements;
        j.model.Elements[1].Sections[1].Width = float(0.3 * u.Lf);
        j.model.Elements[1].Sections[1].Depth = float(0.5 * u.Lf);
        j.model.Elements[1].ConcreteGrade = 4;
        j.model.TieBeams = tied.TieBeams;
        j.model.TieBeams[1].SubgradeModulus = float(100 * u.Ff / (u.Lf * u.Lf * u.Lf));
        j.model.TieBeams[1].EndConditions.Dof = {1, 1, 0, 0, 0, 0};
      }
      PlaceIn(j, u);
      j.model.FoundationIterations = 3;
      KMong f;
      if (pad) {
        f = Pad(float(2 * u.Lf), float(2 * u.Lf), float(0.6 * u.Lf));
        f.Depth = float(1.5 * u.Lf);
        f.SubgradeModulus = float(100 * u.Ff / (u.Lf * u.Lf * u.Lf));
        f.ColumnBlocks[1] = Block(0, 0, float(0.4 * u.Lf), float(0.4 * u.Lf), float(1 * u.Lf));
      } else {
        f = FourPileCapIn(u, 25);
      }
      const double n = pad ? 80 : 100;
      ForceRow column = ColumnIn(u, n, pad ? 1 : 3, pad ? 2 : 4);
      column[0] = float((pad ? 0.5 : 1) * u.Ff);
      column[1] = float((pad ? 0.3 : 0.5) * u.Ff);
      Load(f, column);
      j.model.Foundations = {KMong{}, f};
      ScopedProgressRecorder progress;
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(RunFoundationAnalysis(j.model, false, Engine, Tables()).Completed) << progress.lines[3];
      if (pad) {
        EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
      } else {
        // The soil under the tie beam takes a share of the load off the
        // piles, the same share in every unit system, and the run says so.
        ASSERT_EQ(notices.notices.size(), 1u);
        EXPECT_NE(notices.notices[0].find("nền dưới giằng chịu"), std::string::npos) << notices.notices[0];
        const TieBeamLoadShare share = TieBeamLoads(j.model, 1, 1);
        EXPECT_NEAR(share.Load / u.Ff, 112, 1e-3 * 112);
        EXPECT_NE(notices.notices[0].find(FloatToField(1, 100 * share.UnderTies / share.Load) + "% tải trọng"),
                  std::string::npos)
            << notices.notices[0];
      }
      EXPECT_EQ(j.f().TieBeamModelCount(), pad ? 0u : 1u);
      // The model's own data are as they were given.
      if (!pad) {
        EXPECT_EQ(j.model.Nodes[2].X, float(5 * u.Lf));
        EXPECT_EQ(j.model.Elements[1].Sections[1].Width, float(0.3 * u.Lf));
        EXPECT_EQ(j.model.TieBeams[1].SubgradeModulus, float(100 * u.Ff / (u.Lf * u.Lf * u.Lf)));
      }
      EXPECT_EQ(j.model.PileTypes[1].Size, float(0.3 * u.Lf));
      EXPECT_EQ(j.model.Boreholes[1].Layers[2].UnitWeight, float(1.9f * u.Ff / (u.Lf * u.Lf * u.Lf)));
      EXPECT_EQ(j.f().Depth, float(1.5 * u.Lf));
      EXPECT_EQ(j.f().SubgradeModulus, f.SubgradeModulus);
      EXPECT_EQ(j.f().ColumnBlocks[1].BlockLoads[1], f.ColumnBlocks[1].BlockLoads[1]);
      EXPECT_EQ(j.model.LengthUnit, u.Length);
      EXPECT_EQ(j.model.ForceUnit, u.Force);
      for (int s = 1; s <= kFoundationSlots; ++s) EXPECT_NEAR(SpringSum(j.f(), s) / u.Ff, n + 12, 1e-3) << s;
      const std::vector<double> results = ResultsInMetresAndTonnes(j.f(), u);
      if (u.Length == kLengthM && u.Force == kForceT) {
        reference = results;
        ASSERT_GT(reference.size(), 40u);
        continue;
      }
      ASSERT_EQ(results.size(), reference.size());
      for (std::size_t k = 0; k < results.size(); ++k)
        EXPECT_NEAR(results[k], reference[k], 1e-4 * std::fabs(reference[k]) + 1e-6) << k;
    }
  }
}

// The portal on its footings with the frame in each unit system its text
// may give: the frame file's joints are in its units, the footings' nodes
// placed from them, and the springs carry the 47.96 T of metres and tonnes
// (turned by hand) in every slot, each footing its own share: the frame's
// 20 + 2.6 T, LIVE's 10 T and the footings with their fill, 2 x 1.6 x 1.6 x
// 1.5 x 2 T/m3 = 15.36 T (that weight in the file's units, 2 T/m3 turned:
// 19.6133 kN/m3, 0.002 kG/cm3, 1.96133e-5 N/mm3, 0.0001249 kip/in3).
TEST(AnalysisRun, PortalWithTheFrameGivesTheSameSpringsInEveryUnitSystem) {
  const struct {
    UnitSystem u;
    const char* length;
    const char* force;
  } systems[] = {{kMetresTonnes, "M", "TON"},
                 {{kLengthM, kForceKn, 1, 9.80665, "m kN"}, "M", "KN"},
                 {{kLengthCm, kForceKg, 100, 1000, "cm kG"}, "CM", "KGF"},
                 {{kLengthMm, kForceN, 1000, 9806.65, "mm N"}, "MM", "N"},
                 {{kLengthInch, kForceKip, 1 / 0.0254, 9.80665 / 4.448, "in kip"}, "IN", "KIP"}};
  std::array<double, 3> reference{};
  for (const auto& s : systems) {
    SCOPED_TRACE(s.u.Name);
    Job j;
    OpenPortalWithFootings(j, s.u, s.length, s.force);
    ASSERT_EQ(j.model.LengthUnit, s.u.Length);
    ASSERT_EQ(j.model.ForceUnit, s.u.Force);
    j.model.FoundationIterations = 2;
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    const std::array<double, 3> sums = {SpringSum(j.f(1), 1) / s.u.Ff, SpringSum(j.f(2), 1) / s.u.Ff,
                                        (SpringSum(j.f(1), 7) + SpringSum(j.f(2), 7)) / s.u.Ff};
    EXPECT_NEAR(sums[0] + sums[1], 47.96, 1e-3 * 47.96);
    EXPECT_NEAR(sums[2], 47.96, 1e-3 * 47.96);
    if (s.u.Length == kLengthM && s.u.Force == kForceT) reference = sums;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(sums[k], reference[k], 1e-4 * 40.55) << k;
  }
}

// The project file may give other units than the model file's SYSTEM line;
// the joints are as the file writes them, in its units, and so is the frame
// the engine gets. Each footing's nodes lie under its own joint there: the
// portal's joints 1 and 3 at x = 0 and 4 m, each footing 1.6 x 1.6 x 0.6 m
// 1.5 m deep below its joint, its top 1.5 - 0.6 = 0.9 m below it (in the
// file's units, as the file's factor gives them), and the springs carry the 47.96 T of metres and tonnes (the
// frame's 32.6 T and the footings with their fill, 15.36 T), in the
// project's units.
TEST(AnalysisRun, WithTheFrameEachFootingLiesUnderItsJointWhateverUnitsTheProjectGives) {
  const struct {
    UnitSystem project;
    const char* length;
    const char* force;
    double fileLf, fileFf;  // the file's length and force units in a metre, a tonne
  } cases[] = {{kMetresTonnes, "MM", "N", 1000, 9806.65},
               {{kLengthMm, kForceKn, 1000, 9.80665, "mm kN"}, "M", "TON", 1, 1},
               {{kLengthCm, kForceKg, 100, 1000, "cm kG"}, "M", "KN", 1, 9.80665},
               {kMetresTonnes, "CM", "KGF", 100, 1000},
               // A SYSTEM line that names no units: the file is in the
               // project's.
               {{kLengthMm, kForceN, 1000, 9806.65, "mm N"}, "", "", 1000, 9806.65},
               {{kLengthCm, kForceKg, 100, 1000, "cm kG"}, "", "", 100, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.project.Name << " over " << c.length << " " << c.force);
    Job j;
    const fs::path path = j.dir.path() / "FRAMES.S2K";
    ASSERT_TRUE(WriteFileReplacing(path, PortalText(c.length, c.force, c.fileLf, c.fileFf)));
    // The project's units, read before the model file as the opening does.
    j.model.LengthUnit = c.project.Length;
    j.model.ForceUnit = c.project.Force;
    OpenPortalWithFootings(j, c.project, nullptr, nullptr);
    ASSERT_EQ(j.model.LengthUnit, c.project.Length);
    j.model.FoundationIterations = 2;
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    ASSERT_TRUE(RunFoundationAnalysis(j.model, true, Engine, Tables()).Completed) << progress.lines[3];
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    // The nodes the frame model adds: each within a footing, hanging from
    // joint 1 at x = 0 or joint 3 at x = 4 m, in the file's units.
    const double half = 0.8 * c.fileLf, depth = 1.5 * c.fileLf, top = 0.9 * c.fileLf, tol = 1e-6 * c.fileLf;
    std::vector<std::string> lines = FileLines(FrameFoundationModelPath(j.model));
    const auto joint = std::find(lines.begin(), lines.end(), "JOINT");
    ASSERT_NE(joint, lines.end());
    int added = 0;
    double reach = 0;  // the farthest node from its joint along X: the cap's edge
    for (auto it = joint + 1; it != lines.end() && *it != "RESTRAINT"; ++it) {
      std::istringstream in(*it);
      int number = 0;
      if (!(in >> number) || number <= 4) continue;  // the frame's own
      double x = 0, y = 0, z = 0;
      ASSERT_TRUE(ParseSingle(WordAfterKey("X=", *it), x) && ParseSingle(WordAfterKey("Y=", *it), y) &&
                  ParseSingle(WordAfterKey("Z=", *it), z)) << *it;
      const double centre = x < 2 * c.fileLf ? 0 : 4 * c.fileLf;
      EXPECT_LE(std::fabs(x - centre), half + tol) << *it;
      EXPECT_LE(std::fabs(y), half + tol) << *it;
      EXPECT_TRUE(z <= -top + tol && z >= -depth - tol) << *it;
      reach = std::max(reach, std::fabs(x - centre));
      ++added;
    }
    EXPECT_GT(added, 0);
    EXPECT_NEAR(reach, half, tol);
    const double sum = (SpringSum(j.f(1), 1) + SpringSum(j.f(2), 1)) / c.project.Ff;
    EXPECT_NEAR(sum, 47.96, 1e-3 * 47.96);
  }
}

}  // namespace
}  // namespace zeb
