// The four section cut files: their value forms, the writers and the reader
// of the elevation pass.

#include "framesheet/section_cut_files.h"

#include <cmath>
#include <cstdio>

#include "core/files.h"
#include "core/notice.h"
#include "core/readable_text.h"
#include "core/text.h"

namespace zeb {

namespace fs = std::filesystem;

std::string SectionFixedReal(double x) { return PadLeft(FloatToField(6, x), 12); }

// The sign takes the first column, blank for zero and above, and the exponent is padded to four
// digits: 0.3 becomes " 3.00000000000000E-0001".
std::string SectionPlainReal(double x) {
  char digits[40];
  std::snprintf(digits, sizeof digits, "%.14E", std::fabs(x));  // "3.00000000000000E-01"
  std::string s(digits);
  const std::size_t e = s.find('E');
  if (e == std::string::npos) return s;  // INF, NAN
  const std::string mantissa = s.substr(0, e);
  const char sign = s[e + 1];
  std::string exponent = s.substr(e + 2);
  exponent.insert(0, exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
  // signbit is true for negative zero, which the second test writes with a blank.
  return std::string(std::signbit(x) && x != 0 ? "-" : " ") + mantissa + "E" + sign + exponent;
}

// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int SectionRounded(double x) { return static_cast<int>(std::lrint(x)); }

namespace {

// The lines of one file, each ended by CR LF.
class ValueLines {
 public:
  void Int(int v) { Line(std::to_string(v)); }
  void Fixed(double v) { Line(SectionFixedReal(v)); }
  void Plain(double v) { Line(SectionPlainReal(v)); }
  // ValueReader::Group reads the same three in the same order. The file holds bare numbers, so a
  // change to one side alone would put values into the wrong fields unnoticed.
  void Group(const SectionBarGroup& g) {
    Int(g.Count);
    Int(g.Diameter);
    Int(g.Mark);
  }
  // A work file is part of the drawing: a failure names the drawing.
  bool WriteTo(const fs::path& file, const std::string& drawing) const {
    // The whole text has gathered in memory and goes out in this one call; a failure shows one
    // notice.
    if (WriteFileReplacing(file, text_)) return true;
    ShowNotice("Không ghi được tệp tin " + drawing);
    return false;
  }

 private:
  void Line(const std::string& s) { text_ += s + "\r\n"; }
  std::string text_;
};

// One file read value by value, one a line: the first word of the line is
// the value, the rest of the line is skipped.
class ValueReader {
 public:
  explicit ValueReader(const fs::path& file) : path_(file.string()), file_(file) {}

  bool Open() {
    if (file_.Reset()) return true;
    ShowNotice("Không mở được tệp tin " + path_);
    return false;
  }
  // Short-circuiting gives one notice per failure: Next reports a missing line itself, and Fault,
  // which returns false, runs when a line was there but did not parse.
  bool Int(int& v) { return Next() && (ParseInt(word_, v) || Fault()); }
  bool Real(double& v) { return Next() && (ParseDouble(word_, v) || Fault()); }
  bool Group(SectionBarGroup& g) { return Int(g.Count) && Int(g.Diameter) && Int(g.Mark); }

 private:
  bool Next() {
    if (!file_.ReadLine(line_)) {
      ShowNotice("Tệp tin " + path_ + " kết thúc ở dòng " + std::to_string(file_.LineNumber()) +
                 ": thiếu số liệu.");
      return false;
    }
    // Written reals may begin with a blank, which would make the first word empty if it were not
    // trimmed off first.
    TrimBlanks(line_);
    word_ = line_.substr(0, line_.find(' '));
    return true;
  }
  bool Fault() {
    ShowNotice("Tệp tin " + path_ + ", dòng " + std::to_string(file_.LineNumber()) + ": không đọc được số \"" +
               ReadableText(word_) + "\".");
    return false;
  }

  std::string path_;
  TextFile file_;
  std::string line_;
  std::string word_;
};

// Takes 37 lines per type: the number, six reals, eight groups of three, six integers. The order
// mirrors WriteBeamSectionTypes, with headings 3 and 4 ahead of 1 and 2, and the two must change
// together.
bool ReadBeamType(ValueReader& in, BeamSectionType& t) {
  if (!in.Int(t.Number) || !in.Real(t.Depth) || !in.Real(t.Width) || !in.Real(t.Heading3) ||
      !in.Real(t.Heading4) || !in.Real(t.Heading1) || !in.Real(t.Heading2))
    return false;
  for (int g = 1; g <= 4; ++g)
    if (!in.Group(t.TopGroups[g])) return false;
  for (int g = 1; g <= 4; ++g)
    if (!in.Group(t.BottomGroups[g])) return false;
  return in.Int(t.Stirrup.Diameter) && in.Int(t.Stirrup.Mark) && in.Int(t.Stirrup.Spacing) &&
         in.Int(t.ConstructiveBarCount) && in.Int(t.ConstructiveDiameter) && in.Int(t.ConstructiveMark);
}

// Takes 18 lines per type. Layer 3 is not in the file and stays zero; the order mirrors
// WriteColumnSectionTypes.
bool ReadColumnType(ValueReader& in, ColumnSectionType& t) {
  return in.Int(t.Number) && in.Real(t.Size1) && in.Real(t.Size2) && in.Group(t.Layers[1]) &&
         in.Group(t.Layers[2]) && in.Group(t.Layers[4]) && in.Group(t.Layers[5]) && in.Int(t.Tie.Diameter) && in.Int(t.Tie.Mark) && in.Int(t.Tie.Spacing);
}

bool ReadCut(ValueReader& in, SectionCut& c) {
  return in.Int(c.TypeNumber) && in.Real(c.X) && in.Real(c.Level) && in.Real(c.Size);
}

// `count` records of `file` into `table` (1-based), each read by `read`.
template <class Record, class Read>
bool LoadTable(const fs::path& file, int count, std::vector<Record>& table, Read read) {
  // Starts with entry 0 alone, so record n of the file lands at index n. A failure leaves the
  // records read so far, which the caller clears.
  table.assign(1, Record{});
  ValueReader in(file);
  if (!in.Open()) return false;
  // The count comes from the caller, since the file holds none: too few lines fail in the reader,
  // further lines go unread, and a count of 0 still needs a file that opens.
  for (int n = 1; n <= count; ++n) {
    Record r;
    if (!read(in, r)) return false;
    table.push_back(r);
  }
  return true;
}

}  // namespace

bool WriteBeamSectionTypes(const fs::path& file, const std::vector<BeamSectionType>& types, const std::string& drawing) {
  ValueLines out;
  // Entry 0 is skipped and no count is written, so the reader must be told how many types there
  // are.
  for (std::size_t k = 1; k < types.size(); ++k) {
    const BeamSectionType& t = types[k];
    out.Int(t.Number);
    for (double v : {t.Depth, t.Width, t.Heading3, t.Heading4, t.Heading1, t.Heading2}) out.Fixed(v);
    for (int g = 1; g <= 4; ++g) out.Group(t.TopGroups[g]);
    for (int g = 1; g <= 4; ++g) out.Group(t.BottomGroups[g]);
    out.Int(t.Stirrup.Diameter);
    out.Int(t.Stirrup.Mark);
    out.Int(t.Stirrup.Spacing);
    out.Int(t.ConstructiveBarCount);
    out.Int(t.ConstructiveDiameter);
    out.Int(t.ConstructiveMark);
  }
  return out.WriteTo(file, drawing);
}

bool WriteColumnSectionTypes(const fs::path& file, const std::vector<ColumnSectionType>& types, const std::string& drawing) {
  ValueLines out;
  for (std::size_t k = 1; k < types.size(); ++k) {
    const ColumnSectionType& t = types[k];
    out.Int(t.Number);
    out.Fixed(t.Size1);
    out.Fixed(t.Size2);
    out.Group(t.Layers[1]);
    out.Group(t.Layers[2]);
    out.Group(t.Layers[4]);
    out.Group(t.Layers[5]);
    out.Int(t.Tie.Diameter);
    out.Int(t.Tie.Mark);
    out.Int(t.Tie.Spacing);
  }
  return out.WriteTo(file, drawing);
}

bool WriteSectionCuts(const fs::path& file, const std::vector<SectionCut>& cuts, const std::string& drawing) {
  ValueLines out;
  for (std::size_t k = 1; k < cuts.size(); ++k) {
    out.Int(cuts[k].TypeNumber);
    // Positions take the exponent form with 15 significant digits, where the section types use the
    // fixed form.
    out.Plain(cuts[k].X);
    out.Plain(cuts[k].Level);
    out.Plain(cuts[k].Size);
  }
  return out.WriteTo(file, drawing);
}

bool LoadSectionCutTables(FrameSheetRun& run, const fs::path& folder, const SectionCutCounts& counts) {
  // The first failure ends the chain, so tables after it would still hold whatever they held
  // before; that is why all four are cleared below, not just the failing one.
  const bool loaded =
      LoadTable(folder / kBeamSectionTypeFile, counts.BeamSectionTypeCount, run.BeamSectionTypes, ReadBeamType) &&
      LoadTable(folder / kColumnSectionTypeFile, counts.ColumnSectionTypeCount, run.ColumnSectionTypes,
                ReadColumnType) &&
      LoadTable(folder / kBeamSectionCutFile, counts.BeamSectionCutCount, run.BeamSectionCuts, ReadCut) &&
      LoadTable(folder / kColumnSectionCutFile, counts.ColumnSectionCutCount, run.ColumnSectionCuts, ReadCut);
  if (loaded) return true;
  // Nothing half-read may be drawn.
  run.BeamSectionTypes.assign(1, {});
  run.ColumnSectionTypes.assign(1, {});
  run.BeamSectionCuts.assign(1, {});
  run.ColumnSectionCuts.assign(1, {});
  return false;
}

}  // namespace zeb
