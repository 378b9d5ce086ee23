// The tables of the model database: joints, grid lines, frames and the
// designed beam and column steel the drawing transfer reads.
#include "project/access_export_detail.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/design_quantities.h"
#include "core/result_values.h"
#include "core/text.h"

namespace zeb::access_export_detail {

bool Export::WriteJointsTable() {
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

bool Export::WriteGridLines(TableRun& t, const std::vector<Kluoi>& lines, const char* axis, int from) {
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

bool Export::WriteGridLinesTable() {
  TableRun t(db, error);
  if (!t.Open("GridLines", "GridLines", "Chuẩn bị chuyển dữ liệu nút.", false)) return true;
  if (!WriteGridLines(t, model.GridLinesX, "X", 10) || !WriteGridLines(t, model.GridLinesY, "Y", 55))
    return false;
  t.End(true);
  return true;
}

bool Export::WriteFramesTable() {
  TableRun t(db, error);
  if (!t.Open("Frames", "Frame", "Chuẩn bị chuyển dữ liệu thanh.", false)) return true;
  // The concrete is named in the table its index is held in, which under the
  // steel code is the concrete code chosen before it.
  const int code = ConcreteCodeInForce(model);
  const bool classes = code == kCode356 || code == kCode356Bs8110;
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

bool Export::SteelTablesApply(const Model& model) { return model.DesignCode != kCodeSteel && BarsCombined(model); }

// Whether the element is a concrete member and the concrete design has left
// its results at every station (a member given steel data afterwards keeps
// them, and is no concrete member of the drawings).
bool Export::HasRcResults(const Kpt& e) {
  const KRcResults& r = e.RcResults;
  return HoldsDesignDataOf(e, kDesignConcrete) && e.StationCount > 0 && r.StationResults.size() > e.StationCount &&
         r.StirrupSpacing.size() > e.StationCount && e.Positions.size() > e.StationCount;
}

bool Export::CarriesDesignedSteel(const Model& model, const AccessExportOptions& options) {
  if (!SteelTablesApply(model)) return false;
  for (std::size_t i = 1; i <= model.ElementCount(); ++i) {
    const Kpt& e = model.Elements[i];
    if ((e.MemberKind == kMemberBeam || e.MemberKind == kMemberColumn) && Chosen(options, e) && HasRcResults(e))
      return true;
  }
  return false;
}

bool Export::WriteBeamSteelsTable() {
  if (!SteelTablesApply()) return true;
  TableRun t(db, error);
  if (!t.Open("BeamSteels", "BeamSteels", "Chuẩn bị chuyển dữ liệu thép dầm.", false)) return true;
  const std::size_t n = model.ElementCount();
  for (std::size_t i = 1; i <= n; ++i) {
    const Kpt& e = model.Elements[i];
    if (e.MemberKind != kMemberBeam || !Chosen(e) || !HasRcResults(e)) continue;
    // The table has no place to mark a station the design refused, and a
    // drawing read from it would lay its steel as designed: a beam with one
    // is left out whole, and the export names it.
    if (AnyStationRefused(e)) {
      steelLeftOut.push_back(e.Number);
      continue;
    }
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

// The steel a column's bars must hold along their whole run: the largest
// area of each face (or of the total) over every station, for the table
// gives the bars at the two ends only, and the closest ties of any station
// in either plane.
struct ColumnSteelAlong {
  std::array<float, 4> faces{};  // axis-2 right, left; axis-3 right, left
  float total = 0;
  float spacing = 0;
};

ColumnSteelAlong LargestAlong(const Kpt& e, bool bothAxes) {
  ColumnSteelAlong a;
  const KRcResults& r = e.RcResults;
  for (std::size_t s = 1; s <= e.StationCount; ++s) {
    const StationDesignResult& r3 = r.StationResults[s];
    if (bothAxes) {
      // The axis-2 design is the plane of M33 (StationResults, the result
      // file of the steel along axis 2), the axis-3 design that of M22,
      // which a plane model's design leaves empty.
      const StationDesignResult none{};
      const StationDesignResult& r2 = r.StationResults2.size() > s ? r.StationResults2[s] : none;
      const float faces[4] = {RcResultValue(r3, RcQuantity::ColumnRightFace),
                              RcResultValue(r3, RcQuantity::ColumnLeftFace),
                              RcResultValue(r2, RcQuantity::ColumnRightFace),
                              RcResultValue(r2, RcQuantity::ColumnLeftFace)};
      for (std::size_t k = 0; k < 4; ++k) a.faces[k] = std::max(a.faces[k], faces[k]);
    }
    a.total = std::max(a.total, RcResultValue(r3, RcQuantity::ColumnTotal));
    // One set of ties carries the shear of both planes where both are designed.
    for (const std::vector<float>* ties : {&r.StirrupSpacing, &r.StirrupSpacing2}) {
      const float t = ties->size() > s ? (*ties)[s] : 0.0f;
      if (t > 0 && (a.spacing == 0 || t < a.spacing)) a.spacing = t;
    }
  }
  return a;
}

// The column elements whose bars run on with element `e`'s (itself
// included): those joined end to end with it through joints no beam frames
// into, as a storey modelled in several elements is, of its shape and turn
// so that their faces are the same faces. `columnsAt` the column elements
// at each joint, `beamAt` whether a beam frames into it.
std::vector<std::size_t> BarRunOf(const Model& model, std::size_t e,
                                  const std::vector<std::vector<std::size_t>>& columnsAt,
                                  const std::vector<bool>& beamAt) {
  const auto shapeOf = [](const Kpt& k) { return k.Sections.size() > 1 ? k.Sections[1].Shape : int{kShapeRectangle}; };
  const Kpt& first = model.Elements[e];
  std::vector<std::size_t> run{e};
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Kpt& k = model.Elements[run[i]];
    for (const std::uint32_t j : {k.JointI, k.JointJ}) {
      if (j >= beamAt.size() || beamAt[j]) continue;
      for (const std::size_t o : columnsAt[j]) {
        const Kpt& x = model.Elements[o];
        if (std::find(run.begin(), run.end(), o) == run.end() && shapeOf(x) == shapeOf(first) &&
            x.AxisAngle == first.AxisAngle)
          run.push_back(o);
      }
    }
  }
  return run;
}

bool Export::WriteColumnSteelsTable() {
  if (!SteelTablesApply()) return true;
  TableRun t(db, error);
  if (!t.Open("ColumnSteels", "ColumnSteels", "Chuẩn bị chuyển dữ liệu thép Cột.", false)) return true;
  const bool bothAxesCode = model.DesignCode == kCode5574 || model.DesignCode == kCode356;
  const std::size_t n = model.ElementCount();
  std::vector<std::vector<std::size_t>> columnsAt(model.Nodes.size());
  std::vector<bool> beamAt(model.Nodes.size(), false);
  for (std::size_t i = 1; i <= n; ++i) {
    const Kpt& e = model.Elements[i];
    for (const std::uint32_t j : {e.JointI, e.JointJ}) {
      if (j >= model.Nodes.size()) continue;
      if (e.MemberKind == kMemberBeam) beamAt[j] = true;
      if (e.MemberKind == kMemberColumn) columnsAt[j].push_back(i);
    }
  }
  for (std::size_t i = 1; i <= n; ++i) {
    const Kpt& e = model.Elements[i];
    if (e.MemberKind != kMemberColumn || !Chosen(e) || !HasRcResults(e)) continue;
    const int shape = e.Sections.size() > 1 ? e.Sections[1].Shape : int{kShapeRectangle};
    const bool bothAxes = shape == kShapeRectangle && bothAxesCode;
    const bool total = !bothAxes && (shape == kShapeRound || !bothAxesCode);
    if (bothAxes || total) {
      if (AnyStationRefused(e)) {
        steelLeftOut.push_back(e.Number);
        t.Item("Chuyển thép Cột: " + std::to_string(e.Number), ItemPercent(i, n));
        continue;
      }
      // The table gives a column's bars at its two ends only, and they hold
      // the largest area wherever the bars run on.
      ColumnSteelAlong along = LargestAlong(e, bothAxes);
      for (const std::size_t o : BarRunOf(model, i, columnsAt, beamAt)) {
        const Kpt& x = model.Elements[o];
        if (o == i || !HasRcResults(x) || AnyStationRefused(x)) continue;
        const ColumnSteelAlong more = LargestAlong(x, bothAxes);
        for (std::size_t k = 0; k < 4; ++k) along.faces[k] = std::max(along.faces[k], more.faces[k]);
        along.total = std::max(along.total, more.total);
      }
      for (std::size_t s : {std::size_t{1}, std::size_t{e.StationCount}}) {
        std::vector<Param> row{static_cast<std::int64_t>(e.Number), e.Positions[s] * f};
        if (bothAxes) {
          for (float face : along.faces) row.push_back(face * 100.0f);
        } else {
          row.insert(row.end(), {along.total * 100.0f, 0, 0, 0});
        }
        row.insert(row.end(), {static_cast<int>(e.BarArrangement), static_cast<double>(e.StirrupDiameter),
                               along.spacing * 10.0f});
        if (!t.Insert(row)) return false;
        if (e.StationCount == 1) break;
      }
    }
    t.Item("Chuyển thép Cột: " + std::to_string(e.Number), ItemPercent(i, n));
  }
  t.End(true);
  return true;
}

// Whether the design refused a station of the member in a plane it designs
// (a space model's rectangular columns under the codes that design their
// faces in both planes are designed in two).
bool Export::AnyStationRefused(const Kpt& e) const {
  const bool bothPlanes = model.ProblemKind == kProblemSpace &&
                          (model.DesignCode == kCode5574 || model.DesignCode == kCode356);
  for (std::size_t s = 1; s <= e.StationCount; ++s) {
    if (e.MemberKind == kMemberBeam ? BeamStationRefused(e, s) : ColumnStationRefusedInItsPlanes(e, s, bothPlanes))
      return true;
  }
  return false;
}

}  // namespace zeb::access_export_detail
