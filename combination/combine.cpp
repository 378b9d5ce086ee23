#include "combination/combine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "combination/load_groups.h"
#include "combination/report_file.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/sap_output_landmarks.h"
#include "core/text.h"
#include "import/etabs_db.h"
#include "import/force_file.h"
#include "import/sap2000_db.h"
#include "import/sap2000_text_output.h"
#include "import/sap90.h"
#include "import/staad_output.h"

namespace zeb {
namespace {

constexpr const char* kCannotOpen = "Không mở được tệp tin: ";
constexpr const char* kCaption = "ZEB - Tổ hợp nội lực theo TCVN2737-95";
constexpr const char* kBarLine = "Tổ hợp nội lực và ghi kết quả tính toán phần tử thanh ";
constexpr const char* kPlateLine = "Tổ hợp nội lực và ghi kết quả tính toán phần tử tấm ";
constexpr int kPlateExtremeCount = 2 * kShellComponentCount;

// The storey-table reader keeps every element's forces in memory.
bool ReadStoredForces(Model& model, std::uint32_t elementIndex) {
  ReadEtabsElementForces(model, elementIndex);
  return true;
}

StoreyModelForceReader& StoreyReader() {
  static StoreyModelForceReader reader = ReadStoredForces;
  return reader;
}

struct Run {
  Model& model;
  ReportFile bar, longTerm, plate, plateLongTerm;
  int counter = 0;
  int combined = 0;  // elements and shells combined
  bool withShells = false;  // the shells share the progress bar
  bool ok = true;
  // A plane or truss reading combines Q22, M33 and N only: the elements
  // whose output holds Q33 or M22 as well, with the largest of them, and the
  // largest force of any element read.
  std::vector<std::pair<std::uint32_t, double>> outOfPlane{};
  double largestForce = 0;

  void NoteOutOfPlaneForces(const Kpt& element, const ElementForceRecord& w, std::size_t stations) {
    double out = 0;
    for (std::size_t s = 1; s <= stations; ++s) {
      for (const ForceRow& row : w.ElementForceBuffer[s]) {
        out = std::max({out, double(std::fabs(row[kQ33])), double(std::fabs(row[kM22]))});
        for (float v : row) largestForce = std::max(largestForce, double(std::fabs(v)));
      }
    }
    if (out > 0) outOfPlane.emplace_back(element.Number, out);
  }

  void CombineElement(std::uint32_t index) {
    if (index == 0 || index > model.ElementCount()) return;
    Kpt& element = model.Elements[index];
    if (element.Selected == 0 && !model.CombineAllElements) return;
    ElementForceRecord& w = model.CombinationWork;
    const bool textSource = model.SourceProgram == kSourceSap90 || model.SourceProgram == kSourceStaad;
    if (textSource) w.ForceStationCount = element.StationCount;
    // Never past what the reader delivered.
    std::size_t n = w.ForceStationCount;
    n = std::min(n, w.ElementForceBuffer.empty() ? 0 : w.ElementForceBuffer.size() - 1);
    n = std::min(n, w.StationPositions.empty() ? 0 : w.StationPositions.size() - 1);
    w.ForceStationCount = static_cast<std::uint8_t>(n);

    std::string line = kBarLine + w.ForceElementLabel;
    if (model.SourceProgram == kSourceEtabs) {
      line = kBarLine + w.ForcePartLabel + " thuộc tầng " + w.ForceStoreyName;
    }
    Progress().SetLine(3, line);
    ++counter;
    ++combined;
    const double span = withShells ? 40.0 : 70.0;
    Progress().SetPosition(20 + static_cast<int>(std::lround(span / double(model.ElementCount()) * counter)));

    if (ComponentCountOf(model.ProblemKind) < 6) NoteOutOfPlaneForces(element, w, n);
    CombineStationForces(model);
    bar.Write([this](std::string& text) { BarElementRows(model, text); });
    longTerm.Write([this](std::string& text) { LongTermElementRows(model, text); });

    const int components = ComponentCountOf(model.ProblemKind);
    const int columns = model.CombinedColumnCount != 0 ? std::min<int>(model.CombinedColumnCount, 12) : 2 * components;
    element.LongTermForces.assign(n + 1, ForceRow{});
    // After the rows of the extremes, the sign rows of the root-sum groups
    // (the same number at every station): a column reads them all.
    element.CombinedForces.assign(n + 1, {});
    const bool staad = model.SourceProgram == kSourceStaad;
    for (std::size_t s = 1; s <= n; ++s) {
      const std::vector<ForceRow>& signRows = w.StationRootRows[s];
      element.CombinedForces[s].assign(static_cast<std::size_t>(columns) + 1 + signRows.size(), ForceRow{});
      // The end forces of a STAAD member are stored with the sign of the
      // design convention: all but the last station change sign. A changed
      // sign turns the row of a component's largest value into that of its
      // smallest, so the two rows of each pair change places too.
      const bool negated = staad && (s < n || n == 1);
      const float sign = negated ? -1.0f : 1.0f;
      for (int e = 1; e <= columns; ++e) {
        int from = e;
        if (negated) from = e % 2 == 1 ? (e < columns ? e + 1 : e) : e - 1;
        for (int k = 0; k < components; ++k) {
          element.CombinedForces[s][static_cast<std::size_t>(e)][static_cast<std::size_t>(k)] =
              sign * w.StationCombined[s][static_cast<std::size_t>(from)][static_cast<std::size_t>(k)];
        }
      }
      // A changed sign turns each sign row into another of the same group's.
      for (std::size_t r = 0; r < signRows.size(); ++r)
        for (int k = 0; k < components; ++k)
          element.CombinedForces[s][static_cast<std::size_t>(columns) + 1 + r][static_cast<std::size_t>(k)] =
              sign * signRows[r][static_cast<std::size_t>(k)];
      for (int k = 0; k < components; ++k) {
        element.LongTermForces[s][static_cast<std::size_t>(k)] = sign * w.StationLongTerm[s][static_cast<std::size_t>(k)];
      }
    }
  }

  void CombineShell(std::uint32_t index) {
    if (index == 0 || index > model.ShellCount()) return;
    KShell& shell = model.Shells[index];
    if (shell.Selected == 0 && !model.CombineAllElements) return;
    ShellForceRecord& b = model.ShellForceBuffer;
    Progress().SetLine(3, kPlateLine + b.ShellLabel);
    ++counter;
    ++combined;
    Progress().SetPosition(60 + static_cast<int>(std::lround(30.0 / double(model.ShellCount()) * counter)));
    CombineShellForces(model);
    plate.Write(PlateElementRows(model));
    plateLongTerm.Write(PlateLongTermRows(model));
    const int corners = std::min<int>(shell.CornerCount, 4);
    shell.CombinedForces.assign(5, std::vector<ShellComponents>(kPlateExtremeCount + 1, ShellComponents{}));
    for (int p = 1; p <= corners; ++p) {
      for (int e = 1; e <= kPlateExtremeCount; ++e) {
        shell.CombinedForces[static_cast<std::size_t>(p)][static_cast<std::size_t>(e)] =
            b.ShellRows[static_cast<std::size_t>(p)][static_cast<std::size_t>(e)];
      }
      shell.LongTermForces[static_cast<std::size_t>(p)] = b.ShellLongTerm[static_cast<std::size_t>(p)];
    }
  }

  void StartShells() {
    Progress().SetLine(3, "Tổ hợp nội lực và ghi kết quả tính toán phần tử tấm - Xin vui lòng chờ ");
    counter = 0;
  }

  // The element (and shell) loops of each source program.
  void ReadAndCombine(ForceFile& file) {
    switch (model.SourceProgram) {
      case kSourceSap90:
        while (ReadSap90ElementForces(model, file)) CombineElement(ElementOfLabel());
        break;
      case kSourceStaad: {
        StaadForceOutput output;
        OpenStaadForceOutput(model, file, output);
        while (!output.StaadNoMemberForces && ReadStaadMemberForces(model, output)) {
          CombineElement(ElementOfLabel());
        }
        // A member whose lines could not be read has been told.
        if (output.Faulted) ok = false;
        CloseStaadForceFiles(output);
        break;
      }
      case kSourceSap2000Text:
        if (IsOutLayoutPath(model.AnalysisDataPath)) {
          withShells = model.ReadShellsSwitch;
          if (model.ReadFramesSwitch) {
            for (ForceReadResult r; (r = ReadSap2000OutFrameForces(model, file)).found;) CombineElement(r.index);
          }
          if (model.ReadShellsSwitch && !file.Faulted()) {
            StartShells();
            file.Rewind();
            for (ForceReadResult r; (r = ReadSap2000OutShellForces(model, file)).found;) CombineShell(r.index);
          }
        } else if (file.SeekLineWithKey(sap_out::kFrameForcesBanner)) {
          for (ForceReadResult r; (r = ReadSap2000TxtFrameForces(model, file)).found;) CombineElement(r.index);
        }
        break;
      case kSourceSap2000V8:
      case kSourceSap2000V9: {
        const bool v9 = model.SourceProgram == kSourceSap2000V9;
        withShells = model.ReadShellsSwitch;
        Sap2000DbResultReader reader{std::filesystem::path(model.AnalysisDataPath)};
        std::uint32_t index = 0;
        if (model.ReadFramesSwitch) {
          // A table that was not exported has been told by the reader; the
          // elements then keep no forces of this run.
          if (!reader.ReadFrameForces(v9, 1, model, index)) ok = false;
          else
            while (reader.ReadFrameForces(v9, 0, model, index)) CombineElement(index);
        }
        if (model.ReadShellsSwitch) {
          StartShells();
          if (!reader.ReadShellForces(1, model, index)) ok = false;
          else
            while (reader.ReadShellForces(0, model, index)) CombineShell(index);
        }
        break;
      }
      case kSourceEtabs: {
        const StoreyModelForceReader& read = StoreyReader();
        if (!read) {
          ShowNotice("Không mở được tệp tin số liệu.");
          ok = false;
          break;
        }
        for (std::uint32_t i = 1; i <= model.ElementCount(); ++i) {
          if (read(model, i)) CombineElement(i);
        }
        break;
      }
      default:
        break;  // QIX and unknown sources deliver no forces
    }
  }

  std::uint32_t ElementOfLabel() const {
    std::string label = model.CombinationWork.ForceElementLabel;
    TrimBlanks(label);
    char* end = nullptr;
    const long long number = std::strtoll(label.c_str(), &end, 10);
    if (label.empty() || end == nullptr || *end != '\0') return 0;
    return static_cast<std::uint32_t>(FindElementIndex(model, number));
  }
};

// Tells the user and returns false when a group names a load case that the
// force buffers do not hold, or the long-term group does not exist.
bool GroupsFitTheForces(const Model& model, bool shells) {
  const int cases = model.LoadCaseCount + model.CombinationCount;
  if (shells) return LoadGroupsFitHeldCases(model, cases, kMaxShellLoadCases, "nội lực tấm");
  return LoadGroupsFitCases(model, cases);
}

// Tells the elements of a plane or truss reading whose output holds Q33 or
// M22 (a model whose joints all lie in one vertical plane, loaded across it,
// or standing in the plane YZ, where the columns bend about their axis 2):
// those forces are neither combined nor designed, so the engineer learns
// which members they are and how to have them read. Forces
// below a ten-thousandth of the largest force read are the analysis' own
// rounding, not loads.
void TellOutOfPlaneForces(const Model& model, const std::vector<std::pair<std::uint32_t, double>>& elements,
                          double largestForce) {
  std::vector<std::uint32_t> numbers;
  for (const auto& [number, force] : elements)
    if (force > 1e-4 * largestForce) numbers.push_back(number);
  if (numbers.empty()) return;
  std::sort(numbers.begin(), numbers.end());
  constexpr std::size_t kNamed = 20;
  std::string list;
  for (std::size_t i = 0; i < std::min(numbers.size(), kNamed); ++i)
    list += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
  if (numbers.size() > kNamed) list += ", ... (" + std::to_string(numbers.size()) + " phần tử)";
  const char* kind = model.ProblemKind == kProblemTruss ? "Bài toán dàn" : "Bài toán phẳng";
  ShowNotice(std::string(kind) + " chỉ tổ hợp Q22, M33 và N: " + kOutOfPlaneForcesText + list +
             ". Để tổ hợp và thiết kế kiểm tra cả chúng, hãy chọn bài toán không gian (BAITOAN=KHONGGIAN trong "
             "khối THONGTIN của tệp tin dự án .ths, hoặc trong thông tin mô hình) rồi mở lại mô hình.");
}

enum class RunOutcome { Combined, Failed, NothingRead };

RunOutcome RunCombination(Model& model) {
  ProgressSink& progress = Progress();
  progress.SetLine(1, "Chuẩn bị số liệu tính toán. ");
  if (model.AnalysisDataPath.empty()) {
    ShowNotice("Không mở được tệp tin số liệu.");
    return RunOutcome::Failed;
  }
  SetComponentCount(model);
  ForceFile file;
  const bool textSource = model.SourceProgram >= kSourceSap90 && model.SourceProgram <= kSourceSap2000Text;
  if (textSource && !file.Open(model.AnalysisDataPath)) {
    ShowNotice(kCannotOpen + model.AnalysisDataPath);
    return RunOutcome::Failed;
  }

  progress.SetPosition(10);
  progress.SetLine(2, "Xử lý các phương án tải và nhóm tải. ");
  if (!ArrangeLoadGroups(model)) return RunOutcome::Failed;
  if (model.LoadGroupCount() == 0) {
    ShowNotice("Chưa có nhóm tải nào để tổ hợp.");
    return RunOutcome::Failed;
  }
  if (model.LongTermLoadCase == 0) model.LongTermLoadCase = 1;
  if (!TellIdleLoadGroups(model)) return RunOutcome::Failed;
  const bool shells = model.ReadShellsSwitch && model.SourceProgram != kSourceEtabs;
  if (!GroupsFitTheForces(model, shells)) return RunOutcome::Failed;
  progress.SetPosition(20);
  progress.SetLine(3, "Tổ hợp nội lực và ghi kết quả tính toán phần tử thanh - Xin vui lòng chờ ");

  std::string base = StripExtension(model.ModelPath);
  if (base.empty()) base = model.ModelPath;
  Run run{model, ReportFile(base + ".th"), ReportFile(base + ".tt"), ReportFile(shells ? base + ".tht" : ""),
          ReportFile(shells ? base + ".ttt" : "")};
  run.bar.Write(BarReportHead(model));
  run.longTerm.Write(LongTermHead(model));
  run.plate.Write(PlateReportHead(model));
  run.plateLongTerm.Write(PlateLongTermHead());

  run.ReadAndCombine(file);
  // A reader that met output it could not read has said so; the elements
  // after it were not combined.
  if (textSource && file.Faulted()) run.ok = false;
  file.Close();
  if (!run.ok) return RunOutcome::Failed;
  if (run.combined == 0) {
    // An empty or foreign output would otherwise pass for a run with nothing
    // to report.
    ShowNotice("Tệp tin kết quả " + model.AnalysisDataPath + " không có nội lực của phần tử nào được tổ hợp.");
    return RunOutcome::NothingRead;
  }
  TellOutOfPlaneForces(model, run.outOfPlane, run.largestForce);
  bool written = run.bar.Replace();
  written = run.longTerm.Replace() && written;
  written = run.plate.Replace() && written;
  written = run.plateLongTerm.Replace() && written;
  return written ? RunOutcome::Combined : RunOutcome::Failed;
}

}  // namespace

void SetStoreyModelForceReader(StoreyModelForceReader reader) {
  StoreyReader() = reader ? std::move(reader) : StoreyModelForceReader(ReadStoredForces);
}

bool CombineElementForces(Model& model) {
  // Forces of a file analysed again outside would be taken for the sections
  // and loads read at opening.
  if (ModelFileChangedSinceOpening(model)) return false;
  ProgressSink& progress = Progress();
  progress.Begin(kCaption);
  const RunOutcome outcome = RunCombination(model);
  // Design takes the stored rows only after a run that came through; a run
  // that found nothing to combine has changed no element and leaves the flag.
  if (outcome != RunOutcome::NothingRead) model.ForcesCombined = outcome == RunOutcome::Combined;
  if (outcome == RunOutcome::Combined) ResultBuilt(model, KeptResult::CombinedForces);
  if (outcome == RunOutcome::Failed) ResultChanged(model, KeptResult::CombinedForces);
  const bool ok = outcome == RunOutcome::Combined;
  progress.SetPosition(100);
  progress.Finish();
  return ok;
}

void CombineStationForces(Model& model) {
  ElementForceRecord& w = model.CombinationWork;
  std::size_t n = w.ForceStationCount;
  n = std::min(n, w.ElementForceBuffer.empty() ? 0 : w.ElementForceBuffer.size() - 1);
  w.StationMax.assign(n + 1, ForceRow{});
  w.StationMin.assign(n + 1, ForceRow{});
  w.StationMaxGroups.assign(n + 1, {});
  w.StationMinGroups.assign(n + 1, {});
  w.StationCombined.assign(n + 1, {});
  w.StationLongTerm.assign(n + 1, ForceRow{});
  w.StationCombinationNames.assign(n + 1, {});
  w.StationRootRows.assign(n + 1, {});
  const std::size_t groups = model.LoadGroupCount();
  if (groups == 0) return;
  if (model.LongTermLoadCase == 0) model.LongTermLoadCase = 1;
  const int components = ComponentCountOf(model.ProblemKind);
  // Kept from element to element: the run asks for no memory per element.
  thread_local std::vector<ForceRow> values;
  values.assign(groups + 1, ForceRow{});
  constexpr std::size_t kRow = std::tuple_size_v<ForceRow>;
  const auto count = static_cast<std::size_t>(components);  // 3 or 6
  const std::vector<std::uint8_t> acts = GroupsInTheExtremes(model);
  const std::vector<std::uint8_t> perExtreme = GroupsReadPerExtreme(model);
  const std::vector<std::uint8_t> signRows = GroupsOfRootSignRows(model);
  for (std::size_t s = 1; s <= n; ++s) {
    const std::vector<ForceRow>& cases = w.ElementForceBuffer[s];
    const auto rowOf = [&cases](int c) -> const float* {
      return c >= 1 && static_cast<std::size_t>(c) < cases.size() ? cases[static_cast<std::size_t>(c)].data() : nullptr;
    };
    // The groups of the largest and the smallest value of each component,
    // found as the values come, with the reading of the group that gives
    // it. Strict: of equal values the lower group stays. Groups of factors 0
    // only take no part.
    std::array<std::size_t, kRow> high{}, low{};
    std::array<GroupReading, kRow> highReading{}, lowReading{};
    ForceRow most{}, least{};
    bool first = true;
    for (std::size_t g = 1; g <= groups; ++g) {
      const Knhomtai& group = model.LoadGroups[g];
      const auto v = LoadGroupValues<kRow>(group, count, rowOf);
      ForceRow& row = values[g];
      for (std::size_t k = 0; k < count; ++k) row[k] = static_cast<float>(v[k]);
      if (acts[g] == 0) continue;
      ForceRow up = row, down = row;
      GroupBounds<kRow> bounds;
      bounds.highReading.fill(WholeGroup(group));
      bounds.lowReading.fill(WholeGroup(group));
      if (perExtreme[g] != 0) {
        bounds = LoadGroupBounds<kRow>(group, count, rowOf);
        for (std::size_t k = 0; k < count; ++k) {
          up[k] = static_cast<float>(bounds.high[k]);
          down[k] = static_cast<float>(bounds.low[k]);
        }
      }
      for (std::size_t k = 0; k < count; ++k) {
        if (first || up[k] > most[k]) {
          most[k] = up[k];
          high[k] = g;
          highReading[k] = bounds.highReading[k];
        }
        if (first || down[k] < least[k]) {
          least[k] = down[k];
          low[k] = g;
          lowReading[k] = bounds.lowReading[k];
        }
      }
      first = false;
    }
    // The row of an extreme: that of its group, or of the group as the
    // extreme reads it.
    const auto rowOfExtreme = [&](std::size_t g, const GroupReading& reading) {
      return perExtreme[g] != 0 ? LoadGroupRow<ForceRow>(model.LoadGroups[g], count, rowOf, reading) : values[g];
    };
    const auto nameOfExtreme = [&](std::size_t g, const GroupReading& reading) {
      return perExtreme[g] != 0 ? ReadingName(model.LoadGroups[g], reading) : model.LoadGroups[g].Name;
    };
    for (std::size_t kk = 0; kk < count; ++kk) {
      const ForceRow up = rowOfExtreme(high[kk], highReading[kk]);
      const ForceRow down = rowOfExtreme(low[kk], lowReading[kk]);
      w.StationMax[s][kk] = up[kk];
      w.StationMin[s][kk] = down[kk];
      w.StationMaxGroups[s][kk] = static_cast<std::uint8_t>(high[kk]);
      w.StationMinGroups[s][kk] = static_cast<std::uint8_t>(low[kk]);
      w.StationCombined[s][2 * kk + 1] = up;
      w.StationCombined[s][2 * kk + 2] = down;
      w.StationCombinationNames[s][2 * kk + 1] = nameOfExtreme(high[kk], highReading[kk]);
      w.StationCombinationNames[s][2 * kk + 2] = nameOfExtreme(low[kk], lowReading[kk]);
    }
    if (model.LongTermLoadCase <= groups) w.StationLongTerm[s] = values[model.LongTermLoadCase];
    for (std::size_t g = 1; g <= groups; ++g)
      if (signRows[g] != 0) RootSignRows(model.LoadGroups[g], count, rowOf, w.StationRootRows[s]);
  }
  for (std::size_t g = 1; g <= groups && n > 0; ++g) model.LoadGroups[g].GroupResult = values[g];
}

void CombineShellForces(Model& model) {
  ShellForceRecord& b = model.ShellForceBuffer;
  const std::size_t groups = model.LoadGroupCount();
  if (groups == 0) return;
  if (model.LongTermLoadCase == 0) model.LongTermLoadCase = 1;
  const int corners = std::min<int>(b.ShellCornerCount, 4);
  const std::vector<std::uint8_t> acts = GroupsInTheExtremes(model);
  std::size_t firstActing = 1;
  while (acts[firstActing] == 0) ++firstActing;
  const std::vector<std::uint8_t> perExtreme = GroupsReadPerExtreme(model);
  thread_local std::vector<ShellComponents> values;  // kept from shell to shell
  thread_local std::vector<GroupBounds<kShellComponentCount>> bounds;
  values.assign(groups + 1, ShellComponents{});
  bounds.resize(groups + 1);
  for (int p = 1; p <= corners; ++p) {
    const auto pp = static_cast<std::size_t>(p);
    const auto& cases = b.ShellForces[pp];
    const auto rowOf = [&cases](int c) -> const float* {
      return c >= 1 && c <= kMaxShellLoadCases ? cases[static_cast<std::size_t>(c)].data() : nullptr;
    };
    for (std::size_t g = 1; g <= groups; ++g) {
      const Knhomtai& group = model.LoadGroups[g];
      const auto v = LoadGroupValues<kShellComponentCount>(group, kShellComponentCount, rowOf);
      for (std::size_t k = 0; k < kShellComponentCount; ++k) values[g][k] = static_cast<float>(v[k]);
      if (perExtreme[g] != 0) bounds[g] = LoadGroupBounds<kShellComponentCount>(group, kShellComponentCount, rowOf);
    }
    // A group read per extreme gives each component its own largest and
    // smallest value.
    const auto up = [&](std::size_t g, std::size_t k) {
      return perExtreme[g] != 0 ? static_cast<float>(bounds[g].high[k]) : values[g][k];
    };
    const auto down = [&](std::size_t g, std::size_t k) {
      return perExtreme[g] != 0 ? static_cast<float>(bounds[g].low[k]) : values[g][k];
    };
    const auto rowOfExtreme = [&](std::size_t g, const GroupReading& reading) {
      return LoadGroupRow<ShellComponents>(model.LoadGroups[g], kShellComponentCount, rowOf, reading);
    };
    for (std::size_t k = 0; k < kShellComponentCount; ++k) {
      std::size_t high = firstActing, low = firstActing;
      for (std::size_t g = firstActing + 1; g <= groups; ++g) {
        if (acts[g] == 0) continue;
        if (up(g, k) > up(high, k)) high = g;
        if (down(g, k) < down(low, k)) low = g;
      }
      const Knhomtai& highGroup = model.LoadGroups[high];
      const Knhomtai& lowGroup = model.LoadGroups[low];
      const ShellComponents highRow =
          perExtreme[high] != 0 ? rowOfExtreme(high, bounds[high].highReading[k]) : values[high];
      const ShellComponents lowRow = perExtreme[low] != 0 ? rowOfExtreme(low, bounds[low].lowReading[k]) : values[low];
      b.ShellMax[pp][k] = highRow[k];
      b.ShellMin[pp][k] = lowRow[k];
      b.ShellMaxGroups[pp][k] = static_cast<std::uint8_t>(high);
      b.ShellMinGroups[pp][k] = static_cast<std::uint8_t>(low);
      b.ShellRows[pp][2 * k + 1] = highRow;
      b.ShellRows[pp][2 * k + 2] = lowRow;
      b.ShellCombinationNames[(pp - 1) * 28 + 2 * k + 1] =
          perExtreme[high] != 0 ? ReadingName(highGroup, bounds[high].highReading[k]) : highGroup.Name;
      b.ShellCombinationNames[(pp - 1) * 28 + 2 * k + 2] =
          perExtreme[low] != 0 ? ReadingName(lowGroup, bounds[low].lowReading[k]) : lowGroup.Name;
    }
    if (model.LongTermLoadCase <= groups) b.ShellLongTerm[pp] = values[model.LongTermLoadCase];
  }
  for (std::size_t g = 1; g <= groups && corners > 0; ++g) model.LoadGroups[g].ShellGroupResult = values[g];
}

}  // namespace zeb
