#pragma once

// Foundations, tie beams between them, boreholes with their soil layers,
// pile types, and the finite-element model of a foundation that the
// soil-foundation analysis keeps inside each foundation record.
// Every list is 1-based with entry 0 unused; its count is a function.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"

namespace zeb {

// The names of the records' codes, in code order, as the windows show them
// and the soil database stores them: soil kinds of each class (SoilName),
// density states (Density), pile shapes (PileShape), installations
// (Installation) and capacity methods (CapacityMethod - 1).
inline constexpr std::array<const char*, 5> kCohesiveSoils = {"á cát", "á sét", "Sét", "Đất đắp", "Than bùn"};
inline constexpr std::array<const char*, 8> kGranularSoils = {"Tảng lăn", "Dăm cuội", "Sỏi sạn", "Cát sạn",
                                                              "Cát thô",  "Cát vừa",  "Cát nhỏ", "Cát bụi"};
inline constexpr std::array<const char*, 3> kDensityStates = {"Chặt", "Chặt vừa", "Rời"};
inline constexpr std::array<const char*, 2> kPileShapes = {"Vuông", "Tròn"};
inline constexpr std::array<const char*, 3> kInstallations = {"Đóng", "ép", "Nhồi"};
inline constexpr std::array<const char*, 5> kCapacityMethods = {"Nhỏ nhất", "Quy phạm", "CPT", "SPT", "Nhập"};

// One soil layer. A new record is all zero; the defaults of a new row are
// the soil dialog's.
struct KSoilLayer {
  std::uint8_t Granular = 0;   // 1 granular ("Đất rời"), 0 cohesive ("Đất dính")
  std::uint8_t SoilName = 0;   // 0-based index into the soil names of its class
  float Thickness = 0;
  float UnitWeight = 0;
  float LiquidityIndex = 0;    // cohesive soils
  float FrictionAngle = 0;    // degrees
  float Cohesion = 0;
  float Modulus = 0;         // deformation modulus Eo
  float LateralCoefficient = 0.35f;
  std::int32_t Density = 0;    // granular: 0 "Chặt", 1 "Chặt vừa", 2 "Rời"
  float ConeResistance = 0;    // qc (CPT)
  float SptBlows = 0;          // N30 (SPT)
};

// One borehole (soil profile).
struct Kmkcl {
  std::string Name;  // the list shows "MK-" and its position when empty
  float PlanX = 0, PlanY = 0;
  std::vector<KSoilLayer> Layers;  // [1..LayerCount()], top layer first
  float GroundWaterLevel = 0;
  std::size_t LayerCount() const { return TableCount(Layers); }
};

// One pile type.
struct Kcoc {
  std::string Name;        // "CV-" (square) or "CT-" (round) and its size
  float Length = 0;
  float Size = 0;          // side of a square or diameter of a round pile
  std::uint8_t ConcreteGrade = 0;  // 1..8 of TCVN 5574-91
  std::uint8_t SteelGroup = 0;     // 1..8
  std::uint8_t PileShape = 0;      // 0 square "Vuông", 1 round "Tròn"
  std::uint16_t BarCount = 0;
  float BarDiameter = 0;           // mm
  std::uint8_t CapacityMethod = 0; // 1 smallest, 2 code, 3 CPT, 4 SPT, 5 given
  std::uint8_t Installation = 0;   // 0 driven, 1 pressed, 2 bored
  float CompressionCapacity = 0;
  float UpliftCapacity = 0;
};

// The number of load slots of a foundation model; lists by slot hold
// entries 1..12 with entry 0 unused.
inline constexpr int kFoundationSlots = 12;
using SlotRows = std::array<ForceRow, kFoundationSlots + 1>;

// One boundary row of a node of a foundation model: a restraint (only Dof
// used) or a vertical spring (Dof[2] = UZ holds its stiffness, T/m).
struct KDKbien {
  std::uint8_t Kind = 0;     // 0 restraint row, 1 vertical spring row
  std::int32_t Node = 0;
  std::uint32_t GridX = 0, GridY = 0;
  std::uint16_t PileNo = 0;  // 0 soil spring, else the pile in Piles
  std::array<double, 6> Dof{};  // UX, UY, UZ, RX, RY, RZ
  std::vector<ForceRow> Displacements;  // [slot 1..12]
  std::vector<ForceRow> SpringForces;   // [slot 1..12]
  std::vector<float> Pressures;         // [slot 1..12]
  std::vector<float> Settlements;       // [slot 1..12]
  float GoverningSettlement = 0;
};

// One generated node of a foundation model.
struct MeshNode {
  std::int32_t Number = 0;
  double X = 0, Y = 0, Z = 0;
  std::uint32_t GridX = 0, GridY = 0, GridZ = 0;
  bool Used = false;  // a corner of at least one solid
};

// One node layer of a foundation model.
struct KBK {
  std::vector<MeshNode> LayerNodes;  // 1-based
};

// One 8-node brick. Corners 1, 3, 5, 7 form the bottom face.
struct Ksolid {
  std::int32_t Number = 0;
  std::array<std::int32_t, 9> Corners{};  // [1..8] node numbers
  std::array<std::uint32_t, 9> CornerGridX{};
  std::array<std::uint32_t, 9> CornerGridY{};
  std::array<std::uint32_t, 9> CornerGridZ{};
  // [slot 1..12][corner 1..8] stresses along X, along Y and vertical.
  std::vector<std::array<float, 9>> S11;
  std::vector<std::array<float, 9>> S22;
  std::vector<std::array<float, 9>> S33;
};

// One group (layer) of solids.
struct KLuoisolid {
  std::vector<Ksolid> Solids;  // [1..Count()]
  std::size_t Count() const { return TableCount(Solids); }
};

// Loads on one node of a foundation model.
struct KtaiNut {
  std::int32_t Node = 0;  // matched on all 32 bits
  SlotRows Loads{};       // [slot 1..12]
};

// One column block standing on a foundation.
struct Kcotmong {
  std::uint8_t BlockShape = 0;  // 0 rectangle, 4 round
  float BlockSize1 = 0;   // plan size along Y (a rectangle's width)
  float BlockSize2 = 0;   // plan size along X; a round block's diameter
  float BlockHeight = 0;
  float BlockOffsetX = 0, BlockOffsetY = 0;  // block axis from the cap centre
  float BlockRotation = 0;  // in plan; 0 puts BlockSize2 along X
  SlotRows BlockLoads{};    // forces at the block's foot per slot 1..12
  std::vector<KLuoisolid> Layers;     // bottom layer first
  std::vector<KDKbien> Conditions;
  KDKbien TopConditions;              // only Dof used
  std::uint8_t LoadAtTop = 0;
  std::size_t LayerCount() const { return TableCount(Layers); }
  std::size_t ConditionCount() const { return TableCount(Conditions); }
};

// One tie beam of a foundation model, from the cap face to its far joint.
struct Kgiang {
  float Width = 0, Depth = 0;
  float StartX = 0, StartY = 0;
  float TopLevel = 0;
  float EndX = 0, EndY = 0;
  float EndTopLevel = 0;
  float SubgradeModulus = 0;  // T/m3
  std::vector<KLuoisolid> Layers;
  std::vector<KDKbien> Conditions;
  std::uint32_t TieBeamIndex = 0;  // its entry in TieBeams
  // The report's stations along the axis, 1-based; three when the beam
  // reaches beyond the cap, else none.
  std::vector<float> SectionPositions;
  // The moment at each station by slot, T.m: [slot 1..12][station].
  std::vector<std::vector<float>> Moments;
  std::size_t LayerCount() const { return TableCount(Layers); }
  std::size_t ConditionCount() const { return TableCount(Conditions); }
  std::size_t SectionCount() const { return TableCount(SectionPositions); }
};

// One pile of a pile cap.
struct PileRow {
  std::uint16_t Number = 0;
  float X = 0, Y = 0;  // from the cap centre, m
  std::array<float, kFoundationSlots + 1> Reactions{};  // [row 1..12], + compression
  float Force = 0;      // force from the pile-cap design, T
  float Stiffness = 0;  // given spring stiffness, used when positive
};

// A bar choice: diameter and spacing, mm.
struct BarChoice {
  float Diameter = 0;
  float Spacing = 0;
};

// Foundation kinds.
enum FoundationKindCode : std::uint8_t {
  kFoundationNone = 0,
  kFoundationPileCap = 1,
  kFoundationPad = 2,
};

// One foundation, at a supported joint. A new record is all zero: the
// defaults of the foundation dialogs are the dialogs' own.
//
// Foundation design also knows several fields by other names: Joint
// (JointIndex), DesignMode (IsDesign), ReactionRows (CombinedReactions),
// EccentricityKindX/Y (AlignX/Y), FootingHeight (Height, CapHeight),
// PlanSizeX/Y (SizeX/Y, CapLengthX, CapWidthY), EccentricityX/Y
// (OffsetX/Y), ColumnOffsetX/Y (EccX/Y), CentreX/Y (CapCentreX/Y),
// PileRowDirection (LayoutDirection), Depth (FoundationDepth),
// EccentricMoments (UseEccMoment), MainSteelGroup (RebarGroup), BarsX/Y
// (BarChoicesX/Y).
struct KMong {
  std::int32_t Joint = 0;           // position in Nodes
  std::uint8_t DesignMode = 0;      // 1 design, 0 check of given sizes
  std::uint8_t BoreholeIndex = 0;   // in Boreholes
  std::uint8_t PileTypeIndex = 0;   // in PileTypes
  // [row 1..12]: row 2c-1 the components of the group that gave the maximum
  // of component c (FX, FY, FZ, MX, MY, MZ), row 2c its minimum.
  SlotRows ReactionRows{};
  KSection ColumnSection;
  std::uint8_t Picked = 0;
  std::uint8_t FoundationKind = kFoundationNone;  // FoundationKindCode
  std::uint8_t PileCapOk = 0;
  std::uint8_t PadFootingOk = 0;
  std::string FoundationName;       // printed as the schedule member
  std::int32_t RepeatCount = 0;     // number of like foundations
  float SizeRatio = 0;           // pad design: plan X/Y
  float InitialWidth = 0;
  float InitialHeight = 0;
  std::uint8_t EccentricityKindX = 0;  // 1 centred, 2 low edge, 3 high edge
  std::uint8_t EccentricityKindY = 0;
  float ColumnSizeX = 0, ColumnSizeY = 0;
  float FootingHeight = 0;          // height of the footing or cap (h)
  float PlanSizeX = 0, PlanSizeY = 0;  // plan sizes of the cap or footing
  float EccentricityX = 0, EccentricityY = 0;  // design dialogs
  float ColumnOffsetX = 0, ColumnOffsetY = 0;  // column axis from the centre
  float CentreX = 0, CentreY = 0;   // plan position of the centre
  float PileSpacing = 0;            // in pile sizes
  float EdgeDistance = 0;           // in pile sizes
  std::uint8_t PileRowDirection = 0;  // 0 X, 1 Y
  float Depth = 0;                  // below level +0.0
  std::vector<PileRow> Piles;       // [1..PileCount()]
  std::uint8_t EccentricMoments = 0;
  std::uint8_t ConcreteGrade = 0;
  std::uint8_t MainSteelGroup = 0;
  float ConcreteFactor = 0;
  float CoverA2 = 0.04f, CoverA1 = 0.04f;
  float MinSteelRatio = 0.01f;
  float MinBarDiameter = 0, MaxBarDiameter = 0;  // mm
  float SteelAreaX = 0, SteelAreaY = 0;
  // The top steel of a pile cap whose pulled piles hog it (bars along X,
  // along Y), in the model's length squared; 0 where no pile pulls.
  float TopSteelAreaX = 0, TopSteelAreaY = 0;
  std::uint8_t MinPileCount = 0;
  float CapTopLevel = 0;
  std::vector<BarChoice> BarsX;      // pad check: entry 1 given
  std::vector<BarChoice> BarsY;
  std::vector<BarChoice> HalfBarChoicesX;
  std::vector<BarChoice> HalfBarChoicesY;
  // Design results.
  std::uint16_t BearingLayer = 0;
  std::uint16_t MaxPressureComb = 0, MinPressureComb = 0, MaxCentreComb = 0;
  float BearingPressure = 0, SoilResistance = 0;
  float MaxEdgePressure = 0, MinEdgePressure = 0, MaxCentrePressure = 0;
  float Settlement = 0;
  std::string SectionMark1, SectionMark2;
  std::int16_t ColumnBarMark = 0, ColumnBarDiameter = 0, ColumnBarsPerSide = 0;
  // Which pair of the column's faces holds the starter bars' ColumnBarsPerSide
  // (the other pair its corner bars): 0 the two faces parallel to Y (left and
  // right in plan), 1 the two parallel to X (bottom and top).
  std::uint8_t ColumnBarsAlongX = 0;
  // The starter bars on each face of the other pair, its two corner bars
  // included (all of ColumnBarDiameter); below 2, those corners only.
  std::int16_t ColumnBarsOtherSide = 0;
  std::int16_t TieMark = 0;
  float TieSpacing = 0;
  std::int16_t TieDiameter = 0;
  float BottomSpacingX = 0, BottomSpacingY = 0;
  std::int16_t BottomCountX = 0, BottomCountY = 0, BottomMarkX = 0,
               BottomMarkY = 0, BottomDiameterX = 0, BottomDiameterY = 0;
  float TopSpacingX = 0, TopSpacingY = 0;
  std::int16_t TopCountX = 0, TopCountY = 0, TopMarkX = 0, TopMarkY = 0,
               TopDiameterX = 0, TopDiameterY = 0;
  std::vector<Kcotmong> ColumnBlocks;  // [1..ColumnBlockCount()]
  // The foundation's finite-element model, in the cap's frame: X, Y from
  // the cap centre, Z up from the cap bottom.
  std::vector<float> MeshX, MeshY, MeshZ;  // mesh lines, ascending, 1-based
  std::vector<float> BaseLevels;            // 1-based
  std::vector<Kgiang> TieBeamModels;
  std::vector<KBK> NodeLayers;          // one per Z mesh line
  std::vector<KLuoisolid> CapLayers;    // bottom layer first
  // Under the cap, in the model's force per length cubed; a foundation the
  // combination makes starts with DefaultSubgradeModulus.
  float SubgradeModulus = 0.1f;
  std::vector<KDKbien> BaseSprings;
  std::uint16_t ShaftTopLayer = 0, ShaftTipLayer = 0;
  float GroupSettlement = 0;
  // The report's sections and moments.
  std::vector<float> SectionsX, SectionsY;  // from the centre, 1-based
  std::vector<std::vector<float>> MomentsX, MomentsY;  // [row][station]
  std::vector<std::vector<float>> BaseMoments;          // [row][base level]
  // [row], T/m2, negative in compression: the soil under the cap, outside
  // the pile heads, and the pile heads (each pile's force over its head).
  std::vector<float> BaseStressMax, BaseStressMin;
  std::vector<float> PileHeadStressMax, PileHeadStressMin;
  // Per pile [1..PileCount()]: the analysed head force, the largest and the
  // smallest over the slots, + compression.
  std::vector<float> PileForceMax, PileForceMin;
  // 1 once the moments above hold the stresses of an analysis.
  std::uint8_t CombinedAnalysisDone = 0;

  std::size_t PileCount() const { return TableCount(Piles); }
  std::size_t ColumnBlockCount() const { return TableCount(ColumnBlocks); }
  std::size_t TieBeamModelCount() const { return TableCount(TieBeamModels); }
  std::size_t CapLayerCount() const { return TableCount(CapLayers); }
  std::size_t BaseSpringCount() const { return TableCount(BaseSprings); }
  std::size_t SectionCountX() const { return TableCount(SectionsX); }
  std::size_t SectionCountY() const { return TableCount(SectionsY); }
  std::size_t MeshXCount() const { return TableCount(MeshX); }
  std::size_t MeshYCount() const { return TableCount(MeshY); }
  std::size_t MeshZCount() const { return TableCount(MeshZ); }
};

// One tie beam between foundations.
struct KDamGiang {
  std::uint32_t Element = 0;   // the beam element: position in Elements
  std::uint8_t Picked = 0;
  // 0 none chosen, 1 centred "Đúng tâm", 2 top/right edge, 3 bottom/left
  // edge, 4 any ("Bất kỳ"): the dialog's position + 1
  std::uint8_t EccentricityKind = 0;
  float Eccentricity = 0;
  float SubgradeModulus = 0.1f;  // as KMong's
  float TopLevel = 0;
  KDKbien EndConditions;  // only Dof used
};

}  // namespace zeb
