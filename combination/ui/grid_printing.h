#pragma once

// Printing a grid table with a title, borders, date and margins, shared by the factor table and
// the joint reaction windows.

#include <QStringList>

class QPrinter;
class QTableWidget;
class QWidget;

namespace zeb {

struct GridPrintSettings {
  QStringList Title;
  bool Borders = false;
  bool Date = false;
  double LeftMargin = 10;
  double RightMargin = 10;
  double HeaderSize = 20;
  double FooterSize = 15;
};

void SetUpGridPrinter(QPrinter& printer, const GridPrintSettings& settings);
int PrintGrid(const QTableWidget& grid, QPrinter& printer, const GridPrintSettings& settings);
void PrintGridWithDialog(QWidget* parent, const QTableWidget& grid, const GridPrintSettings& settings);
void PreviewGrid(QWidget* parent, const QTableWidget& grid, const GridPrintSettings& settings);

}  // namespace zeb
