/*
 * Shows a model's analysis settings as editable texts and writes them back once OK finds that they
 * all read. The constructor builds the widgets and then fills them from the model; after that the
 * texts are the working state, and the spin buttons change only the iterations text. BtnOKClick
 * parses the texts into a local copy of the settings, and fieldEdit leads from a refused field to
 * its edit. The dialog holds the model by reference, so the model must outlive it.
 */
#include "foundation/ui/analysis_parameters_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zeb {

TfrmThongso::TfrmThongso(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("TfrmThongso");
  setWindowTitle(QStringLiteral("Thông số phân tích"));
  // The object name is the handle by which an edit can be found from outside, apart from the
  // accessors.
  auto edit = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    return e;
  };
  auto label = [](AnalysisParameterField f) { return QString::fromUtf8(AnalysisParameterLabel(f)); };

  auto* mesh = new QGroupBox(QStringLiteral("Thông số rời rạc móng"), this);
  auto* meshForm = new QFormLayout(mesh);
  // names, fields and divisions_ share one index, 0 to 2 for X, Y and Z; the fill below, fieldEdit
  // and BtnOKClick rely on the same order.
  const char* names[3] = {"edslx", "edsly", "edslz"};
  const AnalysisParameterField fields[3] = {AnalysisParameterField::DivisionsX, AnalysisParameterField::DivisionsY,
                                            AnalysisParameterField::DivisionsZ};
  for (int k = 0; k < 3; ++k) {
    divisions_[k] = edit(names[k]);
    meshForm->addRow(label(fields[k]), divisions_[k]);
  }

  // The settlement methods are shown only: the run keeps its own.
  auto* methods = new QGroupBox(QStringLiteral("Phương pháp tính"), this);
  auto* methodForm = new QFormLayout(methods);
  // Neither combo is filled from the model or read by BtnOKClick, so a choice made here has no
  // effect on the settings.
  footingMethod_ = new QComboBox(methods);
  footingMethod_->setObjectName("cbPPLunMD");
  footingMethod_->addItems({QStringLiteral("Bán KHĐH"), QStringLiteral("Cộng phân tố")});
  pileMethod_ = new QComboBox(methods);
  pileMethod_->setObjectName("ComboBox1");
  pileMethod_->addItems({QStringLiteral("David"), QString()});
  methodForm->addRow(QStringLiteral("Lún móng đơn"), footingMethod_);
  methodForm->addRow(QStringLiteral("Lún cọc đơn"), pileMethod_);

  auto* iteration = new QGroupBox(QStringLiteral("Thông số lặp"), this);
  auto* iterationForm = new QFormLayout(iteration);
  iterations_ = edit("edsolanchay");
  up_ = new QToolButton(iteration);
  up_->setObjectName("SpinButton1Up");
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton(iteration);
  down_->setObjectName("SpinButton1Down");
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up_, down_}) {
    b->setFixedSize(18, 11);
    // Without focus of their own, the arrows leave the keyboard in the edit being typed in when
    // they are clicked.
    b->setFocusPolicy(Qt::NoFocus);
  }
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(up_);
  spin->addWidget(down_);
  auto* iterationRow = new QHBoxLayout;
  iterationRow->setSpacing(1);
  iterationRow->addWidget(iterations_);
  iterationRow->addLayout(spin);
  iterationRow->addStretch();
  iterationForm->addRow(label(AnalysisParameterField::Iterations), iterationRow);
  tolerance_ = edit("edSaiso");
  iterationForm->addRow(label(AnalysisParameterField::Tolerance), tolerance_);
  // The step starts from the text now in the edit, not from the model's value, so a number just
  // typed is stepped and nothing is committed before OK.
  connect(up_, &QToolButton::clicked, this,
          [this] { iterations_->setText(QString::fromStdString(StepIterations(iterations_->text().toStdString(), 1))); });
  connect(down_, &QToolButton::clicked, this, [this] {
    iterations_->setText(QString::fromStdString(StepIterations(iterations_->text().toStdString(), -1)));
  });

  ok_ = new QPushButton(QStringLiteral("&Đồng ý"), this);
  ok_->setObjectName("BtnOK");
  // The default button is the one Enter presses, from the edits too.
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("&Huỷ bỏ"), this);
  cancel_->setObjectName("BtnCancel");
  connect(ok_, &QPushButton::clicked, this, &TfrmThongso::BtnOKClick);
  // Goes straight to reject: nothing has been written to the model before OK, so there is nothing
  // to undo.
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* groups = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(mesh);
  left->addWidget(iteration);
  groups->addLayout(left);
  groups->addWidget(methods, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  // Ties the window to the layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Must come after all five edits exist, as it writes into each of them.
  const AnalysisParameterTexts t = AnalysisParameterTextsOf(AnalysisParametersOf(model_));
  iterations_->setText(QString::fromStdString(t.Iterations));
  tolerance_->setText(QString::fromStdString(t.Tolerance));
  divisions_[0]->setText(QString::fromStdString(t.DivisionsX));
  divisions_[1]->setText(QString::fromStdString(t.DivisionsY));
  divisions_[2]->setText(QString::fromStdString(t.DivisionsZ));
  // Chains the stops as mesh X, Y, Z, iterations, tolerance, OK, Cancel. Each call places its
  // second widget after its first, so the calls have to run in chain order.
  setTabOrder(divisions_[0], divisions_[1]);
  setTabOrder(divisions_[1], divisions_[2]);
  setTabOrder(divisions_[2], iterations_);
  setTabOrder(iterations_, tolerance_);
  setTabOrder(tolerance_, ok_);
  setTabOrder(ok_, cancel_);
}

// Null means that no field was refused, and BtnOKClick takes it as leave to commit. A field added
// to the enum needs a case here, or its refusal would pass for success.
QLineEdit* TfrmThongso::fieldEdit(AnalysisParameterField field) const {
  switch (field) {
    case AnalysisParameterField::Iterations: return iterations_;
    case AnalysisParameterField::Tolerance: return tolerance_;
    case AnalysisParameterField::DivisionsX: return divisions_[0];
    case AnalysisParameterField::DivisionsY: return divisions_[1];
    case AnalysisParameterField::DivisionsZ: return divisions_[2];
    case AnalysisParameterField::None: break;
  }
  return nullptr;
}

void TfrmThongso::BtnOKClick() {
  // Filled by position, so the order must match the members of AnalysisParameterTexts: iterations,
  // tolerance, then divisions X, Y, Z.
  const AnalysisParameterTexts texts{iterations_->text().toStdString(), tolerance_->text().toStdString(),
                                     divisions_[0]->text().toStdString(), divisions_[1]->text().toStdString(),
                                     divisions_[2]->text().toStdString()};
  // Starts from the model's present settings, so whatever the reader does not set keeps its value
  // when p is written back.
  AnalysisParameters p = AnalysisParametersOf(model_);
  const AnalysisParameterField refused = ReadAnalysisParameters(texts, p);
  // Selecting the whole text lets the next keystroke replace the refused entry; returning here
  // leaves the model untouched and the dialog open.
  if (QLineEdit* e = fieldEdit(refused)) {
    e->setFocus();
    e->selectAll();
    return;
  }
  // Committed before accept, so the caller finds the new settings in the model as soon as exec
  // returns.
  SetAnalysisParameters(model_, p);
  accept();
}

}  // namespace zeb
