#include "design/rc/rc_section.h"

#include "core/numbers.h"

namespace zeb {

namespace {

bool InRange(int i, int last) { return i >= 1 && i <= last; }

int ConcreteCount(ConcreteStandard standard) {
  return standard == ConcreteStandard::k5574 ? kGradeCount5574 : kClassCount356;
}

}  // namespace

ConcreteStandard ConcreteStandardOfCode(int designCode) {
  return CodeHoldsConcreteClasses(designCode) ? ConcreteStandard::k356 : ConcreteStandard::k5574;
}

RcUnits RcUnitsOf(const RcMaterialsChoice& choice) {
  return {LengthUnitFactor(choice.lengthUnit, 2), ForceUnitFactor(choice.forceUnit, 2)};
}

bool LookUpRcMaterials(ConcreteStandard standard, const RcMaterialsChoice& choice, DesignMaterials& out) {
  const EngineeringTables& t = choice.Tables();
  const float rn = static_cast<float>(choice.rnFactor);
  const float rk = static_cast<float>(choice.rkFactor);
  DesignMaterials m;
  if (standard == ConcreteStandard::k5574) {
    if (!GetDesignMaterials5574(t, choice.mainGroup, choice.stirrupGroup, choice.concrete, rn, rk, m)) return false;
  } else {
    constexpr int kFirstClassWithXiR = 5;
    if (!InRange(choice.concrete, kClassCount356)) return false;
    if (choice.concrete < kFirstClassWithXiR &&
        !GetDesignMaterials356(t, choice.mainGroup, choice.stirrupGroup, kFirstClassWithXiR, rn, rk, m)) {
      return false;
    }
    if (!GetDesignMaterials356(t, choice.mainGroup, choice.stirrupGroup, choice.concrete, rn, rk, m)) return false;
  }
  out = m;
  return true;
}

bool LookUpRcServiceMaterials(ConcreteStandard standard, const RcMaterialsChoice& choice, ServiceMaterials& out) {
  const EngineeringTables& t = choice.Tables();
  if (standard == ConcreteStandard::k5574) return GetServiceMaterials5574(t, choice.mainGroup, choice.concrete, out);
  if (!InRange(choice.mainGroup, kRebarGroupCount) || !InRange(choice.concrete, kClassCount356)) return false;
  out.Ra = t.RebarServiceTable[choice.mainGroup].Compressive;
  out.Ea = t.RebarTable[choice.mainGroup].Ea;
  out.Rn = t.ConcreteServiceTable356[choice.concrete].Compressive;
  out.Rk = t.ConcreteServiceTable356[choice.concrete].Tensile;
  out.Eb = t.ConcreteTable356[choice.concrete].Eb;
  return true;
}

double ConcreteFcu(ConcreteStandard standard, const RcMaterialsChoice& choice) {
  if (!InRange(choice.concrete, ConcreteCount(standard))) return 0;
  const EngineeringTables& t = choice.Tables();
  return standard == ConcreteStandard::k5574 ? t.ConcreteTable5574[choice.concrete].Fcu
                                             : t.ConcreteTable356[choice.concrete].Fcu;
}

bool PlainBars(int group) { return group == 1 || group == 5; }

}  // namespace zeb
