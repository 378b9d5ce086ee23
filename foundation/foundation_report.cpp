#include "foundation/foundation_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/column_axes.h"
#include "core/design_quantities.h"
#include "core/drawing_limits.h"
#include "core/kept_results.h"
#include "core/notice.h"
#include "core/text.h"
#include "core/typed_number.h"
#include "design/rc/bar_selection.h"
#include "design/rc/column_arrangement.h"
#include "design/rc/column_both_moments.h"
#include "design/rc/column_segment_bars.h"
#include "foundation/pile_cap.h"
#include "foundation/soil.h"

namespace zeb {

std::string SingleText(float x) {
  // A single holds six significant decimal digits (FLT_DIG): the value
  // rounded to them reads as typed (0.45 stored in single precision shows
  // as 0.45, not 0.449999988), and a value that came out of single sums
  // (0.29999995) shows as the 0.3 it stands for.
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific,
                                 std::numeric_limits<float>::digits10 - 1)
                       .ptr;
  double rounded = 0;
  if (!ParseDouble(std::string_view(buf, end - buf), rounded)) return GeneralNumberText(x);
  return GeneralNumberText(rounded);
}

std::vector<std::size_t> ReportFoundations(const Model& model) {
  std::vector<std::size_t> picked;
  for (std::size_t i = 1; i < model.Foundations.size(); ++i)
    if (model.Foundations[i].Picked) picked.push_back(i);
  return picked;
}

std::vector<std::array<std::string, 6>> ReportForceGrid(const Model& model, const KMong& f) {
  std::vector<std::array<std::string, 6>> grid;
  for (int r = 1; r <= kFoundationSlots; ++r) {
    std::array<std::string, 6> row;
    if (r == 1 && f.Joint >= 1 && std::size_t(f.Joint) <= model.NodeCount())
      row[0] = std::to_string(model.Nodes[f.Joint].Number);
    for (int c = 0; c < 5; ++c) row[c + 1] = FloatToFieldSingle(2, f.ReactionRows[r][c]);
    grid.push_back(row);
  }
  return grid;
}

std::vector<std::array<std::string, 6>> ReportPileGrid(const KMong& f) {
  std::vector<std::array<std::string, 6>> grid;
  for (std::size_t i = 1; i <= f.PileCount(); ++i) {
    const PileRow& p = f.Piles[i];
    const auto first = p.Reactions.begin() + 1, last = first + kFoundationSlots;
    grid.push_back({std::to_string(p.Number), SingleText(p.X), SingleText(p.Y),
                    FloatToFieldSingle(2, *std::max_element(first, last)),
                    FloatToFieldSingle(2, *std::min_element(first, last)),
                    p.Stiffness > 1e-4f ? FloatToFieldSingle(2, p.Stiffness) : std::string()});
  }
  return grid;
}

int ReportBarCount(double span, double spacingMm) {
  if (spacingMm <= 0) return 0;
  // The quotient is first cut to 1e-6 so that a decimal half (1.1 m at
  // 200 mm gives 6.5) is a half and not 6.4999999; nearbyint then rounds
  // halves to even in the default rounding mode.
  const double bars = std::round(((span - 0.06) / (spacingMm / 1000) + 1) * 1e6) / 1e6;
  return static_cast<int>(std::nearbyint(bars));
}

double ReportBarArea(double span, double diameterMm, double spacingMm) {
  const double d = diameterMm / 10.0;  // cm
  return ReportBarCount(span, spacingMm) * 3.14159265358979 * d * d / 4;
}

namespace {

std::array<std::string, 2> FirstChoice(const std::vector<BarChoice>& list) {
  if (list.size() < 2) return {};
  return {SingleText(list[1].Diameter), FloatToFieldSingle(0, list[1].Spacing)};
}

struct NumberField {
  const std::string& text;
  ReportField field;
  const char* label;
  // What the detail drawing can draw (mm), for a bar's diameter or spacing;
  // both 0 for a field of any value.
  int low, high;
};

ReportCheck Refused(ReportField field, const char* label, int row = 0) {
  return {field, row, std::string("Sai kiểu dữ liệu ") + label + "."};
}

// The starter bars of 20 mm a side: six at the least, and as many more as
// carry the steel the column standing on the joint was designed for at its
// foot (cm2, whatever the units): each of the two sides its larger face of
// either plane, both together its total.
// The first column on the joint whose station there the design run refused
// (its element number), 0 when none: starter bars drawn under it would
// stand for a design it never had.
std::uint32_t RefusedColumnOnJoint(const Model& model, std::int32_t joint) {
  const bool faces2 =
      model.ProblemKind == kProblemSpace && (model.DesignCode == kCode5574 || model.DesignCode == kCode356);
  for (std::size_t e = 1; e < model.Elements.size(); ++e) {
    const Kpt& k = model.Elements[e];
    if (k.MemberKind != kMemberColumn || k.StationCount == 0) continue;
    if (k.JointI != static_cast<std::uint32_t>(joint) && k.JointJ != static_cast<std::uint32_t>(joint)) continue;
    const std::size_t s = k.JointI == static_cast<std::uint32_t>(joint) ? 1 : k.StationCount;
    if (ColumnStationRefusedInItsPlanes(k, s, faces2)) return k.Number;
  }
  return 0;
}

// The column elements standing on the joint, lowest first, as the frame
// drawing stacks them: each the column element whose lower end is the upper
// end of the one below. `firstSegment` how many of them make the lowest
// segment, the frame drawing's: up to the first joint a beam frames into
// (the whole stack where none does).
struct ColumnStackAbove {
  std::vector<std::uint32_t> elements;
  std::size_t firstSegment = 0;
};

ColumnStackAbove StackStandingOn(const Model& model, std::int32_t joint) {
  ColumnStackAbove stack;
  const auto z = [&](std::uint32_t j) { return j < model.Nodes.size() ? model.Nodes[j].Z : 0.0f; };
  const auto beamAt = [&](std::uint32_t j) {
    for (std::size_t e = 1; e < model.Elements.size(); ++e)
      if (model.Elements[e].MemberKind == kMemberBeam && (model.Elements[e].JointI == j || model.Elements[e].JointJ == j))
        return true;
    return false;
  };
  std::uint32_t at = static_cast<std::uint32_t>(joint);
  while (stack.elements.size() < model.Elements.size()) {
    std::uint32_t next = 0, top = 0;
    for (std::size_t e = 1; e < model.Elements.size() && !next; ++e) {
      const Kpt& k = model.Elements[e];
      if (k.MemberKind != kMemberColumn || k.StationCount == 0) continue;
      const std::uint32_t other = k.JointI == at ? k.JointJ : k.JointJ == at ? k.JointI : 0;
      if (other && z(other) > z(at) &&
          std::find(stack.elements.begin(), stack.elements.end(), e) == stack.elements.end())
        next = static_cast<std::uint32_t>(e), top = other;
    }
    if (!next) break;
    stack.elements.push_back(next);
    if (!stack.firstSegment && beamAt(top)) stack.firstSegment = stack.elements.size();
    at = top;
  }
  if (!stack.firstSegment) stack.firstSegment = stack.elements.size();
  return stack;
}

// The starter bars of the column standing on the joint: the bars of its
// foot as the frame drawing lays its lowest segment (ArrangeRectColumnBars
// with the segment's face needs, the stack's bar range and nearest cover),
// so that the bars lapped at the foot are the column's own: `perSide` on
// each face of the pair the frame cuts across, corners included, and
// `otherSide` on each face of the other pair; all of the corner size (a
// second row's inner bars, when smaller, drawn at it in the first row). `unarranged` names a column no arrangement of its bars
// carries (`need` the face steel no size holds), as the frame drawing
// refuses it. With no rectangular column designed on the joint, and for a
// round one (the sheet draws its starters on two faces), six a side of
// 20 mm, as many more as carry the column's faces where the sheet draws
// them.
struct StarterBars {
  std::int16_t diameter = 20, perSide = 6, otherSide = 2;
  bool alongX = false;
  std::uint32_t unarranged = 0;
  double need = 0;
};

// Whether n starter bars of 20 mm in one row on a face of a column's foot
// carry the steel `area` (cm2) its design asked of that face, counted where
// the column's own first row is drawn against the design's nearer cover,
// across the section's dimension `across` (both in the model's length unit).
bool StartersCarry(const Model& model, int n, double area, double across, const Kpt& k) {
  constexpr int kStarterBarIndex = 8;  // 20 mm
  BarLayout row;
  row.Kind = 1, row.Index1 = kStarterBarIndex, row.Count1 = n;
  const double f = LengthToCmFactor(model.LengthUnit);
  return ColumnFaceCarries(row, area, across * f, std::min(k.CoverA1, k.CoverA2) * f);
}

// Six a side of 20 mm and as many more as carry each face and the total.
StarterBars TwentiesOnTwoFaces(const Model& model, std::int32_t joint) {
  double alongY = 0, alongX = 0, total = 0;  // a face's need on the faces parallel to Y, to X
  struct Face {
    double area, across;
    const Kpt* column;
  };
  std::vector<Face> faces;
  for (std::size_t e = 1; e < model.Elements.size(); ++e) {
    const Kpt& k = model.Elements[e];
    if (k.MemberKind != kMemberColumn || k.StationCount == 0) continue;
    if (k.JointI != static_cast<std::uint32_t>(joint) && k.JointJ != static_cast<std::uint32_t>(joint)) continue;
    const std::size_t s = k.JointI == static_cast<std::uint32_t>(joint) ? 1 : k.StationCount;
    const bool depthAlongX = !ColumnWidthAlongX(k.AxisAngle);
    for (const auto* list : {&k.RcResults->StationResults, &k.RcResults->StationResults2}) {
      if (s >= list->size()) continue;
      const StationDesignResult& d = (*list)[s];
      const bool acrossDepth = list == &k.RcResults->StationResults;
      const double face = std::max({double(d.ColAsA1), double(d.ColAsA2), acrossDepth ? d.AsTotal / 2.0 : 0.0});
      double& need = acrossDepth == depthAlongX ? alongY : alongX;
      need = std::max(need, face);
      if (s < k.Sections.size())
        faces.push_back({face, acrossDepth ? k.Sections[s].Depth : k.Sections[s].Width, &k});
      total = std::max({total, double(d.AsTotal), double(d.ColAsA1) + d.ColAsA2});
    }
  }
  const double bar = std::numbers::pi * 2.0 * 2.0 / 4;
  const double need = std::max({alongY / bar, alongX / bar, total / (2 * bar)});
  int n = static_cast<int>(std::clamp(std::ceil(need - 1e-9), 6.0, 999.0));
  for (const Face& x : faces)
    while (n < 999 && !StartersCarry(model, n, x.area, x.across, *x.column)) ++n;
  StarterBars b;
  b.perSide = static_cast<std::int16_t>(n), b.alongX = alongX > alongY;
  return b;
}

StarterBars ChooseStarterBars(const Model& model, std::int32_t joint) {
  const ColumnStackAbove stack = StackStandingOn(model, joint);
  if (stack.elements.empty()) return TwentiesOnTwoFaces(model, joint);
  const Kpt& foot = model.Elements[stack.elements[0]];
  if (!HasRcDesign(foot, 2) || foot.Sections.size() < 2 || foot.Sections[1].Shape != kShapeRectangle)
    return TwentiesOnTwoFaces(model, joint);
  // The segment's faces of either plane, at every station of its elements,
  // raised by the frame drawing's column steel factor where it raises them.
  double m33 = 0, m22 = 0;
  bool eitherPair = false;
  for (std::size_t i = 0; i < stack.firstSegment; ++i) {
    const Kpt& k = model.Elements[stack.elements[i]];
    if (!HasRcDesign(k, 2)) continue;
    const auto& r = k.RcResults;
    for (std::size_t s = 1; s <= k.StationCount && s < k.Sections.size() && s < r->StationResults.size(); ++s) {
      const StationDesignResult none;
      const StationDesignResult& d2 = s < r->StationResults2.size() ? r->StationResults2[s] : none;
      const ColumnStationFaces faces = ColumnFacesOfStation(model, k, foot.Sections[1], r->StationResults[s], d2);
      m33 = std::max(m33, double(faces.m33Faces));
      m22 = std::max(m22, double(faces.m22Faces));
      eitherPair = eitherPair || faces.eitherPair;
    }
  }
  const double factor = std::max(1.0f, model.CurrentFrameSpec.ColumnSteelFactor);
  m33 *= factor, m22 *= factor;
  // The stack's bar range and its nearest cover, as the frame drawing takes
  // them; under the codes whose design judges a space column's bars with
  // both moments at once, those of the segment's own elements, as the
  // design judged them and the frame drawing lays them.
  const bool bothAtOnce = model.ProblemKind == kProblemSpace &&
                          (model.DesignCode == kCode5574 || model.DesignCode == kCode356);
  int lowest = foot.MinBarIndex, highest = foot.MaxBarIndex;
  double cover = std::min(foot.CoverA1, foot.CoverA2);
  for (std::size_t i = 0; i < (bothAtOnce ? stack.firstSegment : stack.elements.size()); ++i) {
    const Kpt& k = model.Elements[stack.elements[i]];
    lowest = std::min<int>(lowest, k.MinBarIndex), highest = std::max<int>(highest, k.MaxBarIndex);
    cover = std::min({cover, double(k.CoverA1), double(k.CoverA2)});
  }
  // The frame drawing lays the face bars on the pair its plane cuts across:
  // a plane model's frame runs along X; a space model's column is drawn
  // here as by the frame that cuts across the pair its design loads more
  // (a space model's design for the total steel: the pair its station
  // states, the other holding the ends of those face bars). The faces as long
  // as the Width, which M33 bends, lie across the depth: parallel to Y when
  // the depth runs along X.
  const bool depthAlongX = !ColumnWidthAlongX(foot.AxisAngle);
  const bool space = model.ProblemKind == kProblemSpace;
  const bool acrossParallelToY = !space ? true : (eitherPair || m33 >= m22) == depthAlongX;
  const bool onM33Faces = acrossParallelToY == depthAlongX;
  const KSection& section = foot.Sections[1];
  const double width = onM33Faces ? section.Width : section.Depth;
  const double depth = onM33Faces ? section.Depth : section.Width;
  // Laid as the frame drawing lays the foot segment (LayColumnSegmentBars):
  // judged against its stations' rows, the lightest layout that carries them.
  SegmentBarsRequest request;
  for (std::size_t i = 0; i < stack.firstSegment; ++i)
    request.columns.push_back({&model.Elements[stack.elements[i]], !onM33Faces});
  request.across = eitherPair ? m33 : onM33Faces ? m33 : m22;
  request.along = eitherPair || onM33Faces ? m22 : m33;
  request.lowest = lowest, request.highest = highest, request.cover = cover;
  request.width = width, request.depth = depth;
  request.steelFactor = factor;
  const SegmentBars laid = LayColumnSegmentBars(model, request);
  const BarLayout& bars = laid.bars;
  const double across = laid.across, along = laid.along;
  StarterBars b;
  b.alongX = !acrossParallelToY;
  // Refused where the frame drawing refuses the segment: no layout of the
  // face pair, or the other pair held short.
  if (bars.Kind == 0 || bars.Index1 < 1 || bars.Index1 >= static_cast<int>(BarDiameters.size()) ||
      bars.Area < 0.99 * across) {
    b.unarranged = foot.Number, b.need = across;
    return b;
  }
  if (along > 0 && DepthFaceArea(bars) < 0.999 * along) {
    b.unarranged = foot.Number, b.need = along;
    return b;
  }
  b.diameter = static_cast<std::int16_t>(std::lround(10 * BarDiameters[bars.Index1]));  // cm to mm
  b.perSide = static_cast<std::int16_t>(WidthFaceBarCount(bars));
  b.otherSide = static_cast<std::int16_t>(DepthFaceBarCount(bars));
  return b;
}

}  // namespace

ReportForm ReportFormOf(const KMong& f) {
  ReportForm form;
  form.pileCount = std::to_string(f.PileCount());
  form.capHeight = SingleText(f.FootingHeight);
  form.capTopLevel = SingleText(f.CapTopLevel);
  form.capLengthX = SingleText(f.PlanSizeX);
  form.capWidthY = SingleText(f.PlanSizeY);
  auto set = [](const std::vector<BarChoice>& list, std::string& d, std::string& s) {
    const auto c = FirstChoice(list);
    d = c[0];
    s = c[1];
  };
  set(f.BarsX, form.bottomDiameterX, form.bottomSpacingX);
  set(f.BarsY, form.bottomDiameterY, form.bottomSpacingY);
  set(f.HalfBarChoicesX, form.topDiameterX, form.topSpacingX);
  set(f.HalfBarChoicesY, form.topDiameterY, form.topSpacingY);
  // A cap its pulled piles hog is drawn with its top bars.
  form.topBars = f.TopDiameterX != 0 || f.TopDiameterY != 0 || f.TopSteelAreaX > 0 || f.TopSteelAreaY > 0;
  for (std::size_t i = 1; i <= f.PileCount(); ++i)
    form.piles.push_back({SingleText(f.Piles[i].X), SingleText(f.Piles[i].Y),
                          SingleText(f.Piles[i].Stiffness)});
  return form;
}

ReportCheck ApplyReportDrawing(const Model& model, const ReportForm& form, KMong& f) {
  constexpr int d0 = kMinDrawnDiameter, d1 = kMaxDrawnDiameter, s0 = kMinDrawnSpacing, s1 = kMaxDrawnSpacing;
  std::vector<NumberField> fields = {
      {form.capTopLevel, ReportField::CapTopLevel, "cốt mặt đài", 0, 0},
      {form.bottomDiameterX, ReportField::BottomDiameterX, "đường kính thép dưới phương X", d0, d1},
      {form.bottomSpacingX, ReportField::BottomSpacingX, "khoảng cách thép dưới phương X", s0, s1},
      {form.bottomDiameterY, ReportField::BottomDiameterY, "đường kính thép dưới phương Y", d0, d1},
      {form.bottomSpacingY, ReportField::BottomSpacingY, "khoảng cách thép dưới phương Y", s0, s1}};
  if (form.topBars) {
    fields.push_back({form.topDiameterX, ReportField::TopDiameterX, "đường kính thép trên phương X", d0, d1});
    fields.push_back({form.topSpacingX, ReportField::TopSpacingX, "khoảng cách thép trên phương X", s0, s1});
    fields.push_back({form.topDiameterY, ReportField::TopDiameterY, "đường kính thép trên phương Y", d0, d1});
    fields.push_back({form.topSpacingY, ReportField::TopSpacingY, "khoảng cách thép trên phương Y", s0, s1});
  }
  std::vector<float> v;
  for (const NumberField& n : fields) {
    float x = 0;
    if (!ReadTypedSingle(n.text, x)) return Refused(n.field, n.label);
    // A bar too thin, too thick or too close to draw, or one whose count
    // across the cap would not fit the schedule, is refused as typed.
    if (n.high > 0 && !(x >= static_cast<float>(n.low) && x <= static_cast<float>(n.high)))
      return {n.field, 0,
              std::string("Sai dữ liệu về ") + n.label + ": phải từ " + std::to_string(n.low) + " đến " +
                  std::to_string(n.high) + " mm."};
    v.push_back(x);
  }
  // The counts run across the cap in metres, whatever the model's unit.
  const double metre = UnitsOf(model).Metre, spanY = f.PlanSizeY / metre, spanX = f.PlanSizeX / metre;
  const double spans[] = {spanY, spanX, spanY, spanX};
  for (std::size_t i = 0; 2 * i + 2 < v.size(); ++i) {
    if (ReportBarCount(spans[i], v[2 * i + 2]) > std::numeric_limits<std::int16_t>::max())
      return {fields[2 * i + 2].field, 0,
              std::string("Sai dữ liệu về ") + fields[2 * i + 2].label + ": quá nhiều thanh thép trên đài."};
  }
  // A cap designed on older reactions or soil, or starter bars taken from a
  // column design older than its forces or data, would draw the bars of no
  // design.
  for (KeptResult read : {KeptResult::FoundationDesign, KeptResult::FrameDesign})
    if (const std::string stale = KeptResultStaleText(model, read); !stale.empty())
      return {ReportField::Column, 0, stale};
  // A layout read from a drawing carries nothing until it is checked: its
  // piles have no reactions and the steel is that of the cap it replaced.
  if (f.FoundationKind == kFoundationPileCap && f.PileCount() > 0) {
    bool checked = false;
    for (std::size_t i = 1; i <= f.PileCount(); ++i)
      for (int k = 1; k <= kFoundationSlots; ++k) checked = checked || f.Piles[i].Reactions[k] != 0;
    if (!checked)
      return {ReportField::PileGrid, 0,
              "Bố trí cọc lấy từ bản vẽ chưa được kiểm tra: hãy bấm \"Kiểm tra\" trước khi vẽ lại."};
  }
  // Bars fewer than the cap's bending needs are not drawn as if they held
  // it: the bottom bars the design's (or check's) area each way, the top
  // bars the hogging of the pulled piles or of a pad's lifted part.
  const double cm2 = UnitsOf(model).Centimetre * UnitsOf(model).Centimetre;
  const float need[4] = {f.SteelAreaX, f.SteelAreaY, f.TopSteelAreaX, f.TopSteelAreaY};
  const ReportField at[4] = {ReportField::BottomDiameterX, ReportField::BottomDiameterY, ReportField::TopDiameterX,
                             ReportField::TopDiameterY};
  for (int i = 0; i < 4; ++i) {
    if (!(need[i] > 0)) continue;
    const bool top = i >= 2;
    const std::string layer = top ? "trên" : "dưới";
    const std::string needed = FloatToField(2, need[i] / cm2) + " cm2 thép " + layer + " phương " + (i % 2 == 0 ? "X" : "Y");
    // A cap's top steel is for its pulled piles; a pad's for the pad and
    // fill over the part of its base the soil presses less than they do.
    const bool pad = f.FoundationKind == kFoundationPad;
    const std::string who = pad ? "Móng cần " : "Đài cần ";
    const std::string why = !top ? ""
                            : pad ? " vì trọng lượng móng và đất đắp lớn hơn áp lực đất dưới phần đế móng bị nhấc lên (mô men âm)"
                                  : " vì có cọc chịu nhổ kéo đài (mô men âm)";
    if (top && !form.topBars) return {at[i], 0, who + needed + why + ": hãy vẽ thép trên."};
    const double placed = ReportBarArea(spans[i], v[1 + 2 * i], v[2 + 2 * i]);
    if (placed < need[i] / cm2 * (1 - 1e-4))
      return {at[i], 0, who + needed + why + ", thép " + layer + " đã chọn chỉ có " + FloatToField(2, placed) + " cm2."};
  }
  if (const std::uint32_t column = RefusedColumnOnJoint(model, f.Joint))
    return {ReportField::Column, 0,
            "Cột phần tử " + std::to_string(column) +
                " trên nút móng chưa thiết kế được (không đủ khả năng chịu lực): không vẽ được thép chờ cột; "
                "hãy tăng tiết diện hoặc mác bê tông rồi tính lại thép."};
  // The bars lapped at the column's foot are its own, as the frame drawing
  // lays them; a column whose bars no arrangement carries has none to lap.
  const StarterBars starters = ChooseStarterBars(model, f.Joint);
  if (starters.unarranged)
    return {ReportField::Column, 0,
            "Cột phần tử " + std::to_string(starters.unarranged) + " trên nút móng: không bố trí được " +
                FloatToField(2, starters.need) +
                " cm2 thép của một cạnh chân cột bằng các đường kính đã chọn nên không vẽ được thép chờ: hãy "
                "tăng đường kính thép lớn nhất hoặc tiết diện cột."};
  f.FoundationName = "DC-01";
  f.RepeatCount = 1;
  f.SectionMark1 = "1";
  f.SectionMark2 = "2";
  f.ColumnBarMark = 1;
  f.ColumnBarDiameter = starters.diameter;
  f.ColumnBarsPerSide = starters.perSide;
  f.ColumnBarsOtherSide = starters.otherSide;
  f.ColumnBarsAlongX = starters.alongX ? 1 : 0;
  f.TieMark = 2;
  f.TieSpacing = 0.1f;
  f.TieDiameter = 8;
  f.CapTopLevel = v[0];
  auto bars = [&](std::int16_t mark, float diameter, float spacingMm, double span, std::int16_t& m,
                  std::int16_t& d, float& s, std::int16_t& n) {
    m = mark;
    d = static_cast<std::int16_t>(std::lround(diameter));
    s = spacingMm / 1000;
    n = static_cast<std::int16_t>(ReportBarCount(span, spacingMm));
  };
  bars(3, v[1], v[2], spanY, f.BottomMarkX, f.BottomDiameterX, f.BottomSpacingX, f.BottomCountX);
  bars(4, v[3], v[4], spanX, f.BottomMarkY, f.BottomDiameterY, f.BottomSpacingY, f.BottomCountY);
  if (form.topBars) {
    bars(5, v[5], v[6], spanY, f.TopMarkX, f.TopDiameterX, f.TopSpacingX, f.TopCountX);
    bars(6, v[7], v[8], spanX, f.TopMarkY, f.TopDiameterY, f.TopSpacingY, f.TopCountY);
  } else {
    // Without top bars the drawing and the schedule leave the top rows out.
    f.TopDiameterX = f.TopDiameterY = 0;
    f.TopCountX = f.TopCountY = 0;
  }
  return {};
}

ReportCheck CheckReportPileCap(const Model& model, const ReportForm& form, KMong& f) {
  int count = 0;
  if (!ParseInt(form.pileCount, count)) return Refused(ReportField::PileCount, "số cọc");
  if (count < 1 || count > std::numeric_limits<std::uint8_t>::max())
    return {ReportField::PileCount, 0, "Sai dữ liệu về số cọc."};
  float height = 0;
  if (!ReadTypedSingle(form.capHeight, height)) return Refused(ReportField::CapHeight, "chiều cao đài");
  KMong g = f;
  g.Piles.assign(count + 1, PileRow{});
  for (int i = 1; i <= count; ++i) {
    PileRow& p = g.Piles[i];
    p.Number = static_cast<std::uint16_t>(i);
    if (std::size_t(i) <= form.piles.size()) {
      const auto& cells = form.piles[i - 1];
      const bool ok = ReadTypedSingle(cells[0], p.X) && ReadTypedSingle(cells[1], p.Y) &&
                      (cells[2].empty() || ReadTypedSingle(cells[2], p.Stiffness));
      if (!ok) return Refused(ReportField::PileGrid, "toạ độ hoặc độ cứng cọc", i);
    }
  }
  g.DesignMode = 0;
  g.MinPileCount = static_cast<std::uint8_t>(count);
  g.FootingHeight = height;
  DesignPileCap(model, g);
  // What failed, with its numbers, where the check can tell.
  if (g.PileCapOk != 1) {
    const std::string why = PileCapRefusal(model, g);
    ShowNotice(std::string(kReportCheckFails) + (why.empty() ? "" : "\n" + why));
  }
  const std::string tied = TieBeamMomentNote(model, g);
  if (!tied.empty()) ShowNotice("Đài cọc: " + tied);
  const std::string leaning = EccentricMomentNote(model, g);
  if (!leaning.empty()) ShowNotice("Đài cọc: " + leaning);
  f = std::move(g);
  return {};
}

const CadEntity* DocPline(const CadDocument& doc, std::size_t position) {
  const auto& entities = doc.Entities();
  if (position >= entities.size() || entities[position].kind != CadKind::Polyline) return nullptr;
  return &entities[position];
}

CadPileLayout ReadCadPileLayout(const CadDocument& doc) {
  CadPileLayout layout;
  for (std::size_t i = 0; i < doc.Entities().size(); ++i) {
    const CadEntity* e = DocPline(doc, i);
    if (!e || e->vertices.empty()) continue;
    CadPileLayout::Box box;
    box.min = box.max = e->vertices.front().p;
    for (const CadVertex& v : e->vertices) {
      box.min.x = std::min(box.min.x, v.p.x);
      box.min.y = std::min(box.min.y, v.p.y);
      box.max.x = std::max(box.max.x, v.p.x);
      box.max.y = std::max(box.max.y, v.p.y);
    }
    box.color = e->color;
    if (box.color == kColorByLayer || box.color == kColorByBlock) {
      const CadLayer* layer = doc.FindLayer(e->layer);
      box.color = layer ? layer->color : 7;
    }
    const std::string layer = TrimmedUpper(e->layer);
    if (layer == "DAI") {
      ++layout.capCount;
      layout.capMin = box.min;
      layout.capMax = box.max;
    } else if (layer == "COC") {
      layout.piles.push_back(box);
    } else if (layer == "COT") {
      layout.columns.push_back(box);
    }
  }
  return layout;
}

bool ApplyCadPileLayout(const Model& model, const CadPileLayout& layout, KMong& f, std::string& message) {
  if (layout.capCount != 1) {
    message = layout.capCount == 0 ? "Bản vẽ không có đường bao đài trên lớp DAI."
                                   : "Bản vẽ có nhiều hơn một đường bao đài trên lớp DAI.";
    return false;
  }
  // The column's loads stand on its block: a drawing without a column
  // would leave them nowhere, and the run would carry nothing.
  bool loaded = false;
  for (std::size_t b = 1; b <= f.ColumnBlockCount(); ++b)
    for (const ForceRow& row : f.ColumnBlocks[b].BlockLoads)
      for (float v : row) loaded = loaded || v != 0;
  if (layout.columns.empty() && loaded) {
    const bool known = f.Joint >= 1 && std::size_t(f.Joint) <= model.NodeCount();
    message = "Bản vẽ không có đường bao cột trên lớp COT: tải trọng chân cột của móng tại nút " +
              std::to_string(known ? model.Nodes[f.Joint].Number : f.Joint) + " không có chỗ đặt lên đài.";
    return false;
  }
  // The drawing is in millimetres; the foundation in the model's unit.
  const FoundationUnits units = UnitsOf(model);
  const double perMm = units.Metre / 1000;
  auto centre = [perMm](const CadPoint& a, const CadPoint& b) {
    return CadPoint{(a.x + b.x) / 2 * perMm, (a.y + b.y) / 2 * perMm, 0};
  };
  const CadPoint cap = centre(layout.capMin, layout.capMax);
  f.PlanSizeX = static_cast<float>((layout.capMax.x - layout.capMin.x) * perMm);
  f.PlanSizeY = static_cast<float>((layout.capMax.y - layout.capMin.y) * perMm);
  f.Piles.assign(1, PileRow{});
  for (const CadPileLayout::Box& b : layout.piles) {
    const CadPoint c = centre(b.min, b.max);
    PileRow p;
    p.Number = static_cast<std::uint16_t>(f.Piles.size());
    p.X = static_cast<float>(c.x - cap.x);
    p.Y = static_cast<float>(c.y - cap.y);
    // The drawing's spring stiffnesses are in T/m; the piles hold theirs in
    // the model's units, as a typed one.
    p.Stiffness = static_cast<float>((b.color == 7 ? 9000.0 : 6000.0) * units.Tonne / units.Metre);
    f.Piles.push_back(p);
  }
  f.MinPileCount = static_cast<std::uint8_t>(std::min<std::size_t>(f.PileCount(), 255));
  // A drawn column takes the place and size the drawing gives it; its
  // height, the loads at its foot and its top's hold stay those of the
  // block it replaces (the first drawn the foundation's own column), so
  // that the run still stands the column, its loads and the cap's weight
  // on the cap.
  const std::vector<Kcotmong> held = std::move(f.ColumnBlocks);
  f.ColumnBlocks.clear();
  f.ColumnOffsetX = f.ColumnOffsetY = 0;
  for (const CadPileLayout::Box& b : layout.columns) {
    if (f.ColumnBlocks.empty()) f.ColumnBlocks.emplace_back();
    const CadPoint c = centre(b.min, b.max);
    Kcotmong block;
    if (f.ColumnBlocks.size() < held.size()) {
      const Kcotmong& was = held[f.ColumnBlocks.size()];
      block.BlockHeight = was.BlockHeight;
      block.BlockLoads = was.BlockLoads;
      block.TopConditions = was.TopConditions;
      block.LoadAtTop = was.LoadAtTop;
    }
    block.BlockShape = 0;
    block.BlockSize2 = static_cast<float>((b.max.x - b.min.x) * perMm);
    block.BlockSize1 = static_cast<float>((b.max.y - b.min.y) * perMm);
    block.BlockOffsetX = static_cast<float>(c.x - cap.x);
    block.BlockOffsetY = static_cast<float>(c.y - cap.y);
    f.ColumnBlocks.push_back(block);
  }
  // The foundation's column is the first drawn, its size with its place;
  // the others stay blocks of their own.
  if (f.ColumnBlockCount() > 0) {
    f.ColumnOffsetX = f.ColumnBlocks[1].BlockOffsetX;
    f.ColumnOffsetY = f.ColumnBlocks[1].BlockOffsetY;
    f.ColumnSizeX = f.ColumnBlocks[1].BlockSize2;
    f.ColumnSizeY = f.ColumnBlocks[1].BlockSize1;
  }
  CentreOnJoint(model, f);
  message.clear();
  return true;
}

}  // namespace zeb
