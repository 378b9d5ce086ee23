#include "foundation/analysis/analysis_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "combination/load_groups.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "core/text.h"
#include "foundation/analysis/analysis_report.h"
#include "foundation/analysis/analysis_units.h"
#include "foundation/analysis/cap_springs.h"
#include "foundation/analysis/engine_output.h"
#include "foundation/analysis/foundation_model.h"
#include "foundation/analysis/foundation_model_files.h"
#include "foundation/foundation_parameters.h"

namespace zeb {

namespace fs = std::filesystem;

namespace {

// The most passes a run whose springs still move goes on to.
constexpr int kMostPasses = 15;

constexpr const char* kFinished = "Hoàn thành quá trình phân tích";
constexpr const char* kUnfinished = "Chưa hoàn thành quá trình phân tích";
constexpr const char* kPassFault = "Có lối khi phân tích nội lực.";
constexpr const char* kCheckAgain = "- Có lỗi khiu phân tích nội lực.Kiểm trâ lại...";
constexpr const char* kUnsettled = "Chưa hội tụ: lò xo chưa ổn định sau số lần lặp cho phép";
constexpr const char* kNothingToAnalyse = "Không có móng cọc hay móng đơn nào đủ số liệu để phân tích.";
constexpr const char* kPilesWithoutForce =
    "Cọc chưa có lực nên lò xo cọc bằng 0: cần tính toán thiết kế móng trước khi phân tích đồng thời.";

constexpr const char* kColumnWithoutFoot =
    "Cột tại nút của móng có kích thước 0 x 0 (nút không có cột, như nút của tường): tải trọng chân cột không có "
    "chỗ đặt lên đài, không phân tích được; cần khai báo khối cột với kích thước của chân tường.";

// Whether some column block of f has a foot on the cap that the column's
// loads can stand on.
bool ColumnHasAFoot(const KMong& f) {
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b) {
    float x = 0, y = 0;
    ColumnBlockPlanSizes(f.ColumnBlocks[b], x, y);
    if (x > 0 && y > 0) return true;
  }
  return false;
}

constexpr const char* kColumnWithoutLoads =
    "Khối cột của móng không mang tải trọng chân cột (như khi bố trí đài từ bản vẽ mất khối cột): không phân tích "
    "được; cần tính toán thiết kế lại móng.";

// Whether the foundation's column has loads (its reaction rows) that none
// of its blocks carries onto the cap: the run would stand nothing on it.
bool ColumnLoadsLeftOff(const KMong& f) {
  auto any = [](const SlotRows& rows) {
    for (int s = 1; s <= kFoundationSlots; ++s)
      for (float v : rows[s])
        if (v != 0) return true;
    return false;
  };
  if (!any(f.ReactionRows)) return false;
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b)
    if (any(f.ColumnBlocks[b].BlockLoads)) return false;
  return true;
}

constexpr const char* kTurnsAboutALine =
    "Đài chỉ tựa trên các lò xo nằm trên một đường thẳng (hệ số nền bằng 0): đài xoay quanh đường đó, không phân "
    "tích được.";

// Whether a foundation alone turns freely about a line in plan: every
// vertical support (a spring, a restraint in Z) lies on one line, and no
// restraint in plan above the base holds the turn. (Such a model is
// singular; the engine may solve it all the same and give nonsense.)
bool TurnsAboutALine(const KMong& f) {
  std::unordered_map<std::int32_t, const MeshNode*> node;
  for (std::size_t l = 1; l < f.NodeLayers.size(); ++l)
    for (std::size_t n = 1; n < f.NodeLayers[l].LayerNodes.size(); ++n)
      node.emplace(f.NodeLayers[l].LayerNodes[n].Number, &f.NodeLayers[l].LayerNodes[n]);
  std::vector<std::pair<double, double>> held;
  bool turnHeld = false;
  auto look = [&](const KDKbien& row) {
    const auto at = node.find(row.Node);
    if (at == node.end()) return;
    const bool vertical = row.Kind == 1 ? row.Dof[2] > 0 : row.Dof[2] != 0;
    if (vertical) held.emplace_back(at->second->X, at->second->Y);
    if (row.Kind == 0 && (row.Dof[0] != 0 || row.Dof[1] != 0) && std::fabs(at->second->Z) > 1e-4) turnHeld = true;
  };
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) look(f.BaseSprings[n]);
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b)
    for (std::size_t r = 1; r <= f.ColumnBlocks[b].ConditionCount(); ++r) look(f.ColumnBlocks[b].Conditions[r]);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    for (std::size_t r = 1; r <= f.TieBeamModels[t].ConditionCount(); ++r) look(f.TieBeamModels[t].Conditions[r]);
  if (turnHeld || held.empty()) return false;
  // The support farthest from the first, then any support off their line.
  const auto [ax, ay] = held.front();
  double bx = ax, by = ay, far = 0;
  for (const auto& [x, y] : held)
    if (std::hypot(x - ax, y - ay) > far) {
      far = std::hypot(x - ax, y - ay);
      bx = x;
      by = y;
    }
  if (far <= 1e-4) return true;
  for (const auto& [x, y] : held)
    if (std::fabs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / far > 1e-4) return false;
  return true;
}

std::string KeptSpringsText(int kept) {
  return "Giữ độ cứng lò xo của lần lặp trước tại " + std::to_string(kept) + " nút: không tính được độ lún.";
}

std::string Tolerance(const Model& model) { return FloatToFieldSingle(5, model.FoundationTolerance); }

class AnalysisRun {
 public:
  // model in metres and tonnes; fileUnits those of the model the files
  // written on the way are for.
  // own: the open model's units, in which a frame file whose SYSTEM line
  // names none is.
  AnalysisRun(Model& model, bool withFrame, const EngineCaller& engine, const EngineeringTables& tables,
              const AnalysisScale& fileUnits, const EngineUnits& own)
      : model_(model), engine_(engine), tables_(tables), fileUnits_(fileUnits), own_(own), progress_(Progress()) {
    run_.WithFrame = withFrame;
    // Generated nodes follow the model's joints; solids count from 1.
    run_.NextNodeNumber = static_cast<std::int32_t>(model.MaxNodeNumber);
    run_.SolidElementCounter = 0;
    out_.Started = true;
  }

  FoundationAnalysisOutcome Run() {
    TinhMongDongThoi(!run_.WithFrame);
    if (out_.Analysed == 0) {
      Line(1, kNothingToAnalyse);
      Line(2, "");
      Line(3, "");
    } else if (run_.WithFrame) {
      TinhMongThanDongThoi();
    } else {
      CloseAlone();
    }
    progress_.Finish();
    return out_;
  }

 private:
  void Line(int line, const std::string& text) { progress_.SetLine(line, text); }

  int MaxIterations() const { return std::max(1, model_.FoundationIterations); }
  // The passes a foundation (or the frame) may run: those given, and where
  // its springs still move after them, more until they settle, up to
  // kMostPasses in all. One pass given is one pass: its springs are never
  // weighed.
  int PassBound() const { return MaxIterations() > 1 ? std::max(MaxIterations(), kMostPasses) : 1; }
  // "k/n" of a pass: n the passes given, or the bound once past them.
  std::string PassOf(int pass) const {
    return std::to_string(pass) + "/" + std::to_string(pass <= MaxIterations() ? MaxIterations() : PassBound());
  }

  // The engine on one model file; false when the pass cannot go on.
  bool CallEngine(const fs::path& path) {
    Line(3, "Tính toán nội lực theo PTHH - Xin vui lòng chờ.");
    const EngineCall call = engine_(path);
    if (call.Loaded) ++out_.EngineRunCount;
    fault_ = call.Loaded ? (call.Succeeded ? std::string() : FirstEngineLogFault(path)) : call.Fault;
    return call.Succeeded;
  }

  // The mesh lines along X, Y and Z, each followed by its text on `line`.
  void LayMeshLines(KMong& f, int line, const std::array<std::string, 3>& texts) {
    run_.PileHeadSide = static_cast<float>(PileHeadSide(model_, f));
    run_.MeshSpacing = f.PlanSizeX / std::max<int>(1, model_.MeshDivisionsX);
    PhatSinhLuoiX(f, run_);
    Line(line, texts[0]);
    run_.MeshSpacing = f.PlanSizeY / std::max<int>(1, model_.MeshDivisionsY);
    PhatSinhLuoiY(f, run_);
    Line(line, texts[1]);
    run_.MeshSpacing = f.FootingHeight / std::max<int>(1, model_.MeshDivisionsZ);
    PhatSinhLuoiZ(f, run_);
    Line(line, texts[2]);
  }

  void BuildModel(KMong& f) {
    // The mesh and its sections are laid anew: moments of an earlier
    // analysis no longer belong to them.
    f.CombinedAnalysisDone = 0;
    BuildTieBeamModels(model_, f);
    if (f.ColumnBlockCount() > 0) {
      f.ColumnBlocks[1].BlockOffsetX = f.ColumnOffsetX;
      f.ColumnBlocks[1].BlockOffsetY = f.ColumnOffsetY;
    }
    LayMeshLines(f, 2, {"Phát sinh lưới X. ", "Phát sinh lưới Y. ", "Phát sinh lưới Z. "});
    Line(2, "Phát sinh hệ nút. ");
    GenerateFoundationNodes(model_, f, run_);
    Line(2, "Phát sinh lưới phần tử khối đài. ");
    GenerateCapSolids(f, run_);
    if (!run_.WithFrame) {
      Line(2, "Phát sinh lưới phần tử khối cột. ");
      GenerateColumnBlockSolids(f, run_);
      Line(2, "Phát sinh lưới phần tử khối giằng. ");
      GenerateTieBeamSolids(f, run_);
    }
    CompactFoundationNodes(f);
    Line(2, "Gán tải trọng chân cột. ");
    if (!run_.WithFrame) ApplyColumnFootLoads(f, run_);
    Line(2, "Hoàn thành tạo sơ đồ. ");
    Line(3, "");
  }

  // Sets the springs of a pass; a pass that cannot be analysed says why in
  // fault_.
  bool SetSprings(KMong& f, int pass) {
    const CapSpringPass springs = UpdateCapSprings(model_, f, pass, tables_, fileUnits_);
    change_ = std::max(change_, springs.LargestChange);
    if (springs.KeptSprings > 0) Line(3, KeptSpringsText(springs.KeptSprings));
    if (springs.PilesWithoutStiffness) fault_ = kPilesWithoutForce;
    return springs.Converged;
  }

  void ClearResults() {
    model_.ReactionLists[0].clear();
    model_.ReactionLists[1].clear();
  }

  // One pass of foundation i alone; false when it failed.
  bool PassAlone(std::size_t i, int pass, bool& converged) {
    KMong& f = model_.Foundations[i];
    const int max = PassBound();
    Line(2, "Lần lặp thứ " + PassOf(pass));
    Line(3, "Xác định điều kiện biên đài.");
    fault_.clear();
    change_ = 0;
    const bool settled = SetSprings(f, pass);
    if (pass > 1) converged = settled;
    Line(3, "Xác định điều kiện biên cột.");
    SetColumnBlockBoundary(f);
    Line(3, "Xác định điều kiện biên giằng.");
    SetTieBeamSprings(f, run_);
    SetTieBeamEndRestraints(model_, f);
    // A model that cannot stand is not handed to the engine, nor one whose
    // column's loads would reach nothing.
    if (fault_.empty() && !ColumnHasAFoot(f)) fault_ = kColumnWithoutFoot;
    if (fault_.empty() && ColumnLoadsLeftOff(f)) fault_ = kColumnWithoutLoads;
    if (fault_.empty() && TurnsAboutALine(f)) fault_ = kTurnsAboutALine;
    if (!fault_.empty()) return false;
    Line(3, "Tạo tệp tin số liệu.");
    const fs::path path = FoundationModelPath(model_);
    // A model that was not written must not leave the engine the previous
    // foundation's file.
    if (!WriteFoundationModel(model_, f, run_, path, tables_)) return false;
    if (!CallEngine(path)) return false;
    const fs::path output = StripExtension(path).string() + ".out";
    Line(3, "Phân tích phản lực.");
    bool read = ReadSpringForces(model_, output, kFoundationSlots, 0, false);
    Line(3, "Phân tích chuyển vị.");
    read = read && ReadJointDisplacements(model_, output, kFoundationSlots, 0, false);
    if (!read) {
      ClearResults();
      return false;
    }
    // The section moments and base stresses are closed with these forces.
    StoreBoundaryResults(model_, f);
    ClearResults();
    if (converged || pass == max) {
      Line(3, "Đọc vàa phân tích ứng suất,nội lực móng.");
      if (ReadFoundationStresses(model_, output, i, kFoundationSlots, 0)) {
        ComputeFoundationMoments(model_, f, run_.NodeLoads);
        RaisePressedPilesToGroupRule(model_, f, tables_);
      }
      // Reported once the results are in the model's own units.
      out_.Reported.push_back(i);
    }
    return true;
  }

  void TinhMongDongThoi(bool iterate) {
    progress_.Begin(kFoundationAnalysisCaption);
    out_.EngineRunCount = 0;
    const std::size_t count = model_.FoundationCount();
    for (std::size_t i = 1; i <= count; ++i) {
      KMong& f = model_.Foundations[i];
      if (!FoundationQualifies(f)) continue;
      ++out_.Analysed;
      Line(1, "Đang phân tích móng " + std::to_string(i) + "/" + std::to_string(count));
      Line(2, "");
      Line(3, "");
      BuildModel(f);
      bool converged = false;
      int pass = 1;
      bool failed = false;
      if (!iterate) SetSprings(f, 1);
      for (; iterate && pass <= PassBound() && !converged; ++pass) {
        if (!PassAlone(i, pass, converged)) {
          Line(3, kPassFault);
          converged = true;
          failed = true;
        }
      }
      model_.FoundationIteration = pass;
      out_.Passes = std::max(out_.Passes, pass - 1);
      out_.PileFiles = std::max(out_.PileFiles, std::max(1, pass - 1));
      if (failed) {
        out_.Failed.push_back(i);
        if (out_.Failed.size() == 1) out_.Fault = fault_;
      } else if (iterate && !converged && MaxIterations() > 1) {
        // The pass limit ended the run with the springs still moving.
        out_.Unsettled.push_back(i);
        out_.UnsettledChange = std::max(out_.UnsettledChange, change_);
      }
      progress_.SetPosition(static_cast<int>(std::lround(100.0 * static_cast<double>(i) / static_cast<double>(count))));
    }
  }

  void CloseAlone() {
    out_.Completed = out_.Failed.empty();
    if (out_.Completed && !out_.Unsettled.empty()) {
      progress_.SetPosition(100);
      Line(1, kUnsettled);
      Line(2, "- Móng chưa hội tụ sau " + std::to_string(out_.Passes) + " lần lặp: " + Named(out_.Unsettled));
      Line(3, UnsettledChangeText());
      return;
    }
    if (out_.Completed) {
      progress_.SetPosition(100);  // the last foundations may have been skipped
      Line(1, kFinished);
      Line(2, "- Tổng số móng phân tích: " + std::to_string(model_.FoundationCount()));
      Line(3, "- Tổng số lần lặp : " + std::to_string(out_.EngineRunCount) + " Sai số:" + Tolerance(model_));
      return;
    }
    Line(1, kUnfinished);
    Line(2, "- Móng có lỗi: " + Named(out_.Failed));
    // Why the first of them failed, when the run or the engine could tell.
    Line(3, out_.Fault.empty() ? kCheckAgain : out_.Fault);
  }

  // The foundations by number, each with its joint.
  std::string Named(const std::vector<std::size_t>& list) const {
    std::string text;
    for (std::size_t i : list) {
      const KMong& f = model_.Foundations[i];
      if (!text.empty()) text += ", ";
      text += std::to_string(i);
      if (f.Joint >= 1 && std::size_t(f.Joint) <= model_.NodeCount())
        text += " (nút " + std::to_string(model_.Nodes[f.Joint].Number) + ")";
    }
    return text;
  }

  std::string UnsettledChangeText() const {
    return "- Độ cứng lò xo ở lần lặp cuối còn thay đổi " + FloatToField(2, 100 * out_.UnsettledChange) +
           "% (sai số cho phép " + FloatToField(2, 100 * model_.FoundationTolerance) + "%)";
  }

  // The load groups each spring's forces are combined over, made from the
  // combination input as it stands: a model opened afresh holds no groups
  // made from load-case types or lists, and typed groups take their SRSS
  // part both ways only once arranged. False, with the reason, when there
  // is nothing to combine over.
  bool ArrangeGroups() {
    if (!ArrangeLoadGroups(model_)) {
      fault_ = "Không thể tổ hợp nội lực.";
      return false;
    }
    if (model_.LoadGroupCount() == 0) {
      fault_ = "Chưa có nhóm tải nào để tổ hợp.";
      return false;
    }
    // Checked as the combination run checks them: groups of factors 0 only
    // are told (and refused when nothing else is left), and every group
    // names a load case or combination the springs' rows can hold.
    if (model_.LongTermLoadCase == 0) model_.LongTermLoadCase = 1;
    const int cases = std::min(model_.LoadCaseCount + model_.CombinationCount, kMaxReactionLoadCases);
    if (!TellIdleLoadGroups(model_) || !LoadGroupsFitCases(model_, cases)) {
      fault_ = "Không thể tổ hợp nội lực.";
      return false;
    }
    return true;
  }

  // One pass of every foundation with the frame; false when it failed.
  bool PassWithFrame(int pass, bool& converged) {
    const std::size_t count = model_.FoundationCount();
    bool settled = pass > 1;
    fault_.clear();
    if (pass == 1 && !ArrangeGroups()) return false;
    change_ = 0;
    for (std::size_t i = 1; i <= count; ++i) {
      KMong& f = model_.Foundations[i];
      if (f.PileCount() == 0 || !FoundationQualifies(f)) continue;
      const std::string n = std::to_string(i);
      LayMeshLines(f, 3, {"Phát sinh lưới X móng " + n, "Phát sinh lưới Y móng " + n, "Phát sinh lưới Z " + n});
      settled = SetSprings(f, pass) && settled;
      Line(3, "Phát sinh lưới Z " + std::to_string(i));
    }
    // Every foundation's springs must have settled, not the last one's.
    converged = settled;
    if (!fault_.empty()) return false;
    Line(2, "Tạo tệp tin số liệu.");
    Line(3, "");
    EngineUnits units;
    if (!WriteFrameFoundationModel(model_, units, tables_, &own_)) return false;
    const fs::path path = FrameFoundationModelPath(model_);
    if (!CallEngine(path)) return false;
    const fs::path output = StripExtension(path).string() + ".out";
    Line(3, "Phân tích phản lực.");
    bool read = ReadSpringForces(model_, output, model_.LoadCaseCount, model_.CombinationCount, true, units, true);
    Line(3, "Phân tích chuyển vị.");
    read = read &&
           ReadJointDisplacements(model_, output, model_.LoadCaseCount, model_.CombinationCount, true, units, true);
    if (read) {
      Line(3, "Lưu trữ chuyển vị và phản lực.");
      for (std::size_t i = 1; i <= count; ++i)
        if (FoundationQualifies(model_.Foundations[i])) StoreBoundaryResults(model_, model_.Foundations[i]);
    }
    ClearResults();
    return read;
  }

  void TinhMongThanDongThoi() {
    const int max = PassBound();
    bool converged = false;
    int pass = 1;
    for (; pass <= max && !converged; ++pass) {
      const int of = pass <= MaxIterations() ? MaxIterations() : max;
      progress_.SetPosition(static_cast<int>(std::lround(100.0 * pass / of)));
      Line(1, "Lần lặp thứ " + PassOf(pass));
      Line(2, "Tính toán điều kiện biêm.");
      Line(3, "");
      if (!PassWithFrame(pass, converged)) {
        out_.FailedPass = pass;
        out_.Fault = fault_;
        converged = true;
      }
    }
    model_.FoundationIteration = pass;
    out_.Completed = out_.FailedPass == 0;
    out_.Passes = pass - 1;
    // Only the caps with piles write pile files pass by pass; the footings'
    // were written once, with their first springs.
    bool piles = false;
    for (std::size_t i = 1; i <= model_.FoundationCount(); ++i)
      piles = piles || (model_.Foundations[i].PileCount() > 0 && FoundationQualifies(model_.Foundations[i]));
    if (piles) out_.PileFiles = std::max(out_.PileFiles, pass - 1);
    if (out_.Completed && !converged && max > 1) {
      out_.Unsettled.push_back(0);
      out_.UnsettledChange = change_;
      progress_.SetPosition(100);
      Line(1, kUnsettled);
      Line(2, "- Tổng số lần lặp : " + std::to_string(out_.EngineRunCount));
      Line(3, UnsettledChangeText());
    } else if (out_.Completed) {
      // Settled before the last pass allowed: the run is done all the same.
      progress_.SetPosition(100);
      Line(1, kFinished);
      Line(2, "- Tổng số lần lặp : " + std::to_string(out_.EngineRunCount));
      Line(3, "- Sai số:" + Tolerance(model_));
    } else {
      Line(1, kUnfinished);
      Line(2, "- Lần phân tích: " + std::to_string(out_.FailedPass));
      Line(3, out_.Fault.empty() ? kCheckAgain : out_.Fault);
    }
  }

  Model& model_;
  const EngineCaller& engine_;
  const EngineeringTables& tables_;
  AnalysisScale fileUnits_;
  EngineUnits own_;
  ProgressSink& progress_;
  FoundationRun run_;
  FoundationAnalysisOutcome out_;
  std::string fault_;
  double change_ = 0;  // the largest spring change of the pass
};

// For a pile cap i whose piles outrun its soil: the text naming it, its
// joint and its pile type; empty otherwise.
std::string PilesOutrunTheSoilText(const Model& model, std::size_t i) {
  const KMong& f = model.Foundations[i];
  if (!PilesOutrunTheSoil(model, f)) return {};
  std::string text = "Móng " + std::to_string(i);
  if (f.Joint >= 1 && std::size_t(f.Joint) <= model.NodeCount())
    text += " (nút " + std::to_string(model.Nodes[f.Joint].Number) + ")";
  const Kcoc& pile = model.PileTypes[f.PileTypeIndex];
  text += ", loại cọc " + std::to_string(f.PileTypeIndex) + (pile.Name.empty() ? "" : " (" + pile.Name + ")");
  double bottom = 0;
  const Kmkcl& soil = model.Boreholes[f.BoreholeIndex];
  for (std::size_t l = 1; l <= soil.LayerCount(); ++l) bottom += soil.Layers[l].Thickness;
  return text + (bottom > f.Depth ? ": cọc dài vượt quá các lớp đất" : ": cao độ đài vượt quá các lớp đất") +
         ", không tính được độ lún của cọc: kết quả phân tích móng này không dùng được.";
}

}  // namespace

std::vector<std::string> RunMarks(const Model& model, const FoundationAnalysisOutcome& out, std::size_t i,
                                  bool withFrame) {
  auto in = [i](const std::vector<std::size_t>& list) { return std::find(list.begin(), list.end(), i) != list.end(); };
  if (i < 1 || i > model.FoundationCount() || !FoundationQualifies(model.Foundations[i])) return {};
  // With the frame one failed pass leaves every foundation without results.
  if (in(out.Failed) || (withFrame && !out.Completed))
    return {"LOI KHI PHAN TICH (lan lap khong hoan thanh): khong co ket qua"};
  if (!withFrame && !in(out.Reported)) return {};
  std::vector<std::string> marks;
  const std::string unusable = UnusableSlotsMark(UnusableSlots(model, i));
  if (!unusable.empty()) marks.push_back(unusable);
  if (in(out.Unsettled) || (withFrame && !out.Unsettled.empty()))
    marks.push_back("CHUA HOI TU (do cung lo xo con thay doi " + FloatToField(2, 100 * out.UnsettledChange) + "% sau " +
                    std::to_string(out.Passes) + " lan lap, sai so cho phep " +
                    FloatToField(2, 100 * model.FoundationTolerance) + "%): ket qua chua on dinh");
  return marks;
}

bool FoundationQualifies(const KMong& f) {
  return (f.FoundationKind == kFoundationPileCap && f.PileCount() > 0) ||
         (f.FoundationKind == kFoundationPad && f.PlanSizeX > 0);
}

FoundationAnalysisOutcome RunFoundationAnalysis(Model& model, bool withFrame, const EngineCaller& engine,
                                                const EngineeringTables& tables) {
  if (model.FoundationCount() == 0) return {};
  // Foundations designed on older reactions, piles or soil, or a model
  // analysed again outside, would be analysed as this design's.
  if (!KeptResultCurrent(model, KeptResult::FoundationDesign)) return {};
  FoundationAnalysisOutcome out;
  const AnalysisScale units = AnalysisScaleOf(model);
  const EngineUnits own{model.LengthUnit != 0 ? int(model.LengthUnit) : int(kLengthM),
                        model.ForceUnit != 0 ? int(model.ForceUnit) : int(kForceT)};
  if (units.Unit()) {
    out = AnalysisRun(model, withFrame, engine, tables, units, own).Run();
  } else {
    // The engine model is built in metres and tonnes: the run works on a
    // copy in those units and its results come back in the model's.
    Model work = ModelInMetresAndTonnes(model);
    out = AnalysisRun(work, withFrame, engine, tables, units, own).Run();
    TakeAnalysisResults(model, work);
  }
  // With the frame the springs still carry the piles: their forces are
  // stated and weighed against the capacities as the run alone weighs them.
  std::vector<std::size_t> sprung;
  if (withFrame && out.Completed)
    for (std::size_t i = 1; i <= model.FoundationCount(); ++i)
      if (model.Foundations[i].FoundationKind == kFoundationPileCap && FoundationQualifies(model.Foundations[i])) {
        StoreSpringPileForces(model, model.Foundations[i]);
        sprung.push_back(i);
      }
  // The run's own report and pile files, each foundation's marks in both.
  if (out.Analysed > 0) {
    std::vector<std::vector<std::string>> marks(model.FoundationCount() + 1);
    if (withFrame)
      marks[0] = {"Phan tich dong thoi mong va ket cau tren: khong tinh mo men tiet dien, ung suat va luc dau coc"};
    std::string tail;
    for (std::size_t i = 1; i <= model.FoundationCount(); ++i) {
      marks[i] = RunMarks(model, out, i, withFrame);
      if (std::find(sprung.begin(), sprung.end(), i) != sprung.end())
        for (const std::string& line : SpringPileForceLines(model, i)) marks[i].push_back(line);
      for (const std::string& mark : marks[i]) tail += "Mong " + std::to_string(i) + ": " + mark + "\r\n";
    }
    // The report on disk is this design's from now on.
    if (WriteFoundationAnalysisReport(model, marks)) ResultBuilt(model, KeptResult::SoilAnalysis);
    // The last pile file also names each analysed pile's largest and
    // smallest force as the report gives them and the capacity is weighed
    // against (a pressed group's piles raised to the group rule).
    std::string forces;
    for (std::size_t i : out.Reported) {
      const KMong& f = model.Foundations[i];
      for (std::size_t p = 1; p < f.PileForceMax.size() && p < f.PileForceMin.size(); ++p)
        forces += "Mong " + std::to_string(i) + ", coc " + std::to_string(p) + ": luc lon nhat " +
                  FloatToField(3, f.PileForceMax[p]) + ", nho nhat " + FloatToField(3, f.PileForceMin[p]) + "\r\n";
    }
    for (int p = 1; p <= out.PileFiles; ++p) {
      const std::string add = tail + (p == out.PileFiles ? forces : std::string());
      const fs::path path = PileIterationFilePath(model.ModelPath, p);
      std::string text;
      if (!add.empty() && ReadFileText(path, text)) WriteFileReplacing(path, text + add);
    }
    // An earlier run's pile files of later passes are not this run's.
    std::error_code ignored;
    for (int p = std::max(1, out.PileFiles + 1); fs::exists(PileIterationFilePath(model.ModelPath, p), ignored); ++p)
      fs::remove(PileIterationFilePath(model.ModelPath, p), ignored);
  }
  for (std::size_t i : out.Reported) {
    const std::string beyond = PilesBeyondCapacity(model, i);
    if (!beyond.empty()) ShowNotice("Các cọc sau vượt sức chịu tải:" + beyond);
  }
  for (std::size_t i : sprung) {
    const std::string beyond = SpringPilesBeyondCapacity(model, i);
    if (!beyond.empty()) ShowNotice("Các cọc sau vượt sức chịu tải:" + beyond);
  }
  // Alone, the foundations whose last pass closed; with the frame, every
  // foundation of a run that closed holds its springs' forces.
  std::vector<std::size_t> held = out.Reported;
  if (withFrame && out.Completed)
    for (std::size_t i = 1; i <= model.FoundationCount(); ++i)
      if (FoundationQualifies(model.Foundations[i])) held.push_back(i);
  // One window for every foundation whose results cannot be used, not one
  // a foundation.
  std::string unusable;
  for (std::size_t i : held)
    for (const std::string& told : {PilesOutrunTheSoilText(model, i), FootingPulledFromTheSoil(model, i),
                                     TieBeamSoilPulled(model, i), CapTurnsAboutItsPileLine(model, i),
                                     LoadTakenByTieBeams(model, i)})
      if (!told.empty()) unusable += (unusable.empty() ? "" : "\n") + told;
  if (!unusable.empty()) ShowNotice(unusable);
  return out;
}

}  // namespace zeb
