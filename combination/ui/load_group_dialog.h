#pragma once

// "Số liệu tổ hợp theo nhóm tải.": the input by load-type lists. The user
// files analysis load cases with their factors into the five lists (long-term,
// independent, exclusive, simultaneous and special live loads), switches
// special combinations on or off and edits the rows of lists that never act
// together.
//
//   TfrmslNhomtai dialog(model, parent);
//   if (dialog.exec() == QDialog::Accepted) model.CombinationInputMode = 2;
//
// The dialog edits model.LoadTypeListsEdit; OK copies it into
// model.LoadTypeLists, Cancel leaves LoadTypeLists as it was. Input the
// dialog cannot take (a factor that is not a number, a load case filed in
// another list, a bad or repeated exclusion row) changes nothing, without a
// message. Switching special combinations empties the five lists, so when
// they hold entries the user is asked first.

#include <QDialog>

#include <array>

#include "core/model.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zeb {

// The question before the special switch throws the filed entries away.
inline constexpr const char* kSpecialSwitchQuestion =
    "Đổi tổ hợp tải đặc biệt sẽ xoá hết các trường hợp tải đã xếp vào các nhóm tải. Tiếp tục?";

class TfrmslNhomtai : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmslNhomtai(Model& model, QWidget* parent = nullptr);

  QListWidget* lsthtct() const { return loadCases_; }
  // The list of a load-type list code (kListLongTerm .. kListSpecial).
  QListWidget* TypeList(int code) const { return lists_[static_cast<std::size_t>(code)]; }
  QPushButton* FileButton(int code) const { return fileButtons_[static_cast<std::size_t>(code)]; }
  QPushButton* RemoveButton(int code) const { return removeButtons_[static_cast<std::size_t>(code)]; }
  QListWidget* lsDSNTXK() const { return rows_; }
  QLineEdit* edDsntXK() const { return rowText_; }
  // Factor k (1..4) of a new entry.
  QLineEdit* edhs(int k) const { return factors_[static_cast<std::size_t>(k - 1)]; }
  QCheckBox* chTHDB() const { return special_; }

 public slots:
  // ">>" of list `code`: files the load case selected in lsthtct.
  void FileLoadCaseClick(int code);
  // "<<" of list `code`: removes the selected entry.
  void RemoveEntryClick(int code);
  // A click on an entry of lists 1 to 4 shows its factors 1 and 2.
  void EntryClick(int code);
  // The user ticked or unticked the special box.
  void chTHDBClick(bool checked);
  void btThemClick();
  void btThaydoiClick();
  void BtXoaClick();
  void lsDSNTXKClick();
  void BtDongyClick();

 private:
  KLoaitai& Edit() { return model_.LoadTypeListsEdit; }
  bool Special() const { return model_.LoadTypeListsEdit.SpecialCombination != 0; }
  void CapnhatdsTai();
  // Shows list `code` from the working copy (kept sorted by load case).
  void CapnhatdsNhom(int code);
  void CapnhatdsNhTaiXK();
  // Enables the special factors and the special list's buttons.
  void EnableSpecial(bool on);

  Model& model_;
  QListWidget* loadCases_;
  std::array<QListWidget*, 6> lists_{};
  std::array<QPushButton*, 6> fileButtons_{};
  std::array<QPushButton*, 6> removeButtons_{};
  QListWidget* rows_;
  QLineEdit* rowText_;
  std::array<QLineEdit*, 4> factors_{};
  QCheckBox* special_;
};

}  // namespace zeb
