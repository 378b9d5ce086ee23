/*
 * Moves texts between the form's grids and the calculators, and words the notices for data they
 * cannot use. ReadCell pairs a cell's text with the name GridField builds for it and hands both to
 * ReadField. The Refuse functions only show a notice; stopping is left to the caller.
 */
#include "calculators/loads/load_grid.h"

#include <charconv>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"

namespace zeb {

GridCells MakeGrid(int rows, int cols) {
  // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
  return GridCells(static_cast<std::size_t>(std::max(rows, 0)),
                   std::vector<std::string>(static_cast<std::size_t>(std::max(cols, 0))));
}

void ResizeGrid(GridCells& grid, int rows, int cols) {
  grid.resize(static_cast<std::size_t>(std::max(rows, 0)));
  for (auto& row : grid) row.resize(static_cast<std::size_t>(std::max(cols, 0)));
}

void RebuildModeGrid(GridCells& modes, int count) {
  // count must be 0 or more, because the next line needs the header row to exist.
  ResizeGrid(modes, count + 1, 2);
  modes[0] = {"Dạng", "Tần số 1/s"};
  for (int i = 1; i <= count; ++i) modes[i][0] = std::to_string(i);
}

void FillGridColumn(GridCells& grid, int col, const std::string& text) {
  for (std::size_t j = 1; j < grid.size(); ++j)
    if (col >= 0 && static_cast<std::size_t>(col) < grid[j].size()) grid[j][col] = text;
}

bool ReadCell(const GridCells& grid, int row, int col, double& value, const char* rowName) {
  // The row is tested before grid[row] is evaluated, so the order of these conditions matters.
  const bool inside = row >= 0 && col >= 0 && static_cast<std::size_t>(row) < grid.size() &&
                      static_cast<std::size_t>(col) < grid[row].size();
  return ReadField(inside ? std::string_view(grid[row][col]) : std::string_view(), GridField(grid, row, col, rowName),
                   value);
}

bool ReadCountField(std::string_view text, const std::string& field, int& value) {
  int v = 0;
  // value is written only on success; a refused text leaves the caller's number as it was.
  if (ReadTypedWhole(text, v) && v >= 1) {
    value = v;
    return true;
  }
  ShowNotice("Không tính được: " + field + " \"" + std::string(text) +
             "\" không phải là số nguyên từ 1 trở lên. Hãy sửa số liệu rồi tính lại.");
  return false;
}

std::string ShortestText(double x) {
  // The shortest form of a double takes at most 24 characters, so the buffer suffices and r.ec
  // needs no check.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

int TextInteger(std::string_view text) {
  std::string s(text);
  TrimBlanks(s);
  int v = 0;
  return ParseInt(s, v) ? v : 0;
}

void RefuseZero(const std::string& quantity) {
  ShowNotice("Không tính được: " + quantity + " bằng 0. Hãy sửa số liệu rồi tính lại.");
}

void RefuseNegative(const std::string& quantity) {
  ShowNotice("Không tính được: " + quantity + " nhỏ hơn 0. Hãy sửa số liệu rồi tính lại.");
}

void RefuseOverflow() {
  ShowNotice("Không tính được: số liệu quá lớn, kết quả không phải là số. Hãy sửa số liệu rồi tính lại.");
}

bool NotNegative(double value, const std::string& field) {
  // NaN fails this comparison too and is refused.
  if (value >= 0) return true;
  RefuseNegative(field);
  return false;
}

std::string GridField(const GridCells& grid, int row, int col, const char* rowName) {
  const bool named = !grid.empty() && col >= 0 && static_cast<std::size_t>(col) < grid[0].size();
  // Without a header for the column the name falls back to its index, as in "cột 3 của tầng 2".
  return (named ? grid[0][col] : "cột " + std::to_string(col)) + " của " + rowName + " " + std::to_string(row);
}

bool WriteReportLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  if (WriteFileReplacing(path, text)) return true;
  ShowNotice("Không ghi được tệp tin " + path.string());
  return false;
}

}  // namespace zeb
