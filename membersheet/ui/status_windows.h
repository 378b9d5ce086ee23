#pragma once

// The member drawing program's two windows: the progress window, shown while
// the drawings are written, and the message window that tells why a run
// ended. Both are the run's sinks when a display exists.

#include <QDialog>

#include "core/notice.h"
#include "core/progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zeb {

// "Xuất ra bản vẽ thiết kế kỹ thuật": the text "Tạo tệp tin bản vẽ dưới dạng
// *.dxf" over a smooth bar from 0 to 100, centred on the screen, no buttons.
// Every update lets pending window events run, so the window repaints.
class TfmStatus : public QDialog, public ProgressSink {
  Q_OBJECT
 public:
  explicit TfmStatus(QWidget* parent = nullptr);

  void Begin(const std::string& caption) override;
  void SetCaption(const std::string& caption) override;
  void SetLine(int line, const std::string& text) override;
  void SetPosition(int percent) override;
  void Finish() override;

  QLabel* label() const { return label_; }
  QProgressBar* pbRun() const { return pbRun_; }

 private:
  QLabel* label_;
  QProgressBar* pbRun_;
};

// "Thông báo": the message in bold navy, centred and wrapped, and one button
// ("&Đồng ý" unless replaced) that closes the window; Enter presses it, and
// the window beeps when it becomes active. A long message makes the window
// taller, never cut.
class TfmCDMessage : public QDialog {
  Q_OBJECT
 public:
  explicit TfmCDMessage(QWidget* parent = nullptr);

  void setMessage(const QString& text);
  QString message() const;
  QLabel* messageLabel() const { return message_; }
  QPushButton* BtnOK() const { return btnOK_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QLabel* message_;
  QPushButton* btnOK_;
};

// Shows `text` in a new message window whose button reads "&Thoát", modally,
// and releases the window when it closes.
void ShowMemberMessage(const std::string& text);

// ShowNotice's face in the program with a display: every message that ends a
// run goes through ShowMemberMessage.
class MemberMessageSink : public NoticeSink {
 public:
  void Show(const std::string& text) override { ShowMemberMessage(text); }
};

}  // namespace zeb
