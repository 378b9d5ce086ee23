/*
 * Shows a grid table as numbered A4 pages and paints each page with plain QPainter calls.
 * GridPagePainter lays a page out in its own units and scales them to the rectangle it is given,
 * so one layout serves targets of different sizes. TPagePreview holds the page number; its buttons
 * change it and ask for a repaint, and Area then paints that page from the grid's current
 * contents.
 */
#include "app/ui/page_preview.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zeb {

// A4 in tenths of a millimetre gives room for legible rows.
GridPagePainter::GridPagePainter(const QTableWidget* grid, QSizeF pageSize) : grid_(grid), page_(pageSize) {
  // The header band and the row of column titles come off the height first. A page 2970 high
  // leaves 2970 - 150 - 40 = 2780, which holds 69 whole rows of 40. The minimum of one row keeps
  // the division in pageCount valid.
  const double body = page_.height() - kHeaderSize - kRowHeight;
  rowsPerPage_ = std::max(1, static_cast<int>(body / kRowHeight));
}

int GridPagePainter::pageCount() const {
  const int rows = grid_ ? grid_->rowCount() : 0;
  // Rounds up: with 69 rows per page, 69 rows give (69 + 68) / 69 = 1 page and 70 rows give 2. A
  // null or empty grid still counts as one page.
  return std::max(1, (rows + rowsPerPage_ - 1) / rowsPerPage_);
}

void GridPagePainter::paintPage(QPainter& painter, const QRectF& target, int page) const {
  painter.save();
  painter.fillRect(target, Qt::white);
  // From here on coordinates are page units measured from the target's corner. Each early return
  // below has to restore the painter, or the caller would go on drawing in this scale.
  painter.translate(target.topLeft());
  painter.scale(target.width() / page_.width(), target.height() / page_.height());
  if (!grid_ || grid_->columnCount() == 0) {
    painter.restore();
    return;
  }
  const double margin = 100;
  const double width = page_.width() - 2 * margin;
  double total = 0;
  // A hidden column reports width 0 and counts as 1, so total cannot be zero. On a page 2100 wide,
  // columns of 100 and 300 share 1900 as 475 and 1425, which puts the edges at 100, 575 and 2000.
  for (int c = 0; c < grid_->columnCount(); ++c) total += std::max(1, grid_->columnWidth(c));
  std::vector<double> x{margin};
  for (int c = 0; c < grid_->columnCount(); ++c)
    x.push_back(x.back() + width * std::max(1, grid_->columnWidth(c)) / total);

  QFont font("DejaVu Sans");
  font.setPixelSize(static_cast<int>(kRowHeight * 0.55));
  painter.setFont(font);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawText(QRectF(margin, 40, width, kHeaderSize - 60), Qt::AlignLeft | Qt::AlignVCenter,
                   grid_->windowTitle());
  painter.drawText(QRectF(margin, 40, width, kHeaderSize - 60), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Trang : %1").arg(page));

  // Pages count from 1, so with 69 rows per page, page 2 starts at row index 69. An empty grid
  // returns here even on page 1, before the column titles.
  const int first = (page - 1) * rowsPerPage_;
  if (first >= grid_->rowCount()) {
    painter.restore();
    return;
  }
  const int last = std::min(grid_->rowCount(), first + rowsPerPage_);
  auto cellText = [this](int row, int column) {
    const QTableWidgetItem* item = grid_->item(row, column);
    return item ? item->text() : QString();
  };
  double y = kHeaderSize;
  // Column titles.
  for (int c = 0; c < grid_->columnCount(); ++c) {
    const QRectF cell(x[c], y, x[c + 1] - x[c], kRowHeight);
    painter.fillRect(cell, QColor(230, 230, 230));
    painter.drawRect(cell);
    const QTableWidgetItem* header = grid_->horizontalHeaderItem(c);
    painter.drawText(cell.adjusted(6, 0, -6, 0), Qt::AlignCenter, header ? header->text() : QString::number(c + 1));
  }
  y += kRowHeight;
  for (int r = first; r < last; ++r, y += kRowHeight) {
    for (int c = 0; c < grid_->columnCount(); ++c) {
      const QRectF cell(x[c], y, x[c + 1] - x[c], kRowHeight);
      painter.drawRect(cell);
      const QTableWidgetItem* item = grid_->item(r, c);
      // An item without an alignment of its own gives 0 and falls back to left; vertical centring
      // is added in both cases.
      const int alignment = item ? item->textAlignment() : 0;
      painter.drawText(cell.adjusted(6, 0, -6, 0),
                       (alignment ? alignment : int(Qt::AlignLeft | Qt::AlignVCenter)) | Qt::AlignVCenter,
                       cellText(r, c));
    }
  }
  painter.restore();
}

class TPagePreview::Area : public QWidget {
 public:
  explicit Area(TPagePreview* owner) : QWidget(owner), owner_(owner) {
    setObjectName("PaintBox1");
    setMinimumSize(300, 400);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // grid_ is a QPointer and turns null when the grid is destroyed while the preview is open; the
    // area then stays white.
    if (!owner_->grid_) return;
    const QSizeF a4(2100, 2970);
    GridPagePainter pages(owner_->grid_, a4);
    // The page keeps its proportions inside the area.
    QSizeF size = a4.scaled(QSizeF(width() - 20, height() - 20), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, 10), size);
    painter.setPen(Qt::gray);
    painter.drawRect(target.adjusted(-1, -1, 1, 1));
    pages.paintPage(painter, target, owner_->page_);
  }

 private:
  TPagePreview* owner_;
};

TPagePreview::TPagePreview(QWidget* owner, QTableWidget* grid) : QDialog(owner), grid_(grid) {
  setObjectName("TPagePreview");
  setWindowTitle(QStringLiteral("Xem trước khi in"));
  resize(674, 584);
  setStyleSheet("TPagePreview { background: white; }");

  auto* previous = new QPushButton(QStringLiteral("Trước"), this);
  previous->setObjectName("Button1");
  auto* next = new QPushButton(QStringLiteral("Sau"), this);
  next->setObjectName("Button2");
  Label1_ = new QLabel(QStringLiteral("Trang : 1"), this);
  Label1_->setObjectName("Label1");
  auto* close = new QToolButton(this);
  close->setObjectName("btKetthuc");
  close->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  close->setToolTip(QStringLiteral("Kết thúc chương trình"));
  close->setAutoRaise(true);

  auto* top = new QHBoxLayout;
  top->addWidget(previous);
  top->addWidget(next);
  top->addWidget(Label1_);
  top->addStretch();
  top->addWidget(close);
  PaintBox1_ = new Area(this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PaintBox1_, 1);

  connect(previous, &QPushButton::clicked, this, &TPagePreview::Button1Click);
  connect(next, &QPushButton::clicked, this, &TPagePreview::Button2Click);
  connect(close, &QToolButton::clicked, this, &QDialog::accept);
}

QString TPagePreview::pageLabel() const { return Label1_->text(); }

void TPagePreview::Button1Click() {
  if (page_ <= 1) return;
  --page_;
  Label1_->setText(QStringLiteral("Trang : %1").arg(page_));
  PaintBox1_->update();
}

void TPagePreview::Button2Click() {
  // The number is not checked against pageCount; past the last row paintPage simply stops after
  // the header band.
  ++page_;
  Label1_->setText(QStringLiteral("Trang : %1").arg(page_));
  PaintBox1_->update();
}

}  // namespace zeb
