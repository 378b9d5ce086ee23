#include "project/access_export.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "core/design_quantities.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/progress.h"
#include "core/result_values.h"
#include "core/text.h"
#include "db/database.h"
#include "project/soil_pile_database.h"

namespace zeb {

namespace {

namespace fs = std::filesystem;
using db::Param;

const char kDone[] = "Hoàn thành chuyển dữ liệu.";

int ItemPercent(std::size_t i, std::size_t n, int from = 10, int span = 90) {
  if (n == 0) return from + span;
  return from + static_cast<int>(std::lround(static_cast<double>(span) * static_cast<double>(i) /
                                             static_cast<double>(n)));
}

// An empty text stores no value.
Param TextOrNull(const std::string& text) { return text.empty() ? Param() : Param(text); }

// The name at a 1-based index of a name list, empty where the index names
// nothing.
std::string NameAt(const std::vector<std::string>& names, std::size_t index) {
  return index >= 1 && index < names.size() ? names[index] : std::string();
}

// What every table writer shares: the database being filled, the table's
// check and its row counter. A refused row is a database error: it stops the
// export (the old file stays), so the counter counts rows written.
class TableRun {
 public:
  TableRun(db::WritableDatabase& db, std::string& error) : db_(db), error_(error) {}

  // Shows the preparing text and checks the table; false (with the message
  // shown) when the template lacks it, and the export goes on.
  bool Open(const std::string& table, const std::string& messageName, const std::string& firstLine,
            bool clearLines) {
    table_ = table;
    count_ = 0;
    ProgressSink& p = Progress();
    p.SetLine(1, firstLine);
    if (clearLines) {
      p.SetLine(2, "");
      p.SetLine(3, "");
    }
    p.SetPosition(0);
    if (!db_.HasTable(table)) {
      ShowNotice("Sai cấu trúc dữ liệu " + messageName + ".");
      return false;
    }
    p.SetPosition(10);
    return true;
  }

  bool Insert(const std::vector<Param>& values) {
    if (!db_.Insert(table_, values, &error_)) return false;
    ++count_;
    return true;
  }

  void Item(const std::string& text, int percent) {
    Progress().SetLine(2, text);
    Progress().SetPosition(percent);
  }

  void End(bool showTotal) {
    if (showTotal) Progress().SetLine(2, "Tổng số bản ghi: " + std::to_string(count_));
    Progress().SetLine(3, kDone);
    Progress().SetPosition(100);
  }

 private:
  db::WritableDatabase& db_;
  std::string& error_;
  std::string table_;
  std::uint32_t count_ = 0;
};

struct Export {
  const Model& model;
  const AccessExportOptions& options;
  const EngineeringTables& tables;
  db::WritableDatabase& db;
  std::string& error;
  float f = 1;  // model length unit to mm, in single precision as the model holds lengths

  bool Chosen(const Kpt& e) const { return options.AllElements || e.Selected != 0; }
  std::uint32_t JointNumber(std::uint32_t position) const {
    return position >= 1 && position < model.Nodes.size() ? model.Nodes[position].Number : 0;
  }
  bool BarsCombined() const { return model.ReadFramesSwitch && model.ForcesCombined; }

  // ---- model tables ----

  bool WriteJointsTable() {
    TableRun t(db, error);
    if (!t.Open("Joints", "Joints", "Chuẩn bị chuyển dữ liệu nút.", false)) return true;
    const std::size_t n = model.NodeCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const KNode& j = model.Nodes[i];
      if (!t.Insert({static_cast<std::int64_t>(j.Number), j.X * f, j.Y * f, j.Z * f})) return false;
      t.Item("Chuyển toạ độ nút: " + std::to_string(j.Number), ItemPercent(i, n));
    }
    t.End(true);
    return true;
  }

  bool WriteGridLines(TableRun& t, const std::vector<Kluoi>& lines, const char* axis, int from) {
    const std::size_t n = TableCount(lines);
    for (std::size_t i = 1; i <= n; ++i) {
      const Kluoi& line = lines[i];
      if (line.Label.empty()) continue;
      const float mm = line.Coordinate * f;
      if (!t.Insert({line.Label, mm, axis})) return false;
      t.Item("Chuyển lưới: " + line.Label + " vị trí " + FloatToField(0, mm), ItemPercent(i, n, from, 45));
    }
    return true;
  }

  bool WriteGridLinesTable() {
    TableRun t(db, error);
    if (!t.Open("GridLines", "GridLines", "Chuẩn bị chuyển dữ liệu nút.", false)) return true;
    if (!WriteGridLines(t, model.GridLinesX, "X", 10) || !WriteGridLines(t, model.GridLinesY, "Y", 55))
      return false;
    t.End(true);
    return true;
  }

  bool WriteFramesTable() {
    TableRun t(db, error);
    if (!t.Open("Frames", "Frame", "Chuẩn bị chuyển dữ liệu thanh.", false)) return true;
    const bool classes = model.DesignCode == kCode356 || model.DesignCode == kCode356Bs8110;
    const std::size_t n = model.ElementCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const Kpt& e = model.Elements[i];
      if (!Chosen(e)) continue;
      const KSection s = e.Sections.size() > 1 ? e.Sections[1] : KSection{};
      const std::string concrete =
          NameAt(classes ? tables.ClassNames356 : tables.GradeNames5574, e.ConcreteGrade);
      if (!t.Insert({static_cast<std::int64_t>(e.Number), static_cast<std::int64_t>(JointNumber(e.JointI)),
                     static_cast<std::int64_t>(JointNumber(e.JointJ)), static_cast<int>(e.MemberKind),
                     static_cast<double>(e.AxisAngle), e.Length * f, static_cast<int>(s.Shape), s.Width * f,
                     s.Depth * f, s.TopFlangeWidth * f, s.TopFlangeThickness * f, s.BottomFlangeWidth * f,
                     s.BottomFlangeThickness * f, s.OuterDiameter * f, TextOrNull(concrete),
                     TextOrNull(NameAt(tables.RebarGroupNames, e.MainSteelGroup)),
                     TextOrNull(NameAt(tables.RebarGroupNames, e.StirrupSteelGroup))}))
        return false;
      t.Item("Chuyển sơ đồ thanh: " + std::to_string(e.Number), ItemPercent(i, n));
    }
    t.End(true);
    return true;
  }

  bool SteelTablesApply() const { return model.DesignCode != kCodeSteel && BarsCombined(); }

  // Whether the concrete design has left its results at every station.
  static bool HasRcResults(const Kpt& e) {
    const KRcResults& r = e.RcResults;
    return e.StationCount > 0 && r.StationResults.size() > e.StationCount &&
           r.StirrupSpacing.size() > e.StationCount && e.Positions.size() > e.StationCount;
  }

  bool WriteBeamSteelsTable() {
    if (!SteelTablesApply()) return true;
    TableRun t(db, error);
    if (!t.Open("BeamSteels", "BeamSteels", "Chuẩn bị chuyển dữ liệu thép dầm.", false)) return true;
    const std::size_t n = model.ElementCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const Kpt& e = model.Elements[i];
      if (e.MemberKind != kMemberBeam || !Chosen(e) || !HasRcResults(e)) continue;
      const double level = e.JointI >= 1 && e.JointI < model.Nodes.size() ? model.Nodes[e.JointI].Z * f : 0.0;
      for (std::size_t s = 1; s <= e.StationCount; ++s) {
        const StationDesignResult& r = e.RcResults->StationResults[s];
        if (!t.Insert({static_cast<std::int64_t>(e.Number), e.Positions[s] * f, level,
                       RcResultValue(r, RcQuantity::BeamBottomSteel) * 100.0f,
                       RcResultValue(r, RcQuantity::BeamTopSteel) * 100.0f, static_cast<double>(e.StirrupDiameter),
                       e.RcResults->StirrupSpacing[s] * 10.0f}))
          return false;
        t.Item("Chuyển thép dầm: " + std::to_string(e.Number), ItemPercent(i, n));
      }
    }
    t.End(true);
    return true;
  }

  bool WriteColumnSteelsTable() {
    if (!SteelTablesApply()) return true;
    TableRun t(db, error);
    if (!t.Open("ColumnSteels", "ColumnSteels", "Chuẩn bị chuyển dữ liệu thép Cột.", false)) return true;
    const bool bothAxesCode = model.DesignCode == kCode5574 || model.DesignCode == kCode356;
    const std::size_t n = model.ElementCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const Kpt& e = model.Elements[i];
      if (e.MemberKind != kMemberColumn || !Chosen(e) || !HasRcResults(e)) continue;
      const int shape = e.Sections.size() > 1 ? e.Sections[1].Shape : int{kShapeRectangle};
      const bool bothAxes = shape == kShapeRectangle && bothAxesCode;
      const bool total = !bothAxes && (shape == kShapeRound || !bothAxesCode);
      const bool plane2 = e.RcResults->StationResults2.size() > e.StationCount;
      if (bothAxes ? plane2 : total) {
        for (std::size_t s : {std::size_t{1}, std::size_t{e.StationCount}}) {
          const StationDesignResult& r3 = e.RcResults->StationResults[s];
          std::vector<Param> row{static_cast<std::int64_t>(e.Number), e.Positions[s] * f};
          if (bothAxes) {
            const StationDesignResult& r2 = e.RcResults->StationResults2[s];
            row.insert(row.end(), {RcResultValue(r2, RcQuantity::ColumnRightFace) * 100.0f,
                                   RcResultValue(r2, RcQuantity::ColumnLeftFace) * 100.0f,
                                   RcResultValue(r3, RcQuantity::ColumnRightFace) * 100.0f,
                                   RcResultValue(r3, RcQuantity::ColumnLeftFace) * 100.0f});
          } else {
            row.insert(row.end(), {RcResultValue(r3, RcQuantity::ColumnTotal) * 100.0f, 0, 0, 0});
          }
          row.insert(row.end(), {static_cast<int>(e.BarArrangement), static_cast<double>(e.StirrupDiameter),
                                 e.RcResults->StirrupSpacing[s] * 10.0f});
          if (!t.Insert(row)) return false;
          if (e.StationCount == 1) break;
        }
      }
      t.Item("Chuyển thép Cột: " + std::to_string(e.Number), ItemPercent(i, n));
    }
    t.End(true);
    return true;
  }

  // ---- combination tables ----

  bool BarRowsApply() const {
    return BarsCombined() && model.ProblemKind >= kProblemPlane && model.ProblemKind <= kProblemTruss;
  }
  bool SpaceComponents() const { return model.ProblemKind == kProblemSpace; }

  // The stations that stand for an element in the bar tables: its first,
  // its middle and its last, each once, in ascending order.
  static std::vector<std::size_t> ReportStations(const Kpt& e) {
    const std::size_t n = e.StationCount;
    const std::size_t m = MiddleStation(e.Positions, n);
    std::vector<std::size_t> stations;
    for (std::size_t s = 1; s <= n; ++s)
      if (s == 1 || s == m || s == n) stations.push_back(s);
    return stations;
  }

  void PutComponents(std::vector<Param>& row, const ForceRow& values) const {
    for (int c = 0; c < 6; ++c) {
      if (c < 3 || SpaceComponents())
        row.emplace_back(static_cast<double>(values[c]));
      else
        row.emplace_back(0);
    }
  }

  bool WriteCombinedBarForcesTable() {
    if (!BarsCombined()) return true;
    TableRun t(db, error);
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

  bool WriteLongTermBarForcesTable() {
    if (!BarsCombined()) return true;
    TableRun t(db, error);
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
  bool WriteCombinedReactionsTable() {
    TableRun t(db, error);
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
        for (int c = 0; c < 6; ++c)
          row.emplace_back(static_cast<double>(m.ReactionRows[2 * c + (maxRow ? 1 : 2)][c]));
        row.emplace_back(maxRow ? "MAX" : "MIN");
        if (!t.Insert(row)) return false;
      }
    }
    t.End(true);
    return true;
  }

  // ---- design result tables ----

  // Factors of the design tables: the model's units to T.m, T and mm.
  double MomentFactor() const { return LengthUnitFactor(model.LengthUnit, kLengthM) * ForceFactor(); }
  double ForceFactor() const { return ForceUnitFactor(model.ForceUnit, kForceT); }
  double MmFactor() const { return LengthUnitFactor(model.LengthUnit, kLengthMm); }

  // A size in whole millimetres.
  std::string Mm(float size) const { return FloatToField(0, static_cast<float>(size * MmFactor())); }

  // The element's number on its first row; a storey-table model adds the
  // storey and the element's own label there.
  std::string ElementLabel(const Kpt& e) const {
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
  std::string RowLabel(const Kpt& e, std::size_t s, bool failing) const {
    return (failing ? "*" : "") + (s == 1 ? ElementLabel(e) : std::string());
  }

  // The name of a grade or class index under the model's code; none under
  // the steel code.
  std::string ConcreteName(std::uint8_t grade) const {
    if (model.DesignCode == kCode356 || model.DesignCode == kCode356Bs8110)
      return NameAt(tables.ClassNames356, grade);
    if (model.DesignCode == kCode5574 || model.DesignCode == kCode5574Bs8110)
      return NameAt(tables.GradeNames5574, grade);
    return "";
  }

  static const KSection& SectionAt(const Kpt& e, std::size_t s) {
    static const KSection none;
    return s < e.Sections.size() ? e.Sections[s] : none;
  }

  std::string BeamSectionText(const KSection& c) const {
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

  std::string ColumnSectionText(const KSection& c) const {
    if (c.Shape == kShapeRectangle) return "CN," + Mm(c.Width) + "," + Mm(c.Depth);
    if (c.Shape == kShapeRound) return "TR," + Mm(c.OuterDiameter);
    return "";
  }

  bool ConcreteTablesApply() const { return model.DesignCode != kCodeSteel && BarsCombined(); }


  bool ChosenOfKind(const Kpt& e, std::uint8_t kind) const { return e.MemberKind == kind && Chosen(e); }

  bool WriteRcBeamTable() {
    if (!ConcreteTablesApply()) return true;
    TableRun t(db, error);
    if (!t.Open("Dam BTCT", "Thep dam", "Chuẩn bị chuyển dữ liệu thép dầm.", true)) return true;
    const double mf = MomentFactor(), ff = ForceFactor();
    const std::size_t n = model.ElementCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const Kpt& e = model.Elements[i];
      if (!ChosenOfKind(e, kMemberBeam)) continue;
      if (HasRcDesign(e)) {
        const std::string grade = ConcreteName(e.ConcreteGrade);
        const KRcResults& rc = e.RcResults;
        for (std::size_t s : ReportStations(e)) {
          const StationDesignResult& r = rc.StationResults[s];
          const RcStationForces f = RcForcesAt(e, s, 2);
          const bool failing = r.AsA1 > r.AsLimA1 || r.AsA2 > r.AsLimA2;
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
  static std::vector<std::size_t> EndStations(const Kpt& e) {
    if (e.StationCount == 0) return {};
    if (e.StationCount == 1) return {1};
    return {1, e.StationCount};
  }

  // Effective length over the radius of gyration about axis 3 of the first
  // station's section: the slenderness column design works with.
  double ColumnSlenderness(const Kpt& e) const {
    const KSection& c = SectionAt(e, 1);
    double radius = 0;
    if (c.Shape == kShapeRectangle) radius = c.Depth / std::sqrt(12.0);
    if (c.Shape == kShapeRound) radius = c.OuterDiameter / 4.0;
    return radius > 0 ? static_cast<double>(e.LengthFactorX) * e.Length / radius : 0.0;
  }

  // direction 2 or 3: the table of the steel laid along that local axis.
  bool WriteRcColumnTable(int direction) {
    const bool dir2 = direction == 2;
    if (dir2 ? model.DesignCode == kCodeSteel
             : model.DesignCode == kCode5574Bs8110 || model.DesignCode == kCode356Bs8110 ||
                   model.ProblemKind == kProblemPlane)
      return true;
    TableRun t(db, error);
    const std::string table = dir2 ? "Cot BTCT phuong 2" : "Cot BTCT phuong 3";
    if (!t.Open(table, table,
                dir2 ? "Chuẩn bị chuyển dữ liệu thép Cột phương 2." : "Chuẩn bị chuyển dữ liệu thép Cột phương 3.",
                true))
      return true;
    const double mf = MomentFactor(), ff = ForceFactor();
    const bool faceCode = model.DesignCode == kCode5574 || model.DesignCode == kCode356;
    const std::size_t n = model.ElementCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const Kpt& e = model.Elements[i];
      if (!ChosenOfKind(e, kMemberColumn)) continue;
      if (HasRcDesign(e, direction)) {
        const std::string grade = ConcreteName(e.ConcreteGrade);
        const double slenderness = ColumnSlenderness(e);
        for (std::size_t s : EndStations(e)) {
          const KSection& section = SectionAt(e, s);
          const bool round = section.Shape == kShapeRound;
          const StationDesignResult& r = RcStationResults(e, direction)[s];
          const RcStationForces f = RcForcesAt(e, s, direction);
          const double faces = static_cast<double>(r.ColRatioA1) + r.ColRatioA2;
          std::vector<Param> row;
          std::string arrangement;
          bool failing = false;
          if (dir2 && (!faceCode || round)) {
            failing = r.RatioTotal > 0.06;
            arrangement = "ChVi";
            row = {static_cast<double>(r.AsTotal), static_cast<double>(r.RatioTotal), 0, 0};
          } else {
            row = {static_cast<double>(r.ColAsA1), static_cast<double>(r.ColRatioA1),
                   static_cast<double>(r.ColAsA2), static_cast<double>(r.ColRatioA2)};
            if (model.DesignCode != kCodeSteel && round) {
              // The design run sizes a round section once, for its total
              // steel, in the direction-2 record.
              failing = RcStationResults(e, 2)[s].RatioTotal > 0.06;
              arrangement = "ChVi";
            } else if (faceCode) {
              failing = faces > 0.04;
              const bool symmetric = e.BarArrangement == 1;
              arrangement = dir2 ? (symmetric ? "DX2" : "KDX2") : (symmetric ? "DX 3" : "KDX 3");
            }
          }
          row.insert(row.begin(), {RowLabel(e, s, failing), static_cast<double>(e.Positions[s])});
          row.insert(row.end(),
                     {e.RcResults->StirrupSpacing[s] * 10.0,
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
  static bool HasSteelCheck(const Kpt& e, std::size_t s) {
    const KSteelResults& r = e.SteelResults;
    return s < e.Positions.size() && s < e.Sections.size() && r.SteelMaxSigma.size() > s &&
           r.SteelSigmaRow.size() > s && r.SteelMaxTau.size() > s && r.SteelTauRow.size() > s;
  }

  static const char* PassText(std::uint8_t flag) { return flag != 0 ? "Dat" : "KoD"; }

  // A stress over a strength, both as stored; null when the strength is 0.
  static Param Ratio(float stress, float strength) {
    return strength != 0 ? Param(static_cast<double>(stress) / strength) : Param();
  }

  template <class Row>
  static std::string RowName(const std::vector<Row>& table, std::uint8_t row) {
    return row >= 1 && row < table.size() ? table[row].Name : std::string();
  }

  std::string SteelSectionText(const KSection& c) const {
    if (c.Shape == kShapeNonPrismatic)
      return "Ith(" + Mm(c.Depth) + "x" + Mm(c.TopFlangeWidth) + "x" + Mm(c.Width) + "x" +
             Mm(c.TopFlangeThickness) + ")";
    if (c.Shape == kShapeRolledI) return "I" + RowName(tables.ISectionTable, c.TableRow);
    return BeamSectionText(c);
  }

  std::string TrussSectionText(const KSection& c) const {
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
  bool WriteSteelTable(std::uint8_t kind) {
    if (model.DesignCode != kCodeSteel) return true;
    const char* table = kind == kMemberBeam ? "Dam Thep" : kind == kMemberColumn ? "Cot Thep" : "Dan Thep";
    const char* prepare = kind == kMemberBeam     ? "Chuẩn bị chuyển dữ liệu kiểm tra Dầm thép."
                          : kind == kMemberColumn ? "Chuẩn bị chuyển dữ liệu kiểm tra Cột thép."
                                                  : "Chuẩn bị chuyển dữ liệu kiểm tra Dàn thép.";
    const char* item = kind == kMemberBeam     ? "Chuyển thép dầm: "
                       : kind == kMemberColumn ? "Chuyển thép cột: "
                                               : "Chuyển thép dàn: ";
    TableRun t(db, error);
    if (!t.Open(table, table, prepare, true)) return true;
    const double ff = ForceFactor(), mf = MomentFactor();
    const double cm = LengthUnitFactor(model.LengthUnit, kLengthCm);
    const double stress = ForceUnitFactor(model.ForceUnit, kForceKg) / (cm * cm), area = cm * cm;
    const std::size_t n = model.ElementCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const Kpt& e = model.Elements[i];
      if (!ChosenOfKind(e, kind) || e.DesignKind == kDesignNone) continue;
      const KSteelResults& r = e.SteelResults;
      for (std::size_t s : kind == kMemberBeam ? ReportStations(e) : EndStations(e)) {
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
    return true;
  }

  static Param Spacing(float as, float d) {
    const std::optional<double> mm = PlateBarSpacing(as, d);
    return mm ? Param(*mm) : Param();
  }

  bool ChosenShell(const KShell& shell, std::uint8_t kind) const {
    return shell.ShellKind == kind && (options.AllElements || shell.Selected != 0);
  }

  // Two rows per corner, direction 1 then 2; a shell that shell design has
  // not reached gives none.
  bool WriteSlabTable() {
    TableRun t(db, error);
    if (!t.Open("San BTCT", "Thep san", "Chuẩn bị chuyển dữ liệu thép sàn.", true)) return true;
    const double mm = MmFactor();
    const std::size_t n = model.ShellCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const KShell& shell = model.Shells[i];
      if (!ChosenShell(shell, kShellSlab)) continue;
      const std::size_t corners = std::min<std::size_t>(shell.CornerCount, 4);
      bool designed = corners > 0;
      for (std::size_t c = 1; c <= corners; ++c) designed = designed && HasShellDesign(shell.CornerResults[c]);
      if (designed) {
        const std::string grade = ConcreteName(shell.ConcreteGrade);
        const std::string group = NameAt(tables.RebarGroupNames, shell.MainSteelGroup);
        const double thickness = shell.Thickness * mm;
        for (std::size_t c = 1; c <= corners; ++c) {
          const ShellCornerResult& r = shell.CornerResults[c];
          for (int direction = 1; direction <= 2; ++direction) {
            const bool one = direction == 1;
            const float d = one ? shell.BarDiameter1 : shell.BarDiameter2;
            const float bottom = one ? r.AsBot1 : r.AsBot2, top = one ? r.AsTop1 : r.AsTop2;
            const Param shellNumber = one && c == 1 ? Param(std::to_string(shell.Number)) : Param();
            const Param joint = one ? Param(std::to_string(JointNumber(shell.Corners[c]))) : Param();
            if (!t.Insert({shellNumber, joint, static_cast<double>(bottom),
                           static_cast<double>(one ? r.RatioBot1 : r.RatioBot2), static_cast<double>(d),
                           Spacing(bottom, d), static_cast<double>(top),
                           static_cast<double>(one ? r.RatioTop1 : r.RatioTop2), static_cast<double>(d),
                           Spacing(top, d), static_cast<double>(one ? r.MomentBot1 : r.MomentBot2),
                           static_cast<double>(one ? r.MomentTop1 : r.MomentTop2), thickness, one ? "1" : "2",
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

  // Two rows per wall: its foot and its top, from the first corner's record.
  bool WriteWallTable() {
    TableRun t(db, error);
    if (!t.Open("Vach BTCT", "Vach BTCT", "Chuẩn bị chuyển dữ liệu thép vách.", true)) return true;
    const double mm = MmFactor();
    const std::size_t n = model.ShellCount();
    for (std::size_t i = 1; i <= n; ++i) {
      const KShell& shell = model.Shells[i];
      if (!ChosenShell(shell, kShellWall)) continue;
      const ShellCornerResult& r = shell.CornerResults[1];
      if (HasShellDesign(r)) {
        const std::string number = std::to_string(shell.Number);
        const std::string grade = ConcreteName(shell.ConcreteGrade);
        const std::string group = NameAt(tables.RebarGroupNames, shell.MainSteelGroup);
        const double d = shell.BarDiameter1, thickness = shell.Thickness * mm;
        for (int foot = 1; foot >= 0; --foot) {
          const float as = foot ? r.AsBot1 : r.AsTop1;
          if (!t.Insert({number, foot ? "Chan" : "Đinh", static_cast<double>(as),
                         static_cast<double>(foot ? r.RatioBot1 : r.RatioTop1), d,
                         Spacing(as, shell.BarDiameter1), static_cast<double>(foot ? r.AxialBot : r.AxialTop),
                         static_cast<double>(foot ? r.MomentBot1 : r.MomentTop1),
                         static_cast<double>(foot ? r.MomentBot2 : r.MomentTop2), thickness, TextOrNull(grade),
                         TextOrNull(group)}))
            return false;
        }
      }
      t.Item("Chuyển thép vách: " + std::to_string(shell.Number), ItemPercent(i, n));
    }
    t.End(true);
    return true;
  }

  // ---- soil and pile tables ----

  // The name of a 0-based code in a list, empty where the code names nothing.
  template <std::size_t N>
  static std::string ListName(const std::array<const char*, N>& list, int code) {
    return code >= 0 && code < static_cast<int>(N) ? list[static_cast<std::size_t>(code)] : "";
  }

  // A layer or a pile type whose code names nothing in its list is left out:
  // the readers could not take it back.
  bool WriteSoilLayersTable() {
    TableRun t(db, error);
    if (!t.Open("MuiKhoanCL", "MuiKhoanCL", "Chuẩn bị ghi số liệu cơ lý.", false)) return true;
    const std::size_t n = model.BoreholeCount();
    for (std::size_t b = 1; b <= n; ++b) {
      const Kmkcl& hole = model.Boreholes[b];
      for (std::size_t l = 1; l <= hole.LayerCount(); ++l) {
        const KSoilLayer& layer = hole.Layers[l];
        const bool granular = layer.Granular != 0;
        const std::string kind = granular ? ListName(kGranularSoils, layer.SoilName)
                                          : ListName(kCohesiveSoils, layer.SoilName);
        const std::string state = granular ? ListName(kDensityStates, layer.Density) : " ";
        if (kind.empty() || state.empty()) continue;
        if (!t.Insert({hole.Name, kind, static_cast<double>(layer.Thickness), state,
                       granular ? Param(0) : Param(static_cast<double>(layer.LiquidityIndex)),
                       static_cast<double>(layer.UnitWeight), static_cast<double>(layer.FrictionAngle),
                       static_cast<double>(layer.Cohesion), static_cast<double>(layer.Modulus),
                       static_cast<double>(layer.SptBlows), static_cast<double>(layer.ConeResistance),
                       static_cast<double>(layer.LateralCoefficient), static_cast<double>(hole.PlanX),
                       static_cast<double>(hole.PlanY), static_cast<double>(hole.GroundWaterLevel)}))
          return false;
      }
      t.Item("Ghi dữ liệu lớp đất: " + hole.Name, ItemPercent(b, n));
    }
    t.End(true);
    return true;
  }

  bool WritePileTypesTable() {
    TableRun t(db, error);
    if (!t.Open("Coc", "Cọc", "Chuẩn bị ghi số liệu cơ lý.", false)) return true;
    const std::size_t n = model.PileTypeCount();
    for (std::size_t p = 1; p <= n; ++p) {
      const Kcoc& pile = model.PileTypes[p];
      const std::string shape = ListName(kPileShapes, pile.PileShape);
      const std::string installation = ListName(kInstallations, pile.Installation);
      const std::string grade = NameAt(tables.GradeNames5574, pile.ConcreteGrade);
      const std::string group = NameAt(tables.RebarGroupNames, pile.SteelGroup);
      const std::string method = ListName(kCapacityMethods, pile.CapacityMethod - 1);
      if (!shape.empty() && !installation.empty() && !grade.empty() && !group.empty() && !method.empty() &&
          !t.Insert({pile.Name, shape, static_cast<double>(pile.Size), static_cast<double>(pile.Length),
                     static_cast<int>(pile.BarCount), static_cast<double>(pile.BarDiameter), installation, grade,
                     group, method, static_cast<double>(pile.CompressionCapacity),
                     static_cast<double>(pile.UpliftCapacity)}))
        return false;
      t.Item("Ghi dữ liệu cọc : " + pile.Name, ItemPercent(p, n));
    }
    t.End(true);
    return true;
  }

  bool WriteModelTables() {
    return WriteJointsTable() && WriteGridLinesTable() && WriteFramesTable() && WriteBeamSteelsTable() &&
           WriteColumnSteelsTable();
  }

  bool WriteResultTables() {
    if (options.BarItems[0] && !(WriteCombinedBarForcesTable() && WriteLongTermBarForcesTable())) return false;
    if (options.BarItems[1] && !(WriteRcBeamTable() && WriteSteelTable(kMemberBeam))) return false;
    if (options.BarItems[2] && !(WriteRcColumnTable(2) && WriteRcColumnTable(3) && WriteSteelTable(kMemberColumn)))
      return false;
    if (options.BarItems[3] && !WriteSteelTable(kMemberTruss)) return false;
    if (options.ShellItems[0] && !WriteSlabTable()) return false;
    if (options.ShellItems[1] && !WriteWallTable()) return false;
    if (options.ReactionItem && !WriteCombinedReactionsTable()) return false;
    return true;
  }
};

bool IsSqliteFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[16] = {};
  in.read(head, sizeof head);
  return in.gcount() == sizeof head && std::string(head, sizeof head) == std::string("SQLite format 3\0", 16);
}

}  // namespace

fs::path DefaultExportPath(const fs::path& modelPath, std::uint8_t mode) {
  fs::path path = StripExtension(modelPath);
  path += mode == kExportModel ? "_slv.sqlite" : "_kq.sqlite";
  return path;
}

fs::path ExportPathFromChosenFile(const fs::path& chosen) {
  fs::path path = StripExtension(chosen);
  path += ".sqlite";
  return path;
}

std::size_t MiddleStation(const std::vector<float>& positions, std::size_t n) {
  if (n == 0 || positions.size() <= n) return 0;
  const double half = positions[n] / 2.0;
  std::size_t m = 1;
  double d = std::fabs(positions[1] - half);
  for (std::size_t i = 2; i <= n; ++i) {
    const double di = std::fabs(positions[i] - half);
    if (di <= d) {
      m = i;
      d = di;
    }
  }
  return m;
}

bool ExportToAccess(const Model& model, std::uint8_t mode, const AccessExportOptions& options,
                    const fs::path& templateFolder, const EngineeringTables& tables) {
  const char* templateName = nullptr;
  fs::path target;
  switch (mode) {
    case kExportModel:
      templateName = "obvSteel.sql";
      target = options.TargetPath;
      break;
    case kExportResults:
      templateName = "ZEBKQ.sql";
      target = options.TargetPath;
      break;
    case kExportSoilPile:
      templateName = "zebslcl.sql";
      target = SoilPileDatabasePathFor(model.ModelPath);
      break;
    default:
      return false;
  }
  std::error_code ec;
  if (mode != kExportSoilPile && fs::exists(target, ec) && !IsSqliteFile(target) &&
      !AskQuestion("Tệp tin " + target.string() +
                   " đã có và không phải là cơ sở dữ liệu kết quả. Có muốn thay thế tệp tin này không?"))
    return false;

  ProgressSink& progress = Progress();
  progress.Begin("");
  std::string error;
  const bool written = db::BuildDatabase(
      target, templateFolder / templateName,
      [&](db::WritableDatabase& db, std::string& err) {
        Export run{model, options, tables, db, err, LengthUnitFactorSingle(model.LengthUnit, kLengthMm)};
        switch (mode) {
          case kExportModel:
            return run.WriteModelTables();
          case kExportResults:
            return run.WriteResultTables();
          default:
            return run.WriteSoilLayersTable() && run.WritePileTypesTable();
        }
      },
      &error);
  progress.Finish();
  if (!written) ShowNotice("Có lỗi khi mơ tệp tin " + target.string() + (error.empty() ? "" : ": " + error));
  return written;
}

bool SaveSoilPileDatabase(const Model& model, const fs::path& templateFolder, const EngineeringTables& tables) {
  std::error_code ec;
  // The database read at the opening may be an older project's Access one:
  // emptied lists are saved over it too, or it would give them back.
  if (model.BoreholeCount() == 0 && model.PileTypeCount() == 0 &&
      !fs::exists(SoilPileDatabaseToRead(model.ModelPath), ec))
    return true;
  return ExportToAccess(model, kExportSoilPile, {}, templateFolder, tables);
}

}  // namespace zeb
