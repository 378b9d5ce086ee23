#pragma once

// The first column block of a frame drawing data text (`.slv`) as the frame
// drawing program reads it: its first segment's line and its main-bar rows.

#include <sstream>
#include <string>
#include <vector>

namespace zeb::testing {

// One main-bar row: mark, diameter (mm), start and end (m), count and
// position code (1 and 2 the faces the frame cuts, 4 and 5 those along it;
// 1 the ring of a round column).
struct SlvBarRow {
  int mark = 0, diameter = 0, count = 0, code = 0;
  double start = 0, end = 0;
};

struct SlvColumnBlock {
  std::string segment;  // "1 H B ..." or "2 D 0.000 ..."
  double along = 0, across = 0;  // the segment's sizes (m): along the frame, across it
  std::vector<SlvBarRow> rows;
};

inline SlvColumnBlock FirstSlvColumnBlock(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  SlvColumnBlock block;
  while (std::getline(in, line) && line.rfind("C1", 0) != 0) {
  }
  std::getline(in, line);  // "Cot1 ..."
  std::getline(in, block.segment);
  {
    std::istringstream sizes(block.segment);
    int kind = 0;
    sizes >> kind >> block.along >> block.across;
  }
  std::getline(in, line);  // "tcl n"
  std::istringstream head(line.size() > 3 ? line.substr(3) : std::string());
  int n = 0;
  head >> n;
  for (int i = 0; i < n && std::getline(in, line); ++i) {
    std::istringstream s(line);
    SlvBarRow r;
    s >> r.mark >> r.diameter >> r.start >> r.end >> r.count >> r.code;
    block.rows.push_back(r);
  }
  return block;
}

}  // namespace zeb::testing
