#include "import/force_file.h"

#include "core/notice.h"

namespace zeb {

bool ForceFile::Open(const std::string& path) {
  faulted_ = false;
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

}  // namespace zeb
