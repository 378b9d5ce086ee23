#pragma once

// The product version, as the build gives it.

#include <string>

namespace zeb {

// The product version, as the build gives it.
std::string ProductVersion();

}  // namespace zeb
