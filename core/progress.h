#pragma once

// Progress of long operations: the sink the program installs for its progress window, a recorder headless and
// in tests.

#include <array>
#include <string>
#include <vector>

namespace zeb {

// What a long operation reports while it runs: a caption, three lines of text
// and a bar from 0 to 100. The main program installs its progress window,
// which also lets pending window events be handled at every update; headless
// runs keep a recorder. Nothing here can stop an operation: it always runs to
// its end.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // Shows the window with its three lines emptied, in the running state.
  virtual void Begin(const std::string& caption) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // line is 1, 2 or 3.
  virtual void SetLine(int line, const std::string& text) = 0;
  // percent is clamped to 0..100.
  virtual void SetPosition(int percent) = 0;
  // Shows the finished state (the OK button) and hides the window.
  virtual void Finish() = 0;
};

// Keeps what the operation reported, for tests.
class ProgressRecorder : public ProgressSink {
 public:
  void Begin(const std::string& caption) override;
  void SetCaption(const std::string& caption) override;
  void SetLine(int line, const std::string& text) override;
  void SetPosition(int percent) override;
  void Finish() override;

  std::string caption;
  std::array<std::string, 4> lines;  // entries 1..3
  int position = 0;
  bool running = false;
  int begun = 0;
  int finished = 0;
  std::vector<std::string> history;  // every line text set, in order
  std::vector<std::string> captions;  // every caption set, in order
};

// The sink that long operations report to.
ProgressSink& Progress();

// Installs the sink; nullptr goes back to the default recorder.
void SetProgressSink(ProgressSink* sink);

ProgressRecorder& DefaultProgressRecorder();

// Installs a fresh recorder for the lifetime of the object (tests).
class ScopedProgressRecorder : public ProgressRecorder {
 public:
  ScopedProgressRecorder() { SetProgressSink(this); }
  ~ScopedProgressRecorder() override { SetProgressSink(nullptr); }
  ScopedProgressRecorder(const ScopedProgressRecorder&) = delete;
  ScopedProgressRecorder& operator=(const ScopedProgressRecorder&) = delete;
};

}  // namespace zeb
