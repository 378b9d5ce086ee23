#pragma once

// DXF reading and writing of drawing documents.
//
// Reading takes Release 12 files (as the frame and member drawing programs
// write them: padded or unpadded group codes, lower-case "polyline", DIMENSION
// entities with or without group 70, whole-number reals) and Release 2000
// files (as WriteDxf writes them). Writing gives Release 2000 with every
// table, block and entity of the document; extended properties go into the
// entity's extended data under the application "ZEB", and what DXF has no
// field for (fill switches, the drawing code's alignment codes, rectangles,
// dimension style settings) under "ZEB_CAD", so that a written document reads
// back the same.

#include <filesystem>
#include <string>

#include "cad/document.h"

namespace zeb {

// Application names registered in written files.
inline constexpr const char* kDxfAppProperties = "ZEB";
inline constexpr const char* kDxfAppDrawing = "ZEB_CAD";

struct DxfReadReport {
  int entities = 0;  // entities added to the drawing
  int skipped = 0;   // entities of kinds the document does not hold
};

// Replaces the document's content with the drawing of the text. False, with
// the document emptied, when the text is not a DXF drawing.
bool ParseDxf(const std::string& text, CadDocument& doc, DxfReadReport* report = nullptr);

// Reads a DXF file into the document. A file that cannot be read or is not a
// drawing is reported to the user and gives false.
bool ReadDxf(const std::filesystem::path& file, CadDocument& doc, DxfReadReport* report = nullptr);

// The document as DXF Release 2000 text (CR LF line ends).
std::string FormatDxf(const CadDocument& doc);

// Writes the document to a temporary file beside `file` and renames it over
// `file`, so that a failure never leaves half a drawing. A failure is
// reported to the user and gives false.
bool WriteDxf(const CadDocument& doc, const std::filesystem::path& file);

}  // namespace zeb
