/*
 * Returns the ZEB_VERSION macro as a string, fixed at compile time.
 */
#include "core/version.h"

namespace zeb {

std::string ProductVersion() { return ZEB_VERSION; }

}  // namespace zeb
