#pragma once

// The two windows the frame drawing program shows while it exports: the
// progress window and the message window.

#include <QDialog>

#include "core/notice.h"
#include "core/progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zeb {

// The progress window: a borderless panel centred on the screen with the step
// text, a bar from 0 to 100 and a button "Dừng" that does nothing (the export
// always runs to its end). Every update lets pending window events run, so
// the window repaints.
class TfmStatus : public QDialog, public ProgressSink {
  Q_OBJECT
 public:
  explicit TfmStatus(QWidget* parent = nullptr);

  // Shows the window with an empty text and the bar at 0; the caption is
  // not shown (the window has no title bar).
  void Begin(const std::string& caption) override;
  void SetCaption(const std::string&) override {}
  // Only line 1 exists: the step text.
  void SetLine(int line, const std::string& text) override;
  void SetPosition(int percent) override;
  // Hides the window.
  void Finish() override;

  QLabel* lbRun() const { return lbRun_; }
  QProgressBar* pbRun() const { return pbRun_; }
  QPushButton* stopButton() const { return stop_; }

 private:
  void Pump();

  QLabel* lbRun_;
  QProgressBar* pbRun_;
  QPushButton* stop_;
};

// The message window: a light-yellow rounded panel centred on the screen with
// the message centred and wrapped, and the button "Nhận" that closes it. It
// beeps when it becomes active. A long message makes it taller, never cut.
class TfmCDMessage : public QDialog {
  Q_OBJECT
 public:
  explicit TfmCDMessage(QWidget* parent = nullptr);

  void setMessage(const QString& text);
  QString message() const;
  QPushButton* btnOK() const { return btnOK_; }

  // The panel's colour, (255, 255, 200).
  static QColor PanelColour();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QLabel* message_;
  QPushButton* btnOK_;
};

// ShowNotice's face in the program with a display: the message window, modal,
// once per message.
class FrameMessageSink : public NoticeSink {
 public:
  explicit FrameMessageSink(TfmCDMessage& window) : window_(window) {}
  void Show(const std::string& text) override;

 private:
  TfmCDMessage& window_;
};

}  // namespace zeb
