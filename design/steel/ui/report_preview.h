#pragma once

// Shows a calculator's report file in the print preview, portrait, in a
// fixed-width font, from which it can be printed. A file that cannot be read
// is told with "Không mở được tệp tin kết quả" and nothing is shown.

#include <QString>

class QWidget;

namespace zeb {

void PreviewCalculatorReport(QWidget* parent, const QString& path);

}  // namespace zeb
