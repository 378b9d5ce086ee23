#pragma once

// Equivalent static earthquake forces of the Uniform Building Code 1994 and
// the report dongdatubc.txt. Heights in m, weights and forces in t, periods
// in s.
//   T = Ct·(hn/0.3048)^(3/4) (or typed), C = 1.25·S/T^(2/3) ≤ 2.75 with
//   C/Rw ≥ 0.075 (the code's cap and floor on the design coefficient); a
//   typed period's C is at least 80 % of the C of Method A's period (Ct of
//   the structure kind),
//   V = Z·I·C·W/Rw, Ft = 0.07·T·V ≤ 0.25·V when T > 0.7 s, else 0,
//   F_x = (V − Ft)·W_x·H_x / Σ W_j·H_j, plus Ft at the top storey.

#include <filesystem>
#include <string>

#include "calculators/loads/load_grid.h"

namespace zeb {

inline constexpr const char* kUbcReportFile = "dongdatubc.txt";

// The storey grid: 4 columns, N + 1 rows, every cell emptied, headers, and
// rows 1..N "j", "3.7", "11246.3802", "".
void RebuildUbcGrid(GridCells& grid, int storeys);

// Ct of the structure kind as the form writes it: 1 "0.030", 2 "0.035",
// 3 "0.020".
std::string UbcCtText(int kind);
double UbcCt(int kind);

// The zone factor Z of a seismic zone as the form lists it: "1" 0.075, "2A"
// 0.15, "2B" 0.20, "3" 0.30, "4" 0.40; 0 for a text that is no zone.
double UbcZoneFactor(const std::string& zone);

struct UbcInput {
  double D = 20;
  double L = 5;
  std::string kindText = "Bê tông cốt thép";
  std::string zoneText = "1";
  int kind = 1;           // structure kind: Ct of Method A under a typed period
  double Ct = 0.03;       // or the period itself when userPeriod
  bool userPeriod = false;
  double Rw = 12;
  double Z = 0.075;
  double S = 1;
  double I = 1;
};

// The texts of the form's fields as typed.
struct UbcTexts {
  std::string storeys = "9", D = "20", L = "5", Ct = "0.03", Rw = "12", Z = "0.075", S = "1", I = "1";
};

// Reads the typed fields into `in` (its texts and the period choice kept):
// each number as ReadField reads it ("0,3" is 0.3), the storey count as a
// whole number from 1. False, with a message naming the first field that is
// empty or no number; nothing is then computed.
bool ReadUbcInput(const UbcTexts& texts, UbcInput& in);

struct UbcResult {
  double T = 0;
  double C = 0;
  double V = 0;
  double Ft = 0;
  // Under a typed period: Method A's period and 80 % of its C, and whether
  // that floor set C.
  double methodAT = 0, floorC = 0;
  bool floorGoverns = false;
};

// Fills column 3 of rows 1..N (2 decimals, single precision) and writes the
// report. Refuses, with a message naming the quantity and nothing written,
// a storey height or weight that is empty or no number, a storey height, Ct (or typed period), Z, S, I, width or depth below 0, a
// period that is not positive, an Rw that is not positive, a negative storey
// weight, Σ W·H = 0, data so large that a storey force would not be a
// number, or a Z that is not the zone's (naming both). The report says when
// C is held to 80 % of Method A's.
bool ComputeUbcForces(const UbcInput& in, GridCells& grid, const std::filesystem::path& report,
                      UbcResult* result = nullptr);

}  // namespace zeb
