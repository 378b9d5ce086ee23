#include "import/sap2000_text_model.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/steel_sections.h"
#include "core/numbers.h"
#include "core/text.h"
#include "import/line_reader.h"
#include "import/tapered_sections.h"
#include "import/text_reading.h"
#include "import/unit_words.h"

namespace zeb {

namespace {

constexpr std::string_view kComment = "C";
// The largest "NSEG=" whose stations an element can hold.
constexpr int kMaxSegments = 254;

bool Contains(std::string_view line, std::string_view key) {
  return line.find(key) != std::string_view::npos;
}

// The newer programs write their models as "TABLE:" blocks, which this
// reader does not know; read as 7.42 text they would give an empty model.
bool IsTableFormat(LineReader& file) {
  if (!file.Reset()) return false;
  std::string line;
  while (file.ReadLine(line)) {
    if (LineStartsWith(line, "TABLE:")) return true;
  }
  return false;
}

// The line's first field when it is a whole number beyond the 16-bit numbers
// of the analysis program's files, else empty. Such a line is refused rather
// than skipped like a line that holds no element, which would drop the
// element without a word.
std::string_view NumberTooLarge(std::string_view line) {
  const std::string_view field = line.substr(0, line.find(' '));
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const std::size_t first = field.find_first_not_of('0');
  if (field.empty() || !std::all_of(field.begin(), field.end(), digit) || first == std::string_view::npos) {
    return {};
  }
  const std::string_view digits = field.substr(first);
  int value = 0;
  return digits.size() > 5 || (ParseInt(digits, value) && value > kMaxModelNumber) ? field
                                                                                     : std::string_view{};
}

void ReportNumberTooLarge(const std::string& path, long line, const std::string& what, std::string_view number) {
  ShowNotice("Tệp tin " + path + ", dòng " + std::to_string(line) + ": số hiệu " + what + " " +
             std::string(number) + " vượt quá 65535.");
}

// The units the SYSTEM line declares ("LENGTH=M  FORCE=TON") are the
// model's, whatever a project file or the model information gave (those are
// told where they differ): a model read in another unit is designed 9.81 or
// 100 times wrong. Every word SAP2000 7.42
// writes that this program can hold is read (IN and KIP included); FT and
// LB, which it cannot hold, and a word that names no unit are told with the
// file and the line, and the model is refused: nothing is ever read or
// designed in a unit left at 0 or taken for another.
bool TakeDeclaredUnits(Model& model, const std::string& line, const std::string& path, long lineNumber) {
  bool ok = true;
  auto take = [&](const char* key, const char* what, bool length, std::uint8_t& unit) {
    if (!Contains(line, key)) return;  // not declared: the units stay as they were
    const std::string word = TakeWordAfterKey(key, line);
    // "LENGTH=" with nothing after it declares no unit: the model keeps the
    // project's; without one nothing gives the unit (the value was cut), and
    // the model is never read in a unit left at 0.
    if (word.empty()) {
      if (unit != 0) return;
      ShowNotice("Tệp tin " + path + ", dòng " + std::to_string(lineNumber) + ": " + key +
                 " không cho đơn vị " + what + " và không có tệp tin dự án cho nó. Mô hình không được đọc.");
      ok = false;
      return;
    }
    const int code = length ? LengthUnitOfWord(word) : ForceUnitOfWord(word);
    if (code > 0) {
      // The file's own unit, over a project file's or the model
      // information's, which are told where they differ.
      TakeFileUnit(unit, code, length, path);
      return;
    }
    if (code == 0) {
      ShowNotice("Tệp tin " + path + ", dòng " + std::to_string(lineNumber) + ": đơn vị " + what + " " + word +
                 " không dùng được trong chương trình; hãy xuất lại mô hình với đơn vị M, CM, MM hoặc IN và "
                 "TON, KGF, KN, N hoặc KIP. Mô hình không được đọc.");
      ok = false;
      return;
    }
    ShowNotice("Tệp tin " + path + ", dòng " + std::to_string(lineNumber) + ": không đọc được đơn vị " + what +
               " \"" + word + "\". Mô hình không được đọc.");
    ok = false;
  };
  take("LENGTH=", "chiều dài", true, model.LengthUnit);
  take("FORCE=", "lực", false, model.ForceUnit);
  return ok;
}

// Finds the block that opens with the line `keyword` and counts its data
// lines, so that its table gets its room at once; the reader is then at the
// block's first line. False when the file has no such block.
bool SeekBlockCounting(LineReader& file, std::string_view keyword, std::size_t& lines) {
  lines = 0;
  if (!file.SeekLineEqualTo(keyword)) return false;
  lines = CountKeywordBlockLines(file, kComment);
  return file.SeekLineEqualTo(keyword);
}

// ---------------------------------------------------------- frame sections

struct NamedSection {
  std::string name;
  KSection section;
  // Why the section cannot be given to an element; empty when it can.
  std::string unread;
  // A non-prismatic section's segments as the lines after it name them (the
  // sections may be defined later in the block), and once resolved.
  struct TaperRef {
    std::string start, end;
    double length = 1;
    bool absolute = false;
  };
  std::vector<TaperRef> taperRefs;
  std::vector<TaperSegment> segments;
  bool steel = false;  // its MAT= is a material designed as steel (IDES=S)
};

class SectionList {
 public:
  void Add(std::string name) {
    index_.emplace(name, list_.size());
    list_.push_back({std::move(name), KSection{}, {}, {}, {}});
  }
  NamedSection& Last() { return list_.back(); }
  const NamedSection* Find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &list_[it->second];
  }
  std::size_t Count() const { return list_.size(); }
  std::vector<NamedSection>& All() { return list_; }

 private:
  // Looked up by a view into the line, without a copy of the name.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::vector<NamedSection> list_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;  // first of each name
};

// The " T=" values of a section line, each a number greater than 0.
class Dimensions {
 public:
  explicit Dimensions(const std::string& line)
      : fields_(SplitCountedFields(TakeWordAfterKey(" T=", line), ',')) {}
  int Count() const { return static_cast<int>(fields_.size()) - 1; }
  // False when the line gives more values than the shape takes: "3,3" typed
  // for 3.3 would otherwise shift every value after it.
  bool AtMost(int n) const { return Count() <= n; }
  // Value k (1-based) into out; false when missing, not a number or not > 0.
  bool Positive(int k, float& out) const {
    double value = 0;
    if (!Number(k, value) || !(value > 0)) return false;
    out = static_cast<float>(value);
    return true;
  }
  bool Number(int k, double& out) const {
    return k <= Count() && ParseSingle(fields_[k], out);
  }

 private:
  CountedFields fields_;
};

void ReadGeneralProperties(const std::string& line, KSection& s) {
  s.Shape = kShapeGeneral;
  s.Area = (NumberOrZero(TakeWordAfterKey(" A=", line)));
  const FixedFields inertia = SplitFields(TakeWordAfterKey(" I=", line), ',', 2);
  s.InertiaMajor = (NumberOrZero(inertia[1]));
  s.InertiaMinor = (NumberOrZero(inertia[2]));
}

// An angle "L..." or "2L...": the rest of the name is a row of the equal or
// the unequal angle table, else the section is general.
void ReadAngle(EngineeringTables& angles, const std::string& line, const std::string& name,
               std::size_t prefix, bool twin, KSection& s) {
  const std::string row = name.substr(std::min(prefix, name.size()));
  s.ProfileCount = twin ? 2 : 1;
  if (const SectionRow r = FindEqualAngleRow(angles, row); r.found) {
    s.Shape = twin ? kShapeDoubleEqualAngle : kShapeEqualAngle;
    s.TableRow = static_cast<std::uint8_t>(r.row);
  } else if (const SectionRow u = FindUnequalAngleRow(angles, row); u.found) {
    s.Shape = twin ? kShapeDoubleUnequalAngle : kShapeUnequalAngle;
    s.TableRow = static_cast<std::uint8_t>(u.row);
  } else {
    ReadGeneralProperties(line, s);
    const Dimensions t(line);
    float H = 0, B = 0, tf = 0, tw = 0;
    double gap = 0;
    const bool sized = t.Positive(1, H) && t.Positive(2, B) && t.Positive(3, tf) && t.Positive(4, tw) &&
                       (!twin || t.Number(5, gap));
    // Without A= the area is that of the plates the dimensions give (the two
    // angles of a pair stand the gap apart within the overall width).
    if (sized && !(s.Area > 0)) {
      const double leg = twin ? (B - gap) / 2 : B;
      const double one = leg * tf + (H - tf) * tw;
      if (leg > tw && H > tf) s.Area = static_cast<float>((twin ? 2 : 1) * one);
    }
    if (sized && s.InertiaMajor == 0 && s.InertiaMinor == 0) {
      // Without I= the inertias are the least one angle of the plates has,
      // twice that for a pair (which adds only parallel-axis terms to it).
      const double leg = twin ? (B - gap) / 2 : B;
      s.InertiaMajor = s.InertiaMinor =
          static_cast<float>((twin ? 2 : 1) * AngleMinorInertia(H, leg, std::min(tf, tw)));
    } else if (!twin) {
      TakeLoneAngleInertia(s, sized ? AngleMinorInertia(H, B, std::min(tf, tw)) : 0);
    }
  }
}

// Reads the dimensions of the section just added. False on a bad value.
bool ReadSectionShape(const Model& model, EngineeringTables& angles, const std::string& line,
                      LineReader& file, const std::string& name, KSection& s,
                      std::vector<NamedSection::TaperRef>& taperRefs) {
  const std::string shape = TakeWordAfterKey("SH=", line);
  const Dimensions t(line);
  if (shape == "R") {
    s.Shape = kShapeRectangle;
    return t.AtMost(2) && t.Positive(1, s.Depth) && t.Positive(2, s.Width);
  }
  if (shape == "T") {
    s.Shape = kShapeT;
    return t.AtMost(4) && t.Positive(1, s.Depth) && t.Positive(2, s.TopFlangeWidth) &&
           t.Positive(3, s.TopFlangeThickness) && t.Positive(4, s.Width);
  }
  if (shape == "I") {
    s.Shape = kShapeI;
    if (!(t.AtMost(6) && t.Positive(1, s.Depth) && t.Positive(2, s.TopFlangeWidth) &&
          t.Positive(3, s.TopFlangeThickness) && t.Positive(4, s.Width) &&
          t.Positive(5, s.BottomFlangeWidth) && t.Positive(6, s.BottomFlangeThickness))) {
      return false;
    }
    s.WebThicknessC = s.Width;
    s.FlangeThicknessC = s.TopFlangeThickness;
    return true;
  }
  if (shape == "B") {
    s.Shape = kShapeBox;
    if (!(t.AtMost(4) && t.Positive(1, s.Depth) && t.Positive(2, s.Width) && t.Positive(3, s.TopFlangeThickness) &&
          t.Positive(4, s.BoxWeb))) {
      return false;
    }
    s.BottomFlangeThickness = s.TopFlangeThickness;
    s.BoxWeb2 = s.BoxWeb;
    return true;
  }
  if (shape == "P") {
    s.Shape = kShapeRound;
    if (!t.AtMost(2) || !t.Positive(1, s.OuterDiameter)) return false;
    if (t.Count() < 2) {
      s.WallThickness = s.OuterDiameter / 2;  // a solid round bar
      return true;
    }
    return t.Positive(2, s.WallThickness);
  }
  if (shape == "L" || shape == "2L") {
    ReadAngle(angles, line, name, shape.size(), shape == "2L", s);
    return true;
  }
  if (shape == "C") {
    s.Shape = kShapeChannel;
    s.ProfileCount = 1;
    if (!(t.AtMost(4) && t.Positive(1, s.Depth) && t.Positive(2, s.TopFlangeWidth) &&
          t.Positive(3, s.FlangeThicknessC) && t.Positive(4, s.WebThicknessC))) {
      return false;
    }
    s.BottomFlangeWidth = s.TopFlangeWidth;
    return true;
  }
  if (shape == "2C") {
    s.Shape = kShapeDoubleChannel;
    s.ProfileCount = 2;
    float width = 0;
    double gap = 0;
    if (!(t.AtMost(5) && t.Positive(1, s.Depth) && t.Positive(2, width) && t.Positive(3, s.FlangeThicknessC) &&
          t.Positive(4, s.WebThicknessC) && t.Number(5, gap))) {
      return false;
    }
    s.TopFlangeWidth = static_cast<float>((width - gap) / 2);
    s.BottomFlangeWidth = s.TopFlangeWidth;
    const double gapMm = std::round(gap * LengthUnitFactor(model.LengthUnit, kLengthMm));
    if (gapMm < 0 || gapMm > 255) {
      // The gap is kept in whole millimetres up to 255: a larger one would be
      // stored wrong, so the section is refused like a bad value.
      ShowNotice("Tiết diện " + name + ": khe hở giữa hai thép chữ C " + FloatToField(0, gapMm) +
                 " mm nằm ngoài phạm vi 0 - 255 mm.");
      return false;
    }
    s.ProfileGap = static_cast<std::uint8_t>(gapMm);
    return true;
  }
  if (TakeWordAfterKey("TYPE=", line) == "NONPR") {
    s.Shape = kShapeNonPrismatic;
    // The lines after it give its segments from the member's start, one a
    // line: "SEC=<start>,<end> LENGTH=<l> TYPE=VAR|ABS EI=<n33>,<n22>", the
    // length a share of what the absolute segments leave (VAR) or a length
    // (ABS); without LENGTH= one segment runs the whole member. The sections
    // are looked up when the whole block has been read. A line that opens a
    // block or names a section is left to the block.
    std::string next;
    while (file.ReadLine(next)) {
      TrimBlanks(next);
      UpperText(next);
      if (IsBlockKeyword(next) || Contains(next, "NAME") || !Contains(next, "SEC=")) {
        file.Unread();
        break;
      }
      const FixedFields ends = SplitFields(TakeWordAfterKey("SEC=", next), ',', 2);
      NamedSection::TaperRef ref{ends[1], ends[2]};
      const std::string length = TakeWordAfterKey("LENGTH=", next);
      if (!length.empty()) {
        double value = 0;
        if (!ParseDouble(length, value) || !(value > 0)) return false;
        ref.length = value;
      }
      ref.absolute = TakeWordAfterKey("TYPE=", next).rfind("ABS", 0) == 0;
      taperRefs.push_back(std::move(ref));
    }
    return true;
  }
  ReadGeneralProperties(line, s);
  return true;
}

// A segment of a tapered section takes its start section's dimensions, each
// plate no thicker or wider than the end section's, and its end section's
// depth (a pipe its diameter); its end sections must both be read and be of
// one shape whose depth can run along the member: a rectangle, a T, an I or
// a pipe. The section itself holds its first segment.
void ResolveTaper(const SectionList& sections, NamedSection& taper) {
  if (taper.taperRefs.empty()) {
    taper.unread = "tiết diện thay đổi không có dòng SEC=";
    return;
  }
  for (const NamedSection::TaperRef& ref : taper.taperRefs) {
    const NamedSection* start = sections.Find(ref.start);
    const NamedSection* end = sections.Find(ref.end);
    if (start == nullptr || end == nullptr) {
      taper.unread = "tiết diện đầu hoặc cuối \"" + (start == nullptr ? ref.start : ref.end) +
                     "\" không có trong bảng tiết diện";
      return;
    }
    if (!start->unread.empty() || !end->unread.empty() || start->section.Shape == kShapeNonPrismatic ||
        end->section.Shape == kShapeNonPrismatic) {
      taper.unread = "tiết diện đầu hoặc cuối không đọc được";
      return;
    }
    const KSection& a = start->section;
    const KSection& b = end->section;
    const bool runs =
        a.Shape == kShapeRectangle || a.Shape == kShapeT || a.Shape == kShapeI || a.Shape == kShapeRound;
    if (a.Shape != b.Shape || !runs) {
      taper.unread = "tiết diện thay đổi giữa hai tiết diện khác loại hoặc loại không thay đổi được chiều cao";
      return;
    }
    KSection s = taper.section;
    if (a.Shape == kShapeRound) {
      // A tapered pipe: its diameter runs from end to end; its wall is the
      // thinner of the two.
      s = a;
      s.WallThickness = std::min(a.WallThickness, b.WallThickness);
      s.EndDepth = b.OuterDiameter;
    } else {
      s.Depth = a.Depth;
      s.TopFlangeWidth = a.TopFlangeWidth;
      s.TopFlangeThickness = a.TopFlangeThickness;
      s.Width = a.Width;
      s.BottomFlangeWidth = a.BottomFlangeWidth;
      s.BottomFlangeThickness = a.BottomFlangeThickness;
      s.WebThicknessC = a.WebThicknessC;
      s.FlangeThicknessC = a.FlangeThicknessC;
      s.EndDepth = b.Depth;
      KeepThinnerPlates(s, b);
    }
    taper.segments.push_back({s, ref.length, ref.absolute});
  }
  taper.section = taper.segments.front().section;
}

// The materials that are designed as steel: those of the MATERIAL block
// with IDES=S, and SAP2000's own material STEEL unless the block gives it
// another design type.
std::set<std::string> SteelMaterials(LineReader& file) {
  std::set<std::string> steel{"STEEL"};
  if (!file.SeekLineEqualTo("MATERIAL")) return steel;
  std::string line;
  while (NextKeywordBlockLine(file, line, kComment)) {
    if (!Contains(line, "NAME=")) continue;
    const std::string name = TakeWordAfterKey("NAME=", line);
    if (TakeWordAfterKey("IDES=", line) == "S") {
      steel.insert(name);
    } else {
      steel.erase(name);
    }
  }
  return steel;
}

SectionList ReadFrameSections(Model& model, EngineeringTables& angles, LineReader& file) {
  SectionList sections;
  model.MaterialCount = 0;
  const std::set<std::string> steel = SteelMaterials(file);
  file.Reset();
  if (!file.SeekLineWithKey("FRAME SECTION")) return sections;
  std::string line;
  while (NextKeywordBlockLine(file, line, kComment)) {
    if (!Contains(line, "NAME")) continue;
    const std::string name = TakeWordAfterKey("NAME=", line);
    sections.Add(name);
    model.MaterialCount = static_cast<int>(sections.Count());
    NamedSection& added = sections.Last();
    added.steel = steel.count(TakeWordAfterKey("MAT=", line)) != 0;
    const long at = file.LineNumber();
    if (!ReadSectionShape(model, angles, line, file, name, added.section, added.taperRefs)) {
      // A bad value leaves this section unread; the sections after it are
      // read all the same.
      added.unread = "dòng " + std::to_string(at) + " có giá trị không đọc được";
      added.section = KSection{};
    } else if (added.section.Shape == kShapeGeneral && !(added.section.Area > 0)) {
      added.unread = "dòng " + std::to_string(at) + " không cho diện tích";
    }
  }
  for (NamedSection& s : sections.All()) {
    if (s.section.Shape == kShapeNonPrismatic && s.unread.empty()) ResolveTaper(sections, s);
  }
  return sections;
}

// The sections of an element's n stations along its length: a non-prismatic
// section segment by segment, any other the same at every station (a
// tapered pipe's diameter running from end to end).
StationSections MakeStationSections(int n, double length, const NamedSection* named) {
  if (named == nullptr) return StationSections(std::vector<KSection>(static_cast<std::size_t>(n) + 1));
  if (!named->segments.empty()) return StationSections(SegmentStationSections(n, length, named->segments));
  return StationSections(SegmentStationSections(n, length, {TaperSegment{named->section}}));
}

// ------------------------------------------------------------ control data
//
// Each reader takes the lines of the file's content when the chain read it
// once for all of them (text), else null and reads the file itself.

using SharedLines = std::shared_ptr<const TextLines>;

bool ReadControlData(Model& model, const std::string& path, const SharedLines& text) {
  LineReader file(path, text);
  if (!file.Reset()) {
    ReportMissingModelFile(path);
    return false;
  }
  if (IsTableFormat(file)) {
    ShowNotice("Tệp tin " + path +
               " là mô hình SAP2000 dạng bảng (TABLE:) của các phiên bản sau 7.42; chương trình "
               "chỉ đọc mô hình văn bản SAP2000 7.42.");
    return false;
  }
  if (!file.SeekLineWithKey("SYSTEM")) return true;
  const long systemLine = file.LineNumber();
  std::string line;
  if (!NextKeywordBlockLine(file, line, kComment)) {
    // Refused, and said: an opening that leaves the model as it was without
    // a word looks to the user as if nothing had been chosen.
    ShowNotice("Tệp tin " + path + ", dòng " + std::to_string(systemLine) +
               ": khối SYSTEM không có dòng số liệu (DOF=, LENGTH=, FORCE=). Mô hình không được đọc.");
    return false;
  }
  if (!TakeDeclaredUnits(model, line, path, file.LineNumber())) return false;

  // Load cases, then the combinations, each as "<name> Min" and "<name> Max".
  std::vector<TLCom> list(1);
  // Every LOAD block: the analysis runs them all, and a list of the first
  // alone would leave the later cases out of the combination unsaid.
  std::size_t loadCount = 0;
  std::string_view raw;
  file.Reset();
  while (file.ReadLineView(raw)) {
    if (!LineEquals(raw, "LOAD")) continue;
    while (NextKeywordBlockLine(file, line, kComment)) {
      if (!Contains(line, "NAME")) continue;
      TLCom entry;
      entry.Name = TakeWordAfterKey("NAME=", line);
      list.push_back(entry);
      ++loadCount;
    }
  }
  if (file.SeekLineEqualTo("COMBO")) {
    while (file.ReadLine(line)) {
      TrimBlanks(line);
      UpperText(line);
      // A term line "LOAD=..." is no LOAD block.
      if (line.rfind("LOAD", 0) == 0) line.erase(0, 4);
      if (line.empty()) continue;
      if (IsBlockKeyword(line)) break;
      if (LineStartsWith(line, kComment) || !Contains(line, "NAME")) continue;
      const std::string name = TakeWordAfterKey("NAME=", line);
      for (const char* bound : {" Min", " Max"}) {
        TLCom entry;
        entry.Name = name + bound;
        entry.IsCombination = 1;
        list.push_back(entry);
      }
    }
  }

  // The station count of the first frame line.
  if (file.SeekLineEqualTo("FRAME") && NextKeywordBlockLine(file, line, kComment)) {
    int segments = 0;
    if (!ParseInt(TakeWordAfterKey("NSEG=", line), segments) || segments < 0 ||
        segments > kMaxSegments) {
      segments = 0;
    }
    model.StationCount = static_cast<std::uint8_t>(segments + 1);
  }

  // Only the cases and combinations whose frame or shell forces the output
  // holds are kept (the output prints every element kind for each of them). A combination is matched by its exact name: "C1" must not also keep
  // "C10", or the kept list would no longer follow the output's blocks.
  if (file.SeekLineEqualTo("OUTPUT")) {
    while (NextKeywordBlockLine(file, line, kComment)) {
      if (!Contains(line, "ELEM=FRAME  TYPE=FORCE") && !Contains(line, "ELEM=SHELL  TYPE=FORCE")) continue;
      if (Contains(line, "LOAD=")) {
        const std::string name = TakeWordAfterKey("LOAD=", line);
        for (std::size_t i = 1; i <= loadCount; ++i) {
          if (list[i].Name == name) list[i].Kept = 1;
        }
      } else if (Contains(line, "COMB=")) {
        const std::string name = TakeWordAfterKey("COMB=", line);
        for (std::size_t i = loadCount + 1; i < list.size(); ++i) {
          if (list[i].Name == name + " Min" || list[i].Name == name + " Max") list[i].Kept = 1;
        }
      }
    }
  }
  std::vector<TLCom> kept(1);
  std::size_t keptLoads = 0, keptCombinations = 0;
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (list[i].Kept == 0) continue;
    kept.push_back(list[i]);
    (list[i].IsCombination != 0 ? keptCombinations : keptLoads)++;
  }
  if (keptLoads > 255 || keptCombinations > 255) {
    ShowNotice("Tệp tin " + path + " có " + std::to_string(keptLoads) + " trường hợp tải và " +
               std::to_string(keptCombinations) +
               " tổ hợp có nội lực; chương trình chỉ nhận tối đa 255 mỗi loại.");
    return false;
  }
  model.LoadCaseNames = std::move(kept);
  model.LoadCaseCount = static_cast<std::uint8_t>(keptLoads);
  model.CombinationCount = static_cast<std::uint8_t>(keptCombinations);
  return true;
}

// ------------------------------------------------------------------ joints

bool ReadJoints(Model& model, const std::string& path, const SharedLines& text) {
  LineReader file(path, text);
  if (!file.Reset() || !file.SeekLineWithKey("JOINT")) return false;
  BeginJointTable(model);
  std::string line;
  long long number = 0;
  // Counted first, so that the table is made once at its size.
  std::size_t lines = 0;
  while (NextNumberedBlockLine(file, line, number, kComment)) ++lines;
  ReserveTable(model.Nodes, std::min(lines, kMaxTableCount), 2);
  if (!file.SeekLineWithKey("JOINT")) return false;
  // The block ends at an empty line or the next block; a line between whose
  // joint number cannot be read would leave every joint after it, and every
  // element on them, out.
  std::string_view raw;
  while (file.ReadLineView(raw)) {
    line.assign(TrimView(raw));
    if (LineStartsWith(line, kComment)) continue;
    if (line.empty()) break;
    int value = 0;
    if (!ParseInt(FirstFieldOf(line), value)) {
      if (IsBlockKeyword(line)) break;
      ReportBadLine(path, file.LineNumber(), "số hiệu nút không đọc được \"" + line + "\"");
      EndJointTable(model);
      return false;
    }
    number = value;
    KNode node;
    if (number < 0 || !ParseSingle(WordAfterKey("X=", line), node.X) ||
        !ParseSingle(WordAfterKey("Y=", line), node.Y) || !ParseSingle(WordAfterKey("Z=", line), node.Z)) {
      // The joints read so far stay; the opening drops the model.
      ReportBadLine(path, file.LineNumber(), "toạ độ nút \"" + line + "\"");
      return false;
    }
    if (number > kMaxModelNumber) {
      ReportNumberTooLarge(path, file.LineNumber(), "nút", std::to_string(number));
      return false;
    }
    node.Number = static_cast<std::uint32_t>(number);
    if (!StoreJoint(model, node)) {
      ShowNotice("Tệp tin " + path + " có hơn 65535 nút; chỉ đọc 65535 nút đầu.");
      break;
    }
    Progress().SetPosition(30);
  }
  EndJointTable(model);
  return true;
}

// ------------------------------------------------------------------ frames

bool ReadFrames(Model& model, const std::string& path, const SharedLines& text, EngineeringTables& angles) {
  LineReader file(path, text);
  if (!file.Reset()) return false;
  const SectionList sections = ReadFrameSections(model, angles, file);

  BeginElementTable(model);
  std::size_t lines = 0;
  if (!SeekBlockCounting(file, "FRAME", lines)) return false;
  ReserveTable(model.Elements, std::min(lines, kMaxTableCount), 3);
  // An element whose section is missing, unknown or unread is left without
  // one, and told. The stations' sections depend only on the section, the
  // station count and, for a section of several segments, the element's
  // length, so the elements that share these share one copy of them.
  std::map<std::string, std::vector<std::pair<int, long>>> unsectioned;  // why -> elements and their lines
  std::map<std::tuple<const NamedSection*, int, double>, StationSections> stationSections;
  bool refusedShown = false;
  LeftOutLines leftOut;
  std::string line;
  while (NextKeywordBlockLine(file, line, kComment)) {
    int number = 0;
    std::string_view joints[3];
    SplitFieldViews(WordAfterKey("J=", line), ',', 2, joints);
    int ji = 0, jj = 0;
    std::uint32_t jointI = 0, jointJ = 0;
    if (const std::string_view large = NumberTooLarge(line); !large.empty()) {
      ReportNumberTooLarge(path, file.LineNumber(), "phần tử thanh", large);
      return false;
    }
    if (!ParseIntIn(std::string_view(line).substr(0, line.find(' ')), 0, kMaxModelNumber, number) ||
        !ParseInt(joints[1], ji) || !ParseInt(joints[2], jj) || !JointPosition(model, ji, jointI) ||
        !JointPosition(model, jj, jointJ)) {
      leftOut.Add(file.LineNumber(), line);
      continue;
    }
    // NSEG= and ANG= may be left out (0); written, they must be read.
    int segments = 0;
    float angle = 0;
    if ((Contains(line, "NSEG=") && !ParseInt(WordAfterKey("NSEG=", line), segments)) ||
        (Contains(line, "ANG=") && !ParseSingle(WordAfterKey("ANG=", line), angle))) {
      leftOut.Add(file.LineNumber(), line);
      continue;
    }
    if (segments < 0 || segments > kMaxSegments) {
      if (!refusedShown) {
        ShowNotice("Phần tử thanh " + std::to_string(number) + " có NSEG=" +
                   std::to_string(segments) + ": chỉ nhận từ 0 đến 254 đoạn; phần tử không được đọc.");
        refusedShown = true;
      }
        continue;
    }
    const NamedSection* section = nullptr;
    const std::string name(WordAfterKey("SEC=", line));
    if (const NamedSection* s = sections.Find(name); s == nullptr) {
      unsectioned[name.empty() ? "không có SEC=" : "SEC=" + name + " không có trong bảng tiết diện"].push_back(
          {number, file.LineNumber()});
    } else if (!s->unread.empty()) {
      unsectioned["SEC=" + name + ": " + s->unread].push_back({number, file.LineNumber()});
    } else {
      section = s;
    }
    const NamedSection* named = sections.Find(name);
    const bool steelMaterial = named != nullptr && named->steel;

    Kpt e;
    e.Number = static_cast<std::uint32_t>(number);
    e.JointI = jointI;
    e.JointJ = jointJ;
    e.AxisAngle = angle;
    e.SteelMaterial = steelMaterial ? 1 : 0;
    SetElementStations(model, e, segments + 1);
    // A section of several segments places them by the element's length.
    double length = 0;
    if (section != nullptr && section->segments.size() > 1) {
      const KNode& a = model.Nodes[jointI];
      const KNode& b = model.Nodes[jointJ];
      length = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y, double(b.Z) - a.Z);
    }
    auto [shared, added] = stationSections.try_emplace({section, e.StationCount, length});
    if (added) shared->second = MakeStationSections(e.StationCount, length, section);
    e.Sections = shared->second;
    if (!StoreElement(model, std::move(e))) {
      ShowNotice("Tệp tin " + path + " có hơn 65535 phần tử thanh; chỉ đọc 65535 phần tử đầu.");
      break;
    }
    Progress().SetPosition(60);
  }
  EndElementTable(model);
  leftOut.Tell(path, "FRAME", "phần tử thanh");
  if (!unsectioned.empty()) {
    std::string text = "Tệp tin " + path + ": các phần tử thanh sau không có tiết diện:";
    for (const auto& [why, numbers] : unsectioned) {
      text += "\n" + why + ": phần tử";
      for (std::size_t k = 0; k < numbers.size(); ++k) {
        text += (k == 0 ? " " : ", ") + std::to_string(numbers[k].first) + " (dòng " +
                std::to_string(numbers[k].second) + ")";
      }
    }
    ShowNotice(text);
  }
  return true;
}

// ------------------------------------------------------------------ shells

bool ReadShells(Model& model, const std::string& path, const SharedLines& text) {
  LineReader file(path, text);
  if (!file.Reset()) return false;
  std::unordered_map<std::string, float> thickness;  // first of each name
  std::string line;
  if (file.SeekLineWithKey("SHELL SECTION")) {
    while (NextKeywordBlockLine(file, line, kComment)) {
      if (!Contains(line, "NAME")) continue;
      // "TH=t", or "TH=tm,tb" where the membrane and bending thicknesses
      // differ: the model holds one thickness, and the thinner of the two
      // never designs a section stronger than either.
      const std::string_view word = WordAfterKey("TH=", line);
      const std::size_t comma = word.find(',');
      float th = 0, second = 0;
      const bool twoRead = comma == std::string_view::npos ||
                           (ParseSingle(word.substr(comma + 1), second) && second > 0);
      if (!ParseSingle(word.substr(0, comma), th) || !(th > 0) || !twoRead) {
        ReportBadLine(path, file.LineNumber(), "chiều dày tấm TH= không đọc được \"" + line + "\"");
        return false;
      }
      if (comma != std::string_view::npos) th = std::min(th, second);
      thickness.emplace(TakeWordAfterKey("NAME=", line), th);
    }
  }
  BeginShellTable(model);
  std::size_t lines = 0;
  if (!SeekBlockCounting(file, "SHELL", lines)) return false;
  ReserveTable(model.Shells, std::min(lines, kMaxTableCount), 3);
  float th = 0;  // a shell without SEC= keeps the previous one's
  bool refusedShown = false;
  LeftOutLines leftOut;
  while (NextKeywordBlockLine(file, line, kComment)) {
    int number = 0;
    if (const std::string_view large = NumberTooLarge(line); !large.empty()) {
      ReportNumberTooLarge(path, file.LineNumber(), "phần tử tấm", large);
      return false;
    }
    if (!ParseIntIn(std::string_view(line).substr(0, line.find(' ')), 0, kMaxModelNumber, number)) {
      leftOut.Add(file.LineNumber(), line);
      continue;
    }
    const CountedFields joints = SplitCountedFields(TakeWordAfterKey("J=", line), ',');
    const std::size_t count = joints.size() - 1;
    if (count > 4) {
      if (!refusedShown) {
        ShowNotice("Phần tử tấm " + std::to_string(number) + " có " + std::to_string(count) +
                   " nút: chỉ nhận phần tử tấm 3 hoặc 4 nút; phần tử không được đọc.");
        refusedShown = true;
      }
        continue;
    }
    KShell shell;
    bool found = count >= 3;
    for (std::size_t c = 1; c <= count && found; ++c) {
      int joint = 0;
      found = ParseInt(joints[c], joint) && JointPosition(model, joint, shell.Corners[c]);
    }
    if (!found) {
      leftOut.Add(file.LineNumber(), line);
      continue;
    }
    if (auto it = thickness.find(TakeWordAfterKey("SEC=", line)); it != thickness.end()) {
      th = it->second;
    } else if (Contains(line, "SEC=") || (!thickness.empty() && !(th > 0))) {
      // A named section the block does not hold: the previous shell's
      // thickness would be another section's. Without SEC= a shell keeps the
      // previous one's thickness, which the first shells of a model with shell
      // sections do not have.
      leftOut.Add(file.LineNumber(), line);
      continue;
    }
    shell.Number = static_cast<std::uint32_t>(number);
    shell.CornerCount = static_cast<std::uint8_t>(count);
    shell.Thickness = th;
    shell.BendingThickness = th;
    if (!StoreShell(model, std::move(shell))) {
      ShowNotice("Tệp tin " + path + " có hơn 65535 phần tử tấm; chỉ đọc 65535 phần tử đầu.");
      break;
    }
    Progress().SetPosition(90);
  }
  EndShellTable(model);
  leftOut.Tell(path, "SHELL", "phần tử tấm");
  return true;
}

// ------------------------------------------------ lines not read as written

// The block keywords SAP2000 7.42 writes, each a line of its own.
constexpr std::string_view kSap2000Keywords[] = {
    "SYSTEM",   "JOINT",    "RESTRAINT", "CONSTRAINT", "WELD",      "PATTERN",       "SPRING",      "MASS",
    "LOCAL",    "MATERIAL", "FRAME SECTION", "NLPROP", "FRAME",     "NLLINK",        "SHELL SECTION", "SHELL",
    "PLANE",    "ASOLID",   "SOLID",     "LOAD",       "PDFORCE",   "PRESTRESS",     "MODE",        "MODES",       "FUNCTION",
    "SPEC",     "HISTORY",  "LANE",      "VEHICLE",    "VEHICLE CLASS", "BRIDGE",   "MOVING LOAD", "COMBO",
    "OUTPUT",   "END",      "REFERENCE", "SELECT",     "SECTION CUT", "ENVELOPE",   "TIMEH",       "PDELTA"};

// The keys of the lines of the blocks this program reads. A key outside
// its block's list is a misspelt one (the value it gives is not read).
struct BlockKeys {
  std::string_view block;
  std::vector<std::string_view> keys;
};
const std::vector<BlockKeys>& ReadBlockKeys() {
  static const std::vector<BlockKeys> keys = {
      {"SYSTEM", {"DOF", "LENGTH", "FORCE", "PAGE", "LINES", "TEMP"}},
      {"JOINT", {"X", "Y", "Z", "CSYS", "R", "T", "A", "B", "C"}},
      {"MATERIAL", {"NAME", "IDES", "M", "W", "T", "E", "U", "A", "G", "FY", "FC", "FU", "FYS", "FCS", "TYPE",
                    "DAMP"}},
      {"FRAME SECTION", {"NAME", "MAT", "SH", "T", "A", "J", "I", "AS", "S", "Z", "R", "TYPE", "SEC", "LENGTH",
                         "EI", "FILE", "DES"}},
      {"FRAME", {"J", "SEC", "NSEG", "ANG", "IREL", "JREL", "IOFF", "JOFF", "RIGID", "LGTH", "MAX", "CSYS"}},
      {"SHELL SECTION", {"NAME", "MAT", "TYPE", "TH", "ANG"}},
      {"SHELL", {"J", "SEC", "ANG", "JMESH", "THERM", "CSYS"}},
      {"OUTPUT", {"ELEM", "TYPE", "LOAD", "COMB"}},
  };
  return keys;
}

// The "KEY=" words of a line: the letters and digits before each "=".
std::vector<std::string> LineKeys(std::string_view line) {
  std::vector<std::string> keys;
  for (std::size_t at = line.find('='); at != std::string_view::npos; at = line.find('=', at + 1)) {
    std::size_t from = at;
    while (from > 0 && std::isalnum(static_cast<unsigned char>(line[from - 1]))) --from;
    keys.emplace_back(line.substr(from, at - from));
  }
  return keys;
}

// The first word of a line that is no "KEY=value": a key whose "=" was lost
// ("ANG 90", "MAT STEEL", "FORCE TON") would be taken as absent and its
// element would keep the default in silence. The number that opens a joint,
// frame or shell line is no such word, nor a value written after a blank
// that follows its "=" ("E= 2.8E+06"). Empty when there is none.
std::string WordWithoutKey(std::string_view line, std::string_view block) {
  if (line.starts_with(';')) return {};
  bool first = block == "JOINT" || block == "FRAME" || block == "SHELL";
  bool valueDue = false;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    const std::string_view word = line.substr(at, end - at);
    at = line.find_first_not_of(" \t", end);
    if (at == std::string_view::npos) at = line.size();
    if (word.empty()) continue;
    if (word.starts_with(';')) return {};  // the rest of the line is a comment
    const bool opening = first;
    first = false;
    if (opening) continue;
    if (word.find('=') != std::string_view::npos) {
      valueDue = word.back() == '=';
      continue;
    }
    if (valueDue) {
      valueDue = false;
      continue;
    }
    return std::string(word);
  }
  return {};
}

// Looks over the whole file for what the readers would pass by without a
// word: a line where a block keyword stands that names no block (the lines
// after it would be taken for another block's), a key its block does not
// have (a misspelt one: its value is not read), a word with no key (a key
// whose "=" was lost), a key given twice on a line, a block opened twice or a
// number or name given twice in a block (only the first is read), a
// material of a section or
// a case of the output that the file does not define (the section would not
// be steel, the case's forces not read). Each is told with its line.
void TellLinesNotReadAsWritten(const std::string& path, const std::string& content) {
  std::vector<std::pair<std::string_view, std::string_view>> lines;  // raw, trimmed
  for (std::size_t at = content.starts_with("\xEF\xBB\xBF") ? 3 : 0; at < content.size();) {
    std::size_t end = content.find('\n', at);
    if (end == std::string::npos) end = content.size();
    std::string_view raw(content.data() + at, end - at);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    lines.emplace_back(raw, TrimView(raw));
    at = end + 1;
  }
  // What the file defines: the materials and the cases and combinations.
  // SAP2000's own materials need no line.
  std::set<std::string> materials{"CONC", "STEEL", "OTHER"}, cases, combinations;
  std::string block;
  for (const auto& [raw, trimmed] : lines) {
    std::string upper(trimmed);
    UpperText(upper);
    if (!raw.empty() && raw[0] != ' ' && raw[0] != '\t' && upper.find('=') == std::string::npos) {
      block = upper;
      continue;
    }
    if (!Contains(upper, "NAME=")) continue;
    const std::string name = TakeWordAfterKey("NAME=", upper);
    if (block == "MATERIAL") materials.insert(name);
    if (block == "LOAD") cases.insert(name);
    if (block == "COMBO") combinations.insert(name);
  }
  std::vector<std::string> told;
  const auto tell = [&told](std::size_t line, std::string_view text, const std::string& why) {
    told.push_back("dòng " + std::to_string(line) + ": \"" + std::string(text) + "\" (" + why + ")");
  };
  block.clear();
  // Where each block opened, and each joint, frame or shell number and each
  // name of a block first stood: the readers take the first of each (the
  // LOAD blocks excepted, which are all read) and pass the others by.
  std::map<std::string, std::size_t> opened, defined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& [raw, trimmed] = lines[i];
    if (trimmed.empty()) continue;
    std::string upper(trimmed);
    UpperText(upper);
    if (raw[0] != ' ' && raw[0] != '\t' && upper.find('=') == std::string::npos) {
      block = upper;
      defined.clear();
      if (const auto [at, first] = opened.try_emplace(upper, i + 1); !first && upper != "LOAD" &&
          std::find(std::begin(kSap2000Keywords), std::end(kSap2000Keywords), upper) != std::end(kSap2000Keywords)) {
        tell(i + 1, trimmed, "khối " + upper + " đã mở ở dòng " + std::to_string(at->second) +
                                 "; khối thứ hai không được đọc");
      }
      // A word or words of three letters or more where a keyword stands; a
      // comment ("C ...") and a data line of other characters are left to
      // the block's reader.
      const bool word = upper.size() >= 3 && std::all_of(upper.begin(), upper.end(), [](char c) {
                          return (c >= 'A' && c <= 'Z') || c == ' ';
                        });
      const bool comment = upper.starts_with("C ");
      if (word && !comment && std::find(std::begin(kSap2000Keywords), std::end(kSap2000Keywords), upper) ==
                          std::end(kSap2000Keywords)) {
        tell(i + 1, trimmed, "không phải từ khoá khối; các dòng sau nó không được đọc như đã ghi");
      }
      continue;
    }
    if (LineStartsWith(upper, kComment)) continue;
    const bool numbered = block == "JOINT" || block == "FRAME" || block == "SHELL";
    const bool named = block == "MATERIAL" || block == "FRAME SECTION" || block == "SHELL SECTION" ||
                       block == "LOAD" || block == "COMBO";
    int number = 0;
    if (numbered && ParseInt(upper.substr(0, upper.find_first_of(" \t,")), number)) {
      if (const auto [at, first] = defined.try_emplace(std::to_string(number), i + 1); !first) {
        tell(i + 1, trimmed, "số hiệu " + std::to_string(number) + " đã có ở dòng " + std::to_string(at->second) +
                                 "; dòng này không được đọc như đã ghi");
      }
    } else if (named && Contains(upper, "NAME=")) {
      if (const auto [at, first] = defined.try_emplace(TakeWordAfterKey("NAME=", upper), i + 1); !first) {
        tell(i + 1, trimmed, "tên " + at->first + " đã có ở dòng " + std::to_string(at->second) +
                                 "; dòng này không được đọc như đã ghi");
      }
    }
    const auto keys = std::find_if(ReadBlockKeys().begin(), ReadBlockKeys().end(),
                                   [&block](const BlockKeys& k) { return k.block == block; });
    if (keys == ReadBlockKeys().end()) continue;
    std::set<std::string> onLine;
    for (const std::string& key : LineKeys(upper)) {
      if (std::find(keys->keys.begin(), keys->keys.end(), key) == keys->keys.end()) {
        tell(i + 1, trimmed, "khoá " + key + "= không có trong khối " + block + "; giá trị của nó không được đọc");
      } else if (!onLine.insert(key).second) {
        tell(i + 1, trimmed, "khoá " + key + "= có hai lần trên dòng; chỉ giá trị đầu được đọc");
      }
    }
    if (const std::string word = WordWithoutKey(upper, block); !word.empty()) {
      tell(i + 1, trimmed, "\"" + word + "\" không có dấu = của khoá; giá trị của nó không được đọc");
    }
    if (block == "MATERIAL" && Contains(upper, "IDES=")) {
      const std::string ides = TakeWordAfterKey("IDES=", upper);
      if (ides != "S" && ides != "C" && ides != "N" && ides != "A" && ides != "O") {
        tell(i + 1, trimmed, "IDES=" + ides + " không đọc được");
      }
    }
    if (block == "FRAME SECTION" && Contains(upper, "MAT=") && !materials.count(TakeWordAfterKey("MAT=", upper))) {
      tell(i + 1, trimmed, "vật liệu MAT=" + TakeWordAfterKey("MAT=", upper) + " không có trong khối MATERIAL");
    }
    if (block == "OUTPUT" && (Contains(upper, "ELEM=FRAME") || Contains(upper, "ELEM=SHELL")) &&
        Contains(upper, "TYPE=FORCE")) {
      if (Contains(upper, "LOAD=") ? !cases.count(TakeWordAfterKey("LOAD=", upper))
                                   : !Contains(upper, "COMB=") ||
                                         !combinations.count(TakeWordAfterKey("COMB=", upper))) {
        tell(i + 1, trimmed, "trường hợp tải không có trong khối LOAD hoặc COMBO; nội lực của nó không được đọc");
      }
      // The control data keeps the cases of the lines written as the
      // analysis program writes them, two blanks apart; the analysis prints
      // the forces of the others all the same, and the list that pairs them
      // would lack their case.
      if (!Contains(upper, "ELEM=FRAME  TYPE=FORCE") && !Contains(upper, "ELEM=SHELL  TYPE=FORCE")) {
        tell(i + 1, trimmed,
             "không viết \"ELEM=FRAME  TYPE=FORCE\" hoặc \"ELEM=SHELL  TYPE=FORCE\" cách hai dấu cách; trường hợp "
             "tải của nó không được giữ, nội lực của nó không được đọc");
      }
    }
  }
  if (told.empty()) return;
  std::string text = "Tệp tin " + path + ": " + std::to_string(told.size()) +
                     " dòng không đọc được như đã ghi; mô hình có thể thiếu số liệu của chúng:";
  for (std::size_t k = 0; k < told.size() && k < 20; ++k) text += "\n" + told[k];
  if (told.size() > 20) text += "\n...";
  ShowNotice(text);
}

bool HasBlock(const std::string& path, const SharedLines& text, std::string_view keyword) {
  LineReader file(path, text);
  return file.Reset() && file.SeekLineEqualTo(keyword);
}

}  // namespace

bool ReadSap2000TextControlData(Model& model, const std::string& path) {
  return ReadControlData(model, path, nullptr);
}

bool ReadSap2000TextJoints(Model& model, const std::string& path) { return ReadJoints(model, path, nullptr); }

bool ReadSap2000TextFrames(Model& model, const std::string& path, EngineeringTables& angles) {
  return ReadFrames(model, path, nullptr, angles);
}

bool ReadSap2000TextShells(Model& model, const std::string& path) { return ReadShells(model, path, nullptr); }

// ------------------------------------------------------------------- chain

void ReadSap2000TextChain(Model& model, const std::string& path) {
  // The file is read from disk once; each reader scans that text as it would
  // scan the file. A file that cannot be read whole is left to the readers,
  // which open it themselves and say what is wrong as before.
  std::string content;
  const SharedLines text = ReadFileText(path, content) ? std::make_shared<const TextLines>(content) : nullptr;
  model.ReaderOk = ReadControlData(model, path, text);
  // A file refused at its head (another format, units it cannot hold) is
  // read no further: it has been told once.
  if (!model.ReaderOk) return;
  if (text != nullptr) TellLinesNotReadAsWritten(path, content);
  // Neither the SYSTEM line (its LENGTH= or FORCE= left out, or the line
  // lost) nor a project file gave a unit: every length and force would be
  // taken in a unit left at 0, which converts as if it were any other.
  if (model.LengthUnit == 0 || model.ForceUnit == 0) {
    ShowNotice("Tệp tin " + path + ": khối SYSTEM không cho đơn vị " +
               (model.LengthUnit == 0 ? "chiều dài (LENGTH=)" : "lực (FORCE=)") +
               " và không có tệp tin dự án cho nó. Mô hình không được đọc.");
    model.ReaderOk = false;
    return;
  }
  Progress().SetPosition(10);
  // A table reader that stops on a line has said why, with the file and the
  // line, and the tables hold only part of the model: the opening drops it.
  // A missing block is no failure: the model has no such elements (without
  // joints the opening says so).
  if (!ReadJoints(model, path, text) && model.NodeCount() != 0) model.ReaderOk = false;
  if (model.ReadFramesSwitch && !ReadFrames(model, path, text, GlobalEngineeringTables()) &&
      HasBlock(path, text, "FRAME")) {
    model.ReaderOk = false;
  }
  // A model with shells has them read, whatever the switch said before:
  // nothing else would let a slab or wall model reach its design.
  if (HasBlock(path, text, "SHELL")) {
    model.ReadShellsSwitch = true;
    if (!ReadShells(model, path, text)) model.ReaderOk = false;
  }
}

}  // namespace zeb
