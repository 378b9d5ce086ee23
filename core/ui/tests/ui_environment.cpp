// One application object for every dialog test, made before the tests run;
// the window libraries of several folders share it.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace {

int g_argc = 1;
char g_arg0[] = "zeb_window_tests";
char* g_argv[] = {g_arg0, nullptr};

class UiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    app_ = new QApplication(g_argc, g_argv);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new UiEnvironment);

}  // namespace
