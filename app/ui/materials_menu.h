#pragma once

// The Materials menu of the main window: the reinforcement, concrete,
// angle and channel table editors (the plate-steel and I-section editors
// belong to the design windows).

namespace zeb {

class TfrmMain;

// Connects "&Cốt thép", "&Bê tông", "Thép &góc đều", "Thép góc &không đều"
// and "Thép &C định hình" to their editors. "&Bê tông" opens the editor of
// the concrete standard of the design code in force, and nothing under the
// steel code.
void InstallMaterialsMenu(TfrmMain& main);

}  // namespace zeb
