#pragma once

// What the text-model readers have in common beyond the model's own table
// routines: storing a joint or an element with its progress text and limits,
// the grid lines that joints give, element geometry, and the messages for a
// missing model file and for a bad or cut-short file that name the file and
// the line.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/model.h"

namespace zeb {

// Joint, element and shell numbers and table counts are 16-bit in the
// analysis programs' files.
inline constexpr std::int64_t kMaxModelNumber = 65535;
inline constexpr std::size_t kMaxTableCount = 65535;
// Station, load-case and combination counts are bytes.
inline constexpr int kMaxByteCount = 255;

// Empties the joint table, the three grid-line lists and MaxNodeNumber and
// gives the table room for 500 joints.
void BeginJointTable(Model& model);

// Appends a joint (the table grows by 500 with the allocation text on
// progress line 2), raises MaxNodeNumber, shows "Đọc toạ độ nút <number>"
// and offers the coordinates to the grid lines. False, with nothing stored,
// when the table already holds 65535 joints.
bool StoreJoint(Model& model, const KNode& joint);

// Cuts the joint table to its count and shows "Tổng số nút: <count>".
void EndJointTable(Model& model);

// Empties the element table and gives it room for 500 elements.
void BeginElementTable(Model& model);

// Sets the straight length between the end joints (positions in Nodes),
// StationCount n and the station positions L (k - 1) / (n - 1).
void SetElementStations(const Model& model, Kpt& element, int stations);

// SetElementStations, and n + 1 empty sections.
void SetElementGeometry(const Model& model, Kpt& element, int stations);

// Appends an element (growing by 500 with the allocation text on progress
// line 3) and shows "Đọc phần tử thanh <number>". False when the table
// already holds 65535 elements. The element is moved into the table.
bool StoreElement(Model& model, Kpt&& element);

// Cuts the element table to its count and shows "Tổng số thanh <count>".
void EndElementTable(Model& model);

// Empties the shell table and gives it room for 500 shells.
void BeginShellTable(Model& model);

// Appends a shell (growing by 500 with the allocation text on progress line
// 3) and shows "Đọc phần tử tấm <number>". False when the table already
// holds 65535 shells.
bool StoreShell(Model& model, KShell&& shell);

// Cuts the shell table to its count and shows "Tổng số tấm <count>".
void EndShellTable(Model& model);

// "Tệp tin <path> không thấy trên thư mục hiện hành...".
void ReportMissingModelFile(const std::filesystem::path& path);

// "Lỗi đọc tệp tin <path>, dòng <line>: <what>".
void ReportBadLine(const std::filesystem::path& path, long line, std::string_view what);

// A number of a force listing, where values are taken without a test: a
// text that is not a number, or out of the single range, counts as 0.
float NumberOrZero(std::string_view text);

// The position in Nodes of the first joint with the number; false when no
// joint has it.
bool JointPosition(const Model& model, std::int64_t number, std::uint32_t& index);

// A whole integer within lo..hi.
bool ParseIntIn(std::string_view text, int lo, int hi, int& value);

}  // namespace zeb
