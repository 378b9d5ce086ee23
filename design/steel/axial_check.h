#pragma once

// Axially loaded steel members (truss members) under TCVN 5575-91: strength
// of the net section in tension, stability in compression with the buckling
// coefficient phi, the limiting slenderness, and the search of the angle
// tables for the first (lightest) profile that passes.
//   tension (N >= 0):     sigma = |N| / (A - AGY)      <= R * GM
//   compression (N < 0):  sigma = |N| / (A * phi)      <= R * GM
//   slenderness:          LAMMAX <= LDK (tension) or LDN (compression)
// Forces and stresses in the section's own consistent units (T and m in the
// calculators). The result flags (OKSTRENGTH, OKSLENDER, FOUND, PASS) are
// only ever cleared here: the caller sets them to 1 before a check.

#include "design/steel/section_properties.h"

namespace zeb {

// phi of TCVN 5575-91 for slenderness lambda: lambda_bar = lambda sqrt(R/E),
// k = 5.53 R/E;
//   0 <= lambda_bar <= 2.5:  1 - (0.073 - k) lambda_bar sqrt(lambda_bar)
//   2.5 < lambda_bar <= 4.5: 1.47 - 13 R/E - (0.371 - 27.3 R/E) lambda_bar
//                            + (0.0275 - k) lambda_bar^2, at most the
//                            first formula's value at 2.5
//   4.5 < lambda_bar <= 34:  332 / (lambda_bar^2 (51 - lambda_bar))
//   negative lambda_bar, or above 34: 0 (past 34 the last formula rises
//   again, so a longer member would get the larger phi; 0 is refused).
inline constexpr double kBucklingLambdaBarLimit = 34;
double BucklingCoefficient(double lambda, double R, double E);

// Sets PHI (always), SIGMA and SIGMAX; true when R * GM >= sigma. A net area
// (tension) or an area times phi (compression) that is not above 0 is
// refused with a notice naming the quantity: false, stresses 0.
bool CheckAxialStrength(KSection& s);

// True when LAMMAX is within LDK (N >= 0) or LDN (N < 0).
bool CheckSlenderness(const KSection& s);
// The compression limit alone, for the I columns (whose N is a magnitude):
// LAMMAX within LDN. An LDN of 0 passes no slenderness, as CheckSlenderness
// reads it: the standard gives every pressed member a limit, and the design
// data and the I-section calculator take 0 as typed.
bool WithinCompressionSlenderness(const KSection& s);

// The check of one station of an axial member by its shape code: reloads
// the phi_e table (kTableLoad), computes the properties of the section's
// kind, then strength and slenderness, clearing OKSTRENGTH, OKSLENDER and
// PASS on failure. Angles go to DesignOrCheckAngleMember with `count`
// (0 check, above 0 search at most that many rows); a box is one profile.
// Codes without a check (1, 2, 13 to 19) change nothing. A general section
// (code 20) buckles about the smaller of its two radii; without both
// inertias it is told (kGeneralWithoutInertiaText): in compression refused
// (every flag cleared), in tension checked on its net section with the
// slenderness not passing. False when nothing was computed.
bool CheckAxialMember(int count, KSection& s, const SteelContext& c);
inline constexpr const char* kGeneralWithoutInertiaText =
    "Không kiểm tra được ổn định và độ mảnh: tiết diện chung không có đủ mô men quán tính Ix, Iy.";

// Angles (codes 7 to 10). count 0: checks row ROW (nothing at all when ROW
// lies outside the table). count > 0: ROW := 1 and the rows are tried in
// table order, at most count of them; the first passing row stays in ROW;
// when none passes FOUND := 0 and ROW is the last row tried. OKSTRENGTH and
// OKSLENDER then tell the last row computed; PASS is left alone in a search.
// False when nothing was computed.
bool DesignOrCheckAngleMember(int count, KSection& s, const SteelContext& c);

}  // namespace zeb
