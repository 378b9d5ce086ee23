#pragma once

// The member files that the member drawing program reads: `<model>.dam`
// with the beams of the beam editor's drawing list and `<model>.cot` with
// the column stacks of the column editor's. CR LF text lines of right-aligned
// ten-column fields; lengths in metres (the member drawing program reads
// metres whatever the model's unit), bar diameters and spacings in mm.
// Tables 1-based, entry 0 unused.
//
// Positions: the records keep beam bars relative to FrameOriginX and column
// bars relative to FrameOriginZ (as the frame drawing data file needs); the
// editors and these files measure them along the member, beams from their
// left end (the first span's left joint less LeftExtension) and stacks from
// their bottom (the first segment's BottomLevel). The offsets below convert.

#include <filesystem>
#include <string>
#include <vector>

#include "core/model.h"
#include "drawingdata/member_editor.h"

namespace zeb {

// What is added to a beam record's StartU/EndU to give the distance from the
// beam's left end.
double BeamPositionOffset(const KDamlt& beam, float frameOriginX);
// The spans' lengths [1..n], each the distance between its two joints.
std::vector<double> BeamSpanLengths(const KDamlt& beam);

// What is added to a stack record's StartU/EndU to give the distance from
// the stack's bottom.
double StackPositionOffset(const KCot& stack, float frameOriginZ);
// The storeys' heights [1..n], |TopLevel - BottomLevel|.
std::vector<double> StackStoreyLengths(const KCot& stack);

// The text of the beam member file for the beams with `Included`, in table
// order. A bar's start before the first span is written at span 1, 0.000
// and its end past the last span at the last span and its length; a zone
// keeps its distances. Positions are located in whole millimetres, so that
// every unit of the model gives the same file: an end on the joint of two
// spans is written at the end of the first ("1 at 6.000"), a start there at
// the start of the second ("2 at 0.000"), in stacks as in beams. Line B3
// gives the widths of the supports at the span's own two joints (0 at a free
// end).
// `metresPerUnit` converts the records' lengths to metres.
std::string FormatBeamMemberFile(const std::vector<KDamlt>& beams, float frameOriginX, double metresPerUnit = 1);

// The text of the column member file for the stacks with `Included`. A main
// bar whose end storey lies above its start storey is cut back to the end of
// its start storey; a round segment is sized by its diameter.
std::string FormatColumnMemberFile(const std::vector<KCot>& stacks, float frameOriginZ, double metresPerUnit = 1);

// Writes `<model>.dam` (MemberFilePath) from the model's continuous beams,
// replacing the file whole. False, with "Không ghi được tệp tin <path>",
// when it cannot be written; false and not written, with BeamSteelRefusal's
// words, when an included beam's bars do not carry its design.
bool WriteBeamMemberFile(const Model& model);
// Writes `<model>.cot` from the model's column stacks in the same way, and
// refuses an included stack by StackSteelRefusal's words.
bool WriteColumnMemberFile(const Model& model);

}  // namespace zeb
