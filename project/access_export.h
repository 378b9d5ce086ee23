#pragma once

// The databases the program writes for other programs and for itself: the
// model database for the drawing transfer (mode 1), the result database
// (mode 2) and the soil and pile database of the project (mode 3). Each is
// built whole from its template in the program's template folder and
// replaces the target only once complete (db::BuildDatabase); every message
// goes through ShowNotice and every step to the progress sink.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"

namespace zeb {

enum AccessExportModeCode : std::uint8_t {
  kExportModel = 1,     // joints, grid lines, frames, designed beam and column steel
  kExportResults = 2,   // the result kinds ticked in the options
  kExportSoilPile = 3,  // boreholes and pile types, written by every save
};

// The values of the export options dialog.
struct AccessExportOptions {
  std::filesystem::path TargetPath;  // used as typed
  bool AllElements = true;           // false: only the elements selected in the view
  bool OpenAfterwards = false;       // open the database with the desktop's application
  // "Nội lực tổ hợp", "Thiết kế Dầm", "Thiết kế Cột", "Thiết kế Dàn".
  std::array<bool, 4> BarItems{};
  // "Thiết kế sàn", "Thiết kế vách".
  std::array<bool, 2> ShellItems{};
  // "Phản lực tổ hợp".
  bool ReactionItem = false;
};

// The default target of the two export commands: the model path without its
// extension followed by "_slv.sqlite" (mode 1) or "_kq.sqlite" (mode 2).
std::filesystem::path DefaultExportPath(const std::filesystem::path& modelPath, std::uint8_t mode);

// The database file name the "..." button makes of a chosen file: its
// extension replaced by ".sqlite".
std::filesystem::path ExportPathFromChosenFile(const std::filesystem::path& chosen);

// What the model export says before the numbers, separated by ", " and
// ended by ".", of the beams and columns whose steel it left out of
// BeamSteels and ColumnSteels because the design refused a station of them.
inline constexpr const char* kSteelLeftOutText =
    "Không chuyển thép của các phần tử thiết kế không đạt (tiết diện không đủ khả năng chịu lực): ";

// What the result export says when it wrote no row into any table.
std::string NoResultRowsMessage(const std::filesystem::path& target);

// The station of an element that stands for its middle: the one nearest to
// half the last station's position, the later of two equally near.
// positions[1..n]; 0 when the element has no station.
std::size_t MiddleStation(const std::vector<float>& positions, std::size_t n);

// Runs the export of `mode` (modes 1 and 2 write options.TargetPath, mode 3
// writes SoilPileDatabasePathFor(model.ModelPath)) from the templates
// obvSteel.sql, ZEBKQ.sql and zebslcl.sql in templateFolder. A target that
// exists and is no SQLite database is replaced only when the user agrees.
// True when the database was written; a failure has been shown and leaves
// the old file as it was. Opening the database afterwards is the caller's.
bool ExportToAccess(const Model& model, std::uint8_t mode, const AccessExportOptions& options,
                    const std::filesystem::path& templateFolder,
                    const EngineeringTables& tables = GlobalEngineeringTables());

// What every save of the project writes after the project file: the soil
// and pile database, when the model has boreholes or pile types or the
// database is already there (so removing the last borehole is saved too).
// As the project file, it asks first when the database changed on disk
// since the opening read it or this program wrote it (a second window), and
// when the opening could not read the database there; a no keeps it and
// gives false. True when nothing needed writing or the database was written.
bool SaveSoilPileDatabase(Model& model, const std::filesystem::path& templateFolder,
                          const EngineeringTables& tables = GlobalEngineeringTables());

}  // namespace zeb
