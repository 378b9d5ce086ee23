/*
 * Designs or checks the reinforcement of a column or tension member in one of four forms (round,
 * rectangular, biaxial, tension) and turns the outcome into report lines and viewer rows.
 * ComputeColumnSection reads the record, passes it to the routines of the selected standard, and
 * splits the outcome: steel areas, ratios and tie spacing go back into the record, while eta,
 * strengths, capacity and refusal go into ColumnComputation. The two formatters compute no design
 * and read both halves, so they need the record and the result of the same run, with the same form
 * and design code. Check mode takes the steel as input and writes nothing to the record.
 */
#include "calculators/sections/column_calculator.h"

#include <algorithm>
#include <numbers>

#include "calculators/sections/beam_calculator.h"
#include "core/materials.h"
#include "core/numbers.h"
#include "core/text.h"
#include "design/rc/biaxial_columns.h"
#include "design/rc/rc_section.h"
#include "design/rc/round_columns.h"
#include "design/rc/tension_members.h"

namespace zeb {

namespace {

// The arithmetic here runs in double, and results are narrowed explicitly just before they are
// stored in the record. Ratios are therefore taken from the narrowed steel area, the same value
// the report prints.
float Single(double x) { return static_cast<float>(x); }

// Gathers the material and unit selections for the design routines. The choice keeps a pointer to
// the tables and not a copy, so the tables must outlive it.
RcMaterialsChoice ChoiceOf(const CalculatorRecord& s, const EngineeringTables& tables) {
  RcMaterialsChoice c;
  c.mainGroup = s.MainSteelGroup, c.stirrupGroup = s.StirrupSteelGroup, c.concrete = s.ConcreteGrade;
  c.lengthUnit = s.CalcLengthUnit, c.forceUnit = s.CalcForceUnit;
  c.rnFactor = s.ConcreteFactorRn, c.rkFactor = s.ConcreteFactorRk;
  c.tables = &tables;
  return c;
}

// The initialiser is positional: long-term axial force, long-term moment, then the full axial
// force and moment. Only the round and rectangular compression routines are given these, which is
// why only those two forms print long-term values.
ColumnForces ForcesOf(const CalculatorRecord& s) {
  return {s.LongTermAxialForce, s.LongTermMoment, s.AxialForce, s.Moment};
}

// Ratios of the two faces over b (h - cover) of each, and their common limit.
void SetFaceRatios(CalculatorRecord& s, double lf2) {
  // Steel is in cm2 while b, h and the covers are in the record's length unit, so lf2 (cm2 per
  // square unit) brings them together. In metres, with b 0.3, h 0.5, cover 0.05 and 5.4 cm2, the
  // ratio is 5.4 / 0.135 / 10000 = 0.004. The steel areas must be stored before this is called.
  const double b = s.Width, h = s.Height;
  s.ColumnRatioRight = Single(s.ColumnSteelRight / (b * (h - s.CoverRight)) / lf2);
  s.ColumnRatioLeft = Single(s.ColumnSteelLeft / (b * (h - s.CoverLeft)) / lf2);
  s.ColumnMaxRatioLeft = s.ColumnMaxRatioRight = kColumnMaxRatio;
}

// Short form for a number with a fixed count of decimals, shared by the report and the viewer.
std::string F(int decimals, double x) { return FloatToField(decimals, x); }

// " Hàm lượng cốt thép phía trái: 0.400 %", the limit beside it from the limit on.
std::string FaceRatioLine(const char* side, float ratio, float limit) {
  // Ratios and limits are stored as fractions and become percentages only here. The negated
  // comparison makes a ratio equal to the limit name it too.
  std::string line = std::string(" Hàm lượng cốt thép phía ") + side + ": " + F(3, 100.0 * ratio) + " %";
  if (!(ratio < limit)) line += "> hàm lượng lớn nhất=" + F(3, 100.0 * limit) + " %";
  return line;
}

// The spacing is in cm. Zero is a meaningful value: the report and the viewer both replace it with
// the shear failure message.
void SetStirrups(CalculatorRecord& s, const StirrupSpacing& st) { s.StirrupSpacing = Single(st.spacing); }

// A routine's status other than done is no design: the computation says why.
void Refuse(ColumnComputation& out, RcStatus status) {
  // A finished routine leaves out as it was, so this can only take done away, never restore it.
  // Statuses without a case of their own fall to the unknown materials text.
  if (status == RcStatus::kDone) return;
  out.done = false;
  switch (status) {
    case RcStatus::kSectionTooSmall: out.refusal = kColumnTooSmall; break;
    case RcStatus::kNoEffectiveDepth: out.refusal = kColumnNoEffectiveDepth; break;
    case RcStatus::kAxialOutOfScope: out.refusal = kColumnAxialOutOfScope; break;
    case RcStatus::kNotConverged: out.refusal = kColumnNotConverged; break;
    default: out.refusal = kColumnUnknownMaterials; break;
  }
}

// Whether the rectangular and tension viewers show a refusal in place of
// the two faces.
bool FacesRefused(const CalculatorRecord& s, const ColumnComputation& r) {
  // In check mode the areas were typed by the user, so they are shown whatever the result says.
  return !s.CheckMode && !r.refusal.empty();
}

}  // namespace

// Check mode returns from its own block; design mode goes on to the switch. Under a code with no
// concrete standard the result still has done set, and routineRan tells whether a check or a steel
// design actually ran.
ColumnComputation ComputeColumnSection(CalculatorRecord& s, ColumnForm form, int designCode,
                                       const EngineeringTables& tables) {
  ColumnComputation out;
  out.done = true;
  const bool has5574 = designCode == 1 || designCode == 3, has356 = designCode == 4 || designCode == 5;
  const bool hasStandard = has5574 || has356;
  // This reads k5574 under a code with no concrete standard as well, so the value alone does not
  // prove that a standard applies. Test hasStandard for that.
  const ConcreteStandard standard = has356 ? ConcreteStandard::k356 : ConcreteStandard::k5574;
  const RcMaterialsChoice c = ChoiceOf(s, tables);
  // lf converts a length of the record's unit to cm and lf2 an area to cm2. For metres they are
  // 100 and 10000, for centimetres both are 1.
  const double lf = LengthUnitFactor(s.CalcLengthUnit, 2), lf2 = lf * lf;
  const double b = s.Width, h = s.Height;
  const ColumnSection rect{b, h, s.CoverLeft, s.CoverRight, s.EffectiveLengthFactor, s.MemberLength};
  // The round section is described by its radius, hence the halved diameter; the tie design below
  // takes the full diameter instead.
  const RoundSection round{s.Diameter / 2.0, s.CoverRound, s.EffectiveLengthFactor, s.MemberLength};
  // BiaxialCoverRight is measured along b and BiaxialCoverLeft along h, as the report captions
  // show. The section lists the b direction first, and the forces below follow the same order with
  // MomentY before MomentX. Changing one order without the other would pair a moment with the
  // wrong side.
  const BiaxialSection biaxial{b, h, s.BiaxialCoverRight, s.BiaxialCoverLeft,
                               static_cast<double>(s.EffectiveLengthFactor) * s.MemberLength};
  const BiaxialForces biaxialForces{s.AxialForce, s.MomentY, s.MomentX};
  // The area inside the circle through the bar centres, in square record units. It is the base of
  // both the minimum steel and the reported ratio, so the two stay comparable. For a diameter of
  // 40 cm and a cover of 4 cm it is pi x 16 x 16 = 804.2 cm2, and a minimum ratio of 0.004 then
  // asks for 3.22 cm2.
  const double innerRound = std::numbers::pi * (s.Diameter / 2.0 - s.CoverRound) * (s.Diameter / 2.0 - s.CoverRound);
  const double biaxialCore = (b - s.BiaxialCoverRight) * (h - s.BiaxialCoverLeft);
  // The round, rectangular and biaxial forms take a compression positive: a negative N
  // is a pull, which the compression routines would count pressing (they
  // take N by its size). The tension routines carry it with the bars alone,
  // and the ties lose the concrete's share to it.
  const bool pulled = s.AxialForce < 0;
  // The size of the pull as a positive number, zero for a compressed member. The tie design can
  // therefore take it unconditionally. The tension form does not use it, since there the axial
  // force is typed positive as a pull.
  const double pull = pulled ? -static_cast<double>(s.AxialForce) : 0;
  const BiaxialForces pullForces{pull, s.MomentY, s.MomentX};

  if (s.CheckMode) {
    // The round check is the one routine of both standards. Under
    // TCXDVN 356:2005 the index names a class: the check reads the older
    // standard's grade that class matches, never a stronger one (a class
    // weaker than every grade matches none and does not pass).
    if (form == ColumnForm::kRound) {
      // Only the compression check reads this converted copy, because its routine knows the older
      // grades alone. The tension check takes c with the class index as selected, together with
      // the actual standard.
      RcMaterialsChoice older = c;
      if (has356) {
        const ConcreteConversion grade = ConvertClassTo5574Grade(tables, c.concrete);
        older.concrete = grade.match == ConcreteMatch::kUnmatched ? 0 : grade.index;
      }
      // A pull (N typed negative) is held by the bars alone, as the tension
      // design takes it: the compression check would count it pressing.
      const ColumnCheck k =
          pulled ? CheckRoundTensionMember(standard, c, round, -s.AxialForce, s.Moment, s.RoundColumnSteel)
                 : CheckRoundColumn5574(older, round, ForcesOf(s), s.RoundColumnSteel);
      // This returns ahead of the hasStandard test, so the round check runs under every design
      // code, unlike the other three forms.
      out.routineRan = true, out.eta = k.eta, out.capacityOk = k.carries, out.materials = k.materials;
      return out;
    }
    // The remaining forms have no routine without a standard. The result goes back with routineRan
    // and capacityOk at their defaults.
    if (!hasStandard) return out;
    out.routineRan = true;
    if (form == ColumnForm::kRect) {
      // A pull typed here is checked as the tension form checks it.
      const ColumnCheck k =
          pulled ? CheckTensionRectMember(standard, c, rect, pull, s.Moment, s.ColumnSteelLeft, s.ColumnSteelRight)
                 : CheckRectColumn(standard, c, rect, ForcesOf(s), s.ColumnSteelLeft, s.ColumnSteelRight);
      out.eta = k.eta, out.capacityOk = k.carries, out.materials = k.materials;
    } else if (form == ColumnForm::kTension) {
      // The axial force goes in with its typed sign: in this form a positive value already means a
      // pull, so the pulled branch does not apply.
      const ColumnCheck k =
          CheckTensionRectMember(standard, c, rect, s.AxialForce, s.Moment, s.ColumnSteelLeft, s.ColumnSteelRight);
      out.eta = k.eta, out.capacityOk = k.carries, out.materials = k.materials;
    } else {
      const BiaxialCheck k =
          pulled ? CheckBiaxialTensionMember(standard, c, biaxial, pullForces, s.BiaxialColumnSteel)
                 : CheckBiaxialColumn(standard, c, biaxial, biaxialForces, s.BiaxialColumnSteel);
      // The biaxial eta is kept in the result, but neither the report nor the viewer prints it.
      out.eta = k.n, out.capacityOk = k.carries;
      // The check returns no strengths; the report prints those it ran with.
      LookUpRcMaterials(standard, c, out.materials);
    }
    return out;
  }

  switch (form) {
    case ColumnForm::kRound: {
      // Set before the standard is tested, so the minimum follows the current dimensions under any
      // code. The design call below also needs it as its lower bound.
      s.ColumnMinSteel = Single(innerRound * s.MinRatio * lf2);
      if (hasStandard) {
        const RoundColumnSteel r =
            pulled ? DesignRoundTensionMember(standard, c, round, -s.AxialForce, s.Moment, s.ColumnMinSteel)
                   : DesignRoundColumn(standard, c, round, ForcesOf(s), s.ColumnMinSteel);
        // The area is stored even when the routine refuses. The report does not look at the
        // refusal for this form; it treats an area that is not positive as undetermined.
        s.RoundColumnSteel = Single(r.total);
        out.routineRan = true, out.eta = r.eta, out.materials = r.materials;
        Refuse(out, r.status);
        // The ties are designed whether or not the main steel was refused, so a spacing can appear
        // beside an undetermined area.
        SetStirrups(s, DesignRoundColumnStirrups(standard, c, s.StirrupLegs, s.StirrupDiameter, s.Diameter,
                                                 s.CoverRound, s.ShearForce, s.Moment, pull));
      }
      // Taken from the stored area after any design, so it must stay below that assignment.
      // Without a standard it rates the steel the record already holds.
      s.RoundColumnRatio = Single(s.RoundColumnSteel / innerRound / lf2);
      break;
    }
    case ColumnForm::kRect: {
      // Each face has its own minimum because its effective depth subtracts its own cover. In cm,
      // b 30, h 50, left cover 4 and a ratio of 0.002 give 30 x 46 x 0.002 = 2.76 cm2 for the left
      // face.
      s.ColumnMinSteelLeft = Single(lf2 * s.MinRatio * b * (h - s.CoverLeft));
      s.ColumnMinSteelRight = Single(lf2 * s.MinRatio * b * (h - s.CoverRight));
      // Without a standard the faces keep the areas in the record; the ratios after this block are
      // still refreshed from them.
      if (hasStandard) {
        // A column with no moment has nothing to place unequally. A pull is
        // designed as the tension form designs it, each face at least its
        // minimum, equal faces both the larger.
        const bool equal = s.ReinforcementLayout == 1 || s.Moment == 0;
        ColumnSteel r;
        if (pulled) {
          // The tension routine receives the minimum ratio and not the two face minimums, so the
          // next lines apply those to its result.
          r = DesignTensionRectMember(standard, c, rect, s.MinRatio, pull, s.Moment);
          // This also applies to a refused design, so the stored faces can hold the minimum
          // although nothing was designed. That is why the viewers hide the faces by the refusal
          // and not by a zero area.
          r.face1 = std::max<double>(r.face1, s.ColumnMinSteelLeft);
          r.face2 = std::max<double>(r.face2, s.ColumnMinSteelRight);
          // Runs after the minimums so that both faces satisfy both of them. Faces of 5 and 8 cm2
          // become 8 and 8.
          if (equal) r.face1 = r.face2 = std::max(r.face1, r.face2);
        } else {
          // The symmetric design has one area for both faces, so it gets the larger of the two
          // minimums. The asymmetric design gets them separately, left then right.
          r = equal ? DesignSymmetricRectColumn(standard, c, rect, ForcesOf(s),
                                                std::max(s.ColumnMinSteelLeft, s.ColumnMinSteelRight))
                    : DesignAsymmetricRectColumn(standard, c, rect, ForcesOf(s), s.ColumnMinSteelLeft,
                                                 s.ColumnMinSteelRight);
        }
        s.ColumnSteelLeft = Single(r.face1), s.ColumnSteelRight = Single(r.face2);
        out.routineRan = true, out.eta = r.eta, out.materials = r.materials;
        Refuse(out, r.status);
      }
      // Must follow the assignment of the two face areas, which it reads back from the record.
      SetFaceRatios(s, lf2);
      // The covers are passed right then left, the reverse of rect, so the two sections are not
      // interchangeable when the covers differ.
      const ColumnSection stirrupRect{b, h, s.CoverRight, s.CoverLeft, s.EffectiveLengthFactor, s.MemberLength};
      SetStirrups(s, DesignColumnStirrups(standard, c, s.StirrupLegs, s.StirrupDiameter, stirrupRect, s.ShearForce,
                                          s.Moment, pull));
      break;
    }
    case ColumnForm::kBiaxial: {
      s.ColumnMinSteel = Single(lf2 * s.MinRatio * biaxialCore);
      // Without a standard only the minimum steel is refreshed. The area, the ratio and the tie
      // spacing stay as the record had them.
      if (!hasStandard) break;
      const BiaxialSteel r =
          pulled ? DesignBiaxialTensionMember(standard, c, biaxial, pullForces, s.ColumnMinSteel)
                 : DesignBiaxialColumn(standard, c, biaxial, biaxialForces, s.ColumnMinSteel);
      s.BiaxialColumnSteel = Single(r.total);
      out.routineRan = true, out.eta = r.eta, out.materials = r.materials;
      Refuse(out, r.status);
      // Uses the same core area as the minimum steel, so a design that lands exactly on the
      // minimum shows the minimum ratio.
      s.BiaxialColumnRatio = Single(s.BiaxialColumnSteel / (lf2 * biaxialCore));
      // Both covers of the stirrup section are the one across h, so the moment makes no difference.
      const ColumnSection stirrupRect{b, h, s.BiaxialCoverLeft, s.BiaxialCoverLeft, s.EffectiveLengthFactor,
                                      s.MemberLength};
      SetStirrups(s, DesignColumnStirrups(standard, c, s.StirrupLegs, s.StirrupDiameter, stirrupRect, s.ShearForce,
                                          s.Moment, pull));
      break;
    }
    case ColumnForm::kTension: {
      // Nothing in the record changes for this form without a standard. Unlike the other forms it
      // stores no minimum steel; the minimum ratio goes straight to the routine.
      if (!hasStandard) break;
      const ColumnSteel r = DesignTensionRectMember(standard, c, rect, s.MinRatio, s.AxialForce, s.Moment);
      s.ColumnSteelLeft = Single(r.face1), s.ColumnSteelRight = Single(r.face2);
      out.routineRan = true, out.eta = r.eta, out.materials = r.materials;
      Refuse(out, r.status);
      SetFaceRatios(s, lf2);
      // The typed axial force takes the place of pull here, because pull is zero for the positive
      // value this form expects.
      SetStirrups(s, DesignColumnStirrups(standard, c, s.StirrupLegs, s.StirrupDiameter, rect, s.ShearForce,
                                          s.Moment, s.AxialForce));
      break;
    }
  }
  return out;
}

// Builds the text from top to bottom: inputs first, then results. Areas, ratios and tie spacing
// come from the record, while eta, strengths and the refusal come from r.
std::vector<std::string> ColumnReportLines(const CalculatorRecord& s, ColumnForm form, int designCode,
                                           const EngineeringTables& tables, const ColumnComputation& r) {
  const bool round = form == ColumnForm::kRound, biaxial = form == ColumnForm::kBiaxial;
  const bool tension = form == ColumnForm::kTension, rect = form == ColumnForm::kRect;
  std::vector<std::string> lines{"Kết quả   : Thiết kế kiểm tra tiết diện"};
  // Other design codes add no standard line; the report then goes straight to the general data.
  if (designCode == 1 || designCode == 3) lines.emplace_back("Tiêu chuẩn: TCVN 5574-91");
  if (designCode == 4 || designCode == 5) lines.emplace_back("Tiêu chuẩn: TCVN 356-2005");
  if (biaxial) lines.emplace_back("-----------------");
  lines.emplace_back("1.Các thông số chung");
  lines.push_back(std::string(" Kiểu phần tử       : ") +
                  (biaxial   ? "Cột chịu lực nén lệch tâm xiên."
                   : tension ? "Cột chịu lực kéo lệch tâm."
                             : "Cột chịu lực nén lệch tâm."));
  lines.push_back(" Đơn vị sử dụng     : " + CalcUnitsText(s));
  lines.push_back(round ? " Tiết diện          : Tròn." : " Tiết diện          : Chữ nhật.");
  lines.push_back(round ? " Kích thước         : " + F(2, s.Diameter)
                        : " Kích thước         :" + F(2, s.Width) + "x" + F(2, s.Height));
  // An empty text means there is no concrete to describe, and the line is left out instead of
  // printed blank.
  if (const std::string concrete = CalcConcreteLine(s, designCode, tables); !concrete.empty())
    lines.push_back(concrete);
  // The strengths are those the routine ran with. This is why the biaxial check looks them up
  // separately after its check.
  lines.push_back(" Thép chịu lực nhóm : " + CalcGroupText(s, s.MainSteelGroup, r.materials.Ra));
  lines.push_back(" Nhóm thép đai      : " + CalcGroupText(s, s.StirrupSteelGroup, r.materials.Rad));
  lines.push_back(" Đường kính thép đai: " + F(0, s.StirrupDiameter) + " mm");
  if (!round) lines.push_back(" Số nhánh thép đai  : " + std::to_string(s.StirrupLegs));
  const std::string faces = "Phía trái=" + F(3, s.CoverLeft) + "; phía phải=" + F(3, s.CoverRight);
  if (round) lines.push_back(" KC đến trọng tâm CT: " + F(3, s.CoverRound));
  if (rect) lines.push_back(" Lớp bảo vệ cốt thép: " + faces);
  if (biaxial)
    lines.push_back(" KC đến trọng tâm CT: Phương H=" + F(3, s.BiaxialCoverLeft) +
                    "; phương B=" + F(3, s.BiaxialCoverRight));
  if (tension) lines.push_back(" KC đến trọng tâm CT: " + faces);
  // In check mode the steel is an input, so it is listed with the given data and not among the
  // results.
  if (s.CheckMode) {
    if (round) lines.push_back(" Diện tích cốt thép : " + F(3, s.RoundColumnSteel));
    else if (biaxial) lines.push_back(" Diện tích cốt thép : " + F(3, s.BiaxialColumnSteel));
    else
      lines.push_back(" Diện tích cốt thép : Phía trái=" + F(3, s.ColumnSteelLeft) +
                      "; phía phải=" + F(3, s.ColumnSteelRight));
  }
  if (biaxial) {
    lines.push_back(" Mô men tính toán PH: " + F(2, s.MomentX));
    lines.push_back(" Mô men tính toán PB: " + F(2, s.MomentY));
  } else {
    lines.push_back(" Mô men tính toán   : " + F(2, s.Moment));
  }
  lines.push_back(" Lực dọc tính toán  : " + F(2, s.AxialForce));
  if (round || rect) {
    lines.push_back(" Mô men dài hạn     : " + F(2, s.LongTermMoment));
    lines.push_back(" Lực dọc dài hạn    : " + F(2, s.LongTermAxialForce));
  }
  lines.push_back(" Lực cắt tính toán  : " + F(2, s.ShearForce));
  lines.emplace_back("2. Kết quả tính toán");
  if (round) lines.push_back(" Hệ số ảnh hưởng uốn dọc       :" + F(3, r.eta));
  if (rect) lines.push_back(" Hệ số ảnh hưởng uốn dọc     :" + F(3, r.eta));
  if (s.CheckMode) {
    // The verdict closes a check. Ratios and tie spacing belong to the design branch, which a
    // check does not run, so they are not printed.
    lines.emplace_back(r.capacityOk ? " Tiết diện đủ khả năng chịu lực." : " Tiết diện không đủ khả năng chịu lực.");
    return lines;
  }
  if (round || biaxial) {
    // A positive area is the sign that a design exists. It decides both lines below, so the area
    // and its ratio are either both shown as numbers or both replaced by text.
    const float area = round ? s.RoundColumnSteel : s.BiaxialColumnSteel;
    const float ratio = round ? s.RoundColumnRatio : s.BiaxialColumnRatio;
    const std::string areaHead = round ? " Diện tích cốt thép trên chu vi: " : " Diện tích cốt thép theo chu vi: ";
    lines.push_back(areaHead + (area > 0 ? F(2, area) + " cm2" : std::string("Chưa xác định.")));
    lines.push_back(" Hàm lượng cốt thép            : " +
                    (area > 0 ? F(3, 100.0 * ratio) + " %" : std::string(round ? "> 3 %" : ">8%")));
    lines.push_back(" Khoảng cách cốt thép đai      : " +
                    (s.StirrupSpacing > 0 ? F(2, s.StirrupSpacing) + " cm"
                                          : std::string("Cấu kiện có thể bị phá hoại do lực cắt.")));
    return lines;
  }
  // On a refusal both faces are reported as undetermined and the reason stands where the ratio
  // would be, so a leftover minimum is not mistaken for a design.
  if (FacesRefused(s, r)) {
    for (const char* side : {"trái", "phải"}) {
      lines.push_back(std::string(" Diện tích cốt thép phía ") + side + ": Chưa xác định.");
      lines.push_back(std::string(" Hàm lượng cốt thép phía ") + side + ": " + r.refusal);
    }
  } else {
    lines.push_back(" Diện tích cốt thép phía trái: " + F(2, s.ColumnSteelLeft) + " cm2");
    lines.push_back(FaceRatioLine("trái", s.ColumnRatioLeft, s.ColumnMaxRatioLeft));
    lines.push_back(" Diện tích cốt thép phía phải: " + F(2, s.ColumnSteelRight) + " cm2");
    lines.push_back(FaceRatioLine("phải", s.ColumnRatioRight, s.ColumnMaxRatioRight));
  }
  lines.push_back(" Khoảng cách cốt thép đai    : " +
                  (s.StirrupSpacing > 0 ? F(2, s.StirrupSpacing) + (tension ? "" : " cm")
                                        : std::string("Cấu kiện có thể bị phá hoại do lực cắt.")));
  return lines;
}

// Each row pairs a caption and a text with the name of the control that shows it. The result flag
// marks computed rows, and side separates the left face (1) from the right (2), with 0 for rows
// that belong to neither.
std::vector<ColumnViewerRow> ColumnViewerRows(const CalculatorRecord& s, ColumnForm form, int designCode,
                                              const EngineeringTables& tables, const ColumnComputation& r) {
  const bool round = form == ColumnForm::kRound, biaxial = form == ColumnForm::kBiaxial;
  const bool tension = form == ColumnForm::kTension, rect = form == ColumnForm::kRect;
  // Unit codes count from 1 in the order of these lists. The force entries carry the leading colon
  // because they open the joined text, as in ": KN Cm".
  static const std::vector<std::string> forceUnits{": Tấn", ": Kg", ": Gam", ": KN", ": N"};
  static const std::vector<std::string> lengthUnits{"Mét", "Cm", "Mm"};
  const auto item = [](const std::vector<std::string>& items, int code) {
    // A code outside the list gives an empty text instead of an out-of-range read. Code 2 reads
    // items[1].
    return code >= 1 && code <= static_cast<int>(items.size()) ? items[code - 1] : std::string();
  };
  const auto value = [](double x) { return ": " + F(2, x); };
  std::vector<ColumnViewerRow> rows;
  const auto add = [&rows](std::string caption, std::string name, std::string text, bool result = false,
                           int side = 0, std::string captionName = {}) {
    rows.push_back({std::move(caption), std::move(name), std::move(text), result, side, std::move(captionName)});
  };
  add("Đơn vị sử dụng", "lbdvsd", item(forceUnits, s.CalcForceUnit) + " " + item(lengthUnits, s.CalcLengthUnit));
  add("Kiểu phần tử", "lbkpt",
      biaxial ? ": Cột nén lệch tâm xiên." : tension ? ": Cột chịu kéo lệch tâm." : ": Cột chịu lực");
  if (round) {
    add("Tiết diện", "lbktd", ": Tròn");
    add("Kích thước", "lbkttd", value(s.Diameter));
  } else if (!tension || s.SectionShape == kCalcRectangle) {
    // A tension member whose shape is not a rectangle gets neither the section row nor the size
    // row.
    add("Tiết diện", "lbktd", ": Chữ nhật");
    add("Kích thước", "lbkttd", ": " + F(2, s.Width) + "x" + F(2, s.Height));
  }
  const bool older = designCode == 1 || designCode == 3;
  if (older || designCode == 4 || designCode == 5) {
    // The round viewer shows the strengths its routine ran with under its
    // fixed caption; the others those of the table row under the code's.
    const double f = CalcStressFactor(s);
    // Dividing by f brings the routine's strengths to the stress unit the user selected.
    const std::string strengths = round ? " Rn=" + F(2, r.materials.Rn / f) + " Rk=" + F(2, r.materials.Rk / f)
                                        : CalcConcreteStrengths(s, designCode, tables);
    const char* caption = round || older ? " Bê tông mác          : " : " Cấp độ bền chịu nén   : ";
    // The only row that also names its caption control, since this caption changes with the form
    // and the standard.
    add(caption, "lbmbt", (older ? ": " : ":") + CalcConcreteName(designCode, s.ConcreteGrade) + strengths, false, 0,
        "lbbt");
  }
  add("Thép chịu lực nhóm", "lbntcl", ": " + CalcGroupText(s, s.MainSteelGroup, r.materials.Ra));
  add("Nhóm thép đai", "lbntd", ": " + CalcGroupText(s, s.StirrupSteelGroup, r.materials.Rad));
  add("Đường kính thép đai", "lbdkd", ": " + F(0, s.StirrupDiameter) + " mm");
  // Shown for the rectangular and tension forms only; the report prints the number of legs for the
  // biaxial form too.
  if (rect || tension) add("Số nhánh thép đai", "lbnd", ": " + std::to_string(s.StirrupLegs));
  add(rect ? "Lớp bảo vệ cốt thép" : "KC đến trọng tâm CT", "lblbv",
      round     ? ": " + F(3, s.CoverRound)
      : biaxial ? ": Phương B= " + F(3, s.BiaxialCoverRight) + "; phương H= " + F(2, s.BiaxialCoverLeft)
                : ": Phía trái=" + F(3, s.CoverLeft) + "; phía phải=" + F(3, s.CoverRight));
  if (biaxial) {
    add("Mô men tính toán PH", "lbMh", value(s.MomentX));
    add("Mô men tính toán PB", "lbMb", value(s.MomentY));
  } else {
    add("Mô men tính toán", "lbM", value(s.Moment));
  }
  add("Lực dọc tính toán", "lbN", value(s.AxialForce));
  if (round || rect) {
    add("Mô men dài hạn", "lbMdh", value(s.LongTermMoment));
    add("Lực dọc dài hạn", "lbNdh", value(s.LongTermAxialForce));
  }
  add("Lực cắt tính toán", "lbQ", value(s.ShearForce));
  if (round || rect) add("Hệ số ảnh hưởng uốn dọc", "lbnuy", ": " + F(3, r.eta), true);
  if (round || biaxial) {
    const float area = round ? s.RoundColumnSteel : s.BiaxialColumnSteel;
    const float ratio = round ? s.RoundColumnRatio : s.BiaxialColumnRatio;
    // As in the report, an area that is not positive switches this row and the next to fixed
    // texts.
    add(round ? "Diện tích cốt thép trên chu vi" : "Diện tích cốt thép theo chu vi", "lbfct",
        area > 0 ? ": " + F(2, area) + "cm2" : std::string(round ? ": Chưa xác định" : ": Chưa xác định."), true);
    add("Hàm lượng cốt thép", "lbmct",
        area > 0 ? ": " + F(2, 100.0 * ratio) + "%" : std::string(round ? ": > 4 %" : ": >8 %."), true);
  } else {
    // The screen names the limit only above it (the report from the limit on).
    const auto ratioText = [](float ratio, float limit) {
      // With a limit of 0.03, a ratio of 0.035 reads ": 3.50%>3.000%", while a ratio of exactly
      // 0.03 reads ": 3.00%" with nothing added.
      std::string text = ": " + F(2, 100.0 * ratio) + "%";
      if (ratio > limit) text += ">" + F(3, 100.0 * limit) + "%";
      return text;
    };
    // Decided once for all four face rows, so the areas and ratios of both sides switch to the
    // refusal together.
    const bool refused = FacesRefused(s, r);
    const auto area = [&](float steel) {
      return refused ? std::string(": Chưa xác định") : ": " + F(2, steel) + "cm2";
    };
    const auto ratio = [&](float value, float limit) { return refused ? ": " + r.refusal : ratioText(value, limit); };
    // Side 1 is the left face and side 2 the right. The left rows reuse the control names of the
    // round and biaxial forms, so the side tells them apart.
    add("Diện tích cốt thép", "lbfct", area(s.ColumnSteelLeft), true, 1);
    add("Hàm lượng cốt thép", "lbmct", ratio(s.ColumnRatioLeft, s.ColumnMaxRatioLeft), true, 1);
    add("Diện tích cốt thép", "lbfcp", area(s.ColumnSteelRight), true, 2);
    add("Hàm lượng cốt thép", "lbmcp", ratio(s.ColumnRatioRight, s.ColumnMaxRatioRight), true, 2);
  }
  // The tie spacing is the last row for every form, also after a refusal of the main steel,
  // because the ties are designed independently of it.
  add("Khoảng cách cốt thép đai", "lbutd",
      s.StirrupSpacing != 0 ? ": " + F(2, s.StirrupSpacing) + (tension ? "" : " cm")
                            : std::string(": Tiết diện có thể bị phá hoại do lực cắt."),
      true);
  return rows;
}

}  // namespace zeb
