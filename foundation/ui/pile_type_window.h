#pragma once

// The pile types of the project: a list with the editors of one type.
// Add, change and delete act on PileTypes at once so that the list shows
// them; Cancel ("&Huỷ bỏ", or closing the window) puts back the list and
// the foundations' pile-type references as they were when the window
// opened. The rules live in foundation/pile_type_input.h.
//
//   TfrmCoc window(model, &main);
//   window.exec();  // PileTypes changed only when it returned Accepted

#include <QDialog>

#include "foundation/pile_type_input.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zeb {

class TfrmCoc : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmCoc(Model& model, QWidget* parent = nullptr);

  QLineEdit* edL() const { return length_; }
  QLineEdit* edD() const { return size_; }
  QComboBox* cbTdien() const { return shape_; }
  QComboBox* cbmbt() const { return grade_; }
  QComboBox* cbdkt() const { return diameter_; }
  QLineEdit* edStt() const { return barCount_; }
  QComboBox* cbnct() const { return group_; }
  QComboBox* cbThicong() const { return installation_; }
  QRadioButton* method(int code) const { return methods_[code - 1]; }  // 1..5
  QLineEdit* edQn() const { return compression_; }
  QLineEdit* edQk() const { return uplift_; }
  QTableWidget* LsCoc() const { return grid_; }

  void done(int result) override;

 public slots:
  void BtThemClick();
  void btThaydoiClick();
  void btXoaClick();
  // Makes row r the current pile type and shows it in the editors.
  void selectRow(int row);

 private:
  PileTypeForm form() const;
  void showForm(const PileTypeForm& f);
  void followMethod();
  bool readForm(Kcoc& pile);
  // A stored type whose method needs soil values no profile has says so.
  void sayWhatTheMethodNeeds(const Kcoc& pile);
  void Capnhatdscoc();

  Model& model_;
  PileTypeSnapshot opened_;
  int row_ = 0;
  QLineEdit* length_;
  QLineEdit* size_;
  QComboBox* shape_;
  QComboBox* grade_;
  QComboBox* diameter_;
  QLineEdit* barCount_;
  QComboBox* group_;
  QComboBox* installation_;
  QRadioButton* methods_[5];
  QLineEdit* compression_;
  QLineEdit* uplift_;
  QTableWidget* grid_;
};

}  // namespace zeb
