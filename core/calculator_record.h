#pragma once

// The one record shared by the single-section calculators, their result
// viewers and the section file: inputs as the forms read them and the
// results of the last computation. Lengths and forces are in the
// calculator's own units (CalcLengthUnit, CalcForceUnit), which never change
// the units of an open model; steel areas are in cm2, ratios fractions.

#include <array>
#include <cstdint>
#include <string>

namespace zeb {

// Section shapes of the calculators.
enum CalculatorShape : std::uint8_t {
  kCalcRectangle = 1,
  kCalcT = 2,
  kCalcI = 3,
  kCalcBox = 4,
  kCalcRound = 5,
};

// The slab panel's inputs and results. Positions 1..6 of the six-value
// lists: support edges 1-2, 2-3, 3-4, 4-1, then the spans along 1-2 and
// along 2-3 (entry 0 unused).
struct SlabPanelRecord {
  float SlabSide12 = 0;
  float SlabSide23 = 0;
  float SlabThickness = 0;
  std::array<std::uint8_t, 5> SlabEdgeCodes{};  // [1..4]: 1 fixed, 2 hinged, 3 free
  std::array<float, 7> SlabMoments{};
  std::array<float, 7> SlabSteelAreas{};   // cm2 per metre; never negative
  std::uint8_t SlabBarDiameter = 0;        // mm
  std::array<float, 7> SlabBarSpacings{};  // mm
  float SlabLoad = 0;
  float SlabMinRatio = 0;                  // per cent
  float SlabCoverTop = 0;
  float SlabCoverBottom = 0;
  std::uint8_t SlabSchemeFound = 0;
  std::uint8_t SlabAllAreasSet = 0;
  std::uint8_t SlabConcreteGrade = 0;
  std::uint8_t SlabSteelGroup = 0;
  std::uint8_t SlabForceUnit = 0;   // the units the slab was entered in
  std::uint8_t SlabLengthUnit = 0;
};

struct CalculatorRecord {
  // ---- Inputs (the section file carries them) ----
  std::string MemberName;
  std::uint8_t SectionShape = 0;  // CalculatorShape
  float Width = 0, Height = 0;
  float FlangeWidth = 0, FlangeThickness = 0;
  float BottomFlangeWidth = 0, BottomFlangeThickness = 0;
  float WebLeft = 0, WebRight = 0;  // the two webs of a box
  float Diameter = 0;
  float MemberLength = 0;           // column design length or beam span
  std::int32_t EndRestraint = 0;    // support case
  float EffectiveLengthFactor = 0;
  float CoverBottom = 0, CoverTop = 0;  // beams: a, a'
  float CoverLeft = 0, CoverRight = 0, CoverRound = 0;
  float BiaxialCoverRight = 0, BiaxialCoverLeft = 0;
  float SteelAreaBottom = 0, SteelAreaTop = 0;
  float ColumnSteelLeft = 0, ColumnSteelRight = 0;
  float RoundColumnSteel = 0, BiaxialColumnSteel = 0;
  // The bar group summed by the steel area tool: its area (cm2) and the
  // distance from the tension face to its centroid (mm).
  float TensionSteelArea = 0;
  float TensionSteelCentroid = 0;
  std::uint8_t ConcreteGrade = 0;  // grade 1..8 or class 1..15 by DesignCode
  float ConcreteFactorRk = 0, ConcreteFactorRn = 0;
  std::uint8_t MainSteelGroup = 0;
  std::uint8_t StirrupSteelGroup = 0;
  std::uint16_t StirrupLegs = 0;
  float StirrupDiameter = 0;            // mm
  std::uint8_t ReinforcementLayout = 0; // 1 symmetric, 2 unsymmetric
  float MinRatio = 0;                   // fraction; filed in per cent
  float Moment = 0, AxialForce = 0, ShearForce = 0;
  float MomentX = 0, MomentY = 0;       // biaxial column
  float LongTermMoment = 0, LongTermAxialForce = 0;
  std::uint8_t LoadDuration = 0;        // 1 long-term, 2 short-term
  float DistributedLoad = 0, PointLoadDistance = 0, PointLoad = 0;
  bool CheckMode = false;  // steel given (check) rather than designed
  std::uint8_t CalcForceUnit = 0;   // 1 T, 2 kG, 3 g, 4 kN, 5 N
  std::uint8_t CalcLengthUnit = 0;  // 1 m, 2 cm, 3 mm

  // ---- Beam results ----
  float MinAreaBottom = 0, MinAreaTop = 0;
  float MaxAreaBottom = 0, MaxAreaTop = 0;
  float AlphaM = 0;
  float RatioBottom = 0, RatioTop = 0;
  float MaxRatioBottom = 0, MaxRatioTop = 0;
  float StirrupSpacing = 0;  // cm; 0 or less: the section may fail in shear
  float CapacityMoment = 0;

  // ---- Column results ----
  float ColumnMinSteel = 0;
  float RoundColumnRatio = 0;
  float BiaxialColumnRatio = 0;
  float ColumnMinSteelLeft = 0, ColumnMinSteelRight = 0;
  float ColumnRatioLeft = 0, ColumnRatioRight = 0;
  float ColumnMaxRatioLeft = 0, ColumnMaxRatioRight = 0;

  // ---- Deflection results ----
  float DeflectionFactor = 0;
  float Deflection = 0;         // cm
  float FlexuralStiffness = 0;  // kG.cm2

  // ---- Slab panel ----
  SlabPanelRecord Slab;

  // ---- Report files of the calculator ----
  std::string ReportFile;
  std::string TextFile;
};

}  // namespace zeb
