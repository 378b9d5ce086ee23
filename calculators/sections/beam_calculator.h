#pragma once

// The beam section calculators (rectangle, T, I, box): the design problem
// (bending steel and stirrup spacing) and the check problem (limit moment)
// on the calculator record, in the calculator's own units, by the section
// routines of the design code's concrete standard; and what the result
// viewer shows and prints (DAM.TXT) and the check report.

#include <string>
#include <vector>

#include "core/calculator_record.h"
#include "core/engineering_tables.h"
#include "core/materials.h"

namespace zeb {

// Effective areas of the section in the calculator's length unit squared:
// below the top bars' level for the bottom steel (Ab) and above the bottom
// bars' level for the top steel (At).
struct BeamEffectiveAreas {
  double bottom = 0, top = 0;
};
BeamEffectiveAreas BeamAreasOf(const CalculatorRecord& s);

// How a computation ended.
struct BeamComputation {
  bool done = false;
  std::string refusal;         // the message when not done
  DesignMaterials materials;   // the strengths of the computation (kG/cm2)
};

// Designs or checks (by CheckMode) the section of the record's shape. Refused
// with a message, the record untouched, when the design code has no concrete
// standard or an effective area is 0 or less.
BeamComputation ComputeBeamSection(CalculatorRecord& s, int designCode, const EngineeringTables& tables);

inline constexpr char kNeedsConcreteCode[] =
    "Các công cụ tính tiết diện bê tông cốt thép cần tiêu chuẩn thiết kế bê tông (TCVN 5574-91 hoặc TCXDVN "
    "356:2005).";
inline constexpr char kNoEffectiveArea[] =
    "Tiết diện không còn vùng làm việc: chiều rộng bằng 0 hoặc khoảng cách đến trọng tâm cốt thép a (phía dưới), "
    "a' (phía trên) không nhỏ hơn chiều cao.";

// ---- Texts shared by the result viewers ----

std::vector<std::string> CalcForceUnitItems();   // "Tấn", "Kg", "Gam", "KN", "N"
std::vector<std::string> CalcLengthUnitItems();  // "Mét", "Cm", "Mm"
// Strengths in kG/cm2 divided by this are in the calculator's units.
double CalcStressFactor(const CalculatorRecord& s);
// "Tấn-Mét" and the like.
std::string CalcUnitsText(const CalculatorRecord& s);
// "150#" .. "600#" or "B3.5 " .. "B60.0" (five characters) by the code.
std::string CalcConcreteName(int designCode, int index);
// " Rn=... Rk=..." of the concrete table row, in the calculator's units;
// empty when the code or the index has no row.
std::string CalcConcreteStrengths(const CalculatorRecord& s, int designCode, const EngineeringTables& tables);
// "AII có  Rk=Rn=2800.00" with a strength in kG/cm2.
std::string CalcGroupText(const CalculatorRecord& s, int group, double strength, int decimals = 2);
// " Bê tông mác          : 200# Rn=... Rk=..." or " Cấp độ bền chịu nén   : B15.0 Rn=..."; empty
// under a code with no concrete standard.
std::string CalcConcreteLine(const CalculatorRecord& s, int designCode, const EngineeringTables& tables);
// Writes report lines with CR LF through a temporary file; false on failure.
bool WriteCalcReport(const std::string& path, const std::vector<std::string>& lines);
std::string CalcReportWriteError(const std::string& path);

// ---- The beam result viewer ----

struct BeamViewerTexts {
  std::string kind, units, shape, sizes, concrete, mainGroup, stirrupGroup, moment, shear, covers, stirrupDiameter,
      legs, areaBottom, ratioBottom, areaTop, ratioTop, spacing;
};
BeamViewerTexts BeamViewerLabels(const CalculatorRecord& s, int designCode, const EngineeringTables& tables,
                                 const DesignMaterials& m);

// The lines of DAM.TXT.
std::vector<std::string> BeamReportLines(const CalculatorRecord& s, int designCode, const EngineeringTables& tables,
                                         const DesignMaterials& m);
// The check problem's report of the rectangle, T and I forms (the box prints
// DAM.TXT instead).
std::vector<std::string> BeamCheckReportLines(const CalculatorRecord& s, int designCode,
                                              const EngineeringTables& tables, const DesignMaterials& m);

inline constexpr char kBeamReportFile[] = "DAM.TXT";

}  // namespace zeb
