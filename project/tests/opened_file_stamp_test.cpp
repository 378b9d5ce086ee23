// The model file read at opening is stamped (time and size), so that a file
// analysed again outside while the model is open is told before its forces
// are combined on the sections read at opening.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/kept_results.h"
#include "core/notice.h"
#include "project/model_opening.h"
#include "project/tests/opening_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

class OpenedFileStamp : public OpeningFixture {};

// A 30 x 40 column opened, the file then written again with a 25 x 30
// column (another size): the opened model knows its file changed and says
// reopen; opened again, the stamp is the new file's and nothing is told.
TEST_F(OpenedFileStamp, AFileChangedAfterOpeningIsToldUntilItIsOpenedAgain) {
  const fs::path file = models.path() / "cot.s2k";
  const auto write = [&file](const char* section) {
    std::ofstream(file, std::ios::binary)
        << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\nJOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=3\n\n"
           "FRAME SECTION\n  NAME=C1  SH=R  T="
        << section << "\n\nFRAME\n 1  J=1,2  SEC=C1  NSEG=2\n\nLOAD\n  NAME=DEAD\n\nEND\n";
  };
  write("0.4,0.3");
  ASSERT_TRUE(Moteptin(model, file.string(), kSourceSap2000Text).opened());
  EXPECT_TRUE(model.OpenedModelFile.known);
  EXPECT_FALSE(ModelFileChangedSinceOpening(model));
  EXPECT_TRUE(notices.notices.empty());

  write("0.30,0.25");
  EXPECT_TRUE(ModelFileChangedSinceOpening(model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{ModelFileChangedText(model.ModelPath)});

  notices.notices.clear();
  ASSERT_TRUE(Moteptin(model, file.string(), kSourceSap2000Text).opened());
  EXPECT_FALSE(ModelFileChangedSinceOpening(model));
  EXPECT_TRUE(notices.notices.empty());
}

}  // namespace
}  // namespace zeb
