#pragma once

// SAP90: the input file (control counts, joints with generation, frame
// section sets and frame elements with generation) and the frame-force
// output <model>.F3F, read one element per call.
//
// The input gives no units, no problem kind and no load-case names; only a
// count of load cases, so the name list is emptied to that many unnamed
// entries and CombinationCount is 0 for these models.

#include <filesystem>
#include <string>

#include "core/model.h"
#include "import/force_file.h"

namespace zeb {

// Reads the load-case count (mode 1: from the COMBO block, or else the
// SYSTEM block's "L="), and the FRAME control line's "NL=", "NSEC=" and
// "NM=" into SpanLoadCount, StationCount and MaterialCount. Shows the
// format's message and returns false on a missing file, block or count.
bool ReadSap90ControlData(int mode, const std::filesystem::path& path, Model& model);

// Reads the JOINTS block, generating the joints that a "G=" asks for.
// False on a missing file or block, a bad coordinate or a bad generation;
// the joints read before stay.
bool ReadSap90Joints(const std::filesystem::path& path, Model& model);

// Reads the section sets, passes the span loads and reads the frame
// elements of the FRAME block, generating those that a "G=" asks for. Uses
// StationCount, SpanLoadCount and MaterialCount as the control data left
// them. False on a missing file or block, a bad "M=" (the element is stored
// all the same) or a generated element whose joints are missing.
bool ReadSap90Frames(const std::filesystem::path& path, Model& model);

// The reader chain of a SAP90 model: control data (its success becomes
// ReaderOk), then the joints and the frames whatever it gave. A joint or
// frame reader that stops on a line (after its message) clears ReaderOk; a
// missing JOINTS block leaves no joint, which the opening tells.
void ReadSap90Chain(Model& model, const std::string& path);

// True when the trimmed line is the first line of a page header.
bool IsSap90PageHeader(const std::string& line);

// Reads the force file on to the next element header (a label followed by
// exactly 44 "-") and hands back its label; false at the end of the file.
bool FindSap90ElementHeader(ForceFile& file, std::string& label);

// Reads the next element of the frame-force output into
// model.CombinationWork: ForceElementLabel, ForceStationCount (the model's
// StationCount), ElementForceBuffer sized to StationCount + 1 by
// LoadCaseCount + 1 (a SAP90 model has no combinations of its own), and
// StationPositions. Returns found: false when no element header remains, and
// also when the element's lines are cut short or hold a value that is not a
// number (reported once through the force file, which then finds nothing).
bool ReadSap90ElementForces(Model& model, ForceFile& file);

}  // namespace zeb
