#pragma once

// Browsing for a file from a dialog of the project windows. The program's
// own file dialog belongs to the main program, above this library, so a
// dialog here asks through a FileChooser: the main program passes one on its
// own file dialog, tests pass one that answers at once, and without one Qt's
// file dialog is used.

#include <QString>

#include <functional>

class QWidget;

namespace zeb {

// What a browse asks of the file dialog. An empty text leaves the dialog's
// own (its caption, button captions, or the filter it has).
struct FileRequest {
  QString caption;
  QString okCaption;
  QString cancelCaption;
  // Description and mask pairs separated by "|":
  // "Tệp tin NL SAP90 (*.F3F)|*.F3F|Tất cả các tệp tin (*.*)|*.*".
  QString filter;
  // The path the field shows now: browsing starts in its folder.
  QString path;
};

// Shows a file dialog modally over parent; the chosen path, or the empty
// text when the user cancels.
using FileChooser = std::function<QString(QWidget* parent, const FileRequest& request)>;

// The chooser on Qt's file dialog.
QString ChooseFileWithQtDialog(QWidget* parent, const FileRequest& request);

// A "|" filter in Qt's form ("Tệp tin NL SAP90 (*.F3F);;Tất cả các tệp tin
// (*)"): the masks of each pair replace the parenthesis that ends its
// description, and "*.*" becomes "*" so that names without a dot are listed.
QString QtFileFilter(const QString& filter);

}  // namespace zeb
