#pragma once

// The SAP2000 7.42 text model (.$2K, .S2K): load cases and the combinations
// whose frame forces the output holds, the station count, joints with their
// grid lines, frame sections and frames, shell sections and shells.

#include <string>

#include "core/model.h"

namespace zeb {

// Reads the load-case list (only the cases and combinations that the OUTPUT
// block asks frame forces for, combinations as "<name> Min" and "<name> Max")
// into LoadCaseNames, LoadCaseCount and CombinationCount, and StationCount
// from the first frame's "NSEG=". False (with a message) when the file cannot
// be opened or is a table-format model of a later program version, and
// (silently) when its SYSTEM block holds no data line.
bool ReadSap2000TextControlData(Model& model, const std::string& path);

// Fills Nodes, MaxNodeNumber and the grid-line lists from the JOINT block.
// False when the file or the block is missing or a coordinate is bad; the
// joints read before stay.
bool ReadSap2000TextJoints(Model& model, const std::string& path);

// Where "L" and "2L" sections are looked up: the position (from 1) of the
// row of that name in the equal and in the unequal angle table, 0 when the
// table has none. Without a lookup every angle becomes a general section.
struct AngleTableLookups {
  int (*equal)(const std::string& rowName) = nullptr;
  int (*unequal)(const std::string& rowName) = nullptr;
};

// The lookups of the program's own angle tables; the reader chain uses them.
AngleTableLookups ProgramAngleTables();

// Reads the frame sections, then fills Elements from the FRAME block (end
// joints, stations, per-station sections, axis angle). False when the file
// or the FRAME block is missing.
bool ReadSap2000TextFrames(Model& model, const std::string& path,
                           const AngleTableLookups& angles = ProgramAngleTables());

// Reads the shell sections, then fills Shells from the SHELL block. False
// when the file or the SHELL block is missing.
bool ReadSap2000TextShells(Model& model, const std::string& path);

// The reader chain of model kind 4: control data (into ReaderOk), joints,
// frames when ReadFramesSwitch is set, shells when ReadShellsSwitch is set.
void ReadSap2000TextChain(Model& model, const std::string& path);

}  // namespace zeb
