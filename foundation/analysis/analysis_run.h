#pragma once

// The simultaneous analysis of the foundations with the soil: every pile cap
// and pad footing of the model meshed, then pass by pass its springs set, its
// engine model written and analysed, and the engine's results read back
// until the springs settle (after model.FoundationIterations passes a run
// whose springs still move goes on, up to 15 passes in all);
// alone (each foundation with its column block and tie beams, then its
// section moments and the report <model>.nlm) or with the frame above (all
// foundations in one model of the whole structure). Reports three lines and
// a bar (0..100) through Progress(); the closing texts tell whether every
// pass of the run finished.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "foundation/analysis/engine_library.h"

namespace zeb {

// Runs the engine on one model file and returns what the call gave. The
// program's window hands one that calls the library off its own thread.
using EngineCaller = std::function<EngineCall(const std::filesystem::path& model)>;

// What a run did.
struct FoundationAnalysisOutcome {
  bool Started = false;         // the model has foundations
  std::size_t Analysed = 0;     // qualifying foundations
  int EngineRunCount = 0;       // engine calls that reached the library
  bool Completed = false;       // some foundation ran and no pass failed
  std::vector<std::size_t> Failed;  // foundations (alone) whose pass failed
  int FailedPass = 0;           // with the frame: the pass that failed
  std::string Fault;            // why the (first) failed pass failed
  std::vector<std::size_t> Reported;  // foundations (alone) whose last pass closed
  // Foundations (alone) whose springs still moved by more than the
  // tolerance when the pass limit ended their run; with the frame, the
  // whole run's foundations (0 stands for them all). Their results are
  // those of springs that have not settled.
  std::vector<std::size_t> Unsettled;
  double UnsettledChange = 0;  // the largest spring change of their last pass
  int Passes = 0;              // the most passes a foundation (or the frame) ran
  int PileFiles = 0;           // the pile files the run wrote: .pl1 to .pl<PileFiles>
};

// Text of the progress window's caption.
inline constexpr const char* kFoundationAnalysisCaption = "Kiểm tra móng làm việc đồng thời.";

// The whole run: nothing when the model has no foundation; otherwise
// TinhMongDongThoi(Iterate = !withFrame) and, with the frame,
// TinhMongThanDongThoi, then the closing texts and Progress().Finish(). A
// model in other units than metres and tonnes is analysed through a copy in
// metres and tonnes (ModelInMetresAndTonnes) and its results come back in
// its own units. The foundations analysed alone then get the report
// <model>.nlm, and each pile beyond its capacities is told; a footing whose
// springs pull (it lifts or turns over) is told, alone or with the frame.
// A run whose springs have not settled within the pass limit ends as not
// settled, naming the foundations and the largest change of the last pass.
// Every run that analysed a foundation, alone or with the frame, writes its
// own <model>.nlm (with the frame: no section moments, the foundations'
// headings and marks), and each foundation whose results cannot be used or
// whose springs have not settled is marked in it and at the end of every
// pile file of the run (RunMarks).
FoundationAnalysisOutcome RunFoundationAnalysis(Model& model, bool withFrame, const EngineCaller& engine,
                                                const EngineeringTables& tables = GlobalEngineeringTables());

// The marks of foundation i after a run: the slots whose results cannot be
// used (UnusableSlotsMark) and, when its springs have not settled, the
// unsettled mark with the passes run and the largest change of the last
// pass; a foundation whose pass failed (with the frame: every foundation
// of a run that failed) is marked as without results. Empty
// for a foundation the run left alone or found sound.
std::vector<std::string> RunMarks(const Model& model, const FoundationAnalysisOutcome& out, std::size_t i,
                                  bool withFrame);

// A foundation that the run meshes: a pile cap with piles or a pad footing
// with a length.
bool FoundationQualifies(const KMong& f);

}  // namespace zeb
