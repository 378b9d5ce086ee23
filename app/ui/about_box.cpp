#include "app/ui/about_box.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/version_text.h"

namespace zeb {

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName("TfrmAbout");
  setWindowTitle(QStringLiteral("Thông tin về chương trình."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);

  auto* title = new QLabel(QStringLiteral("ZEB-Bổ sung TCVN vào SAP,STAAD,ETABS"), this);
  title->setObjectName("Title");
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(
      "QLabel { font: bold 15pt 'DejaVu Serif'; color: white; padding: 3px;"
      " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 silver, stop:1 aqua); }");

  credits_ = new QTextEdit(this);
  credits_->setObjectName("Credits");
  credits_->setReadOnly(true);
  // 405 pixels wide as the original, or wider when the program's font needs
  // it for the text's rule of 51 "=", so that no rule breaks across lines.
  const int rule = credits_->fontMetrics().horizontalAdvance(QString(51, '=')) +
                   2 * static_cast<int>(credits_->document()->documentMargin()) + 2 * credits_->frameWidth() + 4;
  credits_->setFixedSize(std::max(405, rule), 187);
  credits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  credits_->setStyleSheet("QTextEdit { background: rgb(56, 112, 168); color: white; }");

  auto* ok = new QPushButton(QStringLiteral("&Cảm ơn"), this);
  ok->setObjectName("BtnOK");
  ok->setDefault(true);
  ok->setMinimumSize(75, 25);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->addWidget(title);
  layout->addWidget(credits_);
  layout->addLayout(buttons);

  scroll_ = new QTimer(this);
  scroll_->setInterval(60);
  connect(scroll_, &QTimer::timeout, this, [this] {
    QScrollBar* bar = credits_->verticalScrollBar();
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + 1);
  });
}

void TfrmAbout::showEvent(QShowEvent* event) {
  credits_->clear();
  for (const std::string& line : AboutBoxLines()) credits_->append(QString::fromStdString(line));
  credits_->verticalScrollBar()->setValue(0);
  scroll_->start();
  QDialog::showEvent(event);
}

QString TfrmAbout::creditsText() const { return credits_->toPlainText(); }

}  // namespace zeb
