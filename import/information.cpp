/*
 * Counts informational notices as they are shown, so RunReaderChain can subtract them from all
 * notices told.
 */
#include "import/information.h"

#include "core/notice.h"

namespace zeb {

namespace {
std::size_t g_information = 0;
}

void TellInformation(const std::string& text) {
  ++g_information;
  ShowNotice(text);
}

std::string LabelList(const std::vector<std::string>& labels) {
  std::string list;
  for (std::size_t i = 0; i < labels.size() && i < 20; ++i) list += (i ? ", " : "") + labels[i];
  // With 21 labels, 20 are listed and the dots follow.
  if (labels.size() > 20) list += ", ...";
  return list;
}

std::size_t InformationToldSoFar() { return g_information; }

}  // namespace zeb
