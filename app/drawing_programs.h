#pragma once

// The main program's side of the drawing programs (`membersheet` for a
// beam or column drawing, `framesheet` for a frame): the one-line hand-over
// files it writes in the working folder, the drawing it reads back into the
// model view's document, and the model view's three answers about drawing
// file formats. DXF is the only drawing format here.

#include <filesystem>
#include <optional>
#include <string>

#include "cad/document.h"

namespace zeb {

inline constexpr const char* kMemberHandOverFile = "zeb.sys";
inline constexpr const char* kFrameHandOverFile = "qixin.sys";

// Writes the hand-over file `name` in `folder` whole, its one line `line`
// (CR LF). False with "Không mở được tệp tin <name>" when it cannot be
// written; a file there before stays as it was.
bool WriteHandOverFile(const std::filesystem::path& folder, const std::string& name, const std::string& line);

// The model view's open-file filter ("description|masks" pairs).
std::string OpenDrawingFilter();
// The model view's save-file filter.
std::string SaveDrawingFilter();
// The open test: true for an extension (with its ".") that names a DXF
// file, in any letter case.
bool IsValidOpenFormat(const std::string& extension);

// Readies a drawing read back from a drawing program for reading in the
// model view: the drawing styles at 1000, every text in "Romans", every
// dimension on layer "Dim" with style "DIM22" and colour 1.
void StyleLoadedDrawing(CadDocument& doc);

// When the file at `path` was last written, empty when there is none: taken
// before a drawing program runs, so that a drawing it did not write anew is
// not taken for its work.
std::optional<std::filesystem::file_time_type> LastWritten(const std::filesystem::path& path);

// Reads the drawing a program wrote at `dxf` into `doc` and styles it.
// A file that is missing, of another format or not a readable drawing
// leaves `doc` as it was and gives false with "Không mở được tệp tin " and
// the path; so does a file last written at `before` (the program left an
// older drawing as it was).
bool LoadDrawingBack(const std::filesystem::path& dxf, CadDocument& doc,
                     const std::optional<std::filesystem::file_time_type>& before = std::nullopt);

}  // namespace zeb
