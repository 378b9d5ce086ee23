#pragma once

// Starting the drawing programs and the desktop's tools from zeb, waiting for them where a command needs
// their result.

#include <filesystem>
#include <string>
#include <vector>

namespace zeb {

// How a started program ended.
struct LaunchResult {
  bool ok = false;     // started and, when waited for, ended normally
  int exitCode = -1;   // its exit code, when it ended normally
};

// Starts a program given by its absolute path with an argument list (no
// shell) in a working folder. With wait, its output is read and discarded
// and window events keep running until it ends; its input is closed at once,
// so a program that asks for input cannot hang the command. Not ok when the
// program cannot start or ends abnormally (killed by a signal); a failed read
// of its output shows "Pipe read error, could not execute file" once and ends
// the wait. Without wait, ok as soon as the program has started.
LaunchResult RunProgramAndWait(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               const std::filesystem::path& workingFolder, bool wait);

// Starts a program that lies beside the main program (a bare file name, such
// as "framesheet"); anything else is refused with false and no message.
bool RunAndWait(const std::string& programName, const std::filesystem::path& workingFolder, bool wait,
                const std::vector<std::string>& arguments = {});

// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace zeb
