#pragma once

// A record kept on the heap only once something is written to it. Most frame
// elements of a large model are never designed, yet each held its design
// results inline: two thirds of every element, written when the model is read
// and copied with it. Boxed holds a pointer instead; an empty box reads as a
// default record, and a copy is a copy of the record, as before.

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

  // Reading an empty box gives the default record; writing makes the record.
  const T& operator*() const { return value_ ? *value_ : Empty(); }
  T& operator*() { return Own(); }
  const T* operator->() const { return &**this; }
  T* operator->() { return &Own(); }
  operator const T&() const { return **this; }
  operator T&() { return Own(); }

  // Whether anything was ever written to it.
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
