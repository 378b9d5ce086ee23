#pragma once

// The UBC 94 earthquake calculator of the Design library ("Tải trọng động
// đất theo UBC"): storey heights and weights in a grid, the code's factors
// in boxes; "Tính toán" fills the storey forces and writes dongdatubc.txt in
// the current folder, "&In ấn" shows it in the report window. The province
// and district boxes only inform.

#include <QDialog>

#include "calculators/loads/earthquake_ubc.h"
#include "calculators/loads/ui/load_form_parts.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zeb {

class TfrmTaiDD_UBC : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTaiDD_UBC(QWidget* parent = nullptr);

  ReportOpener openReport;

  QLineEdit *edSotang, *edBn, *edLn, *edct, *edRw;
  QComboBox *cbLoaiKC, *cbCapdd, *cbPhuongphapCK, *cbZ, *cbS, *cbI, *cbTinh, *cbHuyen;
  QLabel* lbct;
  QTableWidget* stBangDongDat;
  QPushButton *btTinhtoan, *btIn, *btKetthuc;

 private:
  void Capnhatraform();
  void btTinhtoanClick();

  ProvinceTable provinces_{1};
};

}  // namespace zeb
