#pragma once

// The About box of the Help menu.

#include <QDialog>

class QTextEdit;
class QTimer;

namespace zeb {

// Help > About: the title, the scrolling text with the program's name and
// version, and the button "&Cảm ơn".
class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmAbout(QWidget* parent = nullptr);
  QString creditsText() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTextEdit* credits_;
  QTimer* scroll_;
};

}  // namespace zeb
