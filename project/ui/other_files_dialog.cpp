/*
 * Lets the user choose the file of analysis forces to read and the file for the combination
 * results. FormShow suggests both from the model's path and source program, preferring paths the
 * model already holds. The browse buttons pass the current text to a replaceable file chooser and
 * put its answer back in the field. The model's two paths change only in btDongyClick, which takes
 * the field texts as they stand.
 */
#include "project/ui/other_files_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files.h"

namespace zeb {

namespace {

// The output of the model's analysis program beside the model: a file whose
// name differs only in letter case is the one meant (the analysis programs
// come from Windows).
QString OutputBeside(const std::filesystem::path& base, const char* extension) {
  // The extension is added to the end of the name rather than put in place of what follows the
  // last dot, so a base of tower.v2 is looked for as tower.v2.F3F.
  return QString::fromStdString(
      FindFileIgnoringCase(base.parent_path(), base.filename().string() + extension).string());
}

QToolButton* BrowseButton(QWidget* owner, const char* name) {
  auto* button = new QToolButton(owner);
  button->setObjectName(name);
  button->setText(QStringLiteral("..."));
  button->setToolTip(QStringLiteral("Mở tệp tin"));
  return button;
}

}  // namespace

TfrmTeptin::TfrmTeptin(Model& model, QWidget* parent)
    : QDialog(parent), model_(model), chooser_(ChooseFileWithQtDialog) {
  setObjectName("TfrmTeptin");
  setWindowTitle(QStringLiteral("Số liệu tổ hợp nội lực."));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  modelFile_ = new QLineEdit(this);
  modelFile_->setObjectName("edtfsl");
  // The model's path is shown for information only; it cannot be changed here and is not written
  // back.
  modelFile_->setEnabled(false);
  forceFile_ = new QComboBox(this);
  forceFile_->setObjectName("cbtfnl");
  forceFile_->setEditable(true);
  // A typed path stays in the edit line without being added to the list of suggestions.
  forceFile_->setInsertPolicy(QComboBox::NoInsert);
  // Sizes the box by a fixed minimum of 40 characters, so that a long path among the items does
  // not stretch the dialog.
  forceFile_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  forceFile_->setMinimumContentsLength(40);
  resultFile_ = new QLineEdit(this);
  resultFile_->setObjectName("edtfkqth");
  QToolButton* browseForces = BrowseButton(this, "btfkqth");
  QToolButton* browseResult = BrowseButton(this, "SpeedButton2");

  auto* fields = new QGridLayout;
  // A null button leaves the third column empty, as for the model's own file.
  auto addRow = [&](int row, const char* name, const QString& text, QWidget* field, QWidget* button) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setBuddy(field);
    fields->addWidget(label, row, 0);
    fields->addWidget(field, row, 1);
    if (button) fields->addWidget(button, row, 2);
  };
  addRow(0, "Label1", QStringLiteral("Tệp tin số liệu chính"), modelFile_, nullptr);
  addRow(1, "lbfkqth", QStringLiteral("Tệp tin kết quả nội lực"), forceFile_, browseForces);
  addRow(2, "Label3", QStringLiteral("Tệp tin kết quả tổ hợp"), resultFile_, browseResult);

  auto* ok = new QPushButton(QStringLiteral("&Đồng ý"), this);
  ok->setObjectName("btDongy");
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Huỷ bỏ"), this);
  cancel->setObjectName("btHuybo");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(browseForces, &QToolButton::clicked, this, &TfrmTeptin::btfkqthClick);
  connect(browseResult, &QToolButton::clicked, this, &TfrmTeptin::SpeedButton2Click);
  connect(ok, &QPushButton::clicked, this, &TfrmTeptin::btDongyClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  FormShow();
}

void TfrmTeptin::setFileChooser(FileChooser chooser) {
  // An empty chooser brings back the Qt dialog, so chooser_ can be called without a test in the
  // browse slots.
  chooser_ = chooser ? std::move(chooser) : FileChooser(ChooseFileWithQtDialog);
}

// Runs once, at the end of the constructor. It adds to the list of outputs without clearing it, so
// a second call would repeat the entries.
void TfrmTeptin::FormShow() {
  // Paths are shown and kept in their own letter case, and nothing is
  // stored before OK.
  modelFile_->setText(QString::fromStdString(model_.ModelPath));
  const std::filesystem::path base = StripExtension(std::filesystem::path(model_.ModelPath));
  const QString current = QString::fromStdString(model_.AnalysisDataPath);
  QStringList outputs;
  switch (model_.SourceProgram) {
    case kSourceSap90:
      outputs << OutputBeside(base, ".F3F");
      break;
    case kSourceStaad:
      outputs << OutputBeside(base, ".ANL");
      break;
    case kSourceSap2000Text:
      // This source may have written either file, so both are offered; with no path in the model
      // yet, the .OUT one is chosen.
      outputs << OutputBeside(base, ".OUT") << OutputBeside(base, ".TXT");
      break;
    default:
      break;
  }
  if (outputs.isEmpty()) {
    // The other sources name no output file: the path in force stays.
    forceFile_->setEditText(current.isEmpty() ? QString::fromLatin1(kNoAnalysisDataText) : current);
  } else {
    // An output chosen elsewhere before is offered and stays chosen.
    const QString chosen = current.isEmpty() ? outputs.first() : current;
    // The comparison respects letter case, so a held path that differs from a suggestion only in
    // case is listed as an entry of its own.
    if (!outputs.contains(chosen)) outputs << chosen;
    std::sort(outputs.begin(), outputs.end(), [](const QString& a, const QString& b) {
      const int order = QString::compare(a, b, Qt::CaseInsensitive);
      // Paths equal apart from case are ordered by an exact comparison, so their order is fixed:
      // B.OUT comes before b.OUT.
      return order != 0 ? order < 0 : a < b;
    });
    forceFile_->addItems(outputs);
    // The index is looked up after sorting, because the chosen path may have moved from the place
    // where it was added.
    forceFile_->setCurrentIndex(static_cast<int>(outputs.indexOf(chosen)));
  }
  // With no result path held, the model's name with .th is proposed: frame.f3f leads to frame.th
  // in the same folder.
  resultFile_->setText(model_.CombinationResultPath.empty()
                           ? QString::fromStdString(base.string() + ".th")
                           : QString::fromStdString(model_.CombinationResultPath));
}

// Offers the file type that the source program writes, followed by all files. For other sources
// the request keeps its default filter.
void TfrmTeptin::btfkqthClick() {
  FileRequest request;
  switch (model_.SourceProgram) {
    case kSourceSap90:
      request.filter = QStringLiteral("  Tệp tin NL SAP90 (*.F3F)|*.F3F  | Tất cả các tệp tin (*.*)|*.*");
      break;
    case kSourceStaad:
      request.filter = QStringLiteral("  Tệp tin NL STAAD (*.ANL)|*.ANL  | Tất cả các tệp tin (*.*)|*.*");
      break;
    case kSourceSap2000Text:
      request.filter = QStringLiteral(
          "  Tệp tin NL SAP2000 (*.OUT)|*.OUT| Tệp tin  NL SAP2000 (*.TXT)|*.TXT| Tất cả các tệp tin (*.*)|*.*");
      break;
    default:
      break;
  }
  request.path = forceFile_->currentText();
  const QString path = chooser_(this, request);
  // An empty answer leaves the field as it was.
  if (!path.isEmpty()) forceFile_->setEditText(path);
}

void TfrmTeptin::SpeedButton2Click() {
  FileRequest request;
  request.caption = QStringLiteral("Mở tệp tin");
  request.okCaption = QStringLiteral("&Mở");
  request.cancelCaption = QStringLiteral("&Huỷ bỏ");
  request.filter = QStringLiteral("  Tệp tin kết quả tổ hợp (*.TH)|*.TH  | Tất cả các tệp tin (*.*)|*.*");
  request.path = resultFile_->text();
  const QString path = chooser_(this, request);
  if (!path.isEmpty()) resultFile_->setText(path);
}

void TfrmTeptin::btDongyClick() {
  // The texts are stored as shown, with no test that the files exist. Both fields are read here,
  // so typed paths and browsed ones are treated alike.
  model_.AnalysisDataPath = forceFile_->currentText().toStdString();
  model_.CombinationResultPath = resultFile_->text().toStdString();
  accept();
}

}  // namespace zeb
