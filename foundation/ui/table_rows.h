#pragma once

// The lists of the foundation data windows: a grid with its headers, and
// filling it with rows of cells, one more row than there are entries (at
// least two), as the engineer adds the next entry below the last.

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <initializer_list>

namespace zeb {

inline QTableWidget* RowGrid(QWidget* owner, const char* name, std::initializer_list<const char*> columns) {
  auto* grid = new QTableWidget(2, static_cast<int>(columns.size()), owner);
  grid->setObjectName(name);
  QStringList headers;
  for (const char* c : columns) headers << QString::fromUtf8(c);
  grid->setHorizontalHeaderLabels(headers);
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  return grid;
}

// Headers that depend on the model (the units of its values).
template <class Texts>
void SetHeaders(QTableWidget* grid, const Texts& texts) {
  QStringList headers;
  for (const auto& t : texts) headers << QString::fromStdString(t);
  grid->setHorizontalHeaderLabels(headers);
  grid->resizeColumnsToContents();
}

template <class Rows>
void FillRows(QTableWidget* grid, const Rows& rows) {
  grid->clearContents();
  grid->setRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      grid->setItem(static_cast<int>(r), static_cast<int>(c),
                    new QTableWidgetItem(QString::fromStdString(rows[r][c])));
  grid->resizeColumnsToContents();
  // A little room, so that a header is never cut at its edges.
  for (int c = 0; c < grid->columnCount(); ++c) grid->setColumnWidth(c, grid->columnWidth(c) + 10);
}

}  // namespace zeb
