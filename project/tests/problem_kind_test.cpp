/*
 * Checks how a model's problem kind is settled, first from joint coordinates alone and then
 * through a whole opening. The first test turns point lists into bare models and asks
 * ProblemKindOfJoints for each. The second writes a small SAP2000 text file, opens it with
 * Moteptin using its own steps for the project file and the dialog, and compares kind, component
 * count and status text. One fixture model serves all its rows, so each row resets ProblemKind
 * before opening.
 */
#include "project/problem_kind.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "project/model_opening.h"
#include "project/tests/opening_fixture.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

struct Point {
  float x, y, z;
};

Model Joints(const std::vector<Point>& points) {
  Model m;
  // Slot 0 is a blank entry, so a joint's number equals its index: the first point becomes Number
  // 1 at Nodes[1]. With no points, this slot is all the list holds.
  m.Nodes.assign(1, KNode{});
  std::uint32_t number = 0;
  for (const Point& p : points) {
    KNode n;
    n.Number = ++number;
    n.X = p.x;
    n.Y = p.y;
    n.Z = p.z;
    m.Nodes.push_back(n);
  }
  return m;
}

// The two 12 m cases sit on either side of the tolerance: a millionth of 12 m is about 0.000012 m,
// so 0.000001 m off still counts as plane and 0.001 m does not.
TEST(ProblemKindOfJoints, PlaneOnlyWhenEveryJointLiesInOneVerticalPlane) {
  struct Case {
    const char* name;
    std::vector<Point> joints;
    int kind;
  } cases[] = {
      {"no joint", {}, kProblemPlane},
      {"one column line", {{2, 3, 0}, {2, 3, 3}, {2, 3, 6}}, kProblemPlane},
      {"a portal in XZ", {{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}}, kProblemPlane},
      {"a portal in YZ", {{5, 0, 0}, {5, 0, 3}, {5, 6, 3}, {5, 6, 0}}, kProblemPlane},
      // x = y: every joint on the diagonal in plan.
      {"a portal on a skew line", {{1, 1, 0}, {1, 1, 3}, {4, 4, 3}, {4, 4, 0}}, kProblemPlane},
      // 0.000001 m off a 12 m line: within a millionth of the extent.
      {"a joint rounded off the plane", {{0, 0, 0}, {12, 0, 0}, {6, 0.000001f, 3}}, kProblemPlane},
      // A horizontal grid is no vertical plane.
      {"a floor grid", {{0, 0, 3}, {4, 0, 3}, {0, 4, 3}}, kProblemSpace},
      {"a 1 x 1 bay space frame", {{0, 0, 0}, {4, 0, 0}, {4, 5, 0}, {0, 5, 0}, {0, 0, 3}}, kProblemSpace},
      {"a joint 1 mm off a 12 m line", {{0, 0, 0}, {12, 0, 0}, {6, 0.001f, 3}}, kProblemSpace},
  };
  for (const Case& c : cases) EXPECT_EQ(ProblemKindOfJoints(Joints(c.joints)), c.kind) << c.name;
}

// A SAP2000 text model opens without the model-information dialog; its kind
// is the project file's, or else its joints'.
class TextModelProblemKind : public OpeningFixture {
 protected:
  // The joints text must define joints 1 and 2, which the one frame connects, and end in a newline
  // so that a blank line follows it.
  fs::path Write(const std::string& name, const std::string& joints) {
    return models.Write(name, "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON\n\nJOINT\n" + joints +
                                  "\nFRAME SECTION\nNAME=C MAT=CONC SH=R T=0.3,0.3\n\nFRAME\n1 J=1,2 SEC=C\n"
                                  "\nLOAD\nNAME=DEAD\nEND\n");
  }
};

// Joints 1 to 3 lie in the plane Y = 0; joint 4 at Y = 5 alone makes this a space frame.
const char* const kSpaceJoints = "1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n3 X=4 Y=0 Z=3\n4 X=4 Y=5 Z=3\n";
const char* const kPlaneJoints = "1 X=0 Y=0 Z=0\n2 X=0 Y=0 Z=3\n3 X=4 Y=0 Z=3\n4 X=4 Y=0 Z=0\n";

TEST_F(TextModelProblemKind, TheProjectFilesKindHoldsAndTheJointsTellItOtherwise) {
  struct Case {
    const char* name;
    const char* joints;
    std::uint8_t projectKind;  // 0: the project file names none
    std::uint8_t kind;
    int components;
    const char* status;
  } cases[] = {
      {"space frame, no kind", kSpaceJoints, 0, kProblemSpace, 6, "Bài toán không gian theo toạ độ nút."},
      {"plane frame, no kind", kPlaneJoints, 0, kProblemPlane, 3, "Bài toán phẳng theo toạ độ nút."},
      {"plane frame, project space", kPlaneJoints, kProblemSpace, kProblemSpace, 6,
       "Bài toán không gian theo tệp tin .ths."},
      {"space frame, project plane", kSpaceJoints, kProblemPlane, kProblemPlane, 3,
       "Bài toán phẳng theo tệp tin .ths."},
      {"space frame, project truss", kSpaceJoints, kProblemTruss, kProblemTruss, 3, "Bài toán dàn theo tệp tin .ths."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous model's kind never decides.
    model.ProblemKind = c.kind == kProblemPlane ? kProblemSpace : kProblemPlane;
    bool asked = false;
    ModelOpeningSteps steps;
    const std::uint8_t projectKind = c.projectKind;
    // With projectKind 0 the model is left untouched, so the expected kind can then come only from
    // the joints.
    steps.readProjectInfo = [projectKind](Model& m, int) {
      if (projectKind != 0) m.ProblemKind = projectKind;
    };
    // The assignment records the call and also yields the true that the step returns.
    steps.askModelInformation = [&asked](Model&) { return asked = true; };
    const OpeningResult result = Moteptin(model, Write("KHUNG.S2K", c.joints).string(), kSourceSap2000Text, steps);
    ASSERT_TRUE(result.opened());
    EXPECT_FALSE(asked);
    EXPECT_EQ(model.ProblemKind, c.kind);
    EXPECT_EQ(model.ComponentCount, c.components);
    EXPECT_EQ(result.statusText, c.status);
  }
  // Other models ask for their kind and say nothing of it in the status bar.
  const OpeningResult other =
      Moteptin(model, (fs::path(ZEB_SOURCE_DIR) / "import/tests/data/sap90_frame.sap").string(), kSourceSap90);
  ASSERT_TRUE(other.opened());
  EXPECT_EQ(other.statusText, "");
}

}  // namespace
}  // namespace zeb
