// Every model line of the example portal damaged the ways hands and copies
// damage them: each damaged file is either read as the undamaged one is, or
// told with the file (and the line), never read into a thinner or other
// model in silence.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "import/sap2000_text_model.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::TempFolder;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      if (at < text.size()) lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

struct Read {
  Model model;
  std::vector<std::string> notices;
};

Read ReadModel(const std::string& path) {
  Read r;
  r.model.ReadFramesSwitch = true;
  ScopedNoticeRecorder notices;
  ReadSap2000TextChain(r.model, path);
  r.notices = notices.notices;
  return r;
}

// What a reading gives that the design sees: the tables' sizes, every
// joint's coordinates, every element's joints, stations and section sizes,
// every shell's corners and thickness.
std::string Fingerprint(const Model& m) {
  std::string f = std::to_string(m.NodeCount()) + " joints " + std::to_string(m.ElementCount()) + " frames " +
                  std::to_string(m.ShellCount()) + " shells\n";
  for (std::size_t i = 1; i <= m.NodeCount(); ++i) {
    const KNode& n = m.Nodes[i];
    f += std::to_string(n.Number) + ":" + std::to_string(n.X) + "," + std::to_string(n.Y) + "," + std::to_string(n.Z) + " ";
  }
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    f += "\nE" + std::to_string(e.Number) + " " + std::to_string(e.JointI) + "-" + std::to_string(e.JointJ) + " n" +
         std::to_string(e.StationCount) + " a" + std::to_string(e.AxisAngle);
    if (e.Sections.size() > 1) {
      f += " " + std::to_string(e.Sections[1].Shape) + " " + std::to_string(e.Sections[1].Depth) + "x" +
           std::to_string(e.Sections[1].Width);
    }
  }
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
    const KShell& s = m.Shells[i];
    f += "\nS" + std::to_string(s.Number) + " c" + std::to_string(s.CornerCount) + " th" + std::to_string(s.Thickness);
  }
  return f;
}

// The damages: a letter in the line's first number; a letter after each
// value of a key; and each decimal point typed as a comma ("3,3").
std::vector<std::pair<std::string, std::string>> Damages(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::size_t first = line.find_first_not_of(' ');
  if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first]))) {
    std::string d = line;
    d.insert(first + 1, "x");
    out.push_back({"number", d});
  }
  for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
    std::size_t end = line.find(' ', at);
    if (end == std::string::npos) end = line.size();
    std::string d = line;
    d.insert(end, "x");
    out.push_back({"value at " + std::to_string(at), d});
  }
  for (std::size_t at = line.find('.'); at != std::string::npos; at = line.find('.', at + 1)) {
    std::string d = line;
    d[at] = ',';
    out.push_back({"comma at " + std::to_string(at), d});
  }
  return out;
}

bool IsModelBlock(const std::string& keyword) {
  return keyword == "JOINT" || keyword == "FRAME SECTION" || keyword == "FRAME" || keyword == "SHELL SECTION" ||
         keyword == "SHELL";
}

TEST(Sap2000TextDamage, LinesTheReaderCannotReadAreTold) {
  // The portal's shells are 0.2 thick; its joint 2 stands 3 m up; its
  // beams are 0.3 x 0.2.
  TempFolder folder;
  std::string text;
  ASSERT_TRUE(ReadFileText(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K", text));
  struct Case {
    const char* what;
    const char* from;
    const char* to;
  } cases[] = {
      {"shell thickness unreadable", "TH=0.2", "TH=0.2m"},
      {"second joint's number damaged", " 2 X=0 Y=0 Z=3", " 2x X=0 Y=0 Z=3"},
      {"a decimal typed with a comma", "T=0.3,0.2", "T=0,3,0.2"},
      {"a frame's joint damaged", " 2  J=2,4", " 2  J=2,4x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = text;
    ASSERT_NE(damaged.find(c.from), std::string::npos);
    damaged.replace(damaged.find(c.from), std::string(c.from).size(), c.to);
    const std::string path = folder.Write("PORTAL.S2K", damaged).string();
    const Read r = ReadModel(path);
    ASSERT_FALSE(r.notices.empty()) << Fingerprint(r.model);
    EXPECT_NE(r.notices[0].find(path), std::string::npos) << r.notices[0];
  }
}

TEST(Sap2000TextDamage, EveryModelLineOfTheExampleDamagedIsReadAsWrittenOrTold) {
  TempFolder folder;
  std::string text;
  ASSERT_TRUE(ReadFileText(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K", text));
  const std::string whole = Fingerprint(ReadModel(folder.Write("WHOLE.S2K", text).string()).model);
  const std::vector<std::string> lines = SplitLines(text);
  std::string block;
  int damaged = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] != ' ') {
      block = line;
      continue;
    }
    if (line.empty() || !IsModelBlock(block)) continue;
    for (const auto& [how, bad] : Damages(line)) {
      SCOPED_TRACE("line " + std::to_string(i + 1) + " \"" + bad + "\" (" + how + ")");
      std::vector<std::string> copy = lines;
      copy[i] = bad;
      const std::string path = folder.Write("PORTAL.S2K", JoinLines(copy)).string();
      const Read r = ReadModel(path);
      ++damaged;
      if (r.notices.empty()) {
        // Read as written: the same model.
        EXPECT_TRUE(r.model.ReaderOk);
        EXPECT_EQ(Fingerprint(r.model), whole);
      } else {
        EXPECT_NE(r.notices[0].find(path), std::string::npos) << r.notices[0];
      }
    }
  }
  EXPECT_GT(damaged, 30);
}

}  // namespace
}  // namespace zeb
