#pragma once

// "Nhập số liệu thiết kế móng cọc.": the modal dialog of the pile-cap design
// data. It starts from its own defaults at every showing; OK checks the
// fields (foundation/pile_cap_input.h) and, when they pass, fills the
// model's CurrentFoundation and closes; a failed check shows its message,
// puts the focus on its edit and leaves CurrentFoundation as it was.
//
//   TfrmThongsoCoc dialog(model, &main);
//   if (dialog.exec() == QDialog::Accepted) ApplyPileCapData(model);

#include <QDialog>

#include "foundation/pile_cap_input.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zeb {

class TfrmThongsoCoc : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongsoCoc(Model& model, QWidget* parent = nullptr);

  QComboBox* cbMuiKhoan() const { return borehole_; }
  QComboBox* cbLoaiCoc() const { return pileType_; }
  QComboBox* cbPhuong() const { return direction_; }
  QLineEdit* edKCCoc() const { return spacing_; }
  QLineEdit* edKCMep() const { return edge_; }
  QLineEdit* edSoCoc() const { return minPiles_; }
  QLineEdit* edChieuSau() const { return depth_; }
  QLineEdit* edChieuCao() const { return height_; }
  QLineEdit* edHeSoNen() const { return subgrade_; }
  QCheckBox* chkMomen() const { return moment_; }
  QComboBox* cbLTX() const { return eccentricityX_; }
  QLineEdit* edLTX() const { return offsetX_; }
  QComboBox* cbLTY() const { return eccentricityY_; }
  QLineEdit* edLTY() const { return offsetY_; }
  QComboBox* cbMacBT() const { return grade_; }
  QLineEdit* edHSDK() const { return factor_; }
  QComboBox* cbNhomThep() const { return group_; }
  QLineEdit* edHamLuong() const { return minRatio_; }
  QComboBox* cbDKMin() const { return minDiameter_; }
  QComboBox* cbDKMax() const { return maxDiameter_; }
  QLineEdit* edTTDuoi() const { return bottomCentroid_; }
  QLineEdit* edTTTren() const { return topCentroid_; }

 public slots:
  void BtnOKClick();

 private:
  PileCapForm form() const;
  QWidget* fieldWidget(PileCapField field) const;

  Model& model_;
  QComboBox* borehole_;
  QComboBox* pileType_;
  QComboBox* direction_;
  QLineEdit* spacing_;
  QLineEdit* edge_;
  QLineEdit* minPiles_;
  QLineEdit* depth_;
  QLineEdit* height_;
  QLineEdit* subgrade_;
  QCheckBox* moment_;
  QComboBox* eccentricityX_;
  QLineEdit* offsetX_;
  QComboBox* eccentricityY_;
  QLineEdit* offsetY_;
  QComboBox* grade_;
  QLineEdit* factor_;
  QComboBox* group_;
  QLineEdit* minRatio_;
  QComboBox* minDiameter_;
  QComboBox* maxDiameter_;
  QLineEdit* bottomCentroid_;
  QLineEdit* topCentroid_;
};

// "Thông số móng": the pile-cap data of a check from the foundation report
// window, loaded from CurrentFoundation when it is made; OK checks the
// fields (ReadPileCapCheckForm) and, when they pass, stores them into
// CurrentFoundation and closes. The column's section is shown only: its
// shape, and its sides along X and Y ("Cột X", "Cột Y") or a round column's
// diameter ("Đường kính", the second side greyed).
//
//   TfrmThongsoCocA dialog(model, &window);
//   if (dialog.exec() == QDialog::Accepted) check CurrentFoundation again

class TfrmThongsoCocA : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongsoCocA(Model& model, QWidget* parent = nullptr);

  QComboBox* cbmkcl() const { return borehole_; }
  QComboBox* cbLoaicoc() const { return pileType_; }
  QLineEdit* eddc() const { return spacing_; }
  QLineEdit* eddmep() const { return edge_; }
  QLineEdit* edHs() const { return depth_; }
  QComboBox* cbPhuongbtc() const { return direction_; }
  QComboBox* cbmbt() const { return grade_; }
  QComboBox* cbnct() const { return group_; }
  QLineEdit* edmbn() const { return factor_; }
  QLineEdit* eda1() const { return coverA1_; }
  QLineEdit* eda2() const { return coverA2_; }
  QLineEdit* edmnn() const { return minRatio_; }
  QComboBox* cbdknn() const { return minDiameter_; }
  QComboBox* cbdkln() const { return maxDiameter_; }
  QComboBox* cbTdCot() const { return columnShape_; }
  QLineEdit* edCotX() const { return columnX_; }
  QLineEdit* edCotY() const { return columnY_; }
  QLabel* lbCotX() const { return columnXLabel_; }
  QLineEdit* edex() const { return offsetX_; }
  QLineEdit* edey() const { return offsetY_; }
  QCheckBox* chMlt() const { return moment_; }

 public slots:
  void SpeedButton1Click();
  void cbTdCotChange();

 private:
  PileCapCheckForm form() const;
  QWidget* fieldWidget(PileCapField field) const;

  Model& model_;
  PileCapCheckForm shown_;
  QComboBox *borehole_, *pileType_, *direction_, *grade_, *group_, *minDiameter_, *maxDiameter_, *columnShape_;
  QLineEdit *spacing_, *edge_, *depth_, *factor_, *coverA1_, *coverA2_, *minRatio_;
  QLineEdit *columnX_, *columnY_, *offsetX_, *offsetY_;
  QLabel* columnXLabel_;
  QCheckBox* moment_;
};

}  // namespace zeb
