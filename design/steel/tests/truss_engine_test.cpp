// Truss members whose forces come from our own engine: a SAP2000 text model
// written here, analysed by AnlSapFile as the program binds it, opened with
// its project file, combined, given steel design data by the design-data
// command's rules and checked by the steel command; the verdicts read back
// from the truss result file as the engineer reads them.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "combination/tests/engine_fixture.h"
#include "design/steel/steel_check_run.h"
#include "design/steel/steel_design_data.h"
#include "design/steel/tests/steel_test_util.h"

namespace zeb {
namespace {

using enginefixture::Engine;
using enginefixture::FileText;

// A member 4 m along X between a pin (joint 1) and a roller (joint 2), held
// out of its plane, pressed by a force along it at the roller and loaded
// across by a uniform load w (T/m, down), its section written as the S2K
// line gives it; two segments, so stations at 0, 2 and 4 m.
std::string PinnedMember(const std::string& section, double press, double w) {
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n"
    << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=4 Y=0 Z=0\n\n"
    << "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R3\n  ADD=2  DOF=U2,U3,R1,R3\n\n"
    << "MATERIAL\nNAME=STEEL  IDES=S  M=0  W=0\nT=0  E=21000000  U=0.3  A=0\n\n"
    << "FRAME SECTION\nNAME=TD MAT=STEEL " << section << "\n\n"
    << "FRAME\n1 J=1,2 SEC=TD NSEG=2 ANG=0\n\n"
    << "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\nTYPE=FORCE\nADD=2  UX=" << -press << "\n"
    << "TYPE=DISTRIBUTED SPAN\nADD=1 RD=0,1 UZ=" << -w << "\n"
    << "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";
  return t.str();
}

// Dead load, factor 1 in every combination.
const char* const kProject = "TOHOP 1\r\nKTH=1  TAOGION=0\r\n    1=TT HSTH=1.00,1.00,1.00,1.00\r\nKETTHUC\r\n";

// Every line of element 1 in the truss file: the fields after its marker,
// and whether the marker carries the star of a failing station.
using TrussLine = steeltest::ResultLine;
std::vector<TrussLine> TrussLines(const std::string& text) { return steeltest::ElementLines(text, 1); }

// Runs the engine on the member, opens and combines it, makes it a steel
// truss member (R 22,000, Rc 13,000, E 2.1e7 T/m2, length factors 1 in the
// plane and muY out of it, compression limit 150) and runs the steel
// command; returns the truss file's text and the notices.
struct SteelOutcome {
  std::string truss;
  std::vector<std::string> notices;
};

// Makes element 1 of the combined model a steel truss member with those data
// and runs the steel command.
SteelOutcome CheckAsTrussMember(Model& model, const enginefixture::TempFolder& folder, const char* muY) {
  SteelOutcome out;
  model.DesignCode = kCodeSteel;
  SteelForm form;
  form.lengthFactorY = muY;
  form.compressionSlenderness = "150";
  form.strength = "22000";
  form.shearStrength = "13000";
  form.modulus = "21000000";
  EXPECT_TRUE(ReadSteelForm(form, model.ElementBuffer).ok());
  model.Elements[1].Selected = 1;
  EXPECT_EQ(ApplyElementDesignData(model, kMemberTruss, kDesignSteel, kSteelMemberFields), 1u);
  EngineeringTables tables;
  {
    ScopedNoticeRecorder quiet;
    LoadEngineeringTables(folder.path(), tables);
  }
  ScopedNoticeRecorder notices;
  ScopedProgressRecorder progress;
  EXPECT_TRUE(CheckSteelMembers(model, tables));
  out.truss = FileText(SteelResultPath(model, kSteelTrussResults));
  out.notices = notices.notices;
  return out;
}

SteelOutcome RunTrussMember(const std::string& section, double press, double w, const char* muY) {
  enginefixture::TempFolder folder;
  enginefixture::Combined combined;
  enginefixture::OpenAndCombine(folder, PinnedMember(section, press, w), kProject, combined);
  EXPECT_TRUE(combined.ok);
  if (!combined.ok) return {};
  return CheckAsTrussMember(combined.model, folder, muY);
}

// The box 200 x 100 x 6 (walls 6 mm, depth 200 along the load), 4 m, pressed
// by 8 T and bent by w 1.04 T/m: M = w L^2 / 8 = 1.04 x 16 / 8 = 2.08 T.m at
// mid-span; LY = 1.5 x 4 = 6 m. By hand:
//   A = 0.2 x 0.1 - 0.188 x 0.088 = 3.456e-3 m2;
//   I33 = (0.1 x 0.2^3 - 0.088 x 0.188^3) / 12 = 1.79391e-5, W33 = 1.79391e-4;
//   I22 = (0.2 x 0.1^3 - 0.188 x 0.088^3) / 12 = 5.99027e-6, i22 = 0.041633,
//   lambda_y = 6 / 0.041633 = 144.12, lambda_bar = 144.12 x sqrt(22000 /
//   2.1e7) = 4.6647, phi_y = 332 / (4.6647^2 (51 - 4.6647)) = 0.32929;
//   the in-plane sum N / (phi A) + M / W = 7,030 + 11,595 = 18,624 T/m2 =
//   0.85 R (what the file printed, "Đạt");
//   out of the plane: mx = 2.08 / 8 x 3.456e-3 / 1.79391e-4 = 5.009;
//   lambda_c = 3.14 sqrt(2.1e7 / 22000) = 97.0, phi_c = 0.59527, beta =
//   sqrt(0.59527 / 0.32929) = 1.3443; closed section, alpha at 5 = 0.55 +
//   0.25 = 0.8: c5 = 1.3443 / 5 = 0.26886; c10 = 1 / (1 + 10 x 0.32929) =
//   0.23292; c = 0.26886 (2 - 1.0018) + 0.23292 (1.0018 - 1) = 0.26880;
//   N / (c phi_y A) = 8 / (0.26880 x 0.32929 x 3.456e-3) = 26,152 T/m2 =
//   1.19 R: the member fails, at every station (the whole member buckles
//   out of its plane under the moment it carries).
// Second case, LY 4 m, pressed by 10 T under w 1.5 T/m (M = 3 T.m):
//   lambda_y = 4 / 0.041633 = 96.08, lambda_bar = 3.1098 (below lambda_c:
//   beta 1), phi_y = 1.47 - 13 r - (0.371 - 27.3 r) lb + (0.0275 - 5.53 r)
//   lb^2 (r = R/E = 1.04762e-3) = 0.60145; the sum 10 / (0.60145 x
//   3.456e-3) + 3 / 1.79391e-4 = 4,811 + 16,723 = 21,534 = 0.98 R;
//   mx = 0.3 x 19.2652 = 5.7796; c5 = 1 / 5 = 0.2; c10 = 1 / (1 + 6.0145) =
//   0.14257; c = 0.2 (2 - 1.15592) + 0.14257 (0.15592) = 0.19105 (below c5);
//   N / (c phi_y A) = 10 / (0.19105 x 0.60145 x 3.456e-3) = 25,183 = 1.14 R.
TEST(TrussEngine, APressedBoxBentAboutItsStrongerAxisIsCheckedOutOfItsPlane) {
  ASSERT_NE(Engine(), nullptr);
  struct Case {
    double press, w;
    const char* muY;
    const char* ratio;
  };
  for (const Case& c : {Case{8, 1.04, "1.50", "1.19"}, Case{10, 1.5, "1.00", "1.14"}}) {
    SCOPED_TRACE(std::to_string(c.press) + " T, w " + std::to_string(c.w));
    const SteelOutcome out = RunTrussMember("SH=B T=0.2,0.1,0.006,0.006", c.press, c.w, c.muY);
    const std::vector<TrussLine> lines = TrussLines(out.truss);
    ASSERT_EQ(lines.size(), 3u) << out.truss;
    for (const TrussLine& l : lines) {
      // "Hộp 6,6,100,200" is two words: USPLN, Ang, Ath, ld, TSXM, KNCL.
      ASSERT_GE(l.fields.size(), 8u);
      EXPECT_TRUE(l.star);
      EXPECT_EQ(l.fields[6], c.ratio);
      EXPECT_EQ(l.fields[7], "KoĐ");
    }
  }
}

// A channel member bent between pinned ends: no check of this system judges
// a channel in bending, and the notice says the member is written failing.
// Every line of it says so (the ends carry no moment of their own, yet they
// belong to the member that buckles under it), each with the star.
TEST(TrussEngine, AMemberNoCheckJudgesFailsAtEveryStation) {
  ASSERT_NE(Engine(), nullptr);
  const SteelOutcome out = RunTrussMember("SH=C T=0.2,0.076,0.009,0.0052", 2, 0.5, "0.50");
  const std::vector<TrussLine> lines = TrussLines(out.truss);
  ASSERT_EQ(lines.size(), 3u) << out.truss;
  for (const TrussLine& l : lines) {
    EXPECT_TRUE(l.star);
    EXPECT_EQ(out.truss.find("Đạt"), std::string::npos) << out.truss;
  }
  bool told = false;
  for (const std::string& n : out.notices) told = told || n.find(kUncheckedMembersText) == 0;
  EXPECT_TRUE(told) << out.truss << (out.notices.empty() ? std::string("no notice") : out.notices.back());
}

// ------------------------------------------- forces out of a flat model's plane

// A model whose joints all lie in the vertical plane XZ, loaded across that
// plane too: a member or a portal of 200 x 100 x 6 boxes (depth 200 in the
// plane), pinned so that it bends freely in both planes; each member of the
// portal, the beam 6 m at 4 m height, is loaded wz down and wy along Y. With
// `alongY` the portal stands in the plane YZ instead, its beam along Y and
// wy along X.
std::string FlatModel(bool portal, double press, double wz, double wy, bool alongY = false) {
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\n";
  if (portal && alongY) {
    t << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=4\n 3 X=0 Y=6 Z=4\n 4 X=0 Y=6 Z=0\n\n"
      << "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n  ADD=4  DOF=U1,U2,U3,R1,R2,R3\n\n";
  } else if (portal) {
    t << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=4\n 3 X=6 Y=0 Z=4\n 4 X=6 Y=0 Z=0\n\n"
      << "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n  ADD=4  DOF=U1,U2,U3,R1,R2,R3\n\n";
  } else {
    t << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=4 Y=0 Z=0\n\n"
      << "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1\n  ADD=2  DOF=U2,U3,R1\n\n";
  }
  t << "MATERIAL\nNAME=STEEL  IDES=S  M=0  W=0\nT=0  E=21000000  U=0.3  A=0\n\n"
    << "FRAME SECTION\nNAME=TD MAT=STEEL SH=B T=0.2,0.1,0.006,0.006\n\n";
  if (portal) t << "FRAME\n1 J=1,2 SEC=TD NSEG=2 ANG=0\n2 J=2,3 SEC=TD NSEG=2 ANG=0\n3 J=4,3 SEC=TD NSEG=2 ANG=0\n\n";
  else t << "FRAME\n1 J=1,2 SEC=TD NSEG=2 ANG=0\n\n";
  t << "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\n";
  if (press != 0) t << "TYPE=FORCE\nADD=2  UX=" << -press << "\n";
  t << "TYPE=DISTRIBUTED SPAN\n";
  const int loaded = portal ? 2 : 1;
  if (wz != 0) t << "ADD=" << loaded << " RD=0,1 UZ=" << -wz << "\n";
  if (wy != 0) t << "ADD=" << loaded << " RD=0,1 " << (alongY ? "UX=" : "UY=") << wy << "\n";
  t << "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";
  return t.str();
}

// The element numbers a combination notice names as holding forces left out
// of a plane reading; empty when no notice names any.
std::vector<int> NamedOutOfPlane(const std::vector<std::string>& notices) {
  std::vector<int> out;
  for (const std::string& n : notices) {
    const std::size_t at = n.find(kOutOfPlaneForcesText);
    if (at == std::string::npos) continue;
    std::istringstream list(n.substr(at + std::string(kOutOfPlaneForcesText).size()));
    for (int number = 0; list >> number;) {
      out.push_back(number);
      char comma = 0;
      if (!(list >> comma) || comma != ',') break;
    }
  }
  return out;
}

// What a flat model gives: the combination's notices, the combined element
// rows and the truss file after the steel check of element 1.
struct FlatOutcome {
  std::vector<std::string> combineNotices;
  Model model;
  std::string truss;
};

FlatOutcome RunFlatModel(enginefixture::TempFolder& folder, const std::string& modelText, const char* problem) {
  FlatOutcome out;
  enginefixture::Combined combined;
  const std::string info = std::string("THONGTIN\r\n") + problem +
                           " CHUONGTRINH=SAP2000\r\nTENCT=\r\nTENCQ=\r\nTENCB=\r\n\r\n";
  const std::string project = (problem[0] ? info : std::string()) + kProject;
  enginefixture::OpenAndCombine(folder, modelText, project, combined);
  EXPECT_TRUE(combined.ok);
  if (!combined.ok) return out;
  out.combineNotices = combined.notices;
  out.truss = CheckAsTrussMember(combined.model, folder, "1.00").truss;
  out.model = std::move(combined.model);
  return out;
}

// The box member of 4 m, pressed by 5 T, under wz 1.4 and wy 0.6 T/m, its
// joints on the X axis (a plane model by its joints). By hand, at mid-span:
//   A = 3.456e-3 m2, W33 = 1.79391e-4, W22 = I22 / 0.05 = 5.99027e-6 / 0.05 =
//   1.19805e-4 m3; M33 = 1.4 x 16 / 8 = 2.8 T.m, M22 = 0.6 x 16 / 8 = 1.2 T.m;
//   N / A + M33 / W33 + M22 / W22 = 1,447 + 15,608 + 10,016 = 27,071 T/m2 =
//   1.23 R (R 22,000): the strength of TCVN 5575 fails.
// Read as a plane the check sees 1,447 + 15,608 and printed "0.82 Đạt" with
// no word of the 1.2 T.m it left out; now the combination names member 1.
// Read as a space problem (the project file says so) every force reaches
// the check, which fails it at no less than the strength's 1.23 R.
TEST(TrussEngine, AFlatModelsForcesAcrossItsPlaneAreNamedOrChecked) {
  ASSERT_NE(Engine(), nullptr);
  enginefixture::TempFolder folder;
  const std::string model = FlatModel(false, 5, 1.4, 0.6);
  const FlatOutcome plane = RunFlatModel(folder, model, "");
  EXPECT_EQ(plane.model.ProblemKind, kProblemPlane);
  EXPECT_EQ(NamedOutOfPlane(plane.combineNotices), std::vector<int>{1})
      << (plane.combineNotices.empty() ? std::string("no notice") : plane.combineNotices.back());
  const FlatOutcome space = RunFlatModel(folder, model, "BAITOAN=KHONGGIAN");
  EXPECT_EQ(space.model.ProblemKind, kProblemSpace);
  EXPECT_TRUE(NamedOutOfPlane(space.combineNotices).empty());
  const std::vector<TrussLine> lines = TrussLines(space.truss);
  ASSERT_EQ(lines.size(), 3u) << space.truss;
  // Mid-span: USPLN, Ang, Ath, ld, TSXM, KNCL after "Hộp 6,6,100,200".
  ASSERT_GE(lines[1].fields.size(), 8u);
  EXPECT_GE(std::stod(lines[1].fields[6]), 1.23) << space.truss;
  EXPECT_EQ(lines[1].fields[7], "KoĐ") << space.truss;
}

// Plane, truss and space readings (by the joints, or as the project file
// names them) of a flat member and flat portals, loaded in their plane,
// across it, or both: a plane or truss reading names exactly the members
// that carry forces it leaves out - by statics every member of the model
// when wy is there (the portal's columns take the beam's load across to
// their fixed feet), none without it in the plane XZ; in the plane YZ the
// columns (local axis 2 along X, 3 along Y) bend in the frame's own plane
// about their axis 2, so their M22 and Q33 are named under wz, while the
// beam's load along X bends them about their axis 3, into the M33 the plane
// reading keeps, and names the beam alone - and a space reading names none
// and combines them: its rows of M22
// at the member's mid-span hold wy L^2 / 8 = 0.6 x 16 / 8 = 1.2 T.m (sign as
// the engine gives it).
TEST(TrussEngine, FlatModelsUnderLoadsAcrossTheirPlaneSweep) {
  ASSERT_NE(Engine(), nullptr);
  struct Loads {
    double wz, wy;
  };
  enum Shape { kMember, kPortalXZ, kPortalYZ };
  for (Shape shape : {kMember, kPortalXZ, kPortalYZ}) {
    const bool portal = shape != kMember;
    for (const Loads& l : {Loads{1.4, 0}, Loads{0, 0.6}, Loads{1.4, 0.6}}) {
      enginefixture::TempFolder folder;  // one analysis, read four ways
      const std::string model = FlatModel(portal, portal ? 0 : 5, l.wz, l.wy, shape == kPortalYZ);
      for (const char* problem : {"", "BAITOAN=PHANG", "BAITOAN=DAN", "BAITOAN=KHONGGIAN"}) {
        SCOPED_TRACE(std::string(shape == kMember ? "member" : shape == kPortalXZ ? "portal XZ" : "portal YZ") +
                     ", wz " + std::to_string(l.wz) + ", wy " + std::to_string(l.wy) + ", " +
                     (problem[0] ? problem : "by the joints"));
        const FlatOutcome out = RunFlatModel(folder, model, problem);
        const bool space = std::string(problem) == "BAITOAN=KHONGGIAN";
        std::vector<int> expected;
        if (!space && shape != kPortalYZ && l.wy != 0) {
          expected = portal ? std::vector<int>{1, 2, 3} : std::vector<int>{1};
        }
        if (!space && shape == kPortalYZ) {
          if (l.wz != 0) expected = {1, 3};
          if (l.wy != 0) expected.insert(expected.begin() + (expected.empty() ? 0 : 1), 2);
        }
        EXPECT_EQ(NamedOutOfPlane(out.combineNotices), expected)
            << (out.combineNotices.empty() ? std::string("no notice") : out.combineNotices.back());
        if (space && !portal) {
          const auto& rows = out.model.Elements[1].CombinedForces;
          ASSERT_GE(rows.size(), 3u);
          ASSERT_GE(rows[2].size(), 11u);
          // Rows 9 and 10: the largest and smallest M22.
          const double m22 = std::max(std::fabs(rows[2][9][kM22]), std::fabs(rows[2][10][kM22]));
          EXPECT_NEAR(m22, 0.6 * 16 / 8 * (l.wy != 0), 1e-3);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zeb
