/*
 * Routes notices and questions through one process-wide sink pointer, falling back to a shared
 * recorder while it is null. A scoped filter puts itself in that pointer and forwards to the sink
 * it displaced, so filters can nest.
 */
#include "core/notice.h"

#include <cstdlib>
#include <cstring>

namespace zeb {

namespace {
NoticeSink* g_sink = nullptr;
std::size_t g_told = 0;
}

NoticeRecorder& DefaultNoticeRecorder() {
  static NoticeRecorder recorder;
  return recorder;
}

void SetNoticeSink(NoticeSink* sink) { g_sink = sink; }

void ShowNotice(const std::string& text) {
  // Counted before the sink is chosen, so a repeat that ScopedDistinctNotices drops still counts:
  // the same text twice adds 2 here but is passed on once.
  ++g_told;
  if (g_sink != nullptr) {
    g_sink->Show(text);
  } else {
    DefaultNoticeRecorder().Show(text);
  }
}

std::size_t NoticesToldSoFar() { return g_told; }

void StreamNoticeSink::Show(const std::string& text) { out_ << text << std::endl; }

bool StreamNoticeSink::Ask(const std::string& question) {
  out_ << question << std::endl;
  return false;
}

bool RunsWithoutDisplay() {
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return v != nullptr && *v != '\0';
  };
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0)) return true;
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY");
}

ScopedDistinctNotices::ScopedDistinctNotices() : previous_(g_sink) { g_sink = this; }

// Restores the pointer saved at construction, so nested objects must end in reverse order of
// creation.
ScopedDistinctNotices::~ScopedDistinctNotices() { g_sink = previous_; }

void ScopedDistinctNotices::Show(const std::string& text) {
  for (const std::string& s : shown_)
    if (s == text) return;
  shown_.push_back(text);
  if (previous_ != nullptr) {
    previous_->Show(text);
  } else {
    DefaultNoticeRecorder().Show(text);
  }
}

bool ScopedDistinctNotices::Ask(const std::string& question) {
  return previous_ != nullptr ? previous_->Ask(question) : DefaultNoticeRecorder().Ask(question);
}

bool AskQuestion(const std::string& question) {
  return g_sink != nullptr ? g_sink->Ask(question) : DefaultNoticeRecorder().Ask(question);
}

}  // namespace zeb
