#pragma once

// "Nhập số liệu thiết kế móng đơn." and "Nhập số liệu kiểm tra móng đơn.":
// the modal dialogs of the pad-footing data. Each starts from its own
// defaults at every showing; OK checks the fields
// (foundation/pad_footing_input.h) and, when they pass, fills the model's
// CurrentFoundation and closes; a failed check shows its message, puts the
// focus on its edit and leaves CurrentFoundation as it was.
//
//   TfrmThongsoMongDon dialog(model, &main);
//   if (dialog.exec() == QDialog::Accepted) ApplyPadFootingDesignData(model);

#include <QDialog>

#include "foundation/pad_footing_input.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace zeb {

class TfrmThongsoMongDon : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongsoMongDon(Model& model, QWidget* parent = nullptr);

  QLineEdit* edHs() const { return depth_; }
  QComboBox* cbmkcl() const { return borehole_; }
  QLineEdit* edtlm() const { return ratio_; }
  QLineEdit* edbobd() const { return width_; }
  QLineEdit* edhobd() const { return height_; }
  QComboBox* cbmbt() const { return grade_; }
  QComboBox* cbnct() const { return group_; }
  QLineEdit* edmbn() const { return factor_; }
  QLineEdit* eda1() const { return coverA1_; }
  QLineEdit* eda2() const { return coverA2_; }
  QLineEdit* edmnn() const { return minRatio_; }
  QComboBox* cbdknn() const { return minDiameter_; }
  QComboBox* cbdkln() const { return maxDiameter_; }
  QComboBox* cbltX() const { return eccentricityX_; }
  QLineEdit* edltx() const { return offsetX_; }
  QComboBox* cblty() const { return eccentricityY_; }
  QLineEdit* edlty() const { return offsetY_; }
  QCheckBox* chMlt() const { return moment_; }

 public slots:
  void SpeedButton1Click();

 private:
  PadFootingDesignForm form() const;
  QWidget* fieldWidget(PadFootingField field) const;

  Model& model_;
  QLineEdit* depth_;
  QComboBox* borehole_;
  QLineEdit* ratio_;
  QLineEdit* width_;
  QLineEdit* height_;
  QComboBox* grade_;
  QComboBox* group_;
  QLineEdit* factor_;
  QLineEdit* coverA1_;
  QLineEdit* coverA2_;
  QLineEdit* minRatio_;
  QComboBox* minDiameter_;
  QComboBox* maxDiameter_;
  QComboBox* eccentricityX_;
  QLineEdit* offsetX_;
  QComboBox* eccentricityY_;
  QLineEdit* offsetY_;
  QCheckBox* moment_;
};

class TfrmThongsoMongDonKT : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongsoMongDonKT(Model& model, QWidget* parent = nullptr);

  QLineEdit* edHs() const { return depth_; }
  QComboBox* cbmkcl() const { return borehole_; }
  QLineEdit* edDaiX() const { return sizeX_; }
  QLineEdit* edDaiY() const { return sizeY_; }
  QLineEdit* edDaiH() const { return height_; }
  QLineEdit* eDDaiH1() const { return stepHeight_; }
  QComboBox* cbmbt() const { return grade_; }
  QComboBox* cbnct() const { return group_; }
  QLineEdit* edmbn() const { return factor_; }
  QLineEdit* eda1() const { return coverA1_; }
  QLineEdit* eda2() const { return coverA2_; }
  QComboBox* cbdktx() const { return diameterX_; }
  QLineEdit* edkctx() const { return spacingX_; }
  QComboBox* cbdkty() const { return diameterY_; }
  QLineEdit* edkcty() const { return spacingY_; }
  QLineEdit* edltx() const { return offsetX_; }
  QLineEdit* edlty() const { return offsetY_; }
  QCheckBox* chMlt() const { return moment_; }

 public slots:
  void SpeedButton1Click();

 private:
  PadFootingCheckForm form() const;
  QWidget* fieldWidget(PadFootingField field) const;

  Model& model_;
  QLineEdit* depth_;
  QComboBox* borehole_;
  QLineEdit* sizeX_;
  QLineEdit* sizeY_;
  QLineEdit* height_;
  QLineEdit* stepHeight_;
  QComboBox* grade_;
  QComboBox* group_;
  QLineEdit* factor_;
  QLineEdit* coverA1_;
  QLineEdit* coverA2_;
  QComboBox* diameterX_;
  QLineEdit* spacingX_;
  QComboBox* diameterY_;
  QLineEdit* spacingY_;
  QLineEdit* offsetX_;
  QLineEdit* offsetY_;
  QCheckBox* moment_;
};

}  // namespace zeb
