/*
 * Sizes and owns the program's engineering tables, and passes one mode to the nine table handlers
 * in a fixed order, so loading and resetting share a single path. A load records the folder first,
 * and file paths are later resolved against it. The helpers in table_files serve FinishLoad and
 * the table modules: they locate a file, set an unreadable one aside, replace it and lay out its
 * columns.
 */
#include "core/engineering_tables.h"

#include <cstdio>
#include <system_error>

#include "core/files.h"
#include "core/materials.h"
#include "core/notice.h"
#include "core/steel_sections.h"
#include "core/text.h"

namespace zeb {

namespace fs = std::filesystem;

// Each fixed table gets one entry more than its count, because entry 0 is unused. PlateSteelGrades
// holds only that entry, so PlateSteelCount() is 0 until grades are added.
EngineeringTables::EngineeringTables()
    : GradeNames5574(kGradeCount5574 + 1),
      ConcreteTable5574(kGradeCount5574 + 1),
      ConcreteServiceTable5574(kGradeCount5574 + 1),
      ClassNames356(kClassCount356 + 1),
      ConcreteTable356(kClassCount356 + 1),
      ConcreteServiceTable356(kClassCount356 + 1),
      EquivalentGradeNames(kClassCount356 + 1),
      RebarGroupNames(kRebarGroupCount + 1),
      RebarTable(kRebarGroupCount + 1),
      RebarServiceTable(kRebarGroupCount + 1),
      PlateSteelGrades(1),
      ISectionTable(kISectionCount + 1),
      EqualAngleTable(kEqualAngleCount + 1),
      UnequalAngleTable(kUnequalAngleCount + 1),
      ChannelTable(kChannelCount + 1) {}

// Built on the first call and shared from then on; its numeric entries are zero until a load or
// the defaults fill them.
EngineeringTables& GlobalEngineeringTables() {
  static EngineeringTables tables;
  return tables;
}

namespace {

// Each of the nine tables in `mode`: from its file or at its built-in values.
void HandleEveryTable(EngineeringTables& tables, int mode) {
  HandleConcrete5574Table(tables, mode);
  HandleConcrete356Table(tables, mode);
  HandleRebarTable(tables, mode);
  HandlePlateSteelTable(tables, mode);
  HandleISectionTable(tables, mode);
  HandleEqualAngleTable(tables, mode);
  HandleUnequalAngleTable(tables, mode);
  HandleChannelTable(tables, mode);
  HandlePhiETable(tables, mode);
}

}  // namespace

void LoadEngineeringTables(const fs::path& workingDir, EngineeringTables& tables) {
  // Must come before the handlers run, since PathOf searches this folder.
  tables.Folder = workingDir;
  HandleEveryTable(tables, kTableLoad);
}

void SetEngineeringTableDefaults(EngineeringTables& tables) {
  // A load without files gives the built-in tables and, whatever the files
  // held, the built-in service tables: the same here, or every routine that
  // reads a characteristic strength would see zeros.
  HandleEveryTable(tables, kTableDefaults);
  SetBuiltInServiceTables(tables);
}

namespace table_files {

fs::path PathOf(const EngineeringTables& t, const char* name) {
  return FindFileIgnoringCase(t.Folder.empty() ? fs::path(".") : t.Folder, name);
}

bool WriteTable(const fs::path& path, const std::string& text) {
  if (WriteFileReplacing(path, text)) return true;
  ShowNotice("Không ghi được tệp tin " + path.string());
  return false;
}

bool KeepUnreadableFile(const fs::path& path) {
  // The first free name of "<name>.bak", "<name>.1.bak", ...
  fs::path kept;
  std::error_code ec;
  // Tries ".bak", then ".1.bak" up to ".999.bak"; if all are taken, kept stays empty and the
  // rename is skipped.
  for (int n = 0; n < 1000; ++n) {
    fs::path candidate = path;
    candidate += n == 0 ? std::string(".bak") : "." + std::to_string(n) + ".bak";
    if (!fs::exists(candidate, ec)) {
      kept = candidate;
      break;
    }
  }
  const std::string name = path.filename().string();
  if (kept.empty() || std::rename(path.c_str(), kept.c_str()) != 0) {
    ShowNotice("Không đọc được tệp tin " + path.string() +
               ". Bảng lấy giá trị mặc định; tệp không đổi tên được nên không được ghi lại.");
    // FinishLoad has already set the built-in values; false makes it skip the write, so the user's
    // file stays as it was.
    return false;
  }
  ShowNotice("Không đọc được tệp tin " + path.string() + ". Tệp cũ được giữ lại với tên " +
             kept.filename().string() + "; bảng lấy giá trị mặc định và tệp " + name + " được ghi lại.");
  return true;
}

std::string Field(double value, int width, int decimals) {
  return TextField(FloatToField(decimals, value), width);
}

std::string TextField(const std::string& text, int width) {
  // A text exactly as wide as the field also gets the blank: at width 5, "1234" becomes " 1234"
  // and "12345" becomes " 12345", six characters.
  if (CharCount(text) >= static_cast<std::size_t>(width)) return " " + text;
  return PadLeft(text, static_cast<std::size_t>(width));
}

}  // namespace table_files

}  // namespace zeb
