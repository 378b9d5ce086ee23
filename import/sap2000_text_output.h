#pragma once

// The forces of a SAP2000 7.42 text model, read from the analysis output
// (<model>.OUT, the layout of core/sap_output_landmarks.h) one element, shell
// or joint listing at a time into the shared force buffers.
//
// Each case of the model's kept list (load cases, then two entries per
// combination) must stand in the output in that order, with each element's
// own number of stations. A block that ends early, holds a value that is not
// a number, or whose lines do not line up with the element's stations or the
// shell's corners is reported once through the force file (file name and
// line) and ends the reading: no buffer is left filled with zeros or with the
// previous element's values.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"
#include "import/force_file.h"

namespace zeb {

// What one call of a force reader delivers.
struct ForceReadResult {
  // True when one element's (shell's) block was read; false at the end of the
  // output, and after a fault (force file's Faulted()).
  bool found = false;
  // Its position in Elements (Shells); 0 when its number is not in the model,
  // in which case nothing was filled.
  std::uint32_t index = 0;
};

// True when the force file is the program's own output layout (its path
// holds ".OUT" in any letter case) rather than a printed force table.
bool IsOutLayoutPath(const std::string& analysisDataPath);

// The next frame element block of the .OUT layout into CombinationWork: the
// label, the element's own station count, forces [station][case] and the
// station positions as printed (distances from the first joint).
ForceReadResult ReadSap2000OutFrameForces(Model& model, ForceFile& file);

// The next element of the printed frame force table (after the line holding
// "F R A M E   E L E M E N T   F O R C E S"); the positions are divided by the
// last one so that they run from 0 to 1. An element not in the model has its
// lines passed over. Each printed case is paired with the kept case of its
// name, in whatever order and among whatever other cases the table prints
// them; the printed cases the model does not keep are told, once, when the
// table has been read.
ForceReadResult ReadSap2000TxtFrameForces(Model& model, ForceFile& file);

// The next shell block of the .OUT layout into ShellForceBuffer: corner
// count, the corners' joint numbers and, for cases 1..28, the fourteen
// components per corner.
ForceReadResult ReadSap2000OutShellForces(Model& model, ForceFile& file);

// What a joint listing (reactions, displacements, spring forces) holds and
// how its faults are worded.
struct JointListing {
  std::size_t Cases = 0;          // printed cases, rows 1..Cases of each entry
  std::int64_t MaxJoint = 0;      // a larger first field is no joint line
  const char* What = "phản lực";  // the values, in the fault messages
  // The names of rows 1..Cases: each printed case is paired with the row its
  // caption names, and a case of no row is passed over. Without names, or
  // in a listing without captions, the rows follow the printed order.
  const std::vector<TLCom>* Names = nullptr;
};

// Joints of the reactions read for the combination: the support-reaction
// tables number them in 16 bits.
inline constexpr std::int64_t kMaxReactionJoint = 65535;

// The whole joint listing that follows the file's position (after its banner
// line) into list: one Kpls per joint of the first case, with rows
// 1..listing.Cases. Every later case must list the same joints in the same
// order. The first case ends at a caption, at a page whose header opens
// another block, or at a line that is no joint line. False after a fault
// (reported once through the file).
bool ReadSap2000OutJointList(ForceFile& file, const JointListing& listing, std::vector<Kpls>& list);

// The whole reaction listing that follows the file's position (after its
// banner line) into the first of ReactionLists: one Kpls per joint with a
// row per case. False after a fault.
bool ReadSap2000OutJointReactions(Model& model, ForceFile& file);

}  // namespace zeb
