/*
 * Shows the load group factor table of a model in a grid and sends that grid to paper or to a
 * preview. The constructor lays out the window and then FormCreate copies the table into the grid
 * once, so later changes to the model do not show. Printing reads the grid and not the model, with
 * one shared set of print settings for all three print paths.
 */
#include "combination/ui/factor_table_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "combination/combination_input.h"
#include "combination/ui/grid_printing.h"

namespace zeb {

namespace {

const GridPrintSettings& FactorTablePrintSettings() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid while a preview holds on to it. Fields not named here keep the defaults of
  // GridPrintSettings.
  static const GridPrintSettings settings{
      .Title = {QStringLiteral("ZEB - Bảng tên và hệ số tổ hợp"), QString()},
      .Borders = true,
      .Date = true,
      .LeftMargin = 15,
      .RightMargin = 10,
  };
  return settings;
}

}  // namespace

Tfrmbanghsth::Tfrmbanghsth(const Model& model, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tfrmbanghsth"));
  setWindowTitle(QStringLiteral("Tên các trường hợp tải và hệ số."));
  // CustomizeWindowHint turns off the default title-bar hints, so only those listed are asked for;
  // the close button at the bottom ends the dialog.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint);

  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("AdTenhsth"));
  grid_->setFixedHeight(145);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->horizontalHeader()->setDefaultSectionSize(64);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

  preview_ = new QPushButton(QStringLiteral("&Xem trước "), this);
  preview_->setObjectName(QStringLiteral("BtXTIn"));
  print_ = new QPushButton(QStringLiteral("&In "), this);
  print_->setObjectName(QStringLiteral("BtIn"));
  close_ = new QPushButton(QStringLiteral("&Huỷ bỏ"), this);
  close_->setObjectName(QStringLiteral("btHuybo"));

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(6, 4, 6, 4);
  for (QPushButton* b : {preview_, print_, close_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(grid_);
  layout->addLayout(buttons);
  layout->addStretch();
  // The fixed height is the 145 of the grid plus 34 for the button row; changing one means
  // changing the other.
  setFixedSize(320, 179);

  connect(preview_, &QPushButton::clicked, this, &Tfrmbanghsth::BtXTInClick);
  connect(print_, &QPushButton::clicked, this, &Tfrmbanghsth::BtInClick);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);

  FormCreate(model);
}

// Row 0 of the table (the load-case names) becomes the column headings;
// column 0 (the group numbers) is not editable. The other cells may be
// edited, but only the window sees the change.
void Tfrmbanghsth::FormCreate(const Model& model) {
  // The table must have at least its heading row, and each further row must be at least as wide as
  // that one, since the cells are read by the heading's column count.
  const std::vector<std::vector<std::string>> table = LoadGroupFactorTable(model);
  const int columns = static_cast<int>(table[0].size());
  grid_->setColumnCount(columns);
  // The heading row is not a grid row: a table of 4 rows gives 3, and table[1] lands in grid row
  // 0.
  grid_->setRowCount(static_cast<int>(table.size()) - 1);
  QStringList headings;
  for (const std::string& name : table[0]) headings << QString::fromStdString(name);
  grid_->setHorizontalHeaderLabels(headings);
  for (std::size_t r = 1; r < table.size(); ++r) {
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(table[r][static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c == 0) {
        // Setting ItemIsEnabled alone also leaves out the selectable flag, so these cells act like
        // a row header.
        item->setFlags(Qt::ItemIsEnabled);
        item->setBackground(palette().button());
      }
      // The grid takes ownership of the item.
      grid_->setItem(static_cast<int>(r) - 1, c, item);
    }
  }
  grid_->setColumnWidth(0, 50);
  if (columns > 1) grid_->setColumnWidth(1, 60);
}

// Returns the page count, or 0 when the printer cannot be opened. The caller's page orientation
// and margins are used as they are, because SetUpGridPrinter is not called on this path.
int Tfrmbanghsth::PrintTo(QPrinter& printer) const {
  return PrintGrid(*grid_, printer, FactorTablePrintSettings());
}

// Text the user has typed into cells shows in the preview and on paper too, since both read the
// grid's items.
void Tfrmbanghsth::BtXTInClick() { PreviewGrid(this, *grid_, FactorTablePrintSettings()); }

void Tfrmbanghsth::BtInClick() { PrintGridWithDialog(this, *grid_, FactorTablePrintSettings()); }

}  // namespace zeb
