#pragma once

// Text read from an outside file as a message may quote it: a file of random
// bytes is named in a message without being copied into it.

#include <string>
#include <string_view>

namespace zeb {

// Whether s is text to show: well-formed UTF-8 without control characters.
bool IsPrintableText(std::string_view s);

// s as a message may quote it: printable text stays as it is, else every
// byte outside printable ASCII becomes "?"; past 40 characters it is cut and
// ends in "...".
std::string ReadableText(std::string_view s);

}  // namespace zeb
