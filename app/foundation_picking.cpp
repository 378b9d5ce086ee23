/*
 * Sets or clears the Picked flag of foundations and tie beams and recolours their figures to
 * match. Both commands share one walk, ForEachPickedRecord, which resolves each handle to a record
 * through the figure's first property and hands the figure and a reference to the flag to the
 * command's lambda.
 */
#include "app/foundation_picking.h"

#include "app/result_views.h"

namespace zeb {
namespace {

// Runs fn(entity, flag, isFoundation) for each picked figure of a
// foundation or tie beam, with the progress of the figures that carry a
// property.
template <class Fn>
void ForEachPickedRecord(CadDocument& doc, Model& model, const std::vector<CadRef>& picked,
                         const ViewProgress& progress, Fn fn) {
  ViewSteps steps(progress, picked.size());
  for (std::size_t i = 0; i < picked.size(); ++i) {
    CadEntity* e = doc.Find(picked[i]);
    if (e == nullptr || e->xprops.empty()) continue;
    steps.Done(i + 1);
    const CadXProperty& first = e->xprops.front();
    // Written as a negation so that a NaN is passed over as well, before the cast to an index.
    if (!(first.number >= 1)) continue;
    const auto position = static_cast<std::size_t>(first.number);
    if (first.name == kFoundationTag && position <= model.FoundationCount())
      fn(*e, model.Foundations[position].Picked, true);
    else if (first.name == kTieBeamTag && position <= model.TieBeamCount())
      fn(*e, model.TieBeams[position].Picked, false);
  }
}

// The plan's reaction texts carry the foundation tag too; picking one sets the flag, but this test
// keeps the text's colour.
bool FoundationSymbol(const CadEntity& e) { return e.kind == CadKind::Rect || e.kind == CadKind::Circle; }

}  // namespace

void PickFoundations(CadDocument& doc, Model& model, const std::vector<CadRef>& picked,
                     const ViewProgress& progress) {
  ForEachPickedRecord(doc, model, picked, progress, [](CadEntity& e, std::uint8_t& flag, bool foundation) {
    flag = 1;
    if (!foundation || FoundationSymbol(e)) e.color = kSelectedColour;
  });
}

void UnpickFoundations(CadDocument& doc, Model& model, const std::vector<CadRef>& picked,
                       const ViewProgress& progress) {
  ForEachPickedRecord(doc, model, picked, progress, [](CadEntity& e, std::uint8_t& flag, bool foundation) {
    flag = 0;
    if (!foundation) e.color = kTieBeamColour;
    else if (FoundationSymbol(e)) e.color = kReleasedFoundationColour;
  });
}

}  // namespace zeb
