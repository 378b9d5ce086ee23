// A soil and pile database saved beside a model in one unit system and
// opened beside a model in another gives the second model the same soil and
// the same pile capacities in its own units, so its piles are laid out and
// refused as the pile type's capacity asks.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/foundation_design.h"
#include "foundation/pile_cap.h"
#include "foundation/pile_type_input.h"
#include "foundation/tests/foundation_fixture.h"
#include "project/access_export.h"
#include "project/soil_pile_database.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

struct UnitSystem {
  const char* name;
  int length, force;
  // One metre and one tonne in the system's units, worked by hand:
  // 1 m = 100 cm = 1000 mm; 1 T = 1000 kG = 9.80665 kN.
  double metre, tonne;
  const char* forceSymbol;
};

constexpr UnitSystem kSystems[] = {
    {"m/T", kLengthM, kForceT, 1, 1, "T"},
    {"cm/kG", kLengthCm, kForceKg, 100, 1000, "kG"},
    {"m/kN", kLengthM, kForceKn, 1, 9.80665, "kN"},
    {"mm/kN", kLengthMm, kForceKn, 1000, 9.80665, "kN"},
};

// A number as the engineer types it into the pile-type window, which reads
// a decimal point ("294.1995"; it refuses "294,1995" as no number).
std::string Typed(double value) { return GeneralNumberText(value); }

// The model that saves the database: a borehole of 3.3 m of clay over 30 m
// of sand, and a square pile 0.3 m, 12 m long, whose capacities are typed:
// 30 T in compression, 10 T in uplift; all in the system's own units.
Model Writer(const UnitSystem& u, const fs::path& modelPath) {
  Model m;
  m.LengthUnit = static_cast<std::uint8_t>(u.length);
  m.ForceUnit = static_cast<std::uint8_t>(u.force);
  m.ModelPath = modelPath.string();
  const double l = u.metre, f = u.tonne;
  Kmkcl hole = test::Profile({test::Layer(static_cast<float>(3.3 * l), static_cast<float>(1.8 * f / (l * l * l)), 12,
                                          static_cast<float>(1.5 * f / (l * l)), static_cast<float>(800 * f / (l * l))),
                              test::Layer(static_cast<float>(30 * l), static_cast<float>(1.95 * f / (l * l * l)), 28,
                                          static_cast<float>(0.2 * f / (l * l)),
                                          static_cast<float>(2500 * f / (l * l)))});
  hole.Name = "HK1";
  hole.Layers[1].SoilName = 1;  // "á sét"
  hole.Layers[2].Granular = 1;
  hole.Layers[2].SoilName = 5;  // "Cát vừa"
  hole.Layers[2].Density = 1;
  hole.GroundWaterLevel = static_cast<float>(2 * l);
  m.Boreholes = {Kmkcl{}, hole};
  PileTypeForm form;
  form.size = Typed(0.3 * l);
  form.length = Typed(12 * l);
  form.compression = Typed(30 * f);
  form.uplift = Typed(10 * f);
  form.method = 5;  // "Giá trị nhập"
  form.grade = 2;
  form.group = 1;
  form.installation = 1;
  Kcoc pile;
  pile.Name = "C30";
  EXPECT_TRUE(ReadPileTypeForm(form, pile).ok());
  m.PileTypes = {Kcoc{}, pile};
  return m;
}

// The model that opens it: a pile cap at joint 1 in design, 1.5 m deep,
// under 200 T at the base of its column, in the system's units.
Model Reader(const UnitSystem& u, const fs::path& modelPath) {
  Model m = test::SmallModel();
  m.Boreholes.clear();
  m.PileTypes.clear();
  m.ModelPath = modelPath.string();
  KMong cap = test::PileCapData();
  cap.InitialHeight = 0.5f;
  test::SetAllRows(cap, 0, 0, 200, 0, 0);
  m.Foundations = {KMong{}, cap};
  // Joints and the cap in the system's units (the fixture's soil is not
  // used: the database gives it).
  m.LengthUnit = static_cast<std::uint8_t>(u.length);
  m.ForceUnit = static_cast<std::uint8_t>(u.force);
  const auto scale = [](float& v, double by) { v = static_cast<float>(v * by); };
  for (std::size_t i = 1; i <= m.NodeCount(); ++i) scale(m.Nodes[i].X, u.metre), scale(m.Nodes[i].Y, u.metre);
  KMong& f = m.Foundations[1];
  for (float* v : {&f.Depth, &f.InitialHeight, &f.ColumnSizeX, &f.ColumnSizeY}) scale(*v, u.metre);
  for (int k = 1; k <= kFoundationSlots; ++k) scale(f.ReactionRows[k][2], u.tonne);
  return m;
}

EngineeringTables Names() {
  EngineeringTables t = test::BuiltInTables();
  t.GradeNames5574 = {"", "150#", "200#", "250#", "300#", "350#", "400#", "500#", "600#"};
  t.RebarGroupNames = {"", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
  return t;
}

// Every pair of the unit system the database was saved in and the one of
// the model that opens it: the soil and the typed capacities arrive in the
// model's units (30 T = 30000 kG = 294.1995 kN; 10 T = 98.0665 kN; 12 m =
// 1200 cm), the design lays out at least 200 / 30 = 6.67, so 7, piles each
// within 30 T, and a check of that layout under 1.2 x 30 T per pile (each
// pile carries at least the load over the piles, 36 T > 30 T) is refused
// with the capacity in the model's units.
TEST(SoilDatabaseUnits, EveryPairOfSavedAndOpeningUnitsGivesTheCapacitiesInTheModelsUnits) {
  const fs::path dir = fs::temp_directory_path() / ("zeb_soil_db_units_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path modelPath = dir / "NHA.S2K";
  const fs::path templates = fs::path(ZEB_SOURCE_DIR) / "template";
  const EngineeringTables tables = Names();
  GlobalEngineeringTables() = tables;
  ScopedProgressRecorder progress;
  int pairs = 0;
  for (const UnitSystem& saved : kSystems)
    for (const UnitSystem& opened : kSystems) {
      SCOPED_TRACE(std::string(saved.name) + " database beside a " + opened.name + " model");
      {
        Model w = Writer(saved, modelPath);
        fs::remove(SoilPileDatabasePathFor(modelPath));
        ScopedNoticeRecorder quiet;
        ASSERT_TRUE(SaveSoilPileDatabase(w, templates, tables));
      }
      Model m = Reader(opened, modelPath);
      ScopedNoticeRecorder notices;
      const fs::path database = SoilPileDatabaseToRead(modelPath);
      ASSERT_TRUE(ReadSoilLayers(m, database));
      ASSERT_TRUE(ReadPiles(m, database, tables));
      EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
      ASSERT_EQ(m.BoreholeCount(), 1u);
      ASSERT_EQ(m.PileTypeCount(), 1u);
      const double l = opened.metre, t = opened.tonne;
      const auto near = [](double value, double hand) { return std::fabs(value - hand) <= 2e-6 * std::fabs(hand); };
      const Kmkcl& hole = m.Boreholes[1];
      EXPECT_TRUE(near(hole.Layers[1].Thickness, 3.3 * l)) << hole.Layers[1].Thickness;
      EXPECT_TRUE(near(hole.Layers[2].Thickness, 30 * l)) << hole.Layers[2].Thickness;
      EXPECT_TRUE(near(hole.GroundWaterLevel, 2 * l)) << hole.GroundWaterLevel;
      EXPECT_TRUE(near(hole.Layers[1].UnitWeight, 1.8 * t / (l * l * l))) << hole.Layers[1].UnitWeight;
      EXPECT_TRUE(near(hole.Layers[1].Cohesion, 1.5 * t / (l * l))) << hole.Layers[1].Cohesion;
      EXPECT_TRUE(near(hole.Layers[2].Modulus, 2500 * t / (l * l))) << hole.Layers[2].Modulus;
      EXPECT_FLOAT_EQ(hole.Layers[2].FrictionAngle, 28);
      const Kcoc& pile = m.PileTypes[1];
      EXPECT_TRUE(near(pile.Size, 0.3 * l)) << pile.Size;
      EXPECT_TRUE(near(pile.Length, 12 * l)) << pile.Length;
      EXPECT_TRUE(near(pile.CompressionCapacity, 30 * t)) << pile.CompressionCapacity;
      EXPECT_TRUE(near(pile.UpliftCapacity, 10 * t)) << pile.UpliftCapacity;
      // The name the pile-type window gives a pile of this size: 300 mm.
      EXPECT_EQ(DefaultPileTypeName(pile, 1, m.LengthUnit), "CV-1-300");

      // The design run: at least 7 piles, none beyond 30 T.
      DesignFoundations(m, 1);
      const KMong& cap = m.Foundations[1];
      EXPECT_EQ(cap.PileCapOk, 1) << PileCapRefusal(m, cap, tables);
      EXPECT_GE(cap.PileCount(), 7u);
      if (cap.PileCapOk != 1 || cap.PileCount() == 0) continue;
      for (std::size_t i = 1; i <= cap.PileCount(); ++i)
        for (int k = 1; k <= kFoundationSlots; ++k)
          EXPECT_LE(cap.Piles[i].Reactions[k], 30 * t * (1 + 1e-5)) << i << " " << k;
      EXPECT_EQ(PileCapRefusal(m, cap, tables), "");

      // The same layout checked under 1.2 x 30 T per pile is refused, the
      // report naming the capacity in the model's units.
      KMong check = cap;
      check.DesignMode = 0;
      test::SetAllRows(check, 0, 0, static_cast<float>(1.2 * 30 * t * double(cap.PileCount())), 0, 0);
      m.Foundations.push_back(check);
      KMong& checked = m.Foundations.back();
      ASSERT_TRUE(DesignPileCap(m, checked, tables));
      EXPECT_EQ(checked.PileCapOk, 0);
      const std::string refusal = PileCapRefusal(m, checked, tables);
      const std::string capacity =
          " lớn hơn sức chịu nén " + FloatToField(2, 30 * t) + " " + opened.forceSymbol + " (tổ hợp ";
      EXPECT_NE(refusal.find(capacity), std::string::npos) << refusal << "\nwanted:" << capacity;
      ++pairs;
    }
  EXPECT_EQ(pairs, 16);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zeb
