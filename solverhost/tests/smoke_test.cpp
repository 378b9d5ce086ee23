#include <gtest/gtest.h>
#include "solverhost/sap_model.h"
TEST(Smoke, Parse) {
  zeb::SapModel m;
  std::vector<std::string> e;
  EXPECT_TRUE(zeb::ParseSapModel("SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton\nJOINT\n1 X=0 Y=0 Z=0\nEND\n", m, e));
}
