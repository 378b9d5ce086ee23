// Feeds arbitrary bytes to the engineering table readers (each table file in
// turn) and to the text and number routines that read outside text.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/engineering_tables.h"
#include "core/files.h"
#include "core/materials.h"
#include "core/steel_sections.h"
#include "core/text.h"

namespace {

// Builds the folder on the first call and then reuses it. The process id in its name keeps fuzzers
// running side by side from deleting or overwriting one another's table files.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / ("zeb_fuzz_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // Text routines.
  zeb::SplitFields(text, ' ', 6);
  zeb::SplitCountedFields(text, ',');
  zeb::IsBlockKeyword(text);
  float f = 0;
  zeb::ReadEditFloat(text, f);
  std::int16_t i = 0;
  zeb::ReadEditSmallInt(text, i);
  zeb::SplitLines(text);
  zeb::PadLeft(text, 12);

  // One table file per input, chosen by its first byte.
  struct Table {
    const char* file;
    bool (*handle)(zeb::EngineeringTables&, int);
  };
  static const Table kTables[] = {
      {zeb::kConcrete5574File, zeb::HandleConcrete5574Table}, {zeb::kConcrete356File, zeb::HandleConcrete356Table},
      {zeb::kRebarFile, zeb::HandleRebarTable},               {zeb::kPlateSteelFile, zeb::HandlePlateSteelTable},
      {zeb::kISectionFile, zeb::HandleISectionTable},         {zeb::kEqualAngleFile, zeb::HandleEqualAngleTable},
      {zeb::kUnequalAngleFile, zeb::HandleUnequalAngleTable}, {zeb::kChannelFile, zeb::HandleChannelTable},
      {zeb::kPhiEFile, zeb::HandlePhiETable},
  };
  // Both data[0] and text.substr(1) below need at least one byte; on an empty string substr(1)
  // would throw.
  if (size == 0) return 0;
  // The divisor must equal the number of entries in kTables, now nine. A first byte of 10 gives
  // entry 1, the kConcrete356File table.
  const Table& table = kTables[data[0] % 9];
  // Clears what the previous input left, so the handler finds at most the one file written next.
  for (auto& e : std::filesystem::directory_iterator(Folder())) std::filesystem::remove(e.path());
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // handler loads them.
  std::ofstream(Folder() / table.file, std::ios::binary) << text.substr(1);
  static zeb::EngineeringTables t;
  t.Folder = Folder();
  table.handle(t, zeb::kTableLoad);
  table.handle(t, zeb::kTableWrite);
  return 0;
}
