/*
 * Turns beam and column measurements into DXF dimensions: a line with ticks, extension lines and a
 * text. The functions for the separate views scale metres to drawing units and add their
 * dimensions to a DimensionChain, whose Finish places the texts clear of one another and writes
 * everything. A dimension is written twice, as a *D block in one pass and as a DIMENSION entity
 * naming that block in the other. The two are matched by number alone, so both passes must run the
 * same functions in the same order from the same starting number. That number goes in as `last`,
 * and the highest one used comes back.
 */
#include "membersheet/dimensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/text.h"
#include "dxf/dxf_lines.h"
#include "dxf/entities.h"
#include "membersheet/beam_geometry.h"
#include "membersheet/column_geometry.h"
#include "membersheet/column_sections.h"
#include "membersheet/member_reader.h"
#include "membersheet/schedule_rows.h"
#include "membersheet/section_details.h"

namespace zeb {

namespace {

// Dimension numbers count from 1 but block names from 0: dimension 5 owns block *D4. The block and
// its entity both take the name from here, which keeps them paired.
std::string BlockName(int n) { return "*D" + std::to_string(n - 1); }

// A whole number of drawing lengths as the chains print it.
std::string Whole(double x) { return GeneralNumberText(std::round(x)); }

// A dimension's direction with its sine and cosine. (c, s) runs along the line and (−s, c) points
// to its left, the side on which texts and the long part of the extension lines stand.
struct Direction {
  double theta = 0;  // radians
  double s = 0, c = 0;
};

// The order of the points matters: swapping p1 and p2 turns the direction round and moves text and
// extension lines to the other side of the line.
Direction DirectionOf(DimPoint p1, DimPoint p2) {
  const double theta = DirectionAngle(p2.x - p1.x, p2.y - p1.y) * std::numbers::pi / 180;
  return {theta, std::sin(theta), std::cos(theta)};
}

}  // namespace

// A given text wins over the measured length. Otherwise the drawn length times m is rounded to a
// whole number: 40 units at m = 50 print as 2000. Finish also measures this text to judge its
// room, so block, entity and placement agree on it.
std::string DimensionText(double m, DimPoint p1, DimPoint p2, std::string_view text) {
  if (!text.empty()) return std::string(text);
  return Whole(std::hypot(p2.x - p1.x, p2.y - p1.y) * m);
}

namespace {

// The middle of a dimension's text: `textAt`, else one text height to the
// left of the line's middle.
DimPoint TextMiddle(const MemberDrawingTables& t, DimPoint p1, DimPoint p2, const DimPoint* textAt) {
  if (textAt != nullptr) return *textAt;
  const auto [theta, s, c] = DirectionOf(p1, p2);
  const double h = t.LabelTextHeight;
  return {(p1.x + p2.x) / 2 - h * s, (p1.y + p2.y) / 2 + h * c};
}

}  // namespace

// Draws the picture of dimension n out of plain lines, a text and two points. With `textAt` null
// the text takes its default place beside the line; Finish passes the place it has worked out.
void WriteDimensionBlock(std::string& out, const MemberDrawingTables& t, int n, double m, DimPoint p1, DimPoint p2,
                         std::string_view lineLayer, std::string_view textLayer, std::string_view text,
                         const DimPoint* textAt) {
  DxfLines(out).C(0).Text("BLOCK").C(8).Text("0").C(2).Text(BlockName(n)).C(70).I(65, 6).C(10).F(0.0, 3, 1)
      .C(20).F(0.0, 3, 1).C(30).F(0.0, 3, 1).C(3).Text("*D");
  const auto [theta, s, c] = DirectionOf(p1, p2);
  // Half a tick as a vector, turned 45° from the line; drawn to both sides of an end point it
  // gives a stroke of twice kDimensionTick.
  const double tc = kDimensionTick * std::cos(theta + std::numbers::pi / 4);
  const double ts = kDimensionTick * std::sin(theta + std::numbers::pi / 4);
  for (const DimPoint p : {p1, p2}) {
    // The extension line reaches 3 units to the left of the dimension line and 1 to the right.
    // Finish repeats these lengths in its strokes, so a change here has to be made there too.
    WriteDxfMemberLine(out, lineLayer, p.x, p.y, p.x - 3 * s, p.y + 3 * c);
    WriteDxfMemberLine(out, lineLayer, p.x, p.y, p.x + s, p.y - c);
  }
  for (const DimPoint p : {p1, p2}) WriteDxfMemberLine(out, lineLayer, p.x - tc, p.y - ts, p.x + tc, p.y + ts);
  WriteDxfMemberLine(out, lineLayer, p1.x, p1.y, p2.x, p2.y);
  const DimPoint at = TextMiddle(t, p1, p2, textAt);
  WriteDxfTextMiddle(out, textLayer, DimensionText(m, p1, p2, text), at.x, at.y, t.LabelTextHeight,
                     theta * 180 / std::numbers::pi, t.StyleWidthFactors[4], t.StyleNames[2]);
  WriteDxfPoint(out, lineLayer, p1.x, p1.y);
  WriteDxfPoint(out, lineLayer, p2.x, p2.y);
  DxfLines(out).C(0).Text("ENDBLK").C(8).Text("0");
}

// Takes the same arguments as WriteDimensionBlock so that Finish can call either with the same
// data. The text layer goes unused here: the entity sits on the line layer, while the text in the
// block carries its own.
void WriteDimensionEntity(std::string& out, const MemberDrawingTables& t, int n, double m, DimPoint p1,
                          DimPoint p2, std::string_view lineLayer, std::string_view, std::string_view text,
                          const DimPoint* textAt) {
  const auto [theta, s, c] = DirectionOf(p1, p2);
  const DimPoint at = TextMiddle(t, p1, p2, textAt);
  // Group 2 names the block that holds the picture, 10 is the end of the dimension line and 11 the
  // middle of the text. Groups 13 and 14 are the measured points, set at the far ends of the
  // extension lines, 3 units to the left, so they match the block.
  DxfLines(out).C(0).Text("DIMENSION").C(8).Text(lineLayer).C(2).Text(BlockName(n))
      .C(10).F(p2.x, 5, 3).C(20).F(p2.y, 5, 3).C(30).F(0.0, 5, 1)
      .C(11).F(at.x, 5, 3).C(21).F(at.y, 5, 3).C(31).F(0.0, 5, 1)
      .C(70).I(1, 8).C(1).Words(DimensionText(m, p1, p2, text))
      .C(13).F(p1.x - 3 * s, 5, 3).C(23).F(p1.y + 3 * c, 5, 3).C(33).F(0.0, 5, 1)
      .C(14).F(p2.x - 3 * s, 5, 3).C(24).F(p2.y + 3 * c, 5, 3).C(34).F(0.0, 5, 1)
      .C(3).Text(t.DimStyleNames[1]);
}

// Copies the layers and the text, so a caller may pass a string built on the spot. Nothing is
// written until Finish, since placing a text needs the whole chain.
void DimensionChain::Add(DimPoint p1, DimPoint p2, std::string_view lineLayer, std::string_view textLayer,
                         std::string_view text) {
  dims_.push_back({p1, p2, std::string(lineLayer), std::string(textLayer), std::string(text)});
}

// Works in three steps: collect all strokes, find a place for each text, then write in the order
// of adding. The places depend on the dimensions and tables but not on the pass, so block and
// entity get the same text position. The dimensions are dropped at the end, while the text boxes
// stay for Texts() until the next Finish.
int DimensionChain::Finish() {
  const MemberDrawingTables& t = run_.tables;
  const double m = t.DrawingScale, h = t.LabelTextHeight;
  // The extension lines and ticks of the whole chain, as WriteDimensionBlock
  // draws them.
  std::vector<std::pair<DimPoint, DimPoint>> strokes;
  for (const Dimension& dim : dims_) {
    const Direction d = DirectionOf(dim.p1, dim.p2);
    const double tc = kDimensionTick * std::cos(d.theta + std::numbers::pi / 4);
    const double ts = kDimensionTick * std::sin(d.theta + std::numbers::pi / 4);
    for (const DimPoint p : {dim.p1, dim.p2}) {
      strokes.push_back({{p.x + d.s, p.y - d.c}, {p.x - 3 * d.s, p.y + 3 * d.c}});
      strokes.push_back({{p.x - tc, p.y - ts}, {p.x + tc, p.y + ts}});
    }
  }
  // The texts that fit between their ticks first, then those that go
  // outside, so that an outside text never drives a neighbour's from its
  // own dimension.
  const std::size_t n = dims_.size();
  // Indexed like dims_, because the texts are placed in a different order from the one in which
  // they are written.
  std::vector<DimPoint> places(n);
  std::vector<DxfBox> texts;
  for (const bool outside : {false, true}) {
    for (std::size_t i = 0; i < n; ++i) {
      const DimPoint p1 = dims_[i].p1, p2 = dims_[i].p2;
      const double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
      // Plain names, not a structured binding: the lambdas below capture them, which clang 14 refuses for a binding.
      const Direction d = DirectionOf(p1, p2);
      const double s = d.s, c = d.c;
      // An estimate: number of characters times text height times width factor.
      const double width =
          static_cast<double>(CharCount(DimensionText(m, p1, p2, dims_[i].text))) * h * t.StyleWidthFactors[4];
      // A text wider than the room between the two ticks (each reaching
      // kDimensionTick · cos 45° along the line) would stand on them.
      if ((width > length - std::numbers::sqrt2 * kDimensionTick) != outside) continue;
      // The upright box of the text centred at q along the line.
      const auto box = [&](DimPoint q) {
        // Half width and half height of the upright box around the turned text. On a horizontal
        // line these are width/2 and h/2; on a vertical one they change places.
        const double u = std::fabs(c) * width / 2 + std::fabs(s) * h / 2;
        const double v = std::fabs(s) * width / 2 + std::fabs(c) * h / 2;
        return DxfBox{q.x - u, q.x + u, q.y - v, q.y + v};
      };
      DimPoint at = TextMiddle(t, p1, p2, nullptr);
      // Tests against the texts placed so far and the strokes of the whole chain. The dimension
      // lines themselves are not among the strokes.
      const auto meetsAny = [&](DimPoint q) {
        const DxfBox b = box(q);
        for (const DxfBox& other : texts)
          if (Meets(b, other)) return true;
        for (const auto& [a, e] : strokes)
          if (SegmentMeets(a.x, a.y, e.x, e.y, b)) return true;
        return false;
      };
      // Outside: beyond the end away from the dimension before it when the
      // two meet, else beyond its start (a chain runs on from its end), or
      // beyond the other end when there it would meet a text or stroke.
      if (outside) {
        // Compares with a tolerance, since shared end points may come from separate calculations
        // and differ in the last digits.
        const auto same = [](DimPoint a, DimPoint b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };
        // (Before the first dimension, the one before stands at the origin.)
        const DimPoint q1 = i > 0 ? dims_[i - 1].p1 : DimPoint{}, q2 = i > 0 ? dims_[i - 1].p2 : DimPoint{};
        const bool follows = same(p1, q1) || same(p1, q2);
        const double first = follows ? 1 : -1;
        // Leaves one kDimensionTick between the end of the line and the near edge of the text.
        // With length 4, tick 1 and width 6 the shift is 2 + 1 + 3 = 6: the line ends 2 from its
        // middle and the text runs from 3 to 9.
        const double along = length / 2 + kDimensionTick + width / 2;
        const DimPoint middle = at;
        const auto beyond = [&](double side) {
          return DimPoint{middle.x + side * along * c, middle.y + side * along * s};
        };
        at = beyond(first);
        // Changes sides only when the other side is free. If both are taken the text keeps its
        // first side and is moved off the line by the steps below.
        if (meetsAny(at) && !meetsAny(beyond(-first))) at = beyond(-first);
      }
      // Away from the line: to its left, as the text stands.
      for (int step = 0; step < 20 && meetsAny(at); ++step) at = {at.x - s * 1.25 * h, at.y + c * 1.25 * h};
      places[i] = at;
      texts.push_back(box(at));
    }
  }
  // Numbers are given in the order of adding, not of placing. `last_` is raised before use: a
  // chain started with 4 writes dimension 5 first.
  for (std::size_t i = 0; i < n; ++i) {
    ++last_;
    const Dimension& dim = dims_[i];
    if (pass_ == DimPass::kBlocks) {
      WriteDimensionBlock(out_, t, last_, m, dim.p1, dim.p2, dim.lineLayer, dim.textLayer, dim.text, &places[i]);
    } else {
      WriteDimensionEntity(out_, t, last_, m, dim.p1, dim.p2, dim.lineLayer, dim.textLayer, dim.text, &places[i]);
    }
  }
  dims_.clear();
  texts_ = std::move(texts);
  return last_;
}

namespace {

// The drawing holds both beams and columns. Several dimension lines then take other positions, and
// the chain of support halves is left out.
bool OneFile(const MemberSheetRun& run) { return run.MemberBeamCount != 0 && run.MemberColumnCount != 0; }

// An axis the file does not hold stands at its span's end.
double AxisOffsetOf(const dam_l_t& beam, int j) {
  return j >= 1 && j <= beam.AxisCount() ? beam.Axes[j].AxisOffset : 0;
}

// The origin is the top left corner, with the section below it. The texts are passed in because
// the chain would measure with DrawingScale, while sections are drawn at SectionScale. At 1:25 a
// width of 0.3 m is drawn 12 units long and printed as 12 · 25 = 300.
void SectionSizeDims(DimensionChain& chain, const MemberSheetRun& run, const BeamSectionRow& s, SectionOrigin o) {
  const double ks = 1000.0 / run.tables.SectionScale, scale = run.tables.SectionScale;
  const double w = s.Width * ks, h = s.Height * ks;
  const std::string& layer = run.tables.LayerNames[3];
  chain.Add({o.x + w + 25, o.y - h}, {o.x + w + 25, o.y}, layer, layer, GeneralNumberText(h * scale));
  chain.Add({o.x, o.y - h - 15}, {o.x + w, o.y - h - 15}, layer, layer, GeneralNumberText(w * scale));
}

}  // namespace

namespace {

// The stirrup chain of beam b on the line y; returns the top of its texts
// (y itself when it has none).
double StirrupChain(std::string& out, const MemberSheetRun& run, DimPass pass, int b, double y, int& last) {
  const dam_l_t& beam = run.MemberBeams[b];
  const double k = ElevationScale(run);
  DimensionChain chain(out, run, pass, last);
  for (int j = 1; j <= beam.StirrupZoneCount(); ++j) {
    const MemberBarRow& zone = beam.StirrupZones[j];
    if (!HasSpan(beam, zone.StartSpan)) continue;
    const double x0 = PlaceOnSpan(run.tables.DrawingScale, beam, zone.StartSpan, zone.StartOffset,
                                  beam.SectionHeight[zone.StartSpan]).X;
    const double length = RunAlongBeam(beam, zone);
    // Reads as length in millimetres, diameter and spacing, for example 1500-%%c8a150; %%c is the
    // DXF code for the diameter sign.
    chain.Add({x0, y}, {x0 + length * k, y}, run.tables.LayerNames[1], run.tables.LayerNames[3],
              GeneralNumberText(length * 1000) + "-%%c" + GeneralNumberText(zone.Diameter) + "a" +
                  GeneralNumberText(zone.Spacing));
  }
  last = chain.Finish();
  double top = y;
  // The boxes exist only once Finish has run, so this has to follow it.
  for (const DxfBox& t : chain.Texts()) top = std::max(top, t.y1);
  return top;
}

}  // namespace

// A trial run: the chain is written to a scratch string and numbered from 0, so neither the
// drawing nor its numbering is touched. The pass chosen makes no difference to where the texts
// stand.
double BeamStirrupTop(const MemberSheetRun& run, int b) {
  const double y = BeamStirrupDimY(run, b);
  std::string scratch;
  int last = 0;
  // Its texts, or its extension lines, 3 over its line.
  return std::max(StirrupChain(scratch, run, DimPass::kBlocks, b, y, last), y + 3);
}

double BeamStirrupDimY(const MemberSheetRun& run, int b) {
  const dam_l_t& beam = run.MemberBeams[b];
  const double k = ElevationScale(run), low = BeamLowestLevel(beam);
  // In the one-file drawing the distance grows with the beam, three times its greatest height
  // below its lowest level. Otherwise it is a fixed 30 drawing units plus UnderDrop, which is
  // added after scaling and so is in drawing units, not metres.
  return OneFile(run) ? (low - 3 * BeamMaxHeight(beam)) * k : low * k - 30 - beam.UnderDrop;
}

int BeamStirrupDims(std::string& out, const MemberSheetRun& run, DimPass pass, int b, int last) {
  StirrupChain(out, run, pass, b, BeamStirrupDimY(run, b), last);
  return last;
}

// Writes the distances between axes, span by span. Outside the one-file drawing a second row, 5
// units higher, splits the support widths at their axes.
int BeamAxisDims(std::string& out, const MemberSheetRun& run, DimPass pass, int b, int last) {
  const dam_l_t& beam = run.MemberBeams[b];
  const double k = ElevationScale(run), low = BeamLowestLevel(beam);
  const std::string &line = run.tables.LayerNames[1], &text = run.tables.LayerNames[3];
  DimensionChain chain(out, run, pass, last);
  const double drop = OneFile(run) ? 0 : beam.UnderDrop, y1 = OneFile(run) ? -15 : low * k - 45 - drop;
  // Counts the spans that begin at a support, and with them the axis at which the current span
  // starts.
  int q = 0;
  for (int i = 1; i <= beam.SpanCount(); ++i) {
    double xa = 0, xb = 0;
    if (beam.SupportWidthStart[i] != 0) {
      // Measures from axis q to axis q + 1, not between the span's ends. With a start at 0, a run
      // of 5 m and offsets of 0.1 and −0.05, xa is at 0.1 and xb at 4.95, printed as 4850.
      ++q;
      xa = (beam.SpanX1[i] + AxisOffsetOf(beam, q)) * k;
      xb = xa + (SpanRun(beam, i) - AxisOffsetOf(beam, q) + AxisOffsetOf(beam, q + 1)) * k;
    } else {
      // A first span without a support at its start is measured from its free end to axis 1. q is
      // left alone, so the next supported span starts from that same axis 1.
      xa = beam.SpanX1[i] * k;
      xb = xa + (SpanRun(beam, i) + AxisOffsetOf(beam, i)) * k;
    }
    chain.Add({xa, y1}, {xb, y1}, line, text, Whole(std::fabs(xb - xa) * 1000 / k));
  }
  if (OneFile(run)) return chain.Finish();
  const double y2 = low * k - 40 - drop;
  const int n = beam.SpanCount();
  for (int j = 1; j <= beam.AxisCount() && n >= 1; ++j) {
    double w = 0, x = 0;
    // One axis more than there are spans belongs to the end of the last span; the others stand at
    // the start of the span they name. The loop condition n >= 1 keeps the read of entry n valid.
    if (j == n + 1) {
      w = beam.SupportWidthEnd[n];
      x = beam.SpanX2[n];
    } else {
      const int a = beam.Axes[j].AxisSpan;
      if (!HasSpan(beam, a)) continue;
      w = beam.SupportWidthStart[a];
      x = beam.SpanX1[a];
    }
    if (w == 0) continue;
    const double off = beam.Axes[j].AxisOffset;
    const double left = (x - w / 2) * k, axis = (x + off) * k, right = (x + w / 2) * k;
    // An axis outside its support still measures a length, never a negative.
    if (w / 2 + off != 0) chain.Add({left, y2}, {axis, y2}, line, text, Whole(std::fabs(axis - left) * 1000 / k));
    if (w / 2 - off != 0) {
      chain.Add({axis, y2}, {right, y2}, line, text, Whole(std::fabs(right - axis) * 1000 / k));
    }
  }
  return chain.Finish();
}

// All sections of the beam share one chain, so the texts of neighbouring sections are kept clear
// of each other as well.
int BeamSectionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int b, int last) {
  const dam_l_t& beam = run.MemberBeams[b];
  DimensionChain chain(out, run, pass, last);
  for (int t = 1; t <= beam.SectionCount(); ++t)
    SectionSizeDims(chain, run, beam.SectionRows[t], BeamSectionOrigin(run, b, t));
  return chain.Finish();
}

double BeamBarExtensionDimY(const MemberSheetRun& run, int b) {
  const dam_l_t& beam = run.MemberBeams[b];
  return BeamLowestLevel(beam) * ElevationScale(run) + kExtensionDimRise + beam.ExtensionDimLift;
}

// Dimensions how far a bar over a support reaches into the span on either side, measured from the
// end of the first span.
int BeamBarExtensionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int b, int last) {
  const dam_l_t& beam = run.MemberBeams[b];
  const double k = ElevationScale(run), y = BeamBarExtensionDimY(run, b);
  const std::string& layer = run.tables.LayerNames[3];
  DimensionChain chain(out, run, pass, last);
  for (int j = 1; j <= beam.MainBarCount(); ++j) {
    const MemberBarRow& row = beam.MainBars[j];
    const int s = row.StartSpan, e = row.EndSpan;
    // Takes only rows that start in one span and end in the very next; both spans must exist
    // before their entries are read.
    if (e != s + 1 || !HasSpan(beam, s) || !HasSpan(beam, e)) continue;
    if (row.StartOffset == 0 || row.EndOffset > beam.SpanX2[e]) continue;
    const int scale = run.tables.DrawingScale;
    const double xs = PlaceOnSpan(scale, beam, s, row.StartOffset, beam.SectionHeight[s]).X;
    const double xm = beam.SpanX2[s] * k;
    const double xe = PlaceOnSpan(scale, beam, e, row.EndOffset, beam.SectionHeight[e]).X;
    chain.Add({xs, y}, {xm, y}, layer, layer, Whole(std::fabs(xm - xs) * 1000 / k));
    chain.Add({xm, y}, {xe, y}, layer, layer, Whole(std::fabs(xe - xm) * 1000 / k));
  }
  return chain.Finish();
}

// Here k is the index in the combined section table, not the elevation scale that goes by that
// name in the neighbouring functions.
int CombinedBeamSectionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int k, int last) {
  DimensionChain chain(out, run, pass, last);
  SectionSizeDims(chain, run, run.CombinedSections[k], CombinedSectionOrigin(run, k));
  return chain.Finish();
}

namespace {

// The x (drawing units) of the line the tie and storey dimensions of segment s
// stand on, before their clearance: the column's axis, or in the one-file
// drawing the leftmost beam end moved by the same half depth and offset.
double ColumnDimensionX(const MemberSheetRun& run, const cot_l_t& col, int s) {
  const double k = ElevationScale(run);
  const double half = (col.SegSectionDepth[s] / 2 + col.SegAxisOffset[s]) * k;
  // LeftmostBeamX is in metres and needs the factor k, whereas ColumnFacePoint already gives
  // drawing units.
  if (OneFile(run)) return LeftmostBeamX(run.MemberBeams, run.MemberBeamCount) * k - half;
  return ColumnFacePoint(run.tables.DrawingScale, col, s, col.SegZ1[s]).X - half;
}

void ColumnSectionSizeDims(DimensionChain& chain, const MemberSheetRun& run, const ColumnSection& s, BeamPoint o) {
  const double ks = 1000.0 / run.tables.SectionScale, scale = run.tables.SectionScale;
  const std::string& layer = run.tables.LayerNames[3];
  // Width 0 marks a circular section: Depth is its diameter and the origin its centre. The single
  // dimension stands 2r below the centre, which is one radius clear of the circle.
  if (s.Width == 0) {
    const double r = s.Depth * ks / 2;
    chain.Add({o.X - r, o.Y - 2 * r}, {o.X + r, o.Y - 2 * r}, layer, layer, GeneralNumberText(2 * r * scale));
    return;
  }
  // Depth runs along X and Width downwards, so the upright dimension carries Width and the level
  // one Depth.
  const double w = s.Depth * ks, h = s.Width * ks;
  chain.Add({o.X + w + 15, o.Y - h}, {o.X + w + 15, o.Y}, layer, layer, GeneralNumberText(h * scale));
  chain.Add({o.X, o.Y - h - 10}, {o.X + w, o.Y - h - 10}, layer, layer, GeneralNumberText(w * scale));
}

}  // namespace

int ColumnTieDims(std::string& out, const MemberSheetRun& run, DimPass pass, int c, int last) {
  const cot_l_t& col = run.MemberColumns[c];
  const double k = ElevationScale(run);
  DimensionChain chain(out, run, pass, last);
  for (int j = 1; j <= col.TieZoneCount(); ++j) {
    const MemberBarRow& tie = col.Ties[j];
    const int s = tie.StartSpan;
    if (!HasSegment(col, s)) continue;
    const double a = tie.StartOffset, e = tie.EndOffset;
    const double y = ColumnFacePoint(run.tables.DrawingScale, col, s, col.SegZ1[s] + a).Y;
    const double xd = ColumnDimensionX(run, col, s) - 20;
    // Zones are numbered three to a segment, so zone 3s is the last one of segment s. That one is
    // drawn up to the top of its segment instead of its own end: for zone 6, with segment 2 at 3.6
    // m and a start at 2.6 m, the reach is 1.0 m.
    const int top = j / 3;
    const double reach = j % 3 == 0 && HasSegment(col, top) ? col.SegLengthCopy[top] - a : e - a;
    // The ties named are those the schedule counts for the zone, one at each
    // end. A zone without spacing has stopped the run at its schedule row.
    const int ties = ColumnTieCount(col, j);
    chain.Add({xd, y}, {xd, y + reach * k}, run.tables.LayerNames[1], run.tables.LayerNames[3],
              std::to_string(ties) + "%%c" + GeneralNumberText(tie.Diameter) + "a" + GeneralNumberText(tie.Spacing));
  }
  return chain.Finish();
}

// Adds the length of each segment and the lap at its foot, then the width at the column's bottom,
// split at the axis.
int ColumnSegmentDims(std::string& out, const MemberSheetRun& run, DimPass pass, int c, int last) {
  const cot_l_t& col = run.MemberColumns[c];
  const int scale = run.tables.DrawingScale;
  const double k = ElevationScale(run);
  const std::string &line = run.tables.LayerNames[1], &text = run.tables.LayerNames[3];
  DimensionChain chain(out, run, pass, last);
  for (int s = 1; s <= col.SegmentCount(); ++s) {
    const BeamPoint p = ColumnFacePoint(scale, col, s, col.SegZ1[s]);
    const double xd = ColumnDimensionX(run, col, s) - 30;
    // The line is drawn with SegLengthCopy but the text prints SegLength, so both must be filled.
    chain.Add({xd, p.Y}, {xd, p.Y + col.SegLengthCopy[s] * k}, line, text, GeneralNumberText(col.SegLength[s] * 1000));
    // The lap at the foot of segment s is that of the row numbered s − 1
    // (row 1 for the first segment).
    const int below = std::max(1, s - 1);
    const int d = below <= col.MainBarCount() ? col.MainBars[below].Diameter : 0;
    // The lap is 30 bar diameters, brought to drawing units by the scale: a 20 mm bar at 1:50
    // gives 12 units, printed as 600 when k is 20. This line stays beside the column even in the
    // one-file drawing, where the segment lengths move left of the beams.
    const double x = p.X - (col.SegSectionDepth[s] / 2 + col.SegAxisOffset[s]) * k - 10, lap = 30.0 * d / scale;
    chain.Add({x, p.Y}, {x, p.Y + lap}, line, text, Whole(lap * 1000 / k));
  }
  // The width below reads segment 1, so a column without segments has to stop here.
  if (col.SegmentCount() < 1) return chain.Finish();
  const double y = ColumnBottom(col) * k - 10, x0 = col.SegX1[1], d1 = col.SegSectionDepth[1];
  // Entry 0 of these tables is not used, so a size above 1 means that axis 1 exists; without it
  // the axis counts as central.
  const double ao = col.Axes.size() > 1 ? col.Axes[1].AxisOffset : 0;
  const auto width = [&](double xa, double xb) {
    chain.Add({xa * k, y}, {xb * k, y}, line, text, Whole(std::fabs(xb - xa) * 1000));
  };
  // With the axis on a face one part would have no length, so the full width is written once.
  // Otherwise a depth of 0.4 m with the axis at 0.05 gives 250 and 150.
  if (std::fabs(ao) != d1 / 2) {
    // From left to right, so that short ones put their texts outside.
    width(x0 - d1 / 2, x0 + ao);
    width(x0 + ao, x0 + d1 / 2);
  } else {
    width(x0 - d1 / 2, x0 + d1 / 2);
  }
  return chain.Finish();
}

int ColumnSectionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int c, int last) {
  const cot_l_t& col = run.MemberColumns[c];
  DimensionChain chain(out, run, pass, last);
  for (int u = 1; u <= col.ColumnSectionCount(); ++u)
    ColumnSectionSizeDims(chain, run, col.Sections[u], ColumnSectionOrigin(run, c, u));
  return chain.Finish();
}

// A chain for one table entry: its texts are kept clear of that section's own strokes, not of the
// neighbouring entries.
int CombinedColumnSectionDims(std::string& out, const MemberSheetRun& run, DimPass pass, int i, int last) {
  DimensionChain chain(out, run, pass, last);
  ColumnSectionSizeDims(chain, run, run.CombinedColumnSections[i], CombinedColumnSectionOrigin(run, i));
  return chain.Finish();
}

}  // namespace zeb
