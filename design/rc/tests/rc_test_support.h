#pragma once

// Shared by the section tests: the built-in material tables (service values
// included) and the unit systems every case is run in.

#include "core/engineering_tables.h"
#include "core/materials.h"
#include "core/notice.h"
#include "design/rc/rc_section.h"

namespace zeb::rc_test {

// The built-in tables, as a first start with no table files gives them.
inline const EngineeringTables& BuiltInTables() {
  static const EngineeringTables tables = [] {
    EngineeringTables t;
    t.Folder = "/nonexistent-folder-for-tests";
    ScopedNoticeRecorder quiet;
    HandleConcrete5574Table(t, kTableLoad);
    HandleConcrete356Table(t, kTableLoad);
    HandleRebarTable(t, kTableLoad);
    return t;
  }();
  return tables;
}

// Grade 3 "250#" (Rn 110, Rk 8.8, Eb 265000; service 140 / 13), main bars
// AII (Ra 2800, Ea 2100000; service 3000; alpha0 0.62), stirrups AI (Rad
// 1800); k0 0.35. Units cm and kG.
inline RcMaterialsChoice Grade250AII() {
  RcMaterialsChoice c;
  c.mainGroup = 2;
  c.stirrupGroup = 1;
  c.concrete = 3;
  c.tables = &BuiltInTables();
  return c;
}

// Class 7 "B20" (Rb 115, Rbt 9, Eb 270000; service 150 / 14), main bars
// AII, stirrups AI; factor 1 takes xiR 0.623 of the middle band.
inline RcMaterialsChoice ClassB20AII() {
  RcMaterialsChoice c = Grade250AII();
  c.concrete = 7;
  return c;
}

// A unit system and how many of its units make one cm and one kG.
struct UnitSystem {
  const char* name;
  int lengthUnit, forceUnit;
  double perCm, perKg;
};

inline constexpr UnitSystem kUnitSystems[] = {
    {"cm/kG", 2, 2, 1, 1},
    {"m/T", 1, 1, 0.01, 0.001},
    {"mm/kN", 3, 4, 10, 0.00980665},
};

inline RcMaterialsChoice In(RcMaterialsChoice c, const UnitSystem& u) {
  c.lengthUnit = u.lengthUnit;
  c.forceUnit = u.forceUnit;
  return c;
}

}  // namespace zeb::rc_test
