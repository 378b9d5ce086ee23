#pragma once

#include <string>

namespace zeb {

// The product version, as the build gives it.
std::string ProductVersion();

}  // namespace zeb
