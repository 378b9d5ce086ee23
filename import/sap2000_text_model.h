#pragma once

// The SAP2000 7.42 text model (.$2K, .S2K): load cases and the combinations
// whose frame forces the output holds, the station count, joints with their
// grid lines, frame sections and frames, shell sections and shells.

#include <string>

#include "core/engineering_tables.h"
#include "core/model.h"

namespace zeb {

// Reads the load-case list (the cases of every LOAD block and the
// combinations, only those that the OUTPUT block asks frame or shell forces
// for, combinations as "<name> Min" and "<name> Max")
// into LoadCaseNames, LoadCaseCount and CombinationCount, StationCount
// from the first frame's "NSEG=", and LengthUnit and ForceUnit, while they
// are 0 (nothing gave them), from the SYSTEM line's "LENGTH=" (M, CM, MM) and
// "FORCE=" (TON, KGF, KN, N) when it names a unit the program knows. False (with a message) when the file cannot
// be opened or is a table-format model of a later program version, and
// (silently) when its SYSTEM block holds no data line.
bool ReadSap2000TextControlData(Model& model, const std::string& path);

// Fills Nodes, MaxNodeNumber and the grid-line lists from the JOINT block.
// False when the file or the block is missing (silently), and when a
// coordinate is bad or beyond single precision ("Lỗi đọc tệp tin <path>, dòng
// <n>: toạ độ nút "<line>"") or a joint number passes 65535 ("Tệp tin <path>,
// dòng <n>: số hiệu nút <number> vượt quá 65535."); the joints read before
// stay.
bool ReadSap2000TextJoints(Model& model, const std::string& path);

// Reads the frame sections, then fills Elements from the FRAME block (end
// joints, stations, per-station sections, axis angle). "L" and "2L"
// sections are looked up in the angle tables of `tables`. False when the
// file or the FRAME block is missing, and when an element number passes
// 65535 ("Tệp tin <path>, dòng <n>: số hiệu phần tử thanh <number> vượt quá
// 65535.").
bool ReadSap2000TextFrames(Model& model, const std::string& path,
                           EngineeringTables& tables = GlobalEngineeringTables());

// Reads the shell sections, then fills Shells from the SHELL block. False
// when the file or the SHELL block is missing, and when a shell number passes
// 65535 (as for frames, "phần tử tấm").
bool ReadSap2000TextShells(Model& model, const std::string& path);

// The reader chain of model kind 4: control data (into ReaderOk), joints,
// frames when ReadFramesSwitch is set, and the shells of a model with a
// SHELL block, which sets ReadShellsSwitch. A table reader that stops on a
// line (after its message with file and line) clears ReaderOk; a missing
// FRAME or SHELL block does not. Lines passed by without being read as
// written (a misspelt block keyword or key, a key whose "=" was lost, a
// block, number, name or key given twice, a section material or an output
// case the file does not define) are told with
// their lines; like every line the readers left out, they are told, and so
// mark the model for the save to ask first. A model whose length or force
// unit neither its SYSTEM line nor the project gave is refused, told.
void ReadSap2000TextChain(Model& model, const std::string& path);

}  // namespace zeb
