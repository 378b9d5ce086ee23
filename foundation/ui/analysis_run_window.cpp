/*
 * Runs the foundation analysis from a dialog that is also the progress sink the run reports to.
 * Showing the window queues FormActivate, which does the run on the GUI thread and hands the
 * engine call to a worker thread; events are pumped at each report and during the engine call, so
 * the window repaints and takes clicks. Closing is governed by running_ and cancelled_: a request
 * during the run is only noted, and FormActivate closes the window once the run has returned.
 */
#include "foundation/ui/analysis_run_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zeb {

TfrmtkmongPTHH::TfrmtkmongPTHH(Model& model, bool withFrame, std::filesystem::path library, QWidget* parent)
    : QDialog(parent), model_(model), withFrame_(withFrame), library_(std::move(library)) {
  setObjectName("TfrmtkmongPTHH");
  setWindowTitle(QString::fromUtf8(kFoundationAnalysisCaption));
  setMinimumWidth(420);
  setStyleSheet("QLabel { color: navy; }");
  auto* layout = new QVBoxLayout(this);
  const char* names[3] = {"lblcv1", "lblcv2", "lblCV3"};
  const char* texts[3] = {"CV1", "Cv2", "Cv3"};
  for (int i = 0; i < 3; ++i) {
    lines_[i] = new QLabel(QString::fromLatin1(texts[i]), this);
    lines_[i]->setObjectName(names[i]);
    // Wrapping makes a label's height depend on the window's width, which SetLine allows for.
    lines_[i]->setWordWrap(true);
    layout->addWidget(lines_[i]);
  }
  bar_ = new QProgressBar(this);
  bar_->setObjectName("prbtiendo");
  bar_->setRange(0, 100);
  bar_->setValue(0);
  layout->addWidget(bar_);
  ok_ = new QPushButton(QStringLiteral("&Đồng ý"), this);
  ok_->setObjectName("BtnOK");
  cancel_ = new QPushButton(QStringLiteral("&Huỷ bỏ"), this);
  cancel_->setObjectName("BtnCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &TfrmtkmongPTHH::BtnCancelClick);
}

void TfrmtkmongPTHH::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Once per showing: a message window closing during the run shows this
  // window again, which must not start a second run.
  if (!started_) {
    started_ = true;
    // Queued rather than called, so that the show event finishes first; a direct call would hold
    // it up for the whole run.
    QTimer::singleShot(0, this, &TfrmtkmongPTHH::FormActivate);
  }
}

void TfrmtkmongPTHH::FormActivate() {
  running_ = true;
  if (busy_) busy_(true);
  // The run reports here; the program's progress window gets its place back.
  ProgressSink* previous = &Progress();
  SetProgressSink(this);
  outcome_ = RunFoundationAnalysis(model_, withFrame_,
                                   [this](const std::filesystem::path& model) { return CallEngineOffThread(model); });
  SetProgressSink(previous);
  running_ = false;
  ran_ = true;
  if (busy_) busy_(false);
  // Without a cancel the window stays open with the result until the user closes it.
  if (cancelled_) QDialog::reject();
}

// Looks blocking to the run, yet the local event loop keeps the window alive meanwhile. The worker
// writes into call by reference, so this frame must not be left before the thread has ended.
EngineCall TfrmtkmongPTHH::CallEngineOffThread(const std::filesystem::path& model) {
  EngineCall call;
  const std::filesystem::path library = library_;
  QEventLoop loop;
  QThread* worker = QThread::create([&call, library, model] { call = CallEngineLibrary(library, model); });
  // The signal comes from the worker thread and the loop lives in this one, so quit is queued; an
  // engine that returns before exec starts still ends the loop.
  connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
  worker->start();
  loop.exec();
  // finished is emitted just before the thread really ends, and deleting a QThread that still runs
  // is fatal.
  worker->wait();
  delete worker;
  return call;
}

void TfrmtkmongPTHH::BtnCancelClick() {
  if (running_) {
    cancelled_ = true;
    return;
  }
  // Qualified on purpose: a plain reject() would reach the override below, which calls back here
  // without end.
  QDialog::reject();
}

void TfrmtkmongPTHH::reject() {
  // Escape and the window's close button while the run works: close once it
  // has ended, as Cancel does.
  BtnCancelClick();
}

void TfrmtkmongPTHH::closeEvent(QCloseEvent* event) {
  if (running_) {
    cancelled_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Handles waiting events for at most about 50 ms, so that a flood of them cannot stall the run.
void TfrmtkmongPTHH::pump() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

void TfrmtkmongPTHH::Begin(const std::string& caption) {
  ok_->hide();
  cancel_->show();
  setWindowTitle(QString::fromStdString(caption));
  pump();
}

void TfrmtkmongPTHH::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
  pump();
}

// A line number outside 1..3 changes no text, but the window is still fitted and pumped.
void TfrmtkmongPTHH::SetLine(int line, const std::string& text) {
  if (line >= 1 && line <= 3) lines_[line - 1]->setText(QString::fromStdString(text));
  // A long line wraps: the window grows to show every line whole.
  QLayout* lines = layout();
  // Recomputes the layout now, so the height asked for next includes the new text.
  lines->activate();
  const int need = lines->hasHeightForWidth() ? lines->totalHeightForWidth(width()) : lines->totalSizeHint().height();
  // Only ever grows, so the window does not jump as long and short lines alternate.
  if (need > height()) resize(width(), need);
  pump();
}

void TfrmtkmongPTHH::SetPosition(int percent) {
  bar_->setValue(std::clamp(percent, 0, 100));
  pump();
}

// Swaps the buttons back from Begin: Cancel serves during the run, OK after it.
void TfrmtkmongPTHH::Finish() {
  ok_->show();
  cancel_->hide();
  pump();
}

}  // namespace zeb
