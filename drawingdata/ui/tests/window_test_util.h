#pragma once

// Helpers of the member editor window tests: list and combo items, and the
// member drawing program's stand-in run as the real one is.

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QProcess>
#include <QString>
#include <vector>

#include "drawingdata/member_editor.h"

namespace zeb::windowtest {

inline QString Q(const char* s) { return QString::fromUtf8(s); }

inline std::vector<QString> Items(const QListWidget* list) {
  std::vector<QString> items;
  for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text());
  return items;
}

inline std::vector<QString> Items(const QComboBox* box) {
  std::vector<QString> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i));
  return items;
}

// Runs the stand-in beside the test binary as the real program is run.
inline MemberSheetRunner StandIn(const char* program, QStringList arguments = {}) {
  return [program, arguments](const std::filesystem::path& work) {
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(work.string()));
    p.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    MemberSheetOutcome run;
    if (!p.waitForStarted() || !p.waitForFinished()) return run;
    run.started = p.exitStatus() == QProcess::NormalExit;
    run.exitCode = p.exitCode();
    return run;
  };
}

}  // namespace zeb::windowtest
