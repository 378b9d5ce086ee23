#pragma once

// Steel I beams under TCVN 5575-91, checked or (in the calculator) designed:
// strength, overall (lateral-torsional) stability by phi_b, and the local
// stability of the flange and the web. Built-up I (shape 5: two equal
// flanges BF x DTC, web (H - 2 DTC) x DTB) and rolled I (shape 6, a row of
// the I-section table).
//   sigma = M / WX <= R GM;   tau = Q SX / (IX DTB) <= RC GM;
//   reduced stress at the web edge sqrt(sigma1^2 + 3 tau1^2) <= 1.15 R GM,
//   sigma1 = |N| / A + sigma HW / H (the axial force stresses the edge too);
//   N / A + sigma <= R GM;    MS / (WX phi_b) <= 0.95 R.
// Units: the section's own consistent units (T and m in the calculators).
// The result flags are only ever cleared here: the caller sets them to 1.

#include <string>

#include "design/steel/section_properties.h"

namespace zeb {

// Modes of the design-or-check routines.
enum SteelProblem : int { kSteelDesign = 1, kSteelCheck = 2 };

// The four strength tests; sets SIGMA (|N| / A + M / WX + |MY| / WY: the
// pull's and both moments' stress at a flange tip, held to GM R), TAU, TAUMAX
// and SIGMAX (the larger of SIGMA and the reduced stress at the web edge).
// The shear at the web
// edge takes the static moment of one flange about the neutral axis,
// BF DTC ZF.
bool CheckIBeamStrength(KSection& s);

// Overall stability: L0 := LY; alpha, psi, phi_1 and phi_b (at most 1);
// MS / (phi_b WX) + |MSY| / WY <= 0.95 R. A phi_b not above 0 fails.
bool CheckIBeamStability(KSection& s);
// |moment| / WY, or 0 without a moment.
double MinorAxisStress(const KSection& s, double moment);

// Flange outstand and web limits, web buckling; sets OKFLANGE, OKWEB and MU.
bool CheckIBeamLocalStability(KSection& s);

// Why an I member cannot be checked without dividing by zero, or "" when it
// can: an out-of-plane length LY of 0, a web height H - 2 DTC not above 0,
// a flange width, flange or web thickness of 0, and for a column (column
// true) an in-plane length LX or an axial force N of 0.
std::string IMemberRefusal(const KSection& s, bool column);
// Shows IMemberRefusal's notice and clears every flag of the section (no
// check judged it); true when the section was refused.
bool RefuseIMember(KSection& s, bool column);

// Built-up and rolled beams. M, Q, N and MS are first taken as their
// magnitudes. Design (kSteelDesign): welded, from the current sizes, each
// step grows H by 0.1 % and sets BF, DTC, DTB in the context's proportions,
// at most count steps; rolled, from row 1 up, at most count rows. The search
// stops at the first section passing strength, stability and local
// stability; FOUND := 0 when none did. Check (kSteelCheck): PASS := 0 when a
// check fails; H = 0 (welded) or ROW outside 1..23 (rolled) fails without
// computing. After a computation OKSTRENGTH, OKSTABILITY and OKLOCAL are
// cleared by the checks that failed. A section IMemberRefusal refuses gets
// that notice and fails (every flag cleared) without computing. False when
// nothing was computed.
bool DesignCheckWeldedIBeam(int count, int mode, KSection& s, const SteelContext& c);
bool DesignCheckRolledIBeam(int count, int mode, KSection& s, const SteelContext& c);
// The routine of the section's shape (5 welded and the plate I the welded
// routine computes, IsWeldedISection; 6 rolled); other shapes:
// nothing, false. An I of plates whose flanges differ (HasUnequalFlanges)
// is refused with kUnequalFlangesText: its flags cleared, false.
bool DesignCheckIBeam(int count, int mode, KSection& s, const SteelContext& c);
inline constexpr const char* kUnequalFlangesText =
    "Không kiểm tra được cấu kiện: tiết diện chữ I có hai bản cánh không bằng nhau, các quy tắc kiểm tra chỉ dùng "
    "cho tiết diện chữ I có hai bản cánh bằng nhau.";
// Shows kUnequalFlangesText and clears every flag when the section is an I
// of unequal flanges; true then.
bool RefuseUnequalFlanges(KSection& s);

// ---- shared with the column routines ----

// phi_b of the overall stability: alpha = 8 (L0 DTC / (BF HF))^2 (1 + DTB^3
// ZF / (DTC^3 BF)) with the given depth in place of HF, psi by alpha (the
// second formula from 40 on), phi_1 = psi (IY/IX) (H/L0)^2 (E/R), phi_b =
// phi_1 up to 0.85, else 0.68 + 0.21 phi_1 and at most 1.
double PhiB(const KSection& s, double L0, double depth);
// psi by alpha: 2.25 + 0.07 alpha below 40, else 3.6 + 0.04 alpha - 3.5e-5
// alpha^2 where that is the smaller (from about 43 on), with alpha taken as
// at most kPsiAlphaLimit (the end of the formula's range: psi 14 there).
// Continuous, and psi / alpha falls, so phi_b falls with the length.
inline constexpr double kPsiAlphaLimit = 400;
double StabilityPsi(double alpha);
// phi_b from phi_1: phi_1 up to 0.85, else 0.68 + 0.21 phi_1, at most 1.
double PhiBFromPhi1(double phi1);
// c_cr of the web by delta = 0.8 (BF/HW) (DTC/DTB)^3, in steps.
double WebCriticalFactor(double delta);

// Clears OKSTRENGTH, OKSTABILITY and OKLOCAL by the checks that failed.
struct IChecks {
  bool strength = false, stability = false, local = false;
  bool All() const { return strength && stability && local; }
};
void ClearFailedFlags(KSection& s, const IChecks& k);

// Magnitudes of the forces a design or check works with.
void TakeForceMagnitudes(KSection& s);

// The welded design loop shared by beams and columns: evaluate runs the
// properties and checks of one step.
template <class Evaluate>
IChecks GrowWeldedI(int count, KSection& s, const SteelContext& c, Evaluate evaluate) {
  IChecks k;
  for (int step = 1; step <= count; ++step) {
    if (step > 1) {
      s.Depth += 0.001f * s.Depth;
      s.TopFlangeWidth = c.IProportionBF * s.Depth;
      s.FlangeThicknessC = c.IProportionTF * s.Depth;
      s.WebThicknessC = c.IProportionTW * s.Depth;
    }
    k = evaluate();
    if (k.All()) return k;
  }
  s.FOUND = 0;
  return k;
}

}  // namespace zeb
