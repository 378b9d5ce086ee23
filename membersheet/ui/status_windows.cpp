/*
 * Builds the two windows of the drawing program as frames that cannot be resized. The progress
 * window is driven from outside: each sink call changes a widget and then, apart from a plain
 * caption change, pumps pending events itself, because main never enters the application's event
 * loop. The message window instead blocks in exec(), whose own loop serves it until its button is
 * pressed. Both are centred on the primary screen from their current size, so the size has to be
 * settled before the move.
 */
#include "membersheet/ui/status_windows.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "membersheet/export_driver.h"

namespace zeb {

namespace {

// Without a primary screen the window stays where it is. In an available area of 1920 x 1040 at
// the origin the centre is (959, 519), so a 275 x 53 window moves to (822, 493).
void CentreOnScreen(QWidget* w) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
  }
}

// A fixed border with the window menu only: no minimise, maximise or help.
constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

TfmStatus::TfmStatus(QWidget* parent) : QDialog(parent, kFixedDialog) {
  setObjectName("fmStatus");
  setWindowTitle(QString::fromUtf8(kMemberSheetCaption));
  label_ = new QLabel(QString::fromUtf8(kMemberSheetProgressText), this);
  label_->setObjectName("Label1");
  pbRun_ = new QProgressBar(this);
  pbRun_->setObjectName("pbRun");
  pbRun_->setRange(0, 100);
  pbRun_->setTextVisible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(label_);
  layout->addWidget(pbRun_);
  // Taken after the layout is filled, since the size hint comes from it; a larger font can push
  // the window past the 275 x 53 minimum.
  setFixedSize(std::max(275, sizeHint().width()), std::max(53, sizeHint().height()));
}

void TfmStatus::Begin(const std::string& caption) {
  SetCaption(caption);
  pbRun_->setValue(0);
  CentreOnScreen(this);
  show();
  QCoreApplication::processEvents();
}

void TfmStatus::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void TfmStatus::SetLine(int line, const std::string& text) {
  // There is one label, so texts for other lines are dropped, though events still run.
  if (line == 1) label_->setText(QString::fromStdString(text));
  QCoreApplication::processEvents();
}

void TfmStatus::SetPosition(int percent) {
  // QProgressBar ignores a value outside its range, so without the clamp 250 would leave the old
  // position instead of a full bar.
  pbRun_->setValue(std::clamp(percent, 0, 100));
  QCoreApplication::processEvents();
}

void TfmStatus::Finish() {
  hide();
  QCoreApplication::processEvents();
}

TfmCDMessage::TfmCDMessage(QWidget* parent) : QDialog(parent, kFixedDialog) {
  setObjectName("fmCDMessage");
  setWindowTitle(QStringLiteral("Thông báo"));
  setModal(true);
  message_ = new QLabel(this);
  message_->setObjectName("_Message");
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  // Keeps characters such as < in a message or path literal; automatic detection could take them
  // for markup.
  message_->setTextFormat(Qt::PlainText);
  // With the width fixed, wrapped text can only grow downwards.
  message_->setFixedWidth(285);
  message_->setMinimumHeight(38);
  QFont bold = message_->font();
  bold.setBold(true);
  message_->setFont(bold);
  message_->setStyleSheet("color: navy;");
  btnOK_ = new QPushButton(QStringLiteral("&Đồng ý"), this);
  btnOK_->setObjectName("BtnOK");
  btnOK_->setDefault(true);
  btnOK_->setAutoDefault(true);
  btnOK_->setFixedSize(80, 25);
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 6);
  layout->setSpacing(4);
  layout->addWidget(message_, 1);
  layout->addWidget(btnOK_, 0, Qt::AlignHCenter);
  // Makes the dialog follow its size hint whenever the text changes.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfmCDMessage::setMessage(const QString& text) {
  message_->setText(text);
  // Must come before centring, which reads the new width and height.
  adjustSize();
  CentreOnScreen(this);
}

QString TfmCDMessage::message() const { return message_->text(); }

void TfmCDMessage::changeEvent(QEvent* event) {
  // ActivationChange arrives on losing activation too; the second test limits the beep to gaining
  // it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) QApplication::beep();
  QDialog::changeEvent(event);
}

void ShowMemberMessage(const std::string& text) {
  TfmCDMessage window;
  window.BtnOK()->setText(QStringLiteral("&Thoát"));
  window.setMessage(QString::fromStdString(text));
  window.exec();
}

}  // namespace zeb
