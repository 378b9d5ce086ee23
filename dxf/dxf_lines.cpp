/*
 * Builds group-code text line by line: every public method of DxfLines that writes turns its value
 * into text and passes it to Line, which appends it with the line end and returns the object so
 * that calls chain.
 */
#include "dxf/dxf_lines.h"

#include "cad/dxf_text.h"
#include "core/text.h"

namespace zeb {

std::string DxfFixed(double x, int width, int decimals) {
  return PadLeft(FloatToField(decimals, x), static_cast<std::size_t>(width));
}

std::string DxfInt(long n, int width) { return PadLeft(std::to_string(n), static_cast<std::size_t>(width)); }

DxfLines& DxfLines::Line(std::string_view text) {
  out_.append(text);
  out_.append("\r\n");
  return *this;
}

DxfLines& DxfLines::C(int code) { return Line(DxfInt(code, 3)); }
DxfLines& DxfLines::P(int code) { return Line(std::to_string(code)); }
DxfLines& DxfLines::F(double x, int width, int decimals) { return Line(DxfFixed(x, width, decimals)); }
DxfLines& DxfLines::I(long n, int width) { return Line(DxfInt(n, width)); }
DxfLines& DxfLines::Text(std::string_view text) { return Line(text); }
// Only this method encodes; Text passes its bytes on unchanged.
DxfLines& DxfLines::Words(std::string_view utf8) { return Line(DxfEncodeText(std::string(utf8))); }

}  // namespace zeb
