// Feeds arbitrary bytes to the STAAD-III input readers: control data,
// joints, member incidences, user tables and member properties.

#include "core/engineering_tables.h"
#include "core/steel_sections.h"
#include "fuzz/reader_fuzz_support.h"
#include "import/staad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zeb::fuzz::InstallSinks();
  static zeb::EngineeringTables tables = [] {
    zeb::EngineeringTables t;
    zeb::HandleISectionTable(t, zeb::kTableDefaults);
    zeb::HandleEqualAngleTable(t, zeb::kTableDefaults);
    zeb::HandleUnequalAngleTable(t, zeb::kTableDefaults);
    return t;
  }();
  const auto path = zeb::fuzz::WriteInput("model.std", data, size);
  zeb::Model model;
  if (!zeb::ReadStaadControlData(1, path, model)) return 0;
  zeb::ReadStaadJoints(path, model);
  zeb::ReadStaadMembers(path, model, tables);
  return 0;
}
