#pragma once

// The six table editors of the Materials menu: the reinforcement groups, the
// concrete grades of TCVN 5574-91 and classes of TCXDVN 356:2005, the equal
// and unequal angles and the channels. Each shows its table in a grid the
// user edits; the buttons save, restore defaults, export the STAAD user
// tables (sections), print the table file and finish. The rules live in
// core/table_editors.h; the window only moves texts between the grid and
// those rules. Closing by the title bar applies nothing.
//
//   TfrmVLThepC window(GlobalEngineeringTables(), parent);
//   window.exec();

#include <QDialog>
#include <functional>

#include "core/engineering_tables.h"
#include "core/table_editors.h"
#include "core/ui/plain_text_print.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace zeb {

class TableEditorWindow : public QDialog {
  Q_OBJECT
 public:
  TableEditorWindow(TableEditorKind kind, EngineeringTables& tables, QWidget* parent);
  TableEditorKind kind() const { return kind_; }

  // Shows the printed text's pages; tests replace it.
  std::function<void(QWidget*, const QString&, const PlainTextPage&)> preview;

  QTableWidget* grid;
  QComboBox* cbGap = nullptr;  // "Bản mã mm", angle editors only
  QPushButton* btGhi;
  QPushButton* btGhiSTD = nullptr;  // section editors only
  QPushButton* btMacdinh;
  QPushButton* btIn;
  QPushButton* btKetthuc;

 public slots:
  void btGhiClick();
  void btGhiSTDClick();
  void btMacdinhClick();
  void btInClick();
  // Applies the grid and closes; when a cell is refused the window stays
  // open with that cell showing the value kept, so the user can mend it.
  void btKetthucClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  GridTexts texts() const;
  // Shows rows 1..rows, columns 0..columns of the table in the grid.
  void fill(GridRange range);
  // Puts the table's values back into refused cells.
  void showKept(const std::vector<RefusedCell>& refused);

  TableEditorKind kind_;
  EngineeringTables& tables_;
};

// "Bảng vật liệu thép - Đơn vị kg-cm."
class Tfrmvlthep : public TableEditorWindow {
 public:
  explicit Tfrmvlthep(EngineeringTables& t, QWidget* parent = nullptr)
      : TableEditorWindow(TableEditorKind::kRebar, t, parent) {}
};

// "Bảng vật liệu bê tông theo TCVN5574-1991 (Đơn vị kg-cm)."
class TfrmvlbetongTCVN557491 : public TableEditorWindow {
 public:
  explicit TfrmvlbetongTCVN557491(EngineeringTables& t, QWidget* parent = nullptr)
      : TableEditorWindow(TableEditorKind::kConcrete5574, t, parent) {}
};

// "Bảng vật liệu bê tông theo TCVN356-2005 (Đơn vị kg-cm)."
class TfrmvlbetongTCVN3562005 : public TableEditorWindow {
 public:
  explicit TfrmvlbetongTCVN3562005(EngineeringTables& t, QWidget* parent = nullptr)
      : TableEditorWindow(TableEditorKind::kConcrete356, t, parent) {}
};

// "Bảng vật liệu thép góc đều cạnh."
class TfrmVLThepL : public TableEditorWindow {
 public:
  explicit TfrmVLThepL(EngineeringTables& t, QWidget* parent = nullptr)
      : TableEditorWindow(TableEditorKind::kEqualAngle, t, parent) {}
};

// "Bảng vật liệu thép góc không đều cạnh."
class TfrmVLThepL1 : public TableEditorWindow {
 public:
  explicit TfrmVLThepL1(EngineeringTables& t, QWidget* parent = nullptr)
      : TableEditorWindow(TableEditorKind::kUnequalAngle, t, parent) {}
};

// "Bảng thép C định hình."
class TfrmVLThepC : public TableEditorWindow {
 public:
  explicit TfrmVLThepC(EngineeringTables& t, QWidget* parent = nullptr)
      : TableEditorWindow(TableEditorKind::kChannel, t, parent) {}
};

}  // namespace zeb
