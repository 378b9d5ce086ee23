#pragma once

// Helpers of the reader tests: a private folder for files written by a test,
// and the paths of the fixtures and of the real files.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zeb::readertest {

namespace fs = std::filesystem;

// The inertia of an equal angle of plates (legs a, thickness t, heel at the
// origin) about its minor principal axis, summed over square cells of side
// a / n: that axis runs through the centroid across the axis of symmetry,
// at distance |(x - xc) + (y - yc)| / sqrt(2) from a point.
inline double EqualAngleMinorInertiaByCells(double a, double t, int n = 2000) {
  const double h = a / n;
  double area = 0, sx = 0, sy = 0;
  const auto inAngle = [&](double x, double y) { return x < t || y < t; };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double x = (i + 0.5) * h, y = (j + 0.5) * h;
      if (!inAngle(x, y)) continue;
      area += h * h, sx += x * h * h, sy += y * h * h;
    }
  const double xc = sx / area, yc = sy / area;
  double iv = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      const double x = (i + 0.5) * h, y = (j + 0.5) * h;
      if (!inAngle(x, y)) continue;
      const double d = ((x - xc) + (y - yc));
      iv += d * d / 2 * h * h + h * h * h * h / 12;  // each cell's own inertia about any axis: h^4 / 12
    }
  return iv;
}

class TempFolder {
 public:
  TempFolder() {
    path_ = fs::temp_directory_path() /
            ("zeb_import_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& path() const { return path_; }

  // Writes the bytes as they stand (line ends included) into the folder.
  fs::path Write(const std::string& name, const std::string& bytes) const {
    fs::path p = path_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

inline fs::path Fixture(const std::string& name) { return fs::path(ZEB_TESTDATA_DIR) / name; }

// The folder of real files written by the analysis programs, or empty.
inline fs::path RealData(const std::string& relative) {
  const std::string root = ZEB_REALDATA_DIR;
  if (root.empty()) return {};
  fs::path p = fs::path(root) / relative;
  return fs::exists(p) ? p : fs::path();
}

}  // namespace zeb::readertest
