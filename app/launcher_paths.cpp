/*
 * Builds absolute paths for programs that are about to be started and starts none itself. One
 * function joins a bare file name to the main program's folder; the other splits a search path and
 * tests each calculator name against its folders. Both answer with an empty optional when there is
 * nothing to start.
 */
#include "app/launcher_paths.h"

#include <unistd.h>

namespace zeb {

std::optional<std::filesystem::path> ProgramBesideMain(const std::filesystem::path& programFolder,
                                                       const std::string& fileName) {
  if (fileName.empty() || fileName == "." || fileName == ".." ||
      fileName.find('/') != std::string::npos || fileName.find('\0') != std::string::npos)
    return std::nullopt;
  if (programFolder.empty() || !programFolder.is_absolute()) return std::nullopt;
  return programFolder / fileName;
}

const std::vector<std::string>& CalculatorCandidates() {
  static const std::vector<std::string> names = {"gnome-calculator", "kcalc", "galculator", "mate-calc",
                                                 "xcalc"};
  return names;
}

std::optional<std::filesystem::path> FindCalculator(const std::string& searchPath) {
  std::vector<std::filesystem::path> folders;
  std::string::size_type start = 0;
  while (start <= searchPath.size()) {
    const auto at = searchPath.find(':', start);
    const std::string folder = searchPath.substr(start, at == std::string::npos ? std::string::npos : at - start);
    // An empty entry would mean the current folder; it is not searched.
    if (!folder.empty() && folder.front() == '/') folders.emplace_back(folder);
    if (at == std::string::npos) break;
    // A trailing colon leaves start equal to the size, so one more empty piece is read and dropped
    // before the loop ends.
    start = at + 1;
  }
  // Names outside, folders inside: gnome-calculator in the last folder wins over kcalc in the
  // first.
  for (const std::string& name : CalculatorCandidates()) {
    for (const auto& folder : folders) {
      const std::filesystem::path candidate = folder / name;
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace zeb
