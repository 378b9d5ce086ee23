#pragma once

// The unit conversion tool of the main window.

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

namespace zeb {

// The unit conversion tool "Chuyển đổi đơn vị.": a kind of quantity, a unit
// to convert from and one to convert to, and the factor between them.
class TfrmDoidv : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDoidv(QWidget* parent = nullptr);

  // The factor as shown.
  QString result() const;
  QButtonGroup* kinds() const { return rdKieu_; }
  QComboBox* fromList() const { return cbdvbd_; }
  QComboBox* toList() const { return cbdvcd_; }

 public slots:
  void rdKieuClick();
  void cbdvbdChange();
  void cbdvcdChange() { cbdvbdChange(); }

 private:
  QButtonGroup* rdKieu_;
  QComboBox* cbdvbd_;
  QComboBox* cbdvcd_;
  QLabel* lbKetqua_;
};

}  // namespace zeb
