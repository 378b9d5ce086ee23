#pragma once

// Helpers of the steel tests: the built-in engineering tables loaded from a
// private folder (the axial checks reload the phi_e table from there), and
// sections built field by field.

#include <gtest/gtest.h>
#include <unistd.h>


#include <filesystem>
#include <string>

#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/tests/golden.h"
#include "design/steel/section_properties.h"

namespace zeb::steeltest {

namespace fs = std::filesystem;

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
