#pragma once

// One line of the text files the drawing programs read: fields right-aligned
// in their columns (printf's "%8s"), counted in characters, and CR LF at the
// end. The readers split a line at blanks, so a text as wide as its column or
// wider, which would touch the text before it, gets one blank in front;
// every other field keeps its exact columns.

#include <cstddef>
#include <string>
#include <string_view>

namespace zeb {

class FieldLine {
 public:
  explicit FieldLine(std::string_view start = {}) : text_(start) {}

  // `text` right-aligned in `width` characters, after one blank when it would
  // otherwise touch the text before it.
  FieldLine& Field(std::string_view text, std::size_t width);
  // `text` as it stands.
  FieldLine& Text(std::string_view text) {
    text_ += text;
    return *this;
  }
  // Appends the line and its CR LF to `out`.
  void EndInto(std::string& out) const {
    out += text_;
    out += "\r\n";
  }
  const std::string& Str() const { return text_; }

 private:
  std::string text_;
};

}  // namespace zeb
