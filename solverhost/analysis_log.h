#pragma once

// What the analysis tells the user, kept apart so that the stages below the
// analysis (joint numbering, assembly) can write to it without its header.

#include <string>
#include <vector>

namespace zeb {

// Everything the analysis tells the user: progress notes, warnings and why it
// did not complete.
struct SapAnalysisLog {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
};

}  // namespace zeb
