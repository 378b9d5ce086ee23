#pragma once

// Arrays of tens or hundreds of megabytes (a drawing of a large model, the
// global stiffness, the factor's values) are written for the first time in
// one sweep. In 4 KiB pages that costs a page fault per page, and on a
// virtual machine each fault is slow: 73 MB of zeros took 260 ms in 4 KiB
// pages and 11 ms in 2 MiB ones.

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace zeb {

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Asks for large pages under the whole large pages inside [data, data +
// bytes). Only a hint: where the system has none to lend nothing changes.
inline void AdviseLargePages(void* data, std::size_t bytes) {
  const auto from = (reinterpret_cast<std::uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kLargePage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace zeb
