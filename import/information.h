#pragma once

// What a reader tells that is no loss of the file: how it reads a case, the
// units the file declares over another's, a table the export does not hold.
// Such a notice does not mark the model as read with lines of its file left
// out, so the save does not ask as if it were.

#include <cstddef>
#include <string>
#include <vector>

namespace zeb {

void TellInformation(const std::string& text);

// Labels for a notice: at most 20, separated by ", ", then ", ...".
std::string LabelList(const std::vector<std::string>& labels);

// How many such notices the readers have told since the program started.
std::size_t InformationToldSoFar();

}  // namespace zeb
