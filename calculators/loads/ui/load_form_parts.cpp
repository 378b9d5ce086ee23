/*
 * Moves storey and mode grids between GridCells and Qt tables, makes and places the forms' small
 * widgets, fills the linked province and district boxes and hands a finished report to its opener.
 * ShowCells and ReadCells mirror each other: cell row r sits in table row r - 1, and cell row 0 in
 * the headers. FillProvinceBoxes ends with FillDistrictBox, which also works alone once another
 * province is selected.
 */
#include "calculators/loads/ui/load_form_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include <filesystem>

#include "core/notice.h"

namespace zeb {

void ShowCells(QTableWidget* table, const GridCells& cells) {
  // The header row is not counted: 10 cell rows give 9 table rows, and an empty grid gives 0
  // instead of -1.
  const int rows = std::max<int>(static_cast<int>(cells.size()) - 1, 0);
  const int cols = cells.empty() ? 0 : static_cast<int>(cells[0].size());
  // Filling the table would otherwise emit a change signal for each item set; signals resume on
  // return.
  QSignalBlocker block(table);
  table->setRowCount(rows);
  table->setColumnCount(cols);
  QStringList headers;
  for (int c = 0; c < cols; ++c) headers << QString::fromStdString(cells[0][c]);
  table->setHorizontalHeaderLabels(headers);
  for (int r = 1; r <= rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // The header row fixes the column count, so a shorter data row is padded with empty texts.
      // The table owns the item once it is set.
      auto* item = new QTableWidgetItem(QString::fromStdString(c < static_cast<int>(cells[r].size()) ? cells[r][c] : ""));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c == 0) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      table->setItem(r - 1, c, item);
    }
  // Every header readable, and room for results that are not written yet.
  table->resizeColumnsToContents();
  // A fitted width of 50 becomes 64, one of 70 becomes 78.
  for (int c = 0; c < cols; ++c) table->setColumnWidth(c, std::max(table->columnWidth(c) + 8, 64));
}

GridCells ReadCells(const QTableWidget* table) {
  GridCells cells = MakeGrid(table->rowCount() + 1, table->columnCount());
  for (int c = 0; c < table->columnCount(); ++c) {
    const QTableWidgetItem* h = table->horizontalHeaderItem(c);
    cells[0][c] = h ? h->text().toStdString() : "";
    for (int r = 0; r < table->rowCount(); ++r) {
      // A cell that never got an item is null here and reads as empty text.
      const QTableWidgetItem* item = table->item(r, c);
      cells[r + 1][c] = item ? item->text().toStdString() : "";
    }
  }
  return cells;
}

QTableWidget* NewGridTable(QWidget* parent, const char* name) {
  auto* t = new QTableWidget(parent);
  t->setObjectName(name);
  t->verticalHeader()->setVisible(false);
  t->verticalHeader()->setDefaultSectionSize(22);
  t->horizontalHeader()->setDefaultSectionSize(84);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  return t;
}

QComboBox* NewCombo(QWidget* parent, const char* name, const QStringList& items, bool editable) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  c->setEditable(editable);
  return c;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  return e;
}

QLabel* AddField(QGridLayout* layout, int row, int pair, const QString& caption, QWidget* field) {
  auto* label = new QLabel(caption);
  label->setBuddy(field);
  layout->addWidget(label, row, 2 * pair);
  layout->addWidget(field, row, 2 * pair + 1);
  return label;
}

void FillDistrictBox(QComboBox* province, QComboBox* district, const ProvinceTable& table) {
  QSignalBlocker block(district);
  district->clear();
  // Slot 0 of the table is skipped, so box index 0 means slot 1; with nothing selected, -1 gives 0
  // and the district box stays empty.
  const int k = province->currentIndex() + 1;
  if (k < 1 || k >= static_cast<int>(table.size())) return;
  for (int i = 1; i <= table[k].DistrictCount(); ++i)
    district->addItem(QString::fromStdString(table[k].districts[i].name).trimmed());
  if (district->count() > 0) district->setCurrentIndex(0);
}

void FillProvinceBoxes(QComboBox* province, QComboBox* district, const ProvinceTable& table) {
  {
    // Keeps the province box silent while it is refilled; the districts are filled explicitly
    // below.
    QSignalBlocker block(province);
    province->clear();
    for (std::size_t k = 1; k < table.size(); ++k) province->addItem(QString::fromStdString(table[k].name));
    if (province->count() > 0) province->setCurrentIndex(0);
  }
  const bool any = table.size() > 1;
  province->setEnabled(any);
  district->setEnabled(any);
  FillDistrictBox(province, district, table);
}

void OpenReportIfPresent(const char* name, const ReportOpener& open) {
  const std::filesystem::path path = std::filesystem::current_path() / name;
  std::error_code ec;
  // With the error code a failed lookup does not throw but counts as a missing file.
  if (!std::filesystem::is_regular_file(path, ec)) {
    ShowNotice(std::string("Không mở được tệp tin ") + name);
    return;
  }
  // Calling an empty std::function would throw.
  if (open) open(QString::fromStdString(path.string()));
}

}  // namespace zeb
