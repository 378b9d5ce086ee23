// A column with unequal faces holds on each face at least the minimum ratio
// the engineer set, whichever face the moment compresses: a large
// eccentricity may ask the compressed face for little or nothing, and that
// face then takes its minimum, not less. Forces through the combination of
// a space model and of a plane model.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/frame_design_fixture.h"
#include "design/rc/tests/space_column_combination.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using frame_test::CaseForces;
using frame_test::Frame;

// The two face areas (cm2) a result file prints for each station of
// element e: the block starts with a line whose first word is its number,
// then one line per station (position, face A1, its ratio, face A2, ...).
std::vector<std::pair<double, double>> PrintedFaces(const fs::path& file, const Kpt& e) {
  std::string text;
  EXPECT_TRUE(ReadFileText(file, text)) << file;
  std::istringstream lines(text);
  std::vector<std::pair<double, double>> out;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;
    const bool station = w.size() >= 4 && w[0].find('.') != std::string::npos &&
                         (std::isdigit(static_cast<unsigned char>(w[0][0])) || w[0][0] == '*');
    if (!station) {
      if (inside) break;
      inside = w[0] == std::to_string(e.Number);
      continue;
    }
    if (inside) out.emplace_back(std::atof(w[1].c_str()), std::atof(w[3].c_str()));
  }
  return out;
}

// A 30 x 40 column 3.3 m high (covers 4 cm at face A1, 3 cm at face A2),
// unequal faces, 0.5 % least steel, under 20 T of compression and a moment
// M (kG.cm) in the plane `plane` (33 or 22) of sign `sign`, the same at its
// three stations. The least face areas are those of the section as stored
// in both planes: 0.005 x 30 x (40 - 4) = 5.40 cm2 at A1, 0.005 x 30 x
// (40 - 3) = 5.55 cm2 at A2. At 4 T.m (e1 = 20 cm, beyond the limit of a
// small eccentricity) the compressed face asks less than its minimum.
TEST(ColumnMinimumFaces, TheCompressedFaceOfALargeEccentricityHoldsItsMinimum) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Frame frame(kLengthM, kForceT, kProblemSpace, kCode5574, "least");
  Kpt& column = frame.Add(kMemberColumn, Frame::Rect(30, 40), 330, {{}, {}, {}});
  column.MinSteelRatio = 0.005f;
  column.Selected = 1;
  const ForceRow row{0, 4e5f, -20000, 0, 0, 0};
  ASSERT_TRUE(frame_test::CombineSpaceColumn(frame, 1, {CaseForces{row, row, row}}));
  ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
  const double minA1 = 0.005 * 30 * (40 - 4), minA2 = 0.005 * 30 * (40 - 3);
  const StationDesignResult& r = frame.model.Elements[1].RcResults->StationResults[1];
  // A positive M33 stretches face A2 and compresses face A1.
  EXPECT_GE(r.ColAsA1, minA1 * (1 - 1e-6));
  EXPECT_GE(r.ColAsA2, minA2 * (1 - 1e-6));
}

// Every unit system, codes 1 and 4, a space model bent in either plane and
// a plane model, both signs, moments about and beyond the limit of a small
// eccentricity: each face of every station, stored and printed, is at least
// its minimum.
TEST(ColumnMinimumFaces, SweepEveryFaceHoldsItsMinimum) {
  const struct {
    const char* name;
    int length, force;
  } units[] = {{"m/T", kLengthM, kForceT}, {"cm/kG", kLengthCm, kForceKg}, {"mm/kN", kLengthMm, kForceKn}};
  const struct {
    int code, grade;
  } codes[] = {{kCode5574, 3}, {kCode356, 7}};
  const double minA1 = 0.005 * 30 * (40 - 4), minA2 = 0.005 * 30 * (40 - 3);
  int checked = 0;
  for (const auto& u : units)
    for (const auto& c : codes)
      for (int kind : {kProblemSpace, kProblemPlane})
        for (int plane : {33, 22}) {
          if (kind == kProblemPlane && plane == 22) continue;
          for (double sign : {1.0, -1.0})
            for (double M : {1e5, 4e5, 6.4e5, 12e5}) {
              SCOPED_TRACE(std::string(u.name) + " code " + std::to_string(c.code) + " kind " + std::to_string(kind) +
                           " M" + std::to_string(plane) + " " + std::to_string(sign * M));
              ScopedNoticeRecorder notices;
              ScopedProgressRecorder progress;
              Frame frame(u.length, u.force, kind, c.code, "least");
              Kpt& column = frame.Add(kMemberColumn, Frame::Rect(30, 40), 330, {{}, {}, {}});
              column.MinSteelRatio = 0.005f;
              column.ConcreteGrade = static_cast<std::uint8_t>(c.grade);
              column.Selected = 1;
              const auto m = static_cast<float>(sign * M);
              const ForceRow row = plane == 33 ? ForceRow{0, m, -20000, 0, 0, 0} : ForceRow{0, 0, -20000, 0, m, 0};
              ASSERT_TRUE(frame_test::CombineSpaceColumn(frame, 1, {CaseForces{row, row, row}}));
              ASSERT_TRUE(DesignConcreteFrameMembers(frame.model));
              const Kpt& e = frame.model.Elements[1];
              const bool second = plane == 22;
              const auto& results = second ? e.RcResults->StationResults2 : e.RcResults->StationResults;
              for (std::size_t j = 1; j <= 3; ++j) {
                EXPECT_GE(results[j].ColAsA1, minA1 * (1 - 1e-6)) << j;
                EXPECT_GE(results[j].ColAsA2, minA2 * (1 - 1e-6)) << j;
              }
              const auto printed = PrintedFaces(frame.File(second ? ".ct3" : ".tct"), e);
              ASSERT_FALSE(printed.empty());
              for (const auto& [a1, a2] : printed) {
                EXPECT_GE(a1, minA1 - 0.005);
                EXPECT_GE(a2, minA2 - 0.005);
              }
              ++checked;
            }
        }
  EXPECT_EQ(checked, 3 * 2 * 3 * 2 * 4);
}

}  // namespace
}  // namespace zeb
