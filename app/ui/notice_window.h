#pragma once

// The program's message and question window, the face of notices in the running program.

#include <QDialog>
#include <QString>

#include "core/notice.h"

class QLabel;
class QPushButton;

namespace zeb {

// The program's message window: the caption "Thông báo.", the text centred
// and wrapped at word boundaries, and the button "&Nhận". The window closes
// by the button, its accelerator, Enter, Esc or the close box, all alike.
// As a question it has the buttons "&Có" and "&Không"; only "&Có" accepts,
// and Esc or the close box answer no.
class TfrmThongbao : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongbao(const QString& text, QWidget* parent = nullptr, bool question = false);
  QString text() const;
  QPushButton* okButton() const { return BtnOK_; }
  // nullptr unless the window asks a question.
  QPushButton* noButton() const { return BtnNo_; }

 private:
  QLabel* Message_;
  QPushButton* BtnOK_;
  QPushButton* BtnNo_ = nullptr;
};

// ShowNotice's face in the windowed program: one modal message window per
// call, owned by the active window, freed before the call returns.
class NoticeWindowSink : public NoticeSink {
 public:
  void Show(const std::string& text) override;
  bool Ask(const std::string& question) override;
};

}  // namespace zeb
