#pragma once

// Bearing capacity of one pile of the calculator: by the pile's material, by
// the code tables of TCXD 205-1998 (side friction and tip resistance by
// depth, safety factor 1.4), by the cone resistance qc (CPT) and by the blow
// count N30 (SPT). Q = sum(mf fi u h) / 1.4 + mR qp A / 1.4 by the code;
// Q = sum(fs u l) / 2.5 + qp A / 3 by CPT and SPT.
// Tonnes and metres throughout (stresses T/m2, qc kG/cm2 = 10 T/m2); depths
// are measured from the ground surface, the top of layer 1. Layers 1-based.

#include <optional>
#include <vector>

#include "foundation/pile_calculator.h"

namespace zeb {

inline constexpr double kSubLayerStep = 0.2;  // m
// The deepest depth the code tables serve (their last row), m: a pile whose
// tip lies deeper has no code capacity.
inline constexpr double kDeepestTableDepth = 60;

// The pile's tip below the ground surface, m.
double PileTipDepth(const Kieu_coc& pile);

// The four tables (T/m2) with their axes; rows by depth (m), columns by kind
// (granular: kinds 1-4, "Cát thô", "Cát vừa", "Cát nhỏ", "Cát bụi") or by IL
// (cohesive).
struct PileTables {
  std::vector<double> SideDepth, TipDepth, SideIL, TipIL;
  std::vector<std::vector<double>> SideGranular, SideCohesive, TipGranular, TipCohesive;  // [row][column]
};
// Fills the tables; built once and kept.
const PileTables& InitPileTables();

// The pile cut along its length: head and tip layers, the part of each
// below the head or above the tip, and the count n of equal sub-layers every
// layer between them is cut into (n = round(largest part / 0.2) + 1, halves
// to even). Layer f's part is Part[f] (L when head and tip coincide).
struct PileDivision {
  int HeadLayer = 0, TipLayer = 0;
  double HeadPart = 0, TipPart = 0;
  int SubLayerCount = 0;
  std::vector<double> Part;  // [1..layer count]
  double SubLayerThickness(int layer) const { return Part[layer] / SubLayerCount; }
};
// Sets calc's head and tip layers and parts. Without a layer whose bottom
// lies strictly below the head shows "Cao độ đài vượt quá các lớp đất",
// without one strictly below the tip "Cọc dài vượt quá các lớp đất.", and
// gives nothing (calc keeps its old values).
std::optional<PileDivision> DivideLayersAlongPile(KMongCoc& calc);

// Table values at depth z (m) below the surface. Above the first row
// (1 m for side friction, 3 m for tip resistance) the value is
// v1 - (z1 - z) v1, never below 0. Beyond 60 m: shows " Độ sâu tính toán đã vượt qua độ sâu tính
// toán của chương trình." (the cohesive side friction without the leading
// blank) and gives nothing. Cohesive IL is clamped to 0..2 (side) and
// 0..1.5 (tip); below the first IL column the first column is taken.
std::optional<double> SideFrictionGranular(int kind, double z);
std::optional<double> SideFrictionCohesive(double z, double il);
std::optional<double> TipResistanceGranular(int kind, double z);
std::optional<double> TipResistanceCohesive(double z, double il);

// The installation factors mR (tip) and mf (side) of a layer for the method
// and its sub-method; y is the pile's second size (hole diameter). Cases
// without a value leave mR and mf as they were.
void InstallationFactors(int group, int kind, int method, double il, int subMethod, double y, double& mR,
                         double& mf);

// Area and perimeter of the section for the code, CPT and SPT methods, and
// the concrete area of the material method.
double PileArea(const Kieu_coc& pile);
double PilePerimeter(const Kieu_coc& pile);
double PileMaterialArea(const Kieu_coc& pile);

// fs = 10 qc / alpha, never above the method's largest unit friction of
// the layer (15, 35, 80 or 120 kPa, turned into T/m2), and qp = 10 min(kc
// qc, cap) (T/m2) with that same number read as kG/cm2 for cap; qc in
// kG/cm2; the IL argument is not used.
double CptSideFriction(int kind, int group, int density, double il, int method, double qc);
double CptTipResistance(int kind, int group, int density, double il, int method, double qc);
// fs and qp (T/m2) from N30; a pressed pile takes the driven pile's factors
// (both displace the soil).
double SptSideFriction(int method, double n30);
double SptTipResistance(int method, double n30);

// Each method sets its capacity and per-layer shares in calc; a division
// that fails or a depth beyond the tables (told once) gives 0 and no shares
// (and the code method leaves CodeComputed false). The code method looks the
// tip up at PileTipDepth, so a tip at kDeepestTableDepth is served.
// The compression capacity follows the working type: side + tip, tip alone
// ("Cọc chống") or side alone ("Cọc ma sát").
void CapacityByMaterial(KMongCoc& calc);
void CapacityByCode(KMongCoc& calc);
void CapacityByCpt(KMongCoc& calc);
void CapacityBySpt(KMongCoc& calc);

// The chosen capacity: compression the smallest of the material capacity,
// the code capacity when computed and the CPT capacity when above 0 (SPT is
// not considered); tension the smaller of the material tension and the code
// uplift when computed. A computed code capacity of 0 or less means the
// soil cannot hold the pile: it is taken, never the material's, and
// SoilCannotHold says so.
struct ChosenCapacity {
  double Compression = 0, Tension = 0;
  bool SoilCannotHold = false;
};
// What the calculator says beside a chosen capacity the soil cannot give.
inline constexpr const char* kSoilCannotHoldPile =
    "đất nền không giữ được cọc: sức chịu tải theo quy phạm không lớn hơn 0";
ChosenCapacity ChooseCapacity(const KMongCoc& calc);

// What the calculator says when a pile is computed on no soil layer.
inline constexpr const char* kPileWithoutSoil =
    "Chưa có lớp đất nào: chỉ tính được sức chịu tải theo vật liệu; sức chịu tải theo quy phạm, CPT và SPT cần "
    "các lớp đất.";

// The four methods in their order (material, code, CPT, SPT). Without soil
// layers only the material is computed: the soil methods give 0 and no
// shares, and kPileWithoutSoil is shown.
void RunPileCapacity(KMongCoc& calc);

}  // namespace zeb
