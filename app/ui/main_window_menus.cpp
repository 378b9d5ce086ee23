// The main window's menus and toolbars: every command with its name, text and
// hint, in the order the menu bar and the toolbars show them.

#include "app/ui/main_window.h"
#include "app/ui/foundation_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace zeb {

// Builds the main window's menus and toolbars and enters each menu, item and button in actions_
// under its name, where action() and setCommand() find it. Items start disabled, and a handler is
// attached later by name. Pop-up entries and toolbar buttons do no work of their own: where they
// name a menu command, they copy its enabled state and pass their click on to it. That link is
// looked up while the buttons are built, so buildMenus has to run before buildToolbars. The order
// of the calls is the order on screen.
QMenu* TfrmMain::addMenu(QMenu* parent, const QString& name, const QString& text, const QString& hint) {
  // Without a parent the menu goes into the menu bar, with one it becomes a submenu. Either way Qt
  // makes the parent the owner, so the returned pointer must not be deleted by the caller.
  QMenu* menu = parent ? parent->addMenu(text) : menuBar()->addMenu(text);
  menu->setObjectName(name);
  // The menu and its entry share one object name, so a search by name can find either the QMenu or
  // the QAction. The status tip has to go on the entry, because that is what the mouse passes over
  // in the parent menu.
  menu->menuAction()->setObjectName(name);
  menu->menuAction()->setStatusTip(hint);
  // What is stored is the entry that opens the menu, not the menu itself; the menu is reached from
  // it through QAction::menu(). Unlike an item, this entry is left enabled, so the user can open a
  // menu whose items are all still disabled.
  actions_.insert(name, menu->menuAction());
  return menu;
}

// Makes one command, disabled, and returns it so that the caller can add to it, as with
// setCheckable(true) on the standards. With a null menu the action is only registered, which is
// how pop-up entries and toolbar buttons are made.
QAction* TfrmMain::addItem(QMenu* menu, const QString& name, const QString& text, const QString& hint) {
  // The window is the parent and so the owner. Neither QMenu nor QToolBar takes ownership in
  // addAction, and an action made with a null menu would otherwise have no owner.
  auto* a = new QAction(text, this);
  a->setObjectName(name);
  a->setStatusTip(hint);
  // A command without a handler must not look usable. It stays grey until setCommand() or code
  // that gets it through action() enables it.
  a->setEnabled(false);
  if (menu) menu->addAction(a);
  // QHash::insert replaces the value of a key that exists already. Two items with the same name
  // would both be visible, but only the later one could be reached by name, so names must be
  // unique across menus, pop-up entries and buttons.
  actions_.insert(name, a);
  return a;
}

void TfrmMain::buildMenus() {
  // File.
  QMenu* file = fileMenu_ = addMenu(nullptr, "MnTep", QStringLiteral("&Tệp tin"));
  addItem(file, "MnTep_Mo", QStringLiteral("&Mở tệp"), QStringLiteral("Mở tệp tin SAP,STAAD..."));
  addItem(file, "MnTep_Tepkhac", QStringLiteral("&Tệp khác"), QStringLiteral("Tuỳ chọn các tệp tin khác có liên quan"));
  file->addSeparator();
  addItem(file, "MnTep_Ghi", QStringLiteral("&Ghi tệp"), QStringLiteral("Ghi số liệu ra tệp tin"));
  QMenu* exportMenu = addMenu(file, "MnTep_XuatKq", QStringLiteral("Xuất sang"),
                              QStringLiteral("Xuất kết quả sang các ứng dụng khác"));
  // This command is started from three places: this entry, the toolbar button btCAD and the pop-up
  // entry pop_AutoCAD. Enabling or disabling it here changes all three.
  addItem(exportMenu, "MnTep_XuatKq_AutoCAD", QStringLiteral("AutoCAD(*.DWG)"),
          QStringLiteral("Xuất kết quả đồ hoạ sang môi trường AutoCAD theo định dạng DWG"));
  addItem(exportMenu, "MnTep_XuatKq_MDB", QStringLiteral("Ms Access (*.MDB)"), QStringLiteral("Xuuất kết quả ra Access"));
  file->addSeparator();
  addItem(file, "MnTep_Soanthao", QStringLiteral("Soạ&n thảo"), QStringLiteral("Soạn thảo tệp tin số liệu"));
  addItem(file, "MnTep_inDH", QStringLiteral("&In đồ hoạ"), QStringLiteral("In kết quả đồ hoạ ra máy in."));
  // The separator above the recent files is kept in a member so that it can still be reached when
  // the list changes after the menus are built.
  recentTop_ = file->addSeparator();
  // A fixed set of four places is made once and reused, so a change of the list needs no new
  // actions. The names count from 1 and the positions from 0: MRUList1 stands for recentFiles_[0],
  // the most recent file, and MRUList4 for recentFiles_[3].
  for (int i = 1; i <= 4; ++i) {
    QAction* a = addItem(file, QStringLiteral("MRUList%1").arg(i), QString());
    // The place has no text yet, so it would show as a blank line in the menu until a path is put
    // into it.
    a->setVisible(false);
    // The lambda below needs its own copy of the position, since the loop variable is gone by the
    // time the user clicks.
    const int position = i - 1;
    // The path is looked up at the click and not stored here, so the entry follows the list as it
    // is reordered. The connection is made once for the life of the window, and a later change of
    // handler needs no new connection.
    connect(a, &QAction::triggered, this, [this, position] {
      // Both conditions can fail: no handler may be set yet, and the list may be shorter than
      // four. With two files, position 2 gives 2 < 2 and nothing runs. The cast keeps the
      // comparison between signed numbers. The handler receives a QString made for the call, so it
      // may itself call addRecentFile and reorder the list without changing its argument.
      if (recentHandler_ && position < static_cast<int>(recentFiles_.size()))
        recentHandler_(QString::fromStdString(recentFiles_[position]));
    });
    // Appended in loop order, so the index in recentActions_ equals the index in recentFiles_.
    recentActions_ << a;
  }
  file->addSeparator();
  addItem(file, "MnTep_Ketthuc", QStringLiteral("&Kết thúc"), QStringLiteral("Kết thúc chương trình."));

  // View.
  QMenu* view = addMenu(nullptr, "MnXem", QStringLiteral("&Xem"));
  // The names of the view items are those of the window's slots without the ending Click: MnXem_3D
  // belongs to MnXem_3DClick. Renaming an item means looking at its slot and at the buttons and
  // pop-up entries that give the name as a string, because the compiler checks none of these.
  addItem(view, "MnXem_3D", QStringLiteral("Không gian"));
  addItem(view, "MnXem_XY", QStringLiteral("Mặt phẳng XY"));
  addItem(view, "MnXem_XZ", QStringLiteral("Mặt phẳng XZ"));
  addItem(view, "MnXem_YZ", QStringLiteral("Mặt phẳng YZ"));
  view->addSeparator();
  addItem(view, "MnXem_Vung", QStringLiteral("Vùng"));
  addItem(view, "MnXem_TC", QStringLiteral("Toàn sơ đồ"));
  addItem(view, "MnXem_Doituong", QStringLiteral("Đối tượng"));
  view->addSeparator();
  addItem(view, "MnXem_win", QStringLiteral("Cửa sổ"));
  addItem(view, "MnXem_extend", QStringLiteral("Tất cả"));
  addItem(view, "MnXem_privious", QStringLiteral("Khung nhìn trước"));
  addItem(view, "MnXem_ZoomIn", QStringLiteral("Phóng tăng 1 lần"));
  addItem(view, "MnXem_ZoomOut", QStringLiteral("Thu giảm một lần"));
  addItem(view, "MnXem_Pan", QStringLiteral("Dịch chuyển"));
  addItem(view, "MnXem_rotate", QStringLiteral("Xoay"));
  view->addSeparator();
  addItem(view, "MnXem_Dist", QStringLiteral("Đo khoảng cách"));

  // Select and unselect.
  QMenu* select = addMenu(nullptr, "MnChon", QStringLiteral("&Chọn"));
  // Selecting and unselecting use the same texts for many entries, so only the name tells them
  // apart: "Thanh song song trục X" is MnChon_Chon_X here and MnChon_HuyChon_X in the other
  // submenu. Frame members (Thanh) come above the separator, slabs and walls as plates (Tấm) below
  // it.
  QMenu* pick = addMenu(select, "MnChon_Chon", QStringLiteral("Chọn"));
  addItem(pick, "MnChon_Chon_CS", QStringLiteral("Thanh theo điểm, cửa sổ"));
  addItem(pick, "MnChon_Chon_X", QStringLiteral("Thanh song song trục X"));
  addItem(pick, "MnChon_Chon_Y", QStringLiteral("Thanh song song trục Y"));
  addItem(pick, "MnChon_Chon_Z", QStringLiteral("Thanh song song trục Z"));
  addItem(pick, "MnChon_Chon_Ten", QStringLiteral("Thanh theo tên"));
  addItem(pick, "MnChon_Chon_Dao", QStringLiteral("Đảo lại thanh"));
  addItem(pick, "MnChon_Chon_TC", QStringLiteral("Tất cả thanh"));
  pick->addSeparator();
  addItem(pick, "MnChon_Chon_TamDCS", QStringLiteral("Tấm theo điểm cửa sổ"));
  addItem(pick, "MnChon_Chon_TamXY", QStringLiteral("Tấm trong mặt phẳng XY"));
  addItem(pick, "MnChon_Chon_TamZ", QStringLiteral("Tấm song song  trục Z"));
  addItem(pick, "MnChon_Chon_Tam_Ten", QStringLiteral("Tấm theo tên"));
  addItem(pick, "MnChon_Chon_DaoTam", QStringLiteral("Đảo lại tấm"));
  addItem(pick, "MnChon_Chon_TCTam", QStringLiteral("Tất cả tấm"));
  // This is a shorter mirror of the submenu above. It has no entries to invert the selection (Dao,
  // DaoTam) and none to take plates by point or window (TamDCS), and the window declares no slots
  // for them either.
  QMenu* unpick = addMenu(select, "MnChon_HuyChon", QStringLiteral("Huỷ chọn"));
  addItem(unpick, "MnChon_HuyChon_CS", QStringLiteral("Điểm, cửa sổ "));
  addItem(unpick, "MnChon_HuyChon_X", QStringLiteral("Thanh song song trục X"));
  addItem(unpick, "MnChon_HuyChon_Y", QStringLiteral("Thanh song song trục Y"));
  addItem(unpick, "MnChon_HuyChon_Z", QStringLiteral("Thanh song song trục Z"));
  addItem(unpick, "MnChon_HuyChon_Ten", QStringLiteral("Thanh theo tên"));
  addItem(unpick, "MnChon_HuyChon_TC", QStringLiteral("Tất cả thanh"));
  unpick->addSeparator();
  addItem(unpick, "MnChon_HuyChon_TamXY", QStringLiteral("Tấm trong mặt phẳng XY"));
  addItem(unpick, "MnChon_HuyChon_TamZ", QStringLiteral("Tấm song song  trục Z"));
  addItem(unpick, "MnChon_HuyChon_Tam_Ten", QStringLiteral("Tấm theo tên"));
  addItem(unpick, "MnChon_HuyChon_TCTam", QStringLiteral("Tất cả tấm"));

  // Combination.
  QMenu* combination = addMenu(nullptr, "MnTH", QStringLiteral("Tổ &hợp nội lực"));
  QMenu* input = addMenu(combination, "MnTH_NSL", QStringLiteral("&Nhập số liệu"));
  // The elements of a braced list are evaluated from left to right, so the three items enter the
  // menu in the order written. They are checkable but share no QActionGroup here, so checking one
  // does not uncheck the others; whoever handles them has to keep the marks consistent.
  for (QAction* a : {addItem(input, "MnTH_NSL_Ten", QStringLiteral("Theo tên trường &hợp tải")),
                     addItem(input, "MnTH_NSL_Nhom", QStringLiteral("Th&eo nhóm tải tác động")),
                     addItem(input, "MnTH_NSL_Nhap", QStringLiteral("Nhập trực t&iếp"))})
    a->setCheckable(true);
  // Lookups by name distinguish upper and lower case, and the prefixes in this table are mixed:
  // mnTHopThanh stands beside MnTH_NSL. A name has to be copied exactly, or action() returns
  // nullptr.
  addItem(combination, "mnTHopThanh", QStringLiteral("&Tổ hợp NL"));
  combination->addSeparator();
  QMenu* combinationResults = addMenu(combination, "MnTH_KqTinh", QStringLiteral("&Kết quả tính toán"));
  QMenu* combinationReports = addMenu(combinationResults, "MnTH_KqTinh_BaoCao", QStringLiteral("Báo cáo"));
  // A name does not tell in which menu an item sits. This one begins with mnXemKQTH like the
  // graphics of the foundation menu, yet it belongs to the combination reports.
  addItem(combinationReports, "mnXemKQTH_banghsth", QStringLiteral("&Bảng tên và hệ số tổ hợp"));
  combinationReports->addSeparator();
  addItem(combinationReports, "mnKqTohop", QStringLiteral("&Nội lực tổ hợp thanh"));
  addItem(combinationReports, "MnKQTinhTai", QStringLiteral("Nội lực &dài hạn thanh"));
  addItem(combinationReports, "MnTohopNL_KqTinh_nlthtam", QStringLiteral("Nội lực tổ hợp tấm"));
  addItem(combinationReports, "MnTohopNL_KqTinh_nldhtam", QStringLiteral("Nội lực dài hạn tấm"));

  // Design.
  QMenu* design = addMenu(nullptr, "MnThKe", QStringLiteral("Thiết &kế kiểm tra"));
  // Design data are entered per kind of element: beam, column, truss, slab and wall. The
  // calculations below take them in two groups, one command for beams, columns and trusses and
  // another for slabs and walls.
  addItem(design, "MnThKe_SLDam", QStringLiteral("Số liệu thiết kế &Dầm"));
  addItem(design, "MnThKe_SLCot", QStringLiteral("Số liệu thiết kế &Cột"));
  addItem(design, "MnThKe_SLDan", QStringLiteral("Số liệu thiết kế Dà&n"), QStringLiteral("Gán số liệu thiết kế Dàn thép"));
  addItem(design, "MnThKe_SLSan", QStringLiteral("Số liệu thiết kế Sàn"));
  addItem(design, "MnThKe_SLVach", QStringLiteral("Số liệu thiết kế Vách"));
  design->addSeparator();
  addItem(design, "MnThKe_ThkeThanh", QStringLiteral("Thiết kế &Dầm Cột Dàn"));
  addItem(design, "MnThKe_ThkeTamVo", QStringLiteral("Thiết kế Sàn &Vách"));
  design->addSeparator();
  QMenu* results = addMenu(design, "MnThKe_KQ", QStringLiteral("&Kết quả tính toán"));
  QMenu* graphics = addMenu(results, "MnThKe_KQ_DH", QStringLiteral("Đồ &hoạ"));
  addItem(graphics, "MnThKe_KQ_DH_SoDo", QStringLiteral("Sơ đồ"));
  graphics->addSeparator();
  addItem(graphics, "MnThKe_KQ_DH_KhungCT", QStringLiteral("Cốt thép khung"));
  addItem(graphics, "MnThKe_KQ_DH_DamCT", QStringLiteral("Cốt thép dầm"));
  addItem(graphics, "MnThKe_KQ_DH_CotCTM33", QStringLiteral("Cốt thép cột M33"));
  addItem(graphics, "MnThKe_KQ_DH_CotCTM22", QStringLiteral("Cốt thép cột M22"));
  addItem(graphics, "MnThKe_KQ_DH_TDTheoKT", QStringLiteral("Kiểm tra TD thép"));
  graphics->addSeparator();
  // In the names of the slab items d goes with the plus sign and t with the minus sign: SanCTM11d
  // is shown as M11+ and SanCTM22t as M22-.
  addItem(graphics, "MnThKe_KQ_DH_SanCTM11d", QStringLiteral("Cốt thép sàn M11+"));
  addItem(graphics, "MnThKe_KQ_DH_SanCTM11t", QStringLiteral("Cốt thép sàn M11-"));
  addItem(graphics, "MnThKe_KQ_DH_SanCTM22d", QStringLiteral("Cốt thép sàn M22+"));
  addItem(graphics, "MnThKe_KQ_DH_SanCTM22t", QStringLiteral("Cốt thép sàn M22-"));
  addItem(graphics, "MnThKe_KQ_DH_VachBTCT", QStringLiteral("Cốt thép vách"));
  QMenu* reports = addMenu(results, "MnThKe_KQ_BaoCao", QStringLiteral("Báo cáo"));
  // The reports leave their submenu out of the name. MnThKe_KQ_Dam is the beam report, while
  // MnThKe_KQ_ChiTiet_Dam is the beam entry under the details and MnThKe_KQ_DH_DamCT the one under
  // the graphics.
  addItem(reports, "MnThKe_KQ_Dam", QStringLiteral("Dầ&m"));
  QMenu* columnReports = addMenu(reports, "MnThKe_KQ_Cot", QStringLiteral("&Cột"));
  addItem(columnReports, "MnThKe_KQ_Cot_P2", QStringLiteral("Phương &2"));
  addItem(columnReports, "MnThKe_KQ_Cot_P3", QStringLiteral("Phương &3"));
  addItem(columnReports, "MnThKe_KQ_Cot_TH", QStringLiteral("&Tổng hợp"));
  addItem(reports, "MnThKe_KQ_Dan", QStringLiteral("Dà&n"));
  addItem(reports, "MnThKe_KQ_San", QStringLiteral("Sàn"));
  addItem(reports, "MnThKe_KQ_Vach", QStringLiteral("Vách"));
  QMenu* details = addMenu(results, "MnThKe_KQ_ChiTiet", QStringLiteral("Ch&i tiết"));
  addItem(details, "MnThKe_KQ_ChiTiet_Dam", QStringLiteral("Dầm"));
  addItem(details, "MnThKe_KQ_ChiTiet_Cot", QStringLiteral("Cột"));
  design->addSeparator();
  addItem(design, "MnThKe_Xoa", QStringLiteral("&Xoá số liệu thiết kế"));

  // Drawings.
  QMenu* drawings = addMenu(nullptr, "mnBanVe", QStringLiteral("&Bản vẽ"));
  QMenu* parameters = addMenu(drawings, "mnTsKhung", QStringLiteral("&Thông số"));
  addItem(parameters, "mnTsKhung_Khung", QStringLiteral("&Khung"));
  addItem(parameters, "mnTsKhung_Cot", QStringLiteral("Cộ&t"));  // no command
  addItem(parameters, "mnTsKhung_Dam", QStringLiteral("&Dầm"));  // no command
  QMenu* editors = addMenu(drawings, "mnChinhSua", QStringLiteral("&Chỉnh sửa"));
  // These two names carry no prefix of their menu, unlike their neighbours, and must be looked up
  // as they stand.
  addItem(editors, "Ct1", QStringLiteral("&Cột"));
  addItem(editors, "Dm1", QStringLiteral("&Dầm"));
  QMenu* make = addMenu(drawings, "mnDXF", QStringLiteral("&Tạo bản vẽ"));
  addItem(make, "mnDXF_Cot", QStringLiteral("&Cột"));
  addItem(make, "mnDXF_Dam", QStringLiteral("&Dầm"));
  addItem(make, "mnDXF_Khung", QStringLiteral("&Khung"));
  drawings->addSeparator();
  addItem(drawings, "mnBanVe_ChuyenVOREX", QStringLiteral("Chuyển VOREX"), QStringLiteral("Chuyển bản vẽ  sang VOREX"));

  // Foundation.
  QMenu* foundation = addMenu(nullptr, "mnMong", QStringLiteral("&Móng"));
  addItem(foundation, "mnTHopPLNut", QStringLiteral("Tổ hợp &phản lực"), QStringLiteral("Tính toán tổ hợp phản lực móng."));
  foundation->addSeparator();
  addItem(foundation, "mnMong_ChiTieuCoLy", QStringLiteral("Cơ lý đất nền."), QStringLiteral("Nhập thông số chỉ tiêu cơ lý."));
  foundation->addSeparator();
  // This name and the next differ only in two swapped letters: SLTK assigns design data for a
  // single footing, SLKT assigns data for checking one. A handler put on the wrong one would still
  // compile and run.
  addItem(foundation, "mnMong_NhapSLTKMongDon", QStringLiteral("Gán thiết kế móng đơn"),
          QStringLiteral("Nhập số liệu thiết kế móng đơn."));
  addItem(foundation, "mnMong_NhapSLKTMongDon", QStringLiteral("Gán kiểm tra móng đơn"),
          QStringLiteral("Nhập số liệu kiểm tra móng đơn."));
  foundation->addSeparator();
  addItem(foundation, "mnMong_Tdcoc", QStringLiteral("Tiết dện cọc"), QStringLiteral("Nhập tiế diện cọc."));
  addItem(foundation, "mnMong_NhapSL", QStringLiteral("Gán thông số móng cọc"), QStringLiteral("Nhập thông số thiết kế móng."));
  foundation->addSeparator();
  addItem(foundation, "mnMong_NhapGiang", QStringLiteral("Gán thông số dầm móng"),
          QStringLiteral("Nhập số liệu thiết kế hệ giằng móng."));
  addItem(foundation, "mnMong_CotMong", QStringLiteral("Gán thông số cột móng"), QStringLiteral("Gán thông số cột trong móng"));
  foundation->addSeparator();
  addItem(foundation, "mnMong_TinhtoanTK", QStringLiteral("Tính toán thiết kế"),
          QStringLiteral("Tính toán thiết kế móng theo quy phạm."));
  foundation->addSeparator();
  addItem(foundation, "mnMong_KiemTraDongThoi", QStringLiteral("Tính toán đồng thời móng cột dầm."),
          QStringLiteral("Kiểm tra sự làm việc đồng thời của móng"));
  // The run with the frame copies the frame from the model's own file: only
  // a SAP2000 7.42 text model has one to copy, and the hint says so before
  // the run refuses any other.
  addItem(foundation, "mnMong_KiemTraDongThoiKhungMong", QStringLiteral("Tính toán đồng thời móng và kết cấu trên"),
          QStringLiteral("Kiểm tra móng làm việc đồng thời với kết cấu trên (chỉ với mô hình văn bản SAP2000 7.42)"));
  foundation->addSeparator();
  QMenu* foundationResults = addMenu(foundation, "mnMong_Ketqua", QStringLiteral("Kết quả tính toán móng"));
  QMenu* foundationReports = addMenu(foundationResults, "mnMong_Ketqua_baocao", QStringLiteral("Báo cáo"));
  addItem(foundationReports, "mnMong_Ketqua_baocao_TohopPL", QStringLiteral("Nội lực tổ hợp móng"),
          QStringLiteral("Xem kết quả tổ hợp phản lực của móng"));
  foundationReports->addSeparator();
  addItem(foundationReports, "mnMong_Ketqua_baocao_Tke", QStringLiteral("Thiết kế kiểm tra móng"),
          QStringLiteral("Xem kết quả thiết kế móng theo Tiêu chuẩn Việt nam"));  // no command
  foundationReports->addSeparator();
  addItem(foundationReports, "mnMong_Ketqua_baocao_TKDT", QStringLiteral("Phân tích đồng thời"),
          QStringLiteral("Xem các kết quả phân  tích theo phần tử hữu hạn"));
  foundationResults->addSeparator();
  // The graphics submenu is built like the reports submenu, but its names begin with
  // mnXemKQTH_DoHoa and not with mnMong_Ketqua, so a search by the foundation prefix misses it.
  QMenu* foundationGraphics = addMenu(foundationResults, "mnXemKQTH_DoHoa", QStringLiteral("Đồ hoạ"));
  addItem(foundationGraphics, "mnXemKQTH_DoHoa_PhanLucLN", QStringLiteral("Nội lực tổ hợp móng"));
  foundationGraphics->addSeparator();
  addItem(foundationGraphics, "mnXemKQTH_DoHoa_SoDoMong", QStringLiteral("Sơ đồ kích thước móng"));
  foundationGraphics->addSeparator();
  addItem(foundationGraphics, "mnXemKQTH_DoHoa_NLcoc", QStringLiteral("Phản lực, ứng suất, lún móng"));

  // Loads: a menu without commands. The menu itself is disabled, not only its entry in the bar: when a long
  // operation disables the menu bar and enables it again, each menu and its entry follow the bar unless the
  // menu was disabled itself.
  addMenu(nullptr, "mnTaiTrong", QStringLiteral("Tải trọng"))->setEnabled(false);

  // Design library.
  QMenu* library = addMenu(nullptr, "mnThuvien", QStringLiteral("Thư &viện thiết kế"));
  QMenu* beams = addMenu(library, "mnThuvien_DamBTCT", QStringLiteral("Dầm BTCT"));
  // The text "Tiết diện chữ nhật" (rectangular section) is used for four commands of this library:
  // mnThepDamCN, mnThepCotP, mnThepCotCNKG and mnThepCotCNKeo. The submenu around each tells the
  // user which calculation it is; code must go by the name.
  addItem(beams, "mnThepDamCN", QStringLiteral("Tiết diện chữ nhật"));
  addItem(beams, "mnThepDamT", QStringLiteral("Tiết diện chữ T"));
  addItem(beams, "mnThepDamI", QStringLiteral("Tiết diện chữ I"));
  addItem(beams, "mnThepDamHop", QStringLiteral("Tiết diện hộp"));
  beams->addSeparator();
  addItem(beams, "MnDamVong", QStringLiteral("Tính võng"));
  addItem(beams, "MnDamNut", QStringLiteral("Tính nứt"));
  QMenu* bending = addMenu(library, "mnThuvien_CotNenUon", QStringLiteral("Cột BTCT  nén uốn"));
  addItem(bending, "mnThepCotP", QStringLiteral("Tiết diện chữ nhật"));
  addItem(bending, "mnThepCotTr", QStringLiteral("Tiết diện tròn"));
  QMenu* biaxial = addMenu(library, "mnThuvien_CotLechTamXien", QStringLiteral("Cột BTCT  nén lệch tâm xiên"));
  addItem(biaxial, "mnThepCotCNKG", QStringLiteral("Tiết diện chữ nhật"));
  QMenu* tension = addMenu(library, "mnThuvien_CotKeo", QStringLiteral("Cột BTCT chịu kéo"));
  addItem(tension, "mnThepCotCNKeo", QStringLiteral("Tiết diện chữ nhật"));
  QMenu* walls = addMenu(library, "mnThuvien_VachBTCT", QStringLiteral("Vách BTCT"));
  addItem(walls, "mnThuvien_Vach", QStringLiteral("Vách "));     // no command
  addItem(walls, "mnThuvien_LanhTo", QStringLiteral("Lanh tô"));  // no command
  library->addSeparator();
  addItem(library, "mnDamCotThepI", QStringLiteral("Dầm/Cột Thép chữ I"));
  addItem(library, "mnDanTG", QStringLiteral("&Dàn thép"));
  library->addSeparator();
  QMenu* slabs = addMenu(library, "mnThuvien_San", QStringLiteral("Sàn"));
  addItem(slabs, "MNMCSAN_Thuong", QStringLiteral("Sàn BTCT"));
  addItem(slabs, "MNMCSAN_UST", QStringLiteral("Sàn BTCT ƯS trước"));
  // Added to the library menu itself, although the lines just above fill the slab submenu, so it
  // appears beside that submenu and not inside it.
  addItem(library, "MNBTCODAT", QStringLiteral("&Móng"));
  library->addSeparator();
  QMenu* loads = addMenu(library, "mnThuvien_TaiTrong", QStringLiteral("Tải trọng"));
  addItem(loads, "mnThuvien_TaiTrong_Dung", QStringLiteral("Tải trọng đứng"));        // no command
  addItem(loads, "mnThuvien_TaiTrong_CauTruc", QStringLiteral("Tải trọng cầu trục"));  // no command
  addItem(loads, "mnThuvien_TaiTrong_Gio", QStringLiteral("Tải gió theo TCVN"));
  addItem(loads, "mnThuvien_TaiTrong_DongDat_UBC", QStringLiteral("Tải trọng động đất theo UBC"));
  addItem(loads, "mnThuvien_TaiTrong_DongDat_SNIP", QStringLiteral("Tải động đất theo TCXD 198:1997"));
  QMenu* tools = addMenu(library, "mnThuvien_TienIch", QStringLiteral("Tiện ích"));
  addItem(tools, "MNChonThep", QStringLiteral("&Chọn cốt thép"));
  addItem(tools, "MNDTichThep", QStringLiteral("&Diện tích thép"));
  tools->addSeparator();
  addItem(tools, "mnThuvien_TienIch_Doidv", QStringLiteral("Đổi đơn &vị"));
  addItem(tools, "mnThuvien_TienIch_Maytinh", QStringLiteral("&Máy tính "));

  // Materials.
  QMenu* materials = addMenu(nullptr, "mnVatLieu", QStringLiteral("Vật liệ&u"));
  addItem(materials, "mntsThep", QStringLiteral("&Cốt thép"));
  addItem(materials, "mntsBetong", QStringLiteral("&Bê tông"));
  materials->addSeparator();
  addItem(materials, "MnTsThepTam", QStringLiteral("Thép &tấm"));
  addItem(materials, "MnTsThepIdh", QStringLiteral("Thép &I định hình"));
  addItem(materials, "MnTsThepL", QStringLiteral("Thép &góc đều"));
  addItem(materials, "MnTsThepL1", QStringLiteral("Thép góc &không đều"));
  addItem(materials, "mnTSThepU", QStringLiteral("Thép &C định hình"));

  // Standards.
  QMenu* standards = addMenu(nullptr, "MnTieuChuan", QStringLiteral("Tiêu chuẩ&n"), QStringLiteral("Chọn các tiêu chuẩn thiết kế."));
  QMenu* loadCode = addMenu(standards, "MnTieuChuan_ToHop", QStringLiteral("Tổ hợp tải trọng và nội lực"),
                            QStringLiteral("Tiêu chuẩn tải trọng tác động"));
  // addItem returns the new action, which lets the check mark be switched on in the same
  // statement. A checkable action starts unchecked, and no group joins the standards here, so
  // showing the one in use and clearing the others is up to the code that handles them.
  addItem(loadCode, "MnTieuChuan_ToHop_TCVN273795", QStringLiteral("TCVN 2737:95"),
          QStringLiteral("Chọn Tiêu chuẩn tải trọng và tác động TCVN2737-95"))->setCheckable(true);
  addItem(loadCode, "MnTieuChuan_ToHop_BS8110", QStringLiteral("BS8110"), QStringLiteral("Chọn tiêu chuẩn Anh BS8110"))
      ->setCheckable(true);
  standards->addSeparator();
  QMenu* concrete = addMenu(standards, "MnTieuChuan_BTCT", QStringLiteral("Bê tông cốt thép"),
                            QStringLiteral("Chọn tiêu chuẩn Bê tông cốt thép."));
  addItem(concrete, "MnTieuChuan_BTCT_5574", QStringLiteral("TCVN 5574:91"), QStringLiteral("Tiêu chuẩn BTCT Việt nam 5574:1991"))
      ->setCheckable(true);
  addItem(concrete, "MnTieuChuan_BTCT_5574bs", QStringLiteral("TCVN 5574:91 (Dầm)+ BS8110 (Cột)"),
          QStringLiteral("Tiêu chuẩn BTCT Việt nam 5574:1991, BS8110 cho Cột"))
      ->setCheckable(true);
  addItem(concrete, "MnTieuChuan_BTCT_3562005", QStringLiteral("TCXDVN 356:2005"),
          QStringLiteral("Chọn Tiêu chuẩn BTCT Việt nam 356:2005."))
      ->setCheckable(true);
  addItem(concrete, "MnTieuChuan_BTCT_3562005bs", QStringLiteral("TCXDVN 356:2005 (Dầm)+BS8110 (Cột)."),
          QStringLiteral("Chọn TCXDVN 356:2005 (Dầm)+BS8110 (Cột)."))
      ->setCheckable(true);
  standards->addSeparator();
  QMenu* steel = addMenu(standards, "MnTieuChuan_Thep", QStringLiteral("Thép"));
  // The hint names the standard the item names (302 was a slip for 338).
  addItem(steel, "MnTieuChuan_Thep_3022005", QStringLiteral("TCXDVN 338:2005"),
          QStringLiteral("Chọn tiêu chuẩn thiết kế kiểm tra cấu kiện thép TCXDVN 338:2005"))
      ->setCheckable(true);

  // Help.
  QMenu* help = addMenu(nullptr, "mntg", QStringLiteral("Trợ &giúp"));
  addItem(help, "mntgNoidung", QStringLiteral("&Nội dung"));
  addItem(help, "mntgTructuyen", QStringLiteral("&Trực tuyến"));  // no command
  help->addSeparator();
  addItem(help, "mntgTacgia", QStringLiteral("&Về tác giả và chương trình"));

  // The view's pop-up menu shares the view commands.
  struct Popup {
    // Key in actions_ and object name of the pop-up entry.
    const char* name;
    // Text shown to the user, as UTF-8 bytes. It is not plain ASCII, which is why it is decoded
    // with fromUtf8 below.
    const char* text;
    // Name of the menu command that does the work. It must be in actions_ before the loop below
    // reaches it.
    const char* command;
  };
  // The entries have their own texts, so each gets an action of its own instead of sharing the
  // menu's. MnXem_extend, for example, reads "Tất cả" in the menu and "Toàn bộ" in the pop-up.
  for (const Popup& p : {Popup{"pop_Cuaso", "Cửa sổ", "MnXem_win"}, Popup{"pop_Toanbo", "Toàn bộ", "MnXem_extend"},
                         Popup{"pop_Phongto", "Phóng to", "MnXem_ZoomIn"}, Popup{"pop_Thunho", "Thu nhỏ", "MnXem_ZoomOut"},
                         Popup{"pop_Dichchuyen", "Dịch chuyển", "MnXem_Pan"},
                         Popup{"pop_AutoCAD", "Xuất ra AutoCAD", "MnTep_XuatKq_AutoCAD"}}) {
    // value() gives nullptr for an unknown name, and the result is used without a test. All six
    // commands named in the table are registered earlier in this method, so the loop has to stay
    // below the File and View menus.
    QAction* command = actions_.value(p.command);
    QAction* a = addItem(nullptr, p.name, QString::fromUtf8(p.text));
    // changed is sent for any property of the command, so the enabled state is simply copied again
    // each time. No first copy is needed, since both actions have just been made disabled. Giving
    // the entry as context ends the connection when the entry is destroyed.
    connect(command, &QAction::changed, a, [a, command] { a->setEnabled(command->isEnabled()); });
    // The click is passed on as a trigger of the command, so its handler is connected in one place
    // and runs however the command was started. QAction::trigger does nothing while the command is
    // disabled.
    connect(a, &QAction::triggered, command, &QAction::trigger);
  }
}

// Makes a button with its own short text and links it to a menu command if the name given is
// registered. An empty or unknown name is not an error: the button then stays a command in its own
// right, disabled until it is enabled under its own name, as btUp and btDown are.
QAction* TfrmMain::addButton(QToolBar* bar, const QString& name, const QString& text, const QString& hint,
                             const QString& command) {
  QAction* a = addItem(nullptr, name, text, hint);
  // The hint serves twice, as the status tip set by addItem and as the tool tip. If it is empty,
  // the button's text stands in, so the tool tip is not blank.
  a->setToolTip(hint.isEmpty() ? text : hint);
  if (QAction* target = actions_.value(command)) {
    // A button of a menu command follows that command's state.
    a->setEnabled(target->isEnabled());
    // This keeps the button in step after the copy above. The copy is needed as well, because
    // changed reports only later changes and the command may have been enabled before the button
    // was made.
    connect(target, &QAction::changed, a, [a, target] { a->setEnabled(target->isEnabled()); });
    connect(a, &QAction::triggered, target, &QAction::trigger);
  }
  bar->addAction(a);
  return a;
}

void TfrmMain::buildToolbars() {
  // Each bar is added to its area at once, so the order of the makeBar calls places the bars. The
  // bars belong to the window, and toolbars_ lists them in the order they were built.
  auto makeBar = [this](const char* name, const QString& title, Qt::ToolBarArea area) {
    QToolBar* bar = new QToolBar(title, this);
    // QMainWindow recognises a bar by its object name when it saves and restores the layout, so
    // these names should be unique and stay the same between versions.
    bar->setObjectName(name);
    // The actions get no icons here, so the bars show their texts.
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addToolBar(area, bar);
    toolbars_ << bar;
    return bar;
  };

  QToolBar* standard = makeBar("StandardToolbar", QStringLiteral("Standard Toolbar"), Qt::TopToolBarArea);
  addButton(standard, "btOpen", "Open", QStringLiteral("Mở bài toán cũ"), "MnTep_Mo");
  addButton(standard, "btSave", "Save", QStringLiteral("Ghi tệp"), "MnTep_Ghi");
  addButton(standard, "btCAD", "CAD", QStringLiteral("Xuất ra AutoCAD."), "MnTep_XuatKq_AutoCAD");
  addButton(standard, "btPrint", "Print", QStringLiteral("In ấn"), "MnTep_inDH");
  addButton(standard, "btAccess", "Acc", QStringLiteral("Xuất kết quả ra Access."), "MnTep_XuatKq_MDB");
  standard->addSeparator();
  addButton(standard, "btTool", "Tool", QStringLiteral("Đối tượng"), "MnXem_Doituong");
  addButton(standard, "btHelp", "Help", QStringLiteral("Nội dung"), "mntgNoidung");
  addButton(standard, "btExit", "Exit", QStringLiteral("Kết thúc chương trình"), "MnTep_Ketthuc");

  QToolBar* view = makeBar("ViewToolbar", QStringLiteral("View Toolbar"), Qt::TopToolBarArea);
  addButton(view, "BtZoom3D", "3D", QStringLiteral("Không gian"), "MnXem_3D");
  addButton(view, "BtZoomXY", "XY", QStringLiteral("Mặt phẳng XY"), "MnXem_XY");
  addButton(view, "BtZoomXZ", "XZ", QStringLiteral("Mặt phẳng XZ"), "MnXem_XZ");
  addButton(view, "BtZoomYZ", "YZ", QStringLiteral("Mặt phẳng YZ"), "MnXem_YZ");
  addButton(view, "btVung", QStringLiteral("Vùng"), QStringLiteral("Vùng"), "MnXem_Vung");
  view->addSeparator();
  // These two pass no command, since the menus have no entry for moving to the section above or
  // below. They need handlers of their own; the window declares btUpClick and btDownClick.
  addButton(view, "btUp", "Up", QStringLiteral("Dịch lên mặt cắt trên"), QString());
  addButton(view, "btDown", "Down", QStringLiteral("Xuống mặt cắt dưới"), QString());
  view->addSeparator();
  addButton(view, "btnZoomWindow", QStringLiteral("Cửa sổ"), QStringLiteral("Cửa sổ"), "MnXem_win");
  addButton(view, "btnZoomExtend", QStringLiteral("Tất cả"), QStringLiteral("Tất cả"), "MnXem_extend");
  addButton(view, "btnZoomPrevious", QStringLiteral("Trước"), QStringLiteral("Khung nhìn trước"), "MnXem_privious");
  addButton(view, "btnZoomIn", "+", QStringLiteral("Phóng tăng 1 lần"), "MnXem_ZoomIn");
  addButton(view, "btnZoomOut", "-", QStringLiteral("Thu giảm một lần"), "MnXem_ZoomOut");
  addButton(view, "btnPan", QStringLiteral("Dịch"), QStringLiteral("Dịch chuyển"), "MnXem_Pan");
  addButton(view, "btXoay", QStringLiteral("Xoay"), QStringLiteral("Xoay"), "MnXem_rotate");
  addButton(view, "btDoKCC", "Dim", QStringLiteral("Đo khoảng cách"), "MnXem_Dist");
  // Another button without a menu command: it stays disabled until something enables btChiTiet by
  // that name.
  addButton(view, "btChiTiet", "ChiTiet", QStringLiteral("Xem chi tiết phần tử"), QString());

  // Bars added to the top area after this call start a new row. It has to come after the standard
  // and view bars and before the next makeBar, or the combination and design bars would go on in
  // the first row.
  addToolBarBreak(Qt::TopToolBarArea);
  QToolBar* combination = makeBar("ToHopToolBar", QStringLiteral("ToHopToolBar"), Qt::TopToolBarArea);
  // The target is a checkable item, and QAction::trigger toggles the check mark just as a click in
  // the menu does. The button itself is not checkable and shows no mark.
  addButton(combination, "btNhapSLTH", "NhapSLTH", QStringLiteral("Theo tên trường hợp tải"), "MnTH_NSL_Ten");
  addButton(combination, "btToHopNL", "ToHopNL", QStringLiteral("Tổ hợp NL"), "mnTHopThanh");
  addButton(combination, "btKetquaTH", "KetquaTH", QStringLiteral("Nội lực tổ hợp thanh"), "mnKqTohop");
  addButton(combination, "btTohop_KQ", "Tohop_KQ", QStringLiteral("Nội lực tổ hợp tấm"), "MnTohopNL_KqTinh_nlthtam");

  QToolBar* design = makeBar("ThietKeToolBar", QStringLiteral("ThietKeToolBar"), Qt::TopToolBarArea);
  addButton(design, "btSLTKDam", "SLTKDam", QStringLiteral("Gán số liệu thiết kế Dầm"), "MnThKe_SLDam");
  addButton(design, "btSLTKCot", "SLTKCot", QStringLiteral("Gán số liệu thiết kế Cột"), "MnThKe_SLCot");
  addButton(design, "btThietKe", "ThietKe", QStringLiteral("Thiết kế Dầm Cột Dàn"), "MnThKe_ThkeThanh");
  design->addSeparator();
  // Stands alone like btUp: no menu command is behind it, and the window has the slot
  // BtSodoKCClick. The capital B is part of the key.
  addButton(design, "BtSodoKC", "SodoKC", QStringLiteral("Xem sơ đồ kết cấu"), QString());
  addButton(design, "btBdtkDam", "BdtkDam", QStringLiteral("Cốt thép dầm"), "MnThKe_KQ_DH_DamCT");
  addButton(design, "btBdtkCot", "BdtkCot", QStringLiteral("Cốt thép cột M33"), "MnThKe_KQ_DH_CotCTM33");
  addButton(design, "btThepD1", "ThepD1", QStringLiteral("Cốt thép sàn M11+"), "MnThKe_KQ_DH_SanCTM11d");
  addButton(design, "btThepD2", "ThepD2", QStringLiteral("Kết quả thiết kế sàn với  M22 dương"), "MnThKe_KQ_DH_SanCTM11t");
  addButton(design, "btThepT1", "ThepT1", QStringLiteral("Kết quả thiết kế sàn với  M11 âm"), "MnThKe_KQ_DH_SanCTM22d");
  addButton(design, "btThepT2", "ThepT2", QStringLiteral("Cốt thép sàn M22-"), "MnThKe_KQ_DH_SanCTM22t");
  addButton(design, "btThepV1", "ThepV1", QStringLiteral("Cốt thép vách"), "MnThKe_KQ_DH_VachBTCT");
  design->addSeparator();
  addButton(design, "btThamsoVe", "ThamsoVe", QStringLiteral("Thông số khung"), "mnTsKhung_Khung");
  addButton(design, "btBanve", "Banve", QStringLiteral("Tạo bản vẽ khung"), "mnDXF_Khung");

  // This bar goes to the left edge, so the row break in the top area does not affect it.
  QToolBar* draw = makeBar("DrawToolbar", QStringLiteral("Draw Toolbar"), Qt::LeftToolBarArea);
  addButton(draw, "btChonThanh", "ChonThanh", QStringLiteral("Thanh theo điểm, cửa sổ"), "MnChon_Chon_CS");
  addButton(draw, "btChonX", "X", QStringLiteral("Thanh song song trục X"), "MnChon_Chon_X");
  addButton(draw, "btChonY", "Y", QStringLiteral("Thanh song song trục Y"), "MnChon_Chon_Y");
  addButton(draw, "btChonZ", "Z", QStringLiteral("Thanh song song trục Z"), "MnChon_Chon_Z");
  addButton(draw, "btChonTC", "TC", QStringLiteral("Tất cả thanh"), "MnChon_Chon_TC");
  // Runs the menu entry that unselects all frame members, not one that lets the user pick which to
  // drop.
  addButton(draw, "btHuychonThanh", "Huychon", QStringLiteral("Huỷ chọn"), "MnChon_HuyChon_TC");
  draw->addSeparator();
  addButton(draw, "btChonTam", "ChonTam", QStringLiteral("Tấm theo điểm cửa sổ"), "MnChon_Chon_TamDCS");
  addButton(draw, "btTamXY", "TamXY", QStringLiteral("Tấm trong mặt phẳng XY"), "MnChon_Chon_TamXY");
  addButton(draw, "btTamZ", "TamZ", QStringLiteral("Tấm song song  trục Z"), "MnChon_Chon_TamZ");
  addButton(draw, "btHuychonTam", "Huychon", QStringLiteral("Huỷ chọn"), "MnChon_HuyChon_TC");
  draw->addSeparator();
  // The foundation buttons have no entry in the selection menu, so they wait for handlers under
  // their own names. Their hints come from constants in foundation_menu.h and are decoded as
  // UTF-8; each serves as both status tip and tool tip.
  addButton(draw, "btChonmong", "ChonMong", QString::fromUtf8(kFoundationPickHint), QString());
  addButton(draw, "btHuyChonMong", "Huychon", QString::fromUtf8(kFoundationUnpickHint), QString());
}

}  // namespace zeb
