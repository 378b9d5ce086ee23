#pragma once

// The Design library's load calculators: "Tải gió theo TCVN" opens the wind
// form, "Tải trọng động đất theo UBC" and "Tải động đất theo TCXD
// 198:1997" the two earthquake forms; each is shown modally and released
// when closed, its report opens in the report window. The province list
// files beside the program are copied into the working folder first when
// they are missing there.

namespace zeb {

class TfrmMain;

void InstallLoadCalculatorMenu(TfrmMain& main);

}  // namespace zeb
