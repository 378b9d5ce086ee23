#pragma once

#include <QDialog>
#include <QString>

#include "core/notice.h"

class QLabel;
class QPushButton;

namespace zeb {

// The program's message window: the caption "Thông báo.", the text centred
// and wrapped at word boundaries, and the button "&Nhận". The window closes
// by the button, its accelerator, Enter, Esc or the close box, all alike.
class TfrmThongbao : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmThongbao(const QString& text, QWidget* parent = nullptr);
  QString text() const;
  QPushButton* okButton() const { return BtnOK_; }

 private:
  QLabel* Message_;
  QPushButton* BtnOK_;
};

// ShowNotice's face in the windowed program: one modal message window per
// call, owned by the active window, freed before the call returns.
class NoticeWindowSink : public NoticeSink {
 public:
  void Show(const std::string& text) override;
};

}  // namespace zeb
