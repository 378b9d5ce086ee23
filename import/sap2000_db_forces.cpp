// The SAP2000 database readers that the combination calls one object at a
// time: frame forces (which also give each element its output stations),
// support reactions and shell forces.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/notice.h"
#include "import/db_reading.h"
#include "import/sap2000_db.h"
#include "import/tapered_sections.h"

namespace zeb {

namespace {

constexpr const char* kFrameForces = "Element Forces - Frames";
constexpr const char* kShellForces = "Element Forces - Area Shells";
constexpr const char* kReactions = "Joint Reactions";
// Output stations of one element whose forces are the same station when
// their positions differ by no more than this.
constexpr double kStationTolerance = 0.0001;
// The station count of an element is a byte.
constexpr int kMaxStations = 255;

int CaseCount(const Model& model) {
  int n = model.LoadCaseCount + model.CombinationCount;
  int listed = static_cast<int>(TableCount(model.LoadCaseNames));
  return n < listed ? n : listed;
}

// The first entry of the load-case list with this name; 0 when none (a
// modal or other case that the load-case reader passed over).
int FindCase(const Model& model, const std::string& name) {
  const int n = CaseCount(model);
  for (int c = 1; c <= n; ++c) {
    if (model.LoadCaseNames[c].Name == name) return c;
  }
  return 0;
}

float& VaryingDimension(KSection& s) { return s.Shape == kShapeRound ? s.OuterDiameter : s.Depth; }

template <std::size_t N>
bool ReadValues(const db::Table& table, const char* const (&columns)[N], std::array<float, 6>& values) {
  for (std::size_t i = 0; i < N; ++i) {
    double v = 0;
    if (!GetReal(table, columns[i], v)) return false;
    values[i] = static_cast<float>(v);
  }
  return true;
}

constexpr const char* kFrameColumns[] = {"V2", "M3", "P", "V3", "M2", "T"};
constexpr const char* kReactionColumns[] = {"F1", "F2", "F3", "M1", "M2", "M3"};
constexpr const char* kShellColumns[] = {"F11", "F22", "F12", "M11", "M22", "M12"};

// After the forces: the element takes the stations of the force table.
// Each takes the section its former stations give at its position, so a
// tapered member keeps its taper and a member of several segments each
// segment's section where it lies (SectionAtPosition). Former stations
// without their positions give station 1's section everywhere, the varying
// dimension interpolated along the length to the former last station's.
void GiveStations(Kpt& e, const ElementForceRecord& w) {
  const int former = e.StationCount;
  const Kpt& before = e;
  const std::vector<KSection> sections(before.Sections.begin(), before.Sections.end());
  const std::vector<float> positions(before.Positions.begin(), before.Positions.end());
  const bool placed = former >= 2 && static_cast<int>(sections.size()) > former &&
                      static_cast<int>(positions.size()) > former &&
                      std::is_sorted(positions.begin() + 1, positions.begin() + former + 1) &&
                      positions[static_cast<std::size_t>(former)] > positions[1];
  KSection first = sections.size() > 1 ? sections[1] : KSection{};
  const float v1 = VaryingDimension(first);
  float vn = v1;
  if (former >= 1 && static_cast<int>(sections.size()) > former) {
    KSection last = sections[static_cast<std::size_t>(former)];
    last.Shape = first.Shape;  // the same dimension as at station 1
    vn = VaryingDimension(last);
  }
  const int n = w.ForceStationCount;
  e.StationCount = static_cast<std::uint8_t>(n);
  e.Positions = w.StationPositions;
  e.Sections.assign(n + 1, KSection{});
  for (int k = 1; k <= n; ++k) {
    const float x = w.StationPositions[k];
    if (placed) {
      e.Sections[k] = SectionAtPosition(positions, sections, former, x);
      continue;
    }
    e.Sections[k] = first;
    VaryingDimension(e.Sections[k]) = e.Length > 0 ? v1 + (vn - v1) * x / e.Length : v1;
  }
}

}  // namespace

Sap2000DbResultReader::Sap2000DbResultReader(std::function<std::unique_ptr<db::Database>()> open)
    : open_(std::move(open)) {}

Sap2000DbResultReader::Sap2000DbResultReader(const std::filesystem::path& path)
    : open_([path] { return OpenModelDatabase(path); }) {}

Sap2000DbResultReader::~Sap2000DbResultReader() { Close(); }

bool Sap2000DbResultReader::Open(Kind kind, std::string_view table, const char* missingText) {
  Close();
  kind_ = kind;
  calls_ = 0;
  reportedStations_ = false;
  database_ = open_();
  if (!database_) return false;
  if (!database_->HasTable(table)) {
    ShowNotice(missingText);
    database_.reset();
    return false;
  }
  table_ = OpenDbTable(*database_, table);
  if (!table_) {
    database_.reset();
    return false;
  }
  table_->First();
  return true;
}

void Sap2000DbResultReader::Close() {
  if (table_) ReportPassedOver();
  table_.reset();
  database_.reset();
}

void Sap2000DbResultReader::ReportPassedOver() {
  if (passedOver_.empty()) return;
  const char* what = kind_ == Kind::Frames ? "phần tử thanh" : kind_ == Kind::Shells ? "phần tử tấm" : "nút";
  std::string list;
  for (std::size_t i = 0; i < passedOver_.size() && i < 20; ++i) list += (i ? ", " : "") + std::to_string(passedOver_[i]);
  if (passedOver_.size() > 20) list += ", ...";
  ShowNotice("Bảng " + table_->Name() + " có kết quả của " + std::to_string(passedOver_.size()) + " " + what +
             " không có trong sơ đồ (" + list + "); các kết quả này không được đọc.");
  passedOver_.clear();
}

bool Sap2000DbResultReader::ReadRowNumber(const char* column, std::uint32_t& number) {
  std::int64_t value = 0;
  if (!GetInteger(*table_, column, value)) return false;
  if (!ToObjectNumber(value, number)) {
    ShowNotice(BadValueText(*table_, column));
    return false;
  }
  return true;
}

void Sap2000DbResultReader::PassOver(const char* column, std::uint32_t number) {
  passedOver_.push_back(number);
  std::uint32_t next = 0;
  while (table_->Next()) {
    if (!ReadRowNumber(column, next)) {
      passedOver_.clear();
      Close();
      return;
    }
    if (next != number) return;
  }
}

bool Sap2000DbResultReader::ReadFrameForces(bool v9, std::uint8_t first, Model& model, std::uint32_t& elementIndex) {
  if (first == 1) {
    elementIndex = 0;
    return Open(Kind::Frames, kFrameForces,
                v9 ? "Chưa xuất dữ liệu Element Forces - Frames ra MDB."
                   : "Chưa xuất dữ l iẹu Element Forces - Frames ra MDB");
  }
  elementIndex = 0;
  if (!table_ || kind_ != Kind::Frames) return false;
  if (++calls_ > model.ElementCount()) {
    Close();
    return false;
  }
  // The next element that the model holds; rows of others are passed over.
  std::uint32_t number = 0;
  std::size_t index = 0;
  while (index == 0) {
    if (!table_ || table_->AtEnd() || !ReadRowNumber("Frame", number)) {
      Close();
      return false;
    }
    index = FindElementIndex(model, number);
    if (index == 0) PassOver("Frame", number);
  }

  ElementForceRecord& w = model.CombinationWork;
  const int cases = CaseCount(model);
  w.ForceElementLabel = std::to_string(number);
  // Every cell starts at zero, so that a case missing at a station never
  // shows the forces of the element read before.
  w.StationPositions.assign(1, 0.0f);
  w.ElementForceBuffer.assign(1, std::vector<ForceRow>(cases + 1, ForceRow{}));
  int stations = 0;
  for (; !table_->AtEnd(); table_->Next()) {
    std::uint32_t rowNumber = 0;
    if (!ReadRowNumber("Frame", rowNumber)) {
      Close();
      return false;
    }
    if (rowNumber != number) break;
    std::string outputCase;
    if (!GetText(*table_, "OutputCase", outputCase)) {
      Close();
      return false;
    }
    const int c = FindCase(model, outputCase);
    if (c == 0) continue;
    double station = 0;
    ForceRow values{};
    if (!GetReal(*table_, "Station", station) || !ReadValues(*table_, kFrameColumns, values)) {
      Close();
      return false;
    }
    // The rows of the first load case define the stations, in table order.
    if (c == 1) {
      if (stations < kMaxStations) {
        ++stations;
        w.StationPositions.push_back(static_cast<float>(station));
        w.ElementForceBuffer.emplace_back(cases + 1, ForceRow{});
      } else if (!reportedStations_) {
        ShowNotice("Phần tử " + std::to_string(number) + " có hơn 255 mặt cắt trong bảng " +
                   std::string(kFrameForces) + "; chỉ đọc 255 mặt cắt đầu tiên.");
        reportedStations_ = true;
      }
    }
    for (int k = 1; k <= stations; ++k) {
      if (std::fabs(static_cast<double>(w.StationPositions[k]) - station) <= kStationTolerance) {
        w.ElementForceBuffer[k][c] = values;
      }
    }
  }
  if (table_->AtEnd()) Close();

  Kpt& e = model.Elements[index];
  elementIndex = static_cast<std::uint32_t>(index);
  if (stations == 0) {
    // No row of the first load case: the element keeps its stations and
    // gets zero forces at them.
    w.ForceStationCount = e.StationCount;
    w.StationPositions = e.Positions;
    w.StationPositions.resize(e.StationCount + 1, 0.0f);
    w.ElementForceBuffer.assign(e.StationCount + 1, std::vector<ForceRow>(cases + 1, ForceRow{}));
    return true;
  }
  w.ForceStationCount = static_cast<std::uint8_t>(stations);
  GiveStations(e, w);
  return true;
}

bool Sap2000DbResultReader::ReadJointReactions(std::uint8_t first, Model& model, bool& endOfTable,
                                               std::uint32_t& jointIndex) {
  if (first == 1) {
    bool ok = Open(Kind::Reactions, kReactions, "Chưa xuất dữ liệu Joint Reactions ra MDB.");
    if (ok && CaseCount(model) > kMaxReactionLoadCases) {
      ShowNotice("Mô hình có " + std::to_string(CaseCount(model)) +
                 " trường hợp tải và tổ hợp; phản lực chỉ đọc được 30 trường hợp đầu tiên.");
    }
    return ok;
  }
  if (!table_ || kind_ != Kind::Reactions) {
    endOfTable = true;
    return false;
  }
  if (++calls_ > model.NodeCount()) {
    Close();
    endOfTable = true;
    return false;
  }
  std::uint32_t number = 0;
  std::size_t index = 0;
  while (index == 0) {
    if (!table_ || table_->AtEnd() || !ReadRowNumber("Joint", number)) {
      Close();
      endOfTable = true;
      return false;
    }
    NodeLookup found = FindNodeIndex(model, number);
    if (found.found) index = found.index;
    else PassOver("Joint", number);
  }
  JointReactionRecord& r = model.JointReactionBuffer;
  r.JointLabel = std::to_string(number);
  r.JointReactions.fill(ReactionRow{});
  for (; !table_->AtEnd(); table_->Next()) {
    std::uint32_t rowNumber = 0;
    if (!ReadRowNumber("Joint", rowNumber)) {
      Close();
      endOfTable = true;
      return false;
    }
    if (rowNumber != number) break;
    std::string outputCase;
    if (!GetText(*table_, "OutputCase", outputCase)) {
      Close();
      endOfTable = true;
      return false;
    }
    const int c = FindCase(model, outputCase);
    if (c == 0 || c > kMaxReactionLoadCases) continue;
    if (!ReadValues(*table_, kReactionColumns, r.JointReactions[c])) {
      Close();
      endOfTable = true;
      return false;
    }
  }
  endOfTable = table_->AtEnd();
  if (endOfTable) Close();
  jointIndex = static_cast<std::uint32_t>(index);
  return true;
}

bool Sap2000DbResultReader::ReadShellForces(std::uint8_t first, Model& model, std::uint32_t& shellIndex) {
  if (first == 1) {
    shellIndex = 0;
    bool ok = Open(Kind::Shells, kShellForces, "Chưa xuất dữ liệu Element Forces - Area Shells ra MDB.");
    if (ok && CaseCount(model) > kMaxShellLoadCases) {
      ShowNotice("Mô hình có " + std::to_string(CaseCount(model)) +
                 " trường hợp tải và tổ hợp; nội lực tấm chỉ đọc được 28 trường hợp đầu tiên.");
    }
    return ok;
  }
  if (!table_ || kind_ != Kind::Shells) return false;
  if (++calls_ > model.ShellCount()) {
    Close();
    return false;
  }
  std::uint32_t number = 0;
  std::size_t index = 0;
  while (index == 0) {
    if (!table_ || table_->AtEnd() || !ReadRowNumber("Area", number)) {
      Close();
      return false;
    }
    index = FindShellIndex(model, number);
    if (index == 0) PassOver("Area", number);
  }
  const KShell& shell = model.Shells[index];
  ShellForceRecord& b = model.ShellForceBuffer;
  b.ShellLabel = std::to_string(number);
  b.ShellCornerCount = shell.CornerCount;
  b.ShellCorners.fill(0);
  for (int k = 1; k <= shell.CornerCount && k <= 4; ++k) b.ShellCorners[k] = model.Nodes[shell.Corners[k]].Number;
  for (auto& corner : b.ShellForces) corner.fill(ShellComponents{});
  for (; !table_->AtEnd(); table_->Next()) {
    std::uint32_t rowNumber = 0;
    if (!ReadRowNumber("Area", rowNumber)) {
      Close();
      return false;
    }
    if (rowNumber != number) break;
    double joint = 0;
    std::string outputCase;
    if (!GetReal(*table_, "Joint", joint) || !GetText(*table_, "OutputCase", outputCase)) {
      Close();
      return false;
    }
    int corner = 0;
    for (int k = 1; k <= b.ShellCornerCount; ++k) {
      if (static_cast<double>(b.ShellCorners[k]) == joint) {
        corner = k;
        break;
      }
    }
    const int c = FindCase(model, outputCase);
    if (corner == 0 || c == 0 || c > kMaxShellLoadCases) continue;
    std::array<float, 6> values{};
    if (!ReadValues(*table_, kShellColumns, values)) {
      Close();
      return false;
    }
    for (int i = 0; i < 6; ++i) b.ShellForces[corner][c][i] = values[i];
  }
  if (table_->AtEnd()) Close();
  shellIndex = static_cast<std::uint32_t>(index);
  return true;
}

bool ReadSap2000V8FrameForces(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                              std::uint32_t& elementIndex) {
  return reader.ReadFrameForces(false, first, model, elementIndex);
}

bool ReadSap2000V9FrameForces(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                              std::uint32_t& elementIndex) {
  return reader.ReadFrameForces(true, first, model, elementIndex);
}

bool ReadSap2000V8ShellForces(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                              std::uint32_t& shellIndex) {
  return reader.ReadShellForces(first, model, shellIndex);
}

bool ReadSap2000V9ShellForces(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                              std::uint32_t& shellIndex) {
  return reader.ReadShellForces(first, model, shellIndex);
}

bool ReadSap2000DbJointReactions(Sap2000DbResultReader& reader, std::uint8_t first, Model& model,
                                 bool& endOfTable, std::uint32_t& jointIndex) {
  return reader.ReadJointReactions(first, model, endOfTable, jointIndex);
}

}  // namespace zeb
