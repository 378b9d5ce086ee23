#pragma once

// Fixtures of the member drawing program's tests: a fresh folder per test,
// member files written line by line with CR LF, beams built span by span,
// and the LINE entities of a drawing text read back as numbers.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/dxf_text.h"
#include "core/text.h"
#include "dxf/tests/text_boxes.h"
#include "membersheet/drawing_file.h"
#include "membersheet/member_reader.h"
#include "membersheet/member_records.h"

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
