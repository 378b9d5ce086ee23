#pragma once

// The stations' distances along a frame element, [1..n] with entry 0 unused.
// A large model has tens of thousands of elements of a dozen stations or
// fewer: their distances are kept inside the element, and only a longer
// list takes a block of its own, so that reading a model does not make a
// small block per element. Reads and writes as a vector of float, and
// converts to and from one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace zeb {

class PositionList {
 public:
  using value_type = float;
  using size_type = std::size_t;
  using reference = float&;
  using const_reference = const float&;
  using iterator = float*;
  using const_iterator = const float*;

  // The entries kept inside: stations 1..11 and the unused entry 0.
  static constexpr std::size_t kInside = 12;

  PositionList() = default;
  PositionList(std::initializer_list<float> values) { assign(values.begin(), values.end()); }
  PositionList(const std::vector<float>& values) { assign(values.begin(), values.end()); }
  PositionList(const PositionList& other) { assign(other.begin(), other.end()); }
  PositionList(PositionList&& other) noexcept { TakeFrom(other); }
  PositionList& operator=(const PositionList& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  PositionList& operator=(PositionList&& other) noexcept {
    if (this != &other) TakeFrom(other);
    return *this;
  }
  PositionList& operator=(std::initializer_list<float> values) {
    assign(values.begin(), values.end());
    return *this;
  }
  PositionList& operator=(const std::vector<float>& values) {
    assign(values.begin(), values.end());
    return *this;
  }
  operator std::vector<float>() const { return std::vector<float>(begin(), end()); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  float* data() { return size_ > kInside ? outside_.data() : inside_; }
  const float* data() const { return size_ > kInside ? outside_.data() : inside_; }
  float& operator[](std::size_t k) { return data()[k]; }
  const float& operator[](std::size_t k) const { return data()[k]; }
  float& front() { return data()[0]; }
  const float& front() const { return data()[0]; }
  float& back() { return data()[size_ - 1]; }
  const float& back() const { return data()[size_ - 1]; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  void clear() { Resize(0, 0.0f); }
  void resize(std::size_t count, float value = 0.0f) { Resize(count, value); }
  void assign(std::size_t count, float value) {
    Resize(0, 0.0f);
    Resize(count, value);
  }
  template <class It>
  void assign(It first, It last) {
    const std::vector<float> values(first, last);
    Resize(0, 0.0f);
    Resize(values.size(), 0.0f);
    std::copy(values.begin(), values.end(), data());
  }
  void push_back(float value) { Resize(size_ + 1, value); }
  template <class It>
  iterator insert(const_iterator at, It first, It last) {
    const std::size_t offset = static_cast<std::size_t>(at - begin());
    std::vector<float> all(cbegin(), at);
    all.insert(all.end(), first, last);
    all.insert(all.end(), at, cend());
    assign(all.begin(), all.end());
    return begin() + offset;
  }

  friend bool operator==(const PositionList& a, const PositionList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const PositionList& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // Entries live inside up to kInside of them, in `outside_` beyond.
  void Resize(std::size_t count, float value) {
    if (count > kInside) {
      if (size_ <= kInside) outside_.assign(inside_, inside_ + size_);
      outside_.resize(count, value);
    } else {
      if (size_ > kInside) {
        std::copy(outside_.begin(), outside_.begin() + static_cast<std::ptrdiff_t>(count), inside_);
        outside_ = {};
      } else if (count > size_) {
        std::fill(inside_ + size_, inside_ + count, value);
      }
    }
    size_ = static_cast<std::uint32_t>(count);
  }
  void TakeFrom(PositionList& other) {
    size_ = other.size_;
    std::copy(other.inside_, other.inside_ + kInside, inside_);
    outside_ = std::move(other.outside_);
    other.outside_ = {};
    other.size_ = 0;
  }

  float inside_[kInside] = {};
  std::uint32_t size_ = 0;
  std::vector<float> outside_;
};

}  // namespace zeb
