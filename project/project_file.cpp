#include "project/project_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"

namespace zeb {

namespace {

constexpr const char* kEol = "\r\n";

// ------------------------------------------------------------ name lists

constexpr std::array<const char*, 9> kGrades5574 = {
    "", "150", "200", "250", "300", "350", "400", "500", "600"};
constexpr std::array<const char*, 16> kClasses356 = {
    "",      "B3.5",  "B5.0",  "B7.5",  "B10.0", "B12.5", "B15.0", "B20.0",
    "B25.0", "B30.0", "B35.0", "B40.0", "B45.0", "B50.0", "B55.0", "B60.0"};
constexpr std::array<const char*, 9> kRebarGroups = {
    "", "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};

bool IsConcreteCode(int code) { return code == 1 || code == 3 || code == 4 || code == 5; }
bool Is356Code(int code) { return code == 4 || code == 5; }

// ------------------------------------------------------------ small text

// A name as one line: every line break becomes a blank.
std::string OneLine(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out += ' ';
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else if (s[i] == '\n') {
      out += ' ';
    } else {
      out += s[i];
    }
  }
  return out;
}

// The first word of the trimmed, upper-cased line.
std::string FirstWord(const std::string& line) {
  std::string t = TrimmedUpper(line);
  const std::size_t blank = t.find(' ');
  if (blank != std::string::npos) t.resize(blank);
  return t;
}

// The position of the first line at or after `from` whose first word is
// keyword; lines.size() when none.
std::size_t FindBlock(const std::vector<std::string>& lines, std::string_view keyword,
                      std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (FirstWord(lines[i]) == keyword) return i;
  }
  return lines.size();
}

// True for a line that opens a block of this file or of an analysis file, or
// closes the file: the end of any block's rows.
bool EndsRows(const std::string& trimmedUpper) {
  if (IsBlockKeyword(trimmedUpper)) return true;
  const std::string word = FirstWord(trimmedUpper);
  return word == "KETTHUC" || word == "TOHOP" || word == "THONGTIN";
}

bool IsComment(const std::string& trimmedUpper) {
  return !trimmedUpper.empty() && trimmedUpper[0] == 'C';
}

// The value of key in line where the key begins a word (at the start of the
// line or after a blank): the text after it up to the next blank; "" when
// the key is missing.
std::string KeyValue(std::string_view line, std::string_view key) {
  std::size_t at = 0;
  while ((at = line.find(key, at)) != std::string_view::npos) {
    if (at == 0 || line[at - 1] == ' ') {
      std::string_view rest = line.substr(at + key.size());
      const std::size_t blank = rest.find(' ');
      return std::string(rest.substr(0, blank));
    }
    ++at;
  }
  return {};
}

// The number at the start of text (optional sign, digits, fraction,
// exponent); 0 when the text does not begin with one.
double LeadingNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '.')) return 0;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

// A number read from the file as a single; 0 for one beyond the single
// range, which no setting can hold.
float Single(double v) {
  return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())
             ? static_cast<float>(v)
             : 0.0f;
}

// The integer of the leading digits of a list piece; false when it has none
// or the number is beyond 32 bits (it then names no member).
bool LeadingWhole(std::string_view text, std::int64_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  value = 0;
  if (i == text.size() || text[i] < '0' || text[i] > '9') {
    return true;  // no digits: the number 0
  }
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 0xFFFFFFFFll) return false;
  }
  return true;
}

// Splits text at commas into `count` pieces (missing pieces are empty).
std::vector<std::string> CommaPieces(std::string_view text, int count) {
  std::vector<std::string> pieces(static_cast<std::size_t>(count) + 1);
  int k = 1;
  std::size_t start = 0;
  while (k <= count) {
    const std::size_t comma = text.find(',', start);
    std::string piece(text.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                         : comma - start));
    TrimBlanks(piece);
    pieces[static_cast<std::size_t>(k)] = piece;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
    ++k;
  }
  return pieces;
}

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

// The four factors of the word after "HSTH="; an empty or bad field is 0.
std::array<float, 4> ReadFactors(const std::string& line) {
  std::array<float, 4> f{};
  const std::string word = TakeWordAfterKey("HSTH=", line);
  if (word.empty()) return f;
  const std::vector<std::string> pieces = CommaPieces(word, 4);
  for (int k = 0; k < 4; ++k) {
    double v = 0;
    if (ParseDouble(pieces[static_cast<std::size_t>(k + 1)], v)) f[static_cast<std::size_t>(k)] = Single(v);
  }
  return f;
}

// How a project file read ends. A file the program wrote closes with
// KETTHUC and a line end; one cut short (a crash, a full disk, a copy broken
// off) has no KETTHUC, and its last line, when it has no line end, is only
// a part of a line: it is left out, so a half line never gives a member half
// its settings (a cover of 0, say).
struct FileEnd {
  bool closed = false;   // a KETTHUC line is there
  bool cutLine = false;  // the last line was cut and left out
  std::size_t lastLine = 0;  // the number of the file's last line, whole or cut
};

// Remembers the bytes of the file as read (or as written), so that a save can
// tell when the file changed on disk since.
void NoteFileBytes(Model& m, const std::filesystem::path& path, bool existed, std::string_view bytes) {
  ProjectFileSeen& seen = m.ProjectFileAsRead;
  if (seen.Path != path.string()) seen.CutShort = false;  // another file
  seen.Path = path.string();
  seen.Existed = existed;
  seen.Size = bytes.size();
  seen.Hash = std::hash<std::string_view>{}(bytes);
}

// Reads the project file into lines: UTF-8, or the 8-bit VN3 of older files
// turned into UTF-8; any line ends; a UTF-8 byte-order mark and a closing
// Ctrl-Z ignored. The bytes are remembered for the save (NoteFileBytes).
bool ReadLines(Model& m, const std::filesystem::path& path, std::vector<std::string>& lines,
               FileEnd* end = nullptr) {
  lines.clear();
  std::string bytes;
  if (!ReadFileText(path, bytes)) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) NoteFileBytes(m, path, false, {});
    return false;
  }
  NoteFileBytes(m, path, true, bytes);
  std::string_view text(bytes);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.ends_with('\x1A')) text.remove_suffix(1);
  const std::string utf8 = TextFromVn3OrUtf8(text);
  lines = SplitLines(utf8);
  FileEnd found;
  found.lastLine = lines.size();
  for (const std::string& line : lines) {
    if (FirstWord(line) == "KETTHUC") found.closed = true;
  }
  if (!found.closed && !utf8.empty() && utf8.back() != '\n' && utf8.back() != '\r') {
    found.cutLine = true;
    lines.pop_back();
  }
  if (end != nullptr) *end = found;
  return true;
}

// Whether the save may replace the project file: it asks when the opening
// found the file cut short (the save would make the loss final) and when the
// file changed on disk since the program read or wrote it (another program,
// or a second window on the same model, saved it meanwhile).
bool MayReplace(const Model& m, const std::filesystem::path& path) {
  const ProjectFileSeen& seen = m.ProjectFileAsRead;
  if (seen.Path != path.string()) return true;  // never read: nothing to compare with
  if (seen.CutShort &&
      !AskQuestion("Tệp tin " + path.string() +
                   " bị cắt cụt khi mở mô hình; ghi lại sẽ thay nó bằng số liệu đang có trong chương trình. "
                   "Ghi đè lên tệp tin này?")) {
    return false;
  }
  std::error_code error;
  std::string bytes;
  // A file removed since, or one that cannot be read, has nothing to compare.
  if (!std::filesystem::exists(path, error) || !ReadFileText(path, bytes)) return true;
  const bool changed = !seen.Existed || bytes.size() != seen.Size ||
                       std::hash<std::string_view>{}(bytes) != seen.Hash;
  return !changed ||
         AskQuestion("Tệp tin " + path.string() +
                     " đã bị thay đổi từ lúc chương trình đọc nó (có thể bởi một chương trình khác hoặc một "
                     "cửa sổ khác của chương trình). Ghi đè lên tệp tin này?");
}

}  // namespace

// ================================================================= names

const char* ProjectGradeName(int designCode, int index) {
  if (Is356Code(designCode)) {
    return index >= 1 && index < static_cast<int>(kClasses356.size()) ? kClasses356[static_cast<std::size_t>(index)] : "";
  }
  return index >= 1 && index < static_cast<int>(kGrades5574.size()) ? kGrades5574[static_cast<std::size_t>(index)] : "";
}

const char* ProjectRebarGroupName(int index) {
  return index >= 1 && index < static_cast<int>(kRebarGroups.size()) ? kRebarGroups[static_cast<std::size_t>(index)] : "";
}

std::filesystem::path ProjectFilePathFor(const std::filesystem::path& modelPath) {
  std::filesystem::path p = StripExtension(modelPath);
  p += ".ths";
  return p;
}

// ================================================================ numbers

std::string DesignNumberText(double value) { return GeneralNumberText(value); }

std::string FactorText(float value) {
  const std::string two = FloatToFieldSingle(2, value);
  double back = 0;
  if (ParseDouble(two, back) && static_cast<float>(back) == value) return two;
  return DesignNumberText(static_cast<double>(value));
}

namespace {

std::string Num(float v) { return DesignNumberText(static_cast<double>(v)); }

// ============================================================ THONGTIN

constexpr std::array<const char*, 4> kProblemTexts = {"", "BAITOAN=PHANG", "BAITOAN=KHONGGIAN",
                                                      "BAITOAN=DAN"};
constexpr std::array<const char*, 8> kProgramTexts = {
    "",
    " CHUONGTRINH=SAP90     ",
    " CHUONGTRINH=STAAD     ",
    " CHUONGTRINH=QIX       ",
    " CHUONGTRINH=SAP2000   ",
    " CHUONGTRINH=SAP2000V8 ",
    " CHUONGTRINH=ETABSV8   ",
    " CHUONGTRINH=SAP2000V9 "};
constexpr std::array<const char*, 6> kForceTexts = {"", " DONVI=T", " DONVI=KG", " DONVI=G",
                                                    " DONVI=KN", " DONVI=N"};
constexpr std::array<const char*, 4> kLengthTexts = {"", ",M", ",CM", ",MM"};

template <std::size_t N>
const char* Pick(const std::array<const char*, N>& table, int code) {
  return code >= 1 && code < static_cast<int>(N) ? table[static_cast<std::size_t>(code)] : "";
}

// ============================================================ design blocks

// One line being gathered by a block writer: the compared settings, the
// keys as written, and the member numbers.
struct PendingLine {
  std::vector<double> settings;
  std::string keys;
  std::string list;
};

constexpr std::size_t kMaxPendingLines = 20;
constexpr std::size_t kListGrowLimit = 40;

class BlockWriter {
 public:
  explicit BlockWriter(std::string& out) : out_(out) {}
  void Add(std::uint32_t number, std::vector<double> settings, std::string keys) {
    for (PendingLine& line : pending_) {
      if (line.settings == settings && line.list.size() <= kListGrowLimit) {
        line.list += "," + std::to_string(number);
        return;
      }
    }
    if (pending_.size() == kMaxPendingLines) Flush();
    pending_.push_back({std::move(settings), std::move(keys), std::to_string(number)});
  }
  void Flush() {
    for (const PendingLine& line : pending_) out_ += line.list + line.keys + kEol;
    pending_.clear();
  }

 private:
  std::string& out_;
  std::vector<PendingLine> pending_;
};

std::string HeaderLine(const char* keyword, int designCode) {
  if (designCode == kCodeSteel) return std::string(keyword) + " TCVN5575-91" + kEol;
  return std::string(keyword) + (Is356Code(designCode) ? " TCVN 356-05" : " TCVN5574-91") + kEol;
}

// The keys and the compared settings of a reinforced-concrete frame member.
void RcFrameKeys(int code, const Kpt& e, bool column, std::vector<double>& s, std::string& k) {
  s = {double(e.ConcreteGrade), e.ConcreteFactor, e.ConcreteFactor2, double(e.MainSteelGroup),
       double(e.StirrupSteelGroup), e.CoverA1, e.CoverA2, e.MinBarDiameter, e.MaxBarDiameter,
       e.StirrupDiameter, double(e.StirrupLegs), e.MinSteelRatio};
  k = std::string(" BT=") + ProjectGradeName(code, e.ConcreteGrade) + "," + Num(e.ConcreteFactor);
  k += std::string(" CTDOC=") + ProjectRebarGroupName(e.MainSteelGroup) + "," +
       Num(e.MinBarDiameter) + "," + Num(e.MaxBarDiameter);
  k += std::string(" CTDAI=") + ProjectRebarGroupName(e.StirrupSteelGroup) + "," +
       std::to_string(e.StirrupLegs) + "," + Num(e.StirrupDiameter);
  k += " A=" + Num(e.CoverA1) + "," + Num(e.CoverA2);
  k += " MUY=" + DesignNumberText(static_cast<double>(e.MinSteelRatio) * 100.0);
  if (!column) return;
  s.insert(s.end(), {double(e.BarArrangement), e.LengthFactorX, e.TensionSlenderness,
                     e.CompressionSlenderness});
  k += e.BarArrangement == 2 ? " KDT=KDX" : " KDT=DX";
  if (e.LengthFactorX == 0.5f) {
    k += " LK=N-N";
  } else if (e.LengthFactorX == 0.7f) {
    k += " LK=N-K";
  } else if (e.LengthFactorX == 1.0f) {
    k += " LK=K-K";
  } else {
    k += " LK=" + Num(e.LengthFactorX);
  }
  // Whole limits read as the rounded text did; any other is kept whole too.
  k += " LDGH=" + Num(e.TensionSlenderness) + "," + Num(e.CompressionSlenderness);
}

void RcShellKeys(int code, const KShell& sh, std::vector<double>& s, std::string& k) {
  s = {double(sh.ConcreteGrade), sh.ConcreteFactor, sh.ConcreteFactor2,
       double(sh.MainSteelGroup), double(sh.StirrupSteelGroup), sh.CoverA1, sh.CoverA2,
       sh.MinSteelRatio, sh.BarDiameter1, sh.BarValue1, sh.BarDiameter2, sh.BarValue2,
       double(sh.StirrupLegs), sh.StirrupDiameter};
  k = std::string(" BT=") + ProjectGradeName(code, sh.ConcreteGrade) + "," + Num(sh.ConcreteFactor);
  k += std::string(" CTDOC=") + ProjectRebarGroupName(sh.MainSteelGroup) + "," +
       Num(sh.BarDiameter1) + "," + Num(sh.BarValue1) + "," + Num(sh.BarDiameter2) + "," +
       Num(sh.BarValue2);
  // The stirrup legs and diameter go with the group, so they come back.
  k += std::string(" CTDAI=") + ProjectRebarGroupName(sh.StirrupSteelGroup) + "," +
       std::to_string(sh.StirrupLegs) + "," + Num(sh.StirrupDiameter);
  k += " A=" + Num(sh.CoverA1) + "," + Num(sh.CoverA2);
  k += " MUY=" + DesignNumberText(static_cast<double>(sh.MinSteelRatio) * 100.0);
}

void SteelKeys(const Kpt& e, std::vector<double>& s, std::string& k) {
  s = {e.SteelFactor,        e.LengthFactorX, e.LengthFactorY, e.TensionSlenderness,
       e.CompressionSlenderness, e.SteelModulus, e.SteelStrength, e.SteelShearStrength};
  k = " GM=" + Num(e.SteelFactor) + " MUYX=" + Num(e.LengthFactorX) + " MUYY=" +
      Num(e.LengthFactorY) + " LDK=" + Num(e.TensionSlenderness) + " LDN=" +
      Num(e.CompressionSlenderness) + " E=" + Num(e.SteelModulus) + " R=" +
      Num(e.SteelStrength) + " RC=" + Num(e.SteelShearStrength);
}

std::string RcFrameBlock(const Model& m, const char* keyword, std::uint8_t kind, bool column) {
  if (!IsConcreteCode(m.DesignCode)) return {};
  std::string out = HeaderLine(keyword, m.DesignCode);
  BlockWriter writer(out);
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    if (e.MemberKind != kind) continue;
    std::vector<double> s;
    std::string k;
    RcFrameKeys(m.DesignCode, e, column, s, k);
    writer.Add(e.Number, std::move(s), std::move(k));
  }
  writer.Flush();
  return out;
}

std::string RcShellBlock(const Model& m, const char* keyword, std::uint8_t kind) {
  if (!IsConcreteCode(m.DesignCode)) return {};
  std::string out = HeaderLine(keyword, m.DesignCode);
  BlockWriter writer(out);
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
    const KShell& sh = m.Shells[i];
    if (sh.ShellKind != kind) continue;
    std::vector<double> s;
    std::string k;
    RcShellKeys(m.DesignCode, sh, s, k);
    writer.Add(sh.Number, std::move(s), std::move(k));
  }
  writer.Flush();
  return out;
}

std::string SteelBlock(const Model& m, const char* keyword, std::uint8_t kind) {
  std::string out = HeaderLine(keyword, kCodeSteel);
  if (m.DesignCode != kCodeSteel) return out;
  BlockWriter writer(out);
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    if (e.MemberKind != kind) continue;
    std::vector<double> s;
    std::string k;
    SteelKeys(e, s, k);
    writer.Add(e.Number, std::move(s), std::move(k));
  }
  writer.Flush();
  return out;
}

}  // namespace

// ================================================================ writing

std::string ProjectInfoText(const Model& m) {
  std::string out = std::string("THONGTIN") + kEol;
  out += Pick(kProblemTexts, m.ProblemKind);
  out += Pick(kProgramTexts, m.SourceProgram);
  out += Pick(kForceTexts, m.ForceUnit);
  out += Pick(kLengthTexts, m.LengthUnit);
  out += kEol;  // always: the names keep their own lines
  out += "TENCT=" + OneLine(m.ProjectName) + kEol;
  out += "TENCQ=" + OneLine(m.OrganisationName) + kEol;
  out += "TENCB=" + OneLine(m.EngineerName) + kEol;
  out += kEol;
  return out;
}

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

std::string RcBeamBlockText(const Model& m) { return RcFrameBlock(m, "TKDAMBTCT", kMemberBeam, false); }
std::string RcColumnBlockText(const Model& m) { return RcFrameBlock(m, "TKCOTBTCT", kMemberColumn, true); }
std::string RcSlabBlockText(const Model& m) { return RcShellBlock(m, "TKSANBTCT", kShellSlab); }
std::string RcWallBlockText(const Model& m) { return RcShellBlock(m, "TKVACHBTCT", kShellWall); }
std::string SteelBeamBlockText(const Model& m) { return SteelBlock(m, "KTDAMTHEP", kMemberBeam); }
std::string SteelColumnBlockText(const Model& m) { return SteelBlock(m, "KTCOTTHEP", kMemberColumn); }
std::string SteelTrussBlockText(const Model& m) { return SteelBlock(m, "KTDANTHEP", kMemberTruss); }

std::string DesignBlocksText(const Model& m) {
  std::string out;
  if (IsConcreteCode(m.DesignCode)) {
    out = "THIETKE " + std::to_string(m.DesignCode) + kEol;
    if (m.ReadFramesSwitch) out += RcBeamBlockText(m) + RcColumnBlockText(m);
    if (m.ReadShellsSwitch) out += RcSlabBlockText(m) + RcWallBlockText(m);
  } else if (m.DesignCode == kCodeSteel) {
    out = std::string("THIETKE 2") + kEol;
    out += SteelBeamBlockText(m) + SteelColumnBlockText(m) + SteelTrussBlockText(m);
  }
  return out;
}

std::string DesignDataFileText(const Model& m) {
  return ProjectInfoText(m) + CombinationBlockText(m) + DesignBlocksText(m) + "KETTHUC" + kEol;
}

bool WriteDesignDataFile(Model& m, const std::filesystem::path& path) {
  if (!MayReplace(m, path)) return false;
  const std::string text = DesignDataFileText(m);
  if (!WriteFileReplacing(path, text)) {
    ShowNotice("Không ghi được tệp tin " + path.string());
    return false;
  }
  NoteFileBytes(m, path, true, text);
  m.ProjectFileAsRead.CutShort = false;
  return true;
}

// ================================================================ reading

bool ReadProjectInfo(Model& m, const std::filesystem::path& path, int modelKind) {
  std::vector<std::string> lines;
  if (!ReadLines(m, path, lines)) return false;
  std::size_t at = FindBlock(lines, "THONGTIN");
  if (at >= lines.size() || at + 1 >= lines.size()) return true;
  const std::string& info = lines[at + 1];
  const std::string problem = TrimmedUpper(TakeWordAfterKey("BAITOAN=", info));
  m.ProblemKind = problem == "PHANG" ? 1 : problem == "DAN" ? 3 : 2;
  if (modelKind == 0) {
    static constexpr std::array<const char*, 8> kPrograms = {
        "", "SAP90", "STAAD", "QIX", "SAP2000", "SAP2000V8", "ETABSV8", "SAP2000V9"};
    const std::string program = TrimmedUpper(TakeWordAfterKey("CHUONGTRINH=", info));
    m.SourceProgram = kSourceSap2000Text;
    for (std::size_t k = 1; k < kPrograms.size(); ++k) {
      if (program == kPrograms[k]) m.SourceProgram = static_cast<std::uint8_t>(k);
    }
  }
  const std::string units = TrimmedUpper(TakeWordAfterKey("DONVI=", info));
  // Force before the first ",", length after it; a unit without a length part
  // still gives its force.
  const std::size_t comma = units.find(',');
  const std::string force = units.substr(0, comma);
  const std::string length = comma == std::string::npos ? std::string() : units.substr(comma + 1);
  static constexpr std::array<const char*, 6> kForces = {"", "T", "KG", "G", "KN", "N"};
  static constexpr std::array<const char*, 4> kLengths = {"", "M", "CM", "MM"};
  for (std::size_t k = 1; k < kForces.size(); ++k) {
    if (force == kForces[k]) m.ForceUnit = static_cast<std::uint8_t>(k);
  }
  for (std::size_t k = 1; k < kLengths.size(); ++k) {
    if (length == kLengths[k]) m.LengthUnit = static_cast<std::uint8_t>(k);
  }
  std::string* names[] = {&m.ProjectName, &m.OrganisationName, &m.EngineerName};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t line = at + 2 + k;
    if (line >= lines.size()) break;
    const std::size_t eq = lines[line].find('=');
    std::string name = eq == std::string::npos ? std::string() : lines[line].substr(eq + 1);
    TrimBlanks(name);
    *names[k] = name;
  }
  return true;
}

namespace {

void ReadByLoadCaseNames(Model& m, const std::vector<std::string>& lines, std::size_t kth) {
  m.ReverseWindSwitch = TakeWordAfterKey("TAOGION=", TrimmedUpper(lines[kth])) == "1";
  const int n = m.LoadCaseCount + m.CombinationCount;
  if (m.LoadCases.size() < static_cast<std::size_t>(n) + 1) {
    m.LoadCases.resize(static_cast<std::size_t>(n) + 1);
  }
  for (std::size_t i = kth + 1; i < lines.size(); ++i) {
    std::string row = lines[i];
    TrimBlanks(row);
    if (row.empty()) break;
    const std::string upper = TrimmedUpper(row);
    if (IsComment(upper)) continue;
    const bool last = EndsRows(upper);
    const std::size_t blank = row.find(' ');
    const std::string head = row.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : row.substr(blank + 1);
    const std::size_t eq = head.find('=');
    int number = 0;
    if (!ParseInt(head.substr(0, eq), number) || number < 1 || number > n) break;
    KLoadCase c;
    const int type = eq == std::string::npos ? -1 : LoadCaseTypeFromKeyword(head.substr(eq + 1));
    c.TypeCode = static_cast<std::uint8_t>(type < 0 ? 0 : type);
    const std::array<float, 4> f = ReadFactors(rest);
    c.BasicMainFactor = f[0];
    c.BasicSecondaryFactor = f[1];
    c.SpecialMainFactor = f[2];
    c.SpecialSecondaryFactor = f[3];
    m.LoadCases[static_cast<std::size_t>(number)] = c;
    if (last) break;
  }
}

void ReadByLoadTypeLists(Model& m, const std::vector<std::string>& lines, std::size_t tohop,
                         std::size_t kth) {
  KLoaitai& l = m.LoadTypeLists;
  const std::string special = TakeWordAfterKey("DACBIET=", TrimmedUpper(lines[kth]));
  int flag = 0;
  if (ParseInt(special, flag) && flag >= 0 && flag <= 255) l.SpecialCombination = static_cast<std::uint8_t>(flag);
  std::vector<KLoadTypeTerm>* lists[] = {&l.LongTermTerms, &l.IndependentTerms, &l.ExclusiveTerms,
                                         &l.SimultaneousTerms, &l.SpecialTerms};
  static constexpr std::array<const char*, 6> kKinds = {"QHNT", "TT", "HTDL", "HTXK", "HTDT", "HTDB"};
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
    for (const char* k : kKinds) {
      if (upper == k) return true;
    }
    return false;
  };
  auto findHeader = [&](std::string_view keyword) {
    std::size_t at = 0;
    while (at < own.size() && TrimmedUpper(own[at]) != keyword) ++at;
    return at;
  };
  for (std::size_t k = 1; k <= 5; ++k) {
    const std::size_t at = findHeader(kKinds[k]);
    for (std::size_t i = at + 1; i < own.size(); ++i) {
      const std::string upper = TrimmedUpper(own[i]);
      if (upper.empty() || isHeader(upper)) break;
      if (IsComment(upper)) continue;
      const std::size_t blank = upper.find(' ');
      int number = 0;
      if (!ParseInt(upper.substr(0, blank), number) || number < 1 || number > m.LoadCaseCount ||
          number > 255) {
        continue;
      }
      KLoadTypeTerm term;
      term.LoadCase = static_cast<std::uint8_t>(number);
      const std::array<float, 4> f = ReadFactors(upper);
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
    if (IsComment(upper)) continue;
    const CountedFields words = SplitCountedFields(upper, ' ');
    KExclusionRow row;
    for (std::size_t j = 1; j < words.size() && j <= 10; ++j) {
      std::uint8_t code = 0;
      for (std::size_t k = 1; k <= 5; ++k) {
        if (words[j] == kKinds[k]) code = static_cast<std::uint8_t>(k);
      }
      row.Codes[j - 1] = code;
      row.Count = static_cast<std::uint8_t>(j);
    }
    l.ExclusionRows.push_back(row);
  }
}

void ReadDirectGroups(Model& m, const std::vector<std::string>& lines, std::size_t kth) {
  std::size_t i = kth + 1;
  while (i < lines.size() && IsComment(TrimmedUpper(lines[i]))) ++i;
  if (i >= lines.size()) return;
  {
    std::string line = lines[i];
    TrimBlanks(line);
    int longTerm = 0;
    if (ParseInt(line.substr(0, line.find('=')), longTerm) && longTerm >= 0) {
      m.LongTermLoadCase = static_cast<std::uint32_t>(longTerm);
    } else {
      ShowNotice("Trường hợp tải trọng dài hạn không hợp lệ.");
    }
  }
  m.LoadGroups.assign(1, Knhomtai{});
  for (++i; i < lines.size(); ++i) {
    std::string line = lines[i];
    TrimBlanks(line);
    const std::string upper = TrimmedUpper(line);
    if (upper.empty() || EndsRows(upper)) break;
    if (IsComment(upper)) continue;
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
    for (std::size_t w = 2; w < parts.size(); ++w) {
      std::string word = parts[w];
      if (word.starts_with("SRSS=")) {
        double v = 0;
        if (ParseDouble(word.substr(5), v)) group.GroupFactor = Single(v);
        continue;
      }
      if (group.TermCount >= kMaxGroupTerms) continue;
      std::uint8_t linear = 1;
      if (!word.empty() && word[0] == '*') {
        linear = 0;
        word.erase(0, 1);
      }
      const std::size_t comma = word.find(',');
      int loadCase = 0;
      double factor = 0;
      if (!ParseInt(word.substr(0, comma), loadCase) || loadCase < 0 || loadCase > 255) continue;
      if (comma != std::string::npos && !ParseDouble(word.substr(comma + 1), factor)) factor = 0;
      ++group.TermCount;
      KGroupTerm& term = group.Terms[group.TermCount];
      term.LoadCase = static_cast<std::uint8_t>(loadCase);
      term.Factor = Single(factor);
      term.Linear = linear;
    }
    m.LoadGroups.push_back(group);
  }
}

}  // namespace

void ReadCombinationBlock(Model& m, const std::filesystem::path& path) {
  std::vector<std::string> lines;
  if (!ReadLines(m, path, lines)) return;
  const std::size_t at = FindBlock(lines, "TOHOP");
  if (at >= lines.size()) return;
  const std::string head = TrimmedUpper(lines[at]);
  int code = 0;
  const std::size_t blank = head.find(' ');
  if (blank == std::string::npos || !ParseInt(TrimmedUpper(head.substr(blank + 1)), code) ||
      code < 1 || code > 2) {
    code = 1;
  }
  m.CombinationCode = static_cast<std::uint8_t>(code);
  std::size_t kth = at + 1;
  while (kth < lines.size() && IsComment(TrimmedUpper(lines[kth]))) ++kth;
  if (kth >= lines.size()) return;
  int mode = 0;
  if (!ParseInt(TakeWordAfterKey("KTH=", lines[kth]), mode) || mode < 0 || mode > 255) return;
  m.CombinationInputMode = static_cast<std::uint8_t>(mode);
  switch (mode) {
    case kInputByLoadCaseNames: ReadByLoadCaseNames(m, lines, kth); break;
    case kInputByLoadTypeLists: ReadByLoadTypeLists(m, lines, at, kth); break;
    case kInputDirectGroups: ReadDirectGroups(m, lines, kth); break;
    default: break;
  }
}

namespace {

// --------------------------------------------------------- block reading

// Runs each data line of the block `keyword` (trimmed and upper-cased)
// through take, with its element list and the whole line.
void ForEachBlockLine(const std::vector<std::string>& lines, std::string_view keyword,
                      const std::function<void(const std::string&, const std::string&)>& take) {
  const std::size_t at = FindBlock(lines, keyword);
  for (std::size_t i = at + 1; i < lines.size(); ++i) {
    const std::string line = TrimmedUpper(lines[i]);
    if (line.empty() || IsComment(line)) continue;
    if (EndsRows(line)) break;
    take(line.substr(0, line.find(' ')), line);
  }
}

int GradeIndex(int code, const std::string& name) {
  if (Is356Code(code)) {
    for (std::size_t k = 1; k < kClasses356.size(); ++k) {
      if (name == kClasses356[k]) return static_cast<int>(k);
    }
    return 6;
  }
  for (std::size_t k = 1; k < kGrades5574.size(); ++k) {
    if (name == kGrades5574[k]) return static_cast<int>(k);
  }
  return 2;
}

int GroupIndex(const std::string& name, int fallback) {
  for (std::size_t k = 1; k < kRebarGroups.size(); ++k) {
    if (name == kRebarGroups[k]) return static_cast<int>(k);
  }
  return fallback;
}

float Positive(const std::string& text, float fallback) {
  const double v = LeadingNumber(text);
  return Single(v) > 0 ? Single(v) : fallback;
}

float Plain(const std::string& text) { return Single(LeadingNumber(text)); }

std::uint8_t BarIndex(float mm) {
  const int index = FindBarDiameterIndex(mm);
  return static_cast<std::uint8_t>(index == 0 ? 1 : index);
}

// The settings shared by every concrete line: grade, factor, stirrups,
// covers, minimum steel ratio.
template <class Member>
void ReadRcCommon(int code, const std::string& line, Member& s) {
  const std::vector<std::string> bt = CommaPieces(KeyValue(line, "BT="), 2);
  // Without a comma the whole value is the name, and the factor is missing.
  s.ConcreteGrade = static_cast<std::uint8_t>(GradeIndex(code, bt[1]));
  s.ConcreteFactor = Positive(bt[2], 1.0f);
  s.ConcreteFactor2 = s.ConcreteFactor;
  // A group name alone (as older files wrote for slabs and walls) still
  // gives its group; the legs and the diameter then take their defaults.
  const std::vector<std::string> tie = CommaPieces(KeyValue(line, "CTDAI="), 3);
  s.StirrupSteelGroup = static_cast<std::uint8_t>(GroupIndex(tie[1], 1));
  const double legs = LeadingNumber(tie[2]);
  s.StirrupLegs = legs >= 1 && legs <= 255 ? static_cast<std::uint8_t>(legs) : 2;
  s.StirrupDiameter = Positive(tie[3], 6.0f);
  const std::vector<std::string> cover = CommaPieces(KeyValue(line, "A="), 2);
  s.CoverA1 = Plain(cover[1]);
  s.CoverA2 = Plain(cover[2]);
  s.MinSteelRatio = Single(LeadingNumber(KeyValue(line, "MUY=")) / 100.0);
}

void ReadRcFrameSettings(int code, const std::string& line, bool column, Kpt& s) {
  ReadRcCommon(code, line, s);
  const std::vector<std::string> main = CommaPieces(KeyValue(line, "CTDOC="), 3);
  s.MainSteelGroup = static_cast<std::uint8_t>(GroupIndex(main[1], 2));
  s.MinBarDiameter = Plain(main[2]);
  s.MaxBarDiameter = Plain(main[3]);
  s.MinBarIndex = BarIndex(s.MinBarDiameter);
  s.MaxBarIndex = BarIndex(s.MaxBarDiameter);
  if (!column) return;
  s.BarArrangement = KeyValue(line, "KDT=") == "KDX" ? 2 : 1;
  const std::string lk = KeyValue(line, "LK=");
  if (lk == "N-N") {
    s.LengthFactorX = 0.5f;
  } else if (lk == "N-K") {
    s.LengthFactorX = 0.7f;
  } else if (lk == "K-K") {
    s.LengthFactorX = 1.0f;
  } else if (lk == "N-TD") {
    s.LengthFactorX = 2.0f;
  } else {
    s.LengthFactorX = Positive(lk, 1.0f);
  }
  const std::vector<std::string> limits = CommaPieces(KeyValue(line, "LDGH="), 2);
  // Both parts or none: one number without a comma gives both defaults.
  const bool pair = limits[2].size() > 0 || KeyValue(line, "LDGH=").find(',') != std::string::npos;
  const double tension = pair ? LeadingNumber(limits[1]) : 0;
  const double compression = pair ? LeadingNumber(limits[2]) : 0;
  s.TensionSlenderness = tension > 0.0001 && Single(tension) > 0 ? Single(tension) : 400.0f;
  s.CompressionSlenderness = compression > 0.0001 && Single(compression) > 0 ? Single(compression) : 120.0f;
}

void ReadRcShellSettings(int code, const std::string& line, KShell& s) {
  ReadRcCommon(code, line, s);
  const std::vector<std::string> main = CommaPieces(KeyValue(line, "CTDOC="), 5);
  s.MainSteelGroup = static_cast<std::uint8_t>(GroupIndex(main[1], 2));
  s.BarDiameter1 = Plain(main[2]);
  s.BarValue1 = Plain(main[3]);
  s.BarDiameter2 = Plain(main[4]);
  s.BarValue2 = Plain(main[5]);
}

void ReadSteelSettings(const std::string& line, Kpt& s) {
  s.SteelFactor = Positive(KeyValue(line, "GM="), 1.0f);
  s.LengthFactorX = Positive(KeyValue(line, "MUYX="), 1.0f);
  s.LengthFactorY = Positive(KeyValue(line, "MUYY="), 1.0f);
  s.TensionSlenderness = Positive(KeyValue(line, "LDK="), 400.0f);
  s.CompressionSlenderness = Positive(KeyValue(line, "LDN="), 120.0f);
  s.SteelModulus = Positive(KeyValue(line, "E="), 21000000.0f);
  s.SteelStrength = Positive(KeyValue(line, "R="), 22000.0f);
  s.SteelShearStrength = Positive(KeyValue(line, "RC="), 18000.0f);
}

// The numbers of a list: pieces between commas (empty ones dropped), each
// its leading digits. Numbers beyond 32 bits name nothing.
std::vector<std::int64_t> ListNumbers(const std::string& list) {
  std::vector<std::int64_t> numbers;
  CountedFields pieces;
  if (list.find(',') != std::string::npos) {
    pieces = SplitCountedFields(list, ',');
  } else {
    pieces = {std::string(), list};
  }
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    std::int64_t n = 0;
    if (LeadingWhole(pieces[k], n)) numbers.push_back(n);
  }
  return numbers;
}

// The frame elements a list names: a selection word or numbers.
std::vector<std::size_t> SelectElements(const Model& m, const std::string& list,
                                        const char* fifthWord) {
  std::vector<std::size_t> out;
  const std::size_t count = m.ElementCount();
  auto all = [&](auto&& pick) {
    for (std::size_t i = 1; i <= count; ++i) {
      if (pick(m.Elements[i])) out.push_back(i);
    }
  };
  if (list == "TC") {
    all([](const Kpt&) { return true; });
  } else if (list == "OX" || list == "OY" || list == "OZ") {
    const int axis = list[1] - 'X' + 1;
    all([&](const Kpt& e) { return ElementParallelToAxis(m, e, axis); });
  } else if (list == fifthWord) {
    // The elements picked in the view.
    all([](const Kpt& e) { return e.Selected != 0; });
  } else {
    for (std::int64_t n : ListNumbers(list)) {
      const std::size_t at = FindElementIndex(m, n);
      if (at != 0) out.push_back(at);
    }
  }
  return out;
}

void ApplyRcFrameBlock(Model& m, const std::vector<std::string>& lines, const char* keyword,
                       const char* fifthWord, std::uint8_t kind, bool column) {
  if (!IsConcreteCode(m.DesignCode)) return;
  ForEachBlockLine(lines, keyword, [&](const std::string& list, const std::string& line) {
    Kpt settings;
    ReadRcFrameSettings(m.DesignCode, line, column, settings);
    for (std::size_t i : SelectElements(m, list, fifthWord)) {
      Kpt& e = m.Elements[i];
      e.MemberKind = kind;
      e.DesignKind = kDesignConcrete;
      e.ConcreteGrade = settings.ConcreteGrade;
      e.ConcreteFactor = settings.ConcreteFactor;
      e.ConcreteFactor2 = settings.ConcreteFactor2;
      e.MainSteelGroup = settings.MainSteelGroup;
      e.MinBarDiameter = settings.MinBarDiameter;
      e.MaxBarDiameter = settings.MaxBarDiameter;
      e.MinBarIndex = settings.MinBarIndex;
      e.MaxBarIndex = settings.MaxBarIndex;
      e.StirrupSteelGroup = settings.StirrupSteelGroup;
      e.StirrupLegs = settings.StirrupLegs;
      e.StirrupDiameter = settings.StirrupDiameter;
      e.CoverA1 = settings.CoverA1;
      e.CoverA2 = settings.CoverA2;
      e.MinSteelRatio = settings.MinSteelRatio;
      if (column) {
        e.BarArrangement = settings.BarArrangement;
        e.LengthFactorX = settings.LengthFactorX;
        e.TensionSlenderness = settings.TensionSlenderness;
        e.CompressionSlenderness = settings.CompressionSlenderness;
      }
    }
  });
}

void ApplyRcShellBlock(Model& m, const std::vector<std::string>& lines, const char* keyword,
                       std::uint8_t kind) {
  if (!IsConcreteCode(m.DesignCode)) return;
  ForEachBlockLine(lines, keyword, [&](const std::string& list, const std::string& line) {
    KShell settings;
    ReadRcShellSettings(m.DesignCode, line, settings);
    for (std::int64_t n : ListNumbers(list)) {
      const std::size_t at = FindShellIndex(m, n);
      if (at == 0) continue;
      KShell& s = m.Shells[at];
      s.ShellKind = kind;
      s.HasDesignData = 1;
      CopyShellDesignSettings(settings, s);
    }
  });
}

void ApplySteelBlock(Model& m, const std::vector<std::string>& lines, const char* keyword,
                     std::uint8_t kind) {
  if (m.DesignCode != kCodeSteel) return;
  ForEachBlockLine(lines, keyword, [&](const std::string& list, const std::string& line) {
    Kpt settings;
    ReadSteelSettings(line, settings);
    for (std::size_t i : SelectElements(m, list, "ND")) {
      Kpt& e = m.Elements[i];
      e.MemberKind = kind;
      e.DesignKind = kDesignSteel;
      e.SteelFactor = settings.SteelFactor;
      e.LengthFactorX = settings.LengthFactorX;
      e.LengthFactorY = settings.LengthFactorY;
      e.TensionSlenderness = settings.TensionSlenderness;
      e.CompressionSlenderness = settings.CompressionSlenderness;
      e.SteelModulus = settings.SteelModulus;
      e.SteelStrength = settings.SteelStrength;
      e.SteelShearStrength = settings.SteelShearStrength;
    }
  });
}

template <class Apply>
bool ReadBlockFile(Model& m, const std::filesystem::path& path, Apply&& apply) {
  std::vector<std::string> lines;
  if (!ReadLines(m, path, lines)) return false;
  apply(lines);
  return true;
}

}  // namespace

bool ReadRcBeamBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l) { ApplyRcFrameBlock(m, l, "TKDAMBTCT", "NC", kMemberBeam, false); });
}
bool ReadRcColumnBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l) { ApplyRcFrameBlock(m, l, "TKCOTBTCT", "ND", kMemberColumn, true); });
}
bool ReadRcSlabBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l) { ApplyRcShellBlock(m, l, "TKSANBTCT", kShellSlab); });
}
bool ReadRcWallBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l) { ApplyRcShellBlock(m, l, "TKVACHBTCT", kShellWall); });
}
bool ReadSteelBeamBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l) { ApplySteelBlock(m, l, "KTDAMTHEP", kMemberBeam); });
}
bool ReadSteelColumnBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l) { ApplySteelBlock(m, l, "KTCOTTHEP", kMemberColumn); });
}
bool ReadSteelTrussBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l) { ApplySteelBlock(m, l, "KTDANTHEP", kMemberTruss); });
}

bool ReadDesignBlocks(Model& m, const std::filesystem::path& path) {
  std::vector<std::string> lines;
  FileEnd end;
  if (!ReadLines(m, path, lines, &end)) return false;
  m.ProjectFileAsRead.CutShort = !end.closed;
  if (!end.closed) {
    const std::string where = end.cutLine ? "dòng " + std::to_string(end.lastLine) + " bị cắt dở và không được đọc"
                                          : "tệp tin dừng ở dòng " + std::to_string(end.lastLine);
    ShowNotice("Tệp tin " + path.string() + " bị cắt cụt (không có dòng KETTHUC): " + where +
               ". Số liệu sau đó không còn; hãy kiểm tra số liệu thiết kế trước khi ghi.");
  }
  m.LengthFactor = LengthUnitFactorSingle(1, m.LengthUnit);
  m.ForceFactor = ForceUnitFactorSingle(1, m.ForceUnit);
  int code = 1;
  const std::size_t at = FindBlock(lines, "THIETKE");
  if (at < lines.size()) {
    const std::string head = TrimmedUpper(lines[at]);
    const std::size_t blank = head.find(' ');
    if (blank == std::string::npos || !ParseInt(TrimmedUpper(head.substr(blank + 1)), code) ||
        code < 1 || code > 5) {
      code = 1;
    }
  }
  m.DesignCode = static_cast<std::uint8_t>(code);
  if (IsConcreteCode(code)) {
    ApplyRcFrameBlock(m, lines, "TKDAMBTCT", "NC", kMemberBeam, false);
    ApplyRcFrameBlock(m, lines, "TKCOTBTCT", "ND", kMemberColumn, true);
    ApplyRcShellBlock(m, lines, "TKSANBTCT", kShellSlab);
    ApplyRcShellBlock(m, lines, "TKVACHBTCT", kShellWall);
  } else {
    ApplySteelBlock(m, lines, "KTDAMTHEP", kMemberBeam);
    ApplySteelBlock(m, lines, "KTCOTTHEP", kMemberColumn);
    ApplySteelBlock(m, lines, "KTDANTHEP", kMemberTruss);
  }
  return true;
}

}  // namespace zeb
