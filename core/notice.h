#pragma once

// Notices and questions to the user: the sink the program installs for its message window, a recorder
// headless and in tests.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace zeb {

// Where notices go. The main program installs its message window; headless
// runs and tests keep the default recorder, so the exact texts can be checked.
class NoticeSink {
 public:
  virtual ~NoticeSink() = default;
  // Shows the text unchanged and returns once the user has read it.
  virtual void Show(const std::string& text) = 0;
  // Puts a question the user answers with yes or no; true for yes. A sink
  // that cannot ask answers no, so nobody's data changes on a question that
  // was never seen.
  virtual bool Ask(const std::string& question) {
    (void)question;
    return false;
  }
};

// Keeps every notice shown and every question asked, in order, and gives
// every question the same answer.
class NoticeRecorder : public NoticeSink {
 public:
  void Show(const std::string& text) override { notices.push_back(text); }
  bool Ask(const std::string& question) override {
    questions.push_back(question);
    return answer;
  }
  std::vector<std::string> notices;
  std::vector<std::string> questions;
  bool answer = false;
};

// The face of a program run without a display: every notice goes to a stream
// (standard error), a line each, and every question is answered no, so a
// batch run is never held by a window.
class StreamNoticeSink : public NoticeSink {
 public:
  explicit StreamNoticeSink(std::ostream& out) : out_(out) {}
  void Show(const std::string& text) override;
  bool Ask(const std::string& question) override;

 private:
  std::ostream& out_;
};

// True when a drawing program must run as a console program: no DISPLAY nor
// WAYLAND_DISPLAY, or Qt told to draw nowhere (QT_QPA_PLATFORM offscreen or
// minimal), so nobody could press a message window's button. Its messages
// then go to standard error through StreamNoticeSink.
bool RunsWithoutDisplay();

// The one way the program tells the user something: a missing file, a bad
// value, a step that cannot run. The caller decides afterwards whether its
// command goes on.
void ShowNotice(const std::string& text);

// How many notices the program has told since it started: a step that must
// know whether anything was told while it ran compares the count before and
// after.
std::size_t NoticesToldSoFar();

// The one way the program asks before a step the user may not want (one that
// throws entries away, say): true when the user answers yes.
bool AskQuestion(const std::string& question);

// Installs the sink that ShowNotice uses; nullptr goes back to the recorder.
void SetNoticeSink(NoticeSink* sink);

// The recorder used when no other sink is installed.
NoticeRecorder& DefaultNoticeRecorder();

// Passes each distinct notice on to the sink installed before it, once,
// for the lifetime of the object: a routine called for every node of a
// mesh tells its fault once, not once a node. Questions pass through.
class ScopedDistinctNotices : public NoticeSink {
 public:
  ScopedDistinctNotices();
  ~ScopedDistinctNotices() override;
  ScopedDistinctNotices(const ScopedDistinctNotices&) = delete;
  ScopedDistinctNotices& operator=(const ScopedDistinctNotices&) = delete;
  void Show(const std::string& text) override;
  bool Ask(const std::string& question) override;

 private:
  NoticeSink* previous_;
  std::vector<std::string> shown_;
};

// Installs a fresh recorder for the lifetime of the object (tests).
class ScopedNoticeRecorder : public NoticeRecorder {
 public:
  ScopedNoticeRecorder() { SetNoticeSink(this); }
  ~ScopedNoticeRecorder() override { SetNoticeSink(nullptr); }
  ScopedNoticeRecorder(const ScopedNoticeRecorder&) = delete;
  ScopedNoticeRecorder& operator=(const ScopedNoticeRecorder&) = delete;
};

}  // namespace zeb
