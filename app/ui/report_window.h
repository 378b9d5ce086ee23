#pragma once

// The report window: the editor of text reports and the project file, with open, save, print and preview.

#include <QHash>
#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;
class QFontComboBox;
class QComboBox;
class QPrinter;
class QTextEdit;
class QTextCharFormat;
class QTextBlockFormat;

namespace zeb {

// The editor window in which the program shows its text reports and the
// project file, and in which the user edits, saves, prints and previews
// them. One window lives for the whole run; the commands that show a report
// load it here and show the window beside the main window, not modally.
class TForm3 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);
  ~TForm3() override;

  // The start page shown until a report is loaded (HTML); a missing page
  // leaves the editor empty.
  bool loadStartPage(const QString& path);

  // Loads a report or any text file as plain text, its encoding detected
  // (UTF-8 unless it carries another byte-order mark; bytes that are not
  // UTF-8 are read as Latin-1). False when it cannot be read.
  bool loadTextFile(const QString& path);

  // Writes the document: HTML for .htm/.html, OpenDocument text for .odt,
  // plain UTF-8 text for everything else (the reports and the project file
  // stay files the program reads back). The file is replaced only once the
  // whole text is written. False, with a message, when it cannot be written.
  bool saveToFile(const QString& path);

  // Prints the document to a PDF file with the window's page settings.
  bool printToPdf(const QString& path);

  QTextEdit* editor() const { return RichViewEdit1_; }
  QString documentFile() const { return fileName_; }
  QPrinter* printer() const { return printer_.get(); }
  QAction* action(const QString& name) const { return actions_.value(name); }

 public slots:
  void fileNew();
  void fileOpen();
  bool fileSave();
  bool fileSaveAs();
  void fileExport();
  void filePageSetup();
  void filePrintPreview();
  void filePrint();
  void fileQuickPrint();
  void mitExitClick();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* addAction(class QMenu* menu, const QString& name, const QString& text, std::function<void()> run,
                     const QKeySequence& key = QKeySequence());
  void buildMenusAndToolbars();
  void documentFileChanged(const QString& path);
  bool maybeSave();
  void mergeFormat(const QTextCharFormat& format);
  void mergeBlock(const std::function<void(QTextBlockFormat&)>& change);
  void changeSize(double delta, bool relative);
  void find(bool again, bool replace);
  void insertTable();
  void tableOperation(int which);
  void cellBorders(int which);
  void updateFontBoxes();

  QTextEdit* RichViewEdit1_;
  QFontComboBox* cmbFont_;
  QComboBox* cmbFontSize_;
  std::unique_ptr<QPrinter> printer_;
  QString fileName_;
  QString findText_;
  QHash<QString, QAction*> actions_;
};

}  // namespace zeb
