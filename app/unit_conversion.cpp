#include "app/unit_conversion.h"

#include <array>
#include <charconv>

namespace zeb {
namespace {

// Sizes of the units in a common base (metres, newtons).
constexpr std::array<double, 5> kLengthSize = {0, 1.0, 0.01, 0.001, 0.0254};
constexpr std::array<double, 7> kForceSize = {0, 9806.65, 9.80665, 0.00980665, 1000.0, 1.0, 4448.0};

// A stress unit as its force and length units.
struct StressUnit {
  int force;
  int length;
};
constexpr std::array<StressUnit, 4> kStressUnit = {{{0, 0}, {1, 1}, {2, 2}, {5, 3}}};

template <std::size_t N>
double Ratio(const std::array<double, N>& sizes, int fromUnit, int toUnit) {
  const int n = static_cast<int>(N) - 1;
  if (fromUnit == toUnit || fromUnit < 1 || fromUnit > n || toUnit < 1 || toUnit > n) return 1.0;
  return sizes[fromUnit] / sizes[toUnit];
}

double LengthUnitFactor(int fromUnit, int toUnit) { return Ratio(kLengthSize, fromUnit, toUnit); }
double ForceUnitFactor(int fromUnit, int toUnit) { return Ratio(kForceSize, fromUnit, toUnit); }

float LengthUnitFactorSingle(int fromUnit, int toUnit) {
  return static_cast<float>(LengthUnitFactor(fromUnit, toUnit));
}

float ForceUnitFactorSingle(int fromUnit, int toUnit) {
  return static_cast<float>(ForceUnitFactor(fromUnit, toUnit));
}

float StressUnitFactor(int fromUnit, int toUnit) {
  if (fromUnit == toUnit || fromUnit < 1 || fromUnit > 3 || toUnit < 1 || toUnit > 3) return 1.0f;
  const StressUnit from = kStressUnit[fromUnit];
  const StressUnit to = kStressUnit[toUnit];
  const float length = LengthUnitFactorSingle(from.length, to.length);
  // Single precision at every step, the way the factor has always been shown.
  float factor = ForceUnitFactorSingle(from.force, to.force);
  factor = factor / length;
  factor = factor / length;
  return factor;
}

}  // namespace

std::string UnitKindCaption(UnitKind kind) {
  switch (kind) {
    case UnitKind::Force: return "Lực";
    case UnitKind::Length: return "Chiều dài";
    case UnitKind::Stress: return "ứng suất";
  }
  return {};
}

std::vector<std::string> UnitNames(UnitKind kind) {
  switch (kind) {
    case UnitKind::Force: return {"Tấn", "Kg", "Gam", "KN", "N", "Kip"};
    case UnitKind::Length: return {"Mét", "Cm", "Mm", "Inches"};
    case UnitKind::Stress: return {"Tấn/m2", "Kg/cm2", "Mpa-N/mm2"};
  }
  return {};
}

double UnitConversionFactor(UnitKind kind, int fromUnit, int toUnit) {
  switch (kind) {
    case UnitKind::Force: return ForceUnitFactorSingle(fromUnit, toUnit);
    case UnitKind::Length: return LengthUnitFactorSingle(fromUnit, toUnit);
    case UnitKind::Stress: return StressUnitFactor(fromUnit, toUnit);
  }
  return 1.0;
}

std::string FormatUnitFactor(double factor) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, factor, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

}  // namespace zeb
