// The report window's printing: the page setup, the preview, the printer
// and the PDF file.
#include "app/ui/report_window.h"

#include <QBuffer>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextEdit>

#include "core/files.h"
#include "core/print_texts.h"

namespace zeb {

bool TForm3::printToPdf(const QString& path) {
  // Printed into memory, since the PDF printer does not report a write that
  // fails; the file is then replaced whole.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(printer_->resolution());
    pdf.setPageLayout(printer_->pageLayout());
    RichViewEdit1_->document()->print(&pdf);
  }
  return !bytes.isEmpty() &&
         WriteFileReplacing(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TForm3::filePageSetup() {
  QPageSetupDialog dialog(printer_.get(), this);
  dialog.setWindowTitle(QString::fromUtf8(kPageSetupCaption));
  dialog.exec();
}

void TForm3::filePrintPreview() {
  QPrintPreviewDialog preview(printer_.get(), this);
  preview.setWindowTitle(QString::fromUtf8(kPrintPreviewCaption));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* printer) { RichViewEdit1_->document()->print(printer); });
  preview.exec();
}

void TForm3::filePrint() {
  QPrintDialog dialog(printer_.get(), this);
  dialog.setWindowTitle(QString::fromUtf8(kPrintDialogCaption));
  if (dialog.exec() == QDialog::Accepted) RichViewEdit1_->document()->print(printer_.get());
}

void TForm3::fileQuickPrint() { RichViewEdit1_->document()->print(printer_.get()); }

}  // namespace zeb
