#pragma once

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
};

// Keeps every notice shown, in order.
class NoticeRecorder : public NoticeSink {
 public:
  void Show(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// The one way the program tells the user something: a missing file, a bad
// value, a step that cannot run. The caller decides afterwards whether its
// command goes on.
void ShowNotice(const std::string& text);

// Installs the sink that ShowNotice uses; nullptr goes back to the recorder.
void SetNoticeSink(NoticeSink* sink);

// The recorder used when no other sink is installed.
NoticeRecorder& DefaultNoticeRecorder();

// Installs a fresh recorder for the lifetime of the object (tests).
class ScopedNoticeRecorder : public NoticeRecorder {
 public:
  ScopedNoticeRecorder() { SetNoticeSink(this); }
  ~ScopedNoticeRecorder() override { SetNoticeSink(nullptr); }
  ScopedNoticeRecorder(const ScopedNoticeRecorder&) = delete;
  ScopedNoticeRecorder& operator=(const ScopedNoticeRecorder&) = delete;
};

}  // namespace zeb
