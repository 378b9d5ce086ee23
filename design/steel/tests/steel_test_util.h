#pragma once

// Helpers of the steel tests: the built-in engineering tables loaded from a
// private folder (the axial checks reload the phi_e table from there), and
// sections built field by field.

#include <gtest/gtest.h>
#include <unistd.h>


#include <filesystem>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/tests/golden.h"
#include "design/steel/section_properties.h"

namespace zeb::steeltest {

namespace fs = std::filesystem;

// One line of an element in a steel result file: whether its marker carries
// the star of a failing station, the position the marker gives (without the
// star), and the fields after the marker (section, USPLN, ...).
struct ResultLine {
  bool star = false;
  double position = -1;
  std::vector<std::string> fields;
};

// The lines of element `number` in a result file, from its first line to
// the first line too short to hold a marker.
inline std::vector<ResultLine> ElementLines(const std::string& text, int number) {
  std::string head = std::to_string(number);
  head = std::string(head.size() < 4 ? 4 - head.size() : 0, ' ') + head + " ";
  std::vector<ResultLine> out;
  std::istringstream lines(text);
  bool in = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(head, 0) == 0) in = true;
    if (!in) continue;
    if (line.size() < 11) break;
    ResultLine l;
    l.star = line.substr(0, 11).find('*') != std::string::npos;
    std::string marker = line.substr(5, 6);
    for (char& ch : marker) ch = ch == '*' ? ' ' : ch == ',' ? '.' : ch;
    l.position = std::strtod(marker.c_str(), nullptr);
    std::istringstream fields(line.substr(11));
    for (std::string f; fields >> f;) l.fields.push_back(f);
    out.push_back(l);
  }
  return out;
}

class TablesInFolder {
 public:
  TablesInFolder() {
    folder_ = fs::temp_directory_path() / ("zeb_steel_test_" + std::to_string(::getpid()) + "_" +
                                           std::to_string(counter_++));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    LoadEngineeringTables(folder_, tables);
  }
  ~TablesInFolder() { fs::remove_all(folder_); }
  TablesInFolder(const TablesInFolder&) = delete;
  TablesInFolder& operator=(const TablesInFolder&) = delete;

  const fs::path& folder() const { return folder_; }
  // Tonnes and metres, the calculators' units.
  SteelContext Context(int lengthUnit = 1) { return SteelContext{&tables, lengthUnit}; }

  EngineeringTables tables;

 private:
  static inline int counter_ = 0;
  fs::path folder_;
};

// Steel of the first plate grade in T and m: R 21500, RC 12500, E 2.1e7;
// effective lengths L both ways; flags set as a caller sets them.
inline KSection SteelSection(int shape, float L) {
  KSection s;
  s.Shape = static_cast<std::uint8_t>(shape);
  s.SteelStrengthAt = 21500;
  s.SteelShearStrengthAt = 12500;
  s.SteelModulusAt = 2.1e7f;
  s.SteelFactorAt = 1;
  s.EffectiveLengthX = s.EffectiveLengthY = L;
  s.CompressionSlendernessAt = 150;
  s.TensionSlendernessAt = 400;
  s.OKSTRENGTH = s.OKSTABILITY = s.OKLOCAL = s.OKSLENDER = s.FOUND = s.PASS = 1;
  return s;
}

// A built-up I of two equal flanges BF x DTC and a web (H - 2 DTC) x DTB.
inline KSection WeldedI(float H, float BF, float DTC, float DTB, float L) {
  KSection s = SteelSection(kShapeNonPrismatic, L);
  s.Depth = H;
  s.TopFlangeWidth = BF;
  s.FlangeThicknessC = DTC;
  s.WebThicknessC = DTB;
  return s;
}

inline fs::path Golden(const std::string& name) { return fs::path(ZEB_TESTDATA_DIR) / "golden" / name; }

// Compares a report with its golden file; ZEB_WRITE_GOLDEN=1 writes the
// golden file instead (checked by hand before it is committed).
inline void ExpectGolden(const std::string& text, const std::string& golden) { ExpectGoldenText(text, Golden(golden)); }

}  // namespace zeb::steeltest
