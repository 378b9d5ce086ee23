#pragma once

// The Design library's crack-width and deflection forms of one rectangular
// beam, in their own units (never the open model's):
//
//   TfrmctDCN_NWT   "Tính toán nứt của Dầm BTCT.": bar layers of the tension
//       and compression steel; "Tính toán" writes DAMNUT.TXT into the working
//       folder and opens it in the report window (openReport).
//   TfrmctDCN_VONG  "Tính toán võng của Dầm BTCT.": a cantilever or a simply
//       supported span under q and one P; "Tính toán" previews the report.
//
// Both save and open their inputs as .ZEB section files.

#include <QDialog>

#include <filesystem>
#include <functional>
#include <map>

#include "calculators/sections/beam_service_calculator.h"
#include "core/calculator_record.h"
#include "core/engineering_tables.h"
#include "core/ui/file_chooser.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace zeb {

class TfrmctDCN_NWT : public QDialog {
  Q_OBJECT
 public:
  TfrmctDCN_NWT(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                std::filesystem::path workingDir, QWidget* parent = nullptr);

  FileChooser chooseFile;
  std::function<void(const QString& path)> openReport;

  const BarList& tensionBars() const { return tension_; }
  const BarList& compressionBars() const { return compression_; }

 public slots:
  void btThemKeoClick();
  void btXoaKeoClick();
  void btThemNenClick();
  void btXoaNenClick();
  bool NhapSL();
  void btTinhtoanClick();
  void BtMoClick();
  void BtGhiClick();

 private:
  struct Side {
    QLineEdit *layer, *count;
    QComboBox* diameter;
    QLineEdit *cover, *spacing;
    QListWidget* list;
  };
  void add(Side& side, BarList& bars);
  void remove(Side& side, BarList& bars);
  static void rebuild(Side& side, const BarList& bars);
  QWidget* field(CrackField f) const;

  int designCode_;
  CalculatorRecord& state_;
  const EngineeringTables& tables_;
  std::filesystem::path workingDir_;
  BarList tension_, compression_;
  double equivalentDiameter_ = 0;
  Side tensionSide_{}, compressionSide_{};
  QLineEdit *name_, *width_, *height_, *moment_, *factor_;
  QComboBox *forceUnit_, *lengthUnit_, *duration_, *concrete_, *group_;
};

class TfrmctDCN_VONG : public QDialog {
  Q_OBJECT
 public:
  TfrmctDCN_VONG(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                 QWidget* parent = nullptr);

  FileChooser chooseFile;
  QLineEdit* edit(DeflectionField f) const;

 public slots:
  bool NhapSL();
  void BitBtn1Click();
  void CBDVLChange();
  void BtMoClick();
  void BtGhiClick();

 private:
  DeflectionTexts texts() const;

  int designCode_;
  CalculatorRecord& state_;
  const EngineeringTables& tables_;
  std::map<DeflectionField, QLineEdit*> edits_;
  QLineEdit* name_;
  QComboBox *forceUnit_, *lengthUnit_, *duration_, *scheme_, *concrete_, *group_;
};

}  // namespace zeb
