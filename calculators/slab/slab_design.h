#pragma once

// The design of a post-tensioned flat slab of n equal spans by load
// balancing and the equivalent frame: balanced loads, tendon eccentricities,
// effective prestress after losses, number of tendons and equivalent column;
// seven runs of the frame; stresses at transfer and in service, added
// ordinary steel, flexural strength, punching shear, deflection of the end
// span and the tendon profile. Everything goes into the report "1.kq".
//
// Every check of a panel takes the strip of its width L2 across the frame:
// the tendons, the frame's slab section and loads, the stresses, the
// strength and the punching shear. Section stress for a force P (kg) and a
// moment M (kG·cm): S±(P, M) = P / A' ± 6 M / W', A' = (L2/10)(hs/10),
// W' = (L2/10)(hs/10)², reported and compared as S / 10000 (MPa),
// compression positive: a compression is held to its compression limit, a
// tension to its tension limit.

#include <filesystem>
#include <string>

#include "calculators/slab/slab_inputs.h"
#include "calculators/slab/slab_run.h"

namespace zeb {

inline constexpr const char* kSlabReportName = "1.kq";

// Quantities 1 to 25 of the design, in the units the report gives them
// (loads kg/m2, eccentricities and drapes mm, F kg/m, stresses MPa, Pe kg,
// inertias mm4, ceq mm).
struct SlabQuantities {
  double g = 0, DL = 0, TL = 0, wb = 0, e1 = 0, e2 = 0, sE = 0, sI = 0, F = 0, wbE = 0;
  double fpi = 0, Lt = 0, df = 0, fa0 = 0, da = 0, fa = 0, fe = 0, Pe = 0;
  int N = 0;
  double Ic = 0, Kc = 0, C = 0, Kt = 0, Kec = 0, Kc2 = 0, ceq = 0;
};

SlabQuantities ComputeSlabQuantities(const SlabInputs& in);

// The most tendons one strip is laid with: far beyond any slab, and well
// inside the count's int.
inline constexpr int kMaxTendonCount = 100000;

// Tendons for the force F·width of the strip: the whole part of
// F·width/Pe plus one (an exact quotient still adds one); kMaxTendonCount + 1
// when that is more than kMaxTendonCount, which the form refuses.
int TendonCount(double F, double width, double Pe);

// A 3 × 3 system for Gaussian elimination without scaling, rows and columns
// 1..3 (entry 0 unused). A zero pivot exchanges the row with the first
// lower row that has a non-zero entry in that column.
struct Linear3 {
  double A[4][4] = {};
  double b[4] = {};
  double x[4] = {};
};

// Solves A x = b in place (A and b are overwritten). False when the system is
// singular; x is then left as it was.
bool SolveLinear3(Linear3& s);

// The parabola y = a x² + b x + c through three points.
struct ProfileRange {
  double low = 0, high = 0;
};
struct Parabola {
  double a = 0, b = 0, c = 0;
  double At(double x) const { return a * x * x + b * x + c; }
  // Its lowest and highest y for x in from..to (the ends and the vertex).
  ProfileRange RangeOver(double from, double to) const;
};
Parabola FitParabola(double x1, double y1, double x2, double y2, double x3, double y3);

// The profile points of the end span and of an interior span (x along the
// span from its left support, y in m above the lowest level the cover
// allows the tendon's axis), for eccentricities in mm.
Parabola EndSpanProfile(double L1, double e1, double e2);
Parabola InteriorSpanProfile(double L1, double e1, double e2);

// The critical section of punching around a column, dv/2 beyond its faces
// (lengths in mm). b1 runs along the frame, b2 across it; cAB is the
// centroid's distance from the face that bounds the stress AB (the inner
// side of an edge column's section, either side of an interior one), cCD
// from the other (the slab's edge for an edge column); Jc the polar moment
// of the section's faces about the centroidal axis across the frame; γv the
// share of the moment the section takes by eccentric shear,
// 1 − 1/(1 + (2/3)·√(b1/b2)).
struct PunchingSection {
  double b1 = 0, b2 = 0, Ac = 0, cAB = 0, cCD = 0, Jc = 0, gammaV = 0;
};
// An edge column flush with the slab's edge across the frame: two legs
// b1 = c1 + dv/2 and a side b2 = c2 + dv.
PunchingSection EdgePunchingSection(double c1, double c2, double dv);
// An interior column: four sides, b1 = c1 + dv and b2 = c2 + dv.
PunchingSection InteriorPunchingSection(double c1, double c2, double dv);

// Whether the deflection dlt (mm) of a span L1 (m) is within L1/250 (strict).
bool DeflectionPasses(double dlt, double L1);

// The whole computation with the seven engine runs in `folder`; writes
// folder/1.kq through a temporary file renamed only when it is complete. An
// earlier report is removed first, so a computation that stops (a run that
// fails shows its message) leaves no report. False then.
bool TinhSanDUL(const SlabInputs& in, const std::filesystem::path& folder, const SlabEngine& engine);

}  // namespace zeb
