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
#include "project/project_file_detail.h"

namespace zeb {

using namespace project_file_detail;

namespace {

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
