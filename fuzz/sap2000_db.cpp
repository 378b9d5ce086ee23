// Feeds arbitrary tables to the readers of the databases that SAP2000 V8 and
// V9/10 export: the source and units, load cases, joints, grid lines,
// frames, shells, and then the frame-force, shell-force and reaction readers
// as the combination calls them. The input is the analysis program's
// "TABLE:" text form (its first byte picks the version and the switches), so
// that the fuzzer reaches the readers' rules rather than the file format,
// which the database_file target covers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/model.h"
#include "db/database.h"
#include "fuzz/reader_fuzz_support.h"
#include "import/sap2000_db.h"

namespace {

// Calls of one reader at most: a reader that kept delivering would show up
// as a time-out rather than run for ever.
constexpr int kCallLimit = 100000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  auto database = zeb::db::TextTablesFromString(text);
  if (!database) return 0;
  const bool v9 = (choice & 1) != 0;

  zeb::Model model;
  model.ReadFramesSwitch = (choice & 2) == 0;
  model.ReadShellsSwitch = (choice & 4) != 0;
  std::uint8_t length = 0, force = 0;
  zeb::DetectDatabaseSource(*database, length, force);
  if (v9)
    zeb::ReadSap2000V9LoadCases(*database, model);
  else
    zeb::ReadSap2000V8LoadCases(*database, model);
  if (v9)
    zeb::ReadSap2000V9Joints(*database, model);
  else
    zeb::ReadSap2000V8Joints(*database, model);
  zeb::ReadSap2000GridLines(*database, model);
  static zeb::EngineeringTables angles;
  if (model.ReadFramesSwitch) {
    if (v9)
      zeb::ReadSap2000V9Frames(*database, model, angles);
    else
      zeb::ReadSap2000V8Frames(*database, model, angles);
  }
  if (model.ReadShellsSwitch) zeb::ReadSap2000DbShells(*database, model);

  zeb::Sap2000DbResultReader reader([&text] { return zeb::db::TextTablesFromString(text); });
  std::uint32_t index = 0;
  if (reader.ReadFrameForces(v9, 1, model, index))
    for (int i = 0; i < kCallLimit && reader.ReadFrameForces(v9, 0, model, index); ++i) {
    }
  if (reader.ReadShellForces(1, model, index))
    for (int i = 0; i < kCallLimit && reader.ReadShellForces(0, model, index); ++i) {
    }
  bool end = false;
  if (zeb::ReadSap2000DbJointReactions(reader, 1, model, end, index)) {
    end = false;
    for (int i = 0; i < kCallLimit && !end && zeb::ReadSap2000DbJointReactions(reader, 2, model, end, index); ++i) {
    }
  }
  return 0;
}
