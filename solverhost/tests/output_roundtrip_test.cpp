// The output file read back: frame forces and reactions through the model
// reader and force readers of the import folder, joint displacements, spring
// forces and solid stresses by the landmarks their readers look for. Every
// number comes back exactly as the engine computed it (to the single
// precision the readers keep).

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/model.h"
#include "core/sap_output_landmarks.h"
#include "import/force_file.h"
#include "import/sap2000_text_model.h"
#include "import/sap2000_text_output.h"
#include "solverhost/sap_engine_run.h"
#include "solverhost/stiffness_assembly.h"
#include "solverhost/tests/engine_test_support.h"

namespace zeb::testing {
namespace {

namespace fs = std::filesystem;
using namespace sap_out;

// Each test writes a SAP2000 text model into a scratch folder, runs the engine on it and reads
// back the .out file left beside it. Three tests solve the same text again in memory with
// SolveText and take their expected values from that solution; the combination test uses sums
// worked by hand. What the import readers deliver is compared after rounding to float, while the
// joint blocks and solid stresses, parsed here from the text lines, are compared as doubles. The
// model is read before the forces, and cases, stations and list entries count from 1 unless a
// comment says otherwise.
struct TempDir {
  fs::path path;
  TempDir() {
    // A writable array, because mkdtemp puts the folder's real name over the X characters in
    // place.
    char t[] = "/tmp/zeb-out-XXXXXX";
    path = mkdtemp(t);
  }
  // Each test declares its TempDir first, so the folder goes last, after the objects that read
  // files in it.
  ~TempDir() { fs::remove_all(path); }
};

// A file that cannot be opened gives an empty string, so a failed engine run can still be reported
// when it left no log.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Empty lines are kept, since the heading of a block is passed over by line count: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out.push_back(l);
  return out;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  // An all-blank string has to be caught first, because substr from npos throws. For "  12  " b is
  // 2 and the last character stands at 3, so two characters are kept.
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Splits at whitespace, so column widths do not matter. Two numbers printed without a gap would
// come out as one field and show up in the callers' field counts.
std::vector<std::string> Fields(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> f;
  std::string w;
  while (in >> w) f.push_back(w);
  return f;
}

// A joint block read the way the foundation readers read it: the banner, six
// lines passed over, the first case up to a caption or the end marker, then
// as many joint lines per later case, passing over empty, caption and
// heading lines. rows[joint index][case] = the six values.
std::vector<std::pair<long, std::vector<std::array<double, 6>>>> ReadJointBlock(
    const std::vector<std::string>& lines, const char* banner, const char* endMarker, int cases) {
  std::vector<std::pair<long, std::vector<std::array<double, 6>>>> out;
  size_t i = 0;
  while (i < lines.size() && lines[i].find(banner) == std::string::npos) ++i;
  // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. Without
  // the banner the list comes back empty and the caller's size check stops the test.
  EXPECT_LT(i, lines.size()) << banner;
  // The 1 steps over the banner line itself.
  i += 1 + kReactionHeadLines;
  auto values = [](const std::vector<std::string>& f) {
    std::array<double, 6> v;
    // Field 0 is the joint number, so value k stands in field k + 1.
    for (int k = 0; k < 6; ++k) v[k] = std::stod(f[k + 1]);
    return v;
  };
  for (; i < lines.size(); ++i) {
    std::string l = Trim(lines[i]);
    // The index stays on the caption; the loop over the later cases passes over it.
    if (l.find(kLoadCaption) != std::string::npos || l.find(endMarker) != std::string::npos) break;
    if (l.empty() || l.find(kJointCaption) != std::string::npos) continue;
    auto f = Fields(l);
    EXPECT_EQ(f.size(), 7u) << l;
    out.push_back({std::stol(f[0]), {values(f)}});
  }
  for (int c = 2; c <= cases; ++c) {
    // The joints found in the first case set how many lines each later case has and in what order,
    // so no end marker is looked for here.
    for (auto& entry : out) {
      while (i < lines.size()) {
        std::string l = Trim(lines[i]);
        if (l.empty() || l.find(kJointCaption) != std::string::npos || l.find(kLoadCaption) != std::string::npos) {
          ++i;
          continue;
        }
        break;
      }
      auto f = Fields(lines[i++]);
      // A later case that lists its joints in another order would put values on the wrong joint;
      // this catches it.
      EXPECT_EQ(std::stol(f[0]), entry.first);
      entry.second.push_back(values(f));
    }
  }
  return out;
}

// A plane frame with two load cases, an added and an enveloping combination:
// the frame forces and the reactions read back by the force readers.
TEST(OutputRoundTrip, FrameForcesAndReactionsThroughTheForceReaders) {
  TempDir dir;
  // OUTPUT asks for reactions under TT alone, yet the test below expects them for all six printed
  // cases.
  const std::string model =
      "SYSTEM\nDOF=UX,UZ,RY  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n 1 X=0.00000 Y=0.00000 Z=0.00000\n"
      " 2 X=0.00000 Y=0.00000 Z=3.00000\n 3 X=4.50000 Y=0.00000 Z=3.00000\n 4 X=4.50000 Y=0.00000 Z=0.00000\n\n"
      "RESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\n  ADD=4  DOF=U1,U2,U3,R1,R2,R3\nPATTERN\nNAME=DEFAULT\n\n"
      "MATERIAL\nNAME=CONC  IDES=S  M=0  W=2.5\nT=0  E= 2.40000000000000E+0006  U= 2.00000000000000E-0001  A=0\n\n"
      "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=0.4,0.3\nNAME=DAM MAT=CONC SH=R T=0.5,0.25\n\nFRAME\n"
      "1 J=1,2 SEC=COT NSEG=2  ANG=0\n2 J=2,3 SEC=DAM NSEG=4  ANG=0\n3 J=4,3 SEC=COT NSEG=2  ANG=0\n"
      "LOAD\nNAME=TT  SW=1  CSYS=0\nTYPE=DISTRIBUTED SPAN\nADD=2 RD=0,1  UZ=-2.500,-2.500\n"
      "NAME=GIO  SW=0  CSYS=0\nTYPE=FORCE\nADD=2  UX=1.5\nCOMBO\nNAME=C1  TYPE=ADD\nLOAD=TT  SF=1.1\nLOAD=GIO  SF=1.2\n"
      "NAME=C2  TYPE=ENVE\nLOAD=TT  SF=1\nLOAD=GIO  SF=-1\n"
      "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TT\nELEM=FRAME  TYPE=FORCE  LOAD=GIO\nELEM=FRAME  TYPE=FORCE  COMB=C1\n"
      "ELEM=FRAME  TYPE=FORCE  COMB=C2\nELEM=JOINT  TYPE=REAC  LOAD=TT\nEND\n";
  const fs::path path = dir.path / "1.S2K";
  // The unnamed stream closes at the end of this statement, so the model is fully on disk before
  // the engine opens it.
  std::ofstream(path) << model;
  ASSERT_TRUE(RunSapEngine(path.string())) << Slurp(dir.path / "1.log");
  Solved s = SolveText(model);
  ASSERT_TRUE(s.ok);
  // The case values the output must hold: TT, GIO, C1 Min/Max, C2 Min/Max.
  auto caseValue = [&](int printed, const std::function<double(int)>& ofLoadCase) {
    double tt = ofLoadCase(1), gio = ofLoadCase(2);
    switch (printed) {
      case 1: return tt;
      case 2: return gio;
      // An added combination has a single value, so its Min and Max are equal: tt = 10 and gio =
      // -5 give 11 - 6 = 5 for both.
      case 3: case 4: return 1.1 * tt + 1.2 * gio;
      // GIO enters C2 with the factor -1. With tt = 2 and gio = 3 the envelope runs from -3 to 2.
      case 5: return std::min(tt, -gio);
      default: return std::max(tt, -gio);
    }
  };

  Model m;
  const fs::path out = dir.path / "1.out";
  ASSERT_TRUE(ReadSap2000TextControlData(m, path.string()));
  ASSERT_TRUE(ReadSap2000TextJoints(m, path.string()));
  ASSERT_TRUE(ReadSap2000TextFrames(m, path.string()));
  ASSERT_EQ(m.LoadCaseCount, 2);
  // Two combinations count as four, because the Min and the Max of each are separate entries.
  ASSERT_EQ(m.CombinationCount, 4);
  ForceFile f;
  ASSERT_TRUE(f.Open(out.string()));
  int elements = 0;
  for (;;) {
    // Each call takes the next element in the file; found turns false when there are no more.
    ForceReadResult r = ReadSap2000OutFrameForces(m, f);
    if (!r.found) break;
    ASSERT_FALSE(f.Faulted());
    int e = static_cast<int>(r.index);
    ++elements;
    // A frame of nseg segments has a station at both ends of each: the beam with NSEG=4 has five.
    const int stations = s.model.frames[e].nseg + 1;
    ASSERT_EQ(m.CombinationWork.ForceStationCount, stations);
    FrameAxes axes;
    FrameProperties props;
    FrameSetup(s.model, e, axes, props);
    for (int st = 1; st <= stations; ++st) {
      // Stations are evenly spaced from the start of the frame. The second of five on the 4.5 m
      // beam lies at 4.5 * 1 / 4 = 1.125.
      double x = axes.length * (st - 1) / (stations - 1);
      EXPECT_EQ(m.CombinationWork.StationPositions[st], static_cast<float>(x));
      for (int c = 1; c <= 6; ++c) {
        // The cases are combined as doubles, per component and station, and only the result is
        // rounded to float. Rounding the parts first could change the last digit and break the
        // exact comparison.
        auto comp = [&](int k) {
          return caseValue(c, [&](int lc) {
            return FrameStationForces(s.results.frameEndForces[lc][e], x, FrameLocalLoads(s.model, e, lc))[k];
          });
        };
        const ForceRow& row = m.CombinationWork.ElementForceBuffer[st][c];
        // Q22, M33, N, Q33, M22, M11 from V2, M3, P, V3, M2, T
        const int order[6] = {1, 5, 0, 2, 4, 3};
        // The reader keeps its own column order, so column k is held against engine component
        // order[k]: column 0 (Q22) against component 1 (V2), column 2 (N) against component 0 (P).
        for (int k = 0; k < 6; ++k)
          EXPECT_EQ(row[k], static_cast<float>(comp(order[k]))) << "element " << e << " station " << st << " case " << c;
      }
    }
  }
  // Without this count a reader that found no element would pass, since no comparison would have
  // run.
  EXPECT_EQ(elements, 3);
  // The check inside the loop runs only after an element was found, so a fault that ended the loop
  // shows here.
  EXPECT_FALSE(f.Faulted());

  // The frame loop has moved the position in the file, so the search for the reactions starts
  // again from the top.
  ASSERT_TRUE(f.Rewind());
  ASSERT_TRUE(f.SeekLineWithKey(kReactionsBanner));
  ASSERT_TRUE(ReadSap2000OutJointReactions(m, f));
  const auto& list = m.ReactionLists[0];
  ASSERT_EQ(list.size(), 3u);  // entry 0 unused, joints 1 and 4
  for (size_t k = 1; k < list.size(); ++k) {
    for (int c = 1; c <= 6; ++c)
      for (int d = 0; d < 6; ++d) {
        // Key is the joint number, which is also what s.R expects.
        double v = caseValue(c, [&](int lc) { return s.R(list[k].Key, lc)[d]; });
        EXPECT_EQ(list[k].Rows[c][d], static_cast<float>(v)) << list[k].Key << " case " << c;
      }
  }
}

// Every combination kind against hand sums: a cantilever whose support
// carries F3 = 3 under case A and F3 = -4 under case B. ADD gives -1 (Min and
// Max), ENVE -4 and 3, SRSS -+5 (3-4-5), ABS -+7.
TEST(OutputRoundTrip, EveryCombinationKindAgainstHandSums) {
  TempDir dir;
  // The material has no weight and both cases have SW=0, so the support answers the tip load
  // alone: UZ=-3 gives F3 = 3.
  const std::string model =
      "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton\nJOINT\n1 X=0 Y=0 Z=0\n2 X=2 Y=0 Z=0\n"
      "RESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\nMATERIAL\nNAME=C  IDES=C  M=0  W=0\nT=0  E=2E6  U=0.2  A=0\n"
      "FRAME SECTION\nNAME=B MAT=C SH=R T=0.5,0.3\nFRAME\n1 J=1,2 SEC=B NSEG=1\n"
      "LOAD\nNAME=A  SW=0  CSYS=0\nTYPE=FORCE\nADD=2 UZ=-3\nNAME=B  SW=0  CSYS=0\nTYPE=FORCE\nADD=2 UZ=4\n"
      "COMBO\nNAME=CA  TYPE=ADD\nLOAD=A  SF=1\nLOAD=B  SF=1\nNAME=CE  TYPE=ENVE\nLOAD=A  SF=1\nLOAD=B  SF=1\n"
      "NAME=CS  TYPE=SRSS\nLOAD=A  SF=1\nLOAD=B  SF=1\nNAME=CB  TYPE=ABS\nLOAD=A  SF=1\nLOAD=B  SF=1\n"
      "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=A\nELEM=FRAME  TYPE=FORCE  LOAD=B\nELEM=FRAME  TYPE=FORCE  COMB=CA\n"
      "ELEM=FRAME  TYPE=FORCE  COMB=CE\nELEM=FRAME  TYPE=FORCE  COMB=CS\nELEM=FRAME  TYPE=FORCE  COMB=CB\n"
      "ELEM=JOINT  TYPE=REAC  LOAD=A\nEND\n";
  const fs::path path = dir.path / "3.S2K";
  std::ofstream(path) << model;
  ASSERT_TRUE(RunSapEngine(path.string())) << Slurp(dir.path / "3.log");
  Model m;
  ASSERT_TRUE(ReadSap2000TextControlData(m, path.string()));
  // Two load cases and four combinations, each with a Min and a Max: 2 + 4 * 2 = 10.
  ASSERT_EQ(m.LoadCaseCount + m.CombinationCount, 10);
  ForceFile f;
  ASSERT_TRUE(f.Open((dir.path / "3.out").string()));
  ASSERT_TRUE(f.SeekLineWithKey(kReactionsBanner));
  ASSERT_TRUE(ReadSap2000OutJointReactions(m, f));
  ASSERT_EQ(m.ReactionLists[0].size(), 2u);
  // Entry 0 is unused so that the index is the case number; from 3 on the entries go in pairs, Min
  // then Max.
  const double expected[11] = {0, 3, -4, -1, -1, -4, 3, -5, 5, -7, 7};
  for (int c = 1; c <= 10; ++c) EXPECT_NEAR(m.ReactionLists[0][1].Rows[c][2], expected[c], 1e-5) << "case " << c;
  // The moment about Y follows the same sums: 3 * 2 = 6 and -8.
  EXPECT_NEAR(m.ReactionLists[0][1].Rows[8][4], 10, 1e-5);
}

// A slab of two quadrilaterals (one listed 1 2 4 3) and a triangle on four
// columns, two load cases, an added and an enveloping combination: the shell
// forces come back through the shell-force reader, corner by corner, and the
// top-face stress is F11/t - 6 M11/t^2.
TEST(OutputRoundTrip, ShellForcesThroughTheShellForceReader) {
  TempDir dir;
  const std::string model =
      "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton\nJOINT\n1 X=0 Y=0 Z=3\n2 X=4 Y=0 Z=3\n3 X=8 Y=0 Z=3\n"
      "4 X=0 Y=5 Z=3\n5 X=4 Y=5 Z=3\n6 X=8 Y=5 Z=3\n7 X=4 Y=8 Z=3\n11 X=0 Y=0 Z=0\n13 X=8 Y=0 Z=0\n"
      "14 X=0 Y=5 Z=0\n16 X=8 Y=5 Z=0\nRESTRAINT\nADD=11 DOF=U1,U2,U3,R1,R2,R3\nADD=13 DOF=U1,U2,U3,R1,R2,R3\n"
      "ADD=14 DOF=U1,U2,U3,R1,R2,R3\nADD=16 DOF=U1,U2,U3,R1,R2,R3\nADD=7 DOF=U3\n"
      "MATERIAL\nNAME=CONC  IDES=C  M=0  W=2.5\nT=0  E=2.4E6  U=0.2  A=0\n"
      "FRAME SECTION\nNAME=COT MAT=CONC SH=R T=0.4,0.4\nFRAME\n1 J=11,1 SEC=COT NSEG=1\n2 J=13,3 SEC=COT NSEG=1\n"
      "3 J=14,4 SEC=COT NSEG=1\n4 J=16,6 SEC=COT NSEG=1\n"
      "SHELL SECTION\nNAME=SAN  MAT=CONC  TYPE=SHELL  TH=0.2,0.15\nSHELL\n1 J=1,2,5,4 SEC=SAN\n2 J=2,3,5,6 SEC=SAN\n"
      "3 J=4,5,7 SEC=SAN\nLOAD\nNAME=TT  SW=1  CSYS=0\nNAME=GIO  SW=0  CSYS=0\nTYPE=FORCE\nADD=3  UX=1.5 UZ=-2\n"
      "COMBO\nNAME=C1  TYPE=ADD\nLOAD=TT  SF=1.1\nLOAD=GIO  SF=1.2\nNAME=C2  TYPE=ENVE\nLOAD=TT  SF=1\nLOAD=GIO  SF=-1\n"
      "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TT\nELEM=FRAME  TYPE=FORCE  LOAD=GIO\nELEM=FRAME  TYPE=FORCE  COMB=C1\n"
      "ELEM=FRAME  TYPE=FORCE  COMB=C2\nELEM=SHELL  TYPE=FORCE  LOAD=TT\nEND\n";
  const fs::path path = dir.path / "2.S2K";
  std::ofstream(path) << model;
  ASSERT_TRUE(RunSapEngine(path.string())) << Slurp(dir.path / "2.log");
  Solved s = SolveText(model);
  ASSERT_TRUE(s.ok);
  ExpectEquilibrium(s);
  Model m;
  ASSERT_TRUE(ReadSap2000TextControlData(m, path.string()));
  ASSERT_TRUE(ReadSap2000TextJoints(m, path.string()));
  ASSERT_TRUE(ReadSap2000TextShells(m, path.string()));
  ASSERT_EQ(m.LoadCaseCount + m.CombinationCount, 6);
  ForceFile f;
  ASSERT_TRUE(f.Open((dir.path / "2.out").string()));
  int shells = 0;
  for (;;) {
    ForceReadResult r = ReadSap2000OutShellForces(m, f);
    if (!r.found) break;
    ASSERT_FALSE(f.Faulted());
    const int e = static_cast<int>(r.index);
    ASSERT_GT(e, 0);
    ++shells;
    const SapShell& sh = s.model.shells[e];
    // Four corners for the first two shells, three for the triangle.
    ASSERT_EQ(m.ShellForceBuffer.ShellCornerCount, sh.corners);
    for (int q = 0; q < sh.corners; ++q) {
      for (int c = 1; c <= 6; ++c) {
        auto value = [&](int k) {
          double tt = s.results.shellForces[1][e][q][k], gio = s.results.shellForces[2][e][q][k];
          switch (c) {
            case 1: return tt;
            case 2: return gio;
            case 3: case 4: return 1.1 * tt + 1.2 * gio;
            case 5: return std::min(tt, -gio);
            default: return std::max(tt, -gio);
          }
        };
        // The reader counts corners from 1, the engine from 0.
        const ShellComponents& got = m.ShellForceBuffer.ShellForces[q + 1][c];
        for (int k = 0; k < 8; ++k)
          EXPECT_EQ(got[k], static_cast<float>(value(k))) << "shell " << e << " corner " << q << " case " << c;
        // The envelope cases are left out: the smallest F11 and the smallest M11 may come from
        // different load cases, so the formula need not give the envelope of the stress. The
        // section has 0.2 for membrane and 0.15 for bending; F11 = 10 and M11 = 0.3 give 50 - 80 =
        // -30.
        if (c <= 4) {  // top face: F11 / 0.2 - 6 M11 / 0.15^2
          EXPECT_FLOAT_EQ(got[8], static_cast<float>(value(0) / 0.2 - 6 * value(3) / (0.15 * 0.15)));
        }
      }
    }
  }
  EXPECT_EQ(shells, 3);
}

// The foundation model: solids on springs, twelve cases. Displacements,
// spring forces and corner stresses come back as doubles, exactly.
TEST(OutputRoundTrip, FoundationBlocksByTheirLandmarks) {
  TempDir dir;
  BrickMesh mesh{3, 2, 2, 3, 2, 1};
  std::ostringstream t;
  t.precision(17);
  t << "; File MONG.S2K saved 10:00:00 in Ton-m \nSYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n"
    << mesh.Joints() << "\nRESTRAINT\nADD=" << mesh.Node(0, 0, 0) << "  DOF=U1,U2\nADD=" << mesh.Node(3, 0, 0)
    << "  DOF=U2\n\nSPRING\n";
  // Every spring gets its own stiffness, for example 1021 at i = 2, j = 1, so a mix-up of joints
  // changes the results.
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 3; ++i) t << "ADD=" << mesh.Node(i, j, 0) << "  U3=" << 1000 + 10 * i + j << "\n";
  t << "\nMATERIAL\nNAME=BTDAI   IDES=C   M=0    W=0\nT=0  E=2650000  U=0.2  A=.0000117\n\n" << mesh.Solids("BTDAI")
    << "LOAD\n";
  // The loads change with c, so values printed under the wrong case do not match: case 3 has UX =
  // 1.5 and UZ = -30.
  for (int c = 1; c <= 12; ++c)
    t << "NAME=LOAD" << c << " SW=1.1  CSYS=0\nTYPE=FORCE\nADD=" << mesh.Node(1, 1, 2) << "  UX=" << 0.5 * c
      << " UY=1.10000002384186 UZ=" << -10.0 * c << " RX=2  RY=" << c - 6 << " RZ=0\n";
  t << "OUTPUT\n";
  for (const char* what : {"ELEM=JOINT  TYPE=DISP", "ELEM=JOINT  TYPE=REAC", "ELEM=SOLID  TYPE=STRESS"})
    for (int c = 1; c <= 12; ++c) t << what << "  LOAD=LOAD" << c << "\n";
  t << "END\n";
  const fs::path path = dir.path / "MONG.S2K";
  std::ofstream(path) << t.str();
  ASSERT_TRUE(RunSapEngine(path.string())) << Slurp(dir.path / "MONG.log");
  ASSERT_TRUE(fs::exists(dir.path / "MONG.out"));
  ASSERT_TRUE(fs::exists(dir.path / "MONG.log"));
  Solved s = SolveText(t.str());
  ASSERT_TRUE(s.ok);
  ExpectEquilibrium(s);
  auto lines = Lines(Slurp(dir.path / "MONG.out"));

  // The banner of the following block serves as end marker, which relies on displacements, spring
  // forces and reactions being printed in that order.
  auto disp = ReadJointBlock(lines, kJointDisplacementsBanner, kSpringForcesBanner, 12);
  // Entry 0 of joints is unused, hence the minus one.
  ASSERT_EQ(disp.size(), s.model.joints.size() - 1);
  for (const auto& [joint, rows] : disp)
    for (int c = 1; c <= 12; ++c)
      for (int d = 0; d < 6; ++d) EXPECT_EQ(rows[c - 1][d], s.U(joint, c)[d]) << joint;
  auto springs = ReadJointBlock(lines, kSpringForcesBanner, kReactionsBanner, 12);
  // One for each joint given a spring above: i from 0 to 3 and j from 0 to 2, 4 * 3 = 12.
  ASSERT_EQ(springs.size(), 12u);
  for (const auto& [joint, rows] : springs)
    for (int c = 1; c <= 12; ++c) {
      // The springs act along U3 only, so component 2 is the one compared. Rows count cases from
      // 0, s.S from 1.
      EXPECT_EQ(rows[c - 1][2], s.S(joint, c)[2]) << joint;
      EXPECT_GT(rows[c - 1][2] * c, -1e9);
    }

  // Solid stresses: "ELEM" header per solid, per case the column heading
  // and eight corner lines naming the corners in the solid's order.
  size_t i = 0;
  while (i < lines.size() && lines[i].find(kSolidStressesBanner) == std::string::npos) ++i;
  ASSERT_LT(i, lines.size());
  for (size_t so = 1; so < s.model.solids.size(); ++so) {
    while (i < lines.size() && lines[i].find(kElementWord) == std::string::npos) ++i;
    ASSERT_LT(i, lines.size());
    auto head = Fields(lines[i++]);
    ASSERT_EQ(std::stol(head[1]), s.model.solids[so].number);
    EXPECT_EQ(head[2], kElementRule);
    // The geometry does not depend on the load case, so it is set up once for all twelve.
    SolidGeometry g = SolidSetup(s.model, static_cast<int>(so));
    for (int c = 1; c <= 12; ++c) {
      while (i < lines.size() && lines[i].find(kSolidColumns) == std::string::npos) ++i;
      ++i;
      // Three translations for each of eight corners, corner by corner: the Y displacement of
      // corner 2 goes to 3 * 2 + 1 = 7.
      Vec24 u;
      for (int q = 0; q < 8; ++q)
        for (int d = 0; d < 3; ++d) u(3 * q + d) = s.results.displacement[c][s.model.solids[so].corners[q]][d];
      // The modulus and Poisson's ratio repeat the MATERIAL lines of the model text; changing one
      // without the other breaks the comparison.
      auto st = SolidCornerStresses(g, 2650000, 0.2, true, u);
      for (int q = 0; q < 8; ++q) {
        auto f = Fields(lines[i++]);
        ASSERT_EQ(f.size(), 7u);
        // corners holds indices into joints, while the file prints joint numbers, so the number is
        // looked up first.
        EXPECT_EQ(std::stol(f[0]), s.model.joints[s.model.solids[so].corners[q]].number);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(std::stod(f[k + 1]), st[q][k]);
      }
    }
  }
}

}  // namespace
}  // namespace zeb::testing
