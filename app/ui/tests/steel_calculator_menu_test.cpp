#include <gtest/gtest.h>

#include <QAction>

#include "app/ui/main_window.h"
#include "app/ui/steel_calculator_menu.h"

namespace zeb {
namespace {

TEST(SteelCalculatorMenu, BothDesignLibraryCalculatorsBecomeCommands) {
  TfrmMain main;
  for (const char* name : {"mnDamCotThepI", "mnDanTG"}) EXPECT_FALSE(main.action(name)->isEnabled()) << name;
  InstallSteelCalculatorMenu(main);
  for (const char* name : {"mnDamCotThepI", "mnDanTG"}) EXPECT_TRUE(main.action(name)->isEnabled()) << name;
}

}  // namespace
}  // namespace zeb
