// The frame drawing data file `<model>N.slv`: the frame's continuous beams
// and column stacks, every value where the reader counts on finding it.

#include <string_view>

#include "core/files.h"
#include "core/numbers.h"
#include "core/notice.h"
#include "core/text.h"
#include "design/rc/column_arrangement.h"
#include "drawingdata/field_line.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {

namespace {

std::string F3(double v) { return FloatToField(3, v); }
std::string F2(double v) { return FloatToField(2, v); }
std::string F0(double v) { return FloatToField(0, v); }
std::string I(std::size_t n) { return std::to_string(n); }

// The drawing program reads lengths in metres whatever the model's unit.
double ToMetres(const Model& model) { return LengthUnitFactor(model.LengthUnit, kLengthM); }

// The section a beam is drawn with: its first span's, which carries the
// values of the heading line; a beam without supports has no span and is
// drawn with its own.
const KSection& BeamDrawingSection(const KDamlt& b) { return b.SpanCount() ? b.Spans[1].Section : b.Section; }

std::string ShapeName(std::uint8_t shape) {
  switch (shape) {
    case kShapeRectangle: return "chữ nhật";
    case kShapeT: return "chữ T";
    case kShapeI: return "chữ I";
    case kShapeBox: return "hộp";
    case kShapeRound: return "tròn";
    case kShapeNonPrismatic: return "thay đổi";
    case kShapeRolledI: return "chữ I cán";
    case kShapeEqualAngle:
    case kShapeDoubleEqualAngle:
    case kShapeUnequalAngle:
    case kShapeDoubleUnequalAngle: return "thép góc";
    case kShapeChannel:
    case kShapeDoubleChannel: return "thép chữ C";
    default: return "dạng " + std::to_string(shape);
  }
}

// "<keyword>" and the count in six columns after a blank.
void CountLine(std::string_view keyword, std::size_t count, std::string& out) {
  FieldLine(keyword).Field(" " + I(count), 6).EndInto(out);
}

void BarRows(const std::vector<BarRow>& rows, double m, std::string& out) {
  for (std::size_t j = 1; j < rows.size(); ++j) {
    const BarRow& r = rows[j];
    FieldLine()
        .Field(I(r.Mark), 9)
        .Field(F0(r.Diameter * 10.0), 8)
        .Field(F3(r.StartU * m), 9)
        .Field(F3(r.EndU * m), 8)
        .Field(I(r.BarCount), 6)
        .Field(I(r.Layer), 6)
        .EndInto(out);
  }
}

void ZoneRows(const std::vector<StirrupZone>& zones, double m, std::string& out) {
  for (std::size_t j = 1; j < zones.size(); ++j) {
    const StirrupZone& z = zones[j];
    FieldLine()
        .Field(I(z.Mark), 9)
        .Field(F0(z.Diameter), 8)
        .Field(F3(z.StartU * m), 9)
        .Field(F3(z.EndU * m), 8)
        .Field(F0(z.Spacing * 10.0), 6)
        .EndInto(out);
  }
}

// An element the design run had no combined forces for: not designed, and
// nothing about its section to mend.
std::string NotDesignedText(std::uint32_t element) {
  return "phần tử " + I(element) +
         " chưa được thiết kế: không có nội lực tổ hợp. Hãy kiểm tra kết quả phân tích của phần tử này, tổ hợp nội "
         "lực rồi tính lại thép.";
}

}  // namespace

std::string BeamSteelRefusal(const KDamlt& b) {
  const BeamRefusal& r = b.Refusal;
  if (r.Kind == 0) return {};
  const std::string where = "Dầm " + b.Name + (r.Span ? ", nhịp " + I(r.Span) : std::string()) + ": ";
  if (r.Kind == 4) return where + NotDesignedText(r.Element);
  const std::string face = r.Kind == 2 ? "lớp trên" : "lớp dưới";
  // A beam no column of the frame carries has no span to lay bars in: no
  // larger bar would be drawn either.
  if (r.Kind != 1 && b.SpanCount() == 0)
    return where + "không có cột nào của khung đỡ dầm, không bố trí được " + F2(r.Required) +
           " cm2 thép " + face + " của phần tử " + I(r.Element) + ".";
  if (r.Kind == 1)
    return where + "phần tử " + I(r.Element) +
           " vượt hàm lượng cốt thép lớn nhất của tiết diện hoặc không đủ khả năng chịu lực, chưa thiết kế "
           "được: hãy tăng tiết diện hoặc mác bê tông rồi tính lại thép.";
  return where + "không bố trí được " + F2(r.Required) + " cm2 thép " + face +
         " của phần tử " + I(r.Element) + " bằng các đường kính đã chọn (chỉ " + F2(r.Drawn) +
         " cm2): hãy tăng đường kính thép lớn nhất hoặc tiết diện dầm.";
}

std::string StackSteelRefusal(const KCot& s) {
  // A segment with a station the design run refused (no steel lets the
  // section carry its forces) would be drawn with the least bars, as if
  // designed.
  for (std::size_t k = 1; k <= s.SegmentCount(); ++k)
    if (const std::uint32_t e = s.Segments[k].RefusedElement; e && s.Segments[k].RefusedWithoutForces)
      return "Cột " + s.Name + ", đoạn " + I(k) + ": " + NotDesignedText(e);
    else if (e)
      return "Cột " + s.Name + ", đoạn " + I(k) + ": tiết diện phần tử " + I(e) +
             " không đủ khả năng chịu lực với mọi lượng thép, chưa thiết kế được: hãy tăng tiết diện hoặc mác "
             "bê tông rồi tính lại thép.";
  // A segment whose steel no layout of the chosen diameters carries would
  // be drawn with less than was designed, or with no main bars at all (a
  // layout's area from the rounded bar areas of the table may fall short by
  // their rounding, well under 1 %).
  for (std::size_t k = 1; k <= s.SegmentCount(); ++k) {
    const ColumnSegment& seg = s.Segments[k];
    if (seg.RequiredArea > 0 && (seg.Bars.Kind == 0 || seg.Bars.Area < 0.99f * seg.RequiredArea))
      return "Cột " + s.Name + ", đoạn " + I(k) + ": không bố trí được " + F2(seg.RequiredArea) + " cm2 thép " +
             (seg.Section.Shape == kShapeRound ? "" : "của một cạnh ") +
             "bằng các đường kính đã chọn: hãy tăng đường kính thép lớn nhất hoặc tiết diện cột.";
  }
  // The other pair of faces (along the frame) holds its corner bars and
  // the bars between them: a space model's other plane, or a plane model's
  // column turned across its frame, asking more than any corner size of
  // the chosen diameters carries there would be drawn short.
  for (std::size_t k = 1; k <= s.SegmentCount(); ++k) {
    const ColumnSegment& seg = s.Segments[k];
    if (seg.SideArea <= 0 || seg.Section.Shape != kShapeRectangle) continue;
    const double held = DepthFaceArea(seg.Bars);
    if (held < 0.999 * seg.SideArea)
      return "Cột " + s.Name + ", đoạn " + I(k) + ": không bố trí được " + F2(seg.SideArea) +
             " cm2 thép của một cạnh song song mặt phẳng khung (chỉ " + F2(held) +
             " cm2) bằng các đường kính đã chọn: hãy tăng đường kính thép lớn nhất hoặc tiết diện cột.";
  }
  return {};
}

std::string SteelFactorRefusal(const FrameDrawingSpec& drawing) {
  for (const auto& [factor, field] :
       {std::pair{drawing.BeamSteelFactor, "HS thép Dầm"}, {drawing.ColumnSteelFactor, "HS thép Cột"}})
    if (!(factor > 0)) return std::string("Sai dữ liệu về ") + field + ": hệ số thép phải lớn hơn 0.";
  return {};
}

std::string FrameSectionRefusal(const Model& model) {
  if (std::string why = SteelFactorRefusal(model.CurrentFrameSpec); !why.empty()) return why;
  for (std::size_t i = 1; i <= model.ContinuousBeamCount(); ++i) {
    const KDamlt& b = model.ContinuousBeams[i];
    const std::uint8_t shape = BeamDrawingSection(b).Shape;
    if (shape != kShapeRectangle && shape != kShapeT)
      return "Dầm " + b.Name + " có tiết diện " + ShapeName(shape) +
             ": bản vẽ khung chỉ vẽ dầm tiết diện chữ nhật hoặc chữ T.";
  }
  for (std::size_t c = 1; c <= model.ColumnStackCount(); ++c) {
    const KCot& s = model.ColumnStacks[c];
    for (std::size_t k = 1; k <= s.SegmentCount(); ++k) {
      const std::uint8_t shape = s.Segments[k].Section.Shape;
      if (shape != kShapeRectangle && shape != kShapeRound)
        return "Cột " + s.Name + ", đoạn " + I(k) + " có tiết diện " + ShapeName(shape) +
               ": bản vẽ khung chỉ vẽ cột tiết diện chữ nhật hoặc tròn.";
    }
  }
  // A beam with a station the design run refused, or one its bars do not
  // carry, would be drawn with less steel than it needs, as if designed.
  for (std::size_t i = 1; i <= model.ContinuousBeamCount(); ++i)
    if (std::string why = BeamSteelRefusal(model.ContinuousBeams[i]); !why.empty()) return why;
  for (std::size_t c = 1; c <= model.ColumnStackCount(); ++c)
    if (std::string why = StackSteelRefusal(model.ColumnStacks[c]); !why.empty()) return why;
  return {};
}

void WriteFrameDrawingDataHeader(const Model& model, std::string& out) {
  FieldLine().Field("Số liệu vẽ Dầm Cột.", 50).EndInto(out);
  FieldLine().Field(I(model.ContinuousBeamCount()) + " ", 8).Field(I(model.ColumnStackCount()) + " ", 8).EndInto(out);
}

void WriteFrameBeamBlocks(const Model& model, std::string& out) {
  const double ox = model.FrameOriginX, oz = model.FrameOriginZ, m = ToMetres(model);
  for (std::size_t i = 1; i <= model.ContinuousBeamCount(); ++i) {
    const KDamlt& b = model.ContinuousBeams[i];
    const KSection& s = BeamDrawingSection(b);
    // The four values the frame builder leaves here are not lengths of the
    // model: they are written as they stand.
    FieldLine("D" + I(i))
        .Field(F3(s.EndDepth), 8)
        .Field(F3(s.InertiaMajor), 8)
        .Field(F3(s.InertiaMinor), 8)
        .Field(F3(s.Area), 8)
        .EndInto(out);
    FieldLine("dam ").Field(" " + F2((b.LeftJoint.PlaneV - oz) * m), 6).EndInto(out);
    FieldLine()
        .Field(" " + F3((b.LeftJoint.PlaneU - static_cast<double>(b.LeftExtension) - ox) * m), 10)
        .Field(" " + F3((b.LeftJoint.PlaneV - oz) * m), 8)
        .Field(" " + F3((b.RightJoint.PlaneU + static_cast<double>(b.RightExtension) - ox) * m), 8)
        .Field(" " + F3((b.RightJoint.PlaneV - oz) * m), 8)
        .EndInto(out);
    // A T beam is drawn as its web: depth and web width.
    FieldLine("1").Field(F3(s.Depth * m), 9).Field(F3(s.Width * m), 8).EndInto(out);
    CountLine("tcl", b.MainBarCount(), out);
    BarRows(b.MainBars, m, out);
    CountLine("tct", b.ConstructiveBarCount(), out);
    for (std::size_t j = 1; j <= b.ConstructiveBarCount(); ++j) {
      const BarRow& r = b.ConstructiveBars[j];
      FieldLine().Field(I(r.Mark), 9).Field(F0(r.Diameter * 10.0), 8).EndInto(out);
    }
    CountLine("td ", b.StirrupZoneCount(), out);
    ZoneRows(b.StirrupZones, m, out);
    CountLine("Cot", b.SupportCount(), out);
    for (std::size_t j = 1; j <= b.SupportCount(); ++j) {
      const BeamSupport& p = b.Supports[j];
      FieldLine()
          .Field(F3((p.LeftFace - ox) * m), 9)
          .Field(F3((p.AxisU - ox) * m), 8)
          .Field(F3((p.RightFace - ox) * m), 9)
          .EndInto(out);
    }
    FieldLine("ktd" + I(i)).EndInto(out);
  }
}

void WriteFrameColumnBlocks(const Model& model, std::string& out) {
  const double oz = model.FrameOriginZ, m = ToMetres(model);
  for (std::size_t c = 1; c <= model.ColumnStackCount(); ++c) {
    const KCot& s = model.ColumnStacks[c];
    FieldLine("C" + I(c)).EndInto(out);
    const bool named = s.AxisIndex != 0 && s.AxisIndex <= model.FrameAxisCount();
    FieldLine("Cot" + I(c) + " ")
        .Field(" " + F3(s.AxisOffset * m), 5)
        .Text(" ")
        .Field(named ? model.FrameAxes[s.AxisIndex].Name : "1", 5)
        .Text(" ")
        .Field(" " + I(s.SegmentCount()), 5)
        .EndInto(out);
    for (std::size_t k = 1; k <= s.SegmentCount(); ++k) {
      const ColumnSegment& g = s.Segments[k];
      const bool round = g.Section.Shape == kShapeRound;
      FieldLine(round ? "2" : "1")
          .Field(F3((round ? g.Section.OuterDiameter : g.Section.Depth) * m), 9)
          .Field(round ? "0.000" : F3(g.Section.Width * m), 8)
          .Field(F3((g.TopLevel - static_cast<double>(g.BeamDepth) - oz) * m), 8)
          .Field(F3((g.TopLevel - oz) * m), 8)
          .Field(F3(g.AxisOffset * m), 8)
          .EndInto(out);
    }
    CountLine("tcl", s.MainBarCount(), out);
    BarRows(s.MainBars, m, out);
    CountLine("td ", s.TieZoneCount(), out);
    ZoneRows(s.TieZones, m, out);
    FieldLine("ktc" + I(c)).EndInto(out);
  }
}

std::string FrameDrawingDataText(const Model& model) {
  std::string out;
  WriteFrameDrawingDataHeader(model, out);
  WriteFrameBeamBlocks(model, out);
  WriteFrameColumnBlocks(model, out);
  return out;
}

bool WriteFrameDrawingDataFile(const Model& model, const std::filesystem::path& path) {
  if (const std::string refusal = FrameSectionRefusal(model); !refusal.empty()) {
    ShowNotice(refusal);
    return false;
  }
  if (WriteFileReplacing(path, FrameDrawingDataText(model))) return true;
  ShowNotice("Không mở được tệp tin " + path.string());
  return false;
}

}  // namespace zeb
