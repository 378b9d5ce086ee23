#include "design/steel/ui/report_preview.h"

#include <QFile>

#include "core/notice.h"
#include "project/ui/plain_text_print.h"

namespace zeb {

void PreviewCalculatorReport(QWidget* parent, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowNotice("Không mở được tệp tin kết quả");
    return;
  }
  PlainTextPage page;
  page.orientation = QPageLayout::Portrait;
  page.marginsInch.setLeft(0.5);
  page.marginsInch.setRight(0.5);
  page.pointSize = 10;
  PreviewPlainText(parent, QString::fromUtf8(file.readAll()), page);
}

}  // namespace zeb
