#pragma once

// The TCXD 198:1997 earthquake calculator of the Design library ("Tải động
// đất theo TCXD 198:1997"): storey heights, stiffnesses, weights and mode
// ordinates in a grid, the frequencies in the mode grid, typed, read from a
// storey file ("Mở tệp") or computed by the uniform-mass model; "Tính toán"
// fills the storey forces and writes dongdattcvn.txt in the current folder,
// "&In ấn" shows it in the report window.

#include <QDialog>

#include "calculators/loads/earthquake_tcxd.h"
#include "calculators/loads/ui/load_form_parts.h"
#include "core/ui/file_chooser.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zeb {

class TfrmTaiDD_tcvn198 : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTaiDD_tcvn198(QWidget* parent = nullptr);

  ReportOpener openReport;
  // The program's file dialog; without one Qt's is used.
  FileChooser chooseFile;

  QLineEdit *edBn, *edLn, *edSotang, *edfl, *ednf, *edhdh, *edMdh, *edEJdh;
  QComboBox *cbLoaiKC, *cbCapdd, *cbKo, *cbK1, *cbK2, *cbKxi, *cbld, *cbTinh, *cbHuyen;
  QRadioButton *rdTinhTSDong, *rdNhapTsDong;
  QTableWidget *stBangDongDat, *StTanSo;
  QPushButton *btMotep, *btTinhtoan, *btIn, *btKetthuc;

  // Applies a storey file read whole (the grids are rebuilt from it).
  void applyStoreyFile(const StoreyFile& file);

 private:
  void Capnhatraform();
  void rdTinhTSDongClick();
  void fillColumn(int col, const QLineEdit* edit);
  void btMotepClick();
  void btTinhtoanClick();

  ProvinceTable provinces_{1};
  int storeys_ = 21;
  int modes_ = 3;
};

}  // namespace zeb
