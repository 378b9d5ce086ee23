/*
 * Passes work to the drawing programs through a one-line file and takes their DXF drawing back
 * into the view's document. LastWritten is called before the program runs, and its result goes to
 * LoadDrawingBack, which compares it with the file's time afterwards, then reads, parses and
 * styles the drawing before replacing the document.
 */
#include "app/drawing_programs.h"

#include <cctype>

#include "cad/draw.h"
#include "cad/dxf.h"
#include "core/files.h"
#include "core/notice.h"

namespace zeb {

bool WriteHandOverFile(const std::filesystem::path& folder, const std::string& name, const std::string& line) {
  if (WriteFileReplacing(folder / name, line + "\r\n")) return true;
  ShowNotice("Không mở được tệp tin " + name);
  return false;
}

std::string OpenDrawingFilter() { return "Bản vẽ DXF (*.dxf)|*.dxf"; }

std::string SaveDrawingFilter() { return "DXF 2000 (*.dxf)|*.dxf"; }

bool IsValidOpenFormat(const std::string& extension) {
  if (extension.size() != 4 || extension[0] != '.') return false;
  std::string lower;
  // std::tolower is undefined for negative values other than EOF, hence the cast through unsigned
  // char.
  for (char c : extension.substr(1)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "dxf";
}

void StyleLoadedDrawing(CadDocument& doc) {
  SetupDrawingStyles(doc, 1000);
  for (CadEntity& e : doc.Entities()) {
    if (e.kind == CadKind::Text) {
      e.style = "Romans";
    } else if (e.kind == CadKind::Dimension) {
      e.layer = "Dim";
      e.dimStyle = "DIM22";
      e.color = 1;
    }
  }
}

std::optional<std::filesystem::file_time_type> LastWritten(const std::filesystem::path& path) {
  // The error_code overload reports a missing file through error instead of throwing.
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return time;
}

bool LoadDrawingBack(const std::filesystem::path& dxf, CadDocument& doc,
                     const std::optional<std::filesystem::file_time_type>& before) {
  // Read into a document of its own first: a program that wrote nothing or
  // half a file must not take the drawing the user sees.
  CadDocument loaded;
  std::string text;
  // Without a time in before the check is off. A file deleted since then compares unequal and is
  // caught by the read below.
  const bool stale = before && LastWritten(dxf) == before;
  if (stale || !IsValidOpenFormat(dxf.extension().string()) || !ReadFileText(dxf, text) ||
      !ParseDxf(text, loaded)) {
    ShowNotice("Không mở được tệp tin " + dxf.string());
    return false;
  }
  StyleLoadedDrawing(loaded);
  doc = std::move(loaded);
  return true;
}

}  // namespace zeb
