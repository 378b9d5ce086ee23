#pragma once

// The working records through which the force readers hand the forces of
// one element, one shell or one joint at a time to the combination, and the
// reactions of a whole output held per joint.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"

namespace zeb {

// The element being combined. A force reader sets ForceElementLabel and
// ForceStationCount, sizes ElementForceBuffer to stations + 1 by
// LoadCaseCount + CombinationCount + 1 (entry 0 of both levels unused),
// fills stations 1..n and cases 1..c, and sets StationPositions[1..n].
struct ElementForceRecord {
  std::string ForceElementLabel;  // the element's number, as text
  std::uint8_t ForceStationCount = 0;
  std::vector<std::vector<ForceRow>> ElementForceBuffer;  // [station][case]
  std::vector<float> StationPositions;                    // [station]
  // Working arrays of the combination, sized stations + 1 per element.
  std::vector<ForceRow> StationMax;
  // The load group that gave each extreme, per component like ForceRow.
  std::vector<std::array<std::uint8_t, 6>> StationMaxGroups;
  std::vector<ForceRow> StationMin;
  std::vector<std::array<std::uint8_t, 6>> StationMinGroups;
  std::vector<std::array<ForceRow, 13>> StationCombined;  // [station][row 1..12]
  // [station][0..]: the rows of every root-sum group's sign pairs that the
  // rows of the extremes need not hold (RootSignRows), in group order.
  std::vector<std::vector<ForceRow>> StationRootRows;
  std::vector<ForceRow> StationLongTerm;
  std::vector<std::array<std::string, 13>> StationCombinationNames;
  // Storey-table models: the storey and label of the element delivered last.
  std::string ForceStoreyName;
  std::string ForcePartLabel;
};

// At most this many load cases and combinations are held per shell.
inline constexpr int kMaxShellLoadCases = 28;
// At most this many load cases are held per joint reaction.
inline constexpr int kMaxReactionLoadCases = 30;

// The shell being combined; corners 1..4, load cases 1..28, rows 1..28,
// entry 0 unused at every level.
struct ShellForceRecord {
  std::string ShellLabel;
  std::uint8_t ShellCornerCount = 0;
  // The Number of the joint at each corner; output rows are matched by it.
  std::array<std::uint32_t, 5> ShellCorners{};
  std::array<std::array<ShellComponents, kMaxShellLoadCases + 1>, 5> ShellForces{};
  std::array<ShellComponents, 5> ShellMax{};
  std::array<std::array<std::uint8_t, kShellComponentCount>, 5> ShellMaxGroups{};
  std::array<ShellComponents, 5> ShellMin{};
  std::array<std::array<std::uint8_t, kShellComponentCount>, 5> ShellMinGroups{};
  std::array<std::array<ShellComponents, 2 * kShellComponentCount + 1>, 5> ShellRows{};
  // Entry (corner - 1) x 28 + row, 1..112.
  std::array<std::string, 4 * 2 * kShellComponentCount + 1> ShellCombinationNames{};
  std::array<ShellComponents, 5> ShellLongTerm{};
};

// Six reaction components, in the order F1, F2, F3, M1, M2, M3.
using ReactionRow = std::array<float, 6>;

// The joint being combined; load cases 1..30 and rows 1..12, entry 0 unused.
struct JointReactionRecord {
  std::string JointLabel;
  std::array<ReactionRow, kMaxReactionLoadCases + 1> JointReactions{};
  ReactionRow ReactionMax{};
  ReactionRow ReactionMin{};
  std::array<std::uint8_t, 6> ReactionMaxGroups{};
  std::array<std::uint8_t, 6> ReactionMinGroups{};
  std::array<ReactionRow, 13> ReactionRows{};
  ReactionRow ReactionLongTerm{};
  std::array<std::string, 13> ReactionCombinationNames{};
};

// The reactions of one joint: a row per load case [1..], entry 0 unused.
struct Kpls {
  std::int32_t Key = 0;  // the joint
  std::vector<ReactionRow> Rows;
};

}  // namespace zeb
