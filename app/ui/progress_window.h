#pragma once

// The progress window that every long operation shows, the face of progress reports in the running program.

#include <QDialog>

#include <functional>

#include "core/progress.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zeb {

// The window that long operations show while they run: a caption, three
// lines and a bar from 0 to 100. Both buttons only close the window; the
// operation always runs to its end. Every update lets pending window events
// run, so the program's windows keep repainting, and while an operation runs
// the main window's commands are off (the busy handler), so no command starts
// inside another.
class Tfrmtiendo : public QDialog, public ProgressSink {
  Q_OBJECT
 public:
  explicit Tfrmtiendo(QWidget* parent = nullptr);

  void Begin(const std::string& caption) override;
  void SetCaption(const std::string& caption) override;
  void SetLine(int line, const std::string& text) override;
  void SetPosition(int percent) override;
  void Finish() override;

  // Called with true when an operation begins and false when it finishes.
  void setBusyHandler(std::function<void(bool)> handler) { busy_ = std::move(handler); }
  bool running() const { return running_; }

  QString line(int line) const;
  int position() const;
  QPushButton* okButton() const { return BtnOK_; }
  QPushButton* cancelButton() const { return BtnCancel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void pump();

  QLabel* lines_[3];
  QProgressBar* prbtiendo_;
  QPushButton* BtnOK_;
  QPushButton* BtnCancel_;
  std::function<void(bool)> busy_;
  bool running_ = false;
};

}  // namespace zeb
