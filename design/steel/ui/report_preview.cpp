#include "design/steel/ui/report_preview.h"

#include <string>

#include "core/files.h"
#include "core/notice.h"
#include "core/ui/plain_text_print.h"

namespace zeb {

void PreviewCalculatorReport(QWidget* parent, const QString& path) {
  std::string text;
  if (!ReadFileText(path.toStdString(), text)) {
    ShowNotice("Không mở được tệp tin kết quả");
    return;
  }
  PlainTextPage page;
  page.orientation = QPageLayout::Portrait;
  page.marginsInch.setLeft(0.5);
  page.marginsInch.setRight(0.5);
  page.pointSize = 10;
  PreviewPlainText(parent, QString::fromStdString(text), page);
}

}  // namespace zeb
