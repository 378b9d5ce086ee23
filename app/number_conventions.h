#pragma once

// The decimal point of every number the process reads or writes, whatever the user's regional settings.

namespace zeb {

// Every conversion between numbers and text in the process uses "." as the
// decimal point, whatever the user's regional settings: the C library's
// numeric category becomes "C". The program calls it first thing, and again
// after anything (the window library's start) that takes the user's locale.
void UseDecimalPointEverywhere();

}  // namespace zeb
