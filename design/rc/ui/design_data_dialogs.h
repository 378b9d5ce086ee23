#pragma once

// The reinforced-concrete design-data dialogs of the Design menu:
//
//   TfrmSLDamBTCT dialog(model, parent);       // beams
//   if (dialog.exec() == QDialog::Accepted)
//     ApplyElementDesignData(model, kMemberBeam, kDesignConcrete, kConcreteBeamFields, progress);
//
// Every dialog opens with its own defaults (never a member's current data);
// OK checks the fields (design/rc/design_data_input.h), shows the message of
// the first that fails with the focus on it and stays open, or fills
// ElementBuffer (beams, columns) or ShellBuffer (slabs, walls) and closes.
// Cancel changes nothing.

#include <QDialog>

#include "core/model.h"
#include "design/rc/design_data_input.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zeb {

// The common window of the beam and column dialogs.
class RcFrameDataDialog : public QDialog {
  Q_OBJECT
 public:
  QComboBox* cbmbt() const { return grade_; }
  QLabel* lbmbt() const { return gradeLabel_; }
  QLineEdit* edmbn() const { return factor_; }
  QComboBox* cbnct() const { return mainGroup_; }
  QComboBox* cbnctd() const { return stirrupGroup_; }
  QLineEdit* eda1() const { return coverA1_; }
  QLineEdit* eda2() const { return coverA2_; }
  QLineEdit* edmnn() const { return minRatio_; }
  // Under the BS 8110 column codes, says when the typed minimum is below the
  // standard's (empty otherwise).
  QLabel* lbMinRatioNote() const { return minRatioNote_; }
  QComboBox* cbdknn() const { return minDiameter_; }
  QComboBox* cbdkln() const { return maxDiameter_; }
  QComboBox* cbnd() const { return legs_; }
  QComboBox* cbdkd() const { return stirrupDiameter_; }

 public slots:
  void BtnOKClick();

 protected:
  RcFrameDataDialog(Model& model, bool column, QWidget* parent);
  RcFrameForm form() const;
  QWidget* fieldWidget(DesignDataField field) const;

  Model& model_;
  bool column_;
  QComboBox* grade_;
  QLabel* gradeLabel_;
  QLineEdit* factor_;
  QComboBox* mainGroup_;
  QComboBox* stirrupGroup_;
  QLineEdit* coverA1_;
  QLineEdit* coverA2_;
  QLineEdit* minRatio_;
  QLabel* minRatioNote_ = nullptr;
  QComboBox* minDiameter_;
  QComboBox* maxDiameter_;
  QComboBox* legs_;
  QComboBox* stirrupDiameter_;
  // Columns only.
  QLineEdit* tensionSlenderness_ = nullptr;
  QLineEdit* compressionSlenderness_ = nullptr;
  QLineEdit* lengthFactor_ = nullptr;
  QComboBox* restraint_ = nullptr;
  QComboBox* arrangement_ = nullptr;
};

// "Thông số kiểm tra cấu kiện Dầm BTCT."
class TfrmSLDamBTCT : public RcFrameDataDialog {
  Q_OBJECT
 public:
  explicit TfrmSLDamBTCT(Model& model, QWidget* parent = nullptr);
};

// The column dialog, captioned by the design code ("Thông số TK Cột BTCT
// TCVN 5574-91." ...). The restraint of the column ends puts its factor in
// the factor field and greys it; "Khác..." empties it for typing.
class TfrmSLCotBTCT : public RcFrameDataDialog {
  Q_OBJECT
 public:
  explicit TfrmSLCotBTCT(Model& model, QWidget* parent = nullptr);
  QLineEdit* edDmGHK() const { return tensionSlenderness_; }
  QLineEdit* edDmGHN() const { return compressionSlenderness_; }
  QLineEdit* edHsLK() const { return lengthFactor_; }
  QComboBox* cbLienket() const { return restraint_; }
  QComboBox* Cbkdtc() const { return arrangement_; }

 public slots:
  void cbLienketChange(int index);
};

// "Số liệu thiết kế sàn BTCT." (and, as TfrmSLVachBTCT, the wall dialog).
class TfrmSLSanBTCT : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSLSanBTCT(Model& model, QWidget* parent = nullptr);
  QComboBox* cbmbt() const { return grade_; }
  QLineEdit* edmbn() const { return factor_; }
  QComboBox* cbnct() const { return mainGroup_; }
  QComboBox* cbnctd() const { return stirrupGroup_; }
  QLineEdit* eda1() const { return coverA1_; }
  QLineEdit* eda2() const { return coverA2_; }
  QLineEdit* edmnn() const { return minRatio_; }
  // A wall's typed minimum below BS 8110's under its codes, as the column
  // dialog shows a column's.
  QLabel* lbMinRatioNote() const { return minRatioNote_; }
  QComboBox* cbdkp1() const { return diameter1_; }
  QComboBox* cbdkp2() const { return diameter2_; }
  QComboBox* cbnd() const { return legs_; }
  QComboBox* cbdkd() const { return stirrupDiameter_; }

 public slots:
  void BtnOKClick();

 protected:
  TfrmSLSanBTCT(Model& model, int shellKind, const QString& caption, QWidget* parent);

 private:
  Model& model_;
  int shellKind_;
  QComboBox* grade_;
  QLineEdit* factor_;
  QComboBox* mainGroup_;
  QComboBox* stirrupGroup_;
  QLineEdit* coverA1_;
  QLineEdit* coverA2_;
  QLineEdit* minRatio_;
  QLabel* minRatioNote_ = nullptr;
  QComboBox* diameter1_;
  QComboBox* diameter2_;
  QComboBox* legs_;
  QComboBox* stirrupDiameter_;
};

// "Số liệu thiết kế vách BTCT.": the slab dialog giving walls.
class TfrmSLVachBTCT : public TfrmSLSanBTCT {
  Q_OBJECT
 public:
  explicit TfrmSLVachBTCT(Model& model, QWidget* parent = nullptr);
};

}  // namespace zeb
