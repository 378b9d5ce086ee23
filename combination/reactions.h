#pragma once

// The combination of support reactions joint by joint over the load groups,
// the foundation table made from it (one foundation per supported joint with
// the column block standing on it, and the tie beams between supported
// joints), and its reports: <model>.thn, <model>.tp1 and <model>.mong.

#include <string>

#include "core/model.h"

namespace zeb {

// At most this many load cases can be combined per joint.
inline constexpr int kMaxReactionCases = kMaxReactionLoadCases;

// Runs the combination of the support reactions of the open model. A
// foundation whose joint is still supported keeps every parameter entered
// for it, and a tie beam between two such joints keeps its own; the
// reactions and the column block are renewed. Groups may name the load cases
// and the analysis program's own combinations, the first 30 of them. Tells
// the user why when it cannot run and returns false, leaving the foundation
// table and the reports as they were; an output of a source that lists
// reactions but holds none is refused so ("Tệp tin kết quả <path> không có
// phản lực liên kết nào.").
bool CombineSupportReactions(Model& model);

// Evaluates every load group for the joint in model.JointReactionBuffer:
// the groups' six values (GroupResult), the extremes with their rows and
// names, and the long-term row (LongTermLoadCase 0 becomes 1). Terms must
// name load cases 1..30.
void CombineNodeReactions(Model& model);

// Gives every foundation its column block from the first vertical element
// standing on its joint (0.22 x 0.22 x 3.0 when none stands there).
void BuildFoundationColumns(Model& model);

// Rebuilds the tie beams: every element whose two ends are supported
// joints at the foundations' level (the lowest supported joints). A beam
// that was a tie beam before keeps its parameters; a member that had design
// data of its own is named when it becomes one.
void BuildTieBeams(Model& model);

// The texts of the reports; line ends are CR LF.
std::string ReactionReportHead(const Model& model);
std::string NodeReactionRows(const Model& model);  // <model>.thn
std::string NodeGroupRows(const Model& model);     // <model>.tp1
std::string FoundationLoadText(const Model& model);  // <model>.mong

}  // namespace zeb
