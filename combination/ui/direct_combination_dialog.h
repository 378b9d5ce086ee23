#pragma once

// "Nhập số liệu tổ hợp trực tiếp.": the user types the load groups
// themselves, each a list of load cases with factors, and names the group
// that holds the long-term loads.
//
//   TfrmpaTaidh dialog(model, parent);
//   if (dialog.exec() == QDialog::Accepted) model.CombinationInputMode = 3;
//
// The dialog edits its own copy of model.LoadGroups. OK, with a long-term
// group number from 1 to the number of groups, puts the groups and that
// number into the model; a number out of range says "Thứ tự của phương án
// không hợp lệ." and keeps the dialog open. Cancel changes nothing. Other
// fields that are not numbers make their button do nothing.

#include <QDialog>

#include "combination/combination_input.h"
#include "core/model.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zeb {

class TfrmpaTaidh : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmpaTaidh(Model& model, QWidget* parent = nullptr);

  QListWidget* lstht() const { return loadCases_; }
  QLineEdit* edhsth() const { return termFactor_; }
  QRadioButton* rdCDS() const { return linear_; }
  QRadioButton* RdSRSS() const { return rootSum_; }
  QLineEdit* eddstht() const { return terms_; }
  QLineEdit* edttth() const { return number_; }
  QLineEdit* edhs5() const { return srssFactor_; }
  QListWidget* lsdstohop() const { return groupList_; }
  QLineEdit* edttntdh() const { return longTerm_; }
  // The groups as typed so far, and the group being edited.
  const DirectGroups& Groups() const { return groups_; }
  const Knhomtai& Edited() const { return edited_; }

 public slots:
  void btThemthtClick();
  void btXoathtClick();
  void eddsthtDblClick();
  void BtThemClick();
  void btThaydoiClick();
  void btXoaClick();
  void lsdstohopClick();
  void lsdstohopDblClick();
  void BtNhanClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CapnhatdsTohop();
  void nhtairach();

  Model& model_;
  DirectGroups groups_;
  Knhomtai edited_;
  QListWidget* loadCases_;
  QLineEdit* termFactor_;
  QRadioButton* linear_;
  QRadioButton* rootSum_;
  QLineEdit* terms_;
  QLineEdit* number_;
  QLineEdit* srssFactor_;
  QListWidget* groupList_;
  QLineEdit* longTerm_;
};

}  // namespace zeb
