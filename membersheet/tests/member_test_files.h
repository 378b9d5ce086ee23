#pragma once

// Fixtures of the member drawing program's tests: a fresh folder per test,
// member files written line by line with CR LF, and the LINE entities of a
// drawing text read back as numbers.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/text.h"

namespace zeb {

inline std::filesystem::path MemberTestFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zeb_membersheet_" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline void WriteCrLfLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& l : lines) out << l << "\r\n";
}

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::filesystem::path ThreeBeamFixture() {
  return std::filesystem::path(ZEB_SOURCE_DIR) / "membersheet/tests/data/three_beams.dam";
}

struct DrawnLine {
  std::string layer;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Every LINE of a drawing text, in order.
inline std::vector<DrawnLine> LinesOf(const std::string& dxf) {
  std::vector<std::string> l;
  std::size_t start = 0;
  for (std::size_t e; (e = dxf.find("\r\n", start)) != std::string::npos; start = e + 2)
    l.push_back(dxf.substr(start, e - start));
  std::vector<DrawnLine> lines;
  for (std::size_t i = 0; i + 1 < l.size(); ++i) {
    if (l[i] != "  0" || l[i + 1] != "LINE") continue;
    DrawnLine d;
    for (std::size_t j = i + 2; j + 1 < l.size() && l[j] != "  0"; j += 2) {
      std::string code = l[j];
      TrimBlanks(code);
      std::string value = l[j + 1];
      TrimBlanks(value);
      double v = 0;
      ParseDouble(value, v);
      if (code == "8") d.layer = l[j + 1];
      if (code == "10") d.x1 = v;
      if (code == "20") d.y1 = v;
      if (code == "11") d.x2 = v;
      if (code == "21") d.y2 = v;
    }
    lines.push_back(d);
  }
  return lines;
}

}  // namespace zeb
