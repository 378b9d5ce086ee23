#pragma once

// The rules of the material and section table editors (and of the plate-steel
// and rolled I-section editors of the Design library), kept apart from their
// windows so that they can be tested headless: what each grid shows, how the
// grid's texts go back into the table (and which cells are refused), and the
// work of each button. A grid is held as texts[row][column] with row 0 the
// table's entry 1 and column 0 the row's name; values are in the tables'
// units (kG/cm2 for materials; mm, cm2, cm4, cm3, cm for sections).
//
// A cell changes its value only when the user changed its text: a text equal
// to what the grid showed leaves the value exactly as it was, so values with
// more digits than the grid shows are never rounded by a save. A changed
// number cell is taken only when it is a number as a whole (blanks around it
// allowed) and above 0; a changed name or equivalent grade only when it is
// one word without blanks (the table files are split at blanks). Every other
// cell keeps its value and is named in one notice.

#include <string>
#include <vector>

#include "core/engineering_tables.h"

namespace zeb {

struct Model;

enum class TableEditorKind {
  kRebar,
  kConcrete5574,
  kConcrete356,
  kEqualAngle,
  kUnequalAngle,
  kChannel,
  kPlateSteel,  // grades with editable names, values in kG/cm2
  kISection,    // rolled I sections
};

// What differs between the six editors.
struct TableEditorSpec {
  const char* title;
  std::vector<std::string> headings;  // column 0 first
  int rows = 0;
  int decimals = 0;          // of the numbers shown
  bool sections = false;     // names editable, the whole grid applied (and the Materials editors' STAAD export)
  bool gapChoice = false;    // the "Bản mã mm" choice of the angle editors
  int finishColumns = 0;     // last column "&Kết thúc" applies (from column 1, or 0 for sections)
  const char* printFile;     // found ignoring letter case in the tables' folder
  bool printLandscape = false;
};
const TableEditorSpec& EditorSpec(TableEditorKind kind);

// The choices of "Bản mã mm" (gap between the two members of a double
// section, mm); the first is shown when the window opens.
inline constexpr int kGussetGapChoices[] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25};

using GridTexts = std::vector<std::vector<std::string>>;

// The texts of the whole grid as the table holds it.
GridTexts TableGridTexts(const EngineeringTables& t, TableEditorKind kind);

// A cell that kept its value: row 1-based (the table's entry), column as in
// the grid.
struct RefusedCell {
  int row = 0;
  int column = 0;
};

// Applies the grid's columns first..last (missing rows or cells are left
// alone) and returns the refused cells; changes nothing else.
std::vector<RefusedCell> ApplyGridTexts(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts,
                                        int firstColumn, int lastColumn);

// The one notice naming refused cells, one line "<row name> - <heading>"
// each; empty for none.
std::string RefusedCellsText(const EngineeringTables& t, TableEditorKind kind,
                             const std::vector<RefusedCell>& refused);
inline constexpr const char* kRefusedCellsHeader =
    "Các ô sau không hợp lệ (số phải lớn hơn 0, tên là một từ không có dấu cách), giá trị cũ được giữ lại:";

// "&Ghi": applies columns 1..4 of a material editor or the whole grid of a
// section editor, then writes the table's file through its own writer.
// Refused cells are named in a notice; the file is written with the
// accepted values all the same. Returns the refused cells.
std::vector<RefusedCell> SaveTableEdits(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts);

// "Ghi &STD" of the section editors: applies the whole grid, sets GussetGap
// to gapMm for the angle editors (the channel editor keeps the gap last
// chosen), then writes the STAAD user tables. Returns the refused cells.
std::vector<RefusedCell> ExportTableForStaad(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts,
                                             double gapMm);

// "&Kết thúc": applies columns 1..6 (1..7 for classes) of a material editor
// or the whole grid of a section editor; writes nothing. Returns the refused
// cells (named in a notice).
std::vector<RefusedCell> ApplyOnFinish(EngineeringTables& t, TableEditorKind kind, const GridTexts& texts);

// A material or section table the designs read (the concrete grades or
// classes, the bars, the rolled steel sections) was given again in its
// editor: the frame, slab and wall designs worked with the earlier values
// are stale until designed again.
void MaterialTablesChanged(Model& model);

// The part of the grid "&Mặc định" refills: rows 1..rows, columns 0..columns.
struct GridRange {
  int rows = 0;
  int columns = 0;
};

// "&Mặc định": the reinforcement editor sets AI, AII and AIII to their fixed
// values in memory only; the concrete editors reload the table file (the
// built-in values, with the file written anew, when it cannot be read); the
// section editors take the built-in rows. Returns what the grid shows anew.
GridRange RestoreTableDefaults(EngineeringTables& t, TableEditorKind kind);

// "&In": the editor's file as text. A missing file says "Không tìm thấy tệp
// tin " and its path, one that cannot be read "Không mở được tệp tin bảng
// thép"; both return false.
bool ReadTableFileForPrint(const EngineeringTables& t, const char* fileName, std::string& text);
inline constexpr const char* kTableFileMissingText = "Không tìm thấy tệp tin ";
inline constexpr const char* kTableFileUnreadableText = "Không mở được tệp tin bảng thép";

}  // namespace zeb
