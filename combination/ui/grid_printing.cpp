/*
 * Lays out a table widget on printer pages with a title, a footer and optional cell borders.
 * PrintGrid does all the drawing: it measures the columns in printer dots, derives one scale and a
 * row count per page, and then draws page by page. PrintGridWithDialog and PreviewGrid only
 * prepare a printer with SetUpGridPrinter and call PrintGrid, so preview and paper share the same
 * layout code.
 */
#include "combination/ui/grid_printing.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/notice.h"
#include "core/print_texts.h"

namespace zeb {

namespace {

QString CellText(const QTableWidget& grid, int row, int column) {
  // A table widget has no item for a cell that was never set; such a cell prints as empty.
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? item->text() : QString();
}

QString HeadingText(const QTableWidget& grid, int column) {
  const QTableWidgetItem* item = grid.horizontalHeaderItem(column);
  return item ? item->text() : QString();
}

}  // namespace

void SetUpGridPrinter(QPrinter& printer, const GridPrintSettings& settings) {
  printer.setPageOrientation(QPageLayout::Portrait);
  // Left and right margins come from the settings, top and bottom are fixed at 10 mm. This must
  // run before painting begins, and it runs before the dialogs open so that the user can still
  // change the page there.
  printer.setPageMargins(QMarginsF(settings.LeftMargin, 10, settings.RightMargin, 10), QPageLayout::Millimeter);
}

// The column headings print as the first row, followed by every cell of the
// grid. Columns are as wide as their widest text; a table wider than the page
// is shrunk, text included, so that every column stays on the page. Returns
// the number of pages; 0, after telling the user, when the printer or the
// output file cannot be opened.
int PrintGrid(const QTableWidget& grid, QPrinter& printer, const GridPrintSettings& settings) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    ShowNotice(PrintFailureMessage(printer.outputFileName().toStdString()));
    return 0;
  }
  // The resolution is in dots per inch and an inch is 25.4 mm: at 1200 dpi, 1 mm is about 47.2
  // dots.
  const double dotsPerMm = printer.resolution() / 25.4;
  const QSizeF area(printer.width(), printer.height());
  const double header = settings.HeaderSize * dotsPerMm;
  const double footer = settings.FooterSize * dotsPerMm;

  const QFont body(QStringLiteral("DejaVu Sans"), 9);
  QFont bold = body;
  bold.setBold(true);
  QFont titleFont(QStringLiteral("DejaVu Sans"), 11);
  titleFont.setBold(true);
  // Metrics made for the printer measure in its dots; screen metrics would give column widths that
  // do not fit the printed text.
  const QFontMetricsF bodyMetrics(body, &printer);
  const QFontMetricsF boldMetrics(bold, &printer);
  const QFontMetricsF titleMetrics(titleFont, &printer);

  const int columns = grid.columnCount();
  const int rows = grid.rowCount() + 1;  // the headings, then the cells
  const double padding = 1.5 * dotsPerMm;
  // No column is narrower than 8 mm before scaling, even when all its texts are empty.
  std::vector<double> widths(static_cast<std::size_t>(columns), 8 * dotsPerMm);
  for (int c = 0; c < columns; ++c) {
    double& w = widths[static_cast<std::size_t>(c)];
    w = std::max(w, boldMetrics.horizontalAdvance(HeadingText(grid, c)) + 2 * padding);
    for (int r = 0; r < grid.rowCount(); ++r)
      w = std::max(w, bodyMetrics.horizontalAdvance(CellText(grid, r, c)) + 2 * padding);
  }
  double tableWidth = 0;
  for (double w : widths) tableWidth += w;
  // A table 5000 dots wide on a 4000 dot page gets 0.8; a narrower table keeps 1.0 and is not
  // enlarged.
  const double scale = tableWidth > area.width() ? area.width() / tableWidth : 1.0;
  const double rowHeight = boldMetrics.height() + padding;
  // Rows shrink with the table, so the scaled height counts: with 4000 free dots, a row height of
  // 200 and a scale of 0.8, 4000 / 160 gives 25 rows. At least 1 keeps the division below valid
  // and lets each page make progress.
  const int rowsPerPage =
      std::max(1, static_cast<int>(std::floor((area.height() - header - footer) / (rowHeight * scale))));
  // Rounds up: 41 rows at 20 a page give (41 + 19) / 20 = 3 pages.
  const int pages = std::max(1, (rows + rowsPerPage - 1) / rowsPerPage);
  const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

  for (int page = 1; page <= pages; ++page) {
    // begin() has already opened the first page, so a new one is needed only from the second on.
    if (page > 1) printer.newPage();
    painter.setPen(QPen(Qt::black, 0.2 * dotsPerMm));
    painter.setFont(titleFont);
    double y = 0;
    // Title lines run down from the top with no check against HeaderSize, while the table starts
    // at that depth; settings with more lines need a larger header.
    for (const QString& line : settings.Title) {
      painter.drawText(QRectF(0, y, area.width(), titleMetrics.height()), Qt::AlignHCenter | Qt::AlignTop, line);
      y += titleMetrics.height();
    }
    painter.setFont(body);
    const QRectF foot(0, area.height() - footer, area.width(), footer);
    painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Trang %1/%2").arg(page).arg(pages));
    if (settings.Date) painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, date);

    // The shift and the scale apply to the table alone. Without the matching restore, the next
    // page's title and footer would be moved and shrunk as well.
    painter.save();
    painter.translate(0, header);
    painter.scale(scale, scale);
    // Row 0 is the headings, so they appear on page 1 only. With 25 rows a page, page 2 starts at
    // row 25, which is grid row 24.
    const int first = (page - 1) * rowsPerPage;
    const int last = std::min(rows, first + rowsPerPage);
    for (int r = first; r < last; ++r) {
      const double top = (r - first) * rowHeight;
      double left = 0;
      painter.setFont(r == 0 ? bold : body);
      for (int c = 0; c < columns; ++c) {
        const QRectF cell(left, top, widths[static_cast<std::size_t>(c)], rowHeight);
        left += cell.width();
        if (settings.Borders) painter.drawRect(cell);
        QString text;
        int alignment = Qt::AlignHCenter;
        if (r == 0) {
          text = HeadingText(grid, c);
        } else {
          text = CellText(grid, r - 1, c);
          const QTableWidgetItem* item = grid.item(r - 1, c);
          alignment = item ? (item->textAlignment() & Qt::AlignHorizontal_Mask) : 0;
          // A missing item, or one with only a vertical alignment, prints to the left.
          if (alignment == 0) alignment = Qt::AlignLeft;
        }
        // The text is inset by the same padding that was added twice to each column width, so the
        // widest text just fits.
        painter.drawText(cell.adjusted(padding, 0, -padding, 0), alignment | Qt::AlignVCenter, text);
      }
    }
    painter.restore();
  }
  painter.end();
  return pages;
}

void PrintGridWithDialog(QWidget* parent, const QTableWidget& grid, const GridPrintSettings& settings) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpGridPrinter(printer, settings);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QString::fromUtf8(kPrintDialogCaption));
  // The dialog works on this printer object, so the user's choices are in effect when printing
  // starts; cancelling prints nothing.
  if (dialog.exec() == QDialog::Accepted) PrintGrid(grid, printer, settings);
}

void PreviewGrid(QWidget* parent, const QTableWidget& grid, const GridPrintSettings& settings) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpGridPrinter(printer, settings);
  QPrintPreviewDialog preview(&printer, parent);
  preview.setWindowTitle(QString::fromUtf8(kPrintPreviewCaption));
  // The preview asks for painting again whenever its page setup changes, and each request lays the
  // whole table out anew for the given printer. The captured references stay valid because exec()
  // returns only after the preview closes.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&grid, &settings](QPrinter* target) { PrintGrid(grid, *target, settings); });
  preview.exec();
}

}  // namespace zeb
