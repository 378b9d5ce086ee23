#pragma once

// The project design-data file `<model>.ths`: everything the engineer adds to
// an analysis model (model information, combination input, design code and
// the design data of every member), written whole at each save and read back
// block by block when the model is opened.
//
// Layout (UTF-8, CR LF line ends; files of older versions in the 8-bit VN3
// code page are read too, and written back in UTF-8):
//   THONGTIN            model information, then the three names
//   TOHOP <code>        combination input of the current input mode
//   THIETKE <code>      design code, then the design blocks of that code,
//                       then those of the other code when members hold
//                       such data (concrete members beside steel rafters)
//   KETTHUC
// A block is found by the first line whose first word, upper-cased, is its
// keyword, so a keyword inside a name never stands for a block.
//
// How the program uses it
// - File > Save (and Combine / Design, which save first):
//     WriteDesignDataFile(model, model.ProjectFilePath)
//   It writes a temporary file beside the old one and renames it over it;
//   when that fails it shows "Không ghi được tệp tin <path>" and returns
//   false, and the old file stays as it was.
// - The model opening, with ProjectFilePath = ProjectFilePathFor(modelPath):
//     ReadProjectInfo(model, path, modelKind)  before the model-information
//                                              dialog (modelKind 1..7, or 0
//                                              to take the file's)
//     ... the model's readers, SizeLoadCases ...
//     ReadCombinationBlock(model, path)
//     ReadDesignBlocks(model, path)
// Every reader leaves the model's values where the file says nothing.
// Design values are kept in the model's units and written as they are held.

#include <filesystem>
#include <string>

#include "core/model.h"

namespace zeb {

// The project file of a model: its path without the extension of the file
// name, plus ".ths".
std::filesystem::path ProjectFilePathFor(const std::filesystem::path& modelPath);

// ---------------------------------------------------------------- writing

// The whole file as text (what WriteDesignDataFile writes).
std::string DesignDataFileText(const Model& model);

// Saves the project file; see above. True when written. Before it replaces
// the file the model's project file was read from, it asks when the opening
// found that file cut short or holding numbers it could not read, and when
// the file changed on disk since its design blocks were read or it was
// written (another program, a second window on the same model); a no leaves
// the file as it is and gives false. Whatever file it writes, it asks first
// after an opening whose model readers told lines of the model file they
// left out (until a save the user agreed to).
bool WriteDesignDataFile(Model& model, const std::filesystem::path& path);

// The single blocks, each as text with its CR LF line ends.
std::string ProjectInfoText(const Model& model);      // THONGTIN
std::string CombinationBlockText(const Model& model); // TOHOP ("" when none)
std::string DesignBlocksText(const Model& model);     // THIETKE and its blocks

// The design blocks one by one (header line and data lines): the concrete
// blocks hold the members with concrete data under the concrete code in
// force (ConcreteCodeInForce), the steel blocks those with steel data. A
// member without a material of its own goes with the code in force.
std::string RcBeamBlockText(const Model& model);
std::string RcColumnBlockText(const Model& model);
std::string RcSlabBlockText(const Model& model);
std::string RcWallBlockText(const Model& model);
std::string SteelBeamBlockText(const Model& model);
std::string SteelColumnBlockText(const Model& model);
std::string SteelTrussBlockText(const Model& model);

// A real as the design blocks write it: the value held, widened from single
// to double precision, with at most 15 significant digits; exponent form
// ("1E-6") below 0.00001 and from 1E15 on. 0.04f gives "0.0399999991059303".
std::string DesignNumberText(double value);

// A combination factor: two decimals ("0.90") when they give back the same
// single value, else the digits of DesignNumberText, so no factor is lost.
std::string FactorText(float value);

// ---------------------------------------------------------------- reading

// Reads THONGTIN into ProblemKind, SourceProgram (only when modelKind is 0),
// ForceUnit, LengthUnit and the three names. False only when the file
// cannot be read; a file without the block changes nothing.
bool ReadProjectInfo(Model& model, const std::filesystem::path& path, int modelKind);

// Reads TOHOP into CombinationCode, CombinationInputMode and that mode's
// data: mode 1 rows into LoadCases (rows 1..LoadCaseCount +
// CombinationCount; rows not listed keep their values) and ReverseWindSwitch,
// mode 2 the load-type lists, mode 3 LoadGroups and LongTermLoadCase. A
// missing file or block changes nothing.
void ReadCombinationBlock(Model& model, const std::filesystem::path& path);

// Reads the THIETKE line into DesignCode (a missing line or a code outside
// 1..5 gives 1) and the design blocks of both codes (under the steel code
// the concrete blocks' header names the concrete code of their grades, kept
// in GradeCodeUnderSteel). False only when the file cannot be read. This is
// the reading a later save compares the file on disk with. A file without
// its closing KETTHUC line was cut short: a message names the file and the
// line where it stops (a last line without its line end is left out), and
// the next save asks first; so it does after a message naming the numbers
// that could not be read (the line and the key), which take the block's
// defaults, and the words that are no key of their block, the keys given
// twice and the values with parts missing. A file mixing UTF-8 lines and VN3 lines is told too.
bool ReadDesignBlocks(Model& model, const std::filesystem::path& path);

// The design-block readers one by one. Each finds its block, gives every
// member its lines name the block's member kind, design material and
// settings, and leaves everything else alone. False only when the file
// cannot be read; a missing block changes nothing.
bool ReadRcBeamBlock(Model& model, const std::filesystem::path& path);
bool ReadRcColumnBlock(Model& model, const std::filesystem::path& path);
bool ReadRcSlabBlock(Model& model, const std::filesystem::path& path);
bool ReadRcWallBlock(Model& model, const std::filesystem::path& path);
bool ReadSteelBeamBlock(Model& model, const std::filesystem::path& path);
bool ReadSteelColumnBlock(Model& model, const std::filesystem::path& path);
bool ReadSteelTrussBlock(Model& model, const std::filesystem::path& path);

// Names of the design blocks' values, index 1..n (entry 0 empty): concrete
// grades of TCVN 5574-91, classes of TCXDVN 356:2005, reinforcement groups.
const char* ProjectGradeName(int designCode, int index);  // "" outside the list
const char* ProjectRebarGroupName(int index);             // "" outside 1..8

}  // namespace zeb
