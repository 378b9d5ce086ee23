#include "drawingdata/member_files.h"

#include <algorithm>
#include <cmath>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {
namespace {

// R3(v), R0(v), N(n): right-aligned in ten columns (wider when needed).
std::string R3(double v) { return PadLeft(FloatToField(3, v), 10); }
std::string R0(double v) { return PadLeft(FloatToField(0, v), 10); }
std::string N(long long n) { return PadLeft(std::to_string(n), 10); }

constexpr const char* kTitle = "Tep tin so lieu ve";
constexpr const char* kEol = "\r\n";

// Start and end of a bar or zone located on the spans (storeys), as written.
struct Located {
  MemberPosition start, end;
};

Located LocateBeamRow(const std::vector<double>& lengths, double s, double e, bool bar) {
  Located at{LocateStart(lengths, s), LocateEnd(lengths, e)};
  if (bar && at.start.span && at.start.distance < 0) at.start.distance = 0;
  if (bar && at.end.span && at.end.distance > lengths[at.end.span]) at.end.distance = lengths[at.end.span];
  return at;
}

// Nothing is defined beside span 0: it is written with 0.000.
std::string Place(const MemberPosition& p) { return R3(p.span ? p.distance : 0.0) + N(p.span); }

// Width of the column under the joint of that number; 0 at a free end.
float SupportWidthAt(const KDamlt& beam, std::uint32_t jointNumber) {
  for (std::size_t k = 1; k < beam.Supports.size(); ++k)
    if (beam.Supports[k].Joint.Number == jointNumber) return beam.Supports[k].ColumnWidth;
  return 0;
}

std::string Fixed8(float v) { return PadLeft(FloatToFieldSingle(3, v), 8); }

void WriteBeam(std::string& out, const KDamlt& beam, float frameOriginX) {
  const std::vector<double> lengths = BeamSpanLengths(beam);
  const double offset = BeamPositionOffset(beam, frameOriginX) - beam.LeftExtension;
  out += beam.Name + kEol;
  out += std::to_string(beam.SpanCount()) + R3(beam.Level) + N(1) + kEol;
  for (std::size_t m = 1; m < beam.Spans.size(); ++m) {
    const BeamSpan& span = beam.Spans[m];
    out += R3(span.LeftJoint.PlaneU) + R3(span.LeftJoint.PlaneV) + R3(span.RightJoint.PlaneU) +
           R3(span.RightJoint.PlaneV) + R3(SupportWidthAt(beam, span.LeftJoint.Number)) +
           R3(SupportWidthAt(beam, span.RightJoint.Number)) + N(0) + R3(beam.Section.Width) +
           R3(beam.Section.Depth) + "     " + Fixed8(span.Section.EndDepth) + Fixed8(span.Section.InertiaMajor) +
           Fixed8(span.Section.InertiaMinor) + Fixed8(span.Section.Area) + kEol;
  }
  out += "TCL " + std::to_string(beam.MainBarCount()) + kEol;
  for (std::size_t k = 1; k < beam.MainBars.size(); ++k) {
    const BarRow& bar = beam.MainBars[k];
    const Located at = LocateBeamRow(lengths, bar.StartU + offset, bar.EndU + offset, true);
    out += R0(bar.Diameter * 10.0f) + N(bar.Layer) + N(bar.BarCount) + Place(at.start) + Place(at.end) + kEol;
  }
  out += "TD     " + std::to_string(beam.StirrupZoneCount()) + kEol;
  for (std::size_t k = 1; k < beam.StirrupZones.size(); ++k) {
    const StirrupZone& zone = beam.StirrupZones[k];
    const Located at = LocateBeamRow(lengths, zone.StartU + offset, zone.EndU + offset, false);
    out += R0(zone.Diameter) + R0(zone.Spacing * 10.0f) + Place(at.start) + Place(at.end) + kEol;
  }
  out += std::string("TRUCKT 0") + kEol;
}

Located LocateStackRow(const std::vector<double>& lengths, double s, double e, bool bar) {
  Located at{LocateStart(lengths, s), LocateEnd(lengths, e)};
  // A main bar lapped into the storey above is drawn to the end of its own
  // storey.
  if (bar && at.start.span && at.end.span > at.start.span) at.end = {at.start.span, lengths[at.start.span]};
  return at;
}

// The section as the drawing program sizes it: a round segment by its
// diameter both ways (its width and depth fields are not used for it).
std::pair<float, float> SegmentSize(const KSection& s) {
  if (s.Shape == kShapeRound) return {s.OuterDiameter, s.OuterDiameter};
  return {s.Width, s.Depth};
}

void WriteStack(std::string& out, const KCot& stack, float frameOriginZ) {
  const std::vector<double> lengths = StackStoreyLengths(stack);
  const double offset = StackPositionOffset(stack, frameOriginZ);
  out += stack.Name + kEol;
  out += std::to_string(stack.SegmentCount()) + N(1) + kEol;
  for (std::size_t j = 1; j < stack.Segments.size(); ++j) {
    const ColumnSegment& seg = stack.Segments[j];
    const auto [width, depth] = SegmentSize(seg.Section);
    out += R3(stack.AxisU) + R3(seg.BottomLevel) + R3(stack.AxisU) + R3(seg.TopLevel) + R3(0.22) + R3(0.22) + N(0) +
           R3(width) + R3(depth) + kEol;
  }
  out += "TCL " + std::to_string(stack.MainBarCount()) + kEol;
  for (std::size_t k = 1; k < stack.MainBars.size(); ++k) {
    const BarRow& bar = stack.MainBars[k];
    const Located at = LocateStackRow(lengths, bar.StartU + offset, bar.EndU + offset, true);
    out += "1" + R0(bar.Diameter * 10.0f) + N(bar.Layer) + N(bar.BarCount) + Place(at.start) + Place(at.end) + kEol;
  }
  out += "TD     " + std::to_string(stack.TieZoneCount()) + kEol;
  for (std::size_t k = 1; k < stack.TieZones.size(); ++k) {
    const StirrupZone& zone = stack.TieZones[k];
    const Located at = LocateStackRow(lengths, zone.StartU + offset, zone.EndU + offset, false);
    out += R0(zone.Diameter) + R0(zone.Spacing * 10.0f) + Place(at.start) + Place(at.end) + kEol;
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

std::string FormatBeamMemberFile(const std::vector<KDamlt>& beams, float frameOriginX) {
  std::string out = std::string(kTitle) + kEol + std::to_string(IncludedCount(beams)) + "     0     0" + kEol;
  for (std::size_t b = 1; b < beams.size(); ++b)
    if (beams[b].Included) WriteBeam(out, beams[b], frameOriginX);
  return out;
}

std::string FormatColumnMemberFile(const std::vector<KCot>& stacks, float frameOriginZ) {
  std::string out = std::string(kTitle) + kEol + "0" + N(IncludedCount(stacks)) + N(0) + kEol;
  for (std::size_t s = 1; s < stacks.size(); ++s)
    if (stacks[s].Included) WriteStack(out, stacks[s], frameOriginZ);
  return out;
}

bool WriteBeamMemberFile(const Model& model) {
  return WriteMemberFile(MemberFilePath(model.ModelPath, ".dam"),
                         FormatBeamMemberFile(model.ContinuousBeams, model.FrameOriginX));
}

bool WriteColumnMemberFile(const Model& model) {
  return WriteMemberFile(MemberFilePath(model.ModelPath, ".cot"),
                         FormatColumnMemberFile(model.ColumnStacks, model.FrameOriginZ));
}

}  // namespace zeb
