// A model database whose units the program cannot hold (feet, pounds, or a
// word it does not know) is not opened: read in the model information's
// units, every length and force of it would be taken in a unit it is not in.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import/tests/db_fixture.h"
#include "project/model_opening.h"
#include "project/tests/opening_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing::DbFixture;
using testing::Row;

const std::vector<std::string> kProgramControl = {"ProgramName", "Version", "ProgLevel", "CurrUnitsV8",
                                                  "SteelCode",   "ConcCode", "RegenHinge", "CurrUnits"};

// A column line exported by SAP2000 V9/10 or ETABS in `units`: joints at
// 0, 10 and 20 of the export's length unit (in feet 3.048 m and 6.096 m;
// read as metres, 10 m and 20 m, the storeys 3.28 times high).
// Copied to `folder` as the `.mdb` the program exports.
fs::path Export(DbFixture& f, bool etabs, const std::string& units, const fs::path& folder) {
  if (etabs) {
    f.Table("Control Parameters", {"ProgramName", "Version", "CurrUnits"}, {Row{"ETABS", "9.7.4", units}});
  } else {
    f.Table("Program Control", kProgramControl, {Row{"SAP2000", "10.0.1", "Advanced", "", "x", "y", "No", units}});
  }
  f.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"},
          {Row{"DEAD", "LinStatic", "Zero"}, Row{"LIVE", "LinStatic", "Zero"}});
  f.Table("Joint Coordinates", {"Joint", "CoordSys", "CoordType", "GlobalX", "GlobalY", "GlobalZ"},
          {Row{1, "GLOBAL", "Cartesian", 0.0, 0.0, 0.0}, Row{2, "GLOBAL", "Cartesian", 0.0, 0.0, 20.0},
           Row{3, "GLOBAL", "Cartesian", 0.0, 0.0, 10.0}});
  const fs::path target = folder / (f.Path().stem().string() + ".mdb");
  fs::copy_file(f.Path(), target, fs::copy_options::overwrite_existing);
  return target;
}

class DatabaseUnitsOpening : public OpeningFixture {
 protected:
  // Opens the export into `m` as File > Open does, the model information
  // accepted as it stands: metres and tonnes.
  OpeningResult Open(Model& m, const fs::path& path, bool etabs) {
    m.WorkingDir = work.path().string();
    ModelOpeningSteps steps;
    steps.askModelInformation = [](Model& model) {
      model.LengthUnit = kLengthM;
      model.ForceUnit = kForceT;
      return true;
    };
    return Moteptin(m, path.string(), etabs ? kSourceEtabs : kSourceSap2000V9, steps);
  }
};

TEST_F(DatabaseUnitsOpening, UnitsTheProgramCannotHoldLeaveThePreviousModelOpen) {
  const struct {
    bool etabs;
    const char* units;
    const char* word;  // the word told, as the notice quotes it
  } cases[] = {
      {false, "Kip, ft, F", "(chiều dài: FT)"}, {false, "lb, in, F", "(lực: LB)"},
      {false, "KN-FT", "(chiều dài: FT)"},      {false, "Furlong-m", "(lực: FURLONG)"},
      {true, "Kip-ft", "(chiều dài: FT)"},      {true, "LB-IN", "(lực: LB)"},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    DbFixture f("units_refused" + std::to_string(i++));
    const fs::path path = Export(f, c.etabs, c.units, models.path());
    Model m;
    m.ProjectName = "the model that was open";
    notices.notices.clear();
    const OpeningResult result = Open(m, path, c.etabs);
    // Before: opened, joint 2 at 20 "m" for 6.096 m.
    EXPECT_FALSE(result.opened()) << m.NodeCount() << " joints, joint 2 at Z " << (m.NodeCount() >= 2 ? m.Nodes[2].Z : 0);
    EXPECT_EQ(m.ProjectName, "the model that was open");
    EXPECT_EQ(m.NodeCount(), 0u);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find(c.word), std::string::npos) << notices.notices[0];
    EXPECT_NE(notices.notices[0].find("Mô hình không được đọc"), std::string::npos) << notices.notices[0];
  }
}

// A units text the reader cannot take apart, none at all, a control table
// with no row, or a SAP2000 version it does not know: the engineer is asked,
// the text and the units to be used (the model information's T and m)
// named. Yes opens the model in them, joint 2 at 20 m as the file's numbers
// stand; no leaves the model that was open. Before, each opened in T and m
// with no word. A later version (14.2.2, 11.0.0) is read as V9/10, KN-M
// taken from the file, with no question. (The ETABS control table's texts
// are asked the same way; the reader's own tests hold them.)
TEST_F(DatabaseUnitsOpening, UnitsItCannotReadAreToldAndAsked) {
  const struct {
    bool etabs;
    const char* units;
    const char* version;
    bool asked;
  } cases[] = {
      {false, "TONM", "10.0.1", true},   {false, "TON M", "10.0.1", true}, {false, "Ton/m", "9.0.3", true},
      {false, "", "10.0.1", true},       {false, "KN-M", "6.0", true},     {false, "KN-M", "11.0.0", false},
      {false, "KN-M", "14.2.2", false},
  };
  int i = 0;
  for (const auto& c : cases) {
    for (const bool answer : {true, false}) {
      SCOPED_TRACE(std::string(c.units) + " " + c.version + (answer ? " yes" : " no"));
      DbFixture f("units_asked" + std::to_string(i++));
      if (c.etabs) {
        f.Table("Control Parameters", {"ProgramName", "Version", "CurrUnits"}, {Row{"ETABS", c.version, c.units}});
      } else {
        f.Table("Program Control", kProgramControl,
                {Row{"SAP2000", c.version, "Advanced", "", "x", "y", "No", c.units}});
      }
      f.Table("Analysis Case Definitions", {"Case", "Type", "InitialCond"},
              {Row{"DEAD", "LinStatic", "Zero"}, Row{"LIVE", "LinStatic", "Zero"}});
      f.Table("Joint Coordinates", {"Joint", "CoordSys", "CoordType", "GlobalX", "GlobalY", "GlobalZ"},
              {Row{1, "GLOBAL", "Cartesian", 0.0, 0.0, 0.0}, Row{2, "GLOBAL", "Cartesian", 0.0, 0.0, 20.0}});
      const fs::path path = models.path() / (f.Path().stem().string() + ".mdb");
      fs::copy_file(f.Path(), path, fs::copy_options::overwrite_existing);
      Model m;
      m.ProjectName = "the model that was open";
      notices.questions.clear();
      notices.answer = answer;
      const OpeningResult result = Open(m, path, c.etabs);
      if (!c.asked) {
        EXPECT_TRUE(notices.questions.empty());
        ASSERT_TRUE(result.opened());
        EXPECT_EQ(m.LengthUnit, kLengthM);
        EXPECT_EQ(m.ForceUnit, kForceKn);
        continue;
      }
      ASSERT_EQ(notices.questions.size(), 1u);
      EXPECT_NE(notices.questions[0].find("lực T, chiều dài m"), std::string::npos) << notices.questions[0];
      EXPECT_EQ(result.opened(), answer);
      if (answer) {
        EXPECT_EQ(m.LengthUnit, kLengthM);
        EXPECT_EQ(m.ForceUnit, kForceT);
        ASSERT_GE(m.NodeCount(), 2u);
        EXPECT_DOUBLE_EQ(m.Nodes[2].Z, 20.0);
      } else {
        EXPECT_EQ(m.ProjectName, "the model that was open");
        EXPECT_EQ(m.NodeCount(), 0u);
      }
    }
  }
}

// Units it holds are the model's, over the model information's: 20 ft
// would be refused above, 20 m and 2000 cm open as written.
TEST_F(DatabaseUnitsOpening, UnitsTheProgramHoldsAreTheModels) {
  const struct {
    bool etabs;
    const char* units;
    int length, force;
  } cases[] = {
      {false, "Tonf, m, C", kLengthM, kForceT}, {false, "KN-CM", kLengthCm, kForceKn},
      {false, "Kip, in, F", kLengthInch, kForceKip},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    DbFixture f("units_held" + std::to_string(i++));
    const fs::path path = Export(f, c.etabs, c.units, models.path());
    Model m;
    const OpeningResult result = Open(m, path, c.etabs);
    ASSERT_TRUE(result.opened());
    EXPECT_EQ(m.LengthUnit, c.length);
    EXPECT_EQ(m.ForceUnit, c.force);
  }
}

}  // namespace
}  // namespace zeb
