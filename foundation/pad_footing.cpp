#include "foundation/pad_footing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/text.h"
#include "foundation/base_contact.h"
#include "foundation/foundation_steel.h"

namespace zeb {

namespace {

// Pressures and resistances of a base b by l at the foundation's depth, and
// whether the base passes: the mean pressure within each resistance and,
// under every row, the base in contact over at least kLeastContactShare of
// it with its largest pressure within 1.2 times each resistance. The base
// cannot pull: where a corner would, that part lifts and the rest carries
// the load (ContactPressure); a base in full contact takes the linear
// pressures.
bool BasePasses(KMong& f, const Kmkcl& soil, double b, double l, double h, const FoundationUnits& units) {
  const double depth = f.Depth, weight = b * l * depth * units.BlockUnitWeight;
  FindBasePressures(f, b, l, h, weight);
  SoilResistances(f, soil, b, l, depth);
  if (!(f.MaxCentrePressure <= f.BearingPressure && f.MaxCentrePressure <= f.SoilResistance)) return false;
  const double limit = 1.2 * std::min(f.BearingPressure, f.SoilResistance);
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const BaseContact c = RowContact(f, k, b, l, h, weight);
    if (!c.Holds || c.Share < kLeastContactShare - 1e-9 || c.MaxPressure > limit) return false;
  }
  return true;
}

bool PunchingPasses(const KMong& f, double h, const EngineeringTables& tables, const FoundationUnits& units) {
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const double fz = std::fabs(f.ReactionRows[k][2]);
    if (fz > PadPunchingCapacity(f, h, fz, tables, units)) return false;
  }
  return true;
}

// The first trial height, from InitialHeight up by 0.05 m, that passes
// punching at f's size; nothing when none of the trials does.
std::optional<float> PunchingHeight(const KMong& f, const EngineeringTables& tables, const FoundationUnits& units) {
  for (int k = 1; k <= kMaxPadTrials; ++k) {
    const double h = f.InitialHeight + 0.05 * units.Metre * (k - 1);
    if (PunchingPasses(f, h, tables, units)) return static_cast<float>(h);
  }
  return std::nullopt;
}

// What a footing that cannot stand on its own base needs: tie beams that
// carry its column's eccentric moment, where it has one.
std::string TieBeamNeeded(const KMong& f) {
  const bool eccentric = f.EccentricMoments && (EccentricityX(f) != 0 || EccentricityY(f) != 0);
  return eccentric ? " Móng cần giằng móng chịu mô men lệch tâm." : "";
}

}  // namespace

std::string PadFootingLift(const Model& model, const KMong& f) {
  const FoundationUnits units = UnitsOf(model);
  const double b = f.PlanSizeX, l = f.PlanSizeY;
  const double weight = b * l * f.Depth * units.BlockUnitWeight;
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const ForceRow& r = f.ReactionRows[k];
    const double n = r[2] + weight;
    const std::string row = "tổ hợp " + std::to_string(k) + ": ";
    if (!(n > 0)) return row + "móng bị nhổ (lực dọc cùng trọng lượng móng không nén đáy móng).";
    const ColumnMoments m = ColumnMomentsOnBase(f, r, f.FootingHeight);
    if (std::fabs(m.my) / n > b / 2 || std::fabs(m.mx) / n > l / 2)
      return row + "hợp lực nằm ngoài đáy móng (móng bị lật)." + TieBeamNeeded(f);
    const BaseContact c = RowContact(f, k, b, l, f.FootingHeight, weight);
    if (!c.Holds || c.Share < kLeastContactShare - 1e-9)
      return row + "hơn một nửa đáy móng bị tách khỏi nền." + TieBeamNeeded(f);
  }
  return {};
}

double PadPunchingCapacity(const KMong& f, double h, double load, const EngineeringTables& tables,
                           const FoundationUnits& units) {
  const double rk = (f.ConcreteGrade >= 1 && f.ConcreteGrade <= kGradeCount5574)
                        ? tables.ConcreteTable5574[f.ConcreteGrade].Rk * units.KgPerCm2
                        : 0;
  const double bc = f.ColumnSizeX, hc = f.ColumnSizeY, lx = f.PlanSizeX, ly = f.PlanSizeY;
  // The column where the design's alignment puts it on this size, or where
  // a check was given it.
  const double cx = f.DesignMode == 1 ? EccentricityX(f) : f.ColumnOffsetX;
  const double cy = f.DesignMode == 1 ? EccentricityY(f) : f.ColumnOffsetY;
  // From each column face (left, right, bottom, top) to the base's edge.
  const double edge[4] = {std::max(0.0, lx / 2 + cx - bc / 2), std::max(0.0, lx / 2 - cx - bc / 2),
                          std::max(0.0, ly / 2 + cy - hc / 2), std::max(0.0, ly / 2 - cy - hc / 2)};
  const double width[4] = {hc, hc, bc, bc};
  // The faces of the 45-degree pyramid from the column faces down to h, each
  // where it lies within the base: a face whose column face stands e from
  // the edge goes down to r = min(e, h) before it leaves the base, and at
  // depth z flares z beyond each column corner, no farther than the
  // neighbouring face's reach. Their vertical projection against the whole
  // pyramid's, 2 (bc + hc + 2h) h, is the share of the four faces'
  // 2 (bc + hc + h) h Rk that the base keeps.
  double reach[4];
  for (int side = 0; side < 4; ++side) reach[side] = std::clamp(edge[side], 0.0, std::max(h, 0.0));
  // The integral of min(z, a) over z from 0 to r.
  auto flare = [](double r, double a) { return r <= a ? r * r / 2 : a * r - a * a / 2; };
  const int neighbours[4][2] = {{2, 3}, {2, 3}, {0, 1}, {0, 1}};
  double within = 0;
  for (int side = 0; side < 4; ++side) {
    const double r = reach[side];
    within += width[side] * r + flare(r, reach[neighbours[side][0]]) + flare(r, reach[neighbours[side][1]]);
  }
  const double whole = 2 * (bc + hc + 2 * h) * h;
  const double faces = whole > 0 ? 2 * (bc + hc + h) * h * within / whole : 0.0;
  // The soil inside the pyramid's base, where it lies within the base,
  // pushes back with what the column puts on the base, never more than it
  // could bear.
  const double area = lx * ly;
  const double r = std::max(f.SoilResistance, f.BearingPressure);
  const double p = area > 0 ? std::min(r, load / area) : 0.0;
  return faces * rk + (bc + reach[0] + reach[1]) * (hc + reach[2] + reach[3]) * p;
}

bool DesignPadFooting(const Model& model, KMong& f, const EngineeringTables& tables) {
  if (f.BoreholeIndex < 1 || f.BoreholeIndex > model.BoreholeCount()) return false;
  const Kmkcl& soil = model.Boreholes[f.BoreholeIndex];
  if (soil.LayerCount() == 0) return false;
  const FoundationUnits units = UnitsOf(model);

  ShowFoundationStep("Xác định kích thước móng của móng đơn.");
  f.BearingLayer = BearingLayer(soil, f.Depth);
  if (f.DesignMode == 1) {
    // The height is the lever of the sideways forces: a height raised for
    // punching sizes the base again with it as the lever, until the size and
    // the height pass together (the height never falls, so this ends).
    int width_trial = 1;
    bool sized = false, high_enough = false;
    f.FootingHeight = f.InitialHeight;
    for (;;) {
      for (sized = false; width_trial <= kMaxPadTrials && !sized; ++width_trial) {
        const double b = f.InitialWidth + 0.1 * units.Metre * (width_trial - 1);
        // The column eccentricity follows the trial size.
        f.PlanSizeX = static_cast<float>(b);
        f.PlanSizeY = static_cast<float>(f.SizeRatio * b);
        sized = BasePasses(f, soil, f.PlanSizeX, f.PlanSizeY, f.FootingHeight, units);
      }
      --width_trial;  // the passing width is the first tried again
      if (!sized) break;
      ShowFoundationStep("Xác định chiều cao của móng đơn.");
      const std::optional<float> h = PunchingHeight(f, tables, units);
      high_enough = h.has_value();
      if (!high_enough || *h <= f.FootingHeight) break;
      f.FootingHeight = *h;
      if (BasePasses(f, soil, f.PlanSizeX, f.PlanSizeY, f.FootingHeight, units)) break;
      ShowFoundationStep("Xác định kích thước móng của móng đơn.");
    }
    f.PadFootingOk = sized && high_enough;
    PlaceFoundation(model, f);
    if (sized) {
      ShowFoundationStep("Tính toán lún tại tâm của móng đơn.");
      f.Settlement = static_cast<float>(
          SettlementAt(f, soil, units, f.MaxCentreComb, f.PlanSizeX, f.PlanSizeY, f.Depth, 0, 0, 0));
      ShowFoundationStep("Tính toán diện tích thép của móng đơn.");
      DesignFoundationSteel(f, tables, units);
      if (!SteelIsPlaced(f)) f.PadFootingOk = 0;
    }
  } else {
    PlaceFoundation(model, f);
    const bool base_ok = BasePasses(f, soil, f.PlanSizeX, f.PlanSizeY, f.FootingHeight, units);
    f.PadFootingOk = base_ok && PunchingPasses(f, f.FootingHeight, tables, units);
    DesignFoundationSteel(f, tables, units);
  }
  return true;
}

std::string PadFootingRefusal(const Model& model, const KMong& f, const EngineeringTables& tables) {
  if (f.FoundationKind != kFoundationPad || f.BoreholeIndex < 1 || f.BoreholeIndex > model.BoreholeCount() ||
      model.Boreholes[f.BoreholeIndex].LayerCount() == 0)
    return {};
  const std::string lift = PadFootingLift(model, f);
  if (!lift.empty()) return lift;
  const FoundationUnits units = UnitsOf(model);
  const std::string force = " " + ForceUnitSymbol(model), length = " " + LengthUnitSymbol(model);
  const std::string stress = force + "/" + LengthUnitSymbol(model) + "2";
  // The base as the design's last check weighed it, on a copy.
  KMong g = f;
  const double b = f.PlanSizeX, l = f.PlanSizeY, h = f.FootingHeight;
  const double weight = b * l * f.Depth * units.BlockUnitWeight;
  FindBasePressures(g, b, l, h, weight);
  SoilResistances(g, model.Boreholes[f.BoreholeIndex], b, l, f.Depth);
  const double r = std::min(g.BearingPressure, g.SoilResistance);
  const int decimals = PressureDecimals(std::min(std::fabs(r), std::fabs(double(g.MaxCentrePressure))));
  auto p = [decimals](double v) { return FloatToField(decimals, v); };
  std::string text;
  if (!(g.MaxCentrePressure <= r))
    text += " Áp lực ở tâm đáy móng " + p(g.MaxCentrePressure) + stress + " lớn hơn R = " + p(r) + stress +
            " (tổ hợp " + std::to_string(g.MaxCentreComb) + ").";
  int worst = 0;
  double largest = 0;
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const BaseContact c = RowContact(g, k, b, l, h, weight);
    if (c.Holds && c.MaxPressure > 1.2 * r && c.MaxPressure > largest) worst = k, largest = c.MaxPressure;
  }
  if (worst != 0)
    text += " Áp lực lớn nhất ở đáy móng " + p(largest) + stress + " lớn hơn 1.2 R = " + p(1.2 * r) + stress +
            " (tổ hợp " + std::to_string(worst) + ").";
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const double fz = std::fabs(f.ReactionRows[k][2]), resists = PadPunchingCapacity(g, h, fz, tables, units);
    if (!(fz > resists)) continue;
    text += " Chiều cao móng " + FloatToField(2, h) + length + " không đủ chống chọc thủng: lực dọc " +
            FloatToField(2, fz) + force + " lớn hơn " + FloatToField(2, resists) + force + " (tổ hợp " +
            std::to_string(k) + ").";
    break;
  }
  return text.empty() ? text : text.substr(1);
}

}  // namespace zeb
