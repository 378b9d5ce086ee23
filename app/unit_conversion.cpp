#include "app/unit_conversion.h"

#include <charconv>

#include "core/numbers.h"

namespace zeb {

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
