#pragma once

// The model view's "ChiTiet" button ("Xem chi tiết phần tử"): the user picks
// figures and the window that fits what the view shows opens on them
// (app/detail_query.h chooses it).

namespace zeb {

class TfrmMain;

// Connects the button of the main window.
void InstallDetailQuery(TfrmMain& main);

}  // namespace zeb
