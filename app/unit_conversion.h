#pragma once

// The factors between the force, length and stress units the unit conversion tool offers.

#include <string>
#include <vector>

namespace zeb {

// Unit codes: force 1 T, 2 kG, 3 g, 4 kN, 5 N, 6 kip; length 1 m, 2 cm,
// 3 mm, 4 inch; stress 1 T/m2, 2 kG/cm2, 3 MPa. The tool shows the
// single-precision factors, so its digits carry the rounding of that
// precision (kN to kG shows 101.971618652344).

// The kinds of the unit conversion tool, in the order of its choice.
enum class UnitKind { Force = 0, Length = 1, Stress = 2 };

// The kind's caption ("Lực", "Chiều dài", "ứng suất").
std::string UnitKindCaption(UnitKind kind);

// The units of a kind in list order; the position plus 1 is the unit code.
std::vector<std::string> UnitNames(UnitKind kind);

// The factor from one unit to another of the kind (codes as above; code 0
// means no unit is chosen and gives 1).
double UnitConversionFactor(UnitKind kind, int fromUnit, int toUnit);

// A factor as the tool shows it: up to 15 significant digits, "." as the
// decimal point, no exponent unless the number needs one.
std::string FormatUnitFactor(double factor);

}  // namespace zeb
