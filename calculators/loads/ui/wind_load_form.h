#pragma once

// The wind-load calculator of the Design library ("Tải gió theo TCVN"): a
// building of N storeys, its zone from the province and district list or
// chosen by hand, the storey grid, and with "Tính thành phần động của gió"
// the dynamic component with its mode grid. "Tính toán" fills the grid and
// writes Gio.txt in the current folder; "&In ấn" shows it in the report
// window. Nothing goes back into the model.
//
//   TfrmDNGio form(GlobalModel().GridCountZ(), parent);
//   form.openReport = [&](const QString& path) { main.OpenReport(path); };
//   form.exec();

#include <QDialog>

#include "calculators/loads/province_file.h"
#include "calculators/loads/ui/load_form_parts.h"
#include "calculators/loads/wind_load.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zeb {

class TfrmDNGio : public QDialog {
  Q_OBJECT
 public:
  // gridCountZ: the open model's Z grid lines (0 without a model); N is one
  // less, or 5 without levels.
  explicit TfrmDNGio(std::size_t gridCountZ, QWidget* parent = nullptr);

  ReportOpener openReport;

  QComboBox *cbval, *cbval_ahg, *cbddh, *cbLoaiKC, *cbTinh, *cbHuyen;
  QLineEdit *edWo, *edhsvt, *edSotang, *edBn, *edLn, *edZo, *edfl, *ednf, *edhdh, *edMdh, *edEJdh;
  QCheckBox *chgiodong, *chtanso;
  QGroupBox* pnThongsogd;
  QTableWidget *stBanggio, *StTanSo;
  QPushButton *btTinhtoan, *btIn, *btKetthuc;

  int zone() const { return zone_; }
  int subZone() const { return subZone_; }
  double Wo() const { return Wo_; }
  const ProvinceTable& provinces() const { return provinces_; }

 private:
  void buildWidgets();
  void loadProvinces();
  void CapNhatForm();
  void edSotangChange();
  void ednfChange();
  void cbvalChange();
  void cbHuyenChange();
  void chgiodongClick();
  void chtansoClick();
  void fillColumn(int col, const QLineEdit* edit);
  void btTinhtoanClick();

  ProvinceTable provinces_{1};
  int zone_ = 2;
  int subZone_ = 2;
  double Wo_ = 95;
};

}  // namespace zeb
