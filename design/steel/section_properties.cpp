#include "design/steel/section_properties.h"

#include <algorithm>
#include <cmath>

#include "core/model.h"
#include "core/numbers.h"

namespace zeb {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Radius(double inertia, double area) { return area > 0 && inertia > 0 ? std::sqrt(inertia / area) : 0; }

// L / r, or 0 for a zero radius (a section without inertia has no
// slenderness; its zero area fails the strength test instead).
double Slenderness(double length, double radius) { return radius > 0 ? length / radius : 0; }

// 1 for a single profile, 2 for a pair: the section's own count when it is
// one of the two, else the count its shape code implies.
int ProfileCountOf(const KSection& s) {
  if (s.ProfileCount == 1 || s.ProfileCount == 2) return s.ProfileCount;
  switch (s.Shape) {
    case kShapeDoubleEqualAngle:
    case kShapeDoubleUnequalAngle:
    case kShapeDoubleChannel:
      return 2;
    default:
      return 1;
  }
}

void SetLamMax(KSection& s) { s.LAMMAX = s.LAMY < s.LAMX ? s.LAMX : s.LAMY; }

// LAMX, LAMBX, LAMY, LAMBY, LAMMAX, LAMBMAX from the radii and lengths.
void FillSlenderness(KSection& s) {
  const double R = s.SteelStrengthAt, E = s.SteelModulusAt;
  s.LAMX = static_cast<float>(Slenderness(s.EffectiveLengthX, s.RX));
  s.LAMBX = static_cast<float>(ReducedSlenderness(s.LAMX, R, E));
  s.LAMY = static_cast<float>(Slenderness(s.EffectiveLengthY, s.RY));
  s.LAMBY = static_cast<float>(ReducedSlenderness(s.LAMY, R, E));
  SetLamMax(s);
  s.LAMBMAX = static_cast<float>(ReducedSlenderness(s.LAMMAX, R, E));
}

struct Inertias {
  double A = 0, IX = 0, IY = 0;
};

// An I of plates, heights from the bottom fibre: bottom flange BFB x TFB,
// web B x hw, top flange BF x TF; each flange's parallel-axis term weighted
// by its own area.
Inertias PlateI(double B, double H, double BF, double TF, double BFB, double TFB) {
  const double hw = H - TF - TFB;
  const double aBot = BFB * TFB, aWeb = B * hw, aTop = BF * TF;
  Inertias r;
  r.A = aBot + aWeb + aTop;
  if (r.A <= 0) return r;
  const double yBot = TFB / 2, yWeb = TFB + hw / 2, yTop = H - TF / 2;
  const double yc = (aBot * yBot + aWeb * yWeb + aTop * yTop) / r.A;
  r.IX = BFB * TFB * TFB * TFB / 12 + B * hw * hw * hw / 12 + BF * TF * TF * TF / 12 + aBot * (yc - yBot) * (yc - yBot) +
         aWeb * (yc - yWeb) * (yc - yWeb) + aTop * (yTop - yc) * (yTop - yc);
  r.IY = TF * BF * BF * BF / 12 + hw * B * B * B / 12 + TFB * BFB * BFB * BFB / 12;
  return r;
}

Inertias T(double B, double H, double BF, double TF) {
  const double hw = H - TF;
  Inertias r;
  r.A = BF * TF + B * hw;
  if (r.A <= 0) return r;
  const double yc = (B * hw * hw / 2 + BF * TF * (hw + TF / 2)) / r.A;
  r.IX = B * hw * hw * hw / 12 + BF * TF * TF * TF / 12 + B * hw * (yc - hw / 2) * (yc - hw / 2) +
         BF * TF * (hw + TF / 2 - yc) * (hw + TF / 2 - yc);
  r.IY = TF * BF * BF * BF / 12 + hw * B * B * B / 12;
  return r;
}

// A tube of outer diameter D and wall t; a wall of 0, or of half the
// diameter and more, is a solid round.
Inertias Tube(double D, double t) {
  const double d = (t > 0 && 2 * t < D) ? D - 2 * t : 0;
  Inertias r;
  r.A = kPi * (D * D - d * d) / 4;
  r.IX = r.IY = kPi * (D * D * D * D - d * d * d * d) / 64;
  return r;
}

// A channel of web H x DTB and flanges BF x DTC; n of them. One channel's
// IY is about its own axis parallel to the web; a pair's is about the
// gusset between the webs set back to back `gap` apart (model units), each
// channel's own IY moved by gap / 2 plus its centroid's distance from the
// web's back (toes turned to the gusset would only lie farther from it).
Inertias Channel(int n, double H, double BF, double DTC, double DTB, double gap) {
  const double hi = H - 2 * DTC, bi = BF - DTB;
  Inertias r;
  r.A = n * (H * BF - hi * bi);
  r.IX = n * (BF * H * H * H / 12 - bi * hi * hi * hi / 12);
  r.IY = r.IX;
  if (r.A > 0) {
    const double a = r.A / n;
    const double web = H * DTB, flanges = 2 * DTC * bi, xFlange = DTB + bi / 2;
    const double xc = (web * DTB / 2 + flanges * xFlange) / a;
    const double own = H * DTB * DTB * DTB / 12 + web * (xc - DTB / 2) * (xc - DTB / 2) + 2 * DTC * bi * bi * bi / 12 +
                       flanges * (xFlange - xc) * (xFlange - xc);
    const double e = n == 1 ? 0 : gap / 2 + xc;
    r.IY = n * (own + a * e * e);
  }
  return r;
}

// The gap of a pair of profiles in model units (ProfileGap is in mm).
double ProfileGapOf(const KSection& s, int lengthUnit) {
  return s.ProfileGap * LengthUnitFactor(kLengthMm, lengthUnit);
}

bool InTable(int row, std::size_t size) { return row >= 1 && static_cast<std::size_t>(row) + 1 <= size; }

}  // namespace

double ReducedSlenderness(double lambda, double R, double E) {
  if (E == 0) return 0;
  return RaiseToPower(R / E, 0.5) * lambda;
}

void SectionProperties(KSection& s, const SteelContext& c) {
  const double f = LengthUnitFactor(kLengthCm, c.LengthUnit);
  const double f2 = f * f, f4 = f2 * f2;
  const int n = ProfileCountOf(s);
  double leastRadius = 0;  // single angles: the radius about the minor principal axis
  Inertias p;
  switch (s.Shape) {
    case kShapeRectangle:
      p = {double(s.Width) * s.Depth, double(s.Width) * s.Depth * s.Depth * s.Depth / 12,
           double(s.Depth) * s.Width * s.Width * s.Width / 12};
      break;
    case kShapeT:
      p = T(s.Width, s.Depth, s.TopFlangeWidth, s.TopFlangeThickness);
      break;
    case kShapeI:
    case kShapeNonPrismatic:
      p = PlateI(s.Width, s.Depth, s.TopFlangeWidth, s.TopFlangeThickness, s.BottomFlangeWidth,
                 s.BottomFlangeThickness);
      break;
    case kShapeBox:
      // The box as an I whose flanges span the outer width and whose two
      // webs are lumped into one; worked on values, so the section keeps
      // its own sizes and a second call sees the same box.
      p = PlateI(double(s.BoxWeb2) + s.BoxWeb, s.Depth, s.Width, s.TopFlangeThickness, s.Width,
                 s.BottomFlangeThickness);
      break;
    case kShapeRound:
      p = Tube(s.OuterDiameter, s.WallThickness);
      break;
    case kShapeRolledI: {
      if (!c.Tables || !InTable(s.TableRow, c.Tables->ISectionTable.size())) return;
      const ktdtIdh& r = c.Tables->ISectionTable[s.TableRow];
      p = {f2 * r.A, f4 * r.Jx, f4 * r.Jy};
      break;
    }
    case kShapeEqualAngle:
    case kShapeDoubleEqualAngle: {
      if (!c.Tables || !InTable(s.TableRow, c.Tables->EqualAngleTable.size())) return;
      const ktdtL& r = c.Tables->EqualAngleTable[s.TableRow];
      const double jGusset = r.Jx + r.A * (r.zo + 0.6) * (r.zo + 0.6);
      p = {n * f2 * r.A, n * f4 * r.Jx, n * f4 * jGusset};
      if (n == 1) leastRadius = f * r.ryo;
      break;
    }
    case kShapeUnequalAngle:
    case kShapeDoubleUnequalAngle: {
      if (!c.Tables || !InTable(s.TableRow, c.Tables->UnequalAngleTable.size())) return;
      const ktdtL1& r = c.Tables->UnequalAngleTable[s.TableRow];
      p = {n * f2 * r.AL, n * f4 * r.Jx, n * f4 * r.Jy};
      if (n == 1) leastRadius = f * r.iu;
      break;
    }
    case kShapeChannel:
    case kShapeDoubleChannel:
      p = Channel(n, s.Depth, s.TopFlangeWidth, s.FlangeThicknessC, s.WebThicknessC, ProfileGapOf(s, c.LengthUnit));
      break;
    default:  // general section: A and the inertias as given
      p = {s.Area, s.InertiaMajor, s.InertiaMinor};
      break;
  }
  s.Area = static_cast<float>(p.A);
  s.InertiaMajor = static_cast<float>(p.IX);
  s.InertiaMinor = static_cast<float>(p.IY);
  s.RX = static_cast<float>(leastRadius > 0 ? leastRadius : Radius(p.IX, p.A));
  s.RY = static_cast<float>(leastRadius > 0 ? leastRadius : Radius(p.IY, p.A));
  s.LAMX = static_cast<float>(Slenderness(s.EffectiveLengthX, s.RX));
  s.LAMY = static_cast<float>(Slenderness(s.EffectiveLengthY, s.RY));
  SetLamMax(s);
}

void RectangleProperties(KSection& s) {
  const double B = s.Width, H = s.Depth;
  s.Area = static_cast<float>(B * H);
  s.InertiaMajor = static_cast<float>(B * H * H * H / 12);
  s.InertiaMinor = static_cast<float>(H * B * B * B / 12);
  s.RX = static_cast<float>(Radius(s.InertiaMajor, s.Area));
  s.RY = static_cast<float>(Radius(s.InertiaMinor, s.Area));
  s.LAMX = static_cast<float>(Slenderness(s.EffectiveLengthX, s.RX));
  s.LAMY = static_cast<float>(Slenderness(s.EffectiveLengthY, s.RY));
  SetLamMax(s);
}

namespace {

// The plate quantities of an I of two equal flanges BF x DTC and a web
// HW x DTB.
void IPlates(KSection& s) {
  const double H = s.Depth, BF = s.TopFlangeWidth, DTC = s.FlangeThicknessC, DTB = s.WebThicknessC;
  s.HF = static_cast<float>(H - DTC);
  s.HW = static_cast<float>(H - 2 * DTC);
  s.ZF = static_cast<float>((H - DTC) / 2);
  s.B0 = static_cast<float>((BF - DTB) / 2);
  s.AF = static_cast<float>(DTC * BF);
  s.AW = static_cast<float>(DTB * (H - 2 * DTC));
  s.AFL = 2 * s.AF;
  s.AWEB = s.AW;
}

}  // namespace

void WeldedIProperties(KSection& s) {
  IPlates(s);
  const double H = s.Depth, BF = s.TopFlangeWidth, DTC = s.FlangeThicknessC, DTB = s.WebThicknessC;
  const double HW = H - 2 * DTC, ZF = (H - DTC) / 2, AF = DTC * BF;
  const double A = 2 * AF + DTB * HW;
  const double IX = HW * HW * HW * DTB / 12 + 2 * (DTC * DTC * DTC * BF / 12 + ZF * ZF * AF);
  const double IY = DTB * DTB * DTB * HW / 12 + 2 * BF * BF * BF * DTC / 12;
  s.Area = static_cast<float>(A);
  s.InertiaMajor = static_cast<float>(IX);
  s.InertiaMinor = static_cast<float>(IY);
  s.RX = static_cast<float>(Radius(IX, A));
  s.RY = static_cast<float>(Radius(IY, A));
  s.WX = static_cast<float>(H != 0 ? 2 * IX / H : 0);
  s.WY = static_cast<float>(BF != 0 ? 2 * IY / BF : 0);
  s.SX = static_cast<float>(DTB * HW * HW / 8 + BF * DTC * ZF);
  FillSlenderness(s);
}

bool RolledIProperties(KSection& s, const SteelContext& c) {
  if (!c.Tables || !InTable(s.TableRow, c.Tables->ISectionTable.size())) return false;
  const ktdtIdh& r = c.Tables->ISectionTable[s.TableRow];
  const double fmm = LengthUnitFactor(kLengthMm, c.LengthUnit);
  s.Depth = static_cast<float>(r.h * fmm);
  s.TopFlangeWidth = static_cast<float>(r.b * fmm);
  s.FlangeThicknessC = static_cast<float>(r.t * fmm);
  s.WebThicknessC = static_cast<float>(r.d * fmm);
  IPlates(s);
  const double f = LengthUnitFactor(kLengthCm, c.LengthUnit);
  s.Area = static_cast<float>(f * f * r.A);
  s.InertiaMajor = static_cast<float>(f * f * f * f * r.Jx);
  s.InertiaMinor = static_cast<float>(f * f * f * f * r.Jy);
  s.RX = static_cast<float>(f * r.ix);
  s.RY = static_cast<float>(f * r.iy);
  s.WX = static_cast<float>(f * f * f * r.Wx);
  s.WY = static_cast<float>(f * f * f * r.Wy);
  s.SX = static_cast<float>(f * f * f * r.Sx);
  FillSlenderness(s);
  return true;
}

bool EqualAngleProperties(KSection& s, const SteelContext& c) {
  if (!c.Tables || !InTable(s.TableRow, c.Tables->EqualAngleTable.size())) return false;
  const ktdtL& r = c.Tables->EqualAngleTable[s.TableRow];
  const int n = ProfileCountOf(s);
  const double f = LengthUnitFactor(kLengthCm, c.LengthUnit);
  const double leg = r.B / 10, d = r.d / 10;  // cm
  s.Area = static_cast<float>(n * f * f * r.A);
  s.InertiaMajor = static_cast<float>(n * f * f * f * f * r.Jx);
  // Section modulus and static moment about x: the far fibre is the tip of
  // the upright leg, and above the centroid lies only that leg.
  s.WX = static_cast<float>(leg > r.zo ? n * f * f * f * r.Jx / (leg - r.zo) : 0);
  s.SX = static_cast<float>(n * f * f * f * d * (leg - r.zo) * (leg - r.zo) / 2);
  if (n == 1) {
    // A single angle buckles about its minor principal axis.
    s.RX = s.RY = static_cast<float>(f * r.ryo);
  } else {
    const double e = s.ProfileGap * 0.5 / 10 + r.zo;  // centroid from the gusset's mid-plane, cm
    s.RX = static_cast<float>(f * r.rx);
    s.RY = static_cast<float>(f * std::sqrt(r.ryo * r.ryo + e * e));
  }
  s.InertiaMinor = s.Area * s.RY * s.RY;
  FillSlenderness(s);
  return true;
}

bool UnequalAngleProperties(KSection& s, const SteelContext& c) {
  if (!c.Tables || !InTable(s.TableRow, c.Tables->UnequalAngleTable.size())) return false;
  const ktdtL1& r = c.Tables->UnequalAngleTable[s.TableRow];
  const int n = ProfileCountOf(s);
  const double f = LengthUnitFactor(kLengthCm, c.LengthUnit);
  const double leg = r.H / 10, d = r.d / 10;  // the long leg, cm
  s.Area = static_cast<float>(n * f * f * r.AL);
  s.InertiaMajor = static_cast<float>(n * f * f * f * f * r.Jx);
  s.WX = static_cast<float>(n * f * f * f * r.Wx);
  s.SX = static_cast<float>(n * f * f * f * d * (leg - r.yo) * (leg - r.yo) / 2);
  if (n == 1) {
    s.RX = s.RY = static_cast<float>(f * r.iu);
  } else {
    // Long legs back to back on the gusset: each angle's own radius about
    // its axis parallel to the gusset, moved to the gusset's mid-plane.
    const double e = s.ProfileGap * 0.5 / 10 + r.xo;
    s.RX = static_cast<float>(f * r.ix);
    s.RY = static_cast<float>(f * std::sqrt(r.iy * r.iy + e * e));
  }
  s.InertiaMinor = s.Area * s.RY * s.RY;
  FillSlenderness(s);
  return true;
}

namespace {

// Inertia about the centroid, and the centroid's distance to the farther
// face, of a solid of width `outer` and depth `depth` less a void of width
// `inner` whose near face lies `near` from the solid's first face. With
// equal plates the void is centred and this is (b h³ − bi hi³)/12 with the
// face at h/2; with unequal ones the centroid moves towards the thicker
// plate, and taking it at mid-depth overstated both the inertia and the
// section modulus (the bending stress came out low).
struct BoxAxis {
  double I = 0, farthest = 0;
};

BoxAxis BoxAboutCentroid(double outer, double depth, double inner, double innerDepth, double near) {
  const double A = outer * depth - inner * innerDepth;
  if (A <= 0) return {};
  const double c = (outer * depth * depth / 2 - inner * innerDepth * (near + innerDepth / 2)) / A;
  const double dOuter = depth / 2 - c, dInner = near + innerDepth / 2 - c;
  const double I = outer * depth * depth * depth / 12 + outer * depth * dOuter * dOuter -
                   (inner * innerDepth * innerDepth * innerDepth / 12 + inner * innerDepth * dInner * dInner);
  return {I, std::max(c, depth - c)};
}

}  // namespace

void BoxProperties(KSection& s) {
  const double B = s.Width, H = s.Depth;
  const double bi = B - s.BoxWeb2 - s.BoxWeb, hi = H - s.TopFlangeThickness - s.BottomFlangeThickness;
  const double A = B * H - bi * hi;
  // Bending about X across the depth (bottom flange first), about Y across
  // the width (either web first: the mirror gives the same values).
  const BoxAxis x = BoxAboutCentroid(B, H, bi, hi, s.BottomFlangeThickness);
  const BoxAxis y = BoxAboutCentroid(H, B, hi, bi, s.BoxWeb2);
  s.Area = static_cast<float>(A);
  s.InertiaMajor = static_cast<float>(x.I);
  s.InertiaMinor = static_cast<float>(y.I);
  s.RX = static_cast<float>(Radius(x.I, A));
  s.RY = static_cast<float>(Radius(y.I, A));
  s.WX = static_cast<float>(x.farthest != 0 ? x.I / x.farthest : 0);
  s.WY = static_cast<float>(y.farthest != 0 ? y.I / y.farthest : 0);
  FillSlenderness(s);
}

void ChannelProperties(KSection& s, const SteelContext& c) {
  const int n = ProfileCountOf(s);
  const Inertias p =
      Channel(n, s.Depth, s.TopFlangeWidth, s.FlangeThicknessC, s.WebThicknessC, ProfileGapOf(s, c.LengthUnit));
  s.Area = static_cast<float>(p.A);
  s.InertiaMajor = static_cast<float>(p.IX);
  s.InertiaMinor = static_cast<float>(p.IY);
  // One channel or a pair buckles about its weaker axis as angles do; a
  // pair about the gusset's axis at its gap.
  s.RX = static_cast<float>(Radius(p.IX, p.A));
  s.RY = static_cast<float>(Radius(p.IY, p.A));
  FillSlenderness(s);
}

void GeneralSectionProperties(KSection& s) {
  if (s.Area == 0) return;
  // A given section buckles about its weaker axis as any other: both radii
  // (0 for an inertia not given, which the axial check refuses in
  // compression).
  s.RX = static_cast<float>(Radius(s.InertiaMajor, s.Area));
  s.RY = static_cast<float>(Radius(s.InertiaMinor, s.Area));
  FillSlenderness(s);
}

bool HasUnequalFlanges(const KSection& s) {
  if (s.Shape == kShapeI)
    return s.TopFlangeWidth != s.BottomFlangeWidth || s.TopFlangeThickness != s.BottomFlangeThickness;
  if (s.Shape != kShapeNonPrismatic) return false;
  // A built-up I typed with one flange (the calculators) has two alike.
  if (s.BottomFlangeWidth == 0 && s.BottomFlangeThickness == 0) return false;
  return s.BottomFlangeWidth != s.TopFlangeWidth || s.BottomFlangeThickness != s.FlangeThicknessC;
}

bool IsWeldedISection(const KSection& s) {
  return (s.Shape == kShapeNonPrismatic || s.Shape == kShapeI) && !HasUnequalFlanges(s);
}

}  // namespace zeb
