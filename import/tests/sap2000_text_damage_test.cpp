// Every model line of the example portal damaged the ways hands and copies
// damage them: each damaged file is either read as the undamaged one is, or
// told with the file (and the line), never read into a thinner or other
// model in silence.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "import/model_kinds.h"
#include "import/sap2000_text_model.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::TempFolder;

// The lines of a text without their line ends; `crlf` tells whether they
// end in CR LF, as the analysis program writes them.
std::vector<std::string> SplitLines(const std::string& text, bool* crlf = nullptr) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  bool cr = false;
  while (at <= text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      if (at < text.size()) lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    if (!lines.back().empty() && lines.back().back() == '\r') {
      lines.back().pop_back();
      cr = true;
    }
    at = end + 1;
  }
  if (crlf != nullptr) *crlf = cr;
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, bool crlf = false) {
  std::string text;
  for (const std::string& l : lines) text += l + (crlf ? "\r\n" : "\n");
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
  RunReaderChain(r.model, kSourceSap2000Text, path);
  r.notices = notices.notices;
  return r;
}

// What a reading gives that the design sees: the units, the load cases
// kept, the tables' sizes, every joint's coordinates, every element's joints,
// stations, material and section sizes, every shell's corners and thickness.
std::string Fingerprint(const Model& m) {
  std::string f = "units " + std::to_string(m.LengthUnit) + "," + std::to_string(m.ForceUnit) + " stations " +
                  std::to_string(m.StationCount) + " cases";
  for (std::size_t i = 1; i < m.LoadCaseNames.size(); ++i) f += " " + m.LoadCaseNames[i].Name;
  f += "\n" + std::to_string(m.NodeCount()) + " joints " + std::to_string(m.ElementCount()) + " frames " +
       std::to_string(m.ShellCount()) + " shells\n";
  for (std::size_t i = 1; i <= m.NodeCount(); ++i) {
    const KNode& n = m.Nodes[i];
    f += std::to_string(n.Number) + ":" + std::to_string(n.X) + "," + std::to_string(n.Y) + "," + std::to_string(n.Z) + " ";
  }
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    f += "\nE" + std::to_string(e.Number) + " " + std::to_string(e.JointI) + "-" + std::to_string(e.JointJ) + " n" +
         std::to_string(e.StationCount) + " a" + std::to_string(e.AxisAngle) + " s" + std::to_string(e.SteelMaterial);
    for (std::size_t k = 1; k < e.Sections.size(); ++k) {
      const KSection& s = e.Sections[k];
      f += " " + std::to_string(s.Shape) + " " + std::to_string(s.Depth) + "x" + std::to_string(s.Width) + "/" +
           std::to_string(s.TopFlangeWidth) + "x" + std::to_string(s.TopFlangeThickness) + "/" +
           std::to_string(s.BottomFlangeWidth) + "x" + std::to_string(s.BottomFlangeThickness);
    }
  }
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
    const KShell& s = m.Shells[i];
    f += "\nS" + std::to_string(s.Number) + " c" + std::to_string(s.CornerCount) + " th" + std::to_string(s.Thickness);
    for (std::size_t c = 1; c <= s.CornerCount; ++c) f += " " + std::to_string(s.Corners[c]);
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

// The keys of a line: where each "KEY=" starts and where its value ends.
struct KeyAt {
  std::size_t key, equals, end;
};
std::vector<KeyAt> Keys(const std::string& line) {
  std::vector<KeyAt> keys;
  for (std::size_t at = line.find('='); at != std::string::npos; at = line.find('=', at + 1)) {
    std::size_t key = at;
    while (key > 0 && std::isalnum(static_cast<unsigned char>(line[key - 1]))) --key;
    if (key == at) continue;
    keys.push_back({key, at, std::min(line.find(' ', at), line.size())});
  }
  return keys;
}

// The damages of the whole matrix: those above; every key misspelt (its
// last letter changed); every value cut (its last comma-separated part
// dropped, a value of one part emptied); every key's "=" lost ("ANG 90");
// every line doubled, as a copy doubles it; the blanks between its words
// closed up to one; a block keyword misspelt.
std::vector<std::pair<std::string, std::string>> MatrixDamages(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> out = Damages(line);
  for (const KeyAt& k : Keys(line)) {
    std::string misspelt = line;
    char& last = misspelt[k.equals - 1];
    last = last == 'Q' ? 'X' : 'Q';
    out.push_back({"key misspelt at " + std::to_string(k.key), misspelt});
    const std::string value = line.substr(k.equals + 1, k.end - k.equals - 1);
    const std::size_t comma = value.rfind(',');
    std::string cut = line;
    cut.replace(k.equals + 1, value.size(), comma == std::string::npos ? "" : value.substr(0, comma));
    out.push_back({"value cut at " + std::to_string(k.key), cut});
  }
  for (const KeyAt& k : Keys(line)) {
    std::string lost = line;
    lost[k.equals] = ' ';
    out.push_back({"equals sign lost at " + std::to_string(k.key), lost});
  }
  if (!line.empty()) out.push_back({"line doubled", line + "\n" + line});
  if (line.find("  ", line.find_first_not_of(' ')) != std::string::npos) {
    // An editor that closes up runs of blanks between the words.
    std::string single;
    for (std::size_t k = 0; k < line.size(); ++k) {
      if (!(line[k] == ' ' && k > line.find_first_not_of(' ') && single.back() == ' ')) single += line[k];
    }
    out.push_back({"blanks closed up", single});
  }
  if (!line.empty() && std::isalpha(static_cast<unsigned char>(line[0])) && line.find('=') == std::string::npos) {
    std::string misspelt = line;
    misspelt.back() = misspelt.back() == 'Q' ? 'X' : 'Q';
    out.push_back({"keyword misspelt", misspelt});
  }
  return out;
}

// Damages every line of a model as `damages` says and reads each copy:
// either the model read is the undamaged one, or a notice names the file
// and the damaged line. Gives the number of damaged copies read.
int DamageEveryLine(const std::filesystem::path& model, bool modelBlocksOnly,
                    std::vector<std::pair<std::string, std::string>> (*damages)(const std::string&)) {
  TempFolder folder;
  std::string text;
  EXPECT_TRUE(ReadFileText(model, text));
  const std::string name = model.filename().string();
  const Read undamaged = ReadModel(folder.Write(name, text).string());
  EXPECT_TRUE(undamaged.notices.empty()) << undamaged.notices[0];
  const std::string whole = Fingerprint(undamaged.model);
  bool crlf = false;
  const std::vector<std::string> lines = SplitLines(text, &crlf);
  std::string block;
  int damaged = 0;
  // A line of the same shape as one damaged before in its block (its
  // numbers aside) meets the same reading: the block's first, last and each
  // new shape are damaged.
  std::set<std::string> shapes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::string shape = block + "|";
    for (char c : line) {
      if (!std::isdigit(static_cast<unsigned char>(c)) || shape.back() != '#') shape += std::isdigit(static_cast<unsigned char>(c)) ? '#' : c;
    }
    const bool last = i + 1 == lines.size() || lines[i + 1].empty() || lines[i + 1][0] != ' ';
    if (!shapes.insert(shape).second && !last) continue;
    const bool keyword = !line.empty() && line[0] != ' ' && line.find('=') == std::string::npos;
    if (keyword) block = line;
    if (modelBlocksOnly && (keyword || line.empty() || !IsModelBlock(block))) continue;
    for (const auto& [how, bad] : damages(line)) {
      SCOPED_TRACE("line " + std::to_string(i + 1) + " \"" + bad + "\" (" + how + ")");
      std::vector<std::string> copy = lines;
      copy[i] = bad;
      const std::string path = folder.Write(name, JoinLines(copy, crlf)).string();
      const Read r = ReadModel(path);
      ++damaged;
      // A shell's corners cut from four to three write another shell,
      // which is read as written: a triangle.
      const bool triangle = block == "SHELL" && how.starts_with("value cut at") &&
                            bad.find("J=") != std::string::npos &&
                            std::count(bad.begin(), bad.end(), ',') == 2;
      if (triangle) {
        EXPECT_TRUE(r.notices.empty()) << r.notices[0];
        EXPECT_EQ(r.model.ShellCount(), undamaged.model.ShellCount());
        continue;
      }
      if (r.notices.empty()) {
        // Read as written: the same model.
        EXPECT_TRUE(r.model.ReaderOk);
        EXPECT_EQ(Fingerprint(r.model), whole);
        continue;
      }
      EXPECT_NE(r.notices[0].find(path), std::string::npos) << r.notices[0];
      // Told at the damaged line; a damaged name, at the lines that use it.
      const std::string at = "dòng " + (line.find("NAME=") != std::string::npos ? "" : std::to_string(i + 1));
      EXPECT_TRUE(std::any_of(r.notices.begin(), r.notices.end(),
                              [&at](const std::string& n) { return n.find(at) != std::string::npos; }))
          << r.notices[0];
    }
  }
  return damaged;
}

// A key whose "=" was lost leaves its word and value on the line: the
// reader would take the key as absent and the element would keep a default
// in silence. The building's I300 rafters are of the material STEEL
// (IDES=S): counted here from the file's own lines, they are steel members
// whatever the damage, or the damaged line is told and the save asks.
TEST(Sap2000TextDamage, AKeyWhoseEqualsSignWasLostIsToldNotTakenAsAbsent) {
  TempFolder folder;
  std::string text;
  {
    // A comment after the values (";" to the end of the line) is no word
    // without a key: the portal so annotated is read as written, unmarked.
    std::string portal;
    ASSERT_TRUE(
        ReadFileText(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K", portal));
    const Read whole = ReadModel(folder.Write("FRAMES.S2K", portal).string());
    std::string annotated = portal;
    for (const char* line : {" 2  J=2,4  SEC=R20X30  NSEG=1", "  NAME=R20X30  MAT=CONC  SH=R  T=0.3,0.2"}) {
      ASSERT_NE(annotated.find(line), std::string::npos);
      annotated.insert(annotated.find(line) + std::string(line).size(), "  ; the beam over the door");
    }
    const Read r = ReadModel(folder.Write("FRAMES.S2K", annotated).string());
    EXPECT_TRUE(r.notices.empty()) << r.notices[0];
    EXPECT_FALSE(r.model.ModelLinesLeftOut);
    EXPECT_EQ(Fingerprint(r.model), Fingerprint(whole.model));
  }
  ASSERT_TRUE(
      ReadFileText(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/space-building/NHA3TANG.S2K", text));
  bool crlf = false;
  const std::vector<std::string> lines = SplitLines(text, &crlf);
  // By hand from the file: the sections of a steel material, the frame
  // lines that name them, and the first frame line's station count.
  std::set<std::string> steelSections;
  std::size_t steelMembers = 0, firstFrame = 0;
  std::string block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (!l.empty() && l[0] != ' ' && l.find('=') == std::string::npos) block = l;
    if (block == "FRAME SECTION" && l.find("MAT=STEEL ") != std::string::npos) {
      const std::size_t at = l.find("NAME=") + 5;
      steelSections.insert(l.substr(at, l.find(' ', at) - at));
    }
    if (block == "FRAME" && l.find("J=") != std::string::npos) {
      if (firstFrame == 0) firstFrame = i;
      for (const std::string& s : steelSections) steelMembers += l.find("SEC=" + s + " ") != std::string::npos;
    }
  }
  ASSERT_EQ(steelSections, std::set<std::string>{"I300"});
  ASSERT_EQ(steelMembers, 6u);
  ASSERT_NE(lines[firstFrame].find("NSEG=4 "), std::string::npos);  // 4 segments: 5 stations
  struct Case {
    const char* what;
    const char* from;
    const char* to;
  } cases[] = {
      {"the I300 section's material", "NAME=I300  MAT=STEEL", "NAME=I300  MAT STEEL"},
      {"the STEEL material's design type", "NAME=STEEL  IDES=S", "NAME=STEEL  IDES S"},
      {"the first frame's segments", "NSEG=4  ANG=0", "NSEG 4  ANG=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> copy = lines;
    std::size_t at = 0;
    while (at < copy.size() && copy[at].find(c.from) == std::string::npos) ++at;
    ASSERT_LT(at, copy.size());
    copy[at].replace(copy[at].find(c.from), std::string(c.from).size(), c.to);
    const std::string path = folder.Write("NHA3TANG.S2K", JoinLines(copy, crlf)).string();
    const Read r = ReadModel(path);
    std::size_t steel = 0;
    for (std::size_t e = 1; e <= r.model.ElementCount(); ++e) steel += r.model.Elements[e].SteelMaterial != 0;
    const std::string line = "dòng " + std::to_string(at + 1) + ":";
    const bool told = std::any_of(r.notices.begin(), r.notices.end(),
                                  [&](const std::string& n) { return n.find(line) != std::string::npos; });
    if (!told) {
      EXPECT_EQ(steel, steelMembers);
      EXPECT_EQ(r.model.Elements[1].StationCount, 5);
      continue;
    }
    EXPECT_NE(r.notices[0].find(path), std::string::npos) << r.notices[0];
    EXPECT_TRUE(r.model.ModelLinesLeftOut);
  }
}

// A line a copy doubled, or a second line that gives again a number, a
// name or a key the file gave before: the readers take the first and pass
// the other by (a second joint 10001 whose coordinates differ, a second
// SAN12 of another thickness, a second FRAME block whose frames are never
// read). Whichever the analysis took, the file says two things: the second
// is told at its line and the save asks. By hand from the building: 1268
// joints, 327 frames, 1152 shells of SAN12 TH=0.12.
TEST(Sap2000TextDamage, WhatAFileGivesTwiceIsTold) {
  TempFolder folder;
  std::string text;
  ASSERT_TRUE(
      ReadFileText(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/space-building/NHA3TANG.S2K", text));
  bool crlf = false;
  const std::vector<std::string> lines = SplitLines(text, &crlf);
  const Read whole = ReadModel(folder.Write("NHA3TANG.S2K", text).string());
  ASSERT_EQ(whole.model.NodeCount(), 1268u);
  ASSERT_EQ(whole.model.ElementCount(), 327u);
  ASSERT_EQ(whole.model.ShellCount(), 1152u);
  ASSERT_FLOAT_EQ(whole.model.Shells[1].Thickness, 0.12f);
  struct Case {
    const char* what;
    const char* after;  // the line after which the second one is written
    const char* second;
  } cases[] = {
      {"a joint given again elsewhere", " 1  X=0  Y=0  Z=0", " 1  X=0  Y=0  Z=-1.5"},
      {"a frame given again", " 1  J=1,10001  SEC=C30X30  NSEG=4  ANG=0", " 1  J=13,10013  SEC=C30X30  NSEG=4  ANG=0"},
      {"a shell given again", " 1  J=10001,10002,10101,10102  SEC=SAN12",
       " 1  J=10001,10002,10101,10102  SEC=SAN12"},
      {"a shell section given again thinner", "  NAME=SAN12  MAT=CONC  TYPE=SHELL  TH=0.12",
       "  NAME=SAN12  MAT=CONC  TYPE=SHELL  TH=0.08"},
      {"a frame section given again shallower", "  NAME=D22X50  MAT=CONC  SH=R  T=0.5,0.22",
       "  NAME=D22X50  MAT=CONC  SH=R  T=0.3,0.22"},
      {"a load case given again", "  NAME=GIOX  SW=0  CSYS=0", "  NAME=GIOX  SW=0  CSYS=0"},
      {"a key given twice on a line", "  NAME=I300  MAT=STEEL  SH=I  T=0.3,0.15,0.012,0.008,0.15,0.012",
       "  NAME=I400  MAT=STEEL  SH=I  T=0.4,0.15,0.012,0.008,0.15,0.012  T=0.3,0.15,0.012,0.008,0.15,0.012"},
      {"the FRAME block opened twice", "FRAME", "FRAME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> copy = lines;
    std::size_t at = 0;
    while (at < copy.size() && copy[at] != c.after) ++at;
    ASSERT_LT(at, copy.size());
    copy.insert(copy.begin() + static_cast<std::ptrdiff_t>(at) + 1, c.second);
    const std::string path = folder.Write("NHA3TANG.S2K", JoinLines(copy, crlf)).string();
    const Read r = ReadModel(path);
    const std::string line = "dòng " + std::to_string(at + 2) + ":";
    EXPECT_TRUE(std::any_of(r.notices.begin(), r.notices.end(),
                            [&](const std::string& n) { return n.find(line) != std::string::npos; }))
        << (r.notices.empty() ? "no notice: " + std::to_string(r.model.NodeCount()) + " joints, " +
                                    std::to_string(r.model.ElementCount()) + " frames"
                              : r.notices[0]);
    EXPECT_TRUE(r.model.ModelLinesLeftOut);
  }
}

// The portal's OUTPUT block asks for the frame forces of DEAD, LIVE and the
// combination C1 (kept as C1 Min and C1 Max): 4 entries, the analysis
// prints its forces in that order. With the blanks of a line closed up
// ("ELEM=FRAME TYPE=FORCE LOAD=LIVE") the analysis still prints LIVE's
// forces, but the reader keeps only lines written with two blanks: LIVE
// would be left out of the list that pairs the printed forces, in silence.
TEST(Sap2000TextDamage, AnOutputLineWhoseBlanksWereClosedUpIsTold) {
  TempFolder folder;
  std::string text;
  ASSERT_TRUE(ReadFileText(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K", text));
  const Read whole = ReadModel(folder.Write("FRAMES.S2K", text).string());
  ASSERT_EQ(whole.model.LoadCaseNames.size(), 5u);  // entry 0 unused
  for (const std::string name : {"DEAD", "LIVE", "C1"}) {
    SCOPED_TRACE(name);
    const std::string written = "ELEM=FRAME  TYPE=FORCE  " + std::string(name == "C1" ? "COMB=" : "LOAD=") + name;
    const std::size_t at = text.find(written);
    ASSERT_NE(at, std::string::npos);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + at, '\n'));
    for (const char* closed : {"ELEM=FRAME TYPE=FORCE  ", "ELEM=FRAME  TYPE=FORCE "}) {
      std::string damaged = text;
      damaged.replace(at, std::string("ELEM=FRAME  TYPE=FORCE  ").size(), closed);
      const Read r = ReadModel(folder.Write("FRAMES.S2K", damaged).string());
      const std::string told = "dòng " + std::to_string(line) + ":";
      if (std::none_of(r.notices.begin(), r.notices.end(),
                       [&](const std::string& n) { return n.find(told) != std::string::npos; })) {
        EXPECT_EQ(r.model.LoadCaseNames.size(), 5u) << closed;
        continue;
      }
      EXPECT_TRUE(r.model.ModelLinesLeftOut);
    }
  }
}

// The portal's units are metres and tonnes (LENGTH=M  FORCE=TON). A copy
// whose SYSTEM line lost its units, or lost the line, gives the model no
// unit: left at 0 it converts as if it were any unit (a 1 T·m moment would
// reach a design in kG·cm as 1 for 100000). Without a project file to give
// the units the model is refused, told; with one, the project's are kept.
TEST(Sap2000TextDamage, AModelWhoseFileAndProjectGiveNoUnitIsRefused) {
  TempFolder folder;
  std::string text;
  ASSERT_TRUE(ReadFileText(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K", text));
  const std::string units = "  LENGTH=M  FORCE=TON";
  ASSERT_NE(text.find(units), std::string::npos);
  // By hand: tonne-metres to kilogram-centimetres, 1000 x 100.
  EXPECT_DOUBLE_EQ(ForceUnitFactor(kForceT, kForceKg) * LengthUnitFactor(kLengthM, kLengthCm), 100000.0);
  struct Case {
    const char* what;
    std::string from, to;
    bool lengthGiven, forceGiven;
  } cases[] = {
      {"both units left out", units, "", false, false},
      {"the force unit left out", "  FORCE=TON", "", true, false},
      {"the length unit left out", "  LENGTH=M", "", false, true},
      {"the SYSTEM line lost", "DOF=UX,UY,UZ,RX,RY,RZ" + units, "C", false, false},
      {"the SYSTEM block lost", "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ" + units + "\n", "", false, false},
  };
  for (const Case& c : cases) {
    for (const bool project : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (project ? ", the project gives m and T" : ", no project"));
      std::string damaged = text;
      ASSERT_NE(damaged.find(c.from), std::string::npos);
      damaged.replace(damaged.find(c.from), c.from.size(), c.to);
      const std::string path = folder.Write("FRAMES.S2K", damaged).string();
      Read r;
      r.model.ReadFramesSwitch = true;
      if (project) {
        r.model.LengthUnit = kLengthM;
        r.model.ForceUnit = kForceT;
      }
      {
        ScopedNoticeRecorder notices;
        ReadSap2000TextChain(r.model, path);
        r.notices = notices.notices;
      }
      if (project || (c.lengthGiven && c.forceGiven)) {
        EXPECT_TRUE(r.model.ReaderOk);
        EXPECT_EQ(r.model.LengthUnit, kLengthM);
        EXPECT_EQ(r.model.ForceUnit, kForceT);
        EXPECT_EQ(r.model.ElementCount(), 3u);
        continue;
      }
      EXPECT_FALSE(r.model.ReaderOk) << "units " << int(r.model.LengthUnit) << "," << int(r.model.ForceUnit);
      ASSERT_FALSE(r.notices.empty());
      EXPECT_NE(r.notices.back().find(path), std::string::npos) << r.notices.back();
    }
  }
}

// The files as the programs write them, undamaged: the examples, the
// models this program writes for the analysis (a slab strip, a foundation)
// and the real SAP2000 files on hand. None is told a line or marked as
// holding less than its file, so none makes the save ask; the newer table
// format is refused whole, with its one message.
TEST(Sap2000TextDamage, FilesAsTheProgramsWriteThemAreReadWithoutAWord) {
  const std::filesystem::path source(ZEB_SOURCE_DIR);
  std::vector<std::filesystem::path> written = {
      source / "examples/sap2000-portal/FRAMES.S2K", source / "examples/space-building/NHA3TANG.S2K",
      source / "calculators/slab/tests/data/golden/1.S2K",
      source / "foundation/analysis/tests/data/golden/MONG.S2K"};
  std::vector<std::filesystem::path> tables;
  if (const auto real = readertest::RealData("sap2000_v8plus"); !real.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(real)) tables.push_back(entry.path());
  }
  for (const auto& path : written) {
    SCOPED_TRACE(path.string());
    const Read r = ReadModel(path.string());
    EXPECT_TRUE(r.model.ReaderOk);
    EXPECT_TRUE(r.notices.empty()) << r.notices[0];
    EXPECT_FALSE(r.model.ModelLinesLeftOut);
    EXPECT_GT(r.model.NodeCount(), 0u);
  }
  for (const auto& path : tables) {
    SCOPED_TRACE(path.string());
    const Read r = ReadModel(path.string());
    EXPECT_FALSE(r.model.ReaderOk);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_NE(r.notices[0].find("TABLE:"), std::string::npos) << r.notices[0];
    EXPECT_FALSE(r.model.ModelLinesLeftOut);
  }
}

TEST(Sap2000TextDamage, EveryModelLineOfTheExampleDamagedIsReadAsWrittenOrTold) {
  EXPECT_GT(DamageEveryLine(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/sap2000-portal/FRAMES.S2K", true,
                            Damages),
            30);
}

// The three-storey example, every line of it (the blocks the program reads
// and those it leaves to the analysis program alike) damaged by the whole
// matrix.
TEST(Sap2000TextDamage, EveryLineOfTheBuildingExampleDamagedIsReadAsWrittenOrTold) {
  EXPECT_GT(DamageEveryLine(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/space-building/NHA3TANG.S2K", false,
                            MatrixDamages),
            400);
}

}  // namespace
}  // namespace zeb
