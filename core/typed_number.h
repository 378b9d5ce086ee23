#pragma once

// Numbers as engineers type them into the fields of a form.

#include <string>
#include <string_view>

namespace zeb {

// Reads a number typed in a field: blanks (and tabs or line ends a pasted
// cell brings) around it are ignored and a
// decimal comma is read as the decimal point ("3,3" is 3.3, as " 3.3 " is).
// False, value unchanged, for an empty text, a text with more than one
// decimal mark ("1.000,5" or "1,000,5": a grouped number could be read
// either way), a comma that could group thousands ("1,000" or "12,500": 1 or
// 1000? "0,125" and "1000,5" are read), blanks inside the number ("3 300"),
// or anything else that is not one finite number. The caller refuses such a text naming its field;
// nothing typed is ever taken as 0.
bool ReadTypedNumber(std::string_view text, double& value);

// The same into a single-precision field: false, value unchanged, also for
// a number a single cannot hold.
bool ReadTypedSingle(std::string_view text, float& value);

// Two numbers typed in one cell (a plan position "x ; y"), each read as
// ReadTypedSingle reads it. Between them a ";" ("3,5 ; 4,2" is 3.5 and 4.2),
// else blanks ("3,5 4,2"; a comma ending the first is dropped: "3, 5" is 3
// and 5), else one comma between two numbers without one of their own
// ("12.00,5.00", the form a cell shows and older rows hold). False, values
// unchanged, for one number, more than two, or a text such as "3,5,4,2"
// that could be cut more than one way.
bool ReadTypedPair(std::string_view text, float& first, float& second);

// A whole number typed in a field (a count): blanks around it ignored. False
// for an empty text or anything that is not a whole decimal number.
bool ReadTypedWhole(std::string_view text, int& value);

// Reads the number typed in a field as ReadTypedNumber reads it ("3,3" is
// 3.3). An empty text, or one that is no number, is refused with a message
// naming the field; the caller then computes and writes nothing.
bool ReadField(std::string_view text, const std::string& field, double& value);

// The same for a whole number (a count, a row number).
bool ReadWholeField(std::string_view text, const std::string& field, int& value);

// Refuses a value the field cannot take, naming the field and saying what it
// must be ("phải lớn hơn 0"); always false, so a reader returns it.
bool RefuseField(const std::string& field, const std::string& rule);

}  // namespace zeb
