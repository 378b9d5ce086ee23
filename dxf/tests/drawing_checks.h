#pragma once

// The checks every drawing of the drawing programs must pass whatever frame
// or member it shows, for the sweeps over generated frames.
//
//   EXPECT_EQ(DrawingFaults(dxf), std::vector<std::string>{});
//   EXPECT_EQ(LayoutFaults(dxf, 0.8), std::vector<std::string>{});
//
// Header only, so that the tests of every drawing program can include it.

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "cad/dxf.h"
#include "core/files.h"
#include "dxf/tests/text_boxes.h"

namespace zeb {

// What a drawing must hold whatever it shows, the faults found, each named:
// every text of the sheet carries its own width factor, every line, text
// and circle lies inside the extents the header gives, no number is written
// as nan or inf, and no bar callout counts no bars.
inline std::vector<std::string> DrawingFaults(const std::string& dxf) {
  std::vector<std::string> faults;
  for (const char* word : {"nan", "inf", "NAN", "INF"})
    if (dxf.find(std::string("\n") + word) != std::string::npos || dxf.find(std::string(" ") + word + "\r") !=
                                                                        std::string::npos)
      faults.push_back(std::string("a number written as ") + word);
  // A TEXT without a width factor of its own is drawn at width 1 by programs
  // that follow the format to the letter, wider than its style shows it
  // here; the sheets' own texts carry theirs (block texts are the
  // dimensions', which such programs draw anew).
  const std::size_t entities = dxf.find("\nENTITIES");
  const std::size_t after = entities == std::string::npos ? dxf.size() : dxf.find('\n', entities + 1);
  ForEachDxfEntity(after == std::string::npos ? std::string() : dxf.substr(after + 1),
                   [&](const std::string& type, const DxfGroups& v) {
                     if (type != "TEXT") return;
                     bool width = false;
                     std::string text;
                     for (const auto& [c, value] : v) {
                       width = width || c == 41;
                       if (c == 1) text = value;
                     }
                     if (!width) faults.push_back("a text without its own width factor: " + text);
                   });
  CadDocument doc;
  if (!ParseDxf(dxf, doc)) return {"the drawing does not read back"};
  const std::vector<std::string> lines = SplitLines(dxf);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (std::size_t i = 0; i + 5 < lines.size(); ++i) {
    if (lines[i] == "$EXTMIN") x0 = std::stod(lines[i + 2]), y0 = std::stod(lines[i + 4]);
    if (lines[i] == "$EXTMAX") x1 = std::stod(lines[i + 2]), y1 = std::stod(lines[i + 4]);
  }
  auto inside = [&](const CadPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= x0 - 1e-6 && p.x <= x1 + 1e-6 && p.y >= y0 - 1e-6 &&
           p.y <= y1 + 1e-6;
  };
  for (const CadEntity& e : doc.Entities()) {
    const bool in = e.kind == CadKind::Line     ? inside(e.p1) && inside(e.p2)
                    : e.kind == CadKind::Text   ? inside(e.p1)
                    : e.kind == CadKind::Circle ? inside(e.p1)
                                                : true;
    if (!in) faults.push_back("outside the extents: " + e.text + " at " + std::to_string(e.p1.x) + ", " +
                              std::to_string(e.p1.y));
    // A bar callout ("2%%c18", "2Ø18") of no bars or of a negative count.
    if (e.kind != CadKind::Text) continue;
    for (const char* sign : {"%%c", "%%C", "Ø"}) {
      const std::size_t at = e.text.find(sign);
      if (at == std::string::npos || at == 0) continue;
      std::size_t from = at;
      while (from > 0 && (std::isdigit(static_cast<unsigned char>(e.text[from - 1])) || e.text[from - 1] == '-'))
        --from;
      const std::string count = e.text.substr(from, at - from);
      if (count.find_first_of("0123456789") != std::string::npos && std::stol(count) <= 0)
        faults.push_back("a count drawn out of range: " + e.text);
    }
  }
  return faults;
}

// The layout of a sheet, the faults found, each named: no label or circle
// stands on another (texts without a width factor of their own take
// `styleWidth`), and no outline of layer "0" runs through one.
inline std::vector<std::string> LayoutFaults(const std::string& dxf, double styleWidth) {
  std::vector<std::string> faults;
  const std::vector<DrawnBox> boxes = DrawnBoxesOf(dxf, styleWidth);
  for (const std::string& o : OverlappingBoxes(boxes)) faults.push_back("overlap: " + o);
  for (const std::string& c : TextsCrossed(boxes, DrawnLinesOf(dxf, "0"))) faults.push_back("crossed: " + c);
  return faults;
}

}  // namespace zeb
