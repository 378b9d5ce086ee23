#pragma once

// The working folder of zeb: where the engineering tables, the hand-over
// files of the drawing programs (zeb.sys, qixin.sys), the calculators'
// reports and the foundation analysis's RUN folder live.

#include <filesystem>

namespace zeb {

// Makes the working folder current and gives it: the folder that `chosen`
// names (the value of ZEB_WORK_DIR; made when missing) or, when that is
// null or empty, the folder the program was started in. A chosen folder
// that cannot be made or entered is told, and the start folder stays.
std::filesystem::path EnterWorkingFolder(const char* chosen);

}  // namespace zeb
