#pragma once

// A model to open into, with working and model folders of its own and the
// notices and progress it shows recorded; the current folder, which opening
// a model changes, is put back afterwards.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "import/tests/reader_test_util.h"

namespace zeb {

class OpeningFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    start_ = std::filesystem::current_path();
    model.WorkingDir = work.path().string();
  }
  void TearDown() override { std::filesystem::current_path(start_); }

  readertest::TempFolder work;
  readertest::TempFolder models;
  Model model;
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;

 private:
  std::filesystem::path start_;
};

}  // namespace zeb
