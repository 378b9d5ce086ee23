#pragma once

// The state of the pile and footing calculator: a soil profile typed by the
// user (independent of the model's boreholes), one pile and one pad footing
// with its load rows, and every result the calculator shows and prints.
// Everything is in tonnes and metres: lengths m, forces T, stresses T/m2,
// unit weights T/m3, angles in degrees; the cone resistance qc alone is in
// kG/cm2. Tables are 1-based, entry 0 unused.

#include <array>
#include <string>
#include <vector>

namespace zeb {

inline constexpr int kCalcMaxLayers = 10;
inline constexpr int kCalcMaxLoads = 12;

enum CalcSoilGroup : int { kCohesive = 0, kGranular = 1 };
// Granular kinds 1..8 ("Tảng lăn" .. "Cát bụi"), cohesive 1..5 ("á cát" ..
// "Than bùn").
enum CalcGranularKind : int { kCoarseSand = 5, kMediumSand = 6, kFineSand = 7, kSiltySand = 8 };
enum CalcCohesiveKind : int { kSandyLoam = 1, kLoam = 2, kClay = 3, kFill = 4, kPeat = 5 };
enum CalcDensity : int { kDense = 1, kMediumDense = 2, kLoose = 3 };
enum PileInstallation : int { kDriven = 1, kPressed = 2, kBored = 3 };
enum PileWorkingType : int { kWorkingAuto = 1, kEndBearing = 2, kFriction = 3 };

// One soil layer of the calculator.
struct CalcSoilLayer {
  int Group = kGranular;
  int Kind = 0;
  float Thickness = 0;
  float UnitWeight = 0;
  float IL = 0;             // liquidity index, cohesive layers
  float FrictionAngle = 0;  // degrees
  float Cohesion = 0;
  float Modulus = 0;        // deformation modulus
  int Density = 0;          // granular: kDense, kMediumDense, kLoose
  float Qc = 0;             // cone resistance, kG/cm2
  float N30 = 0;            // blow count
};

bool IsFill(const CalcSoilLayer& l);
bool IsPeat(const CalcSoilLayer& l);

// The pile of the calculator. Section types 1..8: 1, 2 rectangular (X, Y
// sides), 3, 4 solid round (X diameter), 5, 6 hollow round (X diameter, Y
// hole diameter), 7, 8 hollow square (X side, Y hole diameter).
struct Kieu_coc {
  std::string Name = "C-1";
  float HeadDepth = 0;  // below the ground surface
  float Rn = 0, Rk = 0, Rs = 0, Rsc = 0;
  int WorkingType = kWorkingAuto;
  int BarCount = 0;
  float BarDiameter = 0;  // m
  int SectionType = 1;
  float X = 0, Y = 0, L = 0;
  int Installation = kDriven;
  int SubMethod = 1;
  float MaterialCompression = 0, MaterialTension = 0;
  float CodeCompression = 0, CodeUplift = 0;
  // The code capacities hold a result: not a failed division, nor a tip
  // beyond the tables. A computed result of 0 or less is a result (the soil
  // cannot hold the pile), never a missing one.
  bool CodeComputed = false;
};

// One load row of the footing: design values and the overload factor nc.
struct FootingLoad {
  float Mx = 0, My = 0, Qx = 0, Qy = 0, Nz = 0, nc = 1;
};

// One point of the settlement summation.
struct SettlementPoint {
  float Overburden = 0;  // sigma bt at the point
  float Added = 0;       // stress of the load at the point
  float Depth = 0;       // below the footing base
};

// Results of one load case of the footing.
struct FootingCaseResult {
  float Pmax = 0, Pmin = 0, Pavg = 0;
  float Settlement = 0;   // m
  float ActiveDepth = 0;  // "Phạm vi": depth of the active zone below the surface
};

struct KMongCoc {
  std::string Name = "Trục A1";                 // footing name
  std::vector<CalcSoilLayer> Layers{1};         // [1..10], layer 1 on top
  // Per-layer shares of each method (T), by layer number.
  std::array<float, kCalcMaxLayers + 1> CodeTip{}, CodeSide{}, CptSide{}, CptTip{}, SptSide{}, SptTip{};
  Kieu_coc Pile;

  // Footing.
  int DesignFlag = 0;  // 1 design (find the size), 0 check
  float bc = 0, hc = 0, Bx = 0, By = 0, h = 0, Df = 0, Ratio = 1.2f;
  float A = 0, Wx = 0, Wy = 0;
  float Rn = 0, Rk = 0, Ra = 0;
  float Fx = 0, Fy = 0;  // m2
  int Grade = 0, BarGroup = 0;
  std::vector<FootingLoad> DesignLoads{1};      // [1..12]
  std::vector<FootingLoad> NormativeLoads{1};   // [1..12]
  std::vector<std::vector<SettlementPoint>> SettlementPoints;  // per layer, as many as computed
  float SigmaBt0 = 0, Rgh = 0, SigmaBt = 0, R = 0, Pct = 0;
  bool SizeFailed = false;  // the design found no size (or height) within its bounds

  float CptCapacity = 0, SptCapacity = 0;
  float HeadPart = 0, TipPart = 0;
  int HeadLayer = 0;  // also the footing's base layer
  int TipLayer = 0;
  int LastSettlementLayer = 0;
  std::vector<FootingCaseResult> Cases{1};      // [1..load count]
  float MaxSettlement = 0, MinSettlement = 0;

  int LayerCount() const { return static_cast<int>(Layers.size()) - 1; }
  int LoadCount() const { return static_cast<int>(DesignLoads.size()) - 1; }
};

// The calculator state, layer being typed and its number field, kept for the
// whole program run so that a reopened calculator shows the earlier data.
struct PileCalculatorState {
  KMongCoc PileCalc;
  CalcSoilLayer EditedLayer;
  int EditedLayerNo = 1;
};
PileCalculatorState& GlobalPileCalculator();

}  // namespace zeb
