// The design run over the frame elements and the writing of its result
// files; the workers are in frame_design_beams.cpp and
// frame_design_columns.cpp.

#include "design/rc/frame_design.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/model_file.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "design/rc/design_run.h"
#include "design/rc/frame_result_files.h"

namespace zeb {
namespace {

using FrameWorker = FrameWorkerOutcome (*)(Kpt&, FrameDesignWorkspace&);

// The worker of each member kind under each concrete design code.
struct WorkerRow {
  int designCode;
  FrameWorker column, beam, truss;
};
constexpr WorkerRow kWorkers[] = {
    {kCode5574, DesignColumnElement5574, DesignBeamElement5574, DesignTrussElement},
    {kCode5574Bs8110, DesignColumnElementBS8110, DesignBeamElement5574, DesignTrussElement},
    {kCode356, DesignColumnElement356, DesignBeamElement356, DesignTrussElement},
    {kCode356Bs8110, DesignColumnElementBS8110, DesignBeamElement356, DesignTrussElement},
};

FrameWorker WorkerOf(int designCode, int memberKind) {
  for (const WorkerRow& row : kWorkers) {
    if (row.designCode != designCode) continue;
    switch (memberKind) {
      case kMemberColumn: return row.column;
      case kMemberBeam: return row.beam;
      case kMemberTruss: return row.truss;
      default: return nullptr;
    }
  }
  return nullptr;
}

// Every result list sized to the stations; kept entries keep their values.
void ResizeResults(Kpt& e) {
  const std::size_t size = static_cast<std::size_t>(e.StationCount) + 1;
  KRcResults& r = e.RcResults;
  r.StationResults.resize(size);
  r.StationResults2.resize(size);
  for (std::vector<float>* list :
       {&r.StirrupSpacing, &r.StirrupSpacing2, &r.GoverningMomentA1, &r.GoverningMomentA2, &r.GoverningShear,
        &r.GoverningAxialA1, &r.GoverningAxialA2, &r.GoverningMoment2A1, &r.GoverningMoment2A2,
        &r.GoverningAxial2A1, &r.GoverningAxial2A2, &r.GoverningShear2})
    list->resize(size);
}

// Why the workers cannot design an element of its member kind, or empty:
// beams are designed as rectangles, T, I and box, columns and truss members
// at their end stations as rectangles and rounds.
std::string ShapeNotDesigned(const Kpt& e) {
  const auto n = static_cast<std::size_t>(e.StationCount);
  if (n == 0 || e.Sections.size() <= n) return "không có tiết diện";
  const bool beam = e.MemberKind == kMemberBeam;
  for (std::size_t j = 1; j <= n; ++j) {
    if (!beam && j != 1 && j != n) continue;
    const KSection& s = e.Sections[j];
    const bool designed = beam ? s.Shape <= kShapeBox : s.Shape == kShapeRectangle || s.Shape == kShapeRound;
    if (s.Shape == kShapeRectangle && (s.Width == 0 || s.Depth == 0)) return "không có tiết diện";
    if (designed) continue;
    const std::string kind = beam ? "dầm" : e.MemberKind == kMemberColumn ? "cột" : "thanh giàn";
    switch (s.Shape) {
      case kShapeT: return kind + " tiết diện chữ T không được thiết kế";
      case kShapeI: return kind + " tiết diện chữ I không được thiết kế";
      case kShapeBox: return kind + " tiết diện hộp không được thiết kế";
      case kShapeRound: return kind + " tiết diện tròn không được thiết kế";
      case kShapeNonPrismatic: return kind + " tiết diện thay đổi không được thiết kế";
      case kShapeGeneral: return kind + " tiết diện tổng quát không được thiết kế";
      default: return kind + " tiết diện thép hình không được thiết kế";
    }
  }
  return {};
}

}  // namespace

FrameDesignWorkspace::FrameDesignWorkspace(const Model& model)
    : LengthUnit(model.LengthUnit),
      ForceUnit(model.ForceUnit),
      ProblemKind(model.ProblemKind),
      DesignCode(model.DesignCode),
      LengthToCm(LengthUnitFactor(model.LengthUnit, kLengthCm)) {
  // A combination run whose options were never confirmed combines every
  // component of the problem; its rows are designed the same way.
  ColumnRows = model.CombinedColumnCount != 0 ? model.CombinedColumnCount : 2 * ComponentCountOf(model.ProblemKind);
  BeamRows = model.CombinedBendingColumnCount != 0 ? model.CombinedBendingColumnCount : ColumnRows - 2 * (ColumnRows / 6);
}

void FrameDesignWorkspace::Clear(int rows) {
  const auto size = static_cast<std::size_t>(std::max(rows, kMaxRows)) + 1;
  Rows.assign(size, StationDesignResult{});
  Spacing.assign(size, 0);
  Spacing2.assign(size, 0);
  TiesShear.assign(size, 0);
  Computed.assign(size, false);
  Refused.assign(size, false);
}

bool DesignConcreteFrameMembers(Model& model) {
  if (!ModelFileExists(model.ModelPath)) {
    ShowNotice("Không tìm thấy tệp tin " + model.ModelPath);
    return false;
  }
  // Forces of a model analysed again outside, or combined before the groups
  // changed, would be designed as this model's.
  if (!KeptResultCurrent(model, KeptResult::CombinedForces)) return false;
  // Tables of headers only would read as a design that found nothing to do.
  const auto toDesign = [&model](const Kpt& e) {
    return HoldsDesignDataOf(e, kDesignConcrete) && WorkerOf(model.DesignCode, e.MemberKind) != nullptr;
  };
  if (std::none_of(model.Elements.begin() + std::min<std::size_t>(1, model.Elements.size()), model.Elements.end(),
                   toDesign)) {
    ShowNotice(kNoMemberToDesignText);
    return false;
  }
  // From here the members' results are this design's: what was built from
  // the earlier ones (the frame drawing data) is stale.
  ResultBuilt(model, KeptResult::FrameDesign);
  ProgressSink& progress = Progress();
  progress.Begin("ZEB-Thiết kế kiểm tra cấu kiện BTCT.");
  progress.SetLine(1, "Tính toán diện tích cốt thép cấu kiện.");
  SetDesignFactors(model, kForceKg, kLengthCm);

  FrameDesignWorkspace work(model);
  std::string missing, refused, undesigned;
  const auto notDesigned = [&undesigned](const Kpt& e, const std::string& why) {
    undesigned += (undesigned.empty() ? "" : "; ") + std::to_string(e.Number) + " (" + why + ")";
  };
  const std::size_t count = model.ElementCount();
  for (std::size_t i = 1; i <= count; ++i) {
    Kpt& e = model.Elements[i];
    // A steel member keeps no concrete results at all, not even empty ones.
    if (HoldsDesignDataOf(e, kDesignSteel)) continue;
    ResizeResults(e);
    if (HoldsDesignDataOf(e, kDesignConcrete)) {
      work.StationRefused = false;
      const FrameWorker worker = WorkerOf(model.DesignCode, e.MemberKind);
      if (worker == nullptr) {
        notDesigned(e, "loại cấu kiện không được thiết kế");
      } else if (e.CombinedForces.empty()) {
        notDesigned(e, "không có nội lực tổ hợp");
      } else {
        const std::string shape = ShapeNotDesigned(e);
        const FrameWorkerOutcome outcome = worker(e, work);
        if (outcome == FrameWorkerOutcome::kNoMaterials)
          missing += (missing.empty() ? "" : ", ") + std::to_string(e.Number);
        else if (!shape.empty())
          notDesigned(e, shape);
        else if (outcome == FrameWorkerOutcome::kSkipped)
          notDesigned(e, "thiếu chiều dài hoặc hệ số chiều dài tính toán");
        if (outcome == FrameWorkerOutcome::kDesigned && work.StationRefused)
          refused += (refused.empty() ? "" : ", ") + std::to_string(e.Number);
      }
    }
    progress.SetLine(1, "Tính toán diện tích cốt thép phần tử " + std::to_string(e.Number));
    progress.SetPosition(DesignLoopPosition(i, count));
  }

  // Each file is written under its kind's name; the summary while the
  // factors hold kG and cm, the tables after they went back to T and m.
  const auto write = [&model](int kind) {
    const std::string path = BarDesignResultPath(model, kind);
    WriteBarDesignResults(model, kind, path);
    return path;
  };
  progress.SetLine(2, "Ghi kết quả tính toán cốt thép chung.");
  model.DesignSummaryFile = write(1);
  progress.SetPosition(90);

  progress.SetLine(3, "Ghi kết quả tính toán cốt thép Dầm và Cột.");
  SetDesignFactors(model, kForceT, kLengthM);
  model.DesignReportPaths[kRcBeamReport] = write(2);
  model.DesignReportPaths[kRcColumnReport] = write(3);
  if (model.ProblemKind == kProblemSpace && (model.DesignCode == kCode5574 || model.DesignCode == kCode356)) {
    write(5);
    write(6);
  } else {
    // The tables of an earlier run under another code or problem kind are
    // no part of this design: left beside its files, a reopening would
    // show them as its own.
    for (int kind : {5, 6}) {
      std::error_code error;
      std::filesystem::remove(BarDesignResultPath(model, kind), error);
    }
  }
  model.DesignReportPaths[kRcTrussReport] = write(4);
  progress.SetPosition(100);
  progress.Finish();
  if (!missing.empty()) ShowNotice(kMissingMaterialsText + missing + ".");
  if (!refused.empty()) ShowNotice(kFrameMembersRefusedText + refused + ".");
  if (!undesigned.empty()) ShowNotice(kUndesignedMembersText + undesigned + ".");
  return true;
}

}  // namespace zeb
