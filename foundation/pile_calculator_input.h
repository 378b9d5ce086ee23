#pragma once

// The rules of the pile and footing calculator window, kept apart from the
// window so that they can be tested headless: reading the typed fields with
// their messages, the soil layer and load row lists, the grade lists by
// design code, and the result texts. Tonnes and metres; strengths in T/m2
// (the tables' kG/cm2 times 10). Lists 1-based, entry 0 unused.

#include <optional>
#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "foundation/pile_calculator.h"

namespace zeb {

// ---- Names of the lists (position = code - 1).
const std::vector<std::string>& GranularKindNames();
const std::vector<std::string>& CohesiveKindNames();
const std::vector<std::string>& DensityNames();
const std::vector<std::string>& PileSectionNames();
const std::vector<std::string>& InstallationNames();
const std::vector<std::string>& WorkingTypeNames();
// The driven list, with its two extra entries for a hollow round pile.
std::vector<std::string> DrivenSubMethodNames(bool hollowRound);
const std::vector<std::string>& PressedSubMethodNames();
const std::vector<std::string>& BoredSubMethodNames();
const std::vector<std::string>& BarDiameterNames();  // "8" .. "32" (mm)
bool IsHollowRoundSection(int sectionType);          // types 5 and 6
bool IsSolidRoundSection(int sectionType);           // types 3 and 4

// ---- Soil tab.
struct SoilLayerFields {
  std::string Number, Thickness, UnitWeight, FrictionAngle, Cohesion, Modulus, Qc, N30, IL;
  int Group = kGranular;  // -1 when neither button is chosen
  int KindIndex = 0;      // 0-based position in the group's kind list
  int DensityIndex = 1;   // 0-based position in the density group, -1 none
};
// Reads the fields into layer and number in the window's order, each as
// typed ("1,85" is 1.85); a field that is not a number ends the reading with
// a message naming it, a value out of range with its message ("Chiều dày lớp
// đất không thể nhỏ hơn 0", ...). False when invalid; the fields read before
// the failing one are kept.
bool ReadSoilLayer(const SoilLayerFields& fields, CalcSoilLayer& layer, int& number);

// Inserts the layer at n (1..count + 1), moving the later layers down. Fill
// goes only on top: fill at n >= 2, or any layer put in front of a fill
// layer, shows " Lớp đất đắp chỉ là lớp đất đầu tiên.". An eleventh layer is
// refused with "Chỉ nhập được tối đa 10 lớp đất.". False when nothing was
// added.
bool AddSoilLayer(KMongCoc& calc, const CalcSoilLayer& layer, int n);
// Replaces layer n (1..count); false otherwise.
bool ChangeSoilLayer(KMongCoc& calc, const CalcSoilLayer& layer, int n);
// Removes layer n (1..count), moving the later layers up; false otherwise.
bool DeleteSoilLayer(KMongCoc& calc, int n);

// The layer as the list and the report show it: thickness, unit weight,
// friction angle, cohesion, modulus, kind name and density or IL.
std::string SoilLayerText(const CalcSoilLayer& layer);

// The typical values of a kind ("&Mặc định"); nothing for fill and peat and
// when neither group is chosen.
struct SoilDefaults {
  double UnitWeight = 0, Cohesion = 0, FrictionAngle = 0, Modulus = 0;
};
std::optional<SoilDefaults> DefaultSoilValues(int group, int kind);

// ---- Materials by design code: codes 4 and 5 the 15 classes of TCXDVN
// 356:2005 (selected "15.0"), every other code the 8 grades of TCVN 5574-91
// (selected "200").
struct GradeList {
  std::vector<std::string> Names;
  int Selected = 0;  // 0-based
  std::string Caption;  // "Bê tông mác" or "C.đ bền nén"
};
GradeList ConcreteGradeList(int designCode);
// Compressive and tensile design strengths (T/m2) of grade position g
// (1-based) under the code.
struct Strengths {
  double Compressive = 0, Tensile = 0;
};
Strengths ConcreteStrengths(const EngineeringTables& tables, int designCode, int grade);
Strengths RebarStrengths(const EngineeringTables& tables, int group);

// ---- Pile tab.
struct PileFields {
  std::string Name, HeadDepth, Rn, Rk, Rs, Rsc, X, Y, L, BarCount, BarDiameterMm;
  int SectionIndex = 0, InstallationIndex = 0, SubMethodIndex = 0, WorkingTypeIndex = 0;  // 0-based, -1 none
};
// Reads the pile in the window's order, each field as typed or refused
// naming it, with its messages ("Cường độ nén của bê tông không thể nhỏ hơn
// 0", ...): a size of 0, a section with no area and a negative bar count are
// refused. The bar diameter is stored in m. The pile changes only when every
// field was read.
bool ReadPile(const PileFields& fields, Kieu_coc& pile);
// The names of the two size fields of a section type, as the window labels
// them.
struct PileSizeNames {
  std::string X, Y;
};
PileSizeNames PileSizeNamesOf(int sectionType);

// ---- Footing tab.
struct LoadFields {
  std::string Number, Nz, Mx, My, Qx, Qy, nc;
};
// A valid row has numbers in every field and nc > 0; others are refused
// naming the field.
bool ReadLoadRow(const LoadFields& fields, FootingLoad& row, int& number);
// Inserts at n (1..count + 1); a thirteenth row is refused with "Chỉ nhập
// được tối đa 12 phương án tải.".
bool AddLoadRow(KMongCoc& calc, const FootingLoad& row, int n);
bool ChangeLoadRow(KMongCoc& calc, const FootingLoad& row, int n);
bool DeleteLoadRow(KMongCoc& calc, int n);
void ClearLoadRows(KMongCoc& calc);
std::string LoadRowText(int number, const FootingLoad& row);

struct FootingFields {
  std::string Name, Df, h, bc, hc, Bx, By, Ratio;
  int GradeIndex = 0, GroupIndex = 0;  // 0-based
  bool Check = true;                   // "Bài toán kiểm tra"
};
// Reads the footing: name, Df, grade and group with their strengths, the
// design flag, h (empty: 0), bc, hc, and Bx, By (check) or the ratio
// (design). False at the first field that is not a number or out of range,
// told with the field's name: Df and h below 0, a column or footing size or
// the ratio not above 0. The footing changes only when every field was read.
bool ReadFooting(const FootingFields& fields, const EngineeringTables& tables, int designCode, KMongCoc& calc);

// ---- Results of the calculation tab.
enum CalcProblem : int { kPileProblem = 1, kFootingProblem = 2 };
struct ResultCaptions {
  std::vector<std::string> Titles;  // three column titles
  std::vector<std::string> Labels;  // five labels
};
ResultCaptions ProblemCaptions(int problem);
// The five labels and the result list after a run. Without soil layers the
// labels of what needs soil end in kNoSoilLayer in place of a value.
inline constexpr const char* kNoSoilLayer = "chưa có lớp đất";
std::vector<std::string> PileResultLabels(const KMongCoc& calc);
std::vector<std::string> PileResultList(const KMongCoc& calc);
std::vector<std::string> FootingResultLabels(const KMongCoc& calc);
std::vector<std::string> FootingResultList(const KMongCoc& calc);

}  // namespace zeb
