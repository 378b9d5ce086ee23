#pragma once

// Helpers of the elevation tests: drawing parameters at 1:50 (20 drawing
// units a metre, cover 1 unit, text height 2.5, width factor 1.0, the default
// layers "0", "thep", "text", "DEFPOINTS", "Gchan", "ThepDai"), a beam and a
// column stack put together in code, and what a drawer wrote in one line per
// entity.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cad/dxf_text.h"
#include "framesheet/elevation_entities.h"

namespace zeb::elevationtest {

using Lines = std::vector<std::string>;

inline FrameDrawingParameters Params(int scale = 50) {
  FrameDrawingParameters p;
  SetDxfTableDefaults(p);
  p.FrameScale = scale;
  p.TextHeight = 2.5;
  return p;
}

inline FrameBarRow Bar(int mark, int diameter, double start, double end, int count, int code) {
  return {mark, diameter, start, end, count, code};
}

// A beam of depth 0.5 m at level 3.3 m from x1 to x2 (m), level, with the
// supports given as (left face, axis, right face).
inline FrameBeamRecord Beam(double x1 = 0, double x2 = 6, const std::vector<FrameSupport>& supports = {}) {
  FrameBeamRecord b;
  b.Level = 3.3;
  b.X1 = x1;
  b.Z1 = 3.3;
  b.X2 = x2;
  b.Z2 = 3.3;
  b.SectionKind = 1;
  b.SectionDepth = 0.5;
  b.SectionWidth = 0.22;
  b.Supports.insert(b.Supports.end(), supports.begin(), supports.end());
  return b;
}

// A stack at x (m) with segments (Size1, UndersideLevel, TopLevel, Offset).
struct Seg {
  double size1, underside, top, offset = 0;
};
inline kclt Column(double x, const std::vector<Seg>& segs, const std::vector<FrameBarRow>& bars = {}) {
  kclt c;
  c.X = x;
  c.AxisName = "A";
  for (const Seg& s : segs) c.Segments.push_back({1, s.size1, 0.22, s.top, s.underside, s.offset});
  c.MainBars.insert(c.MainBars.end(), bars.begin(), bars.end());
  return c;
}

// Each entity as one line: its type, its layer and its values in the order
// written, without the z values, a text (group 1) as the drawing's reader
// reads it ("\U+1EA2" as "Ả"); a TEXT without its alignment groups (72, 73
// and the alignment point), which the layout tests check byte for byte, and
// a plain text (WriteDxfNoteText) without the width factor that follows its
// text, the STANDARD style's that it carries for every CAD (checked over
// whole drawings in random_frames_test).
inline Lines Drawn(const std::string& out) {
  Lines lines;
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    if (end == std::string::npos) break;
    lines.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  Lines drawn;
  std::string type;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::atoi(lines[i].c_str());
    const std::string& v = lines[i + 1];
    if (code == 0) {
      type = v;
      drawn.push_back(v);
      continue;
    }
    if (drawn.empty() || (code >= 30 && code <= 33)) continue;
    if (type == "TEXT" && (code == 72 || code == 73 || code == 11 || code == 21)) continue;
    if (type == "TEXT" && code == 41 && std::atoi(lines[i - 2].c_str()) == 1) continue;
    drawn.back() += " " + (code == 1 ? DxfDecodeText(v) : v);
  }
  return drawn;
}

// The entities of `drawn` whose line starts with `prefix` ("LINE thep").
inline Lines Only(const Lines& drawn, const std::string& prefix) {
  Lines out;
  std::copy_if(drawn.begin(), drawn.end(), std::back_inserter(out),
               [&](const std::string& d) { return d.rfind(prefix + " ", 0) == 0; });
  return out;
}

}  // namespace zeb::elevationtest
