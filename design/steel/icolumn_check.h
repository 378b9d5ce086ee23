#pragma once

// Steel I columns (eccentric compression) under TCVN 5575-91, checked or
// (in the calculator) designed: strength, stability in the plane of bending
// by phi_e, out of the plane by the coefficient c, and the local stability
// of flange and web. Built-up I (shape 5) and rolled I (shape 6).
//   N / A + M / WX <= R GM;  Q SX / (DTB IX) <= RC;
//   in plane:  N / (phi_e A) <= R GM, phi_e from lambda_bar_x and m1 = eta m;
//   out of plane: N / (c phi_y A) <= R GM.
// Units: the section's own consistent units (T and m in the calculators).
// The phi_e table: core's PhiETable layout (row 1 the m values, column 1 the
// lambda_bar values). Result flags are only cleared here.

#include "design/steel/ibeam_check.h"

namespace zeb {

// ECC = M/N, ECCREL m = ECC A / WX, ETA eta by r = AFL / AWEB and
// lambda_bar_x (the table of TCVN 5575-91 for I sections, linear between
// r = 0.25, 0.5 and 1.0), ECCRED m1 = eta m.
void ColumnEccentricityFactor(KSection& s);

// phi_e for reduced slenderness lambda_bar and reduced eccentricity m1,
// both clamped to the table's range, linear in m then in lambda_bar.
double LookUpPhiE(const PhiEArray& table, double lambdaBar, double m1);

bool CheckIColumnStrength(KSection& s);
// In-plane and out-of-plane stability; sets PHIE, SIGX, PHIY, PHI, SIGY and,
// for mx >= 10, L0 := LY.
bool CheckIColumnStability(KSection& s, const PhiEArray& table);
// The coefficient c of the out-of-plane check for the relative eccentricity
// mx = |MS| / N * A / WX (PHIY set before): up to 5 beta / (1 + alpha mx);
// from 10 on 1 / (1 + mx PHIY / phi_b) with L0 := LY; between, linear from
// c at 5 (alpha 0.675 there) to c at 10 (with the in-plane length LX), so
// c jumps at mx = 5 as the standard's table does. Sets PHI when beta needs it.
double OutOfPlaneFactor(KSection& s, double mx);
// Sets OKFLANGE and OKWEB.
bool CheckIColumnLocalStability(KSection& s);

// As the beam routines (ibeam_check.h): N, M, Q and MS taken as magnitudes;
// design grows a welded section or walks the rolled rows from ROW (row 1
// when ROW is 0) up, at most count; check clears PASS on a failure.
bool DesignCheckWeldedIColumn(int count, int mode, KSection& s, const SteelContext& c);
bool DesignCheckRolledIColumn(int count, int mode, KSection& s, const SteelContext& c);
bool DesignCheckIColumn(int count, int mode, KSection& s, const SteelContext& c);

}  // namespace zeb
