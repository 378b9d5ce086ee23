#pragma once

// "Thông số xuất dữ liệu Access.": the options of the two database exports,
// the result kinds to write (result database only), the target file, which
// elements, and whether to open the database afterwards.
//
//   TfrmChuyenDLAccess_ThongSo dialog(kExportResults, parent);
//   dialog.edTenfilex()->setText(...);   // the command's default target
//   if (dialog.exec() == QDialog::Accepted) ExportToAccess(model, mode, dialog.options(), ...);
//
// Showing it prepares the result kinds for the mode: the model database has
// its fixed tables (the pages are disabled), the result database starts with
// every kind ticked. Nothing is written by the dialog itself.

#include <QDialog>

#include <cstdint>

#include "project/access_export.h"
#include "core/ui/file_chooser.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace zeb {

class TfrmChuyenDLAccess_ThongSo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmChuyenDLAccess_ThongSo(std::uint8_t mode, QWidget* parent = nullptr);

  // Browsing goes through chooser; Qt's file dialog until one is set.
  void setFileChooser(FileChooser chooser);

  // The values the export runs with.
  AccessExportOptions options() const;

  QTabWidget* PageControl1() const { return pages_; }
  QListWidget* chThanh() const { return bars_; }
  QListWidget* chTam() const { return shells_; }
  QListWidget* chNut() const { return joints_; }
  QLineEdit* edTenfilex() const { return file_; }
  QRadioButton* rdPTTC() const { return all_; }
  QRadioButton* rdPTC() const { return selected_; }
  QCheckBox* chGoiAccess() const { return open_; }

 public slots:
  void btMoClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();

  std::uint8_t mode_;
  FileChooser chooser_;
  QTabWidget* pages_;
  QListWidget* bars_;
  QListWidget* shells_;
  QListWidget* joints_;
  QLineEdit* file_;
  QRadioButton* all_;
  QRadioButton* selected_;
  QCheckBox* open_;
};

}  // namespace zeb
