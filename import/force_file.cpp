/*
 * Holds on to the first fault of a result file and drops later ones until the next Open, while the
 * names of unkept cases gather separately until taken.
 */
#include "import/force_file.h"

#include <algorithm>

#include "core/notice.h"

namespace zeb {

// Unlike Rewind, this forgets the fault and any names not yet taken.
bool ForceFile::Open(const std::string& path) {
  faulted_ = false;
  unkeptCases_.clear();
  Bind(path);
  return Reset();
}

void ForceFile::Report(const std::string& where, const std::string& what) {
  if (faulted_) return;
  faulted_ = true;
  ShowNotice("Tệp tin kết quả " + Path().string() + ", " + where + ": " + what + ".");
}

void ForceFile::ReportFault(const std::string& what) {
  Report("dòng " + std::to_string(LineNumber()), what);
}

void ForceFile::ReportEndOfFile(const std::string& what) {
  Report("cuối tệp tin (dòng " + std::to_string(LineNumber()) + ")", what);
}

void ForceFile::NoteUnkeptCase(const std::string& name) {
  if (std::find(unkeptCases_.begin(), unkeptCases_.end(), name) == unkeptCases_.end()) unkeptCases_.push_back(name);
}

std::vector<std::string> ForceFile::TakeUnkeptCases() {
  // The swap empties the member, so the next listing starts without old names.
  std::vector<std::string> names;
  names.swap(unkeptCases_);
  return names;
}

}  // namespace zeb
