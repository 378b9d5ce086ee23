// The export's driver: the template and the tables of each database, the
// check of the target, and what every table writer shares.
#include "project/access_export.h"

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "db/database.h"
#include "project/access_export_detail.h"
#include "project/project_file_detail.h"
#include "project/soil_pile_database.h"

namespace zeb {

namespace access_export_detail {

namespace {

const char kDone[] = "Hoàn thành chuyển dữ liệu.";

}  // namespace

// Maps item i of n onto the stretch of the bar that starts at `from` and is `span` wide: i = 3, n
// = 8, from = 10, span = 80 gives 10 + 30 = 40. With no items it returns the end of the stretch,
// which also avoids dividing by zero.
int ItemPercent(std::size_t i, std::size_t n, int from, int span) {
  if (n == 0) return from + span;
  return from + static_cast<int>(std::lround(static_cast<double>(span) * static_cast<double>(i) /
                                             static_cast<double>(n)));
}

Param TextOrNull(const std::string& text) { return text.empty() ? Param() : Param(text); }

// Names are numbered from 1, so slot 0 is never returned; an index outside the list gives empty
// text instead of reading past the end.
std::string NameAt(const std::vector<std::string>& names, std::size_t index) {
  return index >= 1 && index < names.size() ? names[index] : std::string();
}

// Starts a table: remembers its name for Insert, restarts the record count and resets the display.
// The table has to be in the database already; if it isn't, the user is told under messageName and
// nothing may be inserted.
bool TableRun::Open(const std::string& table, const std::string& messageName, const std::string& firstLine,
                    bool clearLines) {
  table_ = table;
  count_ = 0;
  ProgressSink& p = Progress();
  p.SetLine(1, firstLine);
  if (clearLines) {
    p.SetLine(2, "");
    p.SetLine(3, "");
  }
  p.SetPosition(0);
  if (!db_.HasTable(table)) {
    ShowNotice("Sai cấu trúc dữ liệu " + messageName + ".");
    return false;
  }
  p.SetPosition(10);
  return true;
}

// Relies on Open having set the table. Only successful rows are counted, in this table's count
// and, when a total is attached, in the one shared across tables.
bool TableRun::Insert(const std::vector<Param>& values) {
  if (!db_.Insert(table_, values, &error_)) return false;
  ++count_;
  if (total_) ++*total_;
  return true;
}

void TableRun::Item(const std::string& text, int percent) {
  Progress().SetLine(2, text);
  Progress().SetPosition(percent);
}

void TableRun::End(bool showTotal) {
  if (showTotal) Progress().SetLine(2, "Tổng số bản ghi: " + std::to_string(count_));
  Progress().SetLine(3, kDone);
  Progress().SetPosition(100);
}

bool Export::WriteModelTables() {
  return WriteJointsTable() && WriteGridLinesTable() && WriteFramesTable() && WriteBeamSteelsTable() &&
         WriteColumnSteelsTable();
}

// An unticked item is skipped and counts as success, so a run with nothing ticked returns true
// with no rows; ExportToAccess reports that case. The first table that fails stops the rest.
bool Export::WriteResultTables() {
  if (options.BarItems[0] && !(WriteCombinedBarForcesTable() && WriteLongTermBarForcesTable())) return false;
  if (options.BarItems[1] && !(WriteRcBeamTable() && WriteSteelTable(kMemberBeam))) return false;
  if (options.BarItems[2] && !(WriteRcColumnTable(2) && WriteRcColumnTable(3) && WriteSteelTable(kMemberColumn)))
    return false;
  if (options.BarItems[3] && !WriteSteelTable(kMemberTruss)) return false;
  if (options.ShellItems[0] && !WriteSlabTable()) return false;
  if (options.ShellItems[1] && !WriteWallTable()) return false;
  if (options.ReactionItem && !WriteCombinedReactionsTable()) return false;
  return true;
}

}  // namespace access_export_detail

namespace {

namespace fs = std::filesystem;
using access_export_detail::Export;

bool IsSqliteFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  // The length is given explicitly because the 16-byte signature ends in a zero byte, where an
  // ordinary literal conversion would stop at 15. A file that is shorter, empty or cannot be
  // opened counts as not SQLite.
  return in.gcount() == sizeof head && std::string(head, sizeof head) == std::string("SQLite format 3\0", 16);
}

}  // namespace

fs::path DefaultExportPath(const fs::path& modelPath, std::uint8_t mode) {
  fs::path path = StripExtension(modelPath);
  // += extends the file name itself, where /= would add a path component: a stem of nha becomes
  // nha_kq.sqlite.
  path += mode == kExportModel ? "_slv.sqlite" : "_kq.sqlite";
  return path;
}

fs::path ExportPathFromChosenFile(const fs::path& chosen) {
  fs::path path = StripExtension(chosen);
  path += ".sqlite";
  return path;
}

std::string NoResultRowsMessage(const fs::path& target) {
  return "Không có bản ghi nào được xuất: " + target.string() +
         " chỉ có các bảng trống (không mục nào được đánh dấu, hoặc các mục được đánh dấu chưa có kết quả tổ hợp, "
         "thiết kế).";
}

std::size_t MiddleStation(const std::vector<float>& positions, std::size_t n) {
  // Slot 0 is unused, so n stations need n + 1 entries; a shorter list is treated as having no
  // station.
  if (n == 0 || positions.size() <= n) return 0;
  const double half = positions[n] / 2.0;
  std::size_t m = 1;
  double d = std::fabs(positions[1] - half);
  for (std::size_t i = 2; i <= n; ++i) {
    const double di = std::fabs(positions[i] - half);
    // <= lets the later of two equal distances win. Stations at 0, 2, 4 and 6 have their half at
    // 3; stations 2 and 3 are both 1 away, and 3 is returned.
    if (di <= d) {
      m = i;
      d = di;
    }
  }
  return m;
}

// Works in a fixed order: choose template and target, refuse outdated results, ask about a foreign
// target, and only then open the progress display and build. Each early return therefore leaves
// the target untouched and no progress window to close.
bool ExportToAccess(const Model& model, std::uint8_t mode, const AccessExportOptions& options,
                    const fs::path& templateFolder, const EngineeringTables& tables) {
  const char* templateName = nullptr;
  fs::path target;
  switch (mode) {
    case kExportModel:
      templateName = "obvSteel.sql";
      target = options.TargetPath;
      break;
    case kExportResults:
      templateName = "ZEBKQ.sql";
      target = options.TargetPath;
      break;
    case kExportSoilPile:
      templateName = "zebslcl.sql";
      target = SoilPileDatabasePathFor(model.ModelPath);
      break;
    default:
      return false;
  }
  // Results built over older forces, data or a model analysed again outside
  // would be written as this model's.
  const auto current = [&model](KeptResult r) { return KeptResultCurrent(model, r); };
  const bool anyDesign = options.BarItems[1] || options.BarItems[2] || options.BarItems[3];
  // A ticked shell item in a model without shells needs no current shell design, so it doesn't
  // block the other kinds.
  const bool anyShell = (options.ShellItems[0] || options.ShellItems[1]) && model.ShellCount() > 0;
  if (mode == kExportResults && ((options.BarItems[0] && !current(KeptResult::CombinedForces)) ||
                                 (anyDesign && !current(KeptResult::FrameDesign)) ||
                                 (anyShell && !current(KeptResult::ShellDesign)) ||
                                 (options.ReactionItem && !current(KeptResult::Reactions))))
    return false;
  // The model database writes the steel the design left on the beams and
  // columns: a design older than its data or than the model file is not
  // written as this model's; a model without one exports as it stands.
  if (mode == kExportModel) {
    if (ModelFileChangedSinceOpening(model)) return false;
    // The frame design has to be current only when designed steel would really be carried over.
    if (Export::CarriesDesignedSteel(model, options) && !current(KeptResult::FrameDesign)) return false;
  }
  std::error_code ec;
  // The soil and pile database is exempt here because SaveSoilPileDatabase asks its own questions.
  // With ec, a failing lookup counts as no file instead of throwing, and the question comes last
  // so it appears only for an existing file of another kind.
  if (mode != kExportSoilPile && fs::exists(target, ec) && !IsSqliteFile(target) &&
      !AskQuestion("Tệp tin " + target.string() +
                   " đã có và không phải là cơ sở dữ liệu kết quả. Có muốn thay thế tệp tin này không?"))
    return false;

  ProgressSink& progress = Progress();
  progress.Begin("");
  std::string error;
  // These two outlive the Export object, which exists only inside the callback below; they carry
  // its outcome to the messages after the build.
  std::uint32_t resultRows = 0;
  std::vector<std::uint32_t> steelLeftOut;
  const bool written = db::BuildDatabase(
      target, templateFolder / templateName,
      [&](db::WritableDatabase& db, std::string& err) {
        // Starts with zero rows and an empty list of left-out members; the factor converts the
        // model's length unit to millimetres.
        Export run{model, options, tables, db, err, LengthUnitFactorSingle(model.LengthUnit, kLengthMm), 0, {}};
        switch (mode) {
          case kExportModel: {
            const bool ok = run.WriteModelTables();
            steelLeftOut = run.steelLeftOut;
            return ok;
          }
          case kExportResults: {
            const bool ok = run.WriteResultTables();
            resultRows = run.rowsWritten;
            return ok;
          }
          default:
            // Written in the model's units, which the database records.
            return WriteSoilPileUnits(db, SoilPileUnitsOf(model), err) && run.WriteSoilLayersTable() && run.WritePileTypesTable();
        }
      },
      &error);
  // Ends the progress display on success and failure alike, before any message below is shown.
  progress.Finish();
  if (!written) ShowNotice("Có lỗi khi mơ tệp tin " + target.string() + (error.empty() ? "" : ": " + error));
  // A result database of empty tables is written as the user asked, but
  // never without a word: nothing ticked, or nothing combined or designed.
  if (written && mode == kExportResults && resultRows == 0) ShowNotice(NoResultRowsMessage(target));
  // A drawing made from the tables must not take a refused member for one
  // without steel: the members left out are named.
  if (written && !steelLeftOut.empty()) {
    std::string numbers;
    // The separator is added only once there is text, so 3, 7 and 12 give "3, 7, 12" and the full
    // stop follows below.
    for (std::uint32_t number : steelLeftOut) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
    ShowNotice(kSteelLeftOutText + numbers + ".");
  }
  return written;
}

// Passes three gates before writing: whether there is anything to save, whether an unreadable
// database may be overwritten, and whether one changed on disk may be replaced. A no at either
// question, or a failed export, returns before the record of the file is renewed, so
// SoilPileUnreadable stays set for the next save.
bool SaveSoilPileDatabase(Model& model, const fs::path& templateFolder, const EngineeringTables& tables) {
  std::error_code ec;
  // The database read at the opening may be an older project's Access one:
  // emptied lists are saved over it too, or it would give them back.
  if (model.BoreholeCount() == 0 && model.PileTypeCount() == 0 &&
      !fs::exists(SoilPileDatabaseToRead(model.ModelPath), ec))
    return true;
  ProjectFileSeen& seen = model.ProjectFileAsRead;
  const fs::path target = SoilPileDatabasePathFor(model.ModelPath);
  // The path comparison ties the question to the file that could not be read; a model now saved
  // under another path has a different target and isn't asked about it.
  if (seen.SoilPileUnreadable && seen.SoilPile.Path == target.string() &&
      !AskQuestion("Cơ sở dữ liệu " + SoilPileDatabaseToRead(model.ModelPath).string() +
                   " không đọc được khi mở mô hình; ghi " + target.string() + " sẽ thay nó bằng " +
                   std::to_string(model.BoreholeCount()) + " mũi khoan và " + std::to_string(model.PileTypeCount()) +
                   " loại cọc đang có trong chương trình. Ghi đè lên cơ sở dữ liệu này?"))
    return false;
  if (!project_file_detail::MayReplaceChanged(seen.SoilPile, target)) return false;
  // Default options are enough, since this mode takes its target from the model path.
  if (!ExportToAccess(model, kExportSoilPile, {}, templateFolder, tables)) return false;
  // Done only after a successful write, so that this program's own change isn't taken for someone
  // else's at the next save.
  project_file_detail::NoteFileOnDisk(seen.SoilPile, target);
  seen.SoilPileUnreadable = false;
  return true;
}

}  // namespace zeb
