#pragma once

// "Thiết kế và kiểm tra Dàn thép góc (tấn-mét).": designs (angles) or
// checks one steel truss member in axial force, in tonnes and metres,
// writes DANTHEP.KQ in the working folder and previews it. The rules live
// in design/steel/calculator_input.h; the window keeps its section record
// in the model's SteelTrussSection and never changes the model's units.
//
//   TfrmMCDanTG window(GlobalModel(), GlobalEngineeringTables(), parent);
//   window.exec();

#include <QDialog>
#include <functional>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "design/steel/calculator_input.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace zeb {

class TfrmMCDanTG : public QDialog {
  Q_OBJECT
 public:
  TfrmMCDanTG(Model& model, EngineeringTables& tables, QWidget* parent = nullptr);

  // The preview of a written report; tests replace it.
  std::function<void(QWidget*, const QString&)> preview;

  QLineEdit* edTCK;
  QComboBox* cbTieuchuan;
  QRadioButton* rdbtTk;
  QRadioButton* rdBtKt;
  QLineEdit *edl, *edMuyX, *edmuyY, *edGm;
  QComboBox* cbldgh;
  QLineEdit* edldgh;
  QComboBox* cbTietdien;
  QComboBox* cbshMC;
  QComboBox* cbKieughep;
  QComboBox* CBKC;
  QLineEdit* EdAgy;
  QLineEdit* edN;
  QComboBox* cbnct;
  QLineEdit *EdRkn, *EdE;
  QLabel *lbSection, *lbSecond, *lbGusset, *lbAgy;
  QPushButton* btTinh;
  QPushButton* btKetthuc;

 public slots:
  void cbnctChange();
  void cbldghChange();
  void cbTietdienChange();
  void ProblemChange();  // rdbtTkClick, rdBtKtClick
  void btTinhClick();

 private:
  TrussCalculatorInput Gather() const;
  QWidget* WidgetOf(TrussField field) const;

  Model& model_;
  EngineeringTables& tables_;
};

}  // namespace zeb
