/*
 * Pads a field and appends it to the line: "12", then "345" at width 3, gives "12 345".
 */
#include "drawingdata/field_line.h"

#include "core/text.h"

namespace zeb {

FieldLine& FieldLine::Field(std::string_view text, std::size_t width) {
  const std::string padded = PadLeft(text, width);
  if (!text_.empty() && text_.back() != ' ' && !padded.empty() && padded.front() != ' ') text_ += ' ';
  text_ += padded;
  return *this;
}

}  // namespace zeb
