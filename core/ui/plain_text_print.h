#pragma once

// The one print and page preview of plain text reports and table files: the
// text is laid out line by line in a fixed-width font (DejaVu Sans Mono), so
// that the columns of the fixed-width reports stay aligned; lines are never
// wrapped (a line longer than the page is cut at the right margin) and a form
// feed starts a new page. Each page carries a footer at its bottom left.

#include <QMarginsF>
#include <QPageLayout>
#include <QString>

class QPrinter;
class QWidget;

namespace zeb {

struct PlainTextPage {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF marginsInch{1.5, 1.5, 1.0, 1.0};  // left, top, right, bottom
  QString footer = QStringLiteral("Trang %d");  // "%d" becomes the page number; empty: no footer
  double pointSize = 8;
};

// Sets the printer's orientation and margins from `page`.
void SetUpPlainTextPrinter(QPrinter& printer, const PlainTextPage& page);

// How many text lines fit on one page of the printer as `page` sets it up.
int PlainTextLinesPerPage(QPrinter& printer, const PlainTextPage& page);

// Paints the text on the printer (already set up) and returns the number of
// pages; an empty text gives one page with its footer. 0, after telling the
// user, when the printer or the output file cannot be opened.
int PaintPlainText(QPrinter& printer, const QString& text, const PlainTextPage& page);

// Asks for a printer with the print dialog and prints; false when the user
// cancels.
bool PrintPlainText(QWidget* owner, const QString& text, const PlainTextPage& page);

// Shows the text's pages modally in the print preview window ("Xem trước khi
// in"), from which it can be printed.
void PreviewPlainText(QWidget* owner, const QString& text, const PlainTextPage& page);

}  // namespace zeb
