#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace zeb::testing_support {

// What "%.2f" of 1.5 gave under the German locale before the program's
// number conventions were applied ("1,50" when that locale is installed).
QString NumberBeforeConventions();
bool GermanLocaleInstalled();

// A fresh empty folder under the system's temporary folder.
QString FreshFolder(const char* name);

// Runs `step` on the modal dialog of type T once it is shown; a test fails
// when none appears within about five seconds. The check polls from the
// event loop, so a command may handle events (progress) before its dialog
// opens.
template <typename T>
void WhenModalShown(std::function<void(T*)> step) {
  auto* timer = new QTimer;
  auto attempts = std::make_shared<int>(0);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, step, attempts] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!dialog && ++*attempts < 500) return;
    timer->stop();
    timer->deleteLater();
    if (dialog) {
      step(dialog);
    } else {
      ADD_FAILURE() << "no modal window appeared";
    }
  });
  timer->start();
}

}  // namespace zeb::testing_support
