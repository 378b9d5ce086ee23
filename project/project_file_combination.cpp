#include "project/project_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "import/case_extremes.h"
#include "project/project_file_detail.h"

namespace zeb {

using namespace project_file_detail;

namespace {

// ` text` padded to width, with at least one blank before it, so that what
// stands before never runs into it.
std::string PaddedField(const std::string& before, const std::string& text, std::size_t width) {
  std::string padded = PadLeft(text, width);
  if (!before.empty() && before.back() != ' ' && (padded.empty() || padded[0] != ' ')) {
    padded.insert(padded.begin(), ' ');
  }
  return padded;
}

std::string FactorsText(float f1, float f2, float f3, float f4) {
  return "HSTH=" + FactorText(f1) + "," + FactorText(f2) + "," + FactorText(f3) + "," +
         FactorText(f4);
}

// The four factors of the word after "HSTH="; a missing key gives four 0,
// and so does a factor that is empty or cannot be read, which faults notes.
std::array<float, 4> ReadFactors(const std::string& line, NumberFaults& faults) {
  std::array<float, 4> f{};
  const std::optional<std::string> word = KeyValueIfGiven(line, "HSTH=");
  if (!word) return f;
  const std::vector<std::string> pieces = CommaPieces(*word, 4);
  for (int k = 0; k < 4; ++k) {
    double v = 0;
    if (faults.ReadGiven(pieces[static_cast<std::size_t>(k + 1)], "HSTH= (số thứ " + std::to_string(k + 1) + ")", v))
      f[static_cast<std::size_t>(k)] = static_cast<float>(v);
  }
  return f;
}

// The words that head the lists of the second input mode.
constexpr std::array<const char*, 6> kListKinds = {"QHNT", "TT", "HTDL", "HTXK", "HTDT", "HTDB"};

// The input mode of a block whose KTH= cannot be read, from what its lines
// hold: the first mode writes TAOGION= beside KTH= and HSTH= in its rows,
// the second DACBIET= and its lists under their headers, the third neither.
int InputModeOfLines(const std::vector<std::string>& lines, std::size_t kth) {
  const std::string head = TrimmedUpper(lines[kth]);
  if (KeyValueIfGiven(head, "TAOGION=")) return kInputByLoadCaseNames;
  if (KeyValueIfGiven(head, "DACBIET=")) return kInputByLoadTypeLists;
  bool factors = false;
  for (std::size_t i = kth + 1; i < lines.size(); ++i) {
    const std::string upper = TrimmedUpper(lines[i]);
    if (EndsRows(upper)) break;
    for (const char* kind : kListKinds) {
      if (upper == kind) return kInputByLoadTypeLists;
    }
    if (!IsComment(upper) && KeyValueIfGiven(upper, "HSTH=")) factors = true;
  }
  return factors ? kInputByLoadCaseNames : kInputDirectGroups;
}

// The rows of the first and the third mode end at an empty line. A line
// after it, up to the next block, belongs to no block (a row typed after a
// blank line): the save would write the file without it, so each is told.
void TellLinesAfterTheEnd(const std::vector<std::string>& lines, std::size_t from, NumberFaults& faults) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    const std::string upper = TrimmedUpper(lines[i]);
    if (EndsRows(upper)) return;
    if (upper.empty() || IsComment(upper)) continue;
    faults.AtLine(i + 1);
    faults.Note(upper.substr(0, upper.find(' ')), "sau dòng trống của khối TOHOP");
  }
}

}  // namespace

std::string CombinationBlockText(const Model& m) {
  const std::string head = "TOHOP " + std::to_string(m.CombinationCode) + kEol;
  std::string out;
  switch (m.CombinationInputMode) {
    case kInputByLoadCaseNames: {
      const int n = m.LoadCaseCount + m.CombinationCount;
      if (n <= 0) return {};
      out = head + "KTH=1  TAOGION=" + (m.ReverseWindSwitch ? "1" : "0") + kEol;
      for (int i = 1; i <= n && static_cast<std::size_t>(i) < m.LoadCases.size(); ++i) {
        const KLoadCase& c = m.LoadCases[static_cast<std::size_t>(i)];
        if (c.TypeCode < 1 || c.TypeCode > 29) continue;
        std::string row = PadLeft(std::to_string(i) + "=", 6) + LoadCaseTypeKeyword(c.TypeCode);
        if (c.TypeCode == 1) row += ' ';
        row += PaddedField(row, FactorsText(c.BasicMainFactor, c.BasicSecondaryFactor,
                                            c.SpecialMainFactor, c.SpecialSecondaryFactor),
                           30);
        out += row + kEol;
      }
      return out;
    }
    case kInputByLoadTypeLists: {
      // Written whenever this mode is chosen, also with an empty TT list, so
      // that no list and not the mode itself is lost.
      const KLoaitai& l = m.LoadTypeLists;
      out = head + "KTH=2  DACBIET=" + std::to_string(l.SpecialCombination) + kEol;
      const std::pair<const char*, const std::vector<KLoadTypeTerm>*> lists[] = {
          {"TT", &l.LongTermTerms},       {"HTDL", &l.IndependentTerms},
          {"HTXK", &l.ExclusiveTerms},    {"HTDT", &l.SimultaneousTerms},
          {"HTDB", &l.SpecialTerms}};
      for (const auto& [name, terms] : lists) {
        if (terms->size() <= 1) continue;
        out += std::string("  ") + name + kEol;
        for (std::size_t t = 1; t < terms->size(); ++t) {
          const KLoadTypeTerm& term = (*terms)[t];
          std::string row = PadLeft(std::to_string(term.LoadCase), 4);
          row += PaddedField(row, FactorsText(term.BasicMainFactor, term.BasicSecondaryFactor,
                                              term.SpecialMainFactor, term.SpecialSecondaryFactor),
                             30);
          out += row + kEol;
        }
        out += kEol;
      }
      if (l.ExclusionRows.size() > 1) {
        static constexpr std::array<const char*, 6> kKinds = {"", "TT", "HTDL", "HTXK", "HTDT", "HTDB"};
        std::string rows;
        for (std::size_t r = 1; r < l.ExclusionRows.size(); ++r) {
          const KExclusionRow& row = l.ExclusionRows[r];
          std::string text;
          for (int j = 0; j < row.Count && j < 10; ++j) {
            const int code = row.Codes[static_cast<std::size_t>(j)];
            if (code >= 1 && code <= 5) text += PadLeft(kKinds[static_cast<std::size_t>(code)], 6);
          }
          // A row with nothing to name would read as the end of the rows.
          if (!text.empty()) rows += " " + text + kEol;
        }
        if (!rows.empty()) out += std::string("  QHNT") + kEol + rows + kEol;
      }
      return out;
    }
    case kInputDirectGroups: {
      if (m.LoadGroupCount() == 0) return {};
      out = head + "KTH=3" + kEol;
      out += PadLeft(std::to_string(m.LongTermLoadCase), 4) + "=TT" + kEol;
      for (std::size_t g = 1; g <= m.LoadGroupCount(); ++g) {
        const Knhomtai& group = m.LoadGroups[g];
        std::string row = PadLeft(std::to_string(g), 4);
        bool root = false;
        for (int t = 1; t <= group.TermCount && t <= kMaxGroupTerms; ++t) {
          const KGroupTerm& term = group.Terms[static_cast<std::size_t>(t)];
          // A term of the root-sum-of-squares part carries a leading "*".
          std::string text = (term.Linear != 0 ? "" : "*") + std::to_string(term.LoadCase) + "," +
                             FactorText(term.Factor);
          if (term.Linear == 0) root = true;
          row += PaddedField(row, text, 8);
        }
        if (root || group.GroupFactor != 0) row += " SRSS=" + Num(group.GroupFactor);
        const std::string name = OneLine(group.Name);
        if (!name.empty()) row += " TEN=" + name;
        out += row + kEol;
      }
      out += kEol;
      return out;
    }
    default:
      return {};
  }
}

namespace {

void ReadByLoadCaseNames(Model& m, const std::vector<std::string>& lines, std::size_t kth, NumberFaults& faults) {
  faults.AtLine(kth + 1);
  int reverse = 0;
  if (const auto word = KeyValueIfGiven(TrimmedUpper(lines[kth]), "TAOGION=")) {
    if (!faults.ReadWhole(*word, "TAOGION=", 0, 1, reverse)) reverse = 0;
  }
  m.ReverseWindSwitch = reverse == 1;
  const int n = m.LoadCaseCount + m.CombinationCount;
  if (m.LoadCases.size() < static_cast<std::size_t>(n) + 1) {
    m.LoadCases.resize(static_cast<std::size_t>(n) + 1);
  }
  int previous = 0;
  for (std::size_t i = kth + 1; i < lines.size(); ++i) {
    std::string row = lines[i];
    TrimBlanks(row);
    if (row.empty()) {
      TellLinesAfterTheEnd(lines, i + 1, faults);
      break;
    }
    const std::string upper = TrimmedUpper(row);
    if (IsComment(upper)) continue;
    if (EndsRows(upper)) break;
    faults.AtLine(i + 1);
    const std::size_t blank = row.find(' ');
    const std::string head = row.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : row.substr(blank + 1);
    const std::size_t eq = head.find('=');
    // A row that names no load case of the model is told and left out; the
    // rows after it are still read.
    int number = 0;
    if (!faults.ReadWhole(head.substr(0, eq), "số trường hợp tải", 1, n, number)) continue;
    // The rows are written once each, in rising order: a number given again
    // or out of order is most likely another row's damaged, and replaces a
    // row whose load case would then be lost from every group.
    if (number <= previous) faults.Note(head.substr(0, eq), "số trường hợp tải (lặp lại hoặc sai thứ tự)");
    previous = std::max(previous, number);
    // A row without its factors would drop its load case from every group.
    NoteStrangeKeys(row, blank == std::string::npos ? row.size() : blank, {{"HSTH=", 4, 0, true}}, "TOHOP",
                    faults);
    KLoadCase c;
    const std::string keyword = eq == std::string::npos ? std::string() : head.substr(eq + 1);
    const int type = LoadCaseTypeFromKeyword(keyword);
    if (type < 0) faults.Note(keyword, "loại tải của trường hợp " + std::to_string(number));
    c.TypeCode = static_cast<std::uint8_t>(type < 0 ? 0 : type);
    const std::array<float, 4> f = ReadFactors(rest, faults);
    c.BasicMainFactor = f[0];
    c.BasicSecondaryFactor = f[1];
    c.SpecialMainFactor = f[2];
    c.SpecialSecondaryFactor = f[3];
    m.LoadCases[static_cast<std::size_t>(number)] = c;
  }
}

void ReadByLoadTypeLists(Model& m, const std::vector<std::string>& lines, std::size_t tohop,
                         std::size_t kth, NumberFaults& faults) {
  KLoaitai& l = m.LoadTypeLists;
  faults.AtLine(kth + 1);
  if (const auto special = KeyValueIfGiven(TrimmedUpper(lines[kth]), "DACBIET=")) {
    int flag = 0;
    if (faults.ReadWhole(*special, "DACBIET=", 0, 255, flag)) l.SpecialCombination = static_cast<std::uint8_t>(flag);
  }
  std::vector<KLoadTypeTerm>* lists[] = {&l.LongTermTerms, &l.IndependentTerms, &l.ExclusiveTerms,
                                         &l.SimultaneousTerms, &l.SpecialTerms};
  for (auto* list : lists) list->assign(1, KLoadTypeTerm{});
  l.ExclusionRows.assign(1, KExclusionRow{});
  // The sub-blocks belong to this block: they are looked for after its
  // first line, up to the next block.
  std::size_t end = tohop + 1;
  while (end < lines.size() && !EndsRows(TrimmedUpper(lines[end]))) ++end;
  const std::vector<std::string> own(lines.begin() + static_cast<std::ptrdiff_t>(tohop + 1),
                                     lines.begin() + static_cast<std::ptrdiff_t>(end));
  // A sub-block header is the keyword alone on its line.
  auto isHeader = [](const std::string& upper) {
    for (const char* k : kListKinds) {
      if (upper == k) return true;
    }
    return false;
  };
  // The lines read; any other line of the block (a list under a header
  // that names no list, a row after a list's blank line) is told.
  std::vector<bool> read(own.size(), false);
  read[kth - (tohop + 1)] = true;
  auto findHeader = [&](std::string_view keyword) {
    std::size_t at = 0;
    while (at < own.size() && TrimmedUpper(own[at]) != keyword) ++at;
    if (at < own.size()) read[at] = true;
    return at;
  };
  // Each list takes the analysis load cases and the extremes of a case of
  // two, which the case list holds after the program's combinations.
  const std::vector<int> choosable = ChoosableLoadCases(m);
  const int lastCase = choosable.empty() ? 0 : choosable.back();
  for (std::size_t k = 1; k <= 5; ++k) {
    const std::size_t at = findHeader(kListKinds[k]);
    for (std::size_t i = at + 1; i < own.size(); ++i) {
      const std::string upper = TrimmedUpper(own[i]);
      if (upper.empty() || isHeader(upper)) break;
      read[i] = true;
      if (IsComment(upper)) continue;
      faults.AtLine(tohop + 1 + i + 1);
      const std::size_t blank = upper.find(' ');
      int number = 0;
      if (!faults.ReadWhole(upper.substr(0, blank), "số trường hợp tải", 1, lastCase, number)) continue;
      if (std::find(choosable.begin(), choosable.end(), number) == choosable.end()) {
        faults.Note(upper.substr(0, blank), "số trường hợp tải");
        continue;
      }
      NoteStrangeKeys(upper, blank == std::string::npos ? upper.size() : blank, {{"HSTH=", 4, 0, true}}, "TOHOP",
                      faults);
      KLoadTypeTerm term;
      term.LoadCase = static_cast<std::uint8_t>(number);
      const std::array<float, 4> f = ReadFactors(upper, faults);
      term.BasicMainFactor = f[0];
      term.BasicSecondaryFactor = f[1];
      term.SpecialMainFactor = f[2];
      term.SpecialSecondaryFactor = f[3];
      lists[k - 1]->push_back(term);
    }
  }
  const std::size_t at = findHeader("QHNT");
  for (std::size_t i = at + 1; i < own.size(); ++i) {
    const std::string upper = TrimmedUpper(own[i]);
    if (upper.empty()) break;
    read[i] = true;
    if (IsComment(upper)) continue;
    faults.AtLine(tohop + 1 + i + 1);
    const CountedFields words = SplitCountedFields(upper, ' ');
    KExclusionRow row;
    for (std::size_t j = 1; j < words.size(); ++j) {
      const int code = WordIndex(kListKinds, words[j]);
      if (code == 0 || j > row.Codes.size()) {
        faults.Note(words[j], "QHNT");
        if (j > row.Codes.size()) continue;
      }
      row.Codes[j - 1] = static_cast<std::uint8_t>(code);
      row.Count = static_cast<std::uint8_t>(j);
    }
    l.ExclusionRows.push_back(row);
  }
  for (std::size_t i = 0; i < own.size(); ++i) {
    const std::string upper = TrimmedUpper(own[i]);
    if (read[i] || upper.empty() || IsComment(upper)) continue;
    faults.AtLine(tohop + 1 + i + 1);
    faults.Note(upper.substr(0, upper.find(' ')), "tên danh sách");
  }
}

void ReadDirectGroups(Model& m, const std::vector<std::string>& lines, std::size_t kth, NumberFaults& faults) {
  std::size_t i = kth + 1;
  while (i < lines.size() && IsComment(TrimmedUpper(lines[i]))) ++i;
  if (i >= lines.size()) return;
  {
    // A long-term line that cannot be read keeps what the model holds; an
    // empty one ends the block before its groups, which keep theirs.
    std::string line = lines[i];
    TrimBlanks(line);
    if (line.empty()) {
      TellLinesAfterTheEnd(lines, i + 1, faults);
      return;
    }
    faults.AtLine(i + 1);
    int longTerm = 0;
    if (faults.ReadWhole(line.substr(0, line.find('=')), "=TT", 0, 255, longTerm)) {
      m.LongTermLoadCase = static_cast<std::uint32_t>(longTerm);
    }
  }
  m.LoadGroups.assign(1, Knhomtai{});
  for (++i; i < lines.size(); ++i) {
    std::string line = lines[i];
    TrimBlanks(line);
    const std::string upper = TrimmedUpper(line);
    if (upper.empty()) {
      TellLinesAfterTheEnd(lines, i + 1, faults);
      break;
    }
    if (EndsRows(upper)) break;
    if (IsComment(upper)) continue;
    faults.AtLine(i + 1);
    Knhomtai group;
    // The name runs to the end of the line; the words before it are the
    // group's number, its terms and its root-sum factor.
    std::string words = line;
    std::size_t nameAt = std::string::npos;
    for (std::size_t p = line.find("TEN="); p != std::string::npos; p = line.find("TEN=", p + 1)) {
      if (p > 0 && line[p - 1] == ' ') {
        nameAt = p;
        break;
      }
    }
    if (nameAt != std::string::npos) {
      group.Name = line.substr(nameAt + 4);
      words = line.substr(0, nameAt);
    }
    const CountedFields parts = SplitCountedFields(words, ' ');
    // Groups are numbered in their order; another number is told, and the
    // group is read all the same.
    const int expected = static_cast<int>(m.LoadGroups.size());
    int number = 0;
    faults.ReadWhole(parts.size() > 1 ? parts[1] : std::string(), "số nhóm", expected, expected, number);
    for (std::size_t w = 2; w < parts.size(); ++w) {
      std::string word = parts[w];
      if (word.starts_with("SRSS=")) {
        double v = 0;
        if (faults.ReadGiven(word.substr(5), "SRSS=", v)) group.GroupFactor = static_cast<float>(v);
        continue;
      }
      std::uint8_t linear = 1;
      if (!word.empty() && word[0] == '*') {
        linear = 0;
        word.erase(0, 1);
      }
      // A term that names no load case is told and left out.
      const std::size_t comma = word.find(',');
      int loadCase = 0;
      double factor = 0;
      if (!faults.ReadWhole(word.substr(0, comma), "trường hợp tải trong nhóm", 0, 255, loadCase)) continue;
      const std::string factorField = "hệ số của trường hợp tải " + std::to_string(loadCase);
      if (comma == std::string::npos) {
        faults.Note(word, factorField);
      } else if (!faults.ReadGiven(word.substr(comma + 1), factorField, factor)) {
        factor = 0;
      }
      if (group.TermCount >= kMaxGroupTerms) {
        faults.Note(parts[w], "số hạng thứ " + std::to_string(kMaxGroupTerms + 1) + " trở đi của nhóm");
        continue;
      }
      ++group.TermCount;
      KGroupTerm& term = group.Terms[group.TermCount];
      term.LoadCase = static_cast<std::uint8_t>(loadCase);
      term.Factor = static_cast<float>(factor);
      term.Linear = linear;
    }
    m.LoadGroups.push_back(group);
  }
}

// The block as the file holds it, over what the model holds.
void ReadCombinationBlockLines(Model& m, const std::filesystem::path& path) {
  m.ProjectFileAsRead.CombinationNumbersBad = false;
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return;
  const std::size_t at = FindBlock(lines, "TOHOP");
  if (at >= lines.size()) return;
  NumberFaults faults;
  faults.AtLine(at + 1);
  // "TOHOP" alone (as the slab calculator's frame writes it, in a file
  // without a design line) is the first code; in a file the program saved,
  // which always names its code, it is a code lost and told, as is any
  // other word.
  const std::string head = TrimmedUpper(lines[at]);
  const std::size_t blank = head.find(' ');
  int code = 1;
  if (blank == std::string::npos) {
    if (FindBlock(lines, "THIETKE") < lines.size()) faults.Note("", "TOHOP");
  } else if (!faults.ReadWhole(TrimmedUpper(head.substr(blank + 1)), "TOHOP", 1, 2, code)) {
    code = 1;
  }
  m.CombinationCode = static_cast<std::uint8_t>(code);
  std::size_t kth = at + 1;
  while (kth < lines.size() && IsComment(TrimmedUpper(lines[kth]))) ++kth;
  if (kth < lines.size()) {
    // A mode that cannot be read is told and taken from what the lines
    // hold, so that the input under it is read, not dropped.
    faults.AtLine(kth + 1);
    int mode = 0;
    if (!faults.ReadWhole(KeyValueIfGiven(TrimmedUpper(lines[kth]), "KTH=").value_or(""), "KTH=", 1, 3, mode)) {
      mode = InputModeOfLines(lines, kth);
    }
    m.CombinationInputMode = static_cast<std::uint8_t>(mode);
    // A switch whose key is mistyped would read as off.
    NoteStrangeKeys(TrimmedUpper(lines[kth]), 0, {{"KTH="}, {"TAOGION="}, {"DACBIET="}}, "TOHOP", faults);
    switch (mode) {
      case kInputByLoadCaseNames: ReadByLoadCaseNames(m, lines, kth, faults); break;
      case kInputByLoadTypeLists: ReadByLoadTypeLists(m, lines, at, kth, faults); break;
      default: ReadDirectGroups(m, lines, kth, faults); break;
    }
  }
  m.ProjectFileAsRead.CombinationNumbersBad = faults.Any();
  TellNumberFaults(faults, path);
}

}  // namespace

void ReadCombinationBlock(Model& m, const std::filesystem::path& path) {
  // The groups as they were, in the words the file holds them: a block
  // edited in the file makes what was combined from them stale.
  const std::string held = CombinationBlockText(m);
  ReadCombinationBlockLines(m, path);
  if (CombinationBlockText(m) != held) ResultChanged(m, KeptResult::LoadGroups);
}

}  // namespace zeb
