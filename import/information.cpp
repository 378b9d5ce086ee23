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

std::size_t InformationToldSoFar() { return g_information; }

}  // namespace zeb
