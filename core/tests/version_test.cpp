/*
 * Checks that the build supplies a non-empty product version containing a dot.
 */
#include "core/version.h"

#include <gtest/gtest.h>

TEST(Version, ComesFromTheBuild) {
  EXPECT_FALSE(zeb::ProductVersion().empty());
  EXPECT_EQ(zeb::ProductVersion().find('.') != std::string::npos, true);
}
