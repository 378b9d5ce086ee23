#include "design/steel/ui/report_preview.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "core/notice.h"

namespace zeb {

void PreviewCalculatorReport(QWidget* parent, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowNotice("Không mở được tệp tin kết quả");
    return;
  }
  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
  document.setPlainText(QString::fromUtf8(file.readAll()));
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);  // half an inch
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&document](QPrinter* p) { document.print(p); });
  preview.exec();
}

}  // namespace zeb
