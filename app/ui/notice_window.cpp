/*
 * Builds and runs the small modal window behind notices and yes-or-no questions. NoticeWindowSink
 * makes the window on the stack, runs it with exec and, for a question, turns the dialog result
 * into a bool, so the caller waits until the user has answered. The question flag given to the
 * constructor decides which buttons exist and which one is the default.
 */
#include "app/ui/notice_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zeb {

TfrmThongbao::TfrmThongbao(const QString& text, QWidget* parent, bool question) : QDialog(parent) {
  setObjectName("TfrmThongbao");
  setWindowTitle(QStringLiteral("Thông báo."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  Message_ = new QLabel(text, this);
  Message_->setObjectName("_Message");
  Message_->setAlignment(Qt::AlignCenter);
  Message_->setWordWrap(true);
  // Plain text keeps characters such as < and & in a path or message as they are, instead of
  // letting Qt read them as rich text.
  Message_->setTextFormat(Qt::PlainText);
  Message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Message_->setStyleSheet("color: navy;");
  // A long text (a long path, say) makes the window taller instead of being
  // cut off, so nothing of the message is lost.
  Message_->setMinimumSize(285, 38);
  Message_->setMaximumWidth(520);

  BtnOK_ = new QPushButton(question ? QStringLiteral("&Có") : QStringLiteral("&Nhận"), this);
  BtnOK_->setObjectName("BtnOK");
  BtnOK_->setFixedSize(80, 25);
  connect(BtnOK_, &QPushButton::clicked, this, &QDialog::accept);
  if (question) {
    // A question that is answered by a stray Enter must not destroy data:
    // the default answer is no.
    BtnNo_ = new QPushButton(QStringLiteral("&Không"), this);
    BtnNo_->setObjectName("BtnNo");
    BtnNo_->setFixedSize(80, 25);
    BtnNo_->setDefault(true);
    connect(BtnNo_, &QPushButton::clicked, this, &QDialog::reject);
  } else {
    BtnOK_->setDefault(true);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtnOK_);
  if (BtnNo_) buttons->addWidget(BtnNo_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 5, 6, 2);
  layout->addWidget(Message_, 1);
  layout->addLayout(buttons);
  // The window follows the layout's size hint, so it grows with the wrapped text and the user
  // cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TfrmThongbao::text() const { return Message_->text(); }

void NoticeWindowSink::Show(const std::string& text) {
  QWidget* owner = QApplication::activeWindow();
  TfrmThongbao window(QString::fromStdString(text), owner);
  window.exec();
}

bool NoticeWindowSink::Ask(const std::string& question) {
  QWidget* owner = QApplication::activeWindow();
  TfrmThongbao window(QString::fromStdString(question), owner, true);
  // Esc and the close box end exec with Rejected, so they count as no.
  return window.exec() == QDialog::Accepted;
}

}  // namespace zeb
