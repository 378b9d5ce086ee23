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

// ================================================================ reading

bool ReadProjectInfo(Model& m, const std::filesystem::path& path, int modelKind) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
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

}  // namespace zeb
