#pragma once

// The soil under a rectangular foundation base: base pressures for the
// combined reaction rows, the two soil resistances of the bearing layer (an
// allowable pressure after Terzaghi and the standard resistance R), and the
// settlement at a point of the base by summation over sub-layers.
//
// Every length, force and pressure is in the model's units (LengthUnit,
// ForceUnit): soil layers, reactions and sizes alike. The fixed constants
// are held in tonnes and metres (FoundationUnits) and converted, so a model
// in mm and kN sizes what a model in m and T sizes. Friction angles are in
// degrees. Layers are 1-based, entry 0 unused, top layer first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/foundation_records.h"
#include "core/model.h"

namespace zeb {

// The fixed quantities of foundation design, in a model's units.
struct FoundationUnits {
  double Metre = 1;              // 1 m
  double Tonne = 1;              // 1 T
  double Centimetre = 0.01;      // 1 cm
  double KgPerCm2 = 10;          // a strength of 1 kG/cm2
  double BlockUnitWeight = 2.0;  // the foundation block with its soil, 2.0 T/m3
  double PileUnitWeight = 2.5;   // pile concrete, 2.5 T/m3
  double SubLayer = 0.2;         // settlement sub-layer, 0.2 m
  double NoPressure = 0.0001;    // a given pressure up to 0.0001 T/m2 means none
};

// The factors of the model's length and force codes; codes outside the
// lists count as metres and tonnes.
FoundationUnits UnitsOf(const Model& model);

// A data dialog's default value, written in tonnes and metres (times
// tonnes^force metres^length), as the same quantity in the model's units;
// the text itself in a model in tonnes and metres.
std::string DefaultInModelUnits(const Model& model, const std::string& text, int force, int length);

// The symbols of the model's length and force units ("m", "cm", "mm",
// "in"; "T", "kG", "G", "kN", "N", "kip"), metres and tonnes for codes
// outside the lists, as UnitsOf counts them.
std::string LengthUnitSymbol(const Model& model);
std::string ForceUnitSymbol(const Model& model);
// "Hệ số nền" with the unit a subgrade modulus is shown and typed in: the
// model's force per length cubed ("Hệ số nền kN/mm3").
std::string SubgradeModulusLabel(const Model& model);

// The column centre from the foundation centre along one axis for an
// alignment code: 1 centred (0), 2 at the low edge -(L/2 - b/2 - |o|), 3 at
// the high edge L/2 - b/2 - |o|, any other code 0. L the foundation size, b
// the column size, o the offset from the edge line.
double ColumnEccentricity(int align, double size, double column, double offset);

// EccX, EccY of f from its alignment codes, sizes and offsets.
double EccentricityX(const KMong& f);
double EccentricityY(const KMong& f);

// ColumnOffsetX/Y (the column centre from the foundation centre) from the
// alignment in a design (DesignMode 1); a check keeps them as its dialog or
// a drawn layout gave them. Then CentreX/Y (the foundation centre in plan)
// from the foundation's joint; a joint outside Nodes leaves the centre
// alone.
void PlaceFoundation(const Model& model, KMong& f);
// CentreX/Y only: the foundation's joint less ColumnOffsetX/Y; a joint
// outside Nodes leaves the centre alone.
void CentreOnJoint(const Model& model, KMong& f);

// One column standing on a foundation: its centre from the foundation
// centre and its plan sizes along X and Y.
struct CapColumn {
  double X = 0, Y = 0, SizeX = 0, SizeY = 0;
};
// The columns that load pile cap f, for its face moments and punching: the
// foundation's own column, ColumnSizeX/Y at ColumnOffsetX/Y (in a drawn
// layout the first column drawn). Another column's block drawn on the cap
// brings it no load and is not among them.
std::vector<CapColumn> CapColumns(const KMong& f);

// Shows a step of a foundation's design on line 2 of the progress window
// and clears line 3.
void ShowFoundationStep(const char* text);

// The layer that carries a base at `depth` below level 0.0: the first whose
// bottom is at or below it; the last layer when the base lies below the
// profile (the last layer is taken to go on downwards); 0 for a profile
// without layers.
std::uint16_t BearingLayer(const Kmkcl& soil, double depth);

// The moments about the X and Y axes through a point (the centre of a base,
// of a pile group's heads) `lever` below the column's foot, that the column
// standing at (ex, ey) from it puts there with reaction row `row`; signed
// so that a pressure or pile force N/n + mx y / Sum y^2 + my x / Sum x^2
// grows on the side they press. A reaction row (FX, FY, FZ, MX, MY, MZ) is
// the force and moment of the support on the column in global right-hand
// axes, as the analysis writes it and the combination passes it on, so the
// column acts on the base with their opposites, FZ pressing down:
// mx = MX - FY lever + FZ ey, my = -MY - FX lever + FZ ex.
struct ColumnMoments {
  double mx = 0, my = 0;
};
ColumnMoments ColumnMomentsOnBase(const ForceRow& row, double lever, double ex, double ey);
// The same for foundation f: the column's eccentricity counts when
// EccentricMoments is set, in a design from the alignment on f's own sizes,
// in a check where the column was given (ColumnOffsetX/Y).
ColumnMoments ColumnMomentsOnBase(const KMong& f, const ForceRow& row, double lever);
// For pad footing or pile cap f whose column stands off its centre
// (ColumnOffsetX/Y) with its eccentric moment left out (EccentricMoments
// cleared): the base or pile group, sized for FZ at its centre, stands
// only where tie beams hold the moment FZ e. The text that says so for
// the row of the largest |FZ| ("tổ hợp k: cột đặt lệch tâm ex = ..., ey =
// ...; mô men lệch tâm FZ.ey = ..., FZ.ex = ... do giằng móng chịu."), in
// the model's units; empty otherwise.
std::string EccentricMomentNote(const Model& model, const KMong& f);

// Whether footing f's column stands off the centre of its base or cap, at
// an edge or a corner: the footing carrying the column's eccentric moment,
// or tie beams carrying it.
bool StandsOffCentre(const KMong& f);

// The lever of the sideways forces of a footing's column, pad or pile cap,
// at `height`: the depth from level +0.0, where the model's supports stand
// (the depth is asked to it), down to the base, or the footing's height
// where that is more: a footing taller than its depth stands above +0.0,
// and its column, standing on its top, turns it over its height. The first
// form takes the footing's own height, the second the height being tried.
double FootingLever(const KMong& f);
double FootingLever(const KMong& f, double height);
// The levers a footing at `height` is checked on: FootingLever, and where
// the footing is taller than its depth the depth as well, since a support
// at +0.0 inside such a footing turns it over the depth alone, which is the
// worse where the column's moment and its sideways force turn opposite
// ways. A check holds on every lever.
std::vector<double> FootingLevers(const KMong& f, double height);
// The weights a footing lx by ly at `height` is checked with, the block
// and fill over its depth (BlockWeight), and where it is taller than its
// depth over its height as well, heavier first, as a pile cap presses its
// piles: a footing standing above +0.0 presses its base with its own
// concrete over its height, while what surely holds it down against
// lifting and turning over is no more than the block over the depth. A
// pressure or a bending moment holds under every one, the heavier being
// the worse there, a lift or a contact share under every one, the lighter.
std::vector<double> FootingWeights(const KMong& f, double lx, double ly, double height,
                                   const FoundationUnits& units);

// The weight of a foundation's block with the soil over it that every
// check of the foundation adds to the column's load, unfactored, in each
// reaction row: its plan lx by ly over `depth` at BlockUnitWeight (2 T/m3
// in the model's units).
double BlockWeight(double lx, double ly, double depth, const FoundationUnits& units);
// That weight of foundation f as its design's last check takes it: a pile
// cap over the larger of its depth and its height (the cap's own concrete
// is there whatever the depth), a pad footing over its depth. The soil
// analyses, alone and with the frame, load their models with it.
double CapAndFillWeight(const KMong& f, const FoundationUnits& units);

// Pressure at (x, y) of a base lx by ly centred on the origin under
// reaction row comb (1..12) of f: (FZ + extraN)/divisor/A plus the bending
// terms of ColumnMomentsOnBase at `lever`.
double BasePressureAt(const KMong& f, int comb, double lx, double ly, double lever, double extraN,
                      double x, double y, double divisor);

// The decimals that write a pressure in the model's units to four figures
// at least, and never fewer than two: 326.89 T/m2, 0.003206 kN/mm2 (two
// decimals would read 0.00). `least` is the smallest of the pressures a
// text sets side by side; 2 for none.
int PressureDecimals(double least);

// The extremes over the 12 rows at the four corners (MaxEdgePressure,
// MinEdgePressure) and at the centre (MaxCentrePressure), with the first row
// that reached each (MaxPressureComb, MinPressureComb, MaxCentreComb).
void FindBasePressures(KMong& f, double lx, double ly, double lever, double extraN);
// The same over each of `levers`, the worse of them: a footing taller than
// its depth shows its pressures on every lever of FootingLevers.
void FindBasePressures(KMong& f, double lx, double ly, const std::vector<double>& levers, double extraN);
// The same under each of `weights` (FootingWeights) as well: the largest
// and least of every lever and weight.
void FindBasePressures(KMong& f, double lx, double ly, const std::vector<double>& levers,
                       const std::vector<double>& weights);

// Vertical stress at depth z below the centre of a b by l rectangle
// loaded with the uniform pressure p; p itself at z = 0.
double CentreStressFactor(double p, double b, double l, double z);

struct TerzaghiFactorSet {
  double Nc = 0, Nq = 0, Ngamma = 0;
};
// Bearing capacity factors for the friction angle phi (degrees), the table
// rows 0, 5, ..., 50 interpolated linearly; an angle below 0 counts as 0 and
// one of 50 or more takes the 50 degree row.
TerzaghiFactorSet TerzaghiFactors(double phi);

struct StandardSoilFactorSet {
  double A = 0, B = 1, D = 0;
};
// The coefficients A, B, D of the standard soil resistance for phi
// (degrees): A 0, B 1, D pi at phi 0.
StandardSoilFactorSet StandardSoilFactors(double phi);

// The allowable pressure of a layer (phi in degrees, unit weight gamma,
// cohesion c) under a base of width b at depth d:
// (0.4 gamma b Ngamma + gamma d (Nq - 1) + 1.3 c Nc) / 2.5 + gamma d.
double TerzaghiPressure(double phi, double gamma, double c, double b, double d);

// The standard resistance of a layer under a base of (smaller) width b at
// depth d: gamma (A b + B d) + D c.
double StandardResistance(double phi, double gamma, double c, double b, double d);

// BearingPressure of f: (0.4 gamma b Ngamma + gamma d (Nq - 1) + 1.3 c Nc) /
// 2.5 + gamma d, from layer f.BearingLayer of soil.
void TerzaghiBearingPressure(KMong& f, const Kmkcl& soil, double b, double l, double d);

// SoilResistance of f: gamma (A min(b, l) + B d) + D c, from layer
// f.BearingLayer of soil.
void StandardSoilResistance(KMong& f, const Kmkcl& soil, double b, double l, double d);

// Both of the above; the caller sets f.BearingLayer first. A bearing layer
// outside the profile sets both resistances to 0.
void SoilResistances(KMong& f, const Kmkcl& soil, double b, double l, double d);

// One sub-layer of a settlement summation: the layer it lies in, the
// overburden and the stress of the load at its bottom, and that depth below
// the base.
struct SettlementSubLayer {
  std::size_t Layer = 0;
  double Overburden = 0, Added = 0, Depth = 0;
};
struct SettlementSum {
  double Settlement = 0;
  std::vector<SettlementSubLayer> SubLayers;  // top down
};

// The settlement under the centre of a b by l base at depth d below the
// top of layer 1 that presses the soil with the net pressure p. Sub-layers
// of `step` from the base down, each layer at its true depth below the
// base: the bearing layer (BearingLayer) from the base to its bottom, every
// further layer from its top to its bottom, the last one taken to go on
// downwards. The sub-layers keep to one grid of steps from the base: a
// layer's bottom between two grid points cuts the sub-layer there in two
// (the stress at the cut on the straight line between them), so that
// splitting a layer into identical layers changes nothing. At most 500
// sub-layers per layer, the walk going on in the next layer. The
// overburden starts at `overburden` and grows by each sub-layer's weight;
// the walk stops at the first grid point where the stress of the load
// (CentreStressFactor) is at most a fifth of it. Each sub-layer adds
// 0.8 (mean stress) thickness / E of its layer; a layer without a positive
// modulus adds nothing. Nothing when p is not positive or the profile has
// no layers.
SettlementSum SumSettlement(const Kmkcl& soil, double d, double p, double b, double l, double overburden,
                            double step);

// Settlement at (x, y) of a base b by l at depth d under row comb. Sets
// f.BearingLayer. The net pressure is pGiven, or, when |pGiven| is not above
// 0.0001 T/m2, the service pressure (BasePressureAt over f's own sizes,
// lever FootingLever, block weight over d, divisor 1.15) less the
// overburden at the base. SumSettlement with sub-layers of 0.2 m, the
// overburden starting at the block weight over d.
double SettlementAt(KMong& f, const Kmkcl& soil, const FoundationUnits& units, int comb, double b,
                    double l, double d, double x, double y, double pGiven);
// The same with the pressure not given taken over `lever`: the soil run
// loads a footing taller than its depth over the worse of its levers.
double SettlementAt(KMong& f, const Kmkcl& soil, const FoundationUnits& units, int comb, double b,
                    double l, double d, double x, double y, double pGiven, double lever);

}  // namespace zeb
