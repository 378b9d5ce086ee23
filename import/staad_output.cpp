#include "import/staad_output.h"

#include <algorithm>
#include <cmath>

#include "core/notice.h"
#include "core/text.h"
#include "import/text_reading.h"

namespace zeb {

namespace {

constexpr const char* kEndMarker = "END OF LATEST ANALYSIS RESULT";
constexpr std::string_view kUnitsLine = "ALL UNITS ARE";

// Reads the units that a line of a page header states, when it states them.
bool ReadUnitsLine(const std::string& line, StaadUnits& units) {
  const std::string upper = TrimmedUpper(line);
  const std::size_t at = upper.find(kUnitsLine);
  if (at == std::string::npos) return false;
  std::string words = upper.substr(at + kUnitsLine.size());
  // "-- KNS  METE (UNLESS OTHERWISE NOTED)"
  if (const std::size_t open = words.find('('); open != std::string::npos) words.resize(open);
  for (char& c : words) {
    if (c == '-') c = ' ';
  }
  StaadUnits read;
  std::vector<std::string> unknown;
  ReadStaadUnitWords(words, read, unknown);
  if (read.length != 0) {
    units.length = read.length;
    units.lengthSize = read.lengthSize;
  }
  if (read.force != 0) {
    units.force = read.force;
    units.forceSize = read.forceSize;
  }
  return true;
}

bool Contains(std::string_view text, std::string_view key) {
  return text.find(key) != std::string_view::npos;
}

// Finds the first line holding the key and leaves the file after it; the
// line found (trimmed, upper-cased) in line.
bool SeekInto(ForceFile& file, std::string_view key, std::string& line) {
  if (!file.SeekLineWithKey(key)) return false;
  file.Unread();
  file.ReadLine(line);
  line = TrimmedUpper(line);
  return true;
}

// The command of a listing counts only when it is not a comment: the output
// repeats each input line behind its line number, and "*" marks a comment.
bool FindListingCommand(ForceFile& file, std::string_view command) {
  std::string line;
  if (!SeekInto(file, command, line)) return false;
  const std::size_t dot = line.find('.');
  const std::string_view after = dot == std::string::npos ? std::string_view(line)
                                                          : std::string_view(line).substr(dot + 1);
  return !Contains(after, "*");
}

// Copies the data lines that follow the command: up to the end marker or
// the end of the file, dropping each line holding "PAGE" with the page
// header after it, and the blank lines.
// Each line copied keeps the units its table states.
void CopyListing(ForceFile& file, const StaadForceOutput& output, std::vector<StaadListingLine>& copy) {
  copy.clear();
  StaadUnits units;
  std::string line;
  if (output.StaadVersion == kStaad2003) file.ReadLine(line);
  while (file.ReadLine(line)) {
    if (Contains(line, kEndMarker)) return;
    if (Contains(line, "PAGE")) {
      for (int k = 0; k < output.HeaderLines; ++k) {
        if (!file.ReadLine(line)) return;
        if (Contains(line, kEndMarker)) return;
        ReadUnitsLine(line, units);
      }
      continue;
    }
    if (ReadUnitsLine(line, units)) continue;
    std::string trimmed = line;
    TrimBlanks(trimmed);
    if (!trimmed.empty()) copy.push_back({file.LineNumber(), line, units});
  }
}

// The factors that turn a force and a moment of the units into the model's.
struct ForceFactors {
  double force = 1, moment = 1;
};
ForceFactors FactorsOf(const StaadUnits& units, const Model& model) {
  const double f = StaadForceFactor(units, model);
  return {f, f * StaadLengthFactor(units, model)};
}

// Reports a working-copy line that cannot be read, naming the output line
// it came from, and stops the reading of members.
void ReportListingLine(StaadForceOutput& output, long sourceLine, const std::string& what) {
  output.StaadNoMemberForces = true;
  output.Faulted = true;
  ShowNotice("Tệp tin kết quả " + output.OutputPath + ", dòng " + std::to_string(sourceLine) + ": " +
             what + ".");
}

// The next line of a working copy, trimmed; false at its end.
bool NextCopied(const std::vector<StaadListingLine>& copy, std::size_t& next, StaadListingLine& line) {
  if (next >= copy.size()) return false;
  line = copy[next++];
  TrimBlanks(line.text);
  return true;
}

bool Value(const std::string& text, float& value) {
  return ParseSingle(text, value);
}

// Fields first .. first + count - 1 as numbers.
bool Values(const FixedFields& fields, int first, int count, float* out) {
  for (int k = 0; k < count; ++k) {
    if (!Value(fields[first + k], out[k])) return false;
  }
  return true;
}

void SizeBuffers(Model& model, int stations, int cases) {
  ElementForceRecord& work = model.CombinationWork;
  work.ForceStationCount = static_cast<std::uint8_t>(std::clamp(stations, 0, kMaxByteCount));
  work.ElementForceBuffer.resize(stations + 1);
  for (auto& station : work.ElementForceBuffer) station.resize(cases + 1);
  work.StationPositions.resize(stations + 1);
}

// An end line's FX, FY, FZ, MX, MY, MZ into a station's row, in the
// model's units.
void StoreEnd(ForceRow& row, const float* v, const ForceFactors& u) {
  row[kN] = static_cast<float>(v[0] * u.force);
  row[kQ22] = static_cast<float>(v[1] * u.force);
  row[kQ33] = static_cast<float>(v[2] * u.force);
  row[kM11] = static_cast<float>(v[3] * u.moment);
  row[kM22] = static_cast<float>(v[4] * u.moment);
  row[kM33] = static_cast<float>(v[5] * u.moment);
}

bool ReadStaadMemberEndForces(Model& model, StaadForceOutput& output, int n, int cases) {
  ElementForceRecord& work = model.CombinationWork;
  StaadListingLine first, second;
  for (int i = 1; i <= cases; ++i) {
    const bool started = i > 1;
    if (!NextCopied(output.MemberLines, output.NextMemberLine, first)) {
      // The end of the listing; within a member it is cut short.
      output.StaadNoMemberForces = true;
      if (started) {
        ReportListingLine(output, output.MemberLines.back().sourceLine,
                          "thiếu nội lực đầu thanh của phần tử " + work.ForceElementLabel);
      }
      return false;
    }
    if (!NextCopied(output.MemberLines, output.NextMemberLine, second)) {
      ReportListingLine(output, first.sourceLine,
                        "thiếu nội lực đầu thanh thứ hai sau dòng \"" + first.text + "\"");
      return false;
    }
    float a[6], b[6];
    FixedFields f1;
    if (i == 1) {
      f1 = SplitFields(first.text, ' ', 9);
      work.ForceElementLabel = f1[1];
    } else {
      f1 = SplitFields(first.text, ' ', 8);
    }
    const FixedFields f2 = SplitFields(second.text, ' ', 7);
    if (!Values(f1, i == 1 ? 4 : 3, 6, a)) {
      ReportListingLine(output, first.sourceLine, "nội lực đầu thanh không đọc được \"" + first.text + "\"");
      return false;
    }
    if (!Values(f2, 2, 6, b)) {
      ReportListingLine(output, second.sourceLine, "nội lực đầu thanh không đọc được \"" + second.text + "\"");
      return false;
    }
    StoreEnd(work.ElementForceBuffer[1][i], a, FactorsOf(first.units, model));
    StoreEnd(work.ElementForceBuffer[n][i], b, FactorsOf(second.units, model));
  }
  work.StationPositions[1] = 0.0f;
  work.StationPositions[n] = 1.0f;
  return true;
}

bool ReadStaadMemberSectionForces(Model& model, StaadForceOutput& output, int n, int cases) {
  ElementForceRecord& work = model.CombinationWork;
  StaadListingLine line;
  for (int i = 1; i <= cases; ++i) {
    for (int station = 2; station <= n - 1; ++station) {
      if (!NextCopied(output.SectionLines, output.NextSectionLine, line)) {
        ReportListingLine(output, output.SectionLines.empty() ? 0 : output.SectionLines.back().sourceLine,
                          "thiếu nội lực mặt cắt của phần tử " + work.ForceElementLabel);
        return false;
      }
      FixedFields f;
      int at = 1;  // the field of the section position
      if (i == 1 && station == 2) {
        f = SplitFields(line.text, ' ', 7);
        // Without an end-force listing the section listing names the member.
        if (!output.MemberListingFound) work.ForceElementLabel = f[1];
        if (f[1] != work.ForceElementLabel) {
          output.StaadNoMemberForces = true;
          output.Faulted = true;
          ShowNotice("Không tìm thấy nội lực mặt cắt TG phần tử " + work.ForceElementLabel);
          return false;
        }
        at = 3;
      } else if (station == 2) {
        f = SplitFields(line.text, ' ', 6);
        at = 2;
      } else {
        f = SplitFields(line.text, ' ', 5);
      }
      float v[5];
      if (!Values(f, at, 5, v)) {
        ReportListingLine(output, line.sourceLine, "nội lực mặt cắt không đọc được \"" + line.text + "\"");
        return false;
      }
      work.StationPositions[station] = v[0];
      const ForceFactors u = FactorsOf(line.units, model);
      ForceRow& row = work.ElementForceBuffer[station][i];
      row[kQ22] = static_cast<float>(v[1] * u.force);
      row[kQ33] = static_cast<float>(v[2] * u.force);
      row[kM22] = static_cast<float>(v[3] * u.moment);
      row[kM33] = static_cast<float>(v[4] * u.moment);
    }
  }
  return true;
}

}  // namespace

void DetectStaadVersion(ForceFile& file, StaadForceOutput& output) {
  output.StaadVersion = kStaadVersionUnknown;
  std::string line;
  if (SeekInto(file, "*           REVISION", line)) {
    if (Contains(line, "21.1W")) output.StaadVersion = kStaad21_1W;
    else if (Contains(line, "22.3")) output.StaadVersion = kStaad22_3;
    else if (Contains(line, "3.1")) output.StaadVersion = kStaad3_1;
    else if (Contains(line, "22.0W")) output.StaadVersion = kStaad22_0W;
  } else if (SeekInto(file, "*           VERSION", line)) {
    if (Contains(line, "2000")) output.StaadVersion = kStaad2000;
    else if (Contains(line, "2003")) output.StaadVersion = kStaad2003;
    else ShowNotice("Không xác định được version của STAAD-Xin liên hệ tác giả");
  }
  output.HeaderLines = output.StaadVersion == kStaad21_1W   ? 8
                       : output.StaadVersion == kStaad22_0W ? 9
                                                            : 11;
}

void OpenStaadForceOutput(Model& model, ForceFile& file, StaadForceOutput& output) {
  CloseStaadForceFiles(output);
  output.OutputPath = file.Path().string();
  output.StaadNoMemberForces = false;
  output.Faulted = false;
  DetectStaadVersion(file, output);
  output.MemberListingFound = FindListingCommand(file, "PRINT MEMBER FORCES");
  if (output.MemberListingFound) CopyListing(file, output, output.MemberLines);
  if (model.ProblemKind != kProblemTruss) {
    output.SectionListingFound = FindListingCommand(file, "PRINT MEMBER SECTION FORCES") ||
                                 FindListingCommand(file, "PRINT SECTION FORCES");
    if (output.SectionListingFound) {
      CopyListing(file, output, output.SectionLines);
    } else {
      model.StationCount = 2;
    }
  }
  output.StaadNoMemberForces = !output.MemberListingFound && !output.SectionListingFound;
}

bool ReadStaadMemberForces(Model& model, StaadForceOutput& output) {
  if (output.StaadNoMemberForces) return false;
  // Two stations at least: the member ends.
  const int n = std::max(model.StationCount, 2);
  const int cases = model.LoadCaseCount + model.CombinationCount;
  const bool ends = output.MemberListingFound;
  const bool sections = output.SectionListingFound && n > 2;
  // A call that could read no line would deliver the same member for ever.
  if (cases <= 0 || (!ends && !sections)) {
    output.StaadNoMemberForces = true;
    return false;
  }
  SizeBuffers(model, n, cases);
  bool found = true;
  if (ends) found = ReadStaadMemberEndForces(model, output, n, cases);
  if (found && sections) found = ReadStaadMemberSectionForces(model, output, n, cases);
  return found;
}

void CloseStaadForceFiles(StaadForceOutput& output) {
  output.MemberLines.clear();
  output.MemberLines.shrink_to_fit();
  output.SectionLines.clear();
  output.SectionLines.shrink_to_fit();
  output.NextMemberLine = output.NextSectionLine = 0;
  output.MemberListingFound = output.SectionListingFound = false;
}

bool ReadStaadJointReactions(Model& model, ForceFile& file, StaadForceOutput& output) {
  if (file.Faulted() || file.AtEnd()) return false;
  JointReactionRecord& buffer = model.JointReactionBuffer;
  const int cases = model.LoadCaseCount + model.CombinationCount;
  if (cases <= 0) return false;
  std::string raw, line;
  for (int i = 1; i <= cases; ++i) {
    line.clear();
    while (line.empty()) {
      if (!file.ReadLine(raw)) return false;
      line = TrimmedUpper(raw);
      if (!line.empty() && Contains(line, "PAGE")) {
        // The page header; its last line is taken when it is not blank.
        line.clear();
        for (int k = 0; k < output.HeaderLines && file.ReadLine(raw); ++k) {
          ReadUnitsLine(raw, output.ReactionUnits);
        }
        line = TrimmedUpper(raw);
        if (Contains(line, "PAGE")) line.clear();
      }
      if (ReadUnitsLine(line, output.ReactionUnits)) line.clear();
    }
    if (IsBlockKeyword(line) || file.AtEnd()) return false;
    float v[6];
    const FixedFields f = SplitFields(line, ' ', i == 1 ? 8 : 7);
    if (!Values(f, i == 1 ? 3 : 2, 6, v)) {
      file.ReportFault("phản lực gối không đọc được \"" + line + "\"");
      return false;
    }
    if (i == 1) buffer.JointLabel = f[1];
    // At most 30 load cases are held per joint; the lines of the others
    // are read all the same, so that the next joint starts where it stands.
    if (i <= kMaxReactionLoadCases) {
      const ForceFactors u = FactorsOf(output.ReactionUnits, model);
      auto F = [&](float x) { return static_cast<float>(x * u.force); };
      auto M = [&](float x) { return static_cast<float>(x * u.moment); };
      // STAAD's vertical axis is its second, the model's its third: the
      // exchange of the two is a mirror, under which a force keeps its sign
      // and a moment (an axial vector) changes it, so the moments come out
      // in the model's right-handed axes.
      ReactionRow& row = buffer.JointReactions[i];
      row = {F(v[0]), F(v[2]), F(v[1]), -M(v[3]), -M(v[5]), -M(v[4])};
    }
  }
  return true;
}

}  // namespace zeb
