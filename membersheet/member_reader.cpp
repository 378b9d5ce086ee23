#include "membersheet/member_reader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string_view>

#include "core/drawing_limits.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/number_line.h"
#include "core/readable_text.h"
#include "core/text.h"
#include "membersheet/beam_geometry.h"

namespace zeb {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

constexpr int kAnyInt = std::numeric_limits<int>::max();

// The position codes of a beam's main bars (1 top .. 4 bottom, 5 web) and of
// a column's bars of layout kind 1 (1 faces, 2 inner pair, 3 centre line):
// a bar of another code has no line to be drawn on. A bar row holds at
// least one bar.
constexpr int kBeamLayers = 5;
constexpr int kColumnLayers = 5;
constexpr int kMinBars = 1;

// Coordinates and levels (m) as the frame program takes them; section
// sizes, support widths and offsets (m) from the smallest a drawing can show
// (1 mm) to the largest of any member.
constexpr double kMaxCoordinate = kMaxDrawnCoordinate;
constexpr double kMinSize = kMinDrawnSize;
constexpr double kMaxSize = kMaxDrawnSize;
// A bar end that lies on the end of its range within this (m) lies on it.
constexpr double kOnTheEnd = 1e-4;

// The number-line decoder's reason without its "at the line" words, the file
// and the line being named already: "Có ký tự lạ ở dòng : " becomes "có ký
// tự lạ: ", "Thiếu ( hoặc ) tại vị trí dòng : " becomes "thiếu ( hoặc ): ".
std::string RejectionWithoutLine(std::string rejection) {
  for (const char* where : {" ở dòng : ", " tại vị trí dòng : "}) {
    const std::size_t at = rejection.find(where);
    if (at == std::string::npos) continue;
    rejection = rejection.substr(0, at) + ": ";
    if (!rejection.empty() && rejection[0] >= 'A' && rejection[0] <= 'Z') rejection[0] += 'a' - 'A';
    break;
  }
  return rejection;
}

// The member file line by line; every failure is told once, naming the file
// and the line.
class MemberLines {
 public:
  explicit MemberLines(const std::string& path) : path_(path), file_(path) {}

  bool Open() {
    if (file_.Reset()) return true;
    ShowNotice("Không mở được tệp tin " + path_);
    return false;
  }

  bool Next(std::string& line) {
    if (!file_.ReadLine(line)) {
      ShowNotice("Tệp tin " + path_ + " kết thúc ở dòng " + std::to_string(file_.LineNumber()) +
                 ": thiếu số liệu.");
      return false;
    }
    return true;
  }

  // An integer of the file: x rounded (nearest, halves to even), refused
  // with its name and range unless it lies in lo .. hi.
  bool Integer(double x, int lo, int hi, std::string_view what, int& out) {
    const double r = std::nearbyint(x);
    if (r >= lo && r <= hi) {
      out = static_cast<int>(r);
      return true;
    }
    return Fail(std::string(what) + " " + GeneralNumberText(x) + " nằm ngoài khoảng " + std::to_string(lo) + " .. " +
                std::to_string(hi));
  }

  // A length or coordinate of the file, refused with its name and range
  // unless it lies in lo .. hi.
  bool Real(double x, double lo, double hi, std::string_view what) {
    if (x >= lo && x <= hi) return true;
    return Fail(std::string(what) + " " + GeneralNumberText(x) + " nằm ngoài khoảng " + GeneralNumberText(lo) +
                " .. " + GeneralNumberText(hi));
  }

  // The next line decoded as a number line.
  bool Numbers(DecodedNumberLine& values) {
    std::string line;
    if (!Next(line)) return false;
    values = DecodeNumberLine(Trimmed(line), kMemberNumberLine);
    // The decoder's own words name a line; here the file and the line are
    // named already.
    if (values.DecodeError) return Fail(RejectionWithoutLine(values.rejection) + ReadableText(Trimmed(line)));
    if (!values.converted) return Fault(values.unconvertible);
    return true;
  }

  // A count line such as "TCL 5": the integer from the first blank to the end.
  bool Count(int& count) {
    std::string line;
    if (!Next(line)) return false;
    const std::string_view t = Trimmed(line);
    const std::size_t blank = t.find(' ');
    const std::string_view n = blank == std::string_view::npos ? std::string_view{} : Trimmed(t.substr(blank));
    return ParseInt(n, count) || Fault(n);
  }

  bool Fault(std::string_view token) {
    return Fail(token.empty() ? std::string("thiếu số") : "không đọc được số \"" + ReadableText(token) + "\"");
  }

  bool Fail(const std::string& what) {
    ShowNotice("Tệp tin " + path_ + ", dòng " + std::to_string(file_.LineNumber()) + ": " + what + ".");
    return false;
  }

 private:
  std::string path_;
  TextFile file_;
};

// Value k (from 1) of a decoded line.
double V(const DecodedNumberLine& d, int k) { return d.Value(static_cast<std::size_t>(k - 1)); }

bool ReadCounts(MemberLines& in, MemberSheetRun& run) {
  std::string title, counts;
  if (!in.Next(title) || !in.Next(counts)) return false;
  // A line that is not numbers would read as no members at all: it ends the
  // run, and its bytes are not repeated in the message.
  const std::string_view t = Trimmed(counts);
  if (t.empty() || !std::all_of(t.begin(), t.end() - 1, IsLineChar)) return in.Fail("không đọc được số dầm và số cột");
  const DecodedNumberLine d = DecodeNumberLine(t, kMemberNumberLine);
  if (!d.converted) return in.Fault(d.unconvertible);
  if (d.values.empty()) return in.Fail("không đọc được số dầm và số cột");
  if (!in.Integer(V(d, 1), -kAnyInt, kAnyInt, "số dầm", run.MemberBeamCount) ||
      !in.Integer(V(d, 2), -kAnyInt, kAnyInt, "số cột", run.MemberColumnCount) ||
      !in.Integer(V(d, 3), -kAnyInt, kAnyInt, "chế độ vẽ", run.MemberDrawMode))
    return false;
  if (run.MemberBeamCount < 0 || run.MemberColumnCount < 0) return in.Fail("số dầm và số cột không được âm");
  return in.Integer(V(d, 1), 0, kMaxDrawnCount, "số dầm", run.MemberBeamCount) &&
         in.Integer(V(d, 2), 0, kMaxDrawnCount, "số cột", run.MemberColumnCount);
}

// Where the bars and zones of a member may lie: span (segment) i reaches
// from Low(i) to High(i) m of its start, and Station(i, t) is the place t m
// from the start of span i along the member (the spans laid end to end).
struct MemberReach {
  std::function<double(int)> Low, High;
  std::function<double(int, double)> Station;
};

// A beam's bars and zones stay on the beam: within its spans and the
// supports' halves beyond a span's ends (a bar is anchored to the support's
// axis, a zone starts at the support's face, or at a free end).
MemberReach BeamReach(const dam_l_t& beam) {
  return {[&beam](int i) { return -beam.SupportWidthStart[i] / 2; },
          [&beam](int i) { return std::fabs(SpanRun(beam, i)) + beam.SupportWidthEnd[i] / 2; },
          [&beam](int i, double t) {
            for (int k = 1; k < i; ++k) t += std::fabs(SpanRun(beam, k));
            return t;
          }};
}

// A column's bars and ties stay within a storey's height below its foot
// (ties run down into the footing) and up to its top.
MemberReach ColumnReach(const cot_l_t& col) {
  return {[&col](int i) { return -col.SegLength[i]; }, [&col](int i) { return col.SegLength[i]; },
          [&col](int i, double t) {
            for (int k = 1; k < i; ++k) t += col.SegLength[k];
            return t;
          }};
}

// The start and end of a bar row or zone: the span numbers 0 .. spans (0:
// none, which nothing draws), the offsets within their spans' reach and the
// end not before the start.
bool ReadEnds(MemberLines& in, const DecodedNumberLine& d, int first, int spans, const char* span,
              const MemberReach& reach, MemberBarRow& r) {
  r.StartOffset = V(d, first);
  r.EndOffset = V(d, first + 2);
  if (!in.Integer(V(d, first + 1), 0, spans, span, r.StartSpan) ||
      !in.Integer(V(d, first + 3), 0, spans, span, r.EndSpan))
    return false;
  const auto within = [&](int i, double t, const char* what) {
    return i == 0 || in.Real(t, reach.Low(i) - kOnTheEnd, reach.High(i) + kOnTheEnd, what);
  };
  if (!within(r.StartSpan, r.StartOffset, "điểm đầu") || !within(r.EndSpan, r.EndOffset, "điểm cuối")) return false;
  if (r.StartSpan != 0 && r.EndSpan != 0 &&
      reach.Station(r.EndSpan, r.EndOffset) < reach.Station(r.StartSpan, r.StartOffset) - kOnTheEnd)
    return in.Fail("điểm cuối nằm trước điểm đầu");
  return true;
}

// A zone line: diameter, spacing, start offset, start span, end offset, end span.
bool ReadZones(MemberLines& in, std::vector<MemberBarRow>& rows, int firstRowNumber, int spans, const char* span,
               const MemberReach& reach) {
  int n = 0;
  if (!in.Count(n)) return false;
  rows.assign(1, MemberBarRow{});
  for (int j = 1; j <= n; ++j) {
    DecodedNumberLine d;
    if (!in.Numbers(d)) return false;
    MemberBarRow r;
    r.RowNumber = firstRowNumber + j;
    if (!in.Integer(V(d, 1), kMinDrawnDiameter, kMaxDrawnDiameter, "đường kính", r.Diameter) ||
        !in.Integer(V(d, 2), kMinDrawnSpacing, kMaxDrawnSpacing, "bước đai", r.Spacing) ||
        !ReadEnds(in, d, 3, spans, span, reach, r))
      return false;
    rows.push_back(r);
  }
  return true;
}

std::vector<std::string_view> SplitSingleBlanks(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  for (;;) {
    const std::size_t blank = s.find(' ', start);
    words.push_back(s.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
    if (blank == std::string_view::npos) return words;
    start = blank + 1;
  }
}

// A beam block; `lane` >= 0 puts every span on z = lane, otherwise the
// file's levels are kept.
bool ReadBeam(MemberLines& in, dam_l_t& beam, double lane) {
  beam = dam_l_t{};
  std::string name;
  DecodedNumberLine d;
  if (!in.Next(name) || !in.Numbers(d)) return false;
  beam.Name = std::string(Trimmed(name));
  int spans = 0;
  beam.Level = V(d, 2);
  if (!in.Integer(V(d, 1), 0, kMaxDrawnCount, "số nhịp", spans) ||
      !in.Real(beam.Level, -kMaxCoordinate, kMaxCoordinate, "cao độ") ||
      !in.Integer(V(d, 3), 0, kMaxDrawnCount, "số lượng", beam.Quantity))
    return false;
  for (int i = 1; i <= spans; ++i) {
    if (!in.Numbers(d)) return false;
    for (int k = 1; k <= 4; ++k)
      if (!in.Real(V(d, k), -kMaxCoordinate, kMaxCoordinate, "tọa độ")) return false;
    if (!in.Real(V(d, 5), 0, kMaxSize, "bề rộng gối") || !in.Real(V(d, 6), 0, kMaxSize, "bề rộng gối") ||
        !in.Real(V(d, 7), -kMaxSize, kMaxSize, "độ nâng trục dầm") ||
        !in.Real(V(d, 8), kMinSize, kMaxSize, "bề rộng dầm") || !in.Real(V(d, 9), kMinSize, kMaxSize, "chiều cao dầm"))
      return false;
    for (int k = 10; k <= 13; ++k)
      if (!in.Real(V(d, k), -kMaxSize, kMaxSize, "số liệu sàn")) return false;
    const double x1 = V(d, 1), x2 = V(d, 3);
    // A span runs left to right, and its supports stand within it.
    if (x2 - x1 < kMinSize) return in.Fail("điểm cuối nhịp " + GeneralNumberText(x2) + " không nằm sau điểm đầu");
    if ((V(d, 5) + V(d, 6)) / 2 > x2 - x1) return in.Fail("bề rộng gối lớn hơn nhịp");
    const double z1 = lane >= 0 ? lane : V(d, 2), z2 = lane >= 0 ? lane : V(d, 4);
    beam.SpanX1.push_back(x1);
    beam.SpanX2.push_back(x2);
    beam.SpanZ1.push_back(z1);
    beam.SpanZ2.push_back(z2);
    beam.SupportWidthStart.push_back(V(d, 5));
    beam.SupportWidthEnd.push_back(V(d, 6));
    beam.BeamAxisRaise.push_back(V(d, 7));
    beam.SectionWidth.push_back(V(d, 8));
    beam.SectionHeight.push_back(V(d, 9));
    beam.SpanSectionValue1.push_back(V(d, 10));
    beam.SpanSectionValue2.push_back(V(d, 11));
    beam.SpanSectionValue3.push_back(V(d, 12));
    beam.SpanSectionValue4.push_back(V(d, 13));
    beam.SpanLength.push_back(std::hypot(x2 - x1, z2 - z1));
    beam.SpanAngle.push_back(DirectionAngle(x2 - x1, z2 - z1));
  }

  // The largest section of the beam bounds the bars of a row.
  std::pair<double, double> widest{0, 0};
  for (int i = 1; i <= beam.SpanCount(); ++i)
    if (beam.SectionWidth[i] * beam.SectionHeight[i] > widest.first * widest.second)
      widest = {beam.SectionWidth[i], beam.SectionHeight[i]};
  int n = 0;
  if (!in.Count(n)) return false;
  bool firstTopRow = true;
  for (int j = 1; j <= n; ++j) {
    if (!in.Numbers(d)) return false;
    MemberBarRow r;
    r.RowNumber = j;
    if (!in.Integer(V(d, 1), kMinDrawnDiameter, kMaxDrawnDiameter, "đường kính", r.Diameter) ||
        !in.Integer(V(d, 2), 1, kBeamLayers, "lớp", r.Layer) ||
        !in.Integer(V(d, 3), kMinBars, MaxBarsInSection(widest.first, widest.second, r.Diameter), "số thanh",
                    r.BarCount) ||
        !ReadEnds(in, d, 4, spans, "nhịp", BeamReach(beam), r))
      return false;
    // The first top row of several bars runs through; later ones are extra
    // bars, a single bar is a hanger.
    if (r.Layer == 1) {
      if (r.BarCount == 1) {
        r.TopBarMark = -2;
      } else {
        r.TopBarMark = firstTopRow ? -1 : -4;
        firstTopRow = false;
      }
    }
    beam.MainBars.push_back(r);
  }
  if (!ReadZones(in, beam.StirrupZones, beam.MainBarCount(), spans, "nhịp", BeamReach(beam))) return false;

  int axes = 0;
  if (!in.Count(axes)) return false;
  if (axes >= 1) {
    for (int j = 1; j <= axes; ++j) {
      std::string line;
      if (!in.Next(line)) return false;
      const std::vector<std::string_view> w = SplitSingleBlanks(Trimmed(line));
      truc_kt a;
      if (w.size() != 3) return in.Fail("không đọc được số \"" + line + "\"");
      a.AxisName = std::string(w[0]);
      if (!ParseDouble(w[1], a.AxisOffset)) return in.Fault(w[1]);
      if (!ParseInt(w[2], a.AxisSpan)) return in.Fault(w[2]);
      if (!in.Real(a.AxisOffset, -kMaxCoordinate, kMaxCoordinate, "độ lệch trục") ||
          !in.Integer(a.AxisSpan, 0, spans, "nhịp", a.AxisSpan))
        return false;
      beam.Axes.push_back(a);
    }
  } else {
    const int count = beam.SpanCount() + 1;
    for (int j = 1; j <= count; ++j) beam.Axes.push_back({std::to_string(j), 0.0, j < count ? j : count - 1});
  }
  return true;
}

// Whether the bars of a column row can stand in the section of the segment
// they start in: four faces of a rectangle share kind 0 bars alike (a
// multiple of 4; a round section takes any count); the two faces or the
// inner pair of kind 1 share theirs alike (an even count), bars on a face no
// closer than their own diameter; the centre line holds at most 2.
bool ColumnRowBuildable(MemberLines& in, const cot_l_t& col, const MemberBarRow& r) {
  const int s = r.StartSpan;
  if (s < 1 || s > col.SegmentCount()) return true;
  const double width = col.SegSectionWidth[s];
  const std::string where = "cột " + col.Name + ": ";
  const auto countFault = [&] {
    return in.Fail(where + "số lượng thanh thép trong đoạn " + std::to_string(s) + " không hợp lý (" +
                   std::to_string(r.BarCount) + " thanh)");
  };
  if (r.BarKind == 0) return r.BarCount % 4 == 0 || width == 0 || countFault();
  if (r.Layer == 3) return r.BarCount <= 2 || countFault();
  if (r.BarCount % 2 != 0) return countFault();
  const int m = r.BarCount / 2;
  // Between the corners of the two faces along the depth (or in their inner
  // row): m a face.
  if (r.Layer == 4 || r.Layer == 5) {
    const double depth = col.SegSectionDepth[s];
    if ((depth - 2 * kBarCover) / (m + 1) < r.Diameter / 1000.0)
      return in.Fail(where + "không đảm bảo khoảng cách giữa các thanh thép theo chiều cao tiết diện trong đoạn " +
                     std::to_string(s));
    return true;
  }
  if (m != 1 && (width - 2 * kBarCover) / (m - 1) < r.Diameter / 1000.0)
    return in.Fail(where + "không đảm bảo khoảng cách giữa các thanh thép theo bề rộng trong đoạn " +
                   std::to_string(s));
  return true;
}

// A column block; `lane` >= 0 stands every segment on x = lane.
bool ReadColumn(MemberLines& in, cot_l_t& col, double lane, bool keepLengthCopy) {
  col = cot_l_t{};
  std::string name;
  DecodedNumberLine d;
  if (!in.Next(name) || !in.Numbers(d)) return false;
  col.Name = std::string(Trimmed(name));
  int segments = 0;
  if (!in.Integer(V(d, 1), 0, kMaxDrawnCount, "số đoạn", segments) ||
      !in.Integer(V(d, 2), 0, kMaxDrawnCount, "số lượng", col.Quantity))
    return false;
  for (int i = 1; i <= segments; ++i) {
    if (!in.Numbers(d)) return false;
    for (int k = 1; k <= 4; ++k)
      if (!in.Real(V(d, k), -kMaxCoordinate, kMaxCoordinate, "tọa độ")) return false;
    // Width 0 marks a round column, whose depth is its diameter.
    if (!in.Real(V(d, 5), 0, kMaxSize, "chiều cao dầm") || !in.Real(V(d, 6), 0, kMaxSize, "chiều cao dầm") ||
        !in.Real(V(d, 7), -kMaxSize, kMaxSize, "độ lệch trục cột") ||
        (V(d, 8) != 0 && !in.Real(V(d, 8), kMinSize, kMaxSize, "bề rộng cột")) ||
        !in.Real(V(d, 9), kMinSize, kMaxSize, "chiều cao cột"))
      return false;
    const double z1 = V(d, 2), z2 = V(d, 4);
    // A segment stands from its foot up to its top.
    if (z2 - z1 < kMinSize) return in.Fail("đỉnh đoạn cột " + GeneralNumberText(z2) + " không nằm trên chân cột");
    const double x1 = lane >= 0 ? lane : V(d, 1), x2 = lane >= 0 ? lane : V(d, 3);
    col.SegX1.push_back(x1);
    col.SegX2.push_back(x2);
    col.SegZ1.push_back(z1);
    col.SegZ2.push_back(z2);
    col.LeftBeamDepth.push_back(V(d, 5));
    col.RightBeamDepth.push_back(V(d, 6));
    col.SegAxisOffset.push_back(V(d, 7));
    col.SegSectionWidth.push_back(V(d, 8));
    col.SegSectionDepth.push_back(V(d, 9));
    const double length = std::hypot(x2 - x1, z2 - z1);
    col.SegLength.push_back(length);
    col.SegLengthCopy.push_back(keepLengthCopy ? length : 0.0);
    col.SegAngle.push_back(DirectionAngle(x2 - x1, z2 - z1));
  }

  // The largest section of the stack bounds the bars of a row (a round one:
  // the square about it).
  double largest = 0;
  for (int i = 1; i <= col.SegmentCount(); ++i)
    largest = std::max(largest, (col.SegSectionWidth[i] > 0 ? col.SegSectionWidth[i] : col.SegSectionDepth[i]) *
                                    col.SegSectionDepth[i]);
  int n = 0;
  if (!in.Count(n)) return false;
  for (int j = 1; j <= n; ++j) {
    if (!in.Numbers(d)) return false;
    MemberBarRow r;
    // Kind 0 lays its bars over the four faces, kind 1 by the layer code
    // after the diameter; a row of another kind would be scheduled without
    // a diameter or a count, and drawn nowhere.
    if (!in.Integer(V(d, 1), 0, 1, "loại thanh", r.BarKind)) return false;
    const int shift = r.BarKind;
    r.RowNumber = j;
    if (!in.Integer(V(d, 2), kMinDrawnDiameter, kMaxDrawnDiameter, "đường kính", r.Diameter) ||
        (shift && !in.Integer(V(d, 3), 1, kColumnLayers, "lớp", r.Layer)) ||
        !in.Integer(V(d, 3 + shift), kMinBars, MaxBarsInSection(largest, 1, r.Diameter), "số thanh", r.BarCount) ||
        !ReadEnds(in, d, 4 + shift, segments, "đoạn", ColumnReach(col), r) || !ColumnRowBuildable(in, col, r))
      return false;
    col.MainBars.push_back(r);
  }
  if (!ReadZones(in, col.Ties, col.MainBarCount(), segments, "đoạn", ColumnReach(col))) return false;

  std::string line;
  if (!in.Next(line) || !in.Next(line)) return false;
  const std::string_view t = Trimmed(line);
  const std::size_t blank = t.find(' ');
  truc_kt a;
  a.AxisName = std::string(t.substr(0, blank));
  const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : Trimmed(t.substr(blank));
  if (!ParseDouble(rest, a.AxisOffset)) return in.Fault(rest);
  if (!in.Real(a.AxisOffset, -kMaxSize, kMaxSize, "độ lệch trục")) return false;
  col.Axes.push_back(a);
  return true;
}

bool ReadBeams(MemberLines& in, MemberSheetRun& run, bool lanes) {
  run.MemberBeams.assign(1, dam_l_t{});
  for (int b = 1; b <= run.MemberBeamCount; ++b) {
    dam_l_t beam;
    if (!ReadBeam(in, beam, lanes ? 5.0 * (b - 1) : -1.0)) return false;
    run.MemberBeams.push_back(std::move(beam));
  }
  return true;
}

bool ReadColumns(MemberLines& in, MemberSheetRun& run, bool lanes, bool keepLengthCopy) {
  run.MemberColumns.assign(1, cot_l_t{});
  for (int c = 1; c <= run.MemberColumnCount; ++c) {
    cot_l_t col;
    if (!ReadColumn(in, col, lanes ? 8.0 * (c - 1) : -1.0, keepLengthCopy)) return false;
    run.MemberColumns.push_back(std::move(col));
  }
  return true;
}

}  // namespace

bool ReadMemberFileHeader(MemberSheetRun& run) {
  MemberLines in(run.MemberFilePath);
  return in.Open() && ReadCounts(in, run);
}

bool ReadMemberBeams(MemberSheetRun& run) {
  MemberLines in(run.MemberFilePath);
  return in.Open() && ReadCounts(in, run) && ReadBeams(in, run, true);
}

bool ReadMemberColumns(MemberSheetRun& run) {
  MemberLines in(run.MemberFilePath);
  return in.Open() && ReadCounts(in, run) && ReadColumns(in, run, true, true);
}

bool ReadMemberBeamsAndColumns(MemberSheetRun& run) {
  MemberLines in(run.MemberFilePath);
  if (!in.Open() || !ReadCounts(in, run)) return false;
  const bool oneFile = run.MemberDrawMode == 1;
  if (oneFile) {
    std::string line;
    if (!in.Next(line)) return false;
    const std::string_view t = Trimmed(line);
    const std::size_t blank = t.find(' ');
    run.CombinedTitle = std::string(t.substr(0, blank));
    const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : Trimmed(t.substr(blank));
    if (!ParseInt(rest, run.CombinedValue)) return in.Fault(rest);
    if (!in.Integer(run.CombinedValue, 0, kMaxDrawnCount, "số lượng", run.CombinedValue)) return false;
  }
  return ReadBeams(in, run, false) && ReadColumns(in, run, !oneFile, !oneFile);
}

double DirectionAngle(double dx, double dz) {
  constexpr double tol = 0.0001;
  double a = 0;
  if (std::fabs(dx) < tol && dz > 0) {
    a = 90;
  } else if (std::fabs(dx) < tol && dz < 0) {
    a = 270;
  } else if (std::fabs(dz) < tol && dx > 0) {
    a = 0;
  } else if (std::fabs(dz) < tol && dx < 0) {
    a = 180;
  } else if (std::fabs(dx) >= tol && std::fabs(dz) >= tol) {
    double r = std::atan(dz / dx);
    if (dx < 0) r += std::numbers::pi;
    if (dx > 0 && dz < 0) r += 2 * std::numbers::pi;
    a = r * 180 / std::numbers::pi;
  }
  return a >= 360 ? a - 360 : a;
}

}  // namespace zeb
