// The design run designs or names every member with concrete design data:
// a member it does not design (a shape its worker does not design, no
// section, no combined forces) is named with its reason in one notice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"

namespace zeb {
namespace {

using frame_test::Frame;
using frame_test::Rows;

const Rows kRows = {
    {5000, 4e5, -20000, 0, 0, 0}, {-8000, -3e5, -30000, 0, 0, 0}, {3000, 1e6, -10000, 0, 0, 0},
    {-2000, -8e5, -40000, 0, 0, 0}, {1000, 1e5, 5000, 0, 0, 0},    {1000, 2e5, -90000, 0, 0, 0},
};

struct Member {
  const char* what;
  int kind;
  KSection section;  // in cm
  bool forces;
  const char* reason;  // empty: designed
};

KSection Shaped(std::uint8_t shape, double b, double h) {
  KSection s = Frame::Rect(b, h);
  s.Shape = shape;
  return s;
}
KSection Tee() {
  KSection s = Shaped(kShapeT, 20, 50);
  s.TopFlangeWidth = 80;
  s.TopFlangeThickness = 10;
  return s;
}
KSection Eye() {
  KSection s = Tee();
  s.Shape = kShapeI;
  s.BottomFlangeWidth = 40;
  s.BottomFlangeThickness = 10;
  return s;
}
KSection Box() {
  KSection s = Shaped(kShapeBox, 40, 60);
  s.TopFlangeThickness = s.BottomFlangeThickness = 10;
  s.BoxWeb = s.BoxWeb2 = 10;
  s.TopFlangeWidth = 40;
  return s;
}
KSection Round() {
  KSection s;
  s.Shape = kShapeRound;
  s.OuterDiameter = 40;
  s.WallThickness = 20;
  return s;
}
KSection Haunch() {
  KSection s = Shaped(kShapeNonPrismatic, 22, 60);
  s.EndDepth = 40;
  return s;
}
KSection General() {
  KSection s;
  s.Shape = kShapeGeneral;
  s.Area = 1000;
  s.InertiaMajor = s.InertiaMinor = 1e5;
  return s;
}

const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {"rectangular beam", kMemberBeam, Frame::Rect(22, 50), true, ""},
      {"T beam", kMemberBeam, Tee(), true, ""},
      {"I beam", kMemberBeam, Eye(), true, ""},
      {"box beam", kMemberBeam, Box(), true, ""},
      {"haunched beam", kMemberBeam, Haunch(), true, "dầm tiết diện thay đổi không được thiết kế"},
      {"round beam", kMemberBeam, Round(), true, "dầm tiết diện tròn không được thiết kế"},
      {"general beam", kMemberBeam, General(), true, "dầm tiết diện tổng quát không được thiết kế"},
      {"rolled I beam", kMemberBeam, Shaped(kShapeRolledI, 0, 0), true,
       "dầm tiết diện thép hình không được thiết kế"},
      {"beam without a section", kMemberBeam, Frame::Rect(0, 0), true, "không có tiết diện"},
      {"beam without forces", kMemberBeam, Frame::Rect(22, 50), false, "không có nội lực tổ hợp"},
      {"rectangular column", kMemberColumn, Frame::Rect(30, 30), true, ""},
      {"round column", kMemberColumn, Round(), true, ""},
      {"T column", kMemberColumn, Tee(), true, "cột tiết diện chữ T không được thiết kế"},
      {"general truss member", kMemberTruss, General(), true, "thanh giàn tiết diện tổng quát không được thiết kế"},
  };
  return members;
}

// A frame of every section kind, under every concrete code, plane and space:
// every member is designed (steel at a station) or named with its reason.
TEST(FrameDesignRun, EveryMemberIsDesignedOrNamedWithItsReason) {
  for (int code : {kCode5574, kCode5574Bs8110, kCode356}) {
    for (int problem : {kProblemPlane, kProblemSpace}) {
      SCOPED_TRACE("code " + std::to_string(code) + " problem " + std::to_string(problem));
      ScopedNoticeRecorder notices;
      ScopedProgressRecorder progress;
      Frame frame(kLengthM, kForceT, problem, code);
      for (const Member& m : Members()) {
        Kpt& e = frame.Add(m.kind, m.section, 400, {kRows, kRows, kRows});
        if (!m.forces) e.CombinedForces.clear();
      }
      ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
      std::string named;
      for (const std::string& n : notices.notices) {
        if (n.rfind(kUndesignedMembersText, 0) == 0) named = n;
      }
      ASSERT_FALSE(named.empty());
      std::string expected;
      for (std::size_t k = 0; k < Members().size(); ++k) {
        const Member& m = Members()[k];
        const Kpt& e = frame.model.Elements[k + 1];
        const std::string entry = std::to_string(e.Number) + " (" + m.reason + ")";
        if (*m.reason != '\0') {
          expected += (expected.empty() ? "" : "; ") + entry;
          continue;
        }
        // Designed: a beam has steel at a station (the columns' steel may
        // be the least their rows need, or refused and named in the run's
        // other notice).
        bool steel = false;
        for (const auto* list : {&e.RcResults->StationResults, &e.RcResults->StationResults2}) {
          for (const auto& r : *list)
            steel = steel || r.AsA1 > 0 || r.AsA2 > 0 || r.ColAsA1 > 0 || r.ColAsA2 > 0 || r.AsTotal > 0;
        }
        if (m.kind == kMemberBeam) {
          EXPECT_TRUE(steel) << m.what;
        }
        EXPECT_EQ(named.find(" " + std::to_string(e.Number) + " ("), std::string::npos) << m.what;
      }
      EXPECT_EQ(named, kUndesignedMembersText + expected + ".");
    }
  }
}

}  // namespace
}  // namespace zeb
