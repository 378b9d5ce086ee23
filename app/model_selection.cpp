/*
 * Keeps a selection in two places that must agree: the flag of a bar or plate record and the
 * colour of its figure. The usual path is ForEachFigure, which walks the element figures at the
 * head of the drawing, finds the table record of each through RecordOfFigure and hands both to a
 * command that calls Mark. The drawing must therefore match the model's tables when a command
 * runs. SelectPlatesByPlane goes the other way, setting flags from the tables first and colouring
 * afterwards.
 */
#include "app/model_selection.h"

#include <algorithm>
#include <cmath>

#include "core/kept_results.h"
#include "core/notice.h"
#include "core/shell_geometry.h"
#include "core/steel_sections.h"
#include "core/text.h"

namespace zeb {
namespace {

int PlainColour(FigureKind kind) { return kind == FigureKind::Bar ? kFrameColour : kShellColour; }

// The record must be a Bar or a Plate: a None record would fall through to slot 0 of the shell
// table. Callers test the kind first.
std::uint8_t& FlagOf(Model& model, const FigureRecord& r) {
  return r.kind == FigureKind::Bar ? model.Elements[r.position].Selected : model.Shells[r.position].Selected;
}

// Sets or clears the record's flag and colours its figure.
void Mark(CadEntity& e, Model& model, const FigureRecord& r, bool select) {
  FlagOf(model, r) = select ? 1 : 0;
  e.color = select ? kSelectedColour : PlainColour(r.kind);
}

// The stored count is capped by the entities really present and never falls below 0, so a count of
// 120 with 100 entities walks positions 0 to 99.
int FigureEnd(const CadDocument& doc, const Model& model) {
  return std::max(0, std::min(model.ElementEntityCount, doc.Count()));
}

// Runs fn(entity, record) for every element figure of the kind.
template <class Fn>
void ForEachFigure(CadDocument& doc, Model& model, FigureKind kind, const ViewProgress& progress, Fn fn) {
  const int end = FigureEnd(doc, model);
  ViewSteps steps(progress, static_cast<std::size_t>(end));
  for (int p = 0; p < end; ++p) {
    steps.Done(static_cast<std::size_t>(p + 1));
    CadEntity& e = doc.At(p);
    const FigureRecord r = RecordOfFigure(e, model);
    if (r.kind == kind) fn(e, r);
  }
}

// Works on a copy because trimming changes the text. The value is written only on success, so a
// failed read leaves the caller's number as it was.
bool ReadWhole(const std::string& text, std::int32_t& value) {
  std::string t = text;
  TrimBlanks(t);
  int v = 0;
  if (!ParseInt(t, v)) return false;
  value = v;
  return true;
}


// By the plane the shell lies in, whatever the order its joints are listed
// in: a floor listed clockwise lies in the XY plane as much as one listed
// anticlockwise.
bool PlateInPlane(const Model& model, const KShell& sh, PlatePlane plane) {
  // No normal means the shell has no plane to compare, so it passes neither test.
  const std::optional<ShellVector> n = ShellNormal(model, sh);
  if (!n) return false;
  if (plane == PlatePlane::XY)
    return std::fabs(n->x) < 0.001 && std::fabs(n->y) < 0.001 && std::fabs(std::fabs(n->z) - 1) < 0.001;
  // A level normal belongs to an upright plate, whatever its direction in plan: (0.6, 0.8, 0)
  // passes as well as (1, 0, 0).
  return std::fabs(n->z) < 0.001;
}

}  // namespace

FigureRecord RecordOfFigure(const CadEntity& e, const Model& model) {
  if (e.xprops.empty()) return {};
  const CadXProperty& first = e.xprops.front();
  // Tables are counted from 1, and the test comes before the conversion to an unsigned position,
  // which a negative number would not survive. Positions past the end of the table also give None,
  // so callers can index with the result directly.
  if (first.number < 1) return {};
  const auto position = static_cast<std::size_t>(first.number);
  if (first.name == kFrameTag && position <= model.ElementCount()) return {FigureKind::Bar, position};
  if (first.name == kShellTag && position <= model.ShellCount()) return {FigureKind::Plate, position};
  return {};
}

void UnselectShown(CadDocument& doc, Model& model, FigureKind kind) {
  ForEachFigure(doc, model, kind, {}, [&](CadEntity& e, const FigureRecord& r) {
    // Figures that are not selected are passed over and keep their present colour, such as the one
    // MarkDesignedMembers gave them.
    if (FlagOf(model, r)) Mark(e, model, r, false);
  });
}

void SelectPicked(CadDocument& doc, Model& model, FigureKind kind, const std::vector<CadRef>& picked,
                  bool select, const ViewProgress& progress) {
  ViewSteps steps(progress, picked.size());
  std::size_t i = 0;
  for (CadRef ref : picked) {
    steps.Done(++i);
    CadEntity* e = doc.Find(ref);
    // A handle that no longer leads to an entity is skipped, but it has already counted as a
    // progress step.
    if (!e) continue;
    const FigureRecord r = RecordOfFigure(*e, model);
    if (r.kind == FigureKind::None) continue;
    if (r.kind == kind) Mark(*e, model, r, select);
  }
}

std::vector<std::size_t> SelectPickedBars(CadDocument& doc, Model& model, const std::vector<CadRef>& picked) {
  std::vector<std::size_t> out;
  for (CadRef ref : picked) {
    CadEntity* e = doc.Find(ref);
    if (!e) continue;
    const FigureRecord r = RecordOfFigure(*e, model);
    if (r.kind != FigureKind::Bar) continue;
    Mark(*e, model, r, true);
    // The linear search keeps pick order, which a sorted set would lose; its cost grows with the
    // square of the number of bars picked.
    if (std::find(out.begin(), out.end(), r.position) == out.end()) out.push_back(r.position);
  }
  return out;
}

void SelectBarsParallel(CadDocument& doc, Model& model, int axis, bool select, const ViewProgress& progress) {
  ForEachFigure(doc, model, FigureKind::Bar, progress, [&](CadEntity& e, const FigureRecord& r) {
    // DrawFrames rounds joints to whole millimetres, so 0.01 here means equal after rounding. A
    // bar from (0, 0, 0) to (6000, 0, 0) has sameY and sameZ and is parallel to axis 1. An axis
    // outside 1 to 3 matches nothing.
    const bool sameX = std::fabs(e.p2.x - e.p1.x) < 0.01;
    const bool sameY = std::fabs(e.p2.y - e.p1.y) < 0.01;
    const bool sameZ = std::fabs(e.p2.z - e.p1.z) < 0.01;
    const bool parallel = axis == 1 ? sameY && sameZ : axis == 2 ? sameX && sameZ : axis == 3 && sameX && sameY;
    if (parallel) Mark(e, model, r, select);
  });
}

void SelectAll(CadDocument& doc, Model& model, FigureKind kind, bool select, const ViewProgress& progress) {
  ForEachFigure(doc, model, kind, progress,
                [&](CadEntity& e, const FigureRecord& r) { Mark(e, model, r, select); });
}

void UnselectAllFigures(CadDocument& doc, Model& model, const ViewProgress& progress) {
  const int end = FigureEnd(doc, model);
  ViewSteps steps(progress, static_cast<std::size_t>(end));
  for (int p = 0; p < end; ++p) {
    steps.Done(static_cast<std::size_t>(p + 1));
    const FigureRecord r = RecordOfFigure(doc.At(p), model);
    // Figures of both kinds are repainted even when their flag was already clear, unlike in
    // UnselectShown.
    if (r.kind != FigureKind::None) Mark(doc.At(p), model, r, false);
  }
}

void InvertSelection(CadDocument& doc, Model& model, FigureKind kind, const ViewProgress& progress) {
  ForEachFigure(doc, model, kind, progress,
                [&](CadEntity& e, const FigureRecord& r) { Mark(e, model, r, FlagOf(model, r) == 0); });
}

bool InNameRange(const NameRange& range, std::int64_t number) {
  // Tested first because the remainder below would divide by a step of 0. With first 3, last 10
  // and step 3 the matches are 3, 6 and 9; 10 leaves remainder 1. The 64-bit number keeps the
  // subtraction from overflowing.
  if (range.step < 1) return false;
  if (number < range.first || number > range.last) return false;
  return (number - range.first) % range.step == 0;
}

int ReadNameRange(const std::string& first, const std::string& last, const std::string& step,
                  NameRange& range) {
  // Filled apart from the caller's range, which is replaced only when the three texts are good.
  // The first bad field ends the reading and its code also indexes the quantity named in the
  // notice.
  NameRange r;
  int bad = 0;
  if (!ReadWhole(first, r.first)) bad = 1;
  else if (!ReadWhole(last, r.last)) bad = 2;
  else if (!ReadWhole(step, r.step) || r.step <= 0) bad = 3;
  static const char* const quantities[] = {"", "tên bắt đầu", "tên kết thúc", "bước nhảy"};
  if (bad != 0) {
    ShowNotice(std::string("Sai kiểu dữ liệu ") + quantities[bad] + ".");
    return bad;
  }
  range = r;
  return 0;
}

void SelectByName(CadDocument& doc, Model& model, FigureKind kind, const NameRange& range, bool select,
                  const ViewProgress& progress) {
  ForEachFigure(doc, model, kind, progress, [&](CadEntity& e, const FigureRecord& r) {
    const std::uint32_t number =
        r.kind == FigureKind::Bar ? model.Elements[r.position].Number : model.Shells[r.position].Number;
    if (InNameRange(range, number)) Mark(e, model, r, select);
  });
}

void SelectPlatesByPlane(CadDocument& doc, Model& model, PlatePlane plane, bool select,
                         const ViewProgress& progress) {
  // The count is 0 because Done is not used: percentages are reported directly, bars taking 0 to
  // 30 and plates 30 to 100. With 10 plates, the fifth reports 30 + 35 = 65.
  ViewSteps steps(progress, 0);
  if (select) {
    const std::size_t bars = model.ElementCount();
    for (std::size_t i = 1; i <= bars; ++i) {
      // Runs over the whole table, so bars hidden by the region lose their flag too.
      model.Elements[i].Selected = 0;
      steps.Report(static_cast<int>(RoundHalfEven(30.0 / double(bars) * double(i))));
    }
    ForEachFigure(doc, model, FigureKind::Bar, {}, [](CadEntity& e, const FigureRecord&) { e.color = kFrameColour; });
  }
  const std::size_t plates = model.ShellCount();
  for (std::size_t i = 1; i <= plates; ++i) {
    KShell& sh = model.Shells[i];
    steps.Report(30 + static_cast<int>(RoundHalfEven(70.0 / double(plates) * double(i))));
    if (sh.HiddenByRegion != 0) continue;
    const bool passes = PlateInPlane(model, sh, plane);
    // Selecting replaces the earlier choice among shown plates, so one that fails is cleared;
    // unselecting leaves those that fail alone.
    if (select) sh.Selected = passes ? 1 : 0;
    else if (passes) sh.Selected = 0;
  }
  // Colours are taken from the finished flags in one pass, which also covers plates whose flag did
  // not change.
  ForEachFigure(doc, model, FigureKind::Plate, {}, [&](CadEntity& e, const FigureRecord& r) {
    e.color = model.Shells[r.position].Selected ? kSelectedColour : kShellColour;
  });
}

void DeleteDesignData(CadDocument& doc, Model& model, const ViewProgress& progress) {
  const int end = FigureEnd(doc, model);
  ViewSteps steps(progress, static_cast<std::size_t>(end));
  bool barsChanged = false, shellsChanged = false;
  for (int p = 0; p < end; ++p) {
    CadEntity& e = doc.At(p);
    const FigureRecord r = RecordOfFigure(e, model);
    if (r.kind != FigureKind::None && FlagOf(model, r)) {
      if (r.kind == FigureKind::Bar) {
        model.Elements[r.position].MemberKind = kMemberNone;
        barsChanged = true;
      }
      else {
        model.Shells[r.position].ShellKind = kShellNone;
        shellsChanged = true;
      }
      e.color = PlainColour(r.kind);
    }
    steps.Done(static_cast<std::size_t>(p + 1));
  }
  // Reported once per kind after the loop, and not at all when nothing selected was found, so kept
  // results are left alone if no data was deleted.
  if (barsChanged) ResultChanged(model, KeptResult::DesignData);
  if (shellsChanged) ResultChanged(model, KeptResult::ShellData);
}

void UnselectSteelSectionMembers(Model& model) {
  // Changes records only; without a document the figures keep their colours. The size test guards
  // Sections[1], the first section, for an element that has none.
  for (std::size_t i = 1; i < model.Elements.size(); ++i) {
    Kpt& e = model.Elements[i];
    if (e.SteelMaterial != 0 || (e.Sections.size() > 1 && IsSteelSectionShape(e.Sections[1].Shape))) e.Selected = 0;
  }
}

}  // namespace zeb
