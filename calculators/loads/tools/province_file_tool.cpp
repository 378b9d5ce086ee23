// Builds the earthquake calculators' province file from the zone list, at
// build time: zeb_province_file <giovung.txt> <bddongdat.dat>.
#include <cstdio>

#include "calculators/loads/province_file.h"
#include "core/notice.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: zeb_province_file <zone list> <province file>\n");
    return 2;
  }
  zeb::ProvinceTable table;
  const bool ok = zeb::ReadWindZoneList(argv[1], table) && zeb::WriteProvinceFile(argv[2], table);
  for (const std::string& n : zeb::DefaultNoticeRecorder().notices) std::fprintf(stderr, "%s\n", n.c_str());
  if (!ok) std::fprintf(stderr, "zeb_province_file: %s not written\n", argv[2]);
  return ok ? 0 : 1;
}
