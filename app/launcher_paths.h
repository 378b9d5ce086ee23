#pragma once

// Where the programs that zeb starts are found: the drawing programs beside it, a desktop calculator on the
// search path.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zeb {

// The programs that the main program starts (the drawing programs) lie
// beside it: a bare file name becomes that absolute path. Anything that is
// not a bare file name (empty, a folder part, "." or "..") is refused, so
// neither the search path nor the current folder can supply another program.
std::optional<std::filesystem::path> ProgramBesideMain(const std::filesystem::path& programFolder,
                                                       const std::string& fileName);

// The desktop calculators tried in order.
const std::vector<std::string>& CalculatorCandidates();

// The first calculator that is an executable file in one of the folders of a
// search-path text ("/usr/bin:/bin"); nothing when none is found.
std::optional<std::filesystem::path> FindCalculator(const std::string& searchPath);

}  // namespace zeb
