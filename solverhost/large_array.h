#pragma once

// Arrays of tens or hundreds of megabytes (the global stiffness, the element
// matrices of a batch) on huge pages where the system lends them. Touching
// fresh memory costs a page fault every 4 KiB, and on a virtual machine each
// fault is slow: 73 MB of zeros took 260 ms in 4 KiB pages and 11 ms in 2 MiB
// ones. Without huge pages the memory is ordinary memory; nothing else
// changes.

#include <sys/mman.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace zeb {

template <class T>
struct LargeArrayAllocator {
  using value_type = T;
  static constexpr size_t kHugePage = size_t{2} << 20;

  LargeArrayAllocator() = default;
  template <class U>
  LargeArrayAllocator(const LargeArrayAllocator<U>&) {}

  static bool Large(size_t n) { return n * sizeof(T) >= 2 * kHugePage; }

  T* allocate(size_t n) {
    if (!Large(n)) return std::allocator<T>().allocate(n);
    const size_t bytes = (n * sizeof(T) + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, bytes);
    if (!p) throw std::bad_alloc();
    madvise(p, bytes, MADV_HUGEPAGE);  // a hint: refused, the pages stay small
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
