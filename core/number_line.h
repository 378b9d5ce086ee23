#pragma once

// The compact number lines of the drawing programs' input files: blank-
// separated numbers, "k*v" for k copies of v, and an optional group
// "count( items )" whose count is read but multiplies nothing:
//   "3( 0.2 0.4 2*0.6 )"  ->  0.2 0.4 0.6 0.6
//
// Both drawing programs read such lines with one decoder; they differ only in
// the rules below. The values are as many as the line holds (no fixed limit);
// a position past the last value reads as 0.

#include <string>
#include <string_view>
#include <vector>

namespace zeb {

struct NumberLineRules {
  // Index of the first value: 1 for a 1-based table (entry 0 unused), 0 for a
  // 0-based one.
  int firstIndex = 0;
  // A line that opens with "(" is read as if "1" stood in front of it.
  bool implicitGroupCount = false;
};

// The frame drawing program's rules: values from 1.
inline constexpr NumberLineRules kFrameNumberLine{1, false};
// The member drawing program's rules: values from 0, "(" alone means "1(".
inline constexpr NumberLineRules kMemberNumberLine{0, true};

// More values than any drawing input line can sensibly hold.
inline constexpr std::size_t kMaxNumberLineValues = 100000;

struct DecodedNumberLine {
  // The values in the order of the line, from index firstIndex (entries
  // before it are 0).
  std::vector<double> values;
  // The count written before "(", 1 when the line has none.
  int DecodedRepeat = 1;
  // The line was rejected (a stray character, an unbalanced parenthesis): it
  // gives no values, and `rejection` says why, to be followed by the line.
  // The decoder shows nothing: the caller, which knows the file and the line
  // number, tells it.
  bool DecodeError = false;
  std::string rejection;
  // False when a count or a number that passed the character tests could
  // not be converted ("-", ".", "1-2", "2.5*3", the empty count of "(1 2)");
  // `unconvertible` then holds that text and the line gives no values. The
  // caller ends its run: nothing read from such a line may be drawn. A repeat
  // that would take the line past kMaxNumberLineValues counts as
  // unconvertible too, rather than exhausting the memory on a damaged file.
  bool converted = true;
  std::string unconvertible;

  // The value at position i, 0 past the last one.
  double Value(std::size_t i) const { return i < values.size() ? values[i] : 0.0; }
};

// Decodes one line (callers pass it trimmed):
// - characters other than TAB, blank, "(", ")", "*", "+", "-", "." and the
//   digits reject the line, the last character excepted (it is not checked,
//   and an item it spoils is passed over); `rejection` is
//   "Có ký tự lạ ở dòng : ";
// - a "(" without a ")" or a ")" without a "(" rejects the line; `rejection`
//   is "Thiếu ( hoặc ) tại vị trí dòng : ";
// - with a "(", the text before the first "(" is the count, and the text
//   after it without the line's last character holds the items;
// - an item of number characters alone is one value; an item with a "*"
//   gives k copies of the value after its first "*" (none when k <= 0), once
//   for every "*" in it; any other item (a TAB inside one, "2a", "2)") is
//   passed over.
// An empty line gives no values and DecodedRepeat 1.
DecodedNumberLine DecodeNumberLine(std::string_view line, const NumberLineRules& rules);

// TAB, blank, "(", ")", "*", "+", "-", "." and the digits.
bool IsLineChar(char c);
// "+", "-", "." and the digits.
bool IsNumberChar(char c);
// Every character passes IsNumberChar (true for an empty text).
bool IsNumberToken(std::string_view text);

}  // namespace zeb
