#pragma once

// The problem kind of a model that opens without the model-information
// dialog (a SAP2000 text model): the project file's kind when it names one;
// otherwise the joints tell it, since a frame whose joints all lie in one
// vertical plane is a plane frame and any other is a space frame, whose
// forces about both axes must be combined and designed.

#include <string>

#include "core/model.h"

namespace zeb {

// kProblemPlane when every joint lies in one vertical plane (a single
// vertical line and a model of one joint or none included), else
// kProblemSpace. Plan positions count as one within a millionth of the
// model's plan extent, as the text files round them.
int ProblemKindOfJoints(const Model& model);

// What the status bar says of the kind taken for such a model, short enough
// for its hint panel: "Bài toán không gian theo toạ độ nút.".
std::string ProblemKindStatusText(int problemKind, bool fromProjectFile);

}  // namespace zeb
