#include "drawingdata/member_files.h"

#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "drawingdata/field_line.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {
namespace {

// R3(v), R0(v), N(n): right-aligned in ten columns, kept apart from the
// field before when a value fills its column.
FieldLine& R3(FieldLine& line, double v) { return line.Field(FloatToField(3, v), 10); }
FieldLine& R0(FieldLine& line, double v) { return line.Field(FloatToField(0, v), 10); }
FieldLine& N(FieldLine& line, long long n) { return line.Field(std::to_string(n), 10); }

constexpr const char* kTitle = "Tep tin so lieu ve";
constexpr const char* kEol = "\r\n";

// Start and end of a bar or zone located on the spans (storeys), as written.
struct Located {
  MemberPosition start, end;
};

// Positions are located in whole millimetres, the file's precision, so that
// a bar or zone ending on a support axis or a storey's top falls in the same
// span whatever the model's unit and its single-precision noise: an end on
// the joint between two spans belongs to the span it ends, a start there to
// the span it starts.
double Millimetres(double v, double metresPerUnit) { return std::nearbyint(v * metresPerUnit * 1000); }

std::vector<double> InMillimetres(std::vector<double> lengths, double metresPerUnit) {
  for (double& l : lengths) l = Millimetres(l, metresPerUnit);
  return lengths;
}

// `lengths` in millimetres, s and e in the model unit.
Located Locate(const std::vector<double>& lengths, double s, double e, double metresPerUnit) {
  return {LocateStart(lengths, Millimetres(s, metresPerUnit)), LocateEnd(lengths, Millimetres(e, metresPerUnit), true)};
}

Located LocateBeamRow(const std::vector<double>& lengths, double s, double e, double m, bool bar) {
  Located at = Locate(lengths, s, e, m);
  if (bar && at.start.span && at.start.distance < 0) at.start.distance = 0;
  if (bar && at.end.span && at.end.distance > lengths[at.end.span]) at.end.distance = lengths[at.end.span];
  return at;
}

// Nothing is defined beside span 0: it is written with 0.000. Distances are
// whole millimetres, written in metres.
FieldLine& Place(FieldLine& line, const MemberPosition& p) {
  return N(R3(line, p.span ? p.distance / 1000 : 0.0), p.span);
}

// Width of the column under the joint of that number; 0 at a free end.
float SupportWidthAt(const KDamlt& beam, std::uint32_t jointNumber) {
  for (std::size_t k = 1; k < beam.Supports.size(); ++k)
    if (beam.Supports[k].Joint.Number == jointNumber) return beam.Supports[k].ColumnWidth;
  return 0;
}

void WriteBeam(std::string& out, const KDamlt& beam, float frameOriginX, double m) {
  const std::vector<double> lengths = InMillimetres(BeamSpanLengths(beam), m);
  const double offset = BeamPositionOffset(beam, frameOriginX) - beam.LeftExtension;
  out += beam.Name + kEol;
  FieldLine header(std::to_string(beam.SpanCount()));
  N(R3(header, beam.Level * m), 1).EndInto(out);
  for (std::size_t j = 1; j < beam.Spans.size(); ++j) {
    const BeamSpan& span = beam.Spans[j];
    FieldLine line;
    for (double v : {span.LeftJoint.PlaneU, span.LeftJoint.PlaneV, span.RightJoint.PlaneU, span.RightJoint.PlaneV,
                     SupportWidthAt(beam, span.LeftJoint.Number), SupportWidthAt(beam, span.RightJoint.Number)})
      R3(line, v * m);
    R3(R3(N(line, 0), beam.Section.Width * m), beam.Section.Depth * m).Text("     ");
    // Not lengths of the model: written as the frame builder leaves them.
    for (float v : {span.Section.EndDepth, span.Section.InertiaMajor, span.Section.InertiaMinor, span.Section.Area})
      line.Field(FloatToFieldSingle(3, v), 8);
    line.EndInto(out);
  }
  out += "TCL " + std::to_string(beam.MainBarCount()) + kEol;
  for (std::size_t k = 1; k < beam.MainBars.size(); ++k) {
    const BarRow& bar = beam.MainBars[k];
    const Located at = LocateBeamRow(lengths, bar.StartU + offset, bar.EndU + offset, m, true);
    FieldLine line;
    Place(Place(N(N(R0(line, bar.Diameter * 10.0f), bar.Layer), bar.BarCount), at.start), at.end).EndInto(out);
  }
  out += "TD     " + std::to_string(beam.StirrupZoneCount()) + kEol;
  for (std::size_t k = 1; k < beam.StirrupZones.size(); ++k) {
    const StirrupZone& zone = beam.StirrupZones[k];
    const Located at = LocateBeamRow(lengths, zone.StartU + offset, zone.EndU + offset, m, false);
    FieldLine line;
    Place(Place(R0(R0(line, zone.Diameter), zone.Spacing * 10.0f), at.start), at.end).EndInto(out);
  }
  out += std::string("TRUCKT 0") + kEol;
}

Located LocateStackRow(const std::vector<double>& lengths, double s, double e, double m, bool bar) {
  Located at = Locate(lengths, s, e, m);
  // A main bar lapped into the storey above is drawn to the end of its own
  // storey.
  if (bar && at.start.span && at.end.span > at.start.span) at.end = {at.start.span, lengths[at.start.span]};
  return at;
}

// The section as the drawing program reads it: a round segment has the
// width 0 and its diameter as its depth, so that it is drawn round (a width
// would draw it square, its ring of bars on two faces).
std::pair<float, float> SegmentSize(const KSection& s) {
  if (s.Shape == kShapeRound) return {0.0f, s.OuterDiameter};
  return {s.Width, s.Depth};
}

// The drawing program's kind of a main-bar row: 0, the bars round a round
// segment's ring (any count), for a row starting in a round segment; else
// 1, the faces the layer names.
int BarKindOf(const KCot& stack, const MemberPosition& start) {
  const bool round = start.span >= 1 && static_cast<std::size_t>(start.span) < stack.Segments.size() &&
                     stack.Segments[start.span].Section.Shape == kShapeRound;
  return round ? 0 : 1;
}

void WriteStack(std::string& out, const KCot& stack, float frameOriginZ, double m) {
  const std::vector<double> lengths = InMillimetres(StackStoreyLengths(stack), m);
  const double offset = StackPositionOffset(stack, frameOriginZ);
  out += stack.Name + kEol;
  FieldLine header(std::to_string(stack.SegmentCount()));
  N(header, 1).EndInto(out);
  for (std::size_t j = 1; j < stack.Segments.size(); ++j) {
    const ColumnSegment& seg = stack.Segments[j];
    const auto [width, depth] = SegmentSize(seg.Section);
    FieldLine line;
    for (double v : {stack.AxisU * m, seg.BottomLevel * m, stack.AxisU * m, seg.TopLevel * m, 0.22, 0.22}) R3(line, v);
    R3(R3(N(line, 0), width * m), depth * m).EndInto(out);
  }
  out += "TCL " + std::to_string(stack.MainBarCount()) + kEol;
  for (std::size_t k = 1; k < stack.MainBars.size(); ++k) {
    const BarRow& bar = stack.MainBars[k];
    const Located at = LocateStackRow(lengths, bar.StartU + offset, bar.EndU + offset, m, true);
    if (BarKindOf(stack, at.start) == 0) {
      FieldLine line("0");
      Place(Place(N(R0(line, bar.Diameter * 10.0f), bar.BarCount), at.start), at.end).EndInto(out);
      continue;
    }
    FieldLine line("1");
    Place(Place(N(N(R0(line, bar.Diameter * 10.0f), bar.Layer), bar.BarCount), at.start), at.end).EndInto(out);
  }
  out += "TD     " + std::to_string(stack.TieZoneCount()) + kEol;
  for (std::size_t k = 1; k < stack.TieZones.size(); ++k) {
    const StirrupZone& zone = stack.TieZones[k];
    const Located at = LocateStackRow(lengths, zone.StartU + offset, zone.EndU + offset, m, false);
    FieldLine line;
    Place(Place(R0(R0(line, zone.Diameter), zone.Spacing * 10.0f), at.start), at.end).EndInto(out);
  }
  out += std::string("TRUCKT 0") + kEol + "0 0" + kEol;
}

template <class Member>
long long IncludedCount(const std::vector<Member>& members) {
  return std::count_if(members.begin() + (members.empty() ? 0 : 1), members.end(),
                       [](const Member& m) { return m.Included != 0; });
}

bool WriteMemberFile(const std::filesystem::path& path, const std::string& text) {
  if (WriteFileReplacing(path, text)) return true;
  ShowNotice("Không ghi được tệp tin " + path.string());
  return false;
}

}  // namespace

double BeamPositionOffset(const KDamlt& beam, float frameOriginX) {
  if (beam.Spans.size() < 2) return 0;
  return static_cast<double>(frameOriginX) -
         (static_cast<double>(beam.Spans[1].LeftJoint.PlaneU) - static_cast<double>(beam.LeftExtension));
}

std::vector<double> BeamSpanLengths(const KDamlt& beam) {
  std::vector<double> lengths(std::max<std::size_t>(beam.Spans.size(), 1), 0.0);
  for (std::size_t m = 1; m < beam.Spans.size(); ++m) {
    const KNode& a = beam.Spans[m].LeftJoint;
    const KNode& b = beam.Spans[m].RightJoint;
    lengths[m] = std::hypot(static_cast<double>(b.PlaneU) - a.PlaneU, static_cast<double>(b.PlaneV) - a.PlaneV);
  }
  return lengths;
}

double StackPositionOffset(const KCot& stack, float frameOriginZ) {
  if (stack.Segments.size() < 2) return 0;
  return static_cast<double>(frameOriginZ) - static_cast<double>(stack.Segments[1].BottomLevel);
}

std::vector<double> StackStoreyLengths(const KCot& stack) {
  std::vector<double> lengths(std::max<std::size_t>(stack.Segments.size(), 1), 0.0);
  for (std::size_t j = 1; j < stack.Segments.size(); ++j)
    lengths[j] = std::fabs(static_cast<double>(stack.Segments[j].TopLevel) - stack.Segments[j].BottomLevel);
  return lengths;
}

std::string FormatBeamMemberFile(const std::vector<KDamlt>& beams, float frameOriginX, double metresPerUnit) {
  std::string out = std::string(kTitle) + kEol + std::to_string(IncludedCount(beams)) + "     0     0" + kEol;
  for (std::size_t b = 1; b < beams.size(); ++b)
    if (beams[b].Included) WriteBeam(out, beams[b], frameOriginX, metresPerUnit);
  return out;
}

std::string FormatColumnMemberFile(const std::vector<KCot>& stacks, float frameOriginZ, double metresPerUnit) {
  std::string out = std::string(kTitle) + kEol;
  FieldLine counts("0");
  N(N(counts, IncludedCount(stacks)), 0).EndInto(out);
  for (std::size_t s = 1; s < stacks.size(); ++s)
    if (stacks[s].Included) WriteStack(out, stacks[s], frameOriginZ, metresPerUnit);
  return out;
}

namespace {

// Beams and stacks built before the last design would hand over the bars of
// no design; the user is told to take the frame parameters again.
bool DrawingDataOlderThanTheDesign(const Model& model) {
  return !KeptResultCurrent(model, KeptResult::FrameDrawingData);
}

}  // namespace

bool WriteBeamMemberFile(const Model& model) {
  if (DrawingDataOlderThanTheDesign(model)) return false;
  // A beam whose bars do not carry its design would be drawn as if they did.
  for (std::size_t b = 1; b <= model.ContinuousBeamCount(); ++b)
    if (model.ContinuousBeams[b].Included)
      if (const std::string why = BeamSteelRefusal(model.ContinuousBeams[b]); !why.empty()) {
        ShowNotice(why);
        return false;
      }
  return WriteMemberFile(MemberFilePath(model.ModelPath, ".dam"),
                         FormatBeamMemberFile(model.ContinuousBeams, model.FrameOriginX,
                                              LengthUnitFactor(model.LengthUnit, kLengthM)));
}

bool WriteColumnMemberFile(const Model& model) {
  if (DrawingDataOlderThanTheDesign(model)) return false;
  for (std::size_t s = 1; s <= model.ColumnStackCount(); ++s)
    if (model.ColumnStacks[s].Included)
      if (const std::string why = StackSteelRefusal(model.ColumnStacks[s]); !why.empty()) {
        ShowNotice(why);
        return false;
      }
  return WriteMemberFile(MemberFilePath(model.ModelPath, ".cot"),
                         FormatColumnMemberFile(model.ColumnStacks, model.FrameOriginZ,
                                                LengthUnitFactor(model.LengthUnit, kLengthM)));
}

}  // namespace zeb
