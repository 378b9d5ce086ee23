// The report window's table commands: inserting a table, its rows, columns
// and cells, and the cells' borders.
#include "app/ui/report_window.h"

#include <QApplication>
#include <QInputDialog>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>

#include "app/ui/report_window_detail.h"

namespace zeb {

using namespace report_window_detail;

void TForm3::insertTable() {
  bool ok = false;
  const int rows = QInputDialog::getInt(this, QStringLiteral("Chèn bảng"), QStringLiteral("Số hàng"), 2, 1, 500, 1, &ok);
  if (!ok) return;
  const int columns =
      QInputDialog::getInt(this, QStringLiteral("Chèn bảng"), QStringLiteral("Số cột"), 2, 1, 100, 1, &ok);
  if (!ok) return;
  QTextTableFormat format;
  format.setBorder(1);
  format.setCellPadding(3);
  format.setCellSpacing(0);
  format.setBorderCollapse(true);
  RichViewEdit1_->textCursor().insertTable(rows, columns, format);
}

void TForm3::tableOperation(int which) {
  QTextCursor cursor = RichViewEdit1_->textCursor();
  QTextTable* table = cursor.currentTable();
  if (!table) {
    QApplication::beep();
    return;
  }
  const QTextTableCell cell = table->cellAt(cursor);
  int firstRow = cell.row(), rowCount = 1, firstColumn = cell.column(), columnCount = 1;
  if (cursor.hasComplexSelection()) cursor.selectedTableCells(&firstRow, &rowCount, &firstColumn, &columnCount);
  auto selectCells = [&](int r, int nr, int c, int nc) {
    QTextCursor from = table->cellAt(r, c).firstCursorPosition();
    const QTextCursor to = table->cellAt(r + nr - 1, c + nc - 1).lastCursorPosition();
    from.setPosition(to.position(), QTextCursor::KeepAnchor);
    RichViewEdit1_->setTextCursor(from);
  };
  auto verticalAlign = [&](QTextCharFormat::VerticalAlignment a) {
    for (int r = firstRow; r < firstRow + rowCount; ++r)
      for (int c = firstColumn; c < firstColumn + columnCount; ++c) {
        QTextTableCell target = table->cellAt(r, c);
        QTextCharFormat f = target.format();
        f.setVerticalAlignment(a);
        target.setFormat(f);
      }
  };
  switch (which) {
    case kColumnLeft: table->insertColumns(firstColumn, 1); break;
    case kColumnRight: table->insertColumns(firstColumn + columnCount, 1); break;
    case kRowAbove: table->insertRows(firstRow, 1); break;
    case kRowBelow: table->insertRows(firstRow + rowCount, 1); break;
    case kDeleteRows: table->removeRows(firstRow, rowCount); break;
    case kDeleteColumns: table->removeColumns(firstColumn, columnCount); break;
    case kDeleteTable: table->removeRows(0, table->rows()); break;
    case kSelectTable: selectCells(0, table->rows(), 0, table->columns()); break;
    case kSelectColumns: selectCells(0, table->rows(), firstColumn, columnCount); break;
    case kSelectRows: selectCells(firstRow, rowCount, 0, table->columns()); break;
    case kSelectCell: selectCells(cell.row(), 1, cell.column(), 1); break;
    case kMergeCells: table->mergeCells(cursor); break;
    case kSplitCell: {
      // A merged cell goes back to single cells.
      table->splitCell(cell.row(), cell.column(), 1, 1);
      break;
    }
    case kToggleGrid: {
      QTextTableFormat f = table->format();
      f.setBorder(f.border() > 0 ? 0 : 1);
      table->setFormat(f);
      break;
    }
    case kTableProperties: {
      QTextTableFormat f = table->format();
      bool ok = false;
      const int border = QInputDialog::getInt(this, QStringLiteral("Thuộc tính bảng"), QStringLiteral("Độ dày viền"),
                                              static_cast<int>(f.border()), 0, 20, 1, &ok);
      if (!ok) return;
      const int padding = QInputDialog::getInt(this, QStringLiteral("Thuộc tính bảng"),
                                               QStringLiteral("Khoảng cách trong ô"), static_cast<int>(f.cellPadding()), 0,
                                               50, 1, &ok);
      if (!ok) return;
      f.setBorder(border);
      f.setCellPadding(padding);
      table->setFormat(f);
      break;
    }
    case kAlignTop: verticalAlign(QTextCharFormat::AlignTop); break;
    case kAlignMiddle: verticalAlign(QTextCharFormat::AlignMiddle); break;
    case kAlignBottom: verticalAlign(QTextCharFormat::AlignBottom); break;
    case kAlignDefault: verticalAlign(QTextCharFormat::AlignNormal); break;
  }
}

void TForm3::cellBorders(int which) {
  QTextCursor cursor = RichViewEdit1_->textCursor();
  QTextTable* table = cursor.currentTable();
  if (!table) {
    QApplication::beep();
    return;
  }
  int firstRow = table->cellAt(cursor).row(), rowCount = 1;
  int firstColumn = table->cellAt(cursor).column(), columnCount = 1;
  if (cursor.hasComplexSelection()) cursor.selectedTableCells(&firstRow, &rowCount, &firstColumn, &columnCount);
  for (int r = firstRow; r < firstRow + rowCount; ++r)
    for (int c = firstColumn; c < firstColumn + columnCount; ++c) {
      QTextTableCell cell = table->cellAt(r, c);
      QTextTableCellFormat f = cell.format().toTableCellFormat();
      const double w = 1;
      switch (which) {
        case kBorderLeft: f.setLeftBorder(w); break;
        case kBorderTop: f.setTopBorder(w); break;
        case kBorderRight: f.setRightBorder(w); break;
        case kBorderBottom: f.setBottomBorder(w); break;
        case kBorderAll: f.setBorder(w); break;
        case kBorderNone: f.setBorder(0); break;
      }
      f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      cell.setFormat(f);
    }
}

}  // namespace zeb
