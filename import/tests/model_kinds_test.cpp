/*
 * Checks how a model kind number leads to its table entry, how the force file is looked for beside
 * the model, and how a reader chain runs on a small text model. The last two tests write real
 * files into a private folder, because both the letter case of a name and the absence of a file
 * must come from the disk.
 */
#include "import/model_kinds.h"

#include <gtest/gtest.h>

#include "core/notice.h"
#include "core/progress.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::TempFolder;

TEST(ModelKinds, EveryKindHasItsForceFileExtension) {
  struct Case {
    int kind;
    const char* extension;
    // True where a failed reader ends the opening; the database kinds 5 to 7 carry false.
    bool stops;
  };
  const Case cases[] = {{1, ".F3F", true},  {2, ".ANL", true},  {3, ".VUS", true}, {4, ".OUT", true},
                        {5, ".MDB", false}, {6, ".MDB", false}, {7, ".MDB", false}};
  for (const Case& c : cases) {
    const ModelKindEntry* entry = FindModelKind(c.kind);
    // Asserted rather than expected, since the lines below dereference the entry.
    ASSERT_NE(entry, nullptr) << c.kind;
    EXPECT_EQ(entry->kind, c.kind);
    EXPECT_STREQ(entry->outputExtension, c.extension) << c.kind;
    EXPECT_EQ(entry->stopsWhenReaderFails, c.stops) << c.kind;
  }
  // 0 and 8 lie just outside the kinds 1 to 7, and both give null, so a caller must test the
  // result before using it.
  EXPECT_EQ(FindModelKind(0), nullptr);
  EXPECT_EQ(FindModelKind(8), nullptr);
  EXPECT_NE(FindModelKind(kSourceSap2000Text)->chain, nullptr);
}

TEST(ModelKinds, ForceFileIsFoundBesideTheModelWhateverItsLetterCase) {
  struct Case {
    const char* present;  // the output written beside the model, or ""
    const char* expected;
  };
  const Case cases[] = {
      {"frame.out", "frame.out"},
      {"FRAME.OUT", "FRAME.OUT"},
      {"frame.Out", "frame.Out"},
      {"", "frame.OUT"},  // none yet: the name is formed
  };
  for (const Case& c : cases) {
    // A fresh folder for each row: a frame.out left by the first row could otherwise be found in
    // place of FRAME.OUT.
    TempFolder folder;
    const auto model = folder.Write("frame.S2K", "SYSTEM\n");
    if (*c.present != '\0') folder.Write(c.present, "");
    const std::string path = AnalysisDataPathFor(kSourceSap2000Text, model.string());
    EXPECT_EQ(std::filesystem::path(path).filename().string(), c.expected) << c.present;
    EXPECT_EQ(std::filesystem::path(path).parent_path(), folder.path()) << c.present;
  }
  // A kind with no entry gives an empty path, not the model's name without an extension.
  EXPECT_EQ(AnalysisDataPathFor(0, "frame.S2K"), "");
}

TEST(ModelKinds, ChainSetsTheForceFileAndTellsWhetherTheOpeningGoesOn) {
  TempFolder folder;
  const auto model = folder.Write("a.s2k",
                                  "SYSTEM\nLENGTH=M FORCE=TON\nJOINT\n1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n\n"
                                  "FRAME SECTION\nNAME=R SH=R T=0.5,0.3\n\nFRAME\n1 J=1,2 SEC=R NSEG=1\n");
  folder.Write("a.OUT", "");
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Model m;
  EXPECT_TRUE(RunReaderChain(m, kSourceSap2000Text, model.string()));
  EXPECT_EQ(m.AnalysisDataPath, (folder.path() / "a.OUT").string());
  EXPECT_EQ(m.NodeCount(), 2u);
  EXPECT_EQ(m.ElementCount(), 1u);

  // A model file that is not there: the control data fail and the model is
  // dropped.
  Model missing;
  EXPECT_FALSE(RunReaderChain(missing, kSourceSap2000Text, (folder.path() / "b.s2k").string()));
  // The recorder also spans the first run, so one notice in all means that the good model raised
  // none.
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Tệp tin " + (folder.path() / "b.s2k").string() +
                                    " không thấy trên thư mục hiện hành...");
  // A kind without readers reads nothing.
  EXPECT_FALSE(RunReaderChain(missing, kSourceNone, model.string()));
}

}  // namespace
}  // namespace zeb
