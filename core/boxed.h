#pragma once

// A record kept on the heap, made when it is first reached through a
// non-const path. Most frame elements of a large model are never designed:
// their design results cost a pointer instead of two thirds of the element,
// which is written when the model is read and moved with it. An empty box
// read through a const path gives a default record without making one; a
// copy is a copy of the record.

#include <memory>
#include <utility>

namespace zeb {

template <class T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(const Boxed& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
  Boxed& operator=(const Boxed& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
    return *this;
  }
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(Boxed&&) noexcept = default;

  // Through a const path an empty box reads as the default record; any
  // non-const access makes the record.
  const T& operator*() const { return value_ ? *value_ : Empty(); }
  T& operator*() { return Own(); }
  const T* operator->() const { return &**this; }
  T* operator->() { return &Own(); }
  operator const T&() const { return **this; }
  operator T&() { return Own(); }

  // Whether the record was made.
  bool Written() const { return value_ != nullptr; }

 private:
  static const T& Empty() {
    static const T empty{};
    return empty;
  }
  T& Own() {
    if (!value_) value_ = std::make_unique<T>();
    return *value_;
  }

  std::unique_ptr<T> value_;
};

}  // namespace zeb
