/*
 * Checks the temp folder functions against the real file system. The first test makes two folders
 * and passes each back through PrepareFrameDrawingTempFolder, so what one function makes the other
 * must accept. The second builds a scratch tree with acceptable and refused entries, and compares
 * the result, the notice and the mode left behind. ScopedNoticeRecorder collects the notices
 * raised in its scope, so each case starts with a new one.
 */
#include "drawingdata/frame_drawing_temp_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <fstream>

#include "core/notice.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// Every run gets a folder no other run has, that only its user may enter.
TEST(FrameDrawingTempFiles, EachRunGetsAFreshOwnerOnlyFolder) {
  ScopedNoticeRecorder notices;
  const fs::path first = MakePrivateWorkFolder(), second = MakePrivateWorkFolder();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  for (const fs::path& p : {first, second}) {
    struct stat st {};
    ASSERT_EQ(::lstat(p.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask keeps the setuid, setgid and sticky bits too, so 0700 also means none of these is
    // set.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(fs::is_empty(p));
    EXPECT_TRUE(PrepareFrameDrawingTempFolder(p));
    fs::remove_all(p);
  }
  EXPECT_TRUE(notices.notices.empty());
}

TEST(FrameDrawingTempFiles, TheWorkFolderIsTheUsersOwnOrRefused) {
  const fs::path base = fs::temp_directory_path() / ("zeb_drawingdata_folder_" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base);
  // lstat reports on a link itself, not its target, so the "link" case compares the link's own
  // mode.
  const auto mode = [](const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
  };

  // Made owner-only whatever the umask allows.
  const fs::path fresh = base / "fresh";
  // With a zero umask nothing is stripped from the requested mode, so 0700 must come from the
  // function itself. The old mask is put back before the other folders are made.
  const mode_t umask = ::umask(0);
  {
    ScopedNoticeRecorder notices;
    EXPECT_TRUE(PrepareFrameDrawingTempFolder(fresh));
    EXPECT_TRUE(notices.notices.empty());
  }
  ::umask(umask);
  EXPECT_EQ(mode(fresh), 0700u);
  // One of the user's own that only the user writes is taken as it is.
  EXPECT_TRUE(PrepareFrameDrawingTempFolder(fresh));
  fs::create_directories(base / "readable");
  fs::permissions(base / "readable", fs::perms(0755), fs::perm_options::replace);
  EXPECT_TRUE(PrepareFrameDrawingTempFolder(base / "readable"));

  // What another user could have put there first.
  fs::create_directories(base / "others");
  ASSERT_EQ(::chown((base / "others").c_str(), ::geteuid() + 1, ::getegid()), 0) << "the tests run as the super-user";
  fs::create_directories(base / "open");
  fs::permissions(base / "open", fs::perms(0777), fs::perm_options::replace);
  fs::create_directories(base / "group");
  fs::permissions(base / "group", fs::perms(0770), fs::perm_options::replace);
  // The target was accepted above, so only the link can cause the refusal.
  fs::create_directory_symlink(fresh, base / "link");
  std::ofstream(base / "file") << "x\n";
  const std::string tail = ". Hãy xoá nó rồi vẽ lại.";
  struct Case {
    const char* name;
    std::string reason;
  } cases[] = {
      {"others", "thư mục thuộc người dùng khác"},
      {"open", "người khác ghi được vào thư mục"},
      {"group", "người khác ghi được vào thư mục"},
      {"link", "đó là một liên kết, không phải thư mục"},
      {"file", "đó không phải là thư mục"},
  };
  for (const Case& c : cases) {
    ScopedNoticeRecorder notices;
    const fs::path folder = base / c.name;
    const auto before = mode(folder);
    EXPECT_FALSE(PrepareFrameDrawingTempFolder(folder)) << c.name;
    EXPECT_EQ(notices.notices,
              std::vector<std::string>{"Không dùng được thư mục tạm " + folder.string() + ": " + c.reason + tail});
    EXPECT_EQ(mode(folder), before) << c.name << " is left as it was";
  }

  ScopedNoticeRecorder notices;
  EXPECT_FALSE(PrepareFrameDrawingTempFolder(base / "file" / "below"));
  ASSERT_EQ(notices.notices.size(), 1u);
  // rfind from position 0 is a prefix test; the reason after the colon is left open.
  EXPECT_EQ(notices.notices[0].rfind("Không tạo được thư mục tạm " + (base / "file" / "below").string() + ": ", 0), 0u);
  fs::remove_all(base);
}

}  // namespace
}  // namespace zeb
