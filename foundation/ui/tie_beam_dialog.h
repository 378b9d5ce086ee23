#pragma once

// "Nhập số liệu thiết kế giằng BTCT" and "Nhập Cột BTCT (phân tích đồng
// thời)": the data of the tie beams and of the column blocks that the
// simultaneous analysis models as solids. Both carry the six end-condition
// boxes with their nine presets. The rules live in
// foundation/tie_beam_input.h.
//
//   TfrmThongsoGiang dialog(model, &main);
//   if (dialog.exec() == QDialog::Accepted)
//     copy ElementBuffer and CurrentTieBeam (with its EndConditions) into
//     the picked tie beams
//
//   TfrmThongsoCotMong blocks(model, &main);
//   if (blocks.exec() == QDialog::Accepted)
//     set blocks.endConditions() and blocks.loadAtTop() on the column
//     blocks of the picked foundations

#include <QDialog>
#include <QGroupBox>

#include "foundation/tie_beam_input.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace zeb {

// The group of six end-condition boxes and the nine preset buttons.
class EndConditionGroup : public QGroupBox {
  Q_OBJECT
 public:
  EndConditionGroup(const QString& title, QWidget* parent = nullptr);
  QCheckBox* box(int dof) const { return boxes_[dof]; }  // 0..5: UX..RZ
  QPushButton* preset(int k) const { return presets_[k]; }  // as EndConditionPresets
  EndConditions held() const;

 private:
  std::array<QCheckBox*, 6> boxes_{};
  std::array<QPushButton*, 9> presets_{};
};

class TfrmThongsoGiang : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongsoGiang(Model& model, QWidget* parent = nullptr);

  QComboBox* cbmbt() const { return grade_; }
  QComboBox* cbnct() const { return group_; }
  QLineEdit* edmbn() const { return factor_; }
  QLineEdit* eda1() const { return coverA1_; }
  QLineEdit* eda2() const { return coverA2_; }
  QLineEdit* edmnn() const { return minRatio_; }
  QComboBox* cbdknn() const { return minDiameter_; }
  QComboBox* cbdkln() const { return maxDiameter_; }
  QComboBox* cbklt() const { return kind_; }
  QLineEdit* eddlt() const { return eccentricity_; }
  QLineEdit* edcdg() const { return topLevel_; }
  QLineEdit* edKn() const { return subgrade_; }
  EndConditionGroup* endConditions() const { return ends_; }

 public slots:
  void SpeedButton1Click();
  void cbkltChange();

 private:
  TieBeamForm form() const;
  QWidget* fieldWidget(TieBeamField field) const;

  Model& model_;
  QComboBox* grade_;
  QComboBox* group_;
  QLineEdit* factor_;
  QLineEdit* coverA1_;
  QLineEdit* coverA2_;
  QLineEdit* minRatio_;
  QComboBox* minDiameter_;
  QComboBox* maxDiameter_;
  QComboBox* kind_;
  QLineEdit* eccentricity_;
  QLineEdit* topLevel_;
  QLineEdit* subgrade_;
  EndConditionGroup* ends_;
};

class TfrmThongsoCotMong : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongsoCotMong(Model& model, QWidget* parent = nullptr);

  QComboBox* cbmbt() const { return grade_; }
  QCheckBox* ChvtTai() const { return loadAtTop_; }
  QLineEdit* edex() const { return offsetX_; }
  QLineEdit* edey() const { return offsetY_; }
  QLineEdit* edKn() const { return rotation_; }
  EndConditionGroup* endConditionGroup() const { return ends_; }

  // What OK confirmed: the conditions at the top of the column blocks as a
  // boundary row's six values, and whether the column load stands on the
  // block's top (1) or not (0).
  std::array<double, 6> endConditions() const;
  std::uint8_t loadAtTop() const;

 private:
  QComboBox* grade_;
  QCheckBox* loadAtTop_;
  QLineEdit* offsetX_;
  QLineEdit* offsetY_;
  QLineEdit* rotation_;
  EndConditionGroup* ends_;
};

}  // namespace zeb
