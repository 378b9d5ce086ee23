#include "foundation/pad_footing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/text.h"
#include "foundation/base_contact.h"
#include "foundation/foundation_steel.h"
#include "foundation/free_edges.h"

namespace zeb {

namespace {

// Pressures and resistances of a base b by l at the foundation's depth, and
// whether the base passes: the mean pressure within each resistance and,
// under every row, the base in contact over at least kLeastContactShare of
// it with its largest pressure within 1.2 times each resistance. The base
// cannot pull: where a corner would, that part lifts and the rest carries
// the load (ContactPressure); a base in full contact takes the linear
// pressures.
bool BasePasses(KMong& f, const Kmkcl& soil, double b, double l, const FoundationUnits& units) {
  const double depth = f.Depth;
  const std::vector<double> weights = FootingWeights(f, b, l, f.FootingHeight, units);
  FindBasePressures(f, b, l, FootingLevers(f, f.FootingHeight), weights);
  SoilResistances(f, soil, b, l, depth);
  if (!(f.MaxCentrePressure <= f.BearingPressure && f.MaxCentrePressure <= f.SoilResistance)) return false;
  const double limit = 1.2 * std::min(f.BearingPressure, f.SoilResistance);
  for (int k = 1; k <= kFoundationSlots; ++k)
    for (const BaseContact& c : RowContacts(f, k, b, l, f.FootingHeight, weights))
      if (!c.Holds || c.Share < kLeastContactShare - 1e-9 || c.MaxPressure > limit) return false;
  return true;
}

// Whether the column's load punches through a footing that resists it with
// `resists`. Where the pyramid's base covers all the base in contact the
// soil under it gives back the whole load, so the resistance equals the
// load but for the round-off of single sums, which differs from one unit
// system to the next: such a footing cannot punch through.
bool PunchesThrough(double fz, double resists) { return fz > resists + 1e-5 * std::fabs(resists); }

bool PunchingPasses(const KMong& f, double h, const EngineeringTables& tables, const FoundationUnits& units) {
  for (int k = 1; k <= kFoundationSlots; ++k) {
    if (PunchesThrough(std::fabs(f.ReactionRows[k][2]), PadPunchingCapacity(f, h, k, tables, units))) return false;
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
  const double weight = CapAndFillWeight(f, units);
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const ForceRow& r = f.ReactionRows[k];
    const double n = r[2] + weight;
    const std::string row = "tổ hợp " + std::to_string(k) + ": ";
    if (!(n > 0)) return row + "móng bị nhổ (lực dọc cùng trọng lượng móng không nén đáy móng).";
    for (const double lever : FootingLevers(f, f.FootingHeight)) {
      const ColumnMoments m = ColumnMomentsOnBase(f, r, lever);
      if (std::fabs(m.my) / n > b / 2 || std::fabs(m.mx) / n > l / 2)
        return row + "hợp lực nằm ngoài đáy móng (móng bị lật)." + TieBeamNeeded(f);
    }
    for (const BaseContact& c : RowContacts(f, k, b, l, f.FootingHeight, weight))
      if (!c.Holds || c.Share < kLeastContactShare - 1e-9)
        return row + "hơn một nửa đáy móng bị tách khỏi nền." + TieBeamNeeded(f);
  }
  return {};
}

namespace {

// PadPunchingCapacity with the column's sideways forces on `lever`.
double PadPunchingCapacityOn(const KMong& f, double h, int k, double lever, const EngineeringTables& tables,
                             const FoundationUnits& units) {
  const double rk = (f.ConcreteGrade >= 1 && f.ConcreteGrade <= kGradeCount5574)
                        ? tables.ConcreteTable5574[f.ConcreteGrade].Rk * units.KgPerCm2
                        : 0;
  const double bc = f.ColumnSizeX, hc = f.ColumnSizeY, lx = f.PlanSizeX, ly = f.PlanSizeY;
  const double h0 = h - f.CoverA1;
  if (!(h0 > 0)) return 0;
  // The column where the design's alignment puts it on this size, or where
  // a check was given it.
  const double cx = f.DesignMode == 1 ? EccentricityX(f) : f.ColumnOffsetX;
  const double cy = f.DesignMode == 1 ? EccentricityY(f) : f.ColumnOffsetY;
  const double xl = cx - bc / 2, xr = cx + bc / 2, yb = cy - hc / 2, yt = cy + hc / 2;
  // A pad taller than its depth pushes out a block weighed as its base is
  // (FootingWeights): the soil under the block judged with each weight, the
  // block's own with that same weight, the worse governing.
  double least = std::numeric_limits<double>::infinity();
  for (const double weight : FootingWeights(f, lx, ly, h, units)) {
    const double block = lx * ly > 0 ? weight / (lx * ly) : 0.0;
    const BaseContact contact = RowContact(f, k, lx, ly, lever, weight);
    const double r = std::max(f.SoilResistance, f.BearingPressure);
    const bool pulls = f.ReactionRows[k][2] < 0;
    const double most = 2 * (bc + hc + h) * h;
    // The sides of the contour (left, right, bottom, top): where each lies at
    // mid-depth d = h0 / 2 beyond its column face, where the pyramid's base
    // reaches (h0 beyond it), and the base's edge on that side.
    const double d = h0 / 2;
    const FreeEdgeSides sides{{xl, xr, yb, yt}, {-lx / 2, lx / 2, -ly / 2, ly / 2}, {hc, hc, bc, bc}};
    const double* face = sides.face;
    const double* edge = sides.edge;
    const double outward[4] = {-1, 1, -1, 1};
    const double must[4] = {d, d, d, d}, reach_out[4] = {h0, h0, h0, h0};
    // The block pushed out stops at a free edge: a side whose contour would
    // lie beyond its edge is gone, and one whose face stands less than h0 +
    // w / 2 from its edge (w its width) may be, the contour running on to
    // that edge being there the shorter (two runs of e - d for a side of w +
    // 2d). Where a side is gone its neighbours, and the part of the base the
    // block cuts out, run to that edge. The least of those governs.
    for (const unsigned open : FreeEdgeOpenings(sides, must, reach_out)) {
      double line[4], reach[4];
      for (int side = 0; side < 4; ++side) {
        const bool is_open = open & (1u << side);
        const double room = sides.Room(side);
        line[side] = is_open ? edge[side] : face[side] + outward[side] * d;
        reach[side] = is_open ? edge[side] : face[side] + outward[side] * std::min(h0, std::max(room, 0.0));
      }
      double contour = 0;
      for (int side = 0; side < 4; ++side) {
        if (open & (1 << side)) continue;
        contour += side < 2 ? line[3] - line[2] : line[1] - line[0];
      }
      const double faces = rk * std::min(contour * h0, most);
      const double area = std::max(0.0, reach[1] - reach[0]) * std::max(0.0, reach[3] - reach[2]);
      const double relief = ContactLoadWithin(contact, reach[0], reach[1], reach[2], reach[3]).Load - block * area;
      // A column that pulls lifts the part within the contour: the block over
      // it holds it down, less the soil pushing it up.
      least = std::min(least, faces + (pulls ? -relief : std::min(relief, r * area)));
    }
  }
  return std::isfinite(least) ? least : 0.0;
}

}  // namespace

double PadPunchingCapacity(const KMong& f, double h, int k, const EngineeringTables& tables,
                           const FoundationUnits& units) {
  double least = std::numeric_limits<double>::infinity();
  for (const double lever : FootingLevers(f, h))
    least = std::min(least, PadPunchingCapacityOn(f, h, k, lever, tables, units));
  return least;
}

bool DesignPadFooting(const Model& model, KMong& f, const EngineeringTables& tables) {
  if (f.BoreholeIndex < 1 || f.BoreholeIndex > model.BoreholeCount()) return false;
  const Kmkcl& soil = model.Boreholes[f.BoreholeIndex];
  if (soil.LayerCount() == 0) return false;
  const FoundationUnits units = UnitsOf(model);

  ShowFoundationStep("Xác định kích thước móng của móng đơn.");
  f.BearingLayer = BearingLayer(soil, f.Depth);
  if (f.DesignMode == 1) {
    // The sideways forces turn the base over the depth below the support,
    // not over the height: the base is sized first, then the height for
    // punching on that base.
    bool sized = false, high_enough = false;
    f.FootingHeight = f.InitialHeight;
    int width_trial = 1;
    for (;;) {
      for (; width_trial <= kMaxPadTrials && !sized; ++width_trial) {
        const double b = f.InitialWidth + 0.1 * units.Metre * (width_trial - 1);
        // The column eccentricity follows the trial size.
        f.PlanSizeX = static_cast<float>(b);
        f.PlanSizeY = static_cast<float>(f.SizeRatio * b);
        sized = BasePasses(f, soil, f.PlanSizeX, f.PlanSizeY, units);
      }
      if (!sized) break;
      ShowFoundationStep("Xác định chiều cao của móng đơn.");
      const std::optional<float> h = PunchingHeight(f, tables, units);
      high_enough = h.has_value();
      if (!high_enough) break;
      // A height that rises above the depth lengthens the lever the base
      // was sized on: the base is weighed again on it, and widened on from
      // this size where it no longer passes.
      const bool longer = FootingLever(f, *h) > FootingLever(f);
      f.FootingHeight = *h;
      if (!longer || BasePasses(f, soil, f.PlanSizeX, f.PlanSizeY, units)) break;
      sized = high_enough = false;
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
    const bool base_ok = BasePasses(f, soil, f.PlanSizeX, f.PlanSizeY, units);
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
  const std::vector<double> weights = FootingWeights(f, b, l, h, units);
  FindBasePressures(g, b, l, FootingLevers(f, h), weights);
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
    for (const BaseContact& c : RowContacts(g, k, b, l, h, weights))
      if (c.Holds && c.MaxPressure > 1.2 * r && c.MaxPressure > largest) worst = k, largest = c.MaxPressure;
  }
  if (worst != 0)
    text += " Áp lực lớn nhất ở đáy móng " + p(largest) + stress + " lớn hơn 1.2 R = " + p(1.2 * r) + stress +
            " (tổ hợp " + std::to_string(worst) + ").";
  // A design tries heights only on a base that passes: one whose soil
  // cannot bear it at its widest was never given a height to fail.
  const bool heightTried = f.DesignMode != 1 || text.empty();
  for (int k = 1; k <= kFoundationSlots && heightTried; ++k) {
    const double fz = std::fabs(f.ReactionRows[k][2]), resists = PadPunchingCapacity(g, h, k, tables, units);
    if (!PunchesThrough(fz, resists)) continue;
    text += " Chiều cao móng " + FloatToField(2, h) + length + " không đủ chống chọc thủng: lực dọc " +
            FloatToField(2, fz) + force + " lớn hơn " + FloatToField(2, resists) + force + " (tổ hợp " +
            std::to_string(k) + ").";
    break;
  }
  return text.empty() ? text : text.substr(1);
}

}  // namespace zeb
