#pragma once

// "Thiết kế và kiểm tra Dầm - Cột thép tiết diện chữ I (tấn-mét).": designs
// or checks one steel I beam or column in tonnes and metres, writes
// DAMTHEP.KQ (in the current folder) or COTTHEP.KQ (in the working folder)
// and previews it. The rules live in design/steel/calculator_input.h; the
// window keeps its section record, proportions and kind in the model's
// SteelIBeamSection and IProportion fields and never changes the model's
// units.
//
//   TfrmMCDCThepI window(GlobalModel(), GlobalEngineeringTables(), parent);
//   window.exec();

#include <QDialog>
#include <functional>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "design/steel/calculator_input.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace zeb {

class TfrmMCDCThepI : public QDialog {
  Q_OBJECT
 public:
  TfrmMCDCThepI(Model& model, EngineeringTables& tables, QWidget* parent = nullptr);

  // The preview of a written report; tests replace it.
  std::function<void(QWidget*, const QString&)> preview;

  QLineEdit* edTCK;
  QComboBox* cbTieuchuan;
  QComboBox* cbKCK;
  QComboBox* CbMC;
  QRadioButton* rdbtTk;
  QRadioButton* rdBtKt;
  QLineEdit *edl, *edMuyX, *edmuyY, *edGama;
  QLineEdit* edLdn;  // limiting slenderness of a pressed member
  QLineEdit *edQy, *edMx, *edN, *edMo;
  QComboBox* cbnct;
  QLineEdit *EdRkn, *EdRc, *EdFy, *edE;
  QComboBox* cbIdh;
  QLineEdit *edh, *Edb, *Eddtb, *Eddtc;
  QLineEdit *edbh, *eddtch, *eddtbh;
  QGroupBox* grRolled;      // "KThước tiết diện"
  QGroupBox* grSizes;       // "Kích thước"
  QGroupBox* grProportions; // "Tỷ lệ thành phần"
  QPushButton* btTinh;
  QPushButton* btKetthuc;

 public slots:
  void cbnctChange();
  void cbKCKChange();
  void ShowProblemInputs();  // rdbttkClick, CbMCChange, rdBtKtClick
  void btTinhClick();

 private:
  ISectionCalculatorInput Gather() const;
  QLineEdit* EditOf(IField field) const;

  Model& model_;
  EngineeringTables& tables_;
};

}  // namespace zeb
