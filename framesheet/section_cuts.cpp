// The section cut analysis: the beam pass, then the column pass in the same
// reading of the data file.

#include <numbers>
#include <string_view>

#include "core/files.h"
#include "core/notice.h"
#include "core/number_line.h"
#include "core/readable_text.h"
#include "core/text.h"
#include "drawingdata/frame_drawing_temp_files.h"
#include "framesheet/section_cut_files.h"
#include "framesheet/section_cuts.h"

namespace zeb {

namespace {

// The data file line by line; every failure is reported once, naming the
// file and the line.
class CutLines {
 public:
  explicit CutLines(const std::filesystem::path& path) : path_(path.string()), file_(path) {}

  bool Open() {
    if (file_.Reset()) return true;
    ShowNotice("Không mở được tệp tin " + path_);
    return false;
  }

  // The next line, trimmed.
  bool Next() {
    if (!file_.ReadLine(line_)) {
      ShowNotice("Tệp tin " + path_ + " kết thúc ở dòng " + std::to_string(file_.LineNumber()) +
                 ": thiếu số liệu.");
      return false;
    }
    // AfterFirstBlank cuts at the first blank it finds, so a leading blank left here would make
    // the first word empty and push the word itself into the part to be parsed.
    TrimBlanks(line_);
    return true;
  }

  const std::string& Line() const { return line_; }

  // The next line decoded; false when a number of it cannot be converted.
  bool Decode(DecodedNumberLine& v) { return Next() && DecodeText(line_, v); }

  // The next line with its first word and blank deleted, decoded.
  bool DecodeAfterWord(DecodedNumberLine& v) { return Next() && DecodeText(AfterFirstBlank(line_), v); }

  // The next line's text after its first blank, as an integer (a count line).
  bool CountAfterWord(int& n) {
    if (!Next()) return false;
    const std::string t = AfterFirstBlank(line_);
    return ParseInt(t, n) || Fault(t);
  }

  // The next line's text after its first blank, as a real (a level line).
  bool RealAfterWord(double& x) {
    if (!Next()) return false;
    const std::string t = AfterFirstBlank(line_);
    return ParseDouble(t, x) || Fault(t);
  }

  // Its result is false on every path, so a reader can end in `Parse(...) || Fault(...)`: the
  // message appears only when the parse fails, and the failure passes up without a second one.
  bool Fault(std::string_view text) {
    ShowNotice("Tệp tin " + path_ + ", dòng " + std::to_string(file_.LineNumber()) + ": " +
               (text.empty() ? std::string("thiếu số") : "không đọc được số \"" + ReadableText(text) + "\"") + ".");
    return false;
  }

  // A line without a blank yields empty text, which Fault words as a missing number instead of
  // quoting it. The trim absorbs extra blanks, so two blanks before the number do no harm.
  static std::string AfterFirstBlank(std::string_view line) {
    const std::size_t blank = line.find(' ');
    std::string t(blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1));
    TrimBlanks(t);
    return t;
  }

 private:
  bool DecodeText(std::string_view text, DecodedNumberLine& v) {
    v = DecodeNumberLine(text, kFrameNumberLine);
    return v.converted || Fault(v.unconvertible);
  }

  std::string path_;
  TextFile file_;
  std::string line_;
};

int Rounded(const DecodedNumberLine& v, std::size_t i) { return SectionRounded(v.Value(i)); }

// A count line and its rows, each made from its decoded line by `make`; a
// count of 0 or less reads none. The rows replace what `rows` held.
template <class Row, class Make>
bool ReadCountedRows(CutLines& in, std::vector<Row>& rows, Make make) {
  int count = 0;
  if (!in.CountAfterWord(count)) return false;
  // Entry 0 is put back as a placeholder, so the first row read is rows[1] and size() - 1 is the
  // row count. A count that cannot be read leaves the old rows as they were.
  rows.assign(1, Row{});
  DecodedNumberLine v;
  for (int j = 1; j <= count; ++j) {
    if (!in.Decode(v)) return false;
    rows.push_back(make(v));
  }
  return true;
}

// The braces fill the row by position, so the order of the values must follow the fields of
// FrameBarRow; two integer fields swapped there would still compile.
bool ReadBarRows(CutLines& in, std::vector<FrameBarRow>& rows) {
  return ReadCountedRows(in, rows, [](const DecodedNumberLine& v) {
    return FrameBarRow{Rounded(v, 1), Rounded(v, 2), v.Value(3), v.Value(4), Rounded(v, 5), Rounded(v, 6)};
  });
}

bool ReadZoneRows(CutLines& in, std::vector<FrameTieZoneRow>& rows) {
  return ReadCountedRows(in, rows, [](const DecodedNumberLine& v) {
    return FrameTieZoneRow{Rounded(v, 1), Rounded(v, 2), v.Value(3), v.Value(4), SectionRounded(v.Value(5))};
  });
}

// The last zone with start <= at < end, else the first, else none (zeros);
// only mark, diameter and spacing are kept.
FrameTieZoneRow ZoneAt(const std::vector<FrameTieZoneRow>& zones, double at) {
  // The vector must hold at least its entry 0: the loop starts at size() - 1, which would wrap
  // round on an empty one. With zones 0 to 1 and 1 to 3, a cut at 1 gets the second, because an
  // end is excluded, and a cut at 5 falls back to the first.
  const FrameTieZoneRow* found = zones.size() > 1 ? &zones[1] : nullptr;
  for (std::size_t j = zones.size() - 1; j >= 1; --j)
    if (zones[j].Start <= at && at < zones[j].End) {
      found = &zones[j];
      break;
    }
  return found == nullptr ? FrameTieZoneRow{} : FrameTieZoneRow{found->Mark, found->Diameter, 0, 0, found->Spacing};
}

SectionBarGroup GroupOf(const FrameBarRow& r) { return {r.Count, r.Diameter, r.Mark}; }

// ---- beams ---------------------------------------------------------------

struct BeamCutData {
  double H[5] = {};
  double LeftX = 0, TopLevel = 0, RightX = 0;
  int Kind = 0;
  double Depth = 0, Width = 0;
  // The {1} makes one placeholder entry, so size() - 1 gives zero rows before anything is read.
  std::vector<FrameBarRow> MainBars{1};
  std::vector<FrameExtraBarRow> Constructive{1};
  std::vector<FrameTieZoneRow> Stirrups{1};
  std::vector<FrameSupport> Supports{1};
};

// Takes the lines strictly in file order: headings, a level, the extents with the top level, kind
// with the sizes, four counted tables and a closing line. Each step leaves the reader at the start
// of the next, so a step skipped or moved shifts everything after it, later beams and columns
// included.
bool ReadBeam(CutLines& in, BeamCutData& b) {
  DecodedNumberLine v;
  double level = 0;  // read and checked, not used
  if (!in.DecodeAfterWord(v)) return false;
  for (int k = 1; k <= 4; ++k) b.H[k] = v.Value(k);
  if (!in.RealAfterWord(level) || !in.Decode(v)) return false;
  b.LeftX = v.Value(1);
  b.TopLevel = v.Value(2);
  b.RightX = v.Value(3);
  if (!in.Decode(v)) return false;
  b.Kind = Rounded(v, 1);
  b.Depth = v.Value(2);
  b.Width = v.Value(3);
  // The && chain fixes the order of the reads and stops at the first failure, so no later table is
  // read from the wrong line.
  return ReadBarRows(in, b.MainBars) &&
         ReadCountedRows(in, b.Constructive,
                         [](const DecodedNumberLine& r) { return FrameExtraBarRow{Rounded(r, 1), Rounded(r, 2)}; }) &&
         ReadZoneRows(in, b.Stirrups) &&
         ReadCountedRows(in, b.Supports,
                         [](const DecodedNumberLine& r) {
                           return FrameSupport{r.Value(1), r.Value(2), r.Value(3)};
                         }) &&
         in.Next();  // the beam's closing line
}

BeamSectionType BeamTypeAt(const BeamCutData& b, double x) {
  BeamSectionType t;
  t.Depth = b.Depth;
  t.Width = b.Width;
  t.Heading1 = b.H[1];
  t.Heading2 = b.H[2];
  t.Heading3 = b.H[3];
  t.Heading4 = b.H[4];
  // Only the first constructive row reaches the section, as two bars, and it does so at each cut
  // whatever the x.
  if (b.Constructive.size() > 1) {
    t.ConstructiveBarCount = 2;
    t.ConstructiveDiameter = b.Constructive[1].Diameter;
    t.ConstructiveMark = b.Constructive[1].Value;
  }
  t.Stirrup = ZoneAt(b.Stirrups, x);
  bool topFirstTaken = false;
  bool bottomFirstTaken = false;
  // Codes 1 and 4 share one rule on their own side of the section.
  auto place = [](std::array<SectionBarGroup, 5>& groups, bool& firstTaken, const FrameBarRow& r) {
    // A single bar goes to group 2 without using up the first place. Code 1 rows with counts 2, 1,
    // 3, 4 in that order leave 2 in group 1, 1 in group 2 and 4 in group 4, where it has replaced
    // the 3.
    if (r.Count == 1) {
      groups[2] = GroupOf(r);
    } else if (!firstTaken) {
      groups[1] = GroupOf(r);
      firstTaken = true;
    } else {
      groups[4] = GroupOf(r);
    }
  };
  for (std::size_t j = 1; j < b.MainBars.size(); ++j) {
    const FrameBarRow& r = b.MainBars[j];
    // Both ends are included, unlike the zones: where one bar ends at 3 and the next starts at 3,
    // a cut at 3 sees both.
    if (!(r.Start <= x && x <= r.End)) continue;
    switch (r.PositionCode) {
      case 1: place(t.TopGroups, topFirstTaken, r); break;
      case 2: t.TopGroups[3] = GroupOf(r); break;
      case 3: t.BottomGroups[3] = GroupOf(r); break;
      case 4: place(t.BottomGroups, bottomFirstTaken, r); break;
      default: break;
    }
  }
  return t;
}

// Adds one candidate type for each cut, so cut k names candidate k and both tables stay the same
// length. MergeTypes depends on this when it uses TypeNumber as an index into the candidates.
void CutBeam(const BeamCutData& b, std::vector<BeamSectionType>& types, std::vector<SectionCut>& cuts) {
  const std::vector<FrameSupport>& s = b.Supports;
  const int n = static_cast<int>(s.size()) - 1;
  auto cut = [&](double x) {
    const int k = static_cast<int>(cuts.size());
    cuts.push_back({x, b.TopLevel, b.Depth, k});
    types.push_back(BeamTypeAt(b, x));
    types.back().Number = k;
  };
  // n supports bound n - 1 spans and give 2(n - 1) + 1 cuts, so 4 supports give 7; with fewer than
  // two supports there is no cut. A span between faces at 0.2 and 5.8 is cut at 0.2 and 3.0, and
  // at 5.8 only if it is the last.
  for (int j = 1; j <= n - 1; ++j) {
    cut(s[j].FaceRight);
    cut((s[j].FaceRight + s[j + 1].FaceLeft) / 2);
    if (j == n - 1) cut(s[n].FaceLeft);
  }
}

// The comparison is exact, without a tolerance. That keeps equality transitive, which MergeTypes
// needs: with a tolerance, the class a section joins would depend on the order of the candidates.
bool SameBeamSection(const BeamSectionType& a, const BeamSectionType& b) {
  auto sameBars = [](const std::array<SectionBarGroup, 5>& x, const std::array<SectionBarGroup, 5>& y) {
    for (int g = 1; g <= 4; ++g)
      if (x[g].Diameter != y[g].Diameter || x[g].Mark != y[g].Mark) return false;
    return true;
  };
  return a.Depth == b.Depth && a.Width == b.Width && a.Heading1 == b.Heading1 && a.Heading2 == b.Heading2 &&
         a.Heading3 == b.Heading3 && a.Heading4 == b.Heading4 && sameBars(a.TopGroups, b.TopGroups) &&
         sameBars(a.BottomGroups, b.BottomGroups);
}

// ---- columns -------------------------------------------------------------

struct ColumnSegmentData {
  // V4 is the level where the storey's concrete height ends, V5 the base of the next storey, and
  // V6 the shift of the cut from the column's x. A Size2 of 0 marks a round section with Size1 as
  // its diameter.
  double Size1 = 0, Size2 = 0, V4 = 0, V5 = 0, V6 = 0;
};

struct ColumnCutData {
  double X = 0;
  std::vector<ColumnSegmentData> Segments{1};
  std::vector<FrameBarRow> MainBars{1};
  std::vector<FrameTieZoneRow> Ties{1};
};

// The column line "<name> <x> <axis> <segments>".
bool ReadColumnLine(CutLines& in, double& x, int& segments) {
  if (!in.Next()) return false;
  // For "C1 6.5 B 3" the rest is "6.5 B 3", x is read from "6.5", and two more cuts leave "3" as
  // the count. The axis must be a single word, since a blank inside it would end up in the count
  // text.
  const std::string rest = CutLines::AfterFirstBlank(in.Line());
  const std::size_t blank = rest.find(' ');
  const std::string xText = rest.substr(0, blank);
  if (!ParseDouble(xText, x)) return in.Fault(xText);
  const std::string afterX = CutLines::AfterFirstBlank(rest);  // "<axis> <segments>"
  const std::string count = CutLines::AfterFirstBlank(afterX);
  return ParseInt(count, segments) || in.Fault(count);
}

// Adds the storeys straight to the caller's running volume, so a failure part way leaves the
// storeys already added in it.
bool ReadColumn(CutLines& in, ColumnCutData& c, double& volume) {
  int segments = 0;
  if (!in.Next() || !ReadColumnLine(in, c.X, segments)) return false;  // the name line, then the column line
  double base = 0;
  DecodedNumberLine v;
  for (int s = 1; s <= segments; ++s) {
    if (!in.Decode(v)) return false;
    const ColumnSegmentData seg{v.Value(2), v.Value(3), v.Value(4), v.Value(5), v.Value(6)};
    const double height = seg.V4 - base;
    // Heights run from the previous V5 to this V4. With V4 3.3 and V5 3.9, then V4 7.2, both
    // storeys are 3.3 high and the 0.6 between them is not counted here.
    volume += seg.Size2 != 0 ? seg.Size1 * seg.Size2 * height : seg.Size1 * seg.Size1 * std::numbers::pi * height / 4;
    base = seg.V5;
    c.Segments.push_back(seg);
  }
  return ReadBarRows(in, c.MainBars) && ReadZoneRows(in, c.Ties) && in.Next();  // the closing line
}

void CutColumn(const ColumnCutData& c, std::vector<ColumnSectionType>& types, std::vector<SectionCut>& cuts) {
  for (std::size_t s = 1; s < c.Segments.size(); ++s) {
    const ColumnSegmentData& seg = c.Segments[s];
    double base = 0;
    // An upper storey starts at the V5 below it. The lowest starts where the first bar row starts,
    // or at 0 without bars or when its V4 is 0. A bar start of -0.6 and a V4 of 3.0 put the cut at
    // -0.6 + 3.6 / 3 = 0.6.
    if (s > 1)
      base = c.Segments[s - 1].V5;
    else if (seg.V4 != 0 && c.MainBars.size() > 1)
      base = c.MainBars[1].Start;
    const double level = base + (seg.V4 - base) / 3;
    const int k = static_cast<int>(cuts.size());
    cuts.push_back({c.X + seg.V6, level, seg.Size1, k});
    ColumnSectionType t;
    t.Number = k;
    t.Size1 = seg.Size1;
    t.Size2 = seg.Size2;
    t.Tie = ZoneAt(c.Ties, level);
    // The position code is itself the index into Layers, so the range test also guards the
    // subscript. When two rows of one code cover the level, the later one stays.
    for (std::size_t j = 1; j < c.MainBars.size(); ++j) {
      const FrameBarRow& r = c.MainBars[j];
      if (r.Start <= level && level <= r.End && r.PositionCode >= 1 && r.PositionCode <= 5 && r.PositionCode != 3)
        t.Layers[r.PositionCode] = GroupOf(r);
    }
    types.push_back(t);
  }
}

// Ties stay out of the comparison, so a merged type carries the tie of its first storey. Layers
// are compared whole, counts included, which the beam comparison leaves out.
bool SameColumnSection(const ColumnSectionType& a, const ColumnSectionType& b) {
  return a.Size1 == b.Size1 && a.Size2 == b.Size2 && a.Layers == b.Layers;
}

// Merges equal candidates: every cut names the first candidate of its class,
// the duplicates go, and cuts and types are renumbered first + position in
// the shortened list.
template <class Type, class Same>
void MergeTypes(std::vector<Type>& types, std::vector<SectionCut>& cuts, int first, Same same) {
  // Candidates A, B, A, C with first 10 get positions 1, 2, 1, 3; the kept types are numbered 11,
  // 12, 13 and the cuts become 11, 12, 11, 13.
  std::vector<int> position(types.size(), 0);  // of each candidate's class in the shortened list
  std::vector<Type> kept(1);
  for (std::size_t k = 1; k < types.size(); ++k) {
    // The search runs over the original candidates, so m is the first member of the class and
    // position[m] is already set because m < k.
    std::size_t m = 1;
    while (m < k && !same(types[m], types[k])) ++m;
    if (m < k) {
      position[k] = position[m];
    } else {
      kept.push_back(types[k]);
      position[k] = static_cast<int>(kept.size()) - 1;
      kept.back().Number = first + position[k];
    }
  }
  // TypeNumber is still a candidate index here and is overwritten with the final number, so this
  // may run only once for a table of cuts.
  for (std::size_t k = 1; k < cuts.size(); ++k) cuts[k].TypeNumber = first + position[cuts[k].TypeNumber];
  types = std::move(kept);
}

}  // namespace

bool AnalyseSectionCuts(const std::filesystem::path& dataFile, const std::filesystem::path& folder,
                        const std::string& drawing, SectionCutCounts& counts) {
  counts = {};
  CutLines in(dataFile);
  DecodedNumberLine v;
  // The first line is passed over; the second holds the numbers of beams and columns.
  if (!in.Open() || !in.Next() || !in.Decode(v)) return false;
  const int beams = SectionRounded(v.Value(1));
  const int columns = SectionRounded(v.Value(2));

  std::vector<BeamSectionType> beamTypes(1);
  std::vector<SectionCut> beamCuts(1);
  for (int i = 1; i <= beams; ++i) {
    BeamCutData b;  // each beam's rows on their own: nothing of the previous beam can leak
    if (!ReadBeam(in, b)) return false;
    if (b.Kind == 1) counts.ConcreteVolume += (b.RightX - b.LeftX) * b.Depth * b.Width;
    CutBeam(b, beamTypes, beamCuts);
  }
  MergeTypes(beamTypes, beamCuts, 0, SameBeamSection);
  counts.BeamSectionTypeCount = static_cast<int>(beamTypes.size()) - 1;
  counts.BeamSectionCutCount = static_cast<int>(beamCuts.size()) - 1;
  // The beam files are written before any column line is read, so an error in the column data
  // leaves them in the folder although the analysis returns false.
  if (!WriteBeamSectionTypes(folder / kBeamSectionTypeFile, beamTypes, drawing) ||
      !WriteSectionCuts(folder / kBeamSectionCutFile, beamCuts, drawing))
    return false;

  std::vector<ColumnSectionType> columnTypes(1);
  std::vector<SectionCut> columnCuts(1);
  for (int i = 1; i <= columns; ++i) {
    ColumnCutData c;
    if (!ReadColumn(in, c, counts.ConcreteVolume)) return false;
    CutColumn(c, columnTypes, columnCuts);
  }
  // The beam types must be merged and counted before this, since their count is the offset: after
  // 4 beam types the first column type is number 5.
  MergeTypes(columnTypes, columnCuts, counts.BeamSectionTypeCount, SameColumnSection);
  counts.ColumnSectionTypeCount = static_cast<int>(columnTypes.size()) - 1;
  counts.ColumnSectionCutCount = static_cast<int>(columnCuts.size()) - 1;
  return WriteColumnSectionTypes(folder / kColumnSectionTypeFile, columnTypes, drawing) &&
         WriteSectionCuts(folder / kColumnSectionCutFile, columnCuts, drawing);
}

// The folder has to be ready before the analysis writes into it, and the files complete before
// they are loaded. The volume is stored last, so a failing step leaves run.ConcreteVolume
// unchanged.
bool RunSectionCutAnalysis(FrameSheetRun& run) {
  const std::filesystem::path& folder = run.WorkFolder;
  SectionCutCounts counts;
  if (!PrepareFrameDrawingTempFolder(folder) || !AnalyseSectionCuts(run.DataFileName, folder, run.ElevationFileName, counts) ||
      !LoadSectionCutTables(run, folder, counts))
    return false;
  run.ConcreteVolume = counts.ConcreteVolume;
  return true;
}

}  // namespace zeb
