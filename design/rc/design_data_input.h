#pragma once

// The rules of the reinforced-concrete design-data dialogs of beams,
// columns, slabs and walls, kept apart from the windows so that they can be
// tested headless. A form holds the dialog's fields as the user typed them
// (combo choices as 1-based positions); reading a form checks it and fills
// the model's ElementBuffer or ShellBuffer, from which ApplyElementDesignData
// and ApplyShellDesignData copy into the selected members.
//
// Covers are in the model's length unit, diameters in mm, the minimum steel
// ratio is typed in percent and kept as a fraction.

#include <string>
#include <vector>

#include "core/model.h"

namespace zeb {

// The diameter list of the dialogs and tools: "6" .. "40" mm, the 15 sizes of
// BarDiameters in order.
std::vector<std::string> BarDiameterItems();
// "AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV".
std::vector<std::string> RebarGroupItems();
// Concrete grade items of the design-data dialogs: the fifteen classes
// "3.5" .. "60.0" under codes 4 and 5, else the eight grades "150" .. "600".
std::vector<std::string> ConcreteGradeItems(int designCode);
bool UsesConcreteClasses(int designCode);
// "Cấp độ bền chịu nén B" under codes 4 and 5, else "Bê tông mác".
std::string ConcreteGradeLabel(int designCode);

// Which field a failed check points at, so that the dialog can focus it.
enum class DesignDataField {
  None,
  Factor,
  CoverA1,
  CoverA2,
  MinRatio,
  TensionSlenderness,
  CompressionSlenderness,
  LengthFactor,
  StirrupLegs,
  StirrupDiameter,
};

// The outcome of reading a form: ok, or the field to focus and the message
// to show (empty: the dialog stays open without a message).
struct DesignDataCheck {
  DesignDataField field = DesignDataField::None;
  std::string message;
  bool ok() const { return field == DesignDataField::None; }
};

// The fields of the beam and column dialogs.
struct RcFrameForm {
  int grade = 2;                 // position in ConcreteGradeItems
  std::string factor = "1.00";   // working-condition factor of the concrete
  int mainGroup = 6;             // "CII"
  int stirrupGroup = 5;          // "CI"
  std::string coverA1 = "0.04";  // in the model's unit: see BeamFormDefaults
  std::string coverA2 = "0.04";
  std::string minRatio = "0.05";  // percent
  std::string minDiameter = "12";
  std::string maxDiameter = "18";
  std::string legs = "2";
  std::string stirrupDiameter = "8";
  // Columns only.
  std::string tensionSlenderness = "400";
  std::string compressionSlenderness = "120";
  int restraint = 2;              // position in ColumnRestraints(): "N - K"
  std::string lengthFactor = "0.7";
  int arrangement = 1;            // 1 "Đối xứng", 2 "Không đối xứng"
};

// The fields as the dialogs show them under a design code in a model of
// that length unit: the covers are 0.04 m in the model's unit ("4" in cm,
// "40" in mm), so that a model designs alike whatever its unit. A column
// starts at BS8110MemberMinRatioText's minimum steel.
RcFrameForm BeamFormDefaults(int designCode, int lengthUnit);
RcFrameForm ColumnFormDefaults(int designCode, int lengthUnit);

// BS 8110's least longitudinal steel of a column: 0.4 % of its gross section.
inline constexpr double kBs8110ColumnMinSteelRatio = 0.004;

// The minimum steel (percent, as typed) a member the codes 3 and 5 design by
// BS 8110 starts at: a column, a wall (its edges are designed as columns)
// and the biaxial calculator's column take that standard's "0.4"; under the
// other codes the dialogs' "0.05".
std::string Bs8110MemberMinRatioText(int designCode);

// Under the codes that design columns by BS 8110, what a column's minimum
// steel ratio (a fraction) below that standard's is shown with: "Hàm lượng
// thép tối thiểu <r> % nhỏ hơn 0.4 % của BS 8110." (r in percent, 2
// decimals); empty otherwise. The engineer may choose less; it is never
// shown as the standard's.
std::string ColumnMinSteelNote(int designCode, double ratio);
// The same for the text typed in the dialog's field (percent); empty while it
// is no number.
std::string ColumnMinSteelNoteOfTyped(int designCode, const std::string& percent);

// The column ends' restraints and the effective-length factor each puts in
// the factor field; "Khác..." (the last) has none: the user types it.
struct ColumnRestraint {
  const char* name;
  const char* factor;  // nullptr: typed by the user
};
const std::vector<ColumnRestraint>& ColumnRestraints();

// "Thông số TK Cột BTCT TCVN 5574-91." and its siblings by design code; the
// dialog's own caption for a code without one.
std::string ColumnDialogCaption(int designCode);

// Beam dialog OK: a factor that is not a number keeps the dialog open
// without a message; one not above 0 gives "Hệ số điều kiện làm việc phải
// lớn hơn 0."; then the stirrups: legs that are not a whole number 1 to 6
// give "Số nhánh thép đai phải là số nguyên từ 1 đến 6.", a diameter that is
// not a number above 0 "Đường kính thép đai phải lớn hơn 0.", then a cover
// that is a number below 0 "Khoảng cách trọng tâm cốt thép a1 không được nhỏ
// hơn 0." (a2 likewise), and nothing is stored. Otherwise fills the buffer's settings (a cover, ratio or
// diameter that is not a number leaves that setting as it was) and design
// material 1 (reinforced concrete), then puts
// the settings in range as the project file does (ApplyDesignSettingRules).
DesignDataCheck ReadBeamForm(const RcFrameForm& form, Kpt& buffer);

// Column dialog OK: each of the factor, covers, ratio, slenderness limits
// and effective-length factor must be a number (the length factor also not
// 0), then the stirrups and the covers as in the beam dialog; the first that is not gives
// its message and nothing is stored in the buffer. Otherwise fills the buffer's settings as ReadBeamForm does, with
// the column's arrangement, length factor and slenderness limits.
DesignDataCheck ReadColumnForm(const RcFrameForm& form, Kpt& buffer);

// The fields of the slab and wall dialogs.
struct RcShellForm {
  int grade = 2;  // position in ConcreteGradeItems
  std::string factor = "1.00";
  int mainGroup = 1;     // "AI"
  int stirrupGroup = 1;  // "AI" of "AI", "AII", "AIII"
  std::string coverA1 = "0.01";  // in the model's unit: see ShellFormDefaults
  std::string coverA2 = "0.01";
  std::string minRatio = "0.05";
  std::string diameter1 = "8";
  std::string diameter2 = "8";
  std::string legs = "2";
  std::string stirrupDiameter = "6";
};

// The slab and wall dialogs' fields under that code in a model of that
// length unit: 200# or B15, covers 0.01 m in the model's unit; a wall's
// minimum steel is Bs8110MemberMinRatioText's.
RcShellForm ShellFormDefaults(int designCode, int lengthUnit, int shellKind = kShellSlab);

// The thickness of the thinnest selected shell, 0 when none is selected (or
// none has a thickness): the covers typed for them must stay inside it.
double ThinnestSelectedShell(const Model& model);

// Slab and wall dialog OK: the factor, the stirrups and the covers below 0
// checked as in the beam dialog; then, when `thinnest` is above 0, a cover that is a number
// not less than it leaves no strip to design: "Khoảng cách trọng tâm cốt
// thép a1 phải nhỏ hơn chiều dày tấm <thinnest>." (a2 likewise) and nothing
// is stored. Otherwise fills the shell buffer (kind 2 slab, 1 wall) and puts
// it in range.
DesignDataCheck ReadShellForm(const RcShellForm& form, int shellKind, KShell& buffer, double thinnest = 0);

}  // namespace zeb
