#include "design/rc/ui/steel_table_windows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/steel_sections.h"
#include "core/ui/form_widgets.h"
#include "core/ui/plain_text_print.h"

namespace zeb {
namespace {

using namespace formwidgets;

QTableWidget* Grid(QWidget* owner, const char* name, TableEditorKind kind) {
  const TableEditorSpec& spec = EditorSpec(kind);
  QStringList headers;
  for (const std::string& h : spec.headings) headers << QString::fromStdString(h);
  auto* grid = new QTableWidget(0, static_cast<int>(headers.size()), owner);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(headers);
  grid->verticalHeader()->hide();
  grid->setFont(FixedWidthFont());
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
  return grid;
}

// Sizes the window so that the whole grid shows, within a desktop screen.
void FitToGrid(QDialog* dialog, QTableWidget* grid) {
  grid->resizeColumnsToContents();
  int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
  int height = 2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < grid->rowCount(); ++r) height += grid->rowHeight(r);
  dialog->resize(std::min(width + 24, 1500), std::min(height + 70, 900));
}

// Shows the table as the editor's rule gives it; the first column is the
// fixed one, the row's name, shown greyed.
void FillGrid(QTableWidget* grid, const EngineeringTables& t, TableEditorKind kind) {
  const GridTexts shown = TableGridTexts(t, kind);
  grid->setRowCount(static_cast<int>(shown.size()));
  for (int r = 0; r < grid->rowCount(); ++r) {
    const std::vector<std::string>& line = shown[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(line.size()); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(line[static_cast<std::size_t>(c)]));
      if (c == 0)
        item->setBackground(grid->palette().button());
      else
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid->setItem(r, c, item);
    }
  }
}

GridTexts Texts(QTableWidget* grid) {
  // A cell still being typed in counts: a button reached by its shortcut
  // leaves the editor open, and its text must not be lost.
  if (QWidget* editor = grid->indexWidget(grid->currentIndex()))
    QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
  GridTexts texts(static_cast<std::size_t>(grid->rowCount()));
  for (int r = 0; r < grid->rowCount(); ++r)
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QTableWidgetItem* item = grid->item(r, c);
      texts[static_cast<std::size_t>(r)].push_back(item ? item->text().toStdString() : std::string());
    }
  return texts;
}

// Puts the kept values back into the refused cells; true when there were any.
bool ShowKept(QTableWidget* grid, const EngineeringTables& t, TableEditorKind kind,
              const std::vector<RefusedCell>& refused) {
  const GridTexts shown = TableGridTexts(t, kind);
  for (const RefusedCell& cell : refused)
    if (QTableWidgetItem* item = grid->item(cell.row - 1, cell.column))
      item->setText(
          QString::fromStdString(shown[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column)]));
  return !refused.empty();
}

// Shows the table file in the print preview; the shared reader says so when
// it is missing or cannot be read.
void PreviewTableFile(QWidget* owner, const EngineeringTables& t, TableEditorKind kind) {
  const TableEditorSpec& spec = EditorSpec(kind);
  std::string text;
  if (!ReadTableFileForPrint(t, spec.printFile, text)) return;
  PlainTextPage page;
  page.orientation = spec.printLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  PreviewPlainText(owner, QString::fromStdString(text), page);
}

struct NamedButton {
  const char* name;
  const char* text;
};

QHBoxLayout* ButtonRow(QDialog* dialog, std::initializer_list<NamedButton> buttons,
                       std::vector<QPushButton*>& made) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (const NamedButton& b : buttons) {
    made.push_back(Button(dialog, b.name, QString::fromUtf8(b.text)));
    row->addWidget(made.back());
  }
  return row;
}

constexpr TableEditorKind kPlate = TableEditorKind::kPlateSteel;
constexpr TableEditorKind kIdh = TableEditorKind::kISection;

}  // namespace

// ---------------------------------------------------------------- plate steel

TfrmVLThepTam::TfrmVLThepTam(EngineeringTables& tables, QWidget* parent) : QDialog(parent), tables_(tables) {
  setObjectName("TfrmVLThepTam");
  setWindowTitle(QString::fromUtf8(EditorSpec(kPlate).title));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  grid_ = Grid(this, "StVLThepTam", kPlate);
  std::vector<QPushButton*> b;
  QHBoxLayout* row = ButtonRow(
      this, {{"btGhi", "&Ghi"}, {"btMacdinh", "&Mặc định"}, {"btIn", "&In"}, {"btKetthuc", "&Kết thúc"}}, b);
  connect(b[0], &QPushButton::clicked, this, &TfrmVLThepTam::btGhiClick);
  connect(b[1], &QPushButton::clicked, this, &TfrmVLThepTam::btMacdinhClick);
  connect(b[2], &QPushButton::clicked, this, &TfrmVLThepTam::btInClick);
  connect(b[3], &QPushButton::clicked, this, &TfrmVLThepTam::btKetthucClick);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(row);
  fill();
  FitToGrid(this, grid_);
}

void TfrmVLThepTam::fill() { FillGrid(grid_, tables_, kPlate); }

void TfrmVLThepTam::btGhiClick() {
  SaveTableEdits(tables_, kPlate, Texts(grid_));
  fill();  // the file keeps at most 13 grades, and so does the table
}

void TfrmVLThepTam::btMacdinhClick() {
  RestoreTableDefaults(tables_, kPlate);
  fill();
}

void TfrmVLThepTam::btInClick() { PreviewTableFile(this, tables_, kPlate); }

void TfrmVLThepTam::btKetthucClick() {
  if (!ShowKept(grid_, tables_, kPlate, ApplyOnFinish(tables_, kPlate, Texts(grid_)))) accept();
}

// ---------------------------------------------------------------- I sections

TfrmVLThepIdh::TfrmVLThepIdh(EngineeringTables& tables, QWidget* parent) : QDialog(parent), tables_(tables) {
  setObjectName("TfrmVLThepIdh");
  setWindowTitle(QString::fromUtf8(EditorSpec(kIdh).title));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  grid_ = Grid(this, "stvlThepIdh", kIdh);
  std::vector<QPushButton*> b;
  QHBoxLayout* row = ButtonRow(this,
                               {{"btGhi", "&Ghi"}, {"btGhiSTD", "Ghi &STD"}, {"btMacdinh", "&Mặc định"},
                                {"btIn", "&In"}, {"btKetthuc", "&Kết thúc"}},
                               b);
  connect(b[0], &QPushButton::clicked, this, &TfrmVLThepIdh::btGhiClick);
  connect(b[1], &QPushButton::clicked, this, &TfrmVLThepIdh::btGhiSTDClick);
  connect(b[2], &QPushButton::clicked, this, &TfrmVLThepIdh::btMacdinhClick);
  connect(b[3], &QPushButton::clicked, this, &TfrmVLThepIdh::btInClick);
  connect(b[4], &QPushButton::clicked, this, &TfrmVLThepIdh::btKetthucClick);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(row);
  fill();
  FitToGrid(this, grid_);
}

void TfrmVLThepIdh::fill() { FillGrid(grid_, tables_, kIdh); }

void TfrmVLThepIdh::btGhiClick() { ShowKept(grid_, tables_, kIdh, SaveTableEdits(tables_, kIdh, Texts(grid_))); }

void TfrmVLThepIdh::btGhiSTDClick() {
  // The I sections have no gap choice; the gap last chosen is kept.
  ShowKept(grid_, tables_, kIdh, ExportTableForStaad(tables_, kIdh, Texts(grid_), tables_.GussetGap));
}

void TfrmVLThepIdh::btMacdinhClick() {
  RestoreTableDefaults(tables_, kIdh);
  fill();
}

void TfrmVLThepIdh::btInClick() { PreviewTableFile(this, tables_, kIdh); }

void TfrmVLThepIdh::btKetthucClick() {
  if (!ShowKept(grid_, tables_, kIdh, ApplyOnFinish(tables_, kIdh, Texts(grid_)))) accept();
}

}  // namespace zeb
