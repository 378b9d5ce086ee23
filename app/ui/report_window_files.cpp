// The report window's files: reading a report and decoding its text, saving
// and exporting the document, and the file commands that ask before the
// document's changes are lost.
#include "app/ui/report_window.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QStringConverter>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextEdit>

#include "app/ui/report_window_detail.h"
#include "core/files.h"
#include "core/notice.h"
#include "core/text.h"

namespace zeb {

namespace report_window_detail {

// On failure `bytes` is left untouched. The explicit size keeps zero bytes inside the content,
// which UTF-16 text is full of, and the constructor copies the data, so the result outlives
// `content`.
bool ReadWholeFile(const QString& path, QByteArray& bytes) {
  std::string content;
  if (!ReadFileText(path.toStdString(), content)) return false;
  bytes = QByteArray(content.data(), static_cast<qsizetype>(content.size()));
  return true;
}

// A byte-order mark decides first, because the UTF-8/VN3 reading below works on single bytes and
// would garble UTF-16. For example, FF FE 41 00 selects little-endian UTF-16 and gives "A"; the
// mark itself is not part of the result.
QString DecodeText(const QByteArray& bytes) {
  if (auto bom = QStringConverter::encodingForData(bytes)) {
    QStringDecoder decoder(*bom);
    return decoder.decode(bytes);
  }
  // Without a byte-order mark: UTF-8, or the VN3 of older reports and
  // project files, line by line as the project file is read.
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return QString::fromStdString(TextFromVn3OrUtf8(text));
}

}  // namespace report_window_detail

using namespace report_window_detail;

// Replaces the content but not `fileName_`, so a caller opening a page as the user's document must
// call documentFileChanged itself, as fileOpen does. A failed read returns before the editor is
// touched.
bool TForm3::loadStartPage(const QString& path) {
  QByteArray bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  RichViewEdit1_->setHtml(DecodeText(bytes));
  RichViewEdit1_->document()->setModified(false);
  return true;
}

bool TForm3::loadTextFile(const QString& path) {
  QByteArray bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  const QString text = DecodeText(bytes);
  RichViewEdit1_->setPlainText(text);
  // Loading is not an edit: with the flag clear, maybeSave lets the next command through without
  // asking.
  RichViewEdit1_->document()->setModified(false);
  // Long reports are read from their end, where the totals are.
  RichViewEdit1_->moveCursor(QTextCursor::End);
  RichViewEdit1_->ensureCursorVisible();
  documentFileChanged(path);
  return true;
}

// The output is built in memory before the disk is touched. Success also makes `path` the
// document's own file and clears the modified flag, which fileExport has to undo; failure changes
// neither.
bool TForm3::saveToFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  QByteArray bytes;
  bool ok = true;
  if (suffix == "odt") {
    QBuffer buffer(&bytes);
    // The format is named because the writer works on a buffer and has no file name to take it
    // from.
    QTextDocumentWriter writer(&buffer, "odf");
    ok = writer.write(RichViewEdit1_->document());
  } else {
    const QString text =
        suffix == "htm" || suffix == "html" ? RichViewEdit1_->toHtml() : RichViewEdit1_->toPlainText();
    bytes = text.toUtf8();
  }
  // A failed conversion short-circuits the test, so the existing file is not replaced with partial
  // bytes.
  if (!ok || !WriteFileReplacing(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
    ShowNotice("Không ghi được tệp tin " + path.toStdString());
    return false;
  }
  RichViewEdit1_->document()->setModified(false);
  documentFileChanged(path);
  return true;
}

// An empty path means an untitled document: the placeholder is only displayed, while `fileName_`
// stays empty so that fileSave asks for a name.
void TForm3::documentFileChanged(const QString& path) {
  fileName_ = path;
  const QString name = path.isEmpty() ? QStringLiteral("Untitled.html (*)") : QFileInfo(path).fileName();
  if (QAction* a = actions_.value("rvActionPrint1")) a->setStatusTip(name);
  if (QAction* a = actions_.value("rvActionQuickPrint1")) a->setStatusTip(name);
  setWindowTitle(name + QStringLiteral(" - Soạn thảo."));
  printer_->setDocName(name);
}

// True means the caller may drop the current text. Discard leaves the modified flag set, since the
// text is still in the editor until the caller replaces it.
bool TForm3::maybeSave() {
  if (!RichViewEdit1_->document()->isModified()) return true;
  const auto answer = QMessageBox::question(
      this, windowTitle(), QStringLiteral("Tài liệu đã thay đổi. Ghi lại trước khi đóng?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Cancel) return false;
  // Passing on the result means a cancelled file dialog or a failed write also stops the caller,
  // so the text is kept.
  if (answer == QMessageBox::Save) return fileSave();
  return true;
}

void TForm3::fileNew() {
  if (!maybeSave()) return;
  RichViewEdit1_->clear();
  RichViewEdit1_->document()->setModified(false);
  documentFileChanged(QString());
}

// The question comes before the dialog, so cancelling the dialog after Discard keeps the edited
// text, still marked as modified.
void TForm3::fileOpen() {
  if (!maybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Mở tệp"), QFileInfo(fileName_).path());
  if (path.isEmpty()) return;
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "htm" || suffix == "html") {
    if (loadStartPage(path)) documentFileChanged(path);
    return;
  }
  if (!loadTextFile(path)) ShowNotice("Không mở được tệp tin " + path.toStdString());
}

bool TForm3::fileSave() {
  if (fileName_.isEmpty()) return fileSaveAs();
  return saveToFile(fileName_);
}

// The format follows the suffix of the returned path; the chosen filter is not read. Cancelling
// gives false, which maybeSave takes as a stop.
bool TForm3::fileSaveAs() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Ghi thành"), fileName_.isEmpty() ? QStringLiteral("Untitled.html") : fileName_,
      QStringLiteral("Văn bản (*.txt *.*);;HTML (*.html *.htm);;OpenDocument Text (*.odt)"));
  if (path.isEmpty()) return false;
  return saveToFile(path);
}

void TForm3::fileExport() {
  // Only the last suffix is dropped: "a.b.txt" proposes "a.b.pdf".
  const QString base = fileName_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName_).completeBaseName();
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Xuất"), base + ".pdf",
                                                    QStringLiteral("PDF (*.pdf);;HTML (*.html);;OpenDocument Text (*.odt)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().toLower() == "pdf") {
    if (!printToPdf(path)) ShowNotice("Không ghi được tệp tin " + path.toStdString());
    return;
  }
  // Exporting writes a copy; the document keeps its own file.
  const QString keep = fileName_;
  // Both values must be taken before saveToFile overwrites them. An edited r.txt exported to
  // x.html thus remains r.txt with unsaved changes. On failure there is nothing to restore, and
  // saveToFile has already shown the message.
  const bool modified = RichViewEdit1_->document()->isModified();
  if (saveToFile(path)) {
    documentFileChanged(keep);
    RichViewEdit1_->document()->setModified(modified);
  }
}

}  // namespace zeb
