// The frame schedule file `<model>N.tkt`: one row per bar mark of the frame
// with the bars of that mark summed over the whole frame.

#include <cstdint>

#include "core/files.h"
#include "core/notice.h"
#include "core/numbers.h"
#include "core/text.h"
#include "drawingdata/field_line.h"
#include "drawingdata/frame_drawing_files.h"

namespace zeb {

namespace {

// One schedule row before it is laid out: shape code, its one to three
// lengths in mm, the diameter in mm and the summed count.
struct ScheduleLine {
  std::uint32_t mark = 0;
  int shape = 0;
  std::vector<std::string> lengths;
  std::string diameter;
  std::uint64_t count = 0;
};

// Lays the row out so that the diameter ends in column 49 and the count in
// column 57 whatever the number of lengths.
void WriteScheduleLine(const ScheduleLine& s, std::string& out) {
  FieldLine line;
  line.Field(std::to_string(s.mark), 9).Field(std::to_string(s.shape), 8);
  for (const std::string& l : s.lengths) line.Field(l, 8);
  line.Field(s.diameter, 32 - 8 * s.lengths.size()).Field(std::to_string(s.count), 8).EndInto(out);
}

struct Lengths {
  double toMm;
  std::string operator()(float v) const { return FloatToField(0, v * toMm); }
};

ScheduleLine MainBarLine(const BarRow& r, const Lengths& mm) {
  ScheduleLine s{r.Mark, r.Shape, {mm(r.Length)}, FloatToField(0, r.Diameter * 10.0), 0};
  // A bar bent at one end only holds that bend in StartHook or EndHook,
  // depending on the end; the schedule shows the one it has.
  if (r.Shape == 2) s.lengths.push_back(mm(r.StartHook != 0 ? r.StartHook : r.EndHook));
  if (r.Shape == 3) s.lengths.insert(s.lengths.end(), {mm(r.StartHook), mm(r.EndHook)});
  return s;
}

ScheduleLine ConstructiveBarLine(const BarRow& r, const Lengths& mm) {
  return {r.Mark, 1, {mm(r.Length)}, FloatToField(0, r.Diameter * 10.0), 0};
}

ScheduleLine ZoneLine(const StirrupZone& z, const Lengths& mm) {
  ScheduleLine s{z.Mark, z.ZoneKind == 1 ? 4 : 5, {}, FloatToField(0, z.Diameter), 0};
  if (z.ZoneKind == 1)
    s.lengths = {mm(z.Height), mm(z.Width)};
  else
    s.lengths = {mm(z.HoopDiameter)};
  return s;
}

std::uint32_t CountOf(const BarRow& r) { return r.BarCount; }
std::uint32_t CountOf(const StirrupZone& z) { return z.StirrupCount; }

// Groups the rows of one kind (the rows `rows(member)` of every member) by
// mark: every row starts pending; the first pending row of a mark takes the
// counts of the later rows with its mark, in its own member and the later
// ones, and is written. Returns the number of rows written.
template <class Member, class Rows, class MakeLine>
std::size_t WriteGroupedRows(std::vector<Member>& members, Rows rows, MakeLine makeLine, std::string& out) {
  for (std::size_t m = 1; m < members.size(); ++m) {
    auto& own = rows(members[m]);
    for (std::size_t j = 1; j < own.size(); ++j) own[j].SchedulePending = 1;
  }
  std::size_t written = 0;
  for (std::size_t m = 1; m < members.size(); ++m) {
    auto& own = rows(members[m]);
    for (std::size_t j = 1; j < own.size(); ++j) {
      if (!own[j].SchedulePending) continue;
      own[j].SchedulePending = 0;
      ScheduleLine line = makeLine(own[j]);
      line.count = CountOf(own[j]);
      for (std::size_t n = m; n < members.size(); ++n) {
        auto& later = rows(members[n]);
        for (std::size_t k = n == m ? j + 1 : 1; k < later.size(); ++k)
          if (later[k].SchedulePending && later[k].Mark == own[j].Mark) {
            line.count += CountOf(later[k]);
            later[k].SchedulePending = 0;
          }
      }
      WriteScheduleLine(line, out);
      ++written;
    }
  }
  return written;
}

template <class Row>
std::string RowShapeRefusal(const std::string& member, const std::vector<Row>& rows, bool (*valid)(const Row&),
                            int (*shape)(const Row&)) {
  for (std::size_t j = 1; j < rows.size(); ++j)
    if (!valid(rows[j]))
      return member + ": hàng thép số hiệu " + std::to_string(rows[j].Mark) + " có dạng " +
             std::to_string(shape(rows[j])) + ", không thống kê được trong bảng thép khung.";
  return {};
}

bool ValidMain(const BarRow& r) { return r.Shape >= 1 && r.Shape <= 3; }
int MainShape(const BarRow& r) { return r.Shape; }
bool ValidConstructive(const BarRow& r) { return r.Face == 1; }
int ConstructiveShape(const BarRow& r) { return r.Face; }
bool ValidZone(const StirrupZone& z) { return z.ZoneKind == 1 || z.ZoneKind == 2; }
int ZoneShape(const StirrupZone& z) { return z.ZoneKind; }

}  // namespace

std::string FrameScheduleRefusal(const Model& model) {
  for (std::size_t i = 1; i <= model.ContinuousBeamCount(); ++i) {
    const KDamlt& b = model.ContinuousBeams[i];
    const std::string name = "Dầm " + b.Name;
    for (const std::string& r : {RowShapeRefusal(name, b.MainBars, ValidMain, MainShape),
                                 RowShapeRefusal(name, b.ConstructiveBars, ValidConstructive, ConstructiveShape),
                                 RowShapeRefusal(name, b.StirrupZones, ValidZone, ZoneShape)})
      if (!r.empty()) return r;
  }
  for (std::size_t c = 1; c <= model.ColumnStackCount(); ++c) {
    const KCot& s = model.ColumnStacks[c];
    const std::string name = "Cột " + s.Name;
    for (const std::string& r : {RowShapeRefusal(name, s.MainBars, ValidMain, MainShape),
                                 RowShapeRefusal(name, s.TieZones, ValidZone, ZoneShape)})
      if (!r.empty()) return r;
  }
  return {};
}

void WriteFrameScheduleTitle(std::string& out) {
  FieldLine().Field("Số liệu thống kê cốt thép khung.", 50).EndInto(out);
}

std::size_t WriteBeamScheduleRows(Model& model, std::string& out) {
  const Lengths mm{LengthUnitFactor(model.LengthUnit, 3)};
  auto& beams = model.ContinuousBeams;
  return WriteGroupedRows(
             beams, [](KDamlt& b) -> auto& { return b.MainBars; },
             [&](const BarRow& r) { return MainBarLine(r, mm); }, out) +
         WriteGroupedRows(
             beams, [](KDamlt& b) -> auto& { return b.ConstructiveBars; },
             [&](const BarRow& r) { return ConstructiveBarLine(r, mm); }, out) +
         WriteGroupedRows(
             beams, [](KDamlt& b) -> auto& { return b.StirrupZones; },
             [&](const StirrupZone& z) { return ZoneLine(z, mm); }, out);
}

std::size_t WriteColumnScheduleRows(Model& model, std::string& out) {
  const Lengths mm{LengthUnitFactor(model.LengthUnit, 3)};
  auto& stacks = model.ColumnStacks;
  return WriteGroupedRows(
             stacks, [](KCot& s) -> auto& { return s.MainBars; },
             [&](const BarRow& r) { return MainBarLine(r, mm); }, out) +
         WriteGroupedRows(
             stacks, [](KCot& s) -> auto& { return s.TieZones; },
             [&](const StirrupZone& z) { return ZoneLine(z, mm); }, out);
}

std::string FrameScheduleText(Model& model) {
  std::string rows;
  std::size_t count = WriteBeamScheduleRows(model, rows);
  count += WriteColumnScheduleRows(model, rows);
  std::string out;
  WriteFrameScheduleTitle(out);
  FieldLine().Field(std::to_string(count), 8).EndInto(out);
  return out + rows;
}

bool WriteFrameScheduleFile(Model& model, const std::filesystem::path& path) {
  if (const std::string refusal = FrameScheduleRefusal(model); !refusal.empty()) {
    ShowNotice(refusal);
    return false;
  }
  if (WriteFileReplacing(path, FrameScheduleText(model))) return true;
  ShowNotice("Không mở được tệp tin " + path.string());
  return false;
}

}  // namespace zeb
