#include "import/text_reading.h"

#include <cmath>

#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"

namespace zeb {

namespace {

constexpr std::size_t kGrowStep = 500;
constexpr const char* kAllocatingText = "Đang cấp phát vùng nhớ. Xin vui lòng chờ. ";

// Room for one more entry in a table whose entry 0 is unused; the table grows
// by 500 entries at a time.
template <class T>
void MakeRoom(std::vector<T>& table, std::size_t count, int progressLine) {
  if (count + 1 < table.capacity()) return;
  Progress().SetLine(progressLine, kAllocatingText);
  table.reserve(table.capacity() + kGrowStep);
}

}  // namespace

void BeginJointTable(Model& model) {
  model.Nodes.clear();
  model.Nodes.shrink_to_fit();
  model.Nodes.reserve(kGrowStep + 1);
  model.Nodes.emplace_back();
  model.GridLinesX.assign(1, Kluoi{});
  model.GridLinesY.assign(1, Kluoi{});
  model.GridLinesZ.assign(1, Kluoi{});
  model.MaxNodeNumber = 0;
}

void OfferGridLine(std::vector<Kluoi>& lines, float coordinate) {
  if (lines.empty()) lines.emplace_back();
  for (std::size_t k = 1; k < lines.size(); ++k) {
    if (std::fabs(lines[k].Coordinate - coordinate) < 0.001f) return;
  }
  Kluoi line;
  line.Coordinate = coordinate;
  lines.push_back(line);
}

bool StoreJoint(Model& model, const KNode& joint) {
  if (model.Nodes.empty()) model.Nodes.emplace_back();
  const std::size_t count = model.Nodes.size() - 1;
  if (count >= kMaxTableCount) return false;
  MakeRoom(model.Nodes, count, 2);
  model.Nodes.push_back(joint);
  if (static_cast<std::int64_t>(joint.Number) > model.MaxNodeNumber) {
    model.MaxNodeNumber = static_cast<std::int32_t>(joint.Number);
  }
  Progress().SetLine(2, "Đọc toạ độ nút " + std::to_string(joint.Number));
  OfferGridLine(model.GridLinesX, joint.X);
  OfferGridLine(model.GridLinesY, joint.Y);
  OfferGridLine(model.GridLinesZ, joint.Z);
  return true;
}

void EndJointTable(Model& model) {
  if (model.Nodes.empty()) model.Nodes.emplace_back();
  model.Nodes.shrink_to_fit();
  Progress().SetLine(2, "Tổng số nút: " + std::to_string(model.Nodes.size() - 1));
}

void BeginElementTable(Model& model) {
  model.Elements.clear();
  model.Elements.shrink_to_fit();
  model.Elements.reserve(kGrowStep + 1);
  model.Elements.emplace_back();
}

void SetElementGeometry(const Model& model, Kpt& element, int stations) {
  const KNode& a = model.Nodes[element.JointI];
  const KNode& b = model.Nodes[element.JointJ];
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, dz = double(b.Z) - a.Z;
  element.Length = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  element.StationCount = static_cast<std::uint8_t>(stations);
  element.Positions.assign(stations + 1, 0.0f);
  element.Sections.resize(stations + 1);
  for (int k = 1; k <= stations; ++k) {
    element.Positions[k] =
        stations > 1 ? static_cast<float>(double(element.Length) * (k - 1) / (stations - 1)) : 0.0f;
  }
}

bool StoreElement(Model& model, const Kpt& element) {
  if (model.Elements.empty()) model.Elements.emplace_back();
  const std::size_t count = model.Elements.size() - 1;
  if (count >= kMaxTableCount) return false;
  MakeRoom(model.Elements, count, 3);
  model.Elements.push_back(element);
  Progress().SetLine(3, "Đọc phần tử thanh " + std::to_string(element.Number));
  return true;
}

void EndElementTable(Model& model) {
  if (model.Elements.empty()) model.Elements.emplace_back();
  model.Elements.shrink_to_fit();
  Progress().SetLine(3, "Tổng số thanh " + std::to_string(model.Elements.size() - 1));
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
  double value = 0;
  if (!ParseDouble(text, value) || !std::isfinite(value)) return 0.0f;
  if (std::fabs(value) > 3.4e38) return 0.0f;
  return static_cast<float>(value);
}

void ReportMissingModelFile(const std::filesystem::path& path) {
  ShowNotice("Tệp tin " + path.string() + " không thấy trên thư mục hiện hành...");
}

}  // namespace zeb
