#pragma once

// "Thông số tổ hợp nội lực.": which force components the combined-force
// reports list, and whether all elements or only the selected ones are
// combined. Shown by Combine just before the combination runs.
//
//   TfrmToHopNL_ThongSo dialog(model, parent);
//   if (dialog.exec() != QDialog::Accepted) ... combine nothing ...
//
// Every showing starts with all components ticked. OK stores the options
// with ApplyCombinationOptions (the combined and design column counts, the
// first combined column); Cancel changes nothing.

#include <QDialog>

#include "core/model.h"

class QCheckBox;
class QListWidget;
class QTabWidget;

namespace zeb {

class TfrmToHopNL_ThongSo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmToHopNL_ThongSo(Model& model, QWidget* parent = nullptr);

  QTabWidget* PageControl() const { return pages_; }
  // Bar components (page "Thanh"), by the model's problem kind.
  QListWidget* chlnlththanh() const { return barItems_; }
  // Plate components (page "Tấm vỏ").
  QListWidget* chtpnlthTam() const { return plateItems_; }
  QCheckBox* chTohopNLtu() const { return companions_; }
  QCheckBox* chPhantu() const { return allElements_; }

 public slots:
  void btketthucClick();

 private:
  Model& model_;
  QTabWidget* pages_;
  QListWidget* barItems_;
  QListWidget* plateItems_;
  QCheckBox* companions_;
  QCheckBox* allElements_;
};

}  // namespace zeb
