// Frames whose beams the concrete code's own worker designed, followed from
// the design through the drawing data and the hand-over files to the frame
// drawing, in metres, centimetres and millimetres: every beam station is
// drawn with at least its designed top and bottom steel and every station's
// stirrups or ties with at least its designed shear steel (cantilevers
// included), each zone counted as its length over its spacing plus one in
// the schedule as on the sheet; or the drawing is refused, naming a beam
// that truly cannot be drawn as designed.

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/progress.h"
#include "design/rc/tests/rc_test_support.h"
#include "drawingdata/frame_drawing_data.h"
#include "drawingdata/frame_drawing_files.h"
#include "drawingdata/tests/beam_steel_checks.h"
#include "drawingdata/tests/designed_beam.h"
#include "drawingdata/tests/frame_fixture.h"
#include "framesheet/export_driver.h"
#include "framesheet/tests/frame_test_files.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;
using testing::FrameFixture;

// One frame of the sweep, drawn from its seed: 1 to 3 storeys of 3.3 m, 1 to
// 5 bays of 2.4 to 9.6 m (axes typed to the centimetre, as the model file
// gives the joints, and stations at the spans as typed, whose sums in
// single precision seldom stand exactly on the axis), a cantilever of 1 to 2.5 m at either end one time
// in three; one beam section, load (0.5 to 60 T/m, past what light sections
// carry), largest bar (16 to 32 mm), legs and stirrup size per frame; each
// beam element under a quarter, a half or the whole of that load, so that
// the two elements at a support ask different stirrups.
struct SweepFrame {
  std::vector<float> xs;
  float left = 0, right = 0, b = 0, h = 0, w = 0;
  std::vector<float> shares;  // of w, beam element by beam element
  std::vector<float> spans;   // as typed, m
  int storeys = 0;
  std::uint8_t highest = 0, legs = 0;
  float stirrup = 0;
  std::string Describe() const {
    std::ostringstream o;
    o << storeys << " storeys, axes";
    for (float x : xs) o << " " << x;
    o << ", cantilevers " << left << " " << right << ", " << b << " x " << h << ", w " << w << ", bars to index "
      << int(highest) << ", " << int(legs) << " legs of " << stirrup;
    return o.str();
  }
};

SweepFrame DrawFrame(unsigned seed) {
  std::mt19937 rng(seed * 7919u + 13u);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto cm = [&](int lo, int hi) { return pick(lo, hi) / 100.0f; };
  SweepFrame f;
  f.storeys = pick(1, 3);
  f.xs = {0};
  int axis = 0;  // cm
  for (int k = pick(1, 5); k > 0; --k) {
    const int span = pick(240, 960);
    axis += span;
    f.spans.push_back(span / 100.0f);
    f.xs.push_back(axis / 100.0f);
  }
  if (pick(0, 2) == 0) f.left = cm(100, 250);
  if (pick(0, 2) == 0) f.right = cm(100, 250);
  const float widths[] = {0.2f, 0.22f, 0.25f, 0.3f};
  f.b = widths[pick(0, 3)];
  f.h = cm(30, 80);
  const float loads[] = {0.5f, 2, 5, 10, 20, 60};
  f.w = loads[pick(0, 5)];
  const std::uint8_t largest[] = {6, 8, 10, 12, 13};  // 16, 20, 25, 30, 32 mm
  f.highest = largest[pick(0, 4)];
  f.legs = static_cast<std::uint8_t>(pick(0, 1) ? 4 : 2);
  f.stirrup = pick(0, 1) ? 8.0f : 6.0f;
  const float shares[] = {0.25f, 0.5f, 1};
  for (int k = 0; k < 3 * 7; ++k) f.shares.push_back(shares[pick(0, 2)]);
  return f;
}

// The frame in metres, then every length scaled to the unit (1 m, 2 cm,
// 3 mm), its beams designed there under `code`.
Model BuildFrame(const SweepFrame& s, int code, std::uint8_t unit) {
  FrameFixture f;
  for (int k = 0; k < s.storeys; ++k)
    for (float x : s.xs) f.Column(x, 3.3f * k, 3.3f * (k + 1));
  struct Planned {
    std::uint32_t e;
    int fixedEnd;
  };
  std::vector<Planned> beams;
  const KSection section = FrameFixture::Rect(s.b, s.h);
  for (int k = 1; k <= s.storeys; ++k) {
    const float z = 3.3f * k;
    // Stations where the analysis output prints them: 0, L/2 and L of the
    // length as typed, which the axes summed in single precision miss by a
    // hair now and then.
    auto beam = [&](float x1, float x2, float typed, int fixedEnd) {
      const std::uint32_t e = f.Beam(x1, x2, z, section);
      f.model.Elements[e].Positions = {0, 0, typed / 2, typed};
      beams.push_back({e, fixedEnd});
    };
    if (s.left > 0) beam(-s.left, 0, s.left, 2);
    for (std::size_t i = 0; i + 1 < s.xs.size(); ++i) beam(s.xs[i], s.xs[i + 1], s.spans[i], 0);
    if (s.right > 0) beam(s.xs.back(), s.xs.back() + s.right, s.right, 1);
  }
  f.SetFrame(0);
  Model& m = f.model;
  const float k = unit == 1 ? 1.0f : unit == 2 ? 100.0f : 1000.0f;
  m.LengthUnit = unit;
  m.ForceUnit = kForceT;
  m.DesignCode = static_cast<std::uint8_t>(code);
  m.CombinedColumnCount = 6;
  for (std::size_t n = 1; n < m.Nodes.size(); ++n) m.Nodes[n].X *= k, m.Nodes[n].Y *= k, m.Nodes[n].Z *= k;
  for (std::size_t e = 1; e < m.Elements.size(); ++e) {
    Kpt& el = m.Elements[e];
    for (float& p : el.Positions) p *= k;
    for (KSection& sec : el.Sections) sec.Width *= k, sec.Depth *= k;
    el.CoverA1 *= k, el.CoverA2 *= k;
  }
  for (std::size_t i = 0; i < beams.size(); ++i) {
    const Planned& p = beams[i];
    bool named = false;
    const float w = s.w * s.shares[i % s.shares.size()];
    EXPECT_EQ(testing::DesignFixtureBeam(m, p.e, code, w, named, p.fixedEnd, 4, s.highest, s.legs, s.stirrup),
              FrameWorkerOutcome::kDesigned);
  }
  return std::move(f.model);
}

// The element a refusal names after "phần tử ".
std::uint32_t NamedElement(const std::string& message) {
  const std::string key = "phần tử ";
  const std::size_t at = message.find(key);
  return at == std::string::npos ? 0 : static_cast<std::uint32_t>(std::stoul(message.substr(at + key.size())));
}

// Every stirrup zone row of the `.slv` (length and spacing in mm by mark)
// counted by hand, L / s up to a whole number plus one, summed by mark;
// against the `.tkt` counts of the same marks.
void ExpectScheduleCountsTheSheetsZones(const std::string& slv, const std::string& tkt, const std::string& what) {
  std::map<int, long> byMark;
  std::istringstream in(slv);
  std::string line;
  int zonesLeft = 0;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string first;
    l >> first;
    if (first == "td") {
      l >> zonesLeft;
      continue;
    }
    if (zonesLeft > 0) {
      --zonesLeft;
      int mark = 0, diameter = 0, spacing = 0;
      double start = 0, end = 0;
      std::istringstream r(line);
      r >> mark >> diameter >> start >> end >> spacing;
      const double q = std::fabs(end - start) * 1000 / spacing;
      byMark[mark] += q > 1e-9 ? static_cast<long>(std::ceil(q - 1e-4)) + 1 : 0;
    }
  }
  std::istringstream t(tkt);
  std::getline(t, line);
  std::getline(t, line);
  int rows = 0;
  while (std::getline(t, line)) {
    std::istringstream r(line);
    int mark = 0, shape = 0;
    r >> mark >> shape;
    if (shape != 4 && shape != 5) continue;
    std::vector<long> v;
    for (long x; r >> x;) v.push_back(x);
    ASSERT_FALSE(v.empty()) << what;
    EXPECT_EQ(v.back(), byMark[mark]) << what << " mark " << mark;
    ++rows;
  }
  EXPECT_GT(rows, 0) << what;
}

// Two hand-over files of one frame alike token by token, numbers within the
// millimetre a value on a half millimetre may round either way in another
// unit (0.001 m in fields with decimals, 1 in whole-mm fields).
void ExpectSameWithinAMillimetre(const std::string& a, const std::string& b, const std::string& what) {
  std::istringstream x(a), y(b);
  std::string s, t;
  int token = 0;
  while (true) {
    const bool more = static_cast<bool>(x >> s), other = static_cast<bool>(y >> t);
    ASSERT_EQ(more, other) << what << " token " << token;
    if (!more) break;
    ++token;
    if (s == t) continue;
    char* end1 = nullptr;
    char* end2 = nullptr;
    const double u = std::strtod(s.c_str(), &end1), v = std::strtod(t.c_str(), &end2);
    ASSERT_TRUE(*end1 == 0 && *end2 == 0) << what << ": " << s << " / " << t;
    const bool decimals = s.find('.') != std::string::npos;
    EXPECT_LE(std::fabs(u - v), decimals ? 0.0011 : 1.001) << what << ": " << s << " / " << t;
  }
}

TEST(DesignedFrames, EveryStationIsDrawnWithAtLeastItsDesignInEveryUnitOrTheFrameIsRefused) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  ScopedProgressRecorder progress;
  int drawn = 0, refused = 0;
  unsigned seed = 0;
  for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
    for (int n = 0; n < 16; ++n) {
      const SweepFrame s = DrawFrame(++seed);
      SCOPED_TRACE("seed " + std::to_string(seed) + " code " + std::to_string(code) + ": " + s.Describe());
      std::string files[4][2];
      std::string refusals[4];
      for (std::uint8_t unit : {1, 2, 3}) {
        SCOPED_TRACE("unit " + std::to_string(unit));
        Model m = BuildFrame(s, code, unit);
        const fs::path folder = FrameTestFolder("designed_" + std::to_string(seed) + "_" + std::to_string(unit));
        m.ModelPath = (folder / "khung.S2K").string();
        ScopedNoticeRecorder notices;
        PrepareFrameDrawingData(m);
        refusals[unit] = FrameSectionRefusal(m);
        const FrameDrawingFilesResult written = WriteFrameDrawingFiles(m, 1);
        EXPECT_EQ(written.written, refusals[unit].empty());
        if (!refusals[unit].empty()) {
          EXPECT_FALSE(fs::exists(folder / "khung1.slv"));
          // A refused beam has a station the files mark failing, or one
          // needing more than the two corner bars of the largest size hold
          // (2 x pi d^2 / 4), which any beam 20 cm wide or more takes with
          // at least 1.5 d and 3 cm between them.
          ASSERT_EQ(refusals[unit].rfind("Dầm D-", 0), 0u) << refusals[unit];
          const std::uint32_t number = NamedElement(refusals[unit]);
          ASSERT_GT(number, 0u) << refusals[unit];
          const Kpt& k = m.Elements[number];
          const double two = 2 * testing::BarArea(BarDiameters[s.highest]);
          bool beyond = false;
          for (std::size_t st = 1; st <= k.StationCount; ++st) {
            const StationDesignResult& d = k.RcResults->StationResults[st];
            beyond = beyond || BeamStationFailing(d) || d.AsA2 > two || d.AsA1 > two;
          }
          EXPECT_TRUE(beyond) << refusals[unit];
          continue;
        }
        testing::ExpectEveryBeamStationDrawn(m);
        testing::ExpectEveryZoneDrawnWithItsShearSteel(m);
        ASSERT_TRUE(ReadFileText(folder / "khung1.slv", files[unit][0]));
        ASSERT_TRUE(ReadFileText(folder / "khung1.tkt", files[unit][1]));
        ExpectScheduleCountsTheSheetsZones(files[unit][0], files[unit][1], "unit " + std::to_string(unit));
        if (unit == 1) {
          // The frame drawing itself, from the files of the model in metres.
          WriteLines(folder / "qixin.sys", {"khung1.tsv"});
          FrameSheetRun run;
          EXPECT_EQ(D1Click(run, folder), 0) << ::testing::PrintToString(notices.notices);
          EXPECT_TRUE(fs::exists(folder / "khung1.dxf"));
        }
      }
      // One design and one drawing whatever the unit the model is in.
      EXPECT_EQ(refusals[2], refusals[1]);
      EXPECT_EQ(refusals[3], refusals[1]);
      for (int unit : {2, 3})
        for (int file : {0, 1})
          ExpectSameWithinAMillimetre(files[unit][file], files[1][file],
                                      "unit " + std::to_string(unit) + (file ? " .tkt" : " .slv"));
      (refusals[1].empty() ? drawn : refused) += 1;
    }
  // Both outcomes are met: frames drawn and frames refused.
  EXPECT_GT(drawn, 8);
  EXPECT_GT(refused, 2);
}

// Frames in metres whose axes, typed as the model file gives the joints,
// stand a hair before the stations the analysis output prints at the spans'
// ends, summed from the spans as typed (4.8 + 6.6 = 11.40000010 against an
// axis at 11.3999996; 2.4 + 4.8 = 7.20000029 against 7.19999981), the same
// in cm and mm where the sums are exact: deep beams under loads that ask stirrups closer than the a100
// pattern at the supports, span by span under the whole or a quarter of the
// load, so that the two stations at each interior support ask different
// spacings (V = w L / 2 fixed at both ends: 13.44 x 6.6 / 2 = 44.35 T against
// 3.36 x 4.8 / 2 = 8.06 T). Both end zones at every support are judged, each
// by its own element's station there, in every unit and under every code.
TEST(DesignedFrames, BothEndZonesAtEverySupportCarryTheirOwnElementsStationInEveryUnit) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  EXPECT_GT(double(4.8f) + double(6.6f), double(11.4f));
  EXPECT_GT(double(2.4f) + double(4.8f), double(7.2f));
  struct Case {
    std::vector<float> spans;
    float left, right;
  };
  const Case cases[] = {{{4.8f, 6.6f, 4.8f}, 0, 0},
                        {{2.4f, 4.8f, 6.6f}, 0, 0},
                        {{4.8f, 6.6f}, 0, 2.0f},
                        {{6.6f, 4.8f, 6.6f, 4.8f, 6.6f}, 1.5f, 0},
                        {{2.4f, 4.8f, 6.6f, 2.4f}, 1.2f, 2.0f}};
  int differing = 0, refused = 0;
  for (const Case& c : cases)
    for (int code : {kCode5574, kCode5574Bs8110, kCode356, kCode356Bs8110})
      for (bool heavyFirst : {true, false}) {
        SweepFrame s;
        s.storeys = 1;
        s.xs = {0};
        int axis = 0;  // cm, the joints as the model file types them
        for (float span : c.spans) {
          axis += static_cast<int>(std::lround(span * 100));
          s.spans.push_back(span);
          s.xs.push_back(axis / 100.0f);
        }
        s.left = c.left, s.right = c.right;
        s.b = 0.3f, s.h = 0.7f, s.w = 2 * 44.35f / 6.6f;
        s.highest = 13, s.legs = 2, s.stirrup = 6;
        const std::size_t beams = c.spans.size() + (c.left > 0) + (c.right > 0);
        for (std::size_t i = 0; i < beams; ++i) s.shares.push_back((i % 2 == 0) == heavyFirst ? 1.0f : 0.25f);
        SCOPED_TRACE("code " + std::to_string(code) + ": " + s.Describe());
        std::string slv[4];
        for (std::uint8_t unit : {1, 2, 3}) {
          SCOPED_TRACE("unit " + std::to_string(unit));
          Model m = BuildFrame(s, code, unit);
          const fs::path folder = FrameTestFolder("supports_" + std::to_string(unit));
          m.ModelPath = (folder / "khung.S2K").string();
          ScopedNoticeRecorder notices;
          PrepareFrameDrawingData(m);
          if (!FrameSectionRefusal(m).empty()) {
            ++refused;
            continue;
          }
          testing::ExpectEveryZoneDrawnWithItsShearSteel(m);
          // Each interior support where the two stations ask different
          // spacings (cm), one of them closer than the pattern's 10 cm.
          const KDamlt& beam = m.ContinuousBeams[1];
          for (std::size_t i = 1; i + 1 <= beam.ElementCount(); ++i) {
            const Kpt& a = m.Elements[beam.Elements[i]];
            const Kpt& b = m.Elements[beam.Elements[i + 1]];
            const float sa = a.RcResults->StirrupSpacing[a.StationCount], sb = b.RcResults->StirrupSpacing[1];
            if (unit == 1 && sa > 0 && sb > 0 && std::fabs(sa - sb) > 0.5f && std::min(sa, sb) < 10) ++differing;
          }
          ASSERT_TRUE(WriteFrameDrawingFiles(m, 1).written);
          ASSERT_TRUE(ReadFileText(folder / "khung1.slv", slv[unit]));
        }
        for (int unit : {2, 3})
          if (!slv[unit].empty() && !slv[1].empty())
            ExpectSameWithinAMillimetre(slv[unit], slv[1], "unit " + std::to_string(unit) + " .slv");
      }
  EXPECT_GT(differing, 40);
  EXPECT_LT(refused, 10);
}


// The LINE entities of one layer of a drawing: x1, y1, x2, y2 each.
std::vector<std::array<double, 4>> LayerLines(const std::string& dxf, const std::string& layer) {
  std::vector<std::string> t;
  std::istringstream in(dxf);
  for (std::string l; std::getline(in, l);) {
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
    const std::size_t a = l.find_first_not_of(' ');
    t.push_back(a == std::string::npos ? std::string() : l.substr(a));
  }
  std::vector<std::array<double, 4>> lines;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != "0" || t[i + 1] != "LINE") continue;
    std::map<std::string, std::string> g;
    for (std::size_t j = i + 2; j + 1 < t.size() && t[j] != "0"; j += 2) g[t[j]] = t[j + 1];
    if (g["8"] == layer) lines.push_back({std::stod(g["10"]), std::stod(g["20"]), std::stod(g["11"]), std::stod(g["21"])});
  }
  return lines;
}

// Whether the horizontal lines at height y cover x from `from` to `to`.
bool Covered(const std::vector<std::array<double, 4>>& lines, double y, double from, double to) {
  std::vector<std::pair<double, double>> pieces;
  for (const auto& l : lines)
    if (std::fabs(l[1] - y) < 1e-6 && std::fabs(l[3] - y) < 1e-6)
      pieces.emplace_back(std::min(l[0], l[2]), std::max(l[0], l[2]));
  std::sort(pieces.begin(), pieces.end());
  double reach = from;
  for (const auto& p : pieces)
    if (p.first <= reach + 1e-6) reach = std::max(reach, p.second);
  return reach >= to - 1e-6;
}

// A portal whose two 30 x 40 columns stand at axes 0 and 6 m on a 20 x 30
// beam at their feet (no column under it: it rests on the columns standing
// on it), a 30 x 60 beam at 3.3 m over them. At 1:20 a metre is 50 drawing
// units, the drawing's origin 0.15 m left of axis 0 (the left column's
// face): the foot beam's top edge at level 0 is y = 0, its bottom edge 0.30
// m below is y = -15, and its ends at the outer column faces are x = 0 and
// x = 6.30 x 50 = 315. No column runs down through the foot beam, so its
// edges run whole from 0 to 315 (they stopped at the faces, x 15 and 300,
// leaving the beam open under each column); the beam at 3.3 m, which the
// columns run up through, keeps its edges between their faces: 15 to 300.
// The drawing data of a designed portal written by the frame parameters
// beside the model, then the design data given again (a grade, a cover)
// and the project saved, or the model analysed again outside: the marks
// the main program keeps beside the model call the frame design and the
// drawing built on it stale. The frame drawing program, run on its own from
// the working folder, refuses the drawing data with the main program's
// words and draws nothing. A model named with digits ("k4", whose frame 1's
// files are "k41") finds its marks too; unchanged, both are drawn.
TEST(DesignedFrames, TheDrawingProgramRefusesTheDrawingDataOfAStaleDesign) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  ScopedProgressRecorder progress;
  enum Change { None, DesignData, AnalysedOutside };
  const struct {
    const char* model;
    Change change;
    std::string told;  // "" when drawn
  } cases[] = {{"khung", None, ""},
               {"khung", DesignData, kFrameDesignOlderText},
               {"khung", AnalysedOutside, kCombinedForcesOlderText},
               {"k4", None, ""},
               {"k4", DesignData, kFrameDesignOlderText}};
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.change));
    FrameFixture f;
    f.Column(0, 0, 3.3f);
    f.Column(6, 0, 3.3f);
    const std::uint32_t top = f.Beam(0, 6, 3.3f);
    f.SetFrame(0);
    Model& m = f.model;
    m.ForceUnit = kForceT;
    m.DesignCode = kCode5574;
    m.CombinedColumnCount = 6;
    const fs::path folder = FrameTestFolder("stale_marks_" + std::to_string(++row));
    const fs::path model = folder / (std::string(c.model) + ".S2K");
    WriteLines(model, {"SYSTEM", "LENGTH=M FORCE=TON", "END"});
    m.ModelPath = model.string();
    ScopedNoticeRecorder notices;
    ModelOpened(m, StampOf(model));
    ResultBuilt(m, KeptResult::CombinedForces);
    bool named = false;
    ASSERT_EQ(testing::DesignFixtureBeam(m, top, kCode5574, 2, named), FrameWorkerOutcome::kDesigned);
    ResultBuilt(m, KeptResult::FrameDesign);  // as the design run marks it
    PrepareFrameDrawingData(m);
    ASSERT_TRUE(WriteFrameDrawingFiles(m, 1).written) << ::testing::PrintToString(notices.notices);
    const std::string frame = std::string(c.model) + "1";
    WriteLines(folder / "qixin.sys", {frame + ".tsv"});
    if (c.change == DesignData) {
      ResultChanged(m, KeptResult::DesignData);
      ASSERT_TRUE(SaveKeptMarks(m));  // as the project file's save writes them
      EXPECT_EQ(KeptResultStaleText(m, KeptResult::FrameDrawingData), c.told);
    }
    if (c.change == AnalysedOutside) WriteLines(model, {"SYSTEM", "LENGTH=M FORCE=TON", "; again", "END"});
    notices.notices.clear();
    FrameSheetRun run;
    EXPECT_EQ(D1Click(run, folder), c.told.empty() ? 0 : 1);
    EXPECT_EQ(notices.notices, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    EXPECT_EQ(fs::exists(folder / (frame + ".dxf")), c.told.empty());
  }
}

TEST(DesignedFrames, ABeamAtTheFeetIsOutlinedWholeUnderTheColumnsStandingOnIt) {
  GlobalEngineeringTables() = rc_test::BuiltInTables();
  ScopedProgressRecorder progress;
  FrameFixture f;
  f.Column(0, 0, 3.3f);
  f.Column(6, 0, 3.3f);
  const std::uint32_t top = f.Beam(0, 6, 3.3f);
  const std::uint32_t foot = f.Beam(0, 6, 0, FrameFixture::Rect(0.2f, 0.3f));
  f.SetFrame(0);
  Model& m = f.model;
  m.ForceUnit = kForceT;
  m.DesignCode = kCode5574;
  m.CombinedColumnCount = 6;
  bool named = false;
  ASSERT_EQ(testing::DesignFixtureBeam(m, top, kCode5574, 2, named), FrameWorkerOutcome::kDesigned);
  ASSERT_EQ(testing::DesignFixtureBeam(m, foot, kCode5574, 1, named), FrameWorkerOutcome::kDesigned);
  const fs::path folder = FrameTestFolder("foot_beam_outline");
  m.ModelPath = (folder / "khung.S2K").string();
  ScopedNoticeRecorder notices;
  PrepareFrameDrawingData(m);
  ASSERT_EQ(FrameSectionRefusal(m), "");
  ASSERT_TRUE(WriteFrameDrawingFiles(m, 1).written);
  WriteLines(folder / "qixin.sys", {"khung1.tsv"});
  FrameSheetRun run;
  ASSERT_EQ(D1Click(run, folder), 0) << ::testing::PrintToString(notices.notices);
  std::string dxf;
  ASSERT_TRUE(ReadFileText(folder / "khung1.dxf", dxf));
  const auto lines = LayerLines(dxf, run.Drawing.LayerNames[1]);
  const double k = 1000.0 / run.Drawing.FrameScale;
  ASSERT_EQ(run.Drawing.FrameScale, 20);
  EXPECT_TRUE(Covered(lines, 0, 0, 315)) << "foot beam top edge";
  EXPECT_TRUE(Covered(lines, -0.30 * k, 0, 315)) << "foot beam bottom edge";
  EXPECT_TRUE(Covered(lines, 3.3 * k, 15, 300));
  EXPECT_FALSE(Covered(lines, 2.7 * k, 0, 15)) << "the beam at 3.3 m stops at the left column's face";
}

}  // namespace
}  // namespace zeb
