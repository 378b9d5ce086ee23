#pragma once

// The Design menu: its design-data commands (beams, columns, truss
// members, slabs, walls) and their deletion, the Design command (the
// concrete frame design run or the steel check), the Slabs and walls command
// (the shell design run), the result drawings, the reports of the last
// design run (opened in the report window), the details of picked members,
// and the Design library's bar tools and steel-table editors.

namespace zeb {

class TfrmMain;

// Connects those commands of the main window to their dialogs and enables
// them.
void InstallDesignMenu(TfrmMain& main);

// What a design-data command says when its accepted data went into no
// member (nothing was selected and no direction picked any).
inline constexpr const char* kNoMemberGivenDataText =
    "Chưa chọn cấu kiện nào: số liệu thiết kế không được gán cho cấu kiện nào.";

}  // namespace zeb
