// A STAAD cantilever column read from the output as STAAD prints it,
// combined, and carried by a two-pile cap: the piles are held to the statics
// of the column, whose top push bends the cap about the pile line's normal.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "combination/reactions.h"
#include "core/notice.h"
#include "foundation/pile_cap.h"
#include "foundation/soil.h"
#include "foundation/tests/foundation_fixture.h"
#include "import/model_kinds.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

constexpr double kHeight = 3;     // m, the column
constexpr double kCapDepth = 1;   // m, pile heads below the joint
constexpr double kSpacing = 1.2;  // m, between the two piles
constexpr double kDown = 100;     // T at the top

// A STAAD space model of the column from joint 1 (0, 0, 0) to joint 2
// (0, 3, 0), STAAD's second axis up, fixed at 1, pushed at 2 by fx, fz.
std::string StaadInput(double fx, double fz) {
  return "STAAD SPACE COLUMN\nUNIT METER MTON\nJOINT COORDINATES\n1 0 0 0; 2 0 3 0\nMEMBER INCIDENCES\n1 1 2\n"
         "MEMBER PROPERTY\n1 PRI YD 0.4 ZD 0.4\nSUPPORTS\n1 FIXED\nLOAD 1 PUSH\nJOINT LOAD\n2 FX " +
         std::to_string(fx) + " FY -100 FZ " + std::to_string(fz) +
         "\nPERFORM ANALYSIS\nPRINT SUPPORT REACTIONS\nFINISH\n";
}

std::string Fixed(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%10.3f", v);
  return text;
}

// Its output as STAAD-III prints the support reactions, CR LF and form feed.
// The reactions are worked here from statics in STAAD's own right-handed
// frame (x, y up, z): the support balances the load (fx, -100, fz) at
// r = (0, 3, 0), so F = (-fx, 100, -fz) and M = -(r x P) = (-3 fz, 0, 3 fx).
std::string StaadOutput(double fx, double fz) {
  const double mx = -kHeight * fz, mz = kHeight * fx;
  std::string out;
  auto line = [&out](const std::string& s) { out += s + "\r\n"; };
  line("\f                                                 PAGE NO.    1");
  line("");
  line("             ****************************************************");
  line("             *                                                  *");
  line("             *           STAAD-III                              *");
  line("             *           REVISION 21.1W                        *");
  line("             *                                                  *");
  line("             ****************************************************");
  line("");
  line("     1. STAAD SPACE COLUMN");
  line("     2. UNIT METER MTON");
  line("    14. PRINT SUPPORT REACTIONS");
  line("\f    COLUMN                                      -- PAGE NO.    2");
  line("    COLUMN");
  line("");
  line("   SUPPORT REACTIONS -UNIT MTON METE    STRUCTURE TYPE = SPACE");
  line("   -----------------");
  line("   ALL UNITS ARE -- MTON METE");
  line("  JOINT  LOAD   FORCE-X   FORCE-Y   FORCE-Z     MOM-X     MOM-Y     MOM Z");
  line("   -----------------------------------------------------------------------");
  line("");
  line("      1    1" + Fixed(-fx) + Fixed(kDown) + Fixed(-fz) + Fixed(mx) + Fixed(0) + Fixed(mz));
  line("");
  line("          ************** END OF LATEST ANALYSIS RESULT **************");
  line("");
  line("    15. FINISH");
  return out;
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

struct Push {
  double fx, fz;  // STAAD's axes
};

// Reads the column with the program's own readers, combines its reactions
// with one group (the load case alone) and checks a two-pile cap laid along
// the push: the piles' reactions of every row.
std::vector<double> PileReactions(const Push& p, const fs::path& dir, Model& model) {
  const fs::path input = dir / "COT.STD";
  Write(input, StaadInput(p.fx, p.fz));
  Write(dir / "COT.ANL", StaadOutput(p.fx, p.fz));
  model.AnalysisDataPath = AnalysisDataPathFor(kSourceStaad, input.string());
  model.ModelPath = input.string();
  if (!RunReaderChain(model, kSourceStaad, input.string()) || !model.ReaderOk) return {};
  model.SourceProgram = kSourceStaad;
  Knhomtai g;
  g.Terms[++g.TermCount] = {1, {}, 1.0f, 1};
  model.LoadGroups = {Knhomtai{}, g};
  model.CombinationInputMode = kInputDirectGroups;
  if (!CombineSupportReactions(model) || model.FoundationCount() != 1) return {};
  KMong& f = model.Foundations[1];
  f.FoundationKind = kFoundationPileCap;
  f.DesignMode = 0;
  f.FootingHeight = static_cast<float>(kCapDepth);
  f.Depth = static_cast<float>(kCapDepth);
  // Model axes: X = STAAD x, Y = STAAD z; the piles on the push's line.
  const double len = std::hypot(p.fx, p.fz);
  const float ux = static_cast<float>(p.fx / len * kSpacing / 2), uy = static_cast<float>(p.fz / len * kSpacing / 2);
  f.PlanSizeX = f.PlanSizeY = 2.0f;
  test::SetPiles(f, {{-ux, -uy}, {ux, uy}});
  Kcoc pile;
  pile.CompressionCapacity = 1000;
  pile.UpliftCapacity = 1000;
  const FoundationUnits units = UnitsOf(model);
  CheckPileReactions(f, pile, true, units);
  std::vector<double> r;
  for (std::size_t i = 1; i <= 2; ++i) r.push_back(f.Piles[i].Reactions[1]);
  r.push_back(2.0 * 2.0 * kCapDepth * units.BlockUnitWeight);  // the cap's own weight
  return r;
}

TEST(StaadReactions, ATopPushBendsTheCapAsStaticsGives) {
  // Pushed 10 T along x at 3 m, 100 T down, the cap 1 m below the joint:
  // M = 10 x (3 + 1) = 40 T·m about the pile heads; piles 1.2 m apart take
  // (100 + W) / 2 -+ 40 / 1.2, the leeward one (at +x) the more.
  TempFolder dir;
  Model model;
  ScopedNoticeRecorder notices;
  const std::vector<double> r = PileReactions({10, 0}, dir.path(), model);
  ASSERT_EQ(r.size(), 3u) << (notices.notices.empty() ? "" : notices.notices[0]);
  const double v = kDown + r[2], m = 10 * (kHeight + kCapDepth);
  EXPECT_NEAR(r[1], v / 2 + m / kSpacing, 1e-3);  // leeward
  EXPECT_NEAR(r[0], v / 2 - m / kSpacing, 1e-3);  // windward
}

TEST(StaadReactions, SweepOfPushDirectionsAndSigns) {
  const Push pushes[] = {{10, 0}, {-10, 0}, {0, 10}, {0, -10}, {6, 8}, {-6, 8}, {3.5, -2.5}};
  for (const Push& p : pushes) {
    SCOPED_TRACE("fx " + std::to_string(p.fx) + " fz " + std::to_string(p.fz));
    TempFolder dir;
    Model model;
    ScopedNoticeRecorder notices;
    const std::vector<double> r = PileReactions(p, dir.path(), model);
    ASSERT_EQ(r.size(), 3u) << (notices.notices.empty() ? "" : notices.notices[0]);
    // The push's whole size acts along the pile line.
    const double v = kDown + r[2], m = std::hypot(p.fx, p.fz) * (kHeight + kCapDepth);
    EXPECT_NEAR(r[1], v / 2 + m / kSpacing, 1e-3);
    EXPECT_NEAR(r[0], v / 2 - m / kSpacing, 1e-3);
    // The foundation's moments are those of the right-handed model, where
    // the top joint is at r = (0, 0, 3) and the load P = (fx, fz, -100):
    // the support gives M = -(r x P) = (3 fz, -3 fx, 0).
    const ForceRow& row = model.Foundations[1].ReactionRows[1];
    EXPECT_NEAR(row[3], kHeight * p.fz, 1e-4);
    EXPECT_NEAR(row[4], -kHeight * p.fx, 1e-4);
  }
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// A portal whose joint block ends at an empty line before joints 3 and 4:
// the model holds joints 1 and 2 only, and the output gives reactions at
// the supports 1 and 3 (each 50 T up, half of the 100 T on the beam). The
// support at joint 3 gets no foundation and is told with its joint; before,
// it was dropped without a word (one foundation for two supports).
TEST(StaadReactions, AReactionAtAJointTheModelLacksIsToldWithItsJoint) {
  TempFolder dir;
  const fs::path input = dir.path() / "KHUNG.STD";
  Write(input,
        "STAAD PLANE PORTAL\nUNIT METER MTON\nJOINT COORDINATES\n1 0 0 0; 2 0 3 0\n\n3 6 0 0; 4 6 3 0\n"
        "MEMBER INCIDENCES\n1 1 2\n2 2 4\n3 3 4\nMEMBER PROPERTY\n1 TO 3 PRI YD 0.4 ZD 0.4\nSUPPORTS\n1 3 FIXED\n"
        "LOAD 1 DEAD\nJOINT LOAD\n2 4 FY -50\nPERFORM ANALYSIS\nPRINT SUPPORT REACTIONS\nFINISH\n");
  std::string out = StaadOutput(0, 0);
  // Joint 1's line of the column's output becomes the lines of joints 1 and 3.
  const std::size_t at = out.find("      1    1");
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = out.find("\r\n", at);
  const std::string half = Fixed(kDown / 2);
  out.replace(at, end - at,
              "      1    1" + Fixed(0) + half + Fixed(0) + Fixed(0) + Fixed(0) + Fixed(0) + "\r\n      3    1" +
                  Fixed(0) + half + Fixed(0) + Fixed(0) + Fixed(0) + Fixed(0));
  Write(dir.path() / "KHUNG.ANL", out);
  Model model;
  ScopedNoticeRecorder notices;
  model.AnalysisDataPath = AnalysisDataPathFor(kSourceStaad, input.string());
  model.ModelPath = input.string();
  ASSERT_TRUE(RunReaderChain(model, kSourceStaad, input.string()));
  ASSERT_TRUE(model.ReaderOk);
  ASSERT_EQ(model.NodeCount(), 2u);
  model.SourceProgram = kSourceStaad;
  Knhomtai g;
  g.Terms[++g.TermCount] = {1, {}, 1.0f, 1};
  model.LoadGroups = {Knhomtai{}, g};
  model.CombinationInputMode = kInputDirectGroups;
  notices.notices.clear();
  ASSERT_TRUE(CombineSupportReactions(model));
  ASSERT_EQ(model.FoundationCount(), 1u);
  bool told = false;
  for (const std::string& n : notices.notices) told = told || n.find("không có trong sơ đồ (3)") != std::string::npos;
  EXPECT_TRUE(told) << (notices.notices.empty() ? std::string("no notice") : notices.notices[0]);
}

}  // namespace
}  // namespace zeb
