#include "solverhost/sap_engine_run.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "core/files.h"
#include "core/sap_output_landmarks.h"
#include "solverhost/sap_analysis.h"
#include "solverhost/sap_model.h"
#include "solverhost/sap_output_writer.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

std::string TrimBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The model file: the file the path names (a model saved as .$2K is
// analysed as it stands, never another model of the same name beside it),
// else <base>s2k; a file written by a Windows program may carry the extension
// in another case (MONG.S2K), so the folder is searched without regard to
// case when the exact name is missing.
fs::path FindModel(const std::string& path, const std::string& base) {
  std::error_code ec;
  if (fs::is_regular_file(fs::path(path), ec)) return fs::path(path);
  fs::path exact = fs::path(base + "s2k");
  if (fs::is_regular_file(exact, ec)) return exact;
  fs::path folder = exact.parent_path().empty() ? fs::path(".") : exact.parent_path();
  std::string want = Lower(exact.filename().string());
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (Lower(it->path().filename().string()) == want && it->is_regular_file(ec)) return it->path();
  }
  return {};
}

std::string Now() {
  std::time_t t = std::time(nullptr);
  char buf[64];
  std::tm tm{};
  localtime_r(&t, &tm);
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

bool Run(const std::string& argument, SapAnalysisLog& log, fs::path& logPath) {
  std::string path = TrimBlanks(argument);
  if (path.size() < 4) {
    log.Add("The model path \"" + path + "\" does not name a model file.");
    return false;
  }
  const std::string base = path.substr(0, path.size() - 3);
  logPath = fs::path(base + "log");
  const fs::path outPath = fs::path(base + "out");
  // The log names the file analysed as the folder spells it (MONG.S2K, not MONG.s2k).
  const fs::path model = FindModel(path, base);
  log.Add("Analysis of " + (model.empty() ? base + "s2k" : model.string()) + " started " + Now() + ".");
  // An output left by an earlier run must never pass for this run's.
  std::error_code ec;
  fs::remove(outPath, ec);
  if (ec) {
    log.Add("The earlier output " + outPath.string() + " cannot be removed: " + ec.message());
    return false;
  }
  if (model.empty()) {
    log.Add("The model file " + base + "s2k was not found.");
    return false;
  }
  SapModel m;
  std::vector<std::string> errors;
  auto t0 = std::chrono::steady_clock::now();
  if (!ReadSapModel(model, m, errors)) {
    for (const std::string& e : errors) log.Add("Model " + model.filename().string() + ": " + e);
    log.Add("The model holds " + std::to_string(errors.size()) +
            " line(s) that this engine does not analyse or cannot read.");
    return false;
  }
  for (const std::string& w : m.warnings) log.Add("Model " + model.filename().string() + ": Warning: " + w);
  SapResults r;
  if (!AnalyseSapModel(m, r, log)) return false;
  auto t1 = std::chrono::steady_clock::now();
  bool written = WriteFileReplacingStream(outPath, [&](std::ostream& o) {
    return WriteSapOutput(m, r, "Linear static analysis of " + model.filename().string(), o);
  });
  if (!written) {
    log.Add("The output " + outPath.string() + " cannot be written.");
    return false;
  }
  auto t2 = std::chrono::steady_clock::now();
  using ms = std::chrono::milliseconds;
  log.Add("Analysis " + std::to_string(std::chrono::duration_cast<ms>(t1 - t0).count()) +
          " ms, output " + std::to_string(std::chrono::duration_cast<ms>(t2 - t1).count()) + " ms.");
  log.Add("Output written to " + outPath.string() + ".");
  return true;
}

}  // namespace

bool RunSapEngine(const std::string& modelPath) {
  SapAnalysisLog log;
  fs::path logPath;
  bool ok = false;
  try {
    ok = Run(modelPath, log, logPath);
  } catch (const std::exception& e) {
    log.Add(std::string("Internal error: ") + e.what());
    ok = false;
  } catch (...) {
    log.Add("Internal error.");
    ok = false;
  }
  log.Add("");
  log.Add(std::string(" ") + (ok ? sap_out::kAnalysisComplete : sap_out::kAnalysisIncomplete));
  if (!logPath.empty()) {
    bool logged = false;
    try {
      logged = WriteFileReplacingStream(logPath, [&](std::ostream& o) {
        for (const std::string& l : log.lines) o << l << '\n';
        return static_cast<bool>(o);
      });
    } catch (...) {
      logged = false;
    }
    // The result rests on this call's own log: without it the run does not count.
    if (!logged) ok = false;
  }
  if (ok) {
    std::error_code ec;
    std::string path = TrimBlanks(modelPath);
    ok = fs::is_regular_file(fs::path(path.substr(0, path.size() - 3) + "out"), ec);
  }
  return ok;
}

}  // namespace zeb
