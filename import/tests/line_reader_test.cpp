#include "import/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::TempFolder;

// What a reader gives: each line with its number, then whether it is at the
// end, as one text so that a difference shows where it is.
std::string Trace(LineReader& r) {
  std::string trace = r.Reset() ? "open" : "closed";
  std::string line;
  int reads = 0;
  while (r.ReadLine(line)) {
    trace += "\n" + std::to_string(r.LineNumber()) + ":[" + line + "]";
    // Every second line is given back once and read again.
    if (++reads % 2 == 0) {
      r.Unread();
      r.Unread();  // a second give-back gives back nothing more
      trace += " back " + std::to_string(r.LineNumber()) + (r.AtEnd() ? " end" : "");
      if (!r.ReadLine(line)) return trace + "\nlost the line given back";
      trace += " again " + std::to_string(r.LineNumber()) + ":[" + line + "]";
    }
  }
  trace += "\nend " + std::to_string(r.LineNumber()) + (r.AtEnd() ? " at end" : " not at end");
  return trace;
}

// The file's content read once gives the lines, line numbers, give-backs and
// end the file itself gives, whatever its line ends, byte-order mark or
// end-of-file mark.
TEST(LineReader, TheContentReadOnceReadsAsTheFile) {
  const std::string texts[] = {
      "",
      "a",
      "a\n",
      "a\nb\n",
      "one\r\ntwo\rthree\nfour",
      "a\r",
      "a\r\r\nb",
      "\n\n\n",
      "\r\n\r\n",
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBF" "JOINT\r\n1 X=0\r\n",
      "\xEF\xBB" "x\n",          // not a whole mark: its bytes are text
      "\xEF\xBB\xBF\x1A",
      "\x1A",
      "a\n\x1A",
      "a\x1A",
      "a\x1A\n",                 // not the last byte: part of the line
      "\x1A\x1A",
      "FRAME\n 1 J=1,2\n\nSHELL\n",
  };
  TempFolder folder;
  for (const std::string& text : texts) {
    SCOPED_TRACE(::testing::PrintToString(text));
    const auto path = folder.Write("m.s2k", text);
    std::string content;
    ASSERT_TRUE(ReadFileText(path, content));
    LineReader fromFile(path);
    LineReader fromText(path, &content);
    EXPECT_EQ(Trace(fromText), Trace(fromFile));
    // Read again from the top, as the next reader of a chain does.
    EXPECT_EQ(Trace(fromText), Trace(fromFile));
  }
}

TEST(LineReader, SearchesInTheContentStopWhereTheFileStops) {
  TempFolder folder;
  const std::string text = "c comment\r\n  frame section  \r\nNAME=A\r\nframe\r\n 1 J=1,2\r\n";
  const auto path = folder.Write("m.s2k", text);
  std::string content;
  ASSERT_TRUE(ReadFileText(path, content));
  struct Seek {
    bool withKey;
    const char* text;
    bool found;
    long line;  // the line after which reading goes on
  };
  const Seek seeks[] = {
      {true, "FRAME", true, 2},        // the first line that holds it
      {false, "FRAME", true, 4},       // the first line that is it, trimmed and upper-cased
      {false, "FRAME SECTION", true, 2},
      {true, "SHELL", false, 5},
      {false, "NAME=A", true, 3},
  };
  for (const Seek& s : seeks) {
    SCOPED_TRACE(s.text);
    LineReader fromFile(path), fromText(path, &content);
    for (LineReader* r : {&fromFile, &fromText}) {
      const bool found = s.withKey ? r->SeekLineWithKey(s.text) : r->SeekLineEqualTo(s.text);
      EXPECT_EQ(found, s.found);
      EXPECT_EQ(r->LineNumber(), s.line);
    }
  }
}

TEST(LineReader, AMissingFileIsMissingEitherWay) {
  TempFolder folder;
  LineReader r(folder.path() / "none.s2k");
  EXPECT_FALSE(r.Reset());
  std::string content;
  EXPECT_FALSE(ReadFileText(folder.path() / "none.s2k", content));
  // Without content the reader goes to the file, which is not there.
  LineReader fallback(folder.path() / "none.s2k", nullptr);
  EXPECT_FALSE(fallback.Reset());
}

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

// Counting a block's lines gives as many as reading them does and leaves
// the reader where reading leaves it: comments, empty lines, lines that open
// a block in either case, with blanks before them or with the result mark
// inside, and the STAAD-III rule that an empty line ends the block.
TEST(LineReader, CountingABlockAgreesWithReadingIt) {
  const struct {
    const char* text;
    const char* comment;
    bool emptyEnds;
    std::size_t lines;
  } cases[] = {
      {" 1 J=1,2\n 2 J=2,3\n\nLOAD\n 3 J=3,4\n", "C", false, 2},
      {" 1 J=1,2\nc a comment\n  C another\n 2 J=2,3\n", "C", false, 2},
      {" 1 J=1,2\n   shell\n 2 J=2,3\n", "C", false, 1},
      {" 1 J=1,2\n 2 end of latest analysis result\n 3\n", "C", false, 1},
      {" 1 J=1,2\r\n\r\n 2 J=2,3\r\n", "C", false, 2},
      {" 1 2\n\n 3 4\n", "*", true, 1},
      {" 1 2\n* note\n 3 4\nfinish\n", "*", true, 2},
      {"", "C", false, 0},
      {"FRAME\n 1\n", "C", false, 0},
      {"1\n2\n", "", false, 0},  // an empty mark passes every line over
  };
  TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    std::string content = c.text;
    const auto path = folder.Write("m.s2k", c.text);
    LineReader reading(path, &content), counting(path, &content);
    ASSERT_TRUE(reading.Reset());
    ASSERT_TRUE(counting.Reset());
    std::string line;
    std::size_t read = 0;
    while (NextKeywordBlockLine(reading, line, c.comment, c.emptyEnds)) ++read;
    EXPECT_EQ(read, c.lines);
    EXPECT_EQ(CountKeywordBlockLines(counting, c.comment, c.emptyEnds), c.lines);
    EXPECT_EQ(counting.LineNumber(), reading.LineNumber());
    EXPECT_EQ(counting.AtEnd(), reading.AtEnd());
  }
}

}  // namespace
}  // namespace zeb
