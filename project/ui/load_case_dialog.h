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
//
// Below the grid, lbGhiChu says, as the rows are typed, which dead load
// cases the combination adds together as one load, which cases of one
// variable type it takes as positions of one load (each joining a group
// where it makes the force worse) and which typed load cases it will leave
// out and why; after "Mặc định" fills factors of 1.0 it
// says that these take the analysis loads as the design loads.

#include <QDialog>

#include "core/model.h"

class QCheckBox;
class QLabel;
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
  QLabel* lbGhiChu() const { return notes_; }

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
  // Rewrites lbGhiChu from the grid's types and the reversal box.
  void ShowNotes();

  Model& model_;
  QTableWidget* grid_;
  QCheckBox* windReversal_;
  QLabel* notes_;
  bool unitFactorsFilled_ = false;
};

}  // namespace zeb
