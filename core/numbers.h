#pragma once

// Unit-conversion factors, linear interpolation and the power function of
// the engineering routines.

#include <string>

namespace zeb {

// Unit codes. Length: 1 m, 2 cm, 3 mm, 4 inch (the model uses 1..3).
// Force: 1 T, 2 kG, 3 g, 4 kN, 5 N, 6 kip (the model uses 1..5).
// Stress: 1 T/m2, 2 kG/cm2, 3 MPa.
enum StressUnitCode : int { kStressTPerM2 = 1, kStressKgPerCm2 = 2, kStressMPa = 3 };

// The number by which a length given in fromUnit is multiplied to express it
// in toUnit (1 m = 100 cm = 1000 mm, 1 inch = 2.54 cm): the double nearest to
// the exact quotient. Equal codes and codes outside 1..4 give 1.
double LengthUnitFactor(int fromUnit, int toUnit);
// The same as the single nearest to the exact quotient.
float LengthUnitFactorSingle(int fromUnit, int toUnit);

// The same for forces (1 T = 1000 kG = 1,000,000 g, 1 kG = 9.80665 N,
// 1 kN = 1000 N, 1 kip = 4.448 kN); codes outside 1..6 give 1.
double ForceUnitFactor(int fromUnit, int toUnit);
float ForceUnitFactorSingle(int fromUnit, int toUnit);

// A length given in metres as GeneralNumberText writes it in a model length
// unit (1 m, 2 cm, 3 mm): the text a dialog's length field shows by default
// ("0.04" in a metre model, "4" in cm, "40" in mm).
std::string LengthInUnitText(double metres, int lengthUnit);

// Stress factor between the codes 1 T/m2, 2 kG/cm2, 3 MPa, worked out in
// single precision from the force and length factors of the (T, m), (kG, cm)
// and (N, mm) pairs. Equal codes and codes outside 1..3 give 1.
float StressUnitFactor(int fromUnit, int toUnit);

// y on the straight line through (x1, y1) and (x2, y2); x may lie outside
// [x1, x2]. Gives y1 when x equals x1, and also when x1 equals x2 (the line
// is then undefined, and no division by zero is made).
double InterpolateLinear(double x1, double x2, double x, double y1, double y2);

// base raised to exponent. 0 when base is 0, whatever the exponent. A
// negative base keeps its sign where the power has a real value (an integral
// exponent: (-2) to 3 is -8, (-2) to 2 is 4); a negative base with a
// fractional exponent has no real power and gives NaN, so the fault shows
// instead of a wrong number.
double RaiseToPower(double base, double exponent);

}  // namespace zeb
