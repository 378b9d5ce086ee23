/*
 * Turns a browse request into one modal Qt file dialog and returns the single path picked, or an
 * empty text. ChooseFileWithQtDialog sets only what the request fills in, apart from the caption,
 * which has a default. The filter goes through QtFileFilter first, because Qt does not read the
 * "|" form.
 */
#include "core/ui/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "core/print_texts.h"

namespace zeb {

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList entries;
  // Even parts are descriptions and odd parts their masks: "A|*.a;*.b|B" becomes "A (*.a *.b);;B
  // (*)".
  for (qsizetype k = 0; k < parts.size(); k += 2) {
    QString description = parts[k].trimmed();
    QStringList masks;
    if (k + 1 < parts.size()) {
      for (const QString& piece : parts[k + 1].split(';')) {
        const QString mask = piece.trimmed();
        if (!mask.isEmpty()) masks << (mask == "*.*" ? QStringLiteral("*") : mask);
      }
    }
    // A "|" at the end leaves one empty part, which must not become an entry.
    if (description.isEmpty() && masks.isEmpty()) continue;
    if (masks.isEmpty()) masks << "*";
    const qsizetype open = description.lastIndexOf('(');
    if (open >= 0 && description.endsWith(')')) description = description.left(open).trimmed();
    entries << description + " (" + masks.join(' ') + ")";
  }
  return entries.join(";;");
}

QString ChooseFileWithQtDialog(QWidget* parent, const FileRequest& request) {
  QFileDialog dialog(parent);
  // Qt's own dialog, so that the button captions can be set.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile also accepts a typed name that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setWindowTitle(request.caption.isEmpty() ? QString::fromUtf8(kFileChooserCaption) : request.caption);
  if (!request.okCaption.isEmpty()) dialog.setLabelText(QFileDialog::Accept, request.okCaption);
  if (!request.cancelCaption.isEmpty()) dialog.setLabelText(QFileDialog::Reject, request.cancelCaption);
  if (!request.filter.isEmpty()) dialog.setNameFilter(QtFileFilter(request.filter));
  if (!request.path.isEmpty()) {
    // A relative path is resolved against the working directory.
    const QFileInfo current(request.path);
    dialog.setDirectory(current.absolutePath());
    dialog.selectFile(current.fileName());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace zeb
