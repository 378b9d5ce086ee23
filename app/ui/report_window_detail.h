#pragma once

// What the report window's source files share: the reading of a whole file,
// the decoding of its text, and the codes of the table and cell-border
// commands that the menus give and the table commands carry out. Private to
// app/ui/; the public header is app/ui/report_window.h.

#include <QByteArray>
#include <QString>

namespace zeb::report_window_detail {

// A whole file as bytes; false for anything but a regular file (a pipe or a
// device would hang the window) and when it cannot be read.
bool ReadWholeFile(const QString& path, QByteArray& bytes);

// The text of a file's bytes: by its byte-order mark when it has one, else
// UTF-8, else (bytes that are not UTF-8) Latin-1.
QString DecodeText(const QByteArray& bytes);

enum TableOp {
  kColumnLeft,
  kColumnRight,
  kRowAbove,
  kRowBelow,
  kDeleteRows,
  kDeleteColumns,
  kDeleteTable,
  kSelectTable,
  kSelectColumns,
  kSelectRows,
  kSelectCell,
  kSplitCell,
  kMergeCells,
  kToggleGrid,
  kTableProperties,
  kAlignTop,
  kAlignMiddle,
  kAlignBottom,
  kAlignDefault,
};

enum BorderOp { kBorderLeft, kBorderTop, kBorderRight, kBorderBottom, kBorderAll, kBorderNone };

}  // namespace zeb::report_window_detail
