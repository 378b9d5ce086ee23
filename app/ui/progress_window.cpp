/*
 * Shows the progress of a long operation that runs on the same thread as the window. The operation
 * calls Begin, then the setters as it advances, and Finish at the end; these calls change the
 * widgets and then pump the event loop, since nothing else would repaint them meanwhile. Between
 * Begin and Finish running_ is true, and the busy handler is told of both changes.
 */
#include "app/ui/progress_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zeb {

Tfrmtiendo::Tfrmtiendo(QWidget* parent) : QDialog(parent) {
  setObjectName("Tfrmtiendo");
  setWindowTitle(QStringLiteral("Analyzing progress."));
  setModal(false);
  setMinimumSize(383, 97);
  setStyleSheet("QLabel { color: navy; }");

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 4, 6, 2);
  layout->setSpacing(2);
  const char* names[3] = {"lblcv1", "lblcv2", "lblCV3"};
  for (int i = 0; i < 3; ++i) {
    lines_[i] = new QLabel(this);
    lines_[i]->setObjectName(names[i]);
    layout->addWidget(lines_[i]);
  }
  prbtiendo_ = new QProgressBar(this);
  prbtiendo_->setObjectName("prbtiendo");
  prbtiendo_->setRange(0, 100);
  prbtiendo_->setTextVisible(false);
  layout->addWidget(prbtiendo_);

  BtnOK_ = new QPushButton(QStringLiteral("Đồ&ng ý"), this);
  BtnOK_->setObjectName("BtnOK");
  BtnCancel_ = new QPushButton(QStringLiteral("&Huỷ bỏ"), this);
  BtnCancel_->setObjectName("BtnCancel");
  for (QPushButton* button : {BtnOK_, BtnCancel_}) {
    button->setFixedSize(80, 25);
    // Hiding is all that either button does; the next Begin shows the window again.
    connect(button, &QPushButton::clicked, this, &QWidget::hide);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtnOK_);
  buttons->addWidget(BtnCancel_);
  buttons->addStretch();
  layout->addLayout(buttons);
  // An explicit hide lasts when the dialog itself is shown, so the button stays away until Finish.
  BtnOK_->hide();
}

void Tfrmtiendo::showEvent(QShowEvent* event) {
  for (QLabel* label : lines_) label->clear();
  QDialog::showEvent(event);
}

// Handles pending events for about 50 ms at most. Event handlers can therefore run inside the
// calls that pump, so a caller must have its own state in order before each of them.
void Tfrmtiendo::pump() { QCoreApplication::processEvents(QEventLoop::AllEvents, 50); }

void Tfrmtiendo::Begin(const std::string& caption) {
  // A second Begin without a Finish does not call the handler again. The handler runs before the
  // first pump, so it has taken effect before a waiting click is processed.
  if (!running_) {
    running_ = true;
    if (busy_) busy_(true);
  }
  BtnOK_->hide();
  BtnCancel_->show();
  prbtiendo_->setValue(0);
  for (QLabel* label : lines_) label->clear();
  setWindowTitle(QString::fromStdString(caption));
  show();
  raise();
  pump();
}

void Tfrmtiendo::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
  pump();
}

void Tfrmtiendo::SetLine(int line, const std::string& text) {
  if (line < 1 || line > 3) return;
  lines_[line - 1]->setText(QString::fromStdString(text));
  pump();
}

void Tfrmtiendo::SetPosition(int percent) {
  prbtiendo_->setValue(std::clamp(percent, 0, 100));
  pump();
}

void Tfrmtiendo::Finish() {
  BtnCancel_->hide();
  BtnOK_->show();
  pump();
  hide();
  // A Finish without a Begin leaves the handler alone. running_ is cleared first, so a handler
  // that asks running() already gets false.
  if (running_) {
    running_ = false;
    if (busy_) busy_(false);
  }
}

QString Tfrmtiendo::line(int line) const {
  return line >= 1 && line <= 3 ? lines_[line - 1]->text() : QString();
}

int Tfrmtiendo::position() const { return prbtiendo_->value(); }

}  // namespace zeb
