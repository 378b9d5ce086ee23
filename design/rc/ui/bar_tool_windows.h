#pragma once

// Two tools of the Design library, each shown modally by its menu item:
//
//   TfrmChonthep  "Chọn cốt thép.": the bar arrangements for a section
//                 width, a required area and a range of diameters, best
//                 first (design/rc/bar_tools.h);
//   TfrmDTThep    "Diện tích thép.": the area of a group of tension bars
//                 given as rows of layer, count and diameter, and the
//                 distance of its centroid from the face. The rows live for
//                 the whole run; the results also go to the calculators'
//                 shared state.

#include <QDialog>

#include "core/model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace zeb {

class TfrmChonthep : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmChonthep(QWidget* parent = nullptr);
  QComboBox* cbKCK() const { return memberKind_; }
  QLineEdit* edB() const { return width_; }
  QLabel* lbB() const { return widthLabel_; }
  QLineEdit* edH() const { return depth_; }
  QLabel* lbH() const { return depthLabel_; }
  QLineEdit* edFa() const { return area_; }
  QComboBox* cbdknn() const { return smallest_; }
  QComboBox* cbdkln() const { return largest_; }
  QListWidget* lsThepchon() const { return list_; }

 public slots:
  void cbKCKChange(int index);
  void btTinhtoanClick();

 private:
  QComboBox* memberKind_;
  QLineEdit* width_;
  QLabel* widthLabel_;
  QLineEdit* depth_;
  QLabel* depthLabel_;
  QLineEdit* area_;
  QComboBox* smallest_;
  QComboBox* largest_;
  QListWidget* list_;
  // The last numbers read; a field that is not a number keeps them.
  float b_ = 22, h_ = 50, as_ = 10;
};

class TfrmDTThep : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDTThep(Model& model, QWidget* parent = nullptr);
  QLineEdit* edabvk() const { return cover_; }
  QLineEdit* edKcK() const { return layerDistance_; }
  QLineEdit* edLopthepK() const { return layer_; }
  QLineEdit* edSothanhK() const { return count_; }
  QComboBox* cbDuongkinhK() const { return diameter_; }
  QListWidget* lsThepKeo() const { return list_; }
  QLineEdit* edFad() const { return area_; }
  QLineEdit* edadd() const { return centroid_; }

 public slots:
  void btThemKeoClick();
  void btXoaKeoClick();
  // Sums the rows and shows the area and the centroid distance.
  void Tinhtoan();

 private:
  void refill();

  Model& model_;
  QLineEdit* cover_;
  QLineEdit* layerDistance_;
  QLineEdit* layer_;
  QLineEdit* count_;
  QComboBox* diameter_;
  QListWidget* list_;
  QLineEdit* area_;
  QLineEdit* centroid_;
  std::int16_t coverMm_ = 20;
  std::int16_t layerMm_ = 25;
};

// Forgets the steel area tool's rows (a new run starts without them).
void ClearSteelAreaRows();

}  // namespace zeb
