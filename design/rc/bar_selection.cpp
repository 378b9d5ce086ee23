#include "design/rc/bar_selection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/model.h"
#include "core/numbers.h"

namespace zeb {
namespace {

constexpr int kFirstBar = 1;
constexpr int kLastBar = static_cast<int>(BarDiameters.size()) - 1;
constexpr double kPi = std::numbers::pi;

double D(int index) { return BarDiameters[index]; }
double A(int index) { return BarAreas[index]; }

// Diameter indexes the callers may pass outside the table are kept inside it.
int FirstIndex(int lowest) { return std::max(lowest, kFirstBar); }
int LastIndex(int highest) { return std::min(highest, kLastBar); }

BarLayout Group1(std::uint8_t kind, int index, int count) {
  BarLayout r;
  r.Kind = kind;
  r.Index1 = index;
  r.Count1 = count;
  return r;
}

// Index of the least bar count n with n bars of index i >= needed area, for
// the trial counts; the quotient is capped so that an absurd area cannot
// overflow the count.
double BarQuotient(double as, int index) {
  return std::min(4.0 * as / (kPi * D(index) * D(index)), 1.0e6);
}

// Exchange sort by area, ascending: each position is compared with every
// later one and the two exchanged when the later area is strictly smaller.
void SortByArea(std::vector<BarLayout>& c) {
  for (std::size_t p = 1; p + 1 < c.size(); ++p)
    for (std::size_t q = p + 1; q < c.size(); ++q)
      if (c[q].Area < c[p].Area) std::swap(c[p], c[q]);
}

// Keeps the records that pass, in order, and makes the first the result.
template <class Rejected>
BarSelection Compact(std::vector<BarLayout> candidates, Rejected rejected) {
  BarSelection s;
  for (std::size_t k = 1; k < candidates.size(); ++k)
    if (!rejected(candidates[k])) s.Candidates.push_back(candidates[k]);
  if (s.Count() > 0) s.Result = s.Candidates[1];
  return s;
}

double RowShare(double depth, double cover, double distance);

// The smallest index from..to (inside the table) for which ok(i) holds; `to`
// when none does.
template <class Ok>
int LeastIndex(int from, int to, Ok ok) {
  for (int i = std::max(from, kFirstBar); i <= std::min(to, kLastBar); ++i)
    if (ok(i)) return i;
  return to;
}

}  // namespace

double LengthToCmFactor(int lengthUnit) { return LengthUnitFactor(lengthUnit, 2); }

BarSelection SelectBarLayouts(int lengthUnit, int lowest, int highest, double as, double b, double /*h*/) {
  const double w = b * LengthToCmFactor(lengthUnit);
  const int lo = FirstIndex(lowest), hi = LastIndex(highest);
  // The least size from lo..hi that n bars of it carry As; 0 when none.
  // Judged on the table's areas, the ones the layout records: a size whose
  // exact area carries As but whose table area does not would record less
  // steel than asked (5 x 14 mm: 7.697 exact, 7.670 in the table).
  auto start = [&](int n) {
    for (int i = lo; i <= hi; ++i)
      if (n * A(i) >= as) return i;
    return 0;
  };
  std::vector<BarLayout> c(1);
  BarLayout kind3, kind4;

  if (const int i = start(2)) {
    BarLayout r = Group1(1, i, 2);
    r.Area = static_cast<float>(2 * A(i));
    r.ClearSpacing = static_cast<float>(w - 4 - 2 * D(i));
    c.push_back(r);
  }
  if (const int i = start(3)) {
    BarLayout r = Group1(2, i, 2);
    r.Index2 = i;
    r.Count2 = 1;
    if (i - 2 >= lo) {
      if (2 * A(i) + A(i - 2) >= as) {
        r.Index2 = i - 2;
      } else if (2 * A(i) + A(i - 1) >= as) {
        r.Index2 = i - 1;
      }
    }
    r.Area = static_cast<float>(2 * A(i) + A(r.Index2));
    r.ClearSpacing = static_cast<float>((w - 4 - D(i)) / 2 - D(i) / 2 - D(r.Index2) / 2);
    c.push_back(r);
  }
  if (const int i = start(4)) {
    BarLayout r = Group1(3, i, 2);
    r.Index3 = i;
    r.Count3 = 2;
    if (i - 2 >= lo) {
      if (2 * A(i) + 2 * A(i - 2) >= as) {
        r.Index3 = i - 2;
      } else if (2 * A(i) + 2 * A(i - 1) >= as) {
        r.Index3 = i - 1;
      }
    }
    r.Area = static_cast<float>(2 * A(i) + 2 * A(r.Index3));
    r.ClearSpacing = static_cast<float>((w - 4 - D(i)) / 3 - D(i) / 2 - D(r.Index3) / 2);
    c.push_back(r);
    kind3 = r;
  }
  if (const int i = start(5)) {
    BarLayout r = Group1(4, i, 2);
    r.Index2 = r.Index3 = i;
    r.Count2 = 1;
    r.Count3 = 2;
    // The lighter middle and inner sizes, in this order; the lightest that
    // still carries As replaces the five equal bars (the first of equals).
    struct Step {
      int middle, inner;
    };
    constexpr Step steps[] = {{0, 2}, {0, 1}, {2, 0}, {1, 0}, {2, 2}, {1, 1}};
    double best = 0;
    for (const Step& s : steps) {
      const int i2 = i - s.middle, i3 = i - s.inner;
      if (i2 < lo || i3 < lo) continue;
      const double area = 2 * A(i) + A(i2) + 2 * A(i3);
      if (area < as) continue;
      if (best == 0 || area < best) {
        best = area;
        r.Index2 = i2;
        r.Index3 = i3;
      }
    }
    r.Area = static_cast<float>(2 * A(i) + A(r.Index2) + 2 * A(r.Index3));
    r.ClearSpacing = static_cast<float>((w - 4 - D(i)) / 4 - D(i) / 2 - D(r.Index3) / 2);
    c.push_back(r);
    kind4 = r;
  }
  if (kind3.Kind == 3) {
    BarLayout r = kind3;
    r.Kind = 5;
    r.ClearSpacing = static_cast<float>(w - 4 - 2 * D(r.Index1));
    c.push_back(r);
  }
  if (kind4.Kind == 4) {
    BarLayout r = kind4;
    r.Kind = 6;
    r.ClearSpacing = static_cast<float>((w - 4 - D(r.Index1)) / 2 - D(r.Index1) / 2 - D(r.Index2) / 2);
    c.push_back(r);
  }
  SortByArea(c);
  const double most = 1.2 * as;
  return Compact(std::move(c), [&](const BarLayout& r) {
    const double s = r.ClearSpacing;
    switch (r.Kind) {
      case 1: return s < D(r.Index1) || s < 1.0;
      case 2: case 4: case 6: return s < D(r.Index2) || s < 1.0 || r.Area > most;
      case 3: return s < D(r.Index3) || s < 1.0 || r.Area > most;
      default: return s < D(r.Index1) || s < 1.0 || r.Area > most;  // kind 5
    }
  });
}

BarSelection SelectBeamBars(int lengthUnit, int lowest, int corner, double as, double b, double h) {
  const double f = LengthToCmFactor(lengthUnit);
  const double w = b * f;
  BarSelection none;
  if (corner < kFirstBar || corner > kLastBar) return none;
  const int c = corner;
  const double dc = D(c), ac = A(c);
  const int from = std::max(c - 2, FirstIndex(lowest));
  std::vector<BarLayout> list(1);

  BarLayout r1 = Group1(1, c, 2);
  r1.Area = static_cast<float>(2 * ac);
  r1.ClearSpacing = static_cast<float>(w - 4 * dc);
  if (2 * ac >= as) list.push_back(r1);

  for (int i2 = from; i2 <= c; ++i2) {
    if (2 * ac + A(i2) < as) continue;
    BarLayout r = Group1(2, c, 2);
    r.Index2 = i2;
    r.Count2 = 1;
    r.Area = static_cast<float>(2 * ac + A(i2));
    r.ClearSpacing = static_cast<float>((w - 3 * dc) / 2 - dc / 2 - D(i2) / 2);
    list.push_back(r);
    break;
  }
  BarLayout kind3, kind4;
  for (int i3 = from; i3 <= c; ++i3) {
    if (2 * ac + 2 * A(i3) < as) continue;
    kind3 = Group1(3, c, 2);
    kind3.Index3 = i3;
    kind3.Count3 = 2;
    kind3.Area = static_cast<float>(2 * ac + 2 * A(i3));
    kind3.ClearSpacing = static_cast<float>((w - 3 * dc) / 3 - dc / 2 - D(i3) / 2);
    list.push_back(kind3);
    break;
  }
  for (int i3 = from; i3 <= c && kind4.Kind == 0; ++i3) {
    for (int i2 = from; i2 <= i3; ++i2) {
      if (2 * ac + A(i2) + 2 * A(i3) < as) continue;
      kind4 = Group1(4, c, 2);
      kind4.Index2 = i2;
      kind4.Count2 = 1;
      kind4.Index3 = i3;
      kind4.Count3 = 2;
      kind4.Area = static_cast<float>(2 * ac + A(i2) + 2 * A(i3));
      kind4.ClearSpacing = static_cast<float>((w - 3 * dc) / 4 - dc / 2 - D(i3) / 2);
      list.push_back(kind4);
      break;
    }
  }
  if (kind3.Kind == 3) {
    BarLayout r = kind3;
    r.Kind = 5;
    r.ClearSpacing = static_cast<float>(w - 4 * dc);
    list.push_back(r);
  }
  if (kind4.Kind == 4) {
    BarLayout r = kind4;
    r.Kind = 6;
    r.ClearSpacing = static_cast<float>((w - 3 * dc) / 2 - dc / 2 - D(r.Index2) / 2);
    list.push_back(r);
  }
  SortByArea(list);
  BarSelection s = Compact(std::move(list), [&](const BarLayout& r) {
    const int own = r.Kind == 1 || r.Kind == 5 ? r.Index1 : r.Kind == 3 ? r.Index3 : r.Index2;
    return r.ClearSpacing < 1.5 * D(own) || r.ClearSpacing < 3.0;
  });
  // A depth held in single precision (0.7f m is 69.9999988 cm) still counts
  // as the 70 cm it was typed as.
  if (s.Result.Kind != 0 && h * f >= 70 - 1e-4) {
    s.Result.ExtraIndex = 3;
    s.Result.ExtraCount = 2;
  }
  return s;
}

BarSelection SelectRoundColumnBars(int lengthUnit, int lowest, int highest, double as, double diameter,
                                   const BarLayout& below, double cover) {
  BarSelection s;
  const double f = LengthToCmFactor(lengthUnit);
  const double w = diameter * f;
  // The ring stands where the sheets draw it; designed on a circle nearer
  // the face, its area counts by the share its radius holds there.
  const double share = RowShare(w, cover * f, kColumnFirstRowCm);
  if (!(share > 0)) return s;
  const double need = as / share;
  if (below.Area >= need && below.Kind != 0 && below.Index1 >= kFirstBar && below.Index1 <= kLastBar) {
    // The diameter below stays; only the count may drop. A ring whose own
    // bars do not hold it (not a ring: a face's corner bars) is not kept.
    for (int n = 6; n <= below.Count1; ++n) {
      if (n * A(below.Index1) >= need) {
        s.Result = below;
        s.Result.Count1 = n;
        s.Result.Area = static_cast<float>(n * A(below.Index1));
        return s;
      }
    }
  }
  const int lo = FirstIndex(lowest), hi = LastIndex(highest);
  for (int i = lo; i <= hi; ++i) {
    const double di = D(i);
    int n = std::max(6, static_cast<int>(std::nearbyint(BarQuotient(need, i))));  // halves to even
    while (kPi * n * di * di / 4 < need && n <= 100) ++n;
    BarLayout r = Group1(1, i, n);
    r.Area = static_cast<float>(kPi * n * di * di / 4);
    r.ClearSpacing = static_cast<float>(kPi * (w - 2) / n - di);
    const bool spaced = r.ClearSpacing >= di && r.ClearSpacing >= 3.0;
    const bool fits = r.Area >= need && r.Area <= 1.2 * need;
    const bool sixSmallest = n == 6 && i == lo && r.Area >= need;
    if (spaced && (fits || sixSmallest)) s.Candidates.push_back(r);
  }
  if (s.Count() > 0) s.Result = s.Candidates[1];
  return s;
}

namespace {

// The segment below carries As: drop its innermost groups while the rest
// carries As and give the rest one common diameter, as small as will do.
BarLayout ReuseColumnBars(int lo, double as, double w, const BarLayout& below) {
  const int c1 = below.Count1, c2 = below.Count2, c3 = below.Count3;
  const int top = below.Index1;
  const double a1 = A(below.Index1);
  const double a2 = below.Index2 >= kFirstBar && below.Index2 <= kLastBar ? A(below.Index2) : 0;
  const double a3 = below.Index3 >= kFirstBar && below.Index3 <= kLastBar ? A(below.Index3) : 0;
  const int near = std::max(lo, top - 2);
  BarLayout r = below;
  auto common = [&](std::uint8_t kind, int from, int counts) {
    const int i = LeastIndex(from, top, [&](int k) { return counts * A(k) >= as; });
    r.Kind = kind;
    r.Index1 = i;
    r.Index2 = kind == 2 || kind == 4 ? i : 0;
    r.Index3 = kind == 3 || kind == 4 ? i : 0;
  };
  switch (below.Kind) {
    case 1:
      common(1, near, c1);
      break;
    case 2:
      if (c1 * a1 >= as) common(1, near, c1);
      else common(2, near, c1 + c2);
      break;
    case 3:
      if (c1 * a1 >= as) {
        common(1, near, c1);
      } else if (c1 * a1 + (c3 / 2) * a3 >= as) {
        r.Count2 = 1;
        common(2, near, c1 + c3 / 2);
      } else {
        common(3, near, c1 + c3);
      }
      break;
    case 4:
      if (c1 * a1 >= as) common(1, near, c1);
      else if (c1 * a1 + c2 * a2 >= as) { r.Count2 = 1; common(2, near, c1 + c2); }
      else if (c1 * a1 + c3 * a3 >= as) common(3, near, c1 + c3);
      else common(4, near, c1 + c2 + c3);
      break;
    case 5:
      if (c1 * a1 >= as) {
        common(1, near, c1);
      } else {
        r.Kind = 5;
        r.Index3 = LeastIndex(below.Index3, top, [&](int k) { return c1 * a1 + c3 * A(k) >= as; });
        const double a3new = A(r.Index3);
        r.Index1 = LeastIndex(std::max(r.Index3, top - 2), top,
                              [&](int k) { return c1 * A(k) + c3 * a3new >= as; });
        r.Index2 = 0;
      }
      break;
    default:  // 6
      if (c1 * a1 >= as) {
        common(1, lo, c1);
      } else if (c1 * a1 + c2 * a2 >= as) {
        r.Count2 = 1;
        common(2, lo, c1 + c2);
      } else {
        r.Kind = 6;
        r.Index3 = LeastIndex(lo, top, [&](int k) { return c1 * a1 + c2 * a2 + c3 * A(k) >= as; });
        const double a3new = A(r.Index3);
        r.Index1 = r.Index2 = LeastIndex(r.Index3, top, [&](int k) { return (c1 + c2) * A(k) + c3 * a3new >= as; });
      }
      break;
  }
  // The groups the kind does not carry are cleared.
  const bool middle = r.Kind == 2 || r.Kind == 4 || r.Kind == 6;
  const bool inner = r.Kind >= 3;
  if (!middle) r.Index2 = r.Count2 = 0;
  if (!inner) r.Index3 = r.Count3 = 0;
  r.Area = static_cast<float>(r.Count1 * A(r.Index1) + (middle ? r.Count2 * A(r.Index2) : 0.0) +
                              (inner ? r.Count3 * A(r.Index3) : 0.0));
  // Every bar is laid of the corner size, the first row corner to corner.
  r.ClearSpacing = static_cast<float>(ColumnRowClearSpacing(w, ColumnFirstRowCount(r), D(r.Index1)));
  return r;
}

// The share of its area a column face's row `distance` from the face holds
// of steel designed at `cover`: the square of their lever arms' ratio
// between the two faces' rows (a row further in has both a shorter arm and,
// under the same curvature, a smaller strain, so that near the balanced
// load its moment falls by about the ratio twice), none at or past the
// middle; never more than the bars themselves, though they stand nearer the
// face than the design took them (the design's axial share is its area).
// Where the design's own lever arm is none, the area.
double RowShare(double depth, double cover, double distance) {
  const double lever = depth - 2 * cover;
  if (!(lever > 0)) return 1.0;
  const double ratio = std::clamp((depth - 2 * distance) / lever, 0.0, 1.0);
  return ratio * ratio;
}

}  // namespace

double ColumnRowClearSpacing(double widthCm, int count, double diameterCm) {
  // The end bars' centres kColumnFirstRowCm in, as drawn; a bar thicker
  // than the drawing's 4 cm allows (past 26.7 mm) is counted 1.5 diameters
  // in, a spacing never wider than the drawn one.
  const double ends = 2 * std::max(kColumnFirstRowCm, 1.5 * diameterCm);
  if (count < 2) return widthCm - ends;
  return (widthCm - ends) / (count - 1) - diameterCm;
}

bool ColumnRowSpaced(double widthCm, int count, double diameterCm) {
  // Judged to a hair, so that a face typed in m and in mm is the same face.
  return ColumnRowClearSpacing(widthCm, count, diameterCm) >= 1.5 * diameterCm - 1e-6;
}

int ColumnFirstRowCount(const BarLayout& b) {
  switch (b.Kind) {
    case 1: case 5: return b.Count1;
    case 2: case 6: return b.Count1 + b.Count2;
    case 3: return b.Count1 + b.Count3;
    case 4: return b.Count1 + b.Count2 + b.Count3;
    default: return 0;
  }
}

double ColumnRowShare(double depthCm, double coverCm, double distanceCm) {
  return RowShare(depthCm, coverCm, distanceCm);
}

bool ColumnFaceCarries(const BarLayout& bars, double as, double depthCm, double coverCm) {
  const auto area = [](int count, int index) { return index >= kFirstBar && index <= kLastBar ? count * A(index) : 0; };
  double first = 0, second = 0;
  switch (bars.Kind) {
    case 1: first = area(bars.Count1, bars.Index1); break;
    case 2: first = area(bars.Count1, bars.Index1) + area(bars.Count2, bars.Index2); break;
    case 3: first = area(bars.Count1, bars.Index1) + area(bars.Count3, bars.Index3); break;
    case 4:
      first = area(bars.Count1, bars.Index1) + area(bars.Count2, bars.Index2) + area(bars.Count3, bars.Index3);
      break;
    case 5:
      first = area(bars.Count1, bars.Index1);
      second = area(bars.Count3, bars.Index3);
      break;
    case 6:
      first = area(bars.Count1, bars.Index1) + area(bars.Count2, bars.Index2);
      second = area(bars.Count3, bars.Index3);
      break;
    default: return false;
  }
  const auto share = [&](double distance) { return RowShare(depthCm, coverCm, distance); };
  // A second row that holds nothing is not drawn.
  if (second > 0 && !(share(kColumnSecondRowCm) > 0)) return false;
  // Judged on the table's areas, as the layout records them.
  return first * share(kColumnFirstRowCm) + second * share(kColumnSecondRowCm) >= as;
}

BarSelection SelectRectColumnBars(int lengthUnit, int lowest, int highest, double as, double width,
                                  double depth, const BarLayout& below, double cover, bool manyBars) {
  const double f = LengthToCmFactor(lengthUnit);
  const double w = width * f, hCm = depth * f, aCm = cover * f;
  const int lo = FirstIndex(lowest), hi = LastIndex(highest);
  const auto carries = [&](const BarLayout& r) { return ColumnFaceCarries(r, as, hCm, aCm); };
  BarSelection s;
  // A row of more than two bars of one kind is the one-row fallback below:
  // one group that cannot be thinned, so a segment above taking it would
  // keep all its bars however little it needs and however narrow its face.
  // It chooses afresh.
  const bool oneLongRow = below.Kind == 1 && below.Count1 > 2;
  if (below.Kind >= 1 && below.Kind <= 6 && !oneLongRow && carries(below) && below.Index1 >= kFirstBar &&
      below.Index1 <= kLastBar) {
    s.Result = ReuseColumnBars(lo, as, w, below);
    // Its groups kept by their area alone may not hold As at their rows,
    // nor stand apart on a narrower face.
    if (carries(s.Result) && ColumnRowSpaced(w, ColumnFirstRowCount(s.Result), D(s.Result.Index1))) return s;
    s.Result = BarLayout{};
  }
  // The share of As a first-row bar's area holds at the drawn distance.
  const double firstShare = RowShare(hCm, aCm, kColumnFirstRowCm);
  std::vector<BarLayout> list(1);
  // The lightest inner size of a two-layer variant, up to the corner size,
  // whose rows carry As; 0 when none does.
  auto inner = [&](BarLayout v) {
    for (int i3 = std::max(lo, v.Index1 - 2); i3 <= v.Index1; ++i3) {
      v.Index3 = i3;
      if (carries(v)) return i3;
    }
    return 0;
  };
  for (int i = lo; i <= hi && firstShare > 0; ++i) {
    const double di = D(i), ai = A(i);
    // Counted on the table's area, the one the layout records, at its row.
    int n = static_cast<int>(std::min(as / (ai * firstShare), 1.0e6));
    while (n * ai * firstShare < as && n <= 100) ++n;
    n = std::max(n, 2);
    if (n <= 5) {
      BarLayout r = Group1(static_cast<std::uint8_t>(n - 1), i, 2);
      if (n == 3 || n == 5) {
        r.Index2 = i;
        r.Count2 = 1;
      }
      if (n >= 4) {
        r.Index3 = i;
        r.Count3 = 2;
      }
      r.Area = static_cast<float>(n * ai);
      r.ClearSpacing = static_cast<float>(ColumnRowClearSpacing(w, n, di));
      list.push_back(r);
    }
    // Two rows: two or three bars in the first, two inner bars behind the
    // corners, while the rows carry As where they stand.
    for (int m : {2, 3}) {
      BarLayout v = Group1(static_cast<std::uint8_t>(m == 2 ? 5 : 6), i, 2);
      if (m == 3) {
        v.Index2 = i;
        v.Count2 = 1;
      }
      v.Index3 = i;
      v.Count3 = 2;
      const int i3 = inner(v);
      if (i3 == 0) continue;
      v.Index3 = i3;
      v.Area = static_cast<float>(m * ai + 2 * A(i3));
      v.ClearSpacing = static_cast<float>(ColumnRowClearSpacing(w, m, di));
      list.push_back(v);
      break;  // the three-bar first row only where two corner bars do not do
    }
  }
  SortByArea(list);
  // One row before two: a second row stands further in than the design
  // took its face's bars, and is drawn only where no single row fits.
  std::stable_partition(list.begin() + 1, list.end(), [](const BarLayout& r) { return r.Kind <= 4; });
  s = Compact(std::move(list), [&](const BarLayout& r) {
    return !ColumnRowSpaced(w, ColumnFirstRowCount(r), D(r.Index1)) || !carries(r);
  });
  if (!manyBars || s.Result.Kind != 0 || !(firstShare > 0) || lo > hi) return s;
  // No two to five bars of any size carry As: a face long enough takes
  // more in one row, of the largest size (the fewest bars, one bar at most
  // over As), spaced as any face's. A station the standard designs within
  // its largest ratio is then drawn rather than refused for want of a
  // larger bar that its face has room not to need.
  const double di = D(hi), ai = A(hi);
  int n = static_cast<int>(std::min(as / (ai * firstShare), 1.0e6));
  while (n * ai * firstShare < as && n <= 100) ++n;
  if (n <= 5 || n > 100) return s;
  BarLayout r = Group1(1, hi, n);
  r.Area = static_cast<float>(n * ai);
  r.ClearSpacing = static_cast<float>(ColumnRowClearSpacing(w, n, di));
  if (!ColumnRowSpaced(w, n, di) || !carries(r)) return s;
  s.Candidates.push_back(r);
  s.Result = r;
  return s;
}

}  // namespace zeb
