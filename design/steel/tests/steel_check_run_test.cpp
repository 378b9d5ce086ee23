#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files.h"
#include "core/model_file.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/text.h"
#include "design/steel/axial_check.h"
#include "design/steel/ibeam_check.h"
#include "design/steel/member_report_lines.h"
#include "design/steel/steel_check_run.h"
#include "design/steel/tests/steel_test_util.h"

namespace zeb {
namespace {

using steeltest::ExpectGolden;
using steeltest::TablesInFolder;
namespace fs = std::filesystem;

// A model in tonnes and metres scaled into other units: lengths by `len`
// (metres to the model's unit), forces by `force` (tonnes to its unit).
struct Units {
  int lengthUnit = kLengthM, forceUnit = kForceT;
  double len() const { return LengthUnitFactor(kLengthM, lengthUnit); }
  double force() const { return ForceUnitFactor(kForceT, forceUnit); }
};

// Steel of R 21000, RC 13000, E 2.1e7 T/m2, compression and tension
// limits 150 and 400, effective lengths one member length both ways.
Kpt SteelMember(std::uint32_t number, std::uint8_t kind, const KSection& section, double lengthM, int stations,
                int rows, const Units& u) {
  Kpt e;
  e.Number = number;
  e.MemberKind = kind;
  e.DesignKind = kDesignSteel;
  e.StationCount = static_cast<std::uint8_t>(stations);
  e.Length = static_cast<float>(lengthM * u.len());
  const double stress = u.force() / (u.len() * u.len());
  e.SteelStrength = static_cast<float>(21000 * stress);
  e.SteelShearStrength = static_cast<float>(13000 * stress);
  e.SteelModulus = static_cast<float>(2.1e7 * stress);
  e.SteelFactor = 1;
  e.LengthFactorX = e.LengthFactorY = 1;
  e.CompressionSlenderness = 150;
  e.TensionSlenderness = 400;
  e.Sections.assign(static_cast<std::size_t>(stations) + 1, section);
  e.Positions.resize(static_cast<std::size_t>(stations) + 1);
  e.CombinedForces.assign(static_cast<std::size_t>(stations) + 1,
                          std::vector<ForceRow>(static_cast<std::size_t>(rows) + 1));
  for (int j = 1; j <= stations; ++j)
    e.Positions[j] = static_cast<float>(lengthM * (j - 1) / std::max(1, stations - 1) * u.len());
  return e;
}

// Sets the row (Q22 T, M33 T.m, N T) of a station in the model's units.
void SetRow(Kpt& e, int station, int row, double q, double m, double n, const Units& u) {
  const double f = u.force();
  e.CombinedForces[station][row] = {float(q * f), float(m * f * u.len()), float(n * f), 0, 0, 0};
}

KSection WeldedI(double H, double BF, double DTC, double DTB, const Units& u) {
  KSection s;
  s.Shape = kShapeNonPrismatic;
  s.Depth = float(H * u.len());
  s.TopFlangeWidth = float(BF * u.len());
  s.FlangeThicknessC = float(DTC * u.len());
  s.WebThicknessC = float(DTB * u.len());
  return s;
}

KSection TableSection(std::uint8_t shape, std::uint8_t row, std::uint8_t count = 1) {
  KSection s;
  s.Shape = shape;
  s.TableRow = row;
  s.ProfileCount = count;
  return s;
}

Model SteelModel(const Units& u) {
  Model m;
  m.DesignCode = kCodeSteel;
  m.LengthUnit = static_cast<std::uint8_t>(u.lengthUnit);
  m.ForceUnit = static_cast<std::uint8_t>(u.forceUnit);
  m.Elements.resize(1);
  return m;
}

// Built-up I 400 x 200 x 8 x 10 (m): IX = 0.2 x 0.4^3 / 12 - 0.192 x
// 0.38^3 / 12 = 1.88715e-4, WX = IX / 0.2 = 9.43573e-4.
constexpr double kWX = 1.88715e-4 / 0.2;

class SteelRun : public ::testing::Test {
 protected:
  SteelContext Context(const Model& m) { return SteelContext{&t.tables, m.LengthUnit}; }
  TablesInFolder t;
  ScopedNoticeRecorder notices;
};

// A beam carries the axial force of its rows: a rafter of a portal frame is
// pressed along its length. Row 1: N / A + M / WX = 50 / 0.00704 + 10 /
// 9.43573e-4 = 7102.3 + 10598.0 = 17700.3 T/m2; row 2: 80 / 0.00704 + 4 /
// 9.43573e-4 = 11363.6 + 4239.2 = 15602.8.
TEST_F(SteelRun, BeamIsCheckedWithTheAxialForceOfItsRows) {
  const Units u;
  Model m = SteelModel(u);
  m.Elements.push_back(SteelMember(1, kMemberBeam, WeldedI(0.4, 0.2, 0.01, 0.008, u), 2, 3, 2, u));
  for (int j = 1; j <= 3; ++j) {
    SetRow(m.Elements[1], j, 1, 0, 10, -50, u);
    SetRow(m.Elements[1], j, 2, 0, 4, -80, u);
  }
  CopySectionToStations(m);
  CheckSteelIBeams(m, Context(m));
  const KSteelResults& r = m.Elements[1].SteelResults;
  ASSERT_EQ(r.SteelMaxSigma.size(), 4u);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(r.SteelMaxSigma[j], 50 / 0.00704 + 10 / kWX, 2) << j;
    EXPECT_FLOAT_EQ(r.SteelSigmaRow[j][kM33], 10.0f) << "the row with the larger stress governs";
  }
}

// Rolled row 15 (I 30: A 46.5 cm2, Wx 472 cm3, iy 2.69 cm) entered as a beam
// of 6 m with N -60 T and M 2 T.m: N / A + M / Wx = 60 / 0.00465 + 2 /
// 4.72e-4 = 12903.2 + 4237.3 = 17140.5 T/m2, where the beam check without N
// gave 4237.3 and passed. Out of the plane lambda = 6 / 0.0269 = 223.05,
// lambda_bar = 223.05 sqrt(21000 / 2.1e7) = 7.0535, phi = 332 / (7.0535^2 x
// (51 - 7.0535)) = 0.15184 and N / (phi A) = 84,976 = 4.0 R: it fails. In
// tension it is checked for N / A + M / Wx and its beam stability.
TEST_F(SteelRun, ABeamPressedAlongItsLengthIsCheckedAsAColumn) {
  const ktdtIdh& row = t.tables.ISectionTable[15];
  const double A = row.A * 1e-4, Wx = row.Wx * 1e-6, lambda = 6 / (row.iy / 100), lb = lambda * std::sqrt(0.001);
  const double phi = 332 / (lb * lb * (51 - lb));
  ASSERT_NEAR(60 / (phi * A), 84976, 5);
  for (double N : {-60.0, 60.0}) {
    const Units u;
    Model m = SteelModel(u);
    m.Elements.push_back(SteelMember(1, kMemberBeam, TableSection(kShapeRolledI, 15), 6, 3, 1, u));
    for (int j = 1; j <= 3; ++j) SetRow(m.Elements[1], j, 1, 0, 2, N, u);
    CopySectionToStations(m);
    CheckSteelIBeams(m, Context(m));
    for (int j = 1; j <= 3; ++j) {
      const KSection& k = m.Elements[1].Sections[j];
      EXPECT_NEAR(m.Elements[1].SteelResults->SteelMaxSigma[j], 60 / A + 2 / Wx, 2) << N << " " << j;
      EXPECT_EQ(k.OKSTRENGTH, 1) << N << " " << j;
      EXPECT_EQ(k.OKSTABILITY, N < 0 ? 0 : 1) << N << " " << j;
      EXPECT_EQ(k.PASS, N < 0 ? 0 : 1) << N << " " << j;
      if (N < 0) {
        EXPECT_NEAR(k.PHIY, phi, 1e-5);
      }
    }
  }
}

// In a space model the moment about the minor axis is checked too: I 30
// column, N -20 T, M33 1 T.m, M22 6 T.m of either sign: N / A + M33 / Wx +
// M22 / Wy = 20 / 0.00465 + 1 / 4.72e-4 + 6 / 4.99e-5 = 4301.1 + 2118.6 +
// 120,240.5 = 126,660 T/m2 = 6.0 R; it passed at 6420 without M22. In a
// plane model the rows' M22 is no moment of the frame's plane.
TEST_F(SteelRun, ASpaceModelChecksBothBendingMoments) {
  const ktdtIdh& row = t.tables.ISectionTable[15];
  const double A = row.A * 1e-4, Wx = row.Wx * 1e-6, Wy = row.Wy * 1e-6;
  for (int problem : {kProblemSpace, kProblemPlane}) {
    for (double m22 : {6.0, -6.0}) {
      const Units u;
      Model m = SteelModel(u);
      m.ProblemKind = static_cast<std::uint8_t>(problem);
      m.Elements.push_back(SteelMember(1, kMemberColumn, TableSection(kShapeRolledI, 15), 3, 3, 1, u));
      for (int j = 1; j <= 3; ++j) {
        SetRow(m.Elements[1], j, 1, 0, 1, -20, u);
        m.Elements[1].CombinedForces[j][1][kM22] = static_cast<float>(m22);
      }
      CopySectionToStations(m);
      CheckSteelIColumns(m, Context(m));
      const double sigma = 20 / A + 1 / Wx + (problem == kProblemSpace ? 6 / Wy : 0);
      for (int j = 1; j <= 3; ++j) {
        const KSection& k = m.Elements[1].Sections[j];
        EXPECT_NEAR(m.Elements[1].SteelResults->SteelMaxSigma[j], sigma, 1e-4 * sigma) << problem << " " << m22;
        EXPECT_EQ(k.OKSTRENGTH, problem == kProblemSpace ? 0 : 1) << m22;
        EXPECT_EQ(k.PASS, problem == kProblemSpace ? 0 : 1) << m22;
      }
    }
  }
}

// An I given by its plates, as a SAP2000 text model gives it (SH=I: depth,
// top flange width and thickness, web, bottom flange width and thickness),
// with equal flanges.
KSection PlateI(double H, double BF, double DTC, double DTB, const Units& u) {
  KSection s;
  s.Shape = kShapeI;
  s.Depth = float(H * u.len());
  s.TopFlangeWidth = s.BottomFlangeWidth = float(BF * u.len());
  s.TopFlangeThickness = s.BottomFlangeThickness = s.FlangeThicknessC = float(DTC * u.len());
  s.Width = s.WebThicknessC = float(DTB * u.len());
  return s;
}

// The plate I is the welded I of the steel checks: a rafter and a column of
// it are checked, not passed unchecked.
TEST_F(SteelRun, AnIFromItsPlatesIsCheckedAsAWeldedI) {
  const Units u;
  Model m = SteelModel(u);
  // I 400 x 200, flanges 10, web 8 (m): IX = 0.2 x 0.4^3 / 12 - (0.2 - 0.008) x
  // 0.38^3 / 12 = 1.0666667e-3 - 8.77952e-4 = 1.88715e-4; WX = IX / 0.2 =
  // 9.43573e-4; sigma = M / WX = 10 / 9.43573e-4 = 10598.0 T/m2.
  m.Elements.push_back(SteelMember(1, kMemberBeam, PlateI(0.4, 0.2, 0.01, 0.008, u), 6, 3, 1, u));
  m.Elements.push_back(SteelMember(2, kMemberColumn, PlateI(0.4, 0.2, 0.01, 0.008, u), 3, 3, 1, u));
  for (int j = 1; j <= 3; ++j) {
    SetRow(m.Elements[1], j, 1, 0, 10, 0, u);
    SetRow(m.Elements[2], j, 1, 0, 8, 0, u);  // no axial force: checked as a beam, 8 / WX = 8478.4
  }
  CopySectionToStations(m);
  CheckSteelIBeams(m, Context(m));
  CheckSteelIColumns(m, Context(m));
  for (int j = 1; j <= 3; ++j) EXPECT_NEAR(m.Elements[1].SteelResults->SteelMaxSigma[j], 10598.0, 2) << j;
  for (int j : {1, 3}) EXPECT_NEAR(m.Elements[2].SteelResults->SteelMaxSigma[j], 8478.4, 2) << j;
  EXPECT_EQ(m.Elements[1].Sections[2].PASS, 1);
}

// Members that no check can judge: sections the I checks do not take as
// beams or columns (box, pipe, T, rectangle, channel, angle, general, an I
// of unequal flanges), a welded beam without an out-of-plane length, a
// welded column without an in-plane length, T and plate-I truss members. No
// flag of theirs passes, their file rows say "KoD"/"KoĐ" and never
// "Dat"/"Đạt", and the run names each with its section kind.
TEST_F(SteelRun, AMemberNoCheckJudgesIsPrintedAsNotPassingAndTold) {
  const Units u;
  KSection box;
  box.Shape = kShapeBox;
  box.Width = 0.2f, box.Depth = 0.3f;
  box.BoxWeb = box.BoxWeb2 = box.TopFlangeThickness = box.BottomFlangeThickness = 0.008f;
  KSection pipe;
  pipe.Shape = kShapeRound;
  pipe.OuterDiameter = 0.2f, pipe.WallThickness = 0.008f;
  KSection tee = PlateI(0.4, 0.2, 0.01, 0.008, u);
  tee.Shape = kShapeT;
  KSection rectangle;
  rectangle.Shape = kShapeRectangle;
  rectangle.Depth = 0.4f, rectangle.Width = 0.2f;
  KSection channel;
  channel.Shape = kShapeChannel;
  channel.Depth = 0.2f, channel.TopFlangeWidth = 0.076f, channel.FlangeThicknessC = 0.009f;
  channel.WebThicknessC = 0.0052f;
  KSection general;
  general.Shape = kShapeGeneral;
  general.Area = 0.01f, general.InertiaMajor = 1e-4f, general.InertiaMinor = 2e-5f;
  KSection unequal = PlateI(0.4, 0.2, 0.01, 0.008, u);
  unequal.BottomFlangeWidth = 0.3f;
  KSection plateI = unequal;
  struct Case {
    std::uint8_t kind;
    KSection section;
    double muX, muY;
    const char* kindText;
  };
  const Case cases[] = {
      {kMemberBeam, box, 1, 1, "hộp"},
      {kMemberBeam, pipe, 1, 1, "ống"},
      {kMemberBeam, tee, 1, 1, "chữ T"},
      {kMemberBeam, rectangle, 1, 1, "chữ nhật"},
      {kMemberBeam, channel, 1, 1, "chữ C"},
      {kMemberBeam, TableSection(kShapeEqualAngle, 20), 1, 1, "thép góc"},
      {kMemberBeam, general, 1, 1, "tiết diện chung"},
      {kMemberBeam, unequal, 1, 1, "chữ I"},
      {kMemberBeam, WeldedI(0.4, 0.2, 0.01, 0.008, u), 1, 0, "chữ I"},
      {kMemberColumn, WeldedI(0.4, 0.2, 0.01, 0.008, u), 0, 1, "chữ I"},
      {kMemberColumn, box, 1, 1, "hộp"},
      {kMemberTruss, tee, 1, 1, "chữ T"},
      {kMemberTruss, plateI, 1, 1, "chữ I"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " shape " + std::to_string(c.section.Shape));
    Model m = SteelModel(u);
    m.CombinedColumnCount = 1;
    Kpt e = SteelMember(21, c.kind, c.section, 3, 3, 1, u);
    e.LengthFactorX = static_cast<float>(c.muX);
    e.LengthFactorY = static_cast<float>(c.muY);
    for (int j = 1; j <= 3; ++j) SetRow(e, j, 1, 10, c.kind == kMemberTruss ? 0 : 200, -500, u);
    m.Elements.push_back(e);
    notices.notices.clear();
    CopySectionToStations(m);
    CheckSteelIColumns(m, Context(m));
    CheckSteelIBeams(m, Context(m));
    CheckSteelTrussMembers(m, Context(m));
    const Kpt& r = m.Elements[1];
    for (int j : {1, 3}) {
      const KSection& k = r.Sections[j];
      EXPECT_EQ(k.PASS, 0) << j;
      EXPECT_EQ(k.OKSTRENGTH, 0) << j;
      if (c.kind == kMemberTruss) {
        EXPECT_EQ(k.OKSLENDER, 0) << j;
      } else {
        EXPECT_EQ(k.OKSTABILITY, 0) << j;
        EXPECT_EQ(k.OKWEB, 0) << j;
        EXPECT_EQ(k.OKFLANGE, 0) << j;
      }
    }
    const int file = c.kind == kMemberColumn ? kSteelColumnResults
                     : c.kind == kMemberBeam ? kSteelBeamResults
                                             : kSteelTrussResults;
    const std::string text = SteelResultText(m, t.tables, file);
    EXPECT_EQ(text.find("Dat"), std::string::npos) << text;
    EXPECT_EQ(text.find("Đạt"), std::string::npos) << text;
    bool told = false;
    for (const std::string& n : notices.notices)
      if (n.find("phần tử 21") != std::string::npos && n.find(c.kindText) != std::string::npos) told = true;
    EXPECT_TRUE(told) << (notices.notices.empty() ? std::string("no notice") : notices.notices.back());
  }
}

// Twenty-five box beams: one notice names the first twenty and counts the
// other five.
TEST_F(SteelRun, TheNoticeOfUncheckedMembersNamesTwentyAndCountsTheRest) {
  const Units u;
  Model m = SteelModel(u);
  KSection box;
  box.Shape = kShapeBox;
  box.Width = 0.2f, box.Depth = 0.3f;
  box.BoxWeb = box.BoxWeb2 = box.TopFlangeThickness = box.BottomFlangeThickness = 0.008f;
  for (std::uint32_t n = 1; n <= 25; ++n) {
    Kpt e = SteelMember(100 + n, kMemberBeam, box, 3, 2, 1, u);
    for (int j = 1; j <= 2; ++j) SetRow(e, j, 1, 1, 1, 0, u);
    m.Elements.push_back(e);
  }
  CopySectionToStations(m);
  CheckSteelIBeams(m, Context(m));
  ASSERT_EQ(notices.notices.size(), 1u);
  const std::string& n = notices.notices[0];
  EXPECT_EQ(n.rfind(kUncheckedMembersText, 0), 0u) << n;
  EXPECT_NE(n.find("phần tử 101 (tiết diện hộp); phần tử 102 (tiết diện hộp)"), std::string::npos) << n;
  EXPECT_NE(n.find("phần tử 120 (tiết diện hộp); và 5 cấu kiện khác."), std::string::npos) << n;
  EXPECT_EQ(n.find("phần tử 121"), std::string::npos) << n;
}

std::vector<std::string> LinesOf(const std::string& text);
const std::string* LineStarting(const std::vector<std::string>& lines, const std::string& start);

TEST_F(SteelRun, EveryColumnStationIsCheckedAndARowWithoutAxialForceAsABeam) {
  const Units u;
  Model m = SteelModel(u);
  m.Elements.push_back(SteelMember(5, kMemberColumn, WeldedI(0.4, 0.2, 0.01, 0.008, u), 3, 3, 2, u));
  Kpt& e = m.Elements[1];
  for (int j = 1; j <= 3; ++j) {
    SetRow(e, j, 1, 0, 8, 0, u);      // no axial force: a beam
    SetRow(e, j, 2, 0, 1, -20, u);    // compression: a column
  }
  CopySectionToStations(m);
  CheckSteelIColumns(m, Context(m));
  // Row 1 as a beam: 8 / WX = 8478; the column check would refuse N = 0
  // with a notice.
  EXPECT_TRUE(notices.notices.empty()) << notices.notices.front();
  for (int j : {1, 2, 3}) {
    EXPECT_NEAR(e.SteelResults->SteelMaxSigma[j], 8 / kWX, 2) << j;
    EXPECT_EQ(e.Sections[j].PASS, 1) << j;
  }
}

// Rolled I 27 (row 13: A 40.2 cm2, Wx 371.9 cm3, iy 2.54 cm) on 5 m, muY
// 0.1, N 50 T at every station, no moment at the ends and 3.6 T.m in the
// middle: there N / A + M / WX = 50 / 40.2e-4 + 3.6 / 371.9e-6 = 12,438 +
// 9,680 = 22,118 = 1.053 R (R 21,000). At the ends (the member's moment
// taken out of the plane) mx = 9,680 / 12,438 = 0.778, c = 1 / (1 + 0.7 x
// 0.778) = 0.6474, phi_y at 0.5 / 0.0254 = 19.69 (lambda_bar 0.6226) = 1 -
// 0.06747 x 0.6226^1.5 = 0.96685: 12,438 / (0.6474 x 0.96685) = 19,871,
// and the ends pass. The middle station fails the column.
TEST_F(SteelRun, AColumnIsCheckedWhereItsMomentPeaksBetweenTheEnds) {
  for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
    SCOPED_TRACE(std::to_string(u.lengthUnit));
    Model m = SteelModel(u);
    Kpt column = SteelMember(6, kMemberColumn, TableSection(kShapeRolledI, 13), 5, 3, 1, u);
    column.LengthFactorY = 0.1f;
    SetRow(column, 1, 1, 0.9, 0, -50, u);
    SetRow(column, 2, 1, 0, 3.6, -50, u);
    SetRow(column, 3, 1, -0.9, 0, -50, u);
    m.Elements.push_back(column);
    CopySectionToStations(m);
    CheckSteelIColumns(m, Context(m));
    const Kpt& e = m.Elements[1];
    const double stress = u.force() / (u.len() * u.len());
    const double middle = (50 / 40.2e-4 + 3.6 / 371.9e-6) * stress;
    EXPECT_NEAR(e.SteelResults->SteelMaxSigma[2], middle, 1e-4 * middle);
    EXPECT_GT(middle, 1.05 * 21000 * stress);
    EXPECT_EQ(e.Sections[2].PASS, 0);
    EXPECT_EQ(e.Sections[2].OKSTRENGTH, 0);
    EXPECT_EQ(e.Sections[1].PASS, 1);
    EXPECT_EQ(e.Sections[3].PASS, 1);
    EXPECT_NEAR(e.Sections[1].SIGY, 19871 * stress, 20 * stress);
    const std::vector<std::string> lines = LinesOf(SteelResultText(m, t.tables, kSteelColumnResults));
    EXPECT_NE(LineStarting(lines, "      *2.50"), nullptr) << "the middle row is marked failing";
  }
}

TEST_F(SteelRun, OneFailingRowFailsTheStationAndKeepsItsForces) {
  const Units u;
  Model m = SteelModel(u);
  m.Elements.push_back(SteelMember(1, kMemberBeam, WeldedI(0.4, 0.2, 0.01, 0.008, u), 2, 2, 3, u));
  Kpt& e = m.Elements[1];
  for (int j = 1; j <= 2; ++j) {
    SetRow(e, j, 1, 5, 2, 0, u);
    SetRow(e, j, 2, 5, 30, 0, u);  // 30 / WX = 31794 > 21000
    SetRow(e, j, 3, 5, 3, 0, u);
  }
  CopySectionToStations(m);
  CheckSteelIBeams(m, Context(m));
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(e.Sections[j].PASS, 0) << "a later passing row never sets the flag back";
    EXPECT_EQ(e.Sections[j].OKSTRENGTH, 0);
    EXPECT_FLOAT_EQ(e.SteelResults->SteelSigmaRow[j][kM33], 30.0f);
  }
}

TEST_F(SteelRun, TrussRowInCompressionIsCheckedForBuckling) {
  const Units u;
  Model m = SteelModel(u);
  KSection g;
  g.Shape = kShapeGeneral;
  g.Area = 0.002f;
  g.InertiaMajor = g.InertiaMinor = 2e-6f;  // r = 0.031623, lambda = 3 / r = 94.9
  m.Elements.push_back(SteelMember(9, kMemberTruss, g, 3, 3, 2, u));
  Kpt& e = m.Elements[1];
  for (int j = 1; j <= 3; ++j) {
    SetRow(e, j, 1, 0, 0, -20, u);  // compression, as the combination signs it
    SetRow(e, j, 2, 0, 0, 10, u);   // tension: 10 / A = 5000, less than the buckling row
  }
  m.CombinedColumnCount = 2;
  CopySectionToStations(m);
  CheckSteelTrussMembers(m, Context(m));
  for (int j : {1, 3}) {
    const KSection& s = e.Sections[j];
    ASSERT_GT(s.PHI, 0.3f);
    ASSERT_LT(s.PHI, 1.0f);
    // Compression: 20 / (A phi); in tension it would be 20 / A = 10000.
    EXPECT_NEAR(e.SteelResults->SteelMaxSigma[j], 20 / (0.002 * s.PHI), 1) << j;
    EXPECT_FLOAT_EQ(e.SteelResults->SteelSigmaRow[j][kN], -20.0f) << "the row as combined";
  }
  EXPECT_EQ(e.SteelResults->SteelMaxSigma[2], 0.0f);
}

TEST_F(SteelRun, RolledIMembersAreCheckedAsColumnsAndAsTrussMembers) {
  const Units u;
  Model m = SteelModel(u);
  m.Elements.push_back(SteelMember(7, kMemberColumn, TableSection(kShapeRolledI, 15), 3, 2, 2, u));
  m.Elements.push_back(SteelMember(8, kMemberTruss, TableSection(kShapeRolledI, 10), 3, 2, 2, u));
  for (int j = 1; j <= 2; ++j) {
    SetRow(m.Elements[1], j, 1, 1, 2, -30, u);
    SetRow(m.Elements[1], j, 2, 1, 1, -10, u);
    SetRow(m.Elements[2], j, 1, 0, 0, -30, u);  // compression
    SetRow(m.Elements[2], j, 2, 0, 0, 10, u);
  }
  m.CombinedColumnCount = 2;
  CopySectionToStations(m);
  CheckSteelIColumns(m, Context(m));
  CheckSteelTrussMembers(m, Context(m));
  const Kpt& column = m.Elements[1];
  EXPECT_GT(column.SteelResults->SteelMaxSigma[1], 30 / (column.Sections[1].Area));  // N/A + M/WX and more
  EXPECT_GT(column.Sections[1].Area, 0.0f);
  const Kpt& truss = m.Elements[2];
  const KSection& s = truss.Sections[1];
  // The rolled row's area (row 10 of the table, in m2) and phi of its
  // slenderness: 30 / (A phi).
  ASSERT_GT(s.Area, 0.0f);
  EXPECT_NEAR(truss.SteelResults->SteelMaxSigma[1], 30 / (s.Area * s.PHI), 1);
}

TEST_F(SteelRun, RolledMemberTakesItsHeaviestRowAtEveryStation) {
  const Units u;
  Model m = SteelModel(u);
  Kpt e = SteelMember(3, kMemberBeam, TableSection(kShapeRolledI, 8), 4, 3, 1, u);
  e.Sections[3].TableRow = 12;
  for (int j = 1; j <= 3; ++j) SetRow(e, j, 1, 2, 3, 0, u);
  m.Elements.push_back(e);
  CopySectionToStations(m);
  CheckSteelIBeams(m, Context(m));
  const Kpt& b = m.Elements[1];
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(b.Sections[j].TableRow, 12) << j;
  EXPECT_FLOAT_EQ(b.SteelResults->SteelMaxSigma[1], b.SteelResults->SteelMaxSigma[3]);
}

TEST_F(SteelRun, ListsHoldEveryStationOfALongElement) {
  const Units u;
  Model m = SteelModel(u);
  m.Elements.push_back(SteelMember(1, kMemberBeam, WeldedI(0.4, 0.2, 0.01, 0.008, u), 6, 11, 1, u));
  for (int j = 1; j <= 11; ++j) SetRow(m.Elements[1], j, 1, 0, j, 0, u);
  CopySectionToStations(m);
  CheckSteelIBeams(m, Context(m));
  const KSteelResults& r = m.Elements[1].SteelResults;
  ASSERT_EQ(r.SteelMaxSigma.size(), 12u);
  EXPECT_NEAR(r.SteelMaxSigma[11], 11 / kWX, 2);
}

// ------------------------------------------------------------ files

// The small model of the golden files: built-up and rolled I beams and
// columns, angle, rolled-I and general truss members, 11 stations, 12 rows.
Model GoldenModel(const Units& u) {
  Model m = SteelModel(u);
  m.CombinedColumnCount = 12;
  const auto rows = [&](Kpt& e, double mScale, double nBase, double q) {
    for (int j = 1; j <= 11; ++j)
      for (int k = 1; k <= 12; ++k) {
        const double sign = k % 2 == 1 ? 1 : -1;
        const double x = (j - 1) / 10.0;
        SetRow(e, j, k, sign * q * (1 - 2 * x), sign * mScale * (0.2 + x * (1 - x)) * (1 + 0.05 * k),
               nBase * (1 + 0.1 * k), u);
      }
  };
  // Element 12: fails at its first station (a large moment of row 3 there).
  Kpt beam = SteelMember(12, kMemberBeam, WeldedI(0.4, 0.2, 0.01, 0.008, u), 6, 11, 12, u);
  rows(beam, 20, -30, 6);
  SetRow(beam, 1, 3, 1, 40, -30, u);
  m.Elements.push_back(beam);
  Kpt rolledBeam = SteelMember(3, kMemberBeam, TableSection(kShapeRolledI, 14), 5, 11, 12, u);
  rows(rolledBeam, 6, 0, 3);
  m.Elements.push_back(rolledBeam);
  Kpt column = SteelMember(5, kMemberColumn, WeldedI(0.4, 0.3, 0.014, 0.01, u), 3.6, 11, 12, u);
  rows(column, 8, -60, 2);
  for (int k = 1; k <= 12; ++k) {
    ForceRow& r = column.CombinedForces[1][k];
    if (k == 4) r[kN] = 0;  // this row is checked as a beam
  }
  m.Elements.push_back(column);
  Kpt rolledColumn = SteelMember(7, kMemberColumn, TableSection(kShapeRolledI, 16), 3.6, 11, 12, u);
  rows(rolledColumn, 3.1, -40, 1);  // no moment of the stations on a rounding half
  m.Elements.push_back(rolledColumn);
  Kpt angles = SteelMember(9, kMemberTruss, TableSection(kShapeDoubleEqualAngle, 30, 2), 2.5, 11, 12, u);
  rows(angles, 0, -15, 0);  // compression
  m.Elements.push_back(angles);
  Kpt rolledTruss = SteelMember(10, kMemberTruss, TableSection(kShapeRolledI, 6), 3, 11, 12, u);
  rows(rolledTruss, 0, 20, 0);  // tension
  m.Elements.push_back(rolledTruss);
  KSection g;
  g.Shape = kShapeGeneral;
  g.Area = float(0.0015 * u.len() * u.len());  // no inertia: no slenderness, "-", which does not pass
  Kpt general = SteelMember(11, kMemberTruss, g, 2, 11, 12, u);
  rows(general, 0, 10, 0);  // tension
  m.Elements.push_back(general);
  return m;
}

std::array<std::string, 4> RunGolden(const Units& u, EngineeringTables& tables) {
  Model m = GoldenModel(u);
  CopySectionToStations(m);
  const SteelContext c{&tables, m.LengthUnit};
  CheckSteelIColumns(m, c);
  CheckSteelIBeams(m, c);
  CheckSteelTrussMembers(m, c);
  return {"", SteelResultText(m, tables, kSteelColumnResults), SteelResultText(m, tables, kSteelBeamResults),
          SteelResultText(m, tables, kSteelTrussResults)};
}

TEST_F(SteelRun, ResultFilesMatchTheirGoldenFiles) {
  const std::array<std::string, 4> text = RunGolden(Units{}, t.tables);
  ExpectGolden(text[1], "steel_run.kct");
  ExpectGolden(text[2], "steel_run.kdm");
  ExpectGolden(text[3], "steel_run.kdn");
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    out.push_back(text.substr(start, at - start));
  return out;
}

const std::string* LineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines)
    if (l.rfind(start, 0) == 0) return &l;
  return nullptr;
}

TEST_F(SteelRun, ResultLinesCarryTheMarkersWordsAndColumns) {
  const std::array<std::string, 4> text = RunGolden(Units{}, t.tables);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(text[k].find('\n'), text[k].find("\r\n") + 1) << "CR LF line ends";
    const std::string closing = "\r\nKết thúc tính toán.\r\n";
    EXPECT_EQ(text[k].substr(text[k].size() - closing.size()), closing);
  }
  const std::vector<std::string> beams = LinesOf(text[2]);
  EXPECT_EQ(beams[0], std::string(70 - 55, ' ') + "ZEB2000- Kết quả thiết kế kiểm tra tiết diện Dầm chữ I.");
  EXPECT_EQ(beams[1], std::string(60 - 33, ' ') + "Tiêu chuẩn thiết kế TCVN 5575-91.");
  // Element 12 fails at position 0: its number in four characters, a
  // blank, "*0.00" in six; then " Ith(400x200x8x10)" in twenty.
  const std::string* first = LineStarting(beams, "  12  *0.00");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->substr(11, 20), "   Ith(400x200x8x10)");
  EXPECT_NE(first->find("KoD"), std::string::npos);
  EXPECT_EQ(text[2].find("Đạt"), std::string::npos);
  // The second station at 0.60 m, eleven characters; it fails too, since
  // the overall stability takes the member's largest moment of the row.
  EXPECT_NE(LineStarting(beams, "      *0.60   Ith(400x200x8x10)"), nullptr);

  const std::vector<std::string> columns = LinesOf(text[1]);
  // Column 5: its interior stations are checked as its ends are; the
  // middle one carries the largest moment. Every one of its twelve rows is
  // checked, the last the most loaded: M 3.6 x 1.6 = 5.76 T.m, N -60 x 2.2 =
  // -132 T; A = 2 x 0.3 x 0.014 + 0.372 x 0.01 = 0.01212 m2, WX = (0.3 x
  // 0.4^3 - 0.29 x 0.372^3) / 12 / 0.2 = 1.77965e-3 m3: 132 / 0.01212 + 5.76
  // / 1.77965e-3 = 10,891 + 3,237 = 14,128 T/m2, 1413 kG/cm2.
  const std::string* interior = LineStarting(columns, "       1.80  Ith(400x300x10x14)");
  ASSERT_NE(interior, nullptr);
  EXPECT_EQ(interior->substr(31, 7), "   1413");

  const std::vector<std::string> truss = LinesOf(text[3]);
  EXPECT_NE(text[3].find("Đạt"), std::string::npos);
  EXPECT_EQ(text[3].find(" Dat"), std::string::npos);
  // Element 11 has no slenderness: "-" in the ld column (characters 39..44
  // of the line: marker 11, section 16, USPLN 6, Ang 6, Ath 6).
  const std::string* general = LineStarting(truss, "  11");
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(CharSlice(*general, 11, 16), "      Người dùng");
  EXPECT_EQ(CharSlice(*general, 45, 6), "     -");
}

// The section column of the I tables gives the sizes the legend promises,
// "h x b x dtb x dtc" in mm, for every shape a steel beam or column may
// have, never the bare shape code ("2" for the first hour's rafter I 300 x
// 150 x 8 x 12); in m and in cm alike.
TEST_F(SteelRun, TheSectionColumnGivesTheSizesOfEveryShape) {
  struct Case {
    std::uint8_t shape;
    double width, depth, flangeWidth, flangeThickness, webs, outer, wall;
    const char* text;
  } cases[] = {
      {kShapeI, 0.008, 0.3, 0.15, 0.012, 0, 0, 0, "I(300x150x8x12)"},
      {kShapeT, 0.01, 0.4, 0.2, 0.014, 0, 0, 0, "T(400x200x10x14)"},
      {kShapeBox, 0.2, 0.3, 0.2, 0.012, 0.01, 0, 0, "Hộp(300x200x10x12)"},
      {kShapeRound, 0, 0, 0, 0, 0, 0.2, 0.008, "ống(200x8)"},
      {kShapeRectangle, 0.2, 0.3, 0, 0, 0, 0, 0, "CN(300x200)"},
  };
  for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + " " + std::to_string(u.lengthUnit));
      KSection k;
      k.Shape = c.shape;
      k.Width = float(c.width * u.len());
      k.Depth = float(c.depth * u.len());
      k.TopFlangeWidth = k.BottomFlangeWidth = float(c.flangeWidth * u.len());
      k.TopFlangeThickness = k.BottomFlangeThickness = float(c.flangeThickness * u.len());
      k.BoxWeb = k.BoxWeb2 = float(c.webs * u.len());
      k.OuterDiameter = float(c.outer * u.len());
      k.WallThickness = float(c.wall * u.len());
      for (int kind : {kSteelBeamResults, kSteelColumnResults}) {
        Model m = SteelModel(u);
        m.Elements.push_back(SteelMember(4, kind == kSteelBeamResults ? kMemberBeam : kMemberColumn, k, 3, 2, 1, u));
        const std::vector<std::string> lines = LinesOf(SteelResultText(m, t.tables, kind));
        const std::string* row = LineStarting(lines, "   4");
        ASSERT_NE(row, nullptr);
        // The marker in 11 characters, the section right-aligned in 20.
        const std::string field = CharSlice(*row, 11, 20);
        EXPECT_EQ(field.substr(field.find_first_not_of(' ')), c.text) << *row;
        EXPECT_EQ(field.front(), ' ') << *row;
      }
    }
}

TEST_F(SteelRun, FilesAreTheSameInEveryUnitSystem) {
  const std::array<std::string, 4> metres = RunGolden(Units{}, t.tables);
  const std::array<std::string, 4> centimetres = RunGolden(Units{kLengthCm, kForceKg}, t.tables);
  const std::array<std::string, 4> millimetres = RunGolden(Units{kLengthMm, kForceKn}, t.tables);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(centimetres[k], metres[k]) << k;
    EXPECT_EQ(millimetres[k], metres[k]) << k;
  }
}

// The other way round from the concrete design: the concrete beams,
// columns and truss members of a building with steel rafters are no steel
// members, so the steel files name only the steel ones (the golden model's
// steel beam 12, column 5 and truss member 9 stay).
TEST_F(SteelRun, ConcreteMembersAreNoRowsOfTheSteelFiles) {
  const Units u;
  Model m = GoldenModel(u);
  m.ModelPath = (t.folder() / "frame.s2k").string();
  std::ofstream(m.ModelPath) << "model";
  KSection rect;
  rect.Width = 0.3f;
  rect.Depth = 0.5f;
  const struct {
    std::uint32_t number;
    std::uint8_t kind;
    const char* extension;
  } concrete[] = {{21, kMemberBeam, "frame.kdm"}, {22, kMemberColumn, "frame.kct"}, {23, kMemberTruss, "frame.kdn"}};
  for (const auto& c : concrete) {
    Kpt e = SteelMember(c.number, c.kind, rect, 3, 3, 12, u);
    e.DesignKind = kDesignConcrete;
    m.Elements.push_back(e);
  }
  ASSERT_TRUE(CheckSteelMembers(m, t.tables));
  for (const auto& c : concrete) {
    std::string text;
    ASSERT_TRUE(ReadFileText(t.folder() / c.extension, text));
    const std::vector<std::string> lines = LinesOf(text);
    EXPECT_EQ(LineStarting(lines, "  " + std::to_string(c.number) + " "), nullptr) << c.extension;
    EXPECT_TRUE(m.Elements[m.ElementCount() - 3 + (c.number - 20)].SteelResults->SteelMaxSigma.empty()) << c.number;
  }
  std::string beams;
  ASSERT_TRUE(ReadFileText(t.folder() / "frame.kdm", beams));
  EXPECT_NE(LineStarting(LinesOf(beams), "  12  *0.00"), nullptr);
}

TEST_F(SteelRun, CommandNeedsTheModelFileAndReportsAFileItCannotWrite) {
  const Units u;
  Model m = GoldenModel(u);
  m.ModelPath = (t.folder() / "frame.s2k").string();
  ScopedProgressRecorder progress;
  EXPECT_FALSE(CheckSteelMembers(m, t.tables));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Không mở được tệp tin số liệu.");
  EXPECT_TRUE(m.Elements[1].SteelResults->SteelMaxSigma.empty()) << "nothing changed";

  std::ofstream(m.ModelPath) << "model";
  fs::create_directory(t.folder() / "frame.kdm");  // the beam file cannot replace a folder
  notices.notices.clear();
  EXPECT_FALSE(CheckSteelMembers(m, t.tables));
  // The general truss member of area only is told once (its slenderness
  // cannot be worked), then the file.
  ASSERT_EQ(notices.notices.size(), 2u);
  EXPECT_EQ(notices.notices[0], kGeneralWithoutInertiaText);
  EXPECT_EQ(notices.notices[1],
            "Không thể tạo ra tệp tin kết quả kiểm tra " + (t.folder() / "frame.kdm").string());
  EXPECT_TRUE(fs::is_regular_file(t.folder() / "frame.kct"));
  EXPECT_TRUE(fs::is_regular_file(t.folder() / "frame.kdn")) << "the run goes on after a failed file";
  EXPECT_EQ(progress.caption, "ZEB2000 - Thiết kế kiểm tra cấu kiện Thép theo TCVN5575-91");
  EXPECT_EQ(progress.lines[1], "Gán số liệu thiết kế.");
  EXPECT_EQ(progress.lines[2], "Thiết kế kiểm tra cấu kiện.");
  EXPECT_EQ(progress.lines[3], "Ghi kết quả thiết kế kiểm tra cấu kiện.");
  EXPECT_EQ(progress.position, 100);
  EXPECT_EQ(m.DesignReportPaths[4], (t.folder() / "frame.kct").string());
}

// Members that kept no steel design data are no run: it says so and leaves
// no tables of headers only.
TEST_F(SteelRun, ARunWithNoMemberToCheckSaysSoAndWritesNothing) {
  const Units u;
  Model m = SteelModel(u);
  m.ModelPath = (t.folder() / "frame.s2k").string();
  std::ofstream(m.ModelPath) << "model";
  Kpt plain = SteelMember(1, kMemberBeam, WeldedI(0.4, 0.2, 0.01, 0.008, u), 6, 3, 1, u);
  plain.DesignKind = kDesignNone;
  m.AppendElement(plain, 0);
  Kpt noKind = SteelMember(2, kMemberNone, WeldedI(0.4, 0.2, 0.01, 0.008, u), 6, 3, 1, u);
  m.AppendElement(noKind, 0);
  ScopedProgressRecorder progress;
  EXPECT_FALSE(CheckSteelMembers(m, t.tables));
  EXPECT_EQ(notices.notices, std::vector<std::string>{kNoMemberToDesignText});
  EXPECT_EQ(progress.begun, 0);
  for (const char* extension : {"frame.kdm", "frame.kct", "frame.kdn"})
    EXPECT_FALSE(fs::exists(t.folder() / extension)) << extension;
}

// ------------------------------------------------------------ sweep

// phi of TCVN 5575-91 by the reduced slenderness, as the standard prints it.
double StandardPhi(double lb, double re) {
  if (lb <= 2.5) return 1 - (0.073 - 5.53 * re) * lb * std::sqrt(lb);
  if (lb <= 4.5) return 1.47 - 13 * re - (0.371 - 27.3 * re) * lb + (0.0275 - 5.53 * re) * lb * lb;
  if (lb <= 34) return 332 / (lb * lb * (51 - lb));
  return 0;
}

// One section of the sweep: built in the model's units from its sizes in
// metres; which passes can judge it; and, where its area and radii follow
// from its plates or its table row by hand, those (m2, m), for the axial
// check worked apart from the program.
struct SweepSection {
  std::string name;
  std::function<KSection(const Units&, const EngineeringTables&)> make;
  bool iMember;  // the I checks of beams and columns judge it
  bool truss;    // the axial check judges it in compression
  double A = 0, rx = 0, ry = 0;
};

std::vector<SweepSection> SweepSections(const EngineeringTables& tables) {
  std::vector<SweepSection> list;
  const auto I = [](double H, double BF, double tf, double tw) {
    const double hw = H - 2 * tf, A = 2 * BF * tf + hw * tw;
    const double IX = (BF * H * H * H - (BF - tw) * hw * hw * hw) / 12;
    const double IY = 2 * tf * BF * BF * BF / 12 + hw * tw * tw * tw / 12;
    return std::array<double, 3>{A, std::sqrt(IX / A), std::sqrt(IY / A)};
  };
  const auto welded = I(0.4, 0.2, 0.01, 0.008);
  list.push_back({"welded I 400", [](const Units& u, const EngineeringTables&) { return WeldedI(0.4, 0.2, 0.01, 0.008, u); },
                  true, true, welded[0], welded[1], welded[2]});
  list.push_back({"plate I 400", [](const Units& u, const EngineeringTables&) { return PlateI(0.4, 0.2, 0.01, 0.008, u); },
                  true, false, 0, 0, 0});
  list.push_back({"plate I of unequal flanges", [](const Units& u, const EngineeringTables&) {
                    KSection k = PlateI(0.4, 0.2, 0.01, 0.008, u);
                    k.BottomFlangeWidth = float(0.3 * u.len());
                    return k;
                  },
                  false, false, 0, 0, 0});
  for (int row : {3, 13, 20}) {
    const ktdtIdh& r = tables.ISectionTable[row];
    list.push_back({"rolled row " + std::to_string(row),
                    [row](const Units&, const EngineeringTables&) { return TableSection(kShapeRolledI, std::uint8_t(row)); },
                    true, true, r.A * 1e-4, r.ix / 100, r.iy / 100});
  }
  list.push_back({"T", [](const Units& u, const EngineeringTables&) {
                    KSection k = PlateI(0.4, 0.2, 0.01, 0.008, u);
                    k.Shape = kShapeT;
                    return k;
                  },
                  false, false, 0, 0, 0});
  {
    const double B = 0.2, H = 0.3, w = 0.008, bi = B - 2 * w, hi = H - 2 * w, A = B * H - bi * hi;
    list.push_back({"box 300 x 200", [=](const Units& u, const EngineeringTables&) {
                      KSection k;
                      k.Shape = kShapeBox;
                      k.Width = float(B * u.len()), k.Depth = float(H * u.len());
                      k.BoxWeb = k.BoxWeb2 = k.TopFlangeThickness = k.BottomFlangeThickness = float(w * u.len());
                      return k;
                    },
                    false, true, A, std::sqrt((B * H * H * H - bi * hi * hi * hi) / 12 / A),
                    std::sqrt((H * B * B * B - hi * bi * bi * bi) / 12 / A)});
  }
  {
    const double D = 0.2, w = 0.008, d = D - 2 * w, A = M_PI * (D * D - d * d) / 4;
    const double r = std::sqrt(M_PI * (D * D * D * D - d * d * d * d) / 64 / A);
    list.push_back({"pipe 200 x 8", [=](const Units& u, const EngineeringTables&) {
                      KSection k;
                      k.Shape = kShapeRound;
                      k.OuterDiameter = float(D * u.len()), k.WallThickness = float(w * u.len());
                      return k;
                    },
                    false, true, A, r, r});
  }
  list.push_back({"rectangle 300 x 200", [](const Units& u, const EngineeringTables&) {
                    KSection k;
                    k.Shape = kShapeRectangle;
                    k.Depth = float(0.3 * u.len()), k.Width = float(0.2 * u.len());
                    return k;
                  },
                  false, true, 0.06, 0.3 / std::sqrt(12.0), 0.2 / std::sqrt(12.0)});
  // Channel 200 x 76, flanges 9, web 5.2 from its plates: about x, and about
  // its own axis parallel to the web (one channel) or the axis between the
  // webs set back to back (a pair, no gap).
  const auto channel = [](int n) {
    const double H = 0.2, BF = 0.076, tf = 0.009, tw = 0.0052, hi = H - 2 * tf, bi = BF - tw;
    const double a = H * BF - hi * bi, web = H * tw, flanges = 2 * tf * bi, xf = tw + bi / 2;
    const double xc = (web * tw / 2 + flanges * xf) / a;
    const double own = H * tw * tw * tw / 12 + web * (xc - tw / 2) * (xc - tw / 2) + 2 * tf * bi * bi * bi / 12 +
                       flanges * (xf - xc) * (xf - xc);
    const double IX = (BF * H * H * H - bi * hi * hi * hi) / 12, IY = own + (n == 2 ? a * xc * xc : 0);
    return std::array<double, 3>{n * a, std::sqrt(IX / a), std::sqrt(IY / a)};
  };
  for (int shape : {kShapeChannel, kShapeDoubleChannel}) {
    const auto hand = channel(shape == kShapeChannel ? 1 : 2);
    list.push_back({shape == kShapeChannel ? "channel" : "two channels", [shape](const Units& u, const EngineeringTables&) {
                      KSection k;
                      k.Shape = std::uint8_t(shape);
                      k.ProfileCount = shape == kShapeChannel ? 1 : 2;
                      k.Depth = float(0.2 * u.len()), k.TopFlangeWidth = float(0.076 * u.len());
                      k.FlangeThicknessC = float(0.009 * u.len()), k.WebThicknessC = float(0.0052 * u.len());
                      return k;
                    },
                    false, true, hand[0], hand[1], hand[2]});
  }
  {
    const ktdtL& r = tables.EqualAngleTable[30];
    list.push_back({"equal angle row 30", [](const Units&, const EngineeringTables&) { return TableSection(kShapeEqualAngle, 30); },
                    false, true, r.A * 1e-4, r.ryo / 100, r.ryo / 100});
  }
  for (int shape : {kShapeDoubleEqualAngle, kShapeUnequalAngle, kShapeDoubleUnequalAngle}) {
    list.push_back({"angle shape " + std::to_string(shape), [shape](const Units&, const EngineeringTables&) {
                      return TableSection(std::uint8_t(shape), 20, shape == kShapeUnequalAngle ? 1 : 2);
                    },
                    false, true, 0, 0, 0});
  }
  list.push_back({"general", [](const Units& u, const EngineeringTables&) {
                    KSection k;
                    k.Shape = kShapeGeneral;
                    const double l2 = u.len() * u.len();
                    k.Area = float(50e-4 * l2), k.InertiaMajor = float(5000e-8 * l2 * l2);
                    k.InertiaMinor = float(200e-8 * l2 * l2);
                    return k;
                  },
                  false, true, 50e-4, std::sqrt(5000e-8 / 50e-4), std::sqrt(200e-8 / 50e-4)});
  list.push_back({"general of area only", [](const Units& u, const EngineeringTables&) {
                    KSection k;
                    k.Shape = kShapeGeneral;
                    k.Area = float(50e-4 * u.len() * u.len());
                    return k;
                  },
                  false, false, 0, 0, 0});
  return list;
}

// Every section kind as a beam, a column and a truss member, through the
// check run, over lengths, axial forces of both signs and moments, in three
// unit systems. Against the evaluation worked here:
// - a member that no check can judge never carries a passing flag, its file
//   rows say no "Dat"/"Đạt", and the run names it;
// - a compressed beam, column or truss member whose axial stress N / (phi A),
//   phi of its larger slenderness about either axis, is above R never
//   passes (truss members with hand properties pass exactly when that
//   stress and the slenderness hold);
// - more axial force, more moment or more length never holds strength and
//   overall stability where less fails them.
TEST_F(SteelRun, SweepOverEverySectionKindAsBeamColumnAndTrussMember) {
  const double R = 21000, re = 21000 / 2.1e7;
  const std::vector<double> lengths = {1, 3, 6, 10};
  const std::vector<double> axial = {-200, -80, -30, -10, 10, 80};  // T, compression negative
  const std::vector<double> moments = {0, 1, 5, 20};               // T.m
  const Units units[] = {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}};
  int judged = 0, failedAxially = 0;
  for (const SweepSection& section : SweepSections(t.tables)) {
    for (std::uint8_t kind : {kMemberBeam, kMemberColumn, kMemberTruss}) {
      // pass flag by [length][force][moment], for the monotony checks
      std::map<std::tuple<int, int, int>, int> passed;
      for (std::size_t li = 0; li < lengths.size(); ++li)
        for (std::size_t ni = 0; ni < axial.size(); ++ni)
          for (std::size_t mi = 0; mi < moments.size(); ++mi) {
            const double L = lengths[li], N = axial[ni], M = kind == kMemberTruss ? 0 : moments[mi];
            if (kind == kMemberTruss && mi > 0) continue;
            // Every unit system for the middle length, metres for the rest.
            for (const Units& u : units) {
              if (u.lengthUnit != kLengthM && L != 3) continue;
              const std::string where = section.name + ", kind " + std::to_string(kind) + ", L " + std::to_string(L) +
                                        ", N " + std::to_string(N) + ", M " + std::to_string(M) + ", unit " +
                                        std::to_string(u.lengthUnit);
              SCOPED_TRACE(where);
              Model m = SteelModel(u);
              m.CombinedColumnCount = 1;
              Kpt e = SteelMember(31, kind, section.make(u, t.tables), L, 3, 1, u);
              e.CompressionSlenderness = kind == kMemberTruss ? 150 : 0;
              for (int j = 1; j <= 3; ++j) SetRow(e, j, 1, M / L, j == 2 ? M : M / 2, N, u);
              m.Elements.push_back(e);
              notices.notices.clear();
              CopySectionToStations(m);
              CheckSteelIColumns(m, Context(m));
              CheckSteelIBeams(m, Context(m));
              CheckSteelTrussMembers(m, Context(m));
              const Kpt& r = m.Elements[1];
              const int file = kind == kMemberColumn ? kSteelColumnResults
                               : kind == kMemberBeam ? kSteelBeamResults
                                                     : kSteelTrussResults;
              const std::string text = SteelResultText(m, t.tables, file);
              const std::vector<int> stations = kind == kMemberTruss ? std::vector<int>{1, 3} : std::vector<int>{1, 2, 3};
              bool pass = true;
              for (int j : stations) pass = pass && r.Sections[j].PASS != 0;
              // Without inertias no slenderness can be held to its limit.
              if (section.name == "general of area only") {
                ASSERT_FALSE(pass);
              }
              const bool judges = kind == kMemberTruss ? section.truss || (N > 0 && section.name == "general of area only")
                                                       : section.iMember;
              if (!judges) {
                for (int j : stations) {
                  const KSection& k = r.Sections[j];
                  ASSERT_EQ(k.PASS + k.OKSTRENGTH + k.OKSTABILITY + k.OKLOCAL + k.OKWEB + k.OKFLANGE + k.OKSLENDER, 0)
                      << j;
                }
                ASSERT_EQ(text.find("Dat"), std::string::npos);
                ASSERT_EQ(text.find("Đạt"), std::string::npos);
                bool told = false;
                for (const std::string& n : notices.notices) told = told || n.find("phần tử 31") != std::string::npos;
                ASSERT_TRUE(told);
              } else {
                ++judged;
                // Every judged member carries a stress, a beam with its rows'
                // axial force too.
                if (M > 0 || N != 0) {
                  for (int j : stations) ASSERT_GT(r.SteelResults->SteelMaxSigma[j], 0.0f) << j;
                }
              }
              // The axial check worked apart: compression about the weaker axis
              // (a beam pressed along its length is a column).
              if (section.A > 0 && N < 0 && (kind == kMemberTruss || section.iMember)) {
                const double lambda = std::max(L / section.rx, L / section.ry);
                const double phi = StandardPhi(lambda * std::sqrt(re), re);
                const double sigma = phi > 0 ? -N / (section.A * phi) : 1e30;
                if (sigma > R) {
                  ++failedAxially;
                  ASSERT_FALSE(pass) << "sigma " << sigma << " = " << sigma / R << " R";
                }
                if (kind == kMemberTruss && std::fabs(sigma / R - 1) > 0.005 && std::fabs(lambda / 150 - 1) > 0.005) {
                  ASSERT_EQ(pass, sigma <= R && lambda <= 150) << "sigma " << sigma << ", lambda " << lambda;
                }
              }
              // The monotony is asked of strength and overall stability: the
              // standard's web and flange limits of a column relax with its
              // slenderness and its eccentricity (a slender column never
              // reaches the stress of a stocky one), so a longer column may
              // hold a web that a shorter one may not.
              bool holds = true;
              for (int j : stations)
                holds = holds && (kind == kMemberTruss ? r.Sections[j].PASS != 0
                                                       : r.Sections[j].OKSTRENGTH != 0 && r.Sections[j].OKSTABILITY != 0);
              if (u.lengthUnit == kLengthM) passed[{int(li), int(ni), int(mi)}] = holds ? 1 : 0;
            }
          }
      // More load or length never passes where less fails: lengths grow
      // with li, |N| of one sign with the distance from the middle of the
      // list, moments with mi.
      for (const auto& [key, ok] : passed) {
        if (ok) continue;
        const auto [li, ni, mi] = key;
        const auto expectFail = [&](int l, int n, int mo, const char* what) {
          const auto found = passed.find({l, n, mo});
          if (found != passed.end()) {
            EXPECT_EQ(found->second, 0) << section.name << ", kind " << int(kind) << ": " << what << " from L "
                                        << lengths[li] << " N " << axial[ni] << " M " << moments[mi];
          }
        };
        expectFail(li + 1, ni, mi, "longer");
        if (kind != kMemberTruss) expectFail(li, ni, mi + 1, "more moment");
        if (axial[ni] < 0 && ni > 0) expectFail(li, ni - 1, mi, "more compression");
        if (axial[ni] > 0 && ni + 1 < static_cast<int>(axial.size())) expectFail(li, ni + 1, mi, "more tension");
      }
    }
  }
  EXPECT_GT(judged, 300);
  EXPECT_GT(failedAxially, 20);
}

// The run over I sections and the kinds it refuses, as beams and columns, in
// plane and space models, with M22 of both signs and N of both signs and 0,
// in three unit systems: the largest normal stress kept and printed is N /
// A + M33 / Wx (+ M22 / Wy in a space model), worked here from the plates or
// the table row; a stress above R never passes and its file row says "KoD";
// a beam pressed along a length too slender for its N never passes; a kind
// the I checks refuse is named and never passes.
TEST_F(SteelRun, SweepOfBothMomentsAndTheAxialForceOfBeamsAndColumns) {
  struct Section {
    const char* name;
    std::function<KSection(const Units&)> make;
    bool judged;
    double A = 0, Wx = 0, Wy = 0, iy = 0;
  };
  const double H = 0.4, BF = 0.2, tf = 0.01, tw = 0.008, hw = H - 2 * tf;
  const double Aw = 2 * BF * tf + hw * tw, IXw = (BF * H * H * H - (BF - tw) * hw * hw * hw) / 12;
  const double IYw = 2 * tf * BF * BF * BF / 12 + hw * tw * tw * tw / 12;
  std::vector<Section> sections = {
      {"welded I", [&](const Units& u) { return WeldedI(H, BF, tf, tw, u); }, true, Aw, IXw / (H / 2), IYw / (BF / 2),
       std::sqrt(IYw / Aw)},
      {"plate I", [&](const Units& u) { return PlateI(H, BF, tf, tw, u); }, true, Aw, IXw / (H / 2), IYw / (BF / 2),
       std::sqrt(IYw / Aw)},
      {"plate I of unequal flanges",
       [&](const Units& u) {
         KSection k = PlateI(H, BF, tf, tw, u);
         k.BottomFlangeWidth = float(0.3 * u.len());
         return k;
       },
       false},
      {"T", [&](const Units& u) {
         KSection k = PlateI(H, BF, tf, tw, u);
         k.Shape = kShapeT;
         return k;
       }, false},
  };
  for (int row : {3, 13, 20}) {
    const ktdtIdh& r = t.tables.ISectionTable[row];
    sections.push_back({r.Name.c_str(), [row](const Units&) { return TableSection(kShapeRolledI, std::uint8_t(row)); },
                        true, r.A * 1e-4, r.Wx * 1e-6, r.Wy * 1e-6, r.iy / 100});
  }
  const double R = 21000;
  int over = 0, checked = 0;
  for (const Section& section : sections)
    for (std::uint8_t kind : {kMemberBeam, kMemberColumn})
      for (int problem : {kProblemSpace, kProblemPlane})
        for (double m22 : {-2.0, -0.2, 0.2, 2.0})
          for (double N : {-30.0, 0.0, 30.0})
            for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
              const double M33 = 2, L = 3;
              SCOPED_TRACE(std::string(section.name) + " kind " + std::to_string(kind) + " problem " +
                           std::to_string(problem) + " M22 " + std::to_string(m22) + " N " + std::to_string(N) +
                           " unit " + std::to_string(u.lengthUnit));
              Model m = SteelModel(u);
              m.ProblemKind = static_cast<std::uint8_t>(problem);
              m.Elements.push_back(SteelMember(31, kind, section.make(u), L, 3, 1, u));
              for (int j = 1; j <= 3; ++j) {
                SetRow(m.Elements[1], j, 1, 0, M33, N, u);
                m.Elements[1].CombinedForces[j][1][kM22] = float(m22 * u.force() * u.len());
              }
              notices.notices.clear();
              CopySectionToStations(m);
              (kind == kMemberBeam ? CheckSteelIBeams : CheckSteelIColumns)(m, Context(m));
              const Kpt& e = m.Elements[1];
              const std::string text =
                  SteelResultText(m, t.tables, kind == kMemberBeam ? kSteelBeamResults : kSteelColumnResults);
              const std::vector<std::string> lines = LinesOf(text);
              const std::string* line = LineStarting(lines, "  31 ");
              ASSERT_NE(line, nullptr);
              if (!section.judged) {
                for (int j = 1; j <= 3; ++j) ASSERT_EQ(e.Sections[j].PASS + e.Sections[j].OKSTRENGTH, 0) << j;
                ASSERT_EQ(text.find("Dat"), std::string::npos);
                bool named = false;
                for (const std::string& n : notices.notices) named = named || n.find("phần tử 31") != std::string::npos;
                ASSERT_TRUE(named);
                continue;
              }
              ++checked;
              const double sigma = std::fabs(N) / section.A + M33 / section.Wx +
                                   (problem == kProblemSpace ? std::fabs(m22) / section.Wy : 0);
              const double toModel = u.force() / (u.len() * u.len());
              for (int j = 1; j <= 3; ++j) {
                ASSERT_NEAR(e.SteelResults->SteelMaxSigma[j], sigma * toModel, 1e-4 * sigma * toModel) << j;
                if (sigma > R * 1.0001) {
                  ASSERT_EQ(e.Sections[j].OKSTRENGTH, 0) << j;
                  ASSERT_EQ(e.Sections[j].PASS, 0) << j;
                } else if (sigma < R * 0.9999) {
                  ASSERT_EQ(e.Sections[j].OKSTRENGTH, 1) << j;
                }
              }
              over += sigma > R;
              // USPLN in kG/cm2 (T/m2 / 10) and the strength word of station 1:
              // element, position, section, USPLN, USTLN, TSXM, TSTO, KNCL.
              std::istringstream fields(*line);
              std::vector<std::string> field(8);
              for (std::string& f : field) fields >> f;
              ASSERT_NEAR(std::stod(field[3]), sigma / 10, 1.0) << *line;
              if (sigma > R * 1.0001) {
                ASSERT_EQ(field[7], "KoD") << *line;
              }
              // The member report window's line of station 1: USPLN stands
              // six fields from the end for a beam, seven for a column.
              m.Elements[1].Selected = 1;
              const std::vector<std::string> report = SteelReportLines(m, t.tables, 1, kind);
              ASSERT_EQ(report.size(), 3u);
              std::istringstream words(report[0]);
              std::vector<std::string> word;
              for (std::string w; words >> w;) word.push_back(w);
              const std::size_t back = kind == kMemberBeam ? 6 : 7;
              ASSERT_GE(word.size(), back);
              ASSERT_NEAR(std::stod(word[word.size() - back]), sigma / 10, 1.0) << report[0];
              // A pressed beam too slender out of the plane for its N:
              // N / (phi A) over R never passes.
              if (N < 0) {
                const double lb = L / section.iy * std::sqrt(R / 2.1e7);
                const double phi = lb <= 2.5   ? 1 - (0.073 - 5.53 * R / 2.1e7) * lb * std::sqrt(lb)
                                   : lb <= 4.5 ? 1.47 - 13 * R / 2.1e7 - (0.371 - 27.3 * R / 2.1e7) * lb +
                                                     (0.0275 - 5.53 * R / 2.1e7) * lb * lb
                                               : 332 / (lb * lb * (51 - lb));
                if (-N / (phi * section.A) > R) {
                  ASSERT_EQ(e.Sections[1].PASS, 0);
                }
              }
            }
  EXPECT_GT(checked, 400);
  EXPECT_GT(over, 20);
}


// Tapered I sections as the readers give them (the start section's depth,
// web, both flanges; the depth running to the end section's at the last
// station), of equal and unequal flanges, as beams, columns and truss
// members in three unit systems: the bending checks judge one of equal
// flanges and refuse one of unequal flanges, naming the member and why; the
// axial check takes both flanges at every station's own depth (50 T of
// tension: N / A with A = bf tf + bfb tfb + (d - tf - tfb) tw worked here).
TEST_F(SteelRun, TaperedSectionsAreCheckedWithTheFlangesTheyHave) {
  struct Flanges {
    const char* name;
    double bf, tf, bfb, tfb;
  };
  const Flanges flanges[] = {
      {"equal", 0.25, 0.012, 0.25, 0.012},
      {"narrower bottom", 0.25, 0.012, 0.15, 0.012},
      {"thinner bottom", 0.25, 0.012, 0.25, 0.01},
      {"wider bottom", 0.15, 0.01, 0.25, 0.012},
  };
  const double d1 = 0.5, d3 = 0.3, tw = 0.008;
  for (const Flanges& f : flanges)
    for (std::uint8_t kind : {kMemberBeam, kMemberColumn, kMemberTruss})
      for (const Units& u : {Units{}, Units{kLengthCm, kForceKg}, Units{kLengthMm, kForceKn}}) {
        SCOPED_TRACE(std::string(f.name) + " kind " + std::to_string(kind) + " unit " + std::to_string(u.lengthUnit));
        KSection k;
        k.Shape = kShapeNonPrismatic;
        k.Depth = float(d1 * u.len());
        k.EndDepth = float(d3 * u.len());
        k.Width = k.WebThicknessC = float(tw * u.len());
        k.TopFlangeWidth = float(f.bf * u.len());
        k.TopFlangeThickness = k.FlangeThicknessC = float(f.tf * u.len());
        k.BottomFlangeWidth = float(f.bfb * u.len());
        k.BottomFlangeThickness = float(f.tfb * u.len());
        Model m = SteelModel(u);
        m.Elements.push_back(SteelMember(41, kind, k, 4, 3, 1, u));
        Kpt& e = m.Elements[1];
        e.Sections[2].Depth = float((d1 + d3) / 2 * u.len());
        e.Sections[3].Depth = float(d3 * u.len());
        const double N = kind == kMemberTruss ? 50 : -10;
        for (int j = 1; j <= 3; ++j) SetRow(e, j, 1, 2, kind == kMemberTruss ? 0 : 5, N, u);
        notices.notices.clear();
        CopySectionToStations(m);
        CheckSteelIColumns(m, Context(m));
        CheckSteelIBeams(m, Context(m));
        CheckSteelTrussMembers(m, Context(m));
        const bool equal = f.bf == f.bfb && f.tf == f.tfb;
        bool named = false, why = false;
        for (const std::string& n : notices.notices) {
          named = named || n.find("phần tử 41") != std::string::npos;
          why = why || n == kUnequalFlangesText;
        }
        if (kind == kMemberTruss) {
          for (int j : {1, 3}) {
            const double d = j == 1 ? d1 : d3;
            const double A = f.bf * f.tf + f.bfb * f.tfb + (d - f.tf - f.tfb) * tw;
            ASSERT_NEAR(e.Sections[j].Area, A * u.len() * u.len(), 1e-5 * A * u.len() * u.len()) << j;
            const double toModel = u.force() / (u.len() * u.len());
            ASSERT_NEAR(e.SteelResults->SteelMaxSigma[j], 50 / A * toModel, 1e-4 * 50 / A * toModel) << j;
          }
          ASSERT_FALSE(named);
        } else if (equal) {
          ASSERT_FALSE(named);
          for (int j = 1; j <= 3; ++j) ASSERT_GT(e.SteelResults->SteelMaxSigma[j], 0.0f) << j;
        } else {
          ASSERT_TRUE(named);
          ASSERT_TRUE(why);
          for (int j = 1; j <= 3; ++j) ASSERT_EQ(e.Sections[j].PASS + e.Sections[j].OKSTRENGTH, 0) << j;
          const std::string text =
              SteelResultText(m, t.tables, kind == kMemberBeam ? kSteelBeamResults : kSteelColumnResults);
          ASSERT_EQ(text.find("Dat"), std::string::npos);
        }
      }
}


// A beam whose flange outstand is too wide for a beam: welded I 400 x 400,
// flanges 9.8, web 8, on 16 m: B0 / tf = (0.4 - 0.008) / 2 / 0.0098 = 20.0
// above 0.5 sqrt(E / R) = 15.81. Pressed a little it is a column too, whose
// flange limit (0.36 + 0.1 lambda_bar_x) sqrt(E / R) at lambda_bar_x = 16 /
// 0.1755 x sqrt(R / E) = 2.88 is 20.5 and would hold it; it is still a beam,
// and its flange never passes for a small axial force where it fails
// without one.
TEST_F(SteelRun, APressedBeamIsNeverMoreLenientThanTheBeamItIs) {
  const double A = 2 * 0.4 * 0.0098 + 0.3804 * 0.008;
  const double IX = (0.4 * 0.064 - 0.392 * std::pow(0.3804, 3)) / 12;
  const double lb = 16 / std::sqrt(IX / A) * std::sqrt(0.001);
  ASSERT_GT((0.36 + 0.1 * lb) * std::sqrt(1000.0), 0.196 / 0.0098);
  for (double N : {0.0, -0.01, -0.1}) {
    const Units u;
    Model m = SteelModel(u);
    m.Elements.push_back(SteelMember(1, kMemberBeam, WeldedI(0.4, 0.4, 0.0098, 0.008, u), 16, 3, 1, u));
    m.Elements[1].CompressionSlenderness = 0;
    for (int j = 1; j <= 3; ++j) SetRow(m.Elements[1], j, 1, 0.1, 1, N, u);
    CopySectionToStations(m);
    CheckSteelIBeams(m, Context(m));
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(m.Elements[1].Sections[j].OKFLANGE, 0) << N << " " << j;
      EXPECT_EQ(m.Elements[1].Sections[j].OKLOCAL, 0) << N << " " << j;
      EXPECT_EQ(m.Elements[1].Sections[j].PASS, 0) << N << " " << j;
    }
  }
}

}  // namespace
}  // namespace zeb
