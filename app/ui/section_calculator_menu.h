#pragma once

// The Design library's section calculators, each shown modally over the
// calculators' shared state in their own units: the rectangular, T, I and
// box beam sections, the crack width and the deflection of a beam. Their
// reports go into the working folder.

namespace zeb {

class TfrmMain;

void InstallSectionCalculatorMenu(TfrmMain& main);

}  // namespace zeb
