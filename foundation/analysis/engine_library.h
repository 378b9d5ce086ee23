#pragma once

// The analysis engine as the foundation analysis reaches it: the library
// libsolverhost.so, loaded by its absolute path (never found by a search),
// its export AnlSapFile called on one model and the library unloaded again.

#include <filesystem>
#include <string>

namespace zeb {

// What one engine call gave.
struct EngineCall {
  bool Loaded = false;     // the library loaded and has the export
  bool Succeeded = false;  // AnlSapFile returned true
  std::string Fault;       // why it did not load, else empty
};

// The library beside the program: <folder>/libsolverhost.so.
std::filesystem::path EngineLibraryPath(const std::filesystem::path& programFolder);

// Loads `library` (refused unless the path is absolute), calls AnlSapFile on
// `model` and unloads it. Shows nothing: a library that does not load or
// lacks the export gives Loaded false and the Fault "Không nạp được thư viện
// phân tích <library>". Blocks until the engine has finished.
EngineCall CallEngineLibrary(const std::filesystem::path& library, const std::filesystem::path& model);

// The first line of the engine's log <model less its extension>.log that
// tells a fault: not the opening "Analysis of" line, a warning, a blank or
// the closing banner. Empty when the log is missing or tells none.
std::string FirstEngineLogFault(const std::filesystem::path& model);

}  // namespace zeb
