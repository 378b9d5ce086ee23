#include "framesheet/ui/status_windows.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zeb {

namespace {

void CentreOnScreen(QWidget* w) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
  }
}

}  // namespace

TfmStatus::TfmStatus(QWidget* parent) : QDialog(parent) {
  setObjectName("fmStatus");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(415, 112);

  auto* panel = new QFrame(this);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  lbRun_ = new QLabel(panel);
  lbRun_->setObjectName("lbRun");
  lbRun_->setAlignment(Qt::AlignCenter);
  lbRun_->setFixedSize(409 - 12, 25);
  pbRun_ = new QProgressBar(panel);
  pbRun_->setObjectName("pbRun");
  pbRun_->setRange(0, 100);
  pbRun_->setValue(0);
  // The export cannot be stopped; the button is there as the window always
  // showed it.
  stop_ = new QPushButton(QStringLiteral("Dừng"), panel);
  stop_->setObjectName("btnStop");
  stop_->setFixedWidth(75);

  auto* inner = new QVBoxLayout(panel);
  inner->setContentsMargins(6, 6, 6, 6);
  inner->addWidget(lbRun_, 0, Qt::AlignHCenter);
  inner->addWidget(pbRun_);
  inner->addWidget(stop_, 0, Qt::AlignHCenter);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(3, 3, 3, 3);
  outer->addWidget(panel);
}

void TfmStatus::Pump() { QCoreApplication::processEvents(); }

void TfmStatus::Begin(const std::string&) {
  lbRun_->clear();
  pbRun_->setValue(0);
  CentreOnScreen(this);
  show();
  Pump();
}

void TfmStatus::SetLine(int line, const std::string& text) {
  if (line == 1) lbRun_->setText(QString::fromStdString(text));
  Pump();
}

void TfmStatus::SetPosition(int percent) {
  pbRun_->setValue(std::clamp(percent, 0, 100));
  Pump();
}

void TfmStatus::Finish() {
  hide();
  Pump();
}

QColor TfmCDMessage::PanelColour() { return QColor(255, 255, 200); }

TfmCDMessage::TfmCDMessage(QWidget* parent) : QDialog(parent) {
  setObjectName("fmCDMessage");
  // Only the rounded panel shows: no border, a clear background.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  setModal(true);

  message_ = new QLabel(this);
  message_->setObjectName("_Message");
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  message_->setFixedWidth(406);
  message_->setMinimumHeight(52);
  QFont font = message_->font();
  font.setPixelSize(12);
  message_->setFont(font);
  message_->setStyleSheet("color: navy;");
  auto* shadow = new QGraphicsDropShadowEffect(message_);
  shadow->setColor(Qt::white);
  shadow->setOffset(2, 2);
  shadow->setBlurRadius(0);
  message_->setGraphicsEffect(shadow);

  btnOK_ = new QPushButton(QStringLiteral("Nhận"), this);
  btnOK_->setObjectName("btnOK");
  btnOK_->setDefault(true);
  btnOK_->setFixedSize(75, 25);
  btnOK_->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid gray; border-radius: 8px; }"
                                       "QPushButton:focus { border: 1px solid navy; }")
                            .arg(PanelColour().name()));
  connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 10, 14, 10);
  layout->setSpacing(4);
  layout->addWidget(message_, 1);
  layout->addWidget(btnOK_, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfmCDMessage::setMessage(const QString& text) {
  message_->setText(text);
  btnOK_->setText(QStringLiteral("Nhận"));
  adjustSize();
  CentreOnScreen(this);
}

QString TfmCDMessage::message() const { return message_->text(); }

void TfmCDMessage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.setBrush(PanelColour());
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

void TfmCDMessage::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) QApplication::beep();
  QDialog::changeEvent(event);
}

void FrameMessageSink::Show(const std::string& text) {
  window_.setMessage(QString::fromStdString(text));
  window_.exec();
}

}  // namespace zeb
