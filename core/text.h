#pragma once

// Small text routines that every reader, writer and dialog uses: trimming,
// ASCII upper-casing, field splitting, key search inside a line, block
// keywords, numbers as text and back.
//
// A "blank" is the space character alone: tabs and other white space are
// ordinary characters to every routine here. Text is UTF-8; the routines that
// look at single characters only ever change or compare ASCII bytes, so
// multi-byte letters pass through unchanged.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

// ---------------------------------------------------------------- trimming

// s without its leading and trailing blanks, as a view into s.
std::string_view TrimView(std::string_view s);

// Removes the leading and trailing blanks of s in place; a text of blanks
// alone becomes empty.
void TrimBlanks(std::string& s);

// Upper-cases the ASCII letters a..z of s in place; every other character,
// Vietnamese letters included, stays as it is.
void UpperText(std::string& s);

// Trimmed and upper-cased copy: the form in which lines are compared with
// keywords.
std::string TrimmedUpper(std::string_view s);
// The same into out, whose room is kept for the next line.
void TrimmedUpperInto(std::string_view s, std::string& out);

// ------------------------------------------------------------ key in a line

// The characters that follow the first occurrence of key in line, up to the
// next blank or the end of the line. A blank right after the key, or a
// missing key, gives the empty word.
std::string TakeWordAfterKey(std::string_view key, std::string_view line);
// The same word as a view into line, for a caller that only reads it.
std::string_view WordAfterKey(std::string_view key, std::string_view line);

// As TakeWordAfterKey, but blanks after the key are skipped first.
std::string TakeTrimmedWordAfterKey(std::string_view key, std::string_view line);

// True when line, trimmed and upper-cased, begins with key (given upper-case).
bool LineStartsWith(std::string_view line, std::string_view key);
// True when line, trimmed and upper-cased, is key / holds key (given
// upper-case). Like LineStartsWith they compare in place, without a copy of
// the line, since the readers' searches test every line of a file.
bool LineEquals(std::string_view line, std::string_view key);
bool LineContains(std::string_view line, std::string_view key);

// True when line opens one of the known blocks of the analysis programs'
// text files or of the project file: the upper-cased (not trimmed) line
// begins with one of the block keywords, or contains
// "END OF LATEST ANALYSIS RESULT" anywhere.
bool IsBlockKeyword(std::string_view line);

// ------------------------------------------------------------- splitting

// The fields of a split line, 1-based: entry k is field k, entry 0 is empty
// (it receives the whole trimmed line only when count is 0).
using FixedFields = std::vector<std::string>;

// The non-empty pieces of a split line, 1-based (entry 0 empty); their number
// is size() - 1.
using CountedFields = std::vector<std::string>;

// Splits line at sep into count trimmed fields (entries 1..count). Fields
// 1..count-1 are the pieces before each successive separator; the last field
// is the trimmed rest. A missing separator ends the split and leaves that
// field and all later ones empty (the rest of the line is dropped). Two
// separators in a row give an empty field, except with the blank as
// separator, where a run of blanks counts as one.
FixedFields SplitFields(std::string_view line, char sep, int count);

// The same split without copying: fields[0..count] (count >= 0) are set to
// views into line, as SplitFields would fill them.
void SplitFieldViews(std::string_view line, char sep, int count, std::string_view* fields);

// Splits line at sep into its non-empty trimmed pieces, in order. Empty
// pieces (two separators in a row, a leading or trailing separator, a run of
// blanks) add nothing.
CountedFields SplitCountedFields(std::string_view line, char sep);

// The same split; there is no limit on the number of pieces, so the wide
// form is only a second name for the readers that count many pieces.
inline CountedFields SplitCountedFieldsWide(std::string_view line, char sep) {
  return SplitCountedFields(line, sep);
}

// The fixed word table of 200 entries (1..200, entry 0 unused).
using WordTable = std::vector<std::string>;
inline constexpr int kWordTableSize = 200;

// Splits line as SplitFields does into count (at most 200) entries of a word
// table; the entries after count are empty.
WordTable SplitToWordTable(std::string_view line, char sep, int count);

// ------------------------------------------------ fixed-width text columns

// Number of characters (not bytes) of UTF-8 text.
std::size_t CharCount(std::string_view s);

// `count` characters of s starting at character `first` (0-based); shorter
// at the end of the text, empty past it.
std::string CharSlice(std::string_view s, std::size_t first, std::size_t count);

// s right-aligned in a column of `width` characters (printf's "%Ns"); a
// longer text is kept whole.
std::string PadLeft(std::string_view s, std::size_t width);

// s left-aligned in a column of `width` characters (printf's "%-Ns").
std::string PadRight(std::string_view s, std::size_t width);

// ------------------------------------------------------- numbers as text

// x as fixed-point text with exactly `decimals` digits after a "." and no
// blanks, rounded half away from zero on the value's 18 significant digits;
// a negative value keeps its "-" even when the rounded digits are all zero
// ("-0.00" for -0.001). Values of 1e36 or more in magnitude are written in
// scientific form ("1.50E+36"); infinities give "INF"/"-INF", NaN "NAN".
std::string FloatToField(int decimals, double x);
// The same for a single-precision value (widened exactly to double first).
std::string FloatToFieldSingle(int decimals, float x);
// x in the general format: the shortest decimal form with at most 15
// significant digits, a "." and no trailing zeros ("1200", "0.5", "0.0144");
// exponent form below 0.00001 and from 1E15 on ("1E-6", "1.5E20"). NaN
// gives "NAN", infinities "INF"/"-INF".
std::string GeneralNumberText(double x);
// Guards against swapping the two arguments.
std::string FloatToField(double, double) = delete;
std::string FloatToFieldSingle(float, float) = delete;

// Reads a number typed in an edit field: leading blanks, an optional sign,
// digits with an optional "." and fraction (a lone "." reads as 0), an
// optional exponent E/e with optional sign, and nothing else (a trailing
// blank fails, a comma fails). True only when the whole text converted to a
// finite single-precision number; the value is then rounded to single
// precision. An empty text gives false and leaves value unchanged; on other
// failures value is unspecified.
bool ReadEditFloat(std::string_view text, float& value);

// The same rule, under the name the steel section and truss forms use.
inline bool ReadEditSingle(std::string_view text, float& value) {
  return ReadEditFloat(text, value);
}

// Reads a 16-bit integer typed in an edit field: leading blanks, an optional
// sign, then decimal digits or hexadecimal digits after "$", "x", "X", "0x"
// or "0X". True only when the whole text converted and the number fits a
// signed 16-bit integer (a larger number is refused, never cut to its low
// bits). An empty text gives false and leaves value unchanged.
bool ReadEditSmallInt(std::string_view text, std::int16_t& value);

// Reads a number written in a data file with "." whatever the locale: the
// whole text (already trimmed by the caller) must be a number as
// ReadEditFloat accepts it. Double precision; false for an empty or bad text.
bool ParseDouble(std::string_view text, double& value);

// As ParseDouble, for a value the files keep in single precision: false too
// when the number lies beyond the single range (1e300 would become infinity).
bool ParseSingle(std::string_view text, double& value);
bool ParseSingle(std::string_view text, float& value);

// Reads fields 1..count of a line split at blanks as SplitFields splits it,
// each as ParseSingle reads it, into values[0..count-1]; false as soon as one
// is not such a number. For the long tables of numbers in the analysis
// output: a number is found and read in one pass.
bool ParseSingleFields(std::string_view line, int count, double* values);

// Reads a whole decimal integer (optional sign) into a 32-bit int.
bool ParseInt(std::string_view text, int& value);

// ------------------------------------------------ code pages

// Whether s is well-formed UTF-8 (ASCII is).
bool IsUtf8(std::string_view s);

// Converts text between two code pages named as iconv names them ("UTF-8",
// "TCVN5712-1" for the 8-bit VN3 code page of older files); false when a
// byte or character has no counterpart, out then holding what converted.
bool ConvertCodePage(const char* to, const char* from, std::string_view in, std::string& out);

// Text of a file written before the program used UTF-8: kept as it is when
// it is UTF-8 already, else read as VN3 (TCVN 5712).
std::string TextFromVn3OrUtf8(std::string_view bytes);

}  // namespace zeb
