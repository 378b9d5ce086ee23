#pragma once

// QIX: of a plane-frame model only the number of load cases is read.

#include <filesystem>

#include "core/model.h"

namespace zeb {

// Reads the load-case count from the first line that begins with
// "TAI TRONG" (its third blank-separated field) and sets StationCount to 9.
// The load-case list becomes that many unnamed entries and
// CombinationCount 0, so nothing of an earlier model lingers. False, with a
// message, when the file cannot be opened or the count is missing, not an
// integer, 0 or above 255. The mode is not used.
bool ReadQixLoadCount(int mode, const std::filesystem::path& path, Model& model);

// The reader chain of a QIX model: the load-case count alone.
void ReadQixChain(Model& model, const std::string& path);

}  // namespace zeb
