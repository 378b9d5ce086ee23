#pragma once

// Fixtures of the member drawing program's tests: a fresh folder per test,
// member files written line by line with CR LF, beams built span by span,
// and the LINE entities of a drawing text read back as numbers.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/dxf_text.h"
#include "core/text.h"
#include "dxf/tests/text_boxes.h"
#include "membersheet/beam_elevation.h"
#include "membersheet/beam_geometry.h"
#include "membersheet/drawing_file.h"
#include "membersheet/member_reader.h"
#include "membersheet/member_records.h"
#include "membersheet/schedule_rows.h"

namespace zeb {

inline std::filesystem::path MemberTestFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zeb_membersheet_" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline void WriteCrLfLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& l : lines) out << l << "\r\n";
}

inline std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::filesystem::path ThreeBeamFixture() {
  return std::filesystem::path(ZEB_SOURCE_DIR) / "membersheet/tests/data/three_beams.dam";
}

// Appends a level span x1 → x2 at z with support widths wl, wr, width 0.22
// and height h, without slabs.
inline void AddSpan(dam_l_t& b, double x1, double x2, double z, double wl, double wr, double h) {
  b.SpanX1.push_back(x1);
  b.SpanX2.push_back(x2);
  b.SpanZ1.push_back(z);
  b.SpanZ2.push_back(z);
  b.SupportWidthStart.push_back(wl);
  b.SupportWidthEnd.push_back(wr);
  b.BeamAxisRaise.push_back(0);
  b.SectionWidth.push_back(0.22);
  b.SectionHeight.push_back(h);
  b.SpanAngle.push_back(DirectionAngle(x2 - x1, 0));
  b.SpanLength.push_back(std::fabs(x2 - x1));
  for (auto* v : {&b.SpanSectionValue1, &b.SpanSectionValue2, &b.SpanSectionValue3, &b.SpanSectionValue4})
    v->push_back(0);
}

inline MemberBarRow Bar(int layer, int count, double t1, int s1, double t2, int s2, int diameter = 20) {
  MemberBarRow r;
  r.Layer = layer;
  r.BarCount = count;
  r.StartOffset = t1;
  r.StartSpan = s1;
  r.EndOffset = t2;
  r.EndSpan = s2;
  r.Diameter = diameter;
  return r;
}

// A stirrup zone numbered after the beam's main bars as the reader numbers it.
inline MemberBarRow Zone(const dam_l_t& beam, int diameter, int spacing, double t1, int s1, double t2, int s2) {
  MemberBarRow r = Bar(0, 0, t1, s1, t2, s2, diameter);
  r.Spacing = spacing;
  r.RowNumber = beam.MainBarCount() + beam.StirrupZoneCount() + 1;
  return r;
}

// A run of one beam (and `columns` columns) with the default tables; main
// bars are numbered in order.
inline MemberSheetRun RunWith(const dam_l_t& beam, int columns = 0) {
  MemberSheetRun run;
  SetDefaultDrawingTables(run.tables);
  run.MemberBeamCount = 1;
  run.MemberColumnCount = columns;
  run.MemberBeams.push_back(beam);
  for (int j = 1; j <= beam.MainBarCount(); ++j) run.MemberBeams[1].MainBars[j].RowNumber = j;
  return run;
}

// Each main bar row of layers 1 to 4 of a level beam drawn alone against its
// schedule row (MainBarScheduleRow): the faults found, each named. The drawn
// straight parts add up to the row's straight length, the legs bent down at
// the bar's start and end (the vertical lines nearer its start or its end)
// are the row's legs, and every point drawn lies inside the concrete with
// its cover: within the beam's ends (a support's outer face, or a free end)
// less the cover, under the top face of its span (or of the deeper span over
// a support) less the cover, and over the bottom face plus the cover except
// over a support, where the column goes on below.
inline std::vector<std::string> BarScheduleFaults(const dam_l_t& beam) {
  std::vector<std::string> faults;
  const int n = beam.SpanCount();
  if (n < 1) return faults;
  for (int i = 1; i <= n; ++i)
    if (beam.SpanZ1[i] != beam.SpanZ2[i]) return faults;
  constexpr double tol = 1e-6, c = kBarCover;
  for (int j = 1; j <= beam.MainBarCount(); ++j) {
    const MemberBarRow& bar = beam.MainBars[j];
    if (bar.Layer < 1 || bar.Layer > 4 || !HasSpan(beam, bar.StartSpan) || !HasSpan(beam, bar.EndSpan)) continue;
    dam_l_t one = beam;
    one.MainBars = {MemberBarRow{}, bar};
    const MemberScheduleRow row = MainBarScheduleRow(one, 1);
    const MemberSheetRun run = RunWith(one);
    const double k = ElevationScale(run);
    std::string out;
    DrawBeamMainBars(out, run, 1, "thep");
    const std::string what = beam.Name + " row " + std::to_string(j) + " (layer " + std::to_string(bar.Layer) +
                             ", " + std::to_string(bar.StartOffset) + " in " + std::to_string(bar.StartSpan) +
                             " to " + std::to_string(bar.EndOffset) + " in " + std::to_string(bar.EndSpan) + ")";
    const double middle = (beam.SpanX1[bar.StartSpan] + bar.StartOffset + beam.SpanX1[bar.EndSpan] + bar.EndOffset) / 2;
    double straight = 0, legStart = 0, legEnd = 0;
    const double left = beam.SpanX1[1] - beam.SupportWidthStart[1] / 2 + c;
    const double right = beam.SpanX2[n] + beam.SupportWidthEnd[n] / 2 - c;
    for (const DrawnLine& l : DrawnLinesOf(out)) {
      if (std::fabs(l.y1 - l.y2) < 1e-3) {
        straight += std::fabs(l.x2 - l.x1);
      } else if (std::fabs(l.x1 - l.x2) < 1e-3) {
        (l.x1 / k < middle ? legStart : legEnd) += std::fabs(l.y2 - l.y1);
      }
      for (const auto& [px, py] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        const double x = px / k, y = py / k;
        if (x < left - 1e-3 || x > right + 1e-3) faults.push_back(what + ": beyond the end at x " + std::to_string(x));
        double top = -1e300, bottom = 1e300;
        bool overSupport = false;
        for (int i = 1; i <= n; ++i) {
          const double a = beam.SpanX1[i] - beam.SupportWidthStart[i] / 2, b = beam.SpanX2[i] + beam.SupportWidthEnd[i] / 2;
          if (x < a - 1e-3 || x > b + 1e-3) continue;
          const double z = beam.SpanZ1[i] + beam.BeamAxisRaise[i], h = beam.SectionHeight[i];
          top = std::max(top, z + h / 2 - c);
          bottom = std::min(bottom, z - h / 2 + c);
          overSupport = overSupport || (beam.SupportWidthStart[i] > 0 && x < beam.SpanX1[i] + beam.SupportWidthStart[i] / 2) ||
                        (beam.SupportWidthEnd[i] > 0 && x > beam.SpanX2[i] - beam.SupportWidthEnd[i] / 2);
        }
        if (y > top + 1e-3) faults.push_back(what + ": over the top face less the cover at x " + std::to_string(x));
        if (!overSupport && y < bottom - 1e-3)
          faults.push_back(what + ": under the bottom face plus the cover at x " + std::to_string(x));
      }
    }
    if (std::fabs(straight - row.StraightLength * k) > tol * k * 1000)
      faults.push_back(what + ": straight drawn " + std::to_string(straight / k) + ", scheduled " +
                       std::to_string(row.StraightLength));
    if (std::fabs(legStart - row.HookStart * k) > tol * k * 1000 || std::fabs(legEnd - row.HookEnd * k) > tol * k * 1000)
      faults.push_back(what + ": legs drawn " + std::to_string(legStart / k) + " and " + std::to_string(legEnd / k) +
                       ", scheduled " + std::to_string(row.HookStart) + " and " + std::to_string(row.HookEnd));
  }
  return faults;
}

// The group codes (trimmed) and values of a drawing text, in order.
inline std::vector<std::pair<std::string, std::string>> DxfPairs(const std::string& dxf) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t start = 0;
  std::vector<std::string> l;
  for (std::size_t e; (e = dxf.find("\r\n", start)) != std::string::npos; start = e + 2)
    l.push_back(dxf.substr(start, e - start));
  for (std::size_t i = 0; i + 1 < l.size(); i += 2) {
    std::string code = l[i];
    TrimBlanks(code);
    pairs.emplace_back(code, l[i + 1]);
  }
  return pairs;
}

// One entity of a drawing text: its type and its values by group code (the
// first value of each code).
struct DrawnEntity {
  std::string type;
  std::vector<std::pair<std::string, std::string>> values;
  std::string Str(const std::string& code) const {
    for (const auto& [c, v] : values)
      if (c == code) return v;
    return {};
  }
  // The text (group 1) as the drawing's reader reads it ("\U+1EA2" as "Ả").
  std::string Text() const { return DxfDecodeText(Str("1")); }
  double Num(const std::string& code) const {
    std::string v = Str(code);
    TrimBlanks(v);
    double x = 0;
    ParseDouble(v, x);
    return x;
  }
};

// Every record of a drawing text that starts with code 0, in order.
inline std::vector<DrawnEntity> EntitiesOf(const std::string& dxf) {
  std::vector<DrawnEntity> all;
  for (const auto& [code, value] : DxfPairs(dxf)) {
    if (code == "0") {
      all.push_back({value, {}});
    } else if (!all.empty()) {
      all.back().values.emplace_back(code, value);
    }
  }
  return all;
}

// The entities of one type.
inline std::vector<DrawnEntity> EntitiesOf(const std::string& dxf, const std::string& type) {
  std::vector<DrawnEntity> some;
  for (DrawnEntity& e : EntitiesOf(dxf))
    if (e.type == type) some.push_back(std::move(e));
  return some;
}

}  // namespace zeb
