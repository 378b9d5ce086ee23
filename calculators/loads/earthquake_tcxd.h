#pragma once

// Seismic storey forces of TCXD 198:1997 by the response spectrum, the storey
// file (*.TXT) that feeds them, and the report dongdattcvn.txt. Heights in
// m, weights and forces in t, stiffness in kN·m2, frequencies in Hz.
//   β_i = k/T_i within [0.8, upper limit of the soil], η_ji = y_ji·Σ W·y_i / Σ W·y_i²,
//   F_ji = K0·K1·K2·Kxi·β_i·η_ji·W_j,  F_j = sqrt(Σ_i F_ji²).
// Grids are GridCells: the storey grid has s + 5 columns (h, EI, W, y_1..y_s,
// F), the mode grid 2 (mode, f); row 0 headers, tables 1-based.

#include <filesystem>
#include <string>
#include <vector>

#include "calculators/loads/load_grid.h"

namespace zeb {

inline constexpr const char* kTcxdReportFile = "dongdattcvn.txt";

// β of soil category 1..3 at period T (s): k/T held between 0.8 and the
// category's upper limit (3.0, 2.7, 2.0). Categories outside 1..3 are
// refused by ReadTcxdInput before this is reached.
double SpectrumFactor(int soil, double period);

// η_j of one mode for storeys 1..N (tables 1-based); all 0 when Σ W·y² is 0.
std::vector<double> ModeShapeFactors(const std::vector<double>& weights, const std::vector<double>& ordinates);

// Rebuilds both grids for N storeys and s modes: every storey cell emptied,
// headers, storey numbers; the mode grid keeps its frequencies.
void RebuildTcxdGrids(GridCells& grid, GridCells& modes, int storeys, int modeCount);

// The texts of the form's boxes a computation reads.
// The plan of the form's default building: 40 x 20 m, which its storeys of
// 1000 t (1.25 t/m2) need.
struct TcxdTexts {
  std::string storeys = "21";
  std::string D = "40", L = "20";
  std::string kind = "Bê tông cốt thép";
  std::string intensity = "4";
  std::string K0 = "0.10", K1 = "0.120", K2 = "0.5", Kxi = "1.00";
  std::string soil = "1";
  std::string limitPeriod = "0.40";
};

struct TcxdInput {
  double D = 40, L = 20;
  std::string kindText, intensityText;
  double K0 = 0.1, K1 = 0.12, K2 = 0.5, Kxi = 1.0;
  int soil = 1;
  double limitPeriod = 0.4;
  bool uniformModel = false;
};

// Reads the texts: the storey count as a whole number from 1, the intensity
// and the soil as integers, D, L, K0..Kxi and the limit period as ReadField
// reads them ("0,12" is 0.12). False, with a message naming the box, for a
// text that is empty or not such a number, a soil category outside 1..3, or
// a width, depth, factor or limit period below 0.
bool ReadTcxdInput(const TcxdTexts& texts, bool uniformModel, TcxdInput& in);

// K0 of an intensity: 7 "0.10", 8 "0.20", 9 "0.40"; empty for the others
// (K0 stays as it is).
std::string TcxdK0ForIntensity(int intensity);

// The computation. With the uniform-mass model the three frequencies and
// ordinates are computed (m = ΣW/H) and written into the grids (3 decimals);
// otherwise they are read from the grids. Every mode 1..s is combined when
// the first period exceeds the limit period; otherwise modes are combined
// while each period is at least the limit (mode 1 always). F_j goes into
// the last column (2 decimals). Refuses, with a message naming the field or
// quantity and nothing written, a storey height, stiffness or weight or a
// typed frequency below 0, a total height or weight of 0 under the model, a
// frequency of 0, a mode whose Σ W·y² is 0, or data so large that a result
// would not be a number. `modesUsed` receives the number of modes combined.
bool ComputeTcxdForces(const TcxdInput& in, GridCells& grid, GridCells& modes, const std::filesystem::path& report,
                       int* modesUsed = nullptr);

// A storey file: "CONGTRINH" then a line with N=, B=, L=, KC=, CDD=;
// "DAODONG" then "NF=s f1 .. fs"; "BANGSL" then N lines "label h W y1..ys".
// Texts are kept as written. Storey rows 1-based: row[j] = {h, W, y1..ys}.
struct StoreyFile {
  int storeys = 0;
  std::string B, L, KC, CDD;
  std::vector<std::string> frequencies;  // 1..s
  std::vector<std::vector<std::string>> rows;
  int ModeCount() const { return static_cast<int>(frequencies.size()) - 1; }
};

// Rebuilds both grids for the file's storeys and modes and puts its texts
// as they stand into them: frequencies into the mode grid, heights, weights
// and ordinates into columns 1, 3 and 3 + i (the file carries no stiffness).
void StoreyFileToGrids(const StoreyFile& file, GridCells& grid, GridCells& modes);

// Reads a storey file whole. Words are separated by blanks (a run of blanks
// is one separator). False, with a message naming the file and the missing
// block or the line, when the file cannot be read, a block is missing, N or
// s is not a count (N 1..32767, s 1..197), or a storey line is missing.
bool ReadStoreyFile(const std::filesystem::path& path, StoreyFile& file);

}  // namespace zeb
