#pragma once

// What the three load calculators share: the cells of a storey or mode grid
// as the form shows them (row 0 the headers, rows 1..N the storeys, texts as
// typed or written), numbers read from the texts typed (an empty or
// unreadable one refused naming its field, never taken as 0), the refusal of
// a computation that would divide by zero, and the writing of a report
// (UTF-8, CR LF, replaced only when complete).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/typed_number.h"

namespace zeb {

using GridCells = std::vector<std::vector<std::string>>;

// A grid of `rows` rows (headers included) and `cols` columns of empty cells.
GridCells MakeGrid(int rows, int cols);

// Resizes the grid to rows × cols, keeping the cells that stay inside it.
void ResizeGrid(GridCells& grid, int rows, int cols);

// Rebuilds the mode grid: headers "Dạng", "Tần số 1/s", s + 1 rows, mode
// numbers in column 0; frequencies kept.
void RebuildModeGrid(GridCells& modes, int count);

// Puts text into column `col` of rows 1..N (a typical storey value).
void FillGridColumn(GridCells& grid, int col, const std::string& text);

// The same for a grid cell, named by its column's header and its row as
// GridField names it; a cell outside the grid is an empty one.
bool ReadCell(const GridCells& grid, int row, int col, double& value, const char* rowName = "tầng");

// A count typed in a field (storeys, modes): a whole number of at least 1,
// refused naming the field otherwise.
bool ReadCountField(std::string_view text, const std::string& field, int& value);

// A number in its shortest form: 95 gives "95", 1.3 "1.3".
std::string ShortestText(double x);

// The integer a text holds ("5", " 7 "); 0 when it is no whole number.
int TextInteger(std::string_view text);

// Tells the user that the computation cannot start because `quantity` is 0
// (or not positive where it must be); the caller stops before writing.
void RefuseZero(const std::string& quantity);
// The same for a quantity that is below 0 where it cannot be.
void RefuseNegative(const std::string& quantity);

// The same for data so large that a result would not be a number.
void RefuseOverflow();

// True when value is not below 0; otherwise refuses naming the field.
bool NotNegative(double value, const std::string& field);

// A grid cell's field as the form shows it: its column's header and the
// storey (or mode) of its row, "Độ cứng KNm2 của tầng 2".
std::string GridField(const GridCells& grid, int row, int col, const char* rowName = "tầng");

// Writes the lines with CR LF ends to path, through a temporary file renamed
// when complete. False, with "Không ghi được tệp tin <path>", on failure.
bool WriteReportLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace zeb
