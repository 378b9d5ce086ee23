// The tables of the result database: the combination's bar forces and
// reactions and the design of beams, columns, trusses, slabs and walls.
#include "project/access_export_detail.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/result_values.h"
#include "core/shell_geometry.h"
#include "core/text.h"

namespace zeb::access_export_detail {

// ---- combination tables ----

bool Export::BarRowsApply() const {
  return BarsCombined() && model.ProblemKind >= kProblemPlane && model.ProblemKind <= kProblemTruss;
}

bool Export::SpaceComponents() const { return model.ProblemKind == kProblemSpace; }

// The stations that stand for an element in the bar tables: its first,
// its middle and its last, each once, in ascending order.
std::vector<std::size_t> Export::ReportStations(const Kpt& e) {
  const std::size_t n = e.StationCount;
  const std::size_t m = MiddleStation(e.Positions, n);
  std::vector<std::size_t> stations;
  for (std::size_t s = 1; s <= n; ++s)
    if (s == 1 || s == m || s == n) stations.push_back(s);
  return stations;
}

// The components Q22, M33, N, Q33, M22, M11 in T and T.m, the units of the
// design tables, so that the tables of one database agree whatever the
// model's units.
void Export::PutComponents(std::vector<Param>& row, const ForceRow& values) const {
  const double ff = ForceFactor(), mf = MomentFactor();
  for (int c = 0; c < 6; ++c) {
    const bool moment = c == 1 || c == 4 || c == 5;
    if (c < 3 || SpaceComponents())
      row.emplace_back(values[c] * (moment ? mf : ff));
    else
      row.emplace_back(0);
  }
}

bool Export::WriteCombinedBarForcesTable() {
  if (!BarsCombined()) return true;
  TableRun t(db, error, &rowsWritten);
  if (!t.Open("Thanh NL to hop", "Thanh NL to hop", "Chuẩn bị xuất kết quả tổ hợp ra MDB.", true)) return true;
  if (BarRowsApply()) {
    const std::size_t n = model.ElementCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const Kpt& e = model.Elements[i];
      if (!Chosen(e)) continue;
      t.Item("Chuyển nội lực tổ hợp thanh: " + std::to_string(e.Number), ItemPercent(i, n));
      // An element the last combination left out has no rows to give.
      if (e.CombinedForces.size() <= e.StationCount || e.Positions.size() <= e.StationCount) continue;
      // Rows 1..2c of the problem's c components: 6 of a plane or truss
      // model, 12 of a space one.
      const int components = ComponentCountOf(model.ProblemKind);
      for (std::size_t s : ReportStations(e)) {
        const auto& rows = e.CombinedForces[s];
        if (rows.size() < static_cast<std::size_t>(2 * components + 1)) continue;
        for (int maxRow = 1; maxRow >= 0; --maxRow) {
          std::vector<Param> row{maxRow && s == 1 ? Param(std::to_string(e.Number)) : Param(),
                                 static_cast<double>(e.Positions[s])};
          ForceRow values{};
          for (int c = 0; c < components; ++c) values[c] = rows[2 * c + (maxRow ? 1 : 2)][c];
          PutComponents(row, values);
          row.emplace_back(maxRow ? "MAX" : "MIN");
          if (!t.Insert(row)) return false;
        }
      }
    }
  }
  t.End(true);
  return true;
}

bool Export::WriteLongTermBarForcesTable() {
  if (!BarsCombined()) return true;
  TableRun t(db, error, &rowsWritten);
  if (!t.Open("Thanh NL dai han", "Noi luc dai han", "Chuẩn bị xuất kết quả tổ hợp ra MDB.", true)) return true;
  if (BarRowsApply()) {
    const std::size_t n = model.ElementCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const Kpt& e = model.Elements[i];
      if (!Chosen(e)) continue;
      t.Item("Chuyển nội lực dài hạn thanh: " + std::to_string(e.Number), ItemPercent(i, n));
      if (e.LongTermForces.size() <= e.StationCount || e.Positions.size() <= e.StationCount) continue;
      for (std::size_t s : ReportStations(e)) {
        std::vector<Param> row{s == 1 ? Param(std::to_string(e.Number)) : Param(),
                               static_cast<double>(e.Positions[s])};
        PutComponents(row, e.LongTermForces[s]);
        if (!t.Insert(row)) return false;
      }
    }
  }
  t.End(false);
  return true;
}

// Every foundation, whichever elements are chosen: a foundation has no
// selection of its own.
bool Export::WriteCombinedReactionsTable() {
  TableRun t(db, error, &rowsWritten);
  if (!t.Open("Nut PL to hop", "Nut PL to hop", "Chuẩn bị xuất kết quả tổ hợp ra MDB.", true)) return true;
  const std::size_t n = model.FoundationCount();
  for (std::size_t i = 1; i <= n; ++i) {
    const KMong& m = model.Foundations[i];
    const std::uint32_t position = m.Joint > 0 ? static_cast<std::uint32_t>(m.Joint) : 0;
    const KNode node = position < model.Nodes.size() ? model.Nodes[position] : KNode{};
    t.Item("Chuyển nội lực tổ hợp nút: " + std::to_string(node.Number), ItemPercent(i, n));
    for (int maxRow = 1; maxRow >= 0; --maxRow) {
      std::vector<Param> row{maxRow ? Param(static_cast<std::int64_t>(node.Number)) : Param(),
                             static_cast<double>(node.X), static_cast<double>(node.Y),
                             static_cast<double>(node.Z)};
      // FX, FY, FZ in T and MX, MY, MZ in T.m, as the bar tables give theirs.
      for (int c = 0; c < 6; ++c)
        row.emplace_back(m.ReactionRows[2 * c + (maxRow ? 1 : 2)][c] * (c < 3 ? ForceFactor() : MomentFactor()));
      row.emplace_back(maxRow ? "MAX" : "MIN");
      if (!t.Insert(row)) return false;
    }
  }
  t.End(true);
  return true;
}

// ---- design result tables ----

// Factors of the result tables: the model's units to T.m, T and mm.
double Export::MomentFactor() const { return LengthUnitFactor(model.LengthUnit, kLengthM) * ForceFactor(); }

double Export::ForceFactor() const { return ForceUnitFactor(model.ForceUnit, kForceT); }

double Export::MmFactor() const { return LengthUnitFactor(model.LengthUnit, kLengthMm); }

// A size in whole millimetres.
std::string Export::Mm(float size) const { return FloatToField(0, static_cast<float>(size * MmFactor())); }

// The element's number on its first row; a storey-table model adds the
// storey and the element's own label there.
std::string Export::ElementLabel(const Kpt& e) const {
  std::string label = std::to_string(e.Number);
  if (model.SourceProgram == kSourceEtabs) {
    const KTange* storey = e.StoreyIndex >= 1 && e.StoreyIndex <= model.StoreyCount()
                               ? &model.Storeys[e.StoreyIndex]
                               : nullptr;
    const std::string part = storey && e.PartIndex >= 1 && e.PartIndex <= storey->PartCount()
                                 ? storey->Parts[e.PartIndex].Label
                                 : std::string();
    label += "(" + (storey ? storey->Name : std::string()) + "  " + part + " )";
  }
  return label;
}

// Column 1 of a bar row: the label on the first station only, "*" in front
// of a failing station.
std::string Export::RowLabel(const Kpt& e, std::size_t s, bool failing) const {
  return (failing ? "*" : "") + (s == 1 ? ElementLabel(e) : std::string());
}

// The name of a grade or class index under the concrete code the members'
// data are held under (also while the steel code is in force).
std::string Export::ConcreteName(std::uint8_t grade) const {
  const int code = ConcreteCodeInForce(model);
  if (code == kCode356 || code == kCode356Bs8110) return NameAt(tables.ClassNames356, grade);
  return NameAt(tables.GradeNames5574, grade);
}

const KSection& Export::SectionAt(const Kpt& e, std::size_t s) {
  static const KSection none;
  return s < e.Sections.size() ? e.Sections[s] : none;
}

std::string Export::BeamSectionText(const KSection& c) const {
  switch (c.Shape) {
    case kShapeRectangle:
      return "CN," + Mm(c.Width) + "," + Mm(c.Depth);
    case kShapeT:
      return " T," + Mm(c.Width) + "," + Mm(c.Depth) + "," + Mm(c.TopFlangeWidth) + "," +
             Mm(c.TopFlangeThickness);
    case kShapeI:
      return " I," + Mm(c.Width) + "," + Mm(c.Depth) + "," + Mm(c.TopFlangeWidth) + "," +
             Mm(c.TopFlangeThickness) + "," + Mm(c.BottomFlangeWidth) + "," + Mm(c.BottomFlangeThickness);
    case kShapeBox:
      return "Hp," + Mm(c.BoxWeb2) + "," + Mm(c.BoxWeb) + "," + Mm(c.Depth) + "," + Mm(c.TopFlangeWidth) +
             "," + Mm(c.TopFlangeThickness) + "," + Mm(c.BottomFlangeThickness);
    default:
      return "";
  }
}

std::string Export::ColumnSectionText(const KSection& c) const {
  if (c.Shape == kShapeRectangle) return "CN," + Mm(c.Width) + "," + Mm(c.Depth);
  if (c.Shape == kShapeRound) return "TR," + Mm(c.OuterDiameter);
  return "";
}

// The concrete results stay in the members while the steel code is in
// force, and the steel results while a concrete one is: each table gives
// the results of its material that exist.
bool Export::ConcreteTablesApply() const { return BarsCombined(); }

// A chosen member of the kind whose design data are of the material.
bool Export::ChosenOfKind(const Kpt& e, std::uint8_t kind, std::uint8_t material) const {
  return e.MemberKind == kind && HoldsDesignDataOf(e, material) && Chosen(e);
}

bool Export::WriteRcBeamTable() {
  if (!ConcreteTablesApply()) return true;
  TableRun t(db, error, &rowsWritten);
  if (!t.Open("Dam BTCT", "Thep dam", "Chuẩn bị chuyển dữ liệu thép dầm.", true)) return true;
  const double mf = MomentFactor(), ff = ForceFactor();
  const std::size_t n = model.ElementCount();
  for (std::size_t i = 1; i <= n; ++i) {
    const Kpt& e = model.Elements[i];
    if (!ChosenOfKind(e, kMemberBeam, kDesignConcrete)) continue;
    if (HasRcDesign(e)) {
      const std::string grade = ConcreteName(e.ConcreteGrade);
      const KRcResults& rc = e.RcResults;
      for (std::size_t s : ReportStations(e)) {
        const StationDesignResult& r = rc.StationResults[s];
        const RcStationForces f = RcForcesAt(e, s, 2);
        const bool failing = BeamStationFailing(r);
        Param plus, minus;
        if (f.momentMax >= 0.0001f) {
          plus = f.momentMax * mf;
          minus = f.momentMin <= 0.0001f ? Param(f.momentMin * mf) : Param(0);
        } else {
          plus = 0;
          minus = f.momentMin * mf;
        }
        if (!t.Insert({RowLabel(e, s, failing), static_cast<double>(e.Positions[s]),
                       static_cast<double>(r.AsA1), static_cast<double>(r.RatioA1),
                       static_cast<double>(r.AsA2), static_cast<double>(r.RatioA2),
                       rc.StirrupSpacing[s] * 10.0, static_cast<double>(e.StirrupDiameter), plus, minus,
                       f.shear * ff, TextOrNull(BeamSectionText(SectionAt(e, s))), TextOrNull(grade),
                       TextOrNull(NameAt(tables.RebarGroupNames, e.MainSteelGroup)),
                       TextOrNull(NameAt(tables.RebarGroupNames, e.StirrupSteelGroup)),
                       static_cast<double>(r.AsLimA1), static_cast<double>(r.AlphaM)}))
          return false;
      }
    }
    t.Item("Chuyển thép dầm: " + std::to_string(e.Number), ItemPercent(i, n));
  }
  t.End(true);
  return true;
}

// The stations of a column row: the first and the last, once each.
std::vector<std::size_t> Export::EndStations(const Kpt& e) {
  if (e.StationCount == 0) return {};
  if (e.StationCount == 1) return {1};
  return {1, e.StationCount};
}

// The stations of a truss row: the first and the last, and every station
// between them that the steel check judged (one whose rows carry bending),
// which alone hold a stress there.
std::vector<std::size_t> Export::TrussStations(const Kpt& e) {
  std::vector<std::size_t> stations = EndStations(e);
  const KSteelResults& r = e.SteelResults;
  for (std::size_t s = e.StationCount > 0 ? e.StationCount - 1 : 0; s >= 2; --s)
    if (HasSteelCheck(e, s) && r.SteelMaxSigma[s] != 0) stations.insert(stations.begin() + 1, s);
  return stations;
}

// Effective length over the radius of gyration about axis 3 of the first
// station's section: the slenderness column design works with.
double Export::ColumnSlenderness(const Kpt& e) const {
  const KSection& c = SectionAt(e, 1);
  double radius = 0;
  if (c.Shape == kShapeRectangle) radius = c.Depth / std::sqrt(12.0);
  if (c.Shape == kShapeRound) radius = c.OuterDiameter / 4.0;
  return radius > 0 ? static_cast<double>(e.LengthFactorX) * e.Length / radius : 0.0;
}

// The tie spacing (cm) station s of a column asks in a direction: the
// plane's own, which its result file prints beside the plane's steel.
double TieSpacingAt(const Kpt& e, int direction, std::size_t s) {
  const std::vector<float>& own = direction == 3 ? e.RcResults->StirrupSpacing2 : e.RcResults->StirrupSpacing;
  return s < own.size() ? own[s] : e.RcResults->StirrupSpacing[s];
}

// direction 2 or 3: the table of the steel laid along that local axis.
bool Export::WriteRcColumnTable(int direction) {
  const bool dir2 = direction == 2;
  const int code = ConcreteCodeInForce(model);
  if (!dir2 && (code == kCode5574Bs8110 || code == kCode356Bs8110 || model.ProblemKind == kProblemPlane)) return true;
  TableRun t(db, error, &rowsWritten);
  const std::string table = dir2 ? "Cot BTCT phuong 2" : "Cot BTCT phuong 3";
  if (!t.Open(table, table,
              dir2 ? "Chuẩn bị chuyển dữ liệu thép Cột phương 2." : "Chuẩn bị chuyển dữ liệu thép Cột phương 3.",
              true))
    return true;
  const double mf = MomentFactor(), ff = ForceFactor();
  const bool faceCode = code == kCode5574 || code == kCode356;
  const std::size_t n = model.ElementCount();
  for (std::size_t i = 1; i <= n; ++i) {
    const Kpt& e = model.Elements[i];
    if (!ChosenOfKind(e, kMemberColumn, kDesignConcrete)) continue;
    if (HasRcDesign(e, direction)) {
      const std::string grade = ConcreteName(e.ConcreteGrade);
      const double slenderness = ColumnSlenderness(e);
      for (std::size_t s : ColumnStations(e)) {
        const KSection& section = SectionAt(e, s);
        const bool round = section.Shape == kShapeRound;
        const StationDesignResult& r = RcStationResults(e, direction)[s];
        const RcStationForces f = RcForcesAt(e, s, direction);
        const double faces = static_cast<double>(r.ColRatioA1) + r.ColRatioA2;
        std::vector<Param> row;
        std::string arrangement;
        bool failing = false;
        // A station the section routine refused holds no steel (a designed
        // one holds at least its minimum): it is marked as failing.
        const bool designable = round || section.Shape == kShapeRectangle;
        if (dir2 && (!faceCode || round)) {
          failing = r.RatioTotal > 0.06 || (designable && r.AsTotal == 0);
          arrangement = "ChVi";
          row = {static_cast<double>(r.AsTotal), static_cast<double>(r.RatioTotal), 0, 0};
        } else {
          row = {static_cast<double>(r.ColAsA1), static_cast<double>(r.ColRatioA1),
                 static_cast<double>(r.ColAsA2), static_cast<double>(r.ColRatioA2)};
          if (round) {
            // The design run sizes a round section once, for its total
            // steel, in the direction-2 record.
            const StationDesignResult& total = RcStationResults(e, 2)[s];
            failing = total.RatioTotal > 0.06 || total.AsTotal == 0;
            arrangement = "ChVi";
          } else if (faceCode) {
            failing = faces > 0.04 || (designable && r.ColAsA1 == 0 && r.ColAsA2 == 0);
            const bool symmetric = e.BarArrangement == 1;
            arrangement = dir2 ? (symmetric ? "DX2" : "KDX2") : (symmetric ? "DX 3" : "KDX 3");
          }
        }
        row.insert(row.begin(), {RowLabel(e, s, failing), static_cast<double>(e.Positions[s])});
        row.insert(row.end(),
                   {TieSpacingAt(e, direction, s) * 10.0,
                    static_cast<double>(e.StirrupDiameter), f.moment * mf, f.axial * ff, f.shear * ff,
                    TextOrNull(ColumnSectionText(section)), TextOrNull(arrangement), TextOrNull(grade),
                    TextOrNull(NameAt(tables.RebarGroupNames, e.MainSteelGroup)),
                    TextOrNull(NameAt(tables.RebarGroupNames, e.StirrupSteelGroup)), slenderness,
                    static_cast<double>(r.Eta)});
        if (!t.Insert(row)) return false;
      }
    }
    t.Item("Chuyển thép cột: " + std::to_string(e.Number), ItemPercent(i, n));
  }
  t.End(true);
  return true;
}

// The steel check's values of station s, or null when the check has not
// reached it.
bool Export::HasSteelCheck(const Kpt& e, std::size_t s) {
  const KSteelResults& r = e.SteelResults;
  return s < e.Positions.size() && s < e.Sections.size() && r.SteelMaxSigma.size() > s &&
         r.SteelSigmaRow.size() > s && r.SteelMaxTau.size() > s && r.SteelTauRow.size() > s;
}

const char* Export::PassText(std::uint8_t flag) { return flag != 0 ? "Dat" : "KoD"; }

// A stress over a strength, both as stored; null when the strength is 0.
Param Export::Ratio(float stress, float strength) {
  return strength != 0 ? Param(static_cast<double>(stress) / strength) : Param();
}

template <class Row>
std::string Export::RowName(const std::vector<Row>& table, std::uint8_t row) {
  return row >= 1 && row < table.size() ? table[row].Name : std::string();
}

std::string Export::SteelSectionText(const KSection& c) const {
  if (c.Shape == kShapeNonPrismatic)
    return "Ith(" + Mm(c.Depth) + "x" + Mm(c.TopFlangeWidth) + "x" + Mm(c.Width) + "x" +
           Mm(c.TopFlangeThickness) + ")";
  if (c.Shape == kShapeRolledI) return "I" + RowName(tables.ISectionTable, c.TableRow);
  return BeamSectionText(c);
}

std::string Export::TrussSectionText(const KSection& c) const {
  const auto angles = [&](const std::string& name) {
    const std::string count = std::to_string(static_cast<int>(c.ProfileCount));
    return c.TableRow == 0 || name.empty() ? count + "L người dùng" : count + "L" + name;
  };
  switch (c.Shape) {
    case kShapeBox:
      return "Hộp " + Mm(c.BoxWeb2) + "," + Mm(c.TopFlangeThickness) + "," + Mm(c.Width) + "," + Mm(c.Depth);
    case kShapeRound:
      return "ống " + Mm(c.OuterDiameter) + "," + Mm(c.WallThickness);
    case kShapeEqualAngle:
    case kShapeDoubleEqualAngle:
      return angles(RowName(tables.EqualAngleTable, c.TableRow));
    case kShapeUnequalAngle:
    case kShapeDoubleUnequalAngle:
      return angles(RowName(tables.UnequalAngleTable, c.TableRow));
    case kShapeChannel:
      return "C" + Mm(c.Depth);
    case kShapeDoubleChannel:
      return "2C" + Mm(c.Depth);
    case kShapeGeneral:
      return "Người dùng";
    default:
      return "";
  }
}

// The steel tables: "Dam Thep" (beams, first, middle and last station),
// "Cot Thep" (columns) and "Dan Thep" (truss members), both at their end
// stations. Every exported station the check has reached gives its row.
bool Export::WriteSteelTable(std::uint8_t kind) {
  // Under a concrete code the tables are written when a member holds steel
  // data, so a concrete model's database stays as it was.
  if (model.DesignCode != kCodeSteel &&
      std::none_of(model.Elements.begin(), model.Elements.end(),
                   [](const Kpt& e) { return HoldsDesignDataOf(e, kDesignSteel); }))
    return true;
  const char* table = kind == kMemberBeam ? "Dam Thep" : kind == kMemberColumn ? "Cot Thep" : "Dan Thep";
  const char* prepare = kind == kMemberBeam     ? "Chuẩn bị chuyển dữ liệu kiểm tra Dầm thép."
                        : kind == kMemberColumn ? "Chuẩn bị chuyển dữ liệu kiểm tra Cột thép."
                                                : "Chuẩn bị chuyển dữ liệu kiểm tra Dàn thép.";
  const char* item = kind == kMemberBeam     ? "Chuyển thép dầm: "
                     : kind == kMemberColumn ? "Chuyển thép cột: "
                                             : "Chuyển thép dàn: ";
  TableRun t(db, error, &rowsWritten);
  if (!t.Open(table, table, prepare, true)) return true;
  const double ff = ForceFactor(), mf = MomentFactor();
  const double cm = LengthUnitFactor(model.LengthUnit, kLengthCm);
  const double stress = ForceUnitFactor(model.ForceUnit, kForceKg) / (cm * cm), area = cm * cm;
  const std::size_t n = model.ElementCount();
  // Steel members whose check results are not held (a project reopened
  // keeps the design data, not the check): told, never a table that is
  // silently short of them.
  std::string unchecked;
  for (std::size_t i = 1; i <= n; ++i) {
    const Kpt& e = model.Elements[i];
    if (!ChosenOfKind(e, kind, kDesignSteel)) continue;
    const KSteelResults& r = e.SteelResults;
    const std::vector<std::size_t> stations =
        kind == kMemberBeam ? ReportStations(e) : kind == kMemberTruss ? TrussStations(e) : EndStations(e);
    if (std::none_of(stations.begin(), stations.end(), [&e](std::size_t s) { return HasSteelCheck(e, s); }))
      unchecked += (unchecked.empty() ? "" : ", ") + std::to_string(e.Number);
    for (std::size_t s : stations) {
      if (!HasSteelCheck(e, s)) continue;
      const KSection& c = e.Sections[s];
      const float sigma = r.SteelMaxSigma[s], tau = r.SteelMaxTau[s];
      const std::string label = RowLabel(e, s, c.PASS == 0);
      std::vector<Param> row;
      if (kind == kMemberTruss) {
        row = {label, static_cast<double>(e.Positions[s]), TextOrNull(TrussSectionText(c)), sigma * stress,
               c.Area * area, (c.Area - c.AGY) * area, static_cast<double>(c.LAMMAX),
               Ratio(sigma, c.SteelStrengthAt), PassText(c.OKSTRENGTH), PassText(c.OKSLENDER),
               r.SteelSigmaRow[s][2] * ff, static_cast<double>(c.PHI)};
      } else {
        row = {label, static_cast<double>(e.Positions[s]), sigma * stress, tau * stress,
               Ratio(sigma, c.SteelStrengthAt), Ratio(tau, c.SteelShearStrengthAt), PassText(c.OKSTRENGTH),
               PassText(c.OKSTABILITY), PassText(c.OKWEB), PassText(c.OKFLANGE), r.SteelSigmaRow[s][1] * mf,
               r.SteelTauRow[s][0] * ff, TextOrNull(SteelSectionText(c)), static_cast<double>(c.PHIE),
               static_cast<double>(c.PHI)};
      }
      if (!t.Insert(row)) return false;
    }
    t.Item(item + std::to_string(e.Number), ItemPercent(i, n));
  }
  t.End(true);
  if (!unchecked.empty())
    ShowNotice(std::string("Bảng \"") + table + "\": chưa có kết quả kiểm tra thép của các phần tử " + unchecked +
               " (hãy chạy kiểm tra thép trước khi chuyển); các phần tử này không có dòng nào.");
  return true;
}

Param Export::Spacing(float as, float d) {
  const std::optional<double> mm = PlateBarSpacing(as, d);
  return mm ? Param(*mm) : Param();
}

bool Export::ChosenShell(const KShell& shell, std::uint8_t kind) const {
  return shell.ShellKind == kind && (options.AllElements || shell.Selected != 0);
}

// Two rows per corner, direction 1 then 2; a shell that shell design has
// not reached gives none.
bool Export::WriteSlabTable() {
  TableRun t(db, error, &rowsWritten);
  if (!t.Open("San BTCT", "Thep san", "Chuẩn bị chuyển dữ liệu thép sàn.", true)) return true;
  // A moment per unit width is a force: T.m/m takes the force factor only.
  const double mm = MmFactor(), perWidth = ForceFactor();
  const std::size_t n = model.ShellCount();
  for (std::size_t i = 1; i <= n; ++i) {
    const KShell& shell = model.Shells[i];
    if (!ChosenShell(shell, kShellSlab)) continue;
    const std::size_t corners = std::min<std::size_t>(shell.CornerCount, 4);
    bool designed = corners > 0;
    for (std::size_t c = 1; c <= corners; ++c) designed = designed && HasShellDesign(shell.CornerResults[c]);
    // A refused shell is written too, its refused rows marked "*" and
    // without a bar spacing (0 cm2 is no steel to space).
    if (designed || ShellRefused(shell)) {
      const std::string grade = ConcreteName(shell.ConcreteGrade);
      const std::string group = NameAt(tables.RebarGroupNames, shell.MainSteelGroup);
      const double thickness = shell.Thickness * mm;
      for (std::size_t c = 1; c <= corners; ++c) {
        const ShellCornerResult& r = shell.CornerResults[c];
        for (int direction = 1; direction <= 2; ++direction) {
          const bool one = direction == 1;
          const float d = one ? shell.BarDiameter1 : shell.BarDiameter2;
          const float bottom = one ? r.AsBot1 : r.AsBot2, top = one ? r.AsTop1 : r.AsTop2;
          const bool refused = (shell.RefusedStrips[c] & (one ? kRefusedDirection1 : kRefusedDirection2)) != 0;
          const std::string label = one && c == 1 ? std::to_string(shell.Number) : std::string();
          const Param shellNumber = refused ? Param("*" + label) : label.empty() ? Param() : Param(label);
          const Param joint = one ? Param(std::to_string(JointNumber(shell.Corners[c]))) : Param();
          if (!t.Insert({shellNumber, joint, static_cast<double>(bottom),
                         static_cast<double>(one ? r.RatioBot1 : r.RatioBot2), static_cast<double>(d),
                         refused ? Param() : Spacing(bottom, d), static_cast<double>(top),
                         static_cast<double>(one ? r.RatioTop1 : r.RatioTop2), static_cast<double>(d),
                         refused ? Param() : Spacing(top, d), (one ? r.MomentBot1 : r.MomentBot2) * perWidth,
                         (one ? r.MomentTop1 : r.MomentTop2) * perWidth, thickness, one ? "1" : "2",
                         TextOrNull(grade), TextOrNull(group), static_cast<double>(r.AsLimShell),
                         static_cast<double>(r.AlphaMShell)}))
            return false;
        }
      }
    }
    t.Item("Chuyển thép sàn: " + std::to_string(shell.Number), ItemPercent(i, n));
  }
  t.End(false);
  return true;
}

// Two rows per wall: its foot and its top, from the first corner's record;
// P22 in T, Me and M22 in T.m. The spacing is that of the bars on each face
// of the edge (its area lies half on either face along the edge's length):
// the spacing of the whole area a metre would read twice too wide on an
// edge of a quarter metre.
bool Export::WriteWallTable() {
  TableRun t(db, error, &rowsWritten);
  if (!t.Open("Vach BTCT", "Vach BTCT", "Chuẩn bị chuyển dữ liệu thép vách.", true)) return true;
  const double mm = MmFactor(), ff = ForceFactor(), mf = MomentFactor();
  const std::size_t n = model.ShellCount();
  for (std::size_t i = 1; i <= n; ++i) {
    const KShell& shell = model.Shells[i];
    if (!ChosenShell(shell, kShellWall)) continue;
    const ShellCornerResult& r = shell.CornerResults[1];
    // A wall whose edges were both refused holds nothing but its forces: it
    // is written all the same, each refused edge marked "*".
    if (HasShellDesign(r) || ShellRefused(shell)) {
      const std::string number = std::to_string(shell.Number);
      const std::string grade = ConcreteName(shell.ConcreteGrade);
      const std::string group = NameAt(tables.RebarGroupNames, shell.MainSteelGroup);
      const double d = shell.BarDiameter1, thickness = shell.Thickness * mm;
      const WallEdges edges = WallEdgesOf(model, shell);
      for (int foot = 1; foot >= 0; --foot) {
        const float as = foot ? r.AsBot1 : r.AsTop1;
        const std::optional<double> spacing =
            WallFaceBarSpacing(as, shell.BarDiameter1, (foot ? edges.bottomLength : edges.topLength) * mm);
        const bool refused = (shell.RefusedStrips[1] & (foot ? kRefusedDirection1 : kRefusedDirection2)) != 0;
        if (!t.Insert({refused ? "*" + number : number, foot ? "Chan" : "Đinh", static_cast<double>(as),
                       static_cast<double>(foot ? r.RatioBot1 : r.RatioTop1), d,
                       refused || !spacing ? Param() : Param(*spacing), (foot ? r.AxialBot : r.AxialTop) * ff,
                       (foot ? r.MomentBot1 : r.MomentTop1) * mf, (foot ? r.MomentBot2 : r.MomentTop2) * mf,
                       thickness, TextOrNull(grade),
                       TextOrNull(group)}))
          return false;
      }
    }
    t.Item("Chuyển thép vách: " + std::to_string(shell.Number), ItemPercent(i, n));
  }
  t.End(true);
  return true;
}

}  // namespace zeb::access_export_detail
