#pragma once

// One analysis run of the slab's equivalent frame: "1.S2K" and "1.THS" are
// written in the calculator's folder, the engine analyses the model, the
// model is opened into the calculator's own model object (never the main
// window's) and its element forces are combined. The forces of the slab
// elements are then read from that model's long-term rows.

#include <filesystem>
#include <functional>
#include <string>

#include "calculators/slab/slab_frame.h"
#include "core/model.h"

namespace zeb {

// The engine's entry: analyses the model at the path (as AnlSapFile does)
// and returns whether the analysis completed.
using SlabEngine = std::function<bool(const std::string& modelPath)>;

class SlabFrameRunner {
 public:
  // Builds the frame once; every run rewrites the files in `folder`.
  SlabFrameRunner(const std::filesystem::path& folder, const SlabFrameData& frame, SlabEngine engine);

  // One run with the span loads qEnd (end spans) and qInt (interior spans).
  // False after a message when a file cannot be written, the engine fails
  // (the first error line of its log is shown), the model cannot be opened
  // or the combination fails: the forces are then not to be used.
  bool Run(double qEnd, double qInt);

  // Shear Q22 and moment M33 of slab element e at station s (1 its first
  // end, 2 its second), in T and T·m, from the latest run.
  double V(int e, int s) const;
  double M(int e, int s) const;

  const Model& model() const { return model_; }

 private:
  double Force(int e, int s, int component) const;

  std::filesystem::path folder_;
  SlabFrameData frame_;
  SlabEngine engine_;
  Model frameModel_;  // the frame as built, which the writer reads
  Model model_;       // the model each run opens and combines
};

// The first line of the engine's log <base>.log beside modelPath that
// reports an error, or its last non-empty line when none says so; empty when
// there is no log.
std::string FirstEngineLogError(const std::filesystem::path& modelPath);

}  // namespace zeb
