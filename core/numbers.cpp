#include "core/numbers.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "core/text.h"

namespace zeb {

namespace {

// Unit sizes as exact integers: lengths in tenths of a millimetre, forces in
// 1e-8 N, so every factor is one correctly rounded division.
constexpr std::int64_t kLengthSize[] = {0, 10000, 100, 10, 254};
constexpr std::int64_t kForceSize[] = {0, 980665000000LL, 980665000LL, 980665LL, 100000000000LL, 100000000LL,
                                       444800000000LL};

bool InRange(int code, int last) { return code >= 1 && code <= last; }

// The single nearest to a / b (a single rounding, unlike float(a / b)).
float NearestSingle(std::int64_t a, std::int64_t b) {
  float f = static_cast<float>(static_cast<double>(a) / static_cast<double>(b));
  // f has 24 significant bits and b at most 40, so f * b is exact in long
  // double; pick the neighbour with the smallest error.
  auto error = [a, b](float c) {
    return std::fabs(static_cast<long double>(c) * static_cast<long double>(b) - static_cast<long double>(a));
  };
  float best = f;
  for (float c : {std::nextafter(f, 0.0f), std::nextafter(f, std::numeric_limits<float>::infinity())}) {
    if (error(c) < error(best)) best = c;
  }
  return best;
}

}  // namespace

double LengthUnitFactor(int fromUnit, int toUnit) {
  if (fromUnit == toUnit || !InRange(fromUnit, 4) || !InRange(toUnit, 4)) return 1.0;
  return static_cast<double>(kLengthSize[fromUnit]) / static_cast<double>(kLengthSize[toUnit]);
}

float LengthUnitFactorSingle(int fromUnit, int toUnit) {
  if (fromUnit == toUnit || !InRange(fromUnit, 4) || !InRange(toUnit, 4)) return 1.0f;
  return NearestSingle(kLengthSize[fromUnit], kLengthSize[toUnit]);
}

double ForceUnitFactor(int fromUnit, int toUnit) {
  if (fromUnit == toUnit || !InRange(fromUnit, 6) || !InRange(toUnit, 6)) return 1.0;
  return static_cast<double>(kForceSize[fromUnit]) / static_cast<double>(kForceSize[toUnit]);
}

float ForceUnitFactorSingle(int fromUnit, int toUnit) {
  if (fromUnit == toUnit || !InRange(fromUnit, 6) || !InRange(toUnit, 6)) return 1.0f;
  return NearestSingle(kForceSize[fromUnit], kForceSize[toUnit]);
}

float StressUnitFactor(int fromUnit, int toUnit) {
  if (fromUnit == toUnit || !InRange(fromUnit, 3) || !InRange(toUnit, 3)) return 1.0f;
  // Stress code -> its force and length units.
  constexpr int kForceOf[] = {0, 1 /*T*/, 2 /*kG*/, 5 /*N*/};
  constexpr int kLengthOf[] = {0, 1 /*m*/, 2 /*cm*/, 3 /*mm*/};
  float force = ForceUnitFactorSingle(kForceOf[fromUnit], kForceOf[toUnit]);
  float length = LengthUnitFactorSingle(kLengthOf[fromUnit], kLengthOf[toUnit]);
  return force / length / length;
}

double InterpolateLinear(double x1, double x2, double x, double y1, double y2) {
  if (x == x1 || x1 == x2) return y1;
  return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double RaiseToPower(double base, double exponent) {
  if (base == 0.0) return 0.0;
  if (base > 0.0) return std::pow(base, exponent);
  if (exponent != std::trunc(exponent)) return std::numeric_limits<double>::quiet_NaN();
  return std::pow(base, exponent);
}

std::string LengthInUnitText(double metres, int lengthUnit) {
  // Fifteen significant digits drop the last bit of the product (0.04 x 100
  // reads "4", not 4.000000000000001).
  return GeneralNumberText(metres * LengthUnitFactor(1 /* m */, lengthUnit));
}

}  // namespace zeb
