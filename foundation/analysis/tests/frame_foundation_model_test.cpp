// MONGDT.S2K: a portal frame standing on two footings, written from the
// model's own text file, analysed by our engine and read back, in T-m and in
// KN-mm.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <tuple>

#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "foundation/analysis/engine_output.h"
#include "foundation/analysis/foundation_model_files.h"
#include "foundation/analysis/tests/engine_test_util.h"
#include "foundation/analysis/tests/foundation_fixture.h"
#include "foundation/analysis/tests/portal_fixture.h"
#include "import/sap2000_text_model.h"

namespace zeb {
namespace {

using namespace foundationtest;

// Footings 1.6 x 1.6 x 0.6 (250#) under joints 1 and 3, built for the run
// with the frame: nodes and cap solids, 2000 T/m under every base node;
// each with a column block, 0.3 x 0.3 unless given.
// `depth` (m) below the support: 1.5 unless given.
void AddFootings(Model& model, FoundationRun& run, const Kcotmong& block, float depth = 1.5f) {
  run.WithFrame = true;
  run.NextNodeNumber = 4;  // the model's largest joint
  model.Foundations.assign(1, KMong{});
  for (std::int32_t joint : {1, 3}) {
    KMong f = Cap(1.6f, 1.6f, 0.6f);
    f.Depth = depth;
    f.Joint = joint;
    f.ConcreteGrade = 3;
    f.FoundationKind = kFoundationPad;
    f.Piles.clear();
    f.ColumnBlocks.push_back(block);
    run.MeshSpacing = f.PlanSizeX / 4;
    PhatSinhLuoiX(f, run);
    run.MeshSpacing = f.PlanSizeY / 4;
    PhatSinhLuoiY(f, run);
    run.MeshSpacing = f.FootingHeight / 2;
    PhatSinhLuoiZ(f, run);
    GenerateFoundationNodes(model, f, run);
    GenerateCapSolids(f, run);
    CompactFoundationNodes(f);
    f.BaseSprings.assign(1, KDKbien{});
    for (std::size_t n = 1; n < f.NodeLayers[1].LayerNodes.size(); ++n) {
      KDKbien row;
      row.Kind = 1;
      row.Node = f.NodeLayers[1].LayerNodes[n].Number;
      row.Dof[2] = 2000;
      f.BaseSprings.push_back(row);
    }
    model.Foundations.push_back(std::move(f));
  }
}

struct Portal {
  TempFolder dir;
  Model model;
  FoundationRun run;
};

// The portal opened as the program opens it, with its footings.
void OpenPortal(Portal& p, const char* length, const char* force, double lf, double ff,
                const Kcotmong& block = Block(0, 0, 0.3f, 0.3f, 0), float depth = 1.5f) {
  const fs::path path = p.dir.Write("FRAMES.S2K", PortalText(length, force, lf, ff));
  p.model.ModelPath = path.string();
  p.model.WorkingDir = p.dir.path().string();
  ReadSap2000TextChain(p.model, p.model.ModelPath);
  ASSERT_TRUE(p.model.ReaderOk);
  ASSERT_EQ(p.model.NodeCount(), 4u);
  AddFootings(p.model, p.run, block, depth);
}

EngineeringTables Tables() {
  EngineeringTables t;
  t.ConcreteTable5574[3].Eb = 265000;
  return t;
}

std::vector<std::string> BlockLines(const std::vector<std::string>& lines, const std::string& keyword) {
  std::vector<std::string> block;
  auto it = std::find(lines.begin(), lines.end(), keyword);
  if (it == lines.end()) return block;
  for (++it; it != lines.end(); ++it) {
    const std::string t = TrimmedUpper(*it);
    if (!t.empty() && t.find('=') == std::string::npos && !(t[0] >= '0' && t[0] <= '9')) break;
    block.push_back(*it);
  }
  return block;
}

// The footings 0.6 high stand 1.5 deep (their tops 0.9 below the support,
// where the column's stub joins them) and 0.6 deep (their tops at it).
TEST(FrameFoundationModel, PortalOnTwoFootingsByHand) {
  for (const bool level : {false, true}) {
  SCOPED_TRACE(level ? "0.6 deep" : "1.5 deep");
  Portal p;
  OpenPortal(p, "M", "TON", 1, 1, Block(0, 0, 0.3f, 0.3f, 0), level ? 0.6f : 1.5f);
  EngineUnits units{9, 9};
  ScopedNoticeRecorder notices;
  ASSERT_TRUE(WriteFrameFoundationModel(p.model, units, Tables()));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_EQ(units.Length, kLengthM);
  EXPECT_EQ(units.Force, kForceT);
  const std::vector<std::string> lines = FileLines(FrameFoundationModelPath(p.model));

  // The joints: the model's four, then the footings' nodes. 0.6 deep, each
  // footing top at its joint's level (Z 0) without the support joints 1
  // and 3, its base 0.6 below (0.6f as a single); 1.5 deep, its base 1.5
  // below the joint and its top, every node of it, 1.5 - 0.6f below.
  const std::string top = level ? "   Z=0" : "   Z=-0.899999976158142";
  const std::string base = level ? "   Z=-0.600000023841858" : "   Z=-1.5";
  const std::vector<std::string> joints = BlockLines(lines, "JOINT");
  ASSERT_GT(joints.size(), 5u);
  EXPECT_EQ(joints[0], "1  X=0  Y=0  Z=0");
  int ones = 0, threes = 0, tops = 0, bases = 0;
  for (const std::string& j : joints) {
    ones += j.rfind("1 ", 0) == 0;
    threes += j.rfind("3 ", 0) == 0;
    tops += j.ends_with(top);
    bases += j.ends_with(base);
  }
  EXPECT_EQ(ones, 1);
  EXPECT_EQ(threes, 1);
  const KMong& f1 = p.model.Foundations[1];
  const std::size_t per_layer = f1.MeshXCount() * f1.MeshYCount();
  EXPECT_EQ(tops, int(2 * (level ? per_layer - 1 : per_layer)));  // the support joint is not repeated
  EXPECT_EQ(bases, int(2 * per_layer));
  // The second footing's corner at (+0.8, +0.8) of joint 3 (4, 0, 0).
  EXPECT_NE(std::find_if(joints.begin(), joints.end(),
                         [&](const std::string& j) { return j.ends_with("   X=4.80000001192093   Y=0.800000011920929" + top); }),
            joints.end());

  // The model's own restraints are gone: only the base nodes are held in
  // plan and rotation, and stand on their springs.
  const std::vector<std::string> restraints = BlockLines(lines, "RESTRAINT");
  ASSERT_EQ(restraints.size(), 2 * per_layer);
  EXPECT_EQ(restraints[0], "ADD=" + std::to_string(f1.BaseSprings[1].Node) + "  DOF=UX,UY,RX,RY,RZ");
  const std::vector<std::string> springs = BlockLines(lines, "SPRING");
  ASSERT_EQ(springs.size(), 2 * per_layer);
  EXPECT_EQ(springs[0], "ADD=" + std::to_string(f1.BaseSprings[1].Node) + "  U3=2000");

  // PATTERN, its first line with its leading blanks, the model's material,
  // then the caps' concrete with its mass and no weight (the caps weigh
  // with their fill in a case of their own, below).
  const auto pattern = std::find(lines.begin(), lines.end(), "PATTERN");
  ASSERT_NE(pattern, lines.end());
  EXPECT_EQ(*(pattern + 1), "   NAME=DEFAULT");
  const std::vector<std::string> materials = BlockLines(lines, "MATERIAL");
  const std::vector<std::string> want_materials = {
      "NAME=CONC  IDES=C  M=0  W=2.5",          "T=0  E=2650000  U=0.2  A=0",
      "",                                       "NAME=BTDAI1   IDES=C   M=0.25    W=0",
      "T=0  E=2650000  U=0.2  A=.0000117",     "NAME=BTDAI2   IDES=C   M=0.25    W=0",
      "T=0  E=2650000  U=0.2  A=.0000117"};
  EXPECT_EQ(materials, want_materials);

  // One link section per footing (the 0.3 x 0.3 block, single-precision)
  // and four links each from the column's axis on the footing's top, after
  // the model's frames: the support joint itself 0.6 deep; 1.5 deep, the
  // top's own node at (0, 0), joined to the support by a stub first.
  const std::vector<std::string> sections = BlockLines(lines, "FRAME SECTION");
  EXPECT_EQ(sections[0], "NAME=LKMONG1  MAT=BTDAI1  SH=R  T=0.300000011920929,0.300000011920929");
  EXPECT_EQ(sections[1], "NAME=LKMONG2  MAT=BTDAI2  SH=R  T=0.300000011920929,0.300000011920929");
  const std::vector<std::string> frames = BlockLines(lines, "FRAME");
  const std::size_t each = level ? 4 : 5;
  // The model's three, its empty line, the links.
  ASSERT_EQ(frames.size(), 3u + 1u + 2 * each);
  for (std::size_t k = 0; k < 2 * each; ++k) {
    const KMong& f = p.model.Foundations[1 + k / each];
    const std::string support = k < each ? "1" : "3";
    std::string axis = support;
    for (const MeshNode& n : f.NodeLayers.back().LayerNodes)
      if (n.Number != 0 && std::fabs(n.X) < 1e-6 && std::fabs(n.Y) < 1e-6) axis = std::to_string(n.Number);
    EXPECT_EQ(axis == support, level);
    const std::string& link = frames[4 + k];
    const bool stub = !level && k % each == 0;
    EXPECT_EQ(link.rfind(std::to_string(4 + k) + "  J=" + (stub ? support + "," + axis : axis + ","), 0), 0u) << link;
    EXPECT_TRUE(link.ends_with(k < each ? "  SEC=LKMONG1" : "  SEC=LKMONG2")) << link;
  }

  // The caps' solids in BTDAIi; the output asks for what the readers read,
  // every kept case in the order of the kept list, and nothing else.
  const std::vector<std::string> solids = BlockLines(lines, "SOLID");
  EXPECT_EQ(solids.size(), 2 * (f1.MeshXCount() - 1) * (f1.MeshYCount() - 1) * (f1.MeshZCount() - 1));
  EXPECT_TRUE(solids.front().ends_with("   MAT=BTDAI1 I=Y"));
  EXPECT_TRUE(solids.back().ends_with("   MAT=BTDAI2 I=Y"));
  // The LOAD block ends with the footings' weight with their fill: 1.6 x
  // 1.6 x 1.5 m at 2 T/m3 = 7.68 T each (0.6 deep: 1.6 x 1.6 x 0.6 x 2 =
  // 3.072 T), down on their top nodes.
  const std::vector<std::string> loads = BlockLines(lines, "LOAD");
  const auto weight = std::find(loads.begin(), loads.end(), "NAME=TLDAIDAT  SW=0  CSYS=0");
  ASSERT_NE(weight, loads.end());
  EXPECT_EQ(*(weight + 1), "TYPE=FORCE");
  // Then the footings' concrete alone on the same nodes: 1.6 x 1.6 x 0.6 m
  // at 2.5 T/m3 = 3.84 T each.
  const auto concrete = std::find(loads.begin(), loads.end(), "NAME=TLBTDAI  SW=0  CSYS=0");
  ASSERT_NE(concrete, loads.end());
  ASSERT_GT(concrete, weight);
  EXPECT_EQ(*(concrete + 1), "TYPE=FORCE");
  for (const auto& [from, to, want] : {std::tuple{weight, concrete, 2 * (level ? 3.072 : 7.68)}, {concrete, loads.end(), 2 * 3.84}}) {
    double down = 0;
    int loaded = 0;
    for (auto it = from + 2; it != to; ++it) {
      ASSERT_EQ(it->rfind("ADD=", 0), 0u) << *it;
      down -= std::stod(std::string(WordAfterKey("UZ=", *it)));
      ++loaded;
    }
    EXPECT_NEAR(down, want, 1e-5);  // the sizes are singles
    EXPECT_EQ(loaded, int(2 * per_layer));  // every top node, the support joints with them
  }
  const std::vector<std::string> output = BlockLines(lines, "OUTPUT");
  const std::vector<std::string> want_output = {
      "ELEM=JOINT  TYPE=DISP  LOAD=DEAD", "ELEM=JOINT  TYPE=DISP  LOAD=LIVE", "ELEM=JOINT  TYPE=DISP  COMB=C1",
      "ELEM=JOINT  TYPE=REAC  LOAD=DEAD", "ELEM=JOINT  TYPE=REAC  LOAD=LIVE", "ELEM=JOINT  TYPE=REAC  COMB=C1",
      "ELEM=JOINT  TYPE=DISP  LOAD=TLDAIDAT", "ELEM=JOINT  TYPE=REAC  LOAD=TLDAIDAT",
      "ELEM=JOINT  TYPE=DISP  LOAD=TLBTDAI",  "ELEM=JOINT  TYPE=REAC  LOAD=TLBTDAI"};
  EXPECT_EQ(output, want_output);
  EXPECT_EQ(lines.back(), "END");
  }
}

// What the readers stored after one engine run of MONGDT.
struct Stored {
  std::vector<Kpls> springs, displacements;
};

Stored RunPortal(const char* length, const char* force, double lf, double ff) {
  Portal p;
  OpenPortal(p, length, force, lf, ff);
  EngineUnits units;
  EXPECT_TRUE(WriteFrameFoundationModel(p.model, units, Tables()));
  const fs::path path = FrameFoundationModelPath(p.model);
  ExpectCleanEngineRun(path);
  const fs::path out = StripExtension(path).string() + ".out";
  const int cases = p.model.LoadCaseCount, combos = p.model.CombinationCount;
  EXPECT_EQ(cases, 2);
  EXPECT_EQ(combos, 2);
  // The weight of the footings is printed as a third case, after the
  // model's two: read as one more load case.
  EXPECT_TRUE(ReadSpringForces(p.model, out, cases + 1, combos, false, units));
  EXPECT_TRUE(ReadJointDisplacements(p.model, out, cases + 1, combos, false, units));
  return {p.model.ReactionLists[0], p.model.ReactionLists[1]};
}

// A 30 x 40 column turned by 90 degrees: its depth 0.40 lies along its local
// axis 2, now along Y, so its block is 0.30 along X and 0.40 along Y. The
// link section is that plan (X first, as at angle 0), and the links reach the
// cap-top nodes in the middle of its faces, (+-0.15, 0) and (0, +-0.20); they
// reached (+-0.20, 0) and (0, +-0.15), the block laid as at angle 0.
TEST(FrameFoundationModel, LinksReachTheFacesOfATurnedColumn) {
  Portal p;
  Kcotmong block = Block(0, 0, 0.40f, 0.30f, 0);
  block.BlockRotation = 90;
  OpenPortal(p, "M", "TON", 1, 1, block);
  EngineUnits units;
  ASSERT_TRUE(WriteFrameFoundationModel(p.model, units, Tables()));
  const std::vector<std::string> lines = FileLines(FrameFoundationModelPath(p.model));
  const std::vector<std::string> sections = BlockLines(lines, "FRAME SECTION");
  EXPECT_EQ(sections[0], "NAME=LKMONG1  MAT=BTDAI1  SH=R  T=0.300000011920929,0.400000005960464");
  const KMong& f = p.model.Foundations[1];
  std::vector<std::pair<double, double>> ends;
  for (const std::string& link : BlockLines(lines, "FRAME")) {
    // The stub from the support joint 1 to the top's node on the axis.
    if (!link.ends_with("SEC=LKMONG1") || link.find("  J=1,") != std::string::npos) continue;
    const std::size_t comma = link.find(',');
    const std::int32_t node = std::stoi(link.substr(comma + 1));
    for (std::size_t n = 1; n < f.NodeLayers.back().LayerNodes.size(); ++n)
      if (f.NodeLayers.back().LayerNodes[n].Number == node)
        ends.push_back({std::round(f.NodeLayers.back().LayerNodes[n].X * 1000) / 1000,
                        std::round(f.NodeLayers.back().LayerNodes[n].Y * 1000) / 1000});
  }
  std::sort(ends.begin(), ends.end());
  const std::vector<std::pair<double, double>> want = {{-0.15, 0}, {0, -0.2}, {0, 0.2}, {0.15, 0}};
  EXPECT_EQ(ends, want);
}

TEST(FrameFoundationModel, TonMetreAndKilonewtonMillimetreStoreTheSame) {
  const Stored tm = RunPortal("M", "TON", 1, 1);
  const Stored kn = RunPortal("MM", "KN", 1000, 9.80665);
  ASSERT_GT(tm.springs.size(), 2u);
  ASSERT_EQ(kn.springs.size(), tm.springs.size());
  ASSERT_EQ(kn.displacements.size(), tm.displacements.size());
  auto same = [](const std::vector<Kpls>& a, const std::vector<Kpls>& b, const char* what) {
    for (std::size_t e = 1; e < a.size(); ++e) {
      ASSERT_EQ(a[e].Key, b[e].Key);
      ASSERT_EQ(a[e].Rows.size(), 6u);
      for (std::size_t r = 1; r <= 5; ++r)
        for (int k = 0; k < 6; ++k)
          EXPECT_NEAR(a[e].Rows[r][k], b[e].Rows[r][k], 1e-6 * std::max(1.0f, std::abs(a[e].Rows[r][k])))
              << what << " joint " << a[e].Key << " case " << r << " value " << k;
    }
  };
  same(tm.springs, kn.springs, "spring");
  same(tm.displacements, kn.displacements, "displacement");
  // Equilibrium in T: the springs carry the joint loads and the weights.
  // DEAD: 20 T on the frame, the frame's own weight 2.5 (2 x 3 x 0.09 +
  // 4 x 0.125) = 2.6 T (the footings' concrete and the links weigh nothing
  // there); LIVE: 10 T, no weight; the footings' case: 2 x 1.6 x 1.6 x 1.5 x
  // 2 = 15.36 T.
  double dead = 0, live = 0, footings = 0;
  for (std::size_t e = 1; e < tm.springs.size(); ++e) {
    dead += tm.springs[e].Rows[1][2];
    live += tm.springs[e].Rows[2][2];
    footings += tm.springs[e].Rows[3][2];
  }
  EXPECT_NEAR(dead, 20 + 2.6, 1e-4);
  EXPECT_NEAR(live, 10, 1e-4);
  EXPECT_NEAR(footings, 2 * 1.6 * 1.6 * 1.5 * 2, 1e-4);
}

TEST(FrameFoundationModel, ModelsItCannotCopyAreRefused) {
  struct Case {
    const char* what;
    std::string from, to;  // replaced in the portal's text
    std::string notice;     // after "Tệp tin <path>"
  } cases[] = {
      {"no PATTERN", "PATTERN\r\n", "",
       " thiếu dòng từ khoá PATTERN (sau RESTRAINT): chưa lập được sơ đồ tính móng cùng kết cấu."},
      {"no RESTRAINT", "RESTRAINT\r\n", "",
       " thiếu dòng từ khoá RESTRAINT (sau đầu tệp): chưa lập được sơ đồ tính móng cùng kết cấu."},
      {"keyword in lower case", "FRAME SECTION\r\n", "frame section\r\n",
       " thiếu dòng từ khoá FRAME SECTION (sau MATERIAL): chưa lập được sơ đồ tính móng cùng kết cấu."},
      {"keyword with other text", "\r\nLOAD\r\n", "\r\nLOAD CASES\r\n",
       " thiếu dòng từ khoá LOAD (sau FRAME SECTION): chưa lập được sơ đồ tính móng cùng kết cấu."},
      {"unknown length unit", "LENGTH=M ", "LENGTH=FT ",
       ": chương trình chưa tính được với đơn vị chiều dài FT của mô hình."},
  };
  for (const Case& c : cases) {
    Portal p;
    OpenPortal(p, "M", "TON", 1, 1);
    std::string text = PortalText("M", "TON", 1, 1);
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    p.dir.Write("FRAMES.S2K", text);
    EngineUnits units;
    ScopedNoticeRecorder notices;
    EXPECT_FALSE(WriteFrameFoundationModel(p.model, units, Tables())) << c.what;
    ASSERT_EQ(notices.notices.size(), 1u) << c.what;
    EXPECT_EQ(notices.notices[0], "Tệp tin " + p.model.ModelPath + c.notice) << c.what;
    EXPECT_FALSE(fs::exists(FrameFoundationModelPath(p.model))) << c.what;
  }
}

TEST(FrameFoundationModel, BlanksAroundKeywordsDoNotMatter) {
  Portal p;
  OpenPortal(p, "M", "TON", 1, 1);
  std::string text = PortalText("M", "TON", 1, 1);
  text.replace(text.find("PATTERN\r\n"), 9, "  PATTERN   \r\n");
  p.dir.Write("FRAMES.S2K", text);
  EngineUnits units;
  ASSERT_TRUE(WriteFrameFoundationModel(p.model, units, Tables()));
  const std::vector<std::string> lines = FileLines(FrameFoundationModelPath(p.model));
  const auto pattern = std::find(lines.begin(), lines.end(), "PATTERN");
  ASSERT_NE(pattern, lines.end());
  EXPECT_EQ(*(pattern + 1), "   NAME=DEFAULT");
}

TEST(FrameFoundationModel, FootingWithoutConcreteStopsNamingItsJoint) {
  Portal p;
  OpenPortal(p, "M", "TON", 1, 1);
  p.model.Foundations[2].ConcreteGrade = 0;
  EngineUnits units;
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(WriteFrameFoundationModel(p.model, units, Tables()));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0],
            "Móng tại nút 3 chưa có mác bê tông: vật liệu BTDAI2 của đài móng không xác định được, chưa lập "
            "được sơ đồ tính.");
  EXPECT_FALSE(fs::exists(FrameFoundationModelPath(p.model)));
}

TEST(FrameFoundationModel, TableModelsOfLaterVersionsAreRefused) {
  const fs::path real = readertest::RealData("sap2000_v8plus/Example 1-004.s2k");
  if (real.empty()) GTEST_SKIP() << "no real data";
  TempFolder dir;
  Model model;
  model.ModelPath = real.string();
  model.WorkingDir = dir.path().string();
  EngineUnits units;
  ScopedNoticeRecorder notices;
  EXPECT_FALSE(WriteFrameFoundationModel(model, units, Tables()));
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0], "Tệp tin " + real.string() +
                                    " không phải mô hình văn bản SAP2000 7.42: chưa lập được sơ đồ tính móng cùng "
                                    "kết cấu.");
  EXPECT_FALSE(fs::exists(dir.path() / "RUN"));
}

// A 2,000-joint frame: a 5 x 4 grid of columns 6 m apart, 100 levels 3 m
// apart, beams both ways at every level above the ground, on 20 pile caps
// (2 x 2 x 1, meshed 6 x 6 x 4 as the run's defaults).
std::string TallFrameText() {
  std::string t;
  auto line = [&](const std::string& s) { t += s + "\r\n"; };
  constexpr int kNx = 5, kNy = 4, kLevels = 100;
  auto joint = [](int i, int j, int k) { return 1 + i + kNx * (j + kNy * k); };
  line("SYSTEM");
  line("DOF=UX,UY,UZ,RX,RY,RZ  LENGTH=M  FORCE=TON  PAGE=SECTIONS");
  line("JOINT");
  for (int k = 0; k < kLevels; ++k)
    for (int j = 0; j < kNy; ++j)
      for (int i = 0; i < kNx; ++i)
        line(std::to_string(joint(i, j, k)) + "  X=" + N(6.0 * i) + "  Y=" + N(6.0 * j) + "  Z=" + N(3.0 * k));
  line("RESTRAINT");
  for (int n = 1; n <= kNx * kNy; ++n) line("ADD=" + std::to_string(n) + "  DOF=U1,U2,U3,R1,R2,R3");
  line("PATTERN");
  line("NAME=DEFAULT");
  line("MATERIAL");
  line("NAME=CONC  IDES=C  M=0  W=0");
  line("T=0  E=2650000  U=0.2  A=0");
  line("FRAME SECTION");
  line("NAME=COT  MAT=CONC  SH=R  T=0.6,0.6");
  line("NAME=DAM  MAT=CONC  SH=R  T=0.6,0.3");
  line("FRAME");
  int e = 0;
  auto frame = [&](int a, int b, const char* sec) {
    line(std::to_string(++e) + "  J=" + std::to_string(a) + "," + std::to_string(b) + "  SEC=" + sec);
  };
  for (int k = 1; k < kLevels; ++k)
    for (int j = 0; j < kNy; ++j)
      for (int i = 0; i < kNx; ++i) {
        frame(joint(i, j, k - 1), joint(i, j, k), "COT");
        if (i > 0) frame(joint(i - 1, j, k), joint(i, j, k), "DAM");
        if (j > 0) frame(joint(i, j - 1, k), joint(i, j, k), "DAM");
      }
  line("LOAD");
  line("NAME=WIND  SW=0  CSYS=0");
  line("TYPE=FORCE");
  for (int j = 0; j < kNy; ++j)
    for (int i = 0; i < kNx; ++i) line("ADD=" + std::to_string(joint(i, j, kLevels - 1)) + "  UX=2  UZ=-50");
  line("OUTPUT");
  line("ELEM=FRAME  TYPE=FORCE  LOAD=WIND");
  line("END");
  return t;
}

TEST(FrameFoundationModel, TwoThousandJointFrameOnTwentyCapsRuns) {
  TempFolder dir;
  Model model;
  model.ModelPath = dir.Write("TALL.S2K", TallFrameText()).string();
  model.WorkingDir = dir.path().string();
  ReadSap2000TextChain(model, model.ModelPath);
  ASSERT_TRUE(model.ReaderOk);
  ASSERT_EQ(model.NodeCount(), 2000u);
  FoundationRun run;
  run.WithFrame = true;
  run.NextNodeNumber = 2000;
  model.Foundations.assign(1, KMong{});
  for (std::int32_t joint = 1; joint <= 20; ++joint) {
    KMong f = Cap(2, 2, 1);
    f.Joint = joint;
    f.ConcreteGrade = 3;
    f.FoundationKind = kFoundationPileCap;
    f.ColumnBlocks.push_back(Block(0, 0, 0.6f, 0.6f, 0));
    for (float x : {-0.6f, 0.6f})
      for (float y : {-0.6f, 0.6f}) {
        PileRow pile;
        pile.X = x;
        pile.Y = y;
        f.Piles.push_back(pile);
      }
    run.MeshSpacing = f.PlanSizeX / 6;
    PhatSinhLuoiX(f, run);
    run.MeshSpacing = f.PlanSizeY / 6;
    PhatSinhLuoiY(f, run);
    run.MeshSpacing = f.FootingHeight / 4;
    PhatSinhLuoiZ(f, run);
    GenerateFoundationNodes(model, f, run);
    GenerateCapSolids(f, run);
    CompactFoundationNodes(f);
    f.BaseSprings.assign(1, KDKbien{});
    for (std::size_t n = 1; n < f.NodeLayers[1].LayerNodes.size(); ++n) {
      KDKbien row;
      row.Kind = 1;
      row.Node = f.NodeLayers[1].LayerNodes[n].Number;
      row.Dof[2] = 3000;
      f.BaseSprings.push_back(row);
    }
    model.Foundations.push_back(std::move(f));
  }
  EngineUnits units;
  ASSERT_TRUE(WriteFrameFoundationModel(model, units, Tables()));
  const fs::path path = FrameFoundationModelPath(model);
  const auto start = std::chrono::steady_clock::now();
  ExpectCleanEngineRun(path);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(ReadSpringForces(model, StripExtension(path).string() + ".out", 1, 0, false, units));
  // The springs carry the 20 x 50 T (no weight in this model).
  double sum = 0;
  for (std::size_t e = 1; e < model.ReactionLists[0].size(); ++e) sum += model.ReactionLists[0][e].Rows[1][2];
  EXPECT_NEAR(sum, 1000, 1e-3);
  std::size_t joints = 0, solids = 0;
  for (const std::string& l : FileLines(path)) {
    joints += l.find("   X=") != std::string::npos || l.find("  X=") != std::string::npos;
    solids += l.find("MAT=BTDAI") != std::string::npos && l.find("   J=") != std::string::npos;
  }
  std::string timing;
  for (const std::string& l : FileLines(StripExtension(path).string() + ".log"))
    if (l.rfind("Analysis ", 0) == 0 && l.find(" ms") != std::string::npos) timing = l;
  std::cout << "MONGDT: " << joints << " joints, " << solids << " solids, engine call " << seconds << " s (" << timing
            << ")\n";
  RecordProperty("joints", int(joints));
  RecordProperty("solids", int(solids));
}

}  // namespace
}  // namespace zeb
