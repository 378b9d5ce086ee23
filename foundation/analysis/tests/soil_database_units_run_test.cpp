// The soil-foundation analysis of a model whose soil and pile types come
// from a soil and pile database saved beside a model in another unit
// system: the piles are weighed against the typed capacity in the model's
// own units, in the run's notice and in the .nlm.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_run.h"
#include "foundation/analysis/tests/analysis_run_fixture.h"
#include "project/access_export.h"
#include "project/soil_pile_database.h"

namespace zeb {
namespace {

using namespace foundationtest;

EngineeringTables Names() {
  EngineeringTables t = Tables();
  t.GradeNames5574 = {"", "150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"};
  t.RebarGroupNames = {"", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
  return t;
}

// Saves, beside `modelPath`, the database of a model in units `u`: the
// fixture's soil and a 0.3 m pile 12 m long whose capacities are typed,
// `compression` T (25 T unless given) and 10 T in uplift, each in u's own
// numbers.
void SaveIn(const UnitSystem& u, const std::string& modelPath, const EngineeringTables& names,
            double compression = 25) {
  Job writer;
  PlaceIn(writer, u);
  writer.model.ModelPath = modelPath;
  writer.model.Boreholes[1].Name = "HK1";
  Kcoc& pile = writer.model.PileTypes[1];
  pile.Name = "C30";
  pile.CapacityMethod = 5;  // "Nhập"
  pile.SteelGroup = 2;
  pile.Installation = 1;
  pile.BarCount = 4;
  pile.BarDiameter = 16;
  pile.CompressionCapacity = float(compression * u.Ff);
  pile.UpliftCapacity = float(10 * u.Ff);
  std::filesystem::remove(SoilPileDatabasePathFor(modelPath));
  ScopedNoticeRecorder quiet;
  ASSERT_TRUE(SaveSoilPileDatabase(writer.model, std::filesystem::path(ZEB_SOURCE_DIR) / "template", names));
}

// Reads the soil and the piles of the database beside j's model, as the
// analysis does before a run, which tells nothing of units that agree.
void ReadBeside(Job& j, const EngineeringTables& names) {
  ScopedNoticeRecorder reading;
  const std::filesystem::path database = SoilPileDatabaseToRead(j.model.ModelPath);
  ASSERT_TRUE(ReadSoilLayers(j.model, database));
  ASSERT_TRUE(ReadPiles(j.model, database, names));
  EXPECT_TRUE(reading.notices.empty()) << reading.notices.front();
}

// Every unit system the program reads a model in, beside a database saved
// in m/T, cm/kG, m/kN or mm/kN: the cap of four piles under 100 T presses
// each with (100 + 2 x 2 x 1.5 x 2) / 4 = 28 T, beyond the 25 T typed
// (245.17 kN, 25000 kG, 55.12 kip); each pile is named with 25 T in the
// model's units, and the .nlm lists its forces beside 25 T and 10 T so
// given.
TEST(AnalysisRun, ASoilDatabaseFromAnotherUnitSystemWeighsThePilesInTheModelsUnits) {
  const EngineeringTables names = Names();
  const UnitSystem saved[] = {kUnitSystems[0], kUnitSystems[2], kUnitSystems[1], kUnitSystems[3]};
  int runs = 0;
  for (const UnitSystem& s : saved)
    for (const UnitSystem& u : kUnitSystems) {
      SCOPED_TRACE(std::string(s.Name) + " database beside a " + u.Name + " model");
      Job j;
      PlaceIn(j, u);
      SaveIn(s, j.model.ModelPath, names);
      j.model.FoundationIterations = 1;
      ASSERT_NO_FATAL_FAILURE(ReadBeside(j, names));
      ASSERT_EQ(j.model.PileTypeCount(), 1u);
      const Kcoc& pile = j.model.PileTypes[1];
      EXPECT_NEAR(pile.CompressionCapacity, 25 * u.Ff, 2e-6 * 25 * u.Ff);
      EXPECT_NEAR(pile.UpliftCapacity, 10 * u.Ff, 2e-6 * 10 * u.Ff);
      EXPECT_NEAR(pile.Length, 12 * u.Lf, 2e-6 * 12 * u.Lf);
      EXPECT_NEAR(j.model.Boreholes[1].Layers[2].Thickness, 30 * u.Lf, 2e-6 * 30 * u.Lf);
      KMong f = FourPileCapIn(u, 28);
      Load(f, ColumnIn(u, 100, 0, 0));
      j.model.Foundations = {KMong{}, f};
      const RunRead run = RunAndRead(j, false);
      ASSERT_TRUE(run.completed) << run.stopped;
      ASSERT_FALSE(run.report.empty());
      const std::string &told = run.told, &report = run.report;
      for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(j.f().PileForceMax[p] / u.Ff, 28, 0.005 * 28);
        EXPECT_NE(told.find("Móng 1, cọc " + std::to_string(p) + ": chịu nén " +
                            FloatToField(2, j.f().PileForceMax[p]) + " lớn hơn sức chịu nén " +
                            FloatToField(2, 25 * u.Ff) + "."),
                  std::string::npos)
            << told;
        const std::string line = "\r\n" + PadLeft(std::to_string(p), 5) +
                                 PadLeft(" " + FloatToField(3, j.f().PileForceMax[p]), 10) +
                                 PadLeft(" " + FloatToField(3, j.f().PileForceMin[p]), 10) +
                                 PadLeft(" " + FloatToField(3, pile.CompressionCapacity), 10) +
                                 PadLeft(" " + FloatToField(3, pile.UpliftCapacity), 10) + "\r\n";
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
      }
      ++runs;
    }
  EXPECT_EQ(runs, 28);
}

// The run with the frame: the portal read from its SAP2000 file in m/T and
// in cm/kG, on two four-pile caps, beside a database saved in each of m/T,
// cm/kG, m/kN and mm/kN whose pile's compression is typed as 3 T (29.42 kN,
// 3000 kG). Each cap's piles carry at least the 2 x 2 x 1.5 x 2 = 12 T of
// cap and fill, 3 T a pile on average, and the column presses them more:
// its most pressed pile is beyond 3 T. Every pile beyond is named with 3 T
// in the model's units, and the run's .nlm lists every pile's forces beside
// 3 T and 10 T so given, marking those beyond.
TEST(AnalysisRun, WithTheFrameASoilDatabaseFromAnotherUnitSystemWeighsThePilesInTheModelsUnits) {
  const EngineeringTables names = Names();
  const UnitSystem saved[] = {kUnitSystems[0], kUnitSystems[2], kUnitSystems[1], kUnitSystems[3]};
  int runs = 0;
  for (const UnitSystem& s : saved)
    for (const UnitSystem& u : {kMetresTonnes, kUnitSystems[2]}) {
      SCOPED_TRACE(std::string(s.Name) + " database beside a " + u.Name + " portal");
      Job j;
      OpenPortalWithFootings(j, u, u.Length == kLengthM ? "M" : "CM", u.Force == kForceT ? "TON" : "KGF");
      SaveIn(s, j.model.ModelPath, names, 3);
      j.model.FoundationIterations = 1;
      ASSERT_NO_FATAL_FAILURE(ReadBeside(j, names));
      const Kcoc& pile = j.model.PileTypes[1];
      EXPECT_NEAR(pile.CompressionCapacity, 3 * u.Ff, 2e-6 * 3 * u.Ff);
      EXPECT_NEAR(pile.UpliftCapacity, 10 * u.Ff, 2e-6 * 10 * u.Ff);
      PlaceFourPileCapsUnderThePortal(j, u);
      const RunRead run = RunAndRead(j, true);
      ASSERT_TRUE(run.completed) << run.stopped;
      ASSERT_FALSE(run.report.empty());
      const std::string &told = run.told, &report = run.report;
      for (int i : {1, 2}) {
        ASSERT_EQ(j.f(i).PileForceMax.size(), 5u) << i;
        int named = 0;
        double carried = 0;
        for (int p = 1; p <= 4; ++p) {
          const double force = j.f(i).PileForceMax[p];
          carried += force / u.Ff;
          const std::string name = "Móng " + std::to_string(i) + ", cọc " + std::to_string(p) + ": chịu nén " +
                                   FloatToField(2, force) + " lớn hơn sức chịu nén " + FloatToField(2, 3 * u.Ff) + ".";
          const bool beyond = force > pile.CompressionCapacity;
          if (beyond) {
            ++named;
            EXPECT_NE(told.find(name), std::string::npos) << name << "\n" << told;
          }
          const std::size_t cap = report.find("Dai coc: " + std::to_string(i) + "\r\n");
          ASSERT_NE(cap, std::string::npos) << report;
          const std::string line = "\r\n" + PadLeft(std::to_string(p), 5) + PadLeft(" " + FloatToField(3, force), 10) +
                                   PadLeft(" " + FloatToField(3, j.f(i).PileForceMin[p]), 10) +
                                   PadLeft(" " + FloatToField(3, pile.CompressionCapacity), 10) +
                                   PadLeft(" " + FloatToField(3, pile.UpliftCapacity), 10) +
                                   (beyond ? " VUOT SUC CHIU TAI" : "") + "\r\n";
          EXPECT_NE(report.find(line, cap), std::string::npos) << line << "\n" << report;
        }
        EXPECT_GE(carried, 12 * 0.995) << i;
        EXPECT_GE(named, 1) << i;
      }
      ++runs;
    }
  EXPECT_EQ(runs, 8);
}

}  // namespace
}  // namespace zeb
