#pragma once

// "Thông tin sơ đồ.": what the analysis model does not say, asked at every
// model opening: units, problem kind, project names, load and design
// standards, which elements to read, column and wall directions, and whether
// to lead the user step by step afterwards.
//
//   TfrmDonvi dialog(model, projectFileExists, parent);
//   if (dialog.exec() != QDialog::Accepted) ... end the opening ...
//
// OK sets the model's settings (nothing is checked); Cancel sets nothing.
// Help emits helpRequested(6), the dialog's help topic.

#include <QDialog>

#include "core/model.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zeb {

class TfrmDonvi : public QDialog {
  Q_OBJECT
 public:
  // projectFileExists: whether the model's project file exists (an opened
  // project starts out of wizard mode with both directions "Bất kỳ").
  TfrmDonvi(Model& model, bool projectFileExists, QWidget* parent = nullptr);

  QButtonGroup* RadioDVluc() const { return forceUnit_; }
  QButtonGroup* RadioDVdai() const { return lengthUnit_; }
  QLineEdit* edCongtrinh() const { return project_; }
  QLineEdit* edCoquan() const { return organisation_; }
  QLineEdit* edCanbo() const { return engineer_; }
  QComboBox* cbBaitoan() const { return problem_; }
  QCheckBox* Chstep() const { return wizard_; }
  QComboBox* cbTieuChuanTai() const { return loadCode_; }
  QComboBox* cbTieuChuanTK() const { return designCode_; }
  QCheckBox* chDocFrame() const { return readFrames_; }
  QComboBox* cbPhuongCot() const { return columnDirection_; }
  QCheckBox* chDocShell() const { return readShells_; }
  QComboBox* cbPhuongVach() const { return wallDirection_; }

 signals:
  void helpRequested(int topic);

 public slots:
  void BtnOKClick();

 private:
  void FormActivate(bool projectFileExists);
  void ProblemKindRule();
  void ReadShellRule();
  void ReadFrameRule();
  void ColumnDirectionRule();

  Model& model_;
  QButtonGroup* forceUnit_;
  QButtonGroup* lengthUnit_;
  QLineEdit* project_;
  QLineEdit* organisation_;
  QLineEdit* engineer_;
  QComboBox* problem_;
  QCheckBox* wizard_;
  QComboBox* loadCode_;
  QComboBox* designCode_;
  QCheckBox* readFrames_;
  QLabel* columnLabel_;
  QComboBox* columnDirection_;
  QCheckBox* readShells_;
  QLabel* wallLabel_;
  QComboBox* wallDirection_;
};

}  // namespace zeb
