#include "foundation/single_footing.h"

#include <algorithm>
#include <cmath>

#include "core/notice.h"

namespace zeb {

namespace {

constexpr double kStep = 0.2;  // settlement sub-layer, m

// The calculator's layers as a soil profile of the foundation design, so
// that the footing shares its routines.
Kmkcl ProfileOf(const KMongCoc& calc) {
  Kmkcl soil;
  soil.Layers.resize(calc.Layers.size());
  for (int i = 1; i <= calc.LayerCount(); ++i) {
    const CalcSoilLayer& c = calc.Layers[i];
    KSoilLayer& l = soil.Layers[i];
    l.Thickness = c.Thickness;
    l.UnitWeight = c.UnitWeight;
    l.FrictionAngle = c.FrictionAngle;
    l.Cohesion = c.Cohesion;
    l.Modulus = c.Modulus;
  }
  return soil;
}

const CalcSoilLayer* BaseLayer(const KMongCoc& calc) {
  if (calc.HeadLayer < 1 || calc.HeadLayer > calc.LayerCount()) return nullptr;
  return &calc.Layers[calc.HeadLayer];
}

bool SizePasses(const KMongCoc& calc) {
  for (int i = 1; i <= calc.LoadCount(); ++i) {
    const FootingCaseResult& r = calc.Cases[i];
    if (!(1.2 * calc.R >= r.Pmax && r.Pavg <= calc.Rgh && r.Pmin >= 0)) return false;
  }
  return true;
}

bool PunchingPasses(const KMongCoc& calc) {
  const double h = calc.h;
  const double area = double(calc.Bx) * calc.By;
  for (int i = 1; i <= calc.LoadCount(); ++i) {
    const double nz = calc.DesignLoads[i].Nz;
    // The soil inside the pyramid's base pushes back with what the row puts
    // on the base, never more than R.
    const double p = area > 0 ? std::min<double>(calc.R, nz / area) : 0.0;
    if (!(nz - (calc.bc + 2 * h) * (calc.hc + 2 * h) * p <= calc.Pct)) return false;
  }
  return true;
}

// Tells every case that lifts the footing at its present size.
void TellLifts(const KMongCoc& calc) {
  for (int i = 1; i <= calc.LoadCount(); ++i) {
    const FootingLift lift = FootingLiftOf(calc, i);
    if (lift != FootingLift::None) ShowNotice(FootingLiftText(i, lift));
  }
}

}  // namespace

void FootingPressures(KMongCoc& calc) {
  const double bx = calc.Bx, by = calc.By;
  calc.A = static_cast<float>(bx * by);
  calc.Wx = static_cast<float>(bx * bx * by / 6);
  calc.Wy = static_cast<float>(by * by * bx / 6);
  calc.SigmaBt0 = 2 * calc.Df;
  calc.HeadLayer = BearingLayer(ProfileOf(calc), calc.Df);
  double sigma = 0, top = 0;
  for (int i = 1; i < calc.HeadLayer; ++i) {
    sigma += double(calc.Layers[i].UnitWeight) * calc.Layers[i].Thickness;
    top += calc.Layers[i].Thickness;
  }
  if (const CalcSoilLayer* base = BaseLayer(calc)) sigma += base->UnitWeight * (calc.Df - top);
  calc.SigmaBt = static_cast<float>(sigma);

  calc.NormativeLoads.assign(calc.DesignLoads.size(), FootingLoad{});
  calc.Cases.resize(calc.DesignLoads.size());
  for (int i = 1; i <= calc.LoadCount(); ++i) {
    const FootingLoad& d = calc.DesignLoads[i];
    FootingLoad& n = calc.NormativeLoads[i];
    n = {d.Mx / d.nc, d.My / d.nc, d.Qx / d.nc, d.Qy / d.nc, d.Nz / d.nc, d.nc};
    const double centre = n.Nz / calc.A;
    // The worst corner takes each bending term in size, whatever its sign.
    const double bending = std::fabs(double(n.Qx) * calc.h + n.My) / calc.Wx +
                           std::fabs(double(n.Qy) * calc.h + n.Mx) / calc.Wy;
    FootingCaseResult& r = calc.Cases[i];
    r.Pmax = static_cast<float>(centre + bending);
    r.Pmin = static_cast<float>(centre - bending);
    r.Pavg = (r.Pmax + r.Pmin) / 2;
  }
}

void FootingSoilResistance(KMongCoc& calc) {
  const CalcSoilLayer* l = BaseLayer(calc);
  calc.R = l ? static_cast<float>(StandardResistance(l->FrictionAngle, l->UnitWeight, l->Cohesion,
                                                     std::min(calc.Bx, calc.By), calc.Df))
             : 0;
}

TerzaghiFactorSet FootingTerzaghiFactors(double phi) { return TerzaghiFactors(phi); }

void FootingBearingPressure(KMongCoc& calc) {
  const CalcSoilLayer* l = BaseLayer(calc);
  calc.Rgh = l ? static_cast<float>(TerzaghiPressure(l->FrictionAngle, l->UnitWeight, l->Cohesion, calc.Bx, calc.Df))
               : 0;
}

FootingLift FootingLiftOf(const KMongCoc& calc, int i) {
  const FootingLoad& n = calc.NormativeLoads[i];
  if (!(n.Nz > 0)) return FootingLift::Uplift;
  const double ex = std::fabs(double(n.Qx) * calc.h + n.My) / n.Nz;
  const double ey = std::fabs(double(n.Qy) * calc.h + n.Mx) / n.Nz;
  if (ex > calc.Bx / 2.0 || ey > calc.By / 2.0) return FootingLift::Overturns;
  if (calc.Cases[i].Pmin < 0) return FootingLift::CornerLifts;
  return FootingLift::None;
}

std::string FootingLiftText(int i, FootingLift lift) {
  const std::string row = "Phương án tải " + std::to_string(i) + ": ";
  switch (lift) {
    case FootingLift::Uplift:
      return row + "lực dọc không nén móng (N ≤ 0), móng bị nhổ: không thiết kế được móng.";
    case FootingLift::Overturns:
      return row + "hợp lực nằm ngoài đáy móng, móng bị lật: móng không đạt.";
    case FootingLift::CornerLifts:
      return row + "góc móng bị nhấc lên (Pmin < 0): đáy móng không chịu kéo nên áp lực lớn nhất lớn hơn Pmax " +
             "tính theo phân bố tuyến tính, móng không đạt.";
    case FootingLift::None:
      break;
  }
  return {};
}

void PunchingResistance(KMongCoc& calc) {
  calc.Pct = static_cast<float>(2 * (double(calc.bc) + calc.hc + calc.h) * calc.h * calc.Rk);
}

double FootingCentreStressFactor(double bx, double by, double z) { return CentreStressFactor(1, bx, by, z); }

void FootingSettlement(KMongCoc& calc) {
  calc.Cases.resize(calc.DesignLoads.size());
  calc.SettlementPoints.assign(calc.Layers.size(), {});
  calc.LastSettlementLayer = 0;
  const Kmkcl soil = ProfileOf(calc);
  for (int i = 1; i <= calc.LoadCount(); ++i) {
    FootingCaseResult& r = calc.Cases[i];
    const SettlementSum sum =
        SumSettlement(soil, calc.Df, r.Pavg - calc.SigmaBt, calc.Bx, calc.By, calc.SigmaBt0, kStep);
    r.Settlement = static_cast<float>(sum.Settlement);
    r.ActiveDepth = calc.Df;
    if (sum.SubLayers.empty()) continue;
    // The points shown are those of the last case that settles.
    calc.SettlementPoints.assign(calc.Layers.size(), {});
    for (const SettlementSubLayer& s : sum.SubLayers) {
      calc.SettlementPoints[s.Layer].push_back(
          {static_cast<float>(s.Overburden), static_cast<float>(s.Added), static_cast<float>(s.Depth)});
    }
    calc.LastSettlementLayer = static_cast<int>(sum.SubLayers.back().Layer);
    r.ActiveDepth = static_cast<float>(calc.Df + sum.SubLayers.back().Depth);
  }
  calc.MaxSettlement = calc.MinSettlement = calc.LoadCount() > 0 ? calc.Cases[1].Settlement : 0;
  for (int i = 1; i <= calc.LoadCount(); ++i) {
    calc.MaxSettlement = std::max(calc.MaxSettlement, calc.Cases[i].Settlement);
    calc.MinSettlement = std::min(calc.MinSettlement, calc.Cases[i].Settlement);
  }
}

void RunFooting(KMongCoc& calc) {
  calc.SizeFailed = false;
  if (calc.LayerCount() < 1) {
    ShowNotice(kFootingWithoutSoil);
    calc.R = calc.Rgh = 0;
    calc.MaxSettlement = calc.MinSettlement = 0;
    if (calc.DesignFlag == 1) {
      calc.Cases.assign(calc.DesignLoads.size(), FootingCaseResult{});
      return;
    }
    FootingPressures(calc);
    TellLifts(calc);
    for (FootingCaseResult& r : calc.Cases) r.Settlement = r.ActiveDepth = 0;
    return;
  }
  auto check = [&calc] {
    FootingPressures(calc);
    FootingBearingPressure(calc);
    FootingSoilResistance(calc);
  };
  if (calc.DesignFlag == 1) {
    // A case that pulls the footing out of the ground has no size.
    for (int i = 1; i <= calc.LoadCount(); ++i) {
      const FootingLoad& d = calc.DesignLoads[i];
      if (d.Nz / d.nc > 0) continue;
      ShowNotice(FootingLiftText(i, FootingLift::Uplift));
      calc.SizeFailed = true;
      calc.Cases.assign(calc.DesignLoads.size(), FootingCaseResult{});
      calc.MaxSettlement = calc.MinSettlement = 0;
      return;
    }
    // The height is the lever of the shears: a height raised after the
    // sizing sizes the footing again with it as the lever, until the size
    // and the height pass together (the height never falls, so this ends).
    const float given = calc.h;
    calc.Bx = 0.25f;
    for (bool done = false; !done;) {
      for (;;) {
        calc.By = calc.Ratio * calc.Bx;
        check();
        if (SizePasses(calc)) break;
        if (calc.Bx + 0.05 > kMaxFootingWidth) {
          calc.SizeFailed = true;
          break;
        }
        calc.Bx += 0.05f;
      }
      const float lever = calc.h;
      calc.h = std::max(lever, given == 0 ? 0.3f * calc.Bx : given);
      for (;;) {
        PunchingResistance(calc);
        if (PunchingPasses(calc)) break;
        if (calc.h + 0.01 > kMaxFootingHeight) {
          calc.SizeFailed = true;
          break;
        }
        calc.h += 0.01f;
      }
      if (calc.SizeFailed || calc.h == lever) break;
      check();
      done = SizePasses(calc);
    }
    // The bars lie where a footing of the model has them by default, CoverA1
    // above the bottom face: their lever is 0.9 h0.
    const double h0 = double(calc.h) - KMong{}.CoverA1;
    const double ra = 0.9 * h0 * calc.Ra;
    // The cantilevers bend under the largest pressure a design row puts on
    // the base (the worst corner), never less than R.
    double p = calc.R;
    for (int i = 1; i <= calc.LoadCount(); ++i)
      p = std::max(p, double(calc.Cases[i].Pmax) * calc.DesignLoads[i].nc);
    auto steel = [&](double across, double cantilever) {
      return h0 > 0 && ra > 0 ? static_cast<float>(p * across * cantilever * cantilever * 0.125 / ra) : 0.0f;
    };
    calc.Fx = steel(calc.By, calc.Bx - calc.bc);
    calc.Fy = steel(calc.Bx, calc.By - calc.hc);
  } else {
    check();
    TellLifts(calc);
  }
  FootingSettlement(calc);
}

}  // namespace zeb
