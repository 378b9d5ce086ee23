#include "project/project_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "project/project_file_detail.h"

namespace zeb {

using namespace project_file_detail;

namespace {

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
// Every unit a model is read in, kip and inch too: a project file beside a
// kip-inch model that named none would have its covers and strengths taken
// in whatever units the next model is read.
constexpr std::array<const char*, 7> kForceTexts = {"", " DONVI=T", " DONVI=KG", " DONVI=G",
                                                    " DONVI=KN", " DONVI=N", " DONVI=KIP"};
constexpr std::array<const char*, 5> kLengthTexts = {"", ",M", ",CM", ",MM", ",IN"};
// The column and wall directions of the model information ("Z", "Bất kỳ"),
// so that a reopening shows what the engineer chose; a file without them
// (an older one) leaves the dialog's own choice.
constexpr std::array<const char*, 3> kColumnTexts = {"", " PHUONGCOT=Z", " PHUONGCOT=BATKY"};
constexpr std::array<const char*, 3> kWallTexts = {"", " PHUONGVACH=Z", " PHUONGVACH=BATKY"};
// Whether the save wrote the marks of the kept results beside the model
// (kept_results.h); a file without the key was saved before there were any.
constexpr std::array<const char*, 3> kMarksTexts = {"", " DAUKETQUA=CO", " DAUKETQUA=KHONG"};

template <std::size_t N>
const char* Pick(const std::array<const char*, N>& table, int code) {
  return code >= 1 && code < static_cast<int>(N) ? table[static_cast<std::size_t>(code)] : "";
}

}  // namespace

// ================================================================ writing

std::string ProjectInfoText(const Model& m) {
  std::string out = std::string("THONGTIN") + kEol;
  out += Pick(kProblemTexts, m.ProblemKind);
  out += Pick(kProgramTexts, m.SourceProgram);
  out += Pick(kForceTexts, m.ForceUnit);
  out += Pick(kLengthTexts, m.LengthUnit);
  out += Pick(kColumnTexts, m.ColumnDirection);
  out += Pick(kWallTexts, m.WallDirection);
  out += Pick(kMarksTexts, static_cast<int>(m.KeptMarks));
  out += kEol;  // always: the names keep their own lines
  out += "TENCT=" + OneLine(m.ProjectName) + kEol;
  out += "TENCQ=" + OneLine(m.OrganisationName) + kEol;
  out += "TENCB=" + OneLine(m.EngineerName) + kEol;
  out += kEol;
  return out;
}

// ================================================================ reading

namespace project_file_detail {

void ApplyProjectInfo(Model& m, const std::vector<std::string>& lines, int modelKind, NumberFaults& faults) {
  std::size_t at = FindBlock(lines, "THONGTIN");
  if (at >= lines.size() || at + 1 >= lines.size()) return;
  const std::string info = TrimmedUpper(lines[at + 1]);
  faults.AtLine(at + 2);
  // A key that is there with a word the file never writes is told; a
  // missing key (an older file) keeps what the model holds.
  const auto given = [&](const char* key) { return KeyValueIfGiven(info, key); };
  NoteStrangeKeys(info, 0, {{"BAITOAN="}, {"CHUONGTRINH="}, {"DONVI=", 2, 1}, {"PHUONGCOT="}, {"PHUONGVACH="},
                                {"DAUKETQUA="}},
                  "THONGTIN", faults);
  if (const auto problem = given("BAITOAN=")) {
    static constexpr std::array<const char*, 4> kProblems = {"", "PHANG", "KHONGGIAN", "DAN"};
    const int kind = WordIndex(kProblems, *problem);
    if (kind == 0) faults.Note(*problem, "BAITOAN=");
    m.ProblemKind = static_cast<std::uint8_t>(kind == 0 ? 2 : kind);
  } else {
    m.ProblemKind = 2;
  }
  if (const auto program = given("CHUONGTRINH=")) {
    static constexpr std::array<const char*, 8> kPrograms = {
        "", "SAP90", "STAAD", "QIX", "SAP2000", "SAP2000V8", "ETABSV8", "SAP2000V9"};
    const int source = WordIndex(kPrograms, *program);
    if (source == 0) faults.Note(*program, "CHUONGTRINH=");
    if (modelKind == 0) m.SourceProgram = static_cast<std::uint8_t>(source == 0 ? kSourceSap2000Text : source);
  } else if (modelKind == 0) {
    m.SourceProgram = kSourceSap2000Text;
  }
  if (const auto units = given("DONVI=")) {
    // Force before the first ",", length after it; a unit without a length
    // part still gives its force.
    const std::size_t comma = units->find(',');
    const std::string force = units->substr(0, comma);
    static constexpr std::array<const char*, 7> kForces = {"", "T", "KG", "G", "KN", "N", "KIP"};
    static constexpr std::array<const char*, 5> kLengths = {"", "M", "CM", "MM", "IN"};
    if (const int k = WordIndex(kForces, force)) {
      m.ForceUnit = static_cast<std::uint8_t>(k);
    } else {
      faults.Note(*units, "DONVI=");
    }
    if (comma != std::string::npos) {
      if (const int k = WordIndex(kLengths, units->substr(comma + 1))) {
        m.LengthUnit = static_cast<std::uint8_t>(k);
      } else {
        faults.Note(*units, "DONVI=");
      }
    }
  }
  static constexpr std::array<const char*, 3> kDirections = {"", "Z", "BATKY"};
  const std::pair<const char*, std::uint8_t*> directions[] = {{"PHUONGCOT=", &m.ColumnDirection},
                                                              {"PHUONGVACH=", &m.WallDirection}};
  for (const auto& [key, direction] : directions) {
    if (const auto word = given(key)) {
      if (const int k = WordIndex(kDirections, *word)) *direction = static_cast<std::uint8_t>(k);
      else faults.Note(*word, key);
    }
  }
  if (const auto word = given("DAUKETQUA=")) {
    static constexpr std::array<const char*, 3> kMarks = {"", "CO", "KHONG"};
    const int k = WordIndex(kMarks, *word);
    if (k == 0) faults.Note(*word, "DAUKETQUA=");
    // A word this program never writes vouches for no marks.
    m.KeptMarks = k == 1 ? KeptMarksSaved::Written : KeptMarksSaved::Unwritten;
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
}

}  // namespace project_file_detail

bool ReadProjectInfo(Model& m, const std::filesystem::path& path, int modelKind) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  NumberFaults faults;
  ApplyProjectInfo(m, lines, modelKind, faults);
  TellNumberFaults(faults, path);
  return true;
}

}  // namespace zeb
