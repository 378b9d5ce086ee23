/*
 * Checks the texts, sizes and closing behaviour of the two windows on live widgets, all sharing
 * one application object created on first use. The progress window is driven directly through its
 * sink calls. The message window blocks in exec(), so those tests queue a zero timer first, and
 * its callback acts as the user from inside the modal loop.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/progress.h"
#include "membersheet/ui/status_windows.h"

namespace zeb {
namespace {

// QApplication keeps references to argc and argv for its whole life, hence the statics. Each test
// calls this first, as no widget may be built before the application exists.
QApplication& App() {
  static int argc = 1;
  static char name[] = "membersheet_ui_tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: the key events' input device must outlive it at exit.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

TEST(MemberSheetWindows, ProgressWindowShowsItsTextAndBar) {
  App();
  TfmStatus status;
  EXPECT_EQ(status.windowTitle(), QStringLiteral("Xuất ra bản vẽ thiết kế kỹ thuật"));
  EXPECT_EQ(status.label()->text(), QStringLiteral("Tạo tệp tin bản vẽ dưới dạng *.dxf"));
  EXPECT_GE(status.width(), 275);
  status.Begin("Xuất ra bản vẽ thiết kế kỹ thuật");
  EXPECT_TRUE(status.isVisible());
  status.SetPosition(250);  // values above 100 show as full
  EXPECT_EQ(status.pbRun()->value(), 100);
  status.Finish();
  EXPECT_FALSE(status.isVisible());
}

TEST(MemberSheetWindows, MessageWindowClosesOnEnterWithItsButton) {
  App();
  TfmCDMessage message;
  EXPECT_EQ(message.windowTitle(), QStringLiteral("Thông báo"));
  EXPECT_EQ(message.BtnOK()->text(), QStringLiteral("&Đồng ý"));
  EXPECT_TRUE(message.BtnOK()->isDefault());
  const QString text = QStringLiteral("Không mở được tệp tin /home/ks/du an/Nha 5 tang/v1.2/nha5tang.dam");
  message.setMessage(text);
  EXPECT_EQ(message.message(), text);
  // A long message wraps into a taller window instead of being cut.
  EXPECT_GE(message.messageLabel()->height(), message.messageLabel()->heightForWidth(285));
  bool closed = false;
  // Queued before exec(), which returns only once the window is closed; the callback fires inside
  // its loop.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (w == nullptr) w = &message;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the dialog, not the button, so acceptance shows that Enter reaches the
    // default button and its connection to accept().
    QApplication::sendEvent(w, &enter);
    closed = true;
  });
  EXPECT_EQ(message.exec(), QDialog::Accepted);
  EXPECT_TRUE(closed);
}

TEST(MemberSheetWindows, ShowMemberMessageUsesTheExitButton) {
  App();
  QString seenButton, seenText;
  QTimer::singleShot(0, [&] {
    // The window is a local of ShowMemberMessage, so the test can reach it only as the active
    // modal widget.
    auto* w = qobject_cast<TfmCDMessage*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    seenButton = w->BtnOK()->text();
    seenText = w->message();
    w->BtnOK()->click();
  });
  ShowMemberMessage("Thiếu thép");
  EXPECT_EQ(seenButton, QStringLiteral("&Thoát"));
  EXPECT_EQ(seenText, QStringLiteral("Thiếu thép"));
}

}  // namespace
}  // namespace zeb
