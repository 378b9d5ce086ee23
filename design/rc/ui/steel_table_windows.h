#pragma once

// The plate-steel and rolled I-section table editors of the Design library:
// a grid of the table that can be edited, reset to the built-in values,
// written to its file in the tables' folder ("theptam.dat", "thepI.dat"; the
// I sections also as the STAAD user table "THEPI.ST1") and printed from
// that file. "&Kết thúc" takes the grid's values into the table and closes;
// every write writes what the grid shows. Strengths in kG/cm2.

#include <QDialog>

#include "core/engineering_tables.h"

class QTableWidget;

namespace zeb {

// "Bảng vật liệu thép tấm kg/cm2.": name, Rkn, Rc, Fy and E of each grade.
class TfrmVLThepTam : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmVLThepTam(EngineeringTables& tables, QWidget* parent = nullptr);
  QTableWidget* StVLThepTam() const { return grid_; }

 public slots:
  void btGhiClick();
  void btMacdinhClick();
  void btInClick();
  void btKetthucClick();

 private:
  void fill();
  void takeBack();

  EngineeringTables& tables_;
  QTableWidget* grid_;
};

// "Vật liệu thép I định hình.": the 23 rolled I sections.
class TfrmVLThepIdh : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmVLThepIdh(EngineeringTables& tables, QWidget* parent = nullptr);
  QTableWidget* stvlThepIdh() const { return grid_; }

 public slots:
  void btGhiClick();
  void btGhiSTDClick();
  void btMacdinhClick();
  void btInClick();
  void btKetthucClick();

 private:
  void fill();
  void takeBack();

  EngineeringTables& tables_;
  QTableWidget* grid_;
};

}  // namespace zeb
