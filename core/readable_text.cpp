/*
 * Quotes outside text by testing it whole, masking it byte by byte if it fails, then shortening
 * it.
 */
#include "core/readable_text.h"

#include <algorithm>

#include "core/text.h"

namespace zeb {

bool IsPrintableText(std::string_view s) {
  return IsUtf8(s) && std::none_of(s.begin(), s.end(), [](char c) {
           // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and
           // count as controls.
           const auto u = static_cast<unsigned char>(c);
           return u < 0x20 || u == 0x7F;
         });
}

std::string ReadableText(std::string_view s) {
  constexpr std::size_t kLongest = 40;
  std::string out;
  if (IsPrintableText(s)) {
    out = std::string(s);
  } else {
    for (const char c : s) out += (c >= ' ' && c <= '~') ? c : '?';
  }
  if (CharCount(out) > kLongest) out = CharSlice(out, 0, kLongest) + "...";
  return out;
}

}  // namespace zeb
