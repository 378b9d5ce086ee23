// The SAP2000 database readers that the combination calls one object at a
// time: frame forces (which also give each element its output stations),
// support reactions and shell forces.

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/notice.h"
#include "core/text.h"
#include "import/case_extremes.h"
#include "import/db_reading.h"
#include "import/information.h"
#include "import/sap2000_db.h"
#include "import/station_forces.h"
#include "import/tapered_sections.h"

namespace zeb {

namespace {

constexpr const char* kFrameForces = "Element Forces - Frames";
constexpr const char* kShellForces = "Element Forces - Area Shells";
constexpr const char* kReactions = "Joint Reactions";
// Output stations of one element whose forces are the same station when
// their positions differ by no more than this.
constexpr double kStationTolerance = 0.0001;

int CaseCount(const Model& model) {
  int n = model.LoadCaseCount + model.CombinationCount;
  int listed = static_cast<int>(TableCount(model.LoadCaseNames));
  return n < listed ? n : listed;
}

// The cases the case tables name that give no forces (modal, buckling):
// their result rows are passed over without a word. Any other name a result
// row gives is told, a static case too (linear or not) that the model's list
// lacks, and a case of a type this program does not know: its forces are
// loads the design must hold.
std::set<std::string> CasesNotCombined(db::Database& database) {
  std::set<std::string> names;
  const std::string caseTable = AnalysisCaseTableOf(database);
  if (!database.HasTable(caseTable)) return names;
  if (auto table = OpenDbTable(database, caseTable)) {
    if (table->ColumnPosition("Type") < 0) return names;
    for (table->First(); !table->AtEnd(); table->Next()) {
      if (AnalysisCaseUseOf(table->Text("Type").value_or("")) != AnalysisCaseUse::NoForces) continue;
      names.insert(table->Text("Case").value_or(""));
    }
  }
  return names;
}

// The response spectra the case table names: only they act with either
// sign (a V8 database's are found on their rows' CaseType as they are read).
std::set<std::string> SpectrumCasesOf(db::Database& database) {
  std::set<std::string> names;
  const std::string caseTable = AnalysisCaseTableOf(database);
  if (!database.HasTable(caseTable)) return names;
  if (auto table = OpenDbTable(database, caseTable)) {
    if (table->ColumnPosition("Type") < 0) return names;
    for (table->First(); !table->AtEnd(); table->Next()) {
      if (table->Text("Type").value_or("") == kSpectrumCaseType) names.insert(table->Text("Case").value_or(""));
    }
  }
  return names;
}

// The entries a row fills, from its OutputCase and, where the table has one,
// its StepType; a name the list lacks is noted unless the case tables name it.
// A case of two extremes whose rows name another step ("Step", a time
// history exported step by step) has no Max and Min rows to read: its rows
// are noted in stepwise (with their step word) and not read, never taken as
// the extremes in the order they come.
RowCases RowCasesOf(const Model& model, const db::Table& table, const std::string& outputCase,
                    const std::set<std::string>& notCombined, UnmatchedCases& unmatched,
                    std::set<std::string>& spectra, std::set<std::string>& stepwise, std::string& stepWord) {
  const std::string stepText = TrimmedUpper(table.Text("StepType").value_or(""));
  const CaseStep step = StepOf(stepText);
  if (table.Text("CaseType").value_or("") == kSpectrumCaseType) spectra.insert(outputCase);
  const RowCases found = FindRowCases(model, outputCase, step);
  if (found.second != 0 && step == CaseStep::None && !stepText.empty()) {
    stepwise.insert(outputCase);
    stepWord = table.Text("StepType").value_or("");
    TrimBlanks(stepWord);
    return RowCases{};
  }
  // A V8 database has no case table; its rows name their case's type.
  if (found.first == 0 && !notCombined.count(outputCase) &&
      AnalysisCaseUseOf(table.Text("CaseType").value_or("")) != AnalysisCaseUse::NoForces) {
    unmatched.Add(outputCase);
  }
  return found;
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
  notCombined_ = CasesNotCombined(*database_);
  spectra_ = SpectrumCasesOf(*database_);
  return true;
}

void Sap2000DbResultReader::Close() {
  if (table_) {
    ReportPassedOver();
    unmatched_.Tell(table_->Name());
    if (!stepwise_.empty()) {
      ShowNotice("Bảng " + table_->Name() + " ghi trường hợp tải " +
                 LabelList(std::vector<std::string>(stepwise_.begin(), stepwise_.end())) +
                 " theo từng bước (StepType \"" + stepWord_ +
                 "\"), không có dòng Max và Min; các dòng này không được đọc. Hãy xuất lại kết quả của các trường hợp "
                 "này dưới dạng bao (Envelopes).");
      stepwise_.clear();
    }
  }
  table_.reset();
  database_.reset();
}

void Sap2000DbResultReader::ReportPassedOver() {
  if (passedOver_.empty()) return;
  const char* what = kind_ == Kind::Frames ? "phần tử thanh" : kind_ == Kind::Shells ? "phần tử tấm" : "nút";
  std::vector<std::string> labels;
  for (std::uint32_t n : passedOver_) labels.push_back(std::to_string(n));
  ShowNotice("Bảng " + table_->Name() + " có kết quả của " + std::to_string(passedOver_.size()) + " " + what +
             " không có trong sơ đồ (" + LabelList(labels) + "); các kết quả này không được đọc.");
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

bool Sap2000DbResultReader::GatherFrameRows(Model& model) {
  const int cases = CaseCount(model);
  std::unordered_map<std::size_t, std::size_t> slotOf;  // element index -> position in frames_
  std::unordered_set<std::uint32_t> unknown;
  std::vector<std::vector<StationRow>> rows;
  std::uint32_t lastNumber = 0;
  std::size_t lastIndex = 0;
  bool haveLast = false;
  for (; !table_->AtEnd(); table_->Next()) {
    std::uint32_t number = 0;
    if (!ReadRowNumber("Frame", number)) return false;
    if (!haveLast || number != lastNumber) {
      lastNumber = number;
      lastIndex = FindElementIndex(model, number);
      haveLast = true;
    }
    if (lastIndex == 0) {
      if (unknown.insert(number).second) passedOver_.push_back(number);
      continue;
    }
    std::string outputCase;
    if (!GetText(*table_, "OutputCase", outputCase)) return false;
    const RowCases found = RowCasesOf(model, *table_, outputCase, notCombined_, unmatched_, spectra_, stepwise_, stepWord_);
    if (found.first == 0) continue;
    StationRow row;
    row.LoadCase = found.first;
    row.SecondCase = found.second;
    if (!GetReal(*table_, "Station", row.Position) || !ReadValues(*table_, kFrameColumns, row.Values)) return false;
    auto [slot, added] = slotOf.try_emplace(lastIndex, frames_.size());
    if (added) {
      frames_.push_back(GatheredElement{lastIndex, number, {}});
      rows.emplace_back();
    }
    rows[slot->second].push_back(row);
  }
  // Only a spectrum's missing extreme is its other one negated: an
  // envelope's or a time history's is missing, and told below.
  const std::vector<int> other = SignedOtherExtremes(model, spectra_);
  std::vector<std::string> tooMany, gaps, labels;
  std::vector<std::vector<bool>> hasCase;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    frames_[i].Forces = GatherStationForces(rows[i], cases, kStationTolerance, true, other);
    const std::string label = std::to_string(frames_[i].Number);
    if (frames_[i].Forces.TooManyStations) tooMany.push_back(label);
    if (frames_[i].Forces.MissingCells > 0) gaps.push_back(label);
    labels.push_back("phần tử " + label);
    hasCase.push_back(frames_[i].Forces.HasCase);
  }
  // A case with no row at all on an element the table gives other cases
  // for (or an extreme whose other one it gives) is named with the element.
  TellMissingRows(model, kFrameForces, labels, hasCase, OtherExtremes(model));
  if (!tooMany.empty()) {
    ShowNotice("Phần tử " + tooMany.front() + " có hơn 255 mặt cắt trong bảng " + std::string(kFrameForces) +
               "; chỉ đọc 255 mặt cắt đầu tiên.");
  }
  if (!gaps.empty()) {
    ShowNotice("Bảng " + std::string(kFrameForces) + ": " + std::to_string(gaps.size()) +
               " phần tử thanh thiếu kết quả của một trường hợp tải tại một số mặt cắt (" + LabelList(gaps) +
               "); các giá trị thiếu được lấy bằng 0.");
  }
  return true;
}

bool Sap2000DbResultReader::ReadFrameForces(bool v9, std::uint8_t first, Model& model, std::uint32_t& elementIndex) {
  elementIndex = 0;
  if (first == 1) {
    frames_.clear();
    next_ = 0;
    gathered_ = false;
    return Open(Kind::Frames, kFrameForces,
                v9 ? "Chưa xuất dữ liệu Element Forces - Frames ra MDB."
                   : "Chưa xuất dữ l iẹu Element Forces - Frames ra MDB");
  }
  if (kind_ != Kind::Frames) return false;
  // The whole table is read at the first element: a table listed by load
  // case or by station holds an element's rows apart.
  if (!gathered_) {
    gathered_ = true;
    if (!table_) return false;
    if (!GatherFrameRows(model)) frames_.clear();  // the bad value was told; nothing is combined
    Close();
  }
  if (next_ >= frames_.size() || ++calls_ > model.ElementCount()) return false;
  const GatheredElement& g = frames_[next_++];
  const StationForces& f = g.Forces;
  const int n = f.StationCount();
  ElementForceRecord& w = model.CombinationWork;
  w.ForceElementLabel = std::to_string(g.Number);
  w.ForceStationCount = static_cast<std::uint8_t>(n);
  w.StationPositions.assign(n + 1, 0.0f);
  for (int k = 1; k <= n; ++k) w.StationPositions[k] = static_cast<float>(f.Positions[k]);
  w.ElementForceBuffer = f.Forces;
  GiveStations(model.Elements[g.Index], w);
  elementIndex = static_cast<std::uint32_t>(g.Index);
  return true;
}

bool Sap2000DbResultReader::GatherReactionRows(Model& model) {
  std::unordered_map<std::size_t, std::size_t> slotOf;  // joint index -> position in joints_
  std::unordered_set<std::uint32_t> unknown, twice;
  std::set<std::pair<std::size_t, int>> filled;  // (position in joints_, case)
  std::vector<std::string> twiceLabels;
  std::vector<std::vector<bool>> rowFilled;  // [position in joints_][case]
  for (; !table_->AtEnd(); table_->Next()) {
    std::uint32_t number = 0;
    if (!ReadRowNumber("Joint", number)) return false;
    const NodeLookup found = FindNodeIndex(model, number);
    if (!found.found) {
      if (unknown.insert(number).second) passedOver_.push_back(number);
      continue;
    }
    auto [slot, added] = slotOf.try_emplace(found.index, joints_.size());
    if (added) {
      GatheredJoint joint;
      joint.Index = found.index;
      joint.Number = number;
      joint.Rows.fill(ReactionRow{});
      joints_.push_back(joint);
      rowFilled.emplace_back(kMaxReactionLoadCases + 1, false);
    }
    std::string outputCase;
    if (!GetText(*table_, "OutputCase", outputCase)) return false;
    const RowCases rowCases = RowCasesOf(model, *table_, outputCase, notCombined_, unmatched_, spectra_, stepwise_, stepWord_);
    // A split case written without its step: its second row is its other
    // extreme.
    const int c = rowCases.second != 0 && rowCases.first <= kMaxReactionLoadCases &&
                          rowFilled[slot->second][rowCases.first]
                      ? rowCases.second
                      : rowCases.first;
    if (c == 0 || c > kMaxReactionLoadCases) continue;
    rowFilled[slot->second][c] = true;
    // A case written twice for a joint (an envelope's Max and Min rows)
    // has one cell: the later row stays, and the joint is told.
    if (!filled.insert({slot->second, c}).second && twice.insert(number).second) {
      twiceLabels.push_back(std::to_string(number));
    }
    if (!ReadValues(*table_, kReactionColumns, joints_[slot->second].Rows[c])) return false;
  }
  const std::vector<int> other = SignedOtherExtremes(model, spectra_);
  for (std::size_t j = 0; j < joints_.size(); ++j) CompleteOtherExtremes(joints_[j].Rows, rowFilled[j], other);
  std::vector<std::string> labels;
  for (const GatheredJoint& j : joints_) labels.push_back("nút " + std::to_string(j.Number));
  TellMissingRows(model, kReactions, labels, rowFilled, OtherExtremes(model));
  if (!twiceLabels.empty()) {
    ShowNotice("Bảng " + std::string(kReactions) + " có " + std::to_string(twiceLabels.size()) +
               " nút với hơn một dòng kết quả của cùng một trường hợp tải (" + LabelList(twiceLabels) +
               "); chỉ dòng sau cùng được đọc.");
  }
  return true;
}

bool Sap2000DbResultReader::ReadJointReactions(std::uint8_t first, Model& model, bool& endOfTable,
                                               std::uint32_t& jointIndex) {
  if (first == 1) {
    joints_.clear();
    next_ = 0;
    gathered_ = false;
    bool ok = Open(Kind::Reactions, kReactions, "Chưa xuất dữ liệu Joint Reactions ra MDB.");
    if (ok && CaseCount(model) > kMaxReactionLoadCases) {
      ShowNotice("Mô hình có " + std::to_string(CaseCount(model)) +
                 " trường hợp tải và tổ hợp; phản lực chỉ đọc được 30 trường hợp đầu tiên.");
    }
    return ok;
  }
  endOfTable = true;
  if (kind_ != Kind::Reactions) return false;
  // The whole table is read at the first joint: a table listed case by case
  // holds a support's rows apart, and each support is one foundation.
  if (!gathered_) {
    gathered_ = true;
    if (!table_) return false;
    if (!GatherReactionRows(model)) joints_.clear();  // the bad value was told; nothing is combined
    Close();
  }
  if (next_ >= joints_.size() || ++calls_ > model.NodeCount()) return false;
  const GatheredJoint& g = joints_[next_++];
  JointReactionRecord& r = model.JointReactionBuffer;
  r.JointLabel = std::to_string(g.Number);
  r.JointReactions = g.Rows;
  jointIndex = static_cast<std::uint32_t>(g.Index);
  endOfTable = next_ >= joints_.size();
  return true;
}

bool Sap2000DbResultReader::GatherShellRows(Model& model) {
  std::unordered_map<std::size_t, std::size_t> slotOf;  // shell index -> position in shells_
  std::unordered_set<std::uint32_t> unknown, twice;
  std::vector<std::string> twiceLabels;
  using Filled = std::array<std::array<bool, kMaxShellLoadCases + 1>, 5>;  // [corner][case]
  std::vector<Filled> cellFilled;
  for (; !table_->AtEnd(); table_->Next()) {
    std::uint32_t number = 0;
    if (!ReadRowNumber("Area", number)) return false;
    const std::size_t index = FindShellIndex(model, number);
    if (index == 0) {
      if (unknown.insert(number).second) passedOver_.push_back(number);
      continue;
    }
    auto [slot, added] = slotOf.try_emplace(index, shells_.size());
    if (added) {
      shells_.push_back(GatheredShell{index, number, {}});
      for (auto& corner : shells_.back().Forces) corner.fill(ShellComponents{});
      cellFilled.emplace_back();
    }
    double joint = 0;
    std::string outputCase;
    if (!GetReal(*table_, "Joint", joint) || !GetText(*table_, "OutputCase", outputCase)) return false;
    const KShell& shell = model.Shells[index];
    int corner = 0;
    for (int k = 1; k <= shell.CornerCount && k <= 4; ++k) {
      if (static_cast<double>(model.Nodes[shell.Corners[k]].Number) == joint) {
        corner = k;
        break;
      }
    }
    const RowCases found = RowCasesOf(model, *table_, outputCase, notCombined_, unmatched_, spectra_, stepwise_, stepWord_);
    Filled& filled = cellFilled[slot->second];
    // A split case written without its step: its second row at a corner is
    // its other extreme.
    const int c = found.second != 0 && corner != 0 && found.first <= kMaxShellLoadCases &&
                          filled[corner][found.first]
                      ? found.second
                      : found.first;
    if (corner == 0 || c == 0 || c > kMaxShellLoadCases) continue;
    // A case written twice at one corner has one cell: the later row stays,
    // and the shell is told.
    if (filled[corner][c] && twice.insert(number).second) twiceLabels.push_back(std::to_string(number));
    filled[corner][c] = true;
    std::array<float, 6> values{};
    if (!ReadValues(*table_, kShellColumns, values)) return false;
    for (int i = 0; i < 6; ++i) shells_[slot->second].Forces[corner][c][i] = values[i];
  }
  // Only a spectrum's missing extreme is its other one negated: an
  // envelope's or a time history's is missing, and told with a case missing
  // at a corner of a shell the table gives it for elsewhere.
  const std::vector<int> other = SignedOtherExtremes(model, spectra_);
  std::vector<std::string> labels;
  std::vector<std::vector<bool>> everyCorner;
  // A case written at some corner of some shell, though at every corner of
  // none, is told by shell as a case missing at one corner is.
  std::vector<bool> anyCorner(kMaxShellLoadCases + 1, false);
  for (std::size_t s = 0; s < shells_.size(); ++s) {
    for (int k = 1; k <= 4; ++k) CompleteOtherExtremes(shells_[s].Forces[k], cellFilled[s][k], other);
    for (int k = 1; k <= 4; ++k)
      for (int c = 1; c <= kMaxShellLoadCases; ++c) anyCorner[c] = anyCorner[c] || cellFilled[s][k][c];
    labels.push_back("tấm " + std::to_string(shells_[s].Number));
    const int corners = std::min<int>(model.Shells[shells_[s].Index].CornerCount, 4);
    std::vector<bool> at(kMaxShellLoadCases + 1, corners > 0);
    for (int k = 1; k <= corners; ++k) {
      for (int c = 1; c <= kMaxShellLoadCases; ++c) at[c] = at[c] && cellFilled[s][k][c];
    }
    everyCorner.push_back(std::move(at));
  }
  TellMissingRows(model, kShellForces, labels, everyCorner, OtherExtremes(model), anyCorner);
  if (!twiceLabels.empty()) {
    ShowNotice("Bảng " + std::string(kShellForces) + " có " + std::to_string(twiceLabels.size()) +
               " phần tử tấm với hơn một dòng kết quả của cùng một trường hợp tải tại một nút (" +
               LabelList(twiceLabels) + "); chỉ dòng sau cùng được đọc.");
  }
  return true;
}

bool Sap2000DbResultReader::ReadShellForces(std::uint8_t first, Model& model, std::uint32_t& shellIndex) {
  if (first == 1) {
    shellIndex = 0;
    shells_.clear();
    next_ = 0;
    gathered_ = false;
    bool ok = Open(Kind::Shells, kShellForces, "Chưa xuất dữ liệu Element Forces - Area Shells ra MDB.");
    if (ok && CaseCount(model) > kMaxShellLoadCases) {
      ShowNotice("Mô hình có " + std::to_string(CaseCount(model)) +
                 " trường hợp tải và tổ hợp; nội lực tấm chỉ đọc được 28 trường hợp đầu tiên.");
    }
    return ok;
  }
  if (kind_ != Kind::Shells) return false;
  // The whole table is read at the first shell: a table listed by load case
  // or by joint holds a shell's rows apart.
  if (!gathered_) {
    gathered_ = true;
    if (!table_) return false;
    if (!GatherShellRows(model)) shells_.clear();  // the bad value was told; nothing is combined
    Close();
  }
  if (next_ >= shells_.size() || ++calls_ > model.ShellCount()) return false;
  const GatheredShell& g = shells_[next_++];
  const KShell& shell = model.Shells[g.Index];
  ShellForceRecord& b = model.ShellForceBuffer;
  b.ShellLabel = std::to_string(g.Number);
  b.ShellCornerCount = shell.CornerCount;
  b.ShellCorners.fill(0);
  for (int k = 1; k <= shell.CornerCount && k <= 4; ++k) b.ShellCorners[k] = model.Nodes[shell.Corners[k]].Number;
  b.ShellForces = g.Forces;
  shellIndex = static_cast<std::uint32_t>(g.Index);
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
