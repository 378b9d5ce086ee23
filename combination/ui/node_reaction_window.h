#pragma once

// The detail report of joint reactions: for each foundation picked in the model view, the governing
// reactions of every component, with print and preview.

#include <QDialog>

#include "core/model.h"

class QPrinter;
class QPushButton;
class QTableWidget;

namespace zeb {

class TfrmQueryNut_PL : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmQueryNut_PL(Model& model, QWidget* parent = nullptr);

  QTableWidget* AdNutPL() const { return grid_; }
  QPushButton* BtnThoat() const { return close_; }
  QPushButton* BtIn() const { return print_; }
  QPushButton* BtXTIn() const { return preview_; }

  void FormShow();
  int PrintTo(QPrinter& printer) const;

 public slots:
  void BtInClick();
  void BtXTInClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Model& model_;
  QTableWidget* grid_;
  QPushButton* close_;
  QPushButton* print_;
  QPushButton* preview_;
};

}  // namespace zeb
