#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zeb {
class Model;
class TfrmMain;
}

namespace zeb::testing_support {

// The joints of the small frame that the window tests draw.
struct SmallFrameJoints {
  std::uint32_t a0, b0, a3, b3, a6, b6, c3, d3;
};

// Adds to `m` a plane frame of two storeys (two columns 3 m high on each
// storey, beams 6 m long at 3 and 6 m) and a 6 x 5 m slab (shell 10) at the
// first floor: elements 1-5 are the columns a0-a3, b0-b3, a3-a6 and the beams
// a3-b3, a6-b6.
SmallFrameJoints AppendSmallFrameWithSlab(Model& m);

// What "%.2f" of 1.5 gave under the German locale before the program's
// number conventions were applied ("1,50" when that locale is installed).
QString NumberBeforeConventions();
bool GermanLocaleInstalled();

// A fresh empty folder under the system's temporary folder.
QString FreshFolder(const char* name);

// The user's next pick in the main window's model view: the figures at
// the document positions given, ended with Enter. `asked` tells whether a
// pick was started (the view's pop-up menu is off while the user picks).
void PickInView(TfrmMain& main, std::vector<int> positions, bool* asked);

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
