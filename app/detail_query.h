#pragma once

// The model view's detail query ("Xem chi tiết phần tử"): which window the
// picked figures open, chosen by what the view shows (ViewKind), and what
// each kind of picked figure does to the model before that window opens.
// Element and foundation positions are 1-based table positions.

#include <cstddef>
#include <utility>
#include <vector>

#include "cad/document.h"
#include "core/model.h"

namespace zeb {

enum class DetailQuery {
  None,            // plate results: nothing opens
  ElementListing,  // the model
  BarReport,       // concrete bar or steel check results
  DrawingEditor,   // the bare frame of the drawing data
  NodeReactions,   // combined support reactions
  FoundationReport // foundation design
};

// The query of a view kind (0 model .. 6 foundation design); an unknown
// kind opens nothing.
DetailQuery DetailQueryFor(int viewKind);

// The bars of a bar report: each picked element with design data, with its
// own member kind (1 column, 2 beam, 3 truss), in pick order. Elements
// without design data are passed over.
std::vector<std::pair<std::size_t, int>> BarsToReport(const Model& model, const std::vector<std::size_t>& picked);

enum class DrawingEditorChoice { None, Beam, Column };
// The editor for the first picked element that belongs to a continuous beam
// (searched first) or a column stack: that beam or stack gets Current 1 and
// every other of its list 0. Nothing picked in either list opens nothing and
// changes nothing.
DrawingEditorChoice ChooseDrawingEditor(Model& model, const std::vector<std::size_t>& picked);

// Node reactions: the picked support markers ("JR") get Picked 1; the
// flags of earlier queries stay.
void MarkPickedReactions(const CadDocument& doc, Model& model, const std::vector<CadRef>& picked);
// Foundation report: every foundation's Picked cleared, then the picked
// markers, pile caps ("MONGCOC", or "DAICOC" as the foundation drawing
// tags them) and pad footings ("MONGDON") get Picked 1.
void MarkPickedFoundations(const CadDocument& doc, Model& model, const std::vector<CadRef>& picked);

}  // namespace zeb
