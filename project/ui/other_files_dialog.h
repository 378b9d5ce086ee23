#pragma once

// "Số liệu tổ hợp nội lực.": shows the model file and lets the user choose
// the analysis output that the combinations read forces and reactions from,
// for when it does not lie beside the model under the name the opening
// assumed, and the combination result file shown at the next showing.
//
//   TfrmTeptin dialog(model, parent);
//   dialog.setFileChooser(...);  // the program's own file dialog
//   dialog.exec();
//
// OK sets model.AnalysisDataPath and model.CombinationResultPath to the
// texts as typed; paths keep their letter case. Cancel changes nothing.

#include <QDialog>

#include "core/model.h"
#include "core/ui/file_chooser.h"

class QComboBox;
class QLineEdit;

namespace zeb {

// The initial text of the output list, stored when a model's source names
// no output file and none is known.
inline constexpr const char* kNoAnalysisDataText = "CBTFNL";

class TfrmTeptin : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTeptin(Model& model, QWidget* parent = nullptr);

  // Browsing goes through chooser; Qt's file dialog until one is set.
  void setFileChooser(FileChooser chooser);

  QLineEdit* edtfsl() const { return modelFile_; }
  QComboBox* cbtfnl() const { return forceFile_; }
  QLineEdit* edtfkqth() const { return resultFile_; }

 public slots:
  void btfkqthClick();
  void SpeedButton2Click();
  void btDongyClick();

 private:
  void FormShow();

  Model& model_;
  FileChooser chooser_;
  QLineEdit* modelFile_;
  QComboBox* forceFile_;
  QLineEdit* resultFile_;
};

}  // namespace zeb
