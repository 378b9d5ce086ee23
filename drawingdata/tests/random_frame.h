#pragma once

// Plane frames nobody drew by hand, for the sweeps that check the drawings of
// both drawing programs on any frame: storeys, bays, spans, cantilevers,
// sections narrowing upwards, turned columns and the design areas that give
// the bar counts and extra bars, all drawn at random from a fixed seed, so a
// failure names a frame that can be drawn again.
//
//   Model m = RandomFrame(seed);
//   PrepareFrameDrawingData(m);  // then WriteFrameDrawingFiles(m, 1)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "drawingdata/tests/frame_fixture.h"

namespace zeb::testing {

struct RandomFrameShape {
  int storeys = 0, bays = 0;
  std::vector<float> spans;   // m, bay by bay
  float leftCantilever = 0;   // m, 0 for none
  float rightCantilever = 0;
  std::string Describe() const {
    std::string s = std::to_string(storeys) + " storeys, spans";
    for (float x : spans) s += " " + std::to_string(x);
    return s + ", cantilevers " + std::to_string(leftCantilever) + " " + std::to_string(rightCantilever);
  }
};

// How far the frames reach: the storeys, the bays, the longest span, the
// most steel a column face needs (cm²) and the largest bar (a position in
// BarDiameters).
struct RandomFrameLimits {
  int storeys = 6, bays = 4;
  float span = 9;
  float columnArea = 8;
  int largestBar = 8;  // 20 mm
  bool anyScale = false;  // drawn at 1:20 with texts 2.5 high, or at any scale and text height offered
};

// Taller and wider frames with heavier columns: up to 8 storeys of 5 bays
// with spans to 9.6 m side by side, column faces of up to 20 cm² (two-layer
// column layouts with their inner rows) and bars up to 32 mm, drawn at any
// scale from 1:20 to 1:50 with texts 2.5 or 3.0 high.
inline constexpr RandomFrameLimits kWideFrames{8, 5, 9.6f, 20, 13, true};

// Frame `seed` in plane XZ at Y = 0: 1 to 6 storeys of 3.0 to 4.2 m, 1 to 4
// bays of 2.4 to 9 m, a cantilever of 1 to 2.5 m at either end one time in
// three, columns 0.22 .. 0.5 m narrowing by 0.05 every two storeys (never
// below 0.22), one in five turned a quarter; beams 0.22 .. 0.3 wide and
// 0.3 .. 0.7 deep; design areas of 1.5 to 12 cm² a face, uneven along each
// member, so that counts, extra bars and zones vary. `limits` widens the
// storeys, bays, spans, column steel and bar sizes.
inline Model RandomFrame(unsigned seed, RandomFrameShape* shape = nullptr, const RandomFrameLimits& limits = {}) {
  std::mt19937 rng(seed);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Lengths to the centimetre, as a model gives them.
  auto cm = [](float x) { return std::round(x * 100) / 100; };
  FrameFixture f;
  RandomFrameShape s;
  s.storeys = pick(1, limits.storeys);
  s.bays = pick(1, limits.bays);
  for (int b = 0; b < s.bays; ++b) s.spans.push_back(cm(uniform(2.4f, limits.span)));
  if (pick(0, 2) == 0) s.leftCantilever = cm(uniform(1, 2.5f));
  if (pick(0, 2) == 0) s.rightCantilever = cm(uniform(1, 2.5f));
  std::vector<float> xs = {0};
  for (float span : s.spans) xs.push_back(xs.back() + span);
  std::vector<float> zs = {0};
  for (int k = 0; k < s.storeys; ++k) zs.push_back(zs.back() + cm(uniform(3, 4.2f)));

  // Areas a design that passes gives: at least its minimum (1.5 cm²) and
  // no more than bars of up to 20 mm place in the section.
  auto design = [&](std::uint32_t e, bool beam) {
    f.model.Elements[e].MaxBarIndex = static_cast<std::uint8_t>(beam ? 8 : limits.largestBar);
    auto& d = f.model.Elements[e].RcResults->StationResults;
    const float top = uniform(1.5f, 12), bottom = uniform(1.5f, 9);
    for (int st = 1; st <= 3; ++st) {
      const bool end = st != 2;
      d[st].AsA2 = beam ? (end ? top : std::max(1.5f, top * uniform(0, 0.5f))) : 0;
      d[st].AsA1 = beam ? (end ? std::max(1.5f, bottom * uniform(0, 0.6f)) : bottom) : 0;
      // A column face no more than half the design's largest ratio (3 %)
      // of its section allows.
      const KSection& sec = f.model.Elements[e].Sections[1];
      const float most = 0.015f * sec.Width * sec.Depth * 1.0e4f;
      d[st].ColAsA1 = beam ? 0 : std::min(uniform(1.5f, limits.columnArea), most);
      // The columns are rectangles designed by faces, which keep no total;
      // the draw stays, so that each seed keeps its frame.
      if (!beam) uniform(3, 16);
    }
    f.model.Elements[e].RcResults->StirrupSpacing = {0, static_cast<float>(pick(8, 15)),
                                                      static_cast<float>(pick(15, 30)),
                                                      static_cast<float>(pick(8, 15))};
  };
  for (std::size_t c = 0; c < xs.size(); ++c) {
    float side = cm(uniform(0.3f, 0.5f));
    const bool turned = pick(0, 4) == 0;
    for (int k = 0; k < s.storeys; ++k) {
      if (k > 0 && k % 2 == 0) side = std::max(0.22f, side - 0.05f);
      const std::uint32_t e = f.Column(xs[c], zs[k], zs[k + 1]);
      f.model.Elements[e].Sections = {KSection{}, FrameFixture::Rect(0.22f, side), FrameFixture::Rect(0.22f, side),
                                      FrameFixture::Rect(0.22f, side)};
      f.model.Elements[e].AxisAngle = turned ? 90.0f : 0.0f;
      design(e, false);
    }
  }
  for (int k = 1; k <= s.storeys; ++k) {
    const KSection section = FrameFixture::Rect(cm(uniform(0.22f, 0.3f)), cm(uniform(0.3f, 0.7f)));
    if (s.leftCantilever > 0) design(f.Beam(-s.leftCantilever, 0, zs[k], section), true);
    for (std::size_t b = 0; b + 1 < xs.size(); ++b) design(f.Beam(xs[b], xs[b + 1], zs[k], section), true);
    if (s.rightCantilever > 0) design(f.Beam(xs.back(), xs.back() + s.rightCantilever, zs[k], section), true);
  }
  f.SetFrame(0, 1.0f, 1.0f);
  f.model.FrameSpecs[1].FrameScaleIndex = 1, f.model.FrameSpecs[1].SectionScaleIndex = 1;
  f.model.FrameSpecs[1].TextHeightIndex = 1;
  if (limits.anyScale) {
    f.model.FrameSpecs[1].FrameScaleIndex = static_cast<std::uint8_t>(pick(1, 5));
    f.model.FrameSpecs[1].TextHeightIndex = static_cast<std::uint8_t>(pick(1, 2));
  }
  if (shape) *shape = s;
  return f.model;
}

}  // namespace zeb::testing
