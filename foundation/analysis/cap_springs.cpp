#include "foundation/analysis/cap_springs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "foundation/analysis/cap_base_settlement.h"
#include "foundation/analysis/foundation_model.h"
#include "foundation/analysis/pile_group_settlement.h"
#include "foundation/pile_type_capacity.h"
#include "foundation/soil.h"

namespace zeb {

namespace fs = std::filesystem;

namespace {

constexpr double kNoModulus = 0.0001;     // a subgrade modulus up to this is none
constexpr double kNoSettlement = 0.0001;  // the ratio where nothing settled
constexpr double kNoStiffness = 0.00001;  // the stiffness of a spring that pulls
constexpr double kPilePoint = 0.0001;     // a node this close to a pile is its head
// The part of a pile's stiffness spread over its head; the rest stands at
// its axis. A pile bears on the cap as an axial spring at its head's centre
// and carries none of the cap's moment as a couple; the small share over
// the head only holds a cap whose piles stand on one line against turning
// about that line.
constexpr double kHeadShare = 0.001;
constexpr double kFootingLoadFactor = 1.15;
constexpr double kBlockWeight = 2.0;      // cap with its backfill, T/m3
constexpr int kSlots = kFoundationSlots;

// Load slot whose pile file columns show the displacement and the force.
constexpr int kShownDisplacementSlot = 5;
constexpr int kShownForceSlot = 1;

double Vertical(const std::vector<ForceRow>& rows, int slot) {
  return std::size_t(slot) < rows.size() ? double(rows[slot][2]) : 0.0;
}

// The ratio of force (or pressure) to settlement, guarded where nothing
// settled or the spring pulls.
double Ratio(double force, double settlement) {
  const double r = settlement > 0 ? force / settlement : kNoSettlement;
  return r > 0 ? r : kNoStiffness;
}

const Kmkcl& SoilOf(const Model& model, const KMong& f) {
  static const Kmkcl none;
  return f.BoreholeIndex >= 1 && f.BoreholeIndex <= model.BoreholeCount() ? model.Boreholes[f.BoreholeIndex]
                                                                           : none;
}

// The first-pass stiffness of a pile: its given stiffness, else the force
// of the cap's design over the group's settlement (in m, as the engine's
// displacements), 100 when that settlement is 0.
double PileStiffness(const KMong& f, const PileRow& pile) {
  if (pile.Stiffness > 0) return pile.Stiffness;
  // A pile the design found pulled holds by the same stiffness.
  return f.GroupSettlement != 0 ? std::fabs(double(pile.Force) / f.GroupSettlement) : 100.0;
}

// The pile whose head (a square of `side` on its axis) holds the plan
// point, 0 when none does.
std::size_t PileUnder(const KMong& f, double side, double x, double y) {
  for (std::size_t p = 1; p <= f.PileCount(); ++p)
    if (std::fabs(x - f.Piles[p].X) < side / 2 && std::fabs(y - f.Piles[p].Y) < side / 2) return p;
  return 0;
}

void FirstPass(const Model& model, KMong& f) {
  f.BaseSprings.assign(1, KDKbien{});
  if (f.CapLayerCount() == 0) return;
  const Kmkcl& soil = SoilOf(model, f);
  const FoundationUnits units;  // the foundation model is in T and m
  const double lx = f.PlanSizeX, ly = f.PlanSizeY, h = f.FootingHeight, df = f.Depth;
  const double k = f.SubgradeModulus > kNoModulus ? double(f.SubgradeModulus) : 0.0;
  const double w = lx * ly * df * kBlockWeight;
  std::unordered_map<std::int32_t, std::size_t> rowOf;
  const KLuoisolid& bottom = f.CapLayers[1];
  auto cellSize = [&f](const Ksolid& s) {
    return std::pair{f.MeshX.at(s.CornerGridX[3]) - f.MeshX.at(s.CornerGridX[1]),
                     f.MeshY.at(s.CornerGridY[5]) - f.MeshY.at(s.CornerGridY[3])};
  };
  // A pile bears on the cap at its head's centre: the cells of the bottom
  // layer inside a head hold no soil and share kHeadShare of the pile's
  // stiffness in proportion to their area; the rest is the spring at the
  // pile's axis, so the head carries no couple of the cap's moment.
  const double side = f.FoundationKind == kFoundationPad ? 0.0 : PileHeadSide(model, f);
  std::vector<std::size_t> pileOf(bottom.Solids.size(), 0);
  std::vector<double> headArea(f.PileCount() + 1, 0.0);
  for (std::size_t n = 1; n <= bottom.Count() && side > 0; ++n) {
    const Ksolid& s = bottom.Solids[n];
    const auto [dx, dy] = cellSize(s);
    pileOf[n] = PileUnder(f, side, f.MeshX.at(s.CornerGridX[1]) + dx / 2, f.MeshY.at(s.CornerGridY[3]) + dy / 2);
    headArea[pileOf[n]] += dx * dy;
  }
  for (std::size_t n = 1; n <= bottom.Count(); ++n) {
    const Ksolid& s = bottom.Solids[n];
    const auto [dx, dy] = cellSize(s);
    const std::size_t p = pileOf[n];
    const double q = p != 0 ? kHeadShare * PileStiffness(f, f.Piles[p]) * dx * dy / headArea[p] / 4 : dx * dy * k / 4;
    for (int c : {1, 3, 5, 7}) {
      const auto found = rowOf.find(s.Corners[c]);
      if (found != rowOf.end()) {
        KDKbien& row = f.BaseSprings[found->second];
        row.Dof[2] += q;
        if (p != 0 && f.Piles[p].Stiffness <= 0) row.PileNo = static_cast<std::uint16_t>(p);
        continue;
      }
      KDKbien row;
      row.Kind = 1;
      row.Node = s.Corners[c];
      row.GridX = s.CornerGridX[c];
      row.GridY = s.CornerGridY[c];
      row.Settlements.assign(kSlots + 1, 0.0f);
      row.Dof[2] = q;
      if (p != 0 && f.Piles[p].Stiffness <= 0) row.PileNo = static_cast<std::uint16_t>(p);
      if (f.FoundationKind == kFoundationPad) {
        const double x = f.MeshX.at(row.GridX), y = f.MeshY.at(row.GridY);
        row.Pressures.assign(kSlots + 1, 0.0f);
        double r = 0;
        for (int slot = 1; slot <= kSlots; ++slot) {
          row.Pressures[slot] = static_cast<float>(BasePressureAt(f, slot, lx, ly, h, w, x, y, kFootingLoadFactor));
          row.Settlements[slot] = static_cast<float>(SettlementAt(f, soil, units, slot, lx, ly, df, x, y, 0));
          const double rs = Ratio(row.Pressures[slot], row.Settlements[slot]);
          if (slot == 1 || rs < r) {
            r = rs;
            row.GoverningSettlement = row.Settlements[slot];
          }
        }
        row.Dof[2] = r * dx * dy + q;
        if (row.Dof[2] <= 0) row.Dof[2] = kNoStiffness;
      }
      f.BaseSprings.push_back(row);
      rowOf.emplace(row.Node, f.BaseSprings.size() - 1);
    }
  }
  // The spring at each pile's axis: the rest of the pile's stiffness, the
  // whole of it for a pile without a known head (no pile type).
  if (f.NodeLayers.size() < 2) return;
  const std::vector<MeshNode>& base = f.NodeLayers[1].LayerNodes;
  for (std::size_t p = 1; p <= f.PileCount(); ++p) {
    const PileRow& pile = f.Piles[p];
    for (std::size_t n = 1; n < base.size(); ++n) {
      if (std::fabs(base[n].X - pile.X) > kPilePoint || std::fabs(base[n].Y - pile.Y) > kPilePoint) continue;
      const auto found = rowOf.find(base[n].Number);
      if (found == rowOf.end()) continue;
      KDKbien& row = f.BaseSprings[found->second];
      if (headArea[p] > 0) {
        row.Dof[2] += (1 - kHeadShare) * PileStiffness(f, pile);
      } else {
        row.Dof[2] = PileStiffness(f, pile);
      }
      if (pile.Stiffness <= 0) row.PileNo = static_cast<std::uint16_t>(p);
      break;
    }
  }
}

// Later passes of a pad footing: true when every spring stayed within the
// tolerance; counts the springs kept for want of a settlement.
bool LaterPadPass(const Model& model, KMong& f, int& kept, double& change) {
  const Kmkcl& soil = SoilOf(model, f);
  const FoundationUnits units;
  const double lx = f.PlanSizeX, ly = f.PlanSizeY, df = f.Depth;
  bool converged = true;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    KDKbien& row = f.BaseSprings[n];
    if (row.Kind != 1) continue;
    const double x = f.MeshX.at(row.GridX), y = f.MeshY.at(row.GridY);
    const double area = TributaryLength(f.MeshX, row.GridX) * TributaryLength(f.MeshY, row.GridY);
    std::vector<float> settlements = row.Settlements;
    settlements.resize(kSlots + 1, 0.0f);
    bool failed = false;
    double r = 0, governing = row.GoverningSettlement;
    for (int slot = 1; slot <= kSlots && !failed; ++slot) {
      const double force = Vertical(row.SpringForces, slot);
      const double u3 = std::fabs(Vertical(row.Displacements, slot));
      double s = settlements[slot];
      const double p = area > 0 ? force / area : 0;
      if (model.FootingSettlementMethod == 1) {
        s = SettlementAt(f, soil, units, slot, lx, ly, df, x, y, p);
      } else if (model.FootingSettlementMethod == 2) {
        const std::optional<double> base = CapBaseSettlement(slot, f, soil, p, x, y, df, ly, lx);
        failed = !base;
        if (base) s = (std::fabs(*base) + u3) / 2;
      }
      settlements[slot] = static_cast<float>(s);
      // The soil under a footing cannot pull.
      const double rs = Ratio(force, s);
      if (slot == 1 || rs > r) {
        r = rs;
        governing = s;
      }
    }
    if (failed) {
      ++kept;
      continue;
    }
    row.Settlements = settlements;
    row.GoverningSettlement = static_cast<float>(governing);
    change = std::max(change, std::fabs((r - row.Dof[2]) / r));
    if (std::fabs((r - row.Dof[2]) / r) > model.FoundationTolerance) converged = false;
    row.Dof[2] = r;
  }
  return converged;
}

// Later passes of a pile cap: each iterated pile (its springs, by PileNo)
// takes the largest over the slots of F / S, F the sum of its springs'
// forces and S the mean of its own movement (the engine's at its axis) and
// of its settlement in the group, both downward positive: a pulled pile
// rises by both, so it keeps holding by its shaft pass after pass. The
// settlement in the group is the pile's force times its flexibility in the
// group (every pile carrying one tonne), not the sum of its neighbours'
// actual forces: those of pressed neighbours would drag a pulled pile's
// ground down and soften it until its pull is gone, and they make the
// springs of a symmetric group under a moment differ, where equal springs
// are what a symmetric group gives a stiff cap. A slot where the pile
// carries next to nothing, or where its movement and its force disagree,
// tells nothing of its stiffness and is passed over. Its springs keep their
// shares of it, most at its axis. True when no pile changed by more than
// the tolerance; counts the springs kept for want of a settlement; change
// takes the largest relative change of a pile.
bool LaterPilePass(const Model& model, KMong& f, const EngineeringTables& tables, int& kept, double& change) {
  const Kmkcl& soil = SoilOf(model, f);
  const bool hasPileType = f.PileTypeIndex >= 1 && f.PileTypeIndex <= model.PileTypeCount();
  std::map<std::size_t, std::vector<std::size_t>> rowsOf;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n)
    if (f.BaseSprings[n].Kind == 1 && f.BaseSprings[n].PileNo != 0) rowsOf[f.BaseSprings[n].PileNo].push_back(n);
  // The largest force a pile of the cap carries in any slot: a force a
  // thousand times smaller is the engine's round-off.
  double largest = 0;
  for (const auto& [p, rows] : rowsOf)
    for (int slot = 1; slot <= kSlots; ++slot) {
      double force = 0;
      for (std::size_t n : rows) force += Vertical(f.BaseSprings[n].SpringForces, slot);
      largest = std::max(largest, std::fabs(force));
    }
  bool converged = true;
  for (const auto& [p, rows] : rowsOf) {
    if (model.PileSettlementMethod == 1 && !hasPileType) {
      kept += int(rows.size());
      continue;
    }
    // The pile's axis: where it stands, else the middle of its nodes; its
    // movement that of the node nearest to it.
    double px = 0, py = 0;
    for (std::size_t n : rows) {
      px += f.MeshX.at(f.BaseSprings[n].GridX) / double(rows.size());
      py += f.MeshY.at(f.BaseSprings[n].GridY) / double(rows.size());
    }
    if (p <= f.PileCount()) px = f.Piles[p].X, py = f.Piles[p].Y;
    std::size_t axis = rows.front();
    double nearest = 1e300, total = 0;
    for (std::size_t n : rows) {
      const KDKbien& row = f.BaseSprings[n];
      const double d = std::hypot(f.MeshX.at(row.GridX) - px, f.MeshY.at(row.GridY) - py);
      if (d < nearest) nearest = d, axis = n;
      total += row.Dof[2];
    }
    std::optional<double> flexibility;
    if (model.PileSettlementMethod == 1) {
      // Piles that outrun the soil have no settlement; the run names them
      // once, with their foundation and pile type.
      if (PilesOutrunTheSoil(soil, f.Depth, model.PileTypes[f.PileTypeIndex].Length)) {
        kept += int(rows.size());
        continue;
      }
      flexibility = PileGroupFlexibility(f, soil, model.PileTypes[f.PileTypeIndex], tables, px, py);
      if (!flexibility) {
        kept += int(rows.size());
        continue;
      }
    }
    std::vector<float> settlements = f.BaseSprings[axis].Settlements;
    settlements.resize(kSlots + 1, 0.0f);
    double r = 0, governing = f.BaseSprings[axis].GoverningSettlement;
    for (int slot = 1; slot <= kSlots; ++slot) {
      double force = 0;
      for (std::size_t n : rows) force += Vertical(f.BaseSprings[n].SpringForces, slot);
      // The engine's Z points up: a settlement is a displacement below 0.
      const double moved = -Vertical(f.BaseSprings[axis].Displacements, slot);
      const double group = flexibility ? force * *flexibility : double(settlements[slot]);
      const double s = (moved + group) / 2;
      settlements[slot] = static_cast<float>(s);
      if (!(std::fabs(force) > 1e-3 * largest) || !(force * s > 0)) continue;
      const double rs = force / s;
      if (rs > r) {
        r = rs;
        governing = s;
      }
    }
    // No slot tells the pile's stiffness: it keeps the one it has.
    if (!(r > 0)) continue;
    for (std::size_t n : rows) {
      KDKbien& row = f.BaseSprings[n];
      row.Settlements = settlements;
      row.GoverningSettlement = static_cast<float>(governing);
      row.Dof[2] = total > 0 ? r * row.Dof[2] / total : r / double(rows.size());
    }
    change = std::max(change, std::fabs((r - total) / r));
    if (std::fabs((r - total) / r) > model.FoundationTolerance) converged = false;
  }
  return converged;
}

}  // namespace

fs::path PileIterationFilePath(const std::string& modelPath, int pass) {
  return fs::path(StripExtension(modelPath) + ".pl" + std::to_string(pass));
}

double TributaryLength(const std::vector<float>& lines, std::size_t g) {
  const std::size_t count = lines.size() > 0 ? lines.size() - 1 : 0;
  if (g < 1 || g > count) return 0;
  double m = 0;
  if (g > 1) m += (double(lines[g]) - lines[g - 1]) / 2;
  if (g < count) m += (double(lines[g + 1]) - lines[g]) / 2;
  return m;
}

CapSpringPass UpdateCapSprings(const Model& model, KMong& f, int pass, const EngineeringTables& tables,
                               const AnalysisScale& fileUnits) {
  CapSpringPass result;
  {
    ScopedDistinctNotices once;
    if (pass <= 1) {
      FirstPass(model, f);
      result.PilesWithoutStiffness =
          f.FoundationKind == kFoundationPileCap && f.PileCount() > 0 &&
          std::all_of(f.Piles.begin() + 1, f.Piles.end(), [&f](const PileRow& p) { return !(PileStiffness(f, p) > 0); });
    } else {
      result.Converged =
          f.FoundationKind == kFoundationPad
              ? LaterPadPass(model, f, result.KeptSprings, result.LargestChange)
              : LaterPilePass(model, f, tables, result.KeptSprings, result.LargestChange);
    }
  }
  result.FileWritten = WritePileIterationFile(f, pass, PileIterationFilePath(model.ModelPath, pass), fileUnits);
  return result;
}

void StoreBoundaryResults(const Model& model, KMong& f) {
  auto index = [](const std::vector<Kpls>& list) {
    std::unordered_map<std::int32_t, std::size_t> at;
    for (std::size_t i = 1; i < list.size(); ++i) at.emplace(list[i].Key, i);  // first match wins
    return at;
  };
  const std::vector<Kpls>& forces = model.ReactionLists[0];
  const std::vector<Kpls>& displacements = model.ReactionLists[1];
  const auto forceAt = index(forces), displacementAt = index(displacements);
  auto copy = [](const std::unordered_map<std::int32_t, std::size_t>& at, const std::vector<Kpls>& list,
                 std::int32_t node, std::vector<ForceRow>& out) {
    const auto found = at.find(node);
    if (found == at.end()) return;
    const std::vector<ReactionRow>& rows = list[found->second].Rows;
    out.assign(kSlots + 1, ForceRow{});
    for (int slot = 1; slot <= kSlots && std::size_t(slot) < rows.size(); ++slot)
      for (int c = 0; c < 6; ++c) out[slot][c] = rows[slot][c];
  };
  auto store = [&](KDKbien& row) {
    copy(forceAt, forces, row.Node, row.SpringForces);
    copy(displacementAt, displacements, row.Node, row.Displacements);
  };
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) store(f.BaseSprings[n]);
  for (std::size_t t = 1; t <= f.TieBeamModelCount(); ++t)
    for (std::size_t n = 1; n <= f.TieBeamModels[t].ConditionCount(); ++n) store(f.TieBeamModels[t].Conditions[n]);
}

bool WritePileIterationFile(const KMong& f, int pass, const fs::path& path, const AnalysisScale& units) {
  const double length = 1 / units.Length, force = 1 / units.Force;  // model units in a metre, a tonne
  std::string text;
  // A value wider than its field (areas in mm2, forces in N) is written
  // whole after a blank, so that it never runs into the one before.
  auto field = [&text](int decimals, double v, std::size_t width) {
    text += PadLeft(" " + FloatToField(decimals, v), width);
  };
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& row = f.BaseSprings[n];
    text += PadLeft(std::to_string(row.Node), 5);
    field(3, row.Dof[2] * force / length, 15);
    field(5, row.GoverningSettlement * length, 10);
    if (pass > 1) {
      field(5, Vertical(row.Displacements, kShownDisplacementSlot) * length, 10);
      field(5, TributaryLength(f.MeshX, row.GridX) * TributaryLength(f.MeshY, row.GridY) * length * length, 10);
      field(5, Vertical(row.SpringForces, kShownForceSlot) * force, 10);
    }
    text += "\r\n";
  }
  if (WriteFileReplacing(path, text)) return true;
  ShowNotice("Không ghi được tệp tin: " + path.string());
  return false;
}

}  // namespace zeb
