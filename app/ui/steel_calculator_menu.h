#pragma once

// The Design library's steel calculators: "Dầm/Cột Thép chữ I" opens the
// I-section calculator and "Dàn thép" the angle-truss calculator, each shown
// modally and released when closed.

namespace zeb {

class TfrmMain;

void InstallSteelCalculatorMenu(TfrmMain& main);

}  // namespace zeb
