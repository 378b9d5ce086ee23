#pragma once

// The group-code lines of R12 text DXF as the drawing programs write them,
// fixed down to the blank: every code and every value on a line of its own,
// ended by CR LF, numbers with "." whatever the locale.
//
// The notation of the layouts:
//   C(n)    the group code n right-aligned in 3 columns ("  0", " 66")
//   P(n)    the group code n without padding ("10")
//   F(w, d) a real in fixed notation with d decimals, rounded half away from
//           zero, "-" in front when negative, padded on the left with blanks
//           to at least w characters; a longer text is written whole
//   I(w)    an integer right-aligned in w columns
//   text    written byte for byte as the caller gives it
//   words   a text the drawing shows (group 1): UTF-8 in, ASCII written as
//           it is and every other character as \U+XXXX, so the 8-bit file
//           reads right whatever its reader's code page

#include <string>
#include <string_view>

namespace zeb {

// F(w, d) and I(w) as text, without the line end.
std::string DxfFixed(double x, int width, int decimals);
std::string DxfInt(long n, int width);

// Appends the lines of one drawing to a text the caller owns, so that a
// program can keep a drawing in memory and write it out whole. Each call
// appends one line; calls chain:
//   DxfLines(out).C(0).Text("POINT").C(8).Text(layer).P(10).F(x, 5, 3);
class DxfLines {
 public:
  explicit DxfLines(std::string& out) : out_(out) {}

  DxfLines& C(int code);                             // code right-aligned in 3 columns
  DxfLines& P(int code);                             // code unpadded
  DxfLines& F(double x, int width, int decimals);    // F(w, d)
  DxfLines& I(long n, int width);                    // I(w)
  DxfLines& Text(std::string_view text);             // byte for byte
  DxfLines& Words(std::string_view utf8);            // a shown text, \U+XXXX beyond ASCII

 private:
  DxfLines& Line(std::string_view text);
  std::string& out_;
};

}  // namespace zeb
