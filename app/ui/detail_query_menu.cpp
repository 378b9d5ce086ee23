/*
 * Answers one main-window button by reading the model's view kind and opening the window that fits
 * it. btChiTietClick makes the choice, and the function it calls asks for picks, then fills a
 * modal window and waits until it closes. The picks travel in two ways: bars go on as a list of
 * indices, while reactions and foundations are marked in the global model, which the window then
 * reads. Picking must therefore come before the window is built.
 */
#include "app/ui/detail_query_menu.h"

#include <QTableWidget>

#include "app/detail_query.h"
#include "app/ui/drawings_menu.h"
#include "app/ui/file_menu.h"
#include "app/ui/foundation_menu.h"
#include "app/ui/main_window.h"
#include "app/ui/page_preview.h"
#include "cad/ui/drawing_view.h"
#include "combination/ui/node_reaction_window.h"
#include "core/engineering_tables.h"
#include "core/kept_results.h"
#include "core/model.h"
#include "design/rc/ui/member_report_windows.h"
#include "design/steel/ui/member_report_window.h"
#include "foundation/ui/foundation_report_window.h"

namespace zeb {
namespace {

void ShowElementListing(TfrmMain& main) {
  const std::vector<std::size_t> picked = main.pickFrameElements();
  TfrmQueryThanh_SD window(GlobalModel(), GlobalEngineeringTables(), &main);
  for (std::size_t i : picked) window.InSDThanh(i);
  window.exec();
}

// Every picked bar with design data under its own kind, in the window of
// the design code.
void ShowBarReport(TfrmMain& main) {
  const std::vector<std::size_t> picked = main.pickFrameElements();
  const Model& model = GlobalModel();
  // Each pair holds the bar first and its kind second, while both windows take the kind first, so
  // the calls below swap them.
  const auto bars = BarsToReport(model, picked);
  if (model.DesignCode == kCodeSteel) {
    TfrmQueryThanh_TKT window(model, GlobalEngineeringTables(), &main);
    for (const auto& [i, kind] : bars) window.InTKThanhThep(kind, i);
    window.exec();
    return;
  }
  TfrmQueryThanh_TK window(model, main.ResultViewMode, &main);
  for (const auto& [i, kind] : bars) window.InTKThanh(kind, i);
  window.exec();
}

void ShowDrawingEditor(TfrmMain& main) {
  const std::vector<std::size_t> picked = main.pickFrameElements();
  const DrawingEditorChoice choice = ChooseDrawingEditor(GlobalModel(), picked);
  // None opens nothing, and a choice other than Column opens the beam editor. ShowMemberEditor
  // still returns without a window when the frame drawing data is out of date.
  if (choice != DrawingEditorChoice::None) ShowMemberEditor(main, choice == DrawingEditorChoice::Column);
}

// The picks add up over the queries: the window uses up the flags as it
// lists them, so they are put back once it closes.
void ShowNodeReactions(TfrmMain& main) {
  Model& model = GlobalModel();
  // The reactions of the foundation table, older than the groups or the
  // combination, are not listed as this load's.
  if (!KeptResultCurrent(model, KeptResult::Reactions)) return;
  MarkPickedReactions(main.modelDocument(), model, main.pickEntities());
  std::vector<std::uint8_t> picked;
  for (const KMong& f : model.Foundations) picked.push_back(f.Picked);
  {
    TfrmQueryNut_PL window(model, &main);
    window.exec();
  }
  // The copy includes entry 0, so both lists share one index although entry 0 is not restored. The
  // second bound covers a table that changed size: with 5 flags saved and 3 foundations left,
  // entries 1 and 2 are restored.
  for (std::size_t f = 1; f < model.Foundations.size() && f < picked.size(); ++f)
    model.Foundations[f].Picked = picked[f];
  if (main.modelView()) main.modelView()->documentChanged();
}

void ShowFoundationReport(TfrmMain& main) {
  Model& model = GlobalModel();
  MarkPickedFoundations(main.modelDocument(), model, main.pickEntities(QString::fromUtf8(kFoundationPickHint)));
  TfrmQueryMong window(model, &main);
  const FileChooser choose = ProgramFileChooser(main);
  window.chooseFile = [&window, choose](const QString& filter, bool save) {
    FileRequest request = save ? SaveFileRequest(filter) : FileRequest{};  // else the dialog's own, of opening
    request.filter = filter;
    return choose(&window, request);
  };
  window.previewGrid = [&window](QTableWidget* grid) {
    TPagePreview preview(&window, grid);
    preview.exec();
  };
  window.exec();
  if (!window.checked()) return;
  // ViewKind is set before Ve and the zoom comes last, so that it fits the new view. The new kind
  // also decides what this button opens next time.
  model.ViewKind = 6;
  main.Ve();
  if (main.modelView()) main.modelView()->zoomExtents();
}

void btChiTietClick(TfrmMain& main) {
  switch (DetailQueryFor(GlobalModel().ViewKind)) {
    case DetailQuery::ElementListing: ShowElementListing(main); break;
    case DetailQuery::BarReport: ShowBarReport(main); break;
    case DetailQuery::DrawingEditor: ShowDrawingEditor(main); break;
    case DetailQuery::NodeReactions: ShowNodeReactions(main); break;
    case DetailQuery::FoundationReport: ShowFoundationReport(main); break;
    case DetailQuery::None: break;
  }
}

}  // namespace

void InstallDetailQuery(TfrmMain& main) {
  main.setCommand("btChiTiet", [&main] { btChiTietClick(main); });
}

}  // namespace zeb
