#pragma once

// Storey wind loads under TCVN 2737-95: the zone tables, the factors of the
// static and the dynamic (pulsating) component, the grids of the wind form
// and the two computations with their report Gio.txt.
//
// Units: heights and widths in m, the standard pressure Wo in daN/m2,
// frequencies in Hz, storey masses in t, stiffnesses in kN·m2, results in kN
// (line loads in kN/m). Grids are GridCells: row 0 headers, rows 1..N.
//   static:  q(z) = k(z)·γ·Wo, k(z) = 1.844·(z/zg)^(2m)
//   dynamic: Wp_ji = M_j·ξ_i·ψ_i·y_ji·γ, ψ_i = Σ y_ji·ζ_j·P_j·ν_i / Σ y_ji²·M_j

#include <filesystem>
#include <string>
#include <vector>

#include "calculators/loads/load_grid.h"

namespace zeb {

inline constexpr const char* kWindReportFile = "Gio.txt";

// Zone codes of the form: 1..5 for I..V, 6 "Khác" (typed by the user).
inline constexpr int kWindZoneOther = 6;
// Structure kinds of the dynamic factor and of the limit frequency.
enum WindStructureKind : int { kWindConcrete = 1, kWindSteel = 2 };

// Wo in daN/m2 of zone 1..5 with sub-zone 1 (A) or anything else (B, none);
// 0 for a zone outside 1..5.
double StandardWindPressure(int zone, int subZone);

// The limit frequency fL of zone 1..5 as the form shows it ("1.3"); empty
// for any other zone (the edit keeps its text then).
std::string LimitFrequencyText(int zone, int kind);

// k(z) of terrain 1 A, 2 B, 3 C; below 3 m the factor keeps its 3 m value
// (a negative foot level or a low first storey gets no smaller pressure).
double PressureHeightFactor(int terrain, double z);

// ζ(z) = a·(z/10)^(−m) of terrain 1 A, 2 B, 3 C; z ≤ 0.2 m taken as 0.2 m.
double PulsationFactor(int terrain, double z);

// ν1 by bilinear interpolation in the table of χ (m) and ρ (m); values
// outside the table take its edge.
double CorrelationFactor(double chi, double rho);

// ξ from the curve of the structure kind (1 concrete, 2 steel) at ε,
// linear between the 21 points ε = 0..0.2; outside, the end points.
double DynamicFactor(int kind, double epsilon);

// The three modes of a cantilever of uniform mass: frequencies
// f_i = sqrt(EJ/m)·β_i²/(2π·H²) with H the sum of the storey heights,
// and ordinates y_ji = σ'_i·(ch β_i x − cos β_i x) − (sh β_i x − sin β_i x)
// at x = (h_1 + … + h_j)/H. EJ in kN·m2 and m the mass per length in t/m:
// kN·m2 / (t/m) is m4/s2, so no factor of g enters (a weight per length in
// kN/m would need one). Tables 1-based: f[i], y[j][i].
struct CantileverConstants {
  double beta[3];
  double sigma[3];
};
// One set of constants for one beam: the wind and the earthquake calculators
// take the same modes of the same building. β_i are the first three roots of
// cos β·ch β = −1 and σ'_i = (sh β_i + sin β_i)/(ch β_i + cos β_i), both to
// full double precision: ch β_3 is about 1,300 at the top, so σ'_3 rounded
// to 1.0 would halve the third mode's top ordinate.
inline constexpr CantileverConstants kUniformCantilever{
    {1.8751040687119612, 4.6940911329741746, 7.8547574382376126},
    {1.3622205574851313, 0.98186753917472992, 1.0007761053549773}};
struct CantileverModes {
  std::vector<double> f;               // 1..3
  std::vector<std::vector<double>> y;  // [storey 1..N][mode 1..3]
};
CantileverModes UniformCantileverModel(const std::vector<double>& heights, double stiffness, double massPerLength,
                                       const CantileverConstants& constants);

// ------------------------------------------------------------- the grids

// The dynamic layout's result headers: its static force P_j is the standard
// one, without the load factor, its dynamic forces carry γ.
inline constexpr const char* kWindStaticForceHeader = "P tĩnh KN chưa nhân γ";
inline constexpr const char* kWindFactoredMark = "đã nhân γ";

// Rebuilds the storey grid for N storeys and s modes: with the dynamic
// component 2s + 7 columns, every cell from column 2 on emptied, headers,
// storey numbers and the default coefficients "0.8"/"0.6" in columns 4/5;
// without it 7 columns, headers, storey numbers and the coefficients in
// columns 2/3, other cells kept. Heights (column 1) are kept in both.
void RebuildWindGrid(GridCells& grid, int storeys, int modes, bool dynamic);

// --------------------------------------------------------- the computation

// The captions of the form's fields a computation reads besides the grids:
// a value it refuses is named by them.
inline constexpr const char* kWindPressureCaption = "Áp lực Wo (daN/m2)";
inline constexpr const char* kWindLoadFactorCaption = "Hệ số vượt tải";
inline constexpr const char* kWindWidthCaption = "Bề rộng đón gió (m)";
inline constexpr const char* kWindLimitFrequencyCaption = "Tần số giới hạn fL (Hz)";
inline constexpr const char* kWindDepthCaption = "Chiều sâu CT (m)";
inline constexpr const char* kWindFootCaption = "Cao độ chân CT (m)";
inline constexpr const char* kWindStoreyCountCaption = "Số tầng";
inline constexpr const char* kWindModeCountCaption = "Số dạng dao động";

// What a computation reads besides the grids; the texts are the report's.
struct WindInput {
  int terrain = 2;
  double Wo = 95;
  double gamma = 1.2;
  double D = 30;
  double L = 5;
  double Zo = 0;
  int kind = kWindConcrete;
  double fL = 1.3;
  bool uniformModel = false;
  std::string zoneText = " II";
  std::string subZoneText = " B";
  std::string terrainText = " B";
  std::string modeCountText = "3";
};

// The texts of the form's fields as typed.
struct WindTexts {
  std::string Wo = "95", gamma = "1.2", D = "30", L = "5", Zo = "0.000", fL = "1.3";
  std::string storeys = "5", modes = "1";
};

// Reads the typed fields into `in` (its other members kept): Wo, γ, D and
// Zo, and with the dynamic component L, fL and the mode count, each as
// ReadField reads it ("3,3" is 3.3), the storey count (and the mode count)
// as whole numbers from 1. False, with a message naming the first field that
// is empty or no number; nothing is then computed.
bool ReadWindInput(const WindTexts& texts, bool dynamic, WindInput& in);

// The static component: fills columns 4, 5, 6 of rows 1..N (3 decimals) and
// writes the report. False, with a message, when the report cannot be
// written (the grid then holds the results all the same). Refuses, with a
// message naming the field and nothing written, a pressure, load factor,
// width, storey height or push or suction coefficient below 0 (both are
// sizes, added), or data so large that a result would not be a number.
bool ComputeStaticWind(const WindInput& in, GridCells& grid, const std::filesystem::path& report);

// The static and dynamic components over the dynamic layout (s = the mode
// grid's rows less one). With the uniform-mass model the three frequencies
// and ordinates are computed first and written into the grids. When
// f1 < fL the modes with f_i ≤ fL give their storey forces and the other
// modes' columns are emptied; when f1 ≥ fL the single term ζ(z)·ν1·P_j·γ is
// written into the first dynamic column (the load factor as in the modes).
// Refuses, with a message naming the field or quantity and nothing written,
// what the static component refuses, a storey stiffness or mass, a
// frequency, the limit frequency or the depth below 0, a total height of
// 0, a frequency of 0, a total mass of 0 under the uniform-mass model, a mode
// whose Σy²·M is 0, or data so large that a result would not be a number.
bool ComputeDynamicWind(const WindInput& in, GridCells& grid, GridCells& modes, const std::filesystem::path& report);

}  // namespace zeb
