#pragma once

// The Design library's beam section calculators and their result viewer:
//
//   TfrmctDCN, TfrmctdcT, TfrmctdcI, Tfrmctdhop   one rectangular, T, I or box
//       beam section in the form's own units (never the open model's):
//       "Tính toán" designs it and opens the viewer, or with "Bài toán kiểm
//       tra" ticked checks the given steel and previews the check report;
//       "&Ghi tệp" and "&Mở tệp" save and open the inputs as a .ZEB file.
//   TfrmxemkqDam   "Xem kết quả thiết kế Dầm.": the result; "&In ấn" writes
//       DAM.TXT into the working folder and previews it.
//
//   TfrmctDCN form(model.DesignCode, model.CalculatorState, tables, folder, parent);
//   form.exec();

#include <QDialog>

#include <filesystem>
#include <functional>
#include <map>

#include "calculators/sections/beam_calculator.h"
#include "calculators/sections/section_checks.h"
#include "calculators/sections/section_file.h"
#include "core/calculator_record.h"
#include "core/engineering_tables.h"
#include "core/ui/file_chooser.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zeb {

// The buttons every section form ends with, in their row: "&Mở tệp",
// "&Ghi tệp", then "Tính toán" (the default) and "&Kết thúc".
struct SectionFormButtons {
  QPushButton* compute;
  QPushButton* save;
  QPushButton* open;
  QPushButton* close;
  QHBoxLayout* row;
};
SectionFormButtons MakeSectionFormButtons(QDialog* owner);

// The boxes every section form has around its own: "Tên cấu kiện" with the
// name, and "Vật liệu" with the concrete grade (its caption by the design
// code), the concrete factor and the two steel groups.
QHBoxLayout* SectionNameRow(QLineEdit* name);
QGroupBox* SectionMaterialGroup(QLabel* concreteLabel, QComboBox* concrete, QLineEdit* factor, QComboBox* mainGroup,
                                QComboBox* stirrupGroup);

// The family of the four beam forms; each form is this with its shape.
class BeamSectionForm : public QDialog {
  Q_OBJECT
 public:
  QLineEdit* edit(SectionInput field) const;
  QComboBox* forceUnitBox() const { return forceUnit_; }
  QComboBox* lengthUnitBox() const { return lengthUnit_; }
  QCheckBox* checkBox() const { return check_; }

  // The file dialog; tests answer it at once.
  FileChooser chooseFile;

 public slots:
  bool NhapSL();
  void BitBtn1Click();  // "Tính toán"
  void CBDVLChange();
  void chBtKtClick();
  void BtMoClick();
  void BtGhiClick();

 protected:
  BeamSectionForm(SectionForm form, int designCode, CalculatorRecord& state, const EngineeringTables& tables,
                  std::filesystem::path workingDir, QWidget* parent);

 private:
  SectionTexts texts() const;
  void refill();
  QString choose(const QString& caption, const QString& okCaption);
  // Writes DAM.TXT and previews it (the box's check problem).
  void printBeamReport(const DesignMaterials& m);

  SectionForm form_;
  int designCode_;
  CalculatorRecord& state_;
  const EngineeringTables& tables_;
  std::filesystem::path workingDir_;
  QLineEdit* name_;
  std::map<SectionInput, QLineEdit*> edits_;
  QComboBox *forceUnit_, *lengthUnit_, *concrete_, *mainGroup_, *stirrupGroup_;
  QCheckBox* check_;
};

class TfrmctDCN : public BeamSectionForm {
  Q_OBJECT
 public:
  TfrmctDCN(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
            std::filesystem::path workingDir, QWidget* parent = nullptr);
};

class TfrmctdcT : public BeamSectionForm {
  Q_OBJECT
 public:
  TfrmctdcT(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
            std::filesystem::path workingDir, QWidget* parent = nullptr);
};

class TfrmctdcI : public BeamSectionForm {
  Q_OBJECT
 public:
  TfrmctdcI(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
            std::filesystem::path workingDir, QWidget* parent = nullptr);
};

class Tfrmctdhop : public BeamSectionForm {
  Q_OBJECT
 public:
  Tfrmctdhop(int designCode, CalculatorRecord& state, const EngineeringTables& tables,
             std::filesystem::path workingDir, QWidget* parent = nullptr);
};

class TfrmxemkqDam : public QDialog {
  Q_OBJECT
 public:
  TfrmxemkqDam(const CalculatorRecord& state, int designCode, const EngineeringTables& tables,
               const DesignMaterials& materials, std::filesystem::path workingDir, QWidget* parent = nullptr);

 public slots:
  void BitBtn2Click();  // "&In ấn"

 private:
  const CalculatorRecord& state_;
  int designCode_;
  const EngineeringTables& tables_;
  DesignMaterials materials_;
  std::filesystem::path workingDir_;
};

// The concrete list of the design code with its first choice ("200" or
// "15.0"; empty under a code with no concrete standard) and its caption.
void FillCalcConcreteBox(QComboBox* box, QLabel* caption, int designCode);
// The section-file dialog: chooser given, else Qt's dialog.
QString ChooseSectionFile(QWidget* owner, const FileChooser& chooser, const QString& caption,
                          const QString& okCaption);

// A number as the section file writes it, for a form's box.
QString SectionNumberQString(float x);

// A result viewer's caption as shown beside its value: the value brings its
// own ": ", so the caption's blanks and colon go.
QString ViewerCaption(const QString& caption);

// The calculators' report preview: DejaVu Sans Mono 10 pt, portrait.
void PreviewCalcReport(QWidget* owner, const std::vector<std::string>& lines);
// Writes the report into the working folder and previews it (or hands it to
// show when given); a report that cannot be written is named and still shown.
void WriteAndPreviewCalcReport(QWidget* owner, const std::filesystem::path& path,
                               const std::vector<std::string>& lines,
                               const std::function<void(const std::vector<std::string>&)>& show = {});

}  // namespace zeb
