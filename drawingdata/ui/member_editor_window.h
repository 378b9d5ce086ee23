#pragma once

// The frame that the beam and the column drawing editor windows share: the
// member drawn in a view 250 pixels high at the top, the list of members and
// the drawing list with ">", ">>", "<", "<<", the bar fields, "&Thêm",
// "&Sửa", "&Xoá", "&Nhận" and the view's popup menu ("Dịch chuyển",
// "Phóng", "Toàn bộ", "Chỉnh sửa số liệu", "Xem bản vẽ"). Every command is
// the editor's (drawingdata/member_editor.h): the window copies what the user
// typed into the editor, calls it and shows what it holds afterwards.

#include <QDialog>
#include <array>
#include <memory>

#include "drawingdata/member_editor.h"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QWidget;

namespace zeb {

class DrawingView;

// What differs between the two editor windows.
struct MemberWindowTexts {
  const char* objectName;
  const char* title;
  const char* allList;       // "lsDam" / "lsCot"
  const char* drawingList;   // "lsDam_BV" / "lsCot_BV"
  const char* startSpan;     // caption of cbThep_N1
  const char* endSpan;       // caption of cbThep_N2
  std::vector<const char*> countItems;
  std::vector<const char*> shapeItems;
  bool hooks;                // edThep_M1, edThep_M2 shown
  MemberField switching;     // the field whose caption follows the pick
};

class MemberEditorWindow : public QDialog {
  Q_OBJECT

 public:
  ~MemberEditorWindow() override;

  MemberEditor& editor() const { return *editor_; }
  DrawingView* VDRAW41() const { return view_; }
  QListWidget* allList() const { return all_; }
  QListWidget* drawingList() const { return drawing_; }
  QPushButton* btThem_BV() const { return add_; }
  QPushButton* btThemTC_BV() const { return addAll_; }
  QPushButton* BtXoa_BV() const { return remove_; }
  QPushButton* BtXoaTC_BV() const { return removeAll_; }
  QPushButton* BitBtThem() const { return barAdd_; }
  QPushButton* BitBtSua() const { return barEdit_; }
  QPushButton* BitBtXoa() const { return barDelete_; }
  QPushButton* btDongy() const { return ok_; }
  QMenu* popup() const { return popup_; }
  QAction* mnPan() const { return pan_; }
  QAction* MnZoom() const { return zoom_; }
  QAction* oanbo1() const { return extents_; }
  QAction* mnChinhsua() const { return redraw_; }
  QAction* MnXem() const { return viewDrawing_; }
  // The control of an edit field (QLineEdit or QComboBox) and its caption.
  virtual QWidget* field(MemberField f) const;
  virtual QLabel* caption(MemberField f) const;

  // The handlers, callable by tests as the user would trigger them; rows of
  // the lists from 0.
  void ListClick(int row);
  void ListDblClick(int row);
  void DrawingListDblClick();
  void btThem_BVClick();
  void btThemTC_BVClick();
  void BtXoa_BVClick();
  void BtXoaTC_BVClick();
  void LeftMouseButtonDown(double x, double y);
  void RightMouseButtonDown();
  void BitBtThemClick();
  void BitBtSuaClick();
  void BitBtXoaClick();
  void cbThep_HDChange(int item);
  void mnChinhsuaClick();
  void MnXemClick();
  void btDongyClick();

 protected:
  void showEvent(QShowEvent* event) override;
  MemberEditorWindow(std::unique_ptr<MemberEditor> editor, const MemberWindowTexts& texts,
                     MemberSheetRunner run, QWidget* parent);
  // Lays the window out with the member's own fields and any further group
  // beside the bar fields, opens the editor and shows it.
  void Assemble(QWidget* memberFields, QWidget* further);
  // The member's own fields to and from the editor.
  virtual void ShowMemberFields() {}
  virtual void TakeMemberFields() {}
  // The editor's fields and enabled states into the controls; the view
  // redrawn, and fitted when the drawing was built anew.
  virtual void ShowState(bool rebuilt);
  // What the user typed into the editor's fields.
  virtual void TakeFields();
  QLineEdit* AddEdit(QGridLayout* grid, int row, int column, const char* name, const char* caption);

 private:
  void ShowLists();

  std::unique_ptr<MemberEditor> editor_;
  MemberWindowTexts texts_;
  MemberSheetRunner run_;
  DrawingView* view_;
  QListWidget *all_, *drawing_;
  QPushButton *add_, *addAll_, *remove_, *removeAll_;
  QPushButton *barAdd_, *barEdit_, *barDelete_, *ok_;
  QLineEdit *mark_, *length_, *hook1_, *hook2_, *startDistance_, *endDistance_;
  QComboBox *diameter_, *count_, *shape_, *layer_, *startSpan_, *endSpan_;
  std::array<QLabel*, 12> captions_{};
  QMenu* popup_;
  QAction *pan_, *zoom_, *extents_, *redraw_, *viewDrawing_;
  QGridLayout* barGrid_;
};

}  // namespace zeb
