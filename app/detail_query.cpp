/*
 * Turns what is picked in the model view into marks on the model or a list of bars. Picked figures
 * arrive as handles: each is looked up in the document, its first property gives a foundation
 * position, and that record's Picked flag is set. Picked elements arrive as table positions and
 * are either filtered into bars or matched against the continuous beams and column stacks, where
 * Current marks the hit. DetailQueryFor touches no model and just maps a view kind to its query.
 */
#include "app/detail_query.h"

#include <algorithm>
#include <string_view>

#include "app/result_views.h"

namespace zeb {
namespace {

// The foundation a picked figure stands for, 0 for none. Only the support
// marker counts for the node reactions; the report takes the caps and
// footings too.
std::size_t FoundationOf(const CadEntity& e, const Model& model, bool withFootings) {
  if (e.xprops.empty()) return 0;
  const CadXProperty& first = e.xprops.front();
  const std::string_view name = first.name;
  const bool tagged = name == kFoundationTag ||
                      (withFootings && (name == "MONGCOC" || name == kPileCapTag || name == kPadFootingTag));
  if (!tagged || first.number < 1) return 0;
  const auto position = static_cast<std::size_t>(first.number);
  // A position past the table counts as no foundation: with 5 foundations, 5 gives 5 and 6 gives
  // 0.
  return position <= model.FoundationCount() ? position : 0;
}

void MarkPicked(const CadDocument& doc, Model& model, const std::vector<CadRef>& picked, bool withFootings) {
  for (CadRef ref : picked)
    if (const CadEntity* e = doc.Find(ref))
      if (const std::size_t f = FoundationOf(*e, model, withFootings)) model.Foundations[f].Picked = 1;
}

// Looks for the first list entry that holds the element. Flags are written after a match, so a
// failed search leaves the list untouched.
template <class List>
bool MakeCurrent(List& list, std::size_t element) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    const auto& members = list[i].Elements;
    // Members start at position 1; this test also keeps begin() + 1 below within the vector.
    if (members.size() < 2) continue;
    if (std::find(members.begin() + 1, members.end(), element) == members.end()) continue;
    for (std::size_t j = 1; j < list.size(); ++j) list[j].Current = j == i ? 1 : 0;
    return true;
  }
  return false;
}

}  // namespace

DetailQuery DetailQueryFor(int viewKind) {
  switch (viewKind) {
    case 0: return DetailQuery::ElementListing;
    case 1:
    case 2: return DetailQuery::BarReport;
    case 4: return DetailQuery::DrawingEditor;
    case 5: return DetailQuery::NodeReactions;
    case 6: return DetailQuery::FoundationReport;
    default: return DetailQuery::None;
  }
}

std::vector<std::pair<std::size_t, int>> BarsToReport(const Model& model, const std::vector<std::size_t>& picked) {
  std::vector<std::pair<std::size_t, int>> bars;
  for (std::size_t i : picked)
    if (i >= 1 && i <= model.ElementCount() && model.Elements[i].MemberKind != kMemberNone)
      bars.emplace_back(i, model.Elements[i].MemberKind);
  return bars;
}

DrawingEditorChoice ChooseDrawingEditor(Model& model, const std::vector<std::size_t>& picked) {
  // Pick order outranks the list order: for picks 7 and 3, with 7 in a column stack and 3 in a
  // beam, the answer is Column.
  for (std::size_t element : picked) {
    if (MakeCurrent(model.ContinuousBeams, element)) return DrawingEditorChoice::Beam;
    if (MakeCurrent(model.ColumnStacks, element)) return DrawingEditorChoice::Column;
  }
  return DrawingEditorChoice::None;
}

void MarkPickedReactions(const CadDocument& doc, Model& model, const std::vector<CadRef>& picked) {
  MarkPicked(doc, model, picked, false);
}

void MarkPickedFoundations(const CadDocument& doc, Model& model, const std::vector<CadRef>& picked) {
  for (std::size_t f = 1; f < model.Foundations.size(); ++f) model.Foundations[f].Picked = 0;
  MarkPicked(doc, model, picked, true);
}

}  // namespace zeb
