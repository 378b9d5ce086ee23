#include "import/sap2000_text_output.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/notice.h"
#include "core/sap_output_landmarks.h"
#include "core/text.h"

namespace zeb {

namespace {

using namespace sap_out;

bool Contains(std::string_view line, std::string_view key) {
  return line.find(key) != std::string_view::npos;
}

std::size_t CaseCount(const Model& model) {
  return std::size_t(model.LoadCaseCount) + model.CombinationCount;
}

// An element block header: "ELEM <number> ==================" and, for a
// frame, "LENGTH" without "TYPE = SHELL" (a shell the other way round). The
// line is trimmed, in its own case.
bool IsElementHeader(std::string_view line) {
  if (line.rfind(kElementWord, 0) != 0) return false;
  const CountedFields pieces = SplitCountedFields(line, ' ');
  return pieces.size() > 3 && pieces[1] == kElementWord && pieces[3] == kElementRule;
}

bool IsFrameHeader(std::string_view line) {
  return IsElementHeader(line) && Contains(line, kFrameHeaderMark) &&
         !Contains(line, kShellHeaderMark);
}

bool IsShellHeader(std::string_view line) {
  return IsElementHeader(line) && Contains(line, kShellHeaderMark) &&
         !Contains(line, kFrameHeaderMark);
}

// The number of the element in a header, 0 when it is not a number.
long long HeaderNumber(std::string_view line, std::string& label) {
  const CountedFields pieces = SplitCountedFields(line, ' ');
  label = pieces[2];
  int number = 0;
  return ParseInt(label, number) && number > 0 ? number : 0;
}

// Fields from..to of a split line as numbers; false when one is not.
bool ReadNumbers(const FixedFields& fields, int from, int to, double* out) {
  for (int k = from; k <= to; ++k) {
    if (k >= int(fields.size()) || !ParseSingle(fields[k], out[k - from])) {
      return false;
    }
  }
  return true;
}

// A data line of the frame layouts: seven numbers.
bool ReadFrameDataLine(std::string_view line, double (&v)[7]) { return ParseSingleFields(line, 7, v); }

// (Q22, M33, N, Q33, M22, M11) from (position, P, V2, V3, T, M2, M3).
ForceRow FrameForces(const double (&v)[7]) {
  ForceRow row{};
  row[kQ22] = static_cast<float>(v[2]);
  row[kM33] = static_cast<float>(v[6]);
  row[kN] = static_cast<float>(v[1]);
  row[kQ33] = static_cast<float>(v[3]);
  row[kM22] = static_cast<float>(v[5]);
  row[kM11] = static_cast<float>(v[4]);
  return row;
}

bool SamePosition(double a, double b) {
  return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
}

std::string Quoted(const std::string& line) { return "\"" + line + "\""; }

// How a search for the next line of a block ended.
enum class Next { Line, Header, End };

// The next line of an element block in the .OUT layout, trimmed and
// upper-cased, passing over empty lines, page breaks and the lines holding
// one of the block's captions.
Next NextOutBlockLine(ForceFile& file, std::string& line, std::initializer_list<std::string_view> captions) {
  std::string_view raw;  // the reader's own line: nothing copied but the upper-cased form
  while (file.ReadLineView(raw)) {
    TrimmedUpperInto(raw, line);
    if (line.empty()) continue;
    if (Contains(line, kPageMark)) {
      file.ReadLineView(raw);
      continue;
    }
    bool caption = false;
    for (std::string_view c : captions) caption = caption || Contains(line, c);
    if (caption) continue;
    // The raw line trimmed: where its first non-blank stands, as long as the
    // trimmed upper-cased copy.
    return IsElementHeader(raw.substr(raw.find_first_not_of(' '), line.size())) ? Next::Header : Next::Line;
  }
  return Next::End;
}

// The next line of an element block; a case caption (a line beginning with
// "LOAD " or "COMB ") is given back as a line, other lines holding one of
// them are passed over with the block's own captions.
Next NextCaptionedLine(ForceFile& file, std::string& line, std::initializer_list<std::string_view> captions) {
  for (;;) {
    const Next next = NextOutBlockLine(file, line, captions);
    if (next != Next::Line) return next;
    if (line.rfind("LOAD ", 0) == 0 || line.rfind("COMB ", 0) == 0) return next;
    if (Contains(line, kLoadCaption) || Contains(line, kCombCaption)) continue;
    return next;
  }
}

Next NextOutFrameCaptionedLine(ForceFile& file, std::string& line) {
  return NextCaptionedLine(file, line, {kPageHeader, kFrameSpaced, kReleaseMark});
}

// Stores one station line of case i into the buffer; the first case read
// sets the station's position, the later ones must repeat it.
bool StoreStation(ForceFile& file, ElementForceRecord& work, std::size_t station, std::size_t i,
                  const double (&v)[7], const std::string& label, std::vector<bool>& placed) {
  if (!placed[station]) {
    if (station > 1 && v[0] < work.StationPositions[station - 1]) {
      file.ReportFault("vị trí mặt cắt " + std::to_string(station) + " của phần tử thanh " + label +
                       " nhỏ hơn vị trí mặt cắt trước; số mặt cắt trong tệp tin không khớp với mô hình");
      return false;
    }
    work.StationPositions[station] = static_cast<float>(v[0]);
    placed[station] = true;
  } else if (!SamePosition(v[0], work.StationPositions[station])) {
    file.ReportFault("phần tử thanh " + label + ", trường hợp tải " + std::to_string(i) +
                     ": vị trí mặt cắt " + std::to_string(station) + " là " + FloatToField(4, v[0]) +
                     ", khác " + FloatToFieldSingle(4, work.StationPositions[station]) +
                     " của trường hợp tải trước; số mặt cắt trong tệp tin không khớp với mô hình");
    return false;
  }
  work.ElementForceBuffer[station][i] = FrameForces(v);
  return true;
}

// The name a case caption of a frame block gives ("LOAD DEAD", "LOAD C1 MIN",
// "LOAD CASE DEAD", "LOAD COMBINATION C1 MAX", "COMB C1 MAX"); false for a
// line that is no caption. The line is trimmed and upper-cased.
bool CaseCaption(const std::string& line, std::vector<std::string>& names) {
  names.clear();
  for (std::string_view word : {"LOAD ", "COMB "}) {
    if (line.rfind(word, 0) != 0) continue;
    std::string rest = line.substr(word.size());
    TrimBlanks(rest);
    names.push_back(rest);
    for (std::string_view more : {"CASE ", "COMBINATION "}) {
      if (rest.rfind(more, 0) == 0) {
        std::string shorter = rest.substr(more.size());
        TrimBlanks(shorter);
        names.push_back(shorter);
      }
    }
    return !rest.empty();
  }
  return false;
}

// The position in the kept list of the case a caption names; 0 for a case
// whose forces the model does not keep.
std::size_t KeptCaseIn(const std::vector<TLCom>& kept, std::size_t cases, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    for (std::size_t k = 1; k <= cases && k < kept.size(); ++k) {
      if (TrimmedUpper(kept[k].Name) == name) return k;
    }
  }
  return 0;
}

std::size_t KeptCase(const Model& model, const std::vector<std::string>& names) {
  return KeptCaseIn(model.LoadCaseNames, CaseCount(model), names);
}

// The names of the kept cases of which fewer than `lines` lines were read.
std::string MissingCases(const Model& model, const std::vector<std::size_t>& read, std::size_t lines) {
  std::string missing;
  for (std::size_t i = 1; i < read.size(); ++i) {
    if (read[i] != lines) missing += (missing.empty() ? "" : ", ") + model.LoadCaseNames[i].Name;
  }
  return missing;
}

void SizeFrameBuffers(const Model& model, ElementForceRecord& work, const std::string& label,
                      std::size_t n) {
  work.ForceElementLabel = label;
  work.ForceStationCount = static_cast<std::uint8_t>(n);
  work.ElementForceBuffer.assign(n + 1, std::vector<ForceRow>(CaseCount(model) + 1, ForceRow{}));
  work.StationPositions.assign(n + 1, 0.0f);
}

std::string TooFew(const std::string& what, const std::string& label, std::size_t n,
                   std::size_t cases) {
  return "khối nội lực " + what + " " + label + " thiếu số liệu (cần " + std::to_string(n) +
         " dòng cho mỗi trường hợp tải, " + std::to_string(cases) + " trường hợp tải)";
}

}  // namespace

bool IsOutLayoutPath(const std::string& analysisDataPath) {
  return Contains(TrimmedUpper(analysisDataPath), ".OUT");
}

// ------------------------------------------------------ .OUT frame blocks

ForceReadResult ReadSap2000OutFrameForces(Model& model, ForceFile& file) {
  ForceReadResult result;
  if (file.Faulted()) return result;
  std::string line;
  for (;;) {
    if (!file.ReadLine(line)) return result;
    TrimBlanks(line);
    if (IsFrameHeader(line)) break;
  }
  result.found = true;
  std::string label;
  const long long number = HeaderNumber(line, label);
  result.index = number > 0 ? FindElementIndex(model, number) : 0;
  if (result.index == 0 || result.index >= model.Elements.size()) {
    result.index = 0;
    return result;
  }
  ElementForceRecord& work = model.CombinationWork;
  const std::size_t n = model.Elements[result.index].StationCount;
  const std::size_t cases = CaseCount(model);
  SizeFrameBuffers(model, work, label, n);
  // Each case's lines are paired with the case its caption names: the
  // output may print cases the model does not keep, in between. A block
  // without captions is read in the order of the kept list.
  std::vector<std::size_t> read(cases + 1, 0);  // stations read per case
  std::vector<bool> placed(n + 1, false);
  std::size_t complete = 0;
  bool captioned = false;
  std::size_t current = 0;   // the case the lines belong to; 0: not kept
  std::size_t inOrder = 1;   // the next case without captions
  std::vector<std::string> names;
  double v[7];
  while (complete < cases) {
    const Next next = NextOutFrameCaptionedLine(file, line);
    if (next == Next::End || next == Next::Header) {
      const std::string missing = MissingCases(model, read, n);
      if (next == Next::End) {
        file.ReportEndOfFile("tệp tin kết thúc giữa khối nội lực phần tử thanh " + label +
                             " (thiếu trường hợp tải " + missing + ")");
      } else {
        file.ReportFault(TooFew("phần tử thanh", label, n, cases) + "; thiếu trường hợp tải " + missing);
      }
      return ForceReadResult{};
    }
    if (CaseCaption(line, names)) {
      captioned = true;
      current = KeptCase(model, names);
      continue;
    }
    if (!ReadFrameDataLine(line, v)) {
      file.ReportFault("phần tử thanh " + label + ": dòng nội lực không đọc được " + Quoted(line));
      return ForceReadResult{};
    }
    std::size_t i = current;
    if (!captioned) {
      while (inOrder <= cases && read[inOrder] == n) ++inOrder;
      i = inOrder;
    }
    if (i == 0) continue;  // a case the model does not keep
    if (read[i] == n) {
      file.ReportFault("phần tử thanh " + label + ", trường hợp tải " + model.LoadCaseNames[i].Name +
                       ": nhiều dòng hơn " + std::to_string(n) + " mặt cắt của phần tử");
      return ForceReadResult{};
    }
    if (!StoreStation(file, work, ++read[i], i, v, label, placed)) return ForceReadResult{};
    if (read[i] == n) ++complete;
  }
  return result;
}

// --------------------------------------------------- printed force table

namespace {

bool IsTableDataLine(const std::string& line) {
  double v[7];
  return ReadFrameDataLine(line, v);
}

// An element's first line in the printed table: its number, then the name
// of its first case ("1  DEAD"); a later case's line holds its name alone.
bool ElementHead(const std::string& line, std::string& label, std::string& caseName) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return false;
  int number = 0;
  if (!ParseInt(std::string_view(line).substr(0, blank), number)) return false;
  label = line.substr(0, blank);
  caseName = TrimmedUpper(std::string_view(line).substr(blank));
  return !caseName.empty();
}

// Tells once, when the table has been read, the printed cases that the
// model does not keep.
void TellUnkeptTableCases(ForceFile& file) {
  const std::vector<std::string> names = file.TakeUnkeptCases();
  if (names.empty()) return;
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  ShowNotice("Tệp tin kết quả " + file.Path().string() +
             ": bảng nội lực phần tử thanh in các trường hợp tải không có trong mô hình, nội lực của chúng không "
             "được đọc: " + list + ".");
}

// The next line of the printed table, trimmed and upper-cased, passing over
// page furniture and the column captions (lines holding "LOAD "; a case
// may be named LOAD1).
bool NextTableLine(ForceFile& file, std::string& line) {
  std::string_view raw;
  while (file.ReadLineView(raw)) {
    TrimmedUpperInto(raw, line);
    if (line.empty()) continue;
    if (Contains(line, kPageMark)) {
      file.ReadLineView(raw);
      continue;
    }
    if (Contains(line, kPageHeader) || Contains(line, kFrameSpaced) ||
        Contains(line, kReleaseMark) || Contains(line, "LOAD ")) {
      continue;
    }
    return true;
  }
  return false;
}

}  // namespace

ForceReadResult ReadSap2000TxtFrameForces(Model& model, ForceFile& file) {
  ForceReadResult result;
  if (file.Faulted()) return result;
  if (file.AtEnd()) {
    TellUnkeptTableCases(file);
    return result;
  }
  ElementForceRecord& work = model.CombinationWork;
  const std::size_t cases = CaseCount(model);
  std::string line, label, caseName;
  // The element's first line: its number and its first case's name.
  if (!NextTableLine(file, line)) {
    TellUnkeptTableCases(file);
    return result;  // the table has ended
  }
  if (IsTableDataLine(line)) {
    file.ReportFault("dòng nội lực " + Quoted(line) +
                     " đứng ở chỗ dòng đầu trường hợp tải 1; số mặt cắt trong tệp tin không khớp với mô hình");
    return result;
  }
  if (IsBlockKeyword(line) || !ElementHead(line, label, caseName)) {
    TellUnkeptTableCases(file);
    return result;  // past the table's last element
  }
  int number = 0;
  ParseInt(label, number);
  result.found = true;
  result.index = number > 0 ? FindElementIndex(model, number) : 0;
  if (result.index >= model.Elements.size()) result.index = 0;
  const std::size_t n = result.index != 0 ? model.Elements[result.index].StationCount : 0;
  if (result.index != 0) SizeFrameBuffers(model, work, label, n);
  // Each printed case is paired with the kept case of its name: the table
  // prints every case of the analysis in the program's order, the model
  // keeps those its output asks for. A case the model does not keep is
  // passed over, and told once the table has been read.
  std::vector<std::size_t> read(cases + 1, 0);
  std::vector<bool> placed(n + 1, false);
  double v[7];
  for (std::size_t group = 1;; ++group) {
    const std::size_t i = KeptCase(model, {caseName});
    std::size_t lines = 0;
    bool more = false;
    while (NextTableLine(file, line)) {
      if (!ReadFrameDataLine(line, v)) {
        more = true;
        break;
      }
      ++lines;
      if (result.index == 0) continue;  // not in the model: its lines are passed over
      if (lines > n) {
        file.ReportFault("dòng nội lực " + Quoted(line) + " đứng ở chỗ dòng đầu trường hợp tải " +
                         std::to_string(group + 1) + " của phần tử thanh " + label +
                         "; số mặt cắt trong tệp tin không khớp với mô hình");
        return ForceReadResult{};
      }
      if (i == 0) continue;
      if (read[i] == n) {
        file.ReportFault("phần tử thanh " + label + ", trường hợp tải " + model.LoadCaseNames[i].Name +
                         " được in hai lần");
        return ForceReadResult{};
      }
      if (!StoreStation(file, work, ++read[i], i, v, label, placed)) return ForceReadResult{};
    }
    if (group > 1 && i == 0 && lines == 0) {
      // A line after the element's values that names no kept case and
      // heads no values: what follows the table.
      if (more) file.Unread();
      break;
    }
    if (i == 0) file.NoteUnkeptCase(caseName);
    if (result.index != 0 && lines != n) {
      if (!more) {
        file.ReportEndOfFile("tệp tin kết thúc giữa bảng nội lực phần tử thanh " + label);
      } else {
        file.ReportFault(TooFew("phần tử thanh", label, n, cases) + ": " + Quoted(line));
      }
      return ForceReadResult{};
    }
    if (!more) break;
    // The line after the values: another case of this element, or the next
    // element's first line, or what follows the table.
    std::string nextLabel, nextCase;
    if (ElementHead(line, nextLabel, nextCase)) {
      file.Unread();
      break;
    }
    caseName = line;
  }
  if (result.index == 0) return result;
  if (const std::string missing = MissingCases(model, read, n); !missing.empty()) {
    if (file.AtEnd()) {
      file.ReportEndOfFile("tệp tin kết thúc giữa bảng nội lực phần tử thanh " + label + " (thiếu trường hợp tải " +
                           missing + ")");
    } else {
      file.ReportFault(TooFew("phần tử thanh", label, n, cases) + "; thiếu trường hợp tải " + missing);
    }
    return ForceReadResult{};
  }
  if (n > 0) {
    const float last = work.StationPositions[n];
    if (last > 0) {
      for (std::size_t j = 1; j <= n; ++j) work.StationPositions[j] /= last;
    } else if (n > 1) {
      file.ReportFault("các mặt cắt của phần tử thanh " + label + " đều ở vị trí 0");
      return ForceReadResult{};
    }
  }
  return result;
}

// ------------------------------------------------------- .OUT shell blocks

namespace {

// The components of each group: first component (0-based) and how many.
constexpr int kGroupFirst[7] = {0, 0, 3, 6, 8, 11, 0};
constexpr int kGroupCount[7] = {0, 3, 3, 2, 3, 3, 0};

}  // namespace

ForceReadResult ReadSap2000OutShellForces(Model& model, ForceFile& file) {
  ForceReadResult result;
  if (file.Faulted()) return result;
  std::string line;
  for (;;) {
    if (!file.ReadLine(line)) return result;
    TrimBlanks(line);
    if (IsShellHeader(line)) break;
  }
  result.found = true;
  std::string label;
  const long long number = HeaderNumber(line, label);
  result.index = number > 0 ? FindShellIndex(model, number) : 0;
  if (result.index == 0 || result.index >= model.Shells.size()) {
    result.index = 0;
    return result;
  }
  const KShell& shell = model.Shells[result.index];
  ShellForceRecord& buffer = model.ShellForceBuffer;
  buffer.ShellLabel = label;
  buffer.ShellCornerCount = shell.CornerCount;
  buffer.ShellCorners = {};
  for (int c = 1; c <= shell.CornerCount; ++c) {
    buffer.ShellCorners[c] = model.Nodes[shell.Corners[c]].Number;
  }
  const std::size_t cases = CaseCount(model);
  // As in a frame block, each case's lines are paired with the case its
  // caption names; a block without captions is read in the order of the
  // kept list.
  const std::size_t perCase = 6 * std::size_t(shell.CornerCount);
  std::vector<std::size_t> read(cases + 1, 0);  // lines read per case
  std::size_t complete = 0;
  bool captioned = false;
  std::size_t current = 0;  // the case the lines belong to; 0: not kept
  std::size_t inOrder = 1;  // the next case without captions
  std::vector<std::string> names;
  while (complete < cases) {
    const Next next = NextCaptionedLine(file, line, {kPageHeader, kShellSpaced, kJointCaption});
    if (next == Next::End || next == Next::Header) {
      const std::string missing = MissingCases(model, read, perCase);
      if (next == Next::End) {
        file.ReportEndOfFile("tệp tin kết thúc giữa khối nội lực phần tử tấm " + label +
                             " (thiếu trường hợp tải " + missing + ")");
      } else {
        file.ReportFault(TooFew("phần tử tấm", label, perCase, cases) + "; thiếu trường hợp tải " + missing);
      }
      return ForceReadResult{};
    }
    if (CaseCaption(line, names)) {
      captioned = true;
      current = KeptCase(model, names);
      continue;
    }
    std::size_t i = current;
    if (!captioned) {
      while (inOrder <= cases && read[inOrder] == perCase) ++inOrder;
      i = inOrder;
    }
    if (i == 0) continue;  // a case the model does not keep
    if (read[i] == perCase) {
      file.ReportFault("phần tử tấm " + label + ", trường hợp tải " + model.LoadCaseNames[i].Name +
                       ": nhiều dòng hơn " + std::to_string(perCase) + " dòng của phần tử");
      return ForceReadResult{};
    }
    const int group = int(read[i] / shell.CornerCount) + 1;
    const int c = int(read[i] % shell.CornerCount) + 1;
    const FixedFields fields = SplitFields(line, ' ', group == 3 ? 5 : 7);
    int joint = 0;
    if (!ParseInt(fields[1], joint) || std::uint32_t(joint) != buffer.ShellCorners[c]) {
      file.ReportFault("phần tử tấm " + label + ": dòng " + Quoted(line) + " không phải của nút " +
                       std::to_string(buffer.ShellCorners[c]) + " (góc " + std::to_string(c) +
                       ", nhóm " + std::to_string(group) + ", trường hợp tải " +
                       model.LoadCaseNames[i].Name + ")");
      return ForceReadResult{};
    }
    if (++read[i] == perCase) ++complete;
    if (group == 6) continue;  // read and not kept
    double v[3];
    if (!ReadNumbers(fields, 2, 1 + kGroupCount[group], v)) {
      file.ReportFault("phần tử tấm " + label + ": dòng nội lực không đọc được " + Quoted(line));
      return ForceReadResult{};
    }
    if (i > std::size_t(kMaxShellLoadCases)) continue;  // the buffer holds 28 cases
    for (int k = 0; k < kGroupCount[group]; ++k) {
      buffer.ShellForces[c][i][kGroupFirst[group] + k] = static_cast<float>(v[k]);
    }
  }
  return result;
}

// ---------------------------------------------------------- reactions

namespace {

// A joint line: "<joint> F1 F2 F3 M1 M2 M3".
enum class JointLine { Ok, NotJoint, BadValues };

JointLine ReadJointLine(const std::string& line, std::int64_t maxJoint, std::int32_t& joint,
                        ReactionRow& row) {
  const FixedFields fields = SplitFields(line, ' ', 7);
  int number = 0;
  if (!ParseInt(fields[1], number) || number < 1 || number > maxJoint) return JointLine::NotJoint;
  joint = number;
  double v[6];
  if (!ReadNumbers(fields, 2, 7, v)) return JointLine::BadValues;
  for (int k = 0; k < 6; ++k) row[k] = static_cast<float>(v[k]);
  return JointLine::Ok;
}

}  // namespace

bool ReadSap2000OutJointList(ForceFile& file, const JointListing& listing, std::vector<Kpls>& list) {
  list.assign(1, Kpls{});
  if (file.Faulted()) return false;
  const std::size_t cases = listing.Cases;
  const std::string what = listing.What;
  std::string raw, line;
  // With the rows' names, a caption pairs the case it names with its row;
  // the first case's caption stands among the head lines.
  std::vector<std::string> names;
  bool captioned = false;
  const auto caption = [&](const std::string& upper, std::size_t& row) {
    if (listing.Names == nullptr || !CaseCaption(upper, names)) return false;
    captioned = true;
    row = KeptCaseIn(*listing.Names, cases, names);
    return true;
  };
  std::size_t first = 1;  // the row of the first printed case; 0: none
  for (int k = 0; k < kReactionHeadLines; ++k) {
    if (!file.ReadLine(raw)) {
      file.ReportEndOfFile("tệp tin kết thúc ngay sau tiêu đề " + what);
      return false;
    }
    TrimmedUpperInto(raw, line);
    caption(line, first);
  }

  // First case: the joints of the listing, until a caption of the next case,
  // a page whose header opens another block, or a line that is no joint line.
  bool blockEnds = false;
  while (file.ReadLine(raw)) {
    TrimmedUpperInto(raw, line);
    if (Contains(line, kPageHeader)) {
      bool complete = true;
      for (int k = 1; k < kPageHeaderLines + 1; ++k) {
        if (!file.ReadLine(raw)) {
          complete = false;
          break;
        }
        TrimmedUpperInto(raw, line);
        if (IsBlockKeyword(line)) blockEnds = true;
      }
      if (!complete) break;
    }
    if (line.empty() || Contains(line, kJointCaption)) continue;
    if (blockEnds || Contains(line, kLoadCaption)) {
      file.Unread();
      break;
    }
    Kpls entry;
    std::int32_t joint = 0;
    ReactionRow row{};
    const JointLine kind = ReadJointLine(line, listing.MaxJoint, joint, row);
    if (kind == JointLine::NotJoint) {
      file.Unread();
      break;
    }
    if (kind == JointLine::BadValues) {
      file.ReportFault(what + " nút " + std::to_string(joint) + " không đọc được " + Quoted(line));
      return false;
    }
    entry.Key = joint;
    entry.Rows.assign(cases + 1, ReactionRow{});
    if (first >= 1 && first <= cases) entry.Rows[first] = row;
    list.push_back(std::move(entry));
  }
  if (list.size() <= 1) return true;
  std::vector<bool> done(cases + 1, false);
  if (first >= 1 && first <= cases) done[first] = true;
  const auto remaining = [&] { return std::count(done.begin() + 1, done.end(), false); };

  // Later cases: the same joints in the same order, each printed case in
  // the row its caption names (in printed order without captions), until
  // every row is read.
  for (std::size_t next = 2; remaining() > 0; ++next) {
    std::size_t i = captioned ? 0 : next;
    for (std::size_t k = 1; k < list.size(); ++k) {
      bool found = false;
      while (!found && file.ReadLine(raw)) {
        TrimmedUpperInto(raw, line);
        if (Contains(line, kPageHeader)) {
          for (int skip = 1; skip < kPageHeaderLines && file.ReadLine(raw); ++skip) {
          }
          continue;
        }
        if (captioned && k == 1 && caption(line, i)) continue;
        found = !(line.empty() || Contains(line, kJointCaption) || Contains(line, kLoadCaption));
      }
      const std::string name = i == 0 ? std::string("không giữ")
                               : listing.Names != nullptr && i < listing.Names->size() ? (*listing.Names)[i].Name
                                                                                       : std::to_string(i);
      const std::string expected = "nút " + std::to_string(list[k].Key) + " của trường hợp tải " + name;
      if (!found) {
        file.ReportEndOfFile("danh sách " + what + " kết thúc trước " + expected);
        return false;
      }
      std::int32_t joint = 0;
      ReactionRow row{};
      const JointLine kind = ReadJointLine(line, listing.MaxJoint, joint, row);
      if (kind != JointLine::Ok || joint != list[k].Key) {
        file.ReportFault("cần " + what + " " + expected + ", gặp " + Quoted(line));
        return false;
      }
      if (i >= 1 && i <= cases) list[k].Rows[i] = row;
    }
    if (i >= 1 && i <= cases) done[i] = true;
  }
  return true;
}

bool ReadSap2000OutJointReactions(Model& model, ForceFile& file) {
  return ReadSap2000OutJointList(file, {CaseCount(model), kMaxReactionJoint, "phản lực", &model.LoadCaseNames},
                                 model.ReactionLists[0]);
}

}  // namespace zeb
