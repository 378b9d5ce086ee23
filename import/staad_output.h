#pragma once

// STAAD-III output (.ANL): the member end forces, the member section forces
// and the support reactions of a printed listing whose page headers depend on
// the program version.
//
// The two force listings are copied without their page headers and blank
// lines into working copies held in memory (nothing is written beside the
// user's files), and one member per call is read from them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"
#include "import/force_file.h"
#include "import/staad_units.h"

namespace zeb {

// Program versions that the output names.
enum StaadVersionCode : std::uint8_t {
  kStaadVersionUnknown = 0,
  kStaad21_1W = 1,
  kStaad22_3 = 2,
  kStaad3_1 = 3,
  kStaad22_0W = 4,
  kStaad2000 = 5,
  kStaad2003 = 6,
};

// One line of a working copy with the number of the output line it came
// from, for messages.
struct StaadListingLine {
  long sourceLine = 0;
  std::string text;
  StaadUnits units;  // of the table it stands in ("ALL UNITS ARE")
};

// What the STAAD force reader keeps for one run of the combination.
struct StaadForceOutput {
  std::uint8_t StaadVersion = kStaadVersionUnknown;  // StaadVersionCode
  int HeaderLines = 11;  // page-header lines after each line holding "PAGE"
  // Set when neither listing was found, when a working copy has been read
  // to its end, or when a member's lines could not be read; the combination
  // then reads no further member.
  bool StaadNoMemberForces = false;
  // Set, with the message, when a member's lines could not be read: the
  // members before it were read, the run is not whole.
  bool Faulted = false;
  bool MemberListingFound = false;
  bool SectionListingFound = false;
  std::vector<StaadListingLine> MemberLines;   // the end-force listing
  std::vector<StaadListingLine> SectionLines;  // the section-force listing
  std::size_t NextMemberLine = 0;
  std::size_t NextSectionLine = 0;
  std::string OutputPath;  // for messages
  StaadUnits ReactionUnits;  // of the reaction table being read
};

// Reads the version line of the output: the first line holding
// "*           REVISION" with "21.1W", "22.3", "3.1" or "22.0W", or, when no
// such line exists, the first holding "*           VERSION" with "2000" or
// "2003" (neither shows "Không xác định được version của STAAD-Xin liên hệ
// tác giả"). Sets StaadVersion (0 when the output names none: a code of an
// earlier output never lingers) and HeaderLines (8 for 21.1W, 9 for 22.0W,
// else 11).
void DetectStaadVersion(ForceFile& file, StaadForceOutput& output);

// Detects the version and copies the member-force listing ("PRINT MEMBER
// FORCES") and, unless the problem is a truss, the section-force listing
// ("PRINT MEMBER SECTION FORCES", or else "PRINT SECTION FORCES"). Without a
// section listing StationCount becomes 2. Sets StaadNoMemberForces when
// neither listing is there.
void OpenStaadForceOutput(Model& model, ForceFile& file, StaadForceOutput& output);

// Reads the next member's end forces (stations 1 and n) and section forces
// (stations 2 .. n - 1) into model.CombinationWork, sized StationCount + 1
// by LoadCaseCount + CombinationCount + 1; positions are fractions of the
// member length (0, the printed section points, 1). Returns found; false at
// the end of the listing, and when a member's section forces belong to
// another member ("Không tìm thấy nội lực mặt cắt TG phần tử <label>") or a
// line cannot be read (with the output file and line).
bool ReadStaadMemberForces(Model& model, StaadForceOutput& output);

// Drops the working copies.
void CloseStaadForceFiles(StaadForceOutput& output);

// Reads the next joint's support reactions from the force file, positioned
// by the caller after the reaction command, into model.JointReactionBuffer:
// the joint label and, per load case (at most 30 are held), F1, F2, F3, M1,
// M2, M3 taken from FX, FZ, FY, -MX, -MZ, -MY: the moments in the model's
// right-handed axes. Returns found; false at the end of the listing or of
// the file.
//
// Every force table is read in the units its page header states ("ALL
// UNITS ARE -- MTON METE") and turned into the model's units.
bool ReadStaadJointReactions(Model& model, ForceFile& file, StaadForceOutput& output);

}  // namespace zeb
