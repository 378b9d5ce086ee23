#pragma once

// The records of the analysis model: joints, frame elements with their
// station sections and results, shells, grid lines, load-case names and the
// storeys of a building read from its storey tables. Plain value records;
// the only owned parts are vectors and strings inside them.
//
// Conventions of every record here:
// - lengths are in the model's length unit, forces in its force unit, unless
//   a comment says otherwise;
// - a per-station vector is indexed 1..n with entry 0 unused;
// - a force row (ForceRow) holds the six bar components in the order Q22,
//   M33, N, Q33, M22, M11 at [0]..[5] (use the kQ22.. constants).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/boxed.h"
#include "core/position_list.h"

namespace zeb {

// The count of a 1-based table: its size less one, 0 when empty.
template <class Table>
std::size_t TableCount(const Table& table) {
  return table.empty() ? 0 : table.size() - 1;
}

// Entry k of a per-station list; where the list is shorter (an element that
// no run has sized yet) an empty one, which for numbers is zero.
template <class List>
typename List::value_type At(const List& list, std::size_t k) {
  return k < list.size() ? list[k] : typename List::value_type{};
}

// Six bar force components, in the order Q22, M33, N, Q33, M22, M11.
using ForceRow = std::array<float, 6>;
inline constexpr int kQ22 = 0;
inline constexpr int kM33 = 1;
inline constexpr int kN = 2;
inline constexpr int kQ33 = 3;
inline constexpr int kM22 = 4;
inline constexpr int kM11 = 5;

// Fourteen shell force components per corner, in the order F11, F22, F12,
// M11, M22, M12, V13, V23, S11t, S22t, S12t, S11b, S22b, S12b.
using ShellComponents = std::array<float, 14>;
inline constexpr int kShellComponentCount = 14;

// Shape codes of a frame section.
enum SectionShape : std::uint8_t {
  kShapeRectangle = 0,
  kShapeT = 1,
  kShapeI = 2,
  kShapeBox = 3,
  kShapeRound = 4,  // pipe, or a solid round with WallThickness = radius
  kShapeNonPrismatic = 5,
  kShapeRolledI = 6,  // a row of the rolled I-section table
  kShapeEqualAngle = 7,
  kShapeDoubleEqualAngle = 8,
  kShapeUnequalAngle = 9,
  kShapeDoubleUnequalAngle = 10,
  kShapeChannel = 11,
  kShapeDoubleChannel = 12,
  kShapeGeneral = 20,  // also an angle that no table holds
};

// One frame cross-section, held per station of an element. The readers fill
// the geometry; member design fills the properties and check values.
struct KSection {
  std::uint8_t Shape = kShapeRectangle;  // SectionShape
  float Width = 0;         // rectangle, box: width; T and I: web thickness
  float Depth = 0;         // non-prismatic: depth of the start section
  float WallThickness = 0; // pipe: wall; a solid round gets half its diameter
  float BoxWeb2 = 0;       // box: second web thickness (equal to BoxWeb)
  float BoxWeb = 0;        // box: web thickness
  float TopFlangeThickness = 0;     // T, I, box
  float BottomFlangeThickness = 0;  // I; box: equal to the top one
  float TopFlangeWidth = 0;  // T, I, channel; double channel: one channel's
  float BottomFlangeWidth = 0;  // I; channels: equal to TopFlangeWidth
  float OuterDiameter = 0;   // pipe and solid round
  // The four values after OuterDiameter (EndDepth .. Area) are the ones the
  // frame-drawing data writes as a beam's slab offsets.
  float EndDepth = 0;        // non-prismatic: depth of the end section
  float InertiaMajor = 0;    // general: I33
  float InertiaMinor = 0;    // general: I22
  float Area = 0;            // general: A
  std::uint8_t ProfileCount = 0;  // angles and channels: 1 single, 2 double
  std::uint8_t ProfileGap = 0;    // double channel: gap in mm (rounded)
  std::uint8_t TableRow = 0;  // rolled I and angles: row in their table, 0 none
  // The element's steel design settings, copied to every station by
  // CopySectionToStations before steel design.
  float SteelModulusAt = 0;
  float SteelStrengthAt = 0;
  float SteelShearStrengthAt = 0;
  float SteelFactorAt = 0;
  float EffectiveLengthX = 0;  // LengthFactorX x Length
  float EffectiveLengthY = 0;  // LengthFactorY x Length
  float FlangeThicknessC = 0;  // I: copy of TopFlangeThickness; channels
  float WebThicknessC = 0;     // I: copy of Width; channels
  float CompressionSlendernessAt = 0;
  float TensionSlendernessAt = 0;

  // Section properties, forces and results of the steel checks and of the
  // section-property routines of member design, which alone set and read
  // them. Several of its quantities are the fields above: B = Width,
  // H = Depth, TWP = WallThickness, TWL/TWR = BoxWeb2/BoxWeb, TF, TFB, BF,
  // BFB = the flange fields, D = OuterDiameter, IX/IY = InertiaMajor/
  // InertiaMinor, A = Area, NCOUNT = ProfileCount, GUSSET = ProfileGap,
  // ROW = TableRow, E/R/RC/GM = the ...At steel values, LX/LY =
  // EffectiveLengthX/Y, DTC/DTB = FlangeThicknessC/WebThicknessC,
  // LDN/LDK = CompressionSlendernessAt/TensionSlendernessAt.
  float RX = 0, RY = 0;   // radii of gyration
  float WX = 0, WY = 0;   // section moduli
  float SX = 0;           // static moment of half the section about x
  float AF = 0;           // area of one flange
  float AW = 0;           // web area
  float AWEB = 0;         // web area used by the eccentricity factor
  float AFL = 0;          // area of both flanges
  float AGY = 0;          // area of bolt holes deducted in tension
  float Q = 0, M = 0, N = 0, MS = 0;  // forces of the check
  // Moments about the minor axis (a space model's M22): at the station, and
  // the one of the overall stability checks.
  float MY = 0, MSY = 0;
  float FY = 0;           // yield limit
  float MU = 0;           // unbraced length over web height
  float ECCREL = 0, ECCRED = 0, ETA = 0, ECC = 0;
  float PHIY = 0, PHI = 0, PHIE = 0;
  float SIGMA = 0, TAU = 0, SIGX = 0, SIGY = 0, SIGMAX = 0, TAUMAX = 0;
  std::uint8_t OKLOCAL = 0, OKSTRENGTH = 0, OKSTABILITY = 0, OKFLANGE = 0,
               OKWEB = 0, OKSLENDER = 0, FOUND = 0, PASS = 0;
  float L0 = 0;           // unbraced length of the overall stability check
  float B0 = 0;           // flange outstand
  float HW = 0;           // web height
  float HF = 0;
  float ZF = 0;
  float LAMX = 0, LAMY = 0;     // slenderness LX/RX, LY/RY
  float LAMBX = 0, LAMBY = 0;   // reduced slenderness
  float LAMMAX = 0, LAMBMAX = 0;
};

// The sections of an element's stations, entry k for station k (entry 0
// unused), used as a std::vector<KSection>. Elements read with one section
// and one station count share a single copy until one of them is changed: a
// model of tens of thousands of elements would otherwise hold a dozen equal
// 272-byte sections for each, and the memory alone takes longer than the
// reading. Each element behaves as if it had its own vector: a change through
// a non-const accessor or iterator makes the element's own copy first, and
// once one was handed out, a copy of the element takes a copy of the sections
// (a reference kept from before never reaches the copy). As with a vector,
// one element's sections are not used from two threads while one of them
// changes them; elements that share a copy may be changed on two threads.
class StationSections {
 public:
  using value_type = KSection;
  using size_type = std::size_t;
  using iterator = std::vector<KSection>::iterator;
  using const_iterator = std::vector<KSection>::const_iterator;

  StationSections() = default;
  StationSections(std::initializer_list<KSection> sections);
  explicit StationSections(std::size_t count, const KSection& value = KSection{});
  explicit StationSections(std::vector<KSection> sections);
  StationSections(const StationSections& other);
  StationSections& operator=(const StationSections& other);
  StationSections(StationSections&& other) noexcept = default;
  StationSections& operator=(StationSections&& other) noexcept = default;
  StationSections& operator=(std::initializer_list<KSection> sections);

  std::size_t size() const { return data_ ? data_->size() : 0; }
  bool empty() const { return size() == 0; }
  const KSection& operator[](std::size_t k) const { return (*data_)[k]; }
  KSection& operator[](std::size_t k) { return Own()[k]; }
  const KSection& at(std::size_t k) const { return Read().at(k); }
  KSection& at(std::size_t k) { return Own().at(k); }
  const KSection& front() const { return data_->front(); }
  KSection& front() { return Own().front(); }
  const KSection& back() const { return data_->back(); }
  KSection& back() { return Own().back(); }
  const_iterator begin() const { return Read().begin(); }
  const_iterator end() const { return Read().end(); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }
  iterator begin() { return Own().begin(); }
  iterator end() { return Own().end(); }

  void assign(std::size_t count, const KSection& value);
  template <class It>
  void assign(It first, It last) {
    data_ = std::make_shared<std::vector<KSection>>(first, last);
    handedOut_ = false;
  }
  void resize(std::size_t count) { Own().resize(count); }
  void resize(std::size_t count, const KSection& value) { Own().resize(count, value); }
  void push_back(const KSection& value) { Own().push_back(value); }
  void clear();

  // Whether the two hold one copy between them.
  bool SharesCopyWith(const StationSections& other) const { return data_ && data_ == other.data_; }

 private:
  const std::vector<KSection>& Read() const;
  std::vector<KSection>& Own();

  std::shared_ptr<std::vector<KSection>> data_;
  bool handedOut_ = false;  // a non-const accessor was used since the last assignment
};

// One joint.
struct KNode {
  std::uint32_t Number = 0;  // the joint's number in the analysis model
  float X = 0, Y = 0, Z = 0;
  // Coordinates in the plane of the frame being drawn, and whether the joint
  // lies in that plane; set by the frame-drawing data.
  float PlaneU = 0;  // horizontal, along the frame
  float PlaneV = 0;
  std::uint8_t InFrame = 0;
  // Storey-table models only: the point label and the storey name, whole.
  std::string PointLabel;
  std::string StoreyName;
};

// One bar arrangement chosen for a required steel area.
struct BarLayout {
  std::uint8_t Kind = 0;  // 1..7; 0 = no arrangement
  std::int32_t Index1 = 0;  // corner bars: position in BarDiameters
  std::int32_t Count1 = 0;
  std::int32_t Index2 = 0;  // middle bars
  std::int32_t Count2 = 0;
  std::int32_t Index3 = 0;  // inner bars
  std::int32_t Count3 = 0;
  std::int32_t ExtraIndex = 0;  // side (constructive) bars
  std::int32_t ExtraCount = 0;
  // Columns: ExtraCount bars of the corner size between the corners of each
  // face of the other pair, and this many more in a second row inside it.
  std::int32_t ExtraInnerCount = 0;
  float Area = 0;          // cm2
  float ClearSpacing = 0;  // cm
};

// The reinforced-concrete design result of one station in one plane. Areas
// in cm2, ratios as fractions.
struct StationDesignResult {
  float AsA1 = 0;       // beam steel at the A1 (bottom) face
  float AsA2 = 0;       // beam steel at the A2 (top) face
  float AsMinA1 = 0;
  float AsMinA2 = 0;
  float AsLimA1 = 0;    // limit of single reinforcement, A1 face in tension
  float AsLimA2 = 0;
  float RatioA2 = 0;
  float RatioA1 = 0;
  float RatioLimA1 = 0;
  float RatioLimA2 = 0;
  float ColAsA2 = 0;    // column steel at the A2 face
  float ColAsA1 = 0;    // column steel at the A1 face
  float ColAsMinA1 = 0;
  float ColAsMinA2 = 0;
  float ColRatioA2 = 0;
  float ColRatioA1 = 0;
  std::array<float, 2> ColRatioFixed{};  // 0.015 from the rectangular columns
  float AsTotal = 0;    // round sections and columns designed to BS 8110
  float AsTotalMin = 0;
  float RatioTotal = 0;
  BarLayout Bars1;  // for AsA2 (beams) or ColAsA1 (columns)
  BarLayout Bars2;  // for AsA1 (beams)
  BarLayout Bars3;  // for ColAsA2 (columns)
  float AlphaM = 0;
  float Eta = 0;
};

// Per-station results of the reinforced-concrete design of one element;
// every vector is sized stations + 1 by the design run.
struct KRcResults {
  std::vector<StationDesignResult> StationResults;   // plane of M33
  std::vector<StationDesignResult> StationResults2;  // plane of M22
  std::vector<float> StirrupSpacing;   // cm, plane of M33
  std::vector<float> StirrupSpacing2;  // cm, plane of M22
  std::vector<float> GoverningMomentA1;
  std::vector<float> GoverningMomentA2;
  std::vector<float> GoverningShear;
  std::vector<float> GoverningAxialA1;
  std::vector<float> GoverningAxialA2;
  std::vector<float> GoverningMoment2A1;
  std::vector<float> GoverningMoment2A2;
  std::vector<float> GoverningAxial2A1;
  std::vector<float> GoverningAxial2A2;
  std::vector<float> GoverningShear2;
};

// Per-station results of the steel checks of one element.
struct KSteelResults {
  std::vector<float> SteelMaxSigma;     // largest normal stress
  std::vector<ForceRow> SteelSigmaRow;  // the forces that give it
  std::vector<float> SteelMaxTau;       // largest shear stress
  std::vector<ForceRow> SteelTauRow;
};

// Member kinds of an element's design data.
enum MemberKindCode : std::uint8_t {
  kMemberNone = 0,
  kMemberColumn = 1,
  kMemberBeam = 2,
  kMemberTruss = 3,
  kMemberTieBeam = 4,
};

// The stirrups of a member never given any (as the project file reads a
// line that names none), and the most legs a member's data hold.
inline constexpr std::uint8_t kDefaultStirrupLegs = 2;
inline constexpr float kDefaultStirrupDiameter = 6;  // mm
inline constexpr int kMaxStirrupLegs = 6;

// Design kinds.
enum DesignKindCode : std::uint8_t {
  kDesignNone = 0,
  kDesignConcrete = 1,
  kDesignSteel = 2,
};

// One frame element. Other parts of the system know some fields by other
// names: HiddenByRegion (Hidden), JointI/JointJ (Node1/Node2),
// StationCount (Stations), Length (ElementLength), Sections
// (StationSections), Positions (StationPositions), CombinedForces
// (CombinedRows), RcResults.StationResults (StationDesigns),
// RcResults.StirrupSpacing (StirrupSpacings); and the design settings by
// their file names: MemberKind LOAICK, DesignKind KIEUTK, CoverA1/A2 A1/A2,
// StirrupDiameter DKDAI, ConcreteFactor MBN, ConcreteFactor2 MBK,
// MainSteelGroup CTDOC, StirrupSteelGroup CTDAI, ConcreteGrade BT,
// MinSteelRatio MUY, Min/MaxBarDiameter DKNN/DKLN, StirrupLegs NDAI,
// BarArrangement KDT, MinBarIndex/MaxBarIndex/StirrupIndex IDKNN/IDKLN/
// IDKDAI, LengthFactorX/Y MUYX/MUYY, Tension/CompressionSlenderness LDK/LDN,
// SteelFactor GM, SteelStrength R, SteelShearStrength RC, SteelModulus E.
struct Kpt {
  std::uint8_t HiddenByRegion = 0;  // 1 = outside the viewed region
  std::uint8_t Selected = 0;        // 1 = selected in the view
  std::uint32_t Number = 0;         // the element's number in the model
  std::uint32_t JointI = 0;         // end joints: positions in Nodes
  std::uint32_t JointJ = 0;
  std::uint8_t StationCount = 0;    // output stations n
  float Length = 0;
  std::uint8_t MemberKind = kMemberNone;   // MemberKindCode
  std::uint8_t DesignKind = kDesignNone;   // DesignKindCode
  // 1 when the model file gives the element's section a steel material: a
  // steel member whatever its section's shape (a welded I of plates too).
  std::uint8_t SteelMaterial = 0;

  // Design settings (copied as a whole by CopyElementDesignSettings).
  float CoverA1 = 0;
  float CoverA2 = 0;
  float StirrupDiameter = kDefaultStirrupDiameter;  // mm
  float ConcreteFactor = 0;     // working-condition factor mb
  float ConcreteFactor2 = 0;    // always equal to ConcreteFactor
  std::uint8_t MainSteelGroup = 0;     // 1..8 "AI".."CIV"
  std::uint8_t StirrupSteelGroup = 0;
  std::uint8_t ConcreteGrade = 0;      // grade or class index of the code
  float MinSteelRatio = 0;             // a fraction
  float MinBarDiameter = 0;            // mm
  float MaxBarDiameter = 0;            // mm
  std::uint8_t StirrupLegs = kDefaultStirrupLegs;
  std::uint8_t BarArrangement = 0;     // columns: 1 symmetric, 2 asymmetric
  std::uint8_t MinBarIndex = 0;        // positions in BarDiameters
  std::uint8_t MaxBarIndex = 0;
  std::uint8_t StirrupIndex = 0;
  float LengthFactorX = 0;   // RC columns: mu; steel: in-plane factor
  float LengthFactorY = 0;   // steel: out-of-plane factor
  float TensionSlenderness = 0;
  float CompressionSlenderness = 0;
  float SteelFactor = 0;
  float SteelStrength = 0;
  float SteelShearStrength = 0;
  float SteelModulus = 0;

  // Per station 1..n.
  StationSections Sections;
  PositionList Positions;  // from end I; station 1 at 0, n at Length
  std::vector<ForceRow> LongTermForces;
  // [station][row 1..CombinedColumnCount]: row 2c-1 the group that gave the
  // maximum of component c, row 2c the one that gave its minimum.
  std::vector<std::vector<ForceRow>> CombinedForces;
  Boxed<KRcResults> RcResults;
  Boxed<KSteelResults> SteelResults;

  // Storey-table models: the element's storey in Storeys and its part there.
  std::uint32_t StoreyIndex = 0;
  std::uint32_t PartIndex = 0;
  float AxisAngle = 0;  // rotation of the local axes, degrees
};

// Whether the element's design data are of `material` (kDesignConcrete or
// kDesignSteel). A member belongs to the design of its own material only:
// the concrete design takes concrete members, the steel check steel ones,
// and the result files and tables of each name only its members. A member
// without design data belongs to neither.
inline bool HoldsDesignDataOf(const Kpt& e, std::uint8_t material) { return e.DesignKind == material; }

// The design result of one shell corner (slabs: each corner; walls: the
// first record). Areas in cm2 per strip of one length unit, ratios as
// fractions, forces in the model's units. As numbered values 1..20 they are
// the record in field order (value 1 AsBot1, 7 AsBot2, 13 MomentBot1, 17
// AxialBot); values 3, 4, 9 and 10 are always 0.
struct ShellCornerResult {
  float AsBot1 = 0;      // slab: face 1, direction 1; wall: bottom edge
  float AsTop1 = 0;      // slab: face 2, direction 1; wall: top edge
  float Unused3 = 0;
  float Unused4 = 0;
  float RatioBot1 = 0;
  float RatioTop1 = 0;
  float AsBot2 = 0;      // slab: face 1, direction 2
  float AsTop2 = 0;      // slab: face 2, direction 2
  float Unused9 = 0;
  float Unused10 = 0;
  float RatioBot2 = 0;
  float RatioTop2 = 0;
  float MomentBot1 = 0;  // slab: M11; wall: Me of the bottom edge
  float MomentTop1 = 0;
  float MomentBot2 = 0;  // slab: M22; wall: resultant M22 of the bottom edge
  float MomentTop2 = 0;
  float AxialBot = 0;    // wall: P22 of the bottom edge
  float AxialTop = 0;
  float AsLimShell = 0;
  float AlphaMShell = 0;
};

// Shell kinds.
enum ShellKindCode : std::uint8_t {
  kShellNone = 0,
  kShellWall = 1,
  kShellSlab = 2,
};

// One shell (area object). Also known as: BendingThickness (BendThickness),
// CombinedForces (ShellForces), CornerResults (ShellResults), ShellKind
// (LOAICK), HasDesignData (KIEUTK), BarDiameter1/2 (DKP1/DKP2); the other
// design settings by the names given at Kpt.
struct KShell {
  std::uint32_t Number = 0;
  std::uint8_t CornerCount = 0;            // 3 or 4
  std::array<std::uint32_t, 5> Corners{};  // [1..CornerCount]: positions in Nodes
  float Thickness = 0;          // membrane thickness
  float BendingThickness = 0;
  // [corner 1..4][row 1..28], sized by the shell combination; row 2c-1 the
  // components of the group that gave the maximum of component c, row 2c
  // those of the group that gave its minimum.
  std::vector<std::vector<ShellComponents>> CombinedForces;
  std::array<ShellComponents, 5> LongTermForces{};  // [corner 1..4]
  std::uint8_t HiddenByRegion = 0;
  std::uint8_t Selected = 0;
  std::uint8_t ShellKind = kShellNone;  // ShellKindCode
  std::uint8_t HasDesignData = 0;

  // Design settings (copied as a whole by CopyShellDesignSettings).
  float CoverA1 = 0;
  float CoverA2 = 0;
  float StirrupDiameter = kDefaultStirrupDiameter;  // mm
  float ConcreteFactor = 0;
  float ConcreteFactor2 = 0;
  std::uint8_t MainSteelGroup = 0;
  std::uint8_t StirrupSteelGroup = 0;
  std::uint8_t ConcreteGrade = 0;
  float MinSteelRatio = 0;
  float BarDiameter1 = 0;  // mm, direction 1
  float BarValue1 = 0;     // carried by the project file only
  float BarDiameter2 = 0;  // mm, direction 2
  float BarValue2 = 0;
  std::uint8_t StirrupLegs = kDefaultStirrupLegs;

  // Design results per corner 1..4 (entry 0 unused); a wall uses corner 1.
  std::array<ShellCornerResult, 5> CornerResults{};
  // Per corner (a wall: corner 1), what the last design run refused: no
  // steel lets the strip carry its forces, bit 1 direction 1 (a wall's
  // bottom edge), bit 2 direction 2 (its top edge). A refused strip's areas
  // are 0, which is no design.
  std::array<std::uint8_t, 5> RefusedStrips{};
};

inline constexpr std::uint8_t kRefusedDirection1 = 1;
inline constexpr std::uint8_t kRefusedDirection2 = 2;

// One grid line.
struct Kluoi {
  std::string Label;
  float Coordinate = 0;
};

// One entry of the load-case list: an analysis load case or one of the
// analysis program's own combinations.
struct TLCom {
  std::string Name;
  std::uint8_t IsCombination = 0;  // 0 load case, 1 combination
  std::uint8_t Kept = 0;           // 1 = its results are in the output
};

// One part of a storey: a beam or column line of that storey, with the
// forces at its stations as the storey-table reader delivers them.
struct Kdce {
  std::string Label;                // the element label shown in reports
  std::uint8_t Kind = 0;            // 1 column, 2 beam
  std::uint32_t LineIndex = 0;      // position of its line, 0 when not found
  std::string SectionName;          // empty when the label was not found
  std::uint8_t StationCount = 0;
  // [station 1..n][load case 1..LoadCaseCount + CombinationCount]
  std::vector<std::vector<ForceRow>> Forces;
  std::vector<double> StationPositions;  // [station 1..n], from the first end
};

// One storey of a storey-table model.
struct KTange {
  std::string Name;
  double SecondValue = 0;  // kept as read; nothing uses it
  double Elevation = 0;
  std::vector<Kdce> Parts;  // [1..PartCount()]
  std::size_t PartCount() const { return TableCount(Parts); }
};

}  // namespace zeb
