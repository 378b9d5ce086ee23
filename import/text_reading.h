#pragma once

// What the text-model readers have in common: filling the joint and element
// tables in steps of 500 with the progress texts, the grid lines that joints
// give, element geometry, and the message for a bad or cut-short file that
// names the file and the line.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/model.h"

namespace zeb {

// Joint, element and shell numbers and counts are 16-bit in the model files.
inline constexpr std::uint32_t kMaxModelNumber = 65535;
inline constexpr std::size_t kMaxTableCount = 65535;
// Station, load-case and combination counts are bytes.
inline constexpr int kMaxByteCount = 255;

// Empties the joint table, the three grid-line lists and MaxNodeNumber and
// gives the table room for 500 joints.
void BeginJointTable(Model& model);

// Appends a joint (growing the table by 500 when it is full, with the
// allocation text on progress line 2), raises MaxNodeNumber, shows
// "Đọc toạ độ nút <number>" and offers the coordinates to the grid lines.
// False, with nothing stored, when the table already holds 65535 joints.
bool StoreJoint(Model& model, const KNode& joint);

// Offers one coordinate to a grid-line list: a new line with an empty label
// when no line lies closer than 0.001.
void OfferGridLine(std::vector<Kluoi>& lines, float coordinate);

// Cuts the joint table to its count and shows "Tổng số nút: <count>".
void EndJointTable(Model& model);

// Empties the element table and gives it room for 500 elements.
void BeginElementTable(Model& model);

// Sets the straight length between the end joints (positions in Nodes) and
// the n station positions L (k - 1) / (n - 1); sizes Sections to n + 1.
void SetElementGeometry(const Model& model, Kpt& element, int stations);

// Appends an element (growing by 500 with the allocation text on progress
// line 3) and shows "Đọc phần tử thanh <number>". False when the table
// already holds 65535 elements.
bool StoreElement(Model& model, const Kpt& element);

// Cuts the element table to its count and shows "Tổng số thanh <count>".
void EndElementTable(Model& model);

// Shows the message for a value that cannot be read: the file, the line
// number and what was wrong.
void ReportBadLine(const std::filesystem::path& path, long line, std::string_view what);

// The whole text as a number / an integer (see ParseDouble, ParseInt);
// values are converted "without a test" where a reader says so: then a bad
// value counts as 0.
float NumberOrZero(std::string_view text);

// The message for a model file that cannot be opened:
// "Tệp tin <path> không thấy trên thư mục hiện hành...".
void ReportMissingModelFile(const std::filesystem::path& path);

}  // namespace zeb
