#include "project/project_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/shell_geometry.h"
#include "core/text.h"
#include "project/project_file_detail.h"

namespace zeb {

using namespace project_file_detail;

namespace {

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

// The material a member's design data belong to: its own when it has one,
// else the material of the code in force.
bool HoldsSteelData(const Model& m, std::uint8_t designKind) {
  return designKind == kDesignNone ? m.DesignCode == kCodeSteel : designKind == kDesignSteel;
}

std::string RcFrameBlock(const Model& m, const char* keyword, std::uint8_t kind, bool column) {
  const int code = ConcreteCodeInForce(m);
  std::string out = HeaderLine(keyword, code);
  BlockWriter writer(out);
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    if (e.MemberKind != kind || HoldsSteelData(m, e.DesignKind)) continue;
    std::vector<double> s;
    std::string k;
    RcFrameKeys(code, e, column, s, k);
    writer.Add(e.Number, std::move(s), std::move(k));
  }
  writer.Flush();
  return out;
}

std::string RcShellBlock(const Model& m, const char* keyword, std::uint8_t kind) {
  const int code = ConcreteCodeInForce(m);
  std::string out = HeaderLine(keyword, code);
  BlockWriter writer(out);
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
    const KShell& sh = m.Shells[i];
    if (sh.ShellKind != kind) continue;
    std::vector<double> s;
    std::string k;
    RcShellKeys(code, sh, s, k);
    writer.Add(sh.Number, std::move(s), std::move(k));
  }
  writer.Flush();
  return out;
}

std::string SteelBlock(const Model& m, const char* keyword, std::uint8_t kind) {
  std::string out = HeaderLine(keyword, kCodeSteel);
  BlockWriter writer(out);
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    if (e.MemberKind != kind || !HoldsSteelData(m, e.DesignKind)) continue;
    std::vector<double> s;
    std::string k;
    SteelKeys(e, s, k);
    writer.Add(e.Number, std::move(s), std::move(k));
  }
  writer.Flush();
  return out;
}

// The concrete blocks of the frames and of the shells, by the switches.
std::string RcBlocks(const Model& m) {
  std::string out;
  if (m.ReadFramesSwitch) out += RcBeamBlockText(m) + RcColumnBlockText(m);
  if (m.ReadShellsSwitch) out += RcSlabBlockText(m) + RcWallBlockText(m);
  return out;
}

std::string SteelBlocks(const Model& m) {
  return SteelBeamBlockText(m) + SteelColumnBlockText(m) + SteelTrussBlockText(m);
}

// Whether a member holds data that the blocks of the other code than the
// one in force keep: steel members under a concrete code, concrete members
// or designed shells under the steel code.
bool HasDataOfOtherCode(const Model& m) {
  const bool steel = m.DesignCode == kCodeSteel;
  for (std::size_t i = 1; i <= m.ElementCount(); ++i) {
    const Kpt& e = m.Elements[i];
    if (e.MemberKind != kMemberNone && e.DesignKind != kDesignNone && (e.DesignKind == kDesignSteel) != steel)
      return true;
  }
  if (!steel) return false;
  for (std::size_t i = 1; i <= m.ShellCount(); ++i) {
    if (m.Shells[i].ShellKind != kShellNone) return true;
  }
  return false;
}

}  // namespace

std::string RcBeamBlockText(const Model& m) { return RcFrameBlock(m, "TKDAMBTCT", kMemberBeam, false); }
std::string RcColumnBlockText(const Model& m) { return RcFrameBlock(m, "TKCOTBTCT", kMemberColumn, true); }
std::string RcSlabBlockText(const Model& m) { return RcShellBlock(m, "TKSANBTCT", kShellSlab); }
std::string RcWallBlockText(const Model& m) { return RcShellBlock(m, "TKVACHBTCT", kShellWall); }
std::string SteelBeamBlockText(const Model& m) { return SteelBlock(m, "KTDAMTHEP", kMemberBeam); }
std::string SteelColumnBlockText(const Model& m) { return SteelBlock(m, "KTCOTTHEP", kMemberColumn); }
std::string SteelTrussBlockText(const Model& m) { return SteelBlock(m, "KTDANTHEP", kMemberTruss); }

// The blocks of the code in force, then those of the other code when any
// member holds such data: a steel check never drops the concrete design
// data of the same model, nor a concrete design the steel data.
std::string DesignBlocksText(const Model& m) {
  if (!IsConcreteCode(m.DesignCode) && m.DesignCode != kCodeSteel) return {};
  std::string out = "THIETKE " + std::to_string(m.DesignCode) + kEol;
  const bool other = HasDataOfOtherCode(m);
  if (m.DesignCode == kCodeSteel) {
    out += SteelBlocks(m);
    if (other) out += RcBlocks(m);
  } else {
    out += RcBlocks(m);
    if (other) out += SteelBlocks(m);
  }
  return out;
}

namespace {

// --------------------------------------------------------- block reading

// The names a block's header line may give after its keyword: the code the
// block's values belong to.
constexpr std::array<const char*, 3> kConcreteHeaderNames = {"", "TCVN5574-91", "TCVN 356-05"};
constexpr std::array<const char*, 2> kSteelHeaderNames = {"", "TCVN5575-91"};

// Runs each data line of the block `keyword` (trimmed and upper-cased)
// through take, with its element list and the whole line; faults learns
// the line's number in the file. A header naming a code the file never
// writes is told.
// A header given again (a block pasted twice) is told, and the lines
// after it are read too, as a later line of the same block: the save then
// writes every member it names, where it would drop them unread.
template <std::size_t N>
void ForEachBlockLine(const std::vector<std::string>& lines, std::string_view keyword,
                      const std::array<const char*, N>& headerNames, NumberFaults& faults,
                      const std::function<void(const std::string&, const std::string&)>& take) {
  for (std::size_t at = FindBlock(lines, keyword), seen = 0; at < lines.size();
       at = FindBlock(lines, keyword, at + 1), ++seen) {
    std::string name = TrimmedUpper(lines[at]).substr(keyword.size());
    TrimBlanks(name);
    faults.AtLine(at + 1);
    if (!name.empty() && WordIndex(headerNames, name) == 0) faults.Note(name, std::string(keyword));
    if (seen > 0) faults.Note(std::string(keyword), "dòng đầu khối ghi lại lần nữa");
    for (std::size_t i = at + 1; i < lines.size(); ++i) {
      const std::string line = TrimmedUpper(lines[i]);
      if (line.empty() || IsComment(line)) continue;
      if (EndsRows(line)) break;
      faults.AtLine(i + 1);
      take(line.substr(0, line.find(' ')), line);
    }
  }
}

// The design blocks' headers, in the order the file writes them.
constexpr std::array<std::string_view, 7> kDesignBlockKeywords = {
    "TKDAMBTCT", "TKCOTBTCT", "TKSANBTCT", "TKVACHBTCT", "KTDAMTHEP", "KTCOTTHEP", "KTDANTHEP"};

// A member line no block reads (its block's header deleted, or a line put
// between THIETKE and the first header) is told: the save would write the
// file without it.
void NoteLinesOfNoBlock(const std::vector<std::string>& lines, NumberFaults& faults) {
  const std::size_t thietke = FindBlock(lines, "THIETKE");
  if (thietke >= lines.size()) return;
  // Inside a design block, or another block's (information, combination)
  // whose own reader takes its lines.
  bool inBlock = false;
  for (std::size_t i = thietke + 1; i < lines.size(); ++i) {
    const std::string line = TrimmedUpper(lines[i]);
    if (line.empty() || IsComment(line)) continue;
    const std::string word = line.substr(0, line.find(' '));
    if (std::find(kDesignBlockKeywords.begin(), kDesignBlockKeywords.end(), word) != kDesignBlockKeywords.end()) {
      inBlock = true;
      continue;
    }
    if (word == "KETTHUC") break;
    if (EndsRows(line)) {
      inBlock = word == "TOHOP" || word == "THONGTIN";
      continue;
    }
    if (inBlock) continue;
    // A word that is no member list nor key has been told as a word no
    // reader knows.
    static constexpr std::array<std::string_view, 6> kListWords = {"TC", "OX", "OY", "OZ", "NC", "ND"};
    if (std::isalpha(static_cast<unsigned char>(word[0])) && word.find('=') == std::string::npos &&
        std::find(kListWords.begin(), kListWords.end(), word) == kListWords.end()) {
      continue;
    }
    faults.AtLine(i + 1);
    faults.Note(word, "dòng không thuộc khối thiết kế nào");
  }
}

// The field's name in a notice: the key, and which of its numbers.
std::string FieldName(const char* key, int part, int parts) {
  return parts > 1 ? std::string(key) + " (số thứ " + std::to_string(part) + ")" : std::string(key);
}

// The value of a key split at commas into its parts 1..count. A part the
// value does not reach takes its default: a key missing is the Part's line
// without it, a value cut short has been told with the line's keys
// (CheckLineKeys); a part that is there but empty ("A=,0.04") is a fault.
class KeyParts {
 public:
  KeyParts(const std::string& line, const char* key, int count) : key_(key), count_(count) {
    const std::optional<std::string> value = KeyValueIfGiven(line, key);
    pieces_ = CommaPieces(value.value_or(""), count);
    if (value) given_ = 1 + static_cast<int>(std::count(value->begin(), value->end(), ','));
  }
  bool Given(int part) const { return part <= given_; }
  const std::string& Text(int part) const { return pieces_[static_cast<std::size_t>(part)]; }
  std::string Field(int part) const { return FieldName(key_, part, count_); }

 private:
  const char* key_;
  int count_;
  std::vector<std::string> pieces_;
  int given_ = 0;
};

// Reads the values of one block line; one that cannot be read, that its
// field cannot hold, or that is empty, is noted and takes the value the line
// would have had without it.
class LineNumbers {
 public:
  explicit LineNumbers(NumberFaults& faults) : faults_(faults) {}
  // A setting above 0. The fallback when not given, or 0 (what the program
  // writes for a member never given the value); a negative, empty or
  // unreadable value is noted and takes the fallback too.
  float Positive(const KeyParts& p, int part, float fallback) {
    double v = 0;
    if (!p.Given(part) || !faults_.ReadGiven(p.Text(part), p.Field(part), v)) return fallback;
    if (v < 0) faults_.Note(p.Text(part), p.Field(part));
    return static_cast<float>(v) > 0 ? static_cast<float>(v) : fallback;
  }
  // A size, a cover or a ratio: 0 or more; 0 when not given, and when
  // negative, empty or unreadable (noted).
  double NotNegative(const KeyParts& p, int part) {
    double v = 0;
    if (!p.Given(part) || !faults_.ReadGiven(p.Text(part), p.Field(part), v)) return 0;
    if (v >= 0) return v;
    faults_.Note(p.Text(part), p.Field(part));
    return 0;
  }
  // A whole number from low to high; the fallback when not given, or 0
  // (what the program writes for a member never given the value); any other
  // value outside is noted and takes the fallback too.
  int Whole(const KeyParts& p, int part, int low, int high, int fallback) {
    double v = 0;
    if (!p.Given(part) || !faults_.ReadGiven(p.Text(part), p.Field(part), v)) return fallback;
    if (v >= low && v <= high && v == std::floor(v)) return static_cast<int>(v);
    if (v != 0) faults_.Note(p.Text(part), p.Field(part));
    return fallback;
  }
  // The position (from 1) of a name among names[1..]; the fallback when not
  // given, and when it is empty or none of them (noted: a member whose grade
  // or group is not read as written would be designed with the default).
  template <std::size_t N>
  int Named(const KeyParts& p, int part, const std::array<const char*, N>& names, int fallback) {
    if (!p.Given(part)) return fallback;
    const int k = WordIndex(names, p.Text(part));
    if (k != 0) return k;
    faults_.Note(p.Text(part), p.Field(part));
    return fallback;
  }
  NumberFaults& Faults() { return faults_; }

 private:
  NumberFaults& faults_;
};

std::uint8_t BarIndex(float mm) {
  const int index = FindBarDiameterIndex(mm);
  return static_cast<std::uint8_t>(index == 0 ? 1 : index);
}

// The settings shared by every concrete line: grade, factor, stirrups,
// covers, minimum steel ratio.
template <class Member>
void ReadRcCommon(int code, const std::string& line, LineNumbers& n, Member& s) {
  // Without a comma the whole value is the name, and the factor is missing.
  const KeyParts bt(line, "BT=", 2);
  s.ConcreteGrade = static_cast<std::uint8_t>(Is356Code(code) ? n.Named(bt, 1, kClasses356, 6)
                                                               : n.Named(bt, 1, kGrades5574, 2));
  s.ConcreteFactor = n.Positive(bt, 2, 1.0f);
  s.ConcreteFactor2 = s.ConcreteFactor;
  // A group name alone (as older files wrote for slabs and walls) still
  // gives its group; the legs and the diameter then take their defaults.
  const KeyParts tie(line, "CTDAI=", 3);
  s.StirrupSteelGroup = static_cast<std::uint8_t>(n.Named(tie, 1, kRebarGroups, 1));
  s.StirrupLegs = static_cast<std::uint8_t>(n.Whole(tie, 2, 1, 255, kDefaultStirrupLegs));
  s.StirrupDiameter = n.Positive(tie, 3, kDefaultStirrupDiameter);
  const KeyParts cover(line, "A=", 2);
  s.CoverA1 = static_cast<float>(n.NotNegative(cover, 1));
  s.CoverA2 = static_cast<float>(n.NotNegative(cover, 2));
  s.MinSteelRatio = static_cast<float>(n.NotNegative(KeyParts(line, "MUY=", 1), 1) / 100.0);
}

void ReadRcFrameSettings(int code, const std::string& line, bool column, LineNumbers& n, Kpt& s) {
  ReadRcCommon(code, line, n, s);
  const KeyParts main(line, "CTDOC=", 3);
  s.MainSteelGroup = static_cast<std::uint8_t>(n.Named(main, 1, kRebarGroups, 2));
  s.MinBarDiameter = static_cast<float>(n.NotNegative(main, 2));
  s.MaxBarDiameter = static_cast<float>(n.NotNegative(main, 3));
  s.MinBarIndex = BarIndex(s.MinBarDiameter);
  s.MaxBarIndex = BarIndex(s.MaxBarDiameter);
  if (!column) return;
  static constexpr std::array<const char*, 3> kArrangements = {"", "DX", "KDX"};
  const KeyParts kdt(line, "KDT=", 1);
  s.BarArrangement = static_cast<std::uint8_t>(n.Named(kdt, 1, kArrangements, 1));
  const KeyParts lk(line, "LK=", 1);
  static constexpr std::array<const char*, 5> kEnds = {"", "N-N", "N-K", "K-K", "N-TD"};
  static constexpr std::array<float, 5> kEndFactors = {0, 0.5f, 0.7f, 1.0f, 2.0f};
  const int end = lk.Given(1) ? WordIndex(kEnds, lk.Text(1)) : 0;
  s.LengthFactorX = end != 0 ? kEndFactors[static_cast<std::size_t>(end)] : n.Positive(lk, 1, 1.0f);
  // Both parts or none: one number without a comma has been told with the
  // line's keys, and both take their defaults, as do limits of 0.
  const KeyParts ldgh(line, "LDGH=", 2);
  double tension = 0, compression = 0;
  if (!ldgh.Given(1) || ldgh.Given(2)) {
    tension = n.NotNegative(ldgh, 1);
    compression = n.NotNegative(ldgh, 2);
  }
  s.TensionSlenderness = tension > 0.0001 ? static_cast<float>(tension) : 400.0f;
  s.CompressionSlenderness = compression > 0.0001 ? static_cast<float>(compression) : 120.0f;
}

void ReadRcShellSettings(int code, const std::string& line, LineNumbers& n, KShell& s) {
  ReadRcCommon(code, line, n, s);
  const KeyParts main(line, "CTDOC=", 5);
  s.MainSteelGroup = static_cast<std::uint8_t>(n.Named(main, 1, kRebarGroups, 2));
  s.BarDiameter1 = static_cast<float>(n.NotNegative(main, 2));
  s.BarValue1 = static_cast<float>(n.NotNegative(main, 3));
  s.BarDiameter2 = static_cast<float>(n.NotNegative(main, 4));
  s.BarValue2 = static_cast<float>(n.NotNegative(main, 5));
}

void ReadSteelSettings(const std::string& line, LineNumbers& n, Kpt& s) {
  const auto positive = [&](const char* key, float fallback) {
    return n.Positive(KeyParts(line, key, 1), 1, fallback);
  };
  s.SteelFactor = positive("GM=", 1.0f);
  s.LengthFactorX = positive("MUYX=", 1.0f);
  s.LengthFactorY = positive("MUYY=", 1.0f);
  s.TensionSlenderness = positive("LDK=", 400.0f);
  s.CompressionSlenderness = positive("LDN=", 120.0f);
  // 0 when missing or 0: the caller puts the default in the model's units.
  s.SteelModulus = positive("E=", 0.0f);
  s.SteelStrength = positive("R=", 0.0f);
  s.SteelShearStrength = positive("RC=", 0.0f);
}

// The steel a member without its own modulus and strengths is checked with:
// E 2,100,000, R 2,200 and RC 1,800 kG/cm2 (21,000,000, 22,000 and 18,000
// T/m2), the same steel in whatever units the model is read.
Kpt DefaultSteelInModelUnits(const Model& m) {
  double stress = 1;
  if (m.ForceUnit != 0) stress *= ForceUnitFactor(kForceT, m.ForceUnit);
  if (m.LengthUnit != 0) stress /= LengthUnitFactor(kLengthM, m.LengthUnit) * LengthUnitFactor(kLengthM, m.LengthUnit);
  Kpt d;
  d.SteelModulus = static_cast<float>(21000000.0 * stress);
  d.SteelStrength = static_cast<float>(22000.0 * stress);
  d.SteelShearStrength = static_cast<float>(18000.0 * stress);
  return d;
}

using NamedMembers = std::map<std::size_t, std::size_t>;

// The numbers of a list: the pieces between its commas. A piece that is
// not a whole number of at most 32 bits (a letter in it, a sign, nothing
// at all) names no member and is told.
std::vector<std::int64_t> ListNumbers(const std::string& list, NumberFaults& faults) {
  std::vector<std::int64_t> numbers;
  const std::vector<std::string> pieces =
      CommaPieces(list, static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1);
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    const std::string& piece = pieces[k];
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
    if (piece.empty() || piece[0] == '-' || piece[0] == '+' || error != std::errc() ||
        end != piece.data() + piece.size() || n > 0xFFFFFFFFll) {
      faults.Note(piece, "danh sách");
      continue;
    }
    numbers.push_back(n);
  }
  return numbers;
}

// A member named again (in this list, or a line or block before) takes the
// later line's data, as the file reads; it is told, never moved in silence.
void NoteNamedAgain(std::size_t at, std::uint32_t number, NumberFaults& faults, NamedMembers& named) {
  const auto [first, added] = named.try_emplace(at, faults.Line());
  if (!added) {
    faults.Note(std::to_string(number),
                "phần tử đã có số liệu ở dòng " + std::to_string(first->second) + ", nhận số liệu dòng này");
    first->second = faults.Line();
  }
}

// The frame elements a list names: a selection word or numbers. A number
// that names no member, and a member a list named before (`named`: element
// position -> the line that named it first), are told.
std::vector<std::size_t> SelectElements(const Model& m, const std::string& list, const char* fifthWord,
                                        NumberFaults& faults, NamedMembers& named) {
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
    for (std::int64_t n : ListNumbers(list, faults)) {
      const std::size_t at = FindElementIndex(m, n);
      if (at != 0) out.push_back(at);
      else faults.Note(std::to_string(n), "số phần tử không có trong mô hình");
    }
    for (std::size_t i : out) NoteNamedAgain(i, m.Elements[i].Number, faults, named);
  }
  return out;
}

// The concrete code of a concrete block: the design code when it is a
// concrete one; under the steel code the code its header line names.
int BlockConcreteCode(const Model& m, const std::vector<std::string>& lines, std::string_view keyword) {
  if (IsConcreteCode(m.DesignCode)) return m.DesignCode;
  const std::size_t at = FindBlock(lines, keyword);
  if (at < lines.size() && TrimmedUpper(lines[at]).find("356") != std::string::npos) return kCode356;
  return kCode5574;
}

// The keys of each kind of block line and the parts of their values, as
// the writers write them; a word that is none of them, or a value cut
// short, is told.
void CheckRcFrameKeys(const std::string& line, const char* keyword, bool column, NumberFaults& faults) {
  const std::size_t from = std::min(line.find(' '), line.size());
  if (column) {
    // A line without its covers or its minimum steel would take 0 for
    // them in silence: both keys are told when missing.
    NoteStrangeKeys(line, from,
                    {{"BT=", 2}, {"CTDOC=", 3}, {"CTDAI=", 3}, {"A=", 2, 0, true}, {"MUY=", 1, 0, true}, {"KDT=", 1},
                     {"LK=", 1}, {"LDGH=", 2}},
                    keyword, faults);
  } else {
    NoteStrangeKeys(line, from, {{"BT=", 2}, {"CTDOC=", 3}, {"CTDAI=", 3}, {"A=", 2, 0, true}, {"MUY=", 1, 0, true}},
                    keyword, faults);
  }
}

// The design blocks are typed in the project file's own units (its
// DONVI=); the model may be read in the units its model file declares.
// Covers are lengths, the steel's modulus and strengths forces per length
// squared: each is taken into the model's units, or a 3 cm cover typed as
// 0.03 m would be read as 0.03 cm, a steel strength in kN/m2 as T/m2.
struct ProjectUnitScale {
  double length = 1;
  double stress = 1;
};

ProjectUnitScale ScaleToModelUnits(const Model& m, const Model& project) {
  ProjectUnitScale scale;
  if (project.LengthUnit != 0 && m.LengthUnit != 0) scale.length = LengthUnitFactor(project.LengthUnit, m.LengthUnit);
  double force = 1;
  if (project.ForceUnit != 0 && m.ForceUnit != 0) force = ForceUnitFactor(project.ForceUnit, m.ForceUnit);
  scale.stress = force / (scale.length * scale.length);
  return scale;
}

// The scale from the units a project file's lines declare (its THONGTIN
// block; none declared, none applied) to the model's.
ProjectUnitScale ProjectUnitScaleOf(const Model& m, const std::vector<std::string>& lines) {
  Model info;
  info.LengthUnit = 0;
  info.ForceUnit = 0;
  NumberFaults quiet;
  ApplyProjectInfo(info, lines, 0, quiet);
  return ScaleToModelUnits(m, info);
}

template <class Member>
void ScaleCovers(const ProjectUnitScale& scale, Member& s) {
  s.CoverA1 = static_cast<float>(s.CoverA1 * scale.length);
  s.CoverA2 = static_cast<float>(s.CoverA2 * scale.length);
}

void ApplyRcFrameBlock(Model& m, const std::vector<std::string>& lines, NumberFaults& faults, const char* keyword,
                       const char* fifthWord, std::uint8_t kind, bool column, NamedMembers& named,
                       const ProjectUnitScale& scale) {
  const int code = BlockConcreteCode(m, lines, keyword);
  LineNumbers numbers(faults);
  ForEachBlockLine(lines, keyword, kConcreteHeaderNames, faults,
                   [&](const std::string& list, const std::string& line) {
    CheckRcFrameKeys(line, keyword, column, faults);
    Kpt settings;
    ReadRcFrameSettings(code, line, column, numbers, settings);
    ScaleCovers(scale, settings);
    for (std::size_t i : SelectElements(m, list, fifthWord, faults, named)) {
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

void ApplyRcShellBlock(Model& m, const std::vector<std::string>& lines, NumberFaults& faults, const char* keyword,
                       std::uint8_t kind, NamedMembers& named, const ProjectUnitScale& scale) {
  const int code = BlockConcreteCode(m, lines, keyword);
  LineNumbers numbers(faults);
  ForEachBlockLine(lines, keyword, kConcreteHeaderNames, faults,
                   [&](const std::string& list, const std::string& line) {
    // The stirrup group alone is the slab and wall writers' own form; as
    // on a frame line, missing covers or minimum steel would read as 0.
    NoteStrangeKeys(line, std::min(line.find(' '), line.size()),
                    {{"BT=", 2}, {"CTDOC=", 5}, {"CTDAI=", 3, 1}, {"A=", 2, 0, true}, {"MUY=", 1, 0, true}}, keyword,
                    faults);
    KShell settings;
    ReadRcShellSettings(code, line, numbers, settings);
    ScaleCovers(scale, settings);
    for (std::int64_t n : ListNumbers(list, faults)) {
      const std::size_t at = FindShellIndex(m, n);
      if (at == 0) {
        faults.Note(std::to_string(n), "số phần tử tấm không có trong mô hình");
        continue;
      }
      KShell& s = m.Shells[at];
      NoteNamedAgain(at, s.Number, faults, named);
      // A wall line carries the slab keys: the wall block's header deleted
      // leaves its lines under the slab block. A shell standing upright is
      // a wall, which has no bottom face to design as a slab.
      const std::optional<ShellVector> normal = kind == kShellSlab ? ShellNormal(m, s) : std::nullopt;
      if (normal && std::abs(normal->z) <= kUprightNormalZ) {
        faults.Note(std::to_string(n), std::string(keyword) + ", tấm thẳng đứng (vách) trong khối sàn");
      }
      s.ShellKind = kind;
      s.HasDesignData = 1;
      CopyShellDesignSettings(settings, s);
    }
  });
}

void ApplySteelBlock(Model& m, const std::vector<std::string>& lines, NumberFaults& faults, const char* keyword,
                     std::uint8_t kind, NamedMembers& named, const ProjectUnitScale& scale) {
  LineNumbers numbers(faults);
  ForEachBlockLine(lines, keyword, kSteelHeaderNames, faults,
                   [&](const std::string& list, const std::string& line) {
    NoteStrangeKeys(line, std::min(line.find(' '), line.size()),
                    {{"GM="}, {"MUYX="}, {"MUYY="}, {"LDK="}, {"LDN="}, {"E="}, {"R="}, {"RC="}}, keyword, faults);
    Kpt settings;
    ReadSteelSettings(line, numbers, settings);
    // A value typed in the project file is in its units; a default is the
    // same steel in every unit system, put straight into the model's.
    const Kpt fallback = DefaultSteelInModelUnits(m);
    const auto inModelUnits = [&scale](float typed, float otherwise) {
      return typed > 0 ? static_cast<float>(typed * scale.stress) : otherwise;
    };
    settings.SteelModulus = inModelUnits(settings.SteelModulus, fallback.SteelModulus);
    settings.SteelStrength = inModelUnits(settings.SteelStrength, fallback.SteelStrength);
    settings.SteelShearStrength = inModelUnits(settings.SteelShearStrength, fallback.SteelShearStrength);
    for (std::size_t i : SelectElements(m, list, "ND", faults, named)) {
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

// The design code of a file whose THIETKE line cannot be read, from the
// blocks after it: the blocks of the code in force come first, and a
// concrete block's header names its code.
int CodeOfFirstBlock(const std::vector<std::string>& lines, std::size_t from) {
  std::size_t first = lines.size();
  bool steel = false;
  for (const char* keyword : {"TKDAMBTCT", "TKCOTBTCT", "TKSANBTCT", "TKVACHBTCT", "KTDAMTHEP", "KTCOTTHEP",
                              "KTDANTHEP"}) {
    const std::size_t at = FindBlock(lines, keyword, from);
    if (at < first) {
      first = at;
      steel = keyword[0] == 'K';
    }
  }
  if (first == lines.size()) return kCode5574;
  if (steel) return kCodeSteel;
  return TrimmedUpper(lines[first]).find("356") != std::string::npos ? kCode356 : kCode5574;
}

template <class Apply>
bool ReadBlockFile(Model& m, const std::filesystem::path& path, Apply&& apply) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  NumberFaults faults;
  apply(lines, faults, ProjectUnitScaleOf(m, lines));
  return true;
}

}  // namespace

bool ReadRcBeamBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l, auto& f, const ProjectUnitScale& scale) {
    NamedMembers named;
    ApplyRcFrameBlock(m, l, f, "TKDAMBTCT", "NC", kMemberBeam, false, named, scale);
  });
}
bool ReadRcColumnBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l, auto& f, const ProjectUnitScale& scale) {
    NamedMembers named;
    ApplyRcFrameBlock(m, l, f, "TKCOTBTCT", "ND", kMemberColumn, true, named, scale);
  });
}
bool ReadRcSlabBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l, auto& f, const ProjectUnitScale& scale) {
    NamedMembers named;
    ApplyRcShellBlock(m, l, f, "TKSANBTCT", kShellSlab, named, scale);
  });
}
bool ReadRcWallBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l, auto& f, const ProjectUnitScale& scale) {
    NamedMembers named;
    ApplyRcShellBlock(m, l, f, "TKVACHBTCT", kShellWall, named, scale);
  });
}
bool ReadSteelBeamBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l, auto& f, const ProjectUnitScale& scale) {
    NamedMembers named;
    ApplySteelBlock(m, l, f, "KTDAMTHEP", kMemberBeam, named, scale);
  });
}
bool ReadSteelColumnBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l, auto& f, const ProjectUnitScale& scale) {
    NamedMembers named;
    ApplySteelBlock(m, l, f, "KTCOTTHEP", kMemberColumn, named, scale);
  });
}
bool ReadSteelTrussBlock(Model& m, const std::filesystem::path& path) {
  return ReadBlockFile(m, path, [&](const auto& l, auto& f, const ProjectUnitScale& scale) {
    NamedMembers named;
    ApplySteelBlock(m, l, f, "KTDANTHEP", kMemberTruss, named, scale);
  });
}

namespace {

// A line that begins with a word no reader knows hides what follows it: a
// block keyword mistyped (THONGTIN as THONGTIX, a design block's) leaves
// its values at the defaults, and the save would write the file without
// them. The information lines after THONGTIN are taken by their places,
// comment lines (first letter C) are skipped, keys and numbers begin the
// blocks' own rows, and a member list may be a word of its own.
void NoteWordsOfNoBlock(const std::vector<std::string>& lines, NumberFaults& faults) {
  static constexpr std::array<std::string_view, 23> kWords = {
      "THONGTIN", "TOHOP",     "THIETKE",   "KETTHUC",   "TKDAMBTCT", "TKCOTBTCT", "TKSANBTCT", "TKVACHBTCT",
      "KTDAMTHEP", "KTCOTTHEP", "KTDANTHEP", "TT",        "HTDL",      "HTXK",      "HTDT",      "HTDB",
      "QHNT",      "TC",        "OX",        "OY",        "OZ",        "NC",        "ND"};
  const std::size_t info = FindBlock(lines, "THONGTIN");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (info < lines.size() && i > info && i <= info + 5) continue;
    const std::string line = TrimmedUpper(lines[i]);
    if (line.empty() || IsComment(line)) continue;
    const std::string word = line.substr(0, line.find(' '));
    if (word.find('=') != std::string::npos || !std::isalpha(static_cast<unsigned char>(word[0]))) continue;
    if (std::find(kWords.begin(), kWords.end(), word) != kWords.end()) continue;
    faults.AtLine(i + 1);
    faults.Note(word, "từ không phải khóa của tệp");
  }
}

// The information line and the combination block's first line hold keys
// no other block writes: with their block's header deleted they would be
// read by none (the file's units, its names, its whole combination lost),
// and the save would write the file without them.
void NoteRowsOutOfTheirBlock(const std::vector<std::string>& lines, NumberFaults& faults) {
  static constexpr std::array<std::string_view, 6> kInfoKeys = {"BAITOAN=", "CHUONGTRINH=", "DONVI=",
                                                                "TENCT=",   "TENCQ=",       "TENCB="};
  const std::size_t info = FindBlock(lines, "THONGTIN");
  bool inCombination = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = TrimmedUpper(lines[i]);
    if (line.empty() || IsComment(line)) continue;
    const std::string word = line.substr(0, line.find(' '));
    if (word == "TOHOP") {
      inCombination = true;
      continue;
    }
    if (EndsRows(line)) inCombination = false;
    const bool infoKey = std::any_of(kInfoKeys.begin(), kInfoKeys.end(),
                                     [&word](std::string_view key) { return word.starts_with(key); });
    if (infoKey && !(info < lines.size() && i > info && i <= info + 5)) {
      faults.AtLine(i + 1);
      faults.Note(word, "dòng không thuộc khối THONGTIN");
    } else if (word.starts_with("KTH=") && !inCombination) {
      faults.AtLine(i + 1);
      faults.Note(word, "dòng không thuộc khối TOHOP");
    }
  }
}

}  // namespace

bool ReadDesignBlocks(Model& m, const std::filesystem::path& path) {
  std::vector<std::string> lines;
  FileEnd end;
  std::string bytes;
  if (!ReadLines(path, lines, &end, &bytes)) {
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) NoteFileBytes(m, path, false, {});
    return false;
  }
  // The design blocks are what a save writes back: this reading is what a
  // later save compares the file on disk with.
  NoteFileBytes(m, path, true, bytes);
  m.ProjectFileAsRead.CutShort = !end.closed;
  if (!end.closed) {
    const std::string where = end.cutLine ? "dòng " + std::to_string(end.lastLine) + " bị cắt dở và không được đọc"
                                          : "tệp tin dừng ở dòng " + std::to_string(end.lastLine);
    ShowNotice("Tệp tin " + path.string() + " bị cắt cụt (không có dòng KETTHUC): " + where +
               ". Số liệu sau đó không còn; hãy kiểm tra số liệu thiết kế trước khi ghi.");
  }
  const auto numbers = [](const std::vector<std::size_t>& lines) {
    std::string text;
    for (std::size_t line : lines) text += (text.empty() ? "" : ", ") + std::to_string(line);
    return text;
  };
  if (!end.mixedVn3Lines.empty()) {
    ShowNotice("Tệp tin " + path.string() + " lẫn hai bảng mã: dòng " + numbers(end.mixedVn3Lines) +
               " không phải UTF-8 và được đọc theo bảng mã VN3, các dòng khác theo UTF-8; hãy kiểm tra các tên "
               "trước khi ghi.");
  }
  if (!end.strayByteLines.empty()) {
    ShowNotice("Tệp tin " + path.string() + " lẫn hai bảng mã: dòng " + numbers(end.strayByteLines) +
               " là UTF-8 nhưng có byte lạ; các chữ UTF-8 của dòng được giữ nguyên, mỗi byte lạ được đọc theo "
               "bảng mã VN3; hãy kiểm tra các tên trước khi ghi.");
  }

  m.LengthFactor = LengthUnitFactorSingle(1, m.LengthUnit);
  m.ForceFactor = ForceUnitFactorSingle(1, m.ForceUnit);
  NumberFaults faults;
  int code = kCode5574;
  const std::size_t at = FindBlock(lines, "THIETKE");
  if (at < lines.size()) {
    const std::string head = TrimmedUpper(lines[at]);
    const std::size_t blank = head.find(' ');
    faults.AtLine(at + 1);
    if (!faults.ReadWhole(blank == std::string::npos ? std::string() : TrimmedUpper(head.substr(blank + 1)),
                          "THIETKE", 1, 5, code)) {
      code = CodeOfFirstBlock(lines, at + 1);
    }
  } else {
    // Design blocks without the line naming the code in force (deleted):
    // the code is the blocks', and the line is told.
    std::size_t first = lines.size();
    for (std::string_view keyword : kDesignBlockKeywords) first = std::min(first, FindBlock(lines, keyword));
    if (first < lines.size()) {
      faults.AtLine(first + 1);
      faults.Note("THIETKE", "không có dòng THIETKE trước các khối thiết kế");
      code = CodeOfFirstBlock(lines, 0);
    }
  }
  m.DesignCode = static_cast<std::uint8_t>(code);
  // Both codes' blocks are read whichever is in force: a model keeps its
  // concrete members beside its steel ones. Under the steel code the
  // concrete blocks' header names the code their grades belong to.
  if (code == kCodeSteel) {
    for (const char* keyword : {"TKDAMBTCT", "TKCOTBTCT", "TKSANBTCT", "TKVACHBTCT"}) {
      if (FindBlock(lines, keyword) == lines.size()) continue;
      m.GradeCodeUnderSteel = static_cast<std::uint8_t>(BlockConcreteCode(m, lines, keyword));
      break;
    }
  }
  // The project file's own units, which its design blocks are typed in.
  // The model information was told when it was read; here its damage is
  // only counted, for what the save asks about below.
  Model info;
  NumberFaults infoFaults;
  ApplyProjectInfo(info, lines, 0, infoFaults);
  const ProjectUnitScale scale = ProjectUnitScaleOf(m, lines);
  NamedMembers named;
  ApplyRcFrameBlock(m, lines, faults, "TKDAMBTCT", "NC", kMemberBeam, false, named, scale);
  ApplyRcFrameBlock(m, lines, faults, "TKCOTBTCT", "ND", kMemberColumn, true, named, scale);
  NamedMembers namedShells;
  ApplyRcShellBlock(m, lines, faults, "TKSANBTCT", kShellSlab, namedShells, scale);
  ApplyRcShellBlock(m, lines, faults, "TKVACHBTCT", kShellWall, namedShells, scale);
  ApplySteelBlock(m, lines, faults, "KTDAMTHEP", kMemberBeam, named, scale);
  ApplySteelBlock(m, lines, faults, "KTCOTTHEP", kMemberColumn, named, scale);
  ApplySteelBlock(m, lines, faults, "KTDANTHEP", kMemberTruss, named, scale);
  NoteWordsOfNoBlock(lines, faults);
  NoteLinesOfNoBlock(lines, faults);
  NoteRowsOutOfTheirBlock(lines, faults);
  TellNumberFaults(faults, path);
  // What the save asks about: every damage told at the opening but the
  // combination block's, which its own reading marks.
  m.ProjectFileAsRead.DesignNumbersBad =
      faults.Any() || infoFaults.Any() || !end.mixedVn3Lines.empty() || !end.strayByteLines.empty();
  return true;
}

}  // namespace zeb
