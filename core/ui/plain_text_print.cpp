/*
 * Cuts plain text into pages and paints them, for the print dialog and the preview alike. Both put
 * orientation and margins on a QPrinter first; PaintPlainText then measures the font on that
 * printer, gets the line count from LinesPerPage and the pages from SplitPages, and draws them.
 * Set-up must precede measuring, since the margins decide the printable height.
 */
#include "core/ui/plain_text_print.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

#include "core/notice.h"
#include "core/print_texts.h"

namespace zeb {
namespace {

// Binding the font to the device makes its metrics follow the printer's resolution, so they share
// the pixels of the printable area. The size 1 is only replaced by the fractional pointSize.
QFont PlainTextFont(const PlainTextPage& page, QPaintDevice* device) {
  QFont font(QStringLiteral("DejaVu Sans Mono"), 1);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(page.pointSize);
  return QFont(font, device);
}

// The page's body lines and footer share the printable area: one line of
// space is kept between them.
int LinesPerPage(QPrinter& printer, const QFontMetricsF& metrics, const PlainTextPage& page) {
  const double height = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  const double footer = page.footer.isEmpty() ? 0.0 : 2.0 * metrics.lineSpacing();
  // Height 1000, line spacing 30 and a footer give (1000 - 60) / 30, cut to 31. At least 1,
  // because the equality test in SplitPages would never meet a negative limit.
  return std::max(1, static_cast<int>((height - footer) / metrics.lineSpacing()));
}

// Splits the text into pages: at form feeds and after `perPage` lines.
QList<QStringList> SplitPages(const QString& text, int perPage) {
  QList<QStringList> pages{QStringList{}};
  QString body = text;
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Otherwise the final line end would add an empty line, and after a full page a whole extra
  // page.
  if (body.endsWith(QLatin1Char('\n'))) body.chop(1);
  if (body.isEmpty()) return pages;
  for (const QString& sheet : body.split(QLatin1Char('\f'))) {
    // Only the first sheet finds its page empty, so two form feeds in a row leave a blank page.
    // With perPage 2, "a\nb\nc\fd" gives the pages a b, c and d.
    if (!pages.back().isEmpty()) pages.push_back({});
    for (const QString& line : sheet.split(QLatin1Char('\n'))) {
      if (pages.back().size() == perPage) pages.push_back({});
      pages.back().push_back(line);
    }
  }
  return pages;
}

}  // namespace

void SetUpPlainTextPrinter(QPrinter& printer, const PlainTextPage& page) {
  printer.setPageOrientation(page.orientation);
  printer.setPageMargins(page.marginsInch, QPageLayout::Inch);
}

int PlainTextLinesPerPage(QPrinter& printer, const PlainTextPage& page) {
  SetUpPlainTextPrinter(printer, page);
  return LinesPerPage(printer, QFontMetricsF(PlainTextFont(page, &printer)), page);
}

int PaintPlainText(QPrinter& printer, const QString& text, const PlainTextPage& page) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    ShowNotice(PrintFailureMessage(printer.outputFileName().toStdString()));
    return 0;
  }
  const QFont font = PlainTextFont(page, &printer);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const QList<QStringList> pages = SplitPages(text, LinesPerPage(printer, metrics, page));
  for (int p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.newPage();
    painter.save();
    painter.setClipRect(area);
    double y = metrics.ascent();
    for (const QString& line : pages[p]) {
      painter.drawText(QPointF(0, y), line);
      y += metrics.lineSpacing();
    }
    if (!page.footer.isEmpty()) {
      QString footer = page.footer;
      footer.replace(QStringLiteral("%d"), QString::number(p + 1));
      painter.drawText(QPointF(0, area.bottom() - metrics.descent()), footer);
    }
    painter.restore();
  }
  painter.end();
  return static_cast<int>(pages.size());
}

bool PrintPlainText(QWidget* owner, const QString& text, const PlainTextPage& page) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPlainTextPrinter(printer, page);
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(QString::fromUtf8(kPrintDialogCaption));
  if (dialog.exec() != QDialog::Accepted) return false;
  // The set-up is not repeated here, so settings changed in the dialog are the ones painted with.
  return PaintPlainText(printer, text, page) > 0;
}

void PreviewPlainText(QWidget* owner, const QString& text, const PlainTextPage& page) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPlainTextPrinter(printer, page);
  QPrintPreviewDialog preview(&printer, owner);
  preview.setWindowTitle(QString::fromUtf8(kPrintPreviewCaption));
  // The preview can ask for a repaint more than once; the references stay valid because exec()
  // returns only after it closes.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                   [&](QPrinter* target) { PaintPlainText(*target, text, page); });
  preview.exec();
}

}  // namespace zeb
