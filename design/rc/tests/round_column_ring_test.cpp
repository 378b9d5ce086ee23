// Round columns designed by the run and drawn: by the frame drawing (the
// `.slv` rows its section sheet reads) and by the member drawing (the `.cot`
// file read back by the member drawing program). Both sheets lay the ring of
// bars 40 mm inside the outline (the tie 20 mm in, the bars 20 mm inside
// it), whatever cover the engineer typed. Every column here comes from a
// model our engine analyses, combined, designed by the run under the code
// chosen, and drawn by the frame drawing's data; the judge is a strain
// analysis written here of the ring where the sheets draw it (count,
// diameter, radius), against the same analysis of the steel the design
// asked, spread over the same count of bars on the circle where the design
// took them (its cover), under the same N and at every turn of the ring
// against the moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/files.h"
#include "core/materials.h"
#include "design/rc/tests/bs8110_column_by_hand.h"
#include "design/rc/tests/drawn_column_stacks.h"
#include "design/rc/tests/engine_column_fixture.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/member_files.h"
#include "drawingdata/tests/member_fixture.h"
#include "drawingdata/tests/slv_column_block.h"
#include "core/notice.h"
#include "membersheet/column_sections.h"
#include "membersheet/export_driver.h"

namespace zeb {
namespace {

using engine_column::ColumnCase;
using engine_column::ColumnRun;
constexpr double kPi = std::numbers::pi;

// ------------------------------------------------------------ the judge

// The block and the bars of the strain analysis: a stress `fc` over `beta`
// x from the compressed edge, 0.0035 there; bars elastic (Es) up to `fy`
// both ways, the concrete they displace in the block taken off. Under TCVN
// 5574-91 and TCXDVN 356 (codes 1 and 4) the deformation model's Rb over
// omega x, omega = 0.85 - 0.008 Rb (MPa), bars to Rs; under BS 8110 (codes
// 3 and 5) 0.45 fcu over 0.9 x, bars to 0.87 fy, Es 2.0e6 kG/cm2. Materials
// of the run: 250# (B20 under code 4 and 5) and AII.
struct Judge {
  double fc = 0, beta = 0, fy = 0, es = 0;
};

Judge JudgeOf(int code) {
  if (code == kCode5574Bs8110 || code == kCode356Bs8110)
    return {0.45 * rc_test::HandFcu(code), 0.9, 0.87 * rc_test::kHandFy, 2.0e6};
  DesignMaterials m;
  const bool is356 = code == kCode356;
  EXPECT_TRUE(LookUpRcMaterials(is356 ? ConcreteStandard::k356 : ConcreteStandard::k5574,
                                is356 ? rc_test::ClassB20AII() : rc_test::Grade250AII(), m));
  return {m.Rn, 0.85 - 0.008 * m.Rn / 10.197, m.Ra, m.Ea};
}

// A bar at `angle` from the direction the moment compresses, `r` cm from
// the centre, area `a` cm2.
struct RingBar {
  double angle = 0, r = 0, a = 0;
};

// n bars of area a each on a circle of radius r, the first at angle psi
// (the sheets put bar i at 2 pi i / n).
std::vector<RingBar> Ring(int n, double r, double a, double psi) {
  std::vector<RingBar> bars;
  for (int i = 1; i <= n; ++i) bars.push_back({2 * kPi * i / n + psi, r, a});
  return bars;
}

// Axial force (kG, compression positive) and moment about the centre
// (kG.cm) of a circle of radius R with the neutral axis x deep from its
// compressed edge. The block is the segment `s` = beta x deep: half-angle
// t, cos t = (R - s) / R, area R^2 (t - sin t cos t), its centroid 2 R
// sin^3 t / (3 (t - sin t cos t)) from the centre.
void Resultant(const Judge& j, double R, const std::vector<RingBar>& bars, double x, double& n, double& m) {
  const double s = std::min(j.beta * x, 2 * R);
  const double t = std::acos(std::clamp((R - s) / R, -1.0, 1.0));
  const double area = R * R * (t - std::sin(t) * std::cos(t));
  const double arm = area > 0 ? 2 * R * std::pow(std::sin(t), 3) / (3 * (t - std::sin(t) * std::cos(t))) : 0;
  n = j.fc * area, m = j.fc * area * arm;
  for (const RingBar& b : bars) {
    const double depth = R - b.r * std::cos(b.angle);
    double stress = std::clamp(j.es * 0.0035 * (x - depth) / x, -j.fy, j.fy);
    if (depth < s) stress -= j.fc;
    n += stress * b.a, m += stress * b.a * (R - depth);
  }
}

// The moment (kG.cm) the section carries with N; -1 beyond its squash load
// or its bars' pull.
double Capacity(const Judge& j, double R, const std::vector<RingBar>& bars, double N) {
  double n = 0, m = 0;
  Resultant(j, R, bars, 1e7, n, m);
  if (n < N) return -1;
  Resultant(j, R, bars, 1e-7, n, m);
  if (n > N) return -1;
  double lo = 1e-7, hi = 1e7;
  for (int i = 0; i < 200; ++i) {
    const double mid = std::sqrt(lo * hi);
    Resultant(j, R, bars, mid, n, m);
    (n < N ? lo : hi) = mid;
  }
  Resultant(j, R, bars, hi, n, m);
  return m;
}

// The least over the turns of the ring against the moment (a ring of n is
// alike every 2 pi / n) of the drawn ring's moment over the asked ring's:
// n bars of diameter d mm at radius rDrawn, and the asked area split over n
// bars at radius rAsked, turned alike. 1 where both carry nothing (a pull
// beyond both), 0 where only the drawn falls short.
double RingMargin(const Judge& j, double R, int n, double dMm, double rDrawn, double asked, double rAsked, double N) {
  double least = 1e9;
  const double a = kPi * dMm * dMm / 400;
  for (int k = 0; k <= 8; ++k) {
    const double psi = kPi / n * k / 8;
    const double drawn = Capacity(j, R, Ring(n, rDrawn, a, psi), N);
    const double need = Capacity(j, R, Ring(n, rAsked, asked / n, psi), N);
    if (need < 0) continue;
    least = std::min(least, drawn < 0 ? 0.0 : need > 0 ? drawn / need : 1.0);
  }
  return least == 1e9 ? 1 : least;
}

// ------------------------------------------------------------ the sheets

// The ring of a round column as a sheet draws it.
struct DrawnRing {
  bool round = false;  // drawn as a circle (the member drawing: width 0)
  double D = 0;        // cm
  int count = 0;
  double diameter = 0;  // mm
};

// The first column block of the `.slv` text: its one segment's shape and
// diameter and its main-bar rows (code 1: the ring).
DrawnRing SlvRing(const std::string& text) {
  const testing::SlvColumnBlock block = testing::FirstSlvColumnBlock(text);
  DrawnRing r;
  std::istringstream s(block.segment);
  int kind = 0;
  s >> kind >> r.D;
  r.round = kind == 2;
  r.D *= 100;
  for (const testing::SlvBarRow& row : block.rows) {
    EXPECT_EQ(row.code, 1);
    r.count += row.count;
    r.diameter = row.diameter;
  }
  return r;
}

// The member drawing's section of the first column's first segment, read
// back from the `.cot` text by the member drawing program.
DrawnRing CotRing(const std::string& text, const readertest::TempFolder& folder) {
  DrawnRing r;
  const auto file = folder.Write("ring.cot", text);
  const testing::MemberFileBack back = testing::ReadMemberFileBack(file, true);
  EXPECT_TRUE(back.ok);
  if (!back.ok || back.run.MemberColumnCount < 1) return r;
  const ColumnSection s = ColumnSectionAt(back.run.MemberColumns[1], 1);
  r.round = s.Width == 0;
  r.D = s.Depth * 100;
  r.count = s.RoundBars.BarCount;
  r.diameter = s.RoundBars.Diameter;
  return r;
}

// ------------------------------------------------------------ the columns

struct Drawn {
  bool designed = false, refused = false;
  std::string why;
  double asked = 0;  // the largest total any station asked, cm2
  DrawnRing slv, cot;
  double slvMargin = 0, cotMargin = 0;
  std::string cotText;
};

// A round cantilever of diameter D (m), `length` m, fixed at its foot and
// free at its head under a force X across and Z (T; Z up), designed under
// `code` with bars of `lowest`..`largest` mm at a cover of `coverCm`, in
// `unit`, and drawn by both sheets.
Drawn DesignAndDraw(double D, double length, double headX, double headZ, int code, const char* unit,
                    double coverCm, const char* lowest = "14", const char* largest = "25") {
  ColumnCase c;
  c.round = true;
  c.b = c.h = D, c.length = length;
  c.segments = 2;
  c.footFixed = c.headFree = true;
  c.headX = headX, c.headZ = headZ;
  c.unit = unit;
  ColumnRun run;
  engine_column::AnalyseAndCombine(c, run);
  Drawn out;
  if (!run.ok) return out;
  const bool is356 = code == kCode356 || code == kCode356Bs8110;
  const double perCm = std::string(unit) == "cm" ? 1 : std::string(unit) == "mm" ? 10 : 0.01;
  engine_column::Design(run, code, [&](RcFrameForm& f) {
    f.grade = is356 ? 7 : 3;
    f.mainGroup = 2;
    f.stirrupGroup = 1;
    f.minDiameter = lowest;
    f.maxDiameter = largest;
    std::ostringstream cover;
    cover << coverCm * perCm;
    f.coverA1 = f.coverA2 = cover.str();
  });
  const Kpt& e = run.model.Elements[1];
  if (!e.RcResults.Written()) return out;
  for (std::size_t j = 1; j <= e.StationCount; ++j) {
    if (ColumnStationRefused(e, j)) return out;
    out.asked = std::max(out.asked, double(e.RcResults->StationResults[j].AsTotal));
  }
  out.designed = true;
  const double perMetre = engine_column::PerMetre(unit);
  // Under a beam 30 x 60 cm.
  KSection beam;
  beam.Shape = kShapeRectangle;
  beam.Width = static_cast<float>(0.3 * perMetre), beam.Depth = static_cast<float>(0.6 * perMetre);
  const auto stacks = frame_test::DrawnStacks(run.model, length * perMetre, &beam);
  EXPECT_EQ(stacks.size(), 1u);
  out.why = FrameSectionRefusal(run.model);
  if (!out.why.empty()) {
    out.refused = true;
    return out;
  }
  out.slv = SlvRing(FrameDrawingDataText(run.model));
  for (KCot& s : run.model.ColumnStacks) s.Included = 1;
  out.cotText = FormatColumnMemberFile(run.model.ColumnStacks, run.model.FrameOriginZ, 1 / perMetre);
  out.cot = CotRing(out.cotText, run.folder);
  const Judge judge = JudgeOf(code);
  const double R = D * 50, N = -headZ * 1000;  // cm; kG, compression positive
  for (auto [ring, margin] : {std::pair{&out.slv, &out.slvMargin}, {&out.cot, &out.cotMargin}}) {
    if (ring->count < 1 || !ring->round) continue;
    // The sheets' ring: 40 mm inside the outline.
    *margin = RingMargin(judge, R, ring->count, ring->diameter, ring->D / 2 - 4, out.asked, R - coverCm, N);
  }
  return out;
}

// Both sheets draw the column round, with the frame drawing's bars, and a
// ring that carries what the design asked where the design took it.
void ExpectDrawnRound(const Drawn& d) {
  EXPECT_TRUE(d.slv.round);
  EXPECT_TRUE(d.cot.round) << "member drawing: " << d.cot.count << " bars, drawn " << d.cot.D << " wide";
  EXPECT_EQ(d.cot.count, d.slv.count);
  EXPECT_EQ(d.cot.diameter, d.slv.diameter);
  EXPECT_GE(d.slvMargin, 1 - 1e-3) << d.slv.count << " x " << d.slv.diameter << " mm for " << d.asked << " cm2";
  EXPECT_GE(d.cotMargin, 1 - 1e-3) << d.cot.count << " x " << d.cot.diameter << " mm for " << d.asked << " cm2";
}

// A round column of 40 cm, 3 m, fixed at its foot and free at its head under
// 2 T across and 60 T down: at the foot N = 60 T, M = 2 x 3 = 6 T.m. Code 1,
// 250#, AII (Rn 110, Ra 2800 kG/cm2), bars of 14 to 25 mm, the cover typed
// 2.5 cm: the design asks 8.72 cm2 on the circle 17.5 cm from the centre.
// Both sheets draw the ring 4 cm inside the face, 16 cm from the centre.
// By the strain analysis above (block 110 over 0.764 x) at N = 60 000 kG,
// 8.72 cm2 over six bars at 17.5 cm carry 8.14 to 8.30 T.m as the ring
// turns; the six 14 mm bars drawn (9.24 cm2) 8.06 to 8.15 at 16 cm: 0.981.
// Counted where it is drawn, a ring holds ((40 - 8) / (40 - 5))^2 = 0.836
// of its area: 8.72 / 0.836 = 10.43 cm2, seven 14 mm bars (10.78), 8.47 to
// 8.55 T.m against the asked steel's 8.17 to 8.30 over seven: 1.028. The
// member file wrote the column 40 x 40 with its bars as face bars: the
// member drawing drew a square with three bars on each of two faces (and
// refused the file for seven, an odd count); now it draws it round.
TEST(RoundColumnRing, ARingDrawnFurtherInThanItsCoverCarriesWhatTheDesignAsked) {
  const Drawn d = DesignAndDraw(0.4, 3, 2, -60, kCode5574, "m", 2.5);
  ASSERT_TRUE(d.designed);
  EXPECT_NEAR(d.asked, 8.72, 0.01);
  ASSERT_FALSE(d.refused) << d.why;
  ExpectDrawnRound(d);
  EXPECT_EQ(d.slv.count, 7);  // was 6
  EXPECT_EQ(d.slv.diameter, 14);
  EXPECT_NEAR(d.slvMargin, 1.028, 0.002);  // was 0.981
  EXPECT_NEAR(d.cotMargin, 1.028, 0.002);  // was a square section
  // The member drawing program draws the file whole (it refused the
  // seven bars as a count two faces cannot share).
  readertest::TempFolder folder;
  MemberSheetRun run;
  run.MemberFilePath = folder.Write("ring.cot", d.cotText).string();
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(ReadMemberFileHeader(run));
  EXPECT_TRUE(WriteMemberDrawings(run)) << (notices.notices.empty() ? "" : notices.notices[0]);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "ring_cot.dxf"));
}

// Round columns of 30 to 80 cm, covers of 2 to 5 cm, codes 1, 3, 4 and 5, N
// from a pull to near the squash load, moments of both signs, in m/T, cm/kG
// and mm/kN in turn, bars of 14 to 25 mm: every column the design accepts is
// drawn round by both sheets, its ring carrying at N what the design asked
// where the design took it; and, measured apart, the moment at the foot
// (head force x length, the columns short enough for no slenderness: l0 =
// 0.7 x 1.2 m, at most 11 radii of gyration) by the strain analysis of the
// drawn ring alone. The old choice drew 181 of the 492 rings short of the
// asked steel, down to 0.894 (under codes 1 and 4 still carrying the foot
// moment, at least 1.04 of it: the round rule has reserve). Under codes 1
// and 4 the rings carry the foot moment; under codes 3 and 5 (a round
// section is designed by the TCVN rule and strengths there) that is
// measured and printed only.
TEST(RoundColumnRing, SweepEveryDrawnRingCarriesWhatItsDesignAskedWhereItsBarsStand) {
  const char* const units[] = {"m", "cm", "mm"};
  int designed = 0, drawn = 0, refused = 0, shortOfMoment = 0, bs8110Short = 0, k = 0;
  double worst = 9, worstMoment = 9;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (double D : {0.3, 0.4, 0.6, 0.8})
      for (double cover : {2.0, 2.5, 3.0, 4.0, 5.0})
        for (double n : {-0.05, 0.1, 0.35, 0.7})  // N over pi R^2 x 130 kG/cm2, compression positive
          for (double m : {0.06, -0.12}) {        // M over pi R^2 D x 130 kG/cm2, both signs
            const double length = 1.2, area = kPi * D * D / 4;
            const double N = n * area * 1.3e3;      // T
            const double M = m * area * D * 1.3e3;  // T.m
            const char* unit = units[k++ % 3];
            SCOPED_TRACE("code " + std::to_string(code) + " D " + std::to_string(D) + " cover " +
                         std::to_string(cover) + " N " + std::to_string(N) + " T, M " + std::to_string(M) +
                         " T.m, " + unit);
            const Drawn d = DesignAndDraw(D, length, M / length, -N, code, unit, cover);
            if (!d.designed) continue;
            ++designed;
            if (d.refused) {
              ++refused;
              continue;
            }
            ++drawn;
            ExpectDrawnRound(d);
            worst = std::min({worst, d.slvMargin, d.cotMargin});
            double least = 1e9;
            const double R = D * 50, a = kPi * d.slv.diameter * d.slv.diameter / 400;
            for (int t = 0; t <= 8; ++t)
              least = std::min(least, Capacity(JudgeOf(code), R, Ring(d.slv.count, R - 4, a, kPi / d.slv.count * t / 8),
                                               N * 1000));
            const double ratio = least / (std::fabs(M) * 1e5);
            if (code == kCode5574Bs8110 || code == kCode356Bs8110) {
              bs8110Short += ratio < 1;
              continue;
            }
            worstMoment = std::min(worstMoment, ratio);
            shortOfMoment += ratio < 1;
            EXPECT_GE(ratio, 1.0) << d.slv.count << " x " << d.slv.diameter << " mm";
          }
  std::printf("designed %d, drawn %d, refused %d; least ring margin %.4f; codes 1 and 4 least over the foot moment "
              "%.4f (%d short); codes 3 and 5 short of it %d\n",
              designed, drawn, refused, worst, worstMoment, shortOfMoment, bs8110Short);
  EXPECT_GT(drawn, 200);
}


// ------------------------------------------------------------ a stack of two shapes

// A column line of two storeys of 3 m in plane XZ, written in `unit` and T:
// the lower storey (joints 1-2) a rectangle 40 x 40 cm, the upper (joints
// 2-3) round, 40 cm across (`roundBelow`: the other way up), fixed at the
// foot and free at the head under `headX` across and `headZ` (T; Z up),
// analysed by our engine, combined,
// both storeys designed under `code` (250#, B20 under codes 4 and 5, AII,
// bars of 14 to 25 mm, covers 2.5 cm), a beam 30 x 60 framing into joints 2
// and 3, and drawn: the round storey's ring as the frame drawing data lays
// it and as the member drawing reads it back from the member file.
struct TwoShapeStack {
  bool designed = false;
  double roundAsked = 0;  // the most the round storey's stations asked, cm2
  std::string why;        // the frame's refusal
  DrawnRing slv, cot;     // the round storey's ring in both sheets
  int upperFacePair = 0;  // the upper storey's bars on the faces the frame cuts
};

TwoShapeStack DesignAndDrawTwoShapes(double headX, double headZ, int code, const char* unit,
                                     bool roundBelow = false) {
  TwoShapeStack out;
  ColumnRun run;
  const double u = engine_column::PerMetre(unit);
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=" << unit << "  FORCE=Ton  PAGE=SECTIONS\n\n"
    << "JOINT\n 1 X=0 Y=0 Z=0\n 2 X=0 Y=0 Z=" << 3 * u << "\n 3 X=0 Y=0 Z=" << 6 * u << "\n\n"
    << "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n  ADD=2  DOF=U2,R1,R3\n  ADD=3  DOF=U2,R1,R3\n"
    << "\nMATERIAL\nNAME=CONC  IDES=C  M=0  W=0\nT=0  E=" << 2650000 / (u * u) << "  U=0.2  A=0\n\n"
    << "FRAME SECTION\nNAME=CN MAT=CONC SH=R T=" << 0.4 * u << "," << 0.4 * u << "\nNAME=TR MAT=CONC SH=P T="
    << 0.4 * u << "\n\n"
    << "FRAME\n1 J=1,2 SEC=" << (roundBelow ? "TR" : "CN") << " NSEG=2 ANG=0\n2 J=2,3 SEC="
    << (roundBelow ? "CN" : "TR") << " NSEG=2 ANG=0\n\n"
    << "LOAD\nNAME=TINHTAI  SW=0  CSYS=0\nTYPE=FORCE\nADD=3  UX=" << headX << " UZ=" << headZ << "\n"
    << "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TINHTAI\nEND\n";
  engine_column::AnalyseAndCombineText(t.str(), kProblemPlane, run);
  Model& model = run.model;
  if (!run.ok || model.ElementCount() != 2) return out;
  // The code as the model-information dialog sets it; the column dialog's
  // form given to both storeys.
  const bool is356 = code == kCode356 || code == kCode356Bs8110;
  model.DesignCode = static_cast<std::uint8_t>(code);
  RcFrameForm f = ColumnFormDefaults(code, model.LengthUnit);
  f.grade = is356 ? 7 : 3, f.mainGroup = 2, f.stirrupGroup = 1;
  f.minDiameter = "14", f.maxDiameter = "25";
  std::ostringstream cover;
  cover << 2.5 * u / 100;
  f.coverA1 = f.coverA2 = cover.str();
  EXPECT_TRUE(ReadColumnForm(f, model.ElementBuffer).ok());
  model.Elements[1].Selected = model.Elements[2].Selected = 1;
  EXPECT_EQ(ApplyElementDesignData(model, kMemberColumn, kDesignConcrete, kConcreteColumnFields), 2u);
  {
    ScopedProgressRecorder progress;
    ScopedNoticeRecorder notices;
    EXPECT_TRUE(DesignConcreteFrameMembers(model));
  }
  for (std::size_t i = 1; i <= 2; ++i) {
    const Kpt& e = model.Elements[i];
    if (!e.RcResults.Written()) return out;
    for (std::size_t j = 1; j <= e.StationCount; ++j) {
      if (ColumnStationRefused(e, j)) return out;
      if (i == 2) out.roundAsked = std::max(out.roundAsked, double(e.RcResults->StationResults[j].AsTotal));
    }
  }
  out.designed = true;
  // A beam 30 x 60 framing into each storey's head from 3 m to its right.
  KSection beamSection;
  beamSection.Shape = kShapeRectangle;
  beamSection.Width = static_cast<float>(0.3 * u), beamSection.Depth = static_cast<float>(0.6 * u);
  for (std::uint32_t i = 1; i <= 2; ++i)
    frame_test::AppendFramingBeam(model, model.Elements[i].JointJ, 10 + i, 3 * u, beamSection);
  frame_test::PrepareFrame(model);
  out.why = FrameSectionRefusal(model);
  if (!out.why.empty()) return out;
  EXPECT_EQ(model.ColumnStackCount(), 1u);
  const KCot& stack = model.ColumnStacks[1];
  EXPECT_EQ(stack.SegmentCount(), 2u);
  // The frame drawing data's rows of the upper storey, as its `.slv` writes
  // them: those starting at its foot.
  for (std::size_t k = 1; k <= stack.MainBarCount(); ++k) {
    const BarRow& r = stack.MainBars[k];
    if (std::fabs(r.StartU - (stack.Segments[2].BottomLevel - model.FrameOriginZ)) > 1e-3 * u) continue;
    if (r.Layer == 1) out.upperFacePair = std::max(out.upperFacePair, static_cast<int>(r.BarCount));
    out.slv.round = true;
    out.slv.D = 40;
    out.slv.count += r.BarCount;
    out.slv.diameter = std::lround(r.Diameter * 10);
  }
  for (KCot& s : model.ColumnStacks) s.Included = 1;
  const std::string cot = FormatColumnMemberFile(model.ColumnStacks, model.FrameOriginZ, 1 / u);
  const testing::MemberFileBack back = testing::ReadMemberFileBack(run.folder.Write("two.cot", cot), true);
  EXPECT_TRUE(back.ok);
  if (back.ok && back.run.MemberColumnCount == 1 && back.run.MemberColumns[1].SegmentCount() == 2) {
    const ColumnSection s = ColumnSectionAt(back.run.MemberColumns[1], 2);
    out.cot.round = s.Width == 0;
    out.cot.D = s.Depth * 100;
    out.cot.count = s.RoundBars.BarCount;
    out.cot.diameter = s.RoundBars.Diameter;
  }
  return out;
}

// The least, over the turns of the ring, of the moment (kG.cm) n bars of d
// mm on the circle `r` cm from the centre of a round section of radius R
// carry with N (kG, compression positive).
double LeastRingMoment(const Judge& j, double R, int n, double dMm, double r, double N) {
  double least = 1e18;
  for (int k = 0; k <= 16; ++k)
    least = std::min(least, Capacity(j, R, Ring(n, r, kPi * dMm * dMm / 400, kPi / std::max(n, 1) * k / 16), N));
  return least;
}

// A round storey standing on a rectangular one in one stack took the bar
// size of the rectangle's corner bars below and their count on one face
// (two) for its ring. 40 cm round, 3 m, the upper storey of a 6 m cantilever
// under 1.5 T across and 20 T down at its head, code 1, covers 2.5 cm: at
// the round storey's foot N = 20 T, M = 1.5 x 3 = 4.5 T.m (more with the
// column's slenderness); the design asks 6.26 cm2 round its ring. The
// rectangle below (M 9 T.m) has two 22 mm bars a face (7.60 cm2), and the
// ring drawn was those two 22 mm bars, 16 cm from the centre. By the strain
// analysis above (block 110 kG/cm2 over 0.764 x, bars to 2800) at N = 20 000
// kG, turned with both bars on the line the moment bends about, they carry
// 4.53 T.m, 0.85 of the 5.32 T.m of the asked 6.26 cm2 evenly round the
// circle 17.5 cm from the centre (twelve bars, turned likewise). A round
// storey's ring is its own, at least six bars: 6 x 14 mm (9.24 cm2), 5.99
// T.m.
TEST(RoundColumnRing, ARoundStoreyOverARectangularOneGetsARingOfItsOwn) {
  struct Case {
    double hx, hz;
  };
  const char* const units[] = {"m", "cm", "mm"};
  int k = 0, drawn = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (const Case c : {Case{1.5, -20}, Case{1, -10}, Case{1, -40}, Case{1.5, -40}, Case{2, -40}, Case{2.5, -20}}) {
      const char* unit = units[k++ % 3];
      SCOPED_TRACE("code " + std::to_string(code) + " head " + std::to_string(c.hx) + " T across, " +
                   std::to_string(-c.hz) + " T down, " + unit);
      const TwoShapeStack d = DesignAndDrawTwoShapes(c.hx, c.hz, code, unit);
      if (!d.designed || !d.why.empty()) continue;
      ++drawn;
      EXPECT_TRUE(d.cot.round);
      EXPECT_EQ(d.cot.count, d.slv.count);
      EXPECT_EQ(d.cot.diameter, d.slv.diameter);
      EXPECT_GE(d.slv.count, 6);  // was 2
      const Judge j = JudgeOf(code);
      const double R = 20, N = -c.hz * 1000, M = c.hx * 3 * 1e5;
      const double carried = LeastRingMoment(j, R, d.slv.count, d.slv.diameter, R - 4, N);
      // The asked steel evenly round the circle the design took (twelve bars,
      // as good as even for a ring of this size).
      double asked = 1e18;
      for (int t = 0; t <= 8; ++t)
        asked = std::min(asked, Capacity(j, R, Ring(12, R - 2.5, d.roundAsked / 12, kPi / 12 * t / 8), N));
      EXPECT_GE(carried, 0.999 * asked) << d.slv.count << " x " << d.slv.diameter << " mm for " << d.roundAsked;
      if (code == kCode5574 || code == kCode356) EXPECT_GE(carried, M) << d.slv.count << " x " << d.slv.diameter;
      if (code == kCode5574 && c.hx == 1.5 && c.hz == -20) {
        EXPECT_NEAR(d.roundAsked, 6.26, 0.01);
        EXPECT_NEAR(asked / 1e5, 5.32, 0.01);
        EXPECT_EQ(d.slv.count, 6);
        EXPECT_EQ(d.slv.diameter, 14);
        EXPECT_NEAR(carried / 1e5, 5.99, 0.01);  // was 2 x 22 mm: 4.53
      }
    }
  EXPECT_GE(drawn, 15);
}

// The other way up: a rectangular storey 40 x 40 cm over a round one took
// the ring below (eighteen 14 mm bars, 1.5 T across and 20 T down at the
// head, code 1) as the bars of each of its faces: 36 on the two faces the
// frame cuts, 18 on a face 40 cm wide, clear (40 - 2 x 4) / 17 - 1.4 = 0.48
// cm apart, a third of the bar's own diameter: a face no concrete passes. A
// face of 40 cm holds at most n bars of 14 mm at 1.5 diameters clear: (40 -
// 8) / (n - 1) >= 1.4 + 2.1, n <= 10.
TEST(RoundColumnRing, ARectangularStoreyOverARoundOneGetsFacesOfItsOwn) {
  const TwoShapeStack d = DesignAndDrawTwoShapes(1.5, -20, kCode5574, "m", true);
  ASSERT_TRUE(d.designed);
  ASSERT_TRUE(d.why.empty()) << d.why;
  EXPECT_GE(d.upperFacePair, 4);
  EXPECT_LE(d.upperFacePair, 2 * 10);  // was 36
}

}  // namespace
}  // namespace zeb
