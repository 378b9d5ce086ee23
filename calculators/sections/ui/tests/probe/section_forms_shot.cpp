// Pictures of the beam section, crack-width, deflection and column forms and of
// the beam and column result viewers as a user meets them. Writes PNG files into the folder given (default: the current
// one); run under a display or Xvfb.

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "calculators/sections/ui/beam_section_windows.h"
#include "calculators/sections/ui/beam_service_windows.h"
#include "calculators/sections/ui/column_section_windows.h"
#include "design/rc/tests/rc_test_support.h"

namespace {

using namespace zeb;

// Showing comes first so that the widget is laid out and polished; the pending events are then
// handled before grab() renders it. The widget is hidden, not destroyed, so main can still read a
// form after its picture is taken.
void Shot(QWidget& w, const QString& file) {
  w.show();
  w.adjustSize();
  QApplication::processEvents();
  w.grab().save(file);
  w.hide();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  const EngineeringTables& tables = rc_test::BuiltInTables();
  // One record is handed to every form and viewer below, so the order of the steps matters: a
  // form's NhapSL() runs right before the computation that works on this record.
  CalculatorRecord state;
  const std::filesystem::path work = QDir::tempPath().toStdString();
  TfrmctDCN rect(1, state, tables, work);
  Shot(rect, dir + "/beam_rect.png");
  TfrmctdcT tee(1, state, tables, work);
  Shot(tee, dir + "/beam_tee.png");
  TfrmctdcI ibeam(4, state, tables, work);
  Shot(ibeam, dir + "/beam_i.png");
  Tfrmctdhop box(1, state, tables, work);
  Shot(box, dir + "/beam_box.png");

  rect.NhapSL();
  // ComputeBeamSection is given no shape of its own, only the record, the code and the tables, so
  // the rectangle is set here after four forms of different shapes have shared the record.
  state.SectionShape = kCalcRectangle;
  const BeamComputation r = ComputeBeamSection(state, 1, tables);
  TfrmxemkqDam viewer(state, 1, tables, r.materials, work);
  Shot(viewer, dir + "/beam_viewer.png");
  TfrmctDCN_NWT crack(1, state, tables, work);
  // Adds a bar to the tension list, which a fresh form opens without.
  crack.btThemKeoClick();
  Shot(crack, dir + "/beam_crack.png");
  TfrmctDCN_VONG deflection(1, state, tables);
  Shot(deflection, dir + "/beam_deflection.png");

  TfrmctCPCN column(1, state, tables, work);
  Shot(column, dir + "/column_rect.png");
  TfrmctCtron roundColumn(1, state, tables, work);
  Shot(roundColumn, dir + "/column_round.png");
  TfrmctCKCN biaxialColumn(4, state, tables, work);
  Shot(biaxialColumn, dir + "/column_biaxial.png");
  TfrmctCPCNK tensionColumn(1, state, tables, work);
  Shot(tensionColumn, dir + "/column_tension.png");
  // The kind and code must be those the form was built with: the biaxial column was made under
  // code 4, the others under 1.
  const auto columnViewer = [&](ColumnSectionForm& form, ColumnForm kind, int code, const char* file) {
    form.NhapSL();
    const ColumnComputation c = ComputeColumnSection(state, kind, code, tables);
    ColumnResultViewer shown(kind, state, code, tables, c, work);
    Shot(shown, dir + "/" + file);
  };
  columnViewer(column, ColumnForm::kRect, 1, "column_viewer_rect.png");
  columnViewer(roundColumn, ColumnForm::kRound, 1, "column_viewer_round.png");
  columnViewer(biaxialColumn, ColumnForm::kBiaxial, 4, "column_viewer_biaxial.png");
  columnViewer(tensionColumn, ColumnForm::kTension, 1, "column_viewer_tension.png");
  return 0;
}
