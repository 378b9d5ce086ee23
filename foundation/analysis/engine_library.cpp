/*
 * Runs the analysis engine inside this process through a function looked up at run time, then
 * filters its log for the first line that is not routine output. The two steps share only the
 * model path.
 */
#include "foundation/analysis/engine_library.h"

#include <dlfcn.h>

#include "core/files.h"
#include "core/sap_output_landmarks.h"
#include "core/text.h"

namespace zeb {

namespace fs = std::filesystem;

fs::path EngineLibraryPath(const fs::path& programFolder) { return programFolder / "libsolverhost.so"; }

EngineCall CallEngineLibrary(const fs::path& library, const fs::path& model) {
  EngineCall call;
  // A bare file name would make dlopen search the system's library folders, so a relative path
  // never reaches it.
  void* handle = library.is_absolute() ? dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
  using AnlSapFile = bool (*)(const char*);
  const auto run = handle != nullptr ? reinterpret_cast<AnlSapFile>(dlsym(handle, "AnlSapFile")) : nullptr;
  if (run == nullptr) {
    call.Fault = "Không nạp được thư viện phân tích " + library.string();
  } else {
    call.Loaded = true;
    call.Succeeded = run(model.c_str());
  }
  // Must follow the call, whose code lives in the library; also releases a library that lacks the
  // export.
  if (handle != nullptr) dlclose(handle);
  return call;
}

std::string FirstEngineLogFault(const fs::path& model) {
  const std::string text = model.string();
  // Keeps size() - 3 below from wrapping; a three-letter extension is assumed, so "a/cap.sdb"
  // gives "a/cap.log".
  if (text.size() < 3) return {};
  std::vector<std::string> lines;
  if (!ReadAllLines(fs::path(text.substr(0, text.size() - 3) + "log"), lines)) return {};
  for (std::string line : lines) {
    TrimBlanks(line);
    // The engine's account of a run that went well: its start, stages
    // ("... (12 ms)."), sizes, its threads and the solve.
    if (line.empty() || line.rfind("Analysis ", 0) == 0 || line.rfind("Output written", 0) == 0 ||
        line.rfind("Joints ", 0) == 0 || line.rfind("Solved ", 0) == 0 || line.rfind("Factorization on ", 0) == 0 ||
        (line.size() > 5 && line.compare(line.size() - 5, 5, " ms).") == 0))
      continue;
    if (line.find("Warning:") != std::string::npos) continue;
    if (line.find(sap_out::kAnalysisComplete) != std::string::npos ||
        line.find(sap_out::kAnalysisIncomplete) != std::string::npos)
      continue;
    return line;
  }
  // Also reached when only the incomplete banner remains, so empty does not prove success.
  return {};
}

}  // namespace zeb
