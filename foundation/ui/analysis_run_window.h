#pragma once

// "Kiểm tra móng làm việc đồng thời.": the window of the soil-foundation
// analysis run (foundation/analysis/analysis_run.h). Its first showing starts
// the run once; the run reports its three lines and the bar here. While it
// works the OK button is hidden, the main window's commands are off (the busy
// handler) and each engine call runs off this window's thread, so the window
// keeps repainting. Cancel does not stop the run: clicked while it works, it
// closes the window when the run has ended. After the run, OK and Cancel
// close the window.
//
//   TfrmtkmongPTHH window(model, withFrame, library, &main);
//   window.setBusyHandler([&main](bool busy) { main.setCommandsEnabled(!busy); });
//   window.exec();

#include <QDialog>

#include <filesystem>
#include <functional>

#include "core/progress.h"
#include "foundation/analysis/analysis_run.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace zeb {

class TfrmtkmongPTHH : public QDialog, public ProgressSink {
  Q_OBJECT
 public:
  // library: the engine library, by its absolute path.
  TfrmtkmongPTHH(Model& model, bool withFrame, std::filesystem::path library, QWidget* parent = nullptr);

  bool WithFrame() const { return withFrame_; }
  // Called with true when the run begins and false when it has ended.
  void setBusyHandler(std::function<void(bool)> handler) { busy_ = std::move(handler); }
  bool running() const { return running_; }
  // The run of this showing has ended (or found no foundation).
  bool hasRun() const { return ran_; }
  const FoundationAnalysisOutcome& outcome() const { return outcome_; }

  QLabel* lblcv1() const { return lines_[0]; }
  QLabel* lblcv2() const { return lines_[1]; }
  QLabel* lblCV3() const { return lines_[2]; }
  QProgressBar* prbtiendo() const { return bar_; }
  QPushButton* BtnOK() const { return ok_; }
  QPushButton* BtnCancel() const { return cancel_; }

  void Begin(const std::string& caption) override;
  void SetCaption(const std::string& caption) override;
  void SetLine(int line, const std::string& text) override;
  void SetPosition(int percent) override;
  // The finished state: OK shown, Cancel hidden; the window stays.
  void Finish() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void FormActivate();
  void BtnCancelClick();
  EngineCall CallEngineOffThread(const std::filesystem::path& model);
  void pump();

  Model& model_;
  bool withFrame_;
  std::filesystem::path library_;
  std::function<void(bool)> busy_;
  QLabel* lines_[3];
  QProgressBar* bar_;
  QPushButton* ok_;
  QPushButton* cancel_;
  bool started_ = false;
  bool running_ = false;
  bool cancelled_ = false;
  bool ran_ = false;
  FoundationAnalysisOutcome outcome_;
};

}  // namespace zeb
