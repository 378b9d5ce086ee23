#pragma once

// The SAP2000 7.42 text model (.$2K, .S2K): load cases and the combinations
// whose frame forces the output holds, the station count, joints with their
// grid lines, frame sections and frames, shell sections and shells.

#include <string>

#include "core/engineering_tables.h"
#include "core/model.h"

namespace zeb {

// Reads the load-case list (only the cases and combinations that the OUTPUT
// block asks frame forces for, combinations as "<name> Min" and "<name> Max")
// into LoadCaseNames, LoadCaseCount and CombinationCount, StationCount
// from the first frame's "NSEG=", and LengthUnit and ForceUnit from the
// SYSTEM line's "LENGTH=" (M, CM, MM) and "FORCE=" (TON, KGF, KN, N) when it
// names a unit the program knows. False (with a message) when the file cannot
// be opened or is a table-format model of a later program version, and
// (silently) when its SYSTEM block holds no data line.
bool ReadSap2000TextControlData(Model& model, const std::string& path);

// Fills Nodes, MaxNodeNumber and the grid-line lists from the JOINT block.
// False when the file or the block is missing or a coordinate is bad; the
// joints read before stay.
bool ReadSap2000TextJoints(Model& model, const std::string& path);

// Reads the frame sections, then fills Elements from the FRAME block (end
// joints, stations, per-station sections, axis angle). "L" and "2L"
// sections are looked up in the angle tables of `tables`. False when the
// file or the FRAME block is missing.
bool ReadSap2000TextFrames(Model& model, const std::string& path,
                           EngineeringTables& tables = GlobalEngineeringTables());

// Reads the shell sections, then fills Shells from the SHELL block. False
// when the file or the SHELL block is missing.
bool ReadSap2000TextShells(Model& model, const std::string& path);

// The reader chain of model kind 4: control data (into ReaderOk), joints,
// frames when ReadFramesSwitch is set, shells when ReadShellsSwitch is set.
void ReadSap2000TextChain(Model& model, const std::string& path);

}  // namespace zeb
