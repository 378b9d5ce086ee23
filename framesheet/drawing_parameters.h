#pragma once

// The drawing parameters of the frame drawing program: the scales of the
// elevation and of the section sheet, the text height, and the layers, line
// types, text styles and dimension style that every drawing of a run lists in
// its tables. SetDxfTableDefaults gives the fixed defaults; ReadLayerSection
// takes the scales, the text height and the first five layers from the
// "LOP VE" section of the frame's parameter file over them. Tables are
// 1-based, entry 0 unused; their counts are the sizes less one.

#include <filesystem>
#include <string>
#include <vector>

namespace zeb {

// The width factor of the STANDARD style, which the plain texts write as
// their own.
inline constexpr double kPlainTextWidth = 0.75;

struct FrameDrawingParameters {
  int FrameScale = 0;        // the elevation is drawn at 1:FrameScale (L m -> L * 1000 / FrameScale)
  int SectionScale = 0;      // the section sheet at 1:SectionScale
  int SectionScaleCopy = 0;  // the same value; the section sheet reads both
  double TextHeight = 0;     // drawing units
  double BarCover = 0.05;    // m, bar line from the concrete face in the elevation

  // Layer 1 outlines and dimension block lines, 2 main bars, 3 texts and
  // DIMENSION entities, 4 dimension definition points, 5 section marks and
  // the title, 6 stirrups and ties.
  std::vector<std::string> LayerNames;
  std::vector<std::string> LayerLinetypes;
  std::vector<int> LayerColours;

  std::vector<std::string> LinetypeNames;
  std::vector<std::string> LinetypeDescriptions;

  std::vector<std::string> StyleNames;
  std::vector<std::string> StyleFonts;
  std::vector<std::string> StyleBigFonts;
  std::vector<int> StyleFlags;  // STYLE code 70
  std::vector<double> StyleWidths;

  std::vector<std::string> DimStyleNames;
  std::vector<double> DimScale;       // DIMSTYLE code 40
  std::vector<double> DimArrowSize;   // code 41; also the ticks of the dimension blocks
  std::vector<double> DimTextHeight;  // code 140; also the texts of the dimension blocks

  int LayerCount() const { return static_cast<int>(LayerNames.size()) - 1; }
  int LinetypeCount() const { return static_cast<int>(LinetypeNames.size()) - 1; }
  int StyleCount() const { return static_cast<int>(StyleNames.size()) - 1; }
  int DimStyleCount() const { return static_cast<int>(DimStyleNames.size()) - 1; }
};

// Sets every table and count to its default: layers "0" 7, "thep" 1,
// "text" 3, "DEFPOINTS" 7, "Gchan" 9, "ThepDai" 6, all CONTINUOUS; line types
// CONTINUOUS and HIDDEN; styles ROMANS 1.0, ROMANC 0.8, ROMAND 0.75,
// STANDARD 0.75, all in kDxfTextFont (flag 64 on ROMANS and STANDARD, the
// entries the table has always flagged); the dimension style "CTVASK"
// (scale 1.0, arrow 1.5, text 3.0). The scales and the text height are left
// as they are.
void SetDxfTableDefaults(FrameDrawingParameters& p);

// Reads the "LOP VE" section of `file` over the defaults: lines before the
// header (compared trimmed and upper-cased) are skipped; the next line holds
// three blank-separated words of which only the text after the first "="
// counts (scale of the elevation, of the section sheet, text height); the
// five lines after it "<layer name> <line type> <colour>" replace layers 1 to
// 5; layer 6 keeps its default.
//
// Returns false after a message, having changed nothing:
//   the file cannot be opened          "Không mở được tệp tin <file>"
//   no header, or it is the last line  "Không thấy phần số liệu lớp vẽ ."
//   the section ends early              "Tệp tin <file> kết thúc ở dòng <n>: thiếu số liệu."
//   a number that cannot be read        "Tệp tin <file>, dòng <n>: không đọc được số "<text>"."
//   a scale outside 1 .. 1000, a text   "Tệp tin <file>, dòng <n>: <name> <x> nằm ngoài khoảng <lo> .. <hi>."
//   height outside 0.5 .. 50, a colour
//   outside 1 .. 255
//   a layer or line type name that is   "Tệp tin <file>, dòng <n>: tên lớp "<text>" không đọc được."
//   not text
// (<text> as ReadableText shows it).
bool ReadLayerSection(FrameDrawingParameters& p, const std::filesystem::path& file);

}  // namespace zeb
