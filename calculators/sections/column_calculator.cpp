#include "calculators/sections/column_calculator.h"

#include <algorithm>
#include <numbers>

#include "core/numbers.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/round_columns.h"
#include "design/rc/tension_members.h"

namespace zeb {

namespace {

float Single(double x) { return static_cast<float>(x); }

RcMaterialsChoice ChoiceOf(const CalculatorRecord& s, const EngineeringTables& tables) {
  RcMaterialsChoice c;
  c.mainGroup = s.MainSteelGroup, c.stirrupGroup = s.StirrupSteelGroup, c.concrete = s.ConcreteGrade;
  c.lengthUnit = s.CalcLengthUnit, c.forceUnit = s.CalcForceUnit;
  c.rnFactor = s.ConcreteFactorRn, c.rkFactor = s.ConcreteFactorRk;
  c.tables = &tables;
  return c;
}

ColumnForces ForcesOf(const CalculatorRecord& s) {
  return {s.LongTermAxialForce, s.LongTermMoment, s.AxialForce, s.Moment};
}

// Ratios of the two faces over b (h - cover) of each, and their common limit.
void SetFaceRatios(CalculatorRecord& s, double lf2) {
  const double b = s.Width, h = s.Height;
  s.ColumnRatioRight = Single(s.ColumnSteelRight / (b * (h - s.CoverRight)) / lf2);
  s.ColumnRatioLeft = Single(s.ColumnSteelLeft / (b * (h - s.CoverLeft)) / lf2);
  s.ColumnMaxRatioLeft = s.ColumnMaxRatioRight = kColumnMaxRatio;
}

void SetStirrups(CalculatorRecord& s, const StirrupSpacing& st) { s.StirrupSpacing = Single(st.spacing); }

}  // namespace

ColumnComputation ComputeColumnSection(CalculatorRecord& s, ColumnForm form, int designCode,
                                       const EngineeringTables& tables) {
  ColumnComputation out;
  out.done = true;
  const bool has5574 = designCode == 1 || designCode == 3, has356 = designCode == 4 || designCode == 5;
  const bool hasStandard = has5574 || has356;
  const ConcreteStandard standard = has356 ? ConcreteStandard::k356 : ConcreteStandard::k5574;
  const RcMaterialsChoice c = ChoiceOf(s, tables);
  const double lf = LengthUnitFactor(s.CalcLengthUnit, 2), lf2 = lf * lf;
  const double b = s.Width, h = s.Height;
  const ColumnSection rect{b, h, s.CoverLeft, s.CoverRight, s.EffectiveLengthFactor, s.MemberLength};
  const RoundSection round{s.Diameter / 2.0, s.CoverRound, s.EffectiveLengthFactor, s.MemberLength};
  const BiaxialSection biaxial{b, h, s.BiaxialCoverRight, s.BiaxialCoverLeft,
                               static_cast<double>(s.EffectiveLengthFactor) * s.MemberLength};
  const BiaxialForces biaxialForces{s.AxialForce, s.MomentY, s.MomentX};
  const double innerRound = std::numbers::pi * (s.Diameter / 2.0 - s.CoverRound) * (s.Diameter / 2.0 - s.CoverRound);
  const double biaxialCore = (b - s.BiaxialCoverRight) * (h - s.BiaxialCoverLeft);

  if (s.CheckMode) {
    // The round check is the one routine of both standards.
    if (form == ColumnForm::kRound) {
      const ColumnCheck k = CheckRoundColumn5574(c, round, ForcesOf(s), s.RoundColumnSteel);
      out.routineRan = true, out.eta = k.eta, out.capacityOk = k.carries, out.materials = k.materials;
      return out;
    }
    if (!hasStandard) return out;
    out.routineRan = true;
    if (form == ColumnForm::kRect) {
      const ColumnCheck k = CheckRectColumn(standard, c, rect, ForcesOf(s), s.ColumnSteelLeft, s.ColumnSteelRight);
      out.eta = k.eta, out.capacityOk = k.carries, out.materials = k.materials;
    } else if (form == ColumnForm::kTension) {
      const ColumnCheck k =
          CheckTensionRectMember(standard, c, rect, s.AxialForce, s.Moment, s.ColumnSteelLeft, s.ColumnSteelRight);
      out.eta = k.eta, out.capacityOk = k.carries, out.materials = k.materials;
    } else {
      const BiaxialCheck k = CheckBiaxialColumn(standard, c, biaxial, biaxialForces, s.BiaxialColumnSteel);
      out.eta = k.n, out.capacityOk = k.carries;
    }
    return out;
  }

  switch (form) {
    case ColumnForm::kRound: {
      s.ColumnMinSteel = Single(innerRound * s.MinRatio * lf2);
      if (hasStandard) {
        const RoundColumnSteel r = DesignRoundColumn(standard, c, round, ForcesOf(s), s.ColumnMinSteel);
        s.RoundColumnSteel = Single(r.total);
        out.routineRan = true, out.eta = r.eta, out.materials = r.materials;
        SetStirrups(s, DesignRoundColumnStirrups(standard, c, s.StirrupLegs, s.StirrupDiameter, s.Diameter,
                                                 s.CoverRound, s.ShearForce, s.Moment));
      }
      s.RoundColumnRatio = Single(s.RoundColumnSteel / innerRound / lf2);
      break;
    }
    case ColumnForm::kRect: {
      s.ColumnMinSteelLeft = Single(lf2 * s.MinRatio * b * (h - s.CoverLeft));
      s.ColumnMinSteelRight = Single(lf2 * s.MinRatio * b * (h - s.CoverRight));
      if (hasStandard) {
        // A column with no moment has nothing to place unequally.
        const ColumnSteel r =
            s.ReinforcementLayout == 1 || s.Moment == 0
                ? DesignSymmetricRectColumn(standard, c, rect, ForcesOf(s),
                                            std::max(s.ColumnMinSteelLeft, s.ColumnMinSteelRight))
                : DesignAsymmetricRectColumn(standard, c, rect, ForcesOf(s), s.ColumnMinSteelLeft,
                                             s.ColumnMinSteelRight);
        s.ColumnSteelLeft = Single(r.face1), s.ColumnSteelRight = Single(r.face2);
        out.routineRan = true, out.eta = r.eta, out.materials = r.materials;
      }
      SetFaceRatios(s, lf2);
      const ColumnSection stirrupRect{b, h, s.CoverRight, s.CoverLeft, s.EffectiveLengthFactor, s.MemberLength};
      SetStirrups(s, DesignColumnStirrups(ConcreteStandard::k5574, c, s.StirrupLegs, s.StirrupDiameter, stirrupRect,
                                          s.ShearForce, s.Moment));
      break;
    }
    case ColumnForm::kBiaxial: {
      s.ColumnMinSteel = Single(lf2 * s.MinRatio * biaxialCore);
      if (!hasStandard) break;
      const BiaxialSteel r = DesignBiaxialColumn(standard, c, biaxial, biaxialForces, s.ColumnMinSteel);
      s.BiaxialColumnSteel = Single(r.total);
      out.routineRan = true, out.eta = r.eta, out.materials = r.materials;
      s.BiaxialColumnRatio = Single(s.BiaxialColumnSteel / (lf2 * biaxialCore));
      // Both covers of the stirrup section are the one across h, so the moment makes no difference.
      const ColumnSection stirrupRect{b, h, s.BiaxialCoverLeft, s.BiaxialCoverLeft, s.EffectiveLengthFactor,
                                      s.MemberLength};
      SetStirrups(s, DesignColumnStirrups(standard, c, s.StirrupLegs, s.StirrupDiameter, stirrupRect, s.ShearForce,
                                          s.Moment));
      break;
    }
    case ColumnForm::kTension: {
      if (!hasStandard) break;
      const ColumnSteel r = DesignTensionRectMember(standard, c, rect, s.MinRatio, s.AxialForce, s.Moment);
      s.ColumnSteelLeft = Single(r.face1), s.ColumnSteelRight = Single(r.face2);
      out.routineRan = true, out.eta = r.eta, out.materials = r.materials;
      SetFaceRatios(s, lf2);
      SetStirrups(s, DesignColumnStirrups(standard, c, s.StirrupLegs, s.StirrupDiameter, rect, s.ShearForce,
                                          s.Moment));
      break;
    }
  }
  return out;
}

}  // namespace zeb
