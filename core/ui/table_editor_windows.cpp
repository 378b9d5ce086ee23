/*
 * Shows one engineering table as an editable grid and passes the typed texts on to be saved,
 * exported or applied. The TableEditorSpec of the kind decides the rows, headings and optional
 * controls. Data comes in from the shared tables_ through fill, and goes out through texts, which
 * collects the whole grid for the save, export and finish buttons. Each of those gets back a list
 * of refused cells, and showKept puts the tables' own values back into them. The window closes
 * through its finish button only when nothing was refused.
 */
#include "core/ui/table_editor_windows.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/notice.h"

namespace zeb {

namespace {

// Rows a section grid shows at once; the others scroll.
constexpr int kVisibleSectionRows = 24;

// With autoDefault off, Enter pressed while editing a cell does not click a button of the dialog.
QPushButton* FlatButton(QWidget* owner, const char* name, const QString& text) {
  auto* b = new QPushButton(text, owner);
  b->setObjectName(name);
  b->setFlat(true);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// The order matters: the grid must exist before fill writes into it, and be filled before its
// columns are measured.
TableEditorWindow::TableEditorWindow(TableEditorKind kind, EngineeringTables& tables, QWidget* parent)
    : QDialog(parent), preview(PreviewPlainText), kind_(kind), tables_(tables) {
  const TableEditorSpec& spec = EditorSpec(kind);
  setWindowTitle(QString::fromUtf8(spec.title));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  grid = new QTableWidget(spec.rows, static_cast<int>(spec.headings.size()), this);
  grid->setObjectName("StringGrid1");
  QStringList headings;
  for (const std::string& h : spec.headings) headings << QString::fromStdString(h);
  grid->setHorizontalHeaderLabels(headings);
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // GridRange holds a row count but the index of the last column, so five headings are passed as
  // 4.
  fill({spec.rows, static_cast<int>(spec.headings.size()) - 1});

  auto* buttons = new QHBoxLayout;
  // cbGap is made only for kinds with a gap choice, so other methods must test it before use.
  if (spec.gapChoice) {
    auto* label = new QLabel(QStringLiteral("Bản mã mm"), this);
    cbGap = new QComboBox(this);
    cbGap->setObjectName("cbBanMa");
    for (int gap : kGussetGapChoices) cbGap->addItem(QString::number(gap));
    label->setBuddy(cbGap);
    buttons->addWidget(label);
    buttons->addWidget(cbGap);
  }
  buttons->addStretch();
  btGhi = FlatButton(this, "btGhi", QStringLiteral("&Ghi"));
  buttons->addWidget(btGhi);
  if (spec.sections) {
    btGhiSTD = FlatButton(this, "btGhiSTD", QStringLiteral("Ghi &STD"));
    buttons->addWidget(btGhiSTD);
    connect(btGhiSTD, &QPushButton::clicked, this, &TableEditorWindow::btGhiSTDClick);
  }
  btMacdinh = FlatButton(this, "btMacdinh", QStringLiteral("&Mặc định"));
  btIn = FlatButton(this, "btIn", QStringLiteral("&In"));
  btKetthuc = FlatButton(this, "btKetthuc", QStringLiteral("&Kết thúc"));
  for (QPushButton* b : {btMacdinh, btIn, btKetthuc}) buttons->addWidget(b);
  connect(btGhi, &QPushButton::clicked, this, &TableEditorWindow::btGhiClick);
  connect(btMacdinh, &QPushButton::clicked, this, &TableEditorWindow::btMacdinhClick);
  connect(btIn, &QPushButton::clicked, this, &TableEditorWindow::btInClick);
  connect(btKetthuc, &QPushButton::clicked, this, &TableEditorWindow::btKetthucClick);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid);
  layout->addLayout(buttons);

  // Wide enough for every column; tall enough for every material row or a
  // screenful of sections; never larger than the screen.
  grid->resizeColumnsToContents();
  const int frame = 2 * grid->frameWidth();
  int width = frame;
  for (int c = 0; c < grid->columnCount(); ++c) width += grid->columnWidth(c);
  const int shownRows = std::min(spec.rows, kVisibleSectionRows);
  int height = frame + grid->horizontalHeader()->sizeHint().height() + shownRows * grid->rowHeight(0);
  // With 60 rows only 24 show, and the vertical scroll bar needs width of its own or it would
  // cover part of the columns.
  if (shownRows < spec.rows) width += grid->verticalScrollBar()->sizeHint().width();
  QSize limit(1600, 1000);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) limit = screen->availableGeometry().size() * 0.95;
  if (width > limit.width() - 40) height += grid->horizontalScrollBar()->sizeHint().height();
  // An available area of 1920 x 1080 gives a limit of 1824 x 1026 and so a grid of at most 1784 x
  // 906; the rest is left for the margins and the button row.
  grid->setFixedSize(std::min(width, limit.width() - 40), std::min(height, limit.height() - 120));
  setFixedSize(sizeHint());
}

void TableEditorWindow::showEvent(QShowEvent* event) {
  if (cbGap) cbGap->setCurrentIndex(0);  // showing the window selects 6
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}

// commitData is a protected slot, hence the call by name. It has to run before the loop, which
// reads the items and not the open editor.
GridTexts TableEditorWindow::texts() const {
  // A cell still being typed in counts: a button reached by its shortcut
  // leaves the editor open, and its text must not be lost.
  if (QWidget* editor = grid->indexWidget(grid->currentIndex()))
    QMetaObject::invokeMethod(grid, "commitData", Q_ARG(QWidget*, editor));
  GridTexts texts(static_cast<std::size_t>(grid->rowCount()));
  for (int r = 0; r < grid->rowCount(); ++r)
    for (int c = 0; c < grid->columnCount(); ++c) {
      const QTableWidgetItem* item = grid->item(r, c);
      // A cell without an item gives an empty text, so that every row keeps its full number of
      // columns.
      texts[static_cast<std::size_t>(r)].push_back(item ? item->text().toStdString() : std::string());
    }
  return texts;
}

// Rewrites the cells inside range from the tables, also bounded by the texts available; cells
// outside it keep what was typed.
void TableEditorWindow::fill(GridRange range) {
  const GridTexts shown = TableGridTexts(tables_, kind_);
  const bool namesEditable = EditorSpec(kind_).sections;
  for (int r = 0; r < range.rows && r < static_cast<int>(shown.size()); ++r) {
    const std::vector<std::string>& line = shown[static_cast<std::size_t>(r)];
    for (int c = 0; c <= range.columns && c < static_cast<int>(line.size()); ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(line[static_cast<std::size_t>(c)]));
      if (c == 0) {
        // The first column is the fixed one; a section's name can be edited.
        item->setBackground(grid->palette().button());
        if (!namesEditable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      } else {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
      // The grid owns the item and deletes the one it replaces, so filling again leaks nothing.
      grid->setItem(r, c, item);
    }
  }
}

// Rows in RefusedCell count from 1 and columns from 0: row 3, column 2 is grid item (2, 2).
// Accepted cells are left as typed.
void TableEditorWindow::showKept(const std::vector<RefusedCell>& refused) {
  const GridTexts shown = TableGridTexts(tables_, kind_);
  for (const RefusedCell& cell : refused)
    if (QTableWidgetItem* item = grid->item(cell.row - 1, cell.column))
      item->setText(QString::fromStdString(shown[static_cast<std::size_t>(cell.row - 1)][static_cast<std::size_t>(cell.column)]));
}

void TableEditorWindow::btGhiClick() { showKept(SaveTableEdits(tables_, kind_, texts())); }

void TableEditorWindow::btGhiSTDClick() {
  // Kinds without a gap choice pass 0.
  const double gap = cbGap ? cbGap->currentText().toDouble() : 0;
  showKept(ExportTableForStaad(tables_, kind_, texts(), gap));
}

// The typed texts are not collected here; the range returned by the restore says which cells to
// refill.
void TableEditorWindow::btMacdinhClick() { fill(RestoreTableDefaults(tables_, kind_)); }

void TableEditorWindow::btInClick() {
  const TableEditorSpec& spec = EditorSpec(kind_);
  std::string text;
  // The text comes from the spec's print file and not from the grid, so a cell merely typed in is
  // not passed on to the print.
  if (!ReadTableFileForPrint(tables_, spec.printFile, text)) return;
  PlainTextPage page;
  page.orientation = spec.printLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (preview) preview(this, QString::fromStdString(text), page);
}

void TableEditorWindow::btKetthucClick() {
  // Any refused cell keeps the window open, with the kept value shown, so the user sees what was
  // not taken.
  const std::vector<RefusedCell> refused = ApplyOnFinish(tables_, kind_, texts());
  if (!refused.empty()) {
    showKept(refused);
    return;
  }
  accept();
}

}  // namespace zeb
