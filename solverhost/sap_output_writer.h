#pragma once

// The engine's text output in the layout its readers rely on (the landmarks
// are in core/sap_output_landmarks.h).

#include <ostream>
#include <string>

#include "solverhost/sap_analysis.h"

namespace zeb {

// Writes the blocks the model's OUTPUT block asks for (all of them when it has
// none) for the cases it names. False when the stream fails.
bool WriteSapOutput(const SapModel& model, const SapResults& results, const std::string& title,
                    std::ostream& out);

// Shortest text that reads back to exactly the same double, with "." and "E".
std::string SapNumber(double v);

}  // namespace zeb
