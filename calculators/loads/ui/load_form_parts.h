#pragma once

// What the three load forms share: the grids shown from and read into
// GridCells (row 0 of the cells is the header row), the province and
// district boxes, the report button's rule, and small widget makers.

#include <QString>
#include <QStringList>

#include <functional>

#include "calculators/loads/load_grid.h"
#include "calculators/loads/province_file.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace zeb {

// Shows a report file in the program's report window.
using ReportOpener = std::function<void(const QString& path)>;

// Shows the cells in the table: row 0 as the column headers, rows 1..N as
// the table's rows; the storey column (0) is read-only.
void ShowCells(QTableWidget* table, const GridCells& cells);

// The table's texts as cells (row 0 the headers).
GridCells ReadCells(const QTableWidget* table);

// A table for a storey or mode grid.
QTableWidget* NewGridTable(QWidget* parent, const char* name);

// A combo box with the items; editable ones take typed values.
QComboBox* NewCombo(QWidget* parent, const char* name, const QStringList& items, bool editable = false);

// An edit with its text.
QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text);

// Puts a caption and a field into a row of a grid layout (two columns per
// pair, pair 0 or 1).
QLabel* AddField(QGridLayout* layout, int row, int pair, const QString& caption, QWidget* field);

// Fills the province box with the table's names (no signal), selects the
// first and fills the district box; both disabled when the table is empty.
void FillProvinceBoxes(QComboBox* province, QComboBox* district, const ProvinceTable& table);

// Refills the district box with the districts of the province selected
// (slot order, the first selected).
void FillDistrictBox(QComboBox* province, QComboBox* district, const ProvinceTable& table);

// "&In ấn": opens the report `name` of the current folder when it exists,
// otherwise tells "Không mở được tệp tin <name>".
void OpenReportIfPresent(const char* name, const ReportOpener& open);

}  // namespace zeb
