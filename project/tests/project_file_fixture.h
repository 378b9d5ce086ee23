#pragma once
// A private folder per test holding one project file, removed afterwards,
// for the tests that write a project file and read it back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "core/files.h"

namespace zeb {

class ProjectFileFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("zeb_project_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    path_ = dir_ / "nha.ths";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void WriteText(const std::string& text) { ASSERT_TRUE(WriteFileReplacing(path_, text)); }
  std::string FileText() {
    std::string text;
    EXPECT_TRUE(ReadFileText(path_, text));
    return text;
  }

  std::filesystem::path dir_;
  std::filesystem::path path_;
};

}  // namespace zeb
