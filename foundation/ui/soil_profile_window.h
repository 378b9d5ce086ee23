#pragma once

// "Số liệu cơ lý chính": the soil profiles (boreholes) of the project, and
// "Nhập số liệu cơ lý đất nền.": the layers of one profile. The layer
// window edits a copy of the profile; the profile window writes it into
// Boreholes only when the layer window closes with OK, and the name,
// coordinate and groundwater cells only on "&Nhận". The rules live in
// foundation/soil_input.h.
//
//   TfrmDnCoLy window(model, &main);
//   window.exec();  // Boreholes changed as the engineer confirmed

#include <QDialog>

#include <functional>

#include "foundation/soil_input.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zeb {

// The layers of one profile, edited in place: the caller passes a copy.
class TfrmCoLy : public QDialog {
  Q_OBJECT
 public:
  // fillGrid: an existing profile shows its layers at once; a new one
  // starts with an empty grid.
  // units: the model whose length and force units the layer's values are
  // typed in (its defaults are given in them).
  TfrmCoLy(const Model& units, Kmkcl& profile, bool fillGrid, QWidget* parent = nullptr);

  QLineEdit* EdThutu() const { return position_; }
  QLineEdit* EdChieuday() const { return thickness_; }
  QRadioButton* RdDatroi() const { return granular_; }
  QRadioButton* RdDatdinh() const { return cohesive_; }
  QComboBox* CbTendatroi() const { return granularName_; }
  QButtonGroup* RdgDochat() const { return density_; }
  QGroupBox* densityGroup() const { return densityGroup_; }
  QGroupBox* cohesiveGroup() const { return cohesiveGroup_; }
  QComboBox* CbTendatdinh() const { return cohesiveName_; }
  QLineEdit* EdDoset() const { return liquidity_; }
  QLineEdit* Eddungtrong() const { return unitWeight_; }
  QLineEdit* EDgocms() const { return friction_; }
  QLineEdit* Edlucdinh() const { return cohesion_; }
  QLineEdit* EdModulDH() const { return modulus_; }
  QLineEdit* edqc() const { return cone_; }
  QLineEdit* edn30() const { return spt_; }
  QLineEdit* edmuy() const { return lateral_; }
  QTableWidget* LsLopdat() const { return grid_; }

 public slots:
  void BtThemClick();
  void btThaydoiClick();
  void btXoaClick();
  void btMacdinhClick();
  // Makes a data row the current position and loads its layer.
  void selectRow(int row);

 private:
  SoilLayerForm form() const;
  void showForm(const SoilLayerForm& f);
  void followKind();
  bool readForm(int& position, KSoilLayer& layer);
  void Capnhatdsld();

  Model units_;  // only its unit codes
  Kmkcl& profile_;
  QLineEdit* position_;
  QLineEdit* thickness_;
  QRadioButton* granular_;
  QRadioButton* cohesive_;
  QComboBox* granularName_;
  QGroupBox* densityGroup_;
  QButtonGroup* density_;
  QGroupBox* cohesiveGroup_;
  QComboBox* cohesiveName_;
  QLineEdit* liquidity_;
  QLineEdit* unitWeight_;
  QLineEdit* friction_;
  QLineEdit* cohesion_;
  QLineEdit* modulus_;
  QLineEdit* cone_;
  QLineEdit* spt_;
  QLineEdit* lateral_;
  QTableWidget* grid_;
};

class TfrmDnCoLy : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmDnCoLy(Model& model, QWidget* parent = nullptr);

  // Shows the layer window on a profile; true when it closed with OK.
  // Tests answer it; unset, TfrmCoLy is shown.
  std::function<bool(Kmkcl& profile, bool existing)> editLayers;

  QTableWidget* LsMkCL() const { return grid_; }
  QPushButton* BtThem() const { return add_; }
  QPushButton* btThaydoi() const { return change_; }
  QPushButton* btXoa() const { return delete_; }
  QPushButton* btDongy() const { return accept_; }

 public slots:
  void BtThemClick();
  void btThaydoiClick();
  void btXoaClick();
  void btDongyClick();

 private:
  void CapNhatds();
  bool showLayers(Kmkcl& profile, bool existing);
  int selectedProfile() const;

  Model& model_;
  Kmkcl working_;
  QTableWidget* grid_;
  QPushButton* add_;
  QPushButton* change_;
  QPushButton* delete_;
  QPushButton* accept_;
};

}  // namespace zeb
