// A STAAD input's own units are the model's over those the model
// information or a project file gave, and where they differ the engineer is
// told both, as for the other readers: the project's numbers were written
// in the other.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/files.h"
#include "project/model_opening.h"
#include "project/tests/opening_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

class StaadUnitsOpening : public OpeningFixture {};

// The example frame declares UNIT METER MTON. Its beam 3 is 0.5 m deep.
TEST_F(StaadUnitsOpening, TheFilesUnitsAreTakenAndWhereTheDialogSaidOtherwiseBothAreTold) {
  const fs::path khung = fs::path(ZEB_SOURCE_DIR) / "examples/staad-frame/KHUNG.STD";
  const struct {
    int length, force;             // as the model information gives them
    std::vector<std::string> told;  // the words each notice must name
  } cases[] = {
      {kLengthM, kForceT, {}},
      {kLengthM, kForceKn, {"khai báo đơn vị lực T, khác đơn vị kN"}},
      {kLengthCm, kForceT, {"khai báo đơn vị chiều dài m, khác đơn vị cm"}},
      {kLengthMm, kForceKg,
       {"khai báo đơn vị chiều dài m, khác đơn vị mm", "khai báo đơn vị lực T, khác đơn vị kG"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + "/" + std::to_string(c.force));
    std::string text;
    ASSERT_TRUE(ReadFileText(khung, text));
    const fs::path path = models.Write("KHUNG.STD", text);
    notices.notices.clear();
    ModelOpeningSteps steps;
    steps.askModelInformation = [&c](Model& m) {
      m.LengthUnit = static_cast<std::uint8_t>(c.length);
      m.ForceUnit = static_cast<std::uint8_t>(c.force);
      return true;
    };
    ASSERT_TRUE(Moteptin(model, path.string(), kSourceStaad, steps).opened());
    EXPECT_EQ(model.LengthUnit, kLengthM);
    EXPECT_EQ(model.ForceUnit, kForceT);
    ASSERT_GE(model.ElementCount(), 3u);
    EXPECT_NEAR(model.Elements[3].Sections[1].Depth, 0.5, 1e-6);
    ASSERT_EQ(notices.notices.size(), c.told.size()) << (notices.notices.empty() ? "" : notices.notices.front());
    for (std::size_t k = 0; k < c.told.size(); ++k) {
      EXPECT_NE(notices.notices[k].find(c.told[k]), std::string::npos) << notices.notices[k];
      EXPECT_NE(notices.notices[k].find(path.string()), std::string::npos) << notices.notices[k];
    }
  }
}

}  // namespace
}  // namespace zeb
