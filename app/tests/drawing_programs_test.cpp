/*
 * Checks the exchange of files with a separate drawing program: the path handed over to it, the
 * file formats offered, and the drawing read back afterwards. The tests that touch the disk work
 * in a temporary folder of their own, and those that expect a failure record the notices to
 * compare their exact text. A refused drawing must leave the document as it was, while an accepted
 * one comes back with its texts and dimensions restyled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/drawing_programs.h"
#include "cad/draw.h"
#include "core/files.h"
#include "core/notice.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using readertest::TempFolder;

const fs::path kMemberFixture = fs::path(ZEB_SOURCE_DIR) / "cad/tests/data/member_r12.dxf";

TEST(DrawingPrograms, TheHandOverFileHoldsItsOneLineWhole) {
  TempFolder work;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(WriteHandOverFile(work.path(), kMemberHandOverFile, "/p/A/house.cot"));
  std::string text;
  ASSERT_TRUE(ReadFileText(work.path() / "zeb.sys", text));
  EXPECT_EQ(text, "/p/A/house.cot\r\n");
  // A folder that is not there: the message, nothing written.
  EXPECT_FALSE(WriteHandOverFile(work.path() / "gone", kFrameHandOverFile, "/p/A/house1.tsv"));
  // The recorder spans both writes, so a single notice also shows that the successful one said
  // nothing.
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin qixin.sys"});
  EXPECT_FALSE(fs::exists(work.path() / "gone"));
}

TEST(DrawingPrograms, OnlyDxfInAnyLetterCaseIsADrawingToOpen) {
  // The leading dot is part of the extension and the whole of it counts: "dxf" and ".dxf2" both
  // fail.
  const std::pair<const char*, bool> cases[] = {
      {".dxf", true}, {".DXF", true}, {".Dxf", true}, {".dwg", false}, {".vdf", false},
      {"dxf", false}, {".dxf2", false}, {"", false},
  };
  for (const auto& [extension, valid] : cases) EXPECT_EQ(IsValidOpenFormat(extension), valid) << extension;
  EXPECT_NE(OpenDrawingFilter().find("*.dxf"), std::string::npos);
  EXPECT_EQ(SaveDrawingFilter().find("dwg"), std::string::npos);
  EXPECT_EQ(OpenDrawingFilter().find("dwg"), std::string::npos);
}

TEST(DrawingPrograms, ADrawingReadBackIsStyledForReading) {
  TempFolder work;
  const fs::path dxf = work.path() / "house_cot.DXF";
  fs::copy_file(kMemberFixture, dxf);
  CadDocument doc;
  ASSERT_TRUE(LoadDrawingBack(dxf, doc));
  int texts = 0, dimensions = 0;
  for (const CadEntity& e : doc.Entities()) {
    if (e.kind == CadKind::Text) {
      ++texts;
      EXPECT_EQ(e.style, "Romans");
    } else if (e.kind == CadKind::Dimension) {
      ++dimensions;
      EXPECT_EQ(e.layer, "Dim");
      EXPECT_EQ(e.dimStyle, "DIM22");
      EXPECT_EQ(e.color, 1);
    }
  }
  // Without these counts the checks in the loop would pass unseen on a drawing that came back
  // empty.
  EXPECT_EQ(texts, 1);
  EXPECT_EQ(dimensions, 1);
  // The styles the entities name are in the drawing's tables.
  EXPECT_NE(doc.FindTextStyle("Romans"), nullptr);
  EXPECT_NE(doc.FindDimStyle("DIM22"), nullptr);
  EXPECT_NE(doc.FindLayer("Dim"), nullptr);
}

TEST(DrawingPrograms, AMissingBrokenOrForeignDrawingLeavesTheViewAsItWas) {
  TempFolder work;
  std::ofstream(work.path() / "broken.dxf") << "this is no drawing";
  // The content is a good DXF drawing, so only the extension can get it refused.
  fs::copy_file(kMemberFixture, work.path() / "house.dwg");
  const fs::path cases[] = {work.path() / "house1.dxf", work.path() / "broken.dxf", work.path() / "house.dwg"};
  for (const fs::path& dxf : cases) {
    ScopedNoticeRecorder notices;
    CadDocument doc;
    CadRef line;
    // One line gives the document something to lose; an empty one would compare equal even after
    // being cleared.
    DrawLine(doc, line, 0, 0, 0, 1, 1, 0);
    const CadDocument before = doc;
    EXPECT_FALSE(LoadDrawingBack(dxf, doc)) << dxf;
    EXPECT_EQ(doc.Entities(), before.Entities()) << dxf;
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin " + dxf.string()});
  }
  // A good drawing that the program left as it was is not its work.
  const fs::path old = work.path() / "house_cot.dxf";
  fs::copy_file(kMemberFixture, old);
  ScopedNoticeRecorder notices;
  CadDocument doc;
  // The time passed is the file's present one, so the file counts as unchanged; with std::nullopt
  // below, the same file loads.
  EXPECT_FALSE(LoadDrawingBack(old, doc, LastWritten(old)));
  EXPECT_EQ(doc.Count(), 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không mở được tệp tin " + old.string()});
  EXPECT_TRUE(LoadDrawingBack(old, doc, std::nullopt));
}

}  // namespace
}  // namespace zeb
