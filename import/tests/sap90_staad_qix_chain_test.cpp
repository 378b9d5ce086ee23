/*
 * Runs whole reader chains by kind number for SAP90, STAAD and QIX input. The first test checks
 * the counts and the output path a chain leaves in the Model. The second feeds control data that
 * cannot be read and checks what is still stored after the chain returns false.
 */
#include <gtest/gtest.h>

#include "core/notice.h"
#include "import/model_kinds.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::Fixture;
using readertest::TempFolder;

TEST(ReaderChains, Sap90StaadAndQixModelsOpenThroughTheirKind) {
  struct Case {
    int kind;
    const char* fixture;
    std::size_t joints, elements;
    int loadCases, components;
    const char* output;
  };
  const Case cases[] = {
      {kSourceSap90, "sap90_frame.sap", 8, 5, 2, 0, "sap90_frame.F3F"},
      {kSourceStaad, "staad_frame.std", 5, 4, 1, 3, "staad_frame.ANL"},
      {kSourceStaad, "staad_props.std", 12, 11, 3, 6, "staad_props.ANL"},
      {kSourceQix, "qix_frame.qix", 0, 0, 3, 0, "qix_frame.VUS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    ScopedNoticeRecorder notices;
    Model model;
    ClearModelTables(model);
    ASSERT_TRUE(RunReaderChain(model, c.kind, Fixture(c.fixture).string()));
    EXPECT_TRUE(model.ReaderOk);
    EXPECT_EQ(model.NodeCount(), c.joints);
    EXPECT_EQ(model.ElementCount(), c.elements);
    EXPECT_EQ(model.LoadCaseCount, c.loadCases);
    EXPECT_EQ(model.ComponentCount, c.components);
    // Only the file name is compared, since the folder depends on where the fixtures lie. The name
    // is the input's with its kind's output ending: staad_frame.std gives staad_frame.ANL.
    EXPECT_EQ(std::filesystem::path(model.AnalysisDataPath).filename(), c.output);
  }
}

TEST(ReaderChains, FailedControlDataDropsTheModel) {
  TempFolder dir;
  // One recorder spans both chains, so the count at the end covers the two together.
  ScopedNoticeRecorder notices;
  // SAP90 reads its joints all the same; STAAD reads nothing more.
  const auto sap = dir.Write("m.sap", "JOINTS\n1 X=0 Y=0 Z=0\n");
  Model model;
  EXPECT_FALSE(RunReaderChain(model, kSourceSap90, sap.string()));
  EXPECT_EQ(model.NodeCount(), 1u);
  const auto std = dir.Write("m.std", "* nothing but a comment\n");
  Model staad;
  EXPECT_FALSE(RunReaderChain(staad, kSourceStaad, std.string()));
  EXPECT_EQ(staad.NodeCount(), 0u);
  EXPECT_EQ(notices.notices.size(), 2u);  // one of each control-data reader
}

}  // namespace
}  // namespace zeb
