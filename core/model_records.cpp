#include "core/model_records.h"

#include <atomic>

namespace zeb {
namespace {

// What a copy holds: the same sections, or its own once the original may
// have handed out a reference for writing.
std::shared_ptr<std::vector<KSection>> CopyOf(const std::shared_ptr<std::vector<KSection>>& data,
                                              bool handedOut) {
  return handedOut && data ? std::make_shared<std::vector<KSection>>(*data) : data;
}

}  // namespace

StationSections::StationSections(std::initializer_list<KSection> sections)
    : data_(std::make_shared<std::vector<KSection>>(sections)) {}

StationSections::StationSections(std::size_t count, const KSection& value)
    : data_(std::make_shared<std::vector<KSection>>(count, value)) {}

StationSections::StationSections(std::vector<KSection> sections)
    : data_(std::make_shared<std::vector<KSection>>(std::move(sections))) {}

StationSections::StationSections(const StationSections& other) : data_(CopyOf(other.data_, other.handedOut_)) {}

StationSections& StationSections::operator=(const StationSections& other) {
  if (this != &other) {
    data_ = CopyOf(other.data_, other.handedOut_);
    handedOut_ = false;
  }
  return *this;
}

StationSections& StationSections::operator=(std::initializer_list<KSection> sections) {
  data_ = std::make_shared<std::vector<KSection>>(sections);
  handedOut_ = false;
  return *this;
}

void StationSections::assign(std::size_t count, const KSection& value) {
  data_ = std::make_shared<std::vector<KSection>>(count, value);
  handedOut_ = false;
}

void StationSections::clear() {
  data_.reset();
  handedOut_ = false;
}

const std::vector<KSection>& StationSections::Read() const {
  static const std::vector<KSection> kNone;
  return data_ ? *data_ : kNone;
}

std::vector<KSection>& StationSections::Own() {
  if (!data_) {
    data_ = std::make_shared<std::vector<KSection>>();
  } else if (data_.use_count() > 1) {
    data_ = std::make_shared<std::vector<KSection>>(*data_);
  } else {
    // The last other holder may have just let go on another thread: its
    // reads come before the writes that follow here.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  handedOut_ = true;
  return *data_;
}

}  // namespace zeb
