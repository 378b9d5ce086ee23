// Feeds arbitrary bytes to the load calculators' readers: the storey file,
// the binary province file and the text district list, and a storey file
// that reads through goes on into the computation.

#include "calculators/loads/earthquake_tcxd.h"
#include "calculators/loads/province_file.h"
#include "fuzz/reader_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  const auto path = zeb::fuzz::WriteInput("STOREY.TXT", data, size);
  zeb::ProvinceTable table;
  zeb::ReadProvinceFile(path, table);
  zeb::ReadWindZoneList(path, table);
  zeb::StoreyFile file;
  if (zeb::ReadStoreyFile(path, file) && file.storeys <= 200) {
    zeb::GridCells grid, modes;
    zeb::StoreyFileToGrids(file, grid, modes);
    zeb::TcxdInput in;
    zeb::ComputeTcxdForces(in, grid, modes, path.parent_path() / "dongdattcvn.txt");
  }
  return 0;
}
