#include "foundation/foundation_report.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/column_axes.h"
#include "core/design_quantities.h"
#include "core/drawing_limits.h"
#include "core/notice.h"
#include "core/text.h"
#include "design/rc/bar_selection.h"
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

// Whether n starter bars of 20 mm in one row on a face of a column's foot
// carry the steel `area` (cm2) its design asked of that face, counted where
// the column's own first row is drawn (the starter bars stand no further
// in) against the design's nearer cover, across the section's dimension
// `across` (both in the model's length unit), as the column's drawings count
// their bars.
bool StartersCarry(const Model& model, int n, double area, double across, const Kpt& k) {
  constexpr int kStarterBarIndex = 8;  // 20 mm
  BarLayout row;
  row.Kind = 1, row.Index1 = kStarterBarIndex, row.Count1 = n;
  const double f = LengthToCmFactor(model.LengthUnit);
  return ColumnFaceCarries(row, area, across * f, std::min(k.CoverA1, k.CoverA2) * f);
}

// The larger face steel (cm2) at the foot of a column on the joint whose
// faces of both planes ask more than the two corner bars of 20 mm the
// detail leaves on the pair of faces without face bars (its element number
// and that steel), none when no such column stands there: whichever way the
// column turns, one pair of its faces would be drawn short.
std::pair<std::uint32_t, double> ColumnShortOnItsPlainFaces(const Model& model, std::int32_t joint) {
  const bool faces2 =
      model.ProblemKind == kProblemSpace && (model.DesignCode == kCode5574 || model.DesignCode == kCode356);
  if (!faces2) return {0, 0};
  for (std::size_t e = 1; e < model.Elements.size(); ++e) {
    const Kpt& k = model.Elements[e];
    if (k.MemberKind != kMemberColumn || k.StationCount == 0) continue;
    if (k.JointI != static_cast<std::uint32_t>(joint) && k.JointJ != static_cast<std::uint32_t>(joint)) continue;
    const std::size_t s = k.JointI == static_cast<std::uint32_t>(joint) ? 1 : k.StationCount;
    if (!HasRcDesign(k, 3) || s >= k.Sections.size() || k.Sections[s].Shape != kShapeRectangle) continue;
    const StationDesignResult& a = k.RcResults->StationResults[s];
    const StationDesignResult& b = k.RcResults->StationResults2[s];
    // The plain pair is the plane asking less: M33's faces across the
    // depth, M22's across the Width.
    const double p1 = std::max(a.ColAsA1, a.ColAsA2), p2 = std::max(b.ColAsA1, b.ColAsA2);
    const KSection& section = k.Sections[s];
    const bool plainAreM33 = p1 <= p2;
    const double least = plainAreM33 ? p1 : p2;
    if (!StartersCarry(model, 2, least, plainAreM33 ? section.Depth : section.Width, k)) return {k.Number, least};
  }
  return {0, 0};
}

// The starter bars of the columns on the joint: how many of 20 mm on each
// face of the pair holding the face bars, and which pair. Each plane's
// faces are those it bends: M33's (and a total's, half on each face of the
// pair its in-plane moment bends, as the design of the total holds) across
// the section's depth, M22's across its Width; the column's axes lay the
// depth along X unless its Width runs along X. The face bars go on the pair
// asking more, so that the other pair keeps to its two corner bars only
// where it asks no more than they carry (ColumnShortOnItsPlainFaces refuses
// the rest); each face of the pair at least its larger face, both together
// at least the total, six a side the least.
struct StarterBars {
  std::int16_t perSide = 6;
  bool alongX = false;
};

StarterBars ChooseStarterBars(const Model& model, std::int32_t joint) {
  double alongY = 0, alongX = 0, total = 0;  // a face's need on the faces parallel to Y, to X
  struct Face {
    double area, across;
    const Kpt* column;
  };
  std::vector<Face> faces;  // every face need, with the dimension it is counted across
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
      // The faces across the depth lie at its ends: parallel to Y when it runs along X.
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
  // Each face counted where the bars stand, as the column's own are.
  for (const Face& x : faces)
    while (n < 999 && !StartersCarry(model, n, x.area, x.across, *x.column)) ++n;
  return {static_cast<std::int16_t>(n), alongX > alongY};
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
  form.topBars = f.TopDiameterX != 0 || f.TopDiameterY != 0;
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
    if (!ReadEditFloat(n.text, x)) return Refused(n.field, n.label);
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
  if (const std::uint32_t column = RefusedColumnOnJoint(model, f.Joint))
    return {ReportField::Column, 0,
            "Cột phần tử " + std::to_string(column) +
                " trên nút móng chưa thiết kế được (không đủ khả năng chịu lực): không vẽ được thép chờ cột; "
                "hãy tăng tiết diện hoặc mác bê tông rồi tính lại thép."};
  if (const auto [column, face] = ColumnShortOnItsPlainFaces(model, f.Joint); column)
    return {ReportField::Column, 0,
            "Cột phần tử " + std::to_string(column) + " trên nút móng cần " + FloatToField(2, face) +
                " cm2 thép một cạnh ở cả hai phương mà thép chờ chỉ đặt giữa trên một cặp cạnh (cặp kia chỉ có "
                "hai thanh góc 6.28 cm2): hãy bố trí thép chờ cột này bằng tay."};
  f.FoundationName = "DC-01";
  f.RepeatCount = 1;
  f.SectionMark1 = "1";
  f.SectionMark2 = "2";
  f.ColumnBarMark = 1;
  f.ColumnBarDiameter = 20;
  const StarterBars starters = ChooseStarterBars(model, f.Joint);
  f.ColumnBarsPerSide = starters.perSide;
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
  if (!ReadEditFloat(form.capHeight, height)) return Refused(ReportField::CapHeight, "chiều cao đài");
  KMong g = f;
  g.Piles.assign(count + 1, PileRow{});
  for (int i = 1; i <= count; ++i) {
    PileRow& p = g.Piles[i];
    p.Number = static_cast<std::uint16_t>(i);
    if (std::size_t(i) <= form.piles.size()) {
      const auto& cells = form.piles[i - 1];
      const bool ok = ReadEditFloat(cells[0], p.X) && ReadEditFloat(cells[1], p.Y) &&
                      (cells[2].empty() || ReadEditFloat(cells[2], p.Stiffness));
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
  f.ColumnBlocks.clear();
  f.ColumnOffsetX = f.ColumnOffsetY = 0;
  for (const CadPileLayout::Box& b : layout.columns) {
    if (f.ColumnBlocks.empty()) f.ColumnBlocks.emplace_back();
    const CadPoint c = centre(b.min, b.max);
    Kcotmong block;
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
