#include "foundation/foundation_steel.h"

#include <algorithm>
#include <cmath>

#include "foundation/base_contact.h"
#include "foundation/foundation_report.h"

namespace zeb {

namespace {

// The moment of the pressure p over a cantilever of the given length and
// width.
double CantileverMoment(double p, double length, double width) {
  length = std::max(length, 0.0);
  return p * width * length * length / 2;
}

// The governing pressure of a pad footing under row k: the largest corner
// pressure, with the part of the base that lifts left out, or the soil
// resistances when larger.
double PadPressure(const KMong& f, int k, const FoundationUnits& units) {
  const double lx = f.PlanSizeX, ly = f.PlanSizeY;
  double p = std::max<double>(f.SoilResistance, f.BearingPressure);
  for (const double extra : FootingWeights(f, lx, ly, f.FootingHeight, units)) {
    for (const double lever : FootingLevers(f, f.FootingHeight)) {
      for (double sx : {-0.5, 0.5}) {
        for (double sy : {-0.5, 0.5}) {
          p = std::max(p, BasePressureAt(f, k, lx, ly, lever, extra, sx * lx, sy * ly, 1));
        }
      }
      const BaseContact contact = RowContact(f, k, lx, ly, lever, extra);
      if (contact.Holds) p = std::max(p, contact.MaxPressure);
    }
  }
  return p;
}

// The diameters with their spacings that place `area` across `width`: the
// bars of one direction lie side by side over the width of the other, so
// the spacing comes from the area per metre of that width. A diameter that
// would need its bars closer than the least spacing cannot carry the area
// and is not offered.
std::vector<BarChoice> BarChoicesFor(const KMong& f, double area, double width, const FoundationUnits& units) {
  std::vector<BarChoice> list(1);
  const double width_m = width / units.Metre;
  const double per_metre_cm2 = width_m > 0 ? area / (units.Centimetre * units.Centimetre) / width_m : 0;
  for (std::size_t i = 1; i < BarDiameters.size(); ++i) {
    const double mm = std::round(double(BarDiameters[i]) * 10);
    if (mm < f.MinBarDiameter || mm > f.MaxBarDiameter) continue;
    const double spacing = per_metre_cm2 > 0 ? 10 * (100 * double(BarAreas[i]) / per_metre_cm2) : 400;
    if (spacing < kBarSpacings[0]) continue;
    // The bars are drawn with 30 mm cover at each edge, their count
    // rounded: closer where that count would place less than the area.
    std::size_t at = std::find(std::begin(kBarSpacings), std::end(kBarSpacings), ChooseBarSpacing(spacing)) -
                     std::begin(kBarSpacings);
    const double need_cm2 = per_metre_cm2 * width_m;
    while (at > 0 && ReportBarArea(width_m, mm, kBarSpacings[at]) < need_cm2 * (1 - 1e-4)) --at;
    if (ReportBarArea(width_m, mm, kBarSpacings[at]) < need_cm2 * (1 - 1e-4)) continue;
    list.push_back({static_cast<float>(mm), kBarSpacings[at]});
  }
  return list;
}

// The largest hogging moment in pile cap or pad footing f under row k, at
// sections across X (alongX: the moment the bars along X carry) or across
// Y: at each section clear of the columns given, the statics of the part beyond
// it on the side away from the columns - the cap (or pad) and fill pressing
// down on it (`weight` over the plan) and what holds it up there: a pile
// cap's piles, their reactions (a pulled pile hangs on the cap), or a pad's
// contact pressure `soil` (nothing where the base lifts). A cap none of
// whose piles pull has none. The sections are every pile's axis, every
// column face and a fine grid between, the moment between them running on
// smoothly.
double HoggingMoment(const KMong& f, int k, bool alongX, const std::vector<CapColumn>& columns, double weight,
                     const BaseContact* soil) {
  bool pulls = soil != nullptr;
  for (std::size_t i = 1; i <= f.PileCount(); ++i) pulls = pulls || f.Piles[i].Reactions[k] < 0;
  if (!pulls) return 0;
  const double span = alongX ? f.PlanSizeX : f.PlanSizeY, width = alongX ? f.PlanSizeY : f.PlanSizeX;
  const double w = span > 0 && width > 0 ? weight / (span * width) * width : 0;  // per length of span
  std::vector<double> sections;
  constexpr int kGrid = 200;
  for (int g = 0; g <= kGrid; ++g) sections.push_back(span * (double(g) / kGrid - 0.5));
  for (std::size_t i = 1; i <= f.PileCount(); ++i) sections.push_back(alongX ? f.Piles[i].X : f.Piles[i].Y);
  double low_face = span / 2, high_face = -span / 2;  // the columns' extent
  for (const CapColumn& c : columns) {
    const double at = alongX ? c.X : c.Y, size = alongX ? c.SizeX : c.SizeY;
    low_face = std::min(low_face, at - size / 2);
    high_face = std::max(high_face, at + size / 2);
    sections.push_back(at - size / 2);
    sections.push_back(at + size / 2);
  }
  double most = 0;
  for (const double s : sections) {
    if (s < -span / 2 || s > span / 2) continue;
    // The side beyond the section that holds no column.
    int side = 0;
    if (s <= low_face) side = -1;
    else if (s >= high_face) side = 1;
    if (side == 0) continue;
    const double reach = side < 0 ? s + span / 2 : span / 2 - s;
    double m = -w * reach * reach / 2;  // sagging positive
    for (std::size_t i = 1; i <= f.PileCount(); ++i) {
      const double at = alongX ? f.Piles[i].X : f.Piles[i].Y;
      const double lever = side < 0 ? s - at : at - s;
      if (lever > 0) m += f.Piles[i].Reactions[k] * lever;
    }
    if (soil) {
      const double x0 = side < 0 ? -span / 2 : s, x1 = side < 0 ? s : span / 2;
      const ContactLoad up = alongX ? ContactLoadWithin(*soil, x0, x1, -width / 2, width / 2)
                                    : ContactLoadWithin(*soil, -width / 2, width / 2, x0, x1);
      const double first = alongX ? up.SumX : up.SumY;
      m += side < 0 ? s * up.Load - first : first - s * up.Load;
    }
    most = std::max(most, -m);
  }
  return most;
}

}  // namespace

bool SteelIsPlaced(const KMong& f) {
  if (f.DesignMode != 1) return true;
  return (f.SteelAreaX <= 0 || f.BarsX.size() > 1) && (f.SteelAreaY <= 0 || f.BarsY.size() > 1) &&
         (f.TopSteelAreaX <= 0 || f.HalfBarChoicesX.size() > 1) && (f.TopSteelAreaY <= 0 || f.HalfBarChoicesY.size() > 1);
}

double EffectiveDepth(const KMong& f) { return double(f.FootingHeight) - f.CoverA1; }

float ChooseBarSpacing(double spacing) {
  spacing = std::min(spacing, 400.0);
  for (std::size_t i = 0; i < std::size(kBarSpacings); ++i) {
    if (kBarSpacings[i] >= spacing) return i == 0 ? kBarSpacings[0] : kBarSpacings[i - 1];
  }
  return kBarSpacings[std::size(kBarSpacings) - 2];
}

void DesignFoundationSteel(KMong& f, const EngineeringTables& tables, const FoundationUnits& units,
                           const std::vector<KMong>* capStatics) {
  const bool design = f.DesignMode == 1;
  const bool pile_cap = f.FoundationKind == kFoundationPileCap;
  const double h = f.FootingHeight, lx = f.PlanSizeX, ly = f.PlanSizeY;
  const double ra = (f.MainSteelGroup >= 1 && f.MainSteelGroup <= kRebarGroupCount)
                        ? tables.RebarTable[f.MainSteelGroup].Compressive * units.KgPerCm2
                        : 0;
  const double xl = f.ColumnOffsetX - f.ColumnSizeX / 2, xr = f.ColumnOffsetX + f.ColumnSizeX / 2;
  const double yb = f.ColumnOffsetY - f.ColumnSizeY / 2, yt = f.ColumnOffsetY + f.ColumnSizeY / 2;
  f.SectionsX = {0, float(-lx / 2), float(xl), float(xr), float(lx / 2)};
  f.SectionsY = {0, float(-ly / 2), float(yb), float(yt), float(ly / 2)};
  f.MomentsX.assign(kFoundationSlots + 1, std::vector<float>(5, 0));
  f.MomentsY.assign(kFoundationSlots + 1, std::vector<float>(5, 0));
  // The area that carries moment m on the lever 0.9 h0, or 0 when the
  // section cannot.
  const double h0 = EffectiveDepth(f);
  auto steel = [&](double m) { return h0 > 0 && ra > 0 ? m / (0.9 * h0 * ra) : 0.0; };
  const double min_x = f.MinSteelRatio / 100 * h * ly, min_y = f.MinSteelRatio / 100 * h * lx;
  double area_x = 0, area_y = 0, top_x = 0, top_y = 0;
  const std::vector<CapColumn> columns = CapColumns(f);
  // The top bars lie CoverA2 below the top face.
  const double h0_top = h - f.CoverA2;
  auto top_steel = [&](double m) { return h0_top > 0 && ra > 0 ? m / (0.9 * h0_top * ra) : 0.0; };
  const double weight = CapAndFillWeight(f, units);
  // The piles' reactions the cap's steel carries: each set given, or f's own.
  std::vector<const KMong*> statics;
  if (pile_cap && capStatics != nullptr)
    for (const KMong& g : *capStatics) statics.push_back(&g);
  if (statics.empty()) statics.push_back(&f);
  for (int k = 1; k <= kFoundationSlots; ++k) {
    double ml = 0, mr = 0, mb = 0, mt = 0;
    if (pile_cap) {
      // The faces of the columns that load the cap.
      for (const KMong* g : statics) {
        for (const CapColumn& c : columns) {
          const double cl = c.X - c.SizeX / 2, cr = c.X + c.SizeX / 2;
          const double cb = c.Y - c.SizeY / 2, ct = c.Y + c.SizeY / 2;
          double l = 0, r_ = 0, b = 0, t = 0;
          for (std::size_t i = 1; i <= g->PileCount(); ++i) {
            const PileRow& p = g->Piles[i];
            const double r = p.Reactions[k];
            if (!(r > 0)) continue;
            if (p.X < cl) l += (cl - p.X) * r;
            if (p.X > cr) r_ += (p.X - cr) * r;
            if (p.Y < cb) b += (cb - p.Y) * r;
            if (p.Y > ct) t += (p.Y - ct) * r;
          }
          ml = std::max(ml, l), mr = std::max(mr, r_), mb = std::max(mb, b), mt = std::max(mt, t);
        }
        // Pulled piles hang on the cap and hog it: top steel for that.
        top_x = std::max(top_x, top_steel(HoggingMoment(*g, k, true, columns, weight, nullptr)));
        top_y = std::max(top_y, top_steel(HoggingMoment(*g, k, false, columns, weight, nullptr)));
      }
    } else {
      // A column off the base's centre leaves cantilevers of very unequal
      // length, the longest loaded by a pressure that leans towards the
      // column (its eccentric moment counted) or stays even (tie beams
      // taking it): each face turns what the contact pressure puts beyond
      // it, the statics of that cantilever, not the peak over its length.
      // A pad taller than its depth: the worse of its levers' and its
      // weights' contacts, each contact with the weight that made it.
      for (const double w : FootingWeights(f, lx, ly, f.FootingHeight, units)) {
        for (const BaseContact& contact : RowContacts(f, k, lx, ly, f.FootingHeight, w)) {
          // Where the base lifts or barely presses, the pad and fill over that
          // part hang on the column: top steel for the hogging.
          if (contact.Holds) {
            top_x = std::max(top_x, top_steel(HoggingMoment(f, k, true, columns, w, &contact)));
            top_y = std::max(top_y, top_steel(HoggingMoment(f, k, false, columns, w, &contact)));
          }
          const BaseContact c = StandsOffCentre(f) ? contact : BaseContact{};
          if (c.Holds) {
            const ContactLoad left = ContactLoadWithin(c, -lx / 2, xl, -ly / 2, ly / 2);
            const ContactLoad right = ContactLoadWithin(c, xr, lx / 2, -ly / 2, ly / 2);
            const ContactLoad bottom = ContactLoadWithin(c, -lx / 2, lx / 2, -ly / 2, yb);
            const ContactLoad top = ContactLoadWithin(c, -lx / 2, lx / 2, yt, ly / 2);
            ml = std::max(ml, xl * left.Load - left.SumX);
            mr = std::max(mr, right.SumX - xr * right.Load);
            mb = std::max(mb, yb * bottom.Load - bottom.SumY);
            mt = std::max(mt, top.SumY - yt * top.Load);
          } else {
            const double p = PadPressure(f, k, units);
            ml = std::max(ml, CantileverMoment(p, xl + lx / 2, ly));
            mr = std::max(mr, CantileverMoment(p, lx / 2 - xr, ly));
            mb = std::max(mb, CantileverMoment(p, yb + ly / 2, lx));
            mt = std::max(mt, CantileverMoment(p, ly / 2 - yt, lx));
          }
        }
      }
    }
    f.MomentsX[k] = {0, 0, float(ml), float(mr), 0};
    f.MomentsY[k] = {0, 0, float(mb), float(mt), 0};
    double as_x = steel(std::max(ml, mr)), as_y = steel(std::max(mb, mt));
    if (design) {
      as_x = std::max(as_x, min_x);
      as_y = std::max(as_y, min_y);
    }
    area_x = std::max(area_x, as_x);
    area_y = std::max(area_y, as_y);
  }
  f.SteelAreaX = static_cast<float>(area_x);
  f.SteelAreaY = static_cast<float>(area_y);
  f.TopSteelAreaX = static_cast<float>(top_x);
  f.TopSteelAreaY = static_cast<float>(top_y);
  if (!design) return;
  // Bars along X lie side by side across Ly, those along Y across Lx.
  f.BarsX = BarChoicesFor(f, area_x, ly, units);
  // The top bars offered place half the bottom area, or the top steel the
  // pulled piles need where that is more.
  f.HalfBarChoicesX = BarChoicesFor(f, std::max(area_x / 2, top_x), ly, units);
  f.BarsY = BarChoicesFor(f, area_y, lx, units);
  f.HalfBarChoicesY = BarChoicesFor(f, std::max(area_y / 2, top_y), lx, units);
}

}  // namespace zeb
