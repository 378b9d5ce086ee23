#include "core/files.h"
#include "core/file_replacement.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/tests/special_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zeb {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    path_ = fs::temp_directory_path() /
            ("zeb_files_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  fs::path Write(const std::string& name, const std::string& bytes) const {
    fs::path p = path_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

std::vector<std::string> Lines(const fs::path& p) {
  TextFile f(p);
  std::vector<std::string> out;
  if (!f.Reset()) return out;
  std::string line;
  while (f.ReadLine(line)) out.push_back(line);
  return out;
}

TEST(TextFile, AnyLineEndingsReadAlike) {
  TempDir dir;
  using V = std::vector<std::string>;
  struct Case {
    std::string bytes;
    V lines;
  } cases[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"\xEF\xBB\xBF" "JOINTS\r\n", {"JOINTS"}},
      {"x\r\n\x1A", {"x"}},
      {"", {}},
      {"\n", {""}},
      {"no end", {"no end"}},
      {"Mác thép\r\nØ10", {"Mác thép", "Ø10"}},
  };
  int n = 0;
  for (auto& c : cases) {
    fs::path p = dir.Write("f" + std::to_string(n++) + ".txt", c.bytes);
    EXPECT_EQ(Lines(p), c.lines) << n;
    std::vector<std::string> all;
    ASSERT_TRUE(ReadAllLines(p, all));
    EXPECT_EQ(all, c.lines) << n;
  }
}

TEST(TextFile, LinesReadAlikeWhereTheyCrossTheReadBlocks) {
  // The file is read in blocks of 256 KiB: a line end, a "\r\n" pair or the
  // closing Ctrl-Z may fall on either side of a block's edge, and a line may
  // be longer than a block. Each case is checked against the same text split
  // by ReadAllLines' own rule.
  TempDir dir;
  constexpr std::size_t kBlock = 256 * 1024;
  auto filler = [](std::size_t n) { return std::string(n, 'x'); };
  const std::string cases[] = {
      filler(kBlock - 1) + "\r\nb\r\n",
      filler(kBlock - 2) + "\r\nb",
      filler(kBlock - 1) + "\r\r\nc",
      filler(kBlock) + "\nd\x1A",
      filler(kBlock - 1) + "\x1A",
      filler(kBlock - 1) + "\x1A" "e\n",
      filler(3 * kBlock + 7) + "\n" + filler(kBlock) + "\r",
      "\xEF\xBB\xBF" + filler(kBlock - 3) + "\nf",
  };
  int n = 0;
  for (const std::string& bytes : cases) {
    fs::path p = dir.Write("b" + std::to_string(n++) + ".txt", bytes);
    std::string text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    if (!text.empty() && text.back() == '\x1A') text.pop_back();
    const std::vector<std::string> expected = SplitLines(text);
    const std::vector<std::string> lines = Lines(p);
    ASSERT_EQ(lines.size(), expected.size()) << n;
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_TRUE(lines[k] == expected[k]) << n << " line " << k;
  }
}

TEST(TextFile, MissingFileFails) {
  TempDir dir;
  TextFile f(dir.path() / "none.txt");
  EXPECT_FALSE(f.Reset());
  EXPECT_TRUE(f.Failed());
  std::string line = "keep";
  EXPECT_FALSE(f.ReadLine(line));
  EXPECT_FALSE(SeekLineWithKey("X", f));
  EXPECT_TRUE(f.Failed());
  std::vector<std::string> lines;
  EXPECT_FALSE(ReadAllLines(dir.path() / "none.txt", lines));
  EXPECT_FALSE(ReadAllLines(dir.path(), lines));  // a folder is no file
}

TEST(SeekLineWithKey, EverySearchStartsAtTheTop) {
  TempDir dir;
  fs::path p = dir.Write("m.s2k", "SYSTEM\r\n  joints\r\n 1 x=0\r\nFRAME\r\n 1 J=1,2\r\n  JOINTS again\r\n");
  TextFile f(p);
  std::string next;
  ASSERT_TRUE(SeekLineWithKey("JOINTS", f));
  ASSERT_TRUE(f.ReadLine(next));
  EXPECT_EQ(next, " 1 x=0");
  ASSERT_TRUE(SeekLineWithKey("FRAME", f));
  // Same key again finds the same first line, not the later one.
  ASSERT_TRUE(SeekLineWithKey("JOINTS", f));
  ASSERT_TRUE(f.ReadLine(next));
  EXPECT_EQ(next, " 1 x=0");
  EXPECT_FALSE(SeekLineWithKey("SHELL", f));
  EXPECT_FALSE(f.Failed());
  EXPECT_TRUE(f.AtEnd());

  std::string last = "unchanged";
  EXPECT_TRUE(SeekLineWithKeyInto("J=1", f, last));
  EXPECT_EQ(last, "1 J=1,2");
  EXPECT_FALSE(SeekLineWithKeyInto("NONE", f, last));
  EXPECT_EQ(last, "JOINTS AGAIN");

  EXPECT_FALSE(SeekLineEqualTo("JOINT", f));
  EXPECT_TRUE(SeekLineEqualTo("JOINTS", f));
  ASSERT_TRUE(f.ReadLine(next));
  EXPECT_EQ(next, " 1 x=0");

  fs::path empty = dir.Write("empty", "");
  TextFile e(empty);
  last = "unchanged";
  EXPECT_FALSE(SeekLineWithKeyInto("X", e, last));
  EXPECT_EQ(last, "unchanged");
}

TEST(SeekLineStartingWith, FindsTheFirstLineThatBeginsWithTheKey) {
  TempDir dir;
  fs::path p = dir.Write("m.qix", "HE THONG\r\n  so tai trong 2\r\n  tai trong 3\r\n TAI TRONG 4\r\nnext\r\n");
  TextFile f(p);
  // Lines are compared trimmed and upper-cased; a key further in the line
  // does not count.
  EXPECT_EQ(SeekLineStartingWith("TAI TRONG", f), "TAI TRONG 3");
  EXPECT_EQ(f.LineNumber(), 3);
  EXPECT_EQ(SeekLineStartingWith("KET THUC", f), "");
  EXPECT_TRUE(f.AtEnd());
}

TEST(TextFile, LineNumberCountsTheLinesReadSinceReset) {
  TempDir dir;
  fs::path p = dir.Write("n.txt", "a\r\nb\rc\n\nd");
  TextFile f(p);
  EXPECT_EQ(f.LineNumber(), 0);
  ASSERT_TRUE(f.Reset());
  std::string line;
  std::vector<long> numbers;
  while (f.ReadLine(line)) numbers.push_back(f.LineNumber());
  EXPECT_EQ(numbers, (std::vector<long>{1, 2, 3, 4, 5}));
  ASSERT_TRUE(SeekLineWithKey("C", f));
  EXPECT_EQ(f.LineNumber(), 3);
}

TEST(Paths, StripExtensionAndCutAtFirstDotLookAtTheFileNameOnly) {
  struct Case {
    std::string path, stripped, cut;
  } cases[] = {
      {"/home/a.b/m.x.S2K", "/home/a.b/m.x", "/home/a.b/m"},
      {"./proj/v1.2/house.dam", "./proj/v1.2/house", "./proj/v1.2/house"},
      {"../x.y/model", "../x.y/model", "../x.y/model"},
      {"model.std", "model", "model"},
      {"/d/.S2K", "/d/", "/d/"},
      {"m", "m", "m"},
      {"/v.1/", "/v.1/", "/v.1/"},
      {"", "", ""},
      {"/nhà.cũ/Công trình.v2.s2k", "/nhà.cũ/Công trình.v2", "/nhà.cũ/Công trình"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(StripExtension(c.path), c.stripped) << c.path;
    EXPECT_EQ(CutAtFirstDot(c.path), c.cut) << c.path;
    EXPECT_EQ(StripExtension(fs::path(c.path)), fs::path(c.stripped)) << c.path;
    EXPECT_EQ(CutAtFirstDot(fs::path(c.path)), fs::path(c.cut)) << c.path;
  }
  EXPECT_EQ(StripExtension("a/b.c") + ".ths", "a/b.ths");
}

TEST(Files, CopyAndReplaceKeepContentWhole) {
  TempDir dir;
  std::string bytes = "line 1\r\nMác\0x\n";
  bytes += std::string(200000, 'z');
  fs::path src = dir.Write("src.bin", bytes);
  fs::path dst = dir.path() / "dst.bin";
  ASSERT_TRUE(CopyFileStream(dst, src));
  std::string got;
  ASSERT_TRUE(ReadFileText(dst, got));
  EXPECT_EQ(got, bytes);
  // Copy over an existing, longer file empties it first.
  dir.Write("small", "ab");
  ASSERT_TRUE(CopyFileStream(dst, dir.path() / "small"));
  ASSERT_TRUE(ReadFileText(dst, got));
  EXPECT_EQ(got, "ab");
  EXPECT_FALSE(CopyFileStream(dst, dir.path() / "missing"));
  ASSERT_TRUE(ReadFileText(dst, got));
  EXPECT_EQ(got, "ab") << "a failed copy leaves the destination alone";
  EXPECT_FALSE(CopyFileStream(dir.path() / "no" / "such" / "dir", src));
  // No temporary file is left behind.
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 3);
}

TEST(Files, WriteFileReplacingKeepsPermissions) {
  TempDir dir;
  fs::path p = dir.Write("t.dat", "old");
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileReplacing(p, "new content"));
  std::string got;
  ASSERT_TRUE(ReadFileText(p, got));
  EXPECT_EQ(got, "new content");
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_FALSE(WriteFileReplacing(dir.path() / "missing" / "x.dat", "x"));
}

// Under a file-size limit (a quota, `ulimit -f`) a replacing write that
// grows past it fails and leaves the old file and no temporary file, in a
// program that has called LetWritesFailPastFileSizeLimit as every program
// does; the signal would otherwise end the process before the write returns.
TEST(Files, AWritePastTheFileSizeLimitFailsAndTheProgramGoesOn) {
  TempDir dir;
  const fs::path p = dir.Write("t.dat", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LetWritesFailPastFileSizeLimit();
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // 10000 bytes > the 4096 allowed: the write must fail, not kill.
    const bool written = WriteFileReplacing(p, std::string(10000, 'x'));
    ::_exit(written ? 2 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::string got;
  ASSERT_TRUE(ReadFileText(p, got));
  EXPECT_EQ(got, "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

// The whole file is read, whatever size it gave when opened: a file the
// system reports as empty still has its content read.
TEST(Files, ReadFileTextReadsPastTheSizeTheFileReports) {
  TempDir dir;
  const std::string large(3 << 20, 'x');
  std::string got = "left over";
  ASSERT_TRUE(ReadFileText(dir.Write("large.txt", large + "end"), got));
  EXPECT_EQ(got.size(), large.size() + 3);
  EXPECT_EQ(got.substr(got.size() - 3), "end");
  ASSERT_TRUE(ReadFileText(dir.Write("empty.txt", ""), got));
  EXPECT_EQ(got, "");
  ASSERT_EQ(fs::file_size("/proc/self/status"), 0u);
  ASSERT_TRUE(ReadFileText("/proc/self/status", got));
  EXPECT_NE(got.find("Name:"), std::string::npos);
}

// Names of the entries of a folder, sorted.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Files, OnlyRegularFilesAreRead) {
  TempDir dir;
  const fs::path pipe = dir.path() / "KHUNG.S2K";
  ASSERT_TRUE(testfiles::MakePipe(pipe));
  fs::create_symlink(pipe, dir.path() / "link-to-pipe");
  const fs::path plain = dir.Write("plain.txt", "a\n");
  fs::create_symlink(plain, dir.path() / "link-to-plain");
  struct Case {
    fs::path path;
    bool readable;
  } cases[] = {
      {pipe, false},          {dir.path() / "link-to-pipe", false}, {"/dev/null", false},
      {dir.path(), false},    {plain, true},                        {dir.path() / "link-to-plain", true},
  };
  for (const Case& c : cases) {
    bool reset = !c.readable, read = !c.readable, lines = !c.readable, opened = !c.readable;
    EXPECT_TRUE(testfiles::FinishesWithin(5, pipe, [&] {
      TextFile f(c.path);
      reset = f.Reset();
      std::string text;
      read = ReadFileText(c.path, text);
      std::vector<std::string> all;
      lines = ReadAllLines(c.path, all);
      std::FILE* file = OpenRegularFileForReading(c.path);
      opened = file != nullptr;
      if (file != nullptr) std::fclose(file);
    })) << c.path << " must not be waited on";
    EXPECT_EQ(reset, c.readable) << c.path;
    EXPECT_EQ(read, c.readable) << c.path;
    EXPECT_EQ(lines, c.readable) << c.path;
    EXPECT_EQ(opened, c.readable) << c.path;
  }
}

TEST(Files, WriteFileReplacingWritesTheFileALinkPointsTo) {
  TempDir dir;
  fs::create_directories(dir.path() / "data");
  fs::create_directories(dir.path() / "work");
  const fs::path file = dir.Write("data/KHUNG.dxf", "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A relative link in another folder, and a link to that link.
  const fs::path link = dir.path() / "work" / "KHUNG.dxf";
  fs::create_symlink("../data/KHUNG.dxf", link);
  const fs::path linkOfLink = dir.path() / "work" / "again.dxf";
  fs::create_symlink("KHUNG.dxf", linkOfLink);

  ASSERT_TRUE(WriteFileReplacing(linkOfLink, "new"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(linkOfLink)));
  EXPECT_EQ(fs::read_symlink(link), "../data/KHUNG.dxf");
  std::string got;
  ASSERT_TRUE(ReadFileText(file, got));
  EXPECT_EQ(got, "new");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The temporary file went to the file's folder and is gone.
  EXPECT_EQ(Entries(dir.path() / "data"), std::vector<std::string>{"KHUNG.dxf"});
  EXPECT_EQ(Entries(dir.path() / "work"), (std::vector<std::string>{"KHUNG.dxf", "again.dxf"}));

  // A link to a file not there yet creates that file.
  fs::create_symlink("../data/new.dxf", dir.path() / "work" / "new.dxf");
  ASSERT_TRUE(WriteFileReplacing(dir.path() / "work" / "new.dxf", "x"));
  ASSERT_TRUE(ReadFileText(dir.path() / "data" / "new.dxf", got));
  EXPECT_EQ(got, "x");
}

TEST(Files, StreamedAndNamedReplacingWritesKeepTheOldFileWhenTheyFail) {
  TempDir dir;
  const fs::path file = dir.Write("report.out", "old");
  std::string got;

  // Streamed: numbers in the C locale whatever the user's, longer than one
  // buffer.
  const std::string tail(200000, 'z');
  ASSERT_TRUE(WriteFileReplacingStream(file, [&](std::ostream& out) {
    out << 1.5 << ' ' << 100000 << tail;
    return true;
  }));
  ASSERT_TRUE(ReadFileText(file, got));
  EXPECT_EQ(got, "1.5 100000" + tail);

  ASSERT_TRUE(WriteFileReplacing(file, "old"));
  EXPECT_FALSE(WriteFileReplacingStream(file, [](std::ostream& out) {
    out << "half";
    return false;
  }));
  ASSERT_TRUE(ReadFileText(file, got));
  EXPECT_EQ(got, "old");

  // By name: the writer gets an empty file of its own beside the target.
  ASSERT_TRUE(WriteFileReplacingThrough(file, [&](const fs::path& temp) {
    EXPECT_EQ(temp.parent_path(), dir.path());
    EXPECT_NE(temp, file);
    EXPECT_EQ(fs::file_size(temp), 0u);
    std::ofstream(temp, std::ios::binary) << "printed";
    return true;
  }));
  ASSERT_TRUE(ReadFileText(file, got));
  EXPECT_EQ(got, "printed");
  EXPECT_FALSE(WriteFileReplacingThrough(file, [](const fs::path& temp) {
    std::ofstream(temp, std::ios::binary) << "half";
    return false;
  }));
  // A writer that puts another file in the temporary file's place wrote
  // what was never synced: refused.
  EXPECT_FALSE(WriteFileReplacingThrough(file, [](const fs::path& temp) {
    fs::remove(temp);
    std::ofstream(temp, std::ios::binary) << "elsewhere";
    return true;
  }));
  ASSERT_TRUE(ReadFileText(file, got));
  EXPECT_EQ(got, "printed");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"report.out"});
}

TEST(Files, FindFileIgnoringCase) {
  TempDir dir;
  dir.Write("VLTHEP.DAT", "x");
  EXPECT_EQ(FindFileIgnoringCase(dir.path(), "VLThep.dat"), dir.path() / "VLTHEP.DAT");
  EXPECT_EQ(FindFileIgnoringCase(dir.path(), "VLTHEP.DAT"), dir.path() / "VLTHEP.DAT");
  EXPECT_EQ(FindFileIgnoringCase(dir.path(), "thepI.dat"), dir.path() / "thepI.dat");
  EXPECT_EQ(FindFileIgnoringCase(dir.path() / "nofolder", "a"), dir.path() / "nofolder" / "a");
}

TEST(FileReplacement, TheOldFileStaysUntilTheCommitAndAnUnfinishedOneLeavesNothing) {
  TempDir dir;
  const fs::path file = dir.Write("frame.th", "old");
  std::string got;
  {
    FileReplacement out;
    ASSERT_TRUE(out.Open(file));
    // Written in pieces over a long run; meanwhile the report on disk is the
    // old one and the new text sits beside it.
    const std::string piece(70000, 'x');
    ASSERT_TRUE(out.Write("head\n", 5));
    ASSERT_TRUE(out.Write(piece.data(), piece.size()));
    ASSERT_TRUE(ReadFileText(file, got));
    EXPECT_EQ(got, "old");
    EXPECT_EQ(out.TemporaryPath().parent_path(), dir.path());
    EXPECT_EQ(fs::file_size(out.TemporaryPath()), 5u + piece.size());
    ASSERT_TRUE(out.Commit());
    ASSERT_TRUE(ReadFileText(file, got));
    EXPECT_EQ(got, "head\n" + piece);
    EXPECT_FALSE(out.Write("late", 4)) << "a committed replacement takes nothing more";
  }
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"frame.th"});

  {
    // A run that fails part way: its text never reaches the report.
    FileReplacement out;
    ASSERT_TRUE(out.Open(file));
    ASSERT_TRUE(out.Write("half", 4));
  }
  ASSERT_TRUE(ReadFileText(file, got));
  EXPECT_EQ(got.substr(0, 5), "head\n");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"frame.th"});

  FileReplacement incomplete;
  ASSERT_TRUE(incomplete.Open(file));
  ASSERT_TRUE(incomplete.Write("half", 4));
  EXPECT_FALSE(incomplete.Commit(false));
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"frame.th"});

  FileReplacement nowhere;
  EXPECT_FALSE(nowhere.Open(dir.path() / "no" / "such" / "folder.th"));
  EXPECT_FALSE(nowhere.Write("x", 1));
  EXPECT_FALSE(nowhere.Commit());
}

}  // namespace
}  // namespace zeb

namespace zeb {
namespace {

// Saves killed part way (SIGKILL gives no chance to clean up) leave their
// temporary files and the database engine's journals of them. The next
// replacement of the same file removes them; a replacement of the same file
// under way (it holds its temporary file locked), other files' temporaries
// and names of other forms stay.
TEST(FileReplacement, TemporariesOfKilledSavesOfTheFileAreRemovedBeforeTheNextWrite) {
  TempDir dir;
  const fs::path file = dir.Write("nha_coly.sqlite", "old");
  for (const char* name : {".nha_coly.sqlite.123.tmp", ".nha_coly.sqlite.123.tmp-journal",
                           ".nha_coly.sqlite.77.tmp-wal", ".nha_coly.sqlite.4.tmp", ".nha.ths.5.tmp",
                           ".nha_coly.sqlite.x.tmp", "nha_coly.sqlite.6.tmp"})
    dir.Write(name, "stale");
  FileReplacement busy;  // another window's save, under way
  ASSERT_TRUE(busy.Open(file));
  const std::string busyName = busy.TemporaryPath().filename().string();
  ASSERT_TRUE(WriteFileReplacing(file, "new"));
  std::vector<std::string> expected = {".nha.ths.5.tmp", ".nha_coly.sqlite.x.tmp", busyName, "nha_coly.sqlite",
                                       "nha_coly.sqlite.6.tmp"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(dir.path()), expected);
  ASSERT_TRUE(busy.Write("busy", 4));
  EXPECT_TRUE(busy.Commit());
  std::string got;
  ASSERT_TRUE(ReadFileText(file, got));
  EXPECT_EQ(got, "busy");
}

}  // namespace
}  // namespace zeb
