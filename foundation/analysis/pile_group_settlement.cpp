#include "foundation/analysis/pile_group_settlement.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "core/notice.h"

namespace zeb {

namespace {

constexpr double kSamePoint = 1e-4;  // m

// The layer whose bottom lies strictly below `depth`, with that bottom's
// depth; 0 when the profile ends at or above it.
std::size_t LayerBelow(const Kmkcl& soil, double depth, double& bottom) {
  bottom = 0;
  for (std::size_t i = 1; i <= soil.LayerCount(); ++i) {
    bottom += soil.Layers[i].Thickness;
    if (bottom > depth) return i;
  }
  return 0;
}

// The vertical force of a spring in a slot; none before the first run.
double VerticalForce(const KDKbien& spring, int slot) {
  if (slot < 1 || std::size_t(slot) >= spring.SpringForces.size()) return 0;
  return spring.SpringForces[slot][2];
}

}  // namespace

std::optional<MindlinSoil> PileShaftSoil(KMong& f, const Kmkcl& soil, double df, double length) {
  double top_bottom = 0, tip_bottom = 0;
  const std::size_t i = LayerBelow(soil, df, top_bottom);
  if (i == 0) {
    ShowNotice("Cao độ đài vượt quá các lớp đất");
    return std::nullopt;
  }
  f.ShaftTopLayer = static_cast<std::uint16_t>(i);
  const std::size_t j = LayerBelow(soil, df + length, tip_bottom);
  if (j == 0) {
    ShowNotice("Cọc dài vượt quá các lớp đất.");
    return std::nullopt;
  }
  f.ShaftTipLayer = static_cast<std::uint16_t>(j);
  double sum_t = 0, sum_nu = 0, sum_e = 0;
  for (std::size_t n = i; n <= j; ++n) {
    const KSoilLayer& layer = soil.Layers[n];
    // The top layer counts below the cap bottom (also when it holds the tip:
    // one layer alone gives its own values), the tip layer above the tip.
    double t = layer.Thickness;
    if (n == i) t = top_bottom - df;
    else if (n == j) t = layer.Thickness - (tip_bottom - (df + length));
    sum_t += t;
    sum_nu += t * layer.LateralCoefficient;
    sum_e += t * layer.Modulus;
  }
  MindlinSoil s;
  s.Nu = sum_nu / sum_t;
  s.G = (sum_e / sum_t) / (2 * s.Nu + 2);
  return s;
}

namespace {

// A pile of a cap as its springs give it: the summed vertical force of a
// slot and its axis, the middle of the springs' nodes.
struct GroupPile {
  double force = 0, x = 0, y = 0;
};

// The piles of f by number: a pile's reaction enters through the springs of
// its head, nearly all at its axis, so the pile carries their sum at the
// middle of their nodes.
std::map<std::uint16_t, GroupPile> GroupPiles(const KMong& f, int slot) {
  std::map<std::uint16_t, GroupPile> piles;
  std::map<std::uint16_t, int> rows;
  for (std::size_t n = 1; n <= f.BaseSpringCount(); ++n) {
    const KDKbien& spring = f.BaseSprings[n];
    if (spring.PileNo == 0) continue;
    GroupPile& p = piles[spring.PileNo];
    p.force += VerticalForce(spring, slot);
    p.x += f.MeshX.at(spring.GridX);
    p.y += f.MeshY.at(spring.GridY);
    ++rows[spring.PileNo];
  }
  for (auto& [number, p] : piles) p.x /= rows[number], p.y /= rows[number];
  return piles;
}

// The interaction of the piles of f: the single-pile solution that every
// pile of the cap shares (one length and diameter) and its soil.
struct GroupInteraction {
  MindlinSoil soil;
  SinglePileSolution single;
  double length = 0, d = 0;
  // The settlement at (dx, dy) from a pile under one tonne.
  double At(double dx, double dy) const {
    // The mesh keeps its lines in single precision, and lines within 1e-4 m
    // are one line: a point that close is the pile itself, where the
    // interaction kernel (which divides by the distance) does not hold.
    if (std::sqrt(dx * dx + dy * dy) > kSamePoint)
      return PileSurfaceDisplacement(soil, single.Loads, dx, dy, length, d);
    return single.HeadSettlement;
  }
};

std::optional<GroupInteraction> Interaction(KMong& f, const Kmkcl& soil, const Kcoc& pile,
                                            const EngineeringTables& tables) {
  const std::optional<MindlinSoil> s = PileShaftSoil(f, soil, f.Depth, pile.Length);
  if (!s) return std::nullopt;
  if (f.ConcreteGrade < 1 || f.ConcreteGrade >= tables.ConcreteTable5574.size()) {
    ShowNotice("Mác bê tông của đài không có trong bảng.");
    return std::nullopt;
  }
  const double ep = tables.ConcreteTable5574[f.ConcreteGrade].Eb * 10.0;
  const double a = pile.Size;
  const double d = pile.PileShape == 1 ? a : 2 * std::sqrt(a * a / std::numbers::pi);
  const std::optional<SinglePileSolution> single = SolvePileSettlement(*s, 1, pile.Length, d, ep);
  if (!single) return std::nullopt;
  return GroupInteraction{*s, *single, pile.Length, d};
}

// The settlement at (x, y) with each pile of f carrying force(its springs'
// summed force in the slot).
template <typename Force>
std::optional<double> GroupSettlementUnder(KMong& f, const Kmkcl& soil, const Kcoc& pile,
                                           const EngineeringTables& tables, double x, double y, int slot,
                                           Force force) {
  const std::optional<GroupInteraction> group = Interaction(f, soil, pile, tables);
  if (!group) return std::nullopt;
  double total = 0;
  for (const auto& [number, p] : GroupPiles(f, slot)) total += group->At(x - p.x, y - p.y) * force(p.force);
  return total;
}

}  // namespace

std::optional<double> PileGroupSettlement(int slot, KMong& f, const Kmkcl& soil, const Kcoc& pile,
                                          const EngineeringTables& tables, double x, double y) {
  return GroupSettlementUnder(f, soil, pile, tables, x, y, slot, [](double force) { return force; });
}

std::optional<double> PileGroupFlexibility(KMong& f, const Kmkcl& soil, const Kcoc& pile,
                                           const EngineeringTables& tables, double x, double y) {
  return GroupSettlementUnder(f, soil, pile, tables, x, y, 0, [](double) { return 1.0; });
}

std::optional<PileGroupInteraction> PileGroupInteractionOf(KMong& f, const Kmkcl& soil, const Kcoc& pile,
                                                           const EngineeringTables& tables) {
  const std::optional<GroupInteraction> group = Interaction(f, soil, pile, tables);
  if (!group) return std::nullopt;
  PileGroupInteraction out;
  for (const auto& [number, p] : GroupPiles(f, 0)) {
    out.Piles.push_back(number);
    out.X.push_back(p.x);
    out.Y.push_back(p.y);
  }
  const std::size_t n = out.Piles.size();
  out.Matrix.assign(n, std::vector<double>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) out.Matrix[i][j] = group->At(out.X[i] - out.X[j], out.Y[i] - out.Y[j]);
  return out;
}

}  // namespace zeb
