#pragma once

// Arrays of tens or hundreds of megabytes (a drawing of a large model, the
// global stiffness, the factor's values) are written for the first time in
// one sweep. In 4 KiB pages that costs a page fault per page, and on a
// virtual machine each fault is slow: 73 MB of zeros took 260 ms in 4 KiB
// pages and 11 ms in 2 MiB ones.

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zeb {

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// The allocator's bookkeeping before a block it maps on its own.
inline constexpr std::size_t kAllocationHeader = 32;

// Asks for large pages under the whole large pages inside [data, data +
// bytes); a large page that holds no more than the allocator's header before
// data counts as inside. Only a hint: where the system has none to lend
// nothing changes.
inline void AdviseLargePages(void* data, std::size_t bytes) {
  const auto at = reinterpret_cast<std::uintptr_t>(data);
  const auto from = (at - std::min<std::uintptr_t>(at, kAllocationHeader) + kLargePage - 1) & ~(kLargePage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kLargePage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

// Arrays from this size up are laid out in whole large pages.
inline constexpr std::size_t kLargePageArray = kLargePage / 2;

// The room, from `count` elements of `size` bytes up, that with the
// allocator's header fills whole large pages, for an array of at least
// kLargePageArray bytes: the system then maps it from a large-page boundary,
// so that none of it is left in small pages at either end. A smaller one:
// count.
inline std::size_t LargePageCapacity(std::size_t count, std::size_t size) {
  if (size == 0 || size > kLargePage / 8) return count;
  const std::size_t bytes = count * size + kAllocationHeader;
  if (bytes < kLargePageArray) return count;
  const std::size_t whole = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  return (whole - kAllocationHeader) / size;
}

// Gives a range its memory now, in one call, as writing it would (Linux
// 5.14; older systems refuse it and the pages come as they are written).
inline constexpr int kPopulateWrite = 23;
inline constexpr std::size_t kSmallPage = 4096;

// Gives the pages wholly inside [data, data + bytes), fresh room that is
// about to be written whole, their memory at once: on a virtual machine a
// page taken by a fault as it is first written costs ten times as much.
inline void PopulateRoom(void* data, std::size_t bytes) {
  const auto at = reinterpret_cast<std::uintptr_t>(data);
  const auto from = (at + kSmallPage - 1) & ~(kSmallPage - 1);
  const auto to = (at + bytes) & ~(kSmallPage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, kPopulateWrite);
}

// AdviseLargePages for an array of `capacity` elements of `size` bytes whose
// room came from LargePageCapacity and is about to be written whole: the
// bytes that complete its last large page belong to its allocation too. The
// room is given its memory at once: the allocator wrote its header at its
// start before the advice, so its first large page stays in small pages, each
// of which would otherwise be taken by a fault of its own.
inline void AdviseLargePageRoom(void* data, std::size_t capacity, std::size_t size) {
  AdviseLargePages(data, capacity * size + size + kAllocationHeader);
  PopulateRoom(data, capacity * size);
}

}  // namespace zeb
