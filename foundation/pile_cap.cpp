#include "foundation/pile_cap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "core/text.h"
#include "foundation/foundation_steel.h"
#include "foundation/free_edges.h"
#include "foundation/pile_type_capacity.h"

namespace zeb {

namespace {

// One coordinate of a pattern: so many spacings s plus so many diagonal
// steps t.
struct Coef {
  double s = 0, t = 0;
};
// One row of a pattern: its Y and the X of its piles, left to right.
struct PatternRow {
  Coef y;
  std::vector<Coef> xs;
};
using Pattern = std::vector<PatternRow>;

Pattern Rows(std::initializer_list<Coef> ys, const std::vector<Coef>& xs) {
  Pattern p;
  for (const Coef& y : ys) p.push_back({y, xs});
  return p;
}

Pattern Join(std::initializer_list<Pattern> parts) {
  Pattern p;
  for (const Pattern& part : parts) p.insert(p.end(), part.begin(), part.end());
  return p;
}

// The patterns 1..25; rows top down, piles in each row from the left.
const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> table = [] {
    const Coef o{0, 0}, s{1, 0}, s_{-1, 0}, h{0.5, 0}, h_{-0.5, 0}, s15{1.5, 0}, s15_{-1.5, 0}, s2{2, 0},
        s2_{-2, 0}, s25{2.5, 0}, s25_{-2.5, 0};
    const Coef t{0, 1}, t_{0, -1}, t2{0, 2}, t2_{0, -2}, t3{0, 3}, t3_{0, -3}, t4{0, 4}, t4_{0, -4};
    const Coef ht{0.5, 1}, ht_{-0.5, -1}, st{1, 1}, st_{-1, -1}, s2t{1, 2}, s2t_{-1, -2};
    const std::vector<Coef> three_s{s_, o, s}, three_2t{t2_, o, t2}, two_t{t_, t}, four_t{t3_, t_, t, t3};
    const std::vector<Coef> four_s{s15_, h_, h, s15}, five_s{s2_, s_, o, s, s2};
    const std::vector<Coef> five_2t{t4_, t2_, o, t2, t4};
    std::vector<Pattern> p(kMaxPatternPiles + 1);
    p[1] = Rows({o}, {o});
    p[2] = Rows({o}, {h_, h});
    p[3] = Join({Rows({h}, {h_}), Rows({h_}, {h_}), Rows({o}, {h})});
    p[4] = Rows({h, h_}, {h_, h});
    p[5] = Join({Rows({t}, two_t), Rows({o}, {o}), Rows({t_}, two_t)});
    p[6] = Rows({h, h_}, three_s);
    p[7] = Join({Rows({s}, three_s), Rows({o}, {o}), Rows({s_}, three_s)});
    p[8] = Join({Rows({t}, three_2t), Rows({o}, two_t), Rows({t_}, three_2t)});
    p[9] = Rows({s, o, s_}, three_s);
    p[10] = Join({Rows({ht}, three_2t), Rows({h, h_}, two_t), Rows({ht_}, three_2t)});
    p[11] = Join({Rows({t2}, three_2t), Rows({t}, two_t), Rows({o}, {o}), Rows({t_}, two_t),
                  Rows({t2_}, three_2t)});
    p[12] = Rows({s, o, s_}, four_s);
    p[13] = Join({Rows({t2}, three_2t), Rows({t}, two_t), Rows({o}, three_2t), Rows({t_}, two_t),
                  Rows({t2_}, three_2t)});
    p[14] = Join({Rows({ht}, four_t), Rows({h, h_}, three_2t), Rows({ht_}, four_t)});
    p[15] = Rows({s, o, s_}, five_s);
    p[16] = Rows({s15, h, h_, s15_}, four_s);
    p[17] = Join({Rows({st}, four_t), Rows({s, o, s_}, three_2t), Rows({st_}, four_t)});
    p[18] = Join({Rows({t2}, four_t), Rows({t}, three_2t), Rows({o}, four_t), Rows({t_}, three_2t),
                  Rows({t2_}, four_t)});
    const std::vector<Coef> edge19{s2t_, t_, t, s2t};
    p[19] = Join({Rows({st}, edge19), Rows({s}, three_2t), Rows({o}, {s2t_, t2_, o, t2, s2t}),
                  Rows({s_}, three_2t), Rows({st_}, edge19)});
    p[20] = Rows({s15, h, h_, s15_}, five_s);
    auto twenty_one = [&](const std::vector<Coef>& middle) {
      return Join({Rows({t2}, five_2t), Rows({t}, four_t), Rows({o}, middle), Rows({t_}, four_t),
                   Rows({t2_}, five_2t)});
    };
    p[21] = twenty_one({t4_, o, t4});
    p[22] = twenty_one({t4_, t2_, t2, t4});
    p[23] = twenty_one(five_2t);
    p[24] = Rows({s15, h, h_, s15_}, {s25_, s15_, h_, h, s15, s25});
    p[25] = Rows({s2, s, o, s_, s2_}, five_s);
    return p;
  }();
  return table;
}

double RkOf(const EngineeringTables& tables, int grade, const FoundationUnits& units) {
  if (grade < 1 || grade > kGradeCount5574) return 0;
  return tables.ConcreteTable5574[grade].Rk * units.KgPerCm2;
}

// The sum of the positive reactions of row comb of the piles for which
// `beyond` holds.
template <typename Beyond>
double PositiveReactions(const KMong& f, int comb, Beyond beyond) {
  double sum = 0;
  for (std::size_t i = 1; i <= f.PileCount(); ++i) {
    const PileRow& p = f.Piles[i];
    if (p.Reactions[comb] > 0 && beyond(p)) sum += p.Reactions[comb];
  }
  return sum;
}

}  // namespace

std::vector<std::pair<double, double>> PilePattern(int n, double s, double t) {
  std::vector<std::pair<double, double>> piles;
  if (n < 1 || n > kMaxPatternPiles) return piles;
  for (const PatternRow& row : Patterns()[n]) {
    for (const Coef& x : row.xs) piles.emplace_back(x.s * s + x.t * t, row.y.s * s + row.y.t * t);
  }
  return piles;
}

double DiagonalStep(double s, const FoundationUnits& units) {
  double mm = std::nearbyint(s / std::sqrt(2.0) / units.Metre * 1000);
  mm = std::ceil(mm / 5) * 5;
  return mm / 1000 * units.Metre;
}

void LayOutPiles(KMong& f, int count, double d, const FoundationUnits& units) {
  const double s = f.PileSpacing * d, e = f.EdgeDistance * d;
  const auto positions = PilePattern(count, s, DiagonalStep(s, units));
  f.Piles.assign(positions.size() + 1, PileRow{});
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    auto [x, y] = positions[i];
    if (f.PileRowDirection == 1) std::swap(x, y);
    f.Piles[i + 1].X = static_cast<float>(x);
    f.Piles[i + 1].Y = static_cast<float>(y);
    min_x = i ? std::min(min_x, x) : x;
    max_x = i ? std::max(max_x, x) : x;
    min_y = i ? std::min(min_y, y) : y;
    max_y = i ? std::max(max_y, y) : y;
  }
  f.PlanSizeX = static_cast<float>(2 * e + (max_x - min_x));
  f.PlanSizeY = static_cast<float>(2 * e + (max_y - min_y));
}

RigidCapReactions RigidCapStatics(const std::vector<std::pair<double, double>>& piles, double v, double mx,
                                  double my, double tolerance) {
  RigidCapReactions out;
  const std::size_t n = piles.size();
  if (n == 0) {
    out.Carried = false;
    return out;
  }
  double xc = 0, yc = 0;
  for (auto [x, y] : piles) {
    xc += x / double(n);
    yc += y / double(n);
  }
  double sxx = 0, syy = 0, sxy = 0;
  for (auto [x, y] : piles) {
    sxx += (x - xc) * (x - xc);
    syy += (y - yc) * (y - yc);
    sxy += (x - xc) * (y - yc);
  }
  // The moments about the centroid: Sum R x' and Sum R y'.
  const double a = my - v * xc, b = mx - v * yc;
  const double spread = sxx + syy;
  double bx = 0, cy = 0;
  if (sxx * syy - sxy * sxy > 1e-9 * spread * spread) {
    const double det = sxx * syy - sxy * sxy;
    bx = (a * syy - b * sxy) / det;
    cy = (b * sxx - a * sxy) / det;
  } else if (spread > 0) {
    // The piles lie on one line through the centroid along u: they carry
    // the moment along it; the one across it is left to the ties that hold
    // such a cap sideways, as a line of piles is laid out for.
    double ux = sxx >= syy ? sxx : sxy, uy = sxx >= syy ? sxy : syy;
    const double norm = std::hypot(ux, uy);
    ux /= norm;
    uy /= norm;
    const double along = a * ux + b * uy;
    bx = along * ux / spread;
    cy = along * uy / spread;
    out.LeftToTies = std::fabs(b * ux - a * uy);
  } else if (std::fabs(a) > tolerance || std::fabs(b) > tolerance) {
    out.Carried = false;
  }
  for (auto [x, y] : piles) out.Reactions.push_back(v / double(n) + bx * (x - xc) + cy * (y - yc));
  return out;
}

namespace {

// The piles' heads, from the cap centre.
std::vector<std::pair<double, double>> PileHeads(const KMong& f) {
  std::vector<std::pair<double, double>> at;
  for (std::size_t i = 1; i <= f.PileCount(); ++i) at.emplace_back(f.Piles[i].X, f.Piles[i].Y);
  return at;
}

// The load of row k with the weight of cap and soil over the larger of the
// depth and `height`, and the rigid-cap statics of the piles under it, one
// per lever of FootingLevers at `height` (soil.h): a cap taller than its
// depth turns over its height where its column stands on its top, over
// the depth where the support stands at +0.0 inside it, and either may be
// the worse. A pile pulled under the cap and soil over the depth alone is
// relieved by no more than that: a cap taller than its depth stands partly
// above the ground, and what stands over the depth is all that surely
// holds a pulled pile down.
struct RowStatics {
  double v = 0;
  RigidCapReactions cap;
};
RowStatics CapRowStaticsOn(const KMong& f, const std::vector<std::pair<double, double>>& at, int k, double height,
                           double lever, const FoundationUnits& units) {
  const ForceRow& r = f.ReactionRows[k];
  const auto moments = ColumnMomentsOnBase(f, r, lever);
  const double mx = moments.mx, my = moments.my;
  auto statics = [&](double weight) {
    const double v = r[2] + weight;
    // A moment below a millionth of the load on a metre is none.
    return RowStatics{v, RigidCapStatics(at, v, mx, my, 1e-6 * std::fabs(v) * units.Metre)};
  };
  // The heavier of FootingWeights presses, the lighter holds down.
  const std::vector<double> weights = FootingWeights(f, f.PlanSizeX, f.PlanSizeY, height, units);
  RowStatics row = statics(weights.front());
  if (weights.size() > 1) {
    const RowStatics shallow = statics(weights.back());
    for (std::size_t i = 0; i < row.cap.Reactions.size() && i < shallow.cap.Reactions.size(); ++i)
      if (shallow.cap.Reactions[i] < 0) row.cap.Reactions[i] = std::min(row.cap.Reactions[i], shallow.cap.Reactions[i]);
  }
  return row;
}
std::vector<RowStatics> CapRowStatics(const KMong& f, const std::vector<std::pair<double, double>>& at, int k,
                                      double height, const FoundationUnits& units) {
  std::vector<RowStatics> rows;
  for (const double lever : FootingLevers(f, height)) rows.push_back(CapRowStaticsOn(f, at, k, height, lever, units));
  return rows;
}

// How much of pile type `pile`'s capacity `force` takes (compression or
// pull); the force itself where the type gives no capacity.
double CapacityShare(double force, const Kcoc& pile) {
  const double capacity = force >= 0 ? pile.CompressionCapacity : pile.UpliftCapacity;
  return capacity > 0 ? std::fabs(force) / capacity : std::fabs(force);
}

// Whether the block of cap, piles and soil presses the soil at the tips
// within 1.2 times the smaller resistance at its edges and within it at
// its centre.
bool BlockBearsOnTheTips(const KMong& f) {
  const double r = std::min(f.BearingPressure, f.SoilResistance);
  return f.MaxEdgePressure <= 1.2 * r && f.MaxCentrePressure <= r;
}

}  // namespace

LineMoment MomentLeftToTieBeams(const KMong& f, const FoundationUnits& units) {
  LineMoment worst;
  if (f.PileCount() < 2) return worst;
  const auto at = PileHeads(f);
  for (int k = 1; k <= kFoundationSlots; ++k) {
    for (const RowStatics& row : CapRowStatics(f, at, k, f.FootingHeight, units))
      if (row.cap.LeftToTies > 0.001 * units.Metre * std::fabs(row.v) && row.cap.LeftToTies > worst.Moment)
        worst = {k, row.cap.LeftToTies};
  }
  return worst;
}

std::string TieBeamMomentNote(const Model& model, const KMong& f) {
  const LineMoment left = MomentLeftToTieBeams(f, UnitsOf(model));
  if (left.Row == 0) return {};
  return "tổ hợp " + std::to_string(left.Row) +
         ": các cọc nằm trên một đường thẳng, mô men quanh đường đó M = " +
         FloatToFieldSingle(2, static_cast<float>(left.Moment)) + " " + ForceUnitSymbol(model) + "." +
         LengthUnitSymbol(model) + " do giằng móng chịu.";
}

bool PileReactionBeyondCapacity(double force, const Kcoc& pile) {
  return force >= 0 ? force > pile.CompressionCapacity : -force > pile.UpliftCapacity;
}

bool CheckPileReactions(KMong& f, const Kcoc& pile, bool final, const FoundationUnits& units) {
  const std::size_t n = f.PileCount();
  if (n == 0) return false;
  const auto at = PileHeads(f);
  // A check judges a cap as its design's final check does: its weight over
  // its height where that is above the depth, a height a layout does not
  // know yet.
  const bool layout = f.DesignMode == 1 && !final;
  const double height = layout ? f.Depth : f.FootingHeight;
  bool ok = true;
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const std::vector<RowStatics> rows = CapRowStatics(f, at, k, height, units);
    // Each pile keeps the force of the lever that takes the most of its
    // capacity, every lever's force judged.
    for (std::size_t i = 1; i <= n; ++i) {
      double kept = rows.front().cap.Reactions[i - 1];
      for (const RowStatics& row : rows) {
        const double force = row.cap.Reactions[i - 1];
        ok = ok && row.cap.Carried;
        if (PileReactionBeyondCapacity(force, pile)) ok = false;
        if (CapacityShare(force, pile) > CapacityShare(kept, pile)) kept = force;
      }
      f.Piles[i].Reactions[k] = static_cast<float>(kept);
    }
  }
  return ok;
}

std::vector<KMong> CapStaticsOnEachLever(const KMong& f, const FoundationUnits& units) {
  std::vector<KMong> each(FootingLevers(f, f.FootingHeight).size(), f);
  const auto at = PileHeads(f);
  for (int k = 1; k <= kFoundationSlots && f.PileCount() > 0; ++k) {
    const std::vector<RowStatics> rows = CapRowStatics(f, at, k, f.FootingHeight, units);
    for (std::size_t j = 0; j < rows.size() && j < each.size(); ++j)
      for (std::size_t i = 1; i <= f.PileCount(); ++i)
        each[j].Piles[i].Reactions[k] = static_cast<float>(rows[j].cap.Reactions[i - 1]);
  }
  return each;
}

namespace {

// Punching and shear of one column through a cap of height h. Lengths
// within `eps` (a tenth of a millimetre) are equal, so that the same cap in
// metres, centimetres or millimetres meets the same rule.
bool ColumnPunchingPasses(const KMong& f, const CapColumn& column, int comb, double d, double rk, double eps) {
  const double h = f.FootingHeight;
  const double bc = column.SizeX, hc = column.SizeY, lx = f.PlanSizeX, ly = f.PlanSizeY;
  // Sides in the order left, right, bottom, top.
  enum { L, R, B, T };
  const double face[4] = {column.X - bc / 2, column.X + bc / 2, column.Y - hc / 2, column.Y + hc / 2};
  // The nearest pile on each side of the cap centre.
  std::optional<double> near[4];
  for (std::size_t i = 1; i <= f.PileCount(); ++i) {
    const double x = f.Piles[i].X, y = f.Piles[i].Y;
    if (x < -eps && (!near[L] || x > *near[L])) near[L] = x;
    if (x > eps && (!near[R] || x < *near[R])) near[R] = x;
    if (y < -eps && (!near[B] || y > *near[B])) near[B] = y;
    if (y > eps && (!near[T] || y < *near[T])) near[T] = y;
  }
  // The nearest pile beyond each face: for a column off the centre a pile
  // between the centre and the face is nearer than the one the centre finds.
  std::optional<double> past[4];
  for (std::size_t i = 1; i <= f.PileCount(); ++i) {
    const double x = f.Piles[i].X, y = f.Piles[i].Y;
    if (x < face[L] - eps && (!past[L] || x > *past[L])) past[L] = x;
    if (x > face[R] + eps && (!past[R] || x < *past[R])) past[R] = x;
    if (y < face[B] - eps && (!past[B] || y > *past[B])) past[B] = y;
    if (y > face[T] + eps && (!past[T] || y < *past[T])) past[T] = y;
  }
  double a[4], c[4];
  for (int side = L; side <= T; ++side) {
    const double half = (side == L || side == R) ? lx / 2 : ly / 2;
    const double inner = side == L || side == B ? d / 2 : -d / 2;
    // The limit is taken for the face moved by h either way, the smaller
    // of the two, so that a mirrored cap meets the same rule.
    auto limit = [&](double u) { return u > half + eps ? u - half : h; };
    a[side] = std::min(limit(std::fabs(face[side] + h)), limit(std::fabs(face[side] - h)));
    auto working = [&](double clear) {
      if (clear <= eps) clear = 0;
      return std::max((clear > 0 && clear < a[side] - eps) ? clear : a[side], 0.5 * h);
    };
    // A side without piles: nothing lies beyond it, the pyramid reaches its limit.
    c[side] = working(near[side] ? std::fabs(*near[side] + inner) - std::fabs(face[side]) : 0);
    // The distance from the face itself to the pile beyond it, where it is
    // the shorter: the pyramid never reaches past a pile it would leave out.
    if (past[side]) {
      const double edge = *past[side] + inner;
      c[side] = std::min(c[side], working(side == L || side == B ? face[side] - edge : edge - face[side]));
    }
  }
  auto at_limit = [&](int side) { return std::fabs(c[side] - a[side]) <= eps; };
  // The faces' surface with the sides in `open` gone: a gone side's face
  // is left out and its neighbours run on to the cap's edge there (a strip
  // as wide as the room to the edge in place of the corner's triangle).
  const FreeEdgeSides sides{{face[L], face[R], face[B], face[T]}, {-lx / 2, lx / 2, -ly / 2, ly / 2}, {hc, hc, bc, bc}};
  auto surface = [&](unsigned open) {
    auto gone = [open](int side) { return (open >> side) & 1u; };
    double area[4] = {(2 * hc + c[B] + c[T]) * c[L] / 2, (2 * hc + c[B] + c[T]) * c[R] / 2,
                      (2 * bc + c[L] + c[R]) * c[B] / 2, (2 * bc + c[L] + c[R]) * c[T] / 2};
    for (int xs : {L, R}) {
      for (int ys : {B, T}) {
        if (gone(xs) || gone(ys)) continue;
        if (!at_limit(xs) && c[xs] < a[xs] && at_limit(ys)) {
          const double t = 0.5 * c[ys] * c[xs] * (h - c[ys]) / h;
          area[xs] += t;
          area[ys] -= t;
        } else if ((at_limit(xs) || c[xs] >= a[xs]) && !at_limit(ys) && c[ys] < a[ys]) {
          const double t = 0.5 * c[xs] * c[ys] * (h - c[xs]) / h;
          area[xs] -= t;
          area[ys] += t;
        }
      }
    }
    for (int side = L; side <= T; ++side) {
      if (!gone(side)) continue;
      const int first = side < B ? B : L;
      for (int n : {first, first + 1})
        if (!gone(n)) area[n] += std::max(sides.Room(side), 0.0) * c[n] - c[side] * c[n] / 2;
    }
    double sum = 0;
    for (int side = L; side <= T; ++side) {
      if (gone(side)) continue;
      const double cosine = at_limit(side) ? 0.70711 : 1 / std::sqrt(1 + (h / c[side]) * (h / c[side]));
      sum += area[side] / cosine;
    }
    return sum;
  };
  // A pile on the edge of the pyramid's base counts beyond it.
  auto beyond = [&](int side) {
    return [&, side](const PileRow& p) {
      switch (side) {
        case L: return p.X < face[L] - c[L] + eps;
        case R: return p.X > face[R] + c[R] - eps;
        case B: return p.Y < face[B] - c[B] + eps;
        default: return p.Y > face[T] + c[T] - eps;
      }
    };
  };
  // The faces as the pyramid gives them, never more than the contour that
  // stops at the cap's free edges: a side whose pyramid base would reach
  // past its edge is gone, one within c' + w / 2 of it may be (as a pad's).
  double capacity = surface(0);
  for (const unsigned open : FreeEdgeOpenings(sides, c, c)) capacity = std::min(capacity, surface(open));
  const double punching = PositiveReactions(f, comb, [&](const PileRow& p) {
    return beyond(L)(p) || beyond(R)(p) || beyond(B)(p) || beyond(T)(p);
  });
  if (punching > rk * capacity) return false;
  for (int side = L; side <= T; ++side) {
    const double width = (side == L || side == R) ? hc + ly : bc + lx;
    const double shear = rk * width * std::sqrt(h * h + c[side] * c[side]) / 2;
    if (PositiveReactions(f, comb, beyond(side)) > shear) return false;
  }
  return true;
}

}  // namespace

bool CheckCapPunching(KMong& f, int comb, double d, const EngineeringTables& tables,
                      const FoundationUnits& units) {
  if (!(f.FootingHeight > 0)) return false;
  const double rk = RkOf(tables, f.ConcreteGrade, units);
  // A cap taller than its depth punches under the statics of each lever.
  std::vector<KMong> each;
  if (FootingLevers(f, f.FootingHeight).size() > 1) each = CapStaticsOnEachLever(f, units);
  std::vector<const KMong*> statics = {&f};
  if (!each.empty()) {
    statics.clear();
    for (const KMong& g : each) statics.push_back(&g);
  }
  // Each column that loads the cap punches with its own size and place.
  for (const CapColumn& column : CapColumns(f))
    for (const KMong* g : statics)
      if (!ColumnPunchingPasses(*g, column, comb, d, rk, 0.0001 * units.Metre)) return false;
  f.CapTopLevel = static_cast<float>(f.FootingHeight - f.Depth);
  return true;
}

void CapGroupSettlement(KMong& f, const Kmkcl& soil, const Kcoc& pile, const FoundationUnits& units) {
  const double depth = f.Depth, lp = pile.Length, d = pile.Size;
  const double tip = depth + lp;
  // Mean friction angle along the piles, from their heads at the cap base
  // to their tips: soil above the cap base holds no pile (the last layer
  // going on downwards).
  double sum_phi = 0, sum_length = 0, bottom = 0;
  for (std::size_t i = 1; i <= soil.LayerCount() && bottom < tip; ++i) {
    const KSoilLayer& layer = soil.Layers[i];
    const double top = bottom;
    bottom = i == soil.LayerCount() ? std::numeric_limits<double>::infinity() : bottom + layer.Thickness;
    const double counted = std::min(bottom, tip) - std::max(top, depth);
    if (counted <= 0) continue;
    sum_phi += layer.FrictionAngle * counted;
    sum_length += counted;
  }
  const double phi = sum_length > 0 ? sum_phi / sum_length : 0;
  const double spread = 2 * lp * std::tan(phi / 4 * std::numbers::pi / 180);
  const double bq = f.PlanSizeX - d + spread, lq = f.PlanSizeY - d + spread;
  const double n = double(f.PileCount());
  // Every layer between the cap base and the tips (the last layer going on
  // downwards), then the cap with its soil, weighed as it presses its piles
  // and as it holds them (FootingWeights).
  double weight = 0;
  bottom = 0;
  for (std::size_t i = 1; i <= soil.LayerCount(); ++i) {
    const KSoilLayer& layer = soil.Layers[i];
    const double top = bottom;
    bottom = i == soil.LayerCount() ? std::numeric_limits<double>::infinity() : bottom + layer.Thickness;
    const double l = std::min(bottom, tip) - std::max(top, depth);
    if (l > 0) weight += bq * lq * l * layer.UnitWeight + n * d * d * l * (units.PileUnitWeight - layer.UnitWeight);
  }
  f.BearingLayer = BearingLayer(soil, tip);
  SoilResistances(f, soil, bq, lq, tip);
  // The column turns the block at the tips over the piles' length below
  // each lever of the cap (a cap taller than its depth: its height, its
  // support on its top, as well as its depth).
  std::vector<double> levers;
  for (const double lever : FootingLevers(f, f.FootingHeight)) levers.push_back(lever + lp);
  std::vector<double> weights = FootingWeights(f, f.PlanSizeX, f.PlanSizeY, f.FootingHeight, units);
  for (double& w : weights) w += weight;
  FindBasePressures(f, bq, lq, levers, weights);
  f.Settlement = static_cast<float>(SettlementAt(f, soil, units, f.MaxCentreComb, bq, lq, tip, 0, 0, 0));
}

double LeastCapHeight(const KMong& f, const Kcoc& pile, const FoundationUnits& units) {
  const double bar_mm = pile.BarDiameter > 0 ? double(pile.BarDiameter) : 12.0;
  const bool plain = pile.SteelGroup == 1 || pile.SteelGroup == 5;
  const double anchorage = (plain ? 40 : 20) * bar_mm / 1000 * units.Metre;
  return 10 * units.Centimetre + anchorage + std::max<double>(f.CoverA2, 0);
}

bool DesignPileCap(const Model& model, KMong& f, const EngineeringTables& tables) {
  if (f.BoreholeIndex < 1 || f.BoreholeIndex > model.BoreholeCount()) return false;
  if (f.PileTypeIndex < 1 || f.PileTypeIndex > model.PileTypeCount()) return false;
  const Kmkcl& soil = model.Boreholes[f.BoreholeIndex];
  const Kcoc pile = PileTypeFor(model, f, tables);
  const FoundationUnits units = UnitsOf(model);
  const double d = pile.Size;
  const bool design = f.DesignMode == 1;

  // The layout, its height and its final check. A design whose final
  // reactions (the cap over its height) overload a pile of a layout laid
  // at the depth goes on to the next layout that carries the row.
  bool height_ok = true, final_ok = false;
  int count = std::max<int>(1, f.MinPileCount);
  for (bool next = true; next;) {
    next = false;
    ShowFoundationStep("Bố trí cọc trong đài.");
    f.PileCapOk = 0;
    bool reactions_ok = false;
    if (design) {
      f.Piles.clear();
      for (; count <= kMaxPatternPiles && !reactions_ok; ++count) {
        LayOutPiles(f, count, d, units);
        reactions_ok = CheckPileReactions(f, pile, false, units);
      }
    } else {
      reactions_ok = CheckPileReactions(f, pile, false, units);
    }
    f.PileCapOk = reactions_ok;
    PlaceFoundation(model, f);

    ShowFoundationStep("Xác định chiều cao làm việc của đài.");
    if (f.PileCount() == 0) return true;
    height_ok = true;
    const double start = f.InitialHeight > 0 ? double(f.InitialHeight) : 10 * units.Centimetre;
    int raises = 0;
    // Raises the height by 5 cm; false at the bound of the search.
    auto raise = [&] {
      if (raises + 1 >= kMaxHeightTrials) return false;
      ++raises;
      f.FootingHeight = static_cast<float>(start + raises * 5 * units.Centimetre);
      return true;
    };
    auto punching_passes = [&] {
      for (int k = 1; k <= kFoundationSlots; ++k)
        if (!CheckCapPunching(f, k, d, tables, units)) return false;
      return true;
    };
    const double least = LeastCapHeight(f, pile, units);
    // Lengths within a tenth of a millimetre are equal, as in punching.
    const double eps = 0.0001 * units.Metre;
    if (design) {
      f.FootingHeight = static_cast<float>(start);
      while (height_ok && f.FootingHeight < least - eps) height_ok = raise();
      for (int k = 1; k <= kFoundationSlots && height_ok; ++k) {
        while (height_ok && !CheckCapPunching(f, k, d, tables, units)) height_ok = raise();
      }
    } else {
      height_ok = f.FootingHeight >= least - eps && punching_passes();
    }

    ShowFoundationStep("Kiểm tra phản lực đầu cộc.");
    final_ok = CheckPileReactions(f, pile, true, units);
    // The final reactions (the cap's weight over its height) punch as well:
    // a design raises the height until they pass, the reactions following
    // the height.
    while (design && height_ok && !punching_passes()) {
      height_ok = raise();
      final_ok = CheckPileReactions(f, pile, true, units);
    }
    next = design && reactions_ok && height_ok && !final_ok && count <= kMaxPatternPiles;
  }
  f.PileCapOk = final_ok && height_ok;
  ShowFoundationStep("Xác định diện tích thép tròng đài.");
  // A column off the cap's centre whose eccentric moment is left to the
  // tie beams: the piles carry whatever share the ties do not, up to all
  // of it, which the rigid cap's statics with the moment counted give.
  // A cap taller than its depth carries the statics of each lever.
  std::vector<KMong> statics = CapStaticsOnEachLever(f, units);
  if (!f.EccentricMoments && StandsOffCentre(f) && f.PileCount() > 0) {
    KMong leaning = f;
    leaning.EccentricMoments = 1;
    for (KMong& g : CapStaticsOnEachLever(leaning, units)) statics.push_back(std::move(g));
  }
  DesignFoundationSteel(f, tables, units, &statics);
  if (!SteelIsPlaced(f)) f.PileCapOk = 0;
  ShowFoundationStep("Tính toán lún tổng thể của đài.");
  CapGroupSettlement(f, soil, pile, units);
  // The cap with its piles and soil stands as one block on the soil at the
  // tips: a block that presses it beyond its resistances is no design.
  if (!BlockBearsOnTheTips(f)) f.PileCapOk = 0;
  return true;
}

std::string PileCapRefusal(const Model& model, const KMong& f, const EngineeringTables& tables) {
  if (f.FoundationKind != kFoundationPileCap || f.PileCount() == 0 || f.BoreholeIndex < 1 ||
      f.BoreholeIndex > model.BoreholeCount() || f.PileTypeIndex < 1 || f.PileTypeIndex > model.PileTypeCount())
    return {};
  const Kcoc pile = PileTypeFor(model, f, tables);
  const FoundationUnits units = UnitsOf(model);
  const std::string force = " " + ForceUnitSymbol(model), length = " " + LengthUnitSymbol(model);
  const std::string stress = force + "/" + LengthUnitSymbol(model) + "2";
  auto pileName = [&f](std::size_t i) {
    return "Cọc " + std::to_string(f.Piles[i].Number != 0 ? std::size_t(f.Piles[i].Number) : i);
  };
  std::string text;
  // The reactions of the final check: the pile beyond its capacity by the
  // most, pressed and pulled apart, with the first row that gives it.
  struct Worst {
    std::size_t pile = 0;
    int row = 0;
    double force = 0, excess = 0;
  } pressed, pulled;
  for (int k = 1; k <= kFoundationSlots; ++k)
    for (std::size_t i = 1; i <= f.PileCount(); ++i) {
      const double r = f.Piles[i].Reactions[k];
      if (!PileReactionBeyondCapacity(r, pile)) continue;
      Worst& w = r >= 0 ? pressed : pulled;
      const double excess = r >= 0 ? r - pile.CompressionCapacity : -r - pile.UpliftCapacity;
      if (w.pile == 0 || excess > w.excess) w = {i, k, std::fabs(r), excess};
    }
  if (pressed.pile != 0)
    text += " " + pileName(pressed.pile) + " chịu nén " + FloatToField(2, pressed.force) + force +
            " lớn hơn sức chịu nén " + FloatToField(2, pile.CompressionCapacity) + force + " (tổ hợp " +
            std::to_string(pressed.row) + ").";
  if (pulled.pile != 0)
    text += " " + pileName(pulled.pile) + " chịu nhổ " + FloatToField(2, pulled.force) + force +
            " lớn hơn sức chịu nhổ " + FloatToField(2, pile.UpliftCapacity) + force + " (tổ hợp " +
            std::to_string(pulled.row) + ").";
  const auto at = PileHeads(f);
  for (int k = 1; k <= kFoundationSlots; ++k) {
    const std::vector<RowStatics> rows = CapRowStatics(f, at, k, f.FootingHeight, units);
    if (std::any_of(rows.begin(), rows.end(), [](const RowStatics& r) { return !r.cap.Carried; })) {
      text += " Một cọc không chịu được mô men (tổ hợp " + std::to_string(k) + ").";
      break;
    }
  }
  // The height as the final check takes it.
  const double least = LeastCapHeight(f, pile, units), eps = 0.0001 * units.Metre;
  if (f.FootingHeight < least - eps) {
    text += " Chiều cao đài " + FloatToField(2, f.FootingHeight) + length + " nhỏ hơn chiều cao tối thiểu " +
            FloatToField(2, least) + length + ".";
  } else {
    KMong trial = f;
    for (int k = 1; k <= kFoundationSlots; ++k)
      if (!CheckCapPunching(trial, k, pile.Size, tables, units)) {
        text += " Chiều cao đài " + FloatToField(2, f.FootingHeight) + length +
                " không đủ chống chọc thủng và cắt (tổ hợp " + std::to_string(k) + ").";
        break;
      }
  }
  if (PilesOutrunTheSoil(model.Boreholes[f.BoreholeIndex], f.Depth, pile.Length))
    text += " Cọc dài vượt quá các lớp đất, mũi cọc nằm dưới lớp đất cuối của mũi khoan.";
  if (!BlockBearsOnTheTips(f)) {
    const double r = std::min(f.BearingPressure, f.SoilResistance);
    const int decimals = PressureDecimals(std::min({std::fabs(r), std::fabs(double(f.MaxEdgePressure)),
                                                    std::fabs(double(f.MaxCentrePressure))}));
    auto p = [decimals](double v) { return FloatToField(decimals, v); };
    text += " Khối móng quy ước ép đất ở mũi cọc: lớn nhất " + p(f.MaxEdgePressure) + stress +
            " (cho phép 1.2 R = " + p(1.2 * r) + stress + "), ở tâm " + p(f.MaxCentrePressure) + stress +
            " (cho phép R = " + p(r) + stress + ").";
  }
  return text.empty() ? text : text.substr(1);
}

}  // namespace zeb
