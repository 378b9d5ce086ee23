#pragma once

// "Thông số phân tích": the modal dialog of the soil-foundation analysis run
// settings (iterations, tolerance, mesh divisions). It shows the model's
// settings; OK reads its fields (foundation/analysis/analysis_parameters_input.h)
// and commits them to the model only when every field reads; a refused field
// shows its message, gets the focus and keeps the dialog open. Cancel, or
// Escape, leaves the settings as they were; Enter is OK.
//
//   TfrmThongso dialog(model, &main);
//   if (dialog.exec() == QDialog::Accepted) { /* run the analysis */ }

#include <QDialog>

#include "foundation/analysis/analysis_parameters_input.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zeb {

class TfrmThongso : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongso(Model& model, QWidget* parent = nullptr);

  QLineEdit* edsolanchay() const { return iterations_; }
  QLineEdit* edSaiso() const { return tolerance_; }
  QLineEdit* edslx() const { return divisions_[0]; }
  QLineEdit* edsly() const { return divisions_[1]; }
  QLineEdit* edslz() const { return divisions_[2]; }
  QComboBox* cbPPLunMD() const { return footingMethod_; }
  QComboBox* ComboBox1() const { return pileMethod_; }
  QToolButton* spinUp() const { return up_; }
  QToolButton* spinDown() const { return down_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 public slots:
  void BtnOKClick();

 private:
  QLineEdit* fieldEdit(AnalysisParameterField field) const;

  Model& model_;
  QLineEdit* iterations_;
  QLineEdit* tolerance_;
  QLineEdit* divisions_[3];
  QComboBox* footingMethod_;
  QComboBox* pileMethod_;
  QToolButton* up_;
  QToolButton* down_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace zeb
