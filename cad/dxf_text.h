#pragma once

// Text values in DXF files: our texts are UTF-8; files of Release 2000 and
// earlier hold 8-bit text with characters outside ASCII written as \U+XXXX.

#include <string>

namespace zeb {

// UTF-8 to DXF: ASCII stays, other characters become \U+XXXX.
std::string DxfEncodeText(const std::string& utf8);

// DXF to UTF-8: \U+XXXX becomes its character; other bytes above 127 are
// kept as they are in a UTF-8 file (utf8, Release 2007 on), else
// taken as Windows-1252 (the code page of the drawing programs' files).
std::string DxfDecodeText(const std::string& raw, bool utf8 = false);

}  // namespace zeb
