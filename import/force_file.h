#pragma once

// The analysis output that the combination reads forces from: opened on
// AnalysisDataPath, read on by the force readers from where the last one
// stopped. A reader that meets output it cannot read reports it once, with
// the file and the line, and from then on every reader finds nothing, so a
// combination never runs on shifted or missing forces.

#include <string>
#include <vector>

#include "import/line_reader.h"

namespace zeb {

class ForceFile : public LineReader {
 public:
  // Opens the file at its first line; false when it cannot be opened. A new
  // opening clears an earlier fault.
  bool Open(const std::string& path);
  // Back to the first line; a fault stays.
  bool Rewind() { return Reset(); }

  // Shows "Tệp tin kết quả <path>, dòng <n>: <what>." and marks the file
  // faulted. Only the first fault is shown.
  void ReportFault(const std::string& what);
  // The same at the end of the file: "... cuối tệp tin (dòng <n>): <what>."
  void ReportEndOfFile(const std::string& what);
  bool Faulted() const { return faulted_; }

  // The names of cases a force listing prints and the model does not keep,
  // noted as they are met and taken, each once, when the listing has been
  // read.
  void NoteUnkeptCase(const std::string& name);
  std::vector<std::string> TakeUnkeptCases();

 private:
  void Report(const std::string& where, const std::string& what);
  bool faulted_ = false;
  std::vector<std::string> unkeptCases_;
};

}  // namespace zeb
