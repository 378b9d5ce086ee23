/*
 * Checks how plain text is divided into pages, written to a PDF and shown in the preview.
 * PdfPrinter gives a test its own PDF printer set up for a page description; PlainTextLinesPerPage
 * then tells the room on a page and PaintPlainText returns the pages printed. Expected counts are
 * worked out from paper size, margins and font height, with a line of tolerance where the font
 * decides. The preview test needs the running QApplication, as it opens a modal dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "core/notice.h"
#include "core/ui/plain_text_print.h"

namespace zeb {
namespace {

// Every line ends in a newline, so the tests also show that the last newline does not open a
// further line or page.
QString Lines(int count) {
  QString text;
  for (int k = 1; k <= count; ++k) text += QStringLiteral("Dòng %1 |  12.50 | Ø16\n").arg(k);
  return text;
}

// dir is declared before printer and so destroyed after it: the folder is still there while the
// printer lets go of its file. SetUpPlainTextPrinter comes last, once the A4 paper is chosen.
struct PdfPrinter {
  QTemporaryDir dir;
  QPrinter printer{QPrinter::HighResolution};
  explicit PdfPrinter(const PlainTextPage& page) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    SetUpPlainTextPrinter(printer, page);
  }
};

TEST(PlainTextPrint, FullPagesBreakExactlyAtTheLinesThatFit) {
  const PlainTextPage page;
  PdfPrinter probe(page);
  const int perPage = PlainTextLinesPerPage(probe.printer, page);
  // A4 portrait is 11.69 in high; less 1.5 + 1.0 in of margins leaves 9.19 in
  // = 662 pt. An 8 pt line of DejaVu Sans Mono takes 8 x 1.164 = 9.31 pt and
  // the footer two lines: (662 - 18.6) / 9.31 = 69 lines.
  EXPECT_NEAR(perPage, 69, 1);
  // With 69 lines a page the cases are 0, 1, 69, 70 and 139 lines, giving 1, 1, 1, 2 and 3 pages;
  // an empty text still prints one page.
  struct Case {
    int lines;
    int pages;
  } const cases[] = {{0, 1}, {1, 1}, {perPage, 1}, {perPage + 1, 2}, {2 * perPage + 1, 3}};
  for (const Case& c : cases) {
    PdfPrinter pdf(page);
    EXPECT_EQ(PaintPlainText(pdf.printer, Lines(c.lines), page), c.pages) << c.lines << " lines";
  }
}

TEST(PlainTextPrint, OrientationMarginsAndFooterChangeTheRoomOnAPage) {
  PlainTextPage portrait;
  PdfPrinter a(portrait);
  const int tall = PlainTextLinesPerPage(a.printer, portrait);

  PlainTextPage landscape;
  landscape.orientation = QPageLayout::Landscape;
  PdfPrinter b(landscape);
  const int wide = PlainTextLinesPerPage(b.printer, landscape);
  EXPECT_EQ(b.printer.pageLayout().orientation(), QPageLayout::Landscape);
  // 8.27 in - 2.5 in = 5.77 in = 415 pt: (415 - 18.6) / 9.31 = 42 lines.
  EXPECT_NEAR(wide, 42, 1);
  EXPECT_LT(wide, tall);

  PlainTextPage noFooter;
  noFooter.footer.clear();
  PdfPrinter c(noFooter);
  EXPECT_EQ(PlainTextLinesPerPage(c.printer, noFooter), tall + 2);

  // Half-inch margins leave 10.69 in = 770 pt, and (770 - 18.6) / 9.31 = 80 lines, just above the
  // 69 + 10 asked for.
  PlainTextPage narrow;
  narrow.marginsInch = QMarginsF(0.5, 0.5, 0.5, 0.5);
  PdfPrinter d(narrow);
  EXPECT_GT(PlainTextLinesPerPage(d.printer, narrow), tall + 10);
}

// A PDF that cannot be created stands for a printer that cannot be opened:
// nothing is printed, and the user is told instead of seeing nothing happen.
TEST(PlainTextPrint, AnOutputThatCannotBeOpenedIsReported) {
  const PlainTextPage page;
  PdfPrinter pdf(page);
  const QString path = pdf.dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
  pdf.printer.setOutputFileName(path);
  ScopedNoticeRecorder notices;
  EXPECT_EQ(PaintPlainText(pdf.printer, Lines(3), page), 0);
  EXPECT_EQ(notices.notices, std::vector<std::string>{"Không ghi được tệp tin " + path.toStdString()});
}

TEST(PlainTextPrint, FormFeedStartsANewPage) {
  const PlainTextPage page;
  PdfPrinter pdf(page);
  EXPECT_EQ(PaintPlainText(pdf.printer, QStringLiteral("trang một\n\ftrang hai\n\fba\n"), page), 3);
  // Windows line ends and a blank first line start no new page.
  PdfPrinter pdf2(page);
  EXPECT_EQ(PaintPlainText(pdf2.printer, QStringLiteral("\r\na\r\nb\r\n"), page), 1);
}

TEST(PlainTextPrint, PreviewShowsEveryPageInTheChosenOrientation) {
  PlainTextPage page;
  page.orientation = QPageLayout::Landscape;
  // The starting values differ from the expected ones, so a callback that never ran fails the
  // test.
  int shownPages = -1;
  QPageLayout::Orientation shownOrientation = QPageLayout::Portrait;
  QString title;
  // PreviewPlainText returns only when its dialog closes, so the look inside is queued first; it
  // runs in the dialog's event loop, and reject() ends that loop.
  QTimer::singleShot(0, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(preview, nullptr);
    title = preview->windowTitle();
    auto* widget = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(widget, nullptr);
    shownPages = widget->pageCount();
    shownOrientation = widget->orientation();
    preview->reject();
  });
  PreviewPlainText(nullptr, Lines(100), page);
  EXPECT_EQ(title, QStringLiteral("Xem trước khi in"));
  EXPECT_EQ(shownOrientation, QPageLayout::Landscape);
  EXPECT_GE(shownPages, 2);  // about 42 lines a page in landscape
  EXPECT_LE(shownPages, 3);
}

}  // namespace
}  // namespace zeb
