#include "import/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::TempFolder;

TEST(LineReader, LinesReadWithoutACopyAreTheLinesAndCanBeGivenBack) {
  TempFolder folder;
  LineReader file(folder.Write("forces.OUT", " ELEM 1\r\n\n  0.5  1.25\rlast"));
  ASSERT_TRUE(file.Reset());
  std::string_view view;
  std::string line;

  ASSERT_TRUE(file.ReadLineView(view));
  EXPECT_EQ(view, " ELEM 1");
  EXPECT_EQ(file.LineNumber(), 1);
  ASSERT_TRUE(file.ReadLineView(view));
  EXPECT_EQ(view, "");
  ASSERT_TRUE(file.ReadLineView(view));
  EXPECT_EQ(view, "  0.5  1.25");
  EXPECT_EQ(file.LineNumber(), 3);

  // Given back, the line comes again, by either kind of read, and keeps its
  // number for messages.
  file.Unread();
  EXPECT_EQ(file.LineNumber(), 2);
  ASSERT_TRUE(file.ReadLineView(view));
  EXPECT_EQ(view, "  0.5  1.25");
  EXPECT_EQ(file.LineNumber(), 3);
  file.Unread();
  ASSERT_TRUE(file.ReadLine(line));
  EXPECT_EQ(line, "  0.5  1.25");

  ASSERT_TRUE(file.ReadLineView(view));
  EXPECT_EQ(view, "last");
  EXPECT_TRUE(file.AtEnd());
  EXPECT_FALSE(file.ReadLineView(view));
  EXPECT_EQ(file.LineNumber(), 4);
}

}  // namespace
}  // namespace zeb
