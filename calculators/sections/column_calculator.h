#pragma once

// The column section calculators (round, rectangular with one moment,
// rectangular with two moments, rectangular member in eccentric tension):
// the design problem (steel and stirrup spacing) and the check problem
// (whether given steel carries the forces) on the calculator record, in the
// calculator's own units, by the column routines of member design.

#include <string>
#include <vector>

#include "core/calculator_record.h"
#include "core/engineering_tables.h"
#include "core/materials.h"
#include "design/rc/rc_section.h"

namespace zeb {

enum class ColumnForm { kRound, kRect, kBiaxial, kTension };

// The steel ratio of one face above which the rectangular and tension
// viewers name the limit: half the largest ratio of a column.
inline constexpr float kColumnMaxRatio = static_cast<float>(kColumnMaxSteelRatio / 2);

struct ColumnComputation {
  bool done = false;
  std::string refusal;        // the message when not done (the design routine's refusal)
  bool routineRan = false;    // false under a code with no concrete standard
  double eta = 1;             // the routine's slenderness factor
  bool capacityOk = false;    // check problem: the given steel carries the forces
  DesignMaterials materials;  // the strengths of the computation (kG/cm2)
};

// Designs or checks (by CheckMode) the record's column. Under a design code
// with no concrete standard no routine runs (the rectangular form still
// derives its ratios); the record keeps what it holds. A design that the
// routine refuses (a section too small above all) is not done: its areas
// are 0 and `refusal` says why; the viewers and the report show that in
// place of areas and ratios.
ColumnComputation ComputeColumnSection(CalculatorRecord& s, ColumnForm form, int designCode,
                                       const EngineeringTables& tables);

// The lines of COT.TXT after a computation r of the form.
std::vector<std::string> ColumnReportLines(const CalculatorRecord& s, ColumnForm form, int designCode,
                                           const EngineeringTables& tables, const ColumnComputation& r);

// One shown value of a column viewer: its caption (and the caption label's
// name where the caption changes with the code), its label's name and text,
// whether it is a result rather than an input, and its side (0 the whole
// width, 1 left face, 2 right face: the rectangular and tension viewers show
// the two faces side by side).
struct ColumnViewerRow {
  std::string caption, name, text;
  bool result = false;
  int side = 0;
  std::string captionName;
};
// What the form's viewer shows, in order.
std::vector<ColumnViewerRow> ColumnViewerRows(const CalculatorRecord& s, ColumnForm form, int designCode,
                                              const EngineeringTables& tables, const ColumnComputation& r);

inline constexpr char kColumnReportFile[] = "COT.TXT";

// Why a column design was refused, by the routine's status.
inline constexpr char kColumnTooSmall[] = "Tiết diện quá nhỏ: cần hàm lượng cốt thép lớn hơn 3 %.";
inline constexpr char kColumnNoEffectiveDepth[] =
    "Tiết diện không còn chiều cao làm việc: khoảng cách đến trọng tâm cốt thép quá lớn.";
inline constexpr char kColumnAxialOutOfScope[] = "Lực dọc không thuộc phạm vi của bài toán này.";
inline constexpr char kColumnNotConverged[] = "Không tìm được hàm lượng cốt thép ổn định.";
inline constexpr char kColumnUnknownMaterials[] = "Mác bê tông hoặc nhóm thép không có trong bảng vật liệu.";

}  // namespace zeb
