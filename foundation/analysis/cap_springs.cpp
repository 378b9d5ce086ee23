#include "foundation/analysis/cap_springs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"
#include "foundation/analysis/cap_base_settlement.h"
#include "foundation/analysis/foundation_model.h"
#include "foundation/analysis/pile_group_settlement.h"
#include "foundation/pile_cap.h"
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

// The least settlement a pad's node is taken to have in the first pass, as
// a share of the mean settlement of the base's nodes in the same slot.
// The layer sum settles a node in proportion to its pressure above the
// soil's weight over the base, so where the pressure falls to that weight
// (the far side of a pad at a property line) the node settles almost
// nothing and pressure over settlement grows without bound: one spring
// would take the pad. Below half the mean the node's settlement is held at
// half the mean: its spring is then at most about twice the base's mean
// spring, falls continuously to none as its pressure falls to none, and
// the nodes of a pad pressed about evenly keep their own settlement.
constexpr double kLeastSettlementShare = 0.5;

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
  const double lx = f.PlanSizeX, ly = f.PlanSizeY, df = f.Depth;
  const double k = f.SubgradeModulus > kNoModulus ? double(f.SubgradeModulus) : 0.0;
  const double w = CapAndFillWeight(f, units);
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
  // A pad's contact pressure and settlement at each node of its base, and
  // the mean settlement of those nodes, per slot.
  struct NodeSoil {
    std::array<double, kSlots + 1> pressure{}, settlement{};
  };
  std::unordered_map<std::int32_t, NodeSoil> soilAt;
  std::array<double, kSlots + 1> meanSettlement{};
  for (std::size_t n = 1; n <= bottom.Count() && f.FoundationKind == kFoundationPad; ++n) {
    const Ksolid& s = bottom.Solids[n];
    for (int c : {1, 3, 5, 7}) {
      if (soilAt.count(s.Corners[c]) != 0) continue;
      NodeSoil& at = soilAt[s.Corners[c]];
      const double x = f.MeshX.at(s.CornerGridX[c]), y = f.MeshY.at(s.CornerGridY[c]);
      for (int slot = 1; slot <= kSlots; ++slot) {
        at.pressure[slot] =
            static_cast<float>(BasePressureAt(f, slot, lx, ly, SlotLever(f, slot), w, x, y, kFootingLoadFactor));
        at.settlement[slot] =
            static_cast<float>(SettlementAt(f, soil, units, slot, lx, ly, df, x, y, 0, SlotLever(f, slot)));
        meanSettlement[slot] += at.settlement[slot];
      }
    }
  }
  for (double& m : meanSettlement) m /= std::max<std::size_t>(soilAt.size(), 1);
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
        const NodeSoil& at = soilAt.at(row.Node);
        row.Pressures.assign(kSlots + 1, 0.0f);
        double r = 0;
        for (int slot = 1; slot <= kSlots; ++slot) {
          row.Pressures[slot] = static_cast<float>(at.pressure[slot]);
          row.Settlements[slot] = static_cast<float>(at.settlement[slot]);
          const double rs = Ratio(row.Pressures[slot], std::max(double(row.Settlements[slot]),
                                                                kLeastSettlementShare * meanSettlement[slot]));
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

// Solves m z = rhs (m square) by Gauss elimination with partial pivots;
// no result when a pivot vanishes.
std::optional<std::vector<double>> SolveDense(std::vector<std::vector<double>> m, std::vector<double> rhs) {
  const std::size_t n = rhs.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t best = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(m[r][c]) > std::fabs(m[best][c])) best = r;
    if (!(std::fabs(m[best][c]) > 0)) return std::nullopt;
    std::swap(m[c], m[best]);
    std::swap(rhs[c], rhs[best]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double q = m[r][c] / m[c][c];
      for (std::size_t k = c; k < n; ++k) m[r][k] -= q * m[c][k];
      rhs[r] -= q * rhs[c];
    }
  }
  std::vector<double> z(n, 0.0);
  for (std::size_t r = n; r-- > 0;) {
    double v = rhs[r];
    for (std::size_t k = r + 1; k < n; ++k) v -= m[r][k] * z[k];
    z[r] = v / m[r][r];
  }
  return z;
}

// The fixed point of the group rule on a stiff cap (see GroupStiffnesses):
// each pile's force and its movement there, pressed downward positive.
struct GroupFixedPoint {
  std::vector<double> force, moved;
};
// The resultant the forces are held to: sum F, sum F x, sum F y.
struct Resultant {
  double v = 0, sx = 0, sy = 0;
};
// force: the forces whose resultant the fixed point keeps, or, with
// `held`, only their count, the resultant being *held (a part of the points
// carrying the whole of a load).
std::optional<GroupFixedPoint> GroupRuleFixedPoint(const PileGroupInteraction& g, const std::vector<double>& force,
                                                   const Resultant* held = nullptr) {
  const std::size_t n = force.size();
  double v = 0, cx = 0, cy = 0;
  for (std::size_t i = 0; i < n; ++i) v += force[i], cx += g.X[i] / double(n), cy += g.Y[i] / double(n);
  if (held) v = held->v;
  // The directions the piles span: the principal axes of their places.
  double sxx = 0, syy = 0, sxy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double dx = g.X[i] - cx, dy = g.Y[i] - cy;
    sxx += dx * dx, syy += dy * dy, sxy += dx * dy;
  }
  const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
  const double ux[2] = {std::cos(angle), -std::sin(angle)}, uy[2] = {std::sin(angle), std::cos(angle)};
  std::vector<std::vector<double>> axes(n);  // each pile's place along the spanned axes
  const double spread = sxx + syy;
  for (int a = 0; a < 2; ++a) {
    double span = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double t = (g.X[i] - cx) * ux[a] + (g.Y[i] - cy) * uy[a];
      span += t * t;
    }
    if (!(span > 1e-6 * spread) || !(spread > 0)) continue;
    for (std::size_t i = 0; i < n; ++i) axes[i].push_back((g.X[i] - cx) * ux[a] + (g.Y[i] - cy) * uy[a]);
  }
  const std::size_t turns = n > 0 ? axes[0].size() : 0, size = n + 1 + turns;
  std::vector<std::vector<double>> m(size, std::vector<double>(size, 0.0));
  std::vector<double> rhs(size, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) m[i][j] = g.Matrix[i][j];
    m[i][n] = -1;
    m[n][i] = 1;
    for (std::size_t a = 0; a < turns; ++a) {
      m[i][n + 1 + a] = -axes[i][a];
      m[n + 1 + a][i] = axes[i][a];
      if (!held) rhs[n + 1 + a] += force[i] * axes[i][a];
    }
  }
  // The held resultant's moment about the points' centre along each axis.
  for (std::size_t a = 0; held && a < turns; ++a)
    rhs[n + 1 + a] = (held->sx - held->v * cx) * ux[a] + (held->sy - held->v * cy) * uy[a];
  rhs[n] = v;
  const std::optional<std::vector<double>> z = SolveDense(m, rhs);
  if (!z) return std::nullopt;
  GroupFixedPoint out;
  for (std::size_t i = 0; i < n; ++i) {
    double moved = (*z)[n];
    for (std::size_t a = 0; a < turns; ++a) moved += (*z)[n + 1 + a] * axes[i][a];
    out.force.push_back((*z)[i]);
    out.moved.push_back(moved);
  }
  return out;
}

// The settlement of each base spring of a pad footing in one slot at the
// fixed point of the settlement rule on a stiff base: every node in contact
// settles under the forces of all the springs in contact through the soil
// of the zone (one zone under the whole base, its modulus e) and the base
// moves as a plane, those springs' forces in balance with the resultant of
// the forces the engine gave every spring (sum F, sum F x, sum F y). Secant
// passes of the rule node by node creep to that point over tens of passes,
// each stiffer at the edges than the last; each pass starts from it
// instead. The soil cannot pull: a node that would pull, or whose base
// rises off the soil, carries nothing (Lifted) and the rest carry the load,
// the contact found again until it no longer changes, as a base that lifts
// at a corner stands. Nothing where no contact holds the resultant or the
// system is singular.
struct PadContactPoint {
  GroupFixedPoint point;      // force and movement of every node, 0 where lifted
  std::vector<bool> lifted;
};
std::optional<PadContactPoint> PadFixedPoint(const KMong& f, const std::vector<std::size_t>& rows,
                                             const std::vector<std::vector<double>>& unit, double e, int slot) {
  if (!(e > 0) || rows.empty()) return std::nullopt;
  const std::size_t count = rows.size();
  std::vector<double> x(count), y(count);
  Resultant all;
  for (std::size_t i = 0; i < count; ++i) {
    const KDKbien& row = f.BaseSprings[rows[i]];
    x[i] = f.MeshX.at(row.GridX);
    y[i] = f.MeshY.at(row.GridY);
    const double force = Vertical(row.SpringForces, slot);
    all.v += force, all.sx += force * x[i], all.sy += force * y[i];
  }
  if (!(all.v > 0)) return std::nullopt;
  std::vector<bool> contact(count, true);
  for (int round = 0; round < 2 * int(count) + 2; ++round) {
    std::vector<std::size_t> on;
    for (std::size_t i = 0; i < count; ++i)
      if (contact[i]) on.push_back(i);
    if (on.size() < 3) return std::nullopt;
    PileGroupInteraction g;
    for (std::size_t i : on) {
      g.X.push_back(x[i]);
      g.Y.push_back(y[i]);
      std::vector<double> line;
      for (std::size_t j : on) line.push_back(unit[i][j] / e);
      g.Matrix.push_back(std::move(line));
    }
    const std::optional<GroupFixedPoint> z = GroupRuleFixedPoint(g, std::vector<double>(on.size(), 0.0), &all);
    if (!z) return std::nullopt;
    // The base's plane w = a + b x + c y through the nodes in contact.
    std::array<std::array<double, 4>, 3> m{};
    for (std::size_t k = 0; k < on.size(); ++k) {
      const std::array<double, 3> v{1, x[on[k]], y[on[k]]};
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) m[r][c] += v[r] * v[c];
        m[r][3] += v[r] * z->moved[k];
      }
    }
    std::vector<std::vector<double>> mm(3, std::vector<double>(3));
    std::vector<double> rhs(3);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) mm[r][c] = m[r][c];
      rhs[r] = m[r][3];
    }
    const std::optional<std::vector<double>> plane = SolveDense(mm, rhs);
    if (!plane) return std::nullopt;
    // A node pulls, or its base lifts off the soil that settles there under
    // the forces in contact: out of contact; a lifted node the base presses
    // into its soil: back in.
    std::vector<bool> next(count, false);
    std::vector<double> force(count, 0.0);
    for (std::size_t k = 0; k < on.size(); ++k) force[on[k]] = z->force[k];
    for (std::size_t i = 0; i < count; ++i) {
      const double w = (*plane)[0] + (*plane)[1] * x[i] + (*plane)[2] * y[i];
      double soil = 0;
      for (std::size_t k = 0; k < on.size(); ++k) soil += unit[i][on[k]] / e * z->force[k];
      next[i] = contact[i] ? force[i] > 0 : w > soil;
    }
    if (next == contact) {
      PadContactPoint out;
      out.lifted.assign(count, false);
      out.point.force.assign(count, 0.0);
      out.point.moved.assign(count, 0.0);
      for (std::size_t i = 0; i < count; ++i) out.lifted[i] = !contact[i];
      for (std::size_t k = 0; k < on.size(); ++k) {
        if (!(z->moved[k] > 0)) return std::nullopt;
        out.point.force[on[k]] = z->force[k];
        out.point.moved[on[k]] = z->moved[k];
      }
      return out;
    }
    contact = next;
  }
  return std::nullopt;
}

// Later passes of a pad footing: true when every spring stayed within the
// tolerance; counts the springs kept for want of a settlement.
bool LaterPadPass(const Model& model, KMong& f, int& kept, double& change) {
  const Kmkcl& soil = SoilOf(model, f);
  const FoundationUnits units;
  const double lx = f.PlanSizeX, ly = f.PlanSizeY, df = f.Depth;
  // The compressible zone lies under the whole base: it is set by the
  // base's mean pressure in each slot, the same for every node, so that
  // every node settles under the same soil. (A zone set by each node's own
  // pressure gives the most pressed nodes a deeper, stiffer zone, which
  // presses them harder pass after pass without end.)
  std::vector<double> mean(kSlots + 1, 0.0);
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n)
    if (f.BaseSprings[n].Kind == 1)
      for (int slot = 1; slot <= kSlots; ++slot) mean[slot] += Vertical(f.BaseSprings[n].SpringForces, slot);
  for (int slot = 1; slot <= kSlots; ++slot) mean[slot] = lx * ly > 0 ? mean[slot] / (lx * ly) : 0;
  // Per slot, each spring's settlement at the fixed point of the rule on a
  // stiff base (see PadFixedPoint), where the base presses everywhere.
  std::vector<std::size_t> rows;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n)
    if (f.BaseSprings[n].Kind == 1) rows.push_back(n);
  std::vector<std::optional<PadContactPoint>> fixed(kSlots + 1);
  if (model.FootingSettlementMethod == 2) {
    std::vector<std::vector<double>> unit;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double x = f.MeshX.at(f.BaseSprings[rows[i]].GridX), y = f.MeshY.at(f.BaseSprings[rows[i]].GridY);
      std::vector<double> line;
      for (std::size_t j = 0; j < rows.size(); ++j)
        line.push_back(TributaryUnitDisplacement(f, rows[j], kZoneNu, 1, 0, x, y));
      unit.push_back(std::move(line));
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
      const std::optional<double> e = CompressibleZoneModulus(slot, f, soil, mean[slot], 0, 0, df, ly, lx);
      if (e) fixed[slot] = PadFixedPoint(f, rows, unit, *e, slot);
    }
  }
  bool converged = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t n = rows[i];
    KDKbien& row = f.BaseSprings[n];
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
      if (fixed[slot]) {
        // Where the base lifts its spring carries nothing in this slot.
        if (fixed[slot]->lifted[i]) {
          settlements[slot] = 0.0f;
          if (slot == 1 || kNoStiffness > r) {
            r = kNoStiffness;
            governing = 0;
          }
          continue;
        }
        s = fixed[slot]->point.moved[i];
        settlements[slot] = static_cast<float>(s);
        const double rs = fixed[slot]->point.force[i] / s;
        if (slot == 1 || rs > r) {
          r = rs;
          governing = s;
        }
        continue;
      }
      if (model.FootingSettlementMethod == 1) {
        s = SettlementAt(f, soil, units, slot, lx, ly, df, x, y, p, SlotLever(f, slot));
      } else if (model.FootingSettlementMethod == 2) {
        const std::optional<double> base = CapBaseSettlement(slot, f, soil, mean[slot], x, y, df, ly, lx);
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

// Each pile's stiffness (T/m) for one slot from the group rule at its fixed
// point: every pile's settlement is its own and its neighbours' forces
// summed through the ground, and equals the movement of the cap at its
// head. For a stiff cap that is one linear system: sum_j A_ij F_j = w + a
// x_i + b y_i with the forces in balance with the resultant of the forces
// the engine gave the piles (sum F, sum F x, sum F y); a cap whose piles
// stand on one line turns only about it, one pile not at all. A pile takes
// F_i over its movement. Where some pile's force and movement disagree
// there (a pulled pile whose ground its pressed neighbours drag down would
// hold only by a spring that pulls), no set of springs holds that point:
// every pile then takes the stiffness of its flexibility in the group (every
// pile carrying one tonne), so that the pulled piles keep their pull; a
// pile that carries next to nothing takes it too. Engine passes of the
// rule pile by pile creep to the fixed point over tens of passes; each pass
// starts from it. Empty when the system is singular.
std::vector<double> GroupStiffnesses(const PileGroupInteraction& g, const std::vector<double>& force) {
  const std::optional<GroupFixedPoint> z = GroupRuleFixedPoint(g, force);
  if (!z) return {};
  const std::size_t n = force.size();
  std::vector<double> stiffness(n, 0.0), flexible(n, 0.0);
  double largest = 0;
  for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, std::fabs(z->force[i]));
  bool held = true;
  for (std::size_t i = 0; i < n; ++i) {
    double flexibility = 0;
    for (std::size_t j = 0; j < n; ++j) flexibility += g.Matrix[i][j];
    flexible[i] = flexibility > 0 ? 1 / flexibility : 0;
    if (z->force[i] * z->moved[i] > 0) stiffness[i] = z->force[i] / z->moved[i];
    else if (std::fabs(z->force[i]) > 1e-3 * largest) held = false;
    else stiffness[i] = flexible[i];
  }
  return held ? stiffness : flexible;
}

// Later passes of a pile cap: each iterated pile (its springs, by PileNo)
// takes the largest over the slots of F / S, F the sum of its springs'
// forces and S its settlement: the one that gives it its stiffness at the
// fixed point of the group rule (GroupStiffnesses), where a pressed pile
// settles under its own force and the forces its neighbours carry, so that
// the piles with fewer or lighter neighbours (the corners, the pressed
// side) take more. Where the group tells nothing of it, S is the mean of its
// own movement (the engine's at its axis) and of its settlement in the
// group: pressed, under the forces its neighbours carry; pulled, its force
// times its flexibility in the group, so that it keeps its pull. A slot
// where the pile carries next to nothing, or where its movement and its
// force disagree, tells nothing of its stiffness and is passed over. Its
// springs keep their shares of it, most at its axis. True when no pile
// changed by more than the tolerance; counts the springs kept for want of a
// settlement; change takes the largest relative change of a pile.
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
  // Each pile's axis: where it stands, else the middle of its nodes; its
  // movement that of the node nearest to it.
  auto axisOf = [&f](std::size_t p, const std::vector<std::size_t>& rows) {
    double px = 0, py = 0;
    for (std::size_t n : rows) {
      px += f.MeshX.at(f.BaseSprings[n].GridX) / double(rows.size());
      py += f.MeshY.at(f.BaseSprings[n].GridY) / double(rows.size());
    }
    if (p <= f.PileCount()) px = f.Piles[p].X, py = f.Piles[p].Y;
    std::size_t axis = rows.front();
    double nearest = 1e300;
    for (std::size_t n : rows) {
      const KDKbien& row = f.BaseSprings[n];
      const double d = std::hypot(f.MeshX.at(row.GridX) - px, f.MeshY.at(row.GridY) - py);
      if (d < nearest) nearest = d, axis = n;
    }
    return std::tuple{px, py, axis};
  };
  const bool inGroup = model.PileSettlementMethod == 1 && hasPileType &&
                       !PilesOutrunTheSoil(soil, f.Depth, model.PileTypes[f.PileTypeIndex].Length);
  // Per slot, each pile's stiffness at the fixed point of the group rule
  // under the load the engine gave the piles (see GroupStiffnesses).
  std::optional<PileGroupInteraction> group;
  if (inGroup) group = PileGroupInteractionOf(f, soil, model.PileTypes[f.PileTypeIndex], tables);
  std::vector<std::map<std::uint16_t, double>> atFixedPoint(kSlots + 1);
  for (int slot = 1; slot <= kSlots && group; ++slot) {
    std::vector<double> force;
    for (std::uint16_t p : group->Piles) {
      double fp = 0;
      for (std::size_t n : rowsOf[p]) fp += Vertical(f.BaseSprings[n].SpringForces, slot);
      force.push_back(fp);
    }
    const std::vector<double> stiff = GroupStiffnesses(*group, force);
    for (std::size_t i = 0; i < stiff.size(); ++i)
      if (stiff[i] > 0 && force[i] != 0) atFixedPoint[slot][group->Piles[i]] = force[i] / stiff[i];
  }
  bool converged = true;
  for (const auto& [p, rows] : rowsOf) {
    if (model.PileSettlementMethod == 1 && !hasPileType) {
      kept += int(rows.size());
      continue;
    }
    const auto [px, py, axis] = axisOf(p, rows);
    double total = 0;
    for (std::size_t n : rows) total += f.BaseSprings[n].Dof[2];
    std::optional<double> flexibility;
    if (model.PileSettlementMethod == 1) {
      // Piles that outrun the soil have no settlement; the run names them
      // once, with their foundation and pile type.
      if (!inGroup) {
        kept += int(rows.size());
        continue;
      }
      flexibility = PileGroupFlexibility(f, soil, model.PileTypes[f.PileTypeIndex], tables, px, py);
      if (!flexibility) {
        kept += int(rows.size());
        continue;
      }
    }
    // The pile's settlement in a slot: the one that gives it its stiffness
    // at the fixed point of the group; where that tells nothing, the mean
    // of its movement and of its settlement in the group: pressed, under
    // the forces the group's piles carry; pulled, its force times its
    // flexibility in the group.
    // Structured bindings copied: not every compiler lets a lambda capture them.
    const auto pile = p;
    const double pileX = px, pileY = py;
    auto settlementIn = [&](int slot, double force, double moved, double previous) -> std::optional<double> {
      if (!flexibility) return (moved + previous) / 2;
      const auto found = atFixedPoint[slot].find(std::uint16_t(pile));
      if (found != atFixedPoint[slot].end()) return found->second;
      if (!(force > 0)) return (moved + force * *flexibility) / 2;
      const std::optional<double> sum =
          PileGroupSettlement(slot, f, soil, model.PileTypes[f.PileTypeIndex], tables, pileX, pileY);
      if (!sum) return std::nullopt;
      return (moved + *sum) / 2;
    };
    std::vector<float> settlements = f.BaseSprings[axis].Settlements;
    settlements.resize(kSlots + 1, 0.0f);
    double r = 0, governing = f.BaseSprings[axis].GoverningSettlement;
    bool failed = false;
    for (int slot = 1; slot <= kSlots && !failed; ++slot) {
      double force = 0;
      for (std::size_t n : rows) force += Vertical(f.BaseSprings[n].SpringForces, slot);
      // The engine's Z points up: a settlement is a displacement below 0.
      const double moved = -Vertical(f.BaseSprings[axis].Displacements, slot);
      const std::optional<double> settled = settlementIn(slot, force, moved, settlements[slot]);
      failed = !settled;
      if (failed) break;
      const double s = *settled;
      settlements[slot] = static_cast<float>(s);
      if (!(std::fabs(force) > 1e-3 * largest) || !(force * s > 0)) continue;
      const double rs = force / s;
      if (rs > r) {
        r = rs;
        governing = s;
      }
    }
    if (failed) {
      kept += int(rows.size());
      continue;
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

namespace {

// The interaction of f's piles where the run shares their load by the
// group rule (model.PileSettlementMethod 1, a pile type, a soil the piles
// do not outrun); nothing elsewhere. In metres and tonnes.
std::optional<PileGroupInteraction> RuledGroup(const Model& model, KMong& f, const EngineeringTables& tables) {
  if (model.PileSettlementMethod != 1 || f.PileTypeIndex < 1 || f.PileTypeIndex > model.PileTypeCount())
    return std::nullopt;
  const Kmkcl& soil = SoilOf(model, f);
  const Kcoc& pile = model.PileTypes[f.PileTypeIndex];
  if (PilesOutrunTheSoil(soil, f.Depth, pile.Length)) return std::nullopt;
  return PileGroupInteractionOf(f, soil, pile, tables);
}

}  // namespace

void RaisePressedPilesToGroupRule(const Model& model, KMong& f, const EngineeringTables& tables) {
  const std::optional<PileGroupInteraction> group = RuledGroup(model, f, tables);
  if (!group) return;
  std::map<std::uint16_t, std::size_t> index;
  for (std::size_t i = 0; i < group->Piles.size(); ++i) index[group->Piles[i]] = i;
  std::vector<std::pair<double, double>> piles;
  for (std::size_t p = 1; p <= f.PileCount(); ++p) piles.emplace_back(f.Piles[p].X, f.Piles[p].Y);
  for (int slot = 1; slot <= kSlots; ++slot) {
    std::vector<double> force(group->Piles.size(), 0.0);
    for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
      const KDKbien& row = f.BaseSprings[n];
      if (row.PileNo != 0) force[index.at(row.PileNo)] += Vertical(row.SpringForces, slot);
    }
    // A cap taller than its depth: the forces the other lever gives by the
    // statics of a rigid cap are raised to the rule as well.
    std::vector<std::vector<double>> loads = {force};
    const ColumnMoments other = OtherLeverMoments(f, slot, SlotLever(f, slot));
    if ((other.mx != 0 || other.my != 0) && !piles.empty()) {
      const std::vector<double> shift = RigidCapStatics(piles, 0, other.mx, other.my, 0).Reactions;
      std::vector<double>& shifted = loads.emplace_back(force);
      for (std::size_t i = 0; i < shifted.size(); ++i)
        if (group->Piles[i] >= 1 && group->Piles[i] <= shift.size()) shifted[i] += shift[group->Piles[i] - 1];
    }
    for (const std::vector<double>& load : loads) {
      const std::optional<GroupFixedPoint> z = GroupRuleFixedPoint(*group, load);
      if (!z) continue;
      for (std::size_t i = 0; i < z->force.size(); ++i) {
        const std::size_t p = group->Piles[i];
        if (p < f.PileForceMax.size() && z->force[i] > f.PileForceMax[p])
          f.PileForceMax[p] = static_cast<float>(z->force[i]);
      }
    }
  }
}

std::vector<double> GroupRulePileForces(const Model& model, const KMong& f, const std::vector<double>& force,
                                        const EngineeringTables& tables) {
  // The group's interaction is worked in metres and tonnes: the cap, its
  // soil and pile type go there and the forces come back in the model's.
  Model part;
  part.LengthUnit = model.LengthUnit;
  part.ForceUnit = model.ForceUnit;
  part.PileSettlementMethod = model.PileSettlementMethod;
  part.Boreholes = model.Boreholes;
  part.PileTypes = model.PileTypes;
  part.Foundations = {KMong{}, f};
  Model work = ModelInMetresAndTonnes(part);
  const double tonne = AnalysisScaleOf(model).Force;  // tonnes in a model force unit
  const std::optional<PileGroupInteraction> group = RuledGroup(work, work.Foundations[1], tables);
  if (!group || group->Piles.size() + 1 != force.size()) return {};
  std::vector<double> at;
  for (std::uint16_t p : group->Piles) {
    if (p < 1 || p >= force.size()) return {};
    at.push_back(force[p] * tonne);
  }
  const std::optional<GroupFixedPoint> z = GroupRuleFixedPoint(*group, at);
  if (!z) return {};
  std::vector<double> out(force.size(), 0.0);
  for (std::size_t i = 0; i < z->force.size(); ++i) out[group->Piles[i]] = z->force[i] / tonne;
  return out;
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
