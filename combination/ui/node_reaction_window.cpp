/*
 * Shows the stored reactions of the picked foundations in a grid of seven columns and sends that
 * grid to a printer or a preview. Showing the window fills the grid from the model, and printing
 * reads only the grid, so FormShow has to run before PrintTo or the two print buttons give a
 * filled report. Filling also writes to the model, since it takes back the pick of each foundation
 * it lists.
 */
#include "combination/ui/node_reaction_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "combination/ui/grid_printing.h"
#include "core/text.h"

namespace zeb {

namespace {

// Built on the first call and then shared, so direct printing, the print dialog and the preview
// use the same title and layout.
const GridPrintSettings& ReactionPrintSettings() {
  static const GridPrintSettings settings{
      .Title = {QStringLiteral("ZEB - Bảng kết quả tổ hợp phản lực nút")},
      .Borders = false,
      .Date = false,
  };
  return settings;
}

// The item has no owner until setItem hands it to the grid, which then deletes it.
QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

TfrmQueryNut_PL::TfrmQueryNut_PL(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TfrmQueryNut_PL"));
  setWindowTitle(QStringLiteral("Báo cáo chi tiết phản lực nút."));
  resize(600, 420);

  grid_ = new QTableWidget(1, 7, this);
  grid_->setObjectName(QStringLiteral("AdNutPL"));
  grid_->setHorizontalHeaderLabels({QStringLiteral("Nút"), QStringLiteral("FX"), QStringLiteral("FY"),
                                    QStringLiteral("FZ"), QStringLiteral("MX"), QStringLiteral("MY"),
                                    QStringLiteral("MZ")});
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  close_ = new QPushButton(QStringLiteral("&Thoát"), this);
  close_->setObjectName(QStringLiteral("BtnThoat"));
  print_ = new QPushButton(QStringLiteral("&In"), this);
  print_->setObjectName(QStringLiteral("BtIn"));
  preview_ = new QPushButton(QStringLiteral("&Xem trước "), this);
  preview_->setObjectName(QStringLiteral("BtXTIn"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {preview_, print_, close_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_);
  layout->addLayout(buttons);

  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(print_, &QPushButton::clicked, this, &TfrmQueryNut_PL::BtInClick);
  connect(preview_, &QPushButton::clicked, this, &TfrmQueryNut_PL::BtXTInClick);
}

void TfrmQueryNut_PL::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous events come from the window system, such as restoring a minimised window.
  // Refilling then would find the picks cleared and empty the grid.
  if (!event->spontaneous()) FormShow();
}

// Every foundation picked in the model view takes 2 x ComponentCount rows, in
// the order largest FX, smallest FX, largest FY, ..., each row holding all
// six components of the governing load group; only its first row names the
// joint. The picks are used up: a second showing lists nothing new.
void TfrmQueryNut_PL::FormShow() {
  // The single row left here stays blank when nothing is picked; the headers survive
  // clearContents.
  grid_->clearContents();
  grid_->setRowCount(1);
  // A ComponentCount of 3 gives 6 rows and 0 still gives one; the upper bound limits the index q
  // into ReactionRows.
  const int rowsPerFoundation = std::clamp(2 * model_.ComponentCount, 1, kFoundationSlots);
  int row = -1;
  for (std::size_t f = 1; f <= model_.FoundationCount(); ++f) {
    KMong& foundation = model_.Foundations[f];
    if (foundation.Picked == 0) continue;
    for (int q = 1; q <= rowsPerFoundation; ++q) {
      ++row;
      if (row >= grid_->rowCount()) grid_->setRowCount(row + 1);
      // Joint is an index into Nodes counted from 1, while the cell shows that node's Number. An
      // index out of range leaves the cell blank, yet the forces are still listed.
      if (q == 1 && foundation.Joint >= 1 && static_cast<std::size_t>(foundation.Joint) <= model_.NodeCount())
        grid_->setItem(row, 0, Cell(QString::number(model_.Nodes[static_cast<std::size_t>(foundation.Joint)].Number)));
      // Rows count from 1 but components from 0, so values[0] lands in grid column 1, after the
      // joint.
      const ForceRow& values = foundation.ReactionRows[static_cast<std::size_t>(q)];
      for (int c = 0; c < 6; ++c)
        grid_->setItem(row, c + 1, Cell(QString::fromStdString(FloatToFieldSingle(2, values[static_cast<std::size_t>(c)]))));
    }
    foundation.Picked = 0;
  }
}

int TfrmQueryNut_PL::PrintTo(QPrinter& printer) const {
  return PrintGrid(*grid_, printer, ReactionPrintSettings());
}

void TfrmQueryNut_PL::BtInClick() { PrintGridWithDialog(this, *grid_, ReactionPrintSettings()); }

void TfrmQueryNut_PL::BtXTInClick() { PreviewGrid(this, *grid_, ReactionPrintSettings()); }

}  // namespace zeb
