#pragma once

// The print and page preview of grid tables.

#include <QDialog>
#include <QPointer>

class QLabel;
class QPainter;
class QTableWidget;

namespace zeb {

// Draws one printed page of a grid table into a rectangle: a header band,
// the column titles and as many rows as fit, the columns scaled to the width.
// A page beyond the last shows only its header band.
class GridPagePainter {
 public:
  GridPagePainter(const QTableWidget* grid, QSizeF pageSize);
  int pageCount() const;
  int rowsPerPage() const { return rowsPerPage_; }
  void paintPage(QPainter& painter, const QRectF& target, int page) const;

  static constexpr double kHeaderSize = 150;  // height of the header band
  static constexpr double kRowHeight = 40;

 private:
  const QTableWidget* grid_;
  QSizeF page_;
  int rowsPerPage_;
};

// "Xem trước khi in": the printed pages of a grid table, one at a time, with
// "Trước" and "Sau" and the page number ("Trang : 1"). The window does not
// own the grid.
class TPagePreview : public QDialog {
  Q_OBJECT
 public:
  TPagePreview(QWidget* owner, QTableWidget* grid);
  int page() const { return page_; }
  QString pageLabel() const;

 public slots:
  void Button1Click();  // previous page
  void Button2Click();  // next page

 private:
  class Area;
  QPointer<QTableWidget> grid_;
  int page_ = 1;
  QLabel* Label1_;
  Area* PaintBox1_;
};

}  // namespace zeb
