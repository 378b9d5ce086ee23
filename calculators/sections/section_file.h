#pragma once

// The section file (.ZEB) of the single-section calculators: four lines of
// key=value items holding what the user typed into one calculator form, so
// that it can be opened again, in the same form or in another one.
//
//   line 1  the member name, whole
//   line 2  TD= (section), L=, LK= (length and end restraint), ABV= (covers),
//           Fa= (given steel areas, check problem only; always for kind 5)
//   line 3  BT= (concrete), HSDKLV= (factors), CT=, CD= (bar groups,
//           stirrups), KDT= (column layout), MUY= (minimum ratio, per cent)
//   line 4  NLTT=, NLDH=, NLNMP=, TACDONG=, QD=, PT= (forces and loads)
//
// UTF-8 with CR LF line ends; numbers are the single values widened to
// double and written with 15 significant digits (0.22 as 0.219999998807907).

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/calculator_record.h"

namespace zeb {

// Which form saves: it decides the length, cover, steel and force parts.
enum SectionFileKind : std::uint8_t {
  kSectionRectBeam = 1,
  kSectionTeeBeam = 2,
  kSectionIBeam = 3,
  kSectionBoxBeam = 4,
  kSectionDeflection = 5,
  kSectionCrackWidth = 6,
  kSectionRectColumn = 7,
  kSectionRoundColumn = 8,
  kSectionBiaxialColumn = 9,
  kSectionTensionColumn = 10,
};

inline constexpr char kSectionFileFilter[] = "Tệp tin SL ZEB (*.ZEB)|*.ZEB| Tất cả tệp tin (*.*) |*.*";

// The four lines the writer puts in the file for `kind` (without line ends).
std::string SectionFileText(SectionFileKind kind, const CalculatorRecord& state);

// Writes the file through a temporary file renamed over it, so a failed
// save leaves the old file (or none) and never half a file. False on failure.
bool WriteSectionFile(SectionFileKind kind, const std::filesystem::path& fileName, const CalculatorRecord& state);

// Reads the file into `state`; fields that no key names keep their values,
// and the covers (ABV=) are never applied: the forms keep the covers on
// screen. False, with `state` unchanged, when the file cannot be opened or
// its section list (TD=) is shorter than its shape needs, or a stirrup-leg
// count does not fit 16 bits.
bool ReadSectionFile(const std::filesystem::path& fileName, CalculatorRecord& state);

// The message of a file that could not be opened.
std::string SectionFileOpenError(const std::filesystem::path& fileName);
// The message of a file that could not be written.
std::string SectionFileWriteError(const std::filesystem::path& fileName);

// The name a save or an open uses: ".ZEB" appended when the file name holds
// no point.
std::filesystem::path SectionFileName(const std::filesystem::path& chosen);

// A single as the section file and the forms' refilled edits show it.
std::string SectionNumberText(float x);

}  // namespace zeb
