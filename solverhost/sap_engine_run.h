#pragma once

// One complete engine run on a model file, as the exported AnlSapFile does it.

#include <string>

namespace zeb {

// Reads the model at the trimmed path (when no such file exists, <base>s2k,
// where <base> is the path without its last three characters, the extension
// letters), analyses it and writes <base>out
// and the log <base>log beside it. True only when this call's analysis
// completed and its output was written. Never throws.
bool RunSapEngine(const std::string& modelPath);

}  // namespace zeb
