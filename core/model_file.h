#pragma once

// Whether the model file a design run works beside is still there, and what
// a design run says when no member has data for it to design.

#include <string>

namespace zeb {

// Whether the model file at modelPath exists as a regular file, its name
// matched without regard to letter case in its folder. False for an empty
// path.
bool ModelFileExists(const std::string& modelPath);

inline constexpr const char* kNoMemberToDesignText =
    "Không có cấu kiện nào có số liệu thiết kế: không có gì để thiết kế.";

}  // namespace zeb
