#pragma once

// The program's own dialog for choosing a model, an output or a drawing to open or save.

#include <QDialog>
#include <QString>

#include <vector>

#include "project/file_filter.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zeb {

// The program's own dialog for choosing a file to open or to save. One
// instance lives for the whole run, so the folder, the view style and the
// last filter stay from one use to the next. A caller sets the filter text
// (description and mask pairs separated by "|"), the selected entry, the
// caption and the button captions, shows it modally, and on OK reads
// SelectedPath.
class TfrmHTMoGhi : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHTMoGhi(QWidget* parent = nullptr);

  void setFilter(const QString& filter);
  void setFilterIndex(int index);
  int filterIndex() const;
  void setOkCaption(const QString& caption);
  void setCancelCaption(const QString& caption);

  QString folder() const { return folder_; }
  void setFolder(const QString& folder);

  // The path that OK produced (callers may also set it themselves).
  QString SelectedPath;

  QLineEdit* fileNameBox() const { return edFileName_; }
  QTreeWidget* fileList() const { return flFileList_; }
  // The names the list shows now (folders first).
  QStringList listedNames() const;

 public slots:
  void bbOKClick();
  void sbUpDirClick();
  void BtnNewFoldClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void readFolder();
  void fillFolderBox();
  void itemActivated(QTreeWidgetItem* item);
  void setDetails(bool details);

  QString folder_;
  std::vector<FileFilterEntry> filters_;
  QComboBox* cbDir_;
  QToolButton* sbUpDir_;
  QTreeWidget* flFileList_;
  QLineEdit* edFileName_;
  QComboBox* cbFileType_;
  QPushButton* bbOK_;
  QPushButton* bbCancel_;
};

}  // namespace zeb
