#pragma once

// The Design library's column section calculators and their result viewers:
//
//   TfrmctCPCN, TfrmctCtron, TfrmctCKCN, TfrmctCPCNK   one rectangular, round,
//       biaxially bent or tensioned column section in the form's own units:
//       "Tính toán" designs it and opens the viewer, or with "Bài toán kiểm
//       tra" ticked checks the given steel and previews COT.TXT at once;
//       "&Ghi tệp" and "&Mở tệp" save and open the inputs as a .ZEB file.
//   TfrmxemkqCotCN, TfrmxemkqCotTron, TfrmxemkqCotKCN, TfrmxemkqCotCNK   the
//       result; "&In ấn" writes COT.TXT into the working folder and previews it.
//
//   TfrmctCPCN form(model.DesignCode, model.CalculatorState, tables, folder, parent);
//   form.exec();

#include <QDialog>

#include <filesystem>
#include <map>

#include "calculators/sections/column_calculator.h"
#include "calculators/sections/section_checks.h"
#include "core/calculator_record.h"
#include "core/engineering_tables.h"
#include "core/ui/file_chooser.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace zeb {

// The family of the four column forms; each form is this with its kind.
class ColumnSectionForm : public QDialog {
  Q_OBJECT
 public:
  QLineEdit* edit(SectionInput field) const;
  QComboBox* restraintBox() const { return restraint_; }
  QCheckBox* checkBox() const { return check_; }
  // The biaxial column's typed minimum below BS 8110's under its codes.
  QLabel* minRatioNote() const { return minRatioNote_; }

  // The file dialog; tests answer it at once.
  FileChooser chooseFile;
  // The check problem's report: previewed unless a test takes it.
  std::function<void(const std::vector<std::string>&)> showReport;

 public slots:
  bool NhapSL();
  void BitBtn1Click();  // "Tính toán"
  void CBDVLChange();
  void cbLienketChange();
  void chBtKtClick();
  void BtMoClick();
  void BtGhiClick();

 protected:
  ColumnSectionForm(ColumnForm form, int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                    std::filesystem::path workingDir, QWidget* parent);

 private:
  SectionTexts texts() const;
  void refill();
  std::vector<SectionInput> givenSteel() const;

  ColumnForm form_;
  SectionForm sectionForm_;
  int designCode_;
  CalculatorRecord& state_;
  const EngineeringTables& tables_;
  std::filesystem::path workingDir_;
  QLineEdit* name_;
  std::map<SectionInput, QLineEdit*> edits_;
  QComboBox *forceUnit_, *lengthUnit_, *concrete_, *mainGroup_, *stirrupGroup_, *restraint_, *layout_;
  QCheckBox* check_;
  QLabel* minRatioNote_ = nullptr;
};

class TfrmctCPCN : public ColumnSectionForm {
  Q_OBJECT
 public:
  TfrmctCPCN(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
             std::filesystem::path workingDir, QWidget* parent = nullptr);
};

class TfrmctCtron : public ColumnSectionForm {
  Q_OBJECT
 public:
  TfrmctCtron(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
              std::filesystem::path workingDir, QWidget* parent = nullptr);
};

class TfrmctCKCN : public ColumnSectionForm {
  Q_OBJECT
 public:
  TfrmctCKCN(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
             std::filesystem::path workingDir, QWidget* parent = nullptr);
};

class TfrmctCPCNK : public ColumnSectionForm {
  Q_OBJECT
 public:
  TfrmctCPCNK(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
              std::filesystem::path workingDir, QWidget* parent = nullptr);
};

// The viewer of one column computation (its caption and name by the form).
class ColumnResultViewer : public QDialog {
  Q_OBJECT
 public:
  ColumnResultViewer(ColumnForm form, const CalculatorRecord& state, int designCode, const EngineeringTables& tables,
                     const ColumnComputation& result, std::filesystem::path workingDir, QWidget* parent = nullptr);

 public slots:
  void BitBtn2Click();  // "&In ấn"

 private:
  ColumnForm form_;
  const CalculatorRecord& state_;
  int designCode_;
  const EngineeringTables& tables_;
  ColumnComputation result_;
  std::filesystem::path workingDir_;
};

}  // namespace zeb
