#pragma once

// The landmarks of the analysis text output (<model>.OUT): the texts by which
// the force readers find their blocks and pass over page furniture. Both the
// readers and our own analysis engine, which writes this layout, take them
// from here, so that writer and readers cannot drift apart. No dependencies.
//
// The layout the readers expect (every line is trimmed before it is tested;
// fields are separated by runs of blanks; numbers use "." as decimal point):
//
// Frame element forces, one block per element:
//   ELEM <number> ================== LENGTH= <length> ...
//   then, for each load case in the order of the model's kept list (load
//   cases, then "<combo> Min" and "<combo> Max" of each combination), one line
//   per station of the element:  <position> <P> <V2> <V3> <T> <M2> <M3>
//   where <position> is the distance from the element's first joint.
//   Lines that are empty or contain kLoadCaption, kCombCaption, kPageHeader,
//   kFrameSpaced or kReleaseMark may stand anywhere (captions, titles); a line
//   containing kPageMark is passed over together with the line after it.
//
// Shell element forces, one block per shell:
//   ELEM <number> ================== TYPE = SHELL ...
//   then, for each load case, six groups of one line per corner joint, in the
//   shell's corner order, each line beginning with the joint number:
//   group 1 <joint> F11 F22 F12 ..., group 2 <joint> M11 M22 M12 ...,
//   group 3 <joint> V13 V23 ..., group 4 <joint> S11 S22 S12 (top face) ...,
//   group 5 <joint> S11 S22 S12 (bottom face) ..., group 6 <joint> ... (not read).
//
// Support reactions, after the kReactionsBanner line and kReactionHeadLines
// further lines: one line per supported joint  <joint> F1 F2 F3 M1 M2 M3,  the
// same joints in the same order for every load case; each load case after the
// first begins with a caption line containing kLoadCaption. A page header is
// kPageHeaderLines lines beginning with a line containing kPageHeader.

namespace zeb::sap_out {

// Banners of the sections.
inline constexpr const char* kFrameForcesBanner = "F R A M E   E L E M E N T   F O R C E S";
inline constexpr const char* kReactionsBanner =
    "R E S T R A I N T   F O R C E S   ( R E A C T I O N S )";
inline constexpr const char* kJointDisplacementsBanner = "J O I N T   D I S P L A C E M E N T S";
inline constexpr const char* kSpringForcesBanner = "S P R I N G   F O R C E S";
inline constexpr const char* kShellForcesBanner = "S H E L L   E L E M E N T   F O R C E S";
inline constexpr const char* kSolidStressesBanner = "S O L I D   E L E M E N T   S T R E S S E S";
// Written once at the end of every analysis run.
inline constexpr const char* kEndOfResults = "END OF LATEST ANALYSIS RESULT";

// An element block header: first word, the rule as its third word, and the
// mark that tells a frame block from a shell block.
inline constexpr const char* kElementWord = "ELEM";
inline constexpr const char* kElementRule = "==================";  // eighteen "="
inline constexpr const char* kFrameHeaderMark = "LENGTH";
inline constexpr const char* kShellHeaderMark = "TYPE = SHELL";

// Page furniture and captions, passed over by the readers.
inline constexpr const char* kPageHeader = "SAP2000";  // first line of a page header
inline constexpr int kPageHeaderLines = 9;  // that line and the eight after it
inline constexpr const char* kPageMark = "PAGE";
inline constexpr const char* kLoadCaption = "LOAD";
inline constexpr const char* kCombCaption = "COMB";
inline constexpr const char* kReleaseMark = "REL";
inline constexpr const char* kFrameSpaced = "F R A M E";
inline constexpr const char* kShellSpaced = "S H E L L";
inline constexpr const char* kJointCaption = "JOINT";

// Lines between the reaction banner and the first joint line.
inline constexpr int kReactionHeadLines = 6;

// Joint displacements and spring forces are laid out like the reactions: the
// banner, kReactionHeadLines lines, then one line per joint
// <joint> U1 U2 U3 R1 R2 R3 (or F1 F2 F3 M1 M2 M3), the same joints in the same
// order in every case; each case after the first begins with a caption line
// containing kLoadCaption and a column heading containing kJointCaption.
// Every block of the engine ends with kBlockEnd, which contains kLoadCaption,
// so a reader of the first case stops there even when only one case is printed.
inline constexpr const char* kBlockEnd = "** END OF BLOCK: NO FURTHER LOAD CASES **";

// Solid element stresses, one block per solid in the model's order:
//   ELEM <number> ==================
//   then per load case a caption line (contains kLoadCaption), the column
//   heading kSolidColumns, and eight corner lines in the solid's corner order:
//   <joint> S11 S22 S33 S12 S13 S23, stresses at the corner in global axes.
inline constexpr const char* kSolidColumns = "JOINT         S11";

// Combination cases are printed as two cases, the minimum then the maximum,
// and captioned with these words after the combination's name.
inline constexpr const char* kComboMin = "Min";
inline constexpr const char* kComboMax = "Max";

// The engine's log: this line anywhere in it means the analysis did not complete.
inline constexpr const char* kAnalysisIncomplete = "A N A L Y S I S   I N C O M P L E T E   ! !";
inline constexpr const char* kAnalysisComplete = "A N A L Y S I S   C O M P L E T E";

}  // namespace zeb::sap_out
