// A STAAD input whose lines the reader cannot read, opened as the File menu
// opens it: the model opens with what the file gives, every line left out
// is told with the file and the line, and no member carries into the model
// a section its line does not give.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "project/model_opening.h"
#include "project/tests/opening_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

class StaadOpening : public OpeningFixture {};

// The STAAD tutorial's frame (m/kN, sections under UNIT MMS KN) and the example
// frame (m/T). Hand values: "1 4 PRIS YD 300 ZD 275" gives members 1 and 4
// 0.300 x 0.275 m, "3 PRIS YD 350" member 3 a 0.350 m round bar; the
// example's beam 3 is 0.5 x 0.22 m. A member whose line cannot be read keeps
// no section (0 x 0, told), never the round bar of its YD alone, and the
// save asks before it writes the thinner project; the whole files open with
// no word and save without a question.
TEST_F(StaadOpening, AModelWithUnreadLinesOpensTellingThemAndNoMemberTakesAnotherSection) {
  struct Case {
    const char* what;
    fs::path source;
    const char* from;
    const char* to;
    long line;
    std::vector<float> depths, diameters;  // members 1.. in order
  };
  const fs::path tutorial = readertest::RealData("staad/Tutorial2_RC_Frame.std");
  if (tutorial.empty()) GTEST_SKIP() << "real STAAD files not found";
  const fs::path khung = fs::path(ZEB_SOURCE_DIR) / "examples/staad-frame/KHUNG.STD";
  const Case cases[] = {
      {"ZD without its value", tutorial, "2 5 PRIS YD 350 ZD 275", "2 5 PRIS YD 350 ZD", 14,
       {0.3f, 0, 0, 0.3f, 0}, {0, 0, 0.35f, 0, 0}},
      {"ZD typed with a comma", khung, "1 2 PRI YD 0.3 ZD 0.22", "1 2 PRI YD 0.3 ZD 0,22", 11, {0, 0, 0.5f},
       {0, 0, 0}},
      {"MEMBER PROPERTY mistyped", khung, "MEMBER PROPERTY", "MEMBER PROPERTI", 10, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text;
    ASSERT_TRUE(ReadFileText(c.source, text));
    ASSERT_NE(text.find(c.from), std::string::npos);
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    const fs::path path = models.Write("FRAME.STD", text);
    notices.notices.clear();
    ModelOpeningSteps steps;
    steps.askModelInformation = [](Model&) { return true; };
    ASSERT_TRUE(Moteptin(model, path.string(), kSourceStaad, steps).opened());
    bool told = false;
    std::string all;
    for (const std::string& n : notices.notices) {
      all += n + "\n";
      told = told || (n.find(path.string()) != std::string::npos &&
                      n.find("dòng " + std::to_string(c.line)) != std::string::npos);
    }
    EXPECT_TRUE(told) << all;
    EXPECT_NE(all.find("không có tiết diện"), std::string::npos) << all;
    EXPECT_TRUE(model.ModelLinesLeftOut);
    ASSERT_EQ(model.ElementCount(), c.depths.size());
    for (std::size_t k = 1; k <= c.depths.size(); ++k) {
      EXPECT_NEAR(model.Elements[k].Sections[1].Depth, c.depths[k - 1], 1e-6) << "member " << k;
      EXPECT_NEAR(model.Elements[k].Sections[1].OuterDiameter, c.diameters[k - 1], 1e-6) << "member " << k;
    }
  }
  for (const fs::path& whole : {tutorial, khung}) {
    SCOPED_TRACE(whole.string());
    std::string text;
    ASSERT_TRUE(ReadFileText(whole, text));
    const fs::path path = models.Write("WHOLE.STD", text);
    notices.notices.clear();
    ModelOpeningSteps steps;
    steps.askModelInformation = [](Model&) { return true; };
    ASSERT_TRUE(Moteptin(model, path.string(), kSourceStaad, steps).opened());
    EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
    EXPECT_FALSE(model.ModelLinesLeftOut);
  }
}

}  // namespace
}  // namespace zeb
