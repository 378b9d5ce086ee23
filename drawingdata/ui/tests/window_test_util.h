#pragma once

// Helpers of the member editor window tests: list and combo items, the
// member drawing program's stand-in run as the real one is, and an editor
// window over a fresh model.

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QProcess>
#include <QString>
#include <vector>

#include <memory>

#include "core/model.h"
#include "drawingdata/member_editor.h"
#include "import/tests/reader_test_util.h"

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

// Whether the drawing holds a text containing `text`.
inline bool ShowsText(const CadDocument& doc, const std::string& text) {
  for (const CadEntity& e : doc.Entities())
    if (e.kind == CadKind::Text && e.text.find(text) != std::string::npos) return true;
  return false;
}

// An editor window over a model made in a fresh folder (its working
// folder), sized as a user would have it.
template <class EditorWindowType, Model (*MakeModel)(const std::filesystem::path&)>
struct EditorWindow {
  readertest::TempFolder folder;
  Model model;
  std::unique_ptr<EditorWindowType> w;
  explicit EditorWindow(MemberSheetRunner run = {}) {
    model = MakeModel(folder.path());
    w = std::make_unique<EditorWindowType>(model, std::move(run));
    w->resize(1200, 620);
  }
};

}  // namespace zeb::windowtest
