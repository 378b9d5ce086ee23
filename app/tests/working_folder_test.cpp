#include "app/working_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/notice.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// Each case starts in `start`: the folder the program works in afterwards,
// and the message when the chosen one cannot be had.
TEST(WorkingFolder, TheChosenFolderMadeAndEnteredOrTheStartFolderKept) {
  const fs::path root = fs::temp_directory_path() / ("zeb_working_folder_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path start = root / "model";
  fs::create_directories(start);
  fs::create_directories(root / "there");
  std::ofstream(root / "file") << "x";
  const fs::path before = fs::current_path();
  struct Case {
    std::string chosen;  // "-" for none
    fs::path expected;
    bool told;
  } cases[] = {
      {"-", start, false},                       // not set: where it started
      {"", start, false},                        // set empty: the same
      {(root / "there").string(), root / "there", false},
      {(root / "new" / "deeper").string(), root / "new" / "deeper", false},  // made
      {"../there", root / "there", false},      // relative to the start folder
      {(root / "file" / "sub").string(), start, true},  // under a file: cannot be made
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    ScopedNoticeRecorder notices;
    fs::current_path(start);
    const fs::path got = EnterWorkingFolder(c.chosen == "-" ? nullptr : c.chosen.c_str());
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(fs::current_path(), c.expected);
    EXPECT_EQ(notices.notices, c.told ? std::vector<std::string>{"Không vào được thư mục \"" + c.chosen + "\"."}
                                      : std::vector<std::string>{});
  }
  fs::current_path(before);
  fs::remove_all(root);
}

}  // namespace
}  // namespace zeb
