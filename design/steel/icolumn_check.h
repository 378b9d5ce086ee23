#pragma once

// Steel I columns (eccentric compression) under TCVN 5575-91, checked or
// (in the calculator) designed: strength, stability in the plane of bending
// by phi_e, out of the plane by the coefficient c, and the local stability
// of flange and web. Built-up I (shape 5) and rolled I (shape 6).
//   N / A + M / WX + MY / WY <= R GM;  Q SX / (DTB IX) <= RC;
//   in plane:  N / (phi_e A) <= R GM, phi_e from lambda_bar_x and m1 = eta m,
//              at most phi of lambda_x;
//   out of plane: N / (c phi_y A) <= R GM; bent about both axes also
//              N / (phi_exy A) <= R GM.
// Units: the section's own consistent units (T and m in the calculators).
// The phi_e table: core's PhiETable layout (row 1 the m values, column 1 the
// lambda_bar values). Result flags are only cleared here.

#include "design/steel/ibeam_check.h"

namespace zeb {

// ECC = M/N, ECCREL m = ECC A / WX, ETA eta by r = AFL / AWEB and
// lambda_bar_x (the table of TCVN 5575-91 for I sections, linear between
// r = 0.25, 0.5 and 1.0; for lambda_bar and m up to 5 1.45 - 0.05 m -
// 0.01 (5 - m) lambda_bar, 1.75 - 0.1 m - 0.02 (5 - m) lambda_bar and
// 1.90 - 0.1 m - 0.02 (6 - m) lambda_bar), ECCRED m1 = eta m.
void ColumnEccentricityFactor(KSection& s);

// eta of the plane of the minor axis, for a column bent about both axes:
// the largest of the I's three (the table holds none of its own for it, and
// the larger eta gives the smaller phi_e).
double MinorPlaneEta(double lambdaBarY, double my);

// phi_e for reduced slenderness lambda_bar and reduced eccentricity m1,
// both clamped to the table's range, linear in m then in lambda_bar.
double LookUpPhiE(const PhiEArray& table, double lambdaBar, double m1);

// N / A + M / WX + |MY| / WY <= R GM and the shear.
bool CheckIColumnStrength(KSection& s);
// In-plane and out-of-plane stability and the compression slenderness
// limit; sets PHIE, SIGX, PHIY, PHI, SIGY and, for mx above 5, L0 := LY. A
// phi_y or c not above 0 fails (SIGY 0). With a minor moment MSY also N /
// (phi_exy A) <= R GM, phi_exy = phi_ey (0.6 c^(1/3) + 0.4 c^(1/4)), phi_ey
// from the phi_e table at lambda_bar_y and eta my (MinorPlaneEta), my =
// |MSY| / N * A / WY, at most phi_y; SIGY the larger of the two stresses.
bool CheckIColumnStability(KSection& s, const PhiEArray& table);
// The coefficient c of the out-of-plane check for the relative eccentricity
// mx = |MS| / N * A / WX (PHIY set before): up to 5 beta / (1 + alpha mx)
// with alpha 0.7 up to 1, then 0.65 + 0.05 mx, whatever the in-plane length;
// from 10 on 1 / (1 + mx PHIY / phi_b) with L0 := LY; between, linear from c
// at 5 (alpha 0.9) to c at 10 of those two rules, and never above the band
// written from beta / 4.375 at 5 to a c10 with phi_b about LX and H - DTC.
// Then: at most its value at 5 past 5, at most c at 10 (the smaller of the
// two band ends) from 10 on, at most 5 c5 / mx between 1 and 5 (so that
// more axial force never lowers N / c where the rule's own stress would
// fall, above mx = sqrt(20)), and at most 1; continuous at 5 and 10. 0 when
// phi_b is not above 0 past 5. Sets PHI when beta needs it. A closed
// section (box, solid rectangle) takes alpha 0.6 up to 1 and 0.55 + 0.05 mx
// to 5, phi_b 1 from 10 on, and the same holds.
double OutOfPlaneFactor(KSection& s, double mx, bool closed = false);
// Sets OKFLANGE and OKWEB.
bool CheckIColumnLocalStability(KSection& s);

// As the beam routines (ibeam_check.h): N, M, Q and MS taken as magnitudes;
// design grows a welded section or walks the rolled rows from ROW (row 1
// when ROW is 0) up, at most count; check clears PASS on a failure.
bool DesignCheckWeldedIColumn(int count, int mode, KSection& s, const SteelContext& c);
bool DesignCheckRolledIColumn(int count, int mode, KSection& s, const SteelContext& c);
bool DesignCheckIColumn(int count, int mode, KSection& s, const SteelContext& c);

// Checks a beam pressed along its length (N below 0, a portal frame's
// rafter): as a column with its lengths and as a beam, since the web and
// flange limits of a beam in bending hold for it too; each verdict holds, so
// a small axial force never checks it more leniently than none. False when
// either check computed nothing.
bool CheckPressedIBeam(KSection& s, const SteelContext& c);

}  // namespace zeb
