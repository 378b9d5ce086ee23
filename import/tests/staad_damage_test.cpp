// Every line of the example STAAD inputs damaged the ways hands and copies
// damage them: each damaged file is either read into the model the whole
// file gives, or told with the file, never read into a thinner or other
// model in silence.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "import/sap2000_text_model.h"
#include "import/staad.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::RealData;
using readertest::TempFolder;

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

struct Read {
  Model model;
  std::vector<std::string> notices;
};

Read ReadModel(const std::string& path) {
  Read r;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  ReadStaadChain(r.model, path);
  r.notices = notices.notices;
  return r;
}

// What a reading gives that the combination and the design see: the kind,
// the units, the case and combination counts, the station count, every
// joint, every member's joints, stations and section (load-case names are
// free text and not part of it).
std::string Fingerprint(const Model& m) {
  std::string f = "kind " + std::to_string(m.ProblemKind) + " units " + std::to_string(m.LengthUnit) + "," +
                  std::to_string(m.ForceUnit) + " cases " + std::to_string(m.LoadCaseCount) + "+" +
                  std::to_string(m.CombinationCount) + " stations " + std::to_string(m.StationCount) + " ok " +
                  std::to_string(m.ReaderOk) + "\n" + std::to_string(m.NodeCount()) + " joints " +
                  std::to_string(m.ElementCount()) + " members\n";
  for (std::size_t i = 1; i <= m.NodeCount(); ++i) {
    const KNode& n = m.Nodes[i];
    f += std::to_string(n.Number) + ":" + std::to_string(n.X) + "," + std::to_string(n.Y) + "," +
         std::to_string(n.Z) + " ";
  }
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    f += "\nM" + std::to_string(e.Number) + " " + std::to_string(e.JointI) + "-" + std::to_string(e.JointJ) + " n" +
         std::to_string(e.StationCount);
    for (std::size_t k = 1; k < e.Sections.size(); ++k) {
      const KSection& s = e.Sections[k];
      f += " " + std::to_string(s.Shape) + ":" + std::to_string(s.Depth) + "x" + std::to_string(s.Width) + "/" +
           std::to_string(s.OuterDiameter) + "/" + std::to_string(s.Area);
    }
  }
  return f;
}

// The damages: a letter after each number (a number made unreadable); a
// letter inside each word of three or more letters (a keyword misspelt);
// the line cut in its middle.
std::vector<std::pair<std::string, std::string>> Damages(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> out;
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t at = 0; at < line.size(); ++at) {
    const bool starts = at == 0 || line[at - 1] == ' ' || line[at - 1] == ';';
    if (!starts) continue;
    std::size_t end = line.find_first_of(" ;", at);
    if (end == std::string::npos) end = line.size();
    const std::string word = line.substr(at, end - at);
    if (word.empty()) continue;
    if (digit(word[0]) || ((word[0] == '-' || word[0] == '.') && word.size() > 1)) {
      std::string d = line;
      d.insert(end, "x");
      out.push_back({"number " + word + " at " + std::to_string(at), d});
    } else if (word.size() >= 3 && letter(word[0]) && letter(word[1]) && letter(word[2])) {
      std::string d = line;
      d.insert(at + 2, "X");
      out.push_back({"word " + word + " misspelt", d});
    }
  }
  if (line.size() >= 4) out.push_back({"cut", line.substr(0, line.size() / 2)});
  return out;
}

struct Example {
  const char* name;
  std::filesystem::path path;
};

std::vector<Example> Examples() {
  std::vector<Example> out;
  out.push_back({"KHUNG.STD", std::filesystem::path(ZEB_SOURCE_DIR) / "examples/staad-frame/KHUNG.STD"});
  // Every sort of property line the reader knows: T, round, general,
  // tapered, user-table I and angles, double angles of a table and of none.
  out.push_back({"staad_props.std", readertest::Fixture("staad_props.std")});
  for (const char* real : {"staad/Tutorial2_RC_Frame.std", "staad/US-1 Plane Frame with Steel Design.STD"}) {
    if (const auto p = RealData(real); !p.empty()) out.push_back({real, p});
  }
  return out;
}

TEST(StaadDamage, EveryLineOfTheExamplesDamagedIsReadAsWrittenOrTold) {
  TempFolder folder;
  int damaged = 0, told = 0;
  for (const Example& example : Examples()) {
    SCOPED_TRACE(example.name);
    std::string text;
    ASSERT_TRUE(ReadFileText(example.path, text));
    const Read whole = ReadModel(folder.Write("WHOLE.STD", text).string());
    ASSERT_TRUE(whole.model.ReaderOk);
    const std::string wholeFingerprint = Fingerprint(whole.model);
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (const auto& [how, bad] : Damages(lines[i])) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + " \"" + bad + "\" (" + how + ")");
        std::vector<std::string> copy = lines;
        copy[i] = bad;
        const std::string path = folder.Write("DAMAGED.STD", JoinLines(copy)).string();
        const Read r = ReadModel(path);
        ++damaged;
        if (r.notices == whole.notices) {
          // Nothing more told: read as written, the same model.
          EXPECT_EQ(Fingerprint(r.model), wholeFingerprint);
        } else {
          ++told;
          std::string all;
          for (const std::string& n : r.notices) all += n + "\n";
          EXPECT_NE(all.find(path), std::string::npos) << all;
        }
      }
    }
  }
  EXPECT_GT(damaged, 300);
  EXPECT_GT(told, 50);
}


// The faults that read a STAAD model thinner or other than its file without
// a word, each on a real input (the STAAD tutorial's frame: a m/kN model whose
// sections are given under UNIT MMS KN) or on the example frame (m/T, and
// the same with its sections given in cm/kG): each is told with the file
// and the damaged line, and no member takes a section its line does not
// give. Hand values: Tutorial 2's "1 4 PRIS YD 300 ZD 275" in mm is a
// 0.300 x 0.275 m rectangle, "3 PRIS YD 350" a 0.350 m round bar; the
// example's beam 3 is 0.5 x 0.22 m (50 x 22 cm); a member whose line is not
// read keeps no section (0 x 0, told) rather than a round bar of its YD.
TEST(StaadDamage, UnreadPropertiesAndMistypedBlocksAreToldWithTheirLine) {
  struct Section {
    int shape;
    float depth, width, diameter;
  };
  const Section none{kShapeRectangle, 0, 0, 0};
  const Section t2col{kShapeRectangle, 0.3f, 0.275f, 0}, t2beam{kShapeRectangle, 0.35f, 0.275f, 0},
      t2round{kShapeRound, 0, 0, 0.35f}, col{kShapeRectangle, 0.3f, 0.22f, 0}, beam{kShapeRectangle, 0.5f, 0.22f, 0};
  struct Case {
    const char* what;
    const char* file;                    // "KHUNG", "KHUNG cm" or a real file
    const char* from;                    // the line damaged, as written
    const char* to;                      // as damaged
    long line;                           // its number in the file read
    std::vector<Section> members;        // members 1.. in order
  };
  const std::string tutorial = "staad/Tutorial2_RC_Frame.std";
  const std::vector<Case> cases = {
      {"ZD without its value", tutorial.c_str(), "2 5 PRIS YD 350 ZD 275", "2 5 PRIS YD 350 ZD", 14,
       {t2col, none, t2round, t2col, none}},
      {"ZD typed with a comma", "KHUNG", "1 2 PRI YD 0.3 ZD 0.22", "1 2 PRI YD 0.3 ZD 0,22", 11, {none, none, beam}},
      {"ZD typed with a comma, cm", "KHUNG cm", "1 2 PRI YD 30 ZD 22", "1 2 PRI YD 30 ZD 2,2", 12,
       {none, none, beam}},
      {"a key mistyped", "KHUNG", "3 PRI YD 0.5 ZD 0.22", "3 PRI YD 0.5 ZF 0.22", 12, {col, col, none}},
      {"MEMBER PROPERTY mistyped", tutorial.c_str(), "MEMBER PROPERTY AMERICAN", "MEMBER PROPERTI AMERICAN", 12,
       {none, none, none, none, none}},
      {"MEMBER PROPERTY mistyped, cm", "KHUNG cm", "MEMBER PROPERTY", "MEMBR PROPERTY", 11, {none, none, none}},
      {"MEMBER INCIDENCES mistyped", "KHUNG", "MEMBER INCIDENCES", "MEMBER INCIDENCE", 8, {}},
      {"a member's joint cut off", tutorial.c_str(), "4 5 6; 5 6 3;", "4 5 6; 5 6", 10, {t2col, t2beam, t2round, t2col}},
      {"UNIT mistyped", tutorial.c_str(), "UNIT MMS KN\nMEMBER", "UNTI MMS KN\nMEMBER", 11, {}},
  };
  TempFolder folder;
  const std::filesystem::path khung = std::filesystem::path(ZEB_SOURCE_DIR) / "examples/staad-frame/KHUNG.STD";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text;
    const std::string file = c.file;
    const std::filesystem::path source = file.starts_with("KHUNG") ? khung : RealData(file);
    if (source.empty()) GTEST_SKIP() << "real STAAD files not found";
    ASSERT_TRUE(ReadFileText(source, text));
    if (file == "KHUNG cm") {
      // The sections given in cm and kG, as an engineer types them after a
      // UNIT line; the model keeps the m and T of its first UNIT line.
      const std::string block = "MEMBER PROPERTY\n1 2 PRI YD 0.3 ZD 0.22\n3 PRI YD 0.5 ZD 0.22\n";
      ASSERT_NE(text.find(block), std::string::npos);
      text.replace(text.find(block), block.size(),
                   "UNIT CM KG\nMEMBER PROPERTY\n1 2 PRI YD 30 ZD 22\n3 PRI YD 50 ZD 22\nUNIT METER MTON\n");
    }
    ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    const std::string path = folder.Write("FRAME.STD", text).string();
    const Read r = ReadModel(path);
    std::string all;
    bool told = false;
    for (const std::string& n : r.notices) {
      all += n + "\n";
      const std::string line = "dòng " + std::to_string(c.line);
      const std::size_t at = n.find(line);
      told = told || (n.find(path) != std::string::npos && at != std::string::npos &&
                      (at + line.size() == n.size() || !std::isdigit(static_cast<unsigned char>(n[at + line.size()]))));
    }
    EXPECT_TRUE(told) << all;
    if (c.members.empty()) continue;
    ASSERT_EQ(r.model.ElementCount(), c.members.size()) << all;
    for (std::size_t k = 1; k <= c.members.size(); ++k) {
      const Section& want = c.members[k - 1];
      for (std::size_t s = 1; s < r.model.Elements[k].Sections.size(); ++s) {
        const KSection& got = r.model.Elements[k].Sections[s];
        EXPECT_EQ(got.Shape, want.shape) << "member " << k;
        EXPECT_NEAR(got.Depth, want.depth, 1e-6) << "member " << k;
        EXPECT_NEAR(got.Width, want.width, 1e-6) << "member " << k;
        EXPECT_NEAR(got.OuterDiameter, want.diameter, 1e-6) << "member " << k;
      }
    }
    // A member left without a section is named.
    if (std::find_if(c.members.begin(), c.members.end(), [](const Section& m) { return m.depth == 0 && m.diameter == 0; }) !=
        c.members.end()) {
      EXPECT_NE(all.find("không có tiết diện"), std::string::npos) << all;
    }
  }
}


// Property lines as engineers type them, on the STAAD tutorial's frame (its
// sections under "UNIT MMS KN": "1 4 PRIS YD 300 ZD 275", "2 5 PRIS YD 350
// ZD 275", "3 PRIS YD 350"), in every unit system of the model's first UNIT
// line and every length word of the line before the block, a tab after
// UNIT among them: each member takes the section its file gives it, turned
// into the model's units by the test's own sizes (1 in = 25.4 mm, 1 ft =
// 304.8 mm), or its line is told and the member keeps no section. A list
// "1 TO 5 BY 3" names members 1 and 4 alone; a section with a width ZD and
// one of YB, ZB (a trapezoid, a T cut short) is no round bar of YD.
TEST(StaadDamage, PropertyLinesAreReadAsWrittenOrTold) {
  const auto real = RealData("staad/Tutorial2_RC_Frame.std");
  if (real.empty()) GTEST_SKIP() << "real STAAD files not found";
  std::string original;
  ASSERT_TRUE(ReadFileText(real, original));
  struct Section {
    int shape;
    double depthMm, widthMm, diameterMm;  // 0 x 0 rectangle: no section
  };
  const Section col{kShapeRectangle, 300, 275, 0}, beam{kShapeRectangle, 350, 275, 0}, bar{kShapeRound, 0, 0, 350},
      none{kShapeRectangle, 0, 0, 0}, big{kShapeRectangle, 500, 450, 0}, r350x300{kShapeRectangle, 350, 300, 0};
  struct System {
    const char* firstUnit;  // the model's units
    double mmPerUnit;
  } systems[] = {{"UNIT METER MTON", 1000}, {"UNIT CM KG", 10}, {"UNIT MMS KN", 1}, {"UNIT METER KN", 1000}};
  struct Word {
    const char* unitLine;  // the line before the block, as typed
    double mm;             // one of its length units in mm
  } words[] = {{"UNIT MMS KN", 1},        {"UNIT\tMMS KN", 1},      {"UNIT \tCM KG", 10},
               {"UNIT\tINCHES KIP", 25.4}, {"UNIT\tFEET KIP", 304.8}, {"UNIT METER\tMTON", 1000}};
  struct Case {
    const char* what;
    const char* from;  // a property line as the file writes it
    const char* to;    // as typed; values in mm, turned into the line's unit
    std::vector<Section> members;
    bool told;
  };
  const std::vector<Case> cases = {
      {"as written", "", "", {col, beam, bar, col, beam}, false},
      {"ZD before YD", "1 4 PRIS YD 300 ZD 275", "1 4 PRIS ZD 275 YD 300", {col, beam, bar, col, beam}, false},
      {"a range", "3 PRIS YD 350\n", "3 PRIS YD 350\n2 TO 4 PRIS YD 500 ZD 450\n", {col, big, big, big, beam},
       false},
      {"a range by a step", "3 PRIS YD 350\n", "3 PRIS YD 350\n1 TO 5 BY 3 PRIS YD 500 ZD 450\n",
       {big, beam, bar, big, beam}, false},
      {"an inertia with a negative exponent", "3 PRIS YD 350\n", "3 PRIS YD 350 ZD 300 IZ 1.2E-4 IY 9.5e-5\n",
       {col, beam, r350x300, col, beam}, false},
      {"a line continued", "2 5 PRIS YD 350 ZD 275", "2 5 PRIS YD 350 -\nZD 275", {col, beam, bar, col, beam}, false},
      {"tabs between the words", "2 5 PRIS YD 350 ZD 275", "2\t5 PRIS\tYD 350 ZD 275\t", {col, beam, bar, col, beam},
       false},
      {"a negative depth", "3 PRIS YD 350\n", "3 PRIS YD -350 ZD 300\n", {col, beam, none, col, beam}, true},
      {"a negative diameter", "3 PRIS YD 350\n", "3 PRIS YD -350\n", {col, beam, none, col, beam}, true},
      {"a tapered section with a negative size", "3 PRIS YD 350\n", "3 TAPERED 600 10 -300 200 15\n",
       {col, beam, none, col, beam}, true},
      {"a trapezoid", "3 PRIS YD 350\n", "3 PRIS YD 350 ZD 300 ZB 200\n", {col, beam, none, col, beam}, true},
      {"a T without its stem width", "3 PRIS YD 350\n", "3 PRIS YD 350 ZD 300 YB 200\n",
       {col, beam, none, col, beam}, true},
      {"a T whose stem is the whole depth", "3 PRIS YD 350\n", "3 PRIS YD 350 ZD 300 YB 350 ZB 200\n",
       {col, beam, none, col, beam}, true},
  };
  TempFolder folder;
  for (const System& sys : systems) {
    for (const Word& word : words) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(sys.firstUnit) + " / " + word.unitLine + " / " + c.what);
        std::string text = original;
        ASSERT_NE(text.find("UNIT METER KN\n"), std::string::npos);
        text.replace(text.find("UNIT METER KN\n"), 14, std::string(sys.firstUnit) + "\n");
        if (*c.from != 0) {
          ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
          text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        }
        // The block's values turned from mm into the unit of its UNIT line,
        // typed with as many digits as the turning gives.
        const std::size_t begin = text.find("MEMBER PROPERTY AMERICAN\n") + 25;
        const std::size_t end = text.find("UNIT MMS NEWTON");
        std::string block = text.substr(begin, end - begin), typed;
        for (std::size_t at = 0; at < block.size();) {
          if (std::isdigit(static_cast<unsigned char>(block[at])) &&
              (at >= 3 && (block.compare(at - 3, 3, "YD ") == 0 || block.compare(at - 3, 3, "ZD ") == 0 ||
                           block.compare(at - 3, 3, "ZB ") == 0 || block.compare(at - 3, 3, "YB ") == 0))) {
            std::size_t stop = at;
            while (stop < block.size() && std::isdigit(static_cast<unsigned char>(block[stop]))) ++stop;
            char v[32];
            std::snprintf(v, sizeof v, "%.9g", std::stod(block.substr(at, stop - at)) / word.mm);
            typed += v;
            at = stop;
          } else {
            typed += block[at++];
          }
        }
        text.replace(begin, end - begin, typed);
        ASSERT_NE(text.find("UNIT MMS KN\nMEMBER PROPERTY"), std::string::npos);
        text.replace(text.find("UNIT MMS KN\nMEMBER PROPERTY"), 11, word.unitLine);
        // Every other file with its lines ended as DOS ends them, so that
        // each case is read with both endings over the unit words.
        if (((&word - words) + (&c - cases.data())) % 2 == 1) {
          for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
            text.insert(at, "\r");
          }
        }
        const std::string path = folder.Write("T2.STD", text).string();
        const Read r = ReadModel(path);
        std::string all;
        for (const std::string& n : r.notices) all += n + "\n";
        if (c.told) {
          EXPECT_NE(all.find(path), std::string::npos) << all;
          EXPECT_NE(all.find("dòng 15"), std::string::npos) << all;
        } else {
          EXPECT_TRUE(all.empty()) << all;
        }
        ASSERT_EQ(r.model.ElementCount(), c.members.size()) << all;
        for (std::size_t k = 1; k <= c.members.size(); ++k) {
          const Section& want = c.members[k - 1];
          for (std::size_t s = 1; s < r.model.Elements[k].Sections.size(); ++s) {
            const KSection& got = r.model.Elements[k].Sections[s];
            EXPECT_EQ(got.Shape, want.shape) << "member " << k;
            const double tol = 1e-5 * 1000 / sys.mmPerUnit;
            if (want.shape != kShapeRound) {
              EXPECT_NEAR(got.Depth, want.depthMm / sys.mmPerUnit, tol) << "member " << k;
              EXPECT_NEAR(got.Width, want.widthMm / sys.mmPerUnit, tol) << "member " << k;
            } else {
              EXPECT_NEAR(got.OuterDiameter, want.diameterMm / sys.mmPerUnit, tol) << "member " << k;
            }
          }
        }
      }
    }
  }
}


// A STAAD T is given by its depth YD, its flange's width ZD, its stem's
// depth YB and its stem's width ZB; its flange is YD - YB thick. STAAD's
// own reference gives "PRISM YD 550. ZD 1000. YB 350. ZB 250." as a T of
// flange 1000 x 200 and stem 250 thick and 350 deep. Tutorial 2's beams 2
// and 5 given that T, in every unit system and unit of the property line,
// are the T a SAP2000 7.42 model writes as SH=T T=d,bf,tf,tw of the same
// sizes: the web that carries the shear is 250 wide, never 1000.
TEST(StaadDamage, ATeeIsReadAsStaadGivesIt) {
  const auto real = RealData("staad/Tutorial2_RC_Frame.std");
  if (real.empty()) GTEST_SKIP() << "real STAAD files not found";
  std::string original;
  ASSERT_TRUE(ReadFileText(real, original));
  const double d = 550, bf = 1000, stem = 350, tw = 250, tf = d - stem;  // mm
  struct System {
    const char* firstUnit;
    const char* sapUnits;
    double mmPerUnit;
  } systems[] = {{"UNIT METER MTON", "LENGTH=M  FORCE=TON", 1000},
                 {"UNIT CM KG", "LENGTH=CM  FORCE=KGF", 10},
                 {"UNIT MMS KN", "LENGTH=MM  FORCE=KN", 1}};
  struct Word {
    const char* unitLine;
    double mm;
  } words[] = {{"UNIT MMS KN", 1}, {"UNIT CM KG", 10}, {"UNIT METER MTON", 1000}, {"UNIT INCHES KIP", 25.4}};
  TempFolder folder;
  for (const System& sys : systems) {
    for (const Word& word : words) {
      SCOPED_TRACE(std::string(sys.firstUnit) + " / " + word.unitLine);
      std::string text = original;
      text.replace(text.find("UNIT METER KN\n"), 14, std::string(sys.firstUnit) + "\n");
      char line[160];
      std::snprintf(line, sizeof line, "2 5 PRIS YD %.9g ZD %.9g YB %.9g ZB %.9g", d / word.mm, bf / word.mm,
                    stem / word.mm, tw / word.mm);
      text.replace(text.find("2 5 PRIS YD 350 ZD 275"), 22, line);
      text.replace(text.find("1 4 PRIS YD 300 ZD 275"), 22, "1 4 PRIS YD " + std::to_string(300 / word.mm) +
                                                                 " ZD " + std::to_string(275 / word.mm));
      text.replace(text.find("3 PRIS YD 350"), 13, "3 PRIS YD " + std::to_string(350 / word.mm));
      text.replace(text.find("UNIT MMS KN\nMEMBER"), 11, word.unitLine);
      const Read r = ReadModel(folder.Write("T2.STD", text).string());
      EXPECT_TRUE(r.notices.empty());
      ASSERT_EQ(r.model.ElementCount(), 5u);

      // The same beam from a SAP2000 7.42 text model.
      char sap[600];
      const double u = sys.mmPerUnit;
      std::snprintf(sap, sizeof sap,
                    "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  %s\n\nJOINT\n 1 X=0 Y=0 Z=%.9g\n 2 X=%.9g Y=0 Z=%.9g\n\n"
                    "FRAME SECTION\n  NAME=T1  SH=T  T=%.9g,%.9g,%.9g,%.9g\n\nFRAME\n 1  J=1,2  SEC=T1  NSEG=2\n\n"
                    "LOAD\n  NAME=DEAD\n\nEND\n",
                    sys.sapUnits, 3500 / u, 6000 / u, 3500 / u, d / u, bf / u, tf / u, tw / u);
      Model s2k;
      {
        ScopedNoticeRecorder quiet;
        ScopedProgressRecorder progress;
        ReadSap2000TextChain(s2k, folder.Write("T.S2K", sap).string());
      }
      ASSERT_EQ(s2k.ElementCount(), 1u);
      const KSection& want = s2k.Elements[1].Sections[1];
      ASSERT_EQ(want.Shape, kShapeT);
      const double tol = 1e-5 * 1000 / u;
      ASSERT_NEAR(want.Width, tw / u, tol);
      for (std::size_t k : {2u, 5u}) {
        for (std::size_t j = 1; j < r.model.Elements[k].Sections.size(); ++j) {
          const KSection& got = r.model.Elements[k].Sections[j];
          SCOPED_TRACE("member " + std::to_string(k) + " station " + std::to_string(j));
          EXPECT_EQ(got.Shape, kShapeT);
          EXPECT_NEAR(got.Depth, d / u, tol);
          EXPECT_NEAR(got.TopFlangeWidth, bf / u, tol);
          EXPECT_NEAR(got.TopFlangeThickness, tf / u, tol);
          EXPECT_NEAR(got.Width, tw / u, tol);
          EXPECT_NEAR(got.Depth, want.Depth, tol);
          EXPECT_NEAR(got.TopFlangeWidth, want.TopFlangeWidth, tol);
          EXPECT_NEAR(got.TopFlangeThickness, want.TopFlangeThickness, tol);
          EXPECT_NEAR(got.Width, want.Width, tol);
        }
      }
    }
  }
}


// UNIT lines among Tutorial 2's property lines, as engineers change units
// in the middle of a block: each line is read in the units of the UNIT line
// before it, turned into the model's by the test's own sizes, and a later
// line for a member (beam 5 given again, 600 x 300 mm, after a second UNIT
// line) replaces what an earlier one gave it, never leaving it the earlier
// section without a word.
TEST(StaadDamage, UnitLinesAmongThePropertyLinesChangeTheUnitsOfTheLinesAfter) {
  const auto real = RealData("staad/Tutorial2_RC_Frame.std");
  if (real.empty()) GTEST_SKIP() << "real STAAD files not found";
  std::string original;
  ASSERT_TRUE(ReadFileText(real, original));
  struct Word {
    const char* name;
    double mm;
  } words[] = {{"MMS KN", 1}, {"CM KG", 10}, {"METER MTON", 1000}, {"INCHES KIP", 25.4}, {"FEET KIP", 304.8}};
  struct System {
    const char* firstUnit;
    double mmPerUnit;
  } systems[] = {{"UNIT METER MTON", 1000}, {"UNIT CM KG", 10}, {"UNIT MMS KN", 1}};
  TempFolder folder;
  for (const System& sys : systems) {
    for (const Word& a : words) {
      for (const Word& b : words) {
        SCOPED_TRACE(std::string(sys.firstUnit) + " / " + a.name + " / " + b.name);
        std::string text = original;
        text.replace(text.find("UNIT METER KN\n"), 14, std::string(sys.firstUnit) + "\n");
        const std::size_t begin = text.find("UNIT MMS KN\nMEMBER PROPERTY AMERICAN\n");
        const std::size_t end = text.find("UNIT MMS NEWTON");
        // Two layouts: the units changed before beams 2 and 5 and the round
        // bar 3, then back for beam 5; or every member given before the
        // change and beam 5 given again after it.
        char block[2][400];
        std::snprintf(block[0], sizeof block[0],
                      "UNIT %s\nMEMBER PROPERTY AMERICAN\n1 4 PRIS YD %.9g ZD %.9g\nUNIT %s\n"
                      "2 5 PRIS YD %.9g ZD %.9g\n3 PRIS YD %.9g\nUNIT %s\n5 PRIS YD %.9g ZD %.9g\n",
                      a.name, 300 / a.mm, 275 / a.mm, b.name, 350 / b.mm, 275 / b.mm, 350 / b.mm, a.name, 600 / a.mm,
                      300 / a.mm);
        std::snprintf(block[1], sizeof block[1],
                      "UNIT %s\nMEMBER PROPERTY AMERICAN\n1 4 PRIS YD %.9g ZD %.9g\n3 PRIS YD %.9g\n"
                      "2 5 PRIS YD %.9g ZD %.9g\nUNIT %s\n5 PRIS YD %.9g ZD %.9g\n",
                      a.name, 300 / a.mm, 275 / a.mm, 350 / a.mm, 350 / a.mm, 275 / a.mm, b.name, 600 / b.mm,
                      300 / b.mm);
        for (const char* layout : block) {
          std::string copy = text;
          copy.replace(begin, end - begin, layout);
          const Read r = ReadModel(folder.Write("T2.STD", copy).string());
          std::string all;
          for (const std::string& n : r.notices) all += n + "\n";
          EXPECT_TRUE(all.empty()) << all;
          ASSERT_EQ(r.model.ElementCount(), 5u);
          const double u = sys.mmPerUnit, tol = 1e-5 * 1000 / u;
          const double depth[] = {0, 300, 350, 0, 300, 600}, width[] = {0, 275, 275, 0, 275, 300};
          for (std::size_t k = 1; k <= 5; ++k) {
            const KSection& got = r.model.Elements[k].Sections[1];
            SCOPED_TRACE("member " + std::to_string(k));
            if (k == 3) {
              EXPECT_EQ(got.Shape, kShapeRound);
              EXPECT_NEAR(got.OuterDiameter, 350 / u, tol);
              continue;
            }
            EXPECT_EQ(got.Shape, kShapeRectangle);
            EXPECT_NEAR(got.Depth, depth[k] / u, tol);
            EXPECT_NEAR(got.Width, width[k] / u, tol);
          }
        }
      }
    }
  }
}


// A line that gives members a section the reader cannot read leaves those
// members without a section, named in the notice with the line, rather than
// keeping the section an "ALL" line before gave them: a steel pair of
// angles L75X50X6 (2 x 714 = 1,428 mm2) kept as the 500 x 300 mm rectangle
// of the ALL line would be a section of 150,000 mm2. On Tutorial 2 with its
// columns given by an ALL line first (300 x 275 mm), and on the fixture of
// every sort of property line (ALL 0.5 x 0.3 m), each unreadable form of a
// line for one member.
TEST(StaadDamage, AMemberOfALineNotReadKeepsNoSectionFromAnEarlierLine) {
  struct Base {
    const char* name;
    std::filesystem::path path;
    const char* from;          // the line given over to the damaged one
    const char* allLine;       // put first in the block, or empty
    std::uint32_t member;      // the member of the damaged line
    std::size_t members;
  };
  std::vector<Base> bases = {{"fixture", readertest::Fixture("staad_props.std"), "4 PRI AX 0.02", "", 4, 11}};
  if (const auto t2 = RealData("staad/Tutorial2_RC_Frame.std"); !t2.empty()) {
    bases.push_back({"Tutorial 2", t2, "3 PRIS YD 350", "ALL PRIS YD 300 ZD 275\n", 3, 5});
  }
  const std::vector<std::string> damaged = {
      "TABLE SD L75X50X6", "TABLE ST W14X90", "UPTABLE 2 L50X9", "UPTABLE 7 I20",  "PRI YD 0.5 ZD",
      "PRI YD 0,5 ZD 0.3", "PRI YD 0.5 ZF 0.3", "TAPERED 0.8 0.012", "PRI YD 0.5 ZD 0.3 ZB 0.2"};
  TempFolder folder;
  for (const Base& base : bases) {
    std::string original;
    ASSERT_TRUE(ReadFileText(base.path, original));
    if (*base.allLine != 0) {
      const std::size_t at = original.find("MEMBER PROPERTY AMERICAN\n") + 25;
      original.insert(at, base.allLine);
    }
    for (const std::string& d : damaged) {
      SCOPED_TRACE(std::string(base.name) + ": " + d);
      std::string text = original;
      ASSERT_NE(text.find(base.from), std::string::npos);
      const std::string line = std::to_string(base.member) + " " + d;
      text.replace(text.find(base.from), std::string(base.from).size(), line);
      const std::string path = folder.Write("P.STD", text).string();
      const Read r = ReadModel(path);
      ASSERT_EQ(r.model.ElementCount(), base.members);
      const Kpt& e = r.model.Elements[FindElementIndex(r.model, base.member)];
      for (std::size_t j = 1; j < e.Sections.size(); ++j) {
        EXPECT_EQ(e.Sections[j].Shape, kShapeRectangle);
        EXPECT_EQ(e.Sections[j].Depth, 0.0f);
        EXPECT_EQ(e.Sections[j].Width, 0.0f);
      }
      std::string all;
      for (const std::string& n : r.notices) all += n + "\n";
      EXPECT_NE(all.find(path), std::string::npos) << all;
      EXPECT_NE(all.find("\"" + line + "\""), std::string::npos) << all;
      const std::string none = "không có tiết diện: ";
      if (all.find(none) == std::string::npos) {
        ADD_FAILURE() << "no member named without a section\n" << all;
        continue;
      }
      // Named among the members without a section (the fixture's lines of
      // tables this test does not load are named too).
      std::string list = ", " + all.substr(all.find(none) + none.size());
      list = list.substr(0, list.find('\n')) + ",";
      EXPECT_NE(list.find(", " + std::to_string(base.member) + ","), std::string::npos) << all;
    }
  }
}


// A UNIT line among Tutorial 2's joints: the joints after it are read in
// its units, turned into the model's by the test's own sizes; none is left
// out, nor are the members on them. Joints 5 (6, 0, 6) m and 6 (6, 3.5,
// 6) m are typed in the units of the line before them; STAAD's y is the
// model's Z.
TEST(StaadDamage, AUnitLineAmongTheJointsChangesTheUnitsOfTheJointsAfter) {
  const auto real = RealData("staad/Tutorial2_RC_Frame.std");
  if (real.empty()) GTEST_SKIP() << "real STAAD files not found";
  std::string original;
  ASSERT_TRUE(ReadFileText(real, original));
  struct Word {
    const char* name;
    double mm;
    double modelMm;  // the model's length unit when this is the first UNIT line: feet are held as inches
  } words[] = {{"MMS KN", 1, 1},
               {"CM KG", 10, 10},
               {"METER MTON", 1000, 1000},
               {"INCHES KIP", 25.4, 25.4},
               {"FEET KIP", 304.8, 25.4}};
  const char* joints = "1 0 0 0; 2 0 3.5 0; 3 6 3.5 0; 4 6 0 0; 5 6 0 6; 6 6 3.5 6;";
  TempFolder folder;
  for (const Word& first : words) {
    for (const Word& later : words) {
      SCOPED_TRACE(std::string(first.name) + " / " + later.name);
      std::string text = original;
      text.replace(text.find("UNIT METER KN\n"), 14, "UNIT " + std::string(first.name) + "\n");
      const auto in = [&](double metres, const Word& w) {
        char v[32];
        std::snprintf(v, sizeof v, "%.9g", metres * 1000 / w.mm);
        return std::string(v);
      };
      const std::string block = "1 0 0 0; 2 0 " + in(3.5, first) + " 0; 3 " + in(6, first) + " " + in(3.5, first) +
                                " 0; 4 " + in(6, first) + " 0 0;\nUNIT " + later.name + "\n5 " + in(6, later) +
                                " 0 " + in(6, later) + "; 6 " + in(6, later) + " " + in(3.5, later) + " " +
                                in(6, later) + ";";
      text.replace(text.find(joints), std::string(joints).size(), block);
      const Read r = ReadModel(folder.Write("T2.STD", text).string());
      std::string all;
      for (const std::string& n : r.notices) all += n + "\n";
      EXPECT_TRUE(all.empty()) << all;
      ASSERT_EQ(r.model.NodeCount(), 6u) << all;
      ASSERT_EQ(r.model.ElementCount(), 5u) << all;
      const double u = 1000 / first.modelMm;  // model units in a metre
      const double xyz[][3] = {{0, 0, 0}, {0, 0, 3.5}, {6, 0, 3.5}, {6, 0, 0}, {6, 6, 0}, {6, 6, 3.5}};
      for (std::size_t k = 1; k <= 6; ++k) {
        const KNode& n = r.model.Nodes[k];
        SCOPED_TRACE("joint " + std::to_string(n.Number));
        EXPECT_NEAR(n.X, xyz[n.Number - 1][0] * u, 1e-5 * u);
        EXPECT_NEAR(n.Y, xyz[n.Number - 1][1] * u, 1e-5 * u);
        EXPECT_NEAR(n.Z, xyz[n.Number - 1][2] * u, 1e-5 * u);
      }
      // Member 4 runs from joint 5 to 6, 3.5 m; member 5 from 6 to 3, 6 m.
      EXPECT_NEAR(r.model.Elements[4].Length, 3.5 * u, 1e-5 * u);
      EXPECT_NEAR(r.model.Elements[5].Length, 6 * u, 1e-5 * u);
    }
  }
}


// Tutorial 2's members given one a line, all their sections by one ALL
// line (so no property line names a member by its number), with a UNIT line
// or an empty line among the members: after a UNIT line the members are
// read on; after an empty line, which ends the block, each member line left
// is told with the file and its line. No member is lost without a word.
TEST(StaadDamage, NoMemberIsLostAfterAUnitOrEmptyLineAmongTheIncidences) {
  const auto real = RealData("staad/Tutorial2_RC_Frame.std");
  if (real.empty()) GTEST_SKIP() << "real STAAD files not found";
  std::string original;
  ASSERT_TRUE(ReadFileText(real, original));
  const std::string members = "1 1 2; 2 2 3; 3 3 4; 4 5 6; 5 6 3;";
  const std::string block = "MEMBER PROPERTY AMERICAN\n1 4 PRIS YD 300 ZD 275\n2 5 PRIS YD 350 ZD 275\n3 PRIS YD 350\n";
  original.replace(original.find(block), block.size(), "MEMBER PROPERTY AMERICAN\nALL PRIS YD 300 ZD 275\n");
  struct Case {
    const char* between;  // the line typed between members 3 and 4
    bool read;            // members 4 and 5 read, or told
  } cases[] = {{"UNIT CM KG", true}, {"unit mms kn", true}, {"UNIT\tMMS KN", true}, {"", false}, {"   ", false}};
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.between + "\"");
    std::string text = original;
    text.replace(text.find(members), members.size(),
                 "1 1 2\n2 2 3\n3 3 4\n" + std::string(c.between) + "\n4 5 6\n5 6 3");
    const std::string path = folder.Write("T2.STD", text).string();
    const Read r = ReadModel(path);
    std::string all;
    for (const std::string& n : r.notices) all += n + "\n";
    if (c.read) {
      EXPECT_TRUE(all.empty()) << all;
      if (r.model.ElementCount() != 5u) {
        ADD_FAILURE() << r.model.ElementCount() << " members read for 5\n" << all;
        continue;
      }
      // Member 4 from joint 5 (6, 0, 6) to 6 (6, 3.5, 6): 3.5 m.
      EXPECT_NEAR(r.model.Elements[4].Length, 3.5, 1e-5);
      EXPECT_FLOAT_EQ(r.model.Elements[5].Sections[1].Depth, 0.3f);
    } else {
      // Members 4 and 5 stand on lines 14 and 15.
      EXPECT_NE(all.find(path), std::string::npos) << all;
      EXPECT_NE(all.find("dòng 14: \"4 5 6\""), std::string::npos) << all;
      EXPECT_NE(all.find("dòng 15: \"5 6 3\""), std::string::npos) << all;
    }
  }
}

}  // namespace
}  // namespace zeb
