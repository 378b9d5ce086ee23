// Slabs and walls designed by where they stand, whatever the order their
// joints are listed in. The plate forces each listing gets are those of the
// analysis engine's own axes (solverhost: local 3 by the right-hand rule over
// the corners, local 2 the projection of +Z, of +Y on a horizontal shell;
// a positive moment puts the -3 face in tension), made here from one field
// of moments and forces given in the world: sagging positive (bottom in
// tension) for a slab, F22 along the height and M22 across a wall.
//
// Own bending design of a strip one metre wide, 250# (Rn 110 kG/cm2), AII
// (Ra 2800): alpha_m = M / (Rn b h0^2), zeta = (1 + sqrt(1 - 2 alpha_m)) / 2,
// Fa = M / (Ra zeta h0), at least 0.1 % of b h0. Slab t 15 cm, A1 2 cm (h0
// 13), A2 1.5 cm (h0 13.5): M = 2.40 T.m/m sagging: alpha_m = 2.4e5 / (110 x
// 100 x 13^2) = 0.12910, zeta = 0.93063, Fa = 7.085 cm2/m at the bottom and
// the minimum 1.35 cm2/m at the top.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/progress.h"
#include "core/shell_geometry.h"
#include "db/database.h"
#include "design/rc/shell_design.h"
#include "design/rc/shell_result_files.h"
#include "design/rc/tests/shell_design_fixture.h"
#include "design/rc/wall_storeys.h"
#include "project/access_export.h"
#include "solverhost/fe_shell.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using shell_test::Corner;
using shell_test::EqualFacesCarryByHand;
using shell_test::PlateRow;
using shell_test::Shells;

const fs::path kTemplates = fs::path(ZEB_SOURCE_DIR) / "template";

struct Point {
  double x, y, z;
};

// The engine's local axes of a shell listed on these points (m).
ShellAxes EngineAxes(const std::vector<Point>& listed) {
  ShellGeometry g;
  g.corners = static_cast<int>(listed.size());
  for (std::size_t k = 0; k < listed.size(); ++k) g.x[k] = Eigen::Vector3d(listed[k].x, listed[k].y, listed[k].z);
  ShellAxes axes;
  EXPECT_TRUE(ShellLocalAxes(g, axes));
  return axes;
}

// A slab's world moments (T.m/m, sagging positive, bending about Y for
// bars along X and about X for bars along Y) as the engine gives them in
// a shell's local axes: the -3 face is the bottom only where local 3 points
// up.
PlateRow SlabForcesInEngineAxes(const ShellAxes& axes, double mx, double my) {
  const Eigen::Vector3d e1 = axes.r.row(0), e2 = axes.r.row(1), e3 = axes.r.row(2);
  const double sense = e3.z() > 0 ? 1 : -1;
  return {0, sense * (e1.x() * e1.x() * mx + e1.y() * e1.y() * my),
          sense * (e2.x() * e2.x() * mx + e2.y() * e2.y() * my)};
}

// Own bending design of a strip 100 cm wide, t 15, cover 2 (bottom) and 1.5
// (top): the steel of the tensioned face, kG.cm.
double TensionSteelByHand(double Mkgcm, double h0) {
  const double am = Mkgcm / (110 * 100 * h0 * h0), zeta = (1 + std::sqrt(1 - 2 * am)) / 2;
  return Mkgcm / (2800 * zeta * h0);
}

struct Faces {
  double bottom, top;
};

// The faces a sagging-positive moment m (T.m/m) asks for, at least the
// minimum of each.
Faces FacesByHand(double m) {
  const double minBottom = 0.001 * 100 * 13, minTop = 0.001 * 100 * 13.5;
  if (m > 0) return {std::max(minBottom, TensionSteelByHand(m * 1e5, 13)), minTop};
  if (m < 0) return {minBottom, std::max(minTop, TensionSteelByHand(-m * 1e5, 13.5))};
  return {minBottom, minTop};
}

// The callout of a mean area (cm2/m) of bars of d mm, by hand.
// Whole mm rounded down, so that the bars give at least the area.
std::string CalloutByHand(double area, int d) {
  const double bar = 3.14159265358979 * d * d / 400, spacing = std::min(200.0, 1000 / (area / bar));
  return "T" + std::to_string(d) + "a" + std::to_string(static_cast<long>(std::floor(spacing)));
}

// The eight listings of a quadrilateral whose corners 0..3 run around it:
// the four rotations of each sense, and each as the files give it, around
// the edge or as two pairs of opposite sides (1 2 4 3): sixteen in all.
std::vector<std::array<int, 4>> Listings() {
  std::vector<std::array<int, 4>> all;
  for (bool pairs : {false, true})
    for (int sense : {1, -1})
      for (int r = 0; r < 4; ++r) {
        std::array<int, 4> ring{};
        for (int k = 0; k < 4; ++k) ring[static_cast<std::size_t>(k)] = ((r + sense * k) % 4 + 4) % 4;
        all.push_back(pairs ? std::array<int, 4>{ring[0], ring[1], ring[3], ring[2]} : ring);
      }
  return all;
}

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every row of a table, its cells as text ("-" for none), "|" between.
std::vector<std::string> Rows(const fs::path& file, const std::string& table) {
  std::vector<std::string> rows;
  auto db = db::OpenDatabase(file);
  if (!db) return {"no database"};
  auto t = db->OpenTable(table);
  if (!t) return {"no table"};
  for (bool row = t->First(); row; row = t->Next()) {
    std::string text;
    for (int c = 0; c < 12; ++c) {
      const db::Cell v = t->Value(c);
      char number[32];
      std::snprintf(number, sizeof number, "%.4f", v.real);
      text += (c ? "|" : "") + (v.kind == db::Cell::Kind::Text   ? v.text
                                : v.kind == db::Cell::Kind::Real ? std::string(number)
                                : v.kind == db::Cell::Kind::Integer ? std::to_string(v.integer)
                                                                    : std::string("-"));
    }
    rows.push_back(text);
  }
  return rows;
}

AccessExportOptions WallsOnly(const fs::path& target) {
  AccessExportOptions o;
  o.TargetPath = target;
  o.AllElements = true;
  o.ShellItems = {false, true};
  return o;
}

// ------------------------------------------------------------------ slabs

// One shell 0.5 x 0.5 m at the middle of a 6 x 6 m slab 0.15 thick, whose
// engine moments are 2.40 T.m/m sagging both ways. Listed J1 J2 J3 J4 (two
// pairs of opposite sides, J1 (2.5, 2.5), J2 (3, 2.5), J3 (2.5, 3), J4 (3,
// 3): anticlockwise from above, local 3 up) the engine gives M11 = M22 =
// +2.40; listed J1 J3 J2 J4 (clockwise, local 3 down) it gives -2.40 for
// the same bending. Both need 7.085 cm2/m at the bottom and the minimum
// 1.35 at the top; the file prints +2.40 under the bottom steel and calls
// out T8a70 (8 mm bars: 0.50265 / 7.085 x 1000 = 70.9 mm, rounded down: 71
// mm gave 7.080 cm2/m, short of the 7.085 printed beside it).
TEST(SlabListing, AClockwiseListedSlabGetsItsSteelOnTheFacesItsMomentTensions) {
  const Faces hand = FacesByHand(2.40);
  EXPECT_NEAR(hand.bottom, 7.085, 5e-3);
  EXPECT_NEAR(hand.top, 1.35, 1e-9);
  for (const bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "J1 J3 J2 J4" : "J1 J2 J3 J4");
    Shells s(kLengthM, kForceT, kCode5574, clockwise ? "clockwise" : "anticlockwise");
    const std::vector<Point> at = {{2.5, 2.5, 0}, {3, 2.5, 0}, {2.5, 3, 0}, {3, 3, 0}};
    const std::vector<int> order = clockwise ? std::vector<int>{0, 2, 1, 3} : std::vector<int>{0, 1, 2, 3};
    std::vector<Point> listed;
    std::vector<std::uint32_t> joints;
    for (int k : order) {
      listed.push_back(at[static_cast<std::size_t>(k)]);
      joints.push_back(s.Joint(static_cast<std::uint32_t>(k + 1), at[static_cast<std::size_t>(k)].x,
                               at[static_cast<std::size_t>(k)].y, 0));
    }
    const ShellAxes axes = EngineAxes(listed);
    EXPECT_NEAR(axes.r(2, 2), clockwise ? -1 : 1, 1e-12);
    const PlateRow engine = SlabForcesInEngineAxes(axes, 2.40, 2.40);
    EXPECT_NEAR(engine.M11, clockwise ? -2.40 : 2.40, 1e-12);
    const Corner corner = {engine};
    KShell& slab = s.Add(1, kShellSlab, joints, 0.15, {corner, corner, corner, corner});
    ShellDesignWorkspace work(s.model);
    ASSERT_EQ(DesignSlabShell(s.model, slab, work), ShellWorkerOutcome::kDesigned);
    for (int c = 1; c <= 4; ++c) {
      const ShellCornerResult& r = slab.CornerResults[static_cast<std::size_t>(c)];
      EXPECT_NEAR(r.AsBot1, hand.bottom, 1e-3 * hand.bottom) << c;
      EXPECT_NEAR(r.AsTop1, hand.top, 1e-3) << c;
      EXPECT_NEAR(r.AsBot2, hand.bottom, 1e-3 * hand.bottom) << c;
      EXPECT_NEAR(r.AsTop2, hand.top, 1e-3) << c;
      EXPECT_NEAR(r.MomentBot1, 2.40, 1e-5) << c;
    }
    ASSERT_TRUE(WriteSlabDesignResults(s.model, s.File(".tsn")));
    const std::vector<std::string> lines = Lines(s.File(".tsn"));
    ASSERT_GE(lines.size(), 6u);
    // The first corner's line: shell, joint, Fa below, %, Fa above, %, the
    // sagging moment under the bottom steel, none under the top, "1-1".
    ASSERT_GE(lines[5].size(), 80u);
    EXPECT_EQ(lines[5].substr(0, 10), "    1    1");
    char bottom[16];
    std::snprintf(bottom, sizeof bottom, "%10.2f", hand.bottom);
    EXPECT_EQ(lines[5].substr(10, 10), bottom);
    EXPECT_EQ(lines[5].substr(30, 10), "      1.35");
    EXPECT_EQ(lines[5].substr(50, 10), "      2.40");
    EXPECT_EQ(lines[5].substr(60, 10), std::string(10, ' '));
    const std::string tb = "        TB" + std::string(15 - CalloutByHand(hand.bottom, 8).size(), ' ') +
                           CalloutByHand(hand.bottom, 8);
    EXPECT_EQ(lines[13].substr(0, tb.size()), tb);
    EXPECT_EQ(CalloutByHand(hand.bottom, 8), "T8a70");
  }
}

// A shell whose plane stands upright has no bottom face: given slab data,
// it is named and left alone.
TEST(SlabListing, AnUprightShellGivenSlabDataIsNamedAndLeftAlone) {
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  Shells s(kLengthM, kForceT);
  const std::uint32_t j1 = s.Joint(1, 0, 0, 0), j2 = s.Joint(2, 3, 0, 0), j3 = s.Joint(3, 0, 0, 3),
                      j4 = s.Joint(4, 3, 0, 3);
  const Corner bending = {{0, 1.0, -0.5}};
  s.Add(7, kShellSlab, {j1, j2, j4, j3}, 0.12, {bending, bending, bending, bending});
  ASSERT_TRUE(DesignConcreteShellMembers(s.model));
  EXPECT_EQ(notices.notices, std::vector<std::string>{std::string(kUprightSlabsText) + "7."});
  EXPECT_EQ(s.model.Shells[1].CornerResults[1].AsBot1, 0.0f);
}

// Sweep: a slab shell 1 x 1 m at (2, 1) of a slab 0.15 thick, in each of
// its sixteen listings, in m/T and mm/kN, under two rows of world moments
// that differ from corner to corner (sagging and hogging both ways, the
// second row the first reversed at 0.6 of it): each corner joint gets, for
// bars along X and along Y, the own bending design of its moments on the
// faces they tension, with the governing moment printed under that face,
// and the slab file's lines of each joint and its callouts are those of the
// first listing. The core's normal is the engine's local 3 in every listing.
TEST(SlabListing, SweepEveryListingGetsTheSameSteelOnTheSameFaces) {
  const std::vector<Point> at = {{2, 1, 3}, {3, 1, 3}, {3, 2, 3}, {2, 2, 3}};
  const auto mx = [](const Point& p) { return 2.6 - 2.4 * (p.x - 2) - 1.1 * (p.y - 1); };
  const auto my = [](const Point& p) { return -1.4 + 2.9 * (p.y - 1) + 0.3 * (p.x - 2); };
  int checked = 0;
  for (const auto& [length, force] : {std::pair{kLengthM, kForceT}, std::pair{kLengthMm, kForceKn}}) {
    std::map<std::uint32_t, std::vector<std::string>> firstLines;
    std::vector<std::string> firstCallouts;
    for (const std::array<int, 4>& listing : Listings()) {
      const std::string what = std::to_string(length) + " listing " + std::to_string(listing[0]) +
                               std::to_string(listing[1]) + std::to_string(listing[2]) + std::to_string(listing[3]);
      SCOPED_TRACE(what);
      Shells s(length, force);
      std::vector<Point> listed;
      std::vector<std::uint32_t> joints;
      for (int k : listing) {
        const Point& p = at[static_cast<std::size_t>(k)];
        listed.push_back(p);
        joints.push_back(s.Joint(static_cast<std::uint32_t>(k + 1), p.x, p.y, p.z));
      }
      const ShellAxes axes = EngineAxes(listed);
      std::vector<Corner> corners;
      for (const Point& p : listed) {
        const PlateRow first = SlabForcesInEngineAxes(axes, mx(p), my(p));
        const PlateRow second = SlabForcesInEngineAxes(axes, -0.6 * mx(p), -0.6 * my(p));
        corners.push_back({first, second});
      }
      KShell& slab = s.Add(1, kShellSlab, joints, 0.15, corners);
      const std::optional<ShellVector> normal = ShellNormal(s.model, slab);
      ASSERT_TRUE(normal.has_value());
      EXPECT_NEAR(normal->x, axes.r(2, 0), 1e-9);
      EXPECT_NEAR(normal->y, axes.r(2, 1), 1e-9);
      EXPECT_NEAR(normal->z, axes.r(2, 2), 1e-9);
      // On a horizontal shell local 1 runs along X whatever the listing.
      ASSERT_NEAR(std::abs(axes.r(0, 0)), 1, 1e-12);
      ShellDesignWorkspace work(s.model);
      ASSERT_EQ(DesignSlabShell(s.model, slab, work), ShellWorkerOutcome::kDesigned);
      Faces meanX{0, 0}, meanY{0, 0};
      for (int c = 1; c <= 4; ++c) {
        const Point& p = listed[static_cast<std::size_t>(c - 1)];
        const ShellCornerResult& r = slab.CornerResults[static_cast<std::size_t>(c)];
        const Faces x1 = FacesByHand(mx(p)), x2 = FacesByHand(-0.6 * mx(p));
        const Faces y1 = FacesByHand(my(p)), y2 = FacesByHand(-0.6 * my(p));
        const Faces x{std::max(x1.bottom, x2.bottom), std::max(x1.top, x2.top)};
        const Faces y{std::max(y1.bottom, y2.bottom), std::max(y1.top, y2.top)};
        EXPECT_NEAR(r.AsBot1, x.bottom, 2e-3 * x.bottom) << c;
        EXPECT_NEAR(r.AsTop1, x.top, 2e-3 * x.top) << c;
        EXPECT_NEAR(r.AsBot2, y.bottom, 2e-3 * y.bottom) << c;
        EXPECT_NEAR(r.AsTop2, y.top, 2e-3 * y.top) << c;
        // The sagging row governs the bottom, the hogging one the top; a
        // face at its minimum in both rows keeps the first row's moment.
        const double sagX = std::max(mx(p), -0.6 * mx(p)), hogX = std::min(mx(p), -0.6 * mx(p));
        const double sagY = std::max(my(p), -0.6 * my(p)), hogY = std::min(my(p), -0.6 * my(p));
        const auto governing = [&](double need, double minimum, double m, double first) {
          return s.F(need > minimum * (1 + 1e-9) ? m : first);
        };
        EXPECT_NEAR(r.MomentBot1, governing(x.bottom, 1.3, sagX, mx(p)), 1e-4 * s.F(1)) << c;
        EXPECT_NEAR(r.MomentTop1, governing(x.top, 1.35, hogX, mx(p)), 1e-4 * s.F(1)) << c;
        EXPECT_NEAR(r.MomentBot2, governing(y.bottom, 1.3, sagY, my(p)), 1e-4 * s.F(1)) << c;
        EXPECT_NEAR(r.MomentTop2, governing(y.top, 1.35, hogY, my(p)), 1e-4 * s.F(1)) << c;
        meanX = {meanX.bottom + x.bottom / 4, meanX.top + x.top / 4};
        meanY = {meanY.bottom + y.bottom / 4, meanY.top + y.top / 4};
        ++checked;
      }
      ASSERT_TRUE(WriteSlabDesignResults(s.model, s.File(".tsn")));
      const std::vector<std::string> lines = Lines(s.File(".tsn"));
      ASSERT_EQ(lines.size(), 5u + 8 + 2 + 1);
      std::map<std::uint32_t, std::vector<std::string>> byJoint;
      for (int c = 0; c < 4; ++c) {
        const std::uint32_t joint = static_cast<std::uint32_t>(listing[static_cast<std::size_t>(c)] + 1);
        byJoint[joint] = {lines[5 + 2 * c].substr(10), lines[6 + 2 * c]};
      }
      const std::vector<std::string> callouts = {lines[13], lines[14]};
      EXPECT_NE(callouts[0].find(CalloutByHand(meanX.bottom, 8)), std::string::npos) << callouts[0];
      EXPECT_NE(callouts[0].find(CalloutByHand(meanX.top, 8)), std::string::npos) << callouts[0];
      EXPECT_NE(callouts[1].find(CalloutByHand(meanY.bottom, 10)), std::string::npos) << callouts[1];
      EXPECT_NE(callouts[1].find(CalloutByHand(meanY.top, 10)), std::string::npos) << callouts[1];
      if (firstLines.empty()) {
        firstLines = byJoint;
        firstCallouts = callouts;
      }
      EXPECT_EQ(byJoint, firstLines);
      EXPECT_EQ(callouts, firstCallouts);
    }
  }
  EXPECT_EQ(checked, 2 * 16 * 4);
}

// Sweep: a three-corner slab shell, (2, 1), (3, 1), (2, 2) at level 3, in
// its six listings (three rotations of each sense), in m/T and mm/kN, under
// 2.40 T.m/m sagging for bars along X and 1.50 hogging for bars along Y:
// each corner gets 7.085 cm2/m at the bottom along X and, by hand for the
// top (h0 13.5), 1.5e5 / (2800 zeta 13.5) along Y, whichever way its local
// 3 points; its fourth record untouched.
TEST(SlabListing, SweepATriangleInEveryListingGetsTheSameFaces) {
  const std::vector<Point> at = {{2, 1, 3}, {3, 1, 3}, {2, 2, 3}};
  const Faces x = FacesByHand(2.4), y = FacesByHand(-1.5);
  ASSERT_NEAR(x.bottom, 7.085, 2e-3);
  int checked = 0;
  for (const auto& [length, force] : {std::pair{kLengthM, kForceT}, std::pair{kLengthMm, kForceKn}})
    for (const int sense : {1, -1})
      for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(std::to_string(length) + " sense " + std::to_string(sense) + " rotation " + std::to_string(r));
        Shells s(length, force);
        std::vector<Point> listed;
        std::vector<std::uint32_t> joints;
        for (int k = 0; k < 3; ++k) {
          const int c = ((r + sense * k) % 3 + 3) % 3;
          const Point& p = at[static_cast<std::size_t>(c)];
          listed.push_back(p);
          joints.push_back(s.Joint(static_cast<std::uint32_t>(c + 1), p.x, p.y, p.z));
        }
        const ShellAxes axes = EngineAxes(listed);
        EXPECT_NEAR(axes.r(2, 2), sense, 1e-12);
        const PlateRow row = SlabForcesInEngineAxes(axes, 2.4, -1.5);
        KShell& slab = s.Add(1, kShellSlab, joints, 0.15, {{row}, {row}, {row}});
        ShellDesignWorkspace work(s.model);
        ASSERT_EQ(DesignSlabShell(s.model, slab, work), ShellWorkerOutcome::kDesigned);
        for (int c = 1; c <= 3; ++c) {
          const ShellCornerResult& rr = slab.CornerResults[static_cast<std::size_t>(c)];
          EXPECT_NEAR(rr.AsBot1, x.bottom, 2e-3 * x.bottom) << c;
          EXPECT_NEAR(rr.AsTop1, x.top, 2e-3 * x.top) << c;
          EXPECT_NEAR(rr.AsBot2, y.bottom, 2e-3 * y.bottom) << c;
          EXPECT_NEAR(rr.AsTop2, y.top, 2e-3 * y.top) << c;
          EXPECT_NEAR(rr.MomentBot1, s.F(2.4), 1e-4 * s.F(1)) << c;
          EXPECT_NEAR(rr.MomentTop2, s.F(-1.5), 1e-4 * s.F(1)) << c;
          ++checked;
        }
        EXPECT_EQ(slab.CornerResults[4].AsBot1, 0);
      }
  EXPECT_EQ(checked, 2 * 6 * 3);
}

// ------------------------------------------------------------------ walls

// A wall 0.15 thick, 2 m long and 4.5 m high, F22 -60 T/m and M22 0.2
// T.m/m at every corner. Its foot carries P22 = -60 x 2 = -120 T (the
// engine's F22 runs along local 2, up the wall, whatever the listing), M22
// = 0.2 x 2 = 0.4 T.m across and the allowance 120 x 2 / 6 = 40 T.m in its
// plane. Listed with joints 1-2 on a vertical side it is the same wall:
// the same steel, which carries by hand, as two equal faces 200 cm wide,
// N = 120,000 kG at e0 = (0.4e5 + 120,000 x 15 x 30^2 / 2000) / 120,000 + 2
// = 9.08 cm with either face in tension.
TEST(WallListing, AWallListedWithJoints1And2OnAVerticalSideIsDesignedOnItsFootAndTop) {
  std::vector<float> areas;
  for (const bool upright : {false, true}) {
    SCOPED_TRACE(upright ? "1-2 vertical" : "1-2 the foot");
    Shells s(kLengthM, kForceT);
    const std::uint32_t a = s.Joint(1, 0, 0, 0), b = s.Joint(2, 2, 0, 0), c = s.Joint(3, 0, 0, 4.5),
                        d = s.Joint(4, 2, 0, 4.5);
    // M22 0.2 T.m/m tensioning the +Y face: the -3 face where local 3
    // points to -Y, as it does listed 1-2 along the foot.
    const std::vector<Point> at = {{0, 0, 0}, {2, 0, 0}, {0, 0, 4.5}, {2, 0, 4.5}};
    const std::vector<int> order = upright ? std::vector<int>{0, 2, 1, 3} : std::vector<int>{0, 1, 2, 3};
    const std::uint32_t joint[4] = {a, b, c, d};
    std::vector<std::uint32_t> listed;
    std::vector<Point> points;
    for (int k : order) {
      listed.push_back(joint[k]);
      points.push_back(at[static_cast<std::size_t>(k)]);
    }
    const ShellAxes axes = EngineAxes(points);
    EXPECT_NEAR(axes.r(2, 1), upright ? 1 : -1, 1e-12);
    const Corner corner = {{-60, 0, 0.2 * -axes.r(2, 1)}};
    KShell& wall = s.Add(1, kShellWall, listed, 0.15, {corner, corner, corner, corner});
    ShellDesignWorkspace work(s.model);
    ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
    const ShellCornerResult& r = wall.CornerResults[1];
    EXPECT_NEAR(r.AxialBot, -120, 1e-3);
    EXPECT_NEAR(r.AxialTop, -120, 1e-3);
    EXPECT_NEAR(r.MomentBot2, 0.4, 1e-5);
    EXPECT_NEAR(std::abs(r.MomentBot1), 40, 1e-3);
    const double N = 120000, e0 = (0.4e5 + N * 15 * 30.0 * 30.0 / 2000) / N + 2;
    EXPECT_NEAR(e0, 9.0833, 1e-4);
    EXPECT_TRUE(EqualFacesCarryByHand(200, 15, 2, 1.5, r.AsBot1 / 2, N, e0)) << r.AsBot1;
    EXPECT_TRUE(EqualFacesCarryByHand(200, 15, 1.5, 2, r.AsBot1 / 2, N, e0)) << r.AsBot1;
    areas.push_back(r.AsBot1);
  }
  EXPECT_FLOAT_EQ(areas[0], areas[1]);
}

// A wall 1 m long, 0.15 thick between floors 4.5 m apart, F22 -50 T/m:
// meshed four shells high, each shell's edges still buckle over the storey.
// N = 50,000 kG, e0 = 50,000 x 15 x 30^2 / 2000 / 50,000 + 2 = 8.75 cm: the
// minimum 0.001 x 15 x 100 = 1.50 cm2 does not carry it (as two faces of
// 0.75 cm2: x = 4.545 cm, 110 x 100 x 4.545 x (13 - 2.27) + 2800 x 0.75 x
// 11.5 = 560,700 below 50,000 x 14.25 = 712,500 kG.cm); the design does.
// Plumb, or leaning 5 mm out of its plane over its height as built walls
// and typed coordinates do (local 3 then 0.0011 out of the horizontal), it
// is the same wall.
TEST(WallListing, AWallMeshedFourShellsHighBucklesOverItsStorey) {
  const double N = 50000, e0 = N * 15 * 30.0 * 30.0 / 2000 / N + 2;
  ASSERT_NEAR(e0, 8.75, 1e-12);
  ASSERT_FALSE(EqualFacesCarryByHand(100, 15, 2, 1.5, 0.75, N, e0));
  for (const double lean : {0.0, 0.005}) {
    SCOPED_TRACE(lean);
    Shells s(kLengthM, kForceT);
    const Corner corner = {{-50, 0, 0}};
    std::vector<std::uint32_t> left, right;
    for (int j = 0; j <= 4; ++j) {
      left.push_back(s.Joint(static_cast<std::uint32_t>(10 + j), 0, lean * j / 4, 4.5 * j / 4));
      right.push_back(s.Joint(static_cast<std::uint32_t>(20 + j), 1, lean * j / 4, 4.5 * j / 4));
    }
    for (std::size_t j = 0; j < 4; ++j)
      s.Add(static_cast<std::uint32_t>(j + 1), kShellWall, {left[j], right[j], left[j + 1], right[j + 1]}, 0.15,
            {corner, corner, corner, corner});
    ShellDesignWorkspace work(s.model);
    for (std::size_t i = 1; i <= 4; ++i) {
      KShell& wall = s.model.Shells[i];
      ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
      const float area = wall.CornerResults[1].AsBot1;
      EXPECT_TRUE(EqualFacesCarryByHand(100, 15, 2, 1.5, area / 2, N, e0)) << i << " " << area;
      EXPECT_TRUE(EqualFacesCarryByHand(100, 15, 1.5, 2, area / 2, N, e0)) << i << " " << area;
    }
  }
}

// The foot and top of a wall from its coordinates: listed around its edge
// clockwise from the top, its foot is still the lower edge, run from its
// end of lesser X, with the height 3 (the listing's 1-3 would be the 5 m
// diagonal). A shell lying flat has no foot: the listing's edges stay.
TEST(WallListing, TheFootIsTheLowerEdgeAndAFlatShellKeepsTheListingsEdges) {
  Shells s(kLengthM, kForceT);
  const std::uint32_t a = s.Joint(1, 0, 0, 0), b = s.Joint(2, 4, 0, 0), c = s.Joint(3, 4, 0, 3),
                      d = s.Joint(4, 0, 0, 3);
  KShell& around = s.Add(1, kShellWall, {d, c, b, a}, 0.2, {});
  const WallEdges edges = WallEdgesOf(s.model, around);
  EXPECT_TRUE(edges.fromCoordinates);
  EXPECT_EQ(edges.bottom, (std::array<int, 2>{4, 3}));
  EXPECT_EQ(edges.top, (std::array<int, 2>{1, 2}));
  EXPECT_NEAR(edges.bottomLength, 4, 1e-12);
  EXPECT_NEAR(edges.height, 3, 1e-12);
  const std::uint32_t e = s.Joint(5, 0, 3, 0), f = s.Joint(6, 4, 3, 0);
  KShell& flat = s.Add(2, kShellWall, {a, b, e, f}, 0.2, {});
  const WallEdges listed = WallEdgesOf(s.model, flat);
  EXPECT_FALSE(listed.fromCoordinates);
  EXPECT_EQ(listed.bottom, (std::array<int, 2>{1, 2}));
  EXPECT_NEAR(listed.height, 3, 1e-12);
}

// A wall 4 m long, 0.15 thick and 3 m high, one shell, listed around its
// edge from the top (J4 J3 J2 J1): its corners 1 and 3 are the 5 m diagonal
// (3-4-5), and its edges never buckle over less than that, the length the
// listing's own joints give. F22 -50 T/m: N = 50 x 4 = 200 T = 200,000 kG
// on an edge 400 cm wide; over 500 cm, e0 = 15 x (500/15)^2 / 2000 + 2 =
// 10.33 cm. The minimum 0.001 x 15 x 400 = 6 cm2 carries the 3 m storey's
// e0 = 15 x 20^2 / 2000 + 2 = 5 cm (the block alone: x = 200,000 / (110 x
// 400) = 4.545, 110 x 400 x 4.545 x (13 - 2.27) = 2.146e6 above 200,000 x
// 10.5 = 2.1e6 kG.cm) but not the diagonal's.
TEST(WallListing, AWallListedAroundItsEdgeBucklesOverNoLessThanItsListedDiagonal) {
  const double N = 200000, e0Diagonal = 15 * (500.0 / 15) * (500.0 / 15) / 2000 + 2;
  ASSERT_NEAR(e0Diagonal, 10.3333, 1e-4);
  ASSERT_TRUE(EqualFacesCarryByHand(400, 15, 2, 1.5, 3, N, 15 * 20.0 * 20.0 / 2000 + 2));
  ASSERT_FALSE(EqualFacesCarryByHand(400, 15, 2, 1.5, 3, N, e0Diagonal));
  Shells s(kLengthM, kForceT);
  const std::uint32_t a = s.Joint(1, 0, 0, 0), b = s.Joint(2, 4, 0, 0), c = s.Joint(3, 4, 0, 3),
                      d = s.Joint(4, 0, 0, 3);
  const Corner corner = {{-50, 0, 0}};
  KShell& wall = s.Add(1, kShellWall, {d, c, b, a}, 0.15, {corner, corner, corner, corner});
  ShellDesignWorkspace work(s.model);
  ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
  const ShellCornerResult& r = wall.CornerResults[1];
  EXPECT_NEAR(r.AxialBot, -200, 1e-3);
  for (const float area : {r.AsBot1, r.AsTop1}) {
    EXPECT_TRUE(EqualFacesCarryByHand(400, 15, 2, 1.5, area / 2, N, e0Diagonal)) << area;
    EXPECT_TRUE(EqualFacesCarryByHand(400, 15, 1.5, 2, area / 2, N, e0Diagonal)) << area;
  }
}

// A beam lying in a wall's own plane does not hold the wall out of it: a
// wall 1 m long, 0.15 thick, 4.5 m from its foot to its top, meshed two
// shells high, with a lintel running on from its mid-height joint along its
// plane, still buckles over 4.5 m (F22 -50 T/m: as in the four-shell wall
// above, the minimum does not carry e0 = 8.75 cm). A beam framing into the
// same joint square to the wall does hold it there: 2.25 m a storey.
TEST(WallListing, ABeamInTheWallsOwnPlaneIsNoFloor) {
  const double N = 50000, e0 = N * 15 * 30.0 * 30.0 / 2000 / N + 2;
  for (const bool square : {false, true}) {
    SCOPED_TRACE(square ? "beam square to the wall" : "lintel in the wall's plane");
    Shells s(kLengthM, kForceT);
    const Corner corner = {{-50, 0, 0}};
    std::vector<std::uint32_t> left, right;
    for (int j = 0; j <= 2; ++j) {
      left.push_back(s.Joint(static_cast<std::uint32_t>(10 + j), 0, 0, 2.25 * j));
      right.push_back(s.Joint(static_cast<std::uint32_t>(20 + j), 1, 0, 2.25 * j));
    }
    for (std::size_t j = 0; j < 2; ++j)
      s.Add(static_cast<std::uint32_t>(j + 1), kShellWall, {left[j], right[j], left[j + 1], right[j + 1]}, 0.15,
            {corner, corner, corner, corner});
    const std::uint32_t far = square ? s.Joint(30, 1, 3, 2.25) : s.Joint(30, 3, 0, 2.25);
    Kpt beam;
    beam.Number = 1;
    beam.JointI = right[1];
    beam.JointJ = far;
    s.model.AppendElement(beam, 0);
    const std::vector<double> storeys = WallStoreyHeights(s.model);
    ASSERT_EQ(storeys.size(), 3u);
    for (std::size_t i = 1; i <= 2; ++i) EXPECT_NEAR(storeys[i], square ? 2.25 : 4.5, 1e-6) << i;
    if (square) continue;
    ShellDesignWorkspace work(s.model);
    for (std::size_t i = 1; i <= 2; ++i) {
      KShell& wall = s.model.Shells[i];
      ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned);
      const float area = wall.CornerResults[1].AsBot1;
      EXPECT_TRUE(EqualFacesCarryByHand(100, 15, 2, 1.5, area / 2, N, e0)) << i << " " << area;
      EXPECT_TRUE(EqualFacesCarryByHand(100, 15, 1.5, 2, area / 2, N, e0)) << i << " " << area;
    }
  }
}

// Sweep: a wall 1 m long and 0.15 thick over two storeys, 4.5 and 3.3 m,
// floors at 4.5 and 7.8 m (slabs on the wall's joints, or beams framing
// into its start square to it), meshed 1 to 4 shells a storey, its shells in
// the sixteen listings, the wall along X, along Y or skew at 30 degrees (and leaning 1 mm a
// metre out of its plane), in
// m/T and mm/kN; a lintel runs on from the wall's end in its plane at
// mid-storey (meshed 2 or 4 high) and holds nothing. Storey 1 has a row of
// F22 -50 T/m and M22 0.1 T.m/m and a row of F22 running from -90
// at the wall's start to +10 at its end (its in-plane moment 100 x 1 / 12 =
// 8.33 T.m beats the allowance 40 x 1 / 6); storey 2 F22 -30 and M22 0.05.
// Each shell's foot carries the own equilibrium of each row (P22 = the mean
// F22 x 1 m) and, as two equal faces, N with M22 and the slenderness moment
// over the storey, or over the distance of the shell's listed corners 1 and
// 3 where that is longer (the diagonal of a one-shell storey listed around
// its edge: sqrt(1 + 4.5^2) = 4.61 m, sqrt(1 + 3.3^2) = 3.45 m), to either
// face; every listing and mesh with the same length gives the same steel,
// and two passes the wall file's lines and (one
// and four shells a storey) the result table's rows, the spacing of each
// face's bars by hand, of the first.
TEST(WallListing, SweepEveryListingAndMeshCarriesTheStoreysSlenderness) {
  const double kStoreys[2] = {4.5, 3.3};
  int checked = 0;
  for (const auto& [length, force] : {std::pair{kLengthM, kForceT}, std::pair{kLengthMm, kForceKn}}) {
    for (const int way : {0, 1, 2}) {
      // Along X, along Y or skew at 30 degrees; M22 tensions the face opposite `side`.
      const double dx = way == 0 ? 1 : way == 1 ? 0 : std::sqrt(3.0) / 2, dy = way == 0 ? 0 : way == 1 ? 1 : 0.5;
      const Point side = way == 1 ? Point{1, 0, 0} : Point{-dy, dx, 0};
      // The skew wall leans out of plumb 1 mm a metre.
      const double lean = way == 2 ? 0.001 : 0;
      for (const bool beams : {false, true}) {
        // Foot steel by storey and buckling length (mm).
        std::map<std::pair<bool, long>, float> byLength;
        for (int n = 1; n <= 4; ++n) {
          std::vector<std::string> firstWallFile, firstTable;
          // Shell j of pass q takes listing 2q + j (of sixteen): over the
          // eight passes every shell takes every listing at least once.
          for (int q = 0; q < 8; ++q) {
            const std::string what = std::to_string(length) + (way == 0 ? " along X" : way == 1 ? " along Y" : " skew") +
                                     (beams ? " beams" : " slabs") + " n " + std::to_string(n) + " pass " +
                                     std::to_string(q);
            SCOPED_TRACE(what);
            Shells s(length, force);
            const auto place = [&](double u, double z) {
              return Point{2 + u * dx + lean * z * side.x, 5 + u * dy + lean * z * side.y, z};
            };
            std::vector<double> levels;
            for (int j = 0; j <= n; ++j) levels.push_back(kStoreys[0] * j / n);
            for (int j = 1; j <= n; ++j) levels.push_back(kStoreys[0] + kStoreys[1] * j / n);
            std::vector<std::array<std::uint32_t, 2>> joints;
            for (std::size_t j = 0; j < levels.size(); ++j) {
              const Point p = place(0, levels[j]), q = place(1, levels[j]);
              joints.push_back({s.Joint(static_cast<std::uint32_t>(100 + j), p.x, p.y, p.z),
                                s.Joint(static_cast<std::uint32_t>(200 + j), q.x, q.y, q.z)});
            }
            for (int j = 0; j < 2 * n; ++j) {
              const bool first = j < n;
              // Ring around the shell: start-foot, end-foot, end-top, start-top.
              const std::array<std::uint32_t, 4> ring = {joints[static_cast<std::size_t>(j)][0],
                                                         joints[static_cast<std::size_t>(j)][1],
                                                         joints[static_cast<std::size_t>(j + 1)][1],
                                                         joints[static_cast<std::size_t>(j + 1)][0]};
              const std::array<double, 4> alongAt = {0, 1, 1, 0};
              std::vector<std::uint32_t> listed;
              std::vector<Point> points;
              std::vector<Corner> corners;
              const std::array<int, 4> listing = Listings()[static_cast<std::size_t>((2 * q + j) % 16)];
              for (int k : listing) {
                const std::uint32_t p = ring[static_cast<std::size_t>(k)];
                listed.push_back(p);
                const KNode& node = s.model.Nodes[p];
                const double toM = LengthUnitFactor(length, kLengthM);
                points.push_back({node.X * toM, node.Y * toM, node.Z * toM});
                const double u = alongAt[static_cast<std::size_t>(k)];
                corners.push_back(first ? Corner{{-50, 0, 0.1}, {-90 + 100 * u, 0, 0}} : Corner{{-30, 0, 0.05}});
              }
              // M22 turns with local 3; F22 runs up the wall in every listing.
              const ShellAxes axes = EngineAxes(points);
              ASSERT_NEAR(axes.r(1, 2), 1, 1e-6);
              const double sense = axes.r(2, 0) * side.x + axes.r(2, 1) * side.y;
              for (Corner& c : corners)
                for (PlateRow& row : c) row.M22 *= sense;
              s.Add(static_cast<std::uint32_t>(j + 1), kShellWall, listed, 0.15, corners);
            }
            const auto addBeam = [&](std::uint32_t number, std::uint32_t from, const Point& to) {
              Kpt beam;
              beam.Number = number;
              beam.JointI = from;
              beam.JointJ = s.Joint(number, to.x, to.y, to.z);
              s.model.AppendElement(beam, 0);
            };
            if (n % 2 == 0)
              for (const int mid : {n / 2, n + n / 2})
                addBeam(static_cast<std::uint32_t>(600 + mid), joints[static_cast<std::size_t>(mid)][1],
                        place(2.5, levels[static_cast<std::size_t>(mid)]));
            for (const int floor : {n, 2 * n}) {
              const std::array<std::uint32_t, 2>& edge = joints[static_cast<std::size_t>(floor)];
              const double z = levels[static_cast<std::size_t>(floor)];
              const Point foot = place(0, z), end = place(1, z);
              const Point p{foot.x - side.x, foot.y - side.y, z}, q{end.x - side.x, end.y - side.y, z};
              if (beams) {
                addBeam(static_cast<std::uint32_t>(300 + floor), edge[0], p);
              } else {
                const std::uint32_t a = s.Joint(static_cast<std::uint32_t>(300 + floor), p.x, p.y, p.z),
                                    b = s.Joint(static_cast<std::uint32_t>(400 + floor), q.x, q.y, q.z);
                KShell& slab = s.Add(static_cast<std::uint32_t>(500 + floor), kShellSlab, {edge[0], edge[1], b, a},
                                     0.15, {});
                slab.HasDesignData = 0;
              }
            }
            ShellDesignWorkspace work(s.model);
            for (int j = 0; j < 2 * n; ++j) {
              KShell& wall = s.model.Shells[static_cast<std::size_t>(j + 1)];
              ASSERT_EQ(DesignWallShell(s.model, wall, work), ShellWorkerOutcome::kDesigned) << j;
              const ShellCornerResult& r = wall.CornerResults[1];
              const bool first = j < n;
              const double storey = kStoreys[first ? 0 : 1], t = 15;
              const KNode &c1 = s.model.Nodes[wall.Corners[1]], &c3 = s.model.Nodes[wall.Corners[3]];
              const double toM = LengthUnitFactor(length, kLengthM);
              const double diagonal =
                  std::sqrt(double(c1.X - c3.X) * (c1.X - c3.X) + double(c1.Y - c3.Y) * (c1.Y - c3.Y) +
                            double(c1.Z - c3.Z) * (c1.Z - c3.Z)) * toM;
              const double le = std::max(storey, diagonal) * 100;
              const double area = r.AsBot1;
              ASSERT_GT(area, 0) << j;
              // Own equilibrium of the foot under each row, kG and cm.
              const std::vector<std::pair<double, double>> rows =
                  first ? std::vector<std::pair<double, double>>{{50, 0.1}, {40, 0}}
                        : std::vector<std::pair<double, double>>{{30, 0.05}};
              for (const auto& [tonnes, m22] : rows) {
                const double N = tonnes * 1000, e0 = (m22 * 1e5 + N * t * (le / t) * (le / t) / 2000) / N + 2;
                EXPECT_TRUE(EqualFacesCarryByHand(100, t, 2, 1.5, area / 2, N, e0)) << j << " N " << tonnes;
                EXPECT_TRUE(EqualFacesCarryByHand(100, t, 1.5, 2, area / 2, N, e0)) << j << " N " << tonnes;
              }
              // The governing row's own forces: storey 1's uniform row
              // carries 50 T, its varying row 40 T with 8.33 T.m.
              const double P22 = r.AxialBot / s.F(1);
              EXPECT_TRUE(std::abs(P22 + (first ? 50 : 30)) < 1e-3 || (first && std::abs(P22 + 40) < 1e-3)) << P22;
              if (first && std::abs(P22 + 40) < 1e-3) {
                // (F22 at the start - F22 at the end) x 1^2 / 12, the start
                // the foot's end of lesser X (of lesser Y along Y).
                EXPECT_NEAR(r.MomentBot1 / s.M(1), (-90.0 - 10) / 12, 1e-3);
              } else {
                // M22 x 1 m: the engine's moment, given as +M22 times local
                // 3 along `side`, tensions the face opposite `side` (the
                // -3 face): the right looking along the foot from its
                // start, but for the wall along Y the left; printed
                // positive when the left is in tension, whatever the listing.
                EXPECT_NEAR(r.MomentBot2 / s.M(1), (way == 1 ? 1 : -1) * (first ? 0.1 : 0.05), 1e-5);
              }
              const auto same = byLength.try_emplace({first, std::lround(le * 10)}, r.AsBot1).first;
              EXPECT_NEAR(area, same->second, 1e-4 * area) << j << " le " << le;
              EXPECT_NEAR(r.AsTop1, area, 1e-4 * area) << j;
              ++checked;
            }
            // The files of two passes (each write goes to the disk).
            if (q > 1) continue;
            ASSERT_TRUE(WriteWallDesignResults(s.model, s.File(".tvc")));
            const std::vector<std::string> wallFile = Lines(s.File(".tvc"));
            if (firstWallFile.empty()) firstWallFile = wallFile;
            EXPECT_EQ(wallFile, firstWallFile);
            if (length != kLengthM || beams || (n != 1 && n != 4)) continue;
            const fs::path db = s.Dir() / "walls_kq.sqlite";
            ASSERT_TRUE(ExportToAccess(s.model, kExportResults, WallsOnly(db), kTemplates));
            const std::vector<std::string> table = Rows(db, "Vach BTCT");
            ASSERT_EQ(table.size(), static_cast<std::size_t>(4 * n));
            for (std::size_t row = 0; row < table.size(); ++row) {
              const KShell& wall = s.model.Shells[row / 2 + 1];
              const double as = row % 2 == 0 ? wall.CornerResults[1].AsBot1 : wall.CornerResults[1].AsTop1;
              // 8 mm bars, half the area on each face of the 1000 mm edge.
              const double spacing = std::min(200.0, 1000 / (as / 2 / (3.14159265358979 * 64 / 400)));
              char expected[32];
              std::snprintf(expected, sizeof expected, "|%.4f|", spacing);
              EXPECT_NE(table[row].find(expected), std::string::npos) << table[row];
            }
            if (firstTable.empty()) firstTable = table;
            EXPECT_EQ(table, firstTable);
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 2 * 3 * 2 * 8 * (2 + 4 + 6 + 8));
}

}  // namespace
}  // namespace zeb
