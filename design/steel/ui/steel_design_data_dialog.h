#pragma once

// The steel design-data dialog of beams and columns under the steel code and
// of truss members under every code:
//
//   TfrmSLDamThep dialog(model, tables, kMemberTruss, parent);
//   if (dialog.exec() == QDialog::Accepted)
//     ApplyElementDesignData(model, kMemberTruss, kDesignSteel, kSteelMemberFields, progress);
//
// It opens with its defaults and the plate-steel grades of the tables, the
// second chosen; choosing a grade puts its strengths, in the model's units,
// in the three strength fields (overwriting what was typed). OK checks the
// fields (design/steel/steel_design_data.h) and fills ElementBuffer; Cancel
// changes nothing.

#include <QDialog>

#include "core/engineering_tables.h"
#include "core/model.h"
#include "design/steel/steel_design_data.h"

class QComboBox;
class QLineEdit;

namespace zeb {

class TfrmSLDamThep : public QDialog {
  Q_OBJECT
 public:
  TfrmSLDamThep(Model& model, const EngineeringTables& tables, int memberKind, QWidget* parent = nullptr);
  QLineEdit* edGm() const { return factor_; }
  QLineEdit* edmuyx() const { return lengthX_; }
  QLineEdit* edmuyY() const { return lengthY_; }
  QLineEdit* edldk() const { return tension_; }
  QLineEdit* edldn() const { return compression_; }
  QComboBox* cbnct() const { return grade_; }
  QLineEdit* EdRkn() const { return strength_; }
  QLineEdit* EdRc() const { return shear_; }
  QLineEdit* edE() const { return modulus_; }

 public slots:
  void cbnctChange(int index);
  void BtnOKClick();

 private:
  QLineEdit* fieldWidget(SteelField field) const;

  Model& model_;
  const EngineeringTables& tables_;
  QLineEdit* factor_;
  QLineEdit* lengthX_;
  QLineEdit* lengthY_;
  QLineEdit* tension_;
  QLineEdit* compression_;
  QComboBox* grade_;
  QLineEdit* strength_;
  QLineEdit* shear_;
  QLineEdit* modulus_;
};

}  // namespace zeb
