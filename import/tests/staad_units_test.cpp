// A STAAD-III file changes its units wherever it likes: every value is read
// in the units of the UNIT line before it, every printed force table in the
// units its page header states, and the model holds them all in the units of
// the file's first UNIT line.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/notice.h"
#include "core/steel_sections.h"
#include "import/staad.h"
#include "import/staad_output.h"
#include "import/tests/reader_test_util.h"

namespace zeb {
namespace {

using readertest::TempFolder;

// The test's own sizes of the unit words: metres and kilonewtons.
struct LengthWord {
  const char* input;   // as a UNIT line writes it
  const char* output;  // as a page header prints it
  double metres;
  int modelCode;  // the model unit it is held in
};
struct ForceWord {
  const char* input;
  const char* output;
  double kilonewtons;
  int modelCode;
};
constexpr double kGravity = 9.80665;
const LengthWord kLengths[] = {{"METER", "METE", 1.0, 1},      {"CM", "CM", 0.01, 2},
                               {"MMS", "MMS", 0.001, 3},       {"INCHES", "INCH", 0.0254, 4},
                               {"FEET", "FEET", 0.3048, 4}};
const ForceWord kForces[] = {{"MTON", "MTON", kGravity, 1},        {"KG", "KG", kGravity / 1000, 2},
                             {"KNS", "KNS", 1.0, 4},               {"KN", "KNS", 1.0, 4},
                             {"NEWTON", "NEWT", 0.001, 5},         {"KIP", "KIP", 4.4482216, 6}};
// Metres and kilonewtons of the model's unit codes.
double ModelMetres(int code) { return code == 1 ? 1 : code == 2 ? 0.01 : code == 3 ? 0.001 : 0.0254; }
double ModelKilonewtons(int code) {
  switch (code) {
    case 1: return kGravity;
    case 2: return kGravity / 1000;
    case 4: return 1;
    case 5: return 0.001;
    default: return 4.4482216;
  }
}

struct Units {
  const LengthWord* length;
  const ForceWord* force;
  std::string Line() const { return std::string("UNIT ") + length->input + " " + force->input + "\n"; }
  std::string Header() const {
    // A page line and the eleven header lines after it; the fifth states
    // the units.
    return std::string("    FRAME                                       -- PAGE NO.    2\n    FRAME\n\n") +
           "   MEMBER  LOAD  JT     AXIAL   SHEAR-Y  SHEAR-Z   TORSION     MOM-Y      MOM-Z\n" +
           "   ------------------------------------------------------------------------\n" +
           "   ALL UNITS ARE -- " + force->output + "  " + length->output + "\n\n\n\n\n\n\n";
  }
};

// Values of the file in the units of the model, by the test's own sizes.
double LengthIn(double v, const Units& from, int modelLength) {
  return v * from.length->metres / ModelMetres(modelLength);
}
double ForceIn(double v, const Units& from, int modelForce) {
  return v * from.force->kilonewtons / ModelKilonewtons(modelForce);
}
double MomentIn(double v, const Units& from, int modelLength, int modelForce) {
  return ForceIn(LengthIn(v, from, modelLength), from, modelForce);
}

// Equal to within the rounding of single values (and of the kip, held by
// the system as 4.448 kN).
void ExpectClose(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, 1e-4 * std::fabs(want) + 1e-9) << what;
}

EngineeringTables Tables() {
  EngineeringTables t;
  HandleISectionTable(t, kTableDefaults);
  HandleEqualAngleTable(t, kTableDefaults);
  HandleUnequalAngleTable(t, kTableDefaults);
  return t;
}

Model ReadInput(const std::filesystem::path& path) {
  EngineeringTables tables = Tables();
  Model model;
  EXPECT_TRUE(ReadStaadControlData(1, path, model));
  EXPECT_TRUE(ReadStaadJoints(path, model));
  EXPECT_TRUE(ReadStaadMembers(path, model, tables));
  return model;
}

// One plane frame: columns 1 and 2 (3.5 m), beam 3 (6 m); the example's
// dead load 2.4 T/m on the beam as the one load case.
std::string Input(const Units& first, const Units& joints, const Units& columns, const Units& beam) {
  auto len = [](double metres, const Units& u) { return std::to_string(metres / u.length->metres); };
  return "STAAD PLANE FRAME\n" + first.Line() + joints.Line() + "JOINT COORDINATES\n1 0 0 0; 2 " +
         len(6, joints) + " 0 0\n3 0 " + len(3.5, joints) + " 0; 4 " + len(6, joints) + " " + len(3.5, joints) +
         " 0\nMEMBER INCIDENCES\n1 1 3; 2 2 4; 3 3 4\n" + columns.Line() + "MEMBER PROPERTY\n1 2 PRI YD " +
         len(0.3, columns) + " ZD " + len(0.22, columns) + "\n" + beam.Line() + "MEMBER PROPERTY\n3 PRI YD " +
         len(0.5, beam) + " ZD " + len(0.22, beam) + "\nSUPPORTS\n1 2 FIXED\nSECTION 0.25 0.5 0.75 MEMB ALL\nLOAD 1 DEAD\nPERFORM ANALYSIS\nFINISH\n";
}

// Beam 3 under 2.4 T/m over 6 m, its ends held: end shears wL/2 = 7.2 T,
// end moments wL^2/12 = 7.2 T·m, mid-span moment wL^2/24 = 3.6 T·m; the
// forces are printed in the units of each table, converted here by the
// test's own sizes from tonnes and metres.
struct Printed {
  double shear, endMoment, midMoment;
};
std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, " %.10g", v);
  return text;
}
std::string Output(const Units& members, const Units& sections, const Units& reactions) {
  const double w = 2.4 * kGravity, L = 6;  // kN/m, m
  auto F = [](double kn, const Units& u) { return Number(kn / u.force->kilonewtons); };
  auto M = [](double knm, const Units& u) { return Number(knm / u.force->kilonewtons / u.length->metres); };
  const double V = w * L / 2, Me = w * L * L / 12, Mm = w * L * L / 24;
  std::string out =
      "\n             *           STAAD-III\n             *           VERSION  2000\n\n"
      "    25. PRINT MEMBER FORCES\n" +
      members.Header() + "      3    1    3  " + F(0, members) + F(V, members) + F(0, members) + M(0, members) +
      M(0, members) + M(Me, members) + "\n                4  " + F(0, members) + F(V, members) + F(0, members) +
      M(0, members) + M(0, members) + M(-Me, members) +
      "\n\n          ************** END OF LATEST ANALYSIS RESULT **************\n\n"
      "    26. PRINT MEMBER SECTION FORCES\n" +
      sections.Header() + "      3    1    0.25" + F(V / 2, sections) + F(0, sections) + M(0, sections) +
      M(-Me + V * L / 4 - w * L * L / 32, sections) + "\n                0.50" + F(0, sections) + F(0, sections) +
      M(0, sections) + M(Mm, sections) + "\n                0.75" + F(-V / 2, sections) + F(0, sections) +
      M(0, sections) + M(-Me + V * L / 4 - w * L * L / 32, sections) +
      "\n\n          ************** END OF LATEST ANALYSIS RESULT **************\n\n"
      "    27. PRINT SUPPORT REACTION ALL\n    SUPPORT REACTIONS OF ALL JOINTS\n" +
      reactions.Header() + "     1    1  " + F(-kGravity, reactions) + F(V, reactions) + F(0, reactions) +
      M(0, reactions) + M(0, reactions) + M(Me / 4, reactions) + "\n\n    FINISH\n";
  return out;
}

// Reads the output's beam and reaction in the model's units.
struct ReadBack {
  ElementForceRecord beam;
  JointReactionRecord joint;
  bool beamFound = false, jointFound = false;
};
ReadBack ReadOutput(Model& model, const std::filesystem::path& path) {
  ReadBack r;
  model.LoadCaseCount = 1;
  model.CombinationCount = 0;
  ForceFile file;
  EXPECT_TRUE(file.Open(path.string()));
  StaadForceOutput out;
  OpenStaadForceOutput(model, file, out);
  r.beamFound = ReadStaadMemberForces(model, out);
  r.beam = model.CombinationWork;
  CloseStaadForceFiles(out);
  ForceFile again;
  EXPECT_TRUE(again.Open(path.string()));
  StaadForceOutput reactions;
  DetectStaadVersion(again, reactions);
  EXPECT_TRUE(again.SeekLineWithKey("PRINT SUPPORT REACTION ALL"));
  std::string skipped;
  again.ReadLine(skipped);
  r.jointFound = ReadStaadJointReactions(model, again, reactions);
  r.joint = model.JointReactionBuffer;
  return r;
}

// The example's frame with its joints in centimetres and kilograms and its
// loads and forces in metres and tonnes: the model is held in cm and kG,
// the beam's end moment 7.2 T·m is 720 000 kG·cm, its shear 7 200 kG, and
// a beam given as 50 x 22 cm is 50 x 22 cm, not metres.
TEST(StaadUnits, ExampleFrameInCentimetresWithForcesInTonnesAndMetres) {
  TempFolder dir;
  ScopedNoticeRecorder notices;
  const std::string input =
      "STAAD PLANE KHUNG MOT NHIP\nUNIT CM KG\nJOINT COORDINATES\n1 0 0 0; 2 600 0 0\n3 0 350 0; 4 600 350 0\n"
      "MEMBER INCIDENCES\n1 1 3; 2 2 4; 3 3 4\nUNIT METER MTON\nMEMBER PROPERTY\n1 2 PRI YD 0.3 ZD 0.22\n"
      "UNIT MMS\nMEMBER PROPERTY\n3 PRI YD 500 ZD 220\nSUPPORTS\n1 2 FIXED\nSECTION 0.25 0.5 0.75 MEMB ALL\n"
      "UNIT METER MTON\nLOAD 1 DEAD\nMEMBER LOAD\n3 UNI GY -2.4\nPERFORM ANALYSIS\nFINISH\n";
  Model model = ReadInput(dir.Write("KHUNG.STD", input));
  EXPECT_EQ(model.LengthUnit, kLengthCm);
  EXPECT_EQ(model.ForceUnit, kForceKg);
  ASSERT_EQ(model.ElementCount(), 3u);
  EXPECT_FLOAT_EQ(model.Elements[3].Length, 600);
  EXPECT_FLOAT_EQ(model.Elements[1].Sections[1].Depth, 30);
  EXPECT_FLOAT_EQ(model.Elements[1].Sections[1].Width, 22);
  EXPECT_FLOAT_EQ(model.Elements[3].Sections[3].Depth, 50);
  EXPECT_FLOAT_EQ(model.Elements[3].Sections[3].Width, 22);

  const Units tm{&kLengths[0], &kForces[0]};
  const ReadBack r = ReadOutput(model, dir.Write("KHUNG.ANL", Output(tm, tm, tm)));
  ASSERT_TRUE(r.beamFound);
  ExpectClose(r.beam.ElementForceBuffer[1][1][kQ22], 7200, "shear at I, kG");
  ExpectClose(r.beam.ElementForceBuffer[1][1][kM33], 720000, "moment at I, kG·cm");
  ExpectClose(r.beam.ElementForceBuffer[3][1][kM33], 360000, "mid-span moment, kG·cm");
  ASSERT_TRUE(r.jointFound);
  ExpectClose(r.joint.JointReactions[1][2], 7200, "vertical reaction, kG");
  // STAAD's MZ 1.8 T·m is M2 = -180 000 kG·cm in the model's right-handed axes.
  ExpectClose(r.joint.JointReactions[1][4], -180000, "reaction moment, kG·cm");
  EXPECT_TRUE(notices.notices.empty());
}

// A metre model that gives one beam in centimetres.
TEST(StaadUnits, BeamGivenInCentimetresInAMetreModel) {
  TempFolder dir;
  const Model model = ReadInput(dir.Write(
      "m.std",
      "STAAD PLANE\nUNIT METER MTON\nJOINT COORDINATES\n1 0 0 0; 2 6 0 0\nMEMBER INCIDENCES\n1 1 2\n"
      "UNIT CM\nMEMBER PROPERTY\n1 PRI YD 50 ZD 22\nFINISH\n"));
  EXPECT_EQ(model.LengthUnit, kLengthM);
  EXPECT_EQ(model.ForceUnit, kForceT);
  EXPECT_FLOAT_EQ(model.Elements[1].Sections[1].Depth, 0.5f);
  EXPECT_FLOAT_EQ(model.Elements[1].Sections[1].Width, 0.22f);
}

// KN is read as KNS is; a word that names no unit is told with the file and
// the line, never taken as a unit left unsaid.
TEST(StaadUnits, UnitWordsReadOrTold) {
  TempFolder dir;
  {
    ScopedNoticeRecorder notices;
    Model model;
    ASSERT_TRUE(ReadStaadControlData(1, dir.Write("a.std", "STAAD SPACE\nUNIT METER KN\nFINISH\n"), model));
    EXPECT_EQ(model.LengthUnit, kLengthM);
    EXPECT_EQ(model.ForceUnit, kForceKn);
    EXPECT_TRUE(notices.notices.empty());
  }
  {
    ScopedNoticeRecorder notices;
    Model model;
    const auto path = dir.Write("b.std", "STAAD SPACE\n* units\nUNIT METER KILONEWTONS\nFINISH\n");
    ASSERT_TRUE(ReadStaadControlData(1, path, model));
    EXPECT_EQ(model.LengthUnit, kLengthM);
    ASSERT_EQ(notices.notices.size(), 1u);
    EXPECT_NE(notices.notices[0].find(path.string()), std::string::npos) << notices.notices[0];
    EXPECT_NE(notices.notices[0].find("dòng 3"), std::string::npos) << notices.notices[0];
    EXPECT_NE(notices.notices[0].find("\"KILONEWTONS\""), std::string::npos) << notices.notices[0];
  }
}

// Every pair of unit systems: the first UNIT line in one, the joints, the
// columns and the member forces in the other, the beam and the section
// forces in the first again, and the reactions in the other; each value in
// the model's units by the test's own sizes.
TEST(StaadUnits, EveryPairOfUnitSystemsAcrossEveryBlock) {
  std::vector<Units> systems;
  for (const LengthWord& l : kLengths) {
    for (const ForceWord& f : kForces) systems.push_back({&l, &f});
  }
  TempFolder dir;
  ScopedNoticeRecorder notices;
  for (const Units& a : systems) {
    for (const Units& b : systems) {
      SCOPED_TRACE(a.Line() + b.Line());
      Model model = ReadInput(dir.Write("f.std", Input(a, b, b, a)));
      const int ml = a.length->modelCode, mf = a.force->modelCode;
      ASSERT_EQ(model.LengthUnit, ml);
      ASSERT_EQ(model.ForceUnit, mf);
      ASSERT_EQ(model.ElementCount(), 3u);
      const double m = 1 / ModelMetres(ml);  // model units in a metre
      ExpectClose(model.Elements[1].Length, 3.5 * m, "column length");
      ExpectClose(model.Elements[3].Length, 6 * m, "beam length");
      ExpectClose(model.Nodes[4].X, 6 * m, "joint 4 X");
      ExpectClose(model.Nodes[4].Z, 3.5 * m, "joint 4 Z");
      ExpectClose(model.Elements[2].Sections[1].Depth, 0.3 * m, "column depth");
      ExpectClose(model.Elements[2].Sections[2].Width, 0.22 * m, "column width");
      ExpectClose(model.Elements[3].Sections[3].Depth, 0.5 * m, "beam depth");
      ExpectClose(model.Elements[3].Sections[1].Width, 0.22 * m, "beam width");

      const ReadBack r = ReadOutput(model, dir.Write("f.ANL", Output(b, a, b)));
      ASSERT_TRUE(r.beamFound);
      ASSERT_TRUE(r.jointFound);
      const double w = 2.4, L = 6, V = w * L / 2, Me = w * L * L / 12;  // T and m
      const Units tm{&kLengths[0], &kForces[0]};
      const auto& f = r.beam.ElementForceBuffer;
      ExpectClose(f[1][1][kQ22], ForceIn(V, tm, mf), "end shear");
      ExpectClose(f[1][1][kM33], MomentIn(Me, tm, ml, mf), "end moment at I");
      ExpectClose(f[5][1][kM33], MomentIn(-Me, tm, ml, mf), "end moment at J");
      ExpectClose(f[2][1][kQ22], ForceIn(V / 2, tm, mf), "quarter-point shear");
      ExpectClose(f[3][1][kM33], MomentIn(w * L * L / 24, tm, ml, mf), "mid-span moment");
      ExpectClose(f[4][1][kM33], MomentIn(-Me + V * L / 4 - w * L * L / 32, tm, ml, mf), "3/4-point moment");
      ExpectClose(r.joint.JointReactions[1][0], ForceIn(-1, tm, mf), "F1");
      ExpectClose(r.joint.JointReactions[1][2], ForceIn(V, tm, mf), "F3");
      ExpectClose(r.joint.JointReactions[1][4], MomentIn(-Me / 4, tm, ml, mf), "M2 = -MZ");
    }
  }
  EXPECT_TRUE(notices.notices.empty());
}

}  // namespace
}  // namespace zeb
