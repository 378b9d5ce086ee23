// A beam at the foot of a frame between two supported joints is a frame
// beam until the reaction combination makes it a tie beam between
// foundations: before, the frame is drawn with it and the bars its design
// asks over the columns standing on its ends; after, without it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combination/reactions.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/design_data_input.h"
#include "design/rc/frame_design.h"
#include "design/rc/tests/engine_column_fixture.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/beam_steel_checks.h"

namespace zeb {
namespace {

// A portal in the X-Z plane, lengths in `unit`: feet 1 (x 0) and 2 (x 6 m)
// held in every direction, heads 3 and 4 at 3.5 m; columns 30 x 30 (elements
// 1 and 2), a 22 x 40 beam 3-4 (element 3) and a 20 x 30 beam 1-2 at the
// feet (element 4, two segments: stations at 0, 3 and 6 m). One case: 2 T/m
// down on the top beam, 1 T/m down on the beam at the feet (a wall on it),
// 1 T along X at joint 3.
std::string PortalWithFootBeam(const std::string& unit) {
  const double u = engine_column::PerMetre(unit);
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=" << unit << "  FORCE=Ton  PAGE=SECTIONS\n\n"
    << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=" << 6 * u << " Y=0 Z=0\n 3 X=0 Y=0 Z=" << 3.5 * u << "\n 4 X=" << 6 * u
    << " Y=0 Z=" << 3.5 * u << "\n\n"
    << "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n  ADD=2  DOF=U1,U2,U3,R1,R2,R3\n"
    << "  ADD=3  DOF=U2,R1,R3\n  ADD=4  DOF=U2,R1,R3\n\n"
    << "MATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" << 2650000 / (u * u) << "  U=0.2  A=0\n\n"
    << "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=" << 0.3 * u << "," << 0.3 * u << "\n"
    << "NAME=DAM MAT=CONC SH=R T=" << 0.4 * u << "," << 0.22 * u << "\n"
    << "NAME=GIANG MAT=CONC SH=R T=" << 0.3 * u << "," << 0.2 * u << "\n\n"
    << "FRAME\n1 J=1,3 SEC=COT NSEG=2 ANG=0\n2 J=2,4 SEC=COT NSEG=2 ANG=0\n"
    << "3 J=3,4 SEC=DAM NSEG=4 ANG=0\n4 J=1,2 SEC=GIANG NSEG=2 ANG=0\n\n"
    << "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\nTYPE=FORCE\nADD=3  UX=1\n"
    << "TYPE=DISTRIBUTED SPAN\nADD=3 RD=0,1 UZ=" << -2 / u << "\nADD=4 RD=0,1 UZ=" << -1 / u << "\n"
    << "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nELEM=JOINT  TYPE=REAC  LOAD=TINHTAI\nEND\n";
  return t.str();
}

// The design-data dialogs' defaults under `code` (code 1: 200#, CII, covers
// 4 cm, bars 12 to 18 mm for beams) given to the columns and the beams, and
// the design run.
void DesignPortal(Model& model, int code) {
  model.DesignCode = static_cast<std::uint8_t>(code);
  for (const bool beam : {false, true}) {
    RcFrameForm form = beam ? BeamFormDefaults(code, model.LengthUnit) : ColumnFormDefaults(code, model.LengthUnit);
    ASSERT_TRUE((beam ? ReadBeamForm(form, model.ElementBuffer) : ReadColumnForm(form, model.ElementBuffer)).ok());
    for (std::uint32_t e : beam ? std::vector<std::uint32_t>{3, 4} : std::vector<std::uint32_t>{1, 2})
      model.Elements[e].Selected = 1;
    ASSERT_EQ(ApplyElementDesignData(model, beam ? kMemberBeam : kMemberColumn, kDesignConcrete,
                                     beam ? kConcreteBeamFields : kConcreteColumnFields),
              2u);
  }
  ScopedProgressRecorder progress;
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(DesignConcreteFrameMembers(model));
}

// Drawings > Parameters > Frame on the plane y = 0.
void TakeFrameParameters(Model& model) {
  FrameDrawingSpec spec;
  spec.PlaneKind = 3, spec.Position = 0, spec.ColumnDirection = 2;
  spec.BeamSteelFactor = spec.ColumnSteelFactor = 1;
  model.FrameSpecs = {FrameDrawingSpec{}, spec};
  PrepareFrameDrawingData(model);
}

// The beam at the feet, fixed at both ends by the held joints, carries its
// own 1 T/m as a beam fixed at both ends: M = -w L^2 / 12 = -3 T.m at its
// ends and w L^2 / 24 = 1.5 T.m at mid-span. With 200# (Rn 90 kG/cm2), CII
// (Ra 2600) and h0 = 30 - 4 = 26 cm: at the ends alpha_m = 3e5 / (90 x 20 x
// 26^2) = 0.24655, zeta = (1 + sqrt(1 - 0.49310)) / 2 = 0.85599, top Fa =
// 3e5 / (2600 x 0.85599 x 26) = 5.185 cm2; at mid-span alpha_m = 0.12327,
// zeta = 0.93401, bottom Fa = 1.5e5 / (2600 x 0.93401 x 26) = 2.376 cm2.
// Before the reaction combination the frame is drawn with that beam, every
// station carried by the bars laid over it (no column stands under its
// ends: the columns standing on them are its supports); the frame was
// refused with "không bố trí được 5.19 cm2 ... (chỉ 0.00 cm2): hãy tăng
// đường kính thép lớn nhất", the beam laid with no bars at all. After the
// combination it is a tie beam: data taken before are refused until taken
// again, and the frame is then drawn without it. The same in cm and mm, and
// under codes 4, 3 and 5 (their own grades, the beams of codes 3 and 5 under
// the same beam rules as 1 and 4: the bars laid carry what the design asks).
TEST(TieBeamDrawn, ABeamAtTheFeetIsDrawnAsABeamUntilTheReactionsMakeItATieBeam) {
  struct Case {
    int code;
    const char* unit;
  };
  for (const Case& c : {Case{kCode5574, "m"}, Case{kCode5574, "cm"}, Case{kCode5574, "mm"}, Case{kCode356, "m"},
                        Case{kCode356, "mm"},
                        Case{kCode5574Bs8110, "m"}, Case{kCode5574Bs8110, "cm"}, Case{kCode356Bs8110, "mm"}}) {
    SCOPED_TRACE(std::string(c.unit) + " code " + std::to_string(c.code));
    engine_column::ColumnRun run;
    engine_column::AnalyseAndCombineText(PortalWithFootBeam(c.unit), kProblemPlane, run);
    ASSERT_TRUE(run.ok);
    Model& model = run.model;
    DesignPortal(model, c.code);
    const Kpt& foot = model.Elements[4];
    ASSERT_EQ(foot.MemberKind, kMemberBeam);
    const auto& d = foot.RcResults->StationResults;
    if (c.code == kCode5574 || c.code == kCode5574Bs8110) {
      for (int s : {1, 3}) EXPECT_NEAR(d[s].AsA2, 5.185, 0.001) << s;
      EXPECT_NEAR(d[2].AsA1, 2.376, 0.001);
    }
    EXPECT_GT(d[1].AsA2, d[2].AsA2);

    TakeFrameParameters(model);
    {
      ScopedNoticeRecorder notices;
      const FrameDrawingFilesResult r = WriteFrameDrawingFiles(model, 1);
      EXPECT_TRUE(r.written) << r.message;
    }
    ASSERT_EQ(model.ContinuousBeamCount(), 2u);
    const KDamlt& beam = model.ContinuousBeams[1];
    EXPECT_EQ(beam.Name, "D-4");
    EXPECT_EQ(beam.SupportCount(), 2u);
    testing::ExpectEveryBeamStationDrawn(model);
    for (std::size_t s = 1; s <= 3; ++s) {
      const double u = testing::StationU(model, foot, s);
      EXPECT_GE(testing::DrawnArea(beam, u, true), d[s].AsA2 * (1 - 1e-6)) << s;
      EXPECT_GE(testing::DrawnArea(beam, u, false), d[s].AsA1 * (1 - 1e-6)) << s;
    }

    // The reaction combination: the beam joins two foundations.
    {
      ScopedNoticeRecorder notices;
      ASSERT_TRUE(CombineSupportReactions(model));
    }
    ASSERT_EQ(model.TieBeamCount(), 1u);
    EXPECT_EQ(model.Elements[4].MemberKind, kMemberTieBeam);
    {
      ScopedNoticeRecorder notices;
      const FrameDrawingFilesResult r = WriteFrameDrawingFiles(model, 1);
      EXPECT_FALSE(r.written);
      EXPECT_EQ(r.message, kFrameDataOlderText);
    }
    TakeFrameParameters(model);
    ScopedNoticeRecorder notices;
    const FrameDrawingFilesResult r = WriteFrameDrawingFiles(model, 1);
    EXPECT_TRUE(r.written) << r.message;
    ASSERT_EQ(model.ContinuousBeamCount(), 1u);
    EXPECT_EQ(model.ContinuousBeams[1].Name, "D-3");
  }
}

}  // namespace
}  // namespace zeb
