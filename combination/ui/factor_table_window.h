#pragma once

// The window that shows the combination factor table of the open model, with print and preview.

#include <QDialog>

#include "core/model.h"

class QPrinter;
class QPushButton;
class QTableWidget;

namespace zeb {

class Tfrmbanghsth : public QDialog {
  Q_OBJECT
 public:
  explicit Tfrmbanghsth(const Model& model, QWidget* parent = nullptr);

  QTableWidget* AdTenhsth() const { return grid_; }
  QPushButton* BtXTIn() const { return preview_; }
  QPushButton* BtIn() const { return print_; }
  QPushButton* btHuybo() const { return close_; }

  int PrintTo(QPrinter& printer) const;

 public slots:
  void BtXTInClick();
  void BtInClick();

 private:
  void FormCreate(const Model& model);

  QTableWidget* grid_;
  QPushButton* preview_;
  QPushButton* print_;
  QPushButton* close_;
};

}  // namespace zeb
