/*
 * Converts text between the program's UTF-8 and the 8-bit form stored in DXF files, one function
 * for each direction. Encoding reads UTF-8 sequences into code points and spells them as escapes;
 * decoding turns escapes and code page bytes back into code points, which AppendUtf8 writes as
 * UTF-8. Malformed input is carried over in some form, not reported as an error.
 */
#include "cad/dxf_text.h"

#include <cstdio>

namespace zeb {

namespace {

void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half is Latin-1.
const unsigned short kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int HexVal(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string DxfEncodeText(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    unsigned cp = 0;
    int len = 0;
    // The lead byte gives the length and the top bits: C3 A9 starts with cp 3 and len 2, and the
    // loop makes (3 << 6) | 0x29 = 0xE9, written as \U+00E9.
    if ((c & 0xE0) == 0xC0) cp = c & 0x1F, len = 2;
    else if ((c & 0xF0) == 0xE0) cp = c & 0x0F, len = 3;
    else if ((c & 0xF8) == 0xF0) cp = c & 0x07, len = 4;
    // A stray continuation byte leaves len at 0 and a cut-off sequence runs past the end; both
    // fall back to one byte.
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char d = s[i + k];
      if ((d & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {  // not UTF-8: keep the byte as a Latin-1 character
      cp = c;
      len = 1;
    }
    i += len;
    // The escape has four hex digits, so characters past 0xFFFF are replaced by a question mark.
    if (cp > 0xFFFF) cp = '?';
    char buf[12];
    std::snprintf(buf, sizeof buf, "\\U+%04X", cp);
    out += buf;
  }
  return out;
}

std::string DxfDecodeText(const std::string& raw, bool utf8) {
  std::string out;
  out.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    const unsigned char c = raw[i];
    // Needs all seven characters of the escape; a shorter or malformed one is copied through as
    // plain text.
    if (c == '\\' && i + 6 < raw.size() + 0 && (raw[i + 1] == 'U' || raw[i + 1] == 'u') &&
        raw[i + 2] == '+') {
      int v = 0;
      bool ok = i + 7 <= raw.size();
      for (int k = 0; ok && k < 4; ++k) {
        const int h = HexVal(raw[i + 3 + k]);
        if (h < 0) ok = false;
        v = v * 16 + h;
      }
      if (ok) {
        AppendUtf8(out, static_cast<unsigned>(v));
        // With the loop's own ++i this steps over all seven characters.
        i += 6;
        continue;
      }
    }
    if (c < 0x80 || utf8) {
      out += static_cast<char>(c);
    } else if (c < 0xA0) {
      AppendUtf8(out, kCp1252High[c - 0x80]);
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

}  // namespace zeb
