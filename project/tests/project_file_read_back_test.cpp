// The project file read back while a model is open (File > Edit project
// file saves it, shows it and reads its combination block back): groups
// edited there are the groups of the next combination, so the forces
// combined from the groups before are stale, as a fresh model opened on the
// edited file would combine first.

#include <gtest/gtest.h>

#include <string>

#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "project/project_file.h"
#include "project/tests/project_file_fixture.h"

namespace zeb {
namespace {

class ProjectFileReadBackTest : public ProjectFileFolder {};

// One direct group 10·PZ (load case 1): a 30 x 40 column under PZ = 10 T
// carries N = 10 x 10 = 100 T. Edited in the file to 13·PZ it carries
// 13 x 10 = 130 T: the combined 100 T are 77 % of it.
Model DirectGroupModel() {
  Model m;
  m.CombinationInputMode = kInputDirectGroups;
  m.LongTermLoadCase = 1;
  m.LoadGroups.resize(1);
  Knhomtai g;
  g.TermCount = 1;
  g.Terms[1] = {1, {}, 10.0f, 1};
  m.LoadGroups.push_back(g);
  return m;
}

struct ReadBackCase {
  const char* what;
  const char* from;  // the text the engineer replaces in the file ("" none)
  const char* to;
  bool stale;
};

TEST_F(ProjectFileReadBackTest, GroupsEditedInTheFileMakeTheCombinedForcesStaleAndAnUnchangedFileDoesNot) {
  const ReadBackCase cases[] = {
      {"saved and read back unchanged", "", "", false},
      {"group factor 10 -> 13", "1,10.00", "1,13.00", true},
      // "TOHOP 1" -> "TOHOP 2": the other load standard's groups.
      {"load standard 1 -> 2", "TOHOP 1", "TOHOP 2", true},
  };
  for (const ReadBackCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedNoticeRecorder notices;
    Model m = DirectGroupModel();
    ASSERT_TRUE(WriteDesignDataFile(m, path_));
    // Combined (as Combination > Combine leaves it) from the 10·PZ group.
    ResultBuilt(m, KeptResult::CombinedForces);
    m.ForcesCombined = true;
    std::string text = FileText();
    if (*c.from != '\0') {
      const std::size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << text;
      text.replace(at, std::string(c.from).size(), c.to);
      WriteText(text);
    }
    ReadCombinationBlock(m, path_);
    EXPECT_EQ(IsStale(m, KeptResult::CombinedForces), c.stale);
    EXPECT_EQ(m.ForcesCombined, !c.stale);
    // What a fresh model opened on this file holds (the opening clears the
    // flag), so a design after the read back combines with the same groups.
    Model fresh;
    ReadCombinationBlock(fresh, path_);
    EXPECT_EQ(CombinationBlockText(m), CombinationBlockText(fresh));
    if (c.stale) {
      EXPECT_TRUE(IsStale(m, KeptResult::Reactions));
      EXPECT_TRUE(IsStale(m, KeptResult::FrameDesign));
    }
  }
}

}  // namespace
}  // namespace zeb
