#pragma once

// The rules of the two steel calculator windows, kept free of Qt so that
// they can be tested headless: the texts and choices of their controls,
// their defaults, how a choice changes the other controls, and how the
// texts become the calculator's section record. Both work in tonnes and
// metres and never touch the model's units. Strengths in T/m2 (the grade
// tables' kG/cm2 times 10).

#include <string>
#include <vector>

#include "core/engineering_tables.h"
#include "core/model_records.h"
#include "design/steel/ibeam_check.h"

namespace zeb {

// ----------------------------------------------------------- I members

// The controls of the I-section calculator as texts and choices.
struct ISectionCalculatorInput {
  std::string MemberName = "Cột 1A";
  int MemberKind = 1;              // SteelMemberKind: 1 beam, 2 column
  int Shape = kShapeNonPrismatic;  // 5 built-up ("I tổ hợp"), 6 rolled ("I định hình")
  int Mode = kSteelDesign;
  std::string Length = "10.0", FactorX = "1.0", FactorY = "1.0", Gamma = "1.00";
  // N is a compression when positive, in both member kinds (a column takes
  // nothing else, a beam may also be pulled: negative); the label says so.
  std::string Qy = "0.00", Mx = "0.00", N = "0.00";
  // The moment of the overall stability check; left empty it is Mx (the
  // section's own moment), unless the engineer types another.
  std::string Mo;
  // The limiting slenderness of a pressed member, as the steel design data
  // of the model's members holds it (0 passes no slenderness, as there).
  std::string CompressionLimit = "120";
  int Grade = 2;  // position in PlateSteelGrades
  std::string Rkn, Rc, Fy, E;
  int ISectionRow = 1;  // row of ISectionTable chosen for a check
  std::string H, B, Dtb, Dtc;
  std::string ProportionBF = "0.460", ProportionTF = "0.022", ProportionTW = "0.015";
};

// A beam's design refused for its compressive N.
inline constexpr char kPressedBeamDesign[] =
    "Không tính được: Lực dọc N của dầm là lực nén. Hãy kiểm tra tiết diện dầm, hoặc thiết kế cấu kiện như cột.";

// The edits a reading can stop at.
enum class IField {
  None, Length, FactorX, FactorY, Gamma, CompressionLimit, Qy, Mx, N, Mo, Rkn, Rc, Fy, E, H, B, Dtb, Dtc,
  ProportionBF, ProportionTF, ProportionTW
};

// The label of the axial force's edit: the sign it reads as a compression.
inline constexpr char kAxialForceLabel[] = "N (T) (nén +, kéo -)";
// The label of the limiting slenderness, as the steel design data names it.
inline constexpr char kCompressionLimitLabel[] = "Độ mảnh giới hạn nén";

// The window caption for a member kind.
std::string ISectionCaption(int memberKind);
// The member kind's proportions: bct/h "0.460", dtc/h "0.022", dtb/h "0.015"
// for a beam and "0.018" for a column.
void ResetProportions(ISectionCalculatorInput& in);
// The chosen grade's strength, shear strength, yield limit and modulus,
// times 10, with 2 decimals.
void FillGradeValues(ISectionCalculatorInput& in, const EngineeringTables& t, int grade);

// Reads the texts into the section (forces, material, lengths, sizes or
// row, flags set to 1) and the proportions into the context. A text that is
// not a number, or a value out of range, stops the reading at that edit with
// a notice naming it: length, GM, strengths and modulus above 0; length
// factors and the slenderness limit 0 or more; N above 0 (a compression) for
// a column; a check's four sizes and a welded design's three proportions
// above 0. An empty Mo is Mx. The section's N keeps the sign typed
// (compression positive). Returns IField::None when all was read.
IField ReadISectionInputs(const ISectionCalculatorInput& in, KSection& s, SteelContext& c);

// Designs or checks the section read (at most 5000 steps) and writes the
// report of its member kind; false when nothing was computed or the report
// could not be written. `reportPath` receives the report's path.
bool RunISectionCalculator(const ISectionCalculatorInput& in, KSection& s, SteelContext& c,
                           const std::string& workingDir, std::string& reportPath);

// ------------------------------------------------------- truss members

// Member categories: the limiting slenderness in compression and tension
// and the text the limit edit shows; category 7 takes the typed limit.
struct TrussCategory {
  const char* Name;
  float LDN, LDK;
};
inline constexpr int kTrussCategoryCount = 7;
const TrussCategory& TrussCategoryAt(int category);  // 1..7

// Section kinds of the truss calculator, 1..9.
struct TrussSectionKind {
  const char* Name;
  int Shape;
  int Count;          // NCOUNT
  bool CanDesign;     // only angles are searched
};
inline constexpr int kTrussSectionKindCount = 9;
const TrussSectionKind& TrussSectionKindAt(int kind);

// What a section kind puts in the two section lists and their labels.
struct TrussSectionLists {
  std::vector<std::string> Sections;  // "Số hiệu MC"
  int SectionChoice = -1;             // 0-based, -1 none (typed)
  std::vector<std::string> Seconds;   // "Kiểu ghép" or the wall
  int SecondChoice = -1;
  bool SecondEnabled = false;
  std::string SectionLabel, SecondLabel;
};
TrussSectionLists TrussListsFor(int kind, const EngineeringTables& t);

struct TrussCalculatorInput {
  std::string MemberName = "Thanh 9";
  int Mode = kSteelDesign;
  std::string Length = "5.0", FactorX = "1.0", FactorY = "1.0", Gamma = "1.0";
  int Category = 2;
  std::string Limit = "150";
  int SectionKind = 2;
  int SectionChoice = 16;     // 0-based position in the section list
  std::string SectionText;    // the section list's text (pipe, box, general)
  std::string SecondText;     // the second list's text
  std::string Gusset = "8";
  std::string Agy = "0.00";
  std::string N = "15";
  int Grade = 1;
  std::string Rkn, E;
};

enum class TrussField { None, Length, FactorX, FactorY, Gamma, Limit, N, Agy, Rkn, E, Section, Second };

// The limit text a category shows: the compression limit the check uses;
// category 7 keeps the typed text.
std::string TrussLimitText(int category, const std::string& typed);
void FillTrussGradeValues(TrussCalculatorInput& in, const EngineeringTables& t, int grade);

// Reads the texts into the section; as ReadISectionInputs. The section's
// sizes of a pipe, box or general section must be numbers above 0.
TrussField ReadTrussInputs(const TrussCalculatorInput& in, KSection& s, const EngineeringTables& t);

// Designs (angles, 100 rows at most) or checks the section read and writes
// DANTHEP.KQ in the working folder; false when nothing was computed or the
// report could not be written.
bool RunTrussCalculator(const TrussCalculatorInput& in, KSection& s, const SteelContext& c,
                        const std::string& workingDir, std::string& reportPath);

}  // namespace zeb
