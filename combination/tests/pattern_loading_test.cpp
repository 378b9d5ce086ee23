// Alternative positions of a variable load, each typed as a load case of one
// type, combined on the forces our own engine gives for a continuous beam
// that the test writes as a SAP2000 text model; the moments are worked by the
// three-moment equation.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "combination/tests/engine_fixture.h"

namespace zeb {
namespace {

using namespace enginefixture;
using readertest::TempFolder;

// Three spans of 6 m, dead load 10 T/m everywhere, typed span by span as
// three load cases of "Tĩnh tải" (the only way a span's dead load can be
// relieved), live load 10 T/m in two checkerboard patterns (spans 1 and 3;
// span 2), both typed "Hoạt tải 1". By the three-moment equation dead load
// gives MB = MC = -36, each pattern MB = MC = -18. At the middle of span 2:
// dead 45 - 36 = 9, pattern 2 45 - 18 = 27, pattern 1 -18. At 2.4 m into
// span 1 (the simple span's 10 x 2.4 x 3.6 / 2 = 43.2 and 0.4 of MB): dead
// 43.2 - 14.4 = 28.8, pattern 1 43.2 - 7.2 = 36, pattern 2 -7.2. Worked for
// every station by BeamMoment.
// Code 1 (dead 1.1, live 1.2, the dead load always whole, at 0.9 with a
// live load where less of it is worse): the pattern that
// loads span 2 gives 1.1 x 9 + 1.2 x 27 = 42.3 at its middle, where both
// patterns added give 1.1 x 9 + 1.2 x (27 - 18) = 20.7; at 2.4 m into span 1
// the pattern of spans 1 and 3 gives 74.88 where all spans loaded give 66.24.
// Code 2 (BS 8110: loaded spans 1.4 Gk + 1.6 Qk, the others 1.0 Gk): span 2
// loaded with 1.4 x 10 + 1.6 x 10 = 30, spans 1 and 3 with 10: the middle
// of span 2 takes 30 / 10 x 45 - 30 / 10 x 18 = 81 from span 2 (MB = -54)
// and -18 from spans 1 and 3, 63.0 (55.8 while the dead load went at 1.4
// everywhere); at 2.4 m into span 1 spans 1 and 3 at 30 and span 2 at 10:
// MB = -(30 + 10) x 36 / 4 / 5 = -72, 30 x 2.4 x 3.6 / 2 - 0.4 x 72 =
// 129.6 - 28.8 = 100.8 (97.92). The envelope holds the worst of every
// arrangement: each pattern or both, and under code 2 each span's dead load
// at 1.4 or 1.0.
TEST(PatternLoading, EachPatternOfOneTypeGivesItsSpanItsLargestMoment) {
  const SpanLoads dead = {10, 10, 10}, pattern1 = {10, 0, 10}, pattern2 = {0, 10, 0};
  struct Code {
    int code;
    const char* deadFactors;
    const char* liveFactors;
    double d, l;
    // Where the dead load relieves the value: BS 8110 1.0 span by span,
    // TCVN 0.9 on the whole dead load with a live load.
    double favourableDead;
    double middleOfSpan2, span1At24;
  };
  const Code codes[] = {
      {1, "1.10,1.10,1.10,1.10", "1.20,1.20,1.20,1.20", 1.1, 1.2, 0.9, 42.3, 74.88},
      {2, "1.40,1.20,1.40,1.20", "1.60,1.20,1.40,1.20", 1.4, 1.6, 1.0, 63.0, 100.8},
  };
  for (const Code& c : codes) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    TempFolder folder;
    Combined run;
    const std::string deadRow = std::string(" HSTH=") + c.deadFactors + "\r\n";
    OpenAndCombine(folder,
                   BeamModel({{"TINH1", {10, 0, 0}},
                              {"TINH2", {0, 10, 0}},
                              {"TINH3", {0, 0, 10}},
                              {"HOAT1", pattern1},
                              {"HOAT2", pattern2}}),
                   "TOHOP " + std::to_string(c.code) + "\r\nKTH=1  TAOGION=0\r\n    1=TT" + deadRow + "    2=TT" +
                       deadRow + "    3=TT" + deadRow + "    4=HT1 HSTH=" + c.liveFactors + "\r\n    5=HT1 HSTH=" +
                       c.liveFactors + "\r\nKETTHUC\r\n",
                   run);
    ASSERT_TRUE(run.ok);
    // The envelope by hand: every arrangement of the two patterns.
    const auto worst = [&](int span, double x, bool largest) {
      double best = largest ? -1e300 : 1e300;
      for (int relieved = 0; relieved < 8; ++relieved) {  // the spans whose dead load takes its relief
        for (int subset = 0; subset < 4; ++subset) {
          // TCVN relieves the dead load as a whole (in a group with the
          // live load, where the patterns relieve too: 0.9 dead alone).
          if (c.code == 1 && relieved != 0 && relieved != 7) continue;
          SpanLoads w{};
          for (std::size_t s = 0; s < 3; ++s)
            w[s] = (((relieved >> s) & 1) ? c.favourableDead : c.d) * dead[s] +
                   ((subset & 1) ? c.l * pattern1[s] : 0) + ((subset & 2) ? c.l * pattern2[s] : 0);
          const double m = BeamMoment(w, span, x);
          best = largest ? std::max(best, m) : std::min(best, m);
        }
      }
      return best;
    };
    EXPECT_NEAR(worst(2, 3.0, true), c.middleOfSpan2, 1e-9);
    EXPECT_NEAR(worst(1, 2.4, true), c.span1At24, 1e-9);
    // The extremes handed to member design and the names the report gives
    // them: the dead load (load cases 1 to 3) with pattern 2 (load case 5)
    // at the middle of span 2, with pattern 1 (load case 4) at 2.4 m into
    // span 1.
    const std::size_t largestM33 = 2 * kM33 + 1;
    ASSERT_GE(run.model.Elements[2].CombinedForces.size(), 7u);
    EXPECT_NEAR(run.model.Elements[2].CombinedForces[6][largestM33][kM33], c.middleOfSpan2, 2e-3);
    EXPECT_NEAR(run.model.Elements[1].CombinedForces[5][largestM33][kM33], c.span1At24, 2e-3);
    EXPECT_EQ(ReportMoment(run.barReport, 2, 6, true).group, "1,2,3,5");
    EXPECT_EQ(ReportMoment(run.barReport, 1, 5, true).group, "1,2,3,4");
    EXPECT_EQ(ReportMoment(run.barReport, 3, 7, true).group, "1,2,3,4");
    // Every station of every span, both extremes, in the report.
    for (int e = 1; e <= 3; ++e) {
      for (int s = 1; s <= 11; ++s) {
        const double x = 0.6 * (s - 1);
        for (bool largest : {true, false}) {
          const ReportRow row = ReportMoment(run.barReport, e, s, largest);
          EXPECT_NEAR(row.moment, worst(e, x, largest), 2e-3)
              << "element " << e << " station " << s << (largest ? " largest" : " smallest") << " " << row.group;
        }
      }
    }
  }
}


// Every single variable type given to 2, 3 and 4 load cases of mixed signs,
// under codes 1 and 2, with and without reversed wind. Load case 1 is dead
// load, 2 a crane's vertical pressure (typed only where braking needs it),
// 3 to 6 the cases of the type. The envelope of every bar station, shell
// corner and support is held to the worst of the arrangements the rules
// give, worked here for each subset of the type's cases (none, some, all):
//   code 1 (TCVN 2737-95, factor 1 with one short-term load, factor 2 with
//     several): dead 1.1 alone; dead 1.1 + the type at its factor 1 (and,
//     reversed wind, at minus it); braking: dead 1.1 + crane 1.2 alone and
//     dead 1.05 + crane 0.9 + braking 0.9; each group with a short-term
//     load once more with the dead load at 0.9 (where less of it is worse);
//   code 2 (BS 8110): the same with dead 1.4, imposed 1.6 and wind 1.4, and
//     every group of dead with imposed load or with wind once more with the
//     dead load at 1.0; braking stays at the imposed factors (1.4, 1.6, 1.6).
// "Gió phương X-" and "Gió phương Y-" with reversed wind take part in
// nothing (the reversed "+" stands for them): dead load alone.
TEST(PatternLoading, SweepEveryVariableTypeOverItsSubsetsThroughBarShellAndReactionReports) {
  const std::vector<LoadCaseOfModel> cases = {
      {"TINH", {10, 10, 10}, 4}, {"CAU", {0, 5, 0}, 1},  {"V1", {8, 0, 0}, 3},
      {"V2", {0, -6, 0}, -2},    {"V3", {0, 3, 5}, 1.5}, {"V4", {-4, 0, 7}, -2.5},
  };
  TempFolder folder;  // the engine runs once; each arrangement reopens the model
  const std::string modelText = BeamModel(cases, true);
  struct Type {
    int code;
    const char* keyword;
    enum Kind { kLive, kWind, kWindOpposite, kCrane, kBraking } kind;
  };
  const Type types[] = {
      {2, "HT1", Type::kLive},         {3, "HT2", Type::kLive},        {4, "GX1", Type::kWind},
      {5, "GX2", Type::kWindOpposite}, {6, "GY1", Type::kWind},        {7, "GY2", Type::kWindOpposite},
      {22, "DMAX1", Type::kCrane},     {23, "DMIN1", Type::kCrane},    {24, "THAMD1", Type::kBraking},
      {25, "THAMA1", Type::kBraking},  {26, "DMAX2", Type::kCrane},    {27, "DMIN2", Type::kCrane},
      {28, "THAMD2", Type::kBraking},  {29, "THAMA2", Type::kBraking},
  };
  int checked = 0;
  for (const Type& type : types) {
    for (int count = 2; count <= 4; ++count) {
      for (int code : {1, 2}) {
        for (bool reversal : {false, true}) {
          SCOPED_TRACE(std::string(type.keyword) + " x" + std::to_string(count) + " code " + std::to_string(code) +
                       (reversal ? " reversed wind" : ""));
          const bool wind = type.kind == Type::kWind || type.kind == Type::kWindOpposite;
          // Factors as typed: n1 (one short-term load), n2 (several).
          const double dead1 = code == 1 ? 1.1 : 1.4, dead2 = code == 1 ? 1.05 : 1.2;
          const double var1 = code == 1 ? 1.2 : wind ? 1.4 : 1.6, var2 = code == 1 ? 0.9 : 1.2;
          const char* deadRow = code == 1 ? "1.10,1.05,0.90,0.90" : "1.40,1.20,1.40,1.20";
          const char* varRow = code == 1 ? "1.20,0.90,0,0" : wind ? "1.40,1.20,1.40,1.20" : "1.60,1.20,1.40,1.20";
          std::string project = "TOHOP " + std::to_string(code) + "\r\nKTH=1  TAOGION=" + (reversal ? "1" : "0") +
                                "\r\n    1=TT HSTH=" + deadRow + "\r\n";
          if (type.kind == Type::kBraking)
            project += std::string("    2=") + (type.code <= 25 ? "DMAX1" : "DMAX2") + " HSTH=" + varRow + "\r\n";
          for (int c = 3; c < 3 + count; ++c)
            project += "    " + std::to_string(c) + "=" + type.keyword + " HSTH=" + varRow + "\r\n";
          project += "KETTHUC\r\n";

          // The arrangements: {dead, crane, variable} factors; the variable
          // one multiplies the sum over each subset of the type's cases.
          struct Shape {
            double dead, crane, variable;
          };
          std::vector<Shape> shapes = {{dead1, 0, 0}};
          const bool leftOut = type.kind == Type::kWindOpposite && reversal;
          if (type.kind == Type::kBraking) {
            shapes.push_back({dead1, var1, 0});
            shapes.push_back(code == 1 ? Shape{dead2, var2, var2} : Shape{dead1, var1, var1});
          } else if (!leftOut) {
            shapes.push_back({dead1, 0, var1});
            if (type.kind == Type::kWind && reversal) shapes.push_back({dead1, 0, -var1});
          }
          // Where less dead load is worse: BS 8110 1.0, TCVN 0.9 (the
          // factors typed, 1.1 and 1.05, are load factors).
          const std::size_t built = shapes.size();
          for (std::size_t i = 1; i < built; ++i)
            shapes.push_back({code == 2 ? 1.0 : 0.9, shapes[i].crane, shapes[i].variable});
          const auto worst = [&](const std::array<double, 7>& perCase, bool largest) {
            double best = largest ? -1e300 : 1e300;
            for (const Shape& shape : shapes) {
              for (int subset = 0; subset < (1 << count); ++subset) {
                double v = shape.dead * perCase[1] + shape.crane * perCase[2];
                for (int i = 0; i < count; ++i)
                  if ((subset >> i) & 1) v += shape.variable * perCase[static_cast<std::size_t>(3 + i)];
                best = largest ? std::max(best, v) : std::min(best, v);
              }
            }
            return best;
          };

          Combined run;
          OpenAndCombine(folder, modelText, project, run, true);
          ASSERT_TRUE(run.ok);
          const auto expect = [&](const std::array<double, 7>& perCase, const ReportRow& high, const ReportRow& low,
                                  const std::string& where) {
            EXPECT_NEAR(high.moment, worst(perCase, true), 2e-3) << where << " largest, " << high.group;
            EXPECT_NEAR(low.moment, worst(perCase, false), 2e-3) << where << " smallest, " << low.group;
            ++checked;
          };
          for (int e = 1; e <= 3; ++e) {
            for (int st = 1; st <= 11; ++st) {
              std::array<double, 7> perCase{};
              for (std::size_t c = 1; c <= 6; ++c) perCase[c] = BeamMoment(cases[c - 1].spans, e, 0.6 * (st - 1));
              expect(perCase, ReportMoment(run.barReport, e, st, true), ReportMoment(run.barReport, e, st, false),
                     "M33 element " + std::to_string(e) + " station " + std::to_string(st));
            }
          }
          for (int p = 1; p <= 4; ++p) {
            std::array<double, 7> perCase{};
            for (std::size_t c = 1; c <= 6; ++c) perCase[c] = cases[c - 1].pull / 1.0;
            expect(perCase, PlateF11(run.plateReport, 1, p, true), PlateF11(run.plateReport, 1, p, false),
                   "F11 shell 1 corner " + std::to_string(p));
          }
          for (int j = 1; j <= 4; ++j) {
            std::array<double, 7> perCase{};
            for (std::size_t c = 1; c <= 6; ++c)
              perCase[c] = BeamReactions(cases[c - 1].spans)[static_cast<std::size_t>(j - 1)];
            expect(perCase, Reaction(run.reactionReport, j, "FZ", true), Reaction(run.reactionReport, j, "FZ", false),
                   "FZ joint " + std::to_string(j));
          }
          for (int j : {11, 14}) {
            std::array<double, 7> perCase{};
            for (std::size_t c = 1; c <= 6; ++c) perCase[c] = -cases[c - 1].pull / 2;
            expect(perCase, Reaction(run.reactionReport, j, "FX", true), Reaction(run.reactionReport, j, "FX", false),
                   "FX joint " + std::to_string(j));
          }
        }
      }
    }
  }
  EXPECT_EQ(checked, 14 * 3 * 2 * 2 * (33 + 4 + 6));
}

}  // namespace
}  // namespace zeb
