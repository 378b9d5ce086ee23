#include "design/rc/ui/steel_table_windows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "core/files.h"
#include "core/notice.h"
#include "core/steel_sections.h"
#include "core/text.h"
#include "design/rc/ui/form_widgets.h"
#include "project/ui/plain_text_print.h"

namespace zeb {
namespace {

using namespace formwidgets;

QTableWidget* Grid(QWidget* owner, const char* name, const QStringList& headers, int rows) {
  auto* grid = new QTableWidget(rows, static_cast<int>(headers.size()), owner);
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

// The first column is the fixed one: the row's name, shown greyed.
void SetRow(QTableWidget* grid, int row, const std::string& name, const std::vector<double>& values, int decimals) {
  auto* head = new QTableWidgetItem(QString::fromStdString(name));
  head->setBackground(grid->palette().button());
  grid->setItem(row, 0, head);
  for (std::size_t c = 0; c < values.size(); ++c) {
    auto* item = new QTableWidgetItem(QString::fromStdString(FloatToField(decimals, values[c])));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setItem(row, static_cast<int>(c) + 1, item);
  }
}

std::string Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  std::string text = item ? item->text().toStdString() : std::string();
  TrimBlanks(text);
  return text;
}

// A cell that is not a number leaves the value as it was.
void TakeNumber(const QTableWidget* grid, int row, int column, double& value) {
  double read = 0;
  if (ParseDouble(Cell(grid, row, column), read)) value = read;
}

// Shows the table file in the print preview; says so when it is missing or
// cannot be read.
void PreviewTableFile(QWidget* owner, const EngineeringTables& t, const char* name,
                      QPageLayout::Orientation orientation) {
  const std::filesystem::path path = FindFileIgnoringCase(t.Folder, name);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    ShowNotice("Không tìm thấy tệp tin " + path.string());
    return;
  }
  std::string text;
  if (!ReadFileText(path, text)) {
    ShowNotice("Không mở được tệp tin bảng thép");
    return;
  }
  PlainTextPage page;
  page.orientation = orientation;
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

}  // namespace

// ---------------------------------------------------------------- plate steel

TfrmVLThepTam::TfrmVLThepTam(EngineeringTables& tables, QWidget* parent) : QDialog(parent), tables_(tables) {
  setObjectName("TfrmVLThepTam");
  setWindowTitle(QStringLiteral("Bảng vật liệu thép tấm kg/cm2."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  grid_ = Grid(this, "StVLThepTam",
               {QStringLiteral("Nhóm thép"), QStringLiteral("Cường độ kéo nén"), QStringLiteral("Cường độ cắt"),
                QStringLiteral("Giới hạn chảy"), QStringLiteral("Modul đàn hồi")},
               0);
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

void TfrmVLThepTam::fill() {
  const int count = tables_.PlateSteelCount();
  grid_->setRowCount(count);
  for (int r = 1; r <= count; ++r) {
    const KThep& g = tables_.PlateSteelGrades[r];
    SetRow(grid_, r - 1, g.Name, {g.Rkn, g.Rc, g.Fy, g.E}, 0);
  }
}

void TfrmVLThepTam::takeBack() {
  for (int r = 1; r <= tables_.PlateSteelCount() && r <= grid_->rowCount(); ++r) {
    KThep& g = tables_.PlateSteelGrades[r];
    g.Name = Cell(grid_, r - 1, 0);
    TakeNumber(grid_, r - 1, 1, g.Rkn);
    g.Rkn2 = g.Rkn;
    TakeNumber(grid_, r - 1, 2, g.Rc);
    TakeNumber(grid_, r - 1, 3, g.Fy);
    TakeNumber(grid_, r - 1, 4, g.E);
  }
}

void TfrmVLThepTam::btGhiClick() {
  takeBack();
  HandlePlateSteelTable(tables_, kTableWrite);
  fill();  // the file keeps at most 13 grades, and so does the table
}

void TfrmVLThepTam::btMacdinhClick() {
  HandlePlateSteelTable(tables_, kTableDefaults);
  fill();
}

void TfrmVLThepTam::btInClick() { PreviewTableFile(this, tables_, "theptam.dat", QPageLayout::Portrait); }

void TfrmVLThepTam::btKetthucClick() {
  takeBack();
  accept();
}

// ---------------------------------------------------------------- I sections

TfrmVLThepIdh::TfrmVLThepIdh(EngineeringTables& tables, QWidget* parent) : QDialog(parent), tables_(tables) {
  setObjectName("TfrmVLThepIdh");
  setWindowTitle(QStringLiteral("Vật liệu thép I định hình."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QStringList headers{QStringLiteral("Số hiệu")};
  for (const char* h : {"N", "h", "b", "d", "t", "R", "r", "A", "Jx", "Wx", "ix", "Sx", "Jy", "Wy", "iy"})
    headers << QString::fromLatin1(h);
  grid_ = Grid(this, "stvlThepIdh", headers, kISectionCount);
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

namespace {

// The 15 numbers of a section in their stored order.
std::array<double*, 15> Numbers(ktdtIdh& x) {
  return {&x.N, &x.h, &x.b, &x.d, &x.t, &x.R, &x.r, &x.A, &x.Jx, &x.Wx, &x.ix, &x.Sx, &x.Jy, &x.Wy, &x.iy};
}

}  // namespace

void TfrmVLThepIdh::fill() {
  for (int r = 1; r <= kISectionCount && r < static_cast<int>(tables_.ISectionTable.size()); ++r) {
    ktdtIdh& x = tables_.ISectionTable[r];
    std::vector<double> values;
    for (double* v : Numbers(x)) values.push_back(*v);
    SetRow(grid_, r - 1, x.Name, values, 2);
  }
}

void TfrmVLThepIdh::takeBack() {
  for (int r = 1; r <= kISectionCount && r < static_cast<int>(tables_.ISectionTable.size()); ++r) {
    ktdtIdh& x = tables_.ISectionTable[r];
    x.Name = Cell(grid_, r - 1, 0);
    int column = 1;
    for (double* v : Numbers(x)) TakeNumber(grid_, r - 1, column++, *v);
  }
}

void TfrmVLThepIdh::btGhiClick() {
  takeBack();
  HandleISectionTable(tables_, kTableWrite);
}

void TfrmVLThepIdh::btGhiSTDClick() {
  takeBack();
  HandleISectionTable(tables_, kTableStaad);
}

void TfrmVLThepIdh::btMacdinhClick() {
  HandleISectionTable(tables_, kTableDefaults);
  fill();
}

void TfrmVLThepIdh::btInClick() { PreviewTableFile(this, tables_, "thepI.dat", QPageLayout::Landscape); }

void TfrmVLThepIdh::btKetthucClick() {
  takeBack();
  accept();
}

}  // namespace zeb
