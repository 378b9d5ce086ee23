#pragma once

// Arrays of tens or hundreds of megabytes (the global stiffness, the element
// matrices of a batch) on large pages where the system lends them. Without
// them the memory is ordinary memory; nothing else changes.

#include "core/large_pages.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace zeb {

template <class T>
struct LargeArrayAllocator {
  using value_type = T;
  LargeArrayAllocator() = default;
  template <class U>
  LargeArrayAllocator(const LargeArrayAllocator<U>&) {}

  static bool Large(size_t n) { return n * sizeof(T) >= 2 * kLargePage; }

  T* allocate(size_t n) {
    if (!Large(n)) return std::allocator<T>().allocate(n);
    const size_t bytes = (n * sizeof(T) + kLargePage - 1) / kLargePage * kLargePage;
    void* p = std::aligned_alloc(kLargePage, bytes);
    if (!p) throw std::bad_alloc();
    AdviseLargePages(p, bytes);
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t n) {
    if (!Large(n)) return std::allocator<T>().deallocate(p, n);
    std::free(p);
  }
  template <class U>
  bool operator==(const LargeArrayAllocator<U>&) const {
    return true;
  }
};

template <class T>
using LargeArray = std::vector<T, LargeArrayAllocator<T>>;

}  // namespace zeb
