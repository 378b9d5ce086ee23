#pragma once

// "Tên trường hợp tải và hệ số.": a load-case type and four combination
// factors for every analysis load case and combination, default factors by
// the load standard, wind reversal, printing of the table.
//
//   TfrmslTentai dialog(model, parent);
//   if (dialog.exec() == QDialog::Accepted) model.CombinationInputMode = 1;
//
// The dialog edits model.LoadCasesEdit; OK copies it into model.LoadCases
// and sets model.ReverseWindSwitch. A factor that is not a number shows
// "Sai kiểu dữ liệu" with the column and the load case, puts the focus on
// that cell and keeps the dialog open. Cancel changes nothing.

#include <QDialog>

#include "core/model.h"

class QCheckBox;
class QPrinter;
class QTableWidget;

namespace zeb {

// The four default factors of a type text under a load standard
// (1 TCVN 2737-95, 2 BS 8110); false for any other standard.
bool DefaultFactorTexts(const QString& typeText, int combinationCode, QString factors[4]);

class TfrmslTentai : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmslTentai(Model& model, QWidget* parent = nullptr);

  QTableWidget* AdLuoiTai() const { return grid_; }
  QCheckBox* chTaogion() const { return windReversal_; }

 public slots:
  void btDongyClick();
  void btMacdinhClick();
  void BtInClick();
  void BtXTInClick();

 private:
  int RowCount() const;
  void Capnhatds();
  // Reads the grid into LoadCasesEdit; false (after the message) at the
  // first factor that is not a number.
  bool NhapSLTenTai();
  void PrintGrid(QPrinter* printer) const;

  Model& model_;
  QTableWidget* grid_;
  QCheckBox* windReversal_;
};

}  // namespace zeb
