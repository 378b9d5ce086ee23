// The exported AnlSapFile, loaded from libsolverhost.so by name as the main
// program binds it: its result rule, the log beside the model, and two calls
// at once.

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/sap_output_landmarks.h"
#include "solverhost/tests/engine_test_support.h"

namespace zeb::testing {
namespace {

namespace fs = std::filesystem;
using AnlSapFileFn = bool (*)(const char*);

AnlSapFileFn LoadExport() {
  static void* lib = dlopen(ZEB_SOLVERHOST_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!lib) return nullptr;
  return reinterpret_cast<AnlSapFileFn>(dlsym(lib, "AnlSapFile"));
}

struct TempDir {
  fs::path path;
  TempDir() {
    char t[] = "/tmp/zeb-anl-XXXXXX";
    path = mkdtemp(t);
  }
  ~TempDir() { fs::remove_all(path); }
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Block(int n, double load) {
  BrickMesh mesh{n, n, 2, 2, 2, 0.8};
  std::ostringstream t;
  t << "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n" << mesh.Joints() << "SPRING\n";
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) t << "ADD=" << mesh.Node(i, j, 0) << "  U1=50 U2=50 U3=1000\n";
  t << "MATERIAL\nNAME=BTDAI   IDES=C   M=0    W=2.5\nT=0  E=2650000  U=0.2  A=.0000117\n" << mesh.Solids("BTDAI")
    << "LOAD\nNAME=LOAD1 SW=1.1  CSYS=0\nTYPE=FORCE\nADD=" << mesh.Node(n / 2, n / 2, 2) << "  UZ=" << -load << "\nEND\n";
  return t.str();
}

const char* const kFrameModel =
    "SYSTEM\nDOF=UX,UZ,RY  LENGTH=m  FORCE=Ton  PAGE=SECTIONS\n\nJOINT\n 1 X=0.00000 Y=0.00000 Z=0.00000\n"
    " 2 X=4.00000 Y=0.00000 Z=0.00000\n\nRESTRAINT\n  ADD=1  DOF=U1,U2,U3,R1,R2,R3\nPATTERN\nNAME=DEFAULT\n\n"
    "MATERIAL\nNAME=CONC  IDES=S  M=0  W=0\nT=0  E= 2.40000000000000E+0006  U= 2.00000000000000E-0001  A=0\n\n"
    "FRAME SECTION\nNAME=DAM MAT=CONC SH=R T=0.5,0.3\n\nFRAME\n1 J=1,2 SEC=DAM NSEG=1  ANG=0\n";

struct Case {
  const char* name;
  std::string model;     // written to <dir>/M.S2K; empty: no model file
  std::string argument;  // relative to the folder
  bool expected;
  const char* logText;   // expected in the log
};

TEST(AnlSapFile, ResultRule) {
  AnlSapFileFn anl = LoadExport();
  ASSERT_NE(anl, nullptr) << dlerror();
  const std::string good = std::string(kFrameModel) +
                           "LOAD\nNAME=TT  SW=1  CSYS=0\nTYPE=DISTRIBUTED SPAN\nADD=1 RD=0,1  UZ=-2.500,-2.500\n"
                           "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TT\nEND\n";
  const Case cases[] = {
      {"good model, upper-case extension, blanks around the path", good, "  M.S2K  ", true, "Output written to"},
      {"missing model", "", "M.S2K", false, "The model file"},
      {"unsupported block", std::string(kFrameModel) + "NLPROP\nNAME=S1 TYPE=DAMPER\nEND\n", "M.S2K", false,
       "NLPROP, line 22: the block NLPROP is not analysed by this engine"},
      {"blocks that do not change a static answer are passed over with a warning",
       std::string(kFrameModel) + "MASS\nADD=2 U1=1\nMODE\nTYPE=EIGEN N=3\nMASS\nADD=1 U1=1\n" +
           good.substr(std::string(kFrameModel).size()),
       "M.S2K", true, "Warning: MASS, line 22: passed over, it does not change a linear static analysis"},
      {"unsupported item", std::string(kFrameModel) + "LOAD\nNAME=TT SW=0 CSYS=0\nTYPE=FORCE\nADD=2 UZ=1 TEMP=5\nEND\n",
       "M.S2K", false, "LOAD, line 25: the item TEMP= is not analysed by this engine"},
      {"generated joints and frames, shell area loads, moment, projected and local loads",
       "SYSTEM\nDOF=UX,UY,UZ,RX,RY,RZ LENGTH=m FORCE=Ton\nJOINT\n1 X=0 Y=0 Z=0\n3 X=4 Y=0 Z=0 LGEN=1,3\n"
       "4 X=0 Y=3 Z=0\n6 X=4 Y=3 Z=0\nQGEN=1,3,1,4,6,3\n7 X=4 Y=0 Z=3\nRESTRAINT\nADD=1 DOF=U1,U2,U3,R1,R2,R3\n"
       "ADD=3 DOF=U1,U2,U3,R1,R2,R3\nADD=4 DOF=U3\nADD=6 DOF=U3\nLOCAL\nADD=7 ANG=30\n"
       "MATERIAL\nNAME=C IDES=C M=0 W=2.5\nT=0 E=2E6 U=0.2 A=0\nFRAME SECTION\nNAME=B MAT=C SH=R T=0.5,0.3\n"
       "SHELL SECTION\nNAME=S MAT=C TH=0.2\nFRAME\n1 J=1,2 SEC=B NSEG=2 LGEN=2\n3 J=3,7 SEC=B NSEG=2\n"
       "SHELL\n1 J=1,2,4,5 SEC=S\n2 J=2,3,5,6 SEC=S\nLOAD\nNAME=L SW=1 CSYS=0\nTYPE=FORCE\nADD=7 U1=1 R3=0.5\n"
       "TYPE=DISTRIBUTED SPAN\nADD=1 RD=0,1 R2=0.3 PZ=-1\nTYPE=CONCENTRATED SPAN\nADD=3 RD=0.5 R1=0.2\n"
       "TYPE=UNIFORM ELEM=SHELL\nADD=1 UZ=-0.5\nTYPE=PRESSURE ELEM=SHELL\nADD=2 FACE=6 P=0.4\nADD=2 FACE=2 P=1\n"
       "OUTPUT\nELEM=FRAME TYPE=FORCE LOAD=L\nELEM=SHELL TYPE=FORCE LOAD=L\nEND\n",
       "M.S2K", true, "Output written to"},
      {"failed solve: a mechanism",
       "SYSTEM\nDOF=UX,UZ,RY\nJOINT\n1 X=0 Y=0 Z=0\n2 X=4 Y=0 Z=0\nRESTRAINT\nADD=1 DOF=U3\n"
       "MATERIAL\nNAME=C IDES=C M=0 W=0\nT=0 E=2E6 U=0.2 A=0\nFRAME SECTION\nNAME=B MAT=C SH=R T=0.5,0.3\n"
       "FRAME\n1 J=1,2 SEC=B NSEG=1 ANG=0\nLOAD\nNAME=L SW=0 CSYS=0\nTYPE=FORCE\nADD=2 UZ=-1\nEND\n",
       "M.S2K", false, "Mechanism: joint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (!c.model.empty()) std::ofstream(dir.path / "M.S2K") << c.model;
    // An output and a log of an earlier run must not decide this one.
    std::ofstream(dir.path / "M.out") << "old output\n";
    std::ofstream(dir.path / "M.log") << (c.expected ? sap_out::kAnalysisIncomplete : sap_out::kAnalysisComplete) << "\n";
    std::string arg = c.argument;
    size_t lead = arg.find_first_not_of(' ');
    arg.insert(lead, (dir.path / "").string());
    EXPECT_EQ(anl(arg.c_str()), c.expected);
    std::string log = Slurp(dir.path / "M.log");
    EXPECT_NE(log.find(c.logText), std::string::npos) << log;
    EXPECT_NE(log.find(c.expected ? sap_out::kAnalysisComplete : sap_out::kAnalysisIncomplete), std::string::npos);
    if (!c.expected) {
      EXPECT_EQ(log.find(sap_out::kAnalysisComplete), std::string::npos);
      EXPECT_FALSE(fs::exists(dir.path / "M.out")) << "a failed run leaves no output";
    } else {
      EXPECT_NE(Slurp(dir.path / "M.out").find(sap_out::kFrameForcesBanner), std::string::npos);
    }
    // Nothing but the model, its output and its log is left in the folder.
    for (const auto& e : fs::directory_iterator(dir.path)) {
      std::string n = e.path().filename().string();
      EXPECT_TRUE(n == "M.S2K" || n == "M.out" || n == "M.log") << n;
    }
  }
  EXPECT_FALSE(anl(nullptr));
}

// A model saved as <name>.$2K is the one analysed, even beside another
// model of the same name with the .s2k extension.
TEST(AnlSapFile, AnalysesTheModelFileItIsGiven) {
  AnlSapFileFn anl = LoadExport();
  ASSERT_NE(anl, nullptr) << dlerror();
  TempDir dir;
  std::ofstream(dir.path / "M.$2K") << kFrameModel
                                    << "LOAD\nNAME=TT  SW=1  CSYS=0\nTYPE=DISTRIBUTED SPAN\nADD=1 RD=0,1  UZ=-2.5,-2.5\n"
                                       "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TT\nEND\n";
  std::ofstream(dir.path / "M.s2k") << kFrameModel << "NLPROP\nNAME=S1 TYPE=DAMPER\nEND\n";
  EXPECT_TRUE(anl((dir.path / "M.$2K").string().c_str()));
  const std::string log = Slurp(dir.path / "M.log");
  EXPECT_NE(log.find("Output written to"), std::string::npos) << log;
  EXPECT_EQ(log.find("NLPROP"), std::string::npos) << log;
}

// The log names the model file it analysed as the folder spells it, whether
// the path gave that name or the model was found beside it in another case.
TEST(AnlSapFile, TheLogNamesTheModelFileAsItIsSpelt) {
  AnlSapFileFn anl = LoadExport();
  ASSERT_NE(anl, nullptr) << dlerror();
  for (const char* argument : {"M.S2K", "M.$2K"}) {
    TempDir dir;
    std::ofstream(dir.path / "M.S2K") << kFrameModel
                                      << "LOAD\nNAME=TT  SW=1  CSYS=0\nTYPE=DISTRIBUTED SPAN\nADD=1 RD=0,1  UZ=-2.5,-2.5\n"
                                         "OUTPUT\nELEM=FRAME  TYPE=FORCE  LOAD=TT\nEND\n";
    EXPECT_TRUE(anl((dir.path / argument).string().c_str())) << argument;
    const std::string log = Slurp(dir.path / "M.log");
    EXPECT_NE(log.find("Analysis of " + (dir.path / "M.S2K").string() + " started "), std::string::npos) << log;
    EXPECT_EQ(log.find("M.s2k"), std::string::npos) << log;
  }
}

TEST(AnlSapFile, TwoCallsAtOnceOnDifferentModels) {
  AnlSapFileFn anl = LoadExport();
  ASSERT_NE(anl, nullptr) << dlerror();
  TempDir dir;
  const fs::path a = dir.path / "A.s2k", b = dir.path / "B.s2k";
  std::ofstream(a) << Block(12, 10);
  std::ofstream(b) << Block(14, 20);
  bool ra = false, rb = false;
  std::thread ta([&] { ra = anl(a.c_str()); });
  std::thread tb([&] { rb = anl(b.c_str()); });
  ta.join();
  tb.join();
  EXPECT_TRUE(ra) << Slurp(dir.path / "A.log");
  EXPECT_TRUE(rb) << Slurp(dir.path / "B.log");
  // Each output is its own model's: the same as a run alone.
  for (auto [path, text] : {std::pair{a, Block(12, 10)}, std::pair{b, Block(14, 20)}}) {
    std::string out = Slurp(fs::path(path).replace_extension(".out"));
    fs::path alone = dir.path / ("alone_" + path.filename().string());
    std::ofstream(alone) << text;
    ASSERT_TRUE(anl(alone.c_str()));
    std::string aloneOut = Slurp(fs::path(alone).replace_extension(".out"));
    // The same lines and words; numbers agree to rounding (a threaded dense
    // kernel may split its work differently while another call runs).
    std::istringstream x(out), y(aloneOut);
    std::string lx, ly;
    std::getline(x, lx);  // the title names the model file
    std::getline(y, ly);
    int lines = 0;
    while (std::getline(x, lx)) {
      ASSERT_TRUE(std::getline(y, ly));
      ++lines;
      std::istringstream wx(lx), wy(ly);
      std::string a, b;
      while (wx >> a) {
        ASSERT_TRUE(wy >> b);
        char* ea = nullptr;
        char* eb = nullptr;
        double va = std::strtod(a.c_str(), &ea), vb = std::strtod(b.c_str(), &eb);
        if (*ea == 0 && *eb == 0 && !a.empty()) {
          EXPECT_NEAR(va, vb, 1e-9 * std::max({1e-3, std::abs(va), std::abs(vb)})) << lx;
        } else {
          EXPECT_EQ(a, b);
        }
      }
    }
    EXPECT_FALSE(std::getline(y, ly));
    EXPECT_GT(lines, 100);
  }
}

}  // namespace
}  // namespace zeb::testing
