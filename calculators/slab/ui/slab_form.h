#pragma once

// "Thiết kế sàn ứng lực.": the post-tensioned flat slab calculator. The
// engineer enters spans, slab, loads, columns, tendons and design
// parameters; "&Tính toán" checks the fields (the rules live in
// calculators/slab/slab_inputs.h), runs the design with its seven engine
// runs in the form's folder on a model of its own, and opens the report
// "1.kq". The main window's model is never touched.
//
//   TfrmctSan_UL form(model.DesignCode, GlobalEngineeringTables(), folder, loadEngine, parent);
//   form.openReport = [&main](const QString& path) { main.OpenReport(path); };
//   form.exec();

#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>

#include "calculators/slab/slab_design.h"
#include "core/engineering_tables.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zeb {

class TfrmctSan_UL : public QDialog {
  Q_OBJECT
 public:
  // loadEngine gives the engine when the computation starts, or nothing
  // after it has said why it cannot.
  TfrmctSan_UL(int designCode, const EngineeringTables& tables, std::filesystem::path folder,
               std::function<SlabEngine()> loadEngine, QWidget* parent = nullptr);

  // Opens the written report; the form stays open behind it.
  std::function<void(const QString&)> openReport;

  // The input widgets by field (the two lists are QComboBox).
  QWidget* field(SlabField f) const { return fields_[static_cast<std::size_t>(f)]; }

  QComboBox* cbMbt;
  QLabel* lbmbt;
  QPushButton* btTinhtoan;
  QPushButton* btKetthuc;

  // What the latest press of "&Tính toán" read.
  const SlabInputs& inputs() const { return inputs_; }

 public slots:
  void cbMbtChange();
  void btTinhtoanClick();

 private:
  std::array<QWidget*, kSlabFieldCount> fields_{};
  int designCode_;
  const EngineeringTables& tables_;
  std::filesystem::path folder_;
  std::function<SlabEngine()> loadEngine_;
  SlabInputs inputs_;
};

}  // namespace zeb
