/*
 * Sends progress reports to the sink behind one unowned global pointer, or to a static recorder
 * while that is null.
 */
#include "core/progress.h"

#include <algorithm>

namespace zeb {

namespace {
ProgressSink* g_progress = nullptr;
}

void ProgressRecorder::Begin(const std::string& text) {
  // Only the current state is reset; history, captions and the counters accumulate across
  // operations.
  lines = {};
  position = 0;
  running = true;
  ++begun;
  SetCaption(text);
}

void ProgressRecorder::SetCaption(const std::string& text) {
  caption = text;
  captions.push_back(text);
}

void ProgressRecorder::SetLine(int line, const std::string& text) {
  if (line >= 1 && line <= 3) {
    lines[static_cast<std::size_t>(line)] = text;
    history.push_back(text);
  }
}

void ProgressRecorder::SetPosition(int percent) { position = std::clamp(percent, 0, 100); }

void ProgressRecorder::Finish() {
  running = false;
  ++finished;
}

ProgressRecorder& DefaultProgressRecorder() {
  static ProgressRecorder recorder;
  return recorder;
}

ProgressSink& Progress() {
  return g_progress != nullptr ? *g_progress : DefaultProgressRecorder();
}

// The sink is not owned: it must stay alive until another, or nullptr, is installed.
void SetProgressSink(ProgressSink* sink) { g_progress = sink; }

}  // namespace zeb
