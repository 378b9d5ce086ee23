#include "import/staad.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/steel_sections.h"
#include "core/text.h"
#include "import/line_reader.h"
#include "import/staad_units.h"
#include "import/text_reading.h"
#include "import/unit_words.h"

namespace zeb {

namespace {

constexpr int kMaxStaadStations = 5;
constexpr int kUserTableCount = 20;

bool IsComment(const std::string& line) { return LineStartsWith(line, "*"); }

// A block of the command language ends at an empty line, at a block keyword
// or at the end of the file.
bool EndsBlock(const std::string& trimmed) { return trimmed.empty() || IsBlockKeyword(trimmed); }

std::string Trimmed(std::string_view text) {
  std::string s(text);
  TrimBlanks(s);
  return s;
}

bool Contains(std::string_view text, std::string_view key) {
  return text.find(key) != std::string_view::npos;
}

// True when a word differs from a keyword by one letter added, left out or
// changed, or two neighbours swapped: a keyword mistyped, which the reader
// would pass over.
bool OneLetterFrom(std::string_view word, std::string_view key) {
  if (word == key) return false;
  const std::size_t a = word.size(), b = key.size();
  if (a + 1 < b || b + 1 < a) return false;
  std::size_t i = 0;
  while (i < a && i < b && word[i] == key[i]) ++i;
  if (a == b) {
    const bool swapped = i + 1 < a && word[i] == key[i + 1] && word[i + 1] == key[i] &&
                         word.substr(i + 2) == key.substr(i + 2);
    return swapped || word.substr(i + 1) == key.substr(i + 1);
  }
  return a > b ? word.substr(i + 1) == key.substr(i) : word.substr(i) == key.substr(i + 1);
}

// The element positions that a member list names.
// Numbers that name no member are added to unknown when it is given (a
// range by its ends).
std::vector<std::size_t> MemberListPositions(const Model& model, std::string_view list,
                                             std::vector<std::string>* unknown = nullptr) {
  std::vector<std::size_t> out;
  if (Trimmed(list) == "ALL") {
    for (std::size_t k = 1; k <= model.ElementCount(); ++k) out.push_back(k);
    return out;
  }
  auto add = [&](std::int64_t number) {
    if (const std::size_t k = FindElementIndex(model, number); k != 0) out.push_back(k);
  };
  auto known = [&](const std::string& word) {
    int number = 0;
    if (unknown != nullptr && (!ParseInt(word, number) || FindElementIndex(model, number) == 0)) {
      unknown->push_back(word);
    }
  };
  const CountedFields pieces = SplitCountedFields(list, ' ');
  const std::size_t n = pieces.size() - 1;
  for (std::size_t i = 1; i <= n;) {
    int a = 0;
    if (i + 2 <= n && pieces[i + 1] == "TO") {
      // "a TO b BY s" names every s-th member from a: the step is read, or
      // the range names none, never every member between a and b.
      int b = 0, step = 1;
      const bool stepped = i + 3 <= n && pieces[i + 3] == "BY";
      const bool stepRead = !stepped || (i + 4 <= n && ParseInt(pieces[i + 4], step) && step > 0);
      if (!stepRead && unknown != nullptr) unknown->push_back("BY " + (i + 4 <= n ? pieces[i + 4] : std::string()));
      if (stepRead && ParseInt(pieces[i], a) && ParseInt(pieces[i + 2], b)) {
        // Numbers beyond 16 bits name no member; the range is walked only
        // where members can be.
        const std::int64_t lo = std::max<std::int64_t>(std::min(a, b), 0);
        const std::int64_t hi = std::min<std::int64_t>(std::max(a, b), kMaxModelNumber);
        for (std::int64_t m = lo; m <= hi; m += step) add(m);
      }
      known(pieces[i]);
      known(pieces[i + 2]);
      i += stepped ? std::min<std::size_t>(5, n - i + 1) : 3;
      continue;
    }
    if (ParseInt(pieces[i], a)) add(a);
    known(pieces[i]);
    ++i;
  }
  return out;
}

// Gives one element's stations the fields of the section that its shape
// carries; a tapered section's depth runs straight from its start depth at
// the first station to its end depth at the last.
void ApplySection(Kpt& e, const KSection& s) {
  const int n = static_cast<int>(TableCount(e.Sections));
  for (int k = 1; k <= n; ++k) {
    KSection& t = e.Sections[k];
    switch (s.Shape) {
      case kShapeRectangle:
        t.Shape = s.Shape;
        t.Width = s.Width;
        t.Depth = s.Depth;
        break;
      case kShapeT:
        t.Shape = s.Shape;
        t.Width = s.Width;
        t.Depth = s.Depth;
        t.TopFlangeWidth = s.TopFlangeWidth;
        t.TopFlangeThickness = s.TopFlangeThickness;
        break;
      case kShapeRound:
        t.Shape = s.Shape;
        t.OuterDiameter = s.OuterDiameter;
        break;
      case kShapeNonPrismatic:
        t.Shape = s.Shape;
        t.Depth = s.Depth;
        t.Width = s.Width;
        t.EndDepth = s.EndDepth;
        t.TopFlangeWidth = s.TopFlangeWidth;
        t.TopFlangeThickness = s.TopFlangeThickness;
        t.BottomFlangeWidth = s.BottomFlangeWidth;
        t.BottomFlangeThickness = s.BottomFlangeThickness;
        t.WebThicknessC = s.WebThicknessC;
        t.FlangeThicknessC = s.FlangeThicknessC;
        break;
      case kShapeRolledI:
      case kShapeEqualAngle:
      case kShapeDoubleEqualAngle:
      case kShapeUnequalAngle:
      case kShapeDoubleUnequalAngle:
        t.Shape = s.Shape;
        t.TableRow = s.TableRow;
        break;
      case kShapeGeneral:
        t.Shape = s.Shape;
        t.Area = s.Area;
        t.InertiaMajor = s.InertiaMajor;
        t.InertiaMinor = s.InertiaMinor;
        break;
      default:
        break;
    }
  }
  if (s.Shape == kShapeNonPrismatic && n >= 2) {
    const double d1 = s.Depth, dn = s.EndDepth;
    e.Sections[n].Depth = s.EndDepth;
    for (int k = 2; k < n; ++k) {
      e.Sections[k].Depth = static_cast<float>(d1 + (dn - d1) * (k - 1) / (n - 1));
    }
  }
}

// The section buffers of the four sorts of property line; each keeps what
// the previous line of its sort left.
struct PropertyBuffers {
  KSection prismatic, tapered, uptable, table;
};

// Lengths are read in the units of the line (factor L to the model's).
// False, applying nothing, when the values fit no shape.
bool ReadPrismatic(Model& model, const std::string& text, KSection& s, double L) {
  const std::size_t at = text.find("PRI");
  const std::string list = text.substr(0, at);
  std::string rest = text.substr(at);
  const std::size_t blank = rest.find(' ');
  rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
  const CountedFields pieces = SplitCountedFields(rest, ' ');
  float yd = 0, zd = 0, yb = 0, zb = 0, ax = 0, iz = 0, iy = 0;
  for (std::size_t i = 1; i < pieces.size(); i += 2) {
    // Each key is followed by its number; a value that cannot be read, or a
    // key that is none of the prismatic ones, would leave the section of
    // another shape or size ("YD 0.3 ZD" a round bar): the line applies
    // nothing and is told.
    double v = 0;
    if (i + 1 >= pieces.size() || !ParseDouble(pieces[i + 1], v)) return false;
    // A size below zero is no size: the section would be designed with it.
    if (v < 0) return false;
    const std::string& key = pieces[i];
    static constexpr std::string_view kUnused[] = {"IX", "AY", "AZ"};
    if (std::find(std::begin(kUnused), std::end(kUnused), key) != std::end(kUnused)) continue;
    if (key == "YD") yd = static_cast<float>(v * L);
    else if (key == "ZD") zd = static_cast<float>(v * L);
    else if (key == "YB") yb = static_cast<float>(v * L);
    else if (key == "ZB") zb = static_cast<float>(v * L);
    else if (key == "AX") ax = static_cast<float>(v * L * L);
    else if (key == "IZ") iz = static_cast<float>(v * L * L * L * L);
    else if (key == "IY") iy = static_cast<float>(v * L * L * L * L);
    else return false;
  }
  const bool tee = yd != 0 && zd != 0 && yb != 0 && zb != 0;
  if (tee) {
    // A stem as deep as the whole leaves no flange.
    if (!(yb < yd)) return false;
    s.Shape = kShapeT;
  } else if (yd != 0 && zd != 0 && yb == 0 && zb == 0) {
    s.Shape = kShapeRectangle;
  } else if (yd != 0 && zd == 0) {
    // YD alone is a round bar; a width ZD with only one of YB and ZB (a
    // trapezoid, a T cut short) is no shape the model holds.
    s.Shape = kShapeRound;
    s.OuterDiameter = yd;
  } else if (zd == 0 && yb == 0 && zb == 0 && ax != 0) {
    s.Shape = kShapeGeneral;
    s.InertiaMajor = iz;
    s.InertiaMinor = iy;
  } else {
    // No shape fits: the members would take the shape of the line before.
    return false;
  }
  s.Depth = yd;
  s.Width = zd;
  s.TopFlangeThickness = yb;
  s.TopFlangeWidth = zb;
  if (tee) {
    // STAAD gives a T by its flange's width ZD and its stem's depth YB and
    // width ZB; the model keeps the web's thickness, the flange's width and
    // the flange's thickness, as a SAP2000 T is kept. Read otherwise, the
    // web would be the flange's width and carry shear it cannot.
    s.Width = zb;
    s.TopFlangeWidth = zd;
    s.TopFlangeThickness = yd - yb;
  }
  s.Area = ax;
  ParseStaadMemberList(model, s, list);
  return true;
}

// False, applying nothing, when the line gives fewer than five values or
// more than seven, or one that cannot be read or is below zero.
bool ReadTapered(Model& model, const std::string& text, KSection& s, double L) {
  const std::size_t at = text.find("TAPERED");
  const std::string list = text.substr(0, at);
  const std::size_t from = at + 7 + 1;
  const CountedFields pieces =
      SplitCountedFields(from < text.size() ? text.substr(from) : std::string(), ' ');
  if (pieces.size() - 1 < 5 || pieces.size() - 1 > 7) return false;
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    double v = 0;
    if (!ParseDouble(pieces[k], v) || v < 0) return false;  // a size below zero is no size
  }
  auto value = [&](std::size_t k) {
    return k < pieces.size() ? static_cast<float>(NumberOrZero(pieces[k]) * L) : 0.0f;
  };
  s.Shape = kShapeNonPrismatic;
  s.Depth = value(1);
  s.Width = value(2);
  s.EndDepth = value(3);
  // Top flange width and thickness, then the bottom flange's, which is the
  // top one's when the line gives only five values.
  s.TopFlangeWidth = value(4);
  s.TopFlangeThickness = value(5);
  const bool bottomGiven = pieces.size() - 1 >= 7;
  s.BottomFlangeWidth = bottomGiven ? value(6) : s.TopFlangeWidth;
  s.BottomFlangeThickness = bottomGiven ? value(7) : s.TopFlangeThickness;
  s.WebThicknessC = s.Width;
  s.FlangeThicknessC = s.TopFlangeThickness;
  ParseStaadMemberList(model, s, list);
  return true;
}

// Looks a name up by the kind of table; the row found and true, or false.
bool FindTableRow(EngineeringTables& tables, int kind, const std::string& name, std::uint8_t& row) {
  SectionRow found;
  if (kind == kShapeRolledI) found = FindISectionRow(tables, name);
  else if (kind == kShapeEqualAngle || kind == kShapeDoubleEqualAngle) found = FindEqualAngleRow(tables, name);
  else if (kind == kShapeUnequalAngle || kind == kShapeDoubleUnequalAngle) found = FindUnequalAngleRow(tables, name);
  if (!found.found || found.row < 1 || found.row > 255) return false;
  row = static_cast<std::uint8_t>(found.row);
  return true;
}

// False when the section is not found in the table named.
bool ReadUptable(Model& model, const std::string& text, KSection& s, const StaadUserTableMap& map,
                 EngineeringTables& tables) {
  const std::size_t at = text.find("UPTABLE");
  const std::string list = Trimmed(text.substr(0, at));
  const CountedFields pieces = SplitCountedFields(text.substr(at + 7), ' ');
  int number = 0;
  if (pieces.size() < 2 || !ParseInt(pieces[1], number) || number == 0) return false;
  const int kind = number >= 1 && number <= kUserTableCount ? map[number] : 0;
  const std::string name = pieces.size() > 2 ? pieces[2] : std::string();
  // The user tables name each section by a prefix ("I", "L", "2L") and its
  // row name.
  const std::size_t prefix = kind == kShapeDoubleEqualAngle || kind == kShapeDoubleUnequalAngle ? 2 : 1;
  std::uint8_t row = 0;
  if (kind == 0 || name.size() <= prefix || !FindTableRow(tables, kind, name.substr(prefix), row)) return false;
  s.Shape = static_cast<std::uint8_t>(kind);
  s.TableRow = row;
  ParseStaadMemberList(model, s, list);
  return true;
}

// One angle of legs a (along y) and b (along x), thickness t, as two
// rectangles: the smaller of its centroidal inertias about x and y; 0 for
// legs that are no angle.
double AngleLeastLegInertia(double a, double b, double t) {
  if (!(t > 0) || !(a > t) || !(b > t)) return 0;
  const double aLeg = a * t, bLeg = (b - t) * t, area = aLeg + bLeg;
  const double xc = (aLeg * t / 2 + bLeg * (t + (b - t) / 2)) / area;
  const double yc = (aLeg * a / 2 + bLeg * t / 2) / area;
  const double ix = t * a * a * a / 12 + aLeg * (a / 2 - yc) * (a / 2 - yc) + (b - t) * t * t * t / 12 +
                    bLeg * (t / 2 - yc) * (t / 2 - yc);
  const double iy = a * t * t * t / 12 + aLeg * (t / 2 - xc) * (t / 2 - xc) + t * (b - t) * (b - t) * (b - t) / 12 +
                    bLeg * (t + (b - t) / 2 - xc) * (t + (b - t) / 2 - xc);
  return std::min(ix, iy);
}

// False, applying nothing, when the name's legs and thickness cannot be
// read.
bool ReadDoubleAngle(Model& model, const std::string& text, KSection& s, EngineeringTables& tables) {
  const std::size_t at = text.find("TABLE");
  const std::string list = Trimmed(text.substr(0, at));
  const CountedFields pieces = SplitCountedFields(text.substr(at + 5), ' ');
  const std::string name = pieces.size() > 2 ? pieces[2] : std::string();
  // A letter, then leg a, "X", leg b, "X", thickness t in millimetres.
  const FixedFields legs = SplitFields(name.empty() ? std::string() : name.substr(1), 'X', 3);
  s.ProfileCount = 2;
  std::uint8_t row = 0;
  if (legs[1] == legs[2] && FindTableRow(tables, kShapeDoubleEqualAngle, legs[1] + "x" + legs[3], row)) {
    s.Shape = kShapeDoubleEqualAngle;
    s.TableRow = row;
  } else if (legs[1] != legs[2] &&
             FindTableRow(tables, kShapeDoubleUnequalAngle, legs[1] + "x" + legs[2] + "x" + legs[3], row)) {
    s.Shape = kShapeDoubleUnequalAngle;
    s.TableRow = row;
  } else {
    // No table holds it: a general section of the two angles' plates (legs
    // a and b, thickness t, without fillets). Which legs meet back to back
    // is not told, and the gap is not known: both inertias are taken as the
    // least the pair can have, twice the smaller centroidal inertia of one
    // angle about its legs' directions (a pair adds only parallel-axis terms
    // to it), so the member buckles no later than the real pair.
    double a = 0, b = 0, t = 0;
    if (!ParseDouble(legs[1], a) || !ParseDouble(legs[2], b) || !ParseDouble(legs[3], t) || !(t > 0) ||
        !(a > t) || !(b > t)) {
      return false;
    }
    const double f = LengthUnitFactor(kLengthMm, model.LengthUnit);
    s.Shape = kShapeGeneral;
    s.Area = static_cast<float>(2 * (a * t + t * (b - t)) * f * f);
    s.InertiaMajor = s.InertiaMinor = static_cast<float>(2 * AngleLeastLegInertia(a, b, t) * f * f * f * f);
  }
  ParseStaadMemberList(model, s, list);
  return true;
}

}  // namespace

// ---------------------------------------------------------------- control

bool ReadStaadControlData(int mode, const std::filesystem::path& path, Model& model) {
  TextFile f(path);
  if (!f.Reset()) {
    ReportMissingModelFile(path);
    return false;
  }
  std::string line;
  bool command = false;
  while (f.ReadLine(line)) {
    line = TrimmedUpper(line);
    if (!IsComment(line)) {
      command = true;
      break;
    }
  }
  if (!command || f.AtEnd()) {
    ReportBadLine(path, f.LineNumber(), "không có lệnh STAAD");
    return false;
  }
  if (line.starts_with("STAAD SPACE")) model.ProblemKind = kProblemSpace;
  else if (line.starts_with("STAAD TRUSS")) model.ProblemKind = kProblemTruss;
  else model.ProblemKind = kProblemPlane;
  {
    // A kind word that cannot be read would take a space frame for a
    // plane one.
    const CountedFields words = SplitCountedFields(line, ' ');
    static constexpr std::string_view kKinds[] = {"PLANE", "SPACE", "TRUSS", "FLOOR"};
    if (words.size() < 3 || words[1] != "STAAD" ||
        std::find(std::begin(kKinds), std::end(kKinds), words[2]) == std::end(kKinds)) {
      ReportBadLine(path, f.LineNumber(),
                    "không đọc được loại kết cấu \"" + line + "\"; mô hình được đọc như khung phẳng");
    }
  }

  // The model takes the units of the first UNIT line; values under later
  // ones are turned into them as they are read. Units the model
  // information or a project file gave otherwise are told with the file's.
  if (StaadUnits first; StaadUnitTrack(path, true).First(first)) {
    TakeFileUnit(model.LengthUnit, first.length, true, path.string());
    TakeFileUnit(model.ForceUnit, first.force, false, path.string());
    if (first.length == 0 || first.force == 0) {
      // A word that names no unit has been told with its line.
      TextFile u(path);
      const std::string unitLine = SeekLineStartingWith("UNIT", u);
      StaadUnits named;
      std::vector<std::string> unknown;
      ReadStaadUnitWords(unitLine.size() > 4 ? std::string_view(unitLine).substr(4) : std::string_view(), named,
                         unknown);
      if (!unitLine.empty() && unknown.empty()) {
        ReportBadLine(path, u.LineNumber(),
                      std::string("dòng UNIT đầu tiên không cho đơn vị ") + (first.length == 0 ? "chiều dài" : "lực") +
                          " của mô hình \"" + unitLine + "\"");
      }
    }
  }

  if (mode == 1) {
    model.LoadCaseCount = 0;
    model.CombinationCount = 0;
    model.LoadCaseNames.assign(1, TLCom{});
    std::vector<TLCom> cases, combinations;
    f.Reset();
    while (f.ReadLine(line)) {
      line = TrimmedUpper(line);
      if (line.empty() || IsComment(line) || !line.starts_with("LOAD")) continue;
      // A load list chooses cases for the commands after it; it is no case.
      if (line.starts_with("LOAD LIST")) continue;
      {
        // "LOAD <n> ...", "LOADING <n> ...", "LOAD COMB(INATION) <n> ...":
        // a line that is none of them would add or drop a case.
        const CountedFields words = SplitCountedFields(line, ' ');
        int number = 0;
        // A combination may name its rule first ("LOAD COMB SRSS 5").
        const std::size_t at = words.size() > 3 && (words[3] == "SRSS" || words[3] == "ABS") ? 4 : 3;
        const bool numbered = (words.size() > 2 && ParseInt(words[2], number)) ||
                              (words.size() > at && words[2].starts_with("COMB") && ParseInt(words[at], number));
        if (!numbered) {
          ReportBadLine(path, f.LineNumber(), "không đọc được trường hợp tải \"" + line + "\"; dòng bị bỏ qua");
          continue;
        }
      }
      TLCom entry;
      entry.Kept = 1;
      if (Contains(line, "COM")) {
        entry.Name = SplitFields(line, ' ', 4)[4];
        entry.IsCombination = 1;
        combinations.push_back(entry);
      } else {
        const std::size_t digits = std::to_string(cases.size() + 1).size();
        entry.Name = line.size() > digits + 6 ? line.substr(digits + 6) : std::string();
        cases.push_back(entry);
      }
      if (cases.size() + combinations.size() > static_cast<std::size_t>(kMaxByteCount)) {
        ReportBadLine(path, f.LineNumber(), "quá 255 trường hợp tải trọng và tổ hợp");
        return false;
      }
    }
    model.LoadCaseNames.insert(model.LoadCaseNames.end(), cases.begin(), cases.end());
    model.LoadCaseNames.insert(model.LoadCaseNames.end(), combinations.begin(), combinations.end());
    model.LoadCaseCount = static_cast<int>(cases.size());
    model.CombinationCount = static_cast<int>(combinations.size());
  }

  if (model.ProblemKind == kProblemTruss) {
    model.StationCount = 2;
  } else if (SeekLineWithKeyInto("SECTION", f, line)) {
    // The command word and the member-list word count as the two ends; each
    // section point between counts once, unless it lies at an end.
    const CountedFields pieces = SplitCountedFields(line, ' ');
    const int c = static_cast<int>(pieces.size()) - 1;
    {
      // The section points stand between the command word and the member
      // list; one that cannot be read, or no member list, would give the
      // members another number of stations than the output prints.
      bool listed = false, readable = true;
      for (int k = 2; k <= c && !listed; ++k) {
        double v = 0;
        if (pieces[k].starts_with("MEM") || pieces[k] == "ALL") listed = true;
        else if (!ParseDouble(pieces[k], v)) readable = false;
      }
      if (line.starts_with("SECTION") && (!listed || !readable)) {
        ReportBadLine(path, f.LineNumber(), "không đọc được các điểm mặt cắt \"" + line + "\"");
      }
    }
    int stations = c;
    for (int k = 2; k <= c - 1; ++k) {
      double v = 0;
      if (!ParseDouble(pieces[k], v)) v = 0;
      if (v == 0 || v == 1) --stations;
    }
    model.StationCount = std::clamp(stations, 2, kMaxStaadStations);
  } else {
    // Without section points the output gives the member ends only.
    model.StationCount = 2;
  }
  return true;
}

// ---------------------------------------------------------------- joints

bool ReadStaadJoints(const std::filesystem::path& path, Model& model) {
  TextFile f(path);
  if (!f.Reset()) {
    ShowNotice("Tệp tin \"" + path.string() + "không thấy trên thư mục hiện hành...");
    return false;
  }
  if (!SeekLineWithKey("JOINT COORDINATES", f)) {
    ShowNotice("Không tìm thấy khối JOINT COORDINATES... trong " + path.string());
    return false;
  }
  const StaadUnitTrack units(path, false);
  BeginJointTable(model);
  bool ok = true;
  LeftOutLines leftOut;
  std::string line;
  while (ok && f.ReadLine(line)) {
    TrimBlanks(line);
    // A UNIT line among the joints changes the units of the joints after
    // it, which the unit track gives them; the block goes on.
    if (LineStartsWith(line, "UNIT")) continue;
    if (EndsBlock(line)) break;
    if (IsComment(line)) continue;
    const double L = StaadLengthFactor(units.At(f.LineNumber()), model);
    const CountedFields entries = SplitCountedFields(line, ';');
    for (std::size_t k = 1; k < entries.size(); ++k) {
      const std::string entry = Trimmed(entries[k]);
      if (entry.empty()) continue;
      const FixedFields fields = SplitFields(entry, ' ', 4);
      int number = 0;
      if (!ParseInt(fields[1], number)) {
        // A joint whose number cannot be read, or a command the reader
        // does not carry out (REPEAT): its joints are left out.
        leftOut.Add(f.LineNumber(), entry);
        continue;
      }
      double x = 0, y = 0, z = 0;
      if (!ParseSingle(fields[2], x) || !ParseSingle(fields[3], y) || !ParseSingle(fields[4], z)) {
        ShowNotice("Sai kiểu dữ liệu tọa độ. Tệp tin " + path.string() + ", dòng " +
                   std::to_string(f.LineNumber()) + ": " + entry);
        ok = false;
        break;
      }
      if (number < 0 || number > kMaxModelNumber) {
        ReportBadLine(path, f.LineNumber(), "số hiệu nút " + fields[1]);
        ok = false;
        break;
      }
      KNode joint;
      joint.Number = static_cast<std::uint32_t>(number);
      joint.X = static_cast<float>(x * L);
      joint.Y = static_cast<float>(z * L);
      joint.Z = static_cast<float>(y * L);
      if (!StoreJoint(model, joint)) {
        ReportBadLine(path, f.LineNumber(), "quá 65535 nút");
        ok = false;
        break;
      }
    }
  }
  EndJointTable(model);
  leftOut.Tell(path.string(), "JOINT COORDINATES", "nút");
  return ok;
}

// ---------------------------------------------------------------- members

namespace {

// Reads the member incidences of f; false when the block is missing.
bool ReadStaadMemberIncidences(TextFile& f, const std::filesystem::path& path, Model& model) {
  if (!SeekLineWithKey("MEMBER INCIDENCES", f)) return false;
  BeginElementTable(model);
  const int n = model.StationCount;
  LeftOutLines leftOut;
  std::string line;
  bool more = true;
  while (more && f.ReadLine(line)) {
    TrimBlanks(line);
    // A UNIT line among the members changes nothing of them: the block
    // goes on. An empty line ends it, and member lines after it are told.
    if (LineStartsWith(line, "UNIT")) continue;
    if (line.empty()) {
      more = false;
      break;
    }
    if (EndsBlock(line)) break;
    // A ";" that closes the line leaves no entry after it.
    const CountedFields entries = SplitCountedFields(line, ';');
    std::string lastJ;
    for (std::size_t k = 1; k < entries.size(); ++k) {
      const FixedFields fields = SplitFields(entries[k], ' ', 3);
      lastJ = fields[3];
      int number = 0, ni = 0, nj = 0;
      std::uint32_t ji = 0, jj = 0;
      if (!ParseInt(fields[1], number) || !ParseInt(fields[2], ni) || !ParseInt(fields[3], nj) ||
          !JointPosition(model, ni, ji) || !JointPosition(model, nj, jj)) {
        // A number that cannot be read, a joint the model lacks, or an
        // entry of more than three numbers: the member is left out.
        if (!IsComment(Trimmed(entries[k])) && !Trimmed(entries[k]).empty()) {
          leftOut.Add(f.LineNumber(), Trimmed(entries[k]));
        }
        continue;
      }
      if (number < 0 || number > kMaxModelNumber) {
        ReportBadLine(path, f.LineNumber(), "số hiệu phần tử " + fields[1]);
        continue;
      }
      Kpt e;
      e.Number = static_cast<std::uint32_t>(number);
      e.JointI = ji;
      e.JointJ = jj;
      SetElementGeometry(model, e, n);
      if (!StoreElement(model, std::move(e))) {
        ReportBadLine(path, f.LineNumber(), "quá 65535 phần tử");
        more = false;
        break;
      }
    }
    // A line whose last J joint is not a whole integer ends the block: a
    // comment, an entry of more than three numbers or other text. Lines of
    // members after it are left out, and told.
    int j = 0;
    if (!ParseInt(lastJ, j)) more = false;
  }
  if (!more) {
    while (f.ReadLine(line)) {
      TrimBlanks(line);
      if (EndsBlock(line)) break;
      if (!IsComment(line) && !line.empty() && line[0] >= '0' && line[0] <= '9') leftOut.Add(f.LineNumber(), line);
    }
  }
  EndElementTable(model);
  leftOut.Tell(path.string(), "MEMBER INCIDENCES", "phần tử thanh");
  return true;
}

}  // namespace

bool ReadStaadMembers(const std::filesystem::path& path, Model& model, EngineeringTables& tables) {
  TextFile f(path);
  if (!f.Reset()) return false;
  if (!ReadStaadMemberIncidences(f, path, model)) return false;
  return ReadStaadMemberProperty(f, model, tables);
}

namespace {

// Tells each command line whose first word, or whose block word after JOINT
// or MEMBER, is one letter away from a word the reader looks for: a
// mistyped UNIT, LOAD, SECTION or block keyword would leave its line or its
// whole block unread without a word.
void TellMistypedCommands(const std::filesystem::path& path) {
  static constexpr std::string_view kCommands[] = {"STAAD", "UNIT", "JOINT", "MEMBER", "LOAD", "SECTION"};
  static constexpr std::string_view kBlocks[] = {"JOINT COORDINATES", "MEMBER INCIDENCES", "MEMBER PROPERTY"};
  TextFile f(path);
  if (!f.Reset()) return;
  std::string line;
  while (f.ReadLine(line)) {
    line = TrimmedUpper(line);
    if (line.empty() || IsComment(line)) continue;
    CountedFields words = SplitCountedFields(line, ' ');
    words.resize(std::max<std::size_t>(words.size(), 3));
    std::string what;
    for (std::string_view command : kCommands) {
      if (OneLetterFrom(words[1], command) &&
          std::find(std::begin(kCommands), std::end(kCommands), words[1]) == std::end(kCommands)) {
        what = std::string(command);
      }
    }
    for (std::string_view block : kBlocks) {
      const std::string_view first = block.substr(0, block.find(' '));
      const std::string_view second = block.substr(block.find(' ') + 1);
      if (words[1] == first && !Contains(line, block) && OneLetterFrom(words[2], second)) what = std::string(block);
    }
    if (!what.empty()) {
      ReportBadLine(path, f.LineNumber(),
                    "không đọc được lệnh \"" + line + "\" (" + what + "?); lệnh và số liệu của nó không được đọc");
    }
  }
}

// The member numbers of the model, for a notice.
std::string MemberNumbers(const Model& model) {
  std::string members;
  for (std::size_t k = 1; k <= model.ElementCount(); ++k) {
    members += (k == 1 ? "" : ", ") + std::to_string(model.Elements[k].Number);
  }
  return members;
}

}  // namespace

void ReadStaadChain(Model& model, const std::string& path) {
  model.ReaderOk = ReadStaadControlData(1, path, model);
  if (!model.ReaderOk) return;
  TellMistypedCommands(path);
  Progress().SetPosition(10);
  // A table reader that stops on a line has said why, with the file and the
  // line, and the tables hold only part of the model: the opening drops it.
  // The joint reader tells a missing block too; a model without members or
  // their properties opens with what it has, and says so.
  model.ReaderOk = ReadStaadJoints(path, model);
  Progress().SetPosition(50);
  if (!ReadStaadMembers(path, model, GlobalEngineeringTables())) {
    TextFile f(path);
    if (model.ElementCount() == 0) {
      if (model.NodeCount() != 0) {
        ShowNotice("Tệp tin " + path + ": không tìm thấy khối MEMBER INCIDENCES; mô hình không có phần tử thanh.");
      }
    } else if (SeekLineWithKey("MEMBER PROPERTY", f)) {
      model.ReaderOk = false;
    } else {
      ShowNotice("Tệp tin " + path +
                 ": không tìm thấy khối MEMBER PROPERTY; các phần tử thanh không có tiết diện: " +
                 MemberNumbers(model));
    }
  }
  SetComponentCount(model);
}

StaadUserTableMap ReadStaadUserTables(TextFile& f) {
  StaadUserTableMap map{};
  if (!SeekLineWithKey("START USER TABLE", f)) return map;
  std::string line;
  while (f.ReadLine(line)) {
    line = TrimmedUpper(line);
    if (IsBlockKeyword(line)) break;
    if (line.empty() || IsComment(line)) continue;
    const FixedFields fields = SplitFields(line, ' ', 3);
    int number = 0;
    if (!ParseIntIn(fields[2], 1, kUserTableCount, number)) continue;
    const std::string& file = fields[3];
    std::uint8_t kind = 0;
    if (file == "THEPI.ST1") kind = kShapeRolledI;
    else if (file == "THEPL.ST1") kind = kShapeEqualAngle;
    else if (file == "THEPL.ST2") kind = kShapeDoubleEqualAngle;
    else if (file == "THEPLKD.ST1") kind = kShapeUnequalAngle;
    else if (file == "THEPLKD.ST2") kind = kShapeDoubleUnequalAngle;
    if (kind != 0) map[number] = kind;
  }
  return map;
}

namespace {

// Where the property words of a line begin: its member list stands before.
std::size_t PropertyWordAt(const std::string& line) {
  std::size_t at = line.size();
  for (const char* word : {"PRI", "TAPERED", "UPTABLE", "TABLE"}) at = std::min(at, line.find(word));
  return at;
}

// Tells, in one notice, the property lines that could not be read and the
// members left without a section.
void TellUnsectioned(const Model& model, const std::filesystem::path& path, const std::vector<std::string>& unread,
                     const std::vector<std::string>& strays = {}) {
  std::string members;
  for (std::size_t k = 1; k <= model.ElementCount(); ++k) {
    const Kpt& e = model.Elements[k];
    if (TableCount(e.Sections) >= 1) {
      const KSection& s = e.Sections[1];
      if (s.Shape != kShapeRectangle || s.Depth != 0 || s.Width != 0) continue;
    }
    members += (members.empty() ? "" : ", ") + std::to_string(e.Number);
  }
  if (unread.empty() && members.empty() && strays.empty()) return;
  std::string text = "Tệp tin " + path.string() + ":";
  for (const std::string& line : unread) text += "\nkhông đọc được tiết diện ở " + line;
  for (const std::string& line : strays) text += "\nphần tử không có trong mô hình ở " + line;
  if (!members.empty()) text += "\ncác phần tử thanh không có tiết diện: " + members;
  ShowNotice(text);
}

}  // namespace

bool ReadStaadMemberProperty(TextFile& f, Model& model, EngineeringTables& tables) {
  const StaadUserTableMap map = ReadStaadUserTables(f);
  std::vector<std::string> unread, strays;
  if (!SeekLineWithKey("MEMBER PROPERTY", f)) return false;
  const StaadUnitTrack units(f.Path(), false);
  PropertyBuffers buffers;
  std::string logical, line;
  bool inBlock = true;
  while (f.ReadLine(line)) {
    std::replace(line.begin(), line.end(), '\t', ' ');  // typed between words as blanks are
    line = TrimmedUpper(line);
    if (!inBlock) {
      // A later block, often after a UNIT line that ended the one before.
      inBlock = line.starts_with("MEMBER PROPERTY");
      continue;
    }
    if (Contains(line, "MEMBER PROPERTY")) {
      if (!f.ReadLine(line)) break;
      line = TrimmedUpper(line);
    }
    // The last line of the file is not taken: a complete input ends with
    // FINISH.
    if (f.AtEnd()) break;
    // A UNIT line among the property lines changes the units of the lines
    // after it, which the unit track gives them; the block goes on.
    if (line.starts_with("UNIT") && logical.empty()) continue;
    if (EndsBlock(line)) {
      inBlock = line.starts_with("MEMBER PROPERTY");
      logical.clear();
      continue;
    }
    if (IsComment(line)) continue;
    // A line that ends in "-" goes on on the next one; a "-" inside a line
    // is a number's ("1.2E-4"), which cutting there would leave unread.
    if (line.ends_with("-")) {
      logical += " " + line.substr(0, line.size() - 1);
      continue;
    }
    logical += " " + line;

    const double L = StaadLengthFactor(units.At(f.LineNumber()), model);
    bool read = true;
    if (Contains(logical, "PRI")) {
      read = ReadPrismatic(model, logical, buffers.prismatic, L);
    } else if (Contains(logical, "TAPERED")) {
      read = ReadTapered(model, logical, buffers.tapered, L);
    } else if (Contains(logical, "UPTABLE")) {
      read = ReadUptable(model, logical, buffers.uptable, map, tables);
    } else if (Contains(logical, "TABLE LD")) {
      read = ReadDoubleAngle(model, logical, buffers.table, tables);
    } else {
      read = false;  // a section of a table the system does not hold ("TABLE ST W14X90")
    }
    if (!read) {
      unread.push_back("dòng " + std::to_string(f.LineNumber()) + " \"" + Trimmed(logical) + "\"");
      // The members the line gives a section keep none, rather than one an
      // earlier line (an ALL line) gave them; they are named as such.
      if (const std::size_t at = PropertyWordAt(logical); at < logical.size()) {
        for (std::size_t k : MemberListPositions(model, logical.substr(0, at))) {
          StationSections& sections = model.Elements[k].Sections;
          for (std::size_t j = 1; j < sections.size(); ++j) sections[j] = KSection{};
        }
      }
    } else {
      // A number of the list that names no member: the model lacks a
      // member its file gives a section to.
      std::vector<std::string> unknown;
      MemberListPositions(model, logical.substr(0, PropertyWordAt(logical)), &unknown);
      for (const std::string& number : unknown) {
        strays.push_back("dòng " + std::to_string(f.LineNumber()) + " \"" + Trimmed(logical) + "\": " + number);
      }
    }
    logical.clear();
  }
  TellUnsectioned(model, f.Path(), unread, strays);
  return true;
}

void ParseStaadMemberList(Model& model, const KSection& section, std::string_view list) {
  for (std::size_t k : MemberListPositions(model, list)) ApplySection(model.Elements[k], section);
}

}  // namespace zeb
