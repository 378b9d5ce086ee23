/*
 * Builds the joint, element and shell tables of a model for text readers, each through a begin,
 * store and end step. The stores refuse a record once the table is full and otherwise report
 * progress. Joints must be stored before element geometry is set, since lengths come from the
 * coordinates in Nodes. Small helpers parse numbers, find joints and word the error notices.
 */
#include "import/text_reading.h"

#include <cmath>
#include <utility>

#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"

namespace zeb {

// MaxNodeNumber must restart at 0 because StoreJoint only ever raises it; an earlier model's
// larger number would otherwise survive.
void BeginJointTable(Model& model) {
  ClearNodesAndGridLines(model);
  StartTable(model.Nodes);
  model.MaxNodeNumber = 0;
}

bool StoreJoint(Model& model, const KNode& joint) {
  if (model.NodeCount() >= kMaxTableCount) return false;
  model.AppendNode(joint, 2);
  if (static_cast<std::int64_t>(joint.Number) > model.MaxNodeNumber) {
    model.MaxNodeNumber = joint.Number;
  }
  Progress().SetLine(2, "Đọc toạ độ nút " + std::to_string(joint.Number));
  OfferGridCoordinate(model.GridLinesX, joint.X);
  OfferGridCoordinate(model.GridLinesY, joint.Y);
  OfferGridCoordinate(model.GridLinesZ, joint.Z);
  return true;
}

void EndJointTable(Model& model) {
  // Records start at index 1, so even a table with no joints keeps its slot 0.
  if (model.Nodes.empty()) model.Nodes.resize(1);
  TrimTable(model.Nodes);
  Progress().SetLine(2, "Tổng số nút: " + std::to_string(model.NodeCount()));
}

void BeginElementTable(Model& model) {
  StartTable(model.Elements);
  model.InvalidateLookups();
}

// JointI and JointJ must already be positions in Nodes, not joint numbers. Slot 0 of Positions is
// unused and station 1 stays at 0: a 6 m element with 4 stations gets 0, 2, 4 and 6. With one
// station the loop never runs, so nothing divides by zero. More than 255 stations would wrap in
// StationCount.
void SetElementStations(const Model& model, Kpt& element, int stations) {
  const KNode& a = model.Nodes[element.JointI];
  const KNode& b = model.Nodes[element.JointJ];
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, dz = double(b.Z) - a.Z;
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  element.Length = static_cast<float>(length);
  element.StationCount = static_cast<std::uint8_t>(stations);
  element.Positions.assign(stations + 1, 0.0f);
  for (int k = 2; k <= stations; ++k) {
    element.Positions[k] = static_cast<float>(length * (k - 1) / (stations - 1));
  }
}

void SetElementGeometry(const Model& model, Kpt& element, int stations) {
  SetElementStations(model, element, stations);
  // This replaces all earlier sections, so call it before filling them in.
  element.Sections.assign(stations + 1, KSection{});
}

bool StoreElement(Model& model, Kpt&& element) {
  if (model.ElementCount() >= kMaxTableCount) return false;
  // Read before the move, as the element may be emptied by it.
  const std::uint32_t number = element.Number;
  model.AppendElement(std::move(element), 3);
  Progress().SetLine(3, "Đọc phần tử thanh " + std::to_string(number));
  return true;
}

void EndElementTable(Model& model) {
  if (model.Elements.empty()) model.Elements.resize(1);
  TrimTable(model.Elements);
  Progress().SetLine(3, "Tổng số thanh " + std::to_string(model.ElementCount()));
}

void BeginShellTable(Model& model) {
  StartTable(model.Shells);
  model.InvalidateLookups();
}

bool StoreShell(Model& model, KShell&& shell) {
  if (model.ShellCount() >= kMaxTableCount) return false;
  const std::uint32_t number = shell.Number;
  model.AppendShell(std::move(shell), 3);
  Progress().SetLine(3, "Đọc phần tử tấm " + std::to_string(number));
  return true;
}

void EndShellTable(Model& model) {
  if (model.Shells.empty()) model.Shells.resize(1);
  TrimTable(model.Shells);
  Progress().SetLine(3, "Tổng số tấm " + std::to_string(model.ShellCount()));
}

void ReportMissingModelFile(const std::filesystem::path& path) {
  ShowNotice("Tệp tin " + path.string() + " không thấy trên thư mục hiện hành...");
}

void ReportBadLine(const std::filesystem::path& path, long line, std::string_view what) {
  std::string text = "Lỗi đọc tệp tin " + path.string() + ", dòng " + std::to_string(line);
  if (!what.empty()) {
    text += ": ";
    text += what;
  }
  ShowNotice(text);
}

float NumberOrZero(std::string_view text) {
  float value = 0;
  return ParseSingle(text, value) ? value : 0.0f;
}

// The index is written even when the lookup fails, so use it only after a true result.
bool JointPosition(const Model& model, std::int64_t number, std::uint32_t& index) {
  const NodeLookup lookup = FindNodeIndex(model, number);
  index = static_cast<std::uint32_t>(lookup.index);
  return lookup.found;
}

bool ParseIntIn(std::string_view text, int lo, int hi, int& value) {
  return ParseInt(text, value) && value >= lo && value <= hi;
}

}  // namespace zeb
